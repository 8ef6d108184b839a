/*
 * Reads .xlsx workbooks with the orcus zip archive and SAX parser. open loads the zip and follows
 * the package relations to the workbook part. From there it gets the sheet names, each sheet's
 * part path, the shared string table and the styles, then works out for each cell format whether
 * it shows a date. readSheet parses one sheet and hands each row's cells to a callback, which
 * stops the reading by returning false. The handlers share one pattern: attribute callbacks fill
 * pending values, start_element uses them, then resets them for the next element. XlsxCellAt
 * parses A1-style references, and the date-format helpers classify number format ids and codes.
 */
#include "maintenance/XlsxReader.h"

#include <QCoreApplication>
#include <QFile>

#include <orcus/sax_parser.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <charconv>
#include <exception>
#include <string>

namespace {

// Decodes the parser's bytes as UTF-8.
QString fromView(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The whole text must be a number, otherwise fallback is returned: "12" gives 12, while "12x" and
// "" give fallback.
int toInt(std::string_view s, int fallback = 0)
{
    int value = fallback;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size() ? value : fallback;
}

bool toDouble(std::string_view s, double* value)
{
    // Writers put no blanks around numbers, but a leading '+' is valid XML
    // Schema and from_chars refuses it.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    // Succeeds only when every character is consumed: "1.5e3" gives 1500, "1.5 " fails.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *value);
    return ec == std::errc() && end == s.data() + s.size();
}

// Handlers see attributes before the element they belong to (orcus calls
// attribute() first, then start_element()).
struct NoDeclarations
{
    // Empty callbacks for the declaration events, so that every handler provides all the callbacks
    // the parser calls.
    void doctype(const orcus::sax::doctype_declaration&) {}
    void start_declaration(std::string_view) {}
    void end_declaration(std::string_view) {}
};

// The buffer is read in place and must outlive the parse.
template <typename Handler> void parse(const std::vector<unsigned char>& xml, Handler& handler)
{
    orcus::sax_parser<Handler> parser(reinterpret_cast<const char*>(xml.data()), xml.size(),
                                      handler);
    parser.parse();
}

// _rels/*.rels: Id -> target and type.
struct RelsHandler : NoDeclarations
{
    struct Relation
    {
        std::string id, type, target;
    };
    std::vector<Relation> relations;
    Relation current;
    void start_element(const orcus::sax::parser_element& e)
    {
        // The Relationship's attributes have already arrived, so current holds them here.
        if (e.name == "Relationship")
            relations.push_back(current);
        // Reset after every element so one element's attributes never carry over to the next.
        current = {};
    }
    void end_element(const orcus::sax::parser_element&) {}
    void characters(std::string_view, bool) {}
    void attribute(const orcus::sax::parser_attribute& a)
    {
        if (a.name == "Id")
            current.id = a.value;
        else if (a.name == "Type")
            current.type = a.value;
        else if (a.name == "Target")
            current.target = a.value;
    }
};

// The workbook part: its sheets and the day dates count from.
struct WorkbookHandler : NoDeclarations
{
    struct Sheet
    {
        std::string name, relation;
    };
    std::vector<Sheet> sheets;
    bool from1904 = false;
    Sheet current;
    std::string date1904;
    void start_element(const orcus::sax::parser_element& e)
    {
        if (e.name == "sheet")
            sheets.push_back(current);
        else if (e.name == "workbookPr")
            from1904 = date1904 == "1" || date1904 == "true";
        current = {};
        date1904.clear();
    }
    void end_element(const orcus::sax::parser_element&) {}
    void characters(std::string_view, bool) {}
    void attribute(const orcus::sax::parser_attribute& a)
    {
        if (a.name == "name")
            current.name = a.value;
        else if (a.name == "id" && a.ns == "r")
            current.relation = a.value;
        else if (a.name == "date1904")
            date1904 = a.value;
    }
};

// The string table: each <si> is one string, its runs joined; phonetic
// guides (<rPh>) are not part of the text.
struct SharedStringsHandler : NoDeclarations
{
    QStringList& strings;
    std::string text;
    bool inItem = false, inText = false;
    int phonetic = 0;
    explicit SharedStringsHandler(QStringList& out) : strings(out) {}
    void start_element(const orcus::sax::parser_element& e)
    {
        // Text is gathered across all runs of one si until its end tag.
        if (e.name == "si") {
            inItem = true;
            text.clear();
        } else if (e.name == "rPh") {
            ++phonetic;
        } else if (e.name == "t") {
            // A t element is captured only inside si and outside any phonetic guide.
            inText = inItem && phonetic == 0;
        }
    }
    void end_element(const orcus::sax::parser_element& e)
    {
        if (e.name == "si") {
            // One entry per si, even an empty one, so a cell's index into the table stays aligned.
            strings << fromView(text);
            inItem = false;
        } else if (e.name == "rPh") {
            --phonetic;
        } else if (e.name == "t") {
            inText = false;
        }
    }
    void characters(std::string_view s, bool)
    {
        if (inText)
            text.append(s);
    }
    void attribute(const orcus::sax::parser_attribute&) {}
};

// Of the styles, the number format codes and the format of each cell format.
struct StylesHandler : NoDeclarations
{
    QHash<int, QString>& formats;
    std::vector<int>& xfFormat;
    bool inCellXfs = false, inNumFmts = false;
    int id = 0;
    std::string code;
    StylesHandler(QHash<int, QString>& f, std::vector<int>& x) : formats(f), xfFormat(x) {}
    void start_element(const orcus::sax::parser_element& e)
    {
        // numFmt entries are taken only inside numFmts, and xf entries only inside cellXfs. Each
        // xf's position in xfFormat is then the style index a cell's s attribute names.
        if (e.name == "numFmt" && inNumFmts)
            formats.insert(id, fromView(code));
        else if (e.name == "numFmts")
            inNumFmts = true;
        else if (e.name == "cellXfs")
            inCellXfs = true;
        else if (e.name == "xf" && inCellXfs)
            xfFormat.push_back(id);
        // An xf without numFmtId gets format 0 from this reset.
        id = 0;
        code.clear();
    }
    void end_element(const orcus::sax::parser_element& e)
    {
        if (e.name == "cellXfs")
            inCellXfs = false;
        else if (e.name == "numFmts")
            inNumFmts = false;
    }
    void characters(std::string_view, bool) {}
    void attribute(const orcus::sax::parser_attribute& a)
    {
        if (a.name == "numFmtId")
            id = toInt(a.value);
        else if (a.name == "formatCode")
            code = a.value;
    }
};

// Thrown by the sheet handler when the receiver wants no more rows.
struct StopReading
{
};

// One sheet part, handed on a row at a time.
struct SheetHandler : NoDeclarations
{
    enum class Kind
    {
        Number,
        Shared,
        Inline,
        FormulaText,
        Bool,
        Error,
        IsoDate
    };
    const QStringList& strings;
    const XlsxReader::RowHandler& handOver;
    std::vector<XlsxSheetCell> cells;
    size_t used = 0; // cells of the current row; the rest are kept for reuse
    int row = -1, column = -1;
    bool inData = false, inCell = false, inInline = false, capture = false, hasValue = false;
    int phonetic = 0;
    // Attributes of the element about to start.
    int attrRow = -1, attrColumn = -1, attrXf = 0;
    Kind attrKind = Kind::Number;
    Kind kind = Kind::Number;
    int xf = 0;
    std::string text;

    SheetHandler(const QStringList& s, const XlsxReader::RowHandler& h) : strings(s), handOver(h) {}

    void start_element(const orcus::sax::parser_element& e)
    {
        const std::string_view n = e.name;
        // Nothing is tracked before sheetData starts.
        if (!inData) {
            inData = n == "sheetData";
        } else if (n == "c") {
            // A cell without r follows the previous one; the first such cell of a row is column 0,
            // because the row resets column to -1.
            column = attrColumn >= 0 ? attrColumn : column + 1;
            kind = attrKind;
            xf = attrXf;
            inCell = true;
            hasValue = false;
            text.clear();
        } else if (n == "row") {
            // A row without r follows the previous row; the first is row 0.
            row = attrRow >= 0 ? attrRow : row + 1;
            column = -1;
            used = 0;
        } else if (inCell) {
            if (n == "v") {
                capture = true;
                hasValue = true;
            } else if (n == "is") {
                inInline = true;
                hasValue = true;
            } else if (n == "rPh") {
                ++phonetic;
            } else if (n == "t" && inInline) {
                // Inline text is captured unless it belongs to a phonetic guide.
                capture = phonetic == 0;
            }
        }
        attrRow = attrColumn = -1;
        attrXf = 0;
        attrKind = Kind::Number;
    }

    void end_element(const orcus::sax::parser_element& e)
    {
        if (!inData)
            return;
        const std::string_view n = e.name;
        if (n == "v" || n == "t") {
            capture = false;
        } else if (n == "is") {
            inInline = false;
        } else if (n == "rPh") {
            --phonetic;
        } else if (n == "c") {
            inCell = false;
            // Cells with neither v nor is, such as a styled empty cell, are dropped.
            if (hasValue)
                addCell();
        } else if (n == "row") {
            // Rows with no kept cells are not handed over. A false from the receiver throws
            // StopReading, which leaves the parser and is caught in readSheet as success.
            if (used > 0 && !emitRow())
                throw StopReading{};
        } else if (n == "sheetData") {
            inData = false;
        }
    }

    void characters(std::string_view s, bool)
    {
        if (capture)
            text.append(s);
    }

    void attribute(const orcus::sax::parser_attribute& a)
    {
        if (!inData)
            return;
        if (a.name == "r") {
            // "B7" on a cell, "7" on a row.
            int r = 0, c = 0;
            // "B7" parses as a cell and gives column 1; "7" has no letters, fails, and is read as
            // a row number.
            if (XlsxCellAt(a.value, &r, &c))
                attrColumn = c;
            else
                attrRow = toInt(a.value, 0) - 1;
        } else if (a.name == "s") {
            attrXf = toInt(a.value);
        } else if (a.name == "t") {
            const std::string_view t = a.value;
            // A missing or unknown t reads as a number.
            attrKind = t == "s"           ? Kind::Shared
                       : t == "inlineStr" ? Kind::Inline
                       : t == "str"       ? Kind::FormulaText
                       : t == "b"         ? Kind::Bool
                       : t == "e"         ? Kind::Error
                       : t == "d"         ? Kind::IsoDate
                                          : Kind::Number;
        }
    }

    void addCell()
    {
        // The vector only grows; slots past used are overwritten. A cell rejected below returns
        // before ++used, so its slot is taken by the next cell.
        if (used == cells.size())
            cells.emplace_back();
        XlsxSheetCell& c = cells[used];
        c.column = column;
        c.xf = xf;
        c.number = 0;
        switch (kind) {
        case Kind::Shared: {
            const int index = toInt(text, -1);
            // The index comes from the v text; an index outside the string table drops the cell.
            if (index < 0 || index >= strings.size())
                return; // a reference to no string: nothing there
            c.type = XlsxSheetCell::SharedString;
            c.text = strings.at(index);
            break;
        }
        case Kind::Inline:
            c.type = XlsxSheetCell::InlineString;
            c.text = fromView(text);
            break;
        case Kind::FormulaText:
            c.type = XlsxSheetCell::FormulaText;
            c.text = fromView(text);
            break;
        case Kind::Bool:
            c.type = XlsxSheetCell::Bool;
            // "1" or "true" gives 1, anything else 0.
            c.number = text == "1" || text == "true" ? 1 : 0;
            c.text.clear();
            break;
        case Kind::Error:
            c.type = XlsxSheetCell::Error;
            c.text = fromView(text);
            break;
        case Kind::IsoDate:
            c.type = XlsxSheetCell::IsoDate;
            c.text = fromView(text);
            break;
        case Kind::Number:
            if (text.empty() || !toDouble(text, &c.number))
                return; // a formula not yet calculated, or no number at all
            c.type = XlsxSheetCell::Number;
            c.text.clear();
            break;
        }
        ++used;
    }

    bool emitRow()
    {
        // The span covers only this row's cells and points into storage the next row overwrites,
        // so the receiver must copy what it keeps.
        const bool more = handOver(row, std::span<const XlsxSheetCell>(cells.data(), used));
        used = 0;
        return more;
    }
};

// A part's path inside the zip from a relation's target, which is relative
// to the folder of the part that names it unless it starts with '/'.
std::string resolvePart(const std::string& base, const std::string& target)
{
    // Examples with base "xl/workbook.xml": "worksheets/sheet1.xml" gives
    // "xl/worksheets/sheet1.xml", "../docProps/a.xml" gives "docProps/a.xml", and "/xl/styles.xml"
    // gives "xl/styles.xml".
    std::string path;
    if (!target.empty() && target.front() == '/') {
        path = target.substr(1);
    } else {
        const size_t slash = base.rfind('/');
        path = (slash == std::string::npos ? std::string() : base.substr(0, slash + 1)) + target;
    }
    // Fold "a/../b" and "./".
    std::vector<std::string> parts;
    size_t start = 0;
    // Running while start equals the size also handles the last piece after the final slash; empty
    // pieces from doubled slashes are dropped.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string piece = path.substr(start, end - start);
        if (piece == "..") {
            // A ".." above the top is dropped.
            if (!parts.empty())
                parts.pop_back();
        } else if (!piece.empty() && piece != ".") {
            parts.push_back(piece);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : "/") + p;
    return out;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; a name without a folder gives
// "_rels/name.rels".
std::string relsOf(const std::string& part)
{
    const size_t slash = part.rfind('/');
    if (slash == std::string::npos)
        return "_rels/" + part + ".rels";
    return part.substr(0, slash + 1) + "_rels/" + part.substr(slash + 1) + ".rels";
}

bool endsWith(const std::string& s, std::string_view tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

// stream is declared before zip, so it is built first and is still alive while zip uses it.
struct XlsxReader::Part
{
    explicit Part(const QByteArray& file) : stream(file.constData()), zip(&stream) {}
    orcus::zip_archive_stream_fd stream;
    orcus::zip_archive zip;
};

XlsxReader::XlsxReader() = default;
XlsxReader::~XlsxReader() = default;

bool XlsxReader::open(const QString& path, QString* error)
{
    // Everything from an earlier open is dropped first, so a failed open leaves no old sheets
    // behind.
    m_zip.reset();
    m_sheets.clear();
    m_strings.clear();
    m_formatById.clear();
    m_xfFormat.clear();
    m_xfDate.clear();
    m_origin = QDate(1899, 12, 30);
    m_path = path;
    try {
        m_zip = std::make_unique<Part>(QFile::encodeName(path));
        m_zip->zip.load();
        std::vector<unsigned char> xml;

        // The package names its workbook part; most put it at xl/workbook.xml.
        std::string workbookPart = "xl/workbook.xml";
        if (m_zip->zip.read_file_entry("_rels/.rels", xml)) {
            RelsHandler rels;
            parse(xml, rels);
            for (const auto& r : rels.relations) {
                if (endsWith(r.type, "/officeDocument"))
                    workbookPart = resolvePart(std::string(), r.target);
            }
        }
        if (!m_zip->zip.read_file_entry(workbookPart, xml))
            throw std::runtime_error("no workbook part " + workbookPart);
        WorkbookHandler workbook;
        parse(xml, workbook);
        if (workbook.from1904)
            m_origin = QDate(1904, 1, 1);

        RelsHandler rels;
        // Without workbook relations no sheet gets a part, and no strings or styles are read.
        if (m_zip->zip.read_file_entry(relsOf(workbookPart), xml))
            parse(xml, rels);
        std::string stringsPart, stylesPart;
        for (const auto& r : rels.relations) {
            if (endsWith(r.type, "/sharedStrings"))
                stringsPart = resolvePart(workbookPart, r.target);
            else if (endsWith(r.type, "/styles"))
                stylesPart = resolvePart(workbookPart, r.target);
        }
        for (const auto& s : workbook.sheets) {
            std::string part;
            for (const auto& r : rels.relations) {
                // A sheet whose relation is not found keeps an empty part, which readSheet reports
                // as an error.
                if (r.id == s.relation)
                    part = resolvePart(workbookPart, r.target);
            }
            m_sheets.push_back({fromView(s.name), part});
        }

        // The string table and styles are optional; without them shared-string cells are dropped
        // and no format shows a date.
        if (!stringsPart.empty() && m_zip->zip.read_file_entry(stringsPart, xml)) {
            SharedStringsHandler strings(m_strings);
            parse(xml, strings);
        }
        if (!stylesPart.empty() && m_zip->zip.read_file_entry(stylesPart, xml)) {
            StylesHandler styles(m_formatById, m_xfFormat);
            parse(xml, styles);
        }
    } catch (const std::exception& e) {
        // Releasing the zip and sheets makes readSheet fail until open succeeds.
        m_zip.reset();
        m_sheets.clear();
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    // m_xfDate runs parallel to m_xfFormat. A format code defined in the styles takes precedence
    // over the built-in meaning of its id.
    m_xfDate.reserve(m_xfFormat.size());
    for (const int id : m_xfFormat)
        m_xfDate.push_back(m_formatById.contains(id) ? XlsxIsDateFormat(m_formatById.value(id))
                                                     : XlsxIsBuiltInDateFormat(id));
    return true;
}

QStringList XlsxReader::sheetNames() const
{
    QStringList out;
    for (const SheetEntry& s : m_sheets)
        out << s.name;
    return out;
}

int XlsxReader::numberFormatId(int xf) const
{
    // An unknown style index gives format 0.
    return xf >= 0 && size_t(xf) < m_xfFormat.size() ? m_xfFormat[size_t(xf)] : 0;
}

bool XlsxReader::showsDate(int xf) const
{
    return xf >= 0 && size_t(xf) < m_xfDate.size() && m_xfDate[size_t(xf)];
}

bool XlsxReader::readSheet(int sheet, const RowHandler& row, QString* error)
{
    // Sheets are counted from 0; the message counts them from 1.
    if (!m_zip || sheet < 0 || size_t(sheet) >= m_sheets.size()) {
        if (error)
            *error = QCoreApplication::translate("XlsxReader", "没有第 %1 个工作表").arg(sheet + 1);
        return false;
    }
    try {
        std::vector<unsigned char> xml;
        const std::string& part = m_sheets[size_t(sheet)].part;
        if (part.empty() || !m_zip->zip.read_file_entry(part, xml))
            throw std::runtime_error("no sheet part " + part);
        SheetHandler handler(m_strings, row);
        parse(xml, handler);
    } catch (const StopReading&) {
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

// Example: "$AB$12" gives A=1, then 1*26+2=28, so column 27 and row 11. Both letter cases are
// accepted. Columns above 16384 and rows above 1048576 are refused, as are a missing part, a row
// of 0 and trailing characters.
bool XlsxCellAt(std::string_view ref, int* row, int* column)
{
    size_t i = 0;
    if (i < ref.size() && ref[i] == '$')
        ++i;
    int c = 0;
    const size_t letters = i;
    // The loop stops once c passes the limit, so c cannot overflow however many letters follow.
    for (; i < ref.size() && c <= 16384; ++i) {
        const char ch = ref[i];
        if (ch >= 'A' && ch <= 'Z')
            c = c * 26 + (ch - 'A' + 1);
        else if (ch >= 'a' && ch <= 'z')
            c = c * 26 + (ch - 'a' + 1);
        else
            break;
    }
    if (i == letters || c > 16384)
        return false;
    if (i < ref.size() && ref[i] == '$')
        ++i;
    int r = 0;
    const size_t digits = i;
    for (; i < ref.size() && ref[i] >= '0' && ref[i] <= '9' && r <= 1048576; ++i)
        r = r * 10 + (ref[i] - '0');
    if (i == digits || i != ref.size() || r == 0 || r > 1048576)
        return false;
    *row = r - 1;
    *column = c - 1;
    return true;
}

bool XlsxIsBuiltInDateFormat(int id)
{
    // 14-17 and 22 are the dates of every locale; 27-36 and 50-58 the East
    // Asian date formats.
    return (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}

bool XlsxIsDateFormat(const QString& code)
{
    // Only the first section decides; quoted text, escaped characters and
    // bracketed parts ([Red], [$-804]) are not format letters.
    if (code.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return false;
    bool sawDate = false;
    bool inQuote = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar ch = code.at(i);
        if (inQuote) {
            if (ch == QLatin1Char('"'))
                inQuote = false;
            continue;
        }
        if (ch == QLatin1Char('"')) {
            inQuote = true;
        } else if (ch == QLatin1Char('\\') || ch == QLatin1Char('_') || ch == QLatin1Char('*')) {
            ++i;
        } else if (ch == QLatin1Char('[')) {
            // An unclosed bracket ends the scan.
            const qsizetype end = code.indexOf(QLatin1Char(']'), i);
            if (end < 0)
                break;
            i = end;
        } else if (ch == QLatin1Char(';')) {
            break;
        } else {
            const QChar lower = ch.toLower();
            // Only y and d count; m alone does not, so "yyyy-mm-dd" is a date while "hh:mm" and
            // "mmm" are not.
            if (lower == QLatin1Char('y') || lower == QLatin1Char('d'))
                sawDate = true;
        }
    }
    return sawDate;
}
