/*
 * Tests the contract scans page, which shows the picture rows stored for one contract as
 * thumbnails, and the image window it opens to view or replace a picture. Rows are inserted
 * through ScanStore with pictures encoded in memory by the helpers below, and read back through
 * the store to see what each page command wrote. File, question and save prompts are answered by
 * queuing on the scripted dialogs; the name dialog and the image window itself are answered by a
 * timer step acting on the active modal widget, and TfrmImageDisp::setHook replaces the image
 * window entirely for the page tests. init and cleanup reset that hook so one test's replacement
 * never reaches another, and cleanup also retires pending timer steps. The later tests build
 * TfrmImageDisp directly to check zoom, loading, export, keys and full screen.
 */
#include "browser/ScanPage.h"
#include "common/FieldValueDialog.h"
#include "data/TdmData.h"
#include "platform/ScriptedDialogs.h"
#include "records/ScanStore.h"
#include "records/TfrmImageDisp.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>

// The scans page of a contract and the image window it opens.
class TstScansGui : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void thumbnails_data();
    void thumbnails();
    void onlyTheContractsPagesInRecordOrder();
    void gifPlaceholder();
    void damagedRowReportedOthersShow_data();
    void damagedRowReportedOthersShow();
    void add_data();
    void add();
    void addCancelled();
    void addUnreadableFile();
    void rename();
    void renameKeepsNameOnBlankOrSame();
    void deleteAsks_data();
    void deleteAsks();
    void emptyAndNothingSelected_data();
    void emptyAndNothingSelected();
    void failuresReported_data();
    void failuresReported();
    void replaceJpegByBitmap();
    void viewWithoutChangeStoresNothing();
    void replaceKeepsTheSelection();
    void doubleClickActivates();
    void saveStoresNothing_data();
    void saveStoresNothing();
    void imageWindowZoom();
    void imageWindowCentresSmallPicture();
    void imageWindowLoadsFromFile();
    void imageWindowRefusesDamagedFile();
    void imageWindowAnswers_data();
    void imageWindowAnswers();
    void imageWindowExports_data();
    void imageWindowExports();
    void imageWindowExportAsksBeforeReplacingOtherFile();
    void imageWindowMenusAndKeys();
    void imageWindowFullScreen();
    void screenshot();

private:
    qint64 addRow(int cltID, const QString& name, const QString& ext, const QByteArray& bytes);
    QList<ScannedPage> rows(int cltID = kContract);
    QImage thumbnailAt(ScanPage& page, int index);

    // Contract id used throughout; rows for kContract + 1 show that the page lists and changes
    // only its own contract's pictures.
    static constexpr int kContract = 7;
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

namespace {

// A single-colour picture, so any pixel of a decoded or scaled copy can be checked against one
// colour.
QImage solid(const QColor& color, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Encodes in memory with a Qt format name such as JPEG or BMP, giving the bytes a stored row or a
// file would hold.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Detects the format from the bytes alone, named in lower case as QImageReader names it, such as
// jpeg or bmp; empty when no reader recognises the data.
QByteArray formatOfBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).format();
}

// Per-channel comparison with slack for JPEG loss and scaling blur: red (220, 30, 30) decoded as
// (214, 35, 28) is near with the default 12. Negated with 60 it proves a pixel is clearly another
// colour; 2 is used where no lossy step happens.
bool near(QRgb a, const QColor& b, int tolerance = 12)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance;
}

// Runs `step` on the modal dialog once it is open; gives up after a while
// so that a dialog that never comes cannot disturb the next test.
int g_testRun = 0; // a step left over from a finished test never runs

// Polls every 10 ms, so the default 300 tries wait about three seconds for a modal widget. Each
// timer carries the run number from when it was scheduled, and cleanup raises g_testRun, so a
// retry still queued after its test ended returns before touching anything its step captured by
// reference.
void onModalInThisTest(std::function<void(QWidget*)> step, int tries = 300)
{
    const int run = g_testRun;
    QTimer::singleShot(10, [step, tries, run] {
        if (run != g_testRun)
            return;
        if (QWidget* w = QApplication::activeModalWidget())
            step(w);
        else if (tries > 0)
            onModalInThisTest(step, tries - 1);
    });
}

// Answers the picture-name dialog with `text` (nothing: cancel) and keeps
// the text it proposed.
void answerName(std::optional<QString> text, QString* proposed = nullptr, QString* title = nullptr)
{
    // Any other modal widget is closed so the caller is not left blocked; the proposed text and
    // title are read before the text is replaced, and tryAccept is the dialog's OK path.
    onModalInThisTest([=](QWidget* w) {
        auto* dlg = qobject_cast<FieldValueDialog*>(w);
        if (!dlg) {
            w->close();
            return;
        }
        if (proposed)
            *proposed = dlg->valueEdit()->text();
        if (title)
            *title = dlg->windowTitle();
        if (!text) {
            dlg->reject();
            return;
        }
        dlg->valueEdit()->setText(*text);
        dlg->tryAccept();
    });
}

} // namespace

void TstScansGui::init()
{
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    // Cleared so page commands open the real image window unless a test installs a replacement.
    TfrmImageDisp::setHook({});
}

void TstScansGui::cleanup()
{
    // Retires every timer step still pending from this test before its locals go away.
    ++g_testRun;
    TfrmImageDisp::setHook({});
    closeDataFixture(m_exe, m_ui, m_dm);
}

qint64 TstScansGui::addRow(int cltID, const QString& name, const QString& ext,
                           const QByteArray& bytes)
{
    // One picture row for a contract with the given name, extension and encoded bytes; the
    // returned id is not used by these tests.
    return ScanStore(m_dm->db()).insert(cltID, name, ext, bytes);
}

QList<ScannedPage> TstScansGui::rows(int cltID)
{
    QList<ScannedPage> out;
    // All rows of one contract as the store returns them, which these tests take as insertion
    // order.
    ScanStore(m_dm->db()).pages(cltID, &out);
    return out;
}

QImage TstScansGui::thumbnailAt(ScanPage& page, int index)
{
    // Reads one item's icon back as an 80 x 80 image; an item whose picture could not be decoded
    // has no icon and gives a null image.
    auto* view = page.findChild<QListWidget*>("lvScans");
    const QIcon icon = view->item(index)->icon();
    if (icon.isNull())
        return {};
    return icon.pixmap(QSize(80, 80)).toImage();
}

