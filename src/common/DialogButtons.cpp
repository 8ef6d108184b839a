/*
 * Builds the right-aligned OK/Cancel button row for a dialog. OK is the default button and runs
 * onOk when one is given, otherwise it accepts the dialog; Cancel always rejects it.
 */
#include "common/DialogButtons.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* okCancelButtons(QDialog* dialog, std::function<void()> onOk)
{
    auto* ok = new QPushButton(QCoreApplication::translate("DialogButtons", "确定"), dialog);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("DialogButtons", "取消"), dialog);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // A given onOk takes the place of accept, so the dialog closes only when onOk closes it, as
    // FieldValueDialog::tryAccept does.
    if (onOk)
        QObject::connect(ok, &QPushButton::clicked, dialog, std::move(onOk));
    else
        QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
