/*
 * Tests the contract statistic window TfrmCltStatCx against a small seeded Contract table with the
 * clock fixed, driving it only through its widgets and child objects. Every change of grouping,
 * direction, archive choice or date bound is expected to start one run, and each run refills the
 * grid, the pie and the chart title together. init() installs a print-preview runner that paints
 * each preview into a PDF and keeps its whitespace-free text and page count, so the print tests
 * can read what was printed. Message boxes and file dialogs go through ScriptedDialogs, so tests
 * queue their answers before the click and read the recorded messages afterwards.
 */
#include "browser/MainCommands.h"
#include "browser/TFrmMain.h"
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/GridPrint.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/ScriptedDialogs.h"
#include "reports/ReportTemplates.h"
#include "statistics/TfrmCltStatCx.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixed "today" for every test: init() sets the Clock to it, so the window's default period runs
// from the first day of this month to this day.
const QDate kToday(2024, 5, 20);

} // namespace

// The contract chart window: opening, the events that run the statistic,
// the grid and the pie after a run, printing and the picture.
class TstContractChartGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingRunsNothing();
    void eventsThatRun_data();
    void eventsThatRun();
    void runFillsGridAndPie();
    void emptyRunKeepsTitleAndClearsPie();
    void refusedStatementIsReported();
    void manyGroupsShareOneOtherSlice();
    void printFollowsThePageShown_data();
    void printFollowsThePageShown();
    void templatePrintNeedsAResult();
    void pictureIsAReadablePng();
    void action401OpensTheWindow();

    void screenshotsOnDemoData();

private:
    void addContract(int link, const QString& type, const QString& dept, const QString& date,
                     const QVariant& amount, int sfFlag = 1);
    QStringList sliceLabels(TfrmCltStatCx& w) const;
    QStringList gridRows(TfrmCltStatCx& w) const;

    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    QStringList m_printed; // text of each print preview
    // Pages summed over all previews since init(), read from each PDF the runner writes.
    int m_pages = 0;
};

void TstContractChartGui::initTestCase()
{
    // Standard paths point at their test locations, so settings and files the window writes do not
    // land in the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TstContractChartGui::init()
{
    // Set before any window is built, because the date editors take their defaults at construction
    // (checked in openingRunsNothing).
    Clock::setNow(QDateTime(kToday, QTime(9, 30)));
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    // Seed: contracts 1 and 2 fall in the current month (100 and 300, the second with no
    // department and a -1 flag), contract 3 in the previous month (50), and contract 4 carries a
    // date the statistic counts as no date at all (70).
    addContract(1, "\\\\工程", "工程部", "2024-05-02", 100);
    addContract(2, "\\\\工程", "", "2024-05-03", 300, -1);
    addContract(3, "\\\\维修", "销售部", "2024-04-30", 50);
    addContract(4, "\\\\维修", "销售部", "1900-08-14", 70);
    // Logged in as admin, so the window opens under an operator session.
    EstablishSession(*m_dm, "admin");
    m_printed.clear();
    m_pages = 0;
    // The runner replaces the real preview dialog: it renders straight to PDF and records the text
    // instead of waiting for a user.
    setPrintPreviewRunner([this](QPrinter* printer, const std::function<void(QPrinter*)>& paint) {
        // The index is the count of previews so far, so a second preview in the same test writes
        // its own file instead of overwriting the first.
        const QString path = m_exe->file(QString("preview%1.pdf").arg(m_printed.size()));
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        paint(printer);
        // Without blanks: the PDF spaces its text as it likes.
        m_printed << pdfText(path).remove(QRegularExpression("\\s"));
        m_pages += pdfPages(path);
    });
    // Drops messages raised while setting up, so each test sees only what its own actions
    // produced.
    m_ui->clear();
}

void TstContractChartGui::cleanup()
{
    // The runner is removed first because its lambda captures this and m_exe, which
    // closeDataFixture tears down.
    setPrintPreviewRunner({});
    closeModalWindows();
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

void TstContractChartGui::addContract(int link, const QString& type, const QString& dept,
                                      const QString& date, const QVariant& amount, int sfFlag)
{
    // Every contract gets the code HT-<link> and an archive flag of 0; only the fields the
    // statistic groups or sums on vary.
    QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_code, F_type, F_dept, F_date, "
                          "F_totalPrice, F_SFflag, F_GDflag) VALUES(:l, :c, :t, :d, :date, :a, "
                          ":sf, 0)",
                          {{":l", link},
                           {":c", QString("HT-%1").arg(link)},
                           {":t", type},
                           {":d", dept},
                           {":date", date},
                           {":a", amount},
                           {":sf", sfFlag}}));
}

