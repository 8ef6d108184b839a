/*
 * Wraps what the program needs from PostgreSQL's client side beyond Qt: the libpq connection
 * behind an open Database, the client programs pg_dump and pg_restore, and the COPY FROM STDIN
 * stream. connectionOf takes the PGconn out of the Qt driver, and targetOf turns its settings into
 * a conninfo string and a password. run passes these to a child program through --dbname and
 * PGPASSWORD. dump and restore are built on run, and restore calls inspect to read an archive's
 * tables and version before anything is replaced. CopyIn wraps one COPY: begin, any number of put
 * calls, then end or abandon, with static helpers that write COPY text-format fields.
 */
#include "data/ServerTools.h"

#include "data/Database.h"
#include "data/DatabaseLocation.h"
#include "data/Schema.h"
#include "platform/JobProgress.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVersionNumber>

#include <libpq-fe.h>

#include <cstring>

namespace ServerTools {

namespace {

// A null error pointer is allowed and simply receives nothing.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Null for a closed or non-server database, or when the driver's handle is not libpq's; callers
// treat null as no server connection.
PGconn* connectionOf(Database& db)
{
    if (!db.isOpen() || !db.isServer())
        return nullptr;
    const QVariant handle = db.handle().driver()->handle();
    // Qt names the type after libpq's struct: "pg_conn*" (PGconn*).
    if (!handle.isValid() || (std::strcmp(handle.typeName(), "pg_conn*") != 0 &&
                              std::strcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    // The QVariant holds a PGconn*, and constData points at that pointer.
    return *static_cast<PGconn* const*>(handle.constData());
}

// Quotes a conninfo value with backslash and quote escaped: it's becomes 'it\'s'.
QString quoted(const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    v.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

// What the client programs need to reach the very database the connection
// is open on: its settings as libpq used them, the password apart.
struct Target
{
    QString conninfo;
    QString password;
};

// Lists the options libpq actually used for this connection. Empty ones are skipped so the child
// program's defaults apply, and the password is kept out of conninfo so that it travels in
// PGPASSWORD rather than in the arguments.
bool targetOf(Database& db, Target* target, QString* error)
{
    PGconn* conn = connectionOf(db);
    if (!conn) {
        setError(error, QCoreApplication::translate("ServerTools", "没有连接到数据库服务器"));
        return false;
    }
    PQconninfoOption* options = PQconninfo(conn);
    if (!options) {
        setError(error, QCoreApplication::translate("ServerTools", "无法读取连接设置"));
        return false;
    }
    QStringList pairs;
    // The option array ends at the entry whose keyword is null.
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        if (!o->val || !*o->val)
            continue;
        const QString key = QString::fromUtf8(o->keyword);
        if (key == QLatin1String("password"))
            target->password = QString::fromUtf8(o->val);
        else
            pairs << key + QLatin1Char('=') + quoted(QString::fromUtf8(o->val));
    }
    // The array belongs to libpq and is freed only after every string was copied into QStrings.
    PQconninfoFree(options);
    target->conninfo = pairs.join(QLatin1Char(' '));
    return true;
}

struct Run
{
    // True only for a normal exit with code 0.
    bool ok = false;
    bool cancelled = false;
    QByteArray out;
    QString error; // the program's own report
};

// Runs a client program to its end; `progress` may stop it (the program is
// killed: pg_restore in one transaction leaves nothing behind).
Run run(const QString& name, const QStringList& arguments, const QString& password,
        JobProgress* progress)
{
    Run r;
    // A missing program leaves ok false, with program's message in error.
    const QString path = program(name, &r.error);
    if (path.isEmpty())
        return r;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!password.isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), password);
    // Messages in English whatever the locale: they go to the details.
    env.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(path, arguments);
    // -1 waits for the start without a timeout.
    if (!p.waitForStarted(-1)) {
        r.error = p.errorString();
        return r;
    }
    // Reported from the start, so that the operator sees the job and may
    // stop it however quickly the program runs.
    do {
        // No counts are known, so 0 of 0 is reported; waitForFinished(100) makes this poll about
        // every 100 ms, and a stop kills the program and waits for it to die.
        if (progress && !progress->report(0, 0)) {
            p.kill();
            p.waitForFinished(-1);
            r.cancelled = true;
            r.error = Messages::cancelled();
            return r;
        }
    } while (!p.waitForFinished(100) && p.state() != QProcess::NotRunning);
    // Standard output is read in full only after the program has ended.
    r.out = p.readAllStandardOutput();
    const QString said = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    // A crash or a nonzero exit code is a failure; the program's own error output is preferred,
    // otherwise its name with QProcess's error text.
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!r.ok)
        r.error = said.isEmpty()
                      ? QCoreApplication::translate("ServerTools", "%1 没有成功结束（%2）")
                            .arg(name, p.errorString())
                      : said;
    return r;
}

// The tables of an archive's table of contents, in lower case.
QStringList tablesOf(const QByteArray& listing)
{
    // Matches a TABLE entry of pg_restore --list, e.g. "215; 1259 16390 TABLE public contract
    // owner", where the second capture gives "contract".
    static const QRegularExpression entry(
        QStringLiteral("^\\d+;\\s+\\d+\\s+\\d+\\s+TABLE\\s+(\\S+)\\s+(\\S+)\\s"));
    QStringList tables;
    for (const QByteArray& line : listing.split('\n')) {
        const QRegularExpressionMatch m = entry.match(QString::fromUtf8(line));
        if (m.hasMatch())
            tables << m.captured(2).toLower();
    }
    return tables;
}

} // namespace

