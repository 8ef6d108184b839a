/*
 * Builds the databases, settings files and helpers the tests share, on whichever engine
 * testOnServer picks from the environment. On SQLite a schema-only template file is made once per
 * test program and copied into each test's folder. On PostgreSQL a template database is made once,
 * each new database is copied from it by the server, and the workstation's config.ini is pointed
 * at it. Every server database, and every settings file written for one, is recorded in a static
 * list, and the first name handed out registers a post routine that removes those files and drops
 * those databases when the application object is destroyed. openDataFixture allocates through the
 * caller's pointers, and closeDataFixture frees them in reverse order.
 */
#include "support/TestSupport.h"

#include "app/AdminCommands.h"
#include "data/Database.h"
#include "data/DatabaseLocation.h"
#include "data/Schema.h"
#include "data/ServerTools.h"
#include "data/Session.h"
#include "data/StoredDate.h"
#include "data/TdmData.h"
#include "maintenance/DemoData.h"
#include "operators/LoginService.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/PasswordHash.h"
#include "platform/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <QTextStream>

namespace {
// Tests make many operators: hashes at the cheapest cost keep them quick.
const bool g_cheapHashes = [] {
    // Runs during static initialisation, before any test creates an operator; the bool exists only
    // to give the lambda a place to run.
    setPasswordHashCost(PasswordHashCost::TestingOnly);
    return true;
}();
} // namespace

TempExeDir::TempExeDir()
{
    // AppPaths resolves config.ini, data/ and the rest against this temporary folder until the
    // destructor passes it an empty path.
    AppPaths::setExeDirForTesting(m_dir.path());
}

TempExeDir::~TempExeDir()
{
    AppPaths::setExeDirForTesting(QString());
}

void TempExeDir::writeConfig(const QByteArray& bytes) const
{
    writeFile(file(QStringLiteral("config.ini")), bytes);
}

bool testOnServer()
{
    // Read once per process. The comparison ignores case, so "PostgreSQL" also selects the server;
    // any other value, or none, means SQLite.
    static const bool server = qEnvironmentVariable("CONTRACT_TEST_ENGINE")
                                   .compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0;
    return server;
}

namespace {

// The databases this test program made on the server; dropped when it ends.
QStringList& serverDatabases()
{
    static QStringList names;
    return names;
}

// Runs statements on the server's maintenance database (CREATE DATABASE
// cannot run in a transaction or through a prepared statement).
void onServer(const QStringList& statements)
{
    QString error;
    // Any failure ends the whole test program through qFatal, because no later test could get a
    // database.
    if (!ServerTools::onMaintenanceDatabase(QString(), statements, &error))
        qFatal("test server: %s", qPrintable(error));
}

// The settings files that pointed at those databases and were made for it;
// removed with them (one beside the test program would point the next run
// at a database that is gone).
QStringList& serverSettingsFiles()
{
    static QStringList files;
    return files;
}

void dropServerDatabases()
{
    // Settings files are removed first. The databases then go in one batch of DROP DATABASE ...
    // WITH (FORCE), which also ends sessions still connected to them. Both lists are cleared, so a
    // second call has nothing left to do.
    for (const QString& file : std::as_const(serverSettingsFiles()))
        QFile::remove(file);
    serverSettingsFiles().clear();
    QStringList drops;
    for (const QString& db : std::as_const(serverDatabases()))
        drops << QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db);
    serverDatabases().clear();
    if (!drops.isEmpty())
        onServer(drops);
}

