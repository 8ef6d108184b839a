#pragma once

#include "data/Session.h"
#include "data/SqlBuilder.h"

#include <QDate>
#include <QString>

class IniFile;

// What the business reminder board lists: six lists on three pages, each
// the rows falling due from today up to a page's number of days ahead, for
// contracts with customers (upper list) and with suppliers (lower list).
// Archived contracts never show; the operator's restriction applies.
namespace ReminderBoard {

constexpr int kLists = 6;
constexpr int kPages = 3;

enum Page
{
    Receivables = 0,  // t_SKrec without a received/paid date, by due date
    ContractEnds = 1, // contracts by end date (the open end never)
    Reminders = 2,    // t_TXrec by reminder date
};

// The page of a list (0..5) and whether it is the suppliers' list.
inline int pageOf(int list)
{
    return list / 2;
}
inline bool isSuppliers(int list)
{
    return list % 2 == 1;
}
// The grid layout of a list: "awokegl1" .. "awokegl6".
QString layoutName(int list);

// A day window as the board uses it: 1 .. 31.
int clampDays(int days);

// A list's statement for a window of `days` from `today`; every row has
// f_num, the whole days from today to its date (0: due today).
SqlBuilder statement(const SqlDialect& dialect, int list, int days, const QDate& today,
                     const SessionData& session);

// The board's settings, section "set" of the workstation's settings file.
struct Settings
{
    bool showAtStart = false;     // awokeflag
    int days[kPages] = {1, 1, 1}; // awokeday, awokeday1, awokeday2, each 1 .. 31
};
Settings readSettings(const IniFile& ini);
bool writeSettings(IniFile& ini, const Settings& settings);

} // namespace ReminderBoard
