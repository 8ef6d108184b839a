#include "data/Database.h"

#include "data/BusyError.h"
#include "data/DatabaseLocation.h"
#include "data/SqlParameters.h"
#include "data/StoredDate.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>

#include <atomic>

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// How long a statement waits for another connection to let go of the file.
constexpr int kBusyTimeoutMs = 10000;

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// WAL needs shared memory on one host; on a network file system several
// hosts share the file, so the rollback journal is used there.
bool onNetworkFileSystem(const QString& path)
{
    struct statfs info
    {
    };
    if (statfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE (sshfs and similar)
        return true;
    default:
        return false;
    }
}

} // namespace

Database::Database(const QString& connectionName)
    : m_connectionName(connectionName), m_dialect(std::make_unique<SqliteDialect>())
{
}

Database::~Database()
{
    close();
}

QSqlDatabase Database::handle() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName) && handle().isOpen();
}

bool Database::open(const QString& filePath, QString* error)
{
    return openConnection(filePath, FileState::Existing, {}, error);
}

bool Database::open(const QString& filePath, const OpenOptions& options, QString* error)
{
    return openConnection(filePath, FileState::Existing, options, error);
}

bool Database::create(const QString& filePath, QString* error)
{
    if (DatabaseLocation::isServer(filePath))
        return openServer(filePath, {}, error);
    if (QFileInfo::exists(filePath)) {
        setError(error, QCoreApplication::translate("Database", "文件已存在: %1").arg(filePath));
        return false;
    }
    return openConnection(filePath, FileState::New, {}, error);
}

bool Database::createInEmptyFile(const QString& filePath, QString* error)
{
    return openConnection(filePath, FileState::Empty, {}, error);
}

bool Database::openConnection(const QString& filePath, FileState state, const OpenOptions& options,
                              QString* error)
{
    if (DatabaseLocation::isServer(filePath)) {
        if (state == FileState::Existing)
            return openServer(filePath, options, error);
        setError(error, QCoreApplication::translate("Database", "数据库服务器上不能建立文件"));
        return false;
    }
    close();
    const QFileInfo info(filePath);
    if (state != FileState::New && (!info.exists() || !info.isFile())) {
        setError(error,
                 QCoreApplication::translate("Database", "数据库文件不存在: %1").arg(filePath));
        return false;
    }
    // SQLite takes an empty file for an empty database and would write a
    // header into it; a database of ours is never empty.
    if (state == FileState::Existing && info.size() == 0) {
        setError(error,
                 QCoreApplication::translate("Database", "空文件不是数据库: %1").arg(filePath));
        return false;
    }
    if (state == FileState::Empty && info.size() != 0) {
        setError(error, QCoreApplication::translate("Database", "文件不是空的: %1").arg(filePath));
        return false;
    }
    // mode=rw keeps SQLite from creating a missing file.
    const QString mode = options.readOnly          ? QStringLiteral("mode=ro")
                         : state == FileState::New ? QStringLiteral("mode=rwc")
                                                   : QStringLiteral("mode=rw");
    QString code;
    bool ok = connect(info.absoluteFilePath(), mode, error) && readsAsDatabase(error, &code);
    // SQLITE_READONLY_CANTINIT: no shared-memory file and none can be made.
    if (!ok && options.readOnly && code == QLatin1String("1544")) {
        // A WAL file in a folder that cannot be written has no shared-memory
        // file to read through. Read it as a file nobody changes: nobody can
        // be writing it without that file, and a backup is one snapshot.
        ok = connect(info.absoluteFilePath(), mode + QStringLiteral("&immutable=1"), error) &&
             readsAsDatabase(error);
    }
    if (ok) {
        m_filePath = info.absoluteFilePath();
        m_readOnly = options.readOnly;
        // Whether the file is one of ours is decided before anything is
        // written to it, the journal mode included.
        ok = (!options.accept || options.accept(*this, error)) && configure(error);
    }
    if (ok)
        return true;
    close();
    return false;
}

bool Database::openServer(const QString& location, const OpenOptions& options, QString* error)
{
    close();
    QString connectOptions;
    if (!DatabaseLocation::connectOptions(location, options.password, &connectOptions, error))
        return false;
    // The connection's own name on the server, which the lists' reader
    // connections copy: a job that must be alone on the database counts
    // the sessions of other names only. The last setting given wins.
    static std::atomic<int> connections{0};
    connectOptions += QStringLiteral(";application_name=contract-%1-%2-%3")
                          .arg(QCoreApplication::applicationPid())
                          .arg(++connections)
                          .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    m_dialect = std::make_unique<PostgresDialect>();
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
        db.setConnectOptions(connectOptions);
        opened = db.open();
        if (!opened)
            setError(error, db.lastError().text());
    }
    // Removed only once no copy of the connection is left.
    if (!opened) {
        close();
        return false;
    }
    m_filePath = location.trimmed();
    m_readOnly = options.readOnly;
    if (readsAsDatabase(error) && (!options.accept || options.accept(*this, error)) &&
        configure(error))
        return true;
    close();
    return false;
}

