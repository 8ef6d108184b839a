/*
 * A modal picker that pairs a type tree with a result grid. Selecting a tree node, or editing any
 * search field, re-runs the query. Callers add their search fields first and then call finish,
 * which appends the query button to the search row and fills the tree. pick shows the window and
 * returns the grid's resultField value, or the given current value when nothing is chosen.
 */
#include "reference/TypeTreePicker.h"

#include "common/DataGrid.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "reference/ClientListScreen.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

TypeTreePicker::TypeTreePicker(const Kind& kind, QWidget* parent) : QDialog(parent), m_kind(kind)
{
    setObjectName(kind.className);
    setWindowTitle(kind.caption);
    // The search row is created empty and goes above the tree and grid; addSearchField and finish
    // fill it.
    m_search = new QHBoxLayout;

    auto* split = new QSplitter(Qt::Horizontal, this);
    m_tree = new QTreeWidget(split);
    m_tree->setObjectName(QStringLiteral("tvTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid = new DataGrid(split);
    m_grid->setObjectName(QStringLiteral("DBGridEh1"));
    split->addWidget(m_tree);
    split->addWidget(m_grid);
    split->setStretchFactor(1, 1);
    // The tree starts 160 pixels wide and the grid gets the window width minus 220; for example, a
    // width of 800 gives the grid 580.
    split->setSizes({160, kind.width - 220});

    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(kind.addCaption, this);
    add->setObjectName(QStringLiteral("btnAdd"));
    auto* ok = new QPushButton(TypeTreePicker::tr("确定"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* cancel = new QPushButton(TypeTreePicker::tr("取消"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(add);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // Auto-default is off so that Enter pressed in a search field does not press a button.
    for (QPushButton* b : {add, ok, cancel})
        b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_search);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, [this] { addRecord(); });
    // Both "确定" and a double-click on a grid row accept, and pick then reads the grid's current
    // row.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &DataGrid::rowDoubleClicked, this, &QDialog::accept);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { requery(); });
    // Any change of the current node, including the first selection, queries the grid again for
    // that node.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { requery(); });
    resize(kind.width, 520);
}

QLineEdit* TypeTreePicker::addSearchField(const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, this);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    label->setBuddy(edit);
    m_search->addWidget(label);
    m_search->addWidget(edit, 1);
    // Every keystroke re-runs the query.
    connect(edit, &QLineEdit::textChanged, this, [this] { requery(); });
    return edit;
}

void TypeTreePicker::finish()
{
    auto* queryButton = new QPushButton(TypeTreePicker::tr("查询"), this);
    queryButton->setObjectName(QStringLiteral("btnQuery"));
    queryButton->setAutoDefault(false);
    // Because the query button is appended here, it follows whatever search fields were added
    // before finish.
    m_search->addWidget(queryButton);
    connect(queryButton, &QPushButton::clicked, this, [this] { requery(); });
    // The tree is filled last, once the search row is complete.
    FillTypeTree(m_tree, m_kind.treeCaption, m_kind.treeFlag);
}

QString TypeTreePicker::typePath() const
{
    return ChosenTypePath(m_tree);
}

bool TypeTreePicker::requery()
{
    // Nothing is listed until a node is chosen.
    if (!m_tree->currentItem())
        return true;
    QString error;
    if (query(&error))
        return true;
    // A failed query is logged with the window's object name and shown to the operator; the grid
    // keeps whatever it held.
    qWarning().noquote() << objectName() << "query failed:" << error;
    ShowFailure(Messages::openFailed(), error);
    return false;
}

QString TypeTreePicker::chosenValue() const
{
    // The value is read from the grid's current row, in the column the kind names as its result
    // field.
    return m_grid->currentValue(m_kind.resultField).toString();
}

QString TypeTreePicker::pick(const QString& current)
{
    DispFormPos(this, fpList);
    // Cancelling, or accepting while the grid has no rows, returns the caller's current value
    // unchanged.
    if (exec() != QDialog::Accepted || m_grid->model()->rowCount() == 0)
        return current;
    return chosenValue();
}
