#pragma once

#include <QSqlError>

// Whether the engine refused because another connection holds the file
// (SQLite's BUSY and LOCKED, with their extended codes): worth another try
// a moment later, unlike any other failure.
inline bool isBusyError(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 5 || code == 6);
}
