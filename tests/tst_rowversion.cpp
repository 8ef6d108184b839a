/*
 * Tests row-version optimistic editing: each test opens the data fixture and a second Database
 * connection on the same file, changes rows through that second connection, then saves, deletes or
 * batch-writes through the main one. Each test checks the RowVersion outcome (Saved, Conflict or
 * Deleted) and what the file then holds. init and cleanup run around every test slot, so each one
 * starts from a fresh fixture with both connections open. Other cases cover which tables are
 * versioned, the upgrade of an older file, and the value comparison and difference list used to
 * show a conflict.
 */
#include "browser/ContractStore.h"
#include "common/RecordModel.h"
#include "contracts/ContractEditStore.h"
#include "data/RowVersion.h"
#include "data/Schema.h"
#include "data/TdmData.h"
#include "data/TransactionGuard.h"
#include "platform/Clock.h"
#include "platform/ScriptedDialogs.h"
#include "records/ReceiptStore.h"
#include "records/ScanStore.h"
#include "shipments/ShipmentStore.h"
#include "support/TestSupport.h"

#include <QTest>

#include <memory>

// Optimistic editing without windows: two connections on one file stand for
// two workstations. A write over a version another one replaced is a
// conflict and writes nothing; a row deleted meanwhile is told apart.
class TstRowVersion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newTablesCarryVersion();
    void upgradeAddsVersionToOlderFile();
    void staleContractSaveIsConflict();
    void overwriteAtStoredVersion();
    void deletedRowIsToldApart();
    void deleteOfChangedRowRefused();
    // Under QtTest a slot ending in _data supplies the rows that the slot of the same name runs
    // once each.
    void subRecordUpdate_data();
    void subRecordUpdate();
    void lineGridWritesOnlyLinesAsRead();
    void scannedPageAtItsVersion();
    void shipmentDeleteAtItsVersion();
    void batchChangeLeavesRowsOfOthers();
    void sameValue_data();
    void sameValue();
    void differencesNameColumns();

private:
    qint64 addContract(const QString& code, const QString& name);
    ContractEditStore::ContractValues loaded(Database& db, qint64 id);
    QVariant stored(const QString& sql);

    // Handed to openDataFixture in init and to closeDataFixture in cleanup; m_dm's connection is
    // the workstation whose writes are checked.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    std::unique_ptr<Database> m_other; // the second workstation
};

