/*
 * Drives the contract change-record edit window in two forms. The main-window form is bound to one
 * contract and gets a re-read callback; the change-list form picks its contract in a header. Both
 * run over a fresh database with scripted dialogs. init seeds two contracts that share one code,
 * pins the clock and the session user, and registers a counterpart picker that answers from
 * m_counterpart; cleanup undoes each of these before closing the fixture. makeWindow opens m_grid
 * on the change rows and hands it to the window. Each test prepares the window, picks an item,
 * fills the after value through setAfter and clicks OK, then checks dialog texts and rows through
 * stored, contractColumn and count.
 */
#include "codes/PickListBox.h"
#include "codes/TDLGenterCaption.h"
#include "common/AmountBox.h"
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/PickerRegistry.h"
#include "common/RecordModel.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/ScriptedDialogs.h"
#include "records/ChangeStore.h"
#include "records/RecordListStore.h"
#include "records/TfrmContractBGedit.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The clock is pinned to this day in init, so every saved record's F_editDate is expected to read
// back as 2024-05-20.
const QDate kToday(2024, 5, 20);

// Grid query of the main-window form: change records of one contract only. makeWindow binds
// :F_cltID here and again in the window's reopen callback, so both show the same rows.
const char* const kChangesSql = "select * from t_BGrec where F_cltID = :F_cltID";

// Every contract column an item writes, read back as text.
const char* const kColumns[] = {"F_name",    "F_type",       "F_empName",   "F_date",
                                "F_dept",    "F_totalprice", "F_priceUnit", "F_beginDate",
                                "F_endDate", "F_client1",    "F_client2",   "F_memo1"};

using Page = TfrmContractBGedit::Page;

} // namespace

// The change record windows of the main window's change page and of the
// change list screen: items, their boxes and values, the checks of "确定",
// the change applied to the contract in the save's transaction.
class TstChangesGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void itemsReadAndApplyTheirContract_data();
    void itemsReadAndApplyTheirContract();
    void unchangedValueRefused_data();
    void unchangedValueRefused();
    void modifyRewritesOperatorKeepsApproval_data();
    void modifyRewritesOperatorKeepsApproval();
    void itemOutsideTheTwelve();
    void listVariantNeedsAContract();
    void pickButtons();
    void longValues();
    void failedApplyLeavesNothing_data();
    void failedApplyLeavesNothing();
    void continuousAddShowsTheAppliedContract();
    void screenshots();

private:
    // The window of the variant over the list of that variant.
    std::unique_ptr<TfrmContractBGedit> makeWindow(bool listVariant, int cltID = 2);
    // Writes a value into the after-editor of whichever page the window is showing, so one test
    // body serves text, pick list, date and amount items.
    void setAfter(TfrmContractBGedit& w, const QString& value);
    // Reads one column of one change record by its F_ID, bypassing the window and grid.
    QVariant stored(qint64 id, const QString& field);
    QString contractColumn(int cltID, const QString& column);
    // Counts change records; the condition is spliced into the SQL as given.
    int count(const QString& where = "1=1");

    // Filled by openDataFixture in init and released by closeDataFixture in cleanup, so each test
    // starts from a new database and dialog script.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    // Created in every init and deleted in cleanup; windows get only the raw pointer, so a window
    // must not outlive the test.
    DataGrid* m_grid = nullptr;
    // Kept as a member so the list form's reopen callback re-runs the same base SQL that
    // makeWindow first opened.
    QString m_listSql;
    // Bumped by the main form's re-read callback; tests use it to tell whether an apply reached
    // the contract and the window asked for the new values.
    int m_applied = 0; // calls of the main window's re-read
    // The single name the registered counterpart picker returns; empty makes it return an empty
    // list, which the window treats as no choice.
    QString m_counterpart;
};

void TstChangesGui::initTestCase()
{
    // Qt's test mode points the standard writable locations at test directories, so runs leave the
    // user's own settings and data alone.
    QStandardPaths::setTestModeEnabled(true);
}

