/*
 * Runs each case against the five contract-record list screens, one screen per RecordListStore
 * kind, mostly through data rows built from RecordListStore::kinds(). init() pins the clock, fills
 * contracts, projects, lookup codes and five records per record table, and opens an "admin"
 * session. open() creates a screen through RecordListScreen::create into m_screen, and cleanup()
 * releases it before closing the fixture and clearing the report hook. Tests act through named
 * commands, keys, value-list clicks and signals emitted by hand, then read the screen's grid model
 * and the messages recorded by ScriptedDialogs. Modal windows are handled through onModal
 * callbacks or single-shot timers queued before the action that opens them.
 */
#include "browser/DetailPages.h"
#include "browser/MainCommands.h"
#include "browser/TFrmMain.h"
#include "common/CategoryList.h"
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/ListReportHook.h"
#include "contracts/TDlgContractXz.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/ScriptedDialogs.h"
#include "records/RecordListScreen.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using Kind = RecordListStore::Kind;
// Needed so Kind can be a QTest data column and pass through QFETCH; registered at run time in
// initTestCase().
Q_DECLARE_METATYPE(RecordListStore::Kind)

namespace {

const QDate kToday(2024, 5, 20);

// The definition's class name is also the screen's object name and the tag of each per-kind data
// row.
QString kindName(Kind kind)
{
    return RecordListStore::definition(kind).className;
}

// The classes of the edit windows "新增" opens; empty where none exists yet.
QString editWindowOf(Kind kind)
{
    switch (kind) {
    case Kind::Receipts:
        return "TfrmShouKuanEdit1";
    case Kind::Execution:
        return "TfrmHTZXedit1";
    case Kind::Goods:
        return "TfrmHTBDedit1";
    case Kind::Changes:
        return "TfrmContractBGedit1";
    case Kind::Attachments:
        return "TfrmHTFJedit1";
    default:
        return QString();
    }
}

} // namespace

// The five list screens of contract records, each case run on all five.
class TstRecordListsGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstRows_data();
    void firstRows();
    void searchAndTypeSwitch_data();
    void searchAndTypeSwitch();
    void valueList_data();
    void valueList();
    void operatorRestriction_data();
    void operatorRestriction();
    void wildcardsMatchLiterally_data();
    void wildcardsMatchLiterally();
    void deleteAsksItsQuestion_data();
    void deleteAsksItsQuestion();
    void modifyOnEmptyList_data();
    void modifyOnEmptyList();
    void pagingAndKeys_data();
    void pagingAndKeys();
    void addOpensTheEditWindow_data();
    void addOpensTheEditWindow();
    void reportHook_data();
    void reportHook();
    void memoTitleKeepsOrder();
    void attachmentsUpToTodayAndNoContent();
    void rowMovedToAnotherContract_data();
    void rowMovedToAnotherContract();
    void mainWindowOpensScreens_data();
    void mainWindowOpensScreens();
    void screenshots();

private:
    // Inserts one record of the given kind. entered is the entry timestamp, or part of a text
    // column for kinds that have none.
    void addRecord(Kind kind, int cltID, const QString& day, const QString& entered,
                   const QString& memo = QString());
    void fillFixture();
    RecordListScreen* open(Kind kind);
    QSet<int> listedContracts() const;
    // Rows currently in the screen's grid model.
    int rows() const { return m_screen->grid()->model()->rowCount(); }
    // Lifts both date bounds; with them off, each kind lists all five fixture records.
    void untickDates();
    // Clicks through the viewport, so the list's own click handling chooses the value.
    void clickValue(int row);

    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    std::unique_ptr<RecordListScreen> m_screen;
};

void TstRecordListsGui::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Pairs with Q_DECLARE_METATYPE so Kind values can be stored in QVariant-based data rows.
    qRegisterMetaType<Kind>();
}

void TstRecordListsGui::init()
{
    Clock::setNow(QDateTime(kToday, QTime(9, 0)));
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    fillFixture();
    EstablishSession(*m_dm, "admin");
    // Reports receive this company name as their sCurKHname variable (see reportHook).
    Session.SysCode = "测试公司";
}

