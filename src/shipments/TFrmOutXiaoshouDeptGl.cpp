/*
 * Manages the shipments entered on one day: the day's rows are read into m_list, the row at m_row
 * fills the header widgets and its lines fill the grid, and the toolbar adds, modifies, deletes,
 * saves, cancels and moves through that list. m_editing is the shared state that gates nearly
 * every action, and setEditing switches the toolbar, the line menu, the header, the day box and
 * the grid's editability together. A save gathers the header into a Shipment, drops empty lines
 * and hands both to ShipmentStore::save as the Management writer; a version conflict goes to
 * EditConflict, and a successful save reads the list again and shows the saved shipment.
 * OpenShipmentManagement runs the dialog modally with a start day and a code to stand on; the list
 * is first read when the dialog is shown, so both must be set before exec.
 */
#include "shipments/TFrmOutXiaoshouDeptGl.h"

#include "codes/CodeCombos.h"
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/EditConflict.h"
#include "common/EnterActsAsTab.h"
#include "common/GoodsGrid.h"
#include "common/GridLayouts.h"
#include "common/GridLayoutStore.h"
#include "common/InputState.h"
#include "common/MaxLength.h"
#include "common/PickerRegistry.h"
#include "contracts/TDlgContractXz.h"
#include "data/Session.h"
#include "data/StoredDate.h"
#include "data/TdmData.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/DesktopOpener.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "shipments/ShipmentStore.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

namespace {

// kLayout keys the stored layout and formats of the lines grid; kTable is the table whose columns
// the header edits are tied to through LimitToColumn.
const QString kLayout = QStringLiteral("outxiaoshoudeptgl");
const QString kTable = QStringLiteral("t_FHrec");

// Without a column the edit is left as created; only the read-only display fields are built that
// way.
QLineEdit* lineEdit(QWidget* parent, const char* name, const char* column = nullptr)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (column)
        LimitToColumn(e, kTable, QLatin1String(column));
    return e;
}

} // namespace

