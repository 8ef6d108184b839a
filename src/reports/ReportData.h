#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class RecordModel;

// One column of a report dataset. Templates name it by `name` (any letter
// case); `title` is what palettes and default layouts show above it.
struct ReportColumn
{
    enum class Kind
    {
        Text,
        Number, // keeps the stored value beside the shown text: sums, capitals
        Date,   // the no-date and open-end values show empty
        Bool,   // 是 / 否
        Image,  // a picture (scanned page); the text is the picture's address
    };
    QString name;
    QString title;
    Kind kind = Kind::Text;
    QString format; // number display format (",0.00"); empty: the plain number
};

// The rows of one list as a report sees them, independent of any window:
// every value as the text a report prints, in the grid's order, and the
// stored value of number columns. Attachment bytes are never carried; scanned
// pages are carried as pictures.
class ReportDataset
{
public:
    explicit ReportDataset(const QString& name = QString(),
                           const QList<ReportColumn>& columns = QList<ReportColumn>());

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    const QList<ReportColumn>& columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    const ReportColumn& column(int index) const { return m_columns.at(index); }
    // Case-insensitive; -1 when the dataset has no such column.
    int columnIndex(const QString& name) const;
    // Adds a column (empty in the rows already there); returns its index.
    int addColumn(const ReportColumn& column);

    int rowCount() const { return m_rows; }
    // Appends a row whose values are all empty; returns its index.
    int appendRow();

    // Sets a cell from its stored value, shown as the column's kind says:
    // numbers in the column's format, dates as yyyy-MM-dd (empty before
    // 1901-08-14 and after 2999-08-14), flags as 是/否, pictures from a QImage
    // or the bytes of an image file.
    void setValue(int row, int column, const QVariant& stored);
    // Sets the shown text only (the stored number, if any, stays).
    void setText(int row, int column, const QString& text);

    const QString& text(int row, int column) const;
    // The stored number of a number cell; NaN when it holds none.
    double number(int row, int column) const;
    QImage image(int row, int column) const;
    // The picture's address in the report ("report-image:<dataset>/<row>/<column>").
    QString imageAddress(int row, int column) const;

    // The sum of a number column's stored values and that sum shown in the
    // column's format.
    double sum(int column) const;
    QString sumText(int column) const;

    // The row outside sections (the grid's current row); 0 by default.
    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row) { m_currentRow = row; }

    // The rows of an open grid model in the grid's order, with every field
    // of the query: titles and formats from the grid's columns; fields the
    // grid does not show keep their own name as title, whole numbers without
    // a format, other numbers in Session.MoneyFormat. Binary fields are left
    // out unless named in `pictureFields`, whose bytes are decoded as
    // pictures.
    static ReportDataset fromModel(const QString& name, const RecordModel& model,
                                   int currentRow = 0,
                                   const QStringList& pictureFields = QStringList());

private:
    struct Cells
    {
        std::vector<QString> text;
        std::vector<double> number; // only for number columns
        QHash<int, QImage> images;  // only for picture columns
    };
    QString m_name;
    QList<ReportColumn> m_columns;
    std::vector<Cells> m_cells;
    int m_rows = 0;
    int m_currentRow = 0;
};

// What a report is built from: its datasets, the master (the dataset whose
// current row stands outside sections) and the variables.
class ReportData
{
public:
    // Adds a dataset; one of the same name (any letter case) is replaced.
    ReportDataset& addDataset(const ReportDataset& dataset);
    ReportDataset* dataset(const QString& name);
    const ReportDataset* dataset(const QString& name) const;
    const QList<ReportDataset>& datasets() const { return m_datasets; }

    // The master: the named dataset, or the first one added.
    void setMaster(const QString& name) { m_master = name; }
    const ReportDataset* master() const;

    // Variables (names in any letter case): sCurKHname, memoDate,
    // memoCaption, Memo1, Memo2, PageMaxRow ...
    void setVariable(const QString& name, const QString& value);
    bool hasVariable(const QString& name) const;
    QString variable(const QString& name) const;
    // Name and value of every variable, in the order first set.
    const QList<QPair<QString, QString>>& variables() const { return m_variables; }

    // The values every report receives from the session: sCurKHname (the
    // company name) and PageMaxRow (the lines of a printed form).
    void setSessionVariables();
    // The lines of one printed form: PageMaxRow, kept within 5..30.
    int pageMaxRow() const;

private:
    QList<ReportDataset> m_datasets;
    QString m_master;
    QList<QPair<QString, QString>> m_variables;
};

// The lines of a printed form for a stored line count: 5 to 30 (a count of 0
// would never end a form).
int ReportPageMaxRow(int printRows);
