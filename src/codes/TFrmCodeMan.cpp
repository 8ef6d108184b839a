/*
 * Maintains the flat code lists, one page per entry of CodeStore::codeListPages, each shown as a
 * single name column in a grid. The window is either browsing or editing. setEditing enables the
 * save and cancel commands or all the others, and locks the page buttons while editing. refresh
 * and showPage refuse to run while editing, so pending rows are never reloaded away. Additions and
 * changes stay in the grid's model until save writes the whole list through saveCodeList, and a
 * conflict goes to EditConflict and is retried. A delete is written at once, checked against the
 * row's version, and followed by a reload.
 */
#include "codes/TFrmCodeMan.h"

#include "codes/CodeStore.h"
#include "common/DataGrid.h"
#include "common/EditConflict.h"
#include "common/GridExport.h"
#include "common/GridPrint.h"
#include "common/MaxLength.h"
#include "data/TdmData.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The only column. It is also the field named in the delete question and in the length limit of
// the cell editor.
const QString kName = QStringLiteral("F_name");

} // namespace

TFrmCodeMan::TFrmCodeMan(QWidget* parent)
    : QDialog(parent), m_grid(new DataGrid(this)), m_pages(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("TFrmCodeMan"));
    setWindowTitle(tr("选项设置..."));

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each command is built by addCommand with a window-wide shortcut. The order of this list is
    // the order of the tool bar.
    const QList<QAction*> commands = {
        addCommand("btnAdd", tr("新增"), QKeySequence(Qt::CTRL | Qt::Key_A),
                   [this] { addEntry(); }),
        addCommand("btnEdit", tr("修改"), QKeySequence(Qt::CTRL | Qt::Key_E),
                   [this] { modifyEntries(); }),
        addCommand("btnDelete", tr("删除"), QKeySequence(Qt::Key_Delete),
                   [this] { deleteEntry(); }),
        addCommand("btnSave", tr("保存"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save(); }),
        addCommand("btnCancel", tr("取消"), QKeySequence(), [this] { cancelEdit(); }),
        addCommand("btnPrint", tr("打印"), QKeySequence(), [this] { printList(); }),
        addCommand("btnExport", tr("导出"), QKeySequence(), [this] { exportList(); }),
        addCommand("btnRefresh", tr("刷新"), QKeySequence(), [this] { refresh(); }),
        addCommand("btnExit", tr("退出"), QKeySequence(), [this] { close(); }),
    };
    for (QAction* a : commands) {
        toolBar->addAction(a);
        // Save and cancel form the edit set and all other commands the browse set. setEditing
        // enables exactly one of the two sets.
        if (a->objectName() == QLatin1String("btnSave") ||
            a->objectName() == QLatin1String("btnCancel"))
            m_editCommands << a;
        else
            m_browseCommands << a;
    }

    auto* pageRow = new QHBoxLayout;
    pageRow->setSpacing(2);
    const auto& pages = CodeStore::codeListPages();
    for (int i = 0; i < pages.size(); ++i) {
        auto* button = new QToolButton(this);
        // The list key is the page's name without its first letter.
        button->setObjectName(QStringLiteral("T") + pages.at(i).key);
        button->setText(CodeStore::codeListCaption(pages.at(i)));
        button->setCheckable(true);
        button->setAutoRaise(false);
        m_pages->addButton(button, i);
        pageRow->addWidget(button);
    }
    pageRow->addStretch(1);
    m_pages->setExclusive(true);
    // idClicked passes the id given in addButton, which is the page's index in codeListPages.
    connect(m_pages, &QButtonGroup::idClicked, this, &TFrmCodeMan::showPage);

    // The title starts as the first page's caption, and showPage retitles it for each page.
    GridColumn name = textColumn(kName, CodeStore::codeListCaption(pages.first()), 320);
    name.readOnly = false;
    m_grid->setColumns({name});
    m_grid->setTitleSortEnabled(false);
    // Entries longer than the column are refused while typing.
    m_grid->view()->setItemDelegateForColumn(
        0, new MaxLengthDelegate(QStringLiteral("t_code"), m_grid, QStringLiteral("F_name")));
    m_grid->view()->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->view()->horizontalHeader()->setStretchLastSection(true);
    // Lets eventFilter see Down presses in the grid so it can append a row from the last row.
    m_grid->view()->installEventFilter(this);
    // A double-click starts editing only while browsing. While editing, the grid handles the click
    // itself.
    connect(m_grid, &DataGrid::rowDoubleClicked, this, [this] {
        if (!m_editing)
            modifyEntries();
    });

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    // Four panels: the first three share the spare width, and the last keeps its natural width.
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        status->addWidget(panel, i == 3 ? 0 : 1);
    }
    // Found by the object name given in the loop above, so this is the last panel.
    findChild<QLabel*>(QStringLiteral("StatusPanel4"))->setText(tr("璞朔软件  "));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(toolBar);
    layout->addLayout(pageRow);
    layout->addWidget(m_grid, 1);
    layout->addWidget(status);
    resize(760, 520);

    // Browsing is set first, because showPage returns at once while editing and would otherwise
    // not load the first page.
    setEditing(false);
    m_pages->button(0)->setChecked(true);
    showPage(0);
}

