/*
 * Reads and stores the language choice and reads the desktop's languages through an
 * EnvironmentReader passed in, so any set of variables can be supplied. ChooseLanguage combines
 * the two: a stored language the program speaks wins, otherwise the first desktop entry whose
 * language part the program speaks, otherwise "en".
 */
#include "link/language/LanguageChoice.h"

#include "link/settings/Settings.h"

namespace larkspur {
namespace {

const QString kLanguageKey = QStringLiteral("Language");

// "de_DE.UTF-8@euro" -> "de"
QString LanguagePart(const QString& localeName)
{
    // Splitting also at '-' and lowercasing lets "pt-BR" give "pt" and "DE" match "de".
    QString language = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return language.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

bool IsPlainC(const QString& localeName)
{
    const QString base = localeName.section(QLatin1Char('.'), 0, 0);
    // An empty name, which is what MessageLocale returns when none of the three variables is set,
    // counts as plain C. "C.UTF-8" counts too, because only the part before '.' is compared.
    return base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX");
}

// The first set one of LC_ALL, LC_MESSAGES and LANG, as the C library picks the message locale.
QString MessageLocale(const EnvironmentReader& environment)
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

}  // namespace

const QStringList& ProgramLanguages()
{
    static const QStringList languages{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("de"),
                                       QStringLiteral("fr"), QStringLiteral("ja")};
    return languages;
}

QString LoadLanguageSetting()
{
    const QString stored = ReadSetting(kLanguageKey);
    // An empty or unknown stored value falls back to kSystemLanguage.
    return ProgramLanguages().contains(stored) ? stored : kSystemLanguage;
}

void SaveLanguageSetting(const QString& choice) { WriteSetting(kLanguageKey, choice); }

EnvironmentReader ProcessEnvironment()
{
    return [](const char* name) { return qEnvironmentVariable(name); };
}

QStringList DesktopLanguages(const EnvironmentReader& environment)
{
    const QString messageLocale = MessageLocale(environment);
    QStringList languages;
    if (!IsPlainC(messageLocale)) {
        // LANGUAGE entries come first and the message locale is appended after them. For example,
        // LANGUAGE=fr:de with LANG=es_ES gives fr, de, es_ES.
        for (const QString& entry : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
            languages << entry;
        languages << messageLocale;
    }
    return languages;
}

QString DesktopLocaleName(const EnvironmentReader& environment)
{
    const QString messageLocale = MessageLocale(environment);
    if (IsPlainC(messageLocale))
        return {};
    return messageLocale;
}

QString ChooseLanguage(const QString& choice, const QStringList& desktopLanguages)
{
    // A stored choice the program does not speak is ignored, and the desktop languages decide as
    // they would for "System".
    if (choice != kSystemLanguage && ProgramLanguages().contains(choice))
        return choice;
    for (const QString& localeName : desktopLanguages) {
        const QString language = LanguagePart(localeName);
        if (ProgramLanguages().contains(language))
            return language;
    }
    return QStringLiteral("en");
}

}  // namespace larkspur
