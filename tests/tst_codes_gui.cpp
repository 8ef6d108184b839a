/*
 * Drives the code-maintenance windows through their widgets and actions against a temporary data
 * fixture, then checks both what the windows show and which rows end up in the database. The
 * windows covered are the classification trees, the value-entry dialog, the code lists and the
 * department selection. init opens a fresh fixture for each test, and cleanup closes it and clears
 * every hook a test installed, so scripted answers never reach the next test. User replies come
 * from ScriptedDialogs, which queues answers and files and records each message shown, and from
 * hooks for value entry, tree picking, department selection, print preview and opening files.
 * Database failures are provoked by a failure injector that sees each SQL statement and makes it
 * fail when it returns true.
 */
#include "codes/CodeStore.h"
#include "codes/TDLGenterCaption.h"
#include "codes/TDLGselectDeptSTR.h"
#include "codes/TFrmCodeMan.h"
#include "codes/TFrmTreeCodeMan.h"
#include "common/DataGrid.h"
#include "common/GridExport.h"
#include "common/GridPrint.h"
#include "data/DataServicesUi.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "platform/DesktopOpener.h"
#include "platform/ScriptedDialogs.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>

#include <functional>

namespace {

// Finds a button by object name and clicks it. QVERIFY2 returns from this helper only, so a
// missing button marks the test failed while the caller carries on.
void click(QWidget* window, const char* name)
{
    auto* button = window->findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
}

// Error texts a rename is expected to report. The first is for a failure while rewriting stored
// paths, and the second for a failure while updating the node itself (see
// renameFailureChangesNothing_data).
const QString kPathsFailed = QStringLiteral("操作失败，请检查数据连接... ");
const QString kConnectionFailed = QStringLiteral("数据连接失败，请与作者联系... ");

} // namespace

// The classification trees, the value dialog, the code lists and the
// department selection.
class TstCodesGui : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs these slots in declaration order, calling init before and cleanup after each one.
    // Each _data slot supplies the rows for the test of the same name.
    void initTestCase();
    void init();
    void cleanup();
    void newNodeCodes_data();
    void newNodeCodes();
    void siblingOfRootIsRefused();
    void deleteRemovesDescendantsOnly_data();
    void deleteRemovesDescendantsOnly();
    void renameRewritesOwnSubtreeOnly_data();
    void renameRewritesOwnSubtreeOnly();
    void renameRewritesRecordsOfEachTree_data();
    void renameRewritesRecordsOfEachTree();
    void renameToSameNameInOtherCaseWritesNothing();
    void renameFailureChangesNothing_data();
    void renameFailureChangesNothing();
    void renameRefusesPathsGrowingTooLong_data();
    void renameRefusesPathsGrowingTooLong();
    void pickerReturnsPathAndRefusesRoot();
    void pickTreeNodeShowsCurrentPath();
    void enterValueRefusesBlank();
    void valueDialogPicksFromItsTree();
    void codeListAddModifyDelete();
    void codeListCancelAndEmptyList();
    void codeListSaveFailureKeepsChanges();
    void codeListPrintAndExport();
    void departmentSelection();
    void departmentSelectionModal();
    void screenshots();

private:
    // Seeding and reading helpers. They use QVERIFY, so a failed statement fails the current test.
    void addNode(const QString& flag, const QString& code, const QString& name,
                 const QString& path);
    void addContract(const QString& type, const QString& dept = QString());
    void addTypeTree();
    // Returns the first column of a query as strings; see the definition for the failure case.
    QStringList column(const QString& sql, const SqlParams& params = {});
    QStringList treeRows(const QString& flag);
    QStringList contractTypes() { return column("SELECT F_type FROM Contract ORDER BY F_ID"); }
    QLineEdit* gridEditor(TFrmCodeMan& w);
    void trigger(QWidget* w, const char* name);

    // Filled by openDataFixture and released by closeDataFixture. m_dm is set back to null after
    // closing, which the null check in cleanup relies on.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

void TstCodesGui::initTestCase()
{
    // Redirects QStandardPaths to test locations for the whole run, so no test touches the user's
    // real folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TstCodesGui::init()
{
    // A fresh fixture for every test keeps rows added by one test out of the others.
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
}

void TstCodesGui::cleanup()
{
    // The hooks are process-wide, and many capture a test's locals by reference. Resetting them
    // here stops a later test from calling into a finished test's stack.
    setEnterValueHook({});
    setPickTreeNodeHook({});
    setSelectDepartmentsHook({});
    setPrintPreviewRunner({});
    setDesktopOpener({});
    // The injector is cleared before closing so that closing statements cannot be made to fail.
    // The null check covers an init that produced no data module.
    if (m_dm)
        m_dm->db().setFailureInjector({});
    closeDataFixture(m_exe, m_ui, m_dm);
    m_dm = nullptr;
}

// Inserts one tree node. F_code is the node's code, which in the test data has three digits per
// level (001002 is the second child of 001). F_likecode is its full path, which starts with two
// backslashes. F_flag names the tree the node belongs to.
void TstCodesGui::addNode(const QString& flag, const QString& code, const QString& name,
                          const QString& path)
{
    QVERIFY(m_dm->ExecSql("INSERT INTO t_treecode(F_code, F_name, F_likecode, F_flag) "
                          "VALUES(:c, :n, :p, :f)",
                          {{":c", code}, {":n", name}, {":p", path}, {":f", flag}}));
}

void TstCodesGui::addContract(const QString& type, const QString& dept)
{
    // The new contract's F_cltID is the current maximum plus one, and coalesce makes it 1 on an
    // empty table. F_code is always 'HT'. The department is an empty QString unless one is given.
    QVERIFY(
        m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_code, F_type, F_dept) "
                      "VALUES((SELECT coalesce(max(F_cltID), 0) + 1 FROM Contract), 'HT', :t, :d)",
                      {{":t", type}, {":d", dept}}));
}

