/*
 * Provides the base of a list screen with a type tree, a search row and a grid, plus free helpers
 * for the stopped-row style and the type tree. The constructor builds the controls and connects
 * each change of tree node, search choice, text or stopped box, and each press of the query
 * button, to requery. query asks the subclass's listQuery for SQL built from searchCriteria, reads
 * it into the grid, and then calls listRead. A subclass must call start at the end of its
 * constructor, because filling the tree and making its first item current is what first reads the
 * list.
 */
#include "reference/ClientListScreen.h"

#include "common/DataGrid.h"
#include "data/DataServicesUi.h"
#include "data/TdmData.h"
#include "platform/UserDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

RecordModel::RowStyle stoppedRowStyle(const RecordModel& model, int row)
{
    // A row whose F_useFlag is nonzero is drawn with red text on the button colour. Zero or null
    // (toInt gives 0) keeps the default style.
    if (model.value(row, QStringLiteral("F_useFlag")).toInt() != 0)
        return {QColor(Qt::red), QGuiApplication::palette().color(QPalette::Button)};
    return {};
}

void FillTypeTree(QTreeWidget* tree, const QString& rootCaption, const QString& flag)
{
    LoadCodeTree(tree, rootCaption, flag);
    // The first top-level item becomes current; an empty tree leaves no current item, so nothing
    // is listed.
    if (tree->topLevelItemCount() > 0)
        tree->setCurrentItem(tree->topLevelItem(0));
}

QString ChosenTypePath(const QTreeWidget* tree)
{
    const QTreeWidgetItem* item = tree->currentItem();
    // No current item and the root both give an empty path, which means every type.
    if (!item || !item->parent())
        return QString();
    return CodeTreePath(item, 1);
}

