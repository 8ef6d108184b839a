/*
 * Tests the list layer beneath the grids: amounts in words, number formats, loading query rows
 * into a RecordSet, and the RecordModel's sorting, date blanking, footers and pending line edits.
 * Most tests insert rows, open a model or RecordSet on a query, and then check what is read back.
 * init and cleanup wrap every test function, so each test gets a fresh contract database in its
 * own temporary directory. The direct-reading switch is process-wide and is put back after each
 * test. Data-driven tests pair a _data function with the test of the same name, and several of
 * them run once reading directly and once through QSqlQuery.
 */
#include "common/MoneyWords.h"
#include "common/NumberText.h"
#include "common/RecordModel.h"
#include "common/RecordSet.h"
#include "common/RowReader.h"
#include "common/ServerStatement.h"
#include "data/TransactionGuard.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <limits>

// The lists under every grid: reading, formats, order, footers, line edits.
class TstLists : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after every test function, including once for each
    // data row.
    void init();
    void cleanup();
    void moneyInWords_data();
    void moneyInWords();
    void numberFormats_data();
    void numberFormats();
    void readsEveryKind();
    void failedOpenLeavesTheModelEmpty();
    void modelIsConsistent();
    void sortsInMemory_data();
    void sortsInMemory();
    void sortKeepsSelectionOnTheSameRecords();
    void dateDisplayRules_data();
    void dateDisplayRules();
    void footers();
    void pendingLineEdits();
    void pendingEditsFailInsideTheCallersTransaction();
    void appendedRowReadsEmpty();
    void cancelDropsEverything();
    void unknownParameterIsAnError_data();
    void unknownParameterIsAnError();
    void parametersMatchWithoutCase_data();
    void parametersMatchWithoutCase();
    void bothWaysReadTheSame();
    void directReadingNeedsTheDriversSqlite_data();
    void directReadingNeedsTheDriversSqlite();
    void textOffsetsAre64Bit();
    void valuesReadAsAFileHoldsThem_data();
    void valuesReadAsAFileHoldsThem();
    void fieldNamesAsTheSchemaSpellsThem();
    void parametersNumberedForTheServer_data();
    void parametersNumberedForTheServer();
    void listLeftEarlyLeavesTheConnectionUsable_data();
    void listLeftEarlyLeavesTheConnectionUsable();
    void stoppedReaderEndsItsStatement();

private:
    // Owned by the test object; created in init and deleted in cleanup, so each test sees a new
    // directory.
    QTemporaryDir* m_dir = nullptr;
    // Owned like m_dir and deleted before it, so the database closes before its directory is
    // removed.
    Database* m_db = nullptr;
    // Inserts one contract. The begin date is always 1900-08-14, a value the date rules show as
    // blank, and the default end date is 3000-08-14.
    void addContract(int link, const QString& code, const QString& name, const QString& date,
                     double amount, const QString& endDate = "3000-08-14");
};

// A QVERIFY failure here fails the current test before its body runs.
void TstLists::init()
{
    m_dir = new QTemporaryDir;
    m_db = new Database;
    QVERIFY(m_db->open(makeContractDatabase(m_dir->path())));
}

void TstLists::cleanup()
{
    // The database goes first, so its file is closed before the temporary directory removes it.
    delete m_db;
    delete m_dir;
    // Some tests turn direct reading off process-wide; without this reset, later tests would
    // silently read through QSqlQuery only.
    RecordSet::setDirectReadingAllowed(true);
}

namespace {

// Rows straight from the engine's library, or through QSqlQuery where
// that is not safe.
void bothWaysOfReading()
{
    // Gives a test two rows, so the same checks run on both reading paths.
    QTest::addColumn<bool>("direct");
    // The row name follows the engine in use, but in either case the row asks for direct reading.
    QTest::newRow(testOnServer() ? "straight from libpq" : "straight from SQLite") << true;
    QTest::newRow("through QSqlQuery") << false;
}

} // namespace

// A failing QVERIFY only returns from this helper. The test is still marked failed, but the
// caller's next lines keep running. F_memo1 gets a suffix of 10 - link, so link 3 stores the
// number 7 after the fixed text.
void TstLists::addContract(int link, const QString& code, const QString& name, const QString& date,
                           double amount, const QString& endDate)
{
    QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID, F_code, F_name, F_date, F_totalPrice, "
                       "F_beginDate, F_endDate, F_memo1) VALUES(:l, :c, :n, :d, :a, '1900-08-14', "
                       ":e, :m)",
                       {{":l", link},
                        {":c", code},
                        {":n", name},
                        {":d", date},
                        {":a", amount},
                        {":e", endDate},
                        {":m", QString("备注%1").arg(10 - link)}}));
}