QStringList TstContractChartGui::sliceLabels(TfrmCltStatCx& w) const
{
    QStringList labels;
    // Labels in the pie's own order, which is the order of the result rows, with "其他" last when
    // present.
    for (QPieSlice* s : w.pie()->slices())
        labels << s->label();
    return labels;
}

QStringList TstContractChartGui::gridRows(TfrmCltStatCx& w) const
{
    QStringList rows;
    const RecordModel* m = w.grid()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        rows << QString("%1|%2|%3")
                    .arg(m->displayText(r, 0), m->displayText(r, 1), m->displayText(r, 2));
    return rows;
}

void TstContractChartGui::openingRunsNothing()
{
    TfrmCltStatCx w;
    QCOMPARE(w.windowTitle(), QString("合同统计分析图表"));
    // Building the window runs no statistic: the grid model stays closed and the pie empty until
    // an event or 查询 starts a run.
    QCOMPARE(w.runCount(), 0);
    QVERIFY(!w.grid()->model()->isOpen());
    QCOMPARE(w.grid()->model()->headerData(0, Qt::Horizontal).toString(), QString("行业类别"));
    QCOMPARE(w.chart()->title(), QString("合同档案统计分析直方图"));
    QCOMPARE(w.pie()->count(), 0);
    QCOMPARE(w.groupList()->currentRow(), 0);
    // Seven grouping entries; entry 0 is the default and entry 2 is the department grouping used
    // throughout these tests.
    QCOMPARE(w.groupList()->count(), 7);
    QCOMPARE(w.groupList()->item(2)->text(), QString("部    门"));
    QVERIFY(w.dateFrom()->isChecked());
    QCOMPARE(w.dateFrom()->date(), QDate(2024, 5, 1));
    QVERIFY(w.dateTo()->isChecked());
    QCOMPARE(w.dateTo()->date(), kToday);
    QCOMPARE(w.directionGroup()->checkedId(), 0);
    QCOMPARE(w.archiveGroup()->checkedId(), 0);
    // The list page is the one shown at start, although the chart page holds tab index 0.
    QCOMPARE(w.pages()->currentWidget()->objectName(), QString("tsList"));
    QCOMPARE(w.pages()->tabText(0), QString(" 图解显示 "));
    QCOMPARE(w.pages()->tabText(1), QString(" 列表显示 "));
    QCOMPARE(w.findChild<QLabel*>("pnlStatus3")->text(), QString("璞朔软件 "));
    QCOMPARE(w.findChild<QLabel*>("lblTitle")->text(), QString("合同档案统计分析图表"));
}

void TstContractChartGui::eventsThatRun_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("title"); // first grid column afterwards
    QTest::newRow("grouping entry") << "group"
                                    << "部    门";
    QTest::newRow("direction") << "direction"
                               << "合同类型";
    QTest::newRow("archive") << "archive"
                             << "合同类型";
    QTest::newRow("from unticked") << "fromTick"
                                   << "合同类型";
    QTest::newRow("to date") << "toDate"
                             << "合同类型";
    QTest::newRow("查询") << "query"
                          << "合同类型";
}

void TstContractChartGui::eventsThatRun()
{
    QFETCH(QString, event);
    QFETCH(QString, title);
    TfrmCltStatCx w;
    w.show();
    if (event == "group")
        w.groupList()->setCurrentRow(2);
    else if (event == "direction")
        w.findChild<QRadioButton*>("rbDirection1")->click();
    else if (event == "archive")
        w.findChild<QRadioButton*>("rbArchive2")->click();
    else if (event == "fromTick")
        w.dateFrom()->checkBox()->click();
    else if (event == "toDate")
        w.dateTo()->dateEdit()->setDate(QDate(2024, 5, 10));
    else
        w.findChild<QPushButton*>("btnQuery")->click();
    // Each of the six events starts exactly one run, and none of them raises a message.
    QCOMPARE(w.runCount(), 1);
    QVERIFY(w.grid()->model()->isOpen());
    // Only the grouping event changes the first column; the others keep entry 0's heading.
    QCOMPARE(w.grid()->model()->headerData(0, Qt::Horizontal).toString(), title);
    QVERIFY(m_ui->messages().isEmpty());
}

