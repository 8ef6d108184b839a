/*
 * Opens URLs and local files with the desktop's handler, unless setDesktopOpener installed a
 * replacement, which then receives every request.
 */
#include "platform/DesktopOpener.h"

#include "platform/UserDialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace {

DesktopOpener& opener()
{
    static DesktopOpener current;
    return current;
}

} // namespace

bool OpenWithDesktop(const QUrl& url)
{
    // A replacement that tests false falls back to QDesktopServices::openUrl.
    return opener() ? opener()(url) : QDesktopServices::openUrl(url);
}

bool OpenFileWithDesktop(const QString& path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return false;
    if (OpenWithDesktop(QUrl::fromLocalFile(trimmed)))
        return true;
    // The operator is told here, so callers need only the false.
    ShowMess(QCoreApplication::translate("DesktopOpener", "没有可以打开 %1 的程序。").arg(trimmed),
             mkInfo);
    return false;
}

void setDesktopOpener(DesktopOpener replacement)
{
    opener() = std::move(replacement);
}
