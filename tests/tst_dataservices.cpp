/*
 * Exercises the data module's shared services against a database file that init opens before every
 * test. It covers code allocation for dated, plain and tree series, code-tree loading and path
 * building, number and period formatting, the query helpers and how they report failures, session
 * value loading, department list parsing, the SQL builder and daily backups. Each test runs
 * between init, which opens the fixture and pins the clock, and cleanup, which closes the fixture
 * and releases the clock. The scripted dialog object records every message the data module shows
 * and supplies queued answers to its questions, so tests can check both silence and the exact text
 * of a report.
 */
#include "data/CodeAllocation.h"
#include "data/Formats.h"
#include "data/Schema.h"
#include "data/Session.h"
#include "data/SqlBuilder.h"
#include "data/TdmData.h"
#include "data/TransactionGuard.h"
#include "platform/Clock.h"
#include "platform/ScriptedDialogs.h"
#include "support/BackupCopy.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>

// The shared services of the data module, on a real database file.
class TstDataServices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void codeSeries_data();
    void codeSeries();
    void treeCodes_data();
    void treeCodes();
    void treeCodeSeriesUsedUp();
    void shipmentCodes_data();
    void shipmentCodes();
    void contractLinkNumbers();
    void codeTreeAndPaths();
    void brokenTreeStillLoads();
    void numberFormat_data();
    void numberFormat();
    void periodCaption_data();
    void periodCaption();
    void pickListValues();
    void hasRight();
    void specialTextThroughEveryService();
    void failuresAreReported();
    void deleteById();
    void writeLog();
    void sessionValues_data();
    void sessionValues();
    void deptLists_data();
    void deptLists();
    void sqlBuilder();
    void backupOncePerDay();
    void backupFolderQuestions();

private:
    // Set by openDataFixture in init and handed back to closeDataFixture in cleanup, so these
    // three pointers are only meaningful inside a test function. Tests use this one to build paths
    // inside the fixture's directory.
    TempExeDir* m_exeDir = nullptr;
    // The data module under test. Every database call in the tests goes through it, so its error
    // reports land in m_ui.
    TdmData* m_dm = nullptr;
    // Records the messages the data module shows and feeds answers to its questions. Tests clear
    // it before a step whose reports they count.
    ScriptedDialogs* m_ui = nullptr;
};

// Pins the clock so that dated codes, log stamps and backup file names are predictable. For
// example, today's shipment series begins FH-20261211- and the backup is named dp20261211.back.
void TstDataServices::init()
{
    // A failing check in init stops the test function from running, so no test runs without an
    // open database.
    QVERIFY(openDataFixture(m_exeDir, m_ui, m_dm));
    Clock::setNow(QDateTime(QDate(2026, 12, 11), QTime(14, 5, 6)));
}

void TstDataServices::cleanup()
{
    // The fixture is closed before the clock is reset; the reset also undoes any later setNow a
    // test made, such as the next-day step of backupOncePerDay.
    closeDataFixture(m_exeDir, m_ui, m_dm);
    Clock::reset();
}

// Feeds both pure allocators. Rows of kind 'dated' go to nextDated with a fixed head and day, and
// rows of kind 'plain' go to nextPlain. largest is the greatest code already stored, and an empty
// value means there is none.
void TstDataServices::codeSeries_data()
{
    QTest::addColumn<QString>("kind"); // dated or plain
    QTest::addColumn<QString>("largest");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected"); // "!" + part of the error for a failure

    // With no earlier code the tail starts at 1, padded to the width of 3.
    QTest::newRow("first shipment of a day") << "dated"
                                             << "" << 3 << "FH-20261211-001";
    QTest::newRow("tail 009") << "dated"
                              << "FH-20261211-009" << 3 << "FH-20261211-010";
    // A carry into a new digit keeps the width: 099 becomes 100, not a longer code.
    QTest::newRow("tail 099") << "dated"
                              << "FH-20261211-099" << 3 << "FH-20261211-100";
    QTest::newRow("tail 998") << "dated"
                              << "FH-20261211-998" << 3 << "FH-20261211-999";
    // A tail already at the largest value its width can hold cannot grow, so allocation fails
    // rather than widening the code to 1000.
    QTest::newRow("tail 999 is the last") << "dated"
                                          << "FH-20261211-999" << 3 << "!用完";
    // A tail that contains letters is rejected, not read as a hexadecimal number.
    QTest::newRow("tail not a number") << "dated"
                                       << "FH-20261211-0x9" << 3 << "!不是";
    QTest::newRow("empty goods table") << "plain"
                                       << "" << 6 << "000001";
    // Worked: 000999 + 1 = 1000, left-padded back to six digits.
    QTest::newRow("000999") << "plain"
                            << "000999" << 6 << "001000";
    // A non-digit head is kept and only the trailing digits are counted up, so G000123 gives
    // G000124.
    QTest::newRow("with a head") << "plain"
                                 << "G000123" << 6 << "G000124";
    QTest::newRow("999999 is the last") << "plain"
                                        << "999999" << 6 << "!用完";
    // A stored code shorter than the width is reported as an error, not padded.
    QTest::newRow("too short") << "plain"
                               << "12" << 6 << "!太短";
    QTest::newRow("letters") << "plain"
                             << "ABCDEF" << 6 << "!不是";
}

