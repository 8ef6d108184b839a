/*
 * Drives ShipmentStore directly against a data fixture that is reopened for every test. It covers
 * per-day shipment codes, saving a line grid and its header, keeping unsaved lines when the header
 * write fails, all-or-nothing deletion, and the shipment query's filters. init() pins the clock,
 * opens the fixture into m_exe, m_ui and m_dm, sets the operator and inserts two contracts.
 * cleanup() closes the fixture and restores the clock, so each test starts with those contracts
 * and no shipments. Lines are edited in a RecordModel set up by openLines, and failures are forced
 * per table and operation with failOn and stopFailing.
 */
#include "common/RecordModel.h"
#include "data/Session.h"
#include "data/StoredDate.h"
#include "data/TdmData.h"
#include "platform/Clock.h"
#include "platform/ScriptedDialogs.h"
#include "shipments/ShipmentStore.h"
#include "support/TestSupport.h"

#include <QSqlQuery>
#include <QTest>

#include <tuple>

// Registers the criteria struct with QVariant so query_data can hold it in a data column and
// QFETCH can take it back.
Q_DECLARE_METATYPE(ShipmentQueryCriteria)

// The shipment store without windows: codes, the save of header and lines,
// the delete, and the shipment query.
class TstShipments : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void codesPerDay_data();
    void codesPerDay();
    void saveWritesLinesThenHeader();
    void failedHeaderKeepsPendingLines();
    void deleteIsAllOrNothing();
    void query_data();
    void query();

private:
    void openLines(RecordModel& lines, const QString& code = QString());
    int count(const QString& table, const QString& where = "1=1");
    QStringList queried(const ShipmentQueryCriteria& c);

    // Filled by openDataFixture in init and handed back to closeDataFixture in cleanup.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

void TstShipments::init()
{
    // The clock is fixed before the fixture opens; shipment codes below take their day from Clock,
    // not the wall clock.
    Clock::setNow(QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    Session.OperName = "admin";
    // Contract 1 has a project code and name and contract 2 has blank ones; the save test moves a
    // shipment between them and the query cases filter on their names.
    QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_code, F_name, F_GCcode, F_GCname) "
                          "VALUES(1, 'HT-1', '供货合同', 'GC1', '一号楼'), "
                          "(2, 'HT-2', '维修合同', '', '')"));
}

void TstShipments::cleanup()
{
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

void TstShipments::openLines(RecordModel& lines, const QString& code)
{
    // Without a code the grid opens empty for a new shipment; with a code it loads that shipment's
    // stored lines, so saving again starts from them.
    QVERIFY(lines.open(m_dm->db(), ShipmentStore::linesSql(),
                       code.isEmpty() ? ShipmentStore::noLinesParams()
                                      : ShipmentStore::linesParams(code)));
    lines.setEditable(true);
    // As the goods grid keeps each line's amount.
    lines.setLineTotal("F_amount", "F_price", "F_totalprice");
}

int TstShipments::count(const QString& table, const QString& where)
{
    // Table and condition are spliced in as text, so callers quote literals themselves; the
    // default 1=1 counts every row.
    return m_dm->QueryInt(QString("SELECT count(*) FROM %1 WHERE %2").arg(table, where));
}

// A code is FH-, the day as yyyyMMdd and a three-digit number that restarts at 001 each day and
// counts only that day's codes: with 001 taken the next is 002, while codes of other days are
// ignored.
void TstShipments::codesPerDay_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first of the day") << QStringList{} << QDate(2024, 5, 20) << "FH-20240520-001";
    QTest::newRow("second of the day")
        << QStringList{"FH-20240520-001"} << QDate(2024, 5, 20) << "FH-20240520-002";
    QTest::newRow("next day starts again") << QStringList{"FH-20240520-001", "FH-20240520-002"}
                                           << QDate(2024, 5, 21) << "FH-20240521-001";
    QTest::newRow("other days do not count") << QStringList{"FH-20240519-007", "FH-20240521-003"}
                                             << QDate(2024, 5, 20) << "FH-20240520-001";
}

