/*
 * Builds and runs the edit window for one client unit on top of SubRecordEdit. The constructor
 * lays out paired labelled line edits, each limited to its Client column, plus a type picker, a
 * memo and a stop flag. The overridden hooks fill the form (beforeFill, clearFields, loadFields),
 * validate it (checkFields), write it (writeRecord) and follow up after the commit (afterCommit).
 * Automatic numbering runs through the auto check box, which starts from Session.AutoCode.
 * m_proposed holds the last code offered by proposeCode, and checkFields and writeRecord compare
 * the typed code with it to tell whether the operator kept the offer.
 */
#include "reference/TfrmCltEdit.h"

#include "codes/TDLGenterCaption.h"
#include "common/DataGrid.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "reference/ClientStore.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// Table name passed to limitText with each box's column, so every box is held to that column's
// size.
const QString kTable = QStringLiteral("Client");

} // namespace

TfrmCltEdit::TfrmCltEdit(const CallerList& list, bool fromPicker, QWidget* parent)
    : SubRecordEdit(QStringLiteral("TfrmCltEdit"), TfrmCltEdit::tr("往来单位档案"), list, true,
                    parent)
{
    // Creates a named line edit limited to the given Client column; the object name is what edit()
    // later looks the box up by.
    auto line = [this](const char* name, const char* column) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        limitText(e, kTable, QLatin1String(column));
        return e;
    };
    // Grid row counter. Each row holds two fields, at column 0 and column 1, and the row++ on the
    // second field of a pair moves to the next row. For example, the code box and the name share
    // row 0, and the type and the link man share row 1.
    int row = 0;

    // Zero margins on this container keep the code edit aligned with the plain fields in the other
    // rows.
    auto* codeBox = new QWidget(this);
    auto* codeRow = new QHBoxLayout(codeBox);
    codeRow->setContentsMargins(0, 0, 0, 0);
    m_code = line("edtCode", "F_Code");
    m_auto = new QCheckBox(TfrmCltEdit::tr("自动"), codeBox);
    m_auto->setObjectName(QStringLiteral("chkAuto"));
    codeRow->addWidget(m_code, 1);
    codeRow->addWidget(m_auto);
    // The composite box is what goes into the form, so m_code is stored directly rather than taken
    // from addField's return value.
    addFieldWidget(TfrmCltEdit::tr("单位编号："), codeBox, row, 0);
    m_name = addField(TfrmCltEdit::tr("单位名称："), line("edtName", "F_Name"), row++, 1);

    auto* typeBox = new QWidget(this);
    auto* typeRow = new QHBoxLayout(typeBox);
    typeRow->setContentsMargins(0, 0, 0, 0);
    m_type = line("edtType", "F_Type");
    m_typeButton = new QToolButton(typeBox);
    m_typeButton->setObjectName(QStringLiteral("btnType"));
    m_typeButton->setText(QStringLiteral("..."));
    m_typeButton->setFocusPolicy(Qt::NoFocus);
    typeRow->addWidget(m_type, 1);
    typeRow->addWidget(m_typeButton);
    addFieldWidget(TfrmCltEdit::tr("单位类型："), typeBox, row, 0);
    m_linkMan = addField(TfrmCltEdit::tr("联 系 人："), line("edtLinkMan", "F_LinkMan"), row++, 1);
    m_phone = addField(TfrmCltEdit::tr("固定电话："), line("edtPhone", "F_Phone"), row, 0);
    m_handPhone =
        addField(TfrmCltEdit::tr("手    机："), line("edtHandPhone", "F_handPhone"), row++, 1);
    m_fax = addField(TfrmCltEdit::tr("传    真："), line("edtFax", "F_fax"), row, 0);
    m_postcode =
        addField(TfrmCltEdit::tr("邮    编："), line("edtPostcode", "F_Postcode"), row++, 1);
    // Address takes a row of its own: row++ is applied here and no partner field is placed at
    // column 1.
    m_address = line("edtAddress", "F_Address");
    addFieldWidget(TfrmCltEdit::tr("单位地址："), m_address, row++, 0, 2);
    m_bank = addField(TfrmCltEdit::tr("开户银行："), line("edtBank", "F_bank"), row, 0);
    m_account = addField(TfrmCltEdit::tr("银行帐号："), line("edtAccount", "F_account"), row++, 1);
    m_ratecode = addField(TfrmCltEdit::tr("纳 税 号："), line("edtRatecode", "F_ratecode"), row, 0);
    m_enrol = addField(TfrmCltEdit::tr("公司法人："), line("edtEnrol", "F_Enrol"), row++, 1);
    m_homepage = addField(TfrmCltEdit::tr("公司主页："), line("edtHomepage", "F_homepage"), row, 0);
    m_email = addField(TfrmCltEdit::tr("电子邮箱："), line("edtEmail", "F_Email"), row++, 1);
    m_mem = new QPlainTextEdit(this);
    m_mem->setObjectName(QStringLiteral("memMem"));
    m_mem->setTabChangesFocus(true);
    addFieldWidget(TfrmCltEdit::tr("备    注："), m_mem, row, 0, 2);
    // Only the memo row stretches, so extra window height goes to the memo.
    form()->setRowStretch(row++, 1);
    // The stop box gets no label and sits under the field column on the last row.
    m_stopped = new QCheckBox(TfrmCltEdit::tr("停用"), this);
    m_stopped->setObjectName(QStringLiteral("chkUseFlag"));
    form()->addWidget(m_stopped, row++, 1);

    connect(m_typeButton, &QToolButton::clicked, this, &TfrmCltEdit::pickType);
    // The box is set before toggled is connected, so this initial value neither proposes a code
    // nor changes focus; beforeFill sets the focus rule later.
    m_auto->setChecked(Session.AutoCode);
    connect(m_auto, &QCheckBox::toggled, this, &TfrmCltEdit::autoToggled);
    setOpenedFromPicker(fromPicker);
    resize(640, 420);
}

