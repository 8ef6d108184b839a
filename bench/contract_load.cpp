// contract-load: many workstations saving into one database at once.
//
// Starts N worker processes (this program again, with --worker) on one
// database, each making S mixed saves through the program's own stores:
// new contracts (automatic code and link number), receipts, shipments
// (FH- codes) and edits of the same 20 contracts, read and written back as
// an edit window does. Every worker prints what it saved; afterwards the
// database is checked against those reports:
//   - no contract code, link number or shipment code was given twice;
//   - every reported insert is stored, and nothing else;
//   - no update was lost: the accepted edits of each contract carry the
//     versions 1, 2, 3 ... without gap or repeat, each counted one on from
//     what it read, and the stored row equals the last of them;
//   - no save failed (no "locked" or timeout error).
// Prints the saves per second. Exit code 0 when every check holds.
//
//   contract-load [--engine sqlite|postgresql] [--connection "host=... "]
//                 [--processes 10] [--saves 500] [--folder DIR] [--keep]
//
// On a server (--connection, or libpq's environment) it works in a new
// database contract_load_<pid>, dropped at the end unless --keep.

#include "ConsoleStreams.h"
#include "contracts/ContractEditStore.h"
#include "data/Database.h"
#include "data/DatabaseLocation.h"
#include "data/Schema.h"
#include "data/ServerTools.h"
#include "data/TransactionGuard.h"
#include "records/ReceiptStore.h"
#include "shipments/ShipmentStore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>

namespace {

// Runs either as the coordinator or, with --worker, as one workstation. The coordinator's prepare
// builds a fresh database and seeds the shared contracts. runLoad then starts the workers with the
// location and an "F_ID:link" list of those contracts, gathers each worker's standard output into
// Reports through collect, and hands them to check, which compares them with the database through
// Checks. A worker's only channel back is one text line per save on standard output, so the line
// formats written in Worker and parsed in collect and checkEdits must stay in step. Setup carries
// the seeded ids and their starting row versions from prepare to the checks.
constexpr int kEditedContracts = 20;

// ---- A worker: one workstation

struct Worker
{
    // Shared by all saves of this worker; runWorker opens it, and it must outlive the Worker.
    Database& db;
    // Worker index from --worker; it offsets the save mix, seeds the random generator and tags
    // every memo.
    int number = 0;
    QList<QPair<qint64, int>> edited; // F_ID, link number of the 20 contracts
    // Seeded from the worker number, so a given worker makes the same choices of contract and
    // delay on every run.
    QRandomGenerator random;

    // Written to standard output, not standard error, so collect files it under errors because its
    // first field is no report letter; newlines are replaced so the message stays one line.
    void fail(const QString& what, const QString& error) const
    {
        // One line per failure, told apart from the reports by its mark.
        out() << "ERR " << what << ": " << QString(error).replace(QLatin1Char('\n'), ' ')
              << Qt::endl;
    }

    // Builds the values for a new load contract; the tag only makes the name unique and is not
    // reported.
    ContractEditStore::ContractValues newContract(const QString& code, const QString& tag) const
    {
        ContractEditStore::ContractValues v;
        v.code = code;
        v.name = QStringLiteral("负载合同 %1").arg(tag);
        v.type = QStringLiteral("销售合同");
        v.empName = QStringLiteral("负载");
        v.editDate = QDate::currentDate();
        v.date = QDate::currentDate();
        v.totalPrice = 1000;
        v.status = QStringLiteral("执行中");
        return v;
    }

    // Asks the store for the next automatic code, then saves with that proposal; the report gives
    // F_ID, link number and the stored code, fields 0, 1 and 2, which check tests for repeats.
    void addContract(int i)
    {
        QString error;
        const QString proposed = ContractEditStore::nextContractCode(db, &error);
        // A failed code lookup skips this save entirely, so it shows only as an ERR line.
        if (!error.isEmpty())
            return fail(QStringLiteral("contract code"), error);
        const QString tag = QStringLiteral("w%1-%2").arg(number).arg(i);
        const auto r = ContractEditStore::save(db, true, newContract(proposed, tag), 0, nullptr,
                                               proposed, true);
        if (!r.ok)
            return fail(QStringLiteral("contract"), r.error);
        out() << "C " << r.id << ' ' << r.cltID << ' ' << r.code << '\n';
    }

