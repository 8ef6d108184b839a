/*
 * Tests the report pipeline below the GUI: datasets and report data built in code, the renderer
 * that fills {{…}} markers from them, the unknown-name check, template lookup and saving, the
 * catalogue's default layouts and their English copies, page setup read from a meta tag, the
 * splitting of long tables, and writing built documents to PDF. PDF output is read back with
 * poppler tools, which initTestCase requires. Each test gets a fresh temporary folder, a session
 * reset to a two-decimal money format and a pinned clock, all undone in cleanup.
 */
#include "common/RecordModel.h"
#include "data/Database.h"
#include "data/Session.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/Language.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportData.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRenderer.h"
#include "reports/ReportTemplates.h"
#include "support/MarkingTranslator.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Columns whose field name and title are the same string; text columns carry no format.
ReportColumn textCol(const char* name)
{
    return {QString::fromLatin1(name), QString::fromLatin1(name), ReportColumn::Kind::Text, {}};
}

// Number columns default to the thousands-separated two-decimal format, which shows 1234.56 as
// 1,234.56.
ReportColumn numberCol(const char* name, const QString& format = QStringLiteral(",0.00"))
{
    return {QString::fromLatin1(name), QString::fromLatin1(name), ReportColumn::Kind::Number,
            format};
}

ReportColumn dateCol(const char* name)
{
    return {QString::fromLatin1(name), QString::fromLatin1(name), ReportColumn::Kind::Date, {}};
}

// A dataset of rows given as lists of stored values, in column order.
ReportDataset makeDataset(const QString& name, const QList<ReportColumn>& columns,
                          const QList<QVariantList>& rows)
{
    // Each list in rows becomes one appended row, its values set by position in column order.
    ReportDataset ds(name, columns);
    for (const QVariantList& values : rows) {
        const int r = ds.appendRow();
        for (int c = 0; c < values.size(); ++c)
            ds.setValue(r, c, values.at(c));
    }
    return ds;
}

// Gives the rendered HTML, or on failure a marked string holding the reason, so a comparison
// against the expected text fails with the reason in view; the reason also goes to error when one
// is passed.
QString render(const QString& templateText, const ReportData& data, QString* error = nullptr)
{
    RenderedReport out;
    QString why;
    if (!RenderReportHtml(QStringLiteral("frTest"), templateText, data, &out, &why)) {
        if (error)
            *error = why;
        return QStringLiteral("<failed: %1>").arg(why);
    }
    return out.html;
}

// The lines of seven goods, for the forms of a delivery note.
ReportData deliveryData(int lines, int pageMaxRow)
{
    const ReportCatalogueEntry* e = FindReportCatalogueEntry(QStringLiteral("frXiaoshouOutDept"));
    ReportData data = e->emptyData();
    ReportDataset* master = data.dataset(QStringLiteral("frxDM"));
    const int r = master->appendRow();
    master->setValue(r, master->columnIndex(QStringLiteral("F_code")),
                     QStringLiteral("FH-20240105-001"));
    master->setValue(r, master->columnIndex(QStringLiteral("F_SHemp")), QStringLiteral("王五"));
    ReportDataset* dd = data.dataset(QStringLiteral("frxDD"));
    for (int i = 1; i <= lines; ++i) {
        const int row = dd->appendRow();
        dd->setValue(row, dd->columnIndex(QStringLiteral("F_GDname")),
                     QStringLiteral("货品%1号").arg(i));
        dd->setValue(row, dd->columnIndex(QStringLiteral("F_amount")), i);
        dd->setValue(row, dd->columnIndex(QStringLiteral("F_totalprice")), 10.0 * i);
    }
    // The rows per form go in as text, like every report variable; forms_data shows what values
    // out of range become.
    data.setVariable(QStringLiteral("PageMaxRow"), QString::number(pageMaxRow));
    data.setVariable(QStringLiteral("sCurKHname"), QStringLiteral("璞朔公司"));
    return data;
}

// Qt's PDF writer maps a glyph that Noto Sans CJK shares between an
// ideograph and a radical back to the radical (日 comes out as U+2F47), and
// extraction drops spaces: compare text without blanks, radicals read as
// ideographs.
QString readable(QString text)
{
    // NFKC folds full-width forms, such as the full-width colon, into their ASCII ones before the
    // radicals are mapped.
    text = text.normalized(QString::NormalizationForm_KC);
    static const QList<QPair<char16_t, char16_t>> radicals = {
        {0x2EDA, u'页'}, {0x2ED4, u'门'}, {0x2ED3, u'长'}, {0x2ECB, u'车'}, {0x2EC5, u'见'},
        {0x2EC9, u'贝'}, {0x2EE2, u'马'}, {0x2EE5, u'鱼'}, {0x2EE6, u'鸟'}, {0x2EE9, u'黄'},
        {0x2EDB, u'风'}, {0x2EDC, u'飞'}, {0x2ED8, u'青'}, {0x2EC8, u'讠'}, {0x2EEC, u'齐'}};
    for (const auto& r : radicals)
        text.replace(QChar(r.first), QChar(r.second));
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Expected text in the form readable() gives.
QString bare(const QString& text)
{
    // Expected strings go through the same normalisation, so both sides compare equal whatever
    // spacing they were written with.
    return readable(text);
}

// The text of one page of a PDF, made readable.
QString pageText(const QString& path, int page)
{
    return readable(pdfText(path, page));
}

// Pages of a report printed to a PDF in memory.
int printedPages(const ReportDocument& report)
{
    // The PDF goes to a buffer in memory; only the page count that print returns is used.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(150);
    // The report's own paper and orientation are set on the writer before printing, so the count
    // is for that paper.
    report.applyPageLayout(&writer);
    return report.print(&writer);
}

} // namespace

class TestReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void moneyInTemplate_data();
    void moneyInTemplate();
    void valuesAreEscaped_data();
    void valuesAreEscaped();
    void namesIgnoreCase_data();
    void namesIgnoreCase();
    void dates_data();
    void dates();
    void emptySections();
    void sums_data();
    void sums();
    void forms_data();
    void forms();
    void pageMaxRowFromSession_data();
    void pageMaxRowFromSession();
    void brokenTemplates_data();
    void brokenTemplates();
    void unknownNames_data();
    void unknownNames();
    void datasetFromModel();
    void templateLookup();
    void savedTemplates();
    void catalogueDefaults_data();
    void catalogueDefaults();
    void englishLayouts_data();
    void englishLayouts();
    void englishLayoutOnlyWhereNoCopy();
    void generatedLayoutsTranslated();
    void pageSetup_data();
    void pageSetup();
    void pdfPages();
    void longTablesSplit_data();
    void longTablesSplit();
    void longListPdf();
    void deliveryNotePdf();
    void pdfNeverPartial();

private:
    TempExeDir* m_exe = nullptr;
};

void TestReports::initTestCase()
{
    // Stops the whole run at once when pdftotext is not on the path, since the PDF tests read
    // their output through it.
    QVERIFY2(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).size() > 0,
             "pdftotext (poppler-utils) is needed: scripts/setup installs it");
}

