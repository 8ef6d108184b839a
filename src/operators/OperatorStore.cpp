/*
 * Reads and writes operator rows in OperList together with the rights each operator holds in
 * OperLimit, which are keyed by operator name rather than id. save() and remove() each run in one
 * transaction that first re-reads the row and refuses to touch the administrator's row. Both check
 * the row version they are given, so a change made meanwhile elsewhere is reported instead of
 * overwritten. Names are compared without letter case, so no two operators can differ only in
 * case. Passwords arrive already hashed: an empty hash means no new password in save() and is
 * refused by setPassword().
 */
#include "operators/OperatorStore.h"

#include "data/TransactionGuard.h"

#include <QSqlQuery>

namespace {

bool fail(QString* error, const QString& text)
{
    // error may be null; the result is always false, so callers can write return fail(...).
    if (error)
        *error = text;
    return false;
}

// The id of the operator holding `name` in any letter case, other than
// `exceptId`; 0 when there is none.
bool otherOperatorWithName(Database& db, const QString& name, qint64 exceptId, qint64* found,
                           QString* error)
{
    // The dialect builds the comparison that ignores letter case; with exceptId 0, every row whose
    // id is not 0 can match.
    QSqlQuery q = db.prepare(
        QStringLiteral("SELECT F_ID FROM OperList WHERE %1 AND F_ID <> :id")
            .arg(db.dialect().equalsNoCase(QStringLiteral("F_Name"), QStringLiteral(":name"))),
        {{QStringLiteral(":name"), name}, {QStringLiteral(":id"), exceptId}}, error);
    if (!db.exec(q, error))
        return false;
    *found = q.next() ? q.value(0).toLongLong() : 0;
    return true;
}

bool removeRights(Database& db, const QString& name, QString* error)
{
    // Matches F_OperName exactly as given, by the database's own comparison.
    return db.exec(QStringLiteral("DELETE FROM OperLimit WHERE F_OperName = :name"),
                   {{QStringLiteral(":name"), name}}, error);
}

} // namespace

bool OperatorStore::isAdministrator(const QString& name)
{
    // For example, " Admin " counts as the administrator.
    return name.trimmed().toLower() == QLatin1String("admin");
}

QString OperatorStore::listStatement(bool showDisabled)
{
    // Disabled rows are hidden unless asked for, and a NULL flag counts as enabled.
    return showDisabled ? QStringLiteral("SELECT * FROM OperList ORDER BY F_ID")
                        : QStringLiteral("SELECT * FROM OperList WHERE F_Flag = :off "
                                         "OR F_Flag IS NULL ORDER BY F_ID");
}

SqlParams OperatorStore::listParams(bool showDisabled)
{
    if (showDisabled)
        return {};
    // Bound as false, the value that listStatement's :off expects.
    return {{QStringLiteral(":off"), false}};
}

bool OperatorStore::read(Database& db, qint64 id, OperatorRecord* out, QString* error)
{
    QSqlQuery q =
        db.prepare(QStringLiteral("SELECT F_ID, F_Name, F_mem, F_Flag, F_xtFlag, "
                                  "F_SHflag, F_dept, F_rowver FROM OperList WHERE F_ID = :id"),
                   {{QStringLiteral(":id"), id}}, error);
    if (!db.exec(q, error))
        return false;
    // A missing id gives an error text, not an empty record.
    if (!q.next())
        return fail(error, QStringLiteral("operator %1 not found").arg(id));
    out->id = q.value(0).toLongLong();
    out->name = q.value(1).toString();
    out->mem = q.value(2).toString();
    // Any non-zero flag reads as true.
    out->disabled = q.value(3).toInt() != 0;
    out->xtFlag = q.value(4).toInt();
    out->canApprove = q.value(5).toInt() != 0;
    out->dept = q.value(6).toString();
    out->rowVersion = q.value(7).toInt();
    return true;
}

bool OperatorStore::grantableRights(Database& db, QStringList* names, QString* error)
{
    // Only rights whose F_flag is set can be granted; they are listed in code order.
    QSqlQuery q =
        db.prepare(QStringLiteral("SELECT F_name FROM Limits WHERE F_flag = :on ORDER BY F_code"),
                   {{QStringLiteral(":on"), true}}, error);
    if (!db.exec(q, error))
        return false;
    // The list is cleared only after the query has run, so on failure it keeps its old content.
    names->clear();
    while (q.next())
        *names << q.value(0).toString();
    return true;
}

bool OperatorStore::heldRights(Database& db, const QString& name, QStringList* names,
                               QString* error)
{
    // The name is trimmed the same way save() trims it before storing.
    QSqlQuery q = db.prepare(
        QStringLiteral("SELECT F_lmtName FROM OperLimit WHERE F_OperName = :name ORDER BY F_ID"),
        {{QStringLiteral(":name"), name.trimmed()}}, error);
    if (!db.exec(q, error))
        return false;
    names->clear();
    while (q.next())
        *names << q.value(0).toString();
    return true;
}