    // Attaches a receipt to a randomly chosen shared contract by its link number, inside a
    // transaction opened here.
    void addReceipt(int i)
    {
        Receipt receipt;
        receipt.cltID = edited.at(random.bounded(edited.size())).second;
        receipt.date = QDate::currentDate();
        receipt.skPrice = 10 + i;
        receipt.skDateGiven = true;
        receipt.skDate = QDate::currentDate();
        receipt.memo1 = QStringLiteral("w%1-%2").arg(number).arg(i);
        receipt.operName = QStringLiteral("负载");
        QString error;
        TransactionGuard tx(db);
        if (!tx.isActive())
            return fail(QStringLiteral("receipt"), tx.error());
        if (!ReceiptStore::insert(db, &receipt, &error))
            return fail(QStringLiteral("receipt"), error);
        // The R line is written only after the commit succeeded, so every reported receipt was
        // both inserted and committed.
        if (!tx.commit())
            return fail(QStringLiteral("receipt"), tx.error());
        out() << "R " << receipt.id << '\n';
    }

    // The shipment is saved without a transaction opened here; its id and code are read from the
    // shipment after the save and go into the S line.
    void addShipment(int i)
    {
        Shipment shipment;
        shipment.cltID = edited.at(random.bounded(edited.size())).second;
        shipment.fhEmp = QStringLiteral("负载");
        shipment.fhDate = QDate::currentDate();
        shipment.memo1 = QStringLiteral("w%1-%2").arg(number).arg(i);
        shipment.operName = QStringLiteral("负载");
        QString error;
        // Filled by the save but not examined here.
        RowVersion::Result row;
        if (!ShipmentStore::save(db, &shipment, nullptr, ShipmentWriter::Management, &error, &row))
            return fail(QStringLiteral("shipment"), error);
        out() << "S " << shipment.id << ' ' << shipment.code << '\n';
    }

    // Read, think a moment, write back: as an edit window does, so that
    // workstations meet on the same contract.
    void editContract(int i)
    {
        // Only the F_ID is needed here; the link number comes from the loaded values.
        const qint64 id = edited.at(random.bounded(edited.size())).first;
        ContractEditStore::ContractValues v;
        QString error;
        if (!ContractEditStore::load(db, id, &v, &error))
            return fail(QStringLiteral("edit load"), error);
        // Sleeps up to 2 ms between load and save, widening the window in which another worker can
        // save the same contract.
        QThread::usleep(random.bounded(2000));
        // A counter raised from the value read: a lost update leaves it short
        // of the accepted edits.
        v.sz[0] += 1;
        // The memo holds no spaces, since collect splits report lines on spaces and checkEdits
        // reads it back as field 3.
        v.memo1 = QStringLiteral("w%1-%2").arg(number).arg(i);
        // Saves as an update of the loaded row; a refusal because the row changed since the load
        // is told apart through r.row.conflicted().
        const auto r = ContractEditStore::save(db, false, v, v.cltID, nullptr);
        if (r.ok) {
            // E line: F_ID, the version this save wrote, the counter value and the memo;
            // checkEdits replays these.
            out() << "E " << id << ' ' << r.rowVersion << ' ' << qRound64(v.sz[0]) << ' ' << v.memo1
                  << '\n';
        } else if (r.row.conflicted()) {
            // A refused edit is only counted in the summary; checkEdits ignores it.
            out() << "X " << id << '\n';
        } else {
            // Any other failure counts against the run as an ERR line.
            fail(QStringLiteral("edit"), r.error);
        }
    }

