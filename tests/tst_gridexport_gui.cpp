/*
 * Checks the grid's export to an xlsx workbook and its printed pages. The export tests call
 * ExportGridToExcel with m_ui queued with file names, replace answers and cancel points; they then
 * read back the dialogs and messages m_ui recorded, the URLs sent to the desktop opener installed
 * in init, and the workbook through XlsxReadBack. The print tests build a GridPrintLayout on a
 * TextPage, whose engine keeps each drawn text with its position, so they can check what was
 * printed and where. init gives every test a new folder, sample database, grid and fixed clock;
 * cleanup removes the injected hooks before deleting the objects.
 */
#include "common/DataGrid.h"
#include "common/GridExport.h"
#include "common/GridPrint.h"
#include "common/XlsxExport.h"
#include "data/Database.h"
#include "platform/Clock.h"
#include "platform/DesktopOpener.h"
#include "platform/QtUserDialogs.h"
#include "platform/ScriptedDialogs.h"
#include "support/ExportSamples.h"
#include "support/TestSupport.h"
#include "support/XlsxReadBack.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// A page that keeps the text drawn on it, with where it was drawn.
class TextEngine : public QPaintEngine
{
public:
    // One piece of text as drawText handed it over, with the point passed in for it.
    struct Item
    {
        QPointF at;
        QString text;
    };
    // Claiming every feature keeps QPainter from emulating any of them, so text reaches
    // drawTextItem as text instead of as paths.
    TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // There is no output to open or close, so a painter can begin and end on this engine any
    // number of times.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Pen, font and transform changes are ignored; only text and its point are kept.
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Only text is recorded; pixmaps, polygons, paths, lines and rectangles are dropped by the
    // empty overrides around it.
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        items.append({p, item.text()});
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    // A type of its own, so no code that checks for a known engine type treats this one as that
    // type.
    Type type() const override { return QPaintEngine::User; }

    // Grows with each painted page and is never cleared, so one TextPage should take one paintPage
    // call when its text is checked.
    QList<Item> items;
};

// A paint device of fixed A4 page metrics whose single engine collects the drawn text for the
// print tests.
class TextPage : public QPaintDevice
{
public:
    // A4 less 12 mm margins at 300 dpi.
    TextPage() = default;
    // The same engine every time, so all painters on this page add to one list.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<TextEngine::Item>& items() const { return m_engine.items; }
    // Everything drawn, in drawing order; pieces of one line join up.
    QString text() const
    {
        // The pieces are joined with no separator, so a string split across several draw calls is
        // still found by contains().
        QString all;
        for (const auto& i : m_engine.items)
            all += i.text;
        return all;
    }
    // Where a text starts; -1 when it was not drawn as one piece.
    double yOf(const QString& piece) const
    {
        // The first piece that contains the text wins; a text split across pieces, or not drawn at
        // all, gives -1.
        for (const auto& i : m_engine.items) {
            if (i.text.contains(piece))
                return i.at.y();
        }
        return -1;
    }
    static constexpr int kDpi = 300;
    // 210 mm less 2 × 12 mm is 186 mm; 186 / 25.4 × 300 ≈ 2196.9, rounded to 2197 dots.
    static constexpr int kWidth = 2197;
    // 297 mm less 24 mm is 273 mm; 273 / 25.4 × 300 ≈ 3224.4, so 3224 dots.
    static constexpr int kHeight = 3224;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return kWidth;
        case PdmHeight:
            return kHeight;
        case PdmWidthMM:
            // Integer arithmetic truncates: 2197 × 254 / 3000 = 186, and for the height 3224 × 254
            // / 3000 = 272, one millimetre short of 273.
            return kWidth * 254 / (kDpi * 10);
        case PdmHeightMM:
            return kHeight * 254 / (kDpi * 10);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kDpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            // Reported as unlimited colours for a 32-bit device.
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The scaled ratio is the ratio (1) times the scale factor Qt expects.
            return int(devicePixelRatioFScale());
        }
        // Any other metric reads as 0.
        return 0;
    }

