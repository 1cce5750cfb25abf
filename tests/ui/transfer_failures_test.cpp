// What the window leaves when the radio does not give it what it asked for, through the real read
// and write windows and the simulated radio behind a pseudo-terminal: a read that stops (silence,
// hang-up, Cancel, another radio, in either menu bank) leaves the document as it was and says how
// far it got; Verify After Writing and Compare With Radio read the radio into a copy and list what
// differs, or say why they could not, and leave the document, its caption and its history alone.
#include "model/edit/RadioComparison.h"
#include "model/history/DocumentContent.h"
#include "model/memory/GridRows.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/TransferWindowFixture.h"
#include "ui/memory/ChannelGrid.h"

#include <functional>
#include <optional>
#include <vector>

namespace larkspur {
namespace {

using test::ChannelRecord;
using test::PromptKind;
using test::SimulatedRadioLine;
using test::TempSettings;

using TransferFailuresTest = test::TransferWindowFixture;

const QString kTimeout = QStringLiteral("Communication timeout error.\n\nThe document is unchanged. ");
const QString kInvalidRadio =
    QStringLiteral("The radio is invalid.\nPlease check and try again.\n\nThe document is unchanged. ");

TEST_F(TransferFailuresTest, AReadThatStopsLeavesTheDocumentAsItWasAndSaysHowFarItGot)
{
    struct Case {
        const char* situation;
        const char* item;
        // Sets the radio up; `during` is the read window's runner, for a fault that comes mid-read.
        std::function<void(SimulatedRadioLine&, TransferRunner& during, QObject& row)> arrange;
        TransferResult result;
        QString message;  // empty: none
    };
    // The radio stops listening once the read's progress has reached `position`.
    const auto silentFrom = [](int position) {
        return [position](SimulatedRadioLine& l, TransferRunner& during, QObject& row) {
            QObject::connect(&during, &TransferRunner::progressChanged, &row,
                             [&l, position](int at) { l.listening = at < position; });
        };
    };
    const auto faults = [](RadioFaults f) {
        return [f](SimulatedRadioLine& l, TransferRunner&, QObject&) { l.radio.setFaults(f); };
    };
    const Case cases[] = {
        {"a radio that never answers", "ReadAll1",
         [](SimulatedRadioLine& l, TransferRunner&, QObject&) { l.listening = false; }, TransferResult::TimedOut,
         kTimeout + "The read stopped before the first channel."},
        {"a radio that falls silent at channel 051", "ReadMemory1", faults({.silentPrefix = "MR0051"}),
         TransferResult::TimedOut, kTimeout + "The read stopped at channel 051 of 300."},
        // The radio hangs up after the 30th command, the receive side of channel 009: its transmit side
        // gets no answer.
        {"a radio that hangs up", "ReadMemory1", faults({.hangUpAfter = 30}), TransferResult::TimedOut,
         kTimeout + "The read stopped at channel 009 of 300."},
        {"Cancel", "ReadMemory1",
         [this](SimulatedRadioLine&, TransferRunner&, QObject& row) { CancelAt(readWindow, 102, &row); },
         TransferResult::Cancelled, QString()},
        {"another radio", "ReadMemory1",
         [](SimulatedRadioLine& l, TransferRunner&, QObject&) { l.radio.setIdentity("020"); },
         TransferResult::InvalidRadio, kInvalidRadio + "The read stopped before the first channel."},
        {"another radio, reading the menus", "ReadMenu1",
         [](SimulatedRadioLine& l, TransferRunner&, QObject&) { l.radio.setIdentity("020"); },
         TransferResult::InvalidRadio, kInvalidRadio + "The read stopped before the first menu."},
        {"a radio that falls silent in Menu A", "ReadMenu1", silentFrom(40), TransferResult::TimedOut,
         kTimeout + "The read stopped in Menu A."},
        {"a radio that falls silent in Menu B", "ReadAll1", silentFrom(kProgressMemory + 150),
         TransferResult::TimedOut, kTimeout + "The read stopped in Menu B."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        // A line of its own for each row: a radio that hung up has dropped its line.
        SimulatedRadioLine own;
        const test::ScopedDeviceMap ownDevice("COM4", own.path());
        QObject row;
        cancelled_ = false;
        for (int channel = 0; channel < 300; ++channel) {
            own.radio.setChannel(channel, 0, ChannelRecord('0', channel, 14'000'000 + channel * 1000));
            own.radio.setChannel(channel, 1, ChannelRecord('1', channel, 14'500'000 + channel * 1000));
        }
        own.radio.setMenuValue(0, MenuAddress{.menu = 1}, "1");
        own.radio.setMenuValue(1, MenuAddress{.menu = 1}, "1");
        // An opened file with an edit of its own: changed, with a step to undo.
        Prepare([&](Document& d) {
            d.channels.ClearAllChannels();
            d.channels.SetRecord(10, ChannelSide::Receive, ChannelRecord('0', 10, 7'050'000));
            d.menus.SetMenuValue(0, MenuAddress{.menu = 1}, "0");
            d.SetFileName("/tmp/club.lkp");
        });
        Edit([](Document& d) { d.channels.SetRecord(11, ChannelSide::Receive, ChannelRecord('0', 11, 7'060'000)); });
        const DocumentContent before = ContentOf(Doc());
        const QString caption = Window().windowTitle();
        const QString undoName = Item("Undo1")->text();
        c.arrange(own, readWindow->runner(), row);

        // Not saved first: the read starts from the changed document.
        prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No);
        if (!c.message.isEmpty())
            prompts.Expect(PromptKind::Error);
        prompts.ClearShown();
        Trigger(c.item);
        EXPECT_TRUE(prompts.Done());

        EXPECT_EQ(readWindow->result(), c.result);
        EXPECT_FALSE(readWindow->isVisible());
        EXPECT_FALSE(readWindow->runner().port().isOpen());
        EXPECT_EQ(ContentOf(Doc()), before);
        EXPECT_EQ(Window().windowTitle(), caption);
        EXPECT_EQ(Doc().FileName(), "/tmp/club.lkp");
        EXPECT_TRUE(Doc().Changed());
        EXPECT_EQ(Item("Undo1")->text(), undoName);
        EXPECT_EQ(Window().channelGrid()->cellText(0, kRxFrequencyColumn), "");
        const QStringList texts = prompts.Texts();
        EXPECT_EQ(texts.mid(1), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // The edit before the read is still the one to undo.
        Trigger("Undo1");
        EXPECT_FALSE(Doc().channels.InUse(11));
        EXPECT_TRUE(Doc().channels.InUse(10));
    }
}

TEST_F(TransferFailuresTest, VerifyAfterWritingIsASettingOffAtFirst)
{
    EXPECT_TRUE(Item("VerifyAfterWriting1")->isCheckable());
    EXPECT_FALSE(Item("VerifyAfterWriting1")->isChecked());
    Item("VerifyAfterWriting1")->trigger();
    EXPECT_EQ(TempSettings::Stored("VerifyAfterWriting"), "1");
    Item("VerifyAfterWriting1")->trigger();
    EXPECT_EQ(TempSettings::Stored("VerifyAfterWriting"), "0");
    // Off, a completed write is only a write: no read follows it.
    onModal = [](QDialog&) { return int(QDialog::Accepted); };
    prompts.Expect(PromptKind::YesNo, PromptAnswer::Yes);
    Trigger("WriteMemory1");
    EXPECT_EQ(shownModal, std::vector<QString>{"WriteForm"});
    EXPECT_EQ(prompts.Shown().size(), 1u);
}

TEST_F(TransferFailuresTest, VerifyAndCompareListWhatTheRadioHoldsOrSayWhyTheyCouldNot)
{
    enum class Command { Verify, Compare };
    // How the write before a verification is made: for real through the write window, or stood in for
    // by a radio that already holds the document (where only the read-back matters), or not at all.
    enum class Write { Real, StoodIn, None };
    struct Case {
        const char* situation;
        Command command;
        Write write;
        // The radio as the command finds it; `doc` is the document (what the write leaves, unless the
        // radio drops some of it).
        std::function<void(SimulatedRadioLine&, const Document& doc)> radio;
        bool cancelTheRead;
        std::vector<QString> windows;     // the transfer windows shown
        std::vector<PromptKind> prompts;  // after the write's question
        QString summary;                  // the last prompt's text
        const char* onlyLine;             // the start of the list's only line; nullptr: no list
        const char* statusStarts;         // the last status panel, or nullptr for an empty one
        const char* statusEnds;
    };
    // The document's contents in the radio, as a write leaves them.
    const auto holding = [](SimulatedRadioLine& l, const Document& doc) {
        for (int channel = 0; channel < 300; ++channel) {
            l.radio.setChannel(channel, 0, doc.channels.Record(channel, ChannelSide::Receive));
            l.radio.setChannel(channel, 1, doc.channels.Record(channel, ChannelSide::Transmit));
        }
    };
    const auto withoutChannel6 = [&holding](SimulatedRadioLine& l, const Document& doc) {
        holding(l, doc);
        l.radio.setChannel(6, 0, "");
    };
    const auto dropping6 = [](SimulatedRadioLine& l, const Document&) {
        RadioFaults faults;
        faults.dropWriteChannel = 6;
        l.radio.setFaults(faults);
    };
    const auto anotherRadio = [](SimulatedRadioLine& l, const Document&) { l.radio.setIdentity("020"); };
    const auto unplugged = [](SimulatedRadioLine& l, const Document&) { l.pty.Close(); };
    const auto nothing = [](SimulatedRadioLine&, const Document&) {};
    const QString differences = QStringLiteral(
        "The radio does not hold what was written: 1 difference(s), each from the written value to the radio's:");
    const QString notVerified = QString::fromLatin1(kWriteNotVerified);
    const QString comparedDifferences = QStringLiteral(
        "1 difference(s) between the document and the radio, each from the document's value to the radio's:");
    using K = PromptKind;
    const Case cases[] = {
        {"Verify, a radio that stores every write", Command::Verify, Write::Real, nothing, false, {"WriteForm", "ReadForm"}, {K::Inform},
         "The radio holds what was written.", nullptr, "Write Memory: 300 channels, ", " s; verified"},
        {"Verify, a radio that drops channel 006", Command::Verify, Write::Real, dropping6, false,
         {"WriteForm", "ReadForm"}, {K::Differences}, differences, "channel 006:", "Write Memory: 300 channels, ", " s; 1 difference"},
        {"Verify, a read-back that fails", Command::Verify, Write::StoodIn, anotherRadio, false,
         {"WriteForm", "ReadForm"}, {K::Error, K::Warn}, notVerified, nullptr, "", "; not verified"},
        {"Verify, a read-back cancelled", Command::Verify, Write::StoodIn, holding, true,
         {"WriteForm", "ReadForm"}, {K::Warn}, notVerified,
         nullptr, "", "; not verified"},
        // The earlier verifications say nothing of a write that never started.
        {"Verify, no usable port", Command::Verify, Write::None, unplugged, false, {}, {K::Warn},
         "COM port is invalid.\nPlease check and try again.", nullptr, nullptr, nullptr},
        {"Compare, a radio that holds the document", Command::Compare, Write::None, holding, false,
         {"ReadForm"}, {K::Differences}, "The document and the radio hold the same.", nullptr, "Read All: 300 channels, both menus, ",
         " s"},
        {"Compare, a radio without channel 006", Command::Compare, Write::None, withoutChannel6, false,
         {"ReadForm"}, {K::Differences}, comparedDifferences, "channel 006:", "Read All: 300 channels, both menus, ", " s"},
        {"Compare, a read that fails", Command::Compare, Write::None, anotherRadio, false, {"ReadForm"}, {K::Error},
         kInvalidRadio + "The read stopped before the first channel.", nullptr, "Read All failed after ",
         " s: the radio is not one this program knows"},
        {"Compare, a read cancelled", Command::Compare, Write::None, holding, true, {"ReadForm"}, {}, QString(), nullptr,
         "Read All cancelled after ", " s"},
        {"Compare, no usable port", Command::Compare, Write::None, unplugged, false, {}, {K::Warn},
         "COM port is invalid.\nPlease check comport status.", nullptr, nullptr, nullptr},
    };
    Item("VerifyAfterWriting1")->trigger();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        SimulatedRadioLine own;
        const test::ScopedDeviceMap ownDevice("COM4", own.path());
        cancelled_ = false;
        Prepare([&](Document& d) {
            d.channels.ClearAllChannels();
            d.menus.LoadMenuDefaults(d.Market());
            d.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, 433'500'000, "UHF"));
            d.channels.SetRecord(6, ChannelSide::Receive, ChannelRecord('0', 6, 14'250'000, "HF"));
            d.SetFileName("/tmp/club.lkp");
        });
        own.radio.setType(Doc().RadioType());
        c.radio(own, Doc());
        const DocumentContent before = ContentOf(Doc());
        const QString caption = Window().windowTitle();
        QObject row;
        onModal = [&](QDialog& dialog) {
            if (&dialog == writeWindow && c.write == Write::StoodIn)
                return int(QDialog::Accepted);
            if (&dialog == readWindow && c.cancelTheRead)
                CancelAt(readWindow, 1, &row);
            return &dialog == readWindow || &dialog == writeWindow ? dialog.exec() : int(QDialog::Rejected);
        };
        shownModal.clear();
        prompts.ClearShown();
        // The write's question, once the port has passed its check.
        if (c.command == Command::Verify && c.write != Write::None)
            prompts.Expect(K::YesNo, PromptAnswer::Yes);
        for (const K kind : c.prompts)
            prompts.Expect(kind);

