#include "app/StartUp.h"

#include "app/AdminCommands.h"
#include "app/SplashWindow.h"
#include "browser/TFrmMain.h"
#include "common/HelpBrowser.h"
#include "data/TdmData.h"
#include "operators/LoginDialog.h"
#include "operators/LoginService.h"
#include "platform/AppInfo.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/Language.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QFileInfo>

StartUp::StartUp(QObject* parent) : QObject(parent) {}

StartUp::~StartUp()
{
    closeSplash();
    delete m_main;
}

QString StartUp::applicationTitle()
{
    return AppInfo::applicationTitle();
}

void StartUp::prepareApplication(QApplication& app)
{
    Q_UNUSED(app);
    QCoreApplication::setOrganizationName(QStringLiteral("Pushuo"));
    QCoreApplication::setApplicationName(QStringLiteral("contract-manager"));
    // The language before the first window: the splash speaks it too.
    Language::install(Language::configured(IniFile(AppPaths::configFile())));
    HelpBrowser::installF1();
}

void StartUp::showSplash()
{
    closeSplash();
    m_splash = new SplashWindow;
    m_splash->show();
    setStatus(tr("系统正在启动，请稍候 ....."));
}

void StartUp::closeSplash()
{
    if (m_splash) {
        m_splash->close();
        delete m_splash;
    }
}

void StartUp::setStatus(const QString& text)
{
    m_statusLog << text;
    if (m_splash)
        m_splash->setStatus(text);
}

void StartUp::prepareUserFiles()
{
    QString error;
    if (!AppPaths::prepareUserFolders(&error)) {
        closeSplash();
        ShowFailure(tr("无法准备本用户的设置和数据文件夹。"), error);
        showSplash();
    }
}

void StartUp::createFirstDatabase()
{
    // An installed program's first start for this user: an empty database of
    // their own, unless the settings name a (shared) data folder.
    if (!AppPaths::installedSystemWide() ||
        !m_dm->settings()
             .readString(QStringLiteral("config"), QStringLiteral("ds"))
             .trimmed()
             .isEmpty() ||
        QFileInfo::exists(m_dm->databasePath()))
        return;
    setStatus(tr("正在创建新的数据库 ....."));
    QString error;
    if (!AdminCommands::createEmptyDatabase(AppPaths::defaultDataDir(), &error)) {
        closeSplash();
        ShowFailure(tr("无法创建新的数据库。"), error);
        showSplash();
    }
}

bool StartUp::run()
{
    // No application display name: the platform would add it to every window
    // title, the main window's (which already names the product) and the
    // message boxes' alike.
    showSplash();

    prepareUserFiles();
    m_dm = std::make_unique<TdmData>();
    createFirstDatabase();
    TdmData::ConnectHooks hooks;
    hooks.status = [this](const QString& text) { setStatus(text); };
    hooks.failed = [this] { closeSplash(); };
    hooks.retrying = [this] { showSplash(); };
    // The splash stays on top: it must not hide a message of the connection.
    hooks.asking = [this] { closeSplash(); };
    if (!m_dm->Connect(hooks)) {
        closeSplash();
        return false;
    }

    setStatus(tr("连接成功，正在登录 ....."));
    m_main = new TFrmMain;
    // Each status is painted as it is set; nothing sleeps on the GUI thread.
    setStatus(tr("连接成功，正在登录 ..."));
    setStatus(tr("连接成功，正在登录 ....."));
    closeSplash();

    // A cancelled or failed login ends the program.
    const bool loggedIn = m_login ? m_login() : LoginDialog::Login(LoginService::StartUp, nullptr);
    if (!loggedIn)
        return false;
    m_main->ApplySession();
    m_main->PrepareFirstShow();
    m_main->show();
    m_main->ShowStartUpReminders();
    return true;
}
