#pragma once

#include "data/Database.h"
#include "data/Session.h"
#include "data/SqlBuilder.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The five list screens of contract records (receipts, execution, changes,
// attachments, goods lines): what each lists and how, and the statements of
// their lists and value lists. Each row is one record left-joined with its
// contract's header. Every value is bound; the windows hand values only.
namespace RecordListStore {

enum class Kind
{
    Receipts,
    Execution,
    Changes,
    Attachments,
    Goods
};
inline constexpr int kKindCount = 5;

// One entry of "查询类型：": its caption and the column its text is searched
// in (empty: the entry adds nothing).
struct SearchColumn
{
    QString caption;
    QString column;
};

// Where a kind of the value list takes its values from.
enum class ValueSource
{
    Projects,
    ContractNames,
    Statuses,
    Employees,
    Departments,
    ChangeItems, // fixed values, no statement
    GoodsNames,
    GoodsTypes
};

// One entry of the list-type selector: the value column's title, the source
// and the list column a chosen value is compared with.
struct ValueKind
{
    QString entry;
    QString title;
    ValueSource source;
    QString column;
};

struct Definition
{
    Kind kind;
    QString className;
    QString caption;
    QString table;
    QString alias;
    // select ... where (1=1)
    QString baseSql;
    // The date the range applies to; empty for no range (goods lines).
    QString dateColumn;
    bool datesTicked = true;
    QList<SearchColumn> searchColumns;
    QList<ValueKind> valueKinds;
    QString orderColumn;
    QString loadLayout;
    QString saveLayout;
    QString reportTemplate;
    QString exportTitle;
    // The delete question: head + the row's value of deleteField + tail.
    QString deleteHead;
    QString deleteField;
    QString deleteTail;
    bool deleteNamesDay = true; // deleteField holds a date
    // Columns shown blank when they hold the no-date value.
    QStringList dateFields;
};

// A caption of a Definition in the interface's language.
QString shown(const QString& text);
const Definition& definition(Kind kind);
const QList<Kind>& kinds();

// The filters of a screen as its controls hold them.
struct Filter
{
    int searchColumn = -1; // index into Definition::searchColumns; -1 none
    QString searchText;
    bool fromTicked = false;
    QDate from;
    bool toTicked = false;
    QDate to;
    int valueKind = -1; // index into Definition::valueKinds
    bool valueChosen = false;
    QString value;
};

// The list statement: base, operator restriction (also on goods lines),
// date range ("至" takes in the whole day: entry times carry a time of day),
// the search (a chosen column with an empty text still asks the column to
// be given), the value-list condition, the order.
SqlBuilder listStatement(const SqlDialect& dialect, const Definition& def, const Filter& filter,
                         const SessionData& session);

// The statement of a kind of the value list (none for the change items).
SqlBuilder valueListStatement(const SqlDialect& dialect, const ValueKind& kind,
                              const SessionData& session);
// The values of a kind of the value list, in the source's order, duplicates
// kept. The contract names are those of the contracts the operator may see.
bool valueListNames(Database& db, const ValueKind& kind, const SessionData& session,
                    QStringList* out, QString* error = nullptr);

// The twelve change items.
const QStringList& changeItems();

// The question "删除" asks about a row whose deleteField holds `value`.
QString deleteQuestion(const Definition& def, const QVariant& value);

} // namespace RecordListStore
