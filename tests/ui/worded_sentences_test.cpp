// The model's sentences with values, worded by the window in the language it speaks: the step Undo and
// Redo name, why a file could not be opened, where a read stopped and the line the transfer leaves in
// the status bar, the write question's target and the lines of a comparison, here in German.
#include "model/document/DocumentLifecycle.h"
#include "model/edit/DocumentComparison.h"
#include "model/history/EditStep.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/SpokenLanguage.h"
#include "tests/support/TransferWindowFixture.h"
#include "ui/main/CompareCommands.h"

#include <QLabel>
#include <QStatusBar>

namespace larkspur {
namespace {

using test::ChannelRecord;
using test::PromptKind;

// German from before the window is made, so that it is built in German as on a German desktop.
struct SpeaksGerman {
    test::SpokenLanguageScope spoken{"de"};
};

class WordedSentences : private SpeaksGerman, public test::TransferWindowFixture {};

TEST_F(WordedSentences, UndoAndRedoNameTheirStepInTheWindowsLanguage)
{
    Prepare([](Document&) {});
    const struct {
        EditStep step;
        const char* undo;
        const char* redo;
    } cases[] = {
        {PasteStep(), "&Rückgängig: Einfügen", "&Wiederholen: Einfügen"},
        {ChannelStoredStep(12), "&Rückgängig: Kanal 012", "&Wiederholen: Kanal 012"},
        {ChangeChannelsStep(20), "&Rückgängig: 20 Kanäle ändern", "&Wiederholen: 20 Kanäle ändern"},
        {ReadFromRadioStep("600"), "&Rückgängig: Aus dem Funkgerät lesen", "&Wiederholen: Aus dem Funkgerät lesen"},
    };
    int channel = 0;
    for (const auto& c : cases) {
        ++channel;
        Session().Apply(c.step, [channel](Document& d) {
            d.channels.SetRecord(channel, ChannelSide::Receive, ChannelRecord('0', channel, 7'000'000));
        });
        EXPECT_EQ(Item("Undo1")->text(), QString::fromUtf8(c.undo));
        Trigger("Undo1");
        EXPECT_EQ(Item("Redo1")->text(), QString::fromUtf8(c.redo));
        Trigger("Redo1");
    }
    while (Item("Undo1")->isEnabled())
        Trigger("Undo1");
    EXPECT_EQ(Item("Undo1")->text(), QStringLiteral("&Rückgängig"));
}

TEST_F(WordedSentences, AFileThatCannotBeOpenedSaysWhyInTheWindowsLanguage)
{
    const QString missing = Path(QStringLiteral("fehlt.lkp"));
    prompts.ExpectOpenFile(missing);
    prompts.Expect(PromptKind::Error);
    Trigger("Open1");
    EXPECT_TRUE(prompts.Done());
    // The first text is the open dialog's shown name, the last the message.
    EXPECT_EQ(prompts.Texts().last(),
              QStringLiteral("Fehler beim Öffnen der Datei.\n\nDie Datei „%1“ existiert nicht.").arg(missing));
}

TEST_F(WordedSentences, AReadThatStopsSaysWhereAndTheStatusBarSaysHowItEnded)
{
    line.listening = false;
    prompts.Expect(PromptKind::Error);
    Trigger("ReadAll1");
    EXPECT_TRUE(prompts.Done());
    EXPECT_EQ(prompts.Texts().value(0), QStringLiteral("Zeitüberschreitung bei der Kommunikation.\n\n"
                                                       "Das Dokument ist unverändert. Das Lesen endete vor dem "
                                                       "ersten Kanal."));
    // "Alles lesen nach 2.0 s fehlgeschlagen: ...", with the time the read took.
    const QString summary = readWindow->summary();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Alles lesen nach "))) << summary.toStdString();
    EXPECT_TRUE(summary.endsWith(QStringLiteral(" s fehlgeschlagen: das Funkgerät hat nicht geantwortet")))
        << summary.toStdString();
    bool shown = false;
    for (const QLabel* panel : Window().statusBar()->findChildren<QLabel*>())
        shown = shown || panel->toolTip() == summary;
    EXPECT_TRUE(shown) << "not in the status bar: " << summary.toStdString();
}

TEST_F(WordedSentences, TheWriteQuestionSaysWhatGoesWhereInTheWindowsLanguage)
{
    prompts.Expect(PromptKind::YesNo, PromptAnswer::No);
    Trigger("WriteMemory1");
    EXPECT_TRUE(prompts.Done());
    EXPECT_EQ(prompts.Texts().value(0),
              QStringLiteral("Möchten Sie die Daten in das Funkgerät schreiben?\nSpeicherkanäle an COM4, %1.")
                  .arg(QString::fromStdString(line.path())));
}

TEST_F(WordedSentences, TheComparisonListSpeaksTheWindowsLanguageAndKeepsTheRadiosWords)
{
    Prepare([](Document& d) {
        d.SetComment("Fieldday");
        d.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, {.lockOut = '0', .name = "RPT"}));
    });
    Document other;
    other.SetRadioType(Doc().RadioType());
    NewDocument(other);
    other.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, {.lockOut = '1', .name = "RPT"}));
    const QStringList lines = DifferenceTexts(CompareDocuments(Doc(), other), Doc().Market());
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Kommentar: Fieldday → (leer)"),
                                  QStringLiteral("Kanal 005: Sperren aus → ein")}));
}

}  // namespace
}  // namespace larkspur