    void run(int saves)
    {
        // Of every 20 saves: 8 edits, 5 contracts, 4 receipts, 3 shipments
        // (a day's shipment codes end at 999).
        static const char mix[] = "ECERESECEREECSCRESEC";
        for (int i = 0; i < saves; ++i) {
            // The index is offset by seven per worker, so workers start at different points of the
            // same 20-letter cycle: worker 1 at i = 0 reads index 7, a 'C'. Any letter other than
            // C, R or S is an edit.
            switch (mix[(i + number * 7) % 20]) {
            case 'C':
                addContract(i);
                break;
            case 'R':
                addReceipt(i);
                break;
            case 'S':
                addShipment(i);
                break;
            default:
                editContract(i);
                break;
            }
        }
        // Flushes the reports so none is left buffered when the worker returns.
        out().flush();
    }
};

// Entry of a worker process: opens the database under its own connection name, parses the --ids
// list and runs the saves. Exit code 1 when the database cannot be opened and 2 when the list
// yields no contracts; runLoad records both as failures.
int runWorker(const QString& location, int number, int saves, const QString& ids)
{
    Database db(QStringLiteral("load-worker"));
    QString error;
    if (!db.open(location, &error)) {
        err() << "worker " << number << ": " << error << Qt::endl;
        return 1;
    }
    // Seeds by worker number: worker 0 gets 1, worker 3 gets 3 * 7919 + 1 = 23758.
    Worker w{db, number, {}, QRandomGenerator(quint32(number * 7919 + 1))};
    for (const QString& pair : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(QLatin1Char(':'));
        w.edited.append({parts.value(0).toLongLong(), parts.value(1).toInt()});
    }
    if (w.edited.isEmpty())
        return 2;
    w.run(saves);
    return 0;
}

// ---- The run and its checks

struct Options
{
    // True for --engine postgresql; the defaults here mirror the command-line defaults in main.
    bool server = false;
    QString connection;
    int processes = 10;
    int saves = 500;
    QString folder;
    bool keep = false;
};

struct Setup
{
    // Either a SQLite file path or a server location naming the new database; handed to every
    // worker as --location.
    QString location;
    QString serverName; // the database made on the server, dropped at the end
    // Seeded contracts as (F_ID, link number), in seed order.
    QList<QPair<qint64, int>> edited;
    // Row version each seeded contract had right after its insert, keyed by F_ID; checkEdits
    // counts accepted edits up from it.
    QHash<qint64, int> startVersion;
};

// Inserts the shared contracts with fixed codes, for i = 7 "LD-2026-0007", and reads each back
// because the starting row version is taken from the stored row. Stops at the first failure,
// leaving earlier contracts in place.
bool seed(Database& db, Setup* setup, QString* error)
{
    for (int i = 1; i <= kEditedContracts; ++i) {
        ContractEditStore::ContractValues v;
        v.code = QStringLiteral("LD-2026-%1").arg(i, 4, 10, QLatin1Char('0'));
        v.name = QStringLiteral("共同编辑的合同 %1").arg(i);
        v.editDate = v.date = QDate::currentDate();
        const auto r = ContractEditStore::save(db, true, v, 0, nullptr);
        if (!r.ok) {
            *error = r.error;
            return false;
        }
        ContractEditStore::ContractValues stored;
        if (!ContractEditStore::load(db, r.id, &stored, error))
            return false;
        setup->edited.append({r.id, r.cltID});
        setup->startVersion.insert(r.id, stored.rowVersion);
    }
    return true;
}

// Makes an empty database with the schema and seed contracts, or prints why and returns false. The
// temporary folder belongs to the caller so the SQLite file outlives this function and is removed,
// unless kept, when runLoad ends.
bool prepare(const Options& o, Setup* setup, QTemporaryDir* temp)
{
    QString error;
    if (o.server) {
        // An empty connection leaves host, user and the rest to libpq's environment.
        const QString base =
            o.connection.isEmpty() ? QStringLiteral("postgresql://") : o.connection;
        // The process id keeps simultaneous runs on one server apart; dropping first clears a
        // database of that name left by an earlier run.
        setup->serverName =
            QStringLiteral("contract_load_%1").arg(QCoreApplication::applicationPid());
        if (!ServerTools::onMaintenanceDatabase(
                base,
                {QStringLiteral("DROP DATABASE IF EXISTS ") + setup->serverName,
                 QStringLiteral("CREATE DATABASE ") + setup->serverName},
                &error)) {
            err() << DatabaseLocation::shown(base) << ": " << error << Qt::endl;
            return false;
        }
        setup->location = DatabaseLocation::withDatabase(base, setup->serverName);
    } else {
        QString folder = o.folder;
        if (folder.isEmpty()) {
            if (!temp->isValid()) {
                err() << "no temporary folder" << Qt::endl;
                return false;
            }
            folder = temp->path();
        }
        setup->location = QDir(folder).absoluteFilePath(QStringLiteral("Contract.db"));
        // Removes a file left in --folder so that create starts from nothing; a missing file is
        // ignored.
        QFile::remove(setup->location);
    }
    Database db(QStringLiteral("load-setup"));
    // Short-circuits, so error holds the message of the first step that failed.
    if (!db.create(setup->location, &error) || !Schema::createTables(db, &error) ||
        !seed(db, setup, &error)) {
        err() << "setup: " << error << Qt::endl;
        return false;
    }
    return true;
}

struct Reports
{
    // Each entry holds the fields of one report line after its letter, in the order Worker wrote
    // them.
    QList<QStringList> contracts, receipts, shipments, edits;
    // Number of X lines, the edits refused as conflicts.
    int conflicts = 0;
    // Whole lines that were not reports, plus worker exit failures added by runLoad.
    QStringList errors;
};

void collect(const QByteArray& output, Reports* r)
{
    // Trimming also drops a trailing carriage return, and blank lines such as the one after the
    // final newline are skipped.
    for (const QByteArray& raw : output.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty())
            continue;
        QStringList f = line.split(QLatin1Char(' '));
        // The line is non-empty, so split yields at least one field for takeFirst.
        const QString kind = f.takeFirst();
        if (kind == QLatin1String("C"))
            r->contracts << f;
        else if (kind == QLatin1String("R"))
            r->receipts << f;
        else if (kind == QLatin1String("S"))
            r->shipments << f;
        else if (kind == QLatin1String("E"))
            r->edits << f;
        else if (kind == QLatin1String("X"))
            ++r->conflicts;
        else
            r->errors << line;
    }
}

