/*
 * Reads a list's statement again on connections of its own and hands the rows to the window in
 * packed batches, while a second thread runs a count-and-sum statement over the same query. Source
 * hides whether rows come from a SQLite file opened read-only or from a server through
 * ServerStatement; sourceFor picks one per thread from the request. readRows first reads again the
 * rows the window already holds and compares their contentHash with the request's, dropping them
 * when equal and sending every row from the first otherwise. Results reach the object's thread
 * only through queued invocations, and m_cancel, shared by both threads and every source, stops
 * them; the destructor sets it and joins both threads.
 */
#include "common/RowReader.h"

#include "common/ServerStatement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

// One reading of the list's statement on a connection of the thread's own,
// a SQLite file's or a server's.
class Source
{
public:
    virtual ~Source() = default;
    // Called once before next; false when the connection could not be made or the statement not
    // prepared or bound, with error() telling why.
    virtual bool open(const QString& sql, const SqlParams& params) = 0;
    // Appends the next row to `rows`; false at the end or on a failure.
    virtual bool next(RecordSet& rows) = 0;
    // Asked after next returned false, to tell a statement that ran to its end from one that
    // stopped on an error or a cancel.
    virtual bool failed() const = 0;
    virtual QString error() const = 0;
};

// A read-only connection to the file; closed when it goes. A long sort or
// count runs inside one step: the progress handler ends it when asked to
// stop.
class FileSource : public Source
{
public:
    // On a failed open m_error keeps the reason and open later refuses; SQLite may still hand back
    // a handle, which the destructor closes.
    FileSource(const QString& file, const std::atomic<bool>* cancel)
    {
        const QByteArray path = file.toUtf8();
        if (sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            m_error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                           : QCoreApplication::translate("RowReader", "无法打开数据库");
            return;
        }
        // A writer of another workstation holds the file for a moment only.
        sqlite3_busy_timeout(m_db, 10000);
        // SQLite calls the handler every 10000 virtual machine steps with the cancel flag; a
        // nonzero return interrupts the running step, so next returns false, and readRows sees
        // m_cancel and returns without reporting a failure.
        sqlite3_progress_handler(
            m_db, 10000,
            [](void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; },
            const_cast<std::atomic<bool>*>(cancel));
    }
    ~FileSource() override
    {
        // Both calls accept null, so a source whose open or prepare failed is torn down the same
        // way.
        sqlite3_finalize(m_stmt);
        sqlite3_close(m_db);
    }

    bool open(const QString& sql, const SqlParams& params) override
    {
        if (!m_error.isEmpty())
            return false;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr) !=
            SQLITE_OK) {
            m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
            return false;
        }
        // The prepared statement stays for next; a binding error leaves m_error set, so error()
        // reports it rather than SQLite's latest message.
        return RecordSet::bindStatement(m_stmt, params, &m_error);
    }
    bool next(RecordSet& rows) override
    {
        // The first call takes the column names and kinds from the prepared statement before any
        // step; later calls find the fields already set.
        if (rows.fieldCount() == 0)
            rows.beginStatement(m_stmt);
        m_rc = sqlite3_step(m_stmt);
        if (m_rc != SQLITE_ROW)
            return false;
        rows.appendStatementRow(m_stmt);
        return true;
    }
    // SQLITE_DONE is the only clean end; an interrupt, a busy timeout or an error leaves another
    // code, and so does SQLITE_OK before any step.
    bool failed() const override { return m_rc != SQLITE_DONE; }
    QString error() const override
    {
        // A reason kept from opening, preparing or binding wins; otherwise SQLite's latest message
        // on the connection.
        return m_error.isEmpty() && m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_error;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc = SQLITE_OK;
    QString m_error;
};

// A reading connection to the server; the statement is cancelled on the
// server when asked to stop.
class ServerSource : public Source
{
public:
    // A null m_conn makes open refuse, with the reason from connecting in m_error.
    ServerSource(const ServerStatement::Settings& settings, const std::atomic<bool>* cancel)
        : m_conn(ServerStatement::connect(settings, &m_error)), m_cancel(cancel)
    {
    }
    ~ServerSource() override
    {
        // The statement goes first: its finish still talks to the connection, which disconnect
        // then closes.
        m_statement.reset();
        ServerStatement::disconnect(m_conn);
    }

