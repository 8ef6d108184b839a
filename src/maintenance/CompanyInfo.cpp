/*
 * Reads and writes the company row of SysInfo, and holds two string checks used by the company
 * window. read() takes the row with the lowest F_ID and, when asked, its key and F_rowver. save()
 * writes trimmed values inside one transaction. When it has a read version, it first writes that
 * row through RowVersion and only then the other rows, so a version conflict leaves every row as
 * it was. IsMailAddress() and HomePageUrl() do not touch the database.
 */
#include "maintenance/CompanyInfo.h"

#include "data/Database.h"
#include "data/TransactionGuard.h"

#include <QSqlQuery>

bool CompanyInfoStore::read(Database& db, CompanyInfo* info, QString* error,
                            RowVersion::VersionedId* row)
{
    // The column order fixes the indexes read below: 0 to 8 are the fields, 9 is the key and 10 is
    // the version.
    QSqlQuery q = db.prepare(QStringLiteral("SELECT F_Code, F_Name, F_Manager, F_Phone, "
                                            "F_HandPhone, F_Homepage, F_Email, F_Enroler, F_Mem, "
                                            "F_ID, F_rowver FROM SysInfo ORDER BY F_ID"));
    // If the query fails, `info` and `row` keep whatever the caller passed in.
    if (!db.exec(q, error))
        return false;
    *info = CompanyInfo();
    // Both outputs are cleared before the first row is looked at. An empty table therefore gives
    // empty fields and id 0, not stale values, and still returns true.
    if (row)
        *row = RowVersion::VersionedId();
    if (!q.next())
        return true;
    if (row)
        *row = {q.value(9).toLongLong(), q.value(10).toInt()};
    info->code = q.value(0).toString();
    info->name = q.value(1).toString();
    info->manager = q.value(2).toString();
    info->phone = q.value(3).toString();
    info->handPhone = q.value(4).toString();
    info->homepage = q.value(5).toString();
    info->email = q.value(6).toString();
    info->enroler = q.value(7).toString();
    info->mem = q.value(8).toString();
    return true;
}

bool CompanyInfoStore::save(Database& db, const CompanyInfo& info, QString* error,
                            RowVersion::VersionedId* row, RowVersion::Result* result)
{
    // The guard rolls back on each early return below, so a conflict or a failed statement leaves
    // no row half written.
    TransactionGuard tx(db);
    if (!tx.isActive()) {
        if (error)
            *error = tx.error();
        return false;
    }
    const QString set = QStringLiteral(
        "UPDATE SysInfo SET F_Code = :code, F_Name = :name, F_Manager = :manager, "
        "F_Phone = :phone, F_HandPhone = :handPhone, F_Homepage = :homepage, F_Email = :email, "
        "F_Enroler = :enroler, F_Mem = :mem, ");
    // Every field is stored trimmed; the caller's struct keeps its own spaces.
    const SqlParams values{{QStringLiteral(":code"), info.code.trimmed()},
                           {QStringLiteral(":name"), info.name.trimmed()},
                           {QStringLiteral(":manager"), info.manager.trimmed()},
                           {QStringLiteral(":phone"), info.phone.trimmed()},
                           {QStringLiteral(":handPhone"), info.handPhone.trimmed()},
                           {QStringLiteral(":homepage"), info.homepage.trimmed()},
                           {QStringLiteral(":email"), info.email.trimmed()},
                           {QStringLiteral(":enroler"), info.enroler.trimmed()},
                           {QStringLiteral(":mem"), info.mem.trimmed()}};
    // The first row at the version it was read; then every other row, as
    // the readers of the table take its first one.
    if (row && row->id > 0) {
        // The first row is written only while its F_rowver still equals the version that was read;
        // `written` reports whether that held.
        const RowVersion::Result written = RowVersion::run(
            db, QStringLiteral("SysInfo"), row->id, row->version,
            set + RowVersion::increment() + QStringLiteral(" WHERE ") + RowVersion::condition(),
            values);
        if (result)
            *result = written;
        if (!written.saved()) {
            if (error)
                *error = written.error;
            return false;
        }
        SqlParams others = values;
        others.append({QStringLiteral(":id"), row->id});
        // The remaining rows get the same values and the same version step. With the usual single
        // row, this statement matches nothing.
        if (!db.exec(set + RowVersion::increment() + QStringLiteral(" WHERE F_ID <> :id"), others,
                     error))
            return false;
    } else if (!db.exec(set + RowVersion::increment(), values, error)) {
        return false;
    }
    if (!tx.commit()) {
        if (error)
            *error = tx.error();
        return false;
    }
    // The version moves only after the commit, so a save that rolled back leaves the caller's
    // version as it was read.
    if (row && row->id > 0)
        ++row->version;
    return true;
}

bool IsMailAddress(const QString& address)
{
    // Any character outside ASCII letters, digits and the four marks fails at once, so an address
    // with any non-ASCII character is refused.
    for (const QChar c : address) {
        const ushort u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                             (u >= '0' && u <= '9') || u == '-' || u == '.' || u == '_' || u == '@';
        if (!allowed)
            return false;
    }
    const int at = address.indexOf(QLatin1Char('@'));
    // at <= 0 covers both a missing '@' (-1) and an '@' in first place. '..' fails anywhere in the
    // address, before or after the '@'.
    if (at <= 0 || address.contains(QLatin1String("..")))
        return false;
    // The domain is everything after the first '@', so any later '@' stays inside it.
    const QString domain = address.mid(at + 1);
    if (domain.size() <= 3)
        return false;
    const int dot = domain.indexOf(QLatin1Char('.'));
    return dot >= 0 && domain.size() - dot - 1 >= 3;
}

QUrl HomePageUrl(const QString& address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return {};
    const bool hasScheme = trimmed.startsWith(QLatin1String("http:"), Qt::CaseInsensitive) ||
                           trimmed.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
    // TolerantMode lets QUrl correct common input mistakes instead of rejecting the address.
    return QUrl(hasScheme ? trimmed : QStringLiteral("http://") + trimmed, QUrl::TolerantMode);
}