private:
    // Mutable because paintEngine() is const yet must hand out a writable engine.
    mutable TextEngine m_engine;
};

// Pictures of the first two pages in the folder named by CONTRACT_SCREENSHOTS,
// when it is set, to look at the print.
void savePagePictures(const RecordModel& model, const GridColumns& columns,
                      const GridPrintOptions& options, const QString& name)
{
    // Unset or empty variable means no pictures: the test runs the same either way.
    const QString folder = qEnvironmentVariable("CONTRACT_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // mkpath creates the folder and any missing parents, and does nothing if it already exists.
    QDir().mkpath(folder);
    // 210 mm and 297 mm at 150 dpi give 1240 × 1754 pixels.
    QImage probe(1240, 1754, QImage::Format_RGB32); // A4 at 150 dpi
    // 150 dots per inch / 0.0254 m ≈ 5906 dots per metre, so fonts and margins scale as on a 150
    // dpi page.
    probe.setDotsPerMeterX(5906);
    probe.setDotsPerMeterY(5906);
    // Laid out against the probe's size and resolution, so page breaks match the picture.
    const GridPrintLayout layout(model, columns, options, &probe);
    for (int p = 0; p < qMin(2, layout.pageCount()); ++p) {
        // Each page starts as a copy of the probe, which keeps its resolution, and is filled
        // white.
        QImage page = probe;
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            layout.paintPage(painter, p);
        }
        // Files are named like "gridprint_mode0_p1.png", counting pages from 1.
        page.save(QDir(folder).filePath(QString("%1_p%2.png").arg(name).arg(p + 1)));
    }
}

} // namespace

// The grid's export to a workbook and its print.
class TstGridExportGui : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void exportWritesTheChosenFileAndOpensIt();
    void exportTellsThePathWhenNoProgramOpensIt();
    void exportWithoutShowOpensNothing();
    void exportCancelledDoesNothing();
    void nameWithoutSuffixAsksAboutTheRealFile_data();
    void nameWithoutSuffixAsksAboutTheRealFile();
    void saveDialogAddsTheSuffixItself_data();
    void saveDialogAddsTheSuffixItself();
    void exportFailureIsAnError();
    void exportReportsItsProgress();
    void stoppedExportLeavesNoFile_data();
    void stoppedExportLeavesNoFile();
    void footerText_data();
    void footerText();
    void pageTexts_data();
    void pageTexts();
    void blankHeaderLeavesTheHeaderEmpty();
    void titlesOnEveryPageAndTheSumOnTheLast();
    void rowsGrowOnlyInMode0();
    void printsToPdfInBothModes_data();
    void printsToPdfInBothModes();
    void printGridPassesItsChoices();
    void printGridShowsThePreview();

private:
    // Holds the sample database and the exported files; deleted, with its contents, in cleanup.
    QTemporaryDir* m_dir = nullptr;
    Database* m_db = nullptr;
    // Answers the dialogs of each export from queued values and records what was shown.
    ScriptedDialogs* m_ui = nullptr;
    DataGrid* m_grid = nullptr;
    // URLs given to the desktop opener, in order; empty when nothing was opened.
    QList<QUrl> m_opened;
    // What the opener returns; false stands for a desktop with no program for the file.
    bool m_openAnswer = true;
    // Adds rows and gives those whose code starts with L a long note, then reloads the grid.
    void addLongNotes(int rows);
};

