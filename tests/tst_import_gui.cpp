/*
 * Qt Test GUI tests that drive ImportWizard through its four pages: choose a file, pick a sheet,
 * map headings and preview the rows. They check what reaches the database through TdmData. Every
 * test starts from a fresh data fixture built by init and removed by cleanup. ScriptedDialogs
 * supplies file picks, yes/no answers and progress cancellations, and records every message and
 * progress window. toPreview is the shared route to the preview page. A QCOMPARE inside it only
 * leaves the helper, so each caller checks QTest::currentTestFailed before going on.
 */
#include "browser/MainCommands.h"
#include "browser/TFrmMain.h"
#include "common/DataGrid.h"
#include "common/FieldValueDialog.h"
#include "contracts/TfrmContractEdit.h"
#include "data/TdmData.h"
#include "maintenance/ImportWizard.h"
#include "operators/LoginService.h"
#include "platform/ScriptedDialogs.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

// The import wizard: its four pages, rejected cells that keep "完成" from
// writing, corrections in the preview and the main window's commands.
class TstImportGui : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Modal windows left open by a failed step are closed before the fixture they may use is torn
    // down.
    void cleanup();

    void fourPagesWriteTheRows();
    void unreadableFileStaysOnFirstPage();
    void eachSheetReadWhenChosen();
    void rejectedCellsKeepFinishFromWriting();
    void batchChangeFixesAColumn();
    void deletingTheBadRow();
    void missingHeadingIsNamed();
    void goingBackRebuildsThePreview();
    void cancelWritesNothing();
    void stoppedJobsWriteNothing();
    void nothingToWriteIsNoSuccess();
    void mainWindowReadsTheListAgain();
    void screenshots();

private:
    // Always writes to the same in.csv, so each call replaces the previous file; the sheet list
    // then shows a single sheet named "in".
    QString writeCsv(const QByteArray& bytes);
    void toPreview(ImportWizard& wizard, const QString& file);
    int count(const QString& table);

    // Filled by openDataFixture in init and released by closeDataFixture in cleanup; null outside
    // a test.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

namespace {

// Three data lines, one of them blank: the preview shows 3 rows but only 2 contracts are written,
// and "2024/2/1" is stored as 2024-02-01.
const char* kGood = "合同编号,合同名称,签订日期,合同金额\n"
                    "HT-1,甲,2024-01-15,10\n"
                    "\n"
                    "HT-2,乙,2024/2/1,20\n";

// The heading is row 1, so "abc" in the amount sits on row 3 (preview index 1) and "明天" in the
// date on row 4 (preview index 2); both are rejected.
const char* kBad = "合同编号,合同名称,签订日期,合同金额\n"
                   "HT-1,甲,2024-01-15,10\n"
                   "HT-2,乙,2024/2/1,abc\n"
                   "HT-3,丙,明天,30\n";

// The preview column headed by a caption.
int columnOf(QTableView* view, const QString& caption)
{
    // Linear scan of the horizontal header; returns -1 when no caption matches, which makes the
    // callers' index() invalid.
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        if (view->model()->headerData(c, Qt::Horizontal).toString() == caption)
            return c;
    }
    return -1;
}

} // namespace

void TstImportGui::init()
{
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
}

void TstImportGui::cleanup()
{
    closeModalWindows();
    closeDataFixture(m_exe, m_ui, m_dm);
}

QString TstImportGui::writeCsv(const QByteArray& bytes)
{
    const QString path = m_exe->file(QStringLiteral("in.csv"));
    writeFile(path, bytes);
    return path;
}

int TstImportGui::count(const QString& table)
{
    // The table name is spliced into the SQL text, so only literal table names are passed.
    return m_dm->db().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
}

