/*
 * Builds the connection dialog from a DatabaseChoiceRequest and hands back a DatabaseChoice
 * through choice(). Two radio buttons pick the kind, and updateState keeps the widgets in line
 * with that pick. It enables only the chosen kind's rows, allows the test only with a server text,
 * and allows OK only when the chosen kind's text is not blank. browse and testConnection send the
 * file dialog and the messages through UserDialogs::current().
 */
#include "platform/DatabaseChoiceDialog.h"

#include "platform/UserDialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Wrapped and drawn in the palette's placeholder colour, so the text reads as an explanation
// rather than as a field.
QLabel* hint(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    label->setPalette(palette);
    return label;
}

// The rows of one kind sit under its radio button.
QWidget* indented(QLayout* layout, QWidget* parent)
{
    auto* box = new QWidget(parent);
    // The 24-pixel left margin sets the rows under the radio button's text; updateState enables
    // and disables the returned box as a whole.
    layout->setContentsMargins(24, 0, 0, 0);
    box->setLayout(layout);
    return box;
}

} // namespace

DatabaseChoiceDialog::DatabaseChoiceDialog(const DatabaseChoiceRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request)
{
    setObjectName(QStringLiteral("DatabaseChoiceDialog"));
    setWindowTitle(request.title);

    m_fileKind = new QRadioButton(tr("数据库文件"), this);
    m_fileKind->setObjectName(QStringLiteral("rbFile"));
    m_serverKind = new QRadioButton(tr("PostgreSQL 数据库服务器"), this);
    m_serverKind->setObjectName(QStringLiteral("rbServer"));
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(m_fileKind);
    kinds->addButton(m_serverKind);

    m_file = new QLineEdit(request.current.file, this);
    m_file->setObjectName(QStringLiteral("edtFile"));
    m_browse = new QPushButton(tr("浏览..."), this);
    m_browse->setObjectName(QStringLiteral("btnBrowse"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_browse);
    auto* fileRows = new QVBoxLayout;
    fileRows->addLayout(fileRow);
    fileRows->addWidget(hint(tr("程序打开所选文件所在文件夹中的 Contract.db。"), this));
    QWidget* fileBox = indented(fileRows, this);

    m_server = new QLineEdit(request.current.server, this);
    m_server->setObjectName(QStringLiteral("edtServer"));
    m_server->setPlaceholderText(QStringLiteral("host=db1 dbname=contracts user=li"));
    m_server->setMinimumWidth(360);
    m_password = new QLineEdit(request.current.password, this);
    m_password->setObjectName(QStringLiteral("edtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_test = new QPushButton(tr("测试连接"), this);
    m_test->setObjectName(QStringLiteral("btnTest"));
    // Hidden, not just disabled, when the request has no testServer callback; updateState still
    // changes its enabled state unseen.
    m_test->setVisible(bool(request.testServer));
    auto* serverRows = new QFormLayout;
    serverRows->addRow(tr("连接:"), m_server);
    serverRows->addRow(QString(), hint(tr("连接字符串（如 host=db1 dbname=contracts user=li），"
                                          "或 pg_service.conf 中的服务名。"),
                                       this));
    serverRows->addRow(tr("密码:"), m_password);
    serverRows->addRow(QString(), hint(tr("只用于本次运行，不会保存；不填时使用 ~/.pgpass，"
                                          "需要时再询问。"),
                                       this));
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(m_test);
    testRow->addStretch();
    serverRows->addRow(QString(), testRow);
    QWidget* serverBox = indented(serverRows, this);

    // updateState works on these lists, so a row added inside fileBox or serverBox follows the
    // kind without more code.
    m_fileWidgets = {fileBox};
    m_serverWidgets = {serverBox};

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fileKind);
    layout->addWidget(fileBox);
    layout->addSpacing(8);
    layout->addWidget(m_serverKind);
    layout->addWidget(serverBox);
    layout->addStretch();
    layout->addWidget(buttons);

    (request.current.isServer() ? m_serverKind : m_fileKind)->setChecked(true);
    // Only m_fileKind's toggled signal is connected: with the two buttons exclusive, switching
    // either way toggles it.
    connect(m_fileKind, &QRadioButton::toggled, this, &DatabaseChoiceDialog::updateState);
    connect(m_file, &QLineEdit::textChanged, this, &DatabaseChoiceDialog::updateState);
    connect(m_server, &QLineEdit::textChanged, this, &DatabaseChoiceDialog::updateState);
    connect(m_browse, &QPushButton::clicked, this, &DatabaseChoiceDialog::browse);
    connect(m_test, &QPushButton::clicked, this, &DatabaseChoiceDialog::testConnection);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Called once by hand because the checked button was set before the connections existed; this
    // applies the initial kind and the prefilled texts.
    updateState();
    (request.current.isServer() ? m_server : m_file)->setFocus();
}

DatabaseChoice DatabaseChoiceDialog::choice() const
{
    // Built fresh from the widgets on each call; both texts are returned whatever kind is checked,
    // and the password is kept as typed, blanks included.
    DatabaseChoice c;
    c.kind = m_serverKind->isChecked() ? DatabaseChoice::Kind::Server : DatabaseChoice::Kind::File;
    c.file = m_file->text().trimmed();
    c.server = m_server->text().trimmed();
    c.password = m_password->text();
    return c;
}

void DatabaseChoiceDialog::browse()
{
    const QString current = m_file->text().trimmed();
    // Starts in the folder of the typed file, else in the request's folder; a relative text such
    // as 'db/x.db' resolves against the process's working directory.
    const QString dir = current.isEmpty() ? m_request.dir : QFileInfo(current).absolutePath();
    const QString picked =
        UserDialogs::current().openFileName(m_request.title, dir, m_request.filter);
    if (picked.isEmpty())
        return;
    m_file->setText(picked);
    // Picking a file also selects the file kind, which through toggled enables its rows and
    // rechecks OK.
    m_fileKind->setChecked(true);
}

void DatabaseChoiceDialog::testConnection()
{
    // Guards against an empty std::function, whose call would throw bad_function_call.
    if (!m_request.testServer)
        return;
    QString message;
    QString details;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool answered = m_request.testServer(choice(), &message, &details);
    QApplication::restoreOverrideCursor();
    // A true answer shows the message as information; false shows it as a failure with the
    // engine's details.
    if (answered)
        UserDialogs::current().showMess(message, mkInfo);
    else
        UserDialogs::current().showFailure(message, details);
}

void DatabaseChoiceDialog::updateState()
{
    const bool server = m_serverKind->isChecked();
    for (QWidget* w : std::as_const(m_fileWidgets))
        w->setEnabled(!server);
    for (QWidget* w : std::as_const(m_serverWidgets))
        w->setEnabled(server);
    const bool serverGiven = !m_server->text().trimmed().isEmpty();
    m_test->setEnabled(server && serverGiven);
    // OK checks only the text of the checked kind, so a server choice with an empty file field is
    // accepted, and the reverse.
    m_ok->setEnabled(server ? serverGiven : !m_file->text().trimmed().isEmpty());
}