QAction* TFrmCodeMan::addCommand(const char* name, const QString& text, const QKeySequence& key,
                                 const std::function<void()>& run)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) {
        action->setShortcut(key);
        // Window context lets the keys fire from any widget in this dialog, including the grid.
        action->setShortcutContext(Qt::WindowShortcut);
    }
    connect(action, &QAction::triggered, this, run);
    // The action is also added to the dialog itself, so its shortcut is registered with the window
    // and not only with the tool bar.
    addAction(action);
    return action;
}

QString TFrmCodeMan::currentKey() const
{
    // m_page indexes codeListPages. showPage stores only indices in range, so at() here stays
    // valid.
    return CodeStore::codeListPages().at(m_page).key;
}

QString TFrmCodeMan::currentCaption() const
{
    return CodeStore::codeListCaption(CodeStore::codeListPages().at(m_page));
}

void TFrmCodeMan::showPage(int page)
{
    // Out-of-range ids are refused along with page changes during editing, which keeps
    // currentKey's index valid.
    if (m_editing || page < 0 || page >= CodeStore::codeListPages().size())
        return;
    m_page = page;
    if (QAbstractButton* button = m_pages->button(page))
        button->setChecked(true);
    // The column is copied, retitled and put back, so only its title changes.
    GridColumn column = m_grid->model()->gridColumn(0);
    column.title = currentCaption();
    m_grid->model()->setGridColumn(0, column);
    refresh();
}

void TFrmCodeMan::refresh()
{
    if (m_editing)
        return;
    QString error;
    // The model is refilled with the current page's list. On failure the error is shown and the
    // grid is still repositioned below.
    if (!CodeStore::readCodeList(dmData()->db(), currentKey(), *m_grid->model(), &error))
        ShowMess(error, mkError);
    // The first row becomes current, or none when the list is empty.
    m_grid->setCurrentRow(m_grid->model()->rowCount() > 0 ? 0 : -1);
}

void TFrmCodeMan::setEditing(bool editing)
{
    m_editing = editing;
    m_grid->model()->setEditable(editing);
    for (QAction* a : std::as_const(m_browseCommands))
        a->setEnabled(!editing);
    for (QAction* a : std::as_const(m_editCommands))
        a->setEnabled(editing);
    for (QAbstractButton* b : m_pages->buttons())
        b->setEnabled(!editing);
}

void TFrmCodeMan::editCurrent()
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    m_grid->view()->setFocus();
    // Opens the cell editor on the name of the current row. Without a current row nothing happens.
    m_grid->view()->edit(m_grid->model()->index(row, 0));
}

void TFrmCodeMan::addEntry()
{
    if (m_editing)
        return;
    setEditing(true);
    // Editing is switched on first so the model is editable when the new row is filled and opened.
    appendRow();
}

void TFrmCodeMan::appendRow()
{
    RecordModel* model = m_grid->model();
    // appendRecord returns the new row's index, which is used for the value, the current row and
    // the editor.
    const int row = model->appendRecord();
    // A row left empty is written as an empty entry, which pick lists skip.
    model->setValue(row, kName, QString(QLatin1String("")));
    m_grid->setCurrentRow(row);
    editCurrent();
}