void TestReports::init()
{
    // A fresh temporary folder for each test; templates written under its Qr/ folder are the
    // operator copies that ReportTemplates finds, as templateLookup shows.
    m_exe = new TempExeDir;
    Session = SessionData{};
    // The sums and capitals tests depend on this two-decimal money format.
    Session.MoneyFormat = QStringLiteral(",0.00");
    // The pinned clock fixes the print date that pdfPages reads back.
    Clock::setNow(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
}

void TestReports::cleanup()
{
    Clock::reset();
    Session = SessionData{};
    delete m_exe;
    m_exe = nullptr;
}

void TestReports::moneyInTemplate_data()
{
    // Each row gives the stored value, the column's display format, what the plain field shows and
    // what the MoneyMinToBig section shows.
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("capitals");
    QTest::newRow("1234.56") << 1234.56 << ",0.00"
                             << "1,234.56"
                             << "壹千贰佰叁拾肆元伍角陆分";
    QTest::newRow("100.50") << 100.50 << ",0.00"
                            << "100.50"
                            << "壹佰零拾零元伍角零分";
    QTest::newRow("zero") << 0.0 << ",0.00"
                          << "0.00"
                          << "零元整";
    QTest::newRow("five") << 5.0 << "0.##"
                          << "5"
                          << "伍元整";
    // The format "0" shows 1235, but the capitals keep the stored cents, rounded to two places:
    // .5678 becomes 5 jiao 7 fen.
    QTest::newRow("shown without decimals") << 1234.5678 << "0"
                                            << "1235"
                                            << "壹千贰佰叁拾肆元伍角柒分";
    QTest::newRow("a milliard") << 1000000000.0 << ",0.00"
                                << "1,000,000,000.00"
                                << "壹拾零亿零千零佰零拾零万零千零佰零拾零元整";
}

void TestReports::moneyInTemplate()
{
    QFETCH(double, stored);
    QFETCH(QString, format);
    QFETCH(QString, shown);
    QFETCH(QString, capitals);
    ReportData data;
    // With a single row, the field outside the section reads that row as current, and the column
    // sum equals the value.
    data.addDataset(makeDataset(QStringLiteral("frxDM"),
                                {textCol("F_code"), numberCol("F_totalPrice", format)},
                                {{QStringLiteral("A1"), stored}}));
    // In the dataset's section, outside it (the current row) and on a sum;
    // the tag inside may be spelt in any case.
    const QString html =
        render(QStringLiteral("{{#frxDM}}{{F_totalPrice}}={{#MoneyMinToBig}}{{F_totalPrice}}{{/"
                              "MoneyMinToBig}}{{/frxDM}}|{{#moneymintobig}}{{ f_TOTALprice "
                              "}}{{/moneymintobig}}|{{#MoneyMinToBig}}{{frxDM_sum_F_totalPrice}}{{/"
                              "MoneyMinToBig}}"),
               data);
    // The capitals appear three times: inside the section, outside it with a lower-case tag and
    // spaces inside the marker, and on the column sum.
    QCOMPARE(html, shown + QLatin1Char('=') + capitals + QLatin1Char('|') + capitals +
                       QLatin1Char('|') + capitals);
}

void TestReports::valuesAreEscaped_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("printed");
    // Each row gives the stored value, the form it must take in the HTML, and the text a
    // QTextDocument shows after parsing that HTML.
    QTest::newRow("ampersand") << "甲 & 乙"
                               << "甲 &amp; 乙"
                               << "甲 & 乙";
    QTest::newRow("markup") << "<b>粗</b>"
                            << "&lt;b&gt;粗&lt;/b&gt;"
                            << "<b>粗</b>";
    QTest::newRow("quotes") << "\"引\" 'x'"
                            << "&quot;引&quot; &#39;x&#39;"
                            << "\"引\" 'x'";
    QTest::newRow("entity") << "&nbsp;"
                            << "&amp;nbsp;"
                            << "&nbsp;";
    // A newline in a value becomes <br/> in the HTML, and parsing that HTML gives the newline
    // back.
    QTest::newRow("line break") << "一\n二"
                                << "一<br/>二"
                                << "一\n二";
}

void TestReports::valuesAreEscaped()
{
    QFETCH(QString, value);
    QFETCH(QString, html);
    QFETCH(QString, printed);
    ReportData data;
    // Two rows of the same value are printed by the section, and the variable adds a third copy.
    data.addDataset(makeDataset(QStringLiteral("frxDM"), {textCol("F_name")}, {{value}, {value}}));
    data.setVariable(QStringLiteral("memoCaption"), value);
    const QString out =
        render(QStringLiteral("<p>{{#frxDM}}{{F_name}}{{/frxDM}}{{memoCaption}}</p>"), data);
    QCOMPARE(out, QStringLiteral("<p>") + html + html + html + QStringLiteral("</p>"));
    QTextDocument doc;
    doc.setHtml(out);
    // Parsing the HTML back must give the original text, so the escaping is neither missing nor
    // doubled.
    QCOMPARE(doc.toPlainText(), printed + printed + printed);
}

void TestReports::namesIgnoreCase_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("field outside") << "{{f_NAME}}"
                                   << "乙";
    QTest::newRow("field in section") << "{{#FRXDM}}{{f_name}},{{/frxdm}}"
                                      << "甲,乙,";
    QTest::newRow("triple") << "{{{F_NAME}}}"
                            << "乙";
    QTest::newRow("count") << "{{FrxDm_Count}}"
                           << "2";
    // 1.25 + 2.25 = 3.50, shown in the number column's default two-decimal format.
    QTest::newRow("sum") << "{{frxdm_sum_f_PRICE}}"
                         << "3.50";
    QTest::newRow("variable") << "{{SCURKHNAME}}"
                              << "公司";
    // LINE_NO counts the rows of the section from 1, so two rows print 1 and then 2.
    QTest::newRow("line numbers") << "{{#frxDM}}{{LINE_NO}}{{/frxDM}}"
                                  << "12";
    // An empty field is false for a section and true for an inverted one.
    QTest::newRow("empty value is false") << "{{#F_memo}}有{{/F_memo}}{{^F_memo}}无{{/F_memo}}"
                                          << "无";
    QTest::newRow("unknown name prints nothing") << "[{{F_nothing}}]"
                                                 << "[]";
}

void TestReports::namesIgnoreCase()
{
    QFETCH(QString, templateText);
    QFETCH(QString, expected);
    ReportData data;
    ReportDataset& ds = data.addDataset(makeDataset(
        QStringLiteral("frxDM"), {textCol("F_name"), numberCol("F_Price"), textCol("F_memo")},
        {{QStringLiteral("甲"), 1.25, QString()}, {QStringLiteral("乙"), 2.25, {}}}));
    // Row 1 is made current, so fields outside a section read the second row: "乙", not "甲".
    ds.setCurrentRow(1);
    data.setVariable(QStringLiteral("sCurKHname"), QStringLiteral("公司"));
    QCOMPARE(render(templateText, data), expected);
}

void TestReports::dates_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    // Date columns print only the date part; values before the first date shown, at the open end,
    // or null print as empty, and the boundary rows pin both limits.
    QTest::newRow("a date") << QVariant(QStringLiteral("2024-03-05")) << "2024-03-05";
    QTest::newRow("stored with time")
        << QVariant(QStringLiteral("2024-03-05 00:00:00")) << "2024-03-05";
    QTest::newRow("no date") << QVariant(QStringLiteral("1900-08-14")) << "";
    QTest::newRow("before 1901-08-14") << QVariant(QStringLiteral("1901-08-13")) << "";
    QTest::newRow("first given") << QVariant(QStringLiteral("1901-08-14")) << "1901-08-14";
    QTest::newRow("open end") << QVariant(QStringLiteral("3000-08-14")) << "";
    QTest::newRow("last shown end") << QVariant(QStringLiteral("2999-08-14")) << "2999-08-14";
    QTest::newRow("null") << QVariant() << "";
    QTest::newRow("QDate") << QVariant(QDate(2023, 1, 2)) << "2023-01-02";
}

void TestReports::dates()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    ReportData data;
    data.addDataset(makeDataset(QStringLiteral("frxDM"), {dateCol("F_endDate")}, {{stored}}));
    // The date is checked outside the section, through the current row, and inside it, with the
    // same result.
    QCOMPARE(render(QStringLiteral("[{{F_endDate}}]{{#frxDM}}[{{F_endDate}}]{{/frxDM}}"), data),
             QStringLiteral("[%1][%1]").arg(shown));
}

