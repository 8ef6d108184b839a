#pragma once

#include "reports/ReportData.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QWidget;
class TfrmReportDesigner;

// What a screen answers for its report besides the datasets: memoDate (the
// caption of its date range), memoCaption, Memo1, Memo2. They apply to the
// one report they are passed with.
using ReportAnswers = QList<QPair<QString, QString>>;

// The report services of every screen. The dataset becomes "frxDM" (the
// detail of a master-detail report "frxDD"); sCurKHname is the company name
// and PageMaxRow the lines of a printed form, from the session. A template
// that does not parse is said with its line and nothing is shown.
//
// Previews show nothing, and say nothing, when the (master) dataset has no
// rows. True when the preview or the designer was shown.
bool PreviewReport(const QString& name, const ReportDataset& dataset,
                   const ReportAnswers& answers = {}, QWidget* parent = nullptr);
// Variable set 0 offers memoDate, set 1 memoDate and memoCaption, any other
// none (sCurKHname always).
bool DesignReport(const QString& name, const ReportDataset& dataset, int variableSet,
                  const ReportAnswers& answers = {}, QWidget* parent = nullptr);
bool PreviewMasterDetailReport(const QString& name, const ReportDataset& master,
                               const ReportDataset& detail, const ReportAnswers& answers = {},
                               QWidget* parent = nullptr);
// Offers PageMaxRow and sCurKHname.
bool DesignMasterDetailReport(const QString& name, const ReportDataset& master,
                              const ReportDataset& detail, const ReportAnswers& answers = {},
                              QWidget* parent = nullptr);

// The same for reports with datasets of their own names (the main window's
// frxMain and frxDetail1..8, the reminder board's frxDBD1 and frxDBD2). The
// session's values are added where the data sets none; whether a report
// with no rows is worth showing is the caller's matter.
bool PreviewReportData(const QString& name, const ReportData& data, QWidget* parent = nullptr);
bool DesignReportData(const QString& name, const ReportData& data, QWidget* parent = nullptr);

// "打印" and "设置" of the list screens: their grid as "frxDM" with their
// answers (memoDate, sCurKHname), the designer with variable set 0.
void RegisterListReports();

// Shows the designer: modally by default; tests install their own (which
// works on the window and returns). An empty function restores the default.
using ReportDesignerRunner = std::function<void(TfrmReportDesigner* designer)>;
void setReportDesignerRunner(ReportDesignerRunner runner);
