// Reading the radio on a virtual clock: the commands on the line, what lands in the document, the
// progress, and every way a read can end early.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "model/document/Document.h"
#include "model/radio/ReadEngine.h"
#include "model/radio/ReadStop.h"
#include "sim/RadioModel.h"
#include "tests/support/TransferScript.h"

namespace larkspur {
namespace {

using test::ChannelRecord;
using test::Digits;
using test::kBurst;
using test::MenuAddresses;

// Rig with a fixed radio: a handful of channels that cover simplex, split, equal sides and a scan
// edge, the type "682", and known values in both menu banks.
struct ReadRig : test::TransferRig<ReadEngine> {
    ReadRig()
    {
        // Channel 0 simplex, 5 split, 7 a transmit answer equal to receive, 295 a program-scan edge
        // whose sides agree, 299 split; everything else empty.
        radio.setChannel(0, 0, ChannelRecord('0', 0, 14'195'000, "HOME"));
        radio.setChannel(5, 0, ChannelRecord('0', 5, 145'500'000));
        radio.setChannel(5, 1, ChannelRecord('1', 5, 145'000'000));
        radio.setChannel(7, 0, ChannelRecord('0', 7, 430'000'000, "UHF"));
        radio.setChannel(7, 1, ChannelRecord('1', 7, 430'000'000, "UHF"));
        radio.setChannel(295, 0, ChannelRecord('0', 295, 50'000'000));
        radio.setChannel(299, 0, ChannelRecord('0', 299, 28'000'000));
        radio.setChannel(299, 1, ChannelRecord('1', 299, 29'000'000));
        radio.setType("682");
        // Every menu value is (i + bank) % 9 + 1, a digit from 1 to 9, so the banks differ. The
        // first address holds "1" in bank 0 and "2" in bank 1, which shows a mix-up of banks.
        for (int bank = 0; bank < 2; ++bank) {
            MenuAddress at;
            int i = 0;
            do
                radio.setMenuValue(bank, at, std::to_string((i++ + bank) % 9 + 1));
            while (NextMenuAddress(at, MenuWalkKind::Radio));
        }
        // Leaves Menu B selected on the radio, so the read must restore "MF1" at the end.
        radio.receive("MF1;");  // the radio has Menu B selected
    }
};

// Builds the opening commands that every read sends. An "SC0;" follows a group's "SC;" only when
// that group's scan state is not '0'; group 1 is asked before group 0.
std::vector<std::string> Preparation(const RadioModel& radio)
{
    std::vector<std::string> out{"TC 1;", kBurst, "AI0;", "ID;", "TY;", "DC11;", "SC;"};
    if (radio.scanState(1) != '0')
        out.push_back("SC0;");
    out.push_back("DC00;");
    out.push_back("SC;");
    if (radio.scanState(0) != '0')
        out.push_back("SC0;");
    return out;
}

// Each channel gets an "MR0" query, and the "MR1" query follows only when the receive side is not
// empty. A radio with 300 channels, 6 of them filled, thus gives 306 commands.
std::vector<std::string> ChannelReads(const RadioModel& radio)
{
    std::vector<std::string> out;
    for (int channel = 0; channel < 300; ++channel) {
        out.push_back("MR0" + Digits(channel, 3) + ";");
        if (!radio.channel(channel, 0).empty())
            out.push_back("MR1" + Digits(channel, 3) + ";");
    }
    return out;
}

// The menu part: ask the selected bank, pick bank A, prepare it, read every address, and do the
// same for bank B. It ends by sending the saved selection back.
std::vector<std::string> MenuReads(const std::string& savedBank)
{
    std::vector<std::string> out{"MF;", "MF0;", "TC 1;", kBurst};
    for (const auto& address : MenuAddresses())
        out.push_back("EX" + address + ";");
    out.insert(out.end(), {"MF1;", "TC 1;", kBurst});
    for (const auto& address : MenuAddresses())
        out.push_back("EX" + address + ";");
    out.push_back(savedBank + ";");
    return out;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

TEST(ReadTransfer, EachModeSendsItsSequenceFillsTheDocumentAndFillsTheProgress)
{
    // One pass per transfer mode; c.channels and c.menus say which parts the mode's command list
    // holds, and c.range is the progress total.
    for (const test::ModeCase& c : test::kModeCases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ReadRig rig;
        // Sets group 1 scanning so that the expected preparation includes one "SC0;".
        rig.radio.setScanState(1, '1');  // the VHF/UHF group scans, HF does not
        // A copy taken before the transfer, because the read changes the radio's scan state; the
        // expected commands and channel records come from this copy.
        const RadioModel before = rig.radio;
        // A channel record written to the document before the read, so that a Menu-only read can
        // be shown to leave channels alone.
        rig.doc.channels.SetRecord(100, ChannelSide::Receive, ChannelRecord('0', 100, 7'000'000));

        EXPECT_EQ(rig.Transfer(c.mode), TransferResult::Completed);

        std::vector<std::string> expected = Preparation(before);
        if (c.channels)
            Append(expected, ChannelReads(before));
        if (c.menus)
            Append(expected, MenuReads("MF1"));
        EXPECT_EQ(rig.line.Commands(), expected);
        // The progress maximum and the final progress must both equal the mode's range, so the bar
        // ends full.
        EXPECT_EQ(rig.line.progressMax, c.range);
        EXPECT_EQ(rig.line.progress, c.range);
        EXPECT_TRUE(rig.line.messages.empty());
        EXPECT_FALSE(rig.line.portOpen);
        EXPECT_FALSE(rig.line.AnyTimerRunning());
        EXPECT_EQ(rig.doc.RadioType(), "682");
        EXPECT_EQ(rig.radio.menuBank(), 1) << "the bank selection is back as it was";

        if (c.channels) {
            for (int channel = 0; channel < 300; ++channel) {
                EXPECT_EQ(rig.doc.channels.Record(channel, ChannelSide::Receive), before.channel(channel, 0))
                    << channel;
            }
            EXPECT_EQ(rig.doc.channels.Record(0, ChannelSide::Transmit), "") << "simplex";
            EXPECT_EQ(rig.doc.channels.Record(5, ChannelSide::Transmit), before.channel(5, 1)) << "split";
            // Channel 7's transmit answer repeats the receive record apart from its prefix, so the
            // document stores no transmit side for it.
            EXPECT_EQ(rig.doc.channels.Record(7, ChannelSide::Transmit), "")
                << "sides agree after the prefix";
            // Channel 295 has no transmit side on the radio, yet the document stores its receive
            // record with the first character replaced by '1'.
            EXPECT_EQ(rig.doc.channels.Record(295, ChannelSide::Transmit),
                      "1" + before.channel(295, 0).substr(1))
                << "program-scan edges keep both sides";
            EXPECT_EQ(rig.doc.channels.Record(299, ChannelSide::Transmit), before.channel(299, 1));
        } else {
            EXPECT_EQ(rig.doc.channels.Record(100, ChannelSide::Receive), ChannelRecord('0', 100, 7'000'000))
                << "a menu read leaves the channels alone";
        }

        if (c.menus) {
            for (int bank = 0; bank < 2; ++bank) {
                MenuAddress at;
                do {
                    // The radio's own values, as they stand after the preset burst.
                    EXPECT_EQ(rig.doc.menus.GetMenuValue(bank, at), rig.radio.menuValue(bank, at))
                        << bank << " " << MenuValueAddress(at);
                } while (NextMenuAddress(at, MenuWalkKind::Radio));
                // Menu 61 and menu 62 sub 4 must read "0" in both banks, whatever the walk filled
                // in.
                EXPECT_EQ(rig.doc.menus.GetMenuValue(bank, MenuAddress{.menu = 61}), "0");
                EXPECT_EQ(rig.doc.menus.GetMenuValue(bank, MenuAddress{.menu = 62, .sub = 4}), "0");
            }
        }
    }
}

TEST(ReadTransfer, NoScanStopWhenBothGroupsAreIdle)
{
    ReadRig rig;
    EXPECT_EQ(rig.Transfer(TransferMode::Memory), TransferResult::Completed);
    const auto commands = rig.line.Commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "SC0;"), 0);
}

TEST(ReadTransfer, PausesAreFiftyMillisecondsAndAnswersAreTakenAtOnce)
{
    ReadRig rig;
    ASSERT_EQ(rig.Transfer(TransferMode::Memory), TransferResult::Completed);
    const auto& t = rig.line.transcript;
    ASSERT_GE(t.size(), 5u);
    // Entries 0 and 1 are "TC 1;" and the burst; the 50 ms gap between them is the pause.
    EXPECT_EQ(t[1].at - t[0].at, 50);  // "TC 1;" then the burst
    // Entry 3 is "ID;" and entry 4 is "TY;". With answers arriving at once, the next command goes
    // out in the same virtual millisecond.
    EXPECT_EQ(t[4].at, t[3].at) << "TY; follows the identity answer at once";
}

TEST(ReadTransfer, AnswerTimeoutAtEveryWaitingStepEndsTheRead)
{
    struct Case {
        const char* silent;  // the command the radio leaves unanswered
        TransferMode mode;
    };
    // Each case silences one command, from the preparation, the channels, the bank query and
    // several menu addresses, in a mode that reaches it.
    for (const Case c :
         {Case{"ID", TransferMode::All}, Case{"TY", TransferMode::All}, Case{"SC", TransferMode::All},
          Case{"MR0005", TransferMode::Memory}, Case{"MR1005", TransferMode::Memory},
          Case{"MF", TransferMode::Menu}, Case{"EX0070000", TransferMode::Menu},
          Case{"EX0060200", TransferMode::Menu}, Case{"EX0280300", TransferMode::Menu},
          Case{"EX0500600", TransferMode::Menu}, Case{"EX0450131", TransferMode::Menu}}) {
        SCOPED_TRACE(c.silent);
        ReadRig rig;
        rig.radio.setFaults(test::SilentTo(c.silent));
        EXPECT_EQ(rig.Transfer(c.mode), TransferResult::TimedOut);
        EXPECT_EQ(rig.line.messages, std::vector<std::string>{"Communication timeout error."});
        EXPECT_FALSE(rig.line.portOpen);
        EXPECT_FALSE(rig.line.AnyTimerRunning());
        ASSERT_FALSE(rig.line.transcript.empty());
        const auto& last = rig.line.transcript.back();
        // rfind(prefix, 0) == 0 checks that the last bytes sent begin with the silenced command.
        // Nothing goes out after it.
        EXPECT_EQ(last.bytes.rfind(c.silent, 0), 0u) << last.bytes;
        // The read ends exactly 2000 ms after that command was sent: the answer timeout.
        EXPECT_EQ(rig.line.now - last.at, 2000);
    }
}

TEST(ReadTransfer, TimeoutKeepsWhatWasReadAndLeavesTheRestCleared)
{
    ReadRig rig;
    rig.radio.setFaults(test::SilentTo("MR1005"));
    // Channel 299 is seeded before the read but is never reached. Because it ends empty, the read
    // must clear the channels before filling them.
    rig.doc.channels.SetRecord(299, ChannelSide::Receive, ChannelRecord('0', 299, 7'000'000));
    ASSERT_EQ(rig.Transfer(TransferMode::All), TransferResult::TimedOut);
    EXPECT_EQ(rig.doc.channels.Record(0, ChannelSide::Receive), rig.radio.channel(0, 0));
    EXPECT_EQ(rig.doc.channels.Record(5, ChannelSide::Receive), rig.radio.channel(5, 0));
    EXPECT_EQ(rig.doc.channels.Record(299, ChannelSide::Receive), "");
}

TEST(ReadTransfer, WrongIdentityIsAnInvalidRadioAndChangesNothing)
{
    // Identities that are too short, not digits, too long or empty must all stop the read right
    // after "ID;".
    for (const char* identity : {"020", "X", "0190", ""}) {
        SCOPED_TRACE(identity);
        ReadRig rig;
        rig.radio.setIdentity(identity);
        rig.doc.channels.SetRecord(3, ChannelSide::Receive, ChannelRecord('0', 3, 7'000'000));
        EXPECT_EQ(rig.Transfer(TransferMode::All), TransferResult::InvalidRadio);
        EXPECT_EQ(rig.line.messages,
                  std::vector<std::string>{"The radio is invalid.\nPlease check and try again."});
        EXPECT_EQ(rig.line.Commands().back(), "ID;");
        // A fresh document reports "600", so this shows the type was never stored.
        EXPECT_EQ(rig.doc.RadioType(), "600");
        EXPECT_EQ(rig.doc.channels.Record(3, ChannelSide::Receive), ChannelRecord('0', 3, 7'000'000));
        EXPECT_FALSE(rig.line.portOpen);
    }
}

TEST(ReadTransfer, OverlongAnswersAreCutToWhatTheDocumentKeeps)
{
    {
        ReadRig rig;
        // An eight-character type answer is cut to its first four characters.
        rig.radio.setType("68212345");
        ASSERT_EQ(rig.Transfer(TransferMode::Menu), TransferResult::Completed);
        EXPECT_EQ(rig.doc.RadioType(), "6821");
    }
    for (const char* prefix : {"TY", "MR0000", "MR1005", "EX045"}) {
        SCOPED_TRACE(prefix);
        ReadRig rig;
        rig.radio.setFaults(test::LongAnswersTo(prefix));
        ASSERT_EQ(rig.Transfer(TransferMode::All), TransferResult::Completed);
        // With every listed answer made too long, the stored sizes stay within 4 characters for
        // the type, 49 for a channel side and 17 for a menu value.
        EXPECT_LE(rig.doc.RadioType().size(), 4u);
        for (int channel = 0; channel < 300; ++channel) {
            EXPECT_LE(rig.doc.channels.Record(channel, ChannelSide::Receive).size(), 49u);
            EXPECT_LE(rig.doc.channels.Record(channel, ChannelSide::Transmit).size(), 49u);
        }
        EXPECT_LE(rig.doc.menus.GetMenuValue(0, MenuAddress{.menu = 45, .entry = 19}).size(), 17u);
    }
}

TEST(ReadTransfer, NoiseAroundAnAnswerNeverReachesTheDocument)
{
    // Bytes in front of an answer, and answers nobody asked for right behind it, on every kind of
    // answer the read stores: the document ends as on a clean line, with the same commands sent.
    const RadioFaults faults[] = {
        {.noisePrefix = "MR0005", .noise = "\x01\xff"},
        {.noisePrefix = "MR1299", .noise = "MR;"},
        {.noisePrefix = "EX0450130", .noise = "E"},
        {.noisePrefix = "EX0620500", .noise = "EX0620400"},
        {.noisePrefix = "TY", .noise = "T"},
        {.noisePrefix = "MF", .noise = "zz"},
        {.noisePrefix = "ID", .noise = "I"},
        test::BurstAfter("ID", "TY600;"),
        test::BurstAfter("MR0000", "MR0001" + ChannelRecord('0', 1, 7'000'000).substr(4) + ";"),
        test::BurstAfter("EX0010000", "EX00200009;"),
    };
    // A clean read of the same rig; each faulty run must match its commands and document field by
    // field.
    ReadRig clean;
    ASSERT_EQ(clean.Transfer(TransferMode::All), TransferResult::Completed);
    for (const RadioFaults& f : faults) {
        SCOPED_TRACE(f.noisePrefix + f.burstPrefix);
        ReadRig rig;
        rig.radio.setFaults(f);
        ASSERT_EQ(rig.Transfer(TransferMode::All), TransferResult::Completed)
            << testing::PrintToString(rig.line.messages);
        EXPECT_EQ(rig.line.Commands(), clean.line.Commands());
        EXPECT_EQ(rig.doc.RadioType(), "682");
        for (int channel = 0; channel < 300; ++channel)
            for (const ChannelSide side : {ChannelSide::Receive, ChannelSide::Transmit})
                ASSERT_EQ(rig.doc.channels.Record(channel, side), clean.doc.channels.Record(channel, side))
                    << channel;
        for (int bank = 0; bank < 2; ++bank) {
            MenuAddress at;
            do
                ASSERT_EQ(rig.doc.menus.GetMenuValue(bank, at), clean.doc.menus.GetMenuValue(bank, at))
                    << MenuValueAddress(at);
            while (NextMenuAddress(at, MenuWalkKind::Radio));
        }
        // The saved bank selection is restored as "MF1" even when noise came with the "MF" answer.
        EXPECT_EQ(rig.radio.menuBank(), 1) << "the saved selection went back whole";
    }
}

TEST(ReadTransfer, AnswerThatDoesNotEchoItsCommandStopsTheReadAndStoresNothingOfIt)
{
    const std::string rx = ChannelRecord('0', 5, 145'500'000);
    std::string letterInFrequency = "MR" + rx + ";";
    // Swaps one byte of a fixed digit field for the letter 'O'.
    letterInFrequency[10] = 'O';
    struct Case {
        std::string command;
        std::string answer;
    };
    // Each row replaces the radio's answer to one command. Every one must end the read with
    // UnexpectedAnswer and a message that names the command without its ';'.
    const Case cases[] = {
        {"MR0005;", "MR0006" + rx.substr(4) + ";"},  // another channel's answer
        {"MR0004;", "MR0;"},                         // cut short before the channel number
        {"MR0005;", "R0005" + rx.substr(4) + ";"},   // the echo lost a byte
        {"MR0005;", letterInFrequency},              // a fixed field that is not digits
        {"MR0005;", "MR" + rx.substr(0, 30) + ";"},  // fixed fields cut short
        {"MR1005;", "MR1005" + rx.substr(4, 8) + "-" + rx.substr(13) + ";"},
        {"EX0450130;", "EX0450131" + std::string("9;")},
        {"TY;", "682;"},
        {"SC;", "0;"},
        {"MF;", "M1;"},
        {"ID;", "XX;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + " " + c.answer);
        ReadRig rig;
        rig.replaced[c.command] = c.answer;
        // Preset values that must survive: the type goes back to "682" only once a "TY" answer has
        // been accepted, and the menu value is never overwritten.
        rig.doc.SetRadioType("600");
        rig.doc.menus.SetMenuValue(0, MenuAddress{.menu = 45, .entry = 3}, "ABC");
        EXPECT_EQ(rig.Transfer(TransferMode::All), TransferResult::UnexpectedAnswer);
        // The echo is the command without its trailing ';', as the message quotes it.
        const std::string echo = c.command.substr(0, c.command.size() - 1);
        EXPECT_EQ(rig.line.messages,
                  std::vector<std::string>{"The radio sent an unexpected answer to " + echo + "."});
        EXPECT_EQ(rig.line.Commands().back(), c.command) << "nothing is sent after it";
        EXPECT_FALSE(rig.line.portOpen);
        EXPECT_FALSE(rig.line.AnyTimerRunning());
        EXPECT_EQ(rig.doc.channels.Record(4, ChannelSide::Receive), "");
        if (c.command == "MR0005;") {
            EXPECT_EQ(rig.doc.channels.Record(5, ChannelSide::Receive), "");
        }
        if (c.command == "MR1005;") {
            EXPECT_EQ(rig.doc.channels.Record(5, ChannelSide::Transmit), "");
        }
        EXPECT_EQ(rig.doc.menus.GetMenuValue(0, MenuAddress{.menu = 45, .entry = 3}), "ABC");
        EXPECT_EQ(rig.doc.RadioType(), c.command == "TY;" || c.command == "ID;" ? "600" : "682");
    }
}

TEST(ReadTransfer, ChannelAnswerOfTheEchoAloneCountsAsEmpty)
{
    ReadRig rig;
    // An answer that repeats only "MR0004;" is taken as an empty channel, so no transmit query
    // follows.
    rig.replaced["MR0004;"] = "MR0004;";
    ASSERT_EQ(rig.Transfer(TransferMode::Memory), TransferResult::Completed);
    EXPECT_EQ(rig.doc.channels.Record(4, ChannelSide::Receive), "");
    const auto commands = rig.line.Commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "MR1004;"), 0);
    // The progress still reaches 600, the same total as a full Memory read in the last test, so a
    // skipped "MR1" query still counts.
    EXPECT_EQ(rig.line.progress, 600);
}

