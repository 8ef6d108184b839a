/*
 * An editable combo box that refills its drop-down from the code list of its key on each focus
 * gain, keeping the text the operator had.
 */
#include "codes/PickListBox.h"

#include "codes/CodeCombos.h"
#include "data/DataServicesUi.h"

#include <QFocusEvent>

PickListBox::PickListBox(const QString& key, QWidget* parent) : QComboBox(parent), m_key(key)
{
    setEditable(true);
    // NoInsert keeps typed text out of the list, so the list holds only code names.
    setInsertPolicy(QComboBox::NoInsert);
}

void PickListBox::setKey(const QString& key)
{
    if (key == m_key)
        return;
    m_key = key;
    const QString text = currentText();
    clear();
    setEditText(text);
}

void PickListBox::refill()
{
    const QString text = currentText();
    FillComboBox(CodePickList(m_key), this);
    setEditText(text);
}

void PickListBox::focusInEvent(QFocusEvent* event)
{
    // Not when the focus only comes back from the box's own drop-down list.
    if (event->reason() != Qt::PopupFocusReason)
        refill();
    QComboBox::focusInEvent(event);
}