// A and its subtree, a sibling AB whose name starts the same, and a
// counterpart-type tree with the same codes.
void TstCodesGui::addTypeTree()
{
    // Contract-type tree: A with children X and Y, Y with child Z, and AB with child W. A text
    // prefix match on the path \\A would also catch \\AB.
    addNode("type", "001", "A", "\\\\A");
    addNode("type", "001001", "X", "\\\\A\\X");
    addNode("type", "001002", "Y", "\\\\A\\Y");
    addNode("type", "001002001", "Z", "\\\\A\\Y\\Z");
    addNode("type", "002", "AB", "\\\\AB");
    addNode("type", "002001", "W", "\\\\AB\\W");
    // Counterpart-type nodes reuse code 001 and path \\A, so a test can show that work on the
    // contract-type tree leaves this tree alone.
    addNode("clttype", "001", "A", "\\\\A");
    addNode("clttype", "005", "Q", "\\\\Q");
}

QStringList TstCodesGui::column(const QString& sql, const SqlParams& params)
{
    QStringList out;
    QSqlQuery q;
    // A query that fails to open yields the single entry <failed>. No expected list contains it,
    // so the comparison fails visibly instead of matching an empty list.
    if (!m_dm->OpenQuery(sql, q, params))
        return {QStringLiteral("<failed>")};
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList TstCodesGui::treeRows(const QString& flag)
{
    // Each row reads "code name path", for example "001001 X \\A\X", ordered by code so the lists
    // compare stably.
    return column("SELECT F_code || ' ' || F_name || ' ' || F_likecode FROM t_treecode "
                  "WHERE F_flag = :f ORDER BY F_code",
                  {{":f", flag}});
}

// Returns the grid's open cell editor, or null when no cell is being edited.
QLineEdit* TstCodesGui::gridEditor(TFrmCodeMan& w)
{
    // A closed editor lingers hidden until it is deleted.
    for (QLineEdit* e : w.grid()->view()->viewport()->findChildren<QLineEdit*>()) {
        if (e->isVisible())
            return e;
    }
    return nullptr;
}

void TstCodesGui::trigger(QWidget* w, const char* name)
{
    // Fails the test when the action is missing or disabled, so a test cannot pass by firing an
    // action the user could not reach.
    auto* action = w->findChild<QAction*>(QLatin1String(name));
    QVERIFY2(action, name);
    QVERIFY2(action->isEnabled(), name);
    action->trigger();
}

// ---- Tree codes

void TstCodesGui::newNodeCodes_data()
{
    QTest::addColumn<QString>("selected"); // empty: the root
    QTest::addColumn<int>("mode");         // 1 sibling, 2 child
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("parentCode");

    // 001 already has children 001001 and 001002, so the new child takes 001003. Its path is the
    // parent's path plus the trimmed entered name.
    QTest::newRow("child of a node with children") << "001" << 2 << "添加 001 A 子类"
                                                   << "001003"
                                                   << "\\\\A\\新"
                                                   << "001";
    QTest::newRow("sibling at level 2") << "001001" << 1 << "添加 001001 X 同类"
                                        << "001003"
                                        << "\\\\A\\新"
                                        << "001";
    // A sibling of top-level 001 takes 003, after 001 and 002. The counterpart tree's 005 is not
    // counted, and the parent is the root, coded 000.
    QTest::newRow("sibling at level 1, other tree ignored") << "001" << 1 << "添加 001 A 同类"
                                                            << "003"
                                                            << "\\\\新"
                                                            << "000";
    // A child of the root is numbered like a level-1 sibling. The title names the root as 000 with
    // the tree's caption.
    QTest::newRow("child of the root") << "" << 2 << "添加 000 合同类型 子类"
                                       << "003"
                                       << "\\\\新"
                                       << "000";
    // A leaf's first child starts at 001 below it, so the child of 002001 is 002001001 and its
    // path extends W's path.
    QTest::newRow("child of a leaf") << "002001" << 2 << "添加 002001 W 子类"
                                     << "002001001"
                                     << "\\\\AB\\W\\新"
                                     << "002001";
    // A sibling of Z takes the next free code under its parent 001002, which is 001002002, and
    // shares Y's path.
    QTest::newRow("sibling at level 3") << "001002001" << 1 << "添加 001002001 Z 同类"
                                        << "001002002"
                                        << "\\\\A\\Y\\新"
                                        << "001002";
}

void TstCodesGui::newNodeCodes()
{
    QFETCH(QString, selected);
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QString, code);
    QFETCH(QString, path);
    QFETCH(QString, parentCode);
    addTypeTree();
    QString askedTitle;
    setEnterValueHook([&](const QString& t, const QString&) {
        askedTitle = t;
        // The returned name is padded with spaces, so a stored name without them shows that the
        // entered value is trimmed.
        return QStringLiteral(" 新 ");
    });
    // Mode 1 is maintenance of the contract-type tree, the tree with flag 'type' checked below.
    TFrmTreeCodeMan w(1);
    QTreeWidget* tree = w.tree();
    // An empty selection means the top-level item, which is the root above all nodes.
    tree->setCurrentItem(selected.isEmpty() ? tree->topLevelItem(0) : w.findCode(selected));
    trigger(&w, mode == 1 ? "actAddSibling" : "actAddChild");
    QCOMPARE(askedTitle, title);
    // Exactly one type row may carry the new name, and it must have the expected code and path.
    QCOMPARE(column("SELECT F_code || ' ' || F_likecode FROM t_treecode WHERE F_name = '新' AND "
                    "F_flag = 'type'"),
             QStringList{code + ' ' + path});
    // After adding, the window selects the new item under the expected parent, and CodeTreePath
    // rebuilds its path from the tree items.
    QTreeWidgetItem* item = w.findCode(code);
    QVERIFY(item);
    QCOMPARE(tree->currentItem(), item);
    QCOMPARE(item->text(0), QStringLiteral("新"));
    QCOMPARE(item->parent()->data(0, TreeCodeRole).toString(), parentCode);
    QCOMPARE(CodeTreePath(item, 1), path);
    // The counterpart tree still has only its two rows.
    QCOMPARE(treeRows("clttype").size(), 2);
}

