/*
 * Drives the advanced contract search dialog TDLGcontractCX and the contract selection dialog
 * TDlgContractXz against a fixture database seeded with three contracts and their pick-list codes.
 * init pins the clock at 2024-05-20 09:00, opens the fixture, inserts the rows and starts an admin
 * session, so every test sees the same data. Most search tests set widgets directly, call
 * statement() and run the resulting SqlBuilder through codesOf, which returns the sorted codes it
 * finds. Modal dialogs are driven from a zero-delay timer whose callback finds the active modal
 * widget once the blocking call has entered its event loop.
 */
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/PickerRegistry.h"
#include "contracts/TDLGcontractCX.h"
#include "contracts/TDlgContractXz.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/ScriptedDialogs.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

// The advanced contract search and the contract selection dialog.
class TstContractQueryGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noCriterionListsEveryContract();
    void criterionFindsItsContracts_data();
    void criterionFindsItsContracts();
    void dateRows_data();
    void dateRows();
    void fragmentsInOrder();
    void ownContractsOnly();
    void dialogQueriesOrCloses();
    void enterMovesToTheNextField();
    void unnamedCustomFieldsHidden_data();
    void unnamedCustomFieldsHidden();
    void pickButtonsShowOnceRegistered();
    void impossibleDateStopsTheQuery();

    void selectionModesFillTheHeader_data();
    void selectionModesFillTheHeader();
    void selectionCancelAndEmptyList();
    void selectionShowsOpenEndAndHidesNoDate();
    void selectionSearchAndCategories();

private:
    void addContract(const QVariantMap& values);
    QStringList codesOf(const SqlBuilder& b);
    // Runs `steps` on the selection dialog once it is showing.
    void onSelectionDialog(std::function<void(TDlgContractXz*)> steps);

    // These fixture objects are passed to openDataFixture in init and to closeDataFixture in
    // cleanup; m_ui is where the test reads back the last message a dialog showed.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

void TstContractQueryGui::initTestCase()
{
    // Keeps QStandardPaths on its test locations, so settings the dialogs read or write stay apart
    // from the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TstContractQueryGui::init()
{
    // The date rows default to month start through today, so with this clock they show 2024-05-01
    // to 2024-05-20; XHT-3, signed 2024-05-20, falls on the inclusive upper edge.
    Clock::setNow(QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    // Builds the code and name columns that every contract has; the rest is added per contract.
    auto c = [](const QString& code, const QString& name) {
        return QVariantMap{{"F_code", code}, {"F_name", name}};
    };
    // HT-1 fills every searched column, so each single-criterion row can find it; its name holds a
    // quote and a percent sign for the literal-matching checks.
    QVariantMap a = c("HT-1", "O'Neil 50%折扣合同");
    a.insert({{"F_empname", "Li"},
              {"F_dept", "销售部"},
              {"F_status", "执行中"},
              {"F_type", "\\工程\\土建"},
              {"F_memo1", "钢材供应"},
              {"F_memo2", "延期"},
              {"F_client1", "甲公司"},
              {"F_client2", "乙公司"},
              {"F_GCname", "一号楼"},
              {"F_ZF1", "自定义A"},
              {"F_date", "2024-05-03"},
              {"F_beginDate", "2024-06-01"},
              {"F_endDate", "3000-08-14"},
              {"F_RQ1", "2024-05-10"},
              {"F_GDflag", 0},
              {"F_totalPrice", 1234.5},
              {"F_priceunit", "人民币"},
              {"F_GCcode", "001"}});
    addContract(a);
    // HT-2's name differs from HT-1's only where HT-1 has the percent sign, so a search that
    // treated % as a wildcard would wrongly match it too; it is the only archived contract
    // (F_GDflag 1).
    QVariantMap b = c("HT-2", "O'Neil 50X折扣合同");
    b.insert({{"F_empname", "Lu"},
              {"F_dept", "工程部"},
              {"F_status", "已完成"},
              {"F_type", "\\工程"},
              {"F_date", "2024-04-30"},
              {"F_beginDate", "1900-08-14"},
              {"F_endDate", "2024-12-31"},
              {"F_GDflag", 1}});
    addContract(b);
    // XHT-3's code contains "HT" but does not begin with it, which separates prefix search from
    // anywhere search.
    QVariantMap x = c("XHT-3", "采购合同");
    x.insert({{"F_empname", "Wang"},
              {"F_dept", "销售部"},
              {"F_status", "执行中"},
              {"F_type", "\\采购"},
              {"F_date", "2024-05-20"},
              {"F_client1", "丙公司"},
              {"F_GDflag", 0}});
    addContract(x);
    // Status and salesman codes feed the dialogs' pick lists and the selection dialog's category
    // list.
    for (const char* s : {"执行中", "已完成"})
        QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type, F_name) VALUES('status', :n)",
                              {{":n", QString::fromUtf8(s)}}));
    for (const char* s : {"Li", "Lu", "Wang"})
        QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type, F_name) VALUES('empName', :n)",
                              {{":n", QString::fromUtf8(s)}}));
    EstablishSession(*m_dm, "admin");
}

