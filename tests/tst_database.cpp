/*
 * Exercises the database layer with Qt Test, giving every test slot a new contract database in its
 * own temporary folder through init and cleanup. Most slots drive Database directly: bound values,
 * TransactionGuard commit, rollback and nesting, and the failure injector that every executed
 * statement passes through. Others cover the dialect's SQL pieces, CompactDatabase,
 * Backup::copyDatabase, read-only opening and parsing of server locations. Data-driven slots take
 * their rows from the matching _data method. Checks that need a SQLite file on disk are skipped
 * when the suite runs against a server.
 */
#include "data/Backup.h"
#include "data/CompactDatabase.h"
#include "data/Database.h"
#include "data/DatabaseLocation.h"
#include "data/Schema.h"
#include "data/TransactionGuard.h"
#include "platform/Clock.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>

// The engine seam: bound values, transactions, dialect pieces, compaction.
class TstDatabase : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each slot and each data row, and cleanup after it, so no rows or
    // injectors carry over from one test to the next.
    void init();
    void cleanup();
    void openNeverCreates();
    void createRefusesExistingFile();
    void usesWalJournalAndBusyTimeout();
    void boundValuesAreNeverSql_data();
    void boundValuesAreNeverSql();
    void datesAndBooleansBindInStoredForm();
    void emptyTextIsNotNull();
    void sameNameBoundTwice();
    void guardRollsBackUnlessCommitted();
    void nestedGuards();
    void injectedFailure();
    void guardTakesWriteLockFirst();
    void dialect_data();
    void dialect();
    void likeEscapingMatchesLiterally_data();
    void likeEscapingMatchesLiterally();
    void textComparesWithoutCase();
    void compactShrinksAndKeepsData();
    void compactFailsSafely();
    void unpreparedStatementIsNeverRun();
    void everyStatementMeetsTheInjector();
    void parameterNames_data();
    void parameterNames();
    void plainReasons_data();
    void plainReasons();
    void refusedFileIsNotWritten();
    void readOnlyFolderIsReadOnly();
    void newFileIsSelfContained();
    void backupLeavesOtherFilesAlone_data();
    void backupLeavesOtherFilesAlone();
    void serverLocations_data();
    void serverLocations();
    void serverPasswordNeverShown();

private:
    // Owns the temporary folder that holds the contract database; it is deleted after m_db in
    // cleanup so the connection closes before the folder goes.
    QTemporaryDir* m_dir = nullptr;
    // Location returned by makeContractDatabase, which a second Database can open to act as
    // another workstation.
    QString m_location;
    Database* m_db = nullptr;
};

namespace {

// The dialect of the engine the tests run on, before a database is open.
const SqlDialect& engineDialect()
{
    // Both dialects are built once on first use; testOnServer chooses between them on every call.
    static const SqliteDialect sqlite;
    static const PostgresDialect postgres;
    // The cast gives both branches of the conditional the common base type, since SqliteDialect
    // and PostgresDialect are distinct classes.
    return testOnServer() ? static_cast<const SqlDialect&>(postgres) : sqlite;
}

} // namespace

void TstDatabase::init()
{
    m_dir = new QTemporaryDir;
    // QVERIFY in init fails the current slot before its body runs if the database cannot be made
    // or opened.
    m_location = makeContractDatabase(m_dir->path());
    m_db = new Database;
    QVERIFY(m_db->open(m_location));
}

void TstDatabase::cleanup()
{
    delete m_db;
    delete m_dir;
    // Undoes any Clock::setNow from the dialect tests so a fixed time never leaks into later
    // slots.
    Clock::reset();
}

