/*
 * Holds report rows column by column. Each column keeps a vector of shown texts; number columns
 * also keep a parallel vector of stored values, with NaN for no number; picture columns keep their
 * images in a hash by row. addColumn and appendRow keep every column's text vector as long as the
 * row count, so setValue, setText, text and number can index it directly after their bounds check.
 * fromModel builds a dataset from a grid model: it picks each column's kind from its field, then
 * fills the rows in grid order. ReportData gathers datasets and variables, matching names in any
 * letter case, and replaces an entry rather than adding a second one of the same name.
 */
#include "reports/ReportData.h"

#include "common/NumberText.h"
#include "common/RecordModel.h"
#include "data/RowVersion.h"
#include "data/Session.h"
#include "data/StoredDate.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marks a number cell that holds no number, so a missing value stays distinct from a stored 0:
// number() returns it and sum() skips it.
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

const QString& emptyText()
{
    // text() returns a reference, so an out-of-range read needs an object that outlives the call;
    // a function-local static provides one.
    static const QString empty;
    return empty;
}

// A date that parses and lies from the first given date to the last shown end becomes ISO text;
// one outside that span shows empty.
QString dateText(const QVariant& stored)
{
    const QDate d = StoredDate::parse(stored);
    if (!d.isValid()) {
        // Text that is no date: shown as it stands, unless it sorts before the
        // first given date (as the lists treat it).
        const QString t = stored.toString().trimmed();
        // Compared as strings with the ISO text of the first given date, so unparseable text
        // survives only when it sorts at or after that text.
        return t < StoredDate::iso(StoredDate::kFirstGiven) ? QString() : t;
    }
    if (d < StoredDate::kFirstGiven || d > StoredDate::kLastShownEnd)
        return QString();
    return StoredDate::iso(d);
}

} // namespace

ReportDataset::ReportDataset(const QString& name, const QList<ReportColumn>& columns) : m_name(name)
{
    // Each column goes through addColumn, so every column gets its own cell vectors from the
    // start.
    for (const ReportColumn& c : columns)
        addColumn(c);
}

int ReportDataset::columnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int ReportDataset::addColumn(const ReportColumn& column)
{
    m_columns << column;
    Cells cells;
    // Sized to the rows already present, so every column's text vector stays m_rows long. Only
    // number columns get the number vector, filled with NaN.
    cells.text.resize(size_t(m_rows));
    if (column.kind == ReportColumn::Kind::Number)
        cells.number.assign(size_t(m_rows), kNoNumber);
    m_cells.push_back(std::move(cells));
    return int(m_columns.size()) - 1;
}

int ReportDataset::appendRow()
{
    for (int i = 0; i < m_columns.size(); ++i) {
        Cells& c = m_cells[size_t(i)];
        c.text.emplace_back();
        if (m_columns.at(i).kind == ReportColumn::Kind::Number)
            c.number.push_back(kNoNumber);
    }
    // Returns the index before incrementing: on an empty dataset the first call returns 0 and
    // leaves rowCount at 1.
    return m_rows++;
}

void ReportDataset::setValue(int row, int column, const QVariant& stored)
{
    // Out-of-range cells are ignored silently rather than grown.
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns.size())
        return;
    const ReportColumn& c = m_columns.at(column);
    Cells& cells = m_cells[size_t(column)];
    QString& text = cells.text[size_t(row)];
    const bool null = !stored.isValid() || stored.isNull();
    switch (c.kind) {
    case ReportColumn::Kind::Number: {
        bool ok = false;
        const double v = null ? 0.0 : stored.toDouble(&ok);
        cells.number[size_t(row)] = ok ? v : kNoNumber;
        text = ok ? FormatNumber(v, c.format) : QString();
        break;
    }
    case ReportColumn::Kind::Date:
        text = null ? QString() : dateText(stored);
        break;
    case ReportColumn::Kind::Bool:
        text = null ? QString()
                    : (stored.toBool() ? QCoreApplication::translate("ReportData", "是")
                                       : QCoreApplication::translate("ReportData", "否"));
        break;
    case ReportColumn::Kind::Image: {
        QImage image;
        // A QImage variant is taken as it is; any other non-null value is decoded as the bytes of
        // an image file.
        if (stored.typeId() == QMetaType::QImage)
            image = stored.value<QImage>();
        else if (!null)
            image.loadFromData(stored.toByteArray());
        // A failed decode also removes any picture set earlier for this row, so image() then
        // returns a null image and the text is empty.
        if (image.isNull()) {
            cells.images.remove(row);
            text.clear();
        } else {
            cells.images.insert(row, image);
            // For example, row 3 of column 2 in dataset "Main" gets "report-image:main/3/2".
            text = imageAddress(row, column);
        }
        break;
    }
    case ReportColumn::Kind::Text:
        text = null ? QString() : stored.toString();
        break;
    }
}