void TstGridExportGui::init()
{
    m_dir = new QTemporaryDir;
    m_db = new Database("gridexport-gui");
    // QVERIFY returns from init on failure, and QtTest then skips the test function.
    QVERIFY(createExportSample(*m_db, m_dir->filePath("sample.db")));
    m_ui = new ScriptedDialogs;
    m_grid = new DataGrid;
    m_grid->resize(900, 400);
    m_grid->model()->setRecords(exportSampleRecords(*m_db));
    m_grid->setColumns(exportSampleColumns());
    // Blanks end dates before 1901 or after 2999; pageTexts counts on this for the dates
    // 1900-08-14 and 3000-08-14.
    m_grid->model()->setDateRule("F_endDate",
                                 RecordModel::BlankBefore1901 | RecordModel::BlankAfter2999);
    m_opened.clear();
    m_openAnswer = true;
    // The lambda records each URL and answers with m_openAnswer, read at call time, so a test can
    // change it after init.
    setDesktopOpener([this](const QUrl& url) {
        m_opened << url;
        return m_openAnswer;
    });
    // A fixed now, so the "date" footer prints 2024年03月05日 in every run.
    Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
}

void TstGridExportGui::cleanup()
{
    // Hooks are cleared first because the opener lambda captures this.
    setDesktopOpener({});
    setPrintPreviewRunner({});
    Clock::reset();
    // The grid goes before the database it was loaded from, and the folder last.
    delete m_grid;
    delete m_ui;
    delete m_db;
    delete m_dir;
}

void TstGridExportGui::addLongNotes(int rows)
{
    // The new rows come from addManyRows; only those whose code starts with L receive the note.
    QVERIFY(addManyRows(*m_db, rows));
    QVERIFY(m_db->exec(
        "UPDATE t_sample SET F_note = :n WHERE F_code LIKE 'L%'",
        {{":n", QString("这是一段很长的备注，用来检查打印时行高是否随文字增加。").repeated(6)}}));
    // The model keeps the records it was given, so it is reloaded to see the new notes.
    m_grid->model()->setRecords(exportSampleRecords(*m_db));
}

// ---- Export

void TstGridExportGui::exportWritesTheChosenFileAndOpensIt()
{
    // The operator moved "合同名称" to the front.
    QHeaderView* h = m_grid->view()->horizontalHeader();
    // Moves the column at logical index 2 to the front; the export follows this visual order.
    h->moveSection(h->visualIndex(2), 0);
    const QString chosen = m_dir->filePath("合同清单"); // typed without the suffix
    // The queued name answers the save dialog, typed without the suffix.
    m_ui->queueFile(chosen);
    QVERIFY(ExportGridToExcel(m_grid, "合同管理资料", true));

    QCOMPARE(m_ui->dialogs().size(), 1);
    const ScriptedDialogs::Dialog d = m_ui->dialogs().first();
    QCOMPARE(d.type, QStringLiteral("save"));
    QCOMPARE(d.title, QStringLiteral("导出到 Excel"));
    QCOMPARE(d.filter, QStringLiteral("Excel 工作簿 (*.xlsx)"));
    // The suggested file is the sheet name plus ".xlsx".
    QCOMPARE(QFileInfo(d.dir).fileName(), QStringLiteral("合同管理资料.xlsx"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Where the platform has no documents folder the suggested folder is not checked.
    if (!documents.isEmpty())
        QCOMPARE(QFileInfo(d.dir).absolutePath(), QDir(documents).absolutePath());

    // The export adds ".xlsx" to a name typed without it.
    const QString written = chosen + ".xlsx";
    // With show set, the written file is opened exactly once, and no message follows a successful
    // open.
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(written)});
    QVERIFY(m_ui->messages().isEmpty());

    XlsxReadBack book;
    QString error;
    QVERIFY2(book.read(written, &error), qPrintable(error));
    QCOMPARE(book.sheetNames(), QStringList{"合同管理资料"});
    QCOMPARE(book.cell(0, 0).text, QStringLiteral("合同名称"));
    QCOMPARE(book.cell(0, 1).text, QStringLiteral("合同编号"));
    // The hidden column keeps its place in the sheet but has no cells.
    QCOMPARE(book.cellsInColumn(2), 0); // the hidden column moved to third place
    QCOMPARE(book.cell(1, 0).text, QStringLiteral("办公楼土建工程合同"));
    // The amount is stored as a number with a number format, not as text.
    QCOMPARE(book.cell(1, 5).number, 1234567.875);
    QCOMPARE(book.cell(1, 5).numFormat, QStringLiteral("#,##0.00##"));
}