void TstRowVersion::init()
{
    // Pinning Clock makes anything the stores take from it the same on every run.
    Clock::setNow(QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    // Opened on the fixture's own file path, so whatever this connection writes is what the main
    // connection finds stored, as if from another workstation.
    m_other = std::make_unique<Database>(QStringLiteral("other"));
    QVERIFY(m_other->open(m_dm->db().filePath()));
}

void TstRowVersion::cleanup()
{
    // The second connection goes before the fixture is closed, so no connection to the file
    // outlives the fixture.
    m_other.reset();
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

// Saves a new contract (second argument true) with fixed dates and a total price of 1000, and
// returns its id, or -1 when the save fails; the 1000 is what a refused save must leave in place.
qint64 TstRowVersion::addContract(const QString& code, const QString& name)
{
    ContractEditStore::ContractValues v;
    v.code = code;
    v.name = name;
    v.date = QDate(2024, 5, 1);
    v.editDate = QDate(2024, 5, 1);
    v.totalPrice = 1000;
    const auto r = ContractEditStore::save(m_dm->db(), true, v, 0, nullptr);
    return r.ok ? r.id : -1;
}

// The load result is not checked; on a failed load the default-constructed values come back.
ContractEditStore::ContractValues TstRowVersion::loaded(Database& db, qint64 id)
{
    ContractEditStore::ContractValues v;
    ContractEditStore::load(db, id, &v);
    return v;
}

QVariant TstRowVersion::stored(const QString& sql)
{
    // Always reads through the main connection; a query with no row gives an invalid QVariant,
    // which subRecordUpdate turns into -1.
    return m_dm->db().scalar(sql);
}

void TstRowVersion::newTablesCarryVersion()
{
    for (const char* table : {"Contract", "t_SKrec", "t_ZXrec", "t_TXrec", "t_BGrec", "t_FJrec",
                              "t_TPrec", "t_GDrec", "t_FHrec", "t_FHdetail", "Client", "GCitem",
                              "t_goods", "t_code", "t_treecode", "OperList", "KeyValue", "SysInfo"})
        QVERIFY2(Schema::isVersioned(table), table);
    // Work tables and logs are never edited.
    QVERIFY(!Schema::isVersioned("LogRec"));
    QVERIFY(!Schema::isVersioned("tempSKrec"));
    // verify returns the problems it finds, so an empty list means the fixture's file matches the
    // schema.
    QVERIFY(Schema::verify(m_dm->db()).isEmpty());
    const qint64 id = addContract("HT-1", "甲");
    // A newly saved row starts at version 0.
    QCOMPARE(stored(QString("SELECT F_rowver FROM Contract WHERE F_ID = %1").arg(id)).toInt(), 0);
}

void TstRowVersion::upgradeAddsVersionToOlderFile()
{
    // A file of the previous version: its tables lack the row version.
    TempExeDir dir;
    const QString path = makeContractDatabase(dir.path());
    {
        Database db(QStringLiteral("older"));
        QVERIFY(db.open(path));
        // The row is inserted before the column is dropped, so the upgrade must add the version to
        // rows that already exist.
        QVERIFY(db.exec("INSERT INTO t_code(F_type, F_name) VALUES('dept', '一部')"));
        QVERIFY(db.exec("ALTER TABLE t_code DROP COLUMN F_rowver"));
        QVERIFY(db.exec("ALTER TABLE Contract DROP COLUMN F_rowver"));
        // Storing the version one below the current one is what makes upgrade do its work.
        QVERIFY(setStoredVersion(db, Schema::kCurrentVersion - 1));
        // One problem for each of the two dropped columns.
        QCOMPARE(Schema::verify(db).size(), 2);
        QString error;
        QVERIFY2(Schema::upgrade(db, &error), qPrintable(error));
        QCOMPARE(Schema::version(db), Schema::kCurrentVersion);
        QVERIFY(Schema::verify(db).isEmpty());
        // The existing row gets version 0 from the upgrade.
        QCOMPARE(db.scalar("SELECT F_rowver FROM t_code WHERE F_name = '一部'").toInt(), 0);
    }
}

void TstRowVersion::staleContractSaveIsConflict()
{
    const qint64 id = addContract("HT-1", "原名称");
    ContractEditStore::ContractValues mine = loaded(m_dm->db(), id);
    // Both copies are read at version 0, before either workstation writes.
    ContractEditStore::ContractValues theirs = loaded(*m_other, id);

    theirs.name = "对方改的名称";
    const auto first = ContractEditStore::save(*m_other, false, theirs, theirs.cltID, nullptr);
    QVERIFY2(first.ok, qPrintable(first.error));
    // The other's save moves the row from 0 to 1.
    QCOMPARE(first.rowVersion, 1);

    mine.totalPrice = 2500;
    // mine still carries version 0 while the row is at 1, so the save is refused.
    const auto second = ContractEditStore::save(m_dm->db(), false, mine, mine.cltID, nullptr);
    QVERIFY(!second.ok);
    QCOMPARE(second.row.outcome, RowVersion::Outcome::Conflict);
    // The result reports the version now stored, not the one the save carried.
    QCOMPARE(second.row.version, 1);
    QCOMPARE(second.error, QStringLiteral("该记录已被其他工作站修改"));
    // Nothing of the stale save reached the row.
    const ContractEditStore::ContractValues now = loaded(m_dm->db(), id);
    QCOMPARE(now.name, QStringLiteral("对方改的名称"));
    QCOMPARE(now.totalPrice, 1000.0);
    QCOMPARE(now.rowVersion, 1);
    // The fields that differ: the name the other wrote, the amount typed here.
    QStringList columns;
    for (const RowVersion::Difference& d :
         RowVersion::differences(second.row.yours, second.row.current))
        columns << d.column;
    // Only these two columns differ between what this side would write and the stored row: the
    // name from the other save, and 2500 against the stored 1000.
    QCOMPARE(columns, (QStringList{"F_name", "F_totalPrice"}));
}

void TstRowVersion::overwriteAtStoredVersion()
{
    const qint64 id = addContract("HT-1", "原名称");
    ContractEditStore::ContractValues mine = loaded(m_dm->db(), id);
    ContractEditStore::ContractValues theirs = loaded(*m_other, id);
    theirs.name = "对方改的名称";
    QVERIFY(ContractEditStore::save(*m_other, false, theirs, theirs.cltID, nullptr).ok);
    mine.name = "我的名称";
    const auto refused = ContractEditStore::save(m_dm->db(), false, mine, mine.cltID, nullptr);
    QCOMPARE(refused.row.outcome, RowVersion::Outcome::Conflict);
    // "Overwrite with mine": the same values over the version now stored.
    mine.rowVersion = refused.row.version;
    const auto saved = ContractEditStore::save(m_dm->db(), false, mine, mine.cltID, nullptr);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    QCOMPARE(saved.rowVersion, 2);
    // Reading through the other connection shows the write reached the file.
    QCOMPARE(loaded(*m_other, id).name, QStringLiteral("我的名称"));
}

void TstRowVersion::deletedRowIsToldApart()
{
    const qint64 id = addContract("HT-1", "甲");
    ContractEditStore::ContractValues mine = loaded(m_dm->db(), id);
    // The row is removed behind the main connection's back, while mine still holds its values.
    QVERIFY(m_other->exec(QString("DELETE FROM Contract WHERE F_ID = %1").arg(id)));
    mine.name = "乙";
    const auto r = ContractEditStore::save(m_dm->db(), false, mine, mine.cltID, nullptr);
    QVERIFY(!r.ok);
    QCOMPARE(r.row.outcome, RowVersion::Outcome::Deleted);
    QCOMPARE(r.error, QStringLiteral("该记录已被其他工作站删除"));
    // A count of 0 shows the refused save did not write the row back.
    QCOMPARE(stored("SELECT count(*) FROM Contract").toInt(), 0);
}

void TstRowVersion::deleteOfChangedRowRefused()
{
    const qint64 id = addContract("HT-1", "甲");
    // A receipt record for the contract's client, so the test can check whether a delete takes the
    // records with it.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_SKrec(F_cltID, F_SKprice) "
                          "SELECT F_cltID, 5 FROM Contract"));
    const int version = loaded(m_dm->db(), id).rowVersion;
    // increment() is spliced into the SET list, so this change moves the contract to version + 1.
    QVERIFY(m_other->exec(QString("UPDATE Contract SET F_memo1 = 'x', %1 WHERE F_ID = %2")
                              .arg(RowVersion::increment())
                              .arg(id)));
    QString error;
    RowVersion::Result row;
    // The delete carries the version read before the other's change and is refused.
    QVERIFY(!ContractStore::deleteContract(m_dm->db(), loaded(m_dm->db(), id).cltID, id, version,
                                           &error, &row));
    QCOMPARE(row.outcome, RowVersion::Outcome::Conflict);
    // Neither the contract nor its records went.
    QCOMPARE(stored("SELECT count(*) FROM Contract").toInt(), 1);
    QCOMPARE(stored("SELECT count(*) FROM t_SKrec").toInt(), 1);
    // At the version stored now it goes, with its records.
    QVERIFY2(ContractStore::deleteContract(m_dm->db(), loaded(m_dm->db(), id).cltID, id,
                                           version + 1, &error, &row),
             qPrintable(error));
    QCOMPARE(stored("SELECT count(*) FROM Contract").toInt(), 0);
    QCOMPARE(stored("SELECT count(*) FROM t_SKrec").toInt(), 0);
    // A row already gone: the plain delete says so.
    QCOMPARE(RowVersion::remove(m_dm->db(), "Contract", id, 0).outcome,
             RowVersion::Outcome::Deleted);
}

