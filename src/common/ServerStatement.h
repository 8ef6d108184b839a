#pragma once

#include "common/RecordSet.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;

// A statement run on a PostgreSQL server through libpq, its rows taken one
// at a time (single-row mode) as text and written into a RecordSet's blocks
// as the SQLite reading writes them: numbers as numbers, timestamps as the
// ISO text a file holds ("yyyy-MM-dd" at midnight), booleans as 1/0. The
// program's ":name" parameters are sent as bound values ($1, $2...), typed
// as Qt's driver would write them into the statement.
class ServerStatement
{
public:
    // The settings of the connection that `db` holds (password included),
    // for a reader thread to connect again; empty when it is no server
    // connection that can be read directly.
    using Settings = QList<QPair<QByteArray, QByteArray>>;
    static Settings settingsOf(const Database& db);
    // The libpq connection of `db`, or null (a file, another driver).
    static pg_conn* handleOf(const Database& db);

    // A connection of its own for a reader thread, set up as the program's
    // (ISO dates) and reading only; null with the reason on a failure.
    static pg_conn* connect(const Settings& settings, QString* error);
    static void disconnect(pg_conn* conn);

    // Runs the statement on `conn` (not owned) with single-row results.
    // `cancel`, when given, is watched while waiting for the server: it
    // cancels the statement on the server.
    ServerStatement(pg_conn* conn, const std::atomic<bool>* cancel = nullptr);
    ~ServerStatement();
    ServerStatement(const ServerStatement&) = delete;
    ServerStatement& operator=(const ServerStatement&) = delete;

    // False with the reason when the statement could not be sent (also an
    // unknown parameter name); `busy` when the connection is still busy
    // with a statement of its own.
    bool start(const QString& sql, const SqlParams& params, QString* error, bool* busy = nullptr);

    enum class Step
    {
        Row,
        Done,
        Failed,
        Cancelled
    };
    // Waits for the next row. After the first Row or Done the fields are
    // known (begin()).
    Step next();
    // Gives `rows` the fields of the result (the first time only).
    void begin(RecordSet& rows);
    // Appends the current row to `rows`.
    void append(RecordSet& rows);
    QString error() const { return m_error; }
    // After the statement: the columns of tables take the schema's
    // spelling of their names (the server folds them to lower case).
    void nameFields(RecordSet& rows);

    // Ends the statement early (or reads away its end).
    void finish();

    // Reads every row (at most `maxRows`, 0 for all) into `rows`, as
    // RecordSet::loadFirst does on SQLite.
    static bool load(Database& db, const QString& sql, const SqlParams& params, int maxRows,
                     bool* more, RecordSet& rows, QString* error, bool* unusable);

    // The statement with the program's ":name" parameters numbered ($1...)
    // and the names in the order of their numbers.
    static QString numbered(const QString& sql, QStringList* names);

private:
    bool waitForInput();

    pg_conn* m_conn;
    const std::atomic<bool>* m_cancel;
    pg_result* m_result = nullptr;
    bool m_running = false;
    bool m_begun = false;
    bool m_complete = false; // the statement's last result has come
    bool m_inTransaction = false;
    std::vector<unsigned> m_fieldTables; // table numbers of the fields
    QList<unsigned> m_unnamedTables;
    QString m_error;
};
