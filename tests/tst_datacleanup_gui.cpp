/*
 * Tests the data clean-up window against a fixture database. init opens the fixture and puts rows
 * in every table the window may empty, and in the tables it must leave alone. snapshot reads all
 * of these tables, plus each tree of t_treecode, into string lists keyed by name. Each test ticks
 * boxes through apply, answers the scripted confirmation, runs the clean-up and compares snapshots
 * taken before and after. Injected statement failures and cancelled progress must leave the
 * snapshot exactly as it was. The last test opens the window from the main window's command and
 * checks that the main window reloads its views.
 */
#include "browser/MainCommands.h"
#include "browser/TFrmMain.h"
#include "common/DataGrid.h"
#include "data/TdmData.h"
#include "maintenance/DataCleanup.h"
#include "maintenance/TfrmDataClean.h"
#include "operators/LoginService.h"
#include "platform/ScriptedDialogs.h"
#include "support/GuiTestSupport.h"
#include "support/MarkingTranslator.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QMap>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTreeWidget>

// The clean-up window: which tables each box empties, all in one
// transaction, and the tables it never touches.
class TstDataCleanupGui : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a freshly opened fixture, so no test sees rows deleted by an earlier one.
    void init();
    // Modal windows are closed before the fixture's three objects are released.
    void cleanup();

    void boxes();
    void textsFollowTheLanguage();
    void contractsTickTheirRecords();
    void combinations_data();
    void combinations();
    void declinedChangesNothing();
    void failureAtEachStatementChangesNothing();
    void stopAtEachStatementChangesNothing();
    void mainWindowReadsTreeAndListAgain();
    void screenshot();

private:
    using Snapshot = QMap<QString, QStringList>;
    // Each row becomes its values joined by '|'. A query that fails records "unreadable", which
    // can never equal the empty list left by a cleaned table.
    Snapshot snapshot();
    void fill();
    // Clicks run in the given order, so {"all", "none", "+1"} ends with only box 1 and the boxes
    // it ticks.
    void apply(TfrmDataClean& window, const QStringList& clicks);

    // Set by openDataFixture and released by closeDataFixture, like the two fields below.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

namespace {

// Every table here gets rows from fill; snapshot reads each one ordered by its first column.
const char* const kTables[] = {"Contract",   "t_SKrec",    "t_ZXrec", "t_TXrec",
                               "t_BGrec",    "t_TPrec",    "t_FJrec", "t_GDrec",
                               "t_FHrec",    "t_FHdetail", "Client",  "t_goods",
                               "t_GCdetail", "GCitem",     "t_code",  "t_employee"};
// What the clean-up must never touch.
const char* const kProtected[] = {"OperList", "OperLimit",  "Limits",  "LogRec",
                                  "cfg_grid", "cfg_import", "SysInfo", "KeyValue"};
// Each flag selects a separate tree in t_treecode. Keys "tree:<flag>" let a test see one tree
// emptied while the others stay.
const char* const kTreeFlags[] = {"type", "clttype", "gctype", "dept"};

// The tables that box 1 empties when every box it ticks stays ticked (see combinations_data).
const QStringList kContractRecords = {"Contract", "t_SKrec", "t_ZXrec", "t_TXrec", "t_BGrec",
                                      "t_TPrec",  "t_FJrec", "t_GDrec", "t_FHrec", "t_FHdetail"};

} // namespace

void TstDataCleanupGui::init()
{
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    fill();
}

void TstDataCleanupGui::cleanup()
{
    closeModalWindows();
    closeDataFixture(m_exe, m_ui, m_dm);
}