void TstImportGui::toPreview(ImportWizard& wizard, const QString& file)
{
    // The queued path is what the browse dialog returns, and the file edit must show it.
    m_ui->queueFile(file);
    wizard.findChild<QPushButton*>(QStringLiteral("btnBrowse"))->click();
    QCOMPARE(wizard.findChild<QLineEdit*>(QStringLiteral("edtFile"))->text(), file);
    auto* next = wizard.findChild<QPushButton*>(QStringLiteral("btnNext"));
    // Each click moves one page, 0 to 1 to 2 to 3; on the last page the same button turns into
    // "完成" and then writes instead of moving.
    next->click();
    QCOMPARE(wizard.step(), 1);
    next->click();
    QCOMPARE(wizard.step(), 2);
    next->click();
    QCOMPARE(wizard.step(), 3);
    QCOMPARE(next->text(), QStringLiteral("完成"));
    QCOMPARE(wizard.findChild<QLabel*>(QStringLiteral("lblPage"))->text(),
             QStringLiteral("结果预览"));
}

void TstImportGui::fourPagesWriteTheRows()
{
    ImportWizard wizard(QStringLiteral("contract"));
    // The sample sheet depends on the table: sample1.xls for contract, sample2.xls for client.
    QVERIFY(wizard.samplePath().endsWith(QLatin1String("/sample1.xls")));
    QVERIFY(!wizard.findChild<QPushButton*>(QStringLiteral("btnPrev"))->isEnabled());
    toPreview(wizard, writeCsv(kGood));
    if (QTest::currentTestFailed())
        return;
    auto* sheets = wizard.findChild<QListWidget*>(QStringLiteral("lstSheets"));
    QCOMPARE(sheets->count(), 1);
    QCOMPARE(sheets->item(0)->text(), QStringLiteral("in"));
    auto* mapping = wizard.findChild<QTableWidget*>(QStringLiteral("gridMapping"));
    QCOMPARE(mapping->item(0, 0)->text(), QStringLiteral("合同编号"));
    QCOMPARE(qobject_cast<QComboBox*>(mapping->cellWidget(0, 1))->currentText(),
             QStringLiteral("合同编号"));
    auto* preview = wizard.findChild<QTableView*>(QStringLiteral("gridPreview"));
    // The blank line counts as a preview row (3), yet only 2 contracts are written further down.
    QCOMPARE(preview->model()->rowCount(), 3);
    QVERIFY(wizard.problemTexts().isEmpty());

    // "完成" on page 3 writes the rows, shows the success text and accepts the dialog.
    wizard.findChild<QPushButton*>(QStringLiteral("btnNext"))->click();
    QCOMPARE(m_ui->lastText(), QStringLiteral("导入非常成功，请检查资料表核对！"));
    QVERIFY(wizard.written());
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(count(QStringLiteral("Contract")), 2);
    QCOMPARE(m_dm->db()
                 .scalar(QStringLiteral("SELECT F_date FROM Contract WHERE F_code = 'HT-2'"))
                 .toString(),
             QStringLiteral("2024-02-01"));

    // An imported contract opens in the contract window with its link number.
    const qint64 id = m_dm->db()
                          .scalar(QStringLiteral("SELECT F_ID FROM Contract WHERE F_code = 'HT-2'"))
                          .toLongLong();
    // The imported row must have a positive link number, which the edit window has to show.
    const int link =
        m_dm->db()
            .scalar(QStringLiteral("SELECT F_cltID FROM Contract WHERE F_code = 'HT-2'"))
            .toInt();
    QVERIFY(link > 0);
    // Opened in modify mode by F_ID, the window loads the imported row.
    TfrmContractEdit edit(TfrmContractEdit::ModeModify, id);
    QVERIFY(edit.isLoaded());
    QCOMPARE(edit.linkNumber(), link);
    QCOMPARE(edit.findChild<QLineEdit*>(QStringLiteral("edtCode"))->text(), QStringLiteral("HT-2"));
    QCOMPARE(edit.findChild<QLineEdit*>(QStringLiteral("edtName"))->text(), QStringLiteral("乙"));
}