// The list is not read here but on first show, so setEntryDate and setPositionCode called after
// construction still decide what the first read shows.
TFrmOutXiaoshouDeptGl::TFrmOutXiaoshouDeptGl(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmOutXiaoshouDeptGl"));
    setWindowTitle(tr("合同发货管理"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    buildToolBar();
    layout->addWidget(m_toolBar);

    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(6, 0, 6, 0);
    auto* dayRow = new QHBoxLayout;
    m_day = new DateBox(body);
    m_day->setObjectName(QStringLiteral("dtpDate"));
    m_day->setDate(Clock::today());
    auto* dayLabel = new QLabel(tr("日  期："), body);
    dayLabel->setBuddy(m_day);
    dayRow->addWidget(dayLabel);
    dayRow->addWidget(m_day);
    dayRow->addStretch();
    bodyLayout->addLayout(dayRow);
    buildHeader(body);
    bodyLayout->addWidget(m_header);
    buildLines();
    bodyLayout->addWidget(m_lines, 1);
    layout->addWidget(body, 1);

    // Reads again only after the first read, so setting the day before showing runs no query, and
    // never while editing, when a change of day would replace the row being edited.
    connect(m_day, &QDateEdit::dateChanged, this, [this] {
        if (m_listRead && !m_editing)
            readList();
    });
    new EnterActsAsTab(this);
    // Starts in browse state; with m_list not yet read its row count is 0, so all four navigation
    // commands start disabled.
    setEditing(false);
    resize(900, 620);
}

// setEditing and updatePaging use the result without a null check, so every name they pass must
// match one given in buildToolBar.
QAction* TFrmOutXiaoshouDeptGl::command(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

void TFrmOutXiaoshouDeptGl::buildToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The shortcut has window context, so it fires wherever focus sits in the dialog; the action
    // is returned so menuButton can attach a menu to it.
    auto add = [this](const char* name, const char* text, const QKeySequence& key,
                      std::function<void()> run) {
        auto* a = new QAction(tr(text), this);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        connect(a, &QAction::triggered, this, std::move(run));
        m_toolBar->addAction(a);
        return a;
    };
    add("tbAdd", QT_TR_NOOP("新增"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] { addShipment(); });
    add("tbModify", QT_TR_NOOP("修改"), QKeySequence(Qt::CTRL | Qt::Key_E),
        [this] { modifyShipment(); });
    add("tbDelete", QT_TR_NOOP("删除"), QKeySequence(Qt::Key_Delete), [this] { deleteShipment(); });
    m_toolBar->addSeparator();
    add("tbFirst", QT_TR_NOOP("首项"), {}, [this] { moveTo(RecordNavigator::First); });
    add("tbPrior", QT_TR_NOOP("前项"), {}, [this] { moveTo(RecordNavigator::Prior); });
    add("tbNext", QT_TR_NOOP("后项"), {}, [this] { moveTo(RecordNavigator::Next); });
    add("tbLast", QT_TR_NOOP("末项"), {}, [this] { moveTo(RecordNavigator::Last); });
    m_toolBar->addSeparator();
    add("tbSave", QT_TR_NOOP("保存"), QKeySequence(Qt::CTRL | Qt::Key_S),
        [this] { saveShipment(); });
    // Esc cancels through reject() while editing.
    add("tbCancel", QT_TR_NOOP("取消"), {}, [this] { cancelEdit(); });
    m_toolBar->addSeparator();

    // Both the button and each menu entry only report that the function is not yet available;
    // entries are named prefix plus a 1-based index, e.g. mnuPrint1 to mnuPrint3. MenuButtonPopup
    // splits the tool button so a click triggers the action and the arrow opens the menu.
    auto menuButton = [&](const char* name, const char* text, const QStringList& entries,
                          const char* entryPrefix) {
        QAction* a = add(name, text, {}, [this] { notYetAvailable(); });
        auto* menu = new QMenu(this);
        for (int i = 0; i < entries.size(); ++i) {
            QAction* e = menu->addAction(entries.at(i));
            e->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(entryPrefix)).arg(i + 1));
            connect(e, &QAction::triggered, this, [this] { notYetAvailable(); });
        }
        a->setMenu(menu);
        if (auto* b = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(a)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    };
    menuButton(
        "tbPrint", QT_TR_NOOP("打印"),
        {tr("打印销售出库单"), tr("打印销售出库单(A4)"), tr("打印销售出库单(不含单价和金额)")},
        "mnuPrint");
    menuButton(
        "tbDesign", QT_TR_NOOP("设置"),
        {tr("设置销售出库单"), tr("设置销售出库单(A4)"), tr("设置销售出库单(不含单价和金额)")},
        "mnuDesign");
    m_toolBar->addSeparator();
    // Calls QDialog::reject directly, past the overridden reject; it is disabled while editing, so
    // no edit can be pending when it runs.
    add("tbExit", QT_TR_NOOP("退出"), {}, [this] { QDialog::reject(); });
}

void TFrmOutXiaoshouDeptGl::buildHeader(QWidget* parent)
{
    m_header = new QGroupBox(parent);
    m_header->setObjectName(QStringLiteral("grpHeader"));
    auto* grid = new QGridLayout(m_header);
    // Each logical column takes two grid columns, the label at 2c and the widget from 2c+1 over
    // span*2-1 columns; e.g. column 1 with span 2 puts the label in grid column 2 and the widget
    // over columns 3 to 5. The stretch set at the end applies to those widget columns 1, 3 and 5.
    auto field = [&](const QString& caption, QWidget* w, int row, int column, int span = 1) {
        auto* label = new QLabel(caption, m_header);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(w);
        grid->addWidget(label, row, column * 2);
        grid->addWidget(w, row, column * 2 + 1, 1, span * 2 - 1);
    };

    auto* codeBox = new QWidget(m_header);
    auto* codeRow = new QHBoxLayout(codeBox);
    codeRow->setContentsMargins(0, 0, 0, 0);
    codeRow->setSpacing(2);
    // The contract's code and name are read-only; only pickContract changes them, together with
    // m_cltID.
    m_htCode = lineEdit(codeBox, "edtHTcode");
    m_htCode->setReadOnly(true);
    m_selectContract = new QPushButton(QStringLiteral("…"), codeBox);
    m_selectContract->setObjectName(QStringLiteral("btnSelectContract"));
    m_selectContract->setFixedWidth(28);
    m_selectContract->setAutoDefault(false);
    connect(m_selectContract, &QPushButton::clicked, this, [this] { pickContract(); });
    codeRow->addWidget(m_htCode);
    codeRow->addWidget(m_selectContract);
    field(tr("合同编号："), codeBox, 0, 0);
    m_htName = lineEdit(m_header, "edtHTname");
    m_htName->setReadOnly(true);
    field(tr("合同名称："), m_htName, 0, 1, 2);

    // For a new shipment this shows the code nextCode gives for today; save allocates the stored
    // code inside its own transaction, and on success readList shows the stored row.
    m_code = lineEdit(m_header, "edtCode");
    m_code->setReadOnly(true);
    field(tr("销售单号："), m_code, 1, 0);
    m_oldCode = lineEdit(m_header, "edtOLDcode", "F_OLDcode");
    field(tr("原始单号："), m_oldCode, 1, 1);
    m_fhEmp = new QComboBox(m_header);
    m_fhEmp->setObjectName(QStringLiteral("cbbFHemp"));
    m_fhEmp->setEditable(true);
    // The combo's own line edit gets the F_FHemp column bound; its items, the shipper code list,
    // are added on first show.
    LimitToColumn(m_fhEmp->lineEdit(), kTable, QStringLiteral("F_FHemp"));
    field(tr("发 货 人："), m_fhEmp, 1, 2);

    m_fhDate = new DateBox(m_header);
    m_fhDate->setObjectName(QStringLiteral("dtpFHdate"));
    field(tr("发货时间："), m_fhDate, 2, 0);
    m_shEmp = lineEdit(m_header, "edtSHemp", "F_SHemp");
    field(tr("收 货 人："), m_shEmp, 2, 1);
    // Whether the date is ticked becomes Shipment::shDateGiven, so an unticked receipt date is
    // saved as not given.
    m_shDate = new CheckedDate(m_header);
    m_shDate->setObjectName(QStringLiteral("dtpSHdate"));
    field(tr("收货时间："), m_shDate, 2, 2);

    m_shAddress = lineEdit(m_header, "edtSHaddress", "F_SHaddress");
    field(tr("收货地址："), m_shAddress, 3, 0, 2);
    m_shPhone = lineEdit(m_header, "edtSHphone", "F_SHphone");
    field(tr("收货电话："), m_shPhone, 3, 2);

    m_filePath = lineEdit(m_header, "edtFilePath", "F_FHfilePath");
    auto* fileBox = new QWidget(m_header);
    auto* fileRow = new QHBoxLayout(fileBox);
    fileRow->setContentsMargins(0, 0, 0, 0);
    fileRow->setSpacing(2);
    m_chooseFile = new QPushButton(QStringLiteral("…"), fileBox);
    m_chooseFile->setObjectName(QStringLiteral("btnFilePath"));
    m_chooseFile->setFixedWidth(28);
    m_openFile = new QPushButton(tr("打开"), fileBox);
    m_openFile->setObjectName(QStringLiteral("btnOpenFile"));
    for (QPushButton* b : {m_chooseFile, m_openFile})
        b->setAutoDefault(false);
    fileRow->addWidget(m_filePath, 1);
    fileRow->addWidget(m_chooseFile);
    fileRow->addWidget(m_openFile);
    connect(m_chooseFile, &QPushButton::clicked, this, [this] { chooseFile(); });
    connect(m_openFile, &QPushButton::clicked, this, [this] { openFile(); });
    field(tr("文件路径："), fileBox, 4, 0, 2);
    m_operName = lineEdit(m_header, "edtOperName");
    m_operName->setReadOnly(true);
    field(tr("录入人员："), m_operName, 4, 2);

    m_memo = new QPlainTextEdit(m_header);
    m_memo->setObjectName(QStringLiteral("memMemo1"));
    m_memo->setTabChangesFocus(true);
    m_memo->setFixedHeight(48);
    field(tr("备注信息："), m_memo, 5, 0, 3);

    m_addLine = new QPushButton(tr("增行"), m_header);
    m_addLine->setObjectName(QStringLiteral("btnAddLine"));
    m_addLine->setAutoDefault(false);
    connect(m_addLine, &QPushButton::clicked, this, [this] { pickGoodsLines(); });
    // The add-line button sits in the seventh grid column, beside the memo row, and opens the
    // goods picker as the grid's cell button does.
    grid->addWidget(m_addLine, 5, 6, Qt::AlignBottom);
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);
}