void TstCodesGui::siblingOfRootIsRefused()
{
    addTypeTree();
    bool asked = false;
    setEnterValueHook([&](const QString&, const QString&) {
        asked = true;
        return QStringLiteral("新");
    });
    TFrmTreeCodeMan w(1);
    w.tree()->setCurrentItem(w.tree()->topLevelItem(0));
    QCOMPARE(w.tree()->topLevelItem(0)->text(0), QStringLiteral("合同类型"));
    // The refusal comes before any name is asked for, so the value hook must not run.
    w.findChild<QPushButton*>("btnAddSibling")->click();
    QVERIFY(!asked);
    QCOMPARE(m_ui->lastText(), QStringLiteral("不能增加根节点的同类节点，该节点只能增加子节点！"));
    // All six type rows are still there.
    QCOMPARE(treeRows("type").size(), 6);
    // A blank name adds nothing.
    setEnterValueHook([](const QString&, const QString&) { return QStringLiteral("  "); });
    w.findChild<QPushButton*>("btnAddChild")->click();
    QCOMPARE(treeRows("type").size(), 6);
}

void TstCodesGui::deleteRemovesDescendantsOnly_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("left");

    // Deleting 001 removes it and the three nodes whose codes start with 001. Only AB's branch
    // remains, so the question warns about children.
    QTest::newRow("with children") << "001"
                                   << "此节点包含有子节点，真的要删除所有的子节点吗？"
                                   << QStringList{"002 AB \\\\AB", "002001 W \\\\AB\\W"};
    // A leaf gets a different question, naming its code and name together, and only the leaf goes.
    QTest::newRow("leaf") << "001002001"
                          << "真的要删除当前节点 “001002001Z” 吗？"
                          << QStringList{"001 A \\\\A", "001001 X \\\\A\\X", "001002 Y \\\\A\\Y",
                                         "002 AB \\\\AB", "002001 W \\\\AB\\W"};
}

void TstCodesGui::deleteRemovesDescendantsOnly()
{
    QFETCH(QString, code);
    QFETCH(QString, question);
    QFETCH(QStringList, left);
    addTypeTree();
    // A contract using a path that is about to be deleted shows that deleting a node does not
    // touch records.
    addContract("\\\\A\\X");
    const QStringList before = treeRows("type");
    TFrmTreeCodeMan w(1);
    w.tree()->setCurrentItem(w.findCode(code));
    // Answer 2 declines the confirmation: the question is shown but nothing is deleted. Answer 1
    // then confirms the same delete.
    m_ui->queueAnswer(2);
    trigger(&w, "actDelete");
    QCOMPARE(m_ui->lastText(), question);
    QCOMPARE(treeRows("type"), before);
    QVERIFY(w.findCode(code));

    m_ui->queueAnswer(1);
    trigger(&w, "actDelete");
    QCOMPARE(treeRows("type"), left);
    QVERIFY(!w.findCode(code));
    // Deleting in the contract-type tree leaves the counterpart tree's rows as they were.
    QCOMPARE(treeRows("clttype"), (QStringList{"001 A \\\\A", "005 Q \\\\Q"}));
    // Records keep the deleted paths.
    QCOMPARE(contractTypes(), QStringList{"\\\\A\\X"});
}

// ---- Rename

void TstCodesGui::renameRewritesOwnSubtreeOnly_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QStringList>("contracts");
    QTest::addColumn<QStringList>("tree");

    // Renaming 001 to C rewrites the exact path \\A and every path below \\A\. It must not touch
    // \\AB or \\AX, which only share the text prefix; \\AX has no node at all.
    QTest::newRow("level 1 beside a sibling starting the same")
        << "001"
        << "C" << QStringList{"\\\\C", "\\\\C\\X", "\\\\C\\Y\\Z", "\\\\AB", "\\\\AB\\W", "\\\\AX"}
        << QStringList{"001 C \\\\C",       "001001 X \\\\C\\X",
                       "001002 Y \\\\C\\Y", "001002001 Z \\\\C\\Y\\Z",
                       "002 AB \\\\AB",     "002001 W \\\\AB\\W"};
    // The new name contains a quote, so the rewrite must store it as typed. Only the paths at or
    // under \\A\Y change.
    QTest::newRow("level 2") << "001002"
                             << "V'1" << QStringList{"\\\\A",  "\\\\A\\X",  "\\\\A\\V'1\\Z",
                                                     "\\\\AB", "\\\\AB\\W", "\\\\AX"}
                             << QStringList{"001 A \\\\A",           "001001 X \\\\A\\X",
                                            "001002 V'1 \\\\A\\V'1", "001002001 Z \\\\A\\V'1\\Z",
                                            "002 AB \\\\AB",         "002001 W \\\\AB\\W"};
}

void TstCodesGui::renameRewritesOwnSubtreeOnly()
{
    QFETCH(QString, code);
    QFETCH(QString, newName);
    QFETCH(QStringList, contracts);
    QFETCH(QStringList, tree);
    addTypeTree();
    for (const char* type : {"\\\\A", "\\\\A\\X", "\\\\A\\Y\\Z", "\\\\AB", "\\\\AB\\W", "\\\\AX"})
        addContract(QString::fromUtf8(type));
    // The client's type \\A belongs to the counterpart tree, so a rename in the contract-type tree
    // must leave it alone.
    QVERIFY(m_dm->ExecSql("INSERT INTO Client(F_Name, F_Type) VALUES('甲', '\\\\A')"));
    QStringList asked;
    // Records the dialog title and initial value that the rename asks with. The title names the
    // node's code and old name, and the initial value is the old name.
    setEnterValueHook([&](const QString& title, const QString& initial) {
        asked << title << initial;
        return newName;
    });
    TFrmTreeCodeMan w(1);
    const QString oldName = w.findCode(code)->text(0);
    w.tree()->setCurrentItem(w.findCode(code));
    trigger(&w, "actModify");
    // The node item was replaced by the reload.
    QCOMPARE(asked,
             (QStringList{QStringLiteral("修改类别 %1 %2 子类").arg(code, oldName), oldName}));
    // Records and tree rows are compared to the expected lists, in contract and code order.
    QCOMPARE(contractTypes(), contracts);
    QCOMPARE(treeRows("type"), tree);
    QCOMPARE(treeRows("clttype"), (QStringList{"001 A \\\\A", "005 Q \\\\Q"}));
    QCOMPARE(column("SELECT F_Type FROM Client"), QStringList{"\\\\A"});
    // The open tree shows the stored paths again.
    QVERIFY(w.tree()->currentItem());
    QCOMPARE(w.tree()->currentItem()->data(0, TreeCodeRole).toString(), code);
    QCOMPARE(w.tree()->currentItem()->text(0), newName);
    // The grandchild's path role must equal the path in its stored row, taken from the fourth
    // expected row after its second space.
    QCOMPARE(w.findCode("001002001")->data(0, TreeLikeCodeRole).toString(),
             tree.at(3).section(' ', 2));
}