// Prints one ok or FAILED line per check and counts the failures; check turns a non-zero count
// into exit code 1.
class Checks
{
public:
    void expect(bool holds, const QString& what)
    {
        out() << (holds ? "  ok      " : "  FAILED  ") << what << '\n';
        m_failed += holds ? 0 : 1;
    }
    int failed() const { return m_failed; }

private:
    int m_failed = 0;
};

// Returns -1 when the query fails, which matches no report count and no zero, so any comparison
// using it fails too; the error text goes to error.
qint64 count(Database& db, const QString& sql, QString* error)
{
    bool ok = false;
    const QVariant v = db.scalar(sql, {}, &ok, error);
    return ok ? v.toLongLong() : -1;
}

// Values given more than once in a column of a table, found by the engine.
qint64 repeated(Database& db, const QString& table, const QString& column, QString* error)
{
    // The derived table carries an alias because PostgreSQL requires one for a subquery in FROM;
    // table and column come only from fixed strings in check.
    return count(db,
                 QStringLiteral("SELECT count(*) FROM (SELECT %2 FROM %1 GROUP BY %2 "
                                "HAVING count(*) > 1) AS d")
                     .arg(table, column),
                 error);
}

// Distinct values of field `index` of the reports.
qsizetype distinct(const QList<QStringList>& reports, int index)
{
    // Duplicates collapse in the set, so a result below the report count means some value was
    // reported twice.
    QSet<QString> seen;
    for (const QStringList& f : reports)
        seen.insert(f.value(index));
    return seen.size();
}

