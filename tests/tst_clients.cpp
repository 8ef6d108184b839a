/*
 * Tests the counterpart (Client) and project (GCitem) stores against a fresh database for each
 * test. Covered: the next automatic code derived from the last added code, allocation inside a
 * transaction, list and picker queries with literal text matching, project saves that file their
 * t_GCdetail rows under the project's code, deletes, upgrade of an older database with a narrower
 * project type column, and two helper processes allocating client codes at once. addClient and
 * addProject seed rows. codes runs a built query and returns one column per row, and storedFiles
 * and count read results back. cleanup clears any failure injector before closing the fixture.
 */
#include "common/RecordModel.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/TdmData.h"
#include "data/TransactionGuard.h"
#include "platform/ScriptedDialogs.h"
#include "reference/ClientStore.h"
#include "reference/ProjectStore.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QTest>

#ifndef HELPER_ALLOCATE
#error "HELPER_ALLOCATE must name the helper program"
#endif

// The statements of counterparts and projects: automatic codes, the list
// and picker queries, project saves with their files, project deletes, and
// the wider project type column.
class TstClients : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nextAutoCode_data();
    void nextAutoCode();
    void autoCodeFollowsLastAdded_data();
    void autoCodeFollowsLastAdded();
    void clientList_data();
    void clientList();
    void clientPicker_data();
    void clientPicker();
    void projectList_data();
    void projectList();
    void projectPickerNeverOffersStopped();
    void projectSaveWritesFilesUnderItsCode();
    void codeChangeMovesFiles();
    void failedProjectSaveKeepsPendingFiles();
    void failedDeleteLeavesProjectAndFiles();
    void oldDatabaseGetsWideProjectType();
    void twoProcessesNeverShareAClientCode();

private:
    // stopped goes into F_useFlag; a true value marks the unit as no longer in use.
    void addClient(const QString& code, const QString& name, const QString& type = QString(),
                   bool stopped = false, const QString& linkMan = QString(),
                   const QString& address = QString());
    // The project name is bound to both F_name and F_GCname.
    void addProject(const QString& code, const QString& name, const QString& type = QString(),
                    bool stopped = false, const QString& fzr = QString(),
                    const QString& pos = QString(), const QString& gcType = QString());
    // Runs a built query with its parameters and returns the chosen column of each row; a failed
    // query gives the single entry <failed>, so a comparison fails visibly.
    QStringList codes(const SqlBuilder& b, const QString& field = "F_code");
    // File captions of one project in F_ID order, which is insertion order.
    QStringList storedFiles(const QString& code);
    int count(const QString& sql);

    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

void TstClients::init()
{
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
}

void TstClients::cleanup()
{
    // Some tests install an injector; clearing it here keeps it from reaching closeDataFixture.
    m_dm->db().setFailureInjector({});
    closeDataFixture(m_exe, m_ui, m_dm);
}

void TstClients::addClient(const QString& code, const QString& name, const QString& type,
                           bool stopped, const QString& linkMan, const QString& address)
{
    QVERIFY(m_dm->ExecSql("INSERT INTO Client(F_Code, F_Name, F_Type, F_useFlag, F_LinkMan, "
                          "F_Address) VALUES(:c, :n, :t, :u, :l, :a)",
                          {{":c", code},
                           {":n", name},
                           {":t", type},
                           {":u", stopped},
                           {":l", linkMan},
                           {":a", address}}));
}

void TstClients::addProject(const QString& code, const QString& name, const QString& type,
                            bool stopped, const QString& fzr, const QString& pos,
                            const QString& gcType)
{
    // :n appears twice in the statement and is bound once.
    QVERIFY(m_dm->ExecSql("INSERT INTO GCitem(F_code, F_name, F_type, F_useFlag, F_FZRemp, "
                          "F_GCpos, F_GCtype, F_GCname) VALUES(:c, :n, :t, :u, :f, :p, :g, :n)",
                          {{":c", code},
                           {":n", name},
                           {":t", type},
                           {":u", stopped},
                           {":f", fzr},
                           {":p", pos},
                           {":g", gcType}}));
}

