/*
 * Builds the SQL of the project (GCitem) windows and writes projects together with their file rows
 * in t_GCdetail, which are tied to a project by its code. The list and picker queries start from
 * an always-true "(1=1)" and add escaped, bound LIKE conditions, and addTypeNode() gives both the
 * same type-path prefix filter. save() opens no transaction and writes the files before the
 * project row inside the caller's transaction. remove() opens its own transaction and deletes the
 * project and its files together.
 */
#include "reference/ProjectStore.h"

#include "common/RecordModel.h"
#include "data/StoredDate.h"
#include "data/TransactionGuard.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace ProjectStore {

namespace {

// What the store says, in the interface language.
struct ProjectStoreText
{
    // Gives tr() the context ProjectStore for the store's own messages.
    Q_DECLARE_TR_FUNCTIONS(ProjectStore)
};

// Table name handed to RecordModel::applyPending for the file rows.
const QString kFiles = QStringLiteral("t_GCdetail");

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// An empty path is the root of the type tree and adds no condition. Otherwise every type that
// starts with the path matches.
void addTypeNode(SqlBuilder& b, const SqlDialect& dialect, const QString& typePath)
{
    if (!typePath.isEmpty())
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("f_type"),
                  SqlDialect::escapeLike(typePath) + QLatin1Char('%'));
}

QString anywhere(const QString& text)
{
    return QLatin1Char('%') + SqlDialect::escapeLike(text) + QLatin1Char('%');
}

// Text fields are trimmed except type and the person in charge, which are bound as given. Each
// date is converted by StoredDate::toStored together with its "given" flag.
SqlParams valueParams(const Project& p)
{
    return {
        {QStringLiteral(":code"), p.code.trimmed()},
        {QStringLiteral(":name"), p.name.trimmed()},
        {QStringLiteral(":type"), p.type},
        {QStringLiteral(":FZRemp"), p.fzrEmp},
        {QStringLiteral(":GCname"), p.gcName.trimmed()},
        {QStringLiteral(":GCtype"), p.gcType.trimmed()},
        {QStringLiteral(":GCpos"), p.gcPos.trimmed()},
        {QStringLiteral(":GCprice"), p.gcPrice},
        {QStringLiteral(":GCphone"), p.gcPhone.trimmed()},
        {QStringLiteral(":fromDate"), StoredDate::toStored(p.fromDateGiven, p.fromDate)},
        {QStringLiteral(":toDate"), StoredDate::toStored(p.toDateGiven, p.toDate)},
        {QStringLiteral(":memo1"), p.memo1.trimmed()},
        {QStringLiteral(":useFlag"), p.stopped},
    };
}

} // namespace

SqlBuilder listQuery(const SqlDialect& dialect, const ReferenceListCriteria& criteria)
{
    SqlBuilder b(QStringLiteral("select * from GCitem where (1=1) "));
    const QString text = criteria.text.trimmed();
    // NoChoice, or any other value, adds no text condition even when text is filled. ByCode is a
    // prefix match, while the other choices match anywhere.
    switch (criteria.choice) {
    case ReferenceListCriteria::ByCode:
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("f_code"),
                  SqlDialect::escapeLike(text) + QLatin1Char('%'));
        break;
    case ReferenceListCriteria::ByName:
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("f_name"), anywhere(text));
        break;
    case ReferenceListCriteria::ByContact:
        // A project has no contact of its own: its person in charge.
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("F_FZRemp"), anywhere(text));
        break;
    case ReferenceListCriteria::ByAddress:
        // ... and no address: its site.
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("F_GCpos"), anywhere(text));
        break;
    default:
        break;
    }
    addTypeNode(b, dialect, criteria.typePath);
    // A null F_useFlag counts as in use, so rows that were never flagged still appear when stopped
    // ones are hidden.
    if (!criteria.includeStopped)
        b.add(QStringLiteral("and (F_useFlag = %1 or F_useFlag is null) "), false);
    b.add(QStringLiteral("order by f_code"));
    return b;
}

SqlBuilder pickQuery(const SqlDialect& dialect, const PickCriteria& criteria)
{
    SqlBuilder b(QStringLiteral("select * from GCitem where (1=1) "));
    b.add(QStringLiteral("and (F_useFlag = %1 or F_useFlag is null) "), false);
    // Criteria are used untrimmed here, so a leading space in typed text becomes part of the
    // match.
    if (!criteria.gcType.isEmpty())
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("F_GCtype"),
                  SqlDialect::escapeLike(criteria.gcType) + QLatin1Char('%'));
    if (!criteria.name.isEmpty())
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("F_name"),
                  anywhere(criteria.name));
    if (!criteria.gcName.isEmpty())
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("F_GCname"),
                  anywhere(criteria.gcName));
    addTypeNode(b, dialect, criteria.typePath);
    b.add(QStringLiteral("order by F_code"));
    return b;
}