void TstDataCleanupGui::fill()
{
    // Two contracts, one for each link value 1 and 2, so the main window's grid starts with two
    // rows.
    QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_code, F_name, F_type) "
                          "VALUES(1, 'HT-1', '甲', '\\\\工程\\\\土建'), (2, 'HT-2', '乙', '')"));
    // Each record table gets one row per contract link, so none is already empty before a
    // clean-up.
    for (const char* t :
         {"t_SKrec", "t_ZXrec", "t_TXrec", "t_BGrec", "t_TPrec", "t_FJrec", "t_GDrec", "t_FHrec"})
        QVERIFY(m_dm->ExecSql(QString("INSERT INTO %1(F_cltID) VALUES(1), (2)").arg(t)));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHdetail(F_code) VALUES('FH-1'), ('FH-2')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO Client(F_Code, F_Name) VALUES('C1', '客户')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_goods(F_code, F_name) VALUES('G1', '水泥')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO GCitem(F_code, F_name) VALUES('P1', '大桥')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_GCdetail(F_GCcode) VALUES('P1')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type, F_name) VALUES('dept', '销售部'), "
                          "('empname', '张三')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_employee(F_name) VALUES('张三')"));
    // Every tree gets a parent '001' and a child '001001'. That gives each tree key two rows and
    // gives the main window's tree a top item with a child.
    for (const char* flag : kTreeFlags)
        QVERIFY(m_dm->ExecSql("INSERT INTO t_treecode(F_code, F_name, F_likecode, F_flag) "
                              "VALUES('001', :n, :p, :f), ('001001', :n, :p, :f)",
                              {{":n", QString("节点") + flag},
                               {":p", QString("\\\\节点") + flag},
                               {":f", QString(flag)}}));
    // Rows in tables listed as protected; the snapshot comparisons prove that they survive.
    QVERIFY(m_dm->ExecSql("INSERT INTO OperList(F_Name, F_PassWord) VALUES('张三', '')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO OperLimit(F_OperName, F_lmtName) VALUES('张三', '新增')"));
    QVERIFY(
        m_dm->ExecSql("INSERT INTO LogRec(F_EmpName, F_OperType) VALUES('张三', '登录失败！')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO cfg_import(F_tablename, S_Field) VALUES('contract', "
                          "'合同编号')"));
    // An update, so it changes only the row the fixture already holds.
    QVERIFY(m_dm->ExecSql("UPDATE SysInfo SET F_Code = '璞朔'"));
}

TstDataCleanupGui::Snapshot TstDataCleanupGui::snapshot()
{
    Snapshot s;
    // Fills s[key] with one entry per result row, or the single entry "unreadable" when the query
    // cannot be opened.
    auto read = [this, &s](const QString& key, const QString& sql, const SqlParams& params) {
        QSqlQuery q;
        if (!m_dm->OpenQuery(sql, q, params)) {
            s[key] << "unreadable";
            return;
        }
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            s[key] << values.join('|');
        }
    };
    for (const char* t : kTables)
        read(t, QString("SELECT * FROM %1 ORDER BY 1").arg(t), {});
    for (const char* t : kProtected)
        read(t, QString("SELECT * FROM %1 ORDER BY 1, 2").arg(t), {});
    for (const char* flag : kTreeFlags)
        read(QString("tree:") + flag, "SELECT * FROM t_treecode WHERE F_flag = :f ORDER BY 1",
             {{":f", QString(flag)}});
    return s;
}

// "+n" ticks box n (1-based), "-n" unticks it, "all" and "none" press the buttons.
void TstDataCleanupGui::apply(TfrmDataClean& window, const QStringList& clicks)
{
    for (const QString& click : clicks) {
        // For "+n" or "-n", mid(1) gives n and box n-1 is set by the sign. For example, "-6"
        // unticks boxes().at(5).
        if (click == "all")
            window.findChild<QPushButton*>("btnAll")->click();
        else if (click == "none")
            window.findChild<QPushButton*>("btnNone")->click();
        else
            window.boxes().at(click.mid(1).toInt() - 1)->setChecked(click.startsWith('+'));
    }
}

