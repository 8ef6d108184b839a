/*
 * Creates each QAction of the main window once: the numbered ones from the rights catalogue, and
 * the rest from a fixed list. It then lays them into the menu bar, tool bars and pop-ups from
 * space-separated name lists, where "-" stands for a separator. Actions are kept by objectName in
 * m_actions, so one QAction can sit in several containers and a change to its visibility or
 * handler reaches all of them. Each action starts on a default handler, and m_handlers keeps that
 * connection so setHandler() can swap it. The rights methods set visibility in batches; m_applying
 * holds back the per-action separator tidying until a single pass at the end.
 */
#include "browser/MainCommands.h"

#include "browser/LanguageChoice.h"
#include "data/RightsCatalogue.h"
#include "data/TdmData.h"
#include "platform/Language.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QToolBar>

namespace {

// Pairs an objectName with its caption in the source language; the constructor translates the
// caption with tr() in the "MainCommands" context the marks use.
struct Named
{
    const char* name;
    const char* caption;
};

const Named kUnnumbered[] = {
    {"Action901", QT_TRANSLATE_NOOP("MainCommands", "新增")},
    {"Action902", QT_TRANSLATE_NOOP("MainCommands", "修改")},
    {"Action903", QT_TRANSLATE_NOOP("MainCommands", "删除")},
    {"Action904", QT_TRANSLATE_NOOP("MainCommands", "排序...")},
    {"Action905", QT_TRANSLATE_NOOP("MainCommands", "显示字段选择")},
    {"Action906", QT_TRANSLATE_NOOP("MainCommands", "保存当前网格")},
    {"Action907", QT_TRANSLATE_NOOP("MainCommands", "更名")},
    {"actDetailExport", QT_TRANSLATE_NOOP("MainCommands", "导出")},
    {"actDetailApprove", QT_TRANSLATE_NOOP("MainCommands", "批准")},
    {"actReLogin", QT_TRANSLATE_NOOP("MainCommands", "重新登录")},
    {"actExit", QT_TRANSLATE_NOOP("MainCommands", "退出系统")},
    {"actCleanContracts", QT_TRANSLATE_NOOP("MainCommands", "清空合同空行")},
    {"actCleanClients", QT_TRANSLATE_NOOP("MainCommands", "清空客户空行")},
    {"actViewToolBar", QT_TRANSLATE_NOOP("MainCommands", "工具栏")},
    {"actViewNavigator", QT_TRANSLATE_NOOP("MainCommands", "导航树")},
    {"actViewStatusBar", QT_TRANSLATE_NOOP("MainCommands", "状态栏")},
    {"actCalculator", QT_TRANSLATE_NOOP("MainCommands", "计算器")},
    {"actNotepad", QT_TRANSLATE_NOOP("MainCommands", "笔记本")},
    {"actHelpFile", QT_TRANSLATE_NOOP("MainCommands", "帮助文件")},
    {"actFaq", QT_TRANSLATE_NOOP("MainCommands", "常见问题")},
    {"actReadme", QT_TRANSLATE_NOOP("MainCommands", "自述文件")},
    {"actWhatsNew", QT_TRANSLATE_NOOP("MainCommands", "最新功能")},
    {"actAbout", QT_TRANSLATE_NOOP("MainCommands", "关于我们")},
    {"actWebSite", QT_TRANSLATE_NOOP("MainCommands", "浏览作者的网站")},
    {"actShipments", QT_TRANSLATE_NOOP("MainCommands", "发货管理")},
    {"actApprove", QT_TRANSLATE_NOOP("MainCommands", "审批")},
    {"actClose", QT_TRANSLATE_NOOP("MainCommands", "关闭")},
    {"actBatchType", QT_TRANSLATE_NOOP("MainCommands", "批量修改合同类型")},
    {"actBatchDept", QT_TRANSLATE_NOOP("MainCommands", "批量修改合同部门")},
};

struct MenuDef
{
    const char* name;
    const char* title;
    // ApplyRights() works this digit out as code / 100, so for example held code 305 keeps 输出
    // shown.
    int group; // first digit of the codes that keep the menu shown; 0 always shown
    // Action names separated by spaces, with "-" for a separator. Each name must already be in
    // m_actions when fill() runs.
    const char* entries;
};

// The menu bar shows the menus in this order. Action301 is listed in both 编辑 and 输出; since it is
// the same QAction, hiding it removes it from both.
const MenuDef kMenus[] = {
    {"mnuFile", QT_TRANSLATE_NOOP("MainCommands", "文件"), 1,
     "Action101 Action102 Action103 - Action104 Action105 Action106 Action107 Action109 - "
     "actReLogin actExit"},
    {"mnuEdit", QT_TRANSLATE_NOOP("MainCommands", "编辑"), 2,
     "Action201 Action207 Action202 Action203 Action204 Action301 - Action211 Action212 "
     "Action213 Action214 Action215 Action216 - Action208 Action209 Action210 Action205 "
     "Action206"},
    {"mnuOutput", QT_TRANSLATE_NOOP("MainCommands", "输出"), 3,
     "Action301 Action302 - Action303 Action307 Action304 Action305 Action306 Action312 "
     "Action313 Action308 Action309 Action310 Action311"},
    {"mnuStat", QT_TRANSLATE_NOOP("MainCommands", "统计"), 4,
     "Action401 Action402 - Action403 Action404 Action405 Action406 Action407 Action408 "
     "Action409 Action410 Action411 Action412"},
    {"mnuData", QT_TRANSLATE_NOOP("MainCommands", "数据"), 5,
     "Action501 actCleanContracts Action506 actCleanClients Action502 Action503 - Action504"},
    {"mnuView", QT_TRANSLATE_NOOP("MainCommands", "视图"), 0,
     "actViewToolBar actViewNavigator actViewStatusBar"},
    {"mnuTools", QT_TRANSLATE_NOOP("MainCommands", "工具"), 0, "actCalculator actNotepad"},
    {"mnuHelp", QT_TRANSLATE_NOOP("MainCommands", "帮助"), 0,
     "actHelpFile actFaq - actReadme actWhatsNew - actAbout actWebSite"},
};

// These are the same action objects the menus hold, so rights and handlers apply in both places.
const char kToolBar[] = "actReLogin - Action211 Action212 Action213 Action214 Action215 "
                        "actShipments - Action201 Action207 Action202 Action203 - actApprove - "
                        "actClose";
const char kContractPopup[] = "Action201 Action207 Action202 Action203 - Action204 Action301 "
                              "Action205 Action206 actBatchType actBatchDept";
const char kDetailToolBar[] =
    "Action901 Action902 Action903 Action907 Action904 actDetailExport actDetailApprove";
const char kDetailPopup[] =
    "Action901 Action902 Action903 - Action904 actDetailExport Action905 Action906";

// For example, 201 becomes "Action201". The catalogue loop and action(int) both build names this
// way, so the keys match.
QString codeName(int code)
{
    return QStringLiteral("Action%1").arg(code);
}

} // namespace

