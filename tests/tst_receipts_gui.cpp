/*
 * Drives the two receipt edit windows against a fixture database: TfrmShouKuanEdit, built on a
 * contract's detail-page grid with that contract's header values, and TfrmShouKuanEdit1, built on
 * the receipts list screen's grid with an optional reopen callback. Each test gets a fixed clock,
 * two contracts, an "admin" session and a fresh DataGrid from init(). It opens the grid through
 * openPageList or openListScreen, builds a window on that grid, calls prepare(mode) and then
 * drives the widgets. The tests check rows through SQL helpers and dialog text through
 * ScriptedDialogs. Answers to questions are queued before the action that asks them, and failure
 * injectors are removed before cleanup closes the fixture.
 */
#include "browser/DetailStore.h"
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/GridLayoutStore.h"
#include "contracts/TDlgContractXz.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/ScriptedDialogs.h"
#include "records/ContractSummary.h"
#include "records/ReceiptStore.h"
#include "records/TfrmShouKuanEdit.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

// Clock::now is pinned to this day at 09:00 in init(). Cleared date fields, and checked-date boxes
// that are unticked, are expected to show it.
const QDate kToday(2024, 5, 20);

// The receipts list screen's rows: each receipt beside its contract header.
const char* const kListScreenSql =
    "select c.F_cltID,c.F_code,c.F_name,c.F_type,c.F_date as c_date,c.F_totalprice, "
    "c.F_priceUnit,c.F_beginDate,c.F_endDate,c.F_dept,c.F_status,c.F_empName,c.F_GCcode,"
    "c.F_GCname, sk.F_ID,sk.F_date,sk.F_Oldcode,sk.F_YSprice,sk.F_YSdate,sk.F_SKprice,"
    "sk.F_SKdate, sk.F_KPprice,sk.F_memo1,sk.F_operName FROM t_SKrec as sk Left join "
    "contract as c on sk.F_cltID = c.F_cltID where (1=1) order by sk.F_date";

} // namespace

// Receipt and payment edit windows, and through them the sub-record edit
// window pattern.
class TstReceiptsGui : public QObject
{
    Q_OBJECT

private slots:
    // Runs once per process, before any fixture exists.
    void initTestCase();
    // Runs before every test function and every data row, so each row starts from an empty
    // fixture.
    void init();
    // Runs after every row, even one that failed, and undoes init() in reverse.
    void cleanup();

    void addWithContinuousAddTwice();
    void furnitureByMode();
    void modifyKeepsOperatorAndContract();
    void untickedDatesStoredAsNoDate();
    void noDateBoundary_data();
    void noDateBoundary();
    void navigationDropsChanges();
    void saveFailureKeepsWindowOpen_data();
    void saveFailureKeepsWindowOpen();
    void keys();
    void amountKeepsItsDecimals();
    void summaryLines();
    void listVariantNeedsAContract();
    void listVariantPicksAndMovesContract();
    void navigationAsksBeforeLeaving_data();
    void navigationAsksBeforeLeaving();
    void impossibleDateStopsTheSave_data();
    void impossibleDateStopsTheSave();

private:
    // The due-date default is the stored value the tests treat as "no date". Returns the new row's
    // F_ID.
    qint64 addReceipt(int cltID, const QString& date, const QString& oper,
                      const QString& ysDate = "1900-08-14", const QString& memo = QString());
    // The contract's row as a field-to-value map, which the page variant uses as its header.
    QVariantMap contractValues(int cltID);
    // The field name is spliced into the SQL text, so callers pass fixed column names only.
    QVariant stored(qint64 id, const QString& field);
    // The condition is spliced in as written; the default counts every receipt.
    int count(const QString& where = "1=1");
    // Gives the grid the detail page's layout and restricts it to one contract's receipts, as the
    // page does.
    void openPageList(int cltID);
    void openListScreen();
    // Sets only the old code and the due amount; every other widget keeps what prepare() or the
    // last save left.
    void fill(TfrmShouKuanEdit& w, const QString& oldCode, double ys);

    // Set by openDataFixture and released by closeDataFixture.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    // Created in init() and deleted in cleanup(); the edit windows only borrow it.
    DataGrid* m_grid = nullptr;
};

