/*
 * Holds a query result in memory as column-wise byte blocks, with per-cell edits and appended rows
 * layered on top. loadFirst picks a reader: server databases go through ServerStatement, QSQLITE
 * reads straight from SQLite when the linked library matches the driver's, and anything else goes
 * through QSqlQuery. Each reader calls setFields, then one put per column value and rowAppended
 * per row, then finishRows. Rows gather in a Builder until sealBuilder copies them into a Block.
 * pack compresses blocks with zstd, and reads unpack them into a small cache kept most recent
 * first. Reads look in m_edits before the stored blocks.
 */
#include "common/RecordSet.h"

#include "common/NumberText.h"
#include "common/ServerStatement.h"
#include "data/StoredDate.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>
#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Substrings are tested in order, so "INT" wins first: a declared "FLOATING POINT" contains "INT"
// and becomes Integer. "BOOLEAN" is Integer too, and an empty or unknown type falls to Text.
RecordSet::Kind kindOfDeclared(const QByteArray& declared)
{
    const QByteArray t = declared.toUpper();
    if (t.contains("INT") || t == "BOOLEAN")
        return RecordSet::Kind::Integer;
    if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB") || t.contains("NUMERIC"))
        return RecordSet::Kind::Real;
    if (t.contains("BLOB"))
        return RecordSet::Kind::Blob;
    return RecordSet::Kind::Text;
}

// Process-wide switch read by loadFirst; while false, every load goes through loadGeneric.
bool g_directAllowed = true;

// Asked once: every QSQLITE connection of the process runs on one driver.
bool directReadingWorks(Database& db)
{
    // -1 until first asked, then 1 or 0 for the rest of the process, decided by whichever database
    // is passed first.
    static int works = -1;
    if (works < 0) {
        const QVariant handle = db.handle().driver()->handle();
        QSqlQuery q(db.handle());
        const bool asked =
            q.exec(QStringLiteral("SELECT sqlite_version(), sqlite_source_id()")) && q.next();
        // Direct reads are taken only when the driver's SQLite reports the same version and source
        // id as the library linked here.
        works = asked && RecordSet::canReadDirectly(handle.typeName(), q.value(0).toString(),
                                                    q.value(1).toString())
                    ? 1
                    : 0;
    }
    return works == 1;
}

QString unknownParameter(const QString& name)
{
    return QCoreApplication::translate("RecordSet", "语句中没有参数 %1").arg(name);
}

} // namespace

// A null type name gives false. The handle must be named exactly "sqlite3*", and both version
// strings must match exactly.
bool RecordSet::canReadDirectly(const char* handleTypeName, const QString& driverVersion,
                                const QString& driverSourceId)
{
    return handleTypeName && std::strcmp(handleTypeName, "sqlite3*") == 0 &&
           driverVersion == QLatin1String(sqlite3_libversion()) &&
           driverSourceId == QLatin1String(sqlite3_sourceid());
}

void RecordSet::setDirectReadingAllowed(bool allowed)
{
    g_directAllowed = allowed;
}

bool RecordSet::directReadingAllowed()
{
    return g_directAllowed;
}

// ---- Blocks

namespace {

// A block is also sealed once its text and blob bytes reach this size, even before kBlockRows
// rows.
constexpr qint64 kBlockBytes = qint64(256) << 20;
// Most unpacked copies blockData keeps at once; the least recently used is dropped first.
constexpr size_t kUnpackedBlocks = 6;

// Rounds up to a multiple of 8, so every column section and value array starts 8-aligned: 13
// becomes 16, and 16 stays 16.
size_t align8(size_t n)
{
    return (n + 7) & ~size_t(7);
}

// memcpy reads the value whatever the alignment of p + index * sizeof(T).
template <typename T> T readAt(const char* p, size_t index)
{
    T v;
    std::memcpy(&v, p + index * sizeof(T), sizeof(T));
    return v;
}

} // namespace

// A run of rows, column after column: for each column its null flags (a
// bit a row), then 64-bit numbers, or 32-bit end offsets and the bytes.
struct RecordSet::Block
{
    int rows = 0;
    // Byte offset of each column's section within the plain bytes, one entry per field.
    std::vector<quint32> columnStart;
    QByteArray plain;  // empty when packed
    QByteArray packed; // zstd frame of the plain bytes
    // Exact length of the plain bytes, kept so a packed block can be decompressed into a buffer of
    // the right size.
    qint64 plainSize = 0;
};