MainCommands::MainCommands(QMainWindow* window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("MainCommands"));

    // Captions are translated in the "RightsCatalogue" context, not this class's.
    for (const RightDef& r : rightsCatalogue())
        makeAction(codeName(r.code), QCoreApplication::translate("RightsCatalogue", r.caption));
    for (const Named& n : kUnnumbered)
        makeAction(QString::fromLatin1(n.name), tr(n.caption));

    // All three start checked, but only actViewToolBar gets a default handler that acts on its
    // check (see connectDefault).
    for (const char* name : {"actViewToolBar", "actViewNavigator", "actViewStatusBar"}) {
        QAction* a = action(QString::fromLatin1(name));
        a->setCheckable(true);
        a->setChecked(true);
    }

    action(201)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    action(202)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // Delete also triggers 删除, beside Ctrl+S.
    action(203)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::Key_Delete)});
    // The window itself carries them, so the keys work wherever the focus is
    // in the window and no matter whether a menu or tool bar is shown.
    for (int code : {201, 202, 203}) {
        action(code)->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action(code));
    }

    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    for (const MenuDef& def : kMenus) {
        QMenu* m = bar->addMenu(tr(def.title));
        m->setObjectName(QString::fromLatin1(def.name));
        m->menuAction()->setObjectName(QString::fromLatin1(def.name) + QStringLiteral("Action"));
        // Menus are keyed by objectName, which is what menu() looks up.
        m_menus.insert(m->objectName(), m);
        fill(m, def.entries);
    }

    m_toolBar = new QToolBar(tr("工具栏"), window);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    window->addToolBar(Qt::TopToolBarArea, m_toolBar);
    fill(m_toolBar, kToolBar);

    m_contractPopup = new QMenu(window);
    m_contractPopup->setObjectName(QStringLiteral("pmContract"));
    fill(m_contractPopup, kContractPopup);

    // Without a parent until the window places it; a child of the window it
    // would sit over the window's top left corner meanwhile.
    m_detailToolBar = new QToolBar;
    m_detailToolBar->setObjectName(QStringLiteral("tbDetail"));
    fill(m_detailToolBar, kDetailToolBar);

    m_detailPopup = new QMenu(window);
    m_detailPopup->setObjectName(QStringLiteral("pmDetail"));
    fill(m_detailPopup, kDetailPopup);

    // Only the actions that exist at this point get a swappable handler and separator tidying. The
    // language actions are added afterwards, so setHandler() refuses them with a warning.
    for (QAction* a : std::as_const(m_actions)) {
        m_handlers.insert(a, connectDefault(a));
        // A change of visibility during ApplyRights() or ApplyDetailRights() is skipped here;
        // those methods tidy once when they finish.
        connect(a, &QAction::visibleChanged, this, [this] {
            if (!m_applying)
                tidySeparators();
        });
    }

    addLanguageMenu(menu(QStringLiteral("mnuTools")));
}

