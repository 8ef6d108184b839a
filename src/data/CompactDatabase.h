#pragma once

#include <QString>

class Database;
class JobProgress;

// Compacts the connected database file in place (VACUUM) after checking its
// integrity, and checks it again afterwards. False on any failure, with the
// reason in `error`: its first line says what is wrong in one sentence, the
// lines after it give the details (the engine's own report). The file stays
// usable either way (a failed VACUUM changes nothing). Must not run inside a
// transaction.
// With `progress`, each step reports to it, and the operator may stop the
// job until the compaction has been committed: the checks only read, and an
// interrupted VACUUM is rolled back by the engine, so a stopped compaction
// leaves the file exactly as it was (false, progress->wasCancelled()).
// A file is compacted only while no other connection has it open (false,
// `inUse` true, the reason naming it); a server's VACUUM ANALYZE works
// beside other workstations.
bool CompactDatabase(Database& db, QString* error = nullptr, JobProgress* progress = nullptr,
                     bool* inUse = nullptr);

enum class CompactOutcome
{
    Compacted,
    Stopped, // by the operator: the file is as it was
    InUse,   // others have the file open: the file is as it was
    Failed,
};

// CompactDatabase as the operator starts it: a progress window the operator
// may stop, and a message when it was stopped or failed (the reason in the
// details). Success is the caller's to announce.
CompactOutcome CompactDatabaseShown(Database& db);
