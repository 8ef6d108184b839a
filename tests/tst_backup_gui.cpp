/*
 * Drives the backup window, TfrmBackup, through ScriptedDialogs: answers, passwords, chosen files
 * and stop points are queued before a button or method runs, and the dialogs, messages and
 * progress windows it recorded are compared afterwards. init opens a data fixture, pins the clock,
 * logs in as admin and sets admin's password so that restores can ask for it, and replaces the
 * restart hook with a counter; cleanup undoes these. Tests cover saving settings, the daily backup
 * and its replacement, compaction, refused, declined, failing and stopped restores, other
 * connections, and the main window reading its data again after a restore. Mark rows in t_code
 * fingerprint the content.
 */
#include "browser/MainCommands.h"
#include "browser/TFrmMain.h"
#include "common/DataGrid.h"
#include "data/Backup.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/Session.h"
#include "data/SqlDialect.h"
#include "data/TdmData.h"
#include "maintenance/TfrmBackup.h"
#include "operators/LoginService.h"
#include "operators/OperatorStore.h"
#include "platform/Clock.h"
#include "platform/PasswordHash.h"
#include "platform/QtUserDialogs.h"
#include "platform/ScriptedDialogs.h"
#include "support/BackupCopy.h"
#include "support/GuiTestSupport.h"
#include "support/MarkingTranslator.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

// The backup window: its settings, backups made by hand (one file a day,
// replaced only after a yes), and restores that ask for the operator's own
// password, refuse what is not a backup and keep the database before.
class TstBackupGui : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests.
    void initTestCase();
    void init();
    void cleanup();

    void controls();
    void textsFollowTheLanguage();
    void saveSettings_data();
    void saveSettings();
    void backupGoesToTheFolderOfTheField_data();
    void backupGoesToTheFolderOfTheField();
    void backupTwiceADay();
    void backupAndCompactionFailures();
    void restorePassword_data();
    void restorePassword();
    void restoreRefusals_data();
    void restoreRefusals();
    void restoreDeclined();
    void goodRestore_data();
    void goodRestore();
    void restoreFaults_data();
    void restoreFaults();
    void restoreWhileAnotherProgramWrites();
    void compactionWhileAnotherWorkstationIsConnected();
    void mainWindowReadsTreeAndListAgain();
    void stoppedJobsChangeNothing_data();
    void stoppedJobsChangeNothing();
    void screenshot();

private:
    // Reads the names of the 'mark' rows in insertion order; a failed query gives the single entry
    // "<unreadable>".
    QStringList marks();
    void mark(const QString& name);
    // The database file in data/, or the server's database.
    QString database() const
    {
        return testOnServer() ? m_dm->db().filePath() : m_exe->file("data/Contract.db");
    }
    QString dataFolder() const { return m_exe->file("data"); }
    // The daily backup's file name for the pinned day, dp20240115.back as checked in
    // backupGoesToTheFolderOfTheField.
    QString today() const { return Backup::dailyFileName(Clock::today()); }
    // A backup holding "one" and "two"; the database then holds "after".
    QString makeBackup();
    // Runs "恢复" with the password and the chosen file given, and the
    // answers queued.
    bool runRestore(TfrmBackup& window, const QString& file, const QList<int>& answers);
    // Checks that the window is ready again after a restore attempt.
    void checkIdle(TfrmBackup& window);

    // The three fixture pointers are filled by openDataFixture and released by closeDataFixture.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    // Counts calls to the restart hook that a finished restore may make.
    int m_restarts = 0;
};

void TstBackupGui::initTestCase()
{
    // Lowers the password hashing cost so that setting and checking passwords in each test stays
    // fast.
    setPasswordHashCost(PasswordHashCost::TestingOnly);
}

void TstBackupGui::init()
{
    // Opens the program folder, scripted dialogs and data module that every test uses.
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    Clock::setNow(QDateTime(QDate(2024, 1, 15), QTime(9, 30, 5)));
    Session.OperName = "admin";
    qint64 id = 0;
    QString stored;
    bool found = false;
    // Looks up admin's row to get its id; found must be true for the password below to be set on
    // it.
    QVERIFY(OperatorStore::storedPassword(m_dm->db(), "admin", &id, &stored, &found));
    QVERIFY(found);
    // Stores the hash of "秘密 pw", the password runRestore types; restorePassword checks that only
    // this exact text is accepted.
    QVERIFY(OperatorStore::setPassword(m_dm->db(), id, SavePass("秘密 pw")));
    m_restarts = 0;
    // Instead of restarting the program, an accepted restart only increments m_restarts.
    TfrmBackup::setRestartHook([this] { ++m_restarts; });
}