void TstCodesGui::renameRewritesRecordsOfEachTree_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");

    // Each row gives a tree mode, its flag and the table column whose records store that tree's
    // paths.
    QTest::newRow("counterpart types") << 3 << "clttype"
                                       << "Client"
                                       << "F_Type";
    QTest::newRow("project types") << 5 << "gctype"
                                   << "GCitem"
                                   << "F_type";
    QTest::newRow("departments") << 7 << "dept"
                                 << "Contract"
                                 << "F_dept";
    // Mode 2 is the picker over contract types, and a rename made from it must rewrite records
    // too.
    QTest::newRow("contract types, picker") << 2 << "type"
                                            << "Contract"
                                            << "F_type";
}

void TstCodesGui::renameRewritesRecordsOfEachTree()
{
    QFETCH(int, mode);
    QFETCH(QString, flag);
    QFETCH(QString, table);
    QFETCH(QString, field);
    addNode(flag, "001", "A", "\\\\A");
    addNode(flag, "001001", "X", "\\\\A\\X");
    addNode(flag, "002", "AB", "\\\\AB");
    // A contract of another tree's path must stay as it is.
    if (table != QLatin1String("Contract") || field != QLatin1String("F_type"))
        addContract("\\\\A\\X", "\\\\A\\X");
    // Three records carry the tree's own paths. For contracts, the column not under test gets \\A
    // so it can later be checked unchanged.
    for (const char* path : {"\\\\A", "\\\\A\\X", "\\\\AB"}) {
        if (table == QLatin1String("Contract"))
            addContract(field == QLatin1String("F_type") ? QString::fromUtf8(path) : "\\\\A",
                        field == QLatin1String("F_dept") ? QString::fromUtf8(path) : "\\\\A");
        else
            QVERIFY(m_dm->ExecSql(
                QString("INSERT INTO %1(F_code, %2) VALUES('1', :p)").arg(table, field),
                {{":p", QString::fromUtf8(path)}}));
    }
    // The contract column outside the tree under test. Its values are captured now and compared
    // again after the rename.
    const QString otherField =
        table == QLatin1String("Contract") && field == QLatin1String("F_dept") ? "F_type"
                                                                               : "F_dept";
    const QStringList untouched = column("SELECT " + otherField + " FROM Contract ORDER BY F_ID");
    setEnterValueHook([](const QString&, const QString&) { return QStringLiteral("C"); });
    TFrmTreeCodeMan w(mode);
    // The window caption is the caption that CodeStore lists for this mode.
    QCOMPARE(w.windowTitle(), CodeStore::treeKind(mode).caption);
    w.tree()->setCurrentItem(w.findCode("001"));
    trigger(&w, "actModify");
    QStringList stored = column(QString("SELECT %1 FROM %2 ORDER BY F_ID").arg(field, table));
    if (table == QLatin1String("Contract") && field != QLatin1String("F_type"))
        stored.removeFirst(); // the contract of another tree
    // Only the records under \\A follow the rename to C. The \\AB record keeps its path.
    QCOMPARE(stored, (QStringList{"\\\\C", "\\\\C\\X", "\\\\AB"}));
    QCOMPARE(treeRows(flag), (QStringList{"001 C \\\\C", "001001 X \\\\C\\X", "002 AB \\\\AB"}));
    if (table != QLatin1String("Contract") || field != QLatin1String("F_type"))
        QCOMPARE(column("SELECT " + otherField + " FROM Contract ORDER BY F_ID"), untouched);
}

void TstCodesGui::renameToSameNameInOtherCaseWritesNothing()
{
    addNode("type", "001", "abc", "\\\\abc");
    addContract("\\\\abc");
    QStringList statements;
    // The injector records every statement and fails none. The test then requires that no UPDATE
    // ran and no message appeared, because a change of letter case alone must write nothing.
    m_dm->db().setFailureInjector([&](const QString& sql) {
        statements << sql;
        return false;
    });
    setEnterValueHook([](const QString&, const QString&) { return QStringLiteral("ABC"); });
    TFrmTreeCodeMan w(1);
    w.tree()->setCurrentItem(w.findCode("001"));
    trigger(&w, "actModify");
    for (const QString& sql : std::as_const(statements))
        QVERIFY2(!sql.contains("UPDATE", Qt::CaseInsensitive), qPrintable(sql));
    m_dm->db().setFailureInjector({});
    QCOMPARE(treeRows("type"), QStringList{"001 abc \\\\abc"});
    QVERIFY(m_ui->messages().isEmpty());
}

void TstCodesGui::renameFailureChangesNothing_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("message");

    // Each row fails one stage of the rename by matching part of its statement: rewriting records,
    // rewriting descendant paths, or renaming the node itself.
    QTest::newRow("records") << "UPDATE Contract" << kPathsFailed;
    QTest::newRow("tree paths") << "UPDATE t_treecode SET F_likecode" << kPathsFailed;
    QTest::newRow("the node") << "UPDATE t_treecode SET F_name" << kConnectionFailed;
}

void TstCodesGui::renameFailureChangesNothing()
{
    QFETCH(QString, failing);
    QFETCH(QString, message);
    addTypeTree();
    for (const char* type : {"\\\\A", "\\\\A\\X", "\\\\AB"})
        addContract(QString::fromUtf8(type));
    const QStringList contracts = contractTypes();
    const QStringList tree = treeRows("type");
    // Any statement containing the row's text fails. The injector is cleared before the checks so
    // that the reading queries succeed.
    m_dm->db().setFailureInjector([&](const QString& sql) { return sql.contains(failing); });
    setEnterValueHook([](const QString&, const QString&) { return QStringLiteral("C"); });
    TFrmTreeCodeMan w(1);
    w.tree()->setCurrentItem(w.findCode("001"));
    trigger(&w, "actModify");
    m_dm->db().setFailureInjector({});
    QCOMPARE(m_ui->lastText(), message);
    QCOMPARE(m_ui->lastKind(), int(mkError));
    // Whichever stage fails, the contracts, the tree rows and the shown name must all be as they
    // were before the rename.
    QCOMPARE(contractTypes(), contracts);
    QCOMPARE(treeRows("type"), tree);
    QCOMPARE(w.findCode("001")->text(0), QStringLiteral("A"));
}

