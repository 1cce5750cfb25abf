// File > Radio Backups…: the list of the backups newest first with what each holds, Open making a
// backup the document as a read would (one step, the save question first), Compare With Document,
// Show in Folder and the check box that turns the backups of reads off.
#include "model/backup/RadioBackups.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ScopedEnvironment.h"
#include "ui/main/BackupsWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>

namespace larkspur {
namespace {

namespace fs = std::filesystem;
using test::PromptKind;

// Each test starts with two backups already kept and a document that matches neither. Because
// dataHome is a member, XDG_DATA_HOME is set before this constructor body keeps the backups.
class BackupsWindowTest : public test::MainWindowFixture {
protected:
    BackupsWindowTest()
    {
        // An older backup of a whole read, and a newer one of the channels read before a write.
        Document older;
        // The older backup holds channel 3 and a menu value. It has no radio type set, so it is
        // listed as 600.
        older.channels.SetRecord(3, ChannelSide::Receive, test::ChannelRecord('0', 3, 7'050'000));
        older.menus.SetMenuValue(0, MenuAddress{.menu = 7}, "5");
        // The kept time becomes both the listed time and part of the backup's file name. The false
        // flag shows as "No" in the last column.
        EXPECT_TRUE(KeepBackup(older, TransferMode::All, false, Folder(), {2026, 3, 1, 9, 30, 0}).Done());
        Document newer;
        newer.SetRadioType("E20");
        for (const int channel : {12, 13})
            newer.channels.SetRecord(channel, ChannelSide::Receive, test::ChannelRecord('0', channel, 145'500'000));
        // Kept with TransferMode::Memory and the flag true, so it is listed as "Memory", with 2
        // channels and "Yes".
        EXPECT_TRUE(KeepBackup(newer, TransferMode::Memory, true, Folder(), {2026, 12, 1, 18, 5, 9}).Done());
        // The comment and channel 9 are in neither backup. That lets Open show what it replaces
        // and what it keeps, and lets Compare find differences.
        Prepare([](Document& doc) {
            doc.SetComment("club radio");
            doc.channels.SetRecord(9, ChannelSide::Receive, test::ChannelRecord('0', 9, 14'100'000));
        });
    }

    // This has to be the folder the window uses under XDG_DATA_HOME; the Show in Folder test
    // compares the two.
    std::string Folder() const { return (fs::path(Path("data").toStdString()) / "NORVELL" / "LARKSPUR" / "backups").string(); }
    // Runs File > Radio Backups… with `use` playing the user in the window.
    void InWindow(const std::function<void(BackupsWindow&)>& use)
    {
        bool shown = false;
        // Any other dialog that reaches onModal is rejected without calling use, and shown stays
        // false.
        onModal = [&](QDialog& dialog) {
            auto* window = qobject_cast<BackupsWindow*>(&dialog);
            if (!window)
                return int(QDialog::Rejected);
            shown = true;
            // The result starts as Rejected, so a click that does not accept leaves the dialog not
            // accepted.
            window->setResult(QDialog::Rejected);  // as exec() starts it
            use(*window);
            return dialog.result();
        };
        Trigger("RadioBackups1");
        EXPECT_TRUE(shown);
    }
    // Returns null if no button has that object name.
    static QPushButton* Button(BackupsWindow& window, const char* name)
    {
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    test::ScopedEnvironment dataHome{"XDG_DATA_HOME", Path("data").toStdString()};
};

TEST_F(BackupsWindowTest, ListsTheBackupsNewestFirstWithWhatEachHolds)
{
    InWindow([](BackupsWindow& window) {
        EXPECT_EQ(window.windowTitle(), "Radio Backups");
        QTreeWidget* list = window.list();
        // There is one row per kept backup, newest first.
        ASSERT_EQ(list->topLevelItemCount(), 2);
        const auto row = [list](int i) {
            QStringList texts;
            for (int column = 0; column < list->columnCount(); ++column)
                texts << list->topLevelItem(i)->text(column);
            return texts;
        };
        EXPECT_EQ(row(0), (QStringList{"2026-12-01 18:05:09", "E20", "Memory", "2", "Yes"}));
        EXPECT_EQ(row(1), (QStringList{"2026-03-01 09:30:00", "600", "All", "1", "No"}));
        // The newest row starts as current, so Open with no row chosen opens the memory backup.
        EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
        EXPECT_TRUE(list->topLevelItem(1)->toolTip(0).endsWith("2026-03-01_09-30-00_600_all.lkp"));
        EXPECT_TRUE(Button(window, "OpenButton")->isEnabled());
    });
}

TEST_F(BackupsWindowTest, OpenMakesTheBackupTheDocumentAsAReadWouldInOneStep)
{
    const Document before = Doc();
    InWindow([&](BackupsWindow& window) {
        // Picks the older backup, which holds a whole read.
        window.list()->setCurrentItem(window.list()->topLevelItem(1));
        Button(window, "OpenButton")->click();
        EXPECT_EQ(window.result(), QDialog::Accepted);
    });
    // Like a read, Open replaces the channels and menus: channel 3 comes back and channel 9 goes.
    EXPECT_TRUE(Doc().channels.InUse(3));
    EXPECT_FALSE(Doc().channels.InUse(9));
    EXPECT_EQ(Doc().menus.GetMenuValue(0, MenuAddress{.menu = 7}), "5");
    EXPECT_EQ(Doc().Comment(), "club radio") << "the radio holds no comment: the document's stays";
    EXPECT_TRUE(Doc().Changed());
    // The title shows that the document now comes from the radio.
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Radio]");
    // One Undo restores both the channels and the menus.
    Trigger("Undo1");
    EXPECT_EQ(Doc().channels, before.channels);
    EXPECT_EQ(Doc().menus, before.menus);

