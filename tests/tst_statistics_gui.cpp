/*
 * Drives the statistic screens through Qt Test against a small seeded database under a fixed
 * clock. init seeds three contracts and their receipts, reminders, execution notes, changes, goods
 * and shipments, then establishes an admin session. Each test opens a screen by its kind, triggers
 * the query command and checks the grid model, status panels, command enabling, colours and period
 * text. cleanup removes the failure injector, tree and picker hooks and print preview runner
 * before closing the fixture and resetting the clock. Print tests send previews to a temporary PDF
 * and read back its text; screenshot tests switch to the demo database.
 */
#include "codes/TDLGenterCaption.h"
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/GridPrint.h"
#include "common/PickerRegistry.h"
#include "data/Formats.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/Language.h"
#include "platform/ScriptedDialogs.h"
#include "statistics/StatisticScreen.h"
#include "support/GuiTestSupport.h"
#include "support/MarkingTranslator.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>

using Kind = StatisticStore::Kind;

namespace {

// The fixed day every test runs on. init sets the clock to 9:00 on it, so the date pickers show
// 2024-05-01 and this day, and the family_data "month" period starts on the first of May.
const QDate kToday(2024, 5, 20);

QStringList outputCommands()
{
    // Commands that need rows. family expects each of them disabled before the first query, while
    // only tbQuery is enabled.
    return {"tbFirst", "tbPrior", "tbNext", "tbLast", "tbPrint", "tbDesign", "tbExport"};
}

} // namespace

// The statistic screens as one family: caption, layout, buttons, paging,
// count, export title, print period; the receipts detail's signs and
// colours, the change screen's period, the shipment lines, a failed query.
class TstStatisticsGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void family_data();
    void family();
    void paging();
    void receiptsDetailSignsColoursAndDates();
    void totalsRowsRed();
    void changesPeriod();
    void shipmentLinesFollowTheShipment();
    void failedQueryKeepsTheRows_data();
    void failedQueryKeepsTheRows();
    void criteriaFromControls();
    void pickers();
    void printFormatTwoPrintsThePeriod();
    void printFormatOnePreviewsTheRows_data();
    void printFormatOnePreviewsTheRows();
    void captionsTranslatedWhereShown();

    void screenshotsOnDemoData();
    void screenshotInEnglish();

private:
    // Creates the screen for the kind, shows it and hands ownership to the caller, so the window
    // is destroyed when the test's pointer leaves scope.
    std::unique_ptr<StatisticScreen> open(Kind kind);
    void pictureScreen(Kind kind, const QString& name);
    // direction goes into F_SFflag. init passes -1 only for HT-2, which the receipts tests then
    // expect negated and red.
    void addContract(int cltID, const QString& code, int direction, const QString& emp = "张三");

    // All three pointers are filled by openDataFixture in init and released by closeDataFixture in
    // cleanup.
    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

