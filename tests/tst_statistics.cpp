/*
 * Tests the statistic store's load path against a fixture database. Each test inserts contracts,
 * receipts, goods lines, shipments and catalogue entries through the private helpers, then calls
 * load with the definition of one Kind, a Criteria and a SessionData, and checks the columns and
 * row order of the RecordSet it returns. QtTest runs init before each test function and cleanup
 * after it, around the three fixture pointers. The last tests open a second Database on the same
 * file to check three things: work tables belong to one connection, totals don't wait on another
 * connection's uncommitted write, and a failing fill or read leaves the caller's earlier rows in
 * place.
 */
#include "common/RecordSet.h"
#include "data/Database.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "platform/ScriptedDialogs.h"
#include "statistics/StatisticStore.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTest>

using namespace StatisticStore;

namespace {

// Fixed "today" passed to every load and to changePeriodText, so the default current-year period
// is always 2024-01-01 to 2024-12-31, whatever the date of the run.
const QDate kToday(2024, 5, 20);

// Values for one Contract row, as written by add(). Defaults fill the columns a test doesn't care
// about: {4, "50%off", "百分比"} still gets type "\\工程", salesman 张三, department 销售部 and parties
// 甲公司/乙公司.
struct Contract
{
    Contract(int id, const QString& c, const QString& n, const QString& t = "\\工程",
             const QString& e = "张三", const QString& d = "销售部", const QString& p = QString(),
             const QString& st = "执行中", const QString& c1 = "甲公司",
             const QString& c2 = "乙公司")
        : cltID(id), code(c), name(n), type(t), emp(e), dept(d), project(p), status(st),
          client1(c1), client2(c2)
    {
    }
    int cltID;
    QString code;
    QString name;
    QString type;
    QString emp;
    QString dept;
    QString project;
    QString status;
    QString client1;
    QString client2;
    // Stored as F_SFflag. The receivable (1) and payable (-1) criteria and the totals' F_operFlag
    // column follow it.
    int direction = 1;
    // Stored as F_GDflag. A null QVariant stores an unset flag, which the "not archived (unset
    // too)" criterion still counts as not archived.
    QVariant archived = false;
    // Contract date. receiptTotalsCriteria shows the totals period is applied to this date, while
    // the receipts detail period is applied to the receipt dates.
    QString date = "2024-01-10";
    // Stored as F_totalPrice. A null amount comes back as a total of 0 (HT-4 in receiptTotals).
    QVariant amount = 100.0;
};

// The codes of a result's rows, in order.
QStringList codes(const RecordSet& rows, const QString& field = "F_code")
{
    // Reads each cell as text, so a row with a null code, such as the orphan receipt, gives an
    // empty string.
    QStringList out;
    const int f = rows.fieldIndex(field);
    for (int r = 0; r < rows.rowCount(); ++r)
        out << rows.text(r, f);
    return out;
}

QVariant cell(const RecordSet& rows, int row, const QString& field)
{
    return rows.value(row, rows.fieldIndex(field));
}

// The shared table of the database, never the connection's own work table
// of the same name.
QString sharedTable(const QString& table)
{
    // "public." is the server's schema and "main." the file database's. The qualified name reaches
    // the shared table even where the connection has a work table of the same name that an
    // unqualified name would find first.
    return (testOnServer() ? QStringLiteral("public.") : QStringLiteral("main.")) + table;
}

} // namespace

// The statements of the statistic screens: criteria, receipt totals,
// shipment and goods totals, and the private work tables.
class TstStatistics : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void criteria_data();
    void criteria();
    void changesPeriodAndRestriction();
    void shipmentDetailGoodsCriteria();

    void receiptTotals();
    void receiptTotalsPerCounterpart();
    void receiptTotalsCriteria();

    void shipmentTotals();
    void shipmentTotalsKeys();
    void shipmentTotalsGoodsName();
    void goodsTotals();

    void workTablesArePrivate();
    void totalsDoNotTakeTheWriteLock();
    void failedFillLeavesRows();

private:
    void add(const Contract& c);
    void receipt(int cltID, QVariant sk, QVariant kp = 0.0, const QString& date = "2024-02-01");
    void goodsLine(int cltID, const QString& code, double amount, double total,
                   const QString& name = QString(), const QString& spec = QString());
    void shipment(int cltID, const QString& code);
    void shipmentLine(const QString& shipmentCode, const QString& goods, double amount,
                      double total, const QString& name = QString(), const QString& spec = {});
    void catalogue(const QString& code, const QString& name, double price);
    RecordSet rows(Kind kind, const Criteria& c, const SessionData& s = SessionData{});
    int rowOf(const RecordSet& r, const QString& field, const QString& value);

    // Set by openDataFixture in init and handed back to closeDataFixture in cleanup; every helper
    // uses m_dm.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

void TstStatistics::init()
{
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
}

void TstStatistics::cleanup()
{
    closeDataFixture(m_exe, m_ui, m_dm);
}

