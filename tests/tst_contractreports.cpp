/*
 * Checks the contract report table, the datasets ContractReports::buildData produces for the
 * chosen row of a contract list, the admin tool's report command, and that installing leaves
 * operator-edited templates alone. init creates a fresh contract database in a temporary program
 * folder, resets the global Session and adds five contracts, plus one record per detail page for
 * contracts 1, 2 and 3, with two sets for contract 1. Every detail record carries a marker
 * "<tag>-<page letter>", so a test can tell whose and which page's rows reached a dataset. The
 * admin tests run the tool as a separate process and read back the text of the PDF it writes.
 */
#include "app/AdminCommands.h"
#include "browser/ContractListQuery.h"
#include "browser/ContractReports.h"
#include "common/RecordModel.h"
#include "data/Database.h"
#include "data/Session.h"
#include "reports/ReportCatalogue.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The field that tells one detail record from another, by page.
QString markerField(int page)
{
    // Page 5's records are pictures in t_TPrec, whose insert stores the marker in F_FileName;
    // every other page stores it in F_memo1.
    return page == 5 ? QStringLiteral("F_FileName") : QStringLiteral("F_memo1");
}

// Indexed by page minus one; pages 5 and 6 get their own inserts because they carry bytes.
const char* const kTables[] = {"t_SKrec", "t_ZXrec", "t_TXrec", "t_BGrec",
                               "t_TPrec", "t_FJrec", "t_GDrec", "t_FHrec"};

// The page in a marker: letters, since pdftotext drops digits that follow
// latin letters in the fonts the reports use.
QString pageMark(int page)
{
    // Page 1 gives 'a' and page 8 gives 'h', so "AX-g" is contract 1's page-7 record.
    return QString(QChar(u'a' + page - 1));
}

