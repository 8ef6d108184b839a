/*
 * Drives the three shipment windows through their public controls against a fresh data fixture per
 * test, with the clock pinned so shipment codes are predictable. init seeds two contracts,
 * contract goods for contract 1 only, an admin session and a fake goods picker that records each
 * target it is called with and adds the m_goods lines; cleanup unregisters the pickers and closes
 * any modal window before the fixture. Tests seed rows with addShipment and addLine, act on
 * TFrmOutXiaoshouDeptGl, TfrmHTFHedit or TfrmOutXiaoShouDeptCX, and check both widgets and tables
 * through count and value. Dialog answers and messages pass through m_ui.
 */
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/GridLayoutStore.h"
#include "common/PickerRegistry.h"
#include "contracts/TDlgContractXz.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/ScriptedDialogs.h"
#include "shipments/ShipmentStore.h"
#include "shipments/TfrmHTFHedit.h"
#include "shipments/TfrmOutXiaoShouDeptCX.h"
#include "shipments/TFrmOutXiaoshouDeptGl.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Every test's clock starts on this day at 9:00, so a new shipment's code carries this day and its
// numbering within the day starts at 001.
const QDate kToday(2024, 5, 20);

} // namespace

// The shipment management window, the shipment edit window of the main
// window's shipment page, and the shipment query.
class TstShipmentsGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Management window
    void managementCodesTotalsAndLines();
    void managementNeedsAContract();
    void positioning_data();
    void positioning();
    void modifyMovesToAnotherContract();
    void managementSaveFailureKeepsPendingLines();
    void deleteFailureChangesNothing();
    void cancelDropsPendingLines();
    // Edit window
    void editAddsShipmentWithContractGoods();
    void editWithoutContractGoodsRefusesPicking();
    void editSaveFailureKeepsPendingLines();
    void editModifyKeepsContractAndMark();
    // Query window
    void queryWindowListsAndOpensShipment();
    void goodsCodeButtonOnlyWhileRegistered();

    void screenshotsOnDemoData();

private:
    void addShipment(const QString& code, int cltID, const QString& editDate,
                     const QString& shDate = "1900-08-14");
    void addLine(const QString& code, const QString& goods, double amount, double price);
    int count(const QString& table, const QString& where = "1=1");
    QString value(const QString& sql, const SqlParams& params = {});
    // Answers the next contract selection dialog with the contract of the code.
    void chooseContractNext(const QString& code);

    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    // What the fake goods picker adds on each call, and the targets it saw.
    QList<GoodsLineValues> m_goods;
    QList<GoodsLineTarget> m_targets;
};

void TstShipmentsGui::initTestCase()
{
    // Keeps what the windows write through standard paths out of the user's real locations.
    QStandardPaths::setTestModeEnabled(true);
}

void TstShipmentsGui::init()
{
    // Set before any window is built: the management window proposes a code from this moment when
    // shown, and each save stamps its entry day from it.
    Clock::setNow(QDateTime(kToday, QTime(9, 0)));
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    // Contract 1 carries the project fields the query window shows, contract 2 has none; only
    // contract 1 gets contract goods below, which editWithoutContractGoodsRefusesPicking relies
    // on.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO Contract(F_cltID, F_code, F_name, F_type, F_date, F_GCcode, F_GCname) "
        "VALUES(1, 'HT-1', '供货合同', '\\工程', '2024-01-02', 'GC1', '一号楼'), "
        "(2, 'HT-2', '维修合同', '\\维修', '2024-02-03', '', '')"));
    QVERIFY(
        m_dm->ExecSql("INSERT INTO t_GDrec(F_cltID, F_GDcode, F_GDname) VALUES(1, 'G1', '钢管')"));
    // New and edited shipments store this session's user as their operator.
    EstablishSession(*m_dm, "admin");
    // Picked lines arrive with amount 1 at these prices, 10 and 2.5, as the totals checked below
    // bear out; a test shrinks this list to pick fewer lines.
    m_goods = {{"G1", "钢管", "X型", "DN50", "米", 10}, {"G2", "钢板", "Y型", "5mm", "张", 2.5}};
    m_targets.clear();
    // Replaces the goods picker for every window under test, so picking never opens a dialog.
    PickerRegistry::setGoodsLines([this](const GoodsLineTarget& target, QWidget*) {
        m_targets << target;
        for (const GoodsLineValues& g : m_goods)
            target.addLine(g);
    });
    // Drops what was recorded while the fixture was set up, so later checks of lastText and texts
    // see only the test's own messages.
    m_ui->clear();
}