void TstGridExportGui::exportTellsThePathWhenNoProgramOpensIt()
{
    // The opener now reports failure, so the export must tell where the file went.
    m_openAnswer = false;
    const QString chosen = m_dir->filePath("out.xlsx");
    m_ui->queueFile(chosen);
    QVERIFY(ExportGridToExcel(m_grid, "收付款项", true));
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_ui->messages().size(), 1);
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    // The path in the message uses the platform's native separators.
    QCOMPARE(m_ui->lastText(), QStringLiteral("已导出到 ") + QDir::toNativeSeparators(chosen));
    QVERIFY(QFile::exists(chosen));
}

void TstGridExportGui::nameWithoutSuffixAsksAboutTheRealFile_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    // Answer 1 replaces the file, answer 2 keeps it, as these rows expect.
    QTest::newRow("replace") << 1 << true;
    QTest::newRow("keep") << 2 << false;
}

// The dialog was asked about "清单"; what would be replaced is "清单.xlsx".
void TstGridExportGui::nameWithoutSuffixAsksAboutTheRealFile()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    const QString existing = m_dir->filePath("清单.xlsx");
    // An earlier file under the name the export will really write.
    writeFile(existing, "an earlier workbook");
    m_ui->queueFile(m_dir->filePath("清单"));
    m_ui->queueAnswer(answer);
    // The export succeeds only when the file is replaced.
    QCOMPARE(ExportGridToExcel(m_grid, "合同管理资料", true), replaced);
    QCOMPARE(m_ui->messages().size(), 1);
    QCOMPARE(m_ui->messages().first().kind, int(mkQuestion));
    QCOMPARE(
        m_ui->messages().first().text,
        QStringLiteral("文件“%1”已经存在，要替换它吗？").arg(QDir::toNativeSeparators(existing)));
    QFile f(existing);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // When kept, the earlier content is untouched.
    QCOMPARE(f.readAll() == "an earlier workbook", !replaced);
    QCOMPARE(m_opened.size(), replaced ? 1 : 0);
    // A new name is not asked about.
    m_ui->clear();
    m_ui->queueFile(m_dir->filePath("新清单"));
    // Passing false only skips opening the file; the workbook is still written.
    QVERIFY(ExportGridToExcel(m_grid, "合同管理资料", false));
    QVERIFY(m_ui->messages().isEmpty());
    QVERIFY(QFile::exists(m_dir->filePath("新清单.xlsx")));
}

void TstGridExportGui::saveDialogAddsTheSuffixItself_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    // A single pattern gives its suffix: "*.xlsx" gives "xlsx".
    QTest::newRow("workbook") << "Excel 工作簿 (*.xlsx)"
                              << "xlsx";
    QTest::newRow("pdf") << "PDF 文件 (*.pdf)"
                         << "pdf";
    // With two filters, or with "*", there is no default suffix.
    QTest::newRow("two filters") << "合同数据库 (*.db);;所有文件 (*)"
                                 << "";
    QTest::newRow("any file") << "所有文件 (*)"
                              << "";
}

// The desktop's save dialog itself adds the suffix to a typed name, before
// it asks about replacing a file; built here without being shown.
void TstGridExportGui::saveDialogAddsTheSuffixItself()
{
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    // The dialog is built without exec(), so no window appears during the test.
    const std::unique_ptr<QFileDialog> dialog =
        QtUserDialogs::makeSaveDialog("导出到 Excel", m_dir->filePath("合同管理资料.xlsx"), filter);
    QCOMPARE(dialog->defaultSuffix(), suffix);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("导出到 Excel"));
    QVERIFY(!dialog->isVisible());
}

