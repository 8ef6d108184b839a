/*
 * Checks the schema code against the table layout written out below: every table, column type and
 * numbered key, the indexes, the seed rows, the grid layouts and the import mappings of a new
 * database. It then checks how Schema inspects, upgrades, refuses and verifies databases in other
 * states. Qt Test calls init before each test function, and before each data row, to open a fresh
 * database as m_db. cleanup then drops it, so every test may damage its copy freely. Each test
 * runs on a local SQLite file or on a server, as testOnServer chooses, and onEngine, newDatabase
 * and expectedType pick the SQL, location and declared type for that engine.
 */
#include "data/Database.h"
#include "data/Schema.h"
#include "data/TdmData.h"
#include "platform/AppPaths.h"
#include "platform/PasswordHash.h"
#include "platform/ScriptedDialogs.h"
#include "records/ChangeStore.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

// A new database against the table layout the program is written for,
// written out here on its own so that a slip in the schema code shows.
// Each column is name:type, text columns with their width (text50); "text"
// alone is a text column of free width.
static const char* const kExpected[] = {
    "Contract F_ID:counter F_cltID:long F_code:text50 F_name:text255 F_type:text255 "
    "F_empname:text50 F_date:date F_totalPrice:double F_beginDate:date F_endDate:date "
    "F_status:text50 F_memo1:memo F_filePath:text255 F_memo2:memo F_GDflag:bool "
    "F_GDpath:text255 F_editDate:date F_OperName:text50 F_client1:text255 F_client2:text255 "
    "F_FZR1:text50 F_FZR2:text50 F_SFflag:long F_priceunit:text50 F_dept:text255 F_ZF1:text50 "
    "F_ZF2:text50 F_ZF3:text50 F_ZF4:text50 F_ZF5:text50 F_RQ1:date F_RQ2:date F_RQ3:date "
    "F_RQ4:date F_RQ5:date F_SZ1:double F_SZ2:double F_SZ3:double F_SZ4:double F_SZ5:double "
    "F_SHemp:text50 F_GCcode:text50 F_GCname:text255",
    "t_SKrec F_ID:counter F_cltID:long F_date:date F_OldCode:text50 F_YSprice:double "
    "F_YSdate:date F_SKprice:double F_SKdate:date F_KPprice:double F_memo1:memo "
    "F_operName:text50",
    "t_ZXrec F_ID:counter F_date:date F_Memo1:memo F_empName:text50 F_editDate:date "
    "F_cltID:long F_ZXdate:date F_ZXmem:memo F_GZL:text255 F_JD:text255 F_YWemp:text50",
    "t_TXrec F_ID:counter F_cltID:long F_awokeDate:date F_awokeTime:text50 F_memo1:memo "
    "F_editDate:text50 F_operName:text50 F_caption:text255",
    "t_BGrec F_ID:counter F_cltID:long F_HTcode:text50 F_HTname:text255 F_BGitem:text50 "
    "F_BGreason:memo F_BGbegin:memo F_BGend:memo F_STemp:text50 F_STdate:date "
    "F_PZemp:text50 F_PZdate:date F_operName:text50 F_editDate:date F_memo1:memo F_BGdate:date",
    "t_TPrec F_ID:counter F_cltID:long F_FileName:text50 F_imagePath:text255 F_FileExt:text50 "
    "F_HTimage:blob",
    "t_FJrec F_ID:counter F_cltID:long F_fileName:text50 F_filePos:text255 F_fileExt:text50 "
    "F_memo1:memo F_empName:text50 F_editDate:date F_fileOLE:blob",
    "t_GDrec F_ID:counter F_cltID:long F_GDcode:text50 F_GDname:text255 F_type:text255 "
    "F_spec:text50 F_unit:text50 F_amount:double F_price:double F_totalprice:double "
    "F_memo1:memo",
    "t_FHrec F_ID:counter F_cltID:long F_FHemp:text50 F_FHdate:date F_SHdate:date "
    "F_SHemp:text50 F_SHaddress:text255 F_SHphone:text50 F_SHhandPhone:text50 "
    "F_FHfilePath:text255 F_memo1:memo F_editDate:date F_mainID:long F_code:text50 "
    "F_OLDcode:text50 F_totalPrice:double F_operName:text50",
    "t_FHdetail F_ID:counter F_mainID:long F_GDcode:text50 F_GDname:text255 F_type:text255 "
    "F_spec:text50 F_unit:text50 F_amount:double F_price:double F_totalprice:double "
    "F_memo1:memo F_code:text50",
    "Client F_ID:counter F_Code:text F_Name:text255 F_Type:text255 F_LinkMan:text F_Phone:text "
    "F_Address:text F_Postcode:text F_fax:text F_handPhone:text F_Mem:memo F_useFlag:bool "
    "F_bank:text F_account:text F_ratecode:text F_homepage:text F_Email:text F_Enrol:text",
    "GCitem F_ID:counter F_code:text50 F_name:text255 F_type:text255 F_FZRemp:text50 "
    "F_GCphone:text50 F_GCname:text50 F_GCpos:text255 F_GCtype:text50 F_GCprice:text50 "
    "F_fromDate:date F_toDate:date F_memo1:memo F_ZF1:text50 F_ZF2:text50 F_ZF3:text50 "
    "F_ZF4:text50 F_ZF5:text50 F_SZ1:long F_SZ2:long F_SZ3:long F_RQ1:date F_RQ2:date "
    "F_RQ3:date F_useFlag:bool",
    "t_GCdetail F_ID:counter F_caption:text50 F_filePath:text255 F_memo1:memo F_GCcode:text50",
    "t_goods F_ID:counter F_code:text50 F_name:text50 F_type:text255 F_spec:text50 "
    "F_unit:text50 F_memo1:memo F_price:double F_Flag:bool",
    "t_code F_ID:counter F_type:text F_name:text",
    "t_treecode F_code:text F_name:text F_likecode:text255 F_flag:text",
    "t_employee F_name:text",
    "OperList F_ID:counter F_Name:text F_PassWord:text F_mem:text F_Flag:bool F_xtFlag:long "
    "F_SHflag:bool F_dept:memo",
    "OperLimit F_ID:counter F_OperName:text F_lmtName:text",
    "Limits F_code:text F_name:text F_flag:bool",
    "LogRec F_EmpName:text F_OperType:text F_OperDate:text F_OperTime:text",
    "cfg_grid F_name:text F_FieldName:text F_Caption:text F_Width:long F_Visible:bool "
    "F_ReadOnly:bool F_DisplayFormat:text F_FooterValue:text F_FooterType:long "
    "F_Alignment:long F_Order:long",
    "cfg_import F_tablename:text F_iFlag:long S_Field:text F_FieldName:text F_Field:text",
    "SysInfo F_ID:counter F_Code:text50 F_Name:text F_BakPath:text255 F_Manager:text50 "
    "F_Phone:text50 F_HandPhone:text50 F_Email:text255 F_Homepage:text255 F_Enroler:text50 "
    "F_Mem:text255",
    "KeyValue F_ID:counter F_Value:text",
    "tempSKrec F_HTcode:text50 F_HTname:text255 F_EmpName:text50 F_dept:text50 "
    "F_client1:text255 F_client2:text255 F_totalPrice:double F_priceUnit:text50 "
    "F_SKprice:double F_wSKprice:double F_KPprice:double F_wKPprice:double F_flag:bool "
    "F_operFlag:long F_wSKrate:double",
    "tempFHrec F_HTcode:text50 F_GDcode:text50 F_YFamount:double F_YFtotal:double "
    "F_SFamount:double F_SFtotal:double F_WFamount:double F_WFtotal:double F_WFrate:double "
    "F_Flag:long",
    "tempCode F_code:text50",
};

