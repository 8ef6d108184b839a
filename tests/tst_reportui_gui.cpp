/*
 * GUI tests for the report windows: the preview services and their PDF output, saving to PDF with
 * progress and cancel, the template designer, and the report manager. init installs a
 * print-preview runner that sends every preview to a numbered PDF in a temporary program folder.
 * It records each preview's orientation, whitespace-free text and page count in three parallel
 * lists, and the tests assert on those lists. ScriptedDialogs supplies queued answers, file names
 * and cancel points, and records every message, file dialog and progress dialog for checking.
 * Templates are written to the operator path before a service or designer reads them. Tests that
 * need to inspect a designer install their own designer runner, and cleanup clears both runners
 * and resets the session.
 */
#include "browser/ContractReports.h"
#include "common/GridPrint.h"
#include "data/Session.h"
#include "platform/Language.h"
#include "platform/ScriptedDialogs.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportDocument.h"
#include "reports/ReportServices.h"
#include "reports/ReportTemplates.h"
#include "reports/TfrmReportDesigner.h"
#include "reports/TfrmReportMan.h"
#include "reports/TfrmReportPreview.h"
#include "support/GuiTestSupport.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <optional>

namespace {

using Kind = ReportColumn::Kind;

// Rows "货品1号", "货品2号" ... with a count and an amount.
ReportDataset statRows(int n)
{
    // The three columns carry their display formats: the count uses "0" and the amount uses
    // ",0.00". That format is why row 3's amount of 300.0 appears as "300.00" in previews and
    // PDFs.
    ReportDataset ds(
        QStringLiteral("rows"),
        {{QStringLiteral("F_name"), QStringLiteral("分组"), Kind::Text, {}},
         {QStringLiteral("F_num"), QStringLiteral("合同数"), Kind::Number, QStringLiteral("0")},
         {QStringLiteral("F_totalprice"), QStringLiteral("合同金额"), Kind::Number,
          QStringLiteral(",0.00")}});
    // Row i gets name "货品i号", count i and amount 100·i. n = 0 yields an empty dataset, which the
    // empty-master and design-without-rows cases rely on.
    for (int i = 1; i <= n; ++i) {
        const int r = ds.appendRow();
        ds.setValue(r, 0, QStringLiteral("货品%1号").arg(i));
        ds.setValue(r, 1, i);
        ds.setValue(r, 2, 100.0 * i);
    }
    return ds;
}

// The title STAT becomes the preview window's title suffix, and the page meta asks for A4
// landscape, which the runner checks on the printer. The frxDM section repeats once per master
// row, and frxDM_count prints the number of rows. The frxDD section repeats once per detail row,
// so it prints nothing when no detail dataset is given. sCurKHname, memoDate and PageMaxRow are
// filled from the session or from the answers.
const char* const kStatTemplate =
    "<html><head><title>STAT</title><meta name=\"page\" content=\"A4 landscape\"></head>\n"
    "<body>\n"
    "<p>公司{{sCurKHname}} 日期{{memoDate}}止 每张{{PageMaxRow}}行</p>\n"
    "{{#frxDM}}<p>{{F_name}} 金额{{F_totalprice}}元</p>{{/frxDM}}\n"
    "<p>共{{frxDM_count}}条</p>\n"
    "{{#frxDD}}<p>明细{{F_name}}</p>{{/frxDD}}\n"
    "</body></html>\n";

// Opens a section on line 3 that is never closed.
const char* const kBrokenTemplate = "<html><body>\n"
                                    "<p>{{sCurKHname}}</p>\n"
                                    "{{#frxDM}}<p>{{F_name}}</p>\n"
                                    "</body></html>\n";

// The PDF's text without blanks; radicals read as ideographs.
QString flatPdfText(const QString& path)
{
    // Stripping every whitespace character makes assertions independent of line breaks and gaps in
    // the PDF. For example, the template's "{{F_name}} 金额{{F_totalprice}}元" for row 3 is matched
    // as "货品3号金额300.00元".
    return pdfText(path).remove(QRegularExpression(QStringLiteral("\\s")));
}

// Walks the designer's tvPalette tree one level per path step, comparing captions in column 0. The
// first step is matched against the top-level items. The first matching child wins, so a duplicate
// caption is never reached. It returns nullptr if the tree is absent, if any step has no match, or
// if the path is empty.
QTreeWidgetItem* paletteItem(TfrmReportDesigner* designer, const QStringList& path)
{
    auto* tree = designer->findChild<QTreeWidget*>(QStringLiteral("tvPalette"));
    if (!tree)
        return nullptr;
    QTreeWidgetItem* at = nullptr;
    for (const QString& step : path) {
        QTreeWidgetItem* next = nullptr;
        // A null `at` means the walk is still at the top level, so it counts and indexes top-level
        // items instead of children.
        const int n = at ? at->childCount() : tree->topLevelItemCount();
        for (int i = 0; i < n && !next; ++i) {
            QTreeWidgetItem* child = at ? at->child(i) : tree->topLevelItem(i);
            if (child->text(0) == step)
                next = child;
        }
        if (!next)
            return nullptr;
        at = next;
    }
    return at;
}

} // namespace

// The report windows: preview with PDF, the report services, the designer
// and the report manager.
class TstReportUiGui : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void previewsReachTheRunner_data();
    void previewsReachTheRunner();
    void emptyMasterShowsNothing_data();
    void emptyMasterShowsNothing();
    void brokenTemplateIsSaidAndNotShown();
    void previewDialogShowsThePages();
    void savePdf_data();
    void savePdf();
    void savePdfShowsProgress();
    void stoppedPdfLeavesNoFile_data();
    void stoppedPdfLeavesNoFile();

    void paletteInserts_data();
    void paletteInserts();
    void designServicesOfferTheirVariables_data();
    void designServicesOfferTheirVariables();
    void livePreviewTakesTheFirstRowsAndWarnsUnknownNames();
    void brokenTemplateBlocksSavingAndKeepsTheFile();
    void ctrlSSaves();
    void unwritableSaveIsSaidAndTextKept_data();
    void unwritableSaveIsSaidAndTextKept();
    void restoreDefaultAsks_data();
    void restoreDefaultAsks();
    void closingWithUnsavedChangesAsks_data();
    void closingWithUnsavedChangesAsks();
    void openingABrokenCopyShowsItsLine();
    void previewButtonShowsTheEditedTextOnAllRows();
    void designingAReportWithoutTemplate_data();
    void designingAReportWithoutTemplate();

    void managerListsTheReports();
    void managerDoesNothingWithoutChoiceOrContract_data();
    void managerDoesNothingWithoutChoiceOrContract();
    void designerSaveIsWhatTheNextPreviewShows();

    void screenshots();
    void screenshotInEnglish();