QStringList TstClients::codes(const SqlBuilder& b, const QString& field)
{
    QSqlQuery q;
    if (!m_dm->OpenQuery(b.sql(), q, b.params()))
        return {"<failed>"};
    QStringList out;
    while (q.next())
        out << q.value(field).toString();
    return out;
}

QStringList TstClients::storedFiles(const QString& code)
{
    QSqlQuery q;
    m_dm->OpenQuery("SELECT F_caption FROM t_GCdetail WHERE F_GCcode = :c ORDER BY F_ID", q,
                    {{":c", code}});
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

int TstClients::count(const QString& sql)
{
    return m_dm->QueryInt(sql);
}

// If the last four characters are digits, they are incremented at the same width and the prefix is
// kept. KH0009 gives KH0010, KH0099 carries to KH0100, and KH9999 wraps to KH0000. Any other code,
// including empty or shorter than four characters, restarts at 0001.
void TstClients::nextAutoCode_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("next");
    QTest::newRow("prefix and four digits") << "KH0009"
                                            << "KH0010";
    QTest::newRow("carry") << "KH0099"
                           << "KH0100";
    QTest::newRow("no digits") << "ABC"
                               << "0001";
    QTest::newRow("three digits only") << "K123"
                                       << "0001";
    QTest::newRow("four digits, no prefix") << "0023"
                                            << "0024";
    QTest::newRow("wraps") << "KH9999"
                           << "KH0000";
    QTest::newRow("short") << "12"
                           << "0001";
    QTest::newRow("none") << ""
                          << "0001";
    // The tail 00A9 is not all digits, so numbering restarts.
    QTest::newRow("letter in the tail") << "KH00A9"
                                        << "0001";
    // Only the last four characters count: 0815 becomes 0816 and 2024-KH- stays.
    QTest::newRow("long prefix") << "2024-KH-0815"
                                 << "2024-KH-0816";
}

void TstClients::nextAutoCode()
{
    QFETCH(QString, last);
    QFETCH(QString, next);
    QCOMPARE(ClientStore::nextAutoCode(last), next);
}

void TstClients::autoCodeFollowsLastAdded_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("next");
    QTest::newRow("empty table") << QStringList{} << "0001";
    QTest::newRow("KH0009") << QStringList{"KH0009"} << "KH0010";
    QTest::newRow("ABC") << QStringList{"KH0009", "ABC"} << "0001";
    // The most recently added row counts, not the greatest code.
    QTest::newRow("KH0100 then KH0005") << QStringList{"KH0100", "KH0005"} << "KH0006";
}

// Seeds clients in order, then allocates inside a transaction; the code follows the last row
// added, not the greatest code.
void TstClients::autoCodeFollowsLastAdded()
{
    QFETCH(QStringList, added);
    QFETCH(QString, next);
    for (const QString& code : added)
        addClient(code, "单位" + code);
    TransactionGuard tx(m_dm->db());
    const AllocatedCode code = ClientStore::allocateAutoCode(m_dm->db());
    // AllocatedCode tests true on success and carries error text otherwise.
    QVERIFY2(code, qPrintable(code.error));
    QCOMPARE(code.code, next);
}