void TstContractQueryGui::cleanup()
{
    closeDataFixture(m_exe, m_ui, m_dm);
    // Runs after the fixture is closed, so the next test's init sets the clock again from a clean
    // state.
    Clock::reset();
}

void TstContractQueryGui::addContract(const QVariantMap& values)
{
    // F_cltID is the current row count plus one, so contracts inserted in init get ids 1, 2 and 3
    // in order; selectionModesFillTheHeader relies on HT-1 being id 1.
    QVariantMap v = values;
    v.insert("F_cltID", m_dm->QueryInt("SELECT count(*) FROM Contract") + 1);
    QStringList names, params;
    SqlParams bound;
    // Column names, placeholders and bound values come from the same pass over the map, so the
    // three lists stay aligned whatever order the keys come in.
    for (auto it = v.cbegin(); it != v.cend(); ++it) {
        names << it.key();
        params << ":" + it.key();
        bound.append({":" + it.key(), it.value()});
    }
    QVERIFY(m_dm->ExecSql(
        QString("INSERT INTO Contract(%1) VALUES(%2)").arg(names.join(','), params.join(',')),
        bound));
}

QStringList TstContractQueryGui::codesOf(const SqlBuilder& b)
{
    QSqlQuery q;
    // A failed query yields the single entry "<failed>", so it cannot pass for an expected empty
    // result.
    if (!m_dm->OpenQuery(b.sql(), q, b.params()))
        return {"<failed>"};
    QStringList codes;
    while (q.next())
        codes << q.value("F_code").toString();
    // Sorting makes the comparison independent of row order, since the search statement carries no
    // order by.
    codes.sort();
    return codes;
}

void TstContractQueryGui::noCriterionListsEveryContract()
{
    // With no criterion the statement is the bare "where (1=1)" form with nothing bound, so every
    // row, archived or not, comes back.
    TDLGcontractCX dlg;
    const SqlBuilder b = dlg.statement();
    QCOMPARE(b.sql(), QString("select * from Contract where (1=1) "));
    QVERIFY(b.params().isEmpty());
    // Archived HT-2 too.
    QCOMPARE(codesOf(b), (QStringList{"HT-1", "HT-2", "XHT-3"}));
    // The pick lists start without a choice.
    QCOMPARE(dlg.findChild<QComboBox*>("cbbEmpName")->currentText(), QString());
    QCOMPARE(dlg.findChild<QComboBox*>("cbbStatus")->currentText(), QString());
}

