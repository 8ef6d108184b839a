/*
 * Edits one contract record in one of three modes: add, copy or modify. The constructor builds the
 * widgets, fills the pick lists and custom-field captions, then either starts a blank contract or
 * loads a row; copy mode keeps the loaded values but drops the row id, the locking employee and
 * the goods lines and takes a new link number so that saving inserts. Values move between the
 * widgets and ContractValues through showValues and collect. store validates them, checks for
 * duplicates and calls ContractEditStore::save, handling row-version and goods-line conflicts, and
 * save wraps it with either continued adding or acceptance. m_shown is an input snapshot that
 * isChanged compares against, so that record navigation in modify mode can ask before leaving
 * edits; a loaded contract with a non-empty shEmp is shown locked.
 */
#include "contracts/TfrmContractEdit.h"

#include "codes/CodeCombos.h"
#include "codes/CodeStore.h"
#include "codes/TDLGenterCaption.h"
#include "common/AmountBox.h"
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
#include "common/RecordNavigator.h"
#include "data/DataServicesUi.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "platform/Clock.h"
#include "platform/DesktopOpener.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using ContractEditStore::ContractValues;

namespace {

// Tint that setLocked applies to every field it makes read-only.
const QString kLockedStyle = QStringLiteral("background-color: #c8f0ff;");

// All database work in this form goes through the data module's shared database.
Database& db()
{
    return dmData()->db();
}

// Table whose column sizes LimitToColumn uses to cap the input lengths.
const QString kTable = QStringLiteral("Contract");

// Given a column name, the edit's length is capped to that Contract column; a null column leaves
// it uncapped.
QLineEdit* lineEdit(QWidget* parent, const char* name, const char* column)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (column)
        LimitToColumn(e, kTable, QLatin1String(column));
    return e;
}

// Editable combo: NoInsert stops typed text from being added as a new item, and the length cap
// goes on its line edit.
QComboBox* pickList(QWidget* parent, const char* name, const char* column)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    LimitToColumn(c->lineEdit(), kTable, QLatin1String(column));
    return c;
}

// NoFocus keeps the "…" buttons out of the Tab order, so that moving through the fields passes
// over them.
QToolButton* pickButton(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(QStringLiteral("…"));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Amounts show in the session's money format.
AmountBox* numberBox(QWidget* parent, const char* name)
{
    auto* s = new AmountBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setDisplayFormat(Session.MoneyFormat);
    return s;
}

DateBox* dateBox(QWidget* parent, const char* name)
{
    auto* d = new DateBox(parent);
    d->setObjectName(QLatin1String(name));
    return d;
}

CheckedDate* checkedDate(QWidget* parent, const char* name)
{
    auto* d = new CheckedDate(parent);
    d->setObjectName(QLatin1String(name));
    return d;
}

// Lays the widgets out in a margin-less row; only the stretch widget takes extra width, and with a
// null stretch none does.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets, QWidget* stretch = nullptr)
{
    auto* box = new QWidget(parent);
    auto* l = new QHBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    for (QWidget* w : widgets)
        l->addWidget(w, w == stretch ? 1 : 0);
    return box;
}

} // namespace

TfrmContractEdit::TfrmContractEdit(int mode, qint64 rowId, QWidget* parent, const QString& typePath)
    : QDialog(parent), m_mode(mode), m_rowId(rowId), m_typePath(typePath)
{
    setObjectName(QStringLiteral("TfrmContractEdit"));
    // buildUi must come first because fillLists, applyCaptions and the mode branch all use its
    // widgets.
    buildUi();
    fillLists();
    applyCaptions();
    if (m_mode == ModeAdd) {
        startNew();
    } else {
        // A failed load sets m_loaded to false, and OpenContractEdit then returns without showing
        // the form.
        m_loaded = loadRow(rowId);
        if (m_mode == ModeCopy) {
            // Copy mode keeps the loaded values on screen but clears the identity, so that store
            // inserts a new row; clearing shEmp and unlocking make the copy editable even when the
            // source was locked.
            m_rowId = -1;
            m_shEmp.clear();
            setLocked(false);
            // A fresh link number, so that goods lines added to the copy do not attach to the
            // source contract.
            m_link = ContractEditStore::nextLinkNumber(db());
            // Reopens the goods grid with link -1 in place of the source contract's lines.
            openGoods(-1);
            // With automatic numbering on, the copied code is replaced by a newly proposed one.
            if (Session.AutoContractCode)
                proposeCode();
        }
    }
    setWindowTitle(m_mode == ModeModify ? tr("合同档案 - 修改") : tr("合同档案 - 新增"));
    // Automatic numbering and "连续新增" are offered only when inserting.
    m_auto->setEnabled(m_mode != ModeModify);
    m_continue->setVisible(m_mode != ModeModify);
    // Hidden until setNavigator supplies a navigator.
    m_navigatorBox->setVisible(false);
    // The snapshot is taken last, so the values filled in by code do not count as the user's
    // changes.
    markUnchanged();
}

