// larkspur-sim as a separate process, spoken to over its pseudo-terminal through the serial port.
#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "link/serial/SerialPort.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/SimProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace {

using larkspur::test::PumpFor;
using larkspur::test::PumpUntil;
using larkspur::test::SimProcess;
namespace fs = std::filesystem;

// Channel 012's receive record, 44 characters, reused throughout: substr(4) drops its
// four-character channel number so the same data can be given to another channel (0007, 0013), and
// its MR answer is 47 bytes with "MR" and the semicolon.
const std::string kRx12 = "0012000145000001000000000001000600000020CLUB";

// The serial port as the transfer runner sets it up, collecting whatever arrives.
struct Line {
    explicit Line(const std::string& path)
    {
        // The handler is installed before open(), so it is already in place once the port starts
        // reporting events; it appends only as many bytes as read() returns, which may be fewer
        // than `waiting`.
        comm.onLineEvent = [this](std::uint32_t waiting) {
            std::string bytes(waiting, '\0');
            received.append(bytes.data(), comm.read(bytes.data(), waiting));
        };
        larkspur::SerialTarget target;
        target.devicePath = QString::fromStdString(path);
        comm.open(target);
    }
    // Sends the commands and waits for `answers` semicolons, or `waitMs`.
    std::string Ask(const std::string& commands, std::size_t answers, int waitMs = 2000)
    {
        // Cleared first, so each Ask returns only what arrived after its own commands.
        received.clear();
        comm.write(commands);
        // Answers are counted by their terminating semicolons; with `answers` 0 the condition
        // holds at once, so the call returns without waiting for anything.
        PumpUntil(
            [&] {
                return static_cast<std::size_t>(std::count(received.begin(), received.end(), ';')) >= answers;
            },
            waitMs);
        return received;
    }
    larkspur::SerialPort comm;
    std::string received;
};

