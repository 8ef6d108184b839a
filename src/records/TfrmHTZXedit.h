#pragma once

#include "records/SubRecordEdit.h"

class DateBox;
class PickListBox;
class QLineEdit;

// The execution record window ("合同执行情况") opened from the main window's
// execution page, for the main window's current contract: what was done
// under the contract and when. The entry time is the clock's at "确定" and
// stays what it was when a record is modified.
//
// Children: dtpZXdate, memZXmem, edtGZL, edtJD, cbbEmpName (the employee
// pick list, read again on every focus), edtEditDate (read-only), memMemo1,
// and those of SubRecordEdit.
class TfrmHTZXedit : public SubRecordEdit
{
    Q_OBJECT
public:
    // `records` is the page's list of the contract's execution records;
    // `contract` the values of the main window's current contract row.
    // Without `reopen` the list is re-read as the page reads it.
    TfrmHTZXedit(DataGrid* records, const QVariantMap& contract, QWidget* parent = nullptr,
                 std::function<bool(QString*)> reopen = {});

    DateBox* dateEdit() const { return m_date; }
    QPlainTextEdit* textEdit() const { return m_text; }
    QLineEdit* workloadEdit() const { return m_workload; }
    QLineEdit* progressEdit() const { return m_progress; }
    PickListBox* personBox() const { return m_person; }
    QLineEdit* enteredEdit() const { return m_entered; }
    QPlainTextEdit* memoEdit() const { return m_memo; }

protected:
    TfrmHTZXedit(Variant variant, const CallerList& caller, QWidget* parent);

    void clearFields() override;
    void loadFields() override;
    bool writeRecord(Database& db, qint64 id, qint64* savedId, QString* error) override;
    QWidget* firstField() const override;

    Variant m_variant;

private:
    void buildFields(int firstRow);

    DateBox* m_date = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QLineEdit* m_workload = nullptr;
    QLineEdit* m_progress = nullptr;
    PickListBox* m_person = nullptr;
    QLineEdit* m_entered = nullptr;
    QPlainTextEdit* m_memo = nullptr;
};

// The same window opened from the execution list screen: the contract is
// picked inside it (the header block, selection dialog in its execution
// mode); each row of the screen's list carries the contract beside the
// record (c_date, c_empName).
class TfrmHTZXedit1 : public TfrmHTZXedit
{
    Q_OBJECT
public:
    explicit TfrmHTZXedit1(const CallerList& list, QWidget* parent = nullptr);

    // -1 until a contract is picked in add mode.
    int selectedContract() const { return contractLink(); }
};

// The main window's execution page: "新增" (AddMode) and "修改" (ModifyMode)
// for its current contract; `reopen` reads the page's list again as the page
// reads it. Answers what Open answers.
int OpenExecutionEdit(SubRecordEdit::Mode mode, DataGrid* records, const QVariantMap& contract,
                      std::function<bool(QString*)> reopen, QWidget* parent = nullptr);