void TstLists::moneyInWords_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("words");
    QTest::newRow("1234.56") << 1234.56 << "壹千贰佰叁拾肆元伍角陆分";
    QTest::newRow("100.50") << 100.50 << "壹佰零拾零元伍角零分";
    QTest::newRow("1000") << 1000.0 << "壹千零佰零拾零元整";
    QTest::newRow("0") << 0.0 << "零元整";
    QTest::newRow("5") << 5.0 << "伍元整";
    QTest::newRow("0.05") << 0.05 << "零元零角伍分";
    QTest::newRow("10.10") << 10.10 << "壹拾零元壹角零分";
    QTest::newRow("10^9") << 1e9 << "壹拾零亿零千零佰零拾零万零千零佰零拾零元整";
    QTest::newRow("rounded half away from zero") << 2.005 << "贰元零角壹分";
    QTest::newRow("largest") << 999999999999.99
                             << "玖千玖佰玖拾玖亿玖千玖佰玖拾玖万玖千玖佰玖拾玖元玖角玖分";
    QTest::newRow("negative") << -1234.56 << "负壹千贰佰叁拾肆元伍角陆分";
    QTest::newRow("negative whole") << -5.0 << "负伍元整";
    // 10^12 is the first value beyond the largest unit; the "largest" row just above uses every
    // place below it.
    QTest::newRow("10^12 has no unit") << 1e12 << "";
    QTest::newRow("rounds up to 10^12") << 999999999999.999 << "";
    QTest::newRow("huge") << 1e300 << "";
    QTest::newRow("not a number") << std::nan("") << "";
}

// MoneyMinToBig is expected to return text for every amount in the table, including the empty
// results.
void TstLists::moneyInWords()
{
    QFETCH(double, amount);
    QFETCH(QString, words);
    QCOMPARE(MoneyMinToBig(amount), words);
}

// Format strings use "," for thousands grouping and "0" and "#" for required and optional digits.
// An empty format gives the shortest plain decimal, with no exponent and no binary rounding noise.
// For -0.001 with ",0.00", rounding to two places leaves zero, which is shown with no minus sign.
void TstLists::numberFormats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("money") << 1234567.5 << ",0.00"
                           << "1,234,567.50";
    QTest::newRow("money, 4 decimals") << 1234.5 << ",0.00##"
                                       << "1,234.50";
    QTest::newRow("money, 4 decimals used") << 1234.5678 << ",0.00##"
                                            << "1,234.5678";
    QTest::newRow("no decimals") << 1234.4 << ",0."
                                 << "1,234";
    QTest::newRow("optional decimals") << 3.0 << "0.##"
                                       << "3";
    QTest::newRow("optional decimals used") << 3.14159 << "0.##"
                                            << "3.14";
    QTest::newRow("negative") << -1234.5 << ",0.00"
                              << "-1,234.50";
    QTest::newRow("negative zero") << -0.001 << ",0.00"
                                   << "0.00";
    QTest::newRow("grouping written out with #") << 1234.5 << "#,##0.00"
                                                 << "1,234.50";
    QTest::newRow("plain") << 1000000.0 << ""
                           << "1000000";
    QTest::newRow("plain fraction") << 12.5 << ""
                                    << "12.5";
    QTest::newRow("plain without binary noise") << 1234567.891 << ""
                                                << "1234567.891";
    QTest::newRow("plain tiny") << 0.0001 << ""
                                << "0.0001";
    QTest::newRow("small") << 999.0 << ",0.00"
                           << "999.00";
}

void TstLists::numberFormats()
{
    QFETCH(double, value);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QCOMPARE(FormatNumber(value, format), text);
}

// Inserts a blob with a zero byte inside it and a row that sets only F_cltID. That leaves
// F_FileName NULL in the second row, so empty and missing text can be told apart.
void TstLists::readsEveryKind()
{
    QVERIFY(m_db->exec("INSERT INTO t_TPrec(F_cltID, F_FileName, F_HTimage) VALUES(3, '', :b)",
                       {{":b", QByteArray("\x00\x01\xff", 3)}}));
    QVERIFY(m_db->exec("INSERT INTO t_TPrec(F_cltID) VALUES(4)"));
    RecordSet rs;
    QString error;
    // Both rows pass :min = 3. half is 3 * 1.5 = 4.5 and 4 * 1.5 = 6.0, and the window count gives
    // 2 on each row.
    QVERIFY2(rs.load(*m_db,
                     "SELECT F_ID, F_cltID, F_FileName, F_HTimage, F_cltID * 1.5 AS half, "
                     "count(*) OVER () AS n FROM t_TPrec WHERE F_cltID >= :min ORDER BY F_ID",
                     {{":min", 3}}, &error),
             qPrintable(error));
    QCOMPARE(rs.rowCount(), 2);
    QCOMPARE(rs.fieldCount(), 6);
    QCOMPARE(rs.field(1).kind, RecordSet::Kind::Integer);
    QCOMPARE(rs.field(2).kind, RecordSet::Kind::Text);
    QCOMPARE(rs.field(3).kind, RecordSet::Kind::Blob);
    QCOMPARE(rs.field(4).kind, RecordSet::Kind::Real);
    // Field lookup ignores case: the lower-case name finds F_FileName at index 2.
    QCOMPARE(rs.fieldIndex("f_filename"), 2);
    QCOMPARE(rs.integer(0, 1), 3);
    QVERIFY(!rs.isNull(0, 2)); // empty text is not "no value"
    QCOMPARE(rs.text(0, 2), QString(""));
    QVERIFY(rs.isNull(1, 2));
    // All three bytes come back, so blobs are not cut at the embedded zero.
    QCOMPARE(rs.value(0, 3).toByteArray(), QByteArray("\x00\x01\xff", 3));
    QCOMPARE(rs.number(1, 4), 6.0);
    // A real with a fraction reads as its shortest text; the window count on the next line reads
    // as a plain integer.
    QCOMPARE(rs.text(0, 4), QStringLiteral("4.5"));
    QCOMPARE(rs.text(0, 5), QStringLiteral("2"));
    // The loaded set reports the memory it holds.
    QVERIFY(rs.memoryBytes() > 0);
}