QString newServerDatabaseName()
{
    // The first call registers the cleanup. Names are unique within the process: with pid 4242
    // they run ct_4242_1, ct_4242_2 and so on, so two test programs sharing one server do not
    // collide.
    static int counter = 0;
    if (counter == 0)
        qAddPostRoutine(dropServerDatabases);
    const QString name =
        QStringLiteral("ct_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    serverDatabases() << name;
    return name;
}

QString serverLocation(const QString& name)
{
    // A libpq connection string that names only the database; host, port and user come from the PG
    // environment variables.
    return QStringLiteral("dbname=") + name;
}

// Points the workstation's settings at a server database.
void useServerDatabase(const QString& location)
{
    // Only a file that did not exist yet is recorded for removal, so a config.ini that a test
    // wrote itself survives. The contains check keeps one path from being listed twice.
    const QString file = AppPaths::configFile();
    if (!QFileInfo::exists(file) && !serverSettingsFiles().contains(file))
        serverSettingsFiles() << file;
    IniFile settings(file);
    settings.writeString(QStringLiteral("config"), QStringLiteral("engine"),
                         QStringLiteral("postgresql"));
    settings.writeString(QStringLiteral("config"), QStringLiteral("connection"), location);
}

QString makeServerContractDatabase()
{
    // A new database takes a few thousand rows to make: made once per test
    // program and copied by the server.
    static QString templateName;
    if (templateName.isEmpty()) {
        templateName = newServerDatabaseName();
        // Later calls skip this block and only copy the template. PostgreSQL allows CREATE
        // DATABASE ... TEMPLATE only while no other session is connected to the template.
        onServer({QStringLiteral("CREATE DATABASE %1").arg(templateName)});
        Database db(QStringLiteral("fixture-template"));
        QString error;
        if (!db.create(serverLocation(templateName), &error) || !Schema::createTables(db, &error))
            qFatal("fixture database: %s", qPrintable(error));
    }
    const QString name = newServerDatabaseName();
    onServer({QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, templateName)});
    return serverLocation(name);
}

} // namespace

QString makeEmptyServerDatabase()
{
    const QString name = newServerDatabaseName();
    onServer({QStringLiteral("CREATE DATABASE %1").arg(name)});
    return serverLocation(name);
}

QString makeContractDatabase(const QString& folder)
{
    // The folder is made on the server too, so callers that write beside it behave alike. The
    // value returned is then a location, not a file path.
    if (testOnServer()) {
        QDir().mkpath(folder);
        const QString location = makeServerContractDatabase();
        useServerDatabase(location);
        return location;
    }
    // A new database takes a password hash and a few thousand rows to make:
    // make it once per test program and copy it.
    static QTemporaryDir templateDir;
    const QString templateFile = templateDir.filePath(QStringLiteral("template.db"));
    if (!QFileInfo::exists(templateFile)) {
        Database db(QStringLiteral("fixture-template"));
        QString error;
        if (!db.create(templateFile, &error) || !Schema::createTables(db, &error))
            qFatal("fixture database: %s", qPrintable(error));
        // Rollback-journal mode keeps the whole database in one file, so QFile::copy needs no -wal
        // or -shm file beside it.
        QSqlQuery(db.handle()).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    }
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(AppPaths::databaseFileName());
    if (!QFile::copy(templateFile, path))
        qFatal("cannot copy the fixture database to %s", qPrintable(path));
    // Sets 0644 rights (owner reads and writes, group and others only read), whatever rights the
    // copy kept from the template file.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::ReadOther);
    return path;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

AdminRun runAdmin(const QStringList& args)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    // Runs the commands in-process with both streams captured in strings. The flushes push any
    // buffered text into out and err before they are returned.
    const int rc = AdminCommands::run(args, o, e);
    o.flush();
    e.flush();
    return {rc, out, err};
}

QString makeDemoDatabase(const QString& folder)
{
    QDir().mkpath(folder);
    // On a server this is a new empty database's location, and the settings are pointed at it. On
    // SQLite it is the file in the folder, which db.create then makes.
    const QString path = testOnServer() ? makeEmptyServerDatabase()
                                        : QDir(folder).filePath(AppPaths::databaseFileName());
    if (testOnServer())
        useServerDatabase(path);
    Database db(QStringLiteral("fixture-demo"));
    QString error;
    if (!db.create(path, &error) || !Schema::createTables(db, &error) ||
        !DemoData::fill(db, DemoData::Options{}, &error))
        qFatal("demo database: %s", qPrintable(error));
    return path;
}

FileSnapshot snapshotOf(const QString& file)
{
    // A missing file gives empty bytes and an invalid time, so two snapshots of an absent file
    // compare equal. The folder listing includes hidden files, so any file left beside the
    // database counts as a change.
    FileSnapshot s;
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        s.bytes = f.readAll();
    s.modified = QFileInfo(file).lastModified();
    s.files = QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden);
    return s;
}

