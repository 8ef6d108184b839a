/*
 * Reads a written workbook back through XlsxReader and keeps its cells in one hash map per sheet,
 * so that checks can look cells up by position. read takes the sheet names first, then walks each
 * sheet by index, copying every cell with its type and the name of its number format. The query
 * methods work only on that copy. Each key packs the row into the high 32 bits and the column into
 * the low 32 bits, and rowCount, columnCount and cellsInColumn unpack it.
 */
#include "support/XlsxReadBack.h"

#include "maintenance/XlsxReader.h"

namespace {

// How the cell's format reads in the checks: a workbook's own code, or the
// built-in formats the export relies on.
QString formatName(const XlsxReader& reader, int xf)
{
    // A format code the workbook defines takes precedence. Otherwise only a few built-in ids get
    // names: id 4 reads as "#,##0.00", and an id such as 14 reads as "builtin:14".
    const int id = reader.numberFormatId(xf);
    const QString own = reader.formatCode(id);
    if (!own.isEmpty())
        return own;
    switch (id) {
    case 0:
        return QStringLiteral("General");
    case 1:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("0.00");
    case 3:
        return QStringLiteral("#,##0");
    case 4:
        return QStringLiteral("#,##0.00");
    case 49:
        return QStringLiteral("@");
    default:
        return QStringLiteral("builtin:%1").arg(id);
    }
}

} // namespace

bool XlsxReadBack::read(const QString& path, QString* error)
{
    *this = XlsxReadBack{};
    XlsxReader reader;
    if (!reader.open(path, error))
        return false;
    m_sheetNames = reader.sheetNames();
    for (int i = 0; i < m_sheetNames.size(); ++i) {
        Sheet sheet;
        const bool ok = reader.readSheet(
            i,
            [&](int row, std::span<const XlsxSheetCell> cells) {
                for (const XlsxSheetCell& c : cells) {
                    XlsxCell out;
                    // Any type other than Number or Bool becomes String. Inline strings among them
                    // are told apart only by inlineText.
                    out.type = c.type == XlsxSheetCell::Number ? XlsxCell::Number
                               : c.type == XlsxSheetCell::Bool ? XlsxCell::Bool
                                                               : XlsxCell::String;
                    out.text = c.text;
                    out.number = c.number;
                    out.inlineText = c.type == XlsxSheetCell::InlineString;
                    out.numFormat = formatName(reader, c.xf);
                    sheet.cells.insert(key(row, c.column), out);
                }
                return true;
            },
            error);
        if (!ok)
            return false;
        // A sheet is appended only once it has been read in full; a failure returns at once.
        m_sheets << sheet;
    }
    return true;
}

bool XlsxReadBack::has(int row, int column, int sheet) const
{
    // A sheet index out of range gives false rather than failing, just as cell returns a default
    // XlsxCell for one.
    return sheet >= 0 && sheet < m_sheets.size() &&
           m_sheets.at(sheet).cells.contains(key(row, column));
}

XlsxCell XlsxReadBack::cell(int row, int column, int sheet) const
{
    if (sheet < 0 || sheet >= m_sheets.size())
        return {};
    return m_sheets.at(sheet).cells.value(key(row, column));
}

int XlsxReadBack::rowCount(int sheet) const
{
    int n = 0;
    if (sheet >= 0 && sheet < m_sheets.size()) {
        for (auto it = m_sheets.at(sheet).cells.cbegin(); it != m_sheets.at(sheet).cells.cend();
             ++it)
            n = qMax(n, int(it.key() >> 32) + 1);
    }
    return n;
}

int XlsxReadBack::columnCount(int sheet) const
{
    int n = 0;
    if (sheet >= 0 && sheet < m_sheets.size()) {
        for (auto it = m_sheets.at(sheet).cells.cbegin(); it != m_sheets.at(sheet).cells.cend();
             ++it)
            n = qMax(n, int(quint32(it.key())) + 1);
    }
    return n;
}

int XlsxReadBack::cellsInColumn(int column, int sheet) const
{
    int n = 0;
    if (sheet >= 0 && sheet < m_sheets.size()) {
        for (auto it = m_sheets.at(sheet).cells.cbegin(); it != m_sheets.at(sheet).cells.cend();
             ++it)
            n += int(quint32(it.key())) == column ? 1 : 0;
    }
    return n;
}
