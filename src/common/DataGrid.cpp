/*
 * Presents a RecordModel in a table view, with a footer row of column totals below it. The model
 * reads long lists in the background. After each reload or sort, DataGrid looks the previous F_ID
 * up again to keep the operator on the same record. If that record has not arrived yet,
 * rowsInserted waits for it until reading finishes or the operator moves on. Every change of the
 * current row, whether from the selection, a reset or removed rows, goes through
 * emitCurrentIfChanged, so currentRowChanged fires once per real change. Setting m_lastCurrent to
 * -2 forces one emission after a reload.
 */
#include "common/DataGrid.h"
#include "data/SeedLayouts.h"
#include "platform/Messages.h"

#include <QProgressDialog>

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QVBoxLayout>

// The footer row: one cell under each visible column, kept aligned with the
// columns while they are resized, moved or scrolled.
class GridFooter : public QWidget
{
public:
    GridFooter(QTableView* view, RecordModel* model, QWidget* parent)
        : QWidget(parent), m_view(view), m_model(model)
    {
        setObjectName(QStringLiteral("gridFooter"));
        // One grid row high plus a few pixels, following the view's fixed row height.
        setFixedHeight(view->verticalHeader()->defaultSectionSize() + 4);
        QHeaderView* h = view->horizontalHeader();
        // Resizing, moving or scrolling sections shifts the cells, so each of these repaints the
        // footer.
        connect(h, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
        connect(h, &QHeaderView::sectionMoved, this, qOverload<>(&QWidget::update));
        connect(h, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                qOverload<>(&QWidget::update));
        connect(model, &RecordModel::footerChanged, this, qOverload<>(&QWidget::update));
        connect(model, &QAbstractItemModel::modelReset, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().button());
        p.setPen(palette().mid().color());
        p.drawLine(0, 0, width(), 0);
        QHeaderView* h = m_view->horizontalHeader();
        // The footer is the view's sibling: go through the grid they share.
        const int offset = m_view->viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        for (int c = 0; c < m_model->columnCount(); ++c) {
            if (h->isSectionHidden(c))
                continue;
            const QString text = m_model->footerText(c);
            if (text.isEmpty())
                continue;
            const QRect cell(offset + h->sectionViewportPosition(c), 1, h->sectionSize(c),
                             height() - 1);
            Qt::Alignment a = Qt::AlignVCenter;
            const int al = m_model->gridColumn(c).alignment;
            // Right for explicit right alignment or for sums left at the default, centred for
            // center, and left for anything else.
            a |= al == GridColumn::AlignRight ||
                         (al == GridColumn::AlignDefault &&
                          m_model->gridColumn(c).footerType == GridColumn::FooterSum)
                     ? Qt::AlignRight
                 : al == GridColumn::AlignCenter ? Qt::AlignHCenter
                                                 : Qt::AlignLeft;
            p.setPen(palette().buttonText().color());
            // A sum wider than its column grows to the left rather than
            // losing its leading digits.
            QRect area = cell.adjusted(3, 0, -3, 0);
            const int needed = p.fontMetrics().horizontalAdvance(text);
            // For example, a 60-pixel column leaves a 54-pixel area. Text needing 80 pixels gets
            // its left edge moved 26 pixels further left, over the neighbouring cell.
            if (needed > area.width() && (a & Qt::AlignRight))
                area.setLeft(area.right() - needed);
            p.drawText(area, int(a), text);
        }
    }

private:
    QTableView* m_view;
    RecordModel* m_model;
};

namespace {

// Room around a heading's text: the section's margins and the sort mark.
constexpr int kHeadingPadding = 24;

// Column titles whose sort mark points up for ascending and down for
// descending, as the operators know it; Qt's own mark is the other way round.
class GridTitles : public QHeaderView
{
public:
    explicit GridTitles(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        if (option->sortIndicator == QStyleOptionHeader::None)
            return;
        // Only the direction is swapped; sections without a mark are left as they are.
        option->sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder
                                    ? QStyleOptionHeader::SortUp
                                    : QStyleOptionHeader::SortDown;
    }
};

} // namespace

DataGrid::DataGrid(QWidget* parent)
    : QWidget(parent), m_model(new RecordModel(this)), m_view(new QTableView(this))
{
    // Installed first, so the header settings below apply to this header.
    m_view->setHorizontalHeader(new GridTitles(m_view));
    setObjectName(QStringLiteral("DBGridEh1"));
    m_view->setObjectName(QStringLiteral("gridView"));
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_view->setAlternatingRowColors(false);
    m_view->setWordWrap(false);
    m_view->setCornerButtonEnabled(false);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // One fixed row height: nothing is measured for rows off the screen.
    QHeaderView* rows = m_view->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 8);
    rows->setMinimumWidth(16);
    rows->setDefaultAlignment(Qt::AlignCenter);
    QHeaderView* titles = m_view->horizontalHeader();
    titles->setSectionsMovable(true);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setHighlightSections(false);
    titles->setSectionsClickable(true);
    // The mark stays hidden until a title is clicked. Sorting is done by onTitleClicked, not by
    // the view's own sorting.
    titles->setSortIndicatorShown(false);
    titles->setDefaultAlignment(Qt::AlignCenter);
    titles->setStretchLastSection(false);

