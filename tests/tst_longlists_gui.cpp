#include "common/DataGrid.h"
#include "common/RecordModel.h"
#include "common/RecordSet.h"
#include "common/RowReader.h"
#include "common/ServerStatement.h"
#include "data/TransactionGuard.h"
#include "platform/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

// Lists longer than one block: the first rows at once, the rest read in the
// background, packed, sorted by the engine.
class TstLongLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void packedSetReadsAndSortsLikeAPlainOne();
    void readingToTheEndReadsEveryRowOnce();
    void countAndSumsComeBeforeTheLastRow();
    void newFilterWhileReadingShowsOnlyItsRows();
    void sortWhileReadingRunsInTheEngine_data();
    void sortWhileReadingRunsInTheEngine();
    void selectionAcrossBlocksSurvivesArrivingRows();
    void currentRecordKeptWhenItArrivesLater();
    void changedStartIsReadAgainFromTheFirstRow();
    void failedReadKeepsTheRowsAndSaysSo();
    void readAllCanBeCancelled();
    void modelTesterOverAListBeingRead();

private:
    static constexpr int kRows = 5000;
    QTemporaryDir* m_dir = nullptr;
    QString m_location;
    Database* m_db = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    QString listSql(const QString& where = QString()) const
    {
        return "select * from Contract where (1=1) " + where + " order by F_date, F_ID";
    }
    GridColumns columns() const
    {
        GridColumn amount = textColumn("F_totalPrice", "金额");
        amount.footerType = GridColumn::FooterSum;
        return {textColumn("F_code", "编号"), textColumn("F_name", "名称"), amount};
    }
};

void TstLongLists::initTestCase()
{
    m_dir = new QTemporaryDir;
    m_location = makeContractDatabase(m_dir->path());
    Database db;
    QVERIFY(db.open(m_location));
    TransactionGuard tx(db);
    for (int i = 1; i <= kRows; ++i) {
        // Names in an order of their own: "b" before "a" for odd rows, a
        // capital among them (code point order puts it first).
        const QString name =
            i == 4321 ? QString("Zeta") : QString("n%1").arg(kRows - i, 5, 10, QChar('0'));
        QVERIFY(db.exec("INSERT INTO Contract(F_cltID,F_code,F_name,F_date,F_totalPrice,F_GDflag) "
                        "VALUES(:id,:code,:name,:date,:amount,:archived)",
                        {{":id", i},
                         {":code", QString("HT-%1").arg(i, 5, 10, QChar('0'))},
                         {":name", name},
                         {":date", QDate(2020, 1, 1).addDays(i / 3)},
                         {":amount", double(i)},
                         {":archived", i % 4 == 0 ? 1 : 0}}));
    }
    QVERIFY(tx.commit());
}

void TstLongLists::cleanupTestCase()
{
    delete m_dir;
}

void TstLongLists::init()
{
    m_ui = new ScriptedDialogs;
    m_db = new Database;
    QVERIFY(m_db->open(m_location));
}

void TstLongLists::cleanup()
{
    delete m_db;
    delete m_ui;
    RecordSet::setDirectReadingAllowed(true);
}

void TstLongLists::packedSetReadsAndSortsLikeAPlainOne()
{
    // Read whole (more than the packing threshold would need: force it).
    RecordSet plain, packed;
    QVERIFY(plain.load(*m_db, listSql()));
    QVERIFY(packed.load(*m_db, listSql()));
    packed.pack();
    QVERIFY(packed.isPacked());
    QVERIFY(packed.memoryBytes() < plain.memoryBytes());
    QCOMPARE(packed.rowCount(), kRows);
    const int name = packed.fieldIndex("F_name");
    const int amount = packed.fieldIndex("F_totalPrice");
    // Rows from every block, in an order that jumps between them.
    for (int row : {0, 4999, 2047, 2048, 4095, 4096, 1, 3000, 0}) {
        QCOMPARE(packed.text(row, name), plain.text(row, name));
        QCOMPARE(packed.number(row, amount), plain.number(row, amount));
        QCOMPARE(packed.isNull(row, packed.fieldIndex("F_memo1")),
                 plain.isNull(row, plain.fieldIndex("F_memo1")));
    }
    QCOMPARE(packed.contentHash(kRows), plain.contentHash(kRows));

    // Sorting by name over the packed rows: code point order, capitals first.
    RecordModel model;
    model.setRecords(std::move(packed));
    model.setColumnsFromFields();
    model.sort(model.columnOfField("F_name"), Qt::AscendingOrder);
    QCOMPARE(model.text(0, "F_name"), QString("Zeta"));
    QCOMPARE(model.text(1, "F_name"), QString("n00000"));
    QCOMPARE(model.text(kRows - 1, "F_name"), QString("n04999"));
    // Blocks handed over by a second reader append behind the first.
    RecordSet first, rest;
    QVERIFY(first.loadFirst(*m_db, listSql(), {}, RecordSet::kBlockRows, nullptr));
    QVERIFY(rest.load(*m_db, listSql()));
    rest.takeBlocks(); // all sealed blocks: nothing left
    QCOMPARE(rest.rowCount(), 0);
}

