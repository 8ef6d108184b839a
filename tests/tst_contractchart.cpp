/*
 * Tests ContractChartStore's grouped statement over Contract, its grouping names and titles, how
 * pie slices are chosen, and the slice labels. init fixes the clock, opens a data fixture with six
 * contracts and resets Session. groups() runs the statement built from a Criteria and Session
 * through RecordSet and turns each row into sorted "name=count/sum" text. restrictions() changes
 * Session fields to check operator and department limits. The pie tests feed pieSlices a RecordSet
 * made from a union of literal selects.
 */
#include "common/RecordSet.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "platform/Clock.h"
#include "platform/ScriptedDialogs.h"
#include "statistics/ContractChartStore.h"
#include "support/TestSupport.h"

#include <QTest>

// Lets Criteria be used as a QTest data column.
Q_DECLARE_METATYPE(ContractChartStore::Criteria)

// The contract chart's grouped statement and its pie without windows.
class TstContractChart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void groupings_data();
    void groupings();
    void restrictions_data();
    void restrictions();
    void pieKeepsTheLargest_data();
    void pieKeepsTheLargest();
    void sliceLabels();

private:
    // "name=count/sum" for every group, in the order of the result.
    QStringList groups(const ContractChartStore::Criteria& c);

    // Fixture objects are created by openDataFixture in init and released by closeDataFixture in
    // cleanup, once for each test function and data row.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

void TstContractChart::init()
{
    // A fixed "now", undone by Clock::reset() in cleanup.
    Clock::setNow(QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    // HT-4 has no signing date at all, HT-5 the no-date value: neither is
    // ever counted. Payments (F_SFflag -1) keep their stored, unsigned amounts.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO Contract(F_cltID, F_code, F_type, F_empName, F_dept, F_status, F_GCname, "
        "F_client1, F_client2, F_date, F_totalPrice, F_SFflag, F_GDflag) VALUES "
        "(1, 'HT-1', '\\\\工程', '张三', '工程部', '执行中', '一号楼', '甲A', '乙X', "
        "'2024-03-05', 100, 1, 0), "
        "(2, 'HT-2', '\\\\工程\\\\土建', '李四', '销售部', '已完成', '', '甲A', NULL, "
        "'2024-04-10', 200, -1, 1), "
        "(3, 'HT-3', '\\\\工程', '张三', '工程部', NULL, NULL, '甲B', '', "
        "'2024-05-01', NULL, 1, 0), "
        "(4, 'HT-4', '\\\\工程', '张三', '工程部', '执行中', '一号楼', '甲A', '乙X', "
        "NULL, 1000, 1, 0), "
        "(5, 'HT-5', '\\\\工程', '张三', '工程部', '执行中', '一号楼', '甲A', '乙X', "
        "'1900-08-14', 1000, 1, 0), "
        "(6, 'HT-6', '\\\\维修', 'O''Brien', '销售部', '执行中', '二号楼', '甲C', '乙X', "
        "'2023-12-31', 50, -1, 0)"));
    // A fresh Session for every row, so XtFlag, OperName and DeptList set by restrictions() do not
    // carry over.
    Session = SessionData();
    Session.OperName = "admin";
}

void TstContractChart::cleanup()
{
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

QStringList TstContractChart::groups(const ContractChartStore::Criteria& c)
{
    // The statement is built for the fixture's dialect, and its parameters are bound by
    // RecordSet.load.
    const SqlBuilder b = ContractChartStore::statement(m_dm->db().dialect(), c, Session);
    RecordSet rows;
    QString error;
    if (!rows.load(m_dm->db(), b.sql(), b.params(), &error)) {
        qWarning() << error << b.sql();
        // A single "failed" entry makes the comparison fail visibly, with the SQL already logged.
        return {"failed"};
    }
    QStringList out;
    const int name = rows.fieldIndex("F_name");
    const int num = rows.fieldIndex("F_num");
    const int sum = rows.fieldIndex("F_totalprice");
    for (int r = 0; r < rows.rowCount(); ++r) {
        out << QString("%1=%2/%3")
                   .arg(rows.text(r, name), QString::number(rows.integer(r, num)),
                        rows.isNull(r, sum) ? QString() : QString::number(rows.number(r, sum)));
    }
    // Sorted, so expected lists compare regardless of the order the rows come back in.
    out.sort();
    return out;
}

void TstContractChart::groupings_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("expected");
    // A sub-type is a group of its own; payments add in unsigned.
    QTest::newRow("合同类型") << 0 << "合同类型"
                              << "F_type"
                              << QStringList{"\\\\工程=2/100", "\\\\工程\\\\土建=1/200",
                                             "\\\\维修=1/50"};
    QTest::newRow("业务员") << 1 << "业 务 员"
                            << "F_empname"
                            << QStringList{"O'Brien=1/50", "张三=2/100", "李四=1/200"};
    // HT-1 and HT-3 give 2/100. HT-2 (200) plus the payment HT-6 (50) give 2/250. HT-4 and HT-5
    // are never counted.
    QTest::newRow("部门") << 2 << "部    门"
                          << "F_dept" << QStringList{"工程部=2/100", "销售部=2/250"};
    // No contract of the empty group has an amount: its sum is empty.
    QTest::newRow("合同状态") << 3 << "合同状态"
                              << "F_status" << QStringList{"=1/", "已完成=1/200", "执行中=2/150"};
    // NULL and '' are one empty group.
    QTest::newRow("工程项目") << 4 << "工程项目"
                              << "F_GCname" << QStringList{"=2/200", "一号楼=1/100", "二号楼=1/50"};
    QTest::newRow("甲方单位") << 5 << "甲方单位"
                              << "F_client1" << QStringList{"甲A=2/300", "甲B=1/", "甲C=1/50"};
    QTest::newRow("乙方单位") << 6 << "乙方单位"
                              << "F_client2" << QStringList{"=2/200", "乙X=2/150"};
}

