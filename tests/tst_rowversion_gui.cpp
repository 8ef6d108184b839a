/*
 * Drives the edit windows for contracts, receipts, shipments, goods, code lists, the category tree
 * and operators into a save that collides with a second connection on the same database file, and
 * checks what each conflict choice leaves in the window and in the table. Each test reads a record
 * into a window, writes the rival change through m_other, then queues an answer on the scripted
 * dialogs so the conflict prompt returns without a user. The recorded RowConflict is inspected for
 * its captions and its mine and theirs texts, and the stored values are read back through the
 * fixture's own connection. init opens a fresh fixture and the second connection for every test,
 * and cleanup drops that connection before closing the fixture. The last two tests build the
 * conflict dialog itself and check its widgets and result codes.
 */
#include "codes/TDLGenterCaption.h"
#include "codes/TFrmCodeMan.h"
#include "codes/TFrmTreeCodeMan.h"
#include "common/AmountBox.h"
#include "common/DataGrid.h"
#include "common/GridLayoutStore.h"
#include "common/RecordModel.h"
#include "contracts/ContractEditStore.h"
#include "contracts/TfrmContractEdit.h"
#include "data/Database.h"
#include "data/DataServicesUi.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "maintenance/TfrmOperEdit.h"
#include "operators/LoginService.h"
#include "operators/OperatorStore.h"
#include "platform/Clock.h"
#include "platform/QtUserDialogs.h"
#include "platform/ScriptedDialogs.h"
#include "records/ReceiptStore.h"
#include "records/TfrmShouKuanEdit.h"
#include "reference/TfrmGoodEdit.h"
#include "reference/TfrmGoodSet.h"
#include "shipments/ShipmentStore.h"
#include "shipments/TfrmHTFHedit.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

// Registers ConflictChoice with Qt's meta-type system so it can be a QTest data column and be read
// back with QFETCH in the data-driven tests.
Q_DECLARE_METATYPE(ConflictChoice)

// Two workstations edit the same record: the second save finds the record
// changed (or deleted) since its window read it and asks what to do instead
// of overwriting. The other workstation is a second connection on the file.
class TstRowVersionGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contractConflict_data();
    void contractConflict();
    void contractDeletedMeanwhile();
    void receiptConflict_data();
    void receiptConflict();
    void receiptDeletedSavedAsNew();
    void shipmentKeepEditingKeepsLines();
    void goodsKeepEditing();
    void codeListConflict_data();
    void codeListConflict();
    void treeRenameConflict_data();
    void treeRenameConflict();
    void treeDeleteOfChangedNodeRefused();
    void operatorConflict();
    void conflictDialog();
    void deletedDialog();

private:
    qint64 addContract();
    // The other workstation saves the contract with a new name and content.
    void otherChangesContract(qint64 id);
    QVariant value(const QString& sql);
    QVariantMap contractValues();
    void listOneReceipt(DataGrid& list);
    QStringList captions(const RowConflict& c);
    const RowConflict::Field* field(const RowConflict& c, const QString& caption);

    // Filled by openDataFixture and handed back to closeDataFixture; m_ui records every message,
    // file dialog and conflict shown, and hands out the answers queued on it.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    // Second connection on the fixture's database file, standing in for the other workstation: its
    // statements reach the file directly, past every window under test.
    std::unique_ptr<Database> m_other;
};

void TstRowVersionGui::initTestCase()
{
    // Test mode keeps QStandardPaths lookups away from the real user's folders for the whole run.
    QStandardPaths::setTestModeEnabled(true);
}

void TstRowVersionGui::init()
{
    // A fresh fixture for each test, so rows inserted by one test never appear in the next; the
    // session is then established as the admin operator.
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    EstablishSession(*m_dm, "admin");
    Session.AutoContractCode = false;
    // A fixed clock, so anything the windows stamp with the current time is the same on every run.
    Clock::setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    // The other workstation opens the same file under its own connection name, so its statements
    // run outside the fixture's connection.
    m_other = std::make_unique<Database>(QStringLiteral("other"));
    QVERIFY(m_other->open(m_dm->db().filePath()));
    // Messages recorded during setup are dropped, so each test counts only its own messages and
    // conflicts.
    m_ui->clear();
}

