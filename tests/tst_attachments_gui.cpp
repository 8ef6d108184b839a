/*
 * Tests the two attachment edit windows against a data fixture holding two contracts: TfrmHTFJedit
 * on the contract page and TfrmHTFJedit1 on the attachment list screen. init fixes the clock,
 * opens the fixture, points TMPDIR at a test folder so extracted copies land there, signs in as
 * admin, and replaces the desktop opener with one that only records URLs. Most tests open the grid
 * with openList and build a window over it with reopen as its refresh callback. They then queue a
 * file for the scripted file dialog, click OK and read the t_FJrec row back through stored and
 * content. cleanup undoes every global override set in init.
 */
#include "browser/DetailStore.h"
#include "codes/PickListBox.h"
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/RecordModel.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/DesktopOpener.h"
#include "platform/ScriptedDialogs.h"
#include "records/AttachmentStore.h"
#include "records/RecordListScreen.h"
#include "records/TfrmHTFJedit.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fixed day for Clock. Entry times such as 2024-05-20 09:00:00 expected below follow from it and
// the 09:00 set in init.
const QDate kToday(2024, 5, 20);

// The contract page's query. Its :F_cltID name is what openList and reopen look for to decide
// whether to bind a contract.
const char* const kPageSql = "select * from t_FJrec where F_cltID = :F_cltID";
// The attachment list screen's rows: each record beside its contract.
const char* const kScreenSql =
    "select c.F_cltID,c.F_code,c.F_name,c.F_type,c.F_date as c_date,c.F_totalprice,"
    "c.F_priceUnit,c.F_beginDate,c.F_endDate,c.F_dept,c.F_status,c.F_empName as c_empName,"
    "c.F_GCcode,c.F_GCname, fj.F_ID,fj.F_filePos,fj.F_fileName,fj.F_fileExt,fj.F_memo1,"
    "fj.F_empName,fj.F_editDate FROM t_FJrec as fj left join contract as c "
    "on fj.F_cltID = c.F_cltID";

// Bytes no text function would carry whole.
QByteArray binaryBytes()
{
    QByteArray b("PK\x03\x04", 4);
    b.append('\0');
    // The explicit lengths keep the embedded NULs, which an append of a plain char pointer would
    // stop at. 11 counts the four escaped bytes, the space, and the two three-byte UTF-8
    // characters.
    b.append("\xff\xfe\x00\x00 合同", 11);
    // Every byte value from 0 to 255 follows, so any text conversion of the content would change
    // it.
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    b.append('\0');
    return b;
}

} // namespace

// The attachment windows of the main window's page and of the list screen,
// and the copies "打开" extracts.
class TstAttachmentsGui : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addStoresTheFile_data();
    void addStoresTheFile();
    void addWithoutFileStoresNoContent();
    void modifyWithoutBrowseKeepsContent();
    void browseDuringModifyReplacesContent();
    void contentAndColumnsInOneTransaction();
    void unreadableFileRollsBack_data();
    void unreadableFileRollsBack();
    void browseCancelledOrTooLong();
    void openOriginalWhenItExists();
    void openExtractsStoredCopy();
    void sameNameSeparateCopies();
    void storedNameStaysInItsFolder_data();
    void storedNameStaysInItsFolder();
    void neitherFileNorContent();
    void listVariant();
    void listsCarryNoContent();
    void listUpToTodayTakesItsLastMinute();
    void screenshots();

private:
    QVariantMap contractValues(int cltID);
    QVariant stored(qint64 id, const QString& field);
    QByteArray content(qint64 id, bool* has = nullptr);
    int count();
    void openList(const char* sql, int cltID);
    std::function<bool(QString*)> reopen(const char* sql, int cltID);
    // A file under the test's folder with these bytes.
    QString fileWith(const QString& name, const QByteArray& bytes);
    // Adds an attachment through the main window's variant from `path`.
    qint64 addThroughWindow(const QString& path, const QString& memo = QString());
    qint64 insertRow(const QString& name, const QString& pos, const QVariant& bytes);
    void selectRow(qint64 id);

    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
    DataGrid* m_grid = nullptr;
    // URLs handed to the replacement opener, in order. Tests count and read these instead of
    // launching anything.
    QList<QUrl> m_opened;
    // TMPDIR as it was before init, restored in cleanup. An empty value is treated as unset.
    QByteArray m_oldTmp;
};