void TstBackupGui::cleanup()
{
    // Modal windows still open are closed before the fixture they use goes away.
    closeModalWindows();
    // Cleared so that the hook no longer refers to this test object.
    TfrmBackup::setRestartHook({});
    Clock::reset();
    closeDataFixture(m_exe, m_ui, m_dm);
}

QStringList TstBackupGui::marks()
{
    QSqlQuery q =
        m_dm->db().prepare("SELECT F_name FROM t_code WHERE F_type = 'mark' ORDER BY F_ID");
    QStringList out;
    if (!m_dm->db().exec(q))
        return {"<unreadable>"};
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void TstBackupGui::mark(const QString& name)
{
    // QVERIFY returns only from this helper, so a failed insert is recorded but the calling test
    // goes on.
    QVERIFY(
        m_dm->db().exec("INSERT INTO t_code(F_type, F_name) VALUES ('mark', :n)", {{":n", name}}));
}

QString TstBackupGui::makeBackup()
{
    mark("one");
    mark("two");
    // Written in the program folder, outside data/, so listings of data/ taken later do not
    // include it.
    const QString file = m_exe->file("saved.back");
    // An empty return tells the caller the backup could not be written.
    if (Backup::copyDatabase(m_dm->db(), file) != Backup::Result::Written)
        return {};
    m_dm->db().exec("DELETE FROM t_code WHERE F_type = 'mark'");
    mark("after");
    return file;
}

bool TstBackupGui::runRestore(TfrmBackup& window, const QString& file, const QList<int>& answers)
{
    // Queued in the order the restore asks: password, then the file, then each confirmation.
    m_ui->queuePassword(QString("秘密 pw"));
    m_ui->queueFile(file);
    for (int a : answers)
        m_ui->queueAnswer(a);
    window.findChild<QPushButton*>("btnRestore")->click();
    // Whether the restore went through is read from the window after the click returns.
    return window.restored();
}

void TstBackupGui::checkIdle(TfrmBackup& window)
{
    // A new window has the title 系统备份及恢复 (see controls); this is the title it carries once a
    // restore has been started, as restorePassword shows.
    QCOMPARE(window.windowTitle(), QString("数据备份及恢复"));
    QVERIFY(window.findChild<QPushButton*>("btnRestore")->isEnabled());
}

void TstBackupGui::controls()
{
    // Stored with blanks around it, shown untrimmed in edtPath below.
    QVERIFY(m_dm->db().exec("UPDATE SysInfo SET F_BakPath = '  saves '"));
    // Mode 2 must check rbBak2 and no other choice.
    Session.BackupMode = 2;
    TfrmBackup window;
    QCOMPARE(window.objectName(), QString("TfrmBackup"));
    QCOMPARE(window.windowTitle(), QString("系统备份及恢复"));
    QCOMPARE(window.findChild<QGroupBox*>("rgAutoBak")->title(), QString("自动备份"));
    QCOMPARE(window.findChild<QGroupBox*>("gbPath")->title(), QString("备份路径"));
    const QStringList choices{"不备份", "每次系统启动备份", "每周星期一备份", "每月一号备份"};
    // One radio button per mode, rbBak0 to rbBak3 for modes 0 to 3.
    for (int i = 0; i < 4; ++i) {
        auto* choice = window.findChild<QRadioButton*>(QString("rbBak%1").arg(i));
        QVERIFY(choice);
        QCOMPARE(choice->text(), choices.at(i));
        QCOMPARE(choice->isChecked(), i == 2);
    }
    QCOMPARE(window.findChild<QLineEdit*>("edtPath")->text(), QString("  saves "));
    QCOMPARE(window.findChild<QLabel*>("lblNote")->text(),
             QString("注意：路径指的是数据库所在机器上的目录"));
    const QStringList buttons{"btnBackup", "btnRestore", "btnOK", "btnClose"};
    const QStringList texts{"备份", "恢复", "确定", "关闭"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(window.findChild<QPushButton*>(buttons.at(i))->text(), texts.at(i));

    // The folder button starts at the field's folder and takes a new one.
    m_ui->queueFile("/tmp/elsewhere");
    window.findChild<QPushButton*>("btnPath")->click();
    QCOMPARE(m_ui->dialogs().last().title, QString("选择文件路径"));
    // The dialog opens at the field's folder trimmed and taken against data/: "  saves " gives
    // data/saves.
    QCOMPARE(m_ui->dialogs().last().dir, dataFolder() + "/saves");
    QCOMPARE(window.findChild<QLineEdit*>("edtPath")->text(), QString("/tmp/elsewhere"));
    QVERIFY(m_ui->messages().isEmpty());
}

void TstBackupGui::textsFollowTheLanguage()
{
    // The choices and buttons come from tables translated when shown; the
    // folder, as stored, is shown as it is.
    QVERIFY(m_dm->db().exec("UPDATE SysInfo SET F_BakPath = '备份'"));
    Session.BackupMode = 1;
    // While it lives, translated texts come out with "EN:" in front, which tells translated texts
    // from stored ones.
    MarkingTranslator english;
    TfrmBackup window;
    QCOMPARE(window.windowTitle(), QString("EN:系统备份及恢复"));
    QCOMPARE(window.findChild<QRadioButton*>("rbBak1")->text(), QString("EN:每次系统启动备份"));
    QVERIFY(window.findChild<QRadioButton*>("rbBak1")->isChecked());
    QCOMPARE(window.findChild<QPushButton*>("btnRestore")->text(), QString("EN:恢复"));
    QCOMPARE(window.findChild<QLineEdit*>("edtPath")->text(), QString("备份"));
    // The folder 备份 does not exist under data/ yet, so the backup first asks to create it.
    m_ui->queueAnswer(1); // create the folder
    m_ui->queueAnswer(2); // no compaction
    QVERIFY(window.backup());
    QCOMPARE(m_ui->progresses().first().title, QString("EN:数据备份"));
    QCOMPARE(m_ui->lastText(), QString("EN:数据备份成功！"));
    // The backup keeps its file name in every language.
    QVERIFY(QFileInfo::exists(dataFolder() + "/备份/" + today()));
}

void TstBackupGui::saveSettings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");      // to "create the folder?" (0: not asked)
    QTest::addColumn<QString>("stored");  // F_BakPath afterwards
    QTest::addColumn<QString>("created"); // folder below data/ that must exist
    QTest::addColumn<bool>("saved");
    // "  . " trims to "", an existing folder, so no question is asked and the trimmed text is
    // stored.
    QTest::newRow("existing folder, blanks trimmed") << "  . " << 0 << "."
                                                     << "" << true;
    QTest::newRow("new relative folder, yes") << " bak " << 1 << "bak"
                                              << "bak" << true;
    QTest::newRow("new relative folder, no") << "bak" << 2 << ""
                                             << "" << false;
    // An empty field stores nothing but still means data/backup, which is created after the yes.
    QTest::newRow("empty: beside the database") << "" << 1 << ""
                                                << "backup" << true;
}

void TstBackupGui::saveSettings()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, stored);
    QFETCH(QString, created);
    QFETCH(bool, saved);
    Session.BackupMode = 0;
    TfrmBackup window;
    window.findChild<QRadioButton*>("rbBak3")->setChecked(true);
    window.findChild<QLineEdit*>("edtPath")->setText(typed);
    // 0 means no question is expected, so nothing is queued.
    if (answer)
        m_ui->queueAnswer(answer);
    QCOMPARE(window.saveSettings(), saved);
    // Every queued answer was used: no question expected here was skipped.
    QCOMPARE(m_ui->pendingAnswers(), 0);
    QCOMPARE(m_dm->QueryString("SELECT F_BakPath FROM SysInfo"), stored);
    QCOMPARE(Session.BackupMode, saved ? 3 : 0);
    // The ini value is written only when saving succeeds; -1 is the default when it is missing.
    QCOMPARE(m_dm->settings().readInteger("config", "ibak", -1), saved ? 3 : -1);
    if (!created.isEmpty())
        QVERIFY(QFileInfo(dataFolder() + "/" + created).isDir());
    else if (!saved)
        QVERIFY(!QFileInfo::exists(dataFolder() + "/bak"));
    QStringList expected;
    // The question names the folder with the platform's separators: " bak " gives data/bak, and an
    // empty field data/backup.
    if (answer)
        expected << "当前目录" +
                        QDir::toNativeSeparators(
                            dataFolder() + "/" +
                            (typed.trimmed().isEmpty() ? "backup" : typed.trimmed())) +
                        " 不存在，是否创建！";
    if (saved)
        expected << "当前软件设置更改成功！";
    QCOMPARE(m_ui->texts(), expected);
}