// The window has seventeen boxes, all unticked at first. The "all" and "none" buttons set every
// box either way.
void TstDataCleanupGui::boxes()
{
    TfrmDataClean window;
    QCOMPARE(window.windowTitle(), QString("数据清理"));
    QCOMPARE(window.boxes().size(), 17);
    QStringList captions;
    for (QCheckBox* box : window.boxes()) {
        QVERIFY(!box->isChecked());
        captions << box->text();
    }
    QCOMPARE(captions.first(), QString("合同档案资料"));
    QCOMPARE(captions.at(8), QString("合同发货记录"));
    QCOMPARE(captions.last(), QString("部门设置"));
    apply(window, {"all"});
    for (QCheckBox* box : window.boxes())
        QVERIFY(box->isChecked());
    apply(window, {"none"});
    for (QCheckBox* box : window.boxes())
        QVERIFY(!box->isChecked());
}

// The MarkingTranslator exists before the window is built, so every caption and dialog text comes
// out with the "EN:" mark.
void TstDataCleanupGui::textsFollowTheLanguage()
{
    // The captions of the groups are translated when shown; the groups
    // still act by their place, whatever their captions read.
    const auto count = [this](const char* table) {
        return m_dm->db().scalar(QString("SELECT count(*) FROM %1").arg(table)).toInt();
    };
    MarkingTranslator english;
    TfrmDataClean window;
    QCOMPARE(window.windowTitle(), QString("EN:数据清理"));
    QCOMPARE(window.boxes().first()->text(), QString("EN:合同档案资料"));
    QCOMPARE(window.boxes().last()->text(), QString("EN:部门设置"));
    QCOMPARE(window.findChild<QPushButton*>("btnAll")->text(), QString("EN:全选"));
    QVERIFY(count("Contract") > 0);
    QVERIFY(count("t_SKrec") > 0);
    const int clients = count("Client");
    apply(window, {"+1"});
    // Answer 1 accepts the confirmation question; declinedChangesNothing uses 2 to refuse it.
    m_ui->queueAnswer(1);
    QVERIFY(window.clean());
    QVERIFY(m_ui->texts().first().startsWith("EN:数据清理，将删除"));
    QCOMPARE(m_ui->lastText(), QString("EN:数据清理成功！"));
    QCOMPARE(m_ui->progresses().first().title, QString("EN:数据清理"));
    QCOMPARE(count("Contract"), 0);
    QCOMPARE(count("t_SKrec"), 0);
    // Box 1 empties contracts and their records but leaves Client at its count from before.
    QCOMPARE(count("Client"), clients);
}

// Ticking box 1 also ticks boxes 2 to 9 (indexes 0 to 8). Unticking 6 and then 1 leaves 2 to 9
// without 6.
void TstDataCleanupGui::contractsTickTheirRecords()
{
    TfrmDataClean window;
    apply(window, {"+1"});
    for (int i = 0; i < 17; ++i)
        QCOMPARE(window.boxes().at(i)->isChecked(), i <= 8);
    // Unticking the contracts leaves the records as they are.
    apply(window, {"-6", "-1"});
    for (int i = 0; i < 17; ++i)
        QCOMPARE(window.boxes().at(i)->isChecked(), i >= 1 && i <= 8 && i != 5);
}

