/*
 * Drives the contract sub-record edit windows (execution records, goods lines and reminders)
 * against a seeded data fixture, then reads the saved columns back by F_ID. Before every test,
 * init pins the clock, opens the fixture, seeds two contracts and two catalogue goods, logs in as
 * admin, creates a fresh grid and registers a goods picker that answers with m_picked. Each test
 * opens the shared grid on a statement with openList before building a window from that grid, the
 * contract's values and a reopen callback. It then calls prepare in add or modify mode, fills
 * fields and clicks OK. Modify-mode windows show the grid's current row, so tests select that row
 * first. cleanup undoes init's setup so the next test starts clean.
 */
#include "codes/PickListBox.h"
#include "common/AmountBox.h"
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/PickerRegistry.h"
#include "common/RecordModel.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/ScriptedDialogs.h"
#include "records/TfrmAwokeEdit.h"
#include "records/TfrmHTBDedit.h"
#include "records/TfrmHTZXedit.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

namespace {

// The clock is pinned to 09:00 on this date, which is why fresh windows show "2024-05-20 09:00:00"
// as their entry time.
const QDate kToday(2024, 5, 20);

// These statements bind :F_cltID, so the grid holds only one contract's rows; contractParam
// supplies the value.
const char* const kExecutionsSql = "select * from t_ZXrec where F_cltID = :F_cltID";
const char* const kLinesSql = "select * from t_GDrec where F_cltID = :F_cltID";
const char* const kRemindersSql = "select * from t_TXrec where F_cltID = :F_cltID";

// The execution and goods list screens' rows: each record beside its contract.
const char* const kExecutionScreenSql =
    "select c.F_cltID,c.F_code,c.F_name,c.F_type,c.F_date as c_date,c.F_totalprice,"
    "c.F_priceUnit,c.F_beginDate,c.F_endDate,c.F_dept,c.F_status,c.F_empName as c_empName,"
    "c.F_GCname, zx.F_ID,zx.F_ZXdate,zx.F_ZXmem,zx.F_GZL,zx.F_JD,zx.F_empName,zx.F_editDate,"
    "zx.F_memo1 FROM t_ZXrec as zx left join contract as c on zx.F_cltID = c.F_cltID";
// Like the execution screen statement, this has no :F_cltID. The c_type and c_totalprice aliases
// keep the contract's columns apart from the goods line's own F_type and F_totalprice.
const char* const kGoodsScreenSql =
    "select c.F_cltID,c.F_code,c.F_name,c.F_type as c_type,c.F_date as c_date,"
    "c.F_totalprice as c_totalprice,c.F_priceUnit,c.F_beginDate,c.F_endDate,c.F_dept,"
    "c.F_status,c.F_empName as c_empName,c.F_GCname, gd.F_ID,gd.F_GDcode,gd.F_GDname,gd.F_type,"
    "gd.F_spec,gd.F_unit,gd.F_amount,gd.F_price,gd.F_totalprice,gd.F_memo1 "
    "FROM t_GDrec as gd left join contract as c on gd.F_cltID = c.F_cltID";

} // namespace

// The execution record and goods line windows of the main window's detail
// pages and of their list screens.
class TstSubRecordsGui : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once for the whole run; init and cleanup run around every test function,
    // so each test gets its own fixture, grid and clock.
    void initTestCase();
    void init();
    void cleanup();

    void executionEntryTimeIsTheClockAtOk();
    void executionPersonListReadOnFocus();
    void executionListVariantNeedsAContract();
    void executionListVariantMovesTheRecord();
    void goodsPickedTakeCatalogueValues();
    // QTest calls this companion first and runs the same-named test once per row it adds.
    void goodsAmountFollowsQuantityAndPrice_data();
    void goodsAmountFollowsQuantityAndPrice();
    void goodsLinesKeepTheirCopies();
    void goodsNameRequiredOnlyFromTheMainWindow();
    void reminderSubjectRequired();
    void reminderAddAndModify();
    void screenshots();

