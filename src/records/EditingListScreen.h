#pragma once

#include "common/ListScreen.h"
#include "records/SubRecordEdit.h"

// A list screen whose rows are added and changed through a sub-record edit
// window over its list: "新增" opens the window in add mode, "修改" in modify
// mode on the current row (on an empty list the error message instead), and
// every save reads the list again with the screen's query.
class EditingListScreen : public ListScreen
{
    Q_OBJECT
public:
    // The commands.
    void addRecord();
    void modifyRecord();

    // The text of "修改" on an empty list.
    static QString emptyListText();

protected:
    using ListScreen::ListScreen;

    // How the edit window reaches this list.
    SubRecordEdit::CallerList callerList();
    // Opens the screen's edit window.
    virtual void openEdit(SubRecordEdit::Mode mode) = 0;
};