void TstRowVersionGui::cleanup()
{
    // The second connection goes first, so no connection on the file is still open when the
    // fixture is closed; Clock::reset then ends the fixed time.
    m_other.reset();
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

qint64 TstRowVersionGui::addContract()
{
    // Inserts one contract for client 1 with the name, amount 1234.5 and content the conflict
    // tests compare against; returns the new F_ID, or -1 when the insert failed.
    const bool ok = m_dm->ExecSql(
        "INSERT INTO Contract(F_cltID, F_code, F_name, F_type, F_date, F_editDate, F_beginDate, "
        "F_endDate, F_totalPrice, F_status, F_SFflag, F_memo1) VALUES(1, 'HT-1', '供货合同', "
        "'\\\\工程', '2024-05-06', '2024-05-01', '1900-08-14', '3000-08-14', 1234.5, '执行中', 1, "
        "'原内容')");
    return ok ? m_dm->QueryInt("SELECT max(F_ID) FROM Contract") : -1;
}

void TstRowVersionGui::otherChangesContract(qint64 id)
{
    // Loads and saves through the store on the other connection, as a workstation would, so the
    // store itself advances the row version; the raw-SQL tests further down raise F_rowver by hand
    // instead.
    ContractEditStore::ContractValues v;
    QVERIFY(ContractEditStore::load(*m_other, id, &v));
    v.name = "对方名称";
    v.memo1 = "对方内容";
    // Any error text from the store becomes the assertion message.
    const auto r = ContractEditStore::save(*m_other, false, v, v.cltID, nullptr);
    QVERIFY2(r.ok, qPrintable(r.error));
}

QVariant TstRowVersionGui::value(const QString& sql)
{
    // Scalar reads go through this workstation's connection and show what the file holds after
    // both sides wrote.
    return m_dm->db().scalar(sql);
}

QVariantMap TstRowVersionGui::contractValues()
{
    // A grid over client 1's contracts; RecordValues turns row 0 into the field map the receipt
    // window takes as its contract. Callers add exactly one contract first, so row 0 is that
    // contract.
    DataGrid contracts;
    contracts.open(m_dm->db(), "SELECT * FROM Contract WHERE F_cltID = 1");
    return RecordValues(*contracts.model(), 0);
}

QStringList TstRowVersionGui::captions(const RowConflict& c)
{
    // Captions in the order the conflict lists them, so a whole list can be compared at once.
    QStringList out;
    for (const RowConflict::Field& f : c.fields)
        out << f.caption;
    return out;
}

const RowConflict::Field* TstRowVersionGui::field(const RowConflict& c, const QString& caption)
{
    // The first field with that caption, or nullptr when none has it; the pointer lives only as
    // long as the conflict it came from.
    for (const RowConflict::Field& f : c.fields) {
        if (f.caption == caption)
            return &f;
    }
    return nullptr;
}

void TstRowVersionGui::contractConflict_data()
{
    // Each row is one answer to the prompt and what it leaves behind: whether save reports
    // success, the name shown in the window, and the name and amount stored. The other side
    // renamed the contract and this side typed amount 2000; only Overwrite stores 2000, only
    // KeepEditing shows the other's name.
    QTest::addColumn<ConflictChoice>("choice");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("nameShown");  // in the window afterwards
    QTest::addColumn<QString>("nameStored"); // in the database afterwards
    QTest::addColumn<double>("amountStored");
    QTest::newRow("keep editing") << ConflictChoice::KeepEditing << false << "对方名称"
                                  << "对方名称" << 1234.5;
    QTest::newRow("overwrite with mine") << ConflictChoice::Overwrite << true << "供货合同"
                                         << "供货合同" << 2000.0;
    QTest::newRow("cancel") << ConflictChoice::Cancel << false << "供货合同"
                            << "对方名称" << 1234.5;
}

void TstRowVersionGui::contractConflict()
{
    QFETCH(ConflictChoice, choice);
    QFETCH(bool, saved);
    QFETCH(QString, nameShown);
    QFETCH(QString, nameStored);
    QFETCH(double, amountStored);
    const qint64 id = addContract();
    // ModeModify reads the contract, its row version included, when the form is built; anything
    // the other connection writes afterwards is a change this form has not seen.
    TfrmContractEdit form(TfrmContractEdit::ModeModify, id);
    form.show();
    QVERIFY(form.isLoaded());
    // This workstation changes the amount while the other renames.
    otherChangesContract(id);
    form.findChild<AmountBox*>("edtTotalPrice")->setValue(2000);
    // The answer is queued before save, so the scripted prompt returns it at once.
    m_ui->queueConflictChoice(choice);
    QCOMPARE(form.save(), saved);

    // Exactly one prompt, whatever the choice.
    QCOMPARE(m_ui->conflicts().size(), 1);
    const RowConflict& c = m_ui->conflicts().first();
    QVERIFY(!c.deleted);
    QCOMPARE(m_ui->texts().last(), QStringLiteral("该记录已被其他工作站修改"));
    // Only differing fields are listed: the name and content the other changed and the amount
    // changed here, in that order; fields neither side touched, such as the code, do not appear.
    QCOMPARE(captions(c), (QStringList{"合同名称", "合同金额", "合同主要内容"}));
    QCOMPARE(field(c, "合同名称")->yours, QStringLiteral("供货合同"));
    QCOMPARE(field(c, "合同名称")->theirs, QStringLiteral("对方名称"));
    // Values are compared as displayed text: 2000 as typed here, 1234.5 as still stored.
    QCOMPARE(field(c, "合同金额")->yours, QStringLiteral("2000"));
    QCOMPARE(field(c, "合同金额")->theirs, QStringLiteral("1234.5"));

    QCOMPARE(value("SELECT F_name FROM Contract").toString(), nameStored);
    QCOMPARE(value("SELECT F_totalPrice FROM Contract").toDouble(), amountStored);
    QCOMPARE(form.findChild<QLineEdit*>("edtName")->text(), nameShown);
    // The amount typed here stays in the window whatever the choice.
    QCOMPARE(form.findChild<AmountBox*>("edtTotalPrice")->value(), 2000.0);
    // Overwrite writes this window's whole row, so the content returns to the value the window
    // read even though this side never touched it, and the stored version is 2.
    if (choice == ConflictChoice::Overwrite) {
        QCOMPARE(value("SELECT F_memo1 FROM Contract").toString(), QStringLiteral("原内容"));
        QCOMPARE(value("SELECT F_rowver FROM Contract").toInt(), 2);
    }
    if (choice == ConflictChoice::KeepEditing) {
        // The other's content came in too; the next save keeps both changes.
        QCOMPARE(form.findChild<QPlainTextEdit*>("memMemo1")->toPlainText(),
                 QStringLiteral("对方内容"));
        // The window still differs from what is stored by the typed amount, so it stays marked
        // changed.
        QVERIFY(form.isChanged());
        // The conflict count stays at one, so this second save met no new conflict after the
        // window took in the other's version.
        QVERIFY(form.save());
        QCOMPARE(m_ui->conflicts().size(), 1);
        QCOMPARE(value("SELECT F_name FROM Contract").toString(), QStringLiteral("对方名称"));
        QCOMPARE(value("SELECT F_memo1 FROM Contract").toString(), QStringLiteral("对方内容"));
        QCOMPARE(value("SELECT F_totalPrice FROM Contract").toDouble(), 2000.0);
    }
    if (choice == ConflictChoice::Cancel) {
        // Saving again asks again: nothing is overwritten silently.
        QVERIFY(!form.save());
        QCOMPARE(m_ui->conflicts().size(), 2);
        QCOMPARE(value("SELECT F_name FROM Contract").toString(), QStringLiteral("对方名称"));
    }
}

void TstRowVersionGui::contractDeletedMeanwhile()
{
    const qint64 id = addContract();
    TfrmContractEdit form(TfrmContractEdit::ModeModify, id);
    form.show();
    // The other side deletes every contract row, which here is the single one just added.
    QVERIFY(m_other->exec("DELETE FROM Contract"));
    form.findChild<QLineEdit*>("edtName")->setText("新名称");
    // "Save as new" is not offered for a contract: even when answered, it
    // is not done.
    m_ui->queueConflictChoice(ConflictChoice::SaveAsNew);
    // save fails although SaveAsNew was queued, and the table stays empty.
    QVERIFY(!form.save());
    QCOMPARE(m_ui->conflicts().size(), 1);
    QVERIFY(m_ui->conflicts().first().deleted);
    QVERIFY(!m_ui->conflicts().first().offerSaveAsNew);
    QCOMPARE(m_ui->texts().last(), QStringLiteral("该记录已被其他工作站删除"));
    QCOMPARE(value("SELECT count(*) FROM Contract").toInt(), 0);
    // What was typed stays in the window, so the refused save loses none of it.
    QCOMPARE(form.findChild<QLineEdit*>("edtName")->text(), QStringLiteral("新名称"));
}

// Contract 1 with one receipt (10 due, 5 received), listed as the
// contract's receipts page lists it.
void TstRowVersionGui::listOneReceipt(DataGrid& list)
{
    // The contract that owns the receipt: client 1, the same F_cltID the receipt gets below.
    addContract();
    QVERIFY(m_dm->ExecSql("INSERT INTO t_SKrec(F_cltID, F_date, F_YSprice, F_SKprice) "
                          "VALUES(1, '2024-05-01', 10, 5)"));
    // The list uses the built-in column layout of the receipts page, so its header captions are
    // the ones the conflict fields must carry.
    list.setColumns(GridLayoutStore::builtColumns("detail2"));
    // Opened with the same SQL and parameters as the contract's receipts page, so the window edits
    // a row shaped exactly like the real list's.
    QVERIFY(list.open(m_dm->db(), ReceiptStore::contractListSql(),
                      ReceiptStore::contractListParams(1)));
}

void TstRowVersionGui::receiptConflict_data()
{
    // The other side raises the received amount F_SKprice from 5 to 99; this side sets the due
    // amount F_YSprice from 10 to 55. KeepEditing shows and keeps 99 with 10 still due until a
    // second save; Overwrite stores 5 and 55; Cancel shows 5 while 99 stays stored.
    QTest::addColumn<ConflictChoice>("choice");
    QTest::addColumn<double>("skShown"); // received amount in the window afterwards
    QTest::addColumn<double>("skStored");
    QTest::addColumn<double>("ysStored");
    QTest::newRow("keep editing") << ConflictChoice::KeepEditing << 99.0 << 99.0 << 10.0;
    QTest::newRow("overwrite with mine") << ConflictChoice::Overwrite << 5.0 << 5.0 << 55.0;
    QTest::newRow("cancel") << ConflictChoice::Cancel << 5.0 << 99.0 << 10.0;
}

void TstRowVersionGui::receiptConflict()
{
    QFETCH(ConflictChoice, choice);
    QFETCH(double, skShown);
    QFETCH(double, skStored);
    QFETCH(double, ysStored);
    DataGrid list;
    listOneReceipt(list);
    // A QVERIFY failing inside listOneReceipt returns only from that helper; this check ends the
    // test there.
    if (QTest::currentTestFailed())
        return;
    // The window takes the list it edits and the owning contract's values; ModifyMode edits an
    // existing receipt of that list.
    TfrmShouKuanEdit w(&list, contractValues());
    w.prepare(SubRecordEdit::ModifyMode);
    w.show();
    // Raw SQL goes through no store, so the statement raises F_rowver itself and the row carries a
    // newer version than the window read.
    QVERIFY(m_other->exec("UPDATE t_SKrec SET F_SKprice = 99, F_rowver = F_rowver + 1"));
    w.ysPriceBox()->setValue(55);
    m_ui->queueConflictChoice(choice);
    // Only Overwrite writes and reports success.
    QCOMPARE(w.save(), choice == ConflictChoice::Overwrite);

    QCOMPARE(m_ui->conflicts().size(), 1);
    const RowConflict& c = m_ui->conflicts().first();
    // Named by the captions of the list the window was opened from.
    QCOMPARE(c.fields.size(), 2);
    // The received-amount column's header in that list; the conflict caption must equal it with
    // all whitespace removed, so a header laid out over several lines still matches.
    const QString received =
        list.model()
            ->headerData(list.model()->columnOfField("F_SKprice"), Qt::Horizontal)
            .toString();
    // Entry 1 is the received amount; entry 0 is the due amount, which differs too.
    const RowConflict::Field& sk = c.fields.at(1);
    QVERIFY(!sk.caption.isEmpty());
    QCOMPARE(sk.caption, received.simplified().remove(' '));
    QCOMPARE(sk.yours, QStringLiteral("5"));
    QCOMPARE(sk.theirs, QStringLiteral("99"));
    QCOMPARE(value("SELECT F_SKprice FROM t_SKrec").toDouble(), skStored);
    QCOMPARE(value("SELECT F_YSprice FROM t_SKrec").toDouble(), ysStored);
    QCOMPARE(w.skPriceBox()->value(), skShown);
    // KeepEditing took 99 into the window but kept the typed 55; the next save stores both with no
    // further prompt.
    if (choice == ConflictChoice::KeepEditing) {
        QCOMPARE(w.ysPriceBox()->value(), 55.0);
        QVERIFY(w.save());
        QCOMPARE(value("SELECT F_SKprice FROM t_SKrec").toDouble(), 99.0);
        QCOMPARE(value("SELECT F_YSprice FROM t_SKrec").toDouble(), 55.0);
        QCOMPARE(m_ui->conflicts().size(), 1);
    }
}

void TstRowVersionGui::receiptDeletedSavedAsNew()
{
    DataGrid list;
    listOneReceipt(list);
    if (QTest::currentTestFailed())
        return;
    // The old id, so the check below proves the row written afterwards is a fresh insert.
    const qint64 before = m_dm->QueryInt("SELECT F_ID FROM t_SKrec");
    TfrmShouKuanEdit w(&list, contractValues());
    w.prepare(SubRecordEdit::ModifyMode);
    w.show();
    QVERIFY(m_other->exec("DELETE FROM t_SKrec"));
    w.ysPriceBox()->setValue(55);
    // Unlike the contract, a deleted receipt is offered SaveAsNew, and choosing it makes save
    // succeed.
    m_ui->queueConflictChoice(ConflictChoice::SaveAsNew);
    QVERIFY(w.save());
    QCOMPARE(m_ui->conflicts().size(), 1);
    QVERIFY(m_ui->conflicts().first().deleted);
    QVERIFY(m_ui->conflicts().first().offerSaveAsNew);
    QCOMPARE(value("SELECT count(*) FROM t_SKrec").toInt(), 1);
    QCOMPARE(value("SELECT F_YSprice FROM t_SKrec").toDouble(), 55.0);
    QVERIFY(value("SELECT F_ID FROM t_SKrec").toLongLong() != before);
    // The list stands on the new row.
    QCOMPARE(list.currentValue("F_YSprice").toDouble(), 55.0);
}

void TstRowVersionGui::shipmentKeepEditingKeepsLines()
{
    addContract();
    // Shipment FH-1 for contract 1, with one line item tied to it by F_code.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHrec(F_cltID, F_code, F_FHemp, F_FHdate, F_SHaddress, "
                          "F_totalPrice) VALUES(1, 'FH-1', '张三', '2026-03-01', '旧地址', 0)"));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHdetail(F_code, F_GDname, F_amount, F_price, "
                          "F_totalprice) VALUES('FH-1', '钢管', 1, 2, 2)"));
    DataGrid shipments, lines;
    shipments.setColumns(GridLayoutStore::builtColumns("detail8"));
    lines.setColumns(GridLayoutStore::builtColumns("detail81"));
    // Reruns the shipment list query, filling e with the error text when e is given; the window
    // receives it as its way to reopen that list.
    auto reopen = [&](QString* e) {
        return shipments.open(m_dm->db(), ShipmentStore::contractListSql(),
                              ShipmentStore::contractListParams(1), e);
    };
    QVERIFY(reopen(nullptr));
    // The window edits the shipment header through shipments and its line items through lines; the
    // map names the owning contract.
    TfrmHTFHedit w(&shipments, &lines, QVariantMap{{"F_cltID", 1}}, nullptr, reopen);
    w.prepare(SubRecordEdit::ModifyMode);
    w.show();
    QCOMPARE(lines.model()->rowCount(), 1);
    // The other changes only the address, raising the version by hand.
    QVERIFY(m_other->exec("UPDATE t_FHrec SET F_SHaddress = '对方地址', "
                          "F_rowver = F_rowver + 1"));
    // This side changes a header field and a line item, so both kinds of unsaved edit must survive
    // the prompt.
    w.phoneEdit()->setText("123");
    lines.model()->setValue(0, "F_amount", 3);
    m_ui->queueConflictChoice(ConflictChoice::KeepEditing);
    // KeepEditing makes save fail and leaves the window open for more edits.
    QVERIFY(!w.save());
    QCOMPARE(m_ui->conflicts().size(), 1);
    // The other's address came in; the phone and the line typed here stayed.
    QCOMPARE(w.addressEdit()->text(), QStringLiteral("对方地址"));
    QCOMPARE(w.phoneEdit()->text(), QStringLiteral("123"));
    // The line grid still holds its unsaved change, so the next save writes it.
    QVERIFY(lines.model()->hasPendingChanges());
    QCOMPARE(lines.model()->value(0, "F_amount").toDouble(), 3.0);
    // The second save merges both sides: the other's address with the phone and amount typed here.
    QVERIFY(w.save());
    QCOMPARE(value("SELECT F_SHaddress FROM t_FHrec").toString(), QStringLiteral("对方地址"));
    QCOMPARE(value("SELECT F_SHphone FROM t_FHrec").toString(), QStringLiteral("123"));
    QCOMPARE(value("SELECT F_amount FROM t_FHdetail").toDouble(), 3.0);
}

