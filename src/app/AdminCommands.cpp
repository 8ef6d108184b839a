/*
 * Implements the contract-admin command line. run() strips --verbose, answers help and version,
 * and dispatches the first argument by exact name through kCommands to a handler that gets the
 * remaining arguments and an Io bundle. Each handler checks its arguments and returns 2 with the
 * usage text on misuse. It then opens an existing database through openExisting or creates one
 * through createDatabase, which send a server connection string down a separate server path. The
 * long job runs under a terminal progress line, and the result is reported on stdout. Failures go
 * through fail(), which returns 1. createEmptyDatabase reuses the creation path outside the
 * command line by collecting both streams in one string.
 */
#include "app/AdminCommands.h"

#include "browser/ContractReports.h"
#include "common/RecordModel.h"
#include "data/Backup.h"
#include "data/CompactDatabase.h"
#include "data/Database.h"
#include "data/DatabaseLocation.h"
#include "data/FilePublish.h"
#include "data/RightsCatalogue.h"
#include "data/Schema.h"
#include "data/ServerMigration.h"
#include "data/ServerTools.h"
#include "maintenance/BackupRestore.h"
#include "maintenance/DemoData.h"
#include "maintenance/SpreadsheetImport.h"
#include "platform/AppInfo.h"
#include "platform/AppPaths.h"
#include "platform/UserDialogs.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>

#include <functional>

namespace AdminCommands {

namespace {

// What a command writes and how much: failures are one sentence for the
// operator; the engine's own texts follow only with --verbose.
struct Io
{
    QTextStream& out;
    QTextStream& err;
    // Set by run() when --verbose appears anywhere in the arguments; fail() reads it to decide
    // whether the engine's text is printed or only hinted at.
    bool verbose = false;
    // Set only by cmdCompact, before it calls openExisting, which accepts an unstamped database
    // only when this is true and the purpose is Compact.
    bool convert = false;
};

// One row of the dispatch table. name is compared exactly with the first argument. usage and
// summary are untranslated source texts, marked with QT_TRANSLATE_NOOP so that helpText can
// translate them when it builds the help.
struct Command
{
    const char* name;
    const char* usage;
    const char* summary;
    // Receives the arguments after the command name and returns the process exit code: 0 on
    // success, 1 from fail(), 2 for misuse.
    int (*handler)(const QStringList& args, Io& io);
};

// A long job's progress: the console's terminal line, printed only when
// stdout is a terminal. What the command has written so far goes out first,
// so that the line never lands inside it; the caller ends the progress
// before writing again.
std::unique_ptr<JobProgress> startProgress(Io& io, const QString& title, const QString& text)
{
    io.out.flush();
    return UserDialogs::current().startProgress(title, text, false);
}

QString shown(const QString& path)
{
    // The absolute form resolves a relative argument against the current directory, so the
    // operator sees exactly which file was meant; with current directory /home/op, "b.db" is shown
    // as "/home/op/b.db".
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// `sentence` ends without punctuation; `detail` is what the call reported.
int fail(Io& io, const QString& sentence, const QString& detail = QString())
{
    // Always returns 1, so a handler can return fail(...) directly as its exit code.
    io.err << sentence << QCoreApplication::translate("AdminCommands", "。");
    // The detail counts as extra only when it is non-empty and is not already the tail of the
    // sentence. If the plain reason equals the raw error, the sentence "…：X" ends with X, so
    // neither the hint nor a repeat is printed.
    const bool more = !detail.isEmpty() && !sentence.endsWith(detail);
    if (more && !io.verbose)
        io.err << QCoreApplication::translate("AdminCommands", "（加 --verbose 显示详细信息）");
    io.err << '\n';
    if (more && io.verbose)
        io.err << QCoreApplication::translate("AdminCommands", "详细信息：\n") << detail << '\n';
    return 1;
}

QString databaseIn(const QString& folder)
{
    // Only joins the folder and the database file name; whether the file exists is checked by the
    // callers.
    return QDir(folder).filePath(AppPaths::databaseFileName());
}

// Makes the tables of a new database in an empty database on a server (the
// server's administrator creates the database itself), in one transaction,
// and lets `fill` add to it.
int createOnServer(Io& io, const QString& location, const QString& connection,
                   const std::function<bool(Database&, QString*)>& fill, QString* created)
{
    const QString where = DatabaseLocation::shown(location);
    Database db(connection);
    QString error;
    // For a server location, create() is the connection step, so its failure is reported as
    // "cannot connect".
    if (!db.create(location, &error))
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "无法连接数据库 %1：%2")
                        .arg(where, Database::plainReason(error)),
                    error);
    Schema::Inspection found;
    if (!Schema::inspect(db, &found, &error))
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "无法读取数据库 %1：%2")
                        .arg(where, Database::plainReason(error)),
                    error);
    // Any state but Empty is refused, even a database with the current schema, so an existing
    // server database is never written over.
    if (found.state != Schema::State::Empty)
        return fail(io, QCoreApplication::translate(
                            "AdminCommands", "数据库 %1 不是空的，不覆盖（请先建立一个空数据库）")
                            .arg(where));
    // If the transaction cannot begin, neither the tables nor the fill run, and the begin error is
    // reported.
    bool ok = db.beginTransaction(&error);
    if (ok) {
        // An empty fill, as init passes, makes only the tables; && stops at the first failing
        // step, and error holds its reason.
        ok = Schema::createTables(db, &error) && (!fill || fill(db, &error));
        if (ok)
            ok = db.commitTransaction(&error);
        else
            db.rollbackTransaction();
    }
    if (!ok)
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "创建数据库失败：%1")
                        .arg(Database::plainReason(error)),
                    error);
    *created = where;
    return 0;
}

