/*
 * Turns .xlsx/.xlsm, .ods/.fods, .xls and .csv/.txt files into rows of SpreadsheetCell; each cell
 * carries a kind, a value and the text it shows. SpreadsheetSource::open picks a reader by suffix
 * and lists the sheets. readSheet then streams one sheet's rows to a RowHandler, which can return
 * false to stop, while the per-format Reader held in m_reader keeps the opened file between those
 * calls. Spreadsheet::read drives a source over every sheet and keeps all rows in memory, and the
 * SpreadsheetSheet helpers treat the first row as headings. Each format's dates are turned into
 * QDate through their yyyy-MM-dd form.
 */
#include "maintenance/Spreadsheet.h"

#include "maintenance/OdsReader.h"
#include "maintenance/XlsxReader.h"

#include "platform/LegacyText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <freexl.h>

#include <cmath>
#include <string>

// ---- cells and sheets

SpreadsheetCell SpreadsheetCell::fromText(const QString& text)
{
    SpreadsheetCell c;
    c.kind = Text;
    c.text = text;
    return c;
}

SpreadsheetCell SpreadsheetCell::fromNumber(double value)
{
    SpreadsheetCell c;
    c.kind = Number;
    c.number = value;
    // A code or a phone number typed as a number shows all its digits.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        c.text = QString::number(qint64(value));
    else
        c.text = QString::number(value, 'g', 15);
    return c;
}

SpreadsheetCell SpreadsheetCell::fromBool(bool value)
{
    SpreadsheetCell c;
    c.kind = Bool;
    // A boolean also keeps 1 or 0 in `number`.
    c.number = value ? 1 : 0;
    c.text = value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return c;
}

SpreadsheetCell SpreadsheetCell::fromDate(const QDate& date)
{
    SpreadsheetCell c;
    c.kind = Date;
    c.date = date;
    c.text = date.toString(QStringLiteral("yyyy-MM-dd"));
    return c;
}

bool SpreadsheetCell::isEmpty() const
{
    // Whitespace-only text counts as empty. Numbers, dates and booleans never do.
    return kind == Empty || (kind == Text && text.trimmed().isEmpty());
}

QString SpreadsheetCell::shown() const
{
    return kind == Empty ? QString() : text;
}

// Takes the first row's shown texts, trimmed, and drops the empty ones at the end. The width
// therefore ends at the last real heading: ["a", "", "b", "", ""] gives ["a", "", "b"].
QStringList SpreadsheetSheet::headings() const
{
    QStringList out;
    if (!rows.isEmpty()) {
        for (const SpreadsheetCell& c : rows.first())
            out << c.shown().trimmed();
    }
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

int SpreadsheetSheet::columnOf(const QString& heading) const
{
    const QString wanted = heading.trimmed();
    if (wanted.isEmpty())
        return -1;
    // indexOf returns the first match, so a duplicated heading resolves to its leftmost column. An
    // empty heading is refused earlier, since it would otherwise match a gap.
    return int(headings().indexOf(wanted));
}

SpreadsheetCell SpreadsheetSheet::cell(int row, int column) const
{
    // Out-of-range positions give an Empty cell, so short rows read as if they were padded.
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows.at(row).size())
        return {};
    return rows.at(row).at(column);
}

// ---- .csv

namespace {

// RFC 4180 on the file's bytes. The separators are ASCII, which neither
// UTF-8 nor GBK uses inside a character, so fields are cut first and each
// decoded on its own.
class CsvParser
{
public:
    CsvParser(const char* data, qsizetype size, QTextCodec* gbk) : m_data(data), m_size(size)
    {
        m_gbk = gbk;
        // The UTF-8 byte-order mark is skipped only when decoding as UTF-8. With GBK its three
        // bytes stay in the first field.
        if (!m_gbk && m_size >= 3 && std::string_view(m_data, 3) == "\xEF\xBB\xBF")
            m_pos = 3;
    }

