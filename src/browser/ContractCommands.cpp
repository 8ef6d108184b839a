/*
 * Connects the main window's menu actions to handlers that work on the contract grid or open the
 * program's other windows. The constructor finds each action in MainCommands, by numeric code or
 * by object name, from the kCommands table, then adds the statistic codes, an empty entry and one
 * handler per contract report. Handlers reach the grid, the parent window and the host's optional
 * callbacks through the ContractCommandsHost given at construction; the callbacks are called only
 * when set. Contract writes go through ContractStore with the row version the list read, so
 * changes made meanwhile by another workstation are reported rather than overwritten, and the list
 * is refreshed after a change.
 */
#include "browser/ContractCommands.h"

#include "browser/ContractReports.h"
#include "browser/ContractStore.h"
#include "browser/MainCommands.h"
#include "codes/TDLGenterCaption.h"
#include "codes/TFrmCodeMan.h"
#include "codes/TFrmTreeCodeMan.h"
#include "codes/TfrmZDYset.h"
#include "common/DataGrid.h"
#include "common/GridExport.h"
#include "common/GridLayouts.h"
#include "common/HelpBrowser.h"
#include "common/RecordModel.h"
#include "common/SortDialog.h"
#include "contracts/TfrmContractEdit.h"
#include "data/CompactDatabase.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "maintenance/ImportWizard.h"
#include "maintenance/TfrmBackup.h"
#include "maintenance/TfrmChangePass.h"
#include "maintenance/TfrmCompanyInfo.h"
#include "maintenance/TfrmDataClean.h"
#include "maintenance/TfrmOperMan.h"
#include "platform/AppInfo.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/DatabaseChoice.h"
#include "platform/DesktopOpener.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "records/RecordListScreen.h"
#include "records/TfrmAwokeGl.h"
#include "reference/TfrmCltMan.h"
#include "reference/TfrmGCitemMan.h"
#include "reference/TfrmGoodSet.h"
#include "reports/ReportServices.h"
#include "reports/TfrmReportMan.h"
#include "shipments/TfrmOutXiaoShouDeptCX.h"
#include "shipments/TFrmOutXiaoshouDeptGl.h"
#include "statistics/StatisticScreen.h"
#include "statistics/TfrmCltStatCx.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The failure texts the operator sees; the database's own text goes to the log.

struct CommandDef
{
    // Each entry binds one menu action to a member function; the constructor wraps `run` in a
    // handler that calls it on this object.
    int code;         // right code, or 0 when the action is found by name
    const char* name; // objectName when code is 0
    void (ContractCommands::*run)();
};

// Every command this class runs. One line per command.
const CommandDef kCommands[] = {
    {201, nullptr, &ContractCommands::addContract},
    {202, nullptr, &ContractCommands::modifyContract},
    {207, nullptr, &ContractCommands::copyContract},
    {203, nullptr, &ContractCommands::deleteContract},
    {0, "actApprove", &ContractCommands::toggleApproval},
    {0, "actBatchType", &ContractCommands::batchChangeType},
    {0, "actBatchDept", &ContractCommands::batchChangeDepartment},
    {204, nullptr, &ContractCommands::sortGrid},
    {205, nullptr, &ContractCommands::chooseColumns},
    {206, nullptr, &ContractCommands::saveGridLayout},
    {301, nullptr, &ContractCommands::exportGrid},
    {0, "actCleanContracts", &ContractCommands::cleanEmptyContracts},
    {0, "actCleanClients", &ContractCommands::cleanEmptyClients},
    {504, nullptr, &ContractCommands::compactDatabase},
    {505, nullptr, &ContractCommands::connectNetworkData},
    {104, nullptr, &ContractCommands::openCodeLists},
    {105, nullptr, &ContractCommands::openContractTypes},
    {106, nullptr, &ContractCommands::openClientTypes},
    {107, nullptr, &ContractCommands::openProjectTypes},
    {108, nullptr, &ContractCommands::openDepartments},
    {208, nullptr, &ContractCommands::openCounterparts},
    {209, nullptr, &ContractCommands::openProjects},
    {210, nullptr, &ContractCommands::openGoods},
    {216, nullptr, &ContractCommands::openShipmentQuery},
    {211, nullptr, &ContractCommands::openReceiptList},
    {212, nullptr, &ContractCommands::openExecutionList},
    {213, nullptr, &ContractCommands::openChangeList},
    {214, nullptr, &ContractCommands::openAttachList},
    {215, nullptr, &ContractCommands::openGoodsLineList},
    {0, "actShipments", &ContractCommands::openShipments},
    {0, "actCalculator", &ContractCommands::startCalculator},
    {0, "actNotepad", &ContractCommands::startNotepad},
    {0, "actHelpFile", &ContractCommands::openHelpFile},
    {0, "actReadme", &ContractCommands::openReadme},
    {0, "actWhatsNew", &ContractCommands::openWhatsNew},
    {0, "actAbout", &ContractCommands::showAbout},
    {101, nullptr, &ContractCommands::openCompanyInfo},
    {102, nullptr, &ContractCommands::changePassword},
    {103, nullptr, &ContractCommands::openOperators},
    {109, nullptr, &ContractCommands::openCustomFields},
    {502, nullptr, &ContractCommands::openDataCleanup},
    {503, nullptr, &ContractCommands::openBackup},
    {501, nullptr, &ContractCommands::importContracts},
    {506, nullptr, &ContractCommands::importClients},
    {401, nullptr, &ContractCommands::openCharts},
    {402, nullptr, &ContractCommands::openReminderBoard},
    {302, nullptr, &ContractCommands::openReportManager},
};

} // namespace

