/*
 * Runs list statements on a PostgreSQL server through libpq and writes the rows into RecordSet
 * blocks as the SQLite reader does. A statement is sent with its named parameters renumbered to $n
 * and read in single-row mode, one result per row, with waits on the socket so that a shared
 * cancel flag can stop a long query; finish cancels or drains whatever is left so the connection
 * can take the next command. begin turns the first result's column types into RecordSet kinds and
 * declared types, and column names are respelled as the schema has them through a process-wide
 * cache of table names that nameFields fills once a statement is done. load ties these steps
 * together on a connection borrowed from a Database, while settingsOf and connect let a background
 * reader open its own.
 */
#include "common/ServerStatement.h"

#include "data/Schema.h"
#include "data/SqlDialect.h"
#include "data/SqlParameters.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QSqlDriver>

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

namespace {

// Type numbers of the server's built-in types (pg_type.oid; fixed).
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700,
              kFloat8 = 701, kNumeric = 1700, kDate = 1082, kTimestamp = 1114;

// How long a wait for the server lasts before the cancel flag is looked at.
constexpr int kWatchMs = 50;

QString trimmedMessage(const char* message)
{
    // libpq's messages end with a line break; trimming keeps them fit for one line of text.
    return QString::fromUtf8(message).trimmed();
}

// The tables of the rows read: a column of a table takes the spelling the
// schema gives it (the server folds names to lower case), as the file's
// rows have it. Known per server, database and table number.
struct TableNames
{
    // Guards names, since readers on several threads look names up and add them.
    QMutex mutex;
    QHash<QString, QString> names; // "host port db oid" -> table
};

TableNames& tableNames()
{
    // One cache for the process, so table names found by one statement serve later ones on any
    // connection to the same server database.
    static TableNames t;
    return t;
}

QString tableKey(pg_conn* conn, Oid table)
{
    // Example: table number 16384 on host localhost, port 5432, database shop gives "localhost
    // 5432 shop 16384".
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QString::fromUtf8(PQhost(conn)), QString::fromUtf8(PQport(conn)),
             QString::fromUtf8(PQdb(conn)))
        .arg(table);
}

} // namespace

