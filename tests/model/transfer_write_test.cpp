// Writing the radio on a virtual clock: the commands and their pacing, the band-group switching,
// what the radio holds afterwards, the refusals and every way a write can end early.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "model/document/Document.h"
#include "model/radio/WriteEngine.h"
#include "model/radio/WriteStop.h"
#include "sim/RadioModel.h"
#include "tests/support/TransferScript.h"

namespace larkspur {
namespace {

using test::ChannelRecord;
using test::Digits;
using test::kBurst;
using test::MenuAddresses;

// The body of a cleared channel record: forty-one '0' characters, which the clear helper in
// ChannelWrites sends after "MW0" and the three-digit channel number.
const std::string kClear = std::string(41, '0');

// A TransferRig over WriteEngine whose radio and document are set up so that a clean write sends
// exactly kPreparation, ChannelWrites() and MenuWrites() in that order.
struct WriteRig : test::TransferRig<WriteEngine> {
    WriteRig()
    {
        // With Menu B selected beforehand, a menu write must end by sending "MF1;" back, which
        // MenuWrites expects as its saved bank and the first test checks through menuBank().
        radio.receive("MF1;");  // the radio has Menu B selected
        // The radio holds channels the document does not: they must be cleared.
        for (int channel : {3, 150, 296})
            radio.setChannel(channel, 0, ChannelRecord('0', channel, 3'500'000));
        // Document: HF, then receive-only 120 MHz, a split channel on 145 MHz, a 460 MHz channel
        // straight after a cleared one, a program-scan edge (both sides), and 460 MHz after HF.
        const auto put = [this](int channel, long long hz) {
            // Only the receive side, marked '0', is set here; a channel given no record goes out
            // as a cleared channel.
            doc.channels.SetRecord(channel, ChannelSide::Receive, ChannelRecord('0', channel, hz));
        };
        put(0, 14'000'000);
        put(1, 120'000'000);
        put(2, 145'500'000);
        // Channel 2 gets a transmit side, marked '1', on another frequency, so both "MW0" and
        // "MW1" commands go out for it.
        doc.channels.SetRecord(2, ChannelSide::Transmit, ChannelRecord('1', 2, 144'900'000));
        put(4, 460'000'000);
        put(290, 7'000'000);
        doc.channels.SetRecord(290, ChannelSide::Transmit, ChannelRecord('1', 290, 7'200'000));
        put(297, 7'000'000);
        put(298, 460'000'000);
        // Every menu address of both banks, in Radio walk order, gets a value from "1" to "9":
        // bank 0 gives "1", "8", "6"… for i = 0, 1, 2, so neighbouring addresses and the two banks
        // hold different values.
        for (int bank = 0; bank < 2; ++bank) {
            MenuAddress at;
            int i = 0;
            do
                doc.menus.SetMenuValue(bank, at, std::to_string((i++ * 7 + bank) % 9 + 1));
            while (NextMenuAddress(at, MenuWalkKind::Radio));
        }
    }
};

// The commands every write sends before its first channel or menu command, whatever the mode;
// "SC0;FR0;" is a single transcript entry.
const std::vector<std::string> kPreparation{"TC 1;", kBurst,     "AI0;",  "ID;",      "TY;", "SB1;",
                                            "DC11;", "SC0;FR0;", "DC00;", "SC0;FR0;", "FT0;"};

// The channel commands of the rig's document, band-group commands included.
std::vector<std::string> ChannelWrites()
{
    // Every channel 0 to 299 appears once, as its record or as a clear, with a band-group command
    // only where a written channel needs the other group.
    std::vector<std::string> out;
    const auto clear = [&](int channel) { out.push_back("MW0" + Digits(channel, 3) + kClear + ";"); };
    const auto put = [&](char side, int channel, long long hz) {
        out.push_back("MW" + ChannelRecord(side, channel, hz) + ";");
    };
    put('0', 0, 14'000'000);
    // The preparation leaves DC00 in force, so the 120 MHz channel needs this switch while the HF
    // channel before it does not.
    out.push_back("DC11;");
    put('0', 1, 120'000'000);
    out.push_back("DC00;");  // 145 MHz lies between the VHF ranges
    put('0', 2, 145'500'000);
    put('1', 2, 144'900'000);
    clear(3);
    put('0', 4, 460'000'000);  // straight after a cleared channel: no band-group check
    for (int channel = 5; channel < 290; ++channel)
        clear(channel);
    put('0', 290, 7'000'000);
    put('1', 290, 7'200'000);
    // Channels 291 to 296 are cleared, 296 included, although the radio held a record of its own
    // there.
    for (int channel = 291; channel < 297; ++channel)
        clear(channel);
    put('0', 297, 7'000'000);
    // 297 and 298 are not separated by a cleared channel, so the 460 MHz channel is checked and
    // switches to DC11.
    out.push_back("DC11;");
    put('0', 298, 460'000'000);
    // Channel 299 is cleared; counted as 0 Hz it needs DC00 again before its clear goes out.
    out.push_back("DC00;");  // an empty channel reads as 0 Hz
    clear(299);
    // The channel phase ends with one more "DC00;".
    out.push_back("DC00;");
    return out;
}

// The expected menu phase: query the bank, select Menu A and send "TC 1;" with the preset burst,
// write each value, repeat for Menu B, then send back `savedBank` followed by ';'.
std::vector<std::string> MenuWrites(const Document& doc, const std::string& savedBank)
{
    std::vector<std::string> out{"MF;", "MF0;", "TC 1;", kBurst};
    for (int bank = 0; bank < 2; ++bank) {
        if (bank == 1)
            out.insert(out.end(), {"MF1;", "TC 1;", kBurst});
        MenuAddress at;
        // The i-th address string is paired with the i-th address of the Radio walk, so each EX
        // command carries the document's value for that same place.
        for (const auto& address : MenuAddresses()) {
            out.push_back("EX" + address + doc.menus.GetMenuValue(bank, at) + ";");
            NextMenuAddress(at, MenuWalkKind::Radio);
        }
    }
    out.push_back(savedBank + ";");
    return out;
}

TEST(WriteTransfer, EachModeSendsItsSequenceAndTheRadioHoldsTheDocument)
{
    // Each mode case states whether channels and menus are written and the progress range the
    // write must reach.
    for (const test::ModeCase& c : test::kModeCases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        WriteRig rig;
        // A copy of the radio taken before the write, so a write without channels can be shown to
        // leave every receive side as it was.
        const RadioModel before = rig.radio;
        EXPECT_EQ(rig.Transfer(c.mode), TransferResult::Completed);

        std::vector<std::string> expected = kPreparation;
        if (c.channels) {
            const auto channels = ChannelWrites();
            expected.insert(expected.end(), channels.begin(), channels.end());
        }
        if (c.menus) {
            const auto menus = MenuWrites(rig.doc, "MF1");
            expected.insert(expected.end(), menus.begin(), menus.end());
        }
        EXPECT_EQ(rig.line.Commands(), expected);
        // The progress bar's maximum and its final value both equal the mode's range, so a
        // completed write ends full.
        EXPECT_EQ(rig.line.progressMax, c.range);
        EXPECT_EQ(rig.line.progress, c.range);
        EXPECT_TRUE(rig.line.messages.empty());
        EXPECT_FALSE(rig.line.portOpen);
        // After a completed write the port is closed and no timer is left running.
        EXPECT_FALSE(rig.line.AnyTimerRunning());

        for (int channel = 0; channel < 300; ++channel) {
            SCOPED_TRACE(channel);
            if (c.channels) {
                EXPECT_EQ(rig.radio.channel(channel, 0),
                          rig.doc.channels.Record(channel, ChannelSide::Receive));
                EXPECT_EQ(rig.radio.channel(channel, 1),
                          rig.doc.channels.Record(channel, ChannelSide::Transmit));
            } else {
                // In a menu-only write only the receive side is compared with the copy.
                EXPECT_EQ(rig.radio.channel(channel, 0), before.channel(channel, 0));
            }
        }
        if (c.menus) {
            EXPECT_EQ(rig.radio.menuBank(), 1) << "the saved bank selection is restored";
            for (int bank = 0; bank < 2; ++bank) {
                MenuAddress at;
                do {
                    EXPECT_EQ(rig.radio.menuValue(bank, at), rig.doc.menus.GetMenuValue(bank, at))
                        << "the document's own value comes after the preset burst: " << bank << " "
                        << MenuValueAddress(at);
                } while (NextMenuAddress(at, MenuWalkKind::Radio));
            }
        }
        // Channel 2's transmit side is the one record set apart in the rig, so it shows the
        // document keeps its split after the write.
        EXPECT_EQ(rig.doc.channels.Record(2, ChannelSide::Transmit), ChannelRecord('1', 2, 144'900'000))
            << "a write leaves the document alone";
    }
}

TEST(WriteTransfer, EveryCommandWaitsItsPauseAndTheWholeWriteTakesTheirSum)
{
    WriteRig rig;
    ASSERT_EQ(rig.Transfer(TransferMode::All), TransferResult::Completed);
    const auto& t = rig.line.transcript;
    // The gap between each transcript entry and the next is the pause taken after the earlier
    // command.
    std::vector<long> gaps;
    for (std::size_t i = 1; i < t.size(); ++i)
        gaps.push_back(t[i].at - t[i - 1].at);
    // "ID;", "TY;" and "MF;" are answered at once; "SB1;" waits 500 ms; every other command 50 ms.
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const std::string& before = t[i].bytes;
        // A command the engine waits on for an answer moves on once it comes; others wait a fixed
        // time, 500 ms after "SB1;" and 50 ms otherwise.
        const long expected = (before == "ID;" || before == "TY;" || before == "MF;") ? 0
                              : before == "SB1;"                                      ? 500
                                                                                      : 50;
        EXPECT_EQ(gaps[i], expected) << i << " after " << before;
    }
    // The write ends only when the last command's 50 ms pause is over, so its length is the sum of
    // every pause.
    EXPECT_EQ(rig.line.now - t.back().at, 50) << "the window closes after the last pause";
}

TEST(WriteTransfer, BandGroupFollowsTheReceiveRanges)
{
    struct Case {
        long long hz;
        const char* group;  // the band-group command in force when the channel goes out
    };
    // Each range includes its lower and excludes its upper edge.
    const Case cases[] = {{14'000'000, "DC00;"},  {118'000'000, "DC11;"}, {141'999'999, "DC11;"},
                          {142'000'000, "DC00;"}, {145'000'000, "DC00;"}, {152'000'000, "DC11;"},
                          {174'000'000, "DC00;"}, {200'000'000, "DC11;"}, {300'000'000, "DC11;"},
                          {419'999'999, "DC11;"}, {420'000'000, "DC00;"}, {450'000'000, "DC11;"},
                          {460'000'000, "DC11;"}, {512'000'000, "DC00;"}, {1'240'000'000, "DC00;"}};
    WriteRig rig;
    // Clearing every channel first leaves only the fifteen cases, on channels 0 to 14, as written
    // records.
    for (int channel = 0; channel < 300; ++channel)
        rig.doc.channels.ClearChannel(channel);
    // Consecutive channels, none empty, so every one passes the band-group check.
    int channel = 0;
    for (const Case& c : cases) {
        rig.doc.channels.SetRecord(channel, ChannelSide::Receive, ChannelRecord('0', channel, c.hz));
        ++channel;
    }
    ASSERT_EQ(rig.Transfer(TransferMode::Memory), TransferResult::Completed);
    // The preparation's "DC11;" then "DC00;" pass through here too, so DC00 is in force when
    // channel 0 goes out.
    std::string group;
    channel = 0;
    std::vector<std::string> switches;
    for (const std::string& command : rig.line.Commands()) {
        if (command == "DC00;" || command == "DC11;") {
            // A band-group command equal to the one already in force is recorded as a repeat,
            // which the expectation below forbids.
            if (group == command)
                switches.push_back("repeated " + command);
            group = command;
        }
        // Both records and clears start with "MW0"; the scan stops at channel 15, the first clear,
        // so commands after it are not examined.
        if (command.rfind("MW0", 0) == 0) {
            if (channel == static_cast<int>(std::size(cases)))
                break;
            EXPECT_EQ(group, cases[channel].group) << cases[channel].hz;
            ++channel;
        }
    }
    EXPECT_TRUE(switches.empty()) << "a channel in the group in force sends no band-group command";
    // Both an empty record text and one whose last character is not a digit are expected to need
    // band group one.
    EXPECT_TRUE(NeedsBandGroupOne(""));
    EXPECT_TRUE(NeedsBandGroupOne("0000000000x"));
}

TEST(WriteTransfer, EmptyMenuValuesGoOutAsNothingOrOneBlank)
{
    WriteRig rig;
    // Menu 07 emptied sends nothing after its address, while the emptied 28 sub 2 and 45 entry 13
    // each send a single blank before the ';'.
    rig.doc.menus.SetMenuValue(0, MenuAddress{.menu = 7}, "");
    rig.doc.menus.SetMenuValue(0, MenuAddress{.menu = 28, .sub = 2}, "");
    rig.doc.menus.SetMenuValue(0, MenuAddress{.menu = 45, .entry = 13}, "");
    ASSERT_EQ(rig.Transfer(TransferMode::Menu), TransferResult::Completed);
    const auto commands = rig.line.Commands();
    for (const char* expected : {"EX0070000;", "EX0280300 ;", "EX0450131 ;"})
        EXPECT_NE(std::find(commands.begin(), commands.end(), expected), commands.end()) << expected;
}

TEST(WriteTransfer, RadioOfAnotherFamilyIsRefusedButAThirdCharacterDifferenceIsNot)
{
    struct Case {
        const char* radioType;
        const char* documentType;
        TransferResult result;
    };
    // Types that agree with the document's in the first two characters pass, with the third
    // different or missing; a one-character type or another pair of leading characters is refused.
    for (const Case c :
         {Case{"601", "600", TransferResult::Completed}, Case{"60", "600", TransferResult::Completed},
          Case{"682", "600", TransferResult::InvalidRadio}, Case{"700", "600", TransferResult::InvalidRadio},
          Case{"6", "600", TransferResult::InvalidRadio}}) {
        SCOPED_TRACE(c.radioType);
        WriteRig rig;
        rig.radio.setType(c.radioType);
        rig.doc.SetRadioType(c.documentType);
        EXPECT_EQ(rig.Transfer(TransferMode::Menu), c.result);
        if (c.result == TransferResult::InvalidRadio) {
            EXPECT_EQ(rig.line.messages,
                      std::vector<std::string>{"The radio is invalid.\nPlease check and try again."});
            // The refusal comes on the "TY;" answer, so it is the last command and nothing of the
            // document follows.
            EXPECT_EQ(rig.line.Commands().back(), "TY;") << "nothing is written after the checks fail";
            EXPECT_FALSE(rig.line.portOpen);
        }
    }
}

TEST(WriteTransfer, WrongIdentityIsRefused)
{
    WriteRig rig;
    // The radio answers "ID;" with an identity other than the expected one, so the write stops on
    // that command.
    rig.radio.setIdentity("018");
    EXPECT_EQ(rig.Transfer(TransferMode::All), TransferResult::InvalidRadio);
    EXPECT_EQ(rig.line.Commands().back(), "ID;");
}

TEST(WriteTransfer, OnlyAnswersThatEchoTheirCommandAreTaken)
{
    // Noise in front of an answer and a burst behind it are dropped: the write goes on as on a
    // clean line.
    for (const RadioFaults& f :
         {RadioFaults{.noisePrefix = "TY", .noise = "\x01"}, test::BurstAfter("ID", "TY600;"),
          RadioFaults{.noisePrefix = "MF", .noise = "F;"}}) {
        WriteRig rig;
        rig.radio.setFaults(f);
        EXPECT_EQ(rig.Transfer(TransferMode::Menu), TransferResult::Completed) << f.noise << f.burstExtra;
    }
    // An answer without the echo of its command ends the write before anything more is sent.
    for (const char* command : {"ID;", "TY;", "MF;"}) {
        WriteRig rig;
        // "019;" lacks the two letters of the command it answers, which is taken as an unexpected
        // answer to that command.
        rig.replaced[command] = "019;";
        EXPECT_EQ(rig.Transfer(TransferMode::All), TransferResult::UnexpectedAnswer);
        EXPECT_EQ(rig.line.Commands().back(), command);
        // The message names the command by its first two characters, e.g. "ID".
        EXPECT_EQ(rig.line.messages, std::vector<std::string>{"The radio sent an unexpected answer to " +
                                                              std::string(command, 2) + "."});
        EXPECT_FALSE(rig.line.portOpen);
    }
}

TEST(WriteTransfer, AnswerTimeoutAtEachWaitingStep)
{
    for (const char* silent : {"ID", "TY", "MF"}) {
        SCOPED_TRACE(silent);
        WriteRig rig;
        // The radio ignores the named command, so the engine waits its full 2000 ms for the answer
        // before ending with a timeout.
        rig.radio.setFaults(test::SilentTo(silent));
        EXPECT_EQ(rig.Transfer(TransferMode::All), TransferResult::TimedOut);
        EXPECT_EQ(rig.line.messages, std::vector<std::string>{"Communication timeout error."});
        EXPECT_EQ(rig.line.Commands().back(), std::string(silent) + ";");
        EXPECT_EQ(rig.line.now - rig.line.transcript.back().at, 2000);
        EXPECT_FALSE(rig.line.portOpen);
    }
}

TEST(WriteTransfer, TextTheRadioCannotTakeRefusesTheWriteBeforeAnythingIsSent)
{
    struct Case {
        TransferMode mode;
        int channel;                 // -1: none
        // The table gives entry before sub, while the MenuAddress built below takes sub before
        // entry: {0, 45, 3, 0} is menu 45 entry 3.
        int bank, menu, entry, sub;  // bank -1: none
        const char* text;
        const char* message;  // nullptr: the write goes ahead
    };
    // A channel's text counts only in a mode that writes channels and a menu value's only in one
    // that writes menus; e.g. Menu B menu 28 sub 2 is named "28C" and menu 45 entry 3 "45A".
    const Case cases[] = {
        {TransferMode::All, 12, -1, 0, 0, 0, "AB;MW0",
         "Channel 012 holds a character the radio cannot take."},
        {TransferMode::Memory, 7, -1, 0, 0, 0, "A\x01",
         "Channel 007 holds a character the radio cannot take."},
        {TransferMode::Menu, 12, -1, 0, 0, 0, "AB;MW0", nullptr},
        {TransferMode::All, -1, 0, 45, 3, 0, "1;2", "Menu A 45A holds a character the radio cannot take."},
        {TransferMode::Menu, -1, 1, 28, 0, 2, "\n", "Menu B 28C holds a character the radio cannot take."},
        {TransferMode::Menu, -1, 1, 7, 0, 0, ";", "Menu B 07 holds a character the radio cannot take."},
        {TransferMode::Memory, -1, 1, 7, 0, 0, ";", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "goes ahead");
        WriteRig rig;
        if (c.channel >= 0) {
            rig.doc.channels.SetRecord(c.channel, ChannelSide::Receive,
                                       ChannelRecord('0', c.channel, 7'000'000, "N"));
            rig.doc.channels.SetRecord(c.channel, ChannelSide::Transmit,
                                       ChannelRecord('1', c.channel, 7'000'000, c.text));
        }
        if (c.bank >= 0)
            rig.doc.menus.SetMenuValue(c.bank, MenuAddress{.menu = c.menu, .sub = c.sub, .entry = c.entry},
                                       c.text);
        const TransferResult result = rig.Transfer(c.mode);
        if (c.message) {
            EXPECT_EQ(result, TransferResult::Refused);
            EXPECT_EQ(rig.line.messages, std::vector<std::string>{c.message});
            // A refused write never opens the port and sends nothing at all.
            EXPECT_FALSE(rig.line.everOpened);
            EXPECT_TRUE(rig.line.transcript.empty());
        } else {
            EXPECT_EQ(result, TransferResult::Completed);
        }
    }
}

TEST(WriteTransfer, SerialFailureWhileWritingShowsItsMessageAndWaitsForCancel)
{
    WriteRig rig;
    rig.line.writeError = "Too much write data";
    // The line fails on the command at index 20, so only the twenty before it reach the
    // transcript.
    rig.line.writeErrorAt = 20;
    rig.engine.start(TransferMode::All);
    rig.line.Run();
    EXPECT_EQ(rig.line.messages, std::vector<std::string>{"Too much write data"});
    // After the failure the engine shows the message and stays open with no timer, until a cancel
    // ends it.
    EXPECT_TRUE(rig.engine.awaitingCancel());
    EXPECT_FALSE(rig.line.AnyTimerRunning()) << "no timer runs after the failed write";
    EXPECT_FALSE(rig.line.closedWith.has_value());
    EXPECT_EQ(rig.line.transcript.size(), 20u);
    const long stalledAt = rig.line.now;
    rig.line.At(stalledAt + 1000, [&] { rig.engine.cancel(); });
    rig.line.Run();
    EXPECT_EQ(rig.line.closedWith, TransferResult::CommError);
    // The cancel comes at stalledAt + 1000 and the write closes 300 ms later, at stalledAt + 1300,
    // sending nothing more.
    EXPECT_EQ(rig.line.now, stalledAt + 1300);
    EXPECT_FALSE(rig.line.portOpen);
    EXPECT_EQ(rig.line.transcript.size(), 20u);
}

TEST(WriteTransfer, CancelEndsAtTheNextPauseEndOrAfterTheCancelDelay)
{
    {
        // During the channel phase: the pending pause ends the write, nothing more is sent.
        WriteRig rig;
        rig.line.At(2000, [&] { rig.engine.cancel(); });
        ASSERT_EQ(rig.Transfer(TransferMode::All), TransferResult::Cancelled);
        const long lastAt = rig.line.transcript.back().at;
        EXPECT_LE(lastAt, 2000);
        // A cancel in the channel phase sends nothing more; the write ends when the pending 50 ms
        // pause after the last command runs out.
        EXPECT_EQ(rig.line.now, lastAt + 50);
        EXPECT_FALSE(rig.line.portOpen);
    }
    {
        // While "MF;" waits for an answer that never comes.
        WriteRig rig;
        rig.radio.setFaults(test::SilentTo("MF"));
        long askedAt = -1;
        rig.line.At(1500, [&] {
            askedAt = rig.line.transcript.back().at;
            rig.engine.cancel();
        });
        ASSERT_EQ(rig.Transfer(TransferMode::Menu), TransferResult::Cancelled);
        EXPECT_EQ(rig.line.Commands().back(), "MF;");
        // The cancel comes before the 2000 ms answer timeout, so the write ends as cancelled
        // without a timeout message.
        EXPECT_LT(1500 - askedAt, 2000);
        // Cancelled at 1500 while waiting, the write closes 300 ms later, at 1800.
        EXPECT_EQ(rig.line.now, 1800);
        EXPECT_TRUE(rig.line.messages.empty());
        EXPECT_EQ(rig.line.refreshes, 0) << "a write redraws nothing";
    }
}

TEST(WriteTransfer, StoppedInTheLongPauseTheNextWriteKeepsItUntilTheBandGroupCommand)
{
    WriteRig rig;
    // "SB1;" at 150 would pause until 650; the cancel at 200 closes the write 300 ms later, at
    // 500.
    rig.line.At(200, [&] { rig.engine.cancel(); });  // "SB1;" goes out at 150
    ASSERT_EQ(rig.Transfer(TransferMode::Memory), TransferResult::Cancelled);
    EXPECT_EQ(rig.line.Commands().back(), "SB1;");
    EXPECT_EQ(rig.line.now, 500) << "the cancel timer ends it before the long pause does";

    rig.line.transcript.clear();
    const long start = rig.line.now;
    ASSERT_EQ(rig.Transfer(TransferMode::Memory), TransferResult::Completed);
    const auto& t = rig.line.transcript;
    // In the next write the long pause holds after each command up to the band-group command: the
    // gaps after "TC 1;", the burst and "AI0;" are all 500 ms.
    EXPECT_EQ(t[1].at - t[0].at, 500);
    EXPECT_EQ(t[2].at - t[1].at, 500);
    EXPECT_EQ(t[3].at - t[2].at, 500);
    EXPECT_EQ(t[7].at - t[6].at, 50) << "after DC11; the pause is short again";
    // The second write starts at once, at the time the first one ended.
    EXPECT_EQ(t[0].at, start);
}

TEST(WriteTransfer, AnswersToSetCommandsAreDroppedBeforeTheNextQuestion)
{
    // A radio that answers every command it has no answer for with a stray one of its own, and
    // the empty menu 07 set, which carries the bytes of a menu read. None of it may reach the
    // identity check, the type check or the bank query.
    for (const long delay : {0L, 10L}) {
        WriteRig rig;
        rig.line.answerDelayMs = delay;
        rig.doc.menus.SetMenuValue(0, MenuAddress{.menu = 7}, "");
        // The fault makes the radio follow each command it does not answer with a stray answer of
        // its own, starting from "MF0;".
        rig.radio.setFaults(test::GarbageAfterUnanswered("MF0;"));
        EXPECT_EQ(rig.Transfer(TransferMode::All), TransferResult::Completed) << delay;
        EXPECT_EQ(rig.radio.menuBank(), 1);
        EXPECT_EQ(rig.line.Commands().back(), "MF1;");
    }
}

TEST(WriteTransfer, RadioHangingUpMidTransferLeavesWhatWasWritten)
{
    WriteRig rig;
    // No answer is awaited between the type check and "MF;", so the hang-up shows only when "MF;"
    // goes unanswered.
    rig.radio.setFaults(test::HangUpAfter(100));  // the write needs no answer before "MF;"
    ASSERT_EQ(rig.Transfer(TransferMode::All), TransferResult::TimedOut);
    EXPECT_EQ(rig.line.Commands().back(), "MF;");
    EXPECT_EQ(rig.line.messages, std::vector<std::string>{"Communication timeout error."});
}

// The number of the write that sends the first command starting with `prefix` in a whole write of
// the rig's document in `mode`.
std::size_t WriteNumberOf(const std::string& prefix, TransferMode mode)
{
    // A separate clean write of the same document and mode, whose commands give the index to fail
    // on.
    WriteRig whole;
    EXPECT_EQ(whole.Transfer(mode), TransferResult::Completed);
    const auto commands = whole.line.Commands();
    const auto it = std::find_if(commands.begin(), commands.end(),
                                 [&](const std::string& c) { return c.starts_with(prefix); });
    EXPECT_NE(it, commands.end()) << prefix;
    // The zero-based index, used as writeErrorAt, makes the write of that very command fail, so it
    // never reaches the radio.
    return static_cast<std::size_t>(it - commands.begin());
}

// Plays a write whose serial line fails on the command starting with `prefix`, to its end by Cancel.
void FailOn(WriteRig& rig, const std::string& prefix, TransferMode mode)
{
    // The first Run stops where the failed write leaves the engine waiting; the second runs the
    // cancel to the close.
    rig.line.writeError = "Communication Write Error  ErrorMask=5";
    rig.line.writeErrorAt = WriteNumberOf(prefix, mode);
    rig.engine.start(mode);
    rig.line.Run();
    rig.engine.cancel();
    rig.line.Run();
    ASSERT_EQ(rig.line.closedWith, TransferResult::CommError);
}

TEST(WriteTransfer, AStoppedWriteSaysWhereTheRadioStandsFromWhatItHadSent)
{
    const struct {
        TransferMode mode;
        std::string failsOn;  // the command whose write fails
        int nextChannel;      // the first channel the radio does not hold from the document
        std::string want;
    } cases[] = {
        {TransferMode::All, "TC 1;", 0, "The radio was not changed."},
        {TransferMode::All, "SB1;", 0, "The radio was not changed."},
        {TransferMode::Memory, "MW0000", 0, "The radio was not changed."},
        {TransferMode::All, "MW0150", 150,
         "The radio holds the document's channels 000 to 149; from channel 150 on it keeps what it held before."},
        {TransferMode::Memory, "MW1002", 2,
         "The radio holds the document's channels 000 to 001; from channel 002 on it keeps what it held before. "
         "Of channel 002 only the receive side was written."},
        {TransferMode::All, "MF;", 300,
         "The radio holds the document's channels 000 to 299; from Menu A row 00 on it keeps what it held before."},
        {TransferMode::Menu, "EX0260000", 0,
         "The radio holds the document's Menu A up to row 25; from Menu A row 26 on it keeps what it held before."},
        {TransferMode::Menu, "MF1;", 0,
         "The radio holds the document's Menu A; from Menu B row 00 on it keeps what it held before."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failsOn);
        WriteRig rig;
        const RadioModel before = rig.radio;
        FailOn(rig, c.failsOn, c.mode);
        EXPECT_EQ(English(RadioStandText(rig.engine.reach())), c.want);
        // What the paragraph says is what the radio holds (the half-written channel aside).
        for (int channel = 0; channel < 300; ++channel) {
            // Channels before nextChannel hold the document's receive side; later ones keep their
            // old contents.
            if (channel < c.nextChannel) {
                EXPECT_EQ(rig.radio.channel(channel, 0), rig.doc.channels.Record(channel, ChannelSide::Receive))
                    << channel;
            } else if (channel > c.nextChannel || !rig.engine.reach().receiveSideOnly) {
                EXPECT_EQ(rig.radio.channel(channel, 0), before.channel(channel, 0)) << channel;
            }
        }
    }
}

TEST(WriteTransfer, AWriteFromTheChannelWhereOneStoppedCompletesTheRadio)
{
    for (const TransferMode mode : {TransferMode::All, TransferMode::Memory}) {
        SCOPED_TRACE(static_cast<int>(mode));
        WriteRig rig;
        // The write fails on channel 290's transmit side, after its receive side went out, so 290
        // is where the next write must start.
        FailOn(rig, "MW1290", mode);
        const auto from = ResumeChannel(rig.engine.reach());
        ASSERT_EQ(from, 290);
        EXPECT_EQ(rig.radio.channel(290, 0), rig.doc.channels.Record(290, ChannelSide::Receive))
            << "the receive side went out";
        // Channel 296 held a record of the radio's own, which the stopped write never cleared.
        EXPECT_NE(rig.radio.channel(296, 0), "") << "a channel of the radio's own, not reached";

        // Without the failure the resumed write runs to completion.
        rig.line.writeError.reset();
        rig.line.transcript.clear();
        rig.engine.setFirstChannel(*from);
        ASSERT_EQ(rig.Transfer(mode), TransferResult::Completed);
        // The opening and the preparation again, then channel 290 on; nothing before it.
        const auto commands = rig.line.Commands();
        ASSERT_GT(commands.size(), kPreparation.size());
        EXPECT_TRUE(std::equal(kPreparation.begin(), kPreparation.end(), commands.begin()));
        // Right after the preparation comes channel 290's receive side; channels 0 to 289 are not
        // sent again.
        EXPECT_EQ(commands[kPreparation.size()], "MW" + ChannelRecord('0', 290, 7'000'000) + ";");
        EXPECT_EQ(rig.line.progress, rig.line.progressMax);
        for (int channel = 0; channel < 300; ++channel) {
            EXPECT_EQ(rig.radio.channel(channel, 0), rig.doc.channels.Record(channel, ChannelSide::Receive))
                << channel;
            EXPECT_EQ(rig.radio.channel(channel, 1), rig.doc.channels.Record(channel, ChannelSide::Transmit))
                << channel;
        }
        EXPECT_EQ(rig.engine.reach().firstChannel, 290);
        // The first channel holds for one write only.
        rig.line.transcript.clear();
        ASSERT_EQ(rig.Transfer(mode), TransferResult::Completed);
        // The next write starts from channel 0 again, showing setFirstChannel applied to one write
        // only.
        EXPECT_EQ(rig.engine.reach().firstChannel, 0);
        EXPECT_EQ(rig.line.Commands()[kPreparation.size()], "MW" + ChannelRecord('0', 0, 14'000'000) + ";");
    }
}

}  // namespace
}  // namespace larkspur
