/*
 * Exercises ChangeStore: the ordered list of change items, the text form of amounts, and reading
 * and writing a contract value by link number (F_cltID). Each test function and data row gets a
 * fresh temporary database holding two contracts that share the code HT'1, so any statement keyed
 * by code instead of link number would show up as a changed neighbour. An item is addressed by its
 * index in ChangeStore::items(), and that index maps to a contract column.
 */
#include "data/Database.h"
#include "records/ChangeStore.h"
#include "support/TestSupport.h"

#include <QTest>

// The change items and the statements of the change windows, without a
// display.
class TstChanges : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void itemsInOrder();
    void amountText_data();
    void amountText();
    void valueReadByLinkNumber();
    void applyBindsTheValue_data();
    void applyBindsTheValue();
    void applyRefused();

private:
    QTemporaryDir* m_dir = nullptr;
    Database* m_db = nullptr;
};

void TstChanges::init()
{
    m_dir = new QTemporaryDir;
    m_db = new Database;
    // The doubled quote inside the SQL literal stores the code HT'1, so the code itself contains a
    // quote.
    QVERIFY(m_db->open(makeContractDatabase(m_dir->path())));
    QVERIFY(m_db->exec("INSERT INTO Contract(F_cltID, F_code, F_name, F_totalPrice, F_date) "
                       "VALUES(1, 'HT''1', '一', 10, '2024-01-01'), "
                       "(2, 'HT''1', '二', 20, '2024-02-02')"));
}

void TstChanges::cleanup()
{
    // The database is closed before its temporary directory is removed.
    delete m_db;
    delete m_dir;
}

void TstChanges::itemsInOrder()
{
    // The position in this list is the item index used by contractValue and applyToContract; for
    // example, index 5 is the amount, whose column is F_totalPrice.
    const QStringList captions = ChangeStore::itemCaptions();
    QCOMPARE(captions, (QStringList{"合同名称", "合同类型", "业务员", "签订日期", "所属部门",
                                    "合同金额", "币种", "合同开始日期", "合同截止日期", "甲方单位",
                                    "乙方单位", "合同主要内容"}));
    // itemIndex trims the surrounding spaces but needs an exact match, so a prefix or an empty
    // text gives -1.
    QCOMPARE(ChangeStore::itemIndex(" 合同金额 "), 5);
    QCOMPARE(ChangeStore::itemIndex("合同"), -1);
    QCOMPARE(ChangeStore::itemIndex(""), -1);
    // Every item names a contract column the schema knows.
    const QStringList columns = columnTexts(*m_db, m_db->dialect().tableColumns("Contract"));
    QVERIFY(!columns.isEmpty());
    for (const ChangeStore::Item& item : ChangeStore::items())
        QVERIFY2(columns.contains(item.column, Qt::CaseInsensitive), qPrintable(item.column));
}

// Amounts are rounded to four decimals, with no grouping and no trailing zeros. Both 0.00004 and
// -0.0 come out as "0", and 2.00005 comes out as "2.0001".
void TstChanges::amountText_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("below four decimals") << 0.00004 << "0";
    QTest::newRow("whole") << 12000.0 << "12000";
    QTest::newRow("no grouping") << 1234567.5 << "1234567.5";
    QTest::newRow("four decimals") << 1234567.1234 << "1234567.1234";
    QTest::newRow("rounded to four") << 2.00005 << "2.0001";
    QTest::newRow("negative") << -3.25 << "-3.25";
}

void TstChanges::amountText()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(ChangeStore::amountText(amount), text);
}

void TstChanges::valueReadByLinkNumber()
{
    QVariant value;
    bool found = false;
    // The return value reports that the query ran; found reports whether a contract row exists. So
    // link 9 and item -1 still return true.
    QVERIFY(ChangeStore::contractValue(*m_db, 2, 0, &value, &found));
    QVERIFY(found);
    QCOMPARE(value.toString(), QString("二"));
    QVERIFY(ChangeStore::contractValue(*m_db, 2, 5, &value, &found));
    QCOMPARE(value.toDouble(), 20.0);
    QVERIFY(ChangeStore::contractValue(*m_db, 9, 0, &value, &found));
    QVERIFY(!found);
    // A text that is no item reads nothing.
    QVERIFY(ChangeStore::contractValue(*m_db, 2, -1, &value, &found));
    QVERIFY(!found);
}

void TstChanges::applyBindsTheValue_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QVariant>("stored");
    // The quote and the statement text must be stored verbatim, which requires the value to be
    // bound rather than pasted into the SQL.
    QTest::newRow("quote") << 0 << "O'Brien's" << QVariant("O'Brien's");
    QTest::newRow("statement text")
        << 0 << "x'; DELETE FROM Contract; --" << QVariant("x'; DELETE FROM Contract; --");
    QTest::newRow("amount as number") << 5 << "1234.5" << QVariant(1234.5);
    QTest::newRow("zero") << 5 << "0" << QVariant(0.0);
    QTest::newRow("date as text") << 3 << "2024-03-01" << QVariant("2024-03-01");
}

void TstChanges::applyBindsTheValue()
{
    QFETCH(int, item);
    QFETCH(QString, after);
    QFETCH(QVariant, stored);
    QString error;
    QVERIFY2(ChangeStore::applyToContract(*m_db, 2, item, after, &error), qPrintable(error));
    const QString column = ChangeStore::items().at(item).column;
    // The column name comes from the item list, so the check reads the same column that
    // applyToContract wrote.
    const QVariant now =
        m_db->scalar(QString("SELECT %1 FROM Contract WHERE F_cltID = 2").arg(column));
    QCOMPARE(now, stored);
    // An amount is stored as a number, never as its text.
    if (item == 5)
        QCOMPARE(now.typeId(), int(QMetaType::Double));
    // Still two rows, so the statement-text row deleted nothing.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM Contract").toInt(), 2);
    // The other contract of the same code stays.
    const QVariant other = m_db->scalar("SELECT F_totalPrice FROM Contract WHERE F_cltID = 1");
    QCOMPARE(other.typeId(), int(QMetaType::Double));
    QCOMPARE(other.toDouble(), 10.0);
    QCOMPARE(m_db->scalar("SELECT F_name FROM Contract WHERE F_cltID = 1").toString(),
             QString("一"));
    QCOMPARE(m_db->scalar("SELECT F_date FROM Contract WHERE F_cltID = 1").toString(),
             QString("2024-01-01"));
}

void TstChanges::applyRefused()
{
    QString error;
    // Item -1 is refused with a fixed message, and link 9 fails because no row exists. Either way
    // nothing named x is written.
    QVERIFY(!ChangeStore::applyToContract(*m_db, 2, -1, "x", &error));
    QCOMPARE(error, QString("该变更项目不能应用到合同台帐中！"));
    error.clear();
    QVERIFY(!ChangeStore::applyToContract(*m_db, 9, 0, "x", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(m_db->scalar("SELECT count(*) FROM Contract WHERE F_name = 'x'").toInt(), 0);
}

QTEST_GUILESS_MAIN(TstChanges)
#include "tst_changes.moc"