void TstShipmentsGui::cleanup()
{
    // Both pickers are unregistered so the next test, goodsCodeButtonOnlyWhileRegistered among
    // them, starts with none.
    PickerRegistry::setGoodsLines({});
    PickerRegistry::set(PickerRegistry::Goods, {});
    // Modal windows are closed before the fixture so no window outlives the data module it was
    // built on.
    closeModalWindows();
    closeDataFixture(m_exe, m_ui, m_dm);
    // Unpins the clock set in init.
    Clock::reset();
}

void TstShipmentsGui::addShipment(const QString& code, int cltID, const QString& editDate,
                                  const QString& shDate)
{
    // The entry day fills both F_FHdate and F_editDate; F_mainID -1 is what a new shipment saved
    // from the edit window also gets, and the zero total stays until a window saves and recomputes
    // it, as modifyMovesToAnotherContract shows.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHrec(F_cltID, F_code, F_FHemp, F_FHdate, F_SHdate, "
                          "F_editDate, F_operName, F_mainID, F_totalPrice) VALUES(:c, :code, "
                          "'张三', :e, :sh, :e, '李四', -1, 0)",
                          {{":c", cltID}, {":code", code}, {":e", editDate}, {":sh", shDate}}));
}

void TstShipmentsGui::addLine(const QString& code, const QString& goods, double amount,
                              double price)
{
    // The goods code doubles as its name, and the line total is stored as amount times price, e.g.
    // 2 at 5 gives 10.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO t_FHdetail(F_code, F_GDcode, F_GDname, F_amount, F_price, "
        "F_totalprice) VALUES(:c, :g, :g, :a, :p, :t)",
        {{":c", code}, {":g", goods}, {":a", amount}, {":p", price}, {":t", amount * price}}));
}

int TstShipmentsGui::count(const QString& table, const QString& where)
{
    // Both parts are pasted into the SQL text unbound, so where must be a complete condition with
    // its own quoting; the default counts every row.
    return m_dm->QueryInt(QString("SELECT count(*) FROM %1 WHERE %2").arg(table, where));
}

QString TstShipmentsGui::value(const QString& sql, const SqlParams& params)
{
    return m_dm->QueryString(sql, params);
}

void TstShipmentsGui::chooseContractNext(const QString& code)
{
    // A zero-delay timer fires only once the contract dialog's modal loop is running, so this must
    // be called just before the click or call that opens that dialog; it then types the code and
    // confirms.
    QTimer::singleShot(0, [code] {
        auto* d = qobject_cast<TDlgContractXz*>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->codeEdit()->setText(code);
        d->findChild<QPushButton*>("btnOK")->click();
    });
}

// ---- Management window

void TstShipmentsGui::managementCodesTotalsAndLines()
{
    TFrmOutXiaoshouDeptGl w;
    w.show();
    QVERIFY(!w.isEditing());
    // An empty day shows a blank shipment with the code it would get.
    QCOMPARE(w.codeEdit()->text(), QString("FH-20240520-001"));
    // There is nothing to save until a shipment is being added or modified.
    QVERIFY(!w.command("tbSave")->isEnabled());

    struct Step
    {
        QDate day;
        QString code;
    };
    // Two saves on the same day take 001 then 002, and moving the clock to the next day restarts
    // the numbering at 001.
    const QList<Step> steps = {{kToday, "FH-20240520-001"},
                               {kToday, "FH-20240520-002"},
                               {kToday.addDays(1), "FH-20240521-001"}};
    for (const Step& step : steps) {
        // The clock moves before tbAdd because both the proposed code and the entry day come from
        // it.
        Clock::setNow(QDateTime(step.day, QTime(10, 0)));
        w.command("tbAdd")->trigger();
        QVERIFY(w.isEditing());
        QCOMPARE(w.operNameEdit()->text(), QString("admin"));
        QCOMPARE(w.linesGrid()->model()->rowCount(), 1); // an empty line to start with
        // Queued before the click so the timer finds the dialog the click opens.
        chooseContractNext("HT-1");
        w.findChild<QPushButton*>("btnSelectContract")->click();
        QCOMPARE(w.contractNameEdit()->text(), QString("供货合同"));
        w.shipperBox()->setCurrentText("张三");
        // "增行" by the header picks goods as the name button does.
        w.findChild<QPushButton*>("btnAddLine")->click();
        RecordModel* lines = w.linesGrid()->model();
        // The starting empty line plus the two picked goods.
        QCOMPARE(lines->rowCount(), 3);
        lines->setValue(1, "F_amount", 3);  // 30
        lines->setValue(2, "F_amount", -2); // -5: a return
        // Saving drops the empty line and totals the rest: 3 × 10 plus -2 × 2.5 gives 30 - 5 = 25.
        QVERIFY(w.saveShipment());
        QVERIFY(!w.isEditing());
        QCOMPARE(w.codeEdit()->text(), step.code);
        const SqlParams code{{":c", step.code}};
        QCOMPARE(value("SELECT F_totalPrice FROM t_FHrec WHERE F_code = :c", code), QString("25"));
        QCOMPARE(value("SELECT F_operName FROM t_FHrec WHERE F_code = :c", code), QString("admin"));
        // No receipt date was set, so the value kept for an unset receipt date is written.
        QCOMPARE(value("SELECT F_SHdate FROM t_FHrec WHERE F_code = :c", code),
                 QString("1900-08-14"));
        // The entry date is the clock's day at save time, which differs from kToday in the last
        // step.
        QCOMPARE(value("SELECT F_editDate FROM t_FHrec WHERE F_code = :c", code),
                 step.day.toString("yyyy-MM-dd"));
        QCOMPARE(value("SELECT count(*) FROM t_FHdetail WHERE F_code = :c", code), QString("2"));
        QCOMPARE(w.entryDateEdit()->date(), step.day);
        // The shown lines are the stored ones; the return is drawn red.
        QCOMPARE(lines->rowCount(), 2);
        QVERIFY(!lines->hasPendingChanges());
        // Only two rows remain, so the other row is 1 - ret whichever order the lines come back
        // in.
        const int ret = lines->findRow("F_GDcode", "G2");
        QCOMPARE(lines->data(lines->index(ret, 0), Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::red));
        QVERIFY(!lines->data(lines->index(1 - ret, 0), Qt::ForegroundRole).isValid());
        QCOMPARE(lines->columnSum(lines->columnOfField("F_totalPrice")), 25.0);
    }
    // One pick per step, each made through btnAddLine.
    QCOMPARE(m_targets.size(), 3);
    QCOMPARE(m_targets.first().mode, int(GoodsLineTarget::ShipmentManagementLines));
    QCOMPARE(count("t_FHrec"), 3);
}

