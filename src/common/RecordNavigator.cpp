/*
 * Shows four push buttons that ask to move to the first, prior, next or last record, and offers
 * static helpers that a caller uses around such a move. The button at index i emits
 * moveRequested(Move(i)), so the order of the name and caption arrays must follow the Move enum.
 * Before the signal is emitted, each click runs FinishTyping on the window. targetRow turns a move
 * into a row number, mayLeave decides whether pending changes let the record be left, and
 * applyPaging enables four caller-owned actions to suit the new position.
 */
#include "common/RecordNavigator.h"

#include "common/EnterActsAsTab.h"
#include "platform/UserDialogs.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>

RecordNavigator::RecordNavigator(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("navRecord"));
    static const char* const kNames[] = {"btnFirst", "btnPrior", "btnNext", "btnLast"};
    static const char* const kCaptions[] = {
        QT_TRANSLATE_NOOP("RecordNavigator", "首项"), QT_TRANSLATE_NOOP("RecordNavigator", "前项"),
        QT_TRANSLATE_NOOP("RecordNavigator", "后项"), QT_TRANSLATE_NOOP("RecordNavigator", "末项")};
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(tr(kCaptions[i]), this);
        b->setObjectName(QLatin1String(kNames[i]));
        // Not an auto-default button, so pressing Enter in a dialog does not trigger a move.
        b->setAutoDefault(false);
        // The focus stays in the field, as with the tool buttons of old.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] {
            // Runs before the signal, so handlers of moveRequested see the window after
            // FinishTyping has acted on it.
            FinishTyping(window());
            emit moveRequested(Move(i));
        });
        layout->addWidget(b);
        m_buttons[i] = b;
    }
}

// Returns -1 for an empty set, for a move that leaves the range, and for a move onto the current
// row. Example: count 5, current 4, Next gives 5, so -1; current 2, Last gives 4.
int RecordNavigator::targetRow(Move move, int current, int count)
{
    if (count <= 0)
        return -1;
    int target = current;
    switch (move) {
    case First:
        target = 0;
        break;
    case Prior:
        target = current - 1;
        break;
    case Next:
        target = current + 1;
        break;
    case Last:
        target = count - 1;
        break;
    }
    if (target < 0 || target >= count || target == current)
        return -1;
    return target;
}

QString RecordNavigator::leaveQuestion()
{
    return tr("是否保存对当前记录的修改？");
}

// Returns whether the caller may go on. An unchanged record passes without asking. Answer 1 passes
// on save()'s result, answer 2 leaves without saving, and any other answer stays.
bool RecordNavigator::mayLeave(bool changed, const std::function<bool()>& save)
{
    if (!changed)
        return true;
    switch (ShowMess(leaveQuestion(), mkQuestionCancel)) {
    case 1:
        return save();
    case 2:
        return true;
    default:
        return false;
    }
}

// Prior always enables next and last, and Next always enables first and prior. The other actions
// follow the position, and an empty set counts as both at start and at end. Example: count 3, row
// 2 after Next makes atEnd true, so next and last are disabled.
void RecordNavigator::applyPaging(Move move, int row, int count, QAction* first, QAction* prior,
                                  QAction* next, QAction* last)
{
    const bool atStart = count == 0 || row <= 0;
    const bool atEnd = count == 0 || row >= count - 1;
    switch (move) {
    case First:
        first->setEnabled(false);
        prior->setEnabled(false);
        next->setEnabled(!atEnd);
        last->setEnabled(!atEnd);
        break;
    case Last:
        first->setEnabled(!atStart);
        prior->setEnabled(!atStart);
        next->setEnabled(false);
        last->setEnabled(false);
        break;
    case Prior:
        first->setEnabled(!atStart);
        prior->setEnabled(!atStart);
        next->setEnabled(true);
        last->setEnabled(true);
        break;
    case Next:
        first->setEnabled(true);
        prior->setEnabled(true);
        next->setEnabled(!atEnd);
        last->setEnabled(!atEnd);
        break;
    }
}
