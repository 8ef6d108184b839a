/*
 * Lets the operator pick departments from a two-column check list and returns the ticked ones as
 * one list text. SelectDepartments either answers through the hook or reads the stored department
 * names and runs the dialog. The constructor parses the caller's list text to tick matching boxes,
 * and listText formats the ticked names back into a list text. On a failed read, an empty
 * department table or a cancel, the caller's text comes back unchanged.
 */
#include "codes/TDLGselectDeptSTR.h"

#include "codes/CodeStore.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Set by setSelectDepartmentsHook. While it holds a function, SelectDepartments passes it the
// current text and shows nothing.
SelectDepartmentsHook g_hook;
}

void setSelectDepartmentsHook(SelectDepartmentsHook hook)
{
    g_hook = std::move(hook);
}

TDLGselectDeptSTR::TDLGselectDeptSTR(const QStringList& departments, const QString& current,
                                     QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TDLGselectDeptSTR"));
    setWindowTitle(tr("部门选择"));
    auto* label = new QLabel(tr("请从以下列表中勾选所需项目："), this);
    label->setObjectName(QStringLiteral("Label1"));

    // A whole name must match: department A is not ticked by a list that
    // holds only AB.
    QString text = current;
    // Full-width commas become ASCII commas before parsing, so a list typed with either separator
    // ticks the same boxes.
    text.replace(QStringLiteral("，"), QStringLiteral(","));
    const QStringList held = parseDeptList(text);

    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("CheckListBox1"));
    auto* grid = new QGridLayout(list);
    // Rows per column, rounded up. For example, 5 departments give 3 rows, so indices 0–2 fill
    // column 0 and indices 3–4 fill column 1. With no departments the loop body never runs.
    const int rows = int((departments.size() + 1) / 2);
    for (int i = 0; i < departments.size(); ++i) {
        auto* box = new QCheckBox(departments.at(i), list);
        box->setChecked(held.contains(departments.at(i)));
        // Filled column by column, as the check list shows them.
        grid->addWidget(box, i % rows, i / rows);
        m_boxes << box;
    }
    // A stretching row under the last box keeps the boxes at the top when the scroll area is
    // taller than the list.
    grid->setRowStretch(rows, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    resize(360, 320);
}

// A linear search by caption. With a duplicated name the first box wins, and nullptr comes back
// when no box has the name.
QCheckBox* TDLGselectDeptSTR::box(const QString& department) const
{
    for (QCheckBox* b : m_boxes) {
        if (b->text() == department)
            return b;
    }
    return nullptr;
}

// The names come in the order of the department list given to the constructor, not in the order
// they were ticked.
QStringList TDLGselectDeptSTR::ticked() const
{
    QStringList names;
    for (QCheckBox* b : m_boxes) {
        if (b->isChecked())
            names << b->text();
    }
    return names;
}

QString TDLGselectDeptSTR::listText() const
{
    return formatDeptList(ticked());
}

QString SelectDepartments(const QString& current, QWidget* parent)
{
    if (g_hook)
        return g_hook(current);
    QStringList departments;
    QString error;
    // A failed read reports the error and leaves the caller's text as it was.
    if (!CodeStore::names(dmData()->db(), CodeStore::kDepartments, &departments, &error)) {
        ShowFailure(Messages::openFailed(), error);
        return current;
    }
    if (departments.isEmpty()) {
        ShowMess(TDLGselectDeptSTR::tr("没有部门选择！"), mkInfo);
        return current;
    }
    TDLGselectDeptSTR dialog(departments, current, parent);
    DispFormPos(&dialog, fpEdit);
    // Cancel returns the current text unchanged, and OK returns the formatted ticked names.
    return dialog.exec() == QDialog::Accepted ? dialog.listText() : current;
}
