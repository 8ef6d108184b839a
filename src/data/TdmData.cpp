/*
 * Holds the program's database connection (m_db) and the settings file that says where the
 * database is. Connect alternates openOnce and the operator's database picker until a database
 * opens or the picker is cancelled. openOnce lets Database open the location, judges the schema
 * inside the accept callback, then upgrades or verifies it before use. A location picked while the
 * settings cannot be written is kept in m_pickedFolder or m_pickedServer, and it wins over the
 * settings. The other methods run statements on m_db, show their own failures to the operator,
 * allocate codes, load the session, write the log and make the daily backup.
 */
#include "data/TdmData.h"

#include "data/Backup.h"
#include "data/DatabaseLocation.h"
#include "data/Formats.h"
#include "data/RowVersion.h"
#include "data/Schema.h"
#include "data/Session.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/DatabaseChoice.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

// Set by each constructor; a destructor clears it only while it still points to that object.
TdmData* TdmData::s_instance = nullptr;

namespace {

// A server as the settings keep it.
struct ServerSetting
{
    QString connection; // a connection string without password
    QString service;    // or a service name alone
    // Never written to the settings: storeDatabaseChoice keeps only the connection and the
    // service.
    QString password;   // for this run only
};

// Text containing '=' or '://' is a connection string, and DatabaseLocation strips its password
// out into s.password. Anything else is a service name. A password typed in the choice replaces
// one taken from the string.
ServerSetting serverSetting(const DatabaseChoice& choice)
{
    ServerSetting s;
    const QString text = choice.server.trimmed();
    if (text.contains(QLatin1Char('=')) || text.contains(QLatin1String("://")))
        s.connection = DatabaseLocation::withoutPassword(text, &s.password);
    else
        s.service = text;
    if (!choice.password.isEmpty())
        s.password = choice.password;
    return s;
}

// A connection string is used as it is; a service name becomes "service=<name>", the same form
// databasePath builds.
QString serverLocation(const ServerSetting& s)
{
    return s.connection.isEmpty() ? QStringLiteral("service=") + s.service : s.connection;
}

} // namespace

TdmData::TdmData(QObject* parent) : QObject(parent), m_settings(AppPaths::configFile())
{
    setObjectName(QStringLiteral("TdmData"));
    s_instance = this;
}

TdmData::~TdmData()
{
    m_db.close();
    if (s_instance == this)
        s_instance = nullptr;
}

// A folder picked while the settings could not be written wins over the "ds" key of section
// config.
QString TdmData::dataFolder() const
{
    if (!m_pickedFolder.isEmpty())
        return m_pickedFolder;
    return AppPaths::dataDirFromSetting(
        m_settings.readString(QStringLiteral("config"), QStringLiteral("ds")));
}

// Order of precedence: a picked server, then a picked folder, then the config "engine" key. Only
// "postgresql", in any case and with surrounding spaces, means a server; anything else, empty
// included, means a file.
bool TdmData::usesServer() const
{
    if (!m_pickedServer.isEmpty())
        return true;
    if (!m_pickedFolder.isEmpty())
        return false;
    return m_settings.readString(QStringLiteral("config"), QStringLiteral("engine"))
               .trimmed()
               .compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0;
}

// For a server, the picked location comes first, then the "connection" key, then "service=" with
// the "service" key, or "contracts" when that key is empty. For a file, the data folder followed
// by the database file name.
QString TdmData::databasePath() const
{
    if (!m_pickedServer.isEmpty())
        return m_pickedServer;
    if (usesServer()) {
        const QString connection =
            m_settings.readString(QStringLiteral("config"), QStringLiteral("connection")).trimmed();
        if (!connection.isEmpty())
            return connection;
        const QString service =
            m_settings.readString(QStringLiteral("config"), QStringLiteral("service")).trimmed();
        return QStringLiteral("service=") +
               (service.isEmpty() ? QStringLiteral("contracts") : service);
    }
    return dataFolder() + AppPaths::databaseFileName();
}

