/*
 * Edits one contract change record: an application date, a change date, the changed item, the
 * applicant, the values before and after, a reason and a note, with an option to apply the change
 * to the contract itself. TfrmContractBGedit serves the main window and keeps the caller's
 * contract row in m_contractValues. TfrmContractBGedit1 serves a list screen, where the contract
 * is chosen in the header block. Choosing an item switches a stacked widget to the page for the
 * item's kind, and valueOf, setValue and valueBox always use the boxes of the page shown, so the
 * page must be set before values are read or written. While m_filling is set, the item box's
 * changes are ignored. writeRecord writes the record and, when asked, writes the after value into
 * the contract in the same transaction; afterCommit then refreshes the main window's summary.
 */
#include "records/TfrmContractBGedit.h"

#include "codes/CodeStore.h"
#include "codes/PickListBox.h"
#include "codes/TDLGenterCaption.h"
#include "common/AmountBox.h"
#include "common/CheckedDate.h"
#include "common/PickerRegistry.h"
#include "contracts/TDlgContractXz.h"
#include "data/Schema.h"
#include "data/Session.h"
#include "data/StoredDate.h"
#include "data/TdmData.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "records/ChangeStore.h"
#include "records/ContractSummary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QToolButton>

using ChangeStore::ItemKind;

namespace {

// The change table whose column limits checkFields tests.
const QString kTable = QStringLiteral("t_BGrec");

// The contract-type tree of the classification window.
constexpr int kContractTypePicker = 2;

// Text and PickedText share the text page. A kind outside the switch also falls back to the text
// page.
int pageOfKind(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Text:
    case ItemKind::PickedText:
        return TfrmContractBGedit::TextPage;
    case ItemKind::PickList:
        return TfrmContractBGedit::PickPage;
    case ItemKind::Date:
        return TfrmContractBGedit::DatePage;
    case ItemKind::Amount:
        return TfrmContractBGedit::AmountPage;
    }
    return TfrmContractBGedit::TextPage;
}

} // namespace

// ---- Main-window variant

TfrmContractBGedit::TfrmContractBGedit(DataGrid* records, const QVariantMap& contract,
                                       QWidget* parent, std::function<bool(QString*)> reopen,
                                       std::function<QVariantMap()> contractApplied)
    : TfrmContractBGedit(Variant::MainWindow, CallerList{records, std::move(reopen)}, parent)
{
    // m_contractValues supplies the contract code and name this variant writes into the record.
    // m_contractApplied gives the contract row as it stands after an apply.
    m_contractApplied = std::move(contractApplied);
    m_contractValues = contract;
    setContract(contract);
    // Names and values take no particular input method here.
    setSwitchesInputMethod(false);
}

// Only the main-window variant starts with "连续新增" ticked. The two variants differ in class name,
// passed to SubRecordEdit, and in window size.
TfrmContractBGedit::TfrmContractBGedit(Variant variant, const CallerList& caller, QWidget* parent)
    : SubRecordEdit(variant == Variant::MainWindow ? QStringLiteral("TfrmContractBGedit")
                                                   : QStringLiteral("TfrmContractBGedit1"),
                    tr("合同变更记录"), caller, variant == Variant::MainWindow, parent),
      m_variant(variant)
{
    // In the list variant the header block takes the first form rows, and the fields start at the
    // row it returns; the main variant starts at row 0.
    buildFields(variant == Variant::ListScreen ? addContractHeader(kSelectForChanges) : 0);
}