private:
    void writeTemplate(const QString& name, const QByteArray& text);
    ReportData statData(int rows) const;
    ReportData contractData() const;
    void pictureListPreview(const QString& name);

    // The temporary program folder. Preview PDFs and test output go there, and one test makes it
    // read-only.
    TempExeDir* m_exe = nullptr;
    // Scripted replacement for message boxes, file dialogs and progress dialogs. It is created
    // fresh for every test, so its recorded lists start empty.
    ScriptedDialogs* m_ui = nullptr;
    // Counts runner calls and also numbers the preview PDF files. It is compared against the
    // expected number of previews.
    int m_previews = 0;
    // Text, page count and orientation of each preview, in the order the runner saw them. Index 0
    // is the first preview of the test.
    QStringList m_texts;
    QList<int> m_pages;
    QList<QPageLayout::Orientation> m_orientations;
};

// Runs before every test function, so each row starts with an empty folder, empty dialog records
// and a known session.
void TstReportUiGui::init()
{
    m_exe = new TempExeDir;
    m_ui = new ScriptedDialogs;
    // These session values reach the templates: SysCode shows up after "公司" and PrintRows as
    // PageMaxRow, giving "每张7行" in the expectations.
    Session.SysCode = QStringLiteral("ACME-Co");
    Session.PrintRows = 7;
    m_previews = 0;
    m_texts.clear();
    m_pages.clear();
    m_orientations.clear();
    // Orientation is recorded before the paint callback runs. This is what lets a test prove that
    // the template's page setting was applied to the printer before the preview was drawn.
    setPrintPreviewRunner([this](QPrinter* printer, const std::function<void(QPrinter*)>& paint) {
        m_orientations << printer->pageLayout().orientation();
        // The post-increment names the first preview preview0.pdf and leaves m_previews at 1,
        // matching the counts the tests compare.
        const QString path = m_exe->file(QStringLiteral("preview%1.pdf").arg(m_previews++));
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        paint(printer);
        // The file is read back only after paint has written it. Text and page count are appended
        // together, so m_texts and m_pages stay index-aligned.
        m_texts << flatPdfText(path);
        m_pages << pdfPages(path);
    });
    // Starts each test with no designer runner. Tests that need to look inside the designer
    // install their own.
    setReportDesignerRunner({});
}

void TstReportUiGui::cleanup()
{
    // Several tests install runners whose lambdas capture locals by reference. Clearing both
    // runners here keeps any later call from reaching those destroyed locals.
    setPrintPreviewRunner({});
    setReportDesignerRunner({});
    // Modal windows are closed while the scripted dialogs still exist, before m_ui is deleted
    // below.
    closeModalWindows();
    // Resets SysCode, PrintRows and any other session state so none leaks into the next test.
    Session = SessionData();
    delete m_ui;
    m_ui = nullptr;
    delete m_exe;
    m_exe = nullptr;
}

void TstReportUiGui::writeTemplate(const QString& name, const QByteArray& text)
{
    // Writes the operator's copy of the template, the same path the services and the designer read
    // and that save writes.
    writeFile(ReportTemplates::operatorPath(name), text);
}

// Renames the rows dataset to frxDM so the stat template's master section and count find it. It
// also adds the memoDate variable that the answers supply in the other services.
ReportData TstReportUiGui::statData(int rows) const
{
    ReportDataset ds = statRows(rows);
    ds.setName(QStringLiteral("frxDM"));
    ReportData data;
    data.addDataset(ds);
    data.setVariable(QStringLiteral("memoDate"), QStringLiteral("2024-01"));
    return data;
}

// The main window's contract datasets with two contracts, the second current.
ReportData TstReportUiGui::contractData() const
{
    // Starting from the catalogue's empty data for frHtList gives exactly the contract columns the
    // list template expects. The entry is dereferenced without a check, so it must exist.
    ReportData data = FindReportCatalogueEntry(QStringLiteral("frHtList"))->emptyData();
    ReportDataset* main = data.dataset(QStringLiteral("frxMain"));
    const int code = main->columnIndex(QStringLiteral("F_code"));
    const int name = main->columnIndex(QStringLiteral("F_name"));
    for (int i = 1; i <= 2; ++i) {
        const int r = main->appendRow();
        main->setValue(r, code, QStringLiteral("甲00%1").arg(i));
        main->setValue(r, name, QStringLiteral("合同名%1").arg(i));
    }
    // Row index 1 makes the second contract current. Top-level fields then read it, which is why
    // the designer-save test expects "已存甲002号".
    main->setCurrentRow(1);
    data.setMaster(QStringLiteral("frxMain"));
    return data;
}

// The service column selects which preview function is called. The shown and notShown columns list
// substrings that must or must not appear in the flattened PDF text.
void TstReportUiGui::previewsReachTheRunner_data()
{
    QTest::addColumn<int>("service");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    // 0 PreviewReport, 1 PreviewMasterDetailReport, 2 PreviewReportData
    QTest::newRow("one dataset with the screen's answer")
        << 0
        << QStringList{"公司ACME-Co", "日期2024-01止", "每张7行", "货品3号金额300.00元", "共3条"}
        << QStringList{"明细"};
    // The master has 3 rows and the detail 2, so "明细货品2号" appears but "明细货品3号" cannot.
    QTest::newRow("master and detail")
        << 1 << QStringList{"公司ACME-Co", "货品1号金额100.00元", "共3条", "明细货品2号"}
        << QStringList{"明细货品3号"};
    // Here memoDate comes from statData's own variable, not from answers, while sCurKHname and
    // PageMaxRow are added from the session.
    QTest::newRow("whole data, session values added")
        << 2 << QStringList{"公司ACME-Co", "日期2024-01止", "每张7行", "共3条"}
        << QStringList{"明细"};
}

void TstReportUiGui::previewsReachTheRunner()
{
    QFETCH(int, service);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    writeTemplate(QStringLiteral("frStatFx"), kStatTemplate);
    // The answers map supplies memoDate to the two services that take a bare dataset. statData
    // carries it itself.
    const ReportAnswers answers{{QStringLiteral("memoDate"), QStringLiteral("2024-01")}};
    bool shownOk = false;
    switch (service) {
    case 0:
        shownOk = PreviewReport(QStringLiteral("frStatFx"), statRows(3), answers);
        break;
    case 1:
        shownOk = PreviewMasterDetailReport(QStringLiteral("frStatFx"), statRows(3), statRows(2),
                                            answers);
        break;
    default:
        shownOk = PreviewReportData(QStringLiteral("frStatFx"), statData(3));
        break;
    }
    // Each service returns true only when a preview was shown. Exactly one preview of one page is
    // expected for three rows.
    QVERIFY(shownOk);
    QCOMPARE(m_previews, 1);
    // QList::value returns 0 when no preview was recorded, so a missing preview fails the
    // comparison instead of indexing out of range.
    QCOMPARE(m_pages.value(0), 1);
    // The template's paper reaches the printer before the preview shows it.
    QCOMPARE(m_orientations.value(0), QPageLayout::Landscape);
    for (const QString& s : shown)
        QVERIFY2(m_texts.value(0).contains(s), qPrintable(s + " in " + m_texts.value(0)));
    for (const QString& s : notShown)
        QVERIFY2(!m_texts.value(0).contains(s), qPrintable(s));
    // Any message box, even a warning, would fail here. The texts are joined into the failure
    // output for diagnosis.
    QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->texts().join('\n')));
}