void TstChangesGui::init()
{
    // A fixed 9:00 on kToday keeps edit dates predictable across tests.
    Clock::setNow(QDateTime(kToday, QTime(9, 0)));
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    // Two contracts share a code: the link number tells them apart.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO Contract(F_cltID, F_code, F_name, F_type, F_empname, F_date, F_dept, "
        "F_totalPrice, F_priceunit, F_beginDate, F_endDate, F_client1, F_client2, F_memo1, "
        "F_status) VALUES "
        "(1, 'HT-1', '甲合同', '\\\\工程', 'Li', '2024-01-02', '工程部', 12000, '人民币', "
        "'2024-01-05', '2024-12-31', '甲一', '乙一', '内容一', '执行中'),"
        "(2, 'HT-1', '乙合同', '\\\\维修', 'Lu', '2024-02-03', '维修部', 8000.5, '美元', "
        "'1900-08-14', '3000-08-14', '甲二', '乙''二', '内容二', '执行中')"));
    // Saves write the session user into F_operName, and the tests expect "admin" there.
    EstablishSession(*m_dm, "admin");
    m_grid = new DataGrid;
    m_applied = 0;
    m_counterpart.clear();
    // The lambda reads m_counterpart only when the picker is called, so a test can change the
    // answer between button clicks.
    PickerRegistry::set(PickerRegistry::CounterpartName, [this](const QString&, QWidget*) {
        return m_counterpart.isEmpty() ? QStringList{} : QStringList{m_counterpart};
    });
}

