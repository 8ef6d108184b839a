#pragma once

#include "platform/DatabaseChoice.h"
#include "platform/UserDialogs.h"

#include <QList>
#include <QQueue>

#include <memory>

// Test stand-in for the operator: answers come from queues, and every
// message and dialog is recorded. Installs itself for its lifetime.
// A question without a queued answer gets the negative answer ("cancel" when
// it offers one) and a dialog without a queued file is cancelled, so a test
// never hangs.
class ScriptedDialogs : public UserDialogs
{
public:
    struct Message
    {
        int kind;
        QString text;
        QString details; // behind the message, for failures
    };
    struct Dialog
    {
        QString type; // "open", "openMany", "save", "folder", "password", "database"
        QString title;
        QString dir;
        QString filter; // the prompt of a password dialog
    };

    // The answer to the next conflict (without one: "cancel").
    void queueConflictChoice(ConflictChoice choice) { m_conflictChoices.enqueue(choice); }
    // Every conflict shown, in order; its message is recorded too.
    const QList<RowConflict>& conflicts() const { return m_conflicts; }
    int pendingConflictChoices() const { return int(m_conflictChoices.size()); }

    // A progress window a job opened, as it stands now.
    struct Progress
    {
        QString title;
        QStringList texts; // every text set, the first one given at start
        bool cancellable = false;
        int reports = 0;      // calls of report()
        qint64 lastDone = -1; // the last report
        qint64 lastTotal = -1;
        bool cancelled = false; // the job was told to stop
        bool finished = false;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void queueAnswer(int answer) { m_answers.enqueue(answer); }
    // An empty name answers the next dialog with "cancel".
    void queueFile(const QString& path) { m_files.enqueue({QStringList{path}, QString()}); }
    void queueFiles(const QStringList& paths) { m_files.enqueue({paths, QString()}); }
    // A save dialog answered with `path` and the filter entry `filter` chosen
    // (without one the dialog's first entry, as a dialog opens).
    void queueSave(const QString& path, const QString& filter)
    {
        m_files.enqueue({QStringList{path}, filter});
    }
    // No value answers the next password dialog with "cancel".
    void queuePassword(const std::optional<QString>& password) { m_passwords.enqueue(password); }
    // The answer of the next connection dialog; no value is "cancel". With
    // none queued, a queued file answers it as the file kind.
    void queueDatabaseChoice(const std::optional<DatabaseChoice>& choice)
    {
        m_databaseChoices.enqueue(choice);
    }
    // What every connection dialog was opened with.
    const QList<DatabaseChoiceRequest>& databaseRequests() const { return m_databaseRequests; }

    // The next progress window answers "stop" from its `reports`-th report
    // on (1: the first); only a cancellable one does.
    void queueCancelAfter(int reports) { m_cancelAfter.enqueue(reports); }
    const QList<Progress>& progresses() const { return *m_progresses; }

    const QList<Message>& messages() const { return m_messages; }
    const QList<Dialog>& dialogs() const { return m_dialogs; }
    QStringList texts() const;
    QString lastText() const { return m_messages.isEmpty() ? QString() : m_messages.last().text; }
    int lastKind() const { return m_messages.isEmpty() ? -1 : m_messages.last().kind; }
    QString lastDetails() const
    {
        return m_messages.isEmpty() ? QString() : m_messages.last().details;
    }
    // Questions asked while no answer was queued.
    int unansweredQuestions() const { return m_unanswered; }
    int pendingAnswers() const { return int(m_answers.size()); }
    int pendingFiles() const { return int(m_files.size()); }
    int pendingPasswords() const { return int(m_passwords.size()); }
    void clear();

    int showMess(const QString& text, int kind) override;
    void showFailure(const QString& text, const QString& details) override;
    QString openFileName(const QString& title, const QString& dir, const QString& filter) override;
    QStringList openFileNames(const QString& title, const QString& dir,
                              const QString& filter) override;
    QString saveFileName(const QString& title, const QString& dir, const QString& filter,
                         QString* selectedFilter = nullptr) override;
    QString existingDirectory(const QString& title, const QString& dir) override;
    std::optional<QString> askPassword(const QString& title, const QString& prompt) override;
    std::optional<DatabaseChoice> chooseDatabase(const DatabaseChoiceRequest& request) override;
    std::unique_ptr<JobProgress> startProgress(const QString& title, const QString& text,
                                               bool cancellable) override;
    ConflictChoice resolveConflict(const RowConflict& conflict) override;

private:
    struct FileAnswer
    {
        QStringList files;
        QString filter; // the entry a save dialog leaves chosen
    };
    FileAnswer nextFiles(const QString& type, const QString& title, const QString& dir,
                         const QString& filter);

    UserDialogs* m_previous;
    QQueue<int> m_answers;
    QQueue<FileAnswer> m_files;
    QQueue<std::optional<QString>> m_passwords;
    QQueue<std::optional<DatabaseChoice>> m_databaseChoices;
    QList<DatabaseChoiceRequest> m_databaseRequests;
    QList<Message> m_messages;
    QList<Dialog> m_dialogs;
    int m_unanswered = 0;
    QQueue<int> m_cancelAfter;
    QQueue<ConflictChoice> m_conflictChoices;
    QList<RowConflict> m_conflicts;
    // Shared with the progress objects, which may outlive this recorder.
    std::shared_ptr<QList<Progress>> m_progresses = std::make_shared<QList<Progress>>();
};