    bool open(const QString& sql, const SqlParams& params) override
    {
        if (!m_conn)
            return false;
        // The statement shares the cancel flag, so its waits for the server end early and the
        // running query is cancelled on the server.
        m_statement = std::make_unique<ServerStatement>(m_conn, m_cancel);
        return m_statement->start(sql, params, &m_error);
    }
    bool next(RecordSet& rows) override
    {
        m_step = m_statement->next();
        // begin takes the fields from the first row's result, or from the final result when there
        // are no rows, and does nothing once they are set; so an empty result still gets its
        // columns.
        if (m_step == ServerStatement::Step::Row || m_step == ServerStatement::Step::Done)
            m_statement->begin(rows);
        if (m_step != ServerStatement::Step::Row)
            return false;
        m_statement->append(rows);
        return true;
    }
    // Done is the only clean end; Failed, Cancelled and the Failed held before any next all count
    // as failures.
    bool failed() const override { return m_step != ServerStatement::Step::Done; }
    QString error() const override
    {
        return m_error.isEmpty() && m_statement ? m_statement->error() : m_error;
    }

private:
    pg_conn* m_conn;
    const std::atomic<bool>* m_cancel;
    std::unique_ptr<ServerStatement> m_statement;
    ServerStatement::Step m_step = ServerStatement::Step::Failed;
    QString m_error;
};

std::unique_ptr<Source> sourceFor(const RowReader::Request& r, const std::atomic<bool>* cancel)
{
    // A non-empty list of server settings selects the server; otherwise the request's file is
    // opened.
    if (!r.server.isEmpty())
        return std::make_unique<ServerSource>(r.server, cancel);
    return std::make_unique<FileSource>(r.file, cancel);
}

// Rows are handed over at least this often while they come in.
constexpr int kBatchMs = 150;

} // namespace

RowReader::RowReader(Request request, QObject* parent)
    : QObject(parent), m_request(std::move(request))
{
}

RowReader::~RowReader()
{
    // Set before joining so that a thread inside a long step or a wait for the server ends soon
    // instead of the destructor waiting for the whole list.
    m_cancel = true;
    if (m_rows.joinable())
        m_rows.join();
    if (m_totals.joinable())
        m_totals.join();
}

void RowReader::start()
{
    // Each thread builds its own Source, so the two readings use separate connections; start is
    // called once, since assigning to a still joinable std::thread ends the program.
    m_rows = std::thread([this] { readRows(); });
    m_totals = std::thread([this] { readTotals(); });
}

// The position of the statement's own top-level ORDER BY (outside
// brackets, quotes and comments); -1 when it has none.
qsizetype RowReader::topLevelOrderBy(const QString& sql)
{
    static const QRegularExpression orderBy(QStringLiteral("\\border\\s+by\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The last match at depth zero wins: in "select * from (select a from t order by a) order by
    // b" the inner clause is skipped by the bracket depth and the position of the second one is
    // returned.
    qsizetype found = -1;
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar ch = sql.at(i);
        // Inside quotes everything is skipped until the same quote character returns; a doubled
        // quote closes and reopens at once, so it needs no case of its own.
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
            continue;
        }
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            quote = ch;
        } else if (ch == QLatin1Char('(')) {
            ++depth;
        } else if (ch == QLatin1Char(')')) {
            --depth;
        } else if (ch == QLatin1Char('-') && sql.mid(i, 2) == QLatin1String("--")) {
            return -1; // comments: leave the statement alone
        } else if (depth == 0 && (ch == QLatin1Char('o') || ch == QLatin1Char('O'))) {
            const QRegularExpressionMatch m =
                orderBy.match(sql, i, QRegularExpression::NormalMatch,
                              QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch())
                found = i;
        }
    }
    return found;
}

QString RowReader::totalsStatement(const QString& sql, const QStringList& sumFields)
{
    // Only identifiers of letters, digits and underscores are pasted into sum(); any other field
    // becomes the constant 0, so no text from the field list reaches the statement as SQL.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QStringList columns{QStringLiteral("count(*)")};
    for (const QString& f : sumFields)
        columns << (plainName.match(f).hasMatch() ? QStringLiteral("sum(%1)").arg(f)
                                                  : QStringLiteral("0"));
    // The order of the rows changes neither count nor sums: without it
    // the engine need not sort them first.
    const qsizetype order = topLevelOrderBy(sql);
    // Example: sumFields {"amount", "a b"} over "select * from t order by d" gives "select
    // count(*),sum(amount),0 from (select * from t ) as listed".
    return QStringLiteral("select %1 from (%2) as listed")
        .arg(columns.join(QLatin1Char(',')), order < 0 ? sql : sql.left(order));
}