void TstContractQueryGui::criterionFindsItsContracts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("codes");
    // A quote and a percent sign are plain characters.
    QTest::newRow("name quote percent") << "edtName"
                                        << "'Neil 50%" << QStringList{"HT-1"};
    // The text may occur anywhere in the name: both HT-1 and HT-2 contain it in the middle.
    QTest::newRow("name anywhere") << "edtName"
                                   << "折扣" << QStringList{"HT-1", "HT-2"};
    // Leading and trailing spaces are dropped before matching; otherwise the padded text would
    // find nothing.
    QTest::newRow("name trimmed") << "edtName"
                                  << "  采购 " << QStringList{"XHT-3"};
    // Code matching is by prefix: "HT" finds HT-1 and HT-2 but not XHT-3.
    QTest::newRow("code begins") << "edtCode"
                                 << "HT" << QStringList{"HT-1", "HT-2"};
    // No code contains "HT_", so an empty result shows the underscore was not taken as a
    // one-character wildcard, which would have matched HT-1 and HT-2.
    QTest::newRow("code underscore literal") << "edtCode"
                                             << "HT_" << QStringList{};
    // A type matches itself and its sub-types: "\工程" finds both "\工程" and "\工程\土建", not "\采购".
    QTest::newRow("type with sub-types") << "edtType"
                                         << "\\工程" << QStringList{"HT-1", "HT-2"};
    // Salesman matching is by prefix: "L" finds Li and Lu but not Wang.
    QTest::newRow("salesman begins") << "cbbEmpName"
                                     << "L" << QStringList{"HT-1", "HT-2"};
    QTest::newRow("main content") << "memMemo1"
                                  << "钢材" << QStringList{"HT-1"};
    QTest::newRow("anomaly") << "memMemo2"
                             << "延" << QStringList{"HT-1"};
    QTest::newRow("party A") << "edtClient1"
                             << "公司" << QStringList{"HT-1", "XHT-3"};
    QTest::newRow("party B") << "edtClient2"
                             << "乙" << QStringList{"HT-1"};
    QTest::newRow("status") << "cbbStatus"
                            << "执行" << QStringList{"HT-1", "XHT-3"};
    // Only HT-2's department contains this text; HT-1 and XHT-3 share the other department.
    QTest::newRow("department") << "cbbDept"
                                << "工程" << QStringList{"HT-2"};
    QTest::newRow("project") << "edtGCname"
                             << "号楼" << QStringList{"HT-1"};
    QTest::newRow("custom 1") << "edtZF1"
                              << "A" << QStringList{"HT-1"};
    // The archive radio buttons filter on F_GDflag, which is 1 only for HT-2.
    QTest::newRow("archived") << "rbArchived"
                              << "" << QStringList{"HT-2"};
    QTest::newRow("not archived") << "rbNotArchived"
                                  << "" << QStringList{"HT-1", "XHT-3"};
}

void TstContractQueryGui::criterionFindsItsContracts()
{
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QStringList, codes);
    TDLGcontractCX dlg;
    QWidget* w = dlg.findChild<QWidget*>(control);
    QVERIFY2(w, qPrintable(control));
    // The kind of widget decides how the value goes in; radio buttons ignore the value and are
    // simply checked.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(value);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(value);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEditText(value);
    else if (auto* r = qobject_cast<QRadioButton*>(w))
        r->setChecked(true);
    const SqlBuilder b = dlg.statement();
    // Typed text is bound, never part of the statement.
    if (value.trimmed().size() > 2)
        QVERIFY(!b.sql().contains(value.trimmed()));
    QCOMPARE(codesOf(b), codes);
}

