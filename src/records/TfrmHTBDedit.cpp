/*
 * Edits one goods line of a contract, stored in t_GDrec, in two variants: the main-window one is
 * handed its contract, while the list-screen one puts the contract header block above the goods
 * fields so the contract is picked there. Picking goods fills the read-only code, name, type,
 * spec, unit and price from the catalogue. Changing quantity or price recomputes the amount unless
 * a load or clear is under way (m_filling). On save, writeRecord inserts or updates the line
 * through GoodsLineStore, and in modify mode it passes the row version.
 */
#include "records/TfrmHTBDedit.h"

#include "common/AmountBox.h"
#include "common/PickerRegistry.h"
#include "contracts/TDlgContractXz.h"
#include "data/DataServicesUi.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "records/GoodsLineStore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <cmath>

namespace {

// The table whose column widths limit the length of the text boxes.
const QString kTable = QStringLiteral("t_GDrec");

} // namespace

// ---- Main-window variant

TfrmHTBDedit::TfrmHTBDedit(DataGrid* lines, const QVariantMap& contract, QWidget* parent,
                           std::function<bool(QString*)> reopen)
    : TfrmHTBDedit(Variant::MainWindow, CallerList{lines, std::move(reopen)}, parent)
{
    // Runs after the delegated constructor has built the fields, so the window is tied to the
    // given contract row.
    setContract(contract);
}

TfrmHTBDedit::TfrmHTBDedit(Variant variant, const CallerList& caller, QWidget* parent)
    : SubRecordEdit(variant == Variant::MainWindow ? QStringLiteral("TfrmHTBDedit")
                                                   : QStringLiteral("TfrmHTBDedit1"),
                    tr("合同货品"), caller, variant == Variant::MainWindow, parent),
      m_variant(variant)
{
    ContractHeaderColumns columns;
    columns.type = QStringLiteral("c_type");
    columns.totalPrice = QStringLiteral("c_totalprice");
    columns.empName = QStringLiteral("c_empName");
    // On the list screen the goods fields start on the row that addContractHeader returns, below
    // the header, and in the main window they start at row 0; columns names the contract columns
    // handed to the header.
    buildFields(variant == Variant::ListScreen ? addContractHeader(kSelectForGoods, columns) : 0);
}

void TfrmHTBDedit::buildFields(int row)
{
    // These boxes are only filled from the catalogue or from the stored row, never typed into.
    auto readOnly = [&](const char* name, const char* column) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        limitText(edit, kTable, QLatin1String(column));
        return edit;
    };
    // Price and amount use the session money format in the main window and the header block's list
    // format otherwise; quantity gets an empty format.
    const QString money = m_variant == Variant::MainWindow ? Session.MoneyFormat
                                                           : ContractHeaderBlock::listMoneyFormat();
    auto amount = [&](const char* name, const QString& format) {
        auto* box = new AmountBox(this);
        box->setObjectName(QLatin1String(name));
        box->setDisplayFormat(format);
        return box;
    };

    auto* codeRow = new QWidget(this);
    auto* codeLayout = new QHBoxLayout(codeRow);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->setSpacing(2);
    m_code = new QLineEdit(codeRow);
    m_code->setObjectName(QStringLiteral("edtGDcode"));
    limitText(m_code, kTable, QStringLiteral("F_GDcode"));
    m_pick = new QToolButton(codeRow);
    m_pick->setObjectName(QStringLiteral("btnGDcode"));
    m_pick->setText(QStringLiteral("..."));
    m_pick->setFocusPolicy(Qt::NoFocus);
    codeLayout->addWidget(m_code, 1);
    codeLayout->addWidget(m_pick);
    PickerRegistry::bindButton(m_pick, PickerRegistry::Goods);
    connect(m_pick, &QToolButton::clicked, this, &TfrmHTBDedit::pickGoods);
    // Fields go two to a row: each row++ after a column-1 field moves to the next row, and the
    // memo then spans both columns and takes the row stretch.
    addFieldWidget(tr("编    号："), codeRow, row, 0);
    m_name = addField(tr("名    称："), readOnly("edtGDname", "F_GDname"), row++, 1);
    m_type = addField(tr("类    型："), readOnly("edtType", "F_type"), row, 0);
    m_spec = addField(tr("规    格："), readOnly("edtSpec", "F_spec"), row++, 1);
    m_unit = addField(tr("单    位："), readOnly("edtUnit", "F_unit"), row, 0);
    m_quantity = addField(tr("数    量："), amount("edtAmount", QString()), row++, 1);
    m_price = addField(tr("单    价："), amount("edtPrice", money), row, 0);
    m_total = addField(tr("金    额："), amount("edtTotalPrice", money), row++, 1);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("memMemo1"));
    m_memo->setTabChangesFocus(true);
    addFieldWidget(m_variant == Variant::MainWindow ? tr("备注信息：") : tr("备    注："), m_memo,
                   row, 0, 2);
    form()->setRowStretch(row, 1);

    // m_filling keeps clearFields and loadFields from triggering recompute, so a stored amount is
    // not replaced by quantity times price.
    for (AmountBox* box : {m_quantity, m_price})
        connect(box, &AmountBox::valueChanged, this, [this] {
            if (!m_filling)
                recompute();
        });
    // Tab order runs only through the editable boxes; the pick button never takes focus.
    setTabOrder(m_code, m_quantity);
    setTabOrder(m_quantity, m_price);
    setTabOrder(m_price, m_total);
    setTabOrder(m_total, m_memo);
    resize(m_variant == Variant::MainWindow ? 720 : 680,
           m_variant == Variant::MainWindow ? 380 : 540);
}

