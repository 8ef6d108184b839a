/*
 * Dialog for the company row of SysInfo, plus a separate "about" dialog. The constructor builds
 * two pages of fields, each limited to its column, and maps column names to captions for conflict
 * messages. It then calls reload, which fills the fields and records the row version in m_row and
 * a snapshot in m_shown. save writes against that version, and when another workstation changed
 * the row in between, resolveConflict lets the operator keep editing or overwrite. Double clicks
 * on the home page and e-mail fields are caught in eventFilter and handed to the desktop.
 */
#include "maintenance/TfrmCompanyInfo.h"

#include "common/EditConflict.h"
#include "common/EnterActsAsTab.h"
#include "common/InputState.h"
#include "common/MaxLength.h"
#include "data/DataServicesUi.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "maintenance/CompanyInfo.h"
#include "platform/AppInfo.h"
#include "platform/DesktopOpener.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Creates a line edit limited to the given SysInfo column and adds it as a form row with the
// caption.
QLineEdit* addLine(QFormLayout* form, const QString& caption, const char* name, const char* column)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    LimitToColumn(edit, QStringLiteral("SysInfo"), QLatin1String(column));
    form->addRow(caption, edit);
    return edit;
}

} // namespace

TfrmCompanyInfo::TfrmCompanyInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmCompanyInfo"));
    setWindowTitle(tr("公司信息"));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pcInfo"));

    auto* main = new QWidget;
    auto* mainForm = new QFormLayout(main);
    m_code = addLine(mainForm, tr("公司名称："), "edtCode", "F_Code");
    m_name = addLine(mainForm, tr("联系地址："), "edtName", "F_Name");
    m_manager = addLine(mainForm, tr("负 责 人："), "edtManager", "F_Manager");
    m_phone = addLine(mainForm, tr("联系电话："), "edtPhone", "F_Phone");
    m_handPhone = addLine(mainForm, tr("手    机："), "edtHandPhone", "F_HandPhone");
    m_homepage = addLine(mainForm, tr("主    页："), "edtHomepage", "F_Homepage");
    m_email = addLine(mainForm, tr("电子邮箱："), "edtEmail", "F_Email");
    m_pages->addTab(main, tr(" 主要资料 "));

    auto* other = new QWidget;
    auto* otherForm = new QFormLayout(other);
    m_enroler = addLine(otherForm, tr("注册法人："), "edtEnroler", "F_Enroler");
    m_mem = new QPlainTextEdit;
    m_mem->setObjectName(QStringLiteral("memMem"));
    m_mem->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LimitToColumn(m_mem, QStringLiteral("SysInfo"), QStringLiteral("F_Mem"));
    otherForm->addRow(tr("公司简介："), m_mem);
    m_pages->addTab(other, tr(" 其他资料 "));
    // Each field's lowercase column name is paired with its form caption, so that
    // EditConflict::ask can name the fields that differ.
    const std::pair<QLineEdit*, const char*> columns[] = {
        {m_code, "f_code"},   {m_name, "f_name"},           {m_manager, "f_manager"},
        {m_phone, "f_phone"}, {m_handPhone, "f_handphone"}, {m_homepage, "f_homepage"},
        {m_email, "f_email"}};
    for (const auto& [edit, column] : columns)
        m_captions.insert(QLatin1String(column),
                          mainForm->labelForField(edit)->property("text").toString());
    m_captions.insert(QStringLiteral("f_enroler"),
                      otherForm->labelForField(m_enroler)->property("text").toString());
    m_captions.insert(QStringLiteral("f_mem"),
                      otherForm->labelForField(m_mem)->property("text").toString());
    // The third page of the original window held nothing; it is left out.

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    struct Button
    {
        const char* name;
        const char* text;
    };
    QPushButton* made[4] = {};
    const Button defs[] = {{"btnClear", QT_TR_NOOP("重填")},
                           {"btnReload", QT_TR_NOOP("修改")},
                           {"btnSave", QT_TR_NOOP("保存")},
                           {"btnClose", QT_TR_NOOP("关闭")}};
    for (int i = 0; i < 4; ++i) {
        made[i] = new QPushButton(tr(defs[i].text), this);
        made[i]->setObjectName(QLatin1String(defs[i].name));
        made[i]->setAutoDefault(false);
        buttons->addWidget(made[i]);
    }
    connect(made[0], &QPushButton::clicked, this, &TfrmCompanyInfo::clearFields);
    connect(made[1], &QPushButton::clicked, this, &TfrmCompanyInfo::reload);
    connect(made[2], &QPushButton::clicked, this, &TfrmCompanyInfo::save);
    connect(made[3], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);

    // The dialog itself filters these two fields so that it can react to double clicks on them.
    m_homepage->installEventFilter(this);
    m_email->installEventFilter(this);
    new EnterActsAsTab(this, made[2], made[3]);
    resize(460, 340);
    // Reading at construction fills the fields and sets the row version that the first save is
    // checked against.
    reload();
}

// The double click is acted on but not consumed; the event still goes on to the base class.
bool TfrmCompanyInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_homepage)
            openHomePage();
        else if (watched == m_email)
            openMail();
    }
    return QDialog::eventFilter(watched, event);
}

// The inverse of showInfo: collects the nine fields into one CompanyInfo.
CompanyInfo TfrmCompanyInfo::fields() const
{
    CompanyInfo info;
    info.code = m_code->text();
    info.name = m_name->text();
    info.manager = m_manager->text();
    info.phone = m_phone->text();
    info.handPhone = m_handPhone->text();
    info.homepage = m_homepage->text();
    info.email = m_email->text();
    info.enroler = m_enroler->text();
    info.mem = m_mem->toPlainText();
    return info;
}

