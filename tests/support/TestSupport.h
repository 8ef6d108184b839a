#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary folder that stands in for the executable's folder for the
// lifetime of the object: config.ini, data/ and the rest go there.
class TempExeDir
{
public:
    TempExeDir();
    ~TempExeDir();

    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    void writeConfig(const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
};

// The engine the tests run on: a SQLite file, or, with
// CONTRACT_TEST_ENGINE=postgresql, a PostgreSQL server reached through
// libpq's environment (PGHOST, PGPORT, PGUSER, PGPASSWORD).
bool testOnServer();
// In a test that needs a database file (file rights, copies of the file):
// skips it on a server, saying why.
#define SKIP_ON_SERVER(why)                                                                        \
    do {                                                                                           \
        if (testOnServer())                                                                        \
            QSKIP("needs a database file: " why);                                                  \
    } while (0)

// Creates a database of the system (the tables of a new database) in the
// folder and returns the file's path. On a server: a new database of its
// own, whose location is returned and written into the workstation's
// config.ini (engine and connection); the folder is made all the same.
QString makeContractDatabase(const QString& folder);

// Creates the demo database (DemoData's defaults) in the folder and returns
// the file's path (on a server as makeContractDatabase).
QString makeDemoDatabase(const QString& folder);

// A new, empty database on the test server (no tables); its location.
QString makeEmptyServerDatabase();

class Database;

// What a test does to a database the same way on either engine.
//
// Makes every INSERT, UPDATE or DELETE (`event`) on `table` fail with
// `message` (a trigger named `name`), to see a save fail half-way.
bool failOn(Database& db, const QString& table, const QString& event, const QString& message,
            const QString& name = QStringLiteral("test_failure"));
// Removes the trigger failOn made.
bool stopFailing(Database& db, const QString& table,
                 const QString& name = QStringLiteral("test_failure"));
// Stamps the schema version, as an older or a newer program would have.
bool setStoredVersion(Database& db, int version);
// The first column of every row, as text: dates as a file stores them
// ("2024-05-01", "2024-05-20 09:30:15"), numbers as QVariant spells them.
QStringList columnTexts(Database& db, const QString& sql,
                        const QList<QPair<QString, QVariant>>& params = {});

// A file as a refusal must leave it: its bytes and time, and the files of
// its folder.
struct FileSnapshot
{
    QByteArray bytes;
    QDateTime modified;
    QStringList files;
    bool operator==(const FileSnapshot&) const = default;
};
FileSnapshot snapshotOf(const QString& file);

// Writes bytes to a file, creating its folder.
void writeFile(const QString& path, const QByteArray& bytes);

// What one run of the command-line tool gave: exit code and its two streams.
struct AdminRun
{
    int rc;
    QString out;
    QString err;
};
AdminRun runAdmin(const QStringList& args);

class ScriptedDialogs;
class TdmData;

// What most tests start from: a program folder with a new database in
// data/, scripted dialogs installed, the data module connected to it and
// the session cleared. False when the data module cannot connect.
bool openDataFixture(TempExeDir*& exe, ScriptedDialogs*& ui, TdmData*& dm);
// Frees what openDataFixture made, newest first, and clears the session.
void closeDataFixture(TempExeDir*& exe, ScriptedDialogs*& ui, TdmData*& dm);
// Makes the demo database in `folder`, points the workstation's settings at
// it and connects the data module there anew (screenshot tests); with an
// operator name the session is established for him. False when the data
// module cannot connect.
bool reconnectToDemoDatabase(TdmData*& dm, const QString& folder,
                             const QString& oper = QStringLiteral("admin"));

// The text of a PDF as poppler's pdftotext reads it (-layout), in NFKC so
// that the Kangxi radicals Qt's PDF writer puts for some ideographs read as
// those ideographs; "<pdftotext failed>" when it cannot be read.
QString pdfText(const QString& path, int page = 0); // page from 1; 0 every page
// The pages of a PDF (pdfinfo); -1 when it cannot be read.
int pdfPages(const QString& path);
// What a tool printed on its standard output; "<tool failed>" when it did
// not run to a good end.
QString runTool(const QStringList& args);
