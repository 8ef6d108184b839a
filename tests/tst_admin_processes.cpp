/*
 * Runs the admin program named by CONTRACT_ADMIN as child processes and checks what it leaves on
 * disk. initTestCase builds one padded demo database in m_source, which the backup, compact and
 * restore tests use as their source. The kill tests first time one whole run, then kill fresh runs
 * after random delays within that span, drawn from m_random. Each killed folder must then hold
 * either a sound final file or only temporary files, and a rerun must behave accordingly. The race
 * tests start two identical runs at once and need exactly one to exit with 0, while the remaining
 * tests check refusal while the file is open and what is printed to a pipe versus a terminal.
 */
#include "data/Database.h"
#include "data/Schema.h"
#include "data/TransactionGuard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The command-line tool as separate processes: killed at random moments it
// leaves a whole file or none, and two runs started together on one file
// end with exactly one file, made by exactly one of them.
class TstAdminProcesses : public QObject
{
    Q_OBJECT

private slots:
    // Draws and logs a fresh seed for the kill delays; every failure message in the kill tests
    // repeats it with the round and delay.
    void initTestCase();
    void killedCreationLeavesWholeDatabaseOrNone_data();
    void killedCreationLeavesWholeDatabaseOrNone();
    void killedBackupLeavesWholeCopyOrNone();
    void racingCreationsOneWins_data();
    void racingCreationsOneWins();
    void racingBackupsOneWins();
    void wholeFileJobsWaitForOthersToLeave_data();
    void wholeFileJobsWaitForOthersToLeave();
    void progressOnlyOnATerminal();

private:
    // Lives as long as the test object, so the demo database in it serves every test; its folder,
    // not the file, is what the program is given.
    QTemporaryDir m_source; // a demo database that backups copy
    // Logged once; the delays it yields also depend on test order and on each measured span.
    quint32 m_seed = 0;
    QRandomGenerator m_random;
};

namespace {

// Contracts the demo command makes, checked again in every copy or backup of m_source.
constexpr int kContracts = 40;

// rc stays -1 when the process did not exit normally, as after kill().
struct Finished
{
    int rc = -1;
    QString out;
    QString err;
};

// A program that cannot start aborts the whole test run, not just one test.
QProcess* startAdmin(const QStringList& args, QObject* parent)
{
    auto* p = new QProcess(parent);
    p->setProgram(QStringLiteral(CONTRACT_ADMIN));
    p->setArguments(args);
    p->start();
    if (!p->waitForStarted())
        qFatal("cannot start %s", CONTRACT_ADMIN);
    return p;
}

// Always deletes p, even when it has a parent, so callers must not touch the pointer afterwards.
Finished finish(QProcess* p)
{
    p->waitForFinished(60000);
    Finished f;
    f.rc = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
    f.out = QString::fromUtf8(p->readAllStandardOutput());
    f.err = QString::fromUtf8(p->readAllStandardError());
    delete p;
    return f;
}

Finished runAdmin(const QStringList& args)
{
    return finish(startAdmin(args, nullptr));
}

// Empty when the file is a whole database of the system holding `contracts`
// contracts; otherwise what is wrong with it.
QString wholeDatabaseProblem(const QString& path, int contracts)
{
    // Checks run in order and the first failure is returned, so a later check never runs on a file
    // that failed an earlier one.
    Database db(QStringLiteral("check"));
    QString error;
    if (!db.open(path, &error))
        return QStringLiteral("does not open: ") + error;
    QSqlQuery q(db.handle());
    if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next() ||
        q.value(0).toString() != QLatin1String("ok"))
        return QStringLiteral("integrity check: ") + q.value(0).toString();
    if (Schema::version(db) != Schema::kCurrentVersion)
        return QStringLiteral("version %1").arg(Schema::version(db));
    if (const QStringList missing = Schema::verify(db); !missing.isEmpty())
        return missing.join(QLatin1Char(';'));
    const int n = db.scalar(QStringLiteral("SELECT count(*) FROM Contract")).toInt();
    if (n != contracts)
        return QStringLiteral("%1 contracts instead of %2").arg(n).arg(contracts);
    return QString();
}

// Files in the folder other than `finalName` and the temporary files of
// unfinished runs (<finalName>.<random>.tmp and SQLite's files beside them).
QStringList strayFiles(const QString& folder, const QString& finalName)
{
    QStringList stray;
    // QDir::Hidden makes dot-files count as strays too.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (name == finalName)
            continue;
        // With finalName "Contract.db", "Contract.db.k3.tmp-wal" is temporary, while
        // "Contract.db-journal" is a stray because it lacks the dot after the final name.
        const bool temporary =
            name.startsWith(finalName + QLatin1Char('.')) &&
            (name.endsWith(QLatin1String(".tmp")) || name.endsWith(QLatin1String(".tmp-journal")) ||
             name.endsWith(QLatin1String(".tmp-wal")) || name.endsWith(QLatin1String(".tmp-shm")));
        if (!temporary)
            stray << name;
    }
    return stray;
}

} // namespace