void TstDatabase::openNeverCreates()
{
    SKIP_ON_SERVER("a missing file");
    Database db(QStringLiteral("other"));
    QString error;
    // open must report the error and leave no file behind for a path that does not exist.
    QVERIFY(!db.open(m_dir->filePath("missing.db"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir->filePath("missing.db")));
    // A folder path is refused too, and the object stays closed after both failures.
    QVERIFY(!db.open(m_dir->path())); // a folder
    QVERIFY(!db.isOpen());
}

void TstDatabase::createRefusesExistingFile()
{
    SKIP_ON_SERVER("an existing file");
    Database db(QStringLiteral("other"));
    // create refuses a path that already holds a database, and the open m_db still sees its
    // Contract table afterwards.
    QVERIFY(!db.create(m_dir->filePath("Contract.db")));
    QVERIFY(m_db->tableExists("Contract")); // untouched
}

void TstDatabase::usesWalJournalAndBusyTimeout()
{
    SKIP_ON_SERVER("SQLite's journal");
    QSqlQuery q(m_db->handle());
    QVERIFY(q.exec("PRAGMA journal_mode") && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
    QVERIFY(q.exec("PRAGMA busy_timeout") && q.next());
    // At least five seconds of waiting for a lock before SQLite gives up.
    QVERIFY(q.value(0).toInt() >= 5000);
}

void TstDatabase::boundValuesAreNeverSql_data()
{
    // Rows cover a quote, a complete injected statement, LIKE wildcards with a backslash, and
    // non-ASCII text.
    QTest::addColumn<QString>("text");
    QTest::newRow("quote") << "O'Brien";
    QTest::newRow("injection") << "x'); DROP TABLE Contract; --";
    QTest::newRow("percent and backslash") << "50% \\ 完成";
    QTest::newRow("chinese") << "北京建设工程有限公司";
}

void TstDatabase::boundValuesAreNeverSql()
{
    QFETCH(QString, text);
    QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID, F_name) VALUES(:id, :name)",
                       {{":id", 7}, {":name", text}}));
    bool ok = false;
    QCOMPARE(m_db->scalar("SELECT F_name FROM Contract WHERE F_name = :n", {{":n", text}}, &ok)
                 .toString(),
             text);
    QVERIFY(ok);
    // The table still exists, so the injection row was stored as text and never run as SQL.
    QVERIFY(m_db->tableExists("Contract"));
}

void TstDatabase::datesAndBooleansBindInStoredForm()
{
    QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID, F_date, F_editDate, F_GDflag) "
                       "VALUES(1, :d, :t, :g)",
                       {{":d", QDate(2024, 3, 5)},
                        {":t", QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10))},
                        {":g", true}}));
    QSqlQuery q = m_db->prepare("SELECT F_date, F_editDate, F_GDflag FROM Contract");
    QVERIFY(m_db->exec(q));
    QVERIFY(q.next());
    // On SQLite the bound QDate and QDateTime come back as ISO text; a server stores real date
    // types, so the date reads back as a timestamp at midnight.
    if (testOnServer()) {
        // Real dates and times on a server.
        QCOMPARE(q.value(0).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        QCOMPARE(q.value(1).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10)));
    } else {
        QCOMPARE(q.value(0).toString(), QStringLiteral("2024-03-05"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("2024-03-05 08:09:10"));
    }
    // The bound true is stored so that it reads back as 1.
    QCOMPARE(q.value(2).toInt(), 1);
}

void TstDatabase::emptyTextIsNotNull()
{
    QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID, F_code, F_name) VALUES(1, :c, :n)",
                       {{":c", QString()}, {":n", QVariant()}}));
    QCOMPARE(m_db->scalar("SELECT count(*) FROM Contract WHERE F_code = ''").toInt(), 1);
    QCOMPARE(m_db->scalar("SELECT count(*) FROM Contract WHERE F_name IS NULL").toInt(), 1);
}

void TstDatabase::sameNameBoundTwice()
{
    QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID, F_code, F_name) VALUES(:v, 'a', 'b')",
                       {{":v", 3}}));
    bool ok = false;
    // The one value for :v fills both places the name occurs, and the single row with F_cltID 3 is
    // counted once.
    const int n = m_db->scalar("SELECT count(*) FROM Contract WHERE F_cltID = :v OR F_ID = :v",
                               {{":v", 3}}, &ok)
                      .toInt();
    QVERIFY(ok);
    QCOMPARE(n, 1);
}

