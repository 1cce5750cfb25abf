// The backups of the radio: their folder, their names read back, the listing newest first, the
// pruning by age and by size with fixture files of old dates, a backup written whole or not at all,
// and a backup opened as the parts its read brought.
#include "model/backup/RadioBackups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScratchFolderTest.h"

namespace larkspur {
namespace {

namespace fs = std::filesystem;

// The fixed current time that names, pruning ages and kept backups are measured against, so no
// result depends on the clock.
constexpr LocalDateTime kNow{2026, 12, 13, 19, 35, 12};

// folder_ comes from test::ScratchFolderTest. Put writes there under a name from BackupFileName,
// so ListBackups and PruneBackups take the file as a backup of the size given.
class RadioBackupsTest : public test::ScratchFolderTest {
protected:
    // A backup-named file of `bytes` bytes, made on `made`.
    std::string Put(const LocalDateTime& made, std::size_t bytes, TransferMode mode = TransferMode::All)
    {
        // Radio type 600 and no before-write mark, so only the time made, the size and the mode
        // vary between fixtures.
        const fs::path path = folder_ / BackupFileName(made, "600", mode, false);
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
        // Returns the bare file name, the same form ListBackups reports in fileName.
        return path.filename().string();
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        // Keeps ListBackups' own order, newest first, which the expected vectors rely on.
        for (const BackupEntry& entry : ListBackups(folder_.string()))
            names.push_back(entry.fileName);
        return names;
    }
};

TEST(RadioBackups, FolderFollowsTheUsersDataHome)
{
    // The folder lies under XDG_DATA_HOME when it is absolute, otherwise under HOME's
    // .local/share, and is empty when neither gives a base.
    test::ScopedEnvironment data("XDG_DATA_HOME"), home("HOME");
    home.set("/home/ann");
    data.set("/data/ann");
    EXPECT_EQ(BackupFolder(), "/data/ann/NORVELL/LARKSPUR/backups");
    data.set("relative/data");  // not absolute: ignored, as the base directory rules say
    EXPECT_EQ(BackupFolder(), "/home/ann/.local/share/NORVELL/LARKSPUR/backups");
    data.unset();
    EXPECT_EQ(BackupFolder(), "/home/ann/.local/share/NORVELL/LARKSPUR/backups");
    home.unset();
    EXPECT_EQ(BackupFolder(), "");
}

TEST(RadioBackups, NamesCarryDateTypeAndModeAndReadBack)
{
    // Each row builds a name and parses it back. Characters such as _ and / are dropped from the
    // type, and an empty type becomes unknown, so the type read back can differ from the one
    // given.
    const struct {
        LocalDateTime made;
        std::string type;
        TransferMode mode;
        bool beforeWrite;
        std::string name;
        std::string typeReadBack;
    } cases[] = {
        {kNow, "600", TransferMode::All, false, "2026-12-13_19-35-12_600_all.lkp", "600"},
        {{2025, 1, 2, 3, 4, 5}, "E20", TransferMode::Memory, true, "2025-01-02_03-04-05_E20_memory_before-write.lkp",
         "E20"},
        {kNow, "F_8/2", TransferMode::Menu, false, "2026-12-13_19-35-12_F82_menu.lkp", "F82"},
        {kNow, "", TransferMode::Menu, false, "2026-12-13_19-35-12_unknown_menu.lkp", "unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BackupFileName(c.made, c.type, c.mode, c.beforeWrite), c.name);
        const auto entry = ParseBackupFileName(c.name);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->made, c.made);
        EXPECT_EQ(entry->radioType, c.typeReadBack);
        EXPECT_EQ(entry->mode, c.mode);
        EXPECT_EQ(entry->beforeWrite, c.beforeWrite);
    }
    // The second backup of a second is numbered.
    const auto second = ParseBackupFileName("2026-12-13_19-35-12_600_all-2.lkp");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->mode, TransferMode::All);
    ASSERT_TRUE(ParseBackupFileName("2026-12-13_19-35-12_600_all_before-write-3.lkp"));
    // Names the program did not give are left alone.
    for (const char* other : {"field_day.lkp", "2026-12-13_19-35-12_600_all.csv", "2026-13-13_19-35-12_600_all.lkp",
                              "2026-12-13_19-35_600_all.lkp", "2026-12-13_19-35-12_600_channels.lkp",
                              "2026-12-13_19-35-12_600_all_after.lkp", "2026-12-13_19-35-12__all.lkp",
                              "2026-02-30_19-35-12_600_all.lkp", "2026-12-13_19-35-12_600_all-x.lkp"})
        EXPECT_FALSE(ParseBackupFileName(other)) << other;
}

TEST_F(RadioBackupsTest, ListsNewestFirstAndOnlyBackups)
{
    Put({2026, 1, 5, 8, 0, 0}, 10);
    Put({2026, 12, 1, 8, 0, 0}, 10);
    Put({2025, 12, 31, 23, 59, 59}, 10);
    std::ofstream(folder_ / "my notes.lkp") << "COMMENT\r\n";
    // A folder with a backup's name and a file with another name are both left out of the listing.
    fs::create_directory(folder_ / "2026-12-13_19-35-12_600_all.lkp");  // a folder of that name
    EXPECT_EQ(Names(), (std::vector<std::string>{"2026-12-01_08-00-00_600_all.lkp", "2026-01-05_08-00-00_600_all.lkp",
                                                 "2025-12-31_23-59-59_600_all.lkp"}));
    // A folder that does not exist lists as empty rather than failing.
    EXPECT_TRUE(ListBackups((folder_ / "missing").string()).empty());
}

TEST_F(RadioBackupsTest, PrunesByAgeThenBySizeOldestFirst)
{
    // By age: a year and a second is too old, a year exactly is not.
    Put({2025, 12, 13, 19, 35, 11}, 10);
    Put({2025, 12, 13, 19, 35, 12}, 10);
    Put({2020, 6, 1, 0, 0, 0}, 10);
    std::ofstream(folder_ / "2001-01-01 old notes.lkp") << "x";  // not a backup: never removed
    // Two files go, the one a year and a second old and the one years older, and both are
    // returned. The non-backup file is kept although its name begins with an early year.
    const auto removed = PruneBackups(folder_.string(), kNow);
    EXPECT_EQ(removed.size(), 2u);
    EXPECT_EQ(Names(), std::vector<std::string>{"2025-12-13_19-35-12_600_all.lkp"});
    EXPECT_TRUE(fs::exists(folder_ / "2001-01-01 old notes.lkp"));

    // By size: the oldest go until the rest fit, the one just made is kept whatever its age.
    fs::remove(folder_ / "2025-12-13_19-35-12_600_all.lkp");
    Put({2026, 12, 1, 0, 0, 0}, 400);
    Put({2026, 12, 2, 0, 0, 0}, 300);
    Put({2026, 12, 3, 0, 0, 0}, 200);
    const std::string newest = Put({2026, 12, 4, 0, 0, 0}, 100);
    // With a limit of 650 bytes, dropping the oldest 400-byte file leaves 300 + 200 + 100 = 600,
    // which fits, so only that file goes.
    const BackupLimits limits{.maxBytes = 650};
    PruneBackups(folder_.string(), kNow, (folder_ / newest).string(), limits);
    EXPECT_EQ(Names(), (std::vector<std::string>{newest, "2026-12-03_00-00-00_600_all.lkp",
                                                 "2026-12-02_00-00-00_600_all.lkp"}));
    // At 50 bytes nothing fits, yet the backup passed as just made stays although its 100 bytes
    // are over the limit.
    PruneBackups(folder_.string(), kNow, (folder_ / newest).string(), {.maxBytes = 50});
    EXPECT_EQ(Names(), std::vector<std::string>{newest});
}

TEST_F(RadioBackupsTest, KeepsTheReadAsAChannelFileWithoutItsComment)
{
    // KeepBackup writes the read as ChannelFileText with its comment emptied and names the file
    // from the fixed time, the read's radio type and the mode. It makes the folder when it is
    // missing.
    Document read;
    read.SetRadioType("E20");
    read.SetComment("not the radio's");
    read.channels.SetRecord(7, ChannelSide::Receive, test::ChannelRecord('0', 7, 145'500'000));
    const fs::path folder = folder_ / "data" / "backups";  // made when missing
    Put({2026, 1, 1, 0, 0, 0}, 10);                        // in the scratch folder, not this one

    const BackupResult kept = KeepBackup(read, TransferMode::All, false, folder.string(), kNow);
    ASSERT_TRUE(kept.Done()) << English(kept.reason);
    EXPECT_EQ(kept.path, (folder / "2026-12-13_19-35-12_E20_all.lkp").string());
    Document expected = read;
    expected.SetComment("");
    std::ifstream in(kept.path, std::ios::binary);
    // The byte-for-byte match with the text of a copy whose comment was cleared shows that the
    // comment is left out.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), ChannelFileText(expected));

    // A second one in the same second beside it.
    const BackupResult again = KeepBackup(read, TransferMode::Memory, true, folder.string(), kNow);
    ASSERT_TRUE(again.Done()) << English(again.reason);
    EXPECT_EQ(fs::path(again.path).filename(), "2026-12-13_19-35-12_E20_memory_before-write.lkp");
    const BackupResult third = KeepBackup(read, TransferMode::Memory, true, folder.string(), kNow);
    // The second backup has no suffix because its mode and before-write mark differ from the
    // first. The third has the same name as the second and so takes -2.
    EXPECT_EQ(fs::path(third.path).filename(), "2026-12-13_19-35-12_E20_memory_before-write-2.lkp");
    // All three backups list, so the suffix keeps them apart instead of one overwriting another.
    EXPECT_EQ(ListBackups(folder.string()).size(), 3u);
}

TEST_F(RadioBackupsTest, ABackupThatCannotBeWrittenSaysWhyAndLeavesNothing)
{
    Document read;
    // A file where the folder should be.
    std::ofstream(folder_ / "blocked") << "x";
    // The folder path runs through a regular file, so making it fails, and the system's Not a
    // directory message ends up in the reason.
    const BackupResult blocked = KeepBackup(read, TransferMode::All, false, (folder_ / "blocked" / "b").string(), kNow);
    EXPECT_FALSE(blocked.Done());
    EXPECT_EQ(English(blocked.reason), "The folder \"" + (folder_ / "blocked" / "b").string() + "\" cannot be made: Not a directory.");

    // The disk fills up half-way: no half file is left behind.
    class DiskFull : public FileSystemCalls {
        std::error_code WriteAt(int, std::uint64_t, std::string_view) override
        {
            return std::make_error_code(std::errc::no_space_on_device);
        }
    } diskFull;
    const BackupResult full = KeepBackup(read, TransferMode::All, false, folder_.string(), kNow, diskFull);
    EXPECT_FALSE(full.Done());
    EXPECT_NE(English(full.reason).find("Disk full"), std::string::npos) << English(full.reason);
    // The folder still holds only the blocking file, so the partly written backup was removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1) << "only \"blocked\"";

    // An empty folder path fails as well.
    EXPECT_FALSE(KeepBackup(read, TransferMode::All, false, "", kNow).Done());
}

TEST_F(RadioBackupsTest, OpenedBackupBringsTheReadPartsOnly)
{
    // For each mode a backup of radio is kept and then opened over current. Channels come from the
    // backup for All and Memory, and menus for All and Menu. Everything else, including the
    // comment, stays as current had it.
    Document radio;
    radio.SetRadioType("E20");
    radio.channels.SetRecord(3, ChannelSide::Receive, test::ChannelRecord('0', 3, 7'050'000));
    radio.menus.SetMenuValue(1, MenuAddress{.menu = 7}, "5");
    Document current;
    current.SetComment("kept");
    current.channels.SetRecord(9, ChannelSide::Receive, test::ChannelRecord('0', 9, 14'100'000));
    current.menus.SetMenuValue(1, MenuAddress{.menu = 7}, "2");

    for (const TransferMode mode : {TransferMode::All, TransferMode::Memory, TransferMode::Menu}) {
        SCOPED_TRACE(ModeWord(mode));
        fs::remove_all(folder_);
        const BackupResult kept = KeepBackup(radio, mode, false, folder_.string(), kNow);
        ASSERT_TRUE(kept.Done()) << English(kept.reason);
        const auto entries = ListBackups(folder_.string());
        ASSERT_EQ(entries.size(), 1u);
        // The count is 1 for every mode, so even a Menu backup's file carries the read's channel.
        EXPECT_EQ(BackupChannelsInUse(entries[0]), 1);
        Document opened;
        ASSERT_TRUE(OpenBackup(entries[0], current, opened).Done());
        const bool channels = mode != TransferMode::Menu, menus = mode != TransferMode::Memory;
        EXPECT_EQ(opened.channels.InUse(3), channels);
        EXPECT_EQ(opened.channels.InUse(9), !channels);
        EXPECT_EQ(opened.menus.GetMenuValue(1, MenuAddress{.menu = 7}), menus ? "5" : "2");
        EXPECT_EQ(opened.Comment(), "kept");
        // The radio type comes from the backup in every mode.
        EXPECT_EQ(opened.RadioType(), "E20");
    }
    Document untouched = current;
    // An entry whose path names no file fails to open and leaves the target document as it was.
    BackupEntry gone = *ParseBackupFileName("2026-12-13_19-35-12_600_all.lkp");
    gone.path = (folder_ / "gone.lkp").string();
    EXPECT_FALSE(OpenBackup(gone, current, untouched).Done());
    EXPECT_EQ(untouched.Comment(), "kept");
}

}  // namespace
}  // namespace larkspur
