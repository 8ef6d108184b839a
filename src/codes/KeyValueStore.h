#pragma once

#include "data/RowVersion.h"

#include <QString>
#include <QStringList>

class Database;

// The shared settings slots of the KeyValue table: custom-field captions
// (slots 1 to 11) and the decimals of quantities, prices and amounts (12 to
// 14), one row each in order of F_ID.
namespace KeyValueStore {

// The settings slots a session holds.
inline constexpr int kSlots = 15;

// Writes slot n of `values` (index n, 1 to 15) into the n-th row, in one
// transaction. Rows are neither added nor removed: a table of fewer rows
// takes fewer slots, rows after the 15th stay as they are.
// With `asRead` (keys and versions of the rows as read, see read), each row
// is written only at its version: a row another workstation changed or
// deleted meanwhile writes nothing at all and comes back in `conflict`; on
// success the versions in `asRead` are the new ones.
bool rewrite(Database& db, const QStringList& values, QString* error = nullptr,
             QList<RowVersion::VersionedId>* asRead = nullptr,
             RowVersion::Result* conflict = nullptr);
// The slots as stored now (index n, 1 to 15) with the keys and versions of
// their rows.
bool read(Database& db, QStringList* values, QList<RowVersion::VersionedId>* rows,
          QString* error = nullptr);

} // namespace KeyValueStore