// Collects rows column by column until sealBuilder lays them out into a Block.
struct RecordSet::Builder
{
    struct Column
    {
        // One byte per row, nonzero for NULL; sealBuilder turns these into bits.
        std::vector<quint8> nulls;
        // Only the vector matching the field's kind is filled, one entry per row.
        std::vector<qint64> ints;
        std::vector<double> reals;
        QByteArray bytes;
        // Running end offset into bytes after each row, so row r's bytes run from ends[r-1] to
        // ends[r].
        std::vector<quint32> ends;
    };
    std::vector<Column> columns;
    int rows = 0;
    // Text and blob bytes put since the last seal, compared against kBlockBytes.
    qint64 bytes = 0;
};

RecordSet::RecordSet() = default;
RecordSet::~RecordSet() = default;
RecordSet::RecordSet(RecordSet&&) noexcept = default;
RecordSet& RecordSet::operator=(RecordSet&&) noexcept = default;

void RecordSet::clear()
{
    m_fields.clear();
    m_blocks.clear();
    m_blockStart.clear();
    m_builder.reset();
    m_pendingKinds = false;
    m_undeclared.clear();
    m_rows = 0;
    m_loadedRows = 0;
    m_edits.clear();
    m_unpacked.clear();
    m_lastBlock = 0;
}

// Starts a fresh builder with one column per field and drops any rows still in an earlier one, so
// it must be called before any rows are put.
void RecordSet::setFields(QList<Field> fields)
{
    m_fields = std::move(fields);
    m_builder = std::make_unique<Builder>();
    m_builder->columns.resize(size_t(m_fields.size()));
}

// Case-insensitive; the first match wins, and -1 means there is none.
int RecordSet::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// First sizes the block, then copies the columns in. Example: 10 rows of an Integer column and a
// Text column holding 23 bytes. The flags take align8(2) = 8 bytes each. The integer column takes
// 8 + 80 = 88 bytes, and the text column starts at 88 and takes 8 + align8(40 + 23) = 72, so the
// block is 160 bytes.
void RecordSet::sealBuilder()
{
    if (!m_builder || m_builder->rows == 0)
        return;
    Builder& b = *m_builder;
    auto block = std::make_shared<Block>();
    block->rows = b.rows;
    const size_t nullBytes = align8(size_t(b.rows + 7) / 8);
    size_t size = 0;
    for (int c = 0; c < m_fields.size(); ++c) {
        block->columnStart.push_back(quint32(size));
        size += nullBytes;
        const Builder::Column& col = b.columns[size_t(c)];
        switch (m_fields.at(c).kind) {
        case Kind::Integer:
        case Kind::Real:
            size += size_t(b.rows) * 8;
            break;
        case Kind::Text:
        case Kind::Blob:
            size += align8(size_t(b.rows) * 4 + size_t(col.bytes.size()));
            break;
        }
    }
    // Zero-filled: null bits are only ever set, and padding stays zero, so equal rows give equal
    // bytes for contentHash.
    block->plain = QByteArray(qsizetype(size), '\0');
    char* out = block->plain.data();
    for (int c = 0; c < m_fields.size(); ++c) {
        char* p = out + block->columnStart[size_t(c)];
        const Builder::Column& col = b.columns[size_t(c)];
        for (int r = 0; r < b.rows; ++r) {
            if (col.nulls[size_t(r)])
                p[r / 8] = char(quint8(p[r / 8]) | quint8(1u << (r % 8)));
        }
        p += nullBytes;
        switch (m_fields.at(c).kind) {
        case Kind::Integer:
            std::memcpy(p, col.ints.data(), size_t(b.rows) * 8);
            break;
        case Kind::Real:
            std::memcpy(p, col.reals.data(), size_t(b.rows) * 8);
            break;
        case Kind::Text:
        case Kind::Blob:
            std::memcpy(p, col.ends.data(), size_t(b.rows) * 4);
            if (!col.bytes.isEmpty())
                std::memcpy(p + size_t(b.rows) * 4, col.bytes.constData(),
                            size_t(col.bytes.size()));
            break;
        }
    }
    block->plainSize = qint64(size);
    // m_rows already counts the builder's rows, so the block starts that many rows back.
    m_blockStart.push_back(m_rows - b.rows);
    m_blocks.push_back(std::move(block));
    const size_t columns = b.columns.size();
    *m_builder = Builder();
    m_builder->columns.resize(columns);
}