QByteArray pngBytes()
{
    // An 8 by 6 picture, so the decoded size can be checked against it later.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The marker texts of a dataset's rows, in order.
QStringList markers(const ReportDataset* ds, const QString& field)
{
    QStringList out;
    // A missing dataset yields the single entry "<no dataset>", so it cannot match an expected
    // empty list.
    if (!ds)
        return {QStringLiteral("<no dataset>")};
    const int c = ds->columnIndex(field);
    for (int r = 0; r < ds->rowCount(); ++r)
        out << ds->text(r, c);
    return out;
}

QStringList filesIn(const QString& folder)
{
    // Hidden files are listed too, so a leftover temporary file shows up; names come sorted.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestContractReports : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reportTable();
    void detailsOfTheChosenContract_data();
    void detailsOfTheChosenContract();
    void mainFollowsTheList_data();
    void mainFollowsTheList();
    void picturesButNoAttachmentBytes();
    void emptyList();

    void adminReport_data();
    void adminReport();
    void adminReportNeedsNoWritableDatabase();

    void installKeepsOperatorTemplates();

private:
    // Valid only between init and cleanup, which create and delete the database.
    Database& db() { return *m_db; }
    void addContract(int cltID, const QString& code, const QString& date, bool archived = false);
    // One record on every page for the contract; the markers are
    // "<tag>-<page letter>".
    void addRecords(int cltID, const QString& tag);
    // The report data for the contract of the given code in the list.
    ReportData dataFor(const RecordModel& list, const QString& code);
    // The database is created in the "data" folder of the temporary program folder.
    QString folder() const { return m_exe->file(QStringLiteral("data")); }
    // Where the admin tool is told the database is: the folder of the file,
    // or the server's location.
    QString adminTarget() const { return testOnServer() ? m_location : folder(); }

    TempExeDir* m_exe = nullptr;
    Database* m_db = nullptr;
    // The location makeContractDatabase returns; the test opens it and, on a server, passes it to
    // the admin tool.
    QString m_location;
};

void TestContractReports::init()
{
    m_exe = new TempExeDir;
    m_location = makeContractDatabase(folder());
    m_db = new Database(QStringLiteral("tst_contractreports"));
    QString error;
    QVERIFY2(m_db->open(m_location, &error), qPrintable(error));
    // Session is global, so it is reset here and again in cleanup, keeping tests from seeing each
    // other's operator settings.
    Session = SessionData{};
    Session.OperName = QStringLiteral("admin");
    Session.MoneyFormat = QStringLiteral(",0.00");
    // B is signed first, so the list (by signing date) shows B, A, D1.
    addContract(1, QStringLiteral("HT-A"), QStringLiteral("2024-02-01"));
    addContract(2, QStringLiteral("HT-B"), QStringLiteral("2024-01-01"));
    // HT-C is archived, so it only appears when archived contracts are included.
    addContract(3, QStringLiteral("HT-C"), QStringLiteral("2024-03-01"), true);
    // Ids 4 and 5 share the code HT-D, and 5 is archived; a lookup by that code is ambiguous.
    addContract(4, QStringLiteral("HT-D"), QStringLiteral("2024-04-01"));
    addContract(5, QStringLiteral("HT-D"), QStringLiteral("2024-05-01"), true);
    // Contract 1 gets two records per page, AX then AY; 2 and 3 get one each; the HT-D contracts
    // get none.
    addRecords(1, QStringLiteral("AX"));
    addRecords(1, QStringLiteral("AY"));
    addRecords(2, QStringLiteral("BX"));
    addRecords(3, QStringLiteral("CX"));
}

void TestContractReports::cleanup()
{
    delete m_db;
    m_db = nullptr;
    delete m_exe;
    m_exe = nullptr;
    Session = SessionData{};
}

void TestContractReports::addContract(int cltID, const QString& code, const QString& date,
                                      bool archived)
{
    QString error;
    QVERIFY2(db().exec(QStringLiteral(
                           "INSERT INTO Contract(F_cltID, F_code, F_name, F_date, F_totalPrice, "
                           "F_GDflag, F_SFflag, F_type) VALUES(:id, :code, :name, :date, :price, "
                           ":archived, 1, '')"),
                       {{QStringLiteral(":id"), cltID},
                        {QStringLiteral(":code"), code},
                        {QStringLiteral(":name"), QStringLiteral("Name of ") + code},
                        {QStringLiteral(":date"), date},
                        {QStringLiteral(":price"), 1000.0 * cltID},
                        {QStringLiteral(":archived"), archived ? 1 : 0}},
                       &error),
             qPrintable(error));
}

void TestContractReports::addRecords(int cltID, const QString& tag)
{
    QString error;
    for (int page = 1; page <= 8; ++page) {
        const QString table = QLatin1String(kTables[page - 1]);
        const QString marker = tag + QLatin1Char('-') + pageMark(page);
        bool ok = false;
        // The picture row carries real PNG bytes, so the picture dataset can decode an image from
        // it.
        if (page == 5) {
            ok = db().exec(QStringLiteral("INSERT INTO t_TPrec(F_cltID, F_FileName, F_FileExt, "
                                          "F_HTimage) VALUES(:id, :m, '.png', :img)"),
                           {{QStringLiteral(":id"), cltID},
                            {QStringLiteral(":m"), marker},
                            {QStringLiteral(":img"), pngBytes()}},
                           &error);
        } else if (page == 6) {
            // The attachment's bytes contain "SECRET", which picturesButNoAttachmentBytes then
            // looks for in every dataset.
            ok = db().exec(QStringLiteral("INSERT INTO t_FJrec(F_cltID, F_memo1, F_fileName, "
                                          "F_fileOLE) VALUES(:id, :m, 'a.txt', :bytes)"),
                           {{QStringLiteral(":id"), cltID},
                            {QStringLiteral(":m"), marker},
                            {QStringLiteral(":bytes"), QByteArray("ATTACHED-SECRET-BYTES")}},
                           &error);
        } else {
            ok = db().exec(
                QStringLiteral("INSERT INTO %1(F_cltID, F_memo1) VALUES(:id, :m)").arg(table),
                {{QStringLiteral(":id"), cltID}, {QStringLiteral(":m"), marker}}, &error);
        }
        QVERIFY2(ok, qPrintable(error));
    }
}

ReportData TestContractReports::dataFor(const RecordModel& list, const QString& code)
{
    // findRow gives the row of code in the list's current order; a failed build only warns, and
    // the returned data then fails the caller's comparisons.
    const int row = list.findRow(QStringLiteral("F_code"), code);
    ReportData data;
    QString error;
    if (!ContractReports::buildData(db(), list, row, &data, &error))
        qWarning() << error;
    return data;
}

void TestContractReports::reportTable()
{
    const QList<ContractReportDef>& all = ContractReports::all();
    // There are 11 definitions; each sits at its own position with action 303 plus that position.
    QCOMPARE(all.size(), 11);
    for (int i = 0; i < all.size(); ++i) {
        const ContractReportDef& d = all.at(i);
        QCOMPARE(d.position, i);
        QCOMPARE(d.action, 303 + i);
        QVERIFY2(FindReportCatalogueEntry(d.templateName), qPrintable(d.templateName));
        // Lookup by name ignores case, and every lookup returns the table's own entry, which the
        // pointer comparison checks.
        QCOMPARE(ContractReports::byName(d.templateName.toUpper()), &d);
        QCOMPARE(ContractReports::byAction(d.action), &d);
        QCOMPARE(ContractReports::atPosition(i), &d);
        // frHtList alone needs no chosen contract.
        QCOMPARE(d.needsContract, d.templateName != QLatin1String("frHtList"));
    }
    QCOMPARE(all.at(4).entry, QStringLiteral("当前合同列表"));
    QCOMPARE(all.at(4).command, QStringLiteral("当前合同档案列表"));
    QCOMPARE(all.at(9).command, QStringLiteral("合同合同货品统计"));
    // A report outside the table, action 302 and position 11 all give null.
    QVERIFY(!ContractReports::byName(QStringLiteral("frCltMan")));
    QVERIFY(!ContractReports::byAction(302));
    QVERIFY(!ContractReports::atPosition(11));
}

void TestContractReports::detailsOfTheChosenContract_data()
{
    // Every listed contract is built into the same ReportData in turn; the expected rows are only
    // those of the last, so an earlier build must leave nothing behind.
    QTest::addColumn<QStringList>("codes"); // reports built one after another
    QTest::addColumn<QString>("tag1");      // what the last one holds: first record
    QTest::addColumn<QString>("tag2");      // second record, if any
    QTest::newRow("A") << QStringList{QStringLiteral("HT-A")} << "AX"
                       << "AY";
    QTest::newRow("B") << QStringList{QStringLiteral("HT-B")} << "BX" << QString();
    QTest::newRow("B after A") << QStringList{QStringLiteral("HT-A"), QStringLiteral("HT-B")}
                               << "BX" << QString();
    QTest::newRow("A after B") << QStringList{QStringLiteral("HT-B"), QStringLiteral("HT-A")}
                               << "AX"
                               << "AY";
    // HT-D has no records, so after HT-A every detail page comes back empty.
    QTest::newRow("D, no records")
        << QStringList{QStringLiteral("HT-A"), QStringLiteral("HT-D")} << QString() << QString();
}

void TestContractReports::detailsOfTheChosenContract()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, tag1);
    QFETCH(QString, tag2);
    RecordModel list;
    QString error;
    QVERIFY2(ContractReports::openStartList(db(), &list, false, &error), qPrintable(error));
    ReportData data;
    for (const QString& code : codes) {
        const int row = list.findRow(QStringLiteral("F_code"), code);
        QVERIFY(row >= 0);
        QVERIFY2(ContractReports::buildData(db(), list, row, &data, &error), qPrintable(error));
    }
    // The nine datasets are frxMain and frxDetail1 to frxDetail8.
    QCOMPARE(data.datasets().size(), 9);
    for (int page = 1; page <= 8; ++page) {
        QStringList expected;
        // AX rows precede AY rows because they were inserted first.
        for (const QString& tag : {tag1, tag2}) {
            if (!tag.isEmpty())
                expected << tag + QLatin1Char('-') + pageMark(page);
        }
        QCOMPARE(markers(data.dataset(QStringLiteral("frxDetail%1").arg(page)), markerField(page)),
                 expected);
    }
    const ReportDataset* main = data.master();
    QVERIFY(main);
    QCOMPARE(main->name(), QStringLiteral("frxMain"));
    // The master dataset's current row is the contract chosen last.
    QCOMPARE(main->text(main->currentRow(), main->columnIndex(QStringLiteral("F_code"))),
             codes.last());
    QCOMPARE(data.variable(QStringLiteral("PageMaxRow")), QStringLiteral("5"));
}