void TstAttachmentsGui::init()
{
    Clock::setNow(QDateTime(kToday, QTime(9, 0)));
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    // Extracted copies go under the system's temporary folder: the test's.
    m_oldTmp = qgetenv("TMPDIR");
    QVERIFY(QDir().mkpath(m_exe->file("tmp")));
    qputenv("TMPDIR", m_exe->file("tmp").toLocal8Bit());
    // Contract 1 is the one the page variant attaches to. Contract 2, with employee Lu, is the
    // list variant's other target.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO Contract(F_cltID, F_code, F_name, F_type, F_empname, F_date, F_totalPrice) "
        "VALUES(1, 'HT-1', '供货合同', '\\工程', 'Li', '2024-01-02', 1500.25),"
        "(2, 'HT-2', '维修合同', '\\维修', 'Lu', '2024-02-03', 80)"));
    EstablishSession(*m_dm, "admin");
    m_grid = new DataGrid;
    m_opened.clear();
    setDesktopOpener([this](const QUrl& url) {
        m_opened << url;
        return true;
    });
}

void TstAttachmentsGui::cleanup()
{
    setDesktopOpener({});
    delete m_grid;
    m_grid = nullptr;
    // The injector lives on the database object, so if one were left set after a failing test, it
    // would fail later tests' statements too.
    m_dm->db().setFailureInjector({});
    if (m_oldTmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_oldTmp);
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

QVariantMap TstAttachmentsGui::contractValues(int cltID)
{
    DataGrid contracts;
    contracts.open(m_dm->db(), "SELECT * FROM Contract WHERE F_cltID = :c", {{":c", cltID}});
    // Only row 0 is read. F_cltID is distinct in the fixture, so that row is the requested
    // contract.
    return RecordValues(*contracts.model(), 0);
}

QVariant TstAttachmentsGui::stored(qint64 id, const QString& field)
{
    // field is placed into the SQL text unchanged, so callers can also pass an expression such as
    // length(F_fileOLE).
    return m_dm->db().scalar(QString("SELECT %1 FROM t_FJrec WHERE F_ID = :id").arg(field),
                             {{":id", id}});
}

QByteArray TstAttachmentsGui::content(qint64 id, bool* has)
{
    QByteArray bytes;
    bool present = false;
    // present separates a NULL content column from stored empty bytes; both return an empty array.
    // A failed read only warns, so the comparison that follows shows the mismatch.
    if (!AttachmentStore::content(m_dm->db(), id, &bytes, &present))
        qWarning("content not read");
    if (has)
        *has = present;
    return bytes;
}

int TstAttachmentsGui::count()
{
    return m_dm->QueryInt("SELECT count(*) FROM t_FJrec");
}

void TstAttachmentsGui::openList(const char* sql, int cltID)
{
    // Binds the contract only when the query names :F_cltID. kScreenSql has no parameter and lists
    // the attachments of all contracts.
    const SqlParams params =
        QString(sql).contains(":F_cltID") ? SqlParams{{":F_cltID", cltID}} : SqlParams{};
    QVERIFY(m_grid->open(m_dm->db(), sql, params));
    m_grid->model()->setColumnsFromFields();
    // Columns come from the query's fields, so the grid shows every selected column, including any
    // content column a query might select.
    m_grid->setColumns(m_grid->model()->columns());
}

std::function<bool(QString*)> TstAttachmentsGui::reopen(const char* sql, int cltID)
{
    // The window is given this to run the same query again. It returns the grid's open result and
    // fills e when one is passed.
    return [this, sql, cltID](QString* e) {
        const SqlParams params =
            QString(sql).contains(":F_cltID") ? SqlParams{{":F_cltID", cltID}} : SqlParams{};
        return m_grid->open(m_dm->db(), sql, params, e);
    };
}

QString TstAttachmentsGui::fileWith(const QString& name, const QByteArray& bytes)
{
    const QString path = m_exe->file("files/" + name);
    writeFile(path, bytes);
    return path;
}

qint64 TstAttachmentsGui::addThroughWindow(const QString& path, const QString& memo)
{
    openList(kPageSql, 1);
    TfrmHTFJedit w(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
    w.prepare(SubRecordEdit::AddMode);
    m_ui->queueFile(path);
    w.browseButton()->click();
    w.memoEdit()->setPlainText(memo);
    w.okButton()->click();
    // The grid's current row after OK is taken as the new record, and its F_ID is returned.
    return m_grid->currentValue("F_ID").toLongLong();
}

qint64 TstAttachmentsGui::insertRow(const QString& name, const QString& pos, const QVariant& bytes)
{
    m_dm->db().exec("INSERT INTO t_FJrec(F_cltID, F_fileName, F_filePos, F_fileExt, F_editDate, "
                    "F_fileOLE) VALUES(1, :n, :p, '.pdf', '2024-05-01 08:00:00', :b)",
                    {{":n", name}, {":p", pos}, {":b", bytes}});
    // The highest F_ID is taken as the row just inserted. This holds because each call inserts
    // exactly one row.
    return m_dm->QueryInt("SELECT max(F_ID) FROM t_FJrec");
}

void TstAttachmentsGui::selectRow(qint64 id)
{
    // findRow searches the grid as last opened, so callers run openList after inserting, or the
    // new row is not found.
    m_grid->setCurrentRow(m_grid->model()->findRow("F_ID", id));
}

void TstAttachmentsGui::addStoresTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("ext");
    // Blanks, a second dot and Chinese characters check that the name is stored as given. They
    // also check that the extension is taken from the last dot: ".v2.pdf" gives ".pdf".
    QTest::newRow("binary with NULs") << "合同 扫描.v2.pdf" << binaryBytes() << ".pdf";
    QTest::newRow("text") << "说明.txt" << QByteArray("甲方：'某公司'%\n") << ".txt";
    // With no dot in the name, the stored extension is empty.
    QTest::newRow("no extension") << "README" << QByteArray("x") << "";
    // An empty file is stored as empty content, not as none.
    QTest::newRow("empty") << "空.doc" << QByteArray() << ".doc";
}

void TstAttachmentsGui::addStoresTheFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, ext);
    const QString path = fileWith(name, bytes);
    openList(kPageSql, 1);
    TfrmHTFJedit w(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
    w.prepare(SubRecordEdit::AddMode);
    QCOMPARE(w.windowTitle(), QString("合同附件记录 - 新增"));
    // Add mode starts with continuous add switched on, the signed-in operator as person, the
    // clock's time in a read-only field and no file chosen.
    QVERIFY(w.continuousAdd()->isChecked());
    QCOMPARE(w.personBox()->currentText(), QString("admin"));
    QCOMPARE(w.enteredEdit()->text(), QString("2024-05-20 09:00:00"));
    QVERIFY(w.enteredEdit()->isReadOnly());
    QVERIFY(!w.fileChosen());

    m_ui->queueFile(path);
    w.browseButton()->click();
    QCOMPARE(m_ui->dialogs().size(), 1);
    QCOMPARE(m_ui->dialogs().first().title, QString("请选择文件"));
    QCOMPARE(w.pathEdit()->text(), path);
    QCOMPARE(w.nameEdit()->text(), name);
    QCOMPARE(w.extEdit()->text(), ext);
    QVERIFY(w.fileChosen());
    w.memoEdit()->setPlainText("  原样  ");
    w.personBox()->setEditText(" 新来的人 ");
    // The clock moves after the window was prepared. The stored 09:30:15 shows that the entry time
    // is taken at save, not from the 09:00 shown in the field.
    Clock::setNow(QDateTime(kToday, QTime(9, 30, 15)));
    w.okButton()->click();
    QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->texts().join('|')));

    QCOMPARE(count(), 1);
    const qint64 id = m_grid->currentValue("F_ID").toLongLong();
    bool has = false;
    QCOMPARE(content(id, &has), bytes);
    QVERIFY(has);
    // length() in SQL confirms the column holds every byte, NULs included, independently of what
    // content() returns.
    QCOMPARE(stored(id, "length(F_fileOLE)").toInt(), bytes.size());
    QCOMPARE(stored(id, "F_cltID").toInt(), 1);
    QCOMPARE(stored(id, "F_filePos").toString(), path);
    QCOMPARE(stored(id, "F_fileName").toString(), name);
    QCOMPARE(stored(id, "F_fileExt").toString(), ext);
    QCOMPARE(stored(id, "F_memo1").toString(), QString("  原样  "));
    // The memo keeps its surrounding blanks, while the person's name is trimmed.
    QCOMPARE(stored(id, "F_empName").toString(), QString("新来的人"));
    QCOMPARE(stored(id, "F_editDate").toString(), QString("2024-05-20 09:30:15"));
    // "连续新增": the window stays, emptied, the focus on the path.
    QVERIFY(w.pathEdit()->text().isEmpty());
    QCOMPARE(w.windowTitle(), QString("合同附件记录 - 新增"));
}

