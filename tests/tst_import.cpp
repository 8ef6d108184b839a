/*
 * Tests the spreadsheet import from three sides: reading CSV, XLSX, XLS, ODS and flat ODS files
 * into `Spreadsheet` sheets of typed cells, turning single cells into column values with
 * `SpreadsheetImport::convert`, and writing whole files into the Contract and Client tables
 * through `importFile` or the admin tool started by `runAdmin`. Each test gets a fresh temporary
 * folder and contract database from `init`, and `cleanup` frees both. Failed, cancelled and
 * refused imports are checked by taking a text snapshot of the tables before and after. Workbooks
 * are either written on the spot with libxlsxwriter or taken from the fixture and sample folders.
 */
#include "common/RecordModel.h"
#include "common/XlsxExport.h"
#include "data/Database.h"
#include "data/StoredDate.h"
#include "maintenance/Spreadsheet.h"
#include "maintenance/SpreadsheetImport.h"
#include "maintenance/XlsxReader.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTextCodec>

#include <xlsxwriter.h>

using namespace SpreadsheetImport;

namespace {

// Hands the literal's bytes over with no conversion; the CSV tests treat these bytes as UTF-8
// text.
QByteArray utf8(const char* s)
{
    return QByteArray(s);
}

// Encodes the text as GBK bytes, so the same sheet can be offered in an encoding other than UTF-8.
QByteArray gbk(const QString& s)
{
    return QTextCodec::codecForName("GBK")->fromUnicode(s);
}

// Every row of every table that an import may touch, for "as before" checks.
QStringList contents(Database& db)
{
    QStringList out;
    // Only these two tables are snapshotted. Ordering by F_ID makes two snapshots of unchanged
    // tables compare equal line for line.
    for (const char* table : {"Contract", "Client"}) {
        QSqlQuery q = db.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY F_ID").arg(table));
        db.exec(q);
        while (q.next()) {
            QStringList row;
            for (int c = 0; c < q.record().count(); ++c)
                row << q.value(c).toString();
            // Each row becomes the table name, a colon and its values joined by '|'. Any change in
            // any column of any row therefore shows up as a different line.
            out << QString::fromLatin1(table) + QLatin1Char(':') + row.join(QLatin1Char('|'));
        }
    }
    return out;
}

// Returns the single value the statement yields through `Database::scalar`; the tests use it for
// counts and one-field lookups.
QVariant valueOf(Database& db, const QString& sql)
{
    return db.scalar(sql);
}

// A contract sheet whose headings are the stored captions.
const char* kContractCsv = "合同编号,合同名称,签订日期,合同金额,合同归档,收付标志,甲方单位\r\n"
                           "2024001,供水合同,2024-01-15,\"1,200.50\",是,收款,甲公司\r\n"
                           ",,,,,,\r\n"
                           "2024002,\"名称,带逗号\",2024/1/5,300,否,付款,\"乙\"\"公司\"\"\"\r\n"
                           ",,2024-01-01,5,,,只有单位\r\n"
                           "2024003,第三份,2024年2月29日,0,FALSE,-1,\r\n";

} // namespace

// Qt Test runs each private slot as one test, with `init` before it and `cleanup` after it. A slot
// ending in `_data` fills the rows that the slot of the same name reads back with `QFETCH`, once
// per row.
class TestImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parseCsv_data();
    void parseCsv();
    void csvEncodings_data();
    void csvEncodings();
    void xlsxCells();
    void xlsxInlineStrings();
    void xlsxWrittenByHand();
    void odsWrittenByHand();
    void largeCsvEncodings_data();
    void largeCsvEncodings();
    void dateFormats_data();
    void dateFormats();
    void convert_data();
    void convert();
    void importCsvWritesConvertedRows();
    void importXlsx();
    void ourOwnExport();
    void officeFixtures_data();
    void officeFixtures();
    void shippedSamples_data();
    void shippedSamples();
    void badRowsAtTheirRowNumbers();
    void captionsAndStoredHeadings();
    void linkNumbersFollowTheLargest();
    void fileImportReportsAndStops();
    void failureAtEachStatementChangesNothing();
    void cancelChangesNothing();
    void adminImport_data();
    void adminImport();
    void adminSheetChoice();

private:
    // Owns the temporary directory, so deleting it in `cleanup` removes every file a test wrote.
    QTemporaryDir* m_dir = nullptr;
    // Holds the `data` subfolder, where the contract database is created.
    QString m_folder;
    // The database as the program opens it, and as the admin tool is told
    // where it is (the folder of the file, or the server's location).
    QString m_path;
    QString m_adminTarget;
    // Opened by `init` under the connection name "import-test". The admin tests close it before
    // starting the tool and reopen it afterwards to count rows.
    Database* m_db = nullptr;
    // Builds paths in the temporary directory itself, beside the `data` folder and not inside it.
    QString file(const QString& name) const { return QDir(m_dir->path()).filePath(name); }
};

void TestImport::init()
{
    m_dir = new QTemporaryDir;
    m_folder = QDir(m_dir->path()).filePath(QStringLiteral("data"));
    QDir().mkpath(m_folder);
    // Creates the contract database in the folder and returns the path that `Database::open` takes
    // below.
    m_path = makeContractDatabase(m_folder);
    // On a server run the tool is given the same location the program opens; otherwise it gets the
    // folder that holds the file.
    m_adminTarget = testOnServer() ? m_path : m_folder;
    m_db = new Database(QStringLiteral("import-test"));
    QString error;
    // A failed check in `init` fails the test that was about to run, with the open error as its
    // message.
    QVERIFY2(m_db->open(m_path, &error), qPrintable(error));
}

void TestImport::cleanup()
{
    // The connection is deleted before the directory, so the database is closed before its folder
    // is removed.
    delete m_db;
    m_db = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

// Each expected row is its cells' shown text joined by '|'. For example "a,b\r\nc,d\r\n" gives
// "a|b" and "c|d". Quoted commas, doubled quotes and line breaks inside quotes stay in the cell,
// and a missing final break still ends the last row.
void TestImport::parseCsv_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows"); // cells joined by "|"

    QTest::newRow("plain") << "a,b\r\nc,d\r\n" << QStringList{"a|b", "c|d"};
    QTest::newRow("no final break") << "a,b\nc,d" << QStringList{"a|b", "c|d"};
    QTest::newRow("quoted comma") << "\"a,b\",c\n" << QStringList{"a,b|c"};
    QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",x\n" << QStringList{"say \"hi\"|x"};
    QTest::newRow("line break in quotes") << "\"one\r\ntwo\",x\r\n" << QStringList{"one\r\ntwo|x"};
    // Two commas give three empty cells, so the joined row is "||".
    QTest::newRow("empty fields") << ",,\n" << QStringList{"||"};
    // The blank line is kept as a row of its own and joins to "". The later rows therefore keep
    // their positions.
    QTest::newRow("blank line") << "a\n\nb\n" << QStringList{"a", "", "b"};
}

