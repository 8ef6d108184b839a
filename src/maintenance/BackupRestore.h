#pragma once

#include <QDateTime>
#include <QString>

class Database;
class JobProgress;

// Restoring the connected database from a backup file, shared by the backup
// window and contract-admin. The file is checked on a copy of its own, and
// the copy is what replaces the database: what was checked is what is
// restored, and the chosen file itself is only ever read.
namespace BackupRestore {

// A checked copy of a backup file, brought to this program's version, ready
// to replace a database. The copy lies beside the database and is removed
// with this object.
class PreparedRestore
{
public:
    PreparedRestore() = default;
    ~PreparedRestore();
    PreparedRestore(const PreparedRestore&) = delete;
    PreparedRestore& operator=(const PreparedRestore&) = delete;

    // Checks `backupFile`: a SQLite file that passes the engine's integrity
    // check, a database of this system with every table and column, not
    // newer than this program (an older one is upgraded on the copy). False
    // with reason() (one sentence for the operator) and details() otherwise.
    // `progress` may stop the check: false, and no copy is left.
    // For a database on a server (`databasePath` a server location) the
    // file is a dump archive of one, read in place: archivePath().
    bool prepare(const QString& backupFile, const QString& databasePath,
                 JobProgress* progress = nullptr);

    QString copyPath() const { return m_copy; }
    QString archivePath() const { return m_archive; }
    QString reason() const { return m_reason; }
    QString details() const { return m_details; }
    // The version stamp the chosen file had.
    int fileVersion() const { return m_version; }

private:
    bool refuse(const QString& reason, const QString& details = QString());
    void removeCopy();

    QString m_copy;
    QString m_archive;
    QString m_reason;
    QString m_details;
    int m_version = 0;
};

// The name of the copy of the current database kept before a restore: one
// no daily backup (dp<yyyymmdd>.back) uses, ending in .back so that the
// restore's file dialog offers it.
QString safetyCopyName(const QDateTime& when);

enum class Outcome
{
    Restored,
    InUse,     // others have the database open: nothing changed
    Failed,    // nothing changed; but with a safetyCopy a server's database holds
               // the archive, whose upgrade to this version failed
    Cancelled, // stopped before the database was touched: nothing changed
};

struct Result
{
    Outcome outcome = Outcome::Failed;
    QString safetyCopy; // where the database before the restore was kept
    QString reason;     // why it failed, one sentence for the operator
    QString error;      // what went wrong, for the log and the details
};

// Keeps a copy of the connected database in `backupFolder` (made when
// missing), then replaces the database's content by the prepared copy on
// the open connection. Refused (InUse) while another workstation has the
// database open; a file is kept to this connection meanwhile. A failure leaves the database as it
// was and removes the safety copy again (it would be the same as the database). `progress` may stop
// the job while the safety copy is made; the replacement itself, once begun, runs to its end.
Result restore(Database& db, const PreparedRestore& prepared, const QString& backupFolder,
               JobProgress* progress = nullptr);

} // namespace BackupRestore

// The backup folder setting shared by all workstations (SysInfo.F_BakPath),
// as stored: resolve it with Backup::resolveFolder.
namespace BackupSettings {

bool readFolder(Database& db, QString* folder, QString* error = nullptr);
bool saveFolder(Database& db, const QString& folder, QString* error = nullptr);

} // namespace BackupSettings