// Every grid layout that cfg_grid must hold, 38 in all. gridLayoutsForEveryGrid requires rows for
// each name and requires the count of distinct case-folded names in cfg_grid to equal this array's
// size, so cfg_grid can hold no other layout.
static const char* const kLayouts[] = {
    "clientmain",    "detail2",           "detail3",           "detail4",      "detail5",
    "detail6",       "detail7",           "detail8",           "detail81",     "awokegl1",
    "awokegl2",      "awokegl3",          "awokegl4",          "awokegl5",     "awokegl6",
    "ShouKuanMan",   "HTZXman",           "contractBGman",     "HTFJman",      "HTBDman",
    "dlgcontractxz", "outxiaoshoudeptgl", "outxiaoshoudeptcx", "cltman",       "GCitemMan",
    "GoodSet",       "dlggoodxz",         "skdetailtj",        "sktotaltj",    "khsktotaltj",
    "zxdetailtj",    "txdetailtj",        "bgdetailtj",        "HTBDdetailTJ", "HTBDtotalTJ",
    "HTFHdetailTJ1", "HTFHdetailTJ2",     "HTFHtotalTJ",
};

// Qt Test fixture, built with its moc output at the end of the file. The slots ending in _data
// feed rows to the slot of the same name, and that slot runs once per row against a database that
// init has just made.
class TstSchema : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyTableAndColumn_data();
    void everyTableAndColumn();
    void noUnexpectedTables();
    void versionAndIndexes();
    void textComparesWithoutCase();
    void requiredRows();
    void gridLayoutsForEveryGrid();
    void importMappings();
    void partialDatabaseIsCompleted();
    void newerDatabaseIsRefused();
    void newerAfterTheLockIsRefused();
    void missingKeyColumnIsRefused_data();
    void missingKeyColumnIsRefused();
    void inspectsWhatAFileIs_data();
    void inspectsWhatAFileIs();
    void layoutIsReadThroughTheDatabase();
    void verifyNamesWhatIsMissing();
    void startUpReportsMissingColumn();
    void maxLengths();
    void changeRecordsKeepTheirValuesWhole();
    void rebuiltTableNumbersAfterTheOld();

private:
    // Owns the folder that holds the file database. cleanup deletes it after m_db, so the
    // connection is closed before the folder and its file are removed.
    QTemporaryDir* m_dir = nullptr;
    Database* m_db = nullptr;
};

namespace {

// One statement written for each engine.
QString onEngine(const char* sqlite, const char* postgres)
{
    // Used wherever the SQL text differs, for example the numbered key declaration or the
    // catalogue that lists indexes.
    return QString::fromUtf8(testOnServer() ? postgres : sqlite);
}

// A new, empty database: a file in `dir`, or one on the server.
QString newDatabase(const QTemporaryDir& dir, const QString& name)
{
    // On the server, dir and name are not used at all; the location comes from
    // makeEmptyServerDatabase.
    return testOnServer() ? makeEmptyServerDatabase() : dir.filePath(name);
}

// The declared type each kind of column has on the engine; text columns
// keep their width only on SQLite.
QString expectedType(const QString& kind)
{
    // Each pair holds the SQLite declared type first and the server's second, so
    // expectedType("double") gives "REAL" on a file and "DOUBLE PRECISION" on the server.
    static const QHash<QString, QPair<QString, QString>> types{
        {"counter", {"INTEGER", "INTEGER"}},
        {"long", {"INTEGER", "INTEGER"}},
        {"double", {"REAL", "DOUBLE PRECISION"}},
        {"memo", {"TEXT", "CITEXT"}},
        {"date", {"DATE_TEXT", "TIMESTAMP(0) WITHOUT TIME ZONE"}},
        {"bool", {"BOOLEAN", "SMALLINT"}},
        {"blob", {"BLOB", "BYTEA"}},
    };
    // For "text50", mid(4) gives "50", so the result is "VARCHAR(50)". A bare "text" would give
    // "VARCHAR()", which is why everyTableAndColumn checks such columns by prefix instead of
    // calling this.
    if (kind.startsWith("text"))
        return testOnServer() ? QStringLiteral("CITEXT")
                              : QStringLiteral("VARCHAR(%1)").arg(kind.mid(4));
    const auto it = types.constFind(kind);
    // An unknown kind returns an empty string, which everyTableAndColumn reports as a bad type
    // word in kExpected rather than as a schema mismatch.
    return it == types.constEnd() ? QString() : testOnServer() ? it->second : it->first;
}

} // namespace

