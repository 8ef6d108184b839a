#pragma once

#include <QString>

#include <functional>

// The database a workstation opens, as the connection dialog offers and
// returns it: a database file (the program opens Contract.db in that file's
// folder) or a PostgreSQL server.
struct DatabaseChoice
{
    enum class Kind
    {
        File,
        Server
    };
    Kind kind = Kind::File;
    QString file;
    // A libpq connection string or URI ("host=db1 dbname=contracts user=li"),
    // or the name of a service alone ("contracts").
    QString server;
    // Typed for this run only; never written down.
    QString password;

    bool isServer() const { return kind == Kind::Server; }
    bool operator==(const DatabaseChoice&) const = default;
};

// What the connection dialog opens with.
struct DatabaseChoiceRequest
{
    QString title;
    QString dir;    // where picking a file starts
    QString filter; // the file dialog's filter, in Qt's form
    DatabaseChoice current;
    // "测试连接": tries the server of a choice; true when it answers, with
    // what to tell the operator, and the engine's own text on failure.
    // Without it the dialog offers no test.
    std::function<bool(const DatabaseChoice&, QString* message, QString* details)> testServer;
};
