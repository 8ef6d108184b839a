#pragma once

#include "records/SubRecordEdit.h"

class AmountBox;
class QLineEdit;
class QToolButton;

// The goods line window ("合同货品") opened from the main window's goods
// page, for the main window's current contract. The goods come from the
// catalogue's picker (the code box's button): code, name, type,
// specification, unit and price are copied into the line. The amount
// follows quantity × price at every change of either, unrounded; typed by
// hand, it stays until the next such change.
//
// Children: edtGDcode with btnGDcode, edtGDname, edtType, edtSpec, edtUnit
// (read-only), edtAmount, edtPrice, edtTotalPrice, memMemo1, and those of
// SubRecordEdit.
class TfrmHTBDedit : public SubRecordEdit
{
    Q_OBJECT
public:
    TfrmHTBDedit(DataGrid* lines, const QVariantMap& contract, QWidget* parent = nullptr,
                 std::function<bool(QString*)> reopen = {});

    QLineEdit* codeEdit() const { return m_code; }
    QToolButton* codeButton() const { return m_pick; }
    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* typeEdit() const { return m_type; }
    QLineEdit* specEdit() const { return m_spec; }
    QLineEdit* unitEdit() const { return m_unit; }
    AmountBox* quantityBox() const { return m_quantity; }
    AmountBox* priceBox() const { return m_price; }
    AmountBox* totalBox() const { return m_total; }
    QPlainTextEdit* memoEdit() const { return m_memo; }

    // The code box's button: the catalogue's picker, then the goods taken
    // over unless the same goods were picked again.
    void pickGoods();
    // Takes the catalogue's goods of that code into the fields; nothing when
    // the code is empty, is the one shown, or the catalogue has no such goods.
    void takeGoods(const QString& code);

protected:
    TfrmHTBDedit(Variant variant, const CallerList& caller, QWidget* parent);

    void clearFields() override;
    void loadFields() override;
    bool checkFields() override;
    bool writeRecord(Database& db, qint64 id, qint64* savedId, QString* error) override;
    QWidget* firstField() const override;

    Variant m_variant;

private:
    void buildFields(int firstRow);
    void recompute();

    QLineEdit* m_code = nullptr;
    QToolButton* m_pick = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_type = nullptr;
    QLineEdit* m_spec = nullptr;
    QLineEdit* m_unit = nullptr;
    AmountBox* m_quantity = nullptr;
    AmountBox* m_price = nullptr;
    AmountBox* m_total = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    // quantity × price at full precision, while the amount box shows it.
    double m_exactTotal = 0;
    bool m_filling = false;
};

// The same window opened from the goods list screen: the contract is picked
// inside it (the header block, selection dialog in its goods mode); each row
// of the screen's list carries the contract beside the line (c_type, c_date,
// c_totalprice, c_empName). Only a contract is required there.
class TfrmHTBDedit1 : public TfrmHTBDedit
{
    Q_OBJECT
public:
    explicit TfrmHTBDedit1(const CallerList& list, QWidget* parent = nullptr);

    int selectedContract() const { return contractLink(); }
};

// The main window's goods page: "新增" (AddMode) and "修改" (ModifyMode) for
// its current contract; `reopen` reads the page's list again as the page
// reads it. Answers what Open answers.
int OpenGoodsLineEdit(SubRecordEdit::Mode mode, DataGrid* lines, const QVariantMap& contract,
                      std::function<bool(QString*)> reopen, QWidget* parent = nullptr);