// Makes <folder>/Contract.db as a new database and lets `fill` add to it.
// The database is built under a temporary name beside it and takes its name
// only when complete, and never over an existing file: a killed run leaves
// no partial database, and of two runs on one folder exactly one succeeds.
int createDatabase(Io& io, const QString& folder, const QString& connection,
                   const std::function<bool(Database&, QString*)>& fill, QString* created)
{
    // A server location never reaches the file steps below: no folder is made and no temporary
    // file is used.
    if (DatabaseLocation::isServer(folder))
        return createOnServer(io, folder, connection, fill, created);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return fail(
            io,
            QCoreApplication::translate("AdminCommands", "无法创建文件夹 %1").arg(shown(folder)));
    const QString file = databaseIn(folder);
    // This early check only gives a plain message; publish() below still refuses an existing
    // target if one appears after this point.
    if (QFileInfo::exists(file))
        return fail(io, QCoreApplication::translate("AdminCommands", "数据库 %1 已存在，不覆盖")
                            .arg(shown(file)));
    QString error;
    const QString temp = FilePublish::createTemporaryBeside(file, &error);
    // An empty temporary path is the failure signal, and error then holds the reason.
    if (temp.isEmpty())
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "创建数据库失败：%1")
                        .arg(Database::plainReason(error)),
                    error);
    bool ok = false;
    {
        // The braces end the Database's life before the temporary file is synced and published, so
        // no connection to it is still open at that point.
        Database db(connection);
        ok = db.createInEmptyFile(temp, &error) && Schema::createTables(db, &error) &&
             (!fill || fill(db, &error)) && db.makeSelfContained(&error);
    }
    // Syncing runs only after every building step succeeded.
    ok = ok && FilePublish::syncFile(temp, &error);
    const FilePublish::Result placed =
        ok ? FilePublish::publish(temp, file, &error) : FilePublish::Result::Failed;
    if (placed == FilePublish::Result::Published) {
        *created = QFileInfo(file).absoluteFilePath();
        return 0;
    }
    // Both TargetExists and Failed remove the temporary database files, so no half-built file
    // stays beside the target.
    FilePublish::removeDatabaseFiles(temp);
    if (placed == FilePublish::Result::TargetExists)
        return fail(io, QCoreApplication::translate(
                            "AdminCommands", "数据库 %1 已存在，不覆盖（另一个程序刚刚创建了它）")
                            .arg(shown(file)));
    return fail(io,
                QCoreApplication::translate("AdminCommands", "创建数据库失败：%1")
                    .arg(Database::plainReason(error)),
                error);
}

// Chooses the verb used in messages, whether the file must be writable (all but Backup and
// Report), and whether --convert may apply (Compact only).
enum class Purpose
{
    Backup,
    Compact,
    Restore,
    Import,
    Report
};

// Opens the folder's database for a command, refusing whatever the program
// refuses at start-up, before anything is written to the file.
int openExisting(Io& io, const QString& folder, Purpose purpose, Database& db)
{
    const QString verb =
        purpose == Purpose::Backup    ? QCoreApplication::translate("AdminCommands", "备份")
        : purpose == Purpose::Restore ? QCoreApplication::translate("AdminCommands", "恢复")
        : purpose == Purpose::Import  ? QCoreApplication::translate("AdminCommands", "导入到")
        : purpose == Purpose::Report  ? QCoreApplication::translate("AdminCommands", "读取")
                                      : QCoreApplication::translate("AdminCommands", "压缩");
    // Backup and Report may work on a file that cannot be written; every other purpose is refused
    // before opening.
    const bool onlyReads = purpose == Purpose::Backup || purpose == Purpose::Report;
    const bool server = DatabaseLocation::isServer(folder);
    // For a server the location string itself is handed to open(); for a folder the database file
    // inside it.
    const QString file = server ? folder : databaseIn(folder);
    const QString where = server ? DatabaseLocation::shown(folder) : shown(file);
    if (server) {
        // Nothing to look at before connecting.
    } else if (!QFileInfo::exists(file))
        return fail(io, QCoreApplication::translate("AdminCommands", "文件夹 %1 中没有数据库 %2")
                            .arg(shown(folder), AppPaths::databaseFileName()));
    // A server location always counts as writable here, so it is never opened read-only by this
    // check.
    const QString notWritable = server ? QString() : Database::whyNotWritable(file);
    if (!onlyReads && !notWritable.isEmpty())
        return fail(io, QCoreApplication::translate("AdminCommands", "不能%1数据库 %2：%3")
                            .arg(verb, where, notWritable));

    QString refusal;
    bool convert = false;
    Database::OpenOptions options;
    // A backup or a report only reads: it works on a file nobody may write.
    options.readOnly = !notWritable.isEmpty();
    // The check given to open(): it judges the schema of the opened database and, by returning
    // false, makes open() fail. The refusal text, captured by reference, lets the caller tell a
    // refused database from one that could not be opened. If inspect itself fails, refusal stays
    // empty and the error is reported as an open failure with its detail.
    options.accept = [&](Database& opened, QString* error) {
        Schema::Inspection found;
        if (!Schema::inspect(opened, &found, error))
            return false;
        switch (found.state) {
        case Schema::State::Current:
        // An older schema is accepted as it is; no upgrade is made here.
        case Schema::State::Older:
            return true;
        case Schema::State::Empty:
            refusal =
                QCoreApplication::translate("AdminCommands", "不是合同管理数据库（没有数据表）");
            break;
        case Schema::State::Foreign:
        case Schema::State::Newer:
            refusal = found.problem;
            break;
        case Schema::State::Unstamped:
            // Accepted only for compaction with --convert; the conversion itself waits until
            // open() has succeeded.
            if (purpose == Purpose::Compact && io.convert) {
                convert = true;
                return true;
            }
            // The refusal adds a hint that depends on the command: compact is told about
            // --convert, the others about compact --convert or converting in the program.
            refusal =
                found.problem +
                (purpose == Purpose::Compact
                     ? QCoreApplication::translate(
                           "AdminCommands", "；确认是本系统的数据库时，加 --convert 参数转换后压缩")
                     : QCoreApplication::translate(
                           "AdminCommands", "；确认是本系统的数据库时，先用 compact --convert "
                                            "转换，或在程序中同意转换"));
            break;
        }
        *error = refusal;
        return false;
    };
    QString error;
    if (!db.open(file, options, &error)) {
        // A refusal is the operator's answer on its own and is printed without a detail.
        if (!refusal.isEmpty())
            return fail(io, QCoreApplication::translate("AdminCommands", "不能%1数据库 %2：%3")
                                .arg(verb, where, refusal));
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "无法打开数据库 %1：%2")
                        .arg(where, Database::plainReason(error)),
                    error);
    }
    if (convert) {
        Schema::UpgradeOptions upgrade;
        upgrade.convertUnstamped = true;
        // Converts the unstamped database through the schema upgrade; on failure the command stops
        // before compacting.
        if (!Schema::upgrade(db, &error, upgrade))
            return fail(io,
                        QCoreApplication::translate("AdminCommands", "转换数据库 %1 失败：%2")
                            .arg(where, Database::plainReason(error)),
                        error);
        // Printed before the compaction's own output, so the operator sees the conversion even if
        // compacting then fails.
        io.out << QCoreApplication::translate("AdminCommands", "已转换数据库: ") << where << '\n';
    }
    return 0;
}