void TstAdminProcesses::initTestCase()
{
    m_seed = QRandomGenerator::global()->generate();
    m_random.seed(m_seed);
    qInfo("kill delays from seed %u", m_seed);
    // Runs as "demo <folder> --contracts 40", creating <folder>/Contract.db.
    const Finished made =
        runAdmin({"demo", m_source.path(), "--contracts", QString::number(kContracts)});
    QVERIFY2(made.rc == 0, qPrintable(made.err));
    // Pictures of scanned pages make the file big enough for a backup to
    // take a while, so that kills fall inside the copy as well.
    Database db(QStringLiteral("filler"));
    QVERIFY(db.open(QDir(m_source.path()).filePath("Contract.db")));
    // All 600 rows go in as one transaction, 600 × 16384 bytes ≈ 9.8 MB of pictures, each row
    // filled with one letter from i % 26.
    TransactionGuard tx(db);
    for (int i = 0; i < 600; ++i)
        QVERIFY(db.exec(QStringLiteral("INSERT INTO t_TPrec(F_cltID, F_FileName, F_HTimage) "
                                       "VALUES(1, 'scan', :image)"),
                        {{QStringLiteral(":image"), QByteArray(16384, char('a' + i % 26))}}));
    QVERIFY(tx.commit());
}

void TstAdminProcesses::killedCreationLeavesWholeDatabaseOrNone_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("contracts");
    QTest::newRow("demo") << QStringList{"demo", "--contracts", QString::number(kContracts)}
                          << kContracts;
    // init yields an empty database, so the check expects 0 contracts.
    QTest::newRow("init") << QStringList{"init"} << 0;
}

void TstAdminProcesses::killedCreationLeavesWholeDatabaseOrNone()
{
    QFETCH(QStringList, options);
    QFETCH(int, contracts);
    // Puts the folder right after the command word, e.g. {"init", folder}.
    const auto argsFor = [&](const QString& folder) {
        QStringList args = options;
        args.insert(1, folder);
        return args;
    };
    // One whole run gives the span in which the kills fall.
    QElapsedTimer timer;
    timer.start();
    {
        QTemporaryDir dir;
        QCOMPARE(runAdmin(argsFor(dir.path())).rc, 0);
    }
    // The extra 20 ms lets some delays outlast the run; e.g. a 180 ms run gives delays 0 to 199,
    // and the late ones test a finished run.
    const int span = int(timer.elapsed()) + 20;

    int whole = 0, none = 0;
    for (int round = 0; round < 4; ++round) {
        QTemporaryDir dir;
        const QString file = dir.filePath("Contract.db");
        const int delay = m_random.bounded(span);
        const QString where = QStringLiteral("seed %1, round %2, killed after %3 ms")
                                  .arg(m_seed)
                                  .arg(round)
                                  .arg(delay);
        QProcess* p = startAdmin(argsFor(dir.path()), this);
        // If the run ends within the delay it is left alone; a delay of 0 kills it at once if it
        // is still running.
        if (!p->waitForFinished(delay))
            p->kill();
        // Only reaps and frees the process; a killed run's exit code is not checked.
        finish(p);

        QVERIFY2(strayFiles(dir.path(), "Contract.db").isEmpty(),
                 qPrintable(where + ": " + strayFiles(dir.path(), "Contract.db").join(' ')));
        // A final name that exists must already hold a whole database; temporary files of the
        // killed run are tolerated.
        if (QFileInfo::exists(file)) {
            ++whole;
            const QString problem = wholeDatabaseProblem(file, contracts);
            QVERIFY2(problem.isEmpty(), qPrintable(where + ": " + problem));
            // A rerun leaves the database alone.
            const Finished again = runAdmin(argsFor(dir.path()));
            // An existing final file makes a rerun exit with 1 and the no-overwrite message.
            QCOMPARE(again.rc, 1);
            QVERIFY2(again.err.contains("不覆盖"), qPrintable(again.err));
        } else {
            ++none;
            // Nothing under the real name blocks a rerun.
            const Finished again = runAdmin(argsFor(dir.path()));
            QVERIFY2(again.rc == 0, qPrintable(where + ": " + again.err));
            const QString problem = wholeDatabaseProblem(file, contracts);
            QVERIFY2(problem.isEmpty(), qPrintable(where + ", rerun: " + problem));
        }
    }
    // Either count may be 0 for a given seed; the line only shows where the kills fell.
    qInfo("%d killed before the database was in place, %d after", none, whole);
}