// A second open that fails must not leave the rows of the first open behind.
void TstLists::failedOpenLeavesTheModelEmpty()
{
    addContract(1, "A", "x", "2024-01-01", 1);
    RecordModel model;
    QVERIFY(model.open(*m_db, "SELECT * FROM Contract"));
    QCOMPARE(model.rowCount(), 1);
    QString error;
    // The column nope does not exist, so preparing or running the query fails and fills error.
    QVERIFY(!model.open(*m_db, "SELECT * FROM Contract WHERE nope = 1", {}, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.isOpen());
}

// QAbstractItemModelTester checks every signal and index the model emits during this run of sorts,
// an append, an edit, a removal, a cancel and a clear, and reports breaches as test failures.
void TstLists::modelIsConsistent()
{
    // Twenty contracts with codes HT001 to HT020, seven repeating names, January days 1 to 20 and
    // amounts i * 10.5.
    for (int i = 1; i <= 20; ++i)
        addContract(i, QString("HT%1").arg(i, 3, 10, QChar('0')), QString("合同%1").arg(i % 7),
                    QString("2024-01-%1").arg(i, 2, 10, QChar('0')), i * 10.5);
    RecordModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setColumns({textColumn("F_code", "合同编号"), textColumn("F_name", "合同名称"),
                      sumColumn("F_totalPrice", "合同金额", 100, ",0.00"),
                      textColumn("F_endDate", "合同截止日期"), textColumn("F_GDflag", "归档")});
    QVERIFY(model.open(*m_db, "SELECT * FROM Contract ORDER BY F_date"));
    model.sort(1, Qt::DescendingOrder);
    model.sortByText("f_totalprice DESC,");
    model.resetOrder();
    model.setEditable(true);
    // Appended after the 20 loaded rows, so the new record is row 20, the row the next edit names.
    model.appendRecord();
    model.setValue(20, "F_name", "新行");
    model.removeRows(3, 2);
    model.cancelPending();
    // cancelPending undoes the append and the removal of rows 3 and 4, leaving the 20 loaded rows.
    QCOMPARE(model.rowCount(), 20);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("合同名称"));
    // Column 4 is F_GDflag, which addContract never sets, and it is read back as an unchecked box.
    QCOMPARE(model.data(model.index(0, 4), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    model.clear();
}

// Rows load in F_date order: B, C, D, A. Sorting on names only: D (丁), A (丙), then B and C (乙) in
// load order. Adding date descending puts C (02-01) before B (01-01). Amounts D 10, B 20, A 30, C
// 300 give the number order.
void TstLists::sortsInMemory_data()
{
    QTest::addColumn<QString>("sortText");
    QTest::addColumn<QStringList>("codes");
    // Names: A 丙, B 乙, C 乙, D 丁; 丁 (U+4E01) < 丙 (U+4E19) < 乙 (U+4E59).
    QTest::newRow("text ascending, stable") << "f_name ASC," << QStringList{"D", "A", "B", "C"};
    QTest::newRow("two keys") << "f_name ASC,f_date DESC," << QStringList{"D", "A", "C", "B"};
    QTest::newRow("date descending") << "F_DATE desc" << QStringList{"A", "D", "C", "B"};
    QTest::newRow("number") << "f_totalprice ASC," << QStringList{"D", "B", "A", "C"};
    // A field the query lacks is ignored, and the rows stay in load order.
    QTest::newRow("unknown field keeps the order")
        << "f_nosuch ASC," << QStringList{"B", "C", "D", "A"};
}

// Sort text is a comma-separated list of field and direction. Field names and directions are
// matched in any case, and a trailing comma is accepted.
void TstLists::sortsInMemory()
{
    QFETCH(QString, sortText);
    QFETCH(QStringList, codes);
    addContract(1, "A", "丙", "2024-04-01", 30);
    addContract(2, "B", "乙", "2024-01-01", 20);
    addContract(3, "C", "乙", "2024-02-01", 300);
    addContract(4, "D", "乙", "2024-03-01", 10);
    // Renames D so that the four names match the order described in the data comment.
    m_db->exec("UPDATE Contract SET F_name = '丁' WHERE F_code = 'D'");
    RecordModel model;
    model.setColumns({textColumn("F_code", "合同编号")});
    QVERIFY(model.open(*m_db, "SELECT * FROM Contract ORDER BY F_date"));
    model.sortByText(sortText);
    QStringList got;
    for (int r = 0; r < model.rowCount(); ++r)
        got << model.text(r, "F_code");
    QCOMPARE(got, codes);
    // resetOrder drops the sort and returns to query order, where B, with the earliest date, is
    // first.
    model.resetOrder();
    QCOMPARE(model.text(0, "F_code"), QStringLiteral("B"));
}

// A persistent index taken before sorting must follow its record to the record's new row.
void TstLists::sortKeepsSelectionOnTheSameRecords()
{
    addContract(1, "A", "x", "2024-01-01", 3);
    addContract(2, "B", "y", "2024-01-02", 1);
    addContract(3, "C", "z", "2024-01-03", 2);
    RecordModel model;
    model.setColumns({textColumn("F_code", "c"), textColumn("F_totalPrice", "a")});
    QVERIFY(model.open(*m_db, "SELECT * FROM Contract ORDER BY F_date"));
    QPersistentModelIndex current = model.index(0, 0); // A
    // Amounts are A 3, B 1, C 2, so ascending order is B C A and A moves from row 0 to row 2.
    model.sort(1, Qt::AscendingOrder);                 // B C A
    QCOMPARE(current.row(), 2);
    QCOMPARE(model.text(current.row(), "F_code"), QStringLiteral("A"));
}

// Begin dates before 1901-08-14 show blank, and 1901-08-13 is the last blanked day. End dates
// after 2999-08-14 show blank. F_RQ1 also blanks 1900-08-14. F_ZF1 is not a date column and shows
// the stored text unchanged.
void TstLists::dateDisplayRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no-date begin") << "F_beginDate"
                                   << "1900-08-14"
                                   << "";
    QTest::newRow("first shown begin") << "F_beginDate"
                                       << "1901-08-14"
                                       << "1901-08-14";
    QTest::newRow("just before") << "F_beginDate"
                                 << "1901-08-13"
                                 << "";
    QTest::newRow("open end") << "F_endDate"
                              << "3000-08-14"
                              << "";
    QTest::newRow("last shown end") << "F_endDate"
                                    << "2999-08-14"
                                    << "2999-08-14";
    QTest::newRow("just after") << "F_endDate"
                                << "2999-08-15"
                                << "";
    QTest::newRow("ordinary end") << "F_endDate"
                                  << "2025-06-30"
                                  << "2025-06-30";
    QTest::newRow("no-date end") << "F_endDate"
                                 << "1900-08-14"
                                 << "";
    QTest::newRow("custom date") << "F_RQ1"
                                 << "1900-08-14"
                                 << "";
    QTest::newRow("not a date column") << "F_ZF1"
                                       << "1900-08-14"
                                       << "1900-08-14";
}

// Inserts a single row with only F_cltID and the field under test. The field name is spliced into
// the SQL because column names cannot be bound as parameters.
void TstLists::dateDisplayRules()
{
    QFETCH(QString, field);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QVERIFY(m_db->exec(QString("INSERT INTO Contract(F_cltID, %1) VALUES(1, :v)").arg(field),
                       {{":v", stored}}));
    RecordModel model;
    model.setColumns({textColumn(field, "d")});
    // Only F_endDate is given rules here. The F_beginDate and F_RQ1 rows are still blanked, so
    // those columns must be blanked without an explicit rule.
    model.setDateRule("F_endDate", RecordModel::BlankBefore1901 | RecordModel::BlankAfter2999);
    QVERIFY(model.open(*m_db, "SELECT * FROM Contract"));
    QCOMPARE(model.data(model.index(0, 0)).toString(), shown);
    // The edit role always returns the stored text, so blanking affects the display role only.
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toString(), stored);
}

