/*
 * Tests the contract list's SQL statement built from every ContractFilter field and session scope,
 * the planner that chooses how the type filter runs, category name lookup, and the LoginService
 * checks with HeldRights. QtTest calls init before and cleanup after each test function, so each
 * one starts from the five-contract fixture. Filter rows go through codes(), which builds the
 * statement with ContractList::statement, runs it and returns the sorted contract codes. Login
 * tests insert operators with passwords passed through SavePass, then check the global Session,
 * the saved settings, the dialog text and the LogRec table.
 */
#include "browser/ContractListQuery.h"
#include "data/TdmData.h"
#include "data/TransactionGuard.h"
#include "operators/LoginService.h"
#include "platform/PasswordHash.h"
#include "platform/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <QSqlQuery>
#include <QTest>

// The contract list's statement from every filter, and the login checks,
// on a small fixture of contracts and operators.
class TstContractList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void filters_data();
    void filters();
    void typePlanFollowsTheShare();
    void categoryNames_data();
    void categoryNames();
    void login_data();
    void login();
    void fourthWrongPasswordEndsTheAttempt_data();
    void fourthWrongPasswordEndsTheAttempt();
    void sessionValues();
    void heldRights();

private:
    // Builds the list statement for the filter and session, runs it and returns the F_code of each
    // row, sorted so expectations need not follow the statement's own order.
    QStringList codes(const ContractFilter& f, const SessionData& s);
    // The three fixture pointers are filled by openDataFixture in init and handed back to
    // closeDataFixture in cleanup.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

void TstContractList::init()
{
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    // code, name, client1, FZR1, type, SFflag, archived, status, salesperson, dept, project, memo1
    struct C
    {
        const char *code, *name, *client1, *fzr1, *type;
        int sf, archived;
        const char *status, *emp, *dept, *project, *memo;
    };
    // HT-03 is the only archived row and holds the quote, percent and backslash cases; HT-05
    // leaves party A, person A, status and memo blank; HT-01 and HT-02 have types A and AB, so a
    // prefix match on A also reaches AB.
    const C rows[] = {
        {"HT-01", "办公楼施工合同", "甲公司", "张三", "\\\\工程\\A", 1, 0, "执行中", "张三",
         "工程部", "大厦", "土建"},
        {"HT-02", "设备采购合同", "乙公司", "李四", "\\\\工程\\AB", -1, 0, "已完成", "李四",
         "采购部", "大厦", "设备"},
        {"HT-03", "O'Brien 100% 合同", "丙公司", "", "\\\\工程\\A\\子类", 1, 1, "执行中", "张三",
         "工程部", "", "c:\\temp"},
        {"HT-04", "软件开发合同", "丁公司", "王五", "\\\\服务", -1, 0, "执行中", "王五", "O'Neil部",
         "园区", ""},
        {"HT-05", "备件合同", "", "", "\\\\服务", 1, 0, "", "张三", "工程部", "", ""},
    };
    // Used as F_cltID and for the date: the braced list runs ++link before 6 - link, so HT-01 gets
    // 2024-05-01 and HT-05 gets 2024-01-01.
    int link = 0;
    for (const C& c : rows) {
        // An empty party A or memo is stored as NULL, while other empty texts are stored as ''.
        QVERIFY(m_dm->ExecSql(
            "INSERT INTO Contract(F_cltID, F_code, F_name, F_client1, F_FZR1, F_type, F_SFflag, "
            "F_GDflag, F_status, F_empname, F_dept, F_GCname, F_memo1, F_date) VALUES(:l, :c, :n, "
            ":c1, :f1, :t, :sf, :g, :s, :e, :d, :p, :m, :date)",
            {{":l", ++link},
             {":c", QString::fromUtf8(c.code)},
             {":n", QString::fromUtf8(c.name)},
             {":c1", *c.client1 ? QVariant(QString::fromUtf8(c.client1)) : QVariant()},
             {":f1", QString::fromUtf8(c.fzr1)},
             {":t", QString::fromUtf8(c.type)},
             {":sf", c.sf},
             {":g", c.archived},
             {":s", QString::fromUtf8(c.status)},
             {":e", QString::fromUtf8(c.emp)},
             {":d", QString::fromUtf8(c.dept)},
             {":p", QString::fromUtf8(c.project)},
             {":m", *c.memo ? QVariant(QString::fromUtf8(c.memo)) : QVariant()},
             {":date", QString("2024-0%1-01").arg(6 - link)}}));
    }
}

void TstContractList::cleanup()
{
    closeDataFixture(m_exe, m_ui, m_dm);
}

