/*
 * Builds the ReportData each report entry point needs and passes it to the preview or the
 * designer. Single-dataset calls name their dataset frxDM, and master-detail calls add the detail
 * as frxDD. Both then set the session variables and lay the screen's answers over them. Calls that
 * bring a ReportData of their own get the session values underneath their own variables. preview
 * builds a ReportDocument and shows any build failure in a message box. design loads the template
 * into a TfrmReportDesigner and shows it through the one shared runner, which
 * setReportDesignerRunner replaces.
 */
#include "reports/ReportServices.h"

#include "common/ListReportHook.h"

#include "platform/DispFormPos.h"
#include "platform/UserDialogs.h"
#include "reports/ReportDocument.h"
#include "reports/TfrmReportDesigner.h"
#include "reports/TfrmReportPreview.h"

namespace {

// A function-local static, built on first use and shared by every design call. An empty
// std::function tests false, which makes design fall back to the modal default.
ReportDesignerRunner& designerRunner()
{
    static ReportDesignerRunner runner;
    return runner;
}

// Works on a copy so the caller's dataset keeps its name; templates address datasets only by the
// fixed names given here.
ReportDataset named(const ReportDataset& dataset, const QString& name)
{
    ReportDataset copy = dataset;
    copy.setName(name);
    return copy;
}

// The session's values first; what the caller set stays.
ReportData withSession(const ReportData& given)
{
    // The session values go in after the copy, and the loop puts the caller's variables back on
    // top. A caller's own sCurKHname, for example, therefore wins over the session's.
    ReportData data = given;
    data.setSessionVariables();
    for (const auto& v : given.variables())
        data.setVariable(v.first, v.second);
    return data;
}

// Runs after setSessionVariables in both builders, so an answer with a session name replaces the
// session value.
void answer(ReportData* data, const ReportAnswers& answers)
{
    for (const auto& a : answers)
        data->setVariable(a.first, a.second);
}

// Adds an empty value only where the name is missing, so a screen's answer is never overwritten.
// The designer's palette builds its variables from this list.
void define(ReportData* data, const QString& name)
{
    if (!data->hasVariable(name))
        data->setVariable(name, QString());
}

ReportData singleData(const ReportDataset& dataset, const ReportAnswers& answers)
{
    ReportData data;
    data.addDataset(named(dataset, QStringLiteral("frxDM")));
    data.setMaster(QStringLiteral("frxDM"));
    // Session first, answers second: the order decides which value wins for a shared name.
    data.setSessionVariables();
    answer(&data, answers);
    return data;
}

ReportData masterDetailData(const ReportDataset& master, const ReportDataset& detail,
                            const ReportAnswers& answers)
{
    ReportData data;
    data.addDataset(named(master, QStringLiteral("frxDM")));
    data.addDataset(named(detail, QStringLiteral("frxDD")));
    data.setMaster(QStringLiteral("frxDM"));
    data.setSessionVariables();
    answer(&data, answers);
    return data;
}

bool preview(const QString& name, const ReportData& data, QWidget* parent)
{
    ReportDocument report;
    QString why;
    // A template that does not parse or build leaves its reason in `why`; it is shown as an error
    // and no preview opens.
    if (!report.build(name, data, &why)) {
        ShowMess(why, mkError);
        return false;
    }
    ShowReportPreview(report, parent);
    return true;
}

bool design(const QString& name, const ReportData& data, QWidget* parent)
{
    TfrmReportDesigner designer(name, data, parent);
    // loadTemplate shows its own message before returning false, so nothing more is said here.
    if (!designer.loadTemplate())
        return false;
    // A test's runner works on the window and returns; the stack-held designer is destroyed when
    // design returns either way.
    if (const ReportDesignerRunner& runner = designerRunner()) {
        runner(&designer);
    } else {
        // Default path: the dialog is placed by DispFormPos with fpList, and exec blocks until it
        // closes.
        DispFormPos(&designer, fpList);
        designer.exec();
    }
    return true;
}

} // namespace

bool PreviewReport(const QString& name, const ReportDataset& dataset, const ReportAnswers& answers,
                   QWidget* parent)
{
    // An empty dataset returns false with no message, so a screen with nothing listed opens
    // nothing.
    if (dataset.rowCount() == 0)
        return false;
    return preview(name, singleData(dataset, answers), parent);
}

bool DesignReport(const QString& name, const ReportDataset& dataset, int variableSet,
                  const ReportAnswers& answers, QWidget* parent)
{
    ReportData data = singleData(dataset, answers);
    // Set 0 defines memoDate, and set 1 defines memoDate and memoCaption. Any other value, such as
    // 2, adds neither.
    if (variableSet == 0 || variableSet == 1)
        define(&data, QStringLiteral("memoDate"));
    if (variableSet == 1)
        define(&data, QStringLiteral("memoCaption"));
    return design(name, data, parent);
}

bool PreviewMasterDetailReport(const QString& name, const ReportDataset& master,
                               const ReportDataset& detail, const ReportAnswers& answers,
                               QWidget* parent)
{
    if (master.rowCount() == 0)
        return false;
    return preview(name, masterDetailData(master, detail, answers), parent);
}

bool DesignMasterDetailReport(const QString& name, const ReportDataset& master,
                              const ReportDataset& detail, const ReportAnswers& answers,
                              QWidget* parent)
{
    // Unlike the preview, the designer opens even when the master has no rows.
    return design(name, masterDetailData(master, detail, answers), parent);
}

bool PreviewReportData(const QString& name, const ReportData& data, QWidget* parent)
{
    return preview(name, withSession(data), parent);
}

bool DesignReportData(const QString& name, const ReportData& data, QWidget* parent)
{
    return design(name, withSession(data), parent);
}

void setReportDesignerRunner(ReportDesignerRunner runner)
{
    // Moving in an empty function makes the runner test false again, which restores the modal
    // default.
    designerRunner() = std::move(runner);
}

void RegisterListReports()
{
    // A request without a model has no grid to print, so the handler does nothing.
    ListReportHook::setHandler([](ListReportHook::Action action,
                                  const ListReportHook::Request& request) {
        if (!request.model)
            return;
        // The current row is passed along so that fields outside sections show the row selected in
        // the grid.
        const ReportDataset rows =
            ReportDataset::fromModel(QStringLiteral("frxDM"), *request.model, request.currentRow);
        if (action == ListReportHook::Action::Preview)
            PreviewReport(request.templateName, rows, request.variables, request.parent);
        else
            DesignReport(request.templateName, rows, 0, request.variables, request.parent);
    });
}