void TstContractQueryGui::dateRows_data()
{
    // The row number selects the widget trio chkDateN, dtpFromN and dtpToN; row 1 is the signing
    // date, row 2 the begin date and row 3 the first custom date.
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("fromTicked");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<bool>("toTicked");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("codes");
    const QDate may1(2024, 5, 1), may20(2024, 5, 20);
    // 2024-05-01 to 2024-05-20 takes HT-1 (05-03) and XHT-3 (05-20) but not HT-2 (04-30).
    QTest::newRow("signing this month")
        << 1 << true << true << may1 << true << may20 << QStringList{"HT-1", "XHT-3"};
    // An unchecked row adds no condition even with both bounds ticked, so all three contracts come
    // back, as they do when the row is checked but neither bound is ticked.
    QTest::newRow("row unchecked")
        << 1 << false << true << may1 << true << may20 << QStringList{"HT-1", "HT-2", "XHT-3"};
    QTest::newRow("both unticked")
        << 1 << true << false << may1 << false << may20 << QStringList{"HT-1", "HT-2", "XHT-3"};
    // Only the upper bound is ticked, and HT-2 signed exactly on 2024-04-30 is included, so the
    // bound is inclusive.
    QTest::newRow("to only, inclusive")
        << 1 << true << false << may1 << true << QDate(2024, 4, 30) << QStringList{"HT-2"};
    // From 2024-05-15 on the begin date leaves only HT-1 (2024-06-01); HT-2 began in 1900 and
    // XHT-3 has no begin date.
    QTest::newRow("begin from") << 2 << true << true << QDate(2024, 5, 15) << false << may20
                                << QStringList{"HT-1"};
    QTest::newRow("custom date 1") << 3 << true << true << QDate(2024, 5, 10) << true
                                   << QDate(2024, 5, 10) << QStringList{"HT-1"};
}

void TstContractQueryGui::dateRows()
{
    QFETCH(int, row);
    QFETCH(bool, checked);
    QFETCH(bool, fromTicked);
    QFETCH(QDate, from);
    QFETCH(bool, toTicked);
    QFETCH(QDate, to);
    QFETCH(QStringList, codes);
    TDLGcontractCX dlg;
    auto* box = dlg.findChild<QCheckBox*>(QString("chkDate%1").arg(row));
    auto* f = dlg.findChild<CheckedDate*>(QString("dtpFrom%1").arg(row));
    auto* t = dlg.findChild<CheckedDate*>(QString("dtpTo%1").arg(row));
    QVERIFY(box && f && t);
    // On display: unchecked rows, month start to today, both ticked.
    QVERIFY(!box->isChecked());
    QVERIFY(!f->isEnabled());
    QCOMPARE(f->date(), QDate(2024, 5, 1));
    QCOMPARE(t->date(), QDate(2024, 5, 20));
    // Checking the row is what enables its date editors; unchecked they stay disabled.
    box->setChecked(checked);
    QCOMPARE(f->isEnabled(), checked);
    f->setDate(from);
    f->setChecked(fromTicked);
    t->setDate(to);
    t->setChecked(toTicked);
    QCOMPARE(codesOf(dlg.statement()), codes);
}

void TstContractQueryGui::fragmentsInOrder()
{
    TDLGcontractCX dlg;
    dlg.findChild<QLineEdit*>("edtZF5")->setText("x");
    dlg.findChild<QLineEdit*>("edtName")->setText("y");
    dlg.findChild<QRadioButton*>("rbArchived")->setChecked(true);
    dlg.findChild<QCheckBox*>("chkDate1")->setChecked(true);
    const QString sql = dlg.statement().sql();
    // The fragments must appear as name, custom field 5, archive flag, then the date bounds; name
    // > 0 also shows the name fragment is not at the very start.
    const int name = sql.indexOf("F_name"), zf5 = sql.indexOf("F_ZF5"),
              archive = sql.indexOf("F_GDFlag"), from = sql.indexOf("F_date >="),
              to = sql.indexOf("F_date <=");
    QVERIFY(name > 0 && name < zf5 && zf5 < archive && archive < from && from < to);
    QVERIFY(!sql.contains("order by", Qt::CaseInsensitive));
}

void TstContractQueryGui::ownContractsOnly()
{
    // With XtFlag 1 the statement keeps only contracts of the current operator, here Li's HT-1; a
    // new dialog is built after each Session change.
    Session.XtFlag = 1;
    Session.OperName = "Li";
    TDLGcontractCX dlg;
    QCOMPARE(codesOf(dlg.statement()), QStringList{"HT-1"});
    // With XtFlag 2 the statement keeps contracts of the departments in DeptList, a list of quoted
    // names, here HT-1 and XHT-3.
    Session.XtFlag = 2;
    Session.DeptList = "'销售部'";
    TDLGcontractCX dlg2;
    QCOMPARE(codesOf(dlg2.statement()), (QStringList{"HT-1", "XHT-3"}));
}