int cmdInit(const QStringList& args, Io& io)
{
    // Exactly one non-blank argument; anything else prints the usage and exits 2 without touching
    // the disk.
    if (args.size() != 1 || args.first().trimmed().isEmpty()) {
        io.err << QCoreApplication::translate("AdminCommands",
                                              "用法: contract-admin init <文件夹>\n");
        return 2;
    }
    QString file;
    // No fill: the database gets only its tables.
    const int rc = createDatabase(io, args.first(), QStringLiteral("admin-init"), {}, &file);
    if (rc == 0)
        io.out << QCoreApplication::translate("AdminCommands", "已创建数据库: ") << file << '\n';
    return rc;
}

int cmdDemo(const QStringList& args, Io& io)
{
    const QString usage = QCoreApplication::translate(
        "AdminCommands", "用法: contract-admin demo <文件夹> [--contracts N] [--goods N] "
                         "[--clients N] [--seed S]\n");
    QString folder;
    DemoData::Options options;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--contracts") || a == QLatin1String("--seed") ||
            a == QLatin1String("--goods") || a == QLatin1String("--clients")) {
            bool ok = false;
            // value() returns an empty string when the option is the last argument, so toInt fails
            // and the "needs a non-negative integer" message follows.
            const QString value = args.value(++i);
            if (a == QLatin1String("--contracts")) {
                options.contracts = value.toInt(&ok);
                // Negative counts are refused, as parse failures are.
                ok = ok && options.contracts >= 0;
            } else if (a == QLatin1String("--goods")) {
                options.goods = value.toInt(&ok);
                ok = ok && options.goods >= 0;
            } else if (a == QLatin1String("--clients")) {
                options.clients = value.toInt(&ok);
                // A parsed count below DemoData::kMinClients gets its own message. A count that
                // does not parse leaves ok false and falls to the general message below.
                if (ok && options.clients < DemoData::kMinClients) {
                    io.err << QCoreApplication::translate("AdminCommands", "%1 至少为 %2")
                                  .arg(a)
                                  .arg(DemoData::kMinClients)
                           << '\n'
                           << usage;
                    return 2;
                }
            } else {
                // toUInt refuses a negative seed such as "-1".
                options.seed = value.toUInt(&ok);
            }
            if (!ok) {
                io.err << QCoreApplication::translate("AdminCommands", "%1 需要一个非负整数").arg(a)
                       << '\n'
                       << usage;
                return 2;
            }
        } else if (a.startsWith(QLatin1String("--")) || !folder.isEmpty()) {
            io.err << QCoreApplication::translate("AdminCommands", "无法识别的参数: ") << a << '\n'
                   << usage;
            return 2;
        } else {
            folder = a;
        }
    }
    if (folder.trimmed().isEmpty()) {
        io.err << usage;
        return 2;
    }
    // The time covers the whole creation: tables, demo data, counting, and for a file the sync and
    // publish.
    QElapsedTimer timer;
    timer.start();
    qint64 records = 0;
    QString file;
    const int rc = createDatabase(
        io, folder, QStringLiteral("admin-demo"),
        [&](Database& db, QString* error) {
            // The progress exists only while the data is generated and ends when the lambda
            // returns, before cmdDemo prints its summary.
            const std::unique_ptr<JobProgress> progress =
                startProgress(io, QCoreApplication::translate("AdminCommands", "演示数据"),
                              QCoreApplication::translate("AdminCommands", "正在生成演示数据……"));
            if (!DemoData::fill(db, options, error, progress.get()))
                return false;
            // Adds up the rows of these tables into the record count shown in the summary.
            for (const char* table : {"t_SKrec", "t_ZXrec", "t_TXrec", "t_BGrec", "t_TPrec",
                                      "t_FJrec", "t_GDrec", "t_FHrec", "t_FHdetail"})
                records += db.scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table))
                               .toLongLong();
            return true;
        },
        &file);
    if (rc != 0)
        return rc;
    io.out << QCoreApplication::translate("AdminCommands", "已创建演示数据库: ") << file << '\n';
    // A server database has no file to measure, so its summary leaves out the size.
    if (DatabaseLocation::isServer(folder))
        io.out << QCoreApplication::translate("AdminCommands",
                                              "合同 %1 份，合同记录 %2 条，用时 %3 秒")
                      .arg(options.contracts)
                      .arg(records)
                      .arg(QString::number(timer.elapsed() / 1000.0, 'f', 1))
               << '\n';
    else
        io.out << QCoreApplication::translate("AdminCommands",
                                              "合同 %1 份，合同记录 %2 条，用时 %3 秒，文件 %4 KB")
                      .arg(options.contracts)
                      .arg(records)
                      .arg(QString::number(timer.elapsed() / 1000.0, 'f', 1))
                      .arg(QFileInfo(file).size() / 1024)
               << '\n';
    return 0;
}

