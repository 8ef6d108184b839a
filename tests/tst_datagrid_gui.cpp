/*
 * Tests the DataGrid widget and the goods-grid setup on a contract database in a temporary
 * directory. init inserts three contracts whose date order (HT-3, HT-1, HT-2) differs from their
 * code order. fill gives a grid five columns, with a text footer and a sum footer, and opens it by
 * date. Tests click or signal the column titles, move the current row across reopens, rearrange
 * columns, style rows and edit a goods line. cleanup deletes the database and then the directory
 * that init created.
 */
#include "common/DataGrid.h"
#include "common/GoodsGrid.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QHeaderView>
#include <QImage>

#include <climits>
#include <QSignalSpy>
#include <QTest>

// The grid widget: title sorting, footer, colours, current row, line editing.
class TstDataGridGui : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void titleClickSorts();
    void memoTitleShowsMarkOnly();
    void sortMarkPointsTheWayOfTheOrder_data();
    void sortMarkPointsTheWayOfTheOrder();
    void currentRowFollowsAndSurvivesReopen();
    void hiddenColumnsAndWidths();
    void footerAndColours();
    void goodsGridEditing();

private:
    void fill(DataGrid& grid);
    // Created in init and deleted in cleanup, together with m_db.
    QTemporaryDir* m_dir = nullptr;
    Database* m_db = nullptr;
};

void TstDataGridGui::init()
{
    m_dir = new QTemporaryDir;
    const QString location = makeContractDatabase(m_dir->path());
    m_db = new Database;
    QVERIFY(m_db->open(location));
    // One contract: link is F_cltID, approver is F_SHemp, archived is F_GDflag and memo is
    // F_memo1.
    struct C
    {
        int link;
        const char* code;
        const char* date;
        double amount;
        const char* approver;
        int archived;
        const char* memo;
    };
    // By date the codes run HT-3, HT-1, HT-2, and the amounts add up to 600. Only HT-1 has an
    // approver; HT-1 and HT-2 are archived.
    for (const C& c : {C{1, "HT-3", "2024-01-01", 300, "", 0, "b"},
                       C{2, "HT-1", "2024-02-01", 100, "admin", 1, "c"},
                       C{3, "HT-2", "2024-03-01", 200, "", 1, "a"}})
        QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID, F_code, F_date, F_totalPrice, F_SHemp, "
                           "F_GDflag, F_memo1) VALUES(:l, :c, :d, :a, :s, :g, :m)",
                           {{":l", c.link},
                            {":c", QString::fromLatin1(c.code)},
                            {":d", QString::fromLatin1(c.date)},
                            {":a", c.amount},
                            {":s", QString::fromLatin1(c.approver)},
                            {":g", c.archived},
                            {":m", QString::fromLatin1(c.memo)}}));
}

void TstDataGridGui::cleanup()
{
    delete m_db;
    delete m_dir;
}

void TstDataGridGui::fill(DataGrid& grid)
{
    // The ",0.00" format makes the sum footer read "600.00" for these rows.
    GridColumn total = sumColumn("F_totalPrice", "合同金额", 100, ",0.00");
    GridColumn code = textColumn("F_code", "合同编号", 90);
    code.footerType = GridColumn::FooterText;
    code.footerValue = "合计";
    grid.setColumns({code, textColumn("F_date", "签订日期", 90), total,
                     textColumn("F_memo1", "合同主要内容", 150),
                     textColumn("F_SHemp", "审批", 60)});
    // Ordered by date, the rows are HT-3, HT-1, HT-2.
    QVERIFY(grid.open(*m_db, "SELECT * FROM Contract ORDER BY F_date"));
}

// The F_code of each row, in the model's current order.
static QStringList codes(const DataGrid& grid)
{
    QStringList out;
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        out << grid.model()->text(r, "F_code");
    return out;
}

void TstDataGridGui::titleClickSorts()
{
    DataGrid grid;
    fill(grid);
    QHeaderView* titles = grid.view()->horizontalHeader();
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Clicks 10 pixels inside the section's left edge, halfway down the header.
    const auto clickTitle = [&](int column) {
        QTest::mouseClick(
            titles->viewport(), Qt::LeftButton, {},
            QPoint(titles->sectionViewportPosition(column) + 10, titles->height() / 2));
    };
    clickTitle(0);
    QCOMPARE(codes(grid), (QStringList{"HT-1", "HT-2", "HT-3"}));
    QCOMPARE(grid.sortColumn(), 0);
    QCOMPARE(grid.sortOrder(), Qt::AscendingOrder);
    QVERIFY(titles->isSortIndicatorShown());
    clickTitle(0);
    QCOMPARE(codes(grid), (QStringList{"HT-3", "HT-2", "HT-1"}));
    QCOMPARE(grid.sortOrder(), Qt::DescendingOrder);
    // Amounts 100, 200, 300 belong to HT-1, HT-2, HT-3, so ascending by amount gives that order.
    clickTitle(2); // another column starts ascending
    QCOMPARE(codes(grid), (QStringList{"HT-1", "HT-2", "HT-3"}));
    // Opening the list again returns to the query's order and drops the mark.
    QVERIFY(grid.open(*m_db, "SELECT * FROM Contract ORDER BY F_date"));
    QCOMPARE(codes(grid), (QStringList{"HT-3", "HT-1", "HT-2"}));
    QCOMPARE(grid.sortColumn(), -1);
}