void TstDatabase::guardRollsBackUnlessCommitted()
{
    {
        TransactionGuard tx(*m_db);
        QVERIFY(tx.isActive());
        QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID) VALUES(1)"));
    } // no commit
    // The guard left scope without commit, so the insert of 1 is rolled back and no transaction
    // remains open.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM Contract").toInt(), 0);
    QCOMPARE(m_db->transactionDepth(), 0);
    {
        TransactionGuard tx(*m_db);
        QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID) VALUES(2)"));
        QVERIFY(tx.commit());
    }
    QCOMPARE(m_db->scalar("SELECT count(*) FROM Contract").toInt(), 1);
}

void TstDatabase::nestedGuards()
{
    {
        TransactionGuard outer(*m_db);
        QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID) VALUES(1)"));
        {
            TransactionGuard inner(*m_db);
            QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID) VALUES(2)"));
            QVERIFY(inner.commit());
        }
        QVERIFY(outer.commit());
    }
    QCOMPARE(m_db->scalar("SELECT count(*) FROM Contract").toInt(), 2);
    {
        TransactionGuard outer(*m_db);
        QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID) VALUES(3)"));
        {
            // An inner guard that ends uncommitted spoils the whole transaction: the outer commit
            // then fails, rows 3 and 4 are both rolled back, and the count stays 2.
            TransactionGuard inner(*m_db); // fails: ends without commit
            QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID) VALUES(4)"));
        }
        QVERIFY(!outer.commit());
    }
    QCOMPARE(m_db->scalar("SELECT count(*) FROM Contract").toInt(), 2);
    QCOMPARE(m_db->transactionDepth(), 0);
}

void TstDatabase::injectedFailure()
{
    // The injector sees each statement's SQL before it runs, and returning true makes that
    // statement fail with an error; here only the insert of 2 matches.
    m_db->setFailureInjector([](const QString& sql) { return sql.contains("F_cltID) VALUES(2)"); });
    {
        TransactionGuard tx(*m_db);
        QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID) VALUES(1)"));
        QString error;
        QVERIFY(!m_db->exec("INSERT INTO Contract(F_cltID) VALUES(2)", {}, &error));
        QVERIFY(!error.isEmpty());
    }
    // Clearing the injector with an empty function lets the count query after it run unhindered.
    m_db->setFailureInjector({});
    // The failed insert left the guard uncommitted, so the insert of 1 is gone too.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM Contract").toInt(), 0);

    // A failing commit rolls everything back too.
    m_db->setFailureInjector([](const QString& sql) { return sql == "COMMIT"; });
    {
        TransactionGuard tx(*m_db);
        QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID) VALUES(1)"));
        // commit reports false when the COMMIT statement fails, and the guard then rolls back.
        QVERIFY(!tx.commit());
    }
    m_db->setFailureInjector({});
    QCOMPARE(m_db->scalar("SELECT count(*) FROM Contract").toInt(), 0);
}

void TstDatabase::guardTakesWriteLockFirst()
{
    // A second workstation cannot start a write while a guard is open.
    Database other(QStringLiteral("second"));
    QVERIFY(other.open(m_location));
    QSqlQuery(other.handle())
        .exec(testOnServer() ? "SET lock_timeout = 50" : "PRAGMA busy_timeout=50");
    TransactionGuard tx(*m_db);
    QVERIFY(tx.isActive());
    // m_db's guard took the write lock at its start, before any write statement, so this guard
    // cannot begin and reports why.
    TransactionGuard tx2(other);
    QVERIFY(!tx2.isActive());
    QVERIFY(!tx2.error().isEmpty());
    // Readers are not held up.
    bool ok = false;
    other.scalar("SELECT count(*) FROM Contract", {}, &ok);
    QVERIFY(ok);
}