void ReportDataset::setText(int row, int column, const QString& text)
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns.size())
        return;
    // Touches only the text vector, so sum() and number() still see the value set by setValue.
    m_cells[size_t(column)].text[size_t(row)] = text;
}

const QString& ReportDataset::text(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns.size())
        return emptyText();
    return m_cells[size_t(column)].text[size_t(row)];
}

double ReportDataset::number(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns.size())
        return kNoNumber;
    const Cells& c = m_cells[size_t(column)];
    // Non-number columns have an empty number vector, so they answer NaN instead of indexing past
    // its end.
    return c.number.empty() ? kNoNumber : c.number[size_t(row)];
}

QImage ReportDataset::image(int row, int column) const
{
    if (column < 0 || column >= m_columns.size())
        return QImage();
    // No row check is needed: QHash::value gives a null image for any row without a picture,
    // including negative rows.
    return m_cells[size_t(column)].images.value(row);
}

QString ReportDataset::imageAddress(int row, int column) const
{
    // The dataset name is lower-cased, so the address stays the same whatever the letter case the
    // dataset was named with.
    return QStringLiteral("report-image:%1/%2/%3").arg(m_name.toLower()).arg(row).arg(column);
}

double ReportDataset::sum(int column) const
{
    if (column < 0 || column >= m_columns.size())
        return 0.0;
    double s = 0.0;
    // NaN cells are skipped, so a column with no numbers, or a non-number column with an empty
    // vector, sums to 0.
    for (const double v : m_cells[size_t(column)].number) {
        if (!std::isnan(v))
            s += v;
    }
    return s;
}

QString ReportDataset::sumText(int column) const
{
    if (column < 0 || column >= m_columns.size())
        return QString();
    return FormatNumber(sum(column), m_columns.at(column).format);
}

ReportDataset ReportDataset::fromModel(const QString& name, const RecordModel& model,
                                       int currentRow, const QStringList& pictureFields)
{
    ReportDataset ds(name);
    const RecordSet& records = model.records();
    // Maps each dataset column to its record field. Skipped fields (the row version and
    // non-picture blobs) make the two indexes differ.
    QList<int> fieldOfColumn;
    for (int f = 0; f < records.fieldCount(); ++f) {
        const RecordSet::Field& field = records.field(f);
        // The row version is the editing's own, nothing to print.
        if (field.name.compare(RowVersion::column(), Qt::CaseInsensitive) == 0)
            continue;
        ReportColumn c;
        c.name = field.name;
        c.title = field.name;
        // Negative when the grid does not show the field; the column then keeps the field name as
        // title and has no format.
        const int gridColumn = model.columnOfField(field.name);
        if (gridColumn >= 0) {
            const GridColumn& g = model.gridColumn(gridColumn);
            if (!g.title.isEmpty())
                c.title = g.title;
            c.format = g.displayFormat;
        }
        // Checked before the stored kind, so a field that reports itself as a flag or a date
        // becomes one whatever its storage kind.
        if (field.isBool()) {
            c.kind = ReportColumn::Kind::Bool;
        } else if (field.isDate()) {
            c.kind = ReportColumn::Kind::Date;
        } else {
            switch (field.kind) {
            case RecordSet::Kind::Integer:
                c.kind = ReportColumn::Kind::Number;
                break;
            case RecordSet::Kind::Real:
                c.kind = ReportColumn::Kind::Number;
                // A grid format takes precedence; only real numbers without one fall back to the
                // session's money format.
                if (c.format.isEmpty())
                    c.format = Session.MoneyFormat;
                break;
            case RecordSet::Kind::Blob:
                if (!pictureFields.contains(field.name, Qt::CaseInsensitive))
                    continue; // attachment bytes stay out of reports
                c.kind = ReportColumn::Kind::Image;
                break;
            case RecordSet::Kind::Text:
                c.kind = ReportColumn::Kind::Text;
                break;
            }
        }
        ds.addColumn(c);
        fieldOfColumn << f;
    }
    const int rows = model.rowCount();
    for (int r = 0; r < rows; ++r) {
        const int row = ds.appendRow();
        // Grid row r is read from the record row the model maps it to, which keeps the dataset in
        // the grid's order rather than the query's.
        const int rec = model.recordRow(r);
        for (int c = 0; c < fieldOfColumn.size(); ++c)
            ds.setValue(row, c, records.value(rec, fieldOfColumn.at(c)));
    }
    // Kept within the rows: currentRow 7 with 5 rows gives 4. With no rows the range is 0..0, so
    // the result is 0.
    ds.setCurrentRow(std::clamp(currentRow, 0, qMax(0, rows - 1)));
    return ds;
}

