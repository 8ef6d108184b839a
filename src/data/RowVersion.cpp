/*
 * Carries out versioned writes and reports what happened to them. run binds the row's id and the
 * version it was read at into an UPDATE or DELETE. When no row matches, it reads the row again to
 * tell a change by another workstation from a deletion. update and remove build those statements,
 * and updateEach runs one statement over many rows in a single transaction. differences, sameValue
 * and displayText compare a write's values with the stored row and render both for the operator.
 */
#include "data/RowVersion.h"

#include "data/StoredDate.h"
#include "data/TransactionGuard.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace RowVersion {

QString column()
{
    return QStringLiteral("F_rowver");
}

QString increment()
{
    return QStringLiteral("F_rowver = F_rowver + 1");
}

QString condition()
{
    return QStringLiteral("F_ID = :id AND F_rowver = :ver");
}

namespace {

// params arrives as a copy, so the caller's list never gains :id or :ver.
SqlParams withKey(SqlParams params, qint64 id, int version)
{
    params.append({QStringLiteral(":id"), id});
    params.append({QStringLiteral(":ver"), version});
    return params;
}

// The columns an UPDATE sets from parameters, with the values bound to them:
// "SET F_a = :a, F_b = :b WHERE ..." gives F_a and F_b.
Fields setFields(const QString& sql, const SqlParams& params)
{
    Fields fields;
    const qsizetype set = sql.indexOf(QLatin1String(" set "), 0, Qt::CaseInsensitive);
    const qsizetype where = sql.lastIndexOf(QLatin1String(" where "), -1, Qt::CaseInsensitive);
    // Only the text between the first " set " and the last " where " is searched, so a DELETE,
    // which has no SET, yields no fields.
    if (set < 0 || where < set)
        return fields;
    static const QRegularExpression assignment(
        QStringLiteral("([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*(:[A-Za-z0-9_]+)"));
    // Only assignments whose right side is a placeholder match: in "SET F_a = :a, F_rowver =
    // F_rowver + 1 WHERE …" the slice yields just F_a, which is kept only if :a is among params.
    auto it = assignment.globalMatch(sql.mid(set, where - set));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        for (const auto& [name, value] : params) {
            if (name == m.captured(2)) {
                fields.append({m.captured(1), value});
                break;
            }
        }
    }
    return fields;
}

QVariant valueOf(const QVariantMap& row, const QString& name)
{
    const auto it = row.constFind(name);
    // An exact key is tried first, then a name differing only in case; an absent column gives an
    // invalid QVariant, which sameValue treats as empty.
    if (it != row.constEnd())
        return *it;
    for (auto i = row.constBegin(); i != row.constEnd(); ++i) {
        if (i.key().compare(name, Qt::CaseInsensitive) == 0)
            return i.value();
    }
    return QVariant();
}

} // namespace

bool readRow(Database& db, const QString& table, qint64 id, QVariantMap* row, bool* exists,
             QString* error)
{
    // exists starts true, so a failed prepare or exec reports a failure rather than a missing row.
    row->clear();
    *exists = true;
    // The table is one of ours, never operator text.
    QSqlQuery q = db.prepare(QStringLiteral("SELECT * FROM %1 WHERE F_ID = :id").arg(table),
                             {{QStringLiteral(":id"), id}}, error);
    if (!db.exec(q, error))
        return false;
    if (!q.next()) {
        *exists = false;
        return false;
    }
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        row->insert(r.fieldName(i), q.value(i));
    return true;
}

int versionOf(const QVariantMap& row)
{
    return valueOf(row, column()).toInt();
}

Result run(Database& db, const QString& table, qint64 id, int version, const QString& sql,
           const SqlParams& params, const Fields& yours)
{
    Result r;
    r.table = table;
    r.id = id;
    r.yours = yours.isEmpty() ? setFields(sql, params) : yours;
    QSqlQuery q = db.prepare(sql, withKey(params, id, version), &r.error);
    if (!db.exec(q, &r.error))
        return r;
    // A matched row means id and version both still held; the new version is version + 1, matching
    // increment(). A DELETE takes this branch too.
    if (q.numRowsAffected() > 0) {
        r.outcome = Outcome::Saved;
        r.version = version + 1;
        return r;
    }
    bool exists = false;
    // Zero affected rows: a row still present is a Conflict carrying its stored version and
    // columns. An absent one is Deleted. A failed read leaves the outcome Failed, with the read's
    // error.
    if (readRow(db, table, id, &r.current, &exists, &r.error)) {
        r.outcome = Outcome::Conflict;
        r.version = versionOf(r.current);
        r.error = QCoreApplication::translate("RowVersion", "该记录已被其他工作站修改");
    } else if (!exists) {
        r.outcome = Outcome::Deleted;
        r.error = QCoreApplication::translate("RowVersion", "该记录已被其他工作站删除");
    }
    return r;
}