void TstContractChartGui::runFillsGridAndPie()
{
    TfrmCltStatCx w;
    // Unticking each date bound starts a run of its own, so the runs before the grouping change
    // are full-period runs by entry 0.
    w.dateFrom()->setChecked(false);
    w.dateTo()->setChecked(false);
    w.groupList()->setCurrentRow(2); // 部    门
    QCOMPARE(w.grid()->model()->headerData(0, Qt::Horizontal).toString(), QString("部    门"));
    QCOMPARE(w.chart()->title(), QString("部    门/合同档案统计分析直方图"));
    // The no-date contract is not counted; the payment adds in unsigned.
    QCOMPARE(gridRows(w), (QStringList{"|1|300.00", "工程部|1|100.00", "销售部|1|50.00"}));
    QCOMPARE(w.grid()->footerText(0), QString("合    计"));
    // Department run: '' (contract 2), 工程部 (1) and 销售部 (3) give 3 contracts; 300 + 100 + 50 =
    // 450.00, with contract 4 left out.
    QCOMPARE(w.grid()->footerText(1), QString("3"));
    QCOMPARE(w.grid()->footerText(2), QString("450.00"));
    // Each group holds one of the three contracts, so every slice reads 1/3 = 33.3%.
    QCOMPARE(sliceLabels(w), (QStringList{"（空） 33.3%", "工程部 33.3%", "销售部 33.3%"}));
    for (QPieSlice* s : w.pie()->slices())
        QVERIFY(s->isLabelVisible());

    w.groupList()->setCurrentRow(0); // 合同类型
    // By type: 工程 covers contracts 1 and 2 (100 + 300 = 400.00, 2 of 3 = 66.7%); 维修 has only
    // contract 3, since contract 4 is not counted.
    QCOMPARE(gridRows(w), (QStringList{"\\\\工程|2|400.00", "\\\\维修|1|50.00"}));
    QCOMPARE(sliceLabels(w), (QStringList{"\\\\工程 66.7%", "\\\\维修 33.3%"}));
    QCOMPARE(w.chart()->title(), QString("合同类型/合同档案统计分析直方图"));
}

void TstContractChartGui::emptyRunKeepsTitleAndClearsPie()
{
    TfrmCltStatCx w;
    // Run 1, default period: only contracts 1 and 2 fall in it.
    w.groupList()->setCurrentRow(2); // this month: '' and 工程部
    QCOMPARE(w.pie()->count(), 2);
    // Run 2: no contract has a value in this field, so everything falls in one group.
    w.groupList()->setCurrentRow(1); // 业 务 员: one empty group
    QCOMPARE(w.pie()->count(), 1);
    w.dateFrom()->dateEdit()->setDate(QDate(2030, 1, 1));
    // Run 3 is the date change; a period with no contracts still counts as a run.
    QCOMPARE(w.runCount(), 3);
    QCOMPARE(w.grid()->model()->rowCount(), 0);
    QCOMPARE(w.pie()->count(), 0);
    // An empty result keeps the current grouping's title and heading; only the rows and slices go.
    QCOMPARE(w.chart()->title(), QString("业 务 员/合同档案统计分析直方图"));
    QCOMPARE(w.grid()->model()->headerData(0, Qt::Horizontal).toString(), QString("业 务 员"));
}

void TstContractChartGui::refusedStatementIsReported()
{
    TfrmCltStatCx w;
    w.groupList()->setCurrentRow(2);
    // The table gone from under the window.
    QVERIFY(m_dm->ExecSql("ALTER TABLE Contract RENAME TO Contract_away"));
    // This run fails because the table is missing.
    w.groupList()->setCurrentRow(6);
    // Renamed back before asserting, so the checks and cleanup work on an intact database.
    QVERIFY(m_dm->ExecSql("ALTER TABLE Contract_away RENAME TO Contract"));
    QVERIFY(m_ui->lastDetails().contains("Contract"));
    QCOMPARE(m_ui->lastText(), QString("打开操作失败，请检查数据连接... "));
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QCOMPARE(w.grid()->model()->rowCount(), 0);
    QCOMPARE(w.pie()->count(), 0);
    // A failed run clears the grid and pie, but the title stays at the last successful grouping
    // (department), not entry 6.
    QCOMPARE(w.chart()->title(), QString("部    门/合同档案统计分析直方图"));
}

