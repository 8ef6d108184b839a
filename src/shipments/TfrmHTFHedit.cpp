/*
 * Edits one shipment header of the page's current contract inside a SubRecordEdit window, with the
 * page's own lines grid lent to it for the goods lines. The constructor records the contract,
 * supplies a list re-read when the caller gave none, and builds the fields; building ends by
 * borrowing the grid, and the destructor gives it back with its earlier parent, columns, delegate,
 * footer and visibility. clearFields and loadFields fill the widgets for a new or a stored
 * shipment and point the grid at the matching lines, and writeRecord gathers the widgets into a
 * Shipment and hands it, with the grid's pending lines, to ShipmentStore::save. The line buttons
 * and the name cell's button change only the grid's model, so no line reaches the database before
 * that save.
 */
#include "shipments/TfrmHTFHedit.h"

#include "codes/CodeCombos.h"
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/GoodsGrid.h"
#include "common/PickerRegistry.h"
#include "data/Session.h"
#include "data/StoredDate.h"
#include "data/TdmData.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/DesktopOpener.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "records/ContractSummary.h"
#include "shipments/ShipmentStore.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QUrl>

namespace {

// Table whose column sizes bound the header edits through limitText.
const QString kTable = QStringLiteral("t_FHrec");

} // namespace

TfrmHTFHedit::TfrmHTFHedit(DataGrid* shipments, DataGrid* lines, const QVariantMap& contract,
                           QWidget* parent, std::function<bool(QString*)> reopen)
    : SubRecordEdit(QStringLiteral("TfrmHTFHedit"), tr("合同发货记录"),
                    CallerList{shipments, std::move(reopen)}, false, parent),
      m_lines(lines)
{
    setContract(contract);
    // A re-read is made up only when the caller gave none and a list grid exists; cltID is
    // captured by value, so later re-reads stay on this contract.
    if (!caller().reopen && shipments) {
        const int cltID = FieldValue(contract, QStringLiteral("F_cltID")).toInt();
        setReopen([shipments, cltID](QString* error) {
            return shipments->open(dmData()->db(), ShipmentStore::contractListSql(),
                                   ShipmentStore::contractListParams(cltID), error);
        });
    }
    // Built last; buildFields ends by borrowing the lines grid, so the window holds it from here
    // until the destructor.
    buildFields();
}

TfrmHTFHedit::~TfrmHTFHedit()
{
    // The grid was reparented to this window, so without returning it here it would be destroyed
    // along with the window's other children.
    returnLines();
}

