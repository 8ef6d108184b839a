/*
 * Reads and writes one Contract row and its goods lines (t_GDrec) for the contract edit window.
 * load reads the columns of kFields by position into ContractValues. save does all its work inside
 * one TransactionGuard: for an insert it takes a new link number and, when the proposed automatic
 * code was kept, a fresh code; then it applies the pending goods lines under that link number,
 * then inserts the row or does a versioned update, and commits only if every step succeeded. The
 * other functions support the window: the next-code rule, lookups of duplicate codes and names,
 * counterpart contacts and project names, and the goods-line query.
 */
#include "contracts/ContractEditStore.h"

#include "common/RecordModel.h"
#include "data/StoredDate.h"
#include "data/TransactionGuard.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace ContractEditStore {

namespace {

QDate parseDate(const QString& text)
{
    // Only the first ten characters, the yyyy-MM-dd part, are parsed, so a stored value with a
    // time part after it still reads; any other shape gives an invalid date.
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

QVariant optional(const QDate& d, const QDate& unset)
{
    // An unset (invalid) date is replaced by the marker the caller passes: StoredDate::kNoDate for
    // begin and custom dates, StoredDate::kOpenEnd for the end date.
    return d.isValid() ? d : unset;
}

qint64 otherWith(Database& db, const QString& field, const QString& value, qint64 exceptId)
{
    // `field` is pasted into the SQL text, not bound, so only fixed column names are passed
    // (otherWithCode and otherWithName do this); the value itself is bound.
    QSqlQuery q = db.prepare(QStringLiteral("SELECT F_ID FROM Contract WHERE %1 = :v").arg(field),
                             {{QStringLiteral(":v"), value}});
    // A failed query also gives -1, so callers cannot tell a failure from "no other contract".
    if (!db.exec(q))
        return -1;
    // Rows are scanned until one whose F_ID differs from exceptId turns up, so a contract is never
    // reported as its own duplicate.
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        if (id != exceptId)
            return id;
    }
    return -1;
}

// load reads these columns by position, so adding or moving a column here needs the same change,
// at the same place, in load.
const QString kFields = QStringLiteral(
    "F_ID,F_cltID,F_code,F_name,F_type,F_empName,F_editDate,F_date,F_totalPrice,F_beginDate,"
    "F_endDate,F_status,F_memo1,F_memo2,F_filePath,F_GDflag,F_GDpath,F_client1,F_client2,"
    "F_FZR1,F_FZR2,F_SFflag,F_priceUnit,F_dept,F_ZF1,F_ZF2,F_ZF3,F_ZF4,F_ZF5,F_SZ1,F_SZ2,"
    "F_SZ3,F_RQ1,F_RQ2,F_RQ3,F_GCcode,F_GCname,F_SHemp,F_rowver");

} // namespace

bool load(Database& db, qint64 id, ContractValues* v, QString* error)
{
    QSqlQuery q =
        db.prepare(QStringLiteral("SELECT %1 FROM Contract WHERE F_ID = :id").arg(kFields),
                   {{QStringLiteral(":id"), id}}, error);
    if (!db.exec(q, error))
        return false;
    if (!q.next()) {
        if (error)
            *error = QCoreApplication::translate("ContractEditStore", "合同记录不存在");
        return false;
    }
    // Every read advances the same index i, through the text/number lambdas or through
    // q.value(i++), so each statement consumes exactly one column of kFields in order.
    int i = 0;
    auto text = [&] { return q.value(i++).toString(); };
    auto number = [&] { return q.value(i++).toDouble(); };
    v->id = q.value(i++).toLongLong();
    v->cltID = q.value(i++).toInt();
    v->code = text();
    v->name = text();
    v->type = text();
    v->empName = text();
    v->editDate = parseDate(text());
    v->date = parseDate(text());
    v->totalPrice = number();
    v->beginDate = StoredDate::optionalDate(text());
    v->endDate = StoredDate::endDate(text());
    v->status = text();
    v->memo1 = text();
    v->memo2 = text();
    v->filePath = text();
    // Any non-zero stored flag reads as archived.
    v->gdFlag = q.value(i++).toInt() != 0;
    v->gdPath = text();
    v->client1 = text();
    v->client2 = text();
    v->fzr1 = text();
    v->fzr2 = text();
    // Any stored value other than -1, including 0 or null, reads as 1 (receipt).
    v->sfFlag = q.value(i++).toInt() == -1 ? -1 : 1;
    v->priceUnit = text();
    v->dept = text();
    // The five custom texts (F_ZF1..5), three numbers (F_SZ1..3) and three dates (F_RQ1..3) fill
    // the arrays in array order, which matches their order in kFields.
    for (QString& z : v->zf)
        z = text();
    for (double& s : v->sz)
        s = number();
    for (QDate& r : v->rq)
        r = StoredDate::optionalDate(text());
    v->gcCode = text();
    v->gcName = text();
    v->shEmp = text();
    v->rowVersion = q.value(i++).toInt();
    return true;
}

