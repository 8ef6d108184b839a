/*
 * Builds the reminder board. It has three tab pages, each with a day-window spin box over a
 * vertical splitter of two grids; list i lies on page i/2, with customers at even i and suppliers
 * at odd i. refresh reads all six lists through ReminderBoard::statement, using the page's days
 * and today's date. Each grid's pop-up and its double-click call locateContract, which hands the
 * row's F_ID to the Locate callback. The settings are read in the constructor and written at most
 * once, from done().
 */
#include "records/TfrmAwokeGl.h"

#include "common/DataGrid.h"
#include "common/GridLayouts.h"
#include "data/DataServicesUi.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "platform/Clock.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "reports/ReportServices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace ReminderBoard;

namespace {

// Marked with QT_TRANSLATE_NOOP in the "TfrmAwokeGl" context and translated later by this class's
// tr(). Index p is the page.
const char* const kPageCaptions[kPages] = {QT_TRANSLATE_NOOP("TfrmAwokeGl", "合同收(付)款提醒"),
                                           QT_TRANSLATE_NOOP("TfrmAwokeGl", "合同截止日提醒  "),
                                           QT_TRANSLATE_NOOP("TfrmAwokeGl", "合同业务提醒    ")};
// Index i matches m_lists[i] and layoutName(i): two per page, the customers' list first.
const char* const kListCaptions[kLists] = {
    QT_TRANSLATE_NOOP("TfrmAwokeGl", "应收款提醒列表"),
    QT_TRANSLATE_NOOP("TfrmAwokeGl", "应付款提醒列表"),
    QT_TRANSLATE_NOOP("TfrmAwokeGl", "客户合同到期提醒列表"),
    QT_TRANSLATE_NOOP("TfrmAwokeGl", "供应商合同到期提醒列表"),
    QT_TRANSLATE_NOOP("TfrmAwokeGl", "客户合同事务列表"),
    QT_TRANSLATE_NOOP("TfrmAwokeGl", "供应商合同事务列表")};

} // namespace

