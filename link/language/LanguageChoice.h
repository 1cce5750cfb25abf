#pragma once
// Which language the window program speaks: the one the user picked with Help > Switch Application
// Language, or else the desktop's (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as gettext reads
// them). A language the program has no catalogue for means English.
#include <QString>
#include <QStringList>
#include <functional>

namespace larkspur {

// The languages the program speaks, English first: "en", "es", "de", "fr", "ja".
const QStringList& ProgramLanguages();

// The stored choice: a language code of ProgramLanguages() or "System" (also when nothing is stored).
QString LoadLanguageSetting();
void SaveLanguageSetting(const QString& choice);
inline const QString kSystemLanguage = QStringLiteral("System");

// The environment as the program reads it: the value of a variable, empty when it is not set.
using EnvironmentReader = std::function<QString(const char* name)>;
EnvironmentReader ProcessEnvironment();

// The desktop's languages, most wanted first, as locale names ("de_DE.UTF-8", "fr"): the list of
// LANGUAGE, then the first set one of LC_ALL, LC_MESSAGES and LANG. A "C" or "POSIX" locale turns
// LANGUAGE off, as it does for every gettext program.
QStringList DesktopLanguages(const EnvironmentReader& environment);

// The desktop's own locale, with its territory where it names one ("es_ES.UTF-8"): the first set one
// of LC_ALL, LC_MESSAGES and LANG; empty for none, "C" or "POSIX".
QString DesktopLocaleName(const EnvironmentReader& environment);

// The language to speak: the stored choice unless it is "System", else the first desktop language
// the program speaks; "en" when none is.
QString ChooseLanguage(const QString& choice, const QStringList& desktopLanguages);

}  // namespace larkspur
