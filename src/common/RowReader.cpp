#include "common/RowReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

// A read-only connection of the thread; closed when it goes.
class Connection
{
public:
    explicit Connection(const QString& file)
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
    }
    ~Connection()
    {
        sqlite3_finalize(m_stmt);
        sqlite3_close(m_db);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool prepare(const QString& sql, const SqlParams& params)
    {
        if (!m_error.isEmpty())
            return false;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr) !=
            SQLITE_OK) {
            m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
            return false;
        }
        return RecordSet::bindStatement(m_stmt, params, &m_error);
    }
    sqlite3* db() const { return m_db; }
    sqlite3_stmt* stmt() const { return m_stmt; }
    QString error() const
    {
        return m_error.isEmpty() && m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_error;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_error;
};

// Rows are handed over at least this often while they come in.
constexpr int kBatchMs = 150;

} // namespace

RowReader::RowReader(Request request, QObject* parent)
    : QObject(parent), m_request(std::move(request))
{
}

RowReader::~RowReader()
{
    m_cancel = true;
    if (m_rows.joinable())
        m_rows.join();
    if (m_totals.joinable())
        m_totals.join();
}

void RowReader::start()
{
    m_rows = std::thread([this] { readRows(); });
    m_totals = std::thread([this] { readTotals(); });
}

// The position of the statement's own top-level ORDER BY (outside
// brackets, quotes and comments); -1 when it has none.
qsizetype RowReader::topLevelOrderBy(const QString& sql)
{
    static const QRegularExpression orderBy(QStringLiteral("\\border\\s+by\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    qsizetype found = -1;
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar ch = sql.at(i);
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
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QStringList columns{QStringLiteral("count(*)")};
    for (const QString& f : sumFields)
        columns << (plainName.match(f).hasMatch() ? QStringLiteral("sum(%1)").arg(f)
                                                  : QStringLiteral("0"));
    // The order of the rows changes neither count nor sums: without it
    // the engine need not sort them first.
    const qsizetype order = topLevelOrderBy(sql);
    return QStringLiteral("select %1 from (%2) as listed")
        .arg(columns.join(QLatin1Char(',')), order < 0 ? sql : sql.left(order));
}

void RowReader::readRows()
{
    Connection c(m_request.file);
    const auto fail = [this](const QString& error) {
        QMetaObject::invokeMethod(
            this, [this, error] { emit finished(false, error); }, Qt::QueuedConnection);
    };
    if (!c.prepare(m_request.sql, m_request.params)) {
        fail(c.error());
        return;
    }
    stopWhenCancelled(c.db());
    auto rows = std::make_shared<RecordSet>();
    rows->beginStatement(c.stmt());
    bool checking = m_request.skipRows > 0;
    bool fromStart = !checking;
    QElapsedTimer sinceBatch;
    sinceBatch.start();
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
    int rc;
    while ((rc = sqlite3_step(c.stmt())) == SQLITE_ROW) {
        if (m_cancel)
            return;
        rows->appendStatementRow(c.stmt());
        if (checking && rows->rowCount() == m_request.skipRows) {
            checking = false;
            rows->finishRows();
            if (rows->contentHash(m_request.skipRows) == m_request.skipHash)
                rows->takeBlocks(); // the window holds these
            else
                fromStart = true; // changed meanwhile: every row again
            continue;
        }
        if (!checking && rows->blockCount() > 0 && sinceBatch.elapsed() >= kBatchMs)
            handOver(rows->takeBlocks());
    }
    if (m_cancel)
        return;
    if (rc != SQLITE_DONE) {
        fail(c.error());
        return;
    }
    if (checking) {
        // Fewer rows than the window holds: the list shrank meanwhile.
        fromStart = true;
    }
    rows->finishRows();
    RecordSet last = rows->takeBlocks();
    if (last.rowCount() > 0 || fromStart)
        handOver(std::move(last));
    QMetaObject::invokeMethod(
        this, [this] { emit finished(true, QString()); }, Qt::QueuedConnection);
}

void RowReader::readTotals()
{
    Connection c(m_request.file);
    if (!c.prepare(totalsStatement(m_request.sql, m_request.sumFields), m_request.params))
        return; // the footer then sums the rows held
    stopWhenCancelled(c.db());
    if (sqlite3_step(c.stmt()) != SQLITE_ROW || m_cancel)
        return;
    const qint64 count = sqlite3_column_int64(c.stmt(), 0);
    QVector<double> sums;
    for (int i = 0; i < m_request.sumFields.size(); ++i)
        sums << sqlite3_column_double(c.stmt(), i + 1);
    QMetaObject::invokeMethod(
        this, [this, count, sums] { emit totalsRead(count, sums); }, Qt::QueuedConnection);
}

void RowReader::stopWhenCancelled(sqlite3* db)
{
    // A long sort or count runs inside one step: the handler ends it when
    // the reader is deleted.
    sqlite3_progress_handler(
        db, 10000,
        [](void* cancel) { return static_cast<std::atomic<bool>*>(cancel)->load() ? 1 : 0; },
        &m_cancel);
}