void TestImport::parseCsv()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    QStringList got;
    // Rebuilds the text of every parsed row from `shown()`, which is the form the expected rows
    // are written in.
    for (const QList<SpreadsheetCell>& row : Spreadsheet::parseCsv(text)) {
        QStringList cells;
        for (const SpreadsheetCell& c : row)
            cells << c.shown();
        got << cells.join(QLatin1Char('|'));
    }
    QCOMPARE(got, rows);
}

// The same two-line sheet as plain UTF-8, as UTF-8 behind the byte-order mark, and as GBK. All
// three must read identically.
void TestImport::csvEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text = QStringLiteral("合同编号,合同名称\r\n2024001,供水合同\r\n");
    QTest::newRow("utf-8") << text.toUtf8();
    QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QTest::newRow("gbk") << gbk(text);
}

void TestImport::csvEncodings()
{
    QFETCH(QByteArray, bytes);
    writeFile(file(QStringLiteral("in.csv")), bytes);
    Spreadsheet book;
    QString error;
    QVERIFY2(book.read(file(QStringLiteral("in.csv")), &error), qPrintable(error));
    // A CSV file gives one sheet, named after the file without its suffix.
    QCOMPARE(book.sheetNames(), QStringList{QStringLiteral("in")});
    const SpreadsheetSheet& s = book.sheets().first();
    // Row 0 supplies the headings, so the first data row is row 1. Neither the byte-order mark nor
    // the GBK bytes may leak into the first heading.
    QCOMPARE(s.headings(), (QStringList{QStringLiteral("合同编号"), QStringLiteral("合同名称")}));
    QCOMPARE(s.cell(1, 0).shown(), QStringLiteral("2024001"));
    QCOMPARE(s.cell(1, 1).shown(), QStringLiteral("供水合同"));
}

// Writes a real workbook with libxlsxwriter. The second sheet stays empty, which checks that sheet
// names come back in workbook order. Row 1 holds a long code, an 11-digit phone number, two dates
// with different number formats, a money amount, a numeric formula, a boolean and a text formula.
void TestImport::xlsxCells()
{
    const QByteArray path = QFile::encodeName(file(QStringLiteral("cells.xlsx")));
    lxw_workbook* wb = workbook_new(path.constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "合同");
    workbook_add_worksheet(wb, "第二页");
    lxw_format* dateFormat = workbook_add_format(wb);
    format_set_num_format(dateFormat, "yyyy-mm-dd");
    lxw_format* chineseDate = workbook_add_format(wb);
    format_set_num_format(chineseDate, "yyyy\"年\"m\"月\"d\"日\"");
    lxw_format* money = workbook_add_format(wb);
    format_set_num_format(money, "#,##0.00");
    worksheet_write_string(ws, 0, 0, "编号", nullptr);
    worksheet_write_number(ws, 1, 0, 2024001, nullptr);
    worksheet_write_number(ws, 1, 1, 13800138000.0, nullptr);
    lxw_datetime d = {2024, 1, 15, 0, 0, 0};
    worksheet_write_datetime(ws, 1, 2, &d, dateFormat);
    lxw_datetime leap = {2024, 2, 29, 0, 0, 0};
    worksheet_write_datetime(ws, 1, 3, &leap, chineseDate);
    worksheet_write_number(ws, 1, 4, 1200.5, money);
    worksheet_write_formula_num(ws, 1, 5, "=E2*2", money, 2401);
    worksheet_write_boolean(ws, 1, 6, 1, nullptr);
    worksheet_write_formula_str(ws, 1, 7, "=\"甲\"&\"方\"", nullptr, "甲方");
    // `workbook_close` is what writes the file, so it must succeed before the reader sees
    // anything.
    QCOMPARE(int(workbook_close(wb)), int(LXW_NO_ERROR));

    Spreadsheet book;
    QString error;
    QVERIFY2(book.read(file(QStringLiteral("cells.xlsx")), &error), qPrintable(error));
    QCOMPARE(book.sheetNames(), (QStringList{QStringLiteral("合同"), QStringLiteral("第二页")}));
    const SpreadsheetSheet& s = book.sheets().first();
    QCOMPARE(s.cell(0, 0).shown(), QStringLiteral("编号"));
    QCOMPARE(s.cell(1, 0).shown(), QStringLiteral("2024001"));
    // 13800138000 is too large for a 32-bit int, yet it must be shown as plain digits, with no
    // exponent and no ".0".
    QCOMPARE(s.cell(1, 1).shown(), QStringLiteral("13800138000"));
    QCOMPARE(s.cell(1, 2).kind, SpreadsheetCell::Date);
    QCOMPARE(s.cell(1, 2).date, QDate(2024, 1, 15));
    // The format with quoted 年, 月 and 日 is still recognised as a date, and 29 February 2024
    // survives as a leap day.
    QCOMPARE(s.cell(1, 3).date, QDate(2024, 2, 29));
    QCOMPARE(s.cell(1, 4).kind, SpreadsheetCell::Number);
    QCOMPARE(s.cell(1, 4).number, 1200.5);
    // 2401 is the result stored in the file by `worksheet_write_formula_num`. The reader takes
    // that saved value and does not work out E2*2 itself.
    QCOMPARE(s.cell(1, 5).number, 2401.0);
    QCOMPARE(s.cell(1, 6).kind, SpreadsheetCell::Bool);
    QCOMPARE(s.cell(1, 7).shown(), QStringLiteral("甲方"));
}

