/*
 * Runs the command-line administration tool in-process through runAdmin and checks its exit codes,
 * its output and what stays on disk or on the server. As the checks show, code 0 is success, 1 is
 * a refused or failed command and 2 is wrong use. makeFile builds databases the tool must refuse.
 * snapshotOf and serverState capture what a refusal must leave unchanged, and each is compared
 * before and after every command. Tests that need a real file skip themselves on the server
 * engine.
 */
#include "app/AdminCommands.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/SqlDialect.h"
#include "data/TransactionGuard.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class TstAdmin : public QObject
{
    Q_OBJECT

private slots:
    void helpListsCommands();
    void wrongUse_data();
    void wrongUse();
    void initCreatesADatabaseOnce();
    void compact();
    void backup();
    void backupNeedsATarget_data();
    void backupNeedsATarget();
    void refusedFilesAreUntouched_data();
    void refusedFilesAreUntouched();
    void unstampedDatabaseIsConvertedOnlyWhenAsked();
    void failuresAreOneChineseSentence_data();
    void failuresAreOneChineseSentence();
    void readOnlyFolderCanBeBackedUp();
};

namespace {
using Run = AdminRun;

Run admin(const QStringList& args)
{
    return runAdmin(args);
}
} // namespace

void TstAdmin::helpListsCommands()
{
    const Run r = admin({"--help"});
    QCOMPARE(r.rc, 0);
    // Each command name must be followed by a space, so a longer word that merely starts with it
    // does not pass.
    for (const char* c : {"init", "demo", "backup", "restore", "compact", "import", "report"})
        QVERIFY2(r.out.contains(QString::fromLatin1(c) + " "), c);
}

void TstAdmin::wrongUse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown") << QStringList{"frobnicate"};
    QTest::newRow("init without folder") << QStringList{"init"};
    QTest::newRow("init with two folders") << QStringList{"init", "a", "b"};
}

void TstAdmin::wrongUse()
{
    QFETCH(QStringList, args);
    const Run r = admin(args);
    // Wrong use gives code 2 and a message on the error stream, which is distinct from code 1 for
    // a refused command.
    QCOMPARE(r.rc, 2);
    QVERIFY(!r.err.isEmpty());
}

void TstAdmin::initCreatesADatabaseOnce()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("new/data");
    // new/data does not exist beforehand, so init must also make the missing parent folders.
    Run r = admin({"init", folder});
    QCOMPARE(r.rc, 0);
    Database db;
    QVERIFY(db.open(folder + "/Contract.db"));
    QVERIFY(Schema::isContractDatabase(db));
    QVERIFY(db.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(1, 'x')"));
    db.close();

    // The second init on the same folder is refused with code 1, and the row inserted above proves
    // the existing file was kept.
    r = admin({"init", folder});
    QCOMPARE(r.rc, 1);
    QVERIFY(r.err.contains("不覆盖"));
    QVERIFY(db.open(folder + "/Contract.db"));
    QCOMPARE(db.scalar("SELECT count(*) FROM Contract").toInt(), 1);
}

void TstAdmin::compact()
{
    QTemporaryDir dir;
    QCOMPARE(admin({"init", dir.path()}).rc, 0);
    QCOMPARE(admin({"compact", dir.path()}).rc, 0);
    QTemporaryDir empty;
    // Compacting a folder that has no database fails, and it must not create one there.
    QCOMPARE(admin({"compact", empty.path()}).rc, 1);
    QVERIFY(!QFileInfo::exists(empty.filePath("Contract.db")));
}

