/*
 * Shows a dialog that lists contracts and lets the operator pick one, narrowing the grid by code,
 * name and main-content text boxes and by a category list whose kind (status, salesman or
 * department) is chosen in a combo box. Typing in a box, clicking a category, changing the kind or
 * pressing the find button all end in runQuery, which builds a statement through
 * ContractQuery::selectionStatement and opens it in the grid. The constructor runs no query
 * itself; SelectContract first loads the saved grid layout and then calls fillCategories(0), which
 * fills the status names and runs the first query. After the dialog is accepted, currentHeader
 * reads the current row, and WriteSelection copies the parts that the mode asks for into the
 * caller's header.
 */
#include "contracts/TDlgContractXz.h"

#include "codes/CodeCombos.h"
#include "codes/CodeStore.h"
#include "common/CategoryList.h"
#include "common/DataGrid.h"
#include "common/GridLayouts.h"
#include "common/GridLayoutStore.h"
#include "contracts/ContractRows.h"
#include "data/TdmData.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Layout key shared by the built grid columns, the column formats and the saving and loading of
// this dialog's grid layout.
const QString kLayout = QStringLiteral("dlgcontractxz");
} // namespace

TDlgContractXz::TDlgContractXz(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TDlgContractXz"));
    setWindowTitle(tr("合同档案记录选择"));

    // Each search box reruns the query on every text change, so the list narrows with each
    // keystroke.
    auto lineEdit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        connect(e, &QLineEdit::textChanged, this, &TDlgContractXz::runQuery);
        return e;
    };
    m_code = lineEdit("edtHTcode");
    m_name = lineEdit("edtHTname");
    m_memo = lineEdit("edtMemo1");
    auto* find = new QPushButton(tr("查询(F8)"), this);
    find->setObjectName(QStringLiteral("btnFind"));
    connect(find, &QPushButton::clicked, this, &TDlgContractXz::runQuery);
    auto* toggle = new QToolButton(this);
    toggle->setObjectName(QStringLiteral("btnShowList"));
    toggle->setText(QStringLiteral("<<"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(toggle);
    bar->addWidget(new QLabel(tr("合同编号："), this));
    bar->addWidget(m_code, 1);
    bar->addWidget(new QLabel(tr("合同名称："), this));
    bar->addWidget(m_name, 2);
    bar->addWidget(new QLabel(tr("主要内容："), this));
    bar->addWidget(m_memo, 2);
    bar->addWidget(find);

    auto* split = new QSplitter(this);
    auto* panel = new QWidget(split);
    panel->setObjectName(QStringLiteral("pnlCategory"));
    m_kind = new QComboBox(panel);
    m_kind->setObjectName(QStringLiteral("cbbListType"));
    m_kind->addItems({tr("合同状态"), tr("业 务 员"), tr("部    门")});
    m_list = new CategoryList(panel);
    auto* refresh = new QPushButton(tr("刷新列表"), panel);
    refresh->setObjectName(QStringLiteral("btnRefreshList"));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(m_list, 1);
    panelLayout->addWidget(m_kind);
    panelLayout->addWidget(refresh);
    // Clicking a category reruns the query with that name as the category filter.
    connect(m_list, &CategoryList::cellClicked, this, [this] { runQuery(); });
    // QComboBox::activated fires only on the user's choice, so the setCurrentIndex call inside
    // fillCategories does not come back here.
    connect(m_kind, &QComboBox::activated, this, [this](int k) { fillCategories(k); });
    connect(refresh, &QPushButton::clicked, this,
            [this] { fillCategories(m_kind->currentIndex()); });
    // The arrow shows which way the next click moves the panel: "<<" while the panel is visible,
    // ">>" while it is hidden.
    connect(toggle, &QToolButton::clicked, this, [panel, toggle] {
        panel->setVisible(!panel->isVisible());
        toggle->setText(panel->isVisible() ? QStringLiteral("<<") : QStringLiteral(">>"));
    });

    m_grid = new DataGrid(split);
    m_grid->setObjectName(QStringLiteral("DBGridEh1"));
    // Only the built columns are set here; SelectContract loads the saved layout afterwards and
    // applies the column formats again.
    m_grid->setColumns(GridLayoutStore::builtColumns(kLayout));
    // Amounts grouped as in the main window's list.
    ApplyColumnFormats(m_grid, kLayout);
    m_grid->model()->setRowStyler(contractRowStyle);
    applyContractDateRules(*m_grid->model());
    m_grid->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid->view(), &QWidget::customContextMenuRequested, this,
            &TDlgContractXz::showGridMenu);
    // A double-clicked row accepts the dialog just as the OK button does.
    connect(m_grid, &DataGrid::rowDoubleClicked, this, &QDialog::accept);
    split->addWidget(panel);
    split->addWidget(m_grid);
    split->setStretchFactor(1, 1);
    // The panel starts 160 wide and the grid 640; stretch factor 1 on the grid gives it any extra
    // width.
    split->setSizes({160, 640});

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // With autoDefault off on every button, pressing Enter in a search box does not click any of
    // them.
    for (QPushButton* b : {find, refresh, ok, close})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
    resize(900, 520);
}

