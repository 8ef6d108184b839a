/*
 * Finds, generates, saves and removes report templates. load prefers the operator's file in the
 * template folder and decodes it with LegacyText. Otherwise it uses defaultText, which tries the
 * English resource when the interface is English, then the Chinese resource, then a layout
 * generated from the catalogue entry. Generated layouts are Mustache HTML: a heading with
 * sCurKHname and memoDate, a contract summary for frxMain reports, and one table per listed
 * dataset with its count and sums. Names are checked against a fixed shape before they become file
 * or resource paths, and saving parses the text before anything is written.
 */
#include "reports/ReportTemplates.h"

#include "platform/AppPaths.h"
#include "platform/Language.h"
#include "platform/LegacyText.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

// The built-in templates are compiled into contract_core; a static library
// needs its resources registered by hand.
static void initReportResources()
{
    // The lambda initialises a function-local static, so the resource is registered once however
    // often defaultText calls this.
    static const bool done = [] {
        Q_INIT_RESOURCE(report_templates);
        return true;
    }();
    Q_UNUSED(done);
}

namespace ReportTemplates {

namespace {

// The captions of the generated layouts and the messages, in the
// interface language.
struct TemplateText
{
    // Gives tr() the context "ReportTemplates", the same context as the QT_TRANSLATE_NOOP captions
    // below, so both resolve against one set of translations.
    Q_DECLARE_TR_FUNCTIONS(ReportTemplates)
};

QString resourcePath(const QString& name)
{
    return QStringLiteral(":/reports/%1.html").arg(name);
}

// The English layouts are copies of the Chinese ones with their captions
// written in English; they print the same fields.
QString englishResourcePath(const QString& name)
{
    return QStringLiteral(":/reports/en/%1.html").arg(name);
}

QString escaped(const QString& s)
{
    return s.toHtmlEscaped();
}

QString pageMeta(const ReportCatalogueEntry& e)
{
    // Paper key and orientation become one meta tag; for example, A4 landscape gives content="A4
    // landscape".
    return QStringLiteral("<meta name=\"page\" content=\"%1 %2\">")
        .arg(QPageSize(e.paper).key(), e.orientation == QPageLayout::Landscape
                                           ? QStringLiteral("landscape")
                                           : QStringLiteral("portrait"));
}

// A table of every column of the dataset but pictures, with its sums.
QString listTable(const ReportDataset& ds)
{
    // Section, count and sum names are all built from the dataset name. frxDM, for example, gives
    // {{#frxDM}}, {{frxDM_count}} and {{frxDM_sum_F_totalPrice}}.
    const QString key = ds.name();
    QString head, row, sums;
    // `first` becomes false only after a column that was kept, so skipped key or picture columns
    // do not use up the count cell.
    bool anySum = false;
    bool first = true;
    for (const ReportColumn& c : ds.columns()) {
        // Pictures and the keys that link records are not for reading.
        if (c.kind == ReportColumn::Kind::Image ||
            QStringList{QStringLiteral("F_ID"), QStringLiteral("F_cltID"),
                        QStringLiteral("F_mainID")}
                .contains(c.name, Qt::CaseInsensitive))
            continue;
        const bool number = c.kind == ReportColumn::Kind::Number;
        // Captions are HTML-escaped, but column names are not, because they go into template tags.
        head += QStringLiteral("<th>%1</th>").arg(escaped(ReportColumnCaption(c.title)));
        row += number ? QStringLiteral("<td align=\"right\">{{%1}}</td>").arg(c.name)
                      : QStringLiteral("<td>{{%1}}</td>").arg(c.name);
        // Each kept column adds one cell to the sum row. A number column gets its sum, the first
        // kept column (when it is text) gets the count, and any other text column gets an empty
        // cell. For F_code, F_name and F_totalPrice this gives "合计 {{frxDM_count}} 条", an empty
        // cell and {{frxDM_sum_F_totalPrice}}. If the first kept column is a number, no count
        // appears.
        if (number) {
            sums += QStringLiteral("<td align=\"right\">{{%1_sum_%2}}</td>").arg(key, c.name);
            anySum = true;
        } else if (first) {
            // The translated text must keep %1, which is replaced by the count tag.
            sums += QStringLiteral("<td>%1</td>")
                        .arg(TemplateText::tr("合计 %1 条")
                                 .arg(QStringLiteral("{{%1_count}}").arg(key)));
        } else {
            sums += QStringLiteral("<td></td>");
        }
        first = false;
    }
    QString t;
    t += QStringLiteral("<table class=\"list\" width=\"100%\" border=\"1\" cellspacing=\"0\" "
                        "cellpadding=\"3\">\n<thead><tr>%1</tr></thead>\n")
             .arg(head);
    t += QStringLiteral("{{#%1}}\n<tr>%2</tr>\n{{/%1}}\n").arg(key, row);
    // The sum row, and so the count, appears only when at least one number column is kept.
    if (anySum)
        t += QStringLiteral("<tr class=\"sum\">%1</tr>\n").arg(sums);
    // The inverted section prints the "no records" line only when the dataset has no rows.
    t += QStringLiteral("</table>\n{{^%1}}<p>%2</p>{{/%1}}\n")
             .arg(key, escaped(TemplateText::tr("没有记录。")));
    return t;
}

// The current contract's main facts, as the main window's reports head them.
QString contractSummary()
{
    // Two facts a row, as the main window's reports head them; a row with
    // one fact spans the table.
    struct Row
    {
        // The captions hold untranslated source text; tr() translates them where they are used.
        // The value columns are template markup and are inserted unescaped.
        const char* caption1;
        const char* value1;
        const char* caption2;
        const char* value2;
    };
    static const Row kRows[] = {
        {QT_TRANSLATE_NOOP("ReportTemplates", "合同编号"), "{{F_code}}",
         QT_TRANSLATE_NOOP("ReportTemplates", "合同名称"), "{{F_name}}"},
        {QT_TRANSLATE_NOOP("ReportTemplates", "甲方单位"), "{{F_client1}}",
         QT_TRANSLATE_NOOP("ReportTemplates", "乙方单位"), "{{F_client2}}"},
        {QT_TRANSLATE_NOOP("ReportTemplates", "签订日期"), "{{F_date}}",
         QT_TRANSLATE_NOOP("ReportTemplates", "合同金额"), "{{F_totalPrice}} {{F_priceunit}}"},
        {QT_TRANSLATE_NOOP("ReportTemplates", "金额大写"),
         "{{#MoneyMinToBig}}{{F_totalPrice}}{{/MoneyMinToBig}}", nullptr, nullptr},
        {QT_TRANSLATE_NOOP("ReportTemplates", "开始日期"), "{{F_beginDate}}",
         QT_TRANSLATE_NOOP("ReportTemplates", "截止日期"), "{{F_endDate}}"},
        {QT_TRANSLATE_NOOP("ReportTemplates", "合同状态"), "{{F_status}}",
         QT_TRANSLATE_NOOP("ReportTemplates", "业务员"), "{{F_empname}}"},
    };
    QString t = QStringLiteral("<table class=\"fields\" width=\"100%\" border=\"1\" "
                               "cellspacing=\"0\" cellpadding=\"3\">\n");
    for (const Row& r : kRows) {
        t += QStringLiteral("<tr><th>%1</th>").arg(escaped(TemplateText::tr(r.caption1)));
        // A null second caption marks a one-fact row, which spans the remaining three columns.
        if (!r.caption2) {
            // QLatin1String is enough because every value here is ASCII markup.
            t += QStringLiteral("<td colspan=\"3\">%1</td></tr>\n").arg(QLatin1String(r.value1));
            continue;
        }
        t += QStringLiteral("<td>%1</td><th>%2</th><td>%3</td></tr>\n")
                 .arg(QLatin1String(r.value1), escaped(TemplateText::tr(r.caption2)),
                      QLatin1String(r.value2));
    }
    t += QStringLiteral("</table>\n");
    return t;
}

} // namespace

// Anchored at both ends: 1 to 64 letters, digits or underscores. Empty names, path separators and
// dots are all rejected.
bool isValidName(const QString& name)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    return shape.match(name).hasMatch();
}