// Tests each seeded contract in turn, counting broken ones but keeping only the last detail
// message, which is appended to the single check line.
void checkEdits(Database& db, const Setup& setup, const Reports& r, Checks* checks)
{
    QMap<qint64, QList<QStringList>> byContract;
    for (const QStringList& f : r.edits)
        byContract[f.value(0).toLongLong()] << f;
    int broken = 0;
    QString detail;
    for (const auto& [id, link] : setup.edited) {
        // A contract that no accepted edit reached gives an empty list and must still be stored at
        // its start version.
        QList<QStringList> edits = byContract.value(id);
        // Sorting by the reported version restores the order in which edits were accepted, since
        // the output arrives grouped per worker, not in time order.
        std::sort(edits.begin(), edits.end(), [](const QStringList& a, const QStringList& b) {
            return a.value(1).toInt() < b.value(1).toInt();
        });
        const int start = setup.startVersion.value(id);
        // Replay: the n-th accepted edit wrote version start + n and the
        // counter n, having read the row the (n-1)-th left.
        for (int n = 1; n <= edits.size(); ++n) {
            const QStringList& e = edits.at(n - 1);
            // Example: start 1 with three accepted edits must read versions 2, 3, 4 and counters
            // 1, 2, 3. A lost update shows as a counter below n, and two edits reporting one
            // version break the sequence. The first mismatch ends the replay of that contract.
            if (e.value(1).toInt() != start + n || e.value(2).toInt() != n) {
                ++broken;
                detail = QStringLiteral("contract %1: edit %2 wrote version %3, counter %4")
                             .arg(id)
                             .arg(n)
                             .arg(e.value(1), e.value(2));
                break;
            }
        }
        ContractEditStore::ContractValues stored;
        QString error;
        if (!ContractEditStore::load(db, id, &stored, &error)) {
            ++broken;
            detail = error;
            // A contract that cannot be read is counted once and its stored comparison is skipped.
            continue;
        }
        const QString lastMemo = edits.isEmpty() ? QString() : edits.last().value(3);
        // The stored row must equal the last replayed edit: in the example version 4, counter 3
        // and that edit's memo; with no edits, the start version, counter 0 and an empty memo.
        if (stored.rowVersion != start + edits.size() || qRound64(stored.sz[0]) != edits.size() ||
            stored.memo1 != lastMemo) {
            ++broken;
            detail = QStringLiteral("contract %1: stored version %2, counter %3, text %4; "
                                    "replay of %5 edits: version %6, text %7")
                         .arg(id)
                         .arg(stored.rowVersion)
                         .arg(stored.sz[0])
                         .arg(stored.memo1)
                         .arg(edits.size())
                         .arg(start + edits.size())
                         .arg(lastMemo);
        }
    }
    checks->expect(broken == 0,
                   QStringLiteral("the 20 edited contracts equal the replay of the %1 accepted "
                                  "edits (no update lost)")
                           .arg(r.edits.size()) +
                       (detail.isEmpty() ? QString() : QStringLiteral(": ") + detail));
}