    bool parse(const SpreadsheetSource::RowHandler& handler)
    {
        int rowNumber = 0;
        QList<SpreadsheetCell> row;
        std::string field;
        bool quoted = false;       // inside a quoted field
        bool fieldStarted = false; // the line has at least one field
        // An empty field, including a quoted "", becomes an Empty cell rather than empty text.
        auto endField = [&]() {
            row << (field.empty() ? SpreadsheetCell{} : SpreadsheetCell::fromText(decode(field)));
            field.clear();
        };
        // Row numbers count every line, blank ones included. A blank line yields a row holding one
        // Empty cell.
        auto endRow = [&]() {
            endField();
            const bool more = handler(rowNumber++, row);
            row.clear();
            fieldStarted = false;
            return more;
        };
        for (qsizetype i = m_pos; i < m_size; ++i) {
            const char ch = m_data[i];
            if (quoted) {
                if (ch == '"') {
                    // Inside quotes a doubled quote is a literal one, so "a""b" gives a"b.
                    if (i + 1 < m_size && m_data[i + 1] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        quoted = false;
                    }
                } else {
                    field += ch;
                }
                continue;
            }
            // A quote opens quoting only at the start of a field. Elsewhere it is kept as an
            // ordinary character, so ab"c stays ab"c.
            if (ch == '"' && field.empty()) {
                quoted = true;
                fieldStarted = true;
            } else if (ch == ',') {
                endField();
                fieldStarted = true;
            } else if (ch == '\r' || ch == '\n') {
                // CRLF counts as one line end, and a lone CR ends a line too.
                if (ch == '\r' && i + 1 < m_size && m_data[i + 1] == '\n')
                    ++i;
                // A handler that stops the reading still leaves the result true.
                if (!endRow())
                    return true;
            } else {
                field += ch;
                fieldStarted = true;
            }
        }
        // Delivers a last line that has no line end. After a final newline all of these are reset,
        // so no extra row appears.
        if (fieldStarted || !field.empty() || !row.isEmpty())
            endRow();
        return true;
    }

private:
    QString decode(const std::string& bytes) const
    {
        if (m_gbk)
            return m_gbk->toUnicode(bytes.data(), int(bytes.size()));
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    }

    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    QTextCodec* m_gbk = nullptr;
};

// GBK when the bytes are not UTF-8 (files saved by older workstations).
QTextCodec* legacyCodecFor(const QByteArray& bytes)
{
    // A file that is valid UTF-8 gets no codec. Otherwise GBK is used; if Qt has no GBK codec, the
    // null result falls back to UTF-8.
    if (LegacyText::isValidUtf8(bytes))
        return nullptr;
    return QTextCodec::codecForName("GBK");
}

} // namespace

// The text is re-encoded as UTF-8, so no legacy codec applies, and every row is collected.
QList<QList<SpreadsheetCell>> Spreadsheet::parseCsv(const QString& text)
{
    QList<QList<SpreadsheetCell>> rows;
    const QByteArray bytes = text.toUtf8();
    CsvParser(bytes.constData(), bytes.size(), nullptr)
        .parse([&](int, const QList<SpreadsheetCell>& cells) {
            rows << cells;
            return true;
        });
    return rows;
}

// ---- .xls

