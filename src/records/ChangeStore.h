#pragma once

#include "data/Database.h"
#include "data/RowVersion.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// One t_BGrec row as the change windows edit it. Before and after are the
// values as text: dates yyyy-MM-dd, amounts plain numbers ("0" for zero),
// other texts without leading and trailing blanks.
struct ChangeRecord
{
    qint64 id = 0;
    int cltID = -1;
    QString htCode; // F_HTcode, F_HTname: the contract's, copied
    QString htName;
    QDate stDate; // F_STdate, application
    QDate bgDate; // F_BGdate, the change takes effect
    QString item; // F_BGitem
    QString before;
    QString after;
    QString reason;
    QString applicant; // F_STemp
    QString memo1;
    QString operName;
    QDate editDate;
};

// The change items and the statements of the change windows. They run
// inside the caller's transaction; every value is bound.
namespace ChangeStore {

// How the before and after values of an item are entered.
enum class ItemKind
{
    Text,       // a text box
    PickedText, // a text box with a pick button (contract type, counterparts)
    PickList,   // an editable pick list of a code list
    Date,
    Amount
};

struct Item
{
    QString caption;  // the entry of "变更项目："
    ItemKind kind;    // the boxes of before and after
    QString codeList; // PickList: the code list (CodeStore key)
    QString column;   // the contract column the change applies to
};

// The twelve change items, in the order of the pick list.
const QList<Item>& items();
QStringList itemCaptions();
// The position of an item text (blanks around it ignored); -1 for a text
// that is not one of the twelve.
int itemIndex(const QString& text);
// The items whose pick button picks a counterpart (甲方单位, 乙方单位), and
// the contract type's.
constexpr int kTypeItem = 1;
bool picksCounterpart(int item);

// Before and after as stored.
QString dateText(const QDate& date);
QString amountText(double amount);

// The contract's current value of the item's column; `found` false when
// no contract has that link number. Dates come as they are stored
// (a date not given as its no-date or open-end value), amounts as numbers.
bool contractValue(Database& db, int cltID, int item, QVariant* value, bool* found,
                   QString* error = nullptr);

// Adds the record, not approved; the new F_ID goes into `record->id`.
bool insert(Database& db, ChangeRecord* record, QString* error = nullptr);
// Rewrites the record F_ID = record.id; its approval (approver and date)
// stays as it is. `moveContract` also writes the contract (F_cltID,
// F_HTcode, F_HTname): the list variant, where another contract may have
// been picked.
RowVersion::Result update(Database& db, const ChangeRecord& record, int version, bool moveContract);

// Writes the after value, as recorded, into the item's contract column of
// the contract with that link number. Fails for an item that is not one of
// the twelve and when no contract has that link number.
bool applyToContract(Database& db, int cltID, int item, const QString& after,
                     QString* error = nullptr);

} // namespace ChangeStore