// First checks the pure allocator. Then, for plain width-6 rows, it checks that NextCode, reading
// max(F_code) from t_goods, agrees with that result both when it succeeds and when it fails.
void TstDataServices::codeSeries()
{
    QFETCH(QString, kind);
    QFETCH(QString, largest);
    QFETCH(int, width);
    QFETCH(QString, expected);
    const AllocatedCode got = kind == "dated"
                                  ? CodeAllocation::nextDated(largest, "FH-", "20261211", width)
                                  : CodeAllocation::nextPlain(largest, width);
    // A leading '!' marks a row that expects failure. The rest of expected must appear in the
    // error text, and the code must stay empty, so a caller never receives a partly built value.
    if (expected.startsWith('!')) {
        QVERIFY(!got);
        QVERIFY2(got.error.contains(expected.mid(1)), qPrintable(got.error));
        QVERIFY(got.code.isEmpty());
    } else {
        // An AllocatedCode converts to true on success. If it fails unexpectedly, its error text
        // is printed.
        QVERIFY2(got, qPrintable(got.error));
        QCOMPARE(got.code, expected);
    }

    // The same through the data module, on the goods table.
    if (kind == "plain" && width == 6) {
        // Rows with an empty largest insert nothing, so max(F_code) reads an empty table, as the
        // 'empty goods table' row describes.
        if (!largest.isEmpty())
            QVERIFY(m_dm->ExecSql("INSERT INTO t_goods(F_code, F_name) VALUES(:c, 'x')",
                                  {{":c", largest}}));
        const AllocatedCode viaDb = m_dm->NextCode("SELECT max(F_code) FROM t_goods", {}, 6);
        // Both the code and the success flag must match, so a failure reached through the database
        // also leaves the code empty.
        QCOMPARE(viaDb.code, got.code);
        QCOMPARE(bool(viaDb), bool(got));
    }
}

// Mode 2 asks for a child of the selected code and mode 1 for a sibling. Codes grow by three
// digits per level, so a level-n code has 3n digits.
void TstDataServices::treeCodes_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");

    // Worked: the children of 001 are 001001 and 001002. 001002001 lies below 001002 and must not
    // be taken for a child of 001, so the next child is 001003.
    QTest::newRow("child of 001 past a deeper descendant") << "001" << 2 << "001003";
    // The siblings of 002 are the top-level codes 001 to 005, so the next one is 006.
    QTest::newRow("sibling of 002") << "002" << 1 << "006";
    QTest::newRow("child of a leaf") << "005" << 2 << "005001";
    // An empty selection stands for the root, so a child of the root is the next top-level code.
    QTest::newRow("child of the root") << "" << 2 << "006";
    // The siblings of 001001 are 001001 and 001002, so the next is 001003; 001002001 sits one
    // level lower and is not counted.
    QTest::newRow("sibling on level 2") << "001001" << 1 << "001003";
    QTest::newRow("sibling on level 3") << "001002001" << 1 << "001002002";
    QTest::newRow("child on level 3") << "001002" << 2 << "001002002";
}

