#pragma once

#include "data/Database.h"
#include "data/RowVersion.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// One t_ZXrec row as the execution windows edit it.
struct Execution
{
    qint64 id = 0;
    int cltID = -1;
    QDate date;        // F_ZXdate, always given
    QString text;      // F_ZXmem
    QString workload;  // F_GZL
    QString progress;  // F_JD
    QString person;    // F_empName
    QDateTime entered; // F_editDate: written by insert only
    QString memo1;
};

// The statements of the execution windows. They run inside the caller's
// transaction; every value is bound.
namespace ExecutionStore {

// Adds the row; the new F_ID goes into `execution->id`.
bool insert(Database& db, Execution* execution, QString* error = nullptr);
// Rewrites the row F_ID = execution.id; the entry time stays. `moveContract`
// also writes F_cltID (the list variant, where another contract may have
// been picked).
RowVersion::Result update(Database& db, const Execution& execution, int version, bool moveContract);

} // namespace ExecutionStore
