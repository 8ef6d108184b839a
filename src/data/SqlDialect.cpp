#include "data/SqlDialect.h"

#include "data/Schema.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>

SqlDialect::~SqlDialect() = default;

QString SqlDialect::dateLiteral(const QDate& date) const
{
    return QLatin1Char('\'') + date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
}

QString SqlDialect::today() const
{
    return dateLiteral(Clock::today());
}

SqlDialect::ReplaceResult SqlDialect::replaceContent(const QSqlDatabase&, const QString&,
                                                     QString* error) const
{
    if (error)
        *error = QCoreApplication::translate("SqlDialect", "此数据库不能这样恢复");
    return ReplaceResult::Failed;
}

QString SqlDialect::readWorkTable(const QString& table, const QString& orderColumns) const
{
    return QStringLiteral("select * from %1 order by %2").arg(workTable(table), orderColumns);
}

QString SqlDialect::columnDeclaration(const Schema::Column& c) const
{
    using Schema::ColumnType;
    const QString head = c.name + QLatin1Char(' ') + columnType(c);
    switch (c.type) {
    case ColumnType::Counter:
        return head + QLatin1Char(' ') + counterKey();
    case ColumnType::Long:
    case ColumnType::Double:
    case ColumnType::Bool:
        return head + QStringLiteral(" DEFAULT 0");
    case ColumnType::Text:
    case ColumnType::Memo:
        return head + QLatin1Char(' ') + textCollation();
    case ColumnType::DateTime:
    case ColumnType::Blob:
        return head;
    }
    return head;
}

QString SqlDialect::codePointOrder(const QString& column, bool) const
{
    return column;
}

QString SqlDialect::withoutIndex(const QString& column) const
{
    return column;
}

QString SqlDialect::escapeLike(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString SqliteDialect::daysBetween(const QString& from, const QString& to) const
{
    // date() drops a time of day so that whole calendar days are counted.
    return QStringLiteral("CAST(julianday(date(%2)) - julianday(date(%1)) AS INTEGER)")
        .arg(from, to);
}

QString SqliteDialect::boolLiteral(bool value) const
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString SqliteDialect::equalsNoCase(const QString& expr, const QString& other) const
{
    return QStringLiteral("(%1 = %2 COLLATE NOCASE)").arg(expr, other);
}

QString SqliteDialect::likeNoCase(const QString& expr, const QString& pattern) const
{
    return QStringLiteral("(%1 LIKE %2 ESCAPE '\\')").arg(expr, pattern);
}

QString SqliteDialect::beginWrite() const
{
    return QStringLiteral("BEGIN IMMEDIATE");
}

QString SqliteDialect::lastInsertedId() const
{
    return QStringLiteral("SELECT last_insert_rowid()");
}

QString SqliteDialect::textLength(const QString& expr) const
{
    return QStringLiteral("length(%1)").arg(expr);
}

QString SqliteDialect::probe() const
{
    return QStringLiteral("SELECT count(*) FROM sqlite_master");
}

QStringList SqliteDialect::connectionSetup(bool writable, bool networkFileSystem) const
{
    QStringList out;
    // WAL needs shared memory on one host: a network file system keeps the
    // rollback journal.
    if (writable)
        out << (networkFileSystem ? QStringLiteral("PRAGMA journal_mode=DELETE")
                                  : QStringLiteral("PRAGMA journal_mode=WAL"));
    out << QStringLiteral("PRAGMA synchronous=NORMAL") << QStringLiteral("PRAGMA foreign_keys=OFF");
    // The statistic screens' work tables: a database in memory that only
    // this connection sees (writing a large total into a temporary file took
    // a third of its time). Sorts keep spilling to files as before.
    out << QStringLiteral("ATTACH DATABASE ':memory:' AS work");
    return out;
}

QStringList SqliteDialect::bulkLoad(bool begin) const
{
    if (begin)
        return {QStringLiteral("PRAGMA journal_mode=MEMORY"),
                QStringLiteral("PRAGMA synchronous=OFF"),
                QStringLiteral("PRAGMA cache_size=-131072")};
    return {QStringLiteral("PRAGMA cache_size=-2000")};
}

QString SqliteDialect::selfContained() const
{
    return QStringLiteral("PRAGMA journal_mode=DELETE");
}

QString SqliteDialect::tableExists() const
{
    return QStringLiteral(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = :name COLLATE NOCASE");
}

QString SqliteDialect::tableNames() const
{
    return QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
        "ESCAPE '\\'");
}

QString SqliteDialect::tableColumns(const QString& table) const
{
    return QStringLiteral("SELECT name, type, pk > 0 FROM pragma_table_info('%1')").arg(table);
}

QString SqliteDialect::readVersion() const
{
    return QStringLiteral("PRAGMA user_version");
}

QStringList SqliteDialect::writeVersion(int version) const
{
    return {QStringLiteral("PRAGMA user_version = %1").arg(version)};
}

QString SqliteDialect::integrityCheck() const
{
    return QStringLiteral("PRAGMA integrity_check");
}

QString SqliteDialect::compact() const
{
    return QStringLiteral("VACUUM");
}

QString SqliteDialect::checkpoint() const
{
    return QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)");
}

