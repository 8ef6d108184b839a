/*
 * Supplies the default behaviour of the operator-dialog interface, and the console implementation
 * used when no other one is installed. current() returns the installed implementation or, when
 * none is installed, a file-scope ConsoleDialogs. install() replaces the installed one without
 * taking ownership, and ShowMess forwards to whichever is current. The base-class defaults are
 * built on the abstract calls: a conflict becomes a warning message plus Cancel, and a database
 * choice becomes the request's file dialog.
 */
#include "platform/UserDialogs.h"

#include "platform/DatabaseChoice.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
ConsoleDialogs g_console;
// nullptr means current() answers with g_console.
UserDialogs* g_current = nullptr;
} // namespace

UserDialogs::~UserDialogs() = default;

std::unique_ptr<JobProgress> UserDialogs::startProgress(const QString& title, const QString& text,
                                                        bool cancellable)
{
    Q_UNUSED(title);
    Q_UNUSED(cancellable);
    // The terminal line shows only `text`; the title is dropped and there is no way to cancel.
    return std::make_unique<TerminalProgress>(text);
}

QString RowConflict::message() const
{
    return deleted ? QCoreApplication::translate("UserDialogs", "该记录已被其他工作站删除")
                   : QCoreApplication::translate("UserDialogs", "该记录已被其他工作站修改");
}

ConflictChoice UserDialogs::resolveConflict(const RowConflict& conflict)
{
    showMess(conflict.message(), mkWarning);
    return ConflictChoice::Cancel;
}

std::optional<DatabaseChoice> UserDialogs::chooseDatabase(const DatabaseChoiceRequest& request)
{
    const QString file = openFileName(request.title, request.dir, request.filter);
    // An empty name means the operator cancelled, so no choice is returned.
    if (file.isEmpty())
        return std::nullopt;
    DatabaseChoice choice;
    choice.file = file;
    return choice;
}

UserDialogs& UserDialogs::current()
{
    return g_current ? *g_current : g_console;
}

void UserDialogs::install(UserDialogs* dialogs)
{
    g_current = dialogs;
}

int ShowMess(const QString& text, int kind)
{
    return UserDialogs::current().showMess(text, kind);
}

void ConsoleDialogs::showFailure(const QString& text, const QString& details)
{
    showMess(text, mkError);
    if (!details.isEmpty())
        std::fprintf(stderr, "  %s\n", details.toLocal8Bit().constData());
}

int ConsoleDialogs::showMess(const QString& text, int kind)
{
    static const char* const prefixes[] = {
        QT_TRANSLATE_NOOP("UserDialogs", "提示"), QT_TRANSLATE_NOOP("UserDialogs", "询问"),
        QT_TRANSLATE_NOOP("UserDialogs", "警告"), QT_TRANSLATE_NOOP("UserDialogs", "错误"),
        QT_TRANSLATE_NOOP("UserDialogs", "询问")};
    const QString prefix = QCoreApplication::translate(
        "UserDialogs", (kind >= 0 && kind <= 4) ? prefixes[kind] : prefixes[mkInfo]);
    std::fprintf(stderr, "%s: %s\n", prefix.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
    // A question answers 2 (no) and a question with cancel answers 3 (cancel); other kinds return
    // 1, which callers ignore.
    return kind == mkQuestion ? 2 : kind == mkQuestionCancel ? 3 : 1;
}
