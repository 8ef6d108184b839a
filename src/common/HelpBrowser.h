#pragma once

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>

class QListWidget;
class QTextBrowser;
class QToolButton;

// The program's help: HTML pages built into the program under :/help/zh/
// and :/help/en/ (pictures under :/help/images/), shown in one help window
// that every command and F1 reuse. A page is named without its folder and
// suffix ("records"), optionally with an anchor ("records#receipts").
class HelpBrowser : public QWidget
{
    Q_OBJECT

public:
    // One entry of the table that leads a window to its page: a window's
    // objectName or class name, and the page with its anchor.
    struct WindowPage
    {
        const char* window;
        const char* page;
    };

    // Opens the help window on `page` (the contents page for an empty or
    // unknown name), creating it the first time and raising it afterwards.
    // `from` is the window asking: when a modal dialog is running, the help
    // window goes with it so that it takes input.
    static HelpBrowser* showPage(const QString& page, QWidget* from = nullptr);
    // The help window when one is open, else null.
    static HelpBrowser* instance();
    // F1 in any window of the application opens that window's page.
    // Installed once at start; a second call does nothing.
    static void installF1();

    // The page of a window: its objectName, then its class and the classes
    // it derives from, looked up in windowPages(); "index" when none is found.
    static QString pageFor(const QWidget* window);
    static const QList<WindowPage>& windowPages();
    // The pages in the order of the contents list.
    static QStringList pageNames();
    // Where a page of the current language lies; the Chinese page when the
    // current language has none.
    static QUrl pageUrl(const QString& page);
    // The folder of a language's pages: "zh" or "en".
    static QString languageFolder();

    void openPage(const QString& page);
    // The page shown, with its anchor ("records#receipts").
    QString currentPage() const;
    QTextBrowser* view() const { return m_view; }

protected:
    void changeEvent(QEvent* event) override;

private:
    explicit HelpBrowser(QWidget* parent = nullptr);
    void retranslate();
    void fillContents();
    void followSource(const QUrl& url);

    QTextBrowser* m_view = nullptr;
    QListWidget* m_contents = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QToolButton* m_home = nullptr;
    static QPointer<HelpBrowser> s_instance;
};