QStringList TstContractList::codes(const ContractFilter& f, const SessionData& s)
{
    const SqlBuilder b = ContractList::statement(m_dm->db().dialect(), f, s);
    QSqlQuery q;
    // A statement that fails to open yields "<failed>" rather than an empty list, so it cannot
    // pass the row that expects no contracts.
    if (!m_dm->OpenQuery(b.sql(), q, b.params()))
        return {"<failed>"};
    QStringList out;
    while (q.next())
        out << q.value("F_code").toString();
    out.sort();
    return out;
}

void TstContractList::filters_data()
{
    QTest::addColumn<ContractFilter>("filter");
    QTest::addColumn<int>("xtFlag");
    QTest::addColumn<QString>("deptList");
    QTest::addColumn<QString>("oper");
    QTest::addColumn<QStringList>("expected");

    // Default-constructs a filter and lets the row's lambda set only the fields that row tests.
    auto f = [](auto setup) {
        ContractFilter filter;
        setup(filter);
        return filter;
    };
    const QStringList unarchived{"HT-01", "HT-02", "HT-04", "HT-05"};
    QTest::newRow("no filter hides archived") << ContractFilter{} << 0 << ""
                                              << "" << unarchived;
    QTest::newRow("archived included")
        << f([](auto& x) { x.includeArchived = true; }) << 0 << ""
        << "" << QStringList{"HT-01", "HT-02", "HT-03", "HT-04", "HT-05"};
    // " 04 " must be trimmed and matched as part of the code to find only HT-04.
    QTest::newRow("code") << f([](auto& x) {
        x.searchField = 0;
        x.searchValue = " 04 ";
    }) << 0 << ""
                          << "" << QStringList{"HT-04"};
    QTest::newRow("name") << f([](auto& x) {
        x.searchField = 1;
        x.searchValue = "采购";
    }) << 0 << ""
                          << "" << QStringList{"HT-02"};
    QTest::newRow("party A") << f([](auto& x) {
        x.searchField = 2;
        x.searchValue = "丁";
    }) << 0 << ""
                             << "" << QStringList{"HT-04"};
    // With no value, party A search still drops HT-05, whose party A is NULL; HT-03 is hidden as
    // archived.
    QTest::newRow("party A empty value drops contracts without one")
        << f([](auto& x) { x.searchField = 2; }) << 0 << ""
        << "" << QStringList{"HT-01", "HT-02", "HT-04"};
    QTest::newRow("person A") << f([](auto& x) {
        x.searchField = 3;
        x.searchValue = "王";
    }) << 0 << ""
                              << "" << QStringList{"HT-04"};
    QTest::newRow("main content") << f([](auto& x) {
        x.searchField = 6;
        x.searchValue = "土";
    }) << 0 << ""
                                  << "" << QStringList{"HT-01"};
    QTest::newRow("quote and percent") << f([](auto& x) {
        x.searchField = 1;
        x.searchValue = "O'Brien 100%";
        x.includeArchived = true;
    }) << 0 << ""
                                       << "" << QStringList{"HT-03"};
    // "%" matches only HT-03, so the value is taken literally and not as a LIKE wildcard.
    QTest::newRow("percent alone matches itself") << f([](auto& x) {
        x.searchField = 1;
        x.searchValue = "%";
        x.includeArchived = true;
    }) << 0 << ""
                                                  << "" << QStringList{"HT-03"};
    // The backslash in the value is also literal and matches HT-03's memo "c:\temp".
    QTest::newRow("backslash") << f([](auto& x) {
        x.searchField = 6;
        x.searchValue = "c:\\";
        x.includeArchived = true;
    }) << 0 << ""
                               << "" << QStringList{"HT-03"};
    // Type A matches itself and its sub-type A\子类, and also AB, whose path starts with the same
    // text.
    QTest::newRow("type with sub-types and the sibling it starts")
        << f([](auto& x) {
               x.typePath = "\\\\工程\\A";
               x.includeArchived = true;
           })
        << 0 << ""
        << "" << QStringList{"HT-01", "HT-02", "HT-03"};
    QTest::newRow("type AB only") << f([](auto& x) { x.typePath = "\\\\工程\\AB"; }) << 0 << ""
                                  << "" << QStringList{"HT-02"};
    // Direction 1 keeps F_SFflag 1 rows and direction 2 keeps -1 rows; archived HT-03 stays out of
    // both.
    QTest::newRow("receipts") << f([](auto& x) { x.direction = 1; }) << 0 << ""
                              << "" << QStringList{"HT-01", "HT-05"};
    QTest::newRow("payments") << f([](auto& x) { x.direction = 2; }) << 0 << ""
                              << "" << QStringList{"HT-02", "HT-04"};
    QTest::newRow("status") << f([](auto& x) {
        x.categoryKind = 0;
        x.categoryName = "执行中";
    }) << 0 << ""
                            << "" << QStringList{"HT-01", "HT-04"};
    QTest::newRow("salesperson") << f([](auto& x) {
        x.categoryKind = 1;
        x.categoryName = "张三";
    }) << 0 << ""
                                 << "" << QStringList{"HT-01", "HT-05"};
    QTest::newRow("department with a quote") << f([](auto& x) {
        x.categoryKind = 2;
        x.categoryName = "O'Neil部";
    }) << 0 << ""
                                             << "" << QStringList{"HT-04"};
    QTest::newRow("project") << f([](auto& x) {
        x.categoryKind = 3;
        x.categoryName = "大厦";
    }) << 0 << ""
                             << "" << QStringList{"HT-01", "HT-02"};
    // Type and category conditions combine: only HT-02 is both under 工程 and sold by 李四.
    QTest::newRow("filters together") << f([](auto& x) {
        x.typePath = "\\\\工程";
        x.categoryKind = 1;
        x.categoryName = "李四";
    }) << 0 << ""
                                      << "" << QStringList{"HT-02"};
    // XtFlag 1 limits the list to the operator's own contracts by salesperson: HT-05 is returned
    // though its F_FZR1 is empty.
    QTest::newRow("own contracts") << ContractFilter{} << 1 << ""
                                   << "张三" << QStringList{"HT-01", "HT-05"};
    // XtFlag 2 takes DeptList as quoted, comma-separated names, with the inner quote doubled as in
    // SQL.
    QTest::newRow("listed departments") << ContractFilter{} << 2 << "'采购部','O''Neil部'"
                                        << "x" << QStringList{"HT-02", "HT-04"};
    // An empty department list must give an empty result, not a broken IN () statement.
    QTest::newRow("no department listed: nothing, no error") << ContractFilter{} << 2 << ""
                                                             << "x" << QStringList{};
}