void TstContractQueryGui::dialogQueriesOrCloses()
{
    // The zero-delay timer fires only once ContractQueryDialog has started its modal loop, so the
    // callback can find the dialog as the active modal widget.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TDLGcontractCX*>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->findChild<QLineEdit*>("edtCode")->setText("XHT");
        saveScreenshot(d, "TDLGcontractCX");
        d->findChild<QPushButton*>("btnQuery")->click();
    });
    const std::optional<SqlBuilder> b = ContractQueryDialog();
    QVERIFY(b.has_value());
    QCOMPARE(codesOf(*b), QStringList{"XHT-3"});

    // Closing returns no statement even though a criterion was typed.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TDLGcontractCX*>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->findChild<QLineEdit*>("edtCode")->setText("XHT");
        d->findChild<QPushButton*>("btnClose")->click();
    });
    QVERIFY(!ContractQueryDialog().has_value());
}

void TstContractQueryGui::enterMovesToTheNextField()
{
    TDLGcontractCX dlg;
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* name = dlg.findChild<QLineEdit*>("edtName");
    name->setFocus();
    // Return in a single-line field moves focus to the next field instead of accepting the dialog.
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.focusWidget(), dlg.findChild<QLineEdit*>("edtCode"));
    // Inside a multi-line box Enter is a new line.
    auto* memo = dlg.findChild<QPlainTextEdit*>("memMemo1");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(dlg.focusWidget(), memo);
    QCOMPARE(memo->toPlainText(), QString("\n"));
    // Ctrl+S queries.
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TstContractQueryGui::unnamedCustomFieldsHidden_data()
{
    // The eight captions go, in order, to Session.KeyValues slots 1 to 5 and 9 to 11.
    QTest::addColumn<QStringList>("captions"); // slots 1..5, then 9..11
    QTest::addColumn<QStringList>("shown");
    // QStringList(8) gives eight empty captions; only the two fixed date rows remain.
    QTest::newRow("none named") << QStringList(8) << QStringList{"chkDate1", "chkDate2"};
    // Slot 1 names lblZF1 and slot 5 names lblZF5; slot 3 holds only spaces and counts as unnamed;
    // slot 10 names chkDate4, so slots 9 to 11 name date rows 3 to 5.
    QTest::newRow("some named") << QStringList{"项目经理", "", "  ",       "",
                                               "合同份数", "", "验收日期", ""}
                                << QStringList{"chkDate1", "chkDate2", "lblZF1", "lblZF5",
                                               "chkDate4"};
    QTest::newRow("all named") << QStringList{"一", "二", "三", "四", "五", "六", "七", "八"}
                               << QStringList{"chkDate1", "chkDate2", "chkDate3", "chkDate4",
                                              "chkDate5", "lblZF1",   "lblZF2",   "lblZF3",
                                              "lblZF4",   "lblZF5"};
}