void TstScansGui::thumbnails_data()
{
    // Each picture is fitted, keeping its aspect ratio, into a 64 x 64 square centred in the 80 x
    // 80 icon. A 40 x 20 picture scales by 1.6 to 64 x 32 at (8, 24), covering x 8 to 71 and y 24
    // to 55, so (10, 40) is red and (40, 14) above it is not; the tall rows mirror this, and 4 x 2
    // scales by 16. Extension case varies to show matching ignores case.
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    // Where the fitted picture must reach and where it must not.
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");

    // 40 x 20 becomes 64 x 32 at (8, 24); 20 x 40 becomes 32 x 64 at (24, 8).
    QTest::newRow("jpg wide") << ".jpg" << QByteArray("JPEG") << QSize(40, 20) << QPoint(10, 40)
                              << QPoint(40, 14);
    QTest::newRow("JPEG tall") << ".JPEG" << QByteArray("JPEG") << QSize(20, 40) << QPoint(40, 10)
                               << QPoint(14, 40);
    QTest::newRow("bmp tall") << ".bmp" << QByteArray("BMP") << QSize(20, 40) << QPoint(40, 10)
                              << QPoint(14, 40);
    // A small picture is enlarged to the box.
    QTest::newRow("bmp small wide")
        << ".Bmp" << QByteArray("BMP") << QSize(4, 2) << QPoint(10, 40) << QPoint(40, 14);
}

void TstScansGui::thumbnails()
{
    QFETCH(QString, ext);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);

    const QColor red(220, 30, 30);
    addRow(kContract, "第一页", ext, encoded(solid(red, size.width(), size.height()), format));
    ScanPage page;
    page.setContract(kContract);
    QCOMPARE(page.count(), 1);
    // Decoding the row raised no message.
    QVERIFY(m_ui->messages().isEmpty());
    auto* view = page.findChild<QListWidget*>("lvScans");
    QVERIFY(view);
    QCOMPARE(view->viewMode(), QListView::IconMode);
    QCOMPARE(view->gridSize(), QSize(90, 120));
    QCOMPARE(view->item(0)->text(), QStringLiteral("第一页"));

    const QImage thumb = thumbnailAt(page, 0);
    QCOMPARE(thumb.size(), QSize(80, 80));
    QVERIFY(near(thumb.pixel(40, 40), red));
    QVERIFY(near(thumb.pixel(inside), red));
    QVERIFY(!near(thumb.pixel(outside), red, 60));
    // Outside the picture the thumbnail shows the button face.
    QVERIFY(near(thumb.pixel(outside), page.palette().color(QPalette::Button), 2));
    // The corner point lies in the border outside the 64-pixel square for every row's shape.
    QVERIFY(!near(thumb.pixel(4, 4), red, 60));
}

void TstScansGui::onlyTheContractsPagesInRecordOrder()
{
    // The other contract's row sits between the two, so a page that ignored the contract would
    // list three.
    const QByteArray bmp = encoded(solid(Qt::green, 10, 10), "BMP");
    addRow(kContract, "甲", ".bmp", bmp);
    addRow(kContract + 1, "别的合同", ".bmp", bmp);
    addRow(kContract, "乙", ".bmp", bmp);
    ScanPage page;
    // A new page has no contract, reported as -1.
    QCOMPARE(page.contract(), -1);
    page.setContract(kContract);
    QCOMPARE(page.contract(), kContract);
    auto* view = page.findChild<QListWidget*>("lvScans");
    QCOMPARE(page.count(), 2);
    QCOMPARE(view->item(0)->text(), QStringLiteral("甲"));
    QCOMPARE(view->item(1)->text(), QStringLiteral("乙"));
    // Loading selects nothing.
    QCOMPARE(page.currentIndex(), -1);
    // Setting -1 empties the list.
    page.setContract(-1);
    QCOMPARE(page.count(), 0);
    // No busy cursor is left behind.
    QVERIFY(!QApplication::overrideCursor());
}

void TstScansGui::gifPlaceholder()
{
    // Neither row is decoded: the first is not a real GIF and the second holds BMP bytes, yet both
    // get the same placeholder and no error is reported.
    addRow(kContract, "动画一", ".gif", QByteArray("GIF89a not really"));
    addRow(kContract, "动画二", ".GIF", encoded(solid(Qt::red, 30, 30), "BMP"));
    ScanPage page;
    page.setContract(kContract);
    QCOMPARE(page.count(), 2);
    QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->texts().join('|')));
    const QImage a = thumbnailAt(page, 0);
    const QImage b = thumbnailAt(page, 1);
    QVERIFY(!a.isNull());
    QCOMPARE(a, b);
    // The placeholder is not the red of the BMP bytes, so those bytes were never drawn.
    QVERIFY(!near(a.pixel(40, 40), Qt::red, 60));
}

void TstScansGui::damagedRowReportedOthersShow_data()
{
    // Rows the page cannot show: loose text under .bmp, junk under .jpg, JPEG bytes under .bmp, a
    // PNG whose extension the page does not accept, and no bytes at all.
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("garbage as bitmap") << ".bmp" << QByteArray("not a picture");
    QTest::newRow("garbage as jpeg") << ".jpg" << QByteArray("\xff\xd8 broken");
    QTest::newRow("jpeg stored as bitmap") << ".bmp" << encoded(solid(Qt::blue, 8, 8), "JPEG");
    QTest::newRow("unknown extension") << ".png" << encoded(solid(Qt::blue, 8, 8), "PNG");
    QTest::newRow("empty") << ".jpeg" << QByteArray();
}

void TstScansGui::damagedRowReportedOthersShow()
{
    QFETCH(QString, ext);
    QFETCH(QByteArray, bytes);
    addRow(kContract, "好的一", ".jpg", encoded(solid(Qt::red, 10, 10), "JPEG"));
    addRow(kContract, "坏的", ext, bytes);
    addRow(kContract, "好的二", ".bmp", encoded(solid(Qt::blue, 10, 10), "BMP"));
    ScanPage page;
    page.setContract(kContract);
    // Exactly one error message for the bad row; the good rows on either side still load and keep
    // their places.
    QCOMPARE(m_ui->messages().size(), 1);
    QCOMPARE(m_ui->lastKind(), int(mkError));
    // The message names the row by its stored name with its extension appended.
    QCOMPARE(m_ui->lastText(), QStringLiteral("读取文件：坏的%1时发生错误！\n"
                                              "该文件不是标准格式的文件，或者该文件已经被损坏！")
                                   .arg(ext));
    QCOMPARE(page.count(), 3);
    QVERIFY(!thumbnailAt(page, 0).isNull());
    // The bad row stays listed, without an icon.
    QVERIFY(thumbnailAt(page, 1).isNull());
    QVERIFY(near(thumbnailAt(page, 2).pixel(40, 40), Qt::blue));
    // The busy cursor is restored although a row failed.
    QVERIFY(!QApplication::overrideCursor());
}