void TfrmContractEdit::buildUi()
{
    auto* top = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(6);
    form->setVerticalSpacing(4);
    top->addLayout(form);

    auto label = [this](const QString& text) { return new QLabel(text, this); };

    m_code = lineEdit(this, "edtCode", "F_code");
    m_auto = new QCheckBox(tr("自动"), this);
    m_auto->setObjectName(QStringLiteral("chkAuto"));
    m_name = lineEdit(this, "edtName", "F_name");
    m_type = lineEdit(this, "edtType", "F_type");
    m_typeButton = pickButton(this, "btnType");
    m_emp = pickList(this, "cbbEmpName", "F_empName");
    m_editDate = dateBox(this, "dtpEditDate");
    m_date = dateBox(this, "dtpDate");
    m_totalPrice = numberBox(this, "edtTotalPrice");
    m_priceUnit = pickList(this, "cbbPriceUnit", "F_priceUnit");
    m_beginDate = checkedDate(this, "dtpBeginDate");
    m_endDate = checkedDate(this, "dtpEndDate");
    m_status = pickList(this, "cbbStatus", "F_status");
    m_dept = pickList(this, "cbbDept", "F_dept");
    m_client1 = lineEdit(this, "edtClient1", "F_client1");
    m_client1Button = pickButton(this, "btnClient1");
    m_fzr1 = lineEdit(this, "edtFZR1", "F_FZR1");
    m_client2 = lineEdit(this, "edtClient2", "F_client2");
    m_client2Button = pickButton(this, "btnClient2");
    m_fzr2 = lineEdit(this, "edtFZR2", "F_FZR2");
    m_receipt = new QRadioButton(tr("收款"), this);
    m_receipt->setObjectName(QStringLiteral("rbReceipt"));
    m_payment = new QRadioButton(tr("付款"), this);
    m_payment->setObjectName(QStringLiteral("rbPayment"));
    auto* direction = new QButtonGroup(this);
    direction->addButton(m_receipt);
    direction->addButton(m_payment);
    m_gcName = lineEdit(this, "edtGCname", "F_GCname");
    m_gcButton = pickButton(this, "btnGC");
    m_filePath = lineEdit(this, "edtFilePath", "F_filePath");
    auto* fileButton = pickButton(this, "btnFilePath");
    auto* fileOpen = new QPushButton(tr("打开"), this);
    fileOpen->setObjectName(QStringLiteral("btnOpenFile"));
    fileOpen->setAutoDefault(false);
    m_gdFlag = new QCheckBox(tr("合同归档"), this);
    m_gdFlag->setObjectName(QStringLiteral("chkGDflag"));
    m_gdPathLabel = label(tr("归档文件存放位置："));
    m_gdPathLabel->setObjectName(QStringLiteral("lblGDpath"));
    m_gdPath = lineEdit(this, "edtGDpath", "F_GDpath");
    m_gdPathButton = pickButton(this, "btnGDpath");
    m_gdOpen = new QPushButton(tr("打开"), this);
    m_gdOpen->setObjectName(QStringLiteral("btnOpenGDpath"));
    m_gdOpen->setAutoDefault(false);

    // Grid row counter, captured by reference in pair and moved on between pairs of fields.
    int r = 0;
    // The captions also name the fields of a save's conflict.
    auto pair = [&](int col, const QString& caption, QWidget* field, const char* column) {
        m_captions.insert(QString::fromLatin1(column).toLower(), caption);
        form->addWidget(label(caption), r, col * 2, Qt::AlignRight);
        form->addWidget(field, r, col * 2 + 1);
    };
    pair(0, tr("合同编号："), row(this, {m_code, m_auto}, m_code), "F_code");
    pair(1, tr("合同名称："), m_name, "F_name");
    ++r;
    pair(0, tr("合同类型："), row(this, {m_type, m_typeButton}, m_type), "F_type");
    pair(1, tr("业 务 员："), m_emp, "F_empName");
    ++r;
    pair(0, tr("录入日期："), m_editDate, "F_editDate");
    pair(1, tr("签订日期："), m_date, "F_date");
    ++r;
    pair(0, tr("合同金额："), m_totalPrice, "F_totalPrice");
    pair(1, tr("币    种："), m_priceUnit, "F_priceUnit");
    ++r;
    pair(0, tr("合同开始日期："), m_beginDate, "F_beginDate");
    pair(1, tr("合同截止日期："), m_endDate, "F_endDate");
    ++r;
    pair(0, tr("合同状态："), m_status, "F_status");
    pair(1, tr("所属部门："), m_dept, "F_dept");
    ++r;
    pair(0, tr("甲方单位："), row(this, {m_client1, m_client1Button}, m_client1), "F_client1");
    pair(1, tr("负 责 人："), m_fzr1, "F_FZR1");
    ++r;
    pair(0, tr("乙方单位："), row(this, {m_client2, m_client2Button}, m_client2), "F_client2");
    pair(1, tr("负 责 人："), m_fzr2, "F_FZR2");
    ++r;
    pair(0, tr("收付方向："), row(this, {m_receipt, m_payment}), "F_SFflag");
    pair(1, tr("工程项目："), row(this, {m_gcName, m_gcButton}, m_gcName), "F_GCname");
    ++r;
    form->addWidget(label(tr("文件位置：")), r, 0, Qt::AlignRight);
    // The file path spans three grid columns, so its caption is recorded here instead of through
    // pair.
    m_captions.insert(QStringLiteral("f_filepath"), tr("文件位置："));
    form->addWidget(row(this, {m_filePath, fileButton, fileOpen}, m_filePath), r, 1, 1, 3);
    ++r;
    form->addWidget(m_gdFlag, r, 1);
    form->addWidget(m_gdPathLabel, r, 2, Qt::AlignRight);
    form->addWidget(row(this, {m_gdPath, m_gdPathButton, m_gdOpen}, m_gdPath), r, 3);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    // Custom fields: captions come from the settings slots.
    auto* custom = new QGroupBox(tr("自定义项"), this);
    custom->setObjectName(QStringLiteral("grpCustom"));
    auto* cl = new QGridLayout(custom);
    cl->setVerticalSpacing(4);
    int slot = 0;
    // Placed by applyCaptions.
    auto place = [&](QLabel* l, QWidget* w) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cl->addWidget(l, slot / 3, (slot % 3) * 2);
        cl->addWidget(w, slot / 3, (slot % 3) * 2 + 1);
        ++slot;
    };
    // The eleven custom fields are five texts (F_ZF1..5, length-capped), three numbers and three
    // dates, in this order, taking slots 0 to 10.
    for (int i = 0; i < 5; ++i) {
        m_zfLabel[i] = new QLabel(custom);
        m_zfLabel[i]->setObjectName(QStringLiteral("lblZF%1").arg(i + 1));
        m_zf[i] = new QLineEdit(custom);
        m_zf[i]->setObjectName(QStringLiteral("edtZF%1").arg(i + 1));
        LimitToColumn(m_zf[i], kTable, QStringLiteral("F_ZF%1").arg(i + 1));
        place(m_zfLabel[i], m_zf[i]);
    }
    for (int i = 0; i < 3; ++i) {
        m_szLabel[i] = new QLabel(custom);
        m_szLabel[i]->setObjectName(QStringLiteral("lblSZ%1").arg(i + 1));
        // Created with an empty name, then named edtSZ1..3 on the next line; the date fields below
        // do the same.
        m_sz[i] = numberBox(custom, "");
        m_sz[i]->setObjectName(QStringLiteral("edtSZ%1").arg(i + 1));
        place(m_szLabel[i], m_sz[i]);
    }
    for (int i = 0; i < 3; ++i) {
        m_rqLabel[i] = new QLabel(custom);
        m_rqLabel[i]->setObjectName(QStringLiteral("lblRQ%1").arg(i + 1));
        m_rq[i] = checkedDate(custom, "");
        m_rq[i]->setObjectName(QStringLiteral("dtpRQ%1").arg(i + 1));
        place(m_rqLabel[i], m_rq[i]);
    }
    // The field columns 1, 3 and 5 take the extra width, and the label columns do not.
    for (int c : {1, 3, 5})
        cl->setColumnStretch(c, 1);
    top->addWidget(custom);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pgcPages"));
    m_memo1 = new QPlainTextEdit(this);
    m_memo1->setObjectName(QStringLiteral("memMemo1"));
    m_memo2 = new QPlainTextEdit(this);
    m_memo2->setObjectName(QStringLiteral("memMemo2"));
    m_pages->addTab(m_memo1, tr("合同主要内容"));
    m_pages->addTab(m_memo2, tr("合同异常描述"));
    auto* goodsPage = new QWidget(this);
    goodsPage->setObjectName(QStringLiteral("tsGoods"));
    auto* gl = new QVBoxLayout(goodsPage);
    gl->setContentsMargins(2, 2, 2, 2);
    auto* addLine = new QPushButton(tr("新增行"), goodsPage);
    addLine->setObjectName(QStringLiteral("btnAddLine"));
    addLine->setAutoDefault(false);
    auto* deleteLine = new QPushButton(tr("删除"), goodsPage);
    deleteLine->setObjectName(QStringLiteral("btnDeleteLine"));
    deleteLine->setAutoDefault(false);
    auto* lineButtons = new QHBoxLayout;
    lineButtons->addWidget(addLine);
    lineButtons->addWidget(deleteLine);
    lineButtons->addStretch();
    gl->addLayout(lineButtons);
    m_goods = new DataGrid(goodsPage);
    m_goods->setObjectName(QStringLiteral("grdGoods"));
    m_goods->setTitleSortEnabled(false);
    gl->addWidget(m_goods, 1);
    m_pages->addTab(goodsPage, tr(" 合同货品 "));
    m_pages->setMinimumHeight(180);
    top->addWidget(m_pages, 1);

    // Bottom: navigator (modify) or "连续新增" (add, copy), then the buttons.
    auto* bottom = new QHBoxLayout;
    m_navigatorBox = new RecordNavigator(this);
    connect(m_navigatorBox, &RecordNavigator::moveRequested, this,
            [this](RecordNavigator::Move move) { navigate(int(move)); });
    m_continue = new QCheckBox(tr("连续新增"), this);
    m_continue->setObjectName(QStringLiteral("chkContinue"));
    m_ok = new QPushButton(tr("确定"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setAutoDefault(false);
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setAutoDefault(false);
    bottom->addWidget(m_navigatorBox);
    bottom->addWidget(m_continue);
    bottom->addStretch();
    bottom->addWidget(m_ok);
    bottom->addWidget(cancel);
    top->addLayout(bottom);

    // The goods grid gets the built "detail7" columns, then the saved layout, then the column
    // formats.
    m_goods->setColumns(GridLayoutStore::builtColumns(QStringLiteral("detail7")));
    LoadGridLayout(m_goods, QStringLiteral("detail7"));
    ApplyColumnFormats(m_goods);
    GridColumns columns = m_goods->model()->columns();
    // F_price and F_totalprice, matched case-insensitively, get ",0.00" only when no format came
    // from the layout or the formats.
    for (GridColumn& c : columns) {
        const bool money =
            c.fieldName.compare(QLatin1String("F_price"), Qt::CaseInsensitive) == 0 ||
            c.fieldName.compare(QLatin1String("F_totalprice"), Qt::CaseInsensitive) == 0;
        if (money && c.displayFormat.isEmpty())
            c.displayFormat = QStringLiteral(",0.00");
    }
    // The edited column list is written back and applied so that the view shows the formats.
    m_goods->model()->setColumns(columns);
    m_goods->applyColumns();
    PrepareGoodsGrid(m_goods);
    new EnterActsAsTab(this, m_ok, cancel);

    // OK goes through save, which may keep the form open for the next contract; its result is not
    // used here.
    connect(m_ok, &QPushButton::clicked, this, [this] { save(); });
    connect(cancel, &QPushButton::clicked, this, &TfrmContractEdit::reject);
    // Only ticking proposes a code; unticking leaves the code text as it is.
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            proposeCode();
    });
    connect(m_typeButton, &QToolButton::clicked, this, &TfrmContractEdit::pickType);
    connect(m_client1Button, &QToolButton::clicked, this,
            [this] { pickCounterpart(m_client1, m_fzr1); });
    connect(m_client2Button, &QToolButton::clicked, this,
            [this] { pickCounterpart(m_client2, m_fzr2); });
    connect(m_gcButton, &QToolButton::clicked, this, &TfrmContractEdit::pickProject);
    connect(fileButton, &QToolButton::clicked, this, &TfrmContractEdit::pickFile);
    connect(fileOpen, &QPushButton::clicked, this,
            [this] { openPath(m_filePath->text().trimmed()); });
    connect(m_gdPathButton, &QToolButton::clicked, this, &TfrmContractEdit::pickArchiveFolder);
    connect(m_gdOpen, &QPushButton::clicked, this,
            [this] { openPath(m_gdPath->text().trimmed()); });
    connect(m_gdFlag, &QCheckBox::toggled, this, &TfrmContractEdit::showArchive);
    connect(addLine, &QPushButton::clicked, this, &TfrmContractEdit::addGoodsLine);
    connect(deleteLine, &QPushButton::clicked, this, &TfrmContractEdit::deleteGoodsLine);
    connect(m_goods, &DataGrid::cellButtonClicked, this, [this] { pickGoodsLines(); });

    PickerRegistry::bindButton(m_client1Button, PickerRegistry::CounterpartName);
    PickerRegistry::bindButton(m_client2Button, PickerRegistry::CounterpartName);
    PickerRegistry::bindButton(m_gcButton, PickerRegistry::ProjectCode);
    // Reruns showPickers when the registry reports on the project-code picker, so that the project
    // name's read-only state follows the picker.
    PickerRegistry::watch(m_gcName, PickerRegistry::ProjectCode, [this](bool) { showPickers(); });
    resize(860, 720);
}

