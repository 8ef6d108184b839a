/*
 * Defines the twelve change items, each tying a caption and an entry kind to a Contract column,
 * along with the statements that write t_BGrec rows and apply a change to a contract. An item's
 * position is the shared key: itemIndex maps a caption to a position, and contractValue and
 * applyToContract turn a position into a column through itemAt. As a result, only columns from the
 * table reach SQL text. insert and update share valueParams, and update adds the contract columns
 * when moving a record, then runs through RowVersion.
 */
#include "records/ChangeStore.h"

#include "codes/CodeStore.h"
#include "common/NumberText.h"
#include "data/RowVersion.h"
#include "data/StoredDate.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <cmath>

namespace ChangeStore {

namespace {

// Turns the UTF-8 literals of the item table into QString.
QString S(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

const Item* itemAt(int item)
{
    // An out-of-range position gives nullptr, which callers treat as "no such item".
    return item >= 0 && item < items().size() ? &items().at(item) : nullptr;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Dates go through dateText; item, reason, applicant and memo1 are trimmed; before, after and
// operName are bound as given.
SqlParams valueParams(const ChangeRecord& r)
{
    return {
        {QStringLiteral(":STdate"), dateText(r.stDate)},
        {QStringLiteral(":BGitem"), r.item.trimmed()},
        {QStringLiteral(":BGbegin"), r.before},
        {QStringLiteral(":BGend"), r.after},
        {QStringLiteral(":BGreason"), r.reason.trimmed()},
        {QStringLiteral(":STemp"), r.applicant.trimmed()},
        {QStringLiteral(":memo1"), r.memo1.trimmed()},
        {QStringLiteral(":OperName"), r.operName},
        {QStringLiteral(":editDate"), dateText(r.editDate)},
        {QStringLiteral(":BGdate"), dateText(r.bgDate)},
    };
}

SqlParams contractParams(const ChangeRecord& r)
{
    return {
        {QStringLiteral(":cltID"), r.cltID},
        {QStringLiteral(":HTcode"), r.htCode.trimmed()},
        {QStringLiteral(":HTname"), r.htName.trimmed()},
    };
}

} // namespace

const QList<Item>& items()
{
    // Built once. The order is the pick list's, and code relies on positions: 1 is the contract
    // type (kTypeItem), and 9 and 10 are the two counterpart columns checked by picksCounterpart.
    static const QList<Item> all{
        {S("合同名称"), ItemKind::Text, QString(), S("F_name")},
        {S("合同类型"), ItemKind::PickedText, QString(), S("F_type")},
        {S("业务员"), ItemKind::PickList, CodeStore::kEmployees, S("F_empName")},
        {S("签订日期"), ItemKind::Date, QString(), S("F_date")},
        {S("所属部门"), ItemKind::PickList, CodeStore::kDepartments, S("F_dept")},
        {S("合同金额"), ItemKind::Amount, QString(), S("F_totalprice")},
        {S("币种"), ItemKind::PickList, CodeStore::kCurrencies, S("F_priceUnit")},
        {S("合同开始日期"), ItemKind::Date, QString(), S("F_beginDate")},
        {S("合同截止日期"), ItemKind::Date, QString(), S("F_endDate")},
        {S("甲方单位"), ItemKind::PickedText, QString(), S("F_client1")},
        {S("乙方单位"), ItemKind::PickedText, QString(), S("F_client2")},
        {S("合同主要内容"), ItemKind::Text, QString(), S("F_memo1")},
    };
    return all;
}

QStringList itemCaptions()
{
    QStringList out;
    for (const Item& i : items())
        out << i.caption;
    return out;
}

int itemIndex(const QString& text)
{
    // For example, " 币种 " gives 6.
    const QString t = text.trimmed();
    for (int i = 0; i < items().size(); ++i) {
        if (items().at(i).caption == t)
            return i;
    }
    return -1;
}

bool picksCounterpart(int item)
{
    // These are the positions of F_client1 and F_client2 in items(); reordering items() must move
    // these numbers with them.
    return item == 9 || item == 10;
}

QString dateText(const QDate& date)
{
    return StoredDate::iso(date);
}

QString amountText(double amount)
{
    // The amount box holds four decimals; "-0" would read as a change.
    const double rounded = std::round(amount * 10000.0) / 10000.0;
    return PlainNumber(rounded == 0 ? 0.0 : rounded);
}

bool contractValue(Database& db, int cltID, int item, QVariant* value, bool* found, QString* error)
{
    *value = QVariant();
    *found = false;
    const Item* it = itemAt(item);
    // An unknown item is a success with found false and a null value.
    if (!it)
        return true;
    // The column comes from the table of items above, never from typed text.
    QSqlQuery q = db.prepare(
        QStringLiteral("select %1 as f_name from Contract where F_cltID = :cltID").arg(it->column),
        {{QStringLiteral(":cltID"), cltID}}, error);
    if (!db.exec(q, error))
        return false;
    // With no contract row, found stays false.
    if (q.next()) {
        *found = true;
        *value = q.value(0);
    }
    return true;
}

bool insert(Database& db, ChangeRecord* r, QString* error)
{
    SqlParams params = contractParams(*r) + valueParams(*r);
    // A new record starts unapproved: an empty approver and the no-date text as approval date.
    params << qMakePair(QStringLiteral(":PZemp"), QVariant(QStringLiteral("")))
           << qMakePair(QStringLiteral(":PZdate"), QVariant(StoredDate::noDateText()));
    QSqlQuery q = db.prepare(
        QStringLiteral("Insert into t_BGrec(F_cltID,F_STdate,F_BGitem,F_HTcode,F_HTname,"
                       "F_BGbegin,F_BGend,F_BGreason,F_STemp,F_memo1,F_PZemp,F_PZdate,F_operName,"
                       "F_editDate,F_BGdate) "
                       "Values(:cltID,:STdate,:BGitem,:HTcode,:HTname,:BGbegin,:BGend,:BGreason,"
                       ":STemp,:memo1,:PZemp,:PZdate,:OperName,:editDate,:BGdate)"),
        params, error);
    if (!db.exec(q, error))
        return false;
    r->id = db.lastInsertedId();
    return true;
}

RowVersion::Result update(Database& db, const ChangeRecord& r, int version, bool moveContract)
{
    SqlParams params = valueParams(r);
    // The approval is the approval command's: a modified record keeps it.
    QString sql =
        QStringLiteral(
            "Update t_BGrec Set F_STdate = :STdate,F_BGitem = :BGitem,F_BGbegin = :BGbegin,"
            "F_BGend = :BGend,F_BGreason = :BGreason,F_STemp = :STemp,F_memo1 = :memo1,"
            "F_OperName = :OperName,F_editDate = :editDate,F_BGdate = :BGdate,") +
        RowVersion::increment() + QStringLiteral(" Where ") + RowVersion::condition();
    // The contract columns are spliced in just before F_STdate in the Set list; the text "Set
    // F_STdate" in the statement above must stay as it is for this to match.
    if (moveContract) {
        sql.replace(QStringLiteral("Set F_STdate"),
                    QStringLiteral("Set F_cltID = :cltID,F_HTcode = :HTcode,F_HTname = :HTname,"
                                   "F_STdate"));
        params << contractParams(r);
    }
    return RowVersion::run(db, QStringLiteral("t_BGrec"), r.id, version, sql, params);
}

bool applyToContract(Database& db, int cltID, int item, const QString& after, QString* error)
{
    const Item* it = itemAt(item);
    if (!it) {
        setError(error,
                 QCoreApplication::translate("ChangeStore", "该变更项目不能应用到合同台帐中！"));
        return false;
    }
    QVariant value = after;
    // For amounts, the value is bound as a number (text that is not a number gives 0); every other
    // kind is bound as the recorded text.
    if (it->kind == ItemKind::Amount)
        value = after.toDouble();
    // The column name comes from the item table, and the Set list also bumps the contract's row
    // version; there is no version condition, so the change applies whatever version the contract
    // has.
    QSqlQuery q =
        db.prepare(QStringLiteral("update Contract set %1 = :value,%2 where F_cltID = :cltID")
                       .arg(it->column, RowVersion::increment()),
                   {{QStringLiteral(":value"), value}, {QStringLiteral(":cltID"), cltID}}, error);
    if (!db.exec(q, error))
        return false;
    if (q.numRowsAffected() < 1) {
        // An applied change is never recorded without its contract.
        setError(
            error,
            QCoreApplication::translate("ChangeStore", "没有合同联系号为 %1 的合同").arg(cltID));
        return false;
    }
    return true;
}

} // namespace ChangeStore