void TestReports::emptySections()
{
    ReportData data;
    data.addDataset(
        makeDataset(QStringLiteral("frxDM"), {textCol("F_code")}, {{QStringLiteral("C1")}}));
    // frxDD has columns but no rows.
    data.addDataset(ReportDataset(QStringLiteral("frxDD"), {textCol("F_GDname")}));
    const QString t = QStringLiteral(
        "{{#frxDD}}行{{/frxDD}}{{^frxDD}}无明细{{/frxDD}}|{{^frxDM}}无{{/frxDM}}{{#frxDM}}{{F_"
        "code}}{{/frxDM}}|{{frxDD_count}}");
    // The empty detail skips its section, shows the inverted one and counts 0; the master with one
    // row does the opposite.
    QCOMPARE(render(t, data), QStringLiteral("无明细|C1|0"));
    // A master without rows: its fields are empty outside sections.
    ReportData none;
    none.addDataset(ReportDataset(QStringLiteral("frxDM"), {textCol("F_code")}));
    QCOMPARE(render(QStringLiteral("[{{F_code}}]{{^F_code}}空{{/F_code}}"), none),
             QStringLiteral("[]空"));
}

void TestReports::sums_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("sum");
    // Each row gives the cell values, the column format and the sum as printed.
    QTest::newRow("two decimals") << QVariantList{1.5, 2.25} << ",0.00"
                                  << "3.75";
    QTest::newRow("thousands") << QVariantList{1000, 2000.5} << ",0.00"
                               << "3,000.50";
    QTest::newRow("whole numbers") << QVariantList{3, 4} << "0"
                                   << "7";
    // With no format the sum prints as a plain number: 0.1 + 0.2 shows as 0.3, without binary
    // rounding digits.
    QTest::newRow("no format") << QVariantList{0.1, 0.2} << ""
                               << "0.3";
    // Empty cells add nothing: 5 + 5 = 10.00.
    QTest::newRow("empty cells skipped") << QVariantList{5, QVariant(), 5} << ",0.00"
                                         << "10.00";
    // Without any rows the sum still prints, as zero in the column format.
    QTest::newRow("no rows") << QVariantList{} << ",0.00"
                             << "0.00";
    QTest::newRow("negative") << QVariantList{-10, 2.5} << ",0.00"
                              << "-7.50";
}

void TestReports::sums()
{
    QFETCH(QVariantList, values);
    QFETCH(QString, format);
    QFETCH(QString, sum);
    QList<QVariantList> rows;
    for (const QVariant& v : values)
        rows << QVariantList{v};
    ReportData data;
    data.addDataset(makeDataset(QStringLiteral("frxDD"), {numberCol("F_money", format)}, rows));
    QCOMPARE(render(QStringLiteral("{{frxDD_sum_F_money}}"), data), sum);
}

namespace {
// "1/2:1,2,3,4,5,(15)2/2:6,7,___(13)": per form its number, its lines (blank
// ones as "_") and the sum of their amounts.
QString formsText(int lines, int perForm)
{
    // There is at least one form even with no lines: 0 lines give one blank form, and 7 lines at 5
    // a form give (7 + 4) / 5 = 2 forms.
    const int forms = qMax(1, (lines + perForm - 1) / perForm);
    QString out;
    for (int f = 0; f < forms; ++f) {
        out += QStringLiteral("%1/%2:").arg(f + 1).arg(forms);
        int sum = 0;
        for (int i = 0; i < perForm; ++i) {
            const int line = f * perForm + i + 1;
            if (line <= lines) {
                out += QString::number(line) + QLatin1Char(',');
                sum += line;
            } else {
                out += QLatin1Char('_');
            }
        }
        // The sum of the line numbers, which are also the amounts deliveryData sets: 6 + 7 = 13 on
        // the second form of 7 lines at 5.
        out += QStringLiteral("(%1.00)").arg(sum);
    }
    return out;
}
} // namespace

void TestReports::forms_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pageMaxRow");
    QTest::addColumn<QString>("expected");
    QTest::newRow("7 lines, 5 a form") << 7 << 5 << "1/2:1,2,3,4,5,(15.00)2/2:6,7,___(13.00)";
    QTest::newRow("5 lines, 5 a form") << 5 << 5 << "1/1:1,2,3,4,5,(15.00)";
    QTest::newRow("no lines: one blank form") << 0 << 5 << "1/1:_____(0.00)";
    // A PageMaxRow of 0 is expected to act as 5, and 99 as 30, so those rows take their expected
    // text from formsText with those sizes.
    QTest::newRow("0 would never end a form: 5") << 7 << 0 << formsText(7, 5);
    QTest::newRow("6 a form") << 7 << 6 << formsText(7, 6);
    QTest::newRow("at most 30") << 31 << 99 << formsText(31, 30);
}

void TestReports::forms()
{
    QFETCH(int, lines);
    QFETCH(int, pageMaxRow);
    QFETCH(QString, expected);
    // Each form is a section with its number and count, a rows section that fills up with blank
    // lines, and a sum of the amounts on that form.
    const QString t = QStringLiteral(
        "{{#frxDD_forms}}{{form_no}}/{{form_count}}:{{#rows}}{{#blank}}_{{/blank}}{{^blank}}{{"
        "line_no}},{{/blank}}{{/rows}}({{form_sum_F_amount}}){{/frxDD_forms}}");
    QCOMPARE(render(t, deliveryData(lines, pageMaxRow)), expected);
}

void TestReports::pageMaxRowFromSession_data()
{
    QTest::addColumn<int>("printRows");
    QTest::addColumn<int>("lines");
    // PrintRows below 1 becomes 5, above 30 becomes 30, and values in between are kept.
    QTest::newRow("0") << 0 << 5;
    QTest::newRow("-3") << -3 << 5;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("12") << 12 << 12;
    QTest::newRow("30") << 30 << 30;
    QTest::newRow("1000") << 1000 << 30;
}

void TestReports::pageMaxRowFromSession()
{
    QFETCH(int, printRows);
    QFETCH(int, lines);
    Session.SysCode = QStringLiteral("璞朔");
    Session.PrintRows = printRows;
    ReportData data;
    // The variables come from the session: the rows per form from PrintRows, and SysCode as the
    // customer name variable.
    data.setSessionVariables();
    QCOMPARE(data.pageMaxRow(), lines);
    // The variable is read here in lower case, so variable names ignore case too.
    QCOMPARE(data.variable(QStringLiteral("pagemaxrow")), QString::number(lines));
    QCOMPARE(data.variable(QStringLiteral("sCurKHname")), QStringLiteral("璞朔"));
}

void TestReports::brokenTemplates_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("error");
    const QString six =
        QStringLiteral("<html>\n<body>\n<h1>标题</h1>\n<p>一</p>\n<p>二</p>\n<table>\n");
    QTest::newRow("unclosed section on line 7")
        << six + "{{#frxDM}}<tr><td>{{F_code}}</td></tr>\n</table>\n</body>\n</html>\n"
        << "报表模板 frTest.html 第 7 行：区段“frxDM”没有结束标记“{{/frxDM}}”";
    QTest::newRow("stray end on line 3")
        << "<p>\n{{F_code}}\n甲{{/x}}\n</p>"
        << "报表模板 frTest.html 第 3 行：结束标记“{{/x}}”没有对应的开始标记";
    QTest::newRow("unclosed tag on line 4")
        << "<p>\n\n中文{{F_code}}\n<b>{{F_name</b>\n</p>\n"
        << "报表模板 frTest.html 第 4 行：标记没有结束（缺少“}}”）";
    QTest::newRow("crossed ends name the outer start")
        << "<p>\n{{#frxDM}}\n{{#frxDD}}\n{{/frxDM}}\n{{/frxDD}}"
        << "报表模板 frTest.html 第 2 行：区段“frxDM”没有结束标记“{{/frxDM}}”";
    // A money marker used as a plain value is reported without a line number.
    QTest::newRow("money as a value")
        << "{{F_code}}\n{{MoneyMinToBig}}"
        << "报表模板 frTest.html：MoneyMinToBig "
           "只能写成区段：{{#MoneyMinToBig}}{{字段}}{{/MoneyMinToBig}}";
}

