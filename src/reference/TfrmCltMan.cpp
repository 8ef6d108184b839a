/*
 * Shows the client unit list through ClientListScreen, configured by cltManOptions and tied to the
 * "clttype" type tree. Adding and changing open a TfrmCltEdit on the caller list. Deleting asks
 * first, then deletes by id and row version and requeries the list only on success.
 */
#include "reference/TfrmCltMan.h"

#include "common/DataGrid.h"
#include "data/RowVersion.h"
#include "data/TdmData.h"
#include "platform/DispFormPos.h"
#include "platform/UserDialogs.h"
#include "reference/TfrmCltEdit.h"

namespace {

// Options for the list screen; the query command and outputs-after-first-query switches are both
// turned off.
ListScreen::Options cltManOptions()
{
    ListScreen::Options o;
    o.className = QStringLiteral("TfrmCltMan");
    o.caption = TfrmCltMan::tr("来往单位资料");
    o.layoutName = QStringLiteral("cltman");
    o.exportTitle = TfrmCltMan::tr("往来单位资料");
    o.queryCommand = false;
    o.outputsAfterFirstQuery = false;
    o.countPrefix = TfrmCltMan::tr("记录数：");
    return o;
}

} // namespace

TfrmCltMan::TfrmCltMan(QWidget* parent)
    : ClientListScreen(cltManOptions(), QStringLiteral("clttype"), TfrmCltMan::tr("往来单位类型"),
                       parent)
{
    // Called last, once the base screen has its options and type tree.
    start();
}

QString TfrmCltMan::deleteQuestion(const QString& name)
{
    return TfrmCltMan::tr("真的要删除当前客户%1吗？").arg(name);
}

SqlBuilder TfrmCltMan::listQuery(const ReferenceListCriteria& criteria) const
{
    return ClientStore::listQuery(dmData()->db().dialect(), criteria);
}

void TfrmCltMan::openEdit(SubRecordEdit::Mode mode)
{
    // The window lives on the stack and is destroyed when openEdit returns.
    TfrmCltEdit window(callerList(), false, this);
    window.Open(mode);
}

void TfrmCltMan::deleteRecord()
{
    // Does nothing on an empty list or when no row is current.
    if (grid()->model()->rowCount() == 0 || grid()->currentRow() < 0)
        return;
    const QString name = grid()->currentValue(QStringLiteral("F_Name")).toString();
    // Any answer other than 1 leaves the record in place.
    if (ShowMess(deleteQuestion(name), mkQuestion) != 1)
        return;
    // The row version read with the list row is passed along. The list is requeried only when
    // DeleteById reports success.
    if (dmData()->DeleteById(QStringLiteral("Client"),
                             grid()->currentValue(QStringLiteral("F_ID")).toLongLong(),
                             grid()->currentValue(RowVersion::column())))
        requery();
}
