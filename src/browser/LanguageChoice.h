#pragma once

#include <QString>

#include <functional>

class IniFile;

// The "语言/Language" choice of the main window's tools menu. The language
// is installed once at start, so a new choice is kept in the workstation's
// config.ini ([config] language) and takes effect when the program starts
// again; the operator is asked whether to restart now.
namespace LanguageChoice {

// Starts the program again and ends this one; false when the new process
// could not be started (this one then goes on).
using RestartHook = std::function<bool()>;
// Replaces the restart (tests); an empty function brings the real one back.
void setRestartHook(RestartHook hook);

// The operator chose `code` (Language::kChinese or kEnglish): keeps it in
// `settings`, and when it is not the language shown now asks in both
// languages whether to restart now and restarts on yes. A file that cannot
// be written is reported and changes nothing. Returns the language the
// menu shows as chosen afterwards: `code`, or on failure the one kept
// before.
QString choose(IniFile& settings, const QString& code);

} // namespace LanguageChoice