void TestReports::brokenTemplates()
{
    QFETCH(QString, templateText);
    QFETCH(QString, error);
    ReportData data;
    data.addDataset(
        makeDataset(QStringLiteral("frxDM"), {textCol("F_code")}, {{QStringLiteral("C1")}}));
    QString why;
    RenderedReport out;
    QVERIFY(!RenderReportHtml(QStringLiteral("frTest"), templateText, data, &out, &why));
    QCOMPARE(why, error);
    // A failed render leaves out.html empty.
    QVERIFY(out.html.isEmpty());
    // No document and so no PDF.
    ReportDocument report;
    // build fails with the same message, so no document exists to print.
    QVERIFY(!report.build(QStringLiteral("frTest"), templateText, data, &why));
    QCOMPARE(why, error);
}

void TestReports::unknownNames_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QStringList>("issues");
    // A template that uses every kind of name the check knows, including a remark, gives no
    // issues.
    QTest::newRow("all known") << "{{F_code}}{{#frxDM}}{{f_CODE}}{{line_no}}{{/frxDM}}"
                                  "{{frxDD_count}}{{frxDD_sum_F_amount}}{{sCurKHname}}"
                                  "{{PrintDate}}{{#frxDD_forms}}{{form_no}}{{#rows}}{{F_GDname}}"
                                  "{{/rows}}{{form_sum_F_amount}}{{/frxDD_forms}}"
                                  "{{#MoneyMinToBig}}{{F_price}}{{/MoneyMinToBig}}{{! remark }}"
                               << QStringList{};
    QTest::newRow("unknown field on line 2")
        << "<p>\n{{F_nope}}</p>" << QStringList{"第 2 行：没有名为“F_nope”的字段或变量"};
    QTest::newRow("detail field outside its section")
        << "{{#frxDM}}\n{{F_GDname}}\n{{/frxDM}}\n{{#frxDD}}{{F_GDname}}{{/frxDD}}"
        << QStringList{"第 2 行：没有名为“F_GDname”的字段或变量"};
    // Sums exist only for number columns; a text column's sum is an unknown name.
    QTest::newRow("sum of a text column")
        << "{{frxDM_sum_F_code}}" << QStringList{"第 1 行：没有名为“frxDM_sum_F_code”的字段或变量"};
    QTest::newRow("unknown section")
        << "\n\n{{#frxDetail9}}x{{/frxDetail9}}"
        << QStringList{"第 3 行：没有名为“frxDetail9”的数据集、字段或变量"};
    QTest::newRow("money as a value")
        << "{{MoneyMinToBig}}"
        << QStringList{"第 1 行：MoneyMinToBig 只能写成区段：{{#MoneyMinToBig}}{{字段}}{{/"
                       "MoneyMinToBig}}"};
    QTest::newRow("field in a money section")
        << "{{#MoneyMinToBig}}{{F_nothing}}{{/MoneyMinToBig}}"
        << QStringList{"第 1 行：没有名为“F_nothing”的字段或变量"};
}

void TestReports::unknownNames()
{
    QFETCH(QString, templateText);
    QFETCH(QStringList, issues);
    ReportData data;
    // Datasets without rows are enough, since the check goes by names and not by values.
    data.addDataset(
        ReportDataset(QStringLiteral("frxDM"), {textCol("F_code"), numberCol("F_price")}));
    data.addDataset(
        ReportDataset(QStringLiteral("frxDD"), {textCol("F_GDname"), numberCol("F_amount")}));
    // A variable with an empty value still counts as a known name.
    data.setVariable(QStringLiteral("sCurKHname"), QString());
    QStringList found;
    for (const ReportNameIssue& i : UnknownReportNames(templateText, data))
        found << i.text;
    QCOMPARE(found, issues);
}

void TestReports::datasetFromModel()
{
    // A real contract database file in the temporary folder, opened under a connection name of its
    // own.
    const QString file = makeContractDatabase(m_exe->file(QStringLiteral("data")));
    Database db(QStringLiteral("reports-model"));
    QVERIFY(db.open(file));
    // B has the open end date and a price with four decimals; A has markup in its name and a start
    // date that prints as empty.
    QVERIFY(db.exec(QStringLiteral(
        "INSERT INTO Contract (F_cltID, F_code, F_name, F_date, F_endDate, F_totalPrice, "
        "F_GDflag) VALUES (1, 'B', '乙合同', '2024-01-05', '3000-08-14', 1234.5678, 1), "
        "(2, 'A', '甲 & <b>', '1900-08-14', '2025-12-31', 100.5, 0)")));
    // An attachment blob in t_FJrec and a small PNG in t_TPrec, to see which binary columns reach
    // a report.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO t_FJrec (F_cltID, F_fileName, F_fileOLE) "
                                   "VALUES (1, 'a.doc', :file)"),
                    {{QStringLiteral(":file"), QByteArray::fromHex("00010203")}}));
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, "PNG"));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO t_TPrec (F_cltID, F_FileName, F_HTimage) "
                                   "VALUES (1, 'p1', :img)"),
                    {{QStringLiteral(":img"), png}}));

    RecordModel model;
    QVERIFY(model.open(db, QStringLiteral("SELECT * FROM Contract")));
    GridColumns cols{textColumn(QStringLiteral("F_code"), QStringLiteral("合同编号")),
                     sumColumn(QStringLiteral("F_totalPrice"), QStringLiteral("合同金额"), 100,
                               QStringLiteral("0"))};
    model.setColumns(cols);
    // Sorted by code, so A is row 0 and B is row 1.
    model.sortByText(QStringLiteral("F_code ASC"));
    // The last argument makes row 1 current, as currentRow confirms below.
    const ReportDataset ds = ReportDataset::fromModel(QStringLiteral("frxMain"), model, 1);
    // Every field of the query, in the grid's order.
    QCOMPARE(ds.columnCount(), 43);
    QCOMPARE(ds.rowCount(), 2);
    const int code = ds.columnIndex(QStringLiteral("f_code"));
    const int price = ds.columnIndex(QStringLiteral("F_TOTALPRICE"));
    // A grid column takes the grid's title, and column lookup ignores case.
    QCOMPARE(ds.column(code).title, QStringLiteral("合同编号"));
    QCOMPARE(ds.text(0, code), QStringLiteral("A"));
    // The price shows through the grid's "0" format as 1235, while number() keeps the stored
    // 1234.5678.
    QCOMPARE(ds.text(1, price), QStringLiteral("1235"));
    QCOMPARE(ds.number(1, price), 1234.5678);
    QCOMPARE(ds.text(0, ds.columnIndex(QStringLiteral("F_date"))), QString());
    QCOMPARE(ds.text(1, ds.columnIndex(QStringLiteral("F_endDate"))), QString());
    QCOMPARE(ds.text(0, ds.columnIndex(QStringLiteral("F_endDate"))), QStringLiteral("2025-12-31"));
    // A flag of 1 prints as the word "是".
    QCOMPARE(ds.text(1, ds.columnIndex(QStringLiteral("F_GDflag"))), QStringLiteral("是"));
    // Numbers the grid does not format: whole numbers plain, others as money.
    QCOMPARE(ds.text(1, ds.columnIndex(QStringLiteral("F_cltID"))), QStringLiteral("1"));
    QCOMPARE(ds.currentRow(), 1);

    ReportData data;
    data.addDataset(ds);
    // Outside the section the current row B is used, and its capitals come from the stored value,
    // not the 1235 shown; the section lists A and then B, with A's name escaped.
    QCOMPARE(render(QStringLiteral("{{F_name}}:{{#MoneyMinToBig}}{{F_totalPrice}}{{/"
                                   "MoneyMinToBig}}|{{#frxMain}}{{F_name}};{{/frxMain}}"),
                    data),
             QStringLiteral("乙合同:壹千贰佰叁拾肆元伍角柒分|甲 &amp; &lt;b&gt;;乙合同;"));

    // Attachment bytes never reach a report; scanned pages come as pictures.
    RecordModel attachments;
    QVERIFY(attachments.open(db, QStringLiteral("SELECT * FROM t_FJrec")));
    // The attachment's bytes column is dropped, so its index is -1.
    const ReportDataset fj = ReportDataset::fromModel(QStringLiteral("frxDetail6"), attachments);
    QCOMPARE(fj.columnIndex(QStringLiteral("F_fileOLE")), -1);
    QCOMPARE(fj.text(0, fj.columnIndex(QStringLiteral("F_fileName"))), QStringLiteral("a.doc"));
    RecordModel scans;
    QVERIFY(scans.open(db, QStringLiteral("SELECT * FROM t_TPrec")));
    // Naming F_HTimage as a picture column keeps it, and its bytes are read as a 4 by 3 picture.
    const ReportDataset tp = ReportDataset::fromModel(QStringLiteral("frxDetail5"), scans, 0,
                                                      {QStringLiteral("F_HTimage")});
    const int img = tp.columnIndex(QStringLiteral("F_HTimage"));
    QVERIFY(img >= 0);
    QCOMPARE(tp.image(0, img).size(), QSize(4, 3));
    ReportData scanData;
    scanData.addDataset(tp);
    RenderedReport out;
    QString why;
    QVERIFY2(RenderReportHtml(
                 QStringLiteral("frTest"),
                 QStringLiteral("{{#frxDetail5}}<img src=\"{{F_HTimage}}\">{{/frxDetail5}}"),
                 scanData, &out, &why),
             qPrintable(why));
    // A picture is referenced by a report-image address made of the lower-cased dataset name, the
    // row and the column; out.images maps that address to the picture.
    QCOMPARE(out.html, QStringLiteral("<img src=\"report-image:frxdetail5/0/%1\">").arg(img));
    QCOMPARE(out.images.value(tp.imageAddress(0, img)).size(), QSize(4, 3));
    // The picture reaches the page.
    ReportDocument report;
    QVERIFY(report.build(QStringLiteral("frTest"),
                         QStringLiteral("{{#frxDetail5}}<p>{{F_FileName}}</p><img "
                                        "src=\"{{F_HTimage}}\" width=\"200\">{{/frxDetail5}}"),
                         scanData, &why));
    const QString pdf = m_exe->file(QStringLiteral("scan.pdf"));
    // WriteReportPdf gives the number of pages written, and 0 when it fails, as pdfNeverPartial
    // shows.
    QCOMPARE(WriteReportPdf(report, pdf, false, &why), 1);
    const QString images = runTool({QStringLiteral("pdfimages"), QStringLiteral("-list"), pdf});
    // pdfimages must list one image on page 1, 4 by 3 pixels, so the picture was embedded at its
    // own size.
    QVERIFY2(images.contains(
                 QRegularExpression(QStringLiteral("\\n\\s+1\\s+\\d+\\s+image\\s+4\\s+3\\s"))),
             qPrintable(images));
    db.close();
}