void TstReceiptsGui::initTestCase()
{
    // Points QStandardPaths at test locations, so saved layouts and settings stay out of the
    // user's own folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TstReceiptsGui::init()
{
    // Set before the fixture opens, so anything dated during setup already sees kToday.
    Clock::setNow(QDateTime(kToday, QTime(9, 0)));
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    // Contract 1 has the no-date value as its begin date and a far-off end date. Contract 2 has an
    // end date just below the 1901-08-14 boundary and no project name. summaryLines and the list
    // variant depend on these values.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO Contract(F_cltID, F_code, F_name, F_type, F_empname, F_date, F_totalPrice, "
        "F_priceunit, F_beginDate, F_endDate, F_client1, F_client2, F_status, F_dept, F_GCname) "
        "VALUES(1, 'HT-1', '供货合同', '\\工程', 'Li', '2024-01-02', 1500.25, '人民币', "
        "'1900-08-14', '3000-08-14', '甲公司', '乙公司', '执行中', '销售部', '一号楼'),"
        "(2, 'HT-2', '维修合同', '\\维修', 'Lu', '2024-02-03', 80, '美元', '2024-02-05', "
        "'1901-08-13', '丙公司', '丁公司', '已完成', '工程部', '')"));
    // The edit windows fill the operator name from this session in add mode.
    EstablishSession(*m_dm, "admin");
    m_grid = new DataGrid;
}