void TFrmOutXiaoshouDeptGl::buildLines()
{
    // The columns come from the built layout, then the stored layout and formats are applied; the
    // session's money format overrides F_totalPrice's display when it has one.
    m_lines = new DataGrid(this);
    m_lines->setObjectName(QStringLiteral("DBGridEh1"));
    m_lines->setColumns(GridLayoutStore::builtColumns(kLayout));
    LoadGridLayout(m_lines, kLayout);
    ApplyColumnFormats(m_lines, kLayout);
    m_lines->setFooterVisible(true);
    m_lines->setTitleSortEnabled(false);
    RecordModel* model = m_lines->model();
    const int total = model->columnOfField(QStringLiteral("F_totalPrice"));
    if (total >= 0 && !Session.MoneyFormat.isEmpty()) {
        GridColumn c = model->gridColumn(total);
        c.displayFormat = Session.MoneyFormat;
        model->setGridColumn(total, c);
    }
    // A return (negative quantity) stands out in red.
    const QColor face = palette().color(QPalette::Button);
    // The amount is cut to an integer before the sign test, so e.g. -0.5 becomes 0 and is not
    // shown red, while -1.5 becomes -1 and is.
    model->setRowStyler([face](const RecordModel& m, int row) {
        RecordModel::RowStyle style;
        if (qint64(m.value(row, QStringLiteral("F_amount")).toDouble()) < 0) {
            style.foreground = Qt::red;
            style.background = face;
        }
        return style;
    });
    PrepareGoodsGrid(m_lines, QStringLiteral("t_FHdetail"));
    // The grid starts read-only; setEditing makes it editable only while a shipment is being
    // edited.
    model->setEditable(false);
    // The cell button picks goods only while editing, and a double click starts modifying only
    // while browsing.
    connect(m_lines, &DataGrid::cellButtonClicked, this, [this] {
        if (m_editing)
            pickGoodsLines();
    });
    connect(m_lines, &DataGrid::rowDoubleClicked, this, [this] {
        if (!m_editing)
            modifyShipment();
    });

    m_linesMenu = new QMenu(this);
    m_linesMenu->setObjectName(QStringLiteral("pmLines"));
    // Each action is parented to the grid view but also added to the dialog, so F9 to F12 work
    // window-wide; setEditing disables them all while browsing, which disables the keys too.
    auto entry = [this](const char* name, const char* text, int key, std::function<void()> run) {
        auto* a = new QAction(tr(text), m_lines->view());
        a->setObjectName(QLatin1String(name));
        a->setShortcut(QKeySequence(key));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, std::move(run));
        m_linesMenu->addAction(a);
        addAction(a);
        return a;
    };
    entry("mnuAddLine", QT_TR_NOOP("增行"), Qt::Key_F9, [this] { appendEmptyLine(); });
    entry("mnuDeleteLine", QT_TR_NOOP("删行"), Qt::Key_F10, [this] { deleteCurrentLine(); });
    entry("mnuFieldList", QT_TR_NOOP("显示字段列表"), Qt::Key_F11,
          [this] { ChooseGridColumns(m_lines); });
    entry("mnuSaveLayout", QT_TR_NOOP("保存当前设置"), Qt::Key_F12,
          [this] { AskAndSaveGridLayout(m_lines, kLayout); });
    m_lines->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The context menu pops up only while editing, at the clicked point mapped from the viewport.
    connect(m_lines->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (m_editing)
            m_linesMenu->popup(m_lines->view()->viewport()->mapToGlobal(at));
    });
}