void TstDatabase::dialect_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");
    const SqlDialect& d = engineDialect();
    // Set here so today() yields its expression for the fixed date, and set again in dialect()
    // because cleanup resets the clock after every row.
    Clock::setNow(QDateTime(QDate(2026, 12, 11), QTime(10, 0)));
    QTest::newRow("date literal compares with stored dates")
        << QString("'2024-03-05' < %1").arg(d.dateLiteral(QDate(2024, 3, 6))) << QVariant(1);
    QTest::newRow("today from the clock") << d.today() << QVariant("2026-12-11");
    // daysBetween counts from the first argument to the second: from 11 to 25 December gives 14.
    QTest::newRow("days between dates") << d.daysBetween(d.today(), "'2026-12-25'") << QVariant(14);
    QTest::newRow("days between, past, with time of day")
        << d.daysBetween("'2026-12-11 23:59:00'", "'2026-12-01 00:01:00'") << QVariant(-10);
    QTest::newRow("true") << d.boolLiteral(true) << QVariant(1);
    QTest::newRow("false") << d.boolLiteral(false) << QVariant(0);
    QTest::newRow("equals without case") << d.equalsNoCase("'empName'", "'EMPNAME'") << QVariant(1);
    QTest::newRow("like without case") << d.likeNoCase("'Contract'", "'con%'") << QVariant(1);
}

void TstDatabase::dialect()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);
    Clock::setNow(QDateTime(QDate(2026, 12, 11), QTime(10, 0)));
    bool ok = false;
    QString error;
    const QVariant v = m_db->scalar("SELECT " + expression, {}, &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    // A server answers a condition with a boolean.
    if (expected.typeId() == QMetaType::Int)
        QCOMPARE(v.toInt(), expected.toInt());
    else
        QCOMPARE(v.toString(), expected.toString());
}

void TstDatabase::likeEscapingMatchesLiterally_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("matches");
    // "100%" must match only the name that holds that literal text, not "1000合同"; likewise "a_b"
    // must not match "axb".
    QTest::newRow("percent") << "100%" << 1;
    QTest::newRow("underscore") << "a_b" << 1;
    QTest::newRow("backslash") << "c\\d" << 1;
    QTest::newRow("quote") << "O'B" << 1;
    // Text without special characters is found inside both names that contain it, giving 2.
    QTest::newRow("plain") << "合同" << 2;
}

void TstDatabase::likeEscapingMatchesLiterally()
{
    QFETCH(QString, search);
    QFETCH(int, matches);
    // Each data row starts from a new database, so these six names are the only rows.
    for (const char* name : {"完成100%合同", "1000合同", "a_b", "axb", "c\\d", "O'Brien"})
        QVERIFY(m_db->exec("INSERT INTO Contract(F_name) VALUES(:n)", {{":n", name}}));
    const QString sql =
        "SELECT count(*) FROM Contract WHERE " + m_db->dialect().likeNoCase("F_name", ":p");
    // escapeLike makes the search text literal, and the surrounding % signs turn the pattern into
    // a contains search.
    QCOMPARE(m_db->scalar(sql, {{":p", "%" + SqlDialect::escapeLike(search) + "%"}}).toInt(),
             matches);
}

void TstDatabase::textComparesWithoutCase()
{
    QVERIFY(m_db->exec("INSERT INTO Contract(F_code) VALUES('HT-abc')"));
    // A plain = on this column matches 'HT-abc' against 'ht-ABC', so stored text compares without
    // case.
    QCOMPARE(
        m_db->scalar("SELECT count(*) FROM Contract WHERE F_code = :c", {{":c", "ht-ABC"}}).toInt(),
        1);
}

void TstDatabase::compactShrinksAndKeepsData()
{
    SKIP_ON_SERVER("the file's size");
    const QString file = m_db->filePath();
    {
        TransactionGuard tx(*m_db);
        // 3000 rows, each with a 400-character memo, inside one transaction, give a large file;
        // deleting all but F_cltID 0 to 9 then leaves mostly free pages.
        for (int i = 0; i < 3000; ++i)
            QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID, F_memo1) VALUES(:i, :m)",
                               {{":i", i}, {":m", QString(400, QChar(0x5408))}}));
        QVERIFY(tx.commit());
    }
    QVERIFY(m_db->exec("DELETE FROM Contract WHERE F_cltID >= 10"));
    // The checkpoint moves the log's pages into the main file and empties the log, so the size
    // measured next reflects the data.
    QSqlQuery(m_db->handle()).exec("PRAGMA wal_checkpoint(TRUNCATE)");
    const qint64 before = QFileInfo(file).size();
    QString error;
    QVERIFY2(CompactDatabase(*m_db, &error), qPrintable(error));
    // Compaction must cut the file below a quarter of its size while keeping the ten remaining
    // rows.
    QVERIFY(QFileInfo(file).size() < before / 4);
    QCOMPARE(m_db->scalar("SELECT count(*) FROM Contract").toInt(), 10);
    QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID) VALUES(99)")); // still usable
}

