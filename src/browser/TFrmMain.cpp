/*
 * Main contract window: a search bar on top, a navigator on the left (contract-type tree, category
 * list, receipt or payment radios), and on the right the contract grid with its count above the
 * detail pages of the current contract. Every filter control leads to RefreshContractList, which
 * builds a ContractFilter from the controls' state, has ContractList make the statement and opens
 * the grid with it. Grid row changes reach the detail pages and the approval caption only after
 * ApplySession has set m_loggedIn. The same flag decides whether closing asks for confirmation and
 * a backup. Commands that act on contracts go to ContractCommands through a host of callbacks; the
 * view and exit commands are handled here.
 */
#include "browser/TFrmMain.h"

#include "browser/ContractCommands.h"
#include "browser/DetailPages.h"
#include "browser/MainCommands.h"
#include "common/CategoryList.h"
#include "common/DataGrid.h"
#include "common/GridLayouts.h"
#include "common/GridLayoutStore.h"
#include "contracts/ContractRows.h"
#include "contracts/TDLGcontractCX.h"
#include "data/DataServicesUi.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "operators/LoginDialog.h"
#include "operators/LoginService.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "records/ReminderTray.h"
#include "reference/ReferencePickers.h"
#include "reference/TDlgGoodXz.h"
#include "reports/ReportServices.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Makes a status-bar label with the given object name and starting text.
QLabel* panel(const QString& name, const QString& text)
{
    auto* l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

} // namespace

QString TFrmMain::productTitle()
{
    return tr("璞朔工程合同管理软件 ");
}

QString TFrmMain::windowCaption()
{
    // Used by PrepareFirstShow; the constructor uses the application title until then.
    return productTitle() + AppInfo::version() + tr("(企业版) ");
}

TFrmMain::TFrmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TFrmMain"));
    setWindowTitle(AppInfo::applicationTitle());
    resize(1280, 800);

    m_commands = new MainCommands(this);
    // The pickers and list reports are registered before any widget that might use them is built.
    RegisterGoodsPickers();
    RegisterCounterpartPickers();
    RegisterListReports();

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(4, 4, 4, 0);
    outer->setSpacing(4);
    // Must follow the creation of outer, because buildSearchBar adds its bar to the parent's
    // existing vertical layout.
    buildSearchBar(central);

    auto* split = new QSplitter(Qt::Horizontal, central);
    split->setObjectName(QStringLiteral("splMain"));
    buildNavigator();
    split->addWidget(m_nav);

    auto* right = new QSplitter(Qt::Vertical, split);
    right->setObjectName(QStringLiteral("splList"));
    auto* listArea = new QWidget(right);
    auto* listLayout = new QVBoxLayout(listArea);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(2);
    m_grid = new DataGrid(listArea);
    m_grid->setObjectName(QStringLiteral("DBGridEh1"));
    m_grid->setColumns(GridLayoutStore::builtColumns(QStringLiteral("clientmain")));
    // Row styling and date rules are installed on the model before any statement is opened.
    m_grid->model()->setRowStyler(contractRowStyle);
    applyContractDateRules(*m_grid->model());
    m_grid->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The menu position is mapped through the viewport, because the request arrives in
        // viewport coordinates.
        MainCommands::popup(m_commands->contractPopup(),
                            m_grid->view()->viewport()->mapToGlobal(p));
    });
    m_count = new QLabel(tr("合同条数： 0 条  "), listArea);
    m_count->setObjectName(QStringLiteral("lblHTnum"));
    m_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The count label follows the model whenever the total row count changes, including counts
    // that arrive after opening.
    connect(m_grid->model(), &RecordModel::totalRowsChanged, this, [this] { showContractCount(); });
    listLayout->addWidget(m_grid, 1);
    listLayout->addWidget(m_count);
    right->addWidget(listArea);

    // The records of the current contract, one kind per page.
    m_details = new DetailPages(m_commands, right);
    connect(m_details, &DetailPages::focusContractList, this, [this] { m_grid->setFocus(); });
    // Detail pages read the values of the contract under the grid's current row on demand.
    m_details->setContractSource(
        [this] { return RecordValues(*m_grid->model(), m_grid->currentRow()); });
    // After the list is refreshed, the contract the detail pages show is looked up again by
    // F_cltID and made current. An empty map tells the detail pages that the contract is no longer
    // listed.
    m_details->setContractListRefresh([this] {
        const int cltID = m_details->contract();
        RefreshContractList();
        const int row = m_grid->model()->findRow(QStringLiteral("F_cltID"), cltID);
        if (row < 0)
            return QVariantMap();
        m_grid->setCurrentRow(row);
        return RecordValues(*m_grid->model(), row);
    });
    right->addWidget(m_details);
    // The grid gets three parts of the height and the detail pages two.
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);

    split->addWidget(right);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    // 220 + 1060 matches the 1280-pixel starting width; only the right side stretches.
    split->setSizes({220, 1060});
    outer->addWidget(split, 1);
    setCentralWidget(central);

    buildStatusBar();
    connectCommands();

    connect(m_grid, &DataGrid::currentRowChanged, this, &TFrmMain::onCurrentContractChanged);
    connect(m_grid, &DataGrid::rowDoubleClicked, this, [this] {
        // Double-clicking a contract runs command 202 only while it is visible, so rights that
        // hide the command also stop the double-click.
        QAction* modify = m_commands->action(202);
        if (modify && modify->isVisible())
            modify->trigger();
    });

    // Without a database the IME name in the session is left as it was.
    if (TdmData* dm = dmData())
        Session.ImeName =
            dm->settings().readString(QStringLiteral("Config"), QStringLiteral("CurImeName"));
}