void TstStatisticsGui::initTestCase()
{
    // Makes QStandardPaths resolve to test locations for the whole run, so nothing is written to
    // the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TstStatisticsGui::init()
{
    // The clock is set before the fixture opens, so everything read afterwards sees kToday.
    Clock::setNow(QDateTime(kToday, QTime(9, 0)));
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
    addContract(1, "HT-1", 1);
    addContract(2, "HT-2", -1);
    addContract(3, "HT-3", 1);
    // Receipts: HT-1 has a 1900-08-14 due date and HT-2 a 1900-08-14 received date, which the
    // receipts test expects to display blank; HT-3 has every amount and date set.
    QVERIFY(m_dm->ExecSql(
        "INSERT INTO t_SKrec(F_cltID,F_date,F_YSprice,F_YSdate,F_SKprice,F_SKdate,F_KPprice) "
        "VALUES(1,'2024-05-02',10,'1900-08-14',8,'2024-05-03',5),"
        "(2,'2024-05-04',20,'2024-05-04',15,'1900-08-14',12),"
        "(3,'2024-05-06',30,'2024-05-06',30,'2024-05-06',30)"));
    // One reminder per contract, so the reminders screen lists three rows.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_TXrec(F_cltID,F_awokeDate,F_caption,F_editDate) "
                          "VALUES(1,'2024-05-10','催款','2024-05-01 10:00:00'),"
                          "(2,'2024-05-11','交货','2024-05-01 11:00:00'),"
                          "(3,'2024-05-12','验收','2024-05-01 12:00:00')"));
    // Execution notes dated 1, 2 and 3 May. criteriaFromControls filters them by text and by
    // from-date.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_ZXrec(F_cltID,F_ZXdate,F_ZXmem,F_empName) "
                          "VALUES(1,'2024-05-01','进场','张三'),(2,'2024-05-02','施工','张三'),"
                          "(3,'2024-05-03','完工','张三')"));
    // Changes dated March, April and May 2024, all with 1900-08-14 approval dates. changesPeriod
    // narrows them by change date and then by approval date.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_BGrec(F_cltID,F_HTcode,F_BGdate,F_PZdate) "
                          "VALUES(1,'HT-1','2024-03-01','1900-08-14'),"
                          "(2,'HT-2','2024-04-01','1900-08-14'),"
                          "(3,'HT-3','2024-05-01','1900-08-14')"));
    // Ordered goods to compare with the shipped lines below. G2 is ordered 4 and shipped 5, and G9
    // is shipped without being ordered, so both end up red in the shipment totals.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_GDrec(F_cltID,F_GDcode,F_GDname,F_amount,F_totalprice) "
                          "VALUES(1,'G1','钢管',10,50),(2,'G2','钢板',4,8),(3,'G3','螺栓',6,6)"));
    // One shipment per contract. Their lines follow: FH-1 carries G1 and G9, FH-2 and FH-3 one
    // line each.
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHrec(F_cltID,F_code,F_FHdate,F_SHdate,F_editDate) "
                          "VALUES(1,'FH-1','2024-05-02','1900-08-14','2024-05-02'),"
                          "(2,'FH-2','2024-05-03','1900-08-14','2024-05-03'),"
                          "(3,'FH-3','2024-05-04','1900-08-14','2024-05-04')"));
    QVERIFY(m_dm->ExecSql("INSERT INTO t_FHdetail(F_code,F_GDcode,F_GDname,F_amount,"
                          "F_totalprice) VALUES('FH-1','G1','钢管',4,20),('FH-1','G9','杂',1,1),"
                          "('FH-2','G2','钢板',5,10),('FH-3','G3','螺栓',6,6)"));
    // The session is set up after the data is in place. Clearing the scripted dialogs drops
    // anything recorded during setup, so a test's messages() counts only its own.
    EstablishSession(*m_dm, "admin");
    m_ui->clear();
}