void TestContractReports::mainFollowsTheList_data()
{
    // Field 0 with "HT-D" finds both HT-D contracts once archived ones are included.
    QTest::addColumn<int>("search"); // search field, -1 none
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("archived");
    QTest::addColumn<QString>("sort");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("codes");
    // The default order by signing date is B (01-01), A (02-01), D (04-01); including archived
    // rows adds C (03-01) and the second D (05-01) in date order.
    QTest::newRow("at start") << -1 << QString() << false << QString() << "HT-A"
                              << QStringList{"HT-B", "HT-A", "HT-D"};
    QTest::newRow("archived too") << -1 << QString() << true << QString() << "HT-C"
                                  << QStringList{"HT-B", "HT-A", "HT-C", "HT-D", "HT-D"};
    // Sorting by code descending gives D, B, A, and frxMain must follow that order.
    QTest::newRow("sorted") << -1 << QString() << false << "F_code DESC"
                            << "HT-B" << QStringList{"HT-D", "HT-B", "HT-A"};
    QTest::newRow("searched") << 0 << "HT-D" << true << QString() << "HT-D"
                              << QStringList{"HT-D", "HT-D"};
}

void TestContractReports::mainFollowsTheList()
{
    QFETCH(int, search);
    QFETCH(QString, value);
    QFETCH(bool, archived);
    QFETCH(QString, sort);
    QFETCH(QString, chosen);
    QFETCH(QStringList, codes);
    ContractFilter filter;
    filter.searchField = search;
    filter.searchValue = value;
    filter.includeArchived = archived;
    const SqlBuilder b = ContractList::statement(db().dialect(), filter, Session);
    RecordModel list;
    QString error;
    QVERIFY2(list.open(db(), b.sql(), b.params(), &error), qPrintable(error));
    // The report is built after sorting, so frxMain and its current row follow the list's order at
    // that moment.
    if (!sort.isEmpty())
        QVERIFY(list.sortByText(sort));
    const ReportData data = dataFor(list, chosen);
    const ReportDataset* main = data.dataset(QStringLiteral("frxMain"));
    QVERIFY(main);
    QCOMPARE(markers(main, QStringLiteral("F_code")), codes);
    QCOMPARE(main->currentRow(), list.findRow(QStringLiteral("F_code"), chosen));
    QCOMPARE(main->text(main->currentRow(), main->columnIndex(QStringLiteral("F_code"))), chosen);
    // The records are those of the current row's contract.
    const int link = list.value(main->currentRow(), QStringLiteral("F_cltID")).toInt();
    const QStringList expected = link == 1   ? QStringList{"AX-a", "AY-a"}
                                 : link == 2 ? QStringList{"BX-a"}
                                 : link == 3 ? QStringList{"CX-a"}
                                             : QStringList();
    QCOMPARE(markers(data.dataset(QStringLiteral("frxDetail1")), QStringLiteral("F_memo1")),
             expected);
}