QWidget* TfrmContractBGedit::buildPages()
{
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pcBG"));
    // Pages are added in the order text, pick, date, amount. setCurrentIndex and currentIndex
    // compare those stack indices with TextPage, PickPage, DatePage and AmountPage, so this order
    // must match those values.
    auto page = [this](const char* name) {
        auto* w = new QWidget(m_pages);
        w->setObjectName(QLatin1String(name));
        auto* grid = new QGridLayout(w);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setColumnStretch(1, 1);
        m_pages->addWidget(w);
        return grid;
    };
    // Puts "变 更 前" on row 0 and "变 更 后" on row 1, each label the buddy of its box.
    auto place = [](QGridLayout* grid, QWidget* before, QWidget* after) {
        int row = 0;
        for (auto [caption, box] :
             {std::pair{tr("变 更 前："), before}, std::pair{tr("变 更 后："), after}}) {
            auto* label = new QLabel(caption, grid->parentWidget());
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setBuddy(box);
            grid->addWidget(label, row, 0);
            grid->addWidget(box, row++, 1);
        }
    };

    // Text, with the pick buttons of the contract type and the counterparts.
    QGridLayout* text = page("tsText");
    // Builds a line edit with a "..." button beside it. The button takes no focus, so Tab skips
    // it, and it starts hidden until showPickButtons shows it for an item that picks.
    auto textRow = [this, text](const char* name, const char* button, QLineEdit** edit,
                                QToolButton** pick) {
        auto* row = new QWidget(text->parentWidget());
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        *edit = new QLineEdit(row);
        (*edit)->setObjectName(QLatin1String(name));
        *pick = new QToolButton(row);
        (*pick)->setObjectName(QLatin1String(button));
        (*pick)->setText(QStringLiteral("..."));
        (*pick)->setFocusPolicy(Qt::NoFocus);
        (*pick)->hide();
        layout->addWidget(*edit, 1);
        layout->addWidget(*pick);
        return row;
    };
    QWidget* beforeRow = textRow("edtBGbegin", "btnBGbegin", &m_beforeText, &m_beforePick);
    QWidget* afterRow = textRow("edtBGend", "btnBGend", &m_afterText, &m_afterPick);
    place(text, beforeRow, afterRow);
    connect(m_beforePick, &QToolButton::clicked, this, &TfrmContractBGedit::pickBefore);
    connect(m_afterPick, &QToolButton::clicked, this, &TfrmContractBGedit::pickAfter);

    QGridLayout* pick = page("tsPick");
    // Both lists start on the employee codes; showItemPage switches them to the chosen item's code
    // list.
    m_beforeList = new PickListBox(CodeStore::kEmployees, pick->parentWidget());
    m_beforeList->setObjectName(QStringLiteral("cbbBGbegin"));
    m_afterList = new PickListBox(CodeStore::kEmployees, pick->parentWidget());
    m_afterList->setObjectName(QStringLiteral("cbbBGend"));
    place(pick, m_beforeList, m_afterList);

    QGridLayout* date = page("tsDate");
    m_beforeDate = new DateBox(date->parentWidget());
    m_beforeDate->setObjectName(QStringLiteral("dtpBGbegin"));
    m_afterDate = new DateBox(date->parentWidget());
    m_afterDate->setObjectName(QStringLiteral("dtpBGend"));
    place(date, m_beforeDate, m_afterDate);

    QGridLayout* amount = page("tsAmount");
    m_beforeAmount = new AmountBox(amount->parentWidget());
    m_beforeAmount->setObjectName(QStringLiteral("edtBGbeginPrice"));
    m_afterAmount = new AmountBox(amount->parentWidget());
    m_afterAmount->setObjectName(QStringLiteral("edtBGendPrice"));
    place(amount, m_beforeAmount, m_afterAmount);

    // The counterpart buttons need the counterpart picker.
    PickerRegistry::watch(this, PickerRegistry::CounterpartName, [this](bool) {
        showPickButtons(ChangeStore::itemIndex(m_item ? m_item->currentText() : QString()));
    });
    return m_pages;
}