bool Database::connect(const QString& absolutePath, const QString& uriQuery, QString* error)
{
    close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    QUrl url = QUrl::fromLocalFile(absolutePath);
    url.setQuery(uriQuery);
    db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    db.setConnectOptions(
        QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open()) {
        setError(error, db.lastError().text());
        return false;
    }
    return true;
}

bool Database::readsAsDatabase(QString* error, QString* code)
{
    // The first statement reads the file header: a file that is not a
    // database fails here rather than later.
    QSqlQuery q(handle());
    if (!q.exec(m_dialect->probe())) {
        setError(error, q.lastError().text());
        if (code)
            *code = q.lastError().nativeErrorCode();
        return false;
    }
    return true;
}

bool Database::configure(QString* error)
{
    QSqlQuery q(handle());
    for (const QString& statement :
         m_dialect->connectionSetup(!m_readOnly, onNetworkFileSystem(m_filePath))) {
        // Switching a file's journal takes it alone for a moment; two
        // workstations opening it at once meet there, and the engine refuses
        // one at once instead of letting it wait. It tries again for as long
        // as a write would wait.
        QElapsedTimer waited;
        waited.start();
        while (!q.exec(statement)) {
            if (!isBusyError(q.lastError()) || waited.elapsed() >= kBusyTimeoutMs) {
                setError(error, q.lastError().text());
                return false;
            }
            q.finish();
            QThread::msleep(10);
        }
    }
    return true;
}

QString Database::whyNotWritable(const QString& filePath)
{
    // The effective rights, not the real ones: what SQLite will meet.
    const QFileInfo info(filePath);
    const QString folder = info.absolutePath();
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) != 0)
        return QCoreApplication::translate(
                   "Database",
                   "数据库所在的文件夹 %1 不能写入（修改数据需要在该文件夹中建立日志文件）")
            .arg(QDir::toNativeSeparators(folder));
    if (info.exists() &&
        ::faccessat(AT_FDCWD, QFile::encodeName(info.absoluteFilePath()).constData(), W_OK,
                    AT_EACCESS) != 0)
        return QCoreApplication::translate("Database", "数据库文件 %1 是只读的")
            .arg(QDir::toNativeSeparators(filePath));
    return QString();
}

QString Database::plainReason(const QString& detail)
{
    // The engine's own texts are fixed English phrases.
    static const struct
    {
        const char* engine;
        const char* plain;
    } kReasons[] = {
        {"file is not a database", QT_TRANSLATE_NOOP("Database", "文件不是数据库")},
        {"database disk image is malformed", QT_TRANSLATE_NOOP("Database", "数据库文件已损坏")},
        {"unable to open database file",
         QT_TRANSLATE_NOOP("Database", "无法打开数据库文件（文件夹不存在或没有权限）")},
        {"attempt to write a readonly database",
         QT_TRANSLATE_NOOP("Database", "数据库是只读的，不能写入")},
        {"database is locked", QT_TRANSLATE_NOOP("Database", "数据库正被其他程序使用")},
        {"database table is locked", QT_TRANSLATE_NOOP("Database", "数据库正被其他程序使用")},
        {"database or disk is full", QT_TRANSLATE_NOOP("Database", "磁盘已满")},
        {"disk I/O error", QT_TRANSLATE_NOOP("Database", "读写磁盘出错")},
        {"no such table", QT_TRANSLATE_NOOP("Database", "数据库缺少数据表")},
        {"no such column", QT_TRANSLATE_NOOP("Database", "数据库缺少字段")},
        {"injected failure", QT_TRANSLATE_NOOP("Database", "数据库操作失败")},
        // A PostgreSQL server's texts.
        {"lock timeout", QT_TRANSLATE_NOOP("Database", "数据库正被其他程序使用")},
        {"could not connect to server", QT_TRANSLATE_NOOP("Database", "无法连接数据库服务器")},
        {"connection to server", QT_TRANSLATE_NOOP("Database", "无法连接数据库服务器")},
        {"password authentication failed", QT_TRANSLATE_NOOP("Database", "数据库服务器的密码不对")},
        {"no password supplied", QT_TRANSLATE_NOOP("Database", "数据库服务器需要密码")},
        {"permission denied", QT_TRANSLATE_NOOP("Database", "没有操作数据库的权限")},
        {"read-only transaction", QT_TRANSLATE_NOOP("Database", "数据库是只读的，不能写入")},
        {"does not exist", QT_TRANSLATE_NOOP("Database", "数据库缺少数据表或字段")},
    };
    for (const auto& r : kReasons) {
        if (detail.contains(QLatin1String(r.engine), Qt::CaseInsensitive))
            return QCoreApplication::translate("Database", r.plain);
    }
    // Texts of the program itself are in the interface's language already:
    // their first line. Chinese ones are told by their script; under the
    // English interface any English sentence reads as well as ours.
    QString first = detail.section(QLatin1Char('\n'), 0, 0).trimmed();
    const bool english = Language::current() == Language::kEnglish && !first.isEmpty();
    for (const QChar c : std::as_const(first)) {
        if (english || c.unicode() >= 0x3000) {
            while (first.endsWith(QChar(0x3002)) || first.endsWith(QChar(0xFF01)) ||
                   first.endsWith(QLatin1Char('.')))
                first.chop(1);
            return first;
        }
    }
    return QCoreApplication::translate("Database", "数据库操作失败");
}