TFrmMain::~TFrmMain() = default;

void TFrmMain::buildNavigator()
{
    m_nav = new QWidget;
    m_nav->setObjectName(QStringLiteral("pnlNavigator"));
    auto* layout = new QVBoxLayout(m_nav);
    layout->setContentsMargins(0, 0, 0, 0);
    m_navPages = new QTabWidget(m_nav);
    m_navPages->setObjectName(QStringLiteral("pcNavigator"));

    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("tvTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A single click only selects; a double click lists the type and leaves
    // the tree as it is (on the root it would otherwise fold everything).
    m_tree->setExpandsOnDoubleClick(false);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { RefreshContractList(); });
    m_navPages->addTab(m_tree, tr("合同类型"));

    auto* listPage = new QWidget;
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->setContentsMargins(2, 2, 2, 2);
    m_listType = new QComboBox(listPage);
    m_listType->setObjectName(QStringLiteral("cbbListType"));
    m_listType->addItems(ContractList::categoryKindCaptions());
    // Choosing a kind refills the category list, and FillCategoryList then refreshes the contract
    // list.
    connect(m_listType, &QComboBox::activated, this, [this](int kind) { FillCategoryList(kind); });
    m_list = new CategoryList(listPage);
    connect(m_list, &CategoryList::cellClicked, this, [this] { RefreshContractList(); });
    listLayout->addWidget(m_listType);
    listLayout->addWidget(m_list, 1);
    m_navPages->addTab(listPage, tr(" 项    目 "));
    layout->addWidget(m_navPages, 1);

    auto* box = new QGroupBox(m_nav);
    box->setObjectName(QStringLiteral("RadioGroup1"));
    auto* boxLayout = new QHBoxLayout(box);
    m_direction = new QButtonGroup(box);
    const char* const names[] = {"rbAll", "rbReceipt", "rbPayment"};
    const QStringList captions{tr("全部"), tr("收款"), tr("付款")};
    // Button ids 0 to 2 are the direction value that currentFilter passes on. Button 0 starts
    // checked.
    for (int i = 0; i < 3; ++i) {
        auto* rb = new QRadioButton(captions.at(i), box);
        rb->setObjectName(QLatin1String(names[i]));
        m_direction->addButton(rb, i);
        boxLayout->addWidget(rb);
    }
    m_direction->button(0)->setChecked(true);
    connect(m_direction, &QButtonGroup::idClicked, this, [this] { RefreshContractList(); });
    layout->addWidget(box);
}

