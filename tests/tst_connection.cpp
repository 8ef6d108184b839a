/*
 * Tests how TdmData::Connect opens the contract database at start-up. It looks first in the data
 * folder beside the program or in the folder config.ini names. After a failure it shows a scripted
 * dialog for a file or server, again and again, until something opens or no answer is queued. Each
 * test builds a TempExeDir, queues answers on ScriptedDialogs, and counts the status, failed and
 * retrying callbacks through ConnectHooks. The checks also cover what config.ini keeps afterwards,
 * that refused databases keep their bytes and stored state, and that a read-only folder still
 * opens. Tests that only make sense for files skip when testOnServer() is true.
 */
#include "data/Database.h"
#include "data/DatabaseLocation.h"
#include "data/Schema.h"
#include "data/SqlDialect.h"
#include "data/TdmData.h"
#include "platform/AppPaths.h"
#include "platform/DatabaseChoice.h"
#include "platform/ScriptedDialogs.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QTest>

// The start-up connection: the configured folder, and the loop that asks for
// another database file until one opens or the operator cancels.
class TstConnection : public QObject
{
    Q_OBJECT

private slots:
    void opensDefaultDataFolder();
    void opensConfiguredFolder();
    void failures_data();
    void failures();
    void pickedFilesFolderIsStoredAndOpened();
    void retriesUntilAGoodFolderIsPicked();
    void folderIsUsedEvenWhenSettingsCannotBeWritten();
    void serverChosenIsStoredWithoutPassword_data();
    void serverChosenIsStoredWithoutPassword();
    void fileChosenAfterAServer();
    void serverIsUsedEvenWhenSettingsCannotBeWritten();
    void unreachableServerTestSaysWhy();
    void refusedFileIsUntouched_data();
    void refusedFileIsUntouched();
    void unstampedDatabaseIsConvertedOnTheOperatorsYes();
    void readOnlyFolderOpensReadOnly();
};

void TstConnection::opensDefaultDataFolder()
{
    // dir stands in for the program's folder for the test's lifetime, and its data/ subfolder is
    // the default place Connect looks.
    TempExeDir dir;
    // A file in data/, or the server database the settings name.
    const QString location = makeContractDatabase(dir.file("data"));
    ScriptedDialogs ui;
    TdmData dm;
    QStringList statuses;
    TdmData::ConnectHooks hooks;
    hooks.status = [&](const QString& s) { statuses << s; };
    // The status hook collects the progress texts in the order Connect reports them; exactly two
    // are expected on a clean open.
    QVERIFY(dm.Connect(hooks));
    QVERIFY(dm.connected());
    QVERIFY(dm.db().isOpen());
    QCOMPARE(dm.db().filePath(), location);
    if (!testOnServer())
        QCOMPARE(location, QDir(dir.file("data")).filePath("Contract.db"));
    QCOMPARE(statuses, (QStringList{"正在连接数据库 .....", "连接成功，正在登录 ..."}));
    // A database found at the default place never brings up the file dialog.
    QVERIFY(ui.dialogs().isEmpty());
    // After a successful Connect the global accessor must return this very instance.
    QCOMPARE(dmData(), &dm);
}

void TstConnection::opensConfiguredFolder()
{
    // A folder named by config.ini only applies to database files, so a server run has nothing to
    // check.
    SKIP_ON_SERVER("the data folder config.ini names");
    TempExeDir dir;
    QTemporaryDir shared;
    makeContractDatabase(shared.path());
    // The ds value ends with a separator; the same setting without it is one of the failure rows.
    // The section is spelled [Config] here but is still found.
    dir.writeConfig("[Config]\nds=" + shared.path().toUtf8() + "/\n");
    ScriptedDialogs ui;
    TdmData dm;
    QVERIFY(dm.Connect());
    QCOMPARE(dm.db().filePath(), shared.filePath("Contract.db"));
}

