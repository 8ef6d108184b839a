/*
 * Checks that, with the English translation installed, the main window, a new contract edit form
 * and a detail statistic screen show no Chinese in titles, actions, menus, labels, buttons, group
 * titles, tab captions or table and tree headers. Every test slot gets a fresh data fixture from
 * init, and cleanup closes it after closing any modal window left open and resetting the clock.
 * The language is switched to English once for the whole run and back to Chinese at the end.
 * chineseTexts collects every offending text instead of stopping at the first, so one failure
 * message lists them all.
 */
#include "browser/TFrmMain.h"
#include "contracts/TfrmContractEdit.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/Language.h"
#include "platform/ScriptedDialogs.h"
#include "statistics/StatisticScreen.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

// The interface under the English translation: the main window, the contract
// edit window and a statistic screen show no Chinese text of their own.
// Data stored in the database (seeded names, an operator's captions) may be
// Chinese and is left out of the walk.
class TstEnglishGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void translationIsBuiltIn();
    void mainWindow();
    void contractEdit();
    void statisticScreen();
    void screenshotOnDemoData();

private:
    QStringList chineseTexts(QWidget* window) const;

    TempExeDir* m_exe = nullptr;
    ScriptedDialogs* m_ui = nullptr;
    TdmData* m_dm = nullptr;
};

namespace {

// Han characters and the full-width punctuation that comes with Chinese text
// ("：", "，", "（").
bool hasChinese(const QString& text)
{
    // Static, so the pattern is compiled once for the whole run. The ranges are the CJK symbols
    // and punctuation block, CJK extension A, the unified ideographs, the compatibility ideographs
    // and the halfwidth and fullwidth forms.
    static const QRegularExpression chinese(QStringLiteral(
        "[\\x{3000}-\\x{303f}\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}\\x{f900}-\\x{faff}"
        "\\x{ff00}-\\x{ffef}]"));
    return chinese.match(text).hasMatch();
}

// The caption of the language choice names both languages on purpose.
bool bilingualOnPurpose(const QString& text)
{
    return text == QStringLiteral("语言/Language") || text == QStringLiteral("中文");
}

} // namespace

