/*
 * Dialog in which the logged-in operator changes their own password. The three masked fields share
 * the length limit of OperList.F_PassWord. change() reads the stored password and row id for
 * Session.OperName, checks the old password, and requires the two new entries to match. It then
 * stores SavePass of the new text under that id. Each refusal or failure is reported and returns
 * false.
 */
#include "maintenance/TfrmChangePass.h"

#include "common/EnterActsAsTab.h"
#include "data/Schema.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "operators/OperatorStore.h"
#include "platform/Messages.h"
#include "platform/PasswordHash.h"
#include "platform/UserDialogs.h"

#include <QDebug>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Only a positive schema limit is applied; otherwise the field keeps Qt's default maximum length.
QLineEdit* passwordField(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    const int limit = Schema::maxLength(QStringLiteral("OperList"), QStringLiteral("F_PassWord"));
    if (limit > 0)
        edit->setMaxLength(limit);
    return edit;
}

} // namespace

TfrmChangePass::TfrmChangePass(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmChangePass"));
    setWindowTitle(tr("更改密码"));

    // Shows the operator's name as it was when the dialog was built.
    m_operator = new QLabel(tr("当前操作员：%1").arg(Session.OperName) + QLatin1Char(' '), this);
    m_operator->setObjectName(QStringLiteral("lblOperator"));
    m_old = passwordField("edtOld");
    m_new = passwordField("edtNew");
    m_repeat = passwordField("edtRepeat");

    auto* form = new QFormLayout;
    form->addRow(tr("旧 密 码："), m_old);
    form->addRow(tr("新 密 码："), m_new);
    form->addRow(tr("再输一遍："), m_repeat);

    auto* ok = new QPushButton(tr("确定(&O)"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* cancel = new QPushButton(tr("取消(&C)"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* b : {ok, cancel})
        b->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] {
        change();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_operator);
    layout->addLayout(form);
    layout->addLayout(buttons);
    new EnterActsAsTab(this, nullptr, cancel);
    resize(320, 170);
}

// The checks run in a fixed order: connection, stored password, operator still present, old
// password, matching new entries, then the write. The first failing check ends the change.
bool TfrmChangePass::change()
{
    TdmData* dm = dmData();
    if (!dm) {
        ShowMess(Messages::notConnected(), mkError);
        return false;
    }
    qint64 id = 0;
    QString stored;
    bool found = false;
    QString error;
    // The row id returned here is the one the new password is later written to.
    if (!OperatorStore::storedPassword(dm->db(), Session.OperName, &id, &stored, &found, &error)) {
        qWarning().noquote() << "reading the operator's password failed:" << error;
        ShowFailure(Messages::openFailed(), error);
        return false;
    }
    if (!found) {
        ShowMess(tr("当前操作员已不存在，不能更改口令！"), mkWarning);
        return false;
    }
    // The old password exactly as typed; the new one without the blanks
    // around it, so that a stray blank in the repetition does not refuse it.
    if (!CheckPass(m_old->text(), stored)) {
        ShowMess(tr("旧口令输入错误，不能更改！"), mkWarning);
        return false;
    }
    // On a mismatch only the two new fields are cleared; the old password stays typed.
    if (m_new->text().trimmed() != m_repeat->text().trimmed()) {
        ShowMess(tr("新口令错误，不能更改！"), mkInfo);
        m_new->clear();
        m_repeat->clear();
        return false;
    }
    // The value stored is SavePass of the new field's text, written to the row found above.
    if (!OperatorStore::setPassword(dm->db(), id, SavePass(m_new->text()), &error)) {
        qWarning().noquote() << "storing the new password failed:" << error;
        ShowFailure(Messages::saveFailed(), error);
        return false;
    }
    ShowMess(tr("更改口令成功！"), mkInfo);
    return true;
}
