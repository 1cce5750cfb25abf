// larkspur-cli resave run as a separate process: a channel file goes through it unchanged, and every
// refusal exits with its code and message and leaves no output file behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/CliRun.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ScratchFolderTest.h"

namespace {

namespace fs = std::filesystem;
using larkspur::test::FileBytes;
using larkspur::test::RunProgram;
using larkspur::test::RunResult;

class CliResave : public larkspur::test::ScratchFolderTest {
protected:
    // Runs larkspur-cli with the arguments; its output is collected in files beside the test folder.
    RunResult Run(const std::vector<std::string>& args) { return RunProgram(LARKSPUR_CLI, args, folder_); }

    const fs::path fixture_ = fs::path(LARKSPUR_FIXTURES) / "field_day.lkp";
};

TEST_F(CliResave, FileWrittenByTheProgramComesBackByteForByte)
{
    const fs::path out = folder_ / "copy.LKP";
    const RunResult run = Run({"resave", fixture_.string(), out.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(FileBytes(out), FileBytes(fixture_));
}

TEST_F(CliResave, RadioTypeDecidesTheMenuLines)
{
    // A Japanese-market type writes 61A and 61B only and no 62: eight lines fewer per bank.
    const fs::path out = folder_ / "japan.lkp";
    ASSERT_EQ(Run({"resave", "--type", "682", "--unit1200", "1", fixture_.string(), out.string()}).exitCode,
              0);
    const std::string original = FileBytes(fixture_), resaved = FileBytes(out);
    const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    EXPECT_EQ(lines(resaved), lines(original) - 16);
    EXPECT_EQ(resaved.substr(0, resaved.find("MENU A DATA")),
              original.substr(0, original.find("MENU A DATA")));
}

TEST_F(CliResave, RefusalsExitWithTheirCodeAndWriteNothing)
{
    const fs::path text = folder_ / "list.txt";
    fs::copy_file(fixture_, text);
    const fs::path out = folder_ / "out.lkp";
    const fs::path folderNamedLikeAFile = folder_ / "folder.lkp";
    fs::create_directory(folderNamedLikeAFile);
    const fs::path pipe = folder_ / "pipe.lkp";  // would block an open for reading
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A channel list given the channel file's extension: a save from it would lose the list.
    const fs::path notChannels = folder_ / "repeaters.lkp";
    std::ofstream(notChannels, std::ios::binary) << "Location,Name,Frequency,Mode\r\n5,RPT,145.650000,FM\r\n";
    const struct {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
        std::string err;  // the whole of standard error, or "" for a one-line usage hint
    } cases[] = {
        {"input of another extension", {"resave", text.string(), out.string()}, 1, "File Open error.\n"},
        {"missing input",
         {"resave", (folder_ / "none.lkp").string(), out.string()},
         1,
         "File Open error.\n\nNo such file: \"" + (folder_ / "none.lkp").string() + "\".\n"},
        {"input is a pipe",
         {"resave", pipe.string(), out.string()},
         1,
         "File Open error.\n\n\"" + pipe.string() + "\" is not a plain file.\n"},
        {"input is a folder",
         {"resave", folderNamedLikeAFile.string(), out.string()},
         1,
         "File Open error.\n\n\"" + folderNamedLikeAFile.string() + "\" is a folder.\n"},
        {"input holds no channel data",
         {"resave", notChannels.string(), out.string()},
         1,
         "\"" + notChannels.string() + "\" holds no channel data.\n"},
        {"output of another extension",
         {"resave", fixture_.string(), (folder_ / "out.txt").string()},
         1,
         "File Open error.\n"},
        {"output folder missing",
         {"resave", fixture_.string(), (folder_ / "no" / "out.lkp").string()},
         1,
         "File Open error.\n\nNo such folder: \"" + (folder_ / "no").string() + "\".\n"},
        {"output is a folder",
         {"resave", fixture_.string(), folderNamedLikeAFile.string()},
         1,
         "File Open error.\n\n\"" + folderNamedLikeAFile.string() + "\" is a folder.\n"},
        {"one file only", {"resave", fixture_.string()}, 2, ""},
        {"bad unit flag", {"resave", "--unit1200", "yes", fixture_.string(), out.string()}, 2, ""},
        {"unknown option", {"resave", "--colour", "red", fixture_.string(), out.string()}, 2, ""},
        {"unknown command", {"resafe", fixture_.string(), out.string()}, 2, ""},
        {"no command", {}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        if (c.exitCode == 1) {
            EXPECT_EQ(run.err, c.err);
        } else {
            ASSERT_FALSE(run.err.empty());
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        }
        std::vector<fs::path> left;
        for (const auto& entry : fs::directory_iterator(folder_))
            left.push_back(entry.path());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<fs::path>{folderNamedLikeAFile, text, pipe, notChannels}));
        EXPECT_TRUE(fs::is_empty(folderNamedLikeAFile));
    }
}

// A save that fails says why after the message, as the window does: a file system that is read-only or
// full, a folder this user may not write. What was there before is as it was.
TEST_F(CliResave, AFailedSaveSaysWhyAndKeepsTheOldFile)
{
    const fs::path readOnly = folder_ / "ro", full = folder_ / "full", closed = folder_ / "closed";
    for (const fs::path& folder : {readOnly, full, closed})
        fs::create_directory(folder);
    const std::string old = "COMMENT\r\nkeep me\r\n";
    const auto writeOld = [&old](const fs::path& file) { std::ofstream(file, std::ios::binary) << old; };

    larkspur::test::ScratchMount readOnlyDisk(readOnly, "size=256k");
    larkspur::test::ScratchMount fullDisk(full, "size=64k");
    if (!readOnlyDisk.mounted() || !fullDisk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    writeOld(readOnly / "list.lkp");
    ASSERT_TRUE(readOnlyDisk.makeReadOnly());
    writeOld(full / "list.lkp");
    larkspur::test::FillUp(full);
    writeOld(closed / "list.lkp");

    const struct {
        const char* what;
        fs::path out;
        std::string reason;
    } cases[] = {
        {"read-only file system", readOnly / "list.lkp",
         "Read-only file system: \"" + (readOnly / "list.lkp").string() + "\" cannot be written."},
        {"disk full", full / "list.lkp",
         "Disk full: there is no room for \"" + (full / "list.lkp").string() +
             "\"; a file of that name is as it was."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult run = Run({"resave", fixture_.string(), c.out.string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "File Open error.\n\n" + c.reason + "\n");
        EXPECT_EQ(FileBytes(c.out), old);
    }

    // As a user who may write neither the folder nor the file in it.
    const fs::path input = folder_ / "in.lkp";
    fs::copy_file(fixture_, input);
    const std::optional<std::string> err = larkspur::test::AsOtherUser([&] {
        return RunProgram(LARKSPUR_CLI, {"resave", input.string(), (closed / "list.lkp").string()},
                          "/tmp/larkspur-nobody-" + std::to_string(getpid()))
            .err;
    });
    if (!err)
        GTEST_SKIP() << "this process cannot run as the user nobody";
    EXPECT_EQ(*err, "File Open error.\n\nPermission denied: this user may not write \"" +
                        (closed / "list.lkp").string() + "\".\n");
    EXPECT_EQ(FileBytes(closed / "list.lkp"), old);
}

TEST_F(CliResave, HelpListsEverySubcommand)
{
    const RunResult run = Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("larkspur-cli resave [--type CODE] [--unit1200 0|1] IN.lkp OUT.lkp\n"),
              std::string::npos)
        << run.out;
    // The radio options say their defaults, in the whole help and in each subcommand's.
    for (const RunResult& help : {run, Run({"csv-import", "--help"})}) {
        EXPECT_NE(help.out.find("600 the Americas (the default)"), std::string::npos) << help.out;
        EXPECT_NE(help.out.find("--unit1200 0|1  whether the 1200 MHz unit is fitted (default 0)"),
                  std::string::npos)
            << help.out;
    }
}

// A radio type or unit that no radio has is refused by every subcommand that takes them, before any
// file or port is touched, with the types there are.
TEST_F(CliResave, RadioOptionsRefuseWhatNoRadioHas)
{
    const fs::path out = folder_ / "out.lkp";
    const std::vector<std::vector<std::string>> commands{
        {"resave", fixture_.string(), out.string()},
        {"print", fixture_.string()},
        {"csv-export", fixture_.string(), "-"},
        {"csv-import", fixture_.string(), out.string()},
        {"read", "--port", "COM1", out.string()},
        {"write", "--port", "COM1", "--yes", fixture_.string()},
    };
    const struct {
        std::vector<std::string> options;
        std::string reason;
    } faults[] = {
        {{"--type", "XYZ"},
         "--type takes a radio type code: 600 (the Americas), E20 (Europe), E10 (Spain), F82 (Japan) or "
         "another three-character code a radio reports, such as 682; not \"XYZ\""},
        {{"--type=60"}, "not \"60\""},
        {{"--type", "6000"}, "not \"6000\""},
        {{"--type", "e20"}, "not \"e20\""},
        {{"--type="}, "not \"\""},
        {{"--unit1200", "2"}, "--unit1200 takes 0 or 1"},
        {{"--unit1200", "yes"}, "--unit1200 takes 0 or 1"},
    };
    // Every fault on one subcommand, the first and the last on each of the others.
    for (const std::vector<std::string>& command : commands) {
        for (const auto& fault : faults) {
            if (command[0] != "print" && &fault != &faults[0] && &fault != &std::end(faults)[-1])
                continue;
            std::vector<std::string> args = command;
            args.insert(args.begin() + 1, fault.options.begin(), fault.options.end());
            SCOPED_TRACE(::testing::PrintToString(args));
            const RunResult run = Run(args);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find(fault.reason + "; usage: larkspur-cli " + command[0]), std::string::npos)
                << run.err;
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
            EXPECT_FALSE(fs::exists(out));
        }
    }
    // Codes a radio reports are taken, not only those of the region window.
    for (const char* type : {"600", "682", "6A0", "E20", "F82", "C10"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Run({"print", "--type", type, fixture_.string()}).exitCode, 0);
    }
}

}  // namespace