void TstStatisticsGui::cleanup()
{
    // Hooks are reset before the fixture closes. Several of them capture test locals by reference,
    // such as treeMode and answer in pickers, and those locals are gone once the test returns.
    m_dm->db().setFailureInjector({});
    setPickTreeNodeHook({});
    PickerRegistry::set(PickerRegistry::CounterpartName, {});
    PickerRegistry::set(PickerRegistry::ProjectCode, {});
    setPrintPreviewRunner({});
    // Closes any dialog a test left open before its data goes away.
    closeModalWindows();
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

void TstStatisticsGui::addContract(int cltID, const QString& code, int direction,
                                   const QString& emp)
{
    // Values are bound by name. Every contract gets the same date, price and parties, and the
    // begin and end dates the print test expects never to appear in printed text.
    QVERIFY(m_dm->ExecSql("INSERT INTO Contract(F_cltID,F_code,F_name,F_empName,F_SFflag,"
                          "F_GDflag,F_date,F_totalPrice,F_client1,F_client2,F_beginDate,"
                          "F_endDate) VALUES(:id,:code,:name,:emp,:dir,0,'2024-05-01',100,"
                          "'甲公司','乙公司','1900-08-14','3000-08-14')",
                          {{":id", cltID},
                           {":code", code},
                           {":name", code + "合同"},
                           {":emp", emp},
                           {":dir", direction}}));
}

std::unique_ptr<StatisticScreen> TstStatisticsGui::open(Kind kind)
{
    // create hands back a new screen, which the unique_ptr owns from here on.
    std::unique_ptr<StatisticScreen> w(StatisticScreen::create(kind));
    w->show();
    return w;
}

void TstStatisticsGui::family_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("exportTitle");
    QTest::addColumn<int>("rows");
    // Object name of a CheckedDate to tick before reading the period text. An empty string means
    // tick nothing.
    QTest::addColumn<QString>("tick"); // a picker ticked before the query ("" none)
    QTest::addColumn<QString>("period");

    // Expected period when only dtpFrom is ticked: from the month's first day to the unbounded end
    // text.
    const QString month = "统计日期：自 2024年05月01日 至 记帐最后一天";
    // Starts a data row named after the class and returns a pointer to its stream, so *row(...) <<
    // ... appends the remaining columns. Most screens list three rows. Counterpart totals give 2,
    // and shipment totals give 4 (G1, G2, G3, G9). The goods screens' export title says 标的 while
    // their caption says 货品. The changes screen ticks nothing and expects the whole of 2024.
    auto row = [](Kind k, const char* cls) { return &(QTest::newRow(cls) << int(k) << cls); };
    *row(Kind::SKdetail, "TfrmSKdetailTJ") << "合同收款明细统计列表"
                                           << "skdetailtj"
                                           << "合同收款明细统计列表" << 3 << "dtpFrom" << month;
    *row(Kind::SKtotal, "TfrmSKtotalTJ") << "合同收款汇总统计列表"
                                         << "sktotaltj"
                                         << "合同收款汇总统计列表" << 3 << "dtpFrom" << month;
    *row(Kind::KHSKtotal, "TfrmKHSKtotalTJ")
        << "客户合同收款汇总统计列表"
        << "khsktotaltj"
        << "客户合同收款汇总统计列表" << 2 << "dtpFrom" << month;
    *row(Kind::TXdetail, "TfrmTXdetailTJ") << "合同提醒统计列表"
                                           << "txdetailtj"
                                           << "合同提醒统计列表" << 3 << "dtpFrom" << month;
    *row(Kind::ZXdetail, "TfrmZXdetailTJ") << "合同执行情况统计列表"
                                           << "zxdetailtj"
                                           << "合同执行情况统计列表" << 3 << "dtpFrom" << month;
    *row(Kind::BGdetail, "TfrmBGdetailTJ") << "合同变更记录查询统计列表"
                                           << "bgdetailtj"
                                           << "合同变更记录查询统计列表" << 3 << ""
                                           << "日    期：自 2024年01月01日 至 2024年12月31日";
    *row(Kind::HTBDdetail, "TfrmHTBDdetailTJ") << "合同货品明细统计列表"
                                               << "HTBDdetailTJ"
                                               << "合同标的明细统计列表" << 3 << "dtpFrom" << month;
    *row(Kind::HTBDtotal, "TfrmHTBDtotalTJ") << "合同货品汇总统计列表"
                                             << "HTBDtotalTJ"
                                             << "合同标的汇总统计列表" << 3 << "dtpFrom" << month;
    *row(Kind::HTFHdetail, "TfrmHTFHdetailTJ") << "合同发货明细统计列表"
                                               << "HTFHdetailTJ1"
                                               << "合同发货明细统计列表" << 3 << "dtpFrom" << month;
    *row(Kind::HTFHtotal, "TfrmHTFHtotalTJ") << "合同发货汇总统计列表"
                                             << "HTFHtotalTJ"
                                             << "合同发货汇总统计列表" << 4 << "dtpFrom" << month;
}

void TstStatisticsGui::family()
{
    QFETCH(int, kind);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(QString, layout);
    QFETCH(QString, exportTitle);
    QFETCH(int, rows);
    QFETCH(QString, tick);
    QFETCH(QString, period);

    // A single test walks every kind in turn. It checks object and class name, caption, layout and
    // export names, the grid's name and a non-trivial column count.
    auto w = open(Kind(kind));
    QCOMPARE(w->objectName(), className);
    QCOMPARE(w->metaObject()->className(), qPrintable(className));
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->options().layoutName, layout);
    QCOMPARE(w->options().exportTitle, exportTitle);
    QVERIFY(w->grid()->model()->columnCount() > 3); // the delivered layout
    QCOMPARE(w->grid()->objectName(), QString("DBGridEh1"));
    QCOMPARE(w->statusPanel(3)->text(), QString("璞朔软件  "));
    // Pickers show the month's first day and today, unticked.
    if (CheckedDate* from = w->dateFrom()) {
        QVERIFY(!from->isChecked());
        QVERIFY(!w->dateTo()->isChecked());
        QCOMPARE(from->shownDate(), QDate(2024, 5, 1));
        QCOMPARE(w->dateTo()->shownDate(), kToday);
    }
    // Before any query, every output and paging command is off and only tbQuery is on.
    for (const QString& name : outputCommands())
        QVERIFY2(!w->command(name)->isEnabled(), qPrintable(name));
    QVERIFY(w->command("tbQuery")->isEnabled());

    w->command("tbQuery")->trigger();
    // On failure, the last message's details are printed.
    QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->lastDetails()));
    QCOMPARE(w->grid()->model()->rowCount(), rows);
    QCOMPARE(w->statusPanel(2)->text(), QString("记录数/%1").arg(rows));
    // The query leaves the first row current, so only forward and output commands are checked.
    // paging shows that tbFirst and tbPrior stay off there ("0011").
    for (const char* name : {"tbNext", "tbLast", "tbPrint", "tbDesign", "tbExport"})
        QVERIFY2(w->command(name)->isEnabled(), name);

    // Ticking the picker is what changes the period text from its unticked form to the expected
    // one.
    if (!tick.isEmpty())
        w->findChild<CheckedDate*>(tick)->setChecked(true);
    QCOMPARE(w->periodText(), period);
    // The first report answer's value must carry the same period as the screen, so printed reports
    // match what is shown.
    QCOMPARE(w->reportAnswers().value(0).second, period);
}