void TstRowVersionGui::goodsKeepEditing()
{
    QVERIFY(m_dm->ExecSql("INSERT INTO t_goods(F_code, F_name, F_spec, F_price) "
                          "VALUES('000001', '水泥', '旧规格', 2)"));
    // The edit window works on the list's grid and its current row; the lambda lets it requery the
    // list.
    TfrmGoodSet list;
    list.requery();
    list.grid()->setCurrentRow(0);
    TfrmGoodEdit edit({list.grid(), [&] { return list.requery(); }});
    edit.prepare(TfrmGoodEdit::ModifyMode);
    // The other changes the spec; this side changes the price.
    QVERIFY(m_other->exec("UPDATE t_goods SET F_spec = '对方规格', F_rowver = F_rowver + 1"));
    edit.findChild<AmountBox*>("edtPrice")->setValue(3.5);
    m_ui->queueConflictChoice(ConflictChoice::KeepEditing);
    QVERIFY(!edit.save());
    QCOMPARE(m_ui->conflicts().size(), 1);
    // The refused save stored nothing; the price is still 2.
    QCOMPARE(value("SELECT F_price FROM t_goods").toDouble(), 2.0);
    QCOMPARE(edit.findChild<QLineEdit*>("edtSpec")->text(), QStringLiteral("对方规格"));
    QCOMPARE(edit.findChild<AmountBox*>("edtPrice")->value(), 3.5);
    QVERIFY(edit.save());
    QCOMPARE(value("SELECT F_spec FROM t_goods").toString(), QStringLiteral("对方规格"));
    QCOMPARE(value("SELECT F_price FROM t_goods").toDouble(), 3.5);
}

