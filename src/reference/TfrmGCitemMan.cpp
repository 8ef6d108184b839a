/*
 * Shows the project list through ClientListScreen with the "gctype" type tree, and adds a second
 * grid below it with the files of the current project. The file grid is re-read when the current
 * row changes, after the list is read and after an edit window closes. Deleting asks first,
 * removes the project through ProjectStore by its code and then requeries the list.
 */
#include "reference/TfrmGCitemMan.h"

#include "common/DataGrid.h"
#include "data/TdmData.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "reference/ProjectStore.h"
#include "reference/TfrmGCitemEdit.h"

#include <QDebug>

namespace {

ListScreen::Options gcItemManOptions()
{
    ListScreen::Options o;
    o.className = QStringLiteral("TfrmGCitemMan");
    o.caption = TfrmGCitemMan::tr("工程项目管理");
    o.layoutName = QStringLiteral("GCitemMan");
    o.exportTitle = TfrmGCitemMan::tr("工程项目资料");
    o.queryCommand = false;
    o.outputsAfterFirstQuery = false;
    o.countPrefix = TfrmGCitemMan::tr("记录数：");
    return o;
}

} // namespace

TfrmGCitemMan::TfrmGCitemMan(QWidget* parent)
    : ClientListScreen(gcItemManOptions(), QStringLiteral("gctype"), TfrmGCitemMan::tr("项目类型"),
                       parent)
{
    // Both contract date columns of the list get the BlankBefore1901 rule.
    for (const char* field : {"F_fromDate", "F_toDate"})
        grid()->model()->setDateRule(QLatin1String(field), RecordModel::BlankBefore1901);
    // Created before the row-change connection and before start, so readFiles finds the grid on
    // every later call.
    m_files = new DataGrid(this);
    m_files->setObjectName(QStringLiteral("DBGridEh2"));
    m_files->setColumns(
        {textColumn(QStringLiteral("F_caption"), TfrmGCitemMan::tr("文件名"), 200),
         textColumn(QStringLiteral("F_filePath"), TfrmGCitemMan::tr("存放位置"), 460)});
    addBelowList(m_files);
    // Moving through the list refreshes the file grid for the newly current project.
    connect(grid(), &DataGrid::currentRowChanged, this, [this] { readFiles(); });
    start();
}

QString TfrmGCitemMan::deleteQuestion(const QString& name)
{
    return TfrmGCitemMan::tr("真的要删除当前项目名称为 %1 的项目资料吗？").arg(name);
}

QString TfrmGCitemMan::deleteFailedText()
{
    return TfrmGCitemMan::tr("操作失败，请检测数据库连接！");
}

SqlBuilder TfrmGCitemMan::listQuery(const ReferenceListCriteria& criteria) const
{
    return ProjectStore::listQuery(dmData()->db().dialect(), criteria);
}

// After each list read the file grid follows the row that is now current.
void TfrmGCitemMan::listRead()
{
    readFiles();
}

void TfrmGCitemMan::readFiles()
{
    // Returns while the file grid has not been created yet.
    if (!m_files)
        return;
    const QString code = grid()->currentValue(QStringLiteral("F_code")).toString();
    QString error;
    // A failed read is both logged and shown to the operator.
    if (!m_files->open(dmData()->db(), ProjectStore::filesSql(), ProjectStore::filesParams(code),
                       &error)) {
        qWarning().noquote() << "project files:" << error;
        ShowFailure(Messages::openFailed(), error);
    }
}

void TfrmGCitemMan::openEdit(SubRecordEdit::Mode mode)
{
    TfrmGCitemEdit window(callerList(), false, this);
    window.Open(mode);
    // Re-read because the edit window may have saved changed files or a changed code.
    readFiles();
}

void TfrmGCitemMan::deleteRecord()
{
    if (grid()->model()->rowCount() == 0 || grid()->currentRow() < 0)
        return;
    const QString name = grid()->currentValue(QStringLiteral("F_name")).toString();
    if (ShowMess(deleteQuestion(name), mkQuestion) != 1)
        return;
    const QString code = grid()->currentValue(QStringLiteral("F_code")).toString();
    QString error;
    // Removal goes by project code alone; unlike the client list, no id or row version is passed.
    // A failure is logged and shown, and the list is left unqueried.
    if (!ProjectStore::remove(dmData()->db(), code, &error)) {
        qWarning().noquote() << deleteFailedText() << error;
        ShowFailure(deleteFailedText(), error);
        return;
    }
    requery();
}
