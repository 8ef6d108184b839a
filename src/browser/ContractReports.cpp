/*
 * Holds the fixed table of printable contract reports and builds the data that each one prints.
 * all gives every report its position, menu entry, action code and template name, and byName,
 * byAction and atPosition look entries up in that table. buildData puts the list as shown into the
 * frxMain dataset and adds one frxDetailN dataset per detail page, each read from the database for
 * the current contract. openStartList and establishAdminSession prepare a list and the global
 * Session when no interactive login has set them.
 */
#include "browser/ContractReports.h"

#include "browser/ContractListQuery.h"
#include "browser/DetailStore.h"
#include "common/GridLayoutStore.h"
#include "common/RecordModel.h"
#include "data/Database.h"
#include "data/Formats.h"
#include "data/Schema.h"
#include "data/Session.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <optional>

namespace ContractReports {

namespace {

// Converts a UTF-8 literal, so the Chinese source strings keep their characters.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The dataset of each detail page, in page order.
QString detailDatasetName(int page)
{
    // Page 3 gives "frxDetail3"; the templates find the detail lists by these names.
    return QStringLiteral("frxDetail%1").arg(page);
}

// The columns a grid shows: its stored layout, else the one it is
// delivered with.
bool layoutColumns(Database& db, const QString& layout, GridColumns* columns, QString* error)
{
    if (!GridLayoutStore(db).load(layout, columns, error))
        return false;
    // An empty stored layout means none was saved, so the delivered columns are used instead.
    if (columns->isEmpty())
        *columns = GridLayoutStore::builtColumns(layout);
    return true;
}

// The page's statement, except that stored files other than pictures are
// not read at all: a report never carries attachment bytes, and reading
// them would hold every attached file of the contract in memory.
QString reportSql(int page)
{
    const QString sql = DetailStore::listSql(page);
    // The scans page keeps its full statement because its pictures are printed.
    if (page == DetailStore::kScansPage)
        return sql;
    const Schema::Table* table = Schema::findTable(DetailStore::page(page).table);
    // A page whose table is not in the schema keeps its statement unchanged.
    if (!table)
        return sql;
    QStringList kept;
    bool dropped = false;
    for (const Schema::Column& c : table->columns) {
        if (c.type == Schema::ColumnType::Blob)
            dropped = true;
        else
            kept << c.name;
    }
    if (!dropped)
        return sql;
    // The rebuilt statement selects every non-blob column of the table, filtered only by :F_cltID.
    return QStringLiteral("select %1 from %2 where F_cltID = :F_cltID")
        .arg(kept.join(QStringLiteral(", ")), table->name);
}

} // namespace

const QList<ContractReportDef>& all()
{
    // Built once on first use and never changed, so the pointers that the lookups return stay
    // valid. Each position equals its index, which atPosition relies on. The last flag is false
    // only for the list report.
    static const QList<ContractReportDef> reports = {
        {0, u(QT_TRANSLATE_NOOP("ContractReports", "当前合同详单")), 303, u("当前合同详单"),
         u("frHtXianqing"), true},
        {1, u(QT_TRANSLATE_NOOP("ContractReports", "当前合同及往来款项")), 304,
         u("合同往来款项统计"), u("frHtShouKuan"), true},
        {2, u(QT_TRANSLATE_NOOP("ContractReports", "当前合同及执行情况")), 305,
         u("合同执行情况统计"), u("frHtZhiXing"), true},
        {3, u(QT_TRANSLATE_NOOP("ContractReports", "当前合同及变更情况")), 306,
         u("合同变更情况统计"), u("frHtBianGeng"), true},
        {4, u(QT_TRANSLATE_NOOP("ContractReports", "当前合同列表")), 307, u("当前合同档案列表"),
         u("frHtList"), false},
        {5, u(QT_TRANSLATE_NOOP("ContractReports", "合同样式一")), 308, u("合同样式一"),
         u("frHTreport1"), true},
        {6, u(QT_TRANSLATE_NOOP("ContractReports", "合同样式二")), 309, u("合同样式二"),
         u("frHTreport2"), true},
        {7, u(QT_TRANSLATE_NOOP("ContractReports", "合同样式三")), 310, u("合同样式三"),
         u("frHTreport3"), true},
        {8, u(QT_TRANSLATE_NOOP("ContractReports", "合同样式四")), 311, u("合同样式四"),
         u("frHTreport4"), true},
        {9, u(QT_TRANSLATE_NOOP("ContractReports", "当前合同及合同货品")), 312,
         u("合同合同货品统计"), u("frHtBDrec"), true},
        {10, u(QT_TRANSLATE_NOOP("ContractReports", "当前合同及发货记录")), 313,
         u("合同发货管理统计"), u("frHtFHrec"), true},
    };
    return reports;
}

const ContractReportDef* byName(const QString& templateName)
{
    for (const ContractReportDef& d : all()) {
        // The argument is trimmed and compared without regard to case; the first match is
        // returned.
        if (d.templateName.compare(templateName.trimmed(), Qt::CaseInsensitive) == 0)
            return &d;
    }
    return nullptr;
}

const ContractReportDef* byAction(int action)
{
    for (const ContractReportDef& d : all()) {
        // For example, action 305 gives the entry at position 2; codes that are not in the table
        // give nullptr.
        if (d.action == action)
            return &d;
    }
    return nullptr;
}

QList<ContractReport> managerEntries()
{
    QList<ContractReport> out;
    for (const ContractReportDef& d : all())
        out << ContractReport{
            d.position,
            QCoreApplication::translate("ContractReports", d.entry.toUtf8().constData()),
            d.templateName};
    return out;
}

const ContractReportDef* atPosition(int position)
{
    // Rejects -1 and any value from 11 upward instead of letting at() fail.
    if (position < 0 || position >= all().size())
        return nullptr;
    return &all().at(position);
}

namespace {

// One detail list as its report dataset; with `cltID` empty, its columns
// without rows.
bool addDetail(Database& db, int page, const std::optional<int>& cltID, ReportData* out,
               QString* error)
{
    RecordModel model;
    const QString layout = DetailStore::page(page).layout;
    if (!layout.isEmpty()) {
        GridColumns columns;
        if (!layoutColumns(db, layout, &columns, error))
            return false;
        model.setColumns(columns);
    }
    const QString sql =
        reportSql(page) + (cltID.has_value() ? QString() : QStringLiteral(" and 1 = 0"));
    const int link = cltID.has_value() ? *cltID : 0;
    if (!model.open(db, sql, DetailStore::contractParams(link), error))
        return false;
    // With no layout the columns are taken from the opened query's fields, so this must come after
    // open.
    if (layout.isEmpty())
        model.setColumnsFromFields();
    const QStringList pictures =
        page == DetailStore::kScansPage ? QStringList{QStringLiteral("F_HTimage")} : QStringList();
    out->addDataset(ReportDataset::fromModel(detailDatasetName(page), model, 0, pictures));
    return true;
}

} // namespace

bool addDetails(Database& db, int cltID, ReportData* out, QString* error)
{
    for (int page = 1; page <= DetailStore::kPageCount; ++page) {
        if (!addDetail(db, page, cltID, out, error))
            return false;
    }
    return true;
}

bool buildData(Database& db, const RecordModel& contracts, int currentRow, ReportData* out,
               QString* error)
{
    // Built in a local object and moved into out only at the end, so a failure leaves out as it
    // was.
    ReportData data;
    const int rows = contracts.rowCount();
    // currentRow is clamped: with 5 rows, 7 gives 4 and -3 gives 0. An empty list gives -1, so
    // frxMain is built at row 0 and every detail dataset is empty.
    const int current = rows > 0 ? qBound(0, currentRow, rows - 1) : -1;
    data.addDataset(
        ReportDataset::fromModel(QStringLiteral("frxMain"), contracts, qMax(0, current)));
    data.setMaster(QStringLiteral("frxMain"));
    // The records of the chosen contract, read now: never what a detail page
    // happens to hold (a page not shown yet, or one still showing the
    // previous contract).
    std::optional<int> cltID;
    if (current >= 0)
        cltID = contracts.value(current, QStringLiteral("F_cltID")).toInt();
    for (int page = 1; page <= DetailStore::kPageCount; ++page) {
        if (!addDetail(db, page, cltID, &data, error))
            return false;
    }
    data.setSessionVariables();
    *out = std::move(data);
    return true;
}

bool openStartList(Database& db, RecordModel* model, bool includeArchived, QString* error)
{
    GridColumns columns;
    if (!layoutColumns(db, QStringLiteral("clientmain"), &columns, error))
        return false;
    model->setColumns(columns);
    // Only includeArchived is set, so every other filter is off and typeAlongDates stays false.
    ContractFilter filter;
    filter.includeArchived = includeArchived;
    const SqlBuilder b = ContractList::statement(db.dialect(), filter, Session);
    return model->open(db, b.sql(), b.params(), error);
}

bool establishAdminSession(Database& db, QString* error)
{
    SessionData s;
    s.OperName = QStringLiteral("admin");
    s.XtFlag = 0;
    s.CanApprove = true;
    // The settings are read into the local copy first, so the global Session changes only when the
    // whole read succeeds.
    if (!ReadSessionValues(db, &s, error))
        return false;
    const IniFile ini(AppPaths::configFile());
    // PrintRows is 5 when the configuration file does not set it.
    s.PrintRows = ini.readInteger(QStringLiteral("sys"), QStringLiteral("iPrintNum"), 5);
    Session = s;
    return true;
}

} // namespace ContractReports