bool hasNumberedTail(const QString& code)
{
    // Codes shorter than four characters never have a numbered tail.
    if (code.size() < 4)
        return false;
    for (const QChar c : code.right(4)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString contractCodeAfter(const QString& lastCode)
{
    // Codes without four trailing digits restart the numbering at "0001".
    if (lastCode.size() <= 3 || !hasNumberedTail(lastCode))
        return QStringLiteral("0001");
    // Examples: "HT0041" gives serial 42 and so "HT0042"; "X9999" gives (10000 + 9999 + 1) % 10000
    // = 0 and so "X0000". The prefix before the four digits is kept as it is.
    const int serial = (10000 + lastCode.right(4).toInt() + 1) % 10000;
    return lastCode.left(lastCode.size() - 4) +
           QStringLiteral("%1").arg(serial, 4, 10, QLatin1Char('0'));
}

QString nextContractCode(Database& db, QString* error)
{
    bool ok = false;
    // "Most recently added" means the highest F_ID, not the highest code. On failure ok is false,
    // the empty string yields "0001", and `error` carries the reason, which save checks.
    const QVariant last = db.scalar(
        QStringLiteral("SELECT F_code FROM Contract ORDER BY F_ID DESC LIMIT 1"), {}, &ok, error);
    return contractCodeAfter(ok ? last.toString() : QString());
}

int nextLinkNumber(Database& db)
{
    bool ok = false;
    // On an empty table max() gives null, which toInt turns into 0, so the first link number is 1.
    // A failure returns 0, which save rejects.
    const QVariant largest =
        db.scalar(QStringLiteral("SELECT max(F_cltID) FROM Contract"), {}, &ok);
    return ok ? largest.toInt() + 1 : 0;
}

qint64 otherWithCode(Database& db, const QString& code, qint64 exceptId)
{
    return otherWith(db, QStringLiteral("F_code"), code, exceptId);
}

qint64 otherWithName(Database& db, const QString& name, qint64 exceptId)
{
    return otherWith(db, QStringLiteral("F_name"), name, exceptId);
}

QString counterpartContact(Database& db, const QString& name)
{
    // Only the first matching client is used; no match gives an empty string.
    return db
        .scalar(QStringLiteral("SELECT F_linkMan FROM Client WHERE F_name = :n LIMIT 1"),
                {{QStringLiteral(":n"), name}})
        .toString();
}

QString projectName(Database& db, const QString& code)
{
    return db
        .scalar(QStringLiteral("SELECT F_name FROM GCitem WHERE F_code = :c LIMIT 1"),
                {{QStringLiteral(":c"), code}})
        .toString();
}

QString goodsSql()
{
    // The :F_cltID placeholder is bound by goodsParams, so the two must keep the same name.
    return QStringLiteral("SELECT * FROM t_GDrec WHERE F_cltID = :F_cltID ORDER BY F_ID");
}

SqlParams goodsParams(int cltID)
{
    return {{QStringLiteral(":F_cltID"), cltID}};
}

namespace {

// Lines added but left without goods code and name are dropped; every line
// kept goes under the link number.
void prepareLines(RecordModel* goods, int cltID)
{
    // The loop walks backwards so that removing a row does not shift the rows still to be visited.
    // A null F_ID marks a line never saved; only such lines with both code and name blank are
    // dropped, while saved lines are kept even when blank.
    for (int row = goods->rowCount() - 1; row >= 0; --row) {
        const bool added = goods->value(row, QStringLiteral("F_ID")).isNull();
        if (added && goods->text(row, QStringLiteral("F_GDcode")).trimmed().isEmpty() &&
            goods->text(row, QStringLiteral("F_GDname")).trimmed().isEmpty())
            goods->removeRows(row, 1);
    }
    // Every remaining line is given the final link number, so for an insert the lines added before
    // that number was known end up under it. Only rows whose link number differs are changed.
    for (int row = 0; row < goods->rowCount(); ++row) {
        if (goods->value(row, QStringLiteral("F_cltID")).toInt() != cltID)
            goods->setValue(row, QStringLiteral("F_cltID"), cltID);
    }
}

} // namespace

// Text values are written trimmed, and sfFlag is normalized to -1 or 1. F_ID, F_rowver and F_SHemp
// are not in the list, so saving never writes the approver from ContractValues.
RowVersion::Fields storedFields(const ContractValues& v, int cltID, const QString& code)
{
    RowVersion::Fields f = {
        {QStringLiteral("F_cltID"), cltID},
        {QStringLiteral("F_code"), code},
        {QStringLiteral("F_name"), v.name.trimmed()},
        {QStringLiteral("F_type"), v.type.trimmed()},
        {QStringLiteral("F_empName"), v.empName.trimmed()},
        {QStringLiteral("F_date"), v.date},
        {QStringLiteral("F_totalPrice"), v.totalPrice},
        {QStringLiteral("F_beginDate"), optional(v.beginDate, StoredDate::kNoDate)},
        {QStringLiteral("F_endDate"), optional(v.endDate, StoredDate::kOpenEnd)},
        {QStringLiteral("F_status"), v.status.trimmed()},
        {QStringLiteral("F_memo1"), v.memo1.trimmed()},
        {QStringLiteral("F_filePath"), v.filePath.trimmed()},
        {QStringLiteral("F_memo2"), v.memo2.trimmed()},
        {QStringLiteral("F_GDflag"), v.gdFlag},
        {QStringLiteral("F_GDpath"), v.gdPath.trimmed()},
        {QStringLiteral("F_editDate"), v.editDate},
        {QStringLiteral("F_client1"), v.client1.trimmed()},
        {QStringLiteral("F_client2"), v.client2.trimmed()},
        {QStringLiteral("F_FZR1"), v.fzr1.trimmed()},
        {QStringLiteral("F_FZR2"), v.fzr2.trimmed()},
        {QStringLiteral("F_SFflag"), v.sfFlag == -1 ? -1 : 1},
        {QStringLiteral("F_priceUnit"), v.priceUnit.trimmed()},
        {QStringLiteral("F_dept"), v.dept.trimmed()},
    };
    // Column names are built from array positions, so zf[0] goes to F_ZF1, sz[2] to F_SZ3, and so
    // on.
    for (int i = 0; i < 5; ++i)
        f.append({QStringLiteral("F_ZF%1").arg(i + 1), v.zf[size_t(i)]});
    for (int i = 0; i < 3; ++i)
        f.append({QStringLiteral("F_SZ%1").arg(i + 1), v.sz[size_t(i)]});
    for (int i = 0; i < 3; ++i)
        f.append(
            {QStringLiteral("F_RQ%1").arg(i + 1), optional(v.rq[size_t(i)], StoredDate::kNoDate)});
    f.append({QStringLiteral("F_GCcode"), v.gcCode.trimmed()});
    f.append({QStringLiteral("F_GCname"), v.gcName.trimmed()});
    return f;
}

SaveResult save(Database& db, bool insert, const ContractValues& v, int cltID, RecordModel* goods,
                const QString& autoCode, bool uniqueCode)
{
    SaveResult r;
    // Every early return below leaves the guard uncommitted; per the save contract, nothing is
    // written then.
    TransactionGuard guard(db);
    if (!guard.isActive()) {
        r.error = guard.error();
        return r;
    }
    QString code = v.code.trimmed();
    if (insert) {
        // Both numbers are taken here, under the write lock.
        cltID = nextLinkNumber(db);
        // For an insert, the cltID passed in is ignored and replaced by the number taken here.
        if (cltID <= 0) {
            r.error = QCoreApplication::translate("ContractEditStore", "无法取得合同关联号");
            return r;
        }
        // A code the user typed is kept. Only the window's untouched proposal is drawn again here,
        // because another workstation may have saved that same code since it was proposed.
        if (!autoCode.isEmpty() && code == autoCode.trimmed()) {
            QString error;
            code = nextContractCode(db, &error);
            // nextContractCode reports failure only through its error text, so an empty error
            // means success.
            if (!error.isEmpty()) {
                r.error = error;
                return r;
            }
            // With uniqueCode, a clash between the fresh code and any contract (exceptId -1)
            // aborts the save with duplicateCode set.
            if (uniqueCode && otherWithCode(db, code, -1) >= 0) {
                r.duplicateCode = true;
                r.error = QCoreApplication::translate("ContractEditStore", "合同编号重复");
                return r;
            }
        }
    }
    // Goods lines are written before the contract row, under the final link number. If
    // applyPending fails, its reason is already in r.error.
    if (goods) {
        prepareLines(goods, cltID);
        if (!goods->applyPending(db, QStringLiteral("t_GDrec"), goodsParams(cltID), &r.error))
            return r;
    }
    const RowVersion::Fields fields = storedFields(v, cltID, code);
    if (insert) {
        QStringList columns, placeholders;
        SqlParams p;
        // Placeholders :f0, :f1, … follow the field order, so each value binds to its own column.
        // F_SHemp is written as an empty literal on insert.
        for (int i = 0; i < fields.size(); ++i) {
            columns << fields.at(i).first;
            placeholders << QStringLiteral(":f%1").arg(i);
            p.append({placeholders.last(), fields.at(i).second});
        }
        QSqlQuery q = db.prepare(
            QStringLiteral("INSERT INTO Contract(%1,F_SHemp) VALUES(%2,'')")
                .arg(columns.join(QLatin1Char(',')), placeholders.join(QLatin1Char(','))),
            p, &r.error);
        // prepare reports its failure only through r.error, so that is checked before exec runs.
        if (!r.error.isEmpty() || !db.exec(q, &r.error))
            return r;
        r.id = db.lastInsertedId();
    } else {
        // The update succeeds only while the stored row still has v.rowVersion. On a conflict
        // r.row describes it, and r.error takes its message.
        r.row = RowVersion::update(db, QStringLiteral("Contract"), v.id, v.rowVersion, fields);
        if (!r.row.saved()) {
            r.error = r.row.error;
            return r;
        }
        r.id = v.id;
        r.rowVersion = r.row.version;
    }
    if (!guard.commit()) {
        r.error = guard.error();
        return r;
    }
    // ok, cltID and code are set only after the commit has succeeded.
    r.ok = true;
    r.cltID = cltID;
    r.code = code;
    return r;
}

} // namespace ContractEditStore