void TestImport::xlsxInlineStrings()
{
    // Streamed workbooks (our own exports of large lists) keep their text in
    // the cells, which orcus alone does not deliver.
    const QByteArray path = QFile::encodeName(file(QStringLiteral("inline.xlsx")));
    // In constant-memory mode libxlsxwriter writes strings inline in the cells instead of in a
    // shared string table, which is the layout the comment above describes.
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* wb = workbook_new_opt(path.constData(), &options);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
    worksheet_write_string(ws, 0, 0, "合同编号", nullptr);
    worksheet_write_string(ws, 0, 1, "合同名称", nullptr);
    worksheet_write_string(ws, 1, 0, "A-1", nullptr);
    worksheet_write_string(ws, 1, 1, "内联文字", nullptr);
    QCOMPARE(int(workbook_close(wb)), int(LXW_NO_ERROR));

    const FileResult r =
        importFile(*m_db, file(QStringLiteral("inline.xlsx")), QStringLiteral("contract"));
    QVERIFY2(r.ok, qPrintable(r.error));
    // One heading row and one data row, so exactly one contract is written.
    QCOMPARE(r.written, 1);
    QCOMPARE(valueOf(*m_db, QStringLiteral("SELECT F_name FROM Contract WHERE F_code = 'A-1'"))
                 .toString(),
             QStringLiteral("内联文字"));
}

void TestImport::xlsxWrittenByHand()
{
    // Sheets found through the workbook's relations (listed in another order
    // than their part names), prefixed element names, rich and phonetic
    // text, saved formula results, booleans, ISO dates, errors, cells and
    // rows without references.
    const QString path = QStringLiteral(IMPORT_FIXTURES "/handmade.xlsx");
    Spreadsheet book;
    QString error;
    QVERIFY2(book.read(path, &error), qPrintable(error));
    QCOMPARE(book.sheetNames(), (QStringList{QStringLiteral("合同"), QStringLiteral("说明")}));
    QCOMPARE(book.sheets().at(1).cell(0, 0).shown(), QStringLiteral("只是说明"));
    const SpreadsheetSheet& s = book.sheets().first();
    QCOMPARE(s.headings(), (QStringList{QStringLiteral("合同编号"), QStringLiteral("合同名称"),
                                        QStringLiteral("签订日期"), QStringLiteral("合同金额"),
                                        QStringLiteral("合同归档")}));
    // Expected kind and shown text of one cell of the handmade sheet, by zero-based row and
    // column.
    struct Expected
    {
        int row, column;
        SpreadsheetCell::Kind kind;
        QString shown;
    };
    const QList<Expected> expected = {
        {1, 0, SpreadsheetCell::Text, QStringLiteral("A&B-1")},
        {1, 1, SpreadsheetCell::Text, QStringLiteral("内联文字")},
        {1, 2, SpreadsheetCell::Date, QStringLiteral("2024-01-15")}, // own date format
        {1, 3, SpreadsheetCell::Number, QStringLiteral("1234.5")},   // saved formula result
        {1, 4, SpreadsheetCell::Bool, QStringLiteral("TRUE")},
        {2, 0, SpreadsheetCell::Empty, QString()}, // a row the file leaves out
        {3, 0, SpreadsheetCell::Text, QStringLiteral("X-2")},
        {3, 1, SpreadsheetCell::Text, QStringLiteral("第二份")},
        {3, 2, SpreadsheetCell::Date, QStringLiteral("2024-02-01")}, // ISO date cell
        {3, 3, SpreadsheetCell::Date, QStringLiteral("2024-02-01")}, // built-in date format
        {3, 4, SpreadsheetCell::Bool, QStringLiteral("FALSE")},
        {4, 0, SpreadsheetCell::Text, QStringLiteral("13800138000")},
        {4, 1, SpreadsheetCell::Number, QStringLiteral("13800138000")},
        {4, 2, SpreadsheetCell::Empty, QString()},
        {4, 3, SpreadsheetCell::Text, QStringLiteral("#DIV/0!")},
        {4, 4, SpreadsheetCell::Empty, QString()}, // a formula never calculated
    };
    // The failure message names the row and column, so a failing check points at the cell
    // involved.
    for (const Expected& e : expected) {
        const SpreadsheetCell c = s.cell(e.row, e.column);
        const QByteArray where =
            QStringLiteral("row %1 column %2").arg(e.row).arg(e.column).toUtf8();
        QVERIFY2(c.kind == e.kind, where.constData());
        QVERIFY2(c.shown() == e.shown,
                 qPrintable(QString::fromUtf8(where) + QStringLiteral(": ") + c.shown()));
    }

    // The date in the amount column and the error are refused at their rows;
    // the missing row counts as skipped.
    const FileResult r = importFile(*m_db, path, QStringLiteral("contract"));
    // The whole file is refused because two rows hold unusable amounts.
    QVERIFY(!r.ok);
    QStringList problems;
    for (const Problem& p : r.problems)
        problems << describe(p);
    // Problem row numbers count from 1, with the heading row as row 1. The date at sheet row 3 is
    // reported on 第 4 行, and the error text at sheet row 4 on 第 5 行.
    QCOMPARE(problems, (QStringList{QStringLiteral("第 4 行 合同金额: 不是数字"),
                                    QStringLiteral("第 5 行 合同金额: 不是数字")}));
    // Only sheet row 2, which the file leaves out, is counted as skipped. Rows that were refused
    // are not counted here.
    QCOMPARE(r.skipped, 1);
    // No row is written while any row is refused, including the good first row.
    QCOMPARE(valueOf(*m_db, QStringLiteral("SELECT count(*) FROM Contract")).toInt(), 0);
}

void TestImport::odsWrittenByHand()
{
    Spreadsheet book;
    QString error;
    QVERIFY2(book.read(QStringLiteral(IMPORT_FIXTURES "/handmade.fods"), &error),
             qPrintable(error));
    const SpreadsheetSheet& s = book.sheets().first();
    // The filling rows at the end are not handed over.
    QCOMPARE(s.rows.size(), 7);
    for (int c = 0; c < 5; ++c) // a repeated row
        QCOMPARE(s.cell(2, c).shown(), s.cell(1, c).shown());
    QCOMPARE(s.cell(1, 1).shown(), QStringLiteral("A   B\tC")); // no comment text
    QCOMPARE(s.cell(1, 2).shown(), QStringLiteral("第一行\n第二行\n第三行"));
    // An ODS float cell gives its number directly, with no text conversion.
    QCOMPARE(s.cell(1, 3).number, 99.5);
    QCOMPARE(s.cell(1, 4).kind, SpreadsheetCell::Bool);
    // The empty row 3 is kept as an empty list, so the merged row below is still found at index 6.
    QVERIFY(s.rows.at(3).isEmpty());
    QCOMPARE(s.cell(6, 0).shown(), QStringLiteral("合并"));
    // In a merged range only the first cell holds the text; the covered cell next to it reads as
    // empty.
    QCOMPARE(s.cell(6, 1).kind, SpreadsheetCell::Empty);
    QCOMPARE(s.cell(6, 4).number, 0.25);
    QCOMPARE(s.rows.at(6).size(), 5); // trailing empty cells are not kept
}