void TstDatabase::compactFailsSafely()
{
    QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID) VALUES(1)"));
    {
        TransactionGuard tx(*m_db);
        QString error;
        // Compaction is refused while a transaction is open, and the row inserted before it is
        // kept.
        QVERIFY(!CompactDatabase(*m_db, &error));
        QVERIFY(!error.isEmpty());
    }
    QCOMPARE(m_db->scalar("SELECT count(*) FROM Contract").toInt(), 1);

    Database closed(QStringLiteral("closed"));
    QVERIFY(!CompactDatabase(closed));
    // The skip comes after the shared checks so they also run against a server.
    SKIP_ON_SERVER("a damaged file");

    // A damaged file: the check fails and the program is told so.
    QTemporaryDir dir;
    const QString path = makeContractDatabase(dir.path());
    {
        Database db(QStringLiteral("fill"));
        QVERIFY(db.open(path));
        // With the rollback journal, the committed rows are written straight into the database
        // file, where the overwrite below can reach them.
        QSqlQuery(db.handle()).exec("PRAGMA journal_mode=DELETE");
        TransactionGuard tx(db);
        // 2000 rows make the file long enough to include the block that is overwritten.
        for (int i = 0; i < 2000; ++i)
            db.exec("INSERT INTO Contract(F_cltID, F_name) VALUES(:i, 'x')", {{":i", i}});
        QVERIFY(tx.commit());
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Overwrites the fourth 4096-byte block of the file with a constant byte.
    f.seek(3 * 4096);
    f.write(QByteArray(4096, '\x5a'));
    f.close();
    Database damaged(QStringLiteral("damaged"));
    // If the damage already stops open, that is also accepted; when open succeeds, compaction's
    // integrity check must fail with a reason.
    if (damaged.open(path)) {
        QString error;
        QVERIFY(!CompactDatabase(damaged, &error));
        QVERIFY(!error.isEmpty());
    }
}

void TstDatabase::unpreparedStatementIsNeverRun()
{
    QString error;
    // A statement that fails to prepare reports an error at once, and exec of that query fails as
    // well.
    QSqlQuery bad = m_db->prepare("SELEC F_name FROM Contract", {}, &error);
    QVERIFY(!error.isEmpty());
    error.clear();
    QVERIFY(!m_db->exec(bad, &error));
    // The reason is the preparation's, not the driver's "no query".
    QVERIFY2(error.contains("syntax error"), qPrintable(error));

    // A query that was never prepared also fails with an error text rather than running.
    QSqlQuery never(m_db->handle());
    QVERIFY(!m_db->exec(never, &error));
    QVERIFY(!error.isEmpty());

    // A prepared query runs again after a failure of its own.
    QVERIFY(m_db->exec("CREATE UNIQUE INDEX once ON Contract(F_cltID)"));
    QSqlQuery add = m_db->prepare("INSERT INTO Contract(F_cltID) VALUES(:v)", {{":v", 1}});
    QVERIFY(m_db->exec(add));
    add.bindValue(":v", 1);
    QVERIFY(!m_db->exec(add));
    add.bindValue(":v", 2);
    QVERIFY2(m_db->exec(add, &error), qPrintable(error));
}