// Seals the last partial block and marks every row so far as loaded, which is what tells
// appendRow's rows apart from stored ones.
void RecordSet::finishRows()
{
    sealBuilder();
    m_loadedRows = m_rows;
}

// Compresses each plain block at level 3 into a copy and then swaps the copy into the shared
// pointer, leaving any other holder of the old block untouched. A block that fails to compress
// stays plain. Blocks already packed are skipped, and the unpack cache is emptied afterwards.
void RecordSet::pack()
{
    for (auto& shared : m_blocks) {
        if (shared->plain.isEmpty())
            continue;
        auto block = std::make_shared<Block>(*shared);
        const size_t bound = ZSTD_compressBound(size_t(block->plain.size()));
        QByteArray packed(qsizetype(bound), Qt::Uninitialized);
        const size_t n = ZSTD_compress(packed.data(), bound, block->plain.constData(),
                                       size_t(block->plain.size()), 3);
        if (ZSTD_isError(n))
            continue; // kept plain
        packed.truncate(qsizetype(n));
        packed.squeeze();
        block->packed = std::move(packed);
        block->plain = QByteArray();
        shared = std::move(block);
    }
    m_unpacked.clear();
}

// True when at least one block is held only in compressed form.
bool RecordSet::isPacked() const
{
    return std::any_of(m_blocks.cbegin(), m_blocks.cend(),
                       [](const auto& b) { return b->plain.isEmpty() && !b->packed.isEmpty(); });
}

// Tries the block found last time first, so reading consecutive rows of one block skips the
// search. Otherwise upper_bound finds the first start past row and steps back one. Example: starts
// {0, 1000, 2000} and row 1500 give index 2, minus one, so block 1. Expects row to lie in a stored
// block.
int RecordSet::blockOf(int row) const
{
    const int last = m_lastBlock;
    if (last < int(m_blocks.size()) && row >= m_blockStart[size_t(last)] &&
        row < m_blockStart[size_t(last)] + m_blocks[size_t(last)]->rows)
        return last;
    const auto it = std::upper_bound(m_blockStart.cbegin(), m_blockStart.cend(), row);
    m_lastBlock = int(it - m_blockStart.cbegin()) - 1;
    return m_lastBlock;
}

// Plain blocks are returned directly. For packed ones, a cache hit is rotated to the front; a miss
// is decompressed and inserted at the front, dropping the oldest copy once six are held. Callers
// read through the pointer before calling again, since a later insertion can evict the copy it
// points into.
const char* RecordSet::blockData(int index) const
{
    const Block& block = *m_blocks[size_t(index)];
    if (!block.plain.isEmpty())
        return block.plain.constData();
    for (size_t i = 0; i < m_unpacked.size(); ++i) {
        if (m_unpacked[i].block == index) {
            if (i > 0)
                std::rotate(m_unpacked.begin(), m_unpacked.begin() + qsizetype(i),
                            m_unpacked.begin() + qsizetype(i) + 1);
            return m_unpacked.front().data.constData();
        }
    }
    Unpacked u;
    u.block = index;
    u.data = QByteArray(qsizetype(block.plainSize), Qt::Uninitialized);
    const size_t n = ZSTD_decompress(u.data.data(), size_t(block.plainSize),
                                     block.packed.constData(), size_t(block.packed.size()));
    Q_ASSERT(!ZSTD_isError(n) && qint64(n) == block.plainSize);
    Q_UNUSED(n);
    if (m_unpacked.size() >= kUnpackedBlocks)
        m_unpacked.pop_back();
    m_unpacked.insert(m_unpacked.begin(), std::move(u));
    return m_unpacked.front().data.constData();
}

// ---- Reading

bool RecordSet::load(Database& db, const QString& sql, const SqlParams& params, QString* error)
{
    return loadFirst(db, sql, params, 0, nullptr, error);
}

