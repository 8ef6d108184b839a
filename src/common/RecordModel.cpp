/*
 * Table model over a RecordSet. Columns map to record fields through m_fieldOfColumn, and view
 * rows map to record rows through m_order, so sorting only permutes m_order. open loads a first
 * block and, when allowed, starts a RowReader that appends the later blocks through takeRows and
 * reports counts and sums before all rows arrive. Edits are tracked by record row (m_changed,
 * m_insertedRecords, and m_deletedIds with their versions); applyPending writes them as DELETE,
 * INSERT and UPDATE statements, versioned where the schema says so, and cancelPending reverts
 * them. Each change to rows, columns or values calls invalidateFooter, which drops the cached
 * sums.
 */
#include "common/RecordModel.h"
#include "common/NumberText.h"
#include "common/RowReader.h"
#include "common/ServerStatement.h"
#include "data/RowVersion.h"
#include "data/Schema.h"
#include "data/SeedLayouts.h"
#include "data/StoredDate.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>

#include <algorithm>
#include <numeric>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// The blocks of a long list are made in the reader's thread and freed in
// this one: the allocator keeps such memory for reuse unless asked to give
// it back, and the next list read grows the process by as much again.
void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// displayText compares stored date texts with these limits as strings, so both must be in the same
// ISO form for that order to hold.
const QString kNoDateLimit = StoredDate::iso(StoredDate::kFirstGiven);
const QString kOpenEndLimit = StoredDate::iso(StoredDate::kLastShownEnd);
} // namespace

RecordModel::RecordModel(QObject* parent) : QAbstractTableModel(parent) {}

// ---- Columns

void RecordModel::setColumns(const GridColumns& columns)
{
    // A model reset, because the column count and the meaning of each column change; mapColumns
    // then finds each column's field again.
    beginResetModel();
    m_columns = columns;
    mapColumns();
    invalidateFooter();
    endResetModel();
}

