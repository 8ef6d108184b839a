#include "browser/LanguageChoice.h"

#include "platform/IniFile.h"
#include "platform/Language.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <QCoreApplication>
#include <QProcess>

namespace LanguageChoice {

namespace {

bool restartProgram()
{
    const QString program = QCoreApplication::applicationFilePath();
    if (!QProcess::startDetached(program, QCoreApplication::arguments().mid(1)))
        return false;
    // Straight out of the event loop: the operator has just said to restart,
    // so the leaving question is not asked again.
    QCoreApplication::exit(0);
    return true;
}

RestartHook& hook()
{
    static RestartHook h;
    return h;
}

} // namespace

void setRestartHook(RestartHook h)
{
    hook() = std::move(h);
}

QString choose(IniFile& settings, const QString& code)
{
    const QString before = Language::configured(settings);
    if (!Language::setConfigured(settings, code)) {
        ShowFailure(Messages::settingsNotWritten(), settings.path());
        return before;
    }
    if (code == Language::current())
        return code;
    // Said in both languages, whichever the operator reads.
    const QString question =
        QStringLiteral("界面语言将在程序重新启动后更改。现在重新启动吗？\n"
                       "The interface language changes when the program restarts. Restart now?");
    if (ShowMess(question, mkQuestion) != 1)
        return code;
    const bool restarted = hook() ? hook()() : restartProgram();
    if (!restarted)
        ShowFailure(
            QCoreApplication::translate("LanguageChoice", "无法重新启动程序，请手动重新启动。"),
            QCoreApplication::applicationFilePath());
    return code;
}

} // namespace LanguageChoice
