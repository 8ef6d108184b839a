/*
 * Tests the reminder board's list statements and its settings against a temporary contract
 * database seeded around a fixed today. init builds a fresh database for each test and cleanup
 * removes it. The data-driven tests pass a list index, a window of days and optionally a session
 * to shown(). shown() builds the statement, runs it and flattens the rows to "code:days" strings,
 * which are compared in order. The settings test writes an ini file, reads it back, then writes
 * and rereads it, checking that day counts stay within 1 .. 31 both ways.
 */
#include "data/Database.h"
#include "platform/IniFile.h"
#include "records/ReminderBoard.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every seeded date and expected day count is relative to this fixed date. The statement receives
// it too, so results do not depend on the real clock.
const QDate kToday(2024, 5, 20);

// Gives the ISO text stored in the date columns; for example, day(7) is "2024-05-27".
QString day(int offset)
{
    return kToday.addDays(offset).toString("yyyy-MM-dd");
}

} // namespace

// The lists of the business reminder board: what falls due from today up
// to a window of days, by direction, restriction and archive.
class TstReminderBoard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsHoldWhatFallsDue_data();
    void listsHoldWhatFallsDue();
    void restriction_data();
    void restriction();
    void settingsKeptWithinTheirRange_data();
    void settingsKeptWithinTheirRange();

private:
    // The codes of the contracts a list shows, in its order, with their day
    // counts ("HT-1:0").
    QStringList shown(int list, int days, const SessionData& session = {});

    // Both are owned here: created in init for each test and deleted in cleanup.
    QTemporaryDir* m_dir = nullptr;
    Database* m_db = nullptr;
};

void TstReminderBoard::init()
{
    m_dir = new QTemporaryDir;
    m_db = new Database(QStringLiteral("board"));
    QVERIFY(m_db->open(makeContractDatabase(m_dir->path())));
    // Customers' contracts (direction 1) and a supplier's (-1); HT-9 archived.
    QVERIFY(m_db->exec(QString("INSERT INTO Contract(F_cltID, F_code, F_SFflag, F_GDflag, "
                               "F_endDate, F_empName, F_dept) VALUES "
                               "(1, 'HT-1', 1, 0, '%1', 'Li', '销售部'),"
                               "(2, 'HT-2', 1, 0, '3000-08-14', 'Lu', '工程部'),"
                               "(3, 'HT-3', -1, 0, '%2', 'Li', '销售部'),"
                               "(9, 'HT-9', 1, 1, '%1', 'Li', '销售部'),"
                               "(4, 'HT-4', 1, 0, '%3', 'Lu', '工程部')")
                           .arg(day(0), day(7), day(8))));
    // Only the two client 1 rows are expected on the receivables list. The row due yesterday falls
    // before the window, the row whose receipt date equals its due date counts as received, client
    // 3 belongs to the supplier list and client 9 is archived.
    QVERIFY(m_db->exec(QString("INSERT INTO t_SKrec(F_cltID, F_YSdate, F_SKdate, F_OLDcode) VALUES "
                               "(1, '%1', '1900-08-14', 'due in 7'),"
                               "(1, '%2', '1900-08-14', 'due in 8'),"
                               "(2, '%3', '1900-08-14', 'due yesterday'),"
                               "(2, '%4', '%4', 'received'),"
                               "(3, '%4', '1900-08-14', 'payable today'),"
                               "(9, '%4', '1900-08-14', 'archived')")
                           .arg(day(7), day(8), day(-1), day(0))));
    // The reminder dated yesterday never shows; the one in 31 days shows only with a 31-day
    // window; the supplier's goes to list 5.
    QVERIFY(m_db->exec(QString("INSERT INTO t_TXrec(F_cltID, F_awokeDate, F_caption) VALUES "
                               "(1, '%1', 'today'), (2, '%2', 'yesterday'), (4, '%3', 'in 31'),"
                               "(3, '%1', 'supplier')")
                           .arg(day(0), day(-1), day(31))));
}