void TstConnection::failures_data()
{
    QTest::addColumn<QByteArray>("config");
    // Besides raw bytes, the values "sqlite", "empty" and "sqlite-other" select special
    // preparations in failures().
    QTest::addColumn<QByteArray>("databaseBytes"); // empty: no file at all

    QTest::newRow("no database file") << QByteArray() << QByteArray();
    QTest::newRow("ds points nowhere")
        << QByteArray("[config]\nds=/nonexistent/place/\n") << QByteArray();
    // $EXE is replaced by the temporary folder in failures(). A real database sits in data/, but
    // ds lacks its trailing separator, so Connect must still fail.
    QTest::newRow("ds without trailing separator")
        << QByteArray("[config]\nds=$EXE/data\n") << QByteArray("sqlite");
    QTest::newRow("file is not a database") << QByteArray() << QByteArray("not a database at all");
    QTest::newRow("empty file") << QByteArray() << QByteArray("empty");
    QTest::newRow("database of another program") << QByteArray() << QByteArray("sqlite-other");
    // The explicit length keeps the bytes after the embedded zero. The 19 bytes end right after
    // the newline that follows "[config".
    QTest::newRow("config.ini with garbage")
        << QByteArray("\xff\xfe\x00garbage\n[config\n]\n", 19) << QByteArray();
}

