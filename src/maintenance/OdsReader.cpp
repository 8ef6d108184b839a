/*
 * Reads the tables of an OpenDocument spreadsheet with an orcus SAX parser that drives
 * ContentHandler, which follows tables, rows and cells through the element callbacks. open fetches
 * content.xml, either from the zip or as the whole .fods file, and parses it once to collect only
 * the table names. readSheet fetches the content again and parses it with `wanted` set, so that
 * each row of that one table goes to the caller's handler. Attributes are reported before their
 * element's start_element, so they are buffered in fields, copied into cell or row state when a
 * cell or row starts, and then cleared. Reading stops early by throwing StopReading, which parse
 * swallows.
 */
#include "maintenance/OdsReader.h"

#include <QFile>
#include <QFileInfo>

#include <orcus/sax_parser.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <charconv>
#include <exception>
#include <string>

namespace {

// A sheet holds at most this many rows and columns; repeats beyond them
// only fill the sheet to its end.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

QString fromView(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Parses a repeat count. Anything unparsable, zero or negative becomes 1, and trailing characters
// are ignored: "3" gives 3, while "0" or "x" gives 1.
int toCount(std::string_view s)
{
    int value = 1;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && value > 0 ? value : 1;
}

// Thrown from the callbacks to abandon parsing once the wanted table has ended or the row handler
// asks to stop. parse catches it, so callers see a normal, successful return.
struct StopReading
{
};

// Tables of the document content. With `wanted` < 0 only the names of the
// tables are gathered; otherwise the rows of table `wanted` go to `handOver`.
struct ContentHandler
{
    int wanted = -1;
    const SpreadsheetSource::RowHandler* handOver = nullptr;
    QStringList names;

    int table = -1;        // index of the table being read
    bool inWanted = false; // inside table `wanted`
    int row = 0;           // next row of the table
    int column = 0;        // next column of the row
    QList<SpreadsheetCell> cells;
    bool rowHasValue = false;
    int annotation = 0; // cell comments hold paragraphs too
    int paragraphs = 0; // text:p seen in the current cell
    bool inCell = false;
    // The cell's visible text, built from its paragraphs, spaces, tabs and line breaks.
    std::string text;

    // Attributes of the element about to start.
    std::string name, valueType, value, dateValue, boolValue, stringValue;
    // These are reset to 1 after every element start, so a count applies only to the element that
    // carried it.
    int rowsRepeated = 1, columnsRepeated = 1, spaces = 1;
    // The current cell's.
    std::string cellType, cellValue, cellDate, cellBool, cellString;
    // Copied when the cell or row starts, because the start_element calls of nested elements clear
    // the buffered attributes.
    int cellRepeat = 1, rowRepeat = 1;

    void doctype(const orcus::sax::doctype_declaration&) {}
    void start_declaration(std::string_view) {}
    void end_declaration(std::string_view) {}

    // Only some names are checked against a namespace. date-value, boolean-value, string-value and
    // the repeat counts are taken from any namespace.
    void attribute(const orcus::sax::parser_attribute& a)
    {
        const std::string_view n = a.name;
        if (n == "name" && a.ns == "table")
            name = a.value;
        else if (n == "value-type" && a.ns == "office")
            valueType = a.value;
        else if (n == "value" && a.ns == "office")
            value = a.value;
        else if (n == "date-value")
            dateValue = a.value;
        else if (n == "boolean-value")
            boolValue = a.value;
        else if (n == "string-value")
            stringValue = a.value;
        else if (n == "number-rows-repeated")
            rowsRepeated = toCount(a.value);
        else if (n == "number-columns-repeated")
            columnsRepeated = toCount(a.value);
        else if (n == "c" && a.ns == "text")
            spaces = toCount(a.value);
    }

    void start_element(const orcus::sax::parser_element& e)
    {
        const std::string_view n = e.name;
        if (e.ns == "table") {
            if (n == "table") {
                // Tables are counted in document order from 0, because `table` starts at -1. Every
                // table's name is collected, even while a wanted table is being read.
                ++table;
                names << fromView(name);
                inWanted = table == wanted;
                row = 0;
            } else if (n == "table-row" && inWanted) {
                column = 0;
                cells.clear();
                rowHasValue = false;
                // Captured now, because each cell's start_element clears rowsRepeated before the
                // row ends.
                rowRepeat = rowsRepeated;
            } else if ((n == "table-cell" || n == "covered-table-cell") && inWanted) {
                inCell = true;
                paragraphs = 0;
                text.clear();
                cellType = valueType;
                cellValue = value;
                cellDate = dateValue;
                cellBool = boolValue;
                cellString = stringValue;
                cellRepeat = columnsRepeated;
            }
        } else if (inCell && e.ns == "office" && n == "annotation") {
            ++annotation;
        } else if (inCell && annotation == 0 && e.ns == "text") {
            if (n == "p" || n == "h") {
                // A newline goes before the second and later paragraphs, so paragraphs "a" and "b"
                // give "a\nb".
                if (paragraphs++ > 0)
                    text += '\n';
            } else if (n == "s") {
                // A text:s element with text:c="3" appends three spaces; without the attribute it
                // appends one.
                text.append(size_t(spaces), ' ');
            } else if (n == "tab") {
                text += '\t';
            } else if (n == "line-break") {
                text += '\n';
            }
        }
        // Cleared after every element start so that one element's attributes never leak into the
        // next element.
        name.clear();
        valueType.clear();
        value.clear();
        dateValue.clear();
        boolValue.clear();
        stringValue.clear();
        rowsRepeated = columnsRepeated = spaces = 1;
    }

    void end_element(const orcus::sax::parser_element& e)
    {
        const std::string_view n = e.name;
        if (e.ns == "table") {
            if (n == "table") {
                // Ending the parse here means readSheet never reads past the wanted table, and it
                // still returns true.
                if (inWanted)
                    throw StopReading{}; // the rest of the document is of no use
                inWanted = false;
            } else if ((n == "table-cell" || n == "covered-table-cell") && inWanted) {
                inCell = false;
                endCell();
            } else if (n == "table-row" && inWanted) {
                endRow();
            }
        } else if (e.ns == "office" && n == "annotation" && annotation > 0) {
            --annotation;
        }
    }

    void characters(std::string_view s, bool)
    {
        // Requiring paragraphs > 0 keeps out characters that lie between a cell's elements but not
        // inside a paragraph.
        if (inCell && annotation == 0 && paragraphs > 0)
            text.append(s);
    }

    // office:value-type decides the kind. A number must parse completely, otherwise the shown text
    // is used. A date keeps only its first ten characters, the yyyy-MM-dd part of a date-time.
    SpreadsheetCell cellValueNow() const
    {
        const std::string& t = cellType;
        if (t == "float" || t == "percentage" || t == "currency") {
            double number = 0;
            const auto [end, ec] =
                std::from_chars(cellValue.data(), cellValue.data() + cellValue.size(), number);
            if (ec == std::errc() && end == cellValue.data() + cellValue.size())
                return SpreadsheetCell::fromNumber(number);
            return SpreadsheetCell::fromText(fromView(text));
        }
        if (t == "date") {
            const QDate d =
                QDate::fromString(fromView(cellDate).left(10), QStringLiteral("yyyy-MM-dd"));
            return d.isValid() ? SpreadsheetCell::fromDate(d)
                               : SpreadsheetCell::fromText(fromView(text));
        }
        if (t == "boolean")
            return SpreadsheetCell::fromBool(cellBool == "true" || cellBool == "1");
        // The string-value attribute is used only when the cell shows no text of its own.
        if (t == "string" && !cellString.empty() && text.empty())
            return SpreadsheetCell::fromText(fromView(cellString));
        // A cell without a value type is Empty, even if paragraphs were seen in it.
        if (t.empty())
            return {};
        // Text, and times as the sheet shows them.
        return SpreadsheetCell::fromText(fromView(text));
    }

    // An empty cell only advances the column, so trailing empty cells never lengthen the row.
    // Example: an empty cell repeated 3 times followed by the value "x" leaves column at 3; cells
    // is resized to three Empty cells, and "x" lands at index 3.
    void endCell()
    {
        const SpreadsheetCell cell = cellValueNow();
        if (cell.kind == SpreadsheetCell::Empty) {
            column = qMin(kMaxColumns, column + cellRepeat);
            return;
        }
        for (int i = 0; i < cellRepeat && column < kMaxColumns; ++i) {
            if (cells.size() < column)
                cells.resize(column);
            cells << cell;
            ++column;
        }
        rowHasValue = true;
    }

    // A row with no value only advances the row counter. Any other row is handed over rowRepeat
    // times with the same cells and consecutive numbers: row 5 repeated 3 times is delivered as
    // rows 5, 6 and 7. A handler that returns false ends the parse.
    void endRow()
    {
        if (!rowHasValue) {
            row = qMin(kMaxRows, row + rowRepeat);
            return;
        }
        for (int i = 0; i < rowRepeat && row < kMaxRows; ++i) {
            if (!(*handOver)(row, cells))
                throw StopReading{};
            ++row;
        }
    }
};

// Only StopReading is caught here. orcus parse errors propagate to open or readSheet, which turn
// them into error text.
void parse(const std::vector<unsigned char>& xml, ContentHandler& handler)
{
    orcus::sax_parser<ContentHandler> parser(reinterpret_cast<const char*>(xml.data()), xml.size(),
                                             handler);
    try {
        parser.parse();
    } catch (const StopReading&) {
    }
}

} // namespace

// A .fods file is read whole as plain XML. Otherwise orcus opens the zip and extracts content.xml.
// Any std::exception becomes the error text and the result false.
bool OdsReader::content(std::vector<unsigned char>* xml, QString* error) const
{
    try {
        if (m_flat) {
            QFile f(m_path);
            if (!f.open(QIODevice::ReadOnly)) {
                if (error)
                    *error = f.errorString();
                return false;
            }
            const QByteArray bytes = f.readAll();
            xml->assign(bytes.begin(), bytes.end());
            return true;
        }
        const QByteArray file = QFile::encodeName(m_path);
        orcus::zip_archive_stream_fd stream(file.constData());
        orcus::zip_archive zip(&stream);
        zip.load();
        // A missing entry is thrown so that the same catch reports it.
        if (!zip.read_file_entry("content.xml", *xml))
            throw std::runtime_error("no content.xml");
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool OdsReader::open(const QString& path, QString* error)
{
    m_path = path;
    // Whether the file is flat XML is decided by the suffix alone, ignoring case.
    m_flat = QFileInfo(path).suffix().compare(QLatin1String("fods"), Qt::CaseInsensitive) == 0;
    // Cleared first, so a failed open leaves no sheet names behind.
    m_names.clear();
    std::vector<unsigned char> xml;
    if (!content(&xml, error))
        return false;
    // `wanted` stays -1, so no table is ever inWanted and the null handOver is never called.
    ContentHandler names;
    try {
        parse(xml, names);
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    m_names = names.names;
    return true;
}

bool OdsReader::readSheet(int sheet, const SpreadsheetSource::RowHandler& row, QString* error)
{
    std::vector<unsigned char> xml;
    if (!content(&xml, error))
        return false;
    ContentHandler handler;
    // handOver points at the caller's handler, which is used only while parse runs.
    handler.wanted = sheet;
    handler.handOver = &row;
    try {
        parse(xml, handler);
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}
