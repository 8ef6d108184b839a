#pragma once

#include "data/Database.h"
#include "data/RowVersion.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// One t_TXrec row: a dated note under a contract ("事务提醒").
struct Reminder
{
    qint64 id = 0;
    int cltID = -1;
    QDate date;        // F_AwokeDate
    QString time;      // F_AwokeTime, free text ("上午")
    QString caption;   // F_Caption
    QString memo1;     // as typed
    QString operName;  // insert only
    QDateTime entered; // F_editDate: insert only
};

// The statements of the reminder window. They run inside the caller's
// transaction; every value is bound.
namespace ReminderStore {

bool insert(Database& db, Reminder* reminder, QString* error = nullptr);
// Operator and entry time stay as they were.
RowVersion::Result update(Database& db, const Reminder& reminder, int version);

} // namespace ReminderStore