void TestImport::largeCsvEncodings_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::newRow("UTF-8") << QByteArray("UTF-8");
    QTest::newRow("GBK") << QByteArray("GBK");
}

void TestImport::largeCsvEncodings()
{
    // More than a megabyte, so that the encoding check reads it in pieces
    // and some character straddles the end of a piece.
    QFETCH(QByteArray, encoding);
    QString text = QStringLiteral("合同编号,合同名称\r\n");
    // 40000 rows of mostly Chinese text push the encoded file past the size checked below, in
    // UTF-8 and in GBK alike.
    for (int i = 0; i < 40000; ++i)
        text += QStringLiteral("H%1,\"工程合同，第%1号\"\r\n").arg(i);
    QTextCodec* codec = QTextCodec::codecForName(encoding);
    QVERIFY(codec);
    const QByteArray bytes = codec->fromUnicode(text);
    // Requires more than one mebibyte plus a margin, so the encoding check has to read the file in
    // more than one piece.
    QVERIFY(bytes.size() > (1 << 20) + 1000);
    QFile f(file(QStringLiteral("large.csv")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const FileResult r = importFile(*m_db, f.fileName(), QStringLiteral("contract"));
    QVERIFY2(r.ok, qPrintable(r.error));
    // Every one of the 40000 rows must be written and none skipped.
    QCOMPARE(r.written, 40000);
    QCOMPARE(valueOf(*m_db, QStringLiteral("SELECT F_name FROM Contract WHERE F_code = 'H39999'"))
                 .toString(),
             QStringLiteral("工程合同，第39999号"));
    // A character split wrongly at the edge of a piece would garble some name, and that name would
    // then fail the LIKE pattern. A count of 0 means every name decoded intact.
    QCOMPARE(
        valueOf(*m_db, QStringLiteral(
                           "SELECT count(*) FROM Contract WHERE F_name NOT LIKE '工程合同，第%号'"))
            .toInt(),
        0);
}

// Only codes with year, month or day parts count as dates. A time-only code, the letter d inside
// quoted text ("0\" days\""), colour brackets, General and the text code "@" do not. A `[$-804]`
// locale prefix does not stop the y/m/d behind it from being seen.
void TestImport::dateFormats_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("date");
    QTest::newRow("iso") << "yyyy-mm-dd" << true;
    QTest::newRow("chinese") << "yyyy\"年\"m\"月\"d\"日\"" << true;
    QTest::newRow("locale prefix") << "[$-804]yyyy/m/d" << true;
    QTest::newRow("general") << "General" << false;
    QTest::newRow("money") << "#,##0.00" << false;
    QTest::newRow("quoted letters") << "0\" days\"" << false;
    QTest::newRow("red brackets") << "[Red]0.00" << false;
    QTest::newRow("time only") << "hh:mm:ss" << false;
    QTest::newRow("text") << "@" << false;
}

void TestImport::dateFormats()
{
    QFETCH(QString, code);
    QFETCH(bool, date);
    QCOMPARE(XlsxIsDateFormat(code), date);
}

// Rows pair a target column with a cell's kind and text. For a refused value `expected` is an
// invalid QVariant and a reason must be given. For instance, number 2024001 into F_code comes back
// as the text "2024001", two blanks into F_totalPrice give no value but are accepted, 50
// characters fit F_code and 51 do not, and 2023-02-29 is refused because 2023 has no leap day.
void TestImport::convert_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("kind"); // SpreadsheetCell::Kind
    QTest::addColumn<QString>("input");
    QTest::addColumn<QVariant>("expected"); // invalid with a reason: refused
    QTest::addColumn<bool>("accepted");

    // Short names for the two kinds, stored as int because the `kind` column holds an int.
    const int T = SpreadsheetCell::Text, N = SpreadsheetCell::Number;
    QTest::newRow("code number stays text")
        << "Contract"
        << "F_code" << N << "2024001" << QVariant(QStringLiteral("2024001")) << true;
    QTest::newRow("phone number stays text")
        << "Client"
        << "F_Phone" << N << "13800138000" << QVariant(QStringLiteral("13800138000")) << true;
    QTest::newRow("empty is unmapped") << "Contract"
                                       << "F_totalPrice" << T << "  " << QVariant() << true;
    QTest::newRow("text too long")
        << "Contract"
        << "F_code" << T << QString(51, QLatin1Char('x')) << QVariant() << false;
    QTest::newRow("text at limit") << "Contract"
                                   << "F_code" << T << QString(50, QLatin1Char('x'))
                                   << QVariant(QString(50, QLatin1Char('x'))) << true;
    QTest::newRow("date dashes") << "Contract"
                                 << "F_date" << T << "2024-01-15" << QVariant(QDate(2024, 1, 15))
                                 << true;
    QTest::newRow("date slashes") << "Contract"
                                  << "F_date" << T << "2024/1/15" << QVariant(QDate(2024, 1, 15))
                                  << true;
    QTest::newRow("date chinese") << "Contract"
                                  << "F_date" << T << "2024年1月15日"
                                  << QVariant(QDate(2024, 1, 15)) << true;
    QTest::newRow("date no such day") << "Contract"
                                      << "F_date" << T << "2023-02-29" << QVariant() << false;
    QTest::newRow("date words") << "Contract"
                                << "F_date" << T << "明天" << QVariant() << false;
    // A bare serial number is refused for a date column even though spreadsheets store dates as
    // such numbers; dates must arrive as date cells or as date text.
    QTest::newRow("date bare number") << "Contract"
                                      << "F_date" << N << "45306" << QVariant() << false;
    QTest::newRow("amount text") << "Contract"
                                 << "F_totalPrice" << T << "1,200.50" << QVariant(1200.5) << true;
    QTest::newRow("amount number") << "Contract"
                                   << "F_totalPrice" << N << "99" << QVariant(99.0) << true;
    QTest::newRow("amount abc") << "Contract"
                                << "F_totalPrice" << T << "abc" << QVariant() << false;
    QTest::newRow("yes") << "Contract"
                         << "F_GDflag" << T << "是" << QVariant(true) << true;
    QTest::newRow("no") << "Contract"
                        << "F_GDflag" << T << "否" << QVariant(false) << true;
    QTest::newRow("TRUE") << "Contract"
                          << "F_GDflag" << T << "true" << QVariant(true) << true;
    QTest::newRow("0") << "Contract"
                       << "F_GDflag" << T << "0" << QVariant(false) << true;
    QTest::newRow("number 1") << "Client"
                              << "F_useFlag" << N << "1" << QVariant(true) << true;
    QTest::newRow("yes/no other") << "Contract"
                                  << "F_GDflag" << T << "对" << QVariant() << false;
    // The receive and pay words map to 1 and -1. The number -1 is accepted, and 2 is outside the
    // allowed values.
    QTest::newRow("receive word") << "Contract"
                                  << "F_SFflag" << T << "收款" << QVariant(1) << true;
    QTest::newRow("pay word") << "Contract"
                              << "F_SFflag" << T << "付款" << QVariant(-1) << true;
    QTest::newRow("pay number") << "Contract"
                                << "F_SFflag" << N << "-1" << QVariant(-1) << true;
    QTest::newRow("flag 2") << "Contract"
                            << "F_SFflag" << N << "2" << QVariant() << false;
}

