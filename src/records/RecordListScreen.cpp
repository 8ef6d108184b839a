/*
 * Provides the list screen shared by the receipt, execution, goods, change and attachment records,
 * driven by a RecordListStore definition. The constructor builds the toolbar actions, a filter bar
 * with a search column, search text and date range, and a side panel of values to narrow by. Each
 * filter change rebuilds the statement from filter() and reopens the grid, but only once the first
 * show has set the dates and filled the value list. Add, modify and double-click open the kind's
 * edit window, and delete asks first, then requeries. An event filter on every child lets the
 * screen's keys win.
 */
#include "records/RecordListScreen.h"

#include "common/CategoryList.h"
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/ListReportHook.h"
#include "data/Formats.h"
#include "data/RowVersion.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "platform/Clock.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "records/TfrmContractBGedit.h"
#include "records/TfrmHTBDedit.h"
#include "records/TfrmHTFJedit.h"
#include "records/TfrmHTZXedit.h"
#include "records/TfrmShouKuanEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using RecordListStore::Kind;

namespace {

// The edit window of each screen.
RecordListScreen::EditFactory editWindowOf(Kind kind)
{
    using CallerList = SubRecordEdit::CallerList;
    // Every Kind value gives a factory. The empty function after the switch would make openEdit
    // show its not-yet-available message.
    switch (kind) {
    case Kind::Receipts:
        return [](const CallerList& l, QWidget* p) { return new TfrmShouKuanEdit1(l, p); };
    case Kind::Execution:
        return [](const CallerList& l, QWidget* p) { return new TfrmHTZXedit1(l, p); };
    case Kind::Goods:
        return [](const CallerList& l, QWidget* p) { return new TfrmHTBDedit1(l, p); };
    case Kind::Changes:
        return [](const CallerList& l, QWidget* p) { return new TfrmContractBGedit1(l, p); };
    case Kind::Attachments:
        return [](const CallerList& l, QWidget* p) { return new TfrmHTFJedit1(l, p); };
    }
    return {};
}

ListScreen::Options screenOptions(const RecordListStore::Definition& def)
{
    ListScreen::Options o;
    o.className = def.className;
    o.caption = RecordListStore::shown(def.caption);
    o.layoutName = def.loadLayout;
    o.saveLayoutName = def.saveLayout;
    o.exportTitle = RecordListStore::shown(def.exportTitle);
    // The screen supplies its own 查询 button, so the base class adds no query command.
    o.queryCommand = false;
    o.outputsAfterFirstQuery = false;
    o.countPrefix = RecordListScreen::tr("记录数：");
    return o;
}

} // namespace