int cmdBackup(const QStringList& args, Io& io)
{
    // A right count with a blank argument gets the specific "neither may be empty" line before the
    // usage.
    if (args.size() != 2 || args.at(0).trimmed().isEmpty() || args.at(1).trimmed().isEmpty()) {
        if (args.size() == 2)
            io.err << QCoreApplication::translate("AdminCommands", "文件夹和备份文件都不能为空\n");
        io.err << QCoreApplication::translate("AdminCommands",
                                              "用法: contract-admin backup <文件夹> <备份文件>\n");
        return 2;
    }
    Database db(QStringLiteral("admin-backup"));
    // A backup may read a file that cannot be written; openExisting then opens it read-only.
    if (const int rc = openExisting(io, args.at(0), Purpose::Backup, db))
        return rc;
    const QString target = args.at(1);
    QString error;
    Backup::Result written = Backup::Result::Failed;
    {
        const std::unique_ptr<JobProgress> progress =
            startProgress(io, QCoreApplication::translate("AdminCommands", "数据备份"),
                          QCoreApplication::translate("AdminCommands", "正在备份数据库……"));
        written = Backup::copyDatabase(db, target, &error, progress.get());
    }
    // Failed leaves the switch and falls to the general failure message after it, with the
    // engine's error as detail.
    switch (written) {
    case Backup::Result::Written:
        io.out << QCoreApplication::translate("AdminCommands", "已备份到: ") << shown(target)
               << '\n';
        return 0;
    case Backup::Result::TargetExists:
        return fail(io, QCoreApplication::translate("AdminCommands", "备份文件 %1 已存在，不覆盖")
                            .arg(shown(target)));
    case Backup::Result::Failed:
        break;
    }
    return fail(io,
                QCoreApplication::translate("AdminCommands", "备份失败：%1")
                    .arg(Database::plainReason(error)),
                error);
}

// A server's archive goes into an empty database: the server's
// administrator makes a new one, and the old one stays until dropped.
int restoreOnServer(Io& io, const QString& location, const QString& source)
{
    const QString where = DatabaseLocation::shown(location);
    BackupRestore::PreparedRestore prepared;
    // The archive is checked before any connection is made, so a bad backup file stops the command
    // with nothing changed.
    if (!prepared.prepare(source, location))
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "不能用 %1 恢复：%2；数据库未改变")
                        .arg(shown(source), prepared.reason()),
                    prepared.details());
    Database db(QStringLiteral("admin-restore"));
    QString error;
    Schema::Inspection found;
    // create() only connects here; the database must already exist and is then inspected.
    if (!db.create(location, &error) || !Schema::inspect(db, &found, &error))
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "无法打开数据库 %1：%2")
                        .arg(where, Database::plainReason(error)),
                    error);
    // Anything but an empty database is refused; a server restore never writes over existing data.
    if (found.state != Schema::State::Empty)
        return fail(io,
                    QCoreApplication::translate(
                        "AdminCommands",
                        "数据库 %1 不是空的：服务器上的备份只恢复到新建的空数据库；数据库未改变")
                        .arg(where));
    bool restored = false;
    {
        const std::unique_ptr<JobProgress> progress =
            startProgress(io, QCoreApplication::translate("AdminCommands", "数据恢复"),
                          QCoreApplication::translate("AdminCommands", "正在恢复数据库……"));
        // Restores into the empty database just inspected, with the archive path that prepare()
        // produced.
        restored = ServerTools::restore(db, prepared.archivePath(),
                                        ServerTools::Into::EmptyDatabase, &error, progress.get());
    }
    if (!restored)
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "恢复失败：%1；数据库未改变")
                        .arg(Database::plainReason(error)),
                    error);
    io.out << QCoreApplication::translate("AdminCommands", "已用 %1 恢复数据库: %2")
                  .arg(shown(source), where)
           << '\n';
    return 0;
}

int cmdRestore(const QStringList& args, Io& io)
{
    if (args.size() != 2 || args.at(0).trimmed().isEmpty() || args.at(1).trimmed().isEmpty()) {
        if (args.size() == 2)
            io.err << QCoreApplication::translate("AdminCommands", "文件夹和备份文件都不能为空\n");
        io.err << QCoreApplication::translate("AdminCommands",
                                              "用法: contract-admin restore <文件夹> <备份文件>\n");
        return 2;
    }
    // A server target goes its own way and skips openExisting; there it must be empty instead of
    // being a valid contract database.
    if (DatabaseLocation::isServer(args.at(0)))
        return restoreOnServer(io, args.at(0), args.at(1));
    Database db(QStringLiteral("admin-restore"));
    // Restore needs a writable file with an accepted schema; an unstamped one is refused with the
    // hint to convert it first.
    if (const int rc = openExisting(io, args.at(0), Purpose::Restore, db))
        return rc;
    const QString source = args.at(1);
    BackupRestore::PreparedRestore prepared;
    bool usable = false;
    {
        const std::unique_ptr<JobProgress> progress =
            startProgress(io, QCoreApplication::translate("AdminCommands", "数据恢复"),
                          QCoreApplication::translate("AdminCommands", "正在检查备份文件……"));
        // The backup is checked against the database it is going to replace, under its own
        // progress line.
        usable = prepared.prepare(source, db.filePath(), progress.get());
    }
    if (!usable)
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "不能用 %1 恢复：%2；数据库未改变")
                        .arg(shown(source), prepared.reason()),
                    prepared.details());
    QString setting;
    QString error;
    // The backup-folder setting is read from the database about to be replaced and resolved
    // against its path; the copy saved before the restore goes there.
    if (!BackupSettings::readFolder(db, &setting, &error))
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "无法读取备份文件夹设置：%1")
                        .arg(Database::plainReason(error)),
                    error);
    BackupRestore::Result result;
    {
        const std::unique_ptr<JobProgress> progress =
            startProgress(io, QCoreApplication::translate("AdminCommands", "数据恢复"),
                          QCoreApplication::translate("AdminCommands", "正在恢复数据库……"));
        result = BackupRestore::restore(db, prepared, Backup::resolveFolder(setting, db.filePath()),
                                        progress.get());
    }
    switch (result.outcome) {
    case BackupRestore::Outcome::Restored:
        io.out << QCoreApplication::translate("AdminCommands", "恢复前的数据库已保存到: ")
               << shown(result.safetyCopy) << '\n'
               << QCoreApplication::translate("AdminCommands", "已用 %1 恢复数据库: %2")
                      .arg(shown(source), shown(db.filePath()))
               << '\n';
        return 0;
    // The database was still open elsewhere; the message adds the reason in parentheses and keeps
    // the raw error as detail.
    case BackupRestore::Outcome::InUse:
        return fail(io,
                    QCoreApplication::translate(
                        "AdminCommands", "数据库 %1 正在被使用，请先关闭使用它的程序；数据库未改变")
                            .arg(shown(db.filePath())) +
                        QCoreApplication::translate("AdminCommands", "（%1）").arg(result.reason),
                    result.error);
    case BackupRestore::Outcome::Failed:
    case BackupRestore::Outcome::Cancelled: // the terminal line offers no stop
        break;
    }
    return fail(io,
                QCoreApplication::translate("AdminCommands", "恢复失败：%1；数据库未改变")
                    .arg(Database::plainReason(result.error)),
                result.error);
}