void TstContractChart::groupings()
{
    QFETCH(int, entry);
    QFETCH(QString, title);
    QFETCH(QString, column);
    QFETCH(QStringList, expected);
    // There are seven groupings, numbered 0 to 6; each chart title is the grouping title followed
    // by a fixed suffix.
    QCOMPARE(ContractChartStore::groupingCount(), 7);
    QCOMPARE(ContractChartStore::groupingTitle(entry), title);
    QCOMPARE(ContractChartStore::groupingColumn(entry), column);
    QCOMPARE(ContractChartStore::chartTitle(entry), title + "/合同档案统计分析直方图");
    ContractChartStore::Criteria c;
    c.grouping = entry;
    // Sorted the same way as groups(), so the rows above may list groups in any order.
    QStringList want = expected;
    want.sort();
    QCOMPARE(groups(c), want);
}

void TstContractChart::restrictions_data()
{
    QTest::addColumn<ContractChartStore::Criteria>("criteria");
    QTest::addColumn<int>("xtFlag");
    QTest::addColumn<QString>("operName");
    QTest::addColumn<QString>("deptList");
    QTest::addColumn<QStringList>("expected"); // grouped by department
    ContractChartStore::Criteria all;
    // Every row groups by department (entry 2).
    all.grouping = 2;
    ContractChartStore::Criteria c = all;
    QTest::newRow("everything") << c << 0 << "admin"
                                << "" << QStringList{"工程部=2/100", "销售部=2/250"};
    c = all;
    // Direction 1 keeps the F_SFflag 1 contracts, HT-1 and HT-3; direction 2 keeps the -1 ones,
    // HT-2 and HT-6.
    c.direction = 1;
    QTest::newRow("收款") << c << 0 << "admin"
                          << "" << QStringList{"工程部=2/100"};
    c = all;
    c.direction = 2;
    QTest::newRow("付款") << c << 0 << "admin"
                          << "" << QStringList{"销售部=2/250"};
    c = all;
    // Archive 1 keeps F_GDflag 0, which leaves out HT-2; archive 2 keeps only HT-2.
    c.archive = 1;
    QTest::newRow("未归档") << c << 0 << "admin"
                            << "" << QStringList{"工程部=2/100", "销售部=1/50"};
    c = all;
    c.archive = 2;
    QTest::newRow("已归档") << c << 0 << "admin"
                            << "" << QStringList{"销售部=1/200"};
    c = all;
    c.fromTicked = c.toTicked = true;
    c.from = QDate(2024, 4, 1);
    c.to = QDate(2024, 5, 1);
    // April 1 to May 1 takes HT-2 (April 10) and HT-3 (May 1, on the bound, with no amount).
    QTest::newRow("both bounds, inclusive") << c << 0 << "admin"
                                            << "" << QStringList{"工程部=1/", "销售部=1/200"};
    c = all;
    c.toTicked = true;
    c.to = QDate(2023, 12, 31);
    // Only HT-6, dated 2023-12-31, lies on or before the bound.
    QTest::newRow("to bound only") << c << 0 << "admin"
                                   << "" << QStringList{"销售部=1/50"};
    // A bound before every date still leaves out the contracts without one.
    c = all;
    c.fromTicked = true;
    c.from = QDate(1800, 1, 1);
    QTest::newRow("from bound before the no-date value")
        << c << 0 << "admin"
        << "" << QStringList{"工程部=2/100", "销售部=2/250"};
    c = all;
    c.fromTicked = true;
    c.from = QDate(2030, 1, 1);
    QTest::newRow("nothing found") << c << 0 << "admin"
                                   << "" << QStringList{};
    // The operator's own contracts: a quote in the name is only a character.
    QTest::newRow("XtFlag 1") << all << 1 << "O'Brien"
                              << "" << QStringList{"销售部=1/50"};
    // XtFlag 2 limits the contracts to the departments in DeptList, which is given as quoted
    // names.
    QTest::newRow("XtFlag 2") << all << 2 << "admin"
                              << "'工程部'" << QStringList{"工程部=2/100"};
    QTest::newRow("XtFlag 2, two departments")
        << all << 2 << "admin"
        << "'工程部','销售部'" << QStringList{"工程部=2/100", "销售部=2/250"};
}