void TestImport::convert()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(int, kind);
    QFETCH(QString, input);
    QFETCH(QVariant, expected);
    QFETCH(bool, accepted);
    const SpreadsheetCell cell = kind == SpreadsheetCell::Number
                                     ? SpreadsheetCell::fromNumber(input.toDouble())
                                     : SpreadsheetCell::fromText(input);
    QVariant value;
    QString reason;
    QCOMPARE(SpreadsheetImport::convert(table, field, cell, &value, &reason), accepted);
    QCOMPARE(value, expected);
    // A reason must be given exactly when the value is refused.
    QCOMPARE(reason.isEmpty(), accepted);
}

void TestImport::importCsvWritesConvertedRows()
{
    // The shared CSV has five data rows: three complete contracts, one row of empty cells, and one
    // row with a date, an amount and a party but no code or name.
    writeFile(file(QStringLiteral("c.csv")), utf8(kContractCsv));
    const FileResult r =
        importFile(*m_db, file(QStringLiteral("c.csv")), QStringLiteral("contract"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.written, 3);
    QCOMPARE(r.skipped, 2); // the empty row and the row without code and name
    QSqlQuery q = m_db->prepare(QStringLiteral(
        "SELECT F_code, F_name, F_date, F_totalPrice, F_GDflag, F_SFflag, F_client1, F_cltID "
        "FROM Contract ORDER BY F_code"));
    QVERIFY(m_db->exec(q));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("2024001"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("供水合同"));
    // `StoredDate::storedText` turns the stored date into yyyy-mm-dd text, so "2024-01-15" can be
    // compared whatever form the column stores it in.
    QCOMPARE(StoredDate::storedText(q.value(2)), QStringLiteral("2024-01-15"));
    QCOMPARE(q.value(3).toDouble(), 1200.5);
    QCOMPARE(q.value(4).toInt(), 1);
    // The receive word 收款 is stored as 1, as in the `convert` rows.
    QCOMPARE(q.value(5).toInt(), 1);
    QCOMPARE(q.value(6).toString(), QStringLiteral("甲公司"));
    QVERIFY(q.next());
    QCOMPARE(q.value(1).toString(), QStringLiteral("名称,带逗号"));
    // "2024/1/5" from the CSV is stored as 2024-01-05.
    QCOMPARE(StoredDate::storedText(q.value(2)), QStringLiteral("2024-01-05"));
    QCOMPARE(q.value(4).toInt(), 0);
    QCOMPARE(q.value(5).toInt(), -1);
    // The CSV's doubled quotes became single quote marks in the stored party name.
    QCOMPARE(q.value(6).toString(), QStringLiteral("乙\"公司\""));
    QVERIFY(q.next());
    // "2024年2月29日" is stored as 2024-02-29.
    QCOMPARE(StoredDate::storedText(q.value(2)), QStringLiteral("2024-02-29"));
    QVERIFY(q.value(6).isNull()); // an empty cell leaves the column alone
}

void TestImport::importXlsx()
{
    const QByteArray path = QFile::encodeName(file(QStringLiteral("clients.xlsx")));
    lxw_workbook* wb = workbook_new(path.constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "单位");
    const char* headings[] = {"单位编码", "单位名称", "固定电话", "邮编"};
    for (int c = 0; c < 4; ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), headings[c], nullptr);
    worksheet_write_number(ws, 1, 0, 2024001, nullptr);
    worksheet_write_string(ws, 1, 1, "甲公司", nullptr);
    // The phone number and the postcode are written as numbers and must come back as digit text,
    // as the checks below require.
    worksheet_write_number(ws, 1, 2, 13800138000.0, nullptr);
    worksheet_write_number(ws, 1, 3, 100080, nullptr);
    // row 3 left blank
    worksheet_write_string(ws, 3, 1, "乙公司", nullptr);
    QCOMPARE(int(workbook_close(wb)), int(LXW_NO_ERROR));

    const FileResult r = importFile(*m_db, QString::fromLocal8Bit(path), QStringLiteral("client"));
    QVERIFY2(r.ok, qPrintable(r.error));
    // Row 1 and row 3 are written. Row 3 has a name but no code and is still imported as a client.
    // Only the blank row 2 is skipped.
    QCOMPARE(r.written, 2);
    QCOMPARE(r.skipped, 1);
    QSqlQuery q = m_db->prepare(
        QStringLiteral("SELECT F_Code, F_Name, F_Phone, F_Postcode FROM Client ORDER BY F_ID"));
    QVERIFY(m_db->exec(q));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("2024001"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("13800138000"));
    QCOMPARE(q.value(3).toString(), QStringLiteral("100080"));
    QVERIFY(q.next());
    QCOMPARE(q.value(1).toString(), QStringLiteral("乙公司"));
}