void TstSchema::init()
{
    m_dir = new QTemporaryDir;
    // The database is built under the temporary folder, and what it returns is the location that
    // open takes.
    const QString location = makeContractDatabase(m_dir->path());
    m_db = new Database;
    // A failed QVERIFY in init aborts the current test, so no test body runs against a half-open
    // connection.
    QVERIFY(m_db->open(location));
}

void TstSchema::cleanup()
{
    delete m_db;
    delete m_dir;
}

void TstSchema::everyTableAndColumn_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    // The first word of each entry is the table and the rest are name:type specs. Each row is
    // named after its table so a failure says which one. SkipEmptyParts guards against doubled
    // spaces where the string literals are joined.
    for (const char* line : kExpected) {
        QStringList words = QString::fromLatin1(line).split(' ', Qt::SkipEmptyParts);
        const QString table = words.takeFirst();
        QTest::newRow(qPrintable(table)) << table << words;
    }
}

void TstSchema::everyTableAndColumn()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    QSqlQuery q(m_db->handle());
    // The dialect's column query must yield name, declared type and primary-key flag as its first
    // three values.
    QVERIFY(q.exec(m_db->dialect().tableColumns(table)));
    QHash<QString, QPair<QString, int>> actual; // lower-case name -> (declared type, pk)
    // Names are folded to lower case so that F_cltID matches whatever case the engine stores.
    // Types are raised to upper case so "varchar(50)" matches "VARCHAR(50)".
    while (q.next())
        actual.insert(q.value(0).toString().toLower(),
                      {q.value(1).toString().toUpper(), q.value(2).toInt()});
    // Any existing table has at least one column, so an empty result means the table itself is
    // absent.
    QVERIFY2(!actual.isEmpty(), qPrintable("missing table " + table));
    for (const QString& spec : columns) {
        const QString name = spec.section(':', 0, 0);
        const QString type = spec.section(':', 1, 1);
        QVERIFY2(actual.contains(name.toLower()), qPrintable(table + "." + name + " missing"));
        const auto [declared, pk] = actual.value(name.toLower());
        const QString where = table + "." + name + " declared " + declared;
        // A bare "text" spec has free width, so only the prefix is checked: "CITEXT" on the server
        // and "VARCHAR(" on SQLite.
        if (type == "text") {
            QVERIFY2(declared.startsWith(testOnServer() ? "CITEXT" : "VARCHAR("),
                     qPrintable(where));
        } else {
            // Rejects a type word in kExpected that expectedType does not know before comparing,
            // so a typo there is not reported as the schema's fault.
            QVERIFY2(!expectedType(type).isEmpty(), qPrintable(type));
            QVERIFY2(declared == expectedType(type), qPrintable(where));
        }
        // The key flag must be exactly 1 for counter columns and anything else for the rest. For
        // example, F_cltID:long reported with pk 1 fails, and so does an F_ID:counter that is not
        // the key.
        QVERIFY2((pk == 1) == (type == "counter"), qPrintable(where));
    }
}

void TstSchema::noUnexpectedTables()
{
    QSet<QString> expected;
    // Takes the first word of each kExpected entry, case folded, as the set of tables allowed to
    // exist.
    for (const char* line : kExpected)
        expected << QString::fromLatin1(line).section(' ', 0, 0).toLower();
    QSqlQuery q(m_db->handle());
    QVERIFY(q.exec(m_db->dialect().tableNames()));
    QSet<QString> actual;
    while (q.next())
        actual << q.value(0).toString().toLower();
    // Set equality fails both for a missing table and for any extra table the schema code creates.
    QCOMPARE(actual, expected);
}

void TstSchema::versionAndIndexes()
{
    QCOMPARE(Schema::version(*m_db), Schema::kCurrentVersion);
    for (const char* index : {"idx_Contract_F_cltID", "idx_Contract_F_date", "idx_Contract_F_code",
                              "idx_Contract_F_type", "idx_t_SKrec_F_cltID", "idx_t_ZXrec_F_cltID",
                              "idx_t_TXrec_F_cltID", "idx_t_BGrec_F_cltID", "idx_t_TPrec_F_cltID",
                              "idx_t_FJrec_F_cltID", "idx_t_GDrec_F_cltID", "idx_t_FHrec_F_cltID",
                              "idx_t_FHdetail_F_code", "idx_t_FHrec_F_code",
                              "idx_OperLimit_F_OperName", "idx_cfg_grid_F_name"}) {
        // Each named index must appear exactly once. The server stores unquoted index names in
        // lower case, so its query lowers the parameter before matching.
        QVERIFY2(m_db->scalar(onEngine("SELECT count(*) FROM sqlite_master WHERE type = 'index' "
                                       "AND name = :n",
                                       "SELECT count(*) FROM pg_indexes WHERE indexname = "
                                       "lower(:n)"),
                              {{":n", QString::fromLatin1(index)}})
                         .toInt() == 1,
                 index);
    }
    // Only SQLite's plan is checked, since a plan on the server depends on table statistics.
    if (testOnServer())
        return; // the server's planner chooses by the table's size
    // The contract list's usual lookups use the indexes.
    QSqlQuery q(m_db->handle());
    // In SQLite's EXPLAIN QUERY PLAN output, the fourth value of a row is the detail text, which
    // names any index used.
    QVERIFY(q.exec("EXPLAIN QUERY PLAN SELECT * FROM t_SKrec WHERE F_cltID = 5"));
    QVERIFY(q.next());
    QVERIFY2(q.value(3).toString().contains("idx_t_SKrec_F_cltID"),
             qPrintable(q.value(3).toString()));
}

