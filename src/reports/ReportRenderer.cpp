/*
 * Renders a report template written in Mustache syntax (kainjow's mustache library) on a
 * ReportData into HTML, checks a template's syntax, and lists the names a template uses that the
 * data cannot supply. RenderReportHtml builds one root object of lower-cased keys: the master's
 * current row, the variables, printdate, each dataset as a list of row objects with its count,
 * sums and (when the template names them) forms, plus the MoneyMinToBig lambda. It then renders
 * through ReportContext, which lowers every looked-up name. Number columns also carry their stored
 * value under a prefixed key, read back at full precision by the money lambda. UnknownReportNames
 * tokenizes the tags on its own, tracking open sections as a stack of scopes that mirror the keys
 * the renderer sets.
 */
#include "reports/ReportRenderer.h"

#include "common/MoneyWords.h"
#include "common/NumberText.h"
#include "data/StoredDate.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <kainjow/mustache.hpp>

namespace mus = kainjow::mustache;

namespace {

// The faults the checks name, in the interface language.
struct RendererText
{
    Q_DECLARE_TR_FUNCTIONS(ReportRenderer)
};

// Stored numbers sit beside the shown text under a key no tag can spell.
const std::string kRawPrefix("\x01");

// Only ASCII A–Z are lowered, byte by byte, so UTF-8 names such as Chinese field names pass
// through unchanged and the length never changes.
std::string lowerKey(const std::string& name)
{
    std::string key(name);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return key;
}

std::string lowerKey(const QString& name)
{
    return lowerKey(name.toStdString());
}

// An empty text becomes false, not an empty string, so a section on an empty field is skipped and
// an inverted section on it is shown.
mus::data textData(const QString& text)
{
    if (text.isEmpty())
        return mus::data(false);
    return mus::data(text.toStdString());
}

// Seventeen significant digits in 'g' form give back the same double when parsed, so the money
// lambda reads exactly the stored value; 0.1 + 0.2 is written "0.30000000000000004".
std::string rawText(double v)
{
    return QByteArray::number(v, 'g', 17).toStdString();
}

// Replaces the library's escaping for double-brace tags; triple-brace and & tags bypass it.
// Carriage returns are dropped and each line feed becomes <br/>, so "a\r\nb" becomes "a<br/>b" and
// a multi-line field keeps its breaks.
std::string htmlEscape(const std::string& s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (const char ch : s) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        case '\r':
            break;
        case '\n':
            out += "<br/>";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

// Name look-up without regard to letter case: every key of the data is
// stored in lower case, and names are lowered before they are looked up.
class ReportContext : public mus::basic_context<std::string>
{
public:
    void push(const mus::data* data) override { m_items.push_back(data); }
    void pop() override { m_items.pop_back(); }

    // The stack is searched from the innermost item outward, so inside a dataset section a row's
    // field hides a root key of the same name. A dotted name such as "order.total" is walked part
    // by part within one item at a time; the first item where every part resolves wins.
    const mus::data* get(const std::string& name) const override
    {
        if (m_items.empty())
            return nullptr;
        if (name == ".")
            return m_items.back();
        const std::string key = lowerKey(name);
        if (key.find('.') == std::string::npos) {
            for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
                if (const mus::data* v = (*it)->get(key))
                    return v;
            }
            return nullptr;
        }
        const auto parts = mus::split(key, '.');
        for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
            const mus::data* v = *it;
            for (const auto& p : parts) {
                v = v->get(p);
                if (!v)
                    break;
            }
            if (v)
                return v;
        }
        return nullptr;
    }
    // No partial is ever supplied; UnknownReportNames reports each {{>name}} tag.
    const mus::data* get_partial(const std::string&) const override { return nullptr; }

private:
    std::vector<const mus::data*> m_items;
};

// The keys of a dataset's columns, made once per dataset.
struct ColumnKeys
{
    std::vector<std::string> shown;
    std::vector<std::string> raw; // empty for columns without stored numbers
};

// Both keys are computed once per dataset, so building thousands of row objects does not lower
// each column name again. Non-number columns get an empty raw key, which setRowFields tests to
// skip the stored value.
ColumnKeys keysOf(const ReportDataset& ds)
{
    ColumnKeys k;
    for (const ReportColumn& c : ds.columns()) {
        const std::string key = lowerKey(c.name);
        k.shown.push_back(key);
        k.raw.push_back(c.kind == ReportColumn::Kind::Number ? kRawPrefix + key : std::string());
    }
    return k;
}

