/*
 * Date entry in two layers. DateBox is a QDateEdit that accepts only yyyy-MM-dd. When the operator
 * leaves it with text that is no valid date, it keeps that text on screen in m_typed rather than
 * letting Qt put back the old date. DatesAreValid can then find that box, report the text and
 * return the focus to it. CheckedDate pairs a check box with a DateBox: unchecked means no date
 * and the box shows the blank minimum, while m_shown remembers the last real date to show again
 * once it is checked.
 */
#include "common/CheckedDate.h"

#include "data/StoredDate.h"
#include "platform/Clock.h"
#include "platform/UserDialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {
// The minimum stands for "no date": the box then shows the blank special text.
const QDate kBlank(1752, 9, 14);
const QString kFormat = QStringLiteral("yyyy-MM-dd");
} // namespace

// ---- DateBox

DateBox::DateBox(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(kFormat);
    // Once the text becomes an acceptable date, the remembered bad text is dropped, so
    // isValidInput can turn true again.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        QString t = text;
        int pos = 0;
        if (validate(t, pos) == QValidator::Acceptable)
            m_typed.clear();
    });
}

void DateBox::setDate(const QDate& date)
{
    m_typed.clear();
    QDateEdit::setDate(date);
    // The same date again does not redraw the text.
    const QSignalBlocker block(lineEdit());
    // The minimum with a special text shows that text (a single space in CheckedDate); any other
    // date shows as yyyy-MM-dd. Signals are blocked so this programmatic text does not reach the
    // textChanged handler.
    lineEdit()->setText(date == minimumDate() && !specialValueText().isEmpty()
                            ? specialValueText()
                            : QDateEdit::date().toString(kFormat));
}

bool DateBox::isValidInput() const
{
    // A set m_typed means the shown text was not accepted, even though Qt's own date may still
    // hold an older valid value.
    return m_typed.isEmpty() && hasAcceptableInput();
}