void TstStatistics::add(const Contract& c)
{
    // QVERIFY in a void helper only returns from the helper. A failed insert marks the test
    // failed, but the calling test runs on to its own checks.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO Contract(F_cltID,F_code,F_name,F_type,F_empName,F_dept,F_GCname,F_status,"
        "F_client1,F_client2,F_SFflag,F_GDflag,F_date,F_totalPrice,F_priceUnit) VALUES(:id,:code,"
        ":name,:type,:emp,:dept,:gc,:status,:c1,:c2,:dir,:gd,:date,:amount,'人民币')",
        {{":id", c.cltID},
         {":code", c.code},
         {":name", c.name},
         {":type", c.type},
         {":emp", c.emp},
         {":dept", c.dept},
         {":gc", c.project},
         {":status", c.status},
         {":c1", c.client1},
         {":c2", c.client2},
         {":dir", c.direction},
         {":gd", c.archived},
         {":date", c.date},
         {":amount", c.amount}}));
}

void TstStatistics::receipt(int cltID, QVariant sk, QVariant kp, const QString& date)
{
    // The receipt date goes into both F_date and F_SKdate. sk and kp are QVariant so a test can
    // store a null invoiced amount.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_SKrec(F_cltID,F_date,F_SKprice,F_KPprice,F_YSprice,"
                          "F_YSdate,F_SKdate) VALUES(:c,:d,:sk,:kp,0,'1900-08-14',:d)",
                          {{":c", cltID}, {":d", date}, {":sk", sk}, {":kp", kp}}));
}

void TstStatistics::goodsLine(int cltID, const QString& code, double amount, double total,
                              const QString& name, const QString& spec)
{
    // An empty name stores the goods code as the name: goodsLine(1, "G1", 10, 50) stores the name
    // "G1" and an empty spec.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_GDrec(F_cltID,F_GDcode,F_GDname,F_spec,F_amount,"
                          "F_totalprice) VALUES(:c,:g,:n,:s,:a,:t)",
                          {{":c", cltID},
                           {":g", code},
                           {":n", name.isEmpty() ? code : name},
                           {":s", spec},
                           {":a", amount},
                           {":t", total}}));
}

void TstStatistics::shipment(int cltID, const QString& code)
{
    // Every shipment gets the same fixed dates. Only the contract and the code vary.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHrec(F_cltID,F_code,F_FHdate,F_SHdate,F_editDate) "
                          "VALUES(:c,:code,'2024-02-01','1900-08-14','2024-02-01')",
                          {{":c", cltID}, {":code", code}}));
}

void TstStatistics::shipmentLine(const QString& shipmentCode, const QString& goods, double amount,
                                 double total, const QString& name, const QString& spec)
{
    // A detail line is tied to its shipment by F_code alone, so a line whose code matches no
    // t_FHrec row, such as "FH-X", reaches no contract.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHdetail(F_code,F_GDcode,F_GDname,F_spec,F_amount,"
                          "F_totalprice) VALUES(:f,:g,:n,:s,:a,:t)",
                          {{":f", shipmentCode},
                           {":g", goods},
                           {":n", name.isEmpty() ? goods : name},
                           {":s", spec},
                           {":a", amount},
                           {":t", total}}));
}

void TstStatistics::catalogue(const QString& code, const QString& name, double price)
{
    // Type, spec and unit are fixed. Nothing stops a repeated code, and shipmentTotalsKeys inserts
    // G1 twice on purpose.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_goods(F_code,F_name,F_type,F_spec,F_unit,F_price) "
                          "VALUES(:c,:n,'型','规','个',:p)",
                          {{":c", code}, {":n", name}, {":p", price}}));
}

RecordSet TstStatistics::rows(Kind kind, const Criteria& c, const SessionData& s)
{
    RecordSet out;
    QString error;
    // On failure this only warns and returns the default RecordSet, so a failed load shows up as a
    // mismatch in the caller's comparisons.
    if (!load(m_dm->db(), definition(kind), c, s, kToday, &out, &error))
        qWarning() << "load failed:" << error;
    return out;
}

int TstStatistics::rowOf(const RecordSet& r, const QString& field, const QString& value)
{
    // Returns the first row whose text in the field equals value, or -1 when no row does.
    const int f = r.fieldIndex(field);
    for (int i = 0; i < r.rowCount(); ++i)
        if (r.text(i, f) == value)
            return i;
    return -1;
}

// ---- Criteria of the detail screens (on the receipts detail screen)

