#pragma once

#include "records/SubRecordEdit.h"

class AmountBox;
class DateBox;
class PickListBox;
class QComboBox;
class QStackedWidget;
class QToolButton;

// The change record window ("合同变更记录") opened from the main window's
// change page, for the main window's current contract: which item of the
// contract changes, its value before and after, who applied and why.
// Choosing an item shows the boxes of its kind (text, pick list, date,
// amount) with the contract's current value in both; with
// "将变更应用到合同台帐中" ticked the save also writes the after value into
// the contract, in the same transaction. An item typed that is none of the
// twelve takes text boxes, is stored as typed and cannot be applied.
// Approval is the main window's: a modified record keeps it.
//
// Children: dtpSTdate, cbbBGitem, dtpBGdate, cbbSTemp, pcBG (the four pages
// tsText, tsPick, tsDate, tsAmount) with edtBGbegin/edtBGend and their pick
// buttons btnBGbegin/btnBGend, cbbBGbegin/cbbBGend, dtpBGbegin/dtpBGend,
// edtBGbeginPrice/edtBGendPrice; memBGreason, memMemo1, edtOperName and
// edtEditDate (read-only), chkApply, and those of SubRecordEdit.
class TfrmContractBGedit : public SubRecordEdit
{
    Q_OBJECT
public:
    // `records` is the page's list of the contract's change records;
    // `contract` the values of the main window's current contract row.
    // `contractApplied` runs after a change was applied to the contract: it
    // re-reads the main window's contract list, puts it back on the contract
    // and gives the contract's values as now stored (empty when it is no
    // longer listed).
    TfrmContractBGedit(DataGrid* records, const QVariantMap& contract, QWidget* parent = nullptr,
                       std::function<bool(QString*)> reopen = {},
                       std::function<QVariantMap()> contractApplied = {});

    // The pages of pcBG.
    enum Page
    {
        TextPage = 0,
        PickPage = 1,
        DatePage = 2,
        AmountPage = 3
    };

    DateBox* applyDateEdit() const { return m_stDate; }
    DateBox* changeDateEdit() const { return m_bgDate; }
    QComboBox* itemBox() const { return m_item; }
    PickListBox* applicantBox() const { return m_applicant; }
    QStackedWidget* pages() const { return m_pages; }
    QLineEdit* beforeText() const { return m_beforeText; }
    QLineEdit* afterText() const { return m_afterText; }
    QToolButton* beforeButton() const { return m_beforePick; }
    QToolButton* afterButton() const { return m_afterPick; }
    PickListBox* beforeList() const { return m_beforeList; }
    PickListBox* afterList() const { return m_afterList; }
    DateBox* beforeDate() const { return m_beforeDate; }
    DateBox* afterDate() const { return m_afterDate; }
    AmountBox* beforeAmount() const { return m_beforeAmount; }
    AmountBox* afterAmount() const { return m_afterAmount; }
    QPlainTextEdit* reasonEdit() const { return m_reason; }
    QPlainTextEdit* memoEdit() const { return m_memo; }
    QLineEdit* operNameEdit() const { return m_operName; }
    QLineEdit* editDateEdit() const { return m_editDate; }
    QCheckBox* applyBox() const { return m_apply; }

    // The item as the operator picked or typed it: the page of its kind and
    // the contract's current value in before and after.
    void chooseItem(const QString& text);
    // The pick buttons beside before and after.
    void pickBefore() { pickInto(m_beforeText); }
    void pickAfter() { pickInto(m_afterText); }

    // Before and after as they are stored, from the page showing.
    QString beforeValue() const;
    QString afterValue() const;

protected:
    TfrmContractBGedit(Variant variant, const CallerList& caller, QWidget* parent);

    void clearFields() override;
    void loadFields() override;
    bool checkFields() override;
    bool writeRecord(Database& db, qint64 id, qint64* savedId, QString* error) override;
    QWidget* firstField() const override;
    void beforeFill() override;
    void afterCommit() override;

    Variant m_variant;

private:
    void buildFields(int firstRow);
    QWidget* buildPages();
    // Shows the page of the item at `item` (the text page for -1) and the
    // pick buttons of items 1, 9 and 10.
    void showItemPage(int item);
    void showPickButtons(int item);
    // Puts a value as stored or read from the contract into the page's boxes.
    void setValue(bool after, const QVariant& value);
    QString valueOf(bool after) const;
    // The box of before or after on the page showing.
    QWidget* valueBox(bool after) const;
    void pickInto(QLineEdit* box);
    // A text longer than its column is refused naming the limit.
    bool fits(const QString& text, const QString& table, const QString& column, const QString& name,
              QWidget* focus);
    QString contractText(const QString& field) const;

    std::function<QVariantMap()> m_contractApplied;
    QVariantMap m_contractValues;
    bool m_filling = false;
    bool m_applied = false;

    DateBox* m_stDate = nullptr;
    DateBox* m_bgDate = nullptr;
    QComboBox* m_item = nullptr;
    PickListBox* m_applicant = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLineEdit* m_beforeText = nullptr;
    QLineEdit* m_afterText = nullptr;
    QToolButton* m_beforePick = nullptr;
    QToolButton* m_afterPick = nullptr;
    PickListBox* m_beforeList = nullptr;
    PickListBox* m_afterList = nullptr;
    DateBox* m_beforeDate = nullptr;
    DateBox* m_afterDate = nullptr;
    AmountBox* m_beforeAmount = nullptr;
    AmountBox* m_afterAmount = nullptr;
    QPlainTextEdit* m_reason = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QLineEdit* m_operName = nullptr;
    QLineEdit* m_editDate = nullptr;
    QCheckBox* m_apply = nullptr;
};

// The same window opened from the change list screen: the contract is
// picked inside it (the header block, selection dialog in its change mode);
// each row of the screen's list carries the contract beside the record.
class TfrmContractBGedit1 : public TfrmContractBGedit
{
    Q_OBJECT
public:
    explicit TfrmContractBGedit1(const CallerList& list, QWidget* parent = nullptr);

    // -1 until a contract is picked in add mode.
    int selectedContract() const { return contractLink(); }
};

// The main window's change page: "新增" (AddMode) and "修改" (ModifyMode)
// for its current contract; `reopen` reads the page's list again as the
// page reads it, `contractApplied` as for the window. Answers what Open
// answers.
int OpenChangeEdit(SubRecordEdit::Mode mode, DataGrid* records, const QVariantMap& contract,
                   std::function<bool(QString*)> reopen,
                   std::function<QVariantMap()> contractApplied, QWidget* parent = nullptr);
