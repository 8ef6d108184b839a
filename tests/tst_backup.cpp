/*
 * Tests how backup folders are resolved and how a database is restored from a backup in two steps:
 * PreparedRestore::prepare checks the chosen file against the database, and BackupRestore::restore
 * replaces the content and keeps a safety copy of what was there. Each test gets a fresh temporary
 * folder and database from init, with Clock pinned so that safety-copy names are predictable;
 * cleanup undoes both. Helpers write and read 'mark' rows in t_code as a fingerprint of the
 * content, and makeBackup leaves a backup whose marks differ from the live database. Tests branch
 * on testOnServer(), where backups are dump archives and the admin program names a database by its
 * location.
 */
#include "data/Backup.h"
#include "data/CompactDatabase.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/ServerTools.h"
#include "maintenance/BackupRestore.h"
#include "platform/Clock.h"
#include "support/BackupCopy.h"
#include "support/RecordingProgress.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Backup folders, and restoring a database from a backup file: which files
// are refused (and left alone), what a restore replaces and keeps, and that
// a failure at any step leaves the database as it was.
class TstBackup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resolvesFolder_data();
    void resolvesFolder();
    void refusesFilesThatAreNotBackups_data();
    void refusesFilesThatAreNotBackups();
    void restoresAndKeepsTheDatabaseBefore();
    void upgradesAnOlderBackup();
    void failureAtEachStepChangesNothing();
    void adminRestore();
    void adminRestoreRefusals_data();
    void adminRestoreRefusals();
    void stoppedJobLeavesEverythingAsItWas_data();
    void stoppedJobLeavesEverythingAsItWas();

private:
    // Returns the names of every 'mark' row in insertion order (by F_ID), so two lists compare
    // both content and order.
    QStringList marks(Database& db);
    // Inserts one 'mark' row; each call adds a row even if the name is already there.
    void mark(Database& db, const QString& name);
    QString makeBackup(const QStringList& names);
    // Lists the files in the database's own folder, used to spot a checked copy or safety copy
    // left beside it.
    QStringList filesBeside() const;

    // Created in init and deleted in cleanup after m_db, so the connection is closed before the
    // folder holding its file goes away.
    QTemporaryDir* m_dir = nullptr;
    Database* m_db = nullptr;
    // The database file, or on a server its location, that every restore here replaces.
    QString m_file;
};

void TstBackup::init()
{
    m_dir = new QTemporaryDir;
    // makeContractDatabase returns the path that m_file and later the admin program use to reach
    // this database.
    m_file = makeContractDatabase(m_dir->filePath("data"));
    m_db = new Database("backup-test");
    QVERIFY(m_db->open(m_file));
    // With the time pinned at 2024-01-15 09:30:05, a safety copy is named 恢复前-20240115-093005.back
    // and the daily file dp20240115.back, as the tests below expect.
    Clock::setNow(QDateTime(QDate(2024, 1, 15), QTime(9, 30, 5)));
}

