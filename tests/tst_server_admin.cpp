/*
 * Runs whole-database maintenance against both the file engine and a database server. It covers
 * compacting and restoring while a second connection is open, the command-line tool's demo, init,
 * backup, restore, compact and migrate commands run through runAdmin, and how a backup folder is
 * resolved for a server location. Tests that need a database build their own, either in a
 * temporary folder or as a fresh empty server database. Server-only tests skip unless
 * testOnServer() reports a server, and the others branch on Database::isServer() where the two
 * engines behave differently. The anonymous-namespace helpers read single values through
 * Database::scalar and build demo files with the tool itself.
 */
#include "common/ServerStatement.h"
#include "data/Backup.h"
#include "data/CompactDatabase.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/ServerMigration.h"
#include "data/ServerTools.h"
#include "maintenance/BackupRestore.h"
#include "platform/AppPaths.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// Whole-database jobs while others are connected, on both engines, and on a
// server: the command-line tool's commands and the move of a database file
// onto a server.
class TstServerAdmin : public QObject
{
    Q_OBJECT

private slots:
    void compactWhileOthersAreConnected();
    void restoreRefusedWhileOthersAreConnected();
    void adminCommandsOnAServer();
    void restoreRefusesArchivesItCannotUse_data();
    void restoreRefusesArchivesItCannotUse();
    void migrateCopiesEveryRow();
    void migrateRefuses_data();
    void migrateRefuses();
    void backupFolderOfAServerDatabase();
};

namespace {

// Reads one value through Database::scalar as a 64-bit integer; callers use it for count, min and
// max queries.
qint64 count(Database& db, const QString& sql)
{
    return db.scalar(sql).toLongLong();
}

// The name is bound as a parameter, not spliced into the SQL; tests give each insert a distinct
// name such as 'kept' or 'after' so a count shows which rows survived a compact or restore.
qint64 contractsNamed(Database& db, const QString& name)
{
    return db.scalar("SELECT count(*) FROM Contract WHERE F_name = :n", {{":n", name}})
        .toLongLong();
}

// Opens the location under its own connection name and asks Schema::inspect for its state; true
// only when create, inspect and the Empty state all hold, which the refusal tests use to show
// nothing was left on the target.
bool isEmptyDatabase(const QString& location)
{
    Database db(QStringLiteral("check-empty"));
    Schema::Inspection found;
    return db.create(location) && Schema::inspect(db, &found) &&
           found.state == Schema::State::Empty;
}

// A demo database file of the system with `contracts` contracts; its path.
QString demoFile(const QString& folder, int contracts)
{
    // A failed demo run aborts the whole test binary through qFatal, since every caller depends on
    // the file existing; the path returned assumes the tool names its file Contract.db.
    const AdminRun r = runAdmin({"demo", folder, "--contracts", QString::number(contracts)});
    if (r.rc != 0)
        qFatal("demo file: %s", qPrintable(r.err));
    return QDir(folder).filePath("Contract.db");
}

} // namespace