void TstAttachmentsGui::addWithoutFileStoresNoContent()
{
    openList(kPageSql, 1);
    TfrmHTFJedit w(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
    w.prepare(SubRecordEdit::AddMode);
    // The typed path names nothing on disk, so the record is saved with its trimmed path and no
    // content rather than failing. unreadableFileRollsBack covers a path that exists but cannot be
    // read.
    w.pathEdit()->setText("  " + m_exe->file("nowhere/合同.pdf") + "  ");
    w.nameEdit()->setText("合同.pdf");
    w.okButton()->click();
    QVERIFY(m_ui->messages().isEmpty());
    const qint64 id = m_grid->currentValue("F_ID").toLongLong();
    bool has = true;
    content(id, &has);
    QVERIFY(!has);
    QCOMPARE(stored(id, "F_filePos").toString(), m_exe->file("nowhere/合同.pdf"));
}

void TstAttachmentsGui::modifyWithoutBrowseKeepsContent()
{
    const QString path = fileWith("合同.pdf", binaryBytes());
    const qint64 id = addThroughWindow(path, "第一版");
    // The file changes on disk afterwards.
    writeFile(path, "changed since");

    // One day later. The page variant must keep the first save's 09:00 as its entry time.
    Clock::setNow(QDateTime(kToday.addDays(1), QTime(8, 0)));
    openList(kPageSql, 1);
    selectRow(id);
    TfrmHTFJedit w(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
    w.prepare(SubRecordEdit::ModifyMode);
    QCOMPARE(w.windowTitle(), QString("合同附件记录 - 修改"));
    QCOMPARE(w.pathEdit()->text(), path);
    QCOMPARE(w.memoEdit()->toPlainText(), QString("第一版"));
    QCOMPARE(w.enteredEdit()->text(), QString("2024-05-20 09:00:00"));
    w.memoEdit()->setPlainText("第二版");
    w.nameEdit()->setText(" 改名.pdf ");
    w.okButton()->click();
    QVERIFY(m_ui->messages().isEmpty());
    QCOMPARE(count(), 1);
    // The content still equals the first version. Without browse, the file that changed on disk is
    // not read again.
    QCOMPARE(content(id), binaryBytes());
    QCOMPARE(stored(id, "F_memo1").toString(), QString("第二版"));
    // The name entered with blanks is stored trimmed.
    QCOMPARE(stored(id, "F_fileName").toString(), QString("改名.pdf"));
    // The main window's variant keeps the entry time.
    QCOMPARE(stored(id, "F_editDate").toString(), QString("2024-05-20 09:00:00"));
}

void TstAttachmentsGui::browseDuringModifyReplacesContent()
{
    const qint64 id = addThroughWindow(fileWith("旧.pdf", "old"), "旧的");
    const QString newer = fileWith("新.xlsx", binaryBytes());
    openList(kPageSql, 1);
    selectRow(id);
    TfrmHTFJedit w(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
    w.prepare(SubRecordEdit::ModifyMode);
    m_ui->queueFile(newer);
    w.browseButton()->click();
    w.okButton()->click();
    QVERIFY(m_ui->messages().isEmpty());
    QCOMPARE(content(id), binaryBytes());
    QCOMPARE(stored(id, "F_filePos").toString(), newer);
    QCOMPARE(stored(id, "F_fileName").toString(), QString("新.xlsx"));
    QCOMPARE(stored(id, "F_fileExt").toString(), QString(".xlsx"));
}

// The columns and the new content are saved together or not at all.
void TstAttachmentsGui::contentAndColumnsInOneTransaction()
{
    const qint64 id = addThroughWindow(fileWith("旧.pdf", "old"), "旧的");
    const QString newer = fileWith("新.pdf", "new");
    openList(kPageSql, 1);
    selectRow(id);
    TfrmHTFJedit w(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
    w.prepare(SubRecordEdit::ModifyMode);
    m_ui->queueFile(newer);
    w.browseButton()->click();
    w.memoEdit()->setPlainText("新的");
    // Fails only the statement that writes F_fileOLE. The memo and name checks below show that the
    // column update was undone along with it.
    m_dm->db().setFailureInjector(
        [](const QString& sql) { return sql.startsWith("Update t_FJrec Set F_fileOLE"); });
    w.okButton()->click();
    QCOMPARE(m_ui->texts(), QStringList{"保存失败，请检测数据库连接！"});
    QCOMPARE(m_ui->lastKind(), int(mkError));
    QCOMPARE(stored(id, "F_memo1").toString(), QString("旧的"));
    QCOMPARE(stored(id, "F_fileName").toString(), QString("旧.pdf"));
    QCOMPARE(content(id), QByteArray("old"));
    // The window stays with what was entered; a second try goes through.
    QCOMPARE(w.memoEdit()->toPlainText(), QString("新的"));
    m_dm->db().setFailureInjector({});
    // With the injector removed, the same window saves what it still holds.
    w.okButton()->click();
    QCOMPARE(content(id), QByteArray("new"));
    QCOMPARE(stored(id, "F_memo1").toString(), QString("新的"));
}

void TstAttachmentsGui::unreadableFileRollsBack_data()
{
    QTest::addColumn<bool>("modify");
    QTest::addColumn<bool>("folder"); // a folder at the path, else a file without rights
    QTest::newRow("add, folder") << false << true;
    QTest::newRow("add, no read right") << false << false;
    QTest::newRow("modify, folder") << true << true;
    QTest::newRow("modify, no read right") << true << false;
}

void TstAttachmentsGui::unreadableFileRollsBack()
{
    QFETCH(bool, modify);
    QFETCH(bool, folder);
    const QString path = fileWith("锁住.pdf", "secret");
    qint64 id = 0;
    if (modify)
        id = addThroughWindow(fileWith("旧.pdf", "old"), "旧的");
    if (folder) {
        QFile::remove(path);
        QVERIFY(QDir().mkpath(path));
    } else {
        // Removes every permission. The probe then checks whether this user can still read the
        // file anyway.
        QFile::setPermissions(path, QFileDevice::Permissions());
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission (root)");
    }
    openList(kPageSql, 1);
    if (modify)
        selectRow(id);
    TfrmHTFJedit w(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
    w.prepare(modify ? SubRecordEdit::ModifyMode : SubRecordEdit::AddMode);
    // Chosen while it could be read, or typed.
    w.pathEdit()->setText(path);
    if (modify) {
        // In modify mode, browsing a readable file first marks a file chosen. The unreadable path
        // is then typed over it, so save tries to read the unreadable one.
        const QString readable = fileWith("可读.pdf", "readable");
        m_ui->queueFile(readable);
        w.browseButton()->click();
        w.pathEdit()->setText(path);
    }
    w.memoEdit()->setPlainText("不该保存");
    w.okButton()->click();
    QCOMPARE(m_ui->texts(), QStringList{"保存失败，请检测数据库连接！"});
    QCOMPARE(m_ui->lastKind(), int(mkError));
    // The error details must name the path, so the message points at the failing file.
    QVERIFY2(m_ui->lastDetails().contains(path), qPrintable(m_ui->lastDetails()));
    // Add leaves no row behind. Modify leaves the earlier row with its old memo and content.
    QCOMPARE(count(), modify ? 1 : 0);
    if (modify) {
        QCOMPARE(stored(id, "F_memo1").toString(), QString("旧的"));
        QCOMPARE(content(id), QByteArray("old"));
    }
    // Permissions are restored so the temporary folder can be removed afterwards.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void TstAttachmentsGui::browseCancelledOrTooLong()
{
    openList(kPageSql, 1);
    TfrmHTFJedit w(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
    w.prepare(SubRecordEdit::AddMode);
    w.pathEdit()->setText("typed");
    // An empty queued file acts as a cancelled dialog: browse returns false and leaves the typed
    // path and the chosen state as they were.
    m_ui->queueFile(QString());
    QVERIFY(!w.browse());
    QCOMPARE(w.pathEdit()->text(), QString("typed"));
    QVERIFY(!w.fileChosen());
    // A file name longer than its column is refused whole, never cut.
    const QString longName = QString(51, QChar(u'长')) + ".pdf";
    m_ui->queueFile(fileWith(longName, "x"));
    QVERIFY(!w.browse());
    QCOMPARE(m_ui->texts(), QStringList{"文件名称不能超过50个字符！"});
    QCOMPARE(w.pathEdit()->text(), QString("typed"));
    QVERIFY(w.nameEdit()->text().isEmpty());
    QVERIFY(!w.fileChosen());
}

void TstAttachmentsGui::openOriginalWhenItExists()
{
    const QString path = fileWith("合同 正本.pdf", "original");
    const qint64 id = addThroughWindow(path);
    openList(kPageSql, 1);
    selectRow(id);
    TfrmHTFJedit w(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
    w.prepare(SubRecordEdit::ModifyMode);
    w.openButton()->click();
    // An original that exists is opened in place, so no copy folder is created.
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    QVERIFY(!QFileInfo::exists(AttachmentStore::copyRoot()));
    // A blank path opens nothing.
    w.pathEdit()->setText("   ");
    w.openButton()->click();
    // The count stays at one and no message appears: the blank path is ignored without complaint.
    QCOMPARE(m_opened.size(), 1);
    QVERIFY(m_ui->messages().isEmpty());
}

void TstAttachmentsGui::openExtractsStoredCopy()
{
    const QString path = fileWith("合同.pdf", binaryBytes());
    const qint64 id = addThroughWindow(path);
    // The original is removed so that open has to use the stored content.
    QVERIFY(QFile::remove(path));
    openList(kPageSql, 1);
    selectRow(id);
    TfrmHTFJedit w(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
    w.prepare(SubRecordEdit::ModifyMode);
    w.openButton()->click();
    QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->texts().join('|')));
    QCOMPARE(m_opened.size(), 1);
    const QString copy = m_opened.first().toLocalFile();
    QCOMPARE(
        copy,
        QDir(AttachmentStore::copyRoot()).filePath(QString("attachments/%1/合同.pdf").arg(id)));
    // copyRoot lies under the TMPDIR that init pointed into the test's folder.
    QVERIFY(copy.startsWith(m_exe->file("tmp") + "/"));
    QCOMPARE(snapshotOf(copy).bytes, binaryBytes());
    // Only this user may look into the copies.
    QCOMPARE(QFileInfo(AttachmentStore::copyRoot()).permissions() &
                 (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
             QFileDevice::Permissions());
    // Extraction writes only into the copy folder and does not recreate the original.
    QVERIFY(!QFileInfo::exists(path));

    // Rewritten each time: an edited copy gets the stored content back.
    writeFile(copy, "edited");
    w.openButton()->click();
    QCOMPARE(m_opened.size(), 2);
    QCOMPARE(snapshotOf(copy).bytes, binaryBytes());
    // After the second open there is still one file: the copy is rewritten under the same name,
    // not added as a second file.
    QCOMPARE(QDir(QFileInfo(copy).path()).entryList(QDir::Files), QStringList{"合同.pdf"});
}

void TstAttachmentsGui::sameNameSeparateCopies()
{
    const qint64 a = insertRow("合同.pdf", "/gone/a/合同.pdf", QByteArray("first"));
    const qint64 b = insertRow("合同.pdf", "/gone/b/合同.pdf", QByteArray("second"));
    openList(kPageSql, 1);
    QStringList copies;
    for (qint64 id : {a, b}) {
        selectRow(id);
        TfrmHTFJedit w(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
        w.prepare(SubRecordEdit::ModifyMode);
        w.openButton()->click();
        copies << m_opened.last().toLocalFile();
    }
    QCOMPARE(m_opened.size(), 2);
    // Two rows with the same file name get different copies, because each folder is named by the
    // row's F_ID.
    QVERIFY(copies[0] != copies[1]);
    QCOMPARE(snapshotOf(copies[0]).bytes, QByteArray("first"));
    QCOMPARE(snapshotOf(copies[1]).bytes, QByteArray("second"));
}

void TstAttachmentsGui::storedNameStaysInItsFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("copyName");
    // The expected copy name is the name's last component, with backslashes also counting as
    // separators. ".." and a trailing slash leave no usable name and give "attachment". For the
    // blank row, the test replaces that expectation with the path's own name.
    QTest::newRow("parent") << "../x"
                            << "x";
    QTest::newRow("parents, backslashes") << "..\\..\\x.doc"
                                          << "x.doc";
    QTest::newRow("absolute") << "/etc/passwd"
                              << "passwd";
    QTest::newRow("dot dot") << ".."
                             << "attachment";
    QTest::newRow("trailing slash") << "x/"
                                    << "attachment";
    QTest::newRow("blank") << "  "
                           << "attachment";
    // Outer blanks are trimmed, and blanks inside the name are kept.
    QTest::newRow("blanks kept inside") << " 合同 正本.pdf "
                                        << "合同 正本.pdf";
}

void TstAttachmentsGui::storedNameStaysInItsFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, copyName);
    // The stored path does not exist, so opening always extracts the stored bytes.
    const qint64 id = insertRow(name, m_exe->file("gone.pdf"), QByteArray("bytes"));
    openList(kPageSql, 1);
    selectRow(id);
    TfrmHTFJedit w(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
    w.prepare(SubRecordEdit::ModifyMode);
    w.openButton()->click();
    QCOMPARE(m_opened.size(), 1);
    const QString folder =
        QDir(AttachmentStore::copyRoot()).filePath(QString("attachments/%1").arg(id));
    QString expectedName = copyName;
    // A blank name falls back on the path's own name.
    if (name.trimmed().isEmpty())
        expectedName = "gone.pdf";
    QCOMPARE(m_opened.first().toLocalFile(), folder + "/" + expectedName);
    QCOMPARE(snapshotOf(m_opened.first().toLocalFile()).bytes, QByteArray("bytes"));
    // Nothing was written outside the row's folder.
    QStringList outside;
    // Walks the whole executable folder. Files under data/ and config.ini belong to the fixture;
    // every other file must lie inside the row's copy folder.
    QDirIterator it(m_exe->path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (!f.startsWith(folder + "/") && !f.contains("/data/") && !f.endsWith("config.ini"))
            outside << f;
    }
    QCOMPARE(outside, QStringList());
    QCOMPARE(AttachmentStore::copyPath(id, name).isEmpty(), false);
    // For id 0, copyPath gives an empty path, whatever the name.
    QCOMPARE(AttachmentStore::copyPath(0, name), QString());
}

void TstAttachmentsGui::neitherFileNorContent()
{
    const QString gone = m_exe->file("gone/合同.pdf");
    // A null QVariant stores NULL content, so neither the file nor the bytes exist.
    const qint64 id = insertRow("合同.pdf", gone, QVariant());
    openList(kPageSql, 1);
    selectRow(id);
    TfrmHTFJedit w(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
    w.prepare(SubRecordEdit::ModifyMode);
    w.openButton()->click();
    QCOMPARE(m_ui->texts(),
             QStringList{QString("文件“%1”不存在，数据库中也没有保存该文件的内容！").arg(gone)});
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    QVERIFY(m_opened.isEmpty());
    QVERIFY(!QFileInfo::exists(AttachmentStore::copyPath(id, "合同.pdf")));

    // A record not saved yet stores nothing either, whatever row the list
    // stands on.
    const qint64 other = insertRow("别的.pdf", gone, QByteArray("other's"));
    openList(kPageSql, 1);
    selectRow(other);
    TfrmHTFJedit add(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
    add.prepare(SubRecordEdit::AddMode);
    add.pathEdit()->setText(gone);
    add.nameEdit()->setText("别的.pdf");
    // Earlier messages are cleared so that lastKind reflects only this click.
    m_ui->clear();
    add.openButton()->click();
    QCOMPARE(m_ui->lastKind(), int(mkInfo));
    QVERIFY(m_opened.isEmpty());
    // The selected row has content, but an add window must not extract another record's bytes.
    QVERIFY(!QFileInfo::exists(AttachmentStore::copyPath(other, "别的.pdf")));
}

void TstAttachmentsGui::listVariant()
{
    openList(kScreenSql, 0);
    // The list variant is built from the grid and its callback only, without any contract values.
    TfrmHTFJedit1 w({m_grid, reopen(kScreenSql, 0)});
    w.prepare(SubRecordEdit::AddMode);
    QCOMPARE(w.objectName(), QString("TfrmHTFJedit1"));
    QCOMPARE(w.windowTitle(), QString("合同附件 - 新增"));
    QVERIFY(!w.continuousAdd()->isChecked());
    // -1 means no contract is chosen yet.
    QCOMPARE(w.selectedContract(), -1);
    QStringList captions;
    for (QLabel* l : w.findChildren<QLabel*>())
        captions << l->text();
    // The list variant labels the person "经 手 人" and not "业务人员", unlike the page variant.
    QVERIFY(captions.contains("经 手 人："));
    QVERIFY(captions.contains("录入日期："));
    QVERIFY(!captions.contains("业务人员："));
    // No contract: refused.
    m_ui->queueFile(fileWith("a.pdf", "a"));
    w.browseButton()->click();
    w.okButton()->click();
    // Refused before any row is written, even though a file was chosen.
    QCOMPARE(m_ui->texts(), QStringList{"合同名称不能为空！"});
    QCOMPARE(count(), 0);

    ContractHeader header;
    header.cltID = 2;
    header.code = "HT-2";
    header.name = "维修合同";
    w.contractHeader()->setHeader(header);
    Clock::setNow(QDateTime(kToday, QTime(17, 45)));
    w.okButton()->click();
    QCOMPARE(count(), 1);
    const qint64 id = m_dm->QueryInt("SELECT max(F_ID) FROM t_FJrec");
    QCOMPARE(stored(id, "F_cltID").toInt(), 2);
    // The list variant enters the day only.
    QCOMPARE(stored(id, "F_editDate").toString(), QString("2024-05-20"));
    QCOMPARE(content(id), QByteArray("a"));

    // Modify moves the row to another contract and enters today again.
    Clock::setNow(QDateTime(kToday.addDays(2), QTime(8, 0)));
    openList(kScreenSql, 0);
    selectRow(id);
    TfrmHTFJedit1 again({m_grid, reopen(kScreenSql, 0)});
    again.prepare(SubRecordEdit::ModifyMode);
    QCOMPARE(again.selectedContract(), 2);
    // The header is filled from the row's contract: Lu is contract 2's employee.
    QCOMPARE(again.contractHeader()->edit("edtEmpName")->text(), QString("Lu"));
    header.cltID = 1;
    header.code = "HT-1";
    header.name = "供货合同";
    again.contractHeader()->setHeader(header);
    again.okButton()->click();
    QCOMPARE(stored(id, "F_cltID").toInt(), 1);
    // 2024-05-22 is kToday plus the two days set above.
    QCOMPARE(stored(id, "F_editDate").toString(), QString("2024-05-22"));
    // The content stays as it was, because no file was browsed during modify.
    QCOMPARE(content(id), QByteArray("a"));
}

// The detail page and the list screen read every column but the content.
void TstAttachmentsGui::listsCarryNoContent()
{
    insertRow("合同.pdf", "/gone/合同.pdf", binaryBytes());
    const QString sql = DetailStore::listSql(DetailStore::kAttachmentsPage);
    // The query itself must not name the content column, so no list carries the bytes.
    QVERIFY(!sql.contains("F_fileOLE", Qt::CaseInsensitive));
    QVERIFY(m_grid->open(m_dm->db(), sql, DetailStore::contractParams(1)));
    m_grid->model()->setColumnsFromFields();
    QCOMPARE(m_grid->model()->rowCount(), 1);
    QCOMPARE(m_grid->model()->columnOfField("F_fileOLE"), -1);
    for (const char* field : {"F_ID", "F_cltID", "F_fileName", "F_filePos", "F_fileExt", "F_memo1",
                              "F_empName", "F_editDate"})
        QVERIFY2(m_grid->model()->columnOfField(field) >= 0, field);
    QCOMPARE(m_grid->model()->value(0, "F_fileName").toString(), QString("合同.pdf"));
    // Other pages still read every column.
    QCOMPARE(DetailStore::listSql(2), QString("select * from t_ZXrec where F_cltID = :F_cltID"));
}

void TstAttachmentsGui::listUpToTodayTakesItsLastMinute()
{
    // Four rows around the default date range. Judging by the result, the range starts 2024-05-01
    // and runs through today's last minute: 23:59:00 on the 20th is included, while midnight of
    // the 21st and 23:59:59 on 30 April are left out.
    QVERIFY(
        m_dm->ExecSql("INSERT INTO t_FJrec(F_cltID, F_fileName, F_editDate) VALUES"
                      "(1, '今天最后', '2024-05-20 23:59:00'), (1, '明天', '2024-05-21 00:00:00'),"
                      "(1, '月初', '2024-05-01 00:00:00'), (1, '上月', '2024-04-30 23:59:59')"));
    std::unique_ptr<RecordListScreen> s(
        RecordListScreen::create(RecordListStore::Kind::Attachments));
    s->show();
    QVERIFY(s->dateTo()->isChecked());
    QCOMPARE(s->dateTo()->date(), kToday);
    QStringList names;
    for (int r = 0; r < s->grid()->model()->rowCount(); ++r)
        names << s->grid()->model()->value(r, "F_fileName").toString();
    // Rows come out in ascending order of entry date.
    QCOMPARE(names, (QStringList{"月初", "今天最后"}));
    QCOMPARE(s->grid()->model()->columnOfField("F_fileOLE"), -1);
}

void TstAttachmentsGui::screenshots()
{
    SCREENSHOTS_ONLY();
    const QString path = fileWith("施工图纸-总平面.dwg", "drawing");
    openList(kPageSql, 1);
    TfrmHTFJedit w(m_grid, contractValues(1), nullptr, reopen(kPageSql, 1));
    w.prepare(SubRecordEdit::AddMode);
    m_ui->queueFile(path);
    w.browseButton()->click();
    w.memoEdit()->setPlainText("总平面图，第三版，甲方已确认。");
    w.show();
    // Waits until the window is exposed, so the grabbed image shows the drawn window.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    saveScreenshot(&w, "TfrmHTFJedit-add");

    const qint64 id = insertRow("合同正本.pdf", "/srv/合同/合同正本.pdf", QByteArray("pdf"));
    openList(kScreenSql, 0);
    selectRow(id);
    TfrmHTFJedit1 w1({m_grid, reopen(kScreenSql, 0)});
    w1.prepare(SubRecordEdit::ModifyMode);
    w1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w1));
    saveScreenshot(&w1, "TfrmHTFJedit1-modify");
}

// QTEST_MAIN creates a full application object, which these widget windows need, unlike the
// guiless main of the path test.
QTEST_MAIN(TstAttachmentsGui)
#include "tst_attachments_gui.moc"
