/*
 * Copies every schema table from a database file into an empty PostgreSQL database inside one
 * transaction, then proves the copy by reading the server side back into checksums. Rows are read
 * in key order through selectAll. canonical turns each value into one canonical text or byte form,
 * addToRow frames those values into a row, and TableSum hashes the rows. checksum uses the same
 * steps, so a source sum and a target sum can only match when every value was read back alike.
 * migrate checks both databases' schema state, creates and empties the tables, streams rows
 * through ServerTools::CopyIn in chunks, resets each key's sequence, and commits only when every
 * TableCheck matches.
 */
#include "data/ServerMigration.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/ServerTools.h"
#include "platform/JobProgress.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QSqlQuery>
#include <QtEndian>

#include <algorithm>

namespace ServerMigration {

namespace {

using Schema::ColumnType;

// Rows sent to the server at a time.
constexpr qsizetype kCopyChunk = 1 << 20;

// The first Counter column is the table's key. An empty result means no key, which leaves
// selectAll unordered and makes TableSum sort the row hashes instead.
QString keyOf(const Schema::Table& table)
{
    for (const Schema::Column& c : table.columns) {
        if (c.type == ColumnType::Counter)
            return c.name;
    }
    return QString();
}

// Schema order; it is the SELECT list, the COPY column list and the index q.value(i) is read by,
// so all three stay aligned.
QStringList namesOf(const Schema::Table& table)
{
    QStringList names;
    for (const Schema::Column& c : table.columns)
        names << c.name;
    return names;
}

// For columns id (Counter) and code of table contract this gives "SELECT id,code FROM contract
// ORDER BY id"; the ORDER BY makes both engines return rows in the same order, which keyed hashing
// depends on.
QString selectAll(const Schema::Table& table)
{
    const QString key = keyOf(table);
    return QStringLiteral("SELECT %1 FROM %2")
               .arg(namesOf(table).join(QLatin1Char(',')), table.name) +
           (key.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + key);
}

// The formats a date column of a file holds; the seconds are the server's
// precision.
QDateTime parseStoredDate(const QString& text)
{
    // Tried in order, and the first that parses wins; formats with an hour field are parsed as
    // date-times, the others as dates taken at the start of that day.
    static const char* const formats[] = {
        "yyyy-MM-dd",       "yyyy-MM-dd hh:mm:ss", "yyyy-MM-ddThh:mm:ss", "yyyy-MM-dd hh:mm",
        "yyyy-MM-ddThh:mm", "yyyy/MM/dd",          "yyyy/MM/dd hh:mm:ss"};
    for (const char* f : formats) {
        const QString format = QString::fromLatin1(f);
        if (format.contains(QLatin1Char('h'))) {
            const QDateTime moment = QDateTime::fromString(text, format);
            if (moment.isValid())
                return moment;
        } else {
            const QDate day = QDate::fromString(text, format);
            if (day.isValid())
                return day.startOfDay();
        }
    }
    // No format matched: the invalid QDateTime makes canonical report Bad.
    return QDateTime();
}

// One value of a column in the program's terms: null, or its canonical
// text (or bytes). False when the value cannot be one of the column's type.
enum class Read
{
    // No value, which also covers a blank text in a numeric or date column.
    Null,
    Value,
    // migrate refuses the whole copy on this, while checksum hashes the raw text in its place.
    Bad
};

// *out is written only for Value; for Null and Bad it keeps whatever it held, which addToRow
// ignores for Null and checksum replaces for Bad.
Read canonical(const Schema::Column& column, const QVariant& v, QByteArray* out)
{
    if (v.isNull())
        return Read::Null;
    switch (column.type) {
    case ColumnType::Counter:
    case ColumnType::Long:
    case ColumnType::Bool: {
        bool ok = false;
        qint64 n = 0;
        // A double counts as an integer only if it converts back unchanged: 3.0 gives "3", while
        // 3.5 is Bad.
        if (v.typeId() == QMetaType::Double) {
            const double d = v.toDouble();
            ok = d == double(qint64(d));
            n = qint64(d);
        } else if (v.typeId() == QMetaType::QString) {
            // Numeric text is trimmed first, so " 42 " gives "42", and blank text is null rather
            // than Bad.
            const QString text = v.toString().trimmed();
            if (text.isEmpty())
                return Read::Null;
            n = text.toLongLong(&ok);
        } else {
            // Other types use QVariant's own conversion, so a bool true reads as 1.
            n = v.toLongLong(&ok);
        }
        if (!ok)
            return Read::Bad;
        *out = QByteArray::number(n);
        return Read::Value;
    }
    case ColumnType::Double: {
        bool ok = false;
        double d = 0;
        if (v.typeId() == QMetaType::QString) {
            const QString text = v.toString().trimmed();
            if (text.isEmpty())
                return Read::Null;
            d = text.toDouble(&ok);
        } else {
            d = v.toDouble(&ok);
        }
        if (!ok)
            return Read::Bad;
        *out = QByteArray::number(d, 'g', 17);
        return Read::Value;
    }
    case ColumnType::Text:
    case ColumnType::Memo:
        *out = v.toString().toUtf8();
        return Read::Value;
    case ColumnType::DateTime: {
        QDateTime moment;
        if (v.typeId() == QMetaType::QDateTime) {
            moment = v.toDateTime();
        } else if (v.typeId() == QMetaType::QDate) {
            moment = v.toDate().startOfDay();
        } else {
            const QString text = v.toString().trimmed();
            // An empty text is a date nobody gave.
            if (text.isEmpty())
                return Read::Null;
            moment = parseStoredDate(text);
        }
        if (!moment.isValid())
            return Read::Bad;
        *out = moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
        return Read::Value;
    }
    case ColumnType::Blob:
        *out = v.toByteArray();
        return Read::Value;
    }
    // Reached only by a column type not handled above.
    return Read::Bad;
}

// Null is byte 0; a value is byte 1, a 4-byte big-endian length, then the bytes. "ab" appends 01
// 00 00 00 02 'a' 'b', so null, empty text and neighbouring values cannot run together into the
// same bytes.
void addToRow(QByteArray* row, Read read, const QByteArray& value)
{
    if (read == Read::Null) {
        row->append('\0');
        return;
    }
    row->append('\1');
    char size[4];
    qToBigEndian(quint32(value.size()), size);
    row->append(size, 4);
    row->append(value);
}

// Hashes rows in key order; a table without a key by the sorted rows.
class TableSum
{
public:
    explicit TableSum(bool keyed) : m_keyed(keyed) {}
    // Keyed rows feed their SHA-256 into one running hash, so order counts; unkeyed rows only
    // collect their hashes, so the engine's row order does not matter.
    void addRow(const QByteArray& row)
    {
        ++m_rows;
        if (m_keyed)
            m_hash.addData(QCryptographicHash::hash(row, QCryptographicHash::Sha256));
        else
            m_unordered << QCryptographicHash::hash(row, QCryptographicHash::Sha256);
    }
    qint64 rows() const { return m_rows; }
    // For an unkeyed table the collected hashes are sorted and fed in before finishing; the sum is
    // the hex SHA-256 either way.
    QString result()
    {
        if (!m_keyed) {
            std::sort(m_unordered.begin(), m_unordered.end());
            for (const QByteArray& h : std::as_const(m_unordered))
                m_hash.addData(h);
        }
        return QString::fromLatin1(m_hash.result().toHex());
    }

private:
    bool m_keyed;
    qint64 m_rows = 0;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QList<QByteArray> m_unordered;
};

} // namespace

// Reads the table on db exactly as migrate reads the source, so a faithful copy gives the same
// rows and sum. An unknown name fails with an error; rows and sum must not be null.
bool checksum(Database& db, const QString& name, qint64* rows, QString* sum, QString* error)
{
    const Schema::Table* table = Schema::findTable(name);
    if (!table) {
        if (error)
            *error = QCoreApplication::translate("ServerMigration", "没有数据表 %1").arg(name);
        return false;
    }
    QSqlQuery q = db.prepare(selectAll(*table), {}, error);
    // Forward-only, so the driver need not keep every row already read.
    q.setForwardOnly(true);
    if (!db.exec(q, error))
        return false;
    TableSum hash(!keyOf(*table).isEmpty());
    QByteArray row;
    QByteArray value;
    while (q.next()) {
        row.clear();
        // Schema order matches the SELECT list built by selectAll.
        for (int i = 0; i < table->columns.size(); ++i) {
            const Read read = canonical(table->columns.at(i), q.value(i), &value);
            // What cannot be read is hashed as it is: it differs.
            addToRow(&row, read, read == Read::Bad ? q.value(i).toString().toUtf8() : value);
        }
        hash.addRow(row);
    }
    *rows = hash.rows();
    *sum = hash.result();
    return true;
}

Result migrate(Database& source, Database& target, JobProgress* progress)
{
    Result result;
    // Stores reason and details in result and returns it; the early refusals happen before the
    // target is touched.
    const auto refuse = [&](const QString& reason, const QString& details = QString()) {
        result.reason = reason;
        result.details = details;
        return result;
    };
    if (!target.isServer())
        return refuse(QCoreApplication::translate("ServerMigration", "目标不是数据库服务器"));
    QString error;
    Schema::Inspection found;
    if (!Schema::inspect(source, &found, &error))
        return refuse(QCoreApplication::translate("ServerMigration", "无法读取源数据库（%1）")
                          .arg(Database::plainReason(error)),
                      error);
    // Only a current source goes on; for Unstamped, Newer and Foreign the inspection's own problem
    // text is what the operator sees.
    switch (found.state) {
    case Schema::State::Current:
        break;
    case Schema::State::Older:
        return refuse(
            QCoreApplication::translate(
                "ServerMigration", "源数据库的版本（%1）较旧，请先用本程序打开它一次，升级后再迁移")
                .arg(found.version));
    case Schema::State::Empty:
        return refuse(QCoreApplication::translate("ServerMigration",
                                                  "源文件不是合同管理数据库（没有数据表）"));
    case Schema::State::Unstamped:
    case Schema::State::Newer:
    case Schema::State::Foreign:
        return refuse(found.problem);
    }
    // Every missing item goes into the details; the reason names the first.
    if (const QStringList missing = Schema::verify(source); !missing.isEmpty())
        return refuse(QCoreApplication::translate("ServerMigration", "源数据库不完整：%1")
                          .arg(missing.first()),
                      missing.join(QLatin1Char('\n')));
    Schema::Inspection there;
    if (!Schema::inspect(target, &there, &error))
        return refuse(QCoreApplication::translate("ServerMigration", "无法读取目标数据库（%1）")
                          .arg(Database::plainReason(error)),
                      error);
    // The target must have no tables, so creating and emptying them below cannot destroy anything
    // already there.
    if (there.state != Schema::State::Empty)
        return refuse(QCoreApplication::translate("ServerMigration",
                                                  "目标数据库不是空的，只能迁移到新建的空数据库"));

    // Used only as the denominator of progress reports.
    qint64 total = 0;
    for (const Schema::Table& t : Schema::tables())
        total += source.scalar(QStringLiteral("SELECT count(*) FROM ") + t.name).toLongLong();

    // From here every change on the target is inside this transaction, so each failure goes
    // through fail to roll it back.
    if (!target.beginTransaction(&error))
        return refuse(QCoreApplication::translate("ServerMigration", "无法开始事务（%1）")
                          .arg(Database::plainReason(error)),
                      error);
    // A copy under way is ended before the transaction is rolled back.
    ServerTools::CopyIn* copying = nullptr;
    // The tables' checks are kept for the operator once both sides were read.
    const auto fail = [&](const QString& reason, const QString& details = QString(),
                          bool compared = false) {
        if (copying)
            copying->abandon();
        target.rollbackTransaction();
        if (!compared)
            result.tables.clear();
        return refuse(reason, details);
    };
    // True when the operator stopped the job; without a progress object it never stops.
    const auto stopped = [&] { return progress && !progress->report(result.rows, total); };
    // The tables as this program makes them, then emptied of the rows a
    // new database starts with: the file's rows take their place.
    if (!Schema::createTables(target, &error))
        return fail(QCoreApplication::translate("ServerMigration", "无法在服务器上建立数据表（%1）")
                        .arg(Database::plainReason(error)),
                    error);
    for (const Schema::Table& t : Schema::tables()) {
        if (!target.exec(QStringLiteral("DELETE FROM ") + t.name, {}, &error))
            return fail(QCoreApplication::translate("ServerMigration", "无法写入数据表 %1（%2）")
                            .arg(t.name, Database::plainReason(error)),
                        error);
    }

    for (const Schema::Table& t : Schema::tables()) {
        const QString key = keyOf(t);
        // Index of the key in the select list, used only to name a failing row when the table has
        // a key.
        const qsizetype keyColumn = namesOf(t).indexOf(key);
        QSqlQuery q = source.prepare(selectAll(t), {}, &error);
        q.setForwardOnly(true);
        if (!source.exec(q, &error))
            return fail(QCoreApplication::translate("ServerMigration", "无法读取数据表 %1（%2）")
                            .arg(t.name, Database::plainReason(error)),
                        error);
        // copying points at this iteration's copy so fail can abandon it; it is reset once the
        // copy has ended, before copy is destroyed.
        ServerTools::CopyIn copy(target);
        copying = &copy;
        if (!copy.begin(t.name, namesOf(t), &error))
            return fail(QCoreApplication::translate("ServerMigration", "无法写入数据表 %1（%2）")
                            .arg(t.name, Database::plainReason(error)),
                        error);
        TableSum hash(!key.isEmpty());
        QByteArray lines;
        QByteArray row;
        QByteArray value;
        qint64 rowNumber = 0;
        while (q.next()) {
            ++rowNumber;
            row.clear();
            for (int i = 0; i < t.columns.size(); ++i) {
                const Schema::Column& c = t.columns.at(i);
                const QVariant v = q.value(i);
                const Read read = canonical(c, v, &value);
                // The first unreadable value refuses everything, naming the 1-based row number
                // and, when there is a key, its value; only numeric and date columns can be Bad.
                if (read == Read::Bad) {
                    const QString where =
                        key.isEmpty()
                            ? QCoreApplication::translate("ServerMigration", "第 %1 行")
                                  .arg(rowNumber)
                            : QCoreApplication::translate("ServerMigration", "第 %1 行（%2 = %3）")
                                  .arg(rowNumber)
                                  .arg(key, q.value(int(keyColumn)).toString());
                    return fail(
                        (c.type == ColumnType::DateTime
                             ? QCoreApplication::translate(
                                   "ServerMigration",
                                   "数据表 %1 %2 字段 %3 的日期“%4”无法识别，未迁移任何数据")
                             : QCoreApplication::translate(
                                   "ServerMigration",
                                   "数据表 %1 %2 字段 %3 的值“%4”不是数字，未迁移任何数据"))
                            .arg(t.name, where, c.name, v.toString()));
                }
                // COPY text format: a tab between columns and a newline after each row.
                if (i > 0)
                    lines.append('\t');
                // null as \N, blobs in bytea hex, everything else escaped as text; value holds
                // UTF-8 from canonical, so the conversion back is lossless.
                if (read == Read::Null)
                    ServerTools::CopyIn::appendNull(&lines);
                else if (c.type == ColumnType::Blob)
                    ServerTools::CopyIn::appendBytes(&lines, value);
                else
                    ServerTools::CopyIn::appendText(&lines, QString::fromUtf8(value));
                // The same framing checksum uses, so the source sum can be compared with the
                // server's.
                addToRow(&row, read, value);
            }
            lines.append('\n');
            hash.addRow(row);
            ++result.rows;
            // Buffered COPY text is sent once it reaches 1 MiB; cancelling is checked only after
            // each send and after each table.
            if (lines.size() >= kCopyChunk) {
                if (!copy.put(lines, &error))
                    return fail(
                        QCoreApplication::translate("ServerMigration", "无法写入数据表 %1（%2）")
                            .arg(t.name, Database::plainReason(error)),
                        error);
                lines.clear();
                if (stopped())
                    return fail(Messages::cancelled());
            }
        }
        // Sends what is left, then ends the copy; end also reports the server's own rejection of
        // the rows.
        if ((!lines.isEmpty() && !copy.put(lines, &error)) || !copy.end(&error))
            return fail(QCoreApplication::translate("ServerMigration", "无法写入数据表 %1（%2）")
                            .arg(t.name, Database::plainReason(error)),
                        error);
        copying = nullptr;
        if (!key.isEmpty()) {
            // New rows are numbered after the copied ones.
            const QString sequence =
                QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                               "coalesce(max(%2), 0) + 1, false) FROM %1")
                    .arg(t.name.toLower(), key.toLower());
            if (!target.exec(sequence, {}, &error))
                return fail(
                    QCoreApplication::translate("ServerMigration", "无法设置数据表 %1 的编号（%2）")
                        .arg(t.name, Database::plainReason(error)),
                    error);
        }
        // Only the source side is known here; the target side is filled in by the read-back below.
        TableCheck check;
        check.table = t.name;
        check.sourceRows = hash.rows();
        check.sourceSum = hash.result();
        result.tables << check;
        if (stopped())
            return fail(Messages::cancelled());
    }

    // Read back inside the transaction: nothing is committed that differs.
    bool differs = false;
    // Read inside the open transaction, so the uncommitted rows are what is compared.
    for (TableCheck& check : result.tables) {
        if (!checksum(target, check.table, &check.targetRows, &check.targetSum, &error))
            return fail(
                QCoreApplication::translate("ServerMigration", "无法读取服务器上的数据表 %1（%2）")
                    .arg(check.table, Database::plainReason(error)),
                error);
        differs = differs || !check.same();
    }
    // compared is true, so the per-table checks stay in the result to show where the two sides
    // differ.
    if (differs)
        return fail(QCoreApplication::translate("ServerMigration",
                                                "服务器上的数据与源数据库不一致，未迁移任何数据"),
                    QString(), true);
    // A failed commit also rolls back and keeps the checks.
    if (!target.commitTransaction(&error))
        return fail(QCoreApplication::translate("ServerMigration", "无法提交（%1）")
                        .arg(Database::plainReason(error)),
                    error, true);
    result.ok = true;
    return result;
}

} // namespace ServerMigration
