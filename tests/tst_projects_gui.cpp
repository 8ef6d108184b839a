/*
 * Tests the project windows against a fixture database. TfrmGCitemMan lists GCitem rows, filtered
 * by a type tree, a search field and a stopped box, and shows the current project's t_GCdetail
 * file rows. TfrmGCitemEdit adds or changes one project and keeps added and deleted files pending
 * until save, which writes them under the trimmed code. TDlgGCitemXZ picks a project, and
 * PickProjectCode runs it as a modal. Each test gets a fresh fixture from init and has its hooks
 * cleared in cleanup, and the helpers write rows and read them back through TdmData.
 */
#include "codes/TDLGenterCaption.h"
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/ScriptedDialogs.h"
#include "reference/TDlgGCitemXZ.h"
#include "reference/TfrmGCitemEdit.h"
#include "reference/TfrmGCitemMan.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

// The project windows: list window with the current project's files, the
// edit window with its pending file list, the picker.
class TstProjectsGui : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listWithFiles();
    void listSearch_data();
    void listSearch();
    void twoFilesBeforeTheFirstSave();
    void codeChangeMovesFiles();
    void cancelLeavesNoFiles();
    void leavingWithPendingFilesAsks();
    void checks_data();
    void checks();
    void failedSaveKeepsPendingFiles();
    void fileDeleteAsks();
    void datesUntickedStoredAsNoDate();
    void typePickedWhole();
    void deleteProjectAndFiles();
    void deleteFailingOnItsSecondStatement();
    void picker();
    void pickerAddsProject();
    void screenshots();

private:
    // Inserts one GCitem row with fixed start and end values and returns max(F_ID), taken as the
    // new row's id; the default type is the like path of the first node seeded in init.
    qint64 addProject(const QString& code, const QString& name, const QString& type = "\\\\民用",
                      bool stopped = false, const QString& fzr = QString(),
                      const QString& pos = QString());
    // Writes only a database row, with a path built from the caption; no file is created on disk.
    void addFile(const QString& code, const QString& caption);
    // Reads one field for every row in the model's current order, so the order the grid sorts in
    // is part of each comparison.
    QStringList column(DataGrid* grid, const QString& field);
    // Reads captions by F_ID from the table itself, so it sees only what has been written, never
    // the edit window's pending list.
    QStringList storedFiles(const QString& code);
    int count(const QString& table);
    // Creates a real file in the temporary directory and returns its full path, ready to queue as
    // a file dialog's answer.
    QString makeFile(const QString& name);
    // The edit window works against the list's grid and calls this requery after saving, which is
    // how the list comes to show the saved project; the lambda holds list by reference, so the
    // list must outlive the edit window.
    SubRecordEdit::CallerList caller(TfrmGCitemMan& list);

    // Filled in by openDataFixture in init and released by closeDataFixture in cleanup.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

void TstProjectsGui::init()
{
    // Pinned before the windows exist so that the date editors of new records show a known day.
    Clock::setNow(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    EstablishSession(*m_dm, "admin");
    // Seeds two type nodes flagged gctype; their like paths are the values F_type holds and
    // selectTypePath looks up.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO t_treecode(F_code, F_name, F_likecode, F_flag) VALUES "
        "('001', '民用', '\\\\民用', 'gctype'), ('002', '工业', '\\\\工业', 'gctype')"));
}

