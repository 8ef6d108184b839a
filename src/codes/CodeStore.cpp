/*
 * Runs the SQL for the code lists (t_code) and the classification trees (t_treecode). Each write
 * runs inside a TransactionGuard and is committed only when every step has succeeded. Code lists
 * are read into a RecordModel and written back from its pending changes under the list key, while
 * pick-list names are read directly. Tree nodes are added with a code that TdmData allocates in
 * the same transaction, renamed by rewriting the leading part of every stored path at or below the
 * node's, and deleted together with every code that begins with theirs.
 */
#include "codes/CodeStore.h"

#include "common/RecordModel.h"
#include "data/Schema.h"
#include "data/SqlBuilder.h"
#include "data/TdmData.h"
#include "data/TransactionGuard.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlQuery>

#include <QSqlQuery>

namespace CodeStore {

namespace {

// Prefers the guard's own error text after a failed commit; the fallback message is used only when
// the guard reported none.
QString sqlRollbackError(const TransactionGuard& guard, const QString& fallback)
{
    return guard.error().isEmpty() ? fallback : guard.error();
}

// Lets every caller pass a null error pointer, in which case the text is dropped.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The record column that stores the paths of a tree.
struct PathColumn
{
    const char* table;
    const char* column;
};

// The flag is compared without regard to case: 'clttype' maps to the client type, 'gctype' to the
// item type, 'dept' to the contract department, and 'type' or any unknown flag to the contract
// type column.
PathColumn pathColumnOf(const QString& flag)
{
    const QString f = flag.toLower();
    if (f == QLatin1String("clttype"))
        return {"Client", "F_Type"};
    if (f == QLatin1String("gctype"))
        return {"GCitem", "F_type"};
    if (f == QLatin1String("dept"))
        return {"Contract", "F_dept"};
    return {"Contract", "F_type"};
}

// "<col> is the old path or lies below it", with the placeholders :o1 and
// :o2 bound by the caller. Only a backslash after the old path makes a
// descendant, so renaming \\A leaves \\AB alone.
QString belowOrEqual(const Database& db, const QString& column)
{
    // The exact match goes through :o1 and the descendants through :o2, both compared without case
    // by the dialect.
    return QStringLiteral("(%1 OR %2)")
        .arg(db.dialect().equalsNoCase(column, QStringLiteral(":o1")),
             db.dialect().likeNoCase(column, QStringLiteral(":o2")));
}

// Binds both the prefix pair (:np, :op) used by substr and the match pair (:o1, :o2). :o2 escapes
// the old path for LIKE and appends the backslash before the '%', so old path X\A matches X\A\D
// but not X\AB.
SqlParams rewriteParams(const QString& oldPath, const QString& newPath)
{
    return {{QStringLiteral(":np"), newPath},
            {QStringLiteral(":op"), oldPath},
            {QStringLiteral(":o1"), oldPath},
            {QStringLiteral(":o2"),
             SqlDialect::escapeLike(oldPath + QLatin1Char('\\')) + QLatin1Char('%')}};
}

// The longest path a rename would store in one column, when it is longer
// than the column takes. False when the look-up failed.
bool findTooLong(Database& db, const QString& table, const QString& column, const QString& flag,
                 const QString& oldPath, const QString& newPath, PathTooLong* found, QString* error)
{
    // A column without a known length (a limit of 0 or less) can hold any rewritten path, so
    // nothing is looked up.
    const int limit = Schema::maxLength(table, column);
    if (limit <= 0)
        return true;
    // t_treecode holds every tree, so its rows are limited to this flag; the record tables need no
    // such filter.
    const bool tree = table.compare(QLatin1String("t_treecode"), Qt::CaseInsensitive) == 0;
    // Every rewritten path grows by the same amount, so the longest stored
    // one gives the longest result.
    QSqlQuery q = db.prepare(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 ORDER BY %5 DESC LIMIT 1")
            .arg(column, table, belowOrEqual(db, column),
                 tree ? QStringLiteral(" AND F_flag = :flag") : QString(),
                 db.dialect().textLength(column)),
        tree ? SqlParams{{QStringLiteral(":o1"), oldPath},
                         {QStringLiteral(":o2"),
                          SqlDialect::escapeLike(oldPath + QLatin1Char('\\')) + QLatin1Char('%')},
                         {QStringLiteral(":flag"), flag}}
             : SqlParams{{QStringLiteral(":o1"), oldPath},
                         {QStringLiteral(":o2"),
                          SqlDialect::escapeLike(oldPath + QLatin1Char('\\')) + QLatin1Char('%')}},
        error);
    // A failed prepare or run leaves its message in `error`, and the caller aborts the rename.
    if (!db.exec(q, error))
        return false;
    // No stored path lies at or below the old one, so nothing can grow too long.
    if (!q.next())
        return true;
    // Replaces the old prefix with the new one, as the UPDATE will. With limit 10, an old path of
    // 3 chars, a new one of 6 and a longest stored path of 8, the result is 6 + 5 = 11 > 10, so it
    // is reported.
    const QString path = newPath + q.value(0).toString().mid(oldPath.size());
    // Keeps only the longest overflow across both calls: the tree's result replaces the record
    // table's only when it is longer.
    if (path.size() > limit && path.size() > found->path.size())
        *found = {path, limit};
    return true;
}

} // namespace

const QList<CodeListPage>& codeListPages()
{
    // Built once. The captions stay untranslated here and are marked for extraction, so
    // codeListCaption can translate them in the CodeStore context.
    static const QList<CodeListPage> pages = {
        {QStringLiteral("empname"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CodeStore", " 业 务 员 "))},
        {QStringLiteral("status"), QString::fromUtf8(QT_TRANSLATE_NOOP("CodeStore", " 合同状态 "))},
        {QStringLiteral("priceunit"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CodeStore", " 合同币种 "))},
        {QStringLiteral("dept"), QString::fromUtf8(QT_TRANSLATE_NOOP("CodeStore", " 部    门 "))},
        {QStringLiteral("awoketime"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CodeStore", " 提醒时间 "))},
        {QStringLiteral("txcaption"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CodeStore", " 提醒主题 "))},
        {QStringLiteral("gdtype"), QString::fromUtf8(QT_TRANSLATE_NOOP("CodeStore", " 货品类型 "))},
        {QStringLiteral("unit"), QString::fromUtf8(QT_TRANSLATE_NOOP("CodeStore", " 货品单位 "))},
        {QStringLiteral("fhemp"), QString::fromUtf8(QT_TRANSLATE_NOOP("CodeStore", " 发 货 人 "))},
        {QStringLiteral("gctype"), QString::fromUtf8(QT_TRANSLATE_NOOP("CodeStore", " 工程性质 "))},
    };
    return pages;
}

QString codeListCaption(const CodeListPage& page)
{
    // Translated on each call, so a language switched after the list was built still takes effect.
    return QCoreApplication::translate("CodeStore", page.caption.toUtf8().constData());
}

bool readCodeList(Database& db, const QString& key, RecordModel& model, QString* error)
{
    const QString sql =
        QStringLiteral("SELECT * FROM t_code WHERE %1 ORDER BY F_ID")
            .arg(db.dialect().equalsNoCase(QStringLiteral("F_type"), QStringLiteral(":type")));
    return model.open(db, sql, {{QStringLiteral(":type"), key}}, error);
}

bool saveCodeList(Database& db, const QString& key, RecordModel& model, QString* error)
{
    // If the guard could not open a transaction, nothing is attempted and its error is returned.
    TransactionGuard guard(db);
    if (!guard.isActive()) {
        setError(error, guard.error());
        return false;
    }
    // :F_type is supplied for every written row, so rows added in the model land in this list.
    if (!model.applyPending(db, QStringLiteral("t_code"), {{QStringLiteral(":F_type"), key}},
                            error))
        return false;
    if (!guard.commit()) {
        setError(error,
                 sqlRollbackError(guard, QCoreApplication::translate("CodeStore", "保存失败")));
        return false;
    }
    return true;
}

bool deleteCode(Database& db, qint64 id, QString* error, const QVariant& version,
                RowVersion::Result* row)
{
    TransactionGuard guard(db);
    if (!guard.isActive()) {
        setError(error, guard.error());
        return false;
    }
    // With a version the delete is conditional; without one the row is removed by id whatever
    // changed elsewhere.
    if (version.isValid()) {
        const RowVersion::Result r =
            RowVersion::remove(db, QStringLiteral("t_code"), id, version.toInt());
        // The outcome is handed back whether or not it counts as success, so the caller can tell a
        // row deleted elsewhere from one deleted here.
        if (row)
            *row = r;
        // Deleted by another workstation as well: gone all the same.
        if (!r.saved() && r.outcome != RowVersion::Outcome::Deleted) {
            setError(error, r.error);
            return false;
        }
    } else if (!db.exec(QStringLiteral("DELETE FROM t_code WHERE F_ID = :id"),
                        {{QStringLiteral(":id"), id}}, error)) {
        return false;
    }
    if (!guard.commit()) {
        setError(error,
                 sqlRollbackError(guard, QCoreApplication::translate("CodeStore", "删除失败")));
        return false;
    }
    return true;
}

bool names(Database& db, const QString& key, QStringList* out, QString* error,
           const std::optional<QStringList>& only)
{
    out->clear();
    // Names equal to '' are filtered in SQL; names made only of blanks are dropped in the loop
    // below.
    SqlBuilder b(QStringLiteral("SELECT F_name FROM t_code WHERE F_name <> '' "));
    b.add(QStringLiteral("AND %1 ").arg(
              db.dialect().equalsNoCase(QStringLiteral("F_type"), QStringLiteral("%1"))),
          key);
    if (only)
        b.addList(QStringLiteral("AND F_name IN (%1) "), *only);
    b.add(QStringLiteral("ORDER BY F_ID"));
    QSqlQuery q = db.prepare(b.sql(), b.params(), error);
    if (!db.exec(q, error))
        return false;
    // With F_ID order, the seen-set keeps the first entry of a repeated name and drops the later
    // ones; names that differ only in case are kept apart.
    QSet<QString> seen;
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (!name.trimmed().isEmpty() && !seen.contains(name)) {
            seen.insert(name);
            *out << name;
        }
    }
    return true;
}

TreeKind treeKind(int mode)
{
    // Out-of-range modes fall back to 1, so the arrays below are never indexed past 3.
    if (mode < 1 || mode > 8)
        mode = 1;
    static const char* const flags[] = {"type", "clttype", "gctype", "dept"};
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("CodeStore", "合同类型"), QT_TRANSLATE_NOOP("CodeStore", "单位类型"),
        QT_TRANSLATE_NOOP("CodeStore", "项目类型"), QT_TRANSLATE_NOOP("CodeStore", "合同部门")};
    // Two modes share each tree: modes 5 and 6 both give index 2 (flag gctype), and the even one
    // is the picker.
    const int kind = (mode - 1) / 2;
    return {mode, QLatin1String(flags[kind]),
            QCoreApplication::translate("CodeStore", captions[kind]), mode % 2 == 0};
}

int pickerModeOfFlag(const QString& flag)
{
    // Tries the picker modes 2, 4, 6 and 8 in turn and returns the first whose flag matches,
    // ignoring case.
    for (int mode = 2; mode <= 8; mode += 2) {
        if (treeKind(mode).flag.compare(flag, Qt::CaseInsensitive) == 0)
            return mode;
    }
    return 2;
}

QString normalizePath(QString path)
{
    const QString three(3, QLatin1Char('\\'));
    const QString two(2, QLatin1Char('\\'));
    // Repeated because one pass can leave a new run: four backslashes become three, then two. Any
    // run of three or more ends as two.
    while (path.contains(three))
        path.replace(three, two);
    return path;
}

AllocatedCode addTreeNode(TdmData& dm, const QString& flag, const QString& selectedCode, int mode,
                          const QString& name, const QString& path)
{
    Database& db = dm.db();
    // The transaction is opened before the code is allocated, so allocation and insert commit or
    // fail together.
    TransactionGuard guard(db);
    if (!guard.isActive())
        return {QString(), guard.error()};
    // Allocated under the write lock: two workstations never share a code.
    AllocatedCode code = dm.NextTreeCode(selectedCode, flag, mode);
    // A failed allocation is returned as it is, with its own error.
    if (!code)
        return code;
    QString error;
    // A failed insert returns an empty code with the database message, and the allocated code is
    // not committed.
    if (!db.exec(QStringLiteral("INSERT INTO t_treecode(F_code, F_name, F_likecode, F_flag) "
                                "VALUES(:code, :name, :path, :flag)"),
                 {{QStringLiteral(":code"), code.code},
                  {QStringLiteral(":name"), name},
                  {QStringLiteral(":path"), path},
                  {QStringLiteral(":flag"), flag}},
                 &error))
        return {QString(), error};
    if (!guard.commit())
        return {QString(),
                sqlRollbackError(guard, QCoreApplication::translate("CodeStore", "保存失败"))};
    return code;
}

RenameResult renameTreeNode(Database& db, const QString& flag, const QString& code,
                            const QString& newName, const QString& oldPath, const QString& newPath,
                            const RowVersion::VersionedId& node, QString* error,
                            PathTooLong* tooLong, RowVersion::Result* row)
{
    // Paths that are equal after trimming and ignoring case count as no change: no transaction is
    // opened and nothing is written.
    if (oldPath.trimmed().compare(newPath.trimmed(), Qt::CaseInsensitive) == 0)
        return RenameResult::Unchanged;
    TransactionGuard guard(db);
    if (!guard.isActive()) {
        setError(error, guard.error());
        return RenameResult::PathsFailed;
    }
    const PathColumn records = pathColumnOf(flag);
    const QString column = QLatin1String(records.column);
    // The node's own path is not the only one that grows: those below it and
    // the records' paths grow as much, and none may be cut.
    PathTooLong longest;
    // Both the record table and the tree are checked before anything is written, and they share
    // `longest`.
    if (!findTooLong(db, QLatin1String(records.table), column, flag, oldPath, newPath, &longest,
                     error) ||
        !findTooLong(db, QStringLiteral("t_treecode"), QStringLiteral("F_likecode"), flag, oldPath,
                     newPath, &longest, error))
        return RenameResult::PathsFailed;
    // Any overflow stops the rename before a single write.
    if (!longest.path.isEmpty()) {
        if (tooLong)
            *tooLong = longest;
        return RenameResult::TooLong;
    }
    // The dialect computes the length of the bound :op, so substr(col, len + 1) is the part after
    // the old prefix. With old path X\A and new path X\BC, X\A\D becomes X\BC\D.
    const QString oldLength = db.dialect().textLength(QStringLiteral(":op"));
    const QString recordSql =
        QStringLiteral("UPDATE %1 SET %2 = :np || substr(%2, %3 + 1),%5 WHERE %4")
            .arg(QLatin1String(records.table), column, oldLength, belowOrEqual(db, column),
                 RowVersion::increment());
    const QString treeSql =
        QStringLiteral("UPDATE t_treecode SET F_likecode = :np || substr(F_likecode, %1 + 1),%3 "
                       "WHERE %2 AND F_flag = :flag")
            .arg(oldLength, belowOrEqual(db, QStringLiteral("F_likecode")),
                 RowVersion::increment());
    // The tree update needs :flag on top of the shared rewrite parameters; the record update gets
    // the shared ones alone.
    SqlParams treeParams = rewriteParams(oldPath, newPath);
    treeParams.append({QStringLiteral(":flag"), flag});
    // The node first, at the version the tree read: a node renamed or moved
    // meanwhile leaves every path as it is.
    const RowVersion::Result written = RowVersion::run(
        db, QStringLiteral("t_treecode"), node.id, node.version,
        QStringLiteral("UPDATE t_treecode SET F_name = :name, F_likecode = :path,%1 WHERE %2 "
                       "AND F_code = :code AND F_flag = :flag")
            .arg(RowVersion::increment(), RowVersion::condition()),
        {{QStringLiteral(":name"), newName},
         {QStringLiteral(":path"), newPath},
         {QStringLiteral(":code"), code},
         {QStringLiteral(":flag"), flag}});
    if (row)
        *row = written;
    // A conflicted node gives Conflict and any other failure NodeFailed, both before a path is
    // rewritten.
    if (!written.saved()) {
        setError(error, written.error);
        return written.conflicted() ? RenameResult::Conflict : RenameResult::NodeFailed;
    }
    // If either rewrite fails, PathsFailed is returned without a commit, so the node's new name is
    // not committed either.
    if (!db.exec(recordSql, rewriteParams(oldPath, newPath), error) ||
        !db.exec(treeSql, treeParams, error))
        return RenameResult::PathsFailed;
    // A failed commit reports NodeFailed, with the guard's message preferred.
    if (!guard.commit()) {
        setError(error,
                 sqlRollbackError(guard, QCoreApplication::translate("CodeStore", "保存失败")));
        return RenameResult::NodeFailed;
    }
    return RenameResult::Renamed;
}

bool deleteTreeNode(Database& db, const QString& flag, const QString& code, QString* error,
                    const RowVersion::VersionedId* node, RowVersion::Result* row)
{
    // An empty code is refused, because its prefix pattern would be just '%' and would delete
    // every node of the tree.
    if (code.isEmpty()) {
        setError(error, QCoreApplication::translate("CodeStore", "没有选择节点"));
        return false;
    }
    TransactionGuard guard(db);
    if (!guard.isActive()) {
        setError(error, guard.error());
        return false;
    }
    // A node without a key (id 0 or less) skips the version check and is deleted by code alone.
    if (node && node->id > 0) {
        // The node at the version the tree read; one deleted already goes
        // on with what is left below it.
        const RowVersion::Result r =
            RowVersion::remove(db, QStringLiteral("t_treecode"), node->id, node->version);
        if (row)
            *row = r;
        if (r.outcome == RowVersion::Outcome::Conflict ||
            r.outcome == RowVersion::Outcome::Failed) {
            setError(error, r.error);
            return false;
        }
    }
    // Descendants are found by code prefix, not by path: code 01 removes 01, 0101, 010203 and so
    // on within this flag. This also removes the node itself when no versioned delete ran.
    if (!db.exec(
            QStringLiteral("DELETE FROM t_treecode WHERE %1 AND F_flag = :flag")
                .arg(db.dialect().likeNoCase(QStringLiteral("F_code"), QStringLiteral(":prefix"))),
            {{QStringLiteral(":prefix"), SqlDialect::escapeLike(code) + QLatin1Char('%')},
             {QStringLiteral(":flag"), flag}},
            error))
        return false;
    if (!guard.commit()) {
        setError(error,
                 sqlRollbackError(guard, QCoreApplication::translate("CodeStore", "删除失败")));
        return false;
    }
    return true;
}

} // namespace CodeStore