void TestReports::templateLookup()
{
    ReportTemplates::Loaded loaded;
    QString why;
    // The built-in default.
    QVERIFY2(ReportTemplates::load(QStringLiteral("frHtList"), &loaded, &why), qPrintable(why));
    // With no operator copy the built-in default is loaded and flagged as not the operator's.
    QVERIFY(!loaded.operatorCopy);
    QVERIFY(loaded.text.contains(QStringLiteral("{{#frxMain}}")));
    // A report without a layout of its own gets one made from its catalogue
    // entry; any letter case finds it.
    QVERIFY(ReportTemplates::load(QStringLiteral("FRCLTMAN"), &loaded, &why));
    QVERIFY(loaded.text.contains(QStringLiteral("往来单位列表")));
    // The operator's copy wins.
    writeFile(m_exe->file(QStringLiteral("Qr/frHtList.html")), "<p>{{sCurKHname}} 自己的</p>");
    QVERIFY(ReportTemplates::load(QStringLiteral("frHtList"), &loaded, &why));
    QVERIFY(loaded.operatorCopy);
    QCOMPARE(loaded.text, QStringLiteral("<p>{{sCurKHname}} 自己的</p>"));
    // A copy written in GBK by an older workstation.
    writeFile(m_exe->file(QStringLiteral("Qr/frOld.html")), QByteArray("<p>\xba\xcf\xcd\xac</p>"));
    QVERIFY(ReportTemplates::load(QStringLiteral("frOld"), &loaded, &why));
    QCOMPARE(loaded.text, QStringLiteral("<p>合同</p>"));
    // Neither a copy nor a default; names that would leave Qr/.
    QVERIFY(!ReportTemplates::load(QStringLiteral("frNone"), &loaded, &why));
    QCOMPARE(why, QStringLiteral("报表模板 frNone.html 不存在"));
    // Empty names and names with path separators or spaces are refused, with a reason that starts
    // with the report-name wording.
    for (const char* bad : {"../config", "a/b", "", "fr list"}) {
        QVERIFY(!ReportTemplates::load(QString::fromLatin1(bad), &loaded, &why));
        QVERIFY(why.startsWith(QStringLiteral("报表名称")));
    }
}

void TestReports::savedTemplates()
{
    const QString path = ReportTemplates::operatorPath(QStringLiteral("frHtList"));
    QString why;
    // Qr/ is made when missing.
    QVERIFY(!QFileInfo::exists(ReportTemplates::folder()));
    QVERIFY2(ReportTemplates::saveOperatorCopy(QStringLiteral("frHtList"),
                                               QStringLiteral("<p>{{F_code}} 一</p>"), &why),
             qPrintable(why));
    // A snapshot of the saved file, to prove that the refused save below leaves it as it was.
    const FileSnapshot before = snapshotOf(path);
    // A template that does not parse is refused with its line; the file stays.
    QVERIFY(!ReportTemplates::saveOperatorCopy(QStringLiteral("frHtList"),
                                               QStringLiteral("<p>\n{{#frxMain}}</p>"), &why));
    QCOMPARE(why, QStringLiteral("报表模板 frHtList.html 第 2 行：区段“frxMain”没有结束标记“{{/"
                                 "frxMain}}”"));
    QCOMPARE(snapshotOf(path), before);
    // The saved copy is what the report prints.
    ReportData data;
    data.addDataset(
        makeDataset(QStringLiteral("frxMain"), {textCol("F_code")}, {{QStringLiteral("HT-9")}}));
    ReportDocument report;
    // build given only a name loads the template itself, so it picks up the saved copy.
    QVERIFY2(report.build(QStringLiteral("frHtList"), data, &why), qPrintable(why));
    QCOMPARE(report.html(), QStringLiteral("<p>HT-9 一</p>"));
    // Back to the default.
    QVERIFY(ReportTemplates::removeOperatorCopy(QStringLiteral("frHtList"), &why));
    QVERIFY(!QFileInfo::exists(path));
    // Removing again when no copy exists still succeeds.
    QVERIFY(ReportTemplates::removeOperatorCopy(QStringLiteral("frHtList"), &why));
    QVERIFY(report.build(QStringLiteral("frHtList"), data, &why));
    // With the copy gone, the default's list title is back.
    QVERIFY(report.html().contains(QStringLiteral("合同列表")));
}

void TestReports::catalogueDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    // Two rows for each catalogue entry: its sample data with no rows and with one.
    for (const ReportCatalogueEntry& e : ReportCatalogue()) {
        QTest::addRow("%s, no rows", qPrintable(e.name)) << e.name << 0;
        QTest::addRow("%s, one row", qPrintable(e.name)) << e.name << 1;
    }
}