void TstImportGui::eachSheetReadWhenChosen()
{
    // Only the chosen sheet is read and shown; choosing another replaces it.
    ImportWizard wizard(QStringLiteral("contract"));
    // IMPORT_FIXTURES gives the directory of ready-made spreadsheet files.
    m_ui->queueFile(QStringLiteral(IMPORT_FIXTURES "/handmade.xlsx"));
    wizard.findChild<QPushButton*>(QStringLiteral("btnBrowse"))->click();
    wizard.findChild<QPushButton*>(QStringLiteral("btnNext"))->click();
    QCOMPARE(wizard.step(), 1);
    auto* sheets = wizard.findChild<QListWidget*>(QStringLiteral("lstSheets"));
    auto* grid = wizard.findChild<QTableView*>(QStringLiteral("gridSheet"));
    QCOMPARE(sheets->count(), 2);
    QCOMPARE(grid->model()->rowCount(), 4); // below the headings
    QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("内联文字"));
    // The second sheet has a heading row and no data, so the grid empties; going back to sheet 0
    // reloads its rows.
    sheets->setCurrentRow(1);
    QCOMPARE(grid->model()->rowCount(), 0);
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("只是说明"));
    sheets->setCurrentRow(0);
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("A&B-1"));
    // Reading either sheet shows no message.
    QVERIFY(m_ui->messages().isEmpty());
}

void TstImportGui::unreadableFileStaysOnFirstPage()
{
    ImportWizard wizard(QStringLiteral("contract"));
    // The path points to a file that does not exist, so next() stays on page 0 and asks for a
    // source file.
    wizard.findChild<QLineEdit*>(QStringLiteral("edtFile"))
        ->setText(m_exe->file(QStringLiteral("nothing.xlsx")));
    wizard.next();
    QCOMPARE(wizard.step(), 0);
    QCOMPARE(m_ui->lastText(), QStringLiteral("请选择要导入的excel源文件！"));
    // A file that is no spreadsheet at all.
    const QString text = m_exe->file(QStringLiteral("not.xlsx"));
    // A text file with a spreadsheet extension is refused too; only the page is checked, not the
    // message.
    writeFile(text, "plain text");
    wizard.findChild<QLineEdit*>(QStringLiteral("edtFile"))->setText(text);
    wizard.next();
    QCOMPARE(wizard.step(), 0);
}

void TstImportGui::rejectedCellsKeepFinishFromWriting()
{
    ImportWizard wizard(QStringLiteral("contract"));
    toPreview(wizard, writeCsv(kBad));
    if (QTest::currentTestFailed())
        return;
    const QStringList problems = wizard.problemTexts();
    // Two problems, one per bad cell; the date problem is matched by prefix only, since its reason
    // text is not fixed.
    QCOMPARE(problems.size(), 2);
    QCOMPARE(problems.at(0), QStringLiteral("第 3 行 合同金额: 不是数字"));
    QVERIFY(problems.at(1).startsWith(QStringLiteral("第 4 行 签订日期: ")));
    QCOMPARE(wizard.findChild<QListWidget*>(QStringLiteral("lstProblems"))->count(), 2);
    auto* preview = wizard.findChild<QTableView*>(QStringLiteral("gridPreview"));
    const int amount = columnOf(preview, QStringLiteral("合同金额"));
    const int date = columnOf(preview, QStringLiteral("签订日期"));
    // A rejected cell carries a background; the date on the same row (2024/2/1) is valid and has
    // none.
    QVERIFY(preview->model()->index(1, amount).data(Qt::BackgroundRole).isValid());
    QVERIFY(!preview->model()->index(1, date).data(Qt::BackgroundRole).isValid());

    wizard.findChild<QPushButton*>(QStringLiteral("btnNext"))->click();
    // The message counts the remaining errors (2), nothing is written and the wizard stays on the
    // preview.
    QVERIFY(m_ui->lastText().startsWith(QStringLiteral("还有 2 处错误")));
    QCOMPARE(count(QStringLiteral("Contract")), 0);
    QCOMPARE(wizard.step(), 3);

    // Corrected in the preview, the rows go in.
    QVERIFY(preview->model()->setData(preview->model()->index(1, amount), "20", Qt::EditRole));
    QVERIFY(
        preview->model()->setData(preview->model()->index(2, date), "2024年3月1日", Qt::EditRole));
    QVERIFY(wizard.problemTexts().isEmpty());
    wizard.findChild<QPushButton*>(QStringLiteral("btnNext"))->click();
    QCOMPARE(count(QStringLiteral("Contract")), 3);
    // Each of the 3 rows gets its own link number.
    QCOMPARE(
        m_dm->db().scalar(QStringLiteral("SELECT count(DISTINCT F_cltID) FROM Contract")).toInt(),
        3);
}

