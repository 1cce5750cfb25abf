// larkspur-cli csv-export and csv-import run as separate processes: a channel file goes out as a list
// and comes back to the same channels, refused rows and changed values are reported one line each
// with their CSV line and exit 3 while the other rows are taken, and file faults write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/CliRun.h"
#include "tests/support/ScratchFolderTest.h"

namespace {

namespace fs = std::filesystem;
using larkspur::test::FileBytes;
using larkspur::test::RunProgram;
using larkspur::test::RunResult;

// The E market version with the 1200 MHz unit: the fixture's special shifts and 23 cm channel fit it.
const std::vector<std::string> kRadio{"--type", "620", "--unit1200", "1"};

class CliCsv : public larkspur::test::ScratchFolderTest {
protected:
    RunResult Run(std::vector<std::string> args, bool withRadio = true)
    {
        if (withRadio)
            args.insert(args.begin() + 1, kRadio.begin(), kRadio.end());
        return RunProgram(LARKSPUR_CLI, args, folder_);
    }
    fs::path Write(const char* name, const std::string& text)
    {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::vector<fs::path> Files() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder_))
            files.push_back(entry.path().filename());
        std::sort(files.begin(), files.end());
        return files;
    }

    const fs::path fixture_ = fs::path(LARKSPUR_FIXTURES) / "field_day.lkp";
};

TEST_F(CliCsv, ChannelFileGoesOutAsListAndComesBackToTheSameFile)
{
    const fs::path csv = folder_ / "list.csv", back = folder_ / "back.lkp", resaved = folder_ / "resaved.lkp";
    RunResult run = Run({"csv-export", fixture_.string(), csv.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const RunResult toStdout = Run({"csv-export", fixture_.string(), "-"});
    EXPECT_EQ(toStdout.exitCode, 0);
    EXPECT_EQ(toStdout.out, FileBytes(csv));
    EXPECT_EQ(toStdout.out.substr(0, 9), "Location,");

    run = Run({"csv-import", "--base", fixture_.string(), csv.string(), back.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(Run({"resave", fixture_.string(), resaved.string()}).exitCode, 0);
    EXPECT_EQ(FileBytes(back), FileBytes(resaved));
}

TEST_F(CliCsv, RefusedRowsExitThreeAndTheOthersAreTaken)
{
    const fs::path csv = Write("list.csv", "Location,Name,Frequency,Duplex,Offset,Mode,TStep\r\n"
                                           "5,LOCAL,145.522500,,,FM,5.00\r\n"
                                           "6,DUPLEXOFF,145.500000,off,,FM,\r\n"
                                           "7,FAR,999.000000,,,FM,\r\n"
                                           "8,WIDE,433.500000,,,NFM,\r\n");
    const fs::path out = folder_ / "out.lkp";
    const RunResult run = Run({"csv-import", "--base", fixture_.string(), csv.string(), out.string()});
    EXPECT_EQ(run.exitCode, 3);
    const std::string at = csv.string() + ": ";
    EXPECT_EQ(run.err,
              at + "line 2: warning: Frequency 145.522500 moved onto the step raster: 145.520000\n" + at +
                  "line 3: refused: Duplex \"off\" (no transmit) is not possible on the radio\n" + at +
                  "line 4: refused: Frequency 999.000000 MHz lies outside what the radio covers in FM\n" +
                  at + "line 5: refused: the radio has no mode \"NFM\"\n");
    const std::string saved = FileBytes(out);
    EXPECT_NE(saved.find("\r\n000500145520000400080800000000600000000LOCAL\r\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\r\n0006"), std::string::npos);
    // The base's own channels and menus are all still there.
    const std::string base = FileBytes(fixture_);
    EXPECT_EQ(saved.substr(saved.find("MENU A DATA")), base.substr(base.find("MENU A DATA")));
    EXPECT_NE(saved.find("\r\n0001"), std::string::npos);
}

TEST_F(CliCsv, FileFaultsExitOneAndWriteNothing)
{
    const fs::path good = Write("good.csv", "Location,Frequency,Mode\n1,145.5,FM\n");
    const fs::path notAList = Write("other.csv", "Name;Frequency;Location\n");
    const fs::path out = folder_ / "out.lkp";
    const struct {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {"missing list", {"csv-import", (folder_ / "none.csv").string(), out.string()}, 1},
        {"folder as list", {"csv-import", folder_.string(), out.string()}, 1},
        {"no channel list", {"csv-import", notAList.string(), out.string()}, 1},
        {"missing base",
         {"csv-import", "--base", (folder_ / "none.lkp").string(), good.string(), out.string()},
         1},
        {"output of another extension", {"csv-import", good.string(), (folder_ / "out.txt").string()}, 1},
        {"missing channel file",
         {"csv-export", (folder_ / "none.lkp").string(), (folder_ / "x.csv").string()},
         1},
        {"list in a missing folder",
         {"csv-export", fixture_.string(), (folder_ / "no" / "x.csv").string()},
         1},
        {"one file only", {"csv-import", good.string()}, 2},
        {"empty base", {"csv-import", "--base=", good.string(), out.string()}, 2},
        {"unknown option", {"csv-export", "--colour", "red", fixture_.string(), "-"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Files(), (std::vector<fs::path>{"good.csv", "other.csv"}));
    }
}

}  // namespace