int cmdCompact(const QStringList& args, Io& io)
{
    QStringList rest = args;
    // Every --convert is removed wherever it stands, and the flag is set before openExisting reads
    // it.
    io.convert = rest.removeAll(QStringLiteral("--convert")) > 0;
    // After that exactly one argument must remain, and it may not look like another option, e.g.
    // "compact --force" is misuse.
    if (rest.size() != 1 || rest.first().trimmed().isEmpty() ||
        rest.first().startsWith(QLatin1String("--"))) {
        io.err << QCoreApplication::translate(
            "AdminCommands", "用法: contract-admin compact <文件夹> [--convert]\n");
        return 2;
    }
    Database db(QStringLiteral("admin-compact"));
    if (const int rc = openExisting(io, rest.first(), Purpose::Compact, db))
        return rc;
    const QString file = db.filePath();
    const bool server = db.isServer();
    // A server database has no file size; 0 is kept but never printed.
    const qint64 before = server ? 0 : QFileInfo(file).size();
    QString error;
    bool compacted = false;
    {
        const std::unique_ptr<JobProgress> progress =
            startProgress(io, QCoreApplication::translate("AdminCommands", "压缩数据库"),
                          QCoreApplication::translate("AdminCommands", "正在检查并压缩数据库……"));
        compacted = CompactDatabase(db, &error, progress.get());
    }
    // The error's first line is the sentence and the rest the detail: "A\nB\nC" gives "A" and
    // "B\nC". An error without a newline gives an empty detail, so fail() adds no hint.
    if (!compacted)
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "压缩失败：%1")
                        .arg(error.section(QLatin1Char('\n'), 0, 0)),
                    error.section(QLatin1Char('\n'), 1));
    if (server)
        io.out << QCoreApplication::translate("AdminCommands", "压缩完成（VACUUM ANALYZE）: %1")
                      .arg(DatabaseLocation::shown(file))
               << '\n';
    else
        io.out << QCoreApplication::translate("AdminCommands", "压缩完成: %1 -> %2 字节")
                      .arg(before)
                      .arg(QFileInfo(file).size())
               << '\n';
    return 0;
}

int cmdMigrate(const QStringList& args, Io& io)
{
    const QString usage = QCoreApplication::translate(
        "AdminCommands", "用法: contract-admin migrate <数据库文件> <服务器连接>\n");
    if (args.size() != 2 || args.at(0).trimmed().isEmpty() || args.at(1).trimmed().isEmpty()) {
        io.err << usage;
        return 2;
    }
    const QString file = args.at(0);
    const QString location = args.at(1);
    // The target must be a server connection; a file path here is misuse and exits 2 with an
    // example connection.
    if (!DatabaseLocation::isServer(location)) {
        io.err << QCoreApplication::translate("AdminCommands",
                                              "%1 不是数据库服务器的连接（如 \"host=db1 "
                                              "dbname=contracts\"）\n")
                      .arg(location)
               << usage;
        return 2;
    }
    // isFile refuses a folder or a missing path; unlike the other commands, migrate takes the
    // database file itself, not its folder.
    if (!QFileInfo(file).isFile())
        return fail(
            io,
            QCoreApplication::translate("AdminCommands", "数据库文件 %1 不存在").arg(shown(file)));
    QElapsedTimer timer;
    timer.start();
    QString error;
    Database source(QStringLiteral("admin-migrate-source"));
    Database::OpenOptions readOnly;
    readOnly.readOnly = true;
    // The source is always opened read-only, even when it could be written, and its schema is not
    // checked through openExisting.
    if (!source.open(file, readOnly, &error))
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "无法打开数据库 %1：%2")
                        .arg(shown(file), Database::plainReason(error)),
                    error);
    const QString where = DatabaseLocation::shown(location);
    Database target(QStringLiteral("admin-migrate-target"));
    if (!target.create(location, &error))
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "无法连接数据库 %1：%2")
                        .arg(where, Database::plainReason(error)),
                    error);
    ServerMigration::Result result;
    {
        const std::unique_ptr<JobProgress> progress =
            startProgress(io, QCoreApplication::translate("AdminCommands", "迁移"),
                          QCoreApplication::translate("AdminCommands", "正在迁移到服务器……"));
        result = ServerMigration::migrate(source, target, progress.get());
    }
    // The per-table check is printed even when migration failed, so the tables compared so far are
    // visible.
    if (!result.tables.isEmpty()) {
        io.out << QCoreApplication::translate(
            "AdminCommands", "数据表\t源行数\t服务器行数\t源校验和\t服务器校验和\n");
        // Tab-separated: table, source rows, server rows, source checksum, server checksum, then
        // whether they agree.
        for (const ServerMigration::TableCheck& t : std::as_const(result.tables))
            io.out << t.table << '\t' << t.sourceRows << '\t' << t.targetRows << '\t' << t.sourceSum
                   << '\t' << t.targetSum << '\t'
                   << (t.same() ? QCoreApplication::translate("AdminCommands", "一致")
                                : QCoreApplication::translate("AdminCommands", "不一致"))
                   << '\n';
    }
    const QString elapsed = QString::number(timer.elapsed() / 1000.0, 'f', 1);
    if (!result.ok) {
        // On failure the time goes to stdout before the failure line goes to stderr.
        io.out << QCoreApplication::translate("AdminCommands", "用时 %1 秒").arg(elapsed) << '\n';
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "迁移失败：%1").arg(result.reason),
                    result.details);
    }
    io.out << QCoreApplication::translate("AdminCommands",
                                          "已把 %1 迁移到 %2：%3 个数据表，%4 行，用时 %5 秒")
                  .arg(shown(file), where)
                  .arg(result.tables.size())
                  .arg(result.rows)
                  .arg(elapsed)
           << '\n';
    return 0;
}