QStringList TstEnglishGui::chineseTexts(QWidget* window) const
{
    QStringList found;
    // Each hit is recorded as "kind objectName: text", so the failure message points at the widget
    // or action to translate.
    auto check = [&found](const QString& kind, const QObject* o, const QString& text) {
        if (hasChinese(text) && !bilingualOnPurpose(text))
            found << QStringLiteral("%1 %2: %3").arg(kind, o->objectName(), text);
    };
    check(QStringLiteral("title"), window, window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // The window is added to the list so that its own actions and widget type are checked like any
    // child. Its title is checked separately above.
    widgets.prepend(window);
    for (QWidget* w : std::as_const(widgets)) {
        // Menus are windows too, being popups, but they belong to this window, so their actions
        // are still checked.
        if (w != window && w->isWindow() && !qobject_cast<QMenu*>(w))
            continue; // another window (a dialog kept as a child)
        for (QAction* a : w->actions()) {
            check(QStringLiteral("action"), a, a->text());
            check(QStringLiteral("tip"), a, a->toolTip());
        }
        if (auto* l = qobject_cast<QLabel*>(w))
            check(QStringLiteral("label"), l, l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            check(QStringLiteral("button"), b, b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            check(QStringLiteral("group"), g, g->title());
        else if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                check(QStringLiteral("tab"), t, t->tabText(i));
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            const QAbstractItemModel* m = v->model();
            // Only table and tree views are read, and only their horizontal display headers; other
            // item views and views without a model are skipped.
            if (!m || (!qobject_cast<QTableView*>(v) && !qobject_cast<QTreeView*>(v)))
                continue;
            for (int c = 0; c < m->columnCount(); ++c)
                check(QStringLiteral("header"), v,
                      m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        }
    }
    // This second pass also reaches actions that were never added to any widget, and submenu
    // titles. Actions seen in both passes give identical entries, which removeDuplicates folds
    // into one.
    for (QAction* a : window->findChildren<QAction*>()) {
        check(QStringLiteral("action"), a, a->text());
        if (a->menu())
            check(QStringLiteral("menu"), a, a->menu()->title());
    }
    found.removeDuplicates();
    return found;
}

void TstEnglishGui::initTestCase()
{
    // Standard paths point to test locations, so the run does not read or write the user's real
    // settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(Language::install(Language::kEnglish));
}

void TstEnglishGui::cleanupTestCase()
{
    Language::install(Language::kChinese);
}

void TstEnglishGui::init()
{
    QVERIFY(openDataFixture(m_exe, m_ui, m_dm));
}

void TstEnglishGui::cleanup()
{
    // Modal windows are closed before the fixture, so none of them outlives the data it was
    // showing.
    closeModalWindows();
    closeDataFixture(m_exe, m_ui, m_dm);
    Clock::reset();
}

// The translation is part of the program, whatever is installed beside it.
void TstEnglishGui::translationIsBuiltIn()
{
    QCOMPARE(Language::current(), Language::kEnglish);
    // Under English, the Chinese source text in the "QtUserDialogs" context translates to
    // "Cancel". After switching to Chinese, the source comes back unchanged.
    QCOMPARE(QCoreApplication::translate("QtUserDialogs", "取消"), QStringLiteral("Cancel"));
    QVERIFY(Language::install(Language::kChinese));
    QCOMPARE(QCoreApplication::translate("QtUserDialogs", "取消"), QStringLiteral("取消"));
    // English is restored so the later slots still run under the English translation.
    QVERIFY(Language::install(Language::kEnglish));
}

void TstEnglishGui::mainWindow()
{
    EstablishSession(*m_dm, QStringLiteral("admin"));
    auto main = std::make_unique<TFrmMain>();
    main->ApplySession();
    main->PrepareFirstShow();
    main->show();
    const QStringList chinese = chineseTexts(main.get());
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
    // Opening the main window must not raise any scripted dialog; on failure the dialog texts are
    // joined with '|'.
    QVERIFY2(m_ui->messages().isEmpty(), qPrintable(m_ui->texts().join(QLatin1Char('|'))));
}

void TstEnglishGui::contractEdit()
{
    EstablishSession(*m_dm, QStringLiteral("admin"));
    // Add mode with id -1, a new contract with no stored record.
    auto form = std::make_unique<TfrmContractEdit>(TfrmContractEdit::ModeAdd, -1);
    form->show();
    const QStringList chinese = chineseTexts(form.get());
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
}

void TstEnglishGui::statisticScreen()
{
    EstablishSession(*m_dm, QStringLiteral("admin"));
    std::unique_ptr<StatisticScreen> w(StatisticScreen::create(StatisticStore::Kind::SKdetail));
    w->show();
    // The query is run first so that the result views have their models and headers before the
    // walk.
    w->command("tbQuery")->trigger();
    const QStringList chinese = chineseTexts(w.get());
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
}

void TstEnglishGui::screenshotOnDemoData()
{
    SCREENSHOTS_ONLY();
    QTemporaryDir demo;
    // The demo database lives in the temporary directory, which is deleted when demo goes out of
    // scope at the end of the slot.
    QVERIFY(reconnectToDemoDatabase(m_dm, demo.path()));
    auto main = std::make_unique<TFrmMain>();
    main->ApplySession();
    main->PrepareFirstShow();
    main->resize(1280, 800);
    main->show();
    // Waiting for exposure ensures the window has been painted before the screenshot is taken.
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    saveScreenshotWithTitle(main.get(), QStringLiteral("main-en"));
}

QTEST_MAIN(TstEnglishGui)
#include "tst_english_gui.moc"