void TstScansGui::add_data()
{
    // The stored extension is the file's own, case kept; the stored bytes are re-encoded in the
    // format that extension names, so a PNG file named .bmp is stored as BMP.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("fileFormat");
    QTest::addColumn<QString>("storedExt");
    QTest::addColumn<QByteArray>("storedFormat");
    QTest::newRow("jpg") << "合同 封面.v2.jpg" << QByteArray("JPEG") << ".jpg"
                         << QByteArray("jpeg");
    QTest::newRow("JPEG upper") << "合同 封面.v2.JPEG" << QByteArray("JPEG") << ".JPEG"
                                << QByteArray("jpeg");
    QTest::newRow("bmp") << "合同 封面.v2.bmp" << QByteArray("BMP") << ".bmp" << QByteArray("bmp");
    // The extension decides the stored format, not the file's content.
    QTest::newRow("png named bmp")
        << "合同 封面.v2.bmp" << QByteArray("PNG") << ".bmp" << QByteArray("bmp");
}

void TstScansGui::add()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, fileFormat);
    QFETCH(QString, storedExt);
    QFETCH(QByteArray, storedFormat);

    const QString path = m_exe->file(fileName);
    // A green picture saved to a file in the row's format; the file name holds a space and a
    // second dot.
    QVERIFY(solid(QColor(20, 160, 40), 30, 20).save(path, fileFormat));
    addRow(kContract, "已有", ".bmp", encoded(solid(Qt::red, 5, 5), "BMP"));
    ScanPage page;
    page.setContract(kContract);

    // The file answer is queued for the open dialog, and a timer step answers the name dialog that
    // follows it.
    m_ui->queueFile(path);
    QString proposed, title;
    answerName(QStringLiteral("第二页"), &proposed, &title);
    page.addScan();

    QCOMPARE(m_ui->dialogs().size(), 1);
    QCOMPARE(m_ui->dialogs().first().type, QStringLiteral("open"));
    QVERIFY(m_ui->dialogs().first().filter.contains("*.bmp *.jpg *.jpeg"));
    // The proposed name is the file name cut at its first dot: 合同 封面.v2.jpg becomes 合同 封面, so the
    // space stays and .v2 goes.
    QCOMPARE(proposed, QStringLiteral("合同 封面"));
    // The name dialog's title, trailing space included.
    QCOMPARE(title, QStringLiteral("提示 "));
    QVERIFY(m_ui->messages().isEmpty());

    // The new row follows the existing one.
    const QList<ScannedPage> stored = rows();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored[1].cltID, kContract);
    QCOMPARE(stored[1].fileName, QStringLiteral("第二页"));
    QCOMPARE(stored[1].fileExt, storedExt);
    QCOMPARE(formatOfBytes(stored[1].image), storedFormat);
    QCOMPARE(page.count(), 2);
    QCOMPARE(page.findChild<QListWidget*>("lvScans")->item(1)->text(), QStringLiteral("第二页"));
    QVERIFY(near(thumbnailAt(page, 1).pixel(40, 40), QColor(20, 160, 40)));
}

void TstScansGui::addCancelled()
{
    const QString path = m_exe->file("page.bmp");
    QVERIFY(solid(Qt::red, 10, 10).save(path, "BMP"));
    ScanPage page;
    page.setContract(kContract);

    // The file dialog cancelled: no name is asked for.
    m_ui->queueFile(QString());
    page.addScan();
    QCOMPARE(m_ui->dialogs().size(), 1);
    QVERIFY(rows().isEmpty());

    // The name dialog cancelled.
    m_ui->queueFile(path);
    bool asked = false;
    // Rejects whichever dialog is modal and records whether it was the name dialog, proving the
    // name was asked for before it was cancelled.
    onModalInThisTest([&asked](QWidget* w) {
        asked = qobject_cast<FieldValueDialog*>(w) != nullptr;
        qobject_cast<QDialog*>(w)->reject();
    });
    page.addScan();
    QVERIFY(asked);
    QVERIFY(rows().isEmpty());
    QCOMPARE(page.count(), 0);

    // Without a contract nothing is added.
    ScanPage none;
    none.addScan();
    // Still two file dialogs: the page without a contract opened none.
    QCOMPARE(m_ui->dialogs().size(), 2);
}

void TstScansGui::addUnreadableFile()
{
    const QString path = m_exe->file("broken.jpg");
    // A .jpg file holding plain text.
    writeFile(path, "no picture here");
    ScanPage page;
    page.setContract(kContract);
    m_ui->queueFile(path);
    page.addScan();
    QCOMPARE(m_ui->lastKind(), int(mkError));
    // The error names the full path of the file read.
    QVERIFY(m_ui->lastText().startsWith(QStringLiteral("读取文件：") + path));
    QVERIFY(rows().isEmpty());
}

void TstScansGui::rename()
{
    const QByteArray bmp = encoded(solid(Qt::red, 5, 5), "BMP");
    addRow(kContract, "甲", ".bmp", bmp);
    addRow(kContract, "乙", ".bmp", bmp);
    ScanPage page;
    page.setContract(kContract);
    page.setCurrentIndex(1);
    QString proposed;
    // Spaces around the typed name are trimmed; the quote and percent sign are stored as typed.
    answerName(QStringLiteral("  乙'改%  "), &proposed);
    page.renameScan();
    // The dialog proposes the current name.
    QCOMPARE(proposed, QStringLiteral("乙"));
    QVERIFY(m_ui->messages().isEmpty());
    QCOMPARE(rows()[1].fileName, QStringLiteral("乙'改%"));
    QCOMPARE(rows()[0].fileName, QStringLiteral("甲"));
    QCOMPARE(page.findChild<QListWidget*>("lvScans")->item(1)->text(), QStringLiteral("乙'改%"));
    // The renamed item stays selected.
    QCOMPARE(page.currentIndex(), 1);
}

void TstScansGui::renameKeepsNameOnBlankOrSame()
{
    addRow(kContract, "甲", ".bmp", encoded(solid(Qt::red, 5, 5), "BMP"));
    ScanPage page;
    page.setContract(kContract);
    page.setCurrentIndex(0);
    // Cancel first, then the same name with a trailing space; after trimming it equals the stored
    // name, and neither answer changes the row or shows a message.
    answerName(std::nullopt);
    page.renameScan();
    answerName(QStringLiteral("甲 "));
    page.renameScan();
    QCOMPARE(rows()[0].fileName, QStringLiteral("甲"));
    QVERIFY(m_ui->messages().isEmpty());
}

void TstScansGui::deleteAsks_data()
{
    // 1 answers yes to the delete question and 2 answers no.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("yes") << 1 << true;
    QTest::newRow("no") << 2 << false;
}

void TstScansGui::deleteAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    const QByteArray bmp = encoded(solid(Qt::red, 5, 5), "BMP");
    addRow(kContract, "甲", ".bmp", bmp);
    addRow(kContract, "乙", ".bmp", bmp);
    addRow(kContract + 1, "别的", ".bmp", bmp);
    ScanPage page;
    page.setContract(kContract);
    page.setCurrentIndex(0);
    m_ui->queueAnswer(answer);
    page.deleteScan();
    QCOMPARE(m_ui->messages().size(), 1);
    QCOMPARE(m_ui->lastKind(), int(mkQuestion));
    QCOMPARE(m_ui->lastText(), QStringLiteral("真的要删除当前图片 “甲”吗？"));
    QCOMPARE(rows().size(), deleted ? 1 : 2);
    QCOMPARE(page.count(), deleted ? 1 : 2);
    QCOMPARE(rows().last().fileName, QStringLiteral("乙"));
    QCOMPARE(rows(kContract + 1).size(), 1);
}