void TstGridExportGui::exportWithoutShowOpensNothing()
{
    // Upper-case suffix, to check that no second ".xlsx" is added.
    const QString chosen = m_dir->filePath("quiet.XLSX");
    m_ui->queueFile(chosen);
    QVERIFY(ExportGridToExcel(m_grid, "收付款项", false));
    QVERIFY(QFile::exists(chosen)); // the suffix in another case is kept
    QVERIFY(m_opened.isEmpty());
    QVERIFY(m_ui->messages().isEmpty());
}

void TstGridExportGui::exportCancelledDoesNothing()
{
    // An empty name is what a cancelled save dialog answers.
    m_ui->queueFile(QString());
    QVERIFY(!ExportGridToExcel(m_grid, "合同管理资料", true));
    QCOMPARE(m_ui->dialogs().size(), 1);
    QVERIFY(m_ui->messages().isEmpty());
    QVERIFY(m_opened.isEmpty());
    // No workbook of any name is left in the folder.
    QCOMPARE(QDir(m_dir->path()).entryList({"*.xlsx"}), QStringList{});
}

void TstGridExportGui::exportFailureIsAnError()
{
    // A folder that does not exist, so writing fails.
    m_ui->queueFile(m_dir->filePath("no/such/folder/out.xlsx"));
    QVERIFY(!ExportGridToExcel(m_grid, "合同管理资料", true));
    QCOMPARE(m_ui->lastKind(), int(mkError));
    // The message starts with the failure text and names the file.
    QVERIFY2(m_ui->lastText().startsWith("导出到 Excel 失败"), qPrintable(m_ui->lastText()));
    QVERIFY(m_ui->lastText().contains("out.xlsx"));
    QVERIFY(m_opened.isEmpty());
}

// ---- Progress of a long export

void TstGridExportGui::exportReportsItsProgress()
{
    // Over three thousand extra rows, so the export reports several times before the end.
    QVERIFY(addManyRows(*m_db, 3 * kXlsxProgressRows + 10));
    m_grid->model()->setRecords(exportSampleRecords(*m_db));
    const int rows = m_grid->model()->rowCount();
    const QString chosen = m_dir->filePath("all.xlsx");
    m_ui->queueFile(chosen);
    QVERIFY(ExportGridToExcel(m_grid, "合同管理资料", false));

    QCOMPARE(m_ui->progresses().size(), 1);
    const ScriptedDialogs::Progress p = m_ui->progresses().first();
    QCOMPARE(p.title, QStringLiteral("导出到 Excel"));
    QVERIFY(p.cancellable);
    // With 3,013 rows, say: reports at 1,000, 2,000 and 3,000, plus one at the end, 3,013 / 1,000
    // + 1 = 4.
    QCOMPARE(p.reports, rows / kXlsxProgressRows + 1); // every 1,000 rows and at the end
    // The last report counts every row as done out of every row.
    QCOMPARE(p.lastDone, qint64(rows));
    QCOMPARE(p.lastTotal, qint64(rows));
    QVERIFY(!p.cancelled);
    QVERIFY(p.finished);
    QVERIFY(m_ui->messages().isEmpty());
    XlsxReadBack book;
    QString error;
    QVERIFY2(book.read(chosen, &error), qPrintable(error));
    // One header row above the data rows.
    QCOMPARE(book.rowCount(), rows + 1);
}

void TstGridExportGui::stoppedExportLeavesNoFile_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("stopAt");
    // stopAt is the report at which the progress window's cancel is pressed.
    QTest::newRow("new file, first report") << false << 1;
    QTest::newRow("new file, third report") << false << 3;
    QTest::newRow("existing file kept") << true << 2;
    // The fourth report is the last with these rows, so even a late stop writes nothing.
    QTest::newRow("stopped at the last report") << false << 4;
}