// Connects to the postgres database on the same server as location and runs the statements there,
// stopping at the first error that execAll reports.
bool onMaintenanceDatabase(const QString& location, const QStringList& statements, QString* error)
{
    Database admin(QStringLiteral("server-maintenance"));
    if (!admin.open(DatabaseLocation::withDatabase(location, QStringLiteral("postgres")), error))
        return false;
    return admin.execAll(statements, error);
}

// PATH first, then /usr/lib/postgresql/<version>/bin, where the highest version wins: with folders
// 15 and 16 both holding the program, 16 is used. A folder whose name is not a version never wins.
QString program(const QString& name, QString* error)
{
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty()) {
        // Debian keeps each version's programs in its own folder.
        QVersionNumber newest;
        const QDir versions(QStringLiteral("/usr/lib/postgresql"));
        for (const QString& v : versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString candidate = versions.filePath(v + QStringLiteral("/bin/") + name);
            const QVersionNumber number = QVersionNumber::fromString(v);
            if (QFileInfo(candidate).isExecutable() && number > newest) {
                newest = number;
                found = candidate;
            }
        }
    }
    // error is set only when nothing was found; the result is then empty.
    if (found.isEmpty())
        setError(error,
                 QCoreApplication::translate(
                     "ServerTools", "找不到 PostgreSQL 客户端程序 %1，请安装 postgresql-client")
                     .arg(name));
    return found;
}

// Writes a custom-format archive of the database db is open on; progress may kill pg_dump.
bool dump(Database& db, const QString& file, QString* error, JobProgress* progress)
{
    Target target;
    if (!targetOf(db, &target, error))
        return false;
    const Run r = run(QStringLiteral("pg_dump"),
                      {QStringLiteral("--format=custom"), QStringLiteral("--file=") + file,
                       QStringLiteral("--dbname=") + target.conninfo},
                      target.password, progress);
    if (!r.ok)
        setError(error, r.error);
    return r.ok;
}