// Builds one 'type' tree and adds two 'dept' rows that would change the result if flags were
// ignored. 009 would push the next top-level code to 010, and 001009 would push the next child of
// 001 to 001010.
void TstDataServices::treeCodes()
{
    QFETCH(QString, selected);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    for (const char* code : {"001", "001001", "001002", "001002001", "002", "003", "004", "005"})
        QVERIFY(m_dm->ExecSql("INSERT INTO t_treecode(F_code, F_name, F_likecode, F_flag) "
                              "VALUES(:c, :c, '', 'type')",
                              {{":c", QString::fromLatin1(code)}}));
    // Another tree's codes do not count.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_treecode(F_code, F_name, F_flag) VALUES('009', 'x', "
                          "'dept'), ('001009', 'y', 'dept')"));
    const AllocatedCode got = m_dm->NextTreeCode(selected, "type", mode);
    QVERIFY2(got, qPrintable(got.error));
    QCOMPARE(got.code, expected);
    // An empty tree starts at 001.
    QCOMPARE(m_dm->NextTreeCode("", "gctype", 2).code, QStringLiteral("001"));
}

// 001999 already holds the last three-digit tail under 001, so a further child of 001 cannot be
// allocated. The call fails with an error rather than returning a wider code.
void TstDataServices::treeCodeSeriesUsedUp()
{
    QVERIFY(m_dm->ExecSql("INSERT INTO t_treecode(F_code, F_name, F_flag) VALUES('001', 'a', "
                          "'type'), ('001999', 'b', 'type')"));
    const AllocatedCode got = m_dm->NextTreeCode("001", "type", 2);
    QVERIFY(!got);
    QVERIFY(got.error.contains("用完"));
}

// Shipment codes carry the pinned day as their stamp. Codes from other days never count toward
// today's tail, whether they come before or after today.
void TstDataServices::shipmentCodes_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QStringList{} << "FH-20261211-001";
    QTest::newRow("only other days")
        << QStringList{"FH-20261210-050", "FH-20261212-003"} << "FH-20261211-001";
    // Worked: today's largest tail is 009, so the next code ends in 010. The 050 from the day
    // before is ignored.
    QTest::newRow("009 today") << QStringList{"FH-20261211-003", "FH-20261211-009",
                                              "FH-20261210-050"}
                               << "FH-20261211-010";
}

// Inserts the given codes into t_FHrec and then asks NextShipmentCode, which takes its day from
// the clock pinned in init.
void TstDataServices::shipmentCodes()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    for (const QString& code : existing)
        QVERIFY(
            m_dm->ExecSql("INSERT INTO t_FHrec(F_cltID, F_code) VALUES(1, :c)", {{":c", code}}));
    const AllocatedCode got = m_dm->NextShipmentCode();
    QVERIFY2(got, qPrintable(got.error));
    QCOMPARE(got.code, expected);
}

// The next link number is one above the largest F_cltID. On an empty Contract table the result is
// 1. After 41 and 7 are inserted it is 42, whatever order they went in.
void TstDataServices::contractLinkNumbers()
{
    QCOMPARE(m_dm->NextContractLinkNumber(), 1);
    // The max of an empty table is NULL, and QueryInt returns it as 0.
    QCOMPARE(m_dm->QueryInt("SELECT max(F_cltID) FROM Contract"), 0);
    QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID) VALUES(41), (7)"));
    QCOMPARE(m_dm->NextContractLinkNumber(), 42);
}

// Loads a 'type' tree of six rows under a root named by the caller. Node 0 is that root, with code
// 000. Each node's level is the length of its code, so a third-level code has level 9.
void TstDataServices::codeTreeAndPaths()
{
    struct Row
    {
        const char* code;
        const char* name;
    };
    for (const Row& r : {Row{"001", "土建"}, Row{"001001", "房建"}, Row{"001001001", "住宅"},
                         Row{"001002", "道路"}, Row{"002", "采购"}, Row{"002001", "设备"}})
        QVERIFY(
            m_dm->ExecSql("INSERT INTO t_treecode(F_code, F_name, F_likecode, F_flag) "
                          "VALUES(:c, :n, '', 'type')",
                          {{":c", QString::fromUtf8(r.code)}, {":n", QString::fromUtf8(r.name)}}));
    const CodeTree tree = m_dm->LoadCodeTree("合同类型", "type");
    // Six stored rows plus the root.
    QCOMPARE(tree.size(), 7);
    QCOMPARE(tree.node(0).name, QStringLiteral("合同类型"));
    QCOMPARE(tree.node(0).code, QStringLiteral("000"));
    // The root's likeCode is two backslashes, the prefix that every first-level path starts with.
    QCOMPARE(tree.node(0).likeCode, QStringLiteral("\\\\"));
    // Only 001 and 002 hang directly under the root.
    QCOMPARE(tree.node(0).children.size(), 2);
    const int house = tree.find("001001001");
    QCOMPARE(tree.node(house).level, 9);
    QCOMPARE(tree.node(tree.node(house).parent).code, QStringLiteral("001001"));
    // With 1 the path runs down to the node itself; with 2 it drops the last level and ends at the
    // parent.
    QCOMPARE(tree.path(house, 1), QStringLiteral("\\\\土建\\房建\\住宅"));
    QCOMPARE(tree.path(house, 2), QStringLiteral("\\\\土建\\房建"));
    QCOMPARE(tree.path(tree.find("001"), 1), QStringLiteral("\\\\土建"));
    QCOMPARE(tree.node(tree.find("002001")).parent, tree.find("002"));
    // 001002 was inserted after the deeper 001001001, yet its parent is still 001, so parents do
    // not depend on row order.
    QCOMPARE(tree.node(tree.find("001002")).parent, tree.find("001"));
}

