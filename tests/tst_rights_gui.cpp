/*
 * Drives MainCommands, the main window's command set, through QtTest, with a fresh window and
 * command set built for every test. The tests check the actions named from the rights catalogue
 * and the unnumbered ones, where each sits in the menus, tool bars and pop-ups, and how
 * ApplyRights and ApplyDetailRights hide or show them. The entries helper reads a container back
 * as one space-separated string, so order and separators compare in a single step. Placeholder
 * behaviour is seen through ScriptedDialogs, which records the messages commands raise, and
 * setHandler is checked to replace it. Each *_data table feeds the slot of the same name through
 * QFETCH.
 */
#include "browser/MainCommands.h"
#include "data/RightsCatalogue.h"
#include "platform/ScriptedDialogs.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The commands of the main window: their captions and places, and which of
// them an operator's rights leave him.
class TstRightsGui : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before and cleanup after every test function, so no test sees the rights,
    // handlers or shown window that another left behind.
    void init();
    void cleanup();

    void everyCatalogueCodeHasItsAction();
    void unnumberedCommands_data();
    void unnumberedCommands();
    void lookupByCodeAndName();
    void menuBarOrder();
    void placement_data();
    void placement();
    void unplacedCommands();

    void rights_data();
    void rights();
    void reapplyStartsFromScratch();
    void detailRights_data();
    void detailRights();

    void separators_data();
    void separators();
    void separatorsFollowLaterChanges();
    void toolBarDrawsOnlyWhatIsLeft();

    void shortcuts_data();
    void shortcuts();

    void placeholders();
    void handlerReplacesPlaceholder();
    void viewToggles();
    void detailToolBarPlacedByWindow();
    void toolButtonsKeepTheirDots();

private:
    // Resolves a container by objectName; the detail tool bar needs its own branch because it has
    // no parent until the window places it.
    QWidget* container(const QString& name) const;
    // Looks a command up through MainCommands first, then among the window's children, which also
    // reaches menu-title actions such as mnuEditAction.
    QAction* named(const QString& name) const;
    // Wraps ApplyRights, turning the list into the set it takes; both flags default to off, an
    // operator who can neither approve nor administer.
    void apply(const QList<int>& held, bool canApprove = false, bool isAdmin = false);

    // Recreated in init, so its record of raised messages starts empty in every test.
    ScriptedDialogs* m_ui = nullptr;
    QMainWindow* m_win = nullptr;
    // Built on m_win; cleanup only clears this pointer after deleting the window.
    MainCommands* m_cmd = nullptr;
};

namespace {

// Every right code in catalogue order; these are exactly the numbered commands, 56 of them.
QList<int> allCodes()
{
    QList<int> codes;
    for (const RightDef& r : rightsCatalogue())
        codes << r.code;
    return codes;
}

// Keeps the codes for which dropped returns false; dropping c / 100 == 5 removes the whole 5xx
// group.
QList<int> allCodesExcept(std::function<bool(int)> dropped)
{
    QList<int> codes;
    for (int c : allCodes()) {
        if (!dropped(c))
            codes << c;
    }
    return codes;
}

// Maps codes to the objectNames their actions carry, e.g. 215 to Action215.
QStringList codeNames(const QList<int>& codes)
{
    QStringList names;
    for (int c : codes)
        names << QStringLiteral("Action%1").arg(c);
    return names;
}

// Entries of a menu or tool bar by objectName, "-" for a separator.
QString entries(QWidget* w, bool visibleOnly)
{
    QStringList out;
    for (QAction* a : w->actions()) {
        // With visibleOnly, hidden actions and hidden separators are skipped, so the string is
        // what an operator would see; without it, every entry in order.
        if (visibleOnly && !a->isVisible())
            continue;
        out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    }
    return out.join(QLatin1Char(' '));
}

// Title actions of the five menus whose visibility follows the held rights.
const QStringList kGroupMenus = {"mnuFileAction", "mnuEditAction", "mnuOutputAction",
                                 "mnuStatAction", "mnuDataAction"};
// Entries the rights tables expect visible whatever the rights and flags, Action907 among them.
const QStringList kAlwaysOffered = {
    "mnuViewAction", "mnuToolsAction", "mnuHelpAction",    "actReLogin",       "actExit",
    "actClose",      "actViewToolBar", "actViewNavigator", "actViewStatusBar", "actCalculator",
    "actNotepad",    "actHelpFile",    "actFaq",           "actReadme",        "actWhatsNew",
    "actAbout",      "actWebSite",     "Action907"};

} // namespace

void TstRightsGui::init()
{
    m_ui = new ScriptedDialogs;
    m_win = new QMainWindow;
    m_win->resize(1400, 600);
    m_cmd = new MainCommands(m_win);
}

