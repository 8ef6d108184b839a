/*
 * Drives the contract browser window through its widgets, menus and dialogs over a data fixture
 * that is opened and seeded anew for every test. init opens the fixture, adds a small type tree,
 * status and department codes and four contracts; open() starts a session for an operator and
 * builds, prepares and shows a fresh TFrmMain in m_main. Most tests act on a widget found by
 * object name and then compare listedCodes(), the sorted codes in the contract grid. Modal
 * questions are answered from queues on m_ui, filled before the action that raises them, and m_ui
 * also records every message shown.
 */
#include "browser/DetailPages.h"
#include "browser/LanguageChoice.h"
#include "browser/MainCommands.h"
#include "browser/TFrmMain.h"
#include "codes/PickListBox.h"
#include "common/CategoryList.h"
#include "common/DataGrid.h"
#include "common/HelpBrowser.h"
#include "data/DataServicesUi.h"
#include "data/Schema.h"
#include "data/TdmData.h"
#include "maintenance/DemoData.h"
#include "operators/LoginService.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/DatabaseChoice.h"
#include "platform/IniFile.h"
#include "platform/Language.h"
#include "platform/Messages.h"
#include "platform/PasswordHash.h"
#include "platform/ScriptedDialogs.h"
#include "records/TfrmContractBGedit.h"
#include "support/GuiTestSupport.h"
#include "support/MarkingTranslator.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

// The contract browser driven through its controls.
class TstMainWindowGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstShow();
    void filtersThroughTheControls();
    void treeNeedsADoubleClick();
    void doubleClickFiltersWithoutFolding_data();
    void doubleClickFiltersWithoutFolding();
    void popupWithNothingToOfferStaysClosed();
    void refusedReloginLeavesNoReach();
    void categoryList();
    void operatorRestrictions_data();
    void operatorRestrictions();
    void advancedSearch();
    void doubleClickRunsModifyWhenVisible();
    void appliedChangeShowsInTheList();
    void leavingAsksAndOffersBackup_data();
    void leavingAsksAndOffersBackup();
    void helpMenuAndF1OpenTheHelp();
    void screenshotOnDemoData();
    void languageMenu();
    void captionsTranslatedWhereShown();
    void choosingALanguage_data();
    void choosingALanguage();
    void connectNetworkDataStoresTheChoice_data();
    void connectNetworkDataStoresTheChoice();

private:
    TFrmMain* open(const QString& oper = "admin");
    QStringList listedCodes() const;
    // Finds a descendant of the main window by object name; a missing name logs a warning naming
    // it before the null return, so the failing test's log shows which widget was not found.
    template <class T> T* child(const char* name) const
    {
        T* w = m_main->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qWarning("no child %s", name);
        return w;
    }

    // m_exe, m_ui and m_dm are filled by openDataFixture in init and released by closeDataFixture
    // in cleanup, so each test starts on a fresh data folder.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    // Set by open() and deleted in cleanup; stays null in a test that never calls open().
    TFrmMain* m_main = nullptr;
};

void TstMainWindowGui::initTestCase()
{
    // Qt's test mode points the standard locations at test folders, so settings written here stay
    // out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TstMainWindowGui::init()
{
    // The three members are filled by the call; every later step in init writes through m_dm.
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    // Builds the type tree from F_likecode paths: node A's path is a prefix of node AB's, which
    // treeNeedsADoubleClick relies on when it expects A's filter to list AB's contracts too.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO t_treecode(F_code, F_name, F_likecode, F_flag) VALUES "
        "('001', '工程', '\\\\工程', 'type'), ('001001', 'A', '\\\\工程\\A', 'type'), "
        "('001002', 'AB', '\\\\工程\\AB', 'type'), ('002', '服务', '\\\\服务', 'type')"));
    // Replaces any status codes the fixture brings, so the category list shows exactly the two
    // statuses here plus its "全部" row (three rows in firstShow).
    QVERIFY(m_dm->ExecSql("DELETE FROM t_code WHERE F_type = 'status'"));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type, F_name) VALUES ('status', '执行中'), "
                          "('status', '已完成'), ('dept', '工程部'), ('dept', '采购部')"));
    // One contract: sf 1 is listed under rbReceipt and -1 under rbPayment, archived 1 hides the
    // row until chkArchived is ticked, and a non-empty approver makes the row blue.
    struct C
    {
        const char *code, *name, *type;
        int sf, archived;
        const char *status, *emp, *dept, *approver;
    };
    // HT-03 is the only archived contract and its name holds a quote and a percent sign, so a
    // search for it only succeeds if both reach the filter as plain characters.
    const C rows[] = {
        {"HT-01", "办公楼施工", "\\\\工程\\A", 1, 0, "执行中", "张三", "工程部", ""},
        {"HT-02", "设备采购", "\\\\工程\\AB", -1, 0, "已完成", "李四", "采购部", "admin"},
        {"HT-03", "O'Brien 100%", "\\\\工程\\A", 1, 1, "执行中", "张三", "工程部", ""},
        {"HT-04", "软件开发", "\\\\服务", -1, 0, "执行中", "王五", "采购部", ""},
    };
    // Counts 1 to 4: each contract's F_cltID and also the single month digit of its F_date.
    int link = 0;
    for (const C& c : rows)
        QVERIFY(m_dm->ExecSql(
            "INSERT INTO Contract(F_cltID, F_code, F_name, F_type, F_SFflag, F_GDflag, F_status, "
            "F_empname, F_dept, F_SHemp, F_date, F_totalPrice, F_beginDate, F_endDate) "
            "VALUES(:l, :c, :n, :t, :sf, :g, :s, :e, :d, :a, :date, 1000, '1900-08-14', "
            "'3000-08-14')",
            {{":l", ++link},
             {":c", QString::fromUtf8(c.code)},
             {":n", QString::fromUtf8(c.name)},
             {":t", QString::fromUtf8(c.type)},
             {":sf", c.sf},
             {":g", c.archived},
             {":s", QString::fromUtf8(c.status)},
             {":e", QString::fromUtf8(c.emp)},
             {":d", QString::fromUtf8(c.dept)},
             {":a", QString::fromUtf8(c.approver)},
             {":date", QString("2024-0%1-01").arg(link)}}));
}

