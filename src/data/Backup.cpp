#include "data/Backup.h"

#include "data/Database.h"
#include "data/DatabaseLocation.h"
#include "data/FilePublish.h"
#include "data/ServerTools.h"
#include "platform/AppPaths.h"
#include "platform/JobProgress.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

#include <cstring>

namespace Backup {

namespace {

// The connection's handle, when its driver runs on the SQLite this program
// links (a driver with a SQLite of its own must not be handed to it).
sqlite3* watchableHandle(Database& db)
{
    const QVariant handle = db.handle().driver()->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    static int same = -1;
    if (same < 0) {
        QSqlQuery q(db.handle());
        same = q.exec(QStringLiteral("SELECT sqlite_version(), sqlite_source_id()")) && q.next() &&
                       q.value(0).toString() == QLatin1String(sqlite3_libversion()) &&
                       q.value(1).toString() == QLatin1String(sqlite3_sourceid())
                   ? 1
                   : 0;
    }
    return same == 1 ? *static_cast<sqlite3* const*>(handle.constData()) : nullptr;
}

// Checked this many virtual machine steps apart: often enough to answer a
// cancel at once, seldom enough to cost nothing.
constexpr int kStepsBetweenTicks = 1000;

} // namespace

StatementProgress::StatementProgress(Database& db, JobProgress* progress, bool cancellable)
    : m_progress(progress), m_cancellable(cancellable)
{
    if (!progress || !db.isOpen())
        return;
    sqlite3* handle = watchableHandle(db);
    if (!handle)
        return;
    m_handle = handle;
    sqlite3_progress_handler(handle, kStepsBetweenTicks, &StatementProgress::tick, this);
}

StatementProgress::~StatementProgress()
{
    if (m_handle)
        sqlite3_progress_handler(static_cast<sqlite3*>(m_handle), 0, nullptr, nullptr);
}

int StatementProgress::tick(void* self)
{
    auto* watch = static_cast<StatementProgress*>(self);
    const bool goOn = watch->m_progress->report(0, 0);
    if (!goOn && watch->m_cancellable) {
        watch->m_interrupted = true;
        return 1;
    }
    return 0;
}

// Copies the connected database into the (reserved, empty) file `temp`. The
// copy is read in one transaction: a consistent snapshot, and compact as
// well; a server's is its dump archive. Stopped through `progress`, the copy
// counts as failed, even one that finished meanwhile.
static bool copyInto(Database& db, const QString& temp, QString* error, JobProgress* progress)
{
    bool copied = false;
    if (db.isServer()) {
        copied = ServerTools::dump(db, temp, error, progress);
    } else {
        StatementProgress watch(db, progress);
        copied = db.exec(db.dialect().copyInto(), {{QStringLiteral(":target"), temp}}, error);
    }
    if (progress && progress->wasCancelled()) {
        if (error)
            *error = Messages::cancelled();
        return false;
    }
    return copied;
}

Result copyDatabase(Database& db, const QString& target, QString* error, JobProgress* progress)
{
    if (target.trimmed().isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("Backup", "没有指定备份文件");
        return Result::Failed;
    }
    const QString path = QFileInfo(target).absoluteFilePath();
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
        if (error)
            *error = QCoreApplication::translate("Backup", "文件已存在：%1")
                         .arg(QDir::toNativeSeparators(path));
        return Result::TargetExists;
    }
    const QString temp = FilePublish::createTemporaryBeside(path, error);
    if (temp.isEmpty())
        return Result::Failed;
    Result result = Result::Failed;
    if (copyInto(db, temp, error, progress) && FilePublish::syncFile(temp, error)) {
        switch (FilePublish::publish(temp, path, error)) {
        case FilePublish::Result::Published:
            return Result::Written;
        case FilePublish::Result::TargetExists:
            result = Result::TargetExists;
            break;
        case FilePublish::Result::Failed:
            break;
        }
    }
    FilePublish::removeDatabaseFiles(temp);
    return result;
}

bool copyDatabaseOver(Database& db, const QString& target, QString* error, JobProgress* progress)
{
    if (target.trimmed().isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("Backup", "没有指定备份文件");
        return false;
    }
    const QString path = QFileInfo(target).absoluteFilePath();
    const QString temp = FilePublish::createTemporaryBeside(path, error);
    if (temp.isEmpty())
        return false;
    if (copyInto(db, temp, error, progress) && FilePublish::syncFile(temp, error) &&
        FilePublish::replace(temp, path, error))
        return true;
    FilePublish::removeDatabaseFiles(temp);
    return false;
}

QString resolveFolder(const QString& setting, const QString& databasePath)
{
    const QString folder = setting.trimmed();
    // A server's database has no folder: backups lie beside the workstation's data.
    const QDir base = DatabaseLocation::isServer(databasePath)
                          ? QDir(AppPaths::defaultDataDir())
                          : QFileInfo(databasePath).absoluteDir();
    if (folder.isEmpty())
        return QDir::cleanPath(base.filePath(QStringLiteral("backup")));
    return QDir::cleanPath(base.absoluteFilePath(folder));
}

QString dailyFileName(const QDate& day)
{
    return QStringLiteral("dp") + day.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral(".back");
}

} // namespace Backup