QStringList SqliteDialect::takeExclusive() const
{
    // In WAL mode every open connection keeps a shared lock on the file, so
    // the exclusive lock of the first write is refused while another one is
    // open (also another connection of this process), after a short wait
    // for a write in progress. With the locking mode exclusive the lock stays
    // after COMMIT, so nobody comes in until releaseExclusive(). With the
    // rollback journal (network file systems) idle connections hold no lock
    // and cannot be seen; they wait while the lock is held.
    return {QStringLiteral("PRAGMA busy_timeout = 1000"),
            QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), QStringLiteral("BEGIN IMMEDIATE"),
            QStringLiteral("COMMIT")};
}

QStringList SqliteDialect::releaseExclusive() const
{
    // The normal mode takes effect with the next access, which drops the
    // lock; the busy timeout is again the one every connection starts with.
    return {QStringLiteral("PRAGMA locking_mode = NORMAL"),
            QStringLiteral("SELECT count(*) FROM sqlite_master"),
            QStringLiteral("PRAGMA busy_timeout = 10000")};
}

QString SqliteDialect::createWorkTable(const QString& table, const QStringList& columns) const
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(workTable(table), columns.join(QLatin1Char(',')));
}

QString SqliteDialect::workTable(const QString& table) const
{
    return QStringLiteral("work.") + table;
}

QString SqliteDialect::readWorkTable(const QString& table, const QString& orderColumns) const
{
    // The sorter copies every column of the rows it sorts (spilling to
    // files beyond the cache); sorting row ids and looking the rows up in
    // the table in memory costs half as much on wide totals.
    const QString t = workTable(table);
    return QStringLiteral("select t.* from (select rowid as r from %1 order by %2) as k "
                          "cross join %1 as t on t.rowid = k.r")
        .arg(t, orderColumns);
}

QString SqliteDialect::codePointOrder(const QString& column, bool) const
{
    // Dates are text here too: every column has the index of its order.
    return column + QStringLiteral(" COLLATE BINARY");
}

QString SqliteDialect::withoutIndex(const QString& column) const
{
    // A unary plus keeps SQLite's planner off the column's indexes.
    return QLatin1Char('+') + column;
}

QString SqliteDialect::copyInto() const
{
    return QStringLiteral("VACUUM INTO :target");
}

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The connection's own sqlite3 handle, when the driver's SQLite is the one
// this program links: handing a handle to another copy of the library would
// corrupt both.
sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT sqlite_version(), sqlite_source_id()")) || !q.next() ||
        q.value(0).toString() != QLatin1String(sqlite3_libversion()) ||
        q.value(1).toString() != QLatin1String(sqlite3_sourceid()))
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

SqlDialect::ReplaceResult SqliteDialect::replaceContent(const QSqlDatabase& target,
                                                        const QString& sourceFile,
                                                        QString* error) const
{
    sqlite3* dest = sqliteHandle(target);
    if (!dest) {
        setError(error, QCoreApplication::translate(
                            "SqlDialect", "数据库驱动与程序的 SQLite 版本不同，不能恢复"));
        return ReplaceResult::Failed;
    }
    if (!sqlite3_get_autocommit(dest)) {
        setError(error, QCoreApplication::translate("SqlDialect", "恢复不能在事务中进行"));
        return ReplaceResult::Failed;
    }
    sqlite3* source = nullptr;
    const QByteArray name = QFile::encodeName(sourceFile);
    int rc = sqlite3_open_v2(name.constData(), &source, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        setError(error, QCoreApplication::translate("SqlDialect", "无法打开 %1: %2")
                            .arg(sourceFile, QString::fromUtf8(sqlite3_errmsg(source))));
        sqlite3_close(source);
        return ReplaceResult::Failed;
    }
    // One step copies every page inside one write transaction of the
    // destination: it commits whole or not at all. The connection's busy
    // timeout lets a short write of another workstation finish first.
    sqlite3_backup* backup = sqlite3_backup_init(dest, "main", source, "main");
    if (!backup) {
        setError(error, QString::fromUtf8(sqlite3_errmsg(dest)));
        sqlite3_close(source);
        return ReplaceResult::Failed;
    }
    rc = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    ReplaceResult result = ReplaceResult::Replaced;
    if (rc != SQLITE_DONE) {
        const int code = rc & 0xff;
        result = code == SQLITE_BUSY || code == SQLITE_LOCKED ? ReplaceResult::InUse
                                                              : ReplaceResult::Failed;
        setError(error,
                 QStringLiteral("%1 (%2)").arg(QString::fromUtf8(sqlite3_errstr(rc))).arg(rc));
    } else if (finished != SQLITE_OK) {
        result = ReplaceResult::Failed;
        setError(error, QString::fromUtf8(sqlite3_errmsg(dest)));
    }
    sqlite3_close(source);
    return result;
}