void TstRightsGui::cleanup()
{
    // Deleting the window also removes whatever it owns, including the detail tool bar once a test
    // has placed it; only then is m_ui deleted.
    delete m_win;
    m_win = nullptr;
    m_cmd = nullptr;
    delete m_ui;
    m_ui = nullptr;
}

QWidget* TstRightsGui::container(const QString& name) const
{
    // tbDetail is unparented (see menuBarOrder), so findChild on the window would miss it.
    if (name == QLatin1String("tbDetail"))
        return m_cmd->detailToolBar();
    return m_win->findChild<QWidget*>(name);
}

QAction* TstRightsGui::named(const QString& name) const
{
    if (QAction* a = m_cmd->action(name))
        return a;
    return m_win->findChild<QAction*>(name);
}

void TstRightsGui::apply(const QList<int>& held, bool canApprove, bool isAdmin)
{
    // Duplicate codes in held collapse in the set.
    m_cmd->ApplyRights(QSet<int>(held.begin(), held.end()), canApprove, isAdmin);
}

void TstRightsGui::everyCatalogueCodeHasItsAction()
{
    // The catalogue holds 56 rights; placeholders counts on the same figure.
    QCOMPARE(int(rightsCatalogue().size()), 56);
    for (const RightDef& r : rightsCatalogue()) {
        const QString name = QStringLiteral("Action%1").arg(r.code);
        QAction* a = m_cmd->action(r.code);
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->objectName(), name);
        QCOMPARE(a->text(), QString::fromUtf8(r.caption));
        // The action is also a descendant of the window, so findChild by objectName lands on the
        // same object.
        QCOMPARE(m_win->findChild<QAction*>(name), a);
    }
}

void TstRightsGui::unnumberedCommands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("checkable");

    // Commands outside the catalogue with their captions, none checkable; Action901–907 are the
    // entries of the detail tool bar and pop-up (see placement_data).
    const std::pair<const char*, const char*> plain[] = {
        {"Action901", "新增"},
        {"Action902", "修改"},
        {"Action903", "删除"},
        {"Action904", "排序..."},
        {"Action905", "显示字段选择"},
        {"Action906", "保存当前网格"},
        {"Action907", "更名"},
        {"actDetailExport", "导出"},
        {"actDetailApprove", "批准"},
        {"actReLogin", "重新登录"},
        {"actExit", "退出系统"},
        {"actCleanContracts", "清空合同空行"},
        {"actCleanClients", "清空客户空行"},
        {"actCalculator", "计算器"},
        {"actNotepad", "笔记本"},
        {"actHelpFile", "帮助文件"},
        {"actFaq", "常见问题"},
        {"actReadme", "自述文件"},
        {"actWhatsNew", "最新功能"},
        {"actAbout", "关于我们"},
        {"actWebSite", "浏览作者的网站"},
        {"actShipments", "发货管理"},
        {"actApprove", "审批"},
        {"actClose", "关闭"},
        {"actBatchType", "批量修改合同类型"},
        {"actBatchDept", "批量修改合同部门"},
    };
    // The row name is the objectName itself.
    for (const auto& [name, caption] : plain)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption) << false;
    // The three view toggles are the only checkable commands in this table.
    QTest::newRow("actViewToolBar") << "actViewToolBar"
                                    << "工具栏" << true;
    QTest::newRow("actViewNavigator") << "actViewNavigator"
                                      << "导航树" << true;
    QTest::newRow("actViewStatusBar") << "actViewStatusBar"
                                      << "状态栏" << true;
}

void TstRightsGui::unnumberedCommands()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, checkable);

    QAction* a = m_cmd->action(name);
    QVERIFY(a);
    QCOMPARE(a->objectName(), name);
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->isCheckable(), checkable);
    // A checkable command must start checked and a plain one unchecked, so this one comparison
    // covers both kinds.
    QCOMPARE(a->isChecked(), checkable);
    QCOMPARE(m_win->findChild<QAction*>(name), a);
}

void TstRightsGui::lookupByCodeAndName()
{
    // 907 lies outside the catalogue, yet action(int) reaches it; 100 and 908 name no command and
    // give null.
    QCOMPARE(m_cmd->action(907), m_cmd->action(QStringLiteral("Action907")));
    QCOMPARE(m_cmd->action(301), m_cmd->action(QStringLiteral("Action301")));
    // actDetailExport is its own action, not Action301, though its visibility follows right 301
    // (see rights_data).
    QVERIFY(m_cmd->action(QStringLiteral("actDetailExport")) != m_cmd->action(301));
    QCOMPARE(m_cmd->action(100), nullptr);
    QCOMPARE(m_cmd->action(908), nullptr);
    QCOMPARE(m_cmd->action(QStringLiteral("actNothing")), nullptr);
}

