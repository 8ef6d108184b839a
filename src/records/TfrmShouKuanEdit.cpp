/*
 * Builds and runs the receipt and payment edit form on top of SubRecordEdit, in two variants: the
 * main-window one, tied to a contract given by the caller, and the list-screen one, where a
 * contract header block sits above the fields. Both constructors go through the protected one,
 * which picks the object name, the caption and the main-window flag, and then calls buildFields.
 * SubRecordEdit calls clearFields for a new row, loadFields to fill the widgets from the current
 * row's values, and writeRecord to turn the widgets into a Receipt that ReceiptStore inserts or
 * updates. The list-screen variant passes true as the last argument of ReceiptStore::update.
 */
#include "records/TfrmShouKuanEdit.h"

#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "contracts/ContractQuery.h"
#include "contracts/TDlgContractXz.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "platform/Clock.h"
#include "records/ContractSummary.h"
#include "records/ReceiptStore.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString kTable = QStringLiteral("t_SKrec");

// Gives the stored value as a date when it parses to a valid one; otherwise, for example on an
// empty or unparsable value, gives the fallback.
QDate dateOr(const QVariant& stored, const QDate& fallback)
{
    const QDate d = StoredDate::parse(stored);
    return d.isValid() ? d : fallback;
}

} // namespace

// ---- Main-window variant

TfrmShouKuanEdit::TfrmShouKuanEdit(DataGrid* receipts, const QVariantMap& contract, QWidget* parent,
                                   std::function<bool(QString*)> reopen)
    : TfrmShouKuanEdit(Variant::MainWindow, CallerList{receipts, std::move(reopen)}, parent)
{
    // The contract is set before the reopen check, because the check and the lambda both depend on
    // this contract's values.
    setContract(contract);
    // A default reopen is made only when the caller gave none and a grid exists. The lambda
    // captures the receipts pointer and the contract id by value, so the grid must outlive the
    // window. Every re-read lists the same contract's receipts.
    if (!caller().reopen && receipts) {
        const int cltID = FieldValue(contract, QStringLiteral("F_cltID")).toInt();
        // Same statement as the receipts page reads.
        setReopen([receipts, cltID](QString* error) {
            return receipts->open(dmData()->db(), ReceiptStore::contractListSql(),
                                  ReceiptStore::contractListParams(cltID), error);
        });
    }
}

// The main-window variant gets the object name "TfrmShouKuanEdit" and passes true to
// SubRecordEdit. The list-screen variant gets "TfrmShouKuanEdit1", its own caption, and false.
TfrmShouKuanEdit::TfrmShouKuanEdit(Variant variant, const CallerList& caller, QWidget* parent)
    : SubRecordEdit(variant == Variant::MainWindow ? QStringLiteral("TfrmShouKuanEdit")
                                                   : QStringLiteral("TfrmShouKuanEdit1"),
                    variant == Variant::MainWindow ? tr("合同收(付)款记录") : tr("合同收付款项"),
                    caller, variant == Variant::MainWindow, parent),
      m_variant(variant)
{
    // The list-screen variant first adds the contract header, and the row it returns is where the
    // fields begin. The main-window variant starts at row 0.
    buildFields(variant == Variant::ListScreen ? addContractHeader(kSelectForReceipts) : 0);
}

void TfrmShouKuanEdit::buildFields(int row)
{
    // Amounts use the session's money format in the main window and the header block's list format
    // on the list screen.
    const QString money = m_variant == Variant::MainWindow ? Session.MoneyFormat
                                                           : ContractHeaderBlock::listMoneyFormat();
    auto amount = [&](const char* name) {
        auto* box = new AmountBox(this);
        box->setObjectName(QLatin1String(name));
        box->setDisplayFormat(money);
        return box;
    };
    auto optionalDate = [&](const char* name) {
        auto* box = new CheckedDate(this);
        box->setObjectName(QLatin1String(name));
        return box;
    };

    m_date = new DateBox(this);
    m_date->setObjectName(QStringLiteral("dtpDate"));
    // Each grid row holds two fields, and only the right-hand one advances `row`. Traced from row
    // 0: date and original code fill row 0, the due pair row 1, the actual pair row 2, invoice
    // amount and operator row 3, and the memo row 4 across both columns.
    addField(tr("日    期："), m_date, row, 0);
    m_oldCode = new QLineEdit(this);
    m_oldCode->setObjectName(QStringLiteral("edtOldCode"));
    limitText(m_oldCode, kTable, QStringLiteral("F_OldCode"));
    addField(tr("原始单号："), m_oldCode, row++, 1);

    m_ysPrice = addField(tr("应收(付)金额："), amount("edtYSprice"), row, 0);
    m_ysDate = addField(tr("应收(付)日期："), optionalDate("dtpYSdate"), row++, 1);
    m_skPrice = addField(tr("实收(付)金额："), amount("edtSKprice"), row, 0);
    m_skDate = addField(tr("实收(付)日期："), optionalDate("dtpSKdate"), row++, 1);
    m_kpPrice = addField(tr("开票金额："), amount("edtKPprice"), row, 0);
    m_operName = new QLineEdit(this);
    m_operName->setObjectName(QStringLiteral("edtOperName"));
    // The operator name is never typed. clearFields fills it from the session and loadFields from
    // the row.
    m_operName->setReadOnly(true);
    limitText(m_operName, kTable, QStringLiteral("F_operName"));
    addField(m_variant == Variant::MainWindow ? tr("登记人员：") : tr("录入人员："), m_operName,
             row++, 1);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("memMemo1"));
    m_memo->setTabChangesFocus(true);
    addFieldWidget(tr("备    注："), m_memo, row, 0, 2);
    // The memo's row takes all extra height when the window grows.
    form()->setRowStretch(row, 1);
    // The tab chain follows the grid left to right, row by row, ending in the memo. The memo
    // passes Tab on because setTabChangesFocus is on.
    setTabOrder(m_date, m_oldCode);
    setTabOrder(m_oldCode, m_ysPrice);
    setTabOrder(m_ysPrice, m_ysDate);
    setTabOrder(m_ysDate, m_skPrice);
    setTabOrder(m_skPrice, m_skDate);
    setTabOrder(m_skDate, m_kpPrice);
    setTabOrder(m_kpPrice, m_operName);
    setTabOrder(m_operName, m_memo);
    resize(m_variant == Variant::MainWindow ? 760 : 680,
           m_variant == Variant::MainWindow ? 340 : 480);
}

