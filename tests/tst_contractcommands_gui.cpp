/*
 * Tests the main window's contract commands by triggering its named actions against a seeded
 * database and checking tables, the contract grid and the messages recorded by ScriptedDialogs.
 * init() seeds three contracts, gives the first two a row in every record table plus shipment
 * details, logs in as admin and shows a fresh TFrmMain, which cleanup() deletes again. Tests queue
 * dialog answers or file names and set a value hook before triggering, because the commands ask
 * questions synchronously. The database's failure injector makes chosen statements fail, so tests
 * can check that deletion, batch changes and approval leave everything unchanged on failure; the
 * injector is removed before asserting so the checks' own queries run.
 */
#include "browser/MainCommands.h"
#include "browser/TFrmMain.h"
#include "codes/TDLGenterCaption.h"
#include "common/DataGrid.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/ScriptedDialogs.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>

// The main window's commands on contracts.
class TstContractCommandsGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void statisticCommands();
    void deleteRemovesEveryRecord_data();
    void deleteRemovesEveryRecord();
    void deleteAsksAndCanBeDeclined();
    void approvedContractIsRefusedUntilWithdrawn();
    void linkNumberZeroIsDeletedByItsRow();
    void failureInTheMiddleChangesNothing();
    void batchChange_data();
    void batchChange();
    void batchChangeIsAllOrNothing();
    void batchChangeCountsRowsGoneMeanwhile();
    void batchChangeLeavesRowsChangedMeanwhile();
    void approvalFailureIsReported();
    void cleanEmptyRows();
    void compaction();
    void connectNetworkDatabase();
    void helpAndTools();
    void layoutAndExport();
    void addAndModifyThroughTheEditWindow();
    void modifyAndCopyOnAnEmptyList();

private:
    void addContract(int link, const QString& code, const QString& name);
    void addRecords(int link, const QString& shipmentCode);
    int count(const QString& table, const QString& where = "1=1");
    void select(const QStringList& codes);
    void trigger(const QString& name);

    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    TFrmMain* m_main = nullptr;
};

// Tables holding one record per contract keyed by F_cltID; t_FHdetail is left out because it hangs
// off the shipment code in t_FHrec instead.
static const char* const kRecordTables[] = {"t_SKrec", "t_ZXrec", "t_TXrec", "t_BGrec",
                                            "t_TPrec", "t_FJrec", "t_GDrec", "t_FHrec"};

void TstContractCommandsGui::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TstContractCommandsGui::init()
{
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    addContract(1, "HT-A", "甲合同");
    addContract(2, "HT-B", "乙合同");
    addContract(3, "HT-C", "丙合同");
    // Both contracts ship on the same day: their codes share the prefix.
    addRecords(1, "FH-20261211-001");
    // Each shipment code gets two detail rows, so t_FHdetail starts with 4 rows.
    addRecords(2, "FH-20261211-002");
    EstablishSession(*m_dm, "admin");
    // Built after the seed and the session, so its contract list starts with the three contracts.
    m_main = new TFrmMain;
    m_main->ApplySession();
    m_main->PrepareFirstShow();
    m_main->show();
}

void TstContractCommandsGui::cleanup()
{
    // The main window goes before the fixture it reads from; the value hook is cleared because
    // some hooks capture the test's own locals.
    delete m_main;
    closeDataFixture(m_exe, m_ui, m_dm);
    setEnterValueHook({});
}

void TstContractCommandsGui::addContract(int link, const QString& code, const QString& name)
{
    // Contracts start unapproved (empty F_SHemp) with the same old type and department, and links
    // 1..3 get days 2..4 of the same month.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO Contract(F_cltID, F_code, F_name, F_date, F_SHemp, F_type, "
        "F_dept) VALUES(:l, :c, :n, :d, '', '\\\\旧类', '旧部门')",
        {{":l", link}, {":c", code}, {":n", name}, {":d", QString("2024-01-0%1").arg(link + 1)}}));
}

void TstContractCommandsGui::addRecords(int link, const QString& shipmentCode)
{
    // The same contract link is written into every record table, one row each.
    for (const char* table : kRecordTables)
        QVERIFY(m_dm->ExecSql(QString("INSERT INTO %1(F_cltID) VALUES(:l)").arg(table),
                              {{":l", link}}));
    QVERIFY(m_dm->ExecSql("UPDATE t_FHrec SET F_code = :c WHERE F_cltID = :l",
                          {{":c", shipmentCode}, {":l", link}}));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHdetail(F_code, F_GDcode) VALUES(:c, '1'), (:c, '2')",
                          {{":c", shipmentCode}}));
}