void TfrmContractBGedit::buildFields(int row)
{
    // Two fields per row, in columns 0 and 1; the row moves on after the second.
    m_stDate = addField(tr("申请日期："), new DateBox(this), row, 0);
    m_stDate->setObjectName(QStringLiteral("dtpSTdate"));
    m_bgDate = addField(tr("变更日期："), new DateBox(this), row++, 1);
    m_bgDate->setObjectName(QStringLiteral("dtpBGdate"));

    m_item = new QComboBox(this);
    m_item->setObjectName(QStringLiteral("cbbBGitem"));
    // Editable without insertion: typed text never joins the list. Text that is no item caption
    // has index -1 and stays a free-text item on the text page.
    m_item->setEditable(true);
    m_item->setInsertPolicy(QComboBox::NoInsert);
    m_item->addItems(ChangeStore::itemCaptions());
    addField(tr("变更项目："), m_item, row, 0);
    m_applicant =
        addField(tr("申 请 人："), new PickListBox(CodeStore::kEmployees, this), row++, 1);
    m_applicant->setObjectName(QStringLiteral("cbbSTemp"));

    // The value pages span all four grid columns, two label-and-field pairs wide.
    form()->addWidget(buildPages(), row++, 0, 1, 4);

    m_reason = new QPlainTextEdit(this);
    m_reason->setObjectName(QStringLiteral("memBGreason"));
    m_reason->setTabChangesFocus(true);
    addFieldWidget(tr("变更理由："), m_reason, row, 0, 2);
    form()->setRowStretch(row++, 2);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("memMemo1"));
    m_memo->setTabChangesFocus(true);
    addFieldWidget(tr("备    注："), m_memo, row, 0, 2);
    form()->setRowStretch(row++, 1);

    m_operName = new QLineEdit(this);
    m_operName->setObjectName(QStringLiteral("edtOperName"));
    m_operName->setReadOnly(true);
    m_operName->setFocusPolicy(Qt::NoFocus);
    addField(tr("制 单 人："), m_operName, row, 0);
    m_editDate = new QLineEdit(this);
    m_editDate->setObjectName(QStringLiteral("edtEditDate"));
    m_editDate->setReadOnly(true);
    m_editDate->setFocusPolicy(Qt::NoFocus);
    addField(tr("制单日期："), m_editDate, row++, 1);

    m_apply = new QCheckBox(tr("将变更应用到合同台帐中"), this);
    m_apply->setObjectName(QStringLiteral("chkApply"));
    form()->addWidget(m_apply, row, 1, 1, 3);

    // Without the guard, each clear or load would look up the contract's value and overwrite the
    // stored before and after values. In the list variant it would also warn when no contract is
    // chosen yet.
    connect(m_item, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!m_filling)
            chooseItem(text);
    });

    setTabOrder(m_stDate, m_bgDate);
    setTabOrder(m_bgDate, m_item);
    setTabOrder(m_item, m_applicant);
    setTabOrder(m_applicant, m_beforeText);
    setTabOrder(m_beforeText, m_afterText);
    setTabOrder(m_afterText, m_beforeList);
    setTabOrder(m_beforeList, m_afterList);
    setTabOrder(m_afterList, m_beforeDate);
    setTabOrder(m_beforeDate, m_afterDate);
    setTabOrder(m_afterDate, m_beforeAmount);
    setTabOrder(m_beforeAmount, m_afterAmount);
    setTabOrder(m_afterAmount, m_reason);
    setTabOrder(m_reason, m_memo);
    setTabOrder(m_memo, m_apply);
    const bool main = m_variant == Variant::MainWindow;
    resize(main ? 760 : 700, main ? 440 : 620);
}

void TfrmContractBGedit::showPickButtons(int item)
{
    // The "..." buttons show for the contract-type item, and for counterpart items only while the
    // counterpart picker is registered.
    const bool shown =
        item == ChangeStore::kTypeItem || (ChangeStore::picksCounterpart(item) &&
                                           PickerRegistry::has(PickerRegistry::CounterpartName));
    m_beforePick->setVisible(shown);
    m_afterPick->setVisible(shown);
}

void TfrmContractBGedit::showItemPage(int item)
{
    m_beforePick->hide();
    m_afterPick->hide();
    // An item that is not in the list gets the text page with no pick buttons.
    if (item < 0) {
        m_pages->setCurrentIndex(TextPage);
        return;
    }
    const ChangeStore::Item& it = ChangeStore::items().at(item);
    // Only pick-list items change the lists' code key; other kinds leave it as it was.
    if (it.kind == ItemKind::PickList) {
        m_beforeList->setKey(it.codeList);
        m_afterList->setKey(it.codeList);
    }
    m_pages->setCurrentIndex(pageOfKind(it.kind));
    showPickButtons(item);
}