// ---- Picker and value dialog

void TstCodesGui::renameRefusesPathsGrowingTooLong_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("deepNode");   // a node below A, its name; empty: none
    QTest::addColumn<QString>("deepRecord"); // a record below A, the rest of its path
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("named"); // the path the refusal names; empty: renamed
    QTest::addColumn<int>("limit");

    const QString n245(245, QChar(u'长')); // \\A\ + 245 = 249 characters
    const QString n240(240, QChar(u'节'));
    // Renaming A to ABCDEFGH adds seven characters, so the 249-character child path would become
    // 256, one more than the limit of 255. The refusal names the rewritten path.
    QTest::newRow("descendant node grows past 255")
        << 1 << "type" << n245 << QString() << "ABCDEFGH"
        << "\\\\ABCDEFGH\\" + n245 << 255;
    QTest::newRow("contract record grows past 255")
        << 1 << "type" << n240 << "记\\" + n245 << "ABCDEFGH"
        << "\\\\ABCDEFGH\\记\\" + n245 << 255;
    // The department tree has no deep node, so only the contract's department path overflows.
    QTest::newRow("department record grows past 255")
        << 7 << "dept" << QString() << n245 << "ABCDEFGH"
        << "\\\\ABCDEFGH\\" + n245 << 255;
    // The project type column holds a whole path since it was widened.
    QTest::newRow("project record grows past 255")
        << 5 << "gctype" << QString() << n245 << "ABCDEFGH"
        << "\\\\ABCDEFGH\\" + n245 << 255;
    // ABCDEFG adds six characters, so the 249-character child path becomes exactly 255 and the
    // rename goes through.
    QTest::newRow("exactly 255 still fits")
        << 1 << "type" << n245 << QString() << "ABCDEFG" << QString() << 255;
}

// Renaming rewrites the paths below the node and those of the records too:
// none of them may end up longer than its column, and the refusal names the
// longest one.
void TstCodesGui::renameRefusesPathsGrowingTooLong()
{
    QFETCH(int, mode);
    QFETCH(QString, flag);
    QFETCH(QString, deepNode);
    QFETCH(QString, deepRecord);
    QFETCH(QString, newName);
    QFETCH(QString, named);
    QFETCH(int, limit);
    addNode(flag, "001", "A", "\\\\A");
    if (!deepNode.isEmpty())
        addNode(flag, "001001", deepNode, "\\\\A\\" + deepNode);
    // Records of the dept tree are kept in Contract.F_dept, those of gctype in GCitem.F_type, and
    // those of the type tree in Contract.F_type.
    QString table = "Contract", field = flag == "dept" ? "F_dept" : "F_type";
    if (flag == "gctype")
        table = "GCitem";
    if (!deepRecord.isEmpty())
        QVERIFY(
            m_dm->ExecSql(QString("INSERT INTO %1(F_code, %2) VALUES('1', :p)").arg(table, field),
                          {{":p", "\\\\A\\" + deepRecord}}));
    const QStringList treeBefore = treeRows(flag);
    const QStringList recordsBefore = column(QString("SELECT %1 FROM %2").arg(field, table));
    setEnterValueHook([newName](const QString&, const QString&) { return newName; });
    TFrmTreeCodeMan w(mode);
    w.tree()->setCurrentItem(w.findCode("001"));
    trigger(&w, "actModify");
    // An empty expected path means the rename must succeed without a message, leaving node 001001
    // at exactly 255 characters.
    if (named.isEmpty()) {
        QVERIFY(m_ui->messages().isEmpty());
        QCOMPARE(treeRows(flag).first(), "001 " + newName + " \\\\" + newName);
        QCOMPARE(column("SELECT length(F_likecode) FROM t_treecode WHERE F_code = '001001'"),
                 QStringList{"255"});
        return;
    }
    // On refusal a warning is shown and nothing is written: tree rows, records and the shown name
    // all stay as they were.
    QCOMPARE(m_ui->lastKind(), int(mkWarning));
    QCOMPARE(
        m_ui->lastText(),
        QStringLiteral("类别路径超过 %1 个字符，请使用较短的名称！\n%2").arg(limit).arg(named));
    QCOMPARE(treeRows(flag), treeBefore);
    QCOMPARE(column(QString("SELECT %1 FROM %2").arg(field, table)), recordsBefore);
    QCOMPARE(w.findCode("001")->text(0), QStringLiteral("A"));
}

void TstCodesGui::pickerReturnsPathAndRefusesRoot()
{
    addTypeTree();
    addNode("type", "003", "Y", "\\\\A\\Y"); // a second node with the same stored path
    {
        TFrmTreeCodeMan w(2);
        QVERIFY(w.findChild<QPushButton*>("btnOK"));
        // With two nodes stored as \\A\Y, the test expects the node coded 003 to be selected.
        w.selectPath("\\\\A\\Y");
        QCOMPARE(w.tree()->currentItem()->data(0, TreeCodeRole).toString(), QStringLiteral("003"));
        w.selectPath("\\\\A\\X");
        QCOMPARE(w.tree()->currentItem()->data(0, TreeCodeRole).toString(),
                 QStringLiteral("001001"));
        // Confirming accepts the dialog and exposes the selected node's stored path.
        w.confirm();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.chosenPath(), QStringLiteral("\\\\A\\X"));
    }
    {
        TFrmTreeCodeMan w(2);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A path that matches no node leaves nothing selected.
        w.selectPath("无此类型");
        QVERIFY(!w.tree()->currentItem());
        QTreeWidgetItem* root = w.tree()->topLevelItem(0);
        w.tree()->setCurrentItem(root);
        bool accepted = false;
        connect(&w, &QDialog::accepted, [&] { accepted = true; });
        // Both OK and Return on the root are refused, which gives two messages. The dialog is
        // neither accepted nor closed.
        click(&w, "btnOK");
        QCOMPARE(m_ui->lastText(), QStringLiteral("不能选择根节点！"));
        QTest::keyClick(w.tree(), Qt::Key_Return);
        QCOMPARE(m_ui->messages().size(), 2);
        QVERIFY(!accepted);
        QVERIFY(w.isVisible());
        // Enter on a node confirms it.
        w.tree()->setCurrentItem(w.findCode("002"));
        QTest::keyClick(w.tree(), Qt::Key_Return);
        QVERIFY(accepted);
        QCOMPARE(w.chosenPath(), QStringLiteral("\\\\AB"));
    }
    {
        TFrmTreeCodeMan w(2);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTreeWidgetItem* node = w.findCode("001001");
        w.tree()->scrollToItem(node);
        bool accepted = false;
        connect(&w, &QDialog::accepted, [&] { accepted = true; });
        const QPoint at = w.tree()->visualItemRect(node).center();
        // A single click selects the node first, then the double click on it accepts the dialog.
        QTest::mouseClick(w.tree()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w.tree()->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(accepted);
        QCOMPARE(w.chosenPath(), QStringLiteral("\\\\A\\X"));
    }
}

