#pragma once

#include <QCoreApplication>
#include <QString>

// The operator messages that many windows share, in one place so that they
// read the same everywhere.
namespace Messages {

inline QString operationFailed()
{
    return QCoreApplication::translate("Messages", "操作失败，请检查数据连接... ");
}
inline QString openFailed()
{
    return QCoreApplication::translate("Messages", "打开操作失败，请检查数据连接... ");
}
inline QString saveFailed()
{
    return QCoreApplication::translate("Messages", "保存失败，请检测数据库连接！");
}
inline QString deleteFailed()
{
    return QCoreApplication::translate("Messages", "删除操作失败，请检查数据连接... ");
}
// A write of a detail page or a batch change that did not go through.
inline QString writeFailed()
{
    return QCoreApplication::translate("Messages", "操作失败，请检查连接...");
}
inline QString notConnected()
{
    return QCoreApplication::translate("Messages", "数据库未连接");
}
// The reason a job gives when the operator stopped it.
inline QString cancelled()
{
    return QCoreApplication::translate("Messages", "已取消");
}
inline QString notYetAvailable()
{
    return QCoreApplication::translate("Messages", "此功能尚未提供");
}
// A delete refused because another workstation changed the record since
// it was read.
inline QString changedNotDeleted()
{
    return QCoreApplication::translate("Messages", "该记录已被其他工作站修改，未删除！");
}
// The workstation's settings file could not be written.
inline QString settingsNotWritten()
{
    return QCoreApplication::translate("Messages", "设置文件无法写入，本机设置未更改！");
}

} // namespace Messages

// Shows a failure to the operator: `message` is the sentence the operator
// reads; `details` (the database's own text, a file error) goes to the log
// and behind the message's details.
void ShowFailure(const QString& message, const QString& details);
