/*
 * Holds the one session object read everywhere and turns the stored department list into names and
 * back. parseDeptList walks the text one character at a time with a quoted flag, and
 * formatDeptList writes the form it reads. ReadSessionValues fills the company name and the
 * numbered slots from the database, then builds the money format from slot 14.
 */
#include "data/Session.h"

#include "data/Database.h"
#include "data/Formats.h"

SessionData Session;

QStringList SessionData::departments() const
{
    return parseDeptList(DeptList);
}

QStringList parseDeptList(const QString& stored)
{
    QStringList out;
    QString current;
    bool quoted = false; // inside '...'
    bool wasQuoted = false;
    // Quoted entries keep their blanks and unquoted ones are trimmed; an empty name is dropped, so
    // "'',B" gives only B.
    auto finish = [&] {
        const QString name = wasQuoted ? current : current.trimmed();
        if (!name.isEmpty())
            out << name;
        current.clear();
        wasQuoted = false;
    };
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        if (quoted) {
            if (c == QLatin1Char('\'')) {
                // A doubled quote inside quotes is one quote: 'a''b' gives a'b.
                if (i + 1 < stored.size() && stored.at(i + 1) == QLatin1Char('\'')) {
                    current += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('\'')) {
            quoted = true;
            wasQuoted = true;
            current.clear(); // blanks before the opening quote
        } else if (c == QLatin1Char(',')) {
            finish();
        } else if (!wasQuoted) {
            current += c;
        }
    }
    finish();
    return out;
}

QString formatDeptList(const QStringList& departments)
{
    QStringList quoted;
    for (QString name : departments) {
        name.replace(QLatin1Char('\''), QLatin1String("''"));
        quoted << QLatin1Char('\'') + name + QLatin1Char('\'');
    }
    return quoted.join(QLatin1Char(','));
}

int decimalsFromSlot(const QString& text, bool* ok)
{
    bool good = false;
    const int n = text.trimmed().toInt(&good);
    good = good && n >= 0 && n <= 10;
    if (ok)
        *ok = good;
    return good ? n : 2;
}

bool ReadSessionValues(Database& db, SessionData* session, QString* error, bool* moneyDecimalsOk)
{
    bool ok = false;
    const QVariant company =
        db.scalar(QStringLiteral("SELECT F_Code FROM SysInfo"), {}, &ok, error);
    if (!ok)
        return false;
    QSqlQuery q =
        db.prepare(QStringLiteral("SELECT F_Value FROM KeyValue ORDER BY F_ID"), {}, error);
    // Nothing in the session is changed unless both queries succeed.
    if (!db.exec(q, error))
        return false;
    session->SysCode = company.isNull() ? QString() : company.toString();
    // A fresh list of 16, so slot 0 stays unused, slots past the rows read stay empty and rows
    // beyond the fifteenth are ignored.
    session->KeyValues = QStringList(16);
    for (int slot = 1; slot <= 15 && q.next(); ++slot)
        session->KeyValues[slot] = q.value(0).toString();
    // Slot 14 holding "4" gives four decimals; "x" gives two, and moneyDecimalsOk becomes false.
    session->MoneyFormat =
        NumberFormat(decimalsFromSlot(session->keyValue(14), moneyDecimalsOk), 3);
    return true;
}
