/*
 * Drives the business reminder board directly, against a data fixture that init opens fresh for
 * each test, with the clock pinned to nine o'clock on a fixed day and an admin session
 * established. Each test seeds contracts through SQL and settings through the fixture's INI file,
 * builds a board, and checks its grids, day boxes, buttons and visibility. Some tests then reread
 * the INI from disk to see what the board saved. Boards are built only after init has set up the
 * fixture, session and clock, and cleanup closes the fixture before it restores the real clock.
 */
#include "common/DataGrid.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "platform/ScriptedDialogs.h"
#include "records/TfrmAwokeGl.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

namespace {

// Every date in these tests is built from this day, and init pins the clock to it, so the rows and
// the clock agree on what today is.
const QDate kToday(2024, 5, 20);

} // namespace

// The business reminder board as the operator meets it.
class TstReminderBoardGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dueTodayIsRed();
    void settingsReadAndWrittenWithinRange();
    void reportDesignOnlyForAdmin_data();
    void reportDesignOnlyForAdmin();
    void locatingClosesTheModalBoard();
    void startUpBoardWithNothingDueCloses();
    void startUpBoardStaysWhenSomethingIsDue();
    void screenshots();

private:
    void addContract(int id, const QString& code, const QString& end);

    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

void TstReminderBoardGui::initTestCase()
{
    // Qt's test mode sends standard locations to test folders, so the run never touches the user's
    // real settings.
    QStandardPaths::setTestModeEnabled(true);
}

void TstReminderBoardGui::init()
{
    // Nine in the morning on the fixed day; cleanup puts the real clock back after the fixture is
    // closed.
    Clock::setNow(QDateTime(kToday, QTime(9, 0)));
    // openDataFixture sets the three members; if it fails, QVERIFY ends the test here, before any
    // board is built.
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    EstablishSession(*m_dm, "admin");
}

void TstReminderBoardGui::cleanup()
{
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

void TstReminderBoardGui::addContract(int id, const QString& code, const QString& end)
{
    // F_SFflag 1 and F_GDflag 0 are the same values the tray tests use for a customer contract
    // that is not archived, so the reminder lists count the contract.
    QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_code, F_name, F_SFflag, F_GDflag, "
                          "F_endDate) VALUES(:id, :code, '合同', 1, 0, :end)",
                          {{":id", id}, {":code", code}, {":end", end}}));
}