// A tree with gaps still loads. A node whose direct parent is missing attaches to its nearest
// existing ancestor, or to the root when there is none.
void TstDataServices::brokenTreeStillLoads()
{
    // 003001 has no parent row; 004 follows a deep node.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_treecode(F_code, F_name, F_flag) VALUES('001', 'a', "
                          "'type'), ('001001001', 'deep', 'type'), ('003001', 'orphan', 'type'), "
                          "('004', 'd', 'type')"));
    const CodeTree tree = m_dm->LoadCodeTree("root", "type");
    // Four stored rows plus the root.
    QCOMPARE(tree.size(), 5);
    QCOMPARE(tree.node(tree.find("001001001")).parent, tree.find("001"));
    QCOMPARE(tree.node(tree.find("003001")).parent, 0);
    QCOMPARE(tree.node(tree.find("004")).parent, 0);
}

// Style 1 gives optional decimals ('#'). Style 2 gives fixed decimals with a thousands mark. Style
// 3 gives up to two fixed decimals followed by optional ones, up to the count. Any other style
// yields an empty format.
void TstDataServices::numberFormat_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("expected");
    QTest::newRow("style 1, 2") << 2 << 1 << "0.##";
    QTest::newRow("style 2, 2") << 2 << 2 << ",0.00";
    QTest::newRow("style 3, 4") << 4 << 3 << ",0.00##";
    QTest::newRow("style 3, 1") << 1 << 3 << ",0.0";
    // Zero decimals still keeps the trailing point.
    QTest::newRow("style 3, 0") << 0 << 3 << ",0.";
    QTest::newRow("other style") << 2 << 4 << "";
}

void TstDataServices::numberFormat()
{
    QFETCH(int, decimals);
    QFETCH(int, style);
    QFETCH(QString, expected);
    QCOMPARE(NumberFormat(decimals, style), expected);
}

// An unticked bound is replaced by fixed wording instead of a date. A prefix made only of blanks
// falls back to a default label instead of being shown as it is.
void TstDataServices::periodCaption_data()
{
    QTest::addColumn<bool>("fromChecked");
    QTest::addColumn<bool>("toChecked");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both unticked") << false << false << "合同"
                                   << "合同日期：自 启用系统 至 记帐最后一天";
    QTest::newRow("from only, blank prefix") << true << false << "  "
                                             << "统计日期：自 2024年01月01日 至 记帐最后一天";
    QTest::newRow("both") << true << true << "收款"
                          << "收款日期：自 2024年01月01日 至 2024年12月31日";
}

void TstDataServices::periodCaption()
{
    QFETCH(bool, fromChecked);
    QFETCH(bool, toChecked);
    QFETCH(QString, prefix);
    QFETCH(QString, expected);
    // Dates are written with year, month and day, and month and day take two digits, as 01 and 12
    // show.
    QCOMPARE(PeriodCaption(QDate(2024, 1, 1), fromChecked, QDate(2024, 12, 31), toChecked, prefix),
             expected);
}

// PickListValues drops empty values, all-blank values and NULLs, but keeps the leading blanks of
// real values and keeps query order. The rows stored with type 'x' are found with 'X', so the
// F_type match here does not depend on case.
void TstDataServices::pickListValues()
{
    // Clears the fixture's t_code rows so that only the values inserted here can come back.
    QVERIFY(m_dm->ExecSql("DELETE FROM t_code"));
    for (const char* v : {"A", "", "  B", "   "})
        QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type, F_name) VALUES('x', :v)",
                              {{":v", QString::fromLatin1(v)}}));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type) VALUES('x')")); // a null value
    QCOMPARE(m_dm->PickListValues("SELECT F_name FROM t_code WHERE F_type = :t ORDER BY F_ID",
                                  {{":t", "X"}}),
             (QStringList{"A", "  B"}));
    // Dropping blanks is not an error, so no message is shown.
    QVERIFY(m_ui->messages().isEmpty());
}