// The window is deleted first, while the data module it was built on is still open.
void TstMainWindowGui::cleanup()
{
    delete m_main;
    m_main = nullptr;
    // Clears the hook set by choosingALanguage, whose lambda holds a reference to a local counter
    // of that test.
    LanguageChoice::setRestartHook({});
    closeDataFixture(m_exe, m_ui, m_dm);
    // Undoes Clock::setNow from leavingAsksAndOffersBackup, so later tests see the real time.
    Clock::reset();
}

// Shared by every test that needs the window; the session must exist before the window is built,
// and ApplySession then applies that operator's rights before the first show.
TFrmMain* TstMainWindowGui::open(const QString& oper)
{
    EstablishSession(*m_dm, oper);
    m_main = new TFrmMain;
    m_main->ApplySession();
    m_main->PrepareFirstShow();
    m_main->show();
    return m_main;
}

// Sorted, so the comparisons hold whatever order the grid shows its rows in.
QStringList TstMainWindowGui::listedCodes() const
{
    QStringList out;
    const RecordModel* m = m_main->contractGrid()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->text(r, "F_code");
    out.sort();
    return out;
}

void TstMainWindowGui::firstShow()
{
    open();
    QCOMPARE(m_main->windowTitle(), QStringLiteral("璞朔工程合同管理软件 v2.30(企业版) "));
    // HT-03 is missing because archived contracts stay out of the list until chkArchived is
    // ticked.
    QCOMPARE(listedCodes(), (QStringList{"HT-01", "HT-02", "HT-04"}));
    QCOMPARE(child<QLabel>("lblHTnum")->text(), QStringLiteral("合同总数： 3 条  "));
    QCOMPARE(child<QLabel>("stbUser")->text(), QStringLiteral(" admin"));
    auto* tree = child<QTreeWidget>("tvTree");
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("合同类型"));
    QVERIFY(tree->topLevelItem(0)->isExpanded());
    // Under the caption root sit the two top data nodes of the seeded tree.
    QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
    auto* list = child<CategoryList>("vleList");
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->text(0, 1), QStringLiteral("全部"));
    QCOMPARE(list->caption(), QStringLiteral("合同状态"));
    // Approved contracts are blue.
    const RecordModel* m = m_main->contractGrid()->model();
    // Found by code rather than by row index, since the grid's order is not assumed.
    const int approved = m->findRow("F_code", "HT-02");
    QCOMPARE(m->data(m->index(approved, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    // The open end and the no-date value show blank.
    const int end = m->columnOfField("F_endDate");
    // Every contract shares the same end value, so row 0 stands for them all.
    QCOMPARE(m->data(m->index(0, end)).toString(), QString());
    QVERIFY(m_ui->messages().isEmpty());
}

void TstMainWindowGui::filtersThroughTheControls()
{
    open();
    auto* field = child<QComboBox>("cbbSearchField");
    auto* value = child<QLineEdit>("edtSearchValue");
    QCOMPARE(field->currentIndex(), -1);
    // setCurrentIndex does not emit activated, so the operator's pick is completed by emitting it
    // here.
    field->setCurrentIndex(1); // 合同名称
    emit field->activated(1);
    value->setText("O'Brien 100%"); // every change lists again
    // The name matches only HT-03, which is archived and still hidden.
    QCOMPARE(listedCodes(), QStringList{});
    child<QCheckBox>("chkArchived")->click();
    QCOMPARE(listedCodes(), QStringList{"HT-03"});
    // A red archived row.
    const RecordModel* m = m_main->contractGrid()->model();
    // Row 0 is HT-03, the only row listed at this point.
    QCOMPARE(m->data(m->index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // Another field clears the value and lists again.
    field->setCurrentIndex(0);
    emit field->activated(0);
    QCOMPARE(value->text(), QString());
    // The archived box is still ticked, so all four contracts are listed.
    QCOMPARE(listedCodes(), (QStringList{"HT-01", "HT-02", "HT-03", "HT-04"}));
    child<QRadioButton>("rbPayment")->click();
    QCOMPARE(listedCodes(), (QStringList{"HT-02", "HT-04"}));
    child<QRadioButton>("rbReceipt")->click();
    QCOMPARE(listedCodes(), (QStringList{"HT-01", "HT-03"}));
    child<QRadioButton>("rbAll")->click();
    QCOMPARE(child<QLabel>("lblHTnum")->text(), QStringLiteral("合同总数： 4 条  "));
    QVERIFY(m_ui->messages().isEmpty());
}

void TstMainWindowGui::treeNeedsADoubleClick()
{
    open();
    auto* tree = child<QTreeWidget>("tvTree");
    // Root caption, then the 工程 node, then its first child A.
    QTreeWidgetItem* a = tree->topLevelItem(0)->child(0)->child(0);
    QCOMPARE(a->text(0), QStringLiteral("A"));
    // Selecting a node alone does not filter; the list changes only on the double click below.
    tree->setCurrentItem(a);
    QCOMPARE(listedCodes(), (QStringList{"HT-01", "HT-02", "HT-04"})); // not yet
    emit tree->itemDoubleClicked(a, 0);
    // A's name path starts AB's too: both are listed.
    QCOMPARE(listedCodes(), (QStringList{"HT-01", "HT-02"}));
    // The second top data node, 服务, whose only contract is HT-04.
    tree->setCurrentItem(tree->topLevelItem(0)->child(1));
    emit tree->itemDoubleClicked(tree->currentItem(), 0);
    QCOMPARE(listedCodes(), QStringList{"HT-04"});
    tree->setCurrentItem(tree->topLevelItem(0));
    emit tree->itemDoubleClicked(tree->currentItem(), 0);
    // A double click on the root caption lifts the type filter.
    QCOMPARE(listedCodes(), (QStringList{"HT-01", "HT-02", "HT-04"}));
}

void TstMainWindowGui::doubleClickFiltersWithoutFolding_data()
{
    QTest::addColumn<QStringList>("path"); // node captions from the root down
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("root clears the filter")
        << QStringList{"合同类型"} << QStringList{"HT-01", "HT-02", "HT-04"};
    QTest::newRow("node with children")
        << QStringList{"合同类型", "工程"} << QStringList{"HT-01", "HT-02"};
}

// The operator's double click, not the signal: the tree's own reaction to it
// is what folded the tree.
void TstMainWindowGui::doubleClickFiltersWithoutFolding()
{
    QFETCH(QStringList, path);
    QFETCH(QStringList, codes);
    open();
    auto* tree = child<QTreeWidget>("tvTree");
    QTreeWidgetItem* node = tree->topLevelItem(0);
    // Walks down by caption; if a caption is not found the walk stops there and the QCOMPARE below
    // fails.
    for (int i = 1; i < path.size(); ++i) {
        for (int c = 0; c < node->childCount(); ++c) {
            if (node->child(c)->text(0) == path.at(i)) {
                node = node->child(c);
                break;
            }
        }
    }
    QCOMPARE(node->text(0), path.last());
    // Expanded beforehand so the checks after the double click show whether it was folded again.
    node->setExpanded(true);
    // Filter by another type first, so that the double click has something to change.
    QTreeWidgetItem* other = tree->topLevelItem(0)->child(1);
    tree->setCurrentItem(other);
    emit tree->itemDoubleClicked(other, 0);
    QCOMPARE(listedCodes(), QStringList{"HT-04"});

    // Viewport coordinates of the node's centre; the single click comes first as it would from a
    // real mouse.
    const QPoint at = tree->visualItemRect(node).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(listedCodes(), codes);
    // Qt trees toggle expansion on a double click by default; both the node and the root must
    // still be open.
    QVERIFY(node->isExpanded());
    QVERIFY(tree->topLevelItem(0)->isExpanded());
}

// An operator whose rights leave a pop-up menu nothing gets no menu: an
// empty one would take the next click and leave the grid's menus unseen,
// also for the next operator.
void TstMainWindowGui::popupWithNothingToOfferStaysClosed()
{
    // Reads the name of right 215 from Limits, so the grant below follows whatever name the
    // catalogue holds.
    const QString goods = m_dm->QueryString("SELECT F_name FROM Limits WHERE F_code = '215'");
    QVERIFY(!goods.isEmpty());
    // An operator with an empty password who holds that one right and nothing else.
    QVERIFY(m_dm->ExecSql("INSERT INTO OperList(F_Name, F_PassWord) VALUES('张三', '')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO OperLimit(F_OperName, F_lmtName) VALUES('张三', :g)",
                          {{":g", goods}}));
    open("张三");
    QVERIFY(m_main->commands()->action(215)->isVisible());
    DetailPages* pages = m_main->detailPages();
    m_main->contractGrid()->setCurrentRow(0);
    pages->showPage(8);
    struct Grid
    {
        DataGrid* grid;
        const char* menu;
    };
    // Grids from the detail pages 1, 8 and 81; page 81's grid has its own menu, pmDetailLines.
    const Grid grids[] = {{m_main->contractGrid(), "pmContract"},
                          {pages->grid(1), "pmDetail"},
                          {pages->grid(8), "pmDetail"},
                          {pages->grid(81), "pmDetailLines"}};
    // Emits the view's context-menu request at a point inside it, as a right click would.
    const auto request = [](DataGrid* g) {
        emit g->view()->customContextMenuRequested(QPoint(5, 5));
    };
    for (const Grid& g : grids) {
        request(g.grid);
        auto* menu = m_main->findChild<QMenu*>(g.menu);
        // The menu must exist and still stay hidden, with no popup grabbing the next click.
        QVERIFY2(menu, g.menu);
        QVERIFY2(!menu->isVisible(), g.menu);
        QVERIFY2(!QApplication::activePopupWidget(), g.menu);
    }

    // The administrator, after a re-login, gets every menu with its entries.
    onModal([](QWidget* w) {
        QVERIFY(w->objectName() == "LoginDialog");
        w->findChild<QComboBox*>("cbbName")->setEditText("admin");
        w->findChild<QLineEdit*>("edtPassword")->clear();
        w->findChild<QPushButton*>("btnOK")->click();
    });
    m_main->commands()->action("actReLogin")->trigger();
    QCOMPARE(Session.OperName, QStringLiteral("admin"));
    for (const Grid& g : grids) {
        request(g.grid);
        auto* menu = m_main->findChild<QMenu*>(g.menu);
        QVERIFY2(menu->isVisible(), g.menu);
        QCOMPARE(QApplication::activePopupWidget(), menu);
        QStringList shown;
        // Visible entries only, with each separator written as "-", so the check sees what the
        // operator would.
        for (QAction* a : menu->actions()) {
            if (a->isVisible())
                shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        // At least five entries, 新增 first and no trailing separator.
        QVERIFY2(shown.size() >= 5 && shown.first() == QStringLiteral("新增") &&
                     shown.last() != QStringLiteral("-"),
                 qPrintable(shown.join(' ')));
        menu->hide();
    }
}

// A re-login refused because the operator's row could not be read leaves
// the window with nothing of the previous operator's reach.
void TstMainWindowGui::refusedReloginLeavesNoReach()
{
    // 张三 gets the stored form of an empty password, so the login dialog would accept a blank one.
    QVERIFY(m_dm->ExecSql("INSERT INTO OperList(F_Name, F_PassWord) VALUES('张三', :p)",
                          {{":p", SavePass("")}}));
    open();
    QCOMPARE(listedCodes(), (QStringList{"HT-01", "HT-02", "HT-04"}));
    QVERIFY(m_main->commands()->action("actApprove")->isVisible());
    // Fails every statement mentioning F_xtFlag, the column read when the operator's row is
    // loaded.
    m_dm->db().setFailureInjector([](const QString& sql) { return sql.contains("F_xtFlag"); });
    onModal([](QWidget* w) {
        QVERIFY(w->objectName() == "LoginDialog");
        w->findChild<QComboBox*>("cbbName")->setEditText("张三");
        w->findChild<QPushButton*>("btnOK")->click();
        // Refused: the dialog stays open, and Cancel closes it.
        QVERIFY(w->isVisible()); // refused
        w->findChild<QPushButton*>("btnCancel")->click();
    });
    m_main->commands()->action("actReLogin")->trigger();
    // Removed at once, so the checks below and cleanup run against a working database.
    m_dm->db().setFailureInjector({});
    QCOMPARE(m_ui->lastText(), QStringLiteral("操作失败，请检查数据连接... "));
    QCOMPARE(Session.OperName, QStringLiteral("admin"));
    // The name stays admin, yet neither admin's list nor the approve command remains.
    QCOMPARE(listedCodes(), QStringList{});
    QVERIFY(!m_main->commands()->action("actApprove")->isVisible());
}

void TstMainWindowGui::categoryList()
{
    open();
    auto* list = child<CategoryList>("vleList");
    // setCurrentRow is not a click; the filter runs on the emitted cellClicked.
    list->setCurrentRow(1); // 执行中
    emit list->cellClicked(1, 1);
    // Status row 1 lists HT-01 and HT-04; archived HT-03 stays hidden.
    QCOMPARE(listedCodes(), (QStringList{"HT-01", "HT-04"}));
    // Another kind starts again at 全部.
    auto* kind = child<QComboBox>("cbbListType");
    // Kind 2 switches the list to departments.
    kind->setCurrentIndex(2);
    emit kind->activated(2);
    QCOMPARE(list->caption(), QStringLiteral("部    门"));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(listedCodes(), (QStringList{"HT-01", "HT-02", "HT-04"}));
    // Row 2 is the second department, held by HT-02 and HT-04.
    list->setCurrentRow(2); // 采购部
    emit list->cellClicked(2, 1);
    QCOMPARE(listedCodes(), (QStringList{"HT-02", "HT-04"}));
}

void TstMainWindowGui::operatorRestrictions_data()
{
    // xtFlag 0 shows every contract, 1 only the operator's own, 2 only the departments named in
    // depts; depts holds names quoted as stored.
    QTest::addColumn<int>("xtFlag");
    QTest::addColumn<QString>("depts");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("departmentsListed");
    QTest::newRow("all") << 0 << "" << QStringList{"HT-01", "HT-02", "HT-04"} << 2;
    // 张三 is the employee on HT-01 and on archived HT-03, so only HT-01 is listed.
    QTest::newRow("own") << 1 << "" << QStringList{"HT-01"} << 2;
    QTest::newRow("listed departments") << 2 << "'采购部'" << QStringList{"HT-02", "HT-04"} << 1;
    // Restricted to departments with none named: no contract and no department row.
    QTest::newRow("no department") << 2 << "" << QStringList{} << 0;
}

void TstMainWindowGui::operatorRestrictions()
{
    QFETCH(int, xtFlag);
    QFETCH(QString, depts);
    QFETCH(QStringList, codes);
    QFETCH(int, departmentsListed);
    QVERIFY(m_dm->ExecSql("INSERT INTO OperList(F_Name, F_PassWord, F_xtFlag, F_dept) "
                          "VALUES('张三', '', :x, :d)",
                          {{":x", xtFlag}, {":d", depts}}));
    open("张三");
    QCOMPARE(listedCodes(), codes);
    auto* kind = child<QComboBox>("cbbListType");
    kind->setCurrentIndex(2);
    emit kind->activated(2);
    // One more than the departments listed, for the "全部" row.
    QCOMPARE(child<CategoryList>("vleList")->rowCount(), departmentsListed + 1);
    QVERIFY(m_ui->messages().isEmpty());
}

void TstMainWindowGui::advancedSearch()
{
    open();
    auto* advanced = child<QPushButton>("btnAdvanced");
    // Closed without a query: the button comes up and the list stays.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->findChild<QPushButton*>("btnClose")->click();
    });
    advanced->click();
    // The button is checkable; it is left up when no query was made.
    QVERIFY(!advanced->isChecked());
    QCOMPARE(listedCodes(), (QStringList{"HT-01", "HT-02", "HT-04"}));
    // A query: its statement stands alone (archived contracts too) and the
    // button stays down until lifted.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->findChild<QPushButton*>("btnQuery")->click();
    });
    advanced->click();
    QVERIFY(advanced->isChecked());
    // Only HT-01 is checked: the query's own statement decides the rest of the list.
    QVERIFY(listedCodes().contains("HT-01"));
    // Clicking the pressed button lifts it and the ordinary filters apply again.
    advanced->click(); // lifted: the filters apply again
    QVERIFY(!advanced->isChecked());
    QCOMPARE(listedCodes(), (QStringList{"HT-01", "HT-02", "HT-04"}));
    QVERIFY(m_ui->messages().isEmpty());
}

void TstMainWindowGui::doubleClickRunsModifyWhenVisible()
{
    QVERIFY(m_dm->ExecSql("INSERT INTO OperList(F_Name, F_PassWord) VALUES('张三', '')"));
    // 张三 holds the right named 修改 and nothing else.
    QVERIFY(m_dm->ExecSql("INSERT INTO OperLimit(F_OperName, F_lmtName) VALUES('张三', '修改')"));
    open("张三");
    int runs = 0;
    // Replaces command 202's handler with a counter, so the test sees whether the double click
    // runs it without opening its dialog.
    m_main->commands()->setHandler(202, [&] { ++runs; });
    emit m_main->contractGrid()->rowDoubleClicked(0);
    QCOMPARE(runs, 1);
    // Removes the right; ApplySession then reads the rights again, and the double click is ignored
    // afterwards.
    QVERIFY(m_dm->ExecSql("DELETE FROM OperLimit"));
    m_main->ApplySession();
    emit m_main->contractGrid()->rowDoubleClicked(0);
    QCOMPARE(runs, 1);
}

void TstMainWindowGui::leavingAsksAndOffersBackup_data()
{
    // ibak as the rows use it: 0 never, 1 on every close, 2 on Mondays, 3 on the first day of a
    // month.
    QTest::addColumn<int>("ibak");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("offered");
    QTest::newRow("Mondays, on a Monday") << 2 << QDate(2026, 12, 7) << true;
    QTest::newRow("Mondays, on a Tuesday") << 2 << QDate(2026, 12, 8) << false;
    QTest::newRow("every time") << 1 << QDate(2026, 12, 8) << true;
    QTest::newRow("first days, on the first") << 3 << QDate(2026, 12, 1) << true;
    QTest::newRow("first days, on the second") << 3 << QDate(2026, 12, 2) << false;
    QTest::newRow("never") << 0 << QDate(2026, 12, 7) << false;
}

void TstMainWindowGui::leavingAsksAndOffersBackup()
{
    QFETCH(int, ibak);
    QFETCH(QDate, day);
    QFETCH(bool, offered);
    // Fixed at 17:00 on the row's day, so the day alone decides both the schedule and the backup
    // file name.
    Clock::setNow(QDateTime(day, QTime(17, 0)));
    // Written before open(), so the window starts with this setting.
    m_dm->settings().writeInteger("config", "ibak", ibak);
    open();
    // Answer 2 refuses leaving; Escape must raise the question and the window stays open.
    m_ui->queueAnswer(2); // "no" to leaving
    QTest::keyClick(m_main, Qt::Key_Escape);
    QVERIFY(m_main->isVisible());
    QCOMPARE(m_ui->lastText(), QStringLiteral("真的要退出“璞朔工程合同管理软件 ”软件吗？"));
    // Forgets the first question, so the backup check below sees only the messages of the real
    // close.
    m_ui->clear();
    // Three yes answers: leave, make the backup, and create the missing folder.
    m_ui->queueAnswer(1);
    m_ui->queueAnswer(1); // "yes" to the backup when asked
    m_ui->queueAnswer(1); // and to making its folder
    QVERIFY(m_main->close());
    QCOMPARE(m_ui->texts().contains("软件关闭，要备份当前数据吗？"), offered);
    // The backup is named dp plus the day as yyyyMMdd with the .back suffix, under data/backup in
    // the program folder.
    const QString backup = m_exe->file("data/backup/dp" + day.toString("yyyyMMdd") + ".back");
    // The backup folder does not exist yet: creating it is asked too.
    QCOMPARE(QFileInfo::exists(backup), offered);
}

// The help menu opens the help window on its contents; F1 on the main
// window opens the main window's page.
void TstMainWindowGui::helpMenuAndF1OpenTheHelp()
{
    open();
    m_main->commands()->action(QStringLiteral("actHelpFile"))->trigger();
    QVERIFY(HelpBrowser::instance() && HelpBrowser::instance()->isVisible());
    QCOMPARE(HelpBrowser::instance()->currentPage(), QString("index"));
    // Deleted so the F1 check below sees a window opened by F1 alone.
    delete HelpBrowser::instance();
    // F1 opens help only after installF1; the page follows the window that has focus.
    HelpBrowser::installF1();
    QTest::keyClick(m_main, Qt::Key_F1);
    QVERIFY(HelpBrowser::instance() && HelpBrowser::instance()->isVisible());
    QCOMPARE(HelpBrowser::instance()->currentPage(), QString("main"));
    delete HelpBrowser::instance();
}

void TstMainWindowGui::screenshotOnDemoData()
{
    // Skipped unless screenshots are being made.
    SCREENSHOTS_ONLY();
    QTemporaryDir demo;
    // Switches the data module to the demo database in a temporary folder.
    QVERIFY(reconnectToDemoDatabase(m_dm, demo.path(), QString()));
    open();
    m_main->resize(1280, 860);
    QTest::qWait(100);
    saveScreenshot(m_main, "mainwindow");
    // Each detail page on a contract that has records of that kind.
    child<QCheckBox>("chkArchived")->click();
    DataGrid* grid = m_main->contractGrid();
    // One detail table per page, in page order 1 to 8.
    const char* const tables[] = {"t_SKrec", "t_ZXrec", "t_TXrec", "t_BGrec",
                                  "t_TPrec", "t_FJrec", "t_GDrec", "t_FHrec"};
    for (int page = 1; page <= 8; ++page) {
        // The contract with the most rows in that page's table.
        const int link = m_dm->QueryInt(QString("SELECT F_cltID FROM %1 GROUP BY F_cltID ORDER BY "
                                                "count(*) DESC LIMIT 1")
                                            .arg(tables[page - 1]));
        grid->setCurrentRow(grid->model()->findRow("F_cltID", link));
        m_main->detailPages()->showPage(page);
        QTest::qWait(50);
        saveScreenshot(m_main, QString("mainwindow-page%1").arg(page));
    }
}

// A change applied from the change page shows in the contract list at once,
// on the same contract.
void TstMainWindowGui::appliedChangeShowsInTheList()
{
    open();
    DataGrid* grid = m_main->contractGrid();
    // HT-04's department is 采购部, the before value the editor must show.
    grid->setCurrentRow(grid->model()->findRow("F_code", "HT-04"));
    m_main->detailPages()->showPage(4);
    // Answers the change editor: item 4 is the department, changed to 工程部 with applying to the
    // contract ticked.
    onModal([](QWidget* w) {
        auto* edit = qobject_cast<TfrmContractBGedit*>(w);
        QVERIFY(edit);
        edit->continuousAdd()->setChecked(false);
        edit->itemBox()->setCurrentIndex(4);
        QCOMPARE(edit->beforeValue(), QStringLiteral("采购部"));
        edit->afterList()->setEditText(QStringLiteral("工程部"));
        edit->applyBox()->setChecked(true);
        edit->okButton()->click();
        QVERIFY(!edit->isVisible());
    });
    // Command 901 opens the change editor the handler above fills in.
    m_main->commands()->action(901)->trigger();
    QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->texts().join('|')));
    // Still on HT-04, which now shows the applied department.
    QCOMPARE(grid->currentValue("F_code").toString(), QStringLiteral("HT-04"));
    QCOMPARE(grid->currentValue("F_dept").toString(), QStringLiteral("工程部"));
    QCOMPARE(m_main->detailPages()->grid(4)->model()->rowCount(), 1);
    // F_cltID 4 is HT-04, so exactly one change row was stored for it.
    QCOMPARE(m_dm->QueryInt("SELECT count(*) FROM t_BGrec WHERE F_cltID = 4"), 1);
}

