// The backup every read from the window keeps: one channel file of what the radio gave for a read that
// completed, none for one that did not or with the setting off, and a folder that cannot be written
// named in the status bar while the read is applied all the same.
#include "model/backup/RadioBackups.h"
#include "model/document/ChannelFile.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/ScopedEnvironment.h"

#include <filesystem>
#include <fstream>

namespace larkspur {
namespace {

namespace fs = std::filesystem;
using test::PromptKind;

class ReadBackupsTest : public test::MainWindowFixture {
protected:
    ReadBackupsTest() { Prepare([](Document&) {}); }  // unchanged: no save question before a read

    fs::path Data() const { return fs::path(Path("data").toStdString()); }
    fs::path Backups() const { return Data() / "NORVELL" / "LARKSPUR" / "backups"; }
    // The radio the read window "reads": a channel and a type of its own.
    void RadioGives()
    {
        OnRead([](Document& radio) {
            radio.SetRadioType("E20");
            radio.channels.SetRecord(12, ChannelSide::Receive, test::ChannelRecord('0', 12, 145'500'000));
        });
    }

    test::PseudoTerminal radio;
    const test::ScopedDeviceMap devices{"COM1=" + radio.Path()};
    test::ScopedEnvironment dataHome{"XDG_DATA_HOME", Data().string()};
};

TEST_F(ReadBackupsTest, ACompletedReadLeavesOneBackupOfWhatTheRadioGave)
{
    Prepare([](Document& doc) { doc.SetComment("my comment"); });
    RadioGives();
    Trigger("ReadMemory1");
    const auto kept = ListBackups(Backups().string());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].mode, TransferMode::Memory);
    EXPECT_EQ(kept[0].radioType, "E20");
    EXPECT_FALSE(kept[0].beforeWrite);
    Document expected = Doc();
    expected.SetComment("");  // the radio holds none
    std::ifstream in(kept[0].path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), ChannelFileText(expected));
    EXPECT_TRUE(Doc().channels.InUse(12));
    EXPECT_FALSE(Window().panelText(3).contains("backup")) << Window().panelText(3).toStdString();

    // A read that does not complete keeps nothing.
    onModal = [](QDialog&) { return int(QDialog::Rejected); };
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No);  // the first read is unsaved
    Trigger("ReadAll1");
    EXPECT_EQ(ListBackups(Backups().string()).size(), 1u);
}

TEST_F(ReadBackupsTest, ABackupFolderThatCannotBeWrittenIsNamedAndTheReadStillApplies)
{
    fs::create_directories(Data() / "NORVELL");
    std::ofstream(Data() / "NORVELL" / "LARKSPUR") << "a file in the way";
    RadioGives();
    Trigger("ReadAll1");
    EXPECT_TRUE(Doc().channels.InUse(12));
    EXPECT_EQ(Doc().RadioType(), "E20");
    EXPECT_TRUE(Window().panelText(3).endsWith(QString::fromStdString(
        "; no backup kept: The folder \"" + Backups().string() + "\" cannot be made: Not a directory.")))
        << Window().panelText(3).toStdString();
}

TEST_F(ReadBackupsTest, WithBackupsTurnedOffAReadKeepsNone)
{
    test::TempSettings::Store("KeepReadBackups", "0");
    RadioGives();
    Trigger("ReadMenu1");
    EXPECT_EQ(Doc().RadioType(), "E20");
    EXPECT_FALSE(fs::exists(Backups()));
}

}  // namespace
}  // namespace larkspur