// The sum footer is 1234.5 + 1000000 = 1001234.5, shown as "1,001,234.50" with the ",0.00" format.
void TstLists::footers()
{
    addContract(1, "A", "x", "2024-01-01", 1234.5);
    addContract(2, "B", "y", "2024-01-02", 1000000);
    RecordModel model;
    // The spy exists before setColumns and open, so footer signals sent while opening are counted.
    QSignalSpy changed(&model, &RecordModel::footerChanged);
    GridColumn label = textColumn("F_code", "编号");
    label.footerType = GridColumn::FooterText;
    label.footerValue = "合计";
    model.setColumns(
        {label, sumColumn("F_totalPrice", "金额", 100, ",0.00"), textColumn("F_name", "名称")});
    QVERIFY(model.open(*m_db, "SELECT * FROM Contract"));
    QCOMPARE(model.footerText(0), QStringLiteral("合计"));
    QCOMPARE(model.footerText(1), QStringLiteral("1,001,234.50"));
    // A column without a footer gives a null string, not an empty one.
    QCOMPARE(model.footerText(2), QString());
    QVERIFY(changed.count() > 0);
    // The sum follows edits.
    model.setEditable(true);
    // Row 0's amount becomes 0.5, so the sum is 0.5 + 1000000 = 1000000.50. Removing row 1 then
    // leaves 0.50.
    model.setValue(0, "F_totalPrice", 0.5);
    QCOMPARE(model.footerText(1), QStringLiteral("1,000,000.50"));
    model.removeRows(1, 1);
    QCOMPARE(model.footerText(1), QStringLiteral("0.50"));
}