void TstRecordListsGui::cleanup()
{
    // The screen and its grid go first, while the database they read from is still open.
    m_screen.reset();
    // Cleared so the next test starts with print and design reporting "not yet available".
    ListReportHook::setHandler({});
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

void TstRecordListsGui::addRecord(Kind kind, int cltID, const QString& day, const QString& entered,
                                  const QString& memo)
{
    // Every statement below binds all four parameters.
    const SqlParams p{{":c", cltID}, {":d", day}, {":t", entered}, {":m", memo}};
    switch (kind) {
    case Kind::Receipts:
        // The operator name is a fixed name followed by the entry time, so sorting on it gives a
        // distinct order (memoTitleKeepsOrder).
        QVERIFY(m_dm->ExecSql("INSERT INTO t_SKrec(F_cltID, F_date, F_OldCode, F_YSprice, "
                              "F_YSdate, F_SKprice, F_SKdate, F_KPprice, F_memo1, F_operName) "
                              "VALUES(:c, :d, 'V', 10, '1900-08-14', 5, '1900-08-14', 3, :m, "
                              "'张三' || :t)",
                              p));
        break;
    case Kind::Execution:
        QVERIFY(m_dm->ExecSql("INSERT INTO t_ZXrec(F_cltID, F_ZXdate, F_ZXmem, F_GZL, F_JD, "
                              "F_empName, F_editDate, F_memo1) "
                              "VALUES(:c, :d, '进展', '1', '50', 'Li', :t, :m)",
                              p));
        break;
    case Kind::Changes:
        QVERIFY(m_dm->ExecSql("INSERT INTO t_BGrec(F_cltID, F_BGdate, F_STdate, F_PZdate, "
                              "F_BGitem, F_BGbegin, F_BGend, F_STemp, F_editDate, F_memo1) "
                              "VALUES(:c, :d, '2024-05-01', '1900-08-14', '合同名称', 'a', 'b', "
                              "'Li', :t, :m)",
                              p));
        break;
    case Kind::Attachments:
        // A 4096-byte file body is stored so attachmentsUpToTodayAndNoContent can check that the
        // list never loads it.
        QVERIFY(m_dm->ExecSql("INSERT INTO t_FJrec(F_cltID, F_editDate, F_fileName, F_fileExt, "
                              "F_filePos, F_empName, F_memo1, F_fileOLE) "
                              "VALUES(:c, :t, 'a.txt', '.txt', '/x' || :d, 'Li', :m, :blob)",
                              SqlParams(p)
                                  << qMakePair(QString(":blob"), QVariant(QByteArray(4096, 'x')))));
        break;
    case Kind::Goods:
        // The goods code joins "G-", the contract id and the day from its sixth character on;
        // contract 2 on 2024-05-12 gives "G-205-12", the code quoted in the delete question. The
        // entry time goes into the memo, since goods lines have no entry time.
        QVERIFY(m_dm->ExecSql("INSERT INTO t_GDrec(F_cltID, F_GDcode, F_GDname, F_type, F_spec, "
                              "F_unit, F_amount, F_price, F_totalprice, F_memo1) "
                              "VALUES(:c, 'G-' || :c || substr(:d, 6), '钢筋', '建材', 'φ12', "
                              "'吨', 2, 10, 20, :m || :t)",
                              p));
        break;
    }
}

// Three contracts (the third with a quote, a percent sign and an underscore
// in its code), and in every record table one record of each contract this
// month, one of the first contract last month and one whose contract is
// gone. The first contract's attachment this month was entered this morning.
void TstRecordListsGui::fillFixture()
{
    // Contract 1's code holds a lowercase "a" for the case-insensitive search, and its begin date
    // holds the no-date value. The doubled quote in contract 3's code stores Q'%_3.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO Contract(F_cltID, F_code, F_name, F_type, F_empname, F_date, F_totalPrice, "
        "F_priceunit, F_beginDate, F_endDate, F_status, F_dept, F_GCname, F_gdFlag) VALUES "
        "(1, 'HTa-1', '供货合同', '\\工程', 'Li', '2024-01-02', 1500.25, '人民币', "
        "'1900-08-14', '3000-08-14', '执行中', '销售部', '一号楼', 0),"
        "(2, 'HT-2', '维修合同', '\\维修', 'Lu', '2024-02-03', 80, '美元', '2024-02-05', "
        "'2024-12-31', '已完成', '工程部', '二号楼', 0),"
        "(3, 'Q''%_3', '安装合同', '\\工程', 'Wu', '2024-03-04', 10, '人民币', '2024-03-05', "
        "'2024-12-31', '执行中', '销售部', '一号楼', 0)"));
    // Two projects, so the project value list shows three rows with the "all" row.
    QVERIFY(m_dm->ExecSql("INSERT INTO GCitem(F_code, F_name) VALUES('P1', '一号楼'), "
                          "('P2', '二号楼')"));
    // Lookup values the value lists draw on for status, staff and department.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type, F_name) VALUES('status', '执行中'), "
                          "('status', '已完成'), ('empName', 'Li'), ('empName', 'Lu'), "
                          "('dept', '销售部'), ('dept', '工程部')"));
    for (Kind kind : RecordListStore::kinds()) {
        for (int c = 1; c <= 3; ++c) {
            // Days 2024-05-11 to 2024-05-13, all this month and before kToday.
            const QString day = QString("2024-05-1%1").arg(c);
            // Only contract 1's attachment is entered today, at 08:30; every other record is
            // entered on its own day at 10:00.
            const QString entered = kind == Kind::Attachments && c == 1
                                        ? QString("2024-05-20 08:30:00")
                                        : day + " 10:00:00";
            addRecord(kind, c, day, entered, "备注" + QString::number(c));
        }
        addRecord(kind, 1, "2024-04-10", "2024-04-10 10:00:00", "旧");
        // Contract 99 does not exist, so this record lists without a contract. With the previous
        // line, each table has five records.
        addRecord(kind, 99, "2024-04-05", "2024-04-05 10:00:00", "无合同");
    }
}

