#include "app/StartUp.h"
#include "platform/AppInfo.h"
#include "platform/QtUserDialogs.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    // Answered before any window system is asked for: works over ssh, in
    // scripts and in the package's check.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("contract-manager %s\n", AppInfo::versionNumber().toUtf8().constData());
            return 0;
        }
    }

    QApplication app(argc, argv);
    StartUp::prepareApplication(app);

    QtUserDialogs dialogs;
    UserDialogs::install(&dialogs);

    int rc = 0;
    {
        StartUp startUp;
        if (startUp.run())
            rc = app.exec();
    }
    UserDialogs::install(nullptr);
    return rc;
}