void TstBackupGui::backupGoesToTheFolderOfTheField_data()
{
    QTest::addColumn<QString>("typed");
    // The folder below the program folder where the backup file must land.
    QTest::addColumn<QString>("folder"); // below the program folder
    QTest::newRow("empty: beside the database") << ""
                                                << "data/backup";
    QTest::newRow("relative, trimmed") << "  bak  "
                                       << "data/bak";
    // Taken against data/, "../saves" ends in the program folder's saves.
    QTest::newRow("relative upwards") << "../saves"
                                      << "saves";
    QTest::newRow("absolute with blanks around") << " <exe>/abs dir "
                                                 << "abs dir";
}

void TstBackupGui::backupGoesToTheFolderOfTheField()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    // <exe> is replaced by the temporary program folder, giving an absolute path with blanks
    // around it.
    typed.replace("<exe>", m_exe->path());
    TfrmBackup window;
    window.findChild<QLineEdit*>("edtPath")->setText(typed);
    // Every row's folder is new, so the first answer creates it and the second declines
    // compaction.
    m_ui->queueAnswer(1); // create the folder
    m_ui->queueAnswer(2); // no compaction
    QVERIFY(window.backup());
    const QString file = m_exe->file(folder + "/" + today());
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QCOMPARE(m_ui->texts().last(), QString("数据备份成功！"));
    QCOMPARE(today(), QString("dp20240115.back"));
    // The folder setting is written only by "确定".
    QCOMPARE(m_dm->QueryString("SELECT F_BakPath FROM SysInfo"), QString());
}

