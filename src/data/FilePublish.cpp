/*
 * Writes files so that the target name appears only with complete content. createTemporaryBeside
 * makes a fresh empty file in the target's folder; the caller fills it and calls syncFile. publish
 * then moves it to a target that must not exist, and replace moves it over one that may. Both sync
 * the folder so the new name survives a crash. systemError turns system error numbers into short
 * Chinese phrases for the operator.
 */
#include "data/FilePublish.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace FilePublish {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The operator reads Chinese whatever the locale of the machine.
QString systemError(int code)
{
    // Common causes get a fixed phrase; any other code is shown with its number and the system's
    // own text.
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("FilePublish", "文件夹不存在");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FilePublish", "没有写入权限");
    case EROFS:
        return QCoreApplication::translate("FilePublish", "文件系统只读");
    case ENOSPC:
        return QCoreApplication::translate("FilePublish", "磁盘已满");
    case EDQUOT:
        return QCoreApplication::translate("FilePublish", "超出磁盘配额");
    case EIO:
        return QCoreApplication::translate("FilePublish", "读写磁盘出错");
    default:
        return QCoreApplication::translate("FilePublish", "系统错误 %1（%2）")
            .arg(code)
            .arg(QString::fromLocal8Bit(std::strerror(code)));
    }
}

void syncFolder(const QString& folder)
{
    // A folder is synced through a descriptor opened on it; failures are ignored, because the
    // rename has already happened by then.
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString createTemporaryBeside(const QString& target, QString* error)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Eight characters drawn from 36 give a name like "c.db.k3x9q0ab.tmp". A clash retries with
    // new characters, up to 100 times, and any error other than EEXIST stops at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int i = 0; i < 8; ++i)
            suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(36)]);
        const QString path = QDir(folder).filePath(info.fileName() + QLatin1Char('.') + suffix +
                                                   QStringLiteral(".tmp"));
        // O_EXCL: the name is ours only if this call made the file. The mode
        // is what any new file of the program gets (the umask applies).
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            // The file is left empty and closed; the caller writes to it by path.
            return path;
        }
        if (errno != EEXIST) {
            setError(error, QCoreApplication::translate("FilePublish",
                                                        "无法在文件夹 %1 中创建临时文件：%2")
                                .arg(QDir::toNativeSeparators(folder), systemError(errno)));
            return QString();
        }
    }
    setError(error, QCoreApplication::translate("FilePublish", "无法在文件夹 %1 中创建临时文件")
                        .arg(QDir::toNativeSeparators(folder)));
    return QString();
}

bool syncFile(const QString& path, QString* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        // errno is read before close() can change it.
        const int code = errno;
        if (fd >= 0)
            ::close(fd);
        setError(error, QCoreApplication::translate("FilePublish", "无法把文件 %1 写入磁盘：%2")
                            .arg(QDir::toNativeSeparators(path), systemError(code)));
        return false;
    }
    ::close(fd);
    return true;
}

Result publish(const QString& temp, const QString& target, QString* error)
{
    const QByteArray from = QFile::encodeName(temp);
    const QByteArray to = QFile::encodeName(target);
    const auto failed = [&](int code) {
        setError(error, QCoreApplication::translate("FilePublish", "无法把临时文件改名为 %1：%2")
                            .arg(QDir::toNativeSeparators(target), systemError(code)));
        return Result::Failed;
    };
    const auto exists = [&] {
        setError(error, QCoreApplication::translate("FilePublish", "文件已存在：%1")
                            .arg(QDir::toNativeSeparators(target)));
        return Result::TargetExists;
    };
    const auto published = [&] {
        syncFolder(QFileInfo(target).absolutePath());
        return Result::Published;
    };

    // With RENAME_NOREPLACE the call fails with EEXIST rather than overwrite the target. The
    // errors checked next mean only that the kernel or file system lacks the flag, so the next way
    // is tried.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return published();
    if (errno == EEXIST)
        return exists();
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return failed(errno);

    // The file system cannot rename without replacing; a hard link claims
    // the name just as atomically.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return published();
    }
    // EEXIST means another file already holds the name; EPERM, EOPNOTSUPP and ENOSYS mean only
    // that links are not supported here.
    if (errno == EEXIST)
        return exists();
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return failed(errno);

    // No hard links either (some network shares): claim the name with an
    // exclusive create, then replace that placeholder, which is ours.
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // The placeholder is created empty with O_EXCL, so an existing target is reported as existing,
    // not overwritten.
    if (fd < 0)
        return errno == EEXIST ? exists() : failed(errno);
    ::close(fd);
    // If the rename fails, the empty placeholder is removed so that no empty file is left under
    // the target's name.
    if (::rename(from.constData(), to.constData()) != 0) {
        const int code = errno;
        ::unlink(to.constData());
        return failed(code);
    }
    return published();
}

bool replace(const QString& temp, const QString& target, QString* error)
{
    // rename() replaces an existing target in one step, unlike publish.
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
        setError(error, QCoreApplication::translate("FilePublish", "无法把临时文件改名为 %1：%2")
                            .arg(QDir::toNativeSeparators(target), systemError(errno)));
        return false;
    }
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}

void removeDatabaseFiles(const QString& path)
{
    // The SQLite companions of the file (write-ahead log, shared memory, rollback journal) are
    // removed along with it; a missing one is passed over.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace FilePublish