void TstStatistics::criteria_data()
{
    // One data row per criterion. expected lists the contract codes in result order, without the
    // orphan receipt.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("xtFlag");
    QTest::addColumn<QString>("deptList");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("archive");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("expected");

    // The seven contract codes in the order the receipts detail screen returns them; each expected
    // list keeps this order.
    const QStringList all{"50%off", "50xoff", "A_1", "AB1", "HT-001", "HT-002", "XHT-3"};
    // Only a shorthand for QTest::newRow, so each data row reads as name, then values.
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    row("nothing") << ""
                   << "" << 0 << "" << 0 << 0 << ""
                   << "" << all;
    row("code prefix") << "edtHTcode"
                       << "HT" << 0 << "" << 0 << 0 << ""
                       << "" << QStringList{"HT-001", "HT-002"};
    // "50%" must match "50%off" and not "50xoff", so the percent sign is taken as a character, not
    // as a LIKE wildcard.
    row("code % as text") << "edtHTcode"
                          << "50%" << 0 << "" << 0 << 0 << ""
                          << "" << QStringList{"50%off"};
    // Likewise "A_" must not match "AB1": the underscore is taken literally.
    row("code _ as text") << "edtHTcode"
                          << "A_" << 0 << "" << 0 << 0 << ""
                          << "" << QStringList{"A_1"};
    row("name anywhere") << "edtHTname"
                         << "修" << 0 << "" << 0 << 0 << ""
                         << "" << QStringList{"HT-002"};
    // The single quote must reach the statement intact; it matches only c3's name "O'Brien 合同".
    row("name with quote") << "edtHTname"
                           << "O'Brien" << 0 << "" << 0 << 0 << ""
                           << "" << QStringList{"XHT-3"};
    // A type prefix starting with a backslash matches "\\维修" only, so the backslash is literal
    // too.
    row("type prefix") << "edtHTtype"
                       << "\\维" << 0 << "" << 0 << 0 << ""
                       << "" << QStringList{"HT-002"};
    row("salesman with quote") << "cbbEmpName"
                               << "O'N" << 0 << "" << 0 << 0 << ""
                               << "" << QStringList{"XHT-3"};
    row("department prefix") << "cbbDept"
                             << "工程" << 0 << "" << 0 << 0 << ""
                             << "" << QStringList{"HT-002"};
    row("project anywhere") << "edtGCname"
                            << "号楼" << 0 << "" << 0 << 0 << ""
                            << "" << QStringList{"HT-001"};
    row("status anywhere") << "cbbStatus"
                           << "完成" << 0 << "" << 0 << 0 << ""
                           << "" << QStringList{"HT-002"};
    row("party A prefix") << "edtClient1"
                          << "丙" << 0 << "" << 0 << 0 << ""
                          << "" << QStringList{"HT-002"};
    // Every contract's party B is 乙公司, so the empty result shows this field matches from the start
    // only, unlike the "anywhere" fields.
    row("party B not anywhere") << "edtClient2"
                                << "公司" << 0 << "" << 0 << 0 << ""
                                << "" << QStringList{};
    // XtFlag 1 with operator 张三 keeps only his own contracts. HT-002 (李四) and XHT-3 (O'Neil) drop
    // out.
    row("own contracts") << ""
                         << "" << 1 << "" << 0 << 0 << ""
                         << "" << QStringList{"50%off", "50xoff", "A_1", "AB1", "HT-001"};
    // XtFlag 2 restricts to the departments in DeptList, which is given as a quoted SQL list. Only
    // HT-002 is in 工程部.
    row("departments") << ""
                       << "" << 2 << "'工程部','财务部'" << 0 << 0 << ""
                       << "" << QStringList{"HT-002"};
    // XtFlag 2 with an empty department list yields no rows, not all of them.
    row("no departments") << ""
                          << "" << 2 << "" << 0 << 0 << ""
                          << "" << QStringList{};
    row("receivable") << ""
                      << "" << 0 << "" << 1 << 0 << ""
                      << "" << QStringList{"50%off", "50xoff", "A_1", "AB1", "HT-001", "XHT-3"};
    row("payable") << ""
                   << "" << 0 << "" << -1 << 0 << ""
                   << "" << QStringList{"HT-002"};
    row("not archived (unset too)")
        << ""
        << "" << 0 << "" << 0 << 1 << ""
        << "" << QStringList{"50%off", "50xoff", "A_1", "AB1", "HT-001", "XHT-3"};
    row("archived") << ""
                    << "" << 0 << "" << 0 << 2 << ""
                    << "" << QStringList{"HT-002"};
    // Only contract 2's receipt, dated 2024-03-05 16:30, falls on or after 2024-03-01.
    row("from only") << ""
                     << "" << 0 << "" << 0 << 0 << "2024-03-01"
                     << "" << QStringList{"HT-002"};
    row("from and to") << ""
                       << "" << 0 << "" << 0 << 0 << "2024-02-01"
                       << "2024-02-29" << QStringList{"XHT-3"};
    // The 16:30 receipt on 2024-03-05 must pass a to-date of 2024-03-05, so the upper bound covers
    // the whole day.
    row("to takes the whole day") << ""
                                  << "" << 0 << "" << 0 << 0 << "2024-03-05"
                                  << "2024-03-05" << QStringList{"HT-002"};
}