void TstScansGui::emptyAndNothingSelected_data()
{
    // command picks an entry of run below: 0 view or replace, 1 rename, 2 delete. Each has one
    // text for an empty page and another for a page with rows but no selection.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("emptyText");
    QTest::addColumn<QString>("unselectedText");
    QTest::newRow("modify") << 0 << "此表为空，没有合同图片需要修改！"
                            << "没有图片选择，请选择需要修改的合同图片！";
    QTest::newRow("rename") << 1 << "此表为空，没有合同图片名称需要修改！"
                            << "没有图片选择，请选择需要更名的合同图片！";
    QTest::newRow("delete") << 2 << "此表为空，没有图片信息记录需要删除！"
                            << "没有图片选择，请选择需要删除的配件图片！";
}

void TstScansGui::emptyAndNothingSelected()
{
    QFETCH(int, command);
    QFETCH(QString, emptyText);
    QFETCH(QString, unselectedText);
    bool windowOpened = false;
    // Installed so an image window opened by mistake is recorded instead of blocking on a modal
    // window.
    TfrmImageDisp::setHook([&](const QString& name, const QImage& image) {
        windowOpened = true;
        return TfrmImageDisp::Result{true, name, image};
    });
    const std::function<void(ScanPage&)> run[] = {
        [](ScanPage& p) { p.viewOrReplace(); },
        [](ScanPage& p) { p.renameScan(); },
        [](ScanPage& p) { p.deleteScan(); },
    };

    ScanPage page;
    page.setContract(kContract);
    run[command](page);
    QCOMPARE(m_ui->messages().size(), 1);
    QCOMPARE(m_ui->lastText(), emptyText);
    // An empty page is an error; a page with rows but no selection only gives information.
    QCOMPARE(m_ui->lastKind(), int(mkError));

    addRow(kContract, "甲", ".bmp", encoded(solid(Qt::red, 5, 5), "BMP"));
    // Reloading leaves nothing selected, which sets up the second case.
    page.reload();
    QCOMPARE(page.currentIndex(), -1);
    run[command](page);
    QCOMPARE(m_ui->messages().size(), 2);
    QCOMPARE(m_ui->lastText(), unselectedText);
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    QVERIFY(!windowOpened);
    QCOMPARE(rows().size(), 1);
    QCOMPARE(rows()[0].fileName, QStringLiteral("甲"));
}

// Every page command that writes tells the operator when the write failed,
// and the page keeps what is stored.
void TstScansGui::failuresReported_data()
{
    // Each command index selects a case of the switch below; statement is the SQL prefix the
    // injector makes fail.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("statement");
    QTest::newRow("add") << 0 << "INSERT INTO t_TPrec";
    QTest::newRow("replace") << 1 << "UPDATE t_TPrec";
    QTest::newRow("rename") << 2 << "UPDATE t_TPrec";
    QTest::newRow("delete") << 3 << "DELETE FROM t_TPrec";
}

void TstScansGui::failuresReported()
{
    QFETCH(int, command);
    QFETCH(QString, statement);
    const QByteArray bmp = encoded(solid(Qt::red, 5, 5), "BMP");
    addRow(kContract, "甲", ".bmp", bmp);
    ScanPage page;
    page.setContract(kContract);
    page.setCurrentIndex(0);
    // Statements starting with the prefix fail: add fails on the INSERT, replace and rename on the
    // UPDATE, delete on the DELETE.
    m_dm->db().setFailureInjector(
        [statement](const QString& sql) { return sql.startsWith(statement); });
    switch (command) {
    case 0: {
        const QString path = m_exe->file("新页.bmp");
        QVERIFY(solid(Qt::green, 8, 8).save(path, "BMP"));
        m_ui->queueFile(path);
        answerName(QStringLiteral("新页"));
        page.addScan();
        break;
    }
    case 1:
        // A hook stands in for the window and answers OK with a new name and a blue picture, so
        // the page tries to update the row.
        TfrmImageDisp::setHook([](const QString&, const QImage&) {
            return TfrmImageDisp::Result{true, QStringLiteral("乙.bmp"), solid(Qt::blue, 6, 6)};
        });
        page.viewOrReplace();
        break;
    case 2:
        answerName(QStringLiteral("乙"));
        page.renameScan();
        break;
    case 3:
        // Yes to the delete question.
        m_ui->queueAnswer(1);
        page.deleteScan();
        break;
    }
    // The injector is removed before the checks, since rows() reads through the same database.
    m_dm->db().setFailureInjector({});
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QCOMPARE(m_ui->lastText(), QStringLiteral("操作失败，请检查数据连接... "));
    const QList<ScannedPage> stored = rows();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].fileName, QStringLiteral("甲"));
    // The stored bytes are exactly the original ones.
    QCOMPARE(stored[0].image, bmp);
    // The page still lists the stored row under its old name.
    QCOMPARE(page.count(), 1);
    QCOMPARE(page.findChild<QListWidget*>("lvScans")->item(0)->text(), QStringLiteral("甲"));
}

void TstScansGui::replaceJpegByBitmap()
{
    const QColor red(220, 30, 30);
    addRow(kContract, "封面", ".jpg", encoded(solid(red, 20, 10), "JPEG"));
    ScanPage page;
    page.setContract(kContract);
    page.setCurrentIndex(0);
    QString givenName;
    QImage givenImage;
    // The hook records the name with its extension and the decoded picture it is given, then
    // answers OK with a path and a 12 x 6 blue picture.
    TfrmImageDisp::setHook([&](const QString& name, const QImage& image) {
        givenName = name;
        givenImage = image;
        return TfrmImageDisp::Result{true, QStringLiteral("/somewhere/扫描.新.bmp"),
                                     solid(Qt::blue, 12, 6)};
    });
    page.viewOrReplace();
    QCOMPARE(givenName, QStringLiteral("封面.jpg"));
    QCOMPARE(givenImage.size(), QSize(20, 10));
    QVERIFY(near(givenImage.pixel(10, 5), red));
    QVERIFY(m_ui->messages().isEmpty());

    const QList<ScannedPage> stored = rows();
    QCOMPARE(stored.size(), 1);
    // From the returned path the folder and everything from the first dot go: /somewhere/扫描.新.bmp
    // is stored as name 扫描, with extension .bmp from the last dot.
    QCOMPARE(stored[0].fileName, QStringLiteral("扫描"));
    QCOMPARE(stored[0].fileExt, QStringLiteral(".bmp"));
    // The bytes are a real bitmap starting with BM, no longer the JPEG.
    QVERIFY(stored[0].image.startsWith("BM"));
    QCOMPARE(formatOfBytes(stored[0].image), QByteArray("bmp"));
    QCOMPARE(page.findChild<QListWidget*>("lvScans")->item(0)->text(), QStringLiteral("扫描"));
    // The thumbnail is rebuilt from the new picture.
    QVERIFY(near(thumbnailAt(page, 0).pixel(40, 40), Qt::blue, 2));
}