void TstBackup::cleanup()
{
    Clock::reset();
    // The connection is deleted first, then the temporary folder with its file.
    delete m_db;
    m_db = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

QStringList TstBackup::marks(Database& db)
{
    QSqlQuery q = db.prepare("SELECT F_name FROM t_code WHERE F_type = 'mark' ORDER BY F_ID");
    QStringList out;
    // A failed query yields the single entry "<unreadable>", which never equals an expected list
    // of names, so the comparison fails and shows why.
    if (!db.exec(q))
        return {"<unreadable>"};
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void TstBackup::mark(Database& db, const QString& name)
{
    // QVERIFY returns only from this helper, so a failed insert is recorded but the calling test
    // goes on.
    QVERIFY(db.exec("INSERT INTO t_code(F_type, F_name) VALUES ('mark', :n)", {{":n", name}}));
}

// A backup of the database holding exactly `names`, then the database
// changed to hold "after" instead.
QString TstBackup::makeBackup(const QStringList& names)
{
    for (const QString& n : names)
        mark(*m_db, n);
    // The same path on each call: one backup per test is expected.
    const QString file = m_dir->filePath("saved.back");
    // An empty path tells the caller that no backup was written; callers check it with isEmpty.
    if (Backup::copyDatabase(*m_db, file) != Backup::Result::Written)
        return {};
    // Only the marks are removed, so the rest of the content stays as in the backup and the marks
    // alone tell backup from live content.
    m_db->exec("DELETE FROM t_code WHERE F_type = 'mark'");
    // "after" is the fingerprint of the state before a restore, which a safety copy must hold and
    // a failed restore must leave.
    mark(*m_db, "after");
    return file;
}

QStringList TstBackup::filesBeside() const
{
    // Files only, sorted by name, so lists taken before and after compare entry for entry.
    return QDir(QFileInfo(m_file).absolutePath()).entryList(QDir::Files, QDir::Name);
}

void TstBackup::resolvesFolder_data()
{
    // Each row resolves the setting against the database /srv/data/Contract.db; nothing under /srv
    // is created by the test.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expected");
    // An empty or blank setting gives the subfolder backup beside the database, so
    // /srv/data/Contract.db gives /srv/data/backup.
    QTest::newRow("empty: beside the database") << ""
                                                << "/srv/data/backup";
    QTest::newRow("blanks only") << "   "
                                 << "/srv/data/backup";
    QTest::newRow("relative, trimmed") << "  bak  "
                                       << "/srv/data/bak";
    // A relative setting is taken against /srv/data, so "../saves/" becomes /srv/saves, with the
    // trailing separator dropped.
    QTest::newRow("relative, upwards") << "../saves/"
                                       << "/srv/saves";
    // Blanks around an absolute path are trimmed; non-ASCII names pass through unchanged.
    QTest::newRow("absolute, trimmed") << " /mnt/备份 "
                                       << "/mnt/备份";
    // Only the ends are trimmed: the blank inside "my backups" stays.
    QTest::newRow("blank inside kept") << "/mnt/my backups"
                                       << "/mnt/my backups";
}

void TstBackup::resolvesFolder()
{
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    QCOMPARE(Backup::resolveFolder(setting, "/srv/data/Contract.db"), expected);
}

void TstBackup::refusesFilesThatAreNotBackups_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // a part of the reason shown
    // A server's backups are dump archives: a file that is none is refused
    // as no backup of a server.
    const QString noBackup = testOnServer() ? "不是数据库服务器的备份文件" : "不是数据库文件";
    QTest::newRow("text file") << "text" << noBackup;
    QTest::newRow("empty file") << "empty" << noBackup;
    // An empty expected reason matches any message, since contains("") is true; such rows only
    // check that some reason is given.
    QTest::newRow("truncated") << "truncated"
                               << "";
    QTest::newRow("other SQLite database") << "other"
                                           << "";
    QTest::newRow("newer version") << "newer"
                                   << "";
    // The reason must name the table that is missing, t_SKrec.
    QTest::newRow("table missing") << "incomplete"
                                   << "t_SKrec";
    // No file is written for this row, so prepare meets a path that does not exist.
    QTest::newRow("no such file") << "missing"
                                  << "不存在";
}

void TstBackup::refusesFilesThatAreNotBackups()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // A mark makes the live content recognisable, so a refusal that touched the database would
    // show in marks below.
    mark(*m_db, "kept");
    const QString file = m_dir->filePath("chosen.back");
    if (kind == "text") {
        writeFile(file, "dp20240115 is not a database\n");
    } else if (kind == "empty") {
        writeFile(file, QByteArray());
    } else if (kind == "truncated") {
        // Enough rows that the tables reach past the cut.
        for (int i = 0; i < 2000; ++i)
            mark(*m_db, QString("row %1 ").arg(i).repeated(8));
        QCOMPARE(Backup::copyDatabase(*m_db, file), Backup::Result::Written);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Halving the size keeps only the first half of a good copy: a copy of N bytes keeps its
        // first N/2, cutting through the tables that 2000 long rows made large.
        QVERIFY(f.resize(f.size() / 2));
    } else if (testOnServer() && (kind == "newer" || kind == "incomplete")) {
        // An archive of a server's database a newer program wrote, or one
        // that lacks a table.
        QCOMPARE(Backup::copyDatabase(*m_db, file), Backup::Result::Written);
        // changeBackup edits the written archive through a Database callback; the callback's
        // result decides whether the edit succeeded.
        QVERIFY(changeBackup(file, [&](Database& db) {
            return kind == "newer" ? setStoredVersion(db, Schema::kCurrentVersion + 1)
                                   : db.exec("DROP TABLE t_SKrec");
        }));
    } else if (kind == "other" || kind == "newer" || kind == "incomplete") {
        // A plain database file built by hand: one with an unrelated table, or the program's own
        // tables with a newer version or a table dropped.
        Database other("other-file");
        QVERIFY(other.create(file));
        if (kind == "other") {
            QVERIFY(other.exec("CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT)"));
        } else {
            QVERIFY(Schema::createTables(other));
            QVERIFY(kind == "newer" ? setStoredVersion(other, Schema::kCurrentVersion + 1)
                                    : other.exec("DROP TABLE t_SKrec"));
        }
        QVERIFY(other.makeSelfContained());
    }
    // Taken after the file is built and before prepare, so the comparisons below show that prepare
    // only read.
    const FileSnapshot chosen = snapshotOf(file);
    const FileSnapshot database = snapshotOf(m_file);
    const QStringList before = marks(*m_db);

    BackupRestore::PreparedRestore prepared;
    // A refused file makes prepare return false and give a reason; no checked copy path is kept.
    QVERIFY(!prepared.prepare(file, m_file));
    QVERIFY(!prepared.reason().isEmpty());
    QVERIFY2(prepared.reason().contains(reason), qPrintable(prepared.reason()));
    QVERIFY(prepared.copyPath().isEmpty());
    // The chosen file is only read; the database and its folder untouched.
    QCOMPARE(snapshotOf(file), chosen);
    QCOMPARE(snapshotOf(m_file), database);
    QCOMPARE(marks(*m_db), before);
}