// clicks drives apply. emptied names the snapshot keys that must end empty; every other key must
// stay exactly as it was.
void TstDataCleanupGui::combinations_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("emptied");

    QStringList withoutScans = kContractRecords;
    withoutScans.removeAll("t_TPrec");
    // Box 6 removes t_TPrec from what box 1 empties, which shows that box 6 stands for that table.
    QTest::newRow("contracts, scans unticked") << QStringList{"+1", "-6"} << withoutScans;
    QTest::newRow("none, then contracts") << QStringList{"all", "none", "+1"} << kContractRecords;
    QTest::newRow("shipments") << QStringList{"+9"} << QStringList{"t_FHrec", "t_FHdetail"};
    // Box 10 empties only the "type" tree; the contracts stay in this row because box 1 is not
    // ticked.
    QTest::newRow("contract types keep the contracts' paths")
        << QStringList{"+10"} << QStringList{"tree:type"};
    QTest::newRow("departments keep the pick list")
        << QStringList{"+17"} << QStringList{"tree:dept"};
    QTest::newRow("pick lists keep the department tree")
        << QStringList{"+16"} << QStringList{"t_code"};
    QTest::newRow("projects") << QStringList{"+15"} << QStringList{"t_GCdetail", "GCitem"};
    QTest::newRow("reference records")
        << QStringList{"+11", "+12", "+13", "+14"}
        << QStringList{"tree:clttype", "tree:gctype", "Client", "t_goods"};
    QStringList everything = kContractRecords;
    everything << "tree:type"
               << "tree:clttype"
               << "tree:gctype"
               << "Client"
               << "t_goods"
               << "t_GCdetail"
               << "GCitem"
               << "t_code"
               << "tree:dept";
    QTest::newRow("all") << QStringList{"all"} << everything;
    // With nothing ticked, the confirmation and the success message still appear, but nothing is
    // deleted and cleaned() stays false.
    QTest::newRow("nothing ticked") << QStringList{} << QStringList{};
}

void TstDataCleanupGui::combinations()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, emptied);

    // Each emptied key must have rows beforehand, or the row would pass without the clean-up doing
    // anything.
    Snapshot expected = snapshot();
    for (const QString& key : emptied) {
        QVERIFY2(!expected[key].isEmpty(), qPrintable(key));
        expected[key].clear();
    }
    TfrmDataClean window;
    apply(window, clicks);
    m_ui->queueAnswer(1);
    window.findChild<QPushButton*>("btnOK")->click();
    // Exactly two messages appear: the question first, then the success information.
    QCOMPARE(m_ui->messages().size(), 2);
    QCOMPARE(m_ui->messages().at(0).kind, int(mkQuestion));
    QCOMPARE(m_ui->messages().at(0).text,
             QString("数据清理，将删除所有列表框所选中的所有数据表的数据，\n"
                     "建议您在清理之前，备份当前数据，真的要清除当前数据吗？"));
    QCOMPARE(m_ui->lastText(), QString("数据清理成功！"));
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    const Snapshot after = snapshot();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    // cleaned() reports a deletion; here it is true whenever any click was given.
    QCOMPARE(window.cleaned(), !clicks.isEmpty());
}

// Refusing the question shows no further message, deletes nothing and leaves cleaned() false.
void TstDataCleanupGui::declinedChangesNothing()
{
    const Snapshot before = snapshot();
    TfrmDataClean window;
    apply(window, {"all"});
    m_ui->queueAnswer(2);
    window.findChild<QPushButton*>("btnOK")->click();
    QCOMPARE(m_ui->messages().size(), 1);
    QCOMPARE(snapshot(), before);
    QVERIFY(!window.cleaned());
}

// Fails the first statement, then the second, and so on, until a run goes through. Every failed
// run must show the error, keep the data and keep the window open.
void TstDataCleanupGui::failureAtEachStatementChangesNothing()
{
    const Snapshot before = snapshot();
    TfrmDataClean window;
    window.show();
    apply(window, {"all"});
    bool succeeded = false;
    int statements = 0;
    for (int failAt = 1; failAt < 40 && !succeeded; ++failAt) {
        m_ui->clear();
        int seen = 0;
        // seen counts every statement the database runs, and the injector fails exactly the
        // failAt-th one.
        m_dm->db().setFailureInjector([&](const QString&) { return ++seen == failAt; });
        m_ui->queueAnswer(1);
        succeeded = window.clean();
        // Removed before snapshot, so its reads are not failed.
        m_dm->db().setFailureInjector({});
        if (succeeded) {
            // On the run that succeeds, failAt is past the last statement, so seen is the full
            // count. For example, failAt 22 succeeds with seen 21.
            statements = seen;
            break;
        }
        QCOMPARE(m_ui->lastText(), QString("操作失败，请检查连接..."));
        QCOMPARE(m_ui->lastKind(), int(mkError));
        QCOMPARE(snapshot(), before);
        QVERIFY(window.isVisible());
    }
    QVERIFY(succeeded);
    // Begin, the nineteen statements of the groups, commit.
    QCOMPARE(statements, 21);
}

