#pragma once

#include "records/SubRecordEdit.h"

class DateBox;
class PickListBox;
class QLineEdit;

// The reminder window ("事务提醒记录") opened from the main window's
// reminders page, for its current contract: a date to be reminded of, a time
// of day and a subject (both free text with pick lists read on every focus)
// and a description. Operator and entry time are written by an add only.
// The window leaves the operator's input method as it is.
//
// Children: dtpAwokeDate, cbbAwokeTime, cbbCaption, memMemo1, edtOperName,
// edtEditDate (both read-only), and those of SubRecordEdit.
class TfrmAwokeEdit : public SubRecordEdit
{
    Q_OBJECT
public:
    TfrmAwokeEdit(DataGrid* reminders, const QVariantMap& contract,
                  std::function<bool(QString*)> reopen, QWidget* parent = nullptr);

    DateBox* dateEdit() const { return m_date; }
    PickListBox* timeBox() const { return m_time; }
    PickListBox* captionBox() const { return m_caption; }
    QPlainTextEdit* memoEdit() const { return m_memo; }
    QLineEdit* operNameEdit() const { return m_operName; }
    QLineEdit* enteredEdit() const { return m_entered; }

protected:
    void clearFields() override;
    void loadFields() override;
    bool checkFields() override;
    bool writeRecord(Database& db, qint64 id, qint64* savedId, QString* error) override;
    QWidget* firstField() const override;

private:
    DateBox* m_date = nullptr;
    PickListBox* m_time = nullptr;
    PickListBox* m_caption = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QLineEdit* m_operName = nullptr;
    QLineEdit* m_entered = nullptr;
};

// The main window's reminders page: "新增" (AddMode) and "修改" (ModifyMode)
// for its current contract; `reopen` reads the page's list again.
int OpenReminderEdit(SubRecordEdit::Mode mode, DataGrid* reminders, const QVariantMap& contract,
                     std::function<bool(QString*)> reopen, QWidget* parent = nullptr);