// Three lines belong to F_cltID 5 and are loaded. The single line for F_cltID 6 is never loaded,
// and the end of the test checks that the batch write leaves it alone.
void TstLists::pendingLineEdits()
{
    for (const char* code : {"G1", "G2", "G3"})
        QVERIFY(m_db->exec("INSERT INTO t_GDrec(F_cltID, F_GDcode, F_amount, F_price, "
                           "F_totalprice) VALUES(5, :c, 2, 10, 20)",
                           {{":c", QString::fromLatin1(code)}}));
    QVERIFY(m_db->exec("INSERT INTO t_GDrec(F_cltID, F_GDcode) VALUES(6, 'OTHER')"));
    RecordModel model;
    GridColumns columns{textColumn("F_GDcode", "编号"), textColumn("F_amount", "数量"),
                        textColumn("F_price", "单价"), sumColumn("F_totalprice", "金额")};
    // Columns start read-only; setData on the quantity below needs this to succeed.
    for (GridColumn& c : columns)
        c.readOnly = false;
    model.setColumns(columns);
    QVERIFY(
        model.open(*m_db, "SELECT * FROM t_GDrec WHERE F_cltID = :c ORDER BY F_ID", {{":c", 5}}));
    model.setEditable(true);
    // Makes F_totalprice follow F_amount * F_price: 3 * 10 = 30 for G1, and 4 * 2.5 = 10 for the
    // new line.
    model.setLineTotal("F_amount", "F_price", "F_totalprice");

    // Change G1's quantity: the amount follows.
    QVERIFY(model.setData(model.index(0, 1), 3));
    QCOMPARE(model.value(0, "F_totalprice").toDouble(), 30.0);
    // recordRow maps a view row to its record. The changed fields include the derived total as
    // well as the field that was edited.
    QCOMPARE(model.changedFields(model.recordRow(0)), (QStringList{"F_amount", "F_totalprice"}));
    // Delete G2, add a new line.
    QVERIFY(model.removeRows(1, 1));
    // appendRecord returns the view row of the new record, and the setValue calls below use it.
    const int row = model.appendRecord();
    model.setValue(row, "F_GDcode", "G4");
    model.setValue(row, "F_price", 2.5);
    model.setValue(row, "F_amount", 4);
    QCOMPARE(model.value(row, "F_totalprice").toDouble(), 10.0);
    QVERIFY(model.hasPendingChanges());
    // Nothing reaches the database before the batch write.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM t_GDrec WHERE F_cltID = 5").toInt(), 3);

    {
        // applyPending writes inside the caller's transaction and does not commit it; the guard's
        // commit makes the writes stick. G4 later reads back under F_cltID 5, although the test
        // never set that field on it, so the :F_cltID entry supplies it.
        TransactionGuard tx(*m_db);
        QString error;
        QVERIFY2(model.applyPending(*m_db, "t_GDrec", {{":F_cltID", 5}}, &error),
                 qPrintable(error));
        QVERIFY(tx.commit());
    }
    QSqlQuery q = m_db->prepare("SELECT F_GDcode, F_amount, F_totalprice FROM t_GDrec WHERE "
                                "F_cltID = 5 ORDER BY F_GDcode");
    QVERIFY(m_db->exec(q));
    QStringList rows;
    while (q.next())
        rows << QString("%1 %2 %3")
                    .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    // G2 was deleted, G1 updated to 3 and 30, and G4 inserted with its computed total.
    QCOMPARE(rows, (QStringList{"G1 3 30", "G3 2 20", "G4 4 10"}));
    QCOMPARE(m_db->scalar("SELECT count(*) FROM t_GDrec WHERE F_cltID = 6").toInt(), 1);
}

void TstLists::pendingEditsFailInsideTheCallersTransaction()
{
    QVERIFY(m_db->exec("INSERT INTO t_GDrec(F_cltID, F_GDcode) VALUES(5, 'G1'), (5, 'G2')"));
    RecordModel model;
    model.setColumns({textColumn("F_GDcode", "编号")});
    QVERIFY(model.open(*m_db, "SELECT * FROM t_GDrec ORDER BY F_ID"));
    model.setEditable(true);
    model.removeRows(0, 1);
    model.setValue(0, "F_GDcode", "changed");
    // The injector sees each SQL text, and returning true makes that statement fail. Here every
    // UPDATE fails, so the edit of the remaining row cannot be written.
    m_db->setFailureInjector([](const QString& sql) { return sql.startsWith("UPDATE"); });
    {
        TransactionGuard tx(*m_db);
        // Whatever applyPending wrote before the failing UPDATE, such as deleting G1, stays inside
        // this transaction.
        QVERIFY(!model.applyPending(*m_db, "t_GDrec"));
    } // rolled back
    m_db->setFailureInjector({});
    // Both original rows are back, so the removal was undone with the rollback.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM t_GDrec WHERE F_GDcode IN ('G1', 'G2')").toInt(),
             2);
    QCOMPARE(m_db->scalar("SELECT count(*) FROM t_GDrec").toInt(), 2);
}

// A new record with nothing set has an invalid value, empty text and an empty display. The sum
// column's footer reads "0" and is not blank.
void TstLists::appendedRowReadsEmpty()
{
    QVERIFY(m_db->exec("INSERT INTO t_GDrec(F_cltID, F_GDcode) VALUES(5, 'G1')"));
    RecordModel model;
    model.setColumns({textColumn("F_GDcode", "编号"), sumColumn("F_amount", "数量")});
    QVERIFY(model.open(*m_db, "SELECT * FROM t_GDrec"));
    model.setEditable(true);
    const int row = model.appendRecord(); // nothing set on it yet
    QVERIFY(!model.value(row, "F_GDcode").isValid());
    QCOMPARE(model.text(row, "F_GDcode"), QString());
    QCOMPARE(model.data(model.index(row, 0)).toString(), QString());
    QCOMPARE(model.footerText(1), QStringLiteral("0"));
    model.sort(0, Qt::DescendingOrder);
    // In a descending sort the empty new row is placed after G1.
    QCOMPARE(model.text(0, "F_GDcode"), QStringLiteral("G1"));
}