ContractCommands::ContractCommands(MainCommands* commands, ContractCommandsHost host,
                                   QObject* parent)
    : QObject(parent), m_commands(commands), m_host(std::move(host))
{
    setObjectName(QStringLiteral("ContractCommands"));
    for (const CommandDef& def : kCommands) {
        // A non-zero code wins; the name is used only when the code is 0.
        QAction* action = def.code ? m_commands->action(def.code)
                                   : m_commands->action(QString::fromLatin1(def.name));
        // Every table entry must name an existing action; this check runs only in debug builds.
        Q_ASSERT(action);
        // The handler captures this object, so it must stay alive as long as the action can fire.
        m_commands->setHandler(action, [this, run = def.run] { (this->*run)(); });
    }
    // The statistic screens, 403..412.
    using StatKind = StatisticStore::Kind;
    // Codes 403 to 412 each open the statistic screen with the kind paired here.
    const QList<QPair<int, StatKind>> statistics{
        {403, StatKind::SKdetail},   {404, StatKind::SKtotal},   {405, StatKind::KHSKtotal},
        {406, StatKind::ZXdetail},   {407, StatKind::TXdetail},  {408, StatKind::BGdetail},
        {409, StatKind::HTBDdetail}, {410, StatKind::HTBDtotal}, {411, StatKind::HTFHdetail},
        {412, StatKind::HTFHtotal}};
    for (const auto& s : statistics)
        m_commands->setHandler(m_commands->action(s.first), [this, kind = s.second] {
            StatisticScreen::Run(kind, m_host.window);
        });
    // "常见问题" is a menu entry with nothing behind it.
    m_commands->setHandler(m_commands->action(QStringLiteral("actFaq")), [] {});
    // Each report handler keeps only the report's position; the report itself is looked up again
    // by printContractReport when the action fires.
    for (const ContractReportDef& report : ContractReports::all())
        m_commands->setHandler(report.action,
                               [this, p = report.position] { printContractReport(p); });
}

void ContractCommands::refresh()
{
    if (m_host.refreshList)
        m_host.refreshList();
}

// ---- Contracts of the grid

void ContractCommands::addContract()
{
    // Mode 0 creates a new contract, so editContract passes id -1.
    editContract(0);
}

void ContractCommands::modifyContract()
{
    // Mode 1 edits the current row; an empty list is refused before the edit window opens.
    if (m_host.grid->model()->rowCount() == 0) {
        ShowMess(tr("此表为空，没有客户记录需要修改！"), mkError);
        return;
    }
    editContract(1);
}

void ContractCommands::copyContract()
{
    if (m_host.grid->model()->rowCount() == 0) {
        ShowMess(tr("合同记录是空，不能复制！"), mkInfo);
        return;
    }
    // Mode 2 opens the edit window with a copy of the current row.
    editContract(2);
}

