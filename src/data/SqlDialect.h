#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace Schema {
struct Column;
}

// The few SQL pieces that differ between engines. Stores write portable SQL
// and ask the dialect for these, so that a second engine only needs a second
// dialect. Values typed by the operator are never passed here: they are bound.
class SqlDialect
{
public:
    virtual ~SqlDialect();

    virtual QString name() const = 0;

    // A date constant of the program (never operator text), as stored:
    // 'yyyy-MM-dd'.
    virtual QString dateLiteral(const QDate& date) const;
    // Today as a constant, taken from the program's clock.
    QString today() const;
    // Whole days from the date expression `from` to the date expression `to`.
    virtual QString daysBetween(const QString& from, const QString& to) const = 0;
    virtual QString boolLiteral(bool value) const = 0;
    // `expr = other` without regard to letter case.
    virtual QString equalsNoCase(const QString& expr, const QString& other) const = 0;
    // `expr LIKE pattern` without regard to letter case, with '\' escaping
    // the wildcards (see escapeLike).
    virtual QString likeNoCase(const QString& expr, const QString& pattern) const = 0;
    // Starts a transaction that holds the write lock from its first statement,
    // so that codes allocated inside it cannot be taken by another workstation.
    virtual QString beginWrite() const = 0;
    // Statements run right after beginWrite() inside the new transaction.
    virtual QStringList afterBeginWrite() const { return {}; }
    // The key the last INSERT gave its row, as one row of one column.
    virtual QString lastInsertedId() const = 0;
    // The number of characters of a text expression.
    virtual QString textLength(const QString& expr) const = 0;
    // A work table private to the connection (statistics): created when
    // missing, gone when the connection closes, never seen by another
    // workstation; filling it takes no lock on the shared database.
    // `columns` are column declarations (Schema::columnDeclaration).
    virtual QString createWorkTable(const QString& table, const QStringList& columns) const = 0;
    // The name that reaches the connection's own work table, never a shared
    // table of the same name.
    virtual QString workTable(const QString& table) const = 0;
    // A column ordered by code point (text as RecordSet compares it), for
    // ORDER BY and for the indexes that serve it. `text` tells whether the
    // column holds text (not a number or a date).
    virtual QString codePointOrder(const QString& column, bool text) const;
    // A column in a condition that no index should serve (the rows are
    // better found along the order of the list).
    virtual QString withoutIndex(const QString& column) const;
    // Every row of a work table in the given order ("a,b"). An engine may
    // sort only the keys and fetch the rows after, instead of sorting the
    // whole rows.
    virtual QString readWorkTable(const QString& table, const QString& orderColumns) const;

    // ---- The engine's own statements, for the connection, the schema and
    // maintenance; stores never need them.

    // The declared type of a column of the layout, exactly as tableColumns()
    // reports it back ("VARCHAR(50)", "citext").
    virtual QString columnType(const Schema::Column& column) const = 0;
    // The whole declaration of a column in CREATE TABLE or ADD COLUMN: its
    // type, then a counter's key the engine numbers or a text's collation;
    // numbers and flags default to 0.
    QString columnDeclaration(const Schema::Column& column) const;
    // The statements that replace `table` by the table `createNew` makes
    // under `newName`, copying `columns` and keeping the numbering of new
    // rows. Indexes are the caller's to make again.
    virtual QStringList rebuildTable(const QString& table, const QString& newName,
                                     const QString& createNew,
                                     const QStringList& columns) const = 0;
    // Run once before the tables of a new database are made.
    virtual QStringList schemaSetup() const { return {}; }

    // The first read of a newly opened file: fails on a file that is not a
    // database of this engine.
    virtual QString probe() const = 0;
    // Run on every new connection.
    virtual QStringList connectionSetup(bool writable, bool networkFileSystem) const = 0;
    // Trades durability for speed while a fresh file nobody else has open is
    // filled (`begin`), and back.
    virtual QStringList bulkLoad(bool begin) const = 0;
    // Leaves the file with nothing beside it (no write-ahead log), answering
    // the journal mode in force.
    virtual QString selfContained() const = 0;
    // One row with a count, bound to :name: tables of that name, any case.
    virtual QString tableExists() const = 0;
    // The names of the program's tables, one per row.
    virtual QString tableNames() const = 0;
    // The columns of a table of ours (never operator text): rows of name,
    // declared type, and whether the column is (part of) the primary key.
    virtual QString tableColumns(const QString& table) const = 0;
    // The schema version stamped into the database (0 on an empty one, read
    // without writing anything); the statements that set it.
    virtual QString readVersion() const = 0;
    virtual QStringList writeVersion(int version) const = 0;
    // Rows of problems; a single "ok" when the file is sound.
    virtual QString integrityCheck() const = 0;
    virtual QString compact() const = 0;
    // Folds a write-ahead log back into the file.
    virtual QString checkpoint() const = 0;
    // A consistent, compacted copy of the whole database into the file
    // :target; empty where the engine copies otherwise (a server's dump).
    virtual QString copyInto() const = 0;
    // True when the database lives on a server rather than in a file.
    virtual bool isServer() const { return false; }
    // Statements that give this connection the database to itself for a job
    // that rewrites or replaces it (compaction, restore), failing within a
    // second while another connection has it open, and those that end it.
    // Empty where the engine needs none.
    virtual QStringList takeExclusive() const { return {}; }
    virtual QStringList releaseExclusive() const { return {}; }
    // One row with the number of other connections to the database; empty
    // where the engine cannot tell (there takeExclusive() finds them).
    virtual QString otherConnections() const { return {}; }