// Each row runs twice, with typeAlongDates flipped, since both ways of applying the type filter
// must return the same rows.
void TstContractList::filters()
{
    QFETCH(ContractFilter, filter);
    QFETCH(int, xtFlag);
    QFETCH(QString, deptList);
    QFETCH(QString, oper);
    QFETCH(QStringList, expected);
    SessionData s;
    s.XtFlag = xtFlag;
    s.DeptList = deptList;
    s.OperName = oper;
    QCOMPARE(codes(filter, s), expected);
    // Found along the dates instead of through the type index: the same rows.
    filter.typeAlongDates = !filter.typeAlongDates;
    QCOMPARE(codes(filter, s), expected);
    // The scripted dialogs recorded no message, so neither run reported an error.
    QVERIFY(m_ui->messages().isEmpty());
}

// planTypeFilter must choose the date path only for a type that covers a large share of the
// contracts.
void TstContractList::typePlanFollowsTheShare()
{
    // 25,000 contracts under one type: more than can be sorted at once.
    TransactionGuard tx(m_dm->db());
    // F_cltID starts at 100 to stay clear of the fixture's 1 to 5; i % 2 puts 12,500 rows under
    // each of 甲 and 乙.
    for (int i = 0; i < 25000; ++i)
        QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID, F_code, F_type, F_date) "
                              "VALUES(:l, :c, :t, '2024-01-01')",
                              {{":l", 100 + i},
                               {":c", QString("BIG-%1").arg(i)},
                               {":t", i % 2 ? "\\\\大类\\甲" : "\\\\大类\\乙"}}));
    QVERIFY(tx.commit());
    struct Case
    {
        const char* type;
        bool alongDates;
    };
    // Only \\大类, with all 25,000 rows, takes the date path; its half 甲, the two-row \\服务 and an
    // empty type keep the index.
    for (const Case& c : {Case{"\\\\大类", true}, Case{"\\\\大类\\甲", false},
                          Case{"\\\\服务", false}, Case{"", false}}) {
        ContractFilter f;
        f.typePath = QString::fromUtf8(c.type);
        // Starting from the opposite value proves the planner sets the flag rather than leaving
        // it.
        f.typeAlongDates = !c.alongDates;
        QVERIFY(ContractList::planTypeFilter(m_dm->db(), &f));
        QCOMPARE(f.typeAlongDates, c.alongDates);
    }
    // The plan changes how, not what.
    ContractFilter f;
    f.typePath = "\\\\大类";
    QVERIFY(ContractList::planTypeFilter(m_dm->db(), &f));
    // All 25,000 rows under \\大类 come back, and none of the fixture rows do.
    QCOMPARE(codes(f, SessionData{}).size(), 25000);
    // Along the dates the type's index is kept out of the plan: on SQLite
    // by a unary plus; a server's planner weighs the choice itself.
    const SqlDialect& dialect = m_dm->db().dialect();
    const QString sql = ContractList::statement(dialect, f, SessionData{}).sql();
    QVERIFY(sql.contains(dialect.withoutIndex("F_type")));
    if (!testOnServer())
        QVERIFY(sql.contains("+F_type"));
}