void TstStatisticsGui::paging()
{
    auto w = open(Kind::SKdetail);
    w->command("tbQuery")->trigger();
    DataGrid* g = w->grid();
    QCOMPARE(g->currentRow(), 0);
    // Packs the enabled state of First, Prior, Next and Last into four digits. At the last row
    // that gives "1100", at the first "0011", in between "1111".
    auto enabled = [&] {
        QString s;
        for (const char* n : {"tbFirst", "tbPrior", "tbNext", "tbLast"})
            s += w->command(n)->isEnabled() ? '1' : '0';
        return s;
    };
    struct Step
    {
        const char* command;
        int row;
        const char* state;
    };
    // A disabled command does nothing.
    const Step steps[] = {{"tbLast", 2, "1100"}, {"tbPrior", 1, "1111"}, {"tbNext", 2, "1100"},
                          {"tbNext", 2, "1100"}, {"tbFirst", 0, "0011"}, {"tbPrior", 0, "0011"},
                          {"tbNext", 1, "1111"}};
    // Traced on three rows: tbLast moves to 2; tbPrior to 1; tbNext back to 2. The second tbNext
    // is disabled, so the row stays 2. tbFirst moves to 0, the following tbPrior stays at 0, and
    // tbNext moves to 1.
    for (const Step& s : steps) {
        w->command(s.command)->trigger();
        QCOMPARE(g->currentRow(), s.row);
        QCOMPARE(enabled(), QString(s.state));
    }
    // Keys act only while their command is enabled.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // Back on row 0, PageUp belongs to a disabled command and must not move. End is live and
    // reaches row 2.
    w->command("tbFirst")->trigger();
    QTest::keyClick(w.get(), Qt::Key_PageUp);
    QCOMPARE(g->currentRow(), 0);
    QTest::keyClick(w.get(), Qt::Key_End);
    QCOMPARE(g->currentRow(), 2);
}

void TstStatisticsGui::receiptsDetailSignsColoursAndDates()
{
    auto w = open(Kind::SKdetail);
    w->command("tbQuery")->trigger();
    RecordModel* m = w->grid()->model();
    QCOMPARE(m->rowCount(), 3);
    // HT-2 has direction -1, so its amounts come back negated: received 15 becomes -15, due 20
    // becomes -20, invoiced 12 becomes -12.
    const int payment = m->findRow("F_code", "HT-2");
    QCOMPARE(m->value(payment, "F_skPrice").toDouble(), -15.0);
    QCOMPARE(m->value(payment, "F_ysPrice").toDouble(), -20.0);
    QCOMPARE(m->value(payment, "F_kpPrice").toDouble(), -12.0);
    const int receipt = m->findRow("F_code", "HT-1");
    QCOMPARE(m->value(receipt, "F_skPrice").toDouble(), 8.0);
    const QColor red(Qt::red);
    // The whole payment row is drawn red, checked here on column 0. The receipt row must not be
    // red.
    QCOMPARE(m->data(m->index(payment, 0), Qt::ForegroundRole).value<QColor>(), red);
    QVERIFY(m->data(m->index(receipt, 0), Qt::ForegroundRole).value<QColor>() != red);
    // Unset dates are blank.
    QCOMPARE(m->displayText(receipt, m->columnOfField("F_ysDate")), QString());
    QCOMPARE(m->displayText(payment, m->columnOfField("F_skDate")), QString());
    // HT-2's due date is real, so it shows as a date while its 1900-08-14 received date shows
    // blank.
    QCOMPARE(m->displayText(payment, m->columnOfField("F_ysDate")), QString("2024-05-04"));
}