// Clicking the memo title marks column 3 but does not reorder. Sorted by memo, the order would be
// HT-2, HT-3, HT-1 ("a", "b", "c"); instead the rows keep the date order.
void TstDataGridGui::memoTitleShowsMarkOnly()
{
    DataGrid grid;
    fill(grid);
    emit grid.view()->horizontalHeader()->sectionClicked(3);
    QCOMPARE(grid.sortColumn(), 3);
    QCOMPARE(codes(grid), (QStringList{"HT-3", "HT-1", "HT-2"}));
}

// One click sorts ascending, and a second click on the same title turns it descending.
void TstDataGridGui::sortMarkPointsTheWayOfTheOrder_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("up");
    QTest::newRow("ascending") << 1 << true;
    QTest::newRow("descending") << 2 << false;
}

// The mark is found as what the title shows more with it than without it;
// an arrow pointing up is wider at its foot than at its tip.
void TstDataGridGui::sortMarkPointsTheWayOfTheOrder()
{
    QFETCH(int, clicks);
    QFETCH(bool, up);
    DataGrid grid;
    // With an empty caption, the two grabs differ only where the sort mark is drawn.
    grid.setColumns({textColumn("F_code", "", 160)});
    QVERIFY(grid.open(*m_db, "SELECT * FROM Contract"));
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QHeaderView* titles = grid.view()->horizontalHeader();
    for (int i = 0; i < clicks; ++i)
        emit titles->sectionClicked(0);
    QCOMPARE(grid.sortOrder(), up ? Qt::AscendingOrder : Qt::DescendingOrder);
    const QRect section(titles->sectionViewportPosition(0), 0, titles->sectionSize(0),
                        titles->height());
    const QImage marked = titles->viewport()->grab(section).toImage();
    // Grabs the same section without the mark, then shows the mark again.
    titles->setSortIndicatorShown(false);
    const QImage plain = titles->viewport()->grab(section).toImage();
    titles->setSortIndicatorShown(true);
    QCOMPARE(marked.size(), plain.size());
    int top = -1, bottom = -1;
    // Per pixel row, the leftmost and rightmost changed x. INT_MAX and -1 mean that row has no
    // change.
    QList<int> left(marked.height(), INT_MAX), right(marked.height(), -1);
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) == plain.pixel(x, y))
                continue;
            left[y] = qMin(left[y], x);
            right[y] = qMax(right[y], x);
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    QVERIFY2(top >= 0 && bottom > top, "no mark drawn");
    // Widths of the first and last rows that contain any changed pixel.
    const int topWidth = right[top] - left[top];
    const int bottomWidth = right[bottom] - left[bottom];
    if (up)
        QVERIFY2(bottomWidth > topWidth,
                 qPrintable(QString("%1 %2").arg(topWidth).arg(bottomWidth)));
    else
        QVERIFY2(topWidth > bottomWidth,
                 qPrintable(QString("%1 %2").arg(topWidth).arg(bottomWidth)));
}