void TstStatistics::criteria()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, xtFlag);
    QFETCH(QString, deptList);
    QFETCH(int, direction);
    QFETCH(int, archive);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);

    // The project "一号楼工程" is what the "project anywhere" row finds with "号楼".
    add({1, "HT-001", "供货合同", "\\工程", "张三", "销售部", "一号楼工程"});
    Contract c2{2, "HT-002", "维修合同", "\\维修", "李四", "工程部", "", "已完成", "丙公司"};
    c2.direction = -1;
    c2.archived = true;
    add(c2);
    Contract c3{3, "XHT-3", "O'Brien 合同", "\\工程", "O'Neil"};
    c3.archived = QVariant();
    add(c3);
    add({4, "50%off", "百分比"});
    add({5, "50xoff", "百分比"});
    add({6, "A_1", "下划线"});
    add({7, "AB1", "下划线"});
    // Receipt dates: the receipts detail range is on them.
    const QStringList dates{"2024-01-15", "2024-03-05 16:30:00", "2024-02-10", "2024-01-01",
                            "2024-01-01", "2024-01-01",          "2024-01-01"};
    // Contract i+1 gets dates[i] as its receipt date, so ids 1 to 7 follow the list in order.
    for (int i = 0; i < dates.size(); ++i)
        receipt(i + 1, 10.0, 0.0, dates.at(i));
    receipt(99, 5.0, 0.0, "2023-06-01"); // no contract: listed while nothing restricts

    Criteria c;
    if (!key.isEmpty())
        c.texts.insert(key, text);
    c.direction = direction;
    c.archive = archive;
    // Each bound is ticked only when a date string was given. An empty string gives an invalid
    // QDate, which is then unused.
    c.fromTicked = !from.isEmpty();
    c.from = QDate::fromString(from, Qt::ISODate);
    c.toTicked = !to.isEmpty();
    c.to = QDate::fromString(to, Qt::ISODate);
    SessionData s;
    s.OperName = "张三";
    s.XtFlag = xtFlag;
    s.DeptList = deptList;

    RecordSet r = rows(Kind::SKdetail, c, s);
    QStringList got = codes(r);
    // No expected list holds the orphan receipt. Only the unrestricted case lists it, as the first
    // row, so it is checked and stripped there; every restricted case expects it gone.
    const bool plain = key.isEmpty() && xtFlag == 0 && direction == 0 && archive == 0 &&
                       from.isEmpty() && to.isEmpty();
    if (plain) {
        // The orphan receipt comes first (no code).
        QCOMPARE(got.value(0), QString());
        got.removeFirst();
    }
    QCOMPARE(got, expected);
}

void TstStatistics::changesPeriodAndRestriction()
{
    add({1, "HT-001", "供货合同", "\\工程", "张三"});
    add({2, "HT-002", "维修合同", "\\工程", "李四"});
    // Inserts one change record for a contract, with a fixed F_PZdate.
    auto change = [this](int cltID, const QString& date, const QString& reason) {
        QVERIFY(m_dm->ExecSql("INSERT INTO t_BGrec(F_cltID,F_BGdate,F_BGreason,F_PZdate) "
                              "VALUES(:c,:d,:r,'1900-08-14')",
                              {{":c", cltID}, {":d", date}, {":r", reason}}));
    };
    change(1, "2024-02-01", "价格'调整");
    change(2, "2023-06-01", "工期");
    change(1, "2022-01-01", "旧");

    Criteria c; // "本年"
    // The default criteria keep only changes in kToday's year, here the 2024-02-01 change, and its
    // quote survives the read.
    QCOMPARE(codes(rows(Kind::BGdetail, c), "F_BGreason"), QStringList{"价格'调整"});
    c.history = true; // both bounds open
    QCOMPARE(rows(Kind::BGdetail, c).rowCount(), 3);
    c.fromTicked = true;
    c.from = QDate(2023, 1, 1);
    // A from-date of 2023-01-01 with the to-date open drops the 2022 change and lists 工期 before
    // 价格'调整.
    QCOMPARE(codes(rows(Kind::BGdetail, c), "F_BGreason"), (QStringList{"工期", "价格'调整"}));
    // The text criterion ends in a quote and still matches from the start of the reason.
    c.texts.insert("edtBGreason", "价格'");
    QCOMPARE(codes(rows(Kind::BGdetail, c), "F_BGreason"), QStringList{"价格'调整"});
    c.texts.clear();
    SessionData s;
    s.OperName = "李四";
    s.XtFlag = 1;
    // XtFlag 1 as 李四 keeps only contract 2's change.
    QCOMPARE(codes(rows(Kind::BGdetail, c, s), "F_BGreason"), QStringList{"工期"});

    // The period text of both print formats.
    Criteria year;
    QCOMPARE(changePeriodText(year, kToday),
             QString("日    期：自 2024年01月01日 至 2024年12月31日"));
    // An unticked to-date is written as 当前日期, and an unticked from-date as 启用系统.
    QCOMPARE(changePeriodText(c, kToday), QString("日    期：自 2023年01月01日 至 当前日期"));
    c.fromTicked = false;
    c.toTicked = true;
    c.to = QDate(2024, 3, 4);
    QCOMPARE(changePeriodText(c, kToday), QString("日    期：自 启用系统 至 2024年03月04日"));
}