// Serves both the row objects and the root, where the master's current row is set. A NaN stored
// number leaves the raw key unset, so the money lambda then parses the shown text instead.
void setRowFields(mus::data& obj, const ReportDataset& ds, const ColumnKeys& keys, int row)
{
    for (int c = 0; c < ds.columnCount(); ++c) {
        obj.set(keys.shown[size_t(c)], textData(ds.text(row, c)));
        if (!keys.raw[size_t(c)].empty()) {
            const double v = ds.number(row, c);
            if (!std::isnan(v))
                obj.set(keys.raw[size_t(c)], mus::data(rawText(v)));
        }
    }
}

mus::data rowObject(const ReportDataset& ds, const ColumnKeys& keys, int row)
{
    mus::data obj{mus::data::type::object};
    setRowFields(obj, ds, keys, row);
    // line_no counts from 1 across the whole dataset, not per form: with 20 lines a form, row
    // index 22 prints "23" on form 2.
    obj.set("line_no", mus::data(std::to_string(row + 1)));
    // Lets a template tell data lines from filler lines with {{#blank}} or {{^blank}}.
    obj.set("blank", mus::data(false));
    return obj;
}

// A filler line: each column is false, so it prints nothing and sections on it are skipped;
// line_no is false as well.
mus::data blankRowObject(const ColumnKeys& keys)
{
    mus::data obj{mus::data::type::object};
    for (const std::string& k : keys.shown)
        obj.set(k, mus::data(false));
    obj.set("line_no", mus::data(false));
    obj.set("blank", mus::data(true));
    return obj;
}

// The shown sum is formatted with the column's format; the prefixed key keeps the exact sum for
// MoneyMinToBig.
void setSum(mus::data& obj, const std::string& key, double sum, const QString& format)
{
    obj.set(key, mus::data(FormatNumber(sum, format).toStdString()));
    obj.set(kRawPrefix + key, mus::data(rawText(sum)));
}

// The printed forms of a dataset: `lines` rows each, the last one filled up
// with blank lines; a dataset without rows gives one blank form.
mus::data formsOf(const ReportDataset& ds, const ColumnKeys& keys, int lines)
{
    const int rows = ds.rowCount();
    // Ceiling division, with lines expected to be at least 1: 45 rows at 20 lines give (45 + 19) /
    // 20 = 3 forms, the last holding 5 rows and 15 blank lines; 0 rows give qMax(1, 0) = 1 form.
    const int forms = qMax(1, (rows + lines - 1) / lines);
    mus::data list{mus::data::type::list};
    for (int f = 0; f < forms; ++f) {
        mus::data form{mus::data::type::object};
        form.set("form_no", mus::data(std::to_string(f + 1)));
        form.set("form_count", mus::data(std::to_string(forms)));
        // False only on the first form, so a template can put a page break before every later
        // form.
        form.set("form_break", mus::data(f > 0));
        mus::data formRows{mus::data::type::list};
        for (int i = 0; i < lines; ++i) {
            const int row = f * lines + i;
            formRows.push_back(row < rows ? rowObject(ds, keys, row) : blankRowObject(keys));
        }
        form.set("rows", formRows);
        for (int c = 0; c < ds.columnCount(); ++c) {
            if (ds.column(c).kind != ReportColumn::Kind::Number)
                continue;
            double sum = 0;
            // Sums only this form's real rows, with qMin stopping at the last row; NaN values are
            // left out, and blank lines add nothing.
            for (int row = f * lines; row < qMin(rows, (f + 1) * lines); ++row) {
                const double v = ds.number(row, c);
                if (!std::isnan(v))
                    sum += v;
            }
            setSum(form, "form_sum_" + keys.shown[size_t(c)], sum, ds.column(c).format);
        }
        list.push_back(form);
    }
    return list;
}