TfrmAwokeGl::TfrmAwokeGl(Locate locate, QWidget* parent)
    : QDialog(parent), m_locate(std::move(locate))
{
    setObjectName(QStringLiteral("TfrmAwokeGl"));
    setWindowTitle(tr("业务提醒"));
    resize(960, 600);
    // Without a data module the board uses default settings, and refresh reads nothing, so every
    // list stays empty.
    const Settings settings = dmData() ? readSettings(dmData()->settings()) : Settings{};

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pcAwoke"));
    for (int p = 0; p < kPages; ++p) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* top = new QHBoxLayout;
        top->addWidget(new QLabel(tr("提前"), page));
        // The day window runs from 1 to 31. QSpinBox clamps a stored value outside that range when
        // it is set.
        m_days[p] = new QSpinBox(page);
        m_days[p]->setObjectName(QStringLiteral("seDays%1").arg(p + 1));
        m_days[p]->setRange(1, 31);
        m_days[p]->setValue(settings.days[p]);
        top->addWidget(m_days[p]);
        top->addWidget(new QLabel(tr("天"), page));
        top->addStretch();
        layout->addLayout(top);
        auto* split = new QSplitter(Qt::Vertical, page);
        for (int half = 0; half < 2; ++half) {
            // List index from page and half. For example, page 1, lower half gives i = 3, the grid
            // "gridAwoke4" with layout layoutName(3).
            const int i = p * 2 + half;
            auto* box = new QGroupBox(tr(kListCaptions[i]), split);
            auto* boxLayout = new QVBoxLayout(box);
            boxLayout->setContentsMargins(2, 2, 2, 2);
            auto* grid = new DataGrid(box);
            grid->setObjectName(QStringLiteral("gridAwoke%1").arg(i + 1));
            boxLayout->addWidget(grid);
            m_lists[i] = grid;
            LoadGridLayout(grid, layoutName(i));
            ApplyColumnFormats(grid, layoutName(i));
            for (const char* field : {"F_YSdate", "F_beginDate", "F_endDate", "F_awokeDate"})
                grid->model()->setDateRule(QLatin1String(field), RecordModel::BlankBefore1901);
            // Due today: red on the button face.
            grid->model()->setRowStyler([this](const RecordModel& model, int row) {
                RecordModel::RowStyle style;
                // Only rows whose f_num is 0 are restyled; every other row keeps the default look.
                if (model.value(row, QStringLiteral("f_num")).toInt() == 0) {
                    style.foreground = Qt::red;
                    style.background = palette().color(QPalette::Button);
                }
                return style;
            });
            // The three actions belong to the grid, and ActionsContextMenu makes them the view's
            // pop-up menu.
            auto* columns = new QAction(tr("显示字段列表"), grid);
            connect(columns, &QAction::triggered, this, [grid] { ChooseGridColumns(grid); });
            auto* save = new QAction(tr("保存当前设置"), grid);
            connect(save, &QAction::triggered, this,
                    [grid, i] { AskAndSaveGridLayout(grid, layoutName(i)); });
            auto* go = new QAction(tr("定位到此合同"), grid);
            // The lambdas capture the list index, so the current row is read when the action
            // fires, not when the menu is built.
            connect(go, &QAction::triggered, this, [this, i] { locateContract(i); });
            grid->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
            grid->view()->addActions({columns, save, go});
            connect(grid, &DataGrid::rowDoubleClicked, this, [this, i] { locateContract(i); });
        }
        layout->addWidget(split, 1);
        m_pages->addTab(page, tr(kPageCaptions[p]));
    }

    m_showAtStart = new QCheckBox(tr("每次启动弹出提醒窗口"), this);
    m_showAtStart->setObjectName(QStringLiteral("chkAwoke"));
    m_showAtStart->setChecked(settings.showAtStart);
    // Auto-default is off so that Enter does not press one of these buttons.
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* refreshButton = button("btnRefresh", tr("刷新(&R)"));
    QPushButton* printButton = button("btnPrint", tr("打印(&P)"));
    m_design = button("btnDesign", tr("报表设置"));
    QPushButton* closeButton = button("btnClose", tr("关闭(&C)"));
    // The report-design button is visible only when the operator's name is "admin", ignoring case.
    m_design->setVisible(Session.OperName.toLower() == QLatin1String("admin"));
    connect(refreshButton, &QPushButton::clicked, this, &TfrmAwokeGl::refresh);
    connect(printButton, &QPushButton::clicked, this, [this] { print(false); });
    connect(m_design, &QPushButton::clicked, this, [this] { print(true); });
    // Closing rejects, and reject goes through done(), which writes the settings.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_showAtStart);
    buttons->addStretch();
    for (QPushButton* b : {refreshButton, printButton, m_design, closeButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    // The lists are read before the constructor returns, so showAtStartUp can ask nothingDue right
    // after building.
    refresh();
}

void TfrmAwokeGl::refresh()
{
    // No data module: nothing is read and the grids keep what they had.
    if (!dmData())
        return;
    Database& db = dmData()->db();
    const QDate today = Clock::today();
    // A list that cannot be read says so and stays empty; the others are read.
    for (int i = 0; i < kLists; ++i) {
        // Each list gets its own statement from its page's current day window, today's date and
        // the session.
        const SqlBuilder b = statement(db.dialect(), i, m_days[pageOf(i)]->value(), today, Session);
        QString error;
        // A list that cannot be read reports the error; the loop goes on with the next list.
        if (!m_lists[i]->open(db, b.sql(), b.params(), &error))
            ShowFailure(Messages::openFailed(), error);
    }
}

bool TfrmAwokeGl::nothingDue() const
{
    // A list that failed to open counts as empty when its model holds no rows.
    for (const DataGrid* grid : m_lists) {
        if (grid->model()->rowCount() > 0)
            return false;
    }
    return true;
}

void TfrmAwokeGl::locateContract(int list)
{
    DataGrid* grid = m_lists[list];
    // Without a current row or a callback, nothing happens.
    if (grid->currentRow() < 0 || !m_locate)
        return;
    m_locate(grid->currentValue(QStringLiteral("F_ID")).toLongLong());
    // A modal board closes with Accepted once the contract is located; the start-up board stays
    // open.
    if (isModal())
        accept();
}

void TfrmAwokeGl::print(bool design)
{
    // The current page: its customers' list as frxDBD1, its suppliers' as
    // frxDBD2.
    static const char* const kTemplates[kPages] = {"frAwokeFx", "frAwokeFx1", "frAwokeFx2"};
    // The page picks both the list pair and the template. For example, page 2 prints lists 4 and 5
    // through "frAwokeFx2".
    const int page = m_pages->currentIndex();
    ReportData data;
    // With no current row (-1), the dataset starts at row 0.
    data.addDataset(ReportDataset::fromModel(QStringLiteral("frxDBD1"), *m_lists[page * 2]->model(),
                                             qMax(0, m_lists[page * 2]->currentRow())));
    data.addDataset(ReportDataset::fromModel(QStringLiteral("frxDBD2"),
                                             *m_lists[page * 2 + 1]->model(),
                                             qMax(0, m_lists[page * 2 + 1]->currentRow())));
    const QString name = QLatin1String(kTemplates[page]);
    if (design)
        DesignReportData(name, data, this);
    else
        PreviewReportData(name, data, this);
}

void TfrmAwokeGl::writeSettings()
{
    // done() can run more than once for one board, so the flag allows a single write. Without a
    // data module nothing is written and the flag stays false.
    if (m_settingsWritten || !dmData())
        return;
    // Set before writing, so a failed write is reported once and not tried again.
    m_settingsWritten = true;
    Settings s;
    s.showAtStart = m_showAtStart->isChecked();
    for (int p = 0; p < kPages; ++p)
        s.days[p] = m_days[p]->value();
    if (!ReminderBoard::writeSettings(dmData()->settings(), s))
        ShowFailure(Messages::settingsNotWritten(), dmData()->settings().path());
}

void TfrmAwokeGl::done(int result)
{
    // The settings are written while the widgets still hold their values, before QDialog::done
    // ends the dialog.
    writeSettings();
    QDialog::done(result);
}

void TfrmAwokeGl::showModal(Locate locate, QWidget* parent)
{
    // Lives on this stack; it is freed when exec returns.
    TfrmAwokeGl board(std::move(locate), parent);
    DispFormPos(&board, fpList);
    board.exec();
}

TfrmAwokeGl* TfrmAwokeGl::showAtStartUp(Locate locate, QWidget* parent)
{
    auto* board = new TfrmAwokeGl(std::move(locate), parent);
    // The board frees itself when closed, so the pointer returned below is only good until then.
    board->setAttribute(Qt::WA_DeleteOnClose);
    board->setWindowFlag(Qt::WindowStaysOnTopHint);
    // Not modal, so the main window stays usable beside it.
    board->setModal(false);
    board->show();
    // The lists were already read by the constructor.
    if (board->nothingDue()) {
        // Shown and gone: it also writes back the settings it read.
        board->close();
        return nullptr;
    }
    return board;
}