void RecordModel::setGridColumn(int column, const GridColumn& c)
{
    if (column < 0 || column >= m_columns.size())
        return;
    // The field mapping is rebuilt only when the column now reads another field.
    const bool fieldChanged = m_columns.at(column).fieldName != c.fieldName;
    m_columns[column] = c;
    if (fieldChanged)
        mapColumns();
    invalidateFooter();
    emit headerDataChanged(Qt::Horizontal, column, column);
    // Skipped on an empty model, where index(-1, column) would be invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

int RecordModel::columnOfField(const QString& field) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        // Field names match without regard to case; the first matching column wins, and -1 means
        // none matches.
        if (m_columns.at(i).fieldName.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void RecordModel::setColumnsFromFields()
{
    GridColumns columns;
    for (int f = 0; f < m_records.fieldCount(); ++f) {
        const RecordSet::Field& field = m_records.field(f);
        GridColumn c = textColumn(field.name, field.name);
        // Real fields are right-aligned explicitly; integers are right-aligned by data() through
        // AlignDefault anyway.
        if (field.kind == RecordSet::Kind::Real)
            c.alignment = GridColumn::AlignRight;
        columns << c;
    }
    setColumns(columns);
}

void RecordModel::mapColumns()
{
    m_fieldOfColumn.clear();
    // One entry per column: the column's field index, negative when the records lack that field.
    for (const GridColumn& c : m_columns)
        m_fieldOfColumn << m_records.fieldIndex(c.fieldName);
}

// ---- Rows

bool RecordModel::open(Database& db, const QString& sql, const SqlParams& params, QString* error)
{
    // Any earlier reader is stopped first, so its blocks cannot be mixed into the new list.
    stopReader();
    const bool background = canReadInBackground(db, sql);
    RecordSet records;
    bool more = false;
    // With background reading only a first block is read here, and `more` reports whether rows
    // remain.
    if (!records.loadFirst(db, sql, params, background ? RecordSet::kBlockRows : 0, &more, error)) {
        // A failed open leaves the model empty, not showing the previous list.
        clear();
        return false;
    }
    setRecords(std::move(records));
    m_db = &db;
    m_sql = sql;
    m_params = params;
    // Only a list with rows still to come is sorted by the engine later on.
    m_engineSort = more;
    if (more)
        startReader(db);
    return true;
}

bool RecordModel::canReadInBackground(const Database& db, const QString& sql) const
{
    // The reader opens the file once more and reads it as committed: not
    // what this connection alone sees (its work tables, its open
    // transaction), not rows being edited.
    const bool ownConnection = db.isServer() ? ServerStatement::handleOf(db) != nullptr
                                             : db.handle().driverName() == QLatin1String("QSQLITE");
    // Background reading needs all of these: a model that allows it and is not editable, an open
    // database with a file path, direct reading allowed, a connection kind the reader can open
    // again, no open transaction, and a statement that does not name the work table.
    return m_background && !m_editable && db.isOpen() && !db.filePath().isEmpty() &&
           RecordSet::directReadingAllowed() && ownConnection && db.transactionDepth() == 0 &&
           !sql.contains(db.dialect().workTable(QString()), Qt::CaseInsensitive);
}

void RecordModel::startReader(const Database& db)
{
    RowReader::Request r;
    r.file = db.filePath();
    r.server = ServerStatement::settingsOf(db);
    r.sql = m_sql;
    r.params = m_params;
    // The reader skips the rows already held; their hash lets it notice that the data changed
    // since the first read and resend the list from the start.
    r.skipRows = m_records.rowCount();
    r.skipHash = m_records.contentHash(r.skipRows);
    // Column indexes in the same order as r.sumFields, so sums[i] from totalsRead belongs to
    // column sumColumns[i]. Example: sum columns 2 and 5 with sums {10, 7.5} store 10 under column
    // 2 and 7.5 under column 5.
    QList<int> sumColumns;
    for (int c = 0; c < m_columns.size(); ++c) {
        const int field = fieldOf(c);
        if (m_columns.at(c).footerType == GridColumn::FooterSum && field >= 0) {
            sumColumns << c;
            r.sumFields << m_records.field(field).name;
        }
    }
    m_reader = new RowReader(std::move(r), this);
    connect(m_reader, &RowReader::rowsRead, this, &RecordModel::takeRows);
    connect(m_reader, &RowReader::totalsRead, this,
            [this, sumColumns](qint64 count, const QVector<double>& sums) {
                // The reader's count of the whole list, which totalRows gives until every row is
                // held.
                m_counted = count;
                m_countedSums.clear();
                // Both sizes bound the loop, so a short or long sums vector cannot run past either
                // list.
                for (int i = 0; i < sumColumns.size() && i < sums.size(); ++i)
                    m_countedSums.insert(sumColumns.at(i), sums.at(i));
                invalidateFooter();
                emit totalRowsChanged();
            });
    connect(m_reader, &RowReader::finished, this, [this](bool ok, const QString& error) {
        m_readOk = ok;
        m_readError = error;
        // stopReader clears m_reader, which ends the loop in readAll.
        stopReader();
        releaseFreedMemory();
        if (ok) {
            // Every row is here: the count and sums of the rows held.
            m_counted = -1;
            m_countedSums.clear();
            invalidateFooter();
        }
        emit totalRowsChanged();
        emit readingFinished(ok, error);
    });
    // Reset before starting, so a reader that never reports failure leaves readAll returning true.
    m_readOk = true;
    m_readError.clear();
    m_reader->start();
}

void RecordModel::stopReader()
{
    if (!m_reader)
        return;
    // Disconnecting first keeps signals that are still on their way from the cancelled reader out
    // of this model; the object itself is deleted later through the event loop.
    m_reader->disconnect(this);
    m_reader->cancel();
    m_reader->deleteLater();
    m_reader = nullptr;
}

void RecordModel::takeRows(std::shared_ptr<RecordSet> rows, bool fromStart)
{
    if (fromStart) {
        // The data changed between the first read and this one: the rows
        // of this reading replace those shown.
        beginResetModel();
        // The new rows replace everything, and the view order goes back to record order, so any
        // sort shown so far is lost.
        m_records = std::move(*rows);
        m_order.resize(size_t(m_records.rowCount()));
        std::iota(m_order.begin(), m_order.end(), 0);
        mapColumns();
        endResetModel();
        invalidateFooter();
        return;
    }
    if (rows->rowCount() == 0)
        return;
    // Example: with 2000 rows held, a block of 500 becomes view rows 2000 to 2499 and points them
    // at record rows with the same numbers.
    const int first = int(m_order.size());
    const int last = first + rows->rowCount() - 1;
    beginInsertRows(QModelIndex(), first, last);
    m_records.appendRows(std::move(*rows));
    m_order.reserve(size_t(m_records.rowCount()));
    for (int r = first; r <= last; ++r)
        m_order.push_back(r);
    endInsertRows();
    // While reader sums exist the footer shows those and does not change with each block.
    if (m_countedSums.isEmpty())
        invalidateFooter();
}

qint64 RecordModel::totalRows() const
{
    // Before the list is complete this is the reader's count, which stays -1 until the reader has
    // reported one.
    if (isComplete())
        return rowCount();
    return m_counted;
}

bool RecordModel::readAll(const std::function<bool(int read, qint64 total)>& progress)
{
    // Runs the event loop for up to 50 ms at a time until the reader finishes or is stopped. A
    // progress callback that returns false ends the wait early and returns false, but leaves the
    // reader running.
    QEventLoop loop;
    while (m_reader) {
        if (progress && !progress(rowCount(), totalRows()))
            return false;
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return m_readOk;
}

void RecordModel::setRecords(RecordSet records)
{
    replaceRecords(std::move(records), true);
}

void RecordModel::clear()
{
    replaceRecords(RecordSet(), false);
}

void RecordModel::replaceRecords(RecordSet records, bool open)
{
    // Measured before the rows are replaced: memory is handed back only after a list of more than
    // sixteen blocks.
    const bool wasLong = m_records.rowCount() > 16 * RecordSet::kBlockRows;
    stopReader();
    // Reader state and all pending edits are reset, because the new records start out unedited.
    m_engineSort = false;
    m_counted = -1;
    m_countedSums.clear();
    m_readOk = true;
    m_readError.clear();
    beginResetModel();
    m_records = std::move(records);
    m_order.resize(size_t(m_records.rowCount()));
    std::iota(m_order.begin(), m_order.end(), 0);
    m_open = open;
    m_insertedRecords.clear();
    m_changed.clear();
    m_deletedIds.clear();
    m_deletedVersions.clear();
    mapColumns();
    invalidateFooter();
    endResetModel();
    emit totalRowsChanged();
    if (wasLong)
        releaseFreedMemory();
}

QVariant RecordModel::value(int row, const QString& field) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return m_records.value(m_order[size_t(row)], m_records.fieldIndex(field));
}

QString RecordModel::text(int row, const QString& field) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return m_records.text(m_order[size_t(row)], m_records.fieldIndex(field));
}

int RecordModel::findRow(const QString& field, const QVariant& value) const
{
    const int f = m_records.fieldIndex(field);
    if (f < 0)
        return -1;
    // Keys are whole numbers: compare them as such, without a text per row.
    bool isNumber = false;
    const qint64 wantedNumber = value.toLongLong(&isNumber);
    // Whole-number search only for a value that converts to a number and an Integer field; null
    // keys never match. Anything else is compared as text per row. The result is a view row, not a
    // record row.
    if (isNumber && m_records.field(f).kind == RecordSet::Kind::Integer) {
        for (int row = 0; row < rowCount(); ++row) {
            const int rec = m_order[size_t(row)];
            if (!m_records.isNull(rec, f) && m_records.integer(rec, f) == wantedNumber)
                return row;
        }
        return -1;
    }
    const QString wanted = value.toString();
    for (int row = 0; row < rowCount(); ++row) {
        if (m_records.text(m_order[size_t(row)], f) == wanted)
            return row;
    }
    return -1;
}

// ---- Sorting

bool RecordModel::applySortKeys(const QList<QPair<int, bool>>& keys)
{
    if (keys.isEmpty())
        return false;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The persistent indexes are taken before sorting, while their rows still refer to the old
    // order.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> oldOrder = m_order;
    // Each key field unpacked once, not once per comparison.
    std::vector<std::pair<RecordSet::SortKey, bool>> sortKeys;
    for (const auto& [field, ascending] : keys)
        sortKeys.emplace_back(m_records.sortKey(field), ascending);
    // stable_sort keeps rows with equal keys in their previous order.
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        for (const auto& [key, ascending] : sortKeys) {
            const int c = key.compare(a, b);
            if (c != 0)
                return ascending ? c < 0 : c > 0;
        }
        return false;
    });
    // Keep the current row and the selection on the same records.
    if (!before.isEmpty()) {
        // Maps each record row to its new view row. Example: old view row 0 showed record 7, and
        // after the sort record 7 stands at position 3, so an index on row 0 moves to row 3.
        std::vector<int> newRowOf(m_records.rowCount() + 1, -1);
        for (size_t i = 0; i < m_order.size(); ++i)
            newRowOf[size_t(m_order[i])] = int(i);
        QModelIndexList after;
        for (const QModelIndex& i : before)
            after << index(newRowOf[size_t(oldOrder[size_t(i.row())])], i.column());
        changePersistentIndexList(before, after);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
}