// "取消" in the progress window: no workbook under the chosen name, no
// temporary file beside it, an earlier file of that name as it was, and a
// message that says so instead of a success.
void TstGridExportGui::stoppedExportLeavesNoFile()
{
    QFETCH(bool, existing);
    QFETCH(int, stopAt);
    QVERIFY(addManyRows(*m_db, 3 * kXlsxProgressRows + 10));
    m_grid->model()->setRecords(exportSampleRecords(*m_db));
    const QString chosen = m_dir->filePath("stopped.xlsx");
    if (existing)
        writeFile(chosen, "an earlier workbook");
    // Hidden files are listed too, so a temporary file left behind would show.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    m_ui->queueFile(chosen);
    // Cancels once stopAt reports have been made.
    m_ui->queueCancelAfter(stopAt);
    QVERIFY(!ExportGridToExcel(m_grid, "合同管理资料", true));

    QCOMPARE(m_ui->progresses().size(), 1);
    QVERIFY(m_ui->progresses().first().cancelled);
    // No report follows the cancelled one, and the progress window is still closed.
    QCOMPARE(m_ui->progresses().first().reports, stopAt);
    QVERIFY(m_ui->progresses().first().finished);
    QCOMPARE(m_ui->messages().size(), 1);
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    QCOMPARE(m_ui->lastText(), QStringLiteral("导出已取消，没有写入文件。"));
    QVERIFY(m_opened.isEmpty());
    // The same files as before: no new workbook and no temporary file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), before);
    if (existing) {
        QFile f(chosen);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("an earlier workbook"));
    }
}

// ---- Print

void TstGridExportGui::footerText_data()
{
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QString>("printed");
    QTest::newRow("date") << "date"
                          << "打印日期：2024年03月05日";
    QTest::newRow("date with blanks") << " date "
                                      << "打印日期：2024年03月05日";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blank") << "   "
                           << "";
    // Any other text is printed as given.
    QTest::newRow("other text") << "制表人：张三"
                                << "制表人：张三";
}

void TstGridExportGui::footerText()
{
    QFETCH(QString, footer);
    QFETCH(QString, printed);
    QCOMPARE(GridPrintFooterText(footer), printed);
}

void TstGridExportGui::pageTexts_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("mode 0") << 0;
    QTest::newRow("mode 1") << 1;
}

void TstGridExportGui::pageTexts()
{
    QFETCH(int, mode);
    GridPrintOptions o;
    o.title = "合同档案统计";
    o.mode = mode;
    o.header = "统计日期：自 2024年01月01日 至 记帐最后一天";
    o.footer = GridPrintFooterText("date");
    TextPage page;
    // Laid out for the TextPage size; the sample rows fit on one page.
    const GridPrintLayout layout(*m_grid->model(), m_grid->columns(), o, &page);
    QCOMPARE(layout.pageCount(), 1);
    {
        QPainter p(&page);
        layout.paintPage(p, 0);
    }
    const QString text = page.text();
    // Header, title, print date, page number, column titles and sample values must all appear.
    for (const QString& expected :
         {o.title, o.header, QString("打印日期：2024年03月05日"), QString("第 1 页 共 1 页"),
          QString("合同编号"), QString("合同名称"), QString("合同金额"), QString("HT-001"),
          QString("乙方“供货”合同"), QString("1,234,567.875"), QString("2025-01-31")})
        QVERIFY2(text.contains(expected), qPrintable(expected + " in " + text));
    // Neither the hidden column's title nor its values are printed.
    QVERIFY(!text.contains("隐藏列"));
    QVERIFY(!text.contains("x1"));
    // The date column leaves the no-date value blank; the note column shows
    // its text as the grid does.
    QCOMPARE(text.count("1900-08-14"), 1);
    QVERIFY(!text.contains("3000-08-14"));

    // Header above the title, the title above the column titles, the
    // footer below everything.
    const double header = page.yOf("统计日期");
    const double title = page.yOf(o.title);
    const double footer = page.yOf("打印日期");
    // y grows down the page, so a larger y is lower.
    QVERIFY(header >= 0 && title > header);
    QVERIFY(footer > page.yOf("HT-003"));
    // In the bottom tenth: below 3224 × 0.9 ≈ 2902 dots.
    QVERIFY(footer > TextPage::kHeight * 0.9);
}