// Opens its own connection after all workers have ended and runs the checks; exit code 1 if the
// database cannot be opened or any check fails.
int check(const Setup& setup, const Reports& r)
{
    Database db(QStringLiteral("load-check"));
    QString error;
    if (!db.open(setup.location, &error)) {
        err() << error << Qt::endl;
        return 1;
    }
    Checks checks;
    checks.expect(r.errors.isEmpty(),
                  QStringLiteral("no save failed (%1 failures)").arg(r.errors.size()));
    // Shows at most the first ten failures under the check line.
    for (const QString& e : r.errors.mid(0, 10))
        out() << "          " << e << '\n';

    const qint64 contracts = count(db, QStringLiteral("SELECT count(*) FROM Contract"), &error);
    const qint64 receipts = count(db, QStringLiteral("SELECT count(*) FROM t_SKrec"), &error);
    const qint64 shipments = count(db, QStringLiteral("SELECT count(*) FROM t_FHrec"), &error);
    // The 20 seeded contracts are in the table besides the reported ones.
    checks.expect(contracts == kEditedContracts + r.contracts.size() &&
                      receipts == r.receipts.size() && shipments == r.shipments.size(),
                  QStringLiteral("stored rows equal the reported saves: contracts %1/%2, "
                                 "receipts %3/%4, shipments %5/%6")
                      .arg(contracts)
                      .arg(kEditedContracts + r.contracts.size())
                      .arg(receipts)
                      .arg(r.receipts.size())
                      .arg(shipments)
                      .arg(r.shipments.size()));
    const qint64 codes = repeated(db, QStringLiteral("Contract"), QStringLiteral("F_code"), &error);
    const qint64 links =
        repeated(db, QStringLiteral("Contract"), QStringLiteral("F_cltID"), &error);
    const qint64 fh = repeated(db, QStringLiteral("t_FHrec"), QStringLiteral("F_code"), &error);
    // Checks both sides: the engine finds no repeated value among stored rows, and no value
    // repeats among the reports. Fields 2 and 1 of a contract report are its code and link number;
    // field 1 of a shipment report is its code.
    checks.expect(codes == 0 && links == 0 && fh == 0 &&
                      distinct(r.contracts, 2) == r.contracts.size() &&
                      distinct(r.contracts, 1) == r.contracts.size() &&
                      distinct(r.shipments, 1) == r.shipments.size(),
                  QStringLiteral("no number given twice: contract codes %1, link numbers %2, "
                                 "shipment codes %3 repeated")
                      .arg(codes)
                      .arg(links)
                      .arg(fh));
    checkEdits(db, setup, r, &checks);
    // error is shared by every count and repeated call, so it holds the text of the last failure;
    // any failure adds one more failed check.
    if (!error.isEmpty())
        checks.expect(false, QStringLiteral("reading the database: ") + error);
    return checks.failed() == 0 ? 0 : 1;
}

// Coordinator: prepares the database, starts all workers before waiting for any, collects their
// output, prints counts and rate, runs the checks, then drops the server database.
int runLoad(const Options& o)
{
    QTemporaryDir temp;
    Setup setup;
    if (!prepare(o, &setup, &temp))
        return 1;
    QStringList ids;
    // Passed to each worker in --ids as "F_ID:link" pairs joined by commas.
    for (const auto& [id, link] : setup.edited)
        ids << QStringLiteral("%1:%2").arg(id).arg(link);

    out() << "contract-load: " << o.processes << " processes x " << o.saves << " saves on "
          << (o.server ? QStringLiteral("PostgreSQL ") + DatabaseLocation::shown(setup.location)
                       : QStringLiteral("SQLite ") + setup.location)
          << Qt::endl;
    QList<QProcess*> workers;
    QElapsedTimer clock;
    // The measured time covers process start-up as well as the saves, up to the end of the last
    // worker.
    clock.start();
    for (int k = 0; k < o.processes; ++k) {
        auto* p = new QProcess;
        p->setProcessChannelMode(QProcess::SeparateChannels);
        // The worker reuses this executable; its --saves value sets the count per worker.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--worker"), QString::number(k), QStringLiteral("--location"),
                  setup.location, QStringLiteral("--saves"), QString::number(o.saves),
                  QStringLiteral("--ids"), ids.join(QLatin1Char(','))});
        workers << p;
    }
    Reports reports;
    for (int k = 0; k < workers.size(); ++k) {
        QProcess* p = workers.at(k);
        // Waits without a time limit for each worker, in start order.
        p->waitForFinished(-1);
        collect(p->readAllStandardOutput(), &reports);
        const QByteArray errors = p->readAllStandardError().trimmed();
        // A crash or a non-zero exit code, such as 2 from runWorker for an empty id list, is
        // recorded as a failure together with what the worker wrote to standard error.
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
            reports.errors << QStringLiteral("worker %1 ended with %2: %3")
                                  .arg(k)
                                  .arg(p->exitCode())
                                  .arg(QString::fromUtf8(errors));
        delete p;
    }
    // The divisor is kept at 1 ms or more; for instance, 5000 accepted saves in 12.5 s print 400
    // saves/s.
    const double seconds = clock.elapsed() / 1000.0;
    const qsizetype accepted = reports.contracts.size() + reports.receipts.size() +
                               reports.shipments.size() + reports.edits.size();
    out() << QStringLiteral("saved: %1 contracts, %2 receipts, %3 shipments, %4 edits; "
                            "%5 edits refused as conflicts; %6 failures")
                 .arg(reports.contracts.size())
                 .arg(reports.receipts.size())
                 .arg(reports.shipments.size())
                 .arg(reports.edits.size())
                 .arg(reports.conflicts)
                 .arg(reports.errors.size())
          << '\n'
          << QStringLiteral("%1 saves in %2 s: %3 saves/s (with the refused edits %4/s)")
                 .arg(accepted)
                 .arg(seconds, 0, 'f', 1)
                 .arg(accepted / qMax(0.001, seconds), 0, 'f', 0)
                 .arg((accepted + reports.conflicts) / qMax(0.001, seconds), 0, 'f', 0)
          << Qt::endl;
    const int rc = check(setup, reports);
    out() << (rc == 0 ? "all checks hold" : "CHECKS FAILED") << Qt::endl;
    if (o.server && !o.keep) {
        QString error;
        const QString base =
            o.connection.isEmpty() ? QStringLiteral("postgresql://") : o.connection;
        // FORCE ends connections still open on the database so the drop can go through; a failure
        // is printed but does not change the exit code.
        if (!ServerTools::onMaintenanceDatabase(
                base,
                {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(setup.serverName)},
                &error))
            err() << error << Qt::endl;
    }
    // Keeps the temporary SQLite folder; a file in --folder is not removed at the end in any case.
    if (o.keep)
        temp.setAutoRemove(false);
    return rc;
}

} // namespace

