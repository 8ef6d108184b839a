/*
 * Builds the reminder board's list statements and reads and writes its settings in the ini file's
 * "set" section. statement picks one of three queries by the list's page: receivables, contract
 * ends, or reminders from t_TXrec. It then adds the operator restriction, the customer or supplier
 * side, and a window of days counted from today in f_num. readSettings and writeSettings share the
 * per-page keys and clampDays, so a day count is 1 to 31 after it is read or written.
 */
#include "records/ReminderBoard.h"

#include "data/StoredDate.h"
#include "platform/IniFile.h"

namespace ReminderBoard {

namespace {

const QString kSection = QStringLiteral("set");
// Holds one day-count key per page, indexed the same way as Settings::days.
const char* const kDayKeys[kPages] = {"awokeday", "awokeday1", "awokeday2"};

// The counterpart columns of the customers' (party A) or suppliers' (party
// B) list.
QString party(int list)
{
    // The customers' lists use party A's columns, and the suppliers' lists use party B's.
    return isSuppliers(list) ? QStringLiteral("c.F_client2,c.F_FZR2")
                             : QStringLiteral("c.F_client1,c.F_FZR1");
}

} // namespace

QString layoutName(int list)
{
    // Lists are numbered from 1 in the name, so list 0 uses "awokegl1".
    return QStringLiteral("awokegl%1").arg(list + 1);
}

int clampDays(int days)
{
    // For example, 0 (which a missing key gives) becomes 1, and 45 becomes 31.
    return qBound(1, days, 31);
}

SqlBuilder statement(const SqlDialect& dialect, int list, int days, const QDate& today,
                     const SessionData& session)
{
    const int page = pageOf(list);
    // %1 is today, bound; f_num counts the days from it.
    QString dateColumn;
    QString select;
    switch (page) {
    case Receivables:
        dateColumn = QStringLiteral("SK.F_YSdate");
        select = QStringLiteral("select SK.F_OLDcode,SK.F_YSprice,SK.F_YSdate,SK.F_KPprice,"
                                "SK.F_memo1,c.F_ID,c.F_cltID,c.F_code,c.F_Name,%2,c.F_GCcode,"
                                "c.F_GCname,%3 as f_num from t_SKrec as SK left join Contract as "
                                "c on SK.F_cltID = c.F_cltID where (c.F_GDflag = %4) ");
        break;
    case ContractEnds:
        dateColumn = QStringLiteral("c.F_endDate");
        select = QStringLiteral("select c.F_ID,c.F_cltID,c.F_code,c.F_Name,c.F_type,c.F_empName,"
                                "c.F_date,c.F_totalprice,c.F_priceUnit,c.F_beginDate,c.F_endDate,"
                                "c.F_dept,c.F_memo1,c.F_GCcode,c.F_GCname,%2,c.F_status,%3 as "
                                "f_num from contract as c where (c.F_GDflag = %4) ");
        break;
    default:
        dateColumn = QStringLiteral("t.F_awokeDate");
        select = QStringLiteral("select c.F_ID,c.F_cltID,c.F_code,c.F_name,%2,t.F_awokeDate,"
                                "t.F_awokeTime,t.F_caption,t.F_memo1,t.F_editDate,t.F_operName,"
                                "c.F_GCcode,c.F_GCname,%3 as f_num from t_TXrec as t left join "
                                "Contract as c on t.F_cltID = c.F_cltID where (c.F_GDflag = %4) ");
        break;
    }
    // The expression keeps %1 in place of today. The multi-argument arg() below fills %2 to %4 in
    // a single pass, so this %1 is not replaced and is left for the builder to bind.
    const QString daysFromToday = dialect.daysBetween(QStringLiteral("%1"), dateColumn);
    SqlBuilder b;
    // The placeholders left for the builder: today inside f_num.
    b.add(select.arg(party(list), daysFromToday, dialect.boolLiteral(false)),
          StoredDate::iso(today));
    b.addRestriction(session, QStringLiteral("c.F_empName"), QStringLiteral("c.F_dept"));
    // Customers' lists take contracts with F_SFflag 1, and suppliers' lists take those with -1.
    b.add(QStringLiteral("and (c.F_SFflag = %1) "), isSuppliers(list) ? -1 : 1);
    // Only what is still open: no received date yet; a given end date (the
    // open end lies beyond any window anyway).
    if (page == Receivables)
        b.add(QStringLiteral("and (SK.F_SKdate < %1) "), StoredDate::iso(StoredDate::kFirstGiven));
    else if (page == ContractEnds)
        b.add(QStringLiteral("and (c.F_endDate >= %1) "), StoredDate::iso(StoredDate::kFirstGiven));
    // Each condition repeats the expression with its own %1, so today is bound again each time.
    // The window runs from 0 to the clamped days. With days 7, dates from today through seven days
    // ahead are listed, and past dates are left out.
    b.add(QStringLiteral("and %1 >= 0 ").arg(daysFromToday), StoredDate::iso(today));
    b.add(QStringLiteral("and %1 <= %2 ").arg(daysFromToday, QString::number(clampDays(days))),
          StoredDate::iso(today));
    // Lists the nearest dates first.
    b.add(QStringLiteral("order by f_num"));
    return b;
}

Settings readSettings(const IniFile& ini)
{
    Settings s;
    // A missing key reads as off and as 0 days, and clampDays turns the 0 into 1.
    s.showAtStart = ini.readBool(kSection, QStringLiteral("awokeflag"), false);
    for (int p = 0; p < kPages; ++p)
        s.days[p] = clampDays(ini.readInteger(kSection, QLatin1String(kDayKeys[p]), 0));
    return s;
}

bool writeSettings(IniFile& ini, const Settings& settings)
{
    // Every write runs even after an earlier one fails, because the write comes before "&& ok".
    // The result is false if any write failed. Day counts are clamped before they are stored.
    bool ok = ini.writeBool(kSection, QStringLiteral("awokeflag"), settings.showAtStart);
    for (int p = 0; p < kPages; ++p)
        ok = ini.writeInteger(kSection, QLatin1String(kDayKeys[p]), clampDays(settings.days[p])) &&
             ok;
    return ok;
}

} // namespace ReminderBoard
