/*
 * Exercises the goods catalogue list, the goods edit window, the goods picker and the contract
 * edit window's goods page through Qt Test, against a fresh data fixture for every test. init pins
 * the clock, opens the fixture, opens an admin session and seeds the goods-type and unit code
 * lists; cleanup empties the global picker registry and the failure injector before closing the
 * fixture, so registrations and rows never leak between tests. Tests build windows directly,
 * script modal windows with onModal and answers queued on ScriptedDialogs, then check widget state
 * and table rows through small SQL helpers. Each data-driven test pairs a _data function declaring
 * rows with a test that QFETCHes them.
 */
#include "browser/MainCommands.h"
#include "browser/TFrmMain.h"
#include "common/AmountBox.h"
#include "common/DataGrid.h"
#include "common/GridLayouts.h"
#include "common/GridLayoutStore.h"
#include "common/PickerRegistry.h"
#include "contracts/TfrmContractEdit.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/ScriptedDialogs.h"
#include "reference/TDlgGoodXz.h"
#include "reference/TfrmGoodEdit.h"
#include "reference/TfrmGoodSet.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// Finds a descendant by object name and type; yields null when none matches, so callers that
// dereference the result straight away depend on the window having built that widget.
template <class T> T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QLatin1String(name));
}

// QVERIFY2 returns only from this helper, naming the missing button; the test is already marked
// failed, but the calling function keeps running.
void click(QWidget* w, const char* name)
{
    QPushButton* b = child<QPushButton>(w, name);
    QVERIFY2(b, name);
    b->click();
}

// Collects F_code from every model row in row order, so the result mirrors what the grid shows,
// e.g. 000001 to 000004 after a plain requery of the sample goods.
QStringList gridCodes(DataGrid* grid)
{
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->model()->value(r, "F_code").toString();
    return out;
}

} // namespace

// The goods windows: catalogue list, edit window, picker, and the contract
// edit window's goods page with the registered picker.
class TstGoodsGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editModes_data();
    void editModes();
    void addShowsTheSavedCode_data();
    void addShowsTheSavedCode();
    void checksInOrder_data();
    void checksInOrder();
    void continuousAddKeepsTheType();
    void copyAddStartsEmpty();
    void modifyFollowsTheList();
    void failedSaveKeepsTheWindow();
    void emptyList();
    void deleteKeepsTheLinesThatUseTheGoods_data();
    void deleteKeepsTheLinesThatUseTheGoods();
    void criteriaRequery_data();
    void criteriaRequery();
    void escAsksFirst_data();
    void escAsksFirst();
    void printAndDesignNotYet();
    void pickerTargetsAndDropOut_data();
    void pickerTargetsAndDropOut();
    void newCallStartsFresh();
    void twoPickersAtOnceStayApart();
    void pickGoodsCodeIgnoresTheExclusions();
    void pickerEmptyList();
    void pickerNewGoodsStandsOnIt();
    void pickerAppliesItsLayout();
    void contractEditAddsLinesThroughThePicker();
    void mainWindowOpensTheCatalogue();
    void screenshots();

private:
    // Defaults make a type of 建材 and price 10 unless a test needs something else; spec and unit
    // are set inside the insert.
    void addGoods(const QString& code, const QString& name, const QString& type = "建材",
                  double price = 10, const QString& memo = QString());
    void addSample();
    int count(const QString& table, const QString& where = "1=1");
    QVariant value(const QString& sql, const SqlParams& params = {});
    // Leaving type null keeps whatever the edit window's prepare put in the type box.
    void fill(TfrmGoodEdit& edit, const QString& name, double price, const QString& type = {});

    // These three are created by openDataFixture in init and released by closeDataFixture in
    // cleanup, so they are only valid inside a test function.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

void TstGoodsGui::initTestCase()
{
    // Standard paths used during the run now resolve to test locations instead of the user's own
    // directories.
    QStandardPaths::setTestModeEnabled(true);
}

void TstGoodsGui::init()
{
    // A fixed clock makes anything the windows time-stamp identical on every run.
    Clock::setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    // If the fixture fails to open, QVERIFY ends init and Qt Test skips the test function that
    // would follow.
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    EstablishSession(*m_dm, "admin");
    // Two goods types and two units; editModes expects the edit window's type and unit boxes to
    // offer these entries.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type, F_name) VALUES('gdtype', '建材'), "
                          "('gdtype', '电气'), ('unit', '吨'), ('unit', '米')"));
    // Starts each test with an empty record of dialogs, so assertions on texts() see only what the
    // test itself triggered.
    m_ui->clear();
}

void TstGoodsGui::cleanup()
{
    // The registry is global; RegisterGoodsPickers and TFrmMain fill it, so it is emptied here,
    // before the fixture goes away.
    PickerRegistry::set(PickerRegistry::Goods, {});
    PickerRegistry::setGoodsLines({});
    // Cleared here too in case a test failed between setting the injector and clearing it itself.
    m_dm->db().setFailureInjector({});
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

void TstGoodsGui::addGoods(const QString& code, const QString& name, const QString& type,
                           double price, const QString& memo)
{
    // Spec is derived from the code, e.g. 000002 gives S-000002, and the unit is always 吨;
    // pickerTargetsAndDropOut checks both on the lines it receives.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_goods(F_code, F_name, F_type, F_spec, F_unit, F_price, "
                          "F_memo1, F_Flag) VALUES(:c, :n, :t, 'S-' || :c, '吨', :p, :m, 0)",
                          {{":c", code}, {":n", name}, {":t", type}, {":p", price}, {":m", memo}}));
}