int TstContractCommandsGui::count(const QString& table, const QString& where)
{
    // Table and condition are spliced into the SQL text; the default condition counts every row.
    return m_dm->QueryInt(QString("SELECT count(*) FROM %1 WHERE %2").arg(table, where));
}

void TstContractCommandsGui::select(const QStringList& codes)
{
    DataGrid* grid = m_main->contractGrid();
    // Selection is cleared first, so only the given contracts are selected and an empty list
    // selects nothing.
    grid->view()->clearSelection();
    for (const QString& code : codes) {
        const int row = grid->model()->findRow("F_code", code);
        QVERIFY(row >= 0);
        // Whole rows are selected, as the batch commands read the selected contracts.
        grid->view()->selectionModel()->select(
            grid->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void TstContractCommandsGui::trigger(const QString& name)
{
    // A missing action fails the test instead of crashing on a null pointer.
    QAction* a = m_main->commands()->action(name);
    QVERIFY(a);
    a->trigger();
}

void TstContractCommandsGui::deleteRemovesEveryRecord_data()
{
    QTest::addColumn<QString>("table");
    for (const char* t : kRecordTables)
        QTest::newRow(t) << QString::fromLatin1(t);
    // The detail rows get their own case, as they are checked by shipment code rather than link.
    QTest::newRow("t_FHdetail") << "t_FHdetail";
}

void TstContractCommandsGui::deleteRemovesEveryRecord()
{
    QFETCH(QString, table);
    m_main->contractGrid()->setCurrentRow(
        m_main->contractGrid()->model()->findRow("F_code", "HT-A"));
    // Answer 1 confirms the deletion question; the message text must name the current contract.
    m_ui->queueAnswer(1);
    trigger("Action203");
    QCOMPARE(m_ui->messages().first().text,
             QStringLiteral("删除当前合同资料，将删除当前合同所有的相关记录，\n真的要删除当前合同“"
                            "甲合同”的相关资料吗？"));
    QCOMPARE(count("Contract"), 2);
    // Only the deleted contract's shipment details go; those of the other code with the same
    // prefix stay, so matching is on the whole code.
    if (table == "t_FHdetail") {
        QCOMPARE(count(table, "F_code = 'FH-20261211-001'"), 0);
        QCOMPARE(count(table, "F_code = 'FH-20261211-002'"), 2);
    } else {
        QCOMPARE(count(table, "F_cltID = 1"), 0);
        QCOMPARE(count(table, "F_cltID = 2"), 1);
    }
    // The grid is reread after deleting, down to the two remaining contracts.
    QCOMPARE(m_main->contractGrid()->model()->rowCount(), 2);
}

void TstContractCommandsGui::deleteAsksAndCanBeDeclined()
{
    // Answer 2 declines: no contract and no detail row is removed.
    m_ui->queueAnswer(2);
    trigger("Action203");
    QCOMPARE(count("Contract"), 3);
    QCOMPARE(count("t_FHdetail"), 4);
}

void TstContractCommandsGui::approvedContractIsRefusedUntilWithdrawn()
{
    DataGrid* grid = m_main->contractGrid();
    grid->setCurrentRow(grid->model()->findRow("F_code", "HT-B"));
    QAction* approve = m_main->commands()->action(QStringLiteral("actApprove"));
    QCOMPARE(approve->text(), QStringLiteral("批准"));
    // Approving writes the session operator into F_SHemp, keeps the grid on the same contract and
    // turns the action into 撤消.
    approve->trigger();
    QCOMPARE(m_dm->QueryString("SELECT F_SHemp FROM Contract WHERE F_code = 'HT-B'"),
             QStringLiteral("admin"));
    QCOMPARE(grid->currentValue("F_code").toString(), QStringLiteral("HT-B"));
    QCOMPARE(approve->text(), QStringLiteral("撤消"));
    // An approved contract cannot be deleted; the refusal is an error and the contract count stays
    // at 3.
    trigger("Action203");
    QCOMPARE(m_ui->lastText(), QStringLiteral("合同已审批，不能再 \"删除\" ！"));
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QCOMPARE(count("Contract"), 3);
    // Triggering again withdraws the approval, after which deletion goes through.
    approve->trigger(); // withdraw
    QCOMPARE(approve->text(), QStringLiteral("批准"));
    m_ui->queueAnswer(1);
    trigger("Action203");
    QCOMPARE(count("Contract", "F_code = 'HT-B'"), 0);
}

void TstContractCommandsGui::linkNumberZeroIsDeletedByItsRow()
{
    // Two contracts now share link 0, and one record row is stored under 0.
    QVERIFY(m_dm->ExecSql("UPDATE Contract SET F_cltID = 0 WHERE F_code = 'HT-C'"));
    QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_code, F_name, F_date) VALUES(0, 'HT-D', "
                          "'丁', '2024-02-01')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_SKrec(F_cltID) VALUES(0)"));
    // Changed behind the grid's back with SQL, so the list is reread before picking a row.
    m_main->RefreshContractList();
    DataGrid* grid = m_main->contractGrid();
    grid->setCurrentRow(grid->model()->findRow("F_code", "HT-C"));
    m_ui->queueAnswer(1);
    trigger("Action203");
    QCOMPARE(count("Contract", "F_code = 'HT-C'"), 0);
    QCOMPARE(count("Contract", "F_code = 'HT-D'"), 1); // the other 0 stays
    QCOMPARE(count("t_SKrec", "F_cltID = 0"), 0);      // records stored under 0 go
}

void TstContractCommandsGui::failureInTheMiddleChangesNothing()
{
    // Deletion runs its statements in turn; every statement naming t_FHdetail fails.
    m_dm->db().setFailureInjector([](const QString& sql) { return sql.contains("t_FHdetail"); });
    DataGrid* grid = m_main->contractGrid();
    grid->setCurrentRow(grid->model()->findRow("F_code", "HT-A"));
    m_ui->queueAnswer(1);
    trigger("Action203");
    // Removed before the checks, whose final count query would otherwise fail too.
    m_dm->db().setFailureInjector({});
    QCOMPARE(m_ui->lastText(), QStringLiteral("操作失败，请检查连接..."));
    QCOMPARE(count("Contract"), 3);
    for (const char* t : kRecordTables)
        QVERIFY2(count(QString::fromLatin1(t), "F_cltID = 1") == 1, t);
    // Neither the contract nor any record row is gone, so the statements run before the failure
    // were undone as well.
    QCOMPARE(count("t_FHdetail"), 4);
}

void TstContractCommandsGui::batchChange_data()
{
    QTest::addColumn<bool>("department");
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("type, three rows") << false << QStringList{"HT-A", "HT-B", "HT-C"};
    QTest::newRow("department, two rows") << true << QStringList{"HT-A", "HT-C"};
    QTest::newRow("type, none selected") << false << QStringList{};
}

void TstContractCommandsGui::batchChange()
{
    QFETCH(bool, department);
    QFETCH(QStringList, selected);
    QString askedTitle;
    // The hook answers the value prompt and records its title, so the test can tell which field
    // was asked for and whether it was asked at all.
    setEnterValueHook([&](const QString& title, const QString&) {
        askedTitle = title;
        return department ? QString("新部门") : QString("\\\\新类\\子类");
    });
    select(selected);
    m_ui->queueAnswer(1);
    trigger(department ? "actBatchDept" : "actBatchType");
    QCOMPARE(askedTitle, department ? QStringLiteral("部门名称") : QStringLiteral("类型名称"));
    const QString column = department ? "F_dept" : "F_type";
    const QString value = department ? "新部门" : "\\\\新类\\子类";
    // Quotes in the value are doubled to build the SQL literal; the count of matching rows must
    // equal the number of selected contracts.
    QCOMPARE(count("Contract", column + " = '" + QString(value).replace("'", "''") + "'"),
             int(selected.size()));
    // With nothing selected the value is still asked for, no row changes, and the refusal text
    // follows.
    if (selected.isEmpty())
        QCOMPARE(m_ui->lastText(), QStringLiteral("请选择需要更改合同类型的合同资料！"));
    // Declining the question asks nothing more.
    askedTitle.clear();
    // Answer 2 declines the confirmation, so the hook must not be called again.
    m_ui->queueAnswer(2);
    trigger(department ? "actBatchDept" : "actBatchType");
    QVERIFY(askedTitle.isEmpty());
}

void TstContractCommandsGui::batchChangeIsAllOrNothing()
{
    setEnterValueHook([](const QString&, const QString&) { return QString("\\\\新类"); });
    select({"HT-A", "HT-B", "HT-C"});
    int updates = 0;
    // The second row fails: the first must not stay changed.
    m_dm->db().setFailureInjector([&updates](const QString& sql) {
        // Only the type updates are counted, thanks to the short-circuit; the second one fails.
        return sql.startsWith("UPDATE Contract SET F_type") && ++updates == 2;
    });
    m_ui->queueAnswer(1);
    trigger("actBatchType");
    m_dm->db().setFailureInjector({});
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QCOMPARE(m_ui->lastText(), QStringLiteral("操作失败，请检查连接..."));
    // All three keep the old type, so the first row's update was undone with the failed one.
    QCOMPARE(count("Contract", "F_type = '\\\\旧类'"), 3);
}

void TstContractCommandsGui::batchChangeCountsRowsGoneMeanwhile()
{
    setEnterValueHook([](const QString&, const QString&) { return QString("新部门"); });
    select({"HT-A", "HT-B", "HT-C"});
    // Another workstation deletes one of them after the list was read.
    QVERIFY(m_dm->ExecSql("DELETE FROM Contract WHERE F_code = 'HT-B'"));
    m_ui->queueAnswer(1);
    trigger("actBatchDept");
    // The two remaining contracts change; the vanished one is counted apart in an info message.
    QCOMPARE(count("Contract", "F_dept = '新部门'"), 2);
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    QCOMPARE(m_ui->lastText(), QStringLiteral("已修改 2 个合同；其余 1 个合同已不存在。"));
}

void TstContractCommandsGui::batchChangeLeavesRowsChangedMeanwhile()
{
    setEnterValueHook([](const QString&, const QString&) { return QString("新部门"); });
    select({"HT-A", "HT-B", "HT-C"});
    // Another workstation changes one of them and deletes another after the
    // list was read.
    QVERIFY(m_dm->ExecSql("UPDATE Contract SET F_dept = '他部', F_rowver = F_rowver + 1 "
                          "WHERE F_code = 'HT-B'"));
    QVERIFY(m_dm->ExecSql("DELETE FROM Contract WHERE F_code = 'HT-C'"));
    m_ui->queueAnswer(1);
    trigger("actBatchDept");
    // Only HT-A changes; HT-B keeps the other workstation's value and HT-C is gone, so the message
    // lists 1, 1 and 1 and is a warning.
    QCOMPARE(count("Contract", "F_dept = '新部门'"), 1);
    QCOMPARE(count("Contract", "F_code = 'HT-B' AND F_dept = '他部'"), 1);
    QCOMPARE(m_ui->lastKind(), int(mkWarning));
    QCOMPARE(m_ui->lastText(),
             QStringLiteral(
                 "已修改 1 个合同；1 个合同已被其他工作站修改，未作更改；1 个合同已不存在。"));
    // The list was read again: a second batch change goes over HT-B as well.
    select({"HT-A", "HT-B"});
    m_ui->queueAnswer(1);
    trigger("actBatchDept");
    // HT-A was already changed, so 2 means HT-B is now changed as well after the reread.
    QCOMPARE(count("Contract", "F_dept = '新部门'"), 2);
}

void TstContractCommandsGui::approvalFailureIsReported()
{
    DataGrid* grid = m_main->contractGrid();
    grid->setCurrentRow(grid->model()->findRow("F_code", "HT-B"));
    QAction* approve = m_main->commands()->action(QStringLiteral("actApprove"));
    m_dm->db().setFailureInjector(
        [](const QString& sql) { return sql.startsWith("UPDATE Contract SET F_SHemp"); });
    approve->trigger();
    m_dm->db().setFailureInjector({});
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QCOMPARE(m_ui->lastText(), QStringLiteral("操作失败，请检查连接..."));
    QCOMPARE(m_dm->QueryString("SELECT F_SHemp FROM Contract WHERE F_code = 'HT-B'"), QString());
    QCOMPARE(approve->text(), QStringLiteral("批准"));
    // A contract another workstation deleted meanwhile is not approved silently.
    QVERIFY(m_dm->ExecSql("DELETE FROM Contract WHERE F_code = 'HT-B'"));
    // Cleared so that lastKind below can only come from this second attempt.
    m_ui->clear();
    approve->trigger();
    QCOMPARE(m_ui->lastKind(), int(mkError));
}

void TstContractCommandsGui::cleanEmptyRows()
{
    // Links 7..10: rows 7 and 8 have both code and name empty or NULL; rows 9 and 10 each keep one
    // of the two.
    QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_code, F_name) VALUES (7, '', NULL), "
                          "(8, NULL, NULL), (9, 'only code', ''), (10, '', 'only name')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO Client(F_Code, F_Name) VALUES ('', ''), ('K1', '')"));
    trigger("actCleanContracts");
    QCOMPARE(m_ui->lastText(), QStringLiteral("清除合同编号和名称为空的记录行成功！"));
    // Only rows whose code and name are both empty go: 7 and 8 are removed, 9 and 10 stay.
    QCOMPARE(count("Contract", "F_cltID >= 7"), 2);
    trigger("actCleanClients");
    QCOMPARE(m_ui->lastText(), QStringLiteral("清除客户编号和名称为空的记录行成功！"));
    // Of the two clients inserted, only K1 is left, since it has a code.
    QCOMPARE(count("Client"), 1);
    // A failure is not reported as success.
    QVERIFY(m_dm->ExecSql("DROP TABLE Client"));
    m_ui->clear();
    trigger("actCleanClients");
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QVERIFY(!m_ui->texts().contains("清除客户编号和名称为空的记录行成功！"));
}