void TstStatistics::shipmentDetailGoodsCriteria()
{
    add({1, "HT-001", "供货合同"});
    shipment(1, "FH-1");
    shipment(1, "FH-2");
    shipmentLine("FH-1", "G1", 1, 1, "钢管", "DN50");
    shipmentLine("FH-2", "G2", 1, 1, "钢板", "5mm");
    Criteria c;
    c.texts.insert("edtGDname", "钢管");
    // Goods name and spec criteria test the shipment's detail lines and select whole shipments by
    // their code.
    QCOMPARE(codes(rows(Kind::HTFHdetail, c), "F_FHcode"), QStringList{"FH-1"});
    c.texts.clear();
    c.texts.insert("edtGDspec", "5mm");
    QCOMPARE(codes(rows(Kind::HTFHdetail, c), "F_FHcode"), QStringList{"FH-2"});
}

// ---- Receipt totals

void TstStatistics::receiptTotals()
{
    add({1, "HT-1", "两笔收款"}); // 100: 30 + 20, invoiced 25 + 15
    receipt(1, 30.0, 25.0);
    receipt(1, 20.0, 15.0);
    add({2, "HT-2", "无收款"}); // 100, nothing received
    Contract zero{3, "HT-3", "金额为零"};
    zero.amount = 0.0;
    add(zero);
    receipt(3, 5.0);
    Contract empty{4, "HT-4", "金额为空"};
    empty.amount = QVariant();
    add(empty);
    Contract third{5, "HT-5", "三分之一"};
    third.amount = 3.0;
    add(third);
    receipt(5, 2.0);
    Contract payable{6, "HT-6", "付款"};
    payable.direction = -1;
    add(payable);
    receipt(6, 40.0, QVariant()); // an empty invoiced amount counts 0
    receipt(77, 1000.0);          // no contract: no total

    // Rows come one per contract, by code. Receipt 77 has no contract and gives no row.
    const RecordSet r = rows(Kind::SKtotal, Criteria{});
    QCOMPARE(codes(r, "F_HTcode"), (QStringList{"HT-1", "HT-2", "HT-3", "HT-4", "HT-5", "HT-6"}));
    struct Expect
    {
        double total, sk, wsk, kp, wkp, rate;
        int flag;
    };
    // Each outstanding amount is the total minus the received or invoiced amount: HT-1 gives 100 -
    // 50 = 50 and 100 - 40 = 60. The rate is 100 × outstanding / total: HT-6 gives 60. For HT-3
    // the total is 0 and the expected rate is -500, which is 100 × -5, as if the zero total were
    // taken as 1.
    const QList<Expect> expected{{100, 50, 50, 40, 60, 50, 1},    {100, 0, 100, 0, 100, 100, 1},
                                 {0, 5, -5, 0, 0, -500, 1},       {0, 0, 0, 0, 0, 0, 1},
                                 {3, 2, 1, 0, 3, 100.0 / 3.0, 1}, {100, 40, 60, 0, 100, 60, -1}};
    for (int i = 0; i < expected.size(); ++i) {
        const Expect& e = expected.at(i);
        QCOMPARE(cell(r, i, "F_totalPrice").toDouble(), e.total);
        QCOMPARE(cell(r, i, "F_SKprice").toDouble(), e.sk);
        QCOMPARE(cell(r, i, "F_wSKprice").toDouble(), e.wsk);
        QCOMPARE(cell(r, i, "F_KPprice").toDouble(), e.kp);
        QCOMPARE(cell(r, i, "F_wKPprice").toDouble(), e.wkp);
        QVERIFY2(qAbs(cell(r, i, "F_wSKrate").toDouble() - e.rate) < 1e-9,
                 qPrintable(cell(r, i, "F_wSKrate").toString()));
        QCOMPARE(cell(r, i, "F_operFlag").toInt(), e.flag);
        // F_flag is true on every row of the receipt totals.
        QCOMPARE(cell(r, i, "F_flag").toBool(), true);
    }
    // 1 of 3 outstanding: 33.33, not a whole-number 33.
    QCOMPARE(QString::number(cell(r, 4, "F_wSKrate").toDouble(), 'f', 2), QString("33.33"));
    // The shared table of the same name stays empty.
    QCOMPARE(m_dm->QueryInt("SELECT count(*) FROM " + sharedTable("tempSKrec")), 0);
}