void TstScansGui::viewWithoutChangeStoresNothing()
{
    const QByteArray jpeg = encoded(solid(Qt::red, 20, 10), "JPEG");
    addRow(kContract, "封面", ".jpg", jpeg);
    ScanPage page;
    page.setContract(kContract);
    page.setCurrentIndex(0);
    int opened = 0;
    // Answers OK with exactly the name and picture it was given.
    TfrmImageDisp::setHook([&](const QString& name, const QImage& image) {
        ++opened;
        return TfrmImageDisp::Result{true, name, image};
    });
    page.viewOrReplace();
    QCOMPARE(opened, 1);
    // Unchanged name and picture store nothing, so the JPEG bytes are not re-encoded.
    QCOMPARE(rows()[0].image, jpeg);
    QCOMPARE(rows()[0].fileExt, QStringLiteral(".jpg"));

    // The same name with another picture (a file of the same name) is stored.
    TfrmImageDisp::setHook([&](const QString&, const QImage&) {
        // The file part of the returned path equals the row's name and extension, but the picture
        // differs, and that alone is stored.
        return TfrmImageDisp::Result{true, QStringLiteral("/tmp/封面.jpg"),
                                     solid(Qt::green, 20, 10)};
    });
    page.viewOrReplace();
    QVERIFY(rows()[0].image != jpeg);
    QCOMPARE(formatOfBytes(rows()[0].image), QByteArray("jpeg"));
    // The new bytes are JPEG again and decode as green.
    QVERIFY(near(ScanStore::decode(rows()[0].image, ".jpg").pixel(10, 5), Qt::green));
}

void TstScansGui::replaceKeepsTheSelection()
{
    const QByteArray bmp = encoded(solid(Qt::red, 5, 5), "BMP");
    addRow(kContract, "甲", ".bmp", bmp);
    addRow(kContract, "乙", ".bmp", bmp);
    addRow(kContract, "丙", ".bmp", bmp);
    ScanPage page;
    page.setContract(kContract);
    page.setCurrentIndex(1);
    TfrmImageDisp::setHook([](const QString&, const QImage&) {
        return TfrmImageDisp::Result{true, QStringLiteral("新乙.jpeg"), solid(Qt::blue, 5, 5)};
    });
    page.viewOrReplace();
    // Row 1 stays current after the replace, and only that row changes.
    QCOMPARE(page.currentIndex(), 1);
    QCOMPARE(rows()[1].fileName, QStringLiteral("新乙"));
    QCOMPARE(rows()[1].fileExt, QStringLiteral(".jpeg"));
    QCOMPARE(formatOfBytes(rows()[1].image), QByteArray("jpeg"));
    QCOMPARE(rows()[0].fileName, QStringLiteral("甲"));
    QCOMPARE(rows()[2].fileName, QStringLiteral("丙"));
}

void TstScansGui::doubleClickActivates()
{
    addRow(kContract, "甲", ".bmp", encoded(solid(Qt::red, 5, 5), "BMP"));
    ScanPage page;
    // A sized, visible page, so the item has a real rectangle to click.
    page.resize(400, 300);
    page.setContract(kContract);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy spy(&page, &ScanPage::activated);
    auto* view = page.findChild<QListWidget*>("lvScans");
    const QPoint centre = view->visualItemRect(view->item(0)).center();
    // The first click selects the item; the double click then emits activated exactly once.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(page.currentIndex(), 0);
}

// The window answered OK, but there is nothing a page can store: the row
// stays as it is and the operator is told.
void TstScansGui::saveStoresNothing_data()
{
    // name and picture are what the window answers, accepted is OK or Cancel. Every accepted row
    // lacks a name, a picture or an accepted extension, and each gives one information message;
    // the cancelled row gives none.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::newRow("cleared") << QString() << false << true << "图片或图片名称为空，没有保存！";
    QTest::newRow("picture, no name")
        << QString() << true << true << "图片或图片名称为空，没有保存！";
    QTest::newRow("name, no picture")
        << "新.bmp" << false << true << "图片或图片名称为空，没有保存！";
    QTest::newRow("gif") << "/tmp/新.gif" << true << true
                         << "图片名称“新.gif”不是 .bmp、.jpg 或 .jpeg 文件，没有保存！";
    QTest::newRow("png") << "新.PNG" << true << true
                         << "图片名称“新.PNG”不是 .bmp、.jpg 或 .jpeg 文件，没有保存！";
    QTest::newRow("no extension") << "新" << true << true
                                  << "图片名称“新”不是 .bmp、.jpg 或 .jpeg 文件，没有保存！";
    // Cancel: nothing, silently, whatever the window held.
    QTest::newRow("cancelled") << "新.bmp" << true << false << QString();
}

void TstScansGui::saveStoresNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, picture);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    const QByteArray jpeg = encoded(solid(Qt::red, 20, 10), "JPEG");
    addRow(kContract, "封面", ".jpg", jpeg);
    ScanPage page;
    page.setContract(kContract);
    page.setCurrentIndex(0);
    TfrmImageDisp::setHook([&](const QString&, const QImage&) {
        return TfrmImageDisp::Result{accepted, name, picture ? solid(Qt::blue, 8, 8) : QImage()};
    });
    page.viewOrReplace();
    if (message.isEmpty()) {
        QVERIFY(m_ui->messages().isEmpty());
    } else {
        QCOMPARE(m_ui->texts(), QStringList{message});
        QCOMPARE(m_ui->lastKind(), int(mkInfo));
    }
    // Whatever the answer, the row is exactly as inserted.
    const QList<ScannedPage> stored = rows();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].fileName, QStringLiteral("封面"));
    QCOMPARE(stored[0].fileExt, QStringLiteral(".jpg"));
    QCOMPARE(stored[0].image, jpeg);
}

