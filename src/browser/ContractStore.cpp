/*
 * Carries out the main window's writes to contracts. deleteContract removes a contract and the
 * rows linked to it by F_cltID inside one TransactionGuard, after RowVersion::remove has checked
 * that the contract still has the version the list read. setApprover and batchSet update Contract
 * rows and raise their row version; batchSet hands each row to RowVersion::updateEach. The two
 * clean functions delete rows that have neither a number nor a name. Failures come back through
 * the optional error string, or through the batch result for batchSet.
 */
#include "browser/ContractStore.h"

#include "data/Database.h"
#include "data/TransactionGuard.h"

#include <QSqlQuery>

namespace ContractStore {

bool deleteContract(Database& db, int cltID, qint64 rowId, int version, QString* error,
                    RowVersion::Result* row)
{
    // Every statement below runs inside this transaction, and only commit() at the end makes the
    // deletes final; each early return skips that commit.
    TransactionGuard tx(db);
    if (!tx.isActive()) {
        if (error)
            *error = tx.error();
        return false;
    }
    // The contract itself first, at the version the list read.
    const RowVersion::Result own =
        RowVersion::remove(db, QStringLiteral("Contract"), rowId, version);
    if (row)
        *row = own;
    if (!own.saved()) {
        if (error)
            *error = own.error;
        return false;
    }
    // One parameter set serves every linked-table delete; :n is the contract's link number.
    const SqlParams link{{QStringLiteral(":n"), cltID}};
    // The table names come from this fixed list, never from input. Each table is cleared through
    // the same F_cltID column.
    for (const char* table :
         {"t_SKrec", "t_ZXrec", "t_TXrec", "t_BGrec", "t_TPrec", "t_FJrec", "t_GDrec"}) {
        if (!db.exec(QStringLiteral("DELETE FROM %1 WHERE F_cltID = :n").arg(QLatin1String(table)),
                     link, error))
            return false;
    }
    // The lines go first, found through the shipments they belong to.
    if (!db.exec(QStringLiteral("DELETE FROM t_FHdetail WHERE F_code IN (SELECT F_code FROM "
                                "t_FHrec WHERE F_cltID = :n)"),
                 link, error) ||
        !db.exec(QStringLiteral("DELETE FROM t_FHrec WHERE F_cltID = :n"), link, error))
        return false;
    // A link number of 0 or below cannot pick out the contract, so the contract's own row id is
    // used instead. With cltID 5 the delete matches F_cltID = 5; with cltID 0 it matches F_ID =
    // rowId.
    const bool ok =
        cltID > 0 ? db.exec(QStringLiteral("DELETE FROM Contract WHERE F_cltID = :n"), link, error)
                  : db.exec(QStringLiteral("DELETE FROM Contract WHERE F_ID = :id"),
                            {{QStringLiteral(":id"), rowId}}, error);
    if (!ok)
        return false;
    // A failed commit is reported with the guard's error, and the call still returns false.
    if (!tx.commit()) {
        if (error)
            *error = tx.error();
        return false;
    }
    return true;
}

bool setApprover(Database& db, qint64 rowId, const QString& approver, QString* error)
{
    // Raising F_rowver here means that versioned writes based on the old version no longer match
    // this row.
    QSqlQuery q =
        db.prepare(QStringLiteral("UPDATE Contract SET F_SHemp = :a, F_rowver = F_rowver + 1 "
                                  "WHERE F_ID = :id"),
                   {{QStringLiteral(":a"), approver}, {QStringLiteral(":id"), rowId}}, error);
    if (!db.exec(q, error))
        return false;
    // An UPDATE that matches no row still succeeds as a statement, so a missing row shows up only
    // through the affected-row count.
    if (q.numRowsAffected() < 1) {
        if (error)
            *error = QStringLiteral("contract row %1 not found").arg(rowId);
        return false;
    }
    return true;
}

RowVersion::BatchResult batchSet(Database& db, const QString& field, const QString& value,
                                 const QList<RowVersion::VersionedId>& rows)
{
    // Only these two columns are offered; the name is never operator text.
    const QString column = field.compare(QLatin1String("F_dept"), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("F_dept")
                               : QStringLiteral("F_type");
    // updateEach runs the statement once per row. RowVersion::increment() adds the version bump,
    // and condition() adds the WHERE clause that ties each row to the version it was read at.
    return RowVersion::updateEach(
        db, QStringLiteral("Contract"),
        QStringLiteral("UPDATE Contract SET %1 = :v,%2 WHERE %3")
            .arg(column, RowVersion::increment(), RowVersion::condition()),
        {{QStringLiteral(":v"), value}}, rows);
}

bool cleanEmptyContracts(Database& db, QString* error)
{
    // A row is removed only when both its number and its name are empty or NULL; a row that has
    // just a name stays.
    return db.exec(QStringLiteral("DELETE FROM Contract WHERE (F_code = '' OR F_code IS NULL) AND "
                                  "(F_name = '' OR F_name IS NULL)"),
                   {}, error);
}

bool cleanEmptyClients(Database& db, QString* error)
{
    // The same rule as for contracts, with this table's differently cased column names.
    return db.exec(QStringLiteral("DELETE FROM Client WHERE (F_Code = '' OR F_Code IS NULL) AND "
                                  "(F_Name = '' OR F_Name IS NULL)"),
                   {}, error);
}

} // namespace ContractStore
