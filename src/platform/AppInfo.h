#pragma once

#include <QCoreApplication>
#include <QString>

// The program's name and version as windows and messages show them.
namespace AppInfo {

inline QString applicationTitle()
{
    return QCoreApplication::translate("AppInfo", "璞朔工程合同管理软件(企业版)");
}

// The version of this build as the project states it (project(VERSION) in
// the top CMakeLists.txt, the package's version too): "2.30".
QString versionNumber();

// As the caption and the about box show it: "v2.30".
inline QString version()
{
    return QStringLiteral("v") + versionNumber();
}

} // namespace AppInfo