bool RecordModel::sortByText(const QString& sortText)
{
    QList<QPair<int, bool>> keys;
    // Parses text such as "F_Date desc, F_No" into keys (F_Date descending, F_No ascending).
    // Unknown fields are skipped, any word but DESC means ascending, and further words are
    // ignored; with no valid key the result is false.
    for (const QString& part : sortText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList words = part.simplified().split(QLatin1Char(' '));
        if (words.isEmpty() || words.first().isEmpty())
            continue;
        const int field = m_records.fieldIndex(words.first());
        if (field < 0)
            continue;
        const bool descending = words.size() > 1 && words.at(1).compare(QLatin1String("DESC"),
                                                                        Qt::CaseInsensitive) == 0;
        keys.append({field, !descending});
    }
    return applySortKeys(keys);
}

void RecordModel::sort(int column, Qt::SortOrder order)
{
    // A column without a field is not sorted.
    const int field = fieldOf(column);
    if (field < 0)
        return;
    // A long list is sorted by the engine and read again from the top;
    // should the engine refuse, all rows are read and sorted here.
    if (m_engineSort && sortInEngine(field, order == Qt::AscendingOrder))
        return;
    // A list still being read is read to its end first; if that fails or is cancelled, nothing is
    // sorted.
    if (!isComplete() && !readAll())
        return;
    applySortKeys({{field, order == Qt::AscendingOrder}});
}

