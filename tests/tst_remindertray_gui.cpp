/*
 * Tests the reminder tray with the system tray replaced by a recorder. initTestCase installs a
 * presenter factory that makes RecordingPresenter, and each presenter writes what it is asked to
 * show into the TrayRecord that g_tray points at. init resets m_tray and points g_tray at it
 * before the fixture opens, and cleanup clears g_tray after the fixture is closed, so every tray a
 * test builds reports into that test's record. Tests add contracts, receivables and reminders
 * through SQL, move the pinned clock between ticks to check the hourly rereading, and inspect the
 * due list, notifications, tooltip, menu and the board the tray opens.
 */
#include "browser/ContractCommands.h"
#include "browser/TFrmMain.h"
#include "common/DataGrid.h"
#include "data/Database.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "platform/ScriptedDialogs.h"
#include "records/DueReminders.h"
#include "records/ReminderTray.h"
#include "records/TfrmAwokeGl.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

namespace {

// All rows are dated relative to this day and the clock stays on it; only the hour and minute
// change between ticks.
const QDate kToday(2024, 5, 20);

// Dates in the text form the database columns hold, offset in days from kToday: day(-1) is
// yesterday and day(1) is tomorrow.
QString day(int fromToday)
{
    return kToday.addDays(fromToday).toString("yyyy-MM-dd");
}

// The tray as a test sees it: what would have been shown, recorded.
struct TrayRecord
{
    // Whether the recorded tray reports that it exists; a test sets it false to play a desktop
    // with no tray.
    bool available = true;
    bool setUp = false;
    QMenu* menu = nullptr;
    QString toolTip;
    QList<QPair<QString, QString>> notifications; // title, text
    // The presenter that is alive now, so a test can fire its messageClicked; it is cleared when
    // that presenter is destroyed.
    TrayPresenter* presenter = nullptr;
};
// init sets this and cleanup clears it; the presenters read through it because the factory makes
// them without arguments.
TrayRecord* g_tray = nullptr;

class RecordingPresenter : public TrayPresenter
{
public:
    RecordingPresenter() { g_tray->presenter = this; }
    ~RecordingPresenter() override
    {
        // The null check covers a presenter destroyed after cleanup has cleared the pointer, and
        // the identity check leaves a newer presenter's entry in place.
        if (g_tray && g_tray->presenter == this)
            g_tray->presenter = nullptr;
    }
    bool isAvailable() const override { return g_tray->available; }
    void setUp(QMenu* menu) override
    {
        g_tray->setUp = true;
        g_tray->menu = menu;
    }
    void setState(const QIcon& icon, const QString& toolTip) override
    {
        // A null icon fails the running test from inside the presenter, so every state the tray
        // sets must carry an icon.
        QVERIFY(!icon.isNull());
        g_tray->toolTip = toolTip;
    }
    void notify(const QString& title, const QString& text) override
    {
        g_tray->notifications.append({title, text});
    }
};

} // namespace

// The reminders in the tray: the count of today's, one notification per
// check for what is new, the board on a click; nothing without a tray.
class TstReminderTrayGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dueToday_data();
    void dueToday();
    void oneNotificationAcrossTheHour();
    void startUpTellsWhatIsAlreadyDue();
    void clickOpensTheBoardOnThatContract();
    void withoutATrayNothingAndNoError();
    void readFailureToldOnce();
    void mainWindowStartsTheTrayWithReminders_data();
    void mainWindowStartsTheTrayWithReminders();
    void screenshots();

private:
    // direction goes to F_SFflag (1 for the customer and -1 for the supplier contract in these
    // tests) and archived to F_GDflag; the default end date is one that is never due today.
    qint64 addContract(int cltID, const QString& code, int direction,
                       const QString& end = "3000-08-14", bool archived = false);
    // With the default received date the receivable counts as unpaid; passing today as the
    // received date settles it, as the "received" row shows.
    void addReceivable(int cltID, const QString& due, const QString& received = "1900-08-14");
    void addReminder(int cltID, const QString& date, const QString& caption);
    // Only the time of day moves; the date stays kToday.
    void moveTo(int hour, int minute) { Clock::setNow(QDateTime(kToday, QTime(hour, minute))); }

    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    TrayRecord m_tray;
};

void TstReminderTrayGui::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Installed once for the whole run, so each ReminderTray the tests build gets a
    // RecordingPresenter in place of a real tray icon.
    ReminderTray::setPresenterFactory([] { return std::make_unique<RecordingPresenter>(); });
}

void TstReminderTrayGui::init()
{
    moveTo(8, 30);
    // A fresh record for each test, and the global pointed at it, before anything can build a
    // presenter.
    m_tray = TrayRecord{};
    g_tray = &m_tray;
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    EstablishSession(*m_dm, "admin");
}