void TstRightsGui::menuBarOrder()
{
    QMenuBar* bar = m_win->menuBar();
    // Menus are checked by caption and by objectName, in bar order, and each must be what
    // menu(name) returns.
    QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
    QStringList titles, names;
    for (QAction* a : bar->actions()) {
        titles << a->text();
        names << a->menu()->objectName();
    }
    QCOMPARE(titles, QStringList({"文件", "编辑", "输出", "统计", "数据", "视图", "工具", "帮助"}));
    QCOMPARE(names, QStringList({"mnuFile", "mnuEdit", "mnuOutput", "mnuStat", "mnuData", "mnuView",
                                 "mnuTools", "mnuHelp"}));
    for (const QString& n : names)
        QCOMPARE(m_cmd->menu(n), m_win->findChild<QMenu*>(n));

    QCOMPARE(m_win->findChild<QToolBar*>(QStringLiteral("ToolBar1")), m_cmd->toolBar());
    // ToolBar1 belongs to the window's top area.
    QCOMPARE(m_win->toolBarArea(m_cmd->toolBar()), Qt::TopToolBarArea);
    QCOMPARE(m_cmd->contractPopup()->objectName(), QStringLiteral("pmContract"));
    QCOMPARE(m_cmd->detailPopup()->objectName(), QStringLiteral("pmDetail"));
    QCOMPARE(m_cmd->detailToolBar()->objectName(), QStringLiteral("tbDetail"));
    // The detail tool bar starts without a parent; the window places it itself (see
    // detailToolBarPlacedByWindow).
    QCOMPARE(m_cmd->detailToolBar()->parent(), nullptr);
}

void TstRightsGui::placement_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("expected");

    // Expected entries per container, in order, "-" for a separator; one objectName can recur, as
    // Action301 does in 编辑, 输出 and the contract pop-up.
    QTest::newRow("文件") << "mnuFile"
                          << "Action101 Action102 Action103 - Action104 Action105 Action106 "
                             "Action107 Action109 - actReLogin actExit";
    QTest::newRow("编辑") << "mnuEdit"
                          << "Action201 Action207 Action202 Action203 Action204 Action301 - "
                             "Action211 Action212 Action213 Action214 Action215 Action216 - "
                             "Action208 Action209 Action210 Action205 Action206";
    QTest::newRow("输出")
        << "mnuOutput"
        << "Action301 Action302 - Action303 Action307 Action304 Action305 "
           "Action306 Action312 Action313 Action308 Action309 Action310 Action311";
    QTest::newRow("统计") << "mnuStat"
                          << "Action401 Action402 - Action403 Action404 Action405 Action406 "
                             "Action407 Action408 Action409 Action410 Action411 Action412";
    QTest::newRow("数据") << "mnuData"
                          << "Action501 actCleanContracts Action506 actCleanClients Action502 "
                             "Action503 - Action504";
    QTest::newRow("视图") << "mnuView"
                          << "actViewToolBar actViewNavigator actViewStatusBar";
    QTest::newRow("工具") << "mnuTools"
                          << "actCalculator actNotepad - mnuLanguageAction";
    QTest::newRow("帮助") << "mnuHelp"
                          << "actHelpFile actFaq - actReadme actWhatsNew - actAbout actWebSite";
    QTest::newRow("tool bar") << "ToolBar1"
                              << "actReLogin - Action211 Action212 Action213 Action214 "
                                 "Action215 actShipments - Action201 Action207 Action202 "
                                 "Action203 - actApprove - actClose";
    QTest::newRow("contract pop-up")
        << "pmContract"
        << "Action201 Action207 Action202 Action203 - Action204 Action301 Action205 Action206 "
           "actBatchType actBatchDept";
    QTest::newRow("detail tool bar")
        << "tbDetail"
        << "Action901 Action902 Action903 Action907 Action904 actDetailExport actDetailApprove";
    QTest::newRow("detail pop-up")
        << "pmDetail"
        << "Action901 Action902 Action903 - Action904 actDetailExport Action905 Action906";
}

void TstRightsGui::placement()
{
    QFETCH(QString, container);
    QFETCH(QString, expected);

    // this-> is needed because the fetched QString named container shadows the member function.
    QWidget* w = this->container(container);
    QVERIFY(w);
    // The full listing fixes order and separators regardless of visibility.
    QCOMPARE(entries(w, false), expected);
    // Before any login everything is offered.
    QCOMPARE(entries(w, true), expected);
}

