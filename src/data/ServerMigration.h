#pragma once

#include <QList>
#include <QString>

class Database;
class JobProgress;

// Moving a database file of the system onto a PostgreSQL server: every
// table with its keys, texts, dates and blobs, into an empty server
// database, in one transaction, compared row by row before it is
// committed.
namespace ServerMigration {

// One table's rows and checksum on each side. The checksum hashes every
// row as the program reads it (numbers, texts, dates to the second, bytes)
// in key order, so that both engines' values are compared as they are
// used.
struct TableCheck
{
    QString table;
    qint64 sourceRows = 0;
    qint64 targetRows = 0;
    QString sourceSum;
    QString targetSum;
    bool same() const { return sourceRows == targetRows && sourceSum == targetSum; }
};

struct Result
{
    bool ok = false;
    QString reason;  // one sentence for the operator when not ok
    QString details; // the engine's own report
    QList<TableCheck> tables;
    qint64 rows = 0;
};

// Copies the database file open on `source` (read only) into the empty
// server database open on `target`. Refused before anything is written: a
// source that is not a complete database of this version, a target that is
// not empty. A date that cannot be read (an empty text becomes no date)
// refuses the whole copy, naming table, row and column. When a table's
// rows or checksum differ the copy is rolled back. `progress` may stop it
// (rolled back as well).
Result migrate(Database& source, Database& target, JobProgress* progress = nullptr);

// The row count and checksum of `table` as read on `db`.
bool checksum(Database& db, const QString& table, qint64* rows, QString* sum,
              QString* error = nullptr);

} // namespace ServerMigration