void TstDatabase::everyStatementMeetsTheInjector()
{
    QStringList seen;
    // Records every statement and lets all of them run, so the list shows each statement
    // compaction and a guard execute.
    m_db->setFailureInjector([&](const QString& sql) {
        seen << sql;
        return false;
    });
    QVERIFY(CompactDatabase(*m_db));
    {
        TransactionGuard tx(*m_db);
        QVERIFY(tx.commit());
    }
    const QString check = m_db->dialect().integrityCheck();
    const QString compact = m_db->dialect().compact();
    QVERIFY(seen.contains(check));
    QVERIFY(seen.contains(compact));
    QVERIFY(seen.contains(m_db->dialect().beginWrite()));
    QVERIFY(seen.contains("COMMIT"));

    // So a test can make compaction fail at either step.
    for (const QString& failing : {compact, check}) {
        // Compaction must fail, with an error, whichever of its two statements is made to fail.
        m_db->setFailureInjector([&](const QString& sql) { return sql == failing; });
        QString error;
        QVERIFY2(!CompactDatabase(*m_db, &error), qPrintable(failing));
        QVERIFY(!error.isEmpty());
    }
    // With the begin statement failing, the guard never becomes active.
    m_db->setFailureInjector([](const QString& sql) { return sql.startsWith("BEGIN"); });
    TransactionGuard tx(*m_db);
    QVERIFY(!tx.isActive());
    m_db->setFailureInjector({});
}

void TstDatabase::parameterNames_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("names");
    // Names come back in the order first seen, each listed once.
    QTest::newRow("plain") << "SELECT * FROM t WHERE a = :a AND b = :b_2"
                           << QStringList{":a", ":b_2"};
    // ":V" counts as the same name as ":v", so only ":v" is listed.
    QTest::newRow("once each") << "SELECT :v WHERE x = :v OR y = :V" << QStringList{":v"};
    // Colons inside single quotes, double quotes or brackets are not parameters.
    QTest::newRow("quoted text") << "SELECT ':no' || \":nor\" || [x:y] FROM t WHERE a = :yes"
                                 << QStringList{":yes"};
    QTest::newRow("doubled quote") << "SELECT 'it''s :no' WHERE a = :yes" << QStringList{":yes"};
    // Line and block comments are skipped as well.
    QTest::newRow("comments") << "SELECT 1 -- :no\n/* :nor */ WHERE a = :yes"
                              << QStringList{":yes"};
    // A "::" cast is not taken as a parameter, while the ":b" after it is.
    QTest::newRow("cast") << "SELECT a::text FROM t WHERE b = :b" << QStringList{":b"};
    QTest::newRow("chinese name") << "SELECT :合同" << QStringList{":合同"};
}

void TstDatabase::parameterNames()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, names);
    QCOMPARE(Database::parameterNames(sql), names);
}

void TstDatabase::plainReasons_data()
{
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("reason");
    // Known SQLite phrases in the detail map to fixed messages shown to the user.
    QTest::newRow("not a database") << "file is not a database Unable to execute statement"
                                    << "文件不是数据库";
    QTest::newRow("damaged") << "database disk image is malformed Unable to fetch row"
                             << "数据库文件已损坏";
    QTest::newRow("busy") << "database is locked Unable to begin transaction"
                          << "数据库正被其他程序使用";
    // Text already in the program's own language is passed through, keeping only its first line.
    QTest::newRow("our own text") << "数据表 Contract 缺少关键字段 F_ID\n详细"
                                  << "数据表 Contract 缺少关键字段 F_ID";
    // English text with no known phrase falls back to a general failure message.
    QTest::newRow("unknown English") << "something odd happened"
                                     << "数据库操作失败";
}

void TstDatabase::plainReasons()
{
    QFETCH(QString, detail);
    QFETCH(QString, reason);
    QCOMPARE(Database::plainReason(detail), reason);
}

