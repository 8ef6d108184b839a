/*
 * A dialog for editing a record that belongs to a contract, in add or modify mode. It fills its
 * fields from the caller's grid row through loadFields and clearFields, and detects edits by
 * comparing InputState snapshots. It saves through store, which checks the input, calls
 * writeRecord and re-reads the caller's list inside one transaction. A version conflict goes to
 * resolveConflict, which can reload the stored row, overwrite it, save the edits as a new record,
 * or cancel. The navigator moves the caller's grid and refills the fields, first offering to save
 * any unsaved changes.
 */
#include "records/SubRecordEdit.h"

#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/EditConflict.h"
#include "common/EnterActsAsTab.h"
#include "common/InputState.h"
#include "common/MaxLength.h"
#include "data/DataServicesUi.h"
#include "data/TdmData.h"
#include "data/TransactionGuard.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "records/ContractSummary.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// ---- SubRecordEdit

SubRecordEdit::SubRecordEdit(const QString& className, const QString& title,
                             const CallerList& caller, bool continuousByDefault, QWidget* parent)
    : QDialog(parent), m_title(title), m_caller(caller)
{
    setObjectName(className);
    setWindowTitle(title);

    m_summary = new QPlainTextEdit(this);
    m_summary->setObjectName(QStringLiteral("memSummary"));
    m_summary->setReadOnly(true);
    m_summary->setFocusPolicy(Qt::NoFocus);
    m_summary->setMinimumWidth(200);
    m_summary->setMaximumWidth(260);
    // The summary stays hidden until fill runs with a contract set.
    m_summary->hide();

    m_fields = new QWidget(this);
    m_form = new QGridLayout(m_fields);
    m_form->setContentsMargins(0, 0, 0, 0);

    m_continue = new QCheckBox(tr("连续新增"), this);
    m_continue->setObjectName(QStringLiteral("chkContinue"));
    m_continue->setChecked(continuousByDefault);
    m_continue->setFocusPolicy(Qt::NoFocus);

    m_navigator = new RecordNavigator(this);
    connect(m_navigator, &RecordNavigator::moveRequested, this, &SubRecordEdit::moveTo);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_continue);
    buttons->addWidget(m_navigator);
    buttons->addStretch();
    m_ok = new QPushButton(tr("确定"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* b : {m_ok, m_cancel}) {
        // No button is auto-default, so Enter is handled by EnterActsAsTab instead of pressing OK.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    connect(m_ok, &QPushButton::clicked, this, [this] { save(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    new EnterActsAsTab(this, m_ok, m_cancel);

    auto* body = new QHBoxLayout;
    body->addWidget(m_summary);
    body->addWidget(m_fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
}

void SubRecordEdit::addFieldWidget(const QString& caption, QWidget* field, int row, int column,
                                   int columnSpan)
{
    auto* label = new QLabel(caption, this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(field);
    // Each form column takes two grid columns, label then field. Form column 1 puts the label in
    // grid column 2 and the field in grid column 3. A span of 2 stretches the field over grid
    // columns 3 to 5, which ends where the next form column's field would.
    m_form->addWidget(label, row, column * 2);
    m_form->addWidget(field, row, column * 2 + 1, 1, columnSpan * 2 - 1);
}

void SubRecordEdit::limitText(QLineEdit* edit, const QString& table, const QString& column)
{
    LimitToColumn(edit, table, column);
}

void SubRecordEdit::setContract(const QVariantMap& contract)
{
    m_contract = contract;
    m_hasContract = true;
}

int SubRecordEdit::addContractHeader(int selectMode, const ContractHeaderColumns& columns)
{
    m_header = new ContractHeaderBlock(
        this,
        [this](const QString& caption, QWidget* field, int row, int column) {
            addFieldWidget(caption, field, row, column);
        },
        0, selectMode, columns);
    // The header fills rows 0 up to rowCount minus 1. The next row is kept as an 8-pixel gap, and
    // the row after it is returned, so with 3 header rows the other fields start at row 4.
    const int gap = ContractHeaderBlock::rowCount();
    m_form->setRowMinimumHeight(gap, 8);
    return gap + 1;
}

int SubRecordEdit::contractLink() const
{
    // The header's selected contract wins over the one given to setContract. With neither, or with
    // a contract that has no F_cltID, the result is -1.
    if (m_header)
        return m_header->selectedContract();
    if (m_hasContract) {
        const QVariant v = FieldValue(m_contract, QStringLiteral("F_cltID"));
        return v.isValid() ? v.toInt() : -1;
    }
    return -1;
}

QVariant SubRecordEdit::currentValue(const QString& field) const
{
    // True only while resolveConflict reloads the fields, so loadFields then reads the stored row
    // instead of the grid row.
    if (m_showStored)
        return FieldValue(m_stored, field);
    return m_caller.grid ? m_caller.grid->currentValue(field) : QVariant();
}

bool SubRecordEdit::written(const RowVersion::Result& result, QString* error)
{
    // Kept so that store can recognise a version conflict after the transaction has been rolled
    // back.
    m_written = result;
    if (!result.saved() && error)
        *error = result.error;
    return result.saved();
}

int SubRecordEdit::Open(Mode mode)
{
    prepare(mode);
    DispFormPos(this, fpEdit);
    return exec();
}

void SubRecordEdit::prepare(Mode mode)
{
    setMode(mode);
    fill(mode == ModifyMode);
}

void SubRecordEdit::fill(bool load)
{
    beforeFill();
    if (m_hasContract) {
        m_summary->setPlainText(ContractSummaryText(m_contract));
        m_summary->show();
    }
    // The version the save is checked against: the grid row's version in modify mode, and 0 for a
    // new record.
    m_rowVersion = load ? currentValue(RowVersion::column()).toInt() : 0;
    if (load) {
        loadFields();
        if (m_header)
            m_header->load([this](const QString& field) { return currentValue(field); });
    } else {
        clearFields();
        if (m_header)
            m_header->clear();
    }
    // The snapshot is taken after loading, so isChanged compares against what was shown and not
    // against empty fields.
    markUnchanged();
}

void SubRecordEdit::setOpenedFromPicker(bool fromPicker)
{
    m_fromPicker = fromPicker;
    if (fromPicker)
        m_continue->setChecked(false);
    // Re-applied so that the checkbox and the navigator are hidden at once.
    setMode(m_mode);
}

void SubRecordEdit::setMode(Mode mode)
{
    m_mode = mode;
    m_continue->setVisible(mode == AddMode && !m_fromPicker);
    m_navigator->setVisible(mode == ModifyMode && !m_fromPicker);
    setWindowTitle(m_title + (mode == AddMode ? tr(" - 新增") : tr(" - 修改")));
}

void SubRecordEdit::markUnchanged()
{
    m_shown = InputState(m_fields);
}

bool SubRecordEdit::isChanged() const
{
    return InputState(m_fields) != m_shown || hasPendingRows();
}

void SubRecordEdit::moveTo(RecordNavigator::Move move)
{
    DataGrid* grid = m_caller.grid;
    // Checked before any offer to save, so a move past either end does nothing and never prompts.
    if (!grid ||
        RecordNavigator::targetRow(move, grid->currentRow(), grid->model()->rowCount()) < 0)
        return;
    if (!RecordNavigator::mayLeave(isChanged(), [this] { return store(); }))
        return;
    // A save re-reads the list: the move starts from the saved row.
    const int row = RecordNavigator::targetRow(move, grid->currentRow(), grid->model()->rowCount());
    if (row >= 0)
        grid->setCurrentRow(row);
    fill(true);
}

QString SubRecordEdit::saveFailedText()
{
    return Messages::saveFailed();
}

bool SubRecordEdit::reopenList(QString* error)
{
    if (m_caller.reopen)
        return m_caller.reopen(error);
    return true;
}

void SubRecordEdit::placeList(qint64 savedId)
{
    DataGrid* grid = m_caller.grid;
    if (!grid)
        return;
    int row = grid->model()->findRow(keyField(), savedId);
    // A new row that its key does not find falls back to the list's last row.
    if (row < 0 && m_mode == AddMode)
        row = grid->model()->rowCount() - 1;
    if (row >= 0)
        grid->setCurrentRow(row);
}

bool SubRecordEdit::store()
{
    if (!DatesAreValid(m_fields))
        return false;
    if (m_header && !m_header->check())
        return false;
    if (!checkFields())
        return false;
    // The id is 0 for a new record; writeRecord reports the saved row's key through savedId.
    const qint64 id = m_mode == ModifyMode ? currentValue(keyField()).toLongLong() : 0;
    Database& db = dmData()->db();
    QString error;
    // Reset so that a conflict left over from an earlier attempt is not mistaken for one from this
    // attempt.
    m_written = RowVersion::Result();
    qint64 savedId = id;
    bool ok = false;
    {
        TransactionGuard guard(db);
        // The list is re-read inside the transaction, so that a failure to
        // read it rolls the save back as well.
        ok = guard.isActive() && writeRecord(db, id, &savedId, &error) && reopenList(&error) &&
             guard.commit();
        // When a step fails without an error text, the guard's own error is used, for example when
        // the commit fails.
        if (!ok && error.isEmpty())
            error = guard.error();
    }
    if (!ok) {
        // The list may still show the row that was rolled back.
        reopenList(nullptr);
        // In modify mode the grid returns to the edited row; after a rolled-back add, no row is
        // placed.
        if (m_mode == ModifyMode)
            placeList(id);
        if (m_written.conflicted())
            return resolveConflict();
        // A conflict in the record's own line rows is resolved on those lines. If it is resolved,
        // the whole save runs again.
        if (RecordModel* lines = ownLines(); lines && lines->conflict().conflicted()) {
            if (EditConflict::resolveLines(db, *lines, EditConflict::fromColumns(lines->columns())))
                return store();
            return false;
        }
        // The database's or the file's own text behind the message.
        ShowFailure(saveFailedText(), error);
        return false;
    }
    afterCommit();
    placeList(savedId);
    markUnchanged();
    return true;
}

bool SubRecordEdit::resolveConflict()
{
    const RowVersion::Result row = m_written;
    const EditConflict::Captions captions =
        m_caller.grid ? EditConflict::fromColumns(m_caller.grid->model()->columns())
                      : EditConflict::Captions();
    switch (EditConflict::ask(row, captions, offersSaveAsNew())) {
    case ConflictChoice::KeepEditing: {
        QVariantMap stored;
        bool exists = true;
        QString error;
        if (!RowVersion::readRow(dmData()->db(), row.table, row.id, &stored, &exists, &error)) {
            ShowFailure(Messages::openFailed(), error);
            return false;
        }
        m_stored = stored;
        m_showStored = true;
        // loadFields runs while m_showStored is set, so the fields show the stored row. The
        // snapshot that keepEditing returns becomes the unchanged state.
        m_shown = EditConflict::keepEditing(m_fields, m_shown, [this] { loadFields(); });
        m_showStored = false;
        m_stored.clear();
        // The next save is checked against the stored version, so it conflicts again only if the
        // row changes once more.
        m_rowVersion = RowVersion::versionOf(stored);
        return false;
    }
    case ConflictChoice::Overwrite:
        // Taking the version that the conflict reports lets the retry match the row as it now
        // stands.
        m_rowVersion = row.version;
        return store();
    case ConflictChoice::SaveAsNew:
        // In add mode store uses id 0, so the edits are inserted as a new record.
        setMode(AddMode);
        return store();
    case ConflictChoice::Cancel:
        break;
    }
    return false;
}

bool SubRecordEdit::save()
{
    if (!store())
        return false;
    // Read before the setMode below, which switches to add mode after every successful save.
    const bool stay = m_mode == AddMode && m_continue->isChecked() && !m_fromPicker;
    setMode(AddMode);
    if (stay) {
        // For continuous entry, the fields are cleared and focus returns to the first field, ready
        // for the next record.
        fill(false);
        if (QWidget* w = firstField())
            w->setFocus();
    } else {
        accept();
    }
    return true;
}

void SubRecordEdit::showEvent(QShowEvent* event)
{
    // The input method is applied before the base class shows the dialog.
    if (m_switchesInputMethod)
        ApplyInputMethod(this);
    QDialog::showEvent(event);
}