namespace {

// Integers and doubles become numbers. For dates and date-times, freexl's text is parsed from its
// first ten characters. Times stay as text, and any other type is Empty.
SpreadsheetCell xlsCell(const FreeXL_CellValue& v)
{
    switch (v.type) {
    case FREEXL_CELL_INT:
        return SpreadsheetCell::fromNumber(v.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return SpreadsheetCell::fromNumber(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return SpreadsheetCell::fromText(QString::fromUtf8(v.value.text_value));
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME: {
        // "yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss"
        const QString text = QString::fromUtf8(v.value.text_value);
        const QDate d = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? SpreadsheetCell::fromDate(d) : SpreadsheetCell::fromText(text);
    }
    case FREEXL_CELL_TIME:
        return SpreadsheetCell::fromText(QString::fromUtf8(v.value.text_value));
    default:
        return {};
    }
}

} // namespace

// ---- one sheet at a time

struct SpreadsheetSource::Reader
{
    enum Format
    {
        Xlsx,
        Ods,
        Xls,
        Csv
    };
    Format format = Csv;
    QString path;
    QStringList sheetNames;
    XlsxReader xlsx;
    OdsReader ods;
    // The freexl handle, closed by the destructor whenever it is set.
    const void* xls = nullptr;
    QFile csv;
    ~Reader()
    {
        if (xls)
            freexl_close(xls);
    }
};

namespace {

// The operator's sentence for a file its reader refused; the reader's own
// text after a line break.
const char* const kXlsxFile =
    QT_TRANSLATE_NOOP("Spreadsheet", "Excel 2007 及以上版本文件（.xlsx）");
const char* const kOdsFile = QT_TRANSLATE_NOOP("Spreadsheet", "OpenDocument 表格文件（.ods）");

// QT_TRANSLATE_NOOP only marks the kind string, so it is translated here, when the message is
// built.
QString unreadable(const char* kind, const QString& path, const QString& why)
{
    return QCoreApplication::translate("Spreadsheet", "不是可读的 %1：%2\n%3")
        .arg(QCoreApplication::translate("Spreadsheet", kind), path, why);
}

} // namespace

SpreadsheetSource::SpreadsheetSource() = default;
SpreadsheetSource::~SpreadsheetSource() = default;

bool SpreadsheetSource::open(const QString& path, QString* error)
{
    // The previous reader is dropped first, so after a failed open sheetNames is empty and
    // readSheet fails.
    m_reader.reset();
    const QFileInfo info(path);
    if (!info.isFile()) {
        if (error)
            *error = QCoreApplication::translate("Spreadsheet", "文件不存在：%1").arg(path);
        return false;
    }
    auto reader = std::make_unique<Reader>();
    reader->path = path;
    const QString suffix = info.suffix().toLower();
    // .xlsm goes through the same reader as .xlsx.
    if (suffix == QLatin1String("xlsx") || suffix == QLatin1String("xlsm")) {
        reader->format = Reader::Xlsx;
        QString why;
        if (!reader->xlsx.open(path, &why)) {
            if (error)
                *error = unreadable(kXlsxFile, path, why);
            return false;
        }
        reader->sheetNames = reader->xlsx.sheetNames();
    } else if (suffix == QLatin1String("ods") || suffix == QLatin1String("fods")) {
        reader->format = Reader::Ods;
        QString why;
        if (!reader->ods.open(path, &why)) {
            if (error)
                *error = unreadable(kOdsFile, path, why);
            return false;
        }
        reader->sheetNames = reader->ods.sheetNames();
    } else if (suffix == QLatin1String("xls")) {
        reader->format = Reader::Xls;
        const QByteArray file = QFile::encodeName(path);
        int rc = freexl_open(file.constData(), &reader->xls);
        unsigned int sheetCount = 0;
        if (rc == FREEXL_OK)
            rc = freexl_get_info(reader->xls, FREEXL_BIFF_SHEET_COUNT, &sheetCount);
        // The loop stops at the first failing call, and that call's code is what gets reported.
        for (unsigned int s = 0; rc == FREEXL_OK && s < sheetCount; ++s) {
            const char* name = nullptr;
            rc = freexl_get_worksheet_name(reader->xls, static_cast<unsigned short>(s), &name);
            // A null sheet name becomes an empty string, which keeps the names aligned with the
            // sheet indices.
            reader->sheetNames << QString::fromUtf8(name ? name : "");
        }
        if (rc != FREEXL_OK) {
            if (error)
                *error = QCoreApplication::translate("Spreadsheet",
                                                     "不是可读的 Excel 97-2003 文件：%1\nfreexl %2")
                             .arg(path)
                             .arg(rc);
            return false;
        }
    } else if (suffix == QLatin1String("csv") || suffix == QLatin1String("txt")) {
        reader->format = Reader::Csv;
        reader->csv.setFileName(path);
        if (!reader->csv.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QCoreApplication::translate("Spreadsheet", "无法打开文件：%1\n%2")
                             .arg(path, reader->csv.errorString());
            return false;
        }
        // A CSV file has exactly one sheet, named after the file's base name.
        reader->sheetNames << info.completeBaseName();
    } else {
        if (error)
            *error = QCoreApplication::translate(
                         "Spreadsheet", "不支持的文件类型（可用 .xlsx、.xls、.ods、.csv）：%1")
                         .arg(path);
        return false;
    }
    // Kept only once everything succeeded.
    m_reader = std::move(reader);
    return true;
}

QStringList SpreadsheetSource::sheetNames() const
{
    return m_reader ? m_reader->sheetNames : QStringList();
}

bool SpreadsheetSource::readSheet(int sheet, const RowHandler& handler, QString* error)
{
    // The message gives the sheet number counted from 1.
    if (!m_reader || sheet < 0 || sheet >= m_reader->sheetNames.size()) {
        if (error)
            *error = QCoreApplication::translate("Spreadsheet", "表格文件中没有第 %1 个工作表")
                         .arg(sheet + 1);
        return false;
    }
    Reader& r = *m_reader;
    switch (r.format) {
    case Reader::Csv: {
        // Mapped rather than read: the file's bytes are never copied whole.
        const qint64 size = r.csv.size();
        // An empty file, or one whose mapping fails, is read whole instead. fromRawData wraps the
        // mapped bytes without copying them, and they are used before unmap.
        uchar* mapped = size > 0 ? r.csv.map(0, size) : nullptr;
        QByteArray whole;
        if (!mapped) {
            r.csv.seek(0);
            whole = r.csv.readAll();
        }
        const QByteArray bytes =
            mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size))
                   : whole;
        // The codec is chosen from the whole file's bytes. The CSV path reports success whatever
        // the handler does.
        CsvParser(bytes.constData(), bytes.size(), legacyCodecFor(bytes)).parse(handler);
        if (mapped)
            r.csv.unmap(mapped);
        return true;
    }
    case Reader::Ods: {
        QString why;
        const bool ok = r.ods.readSheet(sheet, handler, &why);
        if (!ok && error)
            *error = unreadable(kOdsFile, r.path, why);
        return ok;
    }
    case Reader::Xls: {
        // Every row up to the sheet's dimensions is delivered with all of its columns, empty cells
        // included. A failed cell read leaves the inner loop, the outer loop's condition then
        // stops, and the code is reported.
        int rc = freexl_select_active_worksheet(r.xls, static_cast<unsigned short>(sheet));
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (rc == FREEXL_OK)
            rc = freexl_worksheet_dimensions(r.xls, &rows, &columns);
        QList<SpreadsheetCell> cells;
        for (unsigned int row = 0; rc == FREEXL_OK && row < rows; ++row) {
            cells.clear();
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue v;
                rc = freexl_get_cell_value(r.xls, row, c, &v);
                if (rc != FREEXL_OK)
                    break;
                cells << xlsCell(v);
            }
            // A handler that stops the reading still counts as success.
            if (rc == FREEXL_OK && !handler(int(row), cells))
                return true;
        }
        if (rc != FREEXL_OK) {
            if (error)
                *error =
                    QCoreApplication::translate("Spreadsheet", "读取 Excel 文件失败：%1\nfreexl %2")
                        .arg(r.path)
                        .arg(rc);
            return false;
        }
        return true;
    }
    case Reader::Xlsx: {
        // A number shown as a date is a count of days from the workbook's origin.
        const QDate origin = r.xlsx.dateOrigin();
        QList<SpreadsheetCell> cells;
        QString why;
        const bool ok = r.xlsx.readSheet(
            sheet,
            [&](int row, std::span<const XlsxSheetCell> found) {
                cells.clear();
                for (const XlsxSheetCell& c : found) {
                    // The cells are padded with Empty cells up to the column index: values at
                    // columns 0 and 3 give [v, Empty, Empty, v].
                    if (cells.size() < c.column)
                        cells.resize(c.column);
                    SpreadsheetCell cell;
                    switch (c.type) {
                    case XlsxSheetCell::Number:
                        // floor drops the time of day: 45000.75 becomes day 45000 counted from the
                        // origin.
                        cell = r.xlsx.showsDate(c.xf) ? SpreadsheetCell::fromDate(origin.addDays(
                                                            qint64(std::floor(c.number))))
                                                      : SpreadsheetCell::fromNumber(c.number);
                        break;
                    case XlsxSheetCell::Bool:
                        cell = SpreadsheetCell::fromBool(c.number != 0);
                        break;
                    case XlsxSheetCell::IsoDate: {
                        const QDate d =
                            QDate::fromString(c.text.left(10), QStringLiteral("yyyy-MM-dd"));
                        cell = d.isValid() ? SpreadsheetCell::fromDate(d)
                                           : SpreadsheetCell::fromText(c.text);
                        break;
                    }
                    default:
                        cell = SpreadsheetCell::fromText(c.text);
                        break;
                    }
                    if (cells.size() == c.column)
                        cells << cell;
                    else
                        cells[c.column] = cell; // a column given twice: the last one holds
                }
                return handler(row, cells);
            },
            &why);
        if (!ok && error)
            *error = unreadable(kXlsxFile, r.path, why);
        return ok;
    }
    }
    return false;
}