void TestContractReports::picturesButNoAttachmentBytes()
{
    RecordModel list;
    QString error;
    QVERIFY(ContractReports::openStartList(db(), &list, false, &error));
    const ReportData data = dataFor(list, QStringLiteral("HT-A"));
    const ReportDataset* scans = data.dataset(QStringLiteral("frxDetail5"));
    QVERIFY(scans);
    const int picture = scans->columnIndex(QStringLiteral("F_HTimage"));
    QVERIFY(picture >= 0);
    // The picture column is marked as an image and decodes to the 8 by 6 picture.
    QCOMPARE(scans->column(picture).kind, ReportColumn::Kind::Image);
    QCOMPARE(scans->image(0, picture).size(), QSize(8, 6));
    const ReportDataset* files = data.dataset(QStringLiteral("frxDetail6"));
    QVERIFY(files);
    // The attachment dataset keeps HT-A's two rows but drops the byte column F_fileOLE while
    // keeping the file name.
    QCOMPARE(files->rowCount(), 2);
    QCOMPARE(files->columnIndex(QStringLiteral("F_fileOLE")), -1);
    QVERIFY(files->columnIndex(QStringLiteral("F_fileName")) >= 0);
    // No cell of any dataset may contain the attachment's bytes.
    for (const ReportDataset& ds : data.datasets()) {
        for (int r = 0; r < ds.rowCount(); ++r) {
            for (int c = 0; c < ds.columnCount(); ++c)
                QVERIFY2(!ds.text(r, c).contains(QLatin1String("SECRET")), qPrintable(ds.name()));
        }
    }
}