void Database::close()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    m_filePath.clear();
    m_depth = 0;
    m_rollbackOnly = false;
    m_readOnly = false;
    m_dialect = std::make_unique<SqliteDialect>();
}

QVariant Database::toSqlValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        // A text is always bound as text, even an empty one that Qt holds as
        // a null string; only an invalid QVariant binds NULL.
        return value.toString().isNull() ? QVariant(QStringLiteral("")) : value;
    case QMetaType::QDate:
        return value.toDate().isValid()
                   ? QVariant(value.toDate().toString(QStringLiteral("yyyy-MM-dd")))
                   : QVariant(QMetaType(QMetaType::QString));
    case QMetaType::QDateTime:
        return value.toDateTime().isValid()
                   ? QVariant(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
                   : QVariant(QMetaType(QMetaType::QString));
    case QMetaType::Bool:
        return QVariant(value.toBool() ? 1 : 0);
    default:
        return value;
    }
}

QStringList Database::parameterNames(const QString& sql)
{
    QStringList names;
    SqlParameters::forEach(sql, [&](qsizetype at, qsizetype length) {
        const QString name = sql.mid(at, length);
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    });
    return names;
}

QSqlQuery Database::prepare(const QString& sql, const SqlParams& params, QString* error) const
{
    QSqlQuery q(handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        setError(error, q.lastError().text());
        m_unprepared.insert(q.result());
        return q;
    }
    // A new query may live where a failed one lived before.
    m_unprepared.remove(q.result());
    for (const auto& [name, value] : params)
        q.bindValue(name, toSqlValue(value));
    return q;
}

bool Database::injected(const QString& sql, QString* error) const
{
    if (!m_injector || !m_injector(sql))
        return false;
    setError(error, QStringLiteral("injected failure"));
    return true;
}

SqlDialect::ReplaceResult Database::replaceContent(const QString& sourceFile, QString* error)
{
    if (!isOpen()) {
        setError(error, QCoreApplication::translate("Database", "数据库未连接"));
        return SqlDialect::ReplaceResult::Failed;
    }
    if (m_readOnly) {
        setError(error, QCoreApplication::translate("Database", "数据库以只读方式打开，不能恢复"));
        return SqlDialect::ReplaceResult::Failed;
    }
    if (m_depth > 0) {
        setError(error, QCoreApplication::translate("Database", "恢复不能在事务中进行"));
        return SqlDialect::ReplaceResult::Failed;
    }
    if (injected(QStringLiteral("RESTORE FROM ") + sourceFile, error))
        return SqlDialect::ReplaceResult::Failed;
    return m_dialect->replaceContent(handle(), sourceFile, error);
}

bool Database::exec(QSqlQuery& query, QString* error)
{
    // A query whose preparation failed holds no statement; running it would
    // at best replace the real reason with "no query".
    if (query.lastQuery().isEmpty()) {
        setError(error, QCoreApplication::translate("Database", "语句未准备好"));
        return false;
    }
    if (m_unprepared.remove(query.result())) {
        setError(error, query.lastError().text());
        return false;
    }
    if (injected(query.lastQuery(), error))
        return false;
    if (!query.exec()) {
        setError(error, query.lastError().text());
        return false;
    }
    return true;
}