    m_footer = new GridFooter(m_view, m_model, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addWidget(m_footer);

    connect(titles, &QHeaderView::sectionClicked, this, &DataGrid::onTitleClicked);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { emitCurrentIfChanged(); });
    // Resets and removed rows can change the current row without a currentRowChanged from the
    // selection model, so they are checked too.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { emitCurrentIfChanged(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { emitCurrentIfChanged(); });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit rowDoubleClicked(i.row()); });

    // Long lists come in while the window is in use.
    m_model->setBackgroundReading(true);
    // m_wantedFrom is the row that showRecord fell back to. If the operator has moved elsewhere
    // since, the late record does not pull them back.
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // The record that was current before a refresh arrived later.
                if (!m_wantedId.isValid() || currentRow() != m_wantedFrom)
                    return;
                for (int row = first; row <= last; ++row) {
                    if (m_model->value(row, QStringLiteral("F_ID")) == m_wantedId) {
                        // Cleared first so that a later batch cannot move the selection a second
                        // time.
                        m_wantedId = QVariant();
                        setCurrentRow(row);
                        return;
                    }
                }
            });
    connect(m_model, &RecordModel::readingFinished, this, [this](bool ok, const QString& error) {
        // A record still missing when reading stops will not come, so the wait ends. On failure
        // the rows already read stay listed.
        m_wantedId = QVariant();
        if (!ok)
            ShowFailure(tr("列表没有读完，只显示已读取的 %1 行。").arg(m_model->rowCount()), error);
    });
}

void DataGrid::setColumns(const GridColumns& columns)
{
    m_model->setColumns(columns);
    // Old sort column numbers mean nothing for the new columns.
    clearSortMark();
    // New columns stand in the order given: put the sections back in the
    // model's order.
    QHeaderView* h = m_view->horizontalHeader();
    // After step c, visual positions 0..c hold logical columns 0..c, so one pass undoes any moves
    // the operator made.
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const int visual = h->visualIndex(c);
        if (visual != c)
            h->moveSection(visual, c);
    }
    applyColumns();
}

void DataGrid::applyColumns()
{
    const QFontMetrics metrics(m_view->horizontalHeader()->font());
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const GridColumn& gc = m_model->gridColumn(c);
        m_view->setColumnHidden(c, !gc.visible);
        // A zero or negative width keeps the section's current width; visibility is still applied.
        if (gc.width <= 0)
            continue;
        // The widths were laid out for the Chinese captions: a delivered
        // caption shown in another language gets at least the room its
        // heading needs. An operator's own caption keeps its width.
        int width = gc.width;
        const QString shown = displayCaption(gc.title);
        if (shown != gc.title)
            width = qMax(width, metrics.horizontalAdvance(shown) + kHeadingPadding);
        m_view->setColumnWidth(c, width);
    }
    m_footer->update();
}

GridColumns DataGrid::columns() const
{
    GridColumns out;
    const QHeaderView* h = m_view->horizontalHeader();
    // Walks visual positions, so the result lists columns in the order the operator arranged them.
    // Hidden columns keep their stored width.
    for (int visual = 0; visual < m_model->columnCount(); ++visual) {
        const int c = h->logicalIndex(visual);
        GridColumn gc = m_model->gridColumn(c);
        gc.visible = !h->isSectionHidden(c);
        if (gc.visible)
            gc.width = h->sectionSize(c);
        out << gc;
    }
    return out;
}

bool DataGrid::open(Database& db, const QString& sql, const SqlParams& params, QString* error)
{
    // Stay on the same record when it is still in the list.
    const QVariant id = currentValue(QStringLiteral("F_ID"));
    clearSortMark();
    if (!m_model->open(db, sql, params, error)) {
        m_wantedId = QVariant();
        // -2 is no row number, so the following setCurrentRow(-1) always emits
        // currentRowChanged(-1); the call after it then does nothing.
        m_lastCurrent = -2;
        setCurrentRow(-1);
        emitCurrentIfChanged();
        return false;
    }
    showRecord(id);
    return true;
}

void DataGrid::setRecords(RecordSet records)
{
    const QVariant id = currentValue(QStringLiteral("F_ID"));
    clearSortMark();
    m_model->setRecords(std::move(records));
    showRecord(id);
}