TEST(ReadTransfer, AnswersThatComeLateOrInPiecesAreAssembled)
{
    struct Case {
        long delay;
        std::size_t piece;
        long gap;
    };
    // A 1900 ms delay sits just under the 2000 ms answer timeout. The other cases send the bytes
    // in pieces of 1, 3 or 30 bytes, spaced by gaps of 0, 40 or 1500 ms.
    for (const Case c : {Case{1900, 0, 0}, Case{0, 1, 0}, Case{5, 3, 40}, Case{0, 30, 1500}}) {
        SCOPED_TRACE(std::to_string(c.delay) + "/" + std::to_string(c.piece) + "/" + std::to_string(c.gap));
        ReadRig rig;
        rig.line.answerDelayMs = c.delay;
        rig.line.answerPieceSize = c.piece;
        rig.line.pieceGapMs = c.gap;
        ASSERT_EQ(rig.Transfer(TransferMode::Memory), TransferResult::Completed);
        EXPECT_EQ(rig.doc.RadioType(), "682");
        EXPECT_EQ(rig.doc.channels.Record(5, ChannelSide::Transmit), rig.radio.channel(5, 1));
    }
}

TEST(ReadTransfer, EventWithoutACompleteAnswerIsIgnored)
{
    ReadRig rig;
    rig.radio.setFaults(test::SilentTo("ID"));
    rig.engine.start(TransferMode::Memory);
    // The virtual clock runs to 160 ms; "ID;" went out at 150 ms and its answer is silenced.
    rig.line.Run(160);  // "ID;" is out and waits for its answer
    ASSERT_EQ(rig.engine.state().step, Step::kIdentityQuery);
    // An event left over from bytes a pause has discarded finds nothing, then the start of the answer.
    rig.engine.answerArrived();
    rig.line.Arrive(200, "ID0");
    rig.line.At(201, [&] { rig.engine.answerArrived(); });
    // The rest of the answer arrives, and the read goes on to completion without any message.
    rig.line.Arrive(300, "19;");
    rig.line.Run();
    EXPECT_EQ(rig.line.closedWith, TransferResult::Completed);
    EXPECT_TRUE(rig.line.messages.empty());
}

