/*
 * Builds the frame of a list dialog in its constructor: tool-bar commands, a criteria frame, a
 * body layout holding a DataGrid with its pop-up menu, and four status panels, followed by the
 * stored grid layout. Subclasses supply query(). requery runs it, enables the paging and output
 * commands and shows the row count. The paging commands go through moveTo, which asks
 * RecordNavigator for the target row and then lets updatePaging adjust the commands, but only once
 * setOutputsEnabled has set their "outputsOn" property. Commands are looked up again by objectName
 * through command(), which returns the first action found under that name.
 */
#include "common/ListScreen.h"

#include "common/DataGrid.h"
#include "common/EnterActsAsTab.h"
#include "common/GridExport.h"
#include "common/GridLayouts.h"
#include "common/GridLayoutStore.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <QAction>
#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct StandardCommand
{
    const char* name;
    const char* text;
    QKeySequence::StandardKey standardKey;
    int key;
};

// The paging and output commands, in tool-bar order after "查询".
const StandardCommand kPaging[] = {
    {"tbFirst", QT_TRANSLATE_NOOP("ListScreen", "首项"), QKeySequence::UnknownKey, Qt::Key_Home},
    {"tbPrior", QT_TRANSLATE_NOOP("ListScreen", "前项"), QKeySequence::UnknownKey, Qt::Key_PageUp},
    {"tbNext", QT_TRANSLATE_NOOP("ListScreen", "后项"), QKeySequence::UnknownKey, Qt::Key_PageDown},
    {"tbLast", QT_TRANSLATE_NOOP("ListScreen", "末项"), QKeySequence::UnknownKey, Qt::Key_End},
};

// The output commands, which setOutputsEnabled enables and disables together with the paging
// commands.
const char* const kOutputs[] = {"tbPrint", "tbDesign", "tbExport"};

} // namespace

ListScreen::ListScreen(const Options& options, QWidget* parent)
    : QDialog(parent), m_options(options)
{
    setObjectName(options.className);
    setWindowTitle(options.caption);
    // Adds a maximize button to the dialog's title bar.
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(m_toolBar);

    // Every command gets an objectName so that command() and subclasses can find it later; a
    // shortcut is set only when a key is given, and WindowShortcut makes it work anywhere in this
    // dialog.
    auto addCommand = [this](const QString& name, const QString& text, const QKeySequence& key) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        m_toolBar->addAction(a);
        // The key works even while a narrow tool bar folds its button away.
        addAction(a);
        return a;
    };

    // The query command is optional. m_firstAction records the first standard command, the one
    // addLeadingAction inserts before; without a query command it becomes tbFirst.
    if (options.queryCommand) {
        QAction* q =
            addCommand(QStringLiteral("tbQuery"), tr("查询"), QKeySequence(Qt::CTRL | Qt::Key_Q));
        connect(q, &QAction::triggered, this, [this] { requery(); });
        m_firstAction = q;
    }
    // Matches kPaging by index: Home gives First, Page Up Prior, Page Down Next, End Last.
    static const RecordNavigator::Move moves[] = {RecordNavigator::First, RecordNavigator::Prior,
                                                  RecordNavigator::Next, RecordNavigator::Last};
    for (int i = 0; i < 4; ++i) {
        QAction* a = addCommand(QLatin1String(kPaging[i].name), tr(kPaging[i].text),
                                QKeySequence(kPaging[i].key));
        const RecordNavigator::Move move = moves[i];
        connect(a, &QAction::triggered, this, [this, move] { moveTo(move); });
        if (!m_firstAction)
            m_firstAction = a;
    }

    // The button prints format 0, and menu entry i prints format i, so the first menu entry and
    // the button do the same.
    QAction* printAction = addCommand(QStringLiteral("tbPrint"), tr("打印"), {});
    connect(printAction, &QAction::triggered, this, [this] { print(0); });
    if (!options.printFormats.isEmpty()) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("pmPrint"));
        for (int i = 0; i < options.printFormats.size(); ++i) {
            QAction* entry = menu->addAction(options.printFormats.at(i));
            entry->setObjectName(QStringLiteral("mnuPrint%1").arg(i + 1));
            connect(entry, &QAction::triggered, this, [this, i] { print(i); });
        }
        printAction->setMenu(menu);
        // widgetForAction finds the button only because the action is already on the tool bar;
        // MenuButtonPopup keeps a click on the button apart from the arrow that opens the menu.
        if (auto* button = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(printAction)))
            button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    connect(addCommand(QStringLiteral("tbDesign"), tr("设置"), {}), &QAction::triggered, this,
            [this] { design(); });
    connect(addCommand(QStringLiteral("tbExport"), tr("导出"), {}), &QAction::triggered, this,
            [this] { exportResult(); });
    m_toolBar->addSeparator();
    // Esc closes through QDialog::reject; the command shows the key only.
    QAction* exit = addCommand(QStringLiteral("tbExit"), tr("退出"), {});
    // The command has no key of its own and closes the dialog the same way Esc does.
    connect(exit, &QAction::triggered, this, &QDialog::reject);

    m_criteria = new QFrame(this);
    m_criteria->setObjectName(QStringLiteral("pnlCriteria"));
    layout->addWidget(m_criteria);

    m_bodyLayout = new QVBoxLayout;
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_bodyLayout, 1);

    m_grid = new DataGrid(this);
    m_grid->setObjectName(QStringLiteral("DBGridEh1"));
    // The grid is the body until setBody puts another widget there.
    m_body = m_grid;
    m_bodyLayout->addWidget(m_grid);

    // ActionsContextMenu makes the view's own actions, added below, its pop-up menu.
    m_grid->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* chooseColumns = new QAction(tr("显示字段列表"), m_grid->view());
    chooseColumns->setObjectName(QStringLiteral("mnuFieldList"));
    connect(chooseColumns, &QAction::triggered, this, [this] { ChooseGridColumns(m_grid); });
    auto* saveLayout = new QAction(tr("保存当前设置"), m_grid->view());
    saveLayout->setObjectName(QStringLiteral("mnuSaveLayout"));
    // Saves under saveLayoutName when one is given, else under layoutName.
    connect(saveLayout, &QAction::triggered, this, [this] {
        AskAndSaveGridLayout(m_grid, m_options.saveLayoutName.isEmpty() ? m_options.layoutName
                                                                        : m_options.saveLayoutName);
    });
    m_grid->view()->addAction(chooseColumns);
    m_grid->view()->addAction(saveLayout);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    // Panel 1 takes the spare width (stretch 1), and panel 2, which holds the count, gets the
    // wider minimum.
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("pnlStatus%1").arg(i));
        m_panels[i]->setMinimumWidth(i == 2 ? 140 : 80);
        status->addWidget(m_panels[i], i == 1 ? 1 : 0);
    }
    m_panels[3]->setText(tr("璞朔软件  "));
    layout->addWidget(status);

    // The built columns come first, then the stored layout on top of them, then the column
    // formats; without a layout name the grid keeps no columns from here.
    if (!options.layoutName.isEmpty()) {
        m_grid->setColumns(GridLayoutStore::builtColumns(options.layoutName));
        LoadGridLayout(m_grid, options.layoutName);
        ApplyColumnFormats(m_grid, options.layoutName);
    }
    // With outputsAfterFirstQuery the paging and output commands start disabled, and the first
    // successful requery enables them.
    setOutputsEnabled(!options.outputsAfterFirstQuery);
    new EnterActsAsTab(this);
}