bool openDataFixture(TempExeDir*& exe, ScriptedDialogs*& ui, TdmData*& dm)
{
    // Order matters: the program folder must exist before the database is made in its data/, and
    // both must exist before TdmData connects. The objects are allocated even when the connection
    // fails, so closeDataFixture is still needed.
    exe = new TempExeDir;
    makeContractDatabase(exe->file(QStringLiteral("data")));
    ui = new ScriptedDialogs;
    dm = new TdmData;
    const bool connected = dm->Connect();
    Session = SessionData{};
    return connected;
}

void closeDataFixture(TempExeDir*& exe, ScriptedDialogs*& ui, TdmData*& dm)
{
    // Frees in reverse order of creation. The folder's destructor is last, and it also resets
    // AppPaths.
    delete dm;
    dm = nullptr;
    delete ui;
    ui = nullptr;
    delete exe;
    exe = nullptr;
    Session = SessionData{};
}

bool reconnectToDemoDatabase(TdmData*& dm, const QString& folder, const QString& oper)
{
    makeDemoDatabase(folder);
    // Written through the old data module's settings, with a trailing slash, before that module is
    // replaced. With an empty oper no session is established.
    dm->settings().writeString(QStringLiteral("config"), QStringLiteral("ds"), folder + '/');
    delete dm;
    dm = new TdmData;
    if (!dm->Connect())
        return false;
    if (!oper.isEmpty())
        EstablishSession(*dm, oper);
    return true;
}

QString runTool(const QStringList& args)
{
    QProcess p;
    // args must not be empty, because the first entry is the program. A wait over 60 s, a crash or
    // a non-zero exit code all give the "<tool failed>" marker instead of output.
    p.start(args.first(), args.mid(1));
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(args.first());
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString& path, int page)
{
    QStringList args{QStringLiteral("pdftotext")};
    // With page 3 the call becomes pdftotext -f 3 -l 3 -layout path -, where the final - sends the
    // text to standard output. A page of 0 or less reads every page.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << QStringLiteral("-layout") << path << QStringLiteral("-");
    // Radicals the writer put for ideographs read as the ideographs.
    return runTool(args).normalized(QString::NormalizationForm_KC);
}

int pdfPages(const QString& path)
{
    // Takes the number after "Pages:" in pdfinfo's output. runTool's failure marker has no such
    // line, so a failed run gives -1.
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const QRegularExpressionMatch m = pages.match(runTool({QStringLiteral("pdfinfo"), path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

bool failOn(Database& db, const QString& table, const QString& event, const QString& message,
            const QString& name)
{
    // SQLite takes the raising SELECT directly in the trigger body. PostgreSQL needs a plpgsql
    // function, named name_fn, that the trigger executes for each row. The message is placed
    // inside single quotes, so it must not contain one.
    if (!db.isServer())
        return db.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 "
                                      "BEGIN SELECT RAISE(ABORT, '%4'); END")
                           .arg(name, event, table, message));
    return db.exec(QStringLiteral("CREATE OR REPLACE FUNCTION %1_fn() RETURNS trigger "
                                  "LANGUAGE plpgsql AS $f$BEGIN RAISE EXCEPTION '%2'; END$f$")
                       .arg(name, message)) &&
           db.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW "
                                  "EXECUTE FUNCTION %1_fn()")
                       .arg(name, event, table));
}

bool stopFailing(Database& db, const QString& table, const QString& name)
{
    if (!db.isServer())
        return db.exec(QStringLiteral("DROP TRIGGER %1").arg(name));
    // PostgreSQL's DROP TRIGGER needs the table and SQLite's does not. On the server the name_fn
    // function stays, and the next failOn replaces it.
    return db.exec(QStringLiteral("DROP TRIGGER %1 ON %2").arg(name, table));
}

bool setStoredVersion(Database& db, int version)
{
    // The statements come from the database's dialect, so each engine stores the version in its
    // own way.
    return db.execAll(db.dialect().writeVersion(version));
}

QStringList columnTexts(Database& db, const QString& sql,
                        const QList<QPair<QString, QVariant>>& params)
{
    QStringList texts;
    QString error;
    // A prepare error and an exec error both end the program. Only column 0 of each row is read,
    // turned into text by StoredDate so that dates compare the same on both engines.
    QSqlQuery q = db.prepare(sql, params, &error);
    if (!error.isEmpty() || !db.exec(q, &error))
        qFatal("columnTexts: %s: %s", qPrintable(sql), qPrintable(error));
    while (q.next())
        texts << StoredDate::storedText(q.value(0));
    return texts;
}