QString folder()
{
    return AppPaths::templateDir();
}

QString operatorPath(const QString& name)
{
    // For example, "Foo" becomes <folder>/Foo.html.
    return folder() + QLatin1Char('/') + name + QStringLiteral(".html");
}

QString generatedDefault(const ReportCatalogueEntry& e)
{
    QString t = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                               "<title>%1</title>\n%2\n</head>\n<body>\n")
                    .arg(escaped(ReportTitleCaption(e.title)), pageMeta(e));
    t += QStringLiteral("<h2 align=\"center\">%1</h2>\n").arg(escaped(ReportTitleCaption(e.title)));
    t += QStringLiteral("<table width=\"100%\"><tr><td>{{sCurKHname}}</td>"
                        "<td align=\"right\">{{memoDate}}</td></tr></table>\n");
    // A report whose first dataset is frxMain, and which does not list frxMain itself, shows the
    // main record as the summary table instead of as a list.
    const bool contractReport = !e.datasets.isEmpty() &&
                                e.datasets.first().name() == QLatin1String("frxMain") &&
                                !e.shown.contains(QLatin1String("frxMain"));
    if (contractReport)
        t += contractSummary();
    for (int i = 0; i < e.datasets.size(); ++i) {
        const ReportDataset& ds = e.datasets.at(i);
        // With no `shown` list, ordinary reports list every dataset and contract reports list
        // none, showing only the summary. A non-empty `shown` list picks datasets by name.
        const bool listed = e.shown.isEmpty() ? !contractReport : e.shown.contains(ds.name());
        if (!listed)
            continue;
        // Headings appear only when there are several datasets; a dataset without a title is
        // headed by its name.
        if (e.datasets.size() > 1)
            t += QStringLiteral("<h3>%1</h3>\n")
                     .arg(escaped(ReportTitleCaption(e.datasetTitles.value(i, ds.name()))));
        t += listTable(ds);
    }
    // Signature block: %3 (the date caption) fills both cells of the second row.
    if (contractReport)
        t += QStringLiteral("<p></p>\n<table width=\"100%\"><tr><td>%1</td><td>%2</td></tr>\n"
                            "<tr><td>%3</td><td>%3</td></tr></table>\n")
                 .arg(escaped(TemplateText::tr("甲方（签章）：")),
                      escaped(TemplateText::tr("乙方（签章）：")),
                      escaped(TemplateText::tr("日期：")));
    t += QStringLiteral("</body>\n</html>\n");
    return t;
}