void TstContractCommandsGui::compaction()
{
    trigger("Action504");
    QCOMPARE(m_ui->lastText(), QStringLiteral("压缩数据库成功！"));
    // After compacting the list is still there with all three contracts.
    QCOMPARE(m_main->contractGrid()->model()->rowCount(), 3);
}

void TstContractCommandsGui::connectNetworkDatabase()
{
    const QString running = m_dm->db().filePath();
    // The chosen file is the database on the network share; the command stores the folder it lies
    // in.
    m_ui->queueFile("/srv/share/合同/other.db");
    trigger("Action505");
    QCOMPARE(m_ui->dialogs().last().title, QStringLiteral("连接网络数据库"));
    // The setting is the chosen file's folder, with a trailing separator.
    QCOMPARE(m_dm->settings().readString("config", "ds"), QStringLiteral("/srv/share/合同/"));
    // Cancelling changes nothing; the running connection stays as it is.
    trigger("Action505");
    QCOMPARE(m_dm->settings().readString("config", "ds"), QStringLiteral("/srv/share/合同/"));
    QCOMPARE(m_dm->db().filePath(), running);
    QVERIFY(m_dm->db().isOpen());
    // A file database keeps running from the test's program folder, untouched by the new setting.
    if (!m_dm->db().isServer())
        QVERIFY(running.startsWith(m_exe->path()));
}