// choice selects the search field: -1 none, 0 code prefix, 1 name anywhere, 2 contact, 3 address.
// typePath limits rows to a node and its children, and stopped includes units no longer in use.
void TstClients::clientList_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typePath");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QStringList>("expected");
    const QString all;
    QTest::newRow("root, in use") << -1 << all << all << false
                                  << QStringList{"A01", "A02", "B01", "Q'1", "X%1", "Y_1"};
    QTest::newRow("root, with stopped")
        << -1 << all << all << true << QStringList{"A01", "A02", "B01", "C01", "Q'1", "X%1", "Y_1"};
    QTest::newRow("code prefix") << 0 << "A0" << all << false << QStringList{"A01", "A02"};
    // Code search matches from the start only, so 01 finds nothing.
    QTest::newRow("code prefix is not anywhere") << 0 << "01" << all << false << QStringList{};
    QTest::newRow("name anywhere") << 1 << "钢铁" << all << false << QStringList{"A02", "B01"};
    // An empty name search still excludes the unit without a name.
    QTest::newRow("name, empty text: named units")
        << 1 << "" << all << false << QStringList{"A01", "A02", "B01", "Q'1", "X%1", "Y_1"};
    QTest::newRow("contact") << 2 << "王" << all << false << QStringList{"A01"};
    QTest::newRow("address") << 3 << "上海" << all << true << QStringList{"B01", "C01"};
    QTest::newRow("text trimmed") << 0 << "  B0 " << all << false << QStringList{"B01"};
    QTest::newRow("node and below")
        << -1 << all << "\\\\华东" << false << QStringList{"A01", "A02"};
    QTest::newRow("child node") << -1 << all << "\\\\华东\\上海" << false << QStringList{"A02"};
    QTest::newRow("node, with stopped")
        << -1 << all << "\\\\华北" << true << QStringList{"B01", "C01"};
    QTest::newRow("quote") << 0 << "Q'" << all << false << QStringList{"Q'1"};
    QTest::newRow("percent is literal") << 0 << "X%" << all << false << QStringList{"X%1"};
    QTest::newRow("percent alone") << 1 << "%" << all << false << QStringList{"X%1"};
    QTest::newRow("underscore is literal") << 1 << "_" << all << false << QStringList{"Y_1"};
    // No seeded name contains a backslash, so a literal match finds nothing.
    QTest::newRow("backslash is literal") << 1 << "\\" << all << false << QStringList{};
}

// Seeds seven named clients, one stopped and three whose codes hold a quote, a percent sign or an
// underscore, plus the unnamed Z01.
void TstClients::clientList()
{
    QFETCH(int, choice);
    QFETCH(QString, text);
    QFETCH(QString, typePath);
    QFETCH(bool, stopped);
    QFETCH(QStringList, expected);
    addClient("B01", "北方钢铁", "\\\\华北", false, "李", "上海路 1 号");
    addClient("A01", "东方公司", "\\\\华东", false, "王五", "南京");
    addClient("A02", "上海钢铁", "\\\\华东\\上海", false, "赵", "杭州");
    addClient("C01", "停用公司", "\\\\华北", true, "王六", "上海");
    addClient("Q'1", "引号'公司", "\\\\其他");
    addClient("X%1", "百分%公司", "\\\\其他");
    addClient("Y_1", "下划_公司", "\\\\其他");
    // A unit without a name.
    QVERIFY(m_dm->ExecSql("INSERT INTO Client(F_Code, F_Type) VALUES('Z01', '\\\\其他')"));
    ReferenceListCriteria c;
    c.choice = choice;
    c.text = text;
    c.typePath = typePath;
    c.includeStopped = stopped;
    // Z01 is expected only with no search and no node.
    if (choice == -1 && typePath.isEmpty())
        expected << "Z01";
    // Expected codes are sorted because the list is compared in code order.
    expected.sort();
    QCOMPARE(codes(ClientStore::listQuery(m_dm->db().dialect(), c)), expected);
}

// Picker criteria are code, name, address and type node; stopped units are left out whatever
// matches.
void TstClients::clientPicker_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("typePath");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("everything in use") << ""
                                       << ""
                                       << ""
                                       << "" << QStringList{"A01", "A02", "B01"};
    QTest::newRow("code") << "A"
                          << ""
                          << ""
                          << "" << QStringList{"A01", "A02"};
    QTest::newRow("name") << ""
                          << "钢"
                          << ""
                          << "" << QStringList{"A02", "B01"};
    QTest::newRow("address") << ""
                             << ""
                             << "上海"
                             << "" << QStringList{"B01"};
    QTest::newRow("node") << ""
                          << ""
                          << ""
                          << "\\\\华东" << QStringList{"A01", "A02"};
    QTest::newRow("stopped never, also by name") << ""
                                                 << "停用"
                                                 << ""
                                                 << "" << QStringList{};
    QTest::newRow("percent literal") << ""
                                     << "%"
                                     << ""
                                     << "" << QStringList{};
}