void TstRowVersionGui::codeListConflict_data()
{
    // storedAfter is the first entry's name after the first save; storedAfterSecondSave, when not
    // empty, is its name after the further save that KeepEditing allows. KeepEditing keeps the
    // name typed here, so that second save stores it over the other's.
    QTest::addColumn<ConflictChoice>("choice");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("storedAfterSecondSave"); // empty: no second save
    QTest::newRow("keep editing") << ConflictChoice::KeepEditing << "王五"
                                  << "李四";
    QTest::newRow("overwrite with mine") << ConflictChoice::Overwrite << "李四"
                                         << "";
    QTest::newRow("cancel") << ConflictChoice::Cancel << "王五"
                            << "";
}

void TstRowVersionGui::codeListConflict()
{
    QFETCH(ConflictChoice, choice);
    QFETCH(QString, storedAfter);
    QFETCH(QString, storedAfterSecondSave);
    // Two entries of the same type; only the first is changed by the other side.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type, F_name) VALUES('empName', '张三'), "
                          "('empName', '赵六')"));
    const int first = m_dm->QueryInt("SELECT F_ID FROM t_code WHERE F_name = '张三'");
    const int second = m_dm->QueryInt("SELECT F_ID FROM t_code WHERE F_name = '赵六'");
    const QString nameOf = "SELECT F_name FROM t_code WHERE F_ID = %1";
    // The window opens on the employee name list, its key checked in lower case, and modifyEntries
    // puts the grid into editing before any value is set.
    TFrmCodeMan w;
    w.show();
    QCOMPARE(w.currentKey(), QStringLiteral("empname"));
    w.modifyEntries();
    QVERIFY(w.isEditing());
    QVERIFY(m_other->exec("UPDATE t_code SET F_name = '王五', F_rowver = F_rowver + 1 "
                          "WHERE F_name = '张三'"));
    RecordModel* model = w.grid()->model();
    // Both rows are edited, so a conflict on one decides whether the other is written.
    model->setValue(model->findRow("F_ID", first), "F_name", "李四");
    model->setValue(model->findRow("F_ID", second), "F_name", "赵七");
    m_ui->queueConflictChoice(choice);
    QCOMPARE(w.save(), choice == ConflictChoice::Overwrite);
    QCOMPARE(m_ui->conflicts().size(), 1);
    const RowConflict& c = m_ui->conflicts().first();
    // Only the row the other changed is reported, with one field: its name.
    QCOMPARE(c.fields.size(), 1);
    QCOMPARE(c.fields.first().yours, QStringLiteral("李四"));
    QCOMPARE(c.fields.first().theirs, QStringLiteral("王五"));
    // All rows or none: the other row is written only with the first.
    QCOMPARE(value(nameOf.arg(first)).toString(), storedAfter);
    QCOMPARE(value(nameOf.arg(second)).toString(),
             choice == ConflictChoice::Overwrite ? QStringLiteral("赵七") : QStringLiteral("赵六"));
    // Overwrite ends editing; the other answers keep the grid editing so the edits can be saved
    // again.
    QCOMPARE(w.isEditing(), choice != ConflictChoice::Overwrite);
    if (!storedAfterSecondSave.isEmpty()) {
        QVERIFY(w.save());
        QCOMPARE(value(nameOf.arg(first)).toString(), storedAfterSecondSave);
        QCOMPARE(value(nameOf.arg(second)).toString(), QStringLiteral("赵七"));
    }
    // Leaves editing, dropping whatever is still pending before the window is destroyed.
    w.cancelEdit();
}