void TstBackupGui::backupTwiceADay()
{
    mark("first");
    TfrmBackup window;
    window.findChild<QLineEdit*>("edtPath")->setText(dataFolder());
    // data/ exists, so the only question is about compaction.
    m_ui->queueAnswer(2); // no compaction
    QVERIFY(window.backup());
    QCOMPARE(m_ui->texts(), (QStringList{"是否需要压缩当前数据库！", "数据备份成功！"}));
    const QString file = dataFolder() + "/" + today();
    const FileSnapshot first = snapshotOf(file);
    // The listing of data/ before, compared after each later backup.
    const QStringList folderFiles = QDir(dataFolder()).entryList(QDir::Files);

    // No: the first file stays byte for byte, and nothing more is said.
    mark("second");
    m_ui->clear();
    m_ui->queueAnswer(2);
    // Declining to replace the file makes backup() return false.
    QVERIFY(!window.backup());
    const QString question =
        "备份文件 \"" + QDir::toNativeSeparators(file) + "\" 已经存在，\n真的要复盖当前备份吗？";
    QCOMPARE(m_ui->texts(), QStringList{question});
    QCOMPARE(snapshotOf(file), first);
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files), folderFiles);

    // Yes: replaced by a copy that holds the second row, then compacted.
    m_ui->clear();
    // Yes to replacing the file, then yes to compacting.
    m_ui->queueAnswer(1);
    m_ui->queueAnswer(1);
    QVERIFY(window.backup());
    QCOMPARE(m_ui->texts(), (QStringList{question, "是否需要压缩当前数据库！", "数据备份成功！"}));
    QVERIFY(snapshotOf(file).bytes != first.bytes);
    // The same file names: the file was replaced in place, with no copy or leftover beside it.
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files), folderFiles);
    Database copy("second-backup");
    QVERIFY(openBackup(copy, file));
    // Two marks, "first" and "second": the new copy was made after the second mark.
    QCOMPARE(copy.scalar("SELECT count(*) FROM t_code WHERE F_type = 'mark'").toInt(), 2);
}

void TstBackupGui::backupAndCompactionFailures()
{
    TfrmBackup window;
    window.findChild<QLineEdit*>("edtPath")->setText(dataFolder());
    const QStringList folderFiles = QDir(dataFolder()).entryList(QDir::Files);
    // A file's backup is a statement that can fail; a server's is made by
    // its dump program.
    if (!m_dm->db().isServer()) {
        m_dm->db().setFailureInjector(
            [](const QString& sql) { return sql.startsWith("VACUUM INTO"); });
        QVERIFY(!window.backup());
        QCOMPARE(m_ui->texts(), QStringList{"数据备份失败！"});
        QCOMPARE(m_ui->lastKind(), int(mkError));
        QVERIFY(!m_ui->lastDetails().isEmpty());
        // A failed backup leaves no file in data/.
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files), folderFiles);
    }

    // The compaction fails after a good backup: said, and the backup stands.
    m_ui->clear();
    // Only the dialect's compaction statement fails, so the backup before it succeeds.
    const QString compaction = m_dm->db().dialect().compact();
    m_dm->db().setFailureInjector([compaction](const QString& sql) { return sql == compaction; });
    // Yes to compaction, so the failing statement is reached.
    m_ui->queueAnswer(1);
    // backup() still returns true: a failed compaction does not undo the backup.
    QVERIFY(window.backup());
    m_dm->db().setFailureInjector({});
    QCOMPARE(m_ui->texts(),
             (QStringList{"是否需要压缩当前数据库！", "压缩数据库失败！", "数据备份成功！"}));
    QVERIFY(QFileInfo::exists(dataFolder() + "/" + today()));
}