void TstReminderTrayGui::cleanup()
{
    closeDataFixture(m_exe, m_ui, m_dm);
    // Cleared only after the fixture is closed, so a presenter destroyed while closing still finds
    // the record.
    g_tray = nullptr;
    Clock::reset();
}

qint64 TstReminderTrayGui::addContract(int cltID, const QString& code, int direction,
                                       const QString& end, bool archived)
{
    // QVERIFY returns from the function it is written in, and this function returns a value;
    // inside the void lambda a failure only leaves the lambda.
    [&] {
        QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_code, F_name, F_SFflag, F_GDflag, "
                              "F_endDate) VALUES(:id, :code, :name, :dir, :gd, :end)",
                              {{":id", cltID},
                               {":code", code},
                               {":name", "合同" + code},
                               {":dir", direction},
                               {":gd", archived},
                               {":end", end}}));
    }();
    // The new row is found by its customer key, so each test gives each contract its own cltID.
    return m_dm->QueryInt("SELECT F_ID FROM Contract WHERE F_cltID = :id", {{":id", cltID}});
}

void TstReminderTrayGui::addReceivable(int cltID, const QString& due, const QString& received)
{
    QVERIFY(m_dm->ExecSql("INSERT INTO t_SKrec(F_cltID, F_YSprice, F_YSdate, F_SKdate) "
                          "VALUES(:id, 1200.5, :due, :got)",
                          {{":id", cltID}, {":due", due}, {":got", received}}));
}

void TstReminderTrayGui::addReminder(int cltID, const QString& date, const QString& caption)
{
    QVERIFY(m_dm->ExecSql("INSERT INTO t_TXrec(F_cltID, F_AwokeDate, F_AwokeTime, F_Caption) "
                          "VALUES(:id, :date, '上午', :caption)",
                          {{":id", cltID}, {":date", date}, {":caption", caption}}));
}

void TstReminderTrayGui::dueToday_data()
{
    // A setup step: what is added under contracts HT-C (customer) and HT-S
    // (supplier); then how many are due today and the first line told.
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("line");
    QTest::newRow("receivable due today") << "receivable" << 1 << "应收款 HT-C 合同HT-C：1200.50";
    QTest::newRow("payable due today") << "payable" << 1 << "应付款 HT-S 合同HT-S：1200.50";
    QTest::newRow("received: settled") << "received" << 0 << "";
    QTest::newRow("receivable due tomorrow") << "receivable-tomorrow" << 0 << "";
    // An overdue receivable is not due today, so yesterday's gives no row.
    QTest::newRow("receivable overdue") << "receivable-yesterday" << 0 << "";
    QTest::newRow("contract ends today") << "end" << 1 << "客户合同到期 HT-E 合同HT-E";
    QTest::newRow("archived contract") << "archived" << 0 << "";
    QTest::newRow("reminder today") << "reminder" << 1 << "客户合同事务 HT-C 合同HT-C：续签 上午";
    // Two identical reminders on the same contract still count as two rows.
    QTest::newRow("two alike are two")
        << "reminder-twice" << 2 << "客户合同事务 HT-C 合同HT-C：续签 上午";
}

void TstReminderTrayGui::dueToday()
{
    QFETCH(QString, what);
    QFETCH(int, count);
    QFETCH(QString, line);
    // Both contracts exist in every row, so only the addition that "what" selects changes the
    // count.
    addContract(1, "HT-C", 1);
    addContract(2, "HT-S", -1);
    if (what == "receivable")
        addReceivable(1, day(0));
    else if (what == "payable")
        addReceivable(2, day(0));
    else if (what == "received")
        addReceivable(1, day(0), day(0));
    else if (what == "receivable-tomorrow")
        addReceivable(1, day(1));
    else if (what == "receivable-yesterday")
        addReceivable(1, day(-1));
    else if (what == "end")
        addContract(3, "HT-E", 1, day(0));
    else if (what == "archived")
        addContract(4, "HT-A", 1, day(0), true);
    else if (what.startsWith("reminder"))
        for (int i = 0; i < (what == "reminder-twice" ? 2 : 1); ++i)
            addReminder(1, day(0), "续签");

    QList<DueReminder> due;
    QString error;
    // The day is passed directly, so this read does not depend on the clock; on failure the reason
    // is printed with the test message.
    QVERIFY2(DueReminders::read(m_dm->db(), kToday, Session, &due, &error), qPrintable(error));
    QCOMPARE(due.size(), count);
    if (count > 0)
        QCOMPARE(due.first().text, line);
    // Two reminders that read alike must still have different keys.
    if (count == 2)
        QVERIFY(due.at(0).key != due.at(1).key);
}

