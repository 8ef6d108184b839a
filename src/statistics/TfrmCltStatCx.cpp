/*
 * Counts and sums contracts grouped by one contract column and shows the result as a list with
 * footer totals and as a pie built from that list's records. criteria() gathers the grouping row,
 * the direction and archive radios and the two dates. runStatistic passes them to
 * ContractChartStore::statement, opens the grid with the result and rebuilds the pie from the
 * grid's model, so the pie always mirrors the rows the grid holds. Any change of a criterion
 * reruns the statistic, but only once the constructor has finished. Printing follows the page
 * shown: the list goes through PrintGrid, the chart through a preview that lays it out to the
 * page's proportions.
 */
#include "statistics/TfrmCltStatCx.h"

#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/GridPrint.h"
#include "data/PictureFile.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "reports/ReportData.h"
#include "reports/ReportServices.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Text of the title band, and the document title of the grid print and of the chart preview
// window.
QString windowTitleText()
{
    return TfrmCltStatCx::tr("合同档案统计分析图表");
}

// Builds a group box of radio buttons in `row`. Each button's id is its caption's position, so
// checkedId() is the value criteria() reads. `texts` must not be empty, because button(0) is
// checked at the end and the selection starts at 0.
QButtonGroup* radioGroup(QWidget* parent, const char* name, const char* radioPrefix,
                         const QStringList& texts, QHBoxLayout* row)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(6, 2, 6, 2);
    auto* group = new QButtonGroup(box);
    group->setObjectName(QLatin1String(name) + QStringLiteral("Buttons"));
    for (int i = 0; i < texts.size(); ++i) {
        auto* radio = new QRadioButton(texts.at(i), box);
        radio->setObjectName(QLatin1String(radioPrefix) + QString::number(i));
        group->addButton(radio, i);
        h->addWidget(radio);
    }
    // This runs before the constructor connects idToggled, so checking the first button starts no
    // statistic.
    group->button(0)->setChecked(true);
    row->addWidget(box);
    return group;
}

} // namespace