void TstGridExportGui::blankHeaderLeavesTheHeaderEmpty()
{
    GridPrintOptions o;
    o.title = "代码设置";
    o.mode = 1;
    // A null header leaves nothing above the title.
    o.header = QString();
    o.footer = GridPrintFooterText("");
    TextPage page;
    const GridPrintLayout layout(*m_grid->model(), m_grid->columns(), o, &page);
    {
        QPainter p(&page);
        layout.paintPage(p, 0);
    }
    const double title = page.yOf(o.title);
    QVERIFY(title > 0);
    // Every drawn text starts at or below the title.
    for (const auto& item : page.items())
        QVERIFY2(item.at.y() >= title, qPrintable(item.text));
    // Only the page number remains at the foot of the page.
    QStringList foot;
    for (const auto& item : page.items()) {
        // Texts in the bottom tenth of the page make up the foot.
        if (item.at.y() > TextPage::kHeight * 0.9)
            foot << item.text;
    }
    QCOMPARE(foot.join(QString()), QStringLiteral("第 1 页 共 1 页"));
}

void TstGridExportGui::titlesOnEveryPageAndTheSumOnTheLast()
{
    // 300 extra rows, at least three pages in mode 1.
    QVERIFY(addManyRows(*m_db, 300));
    m_grid->model()->setRecords(exportSampleRecords(*m_db));
    GridPrintOptions o;
    o.title = "合同管理资料";
    o.mode = 1;
    o.footer = "date";
    TextPage probe;
    const GridPrintLayout layout(*m_grid->model(), m_grid->columns(), o, &probe);
    QVERIFY(layout.pageCount() >= 3);
    int printed = 0;
    for (int p = 0; p < layout.pageCount(); ++p) {
        // Each page starts where the previous one ended, so no row is skipped or printed twice;
        // endRow is one past the page's last row.
        QCOMPARE(layout.firstRow(p), printed);
        printed = layout.endRow(p);
        TextPage page;
        {
            QPainter painter(&page);
            layout.paintPage(painter, p);
        }
        const QString text = page.text();
        QVERIFY(text.contains("合同编号"));
        // The title is printed on the first page only; the column titles are on every page.
        QCOMPARE(text.contains(o.title), p == 0);
        QVERIFY(text.contains(QString("第 %1 页 共 %2 页").arg(p + 1).arg(layout.pageCount())));
        // The footer text is printed as given: "date" only stands for the
        // date where PrintGrid expands it.
        QVERIFY(text.contains("date"));
        // The footer value of column 5 is its sum, printed once, on the last page.
        const QString sum = m_grid->model()->footerText(5);
        QVERIFY(!sum.isEmpty());
        QCOMPARE(text.contains(sum), p == layout.pageCount() - 1);
    }
    // The pages cover every row of the model.
    QCOMPARE(printed, m_grid->model()->rowCount());
}

void TstGridExportGui::rowsGrowOnlyInMode0()
{
    addLongNotes(120);
    GridPrintOptions o;
    o.title = "合同管理资料";
    TextPage probe;
    o.mode = 0;
    // Both layouts use the same probe and options, differing only in mode.
    const GridPrintLayout grown(*m_grid->model(), m_grid->columns(), o, &probe);
    o.mode = 1;
    const GridPrintLayout single(*m_grid->model(), m_grid->columns(), o, &probe);
    QVERIFY2(grown.pageCount() > single.pageCount(),
             qPrintable(QString("%1 vs %2").arg(grown.pageCount()).arg(single.pageCount())));

    // Mode 1 cuts the long note short; mode 0 shows all of it on several lines.
    const QString note = m_grid->model()->text(5, "F_note");
    for (const GridPrintLayout* layout : {&grown, &single}) {
        TextPage page;
        {
            QPainter p(&page);
            layout->paintPage(p, 0);
        }
        const QString text = page.text();
        QVERIFY(layout->endRow(0) > 5);
        if (layout == &grown) {
            QVERIFY(text.contains(note));
        } else {
            QVERIFY(!text.contains(note));
            // Mode 1 keeps the note's start and ends it with an ellipsis.
            QVERIFY(text.contains(note.left(6)));
            QVERIFY(text.contains(QChar(0x2026))); // …
        }
    }
}