void TstBackup::restoresAndKeepsTheDatabaseBefore()
{
    const QString backup = makeBackup({"one", "two"});
    QVERIFY(!backup.isEmpty());
    const QStringList folderBefore = filesBeside();

    // Held in a unique_ptr so that reset can end it before the check that its checked copy is
    // gone.
    auto prepared = std::make_unique<BackupRestore::PreparedRestore>();
    QVERIFY2(prepared->prepare(backup, m_file), qPrintable(prepared->reason()));
    QCOMPARE(prepared->fileVersion(), Schema::kCurrentVersion);
    // A file is checked on a copy beside the database; a server's archive
    // is read where it lies.
    const QString checkedCopy = prepared->copyPath();
    if (!testOnServer())
        QCOMPARE(QFileInfo(checkedCopy).absolutePath(), QFileInfo(m_file).absolutePath());
    else
        QCOMPARE(prepared->archivePath(), backup);
    const QString folder = m_dir->filePath("backups");
    // The folder given here is where the safety copy of the replaced database goes; it need not
    // exist beforehand.
    const BackupRestore::Result result = BackupRestore::restore(*m_db, *prepared, folder);
    // Ending the prepared restore must remove the checked copy, which the next line verifies.
    prepared.reset();
    QVERIFY(!QFileInfo::exists(checkedCopy));
    QCOMPARE(int(result.outcome), int(BackupRestore::Outcome::Restored));
    QCOMPARE(marks(*m_db), (QStringList{"one", "two"}));

    // The database before the restore, under a name no daily backup uses.
    QCOMPARE(result.safetyCopy, QDir(folder).filePath("恢复前-20240115-093005.back"));
    // Daily backups start with "dp" (as dp20240115.back below), so a safety copy can never take
    // the name of one.
    QVERIFY(!QFileInfo(result.safetyCopy).fileName().startsWith("dp"));
    {
        // Scoped so that this connection to the safety copy closes before the second restore.
        Database kept("safety-copy");
        QVERIFY(openBackup(kept, result.safetyCopy));
        QCOMPARE(marks(kept), QStringList{"after"});
    }
    // A second restore in the same second keeps both copies.
    auto again = std::make_unique<BackupRestore::PreparedRestore>();
    QVERIFY(again->prepare(backup, m_file));
    const BackupRestore::Result second = BackupRestore::restore(*m_db, *again, folder);
    again.reset();
    QCOMPARE(int(second.outcome), int(BackupRestore::Outcome::Restored));
    // A second copy in the same second gets "-2" before the extension instead of replacing the
    // first.
    QCOMPARE(QFileInfo(second.safetyCopy).fileName(), QString("恢复前-20240115-093005-2.back"));
    QVERIFY(QFileInfo::exists(result.safetyCopy));

    // Another connection sees the restored content too.
    Database other("other-connection");
    QVERIFY(other.open(m_file));
    QCOMPARE(marks(other), (QStringList{"one", "two"}));
    // The checked copy is gone; the backup file itself is untouched.
    QCOMPARE(filesBeside().join(" "), folderBefore.join(" "));
    QVERIFY(QFileInfo::exists(backup));
}

