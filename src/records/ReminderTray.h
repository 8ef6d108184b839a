#pragma once

#include "records/DueReminders.h"
#include "records/TfrmAwokeGl.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

class QMenu;
class QTimer;
class QWidget;

// The desktop's tray as the reminders use it. The program shows a
// QSystemTrayIcon; tests put a recorder in its place.
class TrayPresenter
{
public:
    virtual ~TrayPresenter() = default;

    // False on desktops without a tray: then nothing is shown.
    virtual bool isAvailable() const = 0;
    // Once, before anything else: the icon's menu.
    virtual void setUp(QMenu* menu) = 0;
    virtual void setState(const QIcon& icon, const QString& toolTip) = 0;
    virtual void notify(const QString& title, const QString& text) = 0;

    // Called by the presenter when the operator clicks the last
    // notification, or the icon itself.
    std::function<void()> messageClicked;
    std::function<void()> iconClicked;
};

// The reminders in the tray: an icon showing how many of the board's rows
// fall due today, and a notification listing those that are new, at start
// and whenever the clock has passed into another hour. Clicking the
// notification opens the reminder board on the contract of its first line.
//
// The tray's menu (trayMenu): actTrayBoard "业务提醒", actTrayShow
// "显示主窗口", actTrayQuit "退出系统".
class ReminderTray : public QObject
{
    Q_OBJECT
public:
    // Puts the main window's contract list on the contract with that F_ID.
    using Locate = std::function<void(qint64 contractId)>;
    using PresenterFactory = std::function<std::unique_ptr<TrayPresenter>()>;

    ReminderTray(Locate locate, QWidget* window);
    ~ReminderTray() override;

    // Shows the icon and tells of today's reminders; false (and nothing
    // shown) when the desktop has no tray.
    bool start();
    // What the minute timer runs: a check when the clock has reached
    // another hour since the last one.
    void tick();
    // Reads today's reminders, updates the icon, tells of the new ones.
    void check();
    // The board, non-modal ("业务提醒", a click on the icon).
    void openBoard();
    // A click on the notification: the board and the main window's list on
    // the contract of its first line.
    void openNotified();

    int dueToday() const { return m_due.size(); }
    QMenu* menu() const { return m_menu; }
    TfrmAwokeGl* board() const { return m_board; }

    // The icon: the program's picture with the number in a red disc.
    static QIcon iconWithCount(int count);

    // Tests record instead of showing; null brings back the system tray.
    static void setPresenterFactory(PresenterFactory factory);

private:
    void showBoard(const DueReminder* target);

    Locate m_locate;
    QWidget* m_window;
    std::unique_ptr<TrayPresenter> m_presenter;
    QMenu* m_menu = nullptr;
    QTimer* m_timer = nullptr;
    QPointer<TfrmAwokeGl> m_board;
    QList<DueReminder> m_due;
    QSet<QString> m_told;
    DueReminder m_clickTarget;
    bool m_notified = false;
    bool m_started = false;
    bool m_failureShown = false;
    qint64 m_checkedHour = -1;
};