QValidator::State DateBox::validate(QString& input, int& pos) const
{
    // The special text is judged by Qt, so the blank box of an unchecked CheckedDate counts as
    // acceptable.
    if (!specialValueText().isEmpty() && input == specialValueText())
        return QDateEdit::validate(input, pos);
    static const QRegularExpression whole(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    static const QRegularExpression part(QStringLiteral("^\\d{0,4}(-\\d{0,2}(-\\d{0,2})?)?$"));
    // For example, "2023-02-30" fits the whole pattern but is no date, so it is Intermediate.
    // "2023-0" fits the partial pattern, also Intermediate. "2023/" fits neither, so it is Invalid
    // and refused as it is typed.
    if (whole.match(input).hasMatch()) {
        const QDate d = QDate::fromString(input, kFormat);
        return d.isValid() && d >= minimumDate() && d <= maximumDate() ? QValidator::Acceptable
                                                                       : QValidator::Intermediate;
    }
    return part.match(input).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

void DateBox::fixup(QString& input) const
{
    // Left empty so an incomplete entry is never completed or corrected on the operator's behalf.
    Q_UNUSED(input);
}

void DateBox::keepTyped()
{
    // Puts the remembered text back after Qt has rewritten the line edit on focus changes or
    // showing. Blocking signals keeps the textChanged handler from clearing m_typed.
    if (m_typed.isEmpty() || lineEdit()->text() == m_typed)
        return;
    const QSignalBlocker block(lineEdit());
    lineEdit()->setText(m_typed);
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    keepTyped();
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    QString typed = lineEdit()->text();
    int pos = 0;
    // Read before Qt's own focus-out handling, which may replace the text with the last valid
    // date.
    if (validate(typed, pos) != QValidator::Acceptable)
        m_typed = typed;
    QDateEdit::focusOutEvent(event);
    keepTyped();
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    QDateEdit::keyPressEvent(event);
    // Qt moves on to the next part of the date only while the text is a
    // valid date; over a day that does not exist the operator must be able
    // to type year, month and day in one go all the same.
    const QString typed = event->text();
    if (typed.isEmpty() || !typed.at(0).isDigit() || lineEdit()->hasSelectedText())
        return;
    const QString text = lineEdit()->text();
    const int pos = lineEdit()->cursorPosition();
    // For example, with text "2023-02-30" and the cursor at 4 after the year's last digit, the
    // month "02" (positions 5-6) is selected, so the next digits overwrite it.
    if ((pos != 4 && pos != 7) || pos >= text.size() || text.at(pos) != QLatin1Char('-'))
        return;
    qsizetype end = text.indexOf(QLatin1Char('-'), pos + 1);
    if (end < 0)
        end = text.size();
    lineEdit()->setSelection(pos + 1, int(end - pos - 1));
}

void DateBox::showEvent(QShowEvent* event)
{
    QDateEdit::showEvent(event);
    keepTyped();
}

bool DatesAreValid(QWidget* root)
{
    for (DateBox* box : root->findChildren<DateBox*>()) {
        // Hidden and disabled boxes are skipped, and only the first bad box found is reported.
        if (!box->isVisibleTo(root) || !box->isEnabled() || box->isValidInput())
            continue;
        ShowMess(QCoreApplication::translate("CheckedDate", "“%1”不是有效的日期，请重新输入！")
                     .arg(box->text().trimmed()),
                 mkInfo);
        box->setFocus();
        return false;
    }
    return true;
}

// ---- CheckedDate

CheckedDate::CheckedDate(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_check = new QCheckBox(this);
    m_check->setObjectName(QStringLiteral("chkDate"));
    m_edit = new DateBox(this);
    m_edit->setObjectName(QStringLiteral("dtpDate"));
    m_edit->setMinimumDate(kBlank);
    m_edit->setSpecialValueText(QStringLiteral(" "));
    layout->addWidget(m_check);
    layout->addWidget(m_edit, 1);
    // Focus given to the widget passes on to the date box.
    setFocusProxy(m_edit);
    m_shown = Clock::today();
    connect(m_check, &QCheckBox::toggled, this, [this] {
        showState();
        emit changed();
    });
    connect(m_edit, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        // Dates set while unchecked, and the blank minimum itself, never overwrite the remembered
        // date.
        if (m_check->isChecked() && d != kBlank) {
            m_shown = d;
            emit changed();
        }
    });
    showState();
}

bool CheckedDate::isChecked() const
{
    return m_check->isChecked();
}

void CheckedDate::setChecked(bool checked)
{
    m_check->setChecked(checked);
    showState();
}

QDate CheckedDate::date() const
{
    // Unchecked gives a null QDate, the "no date" value.
    return m_check->isChecked() ? m_shown : QDate();
}

void CheckedDate::setDate(const QDate& date)
{
    // An invalid date unchecks the box but keeps the last real date for the next time it is
    // checked. Dates at or before kBlank never become m_shown.
    if (date.isValid() && date > kBlank)
        m_shown = date;
    setChecked(date.isValid());
}

void CheckedDate::setShownDate(const QDate& date)
{
    if (date.isValid() && date > kBlank)
        m_shown = date;
    showState();
}

void CheckedDate::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_check->setEnabled(!readOnly);
    showState();
}

void CheckedDate::showState()
{
    const bool checked = m_check->isChecked();
    // Blocked so that switching between the blank and the remembered date does not reach the
    // dateChanged handler.
    const QSignalBlocker block(m_edit);
    m_edit->setDate(checked ? m_shown : kBlank);
    m_edit->setEnabled(checked && !m_readOnly);
}

void CheckedDate::setStoredDate(const QVariant& stored)
{
    // No stored date: today is prepared for when the operator ticks the box, which stays
    // unchecked.
    if (StoredDate::isGiven(stored)) {
        setDate(StoredDate::parse(stored));
    } else {
        setShownDate(Clock::today());
        setChecked(false);
    }
}
