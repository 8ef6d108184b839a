/*
 * Writes execution records to t_ZXrec. valueParams binds the editable columns that insert and
 * update share. insert adds the contract and the entry time. update builds a versioned statement
 * and hands it to RowVersion::run, optionally also moving the row to another contract.
 */
#include "records/ExecutionStore.h"

namespace ExecutionStore {

namespace {

SqlParams valueParams(const Execution& e)
{
    // The date is bound as yyyy-MM-dd text, and the text fields are trimmed. memo1 is bound
    // exactly as given.
    return {
        {QStringLiteral(":ZXdate"), e.date.toString(QStringLiteral("yyyy-MM-dd"))},
        {QStringLiteral(":ZXmem"), e.text.trimmed()},
        {QStringLiteral(":GZL"), e.workload.trimmed()},
        {QStringLiteral(":JD"), e.progress.trimmed()},
        {QStringLiteral(":EmpName"), e.person.trimmed()},
        {QStringLiteral(":Memo1"), e.memo1},
    };
}

} // namespace

bool insert(Database& db, Execution* e, QString* error)
{
    SqlParams params = valueParams(*e);
    params << qMakePair(QStringLiteral(":cltID"), QVariant(e->cltID))
           << qMakePair(QStringLiteral(":EditDate"),
                        QVariant(e->entered.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    QSqlQuery q = db.prepare(
        QStringLiteral("Insert into t_ZXrec(F_cltID,F_ZXdate,F_ZXmem,F_GZL,F_JD,F_empName,"
                       "F_editDate,F_memo1) "
                       "Values(:cltID,:ZXdate,:ZXmem,:GZL,:JD,:EmpName,:EditDate,:Memo1)"),
        params, error);
    if (!db.exec(q, error))
        return false;
    // The new id is read straight after the insert so that it belongs to this row.
    e->id = db.lastInsertedId();
    return true;
}

RowVersion::Result update(Database& db, const Execution& e, int version, bool moveContract)
{
    SqlParams params = valueParams(e);
    QString sql = QStringLiteral("Update t_ZXrec Set F_ZXdate = :ZXdate,F_ZXmem = :ZXmem,"
                                 "F_GZL = :GZL,F_JD = :JD,F_EmpName = :EmpName,"
                                 "F_Memo1 = :Memo1,") +
                  RowVersion::increment() + QStringLiteral(" Where ") + RowVersion::condition();
    // F_cltID is spliced in by text replacement after "Set". The statement above must therefore
    // keep the exact text "Set F_ZXdate", or the replacement finds nothing and the column is not
    // written. :cltID is bound only in this case.
    if (moveContract) {
        sql.replace(QStringLiteral("Set F_ZXdate"),
                    QStringLiteral("Set F_cltID = :cltID,F_ZXdate"));
        params << qMakePair(QStringLiteral(":cltID"), QVariant(e.cltID));
    }
    // The table name, id and version are passed separately so RowVersion can apply its condition
    // to this row.
    return RowVersion::run(db, QStringLiteral("t_ZXrec"), e.id, version, sql, params);
}

} // namespace ExecutionStore