void TstMainWindowGui::languageMenu()
{
    open();
    auto* tools = child<QMenu>("mnuTools");
    auto* languages = child<QMenu>("mnuLanguage");
    QVERIFY(tools->actions().contains(languages->menuAction()));
    // Bilingual, so that it is found whatever the language shown.
    QCOMPARE(languages->title(), QStringLiteral("语言/Language"));
    // Exactly two entries, checkable and in one exclusive group, so one language is always marked.
    QCOMPARE(languages->actions().size(), 2);
    auto* chinese = child<QAction>("actLanguageChinese");
    auto* english = child<QAction>("actLanguageEnglish");
    QCOMPARE(chinese->text(), QStringLiteral("中文"));
    QCOMPARE(english->text(), QStringLiteral("English"));
    QVERIFY(chinese->isCheckable() && english->isCheckable());
    QCOMPARE(chinese->isChecked(), Language::current() == Language::kChinese);
    QCOMPARE(english->isChecked(), Language::current() == Language::kEnglish);
    QVERIFY(chinese->actionGroup() && chinese->actionGroup()->isExclusive());
}

void TstMainWindowGui::choosingALanguage_data()
{
    // answer 1 restarts now and 2 later; stored is the config.ini language value afterwards,
    // checked the action left marked.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("restarts");
    QTest::addColumn<QString>("checked");
    QTest::newRow("English, restart now")
        << "actLanguageEnglish" << true << 1 << "en" << true << 1 << "actLanguageEnglish";
    QTest::newRow("English, restart later")
        << "actLanguageEnglish" << true << 2 << "en" << true << 0 << "actLanguageEnglish";
    // Choosing the language already shown stores it but asks nothing and restarts nothing.
    QTest::newRow("the language shown")
        << "actLanguageChinese" << true << 1 << "zh_CN" << false << 0 << "actLanguageChinese";
    // With nothing written the question is skipped, a settings message is shown and Chinese stays
    // marked.
    QTest::newRow("config.ini not writable")
        << "actLanguageEnglish" << false << 1 << QString() << false << 0 << "actLanguageChinese";
}

