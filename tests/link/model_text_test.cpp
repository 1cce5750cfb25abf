// The model's sentences as the window words them: the catalogues translate the English source
// texts, so each source must be exactly the model's constant, every sentence the model makes must be
// one the window knows, and without a catalogue the window shows the model's English as larkspur-cli
// prints it. With a catalogue, the values go where the translation puts them.
#include "link/text/ModelText.h"

#include "model/backup/RadioBackups.h"
#include "model/channeleditor/EditorState.h"
#include "model/document/Document.h"
#include "model/document/DocumentLifecycle.h"
#include "model/edit/DocumentComparison.h"
#include "model/history/EditStep.h"
#include "model/radio/ReadStop.h"
#include "model/radio/TransferSummary.h"
#include "model/radio/WriteStop.h"
#include "model/radio/WriteTarget.h"
#include "tests/support/ChannelRecord.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace larkspur {
namespace {

TEST(ModelText, EachSourceIsTheModelsOwnEnglishSentence)
{
    std::set<std::string_view> seen;
    for (const auto& [model, source] : ModelSentences()) {
        EXPECT_EQ(model, std::string_view(source));
        EXPECT_TRUE(seen.insert(model).second) << "listed twice: " << model;
        EXPECT_EQ(ModelText(model).toStdString(), model);  // no catalogue installed: English
    }
    // A text that is none of the model's sentences is shown as it stands.
    EXPECT_EQ(ModelText("Kanal 012 \xc3\xa4").toStdString(), "Kanal 012 \xc3\xa4");
    EXPECT_EQ(ModelText(kFrequencyRoundedNotice), "Frequency is rounded.");
}

bool Known(std::string_view wording)
{
    for (const auto& [model, source] : ModelSentences())
        if (model == wording)
            return true;
    return false;
}

// Every wording in `sentence` and its values that the window would not find to translate.
void CollectUnknown(const Sentence& sentence, std::vector<std::string>& unknown)
{
    if (!sentence.wording.empty() && !Known(sentence.wording))
        unknown.emplace_back(sentence.wording);
    for (const Sentence& value : sentence.values)
        CollectUnknown(value, unknown);
}

// A sample of every kind of sentence with values, reaching each of their wordings.
std::vector<Sentence> SentencesOfEveryKind()
{
    std::vector<Sentence> all;
    for (const EditStep& step :
         {CutStep(), PasteStep(), DeleteStep(), SortStep(), ImportCsvStep(), InsertEmptyChannelStep(),
          DeleteAndMoveUpStep(), MoveUpStep(), MoveDownStep(), ChangeChannelsStep(1), ChangeChannelsStep(7),
          ChannelStoredStep(12), MenuValueStep(0, 0, {.menu = 0}), MenuValueStep(1, 0, {.menu = 0}),
          CommentStep(), ReadFromRadioStep("600")})
        all.push_back(step.name);

    const std::string path = "/home/op/100%1 radio.lkp";
    for (const std::errc failure :
         {std::errc::no_such_file_or_directory, std::errc::permission_denied, std::errc::no_space_on_device,
          std::errc::read_only_file_system, std::errc::is_a_directory, std::errc::invalid_argument,
          std::errc::io_error}) {
        all.push_back(SaveFailureReason(std::make_error_code(failure), path));
        all.push_back(OpenFailureReason(std::make_error_code(failure), path));
    }
    all.push_back(NoChannelDataReason(path));
    // A backup with no folder to go to, and one whose folder lies under a file.
    all.push_back(KeepBackup(Document{}, TransferMode::All, false, "", {}).reason);
    all.push_back(KeepBackup(Document{}, TransferMode::All, false, "/dev/null/backups", {}).reason);

    for (const TransferDirection direction : {TransferDirection::Read, TransferDirection::Write})
        for (const TransferMode mode : {TransferMode::All, TransferMode::Memory, TransferMode::Menu})
            for (const TransferResult result :
                 {TransferResult::Completed, TransferResult::Cancelled, TransferResult::TimedOut,
                  TransferResult::InvalidRadio, TransferResult::UnexpectedAnswer, TransferResult::PortInvalid,
                  TransferResult::CommError, TransferResult::Refused})
                all.push_back(TransferSummary(direction, mode, result, 1.5));

    for (const Step step : {Step::kNone, Step::kReceiveSide, Step::kSelectBankA, Step::kSelectBankB})
        for (const TransferMode mode : {TransferMode::All, TransferMode::Menu}) {
            TransferState stoppedAt;
            stoppedAt.step = step;
            stoppedAt.counter = 51;
            all.push_back(DocumentUnchangedParagraph(stoppedAt, mode));
        }

    for (const WriteReach& reach :
         {WriteReach{.mode = TransferMode::All},
          WriteReach{.mode = TransferMode::Memory, .receiveSideOnly = true, .anythingSent = true},
          WriteReach{.mode = TransferMode::All, .nextChannel = 150, .anythingSent = true},
          WriteReach{.mode = TransferMode::All,
          .nextChannel = 300,
          .menuValuesSent = 110 + 66,
          .anythingSent = true},
          WriteReach{.mode = TransferMode::Menu, .menuValuesSent = 110, .anythingSent = true},
          WriteReach{
              .mode = TransferMode::All, .nextChannel = 300, .menuValuesSent = 220, .anythingSent = true},
          WriteReach{.mode = TransferMode::Menu, .menuValuesSent = 28, .anythingSent = true}})
        all.push_back(RadioStandText(reach));

    for (const TransferMode mode : {TransferMode::All, TransferMode::Memory, TransferMode::Menu})
        all.push_back(WriteTargetLine(mode, "COM1", "/dev/ttyUSB0"));

    // Two documents that differ in the comment, a channel in use in one of them, every field of another
    // and both menu banks.
    Document before, after;
    before.SetComment("Field day");
    after.channels.SetRecord(4, ChannelSide::Receive, test::ChannelRecord('0', 4));
    before.channels.SetRecord(5, ChannelSide::Receive, test::ChannelRecord('0', 5));
    before.channels.SetRecord(5, ChannelSide::Transmit, test::ChannelRecord('1', 5));
    const test::RecordFields changed{.frequency = "00145500000",
                                     .mode = '4',
                                     .lockOut = '1',
                                     .toneType = '2',
                                     .toneNumber = "09",
                                     .ctcssNumber = "10",
                                     .dcsCode = "001",
                                     .reverse = '1',
                                     .shift = '3',
                                     .offset = "000700000",
                                     .step = "02",
                                     .group = '1',
                                     .name = "RPT"};
    after.channels.SetRecord(5, ChannelSide::Receive, test::ChannelRecord('0', 5, changed));
    after.channels.SetRecord(5, ChannelSide::Transmit, test::ChannelRecord('1', 5, changed));
    // Records that differ beyond the name's seven characters.
    after.channels.SetRecord(6, ChannelSide::Receive, test::ChannelRecord('0', 6, {.name = "ABCDEFG"}) + "X");
    before.channels.SetRecord(6, ChannelSide::Receive,
                              test::ChannelRecord('0', 6, {.name = "ABCDEFG"}) + "Y");
    for (const int bank : {0, 1})
        after.menus.SetMenuValue(bank, MenuAddress{.menu = 0}, "1");
    for (const DocumentDifference& difference : CompareDocuments(before, after))
        all.push_back(difference.LineSentence());
    return all;
}

TEST(ModelText, EverySentenceWithValuesIsOneTheWindowTranslatesAndWordsAsTheCommandLineDoes)
{
    for (const Sentence& sentence : SentencesOfEveryKind()) {
        const std::string english = English(sentence);
        SCOPED_TRACE(english);
        std::vector<std::string> unknown;
        CollectUnknown(sentence, unknown);
        EXPECT_TRUE(unknown.empty()) << "not in the window's table: " << unknown.front();
        EXPECT_EQ(ModelText(sentence).toStdString(), english);  // no catalogue installed: English
    }
}

// A catalogue that turns every wording around its values: "[%2|%1]" for "%1 ... %2", so that the test
// sees each value go where the translation puts it.
class ReversingCatalogue : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (std::string_view(context) != "larkspur::ModelText")
            return {};
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("%1: %2, %3"))
            return QStringLiteral("[%3|%2|%1]");
        if (text == QStringLiteral("Channel %1"))
            return QStringLiteral("Kanal %1");
        if (text == QStringLiteral("No such file: \"%1\"."))
            return QStringLiteral("Datei „%1“ fehlt.");
        return text.toUpper();
    }
};

TEST(ModelText, TheValuesGoWhereTheTranslationPutsThemEachWordedInTurn)
{
    ReversingCatalogue catalogue;
    ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
    const struct {
        Sentence sentence;
        const char* shown;
    } cases[] = {
        {ChannelStoredStep(7).name, "Kanal 007"},
        // The values are worded too (the command, what moved, the time), and a number stays a number.
        {TransferSummary(TransferDirection::Read, TransferMode::All, TransferResult::Completed, 38.61),
         "[38.6 S|300 CHANNELS, BOTH MENUS|READ ALL]"},
        // A file's name is put in as it stands, even when it looks like a placeholder.
        {OpenFailureReason(std::make_error_code(std::errc::no_such_file_or_directory), "/tmp/%2 and %1.lkp"),
         "Datei „/tmp/%2 and %1.lkp“ fehlt."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModelText(c.sentence).toStdString(), c.shown);
    QCoreApplication::removeTranslator(&catalogue);
}

}  // namespace
}  // namespace larkspur