void TstDataGridGui::currentRowFollowsAndSurvivesReopen()
{
    // The spy is attached before fill, so it catches the signal sent when opening sets row 0.
    DataGrid grid;
    QSignalSpy moved(&grid, &DataGrid::currentRowChanged);
    fill(grid);
    QCOMPARE(grid.currentRow(), 0);
    QVERIFY(moved.count() >= 1);
    grid.setCurrentRow(2);
    QCOMPARE(moved.last().at(0).toInt(), 2);
    QCOMPARE(grid.currentValue("F_code").toString(), QStringLiteral("HT-2"));
    // Re-opened in another order, the grid stays on the same contract.
    QVERIFY(grid.open(*m_db, "SELECT * FROM Contract ORDER BY F_code"));
    QCOMPARE(grid.currentValue("F_code").toString(), QStringLiteral("HT-2"));
    QCOMPARE(grid.currentRow(), 1);
    // An empty result leaves no current row.
    QVERIFY(grid.open(*m_db, "SELECT * FROM Contract WHERE 1 = 0"));
    QCOMPARE(grid.currentRow(), -1);
    QCOMPARE(moved.last().at(0).toInt(), -1);
    // Multi-select.
    QVERIFY(grid.open(*m_db, "SELECT * FROM Contract ORDER BY F_code"));
    grid.view()->selectRow(0);
    grid.view()->selectionModel()->select(grid.model()->index(2, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(grid.selectedRows(), (QList<int>{0, 2}));
}

// Hiding and widening go through setColumns on a copy of the model's columns.
void TstDataGridGui::hiddenColumnsAndWidths()
{
    DataGrid grid;
    fill(grid);
    GridColumns columns = grid.model()->columns();
    columns[1].visible = false;
    columns[2].width = 140;
    grid.setColumns(columns);
    QVERIFY(grid.view()->isColumnHidden(1));
    QCOMPARE(grid.view()->columnWidth(2), 140);
    // Moved on screen: columns() reports the screen order.
    grid.view()->horizontalHeader()->moveSection(0, 3);
    const GridColumns arranged = grid.columns();
    QCOMPARE(arranged.at(3).fieldName, QStringLiteral("F_code"));
    QVERIFY(!arranged.at(0).visible);
    QCOMPARE(arranged.at(1).width, 140);
}

void TstDataGridGui::footerAndColours()
{
    DataGrid grid;
    fill(grid);
    // Rows with an approver are blue on pale yellow. Failing that, archived rows are red on grey;
    // all others get the default style.
    grid.model()->setRowStyler([](const RecordModel& m, int row) {
        if (!m.text(row, "F_SHemp").isEmpty())
            return RecordModel::RowStyle{Qt::blue, QColor(255, 255, 220)};
        if (m.value(row, "F_GDflag").toInt() != 0)
            return RecordModel::RowStyle{Qt::red, QColor(Qt::lightGray)};
        return RecordModel::RowStyle{};
    });
    QCOMPARE(grid.footerText(0), QStringLiteral("合计"));
    QCOMPARE(grid.footerText(2), QStringLiteral("600.00"));
    QCOMPARE(grid.footerText(1), QString());
    RecordModel* m = grid.model();
    // Row 0 is HT-3, with no approver and not archived, so it has no colour. Row 1 (HT-1, approver
    // admin) is blue, and row 2 (HT-2, archived) is red in every column.
    QCOMPARE(m->data(m->index(0, 0), Qt::ForegroundRole), QVariant());
    QCOMPARE(m->data(m->index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(m->data(m->index(2, 3), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    grid.resize(600, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    saveScreenshot(&grid, "datagrid-small");
}

void TstDataGridGui::goodsGridEditing()
{
    // One goods line: 2 at 300, total 600.
    QVERIFY(m_db->exec("INSERT INTO t_GDrec(F_cltID, F_GDcode, F_GDname, F_amount, F_price, "
                       "F_totalprice) VALUES(1, '000001', '水泥', 2, 300, 600)"));
    DataGrid grid;
    grid.setColumns({textColumn("F_GDcode", "货品编号"), textColumn("F_GDname", "货品名称"),
                     textColumn("F_spec", "规格"), textColumn("F_amount", "数量"),
                     textColumn("F_price", "单价"), sumColumn("F_totalprice", "金额")});
    QVERIFY(grid.open(*m_db, "SELECT * FROM t_GDrec WHERE F_cltID = 1"));
    PrepareGoodsGrid(&grid);
    RecordModel* m = grid.model();
    // After PrepareGoodsGrid, the code cell can be edited but the name and spec cells cannot.
    QVERIFY(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    QVERIFY(!(m->flags(m->index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(!(m->flags(m->index(0, 2)) & Qt::ItemIsEditable));
    // Setting the price (column 4) to 250 recomputes the total as 2 × 250 = 500. The sum column
    // has no format, so the footer reads "500".
    QVERIFY(m->setData(m->index(0, 4), 250.0));
    QCOMPARE(m->value(0, "F_totalprice").toDouble(), 500.0);
    QCOMPARE(grid.footerText(5), QStringLiteral("500"));

    // The button of the goods-name cell.
    QSignalSpy pressed(&grid, &DataGrid::cellButtonClicked);
    grid.resize(700, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QRect cell = grid.view()->visualRect(m->index(0, 1));
    // Four pixels inside the name cell's right edge, where its button sits. The signal carries row
    // 0 and column 1.
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {},
                      QPoint(cell.right() - 4, cell.center().y()));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first().at(0).toInt(), 0);
    QCOMPARE(pressed.first().at(1).toInt(), 1);
    // Nothing written until the caller's batch write.
    QCOMPARE(m_db->scalar("SELECT F_totalprice FROM t_GDrec").toDouble(), 600.0);
}

QTEST_MAIN(TstDataGridGui)
#include "tst_datagrid_gui.moc"
