#pragma once

#include "reports/ContractReport.h"
#include "reports/ReportData.h"

#include <QDialog>
#include <QList>

#include <functional>

class QListWidget;

// Fills the data of a contract report for the entry (its position in the
// list). False with an empty error when there is nothing to report (no
// contract listed): nothing happens then; false with an error: it is said.
using ReportDataProvider = std::function<bool(int entry, ReportData* data, QString* error)>;

// "报表管理器": the contract reports in a list; "设计" opens the designer on
// the chosen report's template, "预览" previews it, both on the data the
// provider gives.
class TfrmReportMan : public QDialog
{
    Q_OBJECT
public:
    TfrmReportMan(const QList<ContractReport>& entries, ReportDataProvider provider,
                  QWidget* parent = nullptr);

    // The chosen entry's position; -1 with none chosen.
    int currentEntry() const;
    void setCurrentEntry(int position);

    // "设计" and "预览": true when the designer or the preview was shown.
    bool design();
    bool preview();

private:
    // The chosen report with its data; false when nothing is to be done.
    bool chosen(ContractReport* report, ReportData* data);

    QList<ContractReport> m_entries;
    ReportDataProvider m_provider;
    QListWidget* m_list = nullptr;
};