// Both rows pass an empty master. The second adds a detail dataset with rows, proving that detail
// rows do not make the report show.
void TstReportUiGui::emptyMasterShowsNothing_data()
{
    QTest::addColumn<bool>("masterDetail");
    QTest::newRow("PreviewReport") << false;
    QTest::newRow("PreviewMasterDetailReport, detail with rows") << true;
}

void TstReportUiGui::emptyMasterShowsNothing()
{
    QFETCH(bool, masterDetail);
    // Even a broken template is not looked at.
    writeTemplate(QStringLiteral("frStatFx"), kBrokenTemplate);
    const bool shown = masterDetail ? PreviewMasterDetailReport(QStringLiteral("frStatFx"),
                                                                statRows(0), statRows(4))
                                    : PreviewReport(QStringLiteral("frStatFx"), statRows(0));
    // An empty master returns false silently: no preview is run and no message box appears,
    // although the template is broken.
    QVERIFY(!shown);
    QCOMPARE(m_previews, 0);
    QVERIFY(m_ui->messages().isEmpty());
}

void TstReportUiGui::brokenTemplateIsSaidAndNotShown()
{
    writeTemplate(QStringLiteral("frStatFx"), kBrokenTemplate);
    QVERIFY(!PreviewReport(QStringLiteral("frStatFx"), statRows(2)));
    QCOMPARE(m_previews, 0);
    // Exactly one error-kind message is expected.
    QCOMPARE(m_ui->messages().size(), 1);
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QVERIFY2(m_ui->lastText().startsWith(QStringLiteral("报表模板 frStatFx.html 第 3 行：")),
             qPrintable(m_ui->lastText()));
}

// Builds 120 rows so the report spans several pages. WriteReportPdf supplies the reference page
// count that the preview widget must match.
void TstReportUiGui::previewDialogShowsThePages()
{
    // The dialog the program shows when no runner is installed, opened
    // without waiting on it.
    ReportDocument report;
    QString why;
    QVERIFY2(report.build(QStringLiteral("frStatFx"), QString::fromUtf8(kStatTemplate),
                          statData(120), &why),
             qPrintable(why));
    const int pages = WriteReportPdf(report, m_exe->file(QStringLiteral("all.pdf")), false, &why);
    QVERIFY2(pages > 1, qPrintable(why));
    QPrinter printer(QPrinter::HighResolution);
    report.applyPageLayout(&printer);
    // The preview window is created directly instead of through the runner, and it is shown
    // without exec, so the test keeps control.
    TfrmReportPreview preview(report, &printer);
    QCOMPARE(preview.objectName(), QStringLiteral("TfrmReportPreview"));
    QCOMPARE(preview.windowTitle(), QStringLiteral("打印预览 - STAT"));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    auto* pagesShown = preview.findChild<QPrintPreviewWidget*>();
    QVERIFY(pagesShown);
    // updatePreview forces the widget to lay out its pages before pageCount is read.
    pagesShown->updatePreview();
    QCOMPARE(pagesShown->pageCount(), pages);
    // Landscape comes from the template's page meta, passed through applyPageLayout to the printer
    // the preview uses.
    QCOMPARE(pagesShown->orientation(), QPageLayout::Landscape);
    QVERIFY(m_ui->messages().isEmpty());
}

// An empty file name makes the scripted save dialog return nothing, which acts as a cancel: no
// file and no message. Replacing an existing file is confirmed inside the file dialog, so no extra
// question appears.
void TstReportUiGui::savePdf_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("message");
    QTest::newRow("new file") << "out.pdf" << false << false << true << "已输出 1 页：";
    QTest::newRow("cancelled") << "" << false << false << false << "";
    QTest::newRow("existing file, replace confirmed in the dialog")
        << "out.pdf" << true << false << true << "已输出 1 页：";
    // The old file exists and its folder is locked, so saving must fail with an error and leave
    // "old" as it was.
    QTest::newRow("folder not writable")
        << "out.pdf" << true << true << false << "PDF 文件没有保存：";
}