void TstRightsGui::unplacedCommands()
{
    // 108 and 505 are catalogue codes placed in no menu, tool bar or pop-up, yet rights_data shows
    // they still light their menu titles.
    for (int code : {108, 505})
        QVERIFY2(m_cmd->action(code)->associatedObjects().isEmpty(),
                 qPrintable(QString::number(code)));
    // The keys of 新增, 修改 and 删除 belong to the window.
    for (int code : {201, 202, 203})
        QVERIFY(m_cmd->action(code)->associatedObjects().contains(m_win));
}

void TstRightsGui::rights_data()
{
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<bool>("canApprove");
    QTest::addColumn<bool>("isAdmin");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    // Names listed as shown or hidden are checked after ApplyRights; others are left alone apart
    // from the catalogue sweep in rights. A group menu's title shows when any right of its hundred
    // is held: 215 alone lights 编辑 and leaves the other four hidden.
    QTest::newRow("only 215") << QList<int>{215} << false << false
                              << QStringList{"Action215", "mnuEditAction"}
                              << QStringList{"Action214",     "Action216",       "actShipments",
                                             "mnuFileAction", "mnuOutputAction", "mnuStatAction",
                                             "mnuDataAction"};
    // Without any 5xx right the 数据 title and both clean-up entries vanish, while the other four
    // titles stay.
    QTest::newRow("no 5xx") << allCodesExcept([](int c) { return c / 100 == 5; }) << false << false
                            << QStringList{"mnuFileAction", "mnuEditAction", "mnuOutputAction",
                                           "mnuStatAction"}
                            << QStringList{"mnuDataAction", "actCleanContracts", "actCleanClients",
                                           "Action501",     "Action504",         "Action506"};
    // 505 sits in no menu, yet alone it shows the 数据 title and both clean-up entries;
    // separators_data shows those entries with 503 or 504 as well.
    QTest::newRow("only 505 keeps 数据")
        << QList<int>{505} << false << false
        << QStringList{"Action505", "mnuDataAction", "actCleanContracts", "actCleanClients"}
        << QStringList{"Action501", "Action506"};
    // Likewise 108 lights 文件 on its own although it is in no menu.
    QTest::newRow("only 108 keeps 文件")
        << QList<int>{108} << false << false << QStringList{"Action108", "mnuFileAction"}
        << QStringList{"Action101", "mnuEditAction"};
    // 202 governs Action902 and both batch entries; 201 and 203 keep Action901 and Action903
    // shown.
    QTest::newRow("no 202") << allCodesExcept([](int c) { return c == 202; }) << false << false
                            << QStringList{"Action201", "Action901", "Action903", "Action904",
                                           "mnuEditAction"}
                            << QStringList{"Action202", "Action902", "actBatchType",
                                           "actBatchDept"};
    QTest::newRow("only 202 brings the batch entries")
        << QList<int>{202} << false << false
        << QStringList{"Action202", "Action902", "actBatchType", "actBatchDept"}
        << QStringList{"Action901", "Action903"};
    // Detail command 90n follows right 20n, so without 202 Action902 stays hidden; actDetailExport
    // follows 301, which is not held here.
    QTest::newRow("detail commands follow 201..206")
        << QList<int>{201, 203, 204, 205, 206} << false << false
        << QStringList{"Action901", "Action903", "Action904", "Action905", "Action906"}
        << QStringList{"Action902", "actDetailExport"};
    QTest::newRow("216 brings the shipment button")
        << QList<int>{216} << false << false
        << QStringList{"Action216", "actShipments", "mnuEditAction"}
        << QStringList{"Action215", "mnuOutputAction"};
    // 301 alone shows 输出 and actDetailExport but not 编辑, though Action301 also sits in that menu:
    // the title follows the held right's hundred, not the entries visible in the menu.
    QTest::newRow("301 alone") << QList<int>{301} << false << false
                               << QStringList{"Action301", "actDetailExport", "mnuOutputAction"}
                               << QStringList{"mnuEditAction", "Action901", "Action302"};
    // canApprove alone adds the two approval commands; every rights-driven entry stays hidden.
    QTest::newRow("approver without rights")
        << QList<int>{} << true << false
        << QStringList{"actApprove", "actDetailApprove"} + kAlwaysOffered
        << kGroupMenus + codeNames(allCodes()) +
               QStringList{"Action901",    "Action906",    "actDetailExport",
                           "actBatchType", "actShipments", "actCleanContracts"};
    // All rights but no canApprove: approval stays hidden, so it hangs on that flag alone.
    QTest::newRow("everything but approval")
        << allCodes() << false << false << kGroupMenus + codeNames(allCodes()) + kAlwaysOffered
        << QStringList{"actApprove", "actDetailApprove"};
    // isAdmin counts as every right even with an empty set, derived entries included, but approval
    // still needs canApprove.
    QTest::newRow("admin without OperLimit rows")
        << QList<int>{} << false << true
        << kGroupMenus + codeNames(allCodes()) + kAlwaysOffered +
               QStringList{"Action901",    "Action902",    "Action903",         "Action904",
                           "Action905",    "Action906",    "actDetailExport",   "actBatchType",
                           "actBatchDept", "actShipments", "actCleanContracts", "actCleanClients"}
        << QStringList{"actApprove", "actDetailApprove"};
    // An admin approver sees both approval commands and even the unplaced Action505.
    QTest::newRow("admin approver")
        << QList<int>{} << true << true
        << QStringList{"actApprove", "actDetailApprove", "Action505"} << QStringList{};
}