void TstReceiptsGui::cleanup()
{
    delete m_grid;
    // Cleared before closing, so an injector left by a failed test cannot fail the closing
    // statements.
    m_dm->db().setFailureInjector({});
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

qint64 TstReceiptsGui::addReceipt(int cltID, const QString& date, const QString& oper,
                                  const QString& ysDate, const QString& memo)
{
    // The amounts 10, 5 and 3 and the no-date receipt date are fixed; navigationAsksBeforeLeaving
    // compares against the stored 10.
    m_dm->ExecSql("INSERT INTO t_SKrec(F_cltID, F_date, F_OldCode, F_YSprice, F_YSdate, "
                  "F_SKprice, F_SKdate, F_KPprice, F_memo1, F_operName) VALUES(:c, :d, 'V', 10, "
                  ":ys, 5, '1900-08-14', 3, :m, :o)",
                  {{":c", cltID}, {":d", date}, {":ys", ysDate}, {":m", memo}, {":o", oper}});
    // Takes the largest id as the new row, which holds while ids only grow.
    return m_dm->QueryInt("SELECT max(F_ID) FROM t_SKrec");
}

QVariantMap TstReceiptsGui::contractValues(int cltID)
{
    DataGrid contracts;
    contracts.open(m_dm->db(), "SELECT * FROM Contract WHERE F_cltID = :c", {{":c", cltID}});
    // Row 0 is the only row, because F_cltID selects one contract.
    return RecordValues(*contracts.model(), 0);
}

QVariant TstReceiptsGui::stored(qint64 id, const QString& field)
{
    return m_dm->db().scalar(QString("SELECT %1 FROM t_SKrec WHERE F_ID = :id").arg(field),
                             {{":id", id}});
}

int TstReceiptsGui::count(const QString& where)
{
    return m_dm->QueryInt(QString("SELECT count(*) FROM t_SKrec WHERE %1").arg(where));
}

void TstReceiptsGui::openPageList(int cltID)
{
    // Columns are set before open(), so the grid shows the page's layout and not the raw fields.
    m_grid->setColumns(GridLayoutStore::builtColumns("detail2"));
    QVERIFY(m_grid->open(m_dm->db(), ReceiptStore::contractListSql(),
                         ReceiptStore::contractListParams(cltID)));
}

void TstReceiptsGui::openListScreen()
{
    // Opened with no parameters; the query's where (1=1) lists every receipt.
    QVERIFY(m_grid->open(m_dm->db(), kListScreenSql));
    // Builds one column per selected field and then hands that set to the grid.
    m_grid->model()->setColumnsFromFields();
    m_grid->setColumns(m_grid->model()->columns());
}

void TstReceiptsGui::fill(TfrmShouKuanEdit& w, const QString& oldCode, double ys)
{
    w.oldCodeEdit()->setText(oldCode);
    w.ysPriceBox()->setValue(ys);
}

void TstReceiptsGui::addWithContinuousAddTwice()
{
    openPageList(1);
    TfrmShouKuanEdit w(m_grid, contractValues(1));
    // prepare() must run before show(). It loads the current row in modify mode and clears the
    // fields in add mode.
    w.prepare(SubRecordEdit::AddMode);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The page variant starts with continuous add ticked; the list variant does not (compare w1
    // below).
    QVERIFY(w.continuousAdd()->isChecked());

    w.dateEdit()->setDate(QDate(2024, 5, 1));
    fill(w, "  V-001  ", 100.5);
    w.ysDateEdit()->setDate(QDate(2024, 6, 1));
    w.skPriceBox()->setValue(50);
    w.skDateEdit()->setDate(QDate(2024, 5, 2));
    // A negative amount with four decimals must be stored exactly and not as the box rounds it for
    // display.
    w.kpPriceBox()->setValue(-7.1234);
    w.memoEdit()->setPlainText("  备注 ");
    saveScreenshot(&w, "TfrmShouKuanEdit-add");
    // With continuous add ticked, a successful save keeps the window open and resets it for the
    // next entry.
    w.okButton()->click();
    QVERIFY(w.isVisible());
    QCOMPARE(count(), 1);
    // Cleared for the next entry; focus on the date.
    QCOMPARE(w.windowTitle(), QString("合同收(付)款记录 - 新增"));
    QCOMPARE(w.dateEdit()->date(), kToday);
    QCOMPARE(w.oldCodeEdit()->text(), QString());
    QCOMPARE(w.ysPriceBox()->value(), 0.0);
    QVERIFY(!w.ysDateEdit()->isChecked());
    QCOMPARE(w.memoEdit()->toPlainText(), QString());
    QCOMPARE(w.focusWidget(), w.dateEdit());
    // The page's list holds the new row and stands on it.
    QCOMPARE(m_grid->model()->rowCount(), 1);
    // The grid was read again after the save, and its current row is the new record.
    const qint64 first = m_grid->currentValue("F_ID").toLongLong();
    QCOMPARE(stored(first, "F_OldCode").toString(), QString("V-001"));
    QCOMPARE(stored(first, "F_memo1").toString(), QString("  备注 "));
    QCOMPARE(stored(first, "F_date").toString(), QString("2024-05-01"));
    QCOMPARE(stored(first, "F_YSprice").toDouble(), 100.5);
    QCOMPARE(stored(first, "F_YSdate").toString(), QString("2024-06-01"));
    QCOMPARE(stored(first, "F_SKdate").toString(), QString("2024-05-02"));
    QCOMPARE(stored(first, "F_KPprice").toDouble(), -7.1234);
    QCOMPARE(stored(first, "F_cltID").toInt(), 1);
    // The operator comes from the session set up in init(), not from the receipt.
    QCOMPARE(stored(first, "F_operName").toString(), QString("admin"));

    fill(w, "V-002", 2);
    w.okButton()->click();
    QVERIFY(w.isVisible());
    QCOMPARE(count(), 2);

    // Without continuous add the third save closes the window.
    w.continuousAdd()->setChecked(false);
    fill(w, "V-003", 3);
    w.okButton()->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(count("F_cltID = 1"), 3);
    QCOMPARE(m_grid->model()->rowCount(), 3);
    // After the third save the list holds all three rows and stands on the last one saved.
    QCOMPARE(m_grid->currentValue("F_OldCode").toString(), QString("V-003"));
}

void TstReceiptsGui::furnitureByMode()
{
    addReceipt(1, "2024-05-01", "张三");
    openPageList(1);
    TfrmShouKuanEdit w(m_grid, contractValues(1));
    // The object name is the class name, which other tests use to recognise the window.
    QCOMPARE(w.objectName(), QString("TfrmShouKuanEdit"));
    w.prepare(SubRecordEdit::ModifyMode);
    w.show();
    QCOMPARE(w.windowTitle(), QString("合同收(付)款记录 - 修改"));
    // isVisible() is meaningful here because the window was shown before the check.
    QVERIFY(!w.continuousAdd()->isVisible());
    for (const char* b : {"btnFirst", "btnPrior", "btnNext", "btnLast"})
        QVERIFY(w.findChild<QPushButton*>(b)->isVisible());
    saveScreenshot(&w, "TfrmShouKuanEdit-modify");
    // prepare() can switch a shown window between modes: navigation buttons hide and continuous
    // add returns.
    w.prepare(SubRecordEdit::AddMode);
    QVERIFY(w.continuousAdd()->isVisible());
    QVERIFY(!w.findChild<QPushButton*>("btnNext")->isVisible());
    QCOMPARE(w.operNameEdit()->text(), QString("admin"));
    // In add mode the operator is the session's user, shown read-only.
    QVERIFY(w.operNameEdit()->isReadOnly());
    QCOMPARE(w.oldCodeEdit()->maxLength(), 50);

    // The list variant takes the grid plus a reopen callback, left empty here, and starts with no
    // contract: selectedContract() is -1.
    TfrmShouKuanEdit1 w1({m_grid, {}});
    w1.prepare(SubRecordEdit::AddMode);
    QCOMPARE(w1.objectName(), QString("TfrmShouKuanEdit1"));
    QCOMPARE(w1.windowTitle(), QString("合同收付款项 - 新增"));
    QVERIFY(!w1.continuousAdd()->isChecked());
    QCOMPARE(w1.selectedContract(), -1);
}

void TstReceiptsGui::modifyKeepsOperatorAndContract()
{
    addReceipt(1, "2024-04-01", "张三");
    const qint64 id = addReceipt(1, "2024-04-02", "张三", "2024-04-30", "旧");
    openPageList(1);
    // Selects the second receipt, so modify mode loads that row and not the grid's first.
    m_grid->setCurrentRow(m_grid->model()->findRow("F_ID", id));
    TfrmShouKuanEdit w(m_grid, contractValues(1));
    w.prepare(SubRecordEdit::ModifyMode);
    w.show();
    QCOMPARE(w.operNameEdit()->text(), QString("张三"));
    QCOMPARE(w.memoEdit()->toPlainText(), QString("旧"));
    QCOMPARE(w.ysDateEdit()->date(), QDate(2024, 4, 30));
    w.memoEdit()->setPlainText("新");
    w.okButton()->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(stored(id, "F_memo1").toString(), QString("新"));
    QCOMPARE(stored(id, "F_operName").toString(), QString("张三"));
    QCOMPARE(stored(id, "F_cltID").toInt(), 1);
    // A save in modify mode updates the row in place; no second insert happens.
    QCOMPARE(count(), 2);
    // Back on the saved row; and the window returned to add mode.
    QCOMPARE(m_grid->currentValue("F_ID").toLongLong(), id);
    // After a save in modify mode the window has gone back to add mode, yet the grid stays on the
    // edited row.
    QCOMPARE(w.mode(), SubRecordEdit::AddMode);
}

void TstReceiptsGui::untickedDatesStoredAsNoDate()
{
    openPageList(1);
    TfrmShouKuanEdit w(m_grid, contractValues(1));
    // Unticked before prepare(), so the single save closes the window.
    w.continuousAdd()->setChecked(false);
    w.prepare(SubRecordEdit::AddMode);
    // The date is set and then unticked. An unticked box is saved as the no-date value whatever
    // date it holds.
    w.ysDateEdit()->setDate(QDate(2024, 7, 1));
    w.ysDateEdit()->setChecked(false);
    w.okButton()->click();
    const qint64 id = m_grid->currentValue("F_ID").toLongLong();
    QCOMPARE(stored(id, "F_YSdate").toString(), QString("1900-08-14"));
    // The receipt date was never ticked, so it is stored the same way.
    QCOMPARE(stored(id, "F_SKdate").toString(), QString("1900-08-14"));
    // Read back: unticked, holding today; the list shows the cell empty.
    TfrmShouKuanEdit again(m_grid, contractValues(1));
    again.prepare(SubRecordEdit::ModifyMode);
    QVERIFY(!again.ysDateEdit()->isChecked());
    QCOMPARE(again.ysDateEdit()->shownDate(), kToday);
    // The page layout may leave this column out, so the display check runs only when it is
    // present.
    const int col = m_grid->model()->columnOfField("F_YSdate");
    if (col >= 0) {
        // BlankBefore1901 makes the model show early dates as an empty cell instead of the stored
        // text.
        m_grid->model()->setDateRule("F_YSdate", RecordModel::BlankBefore1901);
        QCOMPARE(m_grid->model()->displayText(0, col), QString());
    }
}

// Rows on either side of the boundary: stored dates from 1901-08-14 on load ticked and showing
// that date. Anything earlier, including 1900-08-14, loads unticked and shows today.
void TstReceiptsGui::noDateBoundary_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("given");
    QTest::newRow("1901-08-14 is a date") << "1901-08-14" << true;
    QTest::newRow("1901-08-13 is none") << "1901-08-13" << false;
    QTest::newRow("no-date value") << "1900-08-14" << false;
    QTest::newRow("open end") << "3000-08-14" << true;
}

void TstReceiptsGui::noDateBoundary()
{
    QFETCH(QString, stored);
    QFETCH(bool, given);
    // The boundary value goes in as the receipt's due date, the field the checks read back.
    addReceipt(1, "2024-05-01", "x", stored);
    openPageList(1);
    TfrmShouKuanEdit w(m_grid, contractValues(1));
    w.prepare(SubRecordEdit::ModifyMode);
    QCOMPARE(w.ysDateEdit()->isChecked(), given);
    // For example, "1901-08-13" gives given = false, so the box is unticked and must show kToday,
    // not the stored day.
    QCOMPARE(w.ysDateEdit()->shownDate(), given ? QDate::fromString(stored, Qt::ISODate) : kToday);
}

void TstReceiptsGui::navigationDropsChanges()
{
    addReceipt(1, "2024-05-01", "a", "1900-08-14", "一");
    addReceipt(1, "2024-05-02", "b", "1900-08-14", "二");
    addReceipt(1, "2024-05-03", "c", "1900-08-14", "三");
    openPageList(1);
    TfrmShouKuanEdit w(m_grid, contractValues(1));
    w.prepare(SubRecordEdit::ModifyMode);
    QCOMPARE(w.memoEdit()->toPlainText(), QString("一"));
    w.memoEdit()->setPlainText("changed");
    // Answer 2 is "do not save"; the move then goes ahead and drops the edit.
    m_ui->queueAnswer(2); // do not save
    w.findChild<QPushButton*>("btnNext")->click();
    // Exactly one question, because the later moves start from unedited rows and ask nothing.
    QCOMPARE(m_ui->texts(), QStringList{"是否保存对当前记录的修改？"});
    QCOMPARE(w.memoEdit()->toPlainText(), QString("二"));
    QCOMPARE(w.operNameEdit()->text(), QString("b"));
    w.findChild<QPushButton*>("btnLast")->click();
    QCOMPARE(w.memoEdit()->toPlainText(), QString("三"));
    // Next on the last row leaves the window on that row.
    w.findChild<QPushButton*>("btnNext")->click();
    QCOMPARE(w.memoEdit()->toPlainText(), QString("三"));
    w.findChild<QPushButton*>("btnFirst")->click();
    QCOMPARE(w.memoEdit()->toPlainText(), QString("一"));
    QCOMPARE(w.mode(), SubRecordEdit::ModifyMode);
    // QueryString returns the count as text, so zero compares as "0".
    QCOMPARE(m_dm->QueryString("SELECT count(*) FROM t_SKrec WHERE F_memo1 = 'changed'"),
             QString("0"));
}

void TstReceiptsGui::saveFailureKeepsWindowOpen_data()
{
    // Matched case-insensitively against the start of each SQL statement. "reopen" matches no
    // statement; it tells the reopen callback to fail instead.
    QTest::addColumn<QString>("failing"); // the statement that fails
    QTest::addColumn<int>("mode");
    QTest::newRow("insert") << "Insert into t_SKrec" << int(SubRecordEdit::AddMode);
    QTest::newRow("update") << "Update t_SKrec" << int(SubRecordEdit::ModifyMode);
    QTest::newRow("list refresh") << "reopen" << int(SubRecordEdit::AddMode);
}

void TstReceiptsGui::saveFailureKeepsWindowOpen()
{
    QFETCH(QString, failing);
    QFETCH(int, mode);
    const qint64 id = addReceipt(1, "2024-05-01", "a", "1900-08-14", "原");
    openPageList(1);
    // Shared by the callback and the injector so that only the first failure happens, and the
    // retry at the end then succeeds.
    bool injected = false;
    // The list's own refresh fails once.
    auto reopen = [&](QString* e) {
        if (failing == "reopen" && !injected) {
            injected = true;
            return false;
        }
        return m_grid->open(m_dm->db(), ReceiptStore::contractListSql(),
                            ReceiptStore::contractListParams(1), e);
    };
    // The window calls this callback to read the list again after it writes.
    TfrmShouKuanEdit w(m_grid, contractValues(1), nullptr, reopen);
    w.prepare(SubRecordEdit::Mode(mode));
    w.show();
    w.oldCodeEdit()->setText("V-9");
    w.memoEdit()->setPlainText("新");
    // Installed after prepare() and show(), so only the save's own statements can be failed.
    m_dm->db().setFailureInjector([&](const QString& sql) {
        if (sql.startsWith(failing, Qt::CaseInsensitive) && !injected) {
            injected = true;
            return true;
        }
        return false;
    });
    w.okButton()->click();
    m_dm->db().setFailureInjector({});
    QVERIFY(injected);
    QCOMPARE(m_ui->lastText(), QString("保存失败，请检测数据库连接！"));
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QVERIFY(w.isVisible());
    QCOMPARE(w.mode(), SubRecordEdit::Mode(mode));
    QCOMPARE(w.oldCodeEdit()->text(), QString("V-9"));
    QCOMPARE(w.memoEdit()->toPlainText(), QString("新"));
    // Nothing reached the database, and the list shows what is stored.
    QCOMPARE(count(), 1);
    QCOMPARE(stored(id, "F_memo1").toString(), QString("原"));
    QCOMPARE(m_grid->model()->rowCount(), 1);
    // A second try goes through.
    w.okButton()->click();
    // The retry inserts in add mode (count 2) and updates the same row in modify mode (count 1).
    QCOMPARE(count(), mode == SubRecordEdit::AddMode ? 2 : 1);
}

void TstReceiptsGui::keys()
{
    openPageList(1);
    TfrmShouKuanEdit w(m_grid, contractValues(1));
    w.prepare(SubRecordEdit::AddMode);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.dateEdit()->setFocus();
    // Return in the date box moves focus on instead of saving; Enter from the keypad does the same
    // one field later.
    QTest::keyClick(w.dateEdit(), Qt::Key_Return);
    QCOMPARE(w.focusWidget(), w.oldCodeEdit());
    QTest::keyClick(w.oldCodeEdit(), Qt::Key_Enter);
    QCOMPARE(w.focusWidget(), w.ysPriceBox());
    w.memoEdit()->setFocus();
    // In the multi-line memo, Return stays in the field.
    QTest::keyClick(w.memoEdit(), Qt::Key_Return);
    QCOMPARE(w.focusWidget(), w.memoEdit());
    // Ctrl+S saves from any field. The fields still hold prepare()'s defaults, and continuous add
    // keeps the window open.
    QTest::keyClick(w.memoEdit(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(count(), 1);
    QVERIFY(w.isVisible());
    // Ctrl+S does nothing while "确定" is disabled.
    w.okButton()->setEnabled(false);
    QTest::keyClick(w.oldCodeEdit(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(count(), 1);
    // Esc closes the window with Rejected and saves nothing more.
    QTest::keyClick(w.oldCodeEdit(), Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Rejected));
}

void TstReceiptsGui::amountKeepsItsDecimals()
{
    openPageList(1);
    TfrmShouKuanEdit1 w({m_grid, {}});
    w.prepare(SubRecordEdit::AddMode);
    AmountBox* box = w.kpPriceBox();
    // While the box is unfocused it shows thousands separators and at least two decimals, but
    // keeps up to four: -1234.5678 shows as "-1,234.5678" and 2.5 as "2.50".
    box->setValue(-1234.5678);
    QCOMPARE(box->text(), QString("-1,234.5678"));
    box->setValue(2.5);
    QCOMPARE(box->text(), QString("2.50"));
    box->setValue(-7.1234);
    // Passing through the box does not round it to what it shows.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    QCOMPARE(box->text(), QString("-7.1234"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // Focus out must not round the value to the displayed text.
    QApplication::sendEvent(box, &out);
    QCOMPARE(box->value(), -7.1234);
    // Typed with thousands separators.
    QApplication::sendEvent(box, &in);
    // Typed through the inner line edit; focus out parses text that contains separators.
    box->findChild<QLineEdit*>()->setText("1,000.25");
    QApplication::sendEvent(box, &out);
    QCOMPARE(box->value(), 1000.25);
    QCOMPARE(box->text(), QString("1,000.25"));
}

void TstReceiptsGui::summaryLines()
{
    openPageList(1);
    TfrmShouKuanEdit w(m_grid, contractValues(1));
    w.prepare(SubRecordEdit::AddMode);
    // Read-only, because it only mirrors the contract header.
    QVERIFY(w.summaryBox()->isReadOnly());
    const QStringList lines = w.summaryBox()->toPlainText().split('\n');
    // Each line has a two-space indent. Contract 1's begin date holds the no-date value and so has
    // no line, while its end date is listed; the project name has no line.
    QCOMPARE(lines, (QStringList{"  合同编号:HT-1", "  合同名称:供货合同", "  合同类型:\\工程",
                                 "  业 务 员:Li", "  签订日期:2024-01-02", "  合同金额:1500.25",
                                 "  币种:人民币", "  截止日期:3000-08-14", "  甲方单位:甲公司",
                                 "  乙方单位:乙公司", "  合同状态:执行中"}));
    // For contract 2 the begin date is listed and the end date, below the boundary, is left out.
    const QString second = ContractSummaryText(contractValues(2));
    QVERIFY(second.contains("  开始日期:2024-02-05"));
    QVERIFY(!second.contains("截止日期"));
}

void TstReceiptsGui::listVariantNeedsAContract()
{
    openListScreen();
    TfrmShouKuanEdit1 w(
        {m_grid, [this](QString* e) { return m_grid->open(m_dm->db(), kListScreenSql, {}, e); }});
    w.prepare(SubRecordEdit::AddMode);
    w.show();
    w.oldCodeEdit()->setText("X");
    // An old code alone is not enough; the list variant refuses to save until a contract is
    // chosen.
    w.okButton()->click();
    QCOMPARE(m_ui->lastText(), QString("合同名称不能为空！"));
    // An information message and not an error; the window stays open and nothing is inserted.
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    QCOMPARE(count(), 0);
    QVERIFY(w.isVisible());
}

void TstReceiptsGui::listVariantPicksAndMovesContract()
{
    const qint64 id = addReceipt(1, "2024-05-01", "张三");
    openListScreen();
    auto reopen = [this](QString* e) { return m_grid->open(m_dm->db(), kListScreenSql, {}, e); };

    // Add: the contract is picked in the selection dialog.
    {
        TfrmShouKuanEdit1 w({m_grid, reopen});
        w.prepare(SubRecordEdit::AddMode);
        w.show();
        // Queued before the click, so it runs inside the selection dialog's own event loop once
        // that dialog is modal. It fills in contract 2's code and accepts.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<TDlgContractXz*>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->codeEdit()->setText("HT-2");
            d->findChild<QPushButton*>("btnOK")->click();
        });
        w.findChild<QAbstractButton*>("btnSelectContract")->click();
        QCOMPARE(w.selectedContract(), 2);
        QCOMPARE(w.headerEdit("edtHTcode")->text(), QString("HT-2"));
        QCOMPARE(w.headerEdit("edtHTname")->text(), QString("维修合同"));
        QCOMPARE(w.headerEdit("edtBeginDate")->text(), QString("2024-02-05"));
        // Contract 2's end date lies below the boundary, so the header shows it empty.
        QCOMPARE(w.headerEdit("edtEndDate")->text(), QString()); // 1901-08-13
        QCOMPARE(w.headerEdit("edtEmpName")->text(), QString("Lu"));
        w.skPriceBox()->setValue(1234.5);
        // Amounts in the list variant use the same display format as the page variant.
        QCOMPARE(w.skPriceBox()->text(), QString("1,234.50"));
        saveScreenshot(&w, "TfrmShouKuanEdit1-add");
        w.okButton()->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(count("F_cltID = 2"), 1);
        // The callback read the list again, and the grid stands on the new receipt under contract
        // 2.
        QCOMPARE(m_grid->currentValue("F_code").toString(), QString("HT-2"));
    }
    // Modify: the header comes from the row; picking another contract moves it.
    m_grid->setCurrentRow(m_grid->model()->findRow("F_ID", id));
    TfrmShouKuanEdit1 w({m_grid, reopen});
    w.prepare(SubRecordEdit::ModifyMode);
    QCOMPARE(w.selectedContract(), 1);
    QCOMPARE(w.headerEdit("edtHTcode")->text(), QString("HT-1"));
    // Contract 1's begin date holds the no-date value, so the header shows it empty.
    QCOMPARE(w.headerEdit("edtBeginDate")->text(), QString());
    QCOMPARE(w.headerEdit("edtEndDate")->text(), QString("3000-08-14"));
    QCOMPARE(w.operNameEdit()->text(), QString("张三"));
    // Same dialog script as in the add case, queued before pickContract() opens the dialog.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TDlgContractXz*>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->codeEdit()->setText("HT-2");
        d->findChild<QPushButton*>("btnOK")->click();
    });
    w.pickContract();
    w.okButton()->click();
    // The save moves the receipt to contract 2 but keeps its stored operator; the grid stays on
    // the same id.
    QCOMPARE(stored(id, "F_cltID").toInt(), 2);
    QCOMPARE(stored(id, "F_operName").toString(), QString("张三"));
    QCOMPARE(m_grid->currentValue("F_ID").toLongLong(), id);
}