private:
    // Query helpers that read the fixture database directly, independently of the windows under
    // test.
    QVariantMap contractValues(int cltID);
    QVariant stored(const QString& table, qint64 id, const QString& field);
    int count(const QString& table, const QString& where = "1=1");
    void openList(const char* sql, int cltID);
    std::function<bool(QString*)> reopen(const char* sql, int cltID);
    void pickGoodsAs(const QString& code);

    // Filled by openDataFixture and released by closeDataFixture. m_ui collects the messages
    // shown, which tests read through texts() and lastKind().
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    // Created anew in init and shared by every window in a test as the list it saves into and
    // reopens.
    DataGrid* m_grid = nullptr;
    QString m_picked; // what the stand-in goods picker chooses
};

void TstSubRecordsGui::initTestCase()
{
    // Qt's test mode points standard locations at test directories, so the run leaves the user's
    // real settings untouched.
    QStandardPaths::setTestModeEnabled(true);
}

void TstSubRecordsGui::init()
{
    // A fixed clock makes the default dates and entry times comparable to literal strings.
    Clock::setNow(QDateTime(kToday, QTime(9, 0)));
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    // Contract 1 is the one the per-contract lists filter on; contract 2 is the target when a
    // record is moved to another contract.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO Contract(F_cltID, F_code, F_name, F_type, F_empname, F_date, F_totalPrice) "
        "VALUES(1, 'HT-1', '供货合同', '\\工程', 'Li', '2024-01-02', 1500.25),"
        "(2, 'HT-2', '维修合同', '\\维修', 'Lu', '2024-02-03', 80)"));
    // The second code contains a quote, doubled inside the SQL literal. It is used later to check
    // that picking a quoted code still finds its row.
    QVERIFY(
        m_dm->ExecSql("INSERT INTO t_goods(F_code, F_name, F_type, F_spec, F_unit, F_price) VALUES "
                      "('G-1', '水泥', '建材', 'P.O 42.5', '吨', 12.5), ('G''2', '钢筋', '建材', "
                      "'Φ12', '吨', 3)"));
    // With admin logged in, new records default their person or operator to "admin".
    EstablishSession(*m_dm, "admin");
    m_grid = new DataGrid;
    // The picker ignores its arguments and returns m_picked as a one-element list; an empty
    // m_picked acts as a cancelled pick.
    PickerRegistry::set(PickerRegistry::Goods,
                        [this](const QString&, QWidget*) { return QStringList{m_picked}; });
}