void TstBackupGui::restorePassword_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("cancelled") << true << "" << false;
    // Only the exact stored password passes: an extra blank or other case is refused like any
    // other text.
    QTest::newRow("the old fixed code") << false << "527384" << false;
    QTest::newRow("empty") << false << "" << false;
    QTest::newRow("with a blank more") << false << "秘密 pw " << false;
    QTest::newRow("other case") << false << "秘密 PW" << false;
    QTest::newRow("the operator's own") << false << "秘密 pw" << true;
}

void TstBackupGui::restorePassword()
{
    QFETCH(bool, cancel);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    const QString backup = makeBackup();
    TfrmBackup window;
    // nullopt stands for a cancelled password dialog.
    m_ui->queuePassword(cancel ? std::nullopt : std::optional<QString>(typed));
    // An empty file name stands for a cancelled file dialog.
    m_ui->queueFile(QString()); // the file dialog, if it comes, is cancelled
    QVERIFY(!window.restore());
    QCOMPARE(m_ui->dialogs().first().type, QString("password"));
    QCOMPARE(m_ui->dialogs().first().title, QString("密码提示"));
    QCOMPARE(m_ui->dialogs().first().filter, QString("请输入恢复密码"));
    // The file dialog comes only after an accepted password.
    QCOMPARE(m_ui->dialogs().size(), accepted ? 2 : 1);
    if (accepted) {
        QCOMPARE(m_ui->dialogs().last().filter, QString("备份文件 (*.back);;所有文件 (*)"));
        // The dialog opens at data/backup even though that folder is not created.
        QCOMPARE(m_ui->dialogs().last().dir, dataFolder() + "/backup");
    }
    QCOMPARE(m_ui->texts(), cancel || accepted
                                ? QStringList()
                                : QStringList{"对不起,恢复密码错误，你没有恢复数据的权限！"});
    QCOMPARE(marks(), QStringList{"after"});
    QVERIFY(!QFileInfo::exists(dataFolder() + "/backup"));
    // The title changes only once the password has been accepted.
    QCOMPARE(window.windowTitle(),
             accepted ? QString("数据备份及恢复") : QString("系统备份及恢复"));
}

void TstBackupGui::restoreRefusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text file") << "text";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("other SQLite database") << "other";
    QTest::newRow("newer version") << "newer";
}

void TstBackupGui::restoreRefusals()
{
    QFETCH(QString, kind);
    const QString file = m_exe->file("chosen.back");
    if (kind == "text") {
        writeFile(file, "PK\x03\x04 not a database at all\n");
    } else if (kind == "empty") {
        writeFile(file, QByteArray());
    } else if (kind == "truncated") {
        for (int i = 0; i < 2000; ++i)
            mark(QString("row %1 ").arg(i).repeated(8));
        QCOMPARE(Backup::copyDatabase(m_dm->db(), file), Backup::Result::Written);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(f.size() / 2));
    } else if (kind == "newer" && testOnServer()) {
        // An archive a newer program wrote of a server's database.
        QCOMPARE(Backup::copyDatabase(m_dm->db(), file), Backup::Result::Written);
        QVERIFY(changeBackup(
            file, [](Database& db) { return setStoredVersion(db, Schema::kCurrentVersion + 1); }));
    } else {
        Database other("other-file");
        QVERIFY(other.create(file));
        if (kind == "other") {
            QVERIFY(other.exec("CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT)"));
        } else {
            QVERIFY(Schema::createTables(other));
            QVERIFY(setStoredVersion(other, Schema::kCurrentVersion + 1));
        }
        QVERIFY(other.makeSelfContained());
    }
    // Marked after the file is made, so the live content differs from every chosen file.
    mark("kept");
    const QStringList before = marks();
    const FileSnapshot chosen = snapshotOf(file);
    const QStringList dataFiles = QDir(dataFolder()).entryList(QDir::Files);

    TfrmBackup window;
    // Two yes answers are queued to show the refusal comes before any question: both are still
    // pending after.
    QVERIFY(!runRestore(window, file, {1, 1}));
    QCOMPARE(m_ui->messages().size(), 1);
    QVERIFY2(m_ui->lastText().startsWith("不能用此文件恢复："), qPrintable(m_ui->lastText()));
    QCOMPARE(m_ui->lastKind(), int(mkError));
    // Neither queued answer was used.
    QCOMPARE(m_ui->pendingAnswers(), 2); // not even asked
    QCOMPARE(marks(), before);
    QCOMPARE(snapshotOf(file), chosen);
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files), dataFiles);
    // A refused file leads to no safety-copy folder.
    QVERIFY(!QFileInfo::exists(dataFolder() + "/backup"));
    checkIdle(window);
}

