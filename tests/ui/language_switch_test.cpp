// Help > Switch Application Language keeps the choice for the next start; the catalogues of the
// chosen language load, and a language without one leaves the program in English.
#include "ui/common/ProgramLanguage.h"
#include "ui/main/LanguageDialog.h"
#include "tests/support/MainWindowFixture.h"

#include <QComboBox>

namespace larkspur {
namespace {

using test::PromptKind;
using test::TempSettings;

class LanguageSwitch : public test::MainWindowFixture {};

TEST_F(LanguageSwitch, TheChoiceIsKeptForTheNextStartAndSaidSo)
{
    const struct {
        const char* stored;  // before, "" for nothing stored
        const char* picked;  // the language box's data chosen; nullptr = Cancel
        const char* kept;    // the setting afterwards
        bool told;           // whether the user is told it applies from the next start
    } cases[] = {
        {"", "de", "de", true},
        {"de", "System", "System", true},
        {"fr", "fr", "fr", false},     // OK without a change
        {"ja", nullptr, "ja", false},  // Cancel
    };
    for (const auto& c : cases) {
        TempSettings::Store(QStringLiteral("Language"), QString::fromLatin1(c.stored));
        QString selectedAtStart;
        onModal = [&](QDialog& dialog) {
            auto* languages = dialog.findChild<QComboBox*>(QStringLiteral("LanguageBox"));
            selectedAtStart = languages->currentData().toString();
            if (!c.picked)
                return int(QDialog::Rejected);
            languages->setCurrentIndex(languages->findData(QString::fromLatin1(c.picked)));
            return int(QDialog::Accepted);
        };
        if (c.told)
            prompts.Expect(PromptKind::Inform);
        Trigger("SwitchLanguage1");
        EXPECT_EQ(shownModal.back(), "LanguageForm");
        EXPECT_EQ(selectedAtStart, *c.stored ? QString::fromLatin1(c.stored) : QStringLiteral("System"))
            << c.stored;
        EXPECT_EQ(TempSettings::Stored(QStringLiteral("Language")), c.kept) << c.stored;
    }
    EXPECT_EQ(prompts.Texts().value(0), "LARKSPUR speaks the chosen language from its next start on.");
}

TEST_F(LanguageSwitch, TheBoxOffersTheDesktopsLanguageAndEachLanguageInItsOwnWords)
{
    LanguageDialog dialog;
    QStringList shown;
    for (int i = 0; i < dialog.languageBox()->count(); ++i)
        shown << dialog.languageBox()->itemText(i);
    EXPECT_EQ(shown, (QStringList{"System", "English", "Español", "Deutsch", "Français", "日本語"}));
}

TEST(ProgramLanguage, CatalogueLoadsAndAMissingOneLeavesEnglish)
{
    for (const char* language : {"es", "de", "fr", "ja"}) {
        EXPECT_TRUE(SpeakLanguage(QString::fromLatin1(language))) << language;
        EXPECT_EQ(SpokenLanguage(), language);
    }
    EXPECT_FALSE(SpeakLanguage(QStringLiteral("it")));
    EXPECT_EQ(SpokenLanguage(), "en");
    EXPECT_TRUE(SpeakLanguage(QStringLiteral("en")));
    EXPECT_EQ(SpokenLanguage(), "en");
}

}  // namespace
}  // namespace larkspur