OperatorStore::SaveResult OperatorStore::save(Database& db, OperatorRecord& op,
                                              const QString& passwordHash,
                                              const QStringList& rights, QString* error,
                                              RowVersion::Result* row)
{
    const QString name = op.name.trimmed();
    // A new operator can never take the administrator's name; this is checked before any
    // transaction is opened.
    if (isAdministrator(name) && op.id == 0)
        return SaveResult::NameTaken;

    TransactionGuard tx(db);
    if (!tx.isActive()) {
        fail(error, tx.error());
        return SaveResult::Failed;
    }
    // Checked inside the transaction, which holds the write lock: two
    // workstations cannot both take a name.
    qint64 other = 0;
    // For a new operator op.id is 0, so any operator with the name clashes. When editing, the
    // operator's own row is skipped, so a change of letter case alone is allowed.
    if (!otherOperatorWithName(db, name, op.id, &other, error))
        return SaveResult::Failed;
    if (other > 0)
        return SaveResult::NameTaken;

    QString oldName;
    if (op.id != 0) {
        QSqlQuery q = db.prepare(QStringLiteral("SELECT F_Name FROM OperList WHERE F_ID = :id"),
                                 {{QStringLiteral(":id"), op.id}}, error);
        if (!db.exec(q, error))
            return SaveResult::Failed;
        // The row was deleted after the caller read it.
        if (!q.next())
            return SaveResult::Missing;
        oldName = q.value(0).toString();
        // The administrator's row is never edited here, even when its name would stay the same.
        if (isAdministrator(oldName))
            return SaveResult::Administrator;
    }

    // The department is kept only for an xtFlag of 2; for example, xtFlag 1 with dept "Sales"
    // stores an empty department.
    SqlParams values{{QStringLiteral(":name"), name},
                     {QStringLiteral(":mem"), op.mem},
                     {QStringLiteral(":flag"), op.disabled},
                     {QStringLiteral(":xtFlag"), op.xtFlag},
                     {QStringLiteral(":shFlag"), op.canApprove},
                     {QStringLiteral(":dept"), op.xtFlag == 2 ? op.dept.trimmed() : QString()}};
    if (op.id == 0) {
        // A new row needs a password hash; for an existing row an empty hash keeps the stored
        // password.
        if (passwordHash.isEmpty()) {
            fail(error, QStringLiteral("no password hash for a new operator"));
            return SaveResult::Failed;
        }
        values << qMakePair(QStringLiteral(":password"), QVariant(passwordHash));
        if (!db.exec(QStringLiteral("INSERT INTO OperList(F_Name, F_PassWord, F_mem, F_Flag, "
                                    "F_xtFlag, F_SHflag, F_dept) VALUES(:name, :password, :mem, "
                                    ":flag, :xtFlag, :shFlag, :dept)"),
                     values, error))
            return SaveResult::Failed;
    } else {
        QString sql = QStringLiteral("UPDATE OperList SET F_Name = :name, F_mem = :mem, "
                                     "F_Flag = :flag, F_xtFlag = :xtFlag, F_SHflag = :shFlag, "
                                     "F_dept = :dept");
        if (!passwordHash.isEmpty()) {
            sql += QStringLiteral(", F_PassWord = :password");
            values << qMakePair(QStringLiteral(":password"), QVariant(passwordHash));
        }
        // RowVersion adds the version bump to SET and the version check to WHERE, so the UPDATE
        // changes nothing when the row's version differs from op.rowVersion.
        sql += QStringLiteral(", ") + RowVersion::increment() + QStringLiteral(" WHERE ") +
               RowVersion::condition();
        // The password's hash is never shown in a comparison.
        const RowVersion::Result written = RowVersion::run(
            db, QStringLiteral("OperList"), op.id, op.rowVersion, sql, values,
            {{QStringLiteral("F_Name"), name},
             {QStringLiteral("F_mem"), op.mem},
             {QStringLiteral("F_Flag"), op.disabled},
             {QStringLiteral("F_xtFlag"), op.xtFlag},
             {QStringLiteral("F_SHflag"), op.canApprove},
             {QStringLiteral("F_dept"), op.xtFlag == 2 ? op.dept.trimmed() : QString()}});
        if (row)
            *row = written;
        if (!written.saved()) {
            fail(error, written.error);
            // A conflict becomes Changed, a row deleted meanwhile becomes Missing, and anything
            // else becomes Failed.
            return written.outcome == RowVersion::Outcome::Conflict  ? SaveResult::Changed
                   : written.outcome == RowVersion::Outcome::Deleted ? SaveResult::Missing
                                                                     : SaveResult::Failed;
        }
        // op keeps the version just written, so the next save from the same record passes the
        // check.
        op.rowVersion = written.version;
    }

    // Rights are replaced whole: every row under the new name is deleted, and then the given list
    // is inserted.
    if (!removeRights(db, name, error))
        return SaveResult::Failed;
    // After a rename the rights under the old name are deleted too; a change of letter case alone
    // skips this second delete.
    if (!oldName.isEmpty() && oldName.compare(name, Qt::CaseInsensitive) != 0 &&
        !removeRights(db, oldName, error))
        return SaveResult::Failed;
    // The insert is prepared once and rebound for each right; an empty list leaves the operator
    // with no rights.
    QSqlQuery insert = db.prepare(
        QStringLiteral("INSERT INTO OperLimit(F_OperName, F_lmtName) VALUES(:name, :right)"), {},
        error);
    for (const QString& right : rights) {
        insert.bindValue(QStringLiteral(":name"), name);
        insert.bindValue(QStringLiteral(":right"), right);
        if (!db.exec(insert, error))
            return SaveResult::Failed;
    }

    qint64 id = op.id;
    // A new row's id is found by its name, which the check above made unique apart from this row.
    if (id == 0 && !otherOperatorWithName(db, name, 0, &id, error))
        return SaveResult::Failed;
    if (!tx.commit()) {
        fail(error, tx.error());
        return SaveResult::Failed;
    }
    // op takes the new id and the trimmed name only after the commit, so a failure leaves them as
    // they were.
    op.id = id;
    op.name = name;
    return SaveResult::Saved;
}

