/*
 * Turns the text of a database location into what a server connection needs, and back again.
 * isServer tells a server location from a file path by its URI prefix or its leading keyword.
 * Every other function lets libpq read the text through parse and rebuilds it from the key/value
 * pairs libpq returned, so the program never splits a connection string itself. Rebuilt values go
 * through quoted, and a password is either replaced (connectOptions), left out (shown and
 * withDatabase) or handed back separately (withoutPassword).
 */
#include "data/DatabaseLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStringList>

#include <libpq-fe.h>

#include <algorithm>

namespace DatabaseLocation {

namespace {

struct ParsedOption
{
    QString key;
    QString value;
};

// libpq's own reading of a connection string or URI; empty on failure.
bool parse(const QString& location, QList<ParsedOption>* out, QString* error)
{
    // libpq sets message only when parsing fails; it is freed whether it was set or not, and
    // options is freed once its values are copied.
    char* message = nullptr;
    PQconninfoOption* options = PQconninfoParse(location.toUtf8().constData(), &message);
    if (!options) {
        if (error)
            *error = message ? QString::fromUtf8(message).trimmed()
                             : QCoreApplication::translate("DatabaseLocation", "连接设置无法识别");
        PQfreemem(message);
        return false;
    }
    // The option array ends at the entry with no keyword; only options with a non-empty value are
    // kept, so unset keywords never reach the rebuilt text.
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        if (o->val && *o->val)
            out->append({QString::fromUtf8(o->keyword), QString::fromUtf8(o->val)});
    }
    PQconninfoFree(options);
    return true;
}

QString quoted(const QString& value)
{
    QString v = value;
    // Backslashes are doubled before quotes are escaped, otherwise the backslash added before a
    // quote would be doubled too: a'b\c becomes 'a\'b\\c'.
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    v.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

} // namespace

bool isServer(const QString& location)
{
    const QString text = location.trimmed();
    if (text.startsWith(QLatin1String("postgresql://")) ||
        text.startsWith(QLatin1String("postgres://")))
        return true;
    // A connection string starts with one of libpq's keywords and '='.
    static const QRegularExpression keyword(
        QStringLiteral("^(host|hostaddr|port|dbname|user|service|sslmode|passfile|application_name|"
                       "connect_timeout|options|target_session_attrs)\\s*="));
    return keyword.match(text).hasMatch();
}

bool connectOptions(const QString& location, const QString& password, QString* options,
                    QString* error)
{
    QList<ParsedOption> parsed;
    if (!parse(location.trimmed(), &parsed, error))
        return false;
    QStringList pairs;
    for (const ParsedOption& o : std::as_const(parsed)) {
        // A password given by the operator overrides one written in the location and is added
        // once, last: "host=db1 password=x" with "y" gives "host='db1';password='y'".
        if (o.key == QLatin1String("password") && !password.isEmpty())
            continue;
        pairs << o.key + QLatin1Char('=') + quoted(o.value);
    }
    if (!password.isEmpty())
        pairs << QStringLiteral("password=") + quoted(password);
    *options = pairs.join(QLatin1Char(';'));
    return true;
}

QString shown(const QString& location)
{
    if (!isServer(location))
        return QDir::toNativeSeparators(location);
    QList<ParsedOption> parsed;
    // Text libpq cannot read is shown as typed; pairs are joined unquoted, so the result is for
    // people to read, not for connecting.
    if (!parse(location.trimmed(), &parsed, nullptr))
        return location.trimmed();
    QStringList pairs;
    for (const ParsedOption& o : std::as_const(parsed)) {
        if (o.key != QLatin1String("password"))
            pairs << o.key + QLatin1Char('=') + o.value;
    }
    return pairs.join(QLatin1Char(' '));
}

QString withoutPassword(const QString& location, QString* password)
{
    const QString text = location.trimmed();
    QList<ParsedOption> parsed;
    if (!parse(text, &parsed, nullptr))
        return text;
    QStringList pairs;
    bool had = false;
    for (const ParsedOption& o : std::as_const(parsed)) {
        if (o.key == QLatin1String("password")) {
            had = true;
            if (password)
                *password = o.value;
        } else {
            pairs << o.key + QLatin1Char('=') + quoted(o.value);
        }
    }
    // Without a password the typed text comes back as it was, so a URI stays a URI; only a
    // location that held a password is rewritten as space-separated pairs.
    if (!had)
        return text;
    // Read back as a server: a keyword isServer knows comes first.
    std::stable_partition(pairs.begin(), pairs.end(),
                          [](const QString& pair) { return isServer(pair); });
    return pairs.join(QLatin1Char(' '));
}

QString withDatabase(const QString& base, const QString& name)
{
    QList<ParsedOption> parsed;
    QStringList pairs;
    if (parse(base.trimmed(), &parsed, nullptr)) {
        for (const ParsedOption& o : std::as_const(parsed)) {
            if (o.key != QLatin1String("dbname"))
                pairs << o.key + QLatin1Char('=') + quoted(o.value);
        }
    }
    // Any dbname of base is dropped and the new one is appended last; when base cannot be read,
    // the result is only dbname='name'.
    pairs << QStringLiteral("dbname=") + quoted(name);
    return pairs.join(QLatin1Char(' '));
}

bool needsPassword(const QString& error)
{
    // Matches libpq's English wording of the two failures that a typed password can cure; any
    // other error gives false.
    return error.contains(QLatin1String("no password supplied")) ||
           error.contains(QLatin1String("password authentication failed"));
}

} // namespace DatabaseLocation
