/*
 * Builds the SQL for the Client table and carries out its writes: the list-screen query from
 * search criteria, the picker query, automatic code numbering, lookup by code, insert, and an
 * update checked by row version. Query builders add conditions to a SqlBuilder in a fixed order:
 * text match, type prefix, in-use filter, then ordering. valueParams is the single mapping of a
 * Client to the bind names that insert and update share. Messages are translated under the
 * ClientStore context.
 */
#include "reference/ClientStore.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace ClientStore {

namespace {

// What the store says, in the interface language.
struct ClientStoreText
{
    // Gives the helpers a static tr whose context is ClientStore.
    Q_DECLARE_TR_FUNCTIONS(ClientStore)
};

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Stopped rows are left out; a row whose flag was never set counts as in use.
void addInUse(SqlBuilder& b)
{
    b.add(QStringLiteral("and (F_useFlag = %1 or F_useFlag is null) "), false);
}

void addTypeNode(SqlBuilder& b, const SqlDialect& dialect, const QString& typePath)
{
    if (!typePath.isEmpty())
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("f_type"),
                  SqlDialect::escapeLike(typePath) + QLatin1Char('%'));
}

SqlParams valueParams(const Client& c)
{
    // Codes, names and contact fields are trimmed, while type, contact person, memo and the
    // stopped flag are bound as given.
    return {
        {QStringLiteral(":Code"), c.code.trimmed()},
        {QStringLiteral(":Name"), c.name.trimmed()},
        {QStringLiteral(":Type"), c.type},
        {QStringLiteral(":LinkMan"), c.linkMan},
        {QStringLiteral(":Phone"), c.phone.trimmed()},
        {QStringLiteral(":Address"), c.address.trimmed()},
        {QStringLiteral(":Postcode"), c.postcode.trimmed()},
        {QStringLiteral(":fax"), c.fax.trimmed()},
        {QStringLiteral(":handPhone"), c.handPhone.trimmed()},
        {QStringLiteral(":Mem"), c.mem},
        {QStringLiteral(":UseFlag"), c.stopped},
        {QStringLiteral(":bank"), c.bank.trimmed()},
        {QStringLiteral(":account"), c.account.trimmed()},
        {QStringLiteral(":ratecode"), c.ratecode.trimmed()},
        {QStringLiteral(":homepage"), c.homepage.trimmed()},
        {QStringLiteral(":Email"), c.email.trimmed()},
        {QStringLiteral(":Enrol"), c.enrol.trimmed()},
    };
}

} // namespace

QStringList searchChoices()
{
    // The index chosen from these four entries is what the list screen sends as criteria.choice.
    return {ClientStoreText::tr("单位编号"), ClientStoreText::tr("单位名称"),
            ClientStoreText::tr("联 系 人"), ClientStoreText::tr("单位地址")};
}

SqlBuilder listQuery(const SqlDialect& dialect, const ReferenceListCriteria& criteria)
{
    SqlBuilder b(QStringLiteral("select * from Client where (1=1) "));
    // A code search matches from the start of the code, while the other choices match anywhere in
    // the column.
    const QString text = SqlDialect::escapeLike(criteria.text.trimmed());
    const QString anywhere = QLatin1Char('%') + text + QLatin1Char('%');
    switch (criteria.choice) {
    case ReferenceListCriteria::ByCode:
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("f_code"),
                  text + QLatin1Char('%'));
        break;
    case ReferenceListCriteria::ByName:
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("f_name"), anywhere);
        break;
    case ReferenceListCriteria::ByContact:
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("f_linkman"), anywhere);
        break;
    case ReferenceListCriteria::ByAddress:
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("f_address"), anywhere);
        break;
    // Any other choice, including -1 when nothing is chosen, adds no text condition.
    default:
        break;
    }
    addTypeNode(b, dialect, criteria.typePath);
    // Stopped rows show only when asked for.
    if (!criteria.includeStopped)
        addInUse(b);
    b.add(QStringLiteral("order by f_code"));
    return b;
}