// definition(kind) is looked up twice because the base class needs its options before m_def is
// initialised.
RecordListScreen::RecordListScreen(Kind kind, QWidget* parent)
    : EditingListScreen(screenOptions(RecordListStore::definition(kind)), parent),
      m_def(RecordListStore::definition(kind)), m_editWindow(editWindowOf(kind))
{
    QAction* add =
        addLeadingAction(QStringLiteral("tbAdd"), tr("新增"), QKeySequence(Qt::CTRL | Qt::Key_A));
    QAction* modify = addLeadingAction(QStringLiteral("tbModify"), tr("修改"),
                                       QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction* remove =
        addLeadingAction(QStringLiteral("tbDelete"), tr("删除"), QKeySequence(Qt::Key_Delete));
    connect(add, &QAction::triggered, this, &RecordListScreen::addRecord);
    connect(modify, &QAction::triggered, this, &RecordListScreen::modifyRecord);
    connect(remove, &QAction::triggered, this, &RecordListScreen::deleteRecord);
    // A double-click behaves exactly like 修改, including the message on an empty list.
    connect(grid(), &DataGrid::rowDoubleClicked, this, [this] { modifyRecord(); });

    RecordModel* model = grid()->model();
    for (const QString& field : m_def.dateFields)
        model->setDateRule(field, RecordModel::BlankBefore1901);
    grid()->setFooterVisible(true);

    buildFilterBar();
    buildBody();

    // The screen's keys come first, wherever the focus is.
    installEventFilter(this);
    // The filter is installed after buildFilterBar and buildBody so their widgets are among the
    // children. Widgets created later do not get it.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    resize(1000, 620);
}

void RecordListScreen::buildFilterBar()
{
    auto* row = new QHBoxLayout(criteria());
    row->setContentsMargins(4, 2, 4, 2);
    m_sideButton = new QToolButton(criteria());
    m_sideButton->setObjectName(QStringLiteral("btnSidePanel"));
    m_sideButton->setText(QStringLiteral("◧"));
    m_sideButton->setToolTip(tr("显示/隐藏列表"));
    m_sideButton->setCheckable(true);
    // The button starts checked because the side panel starts visible. Its toggled signal shows or
    // hides the panel through buildBody's connection.
    m_sideButton->setChecked(true);
    row->addWidget(m_sideButton);

    auto label = [&](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, criteria());
        l->setBuddy(buddy);
        row->addWidget(l);
        row->addWidget(buddy);
    };
    m_searchType = new QComboBox(criteria());
    m_searchType->setObjectName(QStringLiteral("cbbSearchType"));
    for (const RecordListStore::SearchColumn& c : m_def.searchColumns)
        m_searchType->addItem(RecordListStore::shown(c.caption));
    // No search column is chosen at first, so filter() passes -1.
    m_searchType->setCurrentIndex(-1);
    m_searchType->setMinimumContentsLength(8);
    label(tr("查询类型："), m_searchType);
    m_searchText = new QLineEdit(criteria());
    m_searchText->setObjectName(QStringLiteral("edtSearch"));
    label(tr("查询内容："), m_searchText);
    row->setStretchFactor(m_searchText, 1);

    m_from = new CheckedDate(criteria());
    m_from->setObjectName(QStringLiteral("dtpFrom"));
    m_to = new CheckedDate(criteria());
    m_to->setObjectName(QStringLiteral("dtpTo"));
    label(tr("日    期：自"), m_from);
    label(tr("至"), m_to);

    m_query = new QPushButton(tr("查询"), criteria());
    m_query->setObjectName(QStringLiteral("btnQuery"));
    row->addWidget(m_query);

    // A column switch either requeries directly or clears the text, whose textChanged then
    // requeries. Either way each switch queries once.
    connect(m_searchType, &QComboBox::currentIndexChanged, this, [this] {
        // The emptied text reads the list again; an empty one would not.
        if (m_searchText->text().isEmpty())
            filterChanged();
        else
            m_searchText->clear();
    });
    connect(m_searchText, &QLineEdit::textChanged, this, [this] { filterChanged(); });
    // Goods lines have no date to bound: their dates change nothing.
    auto datesChanged = [this] {
        if (!m_def.dateColumn.isEmpty())
            filterChanged();
    };
    connect(m_from, &CheckedDate::changed, this, datesChanged);
    connect(m_to, &CheckedDate::changed, this, datesChanged);
    // 查询 calls requery directly, so it works even before the first show, unlike filterChanged.
    connect(m_query, &QPushButton::clicked, this, [this] { requery(); });
}

void RecordListScreen::buildBody()
{
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("splBody"));
    m_side = new QWidget(split);
    m_side->setObjectName(QStringLiteral("pnlSide"));
    auto* side = new QVBoxLayout(m_side);
    side->setContentsMargins(2, 0, 0, 0);
    m_values = new CategoryList(m_side);
    side->addWidget(m_values, 1);
    m_listType = new QComboBox(m_side);
    m_listType->setObjectName(QStringLiteral("cbbListType"));
    for (const RecordListStore::ValueKind& k : m_def.valueKinds)
        m_listType->addItem(RecordListStore::shown(k.entry));
    side->addWidget(m_listType);
    m_refresh = new QPushButton(tr("刷新列表"), m_side);
    m_refresh->setObjectName(QStringLiteral("btnRefresh"));
    side->addWidget(m_refresh);
    split->addWidget(m_side);
    split->addWidget(grid());
    split->setStretchFactor(1, 1);
    // These are the starting widths in pixels for the side panel and the grid. Stretch factor 1
    // gives any extra width to the grid.
    split->setSizes({190, 800});
    setBody(split);

    connect(m_sideButton, &QToolButton::toggled, m_side, &QWidget::setVisible);
    connect(m_values, &CategoryList::cellClicked, this, [this] { filterChanged(); });
    // activated fires only on a user's choice, so the setCurrentIndex in showEvent does not refill
    // the list. showEvent fills it itself.
    connect(m_listType, &QComboBox::activated, this, [this] { fillValueList(); });
    connect(m_refresh, &QPushButton::clicked, this, [this] { fillValueList(); });
}