void TstScansGui::imageWindowZoom()
{
    TfrmImageDisp window;
    // A 200 x 100 picture starts at level 9, factor 1, shown at its own size.
    window.setImage("页.bmp", solid(Qt::red, 200, 100));
    QCOMPARE(window.windowTitle(), QStringLiteral("图像显示"));
    QCOMPARE(window.zoomLevel(), 9);
    QCOMPARE(window.zoomFactor(), 1.0);
    auto* picture = window.findChild<QLabel*>("lblImage");
    QCOMPARE(picture->size(), QSize(200, 100));
    QAction* in = window.action("actZoomIn");
    QAction* out = window.action("actZoomOut");
    QVERIFY(in && out);
    auto* percent = window.findChild<QLabel*>("lblStatus4");
    QCOMPARE(percent->text(), QStringLiteral("100%"));

    // Six steps up from level 9 reach the top, level 15 at factor 10: 200 x 100 becomes 2000 x
    // 1000 and zoom in is disabled.
    const double upward[] = {1.5, 2, 3, 5, 7, 10};
    for (double f : upward) {
        QVERIFY(in->isEnabled());
        in->trigger();
        QCOMPARE(window.zoomFactor(), f);
    }
    QCOMPARE(window.zoomLevel(), 15);
    QVERIFY(!in->isEnabled());
    QVERIFY(out->isEnabled());
    QCOMPARE(picture->size(), QSize(2000, 1000));
    QCOMPARE(percent->text(), QStringLiteral("1000%"));
    // Zooming in at the top is ignored.
    in->trigger();
    QCOMPARE(window.zoomLevel(), 15);

    // Original size returns to level 9 from any level.
    window.action("actOriginalSize")->trigger();
    QCOMPARE(window.zoomFactor(), 1.0);
    QVERIFY(in->isEnabled());
    // Eight steps down reach level 1 at factor 0.05 and disable zoom out. The whole ladder is
    // 0.05, 0.07, 0.1, 0.15, 0.2, 0.3, 0.5, 0.7, 1, 1.5, 2, 3, 5, 7 and 10.
    const double downward[] = {0.7, 0.5, 0.3, 0.2, 0.15, 0.1, 0.07, 0.05};
    for (double f : downward) {
        QVERIFY(out->isEnabled());
        out->trigger();
        QCOMPARE(window.zoomFactor(), f);
    }
    QCOMPARE(window.zoomLevel(), 1);
    QVERIFY(!out->isEnabled());
    QVERIFY(in->isEnabled());
    // 200 x 0.07 = 14, 100 x 0.05 = 5: each side rounded.
    QCOMPARE(picture->size(), QSize(10, 5));
    QCOMPARE(percent->text(), QStringLiteral("5%"));
    // One step up from level 1 gives 0.07: 200 x 0.07 = 14 and 100 x 0.07 = 7.
    in->trigger();
    QCOMPARE(picture->size(), QSize(14, 7));
    QVERIFY(out->isEnabled());
    // Status label 2 holds the name, 3 the pixel size and 4 the percentage.
    QCOMPARE(window.findChild<QLabel*>("lblStatus2")->text(), QStringLiteral("页.bmp"));
    QCOMPARE(window.findChild<QLabel*>("lblStatus3")->text(), QStringLiteral("200x100"));
}

void TstScansGui::imageWindowCentresSmallPicture()
{
    TfrmImageDisp window;
    window.resize(500, 400);
    window.setImage("页.bmp", solid(Qt::red, 100, 40));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* area = window.findChild<QScrollArea*>("saImage");
    auto* picture = window.findChild<QLabel*>("lblImage");
    const QSize viewport = area->viewport()->size();
    // The 100 x 40 picture is centred in the viewport on both axes.
    QCOMPARE(picture->pos(), QPoint((viewport.width() - 100) / 2, (viewport.height() - 40) / 2));
    // Wider than the area: at its left edge, still centred from top to
    // bottom.
    for (int i = 0; i < 4; ++i)
        window.zoomIn();
    // Lets the pending layout run before sizes and positions are read.
    QCoreApplication::processEvents();
    // Four steps up from factor 1 (1.5, 2, 3, 5) make 100 x 40 into 500 x 200, wider than the
    // viewport of a 500-wide window.
    QCOMPARE(picture->size(), QSize(500, 200));
    QCOMPARE(picture->pos().x(), 0);
    const int height = area->viewport()->height();
    QVERIFY(height > 200);
    QCOMPARE(picture->pos().y(), (height - 200) / 2);
}

void TstScansGui::imageWindowLoadsFromFile()
{
    const QString path = m_exe->file("替换.bmp");
    QVERIFY(solid(Qt::blue, 30, 40).save(path, "BMP"));
    // The file answer is queued before the load action runs.
    m_ui->queueFile(path);
    TfrmImageDisp window;
    window.setImage("页.jpg", solid(Qt::red, 10, 10));
    // Zoomed to level 10 first, to show that loading returns to level 9.
    window.zoomIn();
    window.action("actLoad")->trigger();
    // The name becomes the full path of the loaded file.
    QCOMPARE(window.imageName(), path);
    QCOMPARE(window.image().size(), QSize(30, 40));
    QVERIFY(near(window.image().pixel(5, 5), Qt::blue, 2));
    QCOMPARE(window.zoomLevel(), 9);
    QCOMPARE(window.findChild<QLabel*>("lblStatus2")->text(), path);
    QCOMPARE(window.findChild<QLabel*>("lblStatus3")->text(), QStringLiteral("30x40"));
    QCOMPARE(m_ui->dialogs().size(), 1);
    QCOMPARE(m_ui->dialogs().first().type, QStringLiteral("open"));
    QCOMPARE(m_ui->dialogs().first().filter,
             QStringLiteral("Image Files (*.bmp *.jpg *.jpeg);;Bitmap Files (*.jpg *.jpeg);;"
                            "Bitmap Files (*.bmp)"));
    QVERIFY(m_ui->messages().isEmpty());
    // Cancelling the file dialog changes nothing.
    m_ui->queueFile(QString());
    // loadFromFile returns false and keeps the previous picture and name.
    QVERIFY(!window.loadFromFile());
    QCOMPARE(window.imageName(), path);
    QCOMPARE(window.image().size(), QSize(30, 40));
}

void TstScansGui::imageWindowRefusesDamagedFile()
{
    const QString path = m_exe->file("坏.jpg");
    writeFile(path, "not a jpeg");
    TfrmImageDisp window;
    window.setImage("页.bmp", solid(Qt::red, 10, 10));
    m_ui->queueFile(path);
    // The refused load returns false with one error naming the path.
    QVERIFY(!window.loadFromFile());
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QCOMPARE(m_ui->lastText(), QStringLiteral("读取文件：%1时发生错误！\n"
                                              "该文件不是标准格式的文件，或者该文件已经被损坏！")
                                   .arg(path));
    // The picture stays; the name is already the file's.
    QCOMPARE(window.image().size(), QSize(10, 10));
    QCOMPARE(window.imageName(), path);
    QCOMPARE(window.findChild<QLabel*>("lblStatus2")->text(), path);
}