void TstChangesGui::cleanup()
{
    // The registry entry and the pick-tree hook are static registrations that capture this test's
    // state; they are cleared so the next test starts without them.
    PickerRegistry::set(PickerRegistry::CounterpartName, {});
    setPickTreeNodeHook({});
    delete m_grid;
    // Reset before closing, in case a failing test returned before clearing the injector itself.
    m_dm->db().setFailureInjector({});
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

// Builds the window over m_grid. The list form reads every change record through the Changes list
// definition and has no contract of its own. The main form reads only contract cltID's records,
// starts from that contract's first row, and gets two callbacks: one reopens the grid, one
// re-reads the contract after an apply.
std::unique_ptr<TfrmContractBGedit> TstChangesGui::makeWindow(bool listVariant, int cltID)
{
    // The grid shows every field of its rows.
    auto columns = [this] {
        // Derives grid columns from the query's fields, so the window finds every stored field of
        // the current row.
        m_grid->model()->setColumnsFromFields();
        m_grid->setColumns(m_grid->model()->columns());
    };
    if (listVariant) {
        m_listSql = RecordListStore::definition(RecordListStore::Kind::Changes).baseSql;
        m_grid->open(m_dm->db(), m_listSql, {});
        columns();
        // The CallerList pairs the grid with a reopen callback that reports failure through its
        // error-string argument.
        return std::make_unique<TfrmContractBGedit1>(SubRecordEdit::CallerList{
            m_grid, [this](QString* e) { return m_grid->open(m_dm->db(), m_listSql, {}, e); }});
    }
    const SqlParams params{{":F_cltID", cltID}};
    m_grid->open(m_dm->db(), kChangesSql, params);
    columns();
    // A short-lived grid used only to fetch contract cltID's current row for the window's starting
    // values.
    DataGrid contracts;
    contracts.open(m_dm->db(), "SELECT * FROM Contract WHERE F_cltID = :c", {{":c", cltID}});
    return std::make_unique<TfrmContractBGedit>(
        m_grid, RecordValues(*contracts.model(), 0), nullptr,
        [this, params](QString* e) { return m_grid->open(m_dm->db(), kChangesSql, params, e); },
        [this, cltID] {
            // Counted before the re-query, so m_applied records calls even if the contract row is
            // gone.
            ++m_applied;
            DataGrid now;
            // Re-reads the contract after the save, so the window sees the applied value (for
            // example, a new name for the next continuous add).
            now.open(m_dm->db(), "SELECT * FROM Contract WHERE F_cltID = :c", {{":c", cltID}});
            return RecordValues(*now.model(), 0);
        });
}

void TstChangesGui::setAfter(TfrmContractBGedit& w, const QString& value)
{
    switch (w.pages()->currentIndex()) {
    case Page::PickPage:
        w.afterList()->setEditText(value);
        break;
    case Page::DatePage:
        // An unparsable string gives an invalid QDate, which leaves the date box to the widget's
        // own handling.
        w.afterDate()->setDate(QDate::fromString(value, Qt::ISODate));
        break;
    case Page::AmountPage:
        w.afterAmount()->setValue(value.toDouble());
        break;
    default:
        w.afterText()->setText(value);
    }
}

QVariant TstChangesGui::stored(qint64 id, const QString& field)
{
    // The field name is spliced into the SQL; only column names chosen by the tests are passed.
    return m_dm->db().scalar(QString("SELECT %1 FROM t_BGrec WHERE F_ID = :id").arg(field),
                             {{":id", id}});
}

QString TstChangesGui::contractColumn(int cltID, const QString& column)
{
    bool ok = false;
    const QVariant v = m_dm->db().scalar(
        QString("SELECT %1 FROM Contract WHERE F_cltID = :c").arg(column), {{":c", cltID}}, &ok);
    return ok && v.isValid() ? v.toString() : QString("<none>");
}

int TstChangesGui::count(const QString& where)
{
    // Used with the default 1=1 to count every change record.
    return m_dm->QueryInt(QString("SELECT count(*) FROM t_BGrec WHERE %1").arg(where));
}

// One row per change item for each window form, plus one amount row. Columns hold contract 2's
// stored value, the typed after value, and the value expected in the record and the contract after
// applying.
void TstChangesGui::itemsReadAndApplyTheirContract_data()
{
    QTest::addColumn<bool>("listVariant");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("pickButtons");
    QTest::addColumn<QString>("before"); // contract 2's value as stored in the record
    QTest::addColumn<QString>("typed");  // what the operator puts into "after"
    QTest::addColumn<QString>("after");  // stored in the record and in the contract
    // Rows line up index for index with ChangeStore::items() and kColumns: row i describes item i
    // and the contract column it writes.
    struct Row
    {
        int page;
        bool buttons;
        const char* before;
        const char* typed;
        const char* after;
    };
    // The typed value is trimmed before storing: row 0 types "  新名称 " and expects "新名称" in both
    // the record and the contract.
    const Row rows[] = {
        {Page::TextPage, false, "乙合同", "  新名称 ", "新名称"},
        {Page::TextPage, true, "\\\\维修", "\\\\工程\\土建", "\\\\工程\\土建"},
        {Page::PickPage, false, "Lu", " Wang ", "Wang"},
        {Page::DatePage, false, "2024-02-03", "2024-03-01", "2024-03-01"},
        {Page::PickPage, false, "维修部", "工程部", "工程部"},
        {Page::AmountPage, false, "8000.5", "0", "0"},
        {Page::PickPage, false, "美元", "人民币", "人民币"},
        // A date not given comes as it is stored.
        {Page::DatePage, false, "1900-08-14", "2024-02-10", "2024-02-10"},
        {Page::DatePage, false, "3000-08-14", "2025-01-31", "2025-01-31"},
        {Page::TextPage, true, "甲二", "甲三", "甲三"},
        {Page::TextPage, true, "乙'二", " 乙'三 ", "乙'三"},
        {Page::TextPage, false, "内容二", "新内容", "新内容"},
    };
    // Two forms times twelve items gives 24 rows named after each item's caption; the extra amount
    // row is added below.
    for (bool list : {false, true}) {
        for (int i = 0; i < 12; ++i) {
            const Row& r = rows[i];
            QTest::addRow("%s %s", list ? "list" : "main",
                          qPrintable(ChangeStore::items().at(i).caption))
                << list << i << r.page << r.buttons << QString::fromUtf8(r.before)
                << QString::fromUtf8(r.typed) << QString::fromUtf8(r.after);
        }
    }
    // An amount keeps four decimals and no grouping.
    QTest::newRow("main amount decimals")
        << false << 5 << int(Page::AmountPage) << false << "8000.5"
        << "1234567.1234"
        << "1234567.1234";
}

// Adds a record for contract 2 with apply checked, then checks the record's fields, that contract
// 2 took the after value, and that contract 1, which shares the code HT-1, kept its value.
void TstChangesGui::itemsReadAndApplyTheirContract()
{
    QFETCH(bool, listVariant);
    QFETCH(int, item);
    QFETCH(int, page);
    QFETCH(bool, pickButtons);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    const QString column = kColumns[item];
    // Read before anything is saved, so contract 1 is later compared against its original value.
    const QString otherBefore = contractColumn(1, column);

    auto w = makeWindow(listVariant);
    w->prepare(SubRecordEdit::AddMode);
    QCOMPARE(w->windowTitle(), QString("合同变更记录 - 新增"));
    QCOMPARE(w->pages()->currentIndex(), int(Page::TextPage));
    QVERIFY(!w->applyBox()->isChecked());
    // The list form has no contract until the header is set, so contract 2 is chosen here to match
    // the main form.
    if (listVariant) {
        ContractHeader h;
        h.cltID = 2;
        h.code = "HT-1";
        h.name = "乙合同";
        w->contractHeader()->setHeader(h);
    }
    // Choosing the item selects its page and fills before and after from the contract, so both
    // start equal.
    w->itemBox()->setCurrentIndex(item);
    QCOMPARE(w->pages()->currentIndex(), page);
    QCOMPARE(!w->beforeButton()->isHidden(), pickButtons);
    QCOMPARE(!w->afterButton()->isHidden(), pickButtons);
    QCOMPARE(w->beforeValue(), before);
    QCOMPARE(w->afterValue(), before);

    setAfter(*w, typed);
    // With apply checked, the save also writes the after value into the contract column.
    w->applyBox()->setChecked(true);
    w->okButton()->click();
    // An empty message list means the save passed every check; on failure the texts shown are
    // joined into the report.
    QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->texts().join('|')));
    QCOMPARE(count(), 1);
    // The newest F_ID is the record this save inserted, since count() was just shown to be 1.
    const qint64 id = m_dm->QueryInt("SELECT max(F_ID) FROM t_BGrec");
    QCOMPARE(stored(id, "F_cltID").toInt(), 2);
    QCOMPARE(stored(id, "F_HTcode").toString(), QString("HT-1"));
    QCOMPARE(stored(id, "F_HTname").toString(), QString("乙合同"));
    QCOMPARE(stored(id, "F_BGitem").toString(), ChangeStore::items().at(item).caption);
    QCOMPARE(stored(id, "F_BGbegin").toString(), before);
    QCOMPARE(stored(id, "F_BGend").toString(), after);
    // A new record has no approver, and its approval date reads back as 1900-08-14.
    QCOMPARE(stored(id, "F_PZemp").toString(), QString());
    QCOMPARE(stored(id, "F_PZdate").toString(), QString("1900-08-14"));
    QCOMPARE(stored(id, "F_operName").toString(), QString("admin"));
    QCOMPARE(stored(id, "F_editDate").toString(), QString("2024-05-20"));
    // The contract took the after value; the other one of the same code did not.
    QCOMPARE(contractColumn(2, column), after);
    QCOMPARE(contractColumn(1, column), otherBefore);
    // Only the main form has a re-read callback, so a successful apply counts once there and not
    // at all in the list form.
    QCOMPARE(m_applied, listVariant ? 0 : 1);
}