void TFrmMain::buildSearchBar(QWidget* parent)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("pnlSearch"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);

    auto* toggle = new QToolButton(bar);
    toggle->setObjectName(QStringLiteral("btnNavigator"));
    toggle->setText(QStringLiteral("◧"));
    toggle->setToolTip(tr("导航树"));
    connect(toggle, &QToolButton::clicked, this,
            [this] { m_commands->action(QStringLiteral("actViewNavigator"))->trigger(); });
    row->addWidget(toggle);

    m_searchField = new QComboBox(bar);
    m_searchField->setObjectName(QStringLiteral("cbbSearchField"));
    m_searchField->addItems(ContractList::searchFieldCaptions());
    // No search field is selected at the start.
    m_searchField->setCurrentIndex(-1);
    auto* searchLabel = new QLabel(tr("搜索(&V)"), bar);
    searchLabel->setBuddy(m_searchField);
    // Another field starts with an empty value; clearing a filled box lists again.
    connect(m_searchField, &QComboBox::activated, this, [this] { m_searchValue->clear(); });

    m_searchValue = new QLineEdit(bar);
    m_searchValue->setObjectName(QStringLiteral("edtSearchValue"));
    m_searchValue->setMaxLength(255);
    auto* valueLabel = new QLabel(tr("值(&V)"), bar);
    valueLabel->setBuddy(m_searchValue);
    // Every edit of the value lists the contracts again, so no button press is needed.
    connect(m_searchValue, &QLineEdit::textChanged, this, [this] { RefreshContractList(); });

    m_find = new QPushButton(tr("查找(F3)"), bar);
    m_find->setObjectName(QStringLiteral("btnFind"));
    connect(m_find, &QPushButton::clicked, this, [this] { RefreshContractList(); });

    m_advanced = new QPushButton(tr("高级查找..."), bar);
    m_advanced->setObjectName(QStringLiteral("btnAdvanced"));
    m_advanced->setCheckable(true);
    connect(m_advanced, &QPushButton::toggled, this, &TFrmMain::onAdvancedToggled);

    m_archived = new QCheckBox(tr("包含已归档"), bar);
    m_archived->setObjectName(QStringLiteral("chkArchived"));
    connect(m_archived, &QCheckBox::clicked, this, [this] { RefreshContractList(); });

    row->addWidget(searchLabel);
    row->addWidget(m_searchField);
    row->addWidget(valueLabel);
    row->addWidget(m_searchValue, 1);
    row->addWidget(m_find);
    row->addWidget(m_advanced);
    row->addWidget(m_archived);
    // Assumes the parent already has a QVBoxLayout; any other layout or none would make this cast
    // wrong.
    static_cast<QVBoxLayout*>(parent->layout())->addWidget(bar);
}

void TFrmMain::buildStatusBar()
{
    const char* const names[] = {"stbUserCaption", "stbUser", "stbTimeCaption", "stbClock",
                                 "stbProduct"};
    const QStringList texts{tr(" 当前用户"), QStringLiteral(" "), tr(" 当前日期时间"),
                            QStringLiteral(" "), tr("璞朔工程合同管理软件(企业版)")};
    // Panels 0 to 3 sit on the left with minimum widths, 160 for the clock and 80 for the rest.
    // Panel 4 is permanent, right-aligned and takes the remaining width.
    for (int i = 0; i < 5; ++i) {
        m_panels[i] = panel(QLatin1String(names[i]), texts.at(i));
        if (i == 4) {
            m_panels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            statusBar()->addPermanentWidget(m_panels[i], 1);
        } else {
            m_panels[i]->setMinimumWidth(i == 3 ? 160 : 80);
            statusBar()->addWidget(m_panels[i]);
        }
    }
    // Ticks once a second to refresh the clock panel. closeEvent stops it.
    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &TFrmMain::tickClock);
    m_clock->start();
}

