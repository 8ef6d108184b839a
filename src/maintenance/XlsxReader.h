#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// A cell of an .xlsx sheet as the file stores it.
struct XlsxSheetCell
{
    enum Type
    {
        SharedString, // from the workbook's string table
        InlineString, // text stored in the cell itself (streamed workbooks)
        FormulaText,  // the text a formula gave when the file was saved
        Number,       // also a formula's saved number
        Bool,
        Error,   // "#DIV/0!" and the like
        IsoDate, // a date cell stored as text ("2024-01-15T00:00:00")
    };
    int column = 0; // from 0
    Type type = Number;
    QString text;      // strings, error codes, ISO dates
    double number = 0; // Number; Bool as 1/0
    int xf = 0;        // the cell's format, an index into the workbook's cell formats
};

// Reads .xlsx workbooks one sheet at a time, row by row, without holding the
// sheet: the zip container and the XML are read by orcus, the parts of the
// workbook (sheet list, string table, number formats, sheet cells) by us.
// Text written into the cells themselves (streamed workbooks, our own large
// exports) and the saved results of formulas are read like any other value.
class XlsxReader
{
public:
    XlsxReader();
    ~XlsxReader();
    XlsxReader(const XlsxReader&) = delete;
    XlsxReader& operator=(const XlsxReader&) = delete;

    // Reads the workbook part, its relations, the string table and the
    // number formats. False with orcus's or our own reason.
    bool open(const QString& path, QString* error);

    QStringList sheetNames() const;
    // The day a date serial counts from: 1899-12-30, or 1904-01-01 for
    // workbooks that count from 1904.
    QDate dateOrigin() const { return m_origin; }
    // The number format of a cell format, and the code of a format the
    // workbook defines itself (empty for the built-in ones).
    int numberFormatId(int xf) const;
    QString formatCode(int id) const { return m_formatById.value(id); }
    // Whether numbers in this cell format show as dates (not bare times).
    bool showsDate(int xf) const;

    // Every row of a sheet that holds a cell, in the file's order; the row
    // number counts from 0 and the cells are in column order. Returning
    // false from `row` stops the reading (and read() returns true).
    using RowHandler = std::function<bool(int row, std::span<const XlsxSheetCell> cells)>;
    bool readSheet(int sheet, const RowHandler& row, QString* error);

private:
    struct Part;
    std::unique_ptr<Part> m_zip;
    QString m_path;
    struct SheetEntry
    {
        QString name;
        std::string part; // the path of its part inside the zip
    };
    std::vector<SheetEntry> m_sheets;
    QStringList m_strings;
    QHash<int, QString> m_formatById; // numFmtId -> code
    std::vector<int> m_xfFormat;      // cell format -> numFmtId
    std::vector<bool> m_xfDate;       // cell format -> shows a date
    QDate m_origin{1899, 12, 30};
};

// Row and column (from 0) of an A1 reference such as "B7" or "$A$1"; false
// when it is not one.
bool XlsxCellAt(std::string_view ref, int* row, int* column);

// Whether a number format code shows a date (not a bare time), and whether
// a built-in format id does.
bool XlsxIsDateFormat(const QString& code);
bool XlsxIsBuiltInDateFormat(int id);