void TstShipmentsGui::managementNeedsAContract()
{
    TFrmOutXiaoshouDeptGl w;
    w.show();
    w.addShipment();
    w.shipperBox()->setCurrentText("张三");
    // The contract check shows an information message rather than an error, writes nothing and
    // leaves the window editing.
    QVERIFY(!w.saveShipment());
    QCOMPARE(m_ui->lastText(), QString("合同名称不能为空！"));
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    QVERIFY(w.isEditing());
    QCOMPARE(count("t_FHrec"), 0);
}

void TstShipmentsGui::positioning_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QDate>("changedDay"); // invalid: no change
    QTest::addColumn<QString>("shown");
    // d19 holds three shipments of contract 1 and d20, which is kToday, two of contract 2; only
    // the second shipment of d19 has a line.
    const QDate d19(2024, 5, 19), d20(2024, 5, 20);
    // position is the code to land on when the window opens; after a day change it is found only
    // if the new day holds it, otherwise the first row is current, and with no code the last row.
    QTest::newRow("no code: last row") << d19 << "" << QDate() << "FH-20240519-003";
    QTest::newRow("code of the day") << d19 << "FH-20240519-002" << QDate() << "FH-20240519-002";
    QTest::newRow("code after a date change elsewhere: first row")
        << d19 << "FH-20240519-002" << d20 << "FH-20240520-001";
    QTest::newRow("no code after a date change: last row") << d19 << "" << d20 << "FH-20240520-002";
    QTest::newRow("code after changing back to its day")
        << d20 << "FH-20240519-002" << d19 << "FH-20240519-002";
    // A day with no shipments shows a blank whose proposed code counts the clock's day, not the
    // shown day: kToday already has 001 and 002, so the blank gets 003.
    QTest::newRow("empty day shows a blank") << d19 << "" << QDate(2024, 5, 1) << "FH-20240520-003";
}

void TstShipmentsGui::positioning()
{
    QFETCH(QDate, day);
    QFETCH(QString, position);
    QFETCH(QDate, changedDay);
    QFETCH(QString, shown);
    for (const char* code : {"FH-20240519-001", "FH-20240519-002", "FH-20240519-003"})
        addShipment(code, 1, "2024-05-19");
    for (const char* code : {"FH-20240520-001", "FH-20240520-002"})
        addShipment(code, 2, "2024-05-20");
    addLine("FH-20240519-002", "G1", 4, 1);
    TFrmOutXiaoshouDeptGl w;
    // Entry date and position are set before show, which loads the day and places the current row.
    w.setEntryDate(day);
    w.setPositionCode(position);
    w.show();
    // Changed after show, so the window reloads for the new day while the position code is still
    // set.
    if (changedDay.isValid())
        w.entryDateEdit()->setDate(changedDay);
    QCOMPARE(w.codeEdit()->text(), shown);
    // Only the second shipment of d19 has a line; the blank and every other shipment show none.
    QCOMPARE(w.linesGrid()->model()->rowCount(), shown == "FH-20240519-002" ? 1 : 0);
    // Shipments of d19 belong to contract 1, whose name the header shows.
    if (shown.startsWith("FH-20240519"))
        QCOMPARE(w.contractNameEdit()->text(), QString("供货合同"));
}