// maxRows 0 reads every row. Otherwise reading stops at maxRows and sets *more when another row
// existed. The fast readers report through unusable that they cannot run, and loadGeneric then
// reads instead. On any failure the set is cleared, so no half-read result remains.
bool RecordSet::loadFirst(Database& db, const QString& sql, const SqlParams& params, int maxRows,
                          bool* more, QString* error)
{
    clear();
    if (more)
        *more = false;
    if (!db.isOpen()) {
        if (error)
            *error = QCoreApplication::translate("RecordSet", "数据库未连接");
        return false;
    }
    bool ok = false;
    // With direct reading switched off, only loadGeneric runs.
    bool unusable = !g_directAllowed;
    if (!unusable && db.isServer()) {
        // Through libpq on the connection Qt holds.
        ok = ServerStatement::load(db, sql, params, maxRows, more, *this, error, &unusable);
    } else if (!unusable) {
        unusable = db.handle().driverName() != QLatin1String("QSQLITE") || !directReadingWorks(db);
        ok = !unusable && loadSqlite(db, sql, params, maxRows, more, error, &unusable);
    }
    if (unusable)
        ok = loadGeneric(db, sql, params, maxRows, more, error);
    if (!ok)
        clear();
    return ok;
}

// Each parameter is looked up by its exact name, then by a case-insensitive scan of the
// statement's own names. Its value goes through Database::toSqlValue and is bound as integer,
// double, blob or UTF-8 text by its type. SQLITE_TRANSIENT makes SQLite copy the bytes, since the
// QByteArrays end with the loop body. Parameters the statement holds but params lacks stay
// unbound, which SQLite reads as NULL.
bool RecordSet::bindStatement(sqlite3_stmt* stmt, const SqlParams& params, QString* error)
{
    sqlite3* h = sqlite3_db_handle(stmt);
    for (const auto& [name, raw] : params) {
        int index = sqlite3_bind_parameter_index(stmt, name.toUtf8().constData());
        // Names are matched without regard to case, as everywhere else.
        for (int i = 1; index == 0 && i <= sqlite3_bind_parameter_count(stmt); ++i) {
            const char* n = sqlite3_bind_parameter_name(stmt, i);
            if (n && name.compare(QString::fromUtf8(n), Qt::CaseInsensitive) == 0)
                index = i;
        }
        // A name the statement does not hold is a mistake, not a NULL.
        if (index == 0) {
            if (error)
                *error = unknownParameter(name);
            return false;
        }
        const QVariant v = Database::toSqlValue(raw);
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, index);
        } else {
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(stmt, index, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, index, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob64(stmt, index, b.constData(), sqlite3_uint64(b.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray s = v.toString().toUtf8();
                rc = sqlite3_bind_text64(stmt, index, s.constData(), sqlite3_uint64(s.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) {
            if (error)
                *error = QString::fromUtf8(sqlite3_errmsg(h));
            return false;
        }
    }
    return true;
}

// The common case reads straight from SQLite: no QVariant per value, text
// copied as the UTF-8 the file holds.
bool RecordSet::loadSqlite(Database& db, const QString& sql, const SqlParams& params, int maxRows,
                           bool* more, QString* error, bool* unusable)
{
    // The driver exposes its connection as a QVariant holding a sqlite3*. Any other type name sets
    // unusable so the caller falls back.
    const QVariant handle = db.handle().driver()->handle();
    sqlite3* h = handle.isValid() && std::strcmp(handle.typeName(), "sqlite3*") == 0
                     ? *static_cast<sqlite3* const*>(handle.constData())
                     : nullptr;
    if (!h) {
        *unusable = true;
        return false;
    }
    // When injected reports true, the load fails with whatever it put in error.
    if (db.injected(sql, error))
        return false;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(h, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(h));
        // Finalizing is harmless on the null statement a failed prepare can leave.
        sqlite3_finalize(stmt);
        return false;
    }
    // Finalizes the statement on every return from here on.
    struct Finalize
    {
        sqlite3_stmt* s;
        ~Finalize() { sqlite3_finalize(s); }
    } finalize{stmt};
    if (!bindStatement(stmt, params, error))
        return false;

    beginStatement(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // Stepping one row past maxRows is how *more is learnt. That row is not stored, and rc
        // becomes SQLITE_DONE so the stop is not taken as an error.
        if (maxRows > 0 && m_rows == maxRows) {
            if (more)
                *more = true;
            rc = SQLITE_DONE;
            break;
        }
        appendStatementRow(stmt);
    }
    // Any other code means a step failed partway, and loadFirst then clears the rows read so far.
    if (rc != SQLITE_DONE) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(h));
        return false;
    }
    finishRows();
    return true;
}

