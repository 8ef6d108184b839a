/*
 * Implements the add and modify commands of list screens edited through a sub-record window, and
 * the CallerList the window uses to reach the grid and read the list again.
 */
#include "records/EditingListScreen.h"

#include "common/DataGrid.h"
#include "platform/UserDialogs.h"

QString EditingListScreen::emptyListText()
{
    return tr("此表为空，没有记录需要修改！");
}

void EditingListScreen::addRecord()
{
    openEdit(SubRecordEdit::AddMode);
}

void EditingListScreen::modifyRecord()
{
    if (grid()->model()->rowCount() == 0) {
        ShowMess(emptyListText(), mkError);
        return;
    }
    openEdit(SubRecordEdit::ModifyMode);
}

SubRecordEdit::CallerList EditingListScreen::callerList()
{
    // After a save the edit window calls this. It requeries, refreshes the shown count even when
    // the query failed, and returns the query's result.
    return {grid(), [this](QString* error) {
                const bool ok = query(error);
                showCount();
                return ok;
            }};
}