QString filesSql()
{
    return QStringLiteral("select * from t_GCdetail where F_GCcode = :code order by F_ID");
}

SqlParams filesParams(const QString& code)
{
    return {{QStringLiteral(":code"), code}};
}

QString noFilesSql()
{
    // "1=0" yields the table's columns with no rows, which gives a new project's file grid its
    // shape.
    return QStringLiteral("select * from t_GCdetail where 1=0");
}

// A failure and a missing row both leave *id at 0; only the return value tells them apart.
bool findByCode(Database& db, const QString& code, qint64* id, QString* error)
{
    bool ok = false;
    const QVariant v = db.scalar(QStringLiteral("Select F_ID From GCitem Where F_Code = :code"),
                                 {{QStringLiteral(":code"), code}}, &ok, error);
    *id = ok && v.isValid() ? v.toLongLong() : 0;
    return ok;
}

// The order matters. Pending file rows are written under the new code first, then every file still
// under the former code is moved, then the project row is written. For example, renaming "P01" to
// "P02" writes the edited files as "P02", then rewrites all remaining "P01" files to "P02" and
// bumps their F_rowver. Any failing step returns false at once.
bool save(Database& db, Project* p, RecordModel* files, QString* error, RowVersion::Result* row)
{
    const QString code = p->code.trimmed();
    // The files edited here first, at the versions they were read at.
    if (files && !files->applyPending(db, kFiles, {{QStringLiteral(":F_GCcode"), code}}, error))
        return false;
    if (p->id > 0) {
        // The other files follow a changed code, also those another
        // workstation added meanwhile.
        bool ok = false;
        const QVariant former =
            db.scalar(QStringLiteral("select F_code from GCitem where F_ID = :id"),
                      {{QStringLiteral(":id"), p->id}}, &ok, error);
        if (!ok)
            return false;
        // Nothing is moved when the row is not found or its code is unchanged.
        if (former.isValid() && former.toString() != code &&
            !db.exec(QStringLiteral("update t_GCdetail set F_GCcode = :code, "
                                    "F_rowver = F_rowver + 1 where F_GCcode = :former"),
                     {{QStringLiteral(":code"), code}, {QStringLiteral(":former"), former}}, error))
            return false;
    }
    SqlParams params = valueParams(*p);
    if (p->id > 0) {
        // The result is handed out before it is checked, so a caller sees a version conflict. On
        // success the project takes the version RowVersion reports.
        const RowVersion::Result r = RowVersion::run(
            db, QStringLiteral("GCitem"), p->id, p->rowVersion,
            QStringLiteral("Update GCitem Set F_code = :code,F_name = :name,F_type = :type,"
                           "F_FZRemp = :FZRemp,F_GCname = :GCname,F_GCtype = :GCtype,"
                           "F_GCpos = :GCpos,F_GCprice = :GCprice,F_GCphone = :GCphone,"
                           "F_fromDate = :fromDate,F_toDate = :toDate,F_memo1 = :memo1,"
                           "F_useFlag = :useFlag,") +
                RowVersion::increment() + QStringLiteral(" Where ") + RowVersion::condition(),
            params);
        if (row)
            *row = r;
        if (!r.saved()) {
            setError(error, r.error);
            return false;
        }
        p->rowVersion = r.version;
        return true;
    }
    QSqlQuery q = db.prepare(
        QStringLiteral("Insert into GCitem(F_code,F_name,F_type,F_FZRemp,F_GCname,F_GCtype,"
                       "F_GCpos,F_GCprice,F_GCphone,F_fromDate,F_toDate,F_memo1,F_useFlag) "
                       "Values(:code,:name,:type,:FZRemp,:GCname,:GCtype,:GCpos,:GCprice,"
                       ":GCphone,:fromDate,:toDate,:memo1,:useFlag)"),
        params, error);
    if (!db.exec(q, error))
        return false;
    const qint64 id = db.lastInsertedId();
    // A key of 0 or less counts as failure, reported with a translated message.
    if (id <= 0) {
        setError(error, ProjectStoreText::tr("新增的工程项目没有得到编号"));
        return false;
    }
    p->id = id;
    return true;
}

// Deletes every GCitem row with the code first, then its files. A failure in either step returns
// before the commit.
bool remove(Database& db, const QString& code, QString* error)
{
    TransactionGuard tx(db);
    if (!tx.isActive()) {
        setError(error, tx.error());
        return false;
    }
    const SqlParams params{{QStringLiteral(":code"), code}};
    if (!db.exec(QStringLiteral("delete from GCitem where F_code = :code"), params, error) ||
        !db.exec(QStringLiteral("delete from t_GCdetail where F_GCcode = :code"), params, error))
        return false;
    if (!tx.commit()) {
        setError(error, tx.error());
        return false;
    }
    return true;
}

} // namespace ProjectStore