void TstReportUiGui::savePdf()
{
    QFETCH(QString, file);
    QFETCH(bool, existing);
    QFETCH(bool, readOnly);
    QFETCH(bool, written);
    QFETCH(QString, message);

    ReportDocument report;
    QString why;
    QVERIFY2(report.build(QStringLiteral("frStatFx"), QString::fromUtf8(kStatTemplate), statData(3),
                          &why),
             qPrintable(why));
    const QString folder = m_exe->file(QStringLiteral("pdf"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("out.pdf"));
    if (existing)
        writeFile(path, "old");
    // The snapshot covers both an absent file and the "old" content, so it can later prove nothing
    // changed either way.
    const FileSnapshot before = snapshotOf(path);

    QPrinter printer(QPrinter::HighResolution);
    report.applyPageLayout(&printer);
    TfrmReportPreview preview(report, &printer);
    // The save action must exist under its object name with the expected caption, and a button
    // with its own object name must also be present.
    auto* action = preview.findChild<QAction*>(QStringLiteral("actSavePdf"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("保存为PDF"));
    QVERIFY(preview.findChild<QWidget*>(QStringLiteral("btnSavePdf")));

    // Queues the answer for the next file dialog. A null string stands for the user cancelling.
    m_ui->queueFile(file.isEmpty() ? QString() : QDir(folder).filePath(file));
    {
        // The optional holds the lock only in the read-only row. Its scope ends right after the
        // trigger, so the folder is writable again for the checks and for cleanup.
        std::optional<ReadOnlyFolder> locked;
        if (readOnly) {
            locked.emplace(folder);
            QVERIFY(locked->holds());
        }
        action->trigger();
    }
    // One save dialog, with a filter that offers *.pdf, is expected even when the user cancels.
    QCOMPARE(m_ui->dialogs().size(), 1);
    QCOMPARE(m_ui->dialogs().first().type, QStringLiteral("save"));
    QVERIFY(m_ui->dialogs().first().filter.contains(QStringLiteral("*.pdf")));
    if (message.isEmpty()) {
        QVERIFY(m_ui->messages().isEmpty());
    } else {
        QCOMPARE(m_ui->messages().size(), 1);
        QVERIFY2(m_ui->lastText().startsWith(message), qPrintable(m_ui->lastText()));
        // A successful write is reported as information, and a failed one as an error.
        QCOMPARE(m_ui->lastKind(), written ? int(mkInfo) : int(mkError));
    }
    if (written) {
        QVERIFY2(flatPdfText(path).contains(QStringLiteral("货品3号金额300.00元")),
                 qPrintable(flatPdfText(path)));
        QCOMPARE(pdfPages(path), 1);
    } else {
        QCOMPARE(snapshotOf(path), before);
    }
    // No temporary file is left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             (written || existing) ? QStringList{QStringLiteral("out.pdf")} : QStringList{});
}

// Saving a multi-page report through SaveReportPdf must show one cancellable progress dialog that
// finishes without being cancelled.
void TstReportUiGui::savePdfShowsProgress()
{
    ReportDocument report;
    QString why;
    QVERIFY2(report.build(QStringLiteral("frStatFx"), QString::fromUtf8(kStatTemplate),
                          statData(120), &why),
             qPrintable(why));
    const QString path = m_exe->file(QStringLiteral("many.pdf"));
    m_ui->queueFile(path);
    const int pages = SaveReportPdf(report);
    QVERIFY(pages > 1);
    QCOMPARE(m_ui->progresses().size(), 1);
    const ScriptedDialogs::Progress& p = m_ui->progresses().first();
    QCOMPARE(p.title, QStringLiteral("保存为PDF"));
    QVERIFY(p.cancellable);
    QVERIFY(!p.cancelled);
    QVERIFY(p.finished);
    // The layout first (busy), then every page.
    QCOMPARE(p.reports, pages + 2);
    QCOMPARE(p.lastDone, qint64(pages));
    QCOMPARE(p.lastTotal, qint64(pages));
    QCOMPARE(pdfPages(path), pages);
    // The final information message states the page count and the native form of the chosen path.
    QCOMPARE(m_ui->lastText(),
             QStringLiteral("已输出 %1 页：%2").arg(pages).arg(QDir::toNativeSeparators(path)));

    // The preview's pages show their progress too, without a stop button
    // (a printer would keep what was painted).
    ShowReportPreview(report);
    QCOMPARE(m_pages.size(), 1);
    QCOMPARE(m_pages.last(), pages);
    // The preview adds a second progress record that cannot be cancelled.
    QCOMPARE(m_ui->progresses().size(), 2);
    QVERIFY(!m_ui->progresses().last().cancellable);
    QVERIFY(m_ui->progresses().last().finished);
}

// stopAt is the progress report after which the scripted dialog presses cancel. 1 stops during
// layout, and 4 stops while pages are being written.
void TstReportUiGui::stoppedPdfLeavesNoFile_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("stopAt");
    QTest::newRow("new file, stopped while laying out") << false << 1;
    QTest::newRow("new file, stopped on a later page") << false << 4;
    QTest::newRow("existing file, stopped on a later page") << true << 4;
}

void TstReportUiGui::stoppedPdfLeavesNoFile()
{
    QFETCH(bool, existing);
    QFETCH(int, stopAt);
    ReportDocument report;
    QString why;
    QVERIFY2(report.build(QStringLiteral("frStatFx"), QString::fromUtf8(kStatTemplate),
                          statData(120), &why),
             qPrintable(why));
    const QString folder = m_exe->file(QStringLiteral("pdf"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("out.pdf"));
    if (existing)
        writeFile(path, "old");
    const FileSnapshot before = snapshotOf(path);

    m_ui->queueFile(path);
    m_ui->queueCancelAfter(stopAt);
    // A stopped save returns 0 pages.
    QCOMPARE(SaveReportPdf(report), 0);
    QCOMPARE(m_ui->progresses().size(), 1);
    QVERIFY(m_ui->progresses().first().cancelled);
    // The number of reports equals stopAt, so nothing more was reported after the cancel.
    QCOMPARE(m_ui->progresses().first().reports, stopAt);
    // No message, no new file, the old one untouched, nothing left beside it.
    QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->texts().join(QLatin1Char('\n'))));
    QCOMPARE(snapshotOf(path), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             existing ? QStringList{QStringLiteral("out.pdf")} : QStringList{});
}

// before, selStart and selEnd set the editor's text and selection. item is the palette path to
// double-click. after and cursor are the expected text and caret position.
void TstReportUiGui::paletteInserts_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selEnd");
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    // The inserted field is 10 characters long at position 1, so the caret lands at 11, just
    // before "B".
    QTest::newRow("field") << "AB" << 1 << 1 << QStringList{"数据集", "frxDM", "F_name"}
                           << "A{{F_name}}B" << 11;
    // The caret at 14 sits after the wrapped "SEL": "x" is 1 character, the opening tag 10 and
    // "SEL" 3. It stays before the closing tag.
    QTest::newRow("section wraps the selection")
        << "xSELy" << 1 << 4 << QStringList{"数据集", "frxDM"} << "x{{#frxDM}}SEL{{/frxDM}}y" << 14;
    // With nothing selected, the caret is placed at 10, between the two section tags, ready to
    // type the section's body.
    QTest::newRow("empty section, cursor inside")
        << "" << 0 << 0 << QStringList{"数据集", "frxDD"} << "{{#frxDD}}{{/frxDD}}" << 10;
    QTest::newRow("count") << "" << 0 << 0 << QStringList{"数据集", "frxDM", "frxDM_count"}
                           << "{{frxDM_count}}" << 15;
    // "{{frxDM_sum_F_totalprice}}" is 26 characters, so the caret ends right after it.
    QTest::newRow("sum") << "" << 0 << 0
                         << QStringList{"数据集", "frxDM", "合计", "frxDM_sum_F_totalprice"}
                         << "{{frxDM_sum_F_totalprice}}" << 26;
    QTest::newRow("variable") << "" << 0 << 0 << QStringList{"变量", "memoDate"} << "{{memoDate}}"
                              << 12;
    // The 18-character opening tag, the 16-character field and the 18-character closing tag add up
    // to 52, so the caret ends after the whole construct.
    QTest::newRow("capitals of a field")
        << "" << 0 << 0 << QStringList{"函数", "MoneyMinToBig", "F_totalprice"}
        << "{{#MoneyMinToBig}}{{F_totalprice}}{{/MoneyMinToBig}}" << 52;
    // The selected "{{F_num}}" is 9 characters and gets wrapped. The caret stops at 27, after the
    // field and before the closing tag.
    QTest::newRow("capitals around the selection")
        << "{{F_num}}" << 0 << 9 << QStringList{"函数", "MoneyMinToBig"}
        << "{{#MoneyMinToBig}}{{F_num}}{{/MoneyMinToBig}}" << 27;
    // Double-clicking a heading leaves the text alone, and the caret stays at 1.
    QTest::newRow("heading inserts nothing") << "AB" << 1 << 1 << QStringList{"变量"} << "AB" << 1;
}