void RecordListScreen::showEvent(QShowEvent* event)
{
    ListScreen::showEvent(event);
    // Only the first show initialises the screen. Later shows keep the operator's dates and
    // filter.
    if (m_started)
        return;
    const QDate today = Clock::today();
    // The default range runs from the first of the current month to today; on the 17th, for
    // example, it covers the 1st to the 17th.
    m_from->setDate(QDate(today.year(), today.month(), 1));
    m_to->setDate(today);
    m_from->setChecked(m_def.datesTicked);
    m_to->setChecked(m_def.datesTicked);
    // The date setters above run while m_started is still false, so they trigger no query. Setting
    // it before fillValueList lets that call's filterChanged run the first query.
    m_started = true;
    m_listType->setCurrentIndex(0);
    fillValueList();
}

void RecordListScreen::filterChanged()
{
    if (m_started)
        requery();
}

RecordListStore::Filter RecordListScreen::filter() const
{
    RecordListStore::Filter f;
    f.searchColumn = m_searchType->currentIndex();
    f.searchText = m_searchText->text();
    f.fromTicked = m_from->isChecked();
    f.from = m_from->date();
    f.toTicked = m_to->isChecked();
    f.to = m_to->date();
    // This is the kind the side panel was last filled with, which is what its values belong to.
    f.valueKind = m_filledKind;
    // Row 0 of the value list counts as no value chosen. Only a later row narrows the list.
    f.valueChosen = m_values->currentRow() > 0;
    f.value = m_values->selectedName();
    return f;
}

bool RecordListScreen::query(QString* error)
{
    TdmData* dm = dmData();
    // Without a data module the grid keeps its rows. error must not be null here.
    if (!dm) {
        *error = Messages::notConnected();
        return false;
    }
    Database& db = dm->db();
    const SqlBuilder b = RecordListStore::listStatement(db.dialect(), m_def, filter(), Session);
    return grid()->open(db, b.sql(), b.params(), error);
}

void RecordListScreen::fillValueList()
{
    // qMax turns a combo with no current item (-1) into kind 0. valueKinds therefore needs at
    // least one entry.
    const int kind = qMax(0, m_listType->currentIndex());
    const RecordListStore::ValueKind& k = m_def.valueKinds.at(kind);
    QStringList names;
    QString error;
    // Without a data module the panel is filled with no names. A failed read is reported, and the
    // panel still gets the title and whatever names came back.
    if (dmData() && !RecordListStore::valueListNames(dmData()->db(), k, Session, &names, &error))
        ShowFailure(Messages::openFailed(), error);
    m_filledKind = kind;
    m_values->setNames(RecordListStore::shown(k.title), names);
    // Changing the values requeries, but only once m_started is set.
    filterChanged();
}

void RecordListScreen::openEdit(SubRecordEdit::Mode mode)
{
    if (!m_editWindow) {
        ShowMess(Messages::notYetAvailable(), mkInfo);
        return;
    }
    // The window is owned here and deleted when Open returns.
    std::unique_ptr<SubRecordEdit> window(m_editWindow(callerList(), this));
    window->Open(mode);
}

void RecordListScreen::deleteRecord()
{
    const int row = grid()->currentRow();
    // With no rows or no current row there is nothing to delete and nothing is said.
    if (grid()->model()->rowCount() == 0 || row < 0)
        return;
    const QString question =
        RecordListStore::deleteQuestion(m_def, grid()->currentValue(m_def.deleteField));
    // Only answer 1 from the question goes on to delete.
    if (ShowMess(question, mkQuestion) != 1)
        return;
    // DeleteById tells the operator when it fails; the list stays as it was.
    const qint64 id = grid()->currentValue(QStringLiteral("F_ID")).toLongLong();
    // The id and the row's version value, both taken from the grid's current row, go to
    // DeleteById. The list is read again only when the delete succeeds.
    if (!dmData() ||
        !dmData()->DeleteById(m_def.table, id, grid()->currentValue(RowVersion::column())))
        return;
    requery();
}