void TstImportGui::batchChangeFixesAColumn()
{
    ImportWizard wizard(QStringLiteral("contract"));
    toPreview(wizard, writeCsv(kBad));
    if (QTest::currentTestFailed())
        return;
    auto* preview = wizard.findChild<QTableView*>(QStringLiteral("gridPreview"));
    // Nothing chosen: the hint.
    wizard.batchChangeColumn();
    QVERIFY(m_ui->lastText().startsWith(QStringLiteral("请选中要更新的行")));

    const int amount = columnOf(preview, QStringLiteral("合同金额"));
    // Rows 1 and 2 of the amount column are selected; row 0 stays out.
    preview->setCurrentIndex(preview->model()->index(1, amount));
    preview->selectionModel()->select(preview->model()->index(1, amount),
                                      QItemSelectionModel::Select);
    preview->selectionModel()->select(preview->model()->index(2, amount),
                                      QItemSelectionModel::Select);
    bool stepped = false;
    // The handler runs when the next modal window opens; the value edit starts out holding the
    // field name mapped to the amount column.
    onModal([&](QWidget* w) {
        auto* dialog = qobject_cast<FieldValueDialog*>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->valueEdit()->text(), QStringLiteral("F_totalPrice"));
        dialog->valueEdit()->setText(QStringLiteral("99"));
        QVERIFY(dialog->tryAccept());
        stepped = true;
    });
    wizard.batchChangeColumn();
    // stepped proves the dialog actually opened.
    QVERIFY(stepped);
    QCOMPARE(preview->model()->index(1, amount).data().toString(), QStringLiteral("99"));
    QCOMPARE(preview->model()->index(2, amount).data().toString(), QStringLiteral("99"));
    // Unselected cells keep their values: row 0 stays 10, and the rejected date on row 4 still
    // counts as 1 problem.
    QCOMPARE(preview->model()->index(0, amount).data().toString(), QStringLiteral("10"));
    QCOMPARE(wizard.problemTexts().size(), 1); // the date of row 4 is left
}