void TstRowVersion::subRecordUpdate_data()
{
    QTest::addColumn<QString>("other"); // what the other workstation does first
    QTest::addColumn<int>("outcome");
    QTest::addColumn<double>("stored"); // F_SKprice afterwards
    // An empty statement means no one else touches the record; -1.0 in the last row stands for no
    // row left.
    QTest::newRow("nobody else: saved") << "" << int(RowVersion::Outcome::Saved) << 20.0;
    QTest::newRow("changed meanwhile: conflict")
        << "UPDATE t_SKrec SET F_SKprice = 7, F_rowver = F_rowver + 1"
        << int(RowVersion::Outcome::Conflict) << 7.0;
    QTest::newRow("deleted meanwhile")
        << "DELETE FROM t_SKrec" << int(RowVersion::Outcome::Deleted) << -1.0;
}

void TstRowVersion::subRecordUpdate()
{
    QFETCH(QString, other);
    QFETCH(int, outcome);
    QFETCH(double, stored);
    Receipt r;
    r.cltID = 1;
    r.date = QDate(2024, 5, 2);
    r.skPrice = 10;
    QVERIFY(ReceiptStore::insert(m_dm->db(), &r));
    // The other's statements have no WHERE, which is fine because the record inserted above is the
    // only row.
    if (!other.isEmpty())
        QVERIFY(m_other->exec(other));
    r.skPrice = 20;
    const RowVersion::Result written = ReceiptStore::update(m_dm->db(), r, 0, false);
    QCOMPARE(int(written.outcome), outcome);
    const QVariant now = this->stored("SELECT F_SKprice FROM t_SKrec");
    // Maps an invalid result (no row) to -1 so it can be compared with the data column.
    QCOMPARE(now.isValid() ? now.toDouble() : -1.0, stored);
    if (written.outcome == RowVersion::Outcome::Conflict) {
        // The other's update moved the record from 0 to 1.
        QCOMPARE(written.version, 1);
        const QList<RowVersion::Difference> d =
            RowVersion::differences(written.yours, written.current);
        // Only F_SKprice differs: 20 typed here against the 7 the other stored.
        QCOMPARE(d.size(), 1);
        QCOMPARE(d.first().column, QStringLiteral("F_SKprice"));
        QCOMPARE(d.first().yours, QStringLiteral("20"));
        QCOMPARE(d.first().theirs, QStringLiteral("7"));
    }
}