void TstShipments::codesPerDay()
{
    QFETCH(QStringList, existing);
    QFETCH(QDate, day);
    QFETCH(QString, expected);
    // Existing codes are inserted directly, bypassing the store, so only the numbering rule
    // decides the new code.
    for (const QString& code : existing)
        QVERIFY(
            m_dm->ExecSql("INSERT INTO t_FHrec(F_cltID, F_code) VALUES(1, :c)", {{":c", code}}));
    Clock::setNow(QDateTime(day, QTime(10, 0)));
    // Saved through the store: the code is taken when the shipment is saved.
    RecordModel lines;
    openLines(lines);
    Shipment s;
    s.cltID = 1;
    // A code shown before saving is not kept: save assigns the next free code and writes it back
    // into s.code.
    s.code = "FH-shown-before";
    s.fhDate = day;
    QVERIFY(ShipmentStore::save(m_dm->db(), &s, &lines, ShipmentWriter::Management));
    QCOMPARE(s.code, expected);
    QCOMPARE(m_dm->QueryString("SELECT F_editDate FROM t_FHrec WHERE F_ID = :id", {{":id", s.id}}),
             day.toString("yyyy-MM-dd"));
    // Exactly one header carries the code, so it did not collide with an existing one.
    QCOMPARE(count("t_FHrec", "F_code = '" + expected + "'"), 1);
}

void TstShipments::saveWritesLinesThenHeader()
{
    RecordModel lines;
    openLines(lines);
    // The middle line has no goods code and zero amount and price and is the one dropEmptyLines
    // removes; the negative amount on the third line keeps it.
    for (const auto& [code, amount, price] :
         {std::tuple{"01", 2.0, 10.5}, std::tuple{"", 0.0, 0.0}, std::tuple{"02", -1.0, 3.0}}) {
        const int row = lines.appendRecord();
        lines.setValue(row, "F_GDcode", QString::fromLatin1(code));
        lines.setValue(row, "F_price", price);
        lines.setValue(row, "F_amount", amount);
    }
    ShipmentStore::dropEmptyLines(&lines);
    QCOMPARE(lines.rowCount(), 2);
    Shipment s;
    s.cltID = 1;
    s.fhDate = QDate(2024, 5, 18);
    // oldCode is stored trimmed while memo1 keeps its spaces, as the header read below checks.
    s.oldCode = "  V1 ";
    s.memo1 = " 备注 ";
    // With shDateGiven false the shDate set next is not stored; the header gets the value the
    // query cases treat as an unset receipt date.
    s.shDateGiven = false;
    s.shDate = QDate(2024, 5, 19);
    s.operName = "admin";
    QVERIFY(ShipmentStore::save(m_dm->db(), &s, &lines, ShipmentWriter::EditWindow));
    // The code counted is the first of the clock's day even though fhDate is two days earlier, so
    // codes follow the clock, not the shipping date.
    QCOMPARE(count("t_FHdetail", "F_code = 'FH-20240520-001'"), 2);
    QSqlQuery q;
    QVERIFY(m_dm->OpenQuery("SELECT F_totalPrice, F_SHdate, F_OLDcode, F_memo1, F_mainID, "
                            "F_operName, F_FHdate FROM t_FHrec WHERE F_ID = :id",
                            q, {{":id", s.id}}));
    QVERIFY(q.next());
    // The header total is the sum of line totals: 2 × 10.5 + (−1) × 3 = 18.
    QCOMPARE(q.value(0).toDouble(), 2 * 10.5 - 3.0);
    QCOMPARE(StoredDate::storedText(q.value(1)), QString("1900-08-14"));
    QCOMPARE(q.value(2).toString(), QString("V1"));
    QCOMPARE(q.value(3).toString(), QString(" 备注 "));
    QCOMPARE(q.value(4).toInt(), -1);
    QCOMPARE(q.value(5).toString(), QString("admin"));
    QCOMPARE(StoredDate::storedText(q.value(6)), QString("2024-05-18"));

    // Modify in the management window moves it to another contract; the
    // edit window never does.
    openLines(lines, s.code);
    s.cltID = 2;
    QVERIFY(ShipmentStore::save(m_dm->db(), &s, &lines, ShipmentWriter::EditWindow));
    QCOMPARE(count("t_FHrec", "F_cltID = 1"), 1);
    QVERIFY(ShipmentStore::save(m_dm->db(), &s, &lines, ShipmentWriter::Management));
    QCOMPARE(count("t_FHrec", "F_cltID = 2"), 1);
    // Two more saves left the shipment with two lines, so re-saving does not duplicate them.
    QCOMPARE(count("t_FHdetail", "F_code = 'FH-20240520-001'"), 2);
}