// Finds a line edit by the object name given in the constructor; returns null if no child of that
// type has that name.
QLineEdit* TfrmCltEdit::edit(const QString& objectName) const
{
    return findChild<QLineEdit*>(objectName);
}

QString TfrmCltEdit::emptyCodeText()
{
    return TfrmCltEdit::tr("当前客户编号不能为空！");
}

QString TfrmCltEdit::autoTailText()
{
    return TfrmCltEdit::tr("采用自动编号，客户编号最后四位必须全为数字！");
}

QString TfrmCltEdit::duplicateText()
{
    return TfrmCltEdit::tr("客户编号重复，请重新输入！");
}

void TfrmCltEdit::pickType()
{
    // Opens tree 4 starting at the current text.
    const QString path = PickTreeNode(4, m_type->text(), this);
    // A picked path is never cut to the box's limit.
    if (path.size() > m_type->maxLength())
        m_type->setMaxLength(path.size());
    // Whatever the picker returns, including an empty string, replaces the current text.
    m_type->setText(path);
}

// Asks ClientStore for the next automatic code. On failure it shows the error and leaves both the
// box and m_proposed as they were. On success it records the code as the current proposal so later
// checks can see whether it was kept.
void TfrmCltEdit::proposeCode()
{
    const AllocatedCode next = ClientStore::allocateAutoCode(dmData()->db());
    if (!next) {
        ShowFailure(Messages::openFailed(), next.error);
        return;
    }
    m_proposed = next.code;
    m_code->setText(next.code);
}

// Clearing the box keeps whatever code is already shown. A new proposal is fetched only when the
// box is checked in add mode; in modify mode the stored code is never replaced.
void TfrmCltEdit::autoToggled(bool on)
{
    // The proposed code leaves the tab order: the operator goes on with the
    // name.
    m_code->setFocusPolicy(on ? Qt::ClickFocus : Qt::StrongFocus);
    if (on && mode() == AddMode)
        proposeCode();
}

void TfrmCltEdit::beforeFill()
{
    // Automatic numbering can be switched only when adding. In other modes the box keeps its state
    // but is locked.
    m_auto->setEnabled(mode() == AddMode);
    // Uses the same focus rule as autoToggled, applied again for the mode the window is now in.
    m_code->setFocusPolicy(m_auto->isChecked() && mode() == AddMode ? Qt::ClickFocus
                                                                    : Qt::StrongFocus);
}

// m_code is deliberately absent from the list below, so a typed code survives into the next entry.
// A checked auto box instead replaces it with a fresh proposal.
void TfrmCltEdit::clearFields()
{
    // The code stays for the next entry, unless it is numbered.
    if (m_auto->isChecked())
        proposeCode();
    for (QLineEdit* e : {m_name, m_type, m_linkMan, m_phone, m_address, m_postcode, m_fax,
                         m_handPhone, m_bank, m_account, m_ratecode, m_homepage, m_email, m_enrol})
        e->clear();
    m_mem->clear();
    m_stopped->setChecked(false);
}

void TfrmCltEdit::loadFields()
{
    auto value = [this](const char* field) {
        return currentValue(QLatin1String(field)).toString();
    };
    m_code->setText(value("F_Code"));
    m_name->setText(value("F_Name"));
    const QString type = value("F_Type");
    // QLineEdit cuts text longer than its maximum length, so the limit is widened first to keep a
    // long stored type whole.
    if (type.size() > m_type->maxLength())
        m_type->setMaxLength(type.size());
    m_type->setText(type);
    m_linkMan->setText(value("F_LinkMan"));
    m_phone->setText(value("F_Phone"));
    m_address->setText(value("F_Address"));
    m_postcode->setText(value("F_Postcode"));
    m_fax->setText(value("F_fax"));
    m_handPhone->setText(value("F_handPhone"));
    m_mem->setPlainText(value("F_Mem"));
    // Any nonzero F_useFlag marks the unit as stopped.
    m_stopped->setChecked(currentValue(QStringLiteral("F_useFlag")).toInt() != 0);
    m_bank->setText(value("F_bank"));
    m_account->setText(value("F_account"));
    m_ratecode->setText(value("F_ratecode"));
    m_homepage->setText(value("F_homepage"));
    m_email->setText(value("F_Email"));
    m_enrol->setText(value("F_Enrol"));
}

