/*
 * Turns spreadsheet rows into rows of the Contract or Client table, following the mapping stored
 * in cfg_import. loadMapping checks that mapping against Schema. collect, check and write work on
 * a sheet held whole, while importFile streams a sheet through the same RowChecker and RowWriter.
 * Every cell passes through convertFor, which picks a conversion by the target column's type and
 * leaves an empty cell as an invalid QVariant, so the column keeps its default. RowWriter owns the
 * transaction, and every early return skips its commit.
 */
#include "maintenance/SpreadsheetImport.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/TransactionGuard.h"

#include <QBitArray>
#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <memory>

namespace SpreadsheetImport {

namespace {

// Case-insensitive, so "f_code" and "F_CODE" both match "F_code".
bool isField(const QString& field, const char* name)
{
    return field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Only year-first dates are accepted: 2024-01-15, 2024/1/15, 2024.1.15 or the 年月日 form. A trailing
// time such as "2024/1/15 08:30" is matched, but only 2024, 1 and 15 are kept.
bool parseDate(const QString& text, QDate* date)
{
    static const QRegularExpression dashed(QStringLiteral(
        "^(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(?:[ T]\\d{1,2}:\\d{2}(?::\\d{2})?)?$"));
    static const QRegularExpression chinese(
        QStringLiteral("^(\\d{4})\\s*年\\s*(\\d{1,2})\\s*月\\s*(\\d{1,2})\\s*日$"));
    QRegularExpressionMatch m = dashed.match(text);
    if (!m.hasMatch())
        m = chinese.match(text);
    if (!m.hasMatch())
        return false;
    *date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The pattern does not check the calendar, so "2024-02-30" matches but QDate makes it invalid
    // and the call returns false.
    return date->isValid();
}

// Thousands separators and spaces are stripped first, so "1,234 567.5" parses as 1234567.5. The
// isfinite check keeps out any infinite or NaN result.
bool parseNumber(const QString& text, double* value)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    t.remove(QLatin1Char(' '));
    bool ok = false;
    *value = t.toDouble(&ok);
    return ok && std::isfinite(*value);
}

} // namespace

// Only the two known kinds map to a table. Callers treat the empty result as an unknown kind.
QString tableOf(const QString& kind)
{
    if (kind.compare(QLatin1String("contract"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Contract");
    if (kind.compare(QLatin1String("client"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Client");
    return {};
}

// The output is cleared first and again on every failure, so a caller never sees a partial
// mapping. cfg_import is keyed by the lower-cased kind, Schema by the capitalised table, and rows
// whose F_iFlag is not 1 are ignored.
bool loadMapping(Database& db, const QString& kind, QList<Mapping>* mapping, QString* error)
{
    mapping->clear();
    const QString table = tableOf(kind);
    if (table.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("SpreadsheetImport", "没有这种导入：%1").arg(kind);
        return false;
    }
    QSqlQuery q = db.prepare(QStringLiteral("SELECT S_Field, F_FieldName, F_Field FROM cfg_import "
                                            "WHERE F_tablename = :t AND F_iFlag = 1"),
                             {{QStringLiteral(":t"), kind.toLower()}}, error);
    if (!db.exec(q, error))
        return false;
    while (q.next()) {
        const QString stored = q.value(0).toString().trimmed();
        // The mapping keeps column->name, the schema's spelling, rather than the stored text.
        // RowWriter later puts that name into SQL.
        const Schema::Column* column = Schema::findColumn(table, stored);
        // Counter and Blob columns, and F_cltID, which RowWriter numbers itself, cannot be fed
        // from a sheet. One such row refuses the whole mapping.
        if (!column || column->type == Schema::ColumnType::Counter ||
            column->type == Schema::ColumnType::Blob || isField(column->name, "F_cltID")) {
            if (error)
                *error = QCoreApplication::translate("SpreadsheetImport",
                                                     "导入设置中的字段“%1”不能导入到 %2")
                             .arg(stored, table);
            mapping->clear();
            return false;
        }
        // F_FieldName becomes the caption and F_Field the stored heading, in the order of
        // Mapping's fields.
        mapping->append(
            {column->name, q.value(1).toString().trimmed(), q.value(2).toString().trimmed()});
    }
    return true;
}

// Only empty headings are filled, by an exact, case-sensitive match of the caption. A stored
// heading is kept even when the sheet lacks it, and missingHeadings reports it.
void takeHeadingsFromCaptions(QList<Mapping>* mapping, const QStringList& headings)
{
    for (Mapping& m : *mapping) {
        if (m.heading.isEmpty() && !m.caption.isEmpty() && headings.contains(m.caption))
            m.heading = m.caption;
    }
}

// Rows with an empty heading are not imported, so they never count as missing. The result lists
// captions, not headings.
QStringList missingHeadings(const QList<Mapping>& mapping, const QStringList& headings)
{
    QStringList out;
    for (const Mapping& m : mapping) {
        if (!m.heading.isEmpty() && !headings.contains(m.heading))
            out << m.caption;
    }
    return out;
}

// Sheet row 0 holds the headings and is passed over. Sheet index r is shown as row r + 1, so the
// first data row (index 1) is row 2, as the spreadsheet numbers it.
Batch collect(const QString& kind, const QList<Mapping>& mapping, const SpreadsheetSheet& sheet)
{
    Batch batch;
    batch.kind = kind.toLower();
    batch.table = tableOf(kind);
    batch.mapping = mapping;
    QList<int> columns;
    for (const Mapping& m : mapping)
        columns << (m.heading.isEmpty() ? -1 : sheet.columnOf(m.heading));
    // For a sheet with no rows, size - 1 is -1; it is clamped to 0.
    batch.rows.reserve(qMax<qsizetype>(0, sheet.rows.size() - 1));
    for (int r = 1; r < sheet.rows.size(); ++r) {
        Row row;
        row.sheetRow = r + 1;
        row.cells.reserve(columns.size());
        for (int c : columns)
            row.cells << (c < 0 ? SpreadsheetCell{} : sheet.cell(r, c));
        batch.rows << row;
    }
    return batch;
}

// For example, sheetRow 5 gives "第 5 行 <caption>: <reason>".
QString describe(const Problem& problem)
{
    return QCoreApplication::translate("SpreadsheetImport", "第 %1 行 %2: %3")
        .arg(problem.sheetRow)
        .arg(problem.caption, problem.reason);
}

namespace {

// `value` is set only on success, so a rejected or empty cell leaves it invalid. An empty cell is
// accepted before the column is checked, so an empty cell under an unknown column is no problem.
bool convertFor(const Schema::Column* column, const SpreadsheetCell& cell, QVariant* value,
                QString* reason)
{
    *value = QVariant();
    if (cell.isEmpty())
        return true;
    if (!column) {
        *reason = QCoreApplication::translate("SpreadsheetImport", "没有这个字段");
        return false;
    }
    // Only the columns that read the cell's text need it trimmed.
    const auto trimmedText = [&cell] { return cell.shown().trimmed(); };
    switch (column->type) {
    case Schema::ColumnType::Text:
    case Schema::ColumnType::Memo: {
        // Text cells keep their exact string, surrounding spaces included. Other kinds use their
        // shown form, so a Date cell becomes "2024-01-15" and a yes cell "TRUE".
        const QString shown = cell.kind == SpreadsheetCell::Text ? cell.text : cell.shown();
        // A width of 0 or less means no limit. The length is counted in QString units.
        if (column->width > 0 && shown.size() > column->width) {
            *reason = QCoreApplication::translate("SpreadsheetImport", "超过 %1 个字（%2 个字）")
                          .arg(column->width)
                          .arg(shown.size());
            return false;
        }
        *value = shown;
        return true;
    }
    case Schema::ColumnType::DateTime: {
        QDate date;
        // Number and Bool cells are refused. Only Date cells and text that parseDate accepts pass.
        if (cell.kind == SpreadsheetCell::Date)
            date = cell.date;
        else if (cell.kind != SpreadsheetCell::Text || !parseDate(trimmedText(), &date)) {
            *reason = QCoreApplication::translate(
                "SpreadsheetImport", "不是日期（如 2024-01-15、2024/1/15、2024年1月15日）");
            return false;
        }
        *value = date;
        return true;
    }
    case Schema::ColumnType::Double: {
        double number = 0;
        // Bool cells fail here even though they carry 1/0 in `number`.
        if (cell.kind == SpreadsheetCell::Number)
            number = cell.number;
        else if (cell.kind != SpreadsheetCell::Text || !parseNumber(trimmedText(), &number)) {
            *reason = QCoreApplication::translate("SpreadsheetImport", "不是数字");
            return false;
        }
        *value = number;
        return true;
    }
    case Schema::ColumnType::Long: {
        const QString text = trimmedText();
        // F_SFflag is stored as Long but takes only 1/收款 or -1/付款. 0 and any other text are
        // refused.
        if (isField(column->name, "F_SFflag")) {
            if (text == QLatin1String("1") || text == QStringLiteral("收款")) {
                *value = 1;
                return true;
            }
            if (text == QLatin1String("-1") || text == QStringLiteral("付款")) {
                *value = -1;
                return true;
            }
            *reason =
                QCoreApplication::translate("SpreadsheetImport", "只能是 1、-1、收款 或 付款");
            return false;
        }
        double number = 0;
        // Number cells count as numeric and copy their value. Text cells must parse, and Bool and
        // Date cells fail.
        const bool numeric = cell.kind == SpreadsheetCell::Number
                                 ? (number = cell.number, true)
                                 : cell.kind == SpreadsheetCell::Text && parseNumber(text, &number);
        // Fractions such as 2.5 fail, and so do magnitudes above 2147483647, so int(number) cannot
        // overflow. -2147483648 is refused too.
        if (!numeric || number != std::floor(number) || std::fabs(number) > 2147483647.0) {
            *reason = QCoreApplication::translate("SpreadsheetImport", "不是整数");
            return false;
        }
        *value = int(number);
        return true;
    }
    case Schema::ColumnType::Bool: {
        // Both kinds hold their value in `number`, so a Number cell holding 2 falls through to the
        // error.
        if (cell.kind == SpreadsheetCell::Bool || cell.kind == SpreadsheetCell::Number) {
            if (cell.number == 1 || cell.number == 0) {
                *value = cell.number == 1;
                return true;
            }
        } else if (cell.kind == SpreadsheetCell::Text) {
            const QString text = trimmedText();
            // The text is trimmed first. TRUE/FALSE ignore case, while 是/否 and 1/0 must match
            // exactly.
            if (text == QStringLiteral("是") || text == QLatin1String("1") ||
                text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) {
                *value = true;
                return true;
            }
            if (text == QStringLiteral("否") || text == QLatin1String("0") ||
                text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
                *value = false;
                return true;
            }
        }
        *reason =
            QCoreApplication::translate("SpreadsheetImport", "只能是 是/否、1/0 或 TRUE/FALSE");
        return false;
    }
    // A loaded mapping never targets these, but convert() takes any field, so they fall through to
    // the refusal below.
    case Schema::ColumnType::Counter:
    case Schema::ColumnType::Blob:
        break;
    }
    *reason = QCoreApplication::translate("SpreadsheetImport", "这个字段不能导入");
    return false;
}

// The checks of one row against the mapping, with each target column looked
// up once.
class RowChecker
{
public:
    // m_columns runs parallel to the mapping: index i of cells, values and mapping all name the
    // same target. A null entry is kept for an unknown field and reported by convertFor for each
    // non-empty cell. With several F_code or F_name rows, the last one wins.
    RowChecker(const QString& table, const QList<Mapping>& mapping) : m_mapping(mapping)
    {
        for (int i = 0; i < mapping.size(); ++i) {
            m_columns << Schema::findColumn(table, mapping.at(i).field);
            if (isField(mapping.at(i).field, "F_code"))
                m_code = i;
            else if (isField(mapping.at(i).field, "F_name"))
                m_name = i;
        }
    }

    // Rows whose mapped cells are all empty and rows whose code and name are
    // both empty are left out.
    bool skipped(const QList<SpreadsheetCell>& cells) const
    {
        // A row holding only, say, a remark is skipped even though it is not empty. A mapping with
        // neither F_code nor F_name makes both flags true, so every row is skipped.
        bool anything = false;
        for (const SpreadsheetCell& c : cells)
            anything = anything || !c.isEmpty();
        // QList::value returns a default-constructed, empty cell for an index past the end.
        const bool noCode = m_code < 0 || cells.value(m_code).isEmpty();
        const bool noName = m_name < 0 || cells.value(m_name).isEmpty();
        return !anything || (noCode && noName);
    }

    // One value per mapping row; false when a cell was rejected (each one
    // goes to `problems`, if given).
    bool convertRow(const QList<SpreadsheetCell>& cells, int rowIndex, int sheetRow,
                    QList<QVariant>* values, QList<Problem>* problems) const
    {
        bool ok = true;
        // `values` is reused across rows, and every slot is overwritten by convertFor.
        values->resize(m_columns.size());
        for (int i = 0; i < m_columns.size(); ++i) {
            QString reason;
            // Conversion goes on after a rejection, so every bad cell of the row is reported, not
            // just the first.
            if (!convertFor(m_columns.at(i), cells.value(i), &(*values)[i], &reason)) {
                ok = false;
                if (problems)
                    *problems << Problem{rowIndex, sheetRow, i, m_mapping.at(i).caption, reason};
            }
        }
        return ok;
    }

private:
    // A reference: the mapping must outlive the checker. Only field and caption are read here, so
    // importFile's later heading changes do not affect it.
    const QList<Mapping>& m_mapping;
    QList<const Schema::Column*> m_columns;
    int m_code = -1, m_name = -1;
};

// Inserts converted rows inside one transaction. Empty cells leave their
// columns to the table's defaults, so each set of filled columns has its own
// prepared statement.
class RowWriter
{
public:
    // The TransactionGuard is built with the writer, so the transaction starts here, and a writer
    // destroyed without commit leaves it to the guard.
    RowWriter(Database& db, const QString& table, const QList<Mapping>& mapping)
        : m_db(db), m_table(table), m_mapping(mapping), m_guard(db),
          m_contract(table == QLatin1String("Contract"))
    {
    }

    bool begin(QString* error)
    {
        // begin must run before any add. A guard that failed to open stops the import with the
        // guard's text.
        if (!m_guard.isActive()) {
            *error = m_guard.error();
            return false;
        }
        // Contracts are numbered from max + 1 on, one per inserted row: with a largest F_cltID of
        // 41, rows get 42, 43 and so on. On an empty table max is NULL, toLongLong gives 0, and
        // numbering starts at 1.
        if (m_contract) {
            // Inside the transaction, which holds the write lock: no other
            // workstation takes these numbers meanwhile.
            bool ok = false;
            const QVariant largest =
                m_db.scalar(QStringLiteral("SELECT max(F_cltID) FROM Contract"), {}, &ok, error);
            if (!ok)
                return false;
            m_link = largest.toLongLong() + 1;
        }
        return true;
    }

    bool add(const QList<QVariant>& values, QString* error)
    {
        m_filled.fill(false, values.size());
        // A contract row is inserted even with every mapped cell empty, since it still takes a
        // link number. A client row with nothing filled is passed over and not counted.
        bool any = m_contract;
        for (int c = 0; c < values.size(); ++c) {
            m_filled[c] = values.at(c).isValid();
            any = any || m_filled[c];
        }
        if (!any)
            return true;
        // One prepared INSERT per pattern of filled columns: rows filling columns {0,2} and
        // {0,1,2} use two statements. The hash slot is taken by reference, so the assignment below
        // stores the new statement.
        std::shared_ptr<QSqlQuery>& query = m_statements[m_filled];
        if (!query) {
            // Column names come from the table's own description, never from the file.
            QStringList columns, marks;
            if (m_contract) {
                columns << QStringLiteral("F_cltID");
                marks << QStringLiteral("?");
            }
            for (int c = 0; c < values.size(); ++c) {
                if (m_filled.at(c)) {
                    columns << m_mapping.at(c).field;
                    marks << QStringLiteral("?");
                }
            }
            // Positional marks, bound below in the same order the columns were listed.
            query = std::make_shared<QSqlQuery>(m_db.prepare(
                QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                    .arg(m_table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                {}, error));
        }
        // p walks the placeholders: F_cltID first for contracts, then each filled column in
        // mapping order.
        int p = 0;
        if (m_contract)
            query->bindValue(p++, m_link++);
        for (int c = 0; c < values.size(); ++c) {
            if (m_filled.at(c))
                query->bindValue(p++, Database::toSqlValue(values.at(c)));
        }
        if (!m_db.exec(*query, error))
            return false;
        ++m_written;
        return true;
    }

    bool commit(QString* error)
    {
        // The prepared statements are released before the commit, so none outlive the transaction.
        m_statements.clear();
        if (!m_guard.commit()) {
            *error = m_guard.error();
            return false;
        }
        return true;
    }

    // Counts only executed inserts, so rows add passed over are not included.
    int written() const { return m_written; }

private:
    Database& m_db;
    QString m_table;
    const QList<Mapping>& m_mapping;
    TransactionGuard m_guard;
    bool m_contract;
    qint64 m_link = 0;
    int m_written = 0;
    QBitArray m_filled;
    QHash<QBitArray, std::shared_ptr<QSqlQuery>> m_statements;
};

} // namespace

// A single cell, with the column looked up on each call. An unknown table or field gives a null
// column, which refuses any non-empty cell.
bool convert(const QString& table, const QString& field, const SpreadsheetCell& cell,
             QVariant* value, QString* reason)
{
    return convertFor(Schema::findColumn(table, field), cell, value, reason);
}

// Every row that is not skipped goes to rowsToWrite, whether or not it converted. The failures are
// in `problems`, and write refuses while any remain.
Checked check(const Batch& batch)
{
    Checked out;
    const RowChecker checker(batch.table, batch.mapping);
    QList<QVariant> values;
    for (int r = 0; r < batch.rows.size(); ++r) {
        const Row& row = batch.rows.at(r);
        if (checker.skipped(row.cells)) {
            ++out.skipped;
            continue;
        }
        checker.convertRow(row.cells, r, row.sheetRow, &values, &out.problems);
        out.rowsToWrite << r;
    }
    return out;
}

WriteResult write(Database& db, const Batch& batch, const Checked& checked,
                  const Progress& progress)
{
    WriteResult result;
    // Refuses before any transaction is opened.
    if (!checked.problems.isEmpty()) {
        result.error = QCoreApplication::translate("SpreadsheetImport", "还有 %1 处错误")
                           .arg(checked.problems.size());
        return result;
    }
    const int total = int(checked.rowsToWrite.size());
    // Rows are converted again rather than taken from check, so a batch altered after check is
    // caught below.
    const RowChecker checker(batch.table, batch.mapping);
    RowWriter writer(db, batch.table, batch.mapping);
    if (!writer.begin(&result.error))
        return result;
    QList<QVariant> values;
    for (int i = 0; i < total; ++i) {
        const Row& row = batch.rows.at(checked.rowsToWrite.at(i));
        if (!checker.convertRow(row.cells, i, row.sheetRow, &values, nullptr)) {
            // The batch changed since it was checked.
            result.error = QCoreApplication::translate("SpreadsheetImport", "第 %1 行有错误")
                               .arg(row.sheetRow);
            return result;
        }
        if (!writer.add(values, &result.error))
            return result;
        // Progress is reported on the first row, every 256th and the last: for 600 rows at 1, 257,
        // 513 and 600. A cancel returns without commit.
        if (progress && (i % 256 == 0 || i + 1 == total) && !progress(i + 1, total)) {
            result.cancelled = true;
            return result;
        }
    }
    if (!writer.commit(&result.error))
        return result;
    result.written = writer.written();
    result.ok = true;
    return result;
}

// The order is: open the file, choose the sheet, load the mapping, open the transaction, then
// stream rows. Each accepted row is inserted as it is read, and the commit comes only after the
// whole sheet passed with no problem.
FileResult importFile(Database& db, const QString& path, const QString& kind,
                      const QString& sheetName, const Progress& progress)
{
    FileResult out;
    SpreadsheetSource source;
    QString error;
    if (!source.open(path, &error)) {
        out.error = error;
        return out;
    }
    const QStringList names = source.sheetNames();
    if (names.isEmpty()) {
        out.error =
            QCoreApplication::translate("SpreadsheetImport", "表格文件中没有工作表：%1").arg(path);
        return out;
    }
    // An empty name picks the first sheet. A given name must match exactly.
    const int sheet = sheetName.isEmpty() ? 0 : int(names.indexOf(sheetName));
    if (sheet < 0) {
        out.error =
            QCoreApplication::translate("SpreadsheetImport", "表格文件中没有工作表“%1”（有：%2）")
                .arg(sheetName, names.join(QCoreApplication::translate("SpreadsheetImport", "、")));
        return out;
    }
    QList<Mapping> mapping;
    if (!loadMapping(db, kind, &mapping, &error)) {
        // The plain reason first, then the full text after a line break, the form
        // FileResult::error promises.
        out.error = QCoreApplication::translate("SpreadsheetImport", "读取导入设置失败：%1\n%2")
                        .arg(Database::plainReason(error), error);
        return out;
    }
    const QString table = tableOf(kind);
    const RowChecker checker(table, mapping);
    RowWriter writer(db, table, mapping);
    // The transaction is opened before the first row is read, so rows can be inserted as they
    // arrive.
    if (!writer.begin(&error)) {
        out.error = QCoreApplication::translate("SpreadsheetImport", "导入失败：%1\n%2")
                        .arg(Database::plainReason(error), error);
        return out;
    }

    // Row 0 holds the headings; a sheet whose first row is empty has none.
    QList<int> columns; // sheet column of each mapping row, -1: none
    // Changes the mapping's headings, then builds `columns` parallel to the mapping. Here stored
    // headings are trimmed before lookup, while takeHeadingsFromCaptions matched captions
    // untrimmed.
    const auto useHeadings = [&](const QStringList& headings) {
        takeHeadingsFromCaptions(&mapping, headings);
        out.missingHeadings = missingHeadings(mapping, headings);
        for (const Mapping& m : mapping)
            columns << (m.heading.isEmpty() ? -1 : int(headings.indexOf(m.heading.trimmed())));
    };
    // The next sheet row expected, used to count rows the reader left out.
    int nextRow = 1;
    int dataRows = 0;
    QList<SpreadsheetCell> cells;
    QList<QVariant> values;
    QString writeError;
    bool stopped = false;
    const bool read = source.readSheet(
        sheet,
        [&](int row, const QList<SpreadsheetCell>& found) {
            // The number of rows is known only at the end: a count.
            if (progress && !progress(row, 0)) {
                stopped = true;
                return false;
            }
            // The first row is wrapped in a one-row sheet so that SpreadsheetSheet::headings turns
            // it into headings.
            if (row == 0) {
                SpreadsheetSheet first;
                first.rows << found;
                useHeadings(first.headings());
                return true;
            }
            // If the reader left out an empty first row, the first row seen is data. Empty
            // headings then leave every column at -1.
            if (columns.isEmpty() && !mapping.isEmpty())
                useHeadings({});
            // Rows the reader left out are empty rows of the sheet.
            out.skipped += row - nextRow;
            nextRow = row + 1;
            cells.resize(columns.size());
            for (int i = 0; i < columns.size(); ++i)
                cells[i] = columns.at(i) < 0 ? SpreadsheetCell{} : found.value(columns.at(i));
            if (checker.skipped(cells)) {
                ++out.skipped;
                return true;
            }
            // Counts only the rows not skipped. It serves as Problem::rowIndex, since no Batch
            // exists here.
            const int index = dataRows++;
            // row + 1 is the row number as the spreadsheet shows it.
            const bool accepted = checker.convertRow(cells, index, row + 1, &values, &out.problems);
            // Once a row is rejected nothing will be kept: the rest is only
            // checked, so that every rejected row is named.
            if (accepted && out.problems.isEmpty() && !writer.add(values, &writeError))
                return false;
            return true;
        },
        &error);
    // Nothing was committed: the transaction is rolled back with the writer.
    if (stopped) {
        out.cancelled = true;
        out.error = QCoreApplication::translate("SpreadsheetImport", "已取消");
        return out;
    }
    if (!read) {
        out.error = error;
        return out;
    }
    if (!writeError.isEmpty()) {
        out.error = QCoreApplication::translate("SpreadsheetImport", "导入失败：%1\n%2")
                        .arg(Database::plainReason(writeError), writeError);
        return out;
    }
    // A sheet with no rows never calls the handler. This fills missingHeadings and sets every
    // column to -1 for the check below.
    if (columns.isEmpty())
        useHeadings({});
    // Rows were already inserted, but returning before the commit keeps them out.
    if (!out.problems.isEmpty())
        return out;
    // Rows under headings none of which names a column of the import would
    // all be passed over without a word.
    if (out.skipped > 0 &&
        std::all_of(columns.cbegin(), columns.cend(), [](int c) { return c < 0; })) {
        QStringList captions;
        for (const Mapping& m : mapping.mid(0, 3))
            captions << m.caption;
        out.error =
            QCoreApplication::translate(
                "SpreadsheetImport",
                "表格第一行中没有与导入字段对应的列名（如“%1”），未导入任何数据")
                .arg(captions.join(QCoreApplication::translate("SpreadsheetImport", "”、“")));
        return out;
    }
    // Only here do the inserted rows become permanent.
    if (!writer.commit(&error)) {
        out.error = QCoreApplication::translate("SpreadsheetImport", "导入失败：%1\n%2")
                        .arg(Database::plainReason(error), error);
        return out;
    }
    out.written = writer.written();
    out.ok = true;
    return out;
}

} // namespace SpreadsheetImport