// Departments come back in stored order, and with XtFlag 2 only the listed ones; projects are
// compared after sorting.
void TstContractList::categoryNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("xtFlag");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("departments, all") << 2 << 0 << QStringList{"工程部", "采购部", "O'Neil部"};
    QTest::newRow("departments, listed") << 2 << 2 << QStringList{"采购部", "O'Neil部"};
    QTest::newRow("projects") << 3 << 0 << QStringList{"园区", "大厦"};
}

void TstContractList::categoryNames()
{
    QFETCH(int, kind);
    QFETCH(int, xtFlag);
    QFETCH(QStringList, names);
    // The blank department is inserted so the test shows it is left out of the names.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_code(F_type, F_name) VALUES ('dept', '工程部'), "
                          "('dept', '采购部'), ('dept', 'O''Neil部'), ('dept', '')"));
    // 大厦 is stored twice and must appear once among the project names.
    QVERIFY(m_dm->ExecSql("INSERT INTO GCitem(F_code, F_name) VALUES ('1', '大厦'), ('2', '园区'), "
                          "('3', '大厦')"));
    SessionData s;
    s.XtFlag = xtFlag;
    s.DeptList = "'采购部','O''Neil部'";
    QStringList got;
    QVERIFY(ContractList::categoryNames(m_dm->db(), kind, s, &got));
    if (kind == 3)
        got.sort();
    QCOMPARE(got, names);
}

void TstContractList::login_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    using O = LoginService::Outcome;
    // The administrator logs in with an empty password, and a padded, upper-case name still
    // matches.
    QTest::newRow("administrator, empty password") << "admin"
                                                   << "" << int(O::LoggedIn) << "";
    QTest::newRow("administrator in capitals") << " ADMIN "
                                               << "" << int(O::LoggedIn) << "";
    QTest::newRow("operator") << "张三"
                              << "pw 1" << int(O::LoggedIn) << "";
    QTest::newRow("name with a quote") << "O'Neil"
                                       << "x" << int(O::LoggedIn) << "";
    QTest::newRow("no name") << "  "
                             << "" << int(O::FocusName) << "请选择用户！";
    QTest::newRow("unknown") << "nobody"
                             << "" << int(O::FocusName) << "此操作员并不存在，请重新选择操作员！";
    QTest::newRow("wrong password") << "张三"
                                    << "pw 2" << int(O::Stay) << "用户名或密码不正确，请重新输入！";
    // The password is compared with its blanks, while the name is trimmed.
    QTest::newRow("blanks count") << "张三"
                                  << "pw 1 " << int(O::Stay) << "用户名或密码不正确，请重新输入！";
    QTest::newRow("disabled") << "停用者"
                              << "pw" << int(O::Stay) << "此操作员已被禁用，不能登录！";
}

void TstContractList::login()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    struct Op
    {
        const char* name;
        const char* password;
        int disabled;
    };
    // Three operators with F_xtFlag 1 and F_SHflag 0; the third has F_Flag 1 and is refused as
    // disabled.
    for (const Op& op : {Op{"张三", "pw 1", 0}, Op{"O'Neil", "x", 0}, Op{"停用者", "pw", 1}})
        QVERIFY(m_dm->ExecSql("INSERT INTO OperList(F_Name, F_PassWord, F_Flag, F_xtFlag, "
                              "F_SHflag, F_dept) VALUES(:n, :p, :f, 1, 0, '')",
                              {{":n", QString::fromUtf8(op.name)},
                               {":p", SavePass(QString::fromUtf8(op.password))},
                               {":f", op.disabled}}));
    LoginService login(*m_dm, LoginService::StartUp);
    QCOMPARE(int(login.tryLogin(name, password)), outcome);
    QCOMPARE(m_ui->lastText(), message);
    // On success the trimmed name is stored in Session and settings and preset for next time; only
    // the administrator can approve and has XtFlag 0.
    if (outcome == int(LoginService::Outcome::LoggedIn)) {
        QCOMPARE(Session.OperName, name.trimmed());
        QCOMPARE(m_dm->settings().readString("Config", "CurOperName"), name.trimmed());
        QCOMPARE(login.presetName(), name.trimmed());
        QCOMPARE(Session.CanApprove, Session.isAdmin());
        QCOMPARE(Session.XtFlag, Session.isAdmin() ? 0 : 1);
    } else {
        QVERIFY(Session.OperName.isEmpty());
    }
    // A single failed attempt, of any kind here, writes no log row.
    QCOMPARE(m_dm->QueryInt("SELECT count(*) FROM LogRec"), 0);
}