void TstMainWindowGui::choosingALanguage()
{
    QFETCH(QString, action);
    QFETCH(bool, writable);
    QFETCH(int, answer);
    QFETCH(QString, stored);
    QFETCH(bool, asked);
    QFETCH(int, restarts);
    QFETCH(QString, checked);
    // Precondition: the rows assume Chinese is shown.
    QCOMPARE(Language::current(), Language::kChinese);
    int restarted = 0;
    // Counts restarts and reports success instead of restarting the process.
    LanguageChoice::setRestartHook([&] {
        ++restarted;
        return true;
    });
    open();
    const QString ini = m_dm->settings().path();
    // A folder put in the file's place makes writing it fail.
    if (!writable) {
        // A folder where the file should be: nothing can be written there.
        QFile::remove(ini);
        QVERIFY(QDir().mkpath(ini));
    }
    m_ui->queueAnswer(answer);
    child<QAction>(action.toLatin1().constData())->trigger();

    if (writable)
        QCOMPARE(IniFile(ini).readString("config", "language"), stored);
    const QString question =
        QStringLiteral("界面语言将在程序重新启动后更改。现在重新启动吗？\n"
                       "The interface language changes when the program restarts. Restart now?");
    QCOMPARE(m_ui->texts().contains(question), asked);
    if (asked)
        QCOMPARE(m_ui->messages().first().kind, int(mkQuestion));
    QCOMPARE(m_ui->texts().contains(Messages::settingsNotWritten()), !writable);
    QCOMPARE(restarted, restarts);
    QVERIFY(child<QAction>(checked.toLatin1().constData())->isChecked());
    // Removes the folder so the fixture's own cleanup is not left with it.
    if (!writable)
        QDir(ini).removeRecursively();
}