void TstClients::clientPicker()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, typePath);
    QFETCH(QStringList, expected);
    addClient("B01", "北方钢铁", "\\\\华北", false, "李", "上海路 1 号");
    addClient("A01", "东方公司", "\\\\华东", false, "王五", "南京");
    addClient("A02", "上海钢铁", "\\\\华东\\上海", false, "赵", "杭州");
    addClient("C01", "停用公司", "\\\\华北", true, "王六", "上海");
    // The fields are filled in declaration order: code, name, address, node.
    ClientStore::PickCriteria c{code, name, address, typePath};
    QCOMPARE(codes(ClientStore::pickQuery(m_dm->db().dialect(), c)), expected);
}

// For projects, choice 2 searches the person in charge and 3 the site.
void TstClients::projectList_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typePath");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("root") << -1 << ""
                          << "" << false << QStringList{"P1", "P2", "P3"};
    QTest::newRow("root with stopped") << -1 << ""
                                       << "" << true << QStringList{"P1", "P2", "P3", "P4"};
    QTest::newRow("code") << 0 << "P1"
                          << "" << false << QStringList{"P1"};
    QTest::newRow("name") << 1 << "大楼"
                          << "" << false << QStringList{"P1", "P3"};
    // Projects have no contact or address: person in charge and site.
    QTest::newRow("contact: person in charge") << 2 << "张"
                                               << "" << false << QStringList{"P2"};
    QTest::newRow("address: site") << 3 << "浦东"
                                   << "" << true << QStringList{"P1", "P4"};
    QTest::newRow("node") << -1 << ""
                          << "\\\\民用" << false << QStringList{"P1", "P2"};
    QTest::newRow("quote in the site") << 3 << "O'"
                                       << "" << false << QStringList{"P3"};
    // No person in charge has an underscore, so a literal match finds nothing.
    QTest::newRow("underscore literal") << 2 << "_"
                                        << "" << false << QStringList{};
}

void TstClients::projectList()
{
    QFETCH(int, choice);
    QFETCH(QString, text);
    QFETCH(QString, typePath);
    QFETCH(bool, stopped);
    QFETCH(QStringList, expected);
    addProject("P1", "办公大楼", "\\\\民用\\办公", false, "李四", "浦东新区");
    addProject("P2", "住宅", "\\\\民用", false, "张三", "闵行");
    addProject("P3", "厂房大楼", "\\\\工业", false, "王", "O'Hare 路");
    addProject("P4", "旧楼", "\\\\民用", true, "张", "浦东");
    ReferenceListCriteria c;
    c.choice = choice;
    c.text = text;
    c.typePath = typePath;
    c.includeStopped = stopped;
    QCOMPARE(codes(ProjectStore::listQuery(m_dm->db().dialect(), c)), expected);
}

// Each of the four picker criteria narrows the list, and the stopped P4 is left out even where its
// name or project type would match.
void TstClients::projectPickerNeverOffersStopped()
{
    addProject("P1", "办公大楼", "\\\\民用", false, "李四", "浦东", "房建");
    addProject("P2", "住宅", "\\\\民用", false, "张三", "闵行", "市政");
    addProject("P4", "旧大楼", "\\\\民用", true, "张", "浦东", "房建");
    const SqlDialect& d = m_dm->db().dialect();
    QCOMPARE(codes(ProjectStore::pickQuery(d, {})), (QStringList{"P1", "P2"}));
    QCOMPARE(codes(ProjectStore::pickQuery(d, {"房", "", "", ""})), QStringList{"P1"});
    QCOMPARE(codes(ProjectStore::pickQuery(d, {"", "大楼", "", ""})), QStringList{"P1"});
    QCOMPARE(codes(ProjectStore::pickQuery(d, {"", "", "住", ""})), QStringList{"P2"});
    QCOMPARE(codes(ProjectStore::pickQuery(d, {"", "", "", "\\\\工业"})), QStringList{});
}