RecordListScreen* TstRecordListsGui::open(Kind kind)
{
    // Resetting deletes any screen left by an earlier call in the same test.
    m_screen.reset(RecordListScreen::create(kind));
    m_screen->show();
    m_screen->activateWindow();
    // Only warns: tests that use no keys can still run when the window manager withholds
    // activation.
    if (!QTest::qWaitForWindowActive(m_screen.get()))
        qWarning("the screen did not become active");
    return m_screen.get();
}

QSet<int> TstRecordListsGui::listedContracts() const
{
    QSet<int> out;
    const RecordModel* m = m_screen->grid()->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const QVariant v = m->value(r, "F_cltID");
        // The list query takes F_cltID from the contract side, so a record whose contract is gone
        // reads null, stored here as -1.
        out << (v.isNull() ? -1 : v.toInt());
    }
    return out;
}

void TstRecordListsGui::untickDates()
{
    m_screen->dateFrom()->setChecked(false);
    m_screen->dateTo()->setChecked(false);
}

void TstRecordListsGui::clickValue(int row)
{
    CategoryList* list = m_screen->valueList();
    // Column 1 holds the shown text; column 0 holds the id (see valueList).
    const QRect r = list->visualRect(list->model()->index(row, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

void TstRecordListsGui::firstRows_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("count");
    // Receipts and attachments: this month up to today; goods lines ignore
    // the dates; execution and changes start unticked: everything.
    QTest::newRow("receipts") << Kind::Receipts << true << 3;
    QTest::newRow("execution") << Kind::Execution << false << 5;
    QTest::newRow("changes") << Kind::Changes << false << 5;
    QTest::newRow("attachments") << Kind::Attachments << true << 3;
    QTest::newRow("goods") << Kind::Goods << true << 5;
}

void TstRecordListsGui::firstRows()
{
    QFETCH(Kind, kind);
    QFETCH(bool, ticked);
    QFETCH(int, count);
    RecordListScreen* s = open(kind);
    QCOMPARE(s->objectName(), kindName(kind));
    QCOMPARE(s->windowTitle(), RecordListStore::definition(kind).caption);
    QCOMPARE(s->dateFrom()->isChecked(), ticked);
    QCOMPARE(s->dateTo()->isChecked(), ticked);
    // Both boxes show the first of the month and today even when unticked.
    QCOMPARE(s->dateFrom()->shownDate(), QDate(2024, 5, 1));
    QCOMPARE(s->dateTo()->shownDate(), kToday);
    // No search type is chosen until the user picks one.
    QCOMPARE(s->searchType()->currentIndex(), -1);
    QCOMPARE(s->listType()->currentText(), QString("项目名称"));
    QCOMPARE(s->valueList()->caption(), QString("合同项目"));
    QCOMPARE(s->valueList()->text(0, 1), QString("全部"));
    QCOMPARE(s->valueList()->rowCount(), 3); // 全部, 一号楼, 二号楼
    QCOMPARE(rows(), count);
    QCOMPARE(s->statusPanel(2)->text(), QString("记录数：%1").arg(count));
    QCOMPARE(s->statusPanel(3)->text(), QString("璞朔软件  "));
    // These screens have no query command; the search box and value list take its place.
    QVERIFY(!s->findChild<QAction*>("tbQuery"));
    // The name is passed as the failure text, so a failing command names itself.
    for (const char* name : {"tbAdd", "tbModify", "tbDelete", "tbFirst", "tbPrint", "tbExport"})
        QVERIFY2(s->command(name) && s->command(name)->isEnabled(), name);
    // The side panel hides and shows again.
    s->sidePanelButton()->click();
    QVERIFY(!s->sidePanel()->isVisible());
    s->sidePanelButton()->click();
    QVERIFY(s->sidePanel()->isVisible());
}

void TstRecordListsGui::searchAndTypeSwitch_data()
{
    QTest::addColumn<Kind>("kind");
    for (Kind k : RecordListStore::kinds())
        QTest::newRow(qPrintable(kindName(k))) << k;
}

void TstRecordListsGui::searchAndTypeSwitch()
{
    QFETCH(Kind, kind);
    RecordListScreen* s = open(kind);
    untickDates();
    // Three records this month, one from April and one orphan.
    QCOMPARE(rows(), 5);
    QCOMPARE(listedContracts(), (QSet<int>{1, 2, 3, -1}));
    s->searchType()->setCurrentIndex(0); // 合同编号
    QCOMPARE(s->searchType()->currentText(), QString("合同编号"));
    // Each keystroke reads the list again.
    QTest::keyClicks(s->searchText(), "A");
    QCOMPARE(listedContracts(), QSet<int>{1});
    QCOMPARE(rows(), 2);
    QCOMPARE(s->statusPanel(2)->text(), QString("记录数：2"));
    // Another type empties the text: every row whose contract name is given.
    s->searchType()->setCurrentIndex(1);
    QCOMPARE(s->searchText()->text(), QString());
    QCOMPARE(rows(), 4);
    QCOMPARE(listedContracts(), (QSet<int>{1, 2, 3}));
    // A date bound counts again; goods lines have none, and their list is
    // not read again.
    QSignalSpy reads(s->grid()->model(), &QAbstractItemModel::modelReset);
    s->dateFrom()->setChecked(true);
    // Ticking "from" May 1 drops the April record, leaving 3 rows; goods keep 4, and their list is
    // not read again.
    QCOMPARE(rows(), kind == Kind::Goods ? 4 : 3);
    QCOMPARE(int(reads.size()), kind == Kind::Goods ? 0 : 1);
}

void TstRecordListsGui::valueList_data()
{
    searchAndTypeSwitch_data();
}

void TstRecordListsGui::valueList()
{
    QFETCH(Kind, kind);
    RecordListScreen* s = open(kind);
    untickDates();
    // 项目名称: 一号楼 is the project of contracts 1 and 3.
    clickValue(1);
    QCOMPARE(listedContracts(), (QSet<int>{1, 3}));
    // Row 0 ("all") puts back every record, the orphan included.
    clickValue(0);
    QCOMPARE(rows(), 5);

    s->listType()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which is the signal the screen refills the value
    // list on, so the test emits it by hand.
    emit s->listType()->activated(1);
    QCOMPARE(s->valueList()->caption(), QString("合同名称"));
    QCOMPARE(s->valueList()->text(2, 1), QString("维修合同"));
    QCOMPARE(s->valueList()->text(2, 0), QString("2"));
    clickValue(2);
    QCOMPARE(listedContracts(), QSet<int>{2});
    QCOMPARE(s->statusPanel(2)->text(), QString("记录数：1"));
    // Refilling chooses 全部 again.
    s->refreshButton()->click();
    QCOMPARE(s->valueList()->currentRow(), 0);
    QCOMPARE(rows(), 5);
    // The screen's own kinds follow the five common ones.
    const int own = RecordListStore::definition(kind).valueKinds.size();
    QCOMPARE(s->listType()->count(), own);
    const QMap<Kind, int> kinds{{Kind::Receipts, 5},
                                {Kind::Execution, 6},
                                {Kind::Changes, 7},
                                {Kind::Attachments, 6},
                                {Kind::Goods, 7}};
    QCOMPARE(own, kinds.value(kind));
    if (own == 5)
        return;
    // The first own kind compares the record's column: rows without a
    // contract are listed too.
    s->listType()->setCurrentIndex(5);
    emit s->listType()->activated(5);
    if (kind == Kind::Goods) {
        // Every line's goods name, duplicates kept.
        QCOMPARE(s->valueList()->rowCount(), 6);
        clickValue(3);
        QCOMPARE(rows(), 5);
        return;
    }
    QCOMPARE(s->valueList()->rowCount(), kind == Kind::Changes ? 13 : 3);
    clickValue(1); // Li, 合同名称
    QCOMPARE(rows(), 5);
    QVERIFY(listedContracts().contains(-1));
    clickValue(2); // Lu, 合同类型
    // Row 2 matches no record of this kind.
    QCOMPARE(rows(), 0);
}

void TstRecordListsGui::operatorRestriction_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QSet<int>>("contracts");
    QTest::addColumn<QStringList>("names"); // the 合同名称 value list
    for (Kind k : RecordListStore::kinds()) {
        QTest::addRow("%s own", qPrintable(kindName(k)))
            << k << 1 << QSet<int>{1} << QStringList{"全部", "供货合同"};
        QTest::addRow("%s departments", qPrintable(kindName(k)))
            << k << 2 << QSet<int>{2} << QStringList{"全部", "维修合同"};
    }
}

void TstRecordListsGui::operatorRestriction()
{
    QFETCH(Kind, kind);
    QFETCH(int, flag);
    QFETCH(QSet<int>, contracts);
    QFETCH(QStringList, names);
    // The session user is the employee named on contract 1.
    Session.OperName = "Li";
    // Flag 1 limits the lists to the operator's own contracts, contract 1. Flag 2 limits them to
    // the departments in DeptList, which holds contract 2's department.
    Session.XtFlag = flag;
    // Written as a quoted SQL literal, the form DeptList holds.
    Session.DeptList = "'工程部'";
    RecordListScreen* s = open(kind);
    untickDates();
    QCOMPARE(listedContracts(), contracts);
    s->listType()->setCurrentIndex(1);
    emit s->listType()->activated(1);
    QStringList shown;
    for (int r = 0; r < s->valueList()->rowCount(); ++r)
        shown << s->valueList()->text(r, 1);
    QCOMPARE(shown, names);
    if (flag == 2) {
        // Index 4 is the department list, cut down to "all" plus the one allowed department.
        s->listType()->setCurrentIndex(4); // 部    门
        emit s->listType()->activated(4);
        QCOMPARE(s->valueList()->rowCount(), 2);
        QCOMPARE(s->valueList()->text(1, 1), QString("工程部"));
    }
}

void TstRecordListsGui::wildcardsMatchLiterally_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    for (Kind k : RecordListStore::kinds()) {
        // Each text must match contract 3's code as plain characters, not as SQL wildcards or an
        // unbalanced quote; the last one also has surrounding spaces.
        for (const char* t : {"'", "%", "_", "'%_", " _3 "})
            QTest::addRow("%s %s", qPrintable(kindName(k)), t) << k << QString(t);
    }
}

