/*
 * A modal dialog that adds, modifies or copy-adds one goods record, working against the caller's
 * list grid and its reopen callback. Open runs prepare, which sets the caption and either loads
 * the grid's current row or clears the fields around a proposed code, and then shows the window. A
 * snapshot of every input under m_fields, retaken after each load, clear and save, is what
 * isChanged compares against. Saving goes save, then store, which runs check, collect and
 * GoodsStore::save; a row-version conflict is routed to resolveConflict. The record navigator's
 * moveTo saves pending changes before it moves the grid and reloads.
 */
#include "reference/TfrmGoodEdit.h"

#include "codes/CodeCombos.h"
#include "common/AmountBox.h"
#include "common/DataGrid.h"
#include "common/EditConflict.h"
#include "common/EnterActsAsTab.h"
#include "common/InputState.h"
#include "common/MaxLength.h"
#include "data/DataServicesUi.h"
#include "data/TdmData.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Names of the code lists that CodePickList turns into the choices of the type and unit combo
// boxes.
const QString kGoodsTypes = QStringLiteral("gdtype");
const QString kUnits = QStringLiteral("unit");

} // namespace

TfrmGoodEdit::TfrmGoodEdit(const CallerList& caller, QWidget* parent)
    : QDialog(parent), m_caller(caller)
{
    setObjectName(QStringLiteral("TfrmGoodEdit"));
    setWindowTitle(TfrmGoodEdit::tr("货品资料 - 编辑"));

    m_fields = new QWidget(this);
    auto* form = new QGridLayout(m_fields);
    form->setContentsMargins(0, 0, 0, 0);
    // Puts a right-aligned caption in column 0 and the field in column 1, making the label the
    // field's buddy so the label's mnemonic focuses the field.
    auto addRow = [&](int row, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, m_fields);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(field);
        form->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignTop);
        form->addWidget(field, row, 1);
    };

    m_type = new QComboBox(m_fields);
    m_type->setObjectName(QStringLiteral("cbbType"));
    // Editable but with NoInsert, so a typed type is kept as text and never added to the list; its
    // length is tied to the t_goods F_type column.
    m_type->setEditable(true);
    m_type->setInsertPolicy(QComboBox::NoInsert);
    LimitToColumn(m_type->lineEdit(), QStringLiteral("t_goods"), QStringLiteral("F_type"));
    m_code = new QLineEdit(m_fields);
    m_code->setObjectName(QStringLiteral("edtCode"));
    // The code is shown but never edited and is left out of the focus chain, so Tab and Enter skip
    // it.
    m_code->setReadOnly(true);
    m_code->setFocusPolicy(Qt::NoFocus);
    m_name = new QLineEdit(m_fields);
    m_name->setObjectName(QStringLiteral("edtName"));
    LimitToColumn(m_name, QStringLiteral("t_goods"), QStringLiteral("F_name"));
    m_spec = new QLineEdit(m_fields);
    m_spec->setObjectName(QStringLiteral("edtSpec"));
    LimitToColumn(m_spec, QStringLiteral("t_goods"), QStringLiteral("F_spec"));
    m_unit = new QComboBox(m_fields);
    m_unit->setObjectName(QStringLiteral("cbbUnit"));
    m_unit->setEditable(true);
    m_unit->setInsertPolicy(QComboBox::NoInsert);
    LimitToColumn(m_unit->lineEdit(), QStringLiteral("t_goods"), QStringLiteral("F_unit"));
    m_price = new AmountBox(m_fields);
    m_price->setObjectName(QStringLiteral("edtPrice"));
    m_price->setDisplayFormat(QStringLiteral(",0.00##"));
    m_memo = new QPlainTextEdit(m_fields);
    m_memo->setObjectName(QStringLiteral("memMemo"));
    m_memo->setMinimumHeight(70);
    m_flag = new QCheckBox(TfrmGoodEdit::tr("停止使用"), m_fields);
    m_flag->setObjectName(QStringLiteral("chkFlag"));

    addRow(0, TfrmGoodEdit::tr("类    型："), m_type);
    addRow(1, TfrmGoodEdit::tr("编    号："), m_code);
    addRow(2, TfrmGoodEdit::tr("名    称："), m_name);
    addRow(3, TfrmGoodEdit::tr("规    格："), m_spec);
    addRow(4, TfrmGoodEdit::tr("单    位："), m_unit);
    addRow(5, TfrmGoodEdit::tr("单    价："), m_price);
    addRow(6, TfrmGoodEdit::tr("备注信息："), m_memo);
    // The "停止使用" box has no caption of its own and sits alone in the field column.
    form->addWidget(m_flag, 7, 1);
    form->setColumnStretch(1, 1);

    // Like the navigator and buttons, this box lives outside m_fields, so toggling it does not
    // count as a change to the record.
    m_continue = new QCheckBox(TfrmGoodEdit::tr("连续新增"), this);
    m_continue->setObjectName(QStringLiteral("chkContinue"));
    m_continue->setFocusPolicy(Qt::NoFocus);
    m_navigator = new RecordNavigator(this);
    connect(m_navigator, &RecordNavigator::moveRequested, this, &TfrmGoodEdit::moveTo);
    m_ok = new QPushButton(TfrmGoodEdit::tr("确定"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_cancel = new QPushButton(TfrmGoodEdit::tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_continue);
    buttons->addWidget(m_navigator);
    buttons->addStretch();
    // Auto-default is turned off so that Enter never presses a focused button; Enter handling is
    // left to EnterActsAsTab, which is given m_ok.
    for (QPushButton* b : {m_ok, m_cancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    connect(m_ok, &QPushButton::clicked, this, [this] { save(); });
    // "取消" leaves without asking; Esc asks (reject).
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    new EnterActsAsTab(this, m_ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fields, 1);
    layout->addLayout(buttons);
    resize(420, 360);
    // The combo lists are filled once per window, and prepare does not refill them.
    fillLists();
}

QString TfrmGoodEdit::leaveQuestion(const QString& caption)
{
    // Shared with TfrmGoodSet, which asks the same question before closing its list window.
    return TfrmGoodEdit::tr("真的要退 \"%1\" 操作界面吗？").arg(caption);
}

void TfrmGoodEdit::reject()
{
    // Only an answer of 1 closes the window; any other answer keeps it open with its input.
    if (ShowMess(leaveQuestion(windowTitle()), mkQuestion) == 1)
        done(QDialog::Rejected);
}

void TfrmGoodEdit::fillLists()
{
    FillComboBox(CodePickList(kGoodsTypes), m_type);
    FillComboBox(CodePickList(kUnits), m_unit);
}

int TfrmGoodEdit::Open(Mode mode)
{
    prepare(mode);
    DispFormPos(this, fpEdit);
    return exec();
}

void TfrmGoodEdit::prepare(Mode mode)
{
    m_mode = mode;
    // Mode values 1..3 index the array through qBound(...) - 1. For example, ModifyMode (2) gives
    // index 1, "修改"; an out-of-range value is clamped to 1 or 3 first.
    static const char* const kCaptions[] = {QT_TR_NOOP("新增"), QT_TR_NOOP("修改"),
                                            QT_TR_NOOP("复制新增")};
    setWindowTitle(
        TfrmGoodEdit::tr("货品资料 - %1").arg(tr(kCaptions[qBound(1, int(mode), 3) - 1])));
    // "连续新增" is offered only when adding, and the navigator only when modifying, because only a
    // modify follows the list's rows.
    m_continue->setVisible(mode == AddMode);
    m_navigator->setVisible(mode == ModifyMode);
    // A modify shows the grid's current row; an add clears and keeps the list's current type,
    // while a copy-add clears everything.
    if (mode == ModifyMode)
        loadFields();
    else
        clearFields(mode == AddMode);
}

void TfrmGoodEdit::clearFields(bool keepType)
{
    // Consecutive entries keep the type of the list's current goods.
    QString type;
    // Type is only kept when asked for and when a grid with at least one row is present; otherwise
    // it is blank.
    if (keepType && m_caller.grid && m_caller.grid->model()->rowCount() > 0)
        type = m_caller.grid->currentValue(QStringLiteral("F_type")).toString();
    m_type->setCurrentText(type);
    m_name->clear();
    m_spec->clear();
    m_unit->setCurrentText(QString());
    m_price->setValue(0);
    m_memo->clear();
    m_flag->setChecked(false);
    // The proposed code is set before the snapshot is taken, so showing it does not make the
    // window count as changed.
    proposeCode();
    markUnchanged();
}

void TfrmGoodEdit::proposeCode()
{
    // The proposed code is shown even when the proposal fails; failure is detected through the
    // result's bool conversion and reported with its error text.
    const AllocatedCode code = GoodsStore::proposeCode(dmData()->db());
    m_code->setText(code.code);
    if (!code) {
        qWarning().noquote() << "goods code:" << code.error;
        ShowFailure(Messages::operationFailed(), code.error);
    }
}

void TfrmGoodEdit::loadFields()
{
    DataGrid* grid = m_caller.grid;
    // With no grid every field reads as empty, the price as 0, the flag as unchecked and the
    // version as 0.
    auto text = [grid](const char* field) {
        return grid ? grid->currentValue(QLatin1String(field)).toString() : QString();
    };
    m_code->setText(text("F_code"));
    m_name->setText(text("F_name"));
    m_type->setCurrentText(text("F_type"));
    m_spec->setText(text("F_spec"));
    m_price->setValue(grid ? grid->currentValue(QStringLiteral("F_price")).toDouble() : 0);
    m_memo->setPlainText(text("F_memo1"));
    m_unit->setCurrentText(text("F_unit"));
    m_flag->setChecked(grid && grid->currentValue(QStringLiteral("F_Flag")).toBool());
    // The version read with the row is sent back on save so GoodsStore can detect that another
    // writer changed it.
    m_rowVersion = grid ? grid->currentValue(RowVersion::column()).toInt() : 0;
    markUnchanged();
}

void TfrmGoodEdit::markUnchanged()
{
    // Snapshots only the inputs inside m_fields; isChanged compares a fresh snapshot against this
    // one.
    m_shown = InputState(m_fields);
}

bool TfrmGoodEdit::isChanged() const
{
    return InputState(m_fields) != m_shown;
}

bool TfrmGoodEdit::check()
{
    // Add and copy-add take their code when saving; only a modify can lack one.
    if (m_mode == ModifyMode && m_code->text().trimmed().isEmpty()) {
        ShowMess(TfrmGoodEdit::tr("编号不能为空！"), mkInfo);
        m_code->setFocus();
        return false;
    }
    if (m_name->text().trimmed().isEmpty()) {
        ShowMess(TfrmGoodEdit::tr("名称不能为空！"), mkInfo);
        m_name->setFocus();
        return false;
    }
    // Written as a negation so that zero, negative values and NaN are all refused.
    if (!(m_price->value() > 0)) {
        ShowMess(TfrmGoodEdit::tr("预售单价必须大于0！"), mkInfo);
        m_price->setFocus();
        return false;
    }
    return true;
}

void TfrmGoodEdit::placeList(const QString& code)
{
    DataGrid* grid = m_caller.grid;
    if (!grid)
        return;
    // findRow gives a negative row when no row has the code; in that case the grid's current row
    // is left where it is.
    int row = grid->model()->findRow(QStringLiteral("F_code"), code);
    // The picker's list stands on its last row (the greatest code).
    if (row < 0 && m_mode == CopyAddMode)
        row = grid->model()->rowCount() - 1;
    if (row >= 0)
        grid->setCurrentRow(row);
}

GoodsRecord TfrmGoodEdit::collect() const
{
    GoodsRecord goods;
    // Only a modify carries the row's F_ID; adds and copy-adds leave the id at its default.
    if (m_mode == ModifyMode && m_caller.grid)
        goods.id = m_caller.grid->currentValue(QStringLiteral("F_ID")).toLongLong();
    goods.code = m_code->text();
    goods.name = m_name->text();
    goods.type = m_type->currentText();
    goods.spec = m_spec->text();
    goods.unit = m_unit->currentText();
    goods.price = m_price->value();
    goods.memo = m_memo->toPlainText();
    goods.stopped = m_flag->isChecked();
    goods.rowVersion = m_rowVersion;
    return goods;
}

bool TfrmGoodEdit::store()
{
    FinishTyping(this);
    if (!check())
        return false;
    // Field checks come first; a modify with no list or no current row is then refused before
    // anything is written.
    if (m_mode == ModifyMode && (!m_caller.grid || m_caller.grid->currentRow() < 0)) {
        ShowMess(TfrmGoodEdit::tr("此表为空，没有记录需要修改！"), mkError);
        return false;
    }
    GoodsRecord goods = collect();
    QString error;
    RowVersion::Result written;
    // The Mode value is converted by number, so the 1..3 numbering is what GoodsStore receives as
    // its save mode.
    if (!GoodsStore::save(dmData()->db(), GoodsStore::SaveMode(m_mode), &goods, &error, &written)) {
        // On a version conflict, the operator's choice decides the result, and an overwrite saves
        // again through store.
        if (written.conflicted())
            return resolveConflict(written);
        qWarning().noquote() << Messages::saveFailed() << error;
        ShowFailure(Messages::saveFailed(), error);
        return false;
    }
    // Keeping the written version lets a further save from this same window, after a navigation or
    // in consecutive adds, pass the version it just wrote.
    m_saved = goods;
    m_rowVersion = goods.rowVersion;
    // The window shows the code that was written.
    m_code->setText(goods.code);
    // Retaking the snapshot after the code is updated means the saved state reads as unchanged.
    markUnchanged();
    // The list is only re-read when a reopen callback exists, and it is repositioned only when
    // that re-read succeeds.
    if (m_caller.reopen && m_caller.reopen())
        placeList(goods.code);
    return true;
}

bool TfrmGoodEdit::resolveConflict(const RowVersion::Result& row)
{
    DataGrid* grid = m_caller.grid;
    // Column captions come from the grid's model when there is one, and are empty otherwise.
    const EditConflict::Captions captions =
        grid ? EditConflict::fromColumns(grid->model()->columns()) : EditConflict::Captions();
    switch (EditConflict::ask(row, captions, false)) {
    case ConflictChoice::KeepEditing:
        // The list read again holds the goods as stored now.
        if (!grid || !m_caller.reopen || !m_caller.reopen())
            return false;
        // The goods are found again by ID. If the row is no longer listed, the grid stays put and
        // the snapshot is not replaced.
        if (const int at = grid->model()->findRow(QStringLiteral("F_ID"), row.id); at >= 0) {
            grid->setCurrentRow(at);
            // EditConflict::keepEditing is given the current inputs, the old snapshot and a loader
            // for the re-read row; its result becomes the new snapshot.
            m_shown = EditConflict::keepEditing(m_fields, m_shown, [this] { loadFields(); });
        }
        return false;
    case ConflictChoice::Overwrite:
        // Taking the stored version and calling store again re-runs check and the write; another
        // conflict asks the operator again.
        m_rowVersion = row.version;
        return store();
    default:
        return false;
    }
}

bool TfrmGoodEdit::save()
{
    if (!store())
        return false;
    // When consecutive adding is on, the window stays open with cleared fields and the type kept,
    // ready for the next name.
    if (m_mode == AddMode && m_continue->isChecked()) {
        clearFields(true);
        m_name->setFocus();
        return true;
    }
    done(QDialog::Accepted);
    return true;
}

void TfrmGoodEdit::moveTo(RecordNavigator::Move move)
{
    DataGrid* grid = m_caller.grid;
    // The move is checked before asking about changes. For example, "next" on the last row gives a
    // negative target, so nothing is asked or moved.
    if (!grid ||
        RecordNavigator::targetRow(move, grid->currentRow(), grid->model()->rowCount()) < 0)
        return;
    // mayLeave is given whether the inputs changed and a saver; when it answers false, the window
    // keeps its row and input.
    if (!RecordNavigator::mayLeave(isChanged(), [this] { return store(); }))
        return;
    // A save re-reads the list: the move starts from the saved row.
    const int row = RecordNavigator::targetRow(move, grid->currentRow(), grid->model()->rowCount());
    if (row >= 0)
        grid->setCurrentRow(row);
    // The fields are reloaded even when the target row is no longer valid after a re-read, so the
    // window shows whatever row the grid is on.
    loadFields();
}
