#include "codes/TDLGenterCaption.h"
#include "common/HelpBrowser.h"
#include "platform/Language.h"
#include "support/GuiTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

// The help built into the program: every page in both languages, every link
// and picture in them, and F1 leading each window to its page.
class TstHelpGui : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void pagesInBothLanguages_data();
    void pagesInBothLanguages();
    void everyWindowHasItsPage_data();
    void everyWindowHasItsPage();
    void linksAndPicturesResolve_data();
    void linksAndPicturesResolve();
    void pageForAWindow();
    void f1OpensTheWindowsPage();
    void f1InAModalDialog();
    void oneWindowReused();
    void backForwardAndHome();
    void englishPagesWhenEnglish();
    void screenshot();
};

namespace {

QString readPage(const QString& language, const QString& page)
{
    QFile file(QStringLiteral(":/help/%1/%2.html").arg(language, page));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool hasAnchor(const QString& html, const QString& anchor)
{
    const QString quoted = QRegularExpression::escape(anchor);
    return QRegularExpression(QStringLiteral("(id|name)=\"%1\"").arg(quoted))
        .match(html)
        .hasMatch();
}

} // namespace

void TstHelpGui::cleanup()
{
    delete HelpBrowser::instance();
    Language::install(Language::kChinese);
}

void TstHelpGui::pagesInBothLanguages_data()
{
    QTest::addColumn<QString>("page");
    for (const QString& page : HelpBrowser::pageNames())
        QTest::newRow(qPrintable(page)) << page;
}

void TstHelpGui::pagesInBothLanguages()
{
    QFETCH(QString, page);
    for (const QString& language : {QStringLiteral("zh"), QStringLiteral("en")}) {
        const QString html = readPage(language, page);
        QVERIFY2(!html.isEmpty(), qPrintable(language + "/" + page));
        QVERIFY2(QRegularExpression("<title>[^<]+</title>").match(html).hasMatch(),
                 qPrintable(language + "/" + page + " has no title"));
    }
    // Every page of the folders is in the contents.
    for (const QString& language : {QStringLiteral("zh"), QStringLiteral("en")}) {
        for (const QString& file : QDir(":/help/" + language).entryList({"*.html"}))
            QVERIFY2(HelpBrowser::pageNames().contains(file.chopped(5)), qPrintable(file));
    }
}

void TstHelpGui::everyWindowHasItsPage_data()
{
    QTest::addColumn<QString>("target");
    for (const HelpBrowser::WindowPage& entry : HelpBrowser::windowPages())
        QTest::newRow(entry.window) << QString::fromLatin1(entry.page);
}

void TstHelpGui::everyWindowHasItsPage()
{
    QFETCH(QString, target);
    const QString page = target.section('#', 0, 0);
    const QString anchor = target.section('#', 1);
    QVERIFY2(HelpBrowser::pageNames().contains(page), qPrintable(page));
    for (const QString& language : {QStringLiteral("zh"), QStringLiteral("en")}) {
        const QString html = readPage(language, page);
        QVERIFY2(!html.isEmpty(), qPrintable(language + "/" + page));
        if (!anchor.isEmpty())
            QVERIFY2(hasAnchor(html, anchor), qPrintable(language + "/" + target));
    }
}

void TstHelpGui::linksAndPicturesResolve_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const QString& language : {QStringLiteral("zh"), QStringLiteral("en")}) {
        for (const QString& page : HelpBrowser::pageNames())
            QTest::newRow(qPrintable(language + "/" + page)) << language << page;
    }
}

void TstHelpGui::linksAndPicturesResolve()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    const QString html = readPage(language, page);
    const QDir folder(":/help/" + language);

    static const QRegularExpression href("href=\"([^\"]*)\"");
    for (auto it = href.globalMatch(html); it.hasNext();) {
        const QString link = it.next().captured(1);
        QVERIFY2(!link.isEmpty(), "empty link");
        if (link.startsWith("http://") || link.startsWith("https://") || link.startsWith("mailto:"))
            continue;
        const QString file = link.section('#', 0, 0);
        const QString anchor = link.section('#', 1);
        const QString target = file.isEmpty() ? html : readPage(language, file.chopped(5));
        QVERIFY2(file.isEmpty() || (file.endsWith(".html") && folder.exists(file)),
                 qPrintable(page + ": " + link));
        if (!anchor.isEmpty())
            QVERIFY2(hasAnchor(target, anchor), qPrintable(page + ": " + link));
    }

    static const QRegularExpression img("<img[^>]*src=\"([^\"]*)\"");
    for (auto it = img.globalMatch(html); it.hasNext();) {
        const QString source = it.next().captured(1);
        const QString path = QDir::cleanPath(folder.filePath(source));
        QVERIFY2(path.startsWith(":/help/images/"), qPrintable(page + ": " + source));
        QVERIFY2(!QImage(path).isNull(), qPrintable(page + ": " + source));
    }
}

void TstHelpGui::pageForAWindow()
{
    TDLGenterCaption dialog("类型名称");
    QCOMPARE(HelpBrowser::pageFor(&dialog), QString("codes#trees"));
    // A window without an entry of its own: its class's, else the contents.
    QWidget plain;
    QCOMPARE(HelpBrowser::pageFor(&plain), QString("index"));
    QCOMPARE(HelpBrowser::pageFor(nullptr), QString("index"));
    dialog.setObjectName("TfrmBackup");
    QCOMPARE(HelpBrowser::pageFor(&dialog), QString("admin#backup"));
    dialog.setObjectName("no such window");
    QCOMPARE(HelpBrowser::pageFor(&dialog), QString("codes#trees"));
}