Result update(Database& db, const QString& table, qint64 id, int version, const Fields& fields)
{
    QStringList sets;
    SqlParams params;
    for (int i = 0; i < fields.size(); ++i) {
        // Placeholders are numbered by position, so fields (F_a, 1), (F_b, "x") give "SET F_a =
        // :f0,F_b = :f1,F_rowver = F_rowver + 1". With no fields, only the version is raised.
        const QString ph = QStringLiteral(":f%1").arg(i);
        sets << fields.at(i).first + QStringLiteral(" = ") + ph;
        params.append({ph, fields.at(i).second});
    }
    sets << increment();
    return run(db, table, id, version,
               QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                   .arg(table, sets.join(QStringLiteral(",")), condition()),
               params, fields);
}

Result remove(Database& db, const QString& table, qint64 id, int version)
{
    return run(db, table, id, version,
               QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, condition()), {});
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    const QVariant x = Database::toSqlValue(a);
    const QVariant y = Database::toSqlValue(b);
    // Nothing stored, empty text and the no-date value read alike; a number
    // never stored reads as zero.
    const QString tx = displayText(x);
    const QString ty = displayText(y);
    // One side empty: the pair is equal only when the other is a non-text value reading as zero.
    // Null and int 0 match; null and text "0" do not.
    if (tx.isEmpty() || ty.isEmpty()) {
        if (tx.isEmpty() && ty.isEmpty())
            return true;
        const QVariant& other = tx.isEmpty() ? y : x;
        bool number = false;
        const double d = other.toString().toDouble(&number);
        return other.typeId() != QMetaType::QString && number && d == 0;
    }
    // Numbers as numbers (2 and 2.0), but a code "0001" stays a text.
    const auto isNumber = [](const QVariant& v) {
        return v.typeId() != QMetaType::QString && v.canConvert<double>();
    };
    // The numeric path needs at least one non-text side and both texts parsing as numbers. int 2
    // and double 2.0 then compare within 1e-9; otherwise the comparison falls through.
    if (isNumber(x) || isNumber(y)) {
        bool xNumber = false;
        bool yNumber = false;
        const double dx = x.toString().toDouble(&xNumber);
        const double dy = y.toString().toDouble(&yNumber);
        if (xNumber && yNumber)
            return std::abs(dx - dy) < 1e-9;
    }
    // A date stored with a time of day equals the same date.
    static const QRegularExpression isoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
    const QString sx = x.toString();
    const QString sy = y.toString();
    // Both sides start yyyy-MM-dd, so they are compared as parsed dates. A value with a time of
    // day then equals the same date without one.
    if (isoDate.match(sx).hasMatch() && isoDate.match(sy).hasMatch())
        return StoredDate::parse(sx) == StoredDate::parse(sy);
    return sx == sy;
}

QString displayText(const QVariant& value)
{
    const QVariant v = Database::toSqlValue(value);
    if (!v.isValid() || v.isNull())
        return QString();
    // Doubles are rounded to four decimals, then trailing zeros and a bare point are cut: 2.5
    // gives "2.5000", then "2.5"; 10.0 gives "10".
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'f', 4)
            .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    const QString text = v.toString();
    static const QRegularExpression isoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
    // Text that looks like a date but does not parse stays as it is.
    if (isoDate.match(text).hasMatch() && StoredDate::parse(text).isValid())
        return StoredDate::text(text);
    return text;
}

QList<Difference> differences(const Fields& yours, const QVariantMap& current)
{
    QList<Difference> out;
    // Only the columns the write set are checked, so columns changed elsewhere but untouched here
    // are never reported.
    for (const auto& [name, mine] : yours) {
        const QVariant theirs = valueOf(current, name);
        if (!sameValue(mine, theirs))
            out.append({name, displayText(mine), displayText(theirs)});
    }
    return out;
}

BatchResult updateEach(Database& db, const QString& table, const QString& sql,
                       const SqlParams& params, const QList<VersionedId>& rows)
{
    BatchResult result;
    // Every row shares one transaction. Conflicts and deletions are counted and the loop goes on;
    // a Failed row returns at once, before commit, with ok false.
    TransactionGuard tx(db);
    if (!tx.isActive()) {
        result.error = tx.error();
        return result;
    }
    for (const VersionedId& row : rows) {
        // With no yours given, run parses the SET columns out of sql again for each row.
        const Result r = run(db, table, row.id, row.version, sql, params);
        switch (r.outcome) {
        case Outcome::Saved:
            ++result.written;
            break;
        case Outcome::Conflict:
            ++result.changedByOthers;
            break;
        case Outcome::Deleted:
            ++result.deletedByOthers;
            break;
        case Outcome::Failed:
            result.error = r.error;
            return result;
        }
    }
    if (!tx.commit()) {
        result.error = tx.error();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace RowVersion