void RowReader::readRows()
{
    const std::unique_ptr<Source> c = sourceFor(m_request, &m_cancel);
    const auto fail = [this](const QString& error) {
        QMetaObject::invokeMethod(
            this, [this, error] { emit finished(false, error); }, Qt::QueuedConnection);
    };
    if (!c->open(m_request.sql, m_request.params)) {
        fail(c->error());
        return;
    }
    auto rows = std::make_shared<RecordSet>();
    // With skipRows zero the window holds nothing to check, so the first batch replaces
    // everything.
    bool checking = m_request.skipRows > 0;
    bool fromStart = !checking;
    QElapsedTimer sinceBatch;
    sinceBatch.start();
    // Packing happens here in the reader thread, not in the window's; replace is true only for the
    // first batch after a fresh start, and the timer restarts so the next batch waits its 150 ms.
    const auto handOver = [&](RecordSet&& batch) {
        auto shared = std::make_shared<RecordSet>(std::move(batch));
        shared->pack();
        const bool replace = fromStart;
        fromStart = false;
        QMetaObject::invokeMethod(
            this, [this, shared, replace] { emit rowsRead(shared, replace); },
            Qt::QueuedConnection);
        sinceBatch.restart();
    };
    while (c->next(*rows)) {
        // A cancelled reading returns without emitting finished.
        if (m_cancel)
            return;
        // Once exactly skipRows rows are read they are closed into blocks and hashed like the
        // window's copy; equal hashes drop them, different ones keep them so the first batch
        // carries them and replaces the window's rows.
        if (checking && rows->rowCount() == m_request.skipRows) {
            checking = false;
            rows->finishRows();
            if (rows->contentHash(m_request.skipRows) == m_request.skipHash)
                rows->takeBlocks(); // the window holds these
            else
                fromStart = true; // changed meanwhile: every row again
            // Goes on to the next row, so the check and a hand-over never fall in the same step.
            continue;
        }
        // takeBlocks leaves the block being filled, so a batch waits both for at least one full
        // block and for 150 ms since the last hand-over.
        if (!checking && rows->blockCount() > 0 && sinceBatch.elapsed() >= kBatchMs)
            handOver(rows->takeBlocks());
    }
    if (m_cancel)
        return;
    if (c->failed()) {
        fail(c->error());
        return;
    }
    if (checking) {
        // Fewer rows than the window holds: the list shrank meanwhile.
        fromStart = true;
    }
    // Closes the partly filled last block so that takeBlocks hands it over too.
    rows->finishRows();
    RecordSet last = rows->takeBlocks();
    // An empty last batch is sent only when it must replace the window's rows, as when the
    // statement now yields no rows or fewer than the window holds.
    if (last.rowCount() > 0 || fromStart)
        handOver(std::move(last));
    // Posted after the last rowsRead from the same thread, so the window has every row when it
    // sees finished.
    QMetaObject::invokeMethod(
        this, [this] { emit finished(true, QString()); }, Qt::QueuedConnection);
}

void RowReader::readTotals()
{
    const std::unique_ptr<Source> c = sourceFor(m_request, &m_cancel);
    // The totals run on a second connection of their own, alongside the rows.
    if (!c->open(totalsStatement(m_request.sql, m_request.sumFields), m_request.params))
        return; // the footer then sums the rows held
    RecordSet totals;
    // The totals statement yields one row; no row, a failure or a cancel delivers nothing.
    if (!c->next(totals) || m_cancel)
        return;
    totals.finishRows();
    // Column 0 is count(*); column i + 1 is the sum of sumFields[i], as totalsStatement orders
    // them.
    const qint64 count = totals.integer(0, 0);
    QVector<double> sums;
    for (int i = 0; i < m_request.sumFields.size(); ++i)
        sums << totals.number(0, i + 1);
    QMetaObject::invokeMethod(
        this, [this, count, sums] { emit totalsRead(count, sums); }, Qt::QueuedConnection);
}