void TstImportGui::deletingTheBadRow()
{
    ImportWizard wizard(QStringLiteral("contract"));
    toPreview(wizard, writeCsv(kBad));
    if (QTest::currentTestFailed())
        return;
    auto* preview = wizard.findChild<QTableView*>(QStringLiteral("gridPreview"));
    // Whole rows 1 and 2, the two rows holding rejected cells, are selected.
    preview->selectionModel()->select(preview->model()->index(1, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    preview->selectionModel()->select(preview->model()->index(2, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_ui->queueAnswer(2); // no: nothing removed
    wizard.deleteSelectedRows();
    QCOMPARE(m_ui->lastText(), QStringLiteral("真的要删除当前选中的多行数据吗？"));
    QCOMPARE(preview->model()->rowCount(), 3);
    // Answer 1 confirms: both rows go, leaving 1 row and no problems.
    m_ui->queueAnswer(1);
    wizard.deleteSelectedRows();
    QCOMPARE(preview->model()->rowCount(), 1);
    QVERIFY(wizard.problemTexts().isEmpty());
    // next() on the preview page writes, like clicking "完成".
    wizard.next();
    QCOMPARE(count(QStringLiteral("Contract")), 1);
}

void TstImportGui::missingHeadingIsNamed()
{
    // The cfg_import row for F_status is changed before the wizard is built, so the wizard reads
    // the changed row.
    QVERIFY(m_dm->ExecSql("UPDATE cfg_import SET F_Field = '状态' WHERE F_tablename = 'contract' "
                          "AND S_Field = 'F_status'"));
    ImportWizard wizard(QStringLiteral("contract"));
    toPreview(wizard, writeCsv(kGood));
    if (QTest::currentTestFailed())
        return;
    // QVERIFY2 prints the label's actual text if the check fails.
    QVERIFY2(wizard.findChild<QLabel*>(QStringLiteral("lblMissing"))
                 ->text()
                 .contains(QStringLiteral("合同状态")),
             qPrintable(wizard.findChild<QLabel*>(QStringLiteral("lblMissing"))->text()));
}

void TstImportGui::goingBackRebuildsThePreview()
{
    ImportWizard wizard(QStringLiteral("contract"));
    toPreview(wizard, writeCsv(kBad));
    if (QTest::currentTestFailed())
        return;
    auto* preview = wizard.findChild<QTableView*>(QStringLiteral("gridPreview"));
    // One of the two problems is corrected in the preview, leaving 1.
    QVERIFY(preview->model()->setData(
        preview->model()->index(1, columnOf(preview, QStringLiteral("合同金额"))), "20",
        Qt::EditRole));
    QCOMPARE(wizard.problemTexts().size(), 1);
    wizard.previous();
    QCOMPARE(wizard.step(), 2);
    // Unmapping the amount on page 3 takes its problem away.
    auto* mapping = wizard.findChild<QTableWidget*>(QStringLiteral("gridMapping"));
    // Finds the mapping row whose source heading is the amount column.
    int amountRow = -1;
    for (int r = 0; r < mapping->rowCount(); ++r) {
        if (mapping->item(r, 0)->text() == QStringLiteral("合同金额"))
            amountRow = r;
    }
    QVERIFY(amountRow >= 0);
    // Coming forward rebuilds the preview from the file, so the edit made before is lost and both
    // problems return.
    wizard.next();
    QCOMPARE(wizard.problemTexts().size(), 2); // the correction is gone with the old preview
    wizard.previous();
    // With the amount column unmapped, only the date problem on row 4 remains: 1.
    qobject_cast<QComboBox*>(mapping->cellWidget(amountRow, 1))->setCurrentIndex(0);
    wizard.next();
    QCOMPARE(wizard.problemTexts().size(), 1);
}

void TstImportGui::cancelWritesNothing()
{
    // The client import uses its own sample and target table.
    ImportWizard wizard(QStringLiteral("client"));
    QVERIFY(wizard.samplePath().endsWith(QLatin1String("/sample2.xls")));
    toPreview(wizard, writeCsv("单位编码,单位名称\nC1,甲\n"));
    if (QTest::currentTestFailed())
        return;
    // Cancelling rejects the dialog without writing a single Client row.
    wizard.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    QVERIFY(!wizard.written());
    QCOMPARE(count(QStringLiteral("Client")), 0);
}

void TstImportGui::stoppedJobsWriteNothing()
{
    // Stopped while the sheet is read: the wizard stays on its first page.
    ImportWizard wizard(QStringLiteral("contract"));
    const QString file = writeCsv(kGood);
    m_ui->queueFile(file);
    wizard.findChild<QPushButton*>(QStringLiteral("btnBrowse"))->click();
    // The progress window is scripted to be cancelled after one step, so reading the sheet stops
    // and the wizard stays on page 0.
    m_ui->queueCancelAfter(1);
    auto* next = wizard.findChild<QPushButton*>(QStringLiteral("btnNext"));
    next->click();
    QCOMPARE(wizard.step(), 0);
    // Exactly one progress window was shown, cancelled and then finished.
    QCOMPARE(m_ui->progresses().size(), 1);
    QCOMPARE(m_ui->progresses().first().title, QStringLiteral("Excel 数据导入"));
    QVERIFY(m_ui->progresses().first().cancelled);
    QVERIFY(m_ui->progresses().first().finished);

    // Stopped while the rows are written: nothing is kept, the preview stays
    // for another try.
    toPreview(wizard, file);
    if (QTest::currentTestFailed())
        return;
    // Clearing the recorded messages and progress keeps the next checks to this click alone.
    m_ui->clear();
    m_ui->queueCancelAfter(1);
    next->click();
    // A cancelled write shows this one message and nothing else.
    QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("导入已取消，没有写入任何数据。")});
    QCOMPARE(m_ui->progresses().size(), 1);
    QVERIFY(m_ui->progresses().first().cancellable);
    QVERIFY(m_ui->progresses().first().cancelled);
    QCOMPARE(wizard.step(), 3);
    QVERIFY(!wizard.written());
    QCOMPARE(count(QStringLiteral("Contract")), 0);
    // A depth of 0 and no rows show that the write transaction was closed and nothing kept.
    QCOMPARE(m_dm->db().transactionDepth(), 0);

    m_ui->clear();
    // Without a scripted cancel, the same preview now writes both rows, and the progress ends at 2
    // done.
    next->click();
    QVERIFY(wizard.written());
    QCOMPARE(count(QStringLiteral("Contract")), 2);
    QCOMPARE(m_ui->progresses().first().lastDone, qint64(2));
}

void TstImportGui::nothingToWriteIsNoSuccess()
{
    // Every row without code and name: "完成" must not report a success.
    ImportWizard wizard(QStringLiteral("contract"));
    // Both rows lack code and name and carry only an amount.
    toPreview(wizard, writeCsv("合同编号,合同名称,合同金额\n,,10\n,,20\n"));
    if (QTest::currentTestFailed())
        return;
    wizard.findChild<QPushButton*>(QStringLiteral("btnNext"))->click();
    // Only this message appears; the wizard stays on page 3 and writes nothing.
    QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("没有可导入的数据行，请检查对应字段！")});
    QCOMPARE(wizard.step(), 3);
    QVERIFY(!wizard.written());
    QCOMPARE(count(QStringLiteral("Contract")), 0);
}