void TestContractReports::emptyList()
{
    RecordModel list;
    QString error;
    QVERIFY(list.open(db(), QStringLiteral("SELECT * FROM Contract WHERE F_code = 'none'"), {},
                      &error));
    ReportData data;
    // Row 0 of an empty list still builds: all nine datasets come back without rows but with their
    // columns, the picture column included.
    QVERIFY2(ContractReports::buildData(db(), list, 0, &data, &error), qPrintable(error));
    QCOMPARE(data.datasets().size(), 9);
    for (const ReportDataset& ds : data.datasets()) {
        QCOMPARE(ds.rowCount(), 0);
        QVERIFY2(ds.columnCount() > 2, qPrintable(ds.name()));
    }
    QVERIFY(data.dataset(QStringLiteral("frxDetail5"))->columnIndex(QStringLiteral("F_HTimage")) >=
            0);
}

void TestContractReports::adminReport_data()
{
    // %pdf stands for the output file in the test's temporary folder; exit code 0 is success, 1 a
    // failure on the data or files, 2 a usage error.
    QTest::addColumn<QStringList>("args"); // after "report <folder>"; %pdf is the output
    QTest::addColumn<int>("rc");
    QTest::addColumn<QString>("said"); // in stdout (rc 0) or stderr
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("notPrinted");

    const QString pdf = QStringLiteral("%pdf");
    QTest::newRow("list") << QStringList{"frHtList", pdf} << 0 << "已输出 1 页："
                          << QStringList{"HT-A", "HT-B", "HT-D"} << QStringList{"HT-C"};
    // Without a choice the first contract of the default list, HT-B, is printed with its records,
    // and not contract 1's.
    QTest::newRow("first listed by default")
        << QStringList{"frHtShouKuan", pdf} << 0 << "已输出 1 页：" << QStringList{"HT-B", "BX-a"}
        << QStringList{"AX-a", "AY-a"};
    // The name is given in lower case and still found.
    QTest::newRow("by number") << QStringList{"frhtshoukuan", pdf, "--contract", "HT-A"} << 0
                               << "已输出" << QStringList{"HT-A", "AX-a", "AY-a"}
                               << QStringList{"BX-a"};
    QTest::newRow("by link number")
        << QStringList{"frHtBDrec", pdf, "--cltid", "2"} << 0 << "已输出"
        << QStringList{"HT-B", "BX-g"} << QStringList{"AX-g"};
    // An archived contract can be printed by code even though the default list leaves it out.
    QTest::newRow("archived contract")
        << QStringList{"frHtXianqing", pdf, "--contract", "HT-C"} << 0 << "已输出"
        << QStringList{"HT-C", "CX-a", "CX-h"} << QStringList{"AX-a"};
    QTest::newRow("missing contract")
        << QStringList{"frHtShouKuan", pdf, "--contract", "NOPE"} << 1
        << "没有合同编号为“NOPE”的合同" << QStringList() << QStringList();
    QTest::newRow("missing link number")
        << QStringList{"frHtShouKuan", pdf, "--cltid", "99"} << 1 << "没有合同链接号为 99 的合同"
        << QStringList() << QStringList();
    // HT-D matches ids 4 and 5, so the tool refuses and names both ids.
    QTest::newRow("ambiguous number") << QStringList{"frHtShouKuan", pdf, "--contract", "HT-D"} << 1
                                      << "合同链接号 4、5" << QStringList() << QStringList();
    // An unknown report name gets a list of the valid names in the error output.
    QTest::newRow("unknown report") << QStringList{"frNothing", pdf} << 2 << "frHtList, frHTreport1"
                                    << QStringList() << QStringList();
    QTest::newRow("not a contract report")
        << QStringList{"frCltMan", pdf} << 2 << "没有名为“frCltMan”的合同报表" << QStringList()
        << QStringList();
    QTest::newRow("no output file")
        << QStringList{"frHtList"} << 2 << "用法" << QStringList() << QStringList();
    QTest::newRow("two choices") << QStringList{"frHtList", pdf,       "--contract",
                                                "HT-A",     "--cltid", "1"}
                                 << 2 << "只能用一个" << QStringList() << QStringList();
    QTest::newRow("link number not a number") << QStringList{"frHtList", pdf, "--cltid", "x"} << 2
                                              << "整数" << QStringList() << QStringList();
    QTest::newRow("unknown option")
        << QStringList{"frHtList", pdf, "--landscape"} << 2 << "无法识别的参数: --landscape"
        << QStringList() << QStringList();
}