// Checks in order: a readable file, not a SQLite file, a listing pg_restore accepts, a contract
// table, a version mark in contract_version, a version no newer than the program's and, for the
// current version, every schema table. archive is reset first, so a refusal leaves only the part
// read so far.
bool inspect(const QString& file, Archive* archive, QString* reason, QString* details)
{
    *archive = Archive();
    const auto refuse = [&](const QString& why, const QString& said = QString()) {
        setError(reason, why);
        setError(details, said);
        return false;
    };
    QFile f(file);
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly))
        return refuse(QCoreApplication::translate("ServerTools", "备份文件 %1 不存在或不能读取")
                          .arg(QDir::toNativeSeparators(file)));
    // Sixteen bytes, the SQLite header text with its terminating zero.
    if (f.read(16) == QByteArray("SQLite format 3", 16))
        return refuse(QCoreApplication::translate(
            "ServerTools", "所选文件是数据库文件的备份，不是数据库服务器的备份（可用 "
                           "contract-admin migrate 把它迁移到服务器上）"));
    f.close();
    // No progress object: reading the listing cannot be stopped.
    const Run listing =
        run(QStringLiteral("pg_restore"), {QStringLiteral("--list"), file}, {}, nullptr);
    if (!listing.ok)
        return refuse(
            QCoreApplication::translate("ServerTools", "所选文件不是数据库服务器的备份文件"),
            listing.error);
    archive->tables = tablesOf(listing.out);
    if (!archive->tables.contains(QStringLiteral("contract")))
        return refuse(
            QCoreApplication::translate("ServerTools", "所选文件不是合同管理数据库的备份"));
    if (archive->tables.contains(QStringLiteral("contract_version"))) {
        const Run data =
            run(QStringLiteral("pg_restore"),
                {QStringLiteral("--data-only"), QStringLiteral("--table=contract_version"),
                 QStringLiteral("--file=-"), file},
                {}, nullptr);
        if (!data.ok)
            return refuse(QCoreApplication::translate("ServerTools", "无法读取备份文件"),
                          data.error);
        // COPY ... FROM stdin; <version> \.
        bool inCopy = false;
        // Each line after a COPY header up to "\." is a data row, and the largest integer wins; a
        // line that is not a number reads as 0 and never raises the version.
        for (const QByteArray& line : data.out.split('\n')) {
            if (line.startsWith("COPY "))
                inCopy = true;
            else if (inCopy && line != "\\.")
                archive->version = qMax(archive->version, line.trimmed().toInt());
            else
                inCopy = false;
        }
    }
    // Also reached when the archive has no contract_version table or no rows in it.
    if (archive->version <= 0)
        return refuse(QCoreApplication::translate("ServerTools", "所选备份中的数据库没有版本标记"));
    if (archive->version > Schema::kCurrentVersion)
        return refuse(
            QCoreApplication::translate(
                "ServerTools",
                "所选备份由较新版本的程序写出（数据库版本 %1，本程序为 %2），请先升级程序")
                .arg(archive->version)
                .arg(Schema::kCurrentVersion));
    // Completeness is checked only for the current version; older archives are upgraded after the
    // restore.
    if (archive->version == Schema::kCurrentVersion) {
        for (const Schema::Table& t : Schema::tables()) {
            if (!archive->tables.contains(t.name.toLower()))
                return refuse(
                    QCoreApplication::translate(
                        "ServerTools", "所选文件不是完整的合同管理数据库备份：缺少数据表 %1")
                        .arg(t.name));
        }
    }
    return true;
}

// *replaced reports whether pg_restore changed the database, even when the upgrade after it fails.
bool restore(Database& db, const QString& file, Into into, QString* error, JobProgress* progress,
             bool* replaced)
{
    if (replaced)
        *replaced = false;
    // Refused while db has a transaction open, before anything else is checked.
    if (db.transactionDepth() > 0) {
        setError(error, QCoreApplication::translate("ServerTools", "恢复不能在事务中进行"));
        return false;
    }
    Target target;
    if (!targetOf(db, &target, error))
        return false;
    // The archive's version is known before its content replaces the
    // database's: a current one needs nothing done after, where a failure
    // could no longer be told from one that changed nothing.
    Archive archive;
    QString why;
    // inspect's reason replaces its details in error.
    if (!inspect(file, &archive, &why, error)) {
        setError(error, why);
        return false;
    }
    const Run listing =
        run(QStringLiteral("pg_restore"), {QStringLiteral("--list"), file}, {}, nullptr);
    if (!listing.ok) {
        setError(error, listing.error);
        return false;
    }
    // The database's extensions are its own (made with the tables, and
    // only their owner may change them): the archive's are left out.
    QByteArray kept;
    // Drops every listing line containing " EXTENSION ", so those entries are not restored.
    for (const QByteArray& line : listing.out.split('\n')) {
        if (!line.contains(" EXTENSION "))
            kept += line + '\n';
    }
    // The file is removed when list goes out of scope, after pg_restore has read it.
    QTemporaryFile list(QDir::temp().filePath(QStringLiteral("contract-restore-XXXXXX.list")));
    if (!list.open() || list.write(kept) != kept.size() || !list.flush()) {
        setError(error, list.errorString());
        return false;
    }
    // The dialect's setup statements run on db before pg_restore starts; a failure here stops the
    // restore with nothing restored.
    if (!db.execAll(db.dialect().schemaSetup(), error))
        return false;
    // With a single transaction and exit on the first error, a failing restore changes nothing.
    // Without owners and privileges, objects belong to the connecting user, and the use-list
    // limits the restore to the kept entries.
    QStringList arguments{QStringLiteral("--single-transaction"),
                          QStringLiteral("--exit-on-error"),
                          QStringLiteral("--no-owner"),
                          QStringLiteral("--no-privileges"),
                          QStringLiteral("--use-list=") + list.fileName(),
                          QStringLiteral("--dbname=") + target.conninfo};
    // Replace drops existing objects first; --if-exists keeps absent ones from raising errors.
    if (into == Into::Replace)
        arguments << QStringLiteral("--clean") << QStringLiteral("--if-exists");
    arguments << file;
    const Run r = run(QStringLiteral("pg_restore"), arguments, target.password, progress);
    if (!r.ok) {
        setError(error, r.error);
        return false;
    }
    if (replaced)
        *replaced = true;
    // An older archive is brought to the current schema on db after its content is in place.
    if (archive.version < Schema::kCurrentVersion)
        return Schema::upgrade(db, error);
    return true;
}