void TfrmContractEdit::showPickers()
{
    // The project is chosen by its code in the picker; without the picker
    // the name is typed.
    m_gcName->setReadOnly(!m_shEmp.trimmed().isEmpty() ||
                          PickerRegistry::has(PickerRegistry::ProjectCode));
}

void TfrmContractEdit::fillLists()
{
    FillEmployeeAndDeptCombos(m_emp, m_dept);
    // A salesman combo that FillEmployeeAndDeptCombos leaves disabled is treated as fixed:
    // showValues does not overwrite it, startNew sets the operator's name, and setLocked skips it.
    m_empFixed = !m_emp->isEnabled();
    FillComboBox(CodePickList(CodeStore::kStatuses), m_status);
    FillComboBox(CodePickList(CodeStore::kCurrencies), m_priceUnit);
}

void TfrmContractEdit::applyCaptions()
{
    // Custom captions come from session key slots 1 to 5 for the texts, 6 to 8 for the numbers and
    // 9 to 11 for the dates. This runs in the constructor and again on each show, so captions
    // changed in between take effect.
    auto caption = [](QLabel* label, QWidget* field, int slot) {
        const QString text = Session.keyValue(slot);
        label->setText(text + tr("："));
        // As in the lists, a custom field nobody has named is not in use.
        label->setVisible(!text.trimmed().isEmpty());
        field->setVisible(!text.trimmed().isEmpty());
    };
    for (int i = 0; i < 5; ++i)
        caption(m_zfLabel[i], m_zf[i], i + 1);
    for (int i = 0; i < 3; ++i)
        caption(m_szLabel[i], m_sz[i], i + 6);
    for (int i = 0; i < 3; ++i)
        caption(m_rqLabel[i], m_rq[i], i + 9);
    // The fields in use close up, three to a line.
    auto* grid = static_cast<QGridLayout*>(m_zf[0]->parentWidget()->layout());
    QList<QPair<QLabel*, QWidget*>> pairs;
    for (int i = 0; i < 5; ++i)
        pairs.append({m_zfLabel[i], m_zf[i]});
    for (int i = 0; i < 3; ++i)
        pairs.append({m_szLabel[i], m_sz[i]});
    for (int i = 0; i < 3; ++i)
        pairs.append({m_rqLabel[i], m_rq[i]});
    // For example, if only slots 2, 6 and 9 are named, they close up to row 0, columns 0 to 5; the
    // group box is hidden when no field is named.
    int placed = 0;
    for (const auto& [l, w] : pairs) {
        // Every pair is taken out of the layout first, so that hidden pairs give up their cells
        // and shown pairs do not keep their old ones.
        grid->removeWidget(l);
        grid->removeWidget(w);
        // isHidden reflects the setVisible(false) above even before the dialog is shown.
        if (l->isHidden())
            continue;
        grid->addWidget(l, placed / 3, (placed % 3) * 2);
        grid->addWidget(w, placed / 3, (placed % 3) * 2 + 1);
        ++placed;
    }
    m_zf[0]->parentWidget()->setVisible(placed > 0);
}

