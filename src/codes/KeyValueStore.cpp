/*
 * Reads and writes the KeyValue settings rows by position, so the n-th row in F_ID order is slot
 * n. read returns the values with each row's key and version. rewrite writes them back in one
 * transaction, either conditionally on those versions or by position without a check.
 */
#include "codes/KeyValueStore.h"

#include "data/Database.h"
#include "data/TransactionGuard.h"

#include <QList>
#include <QSqlQuery>

bool KeyValueStore::read(Database& db, QStringList* values, QList<RowVersion::VersionedId>* rows,
                         QString* error)
{
    QSqlQuery q = db.prepare(
        QStringLiteral("SELECT F_ID, F_rowver, F_Value FROM KeyValue ORDER BY F_ID"), {}, error);
    if (!db.exec(q, error))
        return false;
    *values = QStringList(kSlots + 1);
    rows->clear();
    // Rows past kSlots are ignored, and rows[n-1] belongs to values[n].
    while (q.next() && rows->size() < kSlots) {
        rows->append({q.value(0).toLongLong(), q.value(1).toInt()});
        (*values)[rows->size()] = q.value(2).toString();
    }
    return true;
}

bool KeyValueStore::rewrite(Database& db, const QStringList& values, QString* error,
                            QList<RowVersion::VersionedId>* asRead, RowVersion::Result* conflict)
{
    TransactionGuard tx(db);
    if (!tx.isActive()) {
        if (error)
            *error = tx.error();
        return false;
    }
    QSqlQuery rows =
        db.prepare(QStringLiteral("SELECT F_ID FROM KeyValue ORDER BY F_ID"), {}, error);
    if (!db.exec(rows, error))
        return false;
    QList<qint64> ids;
    while (rows.next() && ids.size() < kSlots)
        ids << rows.value(0).toLongLong();
    if (asRead) {
        // Versions are updated in a copy that is copied back only after the commit, so a failed
        // write leaves `asRead` as it was.
        QList<RowVersion::VersionedId> written = *asRead;
        for (int n = 1; n <= int(written.size()); ++n) {
            RowVersion::VersionedId& row = written[n - 1];
            const RowVersion::Result r =
                RowVersion::run(db, QStringLiteral("KeyValue"), row.id, row.version,
                                QStringLiteral("UPDATE KeyValue SET F_Value = :value,%1 WHERE %2")
                                    .arg(RowVersion::increment(), RowVersion::condition()),
                                {{QStringLiteral(":value"), values.value(n)}});
            if (!r.saved()) {
                if (conflict)
                    *conflict = r;
                if (error)
                    *error = r.error;
                return false;
            }
            // The next write of this row must use the version just stored.
            row.version = r.version;
        }
        if (!tx.commit()) {
            if (error)
                *error = tx.error();
            return false;
        }
        *asRead = written;
        return true;
    }
    QSqlQuery update =
        db.prepare(QStringLiteral("UPDATE KeyValue SET F_Value = :value,%1 WHERE F_ID = :id")
                       .arg(RowVersion::increment()),
                   {}, error);
    for (int n = 1; n <= int(ids.size()); ++n) {
        // Rows are matched by position: the n-th id takes slot n.
        update.bindValue(QStringLiteral(":value"), Database::toSqlValue(values.value(n)));
        update.bindValue(QStringLiteral(":id"), ids.at(n - 1));
        if (!db.exec(update, error))
            return false;
    }
    if (!tx.commit()) {
        if (error)
            *error = tx.error();
        return false;
    }
    return true;
}
