#pragma once

#include <QString>

// Where the program finds its files. Two layouts:
//
// - Beside the program (dist/, a shared network folder): config.ini, data/,
//   Qr/, temp/ and the delivered help and sample files all lie in the
//   executable's folder.
// - Installed system-wide (/usr/bin with /usr/share/contract-manager beside
//   it): the delivered files stay in that shared folder, which an upgrade
//   replaces; each user's config.ini, data/ and edited templates (Qr/) live
//   in the user's XDG folders (~/.config/contract-manager,
//   ~/.local/share/contract-manager), which no upgrade touches.
//
// A config.ini beside the executable always wins: with one there, the
// program runs beside the program whatever else is installed.
namespace AppPaths {

// The executable's folder, without a trailing separator. Tests point it at a
// temporary folder.
QString exeDir();
void setExeDirForTesting(const QString& dir);

// True when the program runs from a system-wide installation (see above).
bool installedSystemWide();

// The folder of the files delivered with the program (help, readme,
// samples): the executable's folder, or <prefix>/share/contract-manager.
QString deliveredDir();
QString deliveredFile(const QString& name);

// The folder of this user's own files: the executable's folder, or
// ~/.local/share/contract-manager. Holds data/ and Qr/.
QString userDir();

QString configFile();     // <exe>/config.ini or ~/.config/contract-manager/config.ini
QString defaultDataDir(); // <user dir>/data/ (with the trailing separator)
QString templateDir();    // <user dir>/Qr: the operator's edited templates

// Makes the folders of an installed program's user files. A user without a
// config.ini gets a copy of the administrator's system-wide one
// (/etc/xdg/contract-manager/config.ini), when there is one. Does nothing
// beside the program. False with the reason when a folder cannot be made.
bool prepareUserFolders(QString* error = nullptr);

// The data folder that a stored `ds` value names. Blank means the default.
// Any other value is used as it stands, so it must end with a separator:
// "/srv/db" names the file "/srv/dbContract.db". A relative value is taken
// from the user folder (the executable's folder beside the program), not
// from wherever the program was started.
QString dataDirFromSetting(const QString& ds);

// The `ds` value to store for a picked database file: its folder with a
// trailing separator.
QString folderSettingForFile(const QString& file);

inline QString databaseFileName()
{
    return QStringLiteral("Contract.db");
}

} // namespace AppPaths