void TstStatistics::receiptTotalsPerCounterpart()
{
    // Parties: HT-1 is 乙公司/丁公司, HT-2 and HT-3 are 甲公司/乙公司 receivable, and HT-4 has the same pair
    // as payable.
    add({1, "HT-1", "a", "\\工程", "张三", "销售部", "", "", "乙公司", "丁公司"});
    add({2, "HT-2", "b", "\\工程", "张三", "销售部", "", "", "甲公司", "乙公司"});
    add({3, "HT-3", "c", "\\工程", "张三", "销售部", "", "", "甲公司", "乙公司"});
    Contract back{4, "HT-4", "d", "\\工程", "张三", "销售部", "", "", "甲公司", "乙公司"};
    back.direction = -1;
    add(back);
    receipt(2, 10.0, 5.0);
    receipt(3, 30.0);
    receipt(4, 7.0);
    const RecordSet r = rows(Kind::KHSKtotal, Criteria{});
    // By party A, party B; opposite directions apart.
    QCOMPARE(r.rowCount(), 3);
    QCOMPARE(codes(r, "F_client1"), (QStringList{"乙公司", "甲公司", "甲公司"}));
    const int receivable = rowOf(r, "F_operFlag", "1") == 0 ? 1 : rowOf(r, "F_operFlag", "1");
    int both = -1;
    // Picks the receivable 甲公司 row, whose position among the three rows the test doesn't rely on.
    for (int i = 0; i < r.rowCount(); ++i)
        if (cell(r, i, "F_client1").toString() == "甲公司" && cell(r, i, "F_operFlag").toInt() == 1)
            both = i;
    Q_UNUSED(receivable);
    QVERIFY(both >= 0);
    // Sums of HT-2 and HT-3: totals 100 + 100, received 10 + 30, outstanding 200 - 40, invoiced 5.
    // A grouped row has no contract code.
    QCOMPARE(cell(r, both, "F_totalPrice").toDouble(), 200.0);
    QCOMPARE(cell(r, both, "F_SKprice").toDouble(), 40.0);
    QCOMPARE(cell(r, both, "F_wSKprice").toDouble(), 160.0);
    QCOMPARE(cell(r, both, "F_KPprice").toDouble(), 5.0);
    QCOMPARE(cell(r, both, "F_HTcode").toString(), QString());
}

void TstStatistics::receiptTotalsCriteria()
{
    Contract early{1, "HT-1", "早"};
    early.date = "2023-12-01";
    add(early);
    receipt(1, 10.0, 0.0, "2024-04-01"); // the receipt is late, the contract early
    add({2, "HT-2", "晚'"});
    receipt(2, 10.0, 0.0, "2023-01-01");
    Criteria c;
    c.fromTicked = true;
    c.from = QDate(2024, 1, 1);
    // HT-1's receipt is late but its contract date is 2023-12-01, so it drops out. HT-2 keeps its
    // default contract date of 2024-01-10 and stays in, despite its 2023 receipt.
    QCOMPARE(codes(rows(Kind::SKtotal, c), "F_HTcode"), QStringList{"HT-2"});
    c = Criteria{};
    c.texts.insert("edtHTname", "晚'");
    QCOMPARE(codes(rows(Kind::SKtotal, c), "F_HTcode"), QStringList{"HT-2"});
    SessionData s;
    s.XtFlag = 2;
    // XtFlag 2 with no department list gives no totals at all.
    QCOMPARE(rows(Kind::SKtotal, Criteria{}, s).rowCount(), 0);
}

// ---- Shipment and goods totals

void TstStatistics::shipmentTotals()
{
    add({1, "HT-1", "供货"});
    catalogue("G1", "钢管", 5);
    catalogue("G2", "钢板", 2);
    catalogue("G3", "螺栓", 1);
    goodsLine(1, "G1", 10, 50); // shipped 4 + 3
    shipment(1, "FH-1");
    shipment(1, "FH-2");
    shipmentLine("FH-1", "G1", 4, 20);
    shipmentLine("FH-2", "G1", 3, 15);
    shipmentLine("FH-2", "G2", 2, 4); // never ordered
    goodsLine(1, "G3", 6, 6);         // never shipped
    goodsLine(1, "G4", 2, 8);         // fully shipped; not in the catalogue
    shipmentLine("FH-1", "G4", 2, 8);
    shipmentLine("FH-X", "G1", 100, 100); // its shipment does not exist

    // Rows come from both ordered and shipped goods: G2 was never ordered and still has a row. The
    // FH-X line reaches no contract, so G1 counts 4 + 3 shipped, not 107.
    const RecordSet r = rows(Kind::HTFHtotal, Criteria{});
    QCOMPARE(codes(r, "F_GDcode"), (QStringList{"G1", "G2", "G3", "G4"}));
    struct Expect
    {
        double yfa, yft, sfa, sft, wfa, wft, rate;
    };
    // G1: ordered 10/50, shipped 7/35, outstanding 3/15 and rate 3/10 × 100 = 30. G2 has nothing
    // ordered, so its outstanding amount is negative and its rate 0.
    const QList<Expect> expected{{10, 50, 7, 35, 3, 15, 30},
                                 {0, 0, 2, 4, -2, -4, 0},
                                 {6, 6, 0, 0, 6, 6, 100},
                                 {2, 8, 2, 8, 0, 0, 0}};
    for (int i = 0; i < expected.size(); ++i) {
        const Expect& e = expected.at(i);
        QCOMPARE(cell(r, i, "F_YFamount").toDouble(), e.yfa);
        QCOMPARE(cell(r, i, "F_YFtotal").toDouble(), e.yft);
        QCOMPARE(cell(r, i, "F_SFamount").toDouble(), e.sfa);
        QCOMPARE(cell(r, i, "F_SFtotal").toDouble(), e.sft);
        QCOMPARE(cell(r, i, "F_WFamount").toDouble(), e.wfa);
        QCOMPARE(cell(r, i, "F_WFtotal").toDouble(), e.wft);
        QCOMPARE(cell(r, i, "F_WFrate").toDouble(), e.rate);
        QCOMPARE(cell(r, i, "F_HTcode").toString(), QString("HT-1"));
        QCOMPARE(cell(r, i, "F_HTname").toString(), QString("供货"));
    }
    QCOMPARE(cell(r, 0, "F_GDname").toString(), QString("钢管"));
    // The name and price come from the catalogue entry for G1.
    QCOMPARE(cell(r, 0, "F_price").toDouble(), 5.0);
    // Deleted from the catalogue: the row stays, the goods columns empty.
    QVERIFY(cell(r, 3, "F_GDname").toString().isEmpty());
    QVERIFY(cell(r, 3, "F_spec").toString().isEmpty());
    QCOMPARE(m_dm->QueryInt("SELECT count(*) FROM " + sharedTable("tempFHrec")), 0);
}

