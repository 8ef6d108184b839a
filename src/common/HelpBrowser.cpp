/*
 * Shows help pages stored as Qt resources in one window with a contents list and back, forward and
 * home buttons. pageUrl turns a page name, with an optional "#anchor", into a qrc URL in the
 * current language's folder and falls back to the Chinese folder. HelpView repeats that fallback
 * for links followed inside pages. pageFor matches a window's object name or class names against a
 * table, and an application-wide F1 filter opens that page. A single HelpBrowser is kept in
 * s_instance: showPage creates it on first use and moves it under any running modal dialog, and
 * followSource keeps the window title and the contents selection in step with the page shown.
 */
#include "common/HelpBrowser.h"
#include "platform/Language.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

// QPointer becomes null when the window is destroyed, and showPage then creates a new one.
QPointer<HelpBrowser> HelpBrowser::s_instance;

namespace {

// pageUrl adds the language folder and "<page>.html" to this root.
const char kRoot[] = ":/help/";
// The widest picture a page shows.
const int kPictureWidth = 640;

// The pages in the order of the contents list.
const char* const kPages[] = {"index",     "main",  "contract",   "records", "shipments",
                              "reference", "codes", "statistics", "reports", "import",
                              "admin",     "setup", "admin-tool"};

// A page missing in the language shown is taken from the Chinese pages, so a
// link never ends on an empty page.
class HelpView : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    // Image resources are decoded and shrunk to at most kPictureWidth: 1280 × 800 becomes 640 ×
    // 400. Images that fail to decode have width 0 and are returned unchanged, as are all other
    // resources.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (name.scheme() == QLatin1String("qrc")) {
            const QString path = QLatin1Char(':') + name.path();
            // Only English pages fall back; a missing Chinese page is passed to QTextBrowser as it
            // is.
            if (!QFile::exists(path) && path.startsWith(QLatin1String(":/help/en/"))) {
                QUrl chinese = name;
                chinese.setPath(
                    name.path().replace(QLatin1String("/help/en/"), QLatin1String("/help/zh/")));
                return QTextBrowser::loadResource(type, chinese);
            }
        }
        const QVariant resource = QTextBrowser::loadResource(type, name);
        // Screenshots wider than the page are shrunk smoothly here rather
        // than scaled coarsely while drawn.
        if (type == QTextDocument::ImageResource) {
            QImage image;
            if (resource.canConvert<QByteArray>())
                image.loadFromData(resource.toByteArray());
            if (image.width() > kPictureWidth)
                return image.scaledToWidth(kPictureWidth, Qt::SmoothTransformation);
        }
        return resource;
    }
};

// F1 anywhere: the page of the window the key was pressed in.
class F1Filter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees every event of every object in the application. Returning false lets
        // everything other than a bare F1 press go on as usual.
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only widgets lead to a window; other objects are left alone.
        if (!widget)
            return false;
        QWidget* window = widget->window();
        // A menu or a list dropped down belongs to the window it came from.
        while (window->windowType() == Qt::Popup && window->parentWidget())
            window = window->parentWidget()->window();
        // F1 inside the help window itself is left to that window.
        if (qobject_cast<HelpBrowser*>(window))
            return false;
        HelpBrowser::showPage(HelpBrowser::pageFor(window), window);
        // Returning true consumes the key, so the widget does not handle F1 as well.
        return true;
    }
};

// Reads the page's <title> for the contents list and falls back to the page name when the file
// cannot be read or has no title. pageUrl's language fallback applies here too.
QString pageTitle(const QString& page)
{
    QFile file(HelpBrowser::pageUrl(page).path().prepend(QLatin1Char(':')));
    if (!file.open(QIODevice::ReadOnly))
        return page;
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    const QRegularExpressionMatch m = title.match(QString::fromUtf8(file.readAll()));
    return m.hasMatch() ? m.captured(1).trimmed() : page;
}

} // namespace

