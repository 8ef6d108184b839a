/*
 * Claims a database for a job that must be its only user. take() first asks the dialect for a
 * query that counts other connections and polls it for a short while. It then runs the dialect's
 * statements that take the database exclusively. release(), which the destructor also runs, rolls
 * back and runs the dialect's statements that give the database back. The outcome is left in
 * m_others, m_reason and m_details for the caller to read after take().
 */
#include "data/ExclusiveUse.h"

#include "data/BusyError.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

ExclusiveUse::ExclusiveUse(Database& db) : m_db(db) {}

ExclusiveUse::~ExclusiveUse()
{
    release();
}

bool ExclusiveUse::take()
{
    // Cleared on every call, so a second take() reports only its own result.
    m_others = false;
    m_reason.clear();
    m_details.clear();
    if (!m_db.isOpen()) {
        m_reason = QCoreApplication::translate("ExclusiveUse", "数据库未连接");
        return false;
    }
    const SqlDialect& dialect = m_db.dialect();
    // An empty query means the dialect cannot count other connections, and the check is skipped.
    if (const QString count = dialect.otherConnections(); !count.isEmpty()) {
        bool ok = false;
        qint64 others = 0;
        // As long as a file's busy timeout: a session that has just
        // disconnected is gone from the list a moment later.
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            // Polled every 100 ms until the count is zero, the query fails or about one second has
            // passed; a count of 2 that never drops ends the loop after about ten reads.
            others = m_db.scalar(count, {}, &ok, &m_details).toLongLong();
            if (!ok || others == 0 || waited.elapsed() >= 1000)
                break;
            QThread::msleep(100);
        }
        if (!ok) {
            m_reason = QCoreApplication::translate("ExclusiveUse", "无法查看数据库的其他连接（%1）")
                           .arg(Database::plainReason(m_details));
            return false;
        }
        if (others > 0) {
            m_others = true;
            m_reason = QCoreApplication::translate("ExclusiveUse",
                                                   "其他工作站正在使用此数据库（另有 %1 个连接），"
                                                   "请先让其他工作站退出程序")
                           .arg(others);
            return false;
        }
    }
    const QStringList statements = dialect.takeExclusive();
    for (qsizetype i = 0; i < statements.size(); ++i) {
        QSqlQuery q = m_db.prepare(statements.at(i), {}, &m_details);
        if (m_db.exec(q, &m_details))
            continue;
        m_others = isBusyError(q.lastError());
        // A failure at the first statement took nothing, so release() does nothing; a failure at a
        // later statement undoes the ones that ran.
        m_taken = i > 0;
        release();
        m_reason = m_others ? QCoreApplication::translate("ExclusiveUse",
                                                          "其他工作站或程序正在使用此数据库文件，"
                                                          "请先让其他工作站退出程序")
                            : QCoreApplication::translate("ExclusiveUse", "无法独占数据库（%1）")
                                  .arg(Database::plainReason(m_details));
        return false;
    }
    // A dialect with no statements leaves nothing to give back, so release() stays a no-op.
    m_taken = !statements.isEmpty();
    return true;
}

void ExclusiveUse::release()
{
    if (!m_taken)
        return;
    m_taken = false;
    if (!m_db.isOpen())
        return;
    // Run past the failure injector: giving the database back must happen
    // whatever became of the job. A failed BEGIN may leave nothing open; a
    // ROLLBACK without a transaction only fails.
    QSqlQuery q(m_db.handle());
    q.exec(QStringLiteral("ROLLBACK"));
    for (const QString& statement : m_db.dialect().releaseExclusive())
        q.exec(statement);
}