void TstRowVersionGui::treeRenameConflict_data()
{
    // path is the contract's F_type, which holds the tree path of its category, so renaming the
    // node must rewrite it too. Overwrite puts the new name in both places; Cancel leaves the
    // other's name in both.
    QTest::addColumn<ConflictChoice>("choice");
    QTest::addColumn<QString>("stored"); // the node's name afterwards
    QTest::addColumn<QString>("path");   // the contract's type afterwards
    QTest::newRow("overwrite with mine") << ConflictChoice::Overwrite << "新名"
                                         << "\\\\A\\新名";
    QTest::newRow("cancel") << ConflictChoice::Cancel << "对方名"
                            << "\\\\A\\对方名";
}

void TstRowVersionGui::treeRenameConflict()
{
    QFETCH(ConflictChoice, choice);
    QFETCH(QString, stored);
    QFETCH(QString, path);
    // A category A with child B; F_likecode holds each node's full path of backslash-separated
    // names after a leading double backslash.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_treecode(F_code, F_name, F_likecode, F_flag) VALUES "
                          "('001', 'A', '\\\\A', 'type'), ('001001', 'B', '\\\\A\\B', "
                          "'type')"));
    addContract();
    // The contract is filed under the child's path.
    QVERIFY(m_dm->ExecSql("UPDATE Contract SET F_type = '\\\\A\\B'"));
    // The tree is read here, before the other's rename.
    TFrmTreeCodeMan w(1);
    w.tree()->setCurrentItem(w.findCode("001001"));
    // The other workstation renames the node (and the paths) after this
    // one read the tree.
    QVERIFY(m_other->exec("UPDATE t_treecode SET F_name = '对方名', F_likecode = "
                          "'\\\\A\\对方名', F_rowver = F_rowver + 1 WHERE F_code = '001001'"));
    // The other also rewrites the contract's path, as its rename would.
    QVERIFY(m_other->exec("UPDATE Contract SET F_type = '\\\\A\\对方名'"));
    // The name prompt is answered by a hook returning the new name; clearing it right after gives
    // later code the real prompt again.
    setEnterValueHook([](const QString&, const QString&) { return QStringLiteral("新名"); });
    m_ui->queueConflictChoice(choice);
    w.renameNode();
    setEnterValueHook({});
    QCOMPARE(m_ui->conflicts().size(), 1);
    QCOMPARE(m_ui->conflicts().first().fields.size(), 1);
    QCOMPARE(m_ui->conflicts().first().fields.first().caption, QStringLiteral("类别名称"));
    QCOMPARE(m_ui->conflicts().first().fields.first().yours, QStringLiteral("新名"));
    QCOMPARE(m_ui->conflicts().first().fields.first().theirs, QStringLiteral("对方名"));
    QCOMPARE(value("SELECT F_name FROM t_treecode WHERE F_code = '001001'").toString(), stored);
    QCOMPARE(value("SELECT F_type FROM Contract").toString(), path);
    // The open tree shows what is stored.
    QCOMPARE(w.findCode("001001")->text(0), stored);
}