// An invalid day falls back to today; before the first show this only sets the box, since the
// dateChanged handler waits for the first read.
void TFrmOutXiaoshouDeptGl::setEntryDate(const QDate& day)
{
    m_day->setDate(day.isValid() ? day : Clock::today());
}

// m_listRead, set by readList, makes the shipper list fill and the first read happen once, on the
// first show only.
void TFrmOutXiaoshouDeptGl::showEvent(QShowEvent* event)
{
    if (!m_listRead) {
        m_fhEmp->addItems(CodePickList(ShipmentStore::kManagementShippers));
        readList();
    }
    QDialog::showEvent(event);
}

// While browsing, the navigation commands follow m_row: e.g. with 3 rows and m_row 0, First and
// Prior are off and Next and Last on; m_row -1 counts as at the start.
void TFrmOutXiaoshouDeptGl::setEditing(bool editing)
{
    m_editing = editing;
    for (const char* name : {"tbAdd", "tbModify", "tbDelete", "tbPrint", "tbDesign", "tbExit"})
        command(QLatin1String(name))->setEnabled(!editing);
    for (const char* name : {"tbSave", "tbCancel"})
        command(QLatin1String(name))->setEnabled(editing);
    for (QAction* a : m_linesMenu->actions())
        a->setEnabled(editing);
    if (editing) {
        for (const char* name : {"tbFirst", "tbPrior", "tbNext", "tbLast"})
            command(QLatin1String(name))->setEnabled(false);
    } else {
        const int count = m_list.rowCount();
        const bool atStart = m_row <= 0;
        const bool atEnd = m_row >= count - 1;
        command(QStringLiteral("tbFirst"))->setEnabled(count > 0 && !atStart);
        command(QStringLiteral("tbPrior"))->setEnabled(count > 0 && !atStart);
        command(QStringLiteral("tbNext"))->setEnabled(count > 0 && !atEnd);
        command(QStringLiteral("tbLast"))->setEnabled(count > 0 && !atEnd);
    }
    m_day->setEnabled(!editing);
    m_header->setEnabled(editing);
    m_lines->model()->setEditable(editing);
}