void TstRecordListsGui::wildcardsMatchLiterally()
{
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    RecordListScreen* s = open(kind);
    untickDates();
    s->searchType()->setCurrentIndex(0);
    s->searchText()->setText(text);
    // No message means the search ran without a database error.
    QCOMPARE(int(m_ui->messages().size()), 0);
    // Only contract 3 matches, so neither "%" nor "_" acted as a wildcard.
    QCOMPARE(listedContracts(), QSet<int>{3});
}

void TstRecordListsGui::deleteAsksItsQuestion_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("question");
    QTest::newRow("receipts") << Kind::Receipts << "真的要删除当前2024-05-12日的收付款记录吗？";
    QTest::newRow("execution") << Kind::Execution
                               << "真的要删除当前2024-05-12日的合同执行情况记录吗？";
    QTest::newRow("changes") << Kind::Changes << "真的要删除当前2024-05-12日的合同变更记录吗？";
    QTest::newRow("attachments") << Kind::Attachments
                                 << "真的要删除当前2024-05-12日的合同附件记录吗？";
    QTest::newRow("goods") << Kind::Goods << "真的要删除当前货品编号为“G-205-12”的货品记录吗？";
}

void TstRecordListsGui::deleteAsksItsQuestion()
{
    QFETCH(Kind, kind);
    QFETCH(QString, question);
    const QString table = RecordListStore::definition(kind).table;
    // Counts contract 2's records straight from the table, without going through the screen.
    auto stored = [&] {
        return m_dm->QueryInt(QString("SELECT count(*) FROM %1 WHERE F_cltID = 2").arg(table));
    };
    RecordListScreen* s = open(kind);
    untickDates();
    DataGrid* g = s->grid();
    // Contract 2's record is dated 2024-05-12, the day the question quotes; for goods the question
    // quotes the code instead.
    g->setCurrentRow(g->model()->findRow("F_cltID", 2));
    // No: nothing changes.
    m_ui->queueAnswer(2);
    s->command("tbDelete")->trigger();
    QCOMPARE(m_ui->lastText(), question);
    QCOMPARE(m_ui->lastKind(), int(mkQuestion));
    QCOMPARE(stored(), 1);
    QCOMPARE(rows(), 5);
    // Delete pressed while typing in the search box asks too.
    s->searchText()->setFocus();
    m_ui->queueAnswer(1);
    // Delete in the search box runs the delete command; the text is empty, so no character is
    // removed instead.
    QTest::keyClick(s->searchText(), Qt::Key_Delete);
    QCOMPARE(m_ui->lastText(), question);
    QCOMPARE(stored(), 0);
    QCOMPARE(rows(), 4);
    QCOMPARE(s->statusPanel(2)->text(), QString("记录数：4"));
    // Every queued answer was used, so each delete asked exactly once.
    QCOMPARE(m_ui->unansweredQuestions(), 0);
}