void TfrmShouKuanEdit::clearFields()
{
    // Today serves as the entry date and as the date each optional date box shows while unchecked,
    // so checking one starts from today.
    const QDate today = Clock::today();
    m_date->setDate(today);
    m_oldCode->clear();
    for (AmountBox* b : {m_ysPrice, m_skPrice, m_kpPrice})
        b->setValue(0);
    for (CheckedDate* d : {m_ysDate, m_skDate}) {
        d->setShownDate(today);
        d->setChecked(false);
    }
    m_memo->clear();
    // A new row is credited to the operator of the current session.
    m_operName->setText(Session.OperName);
}

void TfrmShouKuanEdit::loadFields()
{
    // A row without a valid stored date shows today.
    m_date->setDate(dateOr(currentValue(QStringLiteral("F_date")), Clock::today()));
    m_oldCode->setText(currentValue(QStringLiteral("F_OldCode")).toString());
    m_ysPrice->setValue(currentValue(QStringLiteral("F_YSprice")).toDouble());
    m_ysDate->setStoredDate(currentValue(QStringLiteral("F_YSdate")));
    m_skPrice->setValue(currentValue(QStringLiteral("F_SKprice")).toDouble());
    m_skDate->setStoredDate(currentValue(QStringLiteral("F_SKdate")));
    m_kpPrice->setValue(currentValue(QStringLiteral("F_KPprice")).toDouble());
    m_memo->setPlainText(currentValue(QStringLiteral("F_memo1")).toString());
    // The operator who entered the row stays its operator.
    m_operName->setText(currentValue(QStringLiteral("F_operName")).toString());
}

bool TfrmShouKuanEdit::writeRecord(Database& db, qint64 id, qint64* savedId, QString* error)
{
    // The due and actual dates travel as a checked flag plus a date; the date is filled in even
    // when its box is unchecked.
    Receipt r;
    r.id = id;
    r.cltID = contractLink();
    r.date = m_date->date();
    r.oldCode = m_oldCode->text();
    r.ysPrice = m_ysPrice->value();
    r.ysDateGiven = m_ysDate->isChecked();
    r.ysDate = m_ysDate->date();
    r.skPrice = m_skPrice->value();
    r.skDateGiven = m_skDate->isChecked();
    r.skDate = m_skDate->date();
    r.kpPrice = m_kpPrice->value();
    r.memo1 = m_memo->toPlainText();
    r.operName = m_operName->text();
    // An insert gives the Receipt its new id, which is handed back in savedId. A modify keeps the
    // id and updates against the row version read with the row, and written turns that result into
    // the answer and the error text.
    if (mode() == AddMode) {
        if (!ReceiptStore::insert(db, &r, error))
            return false;
        *savedId = r.id;
        return true;
    }
    *savedId = id;
    return written(ReceiptStore::update(db, r, rowVersion(), m_variant == Variant::ListScreen),
                   error);
}

QWidget* TfrmShouKuanEdit::firstField() const
{
    // The date box heads the tab chain of the fields.
    return m_date;
}

int OpenReceiptEdit(SubRecordEdit::Mode mode, DataGrid* receipts, const QVariantMap& contract,
                    QWidget* parent)
{
    // The window lives on the stack, so it is destroyed as soon as Open returns its answer.
    TfrmShouKuanEdit window(receipts, contract, parent);
    return window.Open(mode);
}

// ---- List-screen variant

TfrmShouKuanEdit1::TfrmShouKuanEdit1(const CallerList& list, QWidget* parent)
    : TfrmShouKuanEdit(Variant::ListScreen, list, parent)
{
    // On the list screen the contract code box comes before the date in the tab chain.
    setTabOrder(contractHeader()->codeEdit(), dateEdit());
}