void TstImportGui::mainWindowReadsTheListAgain()
{
    // An admin session is set up before the main window applies it and is shown.
    EstablishSession(*m_dm, "admin");
    TFrmMain main;
    main.ApplySession();
    main.PrepareFirstShow();
    main.show();
    // The contract list starts empty.
    QCOMPARE(main.contractGrid()->model()->rowCount(), 0);
    const QString file = writeCsv(kGood);
    bool stepped = false;
    onModal([&](QWidget* w) {
        auto* wizard = qobject_cast<ImportWizard*>(w);
        QVERIFY(wizard);
        // The file is typed in directly; four next() calls move through pages 0 to 3 and the
        // fourth one writes.
        wizard->findChild<QLineEdit*>(QStringLiteral("edtFile"))->setText(file);
        for (int i = 0; i < 4; ++i)
            wizard->next();
        stepped = true;
    });
    // Triggering action 501 opens the wizard modally, and the handler above runs inside it.
    main.commands()->action(501)->trigger();
    QVERIFY(stepped);
    // Once the wizard closes, the main window reloads its list and shows the 2 new contracts.
    QCOMPARE(main.contractGrid()->model()->rowCount(), 2);
}

void TstImportGui::screenshots()
{
    SCREENSHOTS_ONLY();
    ImportWizard wizard(QStringLiteral("contract"));
    wizard.show();
    saveScreenshot(&wizard, "import-1-prepare");
    // The preview is reached with the bad file, then two steps back give the source page; forward
    // steps give the mapping page and the preview with rejected cells.
    toPreview(wizard, writeCsv(kBad));
    wizard.previous();
    wizard.previous();
    saveScreenshot(&wizard, "import-2-source");
    wizard.next();
    saveScreenshot(&wizard, "import-3-mapping");
    wizard.next();
    saveScreenshot(&wizard, "import-4-preview-rejected");
}

// QTEST_MAIN provides main() with an application object; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstImportGui)
#include "tst_import_gui.moc"