void TstReminderTrayGui::oneNotificationAcrossTheHour()
{
    addContract(1, "HT-1", 1);
    addContract(2, "HT-2", 1);
    addContract(3, "HT-3", 1);
    ReminderTray tray({}, nullptr);
    QVERIFY(tray.start());
    QCOMPARE(m_tray.notifications.size(), 0);
    QCOMPARE(tray.dueToday(), 0);

    // Two fall due (entered at another workstation, say), one is received.
    addReceivable(1, day(0));
    addReminder(2, day(0), "交货");
    addReceivable(3, day(0), day(0));
    moveTo(8, 59);
    tray.tick();
    QCOMPARE(m_tray.notifications.size(), 0); // the same hour: not read again

    // Nine o'clock starts a new hour, so the tray reads again and tells the two new reminders in
    // one notification; HT-3's receivable is settled and stays out.
    moveTo(9, 0);
    tray.tick();
    QCOMPARE(m_tray.notifications.size(), 1);
    const auto [title, text] = m_tray.notifications.first();
    QCOMPARE(title, QStringLiteral("业务提醒：2 条新到期的提醒"));
    QCOMPARE(text.split('\n').size(), 2);
    QVERIFY(text.contains("HT-1"));
    QVERIFY(text.contains("HT-2 合同HT-2：交货 上午"));
    QVERIFY(!text.contains("HT-3"));
    // dueToday counts everything due today, not only what was just told.
    QCOMPARE(tray.dueToday(), 2);
    QVERIFY(m_tray.toolTip.endsWith(QStringLiteral("今天到期的提醒：2 条")));

    // Nothing new in the next hours: no notification.
    moveTo(9, 45);
    tray.tick();
    moveTo(10, 1);
    tray.tick();
    QCOMPARE(m_tray.notifications.size(), 1);

    // A third one: told alone.
    addReminder(3, day(0), "验收");
    // At 11:05 only HT-3's reminder is new, so the second notification names it alone while the
    // count rises to 3.
    moveTo(11, 5);
    tray.tick();
    QCOMPARE(m_tray.notifications.size(), 2);
    QCOMPARE(m_tray.notifications.last().first, QStringLiteral("业务提醒：1 条新到期的提醒"));
    QVERIFY(m_tray.notifications.last().second.contains("HT-3"));
    QVERIFY(!m_tray.notifications.last().second.contains("HT-1"));
    QCOMPARE(tray.dueToday(), 3);
    // No message box came up at any point on this path.
    QVERIFY(m_ui->messages().isEmpty());
}

void TstReminderTrayGui::startUpTellsWhatIsAlreadyDue()
{
    // At start everything already due counts as new: the contract ending today and the supplier
    // receivable, two in one notification.
    addContract(1, "HT-1", 1, day(0));
    addContract(2, "HT-2", -1);
    addReceivable(2, day(0));
    ReminderTray tray({}, nullptr);
    QVERIFY(tray.start());
    QCOMPARE(m_tray.notifications.size(), 1);
    QCOMPARE(m_tray.notifications.first().first, QStringLiteral("业务提醒：2 条新到期的提醒"));
    QVERIFY(m_tray.toolTip.endsWith(QStringLiteral("今天到期的提醒：2 条")));
    // A second start() changes nothing.
    QVERIFY(tray.start());
    QCOMPARE(m_tray.notifications.size(), 1);
    QVERIFY(m_tray.menu);
    QCOMPARE(m_tray.menu->objectName(), QStringLiteral("trayMenu"));
}

void TstReminderTrayGui::clickOpensTheBoardOnThatContract()
{
    addContract(1, "HT-1", 1);
    const qint64 second = addContract(2, "HT-2", -1);
    addReminder(2, day(0), "付款");
    qint64 located = -1;
    QWidget window;
    window.show();
    // The window is shown, then minimized, so the test can see the click restore it.
    window.showMinimized();
    // The callback records which contract the tray asks to locate.
    auto* tray = new ReminderTray([&](qint64 id) { located = id; }, &window);
    QVERIFY(tray->start());
    QCOMPARE(m_tray.notifications.size(), 1);
    QVERIFY(m_tray.presenter && m_tray.presenter->messageClicked);
    // Calling messageClicked plays a click on the notification: it locates the supplier contract
    // that has the reminder, restores the window and opens a non-modal board on tab 2, with list 5
    // on that contract.
    m_tray.presenter->messageClicked();
    QCOMPARE(located, second);
    QVERIFY(!window.isMinimized());
    TfrmAwokeGl* board = tray->board();
    QVERIFY(board);
    QVERIFY(board->isVisible());
    QVERIFY(!board->isModal());
    QCOMPARE(board->findChild<QTabWidget*>("pcAwoke")->currentIndex(), 2);
    DataGrid* suppliers = board->list(5);
    QCOMPARE(suppliers->currentValue("F_ID").toLongLong(), second);

    // The menu's "业务提醒" shows the same board again, without moving the list.
    located = -1;
    auto* open = m_tray.menu->findChild<QAction*>("actTrayBoard");
    QVERIFY(open);
    QCOMPARE(open->text(), QStringLiteral("业务提醒"));
    open->trigger();
    // -1 means the menu action did not ask to locate anything.
    QCOMPARE(located, -1);
    QCOMPARE(tray->board(), board);
    board->close();
}