void TstSchema::textComparesWithoutCase()
{
    // The row is stored as 'empName' and must be found as 'empname', so text comparison must
    // ignore case on both engines.
    QVERIFY(m_db->exec("INSERT INTO t_code(F_type, F_name) VALUES('empName', '张三')"));
    QCOMPARE(m_db->scalar("SELECT count(*) FROM t_code WHERE F_type = 'empname' AND F_name = "
                          "'张三'")
                 .toInt(),
             1);
    // 'clientmain' has grid rows, so the two counts are equal only when the comparison ignores
    // case; a case-sensitive match would count zero for the upper-case form.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM cfg_grid WHERE F_name = 'CLIENTMAIN'").toInt(),
             m_db->scalar("SELECT count(*) FROM cfg_grid WHERE F_name = 'clientmain'").toInt());
}

void TstSchema::requiredRows()
{
    // The administrator, with the stored form of the empty password.
    QSqlQuery q = m_db->prepare("SELECT F_Name, F_PassWord, F_Flag, F_SHflag FROM OperList");
    // Exactly one operator row is expected, as the final !q.next() confirms.
    QVERIFY(m_db->exec(q));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("admin"));
    // The stored password must match the empty password and must not match the user name, so it is
    // not plain text equal to "admin".
    QVERIFY(CheckPass("", q.value(1).toString()));
    QVERIFY(!CheckPass("admin", q.value(1).toString()));
    QCOMPARE(q.value(2).toInt(), 0);
    QVERIFY(!q.next());

    QCOMPARE(m_db->scalar("SELECT count(*) FROM SysInfo").toInt(), 1);

    QStringList keySlots;
    QSqlQuery kv = m_db->prepare("SELECT F_Value FROM KeyValue ORDER BY F_ID");
    QVERIFY(m_db->exec(kv));
    while (kv.next())
        keySlots << kv.value(0).toString();
    // The seed holds 15 value slots in F_ID order; mid(11, 3) takes the twelfth to fourteenth,
    // which must each be "2".
    QCOMPARE(keySlots.size(), 15);
    QCOMPARE(keySlots.mid(11, 3), (QStringList{"2", "2", "2"}));

    // The rights catalogue, every code from 101 to 506, all grantable.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM Limits").toInt(), 56);
    // Combined with the total of 56, every right is grantable and no two rights share a name.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM Limits WHERE F_flag = 1").toInt(), 56);
    QCOMPARE(m_db->scalar("SELECT count(DISTINCT F_name) FROM Limits").toInt(), 56);
    QCOMPARE(m_db->scalar("SELECT F_name FROM Limits WHERE F_code = '215'").toString(),
             QStringLiteral("合同货品"));
    QCOMPARE(m_db->scalar("SELECT F_name FROM Limits WHERE F_code = '505'").toString(),
             QStringLiteral("连接网络数据"));
    // F_code is text, and every code has three digits, so text order matches number order and
    // min/max give "101" and "506".
    QCOMPARE(m_db->scalar("SELECT min(F_code) || '-' || max(F_code) FROM Limits").toString(),
             QStringLiteral("101-506"));

    // The tree of codes starts empty, while each of the three code lists named below must have at
    // least one entry.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM t_treecode").toInt(), 0);
    for (const char* list : {"priceunit", "status", "unit"})
        QVERIFY2(m_db->scalar("SELECT count(*) FROM t_code WHERE F_type = :t",
                              {{":t", QString::fromLatin1(list)}})
                         .toInt() > 0,
                 list);
    // No rights are granted to anyone in a new database.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM OperLimit").toInt(), 0);
}

void TstSchema::gridLayoutsForEveryGrid()
{
    for (const char* layout : kLayouts) {
        const QString name = QString::fromLatin1(layout);
        // Counted per layout name; a layout with no rows fails with its name as the message.
        const int rows =
            m_db->scalar("SELECT count(*) FROM cfg_grid WHERE F_name = :n", {{":n", name}}).toInt();
        QVERIFY2(rows > 0, layout);
        // Positions 0..n-1, each field once, titles given.
        QCOMPARE(m_db->scalar("SELECT max(F_Order) FROM cfg_grid WHERE F_name = :n", {{":n", name}})
                     .toInt(),
                 rows - 1);
        // The number of distinct case-folded field names must equal the row count, so no field
        // appears twice even in another case. For example, rows F_Code and f_code would give 1
        // distinct for 2 rows.
        QCOMPARE(m_db->scalar("SELECT count(DISTINCT lower(F_FieldName)) FROM cfg_grid WHERE "
                              "F_name = :n",
                              {{":n", name}})
                     .toInt(),
                 rows);
        // Rows with an empty caption, an empty field name or a width of zero or less must not
        // occur.
        QCOMPARE(m_db->scalar("SELECT count(*) FROM cfg_grid WHERE F_name = :n AND "
                              "(F_Caption = '' OR F_FieldName = '' OR F_Width <= 0)",
                              {{":n", name}})
                     .toInt(),
                 0);
    }
    // Together with the per-name checks above, the table holds exactly the layouts in kLayouts.
    QCOMPARE(m_db->scalar("SELECT count(DISTINCT lower(F_name)) FROM cfg_grid").toInt(),
             int(std::size(kLayouts)));
}