void TstContractChartGui::manyGroupsShareOneOtherSlice()
{
    // Twenty departments, the last three with three contracts each.
    for (int i = 0; i < 20; ++i) {
        // Two-digit zero padding gives 部00..部19, so the names sort and compare as plain text.
        const QString dept = QString("部%1").arg(i, 2, 10, QChar('0'));
        // Links 100 + i*10 + k stay unique because k never reaches 10; 部17..部19 get 3 contracts
        // each, the rest 1: 17 + 9 = 26, plus contracts 1 and 2 gives 28 in the month.
        for (int k = 0; k < (i >= 17 ? 3 : 1); ++k)
            addContract(100 + i * 10 + k, "\\\\批量", dept, "2024-05-06", 10);
    }
    TfrmCltStatCx w;
    w.groupList()->setCurrentRow(2);             // this month: '', 工程部, 部00..部19
    // The grid keeps all 22 groups ('', 工程部 and the twenty new ones); only the pie folds small
    // groups together.
    QCOMPARE(w.grid()->model()->rowCount(), 22); // every group in the list
    const QStringList labels = sliceLabels(w);
    // Fifteen slices of their own plus one 其他 slice.
    QCOMPARE(labels.size(), 16);
    // Kept: 部17..部19 (3 of 28 each) and the first twelve of the equal
    // ones in result order; 部10..部16 make 其他.
    QVERIFY(labels.contains("部17 10.7%"));
    QVERIFY(labels.contains("部19 10.7%"));
    QVERIFY(labels.contains("（空） 3.6%"));
    QVERIFY(labels.contains("部09 3.6%"));
    QVERIFY(!labels.join(',').contains("部10"));
    // 部10..部16 are seven one-contract groups: 7/28 = 25.0%.
    QCOMPARE(labels.last(), QString("其他 25.0%"));
    double total = 0;
    for (QPieSlice* s : w.pie()->slices())
        total += s->value();
    // Slice values are contract counts, not amounts: the 28 contracts of the month, including
    // those folded into 其他.
    QCOMPARE(total, 28.0);
}

void TstContractChartGui::printFollowsThePageShown_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    QTest::newRow("chart page") << "tsChart" << QStringList{"/合同档案统计分析直方图", "工程部"}
                                << QStringList{"打印日期", "合计"};
    QTest::newRow("list page") << "tsList"
                               << QStringList{"合同档案统计分析图表", "打印日期:2024年05月20日",
                                              "合计", "工程部", "450.00"}
                               << QStringList{"直方图"};
}

void TstContractChartGui::printFollowsThePageShown()
{
    QFETCH(QString, page);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    TfrmCltStatCx w;
    // A fixed size and an exposed window, so the chart has a real size and can be painted.
    w.resize(1000, 680);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.dateFrom()->setChecked(false);
    w.groupList()->setCurrentRow(2);
    w.pages()->setCurrentWidget(w.findChild<QWidget*>(page));
    w.findChild<QPushButton*>("btnPrint")->click();
    QCOMPARE(m_printed.size(), 1);
    // Either page must fit its output on a single page.
    QCOMPARE(m_pages, 1);
    const QString text = m_printed.first();
    for (const QString& s : shown)
        QVERIFY2(text.contains(s), qPrintable(s + " not in: " + text));
    for (const QString& s : notShown)
        QVERIFY2(!text.contains(s), qPrintable(s + " in: " + text));
}

void TstContractChartGui::templatePrintNeedsAResult()
{
    // An operator template in the moustache-like form: Memo1 and Memo2 are single fields, and the
    // frxDM section repeats once per result row.
    writeFile(ReportTemplates::operatorPath("frStatFx"),
              "<html><body><p>标题{{Memo1}} 方式{{Memo2}}</p>"
              "{{#frxDM}}<p>组{{F_name}} 数{{F_num}} 额{{F_totalprice}}</p>{{/frxDM}}"
              "</body></html>");
    TfrmCltStatCx w;
    auto* report = w.findChild<QPushButton*>("tbReport");
    QCOMPARE(report->text(), QString("打印"));
    // With no result yet, printing does nothing and shows nothing (messages are checked empty at
    // the end).
    report->click(); // before the first run
    QCOMPARE(m_printed.size(), 0);
    w.dateFrom()->dateEdit()->setDate(QDate(2030, 1, 1)); // a run that finds nothing
    report->click();
    // A run with no rows is treated like no result at all.
    QCOMPARE(m_printed.size(), 0);
    w.dateFrom()->dateEdit()->setDate(QDate(2024, 5, 1));
    // The month's department result: '' with 300.00 and 工程部 with 100.00, in that order.
    w.groupList()->setCurrentRow(2);
    report->click();
    QCOMPARE(m_printed.size(), 1);
    const QString text = m_printed.first();
    // (门 comes back from the PDF as a radical.)
    QVERIFY2(text.contains("标题部"), qPrintable(text));
    // Memo2 carries the chart title, which starts with the grouping name.
    QVERIFY2(text.contains("/合同档案统计分析直方图方式部"), qPrintable(text));
    QVERIFY2(text.contains("组数1额300.00组工程部数1额100.00"), qPrintable(text));
    QVERIFY(m_ui->messages().isEmpty());
}