// Each row leaves the after value equal to contract 1's value once trimmed or compared as a
// number; an empty typed value means after stays as read.
void TstChangesGui::unchangedValueRefused_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed"); // empty: after left as read
    QTest::newRow("amount 12000 as read") << 5 << QString();
    // Differs from 12000 only below the fourth decimal and is still refused as unchanged.
    QTest::newRow("amount same number") << 5 << "12000.00001";
    QTest::newRow("name with blanks") << 0 << "  甲合同 ";
    QTest::newRow("department picked again") << 4 << " 工程部";
    QTest::newRow("date as read") << 3 << QString();
}

// Saving with before equal to after must show the refusal message as information and insert
// nothing.
void TstChangesGui::unchangedValueRefused()
{
    QFETCH(int, item);
    QFETCH(QString, typed);
    auto w = makeWindow(false, 1);
    w->prepare(SubRecordEdit::AddMode);
    w->itemBox()->setCurrentIndex(item);
    // The amount box must read the stored 12000 as a number for the comparison to hold.
    if (item == 5)
        QCOMPARE(w->beforeAmount()->value(), 12000.0);
    if (!typed.isEmpty())
        setAfter(*w, typed);
    w->applyBox()->setChecked(true);
    w->okButton()->click();
    QCOMPARE(m_ui->texts(), QStringList{"变更前项目和变更后项目不能相同！"});
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    QCOMPARE(count(), 0);
}

// Runs the modify path once per window form on the same seeded record.
void TstChangesGui::modifyRewritesOperatorKeepsApproval_data()
{
    QTest::addColumn<bool>("listVariant");
    QTest::newRow("main") << false;
    QTest::newRow("list") << true;
}