void MainCommands::addLanguageMenu(QMenu* tools)
{
    auto* sep = new QAction(tools);
    sep->setSeparator(true);
    tools->addAction(sep);
    // Not translated: an operator who cannot read the language shown still
    // finds the way back. So are the languages' own names.
    QMenu* languages = tools->addMenu(QStringLiteral("语言/Language"));
    languages->setObjectName(QStringLiteral("mnuLanguage"));
    languages->menuAction()->setObjectName(QStringLiteral("mnuLanguageAction"));
    m_menus.insert(languages->objectName(), languages);
    // Owned by this object; being exclusive, it keeps at most one language checked.
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    const struct
    {
        const char* name;
        QString caption;
        QString code;
    } choices[] = {
        {"actLanguageChinese", QStringLiteral("中文"), Language::kChinese},
        {"actLanguageEnglish", QStringLiteral("English"), Language::kEnglish},
    };
    for (const auto& c : choices) {
        auto* a = new QAction(c.caption, group);
        a->setObjectName(QString::fromLatin1(c.name));
        a->setCheckable(true);
        // At start, the checked entry is the language shown now, not the one configured.
        a->setChecked(c.code == Language::current());
        a->setData(c.code);
        languages->addAction(a);
        m_actions.insert(a->objectName(), a);
        // Without the data module nothing is kept. After choose(), the checks are set again from
        // its answer: when the settings file cannot be written, choose() returns the earlier
        // language and the check moves back to it.
        connect(a, &QAction::triggered, this, [this, group, code = c.code] {
            TdmData* dm = dmData();
            if (!dm)
                return;
            const QString chosen = LanguageChoice::choose(dm->settings(), code);
            for (QAction* other : group->actions())
                other->setChecked(other->data().toString() == chosen);
        });
    }
}

MainCommands::~MainCommands()
{
    // The window owns the detail tool bar once it has placed it and so given it a parent; only a
    // bar that was never placed is deleted here. QPointer turns to null if the bar was deleted
    // elsewhere.
    if (m_detailToolBar && !m_detailToolBar->parent())
        delete m_detailToolBar;
}

QAction* MainCommands::makeAction(const QString& name, const QString& caption)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    // A tool button shows the icon text, which Qt makes from the caption
    // without its trailing dots; "排序..." keeps them.
    if (caption.endsWith(QLatin1String("...")))
        a->setIconText(caption);
    m_actions.insert(name, a);
    return a;
}

void MainCommands::fill(QWidget* container, const char* entries)
{
    // SkipEmptyParts ignores doubled spaces where the string literals are joined.
    const QStringList names =
        QString::fromLatin1(entries).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (name == QLatin1String("-")) {
            // Each separator is a new action owned by its container, so tidySeparators() can hide
            // each one on its own.
            auto* sep = new QAction(container);
            sep->setSeparator(true);
            container->addAction(sep);
        } else {
            Q_ASSERT(m_actions.contains(name));
            container->addAction(m_actions.value(name));
        }
    }
    // Every filled container is recorded here, and the tidySeparators() with no arguments walks
    // this list.
    m_containers.append(container);
}

QMetaObject::Connection MainCommands::connectDefault(QAction* a)
{
    // The toolbar action shows or hides ToolBar1 to match its check state.
    if (a->objectName() == QLatin1String("actViewToolBar"))
        return connect(a, &QAction::triggered, this,
                       [this](bool checked) { m_toolBar->setVisible(checked); });
    return connect(a, &QAction::triggered, this,
                   [] { ShowMess(Messages::notYetAvailable(), mkInfo); });
}

QAction* MainCommands::action(int code) const
{
    return m_actions.value(codeName(code));
}

QAction* MainCommands::action(const QString& objectName) const
{
    return m_actions.value(objectName);
}

QMenu* MainCommands::menu(const QString& objectName) const
{
    return m_menus.value(objectName);
}

void MainCommands::setHandler(QAction* a, std::function<void()> handler)
{
    // Only actions made before the constructor's handler loop are in m_handlers.
    if (!a || !m_handlers.contains(a)) {
        qWarning("MainCommands::setHandler: not a command of the main window");
        return;
    }
    // The old connection is dropped first, so each trigger runs one handler only.
    disconnect(m_handlers.value(a));
    if (handler)
        m_handlers[a] = connect(a, &QAction::triggered, this, [h = std::move(handler)] { h(); });
    else
        m_handlers[a] = connectDefault(a);
}