void TstConnection::failures()
{
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, databaseBytes);
    TempExeDir dir;
    // replace() edits config in place; rows without $EXE are written unchanged.
    dir.writeConfig(config.replace("$EXE", dir.path().toUtf8()));
    const QString dbFile = dir.file("data/Contract.db");
    // A valid contract database that only a mis-read ds value would reach.
    if (databaseBytes == "sqlite") {
        SKIP_ON_SERVER("a data folder config.ini names without its separator");
        makeContractDatabase(dir.file("data"));
    } else if (databaseBytes == "empty") {
        writeFile(dbFile, QByteArray());
    } else if (databaseBytes == "sqlite-other") {
        Database other(QStringLiteral("other"));
        QDir().mkpath(dir.file("data"));
        QVERIFY(other.create(dbFile));
        QVERIFY(other.exec("CREATE TABLE Something(x)"));
    } else if (!databaseBytes.isEmpty()) {
        writeFile(dbFile, databaseBytes);
    }
    // The bytes are captured before Connect so the check at the end can prove the file was left
    // unchanged; a missing file gives an empty array.
    const QByteArray before = QFile::exists(dbFile) ? [&] {
        QFile f(dbFile);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }() : QByteArray();

    ScriptedDialogs ui; // nothing queued: the dialog is cancelled
    TdmData dm;
    int failedCalls = 0;
    TdmData::ConnectHooks hooks;
    hooks.failed = [&] { ++failedCalls; };
    // The cancelled dialog ends the loop, so Connect fails and the failed hook fires exactly once.
    QVERIFY(!dm.Connect(hooks));
    QVERIFY(!dm.connected());
    QVERIFY(!dm.db().isOpen());
    QCOMPARE(failedCalls, 1);
    QCOMPARE(ui.dialogs().size(), 1);
    QCOMPARE(ui.dialogs().first().title, QStringLiteral("连接网络数据库"));
    // The dialog opens in the program's folder and filters for *.db files.
    QCOMPARE(ui.dialogs().first().dir, dir.path());
    QVERIFY(ui.dialogs().first().filter.contains("*.db"));
    // A plain failure leads straight to the dialog without any message box.
    QVERIFY(ui.messages().isEmpty());
    // A failed open never creates or changes a file.
    if (databaseBytes.isEmpty())
        QVERIFY(!QFile::exists(dbFile));
    else if (databaseBytes != "sqlite" && databaseBytes != "sqlite-other") {
        QFile f(dbFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
}

void TstConnection::pickedFilesFolderIsStoredAndOpened()
{
    SKIP_ON_SERVER("the folder of a file picked in the dialog");
    TempExeDir dir;
    QTemporaryDir shared;
    makeContractDatabase(shared.path());
    ScriptedDialogs ui;
    // Any file of the folder may be picked; the folder's Contract.db opens.
    ui.queueFile(shared.filePath("backup.db"));
    TdmData dm;
    int retries = 0;
    TdmData::ConnectHooks hooks;
    // Each pass back to the dialog counts as one retry, so one picked file gives exactly one.
    hooks.retrying = [&] { ++retries; };
    QVERIFY(dm.Connect(hooks));
    QCOMPARE(retries, 1);
    QCOMPARE(dm.db().filePath(), shared.filePath("Contract.db"));
    IniFile ini(AppPaths::configFile());
    // The picked folder is stored as ds with a trailing "/", the same form opensConfiguredFolder
    // reads.
    QCOMPARE(ini.readString("config", "ds"), shared.path() + "/");
}

void TstConnection::retriesUntilAGoodFolderIsPicked()
{
    SKIP_ON_SERVER("the folders of files picked in the dialog");
    TempExeDir dir;
    QTemporaryDir empty1, empty2, good;
    makeContractDatabase(good.path());
    ScriptedDialogs ui;
    // The first two folders hold no database, even though the second pick is named Contract.db, so
    // the dialog is shown three times before the third folder opens.
    ui.queueFile(empty1.filePath("x.db"));
    ui.queueFile(empty2.filePath("Contract.db"));
    ui.queueFile(good.filePath("Contract.db"));
    TdmData dm;
    QVERIFY(dm.Connect());
    QCOMPARE(ui.dialogs().size(), 3);
    QCOMPARE(dm.db().filePath(), good.filePath("Contract.db"));
}

void TstConnection::folderIsUsedEvenWhenSettingsCannotBeWritten()
{
    SKIP_ON_SERVER("the folder of a file picked in the dialog");
    TempExeDir dir;
    QVERIFY(QDir().mkpath(AppPaths::configFile())); // a folder: cannot be written
    QTemporaryDir good;
    makeContractDatabase(good.path());
    ScriptedDialogs ui;
    ui.queueFile(good.filePath("Contract.db"));
    TdmData dm;
    QVERIFY(dm.Connect());
    QCOMPARE(dm.db().filePath(), good.filePath("Contract.db"));
    // Failing to store the setting does not cause another dialog round.
    QCOMPARE(ui.dialogs().size(), 1);
}

namespace {

// A server no libpq connection reaches: its socket folder does not exist.
const QString kNowhere = QStringLiteral("/nonexistent-socket-folder");

// Builds the Server-kind answer the connection dialog would return, with the server text and
// password kept apart.
DatabaseChoice serverChoice(const QString& server, const QString& password)
{
    DatabaseChoice choice;
    choice.kind = DatabaseChoice::Kind::Server;
    choice.server = server;
    choice.password = password;
    return choice;
}

// Returns the whole of config.ini so the password can be searched for anywhere in it, not just
// under known keys; gives an empty array if the file cannot be read.
QByteArray configBytes()
{
    QFile f(AppPaths::configFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TstConnection::serverChosenIsStoredWithoutPassword_data()
{
    QTest::addColumn<QString>("server");         // as typed in the dialog
    QTest::addColumn<QString>("password");       // typed beside it
    QTest::addColumn<QStringList>("connection"); // what the stored string holds
    // The expected service key, which is empty unless the typed text is a bare service name.
    QTest::addColumn<QString>("service");

    const QString host = "host=" + kNowhere;
    // A password typed beside the server is dropped, while host and user stay in the stored
    // string.
    QTest::newRow("connection string, password typed")
        << host + " dbname=contracts user=li"
        << "s3cret" << QStringList{host, "user=li"} << QString();
    // A password embedded in the string is removed, and the rest is rewritten with quoted values.
    QTest::newRow("password inside the connection string")
        << host + " dbname=contracts user=li password=s3cret" << QString()
        << QStringList{"host='" + kNowhere + "'", "user='li'", "dbname='contracts'"} << QString();
    // A URI is stored in key='value' form, without its password.
    QTest::newRow("password inside a URI")
        << "postgresql://li:s3cret@/contracts?host=" + kNowhere << QString()
        << QStringList{"host='" + kNowhere + "'", "user='li'"} << QString();
    // Text without "=" is taken as a service name: the connection key stays empty and the service
    // key holds the name.
    QTest::newRow("service name") << "contracts-test-nowhere"
                                  << "s3cret" << QStringList{} << "contracts-test-nowhere";
}

// The loop's connection dialog may name a server: it is stored for the next
// start and tried at once; its password never reaches config.ini.
void TstConnection::serverChosenIsStoredWithoutPassword()
{
    QFETCH(QString, server);
    QFETCH(QString, password);
    QFETCH(QStringList, connection);
    QFETCH(QString, service);
    TempExeDir dir; // no database
    // An empty ds and no database mean the start-up attempt fails and the connection dialog comes
    // up.
    dir.writeConfig("[config]\nds=\n");
    ScriptedDialogs ui;
    // The first request answers with the server; the second request's empty answer ends the loop.
    ui.queueDatabaseChoice(serverChoice(server, password));
    ui.queueDatabaseChoice(std::nullopt);
    TdmData dm;
    int retries = 0;
    TdmData::ConnectHooks hooks;
    hooks.retrying = [&] { ++retries; };
    // The server cannot be reached, so Connect fails after exactly one retry.
    QVERIFY(!dm.Connect(hooks));
    QCOMPARE(retries, 1);

    IniFile ini(AppPaths::configFile());
    QCOMPARE(ini.readString("config", "engine"), QStringLiteral("postgresql"));
    const QString stored = ini.readString("config", "connection");
    // A stored string must exist exactly when the row expects connection parts.
    QCOMPARE(stored.isEmpty(), connection.isEmpty());
    for (const QString& part : connection)
        QVERIFY2(stored.contains(part), qPrintable(stored));
    QVERIFY(DatabaseLocation::isServer(stored) || stored.isEmpty());
    QCOMPARE(ini.readString("config", "service"), service);
    // Neither the password nor the word "password" may appear anywhere in the file.
    QVERIFY(!configBytes().contains("s3cret"));
    QVERIFY(!configBytes().contains("password"));
    QVERIFY(dm.usesServer());

    // The server was tried and said why it failed; the dialog came back on it.
    QCOMPARE(ui.lastKind(), int(mkError));
    QVERIFY2(ui.lastText().contains("无法连接数据库服务器"), qPrintable(ui.lastText()));
    QVERIFY(!ui.lastText().contains("s3cret"));
    // Two requests: the one answered with the server, and the one shown after its failure.
    QCOMPARE(ui.databaseRequests().size(), 2);
    const DatabaseChoice shown = ui.databaseRequests().last().current;
    QVERIFY(shown.isServer());
    // The reopened dialog is prefilled with the stored string, or with the service name for the
    // service row, and never with a password.
    QCOMPARE(shown.server, connection.isEmpty() ? service : stored);
    QVERIFY(shown.password.isEmpty());
    QCOMPARE(ui.databaseRequests().last().title, QStringLiteral("连接网络数据库"));
}

void TstConnection::fileChosenAfterAServer()
{
    SKIP_ON_SERVER("a database file chosen in the dialog");
    TempExeDir dir;
    // The configured server is unreachable, so the first attempt fails and the dialog follows.
    dir.writeConfig("[config]\nengine=postgresql\nconnection=host=" + kNowhere.toUtf8() +
                    " dbname=contracts\n");
    QTemporaryDir shared;
    makeContractDatabase(shared.path());
    ScriptedDialogs ui;
    DatabaseChoice file;
    // Only the file is set, so the choice is not a server, and any file of the folder may be
    // named.
    file.file = shared.filePath("any.db");
    ui.queueDatabaseChoice(file);
    TdmData dm;
    QVERIFY(dm.Connect());
    QVERIFY(!dm.db().isServer());
    QCOMPARE(dm.db().filePath(), shared.filePath("Contract.db"));
    // The server failed first, saying why; the dialog opened on it.
    QCOMPARE(ui.messages().size(), 1);
    QVERIFY(ui.databaseRequests().first().current.isServer());
    QCOMPARE(ui.databaseRequests().first().current.server,
             "host=" + kNowhere + " dbname=contracts");
    IniFile ini(AppPaths::configFile());
    // Choosing a file switches engine to sqlite and stores the folder as ds.
    QCOMPARE(ini.readString("config", "engine"), QStringLiteral("sqlite"));
    QCOMPARE(ini.readString("config", "ds"), shared.path() + "/");
    // The server stays written down, offered the next time the dialog opens.
    QCOMPARE(ini.readString("config", "connection"), "host=" + kNowhere + " dbname=contracts");
    // The request for the next dialog holds both the opened file and the remembered server.
    QVERIFY(!dm.connectionRequest().current.isServer());
    QCOMPARE(dm.connectionRequest().current.file, shared.filePath("Contract.db"));
    QCOMPARE(dm.connectionRequest().current.server, "host=" + kNowhere + " dbname=contracts");
}

void TstConnection::serverIsUsedEvenWhenSettingsCannotBeWritten()
{
    // This test runs against a server too: the server answer involves no folder.
    TempExeDir dir;
    QVERIFY(QDir().mkpath(AppPaths::configFile())); // a folder: cannot be written
    ScriptedDialogs ui;
    ui.queueDatabaseChoice(serverChoice("host=" + kNowhere + " dbname=x", QString()));
    TdmData dm;
    // The queued server fails; the next, empty request cancels, so Connect fails.
    QVERIFY(!dm.Connect());
    // The second attempt was the server, not the data folder again.
    QVERIFY(dm.usesServer());
    // The remembered path is the server string, even though it could not be written to config.ini.
    QCOMPARE(dm.databasePath(), "host=" + kNowhere + " dbname=x");
    QVERIFY2(ui.lastText().contains("无法连接数据库服务器"), qPrintable(ui.lastText()));
    QVERIFY(dm.connectionRequest().current.isServer());
}

void TstConnection::unreachableServerTestSaysWhy()
{
    TempExeDir dir;
    TdmData dm;
    // The request carries a testServer callback that can be called without any open connection.
    const DatabaseChoiceRequest request = dm.connectionRequest();
    QVERIFY(request.testServer);
    QVERIFY(!request.current.isServer());
    QString message, details;
    // The password sits inside the connection string: the failure message must not repeat it,
    // while details explain the failure.
    QVERIFY(!request.testServer(
        serverChoice("host=" + kNowhere + " dbname=x password=s3cret", QString()), &message,
        &details));
    QVERIFY2(message.contains("无法连接数据库服务器"), qPrintable(message));
    QVERIFY(!message.contains("s3cret"));
    QVERIFY(!details.isEmpty());
    QVERIFY(
        !request.testServer(serverChoice("contracts-test-nowhere", QString()), &message, &details));
    // For a service name, the message shows it in service= form.
    QVERIFY2(message.contains("service=contracts-test-nowhere"), qPrintable(message));
}

namespace {

// What a refused database must keep: its stamp, its tables and its
// contracts (a file's bytes are compared as well).
QStringList storedState(const QString& location)
{
    // Its own connection name keeps it apart from the database under test.
    Database db(QStringLiteral("state"));
    if (!db.open(location))
        return {QStringLiteral("<cannot open>")};
    // The first entry is the stored version stamp, read with the dialect's own query.
    QStringList state{db.scalar(db.dialect().readVersion()).toString()};
    QStringList tables = columnTexts(db, db.dialect().tableNames());
    // Sorted so that the order in which the engine lists tables does not matter.
    tables.sort(Qt::CaseInsensitive);
    state += tables;
    // Contract names are added only when that table exists, since one row drops it.
    if (tables.contains(QStringLiteral("Contract"), Qt::CaseInsensitive))
        state += columnTexts(db, QStringLiteral("SELECT F_name FROM Contract ORDER BY F_cltID"));
    return state;
}

} // namespace

void TstConnection::refusedFileIsUntouched_data()
{
    QTest::addColumn<QStringList>("statements"); // run on a new database of the system
    QTest::addColumn<int>("version");            // stamped afterwards; -1 as it is
    QTest::addColumn<QString>("message");        // empty: the database is simply not ours
    QTest::addColumn<int>("questions");

    // The Contract table is dropped, so nothing of this program is left to recognise.
    QTest::newRow("another program's database")
        << QStringList{"DROP TABLE Contract", "CREATE TABLE Something(x INTEGER)"} << -1
        << QString() << 0;
    // Contract exists with two rows but lacks its key column F_ID.
    QTest::newRow("contract table without its key")
        << QStringList{"DROP TABLE Contract",
                       "CREATE TABLE Contract(F_cltID INTEGER, F_code TEXT, F_name TEXT)",
                       "INSERT INTO Contract VALUES(1, 'A', 'a')",
                       "INSERT INTO Contract VALUES(2, 'B', 'b')"}
        << -1 << "数据表 Contract 缺少关键字段 F_ID" << 0;
    // A stamp one above the current schema version.
    QTest::newRow("newer than the program")
        << QStringList{} << Schema::kCurrentVersion + 1 << "比本程序新" << 0;
    // Stamp 0 means unstamped. The conversion question is asked once, and the default "no"
    // declines it.
    QTest::newRow("no version stamp, conversion declined") << QStringList{} << 0 << QString() << 1;
}

void TstConnection::refusedFileIsUntouched()
{
    QFETCH(QStringList, statements);
    QFETCH(int, version);
    QFETCH(QString, message);
    QFETCH(int, questions);
    TempExeDir dir;
    const QString file = makeContractDatabase(dir.file("data"));
    {
        // The inner scope closes the preparing connection before the snapshot is taken.
        Database db("prepare");
        QVERIFY(db.open(file));
        for (const QString& sql : statements)
            QVERIFY2(db.exec(sql), qPrintable(sql));
        // -1 leaves the stamp that makeContractDatabase wrote.
        if (version >= 0)
            QVERIFY(setStoredVersion(db, version));
        // The journal mode of a file that comes from elsewhere.
        if (!db.isServer())
            QVERIFY(db.exec("PRAGMA journal_mode=DELETE"));
    }
    // Taken only after the preparing connection has closed, so the comparison at the end covers
    // Connect alone.
    const FileSnapshot before = snapshotOf(file);
    // Opening a file would change its header: its bytes tell enough.
    const QStringList stateBefore = testOnServer() ? storedState(file) : QStringList();

    ScriptedDialogs ui; // questions get "no", the folder dialog is cancelled
    TdmData dm;
    QVERIFY(!dm.Connect());
    QVERIFY(!dm.db().isOpen());
    // Counts the questions that got the default "no", which must match the row.
    QCOMPARE(ui.unansweredQuestions(), questions);
    if (message.isEmpty()) {
        // A file that is not ours leads on to the folder dialog unsaid; a
        // server, which has no folder to pick, says why it was refused.
        const qsizetype asked = ui.messages().size() - (testOnServer() ? 1 : 0);
        QVERIFY(asked >= 0);
        for (qsizetype i = 0; i < asked; ++i)
            QCOMPARE(ui.messages().at(i).kind, int(mkQuestion));
        if (testOnServer()) {
            // The server was reached: its database is what is refused.
            QCOMPARE(ui.lastKind(), int(mkError));
            QVERIFY2(ui.lastText().contains("不能使用") &&
                         !ui.lastText().contains("无法连接数据库服务器"),
                     qPrintable(ui.lastText()));
        }
    } else {
        QCOMPARE(ui.lastKind(), int(mkError));
        QVERIFY2(ui.lastText().contains(message), qPrintable(ui.lastText()));
    }
    // Whatever was refused, the file's snapshot must match the one taken before Connect.
    QVERIFY(snapshotOf(file) == before);
    if (testOnServer())
        QCOMPARE(storedState(file), stateBefore);
}

void TstConnection::unstampedDatabaseIsConvertedOnTheOperatorsYes()
{
    TempExeDir dir;
    const QString file = makeContractDatabase(dir.file("data"));
    {
        Database db("prepare");
        QVERIFY(db.open(file));
        // A row that the conversion must keep.
        QVERIFY(db.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(4, '留下')"));
        // Dropping a column and stamping 0 makes the database one the conversion has to repair.
        QVERIFY(db.exec("ALTER TABLE Contract DROP COLUMN F_SZ5"));
        QVERIFY(setStoredVersion(db, 0));
    }
    ScriptedDialogs ui;
    // Answer 1 accepts the conversion question.
    ui.queueAnswer(1);
    TdmData dm;
    QVERIFY(dm.Connect());
    // The single question is the only message, and no dialog follows.
    QCOMPARE(ui.messages().size(), 1);
    QCOMPARE(ui.lastKind(), int(mkQuestion));
    QVERIFY(ui.lastText().contains("版本标记"));
    QVERIFY(ui.dialogs().isEmpty());
    // After conversion the stamp is current, verify reports nothing, and the added row is still
    // there.
    QCOMPARE(Schema::version(dm.db()), Schema::kCurrentVersion);
    QVERIFY(Schema::verify(dm.db()).isEmpty());
    QCOMPARE(dm.QueryString("SELECT F_name FROM Contract WHERE F_cltID = 4"), QString("留下"));
}

void TstConnection::readOnlyFolderOpensReadOnly()
{
    SKIP_ON_SERVER("the rights of the database file's folder");
    TempExeDir dir;
    const QString file = makeContractDatabase(dir.file("data"));
    {
        Database db("wal"); // used before: in WAL mode, which needs files beside it
        QVERIFY(db.open(file));
        // Writes a row whose value is read back later through the read-only connection.
        QVERIFY(db.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(1, '只读')"));
    }
    const FileSnapshot before = snapshotOf(file);
    ScriptedDialogs ui;
    TdmData dm;
    {
        // Write rights on data/ are withdrawn for this scope only; holds() confirms they really
        // are.
        ReadOnlyFolder readOnly(dir.file("data"));
        QVERIFY(readOnly.holds());
        QVERIFY(dm.Connect());
        QVERIFY(dm.readOnly());
        QCOMPARE(ui.messages().size(), 1);
        // Exactly one warning explains that the database opened read-only.
        QCOMPARE(ui.lastKind(), int(mkWarning));
        QVERIFY2(ui.lastText().contains("只读") && ui.lastText().contains("不能写入"),
                 qPrintable(ui.lastText()));
        QVERIFY(ui.dialogs().isEmpty());
        QCOMPARE(dm.QueryString("SELECT F_name FROM Contract"), QString("只读"));
        // Writes must fail on the read-only connection.
        QVERIFY(!dm.ExecSql("UPDATE Contract SET F_name = 'x'"));
        // Closed inside the scope, before the folder's rights return, so the snapshot afterwards
        // reflects only reading.
        dm.db().close();
    }
    QVERIFY(snapshotOf(file) == before);
}

QTEST_GUILESS_MAIN(TstConnection)
#include "tst_connection.moc"