void TstSubRecordsGui::cleanup()
{
    // Cleared first, so nothing can call the lambda that captures this test object once the test
    // is over.
    PickerRegistry::set(PickerRegistry::Goods, {});
    delete m_grid;
    // Reset so an injected database failure cannot carry over into the next test.
    m_dm->db().setFailureInjector({});
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

QVariantMap TstSubRecordsGui::contractValues(int cltID)
{
    // The windows take this map as their contract; it holds the first, and only, matching row of
    // Contract.
    DataGrid contracts;
    contracts.open(m_dm->db(), "SELECT * FROM Contract WHERE F_cltID = :c", {{":c", cltID}});
    return RecordValues(*contracts.model(), 0);
}

QVariant TstSubRecordsGui::stored(const QString& table, qint64 id, const QString& field)
{
    // Only id is bound as a parameter; field and table are spliced into the text, so callers pass
    // fixed column and table names.
    return m_dm->db().scalar(QString("SELECT %1 FROM %2 WHERE F_ID = :id").arg(field, table),
                             {{":id", id}});
}

int TstSubRecordsGui::count(const QString& table, const QString& where)
{
    // where is spliced as SQL text; the default "1=1" counts every row of the table.
    return m_dm->QueryInt(QString("SELECT count(*) FROM %1 WHERE %2").arg(table, where));
}

// The list screens' statements take no contract.
SqlParams contractParam(const char* sql, int cltID)
{
    // For example, kExecutionsSql with 1 gives {":F_cltID": 1}, while kExecutionScreenSql gives no
    // parameters, so the 0 passed with it is ignored.
    return QString(sql).contains(":F_cltID") ? SqlParams{{":F_cltID", cltID}} : SqlParams{};
}

void TstSubRecordsGui::openList(const char* sql, int cltID)
{
    // Columns are built from the fields the statement returns, then applied to the grid's view.
    QVERIFY(m_grid->open(m_dm->db(), sql, contractParam(sql, cltID)));
    m_grid->model()->setColumnsFromFields();
    m_grid->setColumns(m_grid->model()->columns());
}

std::function<bool(QString*)> TstSubRecordsGui::reopen(const char* sql, int cltID)
{
    // The window receives this to reopen the grid with the same statement and parameters, writing
    // any error text through e. sql points at a static literal, so capturing the pointer stays
    // valid.
    return [this, sql, cltID](QString* e) {
        return m_grid->open(m_dm->db(), sql, contractParam(sql, cltID), e);
    };
}

void TstSubRecordsGui::pickGoodsAs(const QString& code)
{
    // The next codeButton click receives this code from the registered picker.
    m_picked = code;
}

void TstSubRecordsGui::executionEntryTimeIsTheClockAtOk()
{
    openList(kExecutionsSql, 1);
    TfrmHTZXedit w(m_grid, contractValues(1), nullptr, reopen(kExecutionsSql, 1));
    w.prepare(SubRecordEdit::AddMode);
    QCOMPARE(w.windowTitle(), QString("合同执行情况 - 新增"));
    QCOMPARE(w.dateEdit()->date(), kToday);
    QCOMPARE(w.personBox()->currentText(), QString("admin"));
    QCOMPARE(w.enteredEdit()->text(), QString("2024-05-20 09:00:00"));
    w.textEdit()->setPlainText("  浇筑完成  ");
    w.workloadEdit()->setText(" 3天 ");
    w.progressEdit()->setText("50%");
    // A name missing from the employee list is still accepted and stored trimmed.
    w.personBox()->setEditText(" 新来的人 "); // not in the employee list
    w.memoEdit()->setPlainText("  原样  ");
    // Moving the clock after prepare shows that the stored entry time, 09:30:15, is read at OK and
    // not from the 09:00:00 the window displayed.
    Clock::setNow(QDateTime(kToday, QTime(9, 30, 15)));
    w.okButton()->click();
    QCOMPARE(count("t_ZXrec"), 1);
    const qint64 id = m_grid->currentValue("F_ID").toLongLong();
    QCOMPARE(stored("t_ZXrec", id, "F_editDate").toString(), QString("2024-05-20 09:30:15"));
    QCOMPARE(stored("t_ZXrec", id, "F_ZXdate").toString(), QString("2024-05-20"));
    // Text fields are stored trimmed, while the memo keeps its surrounding spaces.
    QCOMPARE(stored("t_ZXrec", id, "F_ZXmem").toString(), QString("浇筑完成"));
    QCOMPARE(stored("t_ZXrec", id, "F_GZL").toString(), QString("3天"));
    QCOMPARE(stored("t_ZXrec", id, "F_empName").toString(), QString("新来的人"));
    QCOMPARE(stored("t_ZXrec", id, "F_memo1").toString(), QString("  原样  "));
    QCOMPARE(stored("t_ZXrec", id, "F_cltID").toInt(), 1);

    // Modify keeps the entry time.
    Clock::setNow(QDateTime(kToday.addDays(1), QTime(8, 0)));
    TfrmHTZXedit again(m_grid, contractValues(1), nullptr, reopen(kExecutionsSql, 1));
    again.prepare(SubRecordEdit::ModifyMode);
    QCOMPARE(again.enteredEdit()->text(), QString("2024-05-20 09:30:15"));
    QCOMPARE(again.personBox()->currentText(), QString("新来的人"));
    again.progressEdit()->setText("100%");
    again.okButton()->click();
    // Still one row, so OK in modify mode updates the record instead of inserting a new one.
    QCOMPARE(count("t_ZXrec"), 1);
    QCOMPARE(stored("t_ZXrec", id, "F_JD").toString(), QString("100%"));
    QCOMPARE(stored("t_ZXrec", id, "F_editDate").toString(), QString("2024-05-20 09:30:15"));
}

void TstSubRecordsGui::executionPersonListReadOnFocus()
{
    openList(kExecutionsSql, 1);
    TfrmHTZXedit w(m_grid, contractValues(1), nullptr, reopen(kExecutionsSql, 1));
    w.prepare(SubRecordEdit::AddMode);
    // Text is typed before the list refresh so the test can check that refreshing keeps it.
    w.personBox()->setEditText("打字中");
    // Another workstation adds a name after the window opened.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type, F_name) VALUES('empname', '王五')"));
    // The insert alone does not reach the open window; only the focus-in sent next makes it
    // re-read the list.
    QCOMPARE(w.personBox()->findText("王五"), -1);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w.personBox(), &in);
    QVERIFY(w.personBox()->findText("王五") >= 0);
    QCOMPARE(w.personBox()->currentText(), QString("打字中"));
}

