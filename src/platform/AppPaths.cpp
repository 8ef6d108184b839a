/*
 * Derives every path from exeDir() and one test, installedSystemWide(): with a config.ini beside
 * the executable, or no <exe>/../share/contract-manager folder, all files live beside the
 * executable; otherwise delivered files come from that share folder and user files from the XDG
 * data and config locations. setExeDirForTesting redirects exeDir() and with it every derived
 * path.
 */
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace AppPaths {

namespace {

// Empty unless a test set it; while set, exeDir() returns it instead of the application's folder.
QString g_testExeDir;

const QString kPackageName = QStringLiteral("contract-manager");

// <prefix>/share/contract-manager for an executable in <prefix>/bin.
QString installedShareDir()
{
    // cleanPath folds the '..': /usr/bin/../share/contract-manager becomes
    // /usr/share/contract-manager.
    return QDir::cleanPath(exeDir() + QStringLiteral("/../share/") + kPackageName);
}

QString besideConfig()
{
    return exeDir() + QStringLiteral("/config.ini");
}

QString userConfigDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + kPackageName;
}

} // namespace

QString exeDir()
{
    if (!g_testExeDir.isEmpty())
        return g_testExeDir;
    return QCoreApplication::applicationDirPath();
}

void setExeDirForTesting(const QString& dir)
{
    g_testExeDir = dir;
    // Trailing separators are dropped because callers append '/name', but a lone '/' is kept so
    // the root stays a path: '/tmp/t//' becomes '/tmp/t'.
    while (g_testExeDir.size() > 1 && g_testExeDir.endsWith(QLatin1Char('/')))
        g_testExeDir.chop(1);
}

bool installedSystemWide()
{
    return !QFileInfo::exists(besideConfig()) && QFileInfo(installedShareDir()).isDir();
}

QString deliveredDir()
{
    return installedSystemWide() ? installedShareDir() : exeDir();
}

QString deliveredFile(const QString& name)
{
    return deliveredDir() + QLatin1Char('/') + name;
}

QString userDir()
{
    if (!installedSystemWide())
        return exeDir();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1Char('/') + kPackageName;
}

QString configFile()
{
    if (!installedSystemWide())
        return besideConfig();
    return userConfigDir() + QStringLiteral("/config.ini");
}

QString defaultDataDir()
{
    return userDir() + QStringLiteral("/data/");
}

QString templateDir()
{
    return userDir() + QStringLiteral("/Qr");
}

bool prepareUserFolders(QString* error)
{
    if (!installedSystemWide())
        return true;
    for (const QString& folder : {userConfigDir(), userDir()}) {
        if (!QDir().mkpath(folder)) {
            if (error)
                *error = QCoreApplication::translate("AppPaths", "无法建立文件夹 %1")
                             .arg(QDir::toNativeSeparators(folder));
            return false;
        }
    }
    const QString mine = configFile();
    if (QFileInfo::exists(mine))
        return true;
    // The first system-wide one in the XDG search path (/etc/xdg/...); the
    // user's own folder comes first in that path but holds none yet.
    const QString shared = QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                                  kPackageName + QStringLiteral("/config.ini"));
    // Nothing to copy when no shared file exists, or when the one located is the user's own file.
    if (shared.isEmpty() || QFileInfo(shared) == QFileInfo(mine))
        return true;
    // A copy under a temporary name, renamed into place when whole.
    const QString temp = mine + QStringLiteral(".new-%1").arg(QCoreApplication::applicationPid());
    QFile::remove(temp);
    if (!QFile::copy(shared, temp) || !QFile::rename(temp, mine)) {
        QFile::remove(temp);
        // Another start of the program may have made it meanwhile.
        if (QFileInfo::exists(mine))
            return true;
        if (error)
            *error = QCoreApplication::translate("AppPaths", "无法把 %1 复制为 %2")
                         .arg(QDir::toNativeSeparators(shared), QDir::toNativeSeparators(mine));
        return false;
    }
    QFile(mine).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                               QFile::ReadOther);
    return true;
}

QString dataDirFromSetting(const QString& ds)
{
    // Whitespace-only counts as blank; 'data/' becomes <user dir>/data/, and an absolute value
    // comes back as given, with or without a trailing separator.
    if (ds.trimmed().isEmpty())
        return defaultDataDir();
    if (QDir::isRelativePath(ds))
        return userDir() + QLatin1Char('/') + ds;
    return ds;
}

QString folderSettingForFile(const QString& file)
{
    QString folder = QFileInfo(file).absolutePath();
    // The separator matters because the file name is appended directly: a file /srv/db/Contract.db
    // gives '/srv/db/'.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace AppPaths