QWidget* TfrmContractBGedit::valueBox(bool after) const
{
    // The text page is the default, so any other index uses the text boxes.
    switch (m_pages->currentIndex()) {
    case PickPage:
        return after ? m_afterList : m_beforeList;
    case DatePage:
        return after ? m_afterDate : m_beforeDate;
    case AmountPage:
        return after ? m_afterAmount : m_beforeAmount;
    default:
        return after ? m_afterText : m_beforeText;
    }
}

void TfrmContractBGedit::setValue(bool after, const QVariant& value)
{
    switch (m_pages->currentIndex()) {
    case PickPage:
        (after ? m_afterList : m_beforeList)->setEditText(value.toString());
        break;
    case DatePage: {
        // A date not given shows as it is stored (1900-08-14, 3000-08-14).
        const QDate date = StoredDate::parse(value);
        (after ? m_afterDate : m_beforeDate)->setDate(date.isValid() ? date : Clock::today());
        break;
    }
    case AmountPage:
        (after ? m_afterAmount : m_beforeAmount)->setValue(value.toDouble());
        break;
    default:
        (after ? m_afterText : m_beforeText)->setText(value.toString());
        break;
    }
}

QString TfrmContractBGedit::valueOf(bool after) const
{
    switch (m_pages->currentIndex()) {
    case PickPage:
        return (after ? m_afterList : m_beforeList)->currentText().trimmed();
    case DatePage:
        // Dates and amounts become ChangeStore text, so before and after are compared and stored
        // as that text.
        return ChangeStore::dateText((after ? m_afterDate : m_beforeDate)->date());
    case AmountPage:
        return ChangeStore::amountText((after ? m_afterAmount : m_beforeAmount)->value());
    default:
        return (after ? m_afterText : m_beforeText)->text().trimmed();
    }
}

QString TfrmContractBGedit::beforeValue() const
{
    return valueOf(false);
}

QString TfrmContractBGedit::afterValue() const
{
    return valueOf(true);
}

void TfrmContractBGedit::chooseItem(const QString& text)
{
    // The list variant needs a contract first. It warns and moves the focus to the code box; the
    // item text stays and the page does not change.
    if (m_variant == Variant::ListScreen &&
        contractHeader()->codeEdit()->text().trimmed().isEmpty()) {
        ShowMess(tr("当前合同不能为空！"), mkInfo);
        contractHeader()->codeEdit()->setFocus();
        return;
    }
    if (text.trimmed().isEmpty())
        return;
    // For example, a date item gives DatePage, and both date boxes then show the contract's
    // current date for that item.
    const int item = ChangeStore::itemIndex(text);
    // A text that is none of the items (one being typed) has text boxes
    // and nothing to look up.
    showItemPage(item);
    if (item < 0)
        return;
    QVariant value;
    bool found = false;
    QString error;
    // Reads the contract's current value for the item. A read failure is reported and leaves the
    // page switched with its boxes as they were.
    if (!ChangeStore::contractValue(dmData()->db(), contractLink(), item, &value, &found, &error)) {
        ShowFailure(Messages::openFailed(), error);
        return;
    }
    // No stored value: the boxes keep what they showed.
    if (!found)
        return;
    // Both boxes get the current value, so the operator changes only the after value.
    setValue(false, value);
    setValue(true, value);
}

void TfrmContractBGedit::pickInto(QLineEdit* box)
{
    const int item = ChangeStore::itemIndex(m_item->currentText());
    // The contract type is picked from a tree. Counterparts come from the registered picker, where
    // an empty pick keeps the box's text.
    if (item == ChangeStore::kTypeItem) {
        box->setText(PickTreeNode(kContractTypePicker, box->text(), this));
    } else if (ChangeStore::picksCounterpart(item)) {
        const QString picked =
            PickerRegistry::pickOne(PickerRegistry::CounterpartName, box->text(), this);
        if (!picked.isEmpty())
            box->setText(picked);
    }
}

// Runs before each clear or load. It resets the window to the text page with the pick buttons
// hidden, holding the guard as the fills do.
void TfrmContractBGedit::beforeFill()
{
    m_filling = true;
    m_pages->setCurrentIndex(TextPage);
    m_beforePick->hide();
    m_afterPick->hide();
    m_filling = false;
}

