/*
 * Builds the reminder edit window on SubRecordEdit. The constructor lays out the fields and shows
 * the caller's contract summary. The base class then calls clearFields or loadFields to fill them,
 * checkFields before a save, and writeRecord inside its transaction. An add inserts the reminder
 * with this session's operator and the current time; a modify updates it over the loaded row
 * version and hands the outcome to written(). OpenReminderEdit builds the window on its own stack
 * and returns what Open gives.
 */
#include "records/TfrmAwokeEdit.h"

#include "codes/PickListBox.h"
#include "common/CheckedDate.h"
#include "data/Schema.h"
#include "data/Session.h"
#include "data/StoredDate.h"
#include "platform/Clock.h"
#include "platform/UserDialogs.h"
#include "records/ReminderStore.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The table whose column limits cap the text of the pick lists.
const QString kTable = QStringLiteral("t_TXrec");

// Builds a pick list on the code list `key`, with its text entry refusing more characters than the
// column allows. A limit of 0 or below leaves the entry unlimited.
PickListBox* pickList(const char* key, const char* name, const char* column, QWidget* parent)
{
    auto* box = new PickListBox(QLatin1String(key), parent);
    box->setObjectName(QLatin1String(name));
    if (const int limit = Schema::maxLength(kTable, QLatin1String(column)); limit > 0)
        box->lineEdit()->setMaxLength(limit);
    return box;
}

} // namespace

TfrmAwokeEdit::TfrmAwokeEdit(DataGrid* reminders, const QVariantMap& contract,
                             std::function<bool(QString*)> reopen, QWidget* parent)
    : SubRecordEdit(QStringLiteral("TfrmAwokeEdit"), tr("事务提醒记录"),
                    CallerList{reminders, std::move(reopen)}, true, parent)
{
    // Set before any fill, so the summary is there for the first clear or load.
    setContract(contract);
    setSwitchesInputMethod(false);
    // Date and time share row 0 in columns 0 and 1. The row++ on the time moves the subject to row
    // 1, where it spans both columns.
    int row = 0;
    m_date = new DateBox(this);
    m_date->setObjectName(QStringLiteral("dtpAwokeDate"));
    addField(tr("提醒日期："), m_date, row, 0);
    m_time = pickList("awoketime", "cbbAwokeTime", "F_awokeTime", this);
    addField(tr("提醒时间："), m_time, row++, 1);
    m_caption = pickList("txcaption", "cbbCaption", "F_caption", this);
    addFieldWidget(tr("事务主题："), m_caption, row++, 0, 2);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("memMemo1"));
    // Tab leaves the memo instead of typing a tab character, so the tab order below can pass
    // through it.
    m_memo->setTabChangesFocus(true);
    addFieldWidget(tr("详细描述："), m_memo, row, 0, 2);
    // Only the memo's row stretches, so resizing the window gives the extra height to the
    // description.
    form()->setRowStretch(row++, 1);
    m_operName = new QLineEdit(this);
    m_operName->setObjectName(QStringLiteral("edtOperName"));
    m_operName->setReadOnly(true);
    // The operator and entry fields are read-only and writeRecord never reads them; an add takes
    // both again from the session and the clock when it saves.
    addField(tr("录入人员："), m_operName, row, 0);
    m_entered = new QLineEdit(this);
    m_entered->setObjectName(QStringLiteral("edtEditDate"));
    m_entered->setReadOnly(true);
    addField(tr("录入日期："), m_entered, row, 1);
    setTabOrder(m_date, m_time);
    setTabOrder(m_time, m_caption);
    setTabOrder(m_caption, m_memo);
    resize(720, 380);
}

void TfrmAwokeEdit::clearFields()
{
    // An add starts on today with an empty time, subject and description.
    m_date->setDate(Clock::today());
    m_time->setEditText(QString());
    m_caption->setEditText(QString());
    m_memo->clear();
    m_operName->setText(Session.OperName);
    m_entered->setText(Clock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void TfrmAwokeEdit::loadFields()
{
    // A stored date that does not parse shows as today, so saving that record unchanged writes
    // today's date.
    const QDate date = StoredDate::parse(currentValue(QStringLiteral("F_awokeDate")));
    m_date->setDate(date.isValid() ? date : Clock::today());
    m_time->setEditText(currentValue(QStringLiteral("F_awokeTime")).toString());
    m_caption->setEditText(currentValue(QStringLiteral("F_caption")).toString());
    m_memo->setPlainText(currentValue(QStringLiteral("F_memo1")).toString());
    m_operName->setText(currentValue(QStringLiteral("F_operName")).toString());
    m_entered->setText(currentValue(QStringLiteral("F_editDate")).toString());
}

bool TfrmAwokeEdit::checkFields()
{
    // Only the subject is required; text of spaces alone counts as empty and puts the focus back
    // on the box.
    if (m_caption->currentText().trimmed().isEmpty()) {
        ShowMess(tr("事务主题不能为空！"), mkInfo);
        m_caption->setFocus();
        return false;
    }
    return true;
}

bool TfrmAwokeEdit::writeRecord(Database& db, qint64 id, qint64* savedId, QString* error)
{
    // The texts are written as entered; the subject is trimmed only for the check.
    Reminder r;
    r.id = id;
    r.cltID = contractLink();
    r.date = m_date->date();
    r.time = m_time->currentText();
    r.caption = m_caption->currentText();
    r.memo1 = m_memo->toPlainText();
    // Only an add sets the operator and the entry time; insert gives the new key back in r.id.
    if (mode() == AddMode) {
        r.operName = Session.OperName;
        r.entered = Clock::now();
        if (!ReminderStore::insert(db, &r, error))
            return false;
        *savedId = r.id;
        return true;
    }
    *savedId = id;
    return written(ReminderStore::update(db, r, rowVersion()), error);
}

QWidget* TfrmAwokeEdit::firstField() const
{
    // After a save with "连续新增" the focus returns to the date.
    return m_date;
}

int OpenReminderEdit(SubRecordEdit::Mode mode, DataGrid* reminders, const QVariantMap& contract,
                     std::function<bool(QString*)> reopen, QWidget* parent)
{
    // The window lives on this stack and is freed when Open returns.
    TfrmAwokeEdit window(reminders, contract, std::move(reopen), parent);
    return window.Open(mode);
}