TEST(ReadTransfer, StrayBytesDuringAPauseNeverReachTheNextAnswer)
{
    ReadRig rig;
    // Garbage without an event character arrives during the pause after "AI0;".
    rig.line.Arrive(110, "XX");
    rig.line.Start(TransferMode::Memory);
    EXPECT_EQ(rig.line.closedWith, TransferResult::Completed);
}

TEST(ReadTransfer, CancelDuringAPauseEndsAtThePauseEnd)
{
    ReadRig rig;
    // Cancel at 20 ms falls inside the 50 ms pause after "TC 1;". The engine finishes the pause,
    // sends nothing more and closes at 50 ms.
    rig.line.At(20, [&] { rig.engine.cancel(); });  // during the pause after "TC 1;"
    EXPECT_EQ(rig.line.Start(TransferMode::All), TransferResult::Cancelled);
    EXPECT_EQ(rig.line.Commands(), std::vector<std::string>{"TC 1;"});
    EXPECT_EQ(rig.line.now, 50);
    EXPECT_FALSE(rig.line.portOpen);
    EXPECT_FALSE(rig.line.AnyTimerRunning());
}

TEST(ReadTransfer, CancelWhileAnAnswerNeverComesClosesAfterTheCancelDelay)
{
    ReadRig rig;
    rig.radio.setFaults(test::SilentTo("MR0003"));
    long asked = -1;
    rig.line.At(1000, [&] {
        asked = rig.line.transcript.back().at;
        rig.engine.cancel();
    });
    ASSERT_EQ(rig.line.Start(TransferMode::Memory), TransferResult::Cancelled);
    // Cancel comes less than 2000 ms after the unanswered "MR0003;" was sent, so the timeout never
    // fires.
    EXPECT_LT(1000 - asked, 2000);
    // The transfer closes 300 ms after the cancel at 1000 ms, with one refresh and no message.
    EXPECT_EQ(rig.line.now, 1300);
    EXPECT_TRUE(rig.line.messages.empty()) << "no time-out after Cancel";
    EXPECT_EQ(rig.line.refreshes, 1);
    EXPECT_EQ(rig.line.Commands().back(), "MR0003;");
}