void TstGoodsGui::addSample()
{
    // Codes 000001 to 000004, two per type, so the next free code is 000005; 000003 has a memo,
    // and 000004's name holds a quote, a percent sign and an underscore for the literal-search
    // rows of criteriaRequery.
    addGoods("000001", "水泥", "建材", 450);
    addGoods("000002", "钢筋", "建材", 4200);
    addGoods("000003", "电缆", "电气", 12.5, "常用物资");
    addGoods("000004", "O'Neil 50%_A", "电气", 3);
}

int TstGoodsGui::count(const QString& table, const QString& where)
{
    // Table and condition are pasted into the SQL text, so callers pass only fixed literals.
    return m_dm->QueryInt(QString("SELECT count(*) FROM %1 WHERE %2").arg(table, where));
}

QVariant TstGoodsGui::value(const QString& sql, const SqlParams& params)
{
    // Reads the first column of the first row straight from the database object, bypassing the
    // data module's helpers.
    return m_dm->db().scalar(sql, params);
}

void TstGoodsGui::fill(TfrmGoodEdit& edit, const QString& name, double price, const QString& type)
{
    // Both widgets are dereferenced without a check, so a renamed widget crashes the run rather
    // than failing a single test.
    child<QLineEdit>(&edit, "edtName")->setText(name);
    child<AmountBox>(&edit, "edtPrice")->setValue(price);
    // The check is isNull, not isEmpty: an explicitly empty but non-null type would still be
    // written into the box.
    if (!type.isNull())
        child<QComboBox>(&edit, "cbbType")->setCurrentText(type);
}

void TstGoodsGui::editModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("continuous");
    QTest::addColumn<bool>("navigator");
    // The row names fix what each mode number stands for: 1 add, 2 modify, 3 copy-add; only add
    // shows the continuous box, and only modify shows the record navigator.
    QTest::newRow("add") << 1 << "货品资料 - 新增" << true << false;
    QTest::newRow("modify") << 2 << "货品资料 - 修改" << false << true;
    QTest::newRow("copy-add") << 3 << "货品资料 - 复制新增" << false << false;
}

void TstGoodsGui::editModes()
{
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(bool, continuous);
    QFETCH(bool, navigator);
    addSample();
    TfrmGoodSet list;
    list.requery();
    // Row 1 is 000002 (钢筋, 建材), because rows come back in the order the sample was inserted.
    list.grid()->setCurrentRow(1);
    // The edit window receives the list's grid and a requery callback; other tests show it reads
    // the current row from the grid and refreshes the list through the callback after saving.
    TfrmGoodEdit edit({list.grid(), [&] { return list.requery(); }});
    edit.prepare(TfrmGoodEdit::Mode(mode));
    QCOMPARE(edit.windowTitle(), caption);
    QCOMPARE(!child<QCheckBox>(&edit, "chkContinue")->isHidden(), continuous);
    QCOMPARE(!child<QWidget>(&edit, "navRecord")->isHidden(), navigator);
    // The code is read-only in every mode; it is either loaded or proposed, never typed.
    QVERIFY(child<QLineEdit>(&edit, "edtCode")->isReadOnly());
    // Pick lists from the code lists.
    QCOMPARE(child<QComboBox>(&edit, "cbbUnit")->findText("米") >= 0, true);
    QCOMPARE(child<QComboBox>(&edit, "cbbType")->findText("电气") >= 0, true);
    const QString code = child<QLineEdit>(&edit, "edtCode")->text();
    const QString name = child<QLineEdit>(&edit, "edtName")->text();
    const QString type = child<QComboBox>(&edit, "cbbType")->currentText();
    // Modify loads the current row; add and copy-add propose 000005, one past the highest sample
    // code 000004.
    if (mode == 2) {
        QCOMPARE(code, QString("000002"));
        QCOMPARE(name, QString("钢筋"));
        QCOMPARE(child<AmountBox>(&edit, "edtPrice")->value(), 4200.0);
    } else {
        QCOMPARE(code, QString("000005"));
        QVERIFY(name.isEmpty());
        QCOMPARE(child<AmountBox>(&edit, "edtPrice")->value(), 0.0);
        // Add keeps the type of the list's current goods; copy-add copies nothing.
        QCOMPARE(type, mode == 1 ? QString("建材") : QString());
    }
}

void TstGoodsGui::addShowsTheSavedCode_data()
{
    // A code another connection inserts after prepare has proposed a code but before save runs;
    // empty means no collision.
    QTest::addColumn<QString>("takenMeanwhile");
    QTest::addColumn<QString>("saved");
    QTest::newRow("000123 -> 000124") << ""
                                      << "000124";
    QTest::newRow("000124 taken by another workstation") << "000124"
                                                         << "000125";
}

