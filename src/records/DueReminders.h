#pragma once

#include "data/Database.h"
#include "data/Session.h"

#include <QDate>
#include <QList>
#include <QString>

// What falls due today on the business reminder board: the rows of its six
// lists whose date is today (receivables and payables not yet settled,
// contract ends, reminder records), with the operator's restriction. The
// tray counts them and tells of the new ones.
struct DueReminder
{
    int list = 0;          // the board's list, 0..5 (ReminderBoard)
    qint64 contractId = 0; // Contract.F_ID, to locate it
    QString key;           // tells this row from every other due today
    QString text;          // one line for the operator
};

namespace DueReminders {

bool read(Database& db, const QDate& today, const SessionData& session, QList<DueReminder>* out,
          QString* error = nullptr);

// "应收款 HT-1 合同名称：12,000.00" and the like.
QString describe(int list, const QString& code, const QString& name, const QString& detail);

} // namespace DueReminders