// One cancel reverts all three kinds of pending change at once: an edit, a removal and an append.
void TstLists::cancelDropsEverything()
{
    QVERIFY(m_db->exec("INSERT INTO t_GDrec(F_cltID, F_GDcode) VALUES(5, 'G1'), (5, 'G2')"));
    RecordModel model;
    model.setColumns({textColumn("F_GDcode", "编号")});
    QVERIFY(model.open(*m_db, "SELECT * FROM t_GDrec ORDER BY F_ID"));
    model.setEditable(true);
    model.setValue(0, "F_GDcode", "X");
    model.removeRows(1, 1);
    model.appendRecord();
    model.cancelPending();
    QVERIFY(!model.hasPendingChanges());
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.text(0, "F_GDcode"), QStringLiteral("G1"));
    QCOMPARE(model.text(1, "F_GDcode"), QStringLiteral("G2"));
    // A read-only grid edits nothing.
    model.setEditable(false);
    QVERIFY(!model.setData(model.index(0, 0), "Y"));
}

void TstLists::unknownParameterIsAnError_data()
{
    bothWaysOfReading();
}

// :lnk does not appear in the SQL, so the load fails, names the parameter in error and leaves no
// rows. The same RecordSet then loads normally, so a failed load does not spoil it.
void TstLists::unknownParameterIsAnError()
{
    QFETCH(bool, direct);
    RecordSet::setDirectReadingAllowed(direct);
    addContract(1, "A", "x", "2024-01-01", 1);
    RecordSet rs;
    QString error;
    // A misspelt name would otherwise read as NULL and match nothing.
    QVERIFY(!rs.load(*m_db, "SELECT F_code FROM Contract WHERE F_cltID = :link", {{":lnk", 1}},
                     &error));
    QVERIFY2(error.contains(":lnk"), qPrintable(error));
    QCOMPARE(rs.rowCount(), 0);
    QVERIFY(rs.load(*m_db, "SELECT F_code FROM Contract WHERE F_cltID = :link", {{":link", 1}},
                    &error));
    QCOMPARE(rs.rowCount(), 1);
}

void TstLists::parametersMatchWithoutCase_data()
{
    bothWaysOfReading();
}

// :CLTID binds the :cltID of the SQL, so only contract B, with link 2, matches.
void TstLists::parametersMatchWithoutCase()
{
    QFETCH(bool, direct);
    RecordSet::setDirectReadingAllowed(direct);
    addContract(1, "A", "x", "2024-01-01", 1);
    addContract(2, "B", "y", "2024-01-01", 1);
    RecordSet rs;
    QString error;
    QVERIFY2(rs.load(*m_db, "SELECT F_code FROM Contract WHERE F_cltID = :cltID", {{":CLTID", 2}},
                     &error),
             qPrintable(error));
    QCOMPARE(rs.rowCount(), 1);
    QCOMPARE(rs.text(0, 0), QStringLiteral("B"));
}

// Reads the same join both ways and compares every cell's null flag and text. Contract 2 has no
// t_TPrec row, so its F_HTimage cell exercises a NULL from the LEFT JOIN.
void TstLists::bothWaysReadTheSame()
{
    addContract(1, "A", "甲方合同", "2024-01-01", 12.5);
    addContract(2, "B", QString(), "2024-02-01", 0);
    QVERIFY(m_db->exec("INSERT INTO t_TPrec(F_cltID, F_FileName, F_HTimage) VALUES(1, 'p', :b)",
                       {{":b", QByteArray("\x00\x01\xff", 3)}}));
    const QString sql = "SELECT c.F_cltID, c.F_code, c.F_name, c.F_date, c.F_totalPrice, "
                        "t.F_HTimage FROM Contract AS c LEFT JOIN t_TPrec AS t ON t.F_cltID = "
                        "c.F_cltID WHERE c.F_cltID >= :min ORDER BY c.F_cltID";
    RecordSet direct, generic;
    // Direct reading is still on here, because cleanup turned it back on after the previous test.
    QVERIFY(direct.load(*m_db, sql, {{":min", 1}}));
    RecordSet::setDirectReadingAllowed(false);
    QVERIFY(generic.load(*m_db, sql, {{":min", 1}}));
    QCOMPARE(generic.rowCount(), direct.rowCount());
    QCOMPARE(generic.fieldCount(), direct.fieldCount());
    for (int row = 0; row < direct.rowCount(); ++row) {
        for (int field = 0; field < direct.fieldCount(); ++field) {
            QCOMPARE(generic.isNull(row, field), direct.isNull(row, field));
            QCOMPARE(generic.text(row, field), direct.text(row, field));
        }
    }
}

// Rows give the handle's type name and a version and source id. An empty version or source id is
// replaced in the test by the values the driver itself reports.
void TstLists::directReadingNeedsTheDriversSqlite_data()
{
    QTest::addColumn<QByteArray>("handleType");
    QTest::addColumn<QString>("version");  // empty: the driver's own
    QTest::addColumn<QString>("sourceId"); // empty: the driver's own
    QTest::addColumn<bool>("usable");
    QTest::newRow("the driver's own SQLite") << QByteArray("sqlite3*") << ""
                                             << "" << true;
    QTest::newRow("another engine's handle") << QByteArray("PGconn*") << ""
                                             << "" << false;
    QTest::newRow("another SQLite version") << QByteArray("sqlite3*") << "3.7.17"
                                            << "" << false;
    QTest::newRow("another build of the version")
        << QByteArray("sqlite3*") << ""
        << "2013-05-20 00:56:22 118a3b35693b134d56ebd780123b7fd6f1497668" << false;
    QTest::newRow("no handle") << QByteArray() << ""
                               << "" << false;
}