void TstGoodsGui::addShowsTheSavedCode()
{
    QFETCH(QString, takenMeanwhile);
    QFETCH(QString, saved);
    // With 000123 as the only code, prepare proposes 000124.
    addGoods("000123", "水泥");
    TfrmGoodSet list;
    list.requery();
    TfrmGoodEdit edit({list.grid(), [&] { return list.requery(); }});
    edit.prepare(TfrmGoodEdit::AddMode);
    QCOMPARE(child<QLineEdit>(&edit, "edtCode")->text(), QString("000124"));
    if (!takenMeanwhile.isEmpty()) {
        // A second, separately named connection to the same database file; its insert is done
        // before save, so the proposed 000124 is already taken when the taken row runs.
        Database other(QStringLiteral("other-workstation"));
        QVERIFY(other.open(m_dm->databasePath()));
        QVERIFY(other.exec("INSERT INTO t_goods(F_code, F_name, F_price) VALUES(:c, '别处', 1)",
                           {{":c", takenMeanwhile}}));
    }
    fill(edit, "钢筋", 4200);
    // Save moves to the next free code, 000125 in the taken row, without showing any dialog, as
    // the following checks demand.
    QVERIFY(edit.save());
    // Accepted because the continuous box is unchecked here; continuousAddKeepsTheType shows the
    // other branch.
    QCOMPARE(edit.result(), int(QDialog::Accepted));
    QVERIFY(m_ui->texts().isEmpty()); // renumbered silently
    QCOMPARE(child<QLineEdit>(&edit, "edtCode")->text(), saved);
    QCOMPARE(value("SELECT F_name FROM t_goods WHERE F_code = :c", {{":c", saved}}).toString(),
             QString("钢筋"));
    // The list was re-read and stands on the saved goods.
    QCOMPARE(list.grid()->currentValue("F_code").toString(), saved);
    // The status panel must match the table count after the requery, e.g. 3 in the taken row:
    // 000123, the other connection's 000124, and 000125.
    QCOMPARE(list.statusPanel(2)->text(), QString("记录数：%1").arg(count("t_goods")));
}

void TstGoodsGui::checksInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Price 0 and -1 both fail the price check; a blank name with price 0 shows only the name
    // message, so the name is checked first and checking stops at the first failure. A name of two
    // spaces counts as blank.
    QTest::newRow("price 0") << "水泥" << 0.0 << "预售单价必须大于0！"
                             << "edtPrice";
    QTest::newRow("price -1") << "水泥" << -1.0 << "预售单价必须大于0！"
                              << "edtPrice";
    QTest::newRow("blank name before the price") << "  " << 0.0 << "名称不能为空！"
                                                 << "edtName";
    QTest::newRow("blank name") << "" << 5.0 << "名称不能为空！"
                                << "edtName";
}

void TstGoodsGui::checksInOrder()
{
    QFETCH(QString, name);
    QFETCH(double, price);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // An empty context has no list grid and no requery callback; the window must still validate
    // and save on its own.
    TfrmGoodEdit edit({});
    edit.prepare(TfrmGoodEdit::AddMode);
    // Shown and activated so that the focus widget can be checked after the failed save.
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    fill(edit, name, price);
    QVERIFY(!edit.save());
    // Exactly one message, nothing inserted, and the window still open.
    QCOMPARE(m_ui->texts(), QStringList{message});
    QCOMPARE(m_ui->lastKind(), 0);
    QCOMPARE(count("t_goods"), 0);
    QVERIFY(edit.isVisible());
    QVERIFY(QApplication::focusWidget());
    // Focus may land on a widget inside the amount box, so its parent's name is accepted as well.
    QCOMPARE(QApplication::focusWidget()->objectName() == focus ||
                 QApplication::focusWidget()->parentWidget()->objectName() == focus,
             true);
}

void TstGoodsGui::continuousAddKeepsTheType()
{
    addSample();
    TfrmGoodSet list;
    list.requery();
    // Row 2 is 000003, whose type 电气 the add mode takes over.
    list.grid()->setCurrentRow(2); // 电气
    TfrmGoodEdit edit({list.grid(), [&] { return list.requery(); }});
    edit.prepare(TfrmGoodEdit::AddMode);
    child<QCheckBox>(&edit, "chkContinue")->setChecked(true);
    QCOMPARE(child<QComboBox>(&edit, "cbbType")->currentText(), QString("电气"));
    fill(edit, "开关", 30);
    QVERIFY(edit.save());
    // With continuous on, save leaves the window open instead of accepting it.
    QVERIFY(edit.result() != QDialog::Accepted);
    // Fresh fields, the next code, the type kept.
    QCOMPARE(child<QLineEdit>(&edit, "edtName")->text(), QString());
    // The code advances from 000005 to 000006 and the count refreshes after each save, so the list
    // is requeried every time.
    QCOMPARE(child<QLineEdit>(&edit, "edtCode")->text(), QString("000006"));
    QCOMPARE(child<QComboBox>(&edit, "cbbType")->currentText(), QString("电气"));
    QCOMPARE(list.statusPanel(2)->text(), QString("记录数：5"));
    fill(edit, "插座", 12);
    QVERIFY(edit.save());
    QCOMPARE(list.statusPanel(2)->text(), QString("记录数：6"));
    // F_ID above 4 selects only the rows written after the four sample goods.
    QCOMPARE(columnTexts(m_dm->db(),
                         "SELECT F_code || F_type FROM t_goods WHERE F_ID > 4 ORDER BY F_ID"),
             (QStringList{"000005电气", "000006电气"}));
}