    // A memory backup brings the channels only; with changes unsaved, the save question comes first,
    // and Cancel there leaves the window open and the document as it is.
    Trigger("Redo1");
    // Redo left the document changed, so the save question comes first; Cancel stops Open.
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Cancel);
    InWindow([](BackupsWindow& window) {
        Button(window, "OpenButton")->click();
        EXPECT_NE(window.result(), QDialog::Accepted);
    });
    EXPECT_TRUE(Doc().channels.InUse(3));
    // No drops the unsaved changes and lets Open go on.
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No);
    // With no row chosen, the current row is the newest one, the memory backup.
    InWindow([](BackupsWindow& window) { Button(window, "OpenButton")->click(); });
    // Only the channels are replaced: channel 3 from the older backup is gone and channels 12 and
    // 13 come in.
    EXPECT_FALSE(Doc().channels.InUse(3));
    EXPECT_TRUE(Doc().channels.InUse(12));
    EXPECT_EQ(Doc().menus.GetMenuValue(0, MenuAddress{.menu = 7}), "5") << "the menus as they were";
    EXPECT_EQ(Doc().RadioType(), "E20");
}

TEST_F(BackupsWindowTest, CompareListsHowTheDocumentDiffersFromTheBackup)
{
    // Compare shows its list as a Differences prompt and leaves the document as it is.
    prompts.Expect(PromptKind::Differences);
    InWindow([](BackupsWindow& window) {
        window.list()->setCurrentItem(window.list()->topLevelItem(1));
        Button(window, "CompareButton")->click();
    });
    ASSERT_EQ(prompts.Shown().size(), 1u);
    const test::ShownPrompt& shown = prompts.Shown()[0];
    // The count in the text must equal the number of listed lines.
    EXPECT_EQ(shown.text, QStringLiteral("%1 difference(s) between the document and the backup of 2026-03-01 "
                                         "09:30:00, each from the document's value to the backup's:")
                              .arg(shown.lines.size()));
    EXPECT_TRUE(shown.lines.join('\n').contains("Menu A 07")) << shown.lines.join('\n').toStdString();
    EXPECT_FALSE(shown.lines.join('\n').contains("comment")) << "the radio holds none";
    EXPECT_TRUE(shown.lines.join('\n').contains("channel 003")) << shown.lines.join('\n').toStdString();
    EXPECT_TRUE(shown.lines.join('\n').contains("channel 009")) << shown.lines.join('\n').toStdString();
    EXPECT_FALSE(Doc().channels.InUse(3)) << "the document is not touched";
}

TEST_F(BackupsWindowTest, ShowInFolderAndTheCheckBoxThatKeepsBackups)
{
    QString shownFolder;
    InWindow([&](BackupsWindow& window) {
        // Captures the folder instead of opening it.
        window.showFolder = [&](const QString& folder) { shownFolder = folder; };
        Button(window, "ShowFolderButton")->click();
        auto* keep = window.findChild<QCheckBox*>(QStringLiteral("KeepBackupsBox"));
        ASSERT_NE(keep, nullptr);
        EXPECT_TRUE(keep->isChecked()) << "on unless turned off";
        // Unticking stores "0" under KeepReadBackups.
        keep->click();
    });
    EXPECT_EQ(shownFolder.toStdString(), Folder());
    EXPECT_EQ(test::TempSettings::Stored("KeepReadBackups"), "0");
}

}  // namespace
}  // namespace larkspur
