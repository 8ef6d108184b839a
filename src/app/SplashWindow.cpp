/*
 * A frameless, always-on-top splash window of fixed size, centred on the primary screen, that
 * paints its own background, a stack of sheets, the application title and a subtitle, with a
 * status label at the bottom. setStatus changes the label and, while the window is shown, paints
 * it at once so the text appears during blocking start-up work.
 */
#include "app/SplashWindow.h"

#include "app/StartUp.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashWindow"));
    // Closing only hides the window; whoever holds the pointer deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(560, 320);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setStyleSheet(QStringLiteral("color: #f0f4ff; font-size: 14px;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 0, 28, 22);
    // The stretch pushes the status label to the bottom, 22 px above the lower edge.
    layout->addStretch();
    layout->addWidget(m_status);

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        // With an available area of 1920x1040, the centre is (960,520), so the 560x320 frame moves
        // to (680,360).
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void SplashWindow::setStatus(const QString& text)
{
    m_status->setText(text);
    if (isVisible()) {
        repaint();
        // Paints pending events but leaves clicks and keys queued.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

QString SplashWindow::status() const
{
    return m_status->text();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, width(), height());
    bg.setColorAt(0, QColor(0x1d, 0x3f, 0x72));
    bg.setColorAt(1, QColor(0x0d, 0x1b, 0x33));
    p.fillRect(rect(), bg);

    // A stack of sheets: the contract files the program keeps.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(255, 255, 255, 60 + i * 50));
        // At width 560 the sheets start at x 390, 404 and 418 with alpha 60, 110 and 160, so the
        // last, most opaque one lies on top.
        p.drawRoundedRect(QRectF(width() - 170 + i * 14, 40 + i * 14, 110, 140), 6, 6);
    }
    p.setPen(QPen(QColor(0x1d, 0x3f, 0x72), 3));
    for (int line = 0; line < 5; ++line) {
        const qreal y = 90 + line * 18;
        // Five lines at y 90 to 162, x 432 to 498, drawn inside the front sheet.
        p.drawLine(QPointF(width() - 128, y), QPointF(width() - 62, y));
    }

    p.setPen(Qt::white);
    QFont title = font();
    title.setPixelSize(26);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(28, 150, width() - 56, 40), Qt::AlignLeft | Qt::AlignVCenter,
               StartUp::applicationTitle());
    QFont sub = font();
    sub.setPixelSize(14);
    p.setFont(sub);
    p.setPen(QColor(0xc8, 0xd6, 0xf0));
    p.drawText(QRect(30, 192, width() - 56, 24), Qt::AlignLeft | Qt::AlignVCenter,
               tr("合同 · 收付款 · 发货 · 提醒 · 统计"));
    p.setPen(QColor(255, 255, 255, 90));
    // A divider 52 px above the bottom edge, just over the status label.
    p.drawLine(28, height() - 52, width() - 28, height() - 52);
}
