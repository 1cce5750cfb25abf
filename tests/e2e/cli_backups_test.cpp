// larkspur-cli against larkspur-sim: the backup every read keeps and the list of them, a backup folder
// that cannot be written, the backup before a write and a radio that fails during it, and a write that
// the radio hangs up on part-way, which names where the radio stands and is finished with --from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

#include "model/backup/RadioBackups.h"
#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/CliRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScratchFolderTest.h"
#include "tests/support/SimProcess.h"

namespace larkspur {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::SimProcess;

// LARKSPUR_FIXTURES is a macro joined to the file name; the radio and the CLI both load this same
// fixture.
const std::string kFixture = std::string(LARKSPUR_FIXTURES) + "/field_day.lkp";

Document Load(const std::string& path)
{
    Document doc;
    std::ifstream in(path, std::ios::binary);
    ReadChannelFile(doc, in);
    return doc;
}

class CliBackups : public test::ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        // Pointing XDG_DATA_HOME and XDG_CONFIG_HOME at scratch subfolders puts backups under
        // folder_/data, which is where Backups() looks, and the settings under folder_/config,
        // where the test at 596 writes them.
        data_.set((folder_ / "data").string());
        config_.set((folder_ / "config").string());
    }
    std::string At(const std::string& name) const { return (folder_ / name).string(); }
    fs::path Backups() const { return folder_ / "data" / "NORVELL" / "LARKSPUR" / "backups"; }
    test::RunResult Cli(const std::vector<std::string>& args) const
    {
        // Each CLI run uses folder_/cli as its working folder, so relative outputs cannot touch
        // the test's own files.
        return test::RunProgram(LARKSPUR_CLI, args, folder_ / "cli");
    }
    std::vector<BackupEntry> Kept() const { return ListBackups(Backups().string()); }

    test::ScopedEnvironment data_{"XDG_DATA_HOME"};
    test::ScopedEnvironment config_{"XDG_CONFIG_HOME"};
};

