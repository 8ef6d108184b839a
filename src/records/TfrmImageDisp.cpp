/*
 * A modal picture dialog that shows one image at one of fifteen fixed zoom levels, and can load,
 * export and clear it and switch to a full-screen view. open runs the dialog, or the static hook
 * when one is set, and returns whether the user saved, along with the resulting name and image.
 * m_image and m_name hold the picture; the label shows it with scaled contents, so zooming only
 * resizes the label in showAtLevel, which also updates the zoom actions and the status panels.
 * Keys are handled by handleKey, reached both from keyPressEvent and from an event filter on the
 * scroll area.
 */
#include "records/TfrmImageDisp.h"

#include "data/PictureFile.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "records/ScanStore.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {

// Level n uses entry n−1: level 1 gives 0.05, level 9 gives 1.0, level 15 gives 10.
constexpr std::array<double, TfrmImageDisp::kLevels> kFactors = {
    0.05, 0.07, 0.1, 0.15, 0.2, 0.3, 0.5, 0.7, 1.0, 1.5, 2, 3, 5, 7, 10};

// The formats of "输出", in the order of its filter's entries.
struct ExportFormat
{
    const char* format;
    const char* extension;
};
// Entry i of exportFilter picks format i, so these three must stay in the same order as the
// filter's entries.
constexpr std::array<ExportFormat, 3> kExportFormats = {
    {{"JPEG", ".jpg"}, {"BMP", ".bmp"}, {"GIF", ".gif"}}};

// The path with its extension (after the last dot of the file name)
// replaced, or added when it has none.
QString withExtension(const QString& path, const QString& extension)
{
    // For example, photo.png with .jpg becomes photo.jpg and photo becomes photo.jpg; a name whose
    // only dot is its first character, such as .hidden, keeps it and becomes .hidden.jpg.
    const QFileInfo info(path);
    QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    return info.dir().filePath(name + extension);
}

} // namespace

// While a hook is set, open calls it instead of showing the dialog.
TfrmImageDisp::Hook TfrmImageDisp::s_hook;