// m_listRead is set before the query so a failed read still counts as read and later day changes
// can try again.
void TFrmOutXiaoshouDeptGl::readList()
{
    m_listRead = true;
    QString error;
    if (!m_list.open(dmData()->db(), ShipmentStore::dayListSql(),
                     ShipmentStore::dayListParams(m_day->date()), &error)) {
        ShowFailure(Messages::openFailed(), error);
    }
    // An empty list leaves no current row: m_row -1 and a blank form, which is also what delete
    // and modify check for.
    if (m_list.rowCount() == 0) {
        m_row = -1;
        showBlank();
        setEditing(false);
        return;
    }
    // Without a position code the last row is shown; the list is ordered by code, so that is the
    // day's highest code.
    int row = m_list.rowCount() - 1;
    if (!m_positionCode.isEmpty()) {
        // A code from another day is not on this list: start at the top.
        const int at = m_list.findRow(QStringLiteral("F_code"), m_positionCode);
        row = at >= 0 ? at : 0;
    }
    showShipment(row);
    setEditing(false);
}

// Fills the form for a shipment not yet stored: today's next code from nextCode, run outside any
// transaction, no contract (m_cltID -1) and today's dates with the receipt date unticked. The
// lines grid is opened with a parameter set that matches no lines, so it holds the columns and no
// rows.
void TFrmOutXiaoshouDeptGl::showBlank()
{
    const AllocatedCode next = ShipmentStore::nextCode(dmData()->db(), Clock::today());
    m_code->setText(next.code);
    m_cltID = -1;
    m_htCode->clear();
    m_htName->clear();
    m_oldCode->clear();
    m_fhEmp->setCurrentText(QString());
    m_fhDate->setDate(Clock::today());
    m_shEmp->clear();
    m_shDate->setShownDate(Clock::today());
    m_shDate->setChecked(false);
    m_shAddress->clear();
    m_shPhone->clear();
    m_filePath->clear();
    m_memo->clear();
    m_operName->clear();
    QString error;
    if (!m_lines->open(dmData()->db(), ShipmentStore::linesSql(), ShipmentStore::noLinesParams(),
                       &error))
        ShowFailure(Messages::openFailed(), error);
}