// HasRight takes a numeric code and looks up the rights stored for Session.OperName. In this data
// code 215 is held by the operator given the first right and 301 by the one given the second.
// Other codes are not held, and neither is an operator with no rows.
void TstDataServices::hasRight()
{
    // An operator name containing an apostrophe checks that the lookup works with quotes in the
    // name.
    QVERIFY(m_dm->ExecSql("INSERT INTO OperList(F_Name, F_PassWord) VALUES('张三', ''), "
                          "('O''Neil', '')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO OperLimit(F_OperName, F_lmtName) VALUES('张三', "
                          "'合同货品'), ('O''Neil', '导出'), ('其他人', '新增')"));
    struct Case
    {
        const char* oper;
        const char* code;
        bool held;
    };
    for (const Case& c : {Case{"张三", "215", true}, Case{"张三", "214", false},
                          Case{"张三", "201", false}, Case{"O'Neil", "301", true},
                          Case{"O'Neil", "215", false}, Case{"nobody", "215", false}}) {
        // HasRight reads the operator from the global Session, so each case sets it first.
        Session.OperName = QString::fromUtf8(c.oper);
        QVERIFY2(m_dm->HasRight(QString::fromLatin1(c.code)) == c.held,
                 qPrintable(QString("%1 %2").arg(Session.OperName, c.code)));
    }
    // A missing right is an answer, not a failure, so no message is shown.
    QVERIFY(m_ui->messages().isEmpty());
}

// One string with a quote, a percent sign, backslashes, an underscore and CJK characters is passed
// as a bound value through each helper. Every round trip must return it unchanged.
void TstDataServices::specialTextThroughEveryService()
{
    const QString text = QStringLiteral("O'Brien 100% c:\\合同\\_x");
    QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type, F_name) VALUES('dept', :v)", {{":v", text}}));
    QCOMPARE(m_dm->QueryString("SELECT F_name FROM t_code WHERE F_name = :v", {{":v", text}}),
             text);
    QCOMPARE(m_dm->QueryInt("SELECT count(*) FROM t_code WHERE F_name = :v", {{":v", text}}), 1);
    QSqlQuery q;
    QVERIFY(m_dm->OpenQuery("SELECT F_ID FROM t_code WHERE F_name = :v", q, {{":v", text}}));
    QVERIFY(q.next());
    QVERIFY(m_dm->PickListValues("SELECT F_name FROM t_code WHERE F_type = 'dept'").contains(text));

    // A like search finds it and nothing else: % and _ match themselves.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type, F_name) VALUES('dept', 'O''Brien 1000 "
                          "c:\\合同\\ax')"));
    // Worked: escapeLike makes % and _ literal under the '\\' escape, so the pattern matches only
    // the first row. The second row, with 1000 and ax, would also match if % and _ stayed
    // wildcards.
    SqlBuilder b("SELECT count(*) FROM t_code WHERE 1 = 1 ");
    b.add("AND F_name LIKE %1 ESCAPE '\\' ",
          "%" + SqlDialect::escapeLike("100% c:\\合同\\_") + "%");
    QCOMPARE(m_dm->QueryInt(b.sql(), b.params()), 1);

    // Session values with the same characters.
    Session.OperName = text;
    m_dm->WriteLog(text);
    QCOMPARE(
        m_dm->QueryString("SELECT F_OperType FROM LogRec WHERE F_EmpName = :v", {{":v", text}}),
        text);
    // XtFlag is set before departments() is read. The list built by formatDeptList must come back
    // as the two names, and only one of them matches a stored 'dept' row.
    Session.XtFlag = 2;
    Session.DeptList = formatDeptList({text, "B"});
    SqlBuilder depts("SELECT count(*) FROM t_code WHERE F_type = 'dept' ");
    // addList binds each name separately, so the quote in text needs no escaping in the SQL.
    depts.addList("AND F_name IN (%1)", Session.departments());
    QCOMPARE(m_dm->QueryInt(depts.sql(), depts.params()), 1);
    QVERIFY(m_ui->messages().isEmpty());
}