bool RecordModel::sortInEngine(int field, bool ascending)
{
    if (!m_db || !m_db->isOpen())
        return false;
    const QString name = m_records.field(field).name;
    // Only a plain identifier is put into the statement text.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plainName.match(name).hasMatch())
        return false;
    // The new key first, the statement's own order after it for equal keys.
    const qsizetype at = RowReader::topLevelOrderBy(m_sql);
    const QString base = at < 0 ? m_sql : m_sql.left(at);
    QString rest = at < 0 ? QString() : m_sql.mid(at).trimmed();
    static const QRegularExpression orderByWords(QStringLiteral("^order\\s+by\\s+"),
                                                 QRegularExpression::CaseInsensitiveOption);
    rest.remove(orderByWords);
    if (rest.contains(QLatin1String("limit"), Qt::CaseInsensitive))
        return false;
    const RecordSet::Field& f = m_records.field(field);
    // Only real text fields get the text ordering from codePointOrder; dates and booleans are
    // ordered as they are.
    const bool text = f.kind == RecordSet::Kind::Text && !f.isDate() && !f.isBool();
    const QString key = m_db->dialect().codePointOrder(name, text) +
                        (ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    // Example: "SELECT * FROM t ORDER BY F_No" sorted by F_Name descending becomes "SELECT * FROM
    // t ORDER BY <codePointOrder of F_Name> DESC, F_No".
    const QString sql = base.trimmed() + QStringLiteral(" ORDER BY ") + key +
                        (rest.isEmpty() ? QString() : QStringLiteral(", ") + rest);
    // Copied because open() overwrites m_sql and m_params.
    Database& db = *m_db;
    const SqlParams params = m_params;
    const QString original = m_sql;
    // On failure the original statement is opened again, so the caller sorts that list here.
    if (!open(db, sql, params)) {
        // Read the list as it was and let the caller sort it here.
        open(db, original, params);
        m_engineSort = false;
        return false;
    }
    // Restoring the original keeps repeated sorts from piling one ORDER BY key on another.
    m_sql = original; // the next sort starts from the statement's own order
    m_engineSort = true;
    return true;
}

void RecordModel::resetOrder()
{
    emit layoutAboutToBeChanged();
    // Sorting the record rows ascending gives back the order in which the records were read.
    std::sort(m_order.begin(), m_order.end());
    emit layoutChanged();
}

// ---- Display

void RecordModel::setRowStyler(RowStyler styler)
{
    m_styler = std::move(styler);
    // Only the colour roles are refreshed, over every cell.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::ForegroundRole, Qt::BackgroundRole});
}

void RecordModel::setDateRule(const QString& field, int rules)
{
    // Keys are lower-cased here, and displayText looks them up lower-cased, so field case does not
    // matter.
    m_dateRules.insert(field.toLower(), rules);
}

QString RecordModel::displayText(int row, int column) const
{
    const int field = fieldOf(column);
    if (field < 0 || row < 0 || row >= rowCount())
        return QString();
    const int rec = m_order[size_t(row)];
    if (m_records.isNull(rec, field))
        return QString();
    const RecordSet::Field& f = m_records.field(field);
    switch (f.kind) {
    case RecordSet::Kind::Integer:
        // Boolean fields show no text; data() gives their check state instead.
        if (f.isBool())
            return QString();
        return m_columns.at(column).displayFormat.isEmpty()
                   ? QString::number(m_records.integer(rec, field))
                   : FormatNumber(double(m_records.integer(rec, field)),
                                  m_columns.at(column).displayFormat);
    case RecordSet::Kind::Real:
        return FormatNumber(m_records.number(rec, field), m_columns.at(column).displayFormat);
    case RecordSet::Kind::Blob:
        return tr("(二进制)");
    case RecordSet::Kind::Text:
        break;
    }
    const QString text = m_records.text(rec, field);
    int rules = m_dateRules.value(f.name.toLower(), -1);
    // Without a rule of its own, a date field blanks dates before the first-given limit and other
    // fields blank nothing; an explicit rule, even 0, replaces that default.
    if (rules < 0)
        rules = f.isDate() ? BlankBefore1901 : 0;
    if ((rules & BlankBefore1901) && text < kNoDateLimit)
        return QString();
    if ((rules & BlankAfter2999) && text > kOpenEndLimit)
        return QString();
    return text;
}

double RecordModel::columnSum(int column) const
{
    // Counted over the whole list while its rows are still coming in.
    const auto counted = m_countedSums.constFind(column);
    // Reader sums stand only while nothing has been edited or inserted, since edits change the
    // true totals.
    if (counted != m_countedSums.constEnd() && m_changed.isEmpty() && m_insertedRecords.isEmpty())
        return counted.value();
    const auto it = m_sumCache.constFind(column);
    if (it != m_sumCache.constEnd())
        return it.value();
    const int field = fieldOf(column);
    double sum = 0.0;
    if (field >= 0) {
        // Sums every row in the view and caches the result until invalidateFooter.
        for (const int rec : m_order)
            sum += m_records.number(rec, field);
    }
    m_sumCache.insert(column, sum);
    return sum;
}

QString RecordModel::footerText(int column) const
{
    if (column < 0 || column >= m_columns.size())
        return QString();
    const GridColumn& c = m_columns.at(column);
    switch (c.footerType) {
    case GridColumn::FooterText:
        return displayCaption(c.footerValue);
    case GridColumn::FooterSum:
        // A list still being read shows no sum until the whole is counted:
        // never the sum of the rows that happen to be here.
        if (!isComplete() && !m_countedSums.contains(column))
            return QString();
        return FormatNumber(columnSum(column), c.displayFormat);
    default:
        return QString();
    }
}

void RecordModel::invalidateFooter()
{
    m_sumCache.clear();
    emit footerChanged();
}

// ---- Editing

void RecordModel::setLineTotal(const QString& amountField, const QString& priceField,
                               const QString& totalField)
{
    // With a total field set, setValue keeps total = amount × price whenever the amount or the
    // price changes.
    m_amountField = amountField;
    m_priceField = priceField;
    m_totalField = totalField;
}

int RecordModel::appendRecord()
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    // The new record is shown as the last view row and written as an INSERT by applyPending.
    const int rec = m_records.appendRow();
    m_order.push_back(rec);
    m_insertedRecords.insert(rec);
    endInsertRows();
    invalidateFooter();
    return row;
}