// Copies row `row` of m_list into the header and makes it current; a null F_cltID becomes -1 and
// an F_FHdate that does not parse shows today. withLines false keeps the grid's pending lines, as
// the conflict path needs.
void TFrmOutXiaoshouDeptGl::showShipment(int row, bool withLines)
{
    m_row = row;
    auto v = [&](const char* field) { return m_list.value(row, QLatin1String(field)); };
    m_cltID = v("F_cltID").isNull() ? -1 : v("F_cltID").toInt();
    m_htCode->setText(v("F_HTcode").toString());
    m_htName->setText(v("F_HTname").toString());
    m_code->setText(v("F_code").toString());
    m_oldCode->setText(v("F_OLDcode").toString());
    m_fhEmp->setCurrentText(v("F_FHemp").toString());
    const QDate fh = StoredDate::parse(v("F_FHdate"));
    m_fhDate->setDate(fh.isValid() ? fh : Clock::today());
    m_shEmp->setText(v("F_SHemp").toString());
    m_shDate->setStoredDate(v("F_SHdate"));
    m_shAddress->setText(v("F_SHaddress").toString());
    m_shPhone->setText(v("F_SHphone").toString());
    m_filePath->setText(v("F_FHfilePath").toString());
    m_memo->setPlainText(v("F_memo1").toString());
    m_operName->setText(v("F_operName").toString());
    if (withLines)
        readLines(m_code->text());
}

// Returns whether the shipment ended up saved; every path but a successful retry returns false and
// leaves the window editing.
bool TFrmOutXiaoshouDeptGl::resolveConflict(const RowVersion::Result& conflict)
{
    switch (EditConflict::ask(conflict, EditConflict::fromColumns(m_list.columns()), true)) {
    case ConflictChoice::KeepEditing: {
        QVariantMap stored;
        bool exists = true;
        QString error;
        // Keep editing: the stored row is read and put into m_list, so a later save carries its
        // current version; keepEditing gets the input state taken when editing began and a way to
        // show the stored header without rereading lines, and its result replaces m_shown.
        if (!RowVersion::readRow(dmData()->db(), conflict.table, conflict.id, &stored, &exists,
                                 &error)) {
            ShowFailure(Messages::openFailed(), error);
            return false;
        }
        m_list.takeStored(conflict.id, stored);
        m_shown = EditConflict::keepEditing(this, m_shown, [this] { showShipment(m_row, false); });
        return false;
    }
    case ConflictChoice::Overwrite:
        // Overwrite: the list row takes the stored version, so the retried saveShipment reads a
        // rowVersion that matches and writes over the other change.
        m_list.adoptVersion(conflict.id, conflict.version);
        return saveShipment();
    case ConflictChoice::SaveAsNew:
        // Save as new: with m_isNew set, the retry sends id 0 and version 0, so the edits are
        // stored as a new shipment.
        m_isNew = true;
        return saveShipment();
    case ConflictChoice::Cancel:
        break;
    }
    return false;
}

// Returns false after showing the failure; showShipment ignores the result.
bool TFrmOutXiaoshouDeptGl::readLines(const QString& code)
{
    QString error;
    if (!m_lines->open(dmData()->db(), ShipmentStore::linesSql(), ShipmentStore::linesParams(code),
                       &error)) {
        ShowFailure(Messages::openFailed(), error);
        return false;
    }
    return true;
}

// showBlank gives the new code and empty header, the session's operator becomes the entry's
// operator, and one empty line is appended; a line left without goods code and name is dropped at
// save.
void TFrmOutXiaoshouDeptGl::addShipment()
{
    if (m_editing)
        return;
    m_isNew = true;
    showBlank();
    // The operator who enters the shipment is its operator.
    m_operName->setText(Session.OperName);
    setEditing(true);
    m_fhDate->setFocus();
    appendEmptyLine();
}

// The current row is shown again, lines included, before editing starts, and m_shown is taken
// after that so the conflict path has the state editing began from.
void TFrmOutXiaoshouDeptGl::modifyShipment()
{
    if (m_editing)
        return;
    if (m_list.rowCount() == 0) {
        ShowMess(tr("此表为空，没有记录需要修改！"), mkError);
        return;
    }
    m_isNew = false;
    showShipment(m_row);
    setEditing(true);
    m_shown = InputState(this);
    m_fhDate->setFocus();
}