void ContractCommands::editContract(int mode)
{
    DataGrid* grid = m_host.grid;
    const int row = grid->currentRow();
    // Id -1 when adding or when no row is current, e.g. mode 1 with current row -1.
    const qint64 id =
        mode == 0 || row < 0 ? -1 : grid->model()->value(row, QStringLiteral("F_ID")).toLongLong();
    const QString typePath = m_host.selectedTypePath ? m_host.selectedTypePath() : QString();
    // The edit window steps through the list as it stands here.
    auto navigator = [grid](int step) -> qint64 {
        const int count = grid->model()->rowCount();
        if (count == 0)
            return -1;
        const int current = grid->currentRow();
        // Step 0 goes to the first row, 1 to the previous, 2 to the next, any other value to the
        // last. With 5 rows and row 4 current, step 2 gives 5 and step 3 gives 4; both return -1.
        const int target = step == 0   ? 0
                           : step == 1 ? current - 1
                           : step == 2 ? current + 1
                                       : count - 1;
        if (target < 0 || target >= count || target == current)
            return -1;
        // Moving the grid's current row is part of the answer, so the list follows the edit
        // window.
        grid->setCurrentRow(target);
        return grid->model()->value(target, QStringLiteral("F_ID")).toLongLong();
    };
    qint64 saved = -1;
    // A cancelled edit leaves the list as it was, unrefreshed.
    if (!OpenContractEdit(mode, id, m_host.window, &saved, typePath, navigator))
        return;
    refresh();
    // The saved contract is selected again after the refresh; when it is not in the refreshed
    // list, the selection stays where the refresh left it.
    const int at = grid->model()->findRow(QStringLiteral("F_ID"), saved);
    if (at >= 0)
        grid->setCurrentRow(at);
}

void ContractCommands::deleteContract()
{
    const int row = m_host.grid->currentRow();
    if (row < 0)
        return;
    const RecordModel* m = m_host.grid->model();
    // An approved contract, one with an approver name, cannot be deleted.
    if (!m->text(row, QStringLiteral("F_SHemp")).trimmed().isEmpty()) {
        ShowMess(tr("合同已审批，不能再 \"删除\" ！"), mkError);
        return;
    }
    // Any answer other than 1 cancels the deletion.
    if (ShowMess(tr("删除当前合同资料，将删除当前合同所有的相关记录，\n真的要删除当前合同“") +
                     m->text(row, QStringLiteral("F_name")) + tr("”的相关资料吗？"),
                 mkQuestion) != 1)
        return;
    QString error;
    RowVersion::Result written;
    // The client id, contract id and row version all come from the row as the list read it.
    if (!ContractStore::deleteContract(
            dmData()->db(), m->value(row, QStringLiteral("F_cltID")).toInt(),
            m->value(row, QStringLiteral("F_ID")).toLongLong(),
            m->value(row, RowVersion::column()).toInt(), &error, &written)) {
        // A version conflict warns, a row already gone shows the store's own text, and anything
        // else is a write failure; the list is refreshed in each case so it shows the current
        // state.
        if (written.outcome == RowVersion::Outcome::Conflict)
            ShowMess(tr("该合同已被其他工作站修改，未删除！"), mkWarning);
        else if (written.outcome == RowVersion::Outcome::Deleted)
            ShowMess(written.error, mkInfo);
        else
            ShowFailure(Messages::writeFailed(), error);
        refresh();
        return;
    }
    refresh();
}

void ContractCommands::toggleApproval()
{
    const int row = m_host.grid->currentRow();
    if (row < 0)
        return;
    const RecordModel* m = m_host.grid->model();
    // The caption toggles: an approved row gets an empty approver, an unapproved one gets the
    // logged-in operator's name.
    const bool approved = !m->text(row, QStringLiteral("F_SHemp")).trimmed().isEmpty();
    QString error;
    if (!ContractStore::setApprover(dmData()->db(),
                                    m->value(row, QStringLiteral("F_ID")).toLongLong(),
                                    approved ? QString() : Session.OperName, &error)) {
        // The row and the caption stay as they were.
        ShowFailure(Messages::writeFailed(), error);
        return;
    }
    refresh();
}

void ContractCommands::batchChangeType()
{
    batchChange(false);
}

void ContractCommands::batchChangeDepartment()
{
    batchChange(true);
}

