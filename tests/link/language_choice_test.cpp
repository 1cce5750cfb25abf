// The language the program speaks: the stored choice, or the desktop's as gettext reads the
// environment, English where the program has no catalogue.
#include "link/language/LanguageChoice.h"
#include "tests/support/TempSettings.h"

#include <QMap>
#include <gtest/gtest.h>

namespace larkspur {
namespace {

EnvironmentReader FakeEnvironment(const QMap<QString, QString>& values)
{
    return [values](const char* name) { return values.value(QString::fromLatin1(name)); };
}

TEST(LanguageChoice, FollowsTheDesktopAsGettextDoes)
{
    const struct {
        QMap<QString, QString> environment;
        const char* language;
    } cases[] = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "es_MX.UTF-8"}}, "es"},
        {{{"LANG", "fr_CA"}}, "fr"},
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "it_IT.UTF-8"}}, "en"},  // no catalogue: English
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "ja"},
        // LANGUAGE lists the wanted languages in order; the first the program speaks wins.
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it:es:de"}}, "es"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it"}}, "de"},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "fr_BE@euro"}}, "fr"},
        // A C locale turns LANGUAGE off.
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, "en"},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}}, "en"},
        {{{"LANGUAGE", "de"}}, "en"},
    };
    for (const auto& c : cases) {
        const QStringList desktop = DesktopLanguages(FakeEnvironment(c.environment));
        EXPECT_EQ(ChooseLanguage(kSystemLanguage, desktop), QString::fromLatin1(c.language))
            << desktop.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(LanguageChoice, TheStoredChoiceOverridesTheDesktop)
{
    const QStringList german{QStringLiteral("de_DE.UTF-8")};
    EXPECT_EQ(ChooseLanguage(QStringLiteral("ja"), german), "ja");
    EXPECT_EQ(ChooseLanguage(QStringLiteral("en"), german), "en");
    EXPECT_EQ(ChooseLanguage(kSystemLanguage, german), "de");

    test::TempSettings settings;
    EXPECT_EQ(LoadLanguageSetting(), kSystemLanguage);  // nothing stored yet
    SaveLanguageSetting(QStringLiteral("fr"));
    EXPECT_EQ(LoadLanguageSetting(), "fr");
    EXPECT_EQ(test::TempSettings::Stored(QStringLiteral("Language")), "fr");
    // A value the program never writes counts as the desktop's language.
    test::TempSettings::Store(QStringLiteral("Language"), QStringLiteral("klingon"));
    EXPECT_EQ(LoadLanguageSetting(), kSystemLanguage);
}

TEST(LanguageChoice, TheDesktopLocaleNamesItsTerritory)
{
    EXPECT_EQ(DesktopLocaleName(FakeEnvironment({{"LANG", "es_ES.UTF-8"}})), "es_ES.UTF-8");
    EXPECT_EQ(DesktopLocaleName(FakeEnvironment({{"LANG", "es_ES.UTF-8"}, {"LC_ALL", "de_AT"}})), "de_AT");
    EXPECT_EQ(DesktopLocaleName(FakeEnvironment({{"LANG", "C.UTF-8"}})), "");
    EXPECT_EQ(DesktopLocaleName(FakeEnvironment({})), "");
}

}  // namespace
}  // namespace larkspur