void TstLongLists::readingToTheEndReadsEveryRowOnce()
{
    DataGrid grid;
    grid.setColumns(columns());
    QString error;
    QVERIFY2(grid.open(*m_db, listSql(), {}, &error), qPrintable(error));
    RecordModel* m = grid.model();
    // The first block at once, not the whole list.
    QCOMPARE(m->rowCount(), RecordSet::kBlockRows);
    QVERIFY(!m->isComplete());
    QVERIFY(m->sortsInEngine());
    QVERIFY(m->readAll());
    QVERIFY(m->isComplete());
    QCOMPARE(m->rowCount(), kRows);
    QSet<QString> codes;
    for (int row = 0; row < m->rowCount(); ++row)
        codes.insert(m->text(row, "F_code"));
    QCOMPARE(codes.size(), kRows);
    // In the statement's order across the seam between the blocks.
    QCOMPARE(m->text(RecordSet::kBlockRows - 1, "F_code"), QString("HT-02048"));
    QCOMPARE(m->text(RecordSet::kBlockRows, "F_code"), QString("HT-02049"));
    QCOMPARE(m->totalRows(), qint64(kRows));
    QVERIFY(m_ui->messages().isEmpty());
}

void TstLongLists::countAndSumsComeBeforeTheLastRow()
{
    DataGrid grid;
    grid.setColumns(columns());
    QVERIFY(grid.open(*m_db, listSql("and F_GDflag = 0")));
    RecordModel* m = grid.model();
    QSignalSpy counted(m, &RecordModel::totalRowsChanged);
    const qint64 expectedRows = kRows - kRows / 4;
    double expectedSum = 0;
    for (int i = 1; i <= kRows; ++i)
        expectedSum += i % 4 == 0 ? 0 : i;
    // Never the sum of the rows that happen to be read.
    if (m->totalRows() < 0)
        QCOMPARE(m->footerText(2), QString());
    // Whichever comes first, the count statement's figures are right.
    QTRY_VERIFY(m->totalRows() >= 0);
    QCOMPARE(m->totalRows(), expectedRows);
    QCOMPARE(m->columnSum(2), expectedSum);
    QVERIFY(!m->footerText(2).isEmpty());
    QVERIFY(m->readAll());
    QCOMPARE(m->rowCount(), int(expectedRows));
    QCOMPARE(m->columnSum(2), expectedSum);
    QVERIFY(counted.count() >= 1);
}

void TstLongLists::newFilterWhileReadingShowsOnlyItsRows()
{
    DataGrid grid;
    grid.setColumns(columns());
    QVERIFY(grid.open(*m_db, listSql()));
    QVERIFY(!grid.model()->isComplete());
    // A second filter at once: nothing of the first reading may arrive.
    QVERIFY(grid.open(*m_db, listSql("and F_GDflag = 1")));
    QVERIFY(grid.model()->readAll());
    QCOMPARE(grid.model()->rowCount(), kRows / 4);
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        QCOMPARE(grid.model()->value(row, "F_GDflag").toInt(), 1);
    // Events still queued by the first reader change nothing.
    QTest::qWait(200);
    QCOMPARE(grid.model()->rowCount(), kRows / 4);
}

void TstLongLists::sortWhileReadingRunsInTheEngine_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("name up: capitals first") << "F_name" << true << "Zeta"
                                             << "n04999";
    QTest::newRow("name down") << "F_name" << false << "n04999"
                               << "Zeta";
    QTest::newRow("amount down") << "F_totalPrice" << false << "5000"
                                 << "1";
}