void TstRowVersionGui::treeDeleteOfChangedNodeRefused()
{
    QVERIFY(m_dm->ExecSql("INSERT INTO t_treecode(F_code, F_name, F_likecode, F_flag) VALUES "
                          "('001', 'A', '\\\\A', 'type'), ('001001', 'B', '\\\\A\\B', "
                          "'type')"));
    TFrmTreeCodeMan w(1);
    w.tree()->setCurrentItem(w.findCode("001001"));
    QVERIFY(m_other->exec("UPDATE t_treecode SET F_name = '对方名', F_rowver = F_rowver + 1 "
                          "WHERE F_code = '001001'"));
    // Answer 1 confirms the delete question; the refusal that follows is the last message.
    m_ui->queueAnswer(1);
    w.deleteNode();
    QCOMPARE(m_ui->lastText(), QStringLiteral("该记录已被其他工作站修改，未删除！"));
    // Both rows remain.
    QCOMPARE(value("SELECT count(*) FROM t_treecode").toInt(), 2);
    // The tree shows the node as stored; deleting it now goes through.
    QCOMPARE(w.findCode("001001")->text(0), QStringLiteral("对方名"));
    w.tree()->setCurrentItem(w.findCode("001001"));
    m_ui->queueAnswer(1);
    w.deleteNode();
    // Only the child goes; the parent stays, leaving one row.
    QCOMPARE(value("SELECT count(*) FROM t_treecode").toInt(), 1);
}