// Returns true only when stored; on any failure the window stays editing. FinishTyping first
// commits the value still in an editor, so it is part of the save.
bool TFrmOutXiaoshouDeptGl::saveShipment()
{
    if (!m_editing)
        return false;
    FinishTyping(this);
    // The contract name can only come from pickContract, so this in effect requires a contract to
    // be chosen.
    if (m_htName->text().trimmed().isEmpty()) {
        ShowMess(tr("合同名称不能为空！"), mkInfo);
        m_htName->setFocus();
        return false;
    }
    if (!DatesAreValid(this))
        return false;
    Shipment s;
    // Key and version come from the list row only for an existing shipment; a new one goes as id
    // 0, version 0, which save takes as an insert.
    s.id = m_isNew ? 0 : m_list.value(m_row, QStringLiteral("F_ID")).toLongLong();
    s.rowVersion = m_isNew ? 0 : m_list.value(m_row, RowVersion::column()).toInt();
    s.cltID = m_cltID;
    s.code = m_code->text();
    s.oldCode = m_oldCode->text();
    s.fhEmp = m_fhEmp->currentText();
    s.fhDate = m_fhDate->date();
    s.shEmp = m_shEmp->text();
    s.shDateGiven = m_shDate->isChecked();
    s.shDate = m_shDate->date();
    s.shAddress = m_shAddress->text();
    s.shPhone = m_shPhone->text();
    s.filePath = m_filePath->text();
    s.memo1 = m_memo->toPlainText();
    s.operName = m_operName->text();
    RecordModel* lines = m_lines->model();
    // Lines naming neither code nor name are dropped before saving, e.g. the empty line
    // addShipment appends.
    ShipmentStore::dropEmptyLines(lines);
    QString error;
    RowVersion::Result written;
    if (!ShipmentStore::save(dmData()->db(), &s, lines, ShipmentWriter::Management, &error,
                             &written)) {
        if (written.conflicted())
            return resolveConflict(written);
        // Still editing, with the values and the pending lines as they were.
        ShowFailure(Messages::saveFailed(), error);
        return false;
    }
    // A new shipment is entered today: show today's list, standing on it.
    if (m_isNew && m_day->date() != Clock::today()) {
        const QSignalBlocker block(m_day);
        m_day->setDate(Clock::today());
    }
    m_isNew = false;
    m_editing = false;
    // With no position code readList stands on the last row; then the row holding the saved key,
    // which save set in s.id, is shown instead when it is on the list.
    m_positionCode.clear();
    readList();
    const int row = m_list.findRow(QStringLiteral("F_ID"), s.id);
    if (row >= 0) {
        showShipment(row);
        setEditing(false);
    }
    return true;
}

void TFrmOutXiaoshouDeptGl::cancelEdit()
{
    if (!m_editing)
        return;
    // cancelPending drops the grid's unsaved line edits before the current row is shown again with
    // its lines reread; with no current row the blank form is shown.
    m_isNew = false;
    m_code->clear();
    m_lines->model()->cancelPending();
    if (m_row >= 0 && m_row < m_list.rowCount())
        showShipment(m_row);
    else
        showBlank();
    setEditing(false);
}

void TFrmOutXiaoshouDeptGl::deleteShipment()
{
    // Works only while browsing and on a current row; ShowMess returns 1 when the user confirms.
    if (m_editing || m_list.rowCount() == 0 || m_row < 0)
        return;
    const QString code = m_list.text(m_row, QStringLiteral("F_code"));
    if (ShowMess(tr("真的要删除当前合同发货单 %1吗？").arg(code), mkQuestion) != 1)
        return;
    QString error;
    // The key and version as listed go along, so a shipment changed elsewhere since the list was
    // read is not deleted; it is reported and the list read again.
    const RowVersion::VersionedId row{m_list.value(m_row, QStringLiteral("F_ID")).toLongLong(),
                                      m_list.value(m_row, RowVersion::column()).toInt()};
    RowVersion::Result written;
    if (!ShipmentStore::deleteShipment(dmData()->db(), code, &error, &row, &written)) {
        if (written.outcome == RowVersion::Outcome::Conflict) {
            ShowMess(Messages::changedNotDeleted(), mkWarning);
            readList();
            return;
        }
        ShowFailure(Messages::saveFailed(), error);
        return;
    }
    // Read again only after the commit: what shows is what is stored.
    const int at = m_row;
    readList();
    if (m_list.rowCount() > 0) {
        showShipment(qMin(at, m_list.rowCount() - 1));
        setEditing(false);
    }
}