// Resets the form to a blank contract: today's entry and signing dates, status "未执行" and the type
// from typePath. It drops any row identity and lock, takes a new link number and opens an empty
// goods grid.
void TfrmContractEdit::startNew()
{
    ContractValues v;
    v.editDate = v.date = Clock::today();
    v.status = QStringLiteral("未执行");
    v.type = m_typePath;
    if (m_empFixed)
        v.empName = Session.OperName;
    showValues(v);
    m_rowId = -1;
    m_shEmp.clear();
    setLocked(false);
    m_link = ContractEditStore::nextLinkNumber(db());
    openGoods(-1);
    // Clearing the old proposal keeps store from treating a stale code as one the window proposed.
    m_proposedCode.clear();
    setCodeSkipped(false);
    if (Session.AutoContractCode)
        proposeCode();
}

// On failure it shows the error, leaves the fields as they were and returns false. On success it
// takes the row id, link, locking employee and row version, then shows the values, goods lines and
// lock state.
bool TfrmContractEdit::loadRow(qint64 id)
{
    ContractValues v;
    QString error;
    if (!ContractEditStore::load(db(), id, &v, &error)) {
        ShowMess(tr("读取合同失败：") + error, mkError);
        return false;
    }
    m_rowId = v.id;
    m_link = v.cltID;
    m_shEmp = v.shEmp;
    m_rowVersion = v.rowVersion;
    showValues(v);
    m_proposedCode.clear();
    setCodeSkipped(false);
    openGoods(v.cltID);
    // A non-empty shEmp (whitespace aside) locks the form.
    setLocked(!v.shEmp.trimmed().isEmpty());
    markUnchanged();
    return true;
}

