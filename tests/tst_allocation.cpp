#include "data/Database.h"
#include "maintenance/BackupRestore.h"
#include "support/BackupCopy.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTest>

#ifndef HELPER_ALLOCATE
#error "HELPER_ALLOCATE must name the helper program"
#endif

// Two workstations numbering at the same moment on one database file.
class TstAllocation : public QObject
{
    Q_OBJECT

private slots:
    void twoProcessesNeverShareANumber();
    void twoWorkstationsOpenANewFileAtOnce();
    void backupWhileAnotherProcessWritesHoldsWholeTransactions();
    void restoreWhileAnotherProcessWritesKeepsWholeTransactions();
};

void TstAllocation::twoProcessesNeverShareANumber()
{
    QTemporaryDir dir;
    const QString file = makeContractDatabase(dir.path());
    const int rounds = 400;
    QProcess a, b;
    for (QProcess* p : {&a, &b})
        p->start(QStringLiteral(HELPER_ALLOCATE), {file, QString::number(rounds)});
    for (QProcess* p : {&a, &b}) {
        QVERIFY(p->waitForFinished(120000));
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
    }
    QStringList lines =
        QString::fromUtf8(a.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const int fromA = int(lines.size());
    lines += QString::fromUtf8(b.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(fromA, rounds);
    QCOMPARE(lines.size(), 2 * rounds);
    QSet<QString> codes, links;
    for (const QString& line : lines) {
        codes << line.section(' ', 0, 0);
        links << line.section(' ', 1, 1);
    }
    QCOMPARE(codes.size(), 2 * rounds);
    QCOMPARE(links.size(), 2 * rounds);

    Database db;
    QVERIFY(db.open(file));
    QCOMPARE(db.scalar("SELECT count(DISTINCT F_code) FROM t_FHrec").toInt(), 2 * rounds);
    QCOMPARE(db.scalar("SELECT count(DISTINCT F_cltID) FROM Contract").toInt(), 2 * rounds);
    QCOMPARE(db.scalar("SELECT max(F_cltID) FROM Contract").toInt(), 2 * rounds);
}

// A database fresh from init, a restore or a copy keeps a rollback journal
// until a workstation opens it and switches it to its shared journal; two
// opening it at the same moment both get in (the engine refuses one of them
// at once instead of letting it wait).
void TstAllocation::twoWorkstationsOpenANewFileAtOnce()
{
    SKIP_ON_SERVER("a database file's journal");
    QTemporaryDir dir;
    const QString made = makeContractDatabase(dir.filePath(QStringLiteral("made")));
    QVERIFY(!QFile::exists(made + QStringLiteral("-wal")));
    for (int round = 0; round < 20; ++round) {
        const QString file = dir.filePath(QStringLiteral("round%1.db").arg(round));
        QVERIFY(QFile::copy(made, file));
        QProcess a, b;
        for (QProcess* p : {&a, &b})
            p->start(QStringLiteral(HELPER_ALLOCATE), {file, QStringLiteral("1")});
        for (QProcess* p : {&a, &b}) {
            QVERIFY(p->waitForFinished(60000));
            QVERIFY2(p->exitCode() == 0, qPrintable(QStringLiteral("round %1: ").arg(round) +
                                                    QString::fromUtf8(p->readAllStandardError())));
        }
    }
}

// A backup taken while another workstation saves: every copy holds each
// saved transaction whole (a shipment and its contract together) or not
// at all, and stays a sound database.
void TstAllocation::backupWhileAnotherProcessWritesHoldsWholeTransactions()
{
    QTemporaryDir dir;
    const QString file = makeContractDatabase(dir.path());
    // contract-admin names a file's database by its folder, a server's by
    // its location.
    const QString where = testOnServer() ? file : dir.path();
    const int rounds = 600;
    QProcess writer;
    writer.start(QStringLiteral(HELPER_ALLOCATE), {file, QString::number(rounds)});
    QVERIFY(writer.waitForStarted());
    QStringList copies;
    for (int i = 0; i < 8 && writer.state() != QProcess::NotRunning; ++i) {
        const QString copy = dir.filePath(QStringLiteral("copy%1.back").arg(i));
        const AdminRun run = runAdmin({QStringLiteral("backup"), where, copy});
        QVERIFY2(run.rc == 0, qPrintable(run.err));
        copies << copy;
    }
    QVERIFY(writer.waitForFinished(120000));
    QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
    QVERIFY(!copies.isEmpty());
    for (const QString& copy : copies) {
        Database db(QStringLiteral("copy"));
        QVERIFY(openBackup(db, copy));
        const int shipments = db.scalar("SELECT count(*) FROM t_FHrec").toInt();
        QCOMPARE(db.scalar("SELECT count(*) FROM Contract").toInt(), shipments);
        QCOMPARE(db.scalar("SELECT count(*) FROM t_FHrec WHERE F_cltID NOT IN "
                           "(SELECT F_cltID FROM Contract)")
                     .toInt(),
                 0);
        if (!db.isServer())
            QCOMPARE(db.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        QVERIFY(shipments <= rounds);
    }
}

namespace {

// Restores the database from `backup` the way its engine's database is
// restored in use: a file's by contract-admin, a server's by the backup
// window (contract-admin restores a server's archive only into a new, empty
// database).
AdminRun restore(const QString& folder, const QString& location, const QString& backup)
{
    if (!testOnServer())
        return runAdmin({QStringLiteral("restore"), folder, backup});
    Database db(QStringLiteral("restoring"));
    if (!db.open(location))
        return {1, {}, QStringLiteral("cannot open ") + location};
    BackupRestore::PreparedRestore prepared;
    if (!prepared.prepare(backup, location))
        return {1, {}, prepared.reason()};
    const BackupRestore::Result result =
        BackupRestore::restore(db, prepared, QDir(folder).filePath(QStringLiteral("kept")));
    return {result.outcome == BackupRestore::Outcome::Restored ? 0 : 1,
            {},
            result.reason + QLatin1Char('\n') + result.error};
}

} // namespace

void TstAllocation::restoreWhileAnotherProcessWritesKeepsWholeTransactions()
{
    // A restore while another workstation saves either replaces the whole
    // database between two of its transactions (and the workstation goes on
    // saving into the restored one) or is refused as in use: never a mix.
    QTemporaryDir dir;
    const QString file = makeContractDatabase(dir.path());
    const QString backup = dir.filePath(QStringLiteral("marked.back"));
    {
        Database db(QStringLiteral("mark"));
        QVERIFY(db.open(file));
        QVERIFY(
            db.exec("INSERT INTO Contract(F_cltID, F_code, F_name) VALUES(900000, 'MARK', 'x')"));
        db.close();
        const AdminRun run =
            runAdmin({QStringLiteral("backup"), testOnServer() ? file : dir.path(), backup});
        QVERIFY2(run.rc == 0, qPrintable(run.err));
        QVERIFY(db.open(file));
        QVERIFY(db.exec("DELETE FROM Contract WHERE F_code = 'MARK'"));
    }
    QProcess writer;
    writer.start(QStringLiteral(HELPER_ALLOCATE), {file, QStringLiteral("0")});
    QVERIFY(writer.waitForStarted());
    // Some saves first, so that the restore meets a busy writer; some after.
    QVERIFY(writer.waitForReadyRead(60000));
    const AdminRun run = restore(dir.path(), file, backup);
    QTest::qWait(200);
    QFile stop(file + QStringLiteral(".stop"));
    QVERIFY(stop.open(QIODevice::WriteOnly));
    stop.close();
    if (writer.state() != QProcess::NotRunning)
        QVERIFY(writer.waitForFinished(120000));
    QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
    QFile::remove(stop.fileName());

    Database db(QStringLiteral("after"));
    QVERIFY(db.open(file));
    if (!db.isServer())
        QCOMPARE(db.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    const int marks = db.scalar("SELECT count(*) FROM Contract WHERE F_code = 'MARK'").toInt();
    if (run.rc == 0) {
        QCOMPARE(marks, 1);
    } else {
        // Refused as in use, in the words of the tool that refused.
        const QString inUse =
            testOnServer() ? QStringLiteral("正在使用此数据库") : QStringLiteral("正在被使用");
        QVERIFY2(run.err.contains(inUse), qPrintable(run.err));
        QCOMPARE(marks, 0);
    }
    // Every shipment still has the contract saved with it.
    const int shipments = db.scalar("SELECT count(*) FROM t_FHrec").toInt();
    QCOMPARE(
        db.scalar("SELECT count(*) FROM Contract WHERE F_code IS NULL OR F_code <> 'MARK'").toInt(),
        shipments);
    QCOMPARE(db.scalar("SELECT count(*) FROM t_FHrec WHERE F_cltID NOT IN "
                       "(SELECT F_cltID FROM Contract)")
                 .toInt(),
             0);
    // The workstation went on saving into the restored database.
    if (run.rc == 0)
        QVERIFY(shipments > 0);
}

QTEST_GUILESS_MAIN(TstAllocation)
#include "tst_allocation.moc"
