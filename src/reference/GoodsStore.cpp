/*
 * Builds the SQL of the goods catalogue and its picker, and reads and writes single t_goods rows.
 * The list and picker queries grow a SqlBuilder from an always-true "(1=1)", so every optional
 * condition can begin with "and"; search text is escaped with SqlDialect::escapeLike and bound.
 * save() runs in a TransactionGuard of its own and takes any code it needs through the same
 * nextCode() that proposeCode() uses for display. The shown proposal and the stored code can
 * therefore differ if another add commits in between. read() maps its row through fromQuery(),
 * whose column indexes follow read()'s select list.
 */
#include "reference/GoodsStore.h"

#include "data/Database.h"
#include "data/TransactionGuard.h"

#include <QSqlQuery>

namespace GoodsStore {

namespace {

// Wraps the escaped text in '%' on both sides for a contains match: "ab" becomes "%ab%".
QString containing(const QString& text)
{
    return QLatin1Char('%') + SqlDialect::escapeLike(text) + QLatin1Char('%');
}

// Only a trailing '%', so a type path matches itself and every type that starts with it.
QString startingWith(const QString& text)
{
    return SqlDialect::escapeLike(text) + QLatin1Char('%');
}

// Hands the textually largest F_code to CodeAllocation::nextPlain at kCodeWidth digits. A failed
// read comes back as an AllocatedCode with an empty code and the error.
AllocatedCode nextCode(Database& db)
{
    bool ok = false;
    QString error;
    const QVariant largest =
        db.scalar(QStringLiteral("select max(F_code) from t_goods"), {}, &ok, &error);
    if (!ok)
        return {QString(), error};
    return CodeAllocation::nextPlain(largest.toString(), kCodeWidth);
}

// Indexes 0 to 8 follow the select list in read(), so reordering that list means changing these.
GoodsRecord fromQuery(const QSqlQuery& q)
{
    GoodsRecord g;
    g.id = q.value(0).toLongLong();
    g.code = q.value(1).toString();
    g.name = q.value(2).toString();
    g.type = q.value(3).toString();
    g.spec = q.value(4).toString();
    g.unit = q.value(5).toString();
    g.price = q.value(6).toDouble();
    g.memo = q.value(7).toString();
    g.stopped = q.value(8).toBool();
    return g;
}

} // namespace

SqlBuilder listQuery(const SqlDialect& dialect, const QString& type, const QString& search)
{
    SqlBuilder b(QStringLiteral("select * from t_goods where (1=1) "));
    if (!type.trimmed().isEmpty())
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("F_type"),
                  startingWith(type.trimmed()));
    const QString text = search.trimmed();
    // The parenthesis opened here and closed below keeps the three ORs as one group. A row must
    // match the type and at least one of code, name or memo: "F_type like 'T%' and (F_code like
    // '%ab%' or F_name ... or F_memo1 ...)".
    if (!text.isEmpty()) {
        b.addLike(dialect, QStringLiteral("and ("), QStringLiteral("F_code"), containing(text));
        b.addLike(dialect, QStringLiteral("or "), QStringLiteral("F_name"), containing(text));
        b.addLike(dialect, QStringLiteral("or "), QStringLiteral("F_memo1"), containing(text));
        b.add(QStringLiteral(") "));
    }
    b.add(QStringLiteral("order by F_code"));
    return b;
}

SqlBuilder pickerQuery(const SqlDialect& dialect, const PickerCriteria& criteria)
{
    SqlBuilder b(QStringLiteral("select * from t_goods where (1=1) "));
    // An empty IN list would match nothing: no exclusion then.
    if (!criteria.excluded.isEmpty())
        b.addList(QStringLiteral("and not (F_code in (%1)) "), criteria.excluded);
    // A contract id of 0 or more limits the list to codes that have goods lines in t_GDrec under
    // that contract. The default -1 skips the condition.
    if (criteria.contractId >= 0)
        b.add(QStringLiteral("and (F_code in (select F_GDcode from t_GDrec where F_cltID = %1)) "),
              criteria.contractId);
    if (!criteria.type.trimmed().isEmpty())
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("F_type"),
                  startingWith(criteria.type.trimmed()));
    const QString text = criteria.search.trimmed();
    // Unlike listQuery, the picker searches only code and name, not the memo.
    if (!text.isEmpty()) {
        b.addLike(dialect, QStringLiteral("and ("), QStringLiteral("F_code"), containing(text));
        b.addLike(dialect, QStringLiteral("or "), QStringLiteral("F_name"), containing(text));
        b.add(QStringLiteral(") "));
    }
    b.add(QStringLiteral("order by F_code"));
    return b;
}

