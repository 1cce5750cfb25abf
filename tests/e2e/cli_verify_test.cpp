// larkspur-cli write --verify against larkspur-sim: the written part read back and compared, the
// sentence when the radio holds what was written, one line per difference and exit 1 when the radio
// lost a channel's write, menus-only checks that leave the channels aside, and a read-back that
// fails saying so.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/CliRun.h"
#include "tests/support/ScratchFolderTest.h"
#include "tests/support/SimProcess.h"

namespace larkspur {
namespace {

namespace fs = std::filesystem;
using test::RunProgram;
using test::RunResult;
using test::SimProcess;

const char kHolds[] = "The radio holds what was written.\n";
const char kNotVerified[] = "The radio could not be read back, so what it holds is not verified.";
// Channel 5 as the radio is loaded with it, and as the file to write holds it (the fixture's lines end
// in CR LF).
const char kFive[] = "000500145650000401080800002000600000020FIVE\r\n";
const char kChanged[] = "000500145650000401080800002000600000020CHANGED\r\n";

class CliVerify : public test::ScratchFolderTest {
protected:
    RunResult Cli(const std::vector<std::string>& args) { return RunProgram(LARKSPUR_CLI, args, folder_ / "cli"); }

    // The fixture with `channel5` after its channel 2 and each (old, new) text replaced once.
    std::string Variant(const std::string& name, const std::string& channel5,
                        std::vector<std::pair<std::string, std::string>> edits = {})
    {
        const std::string channel2 = "000200439000000402081200003007600000060RPT70CM\r\n";
        edits.insert(edits.begin(), {channel2, channel2 + channel5});
        const fs::path path = folder_ / name;
        EXPECT_EQ(test::WriteEditedCopy(fixture_, path, edits), std::vector<std::string>{});
        return path.string();
    }

    RunResult WriteAndVerify(const SimProcess& sim, const std::string& mode, const std::string& file)
    {
        return Cli({"write", "--port", sim.Path(), "--mode", mode, "--yes", "--verify", file});
    }

    const fs::path fixture_ = fs::path(LARKSPUR_FIXTURES) / "field_day.lkp";
};

TEST_F(CliVerify, AWriteOfEverythingTheRadioTookReadsBackClean)
{
    // The radio held other contents: a channel, a menu row and the comment change, and the comment
    // (which the radio never holds) is no difference.
    SimProcess sim(LARKSPUR_SIM, {"--load", fixture_.string()});
    ASSERT_FALSE(sim.Path().empty());
    const std::string file =
        Variant("changed.lkp", kChanged, {{"MENU A DATA\r\n1\r\n", "MENU A DATA\r\n0\r\n"}, {"Field day", "Club day"}});
    const RunResult run = WriteAndVerify(sim, "all", file);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, kHolds);
    EXPECT_EQ(run.err.find(kNotVerified), std::string::npos) << run.err;
}

TEST_F(CliVerify, AChannelWriteTheRadioDroppedIsTheDifferenceAndExitsOne)
{
    SimProcess sim(LARKSPUR_SIM, {"--load", Variant("radio.lkp", kFive), "--drop-write", "5"});
    ASSERT_FALSE(sim.Path().empty());
    const RunResult run = WriteAndVerify(sim, "memory", Variant("changed.lkp", kChanged));
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // The line of `diff`, from the file's value to the radio's.
    EXPECT_EQ(run.out, "channel 005: name CHANGED \u2192 FIVE\n");
    EXPECT_EQ(run.err.find(kNotVerified), std::string::npos) << run.err;
}

TEST_F(CliVerify, AMenusOnlyWriteIsCheckedOnTheMenusAlone)
{
    // The radio loses the write to channel 5, but a menus-only write never sent it.
    SimProcess sim(LARKSPUR_SIM, {"--load", Variant("radio.lkp", kFive), "--drop-write", "5"});
    ASSERT_FALSE(sim.Path().empty());
    const std::string file = Variant("changed.lkp", kChanged, {{"MENU A DATA\r\n1\r\n", "MENU A DATA\r\n0\r\n"}});
    const RunResult run = WriteAndVerify(sim, "menu", file);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, kHolds);
}

TEST_F(CliVerify, AReadBackThatFailsSaysTheWriteIsNotVerified)
{
    // The radio takes the write, then does not answer the read's scan query.
    SimProcess sim(LARKSPUR_SIM, {"--load", fixture_.string(), "--silent-prefix", "SC;"});
    ASSERT_FALSE(sim.Path().empty());
    const RunResult run = WriteAndVerify(sim, "menu", fixture_.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Communication timeout error."), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(kNotVerified), std::string::npos) << run.err;
}

}  // namespace
}  // namespace larkspur
