/*
 * Builds a two-column table with one row per grid column, whose second cell holds an empty,
 * ascending or descending direction. The operator sets a direction by double click
 * (cycleDirection) or with a drop-down editor, and reorders rows with the up and down buttons,
 * which swap the items of neighbouring rows. On accept, sortText walks the rows in their current
 * order and skips those without a direction. It maps each title back to a field name through
 * m_columns and joins them as lower-case "field DIR," pieces. execute runs the dialog modally and
 * returns nothing on cancel.
 */
#include "common/SortDialog.h"

#include "common/DataGrid.h"
#include "data/SeedLayouts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The direction cell offers its three choices in a drop-down.
class DirectionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The empty first entry lets the operator clear a direction, and the order of the entries
    // matches the cycle of cycleDirection.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* combo = new QComboBox(parent);
        combo->addItems({QString(), SortDialog::ascending(), SortDialog::descending()});
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* combo = static_cast<QComboBox*>(editor);
        // A text not in the list (findText gives -1) falls back to the empty entry, so the editor
        // never opens with no selection.
        combo->setCurrentIndex(qMax(0, combo->findText(index.data().toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        // Writes the chosen text as it is; sortText compares it with ascending() and descending(),
        // so the empty entry means the column is not sorted.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }
};

// Only the direction column is editable; the titles must stay as shown because sortText finds
// fields by comparing them with each column's displayCaption.
QTableWidgetItem* readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

SortDialog::SortDialog(DataGrid* grid, QWidget* parent)
    : QDialog(parent), m_columns(grid->columns()), m_table(new QTableWidget(this))
{
    setObjectName(QStringLiteral("SortDialog"));
    setWindowTitle(tr("排序对话框"));

    m_table->setObjectName(QStringLiteral("sgSort"));
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderLabels({tr("字段"), tr("排序方式")});
    m_table->setRowCount(int(m_columns.size()));
    for (int r = 0; r < m_columns.size(); ++r) {
        // The title goes through the same displayCaption that sortText compares against, so each
        // row can be mapped back to its field.
        m_table->setItem(r, 0, readOnlyItem(displayCaption(m_columns.at(r).title)));
        m_table->setItem(r, 1, new QTableWidgetItem(QString()));
    }
    m_table->setItemDelegateForColumn(1, new DirectionDelegate(m_table));
    // Double click belongs to cycling; the drop-down opens on a second click.
    m_table->setEditTriggers(QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->setColumnWidth(1, 80);
    // Starting on the first row lets the move buttons work before any click; with no columns
    // nothing is selected, currentRow is -1, and both moves do nothing.
    if (!m_columns.isEmpty())
        m_table->setCurrentCell(0, 0);
    connect(m_table, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { cycleDirection(row); });

    auto* hint =
        new QLabel(tr("提示：双击空白处切换排序方式（升降无），单击上下移动键调整优先顺序"), this);
    hint->setObjectName(QStringLiteral("lblHint"));
    hint->setWordWrap(true);

    auto* up = new QPushButton(tr("上移"), this);
    up->setObjectName(QStringLiteral("btnUp"));
    auto* down = new QPushButton(tr("下移"), this);
    down->setObjectName(QStringLiteral("btnDown"));
    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // None of the buttons becomes the default, so pressing Enter does not click one of them.
    for (QPushButton* b : {up, down, ok, cancel})
        b->setAutoDefault(false);
    connect(up, &QPushButton::clicked, this, &SortDialog::moveUp);
    connect(down, &QPushButton::clicked, this, &SortDialog::moveDown);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(up);
    side->addWidget(down);
    side->addStretch();
    side->addWidget(ok);
    side->addWidget(cancel);
    auto* body = new QHBoxLayout;
    body->addWidget(m_table, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(hint);
    resize(360, 420);
}

std::optional<QString> SortDialog::execute(DataGrid* grid, QWidget* parent)
{
    // Without a parent, the dialog is parented to the grid's top-level window.
    SortDialog dlg(grid, parent ? parent : grid->window());
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.sortText();
}

int SortDialog::rowCount() const
{
    return m_table->rowCount();
}

QString SortDialog::title(int row) const
{
    const QTableWidgetItem* item = m_table->item(row, 0);
    return item ? item->text() : QString();
}

QString SortDialog::direction(int row) const
{
    const QTableWidgetItem* item = m_table->item(row, 1);
    return item ? item->text() : QString();
}

void SortDialog::setDirection(int row, const QString& direction)
{
    if (QTableWidgetItem* item = m_table->item(row, 1))
        item->setText(direction);
}

void SortDialog::cycleDirection(int row)
{
    const QString d = direction(row);
    // Trace: "" gives ascending, ascending gives descending, and descending gives ""; any other
    // non-empty text also goes back to "".
    setDirection(row, d.isEmpty() ? ascending() : d == ascending() ? descending() : QString());
}

int SortDialog::currentRow() const
{
    return m_table->currentRow();
}

void SortDialog::setCurrentRow(int row)
{
    // Keeps the column the operator was on; when there is no current column (-1), column 0 is
    // used.
    m_table->setCurrentCell(row, qMax(0, m_table->currentColumn()));
}

void SortDialog::moveUp()
{
    const int row = currentRow();
    // Row 0 cannot rise, and -1 (no current row) is ignored.
    if (row <= 0)
        return;
    swapRows(row, row - 1);
    setCurrentRow(row - 1);
}

void SortDialog::moveDown()
{
    const int row = currentRow();
    // On a three-row table, row 2 is the last (2 >= 3 - 1) and stays put; -1 is ignored.
    if (row < 0 || row >= rowCount() - 1)
        return;
    swapRows(row, row + 1);
    setCurrentRow(row + 1);
}

void SortDialog::swapRows(int a, int b)
{
    for (int c = 0; c < m_table->columnCount(); ++c) {
        // Both items are taken out before either is set back, so the two rows exchange their own
        // items, titles and directions together.
        QTableWidgetItem* first = m_table->takeItem(a, c);
        QTableWidgetItem* second = m_table->takeItem(b, c);
        m_table->setItem(a, c, second);
        m_table->setItem(b, c, first);
    }
}

QString SortDialog::sortText() const
{
    QString text;
    for (int r = 0; r < rowCount(); ++r) {
        // Rows without a direction are left out, and the order of the remaining rows is the sort
        // priority.
        if (direction(r).isEmpty())
            continue;
        const QString t = title(r);
        QString field;
        for (const GridColumn& c : m_columns) {
            if (displayCaption(c.title) == t) {
                field = c.fieldName;
                break;
            }
        }
        QString dir;
        // When titles are unique, this finds row r itself, so dir equals direction(r).
        for (int s = 0; s < rowCount(); ++s) {
            if (title(s) == t) {
                dir = direction(s);
                break;
            }
        }
        // Each piece ends with a comma, the last one included: field F_Code ascending alone gives
        // "f_code ASC,".
        text += field.toLower();
        // Any other non-empty direction text adds the field name alone.
        if (dir == ascending())
            text += QLatin1String(" ASC");
        else if (dir == descending())
            text += QLatin1String(" DESC");
        text += QLatin1Char(',');
    }
    return text;
}