void TstReceiptsGui::navigationAsksBeforeLeaving_data()
{
    // 1 saves, 2 drops the edit, 3 cancels the move.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("failing");  // the save's UPDATE fails
    QTest::addColumn<QString>("shown"); // the note after the move
    QTest::addColumn<QString>("kept");  // the first row's stored note
    QTest::newRow("yes: saves, moves") << 1 << false << "二"
                                       << "改";
    // The save fails, so the window stays on the edited row and the stored note is unchanged.
    QTest::newRow("yes, save fails: stays") << 1 << true << "改"
                                            << "一";
    QTest::newRow("no: drops, moves") << 2 << false << "二"
                                      << "一";
    QTest::newRow("cancel: stays") << 3 << false << "改"
                                   << "一";
}

void TstReceiptsGui::navigationAsksBeforeLeaving()
{
    QFETCH(int, answer);
    QFETCH(bool, failing);
    QFETCH(QString, shown);
    QFETCH(QString, kept);
    const qint64 first = addReceipt(1, "2024-05-01", "a", "1900-08-14", "一");
    addReceipt(1, "2024-05-02", "b", "1900-08-14", "二");
    openPageList(1);
    TfrmShouKuanEdit w(m_grid, contractValues(1));
    w.prepare(SubRecordEdit::ModifyMode);
    w.show();
    w.memoEdit()->setPlainText("改");
    w.ysPriceBox()->setValue(99);
    m_ui->queueAnswer(answer);
    // Unlike saveFailureKeepsWindowOpen, this injector fails every UPDATE until it is removed.
    if (failing)
        m_dm->db().setFailureInjector([](const QString& sql) {
            return sql.startsWith("Update t_SKrec", Qt::CaseInsensitive);
        });
    w.findChild<QPushButton*>("btnNext")->click();
    m_dm->db().setFailureInjector({});
    QCOMPARE(m_ui->texts().value(0), QString("是否保存对当前记录的修改？"));
    // On failure, the last message is the save error that follows the question. Otherwise the
    // question, asked with a cancel choice, is the last message.
    QCOMPARE(m_ui->lastKind(), failing ? int(mkError) : int(mkQuestionCancel));
    QCOMPARE(w.memoEdit()->toPlainText(), shown);
    QCOMPARE(stored(first, "F_memo1").toString(), kept);
    // The due amount is written only when the save ran; otherwise it is still the 10 from
    // addReceipt.
    QCOMPARE(stored(first, "F_YSprice").toDouble(), kept == "改" ? 99.0 : 10.0);
    QCOMPARE(w.mode(), SubRecordEdit::ModifyMode);
    QVERIFY(w.isVisible());
    // The list stands on the row the window shows.
    QCOMPARE(m_grid->currentValue("F_memo1").toString(), shown == "二" ? shown : kept);
    // The changed flag survives only when the window kept the edit.
    QCOMPARE(w.isChanged(), shown == "改");
}