void TstGridExportGui::printsToPdfInBothModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("mode 0") << 0;
    QTest::newRow("mode 1") << 1;
}

void TstGridExportGui::printsToPdfInBothModes()
{
    QFETCH(int, mode);
    addLongNotes(80);
    const QString path = m_dir->filePath(QString("grid%1.pdf").arg(mode));
    // A PDF file stands in for the printer, so no device is needed.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    GridPrintOptions o;
    o.title = "合同管理资料";
    o.mode = mode;
    o.header = "统计日期：自 启用系统 至 记帐最后一天";
    o.footer = GridPrintFooterText("date");
    // Returns the number of pages it printed.
    const int pages = renderGridToPrinter(m_grid, &printer, o);
    QVERIFY(pages >= 2);
    // Writes pictures only when CONTRACT_SCREENSHOTS is set.
    savePagePictures(*m_grid->model(), m_grid->columns(), o, QString("gridprint_mode%1").arg(mode));
    // A PDF of over 2000 bytes has real page content.
    QVERIFY(QFileInfo(path).size() > 2000);
    // The file has as many pages as were reported.
    QCOMPARE(pdfPages(path), pages);
}

void TstGridExportGui::printGridPassesItsChoices()
{
    addLongNotes(80);
    QList<int> pages;
    QList<QPrinter::ColorMode> colours;
    QStringList names;
    int run = 0;
    // Runs in place of the preview dialog: it records the printer's settings, sends output to a
    // numbered PDF and paints through the callback.
    setPrintPreviewRunner([&](QPrinter* printer, const std::function<void(QPrinter*)>& paint) {
        colours << printer->colorMode();
        names << printer->docName();
        const QString path = m_dir->filePath(QString("preview%1.pdf").arg(run++));
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        paint(printer);
        pages << pdfPages(path);
    });
    // Mode 0 lets rows grow with the long notes, so it needs more pages than mode 1.
    PrintGrid(m_grid, "日常统计", 0, "date", "统计日期：自 启用系统 至 记帐最后一天");
    PrintGrid(m_grid, "代码设置", 1, "date", "");
    // Any other mode keeps the last choice (1).
    PrintGrid(m_grid, "代码设置", 7, "", "");
    QCOMPARE(pages.size(), 3);
    QVERIFY2(pages.at(0) > pages.at(1), qPrintable(QString("%1 %2").arg(pages[0]).arg(pages[1])));
    QCOMPARE(pages.at(2), pages.at(1));
    // Each run prints in colour.
    QCOMPARE(colours,
             (QList<QPrinter::ColorMode>{QPrinter::Color, QPrinter::Color, QPrinter::Color}));
    // The document name is the title passed to PrintGrid.
    QCOMPARE(names, (QStringList{"日常统计", "代码设置", "代码设置"}));
    QVERIFY(m_ui->messages().isEmpty());
}

void TstGridExportGui::printGridShowsThePreview()
{
    // The real preview dialog, closed as soon as it shows.
    bool seen = false;
    // Every 20 ms looks for a modal print preview and rejects it.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            seen = true;
            d->reject();
        }
    });
    closer.start();
    // After 20 seconds any modal widget is closed, so a missed preview cannot hang the run.
    QTimer::singleShot(20000, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    // Blocks until the preview is closed.
    PrintGrid(m_grid, "合同管理资料", 1, "date", "");
    closer.stop();
    QVERIFY(seen);
}

// QTEST_MAIN makes a QApplication, which the grid widgets and dialogs need.
QTEST_MAIN(TstGridExportGui)
#include "tst_gridexport_gui.moc"