void TstRightsGui::rights()
{
    QFETCH(QList<int>, held);
    QFETCH(bool, canApprove);
    QFETCH(bool, isAdmin);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);

    apply(held, canApprove, isAdmin);
    for (const QString& n : shown) {
        // Each listed name must exist, so a misspelt name fails here instead of passing as hidden.
        QVERIFY2(named(n), qPrintable(n));
        QVERIFY2(named(n)->isVisible(), qPrintable(n + " should be shown"));
    }
    for (const QString& n : hidden) {
        QVERIFY2(named(n), qPrintable(n));
        QVERIFY2(!named(n)->isVisible(), qPrintable(n + " should be hidden"));
    }
    // Every numbered command by its own right only.
    for (int c : allCodes())
        QCOMPARE(m_cmd->action(c)->isVisible(), isAdmin || held.contains(c));
}

void TstRightsGui::reapplyStartsFromScratch()
{
    // Start from the broadest login, admin approver, so anything carried over into the next call
    // would show.
    apply({}, true, true);
    // The second call must work from its own arguments alone: only Action211 and the 编辑 title
    // remain, while approval and Action901 go.
    apply({211});
    for (int c : allCodes())
        QCOMPARE(m_cmd->action(c)->isVisible(), c == 211);
    for (const QString& n : kGroupMenus)
        QCOMPARE(named(n)->isVisible(), n == QLatin1String("mnuEditAction"));
    QVERIFY(!named("actApprove")->isVisible());
    QVERIFY(!named("Action901")->isVisible());

    // Going back up, everything returns, derived entries such as actCleanClients included.
    apply(allCodes(), true);
    for (int c : allCodes())
        QVERIFY(m_cmd->action(c)->isVisible());
    QVERIFY(named("actApprove")->isVisible());
    QVERIFY(named("actCleanClients")->isVisible());
}

void TstRightsGui::detailRights_data()
{
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<bool>("isAdmin");
    QTest::addColumn<QStringList>("shown");

    // Only the four page-dependent detail commands are checked; the row named unrelated holds
    // 201–203 and 302 and shows none of them, since they follow 204–206 and 301.
    QTest::newRow("none") << QList<int>{} << false << QStringList{};
    QTest::newRow("204") << QList<int>{204} << false << QStringList{"Action904"};
    QTest::newRow("205 206") << QList<int>{205, 206} << false
                             << QStringList{"Action905", "Action906"};
    QTest::newRow("301") << QList<int>{301} << false << QStringList{"actDetailExport"};
    QTest::newRow("unrelated") << QList<int>{201, 202, 203, 302} << false << QStringList{};
    QTest::newRow("admin") << QList<int>{} << true
                           << QStringList{"Action904", "Action905", "Action906", "actDetailExport"};
}

void TstRightsGui::detailRights()
{
    QFETCH(QList<int>, held);
    QFETCH(bool, isAdmin);
    QFETCH(QStringList, shown);

    // An admin login first shows everything, so ApplyDetailRights must hide as well as show.
    apply({}, false, true);
    m_cmd->ApplyDetailRights(QSet<int>(held.begin(), held.end()), isAdmin);
    for (const QString n : {"Action904", "Action905", "Action906", "actDetailExport"})
        QVERIFY2(named(n)->isVisible() == shown.contains(n), qPrintable(n));
    // The page switch leaves the other detail commands and the contract
    // commands as the login set them.
    for (const QString n : {"Action901", "Action902", "Action903", "Action204", "Action301"})
        QVERIFY2(named(n)->isVisible(), qPrintable(n));
}