// ---- the whole file

bool Spreadsheet::read(const QString& path, QString* error)
{
    // Cleared first, so a failed read leaves no sheets.
    m_sheets.clear();
    SpreadsheetSource source;
    if (!source.open(path, error))
        return false;
    const QStringList names = source.sheetNames();
    for (int i = 0; i < names.size(); ++i) {
        SpreadsheetSheet sheet;
        sheet.name = names.at(i);
        const bool ok = source.readSheet(
            i,
            [&](int row, const QList<SpreadsheetCell>& cells) {
                // ODS and XLSX skip rows without values, so the gaps are filled with empty rows to
                // keep each index equal to the sheet's row number.
                if (sheet.rows.size() <= row)
                    sheet.rows.resize(row + 1);
                sheet.rows[row] = cells;
                return true;
            },
            error);
        // One unreadable sheet discards all of them.
        if (!ok) {
            m_sheets.clear();
            return false;
        }
        m_sheets << sheet;
    }
    return true;
}

QStringList Spreadsheet::sheetNames() const
{
    QStringList out;
    for (const SpreadsheetSheet& s : m_sheets)
        out << s.name;
    return out;
}

// Returns the first sheet with that name. The pointer refers into m_sheets and holds until the
// next read.
const SpreadsheetSheet* Spreadsheet::sheet(const QString& name) const
{
    for (const SpreadsheetSheet& s : m_sheets) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}
