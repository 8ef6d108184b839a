/*
 * Builds the contract list's SQL from a ContractFilter and supplies the captions and category
 * names that the filter's choices index into. searchFieldCaptions and categoryKindCaptions give
 * the operator the choices whose positions become searchField and categoryKind. statement turns
 * those positions into column names through fixed tables, so no typed text ever becomes a column
 * name. planTypeFilter should run before statement whenever typePath changes, because it alone
 * sets typeAlongDates, which statement only reads.
 */
#include "browser/ContractListQuery.h"

#include "codes/CodeStore.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/SqlDialect.h"

namespace ContractList {

namespace {

// One search choice: the untranslated caption and the Contract column that it searches.
struct SearchField
{
    const char* caption;
    const char* column;
};

// The position in this table is the searchField value, so its order must match searchFieldCaptions
// and must not be changed alone.
const SearchField kSearchFields[] = {
    {QT_TRANSLATE_NOOP("ContractList", "合同编号"), "F_code"},
    {QT_TRANSLATE_NOOP("ContractList", "合同名称"), "F_name"},
    {QT_TRANSLATE_NOOP("ContractList", "甲方单位"), "F_client1"},
    {QT_TRANSLATE_NOOP("ContractList", "甲负责人"), "F_FZR1"},
    {QT_TRANSLATE_NOOP("ContractList", "乙方单位"), "F_client2"},
    {QT_TRANSLATE_NOOP("ContractList", "乙负责人"), "F_FZR2"},
    {QT_TRANSLATE_NOOP("ContractList", "主要内容"), "F_memo1"},
    {QT_TRANSLATE_NOOP("ContractList", "异常描述"), "F_memo2"},
};

// Indexed by categoryKind, in the same order as categoryKindCaptions and the cases of
// categoryNames.
const char* const kCategoryColumns[] = {"F_status", "F_empname", "F_dept", "F_GCname"};

// The like pattern that finds the typed text anywhere, literally.
QString containsPattern(const QString& text)
{
    // Escaping comes first, so a typed percent or underscore stays literal and only the two added
    // percent signs are wildcards; "a%b" finds contracts whose field holds the three characters
    // a%b anywhere.
    return QLatin1Char('%') + SqlDialect::escapeLike(text) + QLatin1Char('%');
}

} // namespace

QStringList searchFieldCaptions()
{
    QStringList out;
    for (const SearchField& f : kSearchFields)
        out << QCoreApplication::translate("ContractList", f.caption);
    return out;
}

QStringList categoryKindCaptions()
{
    return {QCoreApplication::translate("ContractList", "合同状态"),
            QCoreApplication::translate("ContractList", "业 务 员"),
            QCoreApplication::translate("ContractList", "部    门"),
            QCoreApplication::translate("ContractList", "工程项目")};
}

SqlBuilder statement(const SqlDialect& dialect, const ContractFilter& filter,
                     const SessionData& session)
{
    SqlBuilder b(QStringLiteral("SELECT * FROM Contract WHERE (1=1) "));
    b.addRestriction(session, QStringLiteral("F_empname"), QStringLiteral("F_dept"));
    // A chosen field filters even with an empty value: like '%%' drops the
    // contracts that have no value there at all.
    if (filter.searchField >= 0 && filter.searchField < int(std::size(kSearchFields))) {
        b.addLike(dialect, QStringLiteral("AND "),
                  QString::fromLatin1(kSearchFields[filter.searchField].column),
                  containsPattern(filter.searchValue.trimmed()));
    }
    // A type includes its sub-types: their name paths begin with its own.
    if (!filter.typePath.isEmpty())
        b.addLike(dialect, QStringLiteral("AND "),
                  filter.typeAlongDates ? dialect.withoutIndex(QStringLiteral("F_type"))
                                        : QStringLiteral("F_type"),
                  SqlDialect::escapeLike(filter.typePath) + QLatin1Char('%'));
    // Any other direction, including 0, adds no direction test.
    if (filter.direction == 1)
        b.add(QStringLiteral("AND F_SFflag = 1 "));
    else if (filter.direction == 2)
        b.add(QStringLiteral("AND F_SFflag = -1 "));
    if (!filter.includeArchived)
        b.add(QStringLiteral("AND F_GDflag = 0 "));
    // The column comes only from kCategoryColumns at a kind that has just been range-checked; the
    // chosen name goes to add as its own argument and never into the text.
    if (!filter.categoryName.isEmpty() && filter.categoryKind >= 0 && filter.categoryKind < 4)
        b.add(QStringLiteral("AND %1 = %2 ")
                  .arg(QString::fromLatin1(kCategoryColumns[filter.categoryKind]),
                       QStringLiteral("%1")),
              filter.categoryName);
    b.add(QStringLiteral("ORDER BY F_date"));
    return b;
}

bool planTypeFilter(Database& db, ContractFilter* filter, QString* error)
{
    // Reset first, so an empty type or a failed count never leaves the previous plan in place.
    filter->typeAlongDates = false;
    if (filter->typePath.isEmpty())
        return true;
    // Sorting a few thousand rows found through the index is quick; a type
    // with more than a fiftieth of the contracts comes sooner along the
    // dates, a screen at a time.
    SqlBuilder under(QStringLiteral("SELECT count(*) FROM Contract WHERE (1=1) "));
    under.addLike(db.dialect(), QStringLiteral("AND "), QStringLiteral("F_type"),
                  SqlDialect::escapeLike(filter->typePath) + QLatin1Char('%'));
    bool ok = false;
    const qint64 matching = db.scalar(under.sql(), under.params(), &ok, error).toLongLong();
    if (!ok)
        return false;
    constexpr qint64 kSortedQuickly = 20000;
    // A small type keeps the index and skips the second count.
    if (matching <= kSortedQuickly)
        return true;
    const qint64 all =
        db.scalar(QStringLiteral("SELECT count(*) FROM Contract"), {}, &ok, error).toLongLong();
    if (!ok)
        return false;
    // With 30000 matching contracts, 30000*50 = 1,500,000, which exceeds 1,000,000 total rows, so
    // the type is read along the dates; with 2,000,000 total rows it keeps the index.
    filter->typeAlongDates = matching * 50 > all;
    return true;
}

bool categoryNames(Database& db, int kind, const SessionData& session, QStringList* out,
                   QString* error)
{
    switch (kind) {
    case 1:
        return CodeStore::names(db, CodeStore::kEmployees, out, error);
    case 2:
        // Only an operator with XtFlag 2 gets the list cut down to his own departments.
        return CodeStore::names(db, CodeStore::kDepartments, out, error,
                                session.XtFlag == 2 ? std::optional(session.departments())
                                                    : std::nullopt);
    case 3: {
        // Projects come straight from GCitem as distinct non-empty names in sorted order.
        out->clear();
        QSqlQuery q = db.prepare(QStringLiteral("SELECT DISTINCT F_name FROM GCitem "
                                                "WHERE F_name <> '' ORDER BY F_name"),
                                 {}, error);
        if (!db.exec(q, error))
            return false;
        while (q.next())
            *out << q.value(0).toString();
        return true;
    }
    // Kind 0 and any kind outside 1..3 both offer the statuses.
    default:
        return CodeStore::names(db, CodeStore::kStatuses, out, error);
    }
}

} // namespace ContractList