int cmdImport(const QStringList& args, Io& io)
{
    const QString usage = QCoreApplication::translate(
        "AdminCommands",
        "用法: contract-admin import <文件夹> <表格文件> --table contract|client [--sheet 名称]\n");
    QStringList positional;
    QString kind, sheet;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // An option counts only when a value follows it; "--table" as the last argument falls to
        // the next branch and is refused as unknown. A repeated option keeps its last value.
        if ((a == QLatin1String("--table") || a == QLatin1String("--sheet")) &&
            i + 1 < args.size()) {
            (a == QLatin1String("--table") ? kind : sheet) = args.at(++i);
        } else if (a.startsWith(QLatin1String("--"))) {
            io.err << QCoreApplication::translate("AdminCommands", "无法识别的参数: ") << a << '\n'
                   << usage;
            return 2;
        } else {
            positional << a;
        }
    }
    // tableOf returning empty rejects an unknown kind and a missing --table alike.
    if (positional.size() != 2 || positional.at(0).trimmed().isEmpty() ||
        positional.at(1).trimmed().isEmpty() || SpreadsheetImport::tableOf(kind).isEmpty()) {
        io.err << usage;
        return 2;
    }
    Database db(QStringLiteral("admin-import"));
    if (const int rc = openExisting(io, positional.at(0), Purpose::Import, db))
        return rc;
    SpreadsheetImport::FileResult r;
    {
        const std::unique_ptr<JobProgress> progress =
            startProgress(io, QCoreApplication::translate("AdminCommands", "导入"),
                          QCoreApplication::translate("AdminCommands", "正在导入……"));
        r = SpreadsheetImport::importFile(db, positional.at(1), kind.toLower(), sheet,
                                          JobProgress::callback(progress.get()));
    }
    // A heading missing from the sheet is a warning only; that field is left out and the import
    // goes on.
    for (const QString& caption : r.missingHeadings)
        io.err << QCoreApplication::translate("AdminCommands",
                                              "表格中没有“%1”对应的列，该字段不导入\n")
                      .arg(caption);
    // When any row has a problem, every problem is listed and nothing is written; this returns 1
    // directly instead of going through fail().
    if (!r.problems.isEmpty()) {
        for (const SpreadsheetImport::Problem& p : r.problems)
            io.err << SpreadsheetImport::describe(p) << '\n';
        io.err << QCoreApplication::translate("AdminCommands", "有 %1 处错误，未导入任何数据\n")
                      .arg(r.problems.size());
        return 1;
    }
    if (!r.ok)
        return fail(io, r.error.section(QLatin1Char('\n'), 0, 0),
                    r.error.section(QLatin1Char('\n'), 1));
    io.out << QCoreApplication::translate("AdminCommands", "已导入 %1 行，跳过 %2 行\n")
                  .arg(r.written)
                  .arg(r.skipped);
    return 0;
}

QString reportUsage()
{
    return QCoreApplication::translate(
        "AdminCommands",
        "用法: contract-admin report <文件夹> <报表名> <PDF文件> [--contract <合同编号> | "
        "--cltid <n>] [--force]\n"
        "      contract-admin report --list\n");
}

int reportList(Io& io)
{
    // Prints every report in the catalogue, not only contract reports. Contract reports also show
    // the command and the right behind it, and each report shows its datasets.
    for (const ReportCatalogueEntry& e : ReportCatalogue()) {
        io.out << e.name << "  " << ReportTitleCaption(e.title);
        if (const ContractReportDef* d = ContractReports::byName(e.name))
            io.out << QCoreApplication::translate("AdminCommands", "（合同报表，命令 %1 “%2”）")
                          .arg(d->action)
                          .arg(rightDisplayCaption(d->action));
        io.out << '\n';
        QStringList sets;
        for (int i = 0; i < e.datasets.size(); ++i) {
            // value() gives an empty title when datasetTitles is shorter than datasets, and that
            // dataset is then listed by name alone.
            const QString title = e.datasetTitles.value(i);
            sets << (title.isEmpty()
                         ? e.datasets.at(i).name()
                         : QCoreApplication::translate("AdminCommands", "%1（%2）")
                               .arg(e.datasets.at(i).name(), ReportTitleCaption(title)));
        }
        io.out << QCoreApplication::translate("AdminCommands", "    数据集：")
               << sets.join(QCoreApplication::translate("AdminCommands", "、")) << '\n';
    }
    return 0;
}

QString contractReportNames()
{
    QStringList names;
    // Only contract reports are listed, by template name, since only they can be output by this
    // command.
    for (const ContractReportDef& d : ContractReports::all())
        names << d.templateName;
    return names.join(QStringLiteral(", "));
}

// The rows of the list that hold the contract the operator named.
QList<int> matchingRows(const RecordModel& list, const QString& field, const QString& wanted)
{
    QList<int> rows;
    for (int r = 0; r < list.rowCount(); ++r) {
        // Compares the trimmed cell text exactly. For --cltid the caller passes the parsed number,
        // so "007" looks for the text "7".
        if (list.text(r, field).trimmed() == wanted)
            rows << r;
    }
    return rows;
}