        Trigger(c.command == Command::Verify ? "WriteMemory1" : "CompareRadio1");

        EXPECT_TRUE(prompts.Done());
        EXPECT_EQ(shownModal, c.windows);
        if (!c.windows.empty()) {
            EXPECT_EQ(readWindow->mode(), c.command == Command::Verify ? TransferMode::Memory : TransferMode::All);
        }
        const std::vector<test::ShownPrompt>& shown = prompts.Shown();
        if (!c.summary.isEmpty()) {
            ASSERT_FALSE(shown.empty());
            EXPECT_TRUE(shown.back().text.startsWith(c.summary)) << shown.back().text.toStdString();
        }
        const bool listed = !shown.empty() && shown.back().kind == K::Differences;
        if (c.onlyLine) {
            ASSERT_TRUE(listed);
            ASSERT_EQ(shown.back().lines.size(), 1);
            EXPECT_TRUE(shown.back().lines[0].startsWith(QLatin1String(c.onlyLine)))
                << shown.back().lines[0].toStdString();
        } else if (listed) {
            EXPECT_TRUE(shown.back().lines.isEmpty());
        }
        const QString status = Window().panelText(3);
        if (c.statusStarts) {
            EXPECT_TRUE(status.startsWith(QLatin1String(c.statusStarts)) && status.endsWith(QLatin1String(c.statusEnds)))
                << status.toStdString();
        } else {
            EXPECT_EQ(status, "");
        }
        // The radio was read into a copy: the document, its caption and its history are untouched.
        EXPECT_EQ(ContentOf(Doc()), before);
        EXPECT_EQ(Window().windowTitle(), caption);
        EXPECT_FALSE(Doc().Changed());
        EXPECT_FALSE(Item("Undo1")->isEnabled());
    }
}

}  // namespace
}  // namespace larkspur