void TstGoodsGui::copyAddStartsEmpty()
{
    addSample();
    TfrmGoodSet list;
    list.requery();
    list.grid()->setCurrentRow(1);
    // The handler is set before copyGoods, which opens the edit window modally; it checks that
    // every field but the proposed code starts blank and confirms the window so the call can
    // return.
    onModal([&](QWidget* w) {
        auto* edit = qobject_cast<TfrmGoodEdit*>(w);
        QVERIFY(edit);
        QCOMPARE(edit->windowTitle(), QString("货品资料 - 复制新增"));
        QCOMPARE(child<QLineEdit>(w, "edtName")->text(), QString());
        QCOMPARE(child<QLineEdit>(w, "edtSpec")->text(), QString());
        QCOMPARE(child<QComboBox>(w, "cbbType")->currentText(), QString());
        QCOMPARE(child<QComboBox>(w, "cbbUnit")->currentText(), QString());
        QCOMPARE(child<QPlainTextEdit>(w, "memMemo")->toPlainText(), QString());
        QCOMPARE(child<QLineEdit>(w, "edtCode")->text(), QString("000005"));
        fill(*edit, "灯具", 80);
        click(w, "btnOK");
    });
    list.copyGoods();
    // The copy took the next free code even though row 1 was current.
    QCOMPARE(value("SELECT F_code FROM t_goods WHERE F_name = '灯具'").toString(),
             QString("000005"));
    // The list shows it from its next query on.
    QCOMPARE(list.grid()->model()->rowCount(), 4);
    list.requery();
    QCOMPARE(list.grid()->model()->rowCount(), 5);
}

void TstGoodsGui::modifyFollowsTheList()
{
    addSample();
    TfrmGoodSet list;
    list.requery();
    // Row 0 is 000001, so the window opens on 水泥.
    list.grid()->setCurrentRow(0);
    TfrmGoodEdit edit({list.grid(), [&] { return list.requery(); }});
    edit.prepare(TfrmGoodEdit::ModifyMode);
    QCOMPARE(child<QLineEdit>(&edit, "edtName")->text(), QString("水泥"));
    // Navigation moves through the list's rows and reloads the fields from each one.
    edit.moveTo(RecordNavigator::Next);
    QCOMPARE(child<QLineEdit>(&edit, "edtName")->text(), QString("钢筋"));
    edit.moveTo(RecordNavigator::Last);
    QCOMPARE(child<QLineEdit>(&edit, "edtCode")->text(), QString("000004"));
    child<QLineEdit>(&edit, "edtSpec")->setText("新规格");
    child<AmountBox>(&edit, "edtPrice")->setValue(3.5);
    // Saving in modify mode updates the current row in place: the count stays at 4 and the list
    // stays on 000004.
    QVERIFY(edit.save());
    QCOMPARE(edit.result(), int(QDialog::Accepted));
    QCOMPARE(value("SELECT F_spec FROM t_goods WHERE F_code = '000004'").toString(),
             QString("新规格"));
    QCOMPARE(value("SELECT F_price FROM t_goods WHERE F_code = '000004'").toDouble(), 3.5);
    QCOMPARE(count("t_goods"), 4);
    QCOMPARE(list.grid()->currentValue("F_code").toString(), QString("000004"));
}

void TstGoodsGui::failedSaveKeepsTheWindow()
{
    TfrmGoodEdit edit({});
    edit.prepare(TfrmGoodEdit::AddMode);
    fill(edit, "水泥", 450);
    // Only statements starting with the lowercase text insert into t_goods fail; startsWith is
    // case-sensitive, so the match depends on how the window spells its insert.
    m_dm->db().setFailureInjector(
        [](const QString& sql) { return sql.startsWith("insert into t_goods"); });
    QVERIFY(!edit.save());
    // Kind 3 is also what emptyList sees for its message.
    QCOMPARE(m_ui->lastText(), QString("保存失败，请检测数据库连接！"));
    QCOMPARE(m_ui->lastKind(), 3);
    QVERIFY(edit.result() != QDialog::Accepted);
    QCOMPARE(child<QLineEdit>(&edit, "edtName")->text(), QString("水泥"));
    QCOMPARE(count("t_goods"), 0);
    // With the injector gone, the same window saves the same fields; a count of 1 shows the failed
    // attempt left nothing behind.
    m_dm->db().setFailureInjector({});
    QVERIFY(edit.save());
    QCOMPARE(count("t_goods"), 1);
}

void TstGoodsGui::emptyList()
{
    TfrmGoodSet list;
    list.requery();
    // Modify on an empty list shows a message instead of opening the edit window.
    list.modifyGoods();
    QCOMPARE(m_ui->texts(), QStringList{"此表为空，没有记录需要修改！"});
    QCOMPARE(m_ui->lastKind(), 3);
    m_ui->clear();
    // Delete on an empty list is silent: no message and no question.
    list.deleteGoods();
    QVERIFY(m_ui->texts().isEmpty());
    QCOMPARE(m_ui->unansweredQuestions(), 0);
    QCOMPARE(list.statusPanel(2)->text(), QString("记录数：0"));
}

void TstGoodsGui::deleteKeepsTheLinesThatUseTheGoods_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("yes") << 1 << true;
    QTest::newRow("no") << 2 << false;
}