void TfrmContractEdit::showValues(const ContractValues& v)
{
    m_code->setText(v.code);
    m_name->setText(v.name);
    m_type->setText(v.type);
    if (!m_empFixed)
        m_emp->setEditText(v.empName);
    // The two required dates fall back to today when the stored value is invalid.
    m_editDate->setDate(v.editDate.isValid() ? v.editDate : Clock::today());
    m_date->setDate(v.date.isValid() ? v.date : Clock::today());
    m_totalPrice->setValue(v.totalPrice);
    // Unset dates show today once ticked.
    m_beginDate->setShownDate(Clock::today());
    m_beginDate->setDate(v.beginDate);
    m_endDate->setShownDate(Clock::today());
    m_endDate->setDate(v.endDate);
    m_status->setEditText(v.status);
    m_memo1->setPlainText(v.memo1);
    m_memo2->setPlainText(v.memo2);
    m_filePath->setText(v.filePath);
    m_client1->setText(v.client1);
    m_client2->setText(v.client2);
    m_fzr1->setText(v.fzr1);
    m_fzr2->setText(v.fzr2);
    (v.sfFlag == -1 ? m_payment : m_receipt)->setChecked(true);
    m_priceUnit->setEditText(v.priceUnit);
    m_dept->setEditText(v.dept);
    for (int i = 0; i < 5; ++i)
        m_zf[i]->setText(v.zf[size_t(i)]);
    for (int i = 0; i < 3; ++i)
        m_sz[i]->setValue(v.sz[size_t(i)]);
    for (int i = 0; i < 3; ++i) {
        m_rq[i]->setShownDate(Clock::today());
        m_rq[i]->setDate(v.rq[size_t(i)]);
    }
    m_gcCode = v.gcCode;
    m_gcName->setText(v.gcName);
    m_gdFlag->setChecked(v.gdFlag);
    // The archive path is shown only when the archive flag is set, and its widgets are shown or
    // hidden to match.
    m_gdPath->setText(v.gdFlag ? v.gdPath : QString());
    showArchive(v.gdFlag);
    // The toggle handler proposes only when ticked, so unticking here does not request a code.
    m_auto->setChecked(false);
}

// Reverses showValues, reading every widget back. The id, link, project code, locking employee and
// row version come from members, so that the save knows which row and which version it is writing.
ContractValues TfrmContractEdit::collect() const
{
    ContractValues v;
    v.id = m_rowId;
    v.cltID = m_link;
    v.code = m_code->text();
    v.name = m_name->text();
    v.type = m_type->text();
    v.empName = m_emp->currentText();
    v.editDate = m_editDate->date();
    v.date = m_date->date();
    v.totalPrice = m_totalPrice->value();
    v.beginDate = m_beginDate->date();
    v.endDate = m_endDate->date();
    v.status = m_status->currentText();
    v.memo1 = m_memo1->toPlainText();
    v.memo2 = m_memo2->toPlainText();
    v.filePath = m_filePath->text();
    v.gdFlag = m_gdFlag->isChecked();
    v.gdPath = m_gdPath->text();
    v.client1 = m_client1->text();
    v.client2 = m_client2->text();
    v.fzr1 = m_fzr1->text();
    v.fzr2 = m_fzr2->text();
    v.sfFlag = m_payment->isChecked() ? -1 : 1;
    v.priceUnit = m_priceUnit->currentText();
    v.dept = m_dept->currentText();
    for (int i = 0; i < 5; ++i)
        v.zf[size_t(i)] = m_zf[i]->text();
    for (int i = 0; i < 3; ++i)
        v.sz[size_t(i)] = m_sz[i]->value();
    for (int i = 0; i < 3; ++i)
        v.rq[size_t(i)] = m_rq[i]->date();
    v.gcCode = m_gcCode;
    v.gcName = m_gcName->text();
    v.shEmp = m_shEmp;
    v.rowVersion = m_rowVersion;
    return v;
}