void TstAdmin::backup()
{
    QTemporaryDir dir;
    QCOMPARE(admin({"init", dir.path()}).rc, 0);
    {
        Database db("fill");
        QVERIFY(db.open(dir.filePath("Contract.db")));
        QVERIFY(db.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(1, '备份')"));
    }
    const QString copy = dir.filePath("copy.back");
    QCOMPARE(admin({"backup", dir.path(), copy}).rc, 0);
    Database db("copy");
    // The backup is itself a database file that opens directly and holds the inserted row.
    QVERIFY(db.open(copy));
    QCOMPARE(db.scalar("SELECT F_name FROM Contract").toString(), QStringLiteral("备份"));
    db.close();
    // An existing file is never overwritten.
    const Run again = admin({"backup", dir.path(), copy});
    QCOMPARE(again.rc, 1);
    // A backup without a target is wrong use (2), not a failure.
    QCOMPARE(admin({"backup", dir.path()}).rc, 2);
}

namespace {

void exec(Database& db, const QString& sql)
{
    // A failure here ends the whole program, because the fixture cannot be built without this
    // statement.
    QString error;
    if (!db.exec(sql, {}, &error))
        qFatal("%s: %s", qPrintable(sql), qPrintable(error));
}

// Database files in the rollback-journal mode a file from elsewhere has: a
// program that switches it to WAL changes its header. Returns where the
// commands find it: the folder, or on a server the database's location for
// the kinds a server can hold (a stamp older or newer than the program).
QString makeFile(const QString& folder, const QString& kind)
{
    const QString path = QDir(folder).filePath("Contract.db");
    Database db("fixture");
    // These two kinds are built on either engine: newer is stamped kCurrentVersion + 1, and
    // unstamped is stamped 0. All other kinds are built as a file.
    if (kind == "newer" || kind == "unstamped") {
        const QString location = makeContractDatabase(folder);
        db.open(location);
        if (!setStoredVersion(db, kind == "newer" ? Schema::kCurrentVersion + 1 : 0))
            qFatal("cannot stamp the database's version");
        exec(db, "INSERT INTO Contract(F_cltID, F_name) VALUES(1, '旧合同')");
        // On a server the location goes to the commands. A file falls through to the journal-mode
        // change, and the folder is returned.
        if (db.isServer())
            return location;
    } else {
        QDir().mkpath(folder);
        db.create(path);
        if (kind == "other program")
            exec(db, "CREATE TABLE Something(x)");
        else if (kind == "contract without key")
            exec(db, "CREATE TABLE Contract(F_cltID INTEGER, F_code TEXT, F_name TEXT)");
        else if (kind == "key that is no key")
            exec(db, "CREATE TABLE Contract(F_ID INTEGER DEFAULT 0, F_cltID INTEGER, F_name TEXT)");
        else if (kind == "receipts without key") {
            exec(db, "CREATE TABLE Contract(F_ID INTEGER PRIMARY KEY AUTOINCREMENT, F_cltID "
                     "INTEGER, F_name TEXT)");
            exec(db, "CREATE TABLE t_SKrec(F_cltID INTEGER, F_SKprice REAL)");
        }
        // Every kind except "other program" gets three contracts, c1 to c3, so a refusal would
        // have rows it could lose.
        if (kind != "other program")
            for (int i = 1; i <= 3; ++i)
                exec(db, QString("INSERT INTO Contract(F_cltID, F_name) VALUES(%1, 'c%1')").arg(i));
    }
    exec(db, "PRAGMA journal_mode=DELETE");
    return folder;
}

// What a refusal must leave of a server's database: its stamp and contracts.
QStringList serverState(const QString& location)
{
    Database db("state");
    if (!db.open(location))
        return {QStringLiteral("<cannot open>")};
    // The stamp comes first, then the contract names in F_ID order, all as text.
    return QStringList{db.scalar(db.dialect().readVersion()).toString()} +
           columnTexts(db, "SELECT F_name FROM Contract ORDER BY F_ID");
}

} // namespace

void TstAdmin::backupNeedsATarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "  ";
}

void TstAdmin::backupNeedsATarget()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    QCOMPARE(admin({"init", dir.path()}).rc, 0);
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    const Run r = admin({"backup", dir.path(), target});
    QCOMPARE(r.rc, 2);
    // A blank target is wrong use: nothing on standard output, no file added to the folder and no
    // .tmp file left in the working directory.
    QVERIFY(r.out.isEmpty());
    QVERIFY(!r.err.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    QCOMPARE(QDir::current().entryList({"*.tmp"}, QDir::Files), QStringList());
}

void TstAdmin::refusedFilesAreUntouched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("another program's database") << "other program"
                                                << "缺少 Contract 表";
    QTest::newRow("contract table without its key") << "contract without key"
                                                    << "数据表 Contract 缺少关键字段 F_ID";
    QTest::newRow("key column that numbers nothing") << "key that is no key"
                                                     << "F_ID 不是自动编号的主键";
    QTest::newRow("receipts table without its key") << "receipts without key"
                                                    << "数据表 t_SKrec 缺少关键字段 F_ID";
    QTest::newRow("newer than the program") << "newer"
                                            << "比本程序新";
    QTest::newRow("no version stamp") << "unstamped"
                                      << "--convert";
}