// Fields come from the column names and declared types. Columns with no declared type are marked
// in m_undeclared and stay Text until m_pendingKinds lets the first row settle them, so with no
// rows they remain Text.
void RecordSet::beginStatement(sqlite3_stmt* stmt)
{
    const int columns = sqlite3_column_count(stmt);
    QList<Field> fields;
    m_undeclared.clear();
    for (int c = 0; c < columns; ++c) {
        Field f;
        f.name = QString::fromUtf8(sqlite3_column_name(stmt, c));
        const char* declared = sqlite3_column_decltype(stmt, c);
        f.declaredType = QString::fromUtf8(declared ? declared : "");
        f.kind = kindOfDeclared(declared ? QByteArray(declared) : QByteArray());
        m_undeclared << (declared == nullptr);
        fields << f;
    }
    setFields(fields);
    m_pendingKinds = true;
}

void RecordSet::appendStatementRow(sqlite3_stmt* stmt)
{
    const int columns = int(m_fields.size());
    if (m_pendingKinds) {
        // A computed column (a sum, a count) takes the kind of its first value.
        for (int c = 0; c < columns; ++c) {
            if (!m_undeclared.at(c))
                continue;
            const int t = sqlite3_column_type(stmt, c);
            // Both integer and float first values make the column Real, a blob makes it Blob, and
            // a NULL or text first value makes it Text.
            m_fields[c].kind = (t == SQLITE_INTEGER || t == SQLITE_FLOAT) ? Kind::Real
                               : t == SQLITE_BLOB                         ? Kind::Blob
                                                                          : Kind::Text;
        }
        m_pendingKinds = false;
    }
    for (int c = 0; c < columns; ++c) {
        // The type is read before any value call, since the text and blob accessors may convert
        // the stored value.
        const bool null = sqlite3_column_type(stmt, c) == SQLITE_NULL;
        switch (m_fields.at(c).kind) {
        case Kind::Integer:
            putInteger(c, null, null ? 0 : sqlite3_column_int64(stmt, c));
            break;
        case Kind::Real:
            putReal(c, null, null ? 0.0 : sqlite3_column_double(stmt, c));
            break;
        case Kind::Text: {
            // The text first, then its length (as SQLite asks).
            const unsigned char* s = null ? nullptr : sqlite3_column_text(stmt, c);
            putBytes(c, null, reinterpret_cast<const char*>(s),
                     null ? 0 : sqlite3_column_bytes(stmt, c));
            break;
        }
        case Kind::Blob: {
            const void* v = null ? nullptr : sqlite3_column_blob(stmt, c);
            putBytes(c, null, static_cast<const char*>(v),
                     null ? 0 : sqlite3_column_bytes(stmt, c));
            break;
        }
        }
    }
    rowAppended();
}

// Every put adds one entry to its column's flags and values, so each column must be put exactly
// once per row before rowAppended.
void RecordSet::putInteger(int field, bool null, qint64 value)
{
    Builder::Column& col = m_builder->columns[size_t(field)];
    col.nulls.push_back(null);
    col.ints.push_back(null ? 0 : value);
}

void RecordSet::putReal(int field, bool null, double value)
{
    Builder::Column& col = m_builder->columns[size_t(field)];
    col.nulls.push_back(null);
    col.reals.push_back(null ? 0.0 : value);
}

// An end offset is pushed even for NULL or empty values, keeping one entry per row. Example: "ab",
// NULL and "cde" give ends 2, 2, 5.
void RecordSet::putBytes(int field, bool null, const char* bytes, qsizetype size)
{
    Builder::Column& col = m_builder->columns[size_t(field)];
    col.nulls.push_back(null);
    if (!null && size > 0)
        col.bytes.append(bytes, size);
    col.ends.push_back(quint32(col.bytes.size()));
    m_builder->bytes += null ? 0 : size;
}

// Seals at kBlockRows rows or once text and blob bytes reach kBlockBytes; the row that crosses the
// byte limit stays in the block it filled.
void RecordSet::rowAppended()
{
    ++m_builder->rows;
    ++m_rows;
    if (m_builder->rows == kBlockRows || m_builder->bytes >= kBlockBytes)
        sealBuilder();
}