void TfrmContractEdit::openGoods(int cltID)
{
    QString error;
    if (!m_goods->open(db(), ContractEditStore::goodsSql(), ContractEditStore::goodsParams(cltID),
                       &error))
        ShowMess(tr("读取合同货品失败：") + error, mkError);
}

// Locking makes the text, memo, amount and date fields read-only and tints them, and disables the
// salesman, currency and department combos (the salesman one only when it is not fixed) and the
// pick and direction buttons.
void TfrmContractEdit::setLocked(bool locked)
{
    const QString style = locked ? kLockedStyle : QString();
    for (QLineEdit* e : {m_code, m_name, m_type, m_client1, m_client2, m_fzr1, m_fzr2, m_gcName}) {
        e->setReadOnly(locked);
        e->setStyleSheet(style);
    }
    // Unlocking re-derives the project name's read-only state, because a project-code picker keeps
    // it read-only.
    if (!locked)
        showPickers();
    for (QPlainTextEdit* e : {m_memo1, m_memo2}) {
        e->setReadOnly(locked);
        e->setStyleSheet(style);
    }
    m_totalPrice->setReadOnly(locked);
    m_totalPrice->setStyleSheet(style);
    for (DateBox* d : {m_editDate, m_date}) {
        d->setReadOnly(locked);
        d->setStyleSheet(style);
    }
    for (CheckedDate* d : {m_beginDate, m_endDate}) {
        d->setReadOnly(locked);
        d->setStyleSheet(style);
    }
    for (QComboBox* c : {m_emp, m_priceUnit, m_dept}) {
        if (c == m_emp && m_empFixed)
            continue;
        c->setEnabled(!locked);
        c->setStyleSheet(style);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_typeButton, m_client1Button, m_client2Button, m_gcButton, m_receipt, m_payment})
        w->setEnabled(!locked);
}

void TfrmContractEdit::proposeCode()
{
    // The proposal is remembered so that store can recognize it if the user leaves it unchanged.
    m_proposedCode = ContractEditStore::nextContractCode(db());
    m_code->setText(m_proposedCode);
    setCodeSkipped(true);
}

void TfrmContractEdit::setCodeSkipped(bool skipped)
{
    // ClickFocus takes the code field out of the Tab order but leaves it reachable with the mouse.
    m_code->setFocusPolicy(skipped ? Qt::ClickFocus : Qt::StrongFocus);
}

void TfrmContractEdit::showArchive(bool shown)
{
    m_gdPathLabel->setVisible(shown);
    m_gdPath->setVisible(shown);
    m_gdPathButton->setVisible(shown);
    m_gdOpen->setVisible(shown);
}

void TfrmContractEdit::setNavigator(Navigator navigator)
{
    m_navigator = std::move(navigator);
    // Shown only in modify mode and only with a non-empty navigator.
    m_navigatorBox->setVisible(m_mode == ModeModify && bool(m_navigator));
}

void TfrmContractEdit::markUnchanged()
{
    // Snapshot of the dialog's inputs that leaves out the auto and continue check boxes, so
    // toggling them is not a change.
    m_shown = InputState(this, {m_auto, m_continue});
}

bool TfrmContractEdit::isChanged() const
{
    // Pending goods edits count as changes too.
    return m_goods->model()->hasPendingChanges() ||
           InputState(this, {m_auto, m_continue}) != m_shown;
}

bool TfrmContractEdit::navigate(int step)
{
    if (m_mode != ModeModify || !m_navigator)
        return false;
    const bool changed = isChanged();
    // mayLeave decides from the changed flag, with store as the way to save; a false answer keeps
    // the current contract.
    if (!RecordNavigator::mayLeave(changed, [this] { return store(); }))
        return false;
    // A negative id, or the current one, means the list did not move.
    const qint64 id = m_navigator(step);
    // Pending goods edits are dropped here, whether or not they were just saved.
    m_goods->model()->cancelPending();
    // The list did not move: the contract shown is read again all the same,
    // without the changes let go or with those just saved.
    if (id < 0 || id == m_rowId) {
        if (changed)
            loadRow(m_rowId);
        return false;
    }
    return loadRow(id);
}

