#pragma once

#include <QStringList>
#include <QTextStream>

// The command-line tool: create and look after databases without the
// desktop. run() takes the arguments after the program name and returns the
// process exit code (0 success, 1 failure, 2 wrong use).
namespace AdminCommands {

int run(const QStringList& args, QTextStream& out, QTextStream& err);

QString helpText();

// "contract-admin 2.30": the answer to --version.
QString versionText();

// A new empty database in `folder`, as `init` makes it; never over an
// existing file. The installed program's first start makes the user's own.
bool createEmptyDatabase(const QString& folder, QString* error);

} // namespace AdminCommands