void TstRowVersionGui::operatorConflict()
{
    // An operator saved through the store with a password hash; op.id then serves as that
    // operator's id.
    OperatorRecord op;
    op.name = "张三";
    op.mem = "原说明";
    QString error;
    QCOMPARE(OperatorStore::save(m_dm->db(), op, "hash", {}, &error),
             OperatorStore::SaveResult::Saved);
    // The window loads the operator now, before the other's save below.
    TfrmOperEdit w(1, op.id);
    QVERIFY(w.isLoaded());
    OperatorRecord theirs;
    // The other reads the same operator, changes only its description and saves with an empty hash
    // argument.
    QVERIFY(OperatorStore::read(*m_other, op.id, &theirs));
    theirs.mem = "对方说明";
    QCOMPARE(OperatorStore::save(*m_other, theirs, {}, {}, &error),
             OperatorStore::SaveResult::Saved);
    // This side ticks the approval box instead.
    w.findChild<QCheckBox*>("chkApprove")->setChecked(true);
    m_ui->queueConflictChoice(ConflictChoice::KeepEditing);
    QVERIFY(!w.save());
    QCOMPARE(m_ui->conflicts().size(), 1);
    QStringList shown = captions(m_ui->conflicts().first());
    // Two differing fields are shown, and the password column is not among them.
    QCOMPARE(shown.size(), 2);
    QVERIFY(!shown.contains("F_PassWord"));
    // Kept: the tick made here; taken: the other's description.
    QCOMPARE(w.findChild<QPlainTextEdit*>("memMem")->toPlainText(), QStringLiteral("对方说明"));
    QVERIFY(w.findChild<QCheckBox*>("chkApprove")->isChecked());
    QVERIFY(w.save());
    OperatorRecord now;
    QVERIFY(OperatorStore::read(m_dm->db(), op.id, &now));
    QCOMPARE(now.mem, QStringLiteral("对方说明"));
    QVERIFY(now.canApprove);
    QCOMPARE(now.rowVersion, 2);
}