void TstBackup::upgradesAnOlderBackup()
{
    const QString backup = makeBackup({"old"});
    // Marks the backup as written at version 1, older than the program's current version.
    QVERIFY(changeBackup(backup, [](Database& older) { return setStoredVersion(older, 1); }));
    const FileSnapshot chosen = snapshotOf(backup);
    BackupRestore::PreparedRestore prepared;
    QVERIFY2(prepared.prepare(backup, m_file), qPrintable(prepared.reason()));
    QCOMPARE(prepared.fileVersion(), 1);
    const BackupRestore::Result result =
        BackupRestore::restore(*m_db, prepared, m_dir->filePath("backups"));
    QCOMPARE(int(result.outcome), int(BackupRestore::Outcome::Restored));
    QCOMPARE(marks(*m_db), QStringList{"old"});
    // After the restore the database is at the current version: the older content was upgraded on
    // the way in.
    QCOMPARE(Schema::version(*m_db), Schema::kCurrentVersion);
    // Only the bytes are compared: the chosen file's content must be left as it was.
    QCOMPARE(snapshotOf(backup).bytes, chosen.bytes);
}

void TstBackup::failureAtEachStepChangesNothing()
{
    const QString backup = makeBackup({"one"});
    const QString folder = m_dir->filePath("backups");
    // The statements a restore runs on the database.
    QStringList seen;
    // Returning false lets every statement run; the callback only records what the restore sends
    // to the database.
    m_db->setFailureInjector([&seen](const QString& sql) {
        seen << sql;
        return false;
    });
    {
        BackupRestore::PreparedRestore prepared;
        QVERIFY(prepared.prepare(backup, m_file));
        // Cleared after prepare, so seen holds only the statements of restore itself.
        seen.clear();
        QCOMPARE(int(BackupRestore::restore(*m_db, prepared, folder).outcome),
                 int(BackupRestore::Outcome::Restored));
    }
    // At least two statements, so the loop below tries failing at least two different steps.
    QVERIFY(seen.size() >= 2);
    // A file's content is replaced by the last statement; a server's by its
    // restore program, which comes after every statement.
    if (!testOnServer())
        QVERIFY(seen.last().startsWith("RESTORE FROM "));
    m_db->setFailureInjector({});
    // Removes the safety copy of this successful run, so each failing run starts from an empty
    // folder.
    QVERIFY(QDir(folder).removeRecursively());
    // Puts the live content back to "after", the state every failing run must leave.
    m_db->exec("DELETE FROM t_code WHERE F_type = 'mark'");
    mark(*m_db, "after");

    for (int failAt = 0; failAt < seen.size(); ++failAt) {
        int n = 0;
        // n counts the statements the injector is asked about; the one at index failAt, counted
        // from zero, is made to fail, so failAt 1 lets the first run and fails the second.
        m_db->setFailureInjector([&n, failAt](const QString&) { return n++ == failAt; });
        BackupRestore::PreparedRestore prepared;
        QVERIFY(prepared.prepare(backup, m_file));
        const BackupRestore::Result result = BackupRestore::restore(*m_db, prepared, folder);
        m_db->setFailureInjector({});
        // On failure the message names the statement that was made to fail.
        QVERIFY2(result.outcome == BackupRestore::Outcome::Failed, qPrintable(seen.at(failAt)));
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(marks(*m_db), QStringList{"after"});
        // No copy is left of a database that did not change.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    }
}

void TstBackup::adminRestore()
{
    const QString backup = makeBackup({"one", "two"});
    if (testOnServer()) {
        // A server's archive is restored only into a new, empty database:
        // the database in use is refused and left as it was.
        delete m_db;
        m_db = nullptr;
        // runAdmin runs the admin program with these arguments; rc 1 is a refusal, as the checks
        // below expect.
        const AdminRun refused = runAdmin({"restore", m_file, backup});
        QCOMPARE(refused.rc, 1);
        QVERIFY2(refused.err.contains("不是空的"), qPrintable(refused.err));
        {
            Database db("refused-admin");
            QVERIFY(db.open(m_file));
            QCOMPARE(marks(db), QStringList{"after"});
        }
        // A new, empty server database, the only kind a server's archive is restored into.
        const QString fresh = makeEmptyServerDatabase();
        const AdminRun run = runAdmin({"restore", fresh, backup});
        QVERIFY2(run.rc == 0, qPrintable(run.err));
        Database db("after-admin");
        QVERIFY(db.open(fresh));
        QCOMPARE(marks(db), (QStringList{"one", "two"}));
        QCOMPARE(Schema::version(db), Schema::kCurrentVersion);
        return;
    }
    // The admin program reads this setting, trims it and takes it against the data folder, so the
    // safety copy goes to data/saves, as checked below.
    QVERIFY(m_db->exec("UPDATE SysInfo SET F_BakPath = :p", {{":p", "  saves  "}}));
    delete m_db;
    m_db = nullptr;
    // For a file the admin program is given the folder that holds the database, not the file.
    const QString folder = QFileInfo(m_file).absolutePath();
    const AdminRun run = runAdmin({"restore", folder, backup});
    QVERIFY2(run.rc == 0, qPrintable(run.err));
    const QString kept = QDir(folder).filePath("saves/恢复前-20240115-093005.back");
    // The output names the safety copy with the platform's separators.
    QVERIFY2(run.out.contains(QDir::toNativeSeparators(kept)), qPrintable(run.out));
    Database db("after-admin");
    QVERIFY(db.open(m_file));
    QCOMPARE(marks(db), (QStringList{"one", "two"}));
    Database before("admin-safety-copy");
    QVERIFY(openBackup(before, kept));
    QCOMPARE(marks(before), QStringList{"after"});
}

void TstBackup::adminRestoreRefusals_data()
{
    QTest::addColumn<QString>("kind");
    // Expected exit code: 1 for a refused restore, 2 for wrong usage.
    QTest::addColumn<int>("rc");
    QTest::addColumn<QString>("message");
    QTest::newRow("text file") << "text" << 1
                               << (testOnServer() ? "不是数据库服务器的备份文件"
                                                  : "不是数据库文件");
    QTest::newRow("newer") << "newer" << 1 << "数据库未改变";
    QTest::newRow("usage") << "usage" << 2 << "用法";
    QTest::newRow("no database in folder") << "nodb" << 1 << "没有数据库";
}

void TstBackup::adminRestoreRefusals()
{
    QFETCH(QString, kind);
    QFETCH(int, rc);
    QFETCH(QString, message);
    mark(*m_db, "kept");
    const QString file = m_dir->filePath("chosen.back");
    if (kind == "newer") {
        QCOMPARE(Backup::copyDatabase(*m_db, file), Backup::Result::Written);
        QVERIFY(changeBackup(file, [](Database& later) {
            return setStoredVersion(later, Schema::kCurrentVersion + 1);
        }));
    } else {
        writeFile(file, "not a database\n");
    }
    delete m_db;
    m_db = nullptr;
    // contract-admin names a server's database by its location.
    const QString folder = testOnServer() ? m_file : QFileInfo(m_file).absolutePath();
    const FileSnapshot database = snapshotOf(m_file);
    QStringList args{"restore", folder, file};
    // "usage" leaves out the backup argument; "nodb" points at a folder with no database in it.
    if (kind == "usage")
        args = QStringList{"restore", folder};
    else if (kind == "nodb")
        args = QStringList{"restore", m_dir->filePath("elsewhere"), file};
    const AdminRun run = runAdmin(args);
    QCOMPARE(run.rc, rc);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(snapshotOf(m_file), database);
    // A refusal creates no backup folder beside the database.
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath("backup")));
    Database db("after-refusal");
    QVERIFY(db.open(m_file));
    QCOMPARE(marks(db), QStringList{"kept"});
}