void TestReports::catalogueDefaults()
{
    QFETCH(QString, name);
    QFETCH(int, rows);
    const ReportCatalogueEntry* e = FindReportCatalogueEntry(name);
    QVERIFY(e);
    QVERIFY(!e->datasets.isEmpty());
    // Every dataset has a title, and every one has at least one column.
    QCOMPARE(e->datasetTitles.size(), e->datasets.size());
    for (const ReportDataset& ds : e->datasets)
        QVERIFY2(ds.columnCount() > 0, qPrintable(ds.name()));
    const QString text = ReportTemplates::defaultText(name);
    QVERIFY(!text.isEmpty());
    // Every name the default uses is one the report receives.
    const ReportData data = e->sampleData(rows);
    QStringList issues;
    for (const ReportNameIssue& i : UnknownReportNames(text, data))
        issues << i.text;
    QVERIFY2(issues.isEmpty(), qPrintable(issues.join(QLatin1Char('\n'))));
    // Its paper is the catalogue's.
    const ReportPageSetup setup = ReportPageSetup::fromTemplate(text);
    QCOMPARE(setup.paper, e->paper);
    QCOMPARE(setup.orientation, e->orientation);

    ReportDocument report;
    QString why;
    QVERIFY2(report.build(name, data, &why), qPrintable(why));
    QCOMPARE(report.title().isEmpty(), false);
    // Title, company, date caption.
    QTextDocument doc;
    doc.setHtml(report.html());
    const QString plain = doc.toPlainText();
    // The sample data carries a company name, and every default must print it together with a date
    // caption.
    QVERIFY2(plain.contains(QStringLiteral("示例公司")), qPrintable(plain.left(200)));
    QVERIFY(plain.contains(QStringLiteral("统计日期")));
    if (rows == 1) {
        const ReportDataset& first = e->datasets.first();
        bool sampled = false;
        // The check expects sample text made of a column title followed by the row number, so one
        // row prints title plus "1" for some column of the first dataset.
        for (const ReportColumn& c : first.columns())
            sampled = sampled || plain.contains(c.title + QLatin1Char('1'));
        QVERIFY2(sampled, "a value of the first dataset is printed");
    }
    // Printing gives at least one page, even with no rows.
    QVERIFY(printedPages(report) >= 1);
}

// The delivered layouts, as built into the program.
QStringList deliveredLayouts()
{
    ReportTemplates::hasDefault(QStringLiteral("frHtList")); // registers the resources
    QStringList names;
    // Without the subdirectories flag the iterator stays at the top of :/reports, so the en/
    // copies are not listed as layouts of their own.
    QDirIterator it(QStringLiteral(":/reports"), {QStringLiteral("*.html")}, QDir::Files);
    while (it.hasNext())
        names << QFileInfo(it.next()).completeBaseName();
    names.sort();
    return names;
}

// A resource that is missing or cannot be read gives an empty string, which englishLayouts takes
// to mean that there is no English copy.
QString resourceText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestReports::englishLayouts_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = deliveredLayouts();
    // A floor on the count, so that an empty resource list cannot pass with no rows at all.
    QVERIFY(names.size() >= 10);
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestReports::englishLayouts()
{
    QFETCH(QString, name);
    const QString chinese = resourceText(QStringLiteral(":/reports/%1.html").arg(name));
    const QString english = resourceText(QStringLiteral(":/reports/en/%1.html").arg(name));
    QVERIFY2(!english.isEmpty(), "every delivered layout has an English copy");
    // The same fields, sections, sums and variables, as often, in the same
    // order; the same paper.
    static const QRegularExpression markup(QStringLiteral("\\{\\{[^}]*\\}\\}"));
    // Every {{…}} marker in document order; comparing the two lists checks names, count and order
    // together.
    auto tags = [](const QString& text) {
        QStringList out;
        for (auto it = markup.globalMatch(text); it.hasNext();)
            out << it.next().captured(0);
        return out;
    };
    QCOMPARE(tags(english), tags(chinese));
    QCOMPARE(ReportPageSetup::fromTemplate(english).paper,
             ReportPageSetup::fromTemplate(chinese).paper);
    QCOMPARE(ReportPageSetup::fromTemplate(english).orientation,
             ReportPageSetup::fromTemplate(chinese).orientation);
    // No caption left in Chinese (full-width punctuation included).
    static const QRegularExpression han(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    const QRegularExpressionMatch left = han.match(english);
    QVERIFY2(!left.hasMatch(),
             qPrintable(english.mid(qMax(0, int(left.capturedStart()) - 40), 80)));
    // It parses, and every name it uses is one the report receives.
    QString why;
    // Syntax and names are checked separately; the catalogue's one-row sample data supplies the
    // names the report receives.
    QVERIFY2(CheckReportTemplateSyntax(name, english, &why), qPrintable(why));
    const ReportCatalogueEntry* e = FindReportCatalogueEntry(name);
    QVERIFY(e);
    QStringList issues;
    for (const ReportNameIssue& i : UnknownReportNames(english, e->sampleData(1)))
        issues << i.text;
    QVERIFY2(issues.isEmpty(), qPrintable(issues.join(QLatin1Char('\n'))));
}

void TestReports::englishLayoutOnlyWhereNoCopy()
{
    ReportData data;
    data.addDataset(makeDataset(QStringLiteral("frxMain"), {textCol("F_code"), textCol("F_name")},
                                {{QStringLiteral("HT-7"), QStringLiteral("供水管道合同")}}));
    QString why;
    ReportDocument report;
    // Chinese: the layout as written.
    QVERIFY2(report.build(QStringLiteral("frHtList"), data, &why), qPrintable(why));
    QCOMPARE(report.title(), QStringLiteral("合同列表"));

    // Switching to English changes which built-in layout is loaded; the guard puts Chinese back on
    // scope exit, even when a check below fails.
    QVERIFY(Language::install(Language::kEnglish));
    const auto restore = qScopeGuard([] { Language::install(Language::kChinese); });
    // English: the English copy; the data prints as stored.
    QVERIFY2(report.build(QStringLiteral("frHtList"), data, &why), qPrintable(why));
    QCOMPARE(report.title(), QStringLiteral("Contract List"));
    QVERIFY(report.html().contains(QStringLiteral("Contract Name")));
    QVERIFY(report.html().contains(QStringLiteral("供水管道合同")));
    QVERIFY(!report.html().contains(QStringLiteral("合同名称")));
    ReportTemplates::Loaded loaded;
    // In English too, lookup ignores the case of the name.
    QVERIFY(ReportTemplates::load(QStringLiteral("FRHTLIST"), &loaded, &why));
    QVERIFY(!loaded.operatorCopy);
    QVERIFY(loaded.text.contains(QStringLiteral("<title>Contract List</title>")));
    // The operator's own layout prints as the operator wrote it.
    writeFile(m_exe->file(QStringLiteral("Qr/frHtList.html")),
              "<title>本公司合同</title><p>{{#frxMain}}合同：{{F_name}}{{/frxMain}}</p>");
    // An operator copy is used exactly as written, even in English.
    QVERIFY2(report.build(QStringLiteral("frHtList"), data, &why), qPrintable(why));
    QCOMPARE(report.title(), QStringLiteral("本公司合同"));
    QVERIFY(report.html().contains(QStringLiteral("合同：供水管道合同")));
    // A report without a layout of its own is still made from its entry.
    QVERIFY(ReportTemplates::load(QStringLiteral("frCltMan"), &loaded, &why));
    QVERIFY(!loaded.operatorCopy);
    QVERIFY(loaded.text.contains(QStringLiteral("{{#frxDM}}")));
}

// A report without a layout of its own is made from its catalogue entry in
// the interface language; the catalogue keeps its titles; the data prints as
// stored; an operator's copy is not touched.
void TestReports::generatedLayoutsTranslated()
{
    // Marks every text of the report catalogue, the generated layouts and
    // the page furniture.
    const MarkingTranslator marking(MarkingTranslator::Mark::Brackets,
                                    {"ReportTemplates", "ReportCatalogue", "ReportDocument"});
    const ReportCatalogueEntry* e = FindReportCatalogueEntry(QStringLiteral("frHtShouKuan"));
    QVERIFY(e);
    QCOMPARE(e->title, QStringLiteral("当前合同及往来款项"));
    // The entry keeps its Chinese title; only the caption helper goes through the marking
    // translator and wraps it in EN[…].
    QCOMPARE(ReportTitleCaption(e->title), QStringLiteral("EN[当前合同及往来款项]"));

    const QString text = ReportTemplates::defaultText(e->name);
    for (const char* shown : {"<title>EN[当前合同及往来款项]</title>", "<th>EN[合同编号]</th>",
                              "<h3>EN[收付款项]</h3>", "EN[甲方（签章）：]", "EN[没有记录。]"})
        QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    // The header must not also remain anywhere in its untranslated form.
    QVERIFY(!text.contains(QStringLiteral("<th>合同编号</th>")));

    ReportData data = e->emptyData();
    ReportDataset* main = data.dataset(QStringLiteral("frxMain"));
    const int row = main->appendRow();
    main->setValue(row, main->columnIndex(QStringLiteral("F_code")), QStringLiteral("HT-甲-1"));
    // A field value that equals a translated caption prints as stored, not marked.
    main->setValue(row, main->columnIndex(QStringLiteral("F_name")), QStringLiteral("合同名称"));
    ReportDocument report;
    QString why;
    QVERIFY2(report.build(e->name, data, &why), qPrintable(why));
    QCOMPARE(report.title(), QStringLiteral("EN[当前合同及往来款项]"));
    QVERIFY(report.html().contains(QStringLiteral("<td>HT-甲-1</td>")));
    QVERIFY(report.html().contains(QStringLiteral("<td>合同名称</td>")));
    const QString pdf = m_exe->file(QStringLiteral("marked.pdf"));
    QCOMPARE(WriteReportPdf(report, pdf, false, &why), 1);
    const QString page = pageText(pdf, 1);
    // Page furniture is translated too: the page-number line and the print-date caption.
    QVERIFY2(page.contains(QStringLiteral("EN[第1页共1页]")), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral("EN[打印日期")), qPrintable(page));

    writeFile(m_exe->file(QStringLiteral("Qr/frHtShouKuan.html")), "<p>{{F_code}} 自己的</p>");
    QVERIFY(report.build(e->name, data, &why));
    QCOMPARE(report.html(), QStringLiteral("<p>HT-甲-1 自己的</p>"));
}