void TstRowVersion::lineGridWritesOnlyLinesAsRead()
{
    // Two lines for client 1, both at version 0.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_GDrec(F_cltID, F_GDname, F_amount) "
                          "VALUES(1, 'A', 1), (1, 'B', 2)"));
    RecordModel lines;
    QVERIFY(
        lines.open(m_dm->db(), ContractEditStore::goodsSql(), ContractEditStore::goodsParams(1)));
    lines.setEditable(true);
    // The other workstation changes line A after this one read it.
    QVERIFY(m_other->exec("UPDATE t_GDrec SET F_amount = 9, F_rowver = F_rowver + 1 "
                          "WHERE F_GDname = 'A'"));
    lines.setValue(0, "F_amount", 5);
    lines.setValue(1, "F_amount", 6);
    QString error;
    {
        TransactionGuard tx(m_dm->db());
        // The guard is dropped without commit, so B's write, made in the same transaction, is
        // undone along with A's refusal; the check on B below bears this out.
        QVERIFY(!lines.applyPending(m_dm->db(), "t_GDrec", {}, &error));
    }
    QCOMPARE(error, QStringLiteral("该记录已被其他工作站修改"));
    QCOMPARE(stored("SELECT F_amount FROM t_GDrec WHERE F_GDname = 'A'").toDouble(), 9.0);
    QCOMPARE(stored("SELECT F_amount FROM t_GDrec WHERE F_GDname = 'B'").toDouble(), 2.0);

    // Read again, the lines save; a delete of a line changed meanwhile is
    // refused as well.
    QVERIFY(
        lines.open(m_dm->db(), ContractEditStore::goodsSql(), ContractEditStore::goodsParams(1)));
    lines.setValue(1, "F_amount", 6);
    {
        TransactionGuard tx(m_dm->db());
        QVERIFY2(lines.applyPending(m_dm->db(), "t_GDrec", {}, &error), qPrintable(error));
        QVERIFY(tx.commit());
    }
    // B moves from 0 to 1 through the committed write.
    QCOMPARE(stored("SELECT F_rowver FROM t_GDrec WHERE F_GDname = 'B'").toInt(), 1);
    QVERIFY(m_other->exec("UPDATE t_GDrec SET F_amount = 3, F_rowver = F_rowver + 1 "
                          "WHERE F_GDname = 'A'"));
    // Line A was changed again after the last read, so deleting it from the model is refused on
    // apply.
    lines.removeRows(0, 1);
    {
        TransactionGuard tx(m_dm->db());
        QVERIFY(!lines.applyPending(m_dm->db(), "t_GDrec", {}, &error));
    }
    // Both lines remain, since the refused delete's transaction was not committed.
    QCOMPARE(stored("SELECT count(*) FROM t_GDrec").toInt(), 2);
}