void ContractCommands::batchChange(bool department)
{
    const QString question = department ? tr("真的要改变当前所选合同的部门吗？")
                                        : tr("真的要改变当前所选合同的类型吗？");
    // The question comes before the value and before the selection is checked.
    if (ShowMess(question, mkQuestion) != 1)
        return;
    const QString value =
        EnterValue(department ? TDLGenterCaption::departmentTitle() : tr("类型名称"), QString(),
                   m_host.window);
    // An empty value cancels.
    if (value.isEmpty())
        return;
    const QList<int> rows = m_host.grid->selectedRows();
    if (rows.isEmpty()) {
        ShowMess(department ? tr("请选择需要更改合同部门的合同资料！")
                            : tr("请选择需要更改合同类型的合同资料！"),
                 mkInfo);
        return;
    }
    // Each at the version the list read: rows changed meanwhile stay as the
    // other workstation left them.
    QList<RowVersion::VersionedId> ids;
    // Each selected row goes in with its id and the version the list read.
    for (int row : rows)
        ids.append({m_host.grid->model()->value(row, QStringLiteral("F_ID")).toLongLong(),
                    m_host.grid->model()->value(row, RowVersion::column()).toInt()});
    // One call writes the chosen column, department or type, for all the ids.
    const RowVersion::BatchResult result = ContractStore::batchSet(
        dmData()->db(), department ? QStringLiteral("F_dept") : QStringLiteral("F_type"), value,
        ids);
    // On failure the list is not refreshed.
    if (!result.ok) {
        ShowFailure(Messages::writeFailed(), result.error);
        return;
    }
    // The summary after the refresh counts rows written, rows changed by others and rows already
    // deleted; it appears only when some were skipped.
    refresh();
    // Another workstation may have changed or deleted some of them since the
    // list was read.
    if (result.changedByOthers > 0)
        ShowMess(tr("已修改 %1 个合同；%2 个合同已被其他工作站修改，未作更改；%3 个合同已不存在。")
                     .arg(result.written)
                     .arg(result.changedByOthers)
                     .arg(result.deletedByOthers),
                 mkWarning);
    else if (result.deletedByOthers > 0)
        ShowMess(tr("已修改 %1 个合同；其余 %2 个合同已不存在。")
                     .arg(result.written)
                     .arg(result.deletedByOthers),
                 mkInfo);
}

// ---- The grid itself

void ContractCommands::sortGrid()
{
    // A cancelled dialog returns no order and the grid stays as it is.
    if (const std::optional<QString> order = SortDialog::execute(m_host.grid))
        m_host.grid->model()->sortByText(*order);
}

void ContractCommands::chooseColumns()
{
    ChooseGridColumns(m_host.grid);
}

void ContractCommands::saveGridLayout()
{
    // The layout is saved under the key "clientmain".
    AskAndSaveGridLayout(m_host.grid, QStringLiteral("clientmain"));
}

void ContractCommands::exportGrid()
{
    ExportGridToExcel(m_host.grid, tr("合同管理资料"), true);
}

// ---- Database

void ContractCommands::cleanEmptyContracts()
{
    QString error;
    if (!ContractStore::cleanEmptyContracts(dmData()->db(), &error)) {
        ShowFailure(Messages::operationFailed(), error);
        return;
    }
    // The list drops the removed contracts before the success message.
    refresh();
    ShowMess(tr("清除合同编号和名称为空的记录行成功！"), mkInfo);
}

void ContractCommands::cleanEmptyClients()
{
    QString error;
    // Unlike the contract cleaning, this does not refresh the contract list.
    if (!ContractStore::cleanEmptyClients(dmData()->db(), &error)) {
        ShowFailure(Messages::operationFailed(), error);
        return;
    }
    ShowMess(tr("清除客户编号和名称为空的记录行成功！"), mkInfo);
}

void ContractCommands::compactDatabase()
{
    // The list is refreshed whatever the outcome; only a completed compaction reports success.
    if (CompactDatabaseShown(dmData()->db()) == CompactOutcome::Compacted)
        ShowMess(tr("压缩数据库成功！"), mkInfo);
    refresh();
}

void ContractCommands::connectNetworkData()
{
    if (!dmData())
        return;
    // Stored for the next start; the running connection stays as it is.
    const std::optional<DatabaseChoice> choice =
        UserDialogs::current().chooseDatabase(dmData()->connectionRequest());
    // A cancelled dialog returns no choice; a choice that cannot be stored names the settings
    // file's path.
    if (choice && !dmData()->storeDatabaseChoice(*choice))
        ShowMess(tr("无法写入设置文件 %1，所选数据库没有保存。")
                     .arg(QDir::toNativeSeparators(dmData()->settings().path())),
                 mkError);
}

// ---- Other windows

void ContractCommands::openCodeLists()
{
    OpenCodeListWindow(m_host.window);
}

void ContractCommands::openGoods()
{
    TfrmGoodSet::Run(m_host.window);
}