QList<QPair<QString, QString>> RecordListScreen::reportVariables() const
{
    // memoDate is the period caption built from both dates and their tick states. sCurKHname is
    // the session's SysCode.
    return {{QStringLiteral("memoDate"), PeriodCaption(m_from->date(), m_from->isChecked(),
                                                       m_to->date(), m_to->isChecked(), QString())},
            {QStringLiteral("sCurKHname"), Session.SysCode}};
}

void RecordListScreen::print(int)
{
    runReport(false);
}

void RecordListScreen::design()
{
    runReport(true);
}

void RecordListScreen::runReport(bool design)
{
    if (!ListReportHook::isInstalled()) {
        ShowMess(Messages::notYetAvailable(), mkInfo);
        return;
    }
    // A preview of an empty list shows nothing.
    if (!design && grid()->model()->rowCount() == 0)
        return;
    // If reading all rows fails, no report is run.
    if (!grid()->readAllRows())
        return;
    ListReportHook::Request r;
    r.templateName = m_def.reportTemplate;
    r.model = grid()->model();
    // No current row (-1) becomes row 0.
    r.currentRow = qMax(0, grid()->currentRow());
    r.variables = reportVariables();
    r.parent = this;
    ListReportHook::run(design ? ListReportHook::Action::Design : ListReportHook::Action::Preview,
                        r);
}

QAction* RecordListScreen::commandForKey(const QKeyCombination& key, bool* close) const
{
    *close = false;
    // The keypad modifier is masked out so keypad Delete, Home and the like act like the main
    // keys.
    const Qt::KeyboardModifiers mods = key.keyboardModifiers() & ~Qt::KeypadModifier;
    const char* name = nullptr;
    if (mods == Qt::ControlModifier) {
        if (key.key() == Qt::Key_A)
            name = "tbAdd";
        else if (key.key() == Qt::Key_E)
            name = "tbModify";
    } else if (mods == Qt::NoModifier) {
        switch (key.key()) {
        // Escape has no action; close tells the caller to reject the screen.
        case Qt::Key_Escape:
            *close = true;
            return nullptr;
        case Qt::Key_Delete:
            name = "tbDelete";
            break;
        case Qt::Key_Home:
            name = "tbFirst";
            break;
        case Qt::Key_PageUp:
            name = "tbPrior";
            break;
        case Qt::Key_PageDown:
            name = "tbNext";
            break;
        case Qt::Key_End:
            name = "tbLast";
            break;
        default:
            break;
        }
    }
    // A name with no matching command gives null, so the key is left to the focus widget.
    return name ? command(QLatin1String(name)) : nullptr;
}

bool RecordListScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // An open drop-down list keeps its keys.
    if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) &&
        !QApplication::activePopupWidget()) {
        auto* key = static_cast<QKeyEvent*>(event);
        bool close = false;
        QAction* action = commandForKey(key->keyCombination(), &close);
        if (action || close) {
            // Taking the override keeps the key from the focus widget's
            // shortcuts; the key press that follows runs the command.
            event->accept();
            if (type == QEvent::KeyPress) {
                // Escape rejects the screen. A disabled command still consumes its key but does
                // nothing.
                if (close)
                    reject();
                else if (action->isEnabled())
                    action->trigger();
            }
            return true;
        }
    }
    return ListScreen::eventFilter(watched, event);
}

RecordListScreen* RecordListScreen::create(Kind kind, QWidget* parent)
{
    // Each kind maps to its own screen subclass.
    switch (kind) {
    case Kind::Receipts:
        return new TfrmShouKuanMan(parent);
    case Kind::Execution:
        return new TfrmHTZXman(parent);
    case Kind::Changes:
        return new TfrmContractBGman(parent);
    case Kind::Attachments:
        return new TfrmHTFJman(parent);
    case Kind::Goods:
        return new TfrmHTBDman(parent);
    }
    return nullptr;
}

int RecordListScreen::Run(Kind kind, QWidget* parent)
{
    // The screen is owned here and deleted when exec returns. The result is exec's dialog result.
    std::unique_ptr<RecordListScreen> screen(create(kind, parent));
    DispFormPos(screen.get(), fpList);
    return screen->exec();
}