bool RecordModel::setValue(int row, const QString& field, const QVariant& value)
{
    const int f = m_records.fieldIndex(field);
    if (row < 0 || row >= rowCount() || f < 0)
        return false;
    const int rec = m_order[size_t(row)];
    m_records.setValue(rec, f, value);
    // Records which fields of which record row changed, for applyPending, changedFields and
    // takeStored.
    m_changed[rec].insert(f);
    const bool amountOrPrice =
        !m_totalField.isEmpty() && (field.compare(m_amountField, Qt::CaseInsensitive) == 0 ||
                                    field.compare(m_priceField, Qt::CaseInsensitive) == 0);
    if (amountOrPrice) {
        const int total = m_records.fieldIndex(m_totalField);
        if (total >= 0) {
            // Example: amount 3 and price 2.5 store a total of 7.5, and the total field is marked
            // changed as well.
            const double amount = m_records.number(rec, m_records.fieldIndex(m_amountField));
            const double price = m_records.number(rec, m_records.fieldIndex(m_priceField));
            m_records.setValue(rec, total, amount * price);
            m_changed[rec].insert(total);
        }
    }
    invalidateFooter();
    // The whole row is reported, since the total may have changed along with the edited field.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return true;
}

bool RecordModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    const int idField = m_records.fieldIndex(QStringLiteral("F_ID"));
    for (int i = row; i < row + count; ++i) {
        const int rec = m_order[size_t(i)];
        // A row inserted since loading has nothing to delete in the database and is simply
        // dropped.
        if (m_insertedRecords.remove(rec))
            continue;
        // Pending edits of a deleted row are dropped; its id, and its version when the records
        // carry one, are kept for the DELETE.
        m_changed.remove(rec);
        if (idField >= 0 && !m_records.isNull(rec, idField)) {
            const qint64 id = m_records.integer(rec, idField);
            m_deletedIds << id;
            const int verField = m_records.fieldIndex(RowVersion::column());
            if (verField >= 0)
                m_deletedVersions.insert(id, int(m_records.integer(rec, verField)));
        }
    }
    // Only the view loses the rows; the records stay in m_records.
    m_order.erase(m_order.begin() + row, m_order.begin() + row + count);
    endRemoveRows();
    invalidateFooter();
    return true;
}

