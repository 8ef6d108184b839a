/*
 * Runs a dialog that adds or modifies one operator: name, password and its confirmation,
 * description, approval and disabled boxes, a contract restriction with a department list, and a
 * two-column check list of grantable rights. The constructor builds the widgets, maps column names
 * to field captions, then calls load, which reads the grantable rights and, in mode 1, the stored
 * record and its held rights. save checks the fields and builds an OperatorRecord from m_record
 * plus the widgets. It passes that record, a password hash and the ticked rights to
 * OperatorStore::save. A version conflict goes to resolveConflict, which either reloads the stored
 * row into the fields or saves again over it.
 */
#include "maintenance/TfrmOperEdit.h"

#include "codes/CodeCombos.h"
#include "codes/CodeStore.h"
#include "codes/TDLGselectDeptSTR.h"
#include "common/EditConflict.h"
#include "common/EnterActsAsTab.h"
#include "common/InputState.h"
#include "common/MaxLength.h"
#include "data/DataServicesUi.h"
#include "data/TdmData.h"
#include "platform/Messages.h"
#include "platform/PasswordHash.h"
#include "platform/UserDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Turns autoDefault off so a button does not press on Enter merely because it has focus.
QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// Creates a masked field limited to the length of OperList.F_PassWord; the password and the
// confirmation both use it, so both take the same number of characters.
QLineEdit* passwordField(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    LimitToColumn(edit, QStringLiteral("OperList"), QStringLiteral("F_PassWord"));
    return edit;
}

} // namespace