void TstContractCommandsGui::helpAndTools()
{
    // Files shipped beside the program; a missing one says which.
    trigger("actReadme");
    // readme.txt is missing beside the program, so a warning naming it comes up.
    QCOMPARE(m_ui->lastKind(), int(mkWarning));
    QVERIFY(m_ui->lastText().contains("readme.txt"));
    m_ui->clear();
    trigger("actFaq"); // no action behind it
    QVERIFY(m_ui->messages().isEmpty());
    // "关于我们" is a window of its own now, not a message.
    QString aboutTitle;
    // The about window is modal; the handler reads its title label and closes it, so trigger()
    // returns.
    onModal([&](QWidget* w) {
        if (auto* title = w->findChild<QLabel*>("lblTitle"))
            aboutTitle = title->text();
        w->close();
    });
    trigger("actAbout");
    QVERIFY(aboutTitle.contains("璞朔工程合同管理软件(企业版)"));
    QVERIFY(m_ui->messages().isEmpty());
}

void TstContractCommandsGui::layoutAndExport()
{
    QHeaderView* h = m_main->contractGrid()->view()->horizontalHeader();
    // Logical column 1 is moved to the first visual position; saving the layout must then store
    // F_name at F_Order 0 under the clientmain grid name.
    h->moveSection(h->visualIndex(1), 0); // the name first
    m_ui->queueAnswer(1);
    trigger("Action206");
    QCOMPARE(m_ui->lastText(), QStringLiteral("真的要保存当前网格设置吗？"));
    QCOMPARE(m_dm->QueryString("SELECT F_FieldName FROM cfg_grid WHERE F_name = 'clientmain' AND "
                               "F_Order = 0"),
             QStringLiteral("F_name"));
    const QString file = m_exe->file("合同.xlsx");
    m_ui->queueFile(file);
    trigger("Action301");
    QCOMPARE(m_ui->dialogs().last().type, QStringLiteral("save"));
    // The export goes through a save dialog and must write a non-empty file.
    QVERIFY(QFileInfo(file).size() > 0);
}

