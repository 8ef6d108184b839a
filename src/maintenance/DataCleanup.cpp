/*
 * Empties the tables behind the cleanup window's check boxes. groups() is a fixed table of
 * captions and DELETE statements; a group's position in it is the index the window passes to run()
 * and caption(). groupsFollowingContracts() names the positions tied to the first group. run()
 * executes the chosen groups' statements in table order inside one transaction, reporting each
 * step to an optional progress object.
 */
#include "maintenance/DataCleanup.h"

#include "data/Database.h"
#include "data/TransactionGuard.h"
#include "platform/JobProgress.h"
#include "platform/Messages.h"

#include <QCoreApplication>

const QList<DataCleanup::Group>& DataCleanup::groups()
{
    // A function-local static, built on the first call and shared afterwards. Its order is both
    // the index callers use and the order the statements run in, so inserting a group shifts every
    // later index, including those in groupsFollowingContracts(). QT_TRANSLATE_NOOP only marks the
    // captions for translation; caption() translates them.
    static const QList<Group> all = {
        {QT_TRANSLATE_NOOP("DataCleanup", "合同档案资料"),
         {QStringLiteral("DELETE FROM Contract")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "收付款项资料"), {QStringLiteral("DELETE FROM t_SKrec")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "合同执行情况"), {QStringLiteral("DELETE FROM t_ZXrec")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "合同提醒"), {QStringLiteral("DELETE FROM t_TXrec")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "合同变更情况"), {QStringLiteral("DELETE FROM t_BGrec")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "合同扫描图片"), {QStringLiteral("DELETE FROM t_TPrec")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "客户附件资料"), {QStringLiteral("DELETE FROM t_FJrec")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "合同货品"), {QStringLiteral("DELETE FROM t_GDrec")}},
        // Shipment lines first: they belong to the shipments.
        {QT_TRANSLATE_NOOP("DataCleanup", "合同发货记录"),
         {QStringLiteral("DELETE FROM t_FHdetail"), QStringLiteral("DELETE FROM t_FHrec")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "合同类型"),
         {QStringLiteral("DELETE FROM t_treecode WHERE F_flag = 'type'")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "客户类型"),
         {QStringLiteral("DELETE FROM t_treecode WHERE F_flag = 'clttype'")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "项目类型"),
         {QStringLiteral("DELETE FROM t_treecode WHERE F_flag = 'gctype'")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "客户档案资料"), {QStringLiteral("DELETE FROM Client")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "货品资料"), {QStringLiteral("DELETE FROM t_goods")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "工程项目资料"),
         {QStringLiteral("DELETE FROM t_GCdetail"), QStringLiteral("DELETE FROM GCitem")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "选项设置"), {QStringLiteral("DELETE FROM t_code")}},
        {QT_TRANSLATE_NOOP("DataCleanup", "部门设置"),
         {QStringLiteral("DELETE FROM t_treecode WHERE F_flag = 'dept'")}},
    };
    return all;
}

QList<int> DataCleanup::groupsFollowingContracts()
{
    // Positions 1 to 8 of groups(): every record group from receipts up to shipments. They stop
    // just before the contract-type tree at position 9.
    return {1, 2, 3, 4, 5, 6, 7, 8};
}

QString DataCleanup::caption(int group)
{
    // There is no range check here: `group` must be a position in groups().
    return QCoreApplication::translate("DataCleanup", groups().at(group).caption);
}

bool DataCleanup::run(Database& db, const QList<int>& chosen, QString* error, JobProgress* progress)
{
    // The transaction is opened before any statement runs. Each early return below leaves the
    // guard to roll back the tables emptied so far.
    TransactionGuard tx(db);
    if (!tx.isActive()) {
        if (error)
            *error = tx.error();
        return false;
    }
    const QList<Group>& all = groups();
    // The total counts statements, not groups. Choosing groups 0 and 8 gives 1 + 2 = 3 steps. A
    // repeated index adds nothing, because the count loops over groups().
    qint64 total = 0;
    for (int i = 0; i < all.size(); ++i)
        total += chosen.contains(i) ? all.at(i).statements.size() : 0;
    qint64 done = 0;
    // In the order of the groups, whatever order they were chosen in. A stop
    // between two statements rolls back every table emptied so far.
    for (int i = 0; i < all.size(); ++i) {
        // Indexes in `chosen` outside groups() are never reached, so they are silently ignored.
        if (!chosen.contains(i))
            continue;
        for (const QString& sql : all.at(i).statements) {
            // Progress is asked before each statement, so a stop before the first one deletes
            // nothing at all.
            if (progress && !progress->report(done, total)) {
                if (error)
                    *error = Messages::cancelled();
                return false;
            }
            // A failing DELETE returns with the database's error text, and the guard undoes the
            // earlier deletions.
            if (!db.exec(sql, {}, error))
                return false;
            ++done;
        }
    }
    // One last report with done equal to total gives the operator a final chance to stop before
    // the commit.
    if (progress && !progress->report(done, total)) {
        if (error)
            *error = Messages::cancelled();
        return false;
    }
    if (!tx.commit()) {
        if (error)
            *error = tx.error();
        return false;
    }
    return true;
}