void TstSubRecordsGui::executionListVariantNeedsAContract()
{
    openList(kExecutionScreenSql, 0);
    // The list-screen variant gets only the grid and its reopen callback; the contract is chosen
    // inside the window, and -1 means none is chosen.
    TfrmHTZXedit1 w({m_grid, reopen(kExecutionScreenSql, 0)});
    w.prepare(SubRecordEdit::AddMode);
    QCOMPARE(w.selectedContract(), -1);
    w.textEdit()->setPlainText("无合同");
    w.okButton()->click();
    // Saving without a contract shows exactly this one message and inserts nothing.
    QCOMPARE(m_ui->texts(), QStringList{"合同名称不能为空！"});
    QCOMPARE(count("t_ZXrec"), 0);
}

void TstSubRecordsGui::executionListVariantMovesTheRecord()
{
    QVERIFY(m_dm->ExecSql("INSERT INTO t_ZXrec(F_cltID, F_ZXdate, F_ZXmem, F_editDate) "
                          "VALUES(1, '2024-05-01', '开工', '2024-05-01 08:00:00')"));
    const qint64 id = m_dm->QueryInt("SELECT max(F_ID) FROM t_ZXrec");
    openList(kExecutionScreenSql, 0);
    // Selecting the seeded row lets modify mode load it, together with contract 1's header.
    m_grid->setCurrentRow(m_grid->model()->findRow("F_ID", id));
    TfrmHTZXedit1 w({m_grid, reopen(kExecutionScreenSql, 0)});
    w.prepare(SubRecordEdit::ModifyMode);
    QCOMPARE(w.selectedContract(), 1);
    QCOMPARE(w.contractHeader()->edit("edtEmpName")->text(), QString("Li"));
    ContractHeader other;
    other.cltID = 2;
    other.code = "HT-2";
    other.name = "维修合同";
    // Swapping the header to contract 2 before OK rewrites the record's F_cltID while its entry
    // time stays 08:00:00.
    w.contractHeader()->setHeader(other);
    w.okButton()->click();
    QCOMPARE(stored("t_ZXrec", id, "F_cltID").toInt(), 2);
    QCOMPARE(stored("t_ZXrec", id, "F_editDate").toString(), QString("2024-05-01 08:00:00"));
}