// Saving a new project moves its pending file rows from the placeholder code to the trimmed
// project code. Older rows already under the placeholder are left where they are. An unset start
// date is stored as 1900-08-14.
void TstClients::projectSaveWritesFilesUnderItsCode()
{
    // Rows left under the placeholder by an old program belong to no one.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_GCdetail(F_caption, F_GCcode) VALUES('旧.doc', "
                          "'newCode')"));
    RecordModel files;
    // noFilesSql opens the file model with no rows, so only the appended ones are pending.
    QVERIFY(files.open(m_dm->db(), ProjectStore::noFilesSql()));
    files.setEditable(true);
    for (const QString name : {"a.pdf", "b.doc"}) {
        const int row = files.appendRecord();
        files.setValue(row, "F_GCcode", "newCode");
        files.setValue(row, "F_caption", name);
        files.setValue(row, "F_filePath", "/tmp/" + name);
    }
    Project p;
    // Stored trimmed as GC-1, and the files are filed under that value.
    p.code = "  GC-1 ";
    p.name = "一号楼";
    {
        TransactionGuard tx(m_dm->db());
        QString error;
        QVERIFY2(ProjectStore::save(m_dm->db(), &p, &files, &error), qPrintable(error));
        QVERIFY(tx.commit());
    }
    QVERIFY(p.id > 0);
    QCOMPARE(storedFiles("GC-1"), (QStringList{"a.pdf", "b.doc"}));
    QCOMPARE(storedFiles("newCode"), QStringList{"旧.doc"});
    QCOMPARE(m_dm->QueryString("SELECT F_fromDate FROM GCitem"), QString("1900-08-14"));
}

// Renaming a project's code moves its file rows to the new code while applying the model's pending
// add and remove, and leaves other projects' files alone.
void TstClients::codeChangeMovesFiles()
{
    addProject("GC-1", "一号楼");
    const qint64 id = m_dm->QueryInt("SELECT F_ID FROM GCitem");
    QVERIFY(m_dm->ExecSql("INSERT INTO t_GCdetail(F_caption, F_GCcode) VALUES('a', 'GC-1'), "
                          "('b', 'GC-1'), ('other', 'GC-2')"));
    RecordModel files;
    QVERIFY(files.open(m_dm->db(), ProjectStore::filesSql(), ProjectStore::filesParams("GC-1")));
    files.setEditable(true);
    const int row = files.appendRecord();
    files.setValue(row, "F_caption", "c");
    // Removes "a", the first loaded row, so it is deleted on save.
    files.removeRows(0, 1); // "a"
    Project p;
    p.id = id;
    p.code = "GC-9";
    {
        TransactionGuard tx(m_dm->db());
        QString error;
        QVERIFY2(ProjectStore::save(m_dm->db(), &p, &files, &error), qPrintable(error));
        QVERIFY(tx.commit());
    }
    QCOMPARE(storedFiles("GC-9"), (QStringList{"b", "c"}));
    QCOMPARE(storedFiles("GC-1"), QStringList{});
    QCOMPARE(storedFiles("GC-2"), QStringList{"other"});
}