void TstProjectsGui::cleanup()
{
    // Cleared before closing because a hook can capture a test's locals; typePickedWhole's hook
    // holds longPath by reference.
    setPickTreeNodeHook({});
    m_dm->db().setFailureInjector({});
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

qint64 TstProjectsGui::addProject(const QString& code, const QString& name, const QString& type,
                                  bool stopped, const QString& fzr, const QString& pos)
{
    // The stopped flag goes into F_useFlag, which the list's stopped box filters on.
    m_dm->ExecSql(
        "INSERT INTO GCitem(F_code, F_name, F_type, F_useFlag, F_FZRemp, F_GCpos, "
        "F_fromDate, F_toDate) VALUES(:c, :n, :t, :u, :f, :p, '2026-01-05', "
        "'1900-08-14')",
        {{":c", code}, {":n", name}, {":t", type}, {":u", stopped}, {":f", fzr}, {":p", pos}});
    return m_dm->QueryInt("SELECT max(F_ID) FROM GCitem");
}

void TstProjectsGui::addFile(const QString& code, const QString& caption)
{
    QVERIFY(m_dm->ExecSql("INSERT INTO t_GCdetail(F_caption, F_filePath, F_GCcode) "
                          "VALUES(:n, :p, :c)",
                          {{":n", caption}, {":p", "/files/" + caption}, {":c", code}}));
}

QStringList TstProjectsGui::column(DataGrid* grid, const QString& field)
{
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->model()->text(r, field);
    return out;
}

QStringList TstProjectsGui::storedFiles(const QString& code)
{
    QSqlQuery q;
    m_dm->OpenQuery("SELECT F_caption FROM t_GCdetail WHERE F_GCcode = :c ORDER BY F_ID", q,
                    {{":c", code}});
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

int TstProjectsGui::count(const QString& table)
{
    return m_dm->QueryInt(QString("SELECT count(*) FROM %1").arg(table));
}

QString TstProjectsGui::makeFile(const QString& name)
{
    const QString path = m_exe->file(name);
    writeFile(path, "x");
    return path;
}

SubRecordEdit::CallerList TstProjectsGui::caller(TfrmGCitemMan& list)
{
    return {list.grid(), [&list](QString*) { return list.requery(); }};
}

void TstProjectsGui::listWithFiles()
{
    addProject("GC-1", "一号楼");
    addProject("GC-2", "二号楼");
    addFile("GC-1", "a.pdf");
    addFile("GC-2", "b.doc");
    addFile("GC-2", "c.doc");
    // No row is chosen, so the first row is current and the file pane shows GC-1's file.
    TfrmGCitemMan w;
    QCOMPARE(w.windowTitle(), QString("工程项目管理"));
    QCOMPARE(w.tree()->currentItem()->text(0), QString("项目类型"));
    QCOMPARE(column(w.grid(), "F_code"), (QStringList{"GC-1", "GC-2"}));
    QCOMPARE(w.statusPanel(2)->text(), QString("记录数：2"));
    QCOMPARE(column(w.files(), "F_caption"), QStringList{"a.pdf"});
    // Changing the current row reloads the file pane for that project.
    w.grid()->setCurrentRow(1);
    QCOMPARE(column(w.files(), "F_caption"), (QStringList{"b.doc", "c.doc"}));
    // The unset end date shows empty.
    const RecordModel* m = w.grid()->model();
    // The end value that addProject stores is the one the model shows as blank, while a real date
    // shows as text.
    QCOMPARE(m->displayText(0, m->columnOfField("F_toDate")), QString());
    QCOMPARE(m->displayText(0, m->columnOfField("F_fromDate")), QString("2026-01-05"));
}

void TstProjectsGui::listSearch_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QStringList>("expected");
    // choice picks the search field: 0 code, 1 name, 2 person in charge, 3 site; -1 leaves no
    // field chosen, so only the node and the stopped box filter.
    QTest::newRow("单位编号") << 0 << "P1"
                              << "" << false << QStringList{"P1"};
    QTest::newRow("单位名称") << 1 << "大楼"
                              << "" << false << QStringList{"P1", "P3"};
    QTest::newRow("联 系 人: person in charge") << 2 << "张"
                                                << "" << false << QStringList{"P2"};
    // P4 is stopped, so it matches only because the box is ticked.
    QTest::newRow("单位地址: site") << 3 << "浦东"
                                    << "" << true << QStringList{"P1", "P4"};
    QTest::newRow("node") << -1 << ""
                          << "\\\\工业" << false << QStringList{"P3"};
    QTest::newRow("stopped") << -1 << ""
                             << "\\\\民用" << true << QStringList{"P1", "P2", "P4"};
    // A quote must not break the query, and a percent sign is matched as itself, so it finds
    // nothing.
    QTest::newRow("quote") << 3 << "O'"
                           << "" << false << QStringList{"P3"};
    QTest::newRow("percent") << 1 << "%"
                             << "" << false << QStringList{};
}

void TstProjectsGui::listSearch()
{
    QFETCH(int, choice);
    QFETCH(QString, text);
    QFETCH(QString, node);
    QFETCH(bool, stopped);
    QFETCH(QStringList, expected);
    addProject("P1", "办公大楼", "\\\\民用", false, "李四", "浦东新区");
    addProject("P2", "住宅", "\\\\民用", false, "张三", "闵行");
    addProject("P3", "厂房大楼", "\\\\工业", false, "王", "O'Hare 路");
    addProject("P4", "旧楼", "\\\\民用", true, "张", "浦东");
    TfrmGCitemMan w;
    w.searchChoice()->setCurrentIndex(choice);
    w.searchText()->setText(text);
    w.includeStopped()->setChecked(stopped);
    QVERIFY(w.selectTypePath(node));
    QCOMPARE(column(w.grid(), "F_code"), expected);
    // A failing query would show a message, so an empty record means every search ran.
    QVERIFY(m_ui->messages().isEmpty());
}

void TstProjectsGui::twoFilesBeforeTheFirstSave()
{
    // A row left under the placeholder by an old program is never attached.
    addFile("newCode", "stale.txt");
    TfrmGCitemMan list;
    TfrmGCitemEdit w(caller(list), false);
    // Add mode opens with an empty file pane, although a row already exists under the placeholder
    // code.
    w.prepare(SubRecordEdit::AddMode);
    QCOMPARE(w.windowTitle(), QString("工程项目资料 - 新增"));
    QCOMPARE(w.files()->model()->rowCount(), 0);
    w.codeEdit()->setText("  GC-7 ");
    w.edit("edtName")->setText("七号楼");
    for (const char* name : {"a.pdf", "b.doc"}) {
        m_ui->queueFile(makeFile(name));
        w.findChild<QPushButton*>("btnFileAdd")->click();
    }
    QCOMPARE(column(w.files(), "F_caption"), (QStringList{"a.pdf", "b.doc"}));
    // Pending files carry the placeholder code until save; the count of 1 shows that nothing has
    // been written yet.
    QCOMPARE(column(w.files(), "F_GCcode"), (QStringList{"newCode", "newCode"}));
    QCOMPARE(count("t_GCdetail"), 1);
    w.continuousAdd()->setChecked(false);
    QVERIFY(w.save());
    QCOMPARE(storedFiles("GC-7"), (QStringList{"a.pdf", "b.doc"}));
    // The stored path is the full path chosen in the dialog, not the caption.
    QCOMPARE(m_dm->QueryString("SELECT F_filePath FROM t_GCdetail WHERE F_caption = 'a.pdf'"),
             m_exe->file("a.pdf"));
    QCOMPARE(storedFiles("newCode"), QStringList{"stale.txt"});
    // The requery callback has moved the list onto the new project, and its file pane shows both
    // files.
    QCOMPARE(list.grid()->currentValue("F_code").toString(), QString("GC-7"));
    QCOMPARE(column(list.files(), "F_caption"), (QStringList{"a.pdf", "b.doc"}));
}

void TstProjectsGui::codeChangeMovesFiles()
{
    addProject("GC-1", "一号楼");
    addProject("GC-2", "二号楼");
    addFile("GC-1", "a");
    addFile("GC-1", "b");
    addFile("GC-2", "other");
    TfrmGCitemMan list;
    TfrmGCitemEdit w(caller(list), false);
    // Modify mode edits the list's current row, GC-1, so its two files load as pending.
    w.prepare(SubRecordEdit::ModifyMode);
    QCOMPARE(column(w.files(), "F_caption"), (QStringList{"a", "b"}));
    w.codeEdit()->setText("GC-9");
    m_ui->queueFile(makeFile("c.txt"));
    w.addFile();
    QVERIFY(w.save());
    // Saving under a new code moves the old files and the new one together, and another project's
    // file stays where it is.
    QCOMPARE(storedFiles("GC-9"), (QStringList{"a", "b", "c.txt"}));
    QCOMPARE(storedFiles("GC-1"), QStringList{});
    QCOMPARE(storedFiles("GC-2"), QStringList{"other"});
}

// A file added but not saved is a change of the project: moving on asks
// first, and "取消" keeps the project and its pending file.
void TstProjectsGui::leavingWithPendingFilesAsks()
{
    addProject("GC-1", "一号楼");
    addProject("GC-2", "二号楼");
    TfrmGCitemMan list;
    list.grid()->setCurrentRow(0);
    TfrmGCitemEdit w(caller(list), false);
    w.prepare(SubRecordEdit::ModifyMode);
    QVERIFY(!w.isChanged());
    m_ui->queueFile(makeFile("a.pdf"));
    w.addFile();
    QVERIFY(w.isChanged());
    m_ui->queueAnswer(3);
    // The pending file counts as a change, so moving on asks first; the window stays on GC-1 and
    // nothing is saved.
    w.moveTo(RecordNavigator::Next);
    QCOMPARE(m_ui->lastText(), RecordNavigator::leaveQuestion());
    QCOMPARE(w.codeEdit()->text(), QString("GC-1"));
    QCOMPARE(column(w.files(), "F_caption"), QStringList{"a.pdf"});
    QCOMPARE(storedFiles("GC-1"), QStringList{});
}

void TstProjectsGui::cancelLeavesNoFiles()
{
    TfrmGCitemMan list;
    TfrmGCitemEdit w(caller(list), false);
    w.prepare(SubRecordEdit::AddMode);
    w.codeEdit()->setText("GC-1");
    m_ui->queueFile(makeFile("a.pdf"));
    w.addFile();
    m_ui->queueFile(QString()); // the file dialog cancelled adds nothing
    w.addFile();
    QCOMPARE(w.files()->model()->rowCount(), 1);
    // Cancelling an add discards the pending file and writes no project.
    w.cancelButton()->click();
    QCOMPARE(count("t_GCdetail"), 0);
    QCOMPARE(count("GCitem"), 0);
}

void TstProjectsGui::checks_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("modify");
    QTest::addColumn<QString>("message");
    // The duplicate check compares the trimmed code; in modify mode the current row is GC-2, so
    // renaming it to GC-1 collides with the other row.
    QTest::newRow("empty") << "  " << false << "当前工程项目编号不能为空！";
    QTest::newRow("trimmed duplicate") << " GC-1  " << false << "项目编号重复，请重新输入！";
    QTest::newRow("duplicate of another, modify") << "GC-1" << true << "项目编号重复，请重新输入！";
    QTest::newRow("new code") << "GC-3" << false << "";
}