// Direct reading is allowed only when the handle is a sqlite3 handle from the same SQLite library
// as the driver, matched on both version and source id.
void TstLists::directReadingNeedsTheDriversSqlite()
{
    QFETCH(QByteArray, handleType);
    QFETCH(QString, version);
    QFETCH(QString, sourceId);
    QFETCH(bool, usable);
    SKIP_ON_SERVER("the SQLite of a file's driver");
    // What the driver reports of itself, asked through Qt.
    QSqlQuery q(m_db->handle());
    QVERIFY(q.exec("SELECT sqlite_version(), sqlite_source_id()") && q.next());
    if (version.isEmpty())
        version = q.value(0).toString();
    if (sourceId.isEmpty())
        sourceId = q.value(1).toString();
    // An empty handle type is passed as nullptr, which must count as unusable.
    QCOMPARE(RecordSet::canReadDirectly(handleType.isEmpty() ? nullptr : handleType.constData(),
                                        version, sourceId),
             usable);
}

void TstLists::textOffsetsAre64Bit()
{
    // Blocks of text beyond 4 GB cannot be made in a test; the type that
    // addresses them can be checked.
    QVERIFY(std::numeric_limits<RecordSet::TextOffset>::max() >= (qint64(1) << 62));
}

// text is the expected reading and is a null QString where the value must read as NULL. declared
// says whether the field must report itself as a date or a boolean; computed expressions report
// neither.
void TstLists::valuesReadAsAFileHoldsThem_data()
{
    QTest::addColumn<QString>("date"); // stored in F_date
    QTest::addColumn<QString>("expr");
    QTest::addColumn<QString>("text"); // null: no value
    QTest::addColumn<QString>("declared");
    QTest::newRow("date at midnight") << "2024-03-05"
                                      << "F_date"
                                      << "2024-03-05"
                                      << "date";
    QTest::newRow("moment of a day") << "2024-03-05 13:45:10"
                                     << "F_date"
                                     << "2024-03-05 13:45:10"
                                     << "date";
    QTest::newRow("flag") << "2024-03-05"
                          << "F_GDflag"
                          << "1"
                          << "bool";
    QTest::newRow("condition") << "2024-03-05"
                               << "F_GDflag = 1 AS archived"
                               << "1"
                               << "";
    QTest::newRow("false condition") << "2024-03-05"
                                     << "F_GDflag = 0 AS open"
                                     << "0"
                                     << "";
    QTest::newRow("amount") << "2024-03-05"
                            << "F_totalPrice"
                            << "12.25"
                            << "";
    QTest::newRow("key") << "2024-03-05"
                         << "F_cltID"
                         << "7"
                         << "";
    QTest::newRow("no value") << "2024-03-05"
                              << "F_memo2" << QString() << "";
    QTest::newRow("empty text") << "2024-03-05"
                                << "F_memo1"
                                << ""
                                << "";
}

void TstLists::valuesReadAsAFileHoldsThem()
{
    QFETCH(QString, date);
    QFETCH(QString, expr);
    QFETCH(QString, text);
    QFETCH(QString, declared);
    QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID, F_date, F_GDflag, F_totalPrice, F_memo1, "
                       "F_memo2) VALUES(7, :d, 1, 12.25, '', NULL)",
                       {{":d", date}}));
    RecordSet rs;
    QString error;
    QVERIFY2(rs.load(*m_db, "SELECT " + expr + " FROM Contract", {}, &error), qPrintable(error));
    QCOMPARE(rs.rowCount(), 1);
    // isNull must follow the null-versus-empty distinction: F_memo2 is NULL, while F_memo1 is an
    // empty string that is not null.
    QCOMPARE(rs.isNull(0, 0), text.isNull());
    QCOMPARE(rs.text(0, 0), text);
    // Date and boolean flags come from the columns' declared types, so "F_GDflag = 1 AS archived"
    // reads as 1 but is not marked boolean.
    QCOMPARE(rs.field(0).isDate(), declared == "date");
    QCOMPARE(rs.field(0).isBool(), declared == "bool");
}

void TstLists::fieldNamesAsTheSchemaSpellsThem()
{
    // The server folds names to lower case; lists and line edits name the
    // fields as the schema does, whichever the engine.
    QVERIFY(m_db->exec("INSERT INTO t_GDrec(F_cltID, F_GDcode) VALUES(5, 'G1')"));
    // Runs the same loads twice, so the schema spelling must also hold when the same queries are
    // read again.
    for (int reading = 0; reading < 2; ++reading) {
        RecordSet lines, contracts;
        QVERIFY(lines.load(*m_db, "SELECT * FROM t_GDrec"));
        QVERIFY(lines.fieldIndex("F_totalprice") >= 0);
        QCOMPARE(lines.field(lines.fieldIndex("F_totalprice")).name, QString("F_totalprice"));
        QCOMPARE(lines.field(lines.fieldIndex("f_gdcode")).name, QString("F_GDcode"));
        QVERIFY(contracts.load(*m_db, "SELECT c.F_totalPrice, c.F_code AS code FROM Contract c"));
        QCOMPARE(contracts.field(0).name, QString("F_totalPrice"));
        // The alias is compared in lower case, so either spelling of it passes.
        QCOMPARE(contracts.field(1).name.toLower(), QString("code"));
    }
}