// A trigger makes the project insert fail after its files were written. The uncommitted
// transaction leaves neither table changed, and the file model keeps its pending rows, so the
// retry writes them.
void TstClients::failedProjectSaveKeepsPendingFiles()
{
    // The project's row fails after its files were written.
    QVERIFY(failOn(m_dm->db(), "GCitem", "INSERT", "injected", "fail_project"));
    RecordModel files;
    QVERIFY(files.open(m_dm->db(), ProjectStore::noFilesSql()));
    files.setEditable(true);
    for (const QString name : {"a.pdf", "b.doc"})
        files.setValue(files.appendRecord(), "F_caption", name);
    Project p;
    p.code = "GC-1";
    QString error;
    {
        TransactionGuard tx(m_dm->db());
        QVERIFY(!ProjectStore::save(m_dm->db(), &p, &files, &error));
    }
    // The trigger's message reaches the caller's error text.
    QVERIFY(error.contains("injected"));
    QCOMPARE(count("SELECT count(*) FROM t_GCdetail"), 0);
    QCOMPARE(count("SELECT count(*) FROM GCitem"), 0);
    // The model must still hold its changes, or the retry would save a project without files.
    QVERIFY(files.hasPendingChanges());
    QCOMPARE(files.rowCount(), 2);

    QVERIFY(stopFailing(m_dm->db(), "GCitem", "fail_project"));
    // Reset so the retry saves the project as new.
    p.id = 0;
    {
        TransactionGuard tx(m_dm->db());
        QVERIFY2(ProjectStore::save(m_dm->db(), &p, &files, &error), qPrintable(error));
        QVERIFY(tx.commit());
    }
    QCOMPARE(storedFiles("GC-1"), (QStringList{"a.pdf", "b.doc"}));
    QCOMPARE(count("SELECT count(*) FROM GCitem"), 1);
}