void TstRecordListsGui::modifyOnEmptyList_data()
{
    searchAndTypeSwitch_data();
}

void TstRecordListsGui::modifyOnEmptyList()
{
    QFETCH(Kind, kind);
    RecordListScreen* s = open(kind);
    s->searchType()->setCurrentIndex(0);
    // The dates stay ticked, and no code matches, so the list is empty.
    s->searchText()->setText("没有这个编号");
    QCOMPARE(rows(), 0);
    s->command("tbModify")->trigger();
    QCOMPARE(m_ui->lastText(), QString("此表为空，没有记录需要修改！"));
    QCOMPARE(m_ui->lastKind(), int(mkError));
    // Only the error shows; no edit window opened.
    QVERIFY(!QApplication::activeModalWidget());
    // 删除 on an empty list does nothing.
    const int said = int(m_ui->messages().size());
    s->command("tbDelete")->trigger();
    QCOMPARE(int(m_ui->messages().size()), said);
}

void TstRecordListsGui::pagingAndKeys_data()
{
    searchAndTypeSwitch_data();
}

void TstRecordListsGui::pagingAndKeys()
{
    QFETCH(Kind, kind);
    RecordListScreen* s = open(kind);
    untickDates();
    QAction* first = s->command("tbFirst");
    QAction* prior = s->command("tbPrior");
    QAction* next = s->command("tbNext");
    QAction* last = s->command("tbLast");
    auto enabled = [&] {
        return QList<bool>{first->isEnabled(), prior->isEnabled(), next->isEnabled(),
                           last->isEnabled()};
    };
    last->trigger();
    // Row 4 is the last of the five rows.
    QCOMPARE(s->grid()->currentRow(), 4);
    // At the last row only first and prior are enabled; at the first row only next and last.
    QCOMPARE(enabled(), (QList<bool>{true, true, false, false}));
    first->trigger();
    QCOMPARE(s->grid()->currentRow(), 0);
    QCOMPARE(enabled(), (QList<bool>{false, false, true, true}));
    next->trigger();
    QCOMPARE(s->grid()->currentRow(), 1);
    QCOMPARE(enabled(), (QList<bool>{true, true, true, true}));

    // The keys work wherever the focus is, the search box included.
    QLineEdit* box = s->searchText();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    QCOMPARE(s->grid()->currentRow(), 4);
    QVERIFY(!last->isEnabled());
    // PageUp and PageDown each move one row in a list this short.
    QTest::keyClick(box, Qt::Key_PageUp);
    QCOMPARE(s->grid()->currentRow(), 3);
    QTest::keyClick(box, Qt::Key_Home);
    QCOMPARE(s->grid()->currentRow(), 0);
    QTest::keyClick(s->grid()->view(), Qt::Key_PageDown);
    QCOMPARE(s->grid()->currentRow(), 1);
    // A key whose command is disabled does nothing.
    QTest::keyClick(box, Qt::Key_Home);
    QVERIFY(!first->isEnabled());
    // The second Home finds its command disabled. The row stays 0, and the key is not typed into
    // the box either.
    QTest::keyClick(box, Qt::Key_Home);
    QCOMPARE(s->grid()->currentRow(), 0);
    QCOMPARE(box->text(), QString());
    // Esc closes.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!s->isVisible());
    QCOMPARE(s->result(), int(QDialog::Rejected));
}

