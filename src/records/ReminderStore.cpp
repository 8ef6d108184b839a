/*
 * Writes t_TXrec reminder rows. insert binds the shared values plus the contract link, operator
 * and entry time, and reads back the new id. update binds only the shared values and leaves the
 * version check and the version increment to RowVersion::run.
 */
#include "records/ReminderStore.h"

namespace ReminderStore {

namespace {

// These are the four values both statements bind. The date goes out as yyyy-MM-dd text, and the
// time and caption are trimmed, so surrounding spaces are never stored.
SqlParams valueParams(const Reminder& r)
{
    return {
        {QStringLiteral(":AwokeDate"), r.date.toString(QStringLiteral("yyyy-MM-dd"))},
        {QStringLiteral(":AwokeTime"), r.time.trimmed()},
        {QStringLiteral(":Caption"), r.caption.trimmed()},
        {QStringLiteral(":Memo1"), r.memo1},
    };
}

} // namespace

bool insert(Database& db, Reminder* r, QString* error)
{
    SqlParams params = valueParams(*r);
    params << qMakePair(QStringLiteral(":cltID"), QVariant(r->cltID))
           << qMakePair(QStringLiteral(":OperName"), QVariant(r->operName))
           << qMakePair(QStringLiteral(":EditDate"),
                        QVariant(r->entered.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    QSqlQuery q = db.prepare(
        QStringLiteral("Insert into t_TXrec(F_cltID,F_AwokeDate,F_AwokeTime,F_Caption,F_memo1,"
                       "F_OperName,F_editDate) "
                       "Values(:cltID,:AwokeDate,:AwokeTime,:Caption,:Memo1,:OperName,:EditDate)"),
        params, error);
    if (!db.exec(q, error))
        return false;
    // The caller's Reminder gets the new row's id only after the statement has run, so a later
    // update can address that row.
    r->id = db.lastInsertedId();
    return true;
}

RowVersion::Result update(Database& db, const Reminder& r, int version)
{
    return RowVersion::run(db, QStringLiteral("t_TXrec"), r.id, version,
                           QStringLiteral("Update t_TXrec Set F_AwokeDate = :AwokeDate,"
                                          "F_AwokeTime = :AwokeTime,F_Caption = :Caption,"
                                          "F_Memo1 = :Memo1,") +
                               RowVersion::increment() + QStringLiteral(" Where ") +
                               RowVersion::condition(),
                           valueParams(r));
}

} // namespace ReminderStore