void TstShipmentsGui::modifyMovesToAnotherContract()
{
    // Stored with a receipt date, so the receipt date box opens checked.
    addShipment("FH-20240520-001", 1, "2024-05-20", "2024-05-25");
    addLine("FH-20240520-001", "G1", 2, 5);
    TFrmOutXiaoshouDeptGl w;
    w.show();
    QVERIFY(w.receiptDateEdit()->isChecked());
    w.command("tbModify")->trigger();
    QVERIFY(w.isEditing());
    chooseContractNext("HT-2");
    w.pickContract();
    QCOMPARE(w.contractCodeEdit()->text(), QString("HT-2"));
    // Unchecking makes the save store the value kept for an unset receipt date, as the F_SHdate
    // check below shows.
    w.receiptDateEdit()->setChecked(false);
    QVERIFY(w.saveShipment());
    // The same row moves to contract 2 rather than a new one being added, and its one line goes
    // along under the unchanged code.
    QCOMPARE(count("t_FHrec", "F_cltID = 2"), 1);
    QCOMPARE(count("t_FHrec"), 1);
    QCOMPARE(count("t_FHdetail", "F_code = 'FH-20240520-001'"), 1);
    // The operator who entered it stays; the code stays.
    QCOMPARE(value("SELECT F_operName FROM t_FHrec"), QString("李四"));
    QCOMPARE(value("SELECT F_SHdate FROM t_FHrec"), QString("1900-08-14"));
    // addShipment stored a zero total; the save recomputed it from the line, 2 × 5 = 10.
    QCOMPARE(value("SELECT F_totalPrice FROM t_FHrec"), QString("10"));
    QCOMPARE(w.codeEdit()->text(), QString("FH-20240520-001"));
    QCOMPARE(w.contractNameEdit()->text(), QString("维修合同"));
}

void TstShipmentsGui::managementSaveFailureKeepsPendingLines()
{
    TFrmOutXiaoshouDeptGl w;
    w.show();
    w.addShipment();
    chooseContractNext("HT-1");
    w.pickContract();
    w.shipperBox()->setCurrentText("张三");
    w.pickGoodsLines();
    // failOn makes every INSERT into t_FHrec fail with this text until stopFailing removes it by
    // the same name.
    QVERIFY(failOn(m_dm->db(), "t_FHrec", "INSERT", "header refused", "no_header"));
    QVERIFY(!w.saveShipment());
    QCOMPARE(m_ui->lastText(), QString("保存失败，请检测数据库连接！"));
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QVERIFY(m_ui->lastDetails().contains("header refused"));
    // No detail rows either, though only the header insert was made to fail: lines and header are
    // stored together or not at all.
    QCOMPARE(count("t_FHdetail"), 0);
    QCOMPARE(count("t_FHrec"), 0);
    // The window stays editing with the two picked lines still unsaved, so the same save can be
    // retried.
    QVERIFY(w.isEditing());
    QCOMPARE(w.linesGrid()->model()->rowCount(), 2);
    QVERIFY(w.linesGrid()->model()->hasPendingChanges());
    QVERIFY(stopFailing(m_dm->db(), "t_FHrec", "no_header"));
    QVERIFY(w.saveShipment());
    QCOMPARE(count("t_FHdetail"), 2);
    // The retry still takes the day's first code, since the failed attempt stored nothing.
    QCOMPARE(count("t_FHdetail", "F_code = 'FH-20240520-001'"), 2);
    QCOMPARE(count("t_FHrec"), 1);
}

