#pragma once

#include "reports/ContractReport.h"
#include "reports/ReportData.h"

#include <QList>
#include <QString>

class Database;
class RecordModel;

// The eleven reports of a contract: the main window's commands 303..313,
// the report manager's list and `contract-admin report` all read this table.
struct ContractReportDef
{
    int position;         // 0..10, the report manager's order
    QString entry;        // the report manager's entry ("当前合同及往来款项")
    int action;           // the main window's command, 303..313
    QString command;      // its caption ("合同往来款项统计")
    QString templateName; // "frHtShouKuan" (Qr/frHtShouKuan.html)
    // Prints one contract and its records; frHtList prints the list.
    bool needsContract;
};

namespace ContractReports {

// In position order.
const QList<ContractReportDef>& all();
// By template name (any letter case), command number or position; nullptr
// when none matches.
const ContractReportDef* byName(const QString& templateName);
const ContractReportDef* byAction(int action);
const ContractReportDef* atPosition(int position);
// The report manager's entries, in position order.
QList<ContractReport> managerEntries();

// The report datasets of a contract report. frxMain is the contract list
// as the caller shows it (its order, its filter), its current row the
// chosen contract; frxDetail1..frxDetail8 are the eight detail lists of
// that contract read from the database now, whatever the caller's detail
// pages hold: scanned pages as pictures, attachments without their bytes.
// With an empty list the detail datasets are empty. The session's
// variables (sCurKHname, PageMaxRow) are set. False with the database's
// reason when a list cannot be read.
bool buildData(Database& db, const RecordModel& contracts, int currentRow, ReportData* out,
               QString* error = nullptr);

// The eight detail datasets of one contract (by its link number) added to
// `out`.
bool addDetails(Database& db, int cltID, ReportData* out, QString* error = nullptr);

// The contract list as the main window shows it right after start for
// the session's operator (no search, type root, all directions, archived
// contracts left out unless `includeArchived`), with the columns of its
// grid layout.
bool openStartList(Database& db, RecordModel* model, bool includeArchived = false,
                   QString* error = nullptr);

// The session of an administrator working without the desktop: operator
// "admin" (every contract), the company name, the settings slots and the
// money format from the database, the form lines (iPrintNum) from the
// workstation's settings file.
bool establishAdminSession(Database& db, QString* error = nullptr);

} // namespace ContractReports
