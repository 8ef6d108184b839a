#pragma once

#include "data/Database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// Optimistic editing. Every row an edit window saves carries a version
// (F_rowver) that each write raises by one; a window remembers the version
// it read, and its update or delete names it. When no row matches, another
// workstation changed or deleted the row since it was read: the write is a
// conflict, never an overwrite. The stores keep their own statements; this
// runs them and tells what happened.
namespace RowVersion {

// The version column.
QString column();
// The SET fragment that raises the version: "F_rowver = F_rowver + 1".
QString increment();
// The condition of every versioned write: "F_ID = :id AND F_rowver = :ver".
QString condition();

// Values of a row by column name, in order.
using Fields = QList<QPair<QString, QVariant>>;

enum class Outcome
{
    Saved,    // the row was written (or deleted)
    Conflict, // another workstation changed it since it was read
    Deleted,  // another workstation deleted it
    Failed,   // the statement failed (see error)
};

struct Result
{
    Outcome outcome = Outcome::Failed;
    QString error;
    QString table;
    qint64 id = 0;
    // Conflict: the version stored now; Saved: the row's new version.
    int version = 0;
    // Conflict: the row as it is stored now, every column.
    QVariantMap current;
    // The values the write tried to store (for the comparison).
    Fields yours;

    bool saved() const { return outcome == Outcome::Saved; }
    bool conflicted() const { return outcome == Outcome::Conflict || outcome == Outcome::Deleted; }
};

// Runs `sql`, an UPDATE whose SET ends with increment() or a DELETE, both
// with condition() as their WHERE, binding :id and :ver besides `params`.
// Run inside the caller's transaction; on a conflict the caller rolls back.
// Without `yours`, the columns the UPDATE sets from parameters are compared.
Result run(Database& db, const QString& table, qint64 id, int version, const QString& sql,
           const SqlParams& params, const Fields& yours = {});
// UPDATE `table` SET each field, and the version, WHERE condition().
Result update(Database& db, const QString& table, qint64 id, int version, const Fields& fields);
// DELETE FROM `table` WHERE condition().
Result remove(Database& db, const QString& table, qint64 id, int version);

// The row F_ID = id, every column; false (and *exists false) when there is
// none; false with *exists true on failure (the reason in error).
bool readRow(Database& db, const QString& table, qint64 id, QVariantMap* row, bool* exists,
             QString* error = nullptr);
// The version in a row as read (0 when the row has none).
int versionOf(const QVariantMap& row);

// A field whose value the write wanted differs from the one stored now.
struct Difference
{
    QString column;
    QString yours;
    QString theirs;
};
QList<Difference> differences(const Fields& yours, const QVariantMap& current);
// Whether two values mean the same stored value (a date and its text, 1
// and true, 2 and 2.0).
bool sameValue(const QVariant& a, const QVariant& b);
// A stored value as the operator reads it: dates as yyyy-MM-dd, the no-date
// value empty, numbers without trailing zeros.
QString displayText(const QVariant& value);

// A change of one column over many rows, each at the version it was read:
// rows changed or deleted by others meanwhile are left alone and counted.
struct BatchResult
{
    bool ok = false;
    int written = 0;
    int changedByOthers = 0;
    int deletedByOthers = 0;
    QString error;
};
struct VersionedId
{
    qint64 id = 0;
    int version = 0;
};
// `sql` is an UPDATE whose WHERE is condition(); each row binds its :id and
// :ver. All in one transaction.
BatchResult updateEach(Database& db, const QString& table, const QString& sql,
                       const SqlParams& params, const QList<VersionedId>& rows);

} // namespace RowVersion