ClientListScreen::ClientListScreen(const Options& options, const QString& treeFlag,
                                   const QString& rootCaption, QWidget* parent)
    : EditingListScreen(options, parent), m_treeFlag(treeFlag), m_rootCaption(rootCaption)
{
    // The three commands come before the paging and output actions. 删除 calls the pure virtual
    // deleteRecord.
    QAction* add = addLeadingAction(QStringLiteral("tbAdd"), ClientListScreen::tr("新增"),
                                    QKeySequence(Qt::CTRL | Qt::Key_A));
    QAction* modify = addLeadingAction(QStringLiteral("tbModify"), ClientListScreen::tr("修改"),
                                       QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction* remove = addLeadingAction(QStringLiteral("tbDelete"), ClientListScreen::tr("删除"),
                                       QKeySequence(Qt::Key_Delete));
    connect(add, &QAction::triggered, this, &ClientListScreen::addRecord);
    connect(modify, &QAction::triggered, this, &ClientListScreen::modifyRecord);
    connect(remove, &QAction::triggered, this, [this] { deleteRecord(); });
    connect(grid(), &DataGrid::rowDoubleClicked, this, [this] { modifyRecord(); });
    // Stopped rows are styled by F_useFlag through stoppedRowStyle.
    grid()->model()->setRowStyler(stoppedRowStyle);

    // Search row.
    auto* row = new QHBoxLayout(criteria());
    row->setContentsMargins(4, 2, 4, 2);
    auto* treeButton = new QToolButton(criteria());
    treeButton->setObjectName(QStringLiteral("btnTree"));
    treeButton->setText(ClientListScreen::tr("类型"));
    treeButton->setCheckable(true);
    // The button starts checked because the tree starts visible; toggling it hides or shows the
    // tree.
    treeButton->setChecked(true);
    row->addWidget(treeButton);
    auto* choiceLabel = new QLabel(ClientListScreen::tr("查询类型："), criteria());
    row->addWidget(choiceLabel);
    m_choice = new QComboBox(criteria());
    m_choice->setObjectName(QStringLiteral("cbbSearchType"));
    m_choice->addItems(ClientStore::searchChoices());
    // No search choice is set at first, so criteria.choice starts as -1.
    m_choice->setCurrentIndex(-1);
    choiceLabel->setBuddy(m_choice);
    row->addWidget(m_choice);
    auto* textLabel = new QLabel(ClientListScreen::tr("查询内容："), criteria());
    row->addWidget(textLabel);
    m_text = new QLineEdit(criteria());
    m_text->setObjectName(QStringLiteral("edtSearch"));
    textLabel->setBuddy(m_text);
    row->addWidget(m_text, 1);
    m_stopped = new QCheckBox(ClientListScreen::tr("包含已停用"), criteria());
    m_stopped->setObjectName(QStringLiteral("chkStopped"));
    row->addWidget(m_stopped);
    auto* queryButton = new QToolButton(criteria());
    queryButton->setObjectName(QStringLiteral("btnQuery"));
    queryButton->setText(ClientListScreen::tr("查询"));
    row->addWidget(queryButton);

    // Tree beside the list.
    auto* split = new QSplitter(Qt::Horizontal, this);
    m_tree = new QTreeWidget(split);
    m_tree->setObjectName(QStringLiteral("tvTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listSplit = new QSplitter(Qt::Vertical, split);
    m_listSplit->addWidget(grid());
    split->addWidget(m_tree);
    split->addWidget(m_listSplit);
    // Only the list side grows with the window; 180 and 700 are the starting widths.
    split->setStretchFactor(1, 1);
    split->setSizes({180, 700});
    setBody(split);

    connect(treeButton, &QToolButton::toggled, m_tree, &QWidget::setVisible);
    connect(queryButton, &QToolButton::clicked, this, [this] { requery(); });
    // A double click reads again even when the node is already current, which currentItemChanged
    // alone would not do.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { requery(); });
    // start relies on this connection, because making the root current reads the list.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { requery(); });
    connect(m_choice, &QComboBox::currentIndexChanged, this, [this] {
        // A new choice starts from an empty text; the emptied text reads
        // the list again, an already empty one does not.
        if (m_text->text().isEmpty())
            requery();
        else
            m_text->clear();
    });
    // Each edit of the text reads the list again, including the clearing done on a change of
    // choice.
    connect(m_text, &QLineEdit::textChanged, this, [this] { requery(); });
    connect(m_stopped, &QCheckBox::toggled, this, [this] { requery(); });
    resize(960, 600);
}

void ClientListScreen::start()
{
    // Choosing the root reads the list.
    FillTypeTree(m_tree, m_rootCaption, m_treeFlag);
}

void ClientListScreen::addBelowList(QWidget* widget)
{
    // The grid sits at index 0 and the added widget at index 1, and the list gets three parts of
    // the height to the widget's one. For example, 400 px shares as 300 and 100.
    m_listSplit->addWidget(widget);
    m_listSplit->setStretchFactor(0, 3);
    m_listSplit->setStretchFactor(1, 1);
}

ReferenceListCriteria ClientListScreen::searchCriteria() const
{
    ReferenceListCriteria c;
    c.choice = m_choice->currentIndex();
    // The search text is trimmed, so text of only spaces searches as empty.
    c.text = m_text->text().trimmed();
    c.typePath = selectedTypePath();
    c.includeStopped = m_stopped->isChecked();
    return c;
}

QString ClientListScreen::selectedTypePath() const
{
    return ChosenTypePath(m_tree);
}

bool ClientListScreen::hasSelectedNode() const
{
    return m_tree->currentItem() != nullptr;
}

bool ClientListScreen::selectTypePath(const QString& path)
{
    // Nodes are visited top-down in tree order and the first match wins. An empty path matches the
    // first top-level item, and no match leaves the current node as it was.
    QTreeWidgetItemIterator it(m_tree);
    for (; *it; ++it) {
        const bool root = !(*it)->parent();
        if ((root && path.isEmpty()) || (!root && CodeTreePath(*it, 1) == path)) {
            m_tree->setCurrentItem(*it);
            return true;
        }
    }
    return false;
}

bool ClientListScreen::query(QString* error)
{
    // Nothing is listed until a type is chosen.
    if (!hasSelectedNode())
        return true;
    const SqlBuilder b = listQuery(searchCriteria());
    const bool ok = grid()->open(dmData()->db(), b.sql(), b.params(), error);
    // listRead runs even when reading failed, and the result of open is returned as the answer.
    listRead();
    return ok;
}