void TstMainWindowGui::captionsTranslatedWhereShown()
{
    // Built before open(), so every caption translated while the window is built carries the
    // bracketed context that translated it.
    const MarkingTranslator translator(MarkingTranslator::Mark::Context);
    open();
    QCOMPARE(child<QMenu>("mnuFile")->title(), QStringLiteral("[MainCommands]文件"));
    // Numbered command captions come from the rights catalogue context, not from MainCommands.
    QCOMPARE(child<QAction>("Action904")->text(), QStringLiteral("[MainCommands]排序..."));
    // The numbered commands take the rights catalogue's captions.
    QCOMPARE(m_main->findChild<QAction*>("Action201")->text(),
             QStringLiteral("[RightsCatalogue]新增"));
    // The way back to a language the operator reads stays as it is.
    QCOMPARE(child<QMenu>("mnuLanguage")->title(), QStringLiteral("语言/Language"));
    QCOMPARE(child<QAction>("actLanguageChinese")->text(), QStringLiteral("中文"));
    QCOMPARE(child<QLabel>("lblHTnum")->text(), QStringLiteral("[TFrmMain]合同总数： 3 条  "));
    auto* nav = child<QListWidget>("lbDetailNav");
    QCOMPARE(nav->item(0)->text(), QStringLiteral("[DetailStore]收付款项"));
    // The navigation list must be wide enough for its longest translated caption.
    QVERIFY(nav->width() >= nav->sizeHintForColumn(0));
    // Stored values are shown as stored: the root of the type tree is a
    // caption, its nodes are data.
    auto* tree = child<QTreeWidget>("tvTree");
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("[TFrmMain]合同类型"));
    // Tree nodes come from stored data and are shown untranslated.
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("工程"));
    // and filtering by a node still finds its contracts.
    tree->setCurrentItem(tree->topLevelItem(0)->child(1));
    emit tree->itemDoubleClicked(tree->currentItem(), 0);
    QCOMPARE(listedCodes(), QStringList{"HT-04"});
}