// Any mode other than 1 counts as adding, so mode 2 or -1 becomes 0.
TfrmOperEdit::TfrmOperEdit(int mode, qint64 id, QWidget* parent)
    : QDialog(parent), m_mode(mode == 1 ? 1 : 0)
{
    // When adding, the given id is ignored and the record starts with id 0.
    m_record.id = m_mode == 1 ? id : 0;
    setObjectName(QStringLiteral("TfrmOperEdit"));
    setWindowTitle(tr("操作员"));

    m_name = new QComboBox;
    m_name->setObjectName(QStringLiteral("cbbName"));
    m_name->setEditable(true);
    // NoInsert keeps typed names out of the pick list; save still reads the typed text through
    // currentText.
    m_name->setInsertPolicy(QComboBox::NoInsert);
    m_name->addItems(CodePickList(CodeStore::kEmployees));
    // The edit text is cleared after filling so the first employee is not preselected as the name.
    m_name->setEditText(QString());
    LimitToColumn(m_name->lineEdit(), QStringLiteral("OperList"), QStringLiteral("F_Name"));
    m_password = passwordField("edtPassword");
    m_confirm = passwordField("edtConfirm");
    m_mem = new QPlainTextEdit;
    m_mem->setObjectName(QStringLiteral("memMem"));
    m_mem->setMaximumHeight(60);
    LimitToColumn(m_mem, QStringLiteral("OperList"), QStringLiteral("F_mem"));

    auto* fields = new QFormLayout;
    fields->addRow(tr("用户名称："), m_name);
    fields->addRow(tr("初始密码："), m_password);
    fields->addRow(tr("密码确认："), m_confirm);
    fields->addRow(tr("详细描述："), m_mem);

    m_rightList = new QTableWidget(this);
    m_rightList->setObjectName(QStringLiteral("lstRights"));
    m_rightList->setColumnCount(2);
    m_rightList->horizontalHeader()->hide();
    m_rightList->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_rightList->verticalHeader()->hide();
    m_rightList->verticalHeader()->setDefaultSectionSize(22);
    m_rightList->setShowGrid(false);
    m_rightList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rightList->setSelectionMode(QAbstractItemView::NoSelection);
    // A click anywhere on the right's text ticks it, as in a check list.
    connect(m_rightList, &QTableWidget::itemClicked, this, [](QTableWidgetItem* item) {
        // Only items carrying the checkable flag toggle; rights cells made in load all carry it.
        if (item->flags() & Qt::ItemIsUserCheckable)
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    auto* rightsLabel = new QLabel(tr("权限属性："), this);

    m_approve = new QCheckBox(tr("合同审批"), this);
    m_approve->setObjectName(QStringLiteral("chkApprove"));

    auto* choice = new QGroupBox(this);
    choice->setObjectName(QStringLiteral("rgXtFlag"));
    auto* choiceLayout = new QVBoxLayout(choice);
    // Button ids 0, 1 and 2 become xtFlag when saving; id 2 is the choice that shows the
    // department row.
    m_xtFlag = new QButtonGroup(this);
    const char* names[] = {"rbAll", "rbOwn", "rbDept"};
    const QString captions[] = {tr("全部  所有  合同"), tr("只管理自己的合同"),
                                tr("管理所列部门合同")};
    for (int i = 0; i < 3; ++i) {
        auto* rb = new QRadioButton(captions[i], choice);
        rb->setObjectName(QLatin1String(names[i]));
        m_xtFlag->addButton(rb, i);
        choiceLayout->addWidget(rb);
    }
    m_dept = new QLineEdit(choice);
    m_dept->setObjectName(QStringLiteral("edtDept"));
    // The list is made by ticking departments, so it always has the stored form.
    m_dept->setReadOnly(true);
    m_deptButton = button(choice, "btnDept", QStringLiteral("..."));
    m_deptButton->setFixedWidth(28);
    auto* deptRow = new QHBoxLayout;
    deptRow->addWidget(m_dept, 1);
    deptRow->addWidget(m_deptButton);
    choiceLayout->addLayout(deptRow);
    // idToggled fires for the button losing its check as well as the one gaining it; showDeptField
    // reads checkedId, so either call leaves the right visibility.
    connect(m_xtFlag, &QButtonGroup::idToggled, this, [this] { showDeptField(); });
    connect(m_deptButton, &QPushButton::clicked, this, &TfrmOperEdit::pickDepartments);

    m_disabled = new QCheckBox(tr("用户禁用"), this);
    m_disabled->setObjectName(QStringLiteral("chkDisabled"));

    QPushButton* all = button(this, "btnAll", tr("全选"));
    QPushButton* none = button(this, "btnClear", tr("清除"));
    QPushButton* saveButton = button(this, "btnSave", tr("保存"));
    QPushButton* close = button(this, "btnClose", tr("关闭"));
    connect(all, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(saveButton, &QPushButton::clicked, this, &TfrmOperEdit::save);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(m_approve);
    side->addWidget(choice);
    side->addStretch(1);

    auto* middle = new QHBoxLayout;
    auto* rightsColumn = new QVBoxLayout;
    rightsColumn->addWidget(rightsLabel);
    rightsColumn->addWidget(m_rightList, 1);
    middle->addLayout(rightsColumn, 1);
    middle->addLayout(side);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_disabled);
    bottom->addStretch(1);
    for (QPushButton* b : {all, none, saveButton, close})
        bottom->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);

    new EnterActsAsTab(this, saveButton, close);
    ApplyInputMethod(this);
    resize(620, 560);
    // Captions keyed by lowercase column name, handed to EditConflict::ask when a save meets a
    // changed or deleted row; the restriction and the department list share the rights label
    // caption.
    m_captions = {
        {QStringLiteral("f_name"), fields->labelForField(m_name)->property("text").toString()},
        {QStringLiteral("f_mem"), fields->labelForField(m_mem)->property("text").toString()},
        {QStringLiteral("f_shflag"), m_approve->text()},
        {QStringLiteral("f_flag"), m_disabled->text()},
        {QStringLiteral("f_xtflag"), rightsLabel->text()},
        {QStringLiteral("f_dept"), rightsLabel->text()}};
    // load fills the fields before InputState runs, so m_shown holds the values as loaded rather
    // than the empty widgets.
    m_loaded = load();
    m_shown = InputState(this);
}

// Returns true only when every read succeeded; on failure the dialog still opens with whatever was
// read.
bool TfrmOperEdit::load()
{
    TdmData* dm = dmData();
    if (!dm) {
        ShowMess(Messages::notConnected(), mkError);
        return false;
    }
    QString error;
    QStringList held;
    // Grantable rights are read first; in mode 1 the record is read before its held rights because
    // those are looked up by the record's name. The chain stops at the first failed read.
    if (!OperatorStore::grantableRights(dm->db(), &m_rights, &error) ||
        (m_mode == 1 && (!OperatorStore::read(dm->db(), m_record.id, &m_record, &error) ||
                         !OperatorStore::heldRights(dm->db(), m_record.name, &held, &error)))) {
        qWarning().noquote() << "reading the operator failed:" << error;
        ShowFailure(Messages::openFailed(), error);
        // After a failed read the restriction falls back to id 0, so showRecord checks the first
        // radio button.
        m_record.xtFlag = 0;
    }

    // Filled column by column, as a two-column check list shows them.
    const int rows = int((m_rights.size() + 1) / 2);
    m_rightList->setRowCount(rows);
    for (int i = 0; i < m_rights.size(); ++i) {
        auto* item = new QTableWidgetItem(m_rights.at(i));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Held rights are matched to grantable ones ignoring letter case.
        item->setCheckState(held.contains(m_rights.at(i), Qt::CaseInsensitive) ? Qt::Checked
                                                                               : Qt::Unchecked);
        m_rightList->setItem(i % rows, i / rows, item);
    }

    if (m_mode == 0) {
        clearFields();
        return error.isEmpty();
    }
    showRecord();
    return error.isEmpty();
}

// The password fields are emptied so that a save without a new password keeps the stored one.
void TfrmOperEdit::showRecord()
{
    m_name->setEditText(m_record.name);
    m_password->clear();
    m_confirm->clear();
    m_mem->setPlainText(m_record.mem);
    m_approve->setChecked(m_record.canApprove);
    m_disabled->setChecked(m_record.disabled);
    m_dept->setText(m_record.dept);
    // A stored restriction outside 0 to 2 has no button, so the previous choice stays checked.
    if (QAbstractButton* b = m_xtFlag->button(m_record.xtFlag))
        b->setChecked(true);
    showDeptField();
}

// EditConflict::ask picks the outcome. KeepEditing rereads the stored row. Overwrite takes over
// the stored version and saves again. Any other choice returns false with nothing stored.
bool TfrmOperEdit::resolveConflict(const RowVersion::Result& row)
{
    switch (EditConflict::ask(row, m_captions, false)) {
    case ConflictChoice::KeepEditing: {
        OperatorRecord stored;
        QString error;
        if (!OperatorStore::read(dmData()->db(), m_record.id, &stored, &error)) {
            ShowFailure(Messages::openFailed(), error);
            return false;
        }
        // keepEditing gets the field state as last loaded and a callback that puts the freshly
        // read row into the fields; its result becomes the new m_shown.
        m_shown = EditConflict::keepEditing(this, m_shown, [&] {
            m_record = stored;
            showRecord();
        });
        return false;
    }
    case ConflictChoice::Overwrite:
        // With the stored version copied in, the next version check in OperatorStore::save
        // matches; if the row changes again meanwhile, save lands back here.
        m_record.rowVersion = row.version;
        return save();
    default:
        return false;
    }
}

void TfrmOperEdit::clearFields()
{
    m_name->setEditText(QString());
    m_password->clear();
    m_confirm->clear();
    m_mem->clear();
    m_approve->setChecked(false);
    m_disabled->setChecked(false);
    m_dept->clear();
    // Adding starts with the first restriction, id 0.
    m_xtFlag->button(0)->setChecked(true);
    tickAll(false);
    showDeptField();
}

void TfrmOperEdit::showDeptField()
{
    // Only restriction 2 shows the department row; m_dept keeps its text while hidden and save
    // stores it either way.
    const bool byDept = m_xtFlag->checkedId() == 2;
    m_dept->setVisible(byDept);
    m_deptButton->setVisible(byDept);
}

void TfrmOperEdit::pickDepartments()
{
    // Whatever SelectDepartments returns replaces the list; it gets the current list as its
    // starting point.
    m_dept->setText(SelectDepartments(m_dept->text(), this));
}

void TfrmOperEdit::tickAll(bool ticked)
{
    for (int r = 0; r < m_rightList->rowCount(); ++r) {
        for (int c = 0; c < m_rightList->columnCount(); ++c) {
            if (QTableWidgetItem* item = m_rightList->item(r, c))
                item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        }
    }
}

// Finds a right's cell with the same column-by-column layout as load: with 5 rights, right 4 is at
// row 1, column 1. The name match is case-sensitive.
QTableWidgetItem* TfrmOperEdit::rightItem(const QString& name) const
{
    const int i = int(m_rights.indexOf(name));
    if (i < 0)
        return nullptr;
    // indexOf found the name, so m_rights is not empty and rows is at least 1.
    const int rows = int((m_rights.size() + 1) / 2);
    return m_rightList->item(i % rows, i / rows);
}

// Returns the ticked rights in the order of m_rights, not in table order.
QStringList TfrmOperEdit::tickedRights() const
{
    QStringList ticked;
    for (const QString& name : m_rights) {
        if (QTableWidgetItem* item = rightItem(name); item && item->checkState() == Qt::Checked)
            ticked << name;
    }
    return ticked;
}

bool TfrmOperEdit::save()
{
    TdmData* dm = dmData();
    if (!dm) {
        ShowMess(Messages::notConnected(), mkError);
        return false;
    }
    FinishTyping(this);
    // The name is trimmed, so a name of blanks only counts as empty.
    const QString name = m_name->currentText().trimmed();
    if (name.isEmpty()) {
        ShowMess(tr("操作员名称不能为空！"), mkInfo);
        m_name->setFocus();
        return false;
    }
    // The two fields must match exactly; both empty passes.
    if (m_password->text() != m_confirm->text()) {
        ShowMess(tr("验正码不正确，请重新确认输入！"), mkInfo);
        m_confirm->setFocus();
        return false;
    }

    // Starting from m_record keeps its id and row version, which OperatorStore::save needs to
    // check for conflicts.
    OperatorRecord op = m_record;
    op.name = name;
    op.mem = m_mem->toPlainText();
    op.disabled = m_disabled->isChecked();
    // With no radio button checked, checkedId is -1 and qMax stores 0.
    op.xtFlag = qMax(0, m_xtFlag->checkedId());
    op.canApprove = m_approve->isChecked();
    op.dept = m_dept->text();
    // Both fields left empty while modifying keep the stored password; a new
    // operator gets what was typed, also an empty password.
    const bool keepPassword = m_mode == 1 && m_password->text().isEmpty();
    const QString hash = keepPassword ? QString() : SavePass(m_password->text());
    QString error;
    OperatorStore::SaveResult result = OperatorStore::SaveResult::Failed;
    RowVersion::Result written;
    // An empty hash for a password that must be stored counts as a failure, so result stays Failed
    // and the Failed case below reports it.
    if (!keepPassword && hash.isEmpty())
        error = QStringLiteral("the password could not be hashed");
    else
        result = OperatorStore::save(dm->db(), op, hash, tickedRights(), &error, &written);

    switch (result) {
    case OperatorStore::SaveResult::Saved:
        break;
    case OperatorStore::SaveResult::NameTaken:
        ShowMess(tr("操作员名称重复，请重新输入！"), mkInfo);
        m_name->setFocus();
        return false;
    case OperatorStore::SaveResult::Administrator:
        ShowMess(tr("此用户为系统默认用户，不能修改和编辑！"), mkError);
        return false;
    case OperatorStore::SaveResult::Changed:
        // The version information from written tells resolveConflict what the stored row now
        // holds.
        return resolveConflict(written);
    case OperatorStore::SaveResult::Missing:
        // A row reported as deleted is shown through EditConflict::ask; any other Missing outcome
        // becomes a plain save failure naming the id.
        if (written.outcome == RowVersion::Outcome::Deleted) {
            EditConflict::ask(written, m_captions, false);
            return false;
        }
        ShowFailure(Messages::saveFailed(),
                    QStringLiteral("operator %1 was deleted meanwhile").arg(op.id));
        return false;
    case OperatorStore::SaveResult::Failed:
        qWarning().noquote() << "saving the operator failed:" << error;
        ShowFailure(Messages::saveFailed(), error);
        return false;
    }

    // saved carries the trimmed name and is emitted before the fields are cleared or the dialog
    // closes.
    emit saved(op.name);
    if (m_mode == 0) {
        // In mode 0 the dialog stays open, emptied, for the next operator.
        clearFields();
        m_name->setFocus();
    } else {
        // m_record takes the stored values before accept closes the dialog.
        m_record = op;
        accept();
    }
    return true;
}