struct TempFolder {
    // The folder name carries the process id, so test processes running at once get separate
    // folders; the destructor removes the folder with everything in it.
    TempFolder() : path(fs::temp_directory_path() / ("sim_pty_test_" + std::to_string(getpid())))
    {
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    std::string File(const char* name) const { return (path / name).string(); }
    fs::path path;
};

// Read in binary mode, so the \r\n line ends of channel files are compared as stored.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SimPtyTest, ScriptedExchangeWithLoadSaveLinkAndTranscript)
{
    TempFolder folder;
    larkspur::Document doc;
    // The document saved to in.lkp holds channel 012 and menu 45 entry 13 set to "0123"; the EX
    // answer below must carry that value back.
    doc.menus.LoadMenuDefaults("E");
    doc.SetRadioType("E20");
    doc.channels.SetRecord(12, larkspur::ChannelSide::Receive, kRx12);
    doc.menus.SetMenuValue(0, larkspur::MenuAddress{.menu = 45, .entry = 13}, "0123");
    ASSERT_TRUE(larkspur::SaveChannelFile(doc, folder.File("in.lkp")));

    const std::string link = folder.File("radio");
    SimProcess sim(LARKSPUR_SIM,
                   {"--type", "E20", "--load", folder.File("in.lkp"), "--save", folder.File("out.lkp"),
                    "--transcript", folder.File("transcript.txt"), "--link", link});
    ASSERT_FALSE(sim.Path().empty());
    // --link makes a symbolic link that points at the simulator's pseudo-terminal, and the line is
    // then opened through the link.
    EXPECT_EQ(fs::read_symlink(link).string(), sim.Path());

    Line line(link);
    EXPECT_EQ(line.Ask("ID;", 1), "ID019;");
    EXPECT_EQ(line.Ask("TY;", 1), "TYE20;");
    // MR1012 asks for the other side of channel 12: the answer is the same record with its first
    // character replaced by 1.
    EXPECT_EQ(line.Ask("MR0012;MR1012;", 2), "MR" + kRx12 + ";MR1" + kRx12.substr(1) + ";");
    EXPECT_EQ(line.Ask("EX0450131;", 1), "EX04501310123;");
    // A memory write gets no answer, so nothing is awaited; the MR0007 that follows shows whether
    // it was stored.
    line.Ask("MW0007" + kRx12.substr(4) + ";", 0, 0);
    EXPECT_EQ(line.Ask("MR0007;", 1), "MR0007" + kRx12.substr(4) + ";");
    line.comm.close();

    EXPECT_EQ(sim.Stop(), 0);
    // symlink_status looks at the link itself, so even a link left dangling would fail this check.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link))) << "the link goes with the simulator";
    // The transcript holds every command on its own line, in the order sent, the unanswered write
    // included.
    EXPECT_EQ(ReadText(folder.File("transcript.txt")),
              "ID;\nTY;\nMR0012;\nMR1012;\nEX0450131;\nMW0007" + kRx12.substr(4) + ";\nMR0007;\n");
    larkspur::Document saved;
    saved.SetRadioType("E20");
    std::ifstream file(folder.File("out.lkp"), std::ios::binary);
    larkspur::ReadChannelFile(saved, file);
    EXPECT_EQ(saved.channels.Record(7, larkspur::ChannelSide::Receive), "0007" + kRx12.substr(4));
    EXPECT_EQ(saved.channels.Record(12, larkspur::ChannelSide::Receive), kRx12);
}

TEST(SimPtyTest, FaultOptions)
{
    struct Case {
        std::vector<std::string> options;
        std::string sent;
        std::size_t answers;
        std::string expected;
    };
    // Each case starts a fresh simulator with one fault option and expects exactly the bytes that
    // come back; --silent 1 leaves the first command unanswered, so only TY's answer arrives, and
    // --burst adds a second answer, so two semicolons are awaited.
    const std::vector<Case> cases = {
        {{"--identity", "020"}, "ID;", 1, "ID020;"},
        {{"--silent", "1"}, "ID;TY;", 1, "TY600;"},
        {{"--silent-prefix", "TY"}, "TY;ID;", 1, "ID019;"},
        {{"--burst", "ID=TY600;"}, "ID;", 2, "ID019;TY600;"},
        {{"--noise", "ID=\\x01;"}, "ID;", 1, "\x01;ID019;"},
        {{"--garbage", "\\x01\\xff"},
         "AI0;ID;",
         1,
         "\x01\xff"
         "ID019;"},
        {{"--long-answer", "ID"}, "ID;", 1, "ID019" + std::string(57, '0') + ";"},
        {{"--scanning"}, "SC;", 1, "SC1;"},
    };
    for (const Case& c : cases) {
        SimProcess sim(LARKSPUR_SIM, c.options);
        ASSERT_FALSE(sim.Path().empty());
        Line line(sim.Path());
        // The option's name marks which case failed.
        EXPECT_EQ(line.Ask(c.sent, c.answers), c.expected) << c.options.front();
    }
}

TEST(SimPtyTest, LineSpeedPacesBothDirections)
{
    // "MR0012;" (7 bytes) and its answer (47 bytes) at 1200 bit/s: 54 bytes of 10 bits, 450 ms.
    const std::string rx(kRx12);
    TempFolder folder;
    {
        std::ofstream file(folder.File("radio.lkp"), std::ios::binary);
        file << "COMMENT\r\n\r\nMEMORY DATA\r\n" << rx << "\r\n";
    }
    // At 57600 bit/s the same 540 bits take about 9 ms, far under 200; the floor of 449 ms at 1200
    // bit/s leaves 1 ms for rounding to whole milliseconds.
    for (const auto& [speed, least, most] : {std::tuple{"1200", 449, 1200}, std::tuple{"57600", 0, 200}}) {
        SCOPED_TRACE(speed);
        SimProcess sim(LARKSPUR_SIM, {"--load", folder.File("radio.lkp"), "--line-speed", speed});
        Line line(sim.Path());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(line.Ask("MR0012;", 1), "MR" + rx + ";");
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        EXPECT_GE(took, least);
        EXPECT_LT(took, most);
    }
    // An option value that cannot be parsed leaves no pseudo-terminal, and the simulator exits
    // with 2.
    SimProcess refused(LARKSPUR_SIM, {"--line-speed", "fast"});
    EXPECT_TRUE(refused.Path().empty());
    EXPECT_EQ(refused.Stop(), 2);
}

TEST(SimPtyTest, ChaosPrintsItsSeedAndLogsEveryFaultItApplies)
{
    TempFolder folder;
    {
        // The block ends the simulator before the files are read; a rate of 1 makes every command
        // draw a fault.
        SimProcess sim(LARKSPUR_SIM,
                       {"--chaos", "7", "--chaos-rate", "1", "--chaos-log", folder.File("chaos.log")},
                       folder.File("stderr.txt"));
        Line line(sim.Path());
        line.Ask("ID;", 1, 300);  // misbehaves: whatever comes, comes
        EXPECT_EQ(sim.Stop(), 0);
    }
    EXPECT_EQ(ReadText(folder.File("stderr.txt")), "larkspur-sim: chaos seed 7, rate 1\n");
    const std::string log = ReadText(folder.File("chaos.log"));
    // rfind at position 0 tests for a prefix: the one command sent produces one log line, numbered
    // #1.
    EXPECT_EQ(log.rfind("#1 ID; ", 0), 0u) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);

    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"--chaos", "-1"}, {"--chaos", "seven"}, {"--chaos-rate", "1.5"}}) {
        SimProcess refused(LARKSPUR_SIM, wrong);
        EXPECT_TRUE(refused.Path().empty()) << wrong[1];
        EXPECT_EQ(refused.Stop(), 2);
    }
}