void TstReportUiGui::paletteInserts()
{
    QFETCH(QString, before);
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    QFETCH(QStringList, item);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    // A master frxDM with 2 rows and a detail frxDD give the palette both datasets, which the
    // section rows need.
    ReportData data = statData(2);
    ReportDataset detail = statRows(1);
    detail.setName(QStringLiteral("frxDD"));
    data.addDataset(detail);
    data.setMaster(QStringLiteral("frxDM"));
    TfrmReportDesigner designer(QStringLiteral("frStatFx"), data);
    QVERIFY(designer.loadTemplate());
    auto* editor = designer.findChild<QPlainTextEdit*>(QStringLiteral("memTemplate"));
    QVERIFY(editor);
    // setPlainText puts the caret at the end, so the selection is rebuilt afterwards: the anchor
    // at selStart and the position at selEnd.
    editor->setPlainText(before);
    QTextCursor c = editor->textCursor();
    c.setPosition(selStart);
    c.setPosition(selEnd, QTextCursor::KeepAnchor);
    editor->setTextCursor(c);

    QTreeWidgetItem* it = paletteItem(&designer, item);
    QVERIFY2(it, qPrintable(item.join('/')));
    auto* tree = designer.findChild<QTreeWidget*>(QStringLiteral("tvPalette"));
    // Emitting the signal directly runs the palette's handler without showing the window or
    // clicking.
    emit tree->itemDoubleClicked(it, 0);
    QCOMPARE(editor->toPlainText(), after);
    QCOMPARE(editor->textCursor().position(), cursor);
}

// The service column picks DesignReport with variable set 0, 1 or 2, or the master-detail design
// service for 3. Each set must offer exactly the listed variables.
void TstReportUiGui::designServicesOfferTheirVariables_data()
{
    QTest::addColumn<int>("service");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("notOffered");
    QTest::newRow("DesignReport, set 0")
        << 0 << QStringList{"sCurKHname", "memoDate"} << QStringList{"memoCaption"};
    QTest::newRow("DesignReport, set 1")
        << 1 << QStringList{"sCurKHname", "memoDate", "memoCaption"} << QStringList{};
    QTest::newRow("DesignReport, set 2")
        << 2 << QStringList{"sCurKHname"} << QStringList{"memoDate", "memoCaption"};
    QTest::newRow("DesignMasterDetailReport")
        << 3 << QStringList{"sCurKHname", "PageMaxRow"} << QStringList{"memoCaption"};
}

void TstReportUiGui::designServicesOfferTheirVariables()
{
    QFETCH(int, service);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, notOffered);
    int runs = 0;
    // The runner is handed the designer before it would be shown, so the palette is checked in
    // place. The "[*]" in the title is Qt's placeholder for the modified marker.
    setReportDesignerRunner([&](TfrmReportDesigner* designer) {
        ++runs;
        QCOMPARE(designer->windowTitle(), QStringLiteral("报表设计 - frShouKuanMan[*]"));
        QVERIFY(designer->text().contains(QStringLiteral("{{#frxDM}}")));
        for (const QString& v : offered)
            QVERIFY2(paletteItem(designer, {QStringLiteral("变量"), v}), qPrintable(v));
        for (const QString& v : notOffered)
            QVERIFY2(!paletteItem(designer, {QStringLiteral("变量"), v}), qPrintable(v));
        // The master's fields, from the data and from the report's catalogue.
        QVERIFY(paletteItem(designer, {"数据集", "frxDM", "F_name"}));
        // statRows has no c_date column, so this palette item can only come from the frShouKuanMan
        // catalogue entry.
        QVERIFY(paletteItem(designer, {"数据集", "frxDM", "c_date"}));
    });
    // Designing needs no rows.
    const bool shown =
        service == 3
            ? DesignMasterDetailReport(QStringLiteral("frShouKuanMan"), statRows(0), statRows(0))
            : DesignReport(QStringLiteral("frShouKuanMan"), statRows(0), service);
    // The design services return true even with empty datasets, and the runner must run exactly
    // once.
    QVERIFY(shown);
    QCOMPARE(runs, 1);
    QVERIFY(m_ui->messages().isEmpty());
}

void TstReportUiGui::livePreviewTakesTheFirstRowsAndWarnsUnknownNames()
{
    // 250 rows, of which the live preview must show only the first 200.
    TfrmReportDesigner designer(QStringLiteral("frStatFx"), statData(250));
    QVERIFY(designer.loadTemplate());
    auto* preview = designer.findChild<QTextBrowser*>(QStringLiteral("tbPreview"));
    auto* timer = designer.findChild<QTimer*>(QStringLiteral("tmRefresh"));
    QVERIFY(preview && timer);

    designer.setText(QStringLiteral("<p>{{#frxDM}}[{{F_name}}]{{/frxDM}} N={{frxDM_count}}</p>"));
    QVERIFY(designer.isModified());
    // An edit waits for the timer; what it runs is refreshPreview.
    QVERIFY(timer->isActive());
    designer.refreshPreview();
    // Calling refreshPreview directly stops the pending timer, so the edit is not rendered twice.
    QVERIFY(!timer->isActive());
    const QString shown = preview->toPlainText();
    // Row 200 is shown and row 201 is not. The count also reads 200, and the status line mentions
    // 200.
    QVERIFY(shown.contains(QStringLiteral("[货品200号]")));
    QVERIFY2(!shown.contains(QStringLiteral("[货品201号]")), qPrintable(shown.right(80)));
    QVERIFY(shown.contains(QStringLiteral("N=200")));
    QVERIFY2(designer.statusText().contains(QStringLiteral("200")),
             qPrintable(designer.statusText()));

    // F_nosuch is a name the data lacks. It renders as nothing, so "X{{F_nosuch}}Y" shows as "XY".
    designer.setText(QStringLiteral("<p>X{{F_nosuch}}Y</p>\n<p>Z</p>"));
    designer.refreshPreview();
    QVERIFY2(designer.statusText().contains(QStringLiteral("F_nosuch")),
             qPrintable(designer.statusText()));
    QVERIFY(designer.statusText().contains(QStringLiteral("第 1 行")));
    // A name the data lacks is warned, not a fault: the preview still shows.
    QVERIFY(preview->toPlainText().contains(QStringLiteral("XY\nZ")));
    QCOMPARE(designer.errorLine(), 0);
}