QString defaultText(const QString& name)
{
    // Rejecting the name here also makes hasDefault false for invalid names.
    if (!isValidName(name))
        return QString();
    initReportResources();
    const ReportCatalogueEntry* e = FindReportCatalogueEntry(name);
    // The resource is named as the catalogue spells the report.
    const QString spelt = e ? e->name : name;
    // When the English resource cannot be opened, the Chinese one is used.
    if (Language::current() == Language::kEnglish) {
        QFile english(englishResourcePath(spelt));
        if (english.open(QIODevice::ReadOnly))
            return QString::fromUtf8(english.readAll());
    }
    QFile file(resourcePath(spelt));
    if (file.open(QIODevice::ReadOnly))
        return QString::fromUtf8(file.readAll());
    // With no resource, the catalogue entry is turned into a list layout; an unknown report gives
    // an empty string.
    return e ? generatedDefault(*e) : QString();
}

bool hasDefault(const QString& name)
{
    // Reads, or generates, the whole text just to test it for emptiness.
    return !defaultText(name).isEmpty();
}

bool load(const QString& name, Loaded* out, QString* error)
{
    if (!isValidName(name)) {
        if (error)
            *error = TemplateText::tr("报表名称“%1”无效").arg(name);
        return false;
    }
    const QString path = operatorPath(name);
    // The file's existence decides the source. A copy that exists but cannot be opened is an error
    // and does not fall back to the default.
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = TemplateText::tr("无法读取报表模板 %1：%2")
                             .arg(QDir::toNativeSeparators(path), file.errorString());
            return false;
        }
        // Operator files are decoded by LegacyText::decode; built-in resources are read as UTF-8.
        out->text = LegacyText::decode(file.readAll());
        out->operatorCopy = true;
        out->path = path;
        return true;
    }
    const QString text = defaultText(name);
    if (text.isEmpty()) {
        if (error)
            *error = TemplateText::tr("报表模板 %1.html 不存在").arg(name);
        return false;
    }
    out->text = text;
    out->operatorCopy = false;
    // The path uses the name as given, even when the text came from the English resource or was
    // generated.
    out->path = resourcePath(name);
    return true;
}

bool saveOperatorCopy(const QString& name, const QString& text, QString* error)
{
    if (!isValidName(name)) {
        if (error)
            *error = TemplateText::tr("报表名称“%1”无效").arg(name);
        return false;
    }
    // The parse check comes first, so a faulty template never reaches the disk and `error` carries
    // its line.
    if (!CheckReportTemplateSyntax(name, text, error))
        return false;
    const QString path = operatorPath(name);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder())) {
        if (error)
            *error = TemplateText::tr("无法建立文件夹 %1").arg(QDir::toNativeSeparators(folder()));
        return false;
    }
    QSaveFile file(path);
    // The conditions short-circuit, so commit runs only after a successful open and write. A
    // QSaveFile destroyed without commit discards its temporary file and leaves the old one in
    // place.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        if (error)
            *error = TemplateText::tr("无法保存报表模板 %1：%2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

bool removeOperatorCopy(const QString& name, QString* error)
{
    if (!isValidName(name)) {
        if (error)
            *error = TemplateText::tr("报表名称“%1”无效").arg(name);
        return false;
    }
    const QString path = operatorPath(name);
    // A missing copy counts as success, so restoring the default works whether or not a copy was
    // ever saved.
    if (!QFileInfo::exists(path))
        return true;
    QFile file(path);
    if (!file.remove()) {
        if (error)
            *error = TemplateText::tr("无法删除报表模板 %1：%2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace ReportTemplates
