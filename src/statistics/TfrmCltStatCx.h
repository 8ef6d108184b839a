#pragma once

#include "statistics/ContractChartStore.h"

#include <QDialog>

class CheckedDate;
class DataGrid;
class QButtonGroup;
class QChart;
class QChartView;
class QLabel;
class QListWidget;
class QPieSeries;
class QPainter;
class QPrinter;
class QPushButton;
class QRectF;
class QTabWidget;

// "合同统计分析图表": the contracts counted and summed by one contract
// column, as a pie and as a list with totals. Opening runs nothing; every
// change of a criterion and "查询" run the statistic.
//
// Children: lblTitle (title band), tbReport "打印" (the template frStatFx)
// and tbSavePicture "导出图片" beneath it; lstGroup (the page "统计方式");
// the criteria rgDirection (radios rbDirection0..2), rgArchive (rbArchive0..2),
// dtpFrom, dtpTo, btnQuery "查询", btnPrint "打印"; the pages pcPages with
// tsChart (chartView) and tsList (DBGridEh1); StatusBar1 with pnlStatus0..3.
class TfrmCltStatCx : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCltStatCx(QWidget* parent = nullptr);

    ContractChartStore::Criteria criteria() const;

    // Runs the statistic on the criteria shown; false when the database
    // refused it (said to the operator).
    bool runStatistic();
    // "打印" of the criteria: the page shown.
    void printShown();
    // "打印" beneath the title: the template frStatFx; nothing without a result.
    void printReport();
    // "导出图片": the chart as a PNG file the operator names.
    void savePicture();
    // The chart drawn into an image of the given size (the shown size when
    // empty).
    QImage chartImage(const QSize& size = QSize()) const;

    QListWidget* groupList() const { return m_groups; }
    QButtonGroup* directionGroup() const { return m_direction; }
    QButtonGroup* archiveGroup() const { return m_archive; }
    CheckedDate* dateFrom() const { return m_from; }
    CheckedDate* dateTo() const { return m_to; }
    QTabWidget* pages() const { return m_pages; }
    DataGrid* grid() const { return m_grid; }
    QChart* chart() const { return m_chart; }
    QPieSeries* pie() const { return m_pie; }
    QChartView* chartView() const { return m_chartView; }
    // Statements run so far (for tests of the events that run).
    int runCount() const { return m_runs; }

private:
    void buildPie();
    void paintChart(QPrinter* printer);
    // Draws the chart into `target`, laid out at `layout` (device-independent
    // pixels).
    void renderChart(QPainter& painter, const QRectF& target, const QSize& layout) const;

    QListWidget* m_groups = nullptr;
    QButtonGroup* m_direction = nullptr;
    QButtonGroup* m_archive = nullptr;
    CheckedDate* m_from = nullptr;
    CheckedDate* m_to = nullptr;
    QTabWidget* m_pages = nullptr;
    QWidget* m_chartPage = nullptr;
    QWidget* m_listPage = nullptr;
    DataGrid* m_grid = nullptr;
    QChart* m_chart = nullptr;
    QPieSeries* m_pie = nullptr;
    QChartView* m_chartView = nullptr;
    QLabel* m_panels[4] = {};
    bool m_opening = true;
    int m_runs = 0;
};
