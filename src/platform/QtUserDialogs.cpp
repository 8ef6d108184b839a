/*
 * Implements the operator dialogs with Qt widgets, each parented to whichever window is active at
 * the moment of the call. The make… builders construct a dialog without showing it and return
 * ownership. The public calls run that dialog modally with exec() and turn the outcome into the
 * plain values the interface returns. Buttons carry object names, so a result can be read from the
 * button that was clicked rather than from the exec() code. Job progress is a QtJobProgress around
 * a QProgressDialog that lives until finish() or destruction.
 */
#include "platform/QtUserDialogs.h"

#include "platform/DatabaseChoiceDialog.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

std::unique_ptr<QMessageBox> QtUserDialogs::makeMessageBox(const QString& text, int kind,
                                                           QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setObjectName(QStringLiteral("ShowMess"));
    box->setText(text);
    // Both question kinds return from inside this branch with Yes and No, plus Cancel for the
    // three-way kind. Every other kind gets a single OK button.
    if (kind == mkQuestion || kind == mkQuestionCancel) {
        box->setWindowTitle(QApplication::translate("QtUserDialogs", "询问"));
        box->setIcon(QMessageBox::Question);
        QPushButton* yes = box->addButton(QApplication::translate("QtUserDialogs", "是(&Y)"),
                                          QMessageBox::YesRole);
        QPushButton* no =
            box->addButton(QApplication::translate("QtUserDialogs", "否(&N)"), QMessageBox::NoRole);
        yes->setObjectName(QStringLiteral("btnYes"));
        no->setObjectName(QStringLiteral("btnNo"));
        box->setDefaultButton(yes);
        // Esc answers No on a two-way question. On a three-way question it is reassigned below, so
        // Esc there counts as cancel.
        box->setEscapeButton(no);
        if (kind == mkQuestionCancel) {
            QPushButton* cancel = box->addButton(QApplication::translate("QtUserDialogs", "取消"),
                                                 QMessageBox::RejectRole);
            cancel->setObjectName(QStringLiteral("btnCancel"));
            box->setEscapeButton(cancel);
        }
        return box;
    }
    switch (kind) {
    case mkWarning:
        box->setWindowTitle(QApplication::translate("QtUserDialogs", "警告"));
        box->setIcon(QMessageBox::Warning);
        break;
    case mkError:
        box->setWindowTitle(QApplication::translate("QtUserDialogs", "错误"));
        box->setIcon(QMessageBox::Critical);
        break;
    // Any kind that is not a question, a warning or an error is shown as information.
    default:
        box->setWindowTitle(QApplication::translate("QtUserDialogs", "提示"));
        box->setIcon(QMessageBox::Information);
        break;
    }
    QPushButton* ok =
        box->addButton(QApplication::translate("QtUserDialogs", "确定"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    box->setDefaultButton(ok);
    // Enter and Esc both choose OK, so a notice closes the same way whichever key is pressed.
    box->setEscapeButton(ok);
    return box;
}

std::unique_ptr<QDialog> QtUserDialogs::makeConflictDialog(const RowConflict& conflict,
                                                           QWidget* parent)
{
    // Every widget below is created with d as its parent, so deleting the returned dialog deletes
    // them too.
    auto dialog = std::make_unique<QDialog>(parent);
    QDialog* d = dialog.get();
    d->setObjectName(QStringLiteral("dlgRowConflict"));
    d->setWindowTitle(QApplication::translate("QtUserDialogs", "警告"));
    auto* layout = new QVBoxLayout(d);
    auto* message = new QLabel(conflict.message(), d);
    message->setObjectName(QStringLiteral("lblConflict"));
    QFont bold = message->font();
    bold.setBold(true);
    message->setFont(bold);
    layout->addWidget(message);
    if (!conflict.deleted) {
        // One row per conflicting field, with the caption, this window's value and the stored
        // value. Each cell's tooltip repeats its text so long values stay readable.
        auto* table = new QTableWidget(int(conflict.fields.size()), 3, d);
        table->setObjectName(QStringLiteral("tblConflict"));
        table->setHorizontalHeaderLabels(
            {QApplication::translate("QtUserDialogs", "字段"),
             QApplication::translate("QtUserDialogs", "我的值"),
             QApplication::translate("QtUserDialogs", "数据库中的值")});
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setWordWrap(true);
        for (int row = 0; row < conflict.fields.size(); ++row) {
            const RowConflict::Field& f = conflict.fields.at(row);
            int column = 0;
            for (const QString& text : {f.caption, f.yours, f.theirs}) {
                auto* item = new QTableWidgetItem(text);
                item->setToolTip(text);
                table->setItem(row, column++, item);
            }
        }
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
        table->setMinimumSize(520, 160);
        layout->addWidget(table, 1);
    } else if (conflict.offerSaveAsNew) {
        auto* hint = new QLabel(
            QApplication::translate("QtUserDialogs", "可以把本窗口中的内容另存为一条新记录。"), d);
        hint->setObjectName(QStringLiteral("lblSaveAsNew"));
        layout->addWidget(hint);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto addButton = [&](const QString& text, const char* name, ConflictChoice choice) {
        auto* b = new QPushButton(text, d);
        b->setObjectName(QLatin1String(name));
        // With auto-default off, focus moving between buttons does not change what Enter presses;
        // only the button marked setDefault reacts.
        b->setAutoDefault(false);
        // done() receives the choice plus one because 0 is what exec() returns when the dialog is
        // closed without a button; resolveConflict subtracts the one again.
        QObject::connect(b, &QPushButton::clicked, d, [d, choice] { d->done(int(choice) + 1); });
        buttons->addWidget(b);
        return b;
    };
    if (!conflict.deleted) {
        // KeepEditing is the default for a changed record, so pressing Enter never overwrites the
        // other workstation's change.
        addButton(QApplication::translate("QtUserDialogs", "继续编辑"), "btnKeepEditing",
                  ConflictChoice::KeepEditing)
            ->setDefault(true);
        addButton(QApplication::translate("QtUserDialogs", "用我的覆盖"), "btnOverwrite",
                  ConflictChoice::Overwrite);
    } else if (conflict.offerSaveAsNew) {
        addButton(QApplication::translate("QtUserDialogs", "另存为新记录"), "btnSaveAsNew",
                  ConflictChoice::SaveAsNew)
            ->setDefault(true);
    }
    // Cancel is added in every case, so even a deleted record without the save-as-new offer has a
    // way out.
    addButton(QApplication::translate("QtUserDialogs", "取消"), "btnCancel",
              ConflictChoice::Cancel);
    layout->addLayout(buttons);
    d->resize(conflict.deleted ? 360 : 640, conflict.deleted ? 120 : 300);
    return dialog;
}

ConflictChoice QtUserDialogs::resolveConflict(const RowConflict& conflict)
{
    const std::unique_ptr<QDialog> d = makeConflictDialog(conflict, QApplication::activeWindow());
    const int result = d->exec();
    // Esc and the close button (0) cancel.
    return result > 0 ? ConflictChoice(result - 1) : ConflictChoice::Cancel;
}

int QtUserDialogs::showMess(const QString& text, int kind)
{
    // showMess owns the box only for this call; it is destroyed on return.
    const std::unique_ptr<QMessageBox> box =
        makeMessageBox(text, kind, QApplication::activeWindow());
    box->exec();
    // Non-question kinds always return 1, whatever closed the box.
    if (kind != mkQuestion && kind != mkQuestionCancel)
        return 1;
    const QAbstractButton* clicked = box->clickedButton();
    const QString name = clicked ? clicked->objectName() : QString();
    if (name == QLatin1String("btnYes"))
        return 1;
    // With no recognised button (a cancel press, or no clicked button at all), a plain question
    // gives 2 and a three-way question gives 3.
    if (name == QLatin1String("btnNo") || kind == mkQuestion)
        return 2;
    return 3;
}

void QtUserDialogs::showFailure(const QString& text, const QString& details)
{
    const std::unique_ptr<QMessageBox> box =
        makeMessageBox(text, mkError, QApplication::activeWindow());
    // The details go into the box's expandable detail area, not into the sentence the operator
    // reads first.
    box->setDetailedText(details);
    box->exec();
}

std::unique_ptr<QFileDialog> QtUserDialogs::makeSaveDialog(const QString& title, const QString& dir,
                                                           const QString& filter, QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, title, dir, filter);
    dialog->setObjectName(QStringLiteral("dlgSaveFile"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // "Excel 工作簿 (*.xlsx)": a name typed without ".xlsx" is the workbook
    // that will be written, and the one the replace question must be about.
    static const QRegularExpression single(QStringLiteral("^[^(]*\\(\\*\\.(\\w+)\\)$"));
    // The match succeeds only for a filter of one name and one pattern, such as "Excel 工作簿
    // (*.xlsx)", which captures "xlsx". "A (*.a);;B (*.b)" and "(*.xls *.xlsx)" do not match, so
    // those dialogs add no suffix.
    const QRegularExpressionMatch m = single.match(filter.trimmed());
    if (m.hasMatch())
        dialog->setDefaultSuffix(m.captured(1));
    return dialog;
}

QString QtUserDialogs::openFileName(const QString& title, const QString& dir, const QString& filter)
{
    // Qt's static dialog returns an empty string when the operator cancels.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, dir, filter);
}

QStringList QtUserDialogs::openFileNames(const QString& title, const QString& dir,
                                         const QString& filter)
{
    return QFileDialog::getOpenFileNames(QApplication::activeWindow(), title, dir, filter);
}

QString QtUserDialogs::saveFileName(const QString& title, const QString& dir, const QString& filter,
                                    QString* selectedFilter)
{
    const std::unique_ptr<QFileDialog> dialog =
        makeSaveDialog(title, dir, filter, QApplication::activeWindow());
    // On cancel, or when nothing was selected, the function returns an empty name and leaves
    // *selectedFilter unchanged.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    // The chosen filter entry lets the caller tell formats apart when the filter lists several.
    if (selectedFilter)
        *selectedFilter = dialog->selectedNameFilter();
    return dialog->selectedFiles().first();
}

QString QtUserDialogs::existingDirectory(const QString& title, const QString& dir)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, dir);
}

std::unique_ptr<QInputDialog>
QtUserDialogs::makePasswordDialog(const QString& title, const QString& prompt, QWidget* parent)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setObjectName(QStringLiteral("dlgPassword"));
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setInputMode(QInputDialog::TextInput);
    // Password echo hides the typed characters.
    dialog->setTextEchoMode(QLineEdit::Password);
    dialog->setOkButtonText(QApplication::translate("QtUserDialogs", "确定"));
    dialog->setCancelButtonText(QApplication::translate("QtUserDialogs", "取消"));
    return dialog;
}

std::optional<QString> QtUserDialogs::askPassword(const QString& title, const QString& prompt)
{
    const std::unique_ptr<QInputDialog> dialog =
        makePasswordDialog(title, prompt, QApplication::activeWindow());
    // Cancel gives no value, while accepting an empty field gives an empty string, so callers can
    // tell the two apart.
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->textValue();
}

std::optional<DatabaseChoice> QtUserDialogs::chooseDatabase(const DatabaseChoiceRequest& request)
{
    DatabaseChoiceDialog dialog(request, QApplication::activeWindow());
    // The choice is read only after the dialog was accepted.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

namespace {

// m_dialog is a QPointer, so it becomes null once the dialog is deleted. That null is what makes
// finish() safe to call twice and lets the other methods work after it.
class QtJobProgress final : public JobProgress
{
public:
    QtJobProgress(const QString& title, const QString& text, bool cancellable)
        : m_dialog(new QProgressDialog(text, QString(), 0, 0, QApplication::activeWindow())),
          m_cancellable(cancellable)
    {
        m_dialog->setObjectName(QStringLiteral("dlgJobProgress"));
        m_dialog->setWindowTitle(title);
        m_dialog->setWindowModality(Qt::WindowModal);
        // Without these two calls, reaching the maximum would hide or reset the dialog; here only
        // finish() closes it.
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        if (cancellable)
            m_dialog->setCancelButtonText(QApplication::translate("QtUserDialogs", "取消"));
        else
            m_dialog->setCancelButton(nullptr);
        // Jobs that end within a second never show the window.
        m_dialog->setMinimumDuration(1000);
        m_dialog->setValue(0);
        m_clock.start();
    }
    ~QtJobProgress() override { finish(); }

    void setText(const QString& text) override
    {
        if (m_dialog)
            m_dialog->setLabelText(text);
        // A new label is painted at once rather than waiting for the next throttled pump.
        pump(true);
    }

    bool report(qint64 done, qint64 total) override
    {
        // After finish() the answer is the cancel state captured at that moment.
        if (!m_dialog)
            return !m_cancelled;
        // QProgressDialog counts in int: large totals are scaled to a
        // thousand steps.
        if (total > 0) {
            m_dialog->setMaximum(1000);
            // For example, done 2,500,000 of total 10,000,000 gives 250 of 1000. qBound keeps a
            // done value beyond the total at 1000.
            m_dialog->setValue(int(qBound(qint64(0), done * 1000 / total, qint64(1000))));
        } else {
            // A total of zero or less (unknown) switches back to the busy indicator.
            m_dialog->setMaximum(0);
        }
        pump(false);
        return !wasCancelled();
    }

    bool wasCancelled() const override
    {
        // The dialog's own cancelled flag counts only for a cancellable job.
        return m_cancelled || (m_cancellable && m_dialog && m_dialog->wasCanceled());
    }

    void finish() override
    {
        if (!m_dialog)
            return;
        // The cancel state is kept before deleting the dialog, so wasCancelled() and report()
        // still give the right answer afterwards.
        m_cancelled = wasCancelled();
        m_dialog->close();
        delete m_dialog;
    }

private:
    // Event processing is throttled to once per 100 ms unless forced, so a job that reports very
    // often does not spend its time repainting.
    void pump(bool force)
    {
        // setValue shows the dialog after its minimum duration and, being
        // window-modal, processes events itself; between values the job
        // keeps the window alive here.
        if (force || m_clock.elapsed() - m_lastPumpMs >= 100) {
            m_lastPumpMs = m_clock.elapsed();
            QApplication::processEvents();
        }
    }

    QPointer<QProgressDialog> m_dialog;
    bool m_cancellable;
    bool m_cancelled = false;
    QElapsedTimer m_clock;
    // The elapsed time of the last event processing, measured on m_clock.
    qint64 m_lastPumpMs = 0;
};

} // namespace

std::unique_ptr<JobProgress> QtUserDialogs::startProgress(const QString& title, const QString& text,
                                                          bool cancellable)
{
    // The caller owns the progress; destroying it closes the window.
    return std::make_unique<QtJobProgress>(title, text, cancellable);
}