void TstGoodsGui::deleteKeepsTheLinesThatUseTheGoods()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    addSample();
    // A line in t_GDrec and one in t_FHdetail both refer to 000002 and carry their own name and
    // price.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_GDrec(F_cltID, F_GDcode, F_GDname, F_price) "
                          "VALUES(1, '000002', '钢筋', 4100)"));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHdetail(F_code, F_GDcode, F_GDname, F_price) "
                          "VALUES('FH-1', '000002', '钢筋', 4150)"));
    TfrmGoodSet list;
    list.requery();
    list.grid()->setCurrentRow(1);
    // The queued answer is consumed by the delete question: 1 in the yes row, 2 in the no row.
    m_ui->queueAnswer(answer);
    list.deleteGoods();
    QCOMPARE(m_ui->texts(), QStringList{"真的要删除当前货品资料 \"钢筋\" 的记录？"});
    // Only the goods row goes away; both line tables keep their name and price, so lines do not
    // depend on the catalogue entry still existing.
    QCOMPARE(count("t_goods", "F_code = '000002'"), deleted ? 0 : 1);
    QCOMPARE(list.grid()->model()->rowCount(), deleted ? 3 : 4);
    QCOMPARE(list.statusPanel(2)->text(), QString("记录数：%1").arg(deleted ? 3 : 4));
    QCOMPARE(columnTexts(m_dm->db(), "SELECT F_GDname FROM t_GDrec"), QStringList{"钢筋"});
    QCOMPARE(value("SELECT F_price FROM t_GDrec").toDouble(), 4100.0);
    QCOMPARE(columnTexts(m_dm->db(), "SELECT F_GDname FROM t_FHdetail"), QStringList{"钢筋"});
    QCOMPARE(value("SELECT F_price FROM t_FHdetail").toDouble(), 4150.0);
}

void TstGoodsGui::criteriaRequery_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");
    // A search finds memo text too, and quote, percent and underscore are matched as plain
    // characters: _ alone finds only 000004, the one name with an underscore. Type and text
    // together narrow the list, giving 000002 for 建材 plus 钢.
    QTest::newRow("type") << "电气"
                          << "" << QStringList{"000003", "000004"};
    QTest::newRow("memo") << ""
                          << "常用" << QStringList{"000003"};
    QTest::newRow("quote") << ""
                           << "O'N" << QStringList{"000004"};
    QTest::newRow("percent") << ""
                             << "50%" << QStringList{"000004"};
    QTest::newRow("underscore") << ""
                                << "%_" << QStringList{"000004"};
    QTest::newRow("underscore alone matches only itself") << ""
                                                          << "_" << QStringList{"000004"};
    QTest::newRow("type and text") << "建材"
                                   << "钢" << QStringList{"000002"};
}

void TstGoodsGui::criteriaRequery()
{
    QFETCH(QString, type);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    addSample();
    TfrmGoodSet list;
    list.show();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    // Showing the list reads it, so all four goods are present before any criterion is set.
    QCOMPARE(gridCodes(list.grid()).size(), 4);
    // Every change of either criterion re-reads the list.
    list.typeFilter()->setCurrentText(type);
    // No explicit requery follows; changing the criteria is expected to re-read the list.
    list.searchText()->setText(search);
    QCOMPARE(gridCodes(list.grid()), expected);
    QCOMPARE(list.statusPanel(2)->text(), QString("记录数：%1").arg(expected.size()));
    // 000009's name contains every search text used above, and its type is the row's filter (or 电气
    // when none), so it matches each row; F8 must re-read the list for it to appear at the end.
    addGoods("000009", "钢O'N 50%_ 常用", type.isEmpty() ? "电气" : type);
    QTest::keyClick(&list, Qt::Key_F8);
    QCOMPARE(gridCodes(list.grid()), expected + QStringList{"000009"});
    list.searchText()->clear();
    // Clearing both criteria brings back all five goods.
    list.typeFilter()->setCurrentText(QString());
    QCOMPARE(gridCodes(list.grid()).size(), 5);
}

void TstGoodsGui::escAsksFirst_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("list, yes") << "list" << 1 << true;
    QTest::newRow("list, no") << "list" << 2 << false;
    QTest::newRow("edit, yes") << "edit" << 1 << true;
    QTest::newRow("edit, no") << "edit" << 2 << false;
}