// Prefills the picker with the kind in use and the file in the current data folder, so the
// operator starts from what just failed.
DatabaseChoiceRequest TdmData::connectionRequest() const
{
    DatabaseChoiceRequest request;
    request.title = tr("连接网络数据库");
    request.dir = AppPaths::exeDir();
    request.filter = tr("合同数据库 (*.db);;所有文件 (*)");
    DatabaseChoice& current = request.current;
    current.kind = usesServer() ? DatabaseChoice::Kind::Server : DatabaseChoice::Kind::File;
    current.file = QDir::toNativeSeparators(dataFolder() + AppPaths::databaseFileName());
    // The server last named stays offered while a file is in use.
    const QString connection =
        m_settings.readString(QStringLiteral("config"), QStringLiteral("connection")).trimmed();
    const QString service =
        m_settings.readString(QStringLiteral("config"), QStringLiteral("service")).trimmed();
    current.server = !m_pickedServer.isEmpty() ? m_pickedServer
                     : !connection.isEmpty()   ? connection
                                               : service;
    // Lets the picker try a server before the choice is accepted.
    request.testServer = &TdmData::testServer;
    return request;
}

// Returns false when any settings write fails. Using '&' rather than '&&' makes every write run
// even after one fails, so the engine key still changes.
bool TdmData::storeDatabaseChoice(const DatabaseChoice& choice)
{
    const QString section = QStringLiteral("config");
    const auto write = [&](const char* key, const QString& value) {
        return m_settings.writeString(section, QLatin1String(key), value);
    };
    if (choice.isServer()) {
        const ServerSetting s = serverSetting(choice);
        const bool server = write("connection", s.connection) & write("service", s.service);
        return write("engine", QStringLiteral("postgresql")) & server;
    }
    // Whatever file was picked, its folder's Contract.db is opened.
    const bool folder = write("ds", AppPaths::folderSettingForFile(choice.file));
    return write("engine", QStringLiteral("sqlite")) & folder;
}

// Opens a throwaway connection named connection-test and inspects the schema inside accept, which
// then refuses. The connection is therefore never kept and nothing is upgraded. Returns true only
// for a current or an older schema. message gets the text for the operator; details gets the raw
// error only when inspection did not happen.
bool TdmData::testServer(const DatabaseChoice& choice, QString* message, QString* details)
{
    const ServerSetting s = serverSetting(choice);
    const QString location = serverLocation(s);
    const QString shown = DatabaseLocation::shown(location);
    Database db(QStringLiteral("connection-test"));
    Database::OpenOptions options;
    options.password = s.password;
    Schema::Inspection found;
    bool inspected = false;
    // Only looks: the test never writes to the server.
    options.accept = [&](Database& opened, QString* error) {
        inspected = Schema::inspect(opened, &found, error);
        // Refusing ends the open whatever was found; the verdict is carried out in inspected and
        // found.
        return false;
    };
    QString error;
    db.open(location, options, &error);
    details->clear();
    // Stays false when the server was not reached, the password was refused, or the inspection
    // itself failed.
    if (!inspected) {
        *message = tr("无法连接数据库服务器 %1：%2").arg(shown, Database::plainReason(error));
        *details = error;
        return false;
    }
    switch (found.state) {
    case Schema::State::Current:
        *message = tr("连接成功：%1 是本系统的数据库。").arg(shown);
        return true;
    case Schema::State::Older:
        *message = tr("连接成功：%1 是本系统较早版本的数据库，打开时会自动升级。").arg(shown);
        return true;
    case Schema::State::Empty:
        *message = tr("可以连接 %1，但其中还没有数据表。请先在服务器上用 contract-admin init "
                      "建立合同管理数据库。")
                       .arg(shown);
        return false;
    // Foreign, Newer and Unstamped schemas all land here, with the problem the inspection named.
    default:
        *message = tr("可以连接 %1，但它不能使用：\n%2").arg(shown, found.problem);
        return false;
    }
}