// Null unless the database is open on a server and Qt's driver exposes a libpq connection; the
// connection returned stays owned by the driver.
pg_conn* ServerStatement::handleOf(const Database& db)
{
    if (!db.isOpen() || !db.isServer())
        return nullptr;
    // Qt names the type as libpq spells it or as the compiler does.
    const QVariant handle = db.handle().driver()->handle();
    if (!handle.isValid() || (std::strcmp(handle.typeName(), "PGconn*") != 0 &&
                              std::strcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    // The QVariant holds the pointer itself, so its data is read as a pointer to the connection.
    return *static_cast<PGconn* const*>(handle.constData());
}

ServerStatement::Settings ServerStatement::settingsOf(const Database& db)
{
    Settings settings;
    PGconn* conn = handleOf(db);
    if (!conn)
        return settings;
    // The options in use on the borrowed connection; empty ones are left out so that libpq fills
    // them in again on connect.
    PQconninfoOption* options = PQconninfo(conn);
    for (PQconninfoOption* o = options; o && o->keyword; ++o) {
        if (o->val && *o->val)
            settings.append({QByteArray(o->keyword), QByteArray(o->val)});
    }
    PQconninfoFree(options);
    return settings;
}

pg_conn* ServerStatement::connect(const Settings& settings, QString* error)
{
    // keywords and values point into the settings' byte arrays, which outlive the connect call;
    // both lists end with a null as libpq requires.
    std::vector<const char*> keywords, values;
    for (const auto& [key, value] : settings) {
        keywords.push_back(key.constData());
        values.push_back(value.constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    // With expand_dbname 0 a dbname value is taken as a name, never parsed as a connection string.
    PGconn* conn = PQconnectdbParams(keywords.data(), values.data(), 0);
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        if (error)
            *error = conn ? trimmedMessage(PQerrorMessage(conn))
                          : QCoreApplication::translate("RowReader", "无法打开数据库");
        // PQfinish also frees a connection object whose connect failed, and accepts null.
        PQfinish(conn);
        return nullptr;
    }
    // The dialect's session setup runs on this connection as well, so statements behave alike
    // here; any setup statement that fails drops the connection.
    for (const QString& statement : PostgresDialect().connectionSetup(false, false)) {
        PGresult* r = PQexec(conn, statement.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        if (!ok && error)
            *error = trimmedMessage(PQresultErrorMessage(r));
        PQclear(r);
        if (!ok) {
            PQfinish(conn);
            return nullptr;
        }
    }
    return conn;
}

void ServerStatement::disconnect(pg_conn* conn)
{
    PQfinish(conn);
}

// The connection stays owned by the caller; with a null cancel flag waits for the server block
// without looking at any flag.
ServerStatement::ServerStatement(pg_conn* conn, const std::atomic<bool>* cancel)
    : m_conn(conn), m_cancel(cancel)
{
}

ServerStatement::~ServerStatement()
{
    // Cancels or drains an unfinished statement so that the connection is usable afterwards.
    finish();
}

// Each parameter that SqlParameters::forEach finds becomes $n, n being its place in names; a name
// repeated in any case reuses its number. Example: placeholders x, X, y in that order become $1,
// $1, $2 and names holds two entries.
QString ServerStatement::numbered(const QString& sql, QStringList* names)
{
    QString out;
    qsizetype from = 0;
    SqlParameters::forEach(sql, [&](qsizetype at, qsizetype length) {
        const QString name = sql.mid(at, length);
        qsizetype index = -1;
        for (qsizetype i = 0; i < names->size() && index < 0; ++i) {
            if (names->at(i).compare(name, Qt::CaseInsensitive) == 0)
                index = i;
        }
        if (index < 0) {
            index = names->size();
            names->append(name);
        }
        out += QStringView(sql).mid(from, at - from);
        out += QLatin1Char('$') + QString::number(index + 1);
        from = at + length;
    });
    // The text after the last parameter.
    out += QStringView(sql).mid(from);
    return out;
}

bool ServerStatement::start(const QString& sql, const SqlParams& params, QString* error, bool* busy)
{
    // A statement of this object still open is closed first.
    finish();
    if (busy)
        *busy = false;
    // A statement of Qt's own still being read on this connection: its
    // driver must finish it first.
    const PGTransactionStatusType state = PQtransactionStatus(m_conn);
    // A busy connection sets busy, so the caller can tell a connection unusable just now from a
    // statement that is wrong.
    if (PQisBusy(m_conn) || state == PQTRANS_ACTIVE) {
        if (busy)
            *busy = true;
        return false;
    }
    QStringList names;
    const QByteArray text = numbered(sql, &names).toUtf8();
    const int count = int(names.size());
    // Arrays indexed by parameter number: a parameter missing from params keeps a null pointer,
    // which the server reads as NULL, and type 0, which leaves its type to the server.
    std::vector<QByteArray> values(static_cast<size_t>(count));
    std::vector<const char*> pointers(size_t(count), nullptr);
    std::vector<int> lengths(size_t(count), 0), formats(size_t(count), 0);
    std::vector<Oid> types(size_t(count), 0);
    for (const auto& [name, raw] : params) {
        const auto it = std::find_if(names.cbegin(), names.cend(), [&](const QString& n) {
            return n.compare(name, Qt::CaseInsensitive) == 0;
        });
        // A value whose name the statement lacks fails before anything is sent.
        if (it == names.cend()) {
            if (error)
                *error = QCoreApplication::translate("RecordSet", "语句中没有参数 %1").arg(name);
            return false;
        }
        const size_t i = size_t(it - names.cbegin());
        const QVariant v = Database::toSqlValue(raw);
        if (v.isNull()) {
            pointers[i] = nullptr;
            types[i] = 0;
            continue;
        }
        // Typed as the driver writes a value into the statement: a whole
        // number as integer, a fraction as numeric, text untyped (the
        // column it meets decides).
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: {
            const qint64 n = v.toLongLong();
            values[i] = QByteArray::number(n);
            // Example: 5 goes as int4, 3000000000 as int8.
            types[i] =
                n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max()
                    ? kInt4
                    : kInt8;
            break;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            // The shortest text that reads back as the same double, e.g. 0.1 as "0.1" rather than
            // seventeen digits.
            values[i] = QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
            types[i] = kNumeric;
            break;
        case QMetaType::QByteArray:
            values[i] = v.toByteArray();
            types[i] = kBytea;
            // Format 1 sends the bytes as they are, in binary, so they need no escaping.
            formats[i] = 1;
            break;
        default:
            values[i] = v.toString().toUtf8();
            break;
        }
        // Pointers into values, which live until PQsendQueryParams has taken them.
        pointers[i] = values[i].constData();
        lengths[i] = int(values[i].size());
    }
    // The final 0 asks for every column in text form, which append parses.
    if (!PQsendQueryParams(m_conn, text.constData(), count, types.data(), pointers.data(),
                           lengths.data(), formats.data(), 0)) {
        m_error = trimmedMessage(PQerrorMessage(m_conn));
        if (error)
            *error = m_error;
        return false;
    }
    m_running = true;
    m_begun = false;
    m_complete = false;
    // Remembered for finish: inside a transaction a statement left early is read away instead of
    // cancelled.
    m_inTransaction = state != PQTRANS_IDLE;
    // Single-row mode must be set right after sending, before any result is read; every row then
    // comes as a result of its own.
    PQsetSingleRowMode(m_conn);
    return true;
}

bool ServerStatement::waitForInput()
{
    // Wait on the socket so that a cancel is seen while the server sorts.
    bool cancelled = false;
    // While PQisBusy holds, PQgetResult would block; the loop takes in what arrives until a whole
    // result is there.
    while (PQisBusy(m_conn)) {
        // The cancel request goes to the server once; the loop then waits on for the error result
        // that ends the statement.
        if (m_cancel && m_cancel->load() && !cancelled) {
            cancelled = true;
            if (PGcancel* c = PQgetCancel(m_conn)) {
                char buffer[256];
                PQcancel(c, buffer, sizeof buffer);
                PQfreeCancel(c);
            }
        }
        pollfd fd{PQsocket(m_conn), POLLIN, 0};
        if (fd.fd < 0)
            return false;
        // With a cancel flag a wait lasts at most 50 ms so that the flag is looked at; a poll
        // interrupted by a signal just loops again.
        if (poll(&fd, 1, m_cancel ? kWatchMs : -1) < 0 && errno != EINTR)
            return false;
        if (!PQconsumeInput(m_conn))
            return false;
    }
    return true;
}

ServerStatement::Step ServerStatement::next()
{
    // Before start or after finish there is nothing to read.
    if (!m_running)
        return Step::Failed;
    // A final result kept already means the statement is over, so later calls repeat Done.
    if (m_result && PQresultStatus(m_result) != PGRES_SINGLE_TUPLE)
        return Step::Done;
    PGresult* result = nullptr;
    // Without a cancel flag PQgetResult may block; with one, waitForInput comes first, and its
    // failure leaves result null.
    if (m_cancel ? waitForInput() : true)
        result = PQgetResult(m_conn);
    if (!result) {
        m_error = trimmedMessage(PQerrorMessage(m_conn));
        finish();
        return Step::Failed;
    }
    const ExecStatusType status = PQresultStatus(result);
    // The previous row's result is freed now that append is done with it; m_result holds the
    // current row for begin and append.
    if (status == PGRES_SINGLE_TUPLE) {
        PQclear(m_result);
        m_result = result;
        return Step::Row;
    }
    m_complete = true; // the last result of the statement
    // In single-row mode the statement ends with a zero-row PGRES_TUPLES_OK result; it is kept so
    // that begin can still take the columns of an empty result.
    if (status == PGRES_TUPLES_OK) {
        PQclear(m_result);
        m_result = result;
        return Step::Done;
    }
    // Any other status, an error or a statement that returns no rows, fails; it reports Cancelled
    // when the flag was set.
    m_error = trimmedMessage(PQresultErrorMessage(result));
    const bool cancelled = m_cancel && m_cancel->load();
    PQclear(result);
    finish();
    return cancelled ? Step::Cancelled : Step::Failed;
}

void ServerStatement::finish()
{
    if (m_result) {
        PQclear(m_result);
        m_result = nullptr;
    }
    if (!m_running)
        return;
    m_running = false;
    // The rest of a statement left early is cancelled and read away, so that
    // the connection is free for the next; inside a transaction a cancel
    // would end the transaction: the rows are read away instead.
    if (!m_complete && !m_inTransaction) {
        if (PGcancel* c = PQgetCancel(m_conn)) {
            char buffer[256];
            PQcancel(c, buffer, sizeof buffer);
            PQfreeCancel(c);
        }
    }
    // PQgetResult returns null once every result of the statement is read; until then the
    // connection takes no new command.
    while (PGresult* r = PQgetResult(m_conn))
        PQclear(r);
}

void ServerStatement::begin(RecordSet& rows)
{
    // Runs once per statement, and only once a result, a row or the final one, gives the columns.
    if (m_begun || !m_result)
        return;
    m_begun = true;
    const int columns = PQnfields(m_result);
    // The tables the columns come from, named once per server database.
    QHash<Oid, QString> tables;
    {
        // Only cached names are used here; tables not known yet are gathered in m_unnamedTables so
        // that nameFields looks them up when the statement is done and the connection is free.
        TableNames& known = tableNames();
        QMutexLocker lock(&known.mutex);
        for (int c = 0; c < columns; ++c) {
            // PQftable gives InvalidOid for a column computed by the statement.
            const Oid table = PQftable(m_result, c);
            if (table == InvalidOid || tables.contains(table))
                continue;
            const auto it = known.names.constFind(tableKey(m_conn, table));
            if (it != known.names.constEnd())
                tables.insert(table, it.value());
            else if (!m_unnamedTables.contains(table))
                m_unnamedTables << table;
        }
    }
    QList<RecordSet::Field> fields;
    for (int c = 0; c < columns; ++c) {
        RecordSet::Field f;
        f.name = QString::fromUtf8(PQfname(m_result, c));
        const Oid type = PQftype(m_result, c);
        const bool ofTable = PQftable(m_result, c) != InvalidOid;
        switch (type) {
        case kBool:
        case kInt2:
            f.kind = RecordSet::Kind::Integer;
            // The flags of the schema are its only small integers; a
            // condition computed reads as the number it is on SQLite.
            if (ofTable)
                f.declaredType = QStringLiteral("BOOLEAN");
            break;
        case kInt4:
        case kInt8:
        case kOid:
            f.kind = RecordSet::Kind::Integer;
            break;
        case kFloat4:
        case kFloat8:
        case kNumeric:
            f.kind = RecordSet::Kind::Real;
            break;
        case kBytea:
            f.kind = RecordSet::Kind::Blob;
            break;
        case kDate:
        case kTimestamp:
            f.kind = RecordSet::Kind::Text;
            if (ofTable)
                f.declaredType = QStringLiteral("DATE_TEXT");
            break;
        default:
            f.kind = RecordSet::Kind::Text;
            break;
        }
        // The table of each column is kept by position for nameFields.
        m_fieldTables.push_back(PQftable(m_result, c));
        const QString table = tables.value(PQftable(m_result, c));
        if (!table.isEmpty()) {
            // A column the server reports as unitprice takes the schema's spelling, say UnitPrice,
            // when the schema knows it for that table.
            if (const Schema::Column* column = Schema::findColumn(table, f.name))
                f.name = column->name;
        }
        fields << f;
    }
    rows.setFields(fields);
}

void ServerStatement::append(RecordSet& rows)
{
    // In single-row mode m_result holds one row, hence row 0 throughout.
    const int columns = int(rows.m_fields.size());
    for (int c = 0; c < columns; ++c) {
        const bool null = PQgetisnull(m_result, 0, c);
        // A null reads as empty text of length 0, so no case below parses anything for it; the put
        // calls record the null.
        const char* s = null ? "" : PQgetvalue(m_result, 0, c);
        const int n = null ? 0 : PQgetlength(m_result, 0, c);
        switch (rows.m_fields.at(c).kind) {
        case RecordSet::Kind::Integer: {
            qint64 v = 0;
            // bool columns come as t or f, while an int2 starts with a digit or a minus sign.
            if (n > 0 && (s[0] == 't' || s[0] == 'f'))
                v = s[0] == 't' ? 1 : 0; // a boolean
            else
                std::from_chars(s, s + n, v);
            rows.putInteger(c, null, v);
            break;
        }
        case RecordSet::Kind::Real: {
            double v = 0.0;
            if (n > 0 && std::from_chars(s, s + n, v).ec != std::errc())
                v = QByteArray(s, n).toDouble(); // NaN, Infinity
            rows.putReal(c, null, v);
            break;
        }
        case RecordSet::Kind::Text: {
            // A date column's midnight reads as the date alone.
            const bool midnight = n == 19 && PQftype(m_result, c) == kTimestamp &&
                                  std::memcmp(s + 10, " 00:00:00", 9) == 0;
            rows.putBytes(c, null, s, midnight ? 10 : n);
            break;
        }
        case RecordSet::Kind::Blob: {
            // Text results give bytea as "\\x" and two hex digits a byte.
            QByteArray bytes;
            if (n >= 2 && s[0] == '\\' && s[1] == 'x') {
                bytes = QByteArray::fromHex(QByteArray::fromRawData(s + 2, n - 2));
            } else if (n > 0) {
                // Otherwise the older escape format, decoded by libpq into memory it allocates and
                // PQfreemem releases.
                size_t length = 0;
                unsigned char* raw =
                    PQunescapeBytea(reinterpret_cast<const unsigned char*>(s), &length);
                bytes = QByteArray(reinterpret_cast<const char*>(raw), qsizetype(length));
                PQfreemem(raw);
            }
            rows.putBytes(c, null, bytes.constData(), bytes.size());
            break;
        }
        }
    }
    // Counts the row once every field is written; a full block is closed there.
    rows.rowAppended();
}

void ServerStatement::nameFields(RecordSet& rows)
{
    // Only after the statement is done, since the connection runs one command at a time; the list
    // is cleared so that each lookup is made once.
    if (m_unnamedTables.isEmpty() || m_running)
        return;
    QStringList numbers;
    for (const unsigned table : std::as_const(m_unnamedTables))
        numbers << QString::number(table);
    m_unnamedTables.clear();
    // Sent as an array literal, e.g. tables 16384 and 16390 give {16384,16390}, and cast to oid[]
    // on the server.
    const QByteArray list = "{" + numbers.join(QLatin1Char(',')).toLatin1() + "}";
    const char* values[] = {list.constData()};
    PGresult* r =
        PQexecParams(m_conn, "SELECT oid, relname FROM pg_class WHERE oid = ANY($1::oid[])", 1,
                     nullptr, values, nullptr, nullptr, 0);
    QHash<Oid, QString> tables;
    if (PQresultStatus(r) == PGRES_TUPLES_OK) {
        TableNames& known = tableNames();
        QMutexLocker lock(&known.mutex);
        for (int i = 0; i < PQntuples(r); ++i) {
            // The oid comes as decimal text.
            const Oid table = Oid(QByteArray(PQgetvalue(r, i, 0)).toUInt());
            const QString name = QString::fromUtf8(PQgetvalue(r, i, 1));
            // Cached for every later statement on the same server database, on any thread.
            known.names.insert(tableKey(m_conn, table), name);
            tables.insert(table, name);
        }
    }
    PQclear(r);
    // m_fieldTables and the fields both follow column order as begin filled them, so index c
    // matches in both.
    for (int c = 0; c < rows.m_fields.size() && c < int(m_fieldTables.size()); ++c) {
        const QString table = tables.value(m_fieldTables[size_t(c)]);
        if (table.isEmpty())
            continue;
        if (const Schema::Column* column = Schema::findColumn(table, rows.m_fields[c].name))
            rows.m_fields[c].name = column->name;
    }
}

bool ServerStatement::load(Database& db, const QString& sql, const SqlParams& params, int maxRows,
                           bool* more, RecordSet& rows, QString* error, bool* unusable)
{
    // unusable tells the caller that no libpq connection can be had from this database.
    PGconn* conn = handleOf(db);
    if (!conn) {
        *unusable = true;
        return false;
    }
    if (db.injected(sql, error))
        return false;
    ServerStatement statement(conn);
    bool busy = false;
    if (!statement.start(sql, params, error, &busy)) {
        *unusable = busy;
        return false;
    }
    Step step;
    // The count check comes before append, so with maxRows 100 the 101st row's result finds 100
    // rows, sets more and stops without adding it.
    while ((step = statement.next()) == Step::Row) {
        statement.begin(rows);
        if (maxRows > 0 && rows.rowCount() == maxRows) {
            if (more)
                *more = true;
            break;
        }
        statement.append(rows);
    }
    // With no rows the fields come from the final result.
    if (step == Step::Done)
        statement.begin(rows);
    if (step == Step::Failed || step == Step::Cancelled) {
        if (error)
            *error = statement.error();
        return false;
    }
    // After an early stop this cancels and drains the rest, or reads it away inside a transaction;
    // the connection must be free before nameFields sends its lookup.
    statement.finish();
    rows.finishRows();
    statement.nameFields(rows);
    return true;
}