TEST(ReadTransfer, CancelBeforeAnAnswerArrivesEndsWithThatAnswer)
{
    ReadRig rig;
    rig.line.answerDelayMs = 100;
    // The answer is due at 250 ms. The read waits for it, ends then, and does not store the type
    // it carries.
    rig.line.At(160, [&] { rig.engine.cancel(); });  // "ID;" went out at 150
    ASSERT_EQ(rig.line.Start(TransferMode::Memory), TransferResult::Cancelled);
    EXPECT_EQ(rig.line.now, 250);
    EXPECT_EQ(rig.line.Commands().back(), "ID;");
    EXPECT_EQ(rig.doc.RadioType(), "600");
}

// Cancel while a channel's answer is on its way: the answer ends the read, which says where it was.
TEST(ReadTransfer, ACancelAmongTheChannelsNamesTheChannelItStoppedAt)
{
    long asked = -1;
    {
        // A first run with the same 100 ms delay finds when "MR0012;" is sent, so the second run
        // can cancel 10 ms into that answer's wait.
        ReadRig timing;
        timing.line.answerDelayMs = 100;
        ASSERT_EQ(timing.line.Start(TransferMode::Memory), TransferResult::Completed);
        for (const auto& written : timing.line.transcript)
            if (written.bytes == "MR0012;")
                asked = written.at;
    }
    ASSERT_GE(asked, 0);
    ReadRig rig;
    rig.line.answerDelayMs = 100;
    rig.line.At(asked + 10, [&] { rig.engine.cancel(); });
    ASSERT_EQ(rig.line.Start(TransferMode::Memory), TransferResult::Cancelled);
    EXPECT_EQ(rig.line.Commands().back(), "MR0012;");
    // The state left by the cancel must name the channel whose answer was awaited.
    EXPECT_EQ(English(ReadStopText(rig.engine.state(), TransferMode::Memory)),
              "The read stopped at channel 012 of 300.");
}