void TstRightsGui::separators_data()
{
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<bool>("canApprove");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("expected");

    // A separator shows only with a visible entry on each side and never next to another shown
    // one. With only 104, the first separator has nothing above it and drops.
    QTest::newRow("文件, only 104") << QList<int>{104} << false << "mnuFile"
                                    << "Action104 - actReLogin actExit";
    QTest::newRow("文件, only 101") << QList<int>{101} << false << "mnuFile"
                                    << "Action101 - actReLogin actExit";
    // With nothing held, the separator before actReLogin has nothing above it.
    QTest::newRow("文件, none") << QList<int>{} << false << "mnuFile"
                                << "actReLogin actExit";
    // 215 alone leaves both 编辑 separators at the ends, so neither shows.
    QTest::newRow("编辑, only 215") << QList<int>{215} << false << "mnuEdit"
                                    << "Action215";
    QTest::newRow("编辑, 201 and 208") << QList<int>{201, 208} << false << "mnuEdit"
                                       << "Action201 - Action208";
    QTest::newRow("编辑, 212 and 206") << QList<int>{212, 206} << false << "mnuEdit"
                                       << "Action212 - Action206";
    QTest::newRow("编辑, 203 and 205") << QList<int>{203, 205} << false << "mnuEdit"
                                       << "Action203 - Action205";
    QTest::newRow("输出, 302 and 311") << QList<int>{302, 311} << false << "mnuOutput"
                                       << "Action302 - Action311";
    QTest::newRow("输出, 303 only") << QList<int>{303} << false << "mnuOutput"
                                    << "Action303";
    QTest::newRow("统计, 401 only") << QList<int>{401} << false << "mnuStat"
                                    << "Action401";
    // The clean-up entries shown by 504 stand above the separator, so it stays.
    QTest::newRow("数据, only 504") << QList<int>{504} << false << "mnuData"
                                    << "actCleanContracts actCleanClients - Action504";
    // With 503 alone, 504 below the separator is hidden, so the separator drops.
    QTest::newRow("数据, only 503") << QList<int>{503} << false << "mnuData"
                                    << "actCleanContracts actCleanClients Action503";
    QTest::newRow("帮助 whatever the rights")
        << QList<int>{} << false << "mnuHelp"
        << "actHelpFile actFaq - actReadme actWhatsNew - actAbout actWebSite";
    // With every group empty, the three separators between actReLogin and actClose collapse to
    // one.
    QTest::newRow("tool bar, none") << QList<int>{} << false << "ToolBar1"
                                    << "actReLogin - actClose";
    QTest::newRow("tool bar, only 215") << QList<int>{215} << false << "ToolBar1"
                                        << "actReLogin - Action215 - actClose";
    // Approval alone keeps one separator on each side of actApprove.
    QTest::newRow("tool bar, approver only") << QList<int>{} << true << "ToolBar1"
                                             << "actReLogin - actApprove - actClose";
    QTest::newRow("tool bar, 216 and 201, approver")
        << QList<int>{216, 201} << true << "ToolBar1"
        << "actReLogin - actShipments - Action201 - actApprove - actClose";
    QTest::newRow("tool bar, 203 without approval") << QList<int>{203} << false << "ToolBar1"
                                                    << "actReLogin - Action203 - actClose";
    QTest::newRow("contract pop-up, only 204") << QList<int>{204} << false << "pmContract"
                                               << "Action204";
    QTest::newRow("contract pop-up, 203 and 301") << QList<int>{203, 301} << false << "pmContract"
                                                  << "Action203 - Action301";
    // The batch entries follow 202, so the separator between the two groups stays.
    QTest::newRow("contract pop-up, only 202") << QList<int>{202} << false << "pmContract"
                                               << "Action202 - actBatchType actBatchDept";
    QTest::newRow("detail pop-up, only 205") << QList<int>{205} << false << "pmDetail"
                                             << "Action905";
    QTest::newRow("detail pop-up, 201 and 206") << QList<int>{201, 206} << false << "pmDetail"
                                                << "Action901 - Action906";
    // The detail tool bar has no separators; Action907 is always offered, and actDetailApprove
    // comes with canApprove.
    QTest::newRow("detail tool bar, approver") << QList<int>{} << true << "tbDetail"
                                               << "Action907 actDetailApprove";
}

void TstRightsGui::separators()
{
    QFETCH(QList<int>, held);
    QFETCH(bool, canApprove);
    QFETCH(QString, container);
    QFETCH(QString, expected);

    apply(held, canApprove);
    // this-> again, since the fetched name shadows the member.
    QCOMPARE(entries(this->container(container), true), expected);
}