void TstStatisticsGui::totalsRowsRed()
{
    {
        auto w = open(Kind::SKtotal);
        w->command("tbQuery")->trigger();
        RecordModel* m = w->grid()->model();
        // In the totals the amount keeps its stored sign. The red colour alone marks HT-2 as the
        // payment contract.
        const int payable = m->findRow("F_HTcode", "HT-2");
        QCOMPARE(m->value(payable, "F_SKprice").toDouble(), 15.0); // not signed here
        QCOMPARE(m->data(m->index(payable, 0), Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::red));
        QVERIFY(m->data(m->index(m->findRow("F_HTcode", "HT-1"), 0), Qt::ForegroundRole)
                    .value<QColor>() != QColor(Qt::red));
    }
    {
        auto w = open(Kind::HTFHtotal);
        w->command("tbQuery")->trigger();
        RecordModel* m = w->grid()->model();
        // G2: 4 ordered, 5 shipped; G9 shipped, never ordered.
        for (const char* over : {"G2", "G9"})
            QCOMPARE(m->data(m->index(m->findRow("F_GDcode", over), 0), Qt::ForegroundRole)
                         .value<QColor>(),
                     QColor(Qt::red));
        // G1 is ordered 10 and shipped 4, which stays under the order, so it is not red.
        QVERIFY(m->data(m->index(m->findRow("F_GDcode", "G1"), 0), Qt::ForegroundRole)
                    .value<QColor>() != QColor(Qt::red));
    }
}

void TstStatisticsGui::changesPeriod()
{
    auto w = open(Kind::BGdetail);
    // While the period group is on its first choice the from-date is hidden and the query covers
    // the current year. All three 2024 changes therefore match.
    QVERIFY(!w->dateFrom()->isVisible()); // "本年"
    w->command("tbQuery")->trigger();
    QCOMPARE(w->grid()->model()->rowCount(), 3);
    w->chooseGroup("rgPeriod", 1); // "历史"
    QVERIFY(w->dateFrom()->isVisible());
    // A change-date start of 15 March drops the 1 March change, leaving April and May.
    w->dateFrom()->setDate(QDate(2024, 3, 15));
    w->command("tbQuery")->trigger();
    QCOMPARE(w->grid()->model()->rowCount(), 2);
    // With no end date given, the period text ends at the current-date wording.
    QCOMPARE(w->periodText(), QString("日    期：自 2024年03月15日 至 当前日期"));
    w->date2From()->setDate(QDate(2024, 1, 1)); // approval dates: none given
    w->command("tbQuery")->trigger();
    // Every approval date is stored as 1900-08-14, so an approval start of 2024-01-01 excludes all
    // three rows and the count panel drops to 0.
    QCOMPARE(w->grid()->model()->rowCount(), 0);
    QCOMPARE(w->statusPanel(2)->text(), QString("记录数/0"));
}

void TstStatisticsGui::shipmentLinesFollowTheShipment()
{
    auto w = open(Kind::HTFHdetail);
    DataGrid* lines = w->lineGrid();
    QVERIFY(lines);
    QCOMPARE(lines->objectName(), QString("DBGridEh2"));
    // The shipment screen's unused choice groups are left out.
    QCOMPARE(w->findChildren<QGroupBox*>().size(), 1);
    w->command("tbQuery")->trigger();
    QCOMPARE(w->grid()->model()->rowCount(), 3);
    struct Expect
    {
        const char* shipment;
        QStringList goods;
    };
    for (const Expect& e :
         {Expect{"FH-1", {"G1", "G9"}}, Expect{"FH-2", {"G2"}}, Expect{"FH-3", {"G3"}}}) {
        // Making a shipment current in the main grid reloads the line grid with that shipment's
        // lines, in the order expected here, e.g. FH-1 gives G1 then G9.
        w->grid()->setCurrentRow(w->grid()->model()->findRow("F_FHcode", e.shipment));
        QStringList got;
        for (int r = 0; r < lines->model()->rowCount(); ++r)
            got << lines->model()->text(r, "F_GDcode");
        QCOMPARE(got, e.goods);
    }
    // Filtering by goods name keeps only FH-2, the one shipment with 钢板, and its line grid then
    // shows G2.
    w->setFieldText("edtGDname", "钢板");
    w->command("tbQuery")->trigger();
    QCOMPARE(w->grid()->model()->rowCount(), 1);
    QCOMPARE(lines->model()->text(0, "F_GDcode"), QString("G2"));
}

void TstStatisticsGui::failedQueryKeepsTheRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("failing"); // a pattern of the statement that fails
    // "^insert into" fails the statement that fills the totals work table.
    QTest::newRow("receipt totals fill") << int(Kind::SKtotal) << "^insert into";
    // Each engine reads its work table its own way.
    QTest::newRow("receipt totals read") << int(Kind::SKtotal) << "^select .*\\btempSKrec\\b";
    QTest::newRow("shipment totals fill") << int(Kind::HTFHtotal) << "^insert into";
    // The detail screen has no work table; this pattern fails its direct select instead.
    QTest::newRow("detail read") << int(Kind::SKdetail) << "^select s\\.";
}