void TstCodesGui::pickTreeNodeShowsCurrentPath()
{
    addTypeTree();
    QString shown;
    // The callback acts inside the modal picker that PickTreeNode opens. It records which item was
    // preselected and then chooses Z.
    onModal([&](QWidget* w) {
        auto* window = qobject_cast<TFrmTreeCodeMan*>(w);
        QVERIFY(window);
        shown = window->tree()->currentItem()->text(0);
        window->tree()->setCurrentItem(window->findCode("001002001"));
        click(w, "btnOK");
    });
    // The picker opens on the node whose path is the current value (X) and returns the path of the
    // node chosen.
    QCOMPARE(PickTreeNode(2, "\\\\A\\X"), QStringLiteral("\\\\A\\Y\\Z"));
    QCOMPARE(shown, QStringLiteral("X"));

    onModal([](QWidget* w) { click(w, "btnCancel"); });
    // Cancelling returns the current text unchanged, even when it matches no node.
    QCOMPARE(PickTreeNode(2, "手写类型"), QStringLiteral("手写类型"));
    // By kind: counterpart types.
    onModal([](QWidget* w) {
        auto* window = qobject_cast<TFrmTreeCodeMan*>(w);
        QCOMPARE(window->kind().flag, QStringLiteral("clttype"));
        window->tree()->setCurrentItem(window->findCode("005"));
        click(w, "btnOK");
    });
    QCOMPARE(PickTreeNode("clttype", "单位类型", QString()), QStringLiteral("\\\\Q"));
}

void TstCodesGui::enterValueRefusesBlank()
{
    TDLGenterCaption dialog("部门名称");
    QCOMPARE(dialog.windowTitle(), QStringLiteral("部门名称"));
    QCOMPARE(dialog.findChild<QLabel*>("lblCaption")->text(), QStringLiteral("部门名称"));
    bool accepted = false;
    connect(&dialog, &QDialog::accepted, [&] { accepted = true; });
    // Blank input is refused with an info message that names the caption, and the dialog is not
    // accepted.
    dialog.valueEdit()->setText("   ");
    click(&dialog, "btnOK");
    QCOMPARE(m_ui->lastText(), QStringLiteral("部门名称不能为空！"));
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    QVERIFY(!accepted);
    dialog.valueEdit()->setText("销售部");
    click(&dialog, "btnOK");
    QVERIFY(accepted);

    // Inside the modal dialog a blank value is refused and the dialog stays visible. The second OK
    // accepts, and EnterValue returns the text with its quote unchanged.
    onModal([](QWidget* w) {
        w->findChild<QLineEdit*>("edtValue")->setText("  ");
        click(w, "btnOK");
        QVERIFY(w->isVisible());
        w->findChild<QLineEdit*>("edtValue")->setText("工程'类");
        click(w, "btnOK");
    });
    QCOMPARE(EnterValue("类型名称"), QStringLiteral("工程'类"));
    onModal([](QWidget* w) {
        // The initial value is shown in the edit, yet Cancel makes EnterValue return an empty
        // QString.
        QCOMPARE(w->findChild<QLineEdit*>("edtValue")->text(), QStringLiteral("旧"));
        click(w, "btnCancel");
    });
    QCOMPARE(EnterValue("类型名称", "旧"), QString());
}

void TstCodesGui::valueDialogPicksFromItsTree()
{
    QList<int> modes;
    // The hook records the requested mode and returns the current text with a suffix. This shows
    // that btnPick passes the edit's text as the current path and writes the result back into the
    // edit.
    setPickTreeNodeHook([&](int mode, const QString& current) {
        modes << mode;
        return current + QStringLiteral("\\选");
    });
    TDLGenterCaption departments("部门名称");
    departments.valueEdit()->setText("\\\\部");
    click(&departments, "btnPick");
    QCOMPARE(departments.value(), QStringLiteral("\\\\部\\选"));
    TDLGenterCaption types("类型名称");
    click(&types, "btnPick");
    // The departments' title asks for mode 8 and any other title for mode 2.
    QCOMPARE(modes, (QList<int>{8, 2}));

    // Under the English interface the callers pass the departments' title
    // in English; the departments are still offered.
    class English : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            return qstrcmp(context, "TDLGenterCaption") == 0 &&
                           QString::fromUtf8(source) == QStringLiteral("部门名称")
                       ? QStringLiteral("Department")
                       : QString();
        }
    } english;
    QVERIFY(QCoreApplication::installTranslator(&english));
    // The guard removes the translator even when a check returns early, so later tests see the
    // untranslated texts.
    const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
    modes.clear();
    QCOMPARE(TDLGenterCaption::departmentTitle(), QStringLiteral("Department"));
    TDLGenterCaption englishDepartments(TDLGenterCaption::departmentTitle());
    click(&englishDepartments, "btnPick");
    TDLGenterCaption englishTypes("Type Name");
    click(&englishTypes, "btnPick");
    // The translated department title still maps to mode 8, and other titles still map to 2.
    QCOMPARE(modes, (QList<int>{8, 2}));
}