void TestImport::ourOwnExport()
{
    // A list exported by the program comes back as it went out.
    QVERIFY(m_db->exec(QStringLiteral(
        "INSERT INTO Contract(F_cltID, F_code, F_name, F_date, F_totalPrice, F_GDflag, F_SFflag) "
        "VALUES(1, '2024001', '供水合同', '2024-01-15', 1200.5, 1, 1), "
        "(2, '13800138000', '名称,带逗号', '2024-02-29', 0, 0, -1)")));
    // F_cltID is left out of the compared columns, so only the exported fields must survive the
    // round trip.
    const QString select = QStringLiteral("SELECT F_code, F_name, F_date, F_totalPrice, F_GDflag, "
                                          "F_SFflag FROM Contract ORDER BY F_ID");
    // Snapshots the six columns as text, one '|'-joined line per contract in F_ID order.
    auto rows = [&] {
        QSqlQuery q = m_db->prepare(select);
        m_db->exec(q);
        QStringList out;
        while (q.next()) {
            QStringList row;
            for (int c = 0; c < 6; ++c)
                row << q.value(c).toString();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    };
    const QStringList before = rows();
    RecordModel model;
    QString error;
    QVERIFY2(model.open(*m_db, select, {}, &error), qPrintable(error));
    // The column titles equal the import's heading captions, so the exported file can be read back
    // by the import with no mapping changes.
    GridColumns columns;
    const char* fields[][2] = {{"F_code", "合同编号"},   {"F_name", "合同名称"},
                               {"F_date", "签订日期"},   {"F_totalPrice", "合同金额"},
                               {"F_GDflag", "合同归档"}, {"F_SFflag", "收付标志"}};
    for (const auto& f : fields) {
        GridColumn c;
        c.fieldName = QString::fromUtf8(f[0]);
        c.title = QString::fromUtf8(f[1]);
        if (c.fieldName == QLatin1String("F_totalPrice"))
            c.displayFormat = QStringLiteral(",0.00");
        columns << c;
    }
    model.setColumns(columns);
    const QString path = file(QStringLiteral("export.xlsx"));
    QVERIFY2(WriteGridToXlsx(path, QStringLiteral("合同"), model, columns, &error),
             qPrintable(error));
    // The table is emptied, so after the import only the file can account for the rows.
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM Contract")));

    const FileResult r = importFile(*m_db, path, QStringLiteral("contract"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.written, 2);
    // Both rows, including the 11-digit code and the name with a comma, must match the snapshot
    // taken before the export.
    QCOMPARE(rows(), before);
}

void TestImport::officeFixtures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("formulas");
    // Written by LibreOffice from contracts.fods (make-fixtures.sh beside them).
    // freexl does not hand over the saved results of formulas: in a .xls
    // those cells read empty.
    QTest::newRow("xls") << "contracts.xls" << false;
    QTest::newRow("xlsx") << "contracts.xlsx" << true;
    // The same sheet from a workbook that counts its days from 1904.
    QTest::newRow("xls 1904") << "contracts1904.xls" << false;
    QTest::newRow("xlsx 1904") << "contracts1904.xlsx" << true;
    QTest::newRow("ods") << "contracts.ods" << true;
    QTest::newRow("ods 1904") << "contracts1904.ods" << true;
    // The flat source itself.
    QTest::newRow("fods") << "contracts.fods" << true;
}

void TestImport::officeFixtures()
{
    QFETCH(QString, name);
    QFETCH(bool, formulas);
    const QString path = QStringLiteral(IMPORT_FIXTURES "/") + name;
    Spreadsheet book;
    QString error;
    QVERIFY2(book.read(path, &error), qPrintable(error));
    QCOMPARE(book.sheetNames(), (QStringList{QStringLiteral("合同"), QStringLiteral("说明")}));
    const SpreadsheetSheet& s = book.sheets().first();
    QCOMPARE(s.cell(1, 0).shown(), QStringLiteral("2024001"));
    QCOMPARE(s.cell(1, 2).kind, SpreadsheetCell::Date);
    // Formula results are only checked for formats whose reader delivers them; for .xls these
    // cells read empty.
    if (formulas) {
        QCOMPARE(s.cell(1, 7).number, 2401.0); // the formula's saved result
        QCOMPARE(s.cell(3, 6).shown(), QStringLiteral("乙公司"));
    }

    const FileResult r = importFile(*m_db, path, QStringLiteral("contract"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.written, 3);
    // Three contracts are written and two rows skipped for every format, including the 1904-based
    // workbooks, whose dates must still land on the same days.
    QCOMPARE(r.skipped, 2);
    QSqlQuery q = m_db->prepare(QStringLiteral(
        "SELECT F_code, F_date, F_totalPrice, F_GDflag, F_SFflag, F_client1, F_SZ1, F_ZF1 "
        "FROM Contract ORDER BY F_code"));
    QVERIFY(m_db->exec(q));
    QStringList rows;
    while (q.next()) {
        QStringList row;
        for (int c = 0; c < 8; ++c)
            row << StoredDate::storedText(q.value(c));
        rows << row.join(QLatin1Char('|'));
    }
    // Empty cells leave the table's defaults (0 for numbers, nothing for text).
    QCOMPARE(rows,
             (QStringList{QStringLiteral("2024001|2024-01-15|1200.5|1|1|甲公司|%1|13800138000")
                              .arg(formulas ? 2401 : 0),
                          QStringLiteral("2024002|2024-01-05|300|0|-1|%1|0|")
                              .arg(formulas ? QStringLiteral("乙公司") : QString()),
                          QStringLiteral("2024003|2024-02-29|0|0|-1||0|")}));
}

void TestImport::shippedSamples_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rows");
    QTest::newRow("contracts") << "sample1.xls"
                               << "contract" << 2;
    QTest::newRow("counterparts") << "sample2.xls"
                                  << "client" << 1;
}

void TestImport::shippedSamples()
{
    // The examples beside the program import as they are, every heading a
    // caption of the import.
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, rows);
    const QString path = QStringLiteral(IMPORT_SAMPLES "/") + name;
    // The shipped samples must import with nothing skipped and must write exactly the given number
    // of rows.
    const FileResult r = importFile(*m_db, path, kind);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.written, rows);
    QCOMPARE(r.skipped, 0);
    Spreadsheet book;
    QVERIFY(book.read(path));
    QList<Mapping> mapping;
    // `loadMapping` gives the import's fields in their stored order. The first sheet's headings
    // must equal the captions in that same order.
    QVERIFY(loadMapping(*m_db, kind, &mapping));
    QStringList captions;
    for (const Mapping& m : mapping)
        captions << m.caption;
    QCOMPARE(book.sheets().first().headings(), captions);
}

void TestImport::badRowsAtTheirRowNumbers()
{
    writeFile(file(QStringLiteral("bad.csv")), utf8("合同编号,合同名称,签订日期,合同金额\n"
                                                    "1,好的,2024-01-15,10\n"
                                                    "\n"
                                                    "2,日期坏,2024-13-01,10\n"
                                                    "3,金额坏,2024-01-15,abc\n"));
    // Snapshot before the import, to show that a refused file changes nothing.
    const QStringList before = contents(*m_db);
    const FileResult r =
        importFile(*m_db, file(QStringLiteral("bad.csv")), QStringLiteral("contract"));
    QVERIFY(!r.ok);
    QStringList described;
    for (const Problem& p : r.problems)
        described << describe(p);
    // The good first row and the blank line give no problem, so only the two bad rows are
    // reported.
    QCOMPARE(described.size(), 2);
    // The blank line still counts, so the bad date on the fourth line of the file is reported as 第
    // 4 行. Only the start of the date message is checked.
    QVERIFY2(described.at(0).startsWith(QStringLiteral("第 4 行 签订日期: ")),
             qPrintable(described.at(0)));
    QCOMPARE(described.at(1), QStringLiteral("第 5 行 合同金额: 不是数字"));
    QCOMPARE(contents(*m_db), before);
}