double readNumber(QString text)
{
    text.remove(QLatin1Char(','));
    text.remove(QChar(0xFFE5)); // ￥
    text.remove(QChar(0x00A5)); // ¥
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

// Section ends must repeat the name of their start exactly; names are
// matched without regard to case, so the names inside tags are lowered
// before parsing (which keeps every byte offset). A template that changes
// the delimiters is taken as it stands.
std::string lowerTagNames(const std::string& source)
{
    // With a set-delimiter tag nothing is lowered, since "{{" may no longer start a tag.
    if (source.find("{{=") != std::string::npos)
        return source;
    std::string out(source);
    size_t pos = 0;
    while ((pos = out.find("{{", pos)) != std::string::npos) {
        const size_t end = out.find("}}", pos + 2);
        // An unterminated "{{" ends the scan; the parser then reports it.
        if (end == std::string::npos)
            break;
        for (size_t i = pos + 2; i < end; ++i) {
            if (out[i] >= 'A' && out[i] <= 'Z')
                out[i] = char(out[i] - 'A' + 'a');
        }
        pos = end + 2;
    }
    return out;
}

// The name of the tag that starts at `offset`, as the template spells it.
QString tagNameAt(const std::string& source, size_t offset)
{
    // Empty unless a tag really starts at `offset`. The sigil is dropped and the case kept, so
    // "{{/Total}}" gives "Total".
    if (source.compare(offset, 2, "{{") != 0)
        return QString();
    const size_t end = source.find("}}", offset + 2);
    if (end == std::string::npos)
        return QString();
    QString tag = QString::fromStdString(source.substr(offset + 2, end - offset - 2)).trimmed();
    if (!tag.isEmpty() && QStringLiteral("#^/&").contains(tag.at(0)))
        tag = tag.mid(1).trimmed();
    return tag;
}

int lineOfOffset(const std::string& text, size_t offset)
{
    offset = std::min(offset, text.size());
    int line = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n')
            ++line;
    }
    return line;
}

// kainjow's messages end in " at <byte offset>".
QString parseFault(const QString& name, const std::string& source, const std::string& message,
                   int* lineOut)
{
    static const QRegularExpression shape(QStringLiteral("^(.*) at (\\d+)$"));
    const QString msg = QString::fromStdString(message);
    const QRegularExpressionMatch m = shape.match(msg);
    if (!m.hasMatch()) {
        if (lineOut)
            *lineOut = 0;
        return RendererText::tr("报表模板 %1.html：%2").arg(name, msg);
    }
    const size_t offset = size_t(m.captured(2).toULongLong());
    const int line = lineOfOffset(source, offset);
    if (lineOut)
        *lineOut = line;
    const QString what = m.captured(1);
    static const QRegularExpression quoted(QStringLiteral("\"(.*)\""));
    // The name is taken from the original source at the offset, keeping the template's spelling;
    // failing that, from the quoted text of the message.
    QString tag = tagNameAt(source, offset);
    if (tag.isEmpty())
        tag = quoted.match(what).captured(1);
    QString reason;
    // Known messages are recognised by their leading words and replaced by reasons in the
    // interface language; any other is shown as the library wrote it.
    if (what.startsWith(QLatin1String("Unclosed tag")))
        reason = RendererText::tr("标记没有结束（缺少“}}”）");
    else if (what.startsWith(QLatin1String("Unclosed section")))
        reason = RendererText::tr("区段“%1”没有结束标记“{{/%1}}”").arg(tag);
    else if (what.startsWith(QLatin1String("Unopened section")))
        reason = RendererText::tr("结束标记“{{/%1}}”没有对应的开始标记").arg(tag);
    else if (what.startsWith(QLatin1String("Invalid set delimiter")))
        reason = RendererText::tr("分隔符设置标记无效");
    else
        reason = what;
    return RendererText::tr("报表模板 %1.html 第 %2 行：%3").arg(name).arg(line).arg(reason);
}

QString renderFault(const QString& name, const std::string& message)
{
    QString reason = QString::fromStdString(message);
    // The library's message for a lambda taking a render argument used as a plain tag is replaced
    // by the section form MoneyMinToBig must take.
    if (reason.startsWith(QLatin1String("Lambda with render argument")))
        reason = RendererText::tr("MoneyMinToBig 只能写成区段：{{#MoneyMinToBig}}{{字段}}{{/"
                                  "MoneyMinToBig}}");
    return RendererText::tr("报表模板 %1.html：%2").arg(name, reason);
}

} // namespace

// Parses only; `line` becomes 0 on success, the fault's line otherwise, and `error` is written
// only on failure.
bool CheckReportTemplateSyntax(const QString& name, const QString& templateText, QString* error,
                               int* line)
{
    const std::string source = templateText.toStdString();
    mus::mustache tmpl(lowerTagNames(source));
    if (tmpl.is_valid()) {
        if (line)
            *line = 0;
        return true;
    }
    const QString text = parseFault(name, source, tmpl.error_message(), line);
    if (error)
        *error = text;
    return false;
}