void TstBackupGui::restoreDeclined()
{
    const QString backup = makeBackup();
    TfrmBackup window;
    QVERIFY(!runRestore(window, backup, {2}));
    QCOMPARE(m_ui->texts(), QStringList{"此操作将使上次备份以来的所有数据丢失，是否继续？"});
    QCOMPARE(marks(), QStringList{"after"});
    QVERIFY(!QFileInfo::exists(dataFolder() + "/backup"));
    checkIdle(window);
}

void TstBackupGui::goodRestore_data()
{
    // The answer to the restart question: 1 restarts, 2 goes on.
    QTest::addColumn<int>("restart");
    QTest::newRow("restart") << 1;
    QTest::newRow("go on") << 2;
}

void TstBackupGui::goodRestore()
{
    QFETCH(int, restart);
    const QString backup = makeBackup();
    // The safety copy goes to data/saves: the stored setting, trimmed and taken against data/.
    QVERIFY(m_dm->db().exec("UPDATE SysInfo SET F_BakPath = ' saves '"));
    TfrmBackup window;
    // The first answer confirms the restore, the second answers the restart question.
    QVERIFY(runRestore(window, backup, {1, restart}));
    const QString kept = dataFolder() + "/saves/恢复前-20240115-093005.back";
    QCOMPARE(m_ui->texts(),
             (QStringList{"此操作将使上次备份以来的所有数据丢失，是否继续？",
                          "恢复前的数据库已保存为：\n" + QDir::toNativeSeparators(kept),
                          "数据恢复成功,重新启动当前程序吗？"}));
    // The hook runs only when the restart is accepted.
    QCOMPARE(m_restarts, restart == 1 ? 1 : 0);
    QCOMPARE(marks(), (QStringList{"one", "two"}));
    Database before("safety-copy");
    QVERIFY(openBackup(before, kept));
    QCOMPARE(before.scalar("SELECT F_name FROM t_code WHERE F_type = 'mark'").toString(),
             QString("after"));
    // The operator's password came back with the backup's OperList.
    QVERIFY(window.restored());
    checkIdle(window);
}

void TstBackupGui::restoreFaults_data()
{
    QTest::addColumn<QString>("failing"); // start of the failing statement
    // A server's database is kept by its dump program (no statement) and
    // replaced by its restore program after the statements that prepare it.
    QTest::newRow("keeping the database before") << (testOnServer() ? "" : "VACUUM INTO");
    QTest::newRow("replacing the content")
        << (testOnServer() ? "CREATE EXTENSION" : "RESTORE FROM");
}

void TstBackupGui::restoreFaults()
{
    QFETCH(QString, failing);
    // An empty failing statement has no counterpart on a server, so that row is skipped there.
    if (failing.isEmpty())
        SKIP_ON_SERVER("the statement that copies a file");
    const QString backup = makeBackup();
    TfrmBackup window;
    m_dm->db().setFailureInjector(
        [failing](const QString& sql) { return sql.startsWith(failing); });
    QVERIFY(!runRestore(window, backup, {1}));
    m_dm->db().setFailureInjector({});
    QCOMPARE(m_ui->texts(),
             (QStringList{"此操作将使上次备份以来的所有数据丢失，是否继续？", "恢复失败！"}));
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QCOMPARE(marks(), QStringList{"after"});
    // The failed restore leaves no safety copy in data/backup.
    QCOMPARE(QDir(dataFolder() + "/backup").entryList(QDir::Files), QStringList());
    checkIdle(window);
}

void TstBackupGui::restoreWhileAnotherProgramWrites()
{
    const QString backup = makeBackup();
    Database other("another-program");
    QVERIFY(other.open(database()));
    // The other connection holds an open write transaction during the restore.
    QVERIFY(other.exec(other.dialect().beginWrite()));
    QVERIFY(other.exec("INSERT INTO t_code(F_type, F_name) VALUES ('mark', 'other')"));
    TfrmBackup window;
    // The restore is refused: the warning about the database in use comes before the failure
    // message.
    QVERIFY(!runRestore(window, backup, {1}));
    // A server counts the other connections; a file finds itself locked.
    const QString inUse =
        testOnServer() ? "其他工作站正在使用此数据库（另有 1 个连接），请先让其他工作站退出程序"
                       : "其他工作站或程序正在使用此数据库文件，请先让其他工作站退出程序";
    QCOMPARE(m_ui->texts(),
             (QStringList{"此操作将使上次备份以来的所有数据丢失，是否继续？",
                          "数据库正在被使用！请确定已关闭其它使用该数据库程序！\n" + inUse,
                          "恢复失败！"}));
    QCOMPARE(m_ui->messages().at(1).kind, int(mkWarning));
    QCOMPARE(m_ui->messages().at(2).kind, int(mkError));
    // Committing after the refused restore keeps the other program's row alongside "after".
    QVERIFY(other.exec("COMMIT"));
    QCOMPARE(marks(), (QStringList{"after", "other"}));
    QCOMPARE(QDir(dataFolder() + "/backup").entryList(QDir::Files), QStringList());
    checkIdle(window);
}