// A template that does not parse must stop save with an error message and leave the operator copy
// byte-for-byte unchanged.
void TstReportUiGui::brokenTemplateBlocksSavingAndKeepsTheFile()
{
    writeTemplate(QStringLiteral("frStatFx"), kStatTemplate);
    const QString path = ReportTemplates::operatorPath(QStringLiteral("frStatFx"));
    const FileSnapshot before = snapshotOf(path);
    TfrmReportDesigner designer(QStringLiteral("frStatFx"), statData(2));
    QVERIFY(designer.loadTemplate());
    QCOMPARE(designer.text(), QString::fromUtf8(kStatTemplate));
    designer.setText(QString::fromUtf8(kBrokenTemplate));
    designer.refreshPreview();
    // errorLine is 1-based, while the editor's blockNumber below is 0-based. 3 and 2 name the same
    // line.
    QCOMPARE(designer.errorLine(), 3);
    QVERIFY2(designer.statusText().startsWith(QStringLiteral("报表模板 frStatFx.html 第 3 行：")),
             qPrintable(designer.statusText()));

    QVERIFY(!designer.save());
    QCOMPARE(m_ui->messages().size(), 1);
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QVERIFY(m_ui->lastText().startsWith(QStringLiteral("报表模板 frStatFx.html 第 3 行：")));
    QVERIFY(m_ui->lastText().contains(QStringLiteral("没有保存")));
    auto* editor = designer.findChild<QPlainTextEdit*>(QStringLiteral("memTemplate"));
    // After the failed save, the caret is moved to the faulty line.
    QCOMPARE(editor->textCursor().blockNumber(), 2);
    // The broken text stays in the editor and stays marked modified, so nothing typed is lost.
    QCOMPARE(designer.text(), QString::fromUtf8(kBrokenTemplate));
    QVERIFY(designer.isModified());
    QCOMPARE(snapshotOf(path), before);
}

void TstReportUiGui::ctrlSSaves()
{
    TfrmReportDesigner designer(QStringLiteral("frStatFx"), statData(2));
    QVERIFY(designer.loadTemplate());
    // The shortcut needs a shown window and a focused editor, or the key press would go nowhere.
    designer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&designer));
    auto* editor = designer.findChild<QPlainTextEdit*>(QStringLiteral("memTemplate"));
    editor->setFocus();
    designer.setText(QStringLiteral("<p>CTRL-S {{sCurKHname}}</p>"));
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    const QString path = ReportTemplates::operatorPath(QStringLiteral("frStatFx"));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    // The saved file holds exactly the edited text in UTF-8, with nothing added.
    QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("<p>CTRL-S {{sCurKHname}}</p>"));
    QVERIFY(!designer.isModified());
    // After saving, both the designer's flag and the window's modified marker are cleared.
    QVERIFY(!designer.isWindowModified());
    QVERIFY(m_ui->messages().isEmpty());
}

void TstReportUiGui::unwritableSaveIsSaidAndTextKept_data()
{
    // With a copy present, the template folder itself is locked. Without one, the program folder
    // is locked, so the template folder cannot be created.
    QTest::addColumn<bool>("copyExists");
    QTest::newRow("Qr/ read-only") << true;
    QTest::newRow("no Qr/, program folder read-only") << false;
}

void TstReportUiGui::unwritableSaveIsSaidAndTextKept()
{
    QFETCH(bool, copyExists);
    const QString path = ReportTemplates::operatorPath(QStringLiteral("frStatFx"));
    if (copyExists)
        writeTemplate(QStringLiteral("frStatFx"), kStatTemplate);
    const FileSnapshot before = snapshotOf(path);
    TfrmReportDesigner designer(QStringLiteral("frStatFx"), statData(2));
    QVERIFY(designer.loadTemplate());
    const QString edited = QStringLiteral("<p>EDITED {{sCurKHname}}</p>");
    designer.setText(edited);
    {
        // The lock is released at the end of this block, so the checks and cleanup run on a
        // writable folder again.
        ReadOnlyFolder locked(copyExists ? ReportTemplates::folder() : m_exe->path());
        QVERIFY(locked.holds());
        QVERIFY(!designer.save());
    }
    QCOMPARE(m_ui->messages().size(), 1);
    QCOMPARE(m_ui->lastKind(), int(mkError));
    const QString named = QDir::toNativeSeparators(ReportTemplates::folder());
    // In both rows, the error message names the template folder in native separators.
    QVERIFY2(m_ui->lastText().contains(named), qPrintable(m_ui->lastText()));
    QCOMPARE(designer.text(), edited);
    QVERIFY(designer.isModified());
    QCOMPARE(snapshotOf(path), before);
}

void TstReportUiGui::restoreDefaultAsks_data()
{
    // Answer 1 is yes and 2 is no to the restore question.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("restored");
    QTest::newRow("yes") << 1 << true;
    QTest::newRow("no") << 2 << false;
}

void TstReportUiGui::restoreDefaultAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, restored);
    writeTemplate(QStringLiteral("frStatFx"), kStatTemplate);
    const QString path = ReportTemplates::operatorPath(QStringLiteral("frStatFx"));
    TfrmReportDesigner designer(QStringLiteral("frStatFx"), statData(2));
    QVERIFY(designer.loadTemplate());
    designer.setText(QStringLiteral("<p>UNSAVED</p>"));
    m_ui->queueAnswer(answer);
    // Clicking the default button must ask one question, and that question names the operator
    // copy's native path.
    designer.findChild<QPushButton*>(QStringLiteral("btnDefault"))->click();
    QCOMPARE(m_ui->messages().size(), 1);
    QCOMPARE(m_ui->lastKind(), int(mkQuestion));
    QVERIFY(m_ui->lastText().contains(QDir::toNativeSeparators(path)));
    // Yes deletes the operator copy and loads the default text, unmodified. No keeps both the file
    // and the unsaved edit.
    QCOMPARE(QFileInfo::exists(path), !restored);
    if (restored) {
        QCOMPARE(designer.text(), ReportTemplates::defaultText(QStringLiteral("frStatFx")));
        QVERIFY(!designer.isModified());
    } else {
        QCOMPARE(designer.text(), QStringLiteral("<p>UNSAVED</p>"));
        QVERIFY(designer.isModified());
    }
}

void TstReportUiGui::closingWithUnsavedChangesAsks_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    // Answer 0 means nothing is queued: an unedited designer must close without asking. 1 saves, 2
    // discards and 3 cancels.
    QTest::newRow("unchanged: no question") << false << 0 << true << false;
    QTest::newRow("save") << true << 1 << true << true;
    QTest::newRow("discard") << true << 2 << true << false;
    QTest::newRow("cancel") << true << 3 << false << false;
}

void TstReportUiGui::closingWithUnsavedChangesAsks()
{
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    const QString path = ReportTemplates::operatorPath(QStringLiteral("frStatFx"));
    TfrmReportDesigner designer(QStringLiteral("frStatFx"), statData(2));
    QVERIFY(designer.loadTemplate());
    designer.show();
    if (edited)
        designer.setText(QStringLiteral("<p>CLOSING</p>"));
    // An answer is queued only when the row expects a question.
    if (answer)
        m_ui->queueAnswer(answer);
    designer.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    QCOMPARE(m_ui->messages().size(), edited ? 1 : 0);
    if (edited)
        QCOMPARE(m_ui->lastKind(), int(mkQuestionCancel));
    QCOMPARE(designer.isVisible(), !closed);
    // The operator copy exists only after the save answer, because no copy was written before.
    QCOMPARE(QFileInfo::exists(path), saved);
    // Closing the window by its frame asks the same way.
    if (!closed) {
        m_ui->queueAnswer(2);
        designer.close();
        QVERIFY(!designer.isVisible());
        QCOMPARE(m_ui->messages().size(), 2);
    }
}