void TstHelpGui::f1OpensTheWindowsPage()
{
    HelpBrowser::installF1();
    HelpBrowser::installF1(); // once only: a second filter would open twice
    TDLGenterCaption dialog("类型名称");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!HelpBrowser::instance());
    QTest::keyClick(&dialog, Qt::Key_F1);
    HelpBrowser* help = HelpBrowser::instance();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->objectName(), QString("HelpBrowser"));
    QCOMPARE(help->currentPage(), QString("codes#trees"));
    QVERIFY(help->view()->toPlainText().contains("分类"));
    // Another key opens nothing; Shift+F1 is not F1.
    delete help;
    QTest::keyClick(&dialog, Qt::Key_F2);
    QTest::keyClick(&dialog, Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(!HelpBrowser::instance());
    // F1 in a menu dropped down from the dialog: the dialog's page.
    QMenu menu(&dialog);
    menu.addAction("x");
    menu.popup(dialog.mapToGlobal(QPoint(5, 5)));
    QTRY_VERIFY(menu.isVisible());
    QTest::keyClick(&menu, Qt::Key_F1);
    QVERIFY(HelpBrowser::instance());
    QCOMPARE(HelpBrowser::instance()->currentPage(), QString("codes#trees"));
    menu.close();
}

void TstHelpGui::f1InAModalDialog()
{
    HelpBrowser::installF1();
    // The help window must take input while a modal dialog runs: it belongs
    // to the dialog then, and goes with it.
    auto* dialog = new TDLGenterCaption("部门名称");
    bool seen = false;
    onModal([&](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_F1);
        HelpBrowser* help = HelpBrowser::instance();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->parentWidget(), modal);
        QVERIFY(help->isWindow());
        QCOMPARE(help->currentPage(), QString("codes#trees"));
        seen = true;
        modal->close();
    });
    dialog->exec();
    QVERIFY(seen);
    delete dialog;
    QVERIFY(!HelpBrowser::instance());
    // The next call makes a new one.
    QVERIFY(HelpBrowser::showPage("main"));
    QCOMPARE(HelpBrowser::instance()->currentPage(), QString("main"));
}

void TstHelpGui::oneWindowReused()
{
    HelpBrowser* first = HelpBrowser::showPage("records#receipts");
    QCOMPARE(first->currentPage(), QString("records#receipts"));
    first->close();
    HelpBrowser* second = HelpBrowser::showPage("admin#backup");
    QCOMPARE(second, first);
    QVERIFY(second->isVisible());
    QCOMPARE(second->currentPage(), QString("admin#backup"));
    // Unknown pages and anchors of unknown pages lead to the contents.
    QCOMPARE(HelpBrowser::showPage("nonsense#x")->currentPage(), QString("index"));
    QCOMPARE(HelpBrowser::showPage("")->currentPage(), QString("index"));
    QVERIFY(second->windowTitle().startsWith("帮助"));
}

void TstHelpGui::backForwardAndHome()
{
    HelpBrowser* help = HelpBrowser::showPage("main");
    auto* back = help->findChild<QToolButton*>("tbBack");
    auto* forward = help->findChild<QToolButton*>("tbForward");
    auto* home = help->findChild<QToolButton*>("tbHome");
    QVERIFY(back && forward && home);
    help->openPage("import");
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());
    back->click();
    QCOMPARE(help->currentPage(), QString("main"));
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(help->currentPage(), QString("import"));
    home->click();
    QCOMPARE(help->currentPage(), QString("index"));
    // The contents list names every page by its title and opens it.
    auto* contents = help->findChild<QListWidget*>("lstContents");
    QVERIFY(contents);
    QCOMPARE(contents->count(), int(HelpBrowser::pageNames().size()));
    QCOMPARE(contents->currentItem()->data(Qt::UserRole).toString(), QString("index"));
    const int row = int(HelpBrowser::pageNames().indexOf("reports"));
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                      contents->visualItemRect(contents->item(row)).center());
    QCOMPARE(help->currentPage(), QString("reports"));
    QVERIFY(help->windowTitle().contains(contents->item(row)->text()));
}

void TstHelpGui::englishPagesWhenEnglish()
{
    QVERIFY(Language::install(Language::kEnglish));
    QCOMPARE(HelpBrowser::languageFolder(), QString("en"));
    HelpBrowser* help = HelpBrowser::showPage("records#receipts");
    QCOMPARE(help->view()->source().path(), QString("/help/en/records.html"));
    QVERIFY(help->view()->toPlainText().contains("Receipts"));
    // Switching back while open shows the Chinese page.
    QVERIFY(Language::install(Language::kChinese));
    QTRY_COMPARE(help->view()->source().path(), QString("/help/zh/records.html"));
    QCOMPARE(help->currentPage(), QString("records#receipts"));
    QCOMPARE(help->findChild<QToolButton*>("tbBack")->text(), QString("后退"));
}

void TstHelpGui::screenshot()
{
    SCREENSHOTS_ONLY();
    for (const QString& language : {Language::kChinese, Language::kEnglish}) {
        QVERIFY(Language::install(language));
        HelpBrowser* help = HelpBrowser::showPage("records#receipts");
        help->resize(1000, 720);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTest::qWait(100);
        saveScreenshot(help, language == Language::kEnglish ? "help-browser-en" : "help-browser");
    }
}

QTEST_MAIN(TstHelpGui)
#include "tst_help_gui.moc"
