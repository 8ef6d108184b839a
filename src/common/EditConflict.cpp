/*
 * Turns a save that found its record changed or deleted (RowVersion) into a question for the
 * operator, then carries out the answer. Captions map lower-cased column names to cleaned field
 * captions; they are built from grid columns or delivered layouts and can be merged. describe()
 * lists the differing fields under those captions, ask() shows the question and narrows the answer
 * to the choices that are allowed, and resolveLines() and keepEditing() apply "keep editing" to a
 * list model or to an edit window.
 */
#include "common/EditConflict.h"

#include "common/InputState.h"
#include "common/RecordModel.h"
#include "data/SeedLayouts.h"
#include "platform/Messages.h"

namespace EditConflict {

namespace {

// Removes the '&' accelerator marks, any trailing full-width or ASCII colons and every space, so
// "&Unit Price :" becomes "UnitPrice".
QString plainCaption(QString caption)
{
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    while (caption.endsWith(QChar(0xFF1A)) || caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.simplified().remove(QLatin1Char(' '));
}

} // namespace

Captions fromColumns(const GridColumns& columns)
{
    Captions captions;
    for (const GridColumn& c : columns) {
        // A column with a blank title gets no caption, so describe() treats its field as unnamed.
        if (!c.title.trimmed().isEmpty())
            captions.insert(c.fieldName.toLower(), plainCaption(displayCaption(c.title)));
    }
    return captions;
}

Captions fromLayout(const QString& layout)
{
    Captions captions;
    for (const SeedGridColumn& c : seedGridColumns()) {
        if (layout.compare(QLatin1String(c.layout), Qt::CaseInsensitive) == 0)
            captions.insert(QString::fromLatin1(c.field).toLower(),
                            plainCaption(displayCaption(QString::fromUtf8(c.caption))));
    }
    return captions;
}

// Entries already in `captions` win. Added keys are lower-cased and their captions cleaned with
// plainCaption.
Captions merged(Captions captions, const Captions& more)
{
    for (auto it = more.constBegin(); it != more.constEnd(); ++it) {
        if (!captions.contains(it.key().toLower()))
            captions.insert(it.key().toLower(), plainCaption(it.value()));
    }
    return captions;
}

RowConflict describe(const RowVersion::Result& result, const Captions& captions,
                     bool offerSaveAsNew)
{
    RowConflict conflict;
    conflict.deleted = result.outcome == RowVersion::Outcome::Deleted;
    conflict.offerSaveAsNew = conflict.deleted && offerSaveAsNew;
    // A deleted record has nothing to compare, so the conflict carries only the deleted flag and
    // the save-as-new offer.
    if (conflict.deleted)
        return conflict;
    QList<RowConflict::Field> unnamed;
    for (const RowVersion::Difference& d : RowVersion::differences(result.yours, result.current)) {
        const QString caption = captions.value(d.column.toLower());
        (caption.isEmpty() ? unnamed : conflict.fields)
            .append({caption.isEmpty() ? d.column : caption, d.yours, d.theirs});
    }
    // Uncaptioned fields are shown under their raw column names, and only when no captioned field
    // differs, so the question is never empty while some value differs.
    if (conflict.fields.isEmpty())
        conflict.fields = unnamed;
    return conflict;
}

ConflictChoice ask(const RowVersion::Result& result, const Captions& captions, bool offerSaveAsNew)
{
    const ConflictChoice choice =
        UserDialogs::current().resolveConflict(describe(result, captions, offerSaveAsNew));
    // Only a deleted record can be saved as new, and only where offered.
    if (result.outcome == RowVersion::Outcome::Deleted) {
        if (choice == ConflictChoice::SaveAsNew && offerSaveAsNew)
            return choice;
        return ConflictChoice::Cancel;
    }
    // For a record that still exists, SaveAsNew is not a valid answer and becomes Cancel.
    return choice == ConflictChoice::SaveAsNew ? ConflictChoice::Cancel : choice;
}

bool resolveLines(Database& db, RecordModel& model, const Captions& captions)
{
    const RowVersion::Result row = model.conflict();
    if (!row.conflicted())
        return false;
    // Save-as-new is never offered here, so a deleted row always ends in Cancel and false.
    switch (ask(row, captions, false)) {
    case ConflictChoice::KeepEditing: {
        QVariantMap stored;
        bool exists = true;
        QString error;
        // The stored row is read again. On failure the operator sees the error and the model is
        // left as it was; both paths return false, so the caller does not save.
        if (RowVersion::readRow(db, row.table, row.id, &stored, &exists, &error))
            model.takeStored(row.id, stored);
        else
            ShowFailure(Messages::openFailed(), error);
        return false;
    }
    case ConflictChoice::Overwrite:
        // The model takes the stored version, so its next write goes over it; true tells the
        // caller to save again.
        model.adoptVersion(row.id, row.version);
        return true;
    default:
        return false;
    }
}

QVariantList keepEditing(QWidget* root, QVariantList shown, const std::function<void()>& showStored,
                         const QList<const QWidget*>& skip)
{
    // Order matters: the operator's input is captured before showStored replaces the fields, and
    // the stored state is captured after it. Only then can the changed inputs be put back.
    const QVariantList mine = InputState(root, skip);
    showStored();
    const QVariantList stored = InputState(root, skip);
    // When the number of controls differs from `shown`, the states cannot be paired, so nothing is
    // restored and the window shows the stored record alone.
    if (mine.size() == shown.size())
        RestoreInputState(root, mine, shown, skip);
    return stored;
}

} // namespace EditConflict