int cmdReport(const QStringList& args, Io& io)
{
    // --list works only as the sole argument; "report --list x" reaches the parser, which refuses
    // --list as unknown.
    if (args == QStringList{QStringLiteral("--list")})
        return reportList(io);
    QStringList positional;
    QString code, link;
    bool byCode = false, byLink = false, force = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // --force is taken wherever it stands; it allows writing over an existing PDF and is
        // passed on to the writer.
        if (a == QLatin1String("--force")) {
            force = true;
        } else if ((a == QLatin1String("--contract") || a == QLatin1String("--cltid")) &&
                   i + 1 < args.size()) {
            (a == QLatin1String("--contract") ? byCode : byLink) = true;
            (a == QLatin1String("--contract") ? code : link) = args.at(++i).trimmed();
        } else if (a.startsWith(QLatin1String("--"))) {
            io.err << QCoreApplication::translate("AdminCommands", "无法识别的参数: ") << a << '\n'
                   << reportUsage();
            return 2;
        } else {
            positional << a;
        }
    }
    if (positional.size() != 3 || positional.at(0).trimmed().isEmpty() ||
        positional.at(1).trimmed().isEmpty() || positional.at(2).trimmed().isEmpty()) {
        io.err << reportUsage();
        return 2;
    }
    if (byCode && byLink) {
        io.err << QCoreApplication::translate("AdminCommands", "--contract 和 --cltid 只能用一个\n")
               << reportUsage();
        return 2;
    }
    bool linkOk = true;
    // An empty or non-numeric --cltid value leaves linkOk false.
    const int linkNumber = byLink ? link.toInt(&linkOk) : 0;
    // Both options together were refused above, so byCode picks the one message that applies.
    if ((byCode && code.isEmpty()) || !linkOk) {
        io.err << (byCode
                       ? QCoreApplication::translate("AdminCommands", "--contract 需要合同编号\n")
                       : QCoreApplication::translate("AdminCommands", "--cltid 需要一个整数\n"))
               << reportUsage();
        return 2;
    }
    // Only contract reports are accepted; the error lists their template names.
    const ContractReportDef* report = ContractReports::byName(positional.at(1));
    if (!report) {
        io.err << QCoreApplication::translate("AdminCommands",
                                              "没有名为“%1”的合同报表。可输出的报表：%2\n")
                      .arg(positional.at(1), contractReportNames());
        return 2;
    }
    // Fonts and page layout need Qt's GUI part; admin_main provides it on the
    // offscreen platform.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return fail(io, QCoreApplication::translate("AdminCommands",
                                                    "输出报表需要 QGuiApplication，本进程没有"));
    const QString pdf = positional.at(2);
    // Checked before the database is opened, so an existing PDF without --force stops the command
    // early.
    if (!force && QFileInfo::exists(pdf))
        return fail(io, QCoreApplication::translate("AdminCommands",
                                                    "文件 %1 已存在，不覆盖（加 --force 覆盖）")
                            .arg(shown(pdf)));

    Database db(QStringLiteral("admin-report"));
    // Report opens like a backup: a file that cannot be written is read read-only.
    if (const int rc = openExisting(io, positional.at(0), Purpose::Report, db))
        return rc;
    QString error;
    if (!ContractReports::establishAdminSession(db, &error))
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "无法读取系统设置：%1")
                        .arg(Database::plainReason(error)),
                    error);
    // What the main window lists right after start, its first contract
    // current: the report the operator would print without choosing.
    RecordModel list;
    // The false argument loads the start list without the archived contracts; row 0, its first
    // contract, is the default.
    if (!ContractReports::openStartList(db, &list, false, &error))
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "无法读取合同列表：%1")
                        .arg(Database::plainReason(error)),
                    error);
    const RecordModel* shownList = &list;
    int row = 0;
    RecordModel everything;
    if (byCode || byLink) {
        // Looked up among all contracts, so that a repeated number is found
        // even when one of its contracts is archived.
        if (!ContractReports::openStartList(db, &everything, true, &error))
            return fail(io,
                        QCoreApplication::translate("AdminCommands", "无法读取合同列表：%1")
                            .arg(Database::plainReason(error)),
                        error);
        const QString field = byCode ? QStringLiteral("F_code") : QStringLiteral("F_cltID");
        // The number is matched in its parsed form, so a --cltid with leading zeros still finds
        // the contract.
        const QList<int> rows =
            matchingRows(everything, field, byCode ? code : QString::number(linkNumber));
        if (rows.isEmpty())
            return fail(
                io, byCode
                        ? QCoreApplication::translate("AdminCommands", "没有合同编号为“%1”的合同")
                              .arg(code)
                        : QCoreApplication::translate("AdminCommands", "没有合同链接号为 %1 的合同")
                              .arg(linkNumber));
        // An ambiguous choice is refused, and the other key of every match is listed, so the
        // operator can retry with one of them.
        if (rows.size() > 1) {
            QStringList others;
            for (const int r : rows)
                others << everything.text(r, byCode ? QStringLiteral("F_cltID")
                                                    : QStringLiteral("F_code"));
            return fail(
                io,
                byCode ? QCoreApplication::translate("AdminCommands",
                                                     "合同编号“%1”有 %2 份合同（合同链接号 %3），"
                                                     "请用 --cltid 指定其中一份")
                             .arg(code)
                             .arg(rows.size())
                             .arg(others.join(QCoreApplication::translate("AdminCommands", "、")))
                       : QCoreApplication::translate("AdminCommands",
                                                     "合同链接号 %1 有 %2 份合同（合同编号 %3）")
                             .arg(linkNumber)
                             .arg(rows.size())
                             .arg(others.join(QCoreApplication::translate("AdminCommands", "、"))));
        }
        // The contract is looked for by F_ID in the start list, so that the report sees the same
        // list and row as the main window.
        row = list.findRow(QStringLiteral("F_ID"),
                           everything.value(rows.first(), QStringLiteral("F_ID")));
        if (row < 0) {
            // An archived contract: the list as it shows with archived ones.
            shownList = &everything;
            row = rows.first();
        }
    } else if (report->needsContract && list.rowCount() == 0) {
        return fail(io, QCoreApplication::translate("AdminCommands",
                                                    "合同列表中没有合同，报表 %1 没有可输出的合同")
                            .arg(report->templateName));
    }
    ReportData data;
    if (!ContractReports::buildData(db, *shownList, row, &data, &error))
        return fail(io,
                    QCoreApplication::translate("AdminCommands", "无法读取报表数据：%1")
                        .arg(Database::plainReason(error)),
                    error);
    ReportDocument document;
    // The document's error is already a sentence and is printed as it stands, without a detail.
    if (!document.build(report->templateName, data, &error))
        return fail(io, error);
    int pages = 0;
    {
        const std::unique_ptr<JobProgress> progress =
            startProgress(io, QCoreApplication::translate("AdminCommands", "报表"),
                          QCoreApplication::translate("AdminCommands", "正在输出报表……"));
        // Returns the number of pages written; 0 or less means failure, with the reason in error.
        pages = WriteReportPdf(document, pdf, force, &error, progress.get());
    }
    if (pages <= 0)
        return fail(io, error);
    io.out << QCoreApplication::translate("AdminCommands", "已输出 %1 页：%2\n")
                  .arg(pages)
                  .arg(shown(pdf));
    return 0;
}