void TstContractCommandsGui::addAndModifyThroughTheEditWindow()
{
    // The edit window is modal: fill it and press 确定 from the event loop.
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        // A failing check inside the timer lambda only leaves the lambda; without the click the
        // dialog would stay open and trigger() would not return.
        QVERIFY(w && w->objectName() == "TfrmContractEdit");
        w->findChild<QLineEdit*>("edtCode")->setText("HT-NEW");
        w->findChild<QLineEdit*>("edtName")->setText("新合同");
        w->findChild<QPushButton*>("btnOK")->click();
    });
    trigger("Action201");
    QCOMPARE(count("Contract", "F_code = 'HT-NEW'"), 1);
    // The new contract takes link 4, one past the highest seeded link.
    QCOMPARE(m_dm->QueryInt("SELECT F_cltID FROM Contract WHERE F_code = 'HT-NEW'"), 4);
    // The list shows it and stands on it.
    DataGrid* grid = m_main->contractGrid();
    QCOMPARE(grid->currentValue("F_code").toString(), QStringLiteral("HT-NEW"));

    // Modify works on the grid's current row, so HT-B is made current first and the edit window
    // must open on it.
    grid->setCurrentRow(grid->model()->findRow("F_code", "HT-B"));
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w);
        QCOMPARE(w->findChild<QLineEdit*>("edtCode")->text(), QStringLiteral("HT-B"));
        w->findChild<QLineEdit*>("edtName")->setText("乙合同（改）");
        w->findChild<QPushButton*>("btnOK")->click();
    });
    trigger("Action202");
    QCOMPARE(m_dm->QueryString("SELECT F_name FROM Contract WHERE F_code = 'HT-B'"),
             QStringLiteral("乙合同（改）"));
    QCOMPARE(grid->currentValue("F_code").toString(), QStringLiteral("HT-B"));
}