bool Database::execAll(const QStringList& statements, QString* error)
{
    for (const QString& sql : statements) {
        if (!exec(sql, {}, error))
            return false;
    }
    return true;
}

bool Database::exec(const QString& sql, const SqlParams& params, QString* error)
{
    if (!isOpen()) {
        setError(error, QCoreApplication::translate("Database", "数据库未连接"));
        return false;
    }
    if (injected(sql, error))
        return false;
    if (params.isEmpty()) {
        // Run as it stands: a server prepares only queries, not statements
        // such as CREATE or VACUUM.
        QSqlQuery q(handle());
        if (!q.exec(sql)) {
            setError(error, q.lastError().text());
            return false;
        }
        return true;
    }
    QSqlQuery q = prepare(sql, params, error);
    if (q.lastError().isValid())
        return false;
    if (!q.exec()) {
        setError(error, q.lastError().text());
        return false;
    }
    return true;
}

QVariant Database::scalar(const QString& sql, const SqlParams& params, bool* ok, QString* error)
{
    if (ok)
        *ok = false;
    if (!isOpen()) {
        setError(error, QCoreApplication::translate("Database", "数据库未连接"));
        return {};
    }
    if (injected(sql, error))
        return {};
    QSqlQuery q = prepare(sql, params, error);
    if (q.lastError().isValid() || !q.exec()) {
        setError(error, q.lastError().text());
        return {};
    }
    if (ok)
        *ok = true;
    if (!q.next())
        return QVariant();
    // A date or moment reads as the text a file holds, whichever engine.
    const QVariant value = q.value(0);
    const int type = value.typeId();
    if ((type == QMetaType::QDateTime || type == QMetaType::QDate) && !value.isNull())
        return StoredDate::storedText(value);
    return value;
}

bool Database::tableExists(const QString& table)
{
    bool ok = false;
    const QVariant n = scalar(m_dialect->tableExists(), {{QStringLiteral(":name"), table}}, &ok);
    return ok && n.toInt() > 0;
}

qint64 Database::lastInsertedId(QString* error)
{
    bool ok = false;
    const QVariant id = scalar(m_dialect->lastInsertedId(), {}, &ok, error);
    return ok ? id.toLongLong() : 0;
}

bool Database::makeSelfContained(QString* error)
{
    bool ok = false;
    const QString mode = scalar(m_dialect->selfContained(), {}, &ok, error).toString();
    if (ok && mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0) {
        setError(error,
                 QCoreApplication::translate("Database", "无法结束日志模式（%1）").arg(mode));
        ok = false;
    }
    return ok;
}

bool Database::beginTransaction(QString* error)
{
    if (m_depth > 0) {
        ++m_depth;
        return true;
    }
    if (!isOpen()) {
        setError(error, QCoreApplication::translate("Database", "数据库未连接"));
        return false;
    }
    if (injected(m_dialect->beginWrite(), error))
        return false;
    QSqlQuery q(handle());
    if (!q.exec(m_dialect->beginWrite())) {
        setError(error, q.lastError().text());
        return false;
    }
    for (const QString& statement : m_dialect->afterBeginWrite()) {
        if (!q.exec(statement)) {
            setError(error, q.lastError().text());
            q.exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    m_depth = 1;
    m_rollbackOnly = false;
    return true;
}

bool Database::commitTransaction(QString* error)
{
    if (m_depth <= 0)
        return false;
    if (m_depth > 1) {
        --m_depth;
        return !m_rollbackOnly;
    }
    if (m_rollbackOnly) {
        rollbackTransaction();
        setError(error, QCoreApplication::translate("Database", "事务中的一步已失败，全部撤消"));
        return false;
    }
    QSqlQuery q(handle());
    if (injected(QStringLiteral("COMMIT"), error)) {
        rollbackTransaction();
        return false;
    }
    if (!q.exec(QStringLiteral("COMMIT"))) {
        setError(error, q.lastError().text());
        rollbackTransaction();
        return false;
    }
    m_depth = 0;
    return true;
}

void Database::rollbackTransaction()
{
    if (m_depth <= 0)
        return;
    if (m_depth > 1) {
        // An inner scope failed: the outer one may not commit.
        --m_depth;
        m_rollbackOnly = true;
        return;
    }
    QSqlQuery q(handle());
    q.exec(QStringLiteral("ROLLBACK"));
    m_depth = 0;
    m_rollbackOnly = false;
}