int notYet(const QStringList&, Io& io)
{
    // Always exits 2; helpText marks every command whose handler is this one.
    io.err << QCoreApplication::translate("AdminCommands", "此命令尚未提供\n");
    return 2;
}

// Order here is the order of the help text; run() searches it for the first exact name match.
const Command kCommands[] = {
    {"init", QT_TRANSLATE_NOOP("AdminCommands", "init <文件夹>"),
     QT_TRANSLATE_NOOP("AdminCommands", "在文件夹中创建新的空数据库 Contract.db（不覆盖已有文件）"),
     cmdInit},
    {"demo",
     QT_TRANSLATE_NOOP("AdminCommands",
                       "demo <文件夹> [--contracts N] [--goods N] [--clients N] [--seed S]"),
     QT_TRANSLATE_NOOP(
         "AdminCommands",
         "在文件夹中创建带演示数据的数据库 Contract.db（默认 300 份合同；不覆盖已有文件）"),
     cmdDemo},
    {"backup", QT_TRANSLATE_NOOP("AdminCommands", "backup <文件夹> <备份文件>"),
     QT_TRANSLATE_NOOP("AdminCommands", "备份数据库：写出一致的副本（不覆盖已有文件）"), cmdBackup},
    {"restore", QT_TRANSLATE_NOOP("AdminCommands", "restore <文件夹> <备份文件>"),
     QT_TRANSLATE_NOOP("AdminCommands",
                       "检查备份文件后用它恢复数据库；先把当前数据库另存到备份文件夹"),
     cmdRestore},
    {"compact", QT_TRANSLATE_NOOP("AdminCommands", "compact <文件夹> [--convert]"),
     QT_TRANSLATE_NOOP("AdminCommands", "检查并压缩数据库；--convert 同意转换没有版本标记的数据库"),
     cmdCompact},
    {"import",
     QT_TRANSLATE_NOOP("AdminCommands",
                       "import <文件夹> <表格文件> --table contract|client [--sheet 名称]"),
     QT_TRANSLATE_NOOP("AdminCommands",
                       "从电子表格（.xlsx、.ods、.xls、."
                       "csv）导入合同或往来单位；有错误的行全部列出，不写入任何数据"),
     cmdImport},
    {"report",
     QT_TRANSLATE_NOOP(
         "AdminCommands",
         "report <文件夹> <报表名> <PDF文件> [--contract <合同编号> | --cltid <n>] [--force]\n"
         "  report --list"),
     QT_TRANSLATE_NOOP("AdminCommands",
                       "把合同报表输出为 PDF：frHtList "
                       "为程序启动时的合同列表，其他报表为指定的合同（默认列表中的第一份）"
                       "；--list 列出所有报表及其数据集"),
     cmdReport},
    {"migrate", QT_TRANSLATE_NOOP("AdminCommands", "migrate <数据库文件> <服务器连接>"),
     QT_TRANSLATE_NOOP("AdminCommands",
                       "把数据库文件的全部数据在一个事务中迁移到服务器上的空数据库，"
                       "并逐表比较行数和校验和"),
     cmdMigrate},
};

} // namespace

QString helpText()
{
    QString text = QCoreApplication::translate("AdminCommands",
                                               "用法: contract-admin <命令> [参数]\n\n命令:\n");
    // Each command gives two lines: the translated usage, then the indented summary, with a "not
    // yet provided" mark when its handler is notYet.
    for (const Command& c : kCommands) {
        text += QStringLiteral("  %1\n      %2%3\n")
                    .arg(QCoreApplication::translate("AdminCommands", c.usage),
                         QCoreApplication::translate("AdminCommands", c.summary),
                         c.handler == notYet
                             ? QCoreApplication::translate("AdminCommands", "（尚未提供）")
                             : QString());
    }
    // Says which commands need an empty server database and where the server password comes from.
    text += QCoreApplication::translate(
        "AdminCommands",
        "\n<文件夹> 也可以是 PostgreSQL 服务器的连接（如 \"host=db1 dbname=contracts\"）："
        "init、demo 和 restore 需要一个空数据库；密码取自 PGPASSWORD 或 ~/.pgpass。\n");
    text += QCoreApplication::translate("AdminCommands",
                                        "\n  --help     显示本说明\n  --version  显示版本\n"
                                        "  --verbose  出错时显示详细信息\n");
    return text;
}

QString versionText()
{
    // The program name is fixed text; only the number comes from AppInfo.
    return QStringLiteral("contract-admin ") + AppInfo::versionNumber();
}

bool createEmptyDatabase(const QString& folder, QString* error)
{
    // Both streams write into this one string, so the messages stay in the order they were
    // written.
    QString messages;
    QTextStream out(&messages);
    QTextStream err(&messages);
    Io io{out, err};
    // Verbose, so the engine's detail becomes part of the text handed back instead of a hint about
    // --verbose.
    io.verbose = true;
    QString file;
    const bool ok = createDatabase(io, folder, QStringLiteral("first-start-init"), {}, &file) == 0;
    // On success nothing is returned through error; on failure only if the caller gave a place for
    // it.
    if (!ok && error) {
        // The stream is flushed first, since text still held in its buffer would not yet be in
        // messages.
        err.flush();
        *error = messages.trimmed();
    }
    return ok;
}

int run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QStringList args = arguments;
    Io io{out, err};
    // --verbose is taken out wherever it stands, even after the command's own arguments, so no
    // handler ever sees it.
    io.verbose = args.removeAll(QStringLiteral("--verbose")) > 0;
    if (args.isEmpty()) {
        // No arguments at all: the help goes to stderr and the exit code is 2, as for misuse.
        err << helpText();
        return 2;
    }
    const QString name = args.first();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help")) {
        // Asked-for help goes to stdout with exit code 0.
        out << helpText();
        return 0;
    }
    if (name == QLatin1String("--version")) {
        out << versionText() << '\n';
        return 0;
    }
    for (const Command& c : kCommands) {
        if (name == QLatin1String(c.name))
            return c.handler(args.mid(1), io);
    }
    // An unknown command prints its name, a blank line and the full help on stderr.
    err << QCoreApplication::translate("AdminCommands", "未知命令: ") << name << "\n\n"
        << helpText();
    return 2;
}

} // namespace AdminCommands