void TstBackupGui::compactionWhileAnotherWorkstationIsConnected()
{
    TfrmBackup window;
    window.findChild<QLineEdit*>("edtPath")->setText(dataFolder());
    {
        // Only connected, not even reading: the file is not this one's alone.
        Database other("another-workstation");
        QVERIFY(other.open(database()));
        // Yes to compaction.
        m_ui->queueAnswer(1);
        QVERIFY(window.backup());
        if (testOnServer()) {
            // A server compacts while others work.
            QCOMPARE(m_ui->texts(), (QStringList{"是否需要压缩当前数据库！", "数据备份成功！"}));
        } else {
            QCOMPARE(m_ui->texts(),
                     (QStringList{"是否需要压缩当前数据库！",
                                  "不能压缩数据库：其他工作站或程序正在使用此数据库文件，"
                                  "请先让其他工作站退出程序",
                                  "数据备份成功！"}));
            QCOMPARE(m_ui->messages().at(1).kind, int(mkError));
        }
        // The other connection still writes after the backup and the attempted compaction.
        QVERIFY(other.exec("INSERT INTO t_code(F_type, F_name) VALUES ('mark', 'other')"));
    }
    QVERIFY(QFileInfo::exists(dataFolder() + "/" + today()));
    // Alone again, the same connection compacts and keeps working.
    m_ui->clear();
    // Removes today's file so the next backup does not ask about replacing it, which would take
    // the queued answer.
    QVERIFY(QFile::remove(dataFolder() + "/" + today()));
    m_ui->queueAnswer(1);
    QVERIFY(window.backup());
    QCOMPARE(m_ui->texts(), (QStringList{"是否需要压缩当前数据库！", "数据备份成功！"}));
    mark("later");
    // The connection still works after compacting; "other" survives because no backup was restored
    // here.
    QCOMPARE(marks(), (QStringList{"other", "later"}));
}

void TstBackupGui::mainWindowReadsTreeAndListAgain()
{
    // Contract 1 is in the backup; contract 2 is added after it, so the grid shows 2 rows before
    // the restore and 1 after.
    QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_code, F_name, F_type) "
                          "VALUES(1, 'HT-1', '甲', '')"));
    const QString backup = makeBackup();
    QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_code, F_name, F_type) "
                          "VALUES(2, 'HT-2', '乙', '\\\\工程')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_treecode(F_code, F_name, F_likecode, F_flag) "
                          "VALUES('001', '工程', '\\\\工程', 'type')"));
    // Logs in admin so the main window can apply the session and show its commands.
    EstablishSession(*m_dm, "admin");
    TFrmMain main;
    main.ApplySession();
    main.PrepareFirstShow();
    main.show();
    QCOMPARE(main.contractGrid()->model()->rowCount(), 2);

    bool stepped = false;
    // Runs when a modal window opens; it must be the backup window, which is restored from the
    // backup and then closed.
    onModal([&](QWidget* w) {
        auto* window = qobject_cast<TfrmBackup*>(w);
        QVERIFY(window);
        // Continue the restore, then decline the restart.
        QVERIFY(runRestore(*window, backup, {1, 2}));
        stepped = true;
        window->findChild<QPushButton*>("btnClose")->click();
    });
    // Command 503 opens the backup window modally; the handler above runs inside this call.
    main.commands()->action(503)->trigger();
    QVERIFY(stepped);
    // The main window read its list again: only the backup's one contract is left.
    QCOMPARE(main.contractGrid()->model()->rowCount(), 1);
    QVERIFY(!m_ui->texts().contains("此功能尚未提供"));
}

void TstBackupGui::stoppedJobsChangeNothing_data()
{
    // The progress windows in the order the job opens them, and which one
    // the operator stops (0: none), with the messages that follow.
    QTest::addColumn<QString>("job");
    // One entry per progress window: 0 lets it finish, 1 stops it.
    QTest::addColumn<QList<int>>("stops");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("backup") << "backup" << QList<int>{1} << QStringList{"数据备份"}
                            << QStringList{"数据备份已取消，没有写入备份文件。"};
    // The backup runs to its end; the compaction that follows is stopped, and the backup still
    // counts as made.
    QTest::newRow("compaction after the backup")
        << "compact" << QList<int>{0, 1} << QStringList{"数据备份", "压缩数据库"}
        << QStringList{"是否需要压缩当前数据库！", "压缩已取消，数据库未改变。", "数据备份成功！"};
    // The restore is stopped while checking the file, before the question is asked.
    QTest::newRow("restore, checking the file")
        << "restore" << QList<int>{1} << QStringList{"数据恢复"}
        << QStringList{"数据恢复已取消，数据库未改变。"};
    // The file check finishes, the question is answered yes, and the second progress window is
    // stopped.
    QTest::newRow("restore, keeping the database before")
        << "restore" << QList<int>{0, 1} << QStringList{"数据恢复", "数据恢复"}
        << QStringList{"此操作将使上次备份以来的所有数据丢失，是否继续？",
                       "数据恢复已取消，数据库未改变。"};
}