TfrmImageDisp::TfrmImageDisp(QWidget* parent)
    : QDialog(parent), m_menu(new QMenuBar(this)), m_toolBar(new QToolBar(this)),
      m_scroll(new QScrollArea(this)), m_picture(new QLabel), m_statusBar(new QStatusBar(this))
{
    setObjectName(QStringLiteral("TfrmImageDisp"));
    setWindowTitle(tr("图像显示"));
    setSizeGripEnabled(false);

    m_menu->setObjectName(QStringLiteral("mnuImage"));
    m_toolBar->setObjectName(QStringLiteral("tbImage"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_toolBar->setMovable(false);

    QMenu* edit = m_menu->addMenu(tr("编辑"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QMenu* zoom = m_menu->addMenu(tr("缩放"));
    zoom->setObjectName(QStringLiteral("mnuZoom"));

    // The same action object goes into the menu and the toolbar, so enabling or disabling it, as
    // showAtLevel does for the zoom actions, changes both.
    const auto add = [this](QMenu* menu, const char* name, const char* text) {
        auto* a = new QAction(tr(text), this);
        a->setObjectName(QLatin1String(name));
        menu->addAction(a);
        m_toolBar->addAction(a);
        addAction(a);
        return a;
    };
    connect(add(edit, "actLoad", QT_TR_NOOP("载入")), &QAction::triggered, this,
            [this] { loadFromFile(); });
    connect(add(edit, "actExport", QT_TR_NOOP("输出")), &QAction::triggered, this,
            [this] { exportToFile(); });
    connect(add(edit, "actClear", QT_TR_NOOP("清空")), &QAction::triggered, this,
            &TfrmImageDisp::clearImage);
    // Saving accepts the dialog, and open then returns the current name and image.
    connect(add(edit, "actSave", QT_TR_NOOP("保存")), &QAction::triggered, this, &QDialog::accept);
    connect(add(edit, "actCancel", QT_TR_NOOP("取消")), &QAction::triggered, this,
            &QDialog::reject);
    m_toolBar->addSeparator();
    m_zoomIn = add(zoom, "actZoomIn", QT_TR_NOOP("放大"));
    m_zoomOut = add(zoom, "actZoomOut", QT_TR_NOOP("缩小"));
    connect(m_zoomIn, &QAction::triggered, this, &TfrmImageDisp::zoomIn);
    connect(m_zoomOut, &QAction::triggered, this, &TfrmImageDisp::zoomOut);
    connect(add(zoom, "actOriginalSize", QT_TR_NOOP("原始尺寸")), &QAction::triggered, this,
            &TfrmImageDisp::originalSize);
    connect(add(zoom, "actFullScreen", QT_TR_NOOP("全屏")), &QAction::triggered, this,
            [this] { setFullScreenView(true); });

    m_scroll->setObjectName(QStringLiteral("saImage"));
    // A panel smaller than the area sits in its middle, a larger one at
    // its top or left edge.
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    m_picture->setObjectName(QStringLiteral("lblImage"));
    // The pixmap is stretched to the label's size, which is what makes resizing the label zoom the
    // picture.
    m_picture->setScaledContents(true);
    m_scroll->setWidget(m_picture);
    // Key presses reaching the scroll area are first offered to handleKey through eventFilter.
    m_scroll->installEventFilter(this);

    m_statusBar->setObjectName(QStringLiteral("sbImage"));
    m_statusBar->setSizeGripEnabled(false);
    // Panel 0 is left empty; panels 1 to 3 show the name, the pixel size and the zoom percentage.
    const int stretch[4] = {0, 3, 1, 1};
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(m_statusBar);
        m_panels[i]->setObjectName(QStringLiteral("lblStatus%1").arg(i + 1));
        m_panels[i]->setMinimumWidth(i == 0 ? 40 : 80);
        m_statusBar->addWidget(m_panels[i], stretch[i]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menu);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_statusBar);
    resize(800, 600);
    // Must run after the zoom actions exist, since showAtLevel enables them; with no image yet the
    // label gets the size 0×0.
    showAtLevel(kOriginalLevel);
}

TfrmImageDisp::Result TfrmImageDisp::open(const QString& name, const QImage& image, QWidget* parent)
{
    if (s_hook)
        return s_hook(name, image);
    TfrmImageDisp window(parent);
    window.setImage(name, image);
    DispFormPos(&window, fpList);
    // On cancel the name and image passed in are returned unchanged, whatever was loaded or
    // cleared inside.
    if (window.exec() != QDialog::Accepted)
        return {false, name, image};
    return {true, window.imageName(), window.image()};
}

void TfrmImageDisp::setHook(Hook hook)
{
    s_hook = std::move(hook);
}

QAction* TfrmImageDisp::action(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

void TfrmImageDisp::setImage(const QString& name, const QImage& image)
{
    m_name = name;
    m_image = image;
    m_picture->setPixmap(QPixmap::fromImage(image));
    showAtLevel(kOriginalLevel);
}

double TfrmImageDisp::factorOf(int level)
{
    // An out-of-range level is clamped first: 0 gives 0.05 and 20 gives 10.
    return kFactors[std::size_t(qBound(1, level, kLevels) - 1)];
}

double TfrmImageDisp::zoomFactor() const
{
    return factorOf(m_level);
}

void TfrmImageDisp::zoomIn()
{
    // Zooming stops at the ends of the table, and showAtLevel also disables the action there.
    if (m_level < kLevels)
        showAtLevel(m_level + 1);
}

void TfrmImageDisp::zoomOut()
{
    if (m_level > 1)
        showAtLevel(m_level - 1);
}

void TfrmImageDisp::originalSize()
{
    showAtLevel(kOriginalLevel);
}

void TfrmImageDisp::showAtLevel(int level)
{
    m_level = qBound(1, level, kLevels);
    const double f = zoomFactor();
    // The size is rounded to whole pixels: an 800×600 image at 1.5 becomes 1200×900, at 0.07 it
    // becomes 56×42.
    const QSize size = m_image.isNull() ? QSize(0, 0)
                                        : QSize(int(std::lround(m_image.width() * f)),
                                                int(std::lround(m_image.height() * f)));
    m_picture->resize(size);
    m_zoomIn->setEnabled(m_level < kLevels);
    m_zoomOut->setEnabled(m_level > 1);
    updateStatus();
}

void TfrmImageDisp::updateStatus()
{
    m_panels[1]->setText(m_name);
    // A cleared or null image shows 0x0.
    m_panels[2]->setText(QStringLiteral("%1x%2").arg(m_image.width()).arg(m_image.height()));
    // The factor is shown rounded to a whole percent, for example 0.07 as 7%.
    m_panels[3]->setText(QStringLiteral("%1%").arg(std::lround(zoomFactor() * 100)));
}

bool TfrmImageDisp::loadFromFile()
{
    const QString path =
        UserDialogs::current().openFileName(tr("载入"), QString(), pictureFilter());
    if (path.isEmpty())
        return false;
    // The name is taken before the read, so after a failed read the status shows the new path
    // while the previous image stays on screen.
    m_name = path;
    const QImage image = ScanStore::readFile(path);
    if (image.isNull()) {
        updateStatus();
        ShowMess(readErrorText(path), mkError);
        return false;
    }
    m_image = image;
    m_picture->setPixmap(QPixmap::fromImage(image));
    showAtLevel(kOriginalLevel);
    return true;
}

bool TfrmImageDisp::exportToFile()
{
    if (m_image.isNull()) {
        ShowMess(tr("没有可以输出的图片！"), mkInfo);
        return false;
    }
    QString chosenFilter;
    const QString chosen =
        UserDialogs::current().saveFileName(tr("输出"), QString(), exportFilter(), &chosenFilter);
    if (chosen.isEmpty())
        return false;
    const QStringList entries = exportFilter().split(QStringLiteral(";;"));
    // A filter not found among the entries, including an empty one, gives -1 and falls back to the
    // first format, JPEG.
    const int index = qMax(0, int(entries.indexOf(chosenFilter)));
    const ExportFormat& format = kExportFormats[std::size_t(index)];
    // The extension always follows the chosen filter, whatever extension was typed.
    const QString path = withExtension(chosen, QLatin1String(format.extension));
    // The dialog asked about the name typed, not about this one.
    if (path != chosen && QFileInfo::exists(path) &&
        ShowMess(tr("文件“%1”已经存在，要替换它吗？").arg(path), mkQuestion) != 1)
        return false;
    QString error;
    if (!PictureFile::write(m_image, path, format.format, &error)) {
        ShowFailure(tr("写入文件：%1时发生错误！").arg(path), error);
        return false;
    }
    return true;
}

void TfrmImageDisp::clearImage()
{
    m_name.clear();
    m_image = QImage();
    m_picture->clear();
    // The zoom level stays; only the label shrinks to 0×0 and the status panels are cleared.
    showAtLevel(m_level);
}

void TfrmImageDisp::setFullScreenView(bool on)
{
    // Asking for the view already in effect does nothing, so the saved normal geometry is never
    // overwritten while in full screen.
    if (on == m_fullScreen)
        return;
    m_fullScreen = on;
    const bool wasVisible = isVisible();
    if (on)
        m_normalGeometry = geometry();
    m_menu->setVisible(!on);
    m_toolBar->setVisible(!on);
    m_statusBar->setVisible(!on);
    const Qt::ScrollBarPolicy bars = on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    m_scroll->setHorizontalScrollBarPolicy(bars);
    m_scroll->setVerticalScrollBarPolicy(bars);
    setWindowFlag(Qt::FramelessWindowHint, on);
    if (on) {
        // Two pixels beyond every edge: the area's frame lies off the screen.
        const QScreen* s = screen();
        // Without a screen the full-screen area falls back to 1024×768.
        const QRect area = s ? s->geometry() : QRect(0, 0, 1024, 768);
        setGeometry(area.adjusted(-2, -2, 2, 2));
    } else if (m_normalGeometry.isValid()) {
        setGeometry(m_normalGeometry);
    }
    // Changing the frame hides the window; a modal window shows again modal.
    if (wasVisible)
        show();
    // Focus goes to the scroll area so the next keys reach its filter, and the zoom is reset to
    // the original level on every switch.
    m_scroll->setFocus();
    originalSize();
}

bool TfrmImageDisp::handleKey(QKeyEvent* event)
{
    QScrollBar* v = m_scroll->verticalScrollBar();
    QScrollBar* h = m_scroll->horizontalScrollBar();
    switch (event->key()) {
    case Qt::Key_PageUp:
        v->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Qt::Key_PageDown:
        v->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case Qt::Key_Up:
        v->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Down:
        v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_Left:
        h->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Right:
        h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Space:
    case Qt::Key_Slash:
        originalSize();
        return true;
    case Qt::Key_Escape:
        // Outside full screen Escape is not handled here and goes on to the dialog's own handling.
        if (!m_fullScreen)
            return false;
        setFullScreenView(false);
        return true;
    default:
        return false;
    }
}

void TfrmImageDisp::keyPressEvent(QKeyEvent* event)
{
    // Only keys without modifiers are handled here; any others, and any handleKey declines, go to
    // QDialog, where Escape rejects the dialog.
    if (event->modifiers() == Qt::NoModifier && handleKey(event))
        return;
    QDialog::keyPressEvent(event);
}

bool TfrmImageDisp::eventFilter(QObject* watched, QEvent* event)
{
    // The area would scroll by itself, and Space would go nowhere.
    if (watched == m_scroll && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Handled keys are consumed here before the scroll area's own key handling sees them.
        if (key->modifiers() == Qt::NoModifier && handleKey(key))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString TfrmImageDisp::pictureFilter()
{
    return QStringLiteral(
        "Image Files (*.bmp *.jpg *.jpeg);;Bitmap Files (*.jpg *.jpeg);;Bitmap Files (*.bmp)");
}

QString TfrmImageDisp::exportFilter()
{
    // Its three entries are matched by index to kExportFormats in exportToFile.
    return QStringLiteral(
        "Bitmap Files (*.jpg *.jpeg);;Bitmap Files (*.bmp);;Bitmap Files (*.gif)");
}

QString TfrmImageDisp::readErrorText(const QString& name)
{
    return tr("读取文件：%1时发生错误！\n该文件不是标准格式的文件，或者该文件已经被损坏！")
        .arg(name);
}