TfrmCltStatCx::TfrmCltStatCx(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmCltStatCx"));
    setWindowTitle(tr("合同统计分析图表"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* title = new QLabel(windowTitleText(), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setAlignment(Qt::AlignCenter);
    QFont big = title->font();
    // The title font is 1.6 times the widget's default point size.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    title->setMinimumHeight(40);
    title->setStyleSheet(QStringLiteral("background:#2b5797; color:white;"));
    root->addWidget(title);

    // The template print and the picture, beneath the title band.
    auto* commands = new QHBoxLayout;
    commands->setContentsMargins(6, 4, 6, 4);
    auto* report = new QPushButton(tr("打印"), this);
    report->setObjectName(QStringLiteral("tbReport"));
    report->setToolTip(tr("按报表模板打印统计结果"));
    connect(report, &QPushButton::clicked, this, [this] { printReport(); });
    auto* picture = new QPushButton(tr("导出图片"), this);
    picture->setObjectName(QStringLiteral("tbSavePicture"));
    connect(picture, &QPushButton::clicked, this, [this] { savePicture(); });
    commands->addWidget(report);
    commands->addWidget(picture);
    commands->addStretch(1);
    root->addLayout(commands);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(6, 0, 6, 4);
    root->addLayout(body, 1);

    auto* groupPages = new QTabWidget(this);
    groupPages->setObjectName(QStringLiteral("pcGroup"));
    m_groups = new QListWidget(groupPages);
    m_groups->setObjectName(QStringLiteral("lstGroup"));
    m_groups->addItems(ContractChartStore::groupingTitles());
    groupPages->addTab(m_groups, tr("统计方式"));
    // Fixed at 150 pixels, so that any spare width goes to the chart and list pages.
    groupPages->setFixedWidth(150);
    body->addWidget(groupPages);

    auto* main = new QVBoxLayout;
    body->addLayout(main, 1);
    auto* criteriaRow = new QHBoxLayout;
    main->addLayout(criteriaRow);
    // The ids follow caption order: 0 all, 1 receipts, 2 payments. For the archive group: 0 all, 1
    // not archived, 2 archived.
    m_direction = radioGroup(this, "rgDirection", "rbDirection",
                             {tr("全  部"), tr("收  款"), tr("付  款")}, criteriaRow);
    m_archive = radioGroup(this, "rgArchive", "rbArchive", {tr("全部"), tr("未归档"), tr("已归档")},
                           criteriaRow);
    m_from = new CheckedDate(this);
    m_from->setObjectName(QStringLiteral("dtpFrom"));
    m_to = new CheckedDate(this);
    m_to->setObjectName(QStringLiteral("dtpTo"));
    auto* fromLabel = new QLabel(tr("日    期：自"), this);
    fromLabel->setBuddy(m_from);
    criteriaRow->addWidget(fromLabel);
    criteriaRow->addWidget(m_from);
    criteriaRow->addWidget(new QLabel(tr("至"), this));
    criteriaRow->addWidget(m_to);
    auto* query = new QPushButton(tr("查询"), this);
    query->setObjectName(QStringLiteral("btnQuery"));
    connect(query, &QPushButton::clicked, this, [this] { runStatistic(); });
    auto* print = new QPushButton(tr("打印"), this);
    print->setObjectName(QStringLiteral("btnPrint"));
    connect(print, &QPushButton::clicked, this, [this] { printShown(); });
    criteriaRow->addWidget(query);
    criteriaRow->addWidget(print);
    criteriaRow->addStretch(1);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pcPages"));
    main->addWidget(m_pages, 1);

    m_chartPage = new QWidget(m_pages);
    m_chartPage->setObjectName(QStringLiteral("tsChart"));
    auto* chartLayout = new QVBoxLayout(m_chartPage);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; the QChartView it is handed to below takes ownership of it.
    m_chart = new QChart;
    m_chart->setTitle(ContractChartStore::initialChartTitle());
    QFont titleFont = m_chart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    m_chart->setTitleFont(titleFont);
    m_chart->setAnimationOptions(QChart::NoAnimation);
    // Every slice carries its own mark; a legend would only take their room.
    m_chart->legend()->setVisible(false);
    m_pie = new QPieSeries(m_chart);
    m_pie->setObjectName(QStringLiteral("pieGroups"));
    // The pie takes 0.6 of the plot area, leaving a margin for the slice labels on their arms.
    m_pie->setPieSize(0.6);
    m_chart->addSeries(m_pie);
    m_chartView = new QChartView(m_chart, m_chartPage);
    m_chartView->setObjectName(QStringLiteral("chartView"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    // A pie has no axes; the view neither zooms nor pans.
    m_chartView->setRubberBand(QChartView::NoRubberBand);
    m_chartView->setDragMode(QGraphicsView::NoDrag);
    chartLayout->addWidget(m_chartView);
    m_pages->addTab(m_chartPage, tr(" 图解显示 "));

    m_listPage = new QWidget(m_pages);
    m_listPage->setObjectName(QStringLiteral("tsList"));
    auto* listLayout = new QVBoxLayout(m_listPage);
    listLayout->setContentsMargins(0, 0, 0, 0);
    m_grid = new DataGrid(m_listPage);
    // The pie needs every group at once.
    m_grid->model()->setBackgroundReading(false);
    m_grid->setObjectName(QStringLiteral("DBGridEh1"));
    // The caption given here holds only until the first run; runStatistic replaces it with the
    // current grouping's title.
    GridColumn name = textColumn(QStringLiteral("F_name"), tr("行业类别"), 260);
    name.footerType = GridColumn::FooterText;
    name.footerValue = tr("合    计");
    name.alignment = GridColumn::AlignLeft;
    // The two sum columns show their totals in the footer; ",0" and ",0.00" add thousands
    // separators.
    m_grid->setColumns(
        {name, sumColumn(QStringLiteral("F_num"), tr("数量"), 90, QStringLiteral(",0")),
         sumColumn(QStringLiteral("F_totalprice"), tr("金额"), 150, QStringLiteral(",0.00"))});
    m_grid->setFooterVisible(true);
    listLayout->addWidget(m_grid);
    m_pages->addTab(m_listPage, tr(" 列表显示 "));
    // The list page is the one shown first.
    m_pages->setCurrentWidget(m_listPage);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    // Four status panels; only panel 1 gets stretch 1, so it absorbs the bar's spare width.
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("pnlStatus%1").arg(i));
        m_panels[i]->setMinimumWidth(80);
        status->addWidget(m_panels[i], i == 1 ? 1 : 0);
    }
    root->addWidget(status);

    // Opening: this month so far, both bounds ticked, the first grouping;
    // nothing runs until the operator asks.
    const QDateTime now = Clock::now();
    m_from->setDate(QDate(now.date().year(), now.date().month(), 1));
    m_to->setDate(now.date());
    m_groups->setCurrentRow(0);
    m_panels[3]->setText(tr("璞朔软件 "));

    // These connections are made after the defaults are set, so the defaults fire nothing.
    // m_opening additionally keeps runStatistic idle until the end of the constructor.
    connect(m_groups, &QListWidget::currentRowChanged, this, [this] { runStatistic(); });
    // idToggled fires for the button switched off and again for the one switched on; reacting only
    // to `checked` gives one run per change.
    connect(m_direction, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            runStatistic();
    });
    connect(m_archive, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            runStatistic();
    });
    connect(m_from, &CheckedDate::changed, this, [this] { runStatistic(); });
    connect(m_to, &CheckedDate::changed, this, [this] { runStatistic(); });
    m_opening = false;
    resize(1000, 680);
}

// qMax(0, …) turns -1 (no row selected, no button checked) into 0, the first grouping or "all".
// For example, currentRow -1 gives grouping 0.
ContractChartStore::Criteria TfrmCltStatCx::criteria() const
{
    ContractChartStore::Criteria c;
    c.grouping = qMax(0, m_groups->currentRow());
    c.direction = qMax(0, m_direction->checkedId());
    c.archive = qMax(0, m_archive->checkedId());
    c.fromTicked = m_from->isChecked();
    c.from = m_from->date();
    c.toTicked = m_to->isChecked();
    c.to = m_to->date();
    return c;
}

bool TfrmCltStatCx::runStatistic()
{
    if (m_opening)
        return false;
    // With no row selected, row 0 is chosen with signals blocked, so currentRowChanged does not
    // start a second, nested run.
    if (m_groups->currentRow() < 0) {
        const QSignalBlocker quiet(m_groups);
        m_groups->setCurrentRow(0);
    }
    const ContractChartStore::Criteria c = criteria();
    // The first column's caption follows the grouping before the database is reached, so it
    // changes even when the open fails.
    GridColumn first = m_grid->model()->gridColumn(0);
    first.title = ContractChartStore::groupingTitle(c.grouping);
    m_grid->model()->setGridColumn(0, first);

    // Without the data module nothing runs, and m_runs is not counted.
    if (!dmData())
        return false;
    // Counts every attempt that reaches the database, failed opens included.
    ++m_runs;
    Database& db = dmData()->db();
    const SqlBuilder b = ContractChartStore::statement(db.dialect(), c, Session);
    QString error;
    const bool opened = m_grid->open(db, b.sql(), b.params(), &error);
    // Runs before the failure check. buildPie leaves the pie empty whenever the model is not open
    // or has no rows.
    buildPie();
    if (!opened) {
        ShowFailure(Messages::openFailed(), error);
        return false;
    }
    // An empty result keeps the title the last run gave the chart.
    if (m_grid->model()->rowCount() > 0)
        m_chart->setTitle(ContractChartStore::chartTitle(c.grouping));
    return true;
}

// Turns the model's records into slices with pieSlices. Every slice's label shows its share of the
// summed total. The "others" slice is grey; the rest cycle through the palette by index.
void TfrmCltStatCx::buildPie()
{
    m_pie->clear();
    const RecordModel* model = m_grid->model();
    if (!model->isOpen() || model->rowCount() == 0)
        return;
    const QList<ContractChartStore::Slice> slices = ContractChartStore::pieSlices(model->records());
    // When the total is 0, no slice counts as thin and every arm gets 0.10.
    double total = 0;
    for (const ContractChartStore::Slice& s : slices)
        total += s.value;
    // Neighbouring colours that differ; the marks of thin slices stand out
    // at staggered distances so that neighbours do not cover each other.
    static const QColor palette[] = {
        QColor(0x4e79a7), QColor(0xf28e2b), QColor(0xe15759), QColor(0x76b7b2),
        QColor(0x59a14f), QColor(0xedc948), QColor(0xb07aa1), QColor(0xff9da7),
        QColor(0x9c755f), QColor(0xbab0ac), QColor(0x1f77b4), QColor(0xd62728),
        QColor(0x2ca02c), QColor(0x9467bd), QColor(0x8c564b), QColor(0x17becf)};
    QList<QPieSlice*> made;
    made.reserve(slices.size());
    int thin = 0;
    for (int i = 0; i < slices.size(); ++i) {
        const ContractChartStore::Slice& s = slices.at(i);
        auto* slice = new QPieSlice(ContractChartStore::sliceLabel(
                                        s.name.isEmpty() ? tr("（空）") : s.name, s.value, total),
                                    s.value);
        slice->setLabelVisible(true);
        // Slice i takes palette entry i modulo 16.
        slice->setColor(s.others ? QColor(0x8a8a8a) : palette[i % std::size(palette)]);
        slice->setBorderColor(Qt::white);
        // A slice is thin below 5% of the total. In a run of consecutive thin slices the arms
        // alternate between 0.06 and 0.34, and a wide slice restarts the run. Example: values 50,
        // 2, 2, 1 give a total of 55. The three small slices are about 3.6%, 3.6% and 1.8%, so
        // they get arms of 0.06, 0.34 and 0.06.
        const bool isThin = total > 0 && s.value / total < 0.05;
        slice->setLabelArmLengthFactor(isThin ? 0.06 + 0.28 * (thin++ % 2) : 0.10);
        if (!isThin)
            thin = 0;
        made.append(slice);
    }
    // All slices are appended in one call once they are built.
    m_pie->append(made);
}

// Posted LayoutRequest events are flushed after each resize, so the new layout is in place before
// the scene is drawn and the view's own layout is back afterwards. An invalid `layout` draws the
// chart at its current size. Because the fonts keep their point size, a larger layout makes the
// text smaller relative to the chart.
void TfrmCltStatCx::renderChart(QPainter& painter, const QRectF& target, const QSize& layout) const
{
    // The chart is laid out again at the size asked for (the fonts keep their
    // size), drawn, and given back the size of its view.
    const QSizeF shown = m_chart->size();
    const bool relayout = layout.isValid() && QSizeF(layout) != shown;
    if (relayout) {
        m_chart->resize(layout);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    const QRectF source(m_chart->pos(), m_chart->size());
    m_chart->scene()->render(&painter, target, source);
    if (relayout) {
        m_chart->resize(shown);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

void TfrmCltStatCx::paintChart(QPrinter* printer)
{
    QPainter painter;
    if (!painter.begin(printer))
        return;
    // The painter's origin on a printer is the top-left of this printable rectangle, so the target
    // starts at 0,0.
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    // Laid out as on a wide screen page: 1100 points across.
    const QSize layout(1100, qRound(1100 * page.height() / qMax(1.0, page.width())));
    renderChart(painter, QRectF(0, 0, page.width(), page.height()), layout);
    painter.end();
}

void TfrmCltStatCx::printShown()
{
    // Any page other than the chart page prints the grid.
    if (m_pages->currentWidget() != m_chartPage) {
        PrintGrid(m_grid, windowTitleText(), 1, QStringLiteral("date"), QString());
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    printer.setDocName(m_chart->title());
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    const auto paint = [this](QPrinter* p) { paintChart(p); };
    // When a runner is installed it receives the printer and the paint function in place of the
    // preview dialog.
    if (const PrintPreviewRunner runner = printPreviewRunner()) {
        runner(&printer, paint);
    } else {
        QPrintPreviewDialog dialog(&printer, this);
        dialog.setWindowTitle(tr("打印预览 - %1").arg(windowTitleText()));
        dialog.resize(1000, 760);
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this, paint);
        dialog.exec();
    }
    // The view is repainted because painting resized the chart and then restored its size.
    m_chartView->viewport()->update();
}

void TfrmCltStatCx::printReport()
{
    const RecordModel* model = m_grid->model();
    // Without an open result with rows there is nothing to print.
    if (!model->isOpen() || model->rowCount() == 0)
        return;
    const ReportDataset rows = ReportDataset::fromModel(QStringLiteral("frxDM"), *model);
    // Memo1 receives the chart title, which keeps the last title set by a run that had rows.
    const ReportAnswers answers{
        {QStringLiteral("Memo1"), m_chart->title()},
        {QStringLiteral("Memo2"), ContractChartStore::groupingTitle(criteria().grouping)}};
    PreviewReport(QStringLiteral("frStatFx"), rows, answers, this);
}

QImage TfrmCltStatCx::chartImage(const QSize& size) const
{
    // An invalid size means the chart's current size.
    const QSize out = size.isValid() ? size : m_chart->size().toSize();
    QImage image(out, QImage::Format_ARGB32_Premultiplied);
    // The image has an alpha channel; the white fill keeps the background from being transparent.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderChart(painter, QRectF(QPointF(0, 0), QSizeF(out)), out);
    painter.end();
    return image;
}

void TfrmCltStatCx::savePicture()
{
    QString path =
        UserDialogs::current().saveFileName(tr("导出图片"), QString(), tr("PNG 图片 (*.png)"));
    if (path.isEmpty())
        return;
    // A suffix is added only when the name has none; the file is written as PNG either way.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    // Drawn at least at the size a page of the window shows, also when the
    // list page is the one showing.
    QSize size = m_chart->size().toSize();
    // If either side is under 640×420, each side is raised to at least 900×600. Examples: 100×30
    // becomes 900×600, and 1200×400 becomes 1200×600.
    if (size.width() < 640 || size.height() < 420)
        size = QSize(qMax(size.width(), 900), qMax(size.height(), 600));
    QString why;
    // On failure the operator sees the path in the platform's native separators, together with the
    // reason PictureFile gives.
    if (!PictureFile::write(chartImage(size), path, "PNG", &why))
        ShowFailure(tr("图片保存失败：%1").arg(QDir::toNativeSeparators(path)), why);
}