void TstStatisticsGui::failedQueryKeepsTheRows()
{
    QFETCH(int, kind);
    QFETCH(QString, failing);
    auto w = open(Kind(kind));
    w->command("tbQuery")->trigger();
    // Baseline row count from an unfiltered, successful query.
    const int before = w->grid()->model()->rowCount();
    QVERIFY(before > 0);
    const QRegularExpression pattern(failing);
    QVERIFY(pattern.isValid());
    // Every statement whose text matches the pattern is made to fail. The lambda holds its own
    // copy of the regular expression.
    m_dm->db().setFailureInjector(
        [pattern](const QString& sql) { return pattern.match(sql).hasMatch(); });
    // The HT-1 filter would give fewer rows on success, so an unchanged count proves the failed
    // query left the old rows in place.
    w->setFieldText("edtHTcode", "HT-1");
    w->command("tbQuery")->trigger();
    // A failure produces exactly one message, and that message carries details.
    QCOMPARE(m_ui->messages().size(), 1);
    QVERIFY(!m_ui->lastDetails().isEmpty());
    QCOMPARE(w->grid()->model()->rowCount(), before);
    QCOMPARE(w->statusPanel(2)->text(), QString("记录数/%1").arg(before));
    // The next query starts clean.
    m_dm->db().setFailureInjector({});
    w->command("tbQuery")->trigger();
    // Still one message, so the clean query added none. Fewer rows but more than zero shows the
    // HT-1 filter took effect this time.
    QCOMPARE(m_ui->messages().size(), 1);
    QVERIFY(w->grid()->model()->rowCount() < before);
    QVERIFY(w->grid()->model()->rowCount() > 0);
}

void TstStatisticsGui::criteriaFromControls()
{
    auto w = open(Kind::ZXdetail);
    // The direction group restricts the execution screen too.
    w->chooseGroup("rgDirection", 2);
    w->command("tbQuery")->trigger();
    QCOMPARE(w->grid()->model()->rowCount(), 1);
    QCOMPARE(w->grid()->model()->text(0, "F_code"), QString("HT-2"));
    // Choice 0 lifts the direction restriction again. The text "完" together with a 2 May start
    // leaves only HT-3's 3 May note 完工.
    w->chooseGroup("rgDirection", 0);
    w->setFieldText("edtZXmem", "完");
    w->dateFrom()->setDate(QDate(2024, 5, 2));
    w->command("tbQuery")->trigger();
    QCOMPARE(w->grid()->model()->rowCount(), 1);
    QCOMPARE(w->grid()->model()->text(0, "F_code"), QString("HT-3"));
    // A quote is text like any other.
    w->setFieldText("edtHTname", "O'");
    w->command("tbQuery")->trigger();
    QVERIFY(m_ui->messages().isEmpty());
    QCOMPARE(w->grid()->model()->rowCount(), 0);
}

// The contract type from the tree in mode 2, parties from the counterpart
// picker, the project's name from the project picker's code; a picker
// closed without a choice leaves the text.
void TstStatisticsGui::pickers()
{
    QVERIFY(m_dm->ExecSql("INSERT INTO GCitem(F_code,F_name) VALUES('GC-1','一号楼工程')"));
    int treeMode = -1;
    // Records the mode the screen asks for and swaps "\\旧" for a new path. Any other text comes
    // back unchanged.
    setPickTreeNodeHook([&](int mode, const QString& current) {
        treeMode = mode;
        return current == "\\旧" ? QString("\\工程\\土建") : current;
    });
    QString answer = "甲公司";
    // answer is captured by reference, so clearing it later makes the picker return a list holding
    // one empty string.
    PickerRegistry::set(PickerRegistry::CounterpartName,
                        [&](const QString&, QWidget*) { return QStringList{answer}; });
    PickerRegistry::set(PickerRegistry::ProjectCode,
                        [](const QString&, QWidget*) { return QStringList{"GC-1"}; });
    auto w = open(Kind::SKdetail);
    w->setFieldText("edtHTtype", "\\旧");
    w->findChild<QToolButton*>("btnedtHTtype")->click();
    QCOMPARE(treeMode, 2);
    QCOMPARE(w->fieldText("edtHTtype"), QString("\\工程\\土建"));
    QVERIFY(w->findChild<QToolButton*>("btnedtClient1")->isVisibleTo(w.get()));
    w->findChild<QToolButton*>("btnedtClient1")->click();
    QCOMPARE(w->fieldText("edtClient1"), QString("甲公司"));
    // The picker now answers with an empty entry, and the field is expected to keep 甲公司.
    answer.clear();
    w->findChild<QToolButton*>("btnedtClient1")->click();
    QCOMPARE(w->fieldText("edtClient1"), QString("甲公司"));
    // The project picker answers with code GC-1. The screen looks up its name from the GCitem row
    // inserted above.
    w->findChild<QToolButton*>("btnedtGCname")->click();
    QCOMPARE(w->fieldText("edtGCname"), QString("一号楼工程"));
    QVERIFY(m_ui->messages().isEmpty());
    // The execution screen's project box has no picker.
    auto zx = open(Kind::ZXdetail);
    QVERIFY(!zx->findChild<QToolButton*>("btnedtGCname"));
}