void TfrmHTFHedit::buildFields()
{
    // A null column leaves the edit without a length limit; only edtCode uses that, and it is
    // read-only.
    auto edit = [this](const char* name, const char* column) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        if (column)
            limitText(e, kTable, QLatin1String(column));
        return e;
    };
    // `row` advances only on the second field of each pair, so two fields share each grid row.
    int row = 0;
    m_code = addField(tr("销售单号："), edit("edtCode", nullptr), row, 0);
    m_code->setReadOnly(true);
    // ClickFocus keeps the read-only code out of the Tab order while it can still be clicked to
    // select and copy.
    m_code->setFocusPolicy(Qt::ClickFocus);
    m_oldCode = addField(tr("原始单号："), edit("edtOLDcode", "F_OLDcode"), row++, 1);
    m_fhEmp = new QComboBox(this);
    m_fhEmp->setObjectName(QStringLiteral("cbbFHemp"));
    m_fhEmp->setEditable(true);
    limitText(m_fhEmp->lineEdit(), kTable, QStringLiteral("F_FHemp"));
    // Editable, so a shipper missing from the code list can still be typed.
    m_fhEmp->addItems(CodePickList(ShipmentStore::kEditShippers));
    addField(tr("发 货 人："), m_fhEmp, row, 0);
    m_fhDate = new DateBox(this);
    m_fhDate->setObjectName(QStringLiteral("dtpFHdate"));
    addField(tr("发货时间："), m_fhDate, row++, 1);
    m_shEmp = addField(tr("收 货 人："), edit("edtSHemp", "F_SHemp"), row, 0);
    m_shDate = new CheckedDate(this);
    m_shDate->setObjectName(QStringLiteral("dtpSHdate"));
    addField(tr("收货时间："), m_shDate, row++, 1);
    m_shPhone = addField(tr("收货人座机"), edit("edtSHphone", "F_SHphone"), row, 0);
    m_shHandPhone = addField(tr("收货人手机"), edit("edtSHhandPhone", "F_SHhandPhone"), row++, 1);
    m_shAddress = edit("edtSHaddress", "F_SHaddress");
    addFieldWidget(tr("收货地址："), m_shAddress, row++, 0, 2);

    auto* fileBox = new QWidget(this);
    auto* fileRow = new QHBoxLayout(fileBox);
    fileRow->setContentsMargins(0, 0, 0, 0);
    fileRow->setSpacing(2);
    m_filePath = edit("edtFilePath", "F_FHfilePath");
    auto* choose = new QPushButton(QStringLiteral("…"), fileBox);
    choose->setObjectName(QStringLiteral("btnFilePath"));
    choose->setFixedWidth(28);
    auto* open = new QPushButton(tr("打开"), fileBox);
    open->setObjectName(QStringLiteral("btnOpenFile"));
    // Without autoDefault these buttons never become the default button, so Enter still reaches
    // the dialog's own; NoFocus keeps them out of the Tab order.
    for (QPushButton* b : {choose, open}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    fileRow->addWidget(m_filePath, 1);
    fileRow->addWidget(choose);
    fileRow->addWidget(open);
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString file = UserDialogs::current().openFileName(
            tr("定位文件位置"), AppPaths::exeDir(), tr("所有文件 (*)"));
        // A cancelled dialog returns an empty name and keeps the current path.
        if (!file.isEmpty())
            m_filePath->setText(file);
    });
    connect(open, &QPushButton::clicked, this, [this] { OpenFileWithDesktop(m_filePath->text()); });
    addFieldWidget(tr("发货信息相关文件："), fileBox, row++, 0, 2);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("memMemo1"));
    // Tab leaves the memo instead of inserting a tab character.
    m_memo->setTabChangesFocus(true);
    m_memo->setFixedHeight(56);
    addFieldWidget(tr("备注信息："), m_memo, row++, 0, 2);

    auto* linesBar = new QHBoxLayout;
    linesBar->addWidget(new QLabel(tr("合同发货信息明细："), this));
    linesBar->addStretch();
    m_addLine = new QPushButton(tr("新增"), this);
    m_addLine->setObjectName(QStringLiteral("btnAddLine"));
    m_deleteLine = new QPushButton(tr("删除"), this);
    m_deleteLine->setObjectName(QStringLiteral("btnDeleteLine"));
    for (QPushButton* b : {m_addLine, m_deleteLine}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        linesBar->addWidget(b);
    }
    connect(m_addLine, &QPushButton::clicked, this, [this] { appendEmptyLine(); });
    connect(m_deleteLine, &QPushButton::clicked, this, [this] { deleteCurrentLine(); });
    form()->addLayout(linesBar, row++, 0, 1, 4);
    // The stretch goes to the row below the bar, where the grid sits, so the grid takes the spare
    // height; without a grid that row stays empty.
    form()->setRowStretch(row, 1);
    if (m_lines) {
        borrowLines();
        form()->addWidget(m_lines, row, 0, 1, 4);
    }
    resize(940, 600);
}

// The page's grid moves into the window while it is open; it goes back,
// read-only as it was, when the window closes.
void TfrmHTFHedit::borrowLines()
{
    // A QPointer becomes null if the home widget is destroyed while the window is open;
    // returnLines then gives the grid no parent.
    m_linesHome = m_lines->parentWidget();
    // setParent takes the grid out of a splitter, so its index is kept to insert it back into the
    // same pane.
    if (auto* split = qobject_cast<QSplitter*>(m_linesHome))
        m_linesIndex = split->indexOf(m_lines);
    // isHidden reads the grid's own flag; isVisible would also be false whenever the page itself
    // is not shown.
    m_linesVisible = !m_lines->isHidden();
    // Columns and delegate are saved because returnLines undoes what PrepareGoodsGrid sets: it
    // clears every per-column delegate and restores these.
    m_linesColumns = m_lines->model()->columns();
    m_linesDelegate = m_lines->view()->itemDelegate();
    m_linesFooter = m_lines->footerVisible();
    m_lines->setParent(this);
    m_lines->setFooterVisible(true);
    // Qt hides a widget when its parent changes, so it is shown again here.
    m_lines->show();
    PrepareGoodsGrid(m_lines, QStringLiteral("t_FHdetail"));
    connect(m_lines, &DataGrid::cellButtonClicked, this, [this] { pickGoodsLines(); });
}