bool RenderReportHtml(const QString& name, const QString& templateText, const ReportData& data,
                      RenderedReport* out, QString* error)
{
    const std::string source = templateText.toStdString();
    mus::mustache tmpl(lowerTagNames(source));
    // A parse fault returns before any data is built, with the message the syntax check would
    // give.
    if (!tmpl.is_valid()) {
        if (error)
            *error = parseFault(name, source, tmpl.error_message(), nullptr);
        return false;
    }
    tmpl.set_custom_escape(htmlEscape);

    // The money lambda captures this context by reference, so it sees the section stack as it
    // stands while rendering.
    ReportContext ctx;
    mus::data root{mus::data::type::object};

    // Outside sections: the master's current row (its fields empty when it
    // has no rows) ...
    if (const ReportDataset* master = data.master()) {
        const ColumnKeys keys = keysOf(*master);
        if (master->rowCount() > 0)
            setRowFields(root, *master, keys, master->currentRow());
        else
            for (const std::string& k : keys.shown)
                root.set(k, mus::data(false));
    }
    // ... the variables, which a field of the same name does not hide ...
    for (const auto& v : data.variables())
        root.set(lowerKey(v.first), textData(v.second));
    // Set after the variables, so it overwrites a variable named printdate.
    root.set("printdate", mus::data(StoredDate::iso(Clock::today()).toStdString()));

    // ... and the datasets with their counts, sums and forms.
    const QString lowerTemplate = templateText.toLower();
    const int lines = data.pageMaxRow();
    for (const ReportDataset& ds : data.datasets()) {
        const std::string key = lowerKey(ds.name());
        const ColumnKeys keys = keysOf(ds);
        mus::data list{mus::data::type::list};
        for (int r = 0; r < ds.rowCount(); ++r)
            list.push_back(rowObject(ds, keys, r));
        // Later keys overwrite earlier ones, so a dataset replaces a variable or master field of
        // the same name. A dataset "items" gives items, items_count (e.g. "3"), items_sum_<column>
        // for number columns, and items_forms when mentioned.
        root.set(key, list);
        root.set(key + "_count", mus::data(std::to_string(ds.rowCount())));
        for (int c = 0; c < ds.columnCount(); ++c) {
            if (ds.column(c).kind == ReportColumn::Kind::Number)
                setSum(root, key + "_sum_" + keys.shown[size_t(c)], ds.sum(c), ds.column(c).format);
            // Images are collected into `out->images` under their addresses; with a null `out`
            // none are collected.
            if (ds.column(c).kind == ReportColumn::Kind::Image && out) {
                for (int r = 0; r < ds.rowCount(); ++r) {
                    const QImage image = ds.image(r, c);
                    if (!image.isNull())
                        out->images.insert(ds.imageAddress(r, c), image);
                }
            }
        }
        if (lowerTemplate.contains(QString::fromStdString(key + "_forms")))
            root.set(key + "_forms", formsOf(ds, keys, lines));
    }

    // When the section body is one tag such as {{amount}}, {{&amount}} or {{{amount}}}, the stored
    // number is looked up under the prefixed key, innermost scope first. Otherwise, or when no
    // stored number is found, the body is rendered and its text parsed. A NaN gives empty output.
    const mus::lambda2 money = [&ctx](const std::string& text,
                                      const mus::renderer& render) -> std::string {
        static const QRegularExpression oneTag(
            QStringLiteral("^\\{\\{\\{?\\s*&?\\s*([^{}\\s]+)\\s*\\}?\\}\\}$"));
        const QRegularExpressionMatch m = oneTag.match(QString::fromStdString(text).trimmed());
        double value = std::numeric_limits<double>::quiet_NaN();
        const mus::data* raw =
            m.hasMatch() ? ctx.get(kRawPrefix + m.captured(1).toStdString()) : nullptr;
        if (raw && raw->is_string())
            value = QByteArray::fromStdString(raw->string_value()).toDouble();
        else
            value = readNumber(QString::fromStdString(render(text)));
        if (std::isnan(value))
            return std::string();
        return MoneyMinToBig(value).toStdString();
    };
    // Lower case, so {{#MoneyMinToBig}} in any spelling reaches it once lowerTagNames has run.
    root.set("moneymintobig", mus::data(money));

    ctx.push(&root);
    const std::string html = tmpl.render(ctx);
    // Faults met while rendering, such as the lambda used as a plain tag, show only after
    // rendering, so validity is checked again.
    if (!tmpl.is_valid()) {
        if (error)
            *error = renderFault(name, tmpl.error_message());
        return false;
    }
    if (out)
        out->html = QString::fromStdString(html);
    return true;
}