bool TfrmContractEdit::store()
{
    if (!DatesAreValid(this))
        return false;
    const ContractValues v = collect();
    const QString code = v.code.trimmed();
    const QString name = v.name.trimmed();
    int link = m_link;
    // For example, a modified row 42 whose cltID is 0 saves with link 42.
    if (m_mode == ModeModify && link < 1)
        link = int(m_rowId);
    if (code.isEmpty()) {
        ShowMess(tr("当前合同编号不能为空！"), mkInfo);
        m_code->setFocus();
        return false;
    }
    // A code such as "HT0012" passes this check and "HT12A" does not, going by the message's rule
    // of four trailing digits.
    if (m_auto->isChecked() && !ContractEditStore::hasNumberedTail(code)) {
        ShowMess(tr("采用自动编号，合同编号最后四位必须全为数字！"), mkInfo);
        m_code->setFocus();
        return false;
    }
    if (name.isEmpty()) {
        ShowMess(tr("当前合同名称不能为空！"), mkInfo);
        m_name->setFocus();
        return false;
    }
    // In modify mode the row being edited is left out of the duplicate lookups; a result of -1 or
    // above... a result of 0 or more means another row has that code or name.
    const qint64 self = m_mode == ModeModify ? m_rowId : -1;
    const bool insert = m_mode != ModeModify;
    // A code the window proposed is allocated again when saving; it is
    // checked there.
    const QString autoCode = insert ? m_proposedCode : QString();
    // The proposal is used only when inserting and only while the code still equals it; an edited
    // code is checked like any typed one.
    const bool proposed = !autoCode.isEmpty() && code == autoCode.trimmed();
    if (Session.AutoContractCode && !proposed &&
        ContractEditStore::otherWithCode(db(), code, self) >= 0) {
        ShowMess(tr("合同编号重复，请重新输入！"), mkInfo);
        m_code->setFocus();
        return false;
    }
    if (ContractEditStore::otherWithName(db(), name, self) >= 0 &&
        ShowMess(tr("合同名称“%1”重复，重新输入吗？").arg(name), mkQuestion) == 1) {
        m_name->setFocus();
        return false;
    }

    // The store receives the goods model so that the lines are saved with the header, together
    // with the proposed code and whether automatic numbering is on.
    const ContractEditStore::SaveResult r = ContractEditStore::save(
        db(), insert, v, link, m_goods->model(), autoCode, Session.AutoContractCode);
    if (r.duplicateCode) {
        ShowMess(tr("合同编号重复，请重新输入！"), mkInfo);
        m_code->setFocus();
        return false;
    }
    if (r.row.conflicted())
        return resolveConflict(r.row);
    if (!r.ok && m_goods->model()->conflict().conflicted()) {
        // A goods line another workstation changed meanwhile.
        if (EditConflict::resolveLines(db(), *m_goods->model(),
                                       EditConflict::fromColumns(m_goods->model()->columns())))
            return store();
        return false;
    }
    if (!r.ok) {
        ShowFailure(Messages::saveFailed(), r.error);
        return false;
    }
    // The saved id and link are what OpenContractEdit reports to its caller.
    m_savedId = r.id;
    m_savedLink = r.cltID;
    if (insert) {
        // After an insert, the auto-numbering choice becomes the session default and is written to
        // settings under sys/bZDHTcode.
        Session.AutoContractCode = m_auto->isChecked();
        dmData()->settings().writeBool(QStringLiteral("sys"), QStringLiteral("bZDHTcode"),
                                       Session.AutoContractCode);
    } else {
        // After a modify, the new link and row version are kept for the next save, and the
        // snapshot is refreshed so that the form counts as unchanged.
        m_link = r.cltID;
        m_rowVersion = r.rowVersion;
        markUnchanged();
    }
    return true;
}

QHash<QString, QString> TfrmContractEdit::conflictCaptions() const
{
    // Starts from the fixed field captions and adds each custom field's current label text, then
    // merges these with the captions of the "clientmain" layout.
    QHash<QString, QString> captions = m_captions;
    for (int i = 0; i < 5; ++i)
        captions.insert(QStringLiteral("f_zf%1").arg(i + 1), m_zfLabel[i]->text());
    for (int i = 0; i < 3; ++i) {
        captions.insert(QStringLiteral("f_sz%1").arg(i + 1), m_szLabel[i]->text());
        captions.insert(QStringLiteral("f_rq%1").arg(i + 1), m_rqLabel[i]->text());
    }
    return EditConflict::merged(EditConflict::merged({}, captions),
                                EditConflict::fromLayout(QStringLiteral("clientmain")));
}

bool TfrmContractEdit::resolveConflict(const RowVersion::Result& row)
{
    // A contract deleted meanwhile is not saved again as a new one: its
    // records went with it.
    switch (EditConflict::ask(row, conflictCaptions(), false)) {
    // Keep editing: the stored row is read again, and keepEditing shows it while carrying the
    // user's edits forward through the snapshot. The stored row version is adopted so that the
    // next save goes against it, and false keeps the form open.
    case ConflictChoice::KeepEditing: {
        ContractValues stored;
        QString error;
        if (!ContractEditStore::load(db(), m_rowId, &stored, &error)) {
            ShowFailure(tr("读取合同失败：") + error, error);
            return false;
        }
        const QString myGcName = m_gcName->text();
        const QString myGcCode = m_gcCode;
        m_shown = EditConflict::keepEditing(this, m_shown, [&] { showValues(stored); },
                                            {m_auto, m_continue});
        // The project's code goes with the name kept.
        if (m_gcName->text() == myGcName && myGcName != stored.gcName)
            m_gcCode = myGcCode;
        m_rowVersion = stored.rowVersion;
        m_shEmp = stored.shEmp;
        return false;
    }
    case ConflictChoice::Overwrite:
        // Overwrite: the conflicting version is adopted and the save runs again over it.
        m_rowVersion = row.version;
        return store();
    default:
        return false;
    }
}

