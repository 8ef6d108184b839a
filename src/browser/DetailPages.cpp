/*
 * Builds the contract window's detail area. A navigation list chooses one of kPageCount pages held
 * in a stacked widget. Most pages are a DataGrid filled by listSql for the current contract; there
 * is also a scan page, two grids with a memo beside them, and the shipment page with its own line
 * grid. setContract stores the link number and re-reads only the shown page, while m_openFor
 * records which contract each page was last read for, so openAll reads only the pages that are out
 * of date. connectCommands routes the detail commands 901..907 and the export and approve actions
 * here, showPage resets their visibility for each page, and edits go to the record edit windows
 * with a callback that re-reads the page.
 */
#include "browser/DetailPages.h"

#include "browser/DetailStore.h"
#include "browser/MainCommands.h"
#include "browser/ScanPage.h"
#include "common/DataGrid.h"
#include "common/GridExport.h"
#include "common/GridLayouts.h"
#include "common/GridLayoutStore.h"
#include "common/SortDialog.h"
#include "data/RowVersion.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "operators/LoginService.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "records/TfrmAwokeEdit.h"
#include "records/TfrmContractBGedit.h"
#include "records/TfrmHTBDedit.h"
#include "records/TfrmHTFJedit.h"
#include "records/TfrmHTZXedit.h"
#include "records/TfrmShouKuanEdit.h"
#include "shipments/ShipmentStore.h"
#include "shipments/TfrmHTFHedit.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <climits>

using namespace DetailStore;

namespace {

// The starting value of every m_openFor slot. Unless m_cltID is INT_MIN, openAll therefore reads
// each page at least once.
constexpr int kNotOpen = INT_MIN;

// Looks up a command by its object name; used for the commands that have no number.
QAction* named(MainCommands* commands, const char* name)
{
    return commands->action(QString::fromLatin1(name));
}

} // namespace