// Named parameters become $1, $2… in order of first appearance. Repeats in any case reuse their
// number, and names lists each parameter once, in the spelling first seen. Text inside quotes,
// "::" casts and both comment forms are left unchanged.
void TstLists::parametersNumberedForTheServer_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("numbered");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("in order") << "a = :a AND b = :b"
                              << "a = $1 AND b = $2" << QStringList{":a", ":b"};
    QTest::newRow("used twice, any case") << "a = :id OR b = :ID OR c = :Id"
                                          << "a = $1 OR b = $1 OR c = $1" << QStringList{":id"};
    QTest::newRow("quoted text and casts left alone")
        << "a = ':x' AND b = CAST(:b AS text) AND c = d::int AND e = \"f:g\""
        << "a = ':x' AND b = CAST($1 AS text) AND c = d::int AND e = \"f:g\"" << QStringList{":b"};
    QTest::newRow("comments left alone")
        << "a = :a -- not :b\n/* nor :c */ AND d = :d"
        << "a = $1 -- not :b\n/* nor :c */ AND d = $2" << QStringList{":a", ":d"};
    QTest::newRow("none") << "SELECT 1"
                          << "SELECT 1" << QStringList{};
}

void TstLists::parametersNumberedForTheServer()
{
    QFETCH(QString, sql);
    QFETCH(QString, numbered);
    QFETCH(QStringList, names);
    QStringList got;
    QCOMPARE(ServerStatement::numbered(sql, &got), numbered);
    QCOMPARE(got, names);
}

void TstLists::listLeftEarlyLeavesTheConnectionUsable_data()
{
    QTest::addColumn<bool>("inTransaction");
    QTest::newRow("alone") << false;
    QTest::newRow("inside a transaction") << true;
}

// Reads only the first of three rows and leaves the rest unread. The connection must still accept
// writes, alone or inside an open transaction.
void TstLists::listLeftEarlyLeavesTheConnectionUsable()
{
    QFETCH(bool, inTransaction);
    for (int i = 1; i <= 3; ++i)
        addContract(i, QString("C%1").arg(i), "x", "2024-01-01", i);
    // The guard exists only for the transaction row; otherwise the statements below run outside
    // any transaction.
    std::unique_ptr<TransactionGuard> tx;
    if (inTransaction)
        tx = std::make_unique<TransactionGuard>(*m_db);
    RecordSet rs;
    bool more = false;
    QString error;
    // Asks for at most one row; more is set because two rows remain unread.
    QVERIFY2(rs.loadFirst(*m_db, "SELECT * FROM Contract ORDER BY F_cltID", {}, 1, &more, &error),
             qPrintable(error));
    QCOMPARE(rs.rowCount(), 1);
    QVERIFY(more);
    // The statement left behind neither holds the connection nor ends the
    // transaction.
    QVERIFY2(m_db->exec("UPDATE Contract SET F_name = 'y' WHERE F_cltID = 2", {}, &error),
             qPrintable(error));
    // The RecordSet used for the partial read is reused for a full load and sees the update.
    QVERIFY(rs.load(*m_db, "SELECT F_name FROM Contract WHERE F_cltID = 2"));
    QCOMPARE(rs.text(0, 0), QString("y"));
    if (tx)
        QVERIFY(tx->commit());
    // After the commit, or with no transaction, the update is visible to a fresh query.
    QCOMPARE(m_db->scalar("SELECT F_name FROM Contract WHERE F_cltID = 2").toString(),
             QString("y"));
}

void TstLists::stoppedReaderEndsItsStatement()
{
    // A statement that runs for minutes before its first row: stopping the
    // reader ends it on the engine, not when it would have ended.
    RowReader::Request r;
    // The request carries both the database file and the server settings; settingsOf is empty
    // unless the test runs on a server.
    r.file = m_db->filePath();
    r.server = ServerStatement::settingsOf(*m_db);
    QCOMPARE(r.server.isEmpty(), !testOnServer());
    // A recursive count to 10^9 produces no row until it ends, so it is still running when the
    // reader is cancelled.
    r.sql = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000000) "
            "SELECT max(i) AS i FROM n";
    bool finished = false;
    QElapsedTimer t;
    {
        RowReader reader(r);
        // finished captures a local by reference; the reader is destroyed inside this block,
        // before that local goes out of scope.
        connect(&reader, &RowReader::finished, this, [&] { finished = true; });
        reader.start();
        // Waiting 300 ms lets the statement start on the engine before the timer begins and cancel
        // is called.
        QTest::qWait(300);
        t.start();
        reader.cancel();
    } // joins both threads
    // Cancelling and joining must take under 5 seconds; the elapsed time is shown if they take
    // longer.
    QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
    // Delivers any queued finished signal, so the check below would see it if the cancelled reader
    // had emitted one.
    QCoreApplication::processEvents();
    QVERIFY(!finished);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstLists)
#include "tst_lists.moc"