// Several windows share a page, and entries with "#" open it at an anchor. The first entry whose
// window name matches wins.
const QList<HelpBrowser::WindowPage>& HelpBrowser::windowPages()
{
    static const QList<WindowPage> table = {
        {"TFrmMain", "main"},
        {"LoginDialog", "index#login"},
        {"SortDialog", "main#grid"},
        {"FieldListDialog", "main#grid"},
        {"TfrmContractEdit", "contract#edit"},
        {"TDLGcontractCX", "contract#query"},
        {"TDlgContractXz", "contract#select"},
        {"TfrmShouKuanMan", "records#receipts"},
        {"TfrmShouKuanEdit", "records#receipts"},
        {"TfrmShouKuanEdit1", "records#receipts"},
        {"TfrmHTZXman", "records#execution"},
        {"TfrmHTZXedit", "records#execution"},
        {"TfrmHTZXedit1", "records#execution"},
        {"TfrmContractBGman", "records#changes"},
        {"TfrmContractBGedit", "records#changes"},
        {"TfrmContractBGedit1", "records#changes"},
        {"TfrmHTFJman", "records#attachments"},
        {"TfrmHTFJedit", "records#attachments"},
        {"TfrmHTFJedit1", "records#attachments"},
        {"TfrmImageDisp", "records#scans"},
        {"TfrmHTBDman", "records#goods"},
        {"TfrmHTBDedit", "records#goods"},
        {"TfrmHTBDedit1", "records#goods"},
        {"TfrmAwokeEdit", "records#reminders"},
        {"TfrmAwokeGl", "records#board"},
        {"TFrmOutXiaoshouDeptGl", "shipments#manage"},
        {"TfrmHTFHedit", "shipments#manage"},
        {"TfrmOutXiaoShouDeptCX", "shipments#query"},
        {"TfrmCltMan", "reference#clients"},
        {"ClientListScreen", "reference#clients"},
        {"TfrmCltEdit", "reference#clients"},
        {"TDlgCltXz", "reference#clients"},
        {"TfrmGCitemMan", "reference#projects"},
        {"TfrmGCitemEdit", "reference#projects"},
        {"TDlgGCitemXZ", "reference#projects"},
        {"TfrmGoodSet", "reference#goods"},
        {"TfrmGoodEdit", "reference#goods"},
        {"TDlgGoodXz", "reference#goods"},
        {"TFrmCodeMan", "codes#lists"},
        {"TDLGselectDeptSTR", "codes#lists"},
        {"TFrmTreeCodeMan", "codes#trees"},
        {"TDLGenterCaption", "codes#trees"},
        {"TfrmZDYset", "codes#custom"},
        {"TfrmSKdetailTJ", "statistics#screens"},
        {"TfrmSKtotalTJ", "statistics#receipts"},
        {"TfrmKHSKtotalTJ", "statistics#receipts"},
        {"TfrmZXdetailTJ", "statistics#screens"},
        {"TfrmTXdetailTJ", "statistics#screens"},
        {"TfrmBGdetailTJ", "statistics#screens"},
        {"TfrmHTBDdetailTJ", "statistics#screens"},
        {"TfrmHTBDtotalTJ", "statistics#goods"},
        {"TfrmHTFHdetailTJ", "statistics#screens"},
        {"TfrmHTFHtotalTJ", "statistics#goods"},
        {"StatisticScreen", "statistics#screens"},
        {"TfrmCltStatCx", "statistics#charts"},
        {"TfrmReportPreview", "reports#preview"},
        {"TfrmReportDesigner", "reports#designer"},
        {"TfrmReportMan", "reports#manager"},
        {"ImportWizard", "import"},
        {"TfrmOperMan", "admin#operators"},
        {"TfrmOperEdit", "admin#operators"},
        {"TfrmChangePass", "admin#password"},
        {"TfrmBackup", "admin#backup"},
        {"TfrmDataClean", "admin#cleanup"},
        {"TfrmCompanyInfo", "admin#company"},
        {"TfrmAbout", "admin#company"},
    };
    return table;
}

QStringList HelpBrowser::pageNames()
{
    QStringList names;
    // This order is the order of the contents list.
    for (const char* page : kPages)
        names << QLatin1String(page);
    return names;
}

QString HelpBrowser::languageFolder()
{
    // Any language other than English uses the Chinese folder.
    return Language::current() == Language::kEnglish ? QStringLiteral("en") : QStringLiteral("zh");
}

QUrl HelpBrowser::pageUrl(const QString& page)
{
    const int hash = page.indexOf(QLatin1Char('#'));
    QString name = hash < 0 ? page : page.left(hash);
    // An empty or unknown name shows the index page. For example "nosuch#x" gives the index page
    // without the fragment, because the check below no longer matches.
    if (name.isEmpty() || !pageNames().contains(name))
        name = QStringLiteral("index");
    QString path =
        QLatin1String(kRoot) + languageFolder() + QLatin1Char('/') + name + QLatin1String(".html");
    if (!QFile::exists(path))
        path = QLatin1String(kRoot) + QLatin1String("zh/") + name + QLatin1String(".html");
    // "qrc" joined to ":/help/…" gives "qrc:/help/…", whose path "/help/…" gets the ':' prepended
    // again in loadResource and pageTitle.
    QUrl url(QStringLiteral("qrc") + path);
    if (hash >= 0 && name == page.left(hash))
        url.setFragment(page.mid(hash + 1));
    return url;
}

// The object name is tried first, then the class names from the most derived class upward, so a
// subclass without an entry of its own gets its base class's page. A null window or no match gives
// "index".
QString HelpBrowser::pageFor(const QWidget* window)
{
    if (!window)
        return QStringLiteral("index");
    QStringList names{window->objectName()};
    for (const QMetaObject* m = window->metaObject(); m; m = m->superClass())
        names << QLatin1String(m->className());
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        for (const WindowPage& entry : windowPages()) {
            if (name == QLatin1String(entry.window))
                return QLatin1String(entry.page);
        }
    }
    return QStringLiteral("index");
}

HelpBrowser* HelpBrowser::instance()
{
    return s_instance.data();
}