// ---- Code lists

void TstCodesGui::codeListAddModifyDelete()
{
    // The row is stored under empName while the window reports empname, which is why the key is
    // compared without regard to case.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type, F_name) VALUES('empName', '张三')"));
    TFrmCodeMan w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("选项设置..."));
    QCOMPARE(w.findChild<QLabel*>("StatusPanel4")->text(), QStringLiteral("璞朔软件  "));
    // The list key is compared without regard to case.
    QCOMPARE(w.currentKey(), QStringLiteral("empname"));
    QCOMPARE(w.grid()->model()->rowCount(), 1);
    QCOMPARE(w.grid()->model()->text(0, "F_name"), QStringLiteral("张三"));

    // Each list has a button named T followed by its key. Clicking one switches the grid to that
    // list with its own header.
    w.findChild<QAbstractButton*>("Ttxcaption")->click();
    QCOMPARE(w.currentKey(), QStringLiteral("txcaption"));
    QCOMPARE(w.grid()->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral(" 提醒主题 "));
    QCOMPARE(w.grid()->model()->rowCount(), 0);

    // Quotes of both kinds check that the saved name is stored exactly as typed.
    const QString quoted = QStringLiteral("O'Brien 的\"主题\"");
    trigger(&w, "btnAdd");
    QVERIFY(w.isEditing());
    // While a row is being edited, exit, delete and switching lists are all disabled.
    QVERIFY(!w.findChild<QAction*>("btnExit")->isEnabled());
    QVERIFY(!w.findChild<QAction*>("btnDelete")->isEnabled());
    QVERIFY(!w.findChild<QAbstractButton*>("Tempname")->isEnabled());
    QLineEdit* editor = gridEditor(w);
    QVERIFY(editor);
    editor->setText(quoted);
    trigger(&w, "btnSave");
    QVERIFY(!w.isEditing());
    QCOMPARE(column("SELECT F_name FROM t_code WHERE F_type = 'txcaption'"), QStringList{quoted});
    QCOMPARE(w.grid()->model()->rowCount(), 1);

    trigger(&w, "btnEdit");
    QVERIFY(w.isEditing());
    editor = gridEditor(w);
    QVERIFY(editor);
    QCOMPARE(editor->text(), quoted);
    editor->setText("D'Arcy");
    trigger(&w, "btnSave");
    QCOMPARE(column("SELECT F_name FROM t_code WHERE F_type = 'txcaption'"), QStringList{"D'Arcy"});

    // Answer 2 declines the delete question, and answer 1 then confirms it.
    m_ui->queueAnswer(2);
    trigger(&w, "btnDelete");
    QCOMPARE(m_ui->lastText(), QStringLiteral("真的要删除 \" 提醒主题 \"D'Arcy吗？"));
    QCOMPARE(column("SELECT F_name FROM t_code WHERE F_type = 'txcaption'").size(), 1);
    m_ui->queueAnswer(1);
    trigger(&w, "btnDelete");
    QVERIFY(column("SELECT F_name FROM t_code WHERE F_type = 'txcaption'").isEmpty());
    QCOMPARE(w.grid()->model()->rowCount(), 0);
    // Other lists are untouched.
    QCOMPARE(column("SELECT F_name FROM t_code WHERE F_type = 'empName'"), QStringList{"张三"});
}

void TstCodesGui::codeListCancelAndEmptyList()
{
    const int before = m_dm->QueryInt("SELECT count(*) FROM t_code");
    TFrmCodeMan w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Page 8 is the shippers list, which starts empty.
    w.showPage(8); // shippers: empty
    QCOMPARE(w.currentKey(), QStringLiteral("fhemp"));
    // Editing or deleting in an empty list only shows a message, an error for edit and an info for
    // delete, and does not enter editing.
    trigger(&w, "btnEdit");
    QCOMPARE(m_ui->lastText(), QStringLiteral("此表为空，没有记录需要修改！"));
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QVERIFY(!w.isEditing());
    trigger(&w, "btnDelete");
    QCOMPARE(m_ui->lastText(), QStringLiteral("此表是空表，不需要删除！"));
    QCOMPARE(m_ui->lastKind(), int(mkInfo));

    // Two appended rows, then "取消".
    trigger(&w, "btnAdd");
    gridEditor(w)->setText("甲");
    // Moving down from the last edited row appends a second row with its own editor.
    QTest::keyClick(w.grid()->view(), Qt::Key_Down);
    QCOMPARE(w.grid()->model()->rowCount(), 2);
    QVERIFY(gridEditor(w));
    gridEditor(w)->setText("乙");
    // Escape while editing cancels both unsaved rows and keeps the window open. The Escape at the
    // end of the test, outside editing, closes the window.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isEditing());
    QVERIFY(w.isVisible());
    QCOMPARE(w.grid()->model()->rowCount(), 0);
    QCOMPARE(m_dm->QueryInt("SELECT count(*) FROM t_code"), before);

    // A row left empty is stored empty; pick lists skip it.
    trigger(&w, "btnAdd");
    trigger(&w, "btnSave");
    QCOMPARE(m_dm->QueryInt("SELECT count(*) FROM t_code WHERE F_type = 'fhemp' AND F_name = ''"),
             1);
    QVERIFY(m_dm->PickListValues("SELECT F_name FROM t_code WHERE F_type = 'fhemp'").isEmpty());
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void TstCodesGui::codeListSaveFailureKeepsChanges()
{
    TFrmCodeMan w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.showPage(1);
    const QStringList before = column("SELECT F_name FROM t_code WHERE F_type = 'status'");
    trigger(&w, "btnAdd");
    gridEditor(w)->setText("暂停");
    // Only the insert fails, so after the save the window is still editing, keeps the unsaved row
    // and writes nothing. A second save after clearing the injector stores the row.
    m_dm->db().setFailureInjector(
        [](const QString& sql) { return sql.contains("INSERT INTO t_code"); });
    trigger(&w, "btnSave");
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QVERIFY(w.isEditing());
    QCOMPARE(w.grid()->model()->rowCount(), before.size() + 1);
    QCOMPARE(column("SELECT F_name FROM t_code WHERE F_type = 'status'"), before);
    m_dm->db().setFailureInjector({});
    trigger(&w, "btnSave");
    QVERIFY(!w.isEditing());
    QCOMPARE(column("SELECT F_name FROM t_code WHERE F_type = 'status'"),
             before + QStringList{"暂停"});
}

void TstCodesGui::codeListPrintAndExport()
{
    TFrmCodeMan w;
    // Page 2 holds the currencies.
    w.showPage(2); // currencies
    QStringList printed;
    // The runner takes the place of the preview. It records the document name, sends output to a
    // PDF in the temporary folder and paints, so a non-empty file shows the grid was painted.
    setPrintPreviewRunner([&](QPrinter* printer, const std::function<void(QPrinter*)>& paint) {
        printed << printer->docName();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_exe->file("print.pdf"));
        paint(printer);
    });
    trigger(&w, "btnPrint");
    QCOMPARE(printed, QStringList{" 合同币种 设置"});
    QVERIFY(QFileInfo(m_exe->file("print.pdf")).size() > 0);

    QList<QUrl> opened;
    setDesktopOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    const QString file = m_exe->file("币种.xlsx");
    // The scripted file dialog answers with this path. After exporting, the window opens the file
    // once through the desktop opener.
    m_ui->queueFile(file);
    trigger(&w, "btnExport");
    QVERIFY(QFileInfo(file).size() > 0);
    QCOMPARE(opened.size(), 1);
}