void TfrmHTBDedit::recompute()
{
    // m_exactTotal keeps the unrounded product, e.g. 1.5 × 0.33333 = 0.499995, while the box shows
    // 0.5000; writeRecord saves 0.499995 unless the operator has moved the amount by 0.00005 or
    // more.
    m_exactTotal = m_quantity->value() * m_price->value();
    m_total->setValue(m_exactTotal);
}

void TfrmHTBDedit::pickGoods()
{
    // The picker starts with no code, and an empty answer makes takeGoods return at once.
    takeGoods(PickerRegistry::pickOne(PickerRegistry::Goods, QString(), this));
}

void TfrmHTBDedit::takeGoods(const QString& code)
{
    // The same goods again keep the price the operator may have changed.
    if (code.isEmpty() || code.compare(m_code->text().trimmed(), Qt::CaseInsensitive) == 0)
        return;
    GoodsLine line;
    QString error;
    // A message appears only when the store gave an error text; either way the fields stay as they
    // were.
    if (!GoodsLineStore::takeFromCatalogue(dmData()->db(), code, &line, &error)) {
        if (!error.isEmpty())
            ShowFailure(Messages::openFailed(), error);
        return;
    }
    m_code->setText(line.code);
    m_name->setText(line.name);
    m_type->setText(line.type);
    m_spec->setText(line.spec);
    m_unit->setText(line.unit);
    // recompute is also called directly, so the amount follows the new price whether or not the
    // box signalled a change.
    m_price->setValue(line.price); // recomputes the amount
    recompute();
}

void TfrmHTBDedit::clearFields()
{
    // m_exactTotal is reset with the boxes, so no product from the previous line can be saved.
    m_filling = true;
    for (QLineEdit* e : {m_code, m_name, m_type, m_spec, m_unit})
        e->clear();
    for (AmountBox* b : {m_quantity, m_price, m_total})
        b->setValue(0);
    m_memo->clear();
    m_exactTotal = 0;
    m_filling = false;
}

void TfrmHTBDedit::loadFields()
{
    m_filling = true;
    m_code->setText(currentValue(QStringLiteral("F_GDcode")).toString());
    m_name->setText(currentValue(QStringLiteral("F_GDname")).toString());
    m_type->setText(currentValue(QStringLiteral("F_type")).toString());
    m_spec->setText(currentValue(QStringLiteral("F_spec")).toString());
    m_unit->setText(currentValue(QStringLiteral("F_unit")).toString());
    m_quantity->setValue(currentValue(QStringLiteral("F_amount")).toDouble());
    m_price->setValue(currentValue(QStringLiteral("F_price")).toDouble());
    // The stored amount is shown as saved, not recomputed from quantity and price.
    m_exactTotal = currentValue(QStringLiteral("F_totalprice")).toDouble();
    m_total->setValue(m_exactTotal);
    m_memo->setPlainText(currentValue(QStringLiteral("F_memo1")).toString());
    m_filling = false;
}

bool TfrmHTBDedit::checkFields()
{
    // From a list screen a line may be saved without goods.
    if (m_variant == Variant::MainWindow && m_name->text().trimmed().isEmpty()) {
        ShowMess(tr("货品名称不能为空！"), mkInfo);
        m_name->setFocus();
        return false;
    }
    return true;
}

bool TfrmHTBDedit::writeRecord(Database& db, qint64 id, qint64* savedId, QString* error)
{
    GoodsLine l;
    l.id = id;
    l.cltID = contractLink();
    l.code = m_code->text();
    l.name = m_name->text();
    l.type = m_type->text();
    l.spec = m_spec->text();
    l.unit = m_unit->text();
    l.amount = m_quantity->value();
    l.price = m_price->value();
    // The box holds four decimals; the product it shows is kept whole.
    l.totalPrice =
        std::fabs(m_total->value() - m_exactTotal) < 0.00005 ? m_exactTotal : m_total->value();
    l.memo1 = m_memo->toPlainText();
    // Add takes the new id from the inserted line; modify keeps the id, checks the row version and
    // passes true as the last argument only on the list screen.
    if (mode() == AddMode) {
        if (!GoodsLineStore::insert(db, &l, error))
            return false;
        *savedId = l.id;
        return true;
    }
    *savedId = id;
    return written(GoodsLineStore::update(db, l, rowVersion(), m_variant == Variant::ListScreen),
                   error);
}

QWidget* TfrmHTBDedit::firstField() const
{
    // The main window starts at the goods code, and the list screen starts at the header's
    // contract code.
    return m_variant == Variant::MainWindow ? static_cast<QWidget*>(m_code)
                                            : contractHeader()->codeEdit();
}

int OpenGoodsLineEdit(SubRecordEdit::Mode mode, DataGrid* lines, const QVariantMap& contract,
                      std::function<bool(QString*)> reopen, QWidget* parent)
{
    // The window lives only for this call, and the result of Open is what the function returns.
    TfrmHTBDedit window(lines, contract, parent, std::move(reopen));
    return window.Open(mode);
}

// ---- List-screen variant

TfrmHTBDedit1::TfrmHTBDedit1(const CallerList& list, QWidget* parent)
    : TfrmHTBDedit(Variant::ListScreen, list, parent)
{
    // Tab moves from the header's contract code straight into the goods code.
    setTabOrder(contractHeader()->codeEdit(), codeEdit());
}