// Each helper, given SQL that cannot run, must return its empty value and show exactly one error
// message. The wording depends on the helper: opening a query and deleting have their own texts.
void TstDataServices::failuresAreReported()
{
    struct Case
    {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    QSqlQuery q;
    // The lambdas capture by reference, so when the loop calls them they use this test's q and
    // m_dm.
    const QList<Case> cases{
        {"ExecSql", [&] { QVERIFY(!m_dm->ExecSql("INSERT INTO NoSuchTable VALUES(1)")); },
         "操作失败，请检查数据连接... "},
        {"QueryString",
         [&] { QCOMPARE(m_dm->QueryString("SELECT nope FROM Contract"), QString()); },
         "操作失败，请检查数据连接... "},
        {"QueryInt", [&] { QCOMPARE(m_dm->QueryInt("SELECT F_x FROM nowhere"), 0); },
         "操作失败，请检查数据连接... "},
        {"OpenQuery", [&] { QVERIFY(!m_dm->OpenQuery("SELEC 1", q)); },
         "打开操作失败，请检查数据连接... "},
        {"PickListValues", [&] { QVERIFY(m_dm->PickListValues("SELECT x FROM y").isEmpty()); },
         "操作失败，请检查数据连接... "},
        {"DeleteById", [&] { QVERIFY(!m_dm->DeleteById("Contract; DROP TABLE t_code", 1)); },
         "删除操作失败，请检查数据连接... "},
    };
    for (const Case& c : cases) {
        // Clearing before each call makes the expected single message belong to that call alone.
        m_ui->clear();
        c.call();
        QCOMPARE(m_ui->messages().size(), 1);
        QCOMPARE(m_ui->lastKind(), int(mkError));
        QVERIFY2(m_ui->lastText() == QString::fromUtf8(c.message), c.what);
    }
    // The DeleteById case passed a table name carrying a second statement; t_code still exists, so
    // that statement did not run.
    QVERIFY(m_dm->db().tableExists("t_code"));

    // Allocation and tree loading leave the report to their caller.
    m_ui->clear();
    // NextCode and NextDatedCode return a failed AllocatedCode. LoadCodeTree hands back only its
    // root (size 1) and puts the reason in error. None of these shows a dialog.
    QVERIFY(!m_dm->NextCode("SELECT max(F_code) FROM nowhere", {}, 6));
    QVERIFY(!m_dm->NextDatedCode("SELECT max(x) FROM nowhere", {}, "FH-", 3));
    QString error;
    QCOMPARE(m_dm->LoadCodeTree("r", "type", &error).size(), 1);
    QVERIFY(m_ui->messages().isEmpty());
}

// Deletes by F_ID from the named table. The table name is spelled in a different case from the one
// used to create the rows, and an id with no row still counts as success.
void TstDataServices::deleteById()
{
    QVERIFY(m_dm->ExecSql("INSERT INTO t_SKrec(F_cltID) VALUES(1), (2), (3)"));
    // Looked up rather than assumed, since F_ID values are assigned by the database.
    const int id = m_dm->QueryInt("SELECT F_ID FROM t_SKrec WHERE F_cltID = 2");
    QVERIFY(m_dm->DeleteById("t_skrec", id));
    QCOMPARE(m_dm->QueryInt("SELECT count(*) FROM t_SKrec"), 2);
    QCOMPARE(m_dm->QueryInt("SELECT count(*) FROM t_SKrec WHERE F_cltID = 2"), 0);
    QVERIFY(m_dm->DeleteById("t_SKrec", 999999)); // nothing to delete is no failure
}

// WriteLog stamps each entry with Session.OperName and the clock's date and time, stored as ISO
// text.
void TstDataServices::writeLog()
{
    Session.OperName = "张三";
    m_dm->WriteLog("登录失败！");
    QSqlQuery q;
    QVERIFY(m_dm->OpenQuery("SELECT F_EmpName, F_OperType, F_OperDate, F_OperTime FROM LogRec", q));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("张三"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("登录失败！"));
    // The clock pinned in init makes the date and time exact.
    QCOMPARE(q.value(2).toString(), QStringLiteral("2026-12-11"));
    QCOMPARE(q.value(3).toString(), QStringLiteral("14:05:06"));
    // Releases the open result set so the table can be dropped below.
    q.finish();
    // A failure is swallowed.
    QVERIFY(m_dm->ExecSql("DROP TABLE LogRec"));
    m_ui->clear();
    m_dm->WriteLog("x");
    QVERIFY(m_ui->messages().isEmpty());
}

// KeyValue slot 14 holds the decimal count for MoneyFormat. A valid count gives the style-3
// format, and anything else falls back to two fixed decimals with one warning.
void TstDataServices::sessionValues_data()
{
    QTest::addColumn<QString>("slot14");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("warned");
    QTest::newRow("2") << "2"
                       << ",0.00" << false;
    QTest::newRow("4") << "4"
                       << ",0.00##" << false;
    // Zero decimals is valid and keeps the trailing point, as NumberFormat does.
    QTest::newRow("0") << "0"
                       << ",0." << false;
    QTest::newRow("not a number") << "两位"
                                  << ",0.00" << true;
    QTest::newRow("empty") << ""
                           << ",0.00" << true;
    // A negative count is refused, just like text.
    QTest::newRow("negative") << "-1"
                              << ",0.00" << true;
}

// Writes the stored settings, loads them into Session and checks each one. keyValue returns the
// stored text even when it was not a valid number, and slot 15, untouched here, reads back empty.
void TstDataServices::sessionValues()
{
    QFETCH(QString, slot14);
    QFETCH(QString, format);
    QFETCH(bool, warned);
    QVERIFY(m_dm->ExecSql("UPDATE KeyValue SET F_Value = :v WHERE F_ID = 14", {{":v", slot14}}));
    QVERIFY(m_dm->ExecSql("UPDATE KeyValue SET F_Value = '合同份数' WHERE F_ID = 1"));
    QVERIFY(m_dm->ExecSql("UPDATE SysInfo SET F_Code = '璞朔公司'"));
    // Only the contract-code switch is turned on, so AutoContractCode must be true while AutoCode
    // stays false.
    m_dm->settings().writeBool("sys", "bZDHTcode", true);
    QVERIFY(m_dm->LoadSessionValues());
    QCOMPARE(Session.MoneyFormat, format);
    QCOMPARE(Session.keyValue(1), QStringLiteral("合同份数"));
    QCOMPARE(Session.keyValue(14), slot14);
    QCOMPARE(Session.keyValue(15), QString());
    QCOMPARE(Session.SysCode, QStringLiteral("璞朔公司"));
    QVERIFY(Session.AutoContractCode);
    QVERIFY(!Session.AutoCode);
    // Only the fallback rows warn, and that warning must be a warning rather than an error.
    QCOMPARE(m_ui->messages().size(), warned ? 1 : 0);
    if (warned)
        QCOMPARE(m_ui->lastKind(), int(mkWarning));
}

// Stored department lists are comma-separated, single-quoted names with their quotes doubled.
// Parsing also accepts blanks around items and names written without quotes.
void TstDataServices::deptLists_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("two") << "'A','B'" << QStringList{"A", "B"};
    QTest::newRow("blanks around") << " 'A' , 'B' " << QStringList{"A", "B"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("quote doubled") << "'O''Neil','工程部'" << QStringList{"O'Neil", "工程部"};
    // A comma inside quotes belongs to the name and does not split it.
    QTest::newRow("comma inside") << "'A,B','C'" << QStringList{"A,B", "C"};
    QTest::newRow("unquoted") << "A, B" << QStringList{"A", "B"};
}

void TstDataServices::deptLists()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, names);
    QCOMPARE(parseDeptList(stored), names);
    // The round trip through formatDeptList must return the same names, so formatting keeps the
    // commas and quotes inside names.
    QCOMPARE(parseDeptList(formatDeptList(names)), names);
}