void TstContractChartGui::pictureIsAReadablePng()
{
    TfrmCltStatCx w;
    w.resize(1000, 680);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.groupList()->setCurrentRow(2);
    QTemporaryDir out;
    const QString path = out.filePath("图表");
    // Cancelled: nothing written.
    m_ui->queueFile(QString());
    w.findChild<QPushButton*>("tbSavePicture")->click();
    // A cancelled dialog writes no file at all.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{});
    m_ui->queueFile(path);
    w.findChild<QPushButton*>("tbSavePicture")->click();
    QCOMPARE(m_ui->dialogs().last().type, QString("save"));
    // The suffix is added; no temporary file stays behind.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{"图表.png"});
    QImageReader reader(path + ".png");
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY(!image.isNull());
    // A minimum size, so the picture is taken of the chart at a working size, not of a collapsed
    // widget.
    QVERIFY(image.width() >= 640 && image.height() >= 420);
    // Not a blank page: the slices have colour.
    QSet<QRgb> colours;
    // Sampling every seventh pixel in both directions is enough to tell coloured slices from a
    // blank page.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() > 5);
    QVERIFY(m_ui->messages().isEmpty());

    // A folder that cannot take the file: said, nothing left.
    m_ui->queueFile(out.filePath("无此文件夹/图表.png"));
    w.findChild<QPushButton*>("tbSavePicture")->click();
    QVERIFY(m_ui->lastText().startsWith("图片保存失败"));
    QCOMPARE(m_ui->lastKind(), int(mkError));
}

void TstContractChartGui::action401OpensTheWindow()
{
    TFrmMain main;
    main.ApplySession();
    main.PrepareFirstShow();
    main.show();
    QString opened;
    int runs = -1;
    onModal([&](QWidget* w) {
        opened = w->objectName();
        if (auto* chart = qobject_cast<TfrmCltStatCx*>(w))
            runs = chart->runCount();
        w->close();
    });
    // onModal receives the window opened by action 401 and closes it, so trigger() returns; a run
    // count of 0 shows opening the window started no run.
    main.commands()->action(401)->trigger();
    QCOMPARE(opened, QString("TfrmCltStatCx"));
    QCOMPARE(runs, 0);
    QVERIFY(!m_ui->texts().contains("此功能尚未提供"));
}

// Pictures of the window on the demo database (CONTRACT_SCREENSHOTS).
void TstContractChartGui::screenshotsOnDemoData()
{
    // Runs only when screenshots are requested; the pictures are taken on the demo database
    // instead of the seeded table.
    SCREENSHOTS_ONLY();
    QTemporaryDir demo;
    QVERIFY(reconnectToDemoDatabase(m_dm, demo.path()));
    // With the runner removed the real preview dialog opens, and the onModal handler below
    // captures and closes it.
    setPrintPreviewRunner({});
    TfrmCltStatCx w;
    w.resize(1100, 720);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.dateFrom()->setChecked(false);
    w.dateTo()->setChecked(false);
    // Short waits let the window repaint before each capture.
    QTest::qWait(100);
    saveScreenshot(&w, "chart-list-types");
    w.pages()->setCurrentIndex(0);
    QTest::qWait(100);
    saveScreenshot(&w, "chart-types");
    w.groupList()->setCurrentRow(6);
    QTest::qWait(100);
    saveScreenshot(&w, "chart-client2");
    onModal([](QWidget* preview) {
        preview->resize(1000, 760);
        QTest::qWait(200);
        saveScreenshot(preview, "chart-print-preview");
        preview->close();
    });
    w.findChild<QPushButton*>("btnPrint")->click();
    w.pages()->setCurrentIndex(1);
    QTest::qWait(100);
    saveScreenshot(&w, "chart-list-client2");
    // The picture is written to the screenshot folder through the queued save-dialog answer.
    m_ui->queueFile(qEnvironmentVariable("CONTRACT_SCREENSHOTS") + "/chart-saved.png");
    w.savePicture();
}

QTEST_MAIN(TstContractChartGui)
#include "tst_contractchart_gui.moc"