AllocatedCode proposeCode(Database& db)
{
    return nextCode(db);
}

// Every exit before the commit goes through fail(), which falls back to the transaction's own
// error when no reason is given. goods is written back only after a successful commit, so a failed
// save leaves its code, id and version as they were.
bool save(Database& db, SaveMode mode, GoodsRecord* goods, QString* error, RowVersion::Result* row)
{
    TransactionGuard tx(db);
    QString why;
    auto fail = [&](const QString& reason) {
        if (error)
            *error = reason.isEmpty() ? tx.error() : reason;
        return false;
    };
    if (!tx.isActive())
        return fail(tx.error());

    QString code = goods->code.trimmed();
    // Modify keeps the typed code unless another row holds it. With goods->id 7 and code "000012"
    // held by F_ID 9, the code is cleared and a fresh one is allocated; a code held by nobody, or
    // by row 7 itself, stays.
    if (mode == Modify) {
        bool ok = false;
        const QVariant holder =
            db.scalar(QStringLiteral("select F_ID from t_goods where F_code = :code"),
                      {{QStringLiteral(":code"), code}}, &ok, &why);
        if (!ok)
            return fail(why);
        if (holder.isValid() && holder.toLongLong() != goods->id)
            code.clear();
    } else {
        code.clear();
    }
    // Also reached by a modify whose trimmed code is blank.
    if (code.isEmpty()) {
        // Read under the write lock: nobody else can take it before commit.
        const AllocatedCode next = nextCode(db);
        if (!next)
            return fail(next.error);
        code = next.code;
    }

    const SqlParams params{
        {QStringLiteral(":type"), goods->type.trimmed()},
        {QStringLiteral(":code"), code},
        {QStringLiteral(":name"), goods->name.trimmed()},
        {QStringLiteral(":spec"), goods->spec.trimmed()},
        {QStringLiteral(":unit"), goods->unit.trimmed()},
        {QStringLiteral(":price"), goods->price},
        {QStringLiteral(":memo1"), goods->memo},
        {QStringLiteral(":flag"), goods->stopped},
    };
    qint64 id = goods->id;
    if (mode == Modify) {
        const RowVersion::Result written = RowVersion::run(
            db, QStringLiteral("t_goods"), goods->id, goods->rowVersion,
            QStringLiteral("update t_goods set F_type = :type, F_code = :code, F_name = :name, "
                           "F_spec = :spec, F_unit = :unit, F_price = :price, F_memo1 = :memo1, "
                           "F_flag = :flag, %1 where %2")
                .arg(RowVersion::increment(), RowVersion::condition()),
            params);
        // The result is handed out before it is checked, so the caller sees a version conflict
        // even though save returns false.
        if (row)
            *row = written;
        if (!written.saved())
            return fail(written.error);
    } else {
        if (!db.exec(QStringLiteral("insert into t_goods(F_type, F_code, F_name, F_spec, F_unit, "
                                    "F_price, F_memo1, F_flag) values(:type, :code, :name, "
                                    ":spec, :unit, :price, :memo1, :flag)"),
                     params, &why))
            return fail(why);
        bool ok = false;
        // The new key is the largest F_ID carrying the code just written, read inside the same
        // transaction.
        id = db.scalar(QStringLiteral("select max(F_ID) from t_goods where F_code = :code"),
                       {{QStringLiteral(":code"), code}}, &ok, &why)
                 .toLongLong();
        if (!ok)
            return fail(why);
    }
    if (!tx.commit())
        return fail(tx.error());
    goods->code = code;
    goods->id = id;
    // After a modify the in-memory version goes up by one; an add starts it at 0.
    goods->rowVersion = mode == Modify ? goods->rowVersion + 1 : 0;
    return true;
}

bool read(Database& db, const QString& code, GoodsRecord* goods, QString* error)
{
    QString why;
    QSqlQuery q = db.prepare(QStringLiteral("select F_ID, F_code, F_name, F_type, F_spec, F_unit, "
                                            "F_price, F_memo1, F_Flag from t_goods "
                                            "where F_code = :code order by F_ID"),
                             {{QStringLiteral(":code"), code}}, &why);
    if (!db.exec(q, &why)) {
        if (error)
            *error = why;
        return false;
    }
    // Success clears error, so a false return with an empty error means no goods has the code.
    if (error)
        error->clear();
    // When codes are duplicated, the row with the lowest F_ID is taken.
    if (!q.next())
        return false;
    *goods = fromQuery(q);
    return true;
}

} // namespace GoodsStore