void TstProjectsGui::checks()
{
    QFETCH(QString, code);
    QFETCH(bool, modify);
    QFETCH(QString, message);
    addProject("GC-1", "一号楼");
    addProject("GC-2", "二号楼");
    TfrmGCitemMan list;
    list.grid()->setCurrentRow(1);
    TfrmGCitemEdit w(caller(list), false);
    w.prepare(modify ? SubRecordEdit::ModifyMode : SubRecordEdit::AddMode);
    w.codeEdit()->setText(code);
    w.continuousAdd()->setChecked(false);
    // save succeeds only in the rows that expect no message; a refusal shows exactly that message,
    // with kind 0, and writes nothing.
    QCOMPARE(w.save(), message.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(count("GCitem"), 3);
    } else {
        QCOMPARE(m_ui->texts(), QStringList{message});
        QCOMPARE(m_ui->lastKind(), 0);
        QCOMPARE(count("GCitem"), 2);
    }
}

void TstProjectsGui::failedSaveKeepsPendingFiles()
{
    // Inserts into GCitem fail until stopFailing removes the failure by the same name.
    QVERIFY(failOn(m_dm->db(), "GCitem", "INSERT", "injected", "fail_project"));
    TfrmGCitemMan list;
    TfrmGCitemEdit w(caller(list), false);
    w.prepare(SubRecordEdit::AddMode);
    w.codeEdit()->setText("GC-1");
    for (const char* name : {"a.pdf", "b.doc"}) {
        m_ui->queueFile(makeFile(name));
        w.addFile();
    }
    w.continuousAdd()->setChecked(false);
    QVERIFY(!w.save());
    QCOMPARE(m_ui->lastText(), QString("保存失败，请检测数据库连接！"));
    QCOMPARE(m_ui->lastKind(), 3);
    // The failed project insert leaves no file rows either, while the code and the pending list
    // stay, so the second save can succeed unchanged.
    QCOMPARE(count("t_GCdetail"), 0);
    QCOMPARE(count("GCitem"), 0);
    QCOMPARE(column(w.files(), "F_caption"), (QStringList{"a.pdf", "b.doc"}));
    QCOMPARE(w.codeEdit()->text(), QString("GC-1"));
    QVERIFY(stopFailing(m_dm->db(), "GCitem", "fail_project"));
    QVERIFY(w.save());
    QCOMPARE(storedFiles("GC-1"), (QStringList{"a.pdf", "b.doc"}));
    QCOMPARE(count("t_GCdetail"), 2);
    QCOMPARE(count("GCitem"), 1);
}

