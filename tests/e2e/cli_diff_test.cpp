// larkspur-cli diff run as a separate process: one line per difference between two channel files, the
// exit code saying same, different or trouble.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/CliRun.h"
#include "tests/support/ScratchFolderTest.h"

namespace {

namespace fs = std::filesystem;
using larkspur::test::RunProgram;
using larkspur::test::RunResult;

// Fixture for diff: runs the program in a scratch folder and makes edited copies of one fixture
// there.
class CliDiff : public larkspur::test::ScratchFolderTest {
protected:
    // No radio options are added here; a test gives --type itself where it matters.
    RunResult Run(const std::vector<std::string>& args) { return RunProgram(LARKSPUR_CLI, args, folder_); }

    // The fixture with each (old, new) text replaced once, as a file in the test's folder.
    fs::path Changed(const std::string& name, const std::vector<std::pair<std::string, std::string>>& edits)
    {
        const fs::path path = folder_ / name;
        // The test fails on any string WriteEditedCopy returns. The path is returned either way.
        EXPECT_EQ(larkspur::test::WriteEditedCopy(fixture_, path, edits), std::vector<std::string>{});
        return path;
    }

    const fs::path fixture_ = fs::path(LARKSPUR_FIXTURES) / "field_day.lkp";
};

TEST_F(CliDiff, SameFilesPrintNothingAndExitZero)
{
    // The same document written another way (the lines of its channels in another order).
    const fs::path reordered = Changed("reordered.lkp", {{"000100145500000401080800002000600000040RPT 2M\r\n", ""},
                                                         {"MENU A DATA\r\n",
                                                          "000100145500000401080800002000600000040RPT 2M\r\nMENU A DATA\r\n"}});
    const RunResult run = Run({"diff", fixture_.string(), reordered.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

TEST_F(CliDiff, EachDifferenceIsOneLineFromTheFirstFileToTheSecond)
{
    // Four edits: the comment, channel 001's name, Menu A row 00 from 1 to 2, and the commander
    // callsign.
    const fs::path changed = Changed("changed.lkp", {{"Field day 2026", "Field day 2027"},
                                                     {"040RPT 2M", "040CLUB2M"},
                                                     {"MENU A DATA\r\n1\r\n", "MENU A DATA\r\n2\r\n"},
                                                     {"NOCALL\r\n", "W1AW\r\n"}});
    const RunResult run = Run({"diff", fixture_.string(), changed.string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // Output runs comment, channels, then menus, each line with the first file's value before the
    // arrow.
    EXPECT_EQ(run.out, "comment: Field day 2026, club station → Field day 2027, club station\n"
                       "channel 001: name RPT 2M → CLUB2M\n"
                       "Menu A 00:DISPLAY BRIGHTNESS: 1 → 2\n"
                       "Menu A 62A:COMMANDER CALLSIGN: NOCALL → W1AW\n");
    EXPECT_EQ(run.err, "");

    // The other way round, and under a radio type without menu 62.
    const RunResult back = Run({"diff", "--type", "E20", changed.string(), fixture_.string()});
    EXPECT_EQ(back.exitCode, 1) << back.err;
    EXPECT_EQ(back.out, "comment: Field day 2027, club station → Field day 2026, club station\n"
                        "channel 001: name CLUB2M → RPT 2M\n"
                        "Menu A 00:DISPLAY BRIGHTNESS: 2 → 1\n");
}

TEST_F(CliDiff, NamesGoOutAsUtf8)
{
    // The single byte 0xC9 in the file is printed as U+00C9, which takes two bytes in UTF-8.
    const fs::path changed = Changed("accent.lkp", {{"040RPT 2M", "040R\xc9PT2M"}});
    const RunResult run = Run({"diff", fixture_.string(), changed.string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "channel 001: name RPT 2M → R\u00c9PT2M\n");
}

// Exit 2 is kept apart from 1, which means the files differ.
TEST_F(CliDiff, TroubleExitsTwoAndSaysWhichFile)
{
    const std::string missing = (folder_ / "missing.lkp").string();
    struct Case {
        std::vector<std::string> args;
        // Only the start of standard error is compared, so text after it may vary.
        std::string errStart;
    };
    const std::vector<Case> cases{
        {{"diff", fixture_.string(), missing}, "larkspur-cli diff: " + missing + ": File Open error."},
        {{"diff", missing, fixture_.string()}, "larkspur-cli diff: " + missing + ": File Open error."},
        {{"diff", fixture_.string()}, "larkspur-cli: needs A.lkp and B.lkp; usage: larkspur-cli diff"},
        {{"diff", "--colour", fixture_.string(), fixture_.string()}, "larkspur-cli: "},
    };
    for (const Case& c : cases) {
        const RunResult run = Run(c.args);
        // The last argument labels a failure, since each case has a different one.
        EXPECT_EQ(run.exitCode, 2) << c.args.back();
        EXPECT_EQ(run.out, "") << c.args.back();
        EXPECT_EQ(run.err.substr(0, c.errStart.size()), c.errStart) << run.err;
    }
}

}  // namespace