void TstAdmin::refusedFilesAreUntouched()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir, out;
    const QString where = makeFile(dir.path(), kind);
    // makeFile returns the folder itself for a file; anything else is a server location.
    const bool server = where != dir.path();
    const FileSnapshot before = snapshotOf(QDir(dir.path()).filePath("Contract.db"));
    const QStringList stateBefore = server ? serverState(where) : QStringList();
    for (const QStringList& args :
         {QStringList{"compact", where}, QStringList{"backup", where, out.filePath("b")}}) {
        const Run r = admin(args);
        QCOMPARE(r.rc, 1);
        QVERIFY2(r.err.contains(reason), qPrintable(r.err));
        // The error starts with the refused command's own phrase, and the reason follows it.
        QVERIFY2(r.err.startsWith(args.first() == "compact" ? "不能压缩" : "不能备份"),
                 qPrintable(r.err));
        QVERIFY(snapshotOf(QDir(dir.path()).filePath("Contract.db")) == before);
        if (server)
            QCOMPARE(serverState(where), stateBefore);
        QVERIFY(QDir(out.path()).isEmpty());
    }
}

void TstAdmin::unstampedDatabaseIsConvertedOnlyWhenAsked()
{
    QTemporaryDir dir;
    const QString where = makeFile(dir.path(), "unstamped");
    const bool server = where != dir.path();
    const FileSnapshot before = snapshotOf(QDir(dir.path()).filePath("Contract.db"));
    const QStringList stateBefore = server ? serverState(where) : QStringList();
    // Without --convert an unstamped database is refused and left as it was. With --convert,
    // compact stamps the current version and keeps the old contract.
    Run r = admin({"compact", where});
    QCOMPARE(r.rc, 1);
    QVERIFY(snapshotOf(QDir(dir.path()).filePath("Contract.db")) == before);
    if (server)
        QCOMPARE(serverState(where), stateBefore);
    r = admin({"compact", "--convert", where});
    QVERIFY2(r.rc == 0, qPrintable(r.err));
    QVERIFY(r.out.contains("已转换"));
    Database db("converted");
    QVERIFY(db.open(server ? where : dir.filePath("Contract.db")));
    QCOMPARE(Schema::version(db), Schema::kCurrentVersion);
    QCOMPARE(db.scalar("SELECT F_name FROM Contract WHERE F_cltID = 1").toString(),
             QStringLiteral("旧合同"));
}

void TstAdmin::failuresAreOneChineseSentence_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("args"); // $DIR is the database's folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("compact a damaged file")
        << "damaged" << QStringList{"compact", "$DIR"} << "损坏";
    QTest::newRow("compact a file that is no database")
        << "garbage" << QStringList{"compact", "$DIR"} << "不是数据库";
    QTest::newRow("back up a file that is no database")
        << "garbage" << QStringList{"backup", "$DIR", "$DIR/备份"} << "不是数据库";
    QTest::newRow("compact an empty folder")
        << "" << QStringList{"compact", "$DIR"} << "没有数据库";
    QTest::newRow("back up into a missing folder")
        << "database" << QStringList{"backup", "$DIR", "$DIR/没有/备份"} << "文件夹不存在";
    QTest::newRow("init where no folder can be made")
        << "garbage" << QStringList{"init", "$DIR/Contract.db/子"} << "无法创建文件夹";
}