void TstProjectsGui::fileDeleteAsks()
{
    addProject("GC-1", "一号楼");
    addFile("GC-1", "a");
    addFile("GC-1", "b");
    TfrmGCitemMan list;
    TfrmGCitemEdit w(caller(list), false);
    w.prepare(SubRecordEdit::ModifyMode);
    w.files()->setCurrentRow(0);
    // Answer 2 declines the question, so the row stays.
    m_ui->queueAnswer(2);
    w.deleteFile();
    QCOMPARE(m_ui->lastText(), QString("真的要删除文件名为 \"a\" 的文件资料吗？"));
    QCOMPARE(w.files()->model()->rowCount(), 2);
    m_ui->queueAnswer(1);
    // Answer 1 confirms, but the file leaves only the pending list until save.
    w.deleteFile();
    QCOMPARE(column(w.files(), "F_caption"), QStringList{"b"});
    // Nothing is written before the save.
    QCOMPARE(storedFiles("GC-1"), (QStringList{"a", "b"}));
    QVERIFY(w.save());
    QCOMPARE(storedFiles("GC-1"), QStringList{"b"});
}

void TstProjectsGui::datesUntickedStoredAsNoDate()
{
    TfrmGCitemMan list;
    TfrmGCitemEdit w(caller(list), false);
    w.prepare(SubRecordEdit::AddMode);
    // The start date editor of a new record starts unticked while still showing the pinned day.
    QVERIFY(!w.fromDateEdit()->isChecked());
    QCOMPARE(w.fromDateEdit()->shownDate(), QDate(2026, 4, 1));
    w.codeEdit()->setText("GC-1");
    w.toDateEdit()->setDate(QDate(2026, 12, 31));
    w.continuousAdd()->setChecked(false);
    QVERIFY(w.save());
    // The unticked start date is stored as the same value that addProject uses for an unset end
    // date, and the list shows it blank.
    QCOMPARE(m_dm->QueryString("SELECT F_fromDate FROM GCitem"), QString("1900-08-14"));
    QCOMPARE(m_dm->QueryString("SELECT F_toDate FROM GCitem"), QString("2026-12-31"));
    const RecordModel* m = list.grid()->model();
    QCOMPARE(m->displayText(0, m->columnOfField("F_fromDate")), QString());
}