// Parses the options once for both roles; a worker is recognised by --worker before the engine is
// validated, and reads only --location, --worker, --saves and --ids.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption engine(QStringLiteral("engine"), QStringLiteral("sqlite|postgresql"),
                                    QStringLiteral("engine"), QStringLiteral("sqlite"));
    const QCommandLineOption connection(QStringLiteral("connection"),
                                        QStringLiteral("libpq connection string"),
                                        QStringLiteral("connection"));
    const QCommandLineOption processes(QStringLiteral("processes"), QStringLiteral("workers"),
                                       QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption saves(QStringLiteral("saves"), QStringLiteral("saves per worker"),
                                   QStringLiteral("n"), QStringLiteral("500"));
    const QCommandLineOption folder(QStringLiteral("folder"),
                                    QStringLiteral("folder of the database file"),
                                    QStringLiteral("dir"));
    const QCommandLineOption keep(QStringLiteral("keep"), QStringLiteral("keep the database"));
    // These three options are set only by runLoad when it starts a worker; they carry the worker
    // number, the database location and the contract list.
    const QCommandLineOption worker(QStringLiteral("worker"), QStringLiteral("(internal)"),
                                    QStringLiteral("n"));
    const QCommandLineOption location(QStringLiteral("location"), QStringLiteral("(internal)"),
                                      QStringLiteral("location"));
    const QCommandLineOption ids(QStringLiteral("ids"), QStringLiteral("(internal)"),
                                 QStringLiteral("ids"));
    parser.addOptions({engine, connection, processes, saves, folder, keep, worker, location, ids});
    parser.process(app);

    if (parser.isSet(worker))
        return runWorker(parser.value(location), parser.value(worker).toInt(),
                         parser.value(saves).toInt(), parser.value(ids));

    Options o;
    o.server = parser.value(engine) == QLatin1String("postgresql");
    // Any engine other than the two names ends with exit code 2 before anything is created.
    if (!o.server && parser.value(engine) != QLatin1String("sqlite")) {
        err() << "unknown engine " << parser.value(engine) << Qt::endl;
        return 2;
    }
    o.connection = parser.value(connection);
    // Non-numeric or non-positive counts become 1, since toInt returns 0 for text it cannot read.
    o.processes = qMax(1, parser.value(processes).toInt());
    o.saves = qMax(1, parser.value(saves).toInt());
    o.folder = parser.value(folder);
    o.keep = parser.isSet(keep);
    return runLoad(o);
}