// What the modal window answers, by the way it is left.
void TstScansGui::imageWindowAnswers_data()
{
    // steps are action names triggered in order, or close and esc to close the window or press
    // Escape. The result carries the original name and picture unless the window was saved after a
    // change; after Clear then Save the name is empty and the picture 0 x 0.
    QTest::addColumn<QString>("steps"); // actions triggered in order
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name"); // "<path>" for the loaded file
    QTest::addColumn<QSize>("size");
    QTest::newRow("保存") << "actSave" << true << "页.jpg" << QSize(10, 10);
    QTest::newRow("载入, 保存") << "actLoad actSave" << true << "<path>" << QSize(30, 40);
    QTest::newRow("载入, 取消") << "actLoad actCancel" << false << "页.jpg" << QSize(10, 10);
    QTest::newRow("载入, close") << "actLoad close" << false << "页.jpg" << QSize(10, 10);
    QTest::newRow("清空, 保存") << "actClear actSave" << true << "" << QSize(0, 0);
    QTest::newRow("清空, 取消") << "actClear actCancel" << false << "页.jpg" << QSize(10, 10);
    QTest::newRow("Esc") << "actLoad esc" << false << "页.jpg" << QSize(10, 10);
}

void TstScansGui::imageWindowAnswers()
{
    QFETCH(QString, steps);
    QFETCH(bool, accepted);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QString path = m_exe->file("载入.bmp");
    QVERIFY(solid(Qt::blue, 30, 40).save(path, "BMP"));
    m_ui->queueFile(path);
    QString objectName;
    // Runs the steps on the modal image window once open() has shown it; the object name records
    // which widget that was.
    onModalInThisTest([&](QWidget* w) {
        objectName = w->objectName();
        auto* window = qobject_cast<TfrmImageDisp*>(w);
        for (const QString& step : steps.split(' ')) {
            if (step == "close")
                w->close();
            else if (step == "esc")
                QTest::keyClick(w, Qt::Key_Escape);
            else
                window->action(step)->trigger();
        }
    });
    // open() blocks until the window is closed, then returns its answer.
    const TfrmImageDisp::Result result = TfrmImageDisp::open("页.jpg", solid(Qt::red, 10, 10));
    QCOMPARE(objectName, QStringLiteral("TfrmImageDisp"));
    QCOMPARE(result.accepted, accepted);
    QCOMPARE(result.name, name == "<path>" ? path : name);
    QCOMPARE(result.image.size(), size);
}

void TstScansGui::imageWindowExports_data()
{
    // filter is the index of the chosen save-filter entry: 0 JPEG, 1 bitmap, 2 GIF. The written
    // file takes that entry's extension in lower case, replacing only the last extension typed or
    // adding one: a.b.jpeg with entry 1 becomes a.b.bmp, 导出 with entry 0 becomes 导出.jpg.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter"); // entry of the filter chosen
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpeg over bmp") << "导出.bmp" << 0 << "导出.jpg" << QByteArray("jpeg");
    QTest::newRow("jpeg, no extension") << "导出" << 0 << "导出.jpg" << QByteArray("jpeg");
    QTest::newRow("bitmap over jpeg") << "a.b.jpeg" << 1 << "a.b.bmp" << QByteArray("bmp");
    QTest::newRow("gif") << "导出.jpg" << 2 << "导出.gif" << QByteArray("gif");
    QTest::newRow("gif kept") << "动图.GIF" << 2 << "动图.gif" << QByteArray("gif");
}

void TstScansGui::imageWindowExports()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    // A BMP file loaded, then written in the chosen format.
    const QString source = m_exe->file("源.bmp");
    // Left half red, right half blue, so the written file must keep the picture's layout, not only
    // its colour.
    QImage colours(40, 20, QImage::Format_RGB32);
    colours.fill(QColor(200, 30, 30));
    for (int x = 20; x < 40; ++x)
        for (int y = 0; y < 20; ++y)
            colours.setPixel(x, y, qRgb(30, 60, 220));
    QVERIFY(colours.save(source, "BMP"));
    TfrmImageDisp window;
    window.setImage("页.jpg", solid(Qt::white, 4, 4));
    m_ui->queueFile(source);
    // The loaded file replaces the 4 x 4 white picture, so the export writes the two-colour one.
    QVERIFY(window.loadFromFile());

    const QStringList entries = TfrmImageDisp::exportFilter().split(";;");
    QCOMPARE(entries.size(), 3);
    // Files present before the export, to show afterwards that exactly one new file appeared.
    const QStringList filesBefore = QDir(m_exe->path()).entryList(QDir::Files);
    m_ui->queueSave(m_exe->file(typed), entries.at(filter));
    window.action("actExport")->trigger();
    QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->texts().join('|')));
    QCOMPARE(m_ui->dialogs().last().type, QStringLiteral("save"));
    QCOMPARE(m_ui->dialogs().last().filter,
             QStringLiteral("Bitmap Files (*.jpg *.jpeg);;Bitmap Files (*.bmp);;"
                            "Bitmap Files (*.gif)"));
    const QString path = m_exe->file(written);
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    // When the extension changed, nothing exists under the typed name.
    if (typed != written)
        QVERIFY(!QFileInfo::exists(m_exe->file(typed)));
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    const QImage back = reader.read();
    QCOMPARE(back.size(), QSize(40, 20));
    // Tolerance 16 allows for JPEG loss and the GIF palette.
    QVERIFY(near(back.pixel(5, 10), QColor(200, 30, 30), 16));
    QVERIFY(near(back.pixel(35, 10), QColor(30, 60, 220), 16));
    // Nothing is left beside it under a temporary name.
    QStringList expected = filesBefore;
    expected << written;
    expected.sort();
    QStringList now = QDir(m_exe->path()).entryList(QDir::Files);
    now.sort();
    QCOMPARE(now, expected);
}

void TstScansGui::imageWindowExportAsksBeforeReplacingOtherFile()
{
    // The dialog asked about a.png; a.jpg is another file that exists.
    const QString other = m_exe->file("a.jpg");
    writeFile(other, "keep me");
    TfrmImageDisp window;
    window.setImage("页.bmp", solid(Qt::red, 10, 10));
    // With no filter chosen the export goes to the JPEG name, so the replace question is about
    // a.jpg.
    m_ui->queueSave(m_exe->file("a.png"), QString());
    // 2 declines; the file keeps its text and export returns false.
    m_ui->queueAnswer(2);
    QVERIFY(!window.exportToFile());
    QCOMPARE(m_ui->lastKind(), int(mkQuestion));
    QCOMPARE(m_ui->lastText(), QStringLiteral("文件“%1”已经存在，要替换它吗？").arg(other));
    QCOMPARE(snapshotOf(other).bytes, QByteArray("keep me"));
    m_ui->queueSave(m_exe->file("a.png"), QString());
    // 1 accepts, and a JPEG now replaces the text.
    m_ui->queueAnswer(1);
    QVERIFY(window.exportToFile());
    QCOMPARE(QImageReader(other).format(), QByteArray("jpeg"));

    // After "清空" there is nothing to write, and no dialog is shown.
    window.clearImage();
    m_ui->clear();
    QVERIFY(!window.exportToFile());
    QVERIFY(m_ui->dialogs().isEmpty());
    QCOMPARE(m_ui->texts(), QStringList{"没有可以输出的图片！"});
}