bool TFrmCodeMan::eventFilter(QObject* watched, QEvent* event)
{
    // While editing, moving down from the last row appends a row, as the
    // grid of the list always did.
    if (watched == m_grid->view() && m_editing && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
        m_grid->currentRow() == m_grid->model()->rowCount() - 1) {
        // Clearing the current index posts the value being typed in the last row before the new
        // row is added.
        m_grid->view()->setCurrentIndex(QModelIndex());
        appendRow();
        // Consumed so the view does not also handle the key.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmCodeMan::modifyEntries()
{
    if (m_editing)
        return;
    // An empty list has nothing to modify, so editing is not entered.
    if (m_grid->model()->rowCount() == 0) {
        ShowMess(tr("此表为空，没有记录需要修改！"), mkError);
        return;
    }
    setEditing(true);
    editCurrent();
}

void TFrmCodeMan::deleteEntry()
{
    if (m_editing)
        return;
    RecordModel* model = m_grid->model();
    if (model->rowCount() == 0) {
        ShowMess(tr("此表是空表，不需要删除！"), mkInfo);
        return;
    }
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    // The question quotes the page caption followed by the entry's name.
    const QString question =
        tr("真的要删除 \"%1\"%2吗？").arg(currentCaption(), model->text(row, kName));
    // An answer of 2 leaves the entry in place, and any other answer goes on to delete it.
    if (ShowMess(question, mkQuestion) == 2)
        return;
    QString error;
    RowVersion::Result written;
    // Deleted by F_ID and checked against the version read with the list. A conflict means another
    // workstation changed or removed the row since then, and it gets its own warning.
    if (!CodeStore::deleteCode(dmData()->db(),
                               model->value(row, QStringLiteral("F_ID")).toLongLong(), &error,
                               model->value(row, RowVersion::column()), &written))
        ShowMess(written.conflicted() ? Messages::changedNotDeleted() : error,
                 written.conflicted() ? mkWarning : mkError);
    // Reloaded whether or not the delete succeeded, so the grid shows the table as it is now.
    refresh();
}

bool TFrmCodeMan::save()
{
    if (!m_editing)
        return false;
    // Moving the current cell posts the value being typed.
    QTableView* view = m_grid->view();
    const int row = m_grid->currentRow();
    view->setCurrentIndex(QModelIndex());
    QString error;
    RecordModel* model = m_grid->model();
    // The whole model is written, including every pending added and changed row.
    if (!CodeStore::saveCodeList(dmData()->db(), currentKey(), *model, &error)) {
        // A code another workstation changed meanwhile: the operator chooses.
        if (model->conflict().conflicted()) {
            // When the operator resolves the conflict, save runs again, so each resolved conflict
            // leads to one more attempt. Otherwise the window stays in editing.
            if (EditConflict::resolveLines(dmData()->db(), *model,
                                           EditConflict::fromColumns(model->columns())))
                return save();
        } else {
            ShowMess(error, mkError);
        }
        // After any failure editing continues, and the row that was current before the commit is
        // current again.
        m_grid->setCurrentRow(row);
        return false;
    }
    setEditing(false);
    refresh();
    // The row index is clamped to the reloaded list. For example, with row 5 current and 4 rows
    // after the reload, row 3 becomes current; an empty list gives -1.
    m_grid->setCurrentRow(qMin(row, m_grid->model()->rowCount() - 1));
    return true;
}

void TFrmCodeMan::cancelEdit()
{
    if (!m_editing)
        return;
    m_grid->view()->setCurrentIndex(QModelIndex());
    // Pending rows are dropped before browsing resumes, so refresh reads only what is stored.
    m_grid->model()->cancelPending();
    setEditing(false);
    refresh();
}

void TFrmCodeMan::printList()
{
    PrintGrid(m_grid, tr("%1设置").arg(currentCaption()), 1, QStringLiteral("date"), QString());
}

void TFrmCodeMan::exportList()
{
    ExportGridToExcel(m_grid, tr("%1设置").arg(currentCaption().trimmed()), true);
}

void TFrmCodeMan::reject()
{
    // While editing, Escape and other rejects cancel the edit and keep the window open; a second
    // reject closes it.
    if (m_editing)
        cancelEdit();
    else
        QDialog::reject();
}

void TFrmCodeMan::closeEvent(QCloseEvent* event)
{
    // Pending changes are neither lost nor written by closing.
    if (m_editing) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void OpenCodeListWindow(QWidget* parent)
{
    TFrmCodeMan window(parent);
    DispFormPos(&window, fpEdit);
    // Modal. The call returns when the window closes.
    window.exec();
}
