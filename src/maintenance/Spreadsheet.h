#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// One cell as the import sees it: what kind of value the file held and the
// text the spreadsheet shows for it.
struct SpreadsheetCell
{
    enum Kind
    {
        Empty,
        Text,
        Number,
        Bool,
        Date
    };
    Kind kind = Empty;
    QString text;      // Text: the string; Number: digits without exponent or grouping
    double number = 0; // Number and Bool (1/0)
    QDate date;        // Date

    static SpreadsheetCell fromText(const QString& text);
    static SpreadsheetCell fromNumber(double value);
    static SpreadsheetCell fromBool(bool value);
    static SpreadsheetCell fromDate(const QDate& date);

    // Blank text counts as empty.
    bool isEmpty() const;
    // The text the operator sees: dates as yyyy-MM-dd, yes/no as TRUE/FALSE.
    QString shown() const;
};

// One sheet: rows of cells from the top, the first row holding the headings.
// Rows may be shorter than the widest row.
struct SpreadsheetSheet
{
    QString name;
    QList<QList<SpreadsheetCell>> rows;

    QStringList headings() const;
    int columnOf(const QString& heading) const; // -1 when no column has it
    SpreadsheetCell cell(int row, int column) const;
};

// A spreadsheet file read a sheet at a time, row by row, so that a large
// file never has to be held whole: .xlsx (and .xlsm), .ods (and the flat
// .fods), .xls and .csv by the file's name. A .csv holds one sheet named after the file.
class SpreadsheetSource
{
public:
    SpreadsheetSource();
    ~SpreadsheetSource();
    SpreadsheetSource(const SpreadsheetSource&) = delete;
    SpreadsheetSource& operator=(const SpreadsheetSource&) = delete;

    // False with the reason (a sentence for the operator; the reader's own
    // text after a line break) when the file cannot be read.
    bool open(const QString& path, QString* error = nullptr);
    QStringList sheetNames() const;

    // The rows of a sheet from the top (the headings are row 0), each with
    // its cells from the first column on; rows without any cell may be left
    // out. Returning false from `row` stops the reading early.
    using RowHandler = std::function<bool(int row, const QList<SpreadsheetCell>& cells)>;
    bool readSheet(int sheet, const RowHandler& row, QString* error = nullptr);

private:
    struct Reader;
    std::unique_ptr<Reader> m_reader;
};

// A spreadsheet file read whole, every sheet in the file's order.
class Spreadsheet
{
public:
    bool read(const QString& path, QString* error = nullptr);

    // RFC 4180 text into rows.
    static QList<QList<SpreadsheetCell>> parseCsv(const QString& text);

    QStringList sheetNames() const;
    const QList<SpreadsheetSheet>& sheets() const { return m_sheets; }
    // nullptr when there is no sheet of that name.
    const SpreadsheetSheet* sheet(const QString& name) const;

private:
    QList<SpreadsheetSheet> m_sheets;
};