void TstRecordListsGui::addOpensTheEditWindow_data()
{
    searchAndTypeSwitch_data();
}

void TstRecordListsGui::addOpensTheEditWindow()
{
    QFETCH(Kind, kind);
    RecordListScreen* s = open(kind);
    const QString window = editWindowOf(kind);
    QString seen;
    if (!window.isEmpty()) {
        // Registered before the key, so it runs once the edit window is up: it checks add mode and
        // closes the window.
        onModal([&](QWidget* w) {
            seen = w->objectName();
            auto* edit = qobject_cast<SubRecordEdit*>(w);
            QVERIFY(edit);
            QCOMPARE(edit->mode(), SubRecordEdit::AddMode);
            w->close();
        });
    }
    // Ctrl+A in the search box opens "add" rather than selecting the box's text.
    QTest::keyClick(s->searchText(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(seen, window);
    if (window.isEmpty())
        QCOMPARE(m_ui->lastText(), Messages::notYetAvailable());
    QCOMPARE(s->searchText()->text(), QString());

    // 修改 (Ctrl+E) opens the same window on the current row.
    seen.clear();
    if (!window.isEmpty()) {
        onModal([&](QWidget* w) {
            seen = w->objectName();
            QCOMPARE(qobject_cast<SubRecordEdit*>(w)->mode(), SubRecordEdit::ModifyMode);
            w->close();
        });
    }
    // Cleared so the check after Ctrl+E cannot pick up the message from the add step.
    m_ui->clear();
    QTest::keyClick(s->grid()->view(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(seen, window);
    if (window.isEmpty())
        QCOMPARE(m_ui->lastText(), Messages::notYetAvailable());
}

void TstRecordListsGui::reportHook_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("memoDate");
    QTest::newRow("receipts") << Kind::Receipts << "frShouKuanMan"
                              << "统计日期：自 2024年05月01日 至 2024年05月20日";
    QTest::newRow("execution") << Kind::Execution << "frHTZXman"
                               << "统计日期：自 启用系统 至 记帐最后一天";
    QTest::newRow("changes") << Kind::Changes << "frContractBGman"
                             << "统计日期：自 启用系统 至 记帐最后一天";
    QTest::newRow("attachments") << Kind::Attachments << "frHTFJman"
                                 << "统计日期：自 2024年05月01日 至 2024年05月20日";
    QTest::newRow("goods") << Kind::Goods << "frHTBDman"
                           << "统计日期：自 2024年05月01日 至 2024年05月20日";
}

void TstRecordListsGui::reportHook()
{
    QFETCH(Kind, kind);
    QFETCH(QString, templateName);
    QFETCH(QString, memoDate);
    RecordListScreen* s = open(kind);
    // No report windows yet: both commands say so.
    s->command("tbPrint")->trigger();
    QCOMPARE(m_ui->lastText(), Messages::notYetAvailable());
    s->command("tbDesign")->trigger();
    QCOMPARE(m_ui->lastText(), Messages::notYetAvailable());

    QList<QPair<ListReportHook::Action, ListReportHook::Request>> calls;
    // With a handler the commands pass it the request and show no message themselves.
    ListReportHook::setHandler([&](ListReportHook::Action a, const ListReportHook::Request& r) {
        calls.append({a, r});
    });
    m_ui->clear();
    s->command("tbPrint")->trigger();
    s->command("tbDesign")->trigger();
    QCOMPARE(int(m_ui->messages().size()), 0);
    QCOMPARE(int(calls.size()), 2);
    QCOMPARE(calls.at(0).first, ListReportHook::Action::Preview);
    QCOMPARE(calls.at(1).first, ListReportHook::Action::Design);
    const ListReportHook::Request& r = calls.at(0).second;
    QCOMPARE(r.templateName, templateName);
    // The request hands the report the grid's own model and the screen as parent, not copies.
    QCOMPARE(r.model, static_cast<const RecordModel*>(s->grid()->model()));
    QCOMPARE(r.parent, static_cast<QWidget*>(s));
    const QList<QPair<QString, QString>> variables{{"memoDate", memoDate},
                                                   {"sCurKHname", "测试公司"}};
    QCOMPARE(r.variables, variables);

    // A preview of an empty list shows nothing; the designer still opens.
    s->searchType()->setCurrentIndex(0);
    s->searchText()->setText("没有这个编号");
    calls.clear();
    // An empty list skips the preview, while design still goes to the handler.
    s->command("tbPrint")->trigger();
    QCOMPARE(int(calls.size()), 0);
    s->command("tbDesign")->trigger();
    QCOMPARE(int(calls.size()), 1);
}

void TstRecordListsGui::memoTitleKeepsOrder()
{
    RecordListScreen* s = open(Kind::Receipts);
    untickDates();
    RecordModel* m = s->grid()->model();
    auto ids = [&] {
        QList<qint64> out;
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->value(r, "F_ID").toLongLong();
        return out;
    };
    const QList<qint64> before = ids();
    QHeaderView* titles = s->grid()->view()->horizontalHeader();
    const int memo = m->columnOfField("F_memo1");
    QVERIFY(memo >= 0);
    // Emitted by hand, as the header emits on a click. The memo column becomes the sort column,
    // but the rows keep their order.
    emit titles->sectionClicked(memo);
    QCOMPARE(s->grid()->sortColumn(), memo);
    QCOMPARE(ids(), before);
    // Another column sorts in memory.
    const int oper = m->columnOfField("F_operName");
    emit titles->sectionClicked(oper);
    // The first click sorts ascending and the second reverses it.
    emit titles->sectionClicked(oper);
    QCOMPARE(s->grid()->sortOrder(), Qt::DescendingOrder);
    QVERIFY(ids() != before);
    // The operator text ends with the entry time, so descending puts the latest entry, 2024-05-13,
    // first.
    QCOMPARE(m->text(0, "F_operName"), QString("张三2024-05-13 10:00:00"));
}

void TstRecordListsGui::attachmentsUpToTodayAndNoContent()
{
    RecordListScreen* s = open(Kind::Attachments);
    // Entered this morning, listed with "至" today ticked.
    QVERIFY(s->dateTo()->isChecked());
    const int row = s->grid()->model()->findRow("F_editDate", "2024-05-20 08:30:00");
    QVERIFY(row >= 0);
    QCOMPARE(s->grid()->model()->value(row, "F_cltID").toInt(), 1);
    // "至" yesterday leaves it out.
    s->dateTo()->dateEdit()->setDate(kToday.addDays(-1));
    QCOMPARE(s->grid()->model()->findRow("F_editDate", "2024-05-20 08:30:00"), -1);
    // "To" yesterday keeps only the 2024-05-12 and 2024-05-13 entries.
    QCOMPARE(rows(), 2);
    // The file contents never come into the list.
    QVERIFY(!s->grid()->model()->value(0, "F_fileOLE").isValid());
    QVERIFY(!s->grid()->model()->value(0, "F_fileName").toString().isEmpty());
}

void TstRecordListsGui::rowMovedToAnotherContract_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("receipts") << Kind::Receipts;
    QTest::newRow("execution") << Kind::Execution;
    QTest::newRow("goods") << Kind::Goods;
}

void TstRecordListsGui::rowMovedToAnotherContract()
{
    QFETCH(Kind, kind);
    RecordListScreen* s = open(kind);
    untickDates();
    DataGrid* g = s->grid();
    const int row = g->model()->findRow("F_cltID", 1);
    QVERIFY(row >= 0);
    g->setCurrentRow(row);
    const qint64 id = g->currentValue("F_ID").toLongLong();
    bool saved = false;
    onModal([&](QWidget* w) {
        // Queued inside the edit window's callback, so it fires within the contract dialog that
        // the next click opens. It picks contract 2 and accepts.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<TDlgContractXz*>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->codeEdit()->setText("HT-2");
            d->findChild<QPushButton*>("btnOK")->click();
        });
        w->findChild<QAbstractButton*>("btnSelectContract")->click();
        // Saves the row under the newly picked contract.
        w->findChild<QPushButton*>("btnOK")->click();
        saved = true;
        // Closes the window only if the save left it open, so the modal loop ends.
        if (w->isVisible())
            w->close();
    });
    s->command("tbModify")->trigger();
    QVERIFY(saved);
    const QString table = RecordListStore::definition(kind).table;
    // The stored record now belongs to contract 2.
    QCOMPARE(m_dm->QueryInt(QString("SELECT F_cltID FROM %1 WHERE F_ID = :id").arg(table),
                            {{":id", id}}),
             2);
    // The list was read again: the row stands under its new contract.
    const int moved = g->model()->findRow("F_ID", id);
    QVERIFY(moved >= 0);
    QCOMPARE(g->model()->text(moved, "F_code"), QString("HT-2"));
    s->listType()->setCurrentIndex(1);
    emit s->listType()->activated(1);
    // Row 2 of the contract-name list is contract 2, now the only contract listed.
    clickValue(2); // 维修合同
    QVERIFY(g->model()->findRow("F_ID", id) >= 0);
    QCOMPARE(listedContracts(), QSet<int>{2});
}