void TstProjectsGui::typePickedWhole()
{
    // Longer than the 50 characters the column once held.
    const QString longPath = "\\\\" + QString(80, QChar(u'类'));
    // Any mode other than 6 gets a marker string, so calling the picker with the wrong mode fails
    // the comparison.
    setPickTreeNodeHook(
        [&](int mode, const QString&) { return mode == 6 ? longPath : QString("wrong mode"); });
    TfrmGCitemMan list;
    TfrmGCitemEdit w(caller(list), false);
    w.prepare(SubRecordEdit::AddMode);
    w.findChild<QAbstractButton*>("btnType")->click();
    QCOMPARE(w.edit("edtType")->text(), longPath);
    // Read-only, so the type can come only from the picker, and the whole path of 82 characters is
    // stored.
    QVERIFY(w.edit("edtType")->isReadOnly());
    w.codeEdit()->setText("GC-1");
    w.continuousAdd()->setChecked(false);
    QVERIFY(w.save());
    QCOMPARE(m_dm->QueryString("SELECT F_type FROM GCitem"), longPath);
    // Typed text stops at its column.
    QCOMPARE(w.codeEdit()->maxLength(), 50);
}

void TstProjectsGui::deleteProjectAndFiles()
{
    addProject("GC-1", "一号楼");
    addProject("GC-2", "二号楼");
    addFile("GC-1", "a");
    addFile("GC-2", "b");
    TfrmGCitemMan w;
    // Declining leaves both projects in place.
    m_ui->queueAnswer(2);
    w.deleteRecord();
    QCOMPARE(m_ui->lastText(), QString("真的要删除当前项目名称为 一号楼 的项目资料吗？"));
    QCOMPARE(count("GCitem"), 2);
    m_ui->queueAnswer(1);
    // Confirming removes the project and its files, and the list moves to GC-2 with its own file.
    w.deleteRecord();
    QCOMPARE(column(w.grid(), "F_code"), QStringList{"GC-2"});
    QCOMPARE(storedFiles("GC-1"), QStringList{});
    QCOMPARE(column(w.files(), "F_caption"), QStringList{"b"});
}