void TstReceiptsGui::impossibleDateStopsTheSave_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("date") << "dtpDate";
    QTest::newRow("due date, ticked") << "dtpYSdate";
}

void TstReceiptsGui::impossibleDateStopsTheSave()
{
    QFETCH(QString, control);
    openPageList(1);
    TfrmShouKuanEdit w(m_grid, contractValues(1));
    w.prepare(SubRecordEdit::AddMode);
    w.show();
    w.activateWindow();
    // Waits until the window is active, because typed keys reach only the focused date box.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QDateEdit* box =
        control == "dtpDate" ? static_cast<QDateEdit*>(w.dateEdit()) : w.ysDateEdit()->dateEdit();
    if (control != "dtpDate")
        w.ysDateEdit()->setChecked(true);
    box->setFocus();
    // Starting on the year section, the eight digits fill year, month and day in turn.
    box->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(box, "20240431");
    // Moving focus away lets the box give up the typed text before the save reads it.
    w.oldCodeEdit()->setFocus();
    w.okButton()->click();
    // April has no 31st day; the message quotes the typed date, and nothing is saved.
    QCOMPARE(m_ui->lastText(), QString("“2024-04-31”不是有效的日期，请重新输入！"));
    QCOMPARE(count(), 0);
    QVERIFY(w.isVisible());
}

QTEST_MAIN(TstReceiptsGui)
#include "tst_receipts_gui.moc"