// Makes one attempt to open databasePath(). Returns true only when the database is accepted,
// brought up to date (or verified when read-only) and left open in m_db. m_lastError keeps the
// last reason for failure for Connect's log line.
bool TdmData::openOnce(const ConnectHooks& hooks)
{
    m_lastError.clear();
    const QString path = databasePath();
    const bool server = DatabaseLocation::isServer(path);
    const QString shownPath = server ? DatabaseLocation::shown(path)
                                     : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // Every dialog calls hooks.asking first; ShowMess's answer is passed back, and 1 means yes.
    const auto say = [&](const QString& text, int kind) {
        if (hooks.asking)
            hooks.asking();
        return ShowMess(text, kind);
    };
    const auto cannotUse = [&](const QString& why) {
        say(tr("数据库 %1 不能使用：\n%2").arg(shownPath, why), mkError);
    };

    // Only an existing file is checked. A missing file or a server counts as writable here, while
    // any reason found opens the file read-only and is quoted in later messages.
    const QString notWritable =
        !server && QFileInfo::exists(path) ? Database::whyNotWritable(path) : QString();
    Database::OpenOptions options;
    options.readOnly = !notWritable.isEmpty();
    options.password = m_serverPassword;
    bool convert = false;
    QString refusal; // shown once the file has been let go
    // Everything here only reads: a refused file stays exactly as it was.
    bool reached = false; // the server answered (its database may still be refused)
    // Runs on the freshly opened connection before m_db keeps it. Returning false makes m_db.open
    // fail with *error. refusal is set for reasons that must reach the operator even though the
    // open failed.
    options.accept = [&](Database& db, QString* error) {
        reached = true;
        Schema::Inspection found;
        if (!Schema::inspect(db, &found, error))
            return false;
        switch (found.state) {
        case Schema::State::Current:
            return true;
        case Schema::State::Older:
            // An older schema is accepted only when it can be written, because the upgrade after
            // opening must write to it.
            if (!options.readOnly)
                return true;
            *error = refusal = tr("数据库需要升级，但%1").arg(notWritable);
            return false;
        case Schema::State::Empty:
            *error = tr("不是合同管理数据库（没有数据表）");
            return false;
        case Schema::State::Foreign:
            *error = found.problem;
            // Another program's file is simply not ours; a table of ours
            // without its key column is named.
            if (found.missingKey)
                refusal = found.problem;
            return false;
        case Schema::State::Newer:
            *error = refusal = found.problem;
            return false;
        // Converting needs write access and the operator's yes. convert then tells Schema::upgrade
        // to add the missing tables and columns.
        case Schema::State::Unstamped:
            if (options.readOnly) {
                *error = refusal = tr("%1；%2，不能转换").arg(found.problem, notWritable);
                return false;
            }
            if (say(tr("数据库 %1 没有版本标记，不能确定是本系统的数据库。\n"
                       "转换会补齐缺少的数据表和字段并修改该文件，转换前请先备份。\n"
                       "是否转换并打开？")
                        .arg(shownPath),
                    mkQuestion) != 1) {
                *error = tr("没有同意转换没有版本标记的数据库");
                return false;
            }
            convert = true;
            return true;
        }
        // Any state the switch does not name is refused.
        return false;
    };
    bool opened = m_db.open(path, options, &m_lastError);
    // A server that wants a password the settings do not give (no
    // ~/.pgpass entry): the operator types it, for this run only.
    while (!opened && server && refusal.isEmpty() && DatabaseLocation::needsPassword(m_lastError)) {
        if (hooks.asking)
            hooks.asking();
        // Cancelling gives up quietly. The loop stops once refusal is set, since no password helps
        // a refused database. The typed password stays in m_serverPassword for later opens in this
        // run.
        const std::optional<QString> typed = UserDialogs::current().askPassword(
            tr("连接数据库服务器"), tr("数据库服务器 %1 的密码：").arg(shownPath));
        if (!typed)
            return false;
        options.password = m_serverPassword = *typed;
        opened = m_db.open(path, options, &m_lastError);
    }
    if (!opened) {
        // Order of messages: a refusal, then a reached server with an unusable database, then an
        // unreachable server. A file that fails without a refusal shows nothing here, because
        // Connect goes straight to the picker.
        if (!refusal.isEmpty()) {
            cannotUse(refusal);
        } else if (server && reached) {
            // Connected, but the database there is none of ours: a server
            // has no folder to pick instead, so the operator hears why.
            cannotUse(m_lastError);
        } else if (server) {
            // A file that cannot be opened leads straight to picking another;
            // a server says why first (address, password, rights).
            if (hooks.asking)
                hooks.asking();
            ShowFailure(tr("无法连接数据库服务器 %1：%2")
                            .arg(shownPath, Database::plainReason(m_lastError)),
                        m_lastError);
        }
        return false;
    }
    // An older database is brought up to date; one that still lacks a table
    // or column says which, here rather than in the middle of some window.
    QStringList problems;
    QString upgradeError;
    Schema::UpgradeOptions upgradeOptions;
    upgradeOptions.convertUnstamped = convert;
    // A read-only database is only verified. A writable one is upgraded, and verify runs only when
    // the upgrade succeeds; a failed upgrade reports its own error alone.
    if (!m_db.isReadOnly() && !Schema::upgrade(m_db, &upgradeError, upgradeOptions))
        problems << upgradeError;
    else
        problems = Schema::verify(m_db);
    if (!problems.isEmpty()) {
        m_lastError = problems.join(QLatin1Char('\n'));
        // Closing keeps the program off a database that lacks tables or columns it needs.
        m_db.close();
        cannotUse(m_lastError);
        return false;
    }
    if (m_db.isReadOnly())
        say(tr("数据库 %1 只能以只读方式打开：%2。\n可以查看和备份数据，但不能修改。")
                .arg(shownPath, notWritable),
            mkWarning);
    return true;
}

