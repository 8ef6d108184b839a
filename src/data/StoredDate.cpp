/*
 * Converts between QDate and the ISO text that date columns hold, with parse as the reader the
 * other functions build on. Stored dates before kFirstGiven read as not given, and end dates from
 * kOpenEnd on read as open.
 */
#include "data/StoredDate.h"

namespace StoredDate {

QString iso(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString storedText(const QVariant& stored)
{
    switch (stored.typeId()) {
    case QMetaType::QDate:
        return iso(stored.toDate());
    case QMetaType::QDateTime: {
        const QDateTime moment = stored.toDateTime();
        if (!moment.isValid())
            return QString();
        // A moment at midnight is written as a bare date, so a server's date-time gives the same
        // text as a file's date column.
        return moment.time() == QTime(0, 0)
                   ? iso(moment.date())
                   : moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    default:
        return stored.toString();
    }
}

QDate parse(const QVariant& stored)
{
    if (!stored.isValid() || stored.isNull())
        return QDate();
    if (stored.typeId() == QMetaType::QDate)
        return stored.toDate();
    if (stored.typeId() == QMetaType::QDateTime)
        return stored.toDateTime().date();
    return QDate::fromString(stored.toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

bool isGiven(const QVariant& stored)
{
    const QDate d = parse(stored);
    return d.isValid() && d >= kFirstGiven;
}

QString text(const QVariant& stored)
{
    return isGiven(stored) ? iso(parse(stored)) : QString();
}

QString toStored(bool given, const QDate& date)
{
    return iso(given && date.isValid() ? date : kNoDate);
}

QDate optionalDate(const QString& stored)
{
    // Compares the first ten characters as text, which orders ISO dates the same way as the dates
    // themselves.
    return stored.left(10) < iso(kFirstGiven) ? QDate() : parse(stored);
}

QDate endDate(const QString& stored)
{
    return stored.isEmpty() || stored.left(10) >= iso(kOpenEnd) ? QDate() : parse(stored);
}

} // namespace StoredDate