void TstGoodsGui::escAsksFirst()
{
    QFETCH(QString, window);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    // Both windows are dialogs; the pointer deletes whichever one the row built.
    std::unique_ptr<QDialog> w;
    if (window == "list") {
        w = std::make_unique<TfrmGoodSet>();
    } else {
        // Modify mode with an empty context, so no goods is loaded; only Esc handling matters
        // here.
        auto* edit = new TfrmGoodEdit({});
        edit->prepare(TfrmGoodEdit::ModifyMode);
        w.reset(edit);
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // The question quotes the window's title, so it is read after the window has been prepared and
    // shown.
    const QString caption = w->windowTitle();
    m_ui->clear();
    m_ui->queueAnswer(answer);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QCOMPARE(m_ui->texts(), QStringList{"真的要退 \"" + caption + "\" 操作界面吗？"});
    // Answer 1 closes the window; answer 2 keeps it open.
    QCOMPARE(w->isVisible(), !closes);
}

void TstGoodsGui::printAndDesignNotYet()
{
    addSample();
    TfrmGoodSet list;
    list.show();
    m_ui->clear();
    // Print and design each show the same not-provided message, while every other toolbar command
    // must exist and be enabled.
    list.command("tbPrint")->trigger();
    list.command("tbDesign")->trigger();
    QCOMPARE(m_ui->texts(), (QStringList{"此功能尚未提供", "此功能尚未提供"}));
    for (const char* name : {"tbAdd", "tbModify", "tbDelete", "tbCopy", "tbFind", "tbExport"})
        QVERIFY2(list.command(name) && list.command(name)->isEnabled(), name);
    QCOMPARE(list.command("tbAdd")->text(), QString("添加(F2)"));
    QCOMPARE(list.command("tbFind")->shortcut(), QKeySequence(Qt::Key_F8));
}

void TstGoodsGui::pickerTargetsAndDropOut_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("lines");
    // Mode 1 offers only contract 5's goods in t_GDrec, 000002 and 000003 (000004 belongs to
    // contract 6); modes 2 and 3 offer every goods; mode 0 passes no line out.
    QTest::newRow("shipment edit: the contract's goods")
        << 1 << QStringList{"000002", "000003"} << 2;
    QTest::newRow("contract goods")
        << 2 << QStringList{"000001", "000002", "000003", "000004"} << 2;
    QTest::newRow("shipment management")
        << 3 << QStringList{"000001", "000002", "000003", "000004"} << 2;
    QTest::newRow("no target") << 0 << QStringList{"000001", "000002", "000003", "000004"} << 0;
}

void TstGoodsGui::pickerTargetsAndDropOut()
{
    QFETCH(int, mode);
    QFETCH(QStringList, offered);
    QFETCH(int, lines);
    addSample();
    QVERIFY(m_dm->ExecSql("INSERT INTO t_GDrec(F_cltID, F_GDcode) VALUES(5, '000002'), "
                          "(5, '000003'), (6, '000004')"));
    QList<GoodsLineValues> added;
    GoodsLineTarget target;
    target.mode = mode;
    target.contractId = 5;
    // Every line the picker passes out is collected here for the checks below.
    target.addLine = [&](const GoodsLineValues& v) { added << v; };
    TDlgGoodXz picker;
    picker.startAddLines(target);
    QCOMPARE(gridCodes(picker.grid()), offered);
    picker.grid()->setCurrentRow(0);
    // Confirming row 0 twice adds two different goods: the confirmed goods leaves the list and the
    // next one moves into row 0.
    picker.confirm();
    picker.confirm(); // the next goods took the place of the first
    // Confirming adds lines but never accepts the picker.
    QVERIFY(picker.result() != QDialog::Accepted);
    QCOMPARE(added.size(), lines);
    // Without a target nothing is passed out and nothing drops out of the list.
    if (lines == 0) {
        QCOMPARE(gridCodes(picker.grid()), offered);
        return;
    }
    QCOMPARE(added.at(0).code, offered.at(0));
    QCOMPARE(added.at(1).code, offered.at(1));
    QCOMPARE(gridCodes(picker.grid()), offered.mid(2));
    // The line values of the goods.
    const GoodsLineValues& first = added.at(0);
    QCOMPARE(
        first.name,
        value("SELECT F_name FROM t_goods WHERE F_code = :c", {{":c", first.code}}).toString());
    QCOMPARE(first.spec, "S-" + first.code);
    QCOMPARE(first.unit, QString("吨"));
    QCOMPARE(
        first.price,
        value("SELECT F_price FROM t_goods WHERE F_code = :c", {{":c", first.code}}).toDouble());
    // A query keeps the added goods out.
    picker.searchText()->setText(first.name);
    picker.query();
    QCOMPARE(gridCodes(picker.grid()), QStringList{});
    QCOMPARE(count("tempCode"), 0);
}

void TstGoodsGui::newCallStartsFresh()
{
    addSample();
    // Puts the pickers into the registry, so addGoodsLines opens a TDlgGoodXz modally.
    RegisterGoodsPickers();
    QStringList added;
    GoodsLineTarget target;
    target.mode = GoodsLineTarget::ContractGoodsLines;
    target.addLine = [&](const GoodsLineValues& v) { added << v.code; };
    QStringList offered;
    // Records what the picker offers, confirms row 0, checks the picker stayed open, then closes
    // it so addGoodsLines returns.
    auto pickFirstAndClose = [&](QWidget* w) {
        auto* picker = qobject_cast<TDlgGoodXz*>(w);
        QVERIFY(picker);
        offered = gridCodes(picker->grid());
        picker->grid()->setCurrentRow(0);
        click(w, "btnOK");
        QVERIFY(w->isVisible()); // stays open for the next pick
        click(w, "btnClose");
    };
    onModal(pickFirstAndClose);
    PickerRegistry::addGoodsLines(target, nullptr);
    QCOMPARE(offered.size(), 4);
    onModal(pickFirstAndClose);
    PickerRegistry::addGoodsLines(target, nullptr);
    // The second call offers the goods the first one added.
    QCOMPARE(offered.size(), 4);
    // Both calls added 000001, so exclusions from one call do not carry into the next.
    QCOMPARE(added, (QStringList{"000001", "000001"}));
}