bool DataGrid::readAllRows()
{
    RecordModel* model = m_model;
    if (model->isComplete())
        return true;
    // A range of 0..0 shows a busy bar until the model reports a total, and the minimum duration
    // keeps short reads from showing the dialog.
    QProgressDialog progress(tr("正在读取列表的全部记录……"), tr("取消"), 0, 0, this);
    progress.setObjectName(QStringLiteral("dlgReadingRows"));
    progress.setWindowTitle(tr("读取记录"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    // Reading goes on while this returns true and stops once Cancel is pressed. Totals above
    // INT_MAX are clamped because the dialog counts in int.
    const bool read = model->readAll([&progress](int rows, qint64 total) {
        if (total > 0) {
            progress.setMaximum(int(qMin<qint64>(total, INT_MAX)));
            progress.setValue(qMin(rows, progress.maximum()));
        }
        progress.setLabelText(tr("正在读取列表的全部记录：已读 %1 条").arg(rows));
        return !progress.wasCanceled();
    });
    // False when reading failed or the operator cancelled; callers then have only part of the
    // list.
    return read && !progress.wasCanceled();
}

void DataGrid::showRecord(const QVariant& id)
{
    int row = -1;
    m_wantedId = QVariant();
    if (m_model->rowCount() > 0) {
        // If the id is absent or null, row 0 is chosen; an empty model leaves row at -1.
        row = id.isValid() ? m_model->findRow(QStringLiteral("F_ID"), id) : -1;
        if (row < 0) {
            row = 0;
            // Still to come: moved there when it arrives, unless the
            // operator has moved on.
            if (id.isValid() && !m_model->isComplete())
                m_wantedId = id;
        }
    }
    // The row number may stay the same while a different record now sits under it, so emission is
    // forced.
    m_lastCurrent = -2;
    setCurrentRow(row);
    // Read back rather than taken from row, because an empty model clears the selection and gives
    // -1.
    m_wantedFrom = currentRow();
    emitCurrentIfChanged();
}

int DataGrid::currentRow() const
{
    const QModelIndex i = m_view->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void DataGrid::setCurrentRow(int row)
{
    // Any row out of range, including -1, means no current record.
    if (row < 0 || row >= m_model->rowCount()) {
        m_view->selectionModel()->clear();
        emitCurrentIfChanged();
        return;
    }
    int column = 0;
    // The current index goes on the first visible column. If every column is hidden, qMin falls
    // back to the last column.
    while (column < m_model->columnCount() && m_view->isColumnHidden(column))
        ++column;
    const QModelIndex index = m_model->index(row, qMin(column, m_model->columnCount() - 1));
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    m_view->scrollTo(index);
}

QList<int> DataGrid::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& i : m_view->selectionModel()->selectedRows())
        rows << i.row();
    // Sorted so callers get the rows in ascending order, whatever order they were selected in.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QVariant DataGrid::currentValue(const QString& field) const
{
    const int row = currentRow();
    return row < 0 ? QVariant() : m_model->value(row, field);
}

void DataGrid::setFooterVisible(bool visible)
{
    m_footer->setVisible(visible);
}

bool DataGrid::footerVisible() const
{
    // isHidden, not isVisible, so the footer counts as shown even while the grid itself is off
    // screen.
    return !m_footer->isHidden();
}

QString DataGrid::footerText(int column) const
{
    return m_model->footerText(column);
}

void DataGrid::clearSortMark()
{
    m_sortColumn = -1;
    m_view->horizontalHeader()->setSortIndicatorShown(false);
}

void DataGrid::onTitleClicked(int section)
{
    // With m_titleSort off, title clicks do nothing; out-of-range sections are ignored.
    if (!m_titleSort || section < 0 || section >= m_model->columnCount())
        return;
    // A new column starts in the first order; the same column turns round.
    if (m_sortColumn == section)
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else
        m_sortOrder = m_firstSortOrder;
    m_sortColumn = section;
    QHeaderView* h = m_view->horizontalHeader();
    h->setSortIndicatorShown(true);
    h->setSortIndicator(section, m_sortOrder);
    // Memo columns show the mark but keep the order.
    if (!m_model->gridColumn(section).fieldName.contains(QLatin1String("mem"),
                                                         Qt::CaseInsensitive)) {
        // When the engine sorts, the model reads again in the new order, so the record is looked
        // up as after open. Otherwise the model reorders the rows it already holds.
        if (m_model->sortsInEngine()) {
            // Read again in the new order, on the same record if it comes
            // among the first rows.
            const QVariant id = currentValue(QStringLiteral("F_ID"));
            m_model->sort(section, m_sortOrder);
            showRecord(id);
        } else {
            m_model->sort(section, m_sortOrder);
        }
    }
    m_footer->update();
}

void DataGrid::emitCurrentIfChanged()
{
    const int row = currentRow();
    // Repeated notifications for the same row, from the selection, resets and removals, give one
    // signal.
    if (row == m_lastCurrent)
        return;
    m_lastCurrent = row;
    emit currentRowChanged(row);
}