void TestReports::pageSetup_data()
{
    QTest::addColumn<QString>("meta");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    // Without a meta tag the page is A4 portrait.
    QTest::newRow("none") << "" << int(QPageSize::A4) << int(QPageLayout::Portrait);
    QTest::newRow("A4 landscape") << "<meta name=\"page\" content=\"A4 landscape\">"
                                  << int(QPageSize::A4) << int(QPageLayout::Landscape);
    // The case of the tag and its attributes and the kind of quote do not matter; a5 sets the
    // paper and leaves the page portrait.
    QTest::newRow("a5, single quotes")
        << "<META name='page' content='a5'>" << int(QPageSize::A5) << int(QPageLayout::Portrait);
    QTest::newRow("only orientation") << "<meta name=\"page\" content=\"landscape\">"
                                      << int(QPageSize::A4) << int(QPageLayout::Landscape);
    // Words that are not known leave the defaults in place.
    QTest::newRow("unknown words ignored") << "<meta name=\"page\" content=\"A9 sideways\">"
                                           << int(QPageSize::A4) << int(QPageLayout::Portrait);
}

void TestReports::pageSetup()
{
    QFETCH(QString, meta);
    QFETCH(int, paper);
    QFETCH(int, orientation);
    const ReportPageSetup s = ReportPageSetup::fromTemplate(QStringLiteral("<html><head>") + meta +
                                                            QStringLiteral("</head></html>"));
    QCOMPARE(int(s.paper), paper);
    QCOMPARE(int(s.orientation), orientation);
}

void TestReports::longTablesSplit_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("rowsPerPart");
    QTest::addColumn<QString>("expected");
    // The style each part after the first gets, so that every part starts a new page.
    const QString br = QStringLiteral(" style=\"page-break-before: always\"");
    // Two rows at two a part: the table is left as it is.
    QTest::newRow("short table unchanged")
        << u"<p>t</p><table><thead><tr><th>h</th></tr></thead><tr><td>1</td></tr>"
           "<tr><td>2</td></tr></table>"_s
        << 2
        << u"<p>t</p><table><thead><tr><th>h</th></tr></thead><tr><td>1</td></tr>"
           "<tr><td>2</td></tr></table>"_s;
    // Five rows at two a part give parts of 2, 2 and 1; each later part repeats the table's
    // attributes and thead and gets the page-break style.
    QTest::newRow("parts repeat the head, start a page")
        << u"<p>t</p><table border=\"1\"><thead><tr><th>h</th></tr></thead>\n<tr><td>1</td></tr>\n"
           "<tr><td>2</td></tr>\n<tr><td>3</td></tr>\n<tr><td>4</td></tr>\n<tr><td>5</td></tr>\n"
           "</table><p>end</p>"_s
        << 2
        << u"<p>t</p><table border=\"1\"><thead><tr><th>h</th></tr></thead>\n<tr><td>1</td></tr>\n"
           "<tr><td>2</td></tr></table>\n<table border=\"1\""_s +
               br +
               u"><thead><tr><th>h</th></tr></thead><tr><td>3</td></tr>\n<tr><td>4</td></tr>"
               "</table>\n<table border=\"1\""_s +
               br + u"><thead><tr><th>h</th></tr></thead><tr><td>5</td></tr>\n</table><p>end</p>"_s;
    // An existing style gets the page break put in front of it, and the tfoot stays with the last
    // part; the original tags keep their case, while inserted closing tags are lower case.
    QTest::newRow("style kept, foot with the last part")
        << u"<TABLE style=\"color: red\"><TR><TD>1</TD></TR><tr><td>2</td></tr><tr><td>3</td></tr>"
           "<tfoot><tr><td>sum</td></tr></tfoot></TABLE>"_s
        << 2
        << u"<TABLE style=\"color: red\"><TR><TD>1</TD></TR><tr><td>2</td></tr></table>\n"
           "<TABLE style=\"page-break-before: always; color: red\"><tr><td>3</td></tr>"
           "<tfoot><tr><td>sum</td></tr></tfoot></TABLE>"_s;
    // Only the rows of the outer table count; it has two, so nothing is split.
    QTest::newRow("rows of a table in a cell do not count")
        << u"<table><tr><td><table><tr><td>a</td></tr><tr><td>b</td></tr><tr><td>c</td></tr>"
           "</table></td></tr><tr><td>2</td></tr></table>"_s
        << 2
        << u"<table><tr><td><table><tr><td>a</td></tr><tr><td>b</td></tr><tr><td>c</td></tr>"
           "</table></td></tr><tr><td>2</td></tr></table>"_s;
    // Text between the rows leaves the table whole.
    QTest::newRow("text between rows keeps the table whole")
        << u"<table><tr><td>1</td></tr>小计<tr><td>2</td></tr><tr><td>3</td></tr></table>"_s << 2
        << u"<table><tr><td>1</td></tr>小计<tr><td>2</td></tr><tr><td>3</td></tr></table>"_s;
    // Rows in a tbody are counted, and each long table is split on its own, at one row a part.
    QTest::newRow("rows in a body, two long tables")
        << u"<table><tbody><tr><td>1</td></tr><tr><td>2</td></tr></tbody></table>"
           "<table><tr><td>a</td></tr><tr><td>b</td></tr></table>"_s
        << 1
        << u"<table><tbody><tr><td>1</td></tr></table>\n<table"_s + br +
               u"><tr><td>2</td></tr></tbody></table><table><tr><td>a</td></tr></table>\n<table"_s +
               br + u"><tr><td>b</td></tr></table>"_s;
}

void TestReports::longTablesSplit()
{
    QFETCH(QString, html);
    QFETCH(int, rowsPerPart);
    QFETCH(QString, expected);
    QCOMPARE(SplitLongTables(html, rowsPerPart), expected);
}