void TFrmMain::tickClock()
{
    m_panels[3]->setText(QLatin1Char(' ') +
                         Clock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void TFrmMain::connectCommands()
{
    ContractCommandsHost host;
    host.window = this;
    host.grid = m_grid;
    host.refreshList = [this] { RefreshContractList(); };
    // Empty for no selection or the root node, so all types are listed then. currentFilter applies
    // the same rule.
    host.selectedTypePath = [this] {
        const QTreeWidgetItem* node = m_tree->currentItem();
        return node && node->parent() ? node->data(0, TreeLikeCodeRole).toString() : QString();
    };
    host.reloadTypeTree = [this] { reloadTypeTree(); };
    host.reopenDetailPage = [this] { m_details->reopenCurrent(); };
    m_contractCommands = new ContractCommands(m_commands, std::move(host), this);

    // What acts on the window itself stays here.
    MainCommands* c = m_commands;
    c->setHandler(c->action(QStringLiteral("actReLogin")), [this] { relogin(); });
    c->setHandler(c->action(QStringLiteral("actExit")), [this] { close(); });
    c->setHandler(c->action(QStringLiteral("actClose")), [this] { close(); });
    // Each view handler reads the checked state of its own action and shows or hides the matching
    // part.
    c->setHandler(c->action(QStringLiteral("actViewToolBar")), [this] {
        m_commands->toolBar()->setVisible(
            m_commands->action(QStringLiteral("actViewToolBar"))->isChecked());
    });
    c->setHandler(c->action(QStringLiteral("actViewNavigator")), [this] {
        setNavigatorVisible(m_commands->action(QStringLiteral("actViewNavigator"))->isChecked());
    });
    c->setHandler(c->action(QStringLiteral("actViewStatusBar")), [this] {
        statusBar()->setVisible(
            m_commands->action(QStringLiteral("actViewStatusBar"))->isChecked());
    });
}

void TFrmMain::setNavigatorVisible(bool visible)
{
    m_nav->setVisible(visible);
}

void TFrmMain::ApplySession()
{
    TdmData* dm = dmData();
    // Without a database the commands get an empty set of held rights.
    m_commands->ApplyRights(dm ? HeldRights(*dm) : QSet<int>(), Session.CanApprove,
                            Session.isAdmin());
    m_panels[1]->setText(QLatin1Char(' ') + Session.OperName);
    m_panels[3]->setText(QLatin1Char(' ') +
                         Clock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // The flag is set before the call below, so the detail pages and approval caption catch up
    // with the row chosen before login.
    m_loggedIn = true;
    onCurrentContractChanged(m_grid->currentRow());
    // Rights just set the page commands; the page decides which it shows.
    m_details->showPage(qMax(1, m_details->currentPage()));
}

void TFrmMain::PrepareFirstShow()
{
    TdmData* dm = dmData();
    setWindowTitle(windowCaption());
    if (dm) {
        IniFile& ini = dm->settings();
        // Defaults apply when the keys are missing: backup mode 0, 5 print rows, reminders off.
        Session.BackupMode = ini.readInteger(QStringLiteral("config"), QStringLiteral("ibak"), 0);
        Session.PrintRows = ini.readInteger(QStringLiteral("sys"), QStringLiteral("iPrintNum"), 5);
        Session.ShowReminders =
            ini.readBool(QStringLiteral("set"), QStringLiteral("awokeflag"), false);
    }
    // The tree is reloaded before the first list is opened, so the filter starts at the root, with
    // no type path.
    reloadTypeTree();
    LoadGridLayout(m_grid, QStringLiteral("clientmain"));
    ApplyColumnFormats(m_grid);
    m_details->loadLayouts();
    m_listType->setCurrentIndex(0);
    // FillCategoryList ends in RefreshContractList, which opens the grid for the first time.
    FillCategoryList(0);
    m_details->showPage(1);
}

void TFrmMain::ShowStartUpReminders()
{
    if (!Session.ShowReminders)
        return;
    m_contractCommands->showReminderBoardAtStart();
    // The tray keeps telling of what falls due while the window is minimised.
    if (!m_tray) {
        m_tray =
            new ReminderTray([this](qint64 id) { m_contractCommands->locateContract(id); }, this);
        m_tray->start();
    }
}

void TFrmMain::reloadTypeTree()
{
    LoadCodeTree(m_tree, tr("合同类型"), QStringLiteral("type"));
    // The root is expanded and made current, which clears any type filter.
    if (QTreeWidgetItem* root = m_tree->topLevelItem(0)) {
        root->setExpanded(true);
        m_tree->setCurrentItem(root);
    }
}

ContractFilter TFrmMain::currentFilter() const
{
    ContractFilter f;
    f.searchField = m_searchField->currentIndex();
    f.searchValue = m_searchValue->text();
    const QTreeWidgetItem* node = m_tree->currentItem();
    if (node && node->parent())
        f.typePath = node->data(0, TreeLikeCodeRole).toString();
    // checkedId is -1 when no button is checked; that is sent as 0.
    f.direction = qMax(0, m_direction->checkedId());
    f.includeArchived = m_archived->isChecked();
    f.categoryKind = m_categoryKind;
    f.categoryName = m_list->selectedName();
    return f;
}

void TFrmMain::RefreshContractList()
{
    // An ordinary refresh always leaves advanced mode, so the advanced statement is replaced by
    // the filtered one.
    setAdvancedMode(false);
    TdmData* dm = dmData();
    if (!dm)
        return;
    ContractFilter filter = currentFilter();
    QString error;
    // The type filter is resolved against the database first. If that fails, the grid keeps its
    // old rows.
    if (!ContractList::planTypeFilter(dm->db(), &filter, &error)) {
        ShowFailure(Messages::openFailed(), error);
        return;
    }
    const SqlBuilder b = ContractList::statement(dm->db().dialect(), filter, Session);
    if (!m_grid->open(dm->db(), b.sql(), b.params(), &error)) {
        ShowFailure(Messages::openFailed(), error);
    }
    // Updated even when opening failed, so the label matches whatever the grid holds.
    showContractCount();
}

void TFrmMain::showContractCount()
{
    // A long list shows its count as soon as it is counted, before its
    // last rows are read.
    const qint64 total = m_grid->model()->totalRows();
    // A negative total means the rows are not yet counted. The label then shows the rows read so
    // far as a lower bound, for example "500 条以上" after 500 rows.
    m_count->setText(total >= 0 ? tr("合同总数： %1 条  ").arg(total)
                                : tr("合同总数： %1 条以上  ").arg(m_grid->model()->rowCount()));
}

void TFrmMain::FillCategoryList(int kind)
{
    // Kinds outside 0..3 are clamped; 7 becomes 3 and -1 becomes 0.
    m_categoryKind = qBound(0, kind, 3);
    QStringList names;
    QString error;
    if (TdmData* dm = dmData();
        dm && !ContractList::categoryNames(dm->db(), m_categoryKind, Session, &names, &error))
        ShowFailure(Messages::openFailed(), error);
    // The list is refilled even after a failed read, so it then shows no names under the kind's
    // caption.
    m_list->setNames(ContractList::categoryKindCaptions().value(m_categoryKind), names);
    RefreshContractList();
}

void TFrmMain::setAdvancedMode(bool on)
{
    if (m_advanced->isChecked() != on) {
        // The blocker keeps setChecked from running onAdvancedToggled again. Red caption text
        // marks an advanced statement in use.
        const QSignalBlocker block(m_advanced);
        m_advanced->setChecked(on);
    }
    m_advanced->setStyleSheet(on ? QStringLiteral("color: red;") : QString());
}

void TFrmMain::onAdvancedToggled(bool down)
{
    if (down) {
        const std::optional<SqlBuilder> query = ContractQueryDialog(this);
        // A cancelled dialog releases the button again.
        if (!query) {
            setAdvancedMode(false);
            return;
        }
        // The statement stands as the dialog built it: no other filter applies.
        setAdvancedMode(true);
        QString error;
        if (!m_grid->open(dmData()->db(), query->sql(), query->params(), &error)) {
            ShowFailure(Messages::openFailed(), error);
        }
        showContractCount();
        return;
    }
    m_advanced->setStyleSheet(QString());
    // Releasing the button returns to the ordinary filtered list.
    RefreshContractList();
}

void TFrmMain::onCurrentContractChanged(int row)
{
    // Before the first login, row changes do not reach the detail pages or the approval caption.
    if (!m_loggedIn)
        return;
    m_details->setContract(
        row < 0 ? -1 : m_grid->model()->value(row, QStringLiteral("F_cltID")).toInt());
    // The approval button says what a click would do to this contract.
    if (QAction* approve = m_commands->action(QStringLiteral("actApprove"))) {
        const bool approved =
            row >= 0 && !m_grid->model()->text(row, QStringLiteral("F_SHemp")).trimmed().isEmpty();
        approve->setText(row < 0 ? tr("审批") : approved ? tr("撤消") : tr("批准"));
    }
}

void TFrmMain::relogin()
{
    // The session is copied so the fields that set the window's reach can be compared after a
    // refused login.
    const SessionData before = Session;
    if (!LoginDialog::Login(LoginService::ReLogin, this)) {
        // A login refused for an unreadable row took the session's reach
        // away; the window must not go on showing the old one.
        if (Session.XtFlag == before.XtFlag && Session.DeptList == before.DeptList &&
            Session.CanApprove == before.CanApprove)
            return;
    }
    // Reached after a successful login, or after a refused one that changed the reach fields.
    // Rights, status panels and the list are rebuilt.
    ApplySession();
    RefreshContractList();
}

void TFrmMain::keyPressEvent(QKeyEvent* event)
{
    // Esc without modifiers goes through close(), and so through the confirmation in closeEvent.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TFrmMain::confirmClose()
{
    // Any reply other than 1 keeps the window open.
    if (ShowMess(tr("真的要退出“") + productTitle() + tr("”软件吗？"), mkQuestion) != 1)
        return false;
    const QDate today = Clock::today();
    // Mode 1 offers a backup at every close, mode 2 only on Mondays, and mode 3 only on the first
    // day of the month. Mode 2 on a Tuesday offers nothing.
    const bool offer = Session.BackupMode == 1 ||
                       (Session.BackupMode == 2 && today.dayOfWeek() == Qt::Monday) ||
                       (Session.BackupMode == 3 && today.day() == 1);
    if (offer && ShowMess(tr("软件关闭，要备份当前数据吗？"), mkQuestion) == 1) {
        if (TdmData* dm = dmData())
            dm->BackupDatabase();
    }
    return true;
}

void TFrmMain::closeEvent(QCloseEvent* event)
{
    // A second close after confirming, or a close before login, ends without asking.
    if (m_closing || !m_loggedIn) {
        event->accept();
        return;
    }
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    m_closing = true;
    // Clearing the login flag stops later grid row changes from reaching the detail pages while
    // the window shuts down.
    m_loggedIn = false;
    m_clock->stop();
    event->accept();
}
