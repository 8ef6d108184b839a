/*
 * Asks for an operator's name and password in a fixed-size modal dialog and hands each try to a
 * LoginService, which checks it and says what the dialog should do next. Escape, the window's
 * close button and reject() cannot end the dialog. It ends only through done(), which tryLogin()
 * and cancel() call, and done() sets m_leaving so that closeEvent() lets that one close through.
 * Login() builds the dialog on the shared data module and reports whether it ended with a login.
 */
#include "operators/LoginDialog.h"

#include "data/DataServicesUi.h"
#include "data/Schema.h"
#include "data/TdmData.h"
#include "platform/DispFormPos.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Uses the shared data module unchecked; Login() checks it for null before building a dialog.
LoginDialog::LoginDialog(int mode, QWidget* parent) : LoginDialog(*dmData(), mode, parent) {}

// Any mode other than ReLogin runs the service as StartUp, so an unknown value is treated as a
// first login.
LoginDialog::LoginDialog(TdmData& dm, int mode, QWidget* parent)
    : QDialog(parent),
      m_service(dm, mode == LoginService::ReLogin ? LoginService::ReLogin : LoginService::StartUp),
      m_prompt(new QLabel(promptText(), this)), m_name(new QComboBox(this)),
      m_password(new QLineEdit(this)), m_ok(new QPushButton(tr("确定"), this)),
      m_cancel(new QPushButton(tr("取消"), this))
{
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(tr("登录窗口"));
    // A title, but no close, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    m_prompt->setObjectName(QStringLiteral("lblPrompt"));
    m_prompt->setWordWrap(true);

    m_name->setObjectName(QStringLiteral("cbbName"));
    m_name->setEditable(true);
    // Enter in the name must not add the typed text to the list.
    m_name->setInsertPolicy(QComboBox::NoInsert);
    // Case-blind completion would also respell a typed "Admin" as the listed
    // "admin" when the field loses the focus; the session takes the name as typed.
    m_name->completer()->setCaseSensitivity(Qt::CaseSensitive);
    m_name->addItems(m_service.operatorNames());
    const QString preset = m_service.presetName();
    // findText gives -1 for a preset that is not in the list, which leaves no item selected;
    // setEditText below still shows the preset.
    m_name->setCurrentIndex(m_name->findText(preset, Qt::MatchExactly));
    // A longer preset (an edited config.ini) is shown whole and then refused
    // by the look-up rather than cut.
    m_name->lineEdit()->setMaxLength(
        qMax(Schema::maxLength(QStringLiteral("OperList"), QStringLiteral("F_Name")),
             int(preset.size())));
    // The limit set just above is at least the preset's length (a column of 20 and a 25-character
    // preset give 25), so this text is never cut.
    m_name->setEditText(preset);

    m_password->setObjectName(QStringLiteral("edtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(
        Schema::maxLength(QStringLiteral("OperList"), QStringLiteral("F_PassWord")));

    // Enter is ours (it moves between the fields), so no button is default.
    for (QPushButton* b : {m_ok, m_cancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_ok, &QPushButton::clicked, this, &LoginDialog::tryLogin);
    connect(m_cancel, &QPushButton::clicked, this, &LoginDialog::cancel);

    auto* nameLabel = new QLabel(tr("姓  名："), this);
    nameLabel->setObjectName(QStringLiteral("lblName"));
    nameLabel->setBuddy(m_name);
    auto* passwordLabel = new QLabel(tr("密  码："), this);
    passwordLabel->setObjectName(QStringLiteral("lblPassword"));
    passwordLabel->setBuddy(m_password);

    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fields->setContentsMargins(24, 4, 24, 4);
    fields->addRow(nameLabel, m_name);
    fields->addRow(passwordLabel, m_password);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(12);
    layout->addWidget(m_prompt);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // The wrapped prompt decides the height; the remembered size of other
    // windows does not apply to this one.
    const int width = 400;
    // heightForWidth asks the layout for its height at 400 pixels, which grows with the number of
    // lines the wrapped prompt needs.
    setFixedSize(width, heightForWidth(width));

    setTabOrder(m_name, m_password);
    setTabOrder(m_password, m_ok);
    setTabOrder(m_ok, m_cancel);
    // With a remembered name the user only has to type the password.
    if (preset.isEmpty())
        m_name->setFocus();
    else
        m_password->setFocus();

    ApplyInputMethod(this);
    DispFormPos(this, fpEdit);
}

bool LoginDialog::Login(int mode, QWidget* parent)
{
    if (!dmData())
        return false;
    LoginDialog dlg(*dmData(), mode, parent);
    // EndProgram and Cancelled both give false here.
    return dlg.exec() == LoggedIn;
}

QString LoginDialog::promptText()
{
    return tr("请输入正确的操作员编号及密码，系统管理员编号“admin”，系统初始密码为空：");
}

void LoginDialog::tryLogin()
{
    switch (m_service.tryLogin(m_name->currentText(), m_password->text())) {
    case LoginService::Outcome::LoggedIn:
        done(LoggedIn);
        break;
    case LoginService::Outcome::Stay:
        // Stay covers a wrong password and a session that could not be set up; the password is
        // cleared for a fresh try.
        m_password->clear();
        m_password->setFocus();
        break;
    case LoginService::Outcome::FocusName:
        m_name->setFocus();
        m_name->lineEdit()->selectAll();
        break;
    case LoginService::Outcome::Failed:
        // Too many wrong tries end the dialog: with EndProgram at start-up, with Cancelled on a
        // change of operator.
        done(mode() == LoginService::StartUp ? EndProgram : Cancelled);
        break;
    }
}

void LoginDialog::cancel()
{
    done(mode() == LoginService::StartUp ? EndProgram : Cancelled);
}

// Empty, so Escape and the platform's reject paths do nothing; the dialog ends only through
// done().
void LoginDialog::reject() {}

void LoginDialog::done(int result)
{
    // QDialog::done may send a close event; the flag makes closeEvent() accept it and is cleared
    // once done returns.
    m_leaving = true;
    QDialog::done(result);
    m_leaving = false;
}

void LoginDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Any modifier other than the keypad one leaves the key to QDialog's own handling.
        if (event->modifiers() & ~(Qt::KeypadModifier))
            break;
        // On a button, Enter presses it; in a field it moves on, so by the tab order Enter in the
        // name goes to the password and Enter there goes to OK.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else
            focusNextChild();
        event->accept();
        return;
    case Qt::Key_Escape:
        // Swallowed so that QDialog::keyPressEvent never turns Escape into reject().
        event->accept();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void LoginDialog::closeEvent(QCloseEvent* event)
{
    if (m_leaving)
        event->accept();
    else
        event->ignore();
}
