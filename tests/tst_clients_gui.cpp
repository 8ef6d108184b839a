/*
 * Qt Test cases that drive the counterpart list window (TfrmCltMan), its edit dialog
 * (TfrmCltEdit), the picker dialog (TDlgCltXz) and the picker registration against a temporary
 * data fixture. init opens the fixture, starts an admin session with automatic numbering off,
 * seeds three type-tree nodes and creates a grid. cleanup clears every hook, registration and
 * failure injector before closing the fixture, so each test starts from the same state. Helpers
 * insert Client rows and read back grid columns, stored codes and the persisted numbering flag.
 * Modal dialogs are driven by onModal callbacks, and message boxes are answered and recorded by
 * ScriptedDialogs, whose texts and kinds the tests compare.
 */
#include "codes/TDLGenterCaption.h"
#include "common/DataGrid.h"
#include "common/PickerRegistry.h"
#include "contracts/TDLGcontractCX.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/IniFile.h"
#include "platform/ScriptedDialogs.h"
#include "reference/ReferencePickers.h"
#include "reference/TDlgCltXz.h"
#include "reference/TfrmCltEdit.h"
#include "reference/TfrmCltMan.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

// The counterpart windows: list window, edit window with automatic codes,
// picker and its registration.
class TstClientsGui : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function; cleanup runs after each one, including failed ones.
    void init();
    void cleanup();

    void listOpensOnTheRoot();
    void listSearch_data();
    void listSearch();
    void stoppedRowsRed();
    void modifyOnEmptyList();
    void autoCode_data();
    void autoCode();
    void autoCodeTakenWhenSaving();
    void checks_data();
    void checks();
    void autoUntickedTurnsItOff();
    void settingWrittenOnlyAfterCommit();
    void continuousAddKeepsOrNumbersCode();
    void modifyLoadsAndSaves();
    void typePickedWhole();
    void deleteAsks();
    void picker();
    void pickerAddsUnit();
    void registration();
    void screenshots();

private:
    // Seeds the 'clttype' type tree that the list and the picker show.
    void addTree();
    // The default type is the east root path, so rows added without a type appear under that node.
    void addClient(const QString& code, const QString& name, const QString& type = "\\\\华东",
                   bool stopped = false, const QString& linkMan = QString(),
                   const QString& address = QString());
    // Collects one field's text for every row in model order, so the result reflects the grid's
    // current filter.
    QStringList column(DataGrid* grid, const QString& field);
    // Ordered by F_ID rather than by code; tests treat the last entry as the row written most
    // recently.
    QStringList storedCodes();
    // Reads the settings file from disk, so it shows only what was persisted; an absent key counts
    // as false.
    bool iniAutoCode();

    // Filled by openDataFixture and released by closeDataFixture.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    // Owned by the test: created in init and deleted in cleanup.
    DataGrid* m_grid = nullptr;
};

void TstClientsGui::init()
{
    // A failing QVERIFY returns from init at once, so the rest of the setup is skipped.
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    EstablishSession(*m_dm, "admin");
    // Tests that need automatic numbering turn it on themselves, after this reset.
    Session.AutoCode = false;
    addTree();
    m_grid = new DataGrid;
}

void TstClientsGui::cleanup()
{
    delete m_grid;
    m_grid = nullptr;
    // The hook set in typePickedWhole captures that test's locals by reference, so it must not
    // outlive the test.
    setPickTreeNodeHook({});
    // registration() installs both pickers, and it expects neither to be registered when it
    // starts, so both are cleared here.
    PickerRegistry::set(PickerRegistry::CounterpartName, {});
    PickerRegistry::set(PickerRegistry::ProjectCode, {});
    // Cleared before closing, so a leftover predicate cannot fail the statements run while the
    // fixture shuts down.
    m_dm->db().setFailureInjector({});
    closeDataFixture(m_exe, m_ui, m_dm);
}

