/*
 * Shows the scanned pages of one contract as a grid of thumbnails and runs the add,
 * view-or-replace, rename and delete commands on them. setContract or reload reads the pages into
 * m_pages, and buildThumbnails makes one list item per page in the same order. Because of that
 * order, a row index in the view is also an index into m_pages. Every command checks the contract
 * and the database, writes through ScanStore, and then reloads. The exception is a clean rename,
 * which updates the cached page and the item text in place.
 */
#include "browser/ScanPage.h"

#include "common/EditConflict.h"
#include "common/FieldValueDialog.h"
#include "data/Schema.h"
#include "data/TdmData.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "records/TfrmImageDisp.h"

#include <QAction>
#include <QApplication>
#include <qdrawutil.h>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Icon size of each thumbnail; the 90 x 120 grid cell leaves room for the wrapped caption below
// it.
constexpr int kThumb = 80;
// Side of the square the picture is fitted into inside the thumbnail, and the size of the GIF
// placeholder.
constexpr int kBox = 64;
// Offset of the 64 x 64 box inside the 80 x 80 thumbnail: (80 - 64) / 2 = 8 on each side.
constexpr int kInset = 8;

// Shows the wait cursor for the lifetime of the object, so the cursor is restored on every way out
// of the scope.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

ScanPage::ScanPage(QWidget* parent) : QWidget(parent), m_view(new QListWidget(this))
{
    setObjectName(QStringLiteral("ScanPage"));
    m_view->setObjectName(QStringLiteral("lvScans"));
    m_view->setViewMode(QListView::IconMode);
    m_view->setIconSize(QSize(kThumb, kThumb));
    m_view->setGridSize(QSize(90, 120));
    m_view->setResizeMode(QListView::Adjust);
    m_view->setMovement(QListView::Static);
    m_view->setWordWrap(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The page only announces the double-click; whoever owns it decides which command that runs.
    connect(m_view, &QListWidget::itemDoubleClicked, this, [this] { emit activated(); });

    // Each entry pairs an action's object name, its untranslated caption and the member it runs.
    // QT_TR_NOOP marks the caption for translation, and tr() translates it when the action is
    // made.
    const struct
    {
        const char* name;
        const char* text;
        void (ScanPage::*run)();
    } commands[] = {
        {"actScanAdd", QT_TR_NOOP("新增"), &ScanPage::addScan},
        {"actScanModify", QT_TR_NOOP("修改"), &ScanPage::viewOrReplace},
        {"actScanRename", QT_TR_NOOP("更名"), &ScanPage::renameScan},
        {"actScanDelete", QT_TR_NOOP("删除"), &ScanPage::deleteScan},
    };
    for (const auto& c : commands) {
        // The actions belong to the view and are added to it, so Qt::ActionsContextMenu shows them
        // as the view's right-click menu.
        auto* action = new QAction(tr(c.text), m_view);
        action->setObjectName(QString::fromLatin1(c.name));
        connect(action, &QAction::triggered, this, c.run);
        m_view->addAction(action);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

void ScanPage::setContract(int cltID)
{
    m_cltID = cltID;
    reload();
}

void ScanPage::reload()
{
    // The list is cleared first, so a missing contract, a missing database or a failed read leaves
    // the view empty rather than showing another contract's pages.
    m_pages.clear();
    if (m_cltID >= 0 && dmData()) {
        QString error;
        if (!ScanStore(dmData()->db()).pages(m_cltID, &m_pages, &error)) {
            ShowFailure(Messages::operationFailed(), error);
        }
    }
    buildThumbnails();
}

int ScanPage::count() const
{
    return m_view->count();
}

int ScanPage::currentIndex() const
{
    const QList<QListWidgetItem*> selected = m_view->selectedItems();
    // In single selection at most one item is selected; its row is the index into m_pages.
    return selected.isEmpty() ? -1 : m_view->row(selected.first());
}

void ScanPage::setCurrentIndex(int index)
{
    // An index outside 0..count-1, for example -1 after the selected page was removed, clears both
    // the selection and the current item.
    if (index < 0 || index >= m_view->count()) {
        m_view->clearSelection();
        m_view->setCurrentItem(nullptr);
        return;
    }
    m_view->setCurrentRow(index);
    m_view->item(index)->setSelected(true);
}

ScannedPage* ScanPage::selectedPage()
{
    const int i = currentIndex();
    // The size check guards against m_pages and the view holding different numbers of entries.
    return i < 0 || i >= m_pages.size() ? nullptr : &m_pages[i];
}

void ScanPage::buildThumbnails()
{
    m_view->clear();
    if (m_pages.isEmpty())
        return;
    // Messages for unreadable pages are collected here and shown only after the busy cursor has
    // been restored.
    QStringList failures;
    {
        BusyCursor busy;
        for (const ScannedPage& page : m_pages) {
            const char* format = ScanStore::formatOf(page.fileExt);
            // Pages whose extension maps to GIF are never decoded; they get the drawn placeholder
            // instead.
            QImage picture = format && qstrcmp(format, "GIF") == 0
                                 ? gifPlaceholder()
                                 : ScanStore::decode(page.image, page.fileExt);
            // A damaged page keeps its caption, so that it can still be
            // replaced or deleted.
            auto* item = new QListWidgetItem(page.fileName, m_view);
            // A null image marks a page that could not be decoded. Its item keeps only its
            // caption, and one error message is queued for it.
            if (picture.isNull())
                failures << TfrmImageDisp::readErrorText(page.fullName());
            else
                item->setIcon(thumbnail(picture));
        }
    }
    // One error box is shown per damaged page, in page order.
    for (const QString& text : failures)
        ShowMess(text, mkError);
}

QIcon ScanPage::thumbnail(const QImage& picture) const
{
    // The thumbnail is a button-coloured square with a sunken 2-pixel frame, with the scaled
    // picture centred on it.
    QPixmap pixmap(kThumb, kThumb);
    pixmap.fill(palette().color(QPalette::Button));
    QPainter painter(&pixmap);
    qDrawShadePanel(&painter, pixmap.rect(), palette(), false, 2);
    QSize size(kBox, kBox);
    // The longer side is scaled to 64 and the other keeps the ratio. For a 200 x 100 picture, the
    // height is 100 * 64 / 200 = 32. The qint64 keeps the product from overflowing int on very
    // large images.
    if (picture.width() >= picture.height())
        size.setHeight(int(qint64(picture.height()) * kBox / picture.width()));
    else
        size.setWidth(int(qint64(picture.width()) * kBox / picture.height()));
    // A very thin picture, such as 1000 x 1, would scale to height 0. It is kept at least one
    // pixel high.
    size = size.expandedTo(QSize(1, 1));
    // Centres the scaled size in the box. For 64 x 32 the target is x = 8, y = 8 + 16 = 24.
    const QRect target(kInset + (kBox - size.width()) / 2, kInset + (kBox - size.height()) / 2,
                       size.width(), size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.end();
    QIcon icon;
    // Both modes: a selected thumbnail must not be tinted over the picture.
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

QImage ScanPage::gifPlaceholder()
{
    // A fixed 64 x 64 drawing, independent of the stored GIF bytes.
    QImage image(kBox, kBox, QImage::Format_RGB32);
    image.fill(QColor(0xf4, 0xf0, 0xe0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    // A little landscape: sun and two hills.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xb0, 0x20));
    p.drawEllipse(QPoint(46, 16), 7, 7);
    p.setBrush(QColor(0x40, 0x90, 0x50));
    p.drawPolygon(QPolygon({QPoint(4, 52), QPoint(22, 26), QPoint(40, 52)}));
    p.setBrush(QColor(0x30, 0x70, 0x40));
    p.drawPolygon(QPolygon({QPoint(26, 52), QPoint(42, 32), QPoint(60, 52)}));
    p.setPen(QColor(0x20, 0x20, 0x80));
    QFont font = p.font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 52, kBox, 12), Qt::AlignCenter, QStringLiteral("GIF"));
    return image;
}

QByteArray ScanPage::readPictureFile(const QString& path)
{
    // Both helpers come from ScanStore; the result is empty when the file cannot be read or
    // encoded under its extension.
    return ScanStore::encode(ScanStore::readFile(path), ScanStore::extensionOf(path));
}

void ScanPage::addScan()
{
    // Without a current contract (-1) or a database there is nothing to attach a page to.
    if (m_cltID < 0 || !dmData())
        return;
    const QString path = UserDialogs::current().openFileName(tr("选择图片"), QString(),
                                                             TfrmImageDisp::pictureFilter());
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    const QByteArray bytes = readPictureFile(path);
    if (bytes.isEmpty()) {
        ShowMess(TfrmImageDisp::readErrorText(path), mkError);
        return;
    }
    // The suggested name is the file's base name; an empty optional means the user cancelled.
    const std::optional<QString> name = FieldValueDialog::askPictureName(
        tr("请输入图片的名称："), ScanStore::baseNameOf(path), this);
    if (!name)
        return;
    QString error;
    // insert returns 0 on failure. The new page appears only after the reload reads the pages
    // again.
    if (ScanStore(dmData()->db())
            .insert(m_cltID, *name, ScanStore::extensionOf(path), bytes, &error) == 0) {
        ShowFailure(Messages::operationFailed(), error);
        return;
    }
    reload();
}

void ScanPage::viewOrReplace()
{
    if (count() == 0) {
        ShowMess(tr("此表为空，没有合同图片需要修改！"), mkError);
        return;
    }
    // The row is taken before the image window opens, so the same position can be selected again
    // after the reload rebuilds the items.
    const int index = currentIndex();
    ScannedPage* page = selectedPage();
    if (!page) {
        ShowMess(tr("没有图片选择，请选择需要修改的合同图片！"), mkInfo);
        return;
    }
    const QString given = page->fullName();
    const QImage picture = ScanStore::decode(page->image, page->fileExt);
    const TfrmImageDisp::Result result = TfrmImageDisp::open(given, picture, this);
    if (!result.accepted)
        return;
    const QString returned = QFileInfo(result.name).fileName();
    // "清空" and then "保存": nothing to store, and the stored page stays.
    if (returned.isEmpty() || result.image.isNull()) {
        ShowMess(tr("图片或图片名称为空，没有保存！"), mkInfo);
        return;
    }
    // A picture replaced by a file of the same name still has to be stored.
    if (returned == given && result.image == picture)
        return;
    // Only a bitmap or a JPEG can be stored: any other name would keep the
    // old bytes under an extension that does not describe them.
    const QString ext = ScanStore::extensionOf(returned);
    const QByteArray bytes = ScanStore::encode(result.image, ext);
    if (bytes.isEmpty()) {
        ShowMess(tr("图片名称“%1”不是 .bmp、.jpg 或 .jpeg 文件，没有保存！").arg(returned), mkInfo);
        return;
    }

    const QString fileName = ScanStore::baseNameOf(returned);
    // A limit of 0 or less means no length is known, and the name is not checked.
    const int limit = Schema::maxLength(QStringLiteral("t_TPrec"), QStringLiteral("F_FileName"));
    if (limit > 0 && fileName.size() > limit) {
        ShowMess(tr("图片名称不能超过%1个字符！").arg(limit), mkInfo);
        return;
    }
    if (!dmData())
        return;
    // The replace works on a copy. The cached page changes only through the reload below.
    ScannedPage stored = *page;
    // The loop repeats only when the user chooses to overwrite a conflicting row. It retries with
    // the version the store reported. Save-as-new inserts a separate page, and any other choice
    // writes nothing.
    for (;;) {
        const RowVersion::Result r =
            ScanStore(dmData()->db()).replace(stored, fileName, ext, bytes);
        if (r.saved())
            break;
        if (!r.conflicted()) {
            ShowFailure(Messages::operationFailed(), r.error);
            return;
        }
        // Changed or deleted by another workstation since the pages were read.
        const ConflictChoice choice = EditConflict::ask(r, scanCaptions(), true);
        if (choice == ConflictChoice::Overwrite) {
            stored.version = r.version;
            continue;
        }
        QString error;
        if (choice == ConflictChoice::SaveAsNew &&
            ScanStore(dmData()->db()).insert(m_cltID, fileName, ext, bytes, &error) == 0)
            ShowFailure(Messages::operationFailed(), error);
        break;
    }
    reload();
    setCurrentIndex(index);
}

EditConflict::Captions ScanPage::scanCaptions() const
{
    // Maps the stored field name to the caption the conflict dialog shows for it.
    return {{QStringLiteral("f_filename"), tr("图片名称")}};
}

void ScanPage::renameScan()
{
    if (count() == 0) {
        ShowMess(tr("此表为空，没有合同图片名称需要修改！"), mkError);
        return;
    }
    ScannedPage* page = selectedPage();
    if (!page) {
        ShowMess(tr("没有图片选择，请选择需要更名的合同图片！"), mkInfo);
        return;
    }
    const std::optional<QString> answer =
        FieldValueDialog::askPictureName(tr("请输入图片的名称："), page->fileName, this);
    if (!answer)
        return;
    // Surrounding blanks are dropped. An empty result, or the same name, ends the command without
    // writing.
    const QString name = answer->trimmed();
    if (name.isEmpty() || name == page->fileName)
        return;
    if (!dmData())
        return;
    for (;;) {
        const RowVersion::Result r = ScanStore(dmData()->db()).rename(*page, name);
        // On success the cached page takes the new name and row version, and only the item's text
        // changes, so no reload is needed.
        if (r.saved()) {
            page->fileName = name;
            page->version = r.version;
            m_view->item(currentIndex())->setText(name);
            return;
        }
        if (!r.conflicted()) {
            ShowFailure(Messages::operationFailed(), r.error);
            return;
        }
        // Overwrite retries with the reported version; any other choice leaves the loop to show
        // the stored state.
        if (EditConflict::ask(r, scanCaptions(), false) != ConflictChoice::Overwrite)
            break;
        page->version = r.version;
    }
    // The pages as stored now.
    const int index = currentIndex();
    reload();
    setCurrentIndex(index);
}

void ScanPage::deleteScan()
{
    if (count() == 0) {
        ShowMess(tr("此表为空，没有图片信息记录需要删除！"), mkError);
        return;
    }
    ScannedPage* page = selectedPage();
    if (!page) {
        ShowMess(tr("没有图片选择，请选择需要删除的配件图片！"), mkInfo);
        return;
    }
    // A reply of 2 to the question leaves the page stored.
    if (ShowMess(tr("真的要删除当前图片 “%1”吗？").arg(page->fileName), mkQuestion) == 2)
        return;
    if (!dmData())
        return;
    // A page deleted meanwhile is gone all the same.
    const RowVersion::Result r = ScanStore(dmData()->db()).remove(*page);
    // A conflict only warns and still reloads, so the view shows what is stored now. A failure
    // stops before the reload.
    if (r.outcome == RowVersion::Outcome::Conflict)
        ShowMess(Messages::changedNotDeleted(), mkWarning);
    if (r.outcome == RowVersion::Outcome::Failed) {
        ShowFailure(Messages::operationFailed(), r.error);
        return;
    }
    reload();
}