SqlBuilder pickQuery(const SqlDialect& dialect, const PickCriteria& criteria)
{
    SqlBuilder b(QStringLiteral("select * from Client where (1=1) "));
    // The picker never offers stopped rows. Its fields are not trimmed, and only non-empty ones
    // add a condition.
    addInUse(b);
    if (!criteria.code.isEmpty())
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("F_code"),
                  SqlDialect::escapeLike(criteria.code) + QLatin1Char('%'));
    if (!criteria.name.isEmpty())
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("F_name"),
                  QLatin1Char('%') + SqlDialect::escapeLike(criteria.name) + QLatin1Char('%'));
    if (!criteria.address.isEmpty())
        b.addLike(dialect, QStringLiteral("and "), QStringLiteral("F_address"),
                  QLatin1Char('%') + SqlDialect::escapeLike(criteria.address) + QLatin1Char('%'));
    addTypeNode(b, dialect, criteria.typePath);
    b.add(QStringLiteral("order by F_code,F_type"));
    return b;
}

bool hasNumberedTail(const QString& code)
{
    // True only when the last four characters are ASCII digits; codes shorter than four are never
    // numbered.
    if (code.size() < 4)
        return false;
    for (const QChar c : code.right(4)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString nextAutoCode(const QString& lastCode)
{
    // A code without a four-digit tail restarts at "0001".
    if (lastCode.size() <= 3 || !hasNumberedTail(lastCode))
        return QStringLiteral("0001");
    const QString prefix = lastCode.left(lastCode.size() - 4);
    // A leading 1 keeps the zeros; the last four digits of the sum wrap
    // 9999 to 0000.
    const int number = (QStringLiteral("1") + lastCode.right(4)).toInt() + 1;
    return prefix + QString::number(number).right(4);
}

AllocatedCode allocateAutoCode(Database& db)
{
    bool ok = false;
    QString error;
    const QVariant last = db.scalar(
        QStringLiteral("select F_code from Client order by F_ID desc limit 1"), {}, &ok, &error);
    AllocatedCode result;
    // On a failed query, only the error is filled in and no code is worked out.
    if (!ok) {
        result.error = error;
        return result;
    }
    result.code = nextAutoCode(last.toString().trimmed());
    return result;
}

bool findByCode(Database& db, const QString& code, qint64* id, QString* error)
{
    bool ok = false;
    const QVariant v = db.scalar(QStringLiteral("Select F_ID From Client Where F_Code = :code"),
                                 {{QStringLiteral(":code"), code}}, &ok, error);
    *id = ok && v.isValid() ? v.toLongLong() : 0;
    return ok;
}

bool insert(Database& db, Client* c, QString* error)
{
    QSqlQuery q = db.prepare(
        QStringLiteral("Insert into Client(F_Code,F_Name,F_Type,F_LinkMan,F_Phone,F_Address,"
                       "F_Postcode,F_fax,F_handPhone,F_Mem,F_useFlag,F_bank,F_account,F_ratecode,"
                       "F_homepage,F_Email,F_Enrol) Values(:Code,:Name,:Type,:LinkMan,:Phone,"
                       ":Address,:Postcode,:fax,:handPhone,:Mem,:UseFlag,:bank,:account,"
                       ":ratecode,:homepage,:Email,:Enrol)"),
        valueParams(*c), error);
    if (!db.exec(q, error))
        return false;
    c->id = db.lastInsertedId();
    // A non-positive id after the insert is reported as a failure with its own message.
    if (c->id <= 0) {
        setError(error, ClientStoreText::tr("新增的往来单位没有得到编号"));
        return false;
    }
    return true;
}

RowVersion::Result update(Database& db, const Client& c, int version)
{
    // The statement ends with the version increment and the version condition, so a row changed
    // since `version` was read is not overwritten. RowVersion's result is returned as it is.
    return RowVersion::run(
        db, QStringLiteral("Client"), c.id, version,
        QStringLiteral("Update Client Set F_code = :Code,F_Name = :Name,F_Type = :Type,"
                       "F_LinkMan = :LinkMan,F_Phone = :Phone,F_Address = :Address,"
                       "F_Postcode = :Postcode,F_fax = :fax,F_handPhone = :handPhone,F_Mem = :Mem,"
                       "F_useFlag = :UseFlag,F_bank = :bank,F_account = :account,"
                       "F_ratecode = :ratecode,F_homepage = :homepage,F_Email = :Email,"
                       "F_enrol = :Enrol,") +
            RowVersion::increment() + QStringLiteral(" Where ") + RowVersion::condition(),
        valueParams(c));
}

} // namespace ClientStore