void TstStatistics::shipmentTotalsKeys()
{
    // Two contracts with one code stay apart; a goods code twice in the
    // catalogue does not multiply rows.
    add({1, "HT-1", "一"});
    add({2, "HT-1", "二"});
    catalogue("G1", "钢管", 5);
    catalogue("G1", "钢管(重复)", 6);
    goodsLine(1, "G1", 10, 50);
    goodsLine(2, "G1", 4, 20);
    shipment(2, "FH-2");
    shipmentLine("FH-2", "G1", 1, 5);
    const RecordSet r = rows(Kind::HTFHtotal, Criteria{});
    // One row per contract id, even though both contracts have the code HT-1.
    QCOMPARE(r.rowCount(), 2);
    QSet<QString> names{cell(r, 0, "F_HTname").toString(), cell(r, 1, "F_HTname").toString()};
    QCOMPARE(names, (QSet<QString>{"一", "二"}));
    // The row order is not checked, so the test finds contract 二's row by its name.
    const int second = cell(r, 0, "F_HTname").toString() == "二" ? 0 : 1;
    QCOMPARE(cell(r, second, "F_YFamount").toDouble(), 4.0);
    QCOMPARE(cell(r, second, "F_SFamount").toDouble(), 1.0);
    QCOMPARE(cell(r, 1 - second, "F_SFamount").toDouble(), 0.0);
    // With G1 twice in the catalogue the name still comes out as 钢管, not the repeated entry's.
    QCOMPARE(cell(r, 0, "F_GDname").toString(), QString("钢管"));
}

void TstStatistics::shipmentTotalsGoodsName()
{
    add({1, "HT-1", "一"});
    goodsLine(1, "G1", 10, 50, "钢管", "DN50");
    goodsLine(1, "G2", 5, 5, "螺栓", "M8");
    shipment(1, "FH-1");
    shipmentLine("FH-1", "G1", 3, 15, "钢管", "DN50");
    shipmentLine("FH-1", "G2", 5, 5, "螺栓", "M8");
    Criteria c;
    c.texts.insert("edtGDname", "钢");
    // No catalogue entries here, so the name and spec criteria are applied to the goods lines' own
    // names and specs. "钢" finds G1 only, with its 3 shipped.
    RecordSet r = rows(Kind::HTFHtotal, c);
    QCOMPARE(codes(r, "F_GDcode"), QStringList{"G1"});
    QCOMPARE(cell(r, 0, "F_SFamount").toDouble(), 3.0);
    c.texts.clear();
    c.texts.insert("edtGDspec", "M8");
    QCOMPARE(codes(rows(Kind::HTFHtotal, c), "F_GDcode"), QStringList{"G2"});
}

void TstStatistics::goodsTotals()
{
    add({1, "HT-1", "一"});
    Contract archived{2, "HT-2", "二"};
    archived.archived = true;
    add(archived);
    goodsLine(1, "G1", 10, 50, "钢管");
    goodsLine(2, "G1", 5, 25, "钢管");
    goodsLine(1, "G1", 1, 9, "钢管(旧)"); // another name: its own row
    goodsLine(9, "G1", 100, 100, "钢管"); // no contract: left out
    // G1 named 钢管 sums over HT-1 and the archived HT-2: 10 + 5 and 50 + 25. The "钢管(旧)" line makes
    // its own row, and the line for contract 9 has no contract and is left out.
    RecordSet r = rows(Kind::HTBDtotal, Criteria{});
    QCOMPARE(r.rowCount(), 2);
    const int main = rowOf(r, "F_GDname", "钢管");
    QCOMPARE(cell(r, main, "F_amount").toDouble(), 15.0);
    // The field is looked up as spelled, "f_totalprice".
    QCOMPARE(cell(r, main, "f_totalprice").toDouble(), 75.0);
    QCOMPARE(r.fieldIndex("F_price"), -1); // "单价" stays empty
    Criteria c;
    c.archive = 2;
    r = rows(Kind::HTBDtotal, c);
    // archive 2 keeps only the archived HT-2, with its 5.
    QCOMPARE(r.rowCount(), 1);
    QCOMPARE(cell(r, 0, "F_amount").toDouble(), 5.0);
}

