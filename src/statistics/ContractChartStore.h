#pragma once

#include "common/RecordSet.h"
#include "data/Session.h"
#include "data/SqlBuilder.h"
#include "data/SqlDialect.h"

#include <QDate>
#include <QList>
#include <QString>

// The contract chart: contracts counted and their amounts summed for each
// value of one contract column, within a signing-date range, a direction of
// money and an archive state. The result has the columns F_name, F_num and
// F_totalprice, one row per group in the order the database returns them.
namespace ContractChartStore {

// The entries of "统计方式", in order; the titles keep their blanks.
int groupingCount();
QString groupingTitle(int entry);
QString groupingColumn(int entry);
QStringList groupingTitles();

struct Criteria
{
    int grouping = 0;  // 0..6; anything else counts as 0
    int direction = 0; // 0 all, 1 receipts (F_SFflag 1), 2 payments (-1)
    int archive = 0;   // 0 all, 1 not archived, 2 archived
    bool fromTicked = false;
    QDate from;
    bool toTicked = false;
    QDate to;
};

// The grouped statement. A contract without a signing date (none stored, or
// the no-date value) is never counted; a NULL grouping value and an empty one
// are one group with an empty name.
SqlBuilder statement(const SqlDialect& dialect, const Criteria& criteria,
                     const SessionData& session);

// One slice of the pie.
struct Slice
{
    QString name;
    double value = 0; // F_num
    bool others = false;
};

// The slices for a result: every group while there are at most `keep`;
// otherwise the `keep` largest (by F_num, in result order) and one slice
// "其他" holding the rest, which then also takes the kept groups smaller than
// `least` of the whole (their marks could not be read beside each other).
QList<Slice> pieSlices(const RecordSet& result, int keep = 15, double least = 0.01);
// The caption of the slice that holds the rest.
QString othersCaption();
// The mark of a slice: its name and its share of the whole, "乙方 12.5%".
QString sliceLabel(const QString& name, double value, double total);

// The chart title after a run by that entry.
QString chartTitle(int entry);
// The title before the first run.
QString initialChartTitle();

} // namespace ContractChartStore