void TestContractReports::adminReport()
{
    QFETCH(QStringList, args);
    QFETCH(int, rc);
    QFETCH(QString, said);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, notPrinted);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("report.pdf"));
    // Every argument holding %pdf is changed to the real output path.
    args.replaceInStrings(QStringLiteral("%pdf"), pdf);
    const AdminRun run = runAdmin(QStringList{QStringLiteral("report"), adminTarget()} + args);
    QCOMPARE(run.rc, rc);
    // The expected text is looked for on standard output after success and on standard error
    // otherwise.
    QVERIFY2((rc == 0 ? run.out : run.err).contains(said), qPrintable(run.out + run.err));
    if (rc != 0) {
        // Nothing written, not even a temporary file.
        QCOMPARE(filesIn(out.path()), QStringList());
        return;
    }
    // Success leaves exactly the one PDF in the output folder.
    QCOMPARE(filesIn(out.path()), QStringList{QStringLiteral("report.pdf")});
    const QString text = pdfText(pdf);
    for (const QString& t : printed)
        QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" not in:\n") + text));
    for (const QString& t : notPrinted)
        QVERIFY2(!text.contains(t), qPrintable(t + QStringLiteral(" in:\n") + text));
}

void TestContractReports::adminReportNeedsNoWritableDatabase()
{
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("list.pdf"));
    const QStringList args{QStringLiteral("report"), adminTarget(), QStringLiteral("frHtList"),
                           pdf};

    // The catalogue, every report with its datasets.
    AdminRun run = runAdmin({QStringLiteral("report"), QStringLiteral("--list")});
    QCOMPARE(run.rc, 0);
    for (const ReportCatalogueEntry& e : ReportCatalogue())
        QVERIFY2(run.out.contains(e.name + QStringLiteral("  ") + e.title), qPrintable(e.name));
    QVERIFY(run.out.contains(QStringLiteral("frxDetail8（")));

    // An existing file stays unless --force.
    writeFile(pdf, QByteArray("old"));
    run = runAdmin(args);
    QCOMPARE(run.rc, 1);
    QVERIFY2(run.err.contains(QStringLiteral("已存在")), qPrintable(run.err));
    QCOMPARE(snapshotOf(pdf).bytes, QByteArray("old"));
    run = runAdmin(args + QStringList{QStringLiteral("--force")});
    QCOMPARE(run.rc, 0);
    QVERIFY(pdfText(pdf).contains(QLatin1String("HT-A")));

    // A template that does not parse names its line; the PDF stays as it was.
    const FileSnapshot before = snapshotOf(pdf);
    writeFile(m_exe->file(QStringLiteral("Qr/frHtList.html")),
              QByteArray("<html>\n<body>\n{{#frxMain}}\n{{F_code}}\n</body>\n"));
    run = runAdmin(args + QStringList{QStringLiteral("--force")});
    QCOMPARE(run.rc, 1);
    QVERIFY2(run.err.contains(QStringLiteral("frHtList.html 第 3 行")), qPrintable(run.err));
    QCOMPARE(snapshotOf(pdf), before);
    // Removing the broken template lets the later runs print with the built-in one.
    QFile::remove(m_exe->file(QStringLiteral("Qr/frHtList.html")));

    // A folder without a database.
    QTemporaryDir empty;
    // A folder without a database fails with rc 1 and creates no output file.
    run = runAdmin({QStringLiteral("report"), empty.path(), QStringLiteral("frHtList"),
                    out.filePath(QStringLiteral("none.pdf"))});
    QCOMPARE(run.rc, 1);
    QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("none.pdf"))));

    // An empty list: the list prints "没有合同", a contract report refuses.
    QString error;
    // Archiving every contract empties the default list: the contract report fails with rc 1 while
    // the list report still succeeds.
    QVERIFY(db().exec(QStringLiteral("UPDATE Contract SET F_GDflag = 1"), {}, &error));
    run = runAdmin({QStringLiteral("report"), adminTarget(), QStringLiteral("frHtShouKuan"),
                    out.filePath(QStringLiteral("empty.pdf"))});
    QCOMPARE(run.rc, 1);
    QVERIFY2(run.err.contains(QStringLiteral("没有可输出的合同")), qPrintable(run.err));
    run = runAdmin({QStringLiteral("report"), adminTarget(), QStringLiteral("frHtList"),
                    out.filePath(QStringLiteral("empty.pdf"))});
    QCOMPARE(run.rc, 0);
}