void TDlgContractXz::fillCategories(int kind)
{
    // Clamps kind so that it indexes kKeys; for example 5 becomes 2 (departments) and -1 becomes 0
    // (statuses).
    kind = qBound(0, kind, 2);
    // Keeps the combo in step when the call comes from code, as with SelectContract passing 0.
    if (m_kind->currentIndex() != kind)
        m_kind->setCurrentIndex(kind);
    static const QString kKeys[] = {CodeStore::kStatuses, CodeStore::kEmployees,
                                    CodeStore::kDepartments};
    const QStringList names = CodePickList(kKeys[kind]);
    // The list is titled with the combo's text for this kind.
    m_list->setNames(m_kind->itemText(kind), names);
    // Requeries so that the grid matches the refilled list and its selection.
    runQuery();
}

void TDlgContractXz::runQuery()
{
    // The selected category name goes into the statement together with the kind index, so that the
    // same name is read against the right kind.
    const QString category = m_list->selectedName();
    const SqlBuilder b =
        ContractQuery::selectionStatement(dmData()->db().dialect(), m_name->text(), m_code->text(),
                                          m_memo->text(), m_kind->currentIndex(), category);
    QString error;
    if (!m_grid->open(dmData()->db(), b.sql(), b.params(), &error)) {
        ShowFailure(Messages::openFailed(), error);
    }
}

ContractHeader TDlgContractXz::currentHeader() const
{
    auto v = [this](const char* field) { return m_grid->currentValue(QLatin1String(field)); };
    ContractHeader h;
    h.cltID = v("F_cltID").toInt();
    h.code = v("F_code").toString();
    h.name = v("F_name").toString();
    h.type = v("F_type").toString();
    h.signDate = StoredDate::text(v("F_date"));
    h.gcName = v("F_GCname").toString();
    h.totalPrice = v("F_totalPrice").toDouble();
    h.priceUnit = v("F_priceUnit").toString();
    h.beginDate = StoredDate::text(v("F_beginDate"));
    h.endDate = StoredDate::text(v("F_endDate"));
    h.dept = v("F_dept").toString();
    h.status = v("F_status").toString();
    h.empName = v("F_empName").toString();
    return h;
}

void TDlgContractXz::showGridMenu(const QPoint& pos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("pmGrid"));
    QAction* columns = menu.addAction(tr("显示字段列表"));
    QAction* save = menu.addAction(tr("保存当前设置"));
    // The signal comes from a table view, so pos is in viewport coordinates and is mapped from the
    // viewport; exec blocks and returns null when the menu is dismissed, which matches neither
    // action.
    QAction* chosen = menu.exec(m_grid->view()->viewport()->mapToGlobal(pos));
    if (chosen == columns)
        ChooseGridColumns(m_grid);
    else if (chosen == save)
        AskAndSaveGridLayout(m_grid, kLayout);
}

// A null target is left alone, and a mode that is not listed writes nothing. Mode 5, for example,
// overwrites only cltID, code and name and keeps the target's other fields.
void WriteSelection(const ContractHeader& chosen, int mode, ContractHeader* into)
{
    if (!into)
        return;
    switch (mode) {
    case kSelectForShipmentQuery:
        into->name = chosen.name;
        break;
    case kSelectForShipments:
        into->cltID = chosen.cltID;
        into->code = chosen.code;
        into->name = chosen.name;
        break;
    case kSelectForReceipts:
    case kSelectForExecution:
    case kSelectForChanges:
    case kSelectForAttachments:
    case kSelectForGoods:
        *into = chosen;
        break;
    default:
        break;
    }
}

// Returns currentId on close and 0 when the dialog is accepted with no current row; in both cases
// `into` is not touched.
int SelectContract(int currentId, int mode, ContractHeader* into, QWidget* parent)
{
    TDlgContractXz dlg(parent);
    // The saved layout may replace the columns, so the formats are applied again after it loads.
    LoadGridLayout(dlg.grid(), kLayout);
    ApplyColumnFormats(dlg.grid(), kLayout);
    // Fills the status list and runs the first query before the dialog is shown.
    dlg.fillCategories(0);
    DispFormPos(&dlg, fpList);
    if (dlg.exec() != QDialog::Accepted)
        return currentId;
    if (dlg.grid()->currentRow() < 0)
        return 0;
    const ContractHeader chosen = dlg.currentHeader();
    WriteSelection(chosen, mode, into);
    // The link number of the chosen contract, which is also the number written into `into` for
    // modes that copy cltID.
    return chosen.cltID;
}