void TstContractQueryGui::unnamedCustomFieldsHidden()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, shown);
    // Maps caption index i to its KeyValues slot.
    const int captionSlots[] = {1, 2, 3, 4, 5, 9, 10, 11};
    for (int i = 0; i < 8; ++i)
        Session.KeyValues[captionSlots[i]] = captions[i];
    TDLGcontractCX dlg;
    dlg.show();
    QStringList visible;
    for (QWidget* w : dlg.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Only custom-field labels and date-row boxes numbered 1 to 5 are collected; the static
        // regex is built once per run.
        static const QRegularExpression custom("^(lblZF|chkDate)[1-5]$");
        if (custom.match(name).hasMatch() && w->isVisible())
            visible << name;
    }
    visible.sort();
    shown.sort();
    QCOMPARE(visible, shown);
    // Every field shown is shown whole: its box and dates too.
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(dlg.findChild<QLineEdit*>(QString("edtZF%1").arg(i))->isVisible(),
                 shown.contains(QString("lblZF%1").arg(i)));
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(dlg.findChild<CheckedDate*>(QString("dtpTo%1").arg(i))->isVisible(),
                 shown.contains(QString("chkDate%1").arg(i)));
    // No caption without a name is left standing.
    for (QLabel* l : dlg.findChildren<QLabel*>())
        QVERIFY2(!l->isVisible() || l->text() != "：", qPrintable(l->objectName()));
    for (QCheckBox* c : dlg.findChildren<QCheckBox*>())
        QVERIFY2(!c->isVisible() || !c->text().startsWith("："), qPrintable(c->text()));
    // The screenshot name comes from the data tag with spaces turned into dashes, such as
    // "TDLGcontractCX-some-named".
    saveScreenshot(&dlg, "TDLGcontractCX-" + QString(QTest::currentDataTag()).replace(' ', '-'));
}

void TstContractQueryGui::pickButtonsShowOnceRegistered()
{
    // Gives project code 001 a name, so picking that code can fill the project field with the
    // name.
    QVERIFY(m_dm->ExecSql("INSERT INTO GCitem(F_code, F_name) VALUES('001', '一号楼')"));
    TDLGcontractCX dlg;
    dlg.show();
    // With no handler registered, the pick buttons stay hidden.
    for (const char* name : {"btnClient1", "btnClient2", "btnGCname"})
        QVERIFY2(!dlg.findChild<QToolButton*>(name)->isVisible(), name);
    QStringList asked;
    PickerRegistry::set(PickerRegistry::CounterpartName, [&](const QString& current, QWidget*) {
        asked << "counterpart:" + current;
        return QStringList{"乙公司"};
    });
    PickerRegistry::set(PickerRegistry::ProjectCode, [&](const QString& current, QWidget*) {
        asked << "project:" + current;
        return QStringList{"001"};
    });
    // Registering handlers while the dialog is showing makes the buttons appear.
    for (const char* name : {"btnClient1", "btnClient2", "btnGCname"})
        QVERIFY2(dlg.findChild<QToolButton*>(name)->isVisible(), name);
    dlg.findChild<QLineEdit*>("edtClient2")->setText("乙");
    // Each picker gets the field's current text: "乙" for party B and empty for the project; the
    // project picker returns code 001, which the field shows as its name.
    QTest::mouseClick(dlg.findChild<QToolButton*>("btnClient2"), Qt::LeftButton);
    QTest::mouseClick(dlg.findChild<QToolButton*>("btnGCname"), Qt::LeftButton);
    // Handlers are cleared before the assertions, so a failing check cannot leave them registered
    // for later tests; btnClient1 disappears again as a result.
    PickerRegistry::set(PickerRegistry::CounterpartName, {});
    PickerRegistry::set(PickerRegistry::ProjectCode, {});
    QCOMPARE(asked, (QStringList{"counterpart:乙", "project:"}));
    QCOMPARE(dlg.findChild<QLineEdit*>("edtClient2")->text(), QString("乙公司"));
    QCOMPARE(dlg.findChild<QLineEdit*>("edtGCname")->text(), QString("一号楼"));
    // The picked party B and project together match HT-1 alone.
    QCOMPARE(codesOf(dlg.statement()), QStringList{"HT-1"});
    QVERIFY(!dlg.findChild<QToolButton*>("btnClient1")->isVisible());
}

void TstContractQueryGui::impossibleDateStopsTheQuery()
{
    TDLGcontractCX dlg;
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    dlg.findChild<QCheckBox*>("chkDate1")->setChecked(true);
    QDateEdit* to = dlg.findChild<CheckedDate*>("dtpTo1")->dateEdit();
    to->setFocus();
    // Typing digits over the year section enters the whole date, here the impossible February 30.
    to->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(to, "20240230");
    dlg.findChild<QLineEdit*>("edtName")->setFocus();
    dlg.findChild<QPushButton*>("btnQuery")->click();
    // The query is refused with a message quoting the typed date, and the dialog stays open and
    // not accepted.
    QCOMPARE(m_ui->lastText(), QString("“2024-02-30”不是有效的日期，请重新输入！"));
    QVERIFY(dlg.isVisible());
    QVERIFY(dlg.result() != QDialog::Accepted);
}