void TstRowVersion::scannedPageAtItsVersion()
{
    ScanStore store(m_dm->db());
    // insert returns the new page's id, which is positive on success.
    QVERIFY(store.insert(1, "页一", ".jpg", QByteArray("x")) > 0);
    QList<ScannedPage> pages;
    QVERIFY(store.pages(1, &pages));
    QCOMPARE(pages.size(), 1);
    // The other renames the page and moves it to version 1.
    QVERIFY(m_other->exec("UPDATE t_TPrec SET F_FileName = '对方', F_rowver = F_rowver + 1"));
    const RowVersion::Result renamed = store.rename(pages.first(), "我的");
    QCOMPARE(renamed.outcome, RowVersion::Outcome::Conflict);
    // The one difference is the file name: this side's against the other's.
    QCOMPARE(RowVersion::differences(renamed.yours, renamed.current).size(), 1);
    // The page still carries version 0, so a delete is refused just as the rename was.
    QCOMPARE(store.remove(pages.first()).outcome, RowVersion::Outcome::Conflict);
    QCOMPARE(stored("SELECT F_FileName FROM t_TPrec").toString(), QStringLiteral("对方"));
    // Over the version stored now: renamed, then deleted.
    pages.first().version = renamed.version;
    QVERIFY(store.rename(pages.first(), "我的").saved());
    QCOMPARE(stored("SELECT F_FileName FROM t_TPrec").toString(), QStringLiteral("我的"));
    // So the delete must carry renamed.version + 1 to match the stored row.
    pages.first().version = renamed.version + 1;
    QVERIFY(store.remove(pages.first()).saved());
    QCOMPARE(stored("SELECT count(*) FROM t_TPrec").toInt(), 0);
}

void TstRowVersion::shipmentDeleteAtItsVersion()
{
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHrec(F_cltID, F_code) VALUES(1, 'FH-1')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHdetail(F_code, F_GDname) VALUES('FH-1', '钢管')"));
    // The shipment's id paired with the version it was read at, 0.
    const RowVersion::VersionedId row{stored("SELECT F_ID FROM t_FHrec").toLongLong(), 0};
    QVERIFY(m_other->exec("UPDATE t_FHrec SET F_memo1 = 'x', F_rowver = F_rowver + 1"));
    QString error;
    RowVersion::Result r;
    // The delete names the shipment by code and carries the version read; the other's change moved
    // it to 1, so it is refused.
    QVERIFY(!ShipmentStore::deleteShipment(m_dm->db(), "FH-1", &error, &row, &r));
    QCOMPARE(r.outcome, RowVersion::Outcome::Conflict);
    // The lines stay with their shipment.
    QCOMPARE(stored("SELECT count(*) FROM t_FHdetail").toInt(), 1);
    QCOMPARE(stored("SELECT count(*) FROM t_FHrec").toInt(), 1);
    // At version 1 the delete matches and takes the detail lines as well.
    const RowVersion::VersionedId now{row.id, 1};
    QVERIFY2(ShipmentStore::deleteShipment(m_dm->db(), "FH-1", &error, &now, &r),
             qPrintable(error));
    QCOMPARE(stored("SELECT count(*) FROM t_FHdetail").toInt(), 0);
    QCOMPARE(stored("SELECT count(*) FROM t_FHrec").toInt(), 0);
}