void TstSchema::importMappings()
{
    // Both target tables must have more than three mappings, each with an empty F_Field and both
    // F_FieldName and S_Field filled.
    for (const char* table : {"contract", "client"}) {
        const SqlParams p{{":t", QString::fromLatin1(table)}};
        QVERIFY(m_db->scalar("SELECT count(*) FROM cfg_import WHERE F_tablename = :t", p).toInt() >
                3);
        QCOMPARE(m_db->scalar("SELECT count(*) FROM cfg_import WHERE F_tablename = :t AND "
                              "(F_Field <> '' OR F_FieldName = '' OR S_Field = '')",
                              p)
                     .toInt(),
                 0);
    }
    // Every target column exists in its table.
    QSqlQuery q = m_db->prepare("SELECT F_tablename, S_Field FROM cfg_import");
    QVERIFY(m_db->exec(q));
    // Each target column S_Field must be known to Schema's own layout for its table, so a mapping
    // can never name a column that the schema does not create.
    while (q.next())
        QVERIFY2(Schema::findColumn(q.value(0).toString(), q.value(1).toString()),
                 qPrintable(q.value(0).toString() + "." + q.value(1).toString()));
}

void TstSchema::partialDatabaseIsCompleted()
{
    // A database that holds only an old contract table, a few operators'
    // rows and a table of its own: everything else is added, nothing lost.
    QTemporaryDir dir;
    // On the server, dir and the file name go unused and a fresh empty database is used instead.
    const QString path = newDatabase(dir, "Contract.db");
    // The numbered key in each engine's own syntax, so the old Contract table passes the key check
    // that missingKeyColumnIsRefused exercises.
    const char* const sqliteKey = "F_ID INTEGER PRIMARY KEY AUTOINCREMENT";
    const char* const serverKey = "F_ID integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
    {
        // The inner scope destroys this connection before the database is opened again under
        // another name.
        Database old("old");
        QVERIFY(old.create(path));
        QVERIFY(old.exec(QString("CREATE TABLE Contract (%1, F_cltID INTEGER, F_code TEXT, "
                                 "F_name TEXT)")
                             .arg(onEngine(sqliteKey, serverKey))));
        QVERIFY(
            old.exec("INSERT INTO Contract(F_cltID, F_code, F_name) VALUES(7, 'HT-7', '旧合同')"));
        QVERIFY(old.exec(QString("CREATE TABLE KeyValue (%1, F_Value TEXT)")
                             .arg(onEngine(sqliteKey, serverKey))));
        // Fourteen settings rows: the last (i == 13) holds "4" and the others are empty. Later
        // checks prove the upgrade neither adds a fifteenth row nor overwrites these values.
        for (int i = 0; i < 14; ++i)
            QVERIFY(
                old.exec("INSERT INTO KeyValue(F_Value) VALUES(:v)", {{":v", i == 13 ? "4" : ""}}));
        // A table that is not in the layout at all; the upgrade must leave it in place.
        QVERIFY(old.exec(onEngine("CREATE TABLE Extra (x)", "CREATE TABLE Extra (x text)")));
    }
    Database db("upgraded");
    QVERIFY(db.open(path));
    // Version 0 is what a database with no stamp reads as.
    QCOMPARE(Schema::version(db), 0);
    Schema::Inspection found;
    QVERIFY(Schema::inspect(db, &found));
    QCOMPARE(found.state, Schema::State::Unstamped);
    // Without a version stamp nothing says the file is ours: it is converted
    // only when the operator has agreed.
    QString error;
    // Default upgrade options refuse an unstamped database. The message must mention the version
    // stamp, and nothing may be created.
    QVERIFY(!Schema::upgrade(db, &error));
    QVERIFY2(error.contains("版本标记"), qPrintable(error));
    QCOMPARE(Schema::version(db), 0);
    QVERIFY(!db.tableExists("OperList"));
    Schema::UpgradeOptions convert;
    convert.convertUnstamped = true;
    // With convertUnstamped set, the same database is completed and stamped with the current
    // version.
    QVERIFY2(Schema::upgrade(db, &error, convert), qPrintable(error));
    QCOMPARE(Schema::version(db), Schema::kCurrentVersion);
    // An empty problem list means every table and column of the layout is now present.
    QVERIFY(Schema::verify(db).isEmpty());
    QCOMPARE(db.scalar("SELECT F_name FROM Contract WHERE F_cltID = 7").toString(),
             QStringLiteral("旧合同"));
    QVERIFY(db.tableExists("Extra"));
    // Existing settings keySlots are kept as they were: 14 rows, slot 14 = 4.
    QCOMPARE(db.scalar("SELECT count(*) FROM KeyValue").toInt(), 14);
    QCOMPARE(db.scalar("SELECT F_Value FROM KeyValue ORDER BY F_ID DESC LIMIT 1").toString(),
             QStringLiteral("4"));
    // The operator table was missing, so it is created along with its single seeded row.
    QCOMPARE(db.scalar("SELECT count(*) FROM OperList").toInt(), 1);
    // Upgrading again changes nothing.
    QVERIFY(Schema::upgrade(db, &error));
    QCOMPARE(db.scalar("SELECT count(*) FROM Limits").toInt(), 56);
}

void TstSchema::newerDatabaseIsRefused()
{
    // Stamps one version above what this program knows.
    QVERIFY(setStoredVersion(*m_db, Schema::kCurrentVersion + 1));
    QString error;
    QVERIFY(!Schema::upgrade(*m_db, &error));
    // The refusal text must contain the expected wording about a newer database.
    QVERIFY(error.contains("新"));
}