bool RecordModel::hasPendingChanges() const
{
    return !m_insertedRecords.isEmpty() || !m_changed.isEmpty() || !m_deletedIds.isEmpty();
}

QStringList RecordModel::changedFields(int recordRow) const
{
    QStringList names;
    for (int f : m_changed.value(recordRow))
        names << m_records.field(f).name;
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool RecordModel::applyPending(Database& db, const QString& table, const SqlParams& fixed,
                               QString* error)
{
    const Schema::Table* t = Schema::findTable(table);
    if (!t) {
        if (error)
            *error = tr("未知的数据表 ") + table;
        return false;
    }
    // Versioned writes need both a versioned table and the version column in the records.
    const bool versioned =
        Schema::isVersioned(t->name) && m_records.fieldIndex(RowVersion::column()) >= 0;
    const int verField = m_records.fieldIndex(RowVersion::column());
    // A versioned write that found the row changed or deleted by another
    // workstation fails with the reason.
    m_conflict = RowVersion::Result();
    m_conflict.outcome = RowVersion::Outcome::Saved;
    auto checked = [&](const RowVersion::Result& r) {
        if (!r.saved() && error)
            *error = r.error;
        if (r.conflicted())
            m_conflict = r;
        return r.saved();
    };
    for (qint64 id : m_deletedIds) {
        if (versioned) {
            // A row another workstation deleted as well is gone all the same.
            const RowVersion::Result r =
                RowVersion::remove(db, t->name, id, m_deletedVersions.value(id));
            if (r.outcome != RowVersion::Outcome::Deleted && !checked(r))
                return false;
        } else if (!db.exec(QStringLiteral("DELETE FROM %1 WHERE F_ID = :id").arg(t->name),
                            {{QStringLiteral(":id"), id}}, error)) {
            return false;
        }
    }
    // The fields that are columns of the table, apart from the key; fixed
    // values replace whatever the rows hold.
    auto isFixed = [&](const QString& field) {
        for (const auto& p : fixed) {
            if (p.first.mid(1).compare(field, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    // Leaves out F_ID, the version column, fixed fields, fields that are not columns of the table,
    // and counter columns. `all` takes every remaining field, as for an insert; otherwise only the
    // changed ones.
    auto writableFields = [&](const QSet<int>& only, bool all) {
        QList<int> fields;
        for (int f = 0; f < m_records.fieldCount(); ++f) {
            const QString name = m_records.field(f).name;
            if (name.compare(QLatin1String("F_ID"), Qt::CaseInsensitive) == 0 ||
                name.compare(RowVersion::column(), Qt::CaseInsensitive) == 0 || isFixed(name))
                continue;
            const Schema::Column* c = Schema::findColumn(t->name, name);
            if (!c || c->type == Schema::ColumnType::Counter)
                continue;
            if (all || only.contains(f))
                fields << f;
        }
        return fields;
    };
    const int idField = m_records.fieldIndex(QStringLiteral("F_ID"));
    // Rows are written in view order; unchanged rows are skipped.
    for (const int rec : m_order) {
        const bool inserted = m_insertedRecords.contains(rec);
        if (!inserted && !m_changed.contains(rec))
            continue;
        const QList<int> fields = writableFields(m_changed.value(rec), inserted);
        SqlParams params;
        QStringList names, placeholders, sets;
        for (int f : fields) {
            const QString name = m_records.field(f).name;
            // One placeholder per field index, for example ":v3" for field 3.
            const QString ph = QStringLiteral(":v%1").arg(f);
            names << name;
            placeholders << ph;
            sets << name + QStringLiteral(" = ") + ph;
            params.append({ph, m_records.value(rec, f)});
        }
        // The fixed values go into every INSERT and UPDATE.
        for (const auto& [ph, v] : fixed) {
            names << ph.mid(1);
            placeholders << ph;
            sets << ph.mid(1) + QStringLiteral(" = ") + ph;
            params.append({ph, v});
        }
        QString sql;
        if (inserted) {
            // An insert with no field to write uses the table's defaults.
            sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(t->name)
                                  : QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                                        .arg(t->name, names.join(QLatin1Char(',')),
                                             placeholders.join(QLatin1Char(',')));
        } else if (versioned && idField >= 0) {
            // A versioned update with nothing to set is skipped; otherwise it also increments the
            // version and is made conditional on it through RowVersion.
            if (sets.isEmpty())
                continue;
            sets << RowVersion::increment();
            if (!checked(RowVersion::run(
                    db, t->name, m_records.integer(rec, idField),
                    int(m_records.integer(rec, verField)),
                    QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                        .arg(t->name, sets.join(QLatin1Char(',')), RowVersion::condition()),
                    params)))
                return false;
            continue;
        } else {
            // An unversioned update needs F_ID to find its row.
            if (sets.isEmpty() || idField < 0)
                continue;
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE F_ID = :id")
                      .arg(t->name, sets.join(QLatin1Char(',')));
            params.append({QStringLiteral(":id"), m_records.integer(rec, idField)});
        }
        // The first failure ends the loop, and the remaining rows are not written.
        if (!db.exec(sql, params, error))
            return false;
    }
    return true;
}

void RecordModel::takeStored(qint64 id, const QVariantMap& stored)
{
    // A row pending deletion takes the version it has now, for its DELETE.
    if (m_deletedVersions.contains(id))
        m_deletedVersions.insert(id, RowVersion::versionOf(stored));
    const int idField = m_records.fieldIndex(QStringLiteral("F_ID"));
    if (idField < 0)
        return;
    for (int rec = 0; rec < m_records.rowCount(); ++rec) {
        if (m_records.isNull(rec, idField) || m_records.integer(rec, idField) != id)
            continue;
        // Fields the operator changed keep the operator's value; every other field, apart from
        // F_ID, takes the stored value.
        const QSet<int> mine = m_changed.value(rec);
        for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
            const int f = m_records.fieldIndex(it.key());
            if (f >= 0 && f != idField && !mine.contains(f))
                m_records.setValue(rec, f, it.value());
        }
        const auto row = std::find(m_order.begin(), m_order.end(), rec);
        // A record that is no longer in the view gets no dataChanged.
        if (row != m_order.end()) {
            const int r = int(row - m_order.begin());
            emit dataChanged(index(r, 0), index(r, columnCount() - 1));
        }
        invalidateFooter();
        return;
    }
}

void RecordModel::adoptVersion(qint64 id, int version)
{
    // For a row pending deletion the new version goes to the delete list; otherwise every record
    // with this id takes it in its version field.
    if (m_deletedVersions.contains(id)) {
        m_deletedVersions.insert(id, version);
        return;
    }
    const int idField = m_records.fieldIndex(QStringLiteral("F_ID"));
    const int verField = m_records.fieldIndex(RowVersion::column());
    if (idField < 0 || verField < 0)
        return;
    for (int rec = 0; rec < m_records.rowCount(); ++rec) {
        if (!m_records.isNull(rec, idField) && m_records.integer(rec, idField) == id)
            m_records.setValue(rec, verField, version);
    }
}

void RecordModel::cancelPending()
{
    beginResetModel();
    // The view returns to record order, so rows removed from the view appear again and any sort is
    // dropped.
    m_records.revertEdits();
    m_order.resize(size_t(m_records.rowCount()));
    std::iota(m_order.begin(), m_order.end(), 0);
    m_insertedRecords.clear();
    m_changed.clear();
    m_deletedIds.clear();
    m_deletedVersions.clear();
    invalidateFooter();
    endResetModel();
}

// ---- QAbstractItemModel

int RecordModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

int RecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RecordModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return displayText(index.row(), column);
    case Qt::EditRole: {
        const int field = fieldOf(column);
        return field < 0 ? QVariant() : m_records.value(m_order[size_t(index.row())], field);
    }
    case Qt::CheckStateRole: {
        const int field = fieldOf(column);
        if (field < 0 || !m_records.field(field).isBool())
            return {};
        // Any non-zero value counts as ticked.
        return m_records.integer(m_order[size_t(index.row())], field) != 0 ? Qt::Checked
                                                                           : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole: {
        int align = m_columns.at(column).alignment;
        // By default, numbers are right-aligned; text and booleans are left-aligned.
        if (align == GridColumn::AlignDefault) {
            const int field = fieldOf(column);
            const bool number = field >= 0 &&
                                m_records.field(field).kind != RecordSet::Kind::Text &&
                                !m_records.field(field).isBool();
            align = number ? GridColumn::AlignRight : GridColumn::AlignLeft;
        }
        const Qt::Alignment h = align == GridColumn::AlignCenter  ? Qt::AlignHCenter
                                : align == GridColumn::AlignRight ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
        if (!m_styler)
            return {};
        // The styler is called once for each cell and role asked for.
        const RowStyle style = m_styler(*this, index.row());
        const QColor& c = role == Qt::ForegroundRole ? style.foreground : style.background;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    default:
        return {};
    }
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return displayCaption(m_columns.at(section).title);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags RecordModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // A cell is editable only in an editable model, in a column that is not read-only and has a
    // field.
    if (m_editable && !m_columns.at(index.column()).readOnly && fieldOf(index.column()) >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool RecordModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Going through flags() makes read-only cells refuse the edit.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    return setValue(index.row(), m_columns.at(index.column()).fieldName, value);
}

QVariantMap RecordValues(const RecordModel& model, int row)
{
    QVariantMap values;
    if (row < 0 || row >= model.rowCount())
        return values;
    const RecordSet& records = model.records();
    // The map holds every field of the record, not only the shown columns, and is empty for a row
    // out of range.
    const int recordRow = model.recordRow(row);
    for (int f = 0; f < records.fieldCount(); ++f)
        values.insert(records.field(f).name, records.value(recordRow, f));
    return values;
}