void TstDatabase::refusedFileIsNotWritten()
{
    SKIP_ON_SERVER("the bytes of the file");
    const QString file = m_db->filePath();
    // m_db is closed so that only the connections in this test use the file.
    m_db->close();
    {
        Database db("rollback");
        QVERIFY(db.open(file));
        // Switching to the rollback journal leaves no log files beside the database, so the file's
        // bytes alone show whether anything was written.
        QVERIFY(db.exec("PRAGMA journal_mode=DELETE"));
    }
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    Database db("refusing");
    bool asked = false;
    Database::OpenOptions options;
    // The accept callback runs on the opened database before open returns; returning false makes
    // open fail with the error the callback set.
    options.accept = [&](Database& opened, QString* error) {
        asked = opened.tableExists("Contract");
        *error = QStringLiteral("不要");
        return false;
    };
    QString error;
    QVERIFY(!db.open(file, options, &error));
    QVERIFY(asked);
    QCOMPARE(error, QStringLiteral("不要"));
    QVERIFY(!db.isOpen());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before); // the journal mode too is as it was
    // The refused open leaves no journal or other file beside the database.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Contract.db"});
}

void TstDatabase::readOnlyFolderIsReadOnly()
{
    SKIP_ON_SERVER("a folder without rights");
    QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID, F_name) VALUES(1, 'wal')"));
    const QString file = m_db->filePath();
    m_db->close();
    // whyNotWritable gives an empty reason while the folder can be written.
    QVERIFY(Database::whyNotWritable(file).isEmpty());
    ReadOnlyFolder readOnly(m_dir->path());
    QVERIFY(readOnly.holds());
    const QString why = Database::whyNotWritable(file);
    // Once the folder is made read-only, the reason names the folder in native separators.
    QVERIFY2(why.contains(QDir::toNativeSeparators(m_dir->path())), qPrintable(why));

    Database db("reader");
    QVERIFY(!db.open(file)); // WAL needs its shared-memory file beside the database
    Database::OpenOptions options;
    options.readOnly = true;
    QString error;
    // Opening with the readOnly option succeeds in the read-only folder where a plain open failed.
    QVERIFY2(db.open(file, options, &error), qPrintable(error));
    QVERIFY(db.isReadOnly());
    QCOMPARE(db.scalar("SELECT F_name FROM Contract").toString(), QStringLiteral("wal"));
    // Writes are refused on a read-only connection, so the one row remains.
    QVERIFY(!db.exec("DELETE FROM Contract"));
    QCOMPARE(db.scalar("SELECT count(*) FROM Contract").toInt(), 1);
    // Compaction is refused as well, and its error carries the read-only wording.
    QVERIFY(!CompactDatabase(db, &error));
    QVERIFY(error.contains("只读"));
}

void TstDatabase::newFileIsSelfContained()
{
    SKIP_ON_SERVER("a new file");
    QTemporaryDir dir;
    const QString file = dir.filePath("new.db");
    QFile(file).open(QIODevice::WriteOnly); // an empty file the caller made
    Database db("new");
    // createInEmptyFile takes the zero-length file the caller made and turns it into a database.
    QVERIFY(db.createInEmptyFile(file));
    QVERIFY(Schema::createTables(db));
    // After makeSelfContained no log file remains beside the database, even after a write.
    QVERIFY(db.makeSelfContained());
    QVERIFY(db.exec("INSERT INTO Contract(F_cltID) VALUES(1)"));
    // No write-ahead log beside it: the file alone is the database.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"new.db"});
    db.close();
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray header = f.read(20);
    QCOMPARE(int(header.at(18)), 1); // rollback journal
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"new.db"});
    // Only an empty file is taken for a new one.
    Database again("again");
    // The file now has content, so it is no longer taken for a new one.
    QVERIFY(!again.createInEmptyFile(file));
}

void TstDatabase::backupLeavesOtherFilesAlone_data()
{
    QTest::addColumn<bool>("copyFails");
    QTest::newRow("the copy fails") << true;
    QTest::newRow("the copy succeeds") << false;
}

