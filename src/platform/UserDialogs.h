#pragma once

#include "platform/JobProgress.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct DatabaseChoice;        // platform/DatabaseChoice.h
struct DatabaseChoiceRequest; // platform/DatabaseChoice.h

// Message kinds of ShowMess.
enum MessKind
{
    mkInfo = 0,     // information, prompts to fill a field, success reports
    mkQuestion = 1, // two buttons: result 1 affirmative, 2 negative
    mkWarning = 2,
    mkError = 3,
    mkQuestionCancel = 4, // three buttons: 1 yes, 2 no, 3 cancel
};

// A save that found its record changed or deleted by another workstation
// since the window read it.
struct RowConflict
{
    struct Field
    {
        QString caption; // as the window or its list names the field
        QString yours;   // what the window holds
        QString theirs;  // what the database holds now
    };
    bool deleted = false;        // the record is gone
    bool offerSaveAsNew = false; // deleted: the input may be saved as a new record
    QList<Field> fields;         // changed: the fields whose values differ

    // "该记录已被其他工作站修改" or, deleted, "该记录已被其他工作站删除".
    QString message() const;
};

// What the operator decided about a RowConflict.
enum class ConflictChoice
{
    KeepEditing, // the other's values in the fields not changed here; no save
    Overwrite,   // save the window's values over the other's
    Cancel,      // no save; the window keeps its input
    SaveAsNew,   // deleted: save the input as a new record
};

// Everything that asks the operator something through a modal dialog goes
// through this interface: message boxes and file/folder dialogs. The desktop
// program installs the Qt implementation; tests install ScriptedDialogs; the
// command-line tool keeps the console default.
class UserDialogs
{
public:
    virtual ~UserDialogs();

    // Returns 1 or 2 for a question, 1 to 3 for a question with cancel; the
    // result of other kinds is ignored.
    virtual int showMess(const QString& text, int kind) = 0;
    // An error message whose details (the database's own text, a file
    // error) the operator can open; by default the message alone.
    virtual void showFailure(const QString& text, const QString& details)
    {
        Q_UNUSED(details);
        showMess(text, mkError);
    }

    // Filters in Qt's form: "合同数据库 (*.db);;所有文件 (*)".
    // Each returns an empty value when the operator cancels.
    virtual QString openFileName(const QString& title, const QString& dir,
                                 const QString& filter) = 0;
    virtual QStringList openFileNames(const QString& title, const QString& dir,
                                      const QString& filter) = 0;
    // `selectedFilter`, when given, receives the entry of `filter` that was
    // chosen when the dialog closed (the format of the file to write).
    virtual QString saveFileName(const QString& title, const QString& dir, const QString& filter,
                                 QString* selectedFilter = nullptr) = 0;
    virtual QString existingDirectory(const QString& title, const QString& dir) = 0;

    // A password typed into a small input dialog that hides what is typed;
    // no value when the operator cancels (an empty password is a value).
    virtual std::optional<QString> askPassword(const QString& title, const QString& prompt)
    {
        Q_UNUSED(title);
        Q_UNUSED(prompt);
        return std::nullopt;
    }

    // The connection dialog: a database file or a database server (see
    // DatabaseChoice.h); no value when the operator cancels. By default the
    // file dialog of the request, for a database file only.
    virtual std::optional<DatabaseChoice> chooseDatabase(const DatabaseChoiceRequest& request);

    // The progress of a long job, shown from now until the returned object
    // is finished or destroyed. `cancellable` offers the operator "取消";
    // the job then checks JobProgress::report's answer. By default a line on
    // the terminal (when stdout is one).
    virtual std::unique_ptr<JobProgress> startProgress(const QString& title, const QString& text,
                                                       bool cancellable);

    // A save found its record changed or deleted by another workstation.
    // By default the message alone and "cancel".
    virtual ConflictChoice resolveConflict(const RowConflict& conflict);

    static UserDialogs& current();
    // Not owned. nullptr restores the console default.
    static void install(UserDialogs* dialogs);
};

// The message box every window uses.
int ShowMess(const QString& text, int kind);

// Writes messages to stderr and answers every question negatively (a
// question with cancel with "cancel"); used where no window can be shown.
class ConsoleDialogs : public UserDialogs
{
public:
    int showMess(const QString& text, int kind) override;
    void showFailure(const QString& text, const QString& details) override;
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QStringList openFileNames(const QString&, const QString&, const QString&) override
    {
        return {};
    }
    QString saveFileName(const QString&, const QString&, const QString&,
                         QString* = nullptr) override
    {
        return {};
    }
    QString existingDirectory(const QString&, const QString&) override { return {}; }
};