void TdmData::reportFailure(const QString& message, const QString& detail)
{
    ShowFailure(message, detail);
}

// Returns true on success. A failure is shown with the generic operation-failed message and the
// raw error as the detail.
bool TdmData::ExecSql(const QString& sql, const SqlParams& params)
{
    QString error;
    if (m_db.exec(sql, params, &error))
        return true;
    reportFailure(Messages::operationFailed(), error);
    return false;
}

// On a versioned table with a given version, RowVersion::remove deletes the row only while it
// still has that version. A conflict warns and keeps the row, and a row already gone counts as
// success with an info message. Otherwise the row is deleted plainly by F_ID. An unknown table
// reports the preset error without running anything.
bool TdmData::DeleteById(const QString& table, qint64 id, const QVariant& version)
{
    const Schema::Table* t = Schema::findTable(table);
    // Preset for the case where the table is not in the schema; replaced by the engine's error
    // otherwise.
    QString error = tr("未知的数据表 %1").arg(table);
    if (t && version.isValid() && Schema::isVersioned(t->name)) {
        const RowVersion::Result r = RowVersion::remove(m_db, t->name, id, version.toInt());
        switch (r.outcome) {
        case RowVersion::Outcome::Saved:
            return true;
        case RowVersion::Outcome::Conflict:
            ShowMess(Messages::changedNotDeleted(), mkWarning);
            return false;
        case RowVersion::Outcome::Deleted:
            ShowMess(r.error, mkInfo);
            return true;
        case RowVersion::Outcome::Failed:
            error = r.error;
            break;
        }
        reportFailure(Messages::deleteFailed(), error);
        return false;
    }
    // The table name is program text checked against the schema; the row is bound.
    if (t && m_db.exec(QStringLiteral("DELETE FROM %1 WHERE F_ID = :id").arg(t->name),
                       {{QStringLiteral(":id"), id}}, &error))
        return true;
    reportFailure(Messages::deleteFailed(), error);
    return false;
}

// Returns the value scalar reads. NULL and failure both give an empty string, but only a failure
// is shown to the operator.
QString TdmData::QueryString(const QString& sql, const SqlParams& params)
{
    bool ok = false;
    QString error;
    const QVariant v = m_db.scalar(sql, params, &ok, &error);
    if (!ok) {
        reportFailure(Messages::operationFailed(), error);
        return QString();
    }
    return v.isNull() ? QString() : v.toString();
}