void TstClientsGui::addTree()
{
    // Root paths start with two backslashes and a child path adds one backslash and its name;
    // '001001' sits under '001' by code prefix.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO t_treecode(F_code, F_name, F_likecode, F_flag) VALUES "
        "('001', '华东', '\\\\华东', 'clttype'), ('001001', '上海', '\\\\华东\\上海', 'clttype'), "
        "('002', '华北', '\\\\华北', 'clttype')"));
}

void TstClientsGui::addClient(const QString& code, const QString& name, const QString& type,
                              bool stopped, const QString& linkMan, const QString& address)
{
    // The stopped flag is bound as a bool to F_useFlag; true marks a stopped unit, which the list
    // hides unless stopped units are included.
    QVERIFY(m_dm->ExecSql("INSERT INTO Client(F_Code, F_Name, F_Type, F_useFlag, F_LinkMan, "
                          "F_Address) VALUES(:c, :n, :t, :u, :l, :a)",
                          {{":c", code},
                           {":n", name},
                           {":t", type},
                           {":u", stopped},
                           {":l", linkMan},
                           {":a", address}}));
}

QStringList TstClientsGui::column(DataGrid* grid, const QString& field)
{
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->model()->text(r, field);
    return out;
}

QStringList TstClientsGui::storedCodes()
{
    QSqlQuery q;
    m_dm->OpenQuery("SELECT F_Code FROM Client ORDER BY F_ID", q);
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

bool TstClientsGui::iniAutoCode()
{
    // Reopens the file at the settings path rather than reading the in-memory object.
    return IniFile(m_dm->settings().path()).readBool("sys", "bZDcode", false);
}

void TstClientsGui::listOpensOnTheRoot()
{
    addClient("A01", "东方公司");
    addClient("B01", "北方公司", "\\\\华北");
    TfrmCltMan w;
    QCOMPARE(w.windowTitle(), QString("来往单位资料"));
    // The window opens with the root tree item selected, so units of every type are listed.
    QVERIFY(w.tree()->currentItem());
    QCOMPARE(w.tree()->currentItem()->text(0), QString("往来单位类型"));
    QCOMPARE(column(w.grid(), "F_Code"), (QStringList{"A01", "B01"}));
    // Status panel 2 holds the record count.
    QCOMPARE(w.statusPanel(2)->text(), QString("记录数：2"));
    // The list window has no query command.
    QVERIFY(!w.command("tbQuery"));
    // The query enables every paging command; a move disables the end it reached.
    for (const char* name :
         {"tbAdd", "tbModify", "tbDelete", "tbFirst", "tbPrior", "tbNext", "tbLast", "tbExport"})
        QVERIFY2(w.command(name) && w.command(name)->isEnabled(), name);
    QCOMPARE(w.command("tbAdd")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    QCOMPARE(w.command("tbModify")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    QCOMPARE(w.command("tbDelete")->shortcut(), QKeySequence(Qt::Key_Delete));
    // No search field is chosen at first; the four choices are, in order, code, name, contact and
    // address, as the data rows below use them.
    QCOMPARE(w.searchChoice()->currentIndex(), -1);
    QCOMPARE(w.searchChoice()->count(), 4);
}

void TstClientsGui::listSearch_data()
{
    // A choice of -1 tests the tree node alone, and an empty node keeps every type; expected codes
    // are in grid order.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("单位编号") << 0 << "A"
                              << "" << false << QStringList{"A01", "A02"};
    QTest::newRow("单位名称") << 1 << "钢"
                              << "" << false << QStringList{"A02", "B01"};
    QTest::newRow("联 系 人") << 2 << "王"
                              << "" << false << QStringList{"A01"};
    // A02 lives under the Shanghai node but has a different address, so it shows the search reads
    // the address only; C01 appears because stopped units are included.
    QTest::newRow("单位地址") << 3 << "上海"
                              << "" << true << QStringList{"B01", "C01"};
    // Selecting a node includes its children, so A02 under the child node is listed; X%1 and Y_1
    // carry a type outside this branch.
    QTest::newRow("node") << -1 << ""
                          << "\\\\华东" << false << QStringList{"A01", "A02", "Q'1"};
    QTest::newRow("child node") << -1 << ""
                                << "\\\\华东\\上海" << false << QStringList{"A02"};
    // C01 appears only because stopped units are included.
    QTest::newRow("stopped units") << -1 << ""
                                   << "\\\\华北" << true << QStringList{"B01", "C01"};
    // The quote, percent and underscore rows show each character is matched literally: '%' and '_'
    // find only the one name that contains them.
    QTest::newRow("quote") << 1 << "'"
                           << "" << false << QStringList{"Q'1"};
    QTest::newRow("percent") << 1 << "%"
                             << "" << false << QStringList{"X%1"};
    QTest::newRow("underscore") << 1 << "_"
                                << "" << false << QStringList{"Y_1"};
}

void TstClientsGui::listSearch()
{
    QFETCH(int, choice);
    QFETCH(QString, text);
    QFETCH(QString, node);
    QFETCH(bool, stopped);
    QFETCH(QStringList, expected);
    addClient("A01", "东方公司", "\\\\华东", false, "王五", "南京");
    addClient("A02", "上海钢铁", "\\\\华东\\上海", false, "赵", "杭州");
    addClient("B01", "北方钢铁", "\\\\华北", false, "李", "上海路");
    addClient("C01", "停用公司", "\\\\华北", true, "王六", "上海");
    addClient("Q'1", "引号'公司", "\\\\华东");
    addClient("X%1", "百分%公司", "\\\\其他");
    addClient("Y_1", "下划_公司", "\\\\其他");
    TfrmCltMan w;
    // Each change reads the list again.
    w.searchText()->setText("not found");
    QCOMPARE(w.grid()->model()->rowCount(), 7 - 1);
    // Selecting 0 before -1 forces a real change of choice, so the text is cleared; staying at -1
    // would emit no change and keep "not found".
    if (choice < 0)
        w.searchChoice()->setCurrentIndex(0);
    w.searchChoice()->setCurrentIndex(choice);
    // A new choice empties the text.
    QVERIFY(w.searchText()->text().isEmpty());
    w.searchText()->setText(text);
    w.includeStopped()->setChecked(stopped);
    // The underscore row expects Y_1, whose type lies outside the tree, so an empty path applies
    // no type filter.
    QVERIFY(w.selectTypePath(node));
    QCOMPARE(column(w.grid(), "F_Code"), expected);
    QCOMPARE(w.statusPanel(2)->text(), QString("记录数：%1").arg(expected.size()));
}

void TstClientsGui::stoppedRowsRed()
{
    addClient("A01", "在用");
    addClient("A02", "停用", "\\\\华东", true);
    TfrmCltMan w;
    // Stopped units are hidden until the box is ticked.
    QCOMPARE(column(w.grid(), "F_Code"), QStringList{"A01"});
    w.includeStopped()->setChecked(true);
    QCOMPARE(column(w.grid(), "F_Code"), (QStringList{"A01", "A02"}));
    RecordModel* m = w.grid()->model();
    // Row 1 is A02, the stopped unit, so its foreground is red; the active row may have no colour
    // at all, which the next check allows.
    QCOMPARE(m->data(m->index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(!m->data(m->index(0, 0), Qt::ForegroundRole).value<QColor>().isValid() ||
            m->data(m->index(0, 0), Qt::ForegroundRole).value<QColor>() != QColor(Qt::red));
}

void TstClientsGui::modifyOnEmptyList()
{
    TfrmCltMan w;
    // On an empty list, modify shows a message of kind 3 and does nothing else.
    w.modifyRecord();
    QCOMPARE(m_ui->lastText(), QString("此表为空，没有记录需要修改！"));
    QCOMPARE(m_ui->lastKind(), 3);
    // Deleting from an empty list asks nothing.
    w.deleteRecord();
    // Only the modify message was recorded, so deleting on an empty list did not ask for
    // confirmation.
    QCOMPARE(m_ui->messages().size(), 1);
}

void TstClientsGui::autoCode_data()
{
    // The rows show that the next code comes from the code added last, not from the highest one:
    // KH0009 gives KH0010, KH0100 then KH0005 gives KH0006, and ABC, with no four-digit tail,
    // restarts at 0001.
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("expected");
    QTest::newRow("KH0009") << QStringList{"KH0009"} << "KH0010";
    QTest::newRow("ABC") << QStringList{"KH0009", "ABC"} << "0001";
    QTest::newRow("KH0100 then KH0005") << QStringList{"KH0100", "KH0005"} << "KH0006";
}

void TstClientsGui::autoCode()
{
    QFETCH(QStringList, added);
    QFETCH(QString, expected);
    for (const QString& code : added)
        addClient(code, "单位" + code);
    Session.AutoCode = true;
    TfrmCltMan list;
    // Built on the list's grid with no reload function.
    TfrmCltEdit w({list.grid(), {}}, false);
    w.prepare(SubRecordEdit::AddMode);
    // With session numbering on, add mode starts with the box ticked and the code filled in.
    QVERIFY(w.autoCode()->isChecked());
    QCOMPARE(w.codeEdit()->text(), expected);
    // The numbered code leaves the tab order.
    QCOMPARE(w.codeEdit()->focusPolicy(), Qt::ClickFocus);
    w.nameEdit()->setText("新单位");
    // Unticked so that saving does not reset the form for another record.
    w.continuousAdd()->setChecked(false);
    QVERIFY(w.save());
    QCOMPARE(storedCodes().last(), expected);
}

void TstClientsGui::autoCodeTakenWhenSaving()
{
    addClient("KH0009", "甲");
    Session.AutoCode = true;
    TfrmCltMan list;
    TfrmCltEdit w({list.grid(), {}}, false);
    w.prepare(SubRecordEdit::AddMode);
    // The proposal is KH0010, but the next line takes that code before saving.
    QCOMPARE(w.codeEdit()->text(), QString("KH0010"));
    // Another workstation adds a unit while this window is open.
    addClient("KH0010", "乙");
    w.nameEdit()->setText("丙");
    w.continuousAdd()->setChecked(false);
    // The code is worked out again at save time: KH0010 is now taken, so KH0011 is stored without
    // any message.
    QVERIFY(w.save());
    QCOMPARE(storedCodes(), (QStringList{"KH0009", "KH0010", "KH0011"}));
    // The window shows the code that was saved.
    QCOMPARE(w.codeEdit()->text(), QString("KH0011"));
    QVERIFY(m_ui->messages().isEmpty());
}

void TstClientsGui::checks_data()
{
    QTest::addColumn<bool>("sessionAuto");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message"); // empty: saved
    // Three spaces trim to an empty code, which is rejected even with numbering off.
    QTest::newRow("empty code") << false << false << "   "
                                << "当前客户编号不能为空！";
    // The empty-code check runs before the four-digit tail check.
    QTest::newRow("empty code before the tail") << true << true << ""
                                                << "当前客户编号不能为空！";
    QTest::newRow("automatic, letters at the end")
        << true << true << "KH00A1"
        << "采用自动编号，客户编号最后四位必须全为数字！";
    // A code shorter than four characters cannot end in four digits.
    QTest::newRow("automatic, short") << true << true << "123"
                                      << "采用自动编号，客户编号最后四位必须全为数字！";
    // The code is trimmed before the duplicate check, so " KH0001 " clashes with the stored
    // KH0001.
    QTest::newRow("duplicate with automatic numbering") << true << true << " KH0001 "
                                                        << "客户编号重复，请重新输入！";
    // The session setting, not the box, decides whether duplicates are rejected.
    QTest::newRow("duplicate, box unticked but numbering on") << true << false << "KH0001"
                                                              << "客户编号重复，请重新输入！";
    // With numbering off a duplicate code is saved, and so are letters.
    QTest::newRow("duplicate without automatic numbering") << false << false << "KH0001"
                                                           << "";
    QTest::newRow("letters without the box") << false << false << "ABC"
                                             << "";
}

void TstClientsGui::checks()
{
    QFETCH(bool, sessionAuto);
    QFETCH(bool, ticked);
    QFETCH(QString, code);
    QFETCH(QString, message);
    addClient("KH0001", "甲");
    Session.AutoCode = sessionAuto;
    TfrmCltMan list;
    TfrmCltEdit w({list.grid(), {}}, false);
    w.prepare(SubRecordEdit::AddMode);
    w.autoCode()->setChecked(ticked);
    w.codeEdit()->setText(code);
    w.nameEdit()->setText("新单位");
    w.continuousAdd()->setChecked(false);
    const int before = storedCodes().size();
    // save returns true only when no message is shown.
    QCOMPARE(w.save(), message.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(m_ui->messages().isEmpty());
        QCOMPARE(storedCodes().size(), before + 1);
        // The stored code is the trimmed text.
        QCOMPARE(storedCodes().last(), code.trimmed());
    } else {
        QCOMPARE(m_ui->texts(), QStringList{message});
        // Check messages use kind 0, unlike the kind 3 used for the empty-list message.
        QCOMPARE(m_ui->lastKind(), 0);
        QCOMPARE(storedCodes().size(), before);
    }
}

// Saving with the box unticked turns numbering off in the session and in the ini file; ticking it
// and saving turns both back on.
void TstClientsGui::autoUntickedTurnsItOff()
{
    Session.AutoCode = true;
    m_dm->settings().writeBool("sys", "bZDcode", true);
    TfrmCltMan list;
    {
        TfrmCltEdit w({list.grid(), {}}, false);
        w.prepare(SubRecordEdit::AddMode);
        w.autoCode()->setChecked(false);
        w.codeEdit()->setText("X1");
        w.continuousAdd()->setChecked(false);
        QVERIFY(w.save());
    }
    QVERIFY(!Session.AutoCode);
    QVERIFY(!iniAutoCode());
    {
        TfrmCltEdit w({list.grid(), {}}, false);
        w.prepare(SubRecordEdit::AddMode);
        // The second dialog opens unticked because the first save turned the session flag off.
        QVERIFY(!w.autoCode()->isChecked());
        w.autoCode()->setChecked(true);
        // X1 has no four-digit tail, so numbering restarts at 0001.
        QCOMPARE(w.codeEdit()->text(), QString("0001"));
        w.continuousAdd()->setChecked(false);
        QVERIFY(w.save());
    }
    QVERIFY(Session.AutoCode);
    QVERIFY(iniAutoCode());
    QCOMPARE(storedCodes(), (QStringList{"X1", "0001"}));
}

void TstClientsGui::settingWrittenOnlyAfterCommit()
{
    Session.AutoCode = true;
    m_dm->settings().writeBool("sys", "bZDcode", true);
    TfrmCltMan list;
    TfrmCltEdit w({list.grid(), {}}, false);
    w.prepare(SubRecordEdit::AddMode);
    w.autoCode()->setChecked(false);
    w.codeEdit()->setText("X1");
    w.continuousAdd()->setChecked(false);
    // The predicate returns true for a statement that must fail; only statements starting with
    // COMMIT fail here.
    m_dm->db().setFailureInjector([](const QString& sql) { return sql.startsWith("COMMIT"); });
    // A failed commit stores nothing and leaves both numbering flags as they were.
    QVERIFY(!w.save());
    QCOMPARE(m_ui->lastText(), QString("保存失败，请检测数据库连接！"));
    QVERIFY(Session.AutoCode);
    QVERIFY(iniAutoCode());
    QVERIFY(storedCodes().isEmpty());
    // The retry saves once and only then turns numbering off.
    m_dm->db().setFailureInjector({});
    QVERIFY(w.save());
    QCOMPARE(storedCodes(), QStringList{"X1"});
    QVERIFY(!Session.AutoCode);
    QVERIFY(!iniAutoCode());
}

void TstClientsGui::continuousAddKeepsOrNumbersCode()
{
    TfrmCltMan list;
    TfrmCltEdit w({list.grid(),
                   [&](QString* e) {
                       return list.grid()->open(m_dm->db(), "select * from Client order by f_code",
                                                {}, e);
                   }},
                  false);
    w.prepare(SubRecordEdit::AddMode);
    // Continuous add starts ticked in add mode.
    QVERIFY(w.continuousAdd()->isChecked());
    w.codeEdit()->setText("KH0001");
    w.nameEdit()->setText("甲");
    w.edit("edtLinkMan")->setText("王");
    QVERIFY(w.save());
    // After a continuous save the dialog stays open with no result.
    QVERIFY(w.isVisible() || w.result() == 0);
    // Without numbering the code stays, everything else is emptied.
    QCOMPARE(w.codeEdit()->text(), QString("KH0001"));
    QVERIFY(w.nameEdit()->text().isEmpty());
    QVERIFY(w.edit("edtLinkMan")->text().isEmpty());
    // Ticking the box derives KH0002 from the last stored code, KH0001.
    w.autoCode()->setChecked(true);
    QCOMPARE(w.codeEdit()->text(), QString("KH0002"));
    w.nameEdit()->setText("乙");
    QVERIFY(w.save());
    // With numbering the next code is filled in.
    QCOMPARE(w.codeEdit()->text(), QString("KH0003"));
    QCOMPARE(storedCodes(), (QStringList{"KH0001", "KH0002"}));
    // After the reload the list's current row is the record saved last.
    QCOMPARE(list.grid()->currentValue("F_Code").toString(), QString("KH0002"));
}

void TstClientsGui::modifyLoadsAndSaves()
{
    addClient("A01", "甲", "\\\\华东", false, "王", "南京");
    addClient("A02", "乙", "\\\\华东", true);
    TfrmCltMan list;
    list.includeStopped()->setChecked(true);
    // Row 1 is A02, the stopped unit, which is listed only because stopped units are included.
    list.grid()->setCurrentRow(1);
    TfrmCltEdit w({list.grid(),
                   [&](QString* e) {
                       return list.grid()->open(m_dm->db(), "select * from Client order by f_code",
                                                {}, e);
                   }},
                  false);
    w.prepare(SubRecordEdit::ModifyMode);
    QCOMPARE(w.windowTitle(), QString("往来单位档案 - 修改"));
    // The numbering box is disabled when modifying.
    QVERIFY(!w.autoCode()->isEnabled());
    QCOMPARE(w.codeEdit()->text(), QString("A02"));
    QVERIFY(w.stoppedBox()->isChecked());
    // Its own code is no duplicate, also with numbering on.
    Session.AutoCode = true;
    w.nameEdit()->setText("  乙改 ");
    w.stoppedBox()->setChecked(false);
    w.edit("edtLinkMan")->setText(" 赵 ");
    QVERIFY(w.save());
    // The name is stored trimmed, while the contact keeps its spaces as typed.
    QCOMPARE(m_dm->QueryString("SELECT F_Name FROM Client WHERE F_Code = 'A02'"), QString("乙改"));
    QCOMPARE(m_dm->QueryString("SELECT F_LinkMan FROM Client WHERE F_Code = 'A02'"),
             QString(" 赵 "));
    // Unticking the stopped box stores F_useFlag as 0.
    QCOMPARE(m_dm->QueryInt("SELECT F_useFlag FROM Client WHERE F_Code = 'A02'"), 0);
    // Modifying never changes the numbering setting.
    QVERIFY(Session.AutoCode);
}

void TstClientsGui::typePickedWhole()
{
    // A 300-character path checks that the type box takes the picked text whole, while the contact
    // box keeps a 50-character limit.
    const QString longPath = "\\\\" + QString(300, QChar(u'类'));
    int asked = 0;
    // Replaces the tree picker: it counts calls and returns the path only for mode 4, so a call
    // with any other mode fails the comparison below.
    setPickTreeNodeHook([&](int mode, const QString&) {
        ++asked;
        return mode == 4 ? longPath : QString("wrong mode");
    });
    TfrmCltMan list;
    TfrmCltEdit w({list.grid(), {}}, false);
    w.prepare(SubRecordEdit::AddMode);
    w.findChild<QAbstractButton*>("btnType")->click();
    QCOMPARE(asked, 1);
    QCOMPARE(w.typeEdit()->text(), longPath);
    // Typed text stops at its column.
    QCOMPARE(w.edit("edtLinkMan")->maxLength(), 50);
}

void TstClientsGui::deleteAsks()
{
    addClient("A01", "甲");
    addClient("A02", "乙");
    TfrmCltMan w;
    w.grid()->setCurrentRow(1);
    // Answer 2 declines and both rows stay; answer 1 below deletes.
    m_ui->queueAnswer(2);
    w.deleteRecord();
    // The confirmation names the current unit, the one on row 1.
    QCOMPARE(m_ui->lastText(), QString("真的要删除当前客户乙吗？"));
    QCOMPARE(storedCodes().size(), 2);
    m_ui->queueAnswer(1);
    w.deleteRecord();
    QCOMPARE(storedCodes(), QStringList{"A01"});
    // After deleting, the grid reloads and the count drops to 1.
    QCOMPARE(column(w.grid(), "F_Code"), QStringList{"A01"});
    QCOMPARE(w.statusPanel(2)->text(), QString("记录数：1"));
}

void TstClientsGui::picker()
{
    addClient("A01", "东方公司", "\\\\华东", false, "", "南京路");
    addClient("A02", "上海钢铁", "\\\\华东\\上海");
    addClient("B01", "停用钢铁", "\\\\华北", true);
    {
        TDlgCltXz d;
        QCOMPARE(d.windowTitle(), QString("往来单位选择"));
        QCOMPARE(d.tree()->currentItem()->text(0), QString("客户类型"));
        // The picker leaves out stopped units, so B01 is missing.
        QCOMPARE(column(d.grid(), "F_Code"), (QStringList{"A01", "A02"}));
        d.nameEdit()->setText("钢");
        QCOMPARE(column(d.grid(), "F_Code"), QStringList{"A02"});
        d.nameEdit()->clear();
        d.addressEdit()->setText("南京");
        QCOMPARE(column(d.grid(), "F_Code"), QStringList{"A01"});
        d.addressEdit()->clear();
        d.codeEdit()->setText("B");
        // Code "B" finds nothing because its only match, B01, is stopped.
        QCOMPARE(column(d.grid(), "F_Code"), QStringList{});
    }
    // The callback drives the picker that PickCounterpartName opens: OK on row 1 returns that
    // unit's name.
    onModal([](QWidget* w) {
        auto* d = qobject_cast<TDlgCltXz*>(w);
        QVERIFY(d);
        d->grid()->setCurrentRow(1);
        d->findChild<QPushButton*>("btnOK")->click();
    });
    QCOMPARE(PickCounterpartName("旧名"), QString("上海钢铁"));
    // Cancel returns the text the caller passed in.
    onModal([](QWidget* w) { w->findChild<QPushButton*>("btnCancel")->click(); });
    QCOMPARE(PickCounterpartName("旧名"), QString("旧名"));
    // OK on an empty list gives the caller's text back.
    onModal([](QWidget* w) {
        w->findChild<QLineEdit*>("edtName")->setText("没有");
        w->findChild<QPushButton*>("btnOK")->click();
    });
    QCOMPARE(PickCounterpartName("旧名"), QString("旧名"));
}

void TstClientsGui::pickerAddsUnit()
{
    addClient("A01", "东方公司");
    TDlgCltXz d;
    bool continuousShown = true, navigationShown = true;
    QString code;
    // Records what the edit dialog that addUnit opens shows, then saves a new unit through it.
    onModal([&](QWidget* w) {
        auto* edit = qobject_cast<TfrmCltEdit*>(w);
        QVERIFY(edit);
        continuousShown = edit->continuousAdd()->isVisible();
        navigationShown = edit->navigator()->isVisible();
        code = edit->codeEdit()->text();
        QVERIFY(edit->nameEdit()->text().isEmpty());
        edit->codeEdit()->setText("N01");
        edit->nameEdit()->setText("新单位");
        edit->okButton()->click();
    });
    d.addUnit();
    // Inside the picker the edit dialog hides continuous add and the navigator, and starts with an
    // empty code because numbering is off.
    QVERIFY(!continuousShown);
    QVERIFY(!navigationShown);
    QVERIFY(code.isEmpty());
    QCOMPARE(storedCodes(), (QStringList{"A01", "N01"}));
    // After the save the picker's grid is reloaded, the new unit becomes the chosen name, and no
    // modal dialog stays open.
    QCOMPARE(column(d.grid(), "F_Code"), (QStringList{"A01", "N01"}));
    QCOMPARE(d.chosenName(), QString("新单位"));
    QVERIFY(!QApplication::activeModalWidget());
}

void TstClientsGui::registration()
{
    addClient("A01", "东方公司");
    QVERIFY(!PickerRegistry::has(PickerRegistry::CounterpartName));
    QVERIFY(!PickerRegistry::has(PickerRegistry::ProjectCode));
    // Installs both registrations; cleanup removes them again.
    RegisterCounterpartPickers();
    QVERIFY(PickerRegistry::has(PickerRegistry::CounterpartName));
    QVERIFY(PickerRegistry::has(PickerRegistry::ProjectCode));
    onModal([](QWidget* w) {
        QCOMPARE(w->objectName(), QString("TDlgCltXz"));
        w->findChild<QPushButton*>("btnOK")->click();
    });
    // pickOne returns the name chosen with OK.
    QCOMPARE(PickerRegistry::pickOne(PickerRegistry::CounterpartName, "x", nullptr),
             QString("东方公司"));
    onModal([](QWidget* w) { w->findChild<QPushButton*>("btnCancel")->click(); });
    // Cancel leaves pick with an empty result.
    QVERIFY(PickerRegistry::pick(PickerRegistry::CounterpartName, "x", nullptr).isEmpty());

    // The contract query dialog shows its pick buttons and fills the box.
    TDLGcontractCX query;
    query.show();
    // Once registered, the contract query dialog shows its pick buttons.
    for (const char* name : {"btnClient1", "btnClient2", "btnGCname"})
        QVERIFY2(query.findChild<QToolButton*>(name)->isVisible(), name);
    onModal([](QWidget* w) {
        QCOMPARE(w->objectName(), QString("TDlgCltXz"));
        w->findChild<QPushButton*>("btnOK")->click();
    });
    QTest::mouseClick(query.findChild<QToolButton*>("btnClient1"), Qt::LeftButton);
    QCOMPARE(query.findChild<QLineEdit*>("edtClient1")->text(), QString("东方公司"));
}

void TstClientsGui::screenshots()
{
    // Runs only when screenshots are requested.
    SCREENSHOTS_ONLY();
    QTemporaryDir demo;
    // Switches to a demo database in a temporary directory, so the pictures show sample data.
    QVERIFY(reconnectToDemoDatabase(m_dm, demo.path()));
    TfrmCltMan list;
    list.includeStopped()->setChecked(true);
    list.show();
    // The short wait lets the window paint before it is captured.
    QTest::qWait(50);
    saveScreenshot(&list, "TfrmCltMan");
    {
        // Row 2 of the demo list is the record opened for modifying.
        list.grid()->setCurrentRow(2);
        TfrmCltEdit w({list.grid(), {}}, false, &list);
        w.prepare(SubRecordEdit::ModifyMode);
        w.show();
        QTest::qWait(50);
        saveScreenshot(&w, "TfrmCltEdit");
    }
    {
        // Numbering on, so the add dialog is captured with a generated code.
        Session.AutoCode = true;
        TfrmCltEdit w({list.grid(), {}}, false, &list);
        w.prepare(SubRecordEdit::AddMode);
        w.show();
        QTest::qWait(50);
        saveScreenshot(&w, "TfrmCltEdit_add");
    }
    TDlgCltXz picker;
    picker.show();
    QTest::qWait(50);
    saveScreenshot(&picker, "TDlgCltXz");
}

// Generates main for this test class; the moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(TstClientsGui)
#include "tst_clients_gui.moc"