void TestContractReports::installKeepsOperatorTemplates()
{
    // The program folder as `cmake --install` (and so scripts/run) lays it out.
    QTemporaryDir prefix;
    auto install = [&] {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"),
                 prefix.path()});
        // Install is given two minutes; its merged output is logged only when it fails.
        const bool ok = p.waitForFinished(120000) && p.exitCode() == 0;
        if (!ok)
            qWarning().noquote() << p.readAll();
        return ok;
    };
    QVERIFY(install());
    const QString qr = QDir(prefix.path()).filePath(QStringLiteral("Qr"));
    QVERIFY(QFileInfo(qr).isDir());
    // Nothing installed there may take the place of a built-in template.
    for (const QString& f : filesIn(qr))
        QVERIFY2(!f.endsWith(QLatin1String(".html"), Qt::CaseInsensitive), qPrintable(f));

    const QString edited = QDir(qr).filePath(QStringLiteral("frHtList.html"));
    const QByteArray mine = "<html><head><title>OPERATOR-COPY</title></head><body>"
                            "<p>OPERATOR-EDITED</p>"
                            "{{#frxMain}}<p>{{F_code}}</p>{{/frxMain}}</body></html>\n";
    writeFile(edited, mine);
    const FileSnapshot before = snapshotOf(edited);
    // Waiting more than a second makes a rewrite change the file's modification time, which the
    // snapshot comparison would then catch.
    QTest::qSleep(1100); // a rewrite would show in the file's time
    QVERIFY(install());
    QCOMPARE(snapshotOf(edited), before);

    // The installed tool prints with the operator's copy.
    const QString admin = QDir(prefix.path()).filePath(QStringLiteral("contract-admin"));
    const QString pdf = QDir(prefix.path()).filePath(QStringLiteral("list.pdf"));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(admin, {QStringLiteral("report"), adminTarget(), QStringLiteral("frHtList"), pdf});
    QVERIFY(p.waitForFinished(120000));
    const QString said = QString::fromUtf8(p.readAll());
    QVERIFY2(p.exitCode() == 0, qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("已输出 1 页：")), qPrintable(said));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QLatin1String("OPERATOR-EDITED")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("HT-B")), qPrintable(text));
}

QTEST_MAIN(TestContractReports)
#include "tst_contractreports.moc"