void TstContractCommandsGui::modifyAndCopyOnAnEmptyList()
{
    // All contracts go and the list is reread, so the commands see an empty grid.
    QVERIFY(m_dm->ExecSql("DELETE FROM Contract"));
    m_main->RefreshContractList();
    trigger("Action202");
    QCOMPARE(m_ui->lastText(), QStringLiteral("此表为空，没有客户记录需要修改！"));
    QCOMPARE(m_ui->lastKind(), int(mkError));
    // Copy on an empty list is refused as info, where modify is refused as an error.
    trigger("Action207");
    QCOMPARE(m_ui->lastText(), QStringLiteral("合同记录是空，不能复制！"));
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
}

QTEST_MAIN(TstContractCommandsGui)
// 403..412 open their statistic screen, modal and placed.
void TstContractCommandsGui::statisticCommands()
{
    // Action number paired with the object name of the statistic window it must open.
    const QList<QPair<int, QString>> screens{{403, "TfrmSKdetailTJ"},   {404, "TfrmSKtotalTJ"},
                                             {405, "TfrmKHSKtotalTJ"},  {406, "TfrmZXdetailTJ"},
                                             {407, "TfrmTXdetailTJ"},   {408, "TfrmBGdetailTJ"},
                                             {409, "TfrmHTBDdetailTJ"}, {410, "TfrmHTBDtotalTJ"},
                                             {411, "TfrmHTFHdetailTJ"}, {412, "TfrmHTFHtotalTJ"}};
    for (const auto& s : screens) {
        QString shown;
        // A fresh handler for each action records the window's name and closes it, so the next
        // trigger starts clean.
        onModal([&](QWidget* w) {
            shown = w->objectName();
            w->close();
        });
        trigger(QString("Action%1").arg(s.first));
        QCOMPARE(shown, s.second);
    }
    QVERIFY(m_ui->messages().isEmpty());
}

#include "tst_contractcommands_gui.moc"