void TstContractList::fourthWrongPasswordEndsTheAttempt_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("message");
    QTest::newRow("start-up") << int(LoginService::StartUp) << "登录失败！"
                              << "非法操作员!";
    QTest::newRow("re-login") << int(LoginService::ReLogin) << "更换操作员失败！"
                              << "更换操作员失败!";
}

void TstContractList::fourthWrongPasswordEndsTheAttempt()
{
    QFETCH(int, mode);
    QFETCH(QString, log);
    QFETCH(QString, message);
    // On re-login a previous operator is set, so the log row can be checked for that name; at
    // start-up it is empty.
    Session.OperName = mode == LoginService::ReLogin ? "前任" : "";
    LoginService login(*m_dm, LoginService::Mode(mode));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(login.tryLogin("admin", "wrong"), LoginService::Outcome::Stay);
        QCOMPARE(m_ui->lastText(), QStringLiteral("用户名或密码不正确，请重新输入！"));
    }
    // An unknown name in between does not count.
    QCOMPARE(login.tryLogin("nobody", "x"), LoginService::Outcome::FocusName);
    // The fourth wrong password ends the attempt with an error message and one LogRec row whose
    // type text depends on the mode.
    QCOMPARE(login.tryLogin("admin", "wrong"), LoginService::Outcome::Failed);
    QCOMPARE(m_ui->lastText(), message);
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QCOMPARE(m_dm->QueryString("SELECT F_OperType FROM LogRec"), log);
    QCOMPARE(m_dm->QueryString("SELECT F_EmpName FROM LogRec"), Session.OperName);
}

void TstContractList::sessionValues()
{
    // F_dept holds the quoted list '采购部'; Session.departments() must return it without the quotes.
    QVERIFY(m_dm->ExecSql("INSERT INTO OperList(F_Name, F_PassWord, F_xtFlag, F_SHflag, F_dept) "
                          "VALUES('李四', :p, 2, 1, '''采购部''')",
                          {{":p", SavePass("")}}));
    QVERIFY(m_dm->ExecSql("UPDATE SysInfo SET F_Code = '璞朔'"));
    LoginService login(*m_dm, LoginService::StartUp);
    QCOMPARE(login.tryLogin("李四", ""), LoginService::Outcome::LoggedIn);
    QCOMPARE(Session.XtFlag, 2);
    QVERIFY(Session.CanApprove);
    QCOMPARE(Session.departments(), QStringList{"采购部"});
    QCOMPARE(Session.SysCode, QStringLiteral("璞朔"));
    // The money format is not set by this test, and ',0.00' is what login must leave in Session.
    QCOMPARE(Session.MoneyFormat, QStringLiteral(",0.00"));
    // The names list has the administrator first, then the operator inserted here.
    QCOMPARE(login.operatorNames(), (QStringList{"admin", "李四"}));
}

void TstContractList::heldRights()
{
    // 李四's grant must not show up in 张三's rights.
    QVERIFY(
        m_dm->ExecSql("INSERT INTO OperLimit(F_OperName, F_lmtName) VALUES('张三', '合同货品'), "
                      "('张三', '导出'), ('李四', '新增')"));
    Session.OperName = "张三";
    // 张三's two OperLimit names come back as two ids.
    QCOMPARE(HeldRights(*m_dm), (QSet<int>{215, 301}));
    // "Admin", in a different case from the stored "admin", gets 56 ids with no OperLimit rows of
    // its own.
    Session.OperName = "Admin";
    QCOMPARE(HeldRights(*m_dm).size(), 56);
    // A name with no rows and no administrator match holds no rights.
    Session.OperName = "nobody";
    QVERIFY(HeldRights(*m_dm).isEmpty());
}

QTEST_GUILESS_MAIN(TstContractList)
#include "tst_contractlist.moc"
