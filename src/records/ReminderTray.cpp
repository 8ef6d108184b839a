/*
 * Keeps a tray icon whose badge counts today's due reminders, and notifies of the ones not yet
 * told. start builds the menu, wires the presenter's click callbacks, runs a first check and
 * starts a one-minute timer. tick calls check only when the running hour number differs from the
 * one stored by the last check. check refreshes m_due and the set of told keys, and remembers the
 * first new reminder so that a click on the notification can open the board on it. The presenter
 * comes from the installed factory, or else is the system tray icon.
 */
#include "records/ReminderTray.h"

#include "common/DataGrid.h"
#include "data/TdmData.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "records/ReminderBoard.h"
#include "records/TfrmAwokeGl.h"

#include <QAction>
#include <QDebug>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>

namespace {

// Lines of one notification; the rest are counted.
constexpr int kShownLines = 6;

// Set by setPresenterFactory; when it is empty, new trays use the system tray. Only trays
// constructed after the call are affected, because the constructor reads it.
ReminderTray::PresenterFactory g_factory;

class SystemTrayPresenter : public TrayPresenter
{
public:
    bool isAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }

    void setUp(QMenu* menu) override
    {
        m_icon.setContextMenu(menu);
        // The lambdas test the callbacks each time a signal arrives, so the callbacks may be set
        // after setUp or left empty.
        QObject::connect(&m_icon, &QSystemTrayIcon::messageClicked, [this] {
            if (messageClicked)
                messageClicked();
        });
        QObject::connect(&m_icon, &QSystemTrayIcon::activated,
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::Trigger && iconClicked)
                                 iconClicked();
                         });
    }

    void setState(const QIcon& icon, const QString& toolTip) override
    {
        m_icon.setIcon(icon);
        m_icon.setToolTip(toolTip);
        m_icon.show();
    }

    void notify(const QString& title, const QString& text) override
    {
        // Without a notification service the icon's number still tells.
        if (QSystemTrayIcon::supportsMessages())
            m_icon.showMessage(title, text, QSystemTrayIcon::Information, 20000);
    }

private:
    QSystemTrayIcon m_icon;
};

// The program's picture (packaging/contract-manager.svg) drawn at `size`,
// with the count in a red disc at the lower right when there is one.
QPixmap drawIcon(int size, int count)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // All drawing below is in a 64 by 64 space scaled to the pixmap, so at size 16 one unit is a
    // quarter pixel.
    p.scale(size / 64.0, size / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1d, 0x5f, 0xa8));
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 10, 10);
    QPainterPath page;
    page.moveTo(17, 12);
    page.lineTo(39, 12);
    page.lineTo(47, 20);
    page.lineTo(47, 52);
    page.lineTo(17, 52);
    page.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(0x9b, 0xb7, 0xd6));
    for (int y : {24, 32, 40})
        p.drawRect(QRectF(22, y, 20, 3));
    p.setBrush(QColor(0xe0, 0x3a, 0x2f));
    p.drawEllipse(QPointF(40, 45), 6, 6);
    if (count > 0) {
        // Counts above 99 show as "99+". The font shrinks as the text grows: 23 for one character,
        // 19 for two and 14 for three, all in the 64-unit space.
        const QString text = count > 99 ? QStringLiteral("99+") : QString::number(count);
        p.setBrush(QColor(0xd7, 0x1e, 0x1e));
        p.setPen(QPen(Qt::white, 2.5));
        p.drawEllipse(QPointF(44, 44), 18, 18);
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(text.size() > 2 ? 14 : text.size() > 1 ? 19 : 23);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(26, 26, 36, 36), Qt::AlignCenter, text);
    }
    return pixmap;
}

qint64 hourOf(const QDateTime& moment)
{
    // A running hour number: the Julian day times 24 plus the hour. For example, day 2460000 at
    // 14:05 gives 59040014. Midnight also changes it, because hour 0 of the next day is one more
    // than hour 23.
    return moment.date().toJulianDay() * 24 + moment.time().hour();
}

} // namespace

ReminderTray::ReminderTray(Locate locate, QWidget* window)
    : QObject(window), m_locate(std::move(locate)), m_window(window)
{
    setObjectName(QStringLiteral("ReminderTray"));
    m_presenter = g_factory ? g_factory() : std::make_unique<SystemTrayPresenter>();
}

ReminderTray::~ReminderTray()
{
    // The menu is created in start without a parent, so the tray deletes it here; the timer is a
    // child of this object and is deleted along with it.
    delete m_menu;
}

void ReminderTray::setPresenterFactory(PresenterFactory factory)
{
    g_factory = std::move(factory);
}

QIcon ReminderTray::iconWithCount(int count)
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(drawIcon(size, count));
    return icon;
}

