/*
 * Runs the main window's report commands against three contracts and two receipts, with the
 * operator's templates replaced by small ones whose markers make the printed text easy to check.
 * init installs a print preview runner that prints each report to a numbered PDF in the temporary
 * folder and stores its text with all whitespace removed. previewOf triggers a command by number
 * and returns the newest stored text, or an empty string when the command printed nothing. cleanup
 * removes the runner before it deletes the main window and closes the fixture.
 */
#include "browser/DetailPages.h"
#include "browser/MainCommands.h"
#include "browser/TFrmMain.h"
#include "common/DataGrid.h"
#include "common/GridPrint.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/ScriptedDialogs.h"
#include "reports/ReportTemplates.h"
#include "reports/TfrmReportMan.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

// The main window's report commands and its report manager: the list as the
// grid shows it, and the records of the contract that is current now.
class TstReportCommandsGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordsOfTheCurrentContract();
    void listFollowsFilterAndOrder();
    void emptyListPrintsNothing();
    void reportManagerOpens();

private:
    void addContract(int link, const QString& code, const QString& name);
    void addReceipt(int link, const QString& marker);
    // Runs a command and gives the previewed text (empty when nothing was shown).
    QString previewOf(int command);
    void select(const QString& code);

    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    TFrmMain* m_main = nullptr;
    QStringList m_previews;
};

void TstReportCommandsGui::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TstReportCommandsGui::init()
{
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    addContract(1, "HT-A", "甲合同");
    addContract(2, "HT-B", "乙合同");
    addContract(3, "HT-C", "丙工程");
    // Contracts A and B get one receipt each; C gets none.
    addReceipt(1, "甲款");
    addReceipt(2, "乙款");
    // Templates of the operator's, with the markers and nothing else.
    writeFile(ReportTemplates::operatorPath("frHtShouKuan"),
              "<html><body><p>当前：{{F_name}}</p>"
              "{{#frxDetail1}}<p>款项：{{F_OLDcode}}</p>{{/frxDetail1}}</body></html>");
    writeFile(ReportTemplates::operatorPath("frHtList"),
              "<html><body>{{#frxMain}}<p>列表：{{F_name}}</p>{{/frxMain}}</body></html>");
    EstablishSession(*m_dm, "admin");
    m_main = new TFrmMain;
    m_main->ApplySession();
    m_main->PrepareFirstShow();
    m_main->show();
    m_previews.clear();
    // The runner gets the printer and a paint callback: it points the printer at a PDF file,
    // paints, and keeps the text read back from that file.
    setPrintPreviewRunner([this](QPrinter* printer, const std::function<void(QPrinter*)>& paint) {
        // Files are numbered by how many previews came before, so each printed report has a file
        // of its own.
        const QString path = m_exe->file(QStringLiteral("preview%1.pdf").arg(m_previews.size()));
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        paint(printer);
        // Read back in NFKC: the full-width colons come as ASCII ones.
        m_previews << pdfText(path).remove(QRegularExpression("\\s"));
    });
}

void TstReportCommandsGui::cleanup()
{
    // Removed first, because the runner captures this and must not run once the test's state is
    // torn down.
    setPrintPreviewRunner({});
    delete m_main;
    m_main = nullptr;
    closeModalWindows();
    closeDataFixture(m_exe, m_ui, m_dm);
}

void TstReportCommandsGui::addContract(int link, const QString& code, const QString& name)
{
    QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_code, F_name, F_date) "
                          "VALUES(:l, :c, :n, '2024-01-02')",
                          {{":l", link}, {":c", code}, {":n", name}}));
}

void TstReportCommandsGui::addReceipt(int link, const QString& marker)
{
    QVERIFY(m_dm->ExecSql("INSERT INTO t_SKrec(F_cltID, F_date, F_OLDcode, F_YSdate, F_SKdate) "
                          "VALUES(:l, '2024-03-01', :m, '1900-08-14', '1900-08-14')",
                          {{":l", link}, {":m", marker}}));
}

QString TstReportCommandsGui::previewOf(int command)
{
    const qsizetype before = m_previews.size();
    m_main->commands()->action(command)->trigger();
    // Comparing the count before and after tells a command that printed from one that did nothing,
    // even when an earlier preview left text behind.
    return m_previews.size() > before ? m_previews.last() : QString();
}

