/*
 * Checks a chosen backup before anything is replaced, then replaces the connected database with
 * it. PreparedRestore::prepare either inspects a server archive through ServerTools, or opens a
 * backup file read-only, checks its integrity and tables, copies it into a temporary file beside
 * the database, upgrades that copy to the current version and verifies it. restore() needs a
 * successful prepare: it takes exclusive use, writes a safety copy of the current database into
 * the backup folder, then swaps in the archive or the copy. The temporary copy lives until the
 * PreparedRestore is destroyed or prepared again. BackupSettings reads and writes the backup
 * folder kept in SysInfo.F_BakPath.
 */
#include "maintenance/BackupRestore.h"

#include "data/Backup.h"
#include "data/Database.h"
#include "data/DatabaseLocation.h"
#include "data/ExclusiveUse.h"
#include "data/FilePublish.h"
#include "data/Schema.h"
#include "data/ServerTools.h"
#include "platform/Clock.h"
#include "platform/JobProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include <atomic>

namespace BackupRestore {

namespace {

// A null progress never counts as cancelled, so every step runs to the end without one.
bool stopped(JobProgress* progress)
{
    return progress && progress->wasCancelled();
}

QString connectionName(const char* what)
{
    // The atomic counter gives each connection its own name, even across threads; the first two
    // calls yield restore-source-1 and restore-copy-2.
    static std::atomic<int> counter{0};
    return QStringLiteral("restore-%1-%2").arg(QLatin1String(what)).arg(++counter);
}

// The engine's own report of a damaged file; empty when it is sound.
QString integrityProblems(Database& db, QString* error, JobProgress* progress)
{
    // The statement text comes from the dialect, so the check matches the engine the file is
    // opened with.
    QSqlQuery q = db.prepare(db.dialect().integrityCheck(), {}, error);
    bool ran = false;
    {
        // The watch is scoped to running the statement only, not to reading its rows.
        Backup::StatementProgress watch(db, progress);
        ran = db.exec(q, error);
    }
    if (!ran)
        return error && !error->isEmpty() ? *error : QStringLiteral("integrity check failed");
    QStringList problems;
    while (q.next()) {
        const QString line = q.value(0).toString();
        // Rows reading "ok" are skipped; a check that returns only "ok" rows, or none, gives an
        // empty result, meaning sound.
        if (line != QLatin1String("ok"))
            problems << line;
    }
    return problems.join(QLatin1Char('\n'));
}

} // namespace

PreparedRestore::~PreparedRestore()
{
    // A prepared restore that is dropped or never used leaves no temporary file behind.
    removeCopy();
}

void PreparedRestore::removeCopy()
{
    if (!m_copy.isEmpty())
        FilePublish::removeDatabaseFiles(m_copy);
    // Clearing the path makes a second call harmless.
    m_copy.clear();
}

// Returns false so each check can end with `return refuse(...)`; any temporary copy made so far is
// deleted.
bool PreparedRestore::refuse(const QString& reason, const QString& details)
{
    removeCopy();
    m_reason = reason;
    m_details = details;
    return false;
}

bool PreparedRestore::prepare(const QString& backupFile, const QString& databasePath,
                              JobProgress* progress)
{
    // Resets every result, so a second prepare on the same object starts afresh and deletes the
    // earlier copy.
    removeCopy();
    m_archive.clear();
    m_reason.clear();
    m_details.clear();
    m_version = 0;
    if (DatabaseLocation::isServer(databasePath)) {
        // The archive is read by the server's programs, without steps to
        // count: a busy indicator, and the operator's stop before and after.
        if (progress && !progress->report(0, 0))
            return refuse(QCoreApplication::translate("BackupRestore", "已取消"));
        ServerTools::Archive archive;
        // On failure inspect has already filled m_reason and m_details, and there is no copy to
        // remove.
        if (!ServerTools::inspect(backupFile, &archive, &m_reason, &m_details))
            return false;
        if (progress && !progress->report(1, 1))
            return refuse(QCoreApplication::translate("BackupRestore", "已取消"));
        m_version = archive.version;
        // m_archive is set only on success; restore() treats an empty archive and copy path as
        // nothing prepared.
        m_archive = backupFile;
        return true;
    }
    const QFileInfo info(backupFile);
    if (!info.isFile())
        return refuse(QCoreApplication::translate("BackupRestore", "备份文件 %1 不存在")
                          .arg(QDir::toNativeSeparators(backupFile)));
    // Comparing absolute paths keeps the database from being restored onto itself.
    if (info.absoluteFilePath() == QFileInfo(databasePath).absoluteFilePath())
        return refuse(QCoreApplication::translate("BackupRestore", "所选文件就是当前数据库"));

    QString error;
    {
        // Only read: the chosen file stays as it is, whatever it holds.
        Database source(connectionName("source"));
        Database::OpenOptions options;
        options.readOnly = true;
        if (!source.open(backupFile, options, &error))
            return refuse(
                QCoreApplication::translate("BackupRestore", "所选文件不是数据库文件（%1）")
                    .arg(Database::plainReason(error)),
                error);
        const QString damaged = integrityProblems(source, &error, progress);
        // Cancellation is checked before damage, so a check stopped part way is reported as
        // cancelled rather than as a damaged file.
        if (stopped(progress))
            return refuse(QCoreApplication::translate("BackupRestore", "已取消"));
        if (!damaged.isEmpty())
            return refuse(
                QCoreApplication::translate("BackupRestore", "所选文件已损坏，完整性检查未通过"),
                damaged);
        Schema::Inspection found;
        if (!Schema::inspect(source, &found, &error))
            return refuse(
                QCoreApplication::translate("BackupRestore", "无法读取所选文件的数据表（%1）")
                    .arg(Database::plainReason(error)),
                error);
        m_version = found.version;
        // Only Current and Older pass; Unstamped, Newer and Foreign are refused with the text
        // Schema gives.
        switch (found.state) {
        case Schema::State::Current:
        case Schema::State::Older:
            break;
        case Schema::State::Empty:
            return refuse(QCoreApplication::translate("BackupRestore",
                                                      "所选文件不是合同管理数据库（没有数据表）"));
        case Schema::State::Unstamped:
        case Schema::State::Newer:
        case Schema::State::Foreign:
            return refuse(found.problem);
        }
        if (found.state == Schema::State::Current) {
            const QStringList missing = Schema::verify(source);
            if (!missing.isEmpty())
                return refuse(QCoreApplication::translate("BackupRestore",
                                                          "所选文件不是完整的合同管理数据库：%1")
                                  .arg(missing.first()),
                              missing.join(QLatin1Char('\n')));
        }
        // The copy goes beside the database, and an empty path means it could not be created.
        m_copy = FilePublish::createTemporaryBeside(databasePath, &error);
        if (m_copy.isEmpty())
            return refuse(
                QCoreApplication::translate("BackupRestore", "无法在数据库文件夹中写入（%1）")
                    .arg(Database::plainReason(error)),
                error);
        bool copied = false;
        {
            Backup::StatementProgress watch(source, progress);
            // The copy is written by the source connection itself, with the temporary path bound
            // as :target.
            copied = source.exec(source.dialect().copyInto(), {{QStringLiteral(":target"), m_copy}},
                                 &error);
        }
        if (stopped(progress))
            return refuse(QCoreApplication::translate("BackupRestore", "已取消"));
        if (!copied)
            return refuse(QCoreApplication::translate("BackupRestore", "无法读取所选文件（%1）")
                              .arg(Database::plainReason(error)),
                          error);
    }

    // By here the read-only source connection has gone out of scope; the copy is opened for
    // writing.
    Database copy(connectionName("copy"));
    if (!copy.open(m_copy, &error))
        return refuse(QCoreApplication::translate("BackupRestore", "无法打开所选文件的副本（%1）")
                          .arg(Database::plainReason(error)),
                      error);
    // An older backup is brought to this version on the copy, so that the
    // database is never left at an older version.
    if (Schema::version(copy) < Schema::kCurrentVersion && !Schema::upgrade(copy, &error))
        return refuse(
            QCoreApplication::translate("BackupRestore", "无法升级所选文件的数据库版本（%1）")
                .arg(Database::plainReason(error)),
            error);
    const QStringList missing = Schema::verify(copy);
    if (!missing.isEmpty())
        return refuse(
            QCoreApplication::translate("BackupRestore", "所选文件不是完整的合同管理数据库：%1")
                .arg(missing.first()),
            missing.join(QLatin1Char('\n')));
    // A failure here is reported as the copy being unwritable.
    if (!copy.makeSelfContained(&error))
        return refuse(QCoreApplication::translate("BackupRestore", "无法写入所选文件的副本（%1）")
                          .arg(Database::plainReason(error)),
                      error);
    // Closed before returning, so restore() later works on the file without this connection.
    copy.close();
    if (stopped(progress))
        return refuse(QCoreApplication::translate("BackupRestore", "已取消"));
    return true;
}

QString safetyCopyName(const QDateTime& when)
{
    // For example, 恢复前- followed by the date as yyyyMMdd, a hyphen, the time as HHmmss, and .back,
    // so safety copies sort by when they were made.
    return QStringLiteral("恢复前-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss")) +
           QStringLiteral(".back");
}

