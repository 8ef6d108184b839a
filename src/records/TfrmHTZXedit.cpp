/*
 * Builds the contract execution record edit window on top of SubRecordEdit, in a main-window
 * variant handed the current contract and a list-screen variant that adds the contract header
 * block first. SubRecordEdit calls clearFields for a new record, loadFields for the current row
 * and writeRecord to save; the fields are date, person, workload, progress, execution text, entry
 * time and memo. writeRecord takes the entry time from the clock only on an add; a modify passes
 * the list-screen flag to ExecutionStore::update.
 */
#include "records/TfrmHTZXedit.h"

#include "codes/CodeStore.h"
#include "codes/PickListBox.h"
#include "common/CheckedDate.h"
#include "contracts/TDlgContractXz.h"
#include "data/Schema.h"
#include "data/Session.h"
#include "data/StoredDate.h"
#include "platform/Clock.h"
#include "records/ExecutionStore.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString kTable = QStringLiteral("t_ZXrec");

// Seconds precision on a 24-hour clock, used for the shown entry time of new and loaded records.
QString enteredText(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

// ---- Main-window variant

TfrmHTZXedit::TfrmHTZXedit(DataGrid* records, const QVariantMap& contract, QWidget* parent,
                           std::function<bool(QString*)> reopen)
    : TfrmHTZXedit(Variant::MainWindow, CallerList{records, std::move(reopen)}, parent)
{
    setContract(contract);
}

TfrmHTZXedit::TfrmHTZXedit(Variant variant, const CallerList& caller, QWidget* parent)
    : SubRecordEdit(variant == Variant::MainWindow ? QStringLiteral("TfrmHTZXedit")
                                                   : QStringLiteral("TfrmHTZXedit1"),
                    tr("合同执行情况"), caller, variant == Variant::MainWindow, parent),
      m_variant(variant)
{
    ContractHeaderColumns columns;
    columns.empName = QStringLiteral("c_empName");
    // The list-screen fields start at the row addContractHeader returns, below the header block;
    // the main-window ones start at row 0.
    buildFields(variant == Variant::ListScreen ? addContractHeader(kSelectForExecution, columns)
                                               : 0);
}

void TfrmHTZXedit::buildFields(int row)
{
    const bool main = m_variant == Variant::MainWindow;
    m_date = new DateBox(this);
    m_date->setObjectName(QStringLiteral("dtpZXdate"));
    addField(tr("执行时间："), m_date, row, 0);
    // The employee list in both variants; any name may be typed.
    m_person = new PickListBox(CodeStore::kEmployees, this);
    m_person->setObjectName(QStringLiteral("cbbEmpName"));
    addField(main ? tr("业务人员：") : tr("经手人员："), m_person, row++, 1);
    // A limit of zero or less leaves the person box's editable part unbounded.
    if (const int limit = Schema::maxLength(kTable, QStringLiteral("F_empName")); limit > 0)
        m_person->lineEdit()->setMaxLength(limit);

    m_workload = new QLineEdit(this);
    m_workload->setObjectName(QStringLiteral("edtGZL"));
    limitText(m_workload, kTable, QStringLiteral("F_GZL"));
    addField(tr("执行工作量"), m_workload, row, 0);
    m_progress = new QLineEdit(this);
    m_progress->setObjectName(QStringLiteral("edtJD"));
    limitText(m_progress, kTable, QStringLiteral("F_JD"));
    addField(tr("执行进度："), m_progress, row++, 1);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("memZXmem"));
    m_text->setTabChangesFocus(true);
    addFieldWidget(tr("执行情况："), m_text, row, 0, 2);
    // With a stretch of 2 here and 1 on the memo row, the execution text gets twice the memo's
    // share of any extra height.
    form()->setRowStretch(row++, 2);

    m_entered = new QLineEdit(this);
    m_entered->setObjectName(QStringLiteral("edtEditDate"));
    m_entered->setReadOnly(true);
    // The entry-time box is read-only and left out of the tab chain below.
    addField(main ? tr("登记日期：") : tr("录入日期："), m_entered, row++, 0);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("memMemo1"));
    m_memo->setTabChangesFocus(true);
    addFieldWidget(tr("备    注："), m_memo, row, 0, 2);
    form()->setRowStretch(row, 1);

    setTabOrder(m_date, m_person);
    setTabOrder(m_person, m_workload);
    setTabOrder(m_workload, m_progress);
    setTabOrder(m_progress, m_text);
    setTabOrder(m_text, m_memo);
    resize(main ? 720 : 680, main ? 420 : 560);
}