// ---- Private work tables

void TstStatistics::workTablesArePrivate()
{
    add({1, "HT-1", "一"});
    add({2, "HT-2", "二"});
    receipt(1, 10.0);
    // A second connection to the same database file.
    Database other("second");
    QVERIFY(other.open(m_dm->db().filePath()));

    const Definition& def = definition(Kind::SKtotal);
    Criteria one;
    one.texts.insert("edtHTcode", "HT-1");
    Criteria two;
    two.texts.insert("edtHTcode", "HT-2");
    // Interleaved: fill here, fill there, then read here.
    QVERIFY(prepareWorkTable(m_dm->db(), def));
    SqlBuilder fill = fillStatement(m_dm->db().dialect(), def, one, SessionData{});
    QVERIFY(m_dm->db().exec(fill.sql(), fill.params()));
    RecordSet theirs;
    QString error;
    QVERIFY2(load(other, def, two, SessionData{}, kToday, &theirs, &error), qPrintable(error));
    RecordSet mine;
    QVERIFY(mine.load(m_dm->db(), readStatement(m_dm->db().dialect(), def)));
    QCOMPARE(codes(mine, "F_HTcode"), QStringList{"HT-1"});
    QCOMPARE(codes(theirs, "F_HTcode"), QStringList{"HT-2"});
    // The next query starts clean.
    QVERIFY(load(m_dm->db(), def, two, SessionData{}, kToday, &mine, &error));
    QCOMPARE(codes(mine, "F_HTcode"), QStringList{"HT-2"});
    other.close();
}

void TstStatistics::totalsDoNotTakeTheWriteLock()
{
    add({1, "HT-1", "一"});
    receipt(1, 10.0);
    goodsLine(1, "G1", 1, 1);
    Database writer("writer");
    QVERIFY(writer.open(m_dm->db().filePath()));
    // The writer opens a write transaction and inserts a receipt for contract 1 without
    // committing.
    QVERIFY(writer.exec(writer.dialect().beginWrite()));
    QVERIFY(writer.exec("INSERT INTO t_SKrec(F_cltID,F_SKprice) VALUES(1, 99)"));
    for (Kind kind : {Kind::SKtotal, Kind::KHSKtotal, Kind::HTFHtotal, Kind::HTBDtotal}) {
        RecordSet r;
        QString error;
        QElapsedTimer t;
        t.start();
        QVERIFY2(load(m_dm->db(), definition(kind), Criteria{}, SessionData{}, kToday, &r, &error),
                 qPrintable(error));
        QCOMPARE(r.rowCount(), 1);
        // Each kind must return within a second while the writer's transaction is open.
        QVERIFY(t.elapsed() < 1000); // no waiting on the lock
    }
    // The uncommitted receipt is not seen.
    RecordSet r;
    QVERIFY(load(m_dm->db(), definition(Kind::SKtotal), Criteria{}, SessionData{}, kToday, &r));
    // 10 and not 109: the writer's uncommitted 99 doesn't reach the total.
    QCOMPARE(cell(r, 0, "F_SKprice").toDouble(), 10.0);
    // Ends the writer's transaction before its connection closes.
    QVERIFY(writer.exec("ROLLBACK"));
    writer.close();
}

void TstStatistics::failedFillLeavesRows()
{
    add({1, "HT-1", "一"});
    RecordSet r;
    // One row from a successful load, which the failing loads below must leave in r.
    QVERIFY(load(m_dm->db(), definition(Kind::SKtotal), Criteria{}, SessionData{}, kToday, &r));
    QCOMPARE(r.rowCount(), 1);
    const QString read = readStatement(m_dm->db().dialect(), definition(Kind::SKtotal));
    // The first injector fails every statement starting with "insert into", the fill. The second
    // fails only the exact read statement.
    const std::function<bool(const QString&)> failing[] = {
        [](const QString& sql) { return sql.startsWith(QLatin1String("insert into")); },
        [read](const QString& sql) { return sql == read; }};
    for (const auto& fail : failing) {
        m_dm->db().setFailureInjector(fail);
        QString error;
        QVERIFY(!load(m_dm->db(), definition(Kind::SKtotal), Criteria{}, SessionData{}, kToday, &r,
                      &error));
        QVERIFY(!error.isEmpty());
        // On both failures load returns false with an error text and r keeps its earlier single
        // row.
        QCOMPARE(r.rowCount(), 1);
    }
    // An empty function clears the injector.
    m_dm->db().setFailureInjector({});
}

QTEST_GUILESS_MAIN(TstStatistics)
#include "tst_statistics.moc"
