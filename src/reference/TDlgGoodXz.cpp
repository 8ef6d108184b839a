/*
 * A goods picker dialog with two uses: startPick() chooses one code, and startAddLines() stays
 * open while each confirmed row is passed to a target's addLine and then drops out of the list.
 * The query criteria live in m_lastType and m_lastSearch, which only the Query button sets. After
 * an add or a new goods, runQuery() therefore repeats the last searched criteria, not whatever is
 * typed now. Both start functions reset the criteria and the added codes, so each call opens on
 * the unfiltered list. The free functions at the end wrap the dialog for callers and register it
 * with PickerRegistry.
 */
#include "reference/TDlgGoodXz.h"

#include "codes/CodeCombos.h"
#include "common/DataGrid.h"
#include "common/GridLayouts.h"
#include "common/GridLayoutStore.h"
#include "data/DataServicesUi.h"
#include "data/TdmData.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "reference/TfrmGoodEdit.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kLayout = QStringLiteral("dlggoodxz");

} // namespace

TDlgGoodXz::TDlgGoodXz(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TDlgGoodXz"));
    setWindowTitle(TDlgGoodXz::tr("货品选择"));

    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("cbbType"));
    m_type->setEditable(true);
    m_type->setInsertPolicy(QComboBox::NoInsert);
    m_type->setMinimumWidth(120);
    // The leading empty entry stands for no type filter and is also the initial selection.
    FillComboBox(QStringList{QString()} + CodePickList(QStringLiteral("gdtype")), m_type);
    m_type->setCurrentText(QString());
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("edtSearch"));
    auto* queryButton = new QPushButton(TDlgGoodXz::tr("查询"), this);
    queryButton->setObjectName(QStringLiteral("btnQuery"));
    auto* newGoods = new QPushButton(TDlgGoodXz::tr("新增商品"), this);
    newGoods->setObjectName(QStringLiteral("btnNewGoods"));
    auto* criteria = new QHBoxLayout;
    criteria->addWidget(new QLabel(TDlgGoodXz::tr("按类别过滤："), this));
    criteria->addWidget(m_type);
    criteria->addWidget(new QLabel(TDlgGoodXz::tr("请输入商品的编号、名称或产地："), this));
    criteria->addWidget(m_search, 1);
    criteria->addWidget(queryButton);
    criteria->addWidget(newGoods);

    m_grid = new DataGrid(this);
    m_grid->setObjectName(QStringLiteral("DBGridEh1"));
    m_grid->setColumns(GridLayoutStore::builtColumns(kLayout));
    LoadGridLayout(m_grid, kLayout);
    ApplyColumnFormats(m_grid, kLayout);
    m_grid->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* chooseColumns = new QAction(TDlgGoodXz::tr("显示字段列表"), m_grid->view());
    chooseColumns->setObjectName(QStringLiteral("mnuFieldList"));
    connect(chooseColumns, &QAction::triggered, this, [this] { ChooseGridColumns(m_grid); });
    auto* saveLayout = new QAction(TDlgGoodXz::tr("保存当前设置"), m_grid->view());
    saveLayout->setObjectName(QStringLiteral("mnuSaveLayout"));
    connect(saveLayout, &QAction::triggered, this,
            [this] { AskAndSaveGridLayout(m_grid, kLayout); });
    m_grid->view()->addAction(chooseColumns);
    m_grid->view()->addAction(saveLayout);

    m_ok = new QPushButton(TDlgGoodXz::tr("确定"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    auto* close = new QPushButton(TDlgGoodXz::tr("关闭"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // With autoDefault off, no button becomes the dialog's default just by taking focus, so Enter
    // in the search box presses none of them.
    for (QPushButton* b : {queryButton, newGoods, m_ok, close})
        b->setAutoDefault(false);
    buttons->addWidget(m_ok);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(criteria);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    connect(queryButton, &QPushButton::clicked, this, [this] { query(); });
    connect(newGoods, &QPushButton::clicked, this, &TDlgGoodXz::addNewGoods);
    connect(m_ok, &QPushButton::clicked, this, &TDlgGoodXz::confirm);
    connect(m_grid, &DataGrid::rowDoubleClicked, this, [this] { confirm(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 460);
}

void TDlgGoodXz::startPick(const QString& current)
{
    // Single mode starts with the caller's current code as the result and nothing chosen.
    m_linesCall = false;
    m_chosen = false;
    m_result = current;
    m_added.clear();
    m_lastType.clear();
    m_lastSearch.clear();
    runQuery();
}

void TDlgGoodXz::startAddLines(const GoodsLineTarget& target)
{
    m_linesCall = true;
    m_target = target;
    m_added.clear();
    m_lastType.clear();
    m_lastSearch.clear();
    runQuery();
}

bool TDlgGoodXz::query()
{
    m_lastType = m_type->currentText();
    m_lastSearch = m_search->text();
    return runQuery();
}

bool TDlgGoodXz::runQuery()
{
    GoodsStore::PickerCriteria criteria;
    criteria.type = m_lastType;
    criteria.search = m_lastSearch;
    // Exclusion of added codes applies only in lines mode, and the contract restriction applies
    // only for a ShipmentEditLines target.
    if (m_linesCall) {
        criteria.excluded = m_added;
        if (m_target.mode == GoodsLineTarget::ShipmentEditLines)
            criteria.contractId = m_target.contractId;
    }
    Database& db = dmData()->db();
    const SqlBuilder b = GoodsStore::pickerQuery(db.dialect(), criteria);
    QString error;
    if (!m_grid->open(db, b.sql(), b.params(), &error)) {
        qWarning().noquote() << "goods picker:" << error;
        ShowFailure(Messages::openFailed(), error);
        return false;
    }
    return true;
}

void TDlgGoodXz::confirm()
{
    const int row = m_grid->currentRow();
    // Single mode accepts the dialog even with no current row. In that case m_chosen stays false
    // and m_result keeps the code given to startPick.
    if (!m_linesCall) {
        m_chosen = row >= 0;
        if (m_chosen)
            m_result = m_grid->currentValue(QStringLiteral("F_code")).toString();
        accept();
        return;
    }
    // Lines go only to a target whose mode lies from ShipmentEditLines to ShipmentManagementLines
    // and that has an addLine callback. Otherwise the click does nothing and the dialog stays
    // open.
    const bool hasTarget = m_target.mode >= GoodsLineTarget::ShipmentEditLines &&
                           m_target.mode <= GoodsLineTarget::ShipmentManagementLines &&
                           m_target.addLine;
    if (row < 0 || !hasTarget)
        return;
    GoodsLineValues line;
    line.code = m_grid->currentValue(QStringLiteral("F_code")).toString();
    line.name = m_grid->currentValue(QStringLiteral("F_name")).toString();
    line.type = m_grid->currentValue(QStringLiteral("F_type")).toString();
    line.spec = m_grid->currentValue(QStringLiteral("F_spec")).toString();
    line.unit = m_grid->currentValue(QStringLiteral("F_unit")).toString();
    line.price = m_grid->currentValue(QStringLiteral("F_price")).toDouble();
    m_target.addLine(line);
    // The code is recorded before the requery, so runQuery excludes it and the list no longer
    // offers that goods in this call.
    m_added << line.code;
    runQuery();
    // The next goods takes the place of the one added.
    const int count = m_grid->model()->rowCount();
    // For example, confirming row 9 of 10 leaves 9 rows after the requery, so row 8 becomes
    // current. Confirming row 3 leaves row 3 on the goods that followed it.
    if (count > 0)
        m_grid->setCurrentRow(qMin(row, count - 1));
}

void TDlgGoodXz::addNewGoods()
{
    // The new goods is edited in CopyAddMode, and the refresh callback reruns the query with the
    // stored criteria, not the typed ones.
    TfrmGoodEdit edit({m_grid, [this] { return runQuery(); }}, this);
    edit.Open(TfrmGoodEdit::CopyAddMode);
}

QString PickGoodsCode(const QString& current, QWidget* parent)
{
    TDlgGoodXz dialog(parent);
    dialog.startPick(current);
    DispFormPos(&dialog, fpList);
    dialog.exec();
    return dialog.pickedCode();
}

void AddGoodsLines(const GoodsLineTarget& target, QWidget* parent)
{
    TDlgGoodXz dialog(parent);
    dialog.startAddLines(target);
    DispFormPos(&dialog, fpList);
    dialog.exec();
}

void RegisterGoodsPickers()
{
    // Unlike PickGoodsCode, the registered picker returns an empty list when the dialog is closed
    // or no row was chosen, and a one-element list otherwise.
    PickerRegistry::set(PickerRegistry::Goods, [](const QString& current, QWidget* parent) {
        TDlgGoodXz dialog(parent);
        dialog.startPick(current);
        DispFormPos(&dialog, fpList);
        if (dialog.exec() != QDialog::Accepted || !dialog.chosen())
            return QStringList();
        return QStringList{dialog.pickedCode()};
    });
    PickerRegistry::setGoodsLines(
        [](const GoodsLineTarget& target, QWidget* parent) { AddGoodsLines(target, parent); });
}
