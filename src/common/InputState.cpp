/*
 * Reads the values of a window's input controls into a list of variants, one per control, and
 * writes such a list back. Both InputState and RestoreInputState build the same control list
 * through inputControls, so a value belongs to a control only by its position in that list. A
 * saved state therefore fits only a window whose controls, and their order, have not changed since
 * it was read. leftOut drops the widgets under `skip`, everything inside item views, and the
 * editors that spin boxes and combo boxes hold.
 */
#include "common/InputState.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

namespace {

// Walks from `w` up to `root`, stopping before `root`, and leaves `w` out when it or any ancestor
// is in `skip` or is an item view. Example: the line edit inside a combo box passes its own test,
// because `p != w` is false there, and is then dropped at its parent, the combo box.
bool leftOut(const QWidget* w, const QWidget* root, const QList<const QWidget*>& skip)
{
    for (const QWidget* p = w; p && p != root; p = p->parentWidget()) {
        if (skip.contains(p) || qobject_cast<const QAbstractItemView*>(p))
            return true;
        // The line edit inside a spin box or combo box: the box speaks for it.
        if (p != w &&
            (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)))
            return true;
    }
    return false;
}

// The controls InputState reads, in its order.
QList<QWidget*> inputControls(const QWidget* root, const QList<const QWidget*>& skip)
{
    QList<QWidget*> controls;
    // findChildren searches recursively, and its order fixes each control's position in the state,
    // so both functions rely on getting the same order on every call.
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (leftOut(w, root, skip))
            continue;
        // QDateTimeEdit derives from QAbstractSpinBox, not from QSpinBox, so it needs a test of
        // its own.
        if (qobject_cast<QDateTimeEdit*>(w) || qobject_cast<QDoubleSpinBox*>(w) ||
            qobject_cast<QSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QTextEdit*>(w))
            controls << w;
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            controls << w;
    }
    return controls;
}

} // namespace

void RestoreInputState(QWidget* root, const QVariantList& state, const QVariantList& unless,
                       const QList<const QWidget*>& skip)
{
    const QList<QWidget*> controls = inputControls(root, skip);
    // A state or `unless` list of another length than the control list is ignored as a whole
    // rather than applied position by position to the wrong controls.
    if (controls.size() != state.size() || state.size() != unless.size())
        return;
    // Buttons to be ticked are collected here and ticked only after the loop, once every other
    // control has been set.
    QList<QAbstractButton*> checkedLast;
    for (int i = 0; i < controls.size(); ++i) {
        // A control whose saved value equals its `unless` value keeps what it shows now.
        if (state.at(i) == unless.at(i))
            continue;
        QWidget* w = controls.at(i);
        const QVariant& v = state.at(i);
        if (auto* d = qobject_cast<QDateTimeEdit*>(w))
            d->setDateTime(QDateTime::fromString(v.toString(), d->displayFormat()));
        else if (auto* n = qobject_cast<QDoubleSpinBox*>(w))
            n->setValue(v.toDouble());
        else if (auto* s = qobject_cast<QSpinBox*>(w))
            s->setValue(v.toInt());
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // An editable combo box takes the text itself; a fixed one selects the item with that
            // text, and findText gives -1, which leaves no item current, when no item matches.
            if (c->isEditable())
                c->setEditText(v.toString());
            else
                c->setCurrentIndex(c->findText(v.toString()));
        } else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(v.toString());
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->setPlainText(v.toString());
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            t->setPlainText(v.toString());
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // An exclusive button is unticked by ticking another one.
            if (v.toBool())
                checkedLast << b;
            else if (!b->autoExclusive() && !b->group())
                b->setChecked(false);
        }
    }
    // Ticking a button of an exclusive set unticks its partner, so these ticks come last and are
    // not undone by later steps.
    for (QAbstractButton* b : checkedLast)
        b->setChecked(true);
}

QVariantList InputState(const QWidget* root, const QList<const QWidget*>& skip)
{
    QVariantList state;
    for (const QWidget* w : inputControls(root, skip)) {
        // Dates by their text, which holds a date still being typed; numbers
        // by their value, as their text changes with the focus.
        if (auto* d = qobject_cast<const QDateTimeEdit*>(w))
            state << d->text();
        else if (auto* n = qobject_cast<const QDoubleSpinBox*>(w))
            state << n->value();
        else if (auto* i = qobject_cast<const QSpinBox*>(w))
            state << i->value();
        else if (auto* c = qobject_cast<const QComboBox*>(w))
            state << c->currentText();
        else if (auto* e = qobject_cast<const QLineEdit*>(w))
            state << e->text();
        else if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
            state << p->toPlainText();
        else if (auto* t = qobject_cast<const QTextEdit*>(w))
            state << t->toPlainText();
        else if (auto* b = qobject_cast<const QAbstractButton*>(w))
            state << b->isChecked();
    }
    return state;
}
