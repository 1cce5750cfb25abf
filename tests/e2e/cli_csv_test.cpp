// larkspur-cli csv-export and csv-import run as separate processes: a channel file goes out as a list
// and comes back to the same channels, refused rows and changed values are reported one line each
// with their CSV line and exit 3 while the other rows are taken, and file faults write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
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

// Fixture for the CSV commands: each test works in its own scratch folder, and the helpers below
// run the program there, write input lists there and list what is left there.
class CliCsv : public larkspur::test::ScratchFolderTest {
protected:
    // The radio options go straight after the subcommand, so args must hold at least the
    // subcommand when withRadio is true: {"csv-import", a, b} becomes {"csv-import", "--type",
    // "620", "--unit1200", "1", a, b}. Pass false when the arguments carry their own --type.
    RunResult Run(std::vector<std::string> args, bool withRadio = true)
    {
        if (withRadio)
            args.insert(args.begin() + 1, kRadio.begin(), kRadio.end());
        return RunProgram(LARKSPUR_CLI, args, folder_);
    }
    // Binary mode keeps each "\r\n" in the text as written, so lists with CRLF and with LF endings
    // can both be tested.
    fs::path Write(const char* name, const std::string& text)
    {
        const fs::path path = folder_ / name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is handed back.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Only file names, sorted, so a comparison with a fixed list does not depend on the order the
    // folder is read in.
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

// The demo file and every fixture, each with the radio it was made for: csv-export then csv-import with
// the same --type and --unit1200 gives the channel memory back byte for byte, into a new document and
// into the file itself.
TEST_F(CliCsv, ChannelFilesGoOutAsListsAndComeBackByteForByte)
{
    // The demo file is paired with type 600 and every .lkp fixture with type 620; both have the
    // 1200 MHz unit fitted.
    std::vector<std::pair<fs::path, std::vector<std::string>>> files{{LARKSPUR_DEMO_FILE, {"600", "1"}}};
    for (const auto& entry : fs::directory_iterator(LARKSPUR_FIXTURES))
        if (entry.path().extension() == ".lkp")
            files.push_back({entry.path(), {"620", "1"}});
    // At least the demo file and one fixture, so the loop cannot pass by checking the demo file
    // alone.
    ASSERT_GE(files.size(), 2u);
    // The channel memory is the text from "MEMORY DATA" up to "MENU A DATA", or empty if either
    // marker is missing.
    const auto memory = [](const std::string& file) {
        const std::size_t from = file.find("MEMORY DATA"), to = file.find("MENU A DATA");
        return from == std::string::npos || to == std::string::npos ? std::string() : file.substr(from, to - from);
    };
    for (const auto& [file, radio] : files) {
        SCOPED_TRACE(file.string());
        const std::vector<std::string> options{"--type", radio[0], "--unit1200", radio[1]};
        // This file's own options are inserted, and false keeps Run from adding kRadio as well.
        const auto run = [&](std::vector<std::string> args) {
            args.insert(args.begin() + 1, options.begin(), options.end());
            return Run(args, false);
        };
        const fs::path csv = folder_ / "list.csv", back = folder_ / "back.lkp", fresh = folder_ / "new.lkp",
                       resaved = folder_ / "resaved.lkp";
        RunResult result = run({"csv-export", file.string(), csv.string()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        // "-" sends the list to standard output, which must carry the same bytes as the file
        // written just before.
        const RunResult toStdout = run({"csv-export", file.string(), "-"});
        EXPECT_EQ(toStdout.exitCode, 0);
        EXPECT_EQ(toStdout.out, FileBytes(csv));
        EXPECT_EQ(toStdout.out.substr(0, 9), "Location,");

        // The reference is the program's own save of the input. Differences in how the input file
        // itself was laid out therefore do not count against the round trip.
        ASSERT_EQ(run({"resave", file.string(), resaved.string()}).exitCode, 0);
        // With --base, the document comes from the channel file and the list's channels go over
        // it. The result must equal the resave byte for byte.
        result = run({"csv-import", "--base", file.string(), csv.string(), back.string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(FileBytes(back), FileBytes(resaved));
        // Without --base a new document is made, so only its channel memory is compared.
        result = run({"csv-import", csv.string(), fresh.string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        // Guards the comparison below: two missing memory sections would compare equal as empty
        // strings.
        EXPECT_NE(memory(FileBytes(resaved)), "");
        EXPECT_EQ(memory(FileBytes(fresh)), memory(FileBytes(resaved)));
    }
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
    // Each message starts with the list's path and a colon.
    const std::string at = csv.string() + ": ";
    EXPECT_EQ(run.err,
              at + "line 2: warning: Frequency 145.522500 moved onto the step raster: 145.520000\n" + at +
                  "line 3: refused: Duplex \"off\" (no transmit) is not possible on the radio\n" + at +
                  "line 4: refused: Frequency 999.000000 MHz lies outside what the radio covers in FM\n" +
                  at + "line 5: warning: Mode \"NFM\" is no mode of the radio: its nearest, FM, taken\n");
    const std::string saved = FileBytes(out);
    // Row 2 lands at channel 0005 with its frequency moved to 145.520000. The leading "\r\n" makes
    // the search match only at the start of a record.
    EXPECT_NE(saved.find("\r\n000500145520000400080800000000600000000LOCAL\r\n"), std::string::npos) << saved;
    // The refused row for location 6 leaves no record for channel 0006.
    EXPECT_EQ(saved.find("\r\n0006"), std::string::npos);
    // The base's own channels and menus are all still there.
    const std::string base = FileBytes(fixture_);
    // Everything from the menus on is the base's own.
    EXPECT_EQ(saved.substr(saved.find("MENU A DATA")), base.substr(base.find("MENU A DATA")));
    EXPECT_NE(saved.find("\r\n0001"), std::string::npos);
    // Row 5 was taken as FM at 433.500000 MHz in channel 0008.
    EXPECT_NE(saved.find("\r\n000800433500000"), std::string::npos);

    // Without the 1200 MHz unit a 23 cm row says how the unit is fitted.
    const fs::path band23 = Write("23cm.csv", "Location,Name,Frequency,Mode\r\n1,23CM,1294.500000,FM\r\n");
    // false drops kRadio, so the radio is set up without the 1200 MHz unit.
    const RunResult noUnit = Run({"csv-import", "--type", "620", band23.string(), out.string()}, false);
    EXPECT_EQ(noUnit.exitCode, 3);
    EXPECT_EQ(noUnit.err, band23.string() +
                              ": line 2: refused: Frequency 1294.500000 MHz lies in the 1200 MHz band, which needs "
                              "the 1200 MHz unit: the radio is set up without it (--unit1200 1 says the radio has "
                              "it)\n");
}

// --place sends the list's regular channels to their own locations, from a channel on or into the
// empty channels; each channel in use it replaces is named on standard output, and a list that does
// not fit writes nothing.
TEST_F(CliCsv, ThePlaceOptionSaysWhereTheListLands)
{
    // Channel 2 has no name, so the message for replacing it quotes none.
    const fs::path baseList = Write("base.csv", "Location,Name,Frequency,Mode\r\n"
                                                "1,ONE,145.500000,FM\r\n"
                                                "2,,145.525000,FM\r\n"
                                                "3,THREE,145.550000,FM\r\n");
    const fs::path base = folder_ / "base.lkp";
    ASSERT_EQ(Run({"csv-import", baseList.string(), base.string()}).exitCode, 0);
    const fs::path list = Write("list.csv", "Location,Name,Frequency,Mode\r\n"
                                            "2,NEW A,433.500000,FM\r\n"
                                            "3,NEW B,433.525000,FM\r\n");
    const fs::path out = folder_ / "out.lkp";
    // Each case gives the --place value, the exit code, standard output, the records that must be
    // present and, on failure, a part of standard error.
    const struct {
        const char* place;
        int exitCode;
        std::string out;
        // Four digits of channel, then the frequency in hertz in eleven digits: "000200433500000"
        // is channel 002 at 433.500000 MHz.
        std::vector<std::string> landed;  // the receive records' first 15 characters
        std::string err = "";
    } cases[] = {
        {"list", 0, "channel 002 is replaced by line 2\nchannel 003 \"THREE\" is replaced by line 3\n",
         {"000100145500000", "000200433500000", "000300433525000"}},
        {"from:1", 0,
         "channel 001 \"ONE\" is replaced by line 2\nchannel 002 is replaced by line 3\n",
         {"000100433500000", "000200433525000", "000300145550000"}},
        {"from:288", 0, "", {"028800433500000", "028900433525000", "000100145500000"}},
        {"empty", 0, "", {"000000433500000", "000400433525000", "000300145550000"}},
        {"from:289", 1, "", {},
         "larkspur-cli csv-import: " + list.string() +
             ": the 2 channel(s) do not fit before the program-scan channels 290-299: from channel 289 on, "
             "1 fit; nothing was imported\n"},
        {"middle", 2, "", {}, "--place takes list, from:N (a channel, 0 to 299) or empty"},
        {"from:300", 2, "", {}, "--place takes list"},
        {"", 2, "", {}, "--place takes list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        // The previous case's output is removed, so the exists check below sees only this run's
        // file.
        fs::remove(out);
        const RunResult run =
            Run({"csv-import", "--base", base.string(), std::string("--place=") + c.place, list.string(), out.string()});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(run.out, c.out);
        if (c.exitCode != 0) {
            // For exit 0 cases err is "", which any text contains. The check only has meaning for
            // failures.
            EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
            EXPECT_FALSE(fs::exists(out));
            continue;
        }
        EXPECT_EQ(run.err, "");
        const std::string saved = FileBytes(out);
        for (const std::string& record : c.landed)
            EXPECT_NE(saved.find("\r\n" + record), std::string::npos) << record << '\n' << saved;
    }
}

TEST_F(CliCsv, FileFaultsExitOneAndWriteNothing)
{
    // LF line endings and a short frequency "145.5" are still a valid list.
    const fs::path good = Write("good.csv", "Location,Frequency,Mode\n1,145.5,FM\n");
    // Semicolons make the header one single field with no Mode column.
    const fs::path notAList = Write("other.csv", "Name;Frequency;Location\n");
    const fs::path out = folder_ / "out.lkp";
    const struct {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
        // Empty matches any message, so cases without text check only the exit code and the shape
        // of the message.
        std::string said = "";  // a part of the message
    } cases[] = {
        {"missing list", {"csv-import", (folder_ / "none.csv").string(), out.string()}, 1},
        {"folder as list", {"csv-import", folder_.string(), out.string()}, 1},
        {"no channel list",
         {"csv-import", notAList.string(), out.string()},
         1,
         "the first line names no Mode column: not a channel list\n"},
        {"missing base",
         {"csv-import", "--base", (folder_ / "none.lkp").string(), good.string(), out.string()},
         1,
         "csv-import --base: File Open error. No such file: \"" + (folder_ / "none.lkp").string() + "\".\n"},
        {"base in a missing folder",
         {"csv-import", "--base", (folder_ / "no" / "none.lkp").string(), good.string(), out.string()},
         1,
         "No such file: \"" + (folder_ / "no" / "none.lkp").string() + "\".\n"},
        {"base that is no channel file",
         {"csv-import", "--base", good.string(), good.string(), out.string()},
         1,
         "--base " + good.string() + ": is no channel file"},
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
        // Run adds the radio options after the subcommand in every case.
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        ASSERT_FALSE(run.err.empty());
        // Standard error holds exactly one line, ending in its newline.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        // Only the two lists remain. No output file or folder "no" was made in any case, including
        // those whose folder is missing.
        EXPECT_EQ(Files(), (std::vector<fs::path>{"good.csv", "other.csv"}));
    }
}

}  // namespace