bool ReminderTray::start()
{
    // A second start rebuilds nothing and adds no second timer.
    if (m_started)
        return true;
    // Some desktops have no tray: the board shown at start-up is enough.
    if (!m_presenter || !m_presenter->isAvailable())
        return false;
    // Set only after the availability test. When that test fails, tick and check stay no-ops.
    m_started = true;

    m_menu = new QMenu;
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    auto add = [this](const char* name, const QString& text, auto slot) {
        QAction* a = m_menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add("actTrayBoard", tr("业务提醒"), [this] { openBoard(); });
    add("actTrayShow", tr("显示主窗口"), [this] {
        if (!m_window)
            return;
        m_window->showNormal();
        m_window->raise();
        m_window->activateWindow();
    });
    m_menu->addSeparator();
    add("actTrayQuit", tr("退出系统"), [this] {
        if (m_window)
            m_window->close();
    });
    m_presenter->messageClicked = [this] { openNotified(); };
    m_presenter->iconClicked = [this] { openBoard(); };
    m_presenter->setUp(m_menu);

    // The first check runs before the timer starts, so the count and the notification appear at
    // start-up rather than a minute later.
    check();
    // The clock is looked at every minute; a new hour brings a check.
    m_timer = new QTimer(this);
    m_timer->setInterval(60 * 1000);
    connect(m_timer, &QTimer::timeout, this, &ReminderTray::tick);
    m_timer->start();
    return true;
}

void ReminderTray::tick()
{
    // Compared by inequality, so a clock set back to an earlier hour also brings a check.
    if (m_started && hourOf(Clock::now()) != m_checkedHour)
        check();
}

void ReminderTray::check()
{
    if (!m_started)
        return;
    // Stored before the read, so a failed read is retried at the next hour rather than every
    // minute.
    m_checkedHour = hourOf(Clock::now());
    TdmData* dm = dmData();
    if (!dm || !dm->db().isOpen())
        return;
    QList<DueReminder> due;
    QString error;
    if (!DueReminders::read(dm->db(), Clock::today(), Session, &due, &error)) {
        qWarning().noquote() << "reminders not read:" << error;
        m_presenter->setState(iconWithCount(0),
                              AppInfo::applicationTitle() + tr("\n无法读取今天的提醒"));
        // Said once, not every hour, until a check succeeds again.
        if (!m_failureShown) {
            m_failureShown = true;
            ShowFailure(Messages::openFailed(), error);
        }
        return;
    }
    m_failureShown = false;
    m_due = due;
    m_presenter->setState(iconWithCount(m_due.size()),
                          AppInfo::applicationTitle() +
                              tr("\n今天到期的提醒：%1 条").arg(m_due.size()));

    QList<DueReminder> fresh;
    QSet<QString> current;
    // A reminder is fresh when its key is not in m_told. Fresh reminders keep m_due's order, so
    // the first one becomes the click target.
    for (const DueReminder& r : m_due) {
        current.insert(r.key);
        if (!m_told.contains(r.key))
            fresh << r;
    }
    // A reminder settled or moved away and due again later is told again.
    m_told.intersect(current);
    if (fresh.isEmpty())
        return;
    QStringList lines;
    // With 8 fresh reminders, 6 lines are listed and a seventh line counts the other 2.
    for (int i = 0; i < fresh.size() && i < kShownLines; ++i)
        lines << fresh.at(i).text;
    if (fresh.size() > kShownLines)
        lines << tr("…… 另有 %1 条").arg(fresh.size() - kShownLines);
    // Keys are marked as told even where the platform shows no messages, so they are not offered
    // again at the next hour.
    for (const DueReminder& r : fresh)
        m_told.insert(r.key);
    m_clickTarget = fresh.first();
    m_notified = true;
    m_presenter->notify(tr("业务提醒：%1 条新到期的提醒").arg(fresh.size()),
                        lines.join(QLatin1Char('\n')));
}

void ReminderTray::openBoard()
{
    showBoard(nullptr);
}

void ReminderTray::openNotified()
{
    // m_notified stays false until the first notification; a click before then opens the board
    // with no target.
    showBoard(m_notified ? &m_clickTarget : nullptr);
}

void ReminderTray::showBoard(const DueReminder* target)
{
    if (m_window && m_window->isMinimized())
        m_window->showNormal();
    // The main window's list moves to the contract before the board is created or refreshed.
    if (target && m_locate)
        m_locate(target->contractId);
    // m_board is a QPointer and the board deletes itself on close. After a close it is null and a
    // new board is built; a board that is still open is refreshed instead.
    if (!m_board) {
        m_board = new TfrmAwokeGl(m_locate, m_window);
        m_board->setAttribute(Qt::WA_DeleteOnClose);
        m_board->setModal(false);
    } else {
        m_board->refresh();
    }
    if (target) {
        const int list = target->list;
        if (auto* pages = m_board->findChild<QTabWidget*>(QStringLiteral("pcAwoke")))
            pages->setCurrentIndex(ReminderBoard::pageOf(list));
        DataGrid* grid = m_board->list(list);
        // findRow gives -1 when the contract is not on the list, and the grid's current row is
        // then left unchanged.
        const int row = grid->model()->findRow(QStringLiteral("F_ID"), target->contractId);
        if (row >= 0)
            grid->setCurrentRow(row);
    }
    m_board->show();
    m_board->raise();
    m_board->activateWindow();
}