// Worked: add binds 2 as one parameter and addList binds three names, four parameters in all. The
// rows with F_cltID >= 2 are 2 and 3, and both of their departments are in the list, so the count
// is 2.
void TstDataServices::sqlBuilder()
{
    QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_code, F_dept) VALUES(1, 'a', '甲'), "
                          "(2, 'b', '乙'), (3, 'c', '丙')"));
    SqlBuilder b("SELECT count(*) FROM Contract WHERE 1 = 1 ");
    b.add("AND F_cltID >= %1 ", 2).addList("AND F_dept IN (%1) ", {"乙", "丙", "丁"});
    QCOMPARE(b.params().size(), 4);
    QCOMPARE(m_dm->QueryInt(b.sql(), b.params()), 2);
    // An empty list selects nothing, without an error.
    SqlBuilder none("SELECT count(*) FROM Contract WHERE 1 = 1 ");
    none.addList("AND F_dept IN (%1)", {});
    QCOMPARE(m_dm->QueryInt(none.sql(), none.params()), 0);
    QVERIFY(m_ui->messages().isEmpty());
}

// The backup folder is read from SysInfo.F_BakPath with surrounding blanks ignored. The file is
// named dp, then the clock's day, then .back, and a file already written for that day is left as
// it is.
void TstDataServices::backupOncePerDay()
{
    QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_name) VALUES(1, '备份前')"));
    const QString folder = m_exeDir->file("bak");
    QVERIFY(QDir().mkpath(folder));
    // Blanks on both sides of the stored path must not end up in the folder name.
    QVERIFY(m_dm->ExecSql("UPDATE SysInfo SET F_BakPath = :p", {{":p", "  " + folder + " "}}));
    QCOMPARE(m_dm->BackupDatabase(), TdmData::BackupResult::Written);
    const QString file = folder + "/dp20261211.back";
    QVERIFY(QFileInfo::exists(file));
    {
        // The inner block limits the copy's connection to these checks, before the file's time is
        // read.
        Database copy("copy");
        QVERIFY(openBackup(copy, file));
        QCOMPARE(copy.scalar("SELECT F_name FROM Contract").toString(), QStringLiteral("备份前"));
        // An empty list from Schema::verify means it found nothing to report on the copy.
        QVERIFY(Schema::verify(copy).isEmpty());
    }
    const QDateTime written = QFileInfo(file).lastModified();
    // A second backup on the same day leaves the first file as it is.
    QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_name) VALUES(2, '备份后')"));
    QCOMPARE(m_dm->BackupDatabase(), TdmData::BackupResult::AlreadyToday);
    QCOMPARE(QFileInfo(file).lastModified(), written);
    // The next day writes a new one.
    Clock::setNow(QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
    QCOMPARE(m_dm->BackupDatabase(), TdmData::BackupResult::Written);
    QVERIFY(QFileInfo::exists(folder + "/dp20261212.back"));
    QVERIFY(m_ui->messages().isEmpty());
}