void TstSchema::newerAfterTheLockIsRefused()
{
    // A new file; while this program waits for the write lock another
    // workstation's newer program makes it a database of a later version.
    QTemporaryDir dir;
    Database db("racing");
    QVERIFY(db.create(newDatabase(dir, "new.db")));
    // Counts reads of the stored version; the race is staged on the second read, which happens
    // after the program has taken the write lock.
    int versionReads = 0;
    QStringList statements;
    const QString readVersion = db.dialect().readVersion();
    const QStringList stampCurrent = db.dialect().writeVersion(Schema::kCurrentVersion);
    // Records every statement the upgrade issues and returns false, so none of them is made to
    // fail. On the second version read it uses the same connection to create a Contract table and
    // stamp a newer version, as another workstation would.
    db.setFailureInjector([&](const QString& sql) {
        statements << sql;
        if (sql == readVersion && ++versionReads == 2) {
            QSqlQuery later(db.handle());
            later.exec(onEngine("CREATE TABLE Contract(F_ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                "F_later)",
                                "CREATE TABLE Contract(F_ID integer GENERATED BY DEFAULT AS "
                                "IDENTITY PRIMARY KEY, F_later text)"));
            for (const QString& stamp : db.dialect().writeVersion(Schema::kCurrentVersion + 1))
                later.exec(stamp);
        }
        return false;
    });
    QString error;
    QVERIFY(!Schema::upgrade(db, &error));
    // The injector is cleared before the checks below run their own statements.
    db.setFailureInjector({});
    QVERIFY2(error.contains("比本程序新"), qPrintable(error));
    // The version must be read exactly twice, once before and once after the lock, so the second
    // read is where the newer stamp is seen.
    QCOMPARE(versionReads, 2);
    // The stamp is never set lower (here the refused transaction also takes
    // back what the simulated workstation did inside it).
    for (const QString& sql : std::as_const(statements))
        QVERIFY2(!stampCurrent.contains(sql), qPrintable(sql));
    // OperList is still absent, so nothing of the refused upgrade remains.
    QVERIFY(!db.tableExists("OperList"));
}

void TstSchema::missingKeyColumnIsRefused_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("problem");
    QTest::newRow("contract table without F_ID")
        << QStringList{"CREATE TABLE Contract(F_cltID INTEGER, F_code TEXT, F_name TEXT)"}
        << "数据表 Contract 缺少关键字段 F_ID";
    QTest::newRow("F_ID that is a plain number")
        << QStringList{"CREATE TABLE Contract(F_ID INTEGER DEFAULT 0, F_cltID INTEGER)"}
        << "数据表 Contract 的关键字段 F_ID 不是自动编号的主键";
    QTest::newRow("F_ID as text key")
        << QStringList{"CREATE TABLE Contract(F_ID TEXT PRIMARY KEY, F_cltID INTEGER)"}
        << "数据表 Contract 的关键字段 F_ID 不是自动编号的主键";
    // On SQLite, INTEGER PRIMARY KEY already numbers rows on its own, so this row applies only to
    // the server, where such a key is not numbered.
    if (testOnServer())
        QTest::newRow("F_ID a key the server does not number")
            << QStringList{"CREATE TABLE Contract(F_ID INTEGER PRIMARY KEY, F_cltID INTEGER)"}
            << "数据表 Contract 的关键字段 F_ID 不是自动编号的主键";
    // Contract here has a proper key, so the refusal shows that tables other than Contract are
    // checked too.
    QTest::newRow("receipts without F_ID")
        << QStringList{onEngine("CREATE TABLE Contract(F_ID INTEGER PRIMARY KEY, F_cltID INTEGER)",
                                "CREATE TABLE Contract(F_ID integer GENERATED BY DEFAULT AS "
                                "IDENTITY PRIMARY KEY, F_cltID integer)"),
                       "CREATE TABLE t_SKrec(F_cltID INTEGER, F_SKprice REAL)"}
        << "数据表 t_SKrec 缺少关键字段 F_ID";
}

void TstSchema::missingKeyColumnIsRefused()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    Database db("foreign");
    QVERIFY(db.create(newDatabase(dir, "Contract.db")));
    for (const QString& sql : statements)
        QVERIFY2(db.exec(sql), qPrintable(sql));
    // Rows of their own (a server refuses rows without a key it was not
    // told to number, so the tables stay empty there).
    if (!testOnServer()) {
        QVERIFY(db.exec("INSERT INTO Contract(F_cltID) VALUES(1)"));
        QVERIFY(db.exec("INSERT INTO Contract(F_cltID) VALUES(2)"));
    }
    Schema::Inspection found;
    QVERIFY(Schema::inspect(db, &found));
    QCOMPARE(found.state, Schema::State::Foreign);
    // The inspection reports the missing or unnumbered key, and its problem text must match the
    // row's expected message exactly.
    QVERIFY(found.missingKey);
    QCOMPARE(found.problem, problem);
    // Not even with the operator's yes: rows without numbers of their own
    // would be overwritten by the first edit.
    Schema::UpgradeOptions convert;
    convert.convertUnstamped = true;
    QString error;
    QVERIFY(!Schema::upgrade(db, &error, convert));
    // The upgrade refuses even with conversion allowed and returns the inspection's own message as
    // the error.
    QCOMPARE(error, problem);
    // The version stays 0 and no tables are added, so the refused database is left as it was.
    QCOMPARE(Schema::version(db), 0);
    QVERIFY(!db.tableExists("OperList"));
}

void TstSchema::inspectsWhatAFileIs_data()
{
    QTest::addColumn<int>("stamp"); // on a new database of the system; -1 leaves it
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<int>("state");
    QTest::newRow("current") << -1 << QStringList{} << int(Schema::State::Current);
    // 99 is passed as a stamp above the current version and must inspect as Newer.
    QTest::newRow("newer") << 99 << QStringList{} << int(Schema::State::Newer);
    // A complete database stamped 0 is Unstamped, not Empty.
    QTest::newRow("unstamped") << 0 << QStringList{} << int(Schema::State::Unstamped);
    // Dropping Contract from a current database makes it Foreign.
    QTest::newRow("another program's")
        << -1 << QStringList{"DROP TABLE Contract"} << int(Schema::State::Foreign);
}