void TstGoodsGui::twoPickersAtOnceStayApart()
{
    addSample();
    GoodsLineTarget target;
    target.mode = GoodsLineTarget::ShipmentManagementLines;
    target.addLine = [](const GoodsLineValues&) {};
    // Two pickers open at the same time, each with its own exclusions: one confirms 000001 and two
    // confirms 000004 in row 3.
    TDlgGoodXz one, two;
    one.startAddLines(target);
    two.startAddLines(target);
    one.grid()->setCurrentRow(0);
    one.confirm();
    two.grid()->setCurrentRow(3);
    two.confirm();
    // After a requery each picker still hides only its own added code.
    one.query();
    two.query();
    QCOMPARE(gridCodes(one.grid()), (QStringList{"000002", "000003", "000004"}));
    QCOMPARE(gridCodes(two.grid()), (QStringList{"000001", "000002", "000003"}));
    QCOMPARE(one.added(), QStringList{"000001"});
    QCOMPARE(two.added(), QStringList{"000004"});
}

void TstGoodsGui::pickGoodsCodeIgnoresTheExclusions()
{
    addSample();
    GoodsLineTarget target;
    target.mode = GoodsLineTarget::ContractGoodsLines;
    target.addLine = [](const GoodsLineValues&) {};
    TDlgGoodXz picker;
    picker.startAddLines(target);
    picker.confirm();
    picker.confirm();
    // Two confirms leave two of the four goods.
    QCOMPARE(picker.grid()->model()->rowCount(), 2);
    // A single pick seeded with X shows all four goods again, and a requery keeps all four.
    picker.startPick("X");
    QCOMPARE(gridCodes(picker.grid()).size(), 4);
    picker.query();
    QCOMPARE(gridCodes(picker.grid()).size(), 4);

    // Through the registry: the chosen code, nothing when closed without one.
    RegisterGoodsPickers();
    QVERIFY(PickerRegistry::has(PickerRegistry::Goods));
    QVERIFY(PickerRegistry::hasGoodsLines());
    // pickOne opens the registered picker modally; OK on row 2 returns 000003.
    onModal([](QWidget* w) {
        auto* p = qobject_cast<TDlgGoodXz*>(w);
        QVERIFY(p);
        QCOMPARE(p->grid()->model()->rowCount(), 4);
        p->grid()->setCurrentRow(2);
        click(w, "btnOK");
    });
    QCOMPARE(PickerRegistry::pickOne(PickerRegistry::Goods, "手写", nullptr), QString("000003"));
    onModal([](QWidget* w) { click(w, "btnClose"); });
    // Closing without a choice makes pickOne return an empty string, whereas PickGoodsCode gives
    // back the caller's text.
    QCOMPARE(PickerRegistry::pickOne(PickerRegistry::Goods, "手写", nullptr), QString());
    onModal([](QWidget* w) { click(w, "btnClose"); });
    QCOMPARE(PickGoodsCode("手写"), QString("手写"));
}

void TstGoodsGui::pickerEmptyList()
{
    // No goods exist at all in this test.
    int lines = 0;
    GoodsLineTarget target;
    target.mode = GoodsLineTarget::ContractGoodsLines;
    target.addLine = [&](const GoodsLineValues&) { ++lines; };
    TDlgGoodXz picker;
    picker.startAddLines(target);
    QCOMPARE(picker.grid()->model()->rowCount(), 0);
    // Confirming on an empty grid passes out nothing and shows no message.
    picker.confirm();
    QCOMPARE(lines, 0);
    QVERIFY(picker.added().isEmpty());
    QVERIFY(m_ui->texts().isEmpty());
    // The single pick gives back the caller's text.
    picker.startPick("G-7");
    picker.confirm();
    QCOMPARE(picker.pickedCode(), QString("G-7"));
    QVERIFY(!picker.chosen());
}

void TstGoodsGui::pickerNewGoodsStandsOnIt()
{
    addSample();
    // 000010 becomes the highest code, so the new goods gets 000011.
    addGoods("000010", "最后", "建材");
    GoodsLineTarget target;
    target.mode = GoodsLineTarget::ContractGoodsLines;
    target.addLine = [](const GoodsLineValues&) {};
    TDlgGoodXz picker;
    picker.startAddLines(target);
    // The type filter narrows the list to 000003 and 000004 before the new goods is added.
    picker.typeFilter()->setCurrentText("电气");
    picker.query();
    picker.grid()->setCurrentRow(0);
    // The new-goods button opens the edit window in copy-add mode; the handler fills it with the
    // filtered type and confirms.
    onModal([&](QWidget* w) {
        auto* edit = qobject_cast<TfrmGoodEdit*>(w);
        QVERIFY(edit);
        QCOMPARE(edit->windowTitle(), QString("货品资料 - 复制新增"));
        fill(*edit, "断路器", 66, "电气");
        click(w, "btnOK");
    });
    click(&picker, "btnNewGoods");
    // The picker re-reads its list and stands on the new goods, which shows because it matches the
    // filter.
    QCOMPARE(picker.grid()->currentValue("F_name").toString(), QString("断路器"));
    QCOMPARE(picker.grid()->currentValue("F_code").toString(), QString("000011"));
    QCOMPARE(gridCodes(picker.grid()), (QStringList{"000003", "000004", "000011"}));
}