void ContractCommands::openContractTypes()
{
    // After the modal window closes, the host's type tree is reloaded and then the list.
    OpenTreeWindow(1, m_host.window);
    if (m_host.reloadTypeTree)
        m_host.reloadTypeTree();
    refresh();
}

void ContractCommands::openClientTypes()
{
    OpenTreeWindow(3, m_host.window);
}

void ContractCommands::openProjectTypes()
{
    OpenTreeWindow(5, m_host.window);
}

void ContractCommands::openDepartments()
{
    OpenTreeWindow(7, m_host.window);
}

void ContractCommands::openShipments()
{
    // Opened on today's date with an empty second argument.
    OpenShipmentManagement(Clock::today(), QString(), m_host.window);
}

void ContractCommands::openShipmentQuery()
{
    // Modal on the stack; DispFormPos places it before exec.
    TfrmOutXiaoShouDeptCX window(m_host.window);
    DispFormPos(&window, fpList);
    window.exec();
}

bool ContractCommands::locateContract(qint64 contractId)
{
    // Only the list as it is now filtered is searched; a contract outside it gives a message and
    // false.
    const int row = m_host.grid->model()->findRow(QStringLiteral("F_ID"), contractId);
    if (row < 0) {
        ShowMess(tr("当前合同列表中没有这份合同，请先清除查询条件！"), mkInfo);
        return false;
    }
    m_host.grid->setCurrentRow(row);
    return true;
}

bool ContractCommands::contractReportData(ReportData* data, QString* error)
{
    const RecordModel& contracts = *m_host.grid->model();
    // The list report prints every contract of the list.
    if (contracts.rowCount() == 0 || !dmData() || !m_host.grid->readAllRows()) {
        error->clear();
        return false;
    }
    // With no current row the first row is used: current -1 gives 0.
    const int row = qMax(0, m_host.grid->currentRow());
    return ContractReports::buildData(dmData()->db(), contracts, row, data, error);
}

void ContractCommands::printContractReport(int position)
{
    const ContractReportDef* report = ContractReports::atPosition(position);
    ReportData data;
    QString error;
    // A position with no report, or data that could not be built, ends here; a message appears
    // only when there is an error text.
    if (!report || !contractReportData(&data, &error)) {
        if (!error.isEmpty())
            ShowFailure(Messages::openFailed(), error);
        return;
    }
    PreviewReportData(report->templateName, data, m_host.window);
}

void ContractCommands::openReportManager()
{
    // The report manager's data callback ignores its first argument and builds the same contract
    // data as printContractReport.
    TfrmReportMan window(
        ContractReports::managerEntries(),
        [this](int, ReportData* data, QString* error) { return contractReportData(data, error); },
        m_host.window);
    DispFormPos(&window, fpEdit);
    window.exec();
}

void ContractCommands::openCharts()
{
    TfrmCltStatCx window(m_host.window);
    DispFormPos(&window, fpList);
    window.exec();
}

void ContractCommands::openReminderBoard()
{
    // Choosing a reminder selects its contract in the grid, or explains that the list does not
    // hold it.
    TfrmAwokeGl::showModal([this](qint64 id) { locateContract(id); }, m_host.window);
}

void ContractCommands::showReminderBoardAtStart()
{
    TfrmAwokeGl::showAtStartUp([this](qint64 id) { locateContract(id); }, m_host.window);
}

void ContractCommands::openRecordList(int kind)
{
    // The int is cast back to the store's kind.
    const auto k = RecordListStore::Kind(kind);
    // The current contract id is read before the screen opens, so it can be selected again
    // afterwards.
    const QVariant current = m_host.grid->currentValue(QStringLiteral("F_ID"));
    RecordListScreen::Run(k, m_host.window);
    // Only the change list refreshes the contract list.
    if (k == RecordListStore::Kind::Changes) {
        // Changes applied there show in the list, on the contract it was on.
        refresh();
        const int row = m_host.grid->model()->findRow(QStringLiteral("F_ID"), current);
        if (row >= 0)
            m_host.grid->setCurrentRow(row);
    }
    // The detail page is reopened after every kind of list.
    if (m_host.reopenDetailPage)
        m_host.reopenDetailPage();
}

void ContractCommands::openReceiptList()
{
    openRecordList(int(RecordListStore::Kind::Receipts));
}

void ContractCommands::openExecutionList()
{
    openRecordList(int(RecordListStore::Kind::Execution));
}