bool RecordSet::loadGeneric(Database& db, const QString& sql, const SqlParams& params, int maxRows,
                            bool* more, QString* error)
{
    // Bound under the statement's own spelling of each name: Qt matches
    // names exactly, the program without regard to case.
    const QStringList names = Database::parameterNames(sql);
    SqlParams bound;
    for (const auto& [name, value] : params) {
        const auto it = std::find_if(names.cbegin(), names.cend(), [&](const QString& n) {
            return n.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (it == names.cend()) {
            if (error)
                *error = unknownParameter(name);
            return false;
        }
        bound.append({*it, value});
    }
    // prepare can fail either through the query's error or through error; either ends the load
    // before rows are read.
    QSqlQuery q = db.prepare(sql, bound, error);
    if (q.lastError().isValid() || !db.exec(q, error))
        return false;
    const QSqlRecord record = q.record();
    QList<Field> fields;
    for (int c = 0; c < record.count(); ++c) {
        Field f;
        f.name = record.fieldName(c);
        // Kind follows the driver's metatype. Bool counts as Integer, and every unlisted type,
        // dates included, is kept as Text.
        switch (record.field(c).metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            f.kind = Kind::Integer;
            break;
        case QMetaType::Double:
            f.kind = Kind::Real;
            break;
        case QMetaType::QByteArray:
            f.kind = Kind::Blob;
            break;
        default:
            f.kind = Kind::Text;
            break;
        }
        fields << f;
    }
    setFields(fields);
    while (q.next()) {
        // As in loadSqlite, the row past maxRows only sets *more and is not stored.
        if (maxRows > 0 && m_rows == maxRows) {
            if (more)
                *more = true;
            break;
        }
        for (int c = 0; c < fields.size(); ++c)
            appendValue(c, q.value(c));
        rowAppended();
    }
    finishRows();
    return true;
}

// Converts one QVariant to the field's kind; the text of dates and times comes from
// StoredDate::storedText rather than QVariant::toString.
void RecordSet::appendValue(int field, const QVariant& v)
{
    const bool null = v.isNull();
    switch (m_fields.at(field).kind) {
    case Kind::Integer:
        putInteger(field, null, null ? 0 : v.toLongLong());
        break;
    case Kind::Real:
        putReal(field, null, null ? 0.0 : v.toDouble());
        break;
    case Kind::Text: {
        // Dates and times as a file holds them, whichever engine read them.
        const QByteArray bytes = null ? QByteArray() : StoredDate::storedText(v).toUtf8();
        putBytes(field, null, bytes.constData(), bytes.size());
        break;
    }
    case Kind::Blob: {
        const QByteArray bytes = null ? QByteArray() : v.toByteArray();
        putBytes(field, null, bytes.constData(), bytes.size());
        break;
    }
    }
}

// Moves the other set's blocks to the end, shifting their starts by the rows held here. Example:
// 3000 rows here and the other set's blocks at 0 and 1000 give starts 3000 and 4000. The set must
// have no appended rows, and both sets must have the same field count. The other set's unsealed
// rows are sealed first.
void RecordSet::appendRows(RecordSet&& more)
{
    Q_ASSERT(m_rows == m_loadedRows && more.m_fields.size() == m_fields.size());
    more.sealBuilder();
    // A set with no fields yet takes the other set's fields.
    if (m_fields.isEmpty())
        m_fields = more.m_fields;
    for (size_t i = 0; i < more.m_blocks.size(); ++i) {
        m_blockStart.push_back(m_rows + more.m_blockStart[i]);
        m_blocks.push_back(std::move(more.m_blocks[i]));
    }
    m_rows += more.m_rows;
    m_loadedRows = m_rows;
    more.clear();
}

// Moves every stored block into a new set with starts renumbered from zero. m_rows here drops by
// the rows moved, and m_edits stays here with its keys unchanged.
RecordSet RecordSet::takeBlocks()
{
    RecordSet out;
    out.m_fields = m_fields;
    out.m_blocks = std::move(m_blocks);
    int rows = 0;
    for (const auto& b : out.m_blocks) {
        out.m_blockStart.push_back(rows);
        rows += b->rows;
    }
    out.m_rows = out.m_loadedRows = rows;
    m_blocks.clear();
    m_blockStart.clear();
    m_unpacked.clear();
    m_lastBlock = 0;
    m_rows -= rows;
    m_loadedRows = qMax(0, m_loadedRows - rows);
    return out;
}

// Hashes the plain bytes of every block that starts before rows, so the hash covers whole blocks
// and may reach past rows.
quint64 RecordSet::contentHash(int rows) const
{
    // The blocks as stored: two readings of one statement lay out the same
    // rows in the same bytes, and close their blocks at the same rows.
    size_t h = 0;
    for (int b = 0; b < int(m_blocks.size()) && m_blockStart[size_t(b)] < rows; ++b)
        h = qHashBits(blockData(b), size_t(m_blocks[size_t(b)]->plainSize), h);
    return quint64(h);
}

// ---- Values

QVariant RecordSet::edited(int row, int field, bool* found) const
{
    // An appended row has nothing stored: its values are edits or empty.
    if (m_edits.isEmpty() && row < m_loadedRows) {
        *found = false;
        return {};
    }
    // found is true for an edited cell and for any cell of an appended row, which reads as a null
    // QVariant until it is set.
    const auto it = m_edits.constFind(key(row, field));
    *found = it != m_edits.constEnd() || row >= m_loadedRows;
    return it != m_edits.constEnd() ? it.value() : QVariant();
}

// Row r is bit r % 8 of byte r / 8 in the column's flag section, so row 11 is bit 3 of byte 1.
bool RecordSet::storedNull(int row, int field) const
{
    const int b = blockOf(row);
    const int r = row - m_blockStart[size_t(b)];
    const char* p = blockData(b) + m_blocks[size_t(b)]->columnStart[size_t(field)];
    return (quint8(p[r / 8]) >> (r % 8)) & 1u;
}

// Skips the flag section, then reads the row's 8-byte number, or the slice of bytes that follows
// the rows' 4-byte end offsets.
QVariant RecordSet::storedValue(int row, int field) const
{
    const int b = blockOf(row);
    const Block& block = *m_blocks[size_t(b)];
    const int r = row - m_blockStart[size_t(b)];
    const char* p = blockData(b) + block.columnStart[size_t(field)];
    if ((quint8(p[r / 8]) >> (r % 8)) & 1u)
        return {};
    p += align8(size_t(block.rows + 7) / 8);
    switch (m_fields.at(field).kind) {
    case Kind::Integer:
        return QVariant(readAt<qint64>(p, size_t(r)));
    case Kind::Real:
        return QVariant(readAt<double>(p, size_t(r)));
    case Kind::Text:
    case Kind::Blob: {
        // Row 0 has no earlier end, so its bytes start at 0.
        const quint32 begin = r == 0 ? 0 : readAt<quint32>(p, size_t(r - 1));
        const quint32 end = readAt<quint32>(p, size_t(r));
        const char* bytes = p + size_t(block.rows) * 4 + begin;
        if (m_fields.at(field).kind == Kind::Text)
            return QString::fromUtf8(bytes, qsizetype(end - begin));
        return QByteArray(bytes, qsizetype(end - begin));
    }
    }
    return {};
}

// An edit or an appended row decides first; the stored flag is read only for unedited loaded
// cells.
bool RecordSet::isNull(int row, int field) const
{
    bool found = false;
    const QVariant e = edited(row, field, &found);
    if (found)
        return e.isNull();
    return storedNull(row, field);
}

// Out-of-range rows or fields give an invalid QVariant.
QVariant RecordSet::value(int row, int field) const
{
    if (row < 0 || row >= m_rows || field < 0 || field >= fieldCount())
        return {};
    bool found = false;
    const QVariant e = edited(row, field, &found);
    return found ? e : storedValue(row, field);
}

// Doubles are formatted by PlainNumber instead of QVariant::toString, and NULL gives a null
// QString.
QString RecordSet::text(int row, int field) const
{
    const QVariant v = value(row, field);
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double)
        return PlainNumber(v.toDouble());
    return v.toString();
}

// Unedited Integer and Real cells are read straight from the block without building a QVariant.
// NULL, and any out-of-range cell, gives 0.
double RecordSet::number(int row, int field) const
{
    if (row < 0 || row >= m_rows || field < 0 || field >= fieldCount())
        return 0.0;
    const Kind kind = m_fields.at(field).kind;
    bool found = false;
    const QVariant e = edited(row, field, &found);
    if (found || (kind != Kind::Integer && kind != Kind::Real))
        return (found ? e : storedValue(row, field)).toDouble();
    // Footer sums and key searches run over every row: no value made.
    const int b = blockOf(row);
    const Block& block = *m_blocks[size_t(b)];
    const int r = row - m_blockStart[size_t(b)];
    const char* p = blockData(b) + block.columnStart[size_t(field)];
    if ((quint8(p[r / 8]) >> (r % 8)) & 1u)
        return 0.0;
    p += align8(size_t(block.rows + 7) / 8);
    return kind == Kind::Real ? readAt<double>(p, size_t(r)) : double(readAt<qint64>(p, size_t(r)));
}

qint64 RecordSet::integer(int row, int field) const
{
    return value(row, field).toLongLong();
}

// Copies one column for every row, edits and appended rows included, into flat arrays so compare
// needs no QVariant. Texts and blobs are concatenated, and row r's slice runs from offsets[r] to
// offsets[r+1].
RecordSet::SortKey RecordSet::sortKey(int field) const
{
    SortKey k;
    k.kind = m_fields.at(field).kind;
    const size_t n = size_t(m_rows);
    k.nulls.resize(n);
    switch (k.kind) {
    case Kind::Integer:
        k.ints.resize(n);
        break;
    case Kind::Real:
        k.reals.resize(n);
        break;
    default:
        k.offsets.reserve(n + 1);
        k.offsets.push_back(0);
        break;
    }
    for (int r = 0; r < m_rows; ++r) {
        const QVariant v = value(r, field);
        k.nulls[size_t(r)] = v.isNull();
        switch (k.kind) {
        case Kind::Integer:
            // An edited value may be a number of any kind.
            k.ints[size_t(r)] = v.toLongLong();
            break;
        case Kind::Real:
            k.reals[size_t(r)] = v.toDouble();
            break;
        case Kind::Text:
            k.text.append(v.toString().toUtf8());
            k.offsets.push_back(k.text.size());
            break;
        case Kind::Blob:
            k.text.append(v.toByteArray());
            k.offsets.push_back(k.text.size());
            break;
        }
    }
    return k;
}

// NULL sorts before every value and equal to another NULL. Text and blob compare bytewise, a
// prefix sorting first: "ab" comes before "abc".
int RecordSet::SortKey::compare(int a, int b) const
{
    const bool na = nulls[size_t(a)], nb = nulls[size_t(b)];
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    switch (kind) {
    case Kind::Integer:
        return ints[size_t(a)] < ints[size_t(b)] ? -1 : (ints[size_t(a)] > ints[size_t(b)] ? 1 : 0);
    case Kind::Real:
        return reals[size_t(a)] < reals[size_t(b)] ? -1
                                                   : (reals[size_t(a)] > reals[size_t(b)] ? 1 : 0);
    case Kind::Text:
    case Kind::Blob: {
        // UTF-8 byte order is code point order.
        const qint64 la = offsets[size_t(a) + 1] - offsets[size_t(a)];
        const qint64 lb = offsets[size_t(b) + 1] - offsets[size_t(b)];
        const int r = std::memcmp(text.constData() + offsets[size_t(a)],
                                  text.constData() + offsets[size_t(b)], size_t(std::min(la, lb)));
        if (r != 0)
            return r < 0 ? -1 : 1;
        return la < lb ? -1 : (la > lb ? 1 : 0);
    }
    }
    return 0;
}

// ---- Edits

void RecordSet::setValue(int row, int field, const QVariant& value)
{
    // Out-of-range cells are ignored. An edit stores the QVariant as given, so a null QVariant
    // blanks a stored value.
    if (row < 0 || row >= m_rows || field < 0 || field >= fieldCount())
        return;
    m_edits.insert(key(row, field), value);
}

// Only counts a new row and returns its index; its cells read NULL until set, and revertEdits
// drops it again.
int RecordSet::appendRow()
{
    return m_rows++;
}

// Drops every edit and every appended row; stored rows stay as loaded.
void RecordSet::revertEdits()
{
    m_edits.clear();
    m_rows = m_loadedRows;
}

// An estimate: buffer capacities plus a flat 64 bytes for each edit.
qint64 RecordSet::memoryBytes() const
{
    qint64 bytes = 0;
    for (const auto& b : m_blocks)
        bytes += b->plain.capacity() + b->packed.capacity() +
                 qint64(b->columnStart.capacity() * sizeof(quint32));
    for (const Unpacked& u : m_unpacked)
        bytes += u.data.capacity();
    bytes += qint64(m_blockStart.capacity() * sizeof(int));
    return bytes + qint64(m_edits.size()) * 64;
}