void TstSubRecordsGui::goodsPickedTakeCatalogueValues()
{
    openList(kLinesSql, 1);
    TfrmHTBDedit w(m_grid, contractValues(1), nullptr, reopen(kLinesSql, 1));
    w.prepare(SubRecordEdit::AddMode);
    QCOMPARE(w.windowTitle(), QString("合同货品 - 新增"));
    // Cancelled picker: nothing changes.
    pickGoodsAs(QString());
    w.codeButton()->click();
    QCOMPARE(w.codeEdit()->text(), QString());
    // A code with a quote is looked up like any other.
    pickGoodsAs("G'2");
    w.codeButton()->click();
    QCOMPARE(w.nameEdit()->text(), QString("钢筋"));
    pickGoodsAs("G-1");
    w.codeButton()->click();
    QCOMPARE(w.codeEdit()->text(), QString("G-1"));
    QCOMPARE(w.nameEdit()->text(), QString("水泥"));
    QCOMPARE(w.typeEdit()->text(), QString("建材"));
    QCOMPARE(w.specEdit()->text(), QString("P.O 42.5"));
    QCOMPARE(w.unitEdit()->text(), QString("吨"));
    QCOMPARE(w.priceBox()->value(), 12.5);
    w.quantityBox()->setValue(4);
    // The total follows the product of quantity and price: 4 × 12.5 = 50.
    QCOMPARE(w.totalBox()->value(), 50.0);
    // The same goods again keep a changed price.
    w.priceBox()->setValue(11);
    // After this pick the edited price of 11 stays, so the total is 4 × 11 = 44.
    pickGoodsAs("g-1");
    w.codeButton()->click();
    QCOMPARE(w.priceBox()->value(), 11.0);
    QCOMPARE(w.totalBox()->value(), 44.0);
    // Goods no longer in the catalogue leave the window as it is.
    pickGoodsAs("G-9");
    w.codeButton()->click();
    QCOMPARE(w.codeEdit()->text(), QString("G-1"));
    w.okButton()->click();
    const qint64 id = m_grid->currentValue("F_ID").toLongLong();
    QCOMPARE(stored("t_GDrec", id, "F_GDname").toString(), QString("水泥"));
    QCOMPARE(stored("t_GDrec", id, "F_totalprice").toDouble(), 44.0);
    QCOMPARE(stored("t_GDrec", id, "F_cltID").toInt(), 1);
    // The whole add ran without any message being shown.
    QVERIFY(m_ui->messages().isEmpty());
}

void TstSubRecordsGui::goodsAmountFollowsQuantityAndPrice_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("price");
    // A negative value in this column means the amount is never typed.
    QTest::addColumn<double>("typed");     // the amount typed over the product
    QTest::addColumn<double>("quantity2"); // then the quantity changes
    QTest::addColumn<double>("stored");
    // Row one: 49 is typed, then quantity 5 gives 5 × 12.5 = 62.5. Row two: quantity stays at 4,
    // so the typed 49 is stored.
    QTest::newRow("typed, then quantity") << 4.0 << 12.5 << 49.0 << 5.0 << 62.5;
    QTest::newRow("typed and kept") << 4.0 << 12.5 << 49.0 << 4.0 << 49.0;
    // More decimals than the box shows: the product is stored whole.
    QTest::newRow("unrounded") << 1.2345 << 1.2345 << -1.0 << 1.2345 << 1.2345 * 1.2345;
}

void TstSubRecordsGui::goodsAmountFollowsQuantityAndPrice()
{
    QFETCH(double, quantity);
    QFETCH(double, price);
    QFETCH(double, typed);
    QFETCH(double, quantity2);
    // This local shadows the stored() helper, which is why the compare below calls this->stored.
    QFETCH(double, stored);
    openList(kLinesSql, 1);
    TfrmHTBDedit w(m_grid, contractValues(1), nullptr, reopen(kLinesSql, 1));
    w.prepare(SubRecordEdit::AddMode);
    pickGoodsAs("G-1");
    w.codeButton()->click();
    w.quantityBox()->setValue(quantity);
    w.priceBox()->setValue(price);
    if (typed >= 0)
        w.totalBox()->setValue(typed);
    w.quantityBox()->setValue(quantity2);
    w.okButton()->click();
    const qint64 id = m_grid->currentValue("F_ID").toLongLong();
    QCOMPARE(this->stored("t_GDrec", id, "F_totalprice").toDouble(), stored);
}