// Modifies a seeded record. The operator and edit date are rewritten from the session and clock,
// while approver, approval date, contract link and before/after values stay as stored.
void TstChangesGui::modifyRewritesOperatorKeepsApproval()
{
    QFETCH(bool, listVariant);
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO t_BGrec(F_cltID, F_HTcode, F_HTname, F_STdate, F_BGitem, F_BGbegin, "
        "F_BGend, F_BGreason, F_STemp, F_memo1, F_PZemp, F_PZdate, F_operName, F_editDate, "
        "F_BGdate) VALUES(2, 'HT-1', '乙合同', '2024-04-01', '所属部门', '维修部', '工程部', "
        "'调整', 'Lu', '备注', 'Boss', '2024-04-03', 'Li', '2024-04-02', '2024-04-05')"));
    const qint64 id = m_dm->QueryInt("SELECT max(F_ID) FROM t_BGrec");
    auto w = makeWindow(listVariant);
    // ModifyMode loads the grid's current row, so the seeded record must be made current before
    // prepare.
    m_grid->setCurrentRow(m_grid->model()->findRow("F_ID", id));
    w->prepare(SubRecordEdit::ModifyMode);
    QCOMPARE(w->windowTitle(), QString("合同变更记录 - 修改"));
    // The department item is a pick-list item, so reading the record shows the pick page with both
    // stored values.
    QCOMPARE(w->pages()->currentIndex(), int(Page::PickPage));
    QCOMPARE(w->beforeList()->currentText(), QString("维修部"));
    QCOMPARE(w->afterList()->currentText(), QString("工程部"));
    QCOMPARE(w->operNameEdit()->text(), QString("Li"));
    QCOMPARE(w->editDateEdit()->text(), QString("2024-04-02"));
    QCOMPARE(w->applyDateEdit()->date(), QDate(2024, 4, 1));
    QCOMPARE(w->changeDateEdit()->date(), QDate(2024, 4, 5));
    QCOMPARE(w->applicantBox()->currentText(), QString("Lu"));
    if (listVariant)
        QCOMPARE(w->contractHeader()->selectedContract(), 2);
    // Only the reason changes; it is saved trimmed.
    w->reasonEdit()->setPlainText(" 部门合并 ");
    w->okButton()->click();
    QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->texts().join('|')));
    QCOMPARE(count(), 1);
    QCOMPARE(stored(id, "F_BGreason").toString(), QString("部门合并"));
    QCOMPARE(stored(id, "F_operName").toString(), QString("admin"));
    QCOMPARE(stored(id, "F_editDate").toString(), QString("2024-05-20"));
    QCOMPARE(stored(id, "F_PZemp").toString(), QString("Boss"));
    QCOMPARE(stored(id, "F_PZdate").toString(), QString("2024-04-03"));
    QCOMPARE(stored(id, "F_cltID").toInt(), 2);
    QCOMPARE(stored(id, "F_BGbegin").toString(), QString("维修部"));
    QCOMPARE(stored(id, "F_BGend").toString(), QString("工程部"));
    // Not applied: the contract stays.
    QCOMPARE(contractColumn(2, "F_dept"), QString("维修部"));
}

// An item typed by hand, outside the twelve: it shows the text page with nothing looked up, cannot
// be applied to the contract, and saves as a record once apply is off.
void TstChangesGui::itemOutsideTheTwelve()
{
    auto w = makeWindow(false);
    w->prepare(SubRecordEdit::AddMode);
    // Starting on the amount page shows that typing an unknown item switches back to the text
    // page.
    w->itemBox()->setCurrentIndex(5); // the amount page first
    QCOMPARE(w->pages()->currentIndex(), int(Page::AmountPage));
    w->itemBox()->setEditText(" 工期 ");
    QCOMPARE(w->pages()->currentIndex(), int(Page::TextPage));
    QVERIFY(w->beforeButton()->isHidden());
    QCOMPARE(w->beforeText()->text(), QString()); // nothing looked up
    // The same text before and after passes.
    w->beforeText()->setText(" 30天 ");
    w->afterText()->setText("30天");
    w->applyBox()->setChecked(true);
    w->okButton()->click();
    // Apply is refused for an item with no contract column, and the equal before and after values
    // did not stop the check from getting this far.
    QCOMPARE(m_ui->texts(), QStringList{"该变更项目不能应用到合同台帐中！"});
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    QCOMPARE(count(), 0);

    m_ui->clear();
    // Without apply the same values save as a plain record.
    w->applyBox()->setChecked(false);
    w->okButton()->click();
    QVERIFY(m_ui->messages().isEmpty());
    const qint64 id = m_dm->QueryInt("SELECT max(F_ID) FROM t_BGrec");
    QCOMPARE(stored(id, "F_BGitem").toString(), QString("工期"));
    // Both values are stored trimmed.
    QCOMPARE(stored(id, "F_BGbegin").toString(), QString("30天"));
    QCOMPARE(stored(id, "F_BGend").toString(), QString("30天"));

    // Read back, it shows on the text page.
    auto again = makeWindow(false);
    m_grid->setCurrentRow(m_grid->model()->findRow("F_ID", id));
    again->prepare(SubRecordEdit::ModifyMode);
    QCOMPARE(again->pages()->currentIndex(), int(Page::TextPage));
    QCOMPARE(again->beforeText()->text(), QString("30天"));
}