// A missing folder makes the data module ask first. Answer 2 declines and creates nothing, while
// answer 1 creates the folder and writes the backup. A folder that cannot be created gives an
// error message and a Failed result.
void TstDataServices::backupFolderQuestions()
{
    const QString folder = m_exeDir->file("new/bak");
    QVERIFY(m_dm->ExecSql("UPDATE SysInfo SET F_BakPath = :p", {{":p", folder}}));
    // queueAnswer supplies the reply to the next question the data module asks.
    m_ui->queueAnswer(2);
    QCOMPARE(m_dm->BackupDatabase(), TdmData::BackupResult::Declined);
    // The question names the folder exactly as it is stored.
    QCOMPARE(m_ui->lastText(), "当前目录" + folder + " 不存在，是否创建！");
    QVERIFY(!QFileInfo::exists(folder));

    m_ui->queueAnswer(1);
    QCOMPARE(m_dm->BackupDatabase(), TdmData::BackupResult::Written);
    QVERIFY(QFileInfo::exists(folder + "/dp20261211.back"));

    // A folder that cannot be made: below an ordinary file.
    writeFile(m_exeDir->file("plainfile"), "x");
    const QString bad = m_exeDir->file("plainfile/bak");
    QVERIFY(m_dm->ExecSql("UPDATE SysInfo SET F_BakPath = :p", {{":p", bad}}));
    m_ui->clear();
    m_ui->queueAnswer(1);
    QCOMPARE(m_dm->BackupDatabase(), TdmData::BackupResult::Failed);
    QCOMPARE(m_ui->lastText(), "目录" + bad + " 创建失败,请检测路径是否合法!");
    QCOMPARE(m_ui->lastKind(), int(mkError));

    // No folder set: "backup" beside the database.
    QVERIFY(m_dm->ExecSql("UPDATE SysInfo SET F_BakPath = ''"));
    m_ui->clear();
    // A yes is queued so that creating the default folder goes ahead if the question is asked.
    m_ui->queueAnswer(1);
    QCOMPARE(m_dm->BackupDatabase(), TdmData::BackupResult::Written);
    // The default folder is data/backup inside the fixture's directory.
    QVERIFY(QFileInfo::exists(m_exeDir->file("data/backup/dp20261211.back")));
}

// Runs the tests without a GUI application object; dialogs are scripted, so none is needed.
QTEST_GUILESS_MAIN(TstDataServices)
#include "tst_dataservices.moc"
