// The simulated radio: what it answers, what it keeps, and the faults it plays.
#include "sim/RadioModel.h"
#include "sim/RadioContents.h"

#include "model/document/ChannelFile.h"
#include "model/document/Document.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace larkspur {
namespace {

using Lines = std::vector<std::string>;

// The 41 zero digits that follow the side and channel digits when the radio answers for a channel
// holding nothing, as for "MR0000;" on a fresh radio.
const std::string kZeros41(41, '0');
// A receive-side record whose first four characters are side 0 and channel 012, with the name CLUB
// at the end.
const std::string kRx12 = "0012000145000001000000000001000600000020CLUB";

TEST(RadioModelTest, ScriptedExchangeInAnySplit)
{
    const std::string script = "TC 1;EX06101000;EX06105000;EX06205000;AI0;ID;TY;DC11;SC;DC00;SC;MF;MR0000;";
    const Lines answers = {"ID019;", "TY600;", "SC0;", "SC0;", "MF0;", "MR0000" + kZeros41 + ";"};
    const Lines commands = {"TC 1;", "EX06101000;", "EX06105000;", "EX06205000;", "AI0;", "ID;",    "TY;",
                            "DC11;", "SC;",         "DC00;",       "SC;",         "MF;",  "MR0000;"};

    RadioModel whole;
    EXPECT_EQ(whole.receive(script), answers);
    EXPECT_EQ(whole.transcript(), commands);

    // Script pieces of 1, 2 and 7 bytes must give the same answers and transcript as the whole, so
    // the radio keeps a partial command between receive calls. The transcript holds every command
    // with its ';', answered or not.
    for (std::size_t piece : {1u, 2u, 7u}) {
        RadioModel split;
        Lines got;
        for (std::size_t at = 0; at < script.size(); at += piece)
            for (std::string& answer : split.receive(script.substr(at, piece)))
                got.push_back(answer);
        EXPECT_EQ(got, answers) << "pieces of " << piece;
        EXPECT_EQ(split.transcript(), commands);
    }
    EXPECT_EQ(whole.menuValue(0, {61, 0, 0}), "0") << "the preset burst sets 61A";
}

TEST(RadioModelTest, ChannelSidesAsTheRadioKeepsThem)
{
    RadioModel radio;
    // tx12 is the receive text with its side digit made 1. split12 also differs at index 10, so it
    // is a transmit side of its own rather than a copy.
    std::string tx12 = kRx12;
    tx12[0] = '1';
    std::string split12 = tx12;
    split12[10] = '7';

    struct Step {
        std::string sent;
        Lines answers;
    };
    const std::vector<Step> steps = {
        {"MW" + kRx12 + ";MR0012;", {"MR" + kRx12 + ";"}},
        {"MR1012;", {"MR" + tx12 + ";"}},  // no transmit side of its own: the receive text, side 1
        {"MW" + split12 + ";MR1012;MR0012;", {"MR" + split12 + ";", "MR" + kRx12 + ";"}},
        {"MW" + kRx12 + ";MR1012;", {"MR" + tx12 + ";"}},  // writing the receive side drops the other
        {"MW" + split12 + ";MW0012" + kZeros41 + ";MR0012;MR1012;",
         {"MR0012" + kZeros41 + ";", "MR1012" + kZeros41 + ";"}},
        {"MR0300;MR2012;MRxyz1;", {}},  // no such channel: no answer
    };
    for (const Step& step : steps)
        EXPECT_EQ(radio.receive(step.sent), step.answers) << step.sent;
    // Writing the all-zero body to the receive side removed both sides, so nothing is stored
    // although both read back as zeros.
    EXPECT_TRUE(radio.channel(12, 0).empty());
    EXPECT_TRUE(radio.channel(12, 1).empty());
}

TEST(RadioModelTest, MenuBanksReadAndSet)
{
    RadioModel radio;
    // Read before any step, so the last step can show that the bank-B sets left bank A's menu 7 as
    // it was.
    const std::string bankA7 = radio.menuValue(0, {7, 0, 0});
    struct Step {
        std::string sent;
        Lines answers;
    };
    const std::vector<Step> steps = {
        {"MF1;MF;", {"MF1;"}},
        {"EX0450131A1B2;EX0450131;", {"EX0450131A1B2;"}},
        {"EX0280300 ;EX0280300;", {"EX0280300;"}},  // a blank sub-item value is stored empty
        {"EX00700004;EX0070000;", {"EX00700004;"}},
        {"EX0070000;", {"EX00700004;"}},  // an empty set of a plain menu is a read
        {"EX0630000;EX0070099;", {}},     // addresses the radio lacks
        {"MF0;EX0070000;", {"EX0070000" + bankA7 + ";"}},
    };
    for (const Step& step : steps)
        EXPECT_EQ(radio.receive(step.sent), step.answers) << step.sent;
    // The sets landed in bank B (index 1), and the final "MF0;" left bank A selected.
    EXPECT_EQ(radio.menuValue(1, {45, 0, 13}), "A1B2");
    EXPECT_EQ(radio.menuValue(1, {28, 2, 0}), "");
    EXPECT_EQ(radio.menuBank(), 0);

    // The menus start at the defaults of the radio's market.
    RadioModel europe;
    // The type set after construction decides the defaults: with "E20" bank B's menu 42 starts at
    // "0", where a fresh radio has "1".
    europe.setType("E20");
    EXPECT_EQ(europe.menuValue(1, {42, 0, 0}), "0");
    EXPECT_EQ(RadioModel().menuValue(1, {42, 0, 0}), "1");
}

TEST(RadioModelTest, EachBandGroupKeepsItsScanState)
{
    RadioModel radio;
    radio.setScanState(0, '1');
    radio.setScanState(1, '2');
    // DC11 selects group 1 and DC00 group 0. "SC0;" sets group 0 only and gets no answer, so group
    // 1 still reads "SC2;", and the radio ends in group 1.
    EXPECT_EQ(radio.receive("DC11;SC;DC00;SC;"), (Lines{"SC2;", "SC1;"}));
    EXPECT_EQ(radio.receive("SC0;SC;DC11;SC;"), (Lines{"SC0;", "SC2;"}));
    EXPECT_EQ(radio.bandGroup(), 1);
}

TEST(RadioModelTest, Faults)
{
    struct Case {
        const char* name;
        RadioFaults faults;
        std::string identity, type;
        std::string sent;
        Lines answers;
    };
    // Builds a RadioFaults from defaults with one lambda applied, so each case sets only its own
    // fields.
    auto faults = [](auto set) {
        RadioFaults f;
        set(f);
        return f;
    };
    const std::vector<Case> cases = {
        {"silent N-th",
         faults([](RadioFaults& f) { f.silentCommand = 2; }),
         "",
         "",
         "ID;TY;ID;",
         {"ID019;", "ID019;"}},
        {"silent prefix",
         faults([](RadioFaults& f) { f.silentPrefix = "MR1"; }),
         "",
         "",
         "MR0001;MR1001;MR1002;",
         {"MR0001" + kZeros41 + ";"}},
        {"identity", {}, "020", "", "ID;", {"ID020;"}},
        {"type", {}, "", "E20", "TY;", {"TYE20;"}},
        {"burst",
         faults([](RadioFaults& f) {
             f.burstPrefix = "ID";
             f.burstExtra = "TY600;";
         }),
         "",
         "",
         "ID;TY;",
         {"ID019;TY600;", "TY600;"}},
        {"garbage after unanswered",
         faults([](RadioFaults& f) { f.garbage = "\x01\xff"; }),
         "",
         "",
         "AI0;ID;",
         {"\x01\xff", "ID019;"}},
        {"garbage after N-th",
         faults([](RadioFaults& f) {
             f.garbage = "zz";
             f.garbageAfter = 2;
         }),
         "",
         "",
         "AI0;ID;TC 1;",
         {"ID019;", "zz"}},
        {"hang up",
         faults([](RadioFaults& f) { f.hangUpAfter = 2; }),
         "",
         "",
         "ID;TY;ID;TY;",
         {"ID019;", "TY600;"}},
    };
    for (const Case& c : cases) {
        RadioModel radio;
        radio.setFaults(c.faults);
        if (!c.identity.empty())
            radio.setIdentity(c.identity);
        if (!c.type.empty())
            radio.setType(c.type);
        // In these cases, silentCommand counts commands from 1, and the garbage goes out as its
        // own answer entry.
        EXPECT_EQ(radio.receive(c.sent), c.answers) << c.name;
    }

    // With hangUpAfter 1, the second command is not even recorded in the transcript.
    RadioModel hungUp;
    hungUp.setFaults(faults([](RadioFaults& f) { f.hangUpAfter = 1; }));
    hungUp.receive("ID;TY;");
    EXPECT_TRUE(hungUp.hungUp());
    EXPECT_EQ(hungUp.transcript(), Lines{"ID;"});

    RadioModel longer;
    longer.setFaults(faults([](RadioFaults& f) { f.longAnswerPrefix = "ID"; }));
    const Lines answer = longer.receive("ID;TY;");
    ASSERT_EQ(answer.size(), 2u);
    // The long answer exceeds 52 bytes yet keeps the ID answer's start and its closing ';'; the TY
    // answer after it is untouched.
    EXPECT_GT(answer[0].size(), 2u + 49u + 1u);
    EXPECT_EQ(answer[0].substr(0, 5), "ID019");
    EXPECT_EQ(answer[0].back(), ';');
    EXPECT_EQ(answer[1], "TY600;");
}

// A radio that loses the writes to one channel takes them as it takes every write (no answer) and
// keeps what the channel held; the other channels are written.
TEST(RadioModelTest, DroppedWriteLeavesTheChannelAsItWas)
{
    const std::string rx13 = "0013000145500000400080800000000600000000NEW";
    const std::string tx13 = "1013000145100000400080800000000600000000NEW";
    const std::string rx14 = "0014000433000000400080800000000600000000KEPT";
    RadioModel radio;
    // The channel 12 record renumbered to 013, so the channel holds something the dropped writes
    // must leave.
    radio.setChannel(13, 0, kRx12.substr(0, 1) + "013" + kRx12.substr(4));
    const std::string before = radio.channel(13, 0);
    radio.setFaults({.dropWriteChannel = 13});
    // Writes get no answer, dropped or not.
    EXPECT_EQ(radio.receive("MW" + rx13 + ";MW" + tx13 + ";MW" + rx14 + ";"), Lines{});
    EXPECT_EQ(radio.channel(13, 0), before);
    // The transmit side written for channel 13 was dropped too, so it stays empty.
    EXPECT_EQ(radio.channel(13, 1), "");
    EXPECT_EQ(radio.channel(14, 0), rx14);
    // All three writes reach the transcript, the dropped ones included.
    EXPECT_EQ(radio.transcript().size(), 3u);
}

TEST(RadioModelTest, EndlessCommandIsBounded)
{
    RadioModel radio;
    // A run with no ';' is cut at kCommandLimit characters. The ';' that follows closes a
    // transcript entry of kCommandLimit+1 bytes, and "ID;" after it is answered normally.
    radio.receive(std::string(100000, 'A'));
    EXPECT_EQ(radio.receive(";ID;"), Lines{"ID019;"});
    ASSERT_EQ(radio.transcript().size(), 2u);
    EXPECT_EQ(radio.transcript()[0].size(), RadioModel::kCommandLimit + 1);
}

TEST(RadioModelTest, ContentsTravelThroughAChannelFile)
{
    // The process id in the folder name keeps concurrent runs of this test apart.
    const auto folder =
        std::filesystem::temp_directory_path() / ("radio_model_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string in = (folder / "in.lkp").string();
    const std::string out = (folder / "out.lkp").string();

    Document doc;
    doc.menus.LoadMenuDefaults("K");
    doc.channels.SetRecord(12, ChannelSide::Receive, kRx12);
    std::string scanRx = "0295000144000001000000000000000000000020";
    std::string scanTx = "1295000146000001000000000000000000000020";
    doc.channels.SetRecord(295, ChannelSide::Receive, scanRx);
    doc.channels.SetRecord(295, ChannelSide::Transmit, scanTx);
    doc.menus.SetMenuValue(1, MenuAddress{.menu = 45, .entry = 13}, "0123");
    ASSERT_TRUE(SaveChannelFile(doc, in));

    RadioModel radio;
    ASSERT_TRUE(LoadRadioFile(radio, in));
    // "MR1295;" answers the stored transmit side, and "MF1;" selects bank B so the menu read finds
    // the saved "0123".
    EXPECT_EQ(radio.receive("MR0012;MR1295;MF1;EX0450131;"),
              (Lines{"MR" + kRx12 + ";", "MR" + scanTx + ";", "EX04501310123;"}));

    // A write over the wire after loading must also reach the saved file, as the channel 7 check
    // below shows.
    radio.receive("MW0007" + kRx12.substr(4) + ";");
    ASSERT_TRUE(SaveRadioFile(radio, out));
    Document back;
    std::ifstream file(out, std::ios::binary);
    ReadChannelFile(back, file);
    EXPECT_EQ(back.channels.Record(7, ChannelSide::Receive), "0007" + kRx12.substr(4));
    EXPECT_EQ(back.channels.Record(295, ChannelSide::Transmit), scanTx);
    EXPECT_EQ(back.menus.GetMenuValue(1, MenuAddress{.menu = 45, .entry = 13}), "0123");

    // Both a missing file and a folder fail to load.
    EXPECT_FALSE(LoadRadioFile(radio, (folder / "missing.lkp").string()));
    EXPECT_FALSE(LoadRadioFile(radio, folder.string()));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace larkspur