void TstGoodsGui::pickerAppliesItsLayout()
{
    // A standalone grid gets the picker's built columns, hides the memo column and saves that
    // layout under the picker's key.
    DataGrid saved;
    saved.setColumns(GridLayoutStore::builtColumns("dlggoodxz"));
    const int memo = saved.model()->columnOfField("F_memo1");
    QVERIFY(memo >= 0);
    saved.view()->setColumnHidden(memo, true);
    QVERIFY(SaveGridLayout(&saved, "dlggoodxz"));
    // A picker created afterwards must load the saved layout, so its memo column starts hidden.
    TDlgGoodXz picker;
    const int column = picker.grid()->model()->columnOfField("F_memo1");
    QVERIFY(column >= 0);
    QVERIFY(!picker.grid()->model()->gridColumn(column).visible);
}

void TstGoodsGui::contractEditAddsLinesThroughThePicker()
{
    addSample();
    RegisterGoodsPickers();
    // A contract in add mode with id -1, and no record loaded.
    TfrmContractEdit form(TfrmContractEdit::ModeAdd, -1);
    form.show();
    RecordModel* lines = form.goodsGrid()->model();
    QPushButton* addLine = child<QPushButton>(&form, "btnAddLine");
    QCOMPARE(addLine->text(), QString("新增行"));
    // The add-line button adds a single empty line.
    addLine->click();
    QCOMPARE(lines->rowCount(), 1);
    QCOMPARE(lines->value(0, "F_GDcode").toString(), QString());
    onModal([](QWidget* w) {
        auto* picker = qobject_cast<TDlgGoodXz*>(w);
        QVERIFY(picker);
        picker->grid()->setCurrentRow(1);
        click(w, "btnOK");
        click(w, "btnOK");
        click(w, "btnClose");
    });
    emit form.goodsGrid()->cellButtonClicked(0, lines->columnOfField("F_GDname"));
    QCOMPARE(lines->rowCount(), 3);
    QCOMPARE(lines->value(1, "F_GDcode").toString(), QString("000002"));
    QCOMPARE(lines->value(2, "F_GDcode").toString(), QString("000003"));
    QCOMPARE(lines->value(2, "F_GDname").toString(), QString("电缆"));
    // Each picked line starts with amount 1, so the total equals the price: 1 × 12.5 = 12.5.
    QCOMPARE(lines->value(2, "F_amount").toDouble(), 1.0);
    QCOMPARE(lines->value(2, "F_price").toDouble(), 12.5);
    QCOMPARE(lines->value(2, "F_totalPrice").toDouble(), 12.5);
    // Every line belongs to the contract being entered.
    QCOMPARE(lines->value(2, "F_cltID"), lines->value(0, "F_cltID"));
    // The lines exist only in the form's model until the contract is saved.
    QCOMPARE(count("t_GDrec"), 0); // written with the contract only
}

void TstGoodsGui::mainWindowOpensTheCatalogue()
{
    addSample();
    // Emptied first, so the checks below prove that the main window registers the pickers itself.
    PickerRegistry::set(PickerRegistry::Goods, {});
    TFrmMain main;
    main.ApplySession();
    main.PrepareFirstShow();
    // The main window makes the goods pickers known.
    QVERIFY(PickerRegistry::has(PickerRegistry::Goods));
    QVERIFY(PickerRegistry::hasGoodsLines());
    QString shown;
    int rows = -1;
    // Records which window opened and how many rows it shows, then answers yes to the Esc question
    // so the modal window closes and trigger returns.
    onModal([&](QWidget* w) {
        shown = w->objectName();
        if (auto* list = qobject_cast<TfrmGoodSet*>(w))
            rows = list->grid()->model()->rowCount();
        m_ui->queueAnswer(1);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // The test expects the action with this id to open the catalogue list rather than the
    // not-provided message.
    QAction* command = main.commands()->action(210);
    QVERIFY(command);
    command->trigger();
    QCOMPARE(shown, QString("TfrmGoodSet"));
    QCOMPARE(rows, 4);
    QVERIFY(!m_ui->texts().contains("此功能尚未提供"));
}

void TstGoodsGui::screenshots()
{
    SCREENSHOTS_ONLY();
    QTemporaryDir demo;
    // The rest runs against the database reconnectToDemoDatabase sets up in the temporary
    // directory.
    QVERIFY(reconnectToDemoDatabase(m_dm, demo.path()));

    TfrmGoodSet list;
    list.show();
    list.grid()->setCurrentRow(3);
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    saveScreenshot(&list, "TfrmGoodSet");
    list.searchText()->setText("钢");
    saveScreenshot(&list, "TfrmGoodSet-search");
    // One edit window per mode 1 to 3, all tied to the list's grid; each one is destroyed at the
    // end of its pass.
    for (int mode : {1, 2, 3}) {
        TfrmGoodEdit edit({list.grid(), [&] { return list.requery(); }});
        edit.prepare(TfrmGoodEdit::Mode(mode));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        saveScreenshot(&edit, QString("TfrmGoodEdit-mode%1").arg(mode));
    }
    GoodsLineTarget target;
    target.mode = GoodsLineTarget::ContractGoodsLines;
    target.addLine = [](const GoodsLineValues&) {};
    TDlgGoodXz picker;
    picker.startAddLines(target);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    saveScreenshot(&picker, "TDlgGoodXz");
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstGoodsGui)
#include "tst_goods_gui.moc"