void TstBackup::stoppedJobLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("stopAt"); // 0: runs to its end
    // Each of the five jobs runs twice: once stopped at the first progress report and once to its
    // end.
    for (const char* job : {"backup", "backup over", "compact", "check backup", "restore"}) {
        QTest::newRow(qPrintable(QString("%1, stopped").arg(job))) << QString(job) << 1;
        QTest::newRow(qPrintable(QString("%1, to the end").arg(job))) << QString(job) << 0;
    }
}

void TstBackup::stoppedJobLeavesEverythingAsItWas()
{
    QFETCH(QString, job);
    QFETCH(int, stopAt);
    const bool stopped = stopAt > 0;
    // Enough rows that each statement runs long enough to be watched.
    const QString padded =
        testOnServer() ? "lpad(CAST(i AS text), 200, '0')" : "printf('%0200d', i)";
    // Adds 4000 'bulk' rows of 200-character names, about 800,000 characters in all, so each job
    // reports progress more than once.
    QVERIFY(m_db->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                       "WHERE i < 4000) INSERT INTO t_code(F_type, F_name) "
                       "SELECT 'bulk', " +
                       padded + " FROM n"));
    const QString backup = makeBackup({"one"});
    QVERIFY(!backup.isEmpty());
    const QString folder = m_dir->filePath("backups");
    QVERIFY(QDir().mkpath(folder));
    // Named as the daily backup of the pinned day.
    const QString target = QDir(folder).filePath("dp20240115.back");
    // Built with stopAt: 0 lets the job run to its end, 1 stops it; reports and cancelled record
    // what happened.
    RecordingProgress progress(stopAt);

    if (job == "backup") {
        QCOMPARE(Backup::copyDatabase(*m_db, target, nullptr, &progress),
                 stopped ? Backup::Result::Failed : Backup::Result::Written);
        // A stopped backup leaves no file, not even a partial one.
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 stopped ? QStringList() : QStringList{"dp20240115.back"});
    } else if (job == "backup over") {
        writeFile(target, "the backup of the morning");
        const FileSnapshot old = snapshotOf(target);
        // Returns true only when the old file was replaced; stopped, the morning's file must stay
        // byte for byte.
        QCOMPARE(Backup::copyDatabaseOver(*m_db, target, nullptr, &progress), !stopped);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"dp20240115.back"});
        QCOMPARE(snapshotOf(target) == old, stopped);
    } else if (job == "compact") {
        // Half the rows gone, so that a compaction has something to give back.
        QVERIFY(m_db->exec("DELETE FROM t_code WHERE F_type = 'bulk' AND F_ID % 2 = 0"));
        QString error;
        QCOMPARE(CompactDatabase(*m_db, &error, &progress), !stopped);
        QCOMPARE(marks(*m_db), QStringList{"after"});
        // Stopped, the file is still sound and a compaction can follow.
        if (stopped)
            QVERIFY2(CompactDatabase(*m_db, &error), qPrintable(error));
    } else if (job == "check backup") {
        const QStringList before = filesBeside();
        BackupRestore::PreparedRestore prepared;
        QCOMPARE(prepared.prepare(backup, m_file, &progress), !stopped);
        // A server's archive is read where it lies: no copy of it is made.
        QCOMPARE((testOnServer() ? prepared.archivePath() : prepared.copyPath()).isEmpty(),
                 stopped);
        if (stopped)
            QCOMPARE(filesBeside(), before);
        QCOMPARE(marks(*m_db), QStringList{"after"});
    } else {
        BackupRestore::PreparedRestore prepared;
        QVERIFY(prepared.prepare(backup, m_file));
        const BackupRestore::Result result =
            BackupRestore::restore(*m_db, prepared, folder, &progress);
        // A stopped restore reports Cancelled, not Failed.
        QCOMPARE(int(result.outcome), int(stopped ? BackupRestore::Outcome::Cancelled
                                                  : BackupRestore::Outcome::Restored));
        QCOMPARE(marks(*m_db), stopped ? QStringList{"after"} : QStringList{"one"});
        // The safety copy goes with a restore that did not happen.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), stopped ? 0 : 1);
    }
    // Every job reports progress at least once, stopped or not.
    QVERIFY(progress.reports > 0);
    QCOMPARE(progress.cancelled, stopped);
}

QTEST_GUILESS_MAIN(TstBackup)
#include "tst_backup.moc"
