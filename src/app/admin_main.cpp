#include "app/AdminCommands.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// `report` lays pages out with fonts, which needs Qt's GUI part. The tool
// never shows a window, so it runs on the offscreen platform whatever the
// desktop's setting is, and works without a display (over ssh, in cron).
// The other commands stay on QCoreApplication and need no platform at all.
bool rendersReports(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--verbose") == 0)
            continue;
        return std::strcmp(argv[i], "report") == 0;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    std::unique_ptr<QCoreApplication> app;
    if (rendersReports(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    Language::install(Language::configured(IniFile(AppPaths::configFile())));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return AdminCommands::run(app->arguments().mid(1), out, err);
}