// Lines are written before the header, so a refused header insert must undo them. Neither table
// gains rows, s.code and s.id stay as they were, and the grid keeps both unsaved lines so the same
// save can be repeated.
void TstShipments::failedHeaderKeepsPendingLines()
{
    RecordModel lines;
    openLines(lines);
    for (const char* code : {"01", "02"}) {
        const int row = lines.appendRecord();
        lines.setValue(row, "F_GDcode", QString::fromLatin1(code));
    }
    // Header inserts now fail with the message header refused under the name no_header, which
    // stopFailing removes later.
    QVERIFY(failOn(m_dm->db(), "t_FHrec", "INSERT", "header refused", "no_header"));
    Shipment s;
    s.cltID = 1;
    s.fhDate = QDate(2024, 5, 20);
    s.code = "FH-preview";
    QString error;
    QVERIFY(!ShipmentStore::save(m_dm->db(), &s, &lines, ShipmentWriter::Management, &error));
    QVERIFY2(error.contains("header refused"), qPrintable(error));
    QCOMPARE(count("t_FHdetail"), 0);
    QCOMPARE(count("t_FHrec"), 0);
    QCOMPARE(s.code, QString("FH-preview"));
    QCOMPARE(s.id, 0);
    QVERIFY(lines.hasPendingChanges());
    QCOMPARE(lines.rowCount(), 2);

    QVERIFY(stopFailing(m_dm->db(), "t_FHrec", "no_header"));
    // The retry succeeds from the same grid and Shipment, and the lines get the code of the day
    // instead of the preview code.
    QVERIFY(ShipmentStore::save(m_dm->db(), &s, &lines, ShipmentWriter::Management, &error));
    QCOMPARE(count("t_FHdetail"), 2);
    QCOMPARE(count("t_FHdetail", "F_code = 'FH-20240520-001'"), 2);
    QCOMPARE(count("t_FHrec"), 1);
}

// FH-A has two lines and FH-B one. With header deletes made to fail, deleting FH-A must leave all
// three lines and both headers. Once deletes are allowed, it removes FH-A's header and lines and
// nothing of FH-B.
void TstShipments::deleteIsAllOrNothing()
{
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHrec(F_cltID, F_code) VALUES(1, 'FH-A'), (1, 'FH-B')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHdetail(F_code, F_GDcode) VALUES('FH-A', '1'), "
                          "('FH-A', '2'), ('FH-B', '3')"));
    QVERIFY(failOn(m_dm->db(), "t_FHrec", "DELETE", "kept", "keep_header"));
    QString error;
    QVERIFY(!ShipmentStore::deleteShipment(m_dm->db(), "FH-A", &error));
    QCOMPARE(count("t_FHdetail"), 3);
    QCOMPARE(count("t_FHrec"), 2);
    QVERIFY(stopFailing(m_dm->db(), "t_FHrec", "keep_header"));
    QVERIFY(ShipmentStore::deleteShipment(m_dm->db(), "FH-A", &error));
    QCOMPARE(count("t_FHdetail"), 1);
    QCOMPARE(count("t_FHrec", "F_code = 'FH-B'"), 1);
    QCOMPARE(count("t_FHrec"), 1);
}

// Builds the statement for the fixture's SQL dialect and returns F_code in the model's row order;
// a failed open is logged and returned as the single entry failed, which no expected list
// contains.
QStringList TstShipments::queried(const ShipmentQueryCriteria& c)
{
    const SqlBuilder b = ShipmentStore::queryStatement(m_dm->db().dialect(), c);
    RecordModel m;
    QString error;
    if (!m.open(m_dm->db(), b.sql(), b.params(), &error)) {
        qWarning() << error;
        return {"failed"};
    }
    QStringList codes;
    for (int r = 0; r < m.rowCount(); ++r)
        codes << m.text(r, "F_code");
    return codes;
}