void TstSchema::inspectsWhatAFileIs()
{
    QFETCH(int, stamp);
    QFETCH(QStringList, statements);
    QFETCH(int, state);
    if (stamp >= 0)
        QVERIFY(setStoredVersion(*m_db, stamp));
    for (const QString& sql : statements)
        QVERIFY(m_db->exec(sql));
    Schema::Inspection found;
    QVERIFY(Schema::inspect(*m_db, &found));
    QCOMPARE(int(found.state), state);
    // A problem text is given for every state except Current.
    QCOMPARE(found.problem.isEmpty(), state == int(Schema::State::Current));

    QTemporaryDir dir;
    Database empty("empty");
    QVERIFY(empty.create(newDatabase(dir, "empty.db")));
    // found is reused; a database with no tables must inspect as Empty.
    QVERIFY(Schema::inspect(empty, &found));
    QCOMPARE(found.state, Schema::State::Empty);
}

void TstSchema::layoutIsReadThroughTheDatabase()
{
    // A failure to read the table list is a failure, not an empty file to
    // fill: the layout is read through the connection's own statements.
    QTemporaryDir dir;
    Database db("unreadable");
    QVERIFY(db.create(newDatabase(dir, "new.db")));
    // The table list is read from these catalogues, so any statement naming them is made to fail.
    const QString tables = onEngine("sqlite_master", "pg_tables");
    db.setFailureInjector([&](const QString& sql) { return sql.contains(tables); });
    QString error;
    // The upgrade must fail instead of taking the unreadable database as empty and creating tables
    // in it, and verify must report problems too.
    QVERIFY(!Schema::upgrade(db, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!Schema::verify(db).isEmpty());
    db.setFailureInjector({});
    // The injector is cleared before this check, so the absence of Contract is really read and
    // shows that nothing was created.
    QVERIFY(!db.tableExists("Contract"));

    // Now only the column queries fail, on a complete database.
    const QString columns = onEngine("table_info", "pg_attribute");
    m_db->setFailureInjector([&](const QString& sql) { return sql.contains(columns); });
    const QStringList problems = Schema::verify(*m_db);
    m_db->setFailureInjector({});
    // A single read-failure problem is expected, not a missing-column entry for every column.
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().contains("无法读取"), qPrintable(problems.first()));
}

void TstSchema::verifyNamesWhatIsMissing()
{
    QVERIFY(Schema::verify(*m_db).isEmpty());
    // Removes one column and one whole table to see how each kind of loss is reported.
    QVERIFY(m_db->exec("ALTER TABLE t_SKrec DROP COLUMN F_KPprice"));
    QVERIFY(m_db->exec("DROP TABLE t_TXrec"));
    // Each loss is named in its own entry, and the comparison is exact, so order and wording both
    // count.
    QCOMPARE(Schema::verify(*m_db),
             (QStringList{"数据表 t_SKrec 缺少字段 F_KPprice", "缺少数据表 t_TXrec"}));
}

void TstSchema::startUpReportsMissingColumn()
{
    // The database goes in a data folder beside the test executable, where TdmData looks for it.
    TempExeDir exe;
    const QString path = makeContractDatabase(exe.file("data"));
    {
        Database db("damage");
        QVERIFY(db.open(path));
        QVERIFY(db.exec("ALTER TABLE Contract DROP COLUMN F_SZ5"));
    }
    ScriptedDialogs ui; // the folder dialog is cancelled
    TdmData dm;
    // Connecting must fail on the damaged database.
    QVERIFY(!dm.Connect());
    // Exactly one message must be shown: an error that names the missing column. Exactly one
    // dialog, the folder dialog that ScriptedDialogs cancels, is shown besides it.
    QCOMPARE(ui.messages().size(), 1);
    QCOMPARE(ui.lastKind(), int(mkError));
    QVERIFY2(ui.lastText().contains("数据表 Contract 缺少字段 F_SZ5"), qPrintable(ui.lastText()));
    QCOMPARE(ui.dialogs().size(), 1);
}

void TstSchema::maxLengths()
{
    // Table and column names are matched without regard to case.
    QCOMPARE(Schema::maxLength("contract", "f_code"), 50);
    QCOMPARE(Schema::maxLength("Contract", "F_name"), 255);
    // Memo, number and unknown columns all give 0, meaning no length limit is known.
    QCOMPARE(Schema::maxLength("Contract", "F_memo1"), 0);
    QCOMPARE(Schema::maxLength("Contract", "F_totalPrice"), 0);
    QCOMPARE(Schema::maxLength("nosuch", "F_code"), 0);
}

