/*
 * Chooses and installs the interface language, one of two codes. The installed translators are
 * kept in file-level unique_ptrs, so each install first removes and frees the previous ones. The
 * ini value under [config] language is normalised, and the system locale decides when that value
 * is blank or unrecognised. English loads the program's embedded translation. Chinese, which is
 * also the fallback when that load fails, keeps the program's own texts and adds Qt's translation
 * when it is found.
 */
#include "platform/Language.h"

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

QString g_current = Language::kChinese;
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

QString normalised(const QString& value)
{
    // Accepts tags in any case with '-' or '_': 'en-GB' and 'EN_us' give English, 'zh-TW' gives
    // Chinese, and anything else gives an empty string.
    const QString v = value.trimmed().toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
    if (v == QLatin1String("en") || v.startsWith(QLatin1String("en_")) ||
        v == QLatin1String("english"))
        return Language::kEnglish;
    if (v == QLatin1String("zh") || v.startsWith(QLatin1String("zh_")) ||
        v == QLatin1String("chinese"))
        return Language::kChinese;
    return QString();
}

void removeTranslators()
{
    for (std::unique_ptr<QTranslator>* t : {&g_program, &g_qt}) {
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    }
}

} // namespace

namespace Language {

QString fromLocale(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
    // The C locale and an unspecified language count as Chinese, the language of the program's
    // texts as written.
    case QLocale::C:
    case QLocale::AnyLanguage:
        return kChinese;
    default:
        return kEnglish;
    }
}

QString configured(const IniFile& settings)
{
    const QString chosen =
        normalised(settings.readString(QStringLiteral("config"), QStringLiteral("language")));
    return chosen.isEmpty() ? fromLocale(QLocale::system()) : chosen;
}

bool setConfigured(IniFile& settings, const QString& code)
{
    return settings.writeString(QStringLiteral("config"), QStringLiteral("language"), code);
}

bool install(const QString& code)
{
    removeTranslators();
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool ok = true;
    if (code == kEnglish) {
        auto program = std::make_unique<QTranslator>();
        if (program->load(QStringLiteral(":/i18n/contract_en.qm"))) {
            QCoreApplication::installTranslator(program.get());
            g_program = std::move(program);
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            g_current = kEnglish;
            return true;
        }
        // A failed English load falls through to Chinese, but install still reports false.
        ok = false;
    }
    // Chinese: the program's texts as written, Qt's own (standard buttons,
    // context menus of edit fields) from Qt's translation when installed.
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), translations)) {
        QCoreApplication::installTranslator(qt.get());
        g_qt = std::move(qt);
    }
    g_current = kChinese;
    return ok;
}

QString current()
{
    return g_current;
}

} // namespace Language
