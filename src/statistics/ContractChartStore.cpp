/*
 * Builds the grouped count-and-sum statement for the contract chart and turns its result into pie
 * slices, slice labels and chart titles. The grouping table maps each entry index to a
 * translatable title and a column name. Every accessor passes the index through validEntry, so
 * statement and chartTitle use the same entry for any input. statement turns Criteria into a
 * SqlBuilder; pieSlices then reads F_name and F_num from the returned RecordSet, and sliceLabel
 * formats each share against a total the caller passes.
 */
#include "statistics/ContractChartStore.h"

#include "data/StoredDate.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>
#include <vector>

namespace ContractChartStore {

namespace {

// title is source text for tr() under the ContractChartStore context; column is placed into the
// SQL text as it stands.
struct Grouping
{
    const char* title;
    const char* column;
};

// The array index is the entry number that Criteria::grouping and the grouping accessors use, so
// reordering rows changes which column each entry groups by.
const Grouping kGroupings[] = {
    {QT_TRANSLATE_NOOP("ContractChartStore", "合同类型"), "F_type"},
    {QT_TRANSLATE_NOOP("ContractChartStore", "业 务 员"), "F_empname"},
    {QT_TRANSLATE_NOOP("ContractChartStore", "部    门"), "F_dept"},
    {QT_TRANSLATE_NOOP("ContractChartStore", "合同状态"), "F_status"},
    {QT_TRANSLATE_NOOP("ContractChartStore", "工程项目"), "F_GCname"},
    {QT_TRANSLATE_NOOP("ContractChartStore", "甲方单位"), "F_client1"},
    {QT_TRANSLATE_NOOP("ContractChartStore", "乙方单位"), "F_client2"},
};

// Gives tr() the ContractChartStore context, matching the QT_TRANSLATE_NOOP marks, so titles are
// translated when they are looked up rather than when the table is built.
struct ChartText
{
    Q_DECLARE_TR_FUNCTIONS(ContractChartStore)
};

// Any index outside 0..groupingCount()-1 falls back to entry 0; for example, -1 or 7 both give the
// first row.
int validEntry(int entry)
{
    return entry >= 0 && entry < groupingCount() ? entry : 0;
}

} // namespace

int groupingCount()
{
    return int(std::size(kGroupings));
}

QString groupingTitle(int entry)
{
    return ChartText::tr(kGroupings[validEntry(entry)].title);
}

QString groupingColumn(int entry)
{
    return QString::fromLatin1(kGroupings[validEntry(entry)].column);
}

QStringList groupingTitles()
{
    QStringList titles;
    for (int i = 0; i < groupingCount(); ++i)
        titles << groupingTitle(i);
    return titles;
}

SqlBuilder statement(const SqlDialect& dialect, const Criteria& c, const SessionData& session)
{
    // NULL and '' are the same "nothing entered": one group, not two rows
    // that both show an empty name.
    const QString group = QStringLiteral("coalesce(%1,'')").arg(groupingColumn(c.grouping));
    // The same coalesced expression is used in the select list and in the group by clause, so each
    // F_name is exactly its group's key.
    SqlBuilder b(QStringLiteral("select %1 as F_name,count(*) as F_num,"
                                "sum(F_totalprice) as F_totalprice from Contract ")
                     .arg(group));
    // An unticked bound is the widest range the dates can take; a contract
    // whose signing date was never given (the no-date value) stays out
    // whatever the bounds.
    QDate from = c.fromTicked && c.from.isValid() ? c.from : StoredDate::kNoDate;
    // A ticked from-date earlier than kFirstGiven is raised as well, so no bound can let the
    // no-date value through.
    if (from < StoredDate::kFirstGiven)
        from = StoredDate::kFirstGiven;
    const QDate to = c.toTicked && c.to.isValid() ? c.to : StoredDate::kOpenEnd;
    b.add(QStringLiteral("where (F_date >= %1 and F_date <= %2) "), StoredDate::iso(from),
          StoredDate::iso(to));
    // Direction 1 keeps F_SFflag 1 and 2 keeps -1; any other value adds no condition.
    if (c.direction == 1)
        b.add(QStringLiteral("and F_SFflag = %1 "), 1);
    else if (c.direction == 2)
        b.add(QStringLiteral("and F_SFflag = %1 "), -1);
    // Archive 1 asks for the dialect's false literal and 2 for its true literal; any other value
    // leaves archived and unarchived contracts in.
    if (c.archive == 1 || c.archive == 2)
        b.add(QStringLiteral("and F_GDflag = %1 ").arg(dialect.boolLiteral(c.archive == 2)));
    // The session and the salesman and department column names go to the builder after the other
    // conditions, before group by.
    b.addRestriction(session, QStringLiteral("F_empName"), QStringLiteral("F_dept"));
    b.add(QStringLiteral("group by %1").arg(group));
    return b;
}

QList<Slice> pieSlices(const RecordSet& result, int keep, double least)
{
    QList<Slice> slices;
    const int nameField = result.fieldIndex(QStringLiteral("F_name"));
    const int numField = result.fieldIndex(QStringLiteral("F_num"));
    if (nameField < 0 || numField < 0)
        return slices;
    const int rows = result.rowCount();
    std::vector<int> kept(static_cast<size_t>(rows));
    std::iota(kept.begin(), kept.end(), 0);
    double rest = 0;
    // A negative keep disables the others slice, so every row becomes a slice.
    const bool others = rows > keep && keep >= 0;
    if (others) {
        // The largest groups, the earlier first among equals, then back into
        // the order of the result.
        std::stable_sort(kept.begin(), kept.end(), [&](int a, int b) {
            return result.number(a, numField) > result.number(b, numField);
        });
        for (size_t i = size_t(keep); i < kept.size(); ++i)
            rest += result.number(kept[i], numField);
        kept.resize(size_t(keep));
        std::sort(kept.begin(), kept.end());
    }
    // total is the sum of F_num over all rows. Example: counts 10, 5, 3, 1 with keep 2 keep rows
    // 10 and 5, rest 4, total 19.
    double total = rest;
    for (int row : kept)
        total += result.number(row, numField);
    slices.reserve(int(kept.size()) + 1);
    for (int row : kept) {
        const double value = result.number(row, numField);
        // The least test applies only when an others slice exists. With the numbers above and
        // least 0.3, 5 < 5.7 moves 5 into rest, which gives slices 10 and others 9.
        if (others && value < least * total)
            rest += value;
        else
            slices.append({result.text(row, nameField), value, false});
    }
    if (others)
        slices.append({othersCaption(), rest, true});
    return slices;
}

QString othersCaption()
{
    return ChartText::tr("其他");
}

QString sliceLabel(const QString& name, double value, double total)
{
    // A total of zero or less gives 0.0% instead of dividing by it.
    const double share = total > 0 ? value * 100.0 / total : 0.0;
    const QString percent = QString::number(share, 'f', 1) + QLatin1Char('%');
    // An empty group name gives the percentage alone; for example, value 1 of total 8 gives
    // "12.5%".
    return name.isEmpty() ? percent : name + QLatin1Char(' ') + percent;
}

QString chartTitle(int entry)
{
    return ChartText::tr("%1/合同档案统计分析直方图").arg(groupingTitle(entry));
}

QString initialChartTitle()
{
    return ChartText::tr("合同档案统计分析直方图");
}

} // namespace ContractChartStore
