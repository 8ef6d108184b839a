/*
 * Replaces the installed dialogs for its lifetime and answers each request from queues filled
 * beforehand. It records every message, dialog, connection request, conflict and progress window
 * so they can be checked later. The constructor saves the instance installed before and installs
 * itself; the destructor reinstalls the saved one, so nested instances must end in reverse order.
 * An empty queue yields the negative or cancel answer, never a wait. Progress records live in a
 * list shared with the progress objects.
 */
#include "platform/ScriptedDialogs.h"

// The previous instance is read before this one installs itself; otherwise the destructor would
// reinstall this object.
ScriptedDialogs::ScriptedDialogs() : m_previous(&UserDialogs::current())
{
    UserDialogs::install(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    UserDialogs::install(m_previous);
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const Message& m : m_messages)
        out << m.text;
    return out;
}

void ScriptedDialogs::clear()
{
    m_answers.clear();
    m_files.clear();
    m_passwords.clear();
    m_databaseChoices.clear();
    m_databaseRequests.clear();
    m_messages.clear();
    m_dialogs.clear();
    m_unanswered = 0;
    m_cancelAfter.clear();
    m_conflictChoices.clear();
    m_conflicts.clear();
    // The progress list is replaced, not emptied. Progress objects still alive keep their indexes
    // into the old list, where they stay valid.
    m_progresses = std::make_shared<QList<Progress>>();
}

void ScriptedDialogs::showFailure(const QString& text, const QString& details)
{
    m_messages.append({mkError, text, details});
}

ConflictChoice ScriptedDialogs::resolveConflict(const RowConflict& conflict)
{
    m_conflicts.append(conflict);
    // Each conflict is also recorded as a warning message, so texts() and lastText() include it.
    m_messages.append({mkWarning, conflict.message(), QString()});
    return m_conflictChoices.isEmpty() ? ConflictChoice::Cancel : m_conflictChoices.dequeue();
}

int ScriptedDialogs::showMess(const QString& text, int kind)
{
    m_messages.append({kind, text, QString()});
    if (kind != mkQuestion && kind != mkQuestionCancel)
        return 1;
    if (m_answers.isEmpty()) {
        ++m_unanswered;
        return kind == mkQuestionCancel ? 3 : 2;
    }
    // A queued answer is returned as it stands, without being checked against the kind.
    return m_answers.dequeue();
}

ScriptedDialogs::FileAnswer ScriptedDialogs::nextFiles(const QString& type, const QString& title,
                                                       const QString& dir, const QString& filter)
{
    // The request is recorded even when no answer is queued.
    m_dialogs.append({type, title, dir, filter});
    if (m_files.isEmpty())
        return {};
    FileAnswer answer = m_files.dequeue();
    // Empty names are dropped, so queueFile(QString()) becomes an empty list, which reads as
    // "cancel" below.
    answer.files.removeAll(QString());
    return answer;
}

QString ScriptedDialogs::openFileName(const QString& title, const QString& dir,
                                      const QString& filter)
{
    return nextFiles(QStringLiteral("open"), title, dir, filter).files.value(0);
}

QStringList ScriptedDialogs::openFileNames(const QString& title, const QString& dir,
                                           const QString& filter)
{
    return nextFiles(QStringLiteral("openMany"), title, dir, filter).files;
}

QString ScriptedDialogs::saveFileName(const QString& title, const QString& dir,
                                      const QString& filter, QString* selectedFilter)
{
    const FileAnswer answer = nextFiles(QStringLiteral("save"), title, dir, filter);
    if (selectedFilter)
        *selectedFilter =
            answer.filter.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : answer.filter;
    return answer.files.value(0);
}

QString ScriptedDialogs::existingDirectory(const QString& title, const QString& dir)
{
    return nextFiles(QStringLiteral("folder"), title, dir, QString()).files.value(0);
}

std::optional<QString> ScriptedDialogs::askPassword(const QString& title, const QString& prompt)
{
    m_dialogs.append({QStringLiteral("password"), title, QString(), prompt});
    if (m_passwords.isEmpty())
        return std::nullopt;
    return m_passwords.dequeue();
}

std::optional<DatabaseChoice> ScriptedDialogs::chooseDatabase(const DatabaseChoiceRequest& request)
{
    m_databaseRequests.append(request);
    // With no queued choice, the request is recorded once through nextFiles; otherwise it is
    // recorded once below.
    if (m_databaseChoices.isEmpty()) {
        // Tests written for the file dialog alone queue a file.
        const QString file =
            nextFiles(QStringLiteral("database"), request.title, request.dir, request.filter)
                .files.value(0);
        if (file.isEmpty())
            return std::nullopt;
        DatabaseChoice choice;
        choice.file = file;
        return choice;
    }
    m_dialogs.append({QStringLiteral("database"), request.title, request.dir, request.filter});
    // A queued empty optional answers "cancel".
    return m_databaseChoices.dequeue();
}

namespace {

// Writes into its slot of the shared list by index, so the recorder can read each window's state
// while the job still runs.
class ScriptedProgress final : public JobProgress
{
public:
    ScriptedProgress(std::shared_ptr<QList<ScriptedDialogs::Progress>> list, qsizetype index,
                     int cancelAfter)
        : m_list(std::move(list)), m_index(index), m_cancelAfter(cancelAfter)
    {
    }
    ~ScriptedProgress() override { finish(); }

    void setText(const QString& text) override { entry().texts << text; }
    bool report(qint64 done, qint64 total) override
    {
        ScriptedDialogs::Progress& p = entry();
        ++p.reports;
        p.lastDone = done;
        p.lastTotal = total;
        // The window stops the job from the given report on. For example, with cancelAfter 3,
        // reports 1 and 2 return true and report 3 and later return false. A value of 0 never
        // stops it.
        if (p.cancellable && m_cancelAfter > 0 && p.reports >= m_cancelAfter)
            p.cancelled = true;
        return !p.cancelled;
    }
    bool wasCancelled() const override { return (*m_list)[m_index].cancelled; }
    void finish() override { entry().finished = true; }

private:
    ScriptedDialogs::Progress& entry() { return (*m_list)[m_index]; }

    std::shared_ptr<QList<ScriptedDialogs::Progress>> m_list;
    qsizetype m_index;
    int m_cancelAfter;
};

} // namespace

std::unique_ptr<JobProgress> ScriptedDialogs::startProgress(const QString& title,
                                                            const QString& text, bool cancellable)
{
    Progress p;
    p.title = title;
    p.texts << text;
    p.cancellable = cancellable;
    m_progresses->append(p);
    // One queued count is taken per window in the order they open, even by a window that is not
    // cancellable and so never uses it.
    const int cancelAfter = m_cancelAfter.isEmpty() ? 0 : m_cancelAfter.dequeue();
    return std::make_unique<ScriptedProgress>(m_progresses, m_progresses->size() - 1, cancelAfter);
}