void TstReminderBoard::cleanup()
{
    // The database is deleted before the temporary directory that holds its file.
    delete m_db;
    m_db = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

QStringList TstReminderBoard::shown(int list, int days, const SessionData& session)
{
    // The SQL and its bound parameters come from ReminderBoard::statement and are passed to
    // prepare separately.
    const SqlBuilder b = ReminderBoard::statement(m_db->dialect(), list, days, kToday, session);
    QSqlQuery q = m_db->prepare(b.sql(), b.params());
    QStringList out;
    QString error;
    // On failure it logs the error with the SQL and returns a lone "failed", so the comparison
    // fails visibly instead of matching an empty list.
    if (!m_db->exec(q, &error)) {
        qWarning() << error << b.sql();
        return {QStringLiteral("failed")};
    }
    // f_num is the day count from today, so a row due today reads ":0".
    while (q.next())
        out << QStringLiteral("%1:%2").arg(q.value("F_code").toString(),
                                           q.value("f_num").toString());
    return out;
}

void TstReminderBoard::listsHoldWhatFallsDue_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("days");
    QTest::addColumn<QStringList>("expected");
    // Receivables: due within the window, today included; not received.
    QTest::newRow("receivables, 7") << 0 << 7 << QStringList{"HT-1:7"};
    // Widening to 8 adds the payment due in 8 days, so the window includes its last day.
    QTest::newRow("receivables, 8") << 0 << 8 << QStringList{"HT-1:7", "HT-1:8"};
    QTest::newRow("payables") << 1 << 7 << QStringList{"HT-3:0"};
    // Contract ends: the open end never, archived never.
    QTest::newRow("customer ends, 7") << 2 << 7 << QStringList{"HT-1:0"};
    // HT-4 ends in 8 days; HT-2 and the archived HT-9 stay out even with a 31-day window.
    QTest::newRow("customer ends, 31") << 2 << 31 << QStringList{"HT-1:0", "HT-4:8"};
    QTest::newRow("supplier ends") << 3 << 7 << QStringList{"HT-3:7"};
    // Reminders: today on, up to the window.
    QTest::newRow("reminders, 1") << 4 << 1 << QStringList{"HT-1:0"};
    QTest::newRow("reminders, 31") << 4 << 31 << QStringList{"HT-1:0", "HT-4:31"};
    // A window of 0 gives the same result as 1: only today's reminder.
    QTest::newRow("reminders, 0 acts as 1") << 4 << 0 << QStringList{"HT-1:0"};
    QTest::newRow("supplier reminders") << 5 << 5 << QStringList{"HT-3:0"};
}

void TstReminderBoard::listsHoldWhatFallsDue()
{
    QFETCH(int, list);
    QFETCH(int, days);
    QFETCH(QStringList, expected);
    QCOMPARE(shown(list, days), expected);
}

void TstReminderBoard::restriction_data()
{
    QTest::addColumn<int>("xtFlag");
    QTest::addColumn<QStringList>("expected");
    // Flag 0 shows every customer contract, 1 only those whose F_empName is OperName, 2 only those
    // whose F_dept is in DeptList.
    QTest::newRow("all") << 0 << QStringList{"HT-1:0", "HT-4:8"};
    QTest::newRow("own contracts") << 1 << QStringList{"HT-1:0"};
    QTest::newRow("departments") << 2 << QStringList{"HT-4:8"};
}

void TstReminderBoard::restriction()
{
    QFETCH(int, xtFlag);
    QFETCH(QStringList, expected);
    SessionData session;
    session.XtFlag = xtFlag;
    session.OperName = "Li";
    // DeptList holds ready-quoted SQL list text, not a bare name.
    session.DeptList = "'工程部'";
    QCOMPARE(shown(2, 31, session), expected);
}

void TstReminderBoard::settingsKeptWithinTheirRange_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QList<int>>("days");
    // Without a file the flag is false and each window is 1.
    QTest::newRow("missing") << QByteArray() << false << QList<int>{1, 1, 1};
    QTest::newRow("out of range")
        << QByteArray("[set]\nawokeflag=1\nawokeday=0\nawokeday1=45\nawokeday2=-3\n") << true
        << QList<int>{1, 31, 1};
    // The section is written "[Set]" here and "[set]" above, and both read back.
    QTest::newRow("in range") << QByteArray("[Set]\nawokeday=7\nawokeday1=30\nawokeday2=2\n")
                              << false << QList<int>{7, 30, 2};
}

void TstReminderBoard::settingsKeptWithinTheirRange()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, flag);
    QFETCH(QList<int>, days);
    const QString path = QDir(m_dir->path()).filePath("config.ini");
    writeFile(path, stored);
    IniFile ini(path);
    ReminderBoard::Settings s = ReminderBoard::readSettings(ini);
    QCOMPARE(s.showAtStart, flag);
    QCOMPARE((QList<int>{s.days[0], s.days[1], s.days[2]}), days);
    // Written back as read: within 1 .. 31.
    s.days[1] = 45;
    QVERIFY(ReminderBoard::writeSettings(ini, s));
    IniFile again(path);
    QCOMPARE(again.readInteger("set", "awokeday1", 0), 31);
    // The default is the opposite of the expected flag, so a key that was not written fails the
    // check.
    QCOMPARE(again.readBool("set", "awokeflag", !flag), flag);
}

QTEST_GUILESS_MAIN(TstReminderBoard)
#include "tst_reminderboard.moc"