Result restore(Database& db, const PreparedRestore& prepared, const QString& backupFolder,
               JobProgress* progress)
{
    Result result;
    // Both paths empty means prepare never succeeded on this object.
    if (prepared.copyPath().isEmpty() && prepared.archivePath().isEmpty()) {
        result.error = QCoreApplication::translate("BackupRestore", "没有检查过的备份文件");
        result.reason = result.error;
        return result;
    }
    // Nobody else may be working on what is about to be replaced.
    ExclusiveUse alone(db);
    // alone stays in scope until restore returns, for the whole of the replacement.
    if (!alone.take()) {
        // Other connections give InUse; any other reason the database could not be taken gives
        // Failed.
        result.outcome = alone.othersConnected() ? Outcome::InUse : Outcome::Failed;
        result.reason = alone.reason();
        result.error = alone.reason() + QLatin1Char('\n') + alone.details();
        return result;
    }
    if (!QDir().mkpath(backupFolder)) {
        result.error = QCoreApplication::translate("BackupRestore", "无法创建备份文件夹 %1")
                           .arg(QDir::toNativeSeparators(backupFolder));
        result.reason = result.error;
        return result;
    }
    // The current database first, under a name of its own: a restore of the
    // wrong file can be undone.
    const QDir folder(backupFolder);
    const QString base = safetyCopyName(Clock::now());
    QString kept;
    // Tries names until one is written: n=1 uses the base name; n=2 drops ".back" (5 characters)
    // and writes "…-HHmmss-2.back". At n=100 an existing name falls through to failure.
    for (int n = 1; kept.isEmpty(); ++n) {
        const QString name = n == 1 ? base : base.chopped(5) + QStringLiteral("-%1.back").arg(n);
        const QString path = folder.filePath(name);
        switch (Backup::copyDatabase(db, path, &result.error, progress)) {
        case Backup::Result::Written:
            kept = path;
            break;
        case Backup::Result::TargetExists:
            if (n < 100)
                continue;
            [[fallthrough]];
        case Backup::Result::Failed:
            // A copy stopped by the operator is reported as Cancelled; the reason is set either
            // way.
            if (stopped(progress))
                result.outcome = Outcome::Cancelled;
            result.reason =
                QCoreApplication::translate("BackupRestore", "无法保存恢复前的数据库（%1）")
                    .arg(Database::plainReason(result.error));
            return result;
        }
    }
    // The last moment to stop: from here the database is replaced.
    if (stopped(progress)) {
        // Nothing has been replaced yet, so the safety copy would only duplicate the current
        // database.
        FilePublish::removeDatabaseFiles(kept);
        result.outcome = Outcome::Cancelled;
        return result;
    }
    if (!prepared.archivePath().isEmpty()) {
        // In one transaction of the server: a failure leaves the old content.
        // Only the upgrade of an older archive comes after it: failing there,
        // the database holds the archive, and the copy of the one before is
        // all that is left of it.
        bool replaced = false;
        // replaced tells whether the content was changed, even when the call fails.
        if (ServerTools::restore(db, prepared.archivePath(), ServerTools::Into::Replace,
                                 &result.error, nullptr, &replaced)) {
            result.outcome = Outcome::Restored;
            result.safetyCopy = kept;
            return result;
        }
        result.outcome = Outcome::Failed;
        result.reason = Database::plainReason(result.error);
        // The safety copy is kept only when the database no longer holds what it held before.
        if (replaced)
            result.safetyCopy = kept;
        else
            FilePublish::removeDatabaseFiles(kept);
        return result;
    }
    // A file database takes the content of the checked and upgraded copy, not the chosen file
    // itself.
    switch (db.replaceContent(prepared.copyPath(), &result.error)) {
    case SqlDialect::ReplaceResult::Replaced:
        result.outcome = Outcome::Restored;
        result.safetyCopy = kept;
        return result;
    case SqlDialect::ReplaceResult::InUse:
        result.outcome = Outcome::InUse;
        result.reason = QCoreApplication::translate("BackupRestore", "数据库正在被其他程序使用");
        break;
    case SqlDialect::ReplaceResult::Failed:
        result.outcome = Outcome::Failed;
        result.reason = Database::plainReason(result.error);
        break;
    }
    // The database is as it was: the copy would only be a second one of it.
    FilePublish::removeDatabaseFiles(kept);
    return result;
}

} // namespace BackupRestore

namespace BackupSettings {

bool readFolder(Database& db, QString* folder, QString* error)
{
    bool ok = false;
    // A null F_BakPath reads as an empty folder, which BackupFolder takes as no folder set.
    const QVariant value =
        db.scalar(QStringLiteral("SELECT F_BakPath FROM SysInfo"), {}, &ok, error);
    if (!ok)
        return false;
    *folder = value.toString();
    return true;
}

bool saveFolder(Database& db, const QString& folder, QString* error)
{
    // No WHERE clause, so every SysInfo row is updated, and its F_rowver is raised so a version
    // read earlier no longer matches.
    return db.exec(QStringLiteral("UPDATE SysInfo SET F_BakPath = :path, F_rowver = F_rowver + 1"),
                   {{QStringLiteral(":path"), folder}}, error);
}

} // namespace BackupSettings
