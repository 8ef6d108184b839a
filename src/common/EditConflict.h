#pragma once

#include "common/GridColumn.h"
#include "data/RowVersion.h"
#include "platform/UserDialogs.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

class Database;
class QWidget;
class RecordModel;

// What an edit window does when its save found its record changed or deleted
// by another workstation (RowVersion): it asks the operator, and for "keep
// editing" takes the other's values into the fields not changed here.
namespace EditConflict {

// Captions of fields by column name (any letter case).
using Captions = QHash<QString, QString>;

// The captions of a grid's columns: the titles the list shows.
Captions fromColumns(const GridColumns& columns);
// The captions of a layout as delivered (e.g. "clientmain").
Captions fromLayout(const QString& layout);
// Adds the entries of `more` that `captions` lacks.
Captions merged(Captions captions, const Captions& more);

// The question for a save's conflict: the fields whose values differ, by
// caption (fields without one are left out unless nothing else differs).
RowConflict describe(const RowVersion::Result& result, const Captions& captions,
                     bool offerSaveAsNew);
// Asks the operator about the conflict; the choice.
ConflictChoice ask(const RowVersion::Result& result, const Captions& captions, bool offerSaveAsNew);

// After a list's applyPending failed on a conflict (model.conflict()): asks
// the operator. Keep editing: the row takes the stored values into the cells
// not changed here; overwrite: its next write goes over the stored version.
// True when the caller should save again (overwrite).
bool resolveLines(Database& db, RecordModel& model, const Captions& captions);

// "Keep editing": `showStored` puts the record as stored now into the
// window's fields; every control below `root` the operator changed since
// `shown` (InputState when the record was shown) then gets its input back.
// Returns the new state to compare later changes with: the stored record.
QVariantList keepEditing(QWidget* root, QVariantList shown, const std::function<void()>& showStored,
                         const QList<const QWidget*>& skip = {});

} // namespace EditConflict