void TstContractChart::restrictions()
{
    QFETCH(ContractChartStore::Criteria, criteria);
    QFETCH(int, xtFlag);
    QFETCH(QString, operName);
    QFETCH(QString, deptList);
    QFETCH(QStringList, expected);
    Session.XtFlag = xtFlag;
    Session.OperName = operName;
    Session.DeptList = deptList;
    QCOMPARE(groups(criteria), expected);
}

void TstContractChart::pieKeepsTheLargest_data()
{
    QTest::addColumn<QList<int>>("counts"); // F_num of the groups, in result order
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one group") << QList<int>{4} << QStringList{"g00=4"};
    QList<int> fifteen;
    QStringList allFifteen;
    for (int i = 0; i < 15; ++i) {
        fifteen << i + 1;
        // Names are zero-padded to two digits, matching the names bound in pieKeepsTheLargest.
        allFifteen << QString("g%1=%2").arg(i, 2, 10, QChar('0')).arg(i + 1);
    }
    // Fifteen groups are all kept, so no 其他 slice appears.
    QTest::newRow("fifteen: no 其他") << fifteen << allFifteen;
    // Eighteen groups counting 1..18: the three smallest (1+2+3) form 其他.
    QList<int> eighteen;
    QStringList largest;
    for (int i = 0; i < 18; ++i) {
        eighteen << i + 1;
        if (i >= 3)
            largest << QString("g%1=%2").arg(i, 2, 10, QChar('0')).arg(i + 1);
    }
    QTest::newRow("eighteen") << eighteen << (largest << "其他=6");
    // The larger stay in their place in the result; equals: the earlier.
    QList<int> mixed{1, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 8};
    QStringList kept;
    for (int i = 0; i < 15; ++i) {
        if (i != 14)
            kept << QString("g%1=%2").arg(i, 2, 10, QChar('0')).arg(mixed.at(i));
    }
    kept << "g16=8"
         << "其他=2";
    QTest::newRow("largest anywhere") << mixed << kept;
    // Once there is an 其他, kept groups under 1% of the whole join it.
    QList<int> tiny{5, 1000, 500};
    for (int i = 0; i < 13; ++i)
        tiny << 1;
    QTest::newRow("tiny groups join 其他") << tiny << QStringList{"g01=1000", "g02=500", "其他=18"};
    // Without more than fifteen groups every group stays, however small.
    QTest::newRow("fifteen, one tiny") << QList<int>{1000, 1} << QStringList{"g00=1000", "g01=1"};
}

void TstContractChart::pieKeepsTheLargest()
{
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, expected);
    QStringList selects;
    SqlParams params;
    for (int i = 0; i < counts.size(); ++i) {
        // Each group is one literal select with a bound name and count, a zero amount, and o to
        // fix its place; "order by o" keeps the list order.
        selects
            << QString("select :n%1 as F_name, :c%1 as F_num, 0.0 as F_totalprice, %1 as o").arg(i);
        params.push_back({QString(":n%1").arg(i), QString("g%1").arg(i, 2, 10, QChar('0'))});
        params.push_back({QString(":c%1").arg(i), counts.at(i)});
    }
    RecordSet rows;
    QString error;
    QVERIFY2(rows.load(m_dm->db(), selects.join(" union all ") + " order by o", params, &error),
             qPrintable(error));
    QStringList got;
    // pieSlices reads the groups straight from the loaded rows.
    for (const ContractChartStore::Slice& s : ContractChartStore::pieSlices(rows))
        got << QString("%1=%2").arg(s.name).arg(s.value);
    QCOMPARE(got, expected);
}

void TstContractChart::sliceLabels()
{
    // A label is the name, a space, then the share with one decimal: 1 of 8 gives 12.5%. An empty
    // name drops the name and the space (2 of 3 gives 66.7%), and a zero total gives 0.0%.
    QCOMPARE(ContractChartStore::sliceLabel("乙X", 1, 8), QString("乙X 12.5%"));
    QCOMPARE(ContractChartStore::sliceLabel("", 2, 3), QString("66.7%"));
    QCOMPARE(ContractChartStore::sliceLabel("甲", 0, 0), QString("甲 0.0%"));
}

QTEST_GUILESS_MAIN(TstContractChart)
#include "tst_contractchart.moc"