// On a server, compacting succeeds beside another session; on a file database CompactDatabase
// refuses and reports inUse, and only succeeds once the other connection has closed.
void TstServerAdmin::compactWhileOthersAreConnected()
{
    TempExeDir dir;
    const QString location = makeContractDatabase(dir.file("data"));
    Database db("compacting");
    Database other("other-workstation");
    QVERIFY(db.open(location));
    QVERIFY(other.open(location));
    QVERIFY(db.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(1, 'kept')"));

    QString error;
    // inUse starts true so the server branch proves CompactDatabase clears it rather than leaving
    // it untouched.
    bool inUse = true;
    const bool compacted = CompactDatabase(db, &error, nullptr, &inUse);
    if (db.isServer()) {
        // VACUUM works beside other sessions.
        QVERIFY2(compacted, qPrintable(error));
        QVERIFY(!inUse);
    } else {
        QVERIFY(!compacted);
        QVERIFY(inUse);
        // Only the text before the first newline is checked, so the in-use message must lead the
        // error and detail lines may follow it.
        QVERIFY2(error.section('\n', 0, 0).contains("其他工作站"), qPrintable(error));
        // The other connection goes on reading and writing.
        QVERIFY(other.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(2, 'other')"));
        other.close();
        QVERIFY2(CompactDatabase(db, &error, nullptr, &inUse), qPrintable(error));
        QVERIFY(!inUse);
        // The file is everyone's again afterwards.
        QVERIFY(other.open(location));
        QVERIFY(other.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(3, 'after')"));
        QCOMPARE(contractsNamed(db, "after"), 1);
    }
    QCOMPARE(contractsNamed(db, "kept"), 1);
}

// The backup holds only 'before'; 'after' is added later. With another workstation connected,
// restore returns InUse, makes no safety copy and changes nothing. Once that connection is gone,
// the restore replaces the data, so 'after' and the other workstation's 'other' row both vanish.
void TstServerAdmin::restoreRefusedWhileOthersAreConnected()
{
    TempExeDir dir;
    const QString location = makeContractDatabase(dir.file("data"));
    const QString folder = dir.file("backup");
    QVERIFY(QDir().mkpath(folder));
    Database db("restoring");
    QVERIFY(db.open(location));
    QVERIFY(db.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(1, 'before')"));
    // The archive goes into the same folder later passed to restore, so the folder listing shows
    // whether a refused restore wrote a safety copy beside it.
    const QString backup = QDir(folder).filePath("dp20260101.back");
    QString error;
    QCOMPARE(Backup::copyDatabase(db, backup, &error), Backup::Result::Written);
    QVERIFY(db.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(2, 'after')"));

    BackupRestore::PreparedRestore prepared;
    // prepare checks the archive against the live database path before any restore runs; reason()
    // and details() together explain a refusal.
    QVERIFY2(prepared.prepare(backup, db.filePath()),
             qPrintable(prepared.reason() + prepared.details()));
    {
        Database other("other-workstation");
        QVERIFY(other.open(location));
        const BackupRestore::Result refused = BackupRestore::restore(db, prepared, folder);
        QCOMPARE(refused.outcome, BackupRestore::Outcome::InUse);
        QVERIFY2(refused.reason.contains("其他工作站"), qPrintable(refused.reason));
        QVERIFY(refused.safetyCopy.isEmpty());
        QCOMPARE(contractsNamed(db, "after"), 1);
        // The folder still holds just the archive, which proves the refused restore wrote nothing
        // there.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"dp20260101.back"});
        QVERIFY(other.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(3, 'other')"));
    }
    // A reader connection of the restoring program's own lists is no other
    // workstation.
    pg_conn* reader = nullptr;
    // The guard runs on every exit from the test, including a failing QVERIFY, so a reader opened
    // in the server branch is disconnected.
    const auto closeReader = qScopeGuard([&] { ServerStatement::disconnect(reader); });
    // On a server, a second connection built from the same settings stands for the program's own
    // list reader, and the restore must succeed with it open.
    if (db.isServer()) {
        reader = ServerStatement::connect(ServerStatement::settingsOf(db), &error);
        QVERIFY2(reader, qPrintable(error));
    }
    const BackupRestore::Result result = BackupRestore::restore(db, prepared, folder);
    QVERIFY2(result.outcome == BackupRestore::Outcome::Restored, qPrintable(result.error));
    // A successful restore reports a safety copy that exists as a file.
    QVERIFY(QFileInfo(result.safetyCopy).isFile());
    QCOMPARE(contractsNamed(db, "before"), 1);
    QCOMPARE(contractsNamed(db, "after"), 0);
    QCOMPARE(contractsNamed(db, "other"), 0);
    // Still a database of this version that takes new rows.
    QCOMPARE(Schema::version(db), Schema::kCurrentVersion);
    QVERIFY(db.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(4, 'new')"));
    QCOMPARE(contractsNamed(db, "new"), 1);
}

// Runs the tool end to end on a server. demo fills an empty database, and init into it is refused.
// backup writes one archive and will not overwrite it. Restore into the full database is refused,
// while restore into a fresh one reproduces every table by row count and checksum. compact reports
// VACUUM.
void TstServerAdmin::adminCommandsOnAServer()
{
    if (!testOnServer())
        QSKIP("needs a server");
    QTemporaryDir dir;
    const QString demo = makeEmptyServerDatabase();
    AdminRun r = runAdmin({"demo", demo, "--contracts", "20"});
    QCOMPARE(r.rc, 0);
    QVERIFY2(r.out.contains("合同 20 份"), qPrintable(r.out));
    // init and demo only ever fill an empty database.
    r = runAdmin({"init", demo});
    QCOMPARE(r.rc, 1);
    QVERIFY2(r.err.contains("不是空的"), qPrintable(r.err));

    const QString archive = dir.filePath("demo.back");
    r = runAdmin({"backup", demo, archive});
    QVERIFY2(r.rc == 0, qPrintable(r.err));
    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first five bytes must be the PGDMP signature that server dump archives begin with.
    QCOMPARE(file.read(5), QByteArray("PGDMP"));
    // Only the archive is in the folder, so backup left no temporary files beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"demo.back"});
    r = runAdmin({"backup", demo, archive});
    // A second backup to an existing archive path fails with rc 1 instead of overwriting it.
    QCOMPARE(r.rc, 1);

    r = runAdmin({"restore", demo, archive});
    QCOMPARE(r.rc, 1);
    QVERIFY2(r.err.contains("不是空的"), qPrintable(r.err));

    const QString copy = makeEmptyServerDatabase();
    r = runAdmin({"restore", copy, archive});
    QVERIFY2(r.rc == 0, qPrintable(r.err));
    Database a("demo"), b("copy");
    QVERIFY(a.open(demo));
    QVERIFY(b.open(copy));
    // Every schema table is compared by row count and checksum between source and restored copy.
    for (const Schema::Table& t : Schema::tables()) {
        qint64 rowsA = 0, rowsB = 0;
        QString sumA, sumB;
        QVERIFY(ServerMigration::checksum(a, t.name, &rowsA, &sumA));
        QVERIFY(ServerMigration::checksum(b, t.name, &rowsB, &sumB));
        QCOMPARE(rowsB, rowsA);
        QCOMPARE(sumB, sumA);
    }
    // The restored keys go on from where they were.
    const qint64 last = count(b, "SELECT max(F_ID) FROM Contract");
    QVERIFY(b.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(1, 'next')"));
    QCOMPARE(b.lastInsertedId(), last + 1);

    r = runAdmin({"compact", demo});
    QVERIFY2(r.rc == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains("VACUUM"), qPrintable(r.out));
}

// Each row names how to build an unusable archive and a fragment of the refusal the tool must
// print.
void TstServerAdmin::restoreRefusesArchivesItCannotUse_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a database file") << "sqlite"
                                     << "不是数据库服务器的备份";
    QTest::newRow("not an archive") << "text"
                                    << "不是数据库服务器的备份文件";
    QTest::newRow("newer program") << "newer"
                                   << "较新版本";
    QTest::newRow("another system") << "foreign"
                                    << "不是合同管理数据库的备份";
}

void TstServerAdmin::restoreRefusesArchivesItCannotUse()
{
    if (!testOnServer())
        QSKIP("needs a server");
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString archive = dir.filePath("x.back");
    // sqlite copies a demo database file, text writes a file that starts with the signature but is
    // not a dump, and the other kinds dump a real server database after altering it.
    if (kind == "sqlite") {
        QVERIFY(QFile::copy(demoFile(dir.filePath("file"), 5), archive));
    } else if (kind == "text") {
        writeFile(archive, "PGDMP but not really\n");
    } else {
        TempExeDir exe;
        // The newer case starts from a contract database and raises its stored version to 99; the
        // foreign case starts empty and adds a table the schema does not know.
        const QString source =
            kind == "newer" ? makeContractDatabase(exe.file("data")) : makeEmptyServerDatabase();
        Database db("archived");
        QVERIFY(db.create(source));
        if (kind == "newer")
            QVERIFY(db.exec("UPDATE contract_version SET version = 99"));
        else
            QVERIFY(db.exec("CREATE TABLE inventory (id integer)"));
        // Opening for write creates an empty archive file before dump runs; the QFile is a
        // temporary and closes at once.
        QVERIFY(QFile(archive).open(QIODevice::WriteOnly));
        QString error;
        QVERIFY2(ServerTools::dump(db, archive, &error), qPrintable(error));
    }
    const QString target = makeEmptyServerDatabase();
    const AdminRun r = runAdmin({"restore", target, archive});
    QCOMPARE(r.rc, 1);
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
    // After each refusal the target must still be empty, so a failed restore leaves nothing
    // behind.
    QVERIFY(isEmptyDatabase(target));
}

// Migrates a 30-contract demo file onto an empty server database after planting awkward values in
// the first contract. It then checks per-table row counts, how those values arrived, key
// continuation, that the checksum notices a change, and that a second migrate into the now-full
// target is refused.
void TstServerAdmin::migrateCopiesEveryRow()
{
    if (!testOnServer())
        QSKIP("needs a server");
    QTemporaryDir dir;
    const QString file = demoFile(dir.filePath("file"), 30);
    qint64 first = 0;
    {
        // The source connection lives only inside this block, so it is closed before the tool
        // opens the file.
        Database source("odd-values");
        QVERIFY(source.open(file));
        first = count(source, "SELECT min(F_ID) FROM Contract");
        // A blank date is no date; a moment keeps its time of day.
        QVERIFY(source.exec("UPDATE Contract SET F_date = '', F_RQ1 = '2024-02-03 04:05:06', "
                            "F_memo1 = :memo WHERE F_ID = :id",
                            {{":memo", "tab\there\nline \\ back"}, {":id", first}}));
    }
    const QString target = makeEmptyServerDatabase();
    const AdminRun r = runAdmin({"migrate", file, target});
    QVERIFY2(r.rc == 0, qPrintable(r.out + r.err));
    // The report must carry the timing text and a line per table starting with its name and a tab,
    // and must not contain the mismatch message.
    QVERIFY2(r.out.contains("用时"), qPrintable(r.out));
    for (const Schema::Table& t : Schema::tables())
        QVERIFY2(r.out.contains(t.name + '\t'), qPrintable(t.name));
    QVERIFY(!r.out.contains("不一致"));

    Database source("source"), server("server");
    QVERIFY(source.open(file));
    QVERIFY(server.open(target));
    for (const Schema::Table& t : Schema::tables()) {
        const QString rows = "SELECT count(*) FROM " + t.name;
        QCOMPARE(count(server, rows), count(source, rows));
    }
    // t_SKrec must hold rows, so the count comparison above covered a filled child table and not
    // only empty ones.
    QVERIFY(count(server, "SELECT count(*) FROM t_SKrec") > 0);
    // The blank F_date arrives as NULL, the timestamp keeps its time of day, and the memo's tab,
    // newline and backslash arrive unchanged.
    QVERIFY(
        server.scalar("SELECT F_date FROM Contract WHERE F_ID = :id", {{":id", first}}).isNull());
    QCOMPARE(
        server.scalar("SELECT F_RQ1 FROM Contract WHERE F_ID = :id", {{":id", first}}).toDateTime(),
        QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)));
    QCOMPARE(
        server.scalar("SELECT F_memo1 FROM Contract WHERE F_ID = :id", {{":id", first}}).toString(),
        QString("tab\there\nline \\ back"));
    // New rows are numbered after the copied ones.
    const qint64 last = count(server, "SELECT max(F_ID) FROM Contract");
    QVERIFY(server.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(1, 'next')"));
    QCOMPARE(server.lastInsertedId(), last + 1);
    // The checksum sees a changed value.
    qint64 rowsA = 0, rowsB = 0;
    QString sumA, sumB;
    QVERIFY(ServerMigration::checksum(source, "Client", &rowsA, &sumA));
    QVERIFY(ServerMigration::checksum(server, "Client", &rowsB, &sumB));
    QCOMPARE(sumB, sumA);
    QVERIFY(server.exec("UPDATE Client SET F_Mem = 'changed' WHERE F_ID = (SELECT min(F_ID) "
                        "FROM Client)"));
    QVERIFY(ServerMigration::checksum(server, "Client", &rowsB, &sumB));
    QVERIFY(sumB != sumA);

    // A second run finds the target full.
    const AdminRun again = runAdmin({"migrate", file, target});
    QCOMPARE(again.rc, 1);
    QVERIFY2(again.err.contains("不是空的"), qPrintable(again.err));
}

// Each row is a raw statement that spoils the demo file, paired with a fragment of the refusal: an
// unreadable date, text in a numeric column, a user_version above the program's, or a missing
// Contract table.
void TstServerAdmin::migrateRefuses_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unreadable date")
        << "UPDATE Contract SET F_endDate = 'soon' WHERE F_ID = (SELECT max(F_ID) FROM Contract)"
        << "数据表 Contract 第";
    QTest::newRow("text in a number")
        << "UPDATE t_SKrec SET F_cltID = 'abc' WHERE F_ID = (SELECT min(F_ID) FROM t_SKrec)"
        << "字段 F_cltID 的值“abc”不是数字";
    QTest::newRow("newer program") << "PRAGMA user_version = 99"
                                   << "比本程序新";
    QTest::newRow("another system") << "DROP TABLE Contract"
                                    << "缺少 Contract 表";
}

void TstServerAdmin::migrateRefuses()
{
    if (!testOnServer())
        QSKIP("needs a server");
    QFETCH(QString, change);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString file = demoFile(dir.filePath("file"), 10);
    {
        Database source("changed");
        QVERIFY(source.open(file));
        // The row's statement runs as given on the file's own connection, which closes at the end
        // of the block before migrate opens the file.
        QVERIFY(QSqlQuery(source.handle()).exec(change));
    }
    const QString target = makeEmptyServerDatabase();
    const AdminRun r = runAdmin({"migrate", file, target});
    QCOMPARE(r.rc, 1);
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
    // Nothing was left on the server.
    QVERIFY(isEmptyDatabase(target));
}

// resolveFolder trims the setting, so a blank one becomes the data folder's backup subfolder and a
// relative name lands under the data folder. An absolute path comes back unchanged, and the server
// location string's form does not alter any of this.
void TstServerAdmin::backupFolderOfAServerDatabase()
{
    // A server's database has no folder of its own: a blank or relative
    // setting is taken from the workstation's data folder.
    TempExeDir exe;
    const QDir data(AppPaths::defaultDataDir());
    QCOMPARE(Backup::resolveFolder("", "host=db1 dbname=contracts"),
             QDir::cleanPath(data.filePath("backup")));
    QCOMPARE(Backup::resolveFolder(" saved ", "dbname=contracts"),
             QDir::cleanPath(data.filePath("saved")));
    QCOMPARE(Backup::resolveFolder("/srv/backups", "postgresql://db1/contracts"),
             QString("/srv/backups"));
}

// Runs the slots with a non-GUI application object, since the tests open no windows.
QTEST_GUILESS_MAIN(TstServerAdmin)
#include "tst_server_admin.moc"