TEST(SimPtyTest, DelayAndHangUpArePlayedOnTheLine)
{
    {
        SimProcess sim(LARKSPUR_SIM, {"--delay", "300"});
        Line line(sim.Path());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(line.Ask("ID;", 1), "ID019;");
        // 290 rather than 300 allows for timer granularity.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(290));
    }
    {
        SimProcess sim(LARKSPUR_SIM, {"--hang-up-after", "1"});
        Line line(sim.Path());
        EXPECT_EQ(line.Ask("ID;", 1), "ID019;");
        // Gives the hang-up time to reach this end before the write is tried.
        PumpFor(100);
        EXPECT_THROW(line.comm.write("TY;"), larkspur::SerialError) << "the line is gone";
        EXPECT_EQ(sim.Stop(), 0);
    }
    SimProcess refused(LARKSPUR_SIM, {"--delay", "soon"});
    EXPECT_TRUE(refused.Path().empty());
    EXPECT_EQ(refused.Stop(), 2);
}

TEST(SimPtyTest, ADroppedWriteIsTakenButNotStored)
{
    SimProcess sim(LARKSPUR_SIM, {"--drop-write", "12"});
    Line line(sim.Path());
    const std::string rx13 = "0013" + kRx12.substr(4);
    // Both writes are taken in silence; only the one to channel 013 is there when read back.
    EXPECT_EQ(line.Ask("MW" + kRx12 + ";MW" + rx13 + ";MR0012;MR0013;", 2),
              "MR0012" + std::string(41, '0') + ";MR" + rx13 + ";");
    EXPECT_EQ(sim.Stop(), 0);

    // Only a channel the radio has can be named.
    for (const char* channel : {"300", "-1", "five"}) {
        SimProcess refused(LARKSPUR_SIM, {"--drop-write", channel});
        EXPECT_TRUE(refused.Path().empty()) << channel;
        EXPECT_EQ(refused.Stop(), 2) << channel;
    }
}

}  // namespace