void TstSchema::changeRecordsKeepTheirValuesWhole()
{
    // Only SQLite keeps the declared text widths that this test narrows and then widens.
    SKIP_ON_SERVER("the narrow columns of an old file");
    // A database of version 2: change records with 50 characters before and
    // after and 50 of the contract's name.
    QVERIFY(m_db->exec("INSERT INTO t_BGrec(F_cltID, F_HTname, F_BGitem, F_BGbegin, F_BGend) "
                       "VALUES(1, '旧名', '合同名称', '前', '后'), (1, '删', '', '', '')"));
    QVERIFY(m_db->exec("DELETE FROM t_BGrec WHERE F_HTname = '删'"));
    const Schema::Table* t = Schema::findTable("t_BGrec");
    QStringList declarations, names;
    // The copy is built from Schema's own layout for t_BGrec, with three columns narrowed to
    // 50-character text, to reproduce an older file.
    for (const Schema::Column& c : t->columns) {
        Schema::Column narrow = c;
        if (c.name == "F_HTname" || c.name == "F_BGbegin" || c.name == "F_BGend")
            narrow = Schema::Column{c.name, Schema::ColumnType::Text, 50};
        declarations << Schema::columnDeclaration(*m_db, narrow);
        names << c.name;
    }
    const QString list = names.join(',');
    QVERIFY(m_db->exec("CREATE TABLE narrow (" + declarations.join(',') + ")"));
    // Copies row 1 into the narrow table, then puts that table in place of t_BGrec under the same
    // name.
    QVERIFY(m_db->exec("INSERT INTO narrow(" + list + ") SELECT " + list + " FROM t_BGrec"));
    QVERIFY(m_db->exec("DROP TABLE t_BGrec"));
    QVERIFY(m_db->exec("ALTER TABLE narrow RENAME TO t_BGrec"));
    // Sets the counter back to 2, since the copied table only recorded 1; the new record below
    // must then be numbered 3.
    QVERIFY(m_db->exec("UPDATE sqlite_sequence SET seq = 2 WHERE name = 't_BGrec'"));
    // Dropping t_BGrec also dropped its index, so it is created again as an older file would have
    // it.
    QVERIFY(m_db->exec("CREATE INDEX idx_t_BGrec_F_cltID ON t_BGrec(F_cltID)"));
    // Marks the file as version 2 for the upgrade to start from.
    QVERIFY(m_db->exec("PRAGMA user_version = 2"));
    auto declared = [this](const char* column) {
        return m_db
            ->scalar(QString("SELECT type FROM pragma_table_info('t_BGrec') WHERE name = '%1'")
                         .arg(column))
            .toString();
    };
    // Confirms the narrowing took effect before the upgrade runs.
    QCOMPARE(declared("F_BGbegin"), QString("VARCHAR(50)"));

    QString error;
    // The upgrade must widen F_HTname to 255 and make F_BGbegin and F_BGend free-width text, while
    // F_BGitem keeps its 50.
    QVERIFY2(Schema::upgrade(*m_db, &error), qPrintable(error));
    QCOMPARE(Schema::version(*m_db), Schema::kCurrentVersion);
    QCOMPARE(declared("F_HTname"), QString("VARCHAR(255)"));
    QCOMPARE(declared("F_BGbegin"), QString("TEXT"));
    QCOMPARE(declared("F_BGend"), QString("TEXT"));
    QCOMPARE(declared("F_BGitem"), QString("VARCHAR(50)"));
    QVERIFY(Schema::verify(*m_db).isEmpty());
    // The old values survive the rebuild: '前', '后' and '旧名' are joined in column order.
    QCOMPARE(m_db->scalar("SELECT F_BGbegin || F_BGend || F_HTname FROM t_BGrec").toString(),
             QString("前后旧名"));
    // The index is still present after the table is rebuilt.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM sqlite_master WHERE name = "
                          "'idx_t_BGrec_F_cltID'")
                 .toInt(),
             1);
    // After the upgrade the layout reports no limit for the change text and 255 for the contract
    // name.
    QCOMPARE(Schema::maxLength("t_BGrec", "F_BGbegin"), 0);
    QCOMPARE(Schema::maxLength("t_BGrec", "F_HTname"), 255);

    // A long value before the change is stored whole, under a new number.
    ChangeRecord r;
    r.cltID = 1;
    r.item = "合同主要内容";
    r.before = QString(300, QChar(u'前'));
    r.after = "短";
    r.htName = QString(200, QChar(u'名'));
    QVERIFY(ChangeStore::insert(*m_db, &r, &error));
    // The record gets number 3, not 2: the counter carried over from before the rebuild.
    QCOMPARE(r.id, 3);
    // The 300-character value and the 200-character name are read back whole, with nothing cut.
    QCOMPARE(m_db->scalar("SELECT F_BGbegin FROM t_BGrec WHERE F_ID = 3").toString(), r.before);
    QCOMPARE(m_db->scalar("SELECT F_HTname FROM t_BGrec WHERE F_ID = 3").toString(), r.htName);
}

void TstSchema::rebuiltTableNumbersAfterTheOld()
{
    // A table made again for a column's new type goes on numbering after
    // the old table's last number, even when the last rows were deleted: a
    // number is never given twice.
    const QString columns =
        Schema::columnDeclaration(*m_db, {"F_ID", Schema::ColumnType::Counter, 0}) + ',' +
        Schema::columnDeclaration(*m_db, {"F_name", Schema::ColumnType::Text, 50});
    QVERIFY(m_db->exec("CREATE TABLE t_numbered (" + columns + ")"));
    // The inserts take numbers 1, 2 and 3, and deleting 'c' leaves 3 given out but unused.
    QVERIFY(m_db->exec("INSERT INTO t_numbered(F_name) VALUES('a'), ('b'), ('c')"));
    QVERIFY(m_db->exec("DELETE FROM t_numbered WHERE F_name = 'c'"));
    QString error;
    // The dialect's rebuild statements are run in order, and each failure prints its statement
    // along with the error.
    for (const QString& sql : m_db->dialect().rebuildTable(
             "t_numbered", "widen_t_numbered", "CREATE TABLE widen_t_numbered (" + columns + ")",
             {"F_ID", "F_name"}))
        QVERIFY2(m_db->exec(sql, {}, &error), qPrintable(sql + ": " + error));
    // The next number must be 4: the rebuilt table continues after 3 rather than after the highest
    // remaining row, 2.
    QVERIFY2(m_db->exec("INSERT INTO t_numbered(F_name) VALUES('d')", {}, &error),
             qPrintable(error));
    QCOMPARE(columnTexts(*m_db, "SELECT F_ID FROM t_numbered ORDER BY F_ID"),
             (QStringList{"1", "2", "4"}));
    QCOMPARE(columnTexts(*m_db, "SELECT F_name FROM t_numbered ORDER BY F_ID"),
             (QStringList{"a", "b", "d"}));
}

// Builds main without a GUI application object; the dialogs in startUpReportsMissingColumn are
// scripted, so none is shown.
QTEST_GUILESS_MAIN(TstSchema)
#include "tst_schema.moc"