// ---- ReportData

ReportDataset& ReportData::addDataset(const ReportDataset& dataset)
{
    for (ReportDataset& d : m_datasets) {
        if (d.name().compare(dataset.name(), Qt::CaseInsensitive) == 0) {
            // Replaced in place, so the dataset keeps its first position. The returned reference
            // points into the list, and a later append may move it.
            d = dataset;
            return d;
        }
    }
    m_datasets << dataset;
    return m_datasets.last();
}

ReportDataset* ReportData::dataset(const QString& name)
{
    for (ReportDataset& d : m_datasets) {
        if (d.name().compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    }
    return nullptr;
}

const ReportDataset* ReportData::dataset(const QString& name) const
{
    // Reuses the non-const lookup, which only searches and changes nothing.
    return const_cast<ReportData*>(this)->dataset(name);
}

const ReportDataset* ReportData::master() const
{
    // A master name that matches no dataset gives nullptr; the code does not fall back to the
    // first dataset in that case.
    if (!m_master.isEmpty())
        return dataset(m_master);
    return m_datasets.isEmpty() ? nullptr : &m_datasets.first();
}

void ReportData::setVariable(const QString& name, const QString& value)
{
    for (auto& v : m_variables) {
        if (v.first.compare(name, Qt::CaseInsensitive) == 0) {
            // An existing variable keeps its first spelling and position; only the value changes.
            v.second = value;
            return;
        }
    }
    m_variables.append({name, value});
}

bool ReportData::hasVariable(const QString& name) const
{
    return std::any_of(m_variables.cbegin(), m_variables.cend(), [&](const auto& v) {
        return v.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

QString ReportData::variable(const QString& name) const
{
    for (const auto& v : m_variables) {
        if (v.first.compare(name, Qt::CaseInsensitive) == 0)
            return v.second;
    }
    return QString();
}

void ReportData::setSessionVariables()
{
    setVariable(QStringLiteral("sCurKHname"), Session.SysCode);
    setVariable(QStringLiteral("PageMaxRow"), QString::number(ReportPageMaxRow(Session.PrintRows)));
}

int ReportData::pageMaxRow() const
{
    bool ok = false;
    // A missing or non-numeric PageMaxRow reads as 0, which the clamp raises to 5; "40" gives 30.
    const int n = variable(QStringLiteral("PageMaxRow")).trimmed().toInt(&ok);
    return ReportPageMaxRow(ok ? n : 0);
}

int ReportPageMaxRow(int printRows)
{
    // For example, a stored count of 0 gives 5 and 12 stays 12.
    return std::clamp(printRows, 5, 30);
}