// Removing a project deletes its file rows and its own row together: with the file delete failing,
// the project and its file stay. After clearing the injector, both go while the other project's
// file stays.
void TstClients::failedDeleteLeavesProjectAndFiles()
{
    addProject("GC-1", "一号楼");
    addProject("GC-2", "二号楼");
    QVERIFY(m_dm->ExecSql("INSERT INTO t_GCdetail(F_caption, F_GCcode) VALUES('a', 'GC-1'), "
                          "('b', 'GC-2')"));
    m_dm->db().setFailureInjector(
        [](const QString& sql) { return sql.startsWith("delete from t_GCdetail"); });
    QString error;
    QVERIFY(!ProjectStore::remove(m_dm->db(), "GC-1", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(count("SELECT count(*) FROM GCitem WHERE F_code = 'GC-1'"), 1);
    QCOMPARE(storedFiles("GC-1"), QStringList{"a"});
    m_dm->db().setFailureInjector({});
    QVERIFY2(ProjectStore::remove(m_dm->db(), "GC-1", &error), qPrintable(error));
    QCOMPARE(count("SELECT count(*) FROM GCitem"), 1);
    QCOMPARE(storedFiles("GC-1"), QStringList{});
    QCOMPARE(storedFiles("GC-2"), QStringList{"b"});
}

// Rebuilds GCitem as the first version had it, with a 50-character type column and user_version 1.
// Upgrading must widen the column to 255, keep rows, the index and the ID counter, and pass
// Schema::verify.
void TstClients::oldDatabaseGetsWideProjectType()
{
    SKIP_ON_SERVER("the first version kept its data in a file, its text widths declared");
    // A database of the first version: the project type held 50 characters.
    const QString path = m_dm->databasePath();
    addProject("GC-1", "一号楼", "\\\\民用");
    // Adding and deleting GC-2 takes the ID counter to 2 with only one row left.
    addProject("GC-2", "二号楼");
    QVERIFY(m_dm->ExecSql("DELETE FROM GCitem WHERE F_code = 'GC-2'"));
    // The fixture's connection is closed before the file is rewritten through a separate
    // connection.
    m_dm->db().close();
    {
        Database old("old-version");
        QVERIFY(old.open(path));
        const Schema::Table* t = Schema::findTable("GCitem");
        QStringList declarations, names;
        // Every column is declared as the current schema has it, except F_type, which gets width
        // 50.
        for (const Schema::Column& c : t->columns) {
            Schema::Column narrow = c;
            if (c.name == "F_type")
                narrow.width = 50;
            declarations << Schema::columnDeclaration(old, narrow);
            names << c.name;
        }
        const QString list = names.join(',');
        QVERIFY(old.exec("CREATE TABLE narrow (" + declarations.join(',') + ")"));
        QVERIFY(old.exec("INSERT INTO narrow(" + list + ") SELECT " + list + " FROM GCitem"));
        QVERIFY(old.exec("DROP TABLE GCitem"));
        QVERIFY(old.exec("ALTER TABLE narrow RENAME TO GCitem"));
        // Sets the AUTOINCREMENT counter back to 2, as the original table had it before the
        // rebuild.
        QVERIFY(old.exec("UPDATE sqlite_sequence SET seq = 2 WHERE name = 'GCitem'"));
        // The index is recreated because dropping the table removed it.
        QVERIFY(old.exec("CREATE INDEX idx_GCitem_F_code ON GCitem(F_code)"));
        // Marks the file as schema version 1, which the upgrade starts from.
        QVERIFY(old.exec("PRAGMA user_version = 1"));
        QVERIFY(old.scalar("SELECT type FROM pragma_table_info('GCitem') WHERE name = 'F_type'")
                    .toString()
                    .contains("(50)"));
    }
    Database db("upgraded");
    QString error;
    QVERIFY2(db.open(path, &error), qPrintable(error));
    QVERIFY2(Schema::upgrade(db, &error), qPrintable(error));
    QCOMPARE(Schema::version(db), Schema::kCurrentVersion);
    QVERIFY(db.scalar("SELECT type FROM pragma_table_info('GCitem') WHERE name = 'F_type'")
                .toString()
                .contains("(255)"));
    // An empty list from verify means the upgraded tables match the schema.
    QVERIFY(Schema::verify(db).isEmpty());
    QCOMPARE(db.scalar("SELECT F_type FROM GCitem WHERE F_code = 'GC-1'").toString(),
             QString("\\\\民用"));
    QCOMPARE(
        db.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'idx_GCitem_F_code'").toInt(),
        1);
    // Numbering goes on after the deleted row's number.
    QVERIFY(db.exec("INSERT INTO GCitem(F_code) VALUES('GC-3')"));
    // The counter kept 2, so the next row gets 3 instead of reusing the deleted row's number.
    QCOMPARE(db.scalar("SELECT F_ID FROM GCitem WHERE F_code = 'GC-3'").toInt(), 3);
    QCOMPARE(Schema::maxLength("GCitem", "F_type"), 255);
}

// Two helper processes each allocate 200 client codes from one database file and print one code
// per line. All 400 must be distinct, both in the output and in the table.
void TstClients::twoProcessesNeverShareAClientCode()
{
    QTemporaryDir dir;
    const QString file = makeContractDatabase(dir.path());
    const int rounds = 200;
    QProcess a, b;
    for (QProcess* p : {&a, &b})
        p->start(QStringLiteral(HELPER_ALLOCATE), {file, QString::number(rounds), "clients"});
    for (QProcess* p : {&a, &b}) {
        // Waits up to 120000 ms for each helper.
        QVERIFY(p->waitForFinished(120000));
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
    }
    QStringList lines =
        QString::fromUtf8(a.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    lines += QString::fromUtf8(b.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2 * rounds);
    // A set the size of the list means no code was printed twice.
    QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), 2 * rounds);
    Database db("allocation-check");
    QVERIFY(db.open(file));
    QCOMPARE(db.scalar("SELECT count(DISTINCT F_Code) FROM Client").toInt(), 2 * rounds);
    // Starting from an empty table, codes run 0001 upward, so 400 allocations end at 0400.
    QCOMPARE(db.scalar("SELECT max(F_Code) FROM Client").toString(),
             QString("%1").arg(2 * rounds, 4, 10, QChar('0')));
}

// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstClients)
#include "tst_clients.moc"