void TstReportUiGui::openingABrokenCopyShowsItsLine()
{
    // A copy edited by hand outside the program.
    writeTemplate(QStringLiteral("frStatFx"), kBrokenTemplate);
    TfrmReportDesigner designer(QStringLiteral("frStatFx"), statData(2));
    QVERIFY(designer.loadTemplate());
    QCOMPARE(designer.errorLine(), 3);
    auto* editor = designer.findChild<QPlainTextEdit*>(QStringLiteral("memTemplate"));
    QCOMPARE(editor->textCursor().blockNumber(), 2);
    QVERIFY(!designer.isModified());
    QVERIFY(m_ui->messages().isEmpty());
}

void TstReportUiGui::previewButtonShowsTheEditedTextOnAllRows()
{
    // The preview button, unlike the live preview, uses all 250 rows and runs through the
    // installed runner.
    TfrmReportDesigner designer(QStringLiteral("frStatFx"), statData(250));
    QVERIFY(designer.loadTemplate());
    designer.setText(QStringLiteral("<p>未存</p>{{#frxDM}}<p>{{F_name}}</p>{{/frxDM}}"));
    designer.findChild<QPushButton*>(QStringLiteral("btnPreview"))->click();
    QCOMPARE(m_previews, 1);
    // "未存" and the first row's name join because whitespace is stripped from the PDF text.
    QVERIFY(m_texts.value(0).contains(QStringLiteral("未存货品1号")));
    QVERIFY(m_pages.value(0) > 1);
    // Nothing was saved by previewing.
    QVERIFY(designer.isModified());
    // Previewing writes nothing: the text stays modified and no operator copy exists.
    QVERIFY(!QFileInfo::exists(ReportTemplates::operatorPath(QStringLiteral("frStatFx"))));

    // A template that does not parse is said, and not previewed.
    designer.setText(QString::fromUtf8(kBrokenTemplate));
    designer.findChild<QPushButton*>(QStringLiteral("btnPreview"))->click();
    // The broken text gives one error message and no second preview, so m_previews stays 1.
    QCOMPARE(m_previews, 1);
    QCOMPARE(m_ui->messages().size(), 1);
    QVERIFY(m_ui->lastText().startsWith(QStringLiteral("报表模板 frStatFx.html 第 3 行：")));
}

void TstReportUiGui::designingAReportWithoutTemplate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opened");
    // A name with no operator copy and no default opens with an empty text. A path-like name is
    // refused with an error before any designer runs.
    QTest::newRow("no copy, no default: an empty template") << "frNoSuchReport" << true;
    QTest::newRow("not a template name") << "../frStatFx" << false;
}

void TstReportUiGui::designingAReportWithoutTemplate()
{
    QFETCH(QString, name);
    QFETCH(bool, opened);
    QStringList texts;
    // The runner records the text each designer opened with, so the test can check both the call
    // count and the content.
    setReportDesignerRunner([&](TfrmReportDesigner* d) { texts << d->text(); });
    QCOMPARE(DesignReportData(name, statData(1)), opened);
    QCOMPARE(texts, opened ? QStringList{QString()} : QStringList{});
    QCOMPARE(m_ui->messages().size(), opened ? 0 : 1);
    if (!opened)
        QCOMPARE(m_ui->lastKind(), int(mkError));
}

void TstReportUiGui::managerListsTheReports()
{
    // The manager with no data provider is enough to check its list, captions and buttons.
    TfrmReportMan man(ContractReports::managerEntries(), {});
    QCOMPARE(man.objectName(), QStringLiteral("TfrmReportMan"));
    QCOMPARE(man.windowTitle(), QStringLiteral("报表管理器"));
    auto* list = man.findChild<QListWidget*>(QStringLiteral("lbReports"));
    QVERIFY(list);
    QStringList captions;
    for (int i = 0; i < list->count(); ++i)
        captions << list->item(i)->text();
    QCOMPARE(captions,
             (QStringList{"当前合同详单", "当前合同及往来款项", "当前合同及执行情况",
                          "当前合同及变更情况", "当前合同列表", "合同样式一", "合同样式二",
                          "合同样式三", "合同样式四", "当前合同及合同货品", "当前合同及发货记录"}));
    // Nothing is selected at first, and the hint asks the user to choose an entry before designing
    // or previewing.
    QCOMPARE(man.currentEntry(), -1);
    QCOMPARE(man.findChild<QLabel*>(QStringLiteral("lblHint"))->text(),
             QStringLiteral("要设计或预览报表，请先在列表框中选中后再操作"));
    QCOMPARE(man.findChild<QPushButton*>(QStringLiteral("btnDesign"))->text(),
             QStringLiteral("设计"));
    QCOMPARE(man.findChild<QPushButton*>(QStringLiteral("btnPreview"))->text(),
             QStringLiteral("预览"));
    QCOMPARE(man.findChild<QPushButton*>(QStringLiteral("btnClose"))->text(),
             QStringLiteral("关闭"));
    // Every entry has a template of the program.
    for (const ContractReport& r : ContractReports::managerEntries())
        QVERIFY2(FindReportCatalogueEntry(r.templateName), qPrintable(r.templateName));
}

void TstReportUiGui::managerDoesNothingWithoutChoiceOrContract_data()
{
    QTest::addColumn<int>("entry");
    // provider 0 fills contract data, 1 returns false without an error, and 2 returns false with
    // an error text.
    QTest::addColumn<int>("provider"); // 0 data, 1 no contract, 2 a failure
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("designed");
    QTest::addColumn<int>("previewed");
    QTest::addColumn<QString>("message");
    // With nothing chosen, the provider is never asked and nothing happens.
    QTest::newRow("design, nothing chosen") << -1 << 0 << "btnDesign" << 0 << 0 << 0 << "";
    QTest::newRow("preview, nothing chosen") << -1 << 0 << "btnPreview" << 0 << 0 << 0 << "";
    // A provider that returns false without an error text stops silently.
    QTest::newRow("design, no contract") << 4 << 1 << "btnDesign" << 1 << 0 << 0 << "";
    QTest::newRow("preview, no contract") << 4 << 1 << "btnPreview" << 1 << 0 << 0 << "";
    // The provider's error text becomes the only message shown.
    QTest::newRow("preview, data not read")
        << 4 << 2 << "btnPreview" << 1 << 0 << 0 << "读取合同失败";
    QTest::newRow("design") << 0 << 0 << "btnDesign" << 1 << 1 << 0 << "";
    QTest::newRow("preview") << 4 << 0 << "btnPreview" << 1 << 0 << 1 << "";
}

