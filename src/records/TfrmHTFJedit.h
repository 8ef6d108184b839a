#pragma once

#include "records/SubRecordEdit.h"

class PickListBox;
class QLineEdit;
class QPushButton;

// The attachment window ("合同附件记录") opened from the main window's
// attachments page, for the main window's current contract: a file kept
// with its path, name and type, and its whole content stored with the row.
// The content is read when the row is added, and again on a modify only
// when a file was chosen with the browse button; "打开" opens the file, or,
// when it is gone, a copy of the stored content.
//
// Children: edtFilePos with btnBrowse and btnOpen, edtFileName, edtFileExt,
// memMemo1, cbbEmpName (the employee pick list, read again on every focus),
// edtEditDate (read-only), and those of SubRecordEdit.
class TfrmHTFJedit : public SubRecordEdit
{
    Q_OBJECT
public:
    // `records` is the page's list of the contract's attachments; `contract`
    // the values of the main window's current contract row. `reopen` reads
    // the list again as the page reads it.
    TfrmHTFJedit(DataGrid* records, const QVariantMap& contract, QWidget* parent = nullptr,
                 std::function<bool(QString*)> reopen = {});

    QLineEdit* pathEdit() const { return m_path; }
    QPushButton* browseButton() const { return m_browse; }
    QPushButton* openButton() const { return m_open; }
    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* extEdit() const { return m_ext; }
    QPlainTextEdit* memoEdit() const { return m_memo; }
    PickListBox* personBox() const { return m_person; }
    QLineEdit* enteredEdit() const { return m_entered; }
    // True once a file was chosen with the browse button.
    bool fileChosen() const { return m_fileChosen; }

    // The browse button: a file chosen in "请选择文件" fills path, name and
    // type. False when cancelled or refused.
    bool browse();
    // "打开": the file at the path, else the stored copy of the record.
    void openFile();

protected:
    TfrmHTFJedit(Variant variant, const CallerList& caller, QWidget* parent);

    void clearFields() override;
    void loadFields() override;
    bool writeRecord(Database& db, qint64 id, qint64* savedId, QString* error) override;
    QWidget* firstField() const override;

    Variant m_variant;

private:
    void buildFields(int firstRow);

    QLineEdit* m_path = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_open = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_ext = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    PickListBox* m_person = nullptr;
    QLineEdit* m_entered = nullptr;
    bool m_fileChosen = false;
};

// The same window opened from the attachment list screen ("合同附件"): the
// contract is picked inside it (the header block, selection dialog in its
// attachment mode); each row of the screen's list carries the contract
// beside the record (c_date, c_empName).
class TfrmHTFJedit1 : public TfrmHTFJedit
{
    Q_OBJECT
public:
    explicit TfrmHTFJedit1(const CallerList& list, QWidget* parent = nullptr);

    // -1 until a contract is picked in add mode.
    int selectedContract() const { return contractLink(); }
};

// The main window's attachments page: "新增" (AddMode) and "修改"
// (ModifyMode) for its current contract; `reopen` reads the page's list
// again as the page reads it. Answers what Open answers.
int OpenAttachmentEdit(SubRecordEdit::Mode mode, DataGrid* records, const QVariantMap& contract,
                       std::function<bool(QString*)> reopen, QWidget* parent = nullptr);