void TstRightsGui::separatorsFollowLaterChanges()
{
    // The window hides and shows commands itself (批准 off the change page,
    // 更名 off the scans page); the separators keep up without being asked.
    apply({201, 211}, true);
    QCOMPARE(entries(m_cmd->toolBar(), true),
             QStringLiteral("actReLogin - Action211 - Action201 - actApprove - actClose"));
    // Hidden directly rather than through ApplyRights; the two separators left side by side must
    // merge into one.
    m_cmd->action(QStringLiteral("actApprove"))->setVisible(false);
    QCOMPARE(entries(m_cmd->toolBar(), true),
             QStringLiteral("actReLogin - Action211 - Action201 - actClose"));
    // Emptying Action211's group leaves two separators adjacent again, so one drops.
    m_cmd->action(211)->setVisible(false);
    QCOMPARE(entries(m_cmd->toolBar(), true), QStringLiteral("actReLogin - Action201 - actClose"));
    // Showing Action211 again brings its separator back.
    m_cmd->action(211)->setVisible(true);
    QCOMPARE(entries(m_cmd->toolBar(), true),
             QStringLiteral("actReLogin - Action211 - Action201 - actClose"));
}

void TstRightsGui::toolBarDrawsOnlyWhatIsLeft()
{
    apply({214});
    // Shown and exposed so the tool bar lays out real button widgets; the check is on those
    // widgets, not on action visibility.
    m_win->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_win));
    QToolBar* bar = m_cmd->toolBar();
    // Captions of the entries whose widgets are visible, "-" for separators.
    auto drawn = [bar] {
        QStringList out;
        for (QAction* a : bar->actions()) {
            QWidget* w = bar->widgetForAction(a);
            if (w && w->isVisible())
                out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        return out.join(QLatin1Char(' '));
    };
    // QTRY_COMPARE re-checks while processing events until the value matches or it times out,
    // letting the layout catch up.
    QTRY_COMPARE(drawn(), QStringLiteral("重新登录 - 合同附件 - 关闭"));

    // A second login redraws the bar from the new rights: Action214 gone, approval in.
    apply({}, true);
    QTRY_COMPARE(drawn(), QStringLiteral("重新登录 - 审批 - 关闭"));
}

void TstRightsGui::shortcuts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    const struct
    {
        const char* name;
        int code;
        int key;
        int modifiers;
    } keys[] = {
        {"Delete", 203, Qt::Key_Delete, Qt::NoModifier},
        {"Ctrl+S", 203, Qt::Key_S, Qt::ControlModifier},
        {"Ctrl+A", 201, Qt::Key_A, Qt::ControlModifier},
        {"Ctrl+E", 202, Qt::Key_E, Qt::ControlModifier},
    };
    for (const auto& k : keys) {
        QTest::addRow("%s, shown", k.name) << k.code << true << k.key << k.modifiers;
        QTest::addRow("%s, hidden", k.name) << k.code << false << k.key << k.modifiers;
    }
}

void TstRightsGui::shortcuts()
{
    QFETCH(int, code);
    QFETCH(bool, held);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    // The window must be active for the key press to reach its shortcuts.
    m_win->show();
    m_win->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_win));

    // The other two of 新增/修改/删除 stay shown: the key must reach only its own.
    QList<int> rights = {201, 202, 203};
    // Only the command under test is dropped; e.g. "Ctrl+S, hidden" holds 201 and 202, so the key
    // must run no handler.
    if (!held)
        rights.removeAll(code);
    apply(rights);

    QHash<int, int> runs;
    // Real handlers, so a key reaching any of the three counts here; each lambda captures its own
    // code by value.
    for (int c : {201, 202, 203})
        m_cmd->setHandler(c, [&runs, c] { ++runs[c]; });

    QTest::keyClick(m_win, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // runs.value gives 0 for a command never run.
    QCOMPARE(runs.value(code), held ? 1 : 0);
    for (int c : {201, 202, 203}) {
        if (c != code)
            QCOMPARE(runs.value(c), 0);
    }
    // No message was raised either, so the key reached no other command's placeholder.
    QVERIFY(m_ui->messages().isEmpty());
}

void TstRightsGui::placeholders()
{
    const QList<QAction*> all = m_cmd->findChildren<QAction*>(Qt::FindDirectChildrenOnly);
    // The direct child actions: 56 numbered plus the 29 in unnumberedCommands_data (26 plain, 3
    // toggles).
    QCOMPARE(all.size(), 56 + 29);
    int expected = 0;
    for (QAction* a : all) {
        // Only actViewToolBar has built-in behaviour (see viewToggles); the other two toggles
        // still raise the placeholder.
        if (a->objectName() == QLatin1String("actViewToolBar"))
            continue;
        a->trigger();
        ++expected;
        // Each trigger must add exactly one message; the failure names the command that broke the
        // count.
        QVERIFY2(m_ui->messages().size() == expected, qPrintable(a->objectName()));
        QCOMPARE(m_ui->lastText(), QStringLiteral("此功能尚未提供"));
        QCOMPARE(m_ui->lastKind(), int(mkInfo));
    }
}