// ---- Departments

void TstCodesGui::departmentSelection()
{
    QStringList names{"A", "AB", "O'Neil", "销售部"};
    struct Case
    {
        const char* given;
        QStringList ticked;
    };
    // The given text is read either as quoted, comma-separated names with inner quotes doubled, or
    // as names split by a full-width comma. An empty text ticks nothing.
    const Case cases[] = {
        {"'AB','O''Neil'", {"AB", "O'Neil"}},
        {"AB，销售部", {"AB", "销售部"}},
        {"'A'", {"A"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        TDLGselectDeptSTR dialog(names, QString::fromUtf8(c.given));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("部门选择"));
        QCOMPARE(dialog.boxes().size(), names.size());
        QCOMPARE(dialog.ticked(), c.ticked);
    }
    // listText writes the ticked names in box order, quoted and with inner quotes doubled.
    // parseDeptList reads that text back, and a new dialog built from it ticks the same boxes.
    TDLGselectDeptSTR dialog(names, "'AB','O''Neil'");
    dialog.box("AB")->setChecked(false);
    dialog.box("销售部")->setChecked(true);
    const QString stored = dialog.listText();
    QCOMPARE(stored, QStringLiteral("'O''Neil','销售部'"));
    QCOMPARE(parseDeptList(stored), (QStringList{"O'Neil", "销售部"}));
    TDLGselectDeptSTR again(names, stored);
    QCOMPARE(again.ticked(), (QStringList{"O'Neil", "销售部"}));
    for (QCheckBox* b : again.boxes())
        b->setChecked(false);
    // With no box ticked, the stored text is empty.
    QCOMPARE(again.listText(), QString());
}

void TstCodesGui::departmentSelectionModal()
{
    // The empty name is stored so the test can show that the dialog offers only non-empty
    // department names, in stored order.
    for (const char* name : {"A", "", "AB", "O'Neil"})
        QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type, F_name) VALUES('dept', :n)",
                              {{":n", QString::fromUtf8(name)}}));
    QStringList offered;
    onModal([&](QWidget* w) {
        auto* dialog = qobject_cast<TDLGselectDeptSTR*>(w);
        QVERIFY(dialog);
        for (QCheckBox* b : dialog->boxes())
            offered << b->text();
        dialog->box("A")->setChecked(true);
        click(w, "btnOK");
    });
    // The newly ticked A joins the already-given O'Neil, and they come back in box order.
    QCOMPARE(SelectDepartments("'O''Neil'"), QStringLiteral("'A','O''Neil'"));
    QCOMPARE(offered, (QStringList{"A", "AB", "O'Neil"}));

    onModal([](QWidget* w) {
        qobject_cast<TDLGselectDeptSTR*>(w)->box("AB")->setChecked(true);
        click(w, "btnCancel");
    });
    // Cancel returns the given text even though a box was ticked.
    QCOMPARE(SelectDepartments("'O''Neil'"), QStringLiteral("'O''Neil'"));

    QVERIFY(m_dm->ExecSql("DELETE FROM t_code WHERE F_type = 'dept'"));
    // With no departments stored, a message is shown and the given text comes back unchanged.
    QCOMPARE(SelectDepartments("'旧'"), QStringLiteral("'旧'"));
    QCOMPARE(m_ui->lastText(), QStringLiteral("没有部门选择！"));
}

void TstCodesGui::screenshots()
{
    SCREENSHOTS_ONLY();
    addTypeTree();
    // Two extra nodes give the tree picture a branch with a longer name.
    addNode("type", "003", "工程合同", "\\\\工程合同");
    addNode("type", "003001", "施工", "\\\\工程合同\\施工");
    {
        TFrmTreeCodeMan w(1);
        w.tree()->setCurrentItem(w.findCode("003001"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        saveScreenshot(&w, "codes-tree-maintenance");
    }
    {
        TFrmTreeCodeMan w(2);
        // The picker opens with Z selected, which expands the deepest branch for the picture.
        w.selectPath("\\\\A\\Y\\Z");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        saveScreenshot(&w, "codes-tree-picker");
    }
    {
        TFrmCodeMan w;
        w.showPage(1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        saveScreenshot(&w, "codes-code-lists");
    }
    {
        TDLGselectDeptSTR d({"销售部", "工程部", "财务部", "办公室", "采购部"},
                            "'工程部','办公室'");
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        saveScreenshot(&d, "codes-departments");
    }
    {
        TDLGenterCaption d("部门名称");
        d.valueEdit()->setText("\\\\工程合同\\施工");
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        saveScreenshot(&d, "codes-enter-value");
    }
}

// QTEST_MAIN creates the application object and runs the slots. The moc include supplies the
// meta-object for the Q_OBJECT class declared in this file.
QTEST_MAIN(TstCodesGui)
#include "tst_codes_gui.moc"