HelpBrowser* HelpBrowser::showPage(const QString& page, QWidget* from)
{
    // A running modal dialog blocks every window that is not its own: the
    // help window then belongs to it for as long as it is open.
    QWidget* modal = QApplication::activeModalWidget();
    // A modal widget passed in counts even before it becomes the active modal widget.
    if (!modal && from && from->isModal())
        modal = from;
    if (!s_instance)
        s_instance = new HelpBrowser(modal);
    else if (modal && s_instance->parentWidget() != modal && modal != s_instance)
        s_instance->setParent(modal, s_instance->windowFlags());
    HelpBrowser* help = s_instance.data();
    help->openPage(page);
    // Showing, raising and activating also brings forward a help window that is already open
    // behind others.
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

void HelpBrowser::installF1()
{
    // The static makes repeated calls install a single filter. Nothing is installed before a
    // QApplication exists; the filter is parented to it and lives as long as the application.
    static F1Filter* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new F1Filter(qApp);
    qApp->installEventFilter(filter);
}

HelpBrowser::HelpBrowser(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpBrowser"));
    // Closing only hides the window, so the same window and its history come back on the next
    // showPage.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_back = new QToolButton(this);
    m_back->setObjectName(QStringLiteral("tbBack"));
    m_forward = new QToolButton(this);
    m_forward->setObjectName(QStringLiteral("tbForward"));
    m_home = new QToolButton(this);
    m_home->setObjectName(QStringLiteral("tbHome"));
    for (QToolButton* b : {m_back, m_forward, m_home})
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_forward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    m_home->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    // The buttons stay disabled until the view reports history through the connections below.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_home);
    bar->addStretch();

    m_contents = new QListWidget(this);
    m_contents->setObjectName(QStringLiteral("lstContents"));
    m_contents->setWordWrap(true);
    m_view = new HelpView(this);
    m_view->setObjectName(QStringLiteral("brwHelp"));
    m_view->setOpenExternalLinks(true);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("splHelp"));
    split->addWidget(m_contents);
    split->addWidget(m_view);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({250, 710});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split, 1);

    connect(m_back, &QToolButton::clicked, m_view, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_view, &QTextBrowser::forward);
    connect(m_home, &QToolButton::clicked, this, [this] { openPage(QStringLiteral("index")); });
    connect(m_view, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_view, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    // sourceChanged also fires for links followed inside a page, so the title and selection follow
    // those as well.
    connect(m_view, &QTextBrowser::sourceChanged, this, &HelpBrowser::followSource);
    connect(m_contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { openPage(item->data(Qt::UserRole).toString()); });

    // The view has no source yet here, so followSource only sets the plain title.
    retranslate();
    resize(1000, 700);
}

void HelpBrowser::retranslate()
{
    m_back->setText(tr("后退"));
    m_forward->setText(tr("前进"));
    m_home->setText(tr("目录"));
    // The contents are rebuilt so that their titles come from the pages of the current language.
    fillContents();
    followSource(m_view->source());
}

void HelpBrowser::fillContents()
{
    // Each item keeps its page name in UserRole, which both the click handler and followSource
    // read.
    m_contents->clear();
    for (const QString& page : pageNames()) {
        auto* item = new QListWidgetItem(pageTitle(page), m_contents);
        item->setData(Qt::UserRole, page);
    }
}

// The page is reloaded only when its URL differs. Whenever there is a fragment, the view is also
// scrolled to the anchor explicitly.
void HelpBrowser::openPage(const QString& page)
{
    const QUrl url = pageUrl(page);
    if (m_view->source().matches(url, QUrl::RemoveFragment) && !url.fragment().isEmpty())
        m_view->setSource(url); // same page: still scroll to the anchor
    else if (m_view->source() != url)
        m_view->setSource(url);
    if (!url.fragment().isEmpty())
        m_view->scrollToAnchor(url.fragment());
}

QString HelpBrowser::currentPage() const
{
    const QUrl url = m_view->source();
    // completeBaseName drops the folder and ".html", and the fragment is added back, giving e.g.
    // "records#receipts", the form pageUrl accepts.
    QString page = QFileInfo(url.path()).completeBaseName();
    if (!url.fragment().isEmpty())
        page += QLatin1Char('#') + url.fragment();
    return page;
}

void HelpBrowser::followSource(const QUrl& url)
{
    // documentTitle is the <title> of the page now shown.
    const QString title = m_view->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("帮助") : tr("帮助 - %1").arg(title));
    // The selection matches on the page name alone, without the anchor; a page not in the list
    // leaves the selection as it was.
    const QString page = QFileInfo(url.path()).completeBaseName();
    for (int i = 0; i < m_contents->count(); ++i) {
        if (m_contents->item(i)->data(Qt::UserRole).toString() == page) {
            m_contents->setCurrentRow(i);
            break;
        }
    }
}

void HelpBrowser::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The m_view test means this runs only once the view exists.
    if (event->type() == QEvent::LanguageChange && m_view) {
        retranslate();
        const QString page = currentPage();
        // Loading the same page through pageUrl again picks the folder of the new language.
        if (!page.isEmpty())
            m_view->setSource(pageUrl(page));
    }
}