void TstReportUiGui::managerDoesNothingWithoutChoiceOrContract()
{
    QFETCH(int, entry);
    QFETCH(int, provider);
    QFETCH(QString, button);
    QFETCH(int, asked);
    QFETCH(int, designed);
    QFETCH(int, previewed);
    QFETCH(QString, message);
    int calls = 0;
    QList<int> entries;
    QStringList designedNames;
    setReportDesignerRunner([&](TfrmReportDesigner* d) { designedNames << d->templateName(); });
    // The provider gets the chosen entry index, fills the data and reports success. It also counts
    // its calls and records the entries it was asked for.
    TfrmReportMan man(ContractReports::managerEntries(),
                      [&](int e, ReportData* data, QString* error) {
                          ++calls;
                          entries << e;
                          if (provider == 1)
                              return false;
                          if (provider == 2) {
                              *error = QStringLiteral("读取合同失败");
                              return false;
                          }
                          *data = contractData();
                          return true;
                      });
    // setCurrentEntry(-1) must read back -1, leaving nothing selected.
    man.setCurrentEntry(entry);
    QCOMPARE(man.currentEntry(), entry);
    man.findChild<QPushButton*>(button)->click();
    QCOMPARE(calls, asked);
    if (asked)
        QCOMPARE(entries.value(0), entry);
    QCOMPARE(designedNames.size(), designed);
    if (designed)
        QCOMPARE(designedNames.first(), ContractReports::managerEntries().at(entry).templateName);
    QCOMPARE(m_previews, previewed);
    if (message.isEmpty()) {
        QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->texts().join('\n')));
    } else {
        // The messages must be exactly the provider's error text, with nothing added.
        QCOMPARE(m_ui->texts(), QStringList{message});
    }
}

// Entry 4 previews frHtList. The first preview uses the built-in landscape template. After the
// designer saves a portrait copy, the next preview must use that copy.
void TstReportUiGui::designerSaveIsWhatTheNextPreviewShows()
{
    const QString name = QStringLiteral("frHtList");
    TfrmReportMan man(ContractReports::managerEntries(), [&](int, ReportData* data, QString*) {
        *data = contractData();
        return true;
    });
    man.setCurrentEntry(4);
    // Before: the built-in list.
    man.findChild<QPushButton*>(QStringLiteral("btnPreview"))->click();
    QCOMPARE(m_previews, 1);
    QVERIFY(!m_texts.value(0).contains(QStringLiteral("已存")));
    QCOMPARE(m_orientations.value(0), QPageLayout::Landscape);

    // Inside the runner, the designer receives a portrait template, saves it to the operator copy,
    // then closes without a further question because nothing is left unsaved.
    setReportDesignerRunner([&](TfrmReportDesigner* designer) {
        QCOMPARE(designer->templateName(), name);
        designer->setText(QStringLiteral("<html><head><meta name=\"page\" content=\"A4 portrait\">"
                                         "</head><body><p>已存{{F_code}}号</p>\n"
                                         "{{#frxMain}}<p>列表{{F_name}}</p>{{/frxMain}}\n"
                                         "</body></html>"));
        QVERIFY(designer->save());
        designer->reject();
    });
    man.findChild<QPushButton*>(QStringLiteral("btnDesign"))->click();
    QVERIFY(QFileInfo::exists(ReportTemplates::operatorPath(name)));

    man.findChild<QPushButton*>(QStringLiteral("btnPreview"))->click();
    QCOMPARE(m_previews, 2);
    const QString text = m_texts.value(1);
    // "甲002" comes from the current row, the second contract. The section lists both contract
    // names.
    QVERIFY2(text.contains(QStringLiteral("已存甲002号")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("列表合同名1")));
    QVERIFY(text.contains(QStringLiteral("列表合同名2")));
    // The saved copy's portrait page meta now reaches the printer.
    QCOMPARE(m_orientations.value(1), QPageLayout::Portrait);
    QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->texts().join('\n')));
}

void TstReportUiGui::screenshots()
{
    // Skipped unless screenshots are enabled. Clearing the runner lets the real preview dialog
    // open.
    SCREENSHOTS_ONLY();
    setPrintPreviewRunner({});
    pictureListPreview(QStringLiteral("report_preview"));
    // A failed first picture ends the test, so the later pictures are not taken on top of a
    // failure.
    if (QTest::currentTestFailed())
        return;

    const ReportCatalogueEntry* sk = FindReportCatalogueEntry(QStringLiteral("frShouKuanMan"));
    ReportData skData = sk->sampleData(6);
    TfrmReportDesigner designer(QStringLiteral("frShouKuanMan"), skData);
    QVERIFY(designer.loadTemplate());
    designer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&designer));
    QApplication::processEvents();
    saveScreenshot(&designer, QStringLiteral("report_designer"));
    // Removing every closing frxDM tag leaves the section unclosed, producing the error state for
    // the second picture.
    designer.setText(designer.text().replace(QStringLiteral("{{/frxDM}}"), QString()));
    designer.refreshPreview();
    QApplication::processEvents();
    saveScreenshot(&designer, QStringLiteral("report_designer_error"));
    // The edit is still unsaved, so closing asks, and the queued discard answers it.
    m_ui->queueAnswer(2);
    designer.close();

    TfrmReportMan man(ContractReports::managerEntries(), {});
    man.setCurrentEntry(4);
    man.show();
    QVERIFY(QTest::qWaitForWindowExposed(&man));
    saveScreenshot(&man, QStringLiteral("report_manager"));
}

// The contract list report's preview in English: the English layout on the
// data as stored.
void TstReportUiGui::screenshotInEnglish()
{
    SCREENSHOTS_ONLY();
    setPrintPreviewRunner({});
    QVERIFY(Language::install(Language::kEnglish));
    // The guard restores Chinese when the function returns, including an early return from a
    // failed check.
    const auto restore = qScopeGuard([] { Language::install(Language::kChinese); });
    pictureListPreview(QStringLiteral("report-en"));
}

// The preview of the contract list report on twelve sample rows, saved as
// the picture `name`.
void TstReportUiGui::pictureListPreview(const QString& name)
{
    // The catalogue's own template is built on twelve sample rows. sCurKHname is set explicitly so
    // the header has a company name.
    const ReportCatalogueEntry* list = FindReportCatalogueEntry(QStringLiteral("frHtList"));
    ReportData data = list->sampleData(12);
    data.setVariable(QStringLiteral("sCurKHname"), QStringLiteral("璞朔科技有限公司"));
    ReportDocument report;
    QString why;
    QVERIFY2(report.build(QStringLiteral("frHtList"), data, &why), qPrintable(why));
    QPrinter printer(QPrinter::HighResolution);
    // Applying the report's page layout before creating the preview makes the picture show the
    // template's paper orientation.
    report.applyPageLayout(&printer);
    TfrmReportPreview preview(report, &printer);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QApplication::processEvents();
    saveScreenshot(&preview, name);
}

QTEST_MAIN(TstReportUiGui)
#include "tst_reportui_gui.moc"