void TstShipmentsGui::deleteFailureChangesNothing()
{
    addShipment("FH-20240520-001", 1, "2024-05-20");
    addShipment("FH-20240520-002", 1, "2024-05-20");
    addLine("FH-20240520-001", "G1", 1, 1);
    addLine("FH-20240520-002", "G1", 1, 1);
    addLine("FH-20240520-002", "G2", 1, 1);
    TFrmOutXiaoshouDeptGl w;
    w.show();
    // The window opens on the last shipment of the day.
    QCOMPARE(w.codeEdit()->text(), QString("FH-20240520-002"));
    QVERIFY(failOn(m_dm->db(), "t_FHrec", "DELETE", "kept", "keep_header"));
    // 1 answers the confirmation with yes; qtMessageBoxAnswers shows a question box returns 1 for
    // yes and 2 for no.
    m_ui->queueAnswer(1);
    w.command("tbDelete")->trigger();
    // texts() keeps the messages in order, so the confirmation is first and the failure last.
    QCOMPARE(m_ui->texts().value(0), QString("真的要删除当前合同发货单 FH-20240520-002吗？"));
    QCOMPARE(m_ui->lastText(), QString("保存失败，请检测数据库连接！"));
    // With the header delete refused, all three detail rows are still there too, and the window
    // keeps showing the shipment's two lines.
    QCOMPARE(count("t_FHrec"), 2);
    QCOMPARE(count("t_FHdetail"), 3);
    QCOMPARE(w.linesGrid()->model()->rowCount(), 2);
    QVERIFY(stopFailing(m_dm->db(), "t_FHrec", "keep_header"));
    // Answering no leaves everything in place.
    m_ui->queueAnswer(2);
    w.deleteShipment();
    QCOMPARE(count("t_FHrec"), 2);
    m_ui->queueAnswer(1);
    // With deletes allowed again, the shipment and both its lines go, and the window moves to the
    // one shipment left on the day.
    w.deleteShipment();
    QCOMPARE(count("t_FHrec"), 1);
    QCOMPARE(count("t_FHdetail"), 1);
    QCOMPARE(w.codeEdit()->text(), QString("FH-20240520-001"));
    QCOMPARE(w.dayList().rowCount(), 1);
}