void TstDataCleanupGui::stopAtEachStatementChangesNothing()
{
    const Snapshot before = snapshot();
    TfrmDataClean window;
    apply(window, {"all"});
    // One report before each of the nineteen statements and one at the end.
    for (int stopAt = 1; stopAt <= 20; ++stopAt) {
        m_ui->clear();
        m_ui->queueAnswer(1);
        m_ui->queueCancelAfter(stopAt);
        QVERIFY(!window.clean());
        QCOMPARE(m_ui->texts().last(), QString("数据清理已取消，没有删除任何数据。"));
        QCOMPARE(m_ui->progresses().size(), 1);
        const ScriptedDialogs::Progress& p = m_ui->progresses().first();
        QCOMPARE(p.title, QString("数据清理"));
        QVERIFY(p.cancellable);
        QVERIFY(p.cancelled);
        QVERIFY(p.finished);
        QCOMPARE(p.reports, stopAt);
        QCOMPARE(p.lastTotal, qint64(19));
        QCOMPARE(snapshot(), before);
        QVERIFY(!window.cleaned());
        QCOMPARE(m_dm->db().transactionDepth(), 0);
    }
    // Not stopped: every statement reported, to the last.
    m_ui->clear();
    // The same window, after twenty cancelled runs, can still clean everything, and the progress
    // reaches 19 of 19.
    m_ui->queueAnswer(1);
    QVERIFY(window.clean());
    QCOMPARE(m_ui->progresses().size(), 1);
    QCOMPARE(m_ui->progresses().first().lastDone, qint64(19));
    QVERIFY(!m_ui->progresses().first().cancelled);
}

// The main window runs as "admin": two contracts in its grid and a tree with children. Action 502
// opens the clean-up window modally, and the onModal handler ticks boxes 1 and 10, accepts and
// closes it. Afterwards the grid and the tree must both be empty, so the main window has read them
// again.
void TstDataCleanupGui::mainWindowReadsTreeAndListAgain()
{
    EstablishSession(*m_dm, "admin");
    TFrmMain main;
    main.ApplySession();
    main.PrepareFirstShow();
    main.show();
    QCOMPARE(main.contractGrid()->model()->rowCount(), 2);
    auto* tree = main.findChild<QTreeWidget*>("tvTree");
    QVERIFY(tree);
    QVERIFY(tree->topLevelItem(0)->childCount() > 0);

    bool stepped = false;
    onModal([&](QWidget* w) {
        auto* window = qobject_cast<TfrmDataClean*>(w);
        QVERIFY(window);
        window->boxes().at(0)->setChecked(true);
        window->boxes().at(9)->setChecked(true);
        m_ui->queueAnswer(1);
        window->findChild<QPushButton*>("btnOK")->click();
        QCOMPARE(m_ui->lastText(), QString("数据清理成功！"));
        stepped = true;
        window->findChild<QPushButton*>("btnClose")->click();
    });
    main.commands()->action(502)->trigger();
    QVERIFY(stepped);
    QCOMPARE(main.contractGrid()->model()->rowCount(), 0);
    QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
}

void TstDataCleanupGui::screenshot()
{
    // Runs only when screenshots are requested. The boxes are set to show box 1 without box 6,
    // plus box 16.
    SCREENSHOTS_ONLY();
    TfrmDataClean window;
    window.show();
    apply(window, {"+1", "-6", "+16"});
    saveScreenshot(&window, "data-cleanup");
}

QTEST_MAIN(TstDataCleanupGui)
#include "tst_datacleanup_gui.moc"