void TFrmOutXiaoshouDeptGl::moveTo(RecordNavigator::Move move)
{
    if (m_editing || m_list.rowCount() == 0)
        return;
    // A negative target means no move; the paging commands are still updated for the move.
    const int target = RecordNavigator::targetRow(move, m_row, m_list.rowCount());
    if (target >= 0)
        showShipment(target);
    updatePaging(move);
}

void TFrmOutXiaoshouDeptGl::updatePaging(RecordNavigator::Move move)
{
    RecordNavigator::applyPaging(move, m_row, m_list.rowCount(), command(QStringLiteral("tbFirst")),
                                 command(QStringLiteral("tbPrior")),
                                 command(QStringLiteral("tbNext")),
                                 command(QStringLiteral("tbLast")));
}

// The current contract is passed as the starting choice; the fields change only when a positive id
// comes back and matches the chosen header's cltID. The button lives in the header box, which is
// enabled only while editing.
void TFrmOutXiaoshouDeptGl::pickContract()
{
    ContractHeader chosen;
    chosen.cltID = m_cltID;
    chosen.code = m_htCode->text();
    chosen.name = m_htName->text();
    const int id = SelectContract(m_cltID, kSelectForShipments, &chosen, this);
    if (id <= 0 || chosen.cltID != id)
        return;
    m_cltID = chosen.cltID;
    m_htCode->setText(chosen.code);
    m_htName->setText(chosen.name);
}

// Each call of addLine appends one line to the pending set and moves the grid onto it.
void TFrmOutXiaoshouDeptGl::pickGoodsLines()
{
    if (!m_editing)
        return;
    RecordModel* model = m_lines->model();
    GoodsLineTarget target;
    target.mode = GoodsLineTarget::ShipmentManagementLines;
    target.addLine = [this, model](const GoodsLineValues& goods) {
        m_lines->setCurrentRow(AppendGoodsLine(model, goods));
    };
    PickerRegistry::addGoodsLines(target, this);
}

void TFrmOutXiaoshouDeptGl::appendEmptyLine()
{
    if (!m_editing)
        return;
    m_lines->setCurrentRow(m_lines->model()->appendRecord());
}

// ShowMess returns 2 when the user declines; the row is removed from the pending set and the
// removal reaches the database only on save.
void TFrmOutXiaoshouDeptGl::deleteCurrentLine()
{
    const int row = m_lines->currentRow();
    if (!m_editing || row < 0)
        return;
    const QString name = m_lines->model()->text(row, QStringLiteral("F_GDname"));
    if (ShowMess(tr("真的要删除当前商品 \"%1\" 吗？").arg(name), mkQuestion) == 2)
        return;
    m_lines->model()->removeRows(row, 1);
}

// The dialog starts in the program's folder; cancelling returns an empty name and keeps the
// current path.
void TFrmOutXiaoshouDeptGl::chooseFile()
{
    const QString file = UserDialogs::current().openFileName(tr("定位文件位置"), AppPaths::exeDir(),
                                                             tr("所有文件 (*)"));
    if (!file.isEmpty())
        m_filePath->setText(file);
}

// The path is used as typed, without checking that it exists.
void TFrmOutXiaoshouDeptGl::openFile()
{
    OpenFileWithDesktop(m_filePath->text());
}

void TFrmOutXiaoshouDeptGl::notYetAvailable()
{
    ShowMess(Messages::notYetAvailable(), mkInfo);
}

// Esc while editing cancels the edit and keeps the window open; while browsing it closes as usual.
void TFrmOutXiaoshouDeptGl::reject()
{
    if (m_editing) {
        cancelEdit();
        return;
    }
    QDialog::reject();
}

// The day and position are set before exec so the first read, done on showing, uses them; an
// invalid day means today.
void OpenShipmentManagement(const QDate& entryDate, const QString& positionCode, QWidget* parent)
{
    TFrmOutXiaoshouDeptGl window(parent);
    window.setEntryDate(entryDate);
    window.setPositionCode(positionCode);
    DispFormPos(&window, fpEdit);
    window.exec();
}