bool TfrmContractEdit::save()
{
    if (!store())
        return false;
    const bool insert = m_mode != ModeModify;
    // With "连续新增" ticked after an insert, the form resets for the next contract; a copy becomes a
    // plain add from here on, and the continue box stays ticked.
    if (insert && m_continue->isChecked()) {
        const bool autoCode = m_auto->isChecked();
        m_mode = ModeAdd;
        startNew();
        if (autoCode) {
            // The auto box is ticked again with its signals blocked, so that the toggle handler
            // does not propose on top of the proposeCode call below.
            const QSignalBlocker block(m_auto);
            m_auto->setChecked(true);
            proposeCode();
        }
        setWindowTitle(tr("合同档案 - 新增"));
        m_name->setFocus();
        return true;
    }
    accept();
    return true;
}

void TfrmContractEdit::addGoodsLine()
{
    RecordModel* model = m_goods->model();
    const int row = model->appendRecord();
    // Gives the new line a value at once: the record set reads an added line
    // only after some value was set.
    model->setValue(row, QStringLiteral("F_cltID"), m_link);
    m_goods->setCurrentRow(row);
    const int column = model->columnOfField(QStringLiteral("F_GDcode"));
    // Moves the current cell to the goods-code column when the layout has one.
    if (column >= 0)
        m_goods->view()->setCurrentIndex(model->index(row, column));
    m_goods->view()->setFocus();
}

void TfrmContractEdit::deleteGoodsLine()
{
    // Without a current row nothing is removed.
    const int row = m_goods->currentRow();
    if (row >= 0)
        m_goods->model()->removeRows(row, 1);
}

void TfrmContractEdit::pickType()
{
    // Whatever PickTreeNode returns is written straight into the type field.
    m_type->setText(PickTreeNode(QStringLiteral("type"), tr("合同类型"), m_type->text(), this));
}

void TfrmContractEdit::pickGoodsLines()
{
    GoodsLineTarget target;
    target.mode = GoodsLineTarget::ContractGoodsLines;
    target.contractId = m_link;
    // Each goods line the picker adds is appended, tied to this contract's link and made current.
    target.addLine = [this](const GoodsLineValues& goods) {
        RecordModel* model = m_goods->model();
        const int row = AppendGoodsLine(model, goods);
        model->setValue(row, QStringLiteral("F_cltID"), m_link);
        m_goods->setCurrentRow(row);
    };
    PickerRegistry::addGoodsLines(target, this);
}

void TfrmContractEdit::pickCounterpart(QLineEdit* name, QLineEdit* contact)
{
    const QString picked =
        PickerRegistry::pickOne(PickerRegistry::CounterpartName, name->text(), this);
    // An empty pick leaves both the name and the contact unchanged; otherwise the contact is
    // looked up for the picked name.
    if (picked.isEmpty())
        return;
    name->setText(picked);
    contact->setText(ContractEditStore::counterpartContact(db(), picked));
}

void TfrmContractEdit::pickProject()
{
    const QString code = PickerRegistry::pickOne(PickerRegistry::ProjectCode, m_gcCode, this);
    // An empty pick, or the same code (trimmed, case-insensitive), changes nothing; otherwise the
    // name is looked up for the new code.
    if (code.isEmpty() || code.compare(m_gcCode.trimmed(), Qt::CaseInsensitive) == 0)
        return;
    m_gcCode = code;
    m_gcName->setText(ContractEditStore::projectName(db(), code));
}

void TfrmContractEdit::pickFile()
{
    const QString current = m_filePath->text().trimmed();
    // The file dialog starts in the folder of the current path, when there is one.
    const QString path = UserDialogs::current().openFileName(
        tr("请选择文件"), current.isEmpty() ? QString() : QFileInfo(current).absolutePath(),
        tr("所有文件 (*.*)"));
    if (!path.isEmpty())
        m_filePath->setText(path);
}

void TfrmContractEdit::pickArchiveFolder()
{
    const QString start = m_gdPath->text().trimmed();
    const QString folder =
        UserDialogs::current().existingDirectory(tr("选择文件路径"), start).trimmed();
    // An empty or unchanged folder leaves the field as it is.
    if (!folder.isEmpty() && folder != start)
        m_gdPath->setText(folder);
}

void TfrmContractEdit::openPath(const QString& path)
{
    OpenFileWithDesktop(path);
}

void TfrmContractEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Captions are applied again on every show, so that renamed custom fields take effect.
    applyCaptions();
    ApplyInputMethod(this);
}

void TfrmContractEdit::reject()
{
    // Pending goods edits are dropped on Cancel and on Esc, since both end in reject.
    m_goods->model()->cancelPending();
    QDialog::reject();
}

bool OpenContractEdit(int mode, qint64 contractRowId, QWidget* parent, qint64* savedRowId,
                      const QString& typePath, TfrmContractEdit::Navigator navigator)
{
    // Returns false without showing anything when there is no data module or when the row could
    // not be loaded.
    if (!dmData())
        return false;
    TfrmContractEdit form(mode, contractRowId, parent, typePath);
    if (!form.isLoaded())
        return false;
    if (navigator)
        form.setNavigator(std::move(navigator));
    DispFormPos(&form, fpEdit);
    form.exec();
    // The form counts as saved when a save set a non-negative row id.
    const bool saved = form.savedRowId() >= 0;
    if (savedRowId)
        *savedRowId =
            saved && mode == TfrmContractEdit::ModeModify ? form.currentRowId() : form.savedRowId();
    return saved;
}
