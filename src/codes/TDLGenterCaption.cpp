/*
 * A dialog for entering one name, with a button that picks a path from a classification tree.
 * EnterValue and PickTreeNode show this dialog or the tree window modally. Each of them first
 * defers to a hook set through setEnterValueHook or setPickTreeNodeHook, and a set hook replaces
 * the window entirely. The dialog refuses a blank value on OK, and its pick button opens the
 * departments tree (mode 8) or the 'type' tree (mode 2), depending on the title.
 */
#include "codes/TDLGenterCaption.h"

#include "codes/CodeStore.h"
#include "codes/TFrmTreeCodeMan.h"
#include "data/Schema.h"
#include "platform/DispFormPos.h"
#include "platform/UserDialogs.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// When set, these hooks replace the dialog and the tree window in EnterValue and PickTreeNode; an
// empty function brings the windows back.
EnterValueHook g_enterHook;
PickTreeNodeHook g_pickHook;
} // namespace

void setEnterValueHook(EnterValueHook hook)
{
    g_enterHook = std::move(hook);
}

void setPickTreeNodeHook(PickTreeNodeHook hook)
{
    g_pickHook = std::move(hook);
}

TDLGenterCaption::TDLGenterCaption(const QString& title, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TDLGenterCaption"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(title, this);
    m_label->setObjectName(QStringLiteral("lblCaption"));
    auto* row = new QHBoxLayout;
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("edtValue"));
    // Names and paths share the width of the stored path.
    m_value->setMaxLength(
        Schema::maxLength(QStringLiteral("t_treecode"), QStringLiteral("F_likecode")));
    m_value->setMinimumWidth(280);
    auto* pickButton = new QToolButton(this);
    pickButton->setObjectName(QStringLiteral("btnPick"));
    pickButton->setText(QStringLiteral("…"));
    connect(pickButton, &QToolButton::clicked, this, &TDLGenterCaption::pick);
    row->addWidget(m_value, 1);
    row->addWidget(pickButton);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    QPushButton* cancel = buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ok, &QPushButton::clicked, this, &TDLGenterCaption::tryAccept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(m_label);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

QString TDLGenterCaption::value() const
{
    return m_value->text();
}

void TDLGenterCaption::tryAccept()
{
    // Blank or whitespace-only text keeps the dialog open, with the focus back in the field.
    if (m_value->text().trimmed().isEmpty()) {
        ShowMess(tr("部门名称不能为空！"), mkInfo);
        m_value->setFocus();
        return;
    }
    accept();
}

QString TDLGenterCaption::departmentTitle()
{
    return tr("部门名称");
}

int TDLGenterCaption::pickerMode() const
{
    // The title names what is entered: the departments' title (as written,
    // or in the interface's language) picks from the departments, anything
    // else from the contract types.
    const QString title = m_label->text();
    return title == QStringLiteral("部门名称") || title == departmentTitle() ? 8 : 2;
}

void TDLGenterCaption::pick()
{
    // The picked path replaces the text; a cancelled pick returns the current text, so nothing
    // changes.
    m_value->setText(PickTreeNode(pickerMode(), m_value->text(), this));
}

QString EnterValue(const QString& title, const QString& initial, QWidget* parent)
{
    if (g_enterHook)
        return g_enterHook(title, initial);
    TDLGenterCaption dialog(title, parent);
    dialog.valueEdit()->setText(initial);
    DispFormPos(&dialog, fpEdit);
    // Cancel gives an empty string, not the initial text.
    return dialog.exec() == QDialog::Accepted ? dialog.value() : QString();
}

QString PickTreeNode(int mode, const QString& currentPath, QWidget* parent)
{
    if (g_pickHook)
        return g_pickHook(mode, currentPath);
    TFrmTreeCodeMan window(mode, parent);
    window.selectPath(currentPath);
    DispFormPos(&window, fpEdit);
    // When the window is cancelled or nothing was chosen, the path passed in comes back unchanged.
    if (window.exec() != QDialog::Accepted)
        return currentPath;
    const QString chosen = window.chosenPath();
    return chosen.isEmpty() ? currentPath : chosen;
}

QString PickTreeNode(const QString& flag, const QString&, const QString& currentPath,
                     QWidget* parent)
{
    // The flag decides the tree; an unknown flag opens the 'type' picker (mode 2).
    return PickTreeNode(CodeStore::pickerModeOfFlag(flag), currentPath, parent);
}