OperatorStore::SaveResult OperatorStore::remove(Database& db, qint64 id, QString* error,
                                                const QVariant& version)
{
    TransactionGuard tx(db);
    if (!tx.isActive()) {
        fail(error, tx.error());
        return SaveResult::Failed;
    }
    QSqlQuery q = db.prepare(QStringLiteral("SELECT F_Name FROM OperList WHERE F_ID = :id"),
                             {{QStringLiteral(":id"), id}}, error);
    if (!db.exec(q, error))
        return SaveResult::Failed;
    if (!q.next())
        return SaveResult::Missing;
    const QString name = q.value(0).toString();
    if (isAdministrator(name))
        return SaveResult::Administrator;
    // With a version, the delete is checked against it as in save(); without one, the row is
    // deleted whatever its version.
    if (version.isValid()) {
        const RowVersion::Result r =
            RowVersion::remove(db, QStringLiteral("OperList"), id, version.toInt());
        if (!r.saved()) {
            fail(error, r.error);
            return r.outcome == RowVersion::Outcome::Conflict  ? SaveResult::Changed
                   : r.outcome == RowVersion::Outcome::Deleted ? SaveResult::Missing
                                                               : SaveResult::Failed;
        }
    } else if (!db.exec(QStringLiteral("DELETE FROM OperList WHERE F_ID = :id"),
                        {{QStringLiteral(":id"), id}}, error)) {
        return SaveResult::Failed;
    }
    // The rights are deleted under the name read inside the transaction.
    if (!removeRights(db, name, error))
        return SaveResult::Failed;
    if (!tx.commit()) {
        fail(error, tx.error());
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

bool OperatorStore::storedPassword(Database& db, const QString& name, qint64* id, QString* hash,
                                   bool* found, QString* error)
{
    // The name is matched without letter case; if several rows match, the one with the lowest F_ID
    // is taken.
    QSqlQuery q = db.prepare(
        QStringLiteral("SELECT F_ID, F_PassWord FROM OperList WHERE %1 ORDER BY F_ID")
            .arg(db.dialect().equalsNoCase(QStringLiteral("F_Name"), QStringLiteral(":name"))),
        {{QStringLiteral(":name"), name.trimmed()}}, error);
    if (!db.exec(q, error))
        return false;
    *found = q.next();
    // When nothing matches, id and hash are left untouched.
    if (*found) {
        *id = q.value(0).toLongLong();
        *hash = q.value(1).toString();
    }
    return true;
}

bool OperatorStore::setPassword(Database& db, qint64 id, const QString& hash, QString* error)
{
    // An empty hash is refused here, whereas in save() it means the password stays as it is.
    if (hash.isEmpty())
        return fail(error, QStringLiteral("the password could not be hashed"));
    TransactionGuard tx(db);
    if (!tx.isActive())
        return fail(error, tx.error());
    // F_rowver, the column read() returns as rowVersion, is raised as well, so a record read
    // before this change no longer holds the current version.
    QSqlQuery q =
        db.prepare(QStringLiteral("UPDATE OperList SET F_PassWord = :password, "
                                  "F_rowver = F_rowver + 1 WHERE F_ID = :id"),
                   {{QStringLiteral(":password"), hash}, {QStringLiteral(":id"), id}}, error);
    if (!db.exec(q, error))
        return false;
    // When no row has this id, the function returns an error and the transaction is not committed.
    if (q.numRowsAffected() != 1)
        return fail(error, QStringLiteral("operator %1 not found").arg(id));
    if (!tx.commit())
        return fail(error, tx.error());
    return true;
}