void TstScansGui::imageWindowMenusAndKeys()
{
    TfrmImageDisp window;
    auto* menu = window.findChild<QMenuBar*>("mnuImage");
    QVERIFY(menu);
    QStringList titles;
    for (QAction* a : menu->actions())
        titles << a->text();
    QCOMPARE(titles, (QStringList{"编辑", "缩放"}));
    auto texts = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            out << a->text();
        return out;
    };
    QCOMPARE(texts(window.findChild<QMenu*>("mnuEdit")),
             (QStringList{"载入", "输出", "清空", "保存", "取消"}));
    QCOMPARE(texts(window.findChild<QMenu*>("mnuZoom")),
             (QStringList{"放大", "缩小", "原始尺寸", "全屏"}));
    QVERIFY(window.findChild<QToolBar*>("tbImage"));
    // The status bar carries exactly four labels.
    QCOMPARE(window.findChild<QStatusBar*>("sbImage")->findChildren<QLabel*>().size(), 4);

    window.resize(300, 250);
    // A 1000 x 900 picture in a 300 x 250 window, so both scroll bars have room to move.
    window.setImage("大.bmp", solid(Qt::red, 1000, 900));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* area = window.findChild<QScrollArea*>("saImage");
    QScrollBar* v = area->verticalScrollBar();
    QScrollBar* h = area->horizontalScrollBar();
    area->setFocus();
    // Page keys move by a page step and arrow keys by a single step; up then page up return to the
    // top.
    QTest::keyClick(area, Qt::Key_PageDown);
    QCOMPARE(v->value(), v->pageStep());
    QTest::keyClick(area, Qt::Key_Down);
    QCOMPARE(v->value(), v->pageStep() + v->singleStep());
    QTest::keyClick(area, Qt::Key_Up);
    QTest::keyClick(area, Qt::Key_PageUp);
    QCOMPARE(v->value(), 0);
    QTest::keyClick(area, Qt::Key_Right);
    QCOMPARE(h->value(), h->singleStep());
    QTest::keyClick(area, Qt::Key_Left);
    QCOMPARE(h->value(), 0);
    // Backspace, Space and "/" show the original size, wherever the focus is.
    const struct
    {
        Qt::Key key;
        QWidget* target;
    } originals[] = {{Qt::Key_Backspace, area}, {Qt::Key_Space, area}, {Qt::Key_Slash, &window}};
    // Each key follows one zoom in to level 10 and brings the window back to level 9; slash works
    // with the window itself focused, not only the scroll area.
    for (const auto& o : originals) {
        window.zoomIn();
        QCOMPARE(window.zoomLevel(), 10);
        QTest::keyClick(o.target, o.key);
        QCOMPARE(window.zoomLevel(), 9);
    }
    // Esc outside the full screen closes the window (Cancel).
    QTest::keyClick(area, Qt::Key_Escape);
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QVERIFY(!window.isVisible());
}

void TstScansGui::imageWindowFullScreen()
{
    TfrmImageDisp window;
    window.resize(400, 300);
    window.setImage("页.bmp", solid(Qt::red, 200, 100));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The normal geometry, compared after leaving full screen.
    const QRect normal = window.geometry();
    window.zoomIn();
    // Entering full screen resets the zoom to level 9, drops the frame and hides the menu, tool
    // and status bars.
    window.action("actFullScreen")->trigger();
    QVERIFY(window.isFullScreenView());
    QVERIFY(window.isVisible());
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.zoomLevel(), 9);
    auto* area = window.findChild<QScrollArea*>("saImage");
    const QRect screen = window.screen()->geometry();
    // The scroll area reaches 2 pixels past each screen edge: its rectangle equals the screen's
    // grown by 2 on every side.
    QCOMPARE(QRect(area->mapToGlobal(QPoint(0, 0)), area->size()), screen.adjusted(-2, -2, 2, 2));
    QVERIFY(!window.findChild<QMenuBar*>("mnuImage")->isVisible());
    QVERIFY(!window.findChild<QToolBar*>("tbImage")->isVisible());
    QVERIFY(!window.findChild<QStatusBar*>("sbImage")->isVisible());
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Esc comes back and leaves the window open.
    window.zoomIn();
    // The zoom in just before Escape shows that leaving also resets to level 9.
    QTest::keyClick(area, Qt::Key_Escape);
    QVERIFY(!window.isFullScreenView());
    QVERIFY(window.isVisible());
    QVERIFY(!(window.windowFlags() & Qt::FramelessWindowHint));
    QCOMPARE(window.geometry(), normal);
    QCOMPARE(window.zoomLevel(), 9);
    QVERIFY(window.findChild<QMenuBar*>("mnuImage")->isVisible());
    QVERIFY(window.findChild<QToolBar*>("tbImage")->isVisible());
    QVERIFY(window.findChild<QStatusBar*>("sbImage")->isVisible());
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

void TstScansGui::screenshot()
{
    SCREENSHOTS_ONLY();
    const QColor colours[] = {QColor(200, 40, 40), QColor(40, 120, 200), QColor(60, 170, 80)};
    addRow(kContract, "合同封面", ".jpg", encoded(solid(colours[0], 120, 80), "JPEG"));
    addRow(kContract, "第二页", ".bmp", encoded(solid(colours[1], 60, 90), "BMP"));
    // The GIF row shows the placeholder thumbnail.
    addRow(kContract, "签字页", ".gif", QByteArray("GIF89a"));
    addRow(kContract, "附图", ".jpeg", encoded(solid(colours[2], 90, 90), "JPEG"));
    ScanPage page;
    page.resize(420, 160);
    page.setContract(kContract);
    page.setCurrentIndex(1);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.count(), 4);
    saveScreenshot(&page, "scans");

    // The image window at 200%, and over the whole screen.
    QImage picture(160, 110, QImage::Format_RGB32);
    picture.fill(QColor(250, 250, 245));
    QPainter p(&picture);
    p.setPen(QPen(QColor(40, 40, 120), 2));
    p.drawRect(picture.rect().adjusted(6, 6, -7, -7));
    p.setFont(QFont("Noto Sans CJK SC", 12));
    p.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("合同封面\n第一页"));
    p.end();
    TfrmImageDisp window;
    window.resize(520, 360);
    window.setImage("合同封面.jpg", picture);
    // Two steps up from factor 1, 1.5 then 2, give the 200% view.
    window.zoomIn();
    window.zoomIn();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.zoomFactor(), 2.0);
    saveScreenshot(&window, "TfrmImageDisp-200");
    window.setFullScreenView(true);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    saveScreenshot(&window, "TfrmImageDisp-fullscreen");
}

// QTEST_MAIN builds the QApplication the widgets need and runs every private slot; the moc include
// supplies this class's meta-object.
QTEST_MAIN(TstScansGui)
#include "tst_scans_gui.moc"
