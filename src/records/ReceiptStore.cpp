/*
 * Writes receipt records to t_SKrec and supplies the statement that lists one contract's receipts.
 * insert and update share valueParams. Dates that may be absent are bound through
 * StoredDate::toStored together with their given flags. update runs under RowVersion and can also
 * move the receipt to another contract.
 */
#include "records/ReceiptStore.h"

#include "contracts/ContractQuery.h"

namespace ReceiptStore {

namespace {

SqlParams valueParams(const Receipt& r)
{
    return {
        {QStringLiteral(":date"), r.date.toString(QStringLiteral("yyyy-MM-dd"))},
        {QStringLiteral(":OldCode"), r.oldCode.trimmed()},
        {QStringLiteral(":YSprice"), r.ysPrice},
        {QStringLiteral(":YSdate"), StoredDate::toStored(r.ysDateGiven, r.ysDate)},
        {QStringLiteral(":SKprice"), r.skPrice},
        {QStringLiteral(":SKdate"), StoredDate::toStored(r.skDateGiven, r.skDate)},
        {QStringLiteral(":KPprice"), r.kpPrice},
        {QStringLiteral(":memo1"), r.memo1},
        {QStringLiteral(":OperName"), r.operName.trimmed()},
    };
}

} // namespace

bool insert(Database& db, Receipt* r, QString* error)
{
    SqlParams params = valueParams(*r);
    // :cltID is bound only on insert and on an update that moves the receipt.
    params.prepend({QStringLiteral(":cltID"), r->cltID});
    QSqlQuery q =
        db.prepare(QStringLiteral("Insert into t_SKrec(F_cltID,F_date,F_Oldcode,F_YSprice,F_YSdate,"
                                  "F_SKprice,F_SKdate,F_KPprice,F_memo1,F_operName) "
                                  "Values(:cltID,:date,:OldCode,:YSprice,:YSdate,:SKprice,:SKdate,"
                                  ":KPprice,:memo1,:OperName)"),
                   params, error);
    if (!db.exec(q, error))
        return false;
    r->id = db.lastInsertedId();
    return true;
}

RowVersion::Result update(Database& db, const Receipt& r, int version, bool moveContract)
{
    SqlParams params = valueParams(r);
    QString sql =
        QStringLiteral(
            "Update t_SKrec Set F_date = :date,F_OldCode = :OldCode, F_YSprice = :YSprice,"
            "F_YSdate = :YSdate,F_SKprice = :SKprice, F_SKdate = :SKdate,F_KPprice = :KPprice,"
            "F_memo1 = :memo1, F_OperName = :OperName,") +
        RowVersion::increment() + QStringLiteral(" Where ") + RowVersion::condition();
    if (moveContract) {
        // The statement must keep the exact text "Set F_date" for F_cltID to be written.
        sql.replace(QStringLiteral("Set F_date"), QStringLiteral("Set F_cltID = :cltID,F_date"));
        params.append({QStringLiteral(":cltID"), r.cltID});
    }
    return RowVersion::run(db, QStringLiteral("t_SKrec"), r.id, version, sql, params);
}

QString contractListSql()
{
    // Every column is selected. The parameter name :F_cltID must match the one contractListParams
    // binds.
    return QStringLiteral("select * from t_SKrec where F_cltID = :F_cltID");
}

SqlParams contractListParams(int cltID)
{
    return {{QStringLiteral(":F_cltID"), cltID}};
}

} // namespace ReceiptStore