void TstDatabase::backupLeavesOtherFilesAlone()
{
    SKIP_ON_SERVER("a copy of the file");
    // Another workstation writes the same backup file while this one copies.
    QFETCH(bool, copyFails);
    QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID, F_name) VALUES(1, '本机')"));
    QTemporaryDir dir;
    const QString target = dir.filePath(Backup::dailyFileName(QDate(2026, 3, 2)));
    // The injector doubles as a hook: as VACUUM INTO is about to run, it writes the target as
    // another workstation would, and fails the copy only in the copyFails row.
    m_db->setFailureInjector([&](const QString& sql) {
        if (sql.startsWith("VACUUM INTO"))
            writeFile(target, "the other workstation's backup");
        return copyFails && sql.startsWith("VACUUM INTO");
    });
    QString error;
    const Backup::Result result = Backup::copyDatabase(*m_db, target, &error);
    m_db->setFailureInjector({});
    // A failed copy reports Failed; otherwise the copy finds the name already taken and reports
    // TargetExists.
    QCOMPARE(result, copyFails ? Backup::Result::Failed : Backup::Result::TargetExists);
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Either way the other workstation's file is left as it was.
    QCOMPARE(f.readAll(), QByteArray("the other workstation's backup"));
    // Hidden files are listed too, so no temporary copy may be left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(target).fileName()});

    // With the name free the copy is written whole.
    const QString free = dir.filePath("free.back");
    QCOMPARE(Backup::copyDatabase(*m_db, free, &error), Backup::Result::Written);
    Database copy("copy");
    QVERIFY(copy.open(free));
    QCOMPARE(copy.scalar("SELECT F_name FROM Contract").toString(), QStringLiteral("本机"));
    // An empty target name gives Failed.
    QCOMPARE(Backup::copyDatabase(*m_db, QString(), &error), Backup::Result::Failed);
}

void TstDatabase::serverLocations_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("server");
    // Paths count as files, including one whose name contains "=".
    QTest::newRow("absolute file") << "/srv/data/Contract.db" << false;
    QTest::newRow("relative file") << "data/Contract.db" << false;
    QTest::newRow("file named like a key") << "hostfile=1.db" << false;
    QTest::newRow("windows file") << "D:\\share\\Contract.db" << false;
    QTest::newRow("connection string") << "host=db1 dbname=contracts" << true;
    QTest::newRow("service") << "service=contracts" << true;
    QTest::newRow("blanks first") << "  dbname = x" << true;
    QTest::newRow("uri") << "postgresql://db1:5433/contracts" << true;
}

void TstDatabase::serverLocations()
{
    QFETCH(QString, location);
    QFETCH(bool, server);
    QCOMPARE(DatabaseLocation::isServer(location), server);
}

void TstDatabase::serverPasswordNeverShown()
{
    // libpq gives the settings in an order of its own.
    const auto settings = [](const QString& text, QChar separator) {
        // Sorting makes the comparisons independent of the order the settings come back in.
        QStringList parts = text.split(separator);
        parts.sort();
        return parts;
    };
    const QString location = "host=db1 password=secret dbname='合同库'";
    // shown drops the password and leaves values unquoted.
    QCOMPARE(settings(DatabaseLocation::shown(location), ' '),
             (QStringList{"dbname=合同库", "host=db1"}));
    QString options, error;
    // The typed password replaces the written one, and every value is wrapped in single quotes.
    QVERIFY(DatabaseLocation::connectOptions(location, "typed", &options, &error));
    // The typed password stands in for the written one; values are quoted.
    QCOMPARE(settings(options, ';'),
             (QStringList{"dbname='合同库'", "host='db1'", "password='typed'"}));
    QVERIFY(DatabaseLocation::connectOptions("dbname='a b'", "it's", &options, &error));
    // A quote inside a value is escaped with a backslash.
    QCOMPARE(settings(options, ';'), (QStringList{"dbname='a b'", "password='it\\'s'"}));
    // withDatabase replaces the dbname setting and keeps the others.
    QCOMPARE(settings(DatabaseLocation::withDatabase("host=db1 dbname=old", "new"), ' '),
             (QStringList{"dbname='new'", "host='db1'"}));
    // An unclosed quote is rejected with an error, and open on the same text fails and leaves the
    // database closed.
    QVERIFY(!DatabaseLocation::connectOptions("host='unclosed", QString(), &options, &error));
    QVERIFY(!error.isEmpty());
    Database db("bad-location");
    QVERIFY(!db.open("host='unclosed", &error));
    QVERIFY(!db.isOpen());
}

QTEST_GUILESS_MAIN(TstDatabase)
#include "tst_database.moc"