void TfrmHTFHedit::returnLines()
{
    if (!m_lines)
        return;
    // Drops every connection from the grid to this window, including the cell-button link to
    // pickGoodsLines.
    disconnect(m_lines, nullptr, this, nullptr);
    RecordModel* model = m_lines->model();
    model->setEditable(false);
    QTableView* view = m_lines->view();
    for (int c = 0; c < model->columnCount(); ++c)
        view->setItemDelegateForColumn(c, nullptr);
    view->setItemDelegate(m_linesDelegate);
    model->setColumns(m_linesColumns);
    // insertWidget reparents the grid into the splitter at its old index; any other home only
    // becomes its parent again.
    if (auto* split = qobject_cast<QSplitter*>(m_linesHome.data()))
        split->insertWidget(m_linesIndex, m_lines);
    else
        m_lines->setParent(m_linesHome);
    m_lines->applyColumns();
    m_lines->setFooterVisible(m_linesFooter);
    // Visibility comes last because the reparenting above hides the grid.
    m_lines->setVisible(m_linesVisible);
    // Nulling the pointer makes a second call do nothing.
    m_lines = nullptr;
}

void TfrmHTFHedit::readLines(const SqlParams& params)
{
    if (!m_lines)
        return;
    QString error;
    if (!m_lines->open(dmData()->db(), ShipmentStore::linesSql(), params, &error))
        ShowFailure(Messages::openFailed(), error);
}

void TfrmHTFHedit::clearFields()
{
    const QDate today = Clock::today();
    // The next code is shown before saving; writeRecord replaces it with the code the save
    // actually wrote.
    const AllocatedCode next = ShipmentStore::nextCode(dmData()->db(), today);
    m_code->setText(next.code);
    m_oldCode->clear();
    m_fhEmp->setCurrentText(QString());
    m_fhDate->setDate(today);
    m_shEmp->clear();
    m_shDate->setShownDate(today);
    // The receipt date shows today but stays unticked, so writeRecord saves it as not given.
    m_shDate->setChecked(false);
    m_shAddress->clear();
    m_shPhone->clear();
    m_shHandPhone->clear();
    m_filePath->clear();
    m_memo->clear();
    // An empty line set for the new shipment.
    readLines(ShipmentStore::noLinesParams());
}

void TfrmHTFHedit::loadFields()
{
    auto v = [this](const char* field) { return currentValue(QLatin1String(field)); };
    m_code->setText(v("F_code").toString());
    m_oldCode->setText(v("F_OLDcode").toString());
    m_fhEmp->setCurrentText(v("F_FHemp").toString());
    const QDate fh = StoredDate::parse(v("F_FHdate"));
    // A blank or unreadable stored date falls back to today.
    m_fhDate->setDate(fh.isValid() ? fh : Clock::today());
    m_shEmp->setText(v("F_SHemp").toString());
    m_shDate->setStoredDate(v("F_SHdate"));
    m_shAddress->setText(v("F_SHaddress").toString());
    m_shPhone->setText(v("F_SHphone").toString());
    m_shHandPhone->setText(v("F_SHhandPhone").toString());
    m_filePath->setText(v("F_FHfilePath").toString());
    m_memo->setPlainText(v("F_memo1").toString());
    // Pending line edits of the shipment left behind are dropped; those of
    // this shipment stay while the stored header is taken in.
    if (!showingStoredRecord())
        readLines(ShipmentStore::linesParams(m_code->text()));
}

bool TfrmHTFHedit::checkFields()
{
    // Trimmed, so a name of spaces only also counts as empty.
    if (m_fhEmp->currentText().trimmed().isEmpty()) {
        ShowMess(tr("发货人不能为空！"), mkInfo);
        m_fhEmp->setFocus();
        return false;
    }
    return true;
}