CopyIn::CopyIn(Database& db)
{
    // May be null; begin reports that, and no other method is called before a successful begin.
    m_conn = connectionOf(db);
}

CopyIn::~CopyIn()
{
    // Ends a copy still open, so an early return cannot leave the connection in COPY mode.
    abandon();
}

// Ending with an error message makes the server fail the COPY, and draining the results lets the
// connection take commands again. The flag is cleared first, so a second call does nothing.
void CopyIn::abandon()
{
    if (!m_open)
        return;
    m_open = false;
    auto* conn = static_cast<PGconn*>(m_conn);
    PQputCopyEnd(conn, "abandoned");
    while (PGresult* r = PQgetResult(conn))
        PQclear(r);
}

bool CopyIn::begin(const QString& table, const QStringList& columns, QString* error)
{
    auto* conn = static_cast<PGconn*>(m_conn);
    if (!conn) {
        setError(error, QCoreApplication::translate("ServerTools", "没有连接到数据库服务器"));
        return false;
    }
    // Table and column names go into the statement unquoted.
    const QByteArray sql = QStringLiteral("COPY %1 (%2) FROM STDIN")
                               .arg(table, columns.join(QLatin1Char(',')))
                               .toUtf8();
    PGresult* r = PQexec(conn, sql.constData());
    const bool ok = PQresultStatus(r) == PGRES_COPY_IN;
    if (!ok)
        setError(error, QString::fromUtf8(PQerrorMessage(conn)).trimmed());
    PQclear(r);
    // Open only when the server entered COPY IN mode.
    m_open = ok;
    return ok;
}

bool CopyIn::put(const QByteArray& lines, QString* error)
{
    auto* conn = static_cast<PGconn*>(m_conn);
    // libpq returns 1 when the data was queued.
    if (PQputCopyData(conn, lines.constData(), int(lines.size())) == 1)
        return true;
    setError(error, QString::fromUtf8(PQerrorMessage(conn)).trimmed());
    return false;
}

bool CopyIn::end(QString* error)
{
    auto* conn = static_cast<PGconn*>(m_conn);
    // Cleared first so the destructor will not abandon a copy that is already ending.
    m_open = false;
    bool ok = PQputCopyEnd(conn, nullptr) == 1;
    if (!ok)
        setError(error, QString::fromUtf8(PQerrorMessage(conn)).trimmed());
    // Every pending result is drained; the first error is the one kept.
    while (PGresult* r = PQgetResult(conn)) {
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            if (ok)
                setError(error, QString::fromUtf8(PQresultErrorMessage(r)).trimmed());
            ok = false;
        }
        PQclear(r);
    }
    return ok;
}

void CopyIn::appendNull(QByteArray* line)
{
    // \N is COPY text format's null marker.
    line->append("\\N", 2);
}

void CopyIn::appendText(QByteArray* line, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    line->reserve(line->size() + utf8.size());
    // Multi-byte UTF-8 bytes never equal these ASCII values, so they pass through; a text a<TAB>b
    // becomes a, backslash, t, b.
    for (const char c : utf8) {
        switch (c) {
        case '\\':
            line->append("\\\\", 2);
            break;
        case '\n':
            line->append("\\n", 2);
            break;
        case '\r':
            line->append("\\r", 2);
            break;
        case '\t':
            line->append("\\t", 2);
            break;
        default:
            line->append(c);
        }
    }
}

void CopyIn::appendBytes(QByteArray* line, const QByteArray& bytes)
{
    // bytea's hex input form, its backslash escaped for COPY.
    line->append("\\\\x", 3);
    // Bytes 0x01 0xFF give \\x01ff, which COPY unescapes to \x01ff.
    line->append(bytes.toHex());
}

} // namespace ServerTools