TEST_F(CliBackups, EachReadLeavesOneBackupOfWhatWasReadAndTheListNamesIt)
{
    SimProcess sim(LARKSPUR_SIM, {"--load", kFixture});
    const auto all = Cli({"read", "--port", sim.Path(), At("all.lkp")});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    auto kept = Kept();
    ASSERT_EQ(kept.size(), 1u);
    // The backup line must be the last thing on stderr and must name exactly the path the listing
    // reports.
    EXPECT_TRUE(all.err.ends_with("\nBackup: " + kept[0].path + "\n")) << all.err;
    EXPECT_EQ(kept[0].radioType, "600");
    EXPECT_EQ(kept[0].mode, TransferMode::All);
    EXPECT_FALSE(kept[0].beforeWrite);
    // The backup is what was read: the saved file less the comment, which the radio never holds.
    EXPECT_EQ(FileBytes(kept[0].path), FileBytes(At("all.lkp")));

    const auto menus = Cli({"read", "--port", sim.Path(), "--mode", "menu", At("menu.lkp")});
    ASSERT_EQ(menus.exitCode, 0) << menus.err;
    kept = Kept();
    ASSERT_EQ(kept.size(), 2u);
    // After the second read, index 0 is the menu read, which shows that ListBackups returns the
    // newest first.
    EXPECT_EQ(kept[0].mode, TransferMode::Menu) << "newest first";

    const auto list = Cli({"backups"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    // The listing gives a channel count only for a backup that holds channels; the menu backup
    // says "menus only" instead.
    const int channels = BackupChannelsInUse(kept[1]);
    EXPECT_GT(channels, 0);
    // Each line holds the time made, the radio type, the mode, the contents, whether it came
    // before a write, and the path, separated by two spaces, newest first.
    EXPECT_EQ(list.out, kept[0].made.Text() + "  600  menu  menus only  no write  " + kept[0].path + "\n" +
                            kept[1].made.Text() + "  600  all  " + std::to_string(channels) +
                            " channels  no write  " + kept[1].path + "\n");

    // Turned off in the settings: the read keeps nothing.
    fs::create_directories(folder_ / "config" / "NORVELL");
    // With KeepReadBackups=0 the third read prints no Backup line and the count stays at 2.
    std::ofstream(folder_ / "config" / "NORVELL" / "LARKSPUR.conf") << "[General]\nKeepReadBackups=0\n";
    const auto off = Cli({"read", "--port", sim.Path(), At("off.lkp")});
    ASSERT_EQ(off.exitCode, 0) << off.err;
    EXPECT_EQ(off.err.find("Backup"), std::string::npos) << off.err;
    EXPECT_EQ(Kept().size(), 2u);
}

TEST_F(CliBackups, AReadWhoseBackupCannotBeWrittenStillSucceedsAndSaysWhy)
{
    // A plain file where the backup folder's parent should be.
    fs::create_directories(folder_ / "data" / "NORVELL");
    // A plain file named LARKSPUR stops the backup folder from being created; the read still exits
    // 0, writes out.lkp and gives the system error in its message.
    std::ofstream(folder_ / "data" / "NORVELL" / "LARKSPUR") << "not a folder";
    SimProcess sim(LARKSPUR_SIM, {"--load", kFixture});
    const auto read = Cli({"read", "--port", sim.Path(), At("out.lkp")});
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(read.out, "Radio type: 600\n");
    EXPECT_NE(read.err.find("\nNo backup was kept: The folder \"" + Backups().string() +
                            "\" cannot be made: Not a directory.\n"),
              std::string::npos)
        << read.err;
    EXPECT_TRUE(fs::exists(At("out.lkp")));
}

TEST_F(CliBackups, BackUpBeforeWritingKeepsTheRadioFirstOrWritesNothing)
{
    // The radio holds the fixture; the file to write holds one channel.
    Document one;
    // The file to write holds only channel 5, receive side, at 145,500,000.
    one.channels.SetRecord(5, ChannelSide::Receive, test::ChannelRecord('0', 5, 145'500'000));
    ASSERT_TRUE(SaveChannelFile(one, At("one.lkp")));
    {
        SimProcess sim(LARKSPUR_SIM, {"--load", kFixture, "--save", At("after.lkp")});
        const auto write = Cli({"write", "--port", sim.Path(), "--mode", "memory", "--backup", "--yes", At("one.lkp")});
        ASSERT_EQ(write.exitCode, 0) << write.err;
        // Stop comes before the comparisons because the simulator writes after.lkp as it exits.
        ASSERT_EQ(sim.Stop(), 0);
        const auto kept = Kept();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(kept[0].beforeWrite);
        EXPECT_EQ(kept[0].mode, TransferMode::Memory);
        EXPECT_NE(write.err.find("Backup: " + kept[0].path + "\n"), std::string::npos) << write.err;
        // The backup holds the radio's channels before the write, the radio the file's after it.
        EXPECT_EQ(Load(kept[0].path).channels, Load(kFixture).channels);
        // The radio ends up holding exactly the file's channels, so a memory write also empties
        // every channel the file leaves empty.
        EXPECT_EQ(Load(At("after.lkp")).channels, one.channels);
    }
    {
        // The radio stops answering during the backup read: nothing is written.
        SimProcess sim(LARKSPUR_SIM,
                       {"--load", kFixture, "--silent-prefix", "MR0040", "--transcript", At("transcript.txt")});
        const auto write = Cli({"write", "--port", sim.Path(), "--mode", "memory", "--backup", "--yes", At("one.lkp")});
        EXPECT_EQ(write.exitCode, 1);
        EXPECT_NE(write.err.find("Communication timeout error.\n" + std::string(kBackupReadFailed) + "\n"),
                  std::string::npos)
            << write.err;
        ASSERT_EQ(sim.Stop(), 0);
        EXPECT_EQ(FileBytes(At("transcript.txt")).find("MW"), std::string::npos) << "no channel was written";
        // The failed backup adds nothing: the one backup is still the one kept by the first block.
        EXPECT_EQ(Kept().size(), 1u);
    }
}

TEST_F(CliBackups, AWriteTheRadioHangsUpOnNamesWhereItStoodAndFromThereFinishes)
{
    // Every channel of the radio differs from the file's, so each one shows whose it is.
    Document old;
    // The frequencies are 3,501,000 + channel × 1000, e.g. channel 250 at 3,751,000, so no channel
    // matches the fixture's.
    for (int channel = 0; channel < 300; ++channel)
        old.channels.SetRecord(channel, ChannelSide::Receive, test::ChannelRecord('0', channel, 3'501'000 + channel * 1000));
    ASSERT_TRUE(SaveChannelFile(old, At("old.lkp")));
    const Document file = Load(kFixture);

    SimProcess first(LARKSPUR_SIM, {"--load", At("old.lkp"), "--save", At("middle.lkp"), "--hang-up-after", "250"});
    const auto stopped = Cli({"write", "--port", first.Path(), "--mode", "memory", "--yes", kFixture});
    EXPECT_EQ(stopped.exitCode, 1);
    std::smatch found;
    // The three captures are the last channel written, the first channel not written, and the
    // --from value suggested, each three digits.
    ASSERT_TRUE(std::regex_search(stopped.err, found,
                                  std::regex("\nThe radio holds the document's channels 000 to (\\d{3}); from channel "
                                             "(\\d{3}) on it keeps what it held before\\.\nWrite the rest with "
                                             "--from (\\d{3})\\.\n$")))
        << stopped.err;
    const int from = std::stoi(found[2]);
    // If the first unwritten channel were 120, the message would read 000 to 119, from channel
    // 120, and --from 120.
    EXPECT_EQ(std::stoi(found[1]), from - 1);
    EXPECT_EQ(std::stoi(found[3]), from);
    ASSERT_EQ(first.Stop(), 0);
    // The sentence is what the radio holds: the file's channels before `from`, its own from there on.
    const Document middle = Load(At("middle.lkp"));
    for (int channel = 0; channel < 300; ++channel) {
        SCOPED_TRACE(channel);
        // The state saved in the middle must match the message: the fixture's channels below
        // `from`, the old file's from `from` on.
        const Document& owner = channel < from ? file : old;
        EXPECT_EQ(middle.channels.Record(channel, ChannelSide::Receive), owner.channels.Record(channel, ChannelSide::Receive));
    }

    SimProcess second(LARKSPUR_SIM, {"--load", At("middle.lkp"), "--save", At("end.lkp"), "--transcript",
                                     At("transcript.txt")});
    // The second simulator starts from middle.lkp, so after this run end.lkp can only equal the
    // fixture if the channels below `from` were already in place.
    const auto rest = Cli({"write", "--port", second.Path(), "--mode", "memory", "--from", std::to_string(from), "--yes",
                           kFixture});
    EXPECT_EQ(rest.exitCode, 0) << rest.err;
    ASSERT_EQ(second.Stop(), 0);
    EXPECT_EQ(Load(At("end.lkp")).channels, file.channels);
    // Nothing before `from` was sent again.
    const std::string transcript = FileBytes(At("transcript.txt"));
    char firstSent[16];
    // With from at 120 this builds "MW0120"; the buffer has room for more digits than that.
    std::snprintf(firstSent, sizeof firstSent, "MW0%03d", from);
    // The first MW0 command in the transcript must be the one for channel `from`, so no earlier
    // channel was sent again.
    EXPECT_EQ(transcript.find("MW0"), transcript.find(firstSent)) << transcript.substr(0, 400);
}

TEST_F(CliBackups, FromAndBackupOptionsAreChecked)
{
    // Each case is refused with exit code 2 and the usage text: --from 300, past the channels 000
    // to 299 used above; a --from that is not a number; --from with menu mode; and an extra
    // argument to backups.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"write", "--port", "COM1", "--from", "300", "--yes", kFixture},
          std::vector<std::string>{"write", "--port", "COM1", "--from", "x1", "--yes", kFixture},
          std::vector<std::string>{"write", "--port", "COM1", "--mode", "menu", "--from", "10", "--yes", kFixture},
          std::vector<std::string>{"backups", "extra"}}) {
        const auto run = Cli(args);
        EXPECT_EQ(run.exitCode, 2) << args[1];
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
    }
    // With nothing kept, backups still exits 0, prints nothing on stdout and names the empty
    // folder on stderr.
    const auto none = Cli({"backups"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "No backups in " + Backups().string() + ".\n");
}

}  // namespace
}  // namespace larkspur