QAction* ListScreen::command(const QString& objectName) const
{
    // findChildren searches every descendant; value(0) gives null when no action has that name.
    const QList<QAction*> all = findChildren<QAction*>(objectName);
    return all.value(0);
}

QAction* ListScreen::addLeadingAction(const QString& objectName, const QString& text,
                                      const QKeySequence& key)
{
    auto* a = new QAction(text, this);
    a->setObjectName(objectName);
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    // Each leading command goes just before the first standard command, so several calls keep the
    // order in which they were made: A then B gives A, B, tbQuery.
    m_toolBar->insertAction(m_firstAction, a);
    addAction(a);
    return a;
}

void ListScreen::setBody(QWidget* body)
{
    // Setting the same body again does nothing. The old body is only taken out of the layout, not
    // deleted or hidden here.
    if (m_body == body)
        return;
    m_bodyLayout->removeWidget(m_body);
    m_body = body;
    m_bodyLayout->addWidget(body);
}

bool ListScreen::requery()
{
    QString error;
    // On failure the count panel is still refreshed, and the enabled state of the commands is left
    // as it was.
    if (!query(&error)) {
        qWarning().noquote() << objectName() << "query failed:" << error;
        ShowFailure(Messages::openFailed(), error);
        showCount();
        return false;
    }
    setOutputsEnabled(true);
    showCount();
    return true;
}

QString ListScreen::countText() const
{
    // For example, the default prefix and 25 rows give "记录数/25".
    return m_options.countPrefix + QString::number(m_grid->model()->rowCount());
}

void ListScreen::showCount()
{
    m_panels[2]->setText(countText());
}

void ListScreen::moveTo(RecordNavigator::Move move)
{
    const int count = m_grid->model()->rowCount();
    // A negative target means there is no row to move to, so the current row stays.
    const int target = RecordNavigator::targetRow(move, m_grid->currentRow(), count);
    if (target >= 0)
        m_grid->setCurrentRow(target);
    // The commands are updated even when no move happened.
    updatePaging(move);
}

void ListScreen::updatePaging(RecordNavigator::Move move)
{
    QAction* first = command(QStringLiteral("tbFirst"));
    QAction* prior = command(QStringLiteral("tbPrior"));
    QAction* next = command(QStringLiteral("tbNext"));
    QAction* last = command(QStringLiteral("tbLast"));
    // Until outputs are enabled, moves leave the commands alone, so a key press cannot enable
    // paging before the first query.
    if (!first->property("outputsOn").toBool())
        return;
    RecordNavigator::applyPaging(move, m_grid->currentRow(), m_grid->model()->rowCount(), first,
                                 prior, next, last);
}

void ListScreen::setOutputsEnabled(bool enabled)
{
    for (const char* name : {"tbFirst", "tbPrior", "tbNext", "tbLast"}) {
        QAction* a = command(QLatin1String(name));
        // The property is what updatePaging checks before it changes any command.
        a->setProperty("outputsOn", enabled);
        a->setEnabled(enabled);
    }
    for (const char* name : kOutputs)
        command(QLatin1String(name))->setEnabled(enabled);
}

// Both defaults only tell the operator that the function is not yet available; screens that print
// override them.
void ListScreen::print(int)
{
    ShowMess(Messages::notYetAvailable(), mkInfo);
}

void ListScreen::design()
{
    ShowMess(Messages::notYetAvailable(), mkInfo);
}

void ListScreen::exportResult()
{
    ExportGridToExcel(m_grid, m_options.exportTitle, true);
}