bool TfrmCltEdit::checkFields()
{
    // Own record id, used to tell a clash with another row from the record itself. It is 0 in add
    // mode and when the window was opened from a picker.
    const qint64 id = mode() == ModifyMode && !openedFromPicker()
                          ? currentValue(QStringLiteral("F_ID")).toLongLong()
                          : 0;
    const QString code = m_code->text().trimmed();
    // Shows the message as information, puts focus on the code and returns false, so each refusal
    // is a single return statement.
    auto refuse = [this](const QString& text) {
        ShowMess(text, mkInfo);
        m_code->setFocus();
        return false;
    };
    if (code.isEmpty())
        return refuse(emptyCodeText());
    // With automatic numbering checked, the code must pass the store's numbered-tail test even if
    // the operator typed it.
    if (m_auto->isChecked() && !ClientStore::hasNumberedTail(code))
        return refuse(autoTailText());
    // A proposed code is taken anew when saving and checked there.
    if (!Session.AutoCode || (mode() == AddMode && m_auto->isChecked() && code == m_proposed))
        return true;
    qint64 found = 0;
    QString error;
    // A failed lookup blocks the save with an error and does not ask the operator to change the
    // code.
    if (!ClientStore::findByCode(dmData()->db(), code, &found, &error)) {
        ShowFailure(Messages::operationFailed(), error);
        return false;
    }
    // In add mode any match is a duplicate. When modifying, only a different id counts: editing id
    // 7 with found 7 passes, while found 9 is refused.
    if (found > 0 && (mode() == AddMode || found != id))
        return refuse(duplicateText());
    return true;
}

// Builds a Client from the form and inserts or updates it on the given database. The code is
// trimmed here, as in checkFields.
bool TfrmCltEdit::writeRecord(Database& db, qint64 id, qint64* savedId, QString* error)
{
    Client c;
    c.id = id;
    c.code = m_code->text().trimmed();
    if (mode() == AddMode && m_auto->isChecked() && c.code == m_proposed) {
        // Another workstation may have added a unit since the code was
        // proposed: the code is taken under the write lock.
        const AllocatedCode next = ClientStore::allocateAutoCode(db);
        if (!next) {
            *error = next.error;
            return false;
        }
        // When the fresh code differs from the one shown and Session.AutoCode is on, it is looked
        // up before use. A hit fails the save with the duplicate message, and the form is left
        // unchanged.
        if (next.code != c.code && Session.AutoCode) {
            qint64 found = 0;
            if (!ClientStore::findByCode(db, next.code, &found, error))
                return false;
            if (found > 0) {
                *error = duplicateText();
                return false;
            }
        }
        // The box and m_proposed are updated so the form shows the code actually written, and a
        // retry still counts as "kept the proposal".
        c.code = next.code;
        m_proposed = next.code;
        m_code->setText(next.code);
    }
    c.name = m_name->text();
    c.type = m_type->text();
    c.linkMan = m_linkMan->text();
    c.phone = m_phone->text();
    c.address = m_address->text();
    c.postcode = m_postcode->text();
    c.fax = m_fax->text();
    c.handPhone = m_handPhone->text();
    c.mem = m_mem->toPlainText();
    c.stopped = m_stopped->isChecked();
    c.bank = m_bank->text();
    c.account = m_account->text();
    c.ratecode = m_ratecode->text();
    c.homepage = m_homepage->text();
    c.email = m_email->text();
    c.enrol = m_enrol->text();
    // In add mode insert is expected to fill c.id, which becomes the saved id.
    if (mode() == AddMode) {
        if (!ClientStore::insert(db, &c, error))
            return false;
        *savedId = c.id;
        return true;
    }
    *savedId = id;
    return written(ClientStore::update(db, c, rowVersion()), error);
}

// Runs only after an add. It stores the auto box state as the new session default and in the
// sys/bZDcode setting. A failed settings write is logged and shown, but the committed record
// stays.
void TfrmCltEdit::afterCommit()
{
    if (mode() != AddMode)
        return;
    Session.AutoCode = m_auto->isChecked();
    if (!dmData()->settings().writeBool(QStringLiteral("sys"), QStringLiteral("bZDcode"),
                                        Session.AutoCode)) {
        qWarning().noquote() << "config.ini sys/bZDcode could not be written";
        ShowFailure(Messages::operationFailed(), dmData()->settings().path());
    }
}

QWidget* TfrmCltEdit::firstField() const
{
    // With automatic numbering the code box is out of the tab order, so entry starts at the name.
    return m_auto->isChecked() ? static_cast<QWidget*>(m_name) : m_code;
}