// The list form needs a contract: choosing an item or saving without one is refused, and with a
// contract a blank item is refused.
void TstChangesGui::listVariantNeedsAContract()
{
    auto w = makeWindow(true);
    w->prepare(SubRecordEdit::AddMode);
    // -1 is how the header reports that no contract is chosen.
    QCOMPARE(w->contractHeader()->selectedContract(), -1);
    w->itemBox()->setCurrentIndex(5);
    QCOMPARE(m_ui->texts(), QStringList{"当前合同不能为空！"});
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    // The refused item choice leaves the window on the text page.
    QCOMPARE(w->pages()->currentIndex(), int(Page::TextPage));

    m_ui->clear();
    w->okButton()->click();
    QCOMPARE(m_ui->texts(), QStringList{"合同名称不能为空！"});
    QCOMPARE(count(), 0);

    // With a contract the item must be given.
    m_ui->clear();
    ContractHeader h;
    h.cltID = 1;
    h.code = "HT-1";
    h.name = "甲合同";
    w->contractHeader()->setHeader(h);
    // An item of blanks only counts as empty.
    w->itemBox()->setEditText("  ");
    w->okButton()->click();
    QCOMPARE(m_ui->texts(), QStringList{"当前合同变更项目不能为空！"});
    QCOMPARE(count(), 0);
}

// Pick buttons: the type item uses the pick-tree hook, the first party uses the counterpart
// picker, and removing that picker hides its buttons while the type's stay.
void TstChangesGui::pickButtons()
{
    auto w = makeWindow(false);
    w->prepare(SubRecordEdit::AddMode);
    int calls = 0;
    QList<int> modes;
    QString answer;
    // Returning the current text when no answer is set mimics closing the tree without a choice.
    setPickTreeNodeHook([&](int mode, const QString& current) {
        ++calls;
        modes << mode;
        return answer.isEmpty() ? current : answer;
    });
    // Item 1, the contract type, shows pick buttons.
    w->itemBox()->setCurrentIndex(1);
    // Closed without a choice: the box keeps its text.
    w->afterButton()->click();
    QCOMPARE(w->afterText()->text(), QString("\\\\维修"));
    answer = "\\\\工程\\装修";
    w->afterButton()->click();
    QCOMPARE(w->afterText()->text(), answer);
    QCOMPARE(w->beforeText()->text(), QString("\\\\维修"));
    QCOMPARE(calls, 2);
    QCOMPARE(modes, (QList<int>{2, 2})); // the contract-type tree

    // Item 9 is the first party; its buttons go to the counterpart picker registered in init.
    w->itemBox()->setCurrentIndex(9);
    m_counterpart = "新甲方";
    w->beforeButton()->click();
    QCOMPARE(w->beforeText()->text(), QString("新甲方"));
    QCOMPARE(w->afterText()->text(), QString("甲二"));
    m_counterpart.clear();
    // An empty picker answer leaves the after box as it was.
    w->afterButton()->click();
    QCOMPARE(w->afterText()->text(), QString("甲二"));

    // Without the counterpart picker its buttons go; the type's stay.
    PickerRegistry::set(PickerRegistry::CounterpartName, {});
    QVERIFY(w->beforeButton()->isHidden());
    w->itemBox()->setCurrentIndex(1);
    QVERIFY(!w->beforeButton()->isHidden());
    w->itemBox()->setCurrentIndex(2);
    QVERIFY(w->beforeButton()->isHidden());
    // The pick lists are the item's code list, read on focus.
    QCOMPARE(w->afterList()->key(), QString("empname"));
    w->itemBox()->setCurrentIndex(6);
    QCOMPARE(w->afterList()->key(), QString("priceunit"));
    // The after list starts on contract 2's stored price unit.
    QCOMPARE(w->afterList()->currentText(), QString("美元"));
}