void TstShipmentsGui::cancelDropsPendingLines()
{
    addShipment("FH-20240520-001", 1, "2024-05-20");
    addLine("FH-20240520-001", "G1", 1, 1);
    TFrmOutXiaoshouDeptGl w;
    w.show();
    // Modify loads the one stored line and picking adds the two goods, giving three rows.
    w.modifyShipment();
    w.pickGoodsLines();
    QCOMPARE(w.linesGrid()->model()->rowCount(), 3);
    // Esc in edit state cancels: the pending lines are dropped, the stored line reloads and the
    // window stays open.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isEditing());
    QVERIFY(w.isVisible());
    QCOMPARE(w.linesGrid()->model()->rowCount(), 1);
    QCOMPARE(count("t_FHdetail"), 1);
    QCOMPARE(w.codeEdit()->text(), QString("FH-20240520-001"));
    // In browse state Esc closes the window.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

// ---- Edit window

void TstShipmentsGui::editAddsShipmentWithContractGoods()
{
    // The shipment list the edit window reads and positions, opened on contract 1, which has no
    // shipments yet.
    DataGrid shipments;
    shipments.setColumns(GridLayoutStore::builtColumns("detail8"));
    QVERIFY(shipments.open(m_dm->db(), ShipmentStore::contractListSql(),
                           ShipmentStore::contractListParams(1)));
    // The lines grid sits second in a splitter so the test can check the edit window borrows it
    // and hands it back to the same parent and index.
    QSplitter home;
    auto* other = new QWidget(&home);
    home.addWidget(other);
    auto* lines = new DataGrid(&home);
    lines->setColumns(GridLayoutStore::builtColumns("detail81"));
    home.addWidget(lines);
    QVariantMap contract{{"F_cltID", 1}, {"F_code", "HT-1"}, {"F_name", "供货合同"}};
    {
        TfrmHTFHedit w(&shipments, lines, contract);
        // AddMode proposes the next code of the clock's day.
        w.prepare(SubRecordEdit::AddMode);
        w.show();
        QCOMPARE(w.windowTitle(), QString("合同发货记录 - 新增"));
        QVERIFY(!w.continuousAdd()->isChecked());
        QCOMPARE(w.codeEdit()->text(), QString("FH-20240520-001"));
        // While open, the edit window holds the lines grid inside itself and makes it editable.
        QVERIFY(w.isAncestorOf(lines));
        QVERIFY(lines->model()->isEditable());
        // OK checks the shipper first and stores nothing while it is empty.
        w.okButton()->click();
        QCOMPARE(m_ui->lastText(), QString("发货人不能为空！"));
        QCOMPARE(count("t_FHrec"), 0);
        w.shipperBox()->setCurrentText("张三");
        w.handPhoneEdit()->setText("13900000000");
        // One good only, so exactly one line gets picked.
        m_goods = {m_goods.first()};
        // The name cell's button.
        emit lines->cellButtonClicked(0, 1);
        // The target tells the picker it serves the edit window and whose contract goods to offer.
        QCOMPARE(m_targets.size(), 1);
        QCOMPARE(m_targets.first().mode, int(GoodsLineTarget::ShipmentEditLines));
        QCOMPARE(m_targets.first().contractId, qint64(1));
        w.findChild<QPushButton*>("btnAddLine")->click(); // an empty line: dropped
        QCOMPARE(lines->model()->rowCount(), 2);
        // Saving drops the empty line, keeps the picked one at 1 × 10 and accepts the dialog.
        w.okButton()->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }
    // The grid went back where it was, read-only again.
    QCOMPARE(lines->parentWidget(), &home);
    QCOMPARE(home.indexOf(lines), 1);
    QVERIFY(!lines->model()->isEditable());
    // Besides code and contract, a shipment added here gets F_mainID -1, the session operator, the
    // typed phone, the unset receipt value and a total of 10.
    QCOMPARE(count("t_FHrec", "F_code = 'FH-20240520-001' AND F_cltID = 1 AND F_mainID = -1 "
                              "AND F_operName = 'admin' AND F_SHhandPhone = '13900000000' "
                              "AND F_SHdate = '1900-08-14' AND F_totalPrice = 10"),
             1);
    QCOMPARE(count("t_FHdetail", "F_code = 'FH-20240520-001' AND F_GDcode = 'G1'"), 1);
    QCOMPARE(count("t_FHdetail"), 1);
    // After the save the shipment list is positioned on the new shipment.
    QCOMPARE(shipments.currentValue("F_code").toString(), QString("FH-20240520-001"));
    // The page shows an unset receipt date blank.
    QCOMPARE(shipments.model()->displayText(0, shipments.model()->columnOfField("F_SHdate")),
             QString());
}

void TstShipmentsGui::editWithoutContractGoodsRefusesPicking()
{
    // Neither grid is opened; contract 2 has no rows in t_GDrec.
    DataGrid shipments, lines;
    lines.setColumns(GridLayoutStore::builtColumns("detail81"));
    TfrmHTFHedit w(&shipments, &lines, QVariantMap{{"F_cltID", 2}});
    w.prepare(SubRecordEdit::AddMode);
    // The window checks for contract goods before calling the picker, so the fake picker never
    // runs and no line appears.
    w.pickGoodsLines();
    QCOMPARE(m_ui->lastText(), QString("此合同下没有待发货的合同货品，请查正后，再发货！"));
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QVERIFY(m_targets.isEmpty());
    QCOMPARE(lines.model()->rowCount(), 0);
}

void TstShipmentsGui::editSaveFailureKeepsPendingLines()
{
    DataGrid shipments, lines;
    lines.setColumns(GridLayoutStore::builtColumns("detail81"));
    // The fourth argument is left null; the callback reopens contract 1's shipment list and
    // reports any error through the string pointer it is given.
    TfrmHTFHedit w(&shipments, &lines, QVariantMap{{"F_cltID", 1}}, nullptr, [&](QString* e) {
        return shipments.open(m_dm->db(), ShipmentStore::contractListSql(),
                              ShipmentStore::contractListParams(1), e);
    });
    w.prepare(SubRecordEdit::AddMode);
    w.show();
    w.shipperBox()->setCurrentText("张三");
    w.pickGoodsLines();
    QCOMPARE(lines.model()->rowCount(), 2);
    QVERIFY(failOn(m_dm->db(), "t_FHrec", "INSERT", "header refused", "no_header"));
    // With the header insert refused, OK shows the save failure and leaves the dialog open with
    // its lines still pending.
    w.okButton()->click();
    QCOMPARE(m_ui->lastText(), QString("保存失败，请检测数据库连接！"));
    QVERIFY(w.isVisible());
    QCOMPARE(count("t_FHdetail"), 0);
    QCOMPARE(count("t_FHrec"), 0);
    QCOMPARE(lines.model()->rowCount(), 2);
    QVERIFY(lines.model()->hasPendingChanges());
    QVERIFY(stopFailing(m_dm->db(), "t_FHrec", "no_header"));
    // Once failing stops, the same OK saves both lines under the day's first code and closes the
    // dialog.
    w.okButton()->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(count("t_FHdetail", "F_code = 'FH-20240520-001'"), 2);
    QCOMPARE(count("t_FHdetail"), 2);
    QCOMPARE(count("t_FHrec"), 1);
}

void TstShipmentsGui::editModifyKeepsContractAndMark()
{
    addShipment("FH-20240519-001", 1, "2024-05-19", "2024-05-21");
    addLine("FH-20240519-001", "G1", 2, 5);
    // Marks the shipment with F_mainID 7 to see that a modify keeps it.
    QVERIFY(m_dm->ExecSql("UPDATE t_FHrec SET F_mainID = 7"));
    DataGrid shipments, lines;
    shipments.setColumns(GridLayoutStore::builtColumns("detail8"));
    lines.setColumns(GridLayoutStore::builtColumns("detail81"));
    QVERIFY(shipments.open(m_dm->db(), ShipmentStore::contractListSql(),
                           ShipmentStore::contractListParams(1)));
    TfrmHTFHedit w(&shipments, &lines, QVariantMap{{"F_cltID", 1}});
    // ModifyMode loads the shipment list's current row, the only one here, with its receipt date
    // and its line.
    w.prepare(SubRecordEdit::ModifyMode);
    QCOMPARE(w.codeEdit()->text(), QString("FH-20240519-001"));
    QVERIFY(w.receiptDateEdit()->isChecked());
    QCOMPARE(w.receiptDateEdit()->date(), QDate(2024, 5, 21));
    QCOMPARE(lines.model()->rowCount(), 1);
    w.memoEdit()->setPlainText("改");
    w.pickGoodsLines();
    // Row 0 is the stored line, now 3 × 5 = 15; the two picked lines add 1 × 10 and 1 × 2.5, so
    // the total becomes 27.5.
    lines.model()->setValue(0, "F_amount", 3);
    w.okButton()->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    // Contract, mark and code stay while the memo changes; the operator becomes the session's
    // admin, unlike the management window's modify, which keeps the original operator.
    QCOMPARE(count("t_FHrec", "F_cltID = 1 AND F_mainID = 7 AND F_memo1 = '改' AND "
                              "F_code = 'FH-20240519-001' AND F_operName = 'admin'"),
             1);
    QCOMPARE(count("t_FHdetail", "F_code = 'FH-20240519-001'"), 3);
    QCOMPARE(value("SELECT F_totalPrice FROM t_FHrec"), QString("27.5"));
}

// ---- Query window

void TstShipmentsGui::queryWindowListsAndOpensShipment()
{
    // Three shipments over two days and two contracts; only the first has a receipt date, and only
    // the second gets a line, coded 01-A with a type containing X.
    addShipment("FH-20240519-001", 1, "2024-05-19", "2024-05-21");
    addShipment("FH-20240519-002", 1, "2024-05-19");
    addShipment("FH-20240520-001", 2, "2024-05-20");
    addLine("FH-20240519-002", "01-A", 1, 1);
    QVERIFY(m_dm->ExecSql("UPDATE t_FHdetail SET F_type = 'X型'"));
    TfrmOutXiaoShouDeptCX w;
    w.show();
    // Before the first query there are no rows to move through.
    QVERIFY(!w.command("tbFirst")->isEnabled());
    // The shipping-date filter defaults to the first of the clock's month but starts unchecked, so
    // the first query is not limited by date.
    QCOMPARE(w.shippingFrom()->shownDate(), QDate(2024, 5, 1));
    QVERIFY(!w.shippingFrom()->isChecked());
    QVERIFY(w.requery());
    // The third status panel counts the rows found: all three shipments.
    QCOMPARE(w.statusPanel(2)->text(), QString("记录数/3"));
    QVERIFY(w.command("tbExport")->isEnabled());
    DataGrid* grid = w.grid();
    const int sh = grid->model()->columnOfField("F_SHdate");
    // Row 0 is the shipment stored with a receipt date and row 1 one without, whose unset value
    // shows blank.
    QCOMPARE(grid->model()->displayText(0, sh), QString("2024-05-21"));
    QCOMPARE(grid->model()->displayText(1, sh), QString());
    // The project name comes from the contract the shipment belongs to.
    QCOMPARE(grid->model()->text(0, "F_GCname"), QString("一号楼"));

    // Title clicks start with the latest first, then turn round.
    QHeaderView* titles = grid->view()->horizontalHeader();
    const int code = grid->model()->columnOfField("F_code");
    emit titles->sectionClicked(code);
    QCOMPARE(grid->model()->text(0, "F_code"), QString("FH-20240520-001"));
    emit titles->sectionClicked(code);
    QCOMPARE(grid->model()->text(0, "F_code"), QString("FH-20240519-001"));

    // Partial values still match: 01 finds the line coded 01-A and X its type, leaving one
    // shipment, which becomes current.
    w.goodsCodeEdit()->setText("01");
    w.goodsTypeBox()->setCurrentText("X");
    QVERIFY(w.requery());
    QCOMPARE(w.statusPanel(2)->text(), QString("记录数/1"));
    QCOMPARE(grid->currentValue("F_code").toString(), QString("FH-20240519-002"));

    // A double click opens the management window on the shipment's day, on it.
    QString shown;
    QDate day;
    // onModal handles the window the double click opens modally, records what it shows and closes
    // it so the click returns.
    onModal([&](QWidget* modal) {
        auto* m = qobject_cast<TFrmOutXiaoshouDeptGl*>(modal);
        QVERIFY(m);
        shown = m->codeEdit()->text();
        day = m->entryDateEdit()->date();
        m->close();
    });
    emit grid->rowDoubleClicked(0);
    QCOMPARE(shown, QString("FH-20240519-002"));
    QCOMPARE(day, QDate(2024, 5, 19));

    // An empty result opens nothing.
    w.goodsCodeEdit()->setText("99");
    QVERIFY(w.requery());
    QCOMPARE(grid->model()->rowCount(), 0);
    // With no current row the call opens nothing.
    w.openCurrentShipment();
    QVERIFY(!QApplication::activeModalWidget());
}

void TstShipmentsGui::goodsCodeButtonOnlyWhileRegistered()
{
    TfrmOutXiaoShouDeptCX w;
    // Built while no goods picker is registered, so the button is hidden.
    QVERIFY(w.goodsCodeButton()->isHidden());
    // The button shows as soon as a picker is registered, without rebuilding the window; this
    // picker answers with the current text and a 7 appended.
    PickerRegistry::set(PickerRegistry::Goods, [](const QString& current, QWidget*) {
        return QStringList{current + "7"};
    });
    QVERIFY(!w.goodsCodeButton()->isHidden());
    w.goodsCodeEdit()->setText("00012");
    w.goodsCodeButton()->click();
    // The first code the picker returns replaces the edit's text.
    QCOMPARE(w.goodsCodeEdit()->text(), QString("000127"));
    PickerRegistry::set(PickerRegistry::Goods, {});
    QVERIFY(w.goodsCodeButton()->isHidden());
}

void TstShipmentsGui::screenshotsOnDemoData()
{
    SCREENSHOTS_ONLY();
    QTemporaryDir demo;
    QVERIFY(reconnectToDemoDatabase(m_dm, demo.path()));
    // Picks the day with the most shipments, the later one on a tie, and then that day's highest
    // code, which the management window opens on.
    const QString busiest = value("SELECT F_editDate FROM t_FHrec GROUP BY F_editDate "
                                  "ORDER BY count(*) DESC, F_editDate DESC LIMIT 1");
    const QString code =
        value("SELECT max(F_code) FROM t_FHrec WHERE F_editDate = :d", {{":d", busiest}});
    // A return on the shown shipment, drawn red.
    QVERIFY(m_dm->ExecSql("UPDATE t_FHdetail SET F_amount = -F_amount, F_totalprice = "
                          "-F_totalprice WHERE F_ID = (SELECT min(F_ID) FROM t_FHdetail WHERE "
                          "F_code = :c)",
                          {{":c", code}}));
    {
        TFrmOutXiaoshouDeptGl w;
        w.setEntryDate(QDate::fromString(busiest, Qt::ISODate));
        w.setPositionCode(code);
        w.resize(1000, 640);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The return stands on the first line: stand elsewhere to see it red.
        w.linesGrid()->setCurrentRow(w.linesGrid()->model()->rowCount() - 1);
        saveScreenshot(&w, "TFrmOutXiaoshouDeptGl");
        w.modifyShipment();
        saveScreenshot(&w, "TFrmOutXiaoshouDeptGl-edit");
    }
    {
        // The edit window gets the contract's values from row 0 of a grid opened on that contract
        // alone, and a shipment list positioned on the shown code for ModifyMode to load.
        const int cltID =
            value("SELECT F_cltID FROM t_FHrec WHERE F_code = :c", {{":c", code}}).toInt();
        DataGrid contracts, shipments, lines;
        contracts.open(m_dm->db(), "SELECT * FROM Contract WHERE F_cltID = :c", {{":c", cltID}});
        shipments.setColumns(GridLayoutStore::builtColumns("detail8"));
        lines.setColumns(GridLayoutStore::builtColumns("detail81"));
        QVERIFY(shipments.open(m_dm->db(), ShipmentStore::contractListSql(),
                               ShipmentStore::contractListParams(cltID)));
        shipments.setCurrentRow(shipments.model()->findRow("F_code", code));
        QVERIFY(
            lines.open(m_dm->db(), ShipmentStore::linesSql(), ShipmentStore::linesParams(code)));
        TfrmHTFHedit w(&shipments, &lines, RecordValues(*contracts.model(), 0));
        w.prepare(SubRecordEdit::ModifyMode);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        lines.setCurrentRow(lines.model()->rowCount() - 1);
        saveScreenshot(&w, "TfrmHTFHedit");
    }
    {
        TfrmOutXiaoShouDeptCX w;
        w.resize(1100, 640);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The query runs after show so the picture has rows in it.
        w.requery();
        saveScreenshot(&w, "TfrmOutXiaoShouDeptCX");
    }
}

QTEST_MAIN(TstShipmentsGui)
#include "tst_shipments_gui.moc"