void MainCommands::setHandler(int code, std::function<void()> handler)
{
    setHandler(action(code), std::move(handler));
}

void MainCommands::ApplyRights(const QSet<int>& held, bool canApprove, bool isAdmin)
{
    m_applying = true;

    // Indexed by code / 100, so codes 101..506 use slots 1 to 5.
    bool groupShown[10] = {};
    for (const RightDef& r : rightsCatalogue()) {
        // An administrator sees every numbered command, whatever rights are held.
        const bool shown = isAdmin || held.contains(r.code);
        action(r.code)->setVisible(shown);
        if (shown)
            groupShown[r.code / 100] = true;
    }

    // Commands 901..906 copy the visibility of 201..206; for example, 902 修改 is shown only when
    // 202 is. ApplyDetailRights() later decides 904..906 afresh, and 907 is never touched here.
    for (int i = 1; i <= 6; ++i)
        action(900 + i)->setVisible(action(200 + i)->isVisible());
    action(QStringLiteral("actDetailExport"))->setVisible(action(301)->isVisible());
    // 902 has just taken 202's visibility, so the batch commands follow 202.
    action(QStringLiteral("actBatchType"))->setVisible(action(902)->isVisible());
    action(QStringLiteral("actBatchDept"))->setVisible(action(902)->isVisible());
    action(QStringLiteral("actShipments"))->setVisible(action(216)->isVisible());
    action(QStringLiteral("actApprove"))->setVisible(canApprove);
    action(QStringLiteral("actDetailApprove"))->setVisible(canApprove);

    // Menus of group 0 (视图, 工具, 帮助) are never hidden here.
    for (const MenuDef& def : kMenus) {
        if (def.group != 0)
            menu(QString::fromLatin1(def.name))->menuAction()->setVisible(groupShown[def.group]);
    }
    // Placed only in 数据: they go when the menu goes.
    action(QStringLiteral("actCleanContracts"))->setVisible(groupShown[5]);
    action(QStringLiteral("actCleanClients"))->setVisible(groupShown[5]);

    // The flag is cleared first, so the single tidy pass that follows is not itself held back.
    m_applying = false;
    tidySeparators();
}

void MainCommands::ApplyDetailRights(const QSet<int>& held, bool isAdmin)
{
    m_applying = true;
    // These follow the held rights directly, not the current visibility of 204..206.
    action(904)->setVisible(isAdmin || held.contains(204));
    action(905)->setVisible(isAdmin || held.contains(205));
    action(906)->setVisible(isAdmin || held.contains(206));
    action(QStringLiteral("actDetailExport"))->setVisible(isAdmin || held.contains(301));
    m_applying = false;
    tidySeparators();
}

void MainCommands::tidySeparators()
{
    for (QWidget* container : std::as_const(m_containers))
        tidySeparators(container);
}

void MainCommands::tidySeparators(QWidget* container)
{
    // A separator is shown only between two shown entries, and of a run of
    // separators only the last.
    QSet<QAction*> keep;
    // Worked through: [sep1, A, sep2, hidden B, sep3, C, sep4] keeps only sep3. sep1 has no entry
    // before it, sep3 takes over from sep2 as the pending one, hidden B resets nothing, and sep4
    // is never followed by a shown entry.
    bool entryBefore = false;
    QAction* pending = nullptr;
    const QList<QAction*> actions = container->actions();
    for (QAction* a : actions) {
        if (a->isSeparator()) {
            if (entryBefore)
                pending = a;
        } else if (a->isVisible()) {
            if (pending)
                keep.insert(pending);
            pending = nullptr;
            entryBefore = true;
        }
    }
    for (QAction* a : actions) {
        // Only separators are changed; the visibility of ordinary entries is left as the rights
        // set it.
        if (a->isSeparator())
            a->setVisible(keep.contains(a));
    }
}

bool MainCommands::hasVisibleEntry(const QWidget* container)
{
    const QList<QAction*> actions = container->actions();
    return std::any_of(actions.begin(), actions.end(),
                       [](const QAction* a) { return !a->isSeparator() && a->isVisible(); });
}

bool MainCommands::popup(QMenu* menu, const QPoint& globalPos)
{
    if (!menu)
        return false;
    // Tidied first, so the entry check below and the opened menu both see the current separators.
    tidySeparators(menu);
    // A pop-up without a shown entry would open as an invisible window that
    // takes the next click and leaves the view's later pop-ups unseen.
    if (!hasVisibleEntry(menu))
        return false;
    // Opens without waiting for a choice, and returns straight away.
    menu->popup(globalPos);
    return true;
}