void TestReports::longListPdf()
{
    // A list of several table parts: each page still opens with the column
    // titles, the rows keep their order across parts and the total stays
    // at the end.
    const ReportCatalogueEntry* e = FindReportCatalogueEntry(QStringLiteral("frHtList"));
    // 900 sample rows give well over ten pages.
    ReportData data = e->sampleData(900);
    ReportDocument report;
    QString why;
    QVERIFY2(report.build(QStringLiteral("frHtList"), data, &why), qPrintable(why));
    const QString pdf = m_exe->file(QStringLiteral("long.pdf"));
    const int pages = WriteReportPdf(report, pdf, false, &why);
    QVERIFY2(pages > 10, qPrintable(why));
    // The column heading that must open every page.
    const QString head = bare(QStringLiteral("序号 合同编号 合同名称"));
    int lastRow = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = pageText(pdf, page);
        QVERIFY2(text.contains(head), qPrintable(QStringLiteral("page %1").arg(page)));
        // The sample value "业务员" followed by the row number carries each row's number, so the
        // numbers must run 1, 2, 3 with no gap or repeat across the pages.
        static const QRegularExpression code(QStringLiteral("业务员(\\d+)"));
        for (auto it = code.globalMatch(text); it.hasNext();) {
            const int n = it.next().captured(1).toInt();
            QVERIFY2(n == lastRow + 1,
                     qPrintable(QStringLiteral("row %1 after %2").arg(n).arg(lastRow)));
            lastRow = n;
        }
    }
    // All 900 rows appear, and the total line is on the last page.
    QCOMPARE(lastRow, 900);
    QVERIFY(pageText(pdf, pages).contains(bare(QStringLiteral("合计 900 份合同"))));
}

void TestReports::pdfPages()
{
    // A list long enough for several pages: the column titles repeat on each,
    // every page is numbered, the font is the simplified-Chinese face.
    const ReportCatalogueEntry* e = FindReportCatalogueEntry(QStringLiteral("frHtList"));
    ReportData data = e->sampleData(120);
    data.setVariable(QStringLiteral("memoDate"), QString());
    ReportDocument report;
    QString why;
    QVERIFY2(report.build(QStringLiteral("frHtList"), data, &why), qPrintable(why));
    const QString pdf = m_exe->file(QStringLiteral("list.pdf"));
    const int pages = WriteReportPdf(report, pdf, false, &why);
    QVERIFY2(pages >= 3, qPrintable(why));
    const QString last = pageText(pdf, pages);
    // The last page carries "page N of N" and the total.
    QVERIFY2(last.contains(bare(QStringLiteral("第 %1 页 共 %1 页").arg(pages))), qPrintable(last));
    QVERIFY(last.contains(bare(QStringLiteral("合计 120 份合同"))));
    const QString second = pageText(pdf, 2);
    QVERIFY2(second.contains(bare(QStringLiteral("第 2 页 共 %1 页").arg(pages))),
             qPrintable(second));
    QVERIFY2(second.contains(bare(QStringLiteral("序号 合同编号 合同名称"))),
             "the table head repeats");
    QVERIFY(second.contains(bare(QStringLiteral("打印日期：2024年03月15日"))));
    QVERIFY(second.contains(bare(QStringLiteral("合同列表"))));
    // Row 1's values are on page 1 only.
    QVERIFY(!second.contains(bare(QStringLiteral("合同编号1 合同名称1"))));
    const QString info = runTool({QStringLiteral("pdfinfo"), pdf});
    // 842 by 595 points is A4 landscape; the pattern also allows 841, with decimals.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12][.\\d]* x 595"))),
             qPrintable(info));
    const QString fonts = runTool({QStringLiteral("pdffonts"), pdf});
    // The simplified-Chinese face of the font must be embedded, and not the Japanese one of the
    // same family.
    QVERIFY2(fonts.contains(QStringLiteral("NotoSansCJKsc"), Qt::CaseInsensitive),
             qPrintable(fonts));
    QVERIFY2(!fonts.contains(QStringLiteral("NotoSansCJKjp"), Qt::CaseInsensitive),
             qPrintable(fonts));
    // Codes keep their digits in the text layer, so that a PDF can be
    // searched and copied by contract code.
    ReportDocument codes;
    // A one-off template given as text, built with the list's data.
    QVERIFY2(
        codes.build(QStringLiteral("frHtList"),
                    QStringLiteral("<html><body><p>合同编号：HT2024-0017 与 FH-20240105-001</p>"
                                   "</body></html>"),
                    data, &why),
        qPrintable(why));
    const QString codesPdf = m_exe->file(QStringLiteral("codes.pdf"));
    QCOMPARE(WriteReportPdf(codes, codesPdf, false, &why), 1);
    const QString text = pageText(codesPdf, 1);
    QVERIFY2(text.contains(QStringLiteral("HT2024-0017")) &&
                 text.contains(QStringLiteral("FH-20240105-001")),
             qPrintable(text));
}

void TestReports::deliveryNotePdf()
{
    // Seven lines, five a form: two forms, the second with two lines and
    // three blank ones.
    ReportDocument report;
    QString why;
    QVERIFY2(report.build(QStringLiteral("frXiaoshouOutDept"), deliveryData(7, 5), &why),
             qPrintable(why));
    // The second form is filled up with three blank right-aligned rows.
    QCOMPARE(report.html().count(QStringLiteral("<tr><td align=\"right\">&nbsp;</td>")), 3);
    const QString pdf = m_exe->file(QStringLiteral("note.pdf"));
    // One page for each form: two.
    QCOMPARE(WriteReportPdf(report, pdf, false, &why), 2);
    const QString first = pageText(pdf, 1);
    const QString second = pageText(pdf, 2);
    QVERIFY2(first.contains(bare(QStringLiteral("货品5号"))) &&
                 !first.contains(bare(QStringLiteral("货品6号"))),
             qPrintable(first));
    // The note numbers its forms as well as its pages.
    QVERIFY(first.contains(bare(QStringLiteral("第 1 张 共 2 张"))));
    QVERIFY2(second.contains(bare(QStringLiteral("货品7号"))) &&
                 !second.contains(bare(QStringLiteral("货品5号"))),
             qPrintable(second));
    QVERIFY(second.contains(bare(QStringLiteral("第 2 页 共 2 页"))));
    QVERIFY(second.contains(bare(QStringLiteral("王五"))));
    // The whole note's total in capitals: 10 + 20 + ... + 70 = 280.
    QVERIFY2(second.contains(bare(QStringLiteral("贰佰捌拾零元整"))), qPrintable(second));
}

void TestReports::pdfNeverPartial()
{
    ReportData data;
    data.addDataset(
        makeDataset(QStringLiteral("frxDM"), {textCol("F_code")}, {{QStringLiteral("甲方合同")}}));
    ReportDocument report;
    QString why;
    QVERIFY(
        report.build(QStringLiteral("frTest"), QStringLiteral("<p>{{F_code}}</p>"), data, &why));
    const QString folder = m_exe->path();
    const QString pdf = m_exe->file(QStringLiteral("out.pdf"));
    QCOMPARE(WriteReportPdf(report, pdf, false, &why), 1);
    QVERIFY(pageText(pdf, 1).contains(QStringLiteral("甲方合同")));
    // An existing file is kept unless replacing was asked for.
    const FileSnapshot before = snapshotOf(pdf);
    // Writing over an existing file without replace fails with 0 pages, and the message names the
    // path in native form.
    QCOMPARE(WriteReportPdf(report, pdf, false, &why), 0);
    QCOMPARE(why, QStringLiteral("文件已存在：%1").arg(QDir::toNativeSeparators(pdf)));
    QCOMPARE(snapshotOf(pdf), before);
    // With replace set, the same file is written again.
    QCOMPARE(WriteReportPdf(report, pdf, true, &why), 1);
    // A folder that does not exist: an error, nothing written.
    QCOMPARE(WriteReportPdf(report, m_exe->file(QStringLiteral("none/out.pdf")), false, &why), 0);
    QVERIFY(why.contains(QStringLiteral("none")));
    // No temporary file is left behind.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList());
}

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