void TfrmContractBGedit::clearFields()
{
    m_filling = true;
    m_stDate->setDate(Clock::today());
    m_bgDate->setDate(Clock::today());
    // No entry chosen, so that picking the first one is a change too.
    m_item->setCurrentIndex(-1);
    m_item->setEditText(QString());
    for (QLineEdit* e : {m_beforeText, m_afterText})
        e->clear();
    m_applicant->setEditText(QString());
    m_reason->clear();
    m_memo->clear();
    m_operName->setText(Session.OperName);
    // The date shown is today's; writeRecord takes today again when it saves.
    m_editDate->setText(StoredDate::iso(Clock::today()));
    m_filling = false;
}

void TfrmContractBGedit::loadFields()
{
    m_filling = true;
    const QDate st = StoredDate::parse(currentValue(QStringLiteral("F_STdate")));
    m_stDate->setDate(st.isValid() ? st : Clock::today());
    const QDate bg = StoredDate::parse(currentValue(QStringLiteral("F_BGdate")));
    m_bgDate->setDate(bg.isValid() ? bg : Clock::today());
    const QString item = currentValue(QStringLiteral("F_BGitem")).toString();
    // An item not in the list gives index -1; setEditText then keeps the stored text in the box.
    m_item->setCurrentIndex(m_item->findText(item));
    m_item->setEditText(item);
    m_applicant->setEditText(currentValue(QStringLiteral("F_STemp")).toString());
    m_reason->setPlainText(currentValue(QStringLiteral("F_BGreason")).toString());
    m_memo->setPlainText(currentValue(QStringLiteral("F_memo1")).toString());
    m_operName->setText(currentValue(QStringLiteral("F_operName")).toString());
    m_editDate->setText(StoredDate::text(currentValue(QStringLiteral("F_editDate"))));
    // The page must follow the stored item before the values are set, because setValue writes into
    // the boxes of the page shown.
    showItemPage(ChangeStore::itemIndex(item));
    setValue(false, currentValue(QStringLiteral("F_BGbegin")));
    setValue(true, currentValue(QStringLiteral("F_BGend")));
    m_filling = false;
}

QString TfrmContractBGedit::contractText(const QString& field) const
{
    return FieldValue(m_contractValues, field).toString();
}

// Passes when the column has no known limit (0 or below) or the text fits. For example, with a
// limit of 20, a 21-character text fails, the message names the field and 20, and the focus goes
// to `focus` if one is given.
bool TfrmContractBGedit::fits(const QString& text, const QString& table, const QString& column,
                              const QString& name, QWidget* focus)
{
    const int limit = Schema::maxLength(table, column);
    if (limit <= 0 || text.size() <= limit)
        return true;
    ShowMess(tr("%1不能超过%2个字符！").arg(name).arg(limit), mkInfo);
    if (focus)
        focus->setFocus();
    return false;
}

bool TfrmContractBGedit::checkFields()
{
    if (m_item->currentText().trimmed().isEmpty()) {
        ShowMess(tr("当前合同变更项目不能为空！"), mkInfo);
        m_item->setFocus();
        return false;
    }
    const int item = ChangeStore::itemIndex(m_item->currentText());
    const QString before = beforeValue();
    const QString after = afterValue();
    // Only known items need different values; a free-text item may keep equal ones.
    if (item >= 0 && before == after) {
        ShowMess(tr("变更前项目和变更后项目不能相同！"), mkInfo);
        valueBox(true)->setFocus();
        return false;
    }
    // An apply needs a known item, because the contract column comes from items().at(item).
    if (m_apply->isChecked() && item < 0) {
        ShowMess(tr("该变更项目不能应用到合同台帐中！"), mkInfo);
        m_item->setFocus();
        return false;
    }
    // Values the program put into the boxes (a contract's, a picked one)
    // may be longer than the columns they go to.
    const bool main = m_variant == Variant::MainWindow;
    // The contract code and name are checked against the record's columns. There is no box to
    // focus, so only the message shows.
    const QString code =
        main ? contractText(QStringLiteral("F_code")) : contractHeader()->codeEdit()->text();
    const QString name = main ? contractText(QStringLiteral("F_name"))
                              : contractHeader()->edit(QStringLiteral("edtHTname"))->text();
    if (!fits(m_item->currentText().trimmed(), kTable, QStringLiteral("F_BGitem"), tr("变更项目"),
              m_item) ||
        !fits(m_applicant->currentText().trimmed(), kTable, QStringLiteral("F_STemp"), tr("申请人"),
              m_applicant) ||
        !fits(code.trimmed(), kTable, QStringLiteral("F_HTcode"), tr("合同编号"), nullptr) ||
        !fits(name.trimmed(), kTable, QStringLiteral("F_HTname"), tr("合同名称"), nullptr) ||
        !fits(before, kTable, QStringLiteral("F_BGbegin"), tr("变更前"), valueBox(false)) ||
        !fits(after, kTable, QStringLiteral("F_BGend"), tr("变更后"), valueBox(true)))
        return false;
    // An applied value must also fit its column in the contract. The check above guarantees that
    // item is 0 or more here.
    if (m_apply->isChecked() &&
        !fits(after, QStringLiteral("Contract"), ChangeStore::items().at(item).column, tr("变更后"),
              valueBox(true)))
        return false;
    return true;
}

