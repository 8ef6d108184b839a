#pragma once

#include <QString>

class IniFile;
class QLocale;

// The language of the interface. Chinese is the language the program is
// written in; English comes from the translation built into the program.
// The choice is the workstation's: [config] language in config.ini, else
// the system's locale (Chinese, or no language at all as in the C locale,
// keeps Chinese; any other language takes English). Stored data never
// changes with the language.
namespace Language {

inline const QString kChinese = QStringLiteral("zh_CN");
inline const QString kEnglish = QStringLiteral("en");

// kChinese or kEnglish for a locale.
QString fromLocale(const QLocale& locale);
// kChinese or kEnglish for the settings file; an unknown value counts as
// not set.
QString configured(const IniFile& settings);
// Keeps the choice for the next start; false when the file could not be
// written.
bool setConfigured(IniFile& settings, const QString& code);

// Installs the translators of `code` (the program's own and Qt's), replacing
// those installed before, and makes its locale the default. False when the
// program's translation could not be loaded (the interface stays Chinese).
bool install(const QString& code);
// The language installed last (kChinese before any).
QString current();

} // namespace Language