void ContractCommands::openChangeList()
{
    openRecordList(int(RecordListStore::Kind::Changes));
}

void ContractCommands::openAttachList()
{
    openRecordList(int(RecordListStore::Kind::Attachments));
}

void ContractCommands::openGoodsLineList()
{
    openRecordList(int(RecordListStore::Kind::Goods));
}

void ContractCommands::openCounterparts()
{
    TfrmCltMan window(m_host.window);
    DispFormPos(&window, fpList);
    window.exec();
}

void ContractCommands::openProjects()
{
    TfrmGCitemMan window(m_host.window);
    DispFormPos(&window, fpList);
    window.exec();
}

// ---- Tools and help

void ContractCommands::startCalculator()
{
    // Candidates are tried in order; the first one found and started ends the search.
    startDesktopProgram({"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"},
                        tr("计算器"));
}

void ContractCommands::startNotepad()
{
    startDesktopProgram(
        {"gedit", "gnome-text-editor", "kate", "kwrite", "mousepad", "pluma", "xed", "leafpad"},
        tr("笔记本"));
}

void ContractCommands::openHelpFile()
{
    HelpBrowser::showPage(QStringLiteral("index"), m_host.window);
}

void ContractCommands::openReadme()
{
    openShippedFile(QStringLiteral("readme.txt"));
}

void ContractCommands::openWhatsNew()
{
    openShippedFile(QStringLiteral("whatsnew.txt"));
}

void ContractCommands::showAbout()
{
    TfrmAbout about(m_host.window);
    DispFormPos(&about, fpEdit);
    about.exec();
}

void ContractCommands::openCompanyInfo()
{
    TfrmCompanyInfo window(m_host.window);
    DispFormPos(&window, fpEdit);
    window.exec();
}

void ContractCommands::changePassword()
{
    TfrmChangePass window(m_host.window);
    DispFormPos(&window, fpEdit);
    window.exec();
}

void ContractCommands::openOperators()
{
    TfrmOperMan window(m_host.window);
    DispFormPos(&window, fpEdit);
    window.exec();
}

void ContractCommands::openCustomFields()
{
    TfrmZDYset window(m_host.window);
    DispFormPos(&window, fpEdit);
    window.exec();
}

void ContractCommands::openDataCleanup()
{
    TfrmDataClean window(m_host.window);
    DispFormPos(&window, fpEdit);
    window.exec();
    // The tree and the list show what is left.
    if (window.cleaned()) {
        // A completed cleaning reloads the tree before the list.
        if (m_host.reloadTypeTree)
            m_host.reloadTypeTree();
        refresh();
    }
}

void ContractCommands::openBackup()
{
    TfrmBackup window(m_host.window);
    DispFormPos(&window, fpEdit);
    window.exec();
    // A restore replaced what the tree and the list show.
    if (window.restored()) {
        // After a restore both the tree and the list are reloaded.
        if (m_host.reloadTypeTree)
            m_host.reloadTypeTree();
        refresh();
    }
}

void ContractCommands::importContracts()
{
    // The new contracts may bring types the tree does not show yet.
    if (ImportFromSpreadsheet(QStringLiteral("contract"), m_host.window)) {
        // The tree is reloaded only after a successful import, then the list.
        if (m_host.reloadTypeTree)
            m_host.reloadTypeTree();
        refresh();
    }
}

void ContractCommands::importClients()
{
    // Client imports refresh only the list.
    if (ImportFromSpreadsheet(QStringLiteral("client"), m_host.window))
        refresh();
}

void ContractCommands::startDesktopProgram(const QStringList& candidates, const QString& what)
{
    for (const QString& name : candidates) {
        const QString path = QStandardPaths::findExecutable(name);
        // A program that is found but fails to start moves on to the next candidate; the message
        // comes only when all of them fail.
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
    ShowMess(tr("本机没有可用的%1程序。").arg(what), mkInfo);
}

void ContractCommands::openShippedFile(const QString& name)
{
    // A missing file is reported with its full path.
    const QString path = AppPaths::deliveredFile(name);
    if (!QFileInfo::exists(path)) {
        ShowMess(tr("找不到文件 %1").arg(path), mkWarning);
        return;
    }
    // The file exists but no desktop program opened it.
    if (!OpenWithDesktop(QUrl::fromLocalFile(path)))
        ShowMess(tr("没有可以打开 %1 的程序。").arg(path), mkInfo);
}
