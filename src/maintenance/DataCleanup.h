#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;
class JobProgress;

// Emptying chosen groups of tables (test data before real use). Operators
// and their rights, the log, grid layouts, import mappings, the company row
// and the settings slots are never touched.
namespace DataCleanup {

struct Group
{
    const char* caption;    // the group's check box, untranslated
    QStringList statements; // run in this order
};

// The groups in the order their statements run.
const QList<Group>& groups();
// The check box caption of a group in the interface's language.
QString caption(int group);
// The first group (contracts) takes the records of a contract with it: the
// groups it checks when it is checked.
QList<int> groupsFollowingContracts();

// Runs the statements of the chosen groups (indexes into groups()) in one
// transaction: either every chosen table is emptied or none. `progress`
// counts the statements; stopping it rolls every one back (false,
// progress->wasCancelled()).
bool run(Database& db, const QList<int>& chosen, QString* error = nullptr,
         JobProgress* progress = nullptr);

} // namespace DataCleanup