// Long values. A 300-character content passes through before, after and the contract whole. A
// 60-character after value is refused on apply, where the message names a 50-character limit, and
// is stored once apply is off. A 60-character applicant is refused outright.
void TstChangesGui::longValues()
{
    // The contract's main content is long text: before and after keep it whole.
    const QString content = QString(300, QChar(u'长'));
    QVERIFY(
        m_dm->db().exec("UPDATE Contract SET F_memo1 = :m WHERE F_cltID = 2", {{":m", content}}));
    auto w = makeWindow(false);
    w->prepare(SubRecordEdit::AddMode);
    w->itemBox()->setCurrentIndex(11);
    QCOMPARE(w->beforeValue(), content);
    w->afterText()->setText(content + "改");
    w->applyBox()->setChecked(true);
    w->okButton()->click();
    QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->texts().join('|')));
    const qint64 id = m_dm->QueryInt("SELECT max(F_ID) FROM t_BGrec");
    QCOMPARE(stored(id, "F_BGbegin").toString(), content);
    QCOMPARE(stored(id, "F_BGend").toString(), content + "改");
    QCOMPARE(contractColumn(2, "F_memo1"), content + "改");

    // A salesman longer than the contract takes is refused when applied,
    // naming the limit, and stored as a record alone.
    m_ui->clear();
    auto again = makeWindow(false);
    again->prepare(SubRecordEdit::AddMode);
    again->itemBox()->setCurrentIndex(2);
    // Sixty characters, ten over the limit the message names.
    const QString name = QString(60, QChar(u'名'));
    again->afterList()->setEditText(name);
    again->applyBox()->setChecked(true);
    again->okButton()->click();
    QCOMPARE(m_ui->texts(), QStringList{"变更后不能超过50个字符！"});
    // Only the earlier long-content record exists, so the refused apply inserted nothing.
    QCOMPARE(count(), 1);
    QCOMPARE(contractColumn(2, "F_empName"), QString("Lu"));
    m_ui->clear();
    again->applyBox()->setChecked(false);
    again->okButton()->click();
    QVERIFY(m_ui->messages().isEmpty());
    // The full 60-character value was stored, not a shortened one.
    QCOMPARE(count(QString("F_BGend = '%1'").arg(name)), 1);

    // An applicant picked from a longer list entry is refused, not cut.
    m_ui->clear();
    auto third = makeWindow(false);
    third->prepare(SubRecordEdit::AddMode);
    third->itemBox()->setCurrentIndex(0);
    third->afterText()->setText("新名");
    third->applicantBox()->setEditText(name);
    third->okButton()->click();
    QCOMPARE(m_ui->texts(), QStringList{"申请人不能超过50个字符！"});
    // The refused applicant added no third record.
    QCOMPARE(count(), 2);
}

// Four ways to make the contract update fail, each tried while adding and while modifying.
void TstChangesGui::failedApplyLeavesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("modify");
    for (bool modify : {false, true}) {
        const char* mode = modify ? "modify" : "add";
        QTest::addRow("trigger %s", mode) << "trigger" << modify;
        QTest::addRow("renamed column %s", mode) << "rename" << modify;
        QTest::addRow("injected %s", mode) << "inject" << modify;
        QTest::addRow("contract gone %s", mode) << "gone" << modify;
    }
}

// Each fault makes the contract update fail during the save. The error message must show, the
// change record must be as before the save, the contract must keep its department, and the window
// must keep what was typed.
void TstChangesGui::failedApplyLeavesNothing()
{
    QFETCH(QString, fault);
    QFETCH(bool, modify);
    qint64 id = 0;
    if (modify) {
        QVERIFY(m_dm->ExecSql("INSERT INTO t_BGrec(F_cltID, F_HTcode, F_HTname, F_BGitem, "
                              "F_BGbegin, F_BGend, F_operName, F_editDate) VALUES(2, 'HT-1', "
                              "'乙合同', '所属部门', '维修部', '工程部', 'Li', '2024-04-02')"));
        id = m_dm->QueryInt("SELECT max(F_ID) FROM t_BGrec");
    }
    auto w = makeWindow(false);
    if (modify)
        m_grid->setCurrentRow(m_grid->model()->findRow("F_ID", id));
    w->prepare(modify ? SubRecordEdit::ModifyMode : SubRecordEdit::AddMode);
    w->itemBox()->setCurrentIndex(4);
    w->afterList()->setEditText("财务部");
    w->reasonEdit()->setPlainText("改过");
    w->applyBox()->setChecked(true);
    // failOn adds a database trigger that raises an error on Contract updates.
    if (fault == "trigger") {
        QVERIFY(failOn(m_dm->db(), "Contract", "UPDATE", "contract locked", "no_change"));
    } else if (fault == "rename") {
        // The update names F_dept, which no longer exists under that name.
        QVERIFY(m_dm->ExecSql("ALTER TABLE Contract RENAME COLUMN F_dept TO F_dept_old"));
    } else if (fault == "inject") {
        // Every statement starting with "update Contract" is made to fail before it runs.
        m_dm->db().setFailureInjector(
            [](const QString& sql) { return sql.startsWith("update Contract"); });
    } else {
        // Moving contract 2 to link number 7 leaves the update with no row to change, which the
        // save must also treat as failure.
        QVERIFY(m_dm->ExecSql("UPDATE Contract SET F_cltID = 7 WHERE F_cltID = 2"));
    }
    w->okButton()->click();
    QCOMPARE(m_ui->lastText(), QString("保存失败，请检测数据库连接！"));
    QCOMPARE(m_ui->lastKind(), int(mkError));
    // Adding leaves no record; modifying leaves the seeded one, whose after value is checked next.
    QCOMPARE(count(), modify ? 1 : 0);
    if (modify)
        QCOMPARE(stored(id, "F_BGend").toString(), QString("工程部"));
    // Cleared before reading back, so the checks below are not failed by the injector.
    m_dm->db().setFailureInjector({});
    if (fault == "rename")
        QVERIFY(m_dm->ExecSql("ALTER TABLE Contract RENAME COLUMN F_dept_old TO F_dept"));
    // In the gone case the contract now lives under 7, and it must still hold its original
    // department.
    QCOMPARE(contractColumn(fault == "gone" ? 7 : 2, "F_dept"), QString("维修部"));
    // The window keeps what was entered.
    QCOMPARE(w->afterList()->currentText(), QString("财务部"));
    QCOMPARE(w->mode(), modify ? SubRecordEdit::ModifyMode : SubRecordEdit::AddMode);
    // No re-read happens after a failed apply.
    QCOMPARE(m_applied, 0);
}