// NULL, failure and a non-numeric value all give 0, because toInt returns 0 for them; only a
// failure is shown.
int TdmData::QueryInt(const QString& sql, const SqlParams& params)
{
    bool ok = false;
    QString error;
    const QVariant v = m_db.scalar(sql, params, &ok, &error);
    if (!ok) {
        reportFailure(Messages::operationFailed(), error);
        return 0;
    }
    return v.isNull() ? 0 : v.toInt();
}

// finish releases the previous result before query is replaced by a new one on m_db's connection.
// Each parameter is converted by Database::toSqlValue before binding. A failed prepare is reported
// with its own error text.
bool TdmData::OpenQuery(const QString& sql, QSqlQuery& query, const SqlParams& params)
{
    query.finish();
    query = QSqlQuery(m_db.handle());
    QString error;
    if (query.prepare(sql)) {
        for (const auto& [name, value] : params)
            query.bindValue(name, Database::toSqlValue(value));
        if (m_db.exec(query, &error))
            return true;
    } else {
        error = query.lastError().text();
    }
    reportFailure(Messages::openFailed(), error);
    return false;
}

// Keeps the first column of each row as its text, untrimmed, and skips values that are blank or
// whitespace only. On a failure, the values collected so far are returned after the report.
QStringList TdmData::PickListValues(const QString& sql, const SqlParams& params)
{
    QStringList values;
    QString error;
    QSqlQuery q = m_db.prepare(sql, params, &error);
    if (!q.lastError().isValid() && m_db.exec(q, &error)) {
        while (q.next()) {
            const QString v = q.value(0).toString();
            if (!v.trimmed().isEmpty())
                values << v;
        }
        // An error met while stepping through the rows ends the list, and that error is the one
        // reported.
        if (!q.lastError().isValid())
            return values;
        error = q.lastError().text();
    }
    reportFailure(Messages::operationFailed(), error);
    return values;
}

// Date and time go into separate text columns taken from the program's clock. The result of exec
// is not checked, so a log row that cannot be written is not reported.
void TdmData::WriteLog(const QString& what)
{
    const QDateTime now = Clock::now();
    m_db.exec(QStringLiteral("INSERT INTO LogRec(F_EmpName, F_OperType, F_OperDate, F_OperTime) "
                             "VALUES(:EmpName, :OperType, :OperDate, :OperTime)"),
              {{QStringLiteral(":EmpName"), Session.OperName},
               {QStringLiteral(":OperType"), what},
               {QStringLiteral(":OperDate"), now.date().toString(QStringLiteral("yyyy-MM-dd"))},
               {QStringLiteral(":OperTime"), now.time().toString(QStringLiteral("hh:mm:ss"))}});
}

// True when the first matching row's F_ID is above zero. No matching row gives NULL and so 0. A
// failed query is reported by QueryInt and also denies.
bool TdmData::HasRight(const QString& code)
{
    return QueryInt(
               QStringLiteral("SELECT o.F_ID FROM OperLimit AS o LEFT JOIN Limits AS l ON "
                              "o.F_lmtName = l.F_name WHERE o.F_OperName = :oper AND "
                              "l.F_code = :code"),
               {{QStringLiteral(":oper"), Session.OperName}, {QStringLiteral(":code"), code}}) > 0;
}

// sql must give the largest existing code. CodeAllocation::nextDated builds the next code from it,
// the prefix, today as yyyyMMdd and the width. A failed query returns an empty code with the error
// text, shown to no one here.
AllocatedCode TdmData::NextDatedCode(const QString& sql, const SqlParams& params,
                                     const QString& prefix, int width)
{
    bool ok = false;
    QString error;
    const QVariant largest = m_db.scalar(sql, params, &ok, &error);
    if (!ok)
        return {QString(), error};
    return CodeAllocation::nextDated(largest.toString(), prefix,
                                     Clock::today().toString(QStringLiteral("yyyyMMdd")), width);
}