// ---- Names a template uses

namespace {

// What a name denotes while scanning: Plain a value, Dataset a list of rows, Forms a dataset's
// forms, Money the money lambda.
enum class Meaning
{
    Unknown,
    Plain,
    Dataset,
    Forms,
    Money,
};

// One open section. Root is the top; Row is inside a dataset or a form's rows; Form is inside
// <dataset>_forms. Other is any other section, which adds no names, so lookups fall through to the
// scopes outside it.
struct Scope
{
    enum Kind
    {
        Root,
        Row,
        Form,
        Other
    } kind = Other;
    const ReportDataset* dataset = nullptr;
};

bool isNumberColumn(const ReportDataset& ds, const QString& field)
{
    const int c = ds.columnIndex(field);
    return c >= 0 && ds.column(c).kind == ReportColumn::Kind::Number;
}

// Mirrors the keys RenderReportHtml sets at each level. `*dataset` is written only for Dataset and
// Forms results.
Meaning lookIn(const Scope& scope, const ReportData& data, const QString& name,
               const ReportDataset** dataset)
{
    const QString n = name.toLower();
    switch (scope.kind) {
    case Scope::Row:
        if (scope.dataset->columnIndex(n) >= 0 || n == QLatin1String("line_no") ||
            n == QLatin1String("blank"))
            return Meaning::Plain;
        return Meaning::Unknown;
    case Scope::Form:
        if (n == QLatin1String("form_no") || n == QLatin1String("form_count") ||
            n == QLatin1String("form_break"))
            return Meaning::Plain;
        // A form's rows are rows of its dataset, so {{#rows}} opens a Row scope.
        if (n == QLatin1String("rows")) {
            *dataset = scope.dataset;
            return Meaning::Dataset;
        }
        // mid(9) skips "form_sum_": "form_sum_amount" checks the column "amount".
        if (n.startsWith(QLatin1String("form_sum_")) && isNumberColumn(*scope.dataset, n.mid(9)))
            return Meaning::Plain;
        return Meaning::Unknown;
    case Scope::Other:
        return Meaning::Unknown;
    case Scope::Root:
        break;
    }
    if (n == QLatin1String(".") || n == QLatin1String("printdate") || data.hasVariable(n))
        return Meaning::Plain;
    if (n == QLatin1String("moneymintobig"))
        return Meaning::Money;
    if (const ReportDataset* m = data.master(); m && m->columnIndex(n) >= 0)
        return Meaning::Plain;
    for (const ReportDataset& ds : data.datasets()) {
        const QString d = ds.name().toLower();
        if (n == d) {
            *dataset = &ds;
            return Meaning::Dataset;
        }
        // With a dataset "orders", "orders_count" leaves rest "count". A name not starting with
        // this dataset's prefix is tried against the next dataset.
        if (!n.startsWith(d + QLatin1Char('_')))
            continue;
        const QString rest = n.mid(d.size() + 1);
        if (rest == QLatin1String("count"))
            return Meaning::Plain;
        if (rest == QLatin1String("forms")) {
            *dataset = &ds;
            return Meaning::Forms;
        }
        if (rest.startsWith(QLatin1String("sum_")) && isNumberColumn(ds, rest.mid(4)))
            return Meaning::Plain;
    }
    return Meaning::Unknown;
}

// Innermost scope first, as ReportContext does; the first known meaning wins.
Meaning resolve(const QList<Scope>& scopes, const ReportData& data, const QString& name,
                const ReportDataset** dataset)
{
    for (auto it = scopes.crbegin(); it != scopes.crend(); ++it) {
        const Meaning m = lookIn(*it, data, name, dataset);
        if (m != Meaning::Unknown)
            return m;
    }
    return Meaning::Unknown;
}

} // namespace