void TstLongLists::sortWhileReadingRunsInTheEngine()
{
    QFETCH(QString, field);
    QFETCH(bool, ascending);
    QFETCH(QString, first);
    QFETCH(QString, last);
    DataGrid grid;
    grid.setColumns(columns());
    QVERIFY(grid.open(*m_db, listSql()));
    RecordModel* m = grid.model();
    QVERIFY(!m->isComplete());
    m->sort(m->columnOfField(field), ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Read again from the top in the new order.
    QCOMPARE(m->text(0, field), first);
    QVERIFY(m->readAll());
    QCOMPARE(m->rowCount(), kRows);
    QCOMPARE(m->text(kRows - 1, field), last);
    // A later sort starts from the statement's own order, not this one.
    m->sort(m->columnOfField("F_code"), Qt::AscendingOrder);
    QCOMPARE(m->text(0, "F_code"), QString("HT-00001"));
}

void TstLongLists::selectionAcrossBlocksSurvivesArrivingRows()
{
    DataGrid grid;
    grid.setColumns(columns());
    grid.resize(600, 400);
    grid.show();
    QVERIFY(grid.open(*m_db, listSql()));
    QItemSelectionModel* sel = grid.view()->selectionModel();
    RecordModel* m = grid.model();
    sel->clearSelection();
    sel->select(m->index(5, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(m->readAll());
    sel->select(m->index(4500, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(grid.selectedRows(), QList<int>({5, 4500}));
    QCOMPARE(m->text(4500, "F_code"), QString("HT-04501"));
}

void TstLongLists::currentRecordKeptWhenItArrivesLater()
{
    DataGrid grid;
    grid.setColumns(columns());
    QVERIFY(grid.open(*m_db, listSql()));
    QVERIFY(grid.model()->readAll());
    grid.setCurrentRow(4000);
    const QVariant id = grid.currentValue("F_ID");
    // Refreshed: the record is in a later block; the grid goes there when
    // it arrives.
    QVERIFY(grid.open(*m_db, listSql()));
    QCOMPARE(grid.currentRow(), 0);
    QVERIFY(grid.model()->readAll());
    QCOMPARE(grid.currentValue("F_ID"), id);
    QCOMPARE(grid.currentRow(), 4000);

    // The operator moved on meanwhile: the grid stays where they went.
    QVERIFY(grid.open(*m_db, listSql()));
    grid.setCurrentRow(10);
    QVERIFY(grid.model()->readAll());
    QCOMPARE(grid.currentRow(), 10);
}

void TstLongLists::changedStartIsReadAgainFromTheFirstRow()
{
    // The reader is told the window holds other rows than the statement
    // now starts with (another workstation changed them in between).
    RowReader::Request r;
    r.file = m_db->filePath();
    r.server = ServerStatement::settingsOf(*m_db);
    r.sql = listSql();
    r.skipRows = RecordSet::kBlockRows;
    r.skipHash = 12345;
    RowReader reader(r);
    int rows = 0;
    QList<bool> fromStart;
    bool done = false, ok = false;
    connect(&reader, &RowReader::rowsRead, this, [&](std::shared_ptr<RecordSet> set, bool start) {
        fromStart << start;
        rows = start ? set->rowCount() : rows + set->rowCount();
    });
    connect(&reader, &RowReader::finished, this, [&](bool success, const QString&) {
        done = true;
        ok = success;
    });
    reader.start();
    QTRY_VERIFY(done);
    QVERIFY(ok);
    QVERIFY(!fromStart.isEmpty());
    QVERIFY(fromStart.first());
    QCOMPARE(rows, kRows);
}

void TstLongLists::failedReadKeepsTheRowsAndSaysSo()
{
    DataGrid grid;
    grid.setColumns(columns());
    // A statement that fails at its 3001st row: after the first block.
    // The server works out its columns before it sorts: the sorted rows
    // come from a subquery there.
    const QString failing =
        testOnServer()
            ? "select *, case when F_cltID > 3000 then F_cltID / (F_cltID - F_cltID) else 0 end "
              "as x from (select * from Contract order by F_date, F_ID offset 0) as sorted"
            : "select *, case when F_cltID > 3000 then abs(-9223372036854775807 - 1) "
              "else 0 end as x from Contract order by F_date, F_ID";
    QString error;
    QVERIFY2(grid.open(*m_db, failing, {}, &error), qPrintable(error));
    QCOMPARE(grid.model()->rowCount(), RecordSet::kBlockRows);
    QVERIFY(!grid.model()->readAll());
    QVERIFY(grid.model()->isComplete()); // nothing more is coming
    QVERIFY(grid.model()->rowCount() >= RecordSet::kBlockRows);
    QVERIFY(grid.model()->rowCount() <= 3000);
    QCOMPARE(m_ui->messages().size(), 1);
    QVERIFY(m_ui->lastText().contains("列表没有读完"));
    QVERIFY2(m_ui->lastDetails().contains(testOnServer() ? "division by zero" : "overflow"),
             qPrintable(m_ui->lastDetails()));
}

void TstLongLists::readAllCanBeCancelled()
{
    RecordModel m;
    m.setBackgroundReading(true);
    QVERIFY(m.open(*m_db, listSql()));
    QVERIFY(!m.isComplete());
    int asked = 0;
    QVERIFY(!m.readAll([&](int, qint64) { return ++asked < 1; }));
    QCOMPARE(asked, 1);
    // The reading goes on and can be waited for after.
    QVERIFY(m.readAll());
    QCOMPARE(m.rowCount(), kRows);
}

void TstLongLists::modelTesterOverAListBeingRead()
{
    RecordModel m;
    m.setBackgroundReading(true);
    m.setColumns(columns());
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(m.open(*m_db, listSql()));
    QVERIFY(m.readAll());
    m.sort(1, Qt::DescendingOrder);
    QVERIFY(m.open(*m_db, listSql("and F_GDflag = 0")));
    QVERIFY(m.readAll());
    QCOMPARE(m.rowCount(), kRows - kRows / 4);
}

QTEST_MAIN(TstLongLists)
#include "tst_longlists_gui.moc"