void TstAdminProcesses::killedBackupLeavesWholeCopyOrNone()
{
    const QString source = m_source.path();
    QElapsedTimer timer;
    timer.start();
    {
        QTemporaryDir dir;
        QCOMPARE(runAdmin({"backup", source, dir.filePath("copy.back")}).rc, 0);
    }
    // Same 20 ms margin as in the creation test, so some backups finish before their kill.
    const int span = int(timer.elapsed()) + 20;

    for (int round = 0; round < 4; ++round) {
        QTemporaryDir dir;
        const QString target = dir.filePath("copy.back");
        const int delay = m_random.bounded(span);
        const QString where = QStringLiteral("seed %1, round %2, killed after %3 ms")
                                  .arg(m_seed)
                                  .arg(round)
                                  .arg(delay);
        QProcess* p = startAdmin({"backup", source, target}, this);
        if (!p->waitForFinished(delay))
            p->kill();
        finish(p);

        QVERIFY2(strayFiles(dir.path(), "copy.back").isEmpty(), qPrintable(where));
        if (QFileInfo::exists(target)) {
            const QString problem = wholeDatabaseProblem(target, kContracts);
            QVERIFY2(problem.isEmpty(), qPrintable(where + ": " + problem));
            // An existing copy makes a second backup to the same name fail.
            QCOMPARE(runAdmin({"backup", source, target}).rc, 1);
        } else {
            const Finished again = runAdmin({"backup", source, target});
            QVERIFY2(again.rc == 0, qPrintable(where + ": " + again.err));
            const QString problem = wholeDatabaseProblem(target, kContracts);
            QVERIFY2(problem.isEmpty(), qPrintable(where + ", rerun: " + problem));
        }
        // The database that was read is unharmed.
        QVERIFY(wholeDatabaseProblem(QDir(source).filePath("Contract.db"), kContracts).isEmpty());
    }
}

void TstAdminProcesses::racingCreationsOneWins_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("contracts");
    QTest::newRow("demo") << QStringList{"demo", "--contracts", QString::number(kContracts)}
                          << kContracts;
    QTest::newRow("init") << QStringList{"init"} << 0;
}

void TstAdminProcesses::racingCreationsOneWins()
{
    QFETCH(QStringList, options);
    QFETCH(int, contracts);
    for (int round = 0; round < 2; ++round) {
        QTemporaryDir dir;
        // The folder does not exist yet, so both runs must also create it.
        const QString folder = dir.filePath("new");
        QStringList args = options;
        args.insert(1, folder);
        QProcess* a = startAdmin(args, this);
        QProcess* b = startAdmin(args, this);
        // b keeps running while a is awaited, so the order of finishing does not decide the
        // winner.
        const Finished first = finish(a);
        const Finished second = finish(b);
        // If both failed, second becomes the winner and the next comparison fails.
        const Finished& winner = first.rc == 0 ? first : second;
        const Finished& loser = first.rc == 0 ? second : first;
        QCOMPARE(winner.rc, 0);
        QCOMPARE(loser.rc, 1);
        QVERIFY2(loser.err.contains("已存在"), qPrintable(loser.err));
        QVERIFY(winner.out.contains(QDir(folder).filePath("Contract.db")));
        const QString problem =
            wholeDatabaseProblem(QDir(folder).filePath("Contract.db"), contracts);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The loser cleaned up what it made and nothing else.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Contract.db"});
    }
}

void TstAdminProcesses::racingBackupsOneWins()
{
    for (int round = 0; round < 2; ++round) {
        QTemporaryDir dir;
        const QString target = dir.filePath("same.back");
        QProcess* a = startAdmin({"backup", m_source.path(), target}, this);
        QProcess* b = startAdmin({"backup", m_source.path(), target}, this);
        const Finished first = finish(a);
        const Finished second = finish(b);
        // Exactly one of the two exit codes is 0.
        QCOMPARE(QList<int>({first.rc, second.rc}).count(0), 1);
        const Finished& loser = first.rc == 0 ? second : first;
        QCOMPARE(loser.rc, 1);
        QVERIFY2(loser.err.contains("已存在"), qPrintable(loser.err));
        const QString problem = wholeDatabaseProblem(target, kContracts);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"same.back"});
    }
}

void TstAdminProcesses::wholeFileJobsWaitForOthersToLeave_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("compact") << "compact";
    QTest::newRow("restore") << "restore";
}