void TstReportCommandsGui::select(const QString& code)
{
    DataGrid* grid = m_main->contractGrid();
    grid->setCurrentRow(grid->model()->findRow("F_code", code));
}

void TstReportCommandsGui::recordsOfTheCurrentContract()
{
    // A's receipts shown on their page, then B chosen while another page
    // shows: the report holds B's receipts only.
    select("HT-A");
    // A's receipt is seen on page 1, then page 3 is left showing while B is selected; the report
    // is expected to hold B's receipts even though their page is not the one shown.
    m_main->detailPages()->showPage(1);
    QCOMPARE(m_main->detailPages()->grid(1)->model()->rowCount(), 1);
    m_main->detailPages()->showPage(3);
    select("HT-B");
    // The preview of command 304 is expected to carry the markers of the frHtShouKuan template for
    // the current contract.
    const QString text = previewOf(304);
    QVERIFY2(text.contains("当前:乙合同"), qPrintable(text));
    QVERIFY2(text.contains("款项:乙款"), qPrintable(text));
    QVERIFY2(!text.contains("甲款"), qPrintable(text));
    // And back: A's own.
    select("HT-A");
    const QString a = previewOf(304);
    QVERIFY2(a.contains("款项:甲款") && !a.contains("乙款"), qPrintable(a));
    QVERIFY(m_ui->messages().isEmpty());
}

void TstReportCommandsGui::listFollowsFilterAndOrder()
{
    auto* field = m_main->findChild<QComboBox*>("cbbSearchField");
    auto* value = m_main->findChild<QLineEdit*>("edtSearchValue");
    // Filtering on the name field by this text keeps A and B; C's name does not contain it.
    field->setCurrentIndex(field->findText("合同名称"));
    value->setText("合同");
    const QString text = previewOf(307);
    QVERIFY2(text.contains("列表:甲合同") && text.contains("列表:乙合同"), qPrintable(text));
    QVERIFY2(!text.contains("丙工程"), qPrintable(text));
    // In the grid's order, whatever it is after a title click.
    DataGrid* grid = m_main->contractGrid();
    const int nameColumn = grid->model()->columnOfField("F_name");
    // Two header clicks, so that the order is checked against whatever order the grid ends up
    // showing rather than one chosen sort.
    emit grid->view()->horizontalHeader()->sectionClicked(nameColumn);
    emit grid->view()->horizontalHeader()->sectionClicked(nameColumn);
    const QString first = grid->model()->value(0, "F_name").toString();
    const QString second = grid->model()->value(1, "F_name").toString();
    const QString sorted = previewOf(307);
    // The first two grid rows must appear in the report in the same order.
    QVERIFY2(sorted.indexOf("列表:" + first) < sorted.indexOf("列表:" + second),
             qPrintable(sorted));
}

void TstReportCommandsGui::emptyListPrintsNothing()
{
    auto* field = m_main->findChild<QComboBox*>("cbbSearchField");
    field->setCurrentIndex(field->findText("合同名称"));
    m_main->findChild<QLineEdit*>("edtSearchValue")->setText("没有这份");
    // No contract name matches, so the grid is empty.
    QCOMPARE(m_main->contractGrid()->model()->rowCount(), 0);
    // Each of the commands 303 to 313 must print nothing and raise no message when the list is
    // empty.
    for (int command = 303; command <= 313; ++command)
        QCOMPARE(previewOf(command), QString());
    QVERIFY(m_ui->messages().isEmpty());
}

void TstReportCommandsGui::reportManagerOpens()
{
    QString caption;
    int entries = 0;
    // The report manager is modal and blocks inside trigger; this single-shot runs once its event
    // loop starts, reads the dialog and closes it so that trigger returns. If no modal widget is
    // active it does nothing, and the comparisons below fail.
    QTimer::singleShot(0, [&] {
        auto* man = qobject_cast<TfrmReportMan*>(QApplication::activeModalWidget());
        if (!man)
            return;
        caption = man->windowTitle();
        entries = man->findChild<QListWidget*>("lbReports")->count();
        man->close();
    });
    m_main->commands()->action(302)->trigger();
    QCOMPARE(caption, QString("报表管理器"));
    QCOMPARE(entries, 11);
}

QTEST_MAIN(TstReportCommandsGui)
#include "tst_reportcommands_gui.moc"