void TfrmCompanyInfo::showInfo(const CompanyInfo& info)
{
    m_code->setText(info.code);
    m_name->setText(info.name);
    m_manager->setText(info.manager);
    m_phone->setText(info.phone);
    m_handPhone->setText(info.handPhone);
    m_homepage->setText(info.homepage);
    m_email->setText(info.email);
    m_enroler->setText(info.enroler);
    m_mem->setPlainText(info.mem);
}

bool TfrmCompanyInfo::reload()
{
    TdmData* dm = dmData();
    if (!dm) {
        ShowMess(Messages::notConnected(), mkError);
        return false;
    }
    CompanyInfo info;
    QString error;
    // Besides the values, this read stores the row id and its version in m_row.
    if (!CompanyInfoStore::read(dm->db(), &info, &error, &m_row)) {
        qWarning().noquote() << "reading the company information failed:" << error;
        ShowFailure(Messages::openFailed(), error);
        return false;
    }
    showInfo(info);
    m_shown = InputState(this);
    return true;
}

// Only the fields are emptied; m_row and m_shown stay as they were, so a later save writes empty
// values against the version last read.
void TfrmCompanyInfo::clearFields()
{
    showInfo(CompanyInfo());
}

bool TfrmCompanyInfo::save()
{
    TdmData* dm = dmData();
    if (!dm) {
        ShowMess(Messages::notConnected(), mkError);
        return false;
    }
    QString error;
    RowVersion::Result written;
    // The write is checked against m_row. A conflict goes to resolveConflict instead of being
    // reported as a failure.
    if (!CompanyInfoStore::save(dm->db(), fields(), &error, &m_row, &written)) {
        if (written.conflicted())
            return resolveConflict(written);
        qWarning().noquote() << "saving the company information failed:" << error;
        ShowFailure(Messages::saveFailed(), error);
        return false;
    }
    // What reports print is what was stored, read back as the login reads it.
    CompanyInfo stored;
    // A failed re-read is only logged, and the save still counts as done.
    if (CompanyInfoStore::read(dm->db(), &stored, &error))
        Session.SysCode = stored.code;
    else
        qWarning().noquote() << "re-reading the company name failed:" << error;
    m_shown = InputState(this);
    ShowMess(tr("当前更改成功！"), mkInfo);
    return true;
}

bool TfrmCompanyInfo::resolveConflict(const RowVersion::Result& result)
{
    // Only KeepEditing and Overwrite act; every other choice ends without saving.
    switch (EditConflict::ask(result, m_captions, false)) {
    case ConflictChoice::KeepEditing: {
        CompanyInfo stored;
        QString error;
        RowVersion::VersionedId row;
        // Fetches the newer stored values and version before the operator continues editing.
        if (!CompanyInfoStore::read(dmData()->db(), &stored, &error, &row)) {
            ShowFailure(Messages::openFailed(), error);
            return false;
        }
        // Hands the snapshot and a way to show the stored values to EditConflict::keepEditing,
        // which returns the new snapshot.
        m_shown = EditConflict::keepEditing(this, m_shown, [&] { showInfo(stored); });
        // Later saves are checked against the newer version, so this conflict is not reported
        // again.
        m_row = row;
        return false;
    }
    case ConflictChoice::Overwrite:
        // Adopts the version that caused the conflict and saves again. If the row changed once
        // more in between, the operator is asked again.
        m_row.version = result.version;
        return save();
    default:
        return false;
    }
}

void TfrmCompanyInfo::openHomePage()
{
    // An empty URL from HomePageUrl means there is nothing to open.
    const QUrl url = HomePageUrl(m_homepage->text());
    if (!url.isEmpty())
        OpenWithDesktop(url);
}

void TfrmCompanyInfo::openMail()
{
    const QString address = m_email->text().trimmed();
    // Only an address that passes IsMailAddress is opened, as "mailto:" plus the address plus
    // "?subject".
    if (IsMailAddress(address))
        OpenWithDesktop(QUrl(QStringLiteral("mailto:") + address + QStringLiteral("?subject")));
}

QString TfrmAbout::webAddress()
{
    return QStringLiteral("https://www.pushuo-soft.cn");
}

QString TfrmAbout::mailAddress()
{
    return QStringLiteral("support@pushuo-soft.cn");
}

// Shows the title, version and a short description, followed by the web and mail links.
TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmAbout"));
    setWindowTitle(tr("关于我们"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(AppInfo::applicationTitle()), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(title);
    auto* version = new QLabel(tr("版本 %1").arg(AppInfo::version()), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    layout->addWidget(version);
    layout->addWidget(
        new QLabel(tr("合同、收付款、执行、变更、附件、货品、发货与提醒的管理。"), this));
    // Builds a label with one link whose target and text are both HTML-escaped. Activating the
    // link hands the target to the desktop.
    auto link = [this, layout](const char* name, const QString& caption, const QUrl& url,
                               const QString& text) {
        auto* label =
            new QLabel(caption + QStringLiteral("<a href=\"%1\">%2</a>")
                                     .arg(url.toString().toHtmlEscaped(), text.toHtmlEscaped()),
                       this);
        label->setObjectName(QLatin1String(name));
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(label, &QLabel::linkActivated, this,
                [](const QString& target) { OpenWithDesktop(QUrl(target)); });
        layout->addWidget(label);
    };
    link("lblWeb", tr("网址："), QUrl(webAddress()), webAddress());
    link("lblMail", tr("邮箱："), QUrl(QStringLiteral("mailto:") + mailAddress()), mailAddress());
    auto* box = new QDialogButtonBox(this);
    QPushButton* ok = box->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(box);
}
