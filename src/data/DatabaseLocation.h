#pragma once

#include <QString>

// Where a database lives: a SQLite file, or a PostgreSQL server named by a
// libpq connection string ("host=db1 dbname=contracts", "service=contracts")
// or URI ("postgresql://db1/contracts"). The program passes locations
// around as text; a password never belongs in one that is written down.
namespace DatabaseLocation {

// True when `location` names a server rather than a file.
bool isServer(const QString& location);

// The connection options of a server location as libpq understands them
// (key=value pairs separated by ';', values quoted), with `password` added
// when not empty. False with the reason when libpq cannot read it.
bool connectOptions(const QString& location, const QString& password, QString* options,
                    QString* error);

// The location with any password it holds left out: for messages and logs.
QString shown(const QString& location);

// The location without a password it holds (rewritten as a connection
// string), for writing down; the password goes to `password`. Unchanged when
// it holds none.
QString withoutPassword(const QString& location, QString* password = nullptr);

// A server location for the database `name` on the server `base` names
// (its other settings kept).
QString withDatabase(const QString& base, const QString& name);

// True when a failed connection needs a password the operator can give.
bool needsPassword(const QString& error);

} // namespace DatabaseLocation