namespace {

// Every print preview is printed to a PDF instead; its text is kept.
void capturePreviews(const QTemporaryDir& out, int* previews, QString* printed)
{
    // The runner stays installed until cleanup clears it. out, previews and printed are captured,
    // so the caller must keep them alive while a preview can run.
    setPrintPreviewRunner(
        [&out, previews, printed](QPrinter* printer, const std::function<void(QPrinter*)>& paint) {
            ++*previews;
            const QString path = out.filePath(QStringLiteral("preview.pdf"));
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            // paint draws the report onto the PDF printer. Its extracted text then replaces
            // whatever an earlier preview left.
            paint(printer);
            *printed = pdfText(path);
        });
}

} // namespace

void TstStatisticsGui::printFormatTwoPrintsThePeriod()
{
    int previews = 0;
    QString printed;
    QTemporaryDir out;
    capturePreviews(out, &previews, &printed);
    auto w = open(Kind::SKdetail);
    w->command("tbQuery")->trigger();
    // Print formats are actions looked up by object name. The same names carry different labels on
    // the shipment screen, as checked below.
    QAction* second = w->findChild<QAction*>("mnuPrint2");
    QVERIFY(second);
    QCOMPARE(second->text(), QString("打印格式二"));
    QCOMPARE(w->findChild<QAction*>("mnuPrint1")->text(), QString("打印格式一"));
    second->trigger();
    QCOMPARE(previews, 1);
    QVERIFY(m_ui->messages().isEmpty());
    // The list as shown: its period, its rows, no stored no-date or
    // open-end values.
    QVERIFY2(printed.contains(QStringLiteral("自 启用系统 至")), qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("HT-3合同")));
    QVERIFY2(!printed.contains(QStringLiteral("3000-08-14")), qPrintable(printed));
    QVERIFY(!printed.contains(QStringLiteral("1900-08-14")));
    // The shipment screen relabels both formats and also has a second design action.
    auto fh = open(Kind::HTFHdetail);
    QCOMPARE(fh->findChild<QAction*>("mnuPrint1")->text(), QString("合同发货表格"));
    QCOMPARE(fh->findChild<QAction*>("mnuPrint2")->text(), QString("合同发货列表"));
    QVERIFY(fh->findChild<QAction*>("mnuDesign2"));
}

void TstStatisticsGui::printFormatOnePreviewsTheRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected"); // text of a row that must be printed
    QTest::newRow("receipts detail") << int(Kind::SKdetail) << "HT-1";
    QTest::newRow("receipt totals") << int(Kind::SKtotal) << "HT-2";
    QTest::newRow("counterpart totals") << int(Kind::KHSKtotal) << "甲公司";
    QTest::newRow("reminders") << int(Kind::TXdetail) << "HT-1";
    QTest::newRow("execution") << int(Kind::ZXdetail) << "施工";
    QTest::newRow("changes") << int(Kind::BGdetail) << "HT-3";
    QTest::newRow("goods detail") << int(Kind::HTBDdetail) << "钢板";
    QTest::newRow("goods totals") << int(Kind::HTBDtotal) << "螺栓";
    QTest::newRow("shipment detail") << int(Kind::HTFHdetail) << "FH-2";
    QTest::newRow("shipment totals") << int(Kind::HTFHtotal) << "G9";
}

// The delivered template of every screen previews the rows it was given,
// without a message.
void TstStatisticsGui::printFormatOnePreviewsTheRows()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);
    int previews = 0;
    QString printed;
    QTemporaryDir out;
    capturePreviews(out, &previews, &printed);
    auto w = open(Kind(kind));
    // Choice 0 of the direction group keeps every contract in the query before printing.
    w->chooseGroup("rgDirection", 0);
    w->command("tbQuery")->trigger();
    QVERIFY(w->grid()->model()->rowCount() > 0);
    QAction* first = w->findChild<QAction*>("mnuPrint1");
    QVERIFY(first);
    first->trigger();
    // On failure, every recorded message text is printed.
    QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->texts().join('|')));
    QCOMPARE(previews, 1);
    QVERIFY2(printed.contains(expected), qPrintable(printed));
}