void TstRecordListsGui::mainWindowOpensScreens_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("211") << "Action211" << Kind::Receipts;
    QTest::newRow("212") << "Action212" << Kind::Execution;
    QTest::newRow("213") << "Action213" << Kind::Changes;
    QTest::newRow("214") << "Action214" << Kind::Attachments;
    QTest::newRow("215") << "Action215" << Kind::Goods;
}

void TstRecordListsGui::mainWindowOpensScreens()
{
    QFETCH(QString, action);
    QFETCH(Kind, kind);
    TFrmMain main;
    // Applied before the first show, so the main window's grids open under the admin session.
    main.ApplySession();
    main.PrepareFirstShow();
    main.show();
    const int contract = main.contractGrid()->currentValue("F_cltID").toInt();
    QVERIFY(contract > 0);
    // Page 1 is the receipts page.
    main.detailPages()->showPage(1); // receipts
    DataGrid* receipts = main.detailPages()->grid(1);
    const int before = receipts->model()->rowCount();
    const int contractsBefore = main.contractGrid()->model()->rowCount();
    QString seen;
    onModal([&](QWidget* w) {
        seen = w->objectName();
        // Meanwhile a receipt and a contract were added.
        addRecord(Kind::Receipts, contract, "2024-05-19", "");
        m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_code, F_name, F_empname, F_dept, "
                      "F_date, F_beginDate, F_endDate, F_gdFlag) VALUES(4, 'HT-4', '新合同', "
                      "'Li', '销售部', '2024-05-19', '1900-08-14', '3000-08-14', 0)");
        w->close();
    });
    // Opens the screen modally; the callback above runs inside it and closes it.
    main.commands()->action(action)->trigger();
    QCOMPARE(seen, kindName(kind));
    QCOMPARE(int(m_ui->messages().size()), 0);
    // The detail page showing is read again; the contract list after changes.
    QCOMPARE(receipts->model()->rowCount(), before + 1);
    // Only the changes screen makes the main window read its contract list again, so only then
    // does contract 4 appear.
    QCOMPARE(main.contractGrid()->model()->rowCount(),
             contractsBefore + (kind == Kind::Changes ? 1 : 0));
}

void TstRecordListsGui::screenshots()
{
    SCREENSHOTS_ONLY();
    for (Kind kind : RecordListStore::kinds()) {
        RecordListScreen* s = open(kind);
        // A fixed size makes the images comparable between runs.
        s->resize(1100, 560);
        untickDates();
        // Puts a non-first row current, as it would look while in use.
        s->grid()->setCurrentRow(1);
        // Lets the resize and selection paint before the capture.
        QTest::qWait(50);
        saveScreenshotWithTitle(s, kindName(kind));
    }
}

QTEST_MAIN(TstRecordListsGui)
#include "tst_recordlists_gui.moc"