    enum class ReplaceResult
    {
        Replaced,
        InUse, // another connection holds the database: nothing changed
        Failed,
    };
    // Replaces the whole content of the database open on `target` by that of
    // the database file `sourceFile`, in one step on the open connection:
    // other connections see the old content or the new one, and a failure
    // leaves the old content. Must not run inside a transaction.
    virtual ReplaceResult replaceContent(const QSqlDatabase& target, const QString& sourceFile,
                                         QString* error) const;

    // Escapes %, _ and \ so that a typed text matches literally inside a
    // LIKE pattern built by the caller ("%" + escapeLike(text) + "%").
    static QString escapeLike(const QString& text);

protected:
    // What follows a counter column's type: a primary key the engine numbers.
    virtual QString counterKey() const = 0;
    // What follows a text column's type: its collation.
    virtual QString textCollation() const = 0;
};

class SqliteDialect : public SqlDialect
{
public:
    QString name() const override { return QStringLiteral("sqlite"); }
    QString daysBetween(const QString& from, const QString& to) const override;
    QString boolLiteral(bool value) const override;
    QString equalsNoCase(const QString& expr, const QString& other) const override;
    QString likeNoCase(const QString& expr, const QString& pattern) const override;
    QString beginWrite() const override;
    QString lastInsertedId() const override;
    QString textLength(const QString& expr) const override;
    QString createWorkTable(const QString& table, const QStringList& columns) const override;
    QString workTable(const QString& table) const override;
    QString codePointOrder(const QString& column, bool text) const override;
    QString withoutIndex(const QString& column) const override;
    QString readWorkTable(const QString& table, const QString& orderColumns) const override;

    QString columnType(const Schema::Column& column) const override;
    QStringList rebuildTable(const QString& table, const QString& newName, const QString& createNew,
                             const QStringList& columns) const override;
    QString probe() const override;
    QStringList connectionSetup(bool writable, bool networkFileSystem) const override;
    QStringList bulkLoad(bool begin) const override;
    QString selfContained() const override;
    QString tableExists() const override;
    QString tableNames() const override;
    QString tableColumns(const QString& table) const override;
    QString readVersion() const override;
    QStringList writeVersion(int version) const override;
    QString integrityCheck() const override;
    QString compact() const override;
    QString checkpoint() const override;
    QString copyInto() const override;
    QStringList takeExclusive() const override;
    QStringList releaseExclusive() const override;
    ReplaceResult replaceContent(const QSqlDatabase& target, const QString& sourceFile,
                                 QString* error) const override;

protected:
    QString counterKey() const override;
    QString textCollation() const override;
};

// A PostgreSQL server. Text columns are citext, so that equality, LIKE,
// sorting and their indexes disregard letter case as SQLite's NOCASE
// columns do, without a lower() in every store's statement.
class PostgresDialect : public SqlDialect
{
public:
    QString name() const override { return QStringLiteral("postgresql"); }
    QString daysBetween(const QString& from, const QString& to) const override;
    QString boolLiteral(bool value) const override;
    QString equalsNoCase(const QString& expr, const QString& other) const override;
    QString likeNoCase(const QString& expr, const QString& pattern) const override;
    QString beginWrite() const override;
    QStringList afterBeginWrite() const override;
    QString lastInsertedId() const override;
    QString textLength(const QString& expr) const override;
    QString createWorkTable(const QString& table, const QStringList& columns) const override;
    QString workTable(const QString& table) const override;
    QString codePointOrder(const QString& column, bool text) const override;

    QString columnType(const Schema::Column& column) const override;
    QStringList rebuildTable(const QString& table, const QString& newName, const QString& createNew,
                             const QStringList& columns) const override;
    QStringList schemaSetup() const override;
    QString probe() const override;
    QStringList connectionSetup(bool writable, bool networkFileSystem) const override;
    QStringList bulkLoad(bool begin) const override;
    QString selfContained() const override;
    QString tableExists() const override;
    QString tableNames() const override;
    QString tableColumns(const QString& table) const override;
    QString readVersion() const override;
    QStringList writeVersion(int version) const override;
    QString integrityCheck() const override;
    QString compact() const override;
    QString checkpoint() const override;
    QString copyInto() const override;
    bool isServer() const override { return true; }
    QString otherConnections() const override;

protected:
    QString counterKey() const override;
    QString textCollation() const override;
};