bool TfrmContractBGedit::writeRecord(Database& db, qint64 id, qint64* savedId, QString* error)
{
    // Reset on every attempt and set only after a successful apply, so afterCommit sees only the
    // attempt that was committed.
    m_applied = false;
    const bool main = m_variant == Variant::MainWindow;
    ChangeRecord r;
    r.id = id;
    r.cltID = contractLink();
    r.htCode = main ? contractText(QStringLiteral("F_code")) : contractHeader()->codeEdit()->text();
    r.htName = main ? contractText(QStringLiteral("F_name"))
                    : contractHeader()->edit(QStringLiteral("edtHTname"))->text();
    r.stDate = m_stDate->date();
    r.bgDate = m_bgDate->date();
    r.item = m_item->currentText();
    r.before = beforeValue();
    r.after = afterValue();
    r.reason = m_reason->toPlainText();
    r.applicant = m_applicant->currentText();
    r.memo1 = m_memo->toPlainText();
    // The operator and the date are set on both add and modify.
    r.operName = Session.OperName;
    r.editDate = Clock::today();
    if (mode() == AddMode) {
        if (!ChangeStore::insert(db, &r, error))
            return false;
        *savedId = r.id;
    } else {
        *savedId = id;
        if (!written(ChangeStore::update(db, r, rowVersion(), !main), error))
            return false;
    }
    if (!m_apply->isChecked())
        return true;
    // The apply runs in the same transaction as the record. Returning false lets the save roll
    // both back.
    if (!ChangeStore::applyToContract(db, r.cltID, ChangeStore::itemIndex(r.item), r.after, error))
        return false;
    m_applied = true;
    return true;
}

void TfrmContractBGedit::afterCommit()
{
    // Only the main variant refreshes, and only after an apply was committed and when a callback
    // was given.
    if (!m_applied || m_variant != Variant::MainWindow || !m_contractApplied)
        return;
    // The summary of the next record shows the contract as it now stands.
    const QVariantMap now = m_contractApplied();
    // An empty row leaves the summary as it was.
    if (!now.isEmpty()) {
        m_contractValues = now;
        setContract(now);
    }
}

QWidget* TfrmContractBGedit::firstField() const
{
    return m_stDate;
}

int OpenChangeEdit(SubRecordEdit::Mode mode, DataGrid* records, const QVariantMap& contract,
                   std::function<bool(QString*)> reopen,
                   std::function<QVariantMap()> contractApplied, QWidget* parent)
{
    // The window lives on this stack and is freed when Open returns.
    TfrmContractBGedit window(records, contract, parent, std::move(reopen),
                              std::move(contractApplied));
    return window.Open(mode);
}

// ---- List-screen variant

TfrmContractBGedit1::TfrmContractBGedit1(const CallerList& list, QWidget* parent)
    : TfrmContractBGedit(Variant::ListScreen, list, parent)
{
    // Tab goes from the header's contract code box to the box applyDateEdit gives.
    setTabOrder(contractHeader()->codeEdit(), applyDateEdit());
}