void TstMainWindowGui::connectNetworkDataStoresTheChoice_data()
{
    // kind -1 means the dialog is cancelled.
    QTest::addColumn<int>("kind"); // -1 cancel, else DatabaseChoice::Kind
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("password");
    // The keys of section config afterwards.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("ds");

    const int file = int(DatabaseChoice::Kind::File);
    const int server = int(DatabaseChoice::Kind::Server);
    // Choosing a file stores its folder, with a trailing slash, under ds.
    QTest::newRow("file") << file << "/srv/share/合同/other.db" << QString() << "sqlite"
                          << QString() << QString() << "/srv/share/合同/";
    // A password typed in the dialog is not stored; the connection string is kept as typed.
    QTest::newRow("server, password typed")
        << server << "host=db1 dbname=contracts user=li"
        << "s3cret"
        << "postgresql"
        << "host=db1 dbname=contracts user=li" << QString() << QString();
    // A password inside the string is dropped and the remaining keys are stored quoted; their
    // order is not fixed, so they are checked one by one below.
    QTest::newRow("server, password in the string")
        << server << "host=db1 dbname=contracts user=li password=s3cret" << QString()
        << "postgresql"
        << "user='li' dbname='contracts' host='db1'" << QString() << QString();
    // A bare name without key=value pairs is stored as a service.
    QTest::newRow("service") << server << "contracts"
                             << "s3cret"
                             << "postgresql" << QString() << "contracts" << QString();
    QTest::newRow("cancel") << -1 << QString() << QString() << QString() << QString() << QString()
                            << QString();
}