// ---- Selection dialog

void TstContractQueryGui::onSelectionDialog(std::function<void(TDlgContractXz*)> steps)
{
    // steps is captured by value because the timer callback runs after this function has returned.
    QTimer::singleShot(0, [steps] {
        auto* d = qobject_cast<TDlgContractXz*>(QApplication::activeModalWidget());
        QVERIFY(d);
        steps(d);
    });
}

void TstContractQueryGui::selectionModesFillTheHeader_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("wholeHeader");
    QTest::addColumn<bool>("idAndCode");
    // Mode 0 fills only the name; mode 5 adds id and code; the other modes fill the whole header.
    QTest::newRow("shipment query") << 0 << false << false;
    QTest::newRow("receipts") << 1 << true << true;
    QTest::newRow("execution") << 2 << true << true;
    QTest::newRow("changes") << 3 << true << true;
    QTest::newRow("attachments") << 4 << true << true;
    QTest::newRow("shipments") << 5 << false << true;
    QTest::newRow("goods") << 6 << true << true;
}

void TstContractQueryGui::selectionModesFillTheHeader()
{
    QFETCH(int, mode);
    QFETCH(bool, wholeHeader);
    QFETCH(bool, idAndCode);
    ContractHeader h;
    // Placeholder values show which header fields the chosen mode leaves untouched.
    h.cltID = 77;
    h.code = "old";
    h.status = "old";
    onSelectionDialog([](TDlgContractXz* d) {
        d->codeEdit()->setText("HT-1");
        QCOMPARE(d->grid()->model()->rowCount(), 1);
        d->findChild<QPushButton*>("btnOK")->click();
    });
    // The return value is the chosen contract's id, 1 for HT-1, whatever id was passed in.
    const int id = SelectContract(77, mode, &h);
    QCOMPARE(id, 1);
    QCOMPARE(h.name, QString("O'Neil 50%折扣合同"));
    QCOMPARE(h.cltID, idAndCode ? 1 : 77);
    QCOMPARE(h.code, idAndCode ? QString("HT-1") : QString("old"));
    QCOMPARE(h.status, wholeHeader ? QString("执行中") : QString("old"));
    if (wholeHeader) {
        QCOMPARE(h.type, QString("\\工程\\土建"));
        QCOMPARE(h.signDate, QString("2024-05-03"));
        QCOMPARE(h.gcName, QString("一号楼"));
        QCOMPARE(h.totalPrice, 1234.5);
        QCOMPARE(h.priceUnit, QString("人民币"));
        QCOMPARE(h.beginDate, QString("2024-06-01"));
        QCOMPARE(h.dept, QString("销售部"));
        QCOMPARE(h.empName, QString("Li"));
    }
}

void TstContractQueryGui::selectionCancelAndEmptyList()
{
    ContractHeader h;
    h.cltID = 5;
    h.name = "unchanged";
    // Closing returns the id that was passed in and leaves the header as it was.
    onSelectionDialog([](TDlgContractXz* d) { d->findChild<QPushButton*>("btnClose")->click(); });
    QCOMPARE(SelectContract(5, 1, &h), 5);
    QCOMPARE(h.name, QString("unchanged"));

    // Accepting with an empty grid returns 0 and still leaves every header field as it was.
    onSelectionDialog([](TDlgContractXz* d) {
        d->nameEdit()->setText("no such contract");
        QCOMPARE(d->grid()->model()->rowCount(), 0);
        d->findChild<QPushButton*>("btnOK")->click();
    });
    QCOMPARE(SelectContract(5, 1, &h), 0);
    QCOMPARE(h.name, QString("unchanged"));
    QCOMPARE(h.cltID, 5);
}