void TstShipments::query_data()
{
    QTest::addColumn<ShipmentQueryCriteria>("criteria");
    QTest::addColumn<QStringList>("expected");
    auto with = [](auto set) {
        ShipmentQueryCriteria c;
        set(c);
        return c;
    };
    QTest::newRow("nothing set") << ShipmentQueryCriteria() << QStringList{"A", "B", "C", "D"};
    // Code and type match by prefix and must hold on one line: A's 01-1 line is X型, while B's 01-2
    // line is Y型 and its X型 line has code 03.
    QTest::newRow("code 01 and type X on one line") << with([](auto& c) {
        c.goodsCode = "01";
        c.goodsType = "X";
    }) << QStringList{"A"};
    // Spaces around the code are trimmed, and 01 is a prefix of both A's 01-1 and B's 01-2.
    QTest::newRow("code 01") << with([](auto& c) { c.goodsCode = " 01 "; })
                             << QStringList{"A", "B"};
    // 管 is found inside A's 钢管 and D's 管件100%, not only at the start; C has no lines and never
    // matches a goods criterion.
    QTest::newRow("lineless never match a goods name")
        << with([](auto& c) { c.goodsName = "管"; }) << QStringList{"A", "D"};
    // B and D would pass a plain comparison with this early bound, yet they are dropped because
    // their receipt date is the unset value.
    QTest::newRow("receipt from drops unset dates") << with([](auto& c) {
        c.shFromTicked = true;
        c.shFrom = QDate(1900, 1, 1);
    }) << QStringList{"A", "C"};
    // A is kept, C is dropped for its later receipt date, and the unset B and D are dropped as
    // well.
    QTest::newRow("receipt to drops unset dates") << with([](auto& c) {
        c.shToTicked = true;
        c.shTo = QDate(2024, 5, 31);
    }) << QStringList{"A"};
    // Both shipping bounds are inclusive: B and C ship on the bound days, A the day before and D
    // the day after.
    QTest::newRow("shipping range") << with([](auto& c) {
        c.fhFromTicked = true;
        c.fhFrom = QDate(2024, 5, 2);
        c.fhToTicked = true;
        c.fhTo = QDate(2024, 5, 3);
    }) << QStringList{"B", "C"};
    // A single quote matches A's O'Neil as data and does not break the statement.
    QTest::newRow("quote in shipper") << with([](auto& c) { c.fhEmp = "'"; }) << QStringList{"A"};
    // % is matched literally, so only D's 50%off matches; as a LIKE wildcard it would match every
    // voucher.
    QTest::newRow("percent in voucher")
        << with([](auto& c) { c.oldCode = "%"; }) << QStringList{"D"};
    // _ is matched literally, so only B's a_b matches; as a wildcard it would also match axb in A
    // and C.
    QTest::newRow("underscore in address")
        << with([](auto& c) { c.shAddress = "a_b"; }) << QStringList{"B"};
    QTest::newRow("percent in goods name")
        << with([](auto& c) { c.goodsName = "%"; }) << QStringList{"D"};
    // Contract names match from their start, and C and D belong to contract 2.
    QTest::newRow("contract name starts")
        << with([](auto& c) { c.contractName = "维修"; }) << QStringList{"C", "D"};
    QTest::newRow("consignee starts") << with([](auto& c) { c.shEmp = "王"; }) << QStringList{"B"};
    QTest::newRow("phone starts") << with([](auto& c) { c.shPhone = "139"; }) << QStringList{"C"};
}

void TstShipments::query()
{
    QFETCH(ShipmentQueryCriteria, criteria);
    QFETCH(QStringList, expected);
    // Headers A to D each carry a distinguishing value for one criterion; B and D share the unset
    // receipt date, and C has no lines.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO t_FHrec(F_cltID, F_code, F_FHemp, F_FHdate, F_SHemp, F_SHdate, "
        "F_SHaddress, F_SHphone, F_OLDcode) VALUES "
        "(1, 'A', 'O''Neil', '2024-05-01', '李四', '2024-05-10', 'axb', '138', 'V-1'),"
        "(1, 'B', '张三', '2024-05-02', '王五', '1900-08-14', 'a_b', '137', 'V-2'),"
        "(2, 'C', '张三', '2024-05-03', '赵六', '2024-06-01', 'axb', '139', 'V-3'),"
        "(2, 'D', '张三', '2024-05-04', '钱七', '1900-08-14', '', '', '50%off')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHdetail(F_code, F_GDcode, F_GDname, F_type) VALUES "
                          "('A', '01-1', '钢管', 'X型'), ('A', '02', '钢板', 'Y型'),"
                          "('B', '01-2', '水泥', 'Y型'), ('B', '03', '砂', 'X型'),"
                          "('D', '04', '管件100%', 'Z型')"));
    QCOMPARE(queried(criteria), expected);
}

QTEST_GUILESS_MAIN(TstShipments)
#include "tst_shipments.moc"