void TstReminderBoardGui::dueTodayIsRed()
{
    addContract(1, "HT-1", kToday.toString("yyyy-MM-dd"));
    addContract(2, "HT-2", kToday.addDays(1).toString("yyyy-MM-dd"));
    // A five-day end window takes in tomorrow's contract as well, so the grid holds both rows and
    // only the one ending today must be red.
    m_dm->settings().writeInteger("set", "awokeday1", 5);
    TfrmAwokeGl board({});
    // list(2) is the grid these tests read contracts near their end date from; later tests use the
    // same index.
    DataGrid* ends = board.list(2);
    QCOMPARE(ends->model()->rowCount(), 2);
    const int today = ends->model()->findRow("F_code", "HT-1");
    const int tomorrow = ends->model()->findRow("F_code", "HT-2");
    // The row numbers come from the grid's record model but are used on the view's model, so the
    // test expects both to keep the same row order.
    const QModelIndex a = ends->view()->model()->index(today, 0);
    const QModelIndex b = ends->view()->model()->index(tomorrow, 0);
    QCOMPARE(a.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    QVERIFY(b.data(Qt::ForegroundRole).value<QBrush>().color() != QColor(Qt::red));
}

void TstReminderBoardGui::settingsReadAndWrittenWithinRange()
{
    IniFile& ini = m_dm->settings();
    // Both day values are out of range: the boxes show 0 as 1 and 45 as 31, and on close those
    // clamped values are saved, with 10 for the window the test changes.
    ini.writeInteger("set", "awokeday", 0);
    ini.writeInteger("set", "awokeday1", 45);
    ini.writeBool("set", "awokeflag", true);
    addContract(1, "HT-1", kToday.addDays(20).toString("yyyy-MM-dd"));
    {
        TfrmAwokeGl board({});
        QCOMPARE(board.daysBox(0)->value(), 1);
        QCOMPARE(board.daysBox(1)->value(), 31);
        QVERIFY(board.showAtStartBox()->isChecked());
        // A contract 20 days away lies inside the 31-day window, so it is listed.
        QCOMPARE(board.list(2)->model()->rowCount(), 1);
        // A changed window takes effect with "刷新(&R)".
        board.daysBox(1)->setValue(10);
        QCOMPARE(board.list(2)->model()->rowCount(), 1);
        board.findChild<QPushButton*>("btnRefresh")->click();
        // After the refresh the window is 10 days, and the contract 20 days away drops out.
        QCOMPARE(board.list(2)->model()->rowCount(), 0);
        board.showAtStartBox()->setChecked(false);
        // The saved settings are checked only after this close and after the board's scope ends
        // with its destruction.
        board.findChild<QPushButton*>("btnClose")->click();
    }
    // A second IniFile opened on the same path reads what reached the file, not what the first
    // object holds.
    IniFile again(ini.path());
    // The fallbacks -1 and true cannot match the expected values, so a key that is missing fails
    // the check.
    QCOMPARE(again.readInteger("set", "awokeday", -1), 1);
    QCOMPARE(again.readInteger("set", "awokeday1", -1), 10);
    QCOMPARE(again.readBool("set", "awokeflag", true), false);
}

void TstReminderBoardGui::reportDesignOnlyForAdmin_data()
{
    QTest::addColumn<QString>("oper");
    QTest::addColumn<bool>("shown");
    // Any letter case of admin shows the design button; every other operator name hides it.
    QTest::newRow("admin") << "admin" << true;
    QTest::newRow("Admin") << "Admin" << true;
    QTest::newRow("other") << "张三" << false;
}

void TstReminderBoardGui::reportDesignOnlyForAdmin()
{
    QFETCH(QString, oper);
    QFETCH(bool, shown);
    Session.OperName = oper;
    TfrmAwokeGl board({});
    // isVisible is false for a child of a window that was never shown, so the board must be shown
    // before the button's visibility means anything.
    board.show();
    QCOMPARE(board.findChild<QPushButton*>("btnDesign")->isVisible(), shown);
}

void TstReminderBoardGui::locatingClosesTheModalBoard()
{
    addContract(7, "HT-7", kToday.toString("yyyy-MM-dd"));
    // F_ID is assigned by the database and not by addContract, so it is read back to compare with
    // what the callback receives.
    const qint64 fid = m_dm->QueryInt("SELECT F_ID FROM Contract WHERE F_code = 'HT-7'");
    qint64 located = -1;
    TfrmAwokeGl board([&](qint64 id) { located = id; });
    board.setModal(true);
    board.show();
    board.list(2)->setCurrentRow(0);
    // Emitting the signal directly plays a double-click on row 0, the only contract in the list.
    emit board.list(2)->rowDoubleClicked(0);
    QCOMPARE(located, fid);
    QVERIFY(!board.isVisible());

    // Beside the main window (not modal) the board stays.
    located = -1;
    TfrmAwokeGl aside([&](qint64 id) { located = id; });
    aside.show();
    aside.list(2)->setCurrentRow(0);
    aside.locateContract(2);
    QCOMPARE(located, fid);
    QVERIFY(aside.isVisible());
}

void TstReminderBoardGui::startUpBoardWithNothingDueCloses()
{
    m_dm->settings().writeInteger("set", "awokeday2", 0);
    // No contract exists, so nothing is due and no board comes back.
    QVERIFY(TfrmAwokeGl::showAtStartUp({}, nullptr) == nullptr);
    // It still wrote back what it read.
    QCOMPARE(IniFile(m_dm->settings().path()).readInteger("set", "awokeday2", -1), 1);
}

void TstReminderBoardGui::startUpBoardStaysWhenSomethingIsDue()
{
    addContract(1, "HT-1", kToday.toString("yyyy-MM-dd"));
    // A QPointer becomes null when its object is deleted, and that is how the test sees that
    // closing the board also destroys it.
    QPointer<TfrmAwokeGl> board = TfrmAwokeGl::showAtStartUp({}, nullptr);
    QVERIFY(board);
    QVERIFY(board->isVisible());
    QVERIFY(!board->isModal());
    QVERIFY(board->windowFlags() & Qt::WindowStaysOnTopHint);
    board->close();
    // Closing queues the board's deletion, and this delivers the queued deferred deletes at once,
    // without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!board);
}

void TstReminderBoardGui::screenshots()
{
    SCREENSHOTS_ONLY();
    addContract(1, "HT-1", kToday.toString("yyyy-MM-dd"));
    addContract(2, "HT-2", kToday.addDays(3).toString("yyyy-MM-dd"));
    m_dm->settings().writeInteger("set", "awokeday1", 7);
    TfrmAwokeGl board({});
    // Tab 1 is made current before the board is shown, so the saved image is of that page.
    board.findChild<QTabWidget*>("pcAwoke")->setCurrentIndex(1);
    board.show();
    saveScreenshot(&board, "TfrmAwokeGl-ends");
}

QTEST_MAIN(TstReminderBoardGui)
#include "tst_reminderboard_gui.moc"