void TfrmHTZXedit::clearFields()
{
    // A new record starts on today's date.
    m_date->setDate(Clock::today());
    m_text->clear();
    m_workload->clear();
    m_progress->clear();
    m_person->setEditText(Session.OperName);
    // Shown only: the time stored is the one of "确定".
    m_entered->setText(enteredText(Clock::now()));
    m_memo->clear();
}

void TfrmHTZXedit::loadFields()
{
    const QDate date = StoredDate::parse(currentValue(QStringLiteral("F_ZXdate")));
    // An empty or unparsable stored date is shown as today, so saving the record unchanged stores
    // today's date.
    m_date->setDate(date.isValid() ? date : Clock::today());
    m_text->setPlainText(currentValue(QStringLiteral("F_ZXmem")).toString());
    m_workload->setText(currentValue(QStringLiteral("F_GZL")).toString());
    m_progress->setText(currentValue(QStringLiteral("F_JD")).toString());
    m_person->setEditText(currentValue(QStringLiteral("F_empName")).toString());
    const QVariant entered = currentValue(QStringLiteral("F_editDate"));
    // A stored QDateTime is shown in the same pattern as a new one; any other value is shown as
    // its text.
    m_entered->setText(entered.typeId() == QMetaType::QDateTime ? enteredText(entered.toDateTime())
                                                                : entered.toString());
    m_memo->setPlainText(currentValue(QStringLiteral("F_memo1")).toString());
}

bool TfrmHTZXedit::writeRecord(Database& db, qint64 id, qint64* savedId, QString* error)
{
    Execution e;
    e.id = id;
    e.cltID = contractLink();
    e.date = m_date->date();
    e.text = m_text->toPlainText();
    e.workload = m_workload->text();
    e.progress = m_progress->text();
    e.person = m_person->currentText();
    e.memo1 = m_memo->toPlainText();
    if (mode() == AddMode) {
        // The entry time is set only on an add, from the clock at the moment of saving.
        e.entered = Clock::now();
        if (!ExecutionStore::insert(db, &e, error))
            return false;
        *savedId = e.id;
        return true;
    }
    *savedId = id;
    // The update is checked against the row version read at load; written turns its result into
    // success or an error text.
    return written(ExecutionStore::update(db, e, rowVersion(), m_variant == Variant::ListScreen),
                   error);
}

QWidget* TfrmHTZXedit::firstField() const
{
    // Unlike the attachment window, the list-screen variant starts in the header's contract code
    // box, not in the first own field.
    return m_variant == Variant::MainWindow ? static_cast<QWidget*>(m_date)
                                            : contractHeader()->codeEdit();
}

int OpenExecutionEdit(SubRecordEdit::Mode mode, DataGrid* records, const QVariantMap& contract,
                      std::function<bool(QString*)> reopen, QWidget* parent)
{
    // The window lives on the stack for the whole modal Open call, whose answer is returned
    // unchanged.
    TfrmHTZXedit window(records, contract, parent, std::move(reopen));
    return window.Open(mode);
}

// ---- List-screen variant

TfrmHTZXedit1::TfrmHTZXedit1(const CallerList& list, QWidget* parent)
    : TfrmHTZXedit(Variant::ListScreen, list, parent)
{
    // In the list-screen variant Tab goes from the header's contract code box to the date box.
    setTabOrder(contractHeader()->codeEdit(), dateEdit());
}