AllocatedCode TdmData::NextCode(const QString& sql, const SqlParams& params, int width)
{
    bool ok = false;
    QString error;
    const QVariant largest = m_db.scalar(sql, params, &ok, &error);
    if (!ok)
        return {QString(), error};
    return CodeAllocation::nextPlain(largest.toString(), width);
}

// An empty search prefix selects the largest code of exactly three characters. Otherwise the
// largest code starting with the prefix is selected, with its wildcards escaped so that they match
// literally; for prefix "01" the pattern is "01%". Both searches are limited to flag.
AllocatedCode TdmData::NextTreeCode(const QString& code, const QString& flag, int mode)
{
    const QString prefix = CodeAllocation::treeSearchPrefix(code, mode);
    bool ok = false;
    QString error;
    QVariant largest;
    if (prefix.isEmpty())
        largest = m_db.scalar(QStringLiteral("SELECT max(F_code) FROM t_treecode WHERE %1 = 3 "
                                             "AND F_flag = :flag")
                                  .arg(m_db.dialect().textLength(QStringLiteral("F_code"))),
                              {{QStringLiteral(":flag"), flag}}, &ok, &error);
    else
        largest = m_db.scalar(QStringLiteral("SELECT max(F_code) FROM t_treecode WHERE %1 "
                                             "AND F_flag = :flag")
                                  .arg(m_db.dialect().likeNoCase(QStringLiteral("F_code"),
                                                                 QStringLiteral(":prefix"))),
                              {{QStringLiteral(":prefix"), SqlDialect::escapeLike(prefix) + '%'},
                               {QStringLiteral(":flag"), flag}},
                              &ok, &error);
    if (!ok)
        return {QString(), error};
    return CodeAllocation::nextTree(code, mode, largest.toString());
}

// Only today's codes ("FH-" + yyyyMMdd + "-" + number) match, so each day starts its numbering
// afresh, padded to width 3.
AllocatedCode TdmData::NextShipmentCode()
{
    const QString day = Clock::today().toString(QStringLiteral("yyyyMMdd"));
    return NextDatedCode(
        QStringLiteral("SELECT max(F_code) FROM t_FHrec WHERE F_code LIKE :day"),
        {{QStringLiteral(":day"), QStringLiteral("FH-") + day + QStringLiteral("-%")}},
        QStringLiteral("FH-"), 3);
}

// One more than the largest F_cltID; an empty table gives NULL, which becomes 0, so the first
// number is 1. A failure is only logged, and 0 is returned.
int TdmData::NextContractLinkNumber()
{
    bool ok = false;
    QString error;
    const QVariant largest =
        m_db.scalar(QStringLiteral("SELECT max(F_cltID) FROM Contract"), {}, &ok, &error);
    if (!ok) {
        qWarning().noquote() << error;
        return 0;
    }
    return largest.toInt() + 1;
}

// Ordering by F_code hands each code to tree.add before the codes that extend it. On failure,
// error is set and the tree comes back with its root alone.
CodeTree TdmData::LoadCodeTree(const QString& rootCaption, const QString& flag, QString* error)
{
    CodeTree tree(rootCaption);
    QSqlQuery q =
        m_db.prepare(QStringLiteral("SELECT F_code, F_name, F_likecode, F_ID, F_rowver "
                                    "FROM t_treecode WHERE F_flag = :flag ORDER BY F_code"),
                     {{QStringLiteral(":flag"), flag}}, error);
    if (q.lastError().isValid() || !m_db.exec(q, error))
        return tree;
    while (q.next())
        tree.add(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                 q.value(3).toLongLong(), q.value(4).toInt());
    return tree;
}

