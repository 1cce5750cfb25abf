// larkspur-cli read and write against larkspur-sim over its pseudo-terminal: a backup that gives
// back the loaded file, a menu write read back, Ctrl-C, and the failures with their exit codes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "tests/support/CliRun.h"
#include "tests/support/FileWatch.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScratchDataHome.h"
#include "tests/support/SimProcess.h"

namespace larkspur {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::RunProgram;
using test::SimProcess;

// Loaded into the simulator with --load and compared byte for byte with what each read saves;
// LARKSPUR_FIXTURES is a macro this file expects the build to define, and it is joined into the
// path as a string.
const std::string kFixture = std::string(LARKSPUR_FIXTURES) + "/field_day.lkp";
// Every read keeps a backup: in a data folder of this run's own.
const auto* const kDataHome = test::UseScratchDataHome();
// Matched with find, so the message may sit inside longer error text; it is expected when the
// simulator answers with another identity.
const char kInvalidRadio[] = "The radio is invalid.\nPlease check and try again.\n";

// A working folder for one test. Each test's output files go here, and the destructor removes them
// together with the folder.
struct Scratch {
    // The name carries the pid, so test processes running at the same time get separate folders.
    // Within one process, every Scratch gets the same path, so the loops below destroy each one
    // before they make the next.
    Scratch() : path(fs::temp_directory_path() / ("cli_transfer_test_" + std::to_string(getpid())))
    {
        fs::create_directories(path);
    }
    ~Scratch() { fs::remove_all(path); }
    // Returns a string rather than a path, so the result goes straight into the argument vectors
    // that Cli takes.
    std::string operator/(const std::string& name) const { return (path / name).string(); }
    fs::path path;
};

// Every CLI run in this file goes through here, with the same "cli" subfolder of the scratch
// folder as RunProgram's third argument.
test::RunResult Cli(const std::vector<std::string>& args, const Scratch& scratch)
{
    return RunProgram(LARKSPUR_CLI, args, scratch.path / "cli");
}

TEST(CliTransfer, ReadGivesBackTheFileTheRadioWasLoadedWith)
{
    Scratch scratch;
    SimProcess sim(LARKSPUR_SIM, {"--load", kFixture});
    // An empty path means the simulator gave no terminal; stopping here keeps the CLI from being
    // run with an empty port.
    ASSERT_FALSE(sim.Path().empty());
    // By its COM name through the device map, and by its path; the comment comes from --base.
    const auto byName = [&] {
        // The COM7 mapping lasts only for the lambda, which is called at once, so the read by path
        // below runs without it.
        const larkspur::test::ScopedDeviceMap devices("COM7", sim.Path());
        return Cli({"read", "--port", "COM7", "--base", kFixture, scratch / "byname.lkp"}, scratch);
    }();
    EXPECT_EQ(byName.exitCode, 0) << byName.err;
    EXPECT_EQ(byName.out, "Radio type: 600\n");
    // Byte equality also covers the comment, which the radio never carries; here it comes from the
    // --base file.
    EXPECT_EQ(FileBytes(scratch / "byname.lkp"), FileBytes(kFixture));

    // This read has no --base, so its file has an empty comment and cannot equal the fixture byte
    // for byte. The two files are therefore parsed and written again before they are compared.
    const auto byPath =
        Cli({"read", "--port", sim.Path(), "--speed", "57600", scratch / "bypath.lkp"}, scratch);
    EXPECT_EQ(byPath.exitCode, 0) << byPath.err;
    Document fromFile, fromRadio;
    std::ifstream a(kFixture, std::ios::binary), b(scratch / "bypath.lkp", std::ios::binary);
    ReadChannelFile(fromFile, a);
    ReadChannelFile(fromRadio, b);
    EXPECT_EQ(fromRadio.Comment(), "") << "the radio carries no comment";
    // With the fixture's comment copied over, the one allowed difference is gone. Both documents
    // are then written out by the same WriteChannelFile, so formatting cannot differ.
    fromRadio.SetComment(fromFile.Comment());
    std::ostringstream expected, got;
    WriteChannelFile(fromFile, expected);
    WriteChannelFile(fromRadio, got);
    EXPECT_EQ(got.str(), expected.str());
}

TEST(CliTransfer, NoiseInFrontOfAnswersNeverReachesTheFile)
{
    // Every channel and menu answer with bytes in front: the noise is dropped, the file is the radio's.
    for (const char* noise : {"MR=\\x01z", "EX=EX0", "MR1=MR"}) {
        SCOPED_TRACE(noise);
        // A new folder and a new simulator for each noise spec, so one spec's output or state
        // cannot affect the next.
        Scratch scratch;
        // Each spec is passed to the simulator unchanged through --noise.
        SimProcess sim(LARKSPUR_SIM, {"--load", kFixture, "--noise", noise});
        const auto read =
            Cli({"read", "--port", sim.Path(), "--base", kFixture, scratch / "out.lkp"}, scratch);
        EXPECT_EQ(read.exitCode, 0) << read.err;
        EXPECT_EQ(FileBytes(scratch / "out.lkp"), FileBytes(kFixture));
    }
}

TEST(CliTransfer, MenuWriteIsReadBackUnchanged)
{
    Scratch scratch;
    // The fixture with a changed value in every shape of menu, in both banks, preset ones included.
    Document doc;
    std::ifstream in(kFixture, std::ios::binary);
    ReadChannelFile(doc, in);
    // Each value is flipped so that it differs from the fixture's: "1" becomes "2" and anything
    // else becomes "1" (for example "0" becomes "1").
    for (int bank = 0; bank < 2; ++bank)
        for (const MenuAddress v : {MenuAddress{.menu = 7}, MenuAddress{.menu = 28, .sub = 2},
                                    MenuAddress{.menu = 61}, MenuAddress{.menu = 62, .sub = 4},
                                    MenuAddress{.menu = 45, .sub = 1}, MenuAddress{.menu = 6, .sub = 1}}) {
            const std::string old = doc.menus.GetMenuValue(bank, v);
            doc.menus.SetMenuValue(bank, v, old == "1" ? "2" : "1");
        }
    doc.menus.SetMenuValue(0, MenuAddress{.menu = 45, .entry = 3}, "HOME");
    // If the file cannot be saved, the test stops before any simulator starts.
    ASSERT_TRUE(SaveChannelFile(doc, scratch / "in.lkp"));

    // The simulator holds the unchanged fixture, so the changed values can reach it only through
    // the menu write.
    SimProcess sim(LARKSPUR_SIM, {"--load", kFixture});
    const auto write =
        Cli({"write", "--port", sim.Path(), "--mode", "menu", "--yes", scratch / "in.lkp"}, scratch);
    ASSERT_EQ(write.exitCode, 0) << write.err;
    // --base names the written file, so the parts the radio does not hold match the expected
    // document.
    const auto read = Cli(
        {"read", "--port", sim.Path(), "--mode", "menu", "--base", scratch / "in.lkp", scratch / "out.lkp"},
        scratch);
    ASSERT_EQ(read.exitCode, 0) << read.err;
    // A read sets 61A, 61E and 62E to "0" with its preset burst before it reads a bank.
    for (int bank = 0; bank < 2; ++bank)
        for (const MenuAddress v :
             {MenuAddress{.menu = 61}, MenuAddress{.menu = 61, .sub = 4}, MenuAddress{.menu = 62, .sub = 4}})
            doc.menus.SetMenuValue(bank, v, "0");
    std::ostringstream expected;
    WriteChannelFile(doc, expected);
    // The file read back must equal the edited document exactly, once the preset burst's values
    // are applied.
    EXPECT_EQ(FileBytes(scratch / "out.lkp"), expected.str());
}

TEST(CliTransfer, FailuresPrintTheProgramsMessageExitOneAndWriteNoFile)
{
    struct Case {
        std::vector<std::string> simOptions;
        std::string port;  // "" : the simulator's
        std::string message;
        std::string stop;  // how far the read got
    };
    // Each case breaks the transfer in one way, either through a simulator option or through a
    // port that does not exist. The field stop is the tail of the "The read stopped" sentence.
    const Case cases[] = {
        {{"--silent-prefix", "TY"}, "", "Communication timeout error.\n", "before the first channel."},
        {{"--silent-prefix", "MR0051"}, "", "Communication timeout error.\n", "at channel 051 of 300."},
        // The 30th command asks for channel 018 (the radio holds no channel); channel 019 gets no answer.
        {{"--hang-up-after", "30"}, "", "Communication timeout error.\n", "at channel 019 of 300."},
        {{"--identity", "020"}, "", kInvalidRadio, "before the first channel."},
        {{"--silent-prefix", "MR0005", "--noise", "MR0005=MR0;"},
         "",
         "The radio sent an unexpected answer to MR0005.\n",
         "at channel 005 of 300."},
        {{},
         "/nonexistent/tty",
         "COM port is invalid.\nPlease check and try again.\n\n/nonexistent/tty does not exist",
         "before the first channel."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Scratch scratch;
        SimProcess sim(LARKSPUR_SIM, c.simOptions);
        // In the nonexistent-port case the simulator still starts but is never used.
        const std::string port = c.port.empty() ? sim.Path() : c.port;
        const auto start = std::chrono::steady_clock::now();
        const auto read = Cli({"read", "--port", port, scratch / "out.lkp"}, scratch);
        // A timeout case must end within 10 s, so a wait that never ends fails the test rather
        // than hanging it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_EQ(read.exitCode, 1);
        EXPECT_NE(read.err.find(c.message), std::string::npos) << read.err;
        // Whatever the failure, stderr must hold the "Nothing was saved" sentence, which ends with
        // where the read stopped.
        EXPECT_NE(read.err.find("Nothing was saved. The read stopped " + c.stop), std::string::npos) << read.err;
        // Stdout stays empty: no "Radio type" line is printed when the read fails.
        EXPECT_EQ(read.out, "");
        EXPECT_FALSE(fs::exists(scratch / "out.lkp"));
    }
}

TEST(CliTransfer, WriteAsksFirstOrRefusesWithoutATerminal)
{
    Scratch scratch;
    SimProcess sim(LARKSPUR_SIM, {});
    const auto write = Cli({"write", "--port", sim.Path(), kFixture}, scratch);
    // Exit 2 is the same code the usage errors below get.
    EXPECT_EQ(write.exitCode, 2);
    EXPECT_NE(write.err.find("--yes"), std::string::npos) << write.err;
    // The simulator's Stop result is checked to be 0 after the refused write.
    EXPECT_EQ(sim.Stop(), 0);
}

TEST(CliTransfer, BadOptionsAreUsageErrors)
{
    Scratch scratch;
    const std::vector<std::vector<std::string>> cases = {
        {"read", scratch / "out.lkp"},
        {"read", "--port", "COM21", scratch / "out.lkp"},
        {"read", "--port", "COM1", "--speed", "4800", scratch / "out.lkp"},
        {"read", "--port", "COM1", "--mode", "channels", scratch / "out.lkp"},
        {"write", "--port", "/dev/pts/1,COM2=/dev/null", "--yes", kFixture},
        {"write", "--port", "COM1", "--yes"},
    };
    for (const auto& args : cases) {
        const auto run = Cli(args, scratch);
        EXPECT_EQ(run.exitCode, 2) << args[2];
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
    }
    // No case, not even the read ones, may leave the output file behind.
    EXPECT_FALSE(fs::exists(scratch / "out.lkp"));
}

TEST(CliTransfer, CtrlCCancelsAWriteAndExits130)
{
    Scratch scratch;
    // The transcript is a file in which the simulator records the commands it receives; the test
    // watches it to know how far the write has got.
    SimProcess sim(LARKSPUR_SIM, {"--transcript", scratch / "transcript.txt"});
    test::SpawnOptions streams;
    streams.err = scratch / "err.txt";
    // SpawnProgram starts the CLI without waiting for it, so the test can send a signal while the
    // write runs.
    const pid_t pid = test::SpawnProgram(LARKSPUR_CLI, {"write", "--port", sim.Path(), "--yes", kFixture}, streams);
    ASSERT_GT(pid, 0);
    // Once the first channel has reached the radio, the write is among the channels.
    EXPECT_TRUE(test::WaitForFileText(scratch / "transcript.txt", "\nMW0", std::chrono::seconds(20)));
    const auto interrupted = std::chrono::steady_clock::now();
    ::kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    // The CLI must end within 2 s of the signal.
    EXPECT_LT(std::chrono::steady_clock::now() - interrupted, std::chrono::seconds(2));
    ASSERT_TRUE(WIFEXITED(status));
    // 130 is 128 plus SIGINT's number 2, the shell convention for a program ended by Ctrl-C. The
    // ASSERT above requires a normal exit with a code, not death by the signal.
    EXPECT_EQ(WEXITSTATUS(status), 130);
    ASSERT_EQ(sim.Stop(), 0);
    // The write stopped among the channels: nothing of the menu phase was sent.
    const std::string transcript = FileBytes(scratch / "transcript.txt");
    EXPECT_NE(transcript.find("MW0"), std::string::npos);
    EXPECT_EQ(transcript.find("MF"), std::string::npos);
}

// Returns the first line that begins with start, without its newline, or an empty string if there
// is none. For example, for "x\n  COM1  a ready\n" and "  COM1  a", it returns "  COM1  a ready".
// A match on the text's very first line is never found, because the search needs a newline before
// it. On a last line with no newline, substr stops at the end of the text.
std::string LineOf(const std::string& text, const std::string& start)
{
    const std::size_t at = text.find("\n" + start);
    if (at == std::string::npos)
        return {};
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST(CliPorts, ListsEachPortWithItsDeviceAndWhyItCannotBeOpened)
{
    Scratch scratch;
    SimProcess free(LARKSPUR_SIM, {});
    SimProcess held(LARKSPUR_SIM, {});
    ASSERT_FALSE(free.Path().empty());
    ASSERT_FALSE(held.Path().empty());
    // This process takes the second line as the program would.
    const int holder = ::open(held.Path().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    ::ioctl(holder, TIOCEXCL);
    fs::create_directories(scratch.path / "config/NORVELL");
    std::ofstream(scratch / "capture.txt") << "not a radio";
    // COM7 is mapped through the settings file to a plain file, not to a terminal.
    std::ofstream(scratch / "config/NORVELL/LARKSPUR.conf")
        << "[Devices]\nCOM7=" << (scratch / "capture.txt") << "\n";

    // The environment variable and the device map hold only until the end of the test.
    const test::ScopedEnvironment config("XDG_CONFIG_HOME", scratch / "config");
    const test::ScopedDeviceMap devices("COM1=" + free.Path() + ",COM2=" + held.Path() +
                                        ",COM3=" + (scratch / "unplugged"));
    const auto run = Cli({"ports"}, scratch);
    ::ioctl(holder, TIOCNXCL);
    ::close(holder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // An rfind at position 0 equal to 0 means stdout begins with the heading.
    EXPECT_EQ(run.out.rfind("Serial devices:\n", 0), 0u) << run.out;
    const std::string out = run.out;
    EXPECT_NE(LineOf(out, "  COM1  " + free.Path()).find("(LARKSPUR_DEVICES)  ready"), std::string::npos)
        << out;
    EXPECT_NE(LineOf(out, "  COM2  " + held.Path()).find("in use"), std::string::npos) << out;
    // The holder appears under its process name, which Linux cuts to 15 characters.
    EXPECT_NE(out.find("COM2 (" + held.Path() + ") is in use by cli_transfer_te (process " +
                       std::to_string(getpid()) + "). Close that program"),
              std::string::npos)
        << out;
    EXPECT_NE(LineOf(out, "  COM3  " + (scratch / "unplugged")).find("missing"), std::string::npos) << out;
    EXPECT_NE(out.find("COM3 (" + (scratch / "unplugged") + ") does not exist"), std::string::npos) << out;
    EXPECT_NE(LineOf(out, "  COM7  " + (scratch / "capture.txt")).find("(settings)  not a serial line"),
              std::string::npos)
        << out;
    // A port left at its default device that is not there is listed without further words.
    const std::string com4 = LineOf(out, "  COM4  /dev/ttyUSB3");
    EXPECT_NE(com4.find("(default)"), std::string::npos) << out;

    // ports takes no arguments; any extra one is a usage error.
    const auto extra = Cli({"ports", "COM1"}, scratch);
    EXPECT_EQ(extra.exitCode, 2);
    EXPECT_NE(extra.err.find("usage: larkspur-cli ports"), std::string::npos) << extra.err;
}

}  // namespace
}  // namespace larkspur