void TstSubRecordsGui::goodsLinesKeepTheirCopies()
{
    openList(kLinesSql, 1);
    {
        TfrmHTBDedit w(m_grid, contractValues(1), nullptr, reopen(kLinesSql, 1));
        w.prepare(SubRecordEdit::AddMode);
        pickGoodsAs("G-1");
        w.codeButton()->click();
        w.okButton()->click();
    }
    // The catalogue changes after the line was saved; the modify window must still show the name
    // and price copied into the line.
    QVERIFY(
        m_dm->ExecSql("UPDATE t_goods SET F_name = '新水泥', F_price = 99 WHERE F_code = 'G-1'"));
    TfrmHTBDedit w(m_grid, contractValues(1), nullptr, reopen(kLinesSql, 1));
    w.prepare(SubRecordEdit::ModifyMode);
    QCOMPARE(w.windowTitle(), QString("合同货品 - 修改"));
    QCOMPARE(w.nameEdit()->text(), QString("水泥"));
    QCOMPARE(w.priceBox()->value(), 12.5);
    w.okButton()->click();
    // Saving again keeps the copied values instead of taking the catalogue's new ones.
    QCOMPARE(count("t_GDrec", "F_GDname = '水泥' AND F_price = 12.5"), 1);
}

void TstSubRecordsGui::goodsNameRequiredOnlyFromTheMainWindow()
{
    openList(kLinesSql, 1);
    TfrmHTBDedit w(m_grid, contractValues(1), nullptr, reopen(kLinesSql, 1));
    w.prepare(SubRecordEdit::AddMode);
    // Only a quantity is entered, so the goods name is empty at OK.
    w.quantityBox()->setValue(2);
    w.okButton()->click();
    QCOMPARE(m_ui->texts(), QStringList{"货品名称不能为空！"});
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    QCOMPARE(count("t_GDrec"), 0);

    // From the list screen a line needs only its contract.
    m_ui->clear();
    openList(kGoodsScreenSql, 0);
    TfrmHTBDedit1 w1({m_grid, reopen(kGoodsScreenSql, 0)});
    w1.prepare(SubRecordEdit::AddMode);
    w1.okButton()->click();
    QCOMPARE(m_ui->texts(), QStringList{"合同名称不能为空！"});
    ContractHeader header;
    header.cltID = 2;
    header.code = "HT-2";
    header.name = "维修合同";
    w1.contractHeader()->setHeader(header);
    w1.okButton()->click();
    // A line saved from the list screen goes under contract 2 with an empty goods name.
    QCOMPARE(count("t_GDrec", "F_cltID = 2 AND F_GDname = ''"), 1);
}

void TstSubRecordsGui::reminderSubjectRequired()
{
    openList(kRemindersSql, 1);
    TfrmAwokeEdit w(m_grid, contractValues(1), reopen(kRemindersSql, 1));
    w.prepare(SubRecordEdit::AddMode);
    QCOMPARE(w.windowTitle(), QString("事务提醒记录 - 新增"));
    // A caption of spaces only counts as empty.
    w.captionBox()->setEditText("   ");
    w.okButton()->click();
    QCOMPARE(m_ui->texts(), QStringList{"事务主题不能为空！"});
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    QCOMPARE(count("t_TXrec"), 0);
}