// With continuous add on, an applied save stays in add mode, clears the item, and shows the
// re-read contract, so the next record starts from the new values.
void TstChangesGui::continuousAddShowsTheAppliedContract()
{
    auto w = makeWindow(false);
    w->prepare(SubRecordEdit::AddMode);
    // Continuous add is on by default in add mode.
    QVERIFY(w->continuousAdd()->isChecked());
    w->itemBox()->setCurrentIndex(0);
    w->afterText()->setText("丙合同");
    w->applyBox()->setChecked(true);
    w->okButton()->click();
    QCOMPARE(m_applied, 1);
    QCOMPARE(w->mode(), SubRecordEdit::AddMode);
    QCOMPARE(w->pages()->currentIndex(), int(Page::TextPage));
    QCOMPARE(w->itemBox()->currentText(), QString());
    // The summary shows the contract as re-read after the apply.
    QVERIFY(w->summaryBox()->toPlainText().contains("丙合同"));
    // The next record of the same contract copies its new name.
    w->itemBox()->setCurrentIndex(0);
    // The before value now comes from the applied contract, not the one the window first opened
    // with.
    QCOMPARE(w->beforeValue(), QString("丙合同"));
    w->afterText()->setText("丁合同");
    w->applyBox()->setChecked(false);
    w->okButton()->click();
    // The second record stores the contract's new name as F_HTname.
    QCOMPARE(count("F_HTname = '丙合同'"), 1);
    // Apply was off for the second save, so there is no second re-read.
    QCOMPARE(m_applied, 1);
}

// Saves a window image for one item of each page kind (text, pick list, date, amount) in both
// forms, filling the list form's header with contract 2's details.
void TstChangesGui::screenshots()
{
    SCREENSHOTS_ONLY();
    const struct
    {
        int item;
        const char* name;
    } shots[] = {{9, "text"}, {4, "picklist"}, {7, "date"}, {5, "amount"}};
    for (bool list : {false, true}) {
        for (const auto& s : shots) {
            auto w = makeWindow(list);
            w->prepare(SubRecordEdit::AddMode);
            if (list) {
                ContractHeader h;
                h.cltID = 2;
                h.code = "HT-1";
                h.name = "乙合同";
                h.type = "\\\\维修";
                h.signDate = "2024-02-03";
                h.totalPrice = 8000.5;
                h.priceUnit = "美元";
                h.dept = "维修部";
                h.status = "执行中";
                h.empName = "Lu";
                w->contractHeader()->setHeader(h);
            }
            w->itemBox()->setCurrentIndex(s.item);
            w->applicantBox()->setEditText("Lu");
            w->reasonEdit()->setPlainText("合同双方协商一致。");
            w->show();
            // Files are named by the window's object name and the page kind, so the two forms do
            // not overwrite each other.
            saveScreenshot(w.get(), QString("%1-%2").arg(w->objectName(), s.name));
        }
    }
}

// QTEST_MAIN creates the application object the widgets need.
QTEST_MAIN(TstChangesGui)
#include "tst_changes_gui.moc"