TEST(ReadTransfer, RadioHangingUpMidTransferIsATimeout)
{
    ReadRig rig;
    // The radio stops answering partway through; the read ends as a timeout and keeps the channels
    // already read.
    rig.radio.setFaults(test::HangUpAfter(40));
    ASSERT_EQ(rig.Transfer(TransferMode::All), TransferResult::TimedOut);
    EXPECT_EQ(rig.line.messages, std::vector<std::string>{"Communication timeout error."});
    EXPECT_EQ(rig.doc.channels.Record(0, ChannelSide::Receive), rig.radio.channel(0, 0));
    EXPECT_FALSE(rig.line.portOpen);
}

TEST(ReadTransfer, TheSameWindowReadsAgainFromTheStart)
{
    ReadRig rig;
    rig.radio.setFaults(test::SilentTo("MR0002"));
    ASSERT_EQ(rig.Transfer(TransferMode::Memory), TransferResult::TimedOut);
    // The same rig and engine are reused; clearing the faults and the transcript shows that a
    // second read starts over with "TC 1;" and runs to full progress.
    rig.radio.setFaults(RadioFaults{});
    rig.line.transcript.clear();
    ASSERT_EQ(rig.Transfer(TransferMode::Memory), TransferResult::Completed);
    EXPECT_EQ(rig.line.Commands().front(), "TC 1;");
    EXPECT_EQ(rig.line.progress, 600);
}

}  // namespace
}  // namespace larkspur