// A compaction or restore by one process while another (this test) has the
// file open is refused, naming the reason, and leaves the file as it was;
// once the other has gone it runs.
void TstAdminProcesses::wholeFileJobsWaitForOthersToLeave()
{
    QFETCH(QString, command);
    QTemporaryDir dir;
    const QString folder = dir.filePath("data");
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath("Contract.db");
    const QString backup = dir.filePath("kept.back");
    QVERIFY(runAdmin({"backup", m_source.path(), backup}).rc == 0);
    // The copied backup is the working file, so the data folder starts as a sound 40-contract
    // database.
    QVERIFY(QFile::copy(backup, file));
    QStringList args{command, folder};
    // restore needs the backup to read as a third argument; compact takes only the folder.
    if (command == QLatin1String("restore"))
        args << backup;
    {
        // This connection stays open until the block ends and stands for another workstation.
        Database other(QStringLiteral("other-workstation"));
        QVERIFY(other.open(file));
        QVERIFY(
            other.exec(QStringLiteral("INSERT INTO Contract(F_cltID, F_name) VALUES(1, 'open')")));
        const Finished refused = runAdmin(args);
        QCOMPARE(refused.rc, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("其他工作站或程序正在使用此数据库文件")),
                 qPrintable(refused.err));
        // Nothing was kept aside for a restore that did not happen.
        QCOMPARE(QDir(folder + QStringLiteral("/backup")).entryList(QDir::Files), QStringList());
        // The row written through the open connection is still there, so the refused run changed
        // nothing.
        QCOMPARE(other.scalar(QStringLiteral("SELECT count(*) FROM Contract WHERE F_name = 'open'"))
                     .toInt(),
                 1);
    }
    // By now `other` has been destroyed, so the same command must succeed.
    const Finished done = runAdmin(args);
    QVERIFY2(done.rc == 0, qPrintable(done.err));
    const QString problem = wholeDatabaseProblem(
        file, command == QLatin1String("restore") ? kContracts : kContracts + 1);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TstAdminProcesses::progressOnlyOnATerminal()
{
    // Into a pipe: the commands' own lines and nothing else.
    QTemporaryDir dir;
    const QString target = dir.filePath("copy.back");
    // Makes its own 30-contract database in "demo", later compacted, so m_source is left
    // untouched.
    const Finished demo = runAdmin({"demo", dir.filePath("demo"), "--contracts", "30"});
    QVERIFY2(demo.rc == 0, qPrintable(demo.err));
    const Finished backup = runAdmin({"backup", m_source.path(), target});
    QVERIFY2(backup.rc == 0, qPrintable(backup.err));
    const Finished compact = runAdmin({"compact", dir.filePath("demo")});
    QVERIFY2(compact.rc == 0, qPrintable(compact.err));
    // Anchored at both ends, so stdout must be exactly these two lines with nothing else.
    const QRegularExpression demoLines("^已创建演示数据库: [^\\n]+\\n合同 30 份，合同记录 \\d+ "
                                       "条，用时 [0-9.]+ 秒，文件 \\d+ KB\\n$");
    QVERIFY2(demoLines.match(demo.out).hasMatch(), qPrintable(demo.out));
    QCOMPARE(backup.out, "已备份到: " + QDir::toNativeSeparators(target) + "\n");
    QVERIFY2(QRegularExpression("^压缩完成: \\d+ -> \\d+ 字节\\n$").match(compact.out).hasMatch(),
             qPrintable(compact.out));
    // When output goes to a pipe, none of the three commands writes to stderr.
    for (const Finished* f : {&demo, &backup, &compact})
        QVERIFY(f->err.isEmpty());

    // On a terminal the job's line comes first, rewritten in place, and
    // ends before the command's own line.
    const QString script = QStandardPaths::findExecutable("script");
    if (script.isEmpty())
        QSKIP("no script(1) to give the tool a terminal");
    QProcess p;
    const QString second = dir.filePath("second.back");
    // script gives the child a terminal: -q quiet, -e passes on the child's exit code, -c runs the
    // command, and the typescript goes to /dev/null.
    p.start(script,
            {"-qec", QString("'%1' backup '%2' '%3'").arg(CONTRACT_ADMIN, m_source.path(), second),
             "/dev/null"});
    QVERIFY(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QCOMPARE(p.exitCode(), 0);
    // The leading carriage return shows the progress line being rewritten in place.
    QVERIFY2(out.contains("\r正在备份数据库……"), qPrintable(out));
    // The progress text must come before the final result line.
    QVERIFY2(out.indexOf("正在备份数据库……") < out.indexOf("已备份到: "), qPrintable(out));
    QVERIFY(QFileInfo::exists(second));
}

QTEST_GUILESS_MAIN(TstAdminProcesses)
#include "tst_admin_processes.moc"
