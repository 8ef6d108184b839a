#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Database;
class JobProgress;

// The PostgreSQL client programs (pg_dump, pg_restore) for the backups of a
// server database, and the server's bulk copy. A password is handed to the
// programs through libpq's environment, never on their command line.
namespace ServerTools {

// The full path of a client program: on PATH, else in the newest
// /usr/lib/postgresql/<n>/bin. Empty with the reason when it is missing.
QString program(const QString& name, QString* error = nullptr);

// Runs `statements` one after another on the maintenance database
// ("postgres") of the server that `location` names, each on its own (CREATE
// and DROP DATABASE cannot run inside a transaction). Stops at the first
// failure, with the reason.
bool onMaintenanceDatabase(const QString& location, const QStringList& statements,
                           QString* error = nullptr);

// Writes an archive of the connected server database (pg_dump's custom
// format) into `file`, replacing what it holds. `progress` may stop it.
bool dump(Database& db, const QString& file, QString* error = nullptr,
          JobProgress* progress = nullptr);

// What an archive holds, read without touching any database.
struct Archive
{
    int version = 0;    // the schema version stamped into the dumped database
    QStringList tables; // in lower case
};

// Reads `file` as an archive of a database of this system. False when it
// is not one, is incomplete or was written by a newer program: `reason` is
// one sentence for the operator, `details` what the programs said.
bool inspect(const QString& file, Archive* archive, QString* reason, QString* details = nullptr);

enum class Into
{
    EmptyDatabase, // the connected database holds no tables
    Replace,       // the archive's tables take the place of the database's
};

// Restores a checked archive into the connected database in one
// transaction (a failure leaves the database as it was), then brings an
// older one to this program's version. The connection must be outside a
// transaction. `replaced` tells whether the archive's content took the
// place of the database's (so also when only the upgrade after it failed).
bool restore(Database& db, const QString& file, Into into, QString* error = nullptr,
             JobProgress* progress = nullptr, bool* replaced = nullptr);

// Rows sent to the server in COPY's text format through the connection the
// database holds: fast loading of many rows inside the connection's
// transaction.
class CopyIn
{
public:
    explicit CopyIn(Database& db);
    ~CopyIn();
    CopyIn(const CopyIn&) = delete;
    CopyIn& operator=(const CopyIn&) = delete;

    bool begin(const QString& table, const QStringList& columns, QString* error);
    // Lines of COPY text (each value escaped, tabs between, a newline after
    // each row); sent as they come.
    bool put(const QByteArray& lines, QString* error);
    bool end(QString* error);
    // Ends the copy unfinished: the server refuses it, and the transaction
    // can only be rolled back. Also done when the object goes unfinished.
    void abandon();

    // One value in COPY's text format.
    static void appendNull(QByteArray* line);
    static void appendText(QByteArray* line, const QString& text);
    static void appendBytes(QByteArray* line, const QByteArray& bytes);

private:
    void* m_conn = nullptr;
    bool m_open = false;
};

} // namespace ServerTools