void TstProjectsGui::deleteFailingOnItsSecondStatement()
{
    addProject("GC-1", "一号楼");
    addFile("GC-1", "a");
    TfrmGCitemMan w;
    // Only the file delete fails; since the project row also survives, the two deletes take effect
    // together or not at all.
    m_dm->db().setFailureInjector(
        [](const QString& sql) { return sql.startsWith("delete from t_GCdetail"); });
    m_ui->queueAnswer(1);
    w.deleteRecord();
    QCOMPARE(m_ui->lastText(), QString("操作失败，请检测数据库连接！"));
    QCOMPARE(m_ui->lastKind(), 3);
    QCOMPARE(count("GCitem"), 1);
    QCOMPARE(storedFiles("GC-1"), QStringList{"a"});
    QCOMPARE(column(w.grid(), "F_code"), QStringList{"GC-1"});
    // With the injector cleared, a confirmed delete removes both rows and empties both panes.
    m_dm->db().setFailureInjector({});
    m_ui->queueAnswer(1);
    w.deleteRecord();
    QCOMPARE(count("GCitem"), 0);
    QCOMPARE(count("t_GCdetail"), 0);
    QCOMPARE(w.grid()->model()->rowCount(), 0);
    QCOMPARE(w.files()->model()->rowCount(), 0);
}

void TstProjectsGui::picker()
{
    addProject("GC-1", "一号楼");
    addProject("GC-2", "厂房", "\\\\工业");
    // A stopped project that the picker leaves out.
    addProject("GC-3", "停用楼", "\\\\民用", true);
    {
        TDlgGCitemXZ d;
        QCOMPARE(d.windowTitle(), QString("工程项目选择"));
        QCOMPARE(d.tree()->currentItem()->text(0), QString("项目类型"));
        QCOMPARE(column(d.grid(), "F_code"), (QStringList{"GC-1", "GC-2"}));
        // The name filter narrows the list to names containing the typed text, which the factory
        // name lacks.
        d.nameEdit()->setText("楼");
        QCOMPARE(column(d.grid(), "F_code"), QStringList{"GC-1"});
    }
    // onModal runs the callback on the next modal window; double-clicking row 1 chooses GC-2.
    onModal([](QWidget* w) {
        auto* d = qobject_cast<TDlgGCitemXZ*>(w);
        QVERIFY(d);
        d->grid()->setCurrentRow(1);
        emit d->grid()->rowDoubleClicked(1);
    });
    QCOMPARE(PickProjectCode("old"), QString("GC-2"));
    // Cancelling returns the code passed in unchanged.
    onModal([](QWidget* w) { w->findChild<QPushButton*>("btnCancel")->click(); });
    QCOMPARE(PickProjectCode("old"), QString("old"));
}

void TstProjectsGui::pickerAddsProject()
{
    addProject("GC-1", "一号楼");
    addProject("GC-5", "五号楼");
    TDlgGCitemXZ d;
    bool continuousShown = true;
    // Adding from the picker opens the edit window as a modal with continuous add hidden, and OK
    // saves GC-3 straight away.
    onModal([&](QWidget* w) {
        auto* edit = qobject_cast<TfrmGCitemEdit*>(w);
        QVERIFY(edit);
        continuousShown = edit->continuousAdd()->isVisible();
        edit->codeEdit()->setText("GC-3");
        edit->okButton()->click();
    });
    d.addProject();
    QVERIFY(!continuousShown);
    // The new project takes its place in code order, becomes the chosen code, and no modal window
    // stays open.
    QCOMPARE(column(d.grid(), "F_code"), (QStringList{"GC-1", "GC-3", "GC-5"}));
    QCOMPARE(d.chosenCode(), QString("GC-3"));
    QVERIFY(!QApplication::activeModalWidget());
}

void TstProjectsGui::screenshots()
{
    SCREENSHOTS_ONLY();
    QTemporaryDir demo;
    // Switches to a demo database in a temporary directory and gives its first project by code two
    // files for the shots.
    QVERIFY(reconnectToDemoDatabase(m_dm, demo.path()));
    const QString code = m_dm->QueryString("SELECT F_code FROM GCitem ORDER BY F_code LIMIT 1");
    addFile(code, "施工图纸.pdf");
    addFile(code, "预算书.xlsx");
    TfrmGCitemMan list;
    list.includeStopped()->setChecked(true);
    list.show();
    // Short waits let each window paint before it is captured.
    QTest::qWait(50);
    saveScreenshot(&list, "TfrmGCitemMan");
    {
        // Parented to the list and scoped, so it closes before the picker is shown.
        TfrmGCitemEdit w(caller(list), false, &list);
        w.prepare(SubRecordEdit::ModifyMode);
        w.show();
        QTest::qWait(50);
        saveScreenshot(&w, "TfrmGCitemEdit");
    }
    TDlgGCitemXZ picker;
    picker.show();
    QTest::qWait(50);
    saveScreenshot(&picker, "TDlgGCitemXZ");
}

QTEST_MAIN(TstProjectsGui)
#include "tst_projects_gui.moc"