// Walks the tags with its own scanner, not the parser, so it can follow line numbers and delimiter
// changes. It reports unknown names, partials, and the money lambda written as a plain tag.
QList<ReportNameIssue> UnknownReportNames(const QString& templateText, const ReportData& data)
{
    QList<ReportNameIssue> issues;
    QList<Scope> scopes{Scope{Scope::Root, nullptr}};
    QString open = QStringLiteral("{{"), close = QStringLiteral("}}");
    int line = 1;
    qsizetype pos = 0;
    const auto report = [&](const QString& name, const QString& text) {
        issues << ReportNameIssue{line, name, RendererText::tr("第 %1 行：%2").arg(line).arg(text)};
    };
    while (pos < templateText.size()) {
        const qsizetype start = templateText.indexOf(open, pos);
        if (start < 0)
            break;
        // Adds the line feeds between the last tag and this one, so `line` is the tag's first
        // line; line feeds inside the tag are added below.
        line += int(QStringView(templateText).mid(pos, start - pos).count(QLatin1Char('\n')));
        qsizetype contentStart = start + open.size();
        QString end = close;
        // Triple braces are recognised only with the default delimiters.
        const bool triple = open == QLatin1String("{{") && contentStart < templateText.size() &&
                            templateText.at(contentStart) == QLatin1Char('{');
        if (triple) {
            ++contentStart;
            end = QStringLiteral("}}}");
        }
        const qsizetype stop = templateText.indexOf(end, contentStart);
        if (stop < 0)
            break; // a parse fault, reported by the syntax check
        const QString tag = templateText.mid(contentStart, stop - contentStart).trimmed();
        const int tagLine = line;
        line += int(QStringView(templateText).mid(start, stop - start).count(QLatin1Char('\n')));
        pos = stop + end.size();
        if (tag.isEmpty())
            continue;
        // A triple tag has no sigil; its whole content is the name.
        const QChar sigil = triple ? QChar() : tag.at(0);
        const QString name =
            (sigil == QLatin1Char('#') || sigil == QLatin1Char('^') || sigil == QLatin1Char('/') ||
             sigil == QLatin1Char('&') || sigil == QLatin1Char('>') || sigil == QLatin1Char('!'))
                ? tag.mid(1).trimmed()
                : tag;
        const int savedLine = line;
        // Issues are numbered at the tag's first line; the running count comes back afterwards.
        line = tagLine;
        const ReportDataset* ds = nullptr;
        if (sigil == QLatin1Char('!')) {
            // comment
        } else if (sigil == QLatin1Char('=') && tag.endsWith(QLatin1Char('='))) {
            // "{{=<% %>=}}" gives "<%" and "%>", used to find every later tag; a setting without
            // exactly two parts is ignored.
            const QStringList parts =
                tag.mid(1, tag.size() - 2).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts.size() == 2) {
                open = parts.at(0);
                close = parts.at(1);
            }
        } else if (sigil == QLatin1Char('/')) {
            // A close never pops the root, so a stray close leaves the stack usable. Names are not
            // matched against their openings; the syntax check does that.
            if (scopes.size() > 1)
                scopes.removeLast();
        } else if (sigil == QLatin1Char('>')) {
            report(name, RendererText::tr("不支持子模板“%1”").arg(name));
        } else if (sigil == QLatin1Char('#') || sigil == QLatin1Char('^')) {
            const Meaning m = resolve(scopes, data, name, &ds);
            if (m == Meaning::Unknown)
                report(name, RendererText::tr("没有名为“%1”的数据集、字段或变量").arg(name));
            // Every # or ^ pushes a scope so that its close pops the right one. Inverted sections
            // and sections on plain values push Other.
            Scope inner;
            if (sigil == QLatin1Char('#') && m == Meaning::Dataset)
                inner = Scope{Scope::Row, ds};
            else if (sigil == QLatin1Char('#') && m == Meaning::Forms)
                inner = Scope{Scope::Form, ds};
            scopes << inner;
        } else {
            const Meaning m = resolve(scopes, data, name, &ds);
            if (m == Meaning::Unknown)
                report(name, RendererText::tr("没有名为“%1”的字段或变量").arg(name));
            else if (m == Meaning::Money)
                report(name, RendererText::tr("MoneyMinToBig 只能写成区段："
                                              "{{#MoneyMinToBig}}{{字段}}{{/MoneyMinToBig}}"));
        }
        line = savedLine;
    }
    return issues;
}