void TestImport::captionsAndStoredHeadings()
{
    // A stored heading wins over the caption; a stored heading the sheet
    // lacks is named.
    QVERIFY(m_db->exec(QStringLiteral("UPDATE cfg_import SET F_Field = '编号' WHERE "
                                      "F_tablename = 'contract' AND S_Field = 'F_code'")));
    QVERIFY(m_db->exec(QStringLiteral("UPDATE cfg_import SET F_Field = '不存在' WHERE "
                                      "F_tablename = 'contract' AND S_Field = 'F_status'")));
    // The sheet holds both the stored heading 编号 and the caption 合同编号. The stored heading wins, so
    // F_code takes "X1" and the 合同编号 column ("忽略") is not used.
    writeFile(file(QStringLiteral("h.csv")), utf8("编号,合同名称,合同编号\nX1,名,忽略\n"));
    const FileResult r =
        importFile(*m_db, file(QStringLiteral("h.csv")), QStringLiteral("contract"));
    QVERIFY2(r.ok, qPrintable(r.error));
    // The heading that is absent from the sheet is reported as 合同状态, not as the stored text 不存在,
    // and the import still succeeds.
    QCOMPARE(r.missingHeadings, QStringList{QStringLiteral("合同状态")});
    QCOMPARE(valueOf(*m_db, QStringLiteral("SELECT F_code FROM Contract")).toString(),
             QStringLiteral("X1"));
}

void TestImport::linkNumbersFollowTheLargest()
{
    // With 41 as the largest F_cltID, new contracts must be numbered from 42.
    QVERIFY(m_db->exec(
        QStringLiteral("INSERT INTO Contract(F_cltID, F_code, F_name) VALUES(41, 'old', 'old')")));
    // A contract someone keeps without code and name is not the import's to remove.
    QVERIFY(m_db->exec(
        QStringLiteral("INSERT INTO Contract(F_cltID, F_code, F_name) VALUES(3, '', NULL)")));
    writeFile(file(QStringLiteral("c.csv")), utf8(kContractCsv));
    QVERIFY(importFile(*m_db, file(QStringLiteral("c.csv")), QStringLiteral("contract")).ok);
    // The kept row with F_cltID 3, no name and an empty code is still there after the import.
    QCOMPARE(
        valueOf(*m_db, QStringLiteral("SELECT count(*) FROM Contract WHERE F_cltID = 3")).toInt(),
        1);
    QSqlQuery q = m_db->prepare(QStringLiteral(
        "SELECT F_cltID FROM Contract WHERE F_code <> 'old' AND F_code <> '' ORDER BY F_ID"));
    QVERIFY(m_db->exec(q));
    QList<int> links;
    while (q.next())
        links << q.value(0).toInt();
    // The three imported contracts get 42, 43 and 44 in the order they are written.
    QCOMPARE(links, (QList<int>{42, 43, 44}));
    // A second file continues after them.
    QVERIFY(importFile(*m_db, file(QStringLiteral("c.csv")), QStringLiteral("contract")).ok);
    // The second import writes 45, 46 and 47. Together with 41, 3 and 42 to 44, that makes 8
    // distinct numbers.
    QCOMPARE(valueOf(*m_db, QStringLiteral("SELECT max(F_cltID) FROM Contract")).toInt(), 47);
    QCOMPARE(valueOf(*m_db, QStringLiteral("SELECT count(DISTINCT F_cltID) FROM Contract")).toInt(),
             8);
}

void TestImport::failureAtEachStatementChangesNothing()
{
    writeFile(file(QStringLiteral("c.csv")), utf8(kContractCsv));
    QVERIFY(m_db->exec(
        QStringLiteral("INSERT INTO Contract(F_cltID, F_code, F_name) VALUES(7, 'old', 'old')")));
    // Count the statements of one import on a copy of the situation.
    QStringList statements;
    // Returning false lets every statement run, while each one is recorded. The import below must
    // therefore succeed and yield the full list of statements.
    m_db->setFailureInjector([&](const QString& sql) {
        statements << sql;
        return false;
    });
    QVERIFY(importFile(*m_db, file(QStringLiteral("c.csv")), QStringLiteral("contract")).ok);
    m_db->setFailureInjector({});
    // Removes the imported rows but keeps 'old', so each failing run below starts from the same
    // rows as the counted run.
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM Contract WHERE F_code <> 'old'")));
    // begin, link number, three rows, commit (and the mapping read before)
    QVERIFY2(statements.size() >= 5, qPrintable(statements.join(QLatin1Char('\n'))));

    const QStringList before = contents(*m_db);
    // For each position, only that one statement is made to fail. The counter `n` rises with every
    // statement and matches `failAt` once.
    for (int failAt = 0; failAt < statements.size(); ++failAt) {
        int n = 0;
        m_db->setFailureInjector([&](const QString&) { return n++ == failAt; });
        const FileResult r =
            importFile(*m_db, file(QStringLiteral("c.csv")), QStringLiteral("contract"));
        m_db->setFailureInjector({});
        QVERIFY2(!r.ok, qPrintable(QStringLiteral("statement %1").arg(failAt)));
        QVERIFY(!r.error.isEmpty());
        // Whichever statement fails, the tables must equal the snapshot, so nothing done before
        // the failure may remain.
        QCOMPARE(contents(*m_db), before);
    }
}

void TestImport::cancelChangesNothing()
{
    writeFile(file(QStringLiteral("c.csv")), utf8(kContractCsv));
    Spreadsheet book;
    QVERIFY(book.read(file(QStringLiteral("c.csv"))));
    QList<Mapping> mapping;
    QVERIFY(loadMapping(*m_db, QStringLiteral("contract"), &mapping));
    // Runs the steps of `importFile` one by one: read the book, load the mapping, match headings
    // to captions, collect the rows, check them, and write.
    takeHeadingsFromCaptions(&mapping, book.sheets().first().headings());
    const Batch batch = collect(QStringLiteral("contract"), mapping, book.sheets().first());
    const Checked checked = check(batch);
    QVERIFY(checked.problems.isEmpty());
    const QStringList before = contents(*m_db);
    // The progress callback returns false at its first call, which cancels the write.
    const WriteResult r = write(*m_db, batch, checked, [](int, int) { return false; });
    QVERIFY(!r.ok);
    QVERIFY(r.cancelled);
    QCOMPARE(contents(*m_db), before);
    // No transaction may stay open after the cancel.
    QCOMPARE(m_db->transactionDepth(), 0);
}

