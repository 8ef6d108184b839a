#pragma once

#include "data/Database.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

struct sqlite3_stmt;

// The rows of a query result, held column by column in blocks of rows so
// that a list of a million contracts fits in little memory: numbers in plain
// arrays, text as UTF-8 in one run per column and block. The blocks of a
// long list read in the background are packed (zstd) in the reading thread
// and unpacked a few at a time when asked about (a list read at once stays
// plain: packing it would hold up the window); rows are
// addressed by their position in the result, sorting and hiding are the
// model's business. Values can be changed and rows added (edits of line
// grids); such values are kept beside the loaded blocks.
class RecordSet
{
public:
    enum class Kind
    {
        Integer,
        Real,
        Text,
        Blob
    };

    struct Field
    {
        QString name;
        Kind kind = Kind::Text;
        QString declaredType; // e.g. "DATE_TEXT", "BOOLEAN", "VARCHAR(50)"
        bool isDate() const
        {
            return declaredType.startsWith(QLatin1String("DATE"), Qt::CaseInsensitive);
        }
        bool isBool() const
        {
            return declaredType.compare(QLatin1String("BOOLEAN"), Qt::CaseInsensitive) == 0;
        }
        bool isMemo() const
        {
            return declaredType.compare(QLatin1String("TEXT"), Qt::CaseInsensitive) == 0;
        }
    };

    // Rows per block; the first block of a list read in the background is
    // what the window reads itself.
    static constexpr int kBlockRows = 2048;

    RecordSet();
    ~RecordSet();
    RecordSet(RecordSet&&) noexcept;
    RecordSet& operator=(RecordSet&&) noexcept;
    RecordSet(const RecordSet&) = delete;
    RecordSet& operator=(const RecordSet&) = delete;

    // Runs the statement and reads every row. False (with the reason) on a
    // failure; the set is then empty.
    bool load(Database& db, const QString& sql, const SqlParams& params = {},
              QString* error = nullptr);
    // Reads at most `maxRows` rows; `more` tells whether the statement had
    // further rows.
    bool loadFirst(Database& db, const QString& sql, const SqlParams& params, int maxRows,
                   bool* more, QString* error = nullptr);
    void clear();

    int rowCount() const { return m_rows; }
    int fieldCount() const { return int(m_fields.size()); }
    const Field& field(int index) const { return m_fields.at(index); }
    const QList<Field>& fields() const { return m_fields; }
    // Case-insensitive; -1 when the result has no such column.
    int fieldIndex(const QString& name) const;

    bool isNull(int row, int field) const;
    QVariant value(int row, int field) const;
    QString text(int row, int field) const;
    double number(int row, int field) const;
    qint64 integer(int row, int field) const;
    // One field of every row, unpacked once, for sorting.
    class SortKey
    {
    public:
        // Three-way comparison of two rows (nulls first; text by code
        // point, like the database's own ordering).
        int compare(int rowA, int rowB) const;

    private:
        friend class RecordSet;
        Kind kind = Kind::Text;
        std::vector<bool> nulls;
        std::vector<qint64> ints;
        std::vector<double> reals;
        QByteArray text;
        std::vector<qint64> offsets;
    };
    SortKey sortKey(int field) const;

    void setValue(int row, int field, const QVariant& value);
    // Appends an empty row and returns its index.
    int appendRow();
    // Forgets every changed value and appended row: the rows as read.
    void revertEdits();
    int loadedRowCount() const { return m_loadedRows; }

    // Appends the rows read by another reader of the same statement (same
    // fields); only on a set without edits.
    void appendRows(RecordSet&& more);
    // Packs every block (a set read in the background is packed in its
    // thread before it is handed over).
    void pack();
    bool isPacked() const;

    // A check sum of the blocks holding the first `rows` rows as stored (to
    // see that a second reading of a statement starts with the same rows;
    // `rows` ends a block).
    quint64 contentHash(int rows) const;

    // Bytes held for the rows (without the few per-field headers).
    qint64 memoryBytes() const;

    // Positions in the text of a whole set: 64 bits, since a long list of
    // long texts outgrows 4 GB. Within one block (closed at 256 MB) 32 bits
    // suffice.
    using TextOffset = qint64;

    // Whether rows may be read straight through the connection's handle:
    // it must be a `sqlite3*`, and the SQLite this program links must be the
    // very library the Qt driver runs on (the version and source id it
    // reports through Qt). Otherwise rows are read through QSqlQuery.
    static bool canReadDirectly(const char* handleTypeName, const QString& driverVersion,
                                const QString& driverSourceId);
    // Tests read through QSqlQuery to compare both ways.
    static void setDirectReadingAllowed(bool allowed);
    static bool directReadingAllowed();

    // ---- Reading a prepared SQLite statement (also in another thread).
    // Takes the fields of the statement; the kinds of computed columns are
    // settled by the first row.
    void beginStatement(sqlite3_stmt* stmt);
    // Appends the statement's current row.
    void appendStatementRow(sqlite3_stmt* stmt);
    // Closes the rows read so far into blocks (after the last row).
    void finishRows();
    // Hands over the whole blocks read so far (the rows of a row still being
    // filled stay); the set keeps its fields and goes on from there.
    RecordSet takeBlocks();
    int blockCount() const { return int(m_blocks.size()); }
    // Binds named values to a prepared statement (names without regard to
    // case; a name the statement lacks is an error).
    static bool bindStatement(sqlite3_stmt* stmt, const SqlParams& params, QString* error);

private:
    // Writes a server's rows into the same blocks (ServerStatement.h).
    friend class ServerStatement;
    struct Block;
    struct Builder;
    bool loadSqlite(Database& db, const QString& sql, const SqlParams& params, int maxRows,
                    bool* more, QString* error, bool* unusable);
    bool loadGeneric(Database& db, const QString& sql, const SqlParams& params, int maxRows,
                     bool* more, QString* error);
    void setFields(QList<Field> fields);
    void sealBuilder();
    // The values of a row written one field after the other (the server
    // reader), then counted; a full block is closed.
    void putInteger(int field, bool null, qint64 value);
    void putReal(int field, bool null, double value);
    void putBytes(int field, bool null, const char* bytes, qsizetype size);
    void rowAppended();
    void appendValue(int field, const QVariant& v);
    // The block holding a row and the row's place in it.
    int blockOf(int row) const;
    const char* blockData(int block) const;
    QVariant storedValue(int row, int field) const;
    bool storedNull(int row, int field) const;
    QVariant edited(int row, int field, bool* found) const;
    static quint64 key(int row, int field)
    {
        return (quint64(quint32(row)) << 16) | quint16(field);
    }

    QList<Field> m_fields;
    std::vector<std::shared_ptr<const Block>> m_blocks;
    std::vector<int> m_blockStart; // first row of each block
    std::unique_ptr<Builder> m_builder;
    bool m_pendingKinds = false; // computed columns wait for the first row
    QList<bool> m_undeclared;
    int m_rows = 0;
    int m_loadedRows = 0;
    QHash<quint64, QVariant> m_edits; // changed values and the values of appended rows
    // Unpacked blocks, most recent first.
    struct Unpacked
    {
        int block = -1;
        QByteArray data;
    };
    mutable std::vector<Unpacked> m_unpacked;
    mutable int m_lastBlock = 0;
};