// "连接网络数据" offers the connection dialog on the running database and
// stores the choice for the next start; the running connection stays.
void TstMainWindowGui::connectNetworkDataStoresTheChoice()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, password);
    QFETCH(QString, engine);
    QFETCH(QString, connection);
    QFETCH(QString, service);
    QFETCH(QString, ds);
    open();
    const QString running = m_dm->db().filePath();
    // The raw bytes of config.ini, or empty if it cannot be read.
    const auto config = [] {
        QFile f(AppPaths::configFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = config();
    // A file chosen leaves the server last named written down, offered the
    // next time the dialog opens.
    if (kind == int(DatabaseChoice::Kind::File))
        connection = IniFile(AppPaths::configFile()).readString("config", "connection");
    if (kind < 0) {
        m_ui->queueDatabaseChoice(std::nullopt);
    } else {
        DatabaseChoice choice;
        choice.kind = DatabaseChoice::Kind(kind);
        (choice.isServer() ? choice.server : choice.file) = typed;
        choice.password = password;
        m_ui->queueDatabaseChoice(choice);
    }
    m_main->commands()->action(505)->trigger();
    QCOMPARE(m_ui->databaseRequests().size(), 1);
    const DatabaseChoiceRequest& asked = m_ui->databaseRequests().first();
    QCOMPARE(asked.title, QStringLiteral("连接网络数据库"));
    // The dialog opens in the program folder, with server testing on.
    QCOMPARE(asked.dir, m_exe->path());
    // It opens on the database running: a file, or a server's location.
    QCOMPARE(asked.current.isServer(), m_dm->db().isServer());
    QCOMPARE(asked.current.isServer() ? asked.current.server : asked.current.file, running);
    QVERIFY(asked.testServer);
    QVERIFY(m_ui->messages().isEmpty());

    // The running database is neither closed nor switched; only the choice for the next start is
    // stored.
    QCOMPARE(m_dm->db().filePath(), running);
    QVERIFY(m_dm->db().isOpen());
    if (kind < 0) {
        // A cancelled dialog leaves the file byte for byte as it was.
        QCOMPARE(config(), before);
        return;
    }
    IniFile ini(AppPaths::configFile());
    QCOMPARE(ini.readString("config", "engine"), engine);
    if (connection.startsWith("user="))
        for (const QString& part : connection.split(' '))
            QVERIFY2(ini.readString("config", "connection").contains(part),
                     qPrintable(ini.readString("config", "connection")));
    else
        QCOMPARE(ini.readString("config", "connection"), connection);
    QCOMPARE(ini.readString("config", "service"), service);
    if (!ds.isEmpty())
        QCOMPARE(ini.readString("config", "ds"), ds);
    // No password, and not even the word, is written anywhere in the file.
    QVERIFY(!config().contains("s3cret"));
    QVERIFY(!config().contains("password"));
    // The next time the dialog opens on what was stored.
    m_main->commands()->action(505)->trigger();
    // The second opening of the dialog starts from the stored choice, never with a password.
    const DatabaseChoice next = m_ui->databaseRequests().last().current;
    QCOMPARE(next.isServer(), kind == int(DatabaseChoice::Kind::Server));
    QVERIFY(next.password.isEmpty());
}

QTEST_MAIN(TstMainWindowGui)
#include "tst_mainwindow_gui.moc"