// ReadSessionValues fills Session from the database. ok is false when the money decimals setting
// is not an integer, which only warns. The two automatic-code switches come from the settings' sys
// section, not from the database.
bool TdmData::LoadSessionValues()
{
    QString error;
    bool ok = false;
    if (!ReadSessionValues(m_db, &Session, &error, &ok)) {
        reportFailure(Messages::operationFailed(), error);
        return false;
    }
    if (!ok)
        ShowMess(tr("金额小数位数设置“%1”不是整数，按 2 位小数显示。请在自定义设置中改正。")
                     .arg(Session.keyValue(14)),
                 mkWarning);
    Session.AutoCode = m_settings.readBool(QStringLiteral("sys"), QStringLiteral("bZDcode"), false);
    Session.AutoContractCode =
        m_settings.readBool(QStringLiteral("sys"), QStringLiteral("bZDHTcode"), false);
    return true;
}

// The F_BakPath setting of SysInfo is resolved by Backup::resolveFolder against the database
// file's path.
QString TdmData::BackupFolder()
{
    return Backup::resolveFolder(QueryString(QStringLiteral("SELECT F_BakPath FROM SysInfo")),
                                 m_db.filePath());
}

// Makes at most one backup per day in the folder, since the file name comes from today's date and
// an existing file stops the copy. A missing folder is created only after the operator agrees.
TdmData::BackupResult TdmData::BackupDatabase()
{
    const QString folder = BackupFolder();
    if (!QFileInfo(folder).isDir()) {
        if (ShowMess(tr("当前目录%1 不存在，是否创建！").arg(folder), mkQuestion) != 1)
            return BackupResult::Declined;
        if (!QDir().mkpath(folder)) {
            ShowMess(tr("目录%1 创建失败,请检测路径是否合法!").arg(folder), mkError);
            return BackupResult::Failed;
        }
    }
    const QString file = QDir(folder).filePath(Backup::dailyFileName(Clock::today()));
    if (QFileInfo::exists(file))
        return BackupResult::AlreadyToday;
    QString error;
    const std::unique_ptr<JobProgress> progress =
        UserDialogs::current().startProgress(tr("数据备份"), tr("正在备份数据……"), true);
    const Backup::Result result = Backup::copyDatabase(m_db, file, &error, progress.get());
    // Cancellation is read before finish closes the progress.
    const bool stopped = progress->wasCancelled();
    progress->finish();
    switch (result) {
    case Backup::Result::Written:
        return BackupResult::Written;
    case Backup::Result::TargetExists:
        // Another workstation made today's backup in the meantime.
        return BackupResult::AlreadyToday;
    case Backup::Result::Failed:
        break;
    }
    // Stopped by the operator: no file was left, as if declined.
    if (stopped)
        return BackupResult::Declined;
    qWarning().noquote() << "backup failed:" << error;
    ShowFailure(tr("数据备份失败！"), error);
    return BackupResult::Failed;
}

bool TdmData::Connect(const ConnectHooks& hooks)
{
    for (;;) {
        if (hooks.status)
            hooks.status(tr("正在连接数据库 ....."));
        if (openOnce(hooks)) {
            m_connected = true;
            if (hooks.status)
                hooks.status(tr("连接成功，正在登录 ..."));
            return true;
        }
        m_connected = false;
        qWarning().noquote() << "无法打开数据库" << databasePath() << ":" << m_lastError;
        if (hooks.failed)
            hooks.failed();
        const std::optional<DatabaseChoice> choice =
            UserDialogs::current().chooseDatabase(connectionRequest());
        if (!choice)
            return false;
        // Cleared so that the stored choice takes effect; they are set again only when it could
        // not be stored.
        m_pickedFolder.clear();
        m_pickedServer.clear();
        if (!storeDatabaseChoice(*choice)) {
            // A settings file that cannot be written must not keep the
            // program on the database that just failed.
            qWarning().noquote() << "无法写入" << m_settings.path();
            if (choice->isServer())
                m_pickedServer = serverLocation(serverSetting(*choice));
            else
                m_pickedFolder = AppPaths::folderSettingForFile(choice->file);
        }
        // The password of a picked server applies to this run only; picking a file clears it.
        m_serverPassword = choice->isServer() ? serverSetting(*choice).password : QString();
        if (hooks.retrying)
            hooks.retrying();
    }
}