void TstSubRecordsGui::reminderAddAndModify()
{
    // The seeded reminder has the same date that the new one gets, and Li as its operator.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO t_TXrec(F_cltID, F_awokeDate, F_caption, F_operName, "
        "F_editDate) VALUES(1, '2024-06-01', '早一条', 'Li', '2024-05-01 08:00:00')"));
    openList(kRemindersSql, 1);
    TfrmAwokeEdit w(m_grid, contractValues(1), reopen(kRemindersSql, 1));
    w.prepare(SubRecordEdit::AddMode);
    QCOMPARE(w.operNameEdit()->text(), QString("admin"));
    QCOMPARE(w.enteredEdit()->text(), QString("2024-05-20 09:00:00"));
    w.dateEdit()->setDate(QDate(2024, 6, 1)); // the same date as the other one
    w.timeBox()->setEditText(" 上午 ");
    w.captionBox()->setEditText(" 催收尾款 ");
    w.memoEdit()->setPlainText(" 打电话 ");
    // The clock moves to 09:05, which becomes the stored entry time.
    Clock::setNow(QDateTime(kToday, QTime(9, 5)));
    w.okButton()->click();
    const qint64 id = m_dm->QueryInt("SELECT max(F_ID) FROM t_TXrec");
    // The saved one is the current row, not the first of its date.
    QCOMPARE(m_grid->currentValue("F_ID").toLongLong(), id);
    QCOMPARE(stored("t_TXrec", id, "F_caption").toString(), QString("催收尾款"));
    QCOMPARE(stored("t_TXrec", id, "F_awokeTime").toString(), QString("上午"));
    // The memo keeps its spaces, while the caption and time are stored trimmed.
    QCOMPARE(stored("t_TXrec", id, "F_memo1").toString(), QString(" 打电话 "));
    QCOMPARE(stored("t_TXrec", id, "F_awokeDate").toString(), QString("2024-06-01"));
    QCOMPARE(stored("t_TXrec", id, "F_editDate").toString(), QString("2024-05-20 09:05:00"));

    // Modify keeps operator and entry time, whoever modifies.
    EstablishSession(*m_dm, "admin");
    const qint64 first = m_dm->QueryInt("SELECT min(F_ID) FROM t_TXrec");
    m_grid->setCurrentRow(m_grid->model()->findRow("F_ID", first));
    TfrmAwokeEdit again(m_grid, contractValues(1), reopen(kRemindersSql, 1));
    again.prepare(SubRecordEdit::ModifyMode);
    QCOMPARE(again.captionBox()->currentText(), QString("早一条"));
    QCOMPARE(again.operNameEdit()->text(), QString("Li"));
    again.captionBox()->setEditText("改过");
    again.okButton()->click();
    QCOMPARE(stored("t_TXrec", first, "F_caption").toString(), QString("改过"));
    QCOMPARE(stored("t_TXrec", first, "F_operName").toString(), QString("Li"));
    QCOMPARE(stored("t_TXrec", first, "F_editDate").toString(), QString("2024-05-01 08:00:00"));
}

void TstSubRecordsGui::screenshots()
{
    SCREENSHOTS_ONLY();
    // Each window is built after the grid is opened on its own statement and is shown before its
    // picture is saved.
    openList(kExecutionsSql, 1);
    TfrmHTZXedit zx(m_grid, contractValues(1), nullptr, reopen(kExecutionsSql, 1));
    zx.prepare(SubRecordEdit::AddMode);
    zx.textEdit()->setPlainText("基础浇筑完成，验收合格。");
    zx.show();
    saveScreenshot(&zx, "TfrmHTZXedit-add");
    openList(kRemindersSql, 1);
    TfrmAwokeEdit tx(m_grid, contractValues(1), reopen(kRemindersSql, 1));
    tx.prepare(SubRecordEdit::AddMode);
    tx.captionBox()->setEditText("催收尾款");
    tx.show();
    saveScreenshot(&tx, "TfrmAwokeEdit-add");
    openList(kLinesSql, 1);
    TfrmHTBDedit bd(m_grid, contractValues(1), nullptr, reopen(kLinesSql, 1));
    bd.prepare(SubRecordEdit::AddMode);
    pickGoodsAs("G-1");
    bd.codeButton()->click();
    bd.quantityBox()->setValue(4);
    bd.show();
    saveScreenshot(&bd, "TfrmHTBDedit-add");
    openList(kGoodsScreenSql, 0);
    TfrmHTBDedit1 bd1({m_grid, reopen(kGoodsScreenSql, 0)});
    bd1.prepare(SubRecordEdit::AddMode);
    bd1.show();
    saveScreenshot(&bd1, "TfrmHTBDedit1-add");
}

// QTEST_MAIN creates the application object and runs the private slots. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TstSubRecordsGui)
#include "tst_subrecords_gui.moc"
