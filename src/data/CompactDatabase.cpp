#include "data/CompactDatabase.h"

#include "data/Backup.h"
#include "data/Database.h"
#include "data/ExclusiveUse.h"
#include "platform/JobProgress.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

bool stopped(JobProgress* progress, QString* error)
{
    if (!progress || !progress->wasCancelled())
        return false;
    setError(error, Messages::cancelled());
    return true;
}

bool integrityOk(Database& db, QString* error, JobProgress* progress, bool cancellable)
{
    QString why;
    QSqlQuery q = db.prepare(db.dialect().integrityCheck(), {}, &why);
    bool ran = false;
    {
        Backup::StatementProgress watch(db, progress, cancellable);
        ran = db.exec(q, &why);
    }
    if (cancellable && stopped(progress, error))
        return false;
    if (!ran) {
        setError(error, Database::plainReason(why) + QLatin1Char('\n') + why);
        return false;
    }
    // A damaged file can report hundreds of problems, some of several lines.
    QStringList problems;
    while (q.next())
        problems << q.value(0).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (problems == QStringList{QStringLiteral("ok")})
        return true;
    setError(error, QCoreApplication::translate("CompactDatabase",
                                                "数据库文件已损坏（完整性检查发现 %1 处问题）\n%2")
                        .arg(problems.size())
                        .arg(problems.join(QLatin1Char('\n'))));
    return false;
}

} // namespace

bool CompactDatabase(Database& db, QString* error, JobProgress* progress, bool* inUse)
{
    if (inUse)
        *inUse = false;
    if (!db.isOpen()) {
        setError(error, QCoreApplication::translate("CompactDatabase", "数据库未连接"));
        return false;
    }
    if (db.transactionDepth() > 0) {
        setError(error, QCoreApplication::translate("CompactDatabase", "事务进行中，不能压缩"));
        return false;
    }
    if (db.isReadOnly()) {
        setError(error,
                 QCoreApplication::translate("CompactDatabase", "数据库是只读打开的，不能压缩"));
        return false;
    }
    // Rewriting a file under another workstation's open connection would
    // make it wait or fail for as long as the compaction runs; a server's
    // VACUUM works beside the other sessions.
    ExclusiveUse alone(db);
    if (!db.isServer() && !alone.take()) {
        if (inUse)
            *inUse = alone.othersConnected();
        setError(error, alone.reason() + QLatin1Char('\n') + alone.details());
        return false;
    }
    if (!integrityOk(db, error, progress, true))
        return false;
    // A server's statement reports nothing while it runs: the job shows
    // from its start, and a stop asked for by then is honoured.
    if (db.isServer() && progress && !progress->report(0, 0) && stopped(progress, error))
        return false;
    QString why;
    bool compacted = false;
    {
        Backup::StatementProgress watch(db, progress);
        compacted = db.exec(db.dialect().compact(), {}, &why);
    }
    // Interrupted before its commit, the VACUUM changed nothing.
    if (!compacted && stopped(progress, error))
        return false;
    if (!compacted) {
        setError(error, QCoreApplication::translate("CompactDatabase", "压缩没有完成：%1\n%2")
                            .arg(Database::plainReason(why), why));
        return false;
    }
    // Fold the write-ahead log back into the file so that its size shows the
    // gain; harmless with the rollback journal, and the compaction is done
    // whether or not it can run now.
    db.exec(db.dialect().checkpoint());
    // Done: the last check runs to its end whatever the operator asks.
    return integrityOk(db, error, progress, false);
}

CompactOutcome CompactDatabaseShown(Database& db)
{
    QString error;
    bool compacted = false;
    bool stopped = false;
    bool inUse = false;
    {
        // An interrupted compaction is rolled back by the engine.
        const std::unique_ptr<JobProgress> progress = UserDialogs::current().startProgress(
            QCoreApplication::translate("CompactDatabase", "压缩数据库"),
            QCoreApplication::translate("CompactDatabase", "正在压缩数据库……"), true);
        compacted = CompactDatabase(db, &error, progress.get(), &inUse);
        stopped = !compacted && progress->wasCancelled();
    }
    if (compacted)
        return CompactOutcome::Compacted;
    if (stopped) {
        ShowMess(QCoreApplication::translate("CompactDatabase", "压缩已取消，数据库未改变。"),
                 mkInfo);
        return CompactOutcome::Stopped;
    }
    if (inUse) {
        qWarning().noquote() << "compaction refused:" << error;
        ShowFailure(QCoreApplication::translate("CompactDatabase", "不能压缩数据库：%1")
                        .arg(error.section(QLatin1Char('\n'), 0, 0)),
                    error.section(QLatin1Char('\n'), 1));
        return CompactOutcome::InUse;
    }
    qWarning().noquote() << "compaction failed:" << error;
    ShowFailure(QCoreApplication::translate("CompactDatabase", "压缩数据库失败！"), error);
    return CompactOutcome::Failed;
}