// m_openFor gets kPageCount + 1 slots so it can be indexed by page number 1..kPageCount; slot 0 is
// never used.
DetailPages::DetailPages(MainCommands* commands, QWidget* parent)
    : QWidget(parent), m_commands(commands), m_openFor(kPageCount + 1, kNotOpen)
{
    setObjectName(QStringLiteral("pcDetail"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (QToolBar* bar = commands->detailToolBar())
        outer->addWidget(bar);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(2);
    outer->addLayout(body, 1);

    m_nav = new QListWidget(this);
    m_nav->setObjectName(QStringLiteral("lbDetailNav"));
    // Navigation rows count from 0 and pages from 1, so row r shows page r + 1.
    for (int p = 1; p <= kPageCount; ++p)
        m_nav->addItem(shown(page(p).caption));
    // Wide enough for the longest entry in the language shown.
    m_nav->setFixedWidth(qMax(96, m_nav->sizeHintForColumn(0) + 2 * m_nav->frameWidth() + 8));
    m_nav->setCurrentRow(0);
    body->addWidget(m_nav);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stDetailPages"));
    body->addWidget(m_stack, 1);

    // Pages go into the stack in page order, so stack index p - 1 is page p. m_grids also gets
    // exactly one entry per page, in order, and grid() relies on that.
    for (int p = 1; p <= kPageCount; ++p) {
        if (p == kScansPage) {
            m_scans = new ScanPage(m_stack);
            if (m_scans->objectName().isEmpty())
                m_scans->setObjectName(QStringLiteral("scanPage"));
            // Activating a scan edits it only while command 902 is visible, the same rule that
            // grid double-clicks follow.
            connect(m_scans, &ScanPage::activated, this, [this] {
                if (m_commands->action(902)->isVisible())
                    modifyRecord();
            });
            // This placeholder keeps m_grids aligned with page numbers; grid(kScansPage) returns
            // nullptr.
            m_grids << nullptr;
            m_stack->addWidget(m_scans);
            continue;
        }
        if (p == 1 || p == kChangesPage) {
            auto* split = new QSplitter(Qt::Horizontal, m_stack);
            split->setObjectName(QStringLiteral("splDetail%1").arg(p));
            DataGrid* g = makeGrid(p, split);
            auto* memo = new QPlainTextEdit(split);
            memo->setObjectName(QStringLiteral("memoDetail%1").arg(p));
            split->addWidget(g);
            split->addWidget(memo);
            split->setStretchFactor(0, 3);
            split->setStretchFactor(1, 1);
            // The memo is shown, not saved: typing there changes nothing stored.
            connect(g, &DataGrid::currentRowChanged, memo, [g, memo] {
                memo->setPlainText(g->currentValue(QStringLiteral("F_memo1")).toString());
            });
            (p == 1 ? m_memo1 : m_memo4) = memo;
            m_stack->addWidget(split);
            continue;
        }
        if (p == kShipmentsPage) {
            auto* box = new QWidget(m_stack);
            box->setObjectName(QStringLiteral("pnlShipments"));
            auto* v = new QVBoxLayout(box);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(2);
            m_showLines = new QCheckBox(tr("显示明细"), box);
            m_showLines->setObjectName(QStringLiteral("chkShowLines"));
            v->addWidget(m_showLines);
            m_shipSplit = new QSplitter(Qt::Horizontal, box);
            m_shipSplit->setObjectName(QStringLiteral("splShipments"));
            DataGrid* g = makeGrid(p, m_shipSplit);
            m_shipSplit->addWidget(g);
            m_lines = new DataGrid(m_shipSplit);
            m_lines->setObjectName(QStringLiteral("DBGridDetail81"));
            m_lines->setColumns(GridLayoutStore::builtColumns(linesLayout()));
            m_lines->setFooterVisible(true);
            m_shipSplit->addWidget(m_lines);
            m_shipSplit->setStretchFactor(0, 1);
            m_shipSplit->setStretchFactor(1, 1);
            v->addWidget(m_shipSplit, 1);
            // Each change of the current shipment re-reads the line grid for that shipment's
            // F_code.
            connect(g, &DataGrid::currentRowChanged, this, &DetailPages::openLines);
            // The splitter hides its handle only later, on its own; do it now.
            auto showLines = [this](bool shown) {
                m_lines->setVisible(shown);
                m_shipSplit->handle(1)->setVisible(shown);
            };
            connect(m_showLines, &QCheckBox::toggled, this, showLines);
            // The line grid's starting state comes from the set/detailflag setting, which defaults
            // to shown; without dmData the lines are shown.
            const bool shown =
                dmData() ? dmData()->settings().readBool(QStringLiteral("set"),
                                                         QStringLiteral("detailflag"), true)
                         : true;
            m_showLines->setChecked(shown);
            // setChecked emits toggled only when the state changes, so a false setting on a box
            // that is already unchecked would never reach the handler. Calling it directly applies
            // the state in both cases.
            showLines(shown);

            m_linesMenu = new QMenu(this);
            m_linesMenu->setObjectName(QStringLiteral("pmDetailLines"));
            m_linesMenu->addAction(m_commands->action(901));
            m_linesMenu->addAction(m_commands->action(902));
            m_linesMenu->addAction(m_commands->action(903));
            m_linesMenu->addSeparator();
            m_linesMenu->addAction(m_commands->action(904));
            m_linesMenu->addAction(named(m_commands, "actDetailExport"));
            QAction* cols = m_linesMenu->addAction(tr("显示字段选择"));
            cols->setObjectName(QStringLiteral("actLinesColumns"));
            connect(cols, &QAction::triggered, this, [this] { ChooseGridColumns(m_lines); });
            QAction* save = m_linesMenu->addAction(tr("保存当前网格"));
            save->setObjectName(QStringLiteral("actLinesSave"));
            connect(save, &QAction::triggered, this,
                    [this] { AskAndSaveGridLayout(m_lines, linesLayout()); });
            m_lines->view()->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(m_lines->view(), &QWidget::customContextMenuRequested, this,
                    [this, cols, save](const QPoint& at) {
                        // These two act on the line grid but follow the rights of 905, 906.
                        cols->setVisible(m_commands->action(905)->isVisible());
                        save->setVisible(m_commands->action(906)->isVisible());
                        MainCommands::popup(m_linesMenu,
                                            m_lines->view()->viewport()->mapToGlobal(at));
                    });
            m_stack->addWidget(box);
            continue;
        }
        m_stack->addWidget(makeGrid(p, m_stack));
    }

    // The approve action follows the current row of the changes grid.
    connect(grid(kChangesPage), &DataGrid::currentRowChanged, this,
            &DetailPages::updateApproveButton);
    // Row -1, meaning no selection, falls back to page 1.
    connect(m_nav, &QListWidget::currentRowChanged, this,
            [this](int row) { showPage(row < 0 ? 1 : row + 1); });
    connectCommands();
}

// Sets the page's columns from its built layout and shows the footer only when at least one column
// has a footer type. The grid is appended to m_grids, so calls must come in page order.
DataGrid* DetailPages::makeGrid(int p, QWidget* parent)
{
    auto* g = new DataGrid(parent);
    g->setObjectName(QStringLiteral("DBGridDetail%1").arg(p));
    const GridColumns columns = GridLayoutStore::builtColumns(page(p).layout);
    g->setColumns(columns);
    g->setFooterVisible(std::any_of(columns.begin(), columns.end(), [](const GridColumn& c) {
        return c.footerType != GridColumn::NoFooter;
    }));
    g->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g->view(), &QWidget::customContextMenuRequested, this, [this, g](const QPoint& at) {
        MainCommands::popup(m_commands->detailPopup(), g->view()->viewport()->mapToGlobal(at));
    });
    // A double-click edits only while command 902 is visible.
    connect(g, &DataGrid::rowDoubleClicked, this, [this] {
        if (m_commands->action(902)->isVisible())
            modifyRecord();
    });
    m_grids << g;
    return g;
}

// The QPointer makes a handler do nothing if this widget has been destroyed while MainCommands
// still holds the handler.
void DetailPages::connectCommands()
{
    QPointer<DetailPages> self(this);
    auto bind = [self](void (DetailPages::*run)()) {
        return [self, run] {
            if (self)
                (self.data()->*run)();
        };
    };
    m_commands->setHandler(901, bind(&DetailPages::addRecord));
    m_commands->setHandler(902, bind(&DetailPages::modifyRecord));
    m_commands->setHandler(903, bind(&DetailPages::deleteRecord));
    m_commands->setHandler(904, bind(&DetailPages::sortPage));
    m_commands->setHandler(905, bind(&DetailPages::chooseColumns));
    m_commands->setHandler(906, bind(&DetailPages::saveLayout));
    m_commands->setHandler(907, bind(&DetailPages::renameRecord));
    m_commands->setHandler(named(m_commands, "actDetailExport"), bind(&DetailPages::exportPage));
    m_commands->setHandler(named(m_commands, "actDetailApprove"),
                           bind(&DetailPages::approveChange));
}

DataGrid* DetailPages::grid(int p) const
{
    // Page 81 means the shipment line grid, which is not part of m_grids. Any other number indexes
    // m_grids, and a number outside the range gives nullptr.
    if (p == 81)
        return m_lines;
    return m_grids.value(p - 1, nullptr);
}

DataGrid* DetailPages::pageGrid() const
{
    return grid(m_page);
}

// Only the shown page is re-read; the other pages are read when they are shown or by openAll.
void DetailPages::setContract(int cltID)
{
    m_cltID = cltID;
    openPage(m_page);
}

void DetailPages::showPage(int p)
{
    // A page number outside 1..kPageCount falls back to page 1.
    if (p < 1 || p > kPageCount)
        p = 1;
    m_page = p;
    {
        // The signal is blocked so that moving the navigation row does not call showPage again.
        const QSignalBlocker block(m_nav);
        m_nav->setCurrentRow(p - 1);
    }
    m_stack->setCurrentIndex(p - 1);
    // The page is re-read every time it is shown, even if it was already read for this contract.
    reopenCurrent();

    // Visibility is reset first. The rights are applied again (an empty set without dmData), and
    // then each page switches its own extras on or off.
    QAction* approve = named(m_commands, "actDetailApprove");
    m_showLines->setVisible(false);
    approve->setVisible(false);
    m_commands->ApplyDetailRights(dmData() ? HeldRights(*dmData()) : QSet<int>{},
                                  Session.isAdmin());
    m_commands->action(907)->setVisible(false);

    if (p == kChangesPage) {
        updateApproveButton();
    } else if (p == kScansPage) {
        // The scan page has no grid, so rename is offered there, while sort, column choice, layout
        // saving and export are hidden.
        m_commands->action(907)->setVisible(true);
        m_commands->action(904)->setVisible(false);
        m_commands->action(905)->setVisible(false);
        m_commands->action(906)->setVisible(false);
        named(m_commands, "actDetailExport")->setVisible(false);
        // Puts the focus on the first scan when there is at least one.
        if (m_scans->count() > 0) {
            m_scans->setCurrentIndex(0);
            m_scans->setFocus();
        }
    } else if (p == kShipmentsPage) {
        m_showLines->setVisible(true);
    }
    emit pageChanged(p);
}

void DetailPages::reopenCurrent()
{
    openPage(m_page);
}

void DetailPages::openAll()
{
    // Reads only the pages whose last read was for another contract. For example, after
    // setContract(12) on page 1, m_openFor[1] is 12, so only pages 2..kPageCount are read.
    for (int p = 1; p <= kPageCount; ++p) {
        if (m_openFor.at(p) != m_cltID)
            openPage(p);
    }
}

bool DetailPages::openPage(int p)
{
    if (p < 1 || p > kPageCount || !dmData())
        return false;
    // The contract is recorded before the read, so a failed read still counts as done for openAll.
    m_openFor[p] = m_cltID;
    if (p == kScansPage) {
        m_scans->setContract(m_cltID);
        return true;
    }
    QString error;
    // The lines follow through the shipment grid's current-row signal.
    if (!grid(p)->open(dmData()->db(), listSql(p), contractParams(m_cltID), &error)) {
        ShowFailure(Messages::openFailed(), error);
        return false;
    }
    return true;
}

// Re-reads the line grid for the current shipment's F_code.
void DetailPages::openLines()
{
    // While the shipment edit window has the lines, they follow no shipment.
    if (!dmData() || m_linesDetached)
        return;
    const QVariant code = grid(kShipmentsPage)->currentValue(QStringLiteral("F_code"));
    QString error;
    if (!m_lines->open(dmData()->db(), linesSql(), {{QStringLiteral(":F_code"), code}}, &error)) {
        ShowFailure(Messages::openFailed(), error);
    }
}

// The scan page has no grid and is skipped; the line grid is loaded separately with its own
// layout.
void DetailPages::loadLayouts()
{
    for (int p = 1; p <= kPageCount; ++p) {
        if (p != kScansPage) {
            LoadGridLayout(grid(p), page(p).layout);
            ApplyColumnFormats(grid(p), page(p).layout);
        }
    }
    LoadGridLayout(m_lines, linesLayout());
    ApplyColumnFormats(m_lines, linesLayout());
}

// F_PZemp holding a non-blank name means the change is approved, so the action's caption switches
// to withdraw. With no current row the action is hidden.
void DetailPages::updateApproveButton()
{
    QAction* approve = named(m_commands, "actDetailApprove");
    DataGrid* g = grid(kChangesPage);
    if (g->currentRow() < 0) {
        approve->setVisible(false);
        return;
    }
    const bool approved =
        !g->currentValue(QStringLiteral("F_PZemp")).toString().trimmed().isEmpty();
    approve->setText(approved ? tr("撤消") : tr("批准"));
    // The action shows only on the changes page and only when the session may approve.
    approve->setVisible(m_page == kChangesPage && Session.CanApprove);
}

void DetailPages::addRecord()
{
    // With a negative link number there is nothing to add under. The page's refusal text is shown
    // and the focus goes back to the contract list.
    if (m_cltID < 0) {
        ShowMess(shown(page(m_page).addRefused), mkInfo);
        emit focusContractList();
        return;
    }
    if (m_page == kScansPage) {
        m_scans->addScan();
        return;
    }
    // editRecord returns false when no contract source is set or the page has no edit window; then
    // the not-available message is shown.
    if (editRecord(SubRecordEdit::AddMode))
        return;
    ShowMess(Messages::notYetAvailable(), mkInfo);
}

void DetailPages::modifyRecord()
{
    if (m_page == kScansPage) {
        m_scans->viewOrReplace();
        return;
    }
    // Modifying needs a current row; otherwise the page's own error text is shown.
    if (pageGrid()->currentRow() < 0) {
        ShowMess(shown(page(m_page).emptyModify), mkError);
        return;
    }
    if (editRecord(SubRecordEdit::ModifyMode))
        return;
    ShowMess(Messages::notYetAvailable(), mkInfo);
}

void DetailPages::deleteRecord()
{
    if (m_page == kScansPage) {
        m_scans->deleteScan();
        return;
    }
    DataGrid* g = pageGrid();
    if (!g || g->currentRow() < 0)
        return;
    const PageDef& d = page(m_page);
    // The question is filled with the value of the page's deleteField in the current row.
    const QString question =
        shown(d.deleteQuestion).arg(questionValue(g->currentValue(d.deleteField)));
    // Only the answer 1 goes on to delete.
    if (ShowMess(question, mkQuestion) != 1)
        return;
    // Shipments are deleted through ShipmentStore by their code and the row version read. A
    // Conflict outcome means the row was changed or deleted elsewhere, so a warning is shown and
    // the page is re-read instead of reporting a write failure.
    if (m_page == kShipmentsPage) {
        QString error;
        const RowVersion::VersionedId row{g->currentValue(QStringLiteral("F_ID")).toLongLong(),
                                          g->currentValue(RowVersion::column()).toInt()};
        RowVersion::Result written;
        if (!ShipmentStore::deleteShipment(dmData()->db(),
                                           g->currentValue(QStringLiteral("F_code")).toString(),
                                           &error, &row, &written)) {
            if (written.outcome != RowVersion::Outcome::Conflict) {
                ShowFailure(Messages::writeFailed(), error);
                return;
            }
            ShowMess(Messages::changedNotDeleted(), mkWarning);
            openPage(m_page);
            return;
        }
        openPage(m_page);
        return;
    }
    // The other pages delete by F_ID and pass the version value read; the page is re-read only
    // when the delete succeeds.
    if (dmData()->DeleteById(d.table, g->currentValue(QStringLiteral("F_ID")).toLongLong(),
                             g->currentValue(RowVersion::column())))
        openPage(m_page);
}

// Picks the edit window for the shown page. It returns false, leaving the message to the caller,
// when no contract source is set or the page has no editor.
bool DetailPages::editRecord(int mode)
{
    if (!m_contractSource)
        return false;
    const auto m = SubRecordEdit::Mode(mode);
    const int p = m_page;
    // The edit window re-reads the page as the page reads it.
    auto reopen = [this, p](QString* error) {
        return grid(p)->open(dmData()->db(), listSql(p), contractParams(m_cltID), error);
    };
    switch (p) {
    case 1:
        // The receipt window gets no re-read callback.
        OpenReceiptEdit(m, pageGrid(), m_contractSource(), this);
        return true;
    case kExecutionPage:
        OpenExecutionEdit(m, pageGrid(), m_contractSource(), reopen, this);
        return true;
    case kChangesPage:
        // An edit of a change also gets the contract list's refresh callback.
        OpenChangeEdit(m, pageGrid(), m_contractSource(), reopen, m_contractListRefresh, this);
        return true;
    case kRemindersPage:
        OpenReminderEdit(m, pageGrid(), m_contractSource(), reopen, this);
        return true;
    case kAttachmentsPage:
        OpenAttachmentEdit(m, pageGrid(), m_contractSource(), reopen, this);
        return true;
    case kGoodsPage:
        OpenGoodsLineEdit(m, pageGrid(), m_contractSource(), reopen, this);
        return true;
    case kShipmentsPage:
        editShipment(mode);
        return true;
    default:
        return false;
    }
}

// The line grid is re-opened with the shipment's lines, or with none for a new shipment, and
// handed to the edit window. m_linesDetached stops openLines from re-reading the grid while Open
// is running.
void DetailPages::editShipment(int mode)
{
    DataGrid* shipments = grid(kShipmentsPage);
    const SqlParams lines = mode == SubRecordEdit::AddMode
                                ? ShipmentStore::noLinesParams()
                                : ShipmentStore::linesParams(
                                      shipments->currentValue(QStringLiteral("F_code")).toString());
    m_linesDetached = true;
    QString error;
    if (m_lines->open(dmData()->db(), ShipmentStore::linesSql(), lines, &error)) {
        TfrmHTFHedit window(shipments, m_lines, m_contractSource(), this);
        window.Open(SubRecordEdit::Mode(mode));
    } else {
        ShowFailure(Messages::openFailed(), error);
    }
    // Once the flag is cleared, openLines brings back the lines of the shipment that is now
    // current.
    m_linesDetached = false;
    openLines();
}

void DetailPages::renameRecord()
{
    if (m_page == kScansPage)
        m_scans->renameScan();
}

void DetailPages::sortPage()
{
    DataGrid* g = pageGrid();
    if (!g)
        return;
    // An empty optional, returned when the dialog gives no text, leaves the order as it was.
    if (const std::optional<QString> text = SortDialog::execute(g, this))
        g->model()->sortByText(*text);
}

void DetailPages::chooseColumns()
{
    if (DataGrid* g = pageGrid())
        ChooseGridColumns(g);
}

void DetailPages::saveLayout()
{
    if (DataGrid* g = pageGrid())
        AskAndSaveGridLayout(g, page(m_page).layout);
}

void DetailPages::exportPage()
{
    if (DataGrid* g = pageGrid())
        ExportGridToExcel(g, shown(page(m_page).caption), true);
}

void DetailPages::approveChange()
{
    DataGrid* g = grid(kChangesPage);
    // Acts only on the changes page and only when a change row is current.
    if (m_page != kChangesPage || g->currentRow() < 0)
        return;
    const qint64 id = g->currentValue(QStringLiteral("F_ID")).toLongLong();
    // The same test as updateApproveButton: a non-blank F_PZemp withdraws the approval, otherwise
    // the change is approved with the operator's name and today's date.
    const bool withdraw =
        !g->currentValue(QStringLiteral("F_PZemp")).toString().trimmed().isEmpty();
    QString error;
    const bool ok = withdraw ? withdrawChange(dmData()->db(), id, &error)
                             : DetailStore::approveChange(dmData()->db(), id, Session.OperName,
                                                          Clock::today(), &error);
    if (!ok) {
        ShowFailure(Messages::writeFailed(), error);
        return;
    }
    // Re-reading keeps the same record current, and its signal sets the caption.
    openPage(kChangesPage);
    ShowMess(withdraw ? tr("撤消记录成功！") : tr("批准记录成功！"), mkInfo);
}