// Each row gives the tool's input bytes, the import kind, the expected exit code, the lines it
// must print and the row count afterwards. For example, the contract CSV exits with 0, reports 3
// imported and 2 skipped, and leaves 3 rows.
void TestImport::adminImport_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QStringList>("lines"); // expected on stdout (rc 0) or stderr
    QTest::addColumn<int>("rows");          // rows in the table afterwards

    QTest::newRow("contracts") << utf8(kContractCsv) << "contract" << 0
                               << QStringList{QStringLiteral("已导入 3 行，跳过 2 行")} << 3;
    QTest::newRow("gbk clients") << gbk(QStringLiteral(
                                        "单位编码,单位名称,固定电话\n001,甲,13800138000\n,,\n"))
                                 << "client" << 0
                                 << QStringList{QStringLiteral("已导入 1 行，跳过 1 行")} << 1;
    // Headings none of which the import knows: not a quiet "0 rows".
    QTest::newRow("no known heading")
        << utf8("编号,名称\nA,B\nC,D\n") << "contract" << 1
        << QStringList{QStringLiteral(
               "表格第一行中没有与导入字段对应的列名（如“合同编号”、“合同名称”、"
               "“合同类型”），未导入任何数据。")}
        << 0;
    QTest::newRow("bad rows")
        << utf8("合同编号,合同名称,合同金额,合同归档\n1,a,abc,是\n2,b,3,也许\n3,c,4,否\n")
        << "contract" << 1
        << QStringList{QStringLiteral("第 2 行 合同金额: 不是数字"),
                       QStringLiteral("第 3 行 合同归档: 只能是 是/否、1/0 或 TRUE/FALSE")}
        << 0;
}

void TestImport::adminImport()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(int, rc);
    QFETCH(QStringList, lines);
    QFETCH(int, rows);
    // The test's own connection is closed while the separate tool works on the database, and
    // reopened below to count the rows.
    m_db->close();
    writeFile(file(QStringLiteral("in.csv")), bytes);
    const AdminRun run =
        runAdmin({QStringLiteral("import"), m_adminTarget, file(QStringLiteral("in.csv")),
                  QStringLiteral("--table"), kind});
    QCOMPARE(run.rc, rc);
    // Success lines are looked for on stdout and error lines on stderr.
    const QString& text = rc == 0 ? run.out : run.err;
    for (const QString& line : lines)
        QVERIFY2(text.contains(line + QLatin1Char('\n')), qPrintable(text));
    QString error;
    QVERIFY(m_db->open(m_path, &error));
    QCOMPARE(
        valueOf(*m_db,
                QStringLiteral("SELECT count(*) FROM %1").arg(SpreadsheetImport::tableOf(kind)))
            .toInt(),
        rows);
}

void TestImport::adminSheetChoice()
{
    m_db->close();
    const QString book = QStringLiteral(IMPORT_FIXTURES "/contracts.xlsx");
    AdminRun run =
        runAdmin({QStringLiteral("import"), m_adminTarget, book, QStringLiteral("--table"),
                  QStringLiteral("contract"), QStringLiteral("--sheet"), QStringLiteral("没有")});
    // An unknown sheet exits with 1, and the error lists the workbook's sheet names joined by "、".
    QCOMPARE(run.rc, 1);
    QVERIFY2(run.err.contains(QStringLiteral("合同、说明")), qPrintable(run.err));
    // The second sheet holds headings only.
    run = runAdmin({QStringLiteral("import"), m_adminTarget, book, QStringLiteral("--table"),
                    QStringLiteral("contract"), QStringLiteral("--sheet"), QStringLiteral("说明")});
    // A sheet with headings only imports nothing and still succeeds.
    QCOMPARE(run.rc, 0);
    QVERIFY2(run.out.contains(QStringLiteral("已导入 0 行，跳过 0 行")), qPrintable(run.out));
    run = runAdmin({QStringLiteral("import"), m_adminTarget, book, QStringLiteral("--table"),
                    QStringLiteral("contract"), QStringLiteral("--sheet"), QStringLiteral("合同")});
    QCOMPARE(run.rc, 0);
    QVERIFY2(run.out.contains(QStringLiteral("已导入 3 行，跳过 2 行")), qPrintable(run.out));
    // Wrong use.
    QCOMPARE(runAdmin({QStringLiteral("import"), m_adminTarget, book}).rc, 2);
    QCOMPARE(runAdmin({QStringLiteral("import"), m_adminTarget, book, QStringLiteral("--table"),
                       QStringLiteral("goods")})
                 .rc,
             2);
}

void TestImport::fileImportReportsAndStops()
{
    writeFile(file(QStringLiteral("c.csv")), utf8(kContractCsv));
    QList<int> rows;
    FileResult r = importFile(*m_db, file(QStringLiteral("c.csv")), QStringLiteral("contract"),
                              QString(), [&rows](int done, int total) {
                                  rows << done;
                                  return total == 0;
                              });
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(!r.cancelled);
    // At least two progress reports must arrive during a full import.
    QVERIFY(rows.size() >= 2);
    const int written = r.written;
    // The table holds exactly the rows the import says it wrote.
    QCOMPARE(valueOf(*m_db, QStringLiteral("SELECT count(*) FROM Contract")).toInt(), written);

    // Stopped at the second data row: the first one is not kept either.
    int calls = 0;
    r = importFile(*m_db, file(QStringLiteral("c.csv")), QStringLiteral("contract"), QString(),
                   [&calls](int, int) { return ++calls < 3; });
    QVERIFY(!r.ok);
    QVERIFY(r.cancelled);
    QCOMPARE(r.written, 0);
    // The cancelled import leaves the count from the first import unchanged, so rows handled
    // before the stop are not kept.
    QCOMPARE(valueOf(*m_db, QStringLiteral("SELECT count(*) FROM Contract")).toInt(), written);
    // No transaction may stay open after the stop.
    QCOMPARE(m_db->transactionDepth(), 0);
}

// Runs all tests in a plain core application without a GUI.
QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
