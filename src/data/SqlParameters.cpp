/*
 * Finds the named parameters of an SQL statement in one left-to-right scan, reporting each ":name"
 * through the callback as its start and its length, colon included. Quoted text, bracketed names,
 * line and block comments and "::" casts are jumped over whole, so a colon inside them is never
 * reported.
 */
#include "data/SqlParameters.h"

namespace SqlParameters {

void forEach(const QString& sql, const std::function<void(qsizetype at, qsizetype length)>& found)
{
    const qsizetype n = sql.size();
    // Gives the position just past the closing text, or the end of the statement when it never
    // closes, so an unterminated quote or comment hides everything after it.
    const auto skipTo = [&](qsizetype from, QStringView end) {
        const qsizetype at = sql.indexOf(end, from);
        return at < 0 ? n : at + end.size();
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql.at(i);
        const QChar next = i + 1 < n ? sql.at(i + 1) : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            i = skipTo(i + 1, QStringView(&c, 1)); // a doubled quote reopens at once
        } else if (c == QLatin1Char('[')) {
            i = skipTo(i + 1, u"]");
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            i = skipTo(i + 2, u"\n");
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            i = skipTo(i + 2, u"*/");
        } else if (c == QLatin1Char(':') && next == QLatin1Char(':')) {
            i += 2; // a type cast, not a parameter
        } else if (c == QLatin1Char(':')) {
            qsizetype end = i + 1;
            while (end < n && (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_')))
                ++end;
            if (end > i + 1)
                found(i, end - i);
            i = end;
        } else {
            ++i;
        }
    }
}

} // namespace SqlParameters