bool TfrmHTFHedit::writeRecord(Database& db, qint64 id, qint64* savedId, QString* error)
{
    Shipment s;
    // An added shipment goes to the save with id 0; the id the save sets is returned through
    // savedId.
    s.id = mode() == AddMode ? 0 : id;
    s.cltID = contractLink();
    s.code = m_code->text();
    s.oldCode = m_oldCode->text();
    s.fhEmp = m_fhEmp->currentText();
    s.fhDate = m_fhDate->date();
    s.shEmp = m_shEmp->text();
    s.shDateGiven = m_shDate->isChecked();
    s.shDate = m_shDate->date();
    s.shAddress = m_shAddress->text();
    s.shPhone = m_shPhone->text();
    s.shHandPhone = m_shHandPhone->text();
    s.filePath = m_filePath->text();
    s.memo1 = m_memo->toPlainText();
    // The operator comes from the session, not from the form.
    s.operName = Session.OperName;
    RecordModel* lines = m_lines ? m_lines->model() : nullptr;
    // Empty lines are removed from the model itself before it is saved.
    if (lines)
        ShipmentStore::dropEmptyLines(lines);
    // The version read with the record lets the save detect a change made elsewhere.
    s.rowVersion = rowVersion();
    RowVersion::Result row;
    const bool saved = ShipmentStore::save(db, &s, lines, ShipmentWriter::EditWindow, error, &row);
    // A conflict is checked before the failure result, so in ModifyMode it is handed to written()
    // even when the save returned false.
    if (mode() == ModifyMode && row.conflicted())
        return written(row, error);
    if (!saved)
        return false;
    *savedId = s.id;
    // The save may change the code, so the shown code follows the written one.
    m_code->setText(s.code);
    return true;
}

QWidget* TfrmHTFHedit::firstField() const
{
    return m_fhEmp;
}

void TfrmHTFHedit::pickGoodsLines()
{
    if (!m_lines)
        return;
    const int cltID = contractLink();
    QString error;
    const int goods = ShipmentStore::contractGoodsCount(dmData()->db(), cltID, &error);
    // A negative count is a failed read; zero means the contract has no goods left to ship, and
    // only a positive count opens the picker.
    if (goods < 0) {
        ShowFailure(Messages::openFailed(), error);
        return;
    }
    if (goods == 0) {
        ShowMess(tr("此合同下没有待发货的合同货品，请查正后，再发货！"), mkError);
        return;
    }
    RecordModel* model = m_lines->model();
    GoodsLineTarget target;
    target.mode = GoodsLineTarget::ShipmentEditLines;
    target.contractId = cltID;
    target.addLine = [this, model](const GoodsLineValues& values) {
        // Each chosen goods becomes a new pending line and the current row.
        m_lines->setCurrentRow(AppendGoodsLine(model, values));
    };
    PickerRegistry::addGoodsLines(target, this);
}

void TfrmHTFHedit::appendEmptyLine()
{
    if (m_lines)
        m_lines->setCurrentRow(m_lines->model()->appendRecord());
}

void TfrmHTFHedit::deleteCurrentLine()
{
    if (!m_lines || m_lines->currentRow() < 0)
        return;
    const int row = m_lines->currentRow();
    const QString name = m_lines->model()->text(row, QStringLiteral("F_GDname"));
    // Any answer other than 2 goes on to remove the row.
    if (ShowMess(tr("真的要删除当前合同发货明细为“%1”的记录吗？").arg(name), mkQuestion) == 2)
        return;
    // The removal stays pending in the model until the save.
    m_lines->model()->removeRows(row, 1);
}

int OpenShipmentEdit(SubRecordEdit::Mode mode, DataGrid* shipments, DataGrid* lines,
                     const QVariantMap& contract, QWidget* parent)
{
    // On the stack, so the destructor gives the grid back as soon as Open returns.
    TfrmHTFHedit window(shipments, lines, contract, parent);
    return window.Open(mode);
}

bool TfrmHTFHedit::hasPendingRows() const
{
    // False when no grid was lent.
    return m_lines && m_lines->model()->hasPendingChanges();
}

RecordModel* TfrmHTFHedit::ownLines() const
{
    return m_lines ? m_lines->model() : nullptr;
}