void TstRowVersionGui::conflictDialog()
{
    RowConflict c;
    // Two fields given as caption, mine and theirs, the order of the table's columns 0, 1 and 2.
    c.fields = {{"合同名称", "供货合同", "对方名称"}, {"合同金额", "2000", "1234.5"}};
    const std::unique_ptr<QDialog> d = QtUserDialogs::makeConflictDialog(c);
    QCOMPARE(d->objectName(), QStringLiteral("dlgRowConflict"));
    QCOMPARE(d->findChild<QLabel*>("lblConflict")->text(),
             QStringLiteral("该记录已被其他工作站修改"));
    auto* table = d->findChild<QTableWidget*>("tblConflict");
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("我的值"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("数据库中的值"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("合同金额"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("1234.5"));
    // No save-as-new button for a row that was changed, not deleted.
    QVERIFY(!d->findChild<QPushButton*>("btnSaveAsNew"));
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    saveScreenshot(d.get(), "conflict-dialog");
    // Each button closes the dialog with the choice's enum value plus one as its result, so the
    // dialog is shown again before every click.
    const struct
    {
        const char* button;
        ConflictChoice choice;
    } buttons[] = {{"btnKeepEditing", ConflictChoice::KeepEditing},
                   {"btnOverwrite", ConflictChoice::Overwrite},
                   {"btnCancel", ConflictChoice::Cancel}};
    for (const auto& b : buttons) {
        d->show();
        d->findChild<QPushButton*>(b.button)->click();
        QCOMPARE(d->result(), int(b.choice) + 1);
    }
}

void TstRowVersionGui::deletedDialog()
{
    RowConflict c;
    c.deleted = true;
    // The same deleted row with and without the offer: no field table, no overwrite and no
    // keep-editing, only cancel, plus save-as-new when offered.
    for (bool offered : {false, true}) {
        c.offerSaveAsNew = offered;
        const std::unique_ptr<QDialog> d = QtUserDialogs::makeConflictDialog(c);
        QCOMPARE(d->findChild<QLabel*>("lblConflict")->text(),
                 QStringLiteral("该记录已被其他工作站删除"));
        QVERIFY(!d->findChild<QTableWidget*>("tblConflict"));
        QVERIFY(!d->findChild<QPushButton*>("btnOverwrite"));
        QVERIFY(!d->findChild<QPushButton*>("btnKeepEditing"));
        QCOMPARE(d->findChild<QPushButton*>("btnSaveAsNew") != nullptr, offered);
        QVERIFY(d->findChild<QPushButton*>("btnCancel"));
        if (offered) {
            d->show();
            d->findChild<QPushButton*>("btnSaveAsNew")->click();
            QCOMPARE(d->result(), int(ConflictChoice::SaveAsNew) + 1);
            saveScreenshot(d.get(), "conflict-dialog-deleted");
        }
    }
}

// QTEST_MAIN builds the QApplication the widgets need and runs every private slot; the moc include
// supplies this class's meta-object.
QTEST_MAIN(TstRowVersionGui)
#include "tst_rowversion_gui.moc"
