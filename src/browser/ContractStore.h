#pragma once

#include "data/RowVersion.h"

#include <QList>
#include <QString>

class Database;

// What the main window's commands write to contracts.
namespace ContractStore {

// Deletes a contract with every record kept under it, in one transaction:
// receipts, execution notes, reminders, changes, scans, attachments, goods
// lines, the lines of its shipments, its shipments, and the contract itself
// (by its link number, or by its own row when the link number is 0). The
// contract's row must still have `version`: otherwise nothing is deleted and
// `row` tells whether another workstation changed or deleted it.
bool deleteContract(Database& db, int cltID, qint64 rowId, int version, QString* error = nullptr,
                    RowVersion::Result* row = nullptr);

// Marks the contract approved by `approver`, or not approved when empty.
// False also when the row is no longer there.
bool setApprover(Database& db, qint64 rowId, const QString& approver, QString* error = nullptr);

// Writes the value into the type (F_type) or department (F_dept) of the rows
// in one transaction: a failure on any row leaves every row as it was. Each
// row is written only at the version it was read at: rows another
// workstation changed or deleted meanwhile are left alone and counted.
RowVersion::BatchResult batchSet(Database& db, const QString& field, const QString& value,
                                 const QList<RowVersion::VersionedId>& rows);

// Removes the rows without number and name: contracts, or counterpart units.
bool cleanEmptyContracts(Database& db, QString* error = nullptr);
bool cleanEmptyClients(Database& db, QString* error = nullptr);

} // namespace ContractStore