void TstRightsGui::handlerReplacesPlaceholder()
{
    int first = 0, second = 0;
    // setHandler takes the action or its code; the handler replaces the placeholder, so no message
    // appears.
    m_cmd->setHandler(m_cmd->action(201), [&first] { ++first; });
    m_cmd->action(201)->trigger();
    QCOMPARE(first, 1);
    QVERIFY(m_ui->messages().isEmpty());

    // A second handler replaces the first rather than running beside it.
    m_cmd->setHandler(201, [&second] { ++second; });
    m_cmd->action(201)->trigger();
    QCOMPARE(first, 1);
    QCOMPARE(second, 1);
    QVERIFY(m_ui->messages().isEmpty());

    // An empty function brings the placeholder back.
    m_cmd->setHandler(201, {});
    m_cmd->action(201)->trigger();
    QCOMPARE(second, 1);
    // texts() holds exactly that one message.
    QCOMPARE(m_ui->texts(), QStringList{"此功能尚未提供"});

    // Unnumbered commands take handlers the same way.
    int relogin = 0;
    m_cmd->setHandler(m_cmd->action(QStringLiteral("actReLogin")), [&relogin] { ++relogin; });
    m_cmd->action(QStringLiteral("actReLogin"))->trigger();
    QCOMPARE(relogin, 1);
    // Still the one message from before, so the handler ran instead of the placeholder.
    QCOMPARE(m_ui->messages().size(), 1);

    // ignoreMessage also fails the test if this warning never appears, so an unknown code must
    // warn.
    QTest::ignoreMessage(QtWarningMsg,
                         "MainCommands::setHandler: not a command of the main window");
    m_cmd->setHandler(999, [] {});
}

void TstRightsGui::viewToggles()
{
    QAction* toolBar = m_cmd->action(QStringLiteral("actViewToolBar"));
    // The built-in toggle hides and shows the top tool bar without raising any message.
    QVERIFY(!m_cmd->toolBar()->isHidden());
    toolBar->trigger();
    QVERIFY(!toolBar->isChecked());
    QVERIFY(m_cmd->toolBar()->isHidden());
    toolBar->trigger();
    QVERIFY(toolBar->isChecked());
    QVERIFY(!m_cmd->toolBar()->isHidden());
    QVERIFY(m_ui->messages().isEmpty());

    // A handler of the window's own takes over; the check mark still flips.
    bool lastState = true;
    // lastState starts true, so it ends false only if the handler ran after the check mark
    // flipped.
    m_cmd->setHandler(toolBar, [toolBar, &lastState] { lastState = toolBar->isChecked(); });
    toolBar->trigger();
    QVERIFY(!lastState);
    // The handler takes the place of the built-in behaviour, so the tool bar stays shown.
    QVERIFY(!m_cmd->toolBar()->isHidden());
}

void TstRightsGui::detailToolBarPlacedByWindow()
{
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    // Adding the tool bar to a layout reparents it to central, which places it under the window.
    layout->addWidget(m_cmd->detailToolBar());
    m_win->setCentralWidget(central);
    QCOMPARE(m_cmd->detailToolBar()->parentWidget(), central);
    m_win->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_win));
    QVERIFY(m_cmd->detailToolBar()->isVisible());
    // cleanup() deletes the window, which then owns the tool bar once only.
}

// A tool button shows an action's icon text, which Qt makes without the
// trailing dots of "排序...".
void TstRightsGui::toolButtonsKeepTheirDots()
{
    m_win->show();
    auto* button =
        qobject_cast<QToolButton*>(m_cmd->detailToolBar()->widgetForAction(named("Action904")));
    // qobject_cast gives null unless the detail tool bar made a QToolButton for Action904.
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("排序..."));
    QCOMPARE(named("Action904")->text(), QStringLiteral("排序..."));
    // Every tool button shows its command's caption as the menus do.
    for (QToolBar* bar : {m_cmd->toolBar(), m_cmd->detailToolBar()}) {
        // Both bars are swept, so any button whose text differs from its action's caption fails.
        for (QAction* a : bar->actions()) {
            if (a->isSeparator())
                continue;
            // Every entry that is not a separator must have a tool button.
            auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a));
            QVERIFY2(b, qPrintable(a->objectName()));
            QCOMPARE(b->text(), a->text());
        }
    }
}

QTEST_MAIN(TstRightsGui)
#include "tst_rights_gui.moc"