void TstRowVersion::batchChangeLeavesRowsOfOthers()
{
    QList<RowVersion::VersionedId> rows;
    // Four contracts, each recorded at version 0 as read.
    for (const char* code : {"HT-A", "HT-B", "HT-C", "HT-D"})
        rows.append({addContract(code, code), 0});
    // After the list was read: B changed, C deleted by the other workstation.
    QVERIFY(m_other->exec("UPDATE Contract SET F_dept = '他部', F_rowver = F_rowver + 1 "
                          "WHERE F_code = 'HT-B'"));
    QVERIFY(m_other->exec("DELETE FROM Contract WHERE F_code = 'HT-C'"));
    // Each listed row is written only at its own version: A and D are written, B changed by the
    // other is skipped, C deleted by the other is counted apart. Skipped rows don't make the batch
    // fail.
    const RowVersion::BatchResult r = ContractStore::batchSet(m_dm->db(), "F_dept", "新部门", rows);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.written, 2);
    QCOMPARE(r.changedByOthers, 1);
    QCOMPARE(r.deletedByOthers, 1);
    QCOMPARE(stored("SELECT count(*) FROM Contract WHERE F_dept = '新部门' "
                    "AND F_code IN ('HT-A', 'HT-D')")
                 .toInt(),
             2);
    QCOMPARE(stored("SELECT F_dept FROM Contract WHERE F_code = 'HT-B'").toString(),
             QStringLiteral("他部"));
    // A written row also moves its version from 0 to 1.
    QCOMPARE(stored("SELECT F_rowver FROM Contract WHERE F_code = 'HT-A'").toInt(), 1);
}

void TstRowVersion::sameValue_data()
{
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<bool>("same");
    // Dates match on the day even against stored text carrying a time; a tick equals 1 and whole
    // numbers equal the same real. Text is compared exactly, so leading zeros and letter case
    // count, and a null string equals an invalid QVariant.
    QTest::newRow("date and its text")
        << QVariant(QDate(2024, 5, 1)) << QVariant("2024-05-01") << true;
    QTest::newRow("date and a stored date with time")
        << QVariant(QDate(2024, 5, 1)) << QVariant("2024-05-01 10:00:00") << true;
    QTest::newRow("other date") << QVariant(QDate(2024, 5, 1)) << QVariant("2024-05-02") << false;
    QTest::newRow("tick and 1") << QVariant(true) << QVariant(1) << true;
    QTest::newRow("whole and real") << QVariant(2) << QVariant(2.0) << true;
    QTest::newRow("amounts") << QVariant(2.5) << QVariant(2.4) << false;
    QTest::newRow("code keeps its zeros") << QVariant("0001") << QVariant("1") << false;
    QTest::newRow("empty text and null") << QVariant(QString()) << QVariant() << true;
    QTest::newRow("letter case counts") << QVariant("abc") << QVariant("ABC") << false;
}

void TstRowVersion::sameValue()
{
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(bool, same);
    QCOMPARE(RowVersion::sameValue(a, b), same);
    // Checked both ways, since the result must not depend on the order of the arguments.
    QCOMPARE(RowVersion::sameValue(b, a), same);
}

void TstRowVersion::differencesNameColumns()
{
    const RowVersion::Fields yours{{"F_name", "甲"}, {"F_beginDate", "1900-08-14"}, {"F_SZ1", 3.5}};
    // F_NAME here against F_name in yours still pairs up, so columns are matched regardless of
    // case; the reported column keeps the spelling from yours.
    const QVariantMap current{{"F_NAME", "乙"}, {"F_beginDate", "2024-01-02"}, {"F_SZ1", 3.5}};
    const QList<RowVersion::Difference> d = RowVersion::differences(yours, current);
    // F_SZ1 holds 3.5 on both sides, so only the other two columns are listed.
    QCOMPARE(d.size(), 2);
    QCOMPARE(d.at(0).column, QStringLiteral("F_name"));
    QCOMPARE(d.at(0).theirs, QStringLiteral("乙"));
    // The no-date value reads as empty.
    QCOMPARE(d.at(1).yours, QString());
    QCOMPARE(d.at(1).theirs, QStringLiteral("2024-01-02"));
}

// Runs the test slots with a console-only application object, as no windows are involved.
QTEST_GUILESS_MAIN(TstRowVersion)
#include "tst_rowversion.moc"