void TstStatisticsGui::screenshotsOnDemoData()
{
    // Skips this test unless screenshots were requested.
    SCREENSHOTS_ONLY();
    QTemporaryDir demo;
    QVERIFY(reconnectToDemoDatabase(m_dm, demo.path()));
    // The fixed test clock is dropped, so the demo data is read against the real date.
    Clock::reset();
    for (Kind kind : StatisticStore::kinds())
        pictureScreen(kind, QString());
}

// A screen queried on the data at hand, its third row current, saved as the
// picture `name` (by default "stat-" and its class).
void TstStatisticsGui::pictureScreen(Kind kind, const QString& name)
{
    auto w = open(kind);
    // A fixed size keeps the pictures comparable.
    w->resize(1100, 680);
    if (kind == Kind::BGdetail)
        w->chooseGroup("rgPeriod", 1);
    w->command("tbQuery")->trigger();
    // Waits until the window is exposed so the capture has content.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Picks the third row, or the last one when there are fewer. With 2 rows, qMin(2, 1) selects
    // row 1.
    w->grid()->setCurrentRow(qMin(2, w->grid()->model()->rowCount() - 1));
    saveScreenshot(w.get(), name.isEmpty() ? "stat-" + w->objectName() : name);
}

// The definitions keep the program's own (Chinese) captions; the screen
// shows them translated: title, labels, groups, print formats, export title.
// The criteria still work by their keys.
void TstStatisticsGui::captionsTranslatedWhereShown()
{
    // Marks every text of the statistic definitions and screens.
    const MarkingTranslator marking(MarkingTranslator::Mark::Brackets,
                                    {"StatisticStore", "StatisticScreen"});
    // The brackets wrap each text with "EN[" and "]", so translated texts can be told apart from
    // untranslated ones.
    auto w = open(Kind::ZXdetail);
    // The definition keeps the raw caption; only the window title carries the translation.
    QCOMPARE(w->definition().caption, QString("合同执行情况统计列表"));
    QCOMPARE(w->windowTitle(), QString("EN[合同执行情况统计列表]"));
    QStringList labels;
    for (QLabel* l : w->findChildren<QLabel*>())
        labels << l->text();
    for (const char* shown : {"EN[合同执行情况：]", "EN[日    期：]", "EN[自]", "EN[至]"})
        QVERIFY2(labels.contains(QString::fromUtf8(shown)), shown);
    QVERIFY2(!labels.contains(QString("合同执行情况：")), "no label stays untranslated");
    QCOMPARE(w->findChild<QGroupBox*>("rgDirection")->title(), QString("EN[收付类型]"));
    QCOMPARE(w->findChild<QRadioButton*>("rbDirection2")->text(), QString("EN[付款]"));
    QStringList formats;
    for (QAction* a : w->findChildren<QAction*>())
        formats << a->text();
    QVERIFY(formats.contains(QString("EN[打印格式二]")));
    // The groups and the fields still choose by key and index.
    w->chooseGroup("rgDirection", 2);
    w->setFieldText("edtZXmem", "施");
    w->command("tbQuery")->trigger();
    QVERIFY(m_ui->messages().isEmpty());
    QCOMPARE(w->grid()->model()->rowCount(), 1);
    QCOMPARE(w->grid()->model()->text(0, "F_code"), QString("HT-2"));
    // The changes screen's period, printed as memoDate.
    auto changes = open(Kind::BGdetail);
    // The period is translated as a whole line, and each date part inside it is translated
    // separately as well.
    QCOMPARE(changes->periodText(),
             QString("EN[日    期：自 EN[2024年01月01日] 至 EN[2024年12月31日]]"));
}

// The receipts details in English (the translation as built in), on the
// demo data.
void TstStatisticsGui::screenshotInEnglish()
{
    SCREENSHOTS_ONLY();
    QTemporaryDir demo;
    QVERIFY(reconnectToDemoDatabase(m_dm, demo.path()));
    Clock::reset();
    // Installs the English translation before the screen is created, so the screen is built with
    // English texts.
    QVERIFY(Language::install(Language::kEnglish));
    // Reinstalls Chinese when the function exits, including an early return from a failed check.
    const auto restore = qScopeGuard([] { Language::install(Language::kChinese); });
    pictureScreen(Kind::SKdetail, QStringLiteral("statistic-en"));
}

// Creates the application and runs every private slot as a test, with init and cleanup around
// each.
QTEST_MAIN(TstStatisticsGui)
#include "tst_statistics_gui.moc"