void TstBackupGui::stoppedJobsChangeNothing()
{
    QFETCH(QString, job);
    QFETCH(QList<int>, stops);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, texts);
    // Enough rows that every statement runs long enough to be watched.
    const QString padded =
        testOnServer() ? "lpad(CAST(i AS text), 200, '0')" : "printf('%0200d', i)";
    // Adds 4000 'bulk' rows of 200-character names so that each job reports progress more than
    // once.
    QVERIFY(m_dm->db().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                            "WHERE i < 4000) INSERT INTO t_code(F_type, F_name) "
                            "SELECT 'bulk', " +
                            padded + " FROM n"));
    const QString backup = makeBackup();
    QVERIFY(!backup.isEmpty());
    const QString folder = m_exe->file("backups");
    QVERIFY(QDir().mkpath(folder));
    TfrmBackup window;
    window.findChild<QLineEdit*>("edtPath")->setText(folder);
    m_ui->clear();
    // One stop point per expected progress window, in the order the job opens them.
    for (int stop : stops)
        m_ui->queueCancelAfter(stop);
    if (job == "backup") {
        QVERIFY(!window.backup());
    } else if (job == "compact") {
        // Half the rows gone, so that a compaction would change the file.
        QVERIFY(m_dm->db().exec("DELETE FROM t_code WHERE F_type = 'bulk' AND F_ID % 2 = 0"));
        m_ui->queueAnswer(1);
        QVERIFY(window.backup());
    } else {
        QVERIFY(!runRestore(window, backup, {1}));
        checkIdle(window);
    }
    QCOMPARE(m_ui->texts(), texts);
    QCOMPARE(m_ui->progresses().size(), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        const ScriptedDialogs::Progress& p = m_ui->progresses().at(i);
        QCOMPARE(p.title, titles.at(i));
        QVERIFY(p.cancellable);
        QVERIFY(p.finished);
        QVERIFY(p.reports > 0);
        // Only the window given a stop point was cancelled; the others ran to their end.
        QCOMPARE(p.cancelled, stops.at(i) > 0);
    }
    QCOMPARE(marks(), QStringList{"after"});
    // A stopped backup leaves no file; a stopped restore no copy of the
    // database it did not replace.
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             job == "compact" ? QStringList{today()} : QStringList());
    QVERIFY(!window.restored());
}

void TstBackupGui::screenshot()
{
    // Runs only when screenshots are being made.
    SCREENSHOTS_ONLY();
    QVERIFY(m_dm->db().exec("UPDATE SysInfo SET F_BakPath = '/srv/合同/备份'"));
    Session.BackupMode = 2;
    TfrmBackup window;
    window.show();
    saveScreenshotWithTitle(&window, "backup-restore");
    // The password dialog is built directly so it can be shown with a text in it.
    const auto password = QtUserDialogs::makePasswordDialog("密码提示", "请输入恢复密码", &window);
    password->setTextValue("secret");
    password->show();
    saveScreenshotWithTitle(password.get(), "backup-restore-password");
    password->hide();

    // The progress window of a backup, once it has run for more than a
    // second, as the desktop shows it.
    QtUserDialogs desktop;
    window.activateWindow();
    const std::unique_ptr<JobProgress> progress =
        desktop.startProgress("数据备份", "正在备份数据库……", true);
    QElapsedTimer clock;
    clock.start();
    // Reports elapsed milliseconds out of 2500 every 50 ms for 1.5 s, so the bar ends at about 60
    // percent.
    while (clock.elapsed() < 1500) {
        progress->report(clock.elapsed(), 2500);
        QTest::qWait(50);
    }
    // Looked up as a child of the window first, then among top-level widgets in case it has no
    // parent.
    auto* dialog = window.findChild<QProgressDialog*>("dlgJobProgress");
    if (!dialog) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "dlgJobProgress")
                dialog = qobject_cast<QProgressDialog*>(w);
        }
    }
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    saveScreenshotWithTitle(dialog, "progress-dialog");
}

QTEST_MAIN(TstBackupGui)
#include "tst_backup_gui.moc"