void TstReminderTrayGui::withoutATrayNothingAndNoError()
{
    // Without a tray, start() reports failure, later ticks do nothing, and no message box appears.
    m_tray.available = false;
    addContract(1, "HT-1", 1, day(0));
    ReminderTray tray({}, nullptr);
    QVERIFY(!tray.start());
    moveTo(10, 0);
    tray.tick();
    QVERIFY(!m_tray.setUp);
    QCOMPARE(m_tray.notifications.size(), 0);
    QVERIFY(m_ui->messages().isEmpty());
}

void TstReminderTrayGui::readFailureToldOnce()
{
    addContract(1, "HT-1", 1, day(0));
    // Any SQL that names t_TXrec fails, so reading the reminders fails while the contract rows can
    // still be read.
    m_dm->db().setFailureInjector(
        [](const QString& sql) { return sql.contains("t_TXrec", Qt::CaseInsensitive); });
    ReminderTray tray({}, nullptr);
    QVERIFY(tray.start());
    // One message, of kind 3, at start, and the tooltip says the reminders could not be read.
    QCOMPARE(m_ui->messages().size(), 1);
    QCOMPARE(m_ui->messages().first().kind, 3);
    QVERIFY(m_tray.toolTip.contains(QStringLiteral("无法读取")));
    moveTo(9, 0);
    tray.tick();
    QCOMPARE(m_ui->messages().size(), 1); // not again every hour
    QCOMPARE(m_tray.notifications.size(), 0);

    // Readable again: told as usual, and a later failure is said again.
    m_dm->db().setFailureInjector({});
    moveTo(10, 0);
    tray.tick();
    // Once reading works again, the contract ending today is told as new, since nothing was told
    // while the reads failed.
    QCOMPARE(m_tray.notifications.size(), 1);
    // Failing every query now brings a second message: a successful read in between lets a failure
    // be told again.
    m_dm->db().setFailureInjector([](const QString&) { return true; });
    moveTo(11, 0);
    tray.tick();
    QCOMPARE(m_ui->messages().size(), 2);
    m_dm->db().setFailureInjector({});
}

void TstReminderTrayGui::mainWindowStartsTheTrayWithReminders_data()
{
    QTest::addColumn<bool>("awoke");
    QTest::newRow("reminders at start") << true;
    QTest::newRow("no reminders") << false;
}

void TstReminderTrayGui::mainWindowStartsTheTrayWithReminders()
{
    QFETCH(bool, awoke);
    // awokeflag decides whether the main window starts a tray at all.
    m_dm->settings().writeBool("set", "awokeflag", awoke);
    addContract(1, "HT-1", 1, day(0));
    TFrmMain main;
    main.ApplySession();
    main.PrepareFirstShow();
    main.show();
    // Called after show; the tray, its setup and its one notification are expected only when
    // awokeflag is on.
    main.ShowStartUpReminders();
    QCOMPARE(main.reminderTray() != nullptr, awoke);
    QCOMPARE(m_tray.setUp, awoke);
    QCOMPARE(m_tray.notifications.size(), awoke ? 1 : 0);
    // Dialogs and any reminder board left open are closed so that the next data row starts with no
    // top-level windows of its own.
    closeModalWindows();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* board = qobject_cast<TfrmAwokeGl*>(w))
            board->close();
    }
}

void TstReminderTrayGui::screenshots()
{
    SCREENSHOTS_ONLY();
    addContract(1, "HT-1", 1, day(0));
    addContract(2, "HT-2", -1);
    addReceivable(2, day(0));
    QWidget window;
    ReminderTray tray({}, &window);
    QVERIFY(tray.start());
    QMenu* menu = tray.menu();
    // Popping the menu up and waiting briefly lets it lay out and paint before it is captured.
    menu->popup(QPoint(100, 100));
    QTest::qWait(50);
    saveScreenshot(menu, "tray-menu");
    menu->hide();
    // The folder named by CONTRACT_SCREENSHOTS receives the icon, drawn with today's count.
    const QString folder = qEnvironmentVariable("CONTRACT_SCREENSHOTS");
    QVERIFY(
        ReminderTray::iconWithCount(tray.dueToday()).pixmap(64).save(folder + "/tray-icon.png"));
}

QTEST_MAIN(TstReminderTrayGui)
#include "tst_remindertray_gui.moc"