void TstAdmin::failuresAreOneChineseSentence()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, args);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString file = dir.filePath("Contract.db");
    if (kind == "garbage") {
        // 5000 bytes of 'x' under the database's name: the file exists but is no database.
        writeFile(file, QByteArray(5000, 'x'));
    } else if (kind == "database") {
        // contract-admin names a server's database by its location.
        const QString location = makeContractDatabase(dir.path());
        if (testOnServer())
            args.replaceInStrings(QRegularExpression("^\\$DIR$"), location);
    } else if (kind == "damaged") {
        SKIP_ON_SERVER("a damaged file's pages");
        makeContractDatabase(dir.path());
        {
            Database db("fill");
            QVERIFY(db.open(file));
            exec(db, "PRAGMA journal_mode=DELETE");
            QVERIFY(db.exec("CREATE TABLE Filler(x)"));
            // One transaction holds 3000 rows of 200 characters, about 600 000 characters of
            // filler, so the middle of the file lies among filler pages.
            TransactionGuard tx(db);
            for (int i = 0; i < 3000; ++i)
                QVERIFY(db.exec("INSERT INTO Filler VALUES(:x)", {{":x", QString(200, 'f')}}));
            QVERIFY(tx.commit());
        }
        // Overwrite pages in the middle of the file, where the filler lies.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(f.size() / 2);
        // Writes 8 × 4096 = 32768 bytes of 0x5a, starting from the middle of the file.
        f.write(QByteArray(8 * 4096, '\x5a'));
    }
    // Any remaining $DIR, inside longer arguments too, becomes the temporary folder.
    args.replaceInStrings("$DIR", dir.path());
    const Run r = admin(args);
    QCOMPARE(r.rc, 1);
    QVERIFY(r.out.isEmpty());
    const QString text = r.err.trimmed();
    // The message must be a single line, and it must name the expected reason.
    QVERIFY2(!text.contains('\n'), qPrintable(r.err));
    QVERIFY2(text.contains(reason), qPrintable(r.err));
    // Nothing of the engine's English: take out the paths, the file name and
    // the option the sentence names, and no word of letters is left.
    QString words = text;
    words.remove(QDir::toNativeSeparators(dir.path()));
    words.remove("Contract.db").remove("--verbose").remove("--convert");
    // A run of three or more Latin letters would be engine English left in the message.
    QVERIFY2(!words.contains(QRegularExpression("[A-Za-z]{3,}")), qPrintable(r.err));

    const Run verbose = admin(QStringList{"--verbose"} + args);
    QCOMPARE(verbose.rc, 1);
    // The verbose message must begin with the short message's text up to its first full-width
    // opening parenthesis, or with all of it when there is none.
    QVERIFY(verbose.err.startsWith(text.section("（", 0, 0)));
    // The engine's own report is there for whoever asks.
    if (args.first() != "init" && (kind == "damaged" || kind == "garbage"))
        QVERIFY2(verbose.err.trimmed().contains('\n'), qPrintable(verbose.err));
}

void TstAdmin::readOnlyFolderCanBeBackedUp()
{
    SKIP_ON_SERVER("the rights of the database file's folder");
    QTemporaryDir dir, out;
    makeContractDatabase(dir.path());
    {
        // In use before: the file is in WAL mode, which needs files beside it.
        Database db("wal");
        QVERIFY(db.open(dir.filePath("Contract.db")));
        QVERIFY(db.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(1, '只读')"));
    }
    const FileSnapshot before = snapshotOf(QDir(dir.path()).filePath("Contract.db"));
    {
        ReadOnlyFolder readOnly(dir.path());
        // When the folder's rights cannot be taken away, the test stops here.
        QVERIFY(readOnly.holds());
        const Run backup = admin({"backup", dir.path(), out.filePath("copy.back")});
        // Backup only reads, so it must succeed in a read-only folder; compact must fail with one
        // line saying it cannot write.
        QVERIFY2(backup.rc == 0, qPrintable(backup.err));
        const Run compact = admin({"compact", dir.path()});
        QCOMPARE(compact.rc, 1);
        QVERIFY2(compact.err.contains("不能写入"), qPrintable(compact.err));
        QVERIFY(!compact.err.trimmed().contains('\n'));
    }
    // Checked after the rights come back: the file, its time and the folder's file list are as
    // before, so neither command left anything beside the database.
    QVERIFY(snapshotOf(QDir(dir.path()).filePath("Contract.db")) == before);
    Database copy("copy");
    QVERIFY(copy.open(out.filePath("copy.back")));
    QCOMPARE(copy.scalar("SELECT F_name FROM Contract").toString(), QStringLiteral("只读"));
}

// Creates a QCoreApplication, whose destruction runs the post routine that drops the server
// databases.
QTEST_GUILESS_MAIN(TstAdmin)
#include "tst_admin.moc"
