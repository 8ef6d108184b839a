/*
 * Writes goods lines to t_GDrec and fills them from the t_goods catalogue. insert and update share
 * valueParams. update adds the row-version increment and condition and can also move the line to
 * another contract. takeFromCatalogue copies the catalogue's descriptive columns and price into an
 * existing line, leaving the quantity and totals to the caller.
 */
#include "records/GoodsLineStore.h"

namespace GoodsLineStore {

namespace {

SqlParams valueParams(const GoodsLine& l)
{
    // The text columns are trimmed. The amount, price and total are bound exactly as given, so
    // nothing here recomputes the total from the amount and the price.
    return {
        {QStringLiteral(":GDcode"), l.code.trimmed()},
        {QStringLiteral(":GDname"), l.name.trimmed()},
        {QStringLiteral(":type"), l.type.trimmed()},
        {QStringLiteral(":spec"), l.spec.trimmed()},
        {QStringLiteral(":unit"), l.unit.trimmed()},
        {QStringLiteral(":amount"), l.amount},
        {QStringLiteral(":price"), l.price},
        {QStringLiteral(":totalprice"), l.totalPrice},
        {QStringLiteral(":memo1"), l.memo1},
    };
}

} // namespace

bool insert(Database& db, GoodsLine* l, QString* error)
{
    SqlParams params = valueParams(*l);
    params << qMakePair(QStringLiteral(":cltID"), QVariant(l->cltID));
    QSqlQuery q = db.prepare(
        QStringLiteral("Insert into t_GDrec(F_cltID,F_GDcode,F_GDname,F_type,F_spec,F_unit,"
                       "F_price,F_amount,F_totalPrice,F_memo1) "
                       "Values(:cltID,:GDcode,:GDname,:type,:spec,:unit,:price,:amount,"
                       ":totalprice,:memo1)"),
        params, error);
    if (!db.exec(q, error))
        return false;
    l->id = db.lastInsertedId();
    return true;
}

RowVersion::Result update(Database& db, const GoodsLine& l, int version, bool moveContract)
{
    SqlParams params = valueParams(l);
    QString sql =
        QStringLiteral("Update t_GDrec Set F_GDcode = :GDcode,F_GDname = :GDname,F_type = :type,"
                       "F_spec = :spec,F_unit = :unit,F_amount = :amount,F_price = :price,"
                       "F_totalprice = :totalprice,F_memo1 = :memo1,") +
        RowVersion::increment() + QStringLiteral(" Where ") + RowVersion::condition();
    // This is the same splice as in the other stores. The statement must keep the exact text "Set
    // F_GDcode" for F_cltID to be added.
    if (moveContract) {
        sql.replace(QStringLiteral("Set F_GDcode"),
                    QStringLiteral("Set F_cltID = :cltID,F_GDcode"));
        params << qMakePair(QStringLiteral(":cltID"), QVariant(l.cltID));
    }
    return RowVersion::run(db, QStringLiteral("t_GDrec"), l.id, version, sql, params);
}

bool takeFromCatalogue(Database& db, const QString& code, GoodsLine* line, QString* error)
{
    QSqlQuery q = db.prepare(QStringLiteral("select F_code, F_name, F_type, F_spec, F_unit, "
                                            "F_price from t_goods where F_code = :code"),
                             {{QStringLiteral(":code"), code}}, error);
    if (!db.exec(q, error))
        return false;
    // A code missing from the catalogue is not a query failure. The error text is cleared so the
    // caller can tell the two cases apart, and `line` is left untouched.
    if (!q.next()) {
        if (error)
            error->clear();
        return false;
    }
    // Values are read by position, in the order of the select list above.
    line->code = q.value(0).toString();
    line->name = q.value(1).toString();
    line->type = q.value(2).toString();
    line->spec = q.value(3).toString();
    line->unit = q.value(4).toString();
    line->price = q.value(5).toDouble();
    return true;
}

} // namespace GoodsLineStore
