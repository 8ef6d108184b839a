/*
 * Backs CategoryList with a table model over one caption and one list of names, not an item object
 * per cell. Row 0 is the "全部" entry and row n shows names[n-1], so every row lookup is shifted by
 * one. Column 0 shows the row number as the key.
 */
#include "common/CategoryList.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHeaderView>

class CategoryList::Model : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void set(const QString& caption, const QStringList& names)
    {
        // A reset, not row inserts: the whole list is replaced at once, and attached views drop
        // their current index.
        beginResetModel();
        m_caption = caption;
        m_names = names;
        endResetModel();
    }

    // Rows 0 to size are valid. With three names, rows 0-3 exist: row 3 gives names[2] and row 4
    // gives an empty string.
    QString text(int row, int column) const
    {
        if (row < 0 || row > m_names.size())
            return {};
        if (column == 0)
            return QString::number(row);
        return row == 0 ? QCoreApplication::translate("CategoryList", "全部") : m_names.at(row - 1);
    }

    const QString& caption() const { return m_caption; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_names.size()) + 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : 2;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        return text(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // Only the name column gets a title; the key column's heading stays blank.
        return section == 1 ? QVariant(m_caption) : QVariant(QString());
    }

private:
    QString m_caption;
    QStringList m_names;
};

CategoryList::CategoryList(QWidget* parent) : QTableView(parent), m_model(new Model(this))
{
    setObjectName(QStringLiteral("vleList"));
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    // Rows of one height: the view never measures a hundred thousand names.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(0, 36);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit cellClicked(index.row(), index.column()); });
}

void CategoryList::setNames(const QString& caption, const QStringList& names)
{
    m_model->set(caption, names);
    // The width is set again after each fill so the key column stays narrow.
    setColumnWidth(0, 36);
    // Choosing "全部" here does not emit cellClicked, which comes only from clicks.
    setCurrentRow(0);
}

QString CategoryList::selectedName() const
{
    const int row = currentRow();
    // Both row 0 and no current row (-1) give an empty name, so callers cannot tell "全部" from no
    // choice.
    return row > 0 ? m_model->text(row, 1) : QString();
}

int CategoryList::rowCount() const
{
    return m_model->rowCount();
}

int CategoryList::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void CategoryList::setCurrentRow(int row)
{
    // The current index goes on the name column.
    setCurrentIndex(m_model->index(row, 1));
}

QString CategoryList::text(int row, int column) const
{
    return m_model->text(row, column);
}

QString CategoryList::caption() const
{
    return m_model->caption();
}