void TstContractQueryGui::selectionShowsOpenEndAndHidesNoDate()
{
    ContractHeader h;
    onSelectionDialog([](TDlgContractXz* d) {
        d->codeEdit()->setText("HT-1");
        d->findChild<QPushButton*>("btnOK")->click();
    });
    // HT-1's end date, 3000-08-14, is kept as it is.
    SelectContract(-1, 1, &h);
    QCOMPARE(h.endDate, QString("3000-08-14"));
    onSelectionDialog([](TDlgContractXz* d) {
        d->codeEdit()->setText("HT-2");
        d->findChild<QPushButton*>("btnOK")->click();
    });
    // The same header is reused: HT-2's 1900 begin date comes back empty, replacing HT-1's
    // 2024-06-01, while its end date is filled normally.
    SelectContract(-1, 1, &h);
    QCOMPARE(h.beginDate, QString());
    QCOMPARE(h.endDate, QString("2024-12-31"));
}

void TstContractQueryGui::selectionSearchAndCategories()
{
    // An operator who sees only his own contracts still picks from all.
    Session.XtFlag = 1;
    Session.OperName = "Wang";
    TDlgContractXz d;
    d.fillCategories(0);
    d.show();
    saveScreenshot(&d, "TDlgContractXz");
    QCOMPARE(d.grid()->model()->rowCount(), 3);
    QCOMPARE(d.grid()->model()->text(0, "F_code"), QString("HT-1"));
    // Each keystroke narrows the list; a quote and percent are plain text.
    d.nameEdit()->setText("O'");
    QCOMPARE(d.grid()->model()->rowCount(), 2);
    d.nameEdit()->setText("O'Neil 50%");
    QCOMPARE(d.grid()->model()->rowCount(), 1);
    d.nameEdit()->clear();
    // Code searches anywhere in the code here.
    d.codeEdit()->setText("HT-3");
    QCOMPARE(d.grid()->model()->rowCount(), 1);
    d.codeEdit()->clear();
    d.memoEdit()->setText("钢材");
    QCOMPARE(d.grid()->model()->rowCount(), 1);
    d.memoEdit()->clear();

    CategoryList* list = d.categoryList();
    // Returns the list row whose column 1 holds name, or -1; the r > 0 checks also rule out row 0,
    // the all entry.
    auto rowOf = [list](const QString& name) {
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->text(r, 1) == name)
                return r;
        return -1;
    };
    // The category list is one all entry plus each distinct non-empty status.
    QCOMPARE(list->rowCount(), 1 + m_dm->QueryInt("SELECT count(DISTINCT F_name) FROM t_code WHERE "
                                                  "F_type = 'status' AND F_name <> ''"));
    QCOMPARE(list->text(0, 1), QString("全部"));
    int r = rowOf("已完成");
    QVERIFY(r > 0);
    // A click is simulated by making the row current and then emitting cellClicked for it.
    list->setCurrentRow(r);
    emit list->cellClicked(r, 1);
    QCOMPARE(d.grid()->model()->rowCount(), 1);
    QCOMPARE(d.grid()->model()->text(0, "F_code"), QString("HT-2"));
    list->setCurrentRow(0);
    // Row 0 is the all entry; clicking it brings back all three contracts.
    emit list->cellClicked(0, 1);
    QCOMPARE(d.grid()->model()->rowCount(), 3);

    // Category kind 1 lists salesmen; choosing Li leaves HT-1, which also becomes the current
    // header.
    d.fillCategories(1);
    r = rowOf("Li");
    QVERIFY(r > 0);
    list->setCurrentRow(r);
    emit list->cellClicked(r, 1);
    QCOMPARE(d.grid()->model()->rowCount(), 1);
    QCOMPARE(d.currentHeader().code, QString("HT-1"));
}

QTEST_MAIN(TstContractQueryGui)
#include "tst_contractquery_gui.moc"
