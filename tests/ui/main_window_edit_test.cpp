// The Edit commands as the main window offers them: menu items, pop-up items and tool buttons on the
// grid's current channel, Paste availability, the sort dialog, and nothing at all on the Menu page.
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/ClipboardCommands.h"
#include "ui/memory/SortDialog.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ChannelRecord.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace larkspur {
namespace {

constexpr int kRxColumn = 3;  // the receive frequency

// An FM receive side without offset.
std::string Record(int channel, const char* frequency, const char* name)
{
    return test::ChannelRecord('0', channel,
                               {.frequency = frequency, .mode = '4', .offset = "000000000", .name = name});
}

class MainWindowEditTest : public test::MainWindowFixture {
protected:
    // The clipboard is shared by every test in the process, so it is emptied before each one;
    // otherwise a channel copied in an earlier test could make Paste look offered.
    MainWindowEditTest() { QGuiApplication::clipboard()->clear(); }
    void Put(int channel, const char* frequency, const char* name)
    {
        Prepare([&](Document& d) {
            d.channels.SetRecord(channel, ChannelSide::Receive, Record(channel, frequency, name));
        });
        // Redraws the grid so the record put in through Prepare shows in its cells.
        Window().channelGrid()->refresh();
    }
    bool PasteOffered()
    {
        // Paste has three faces (menu item, pop-up item, tool button 3) that must agree; the menu
        // item's state is the answer, and each other one is checked against it.
        const bool menu = Item("Paste1")->isEnabled();
        EXPECT_EQ(Item("Paste2")->isEnabled(), menu);
        EXPECT_EQ(ToolButton(3)->isEnabled(), menu);
        return menu;
    }
};

TEST_F(MainWindowEditTest, CopyAndPasteThroughButtonsAndPopupItems)
{
    Put(10, "00145500000", "RPT");
    Window().channelGrid()->selectChannel(10);
    // Copying does not change the document, so Changed stays false.
    ToolButton(1)->click();  // Copy
    EXPECT_TRUE(PasteOffered());
    EXPECT_FALSE(Doc().Changed());

    Window().channelGrid()->selectChannel(20);
    Trigger("Paste2");
    // The record pasted at 20 begins "0020", so the record copied from channel 10 carries its new
    // channel, and channel 10 stays in use.
    EXPECT_EQ(Doc().channels.Record(20, ChannelSide::Receive).substr(0, 4), "0020");
    EXPECT_TRUE(Doc().channels.InUse(10));
    EXPECT_FALSE(Window().channelGrid()->cellText(20, kRxColumn).isEmpty());
    EXPECT_TRUE(Doc().Changed());

    // Cut from the tool button empties the channel and still leaves it to paste.
    Window().channelGrid()->selectChannel(10);
    // Tool button 2 is Cut.
    ToolButton(2)->click();
    EXPECT_FALSE(Doc().channels.InUse(10));
    EXPECT_TRUE(PasteOffered());

    Window().channelGrid()->selectChannel(20);
    // Delete empties channel 20, and its receive frequency cell goes blank.
    Trigger("Delete1");
    EXPECT_FALSE(Doc().channels.InUse(20));
    EXPECT_TRUE(Window().channelGrid()->cellText(20, kRxColumn).isEmpty());
}

TEST_F(MainWindowEditTest, CopyOfAnEmptyChannelOffersNoPaste)
{
    // Channel 5 was never put, so copying it leaves nothing to paste.
    Window().channelGrid()->selectChannel(5);
    Trigger("Copy1");
    EXPECT_FALSE(PasteOffered());
}

TEST_F(MainWindowEditTest, EditCommandsDoNothingOnTheMenuPage)
{
    Put(3, "00007050000", "CW");
    Window().channelGrid()->selectChannel(3);
    // The grid keeps channel 3 current while the Menu page shows, so these commands must check the
    // page and not only the current channel.
    Window().pages()->setCurrentWidget(Window().menuPage());
    for (const char* item : {"Cut1", "Delete1", "Delete2", "Copy1"})
        Trigger(item);
    EXPECT_TRUE(Doc().channels.InUse(3));
    EXPECT_FALSE(Doc().Changed());
    EXPECT_FALSE(PasteOffered());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // After the clear there may be no data at all, so a null pointer counts as no channel.
    EXPECT_TRUE(!data || !data->hasFormat(ChannelClipboardMimeType()));
}

TEST_F(MainWindowEditTest, SortRedrawsTheGridOnlyWhenItSorted)
{
    // Channel 0 at 145 MHz before channel 1 at 144 MHz: a sort by receive frequency swaps them, so
    // row 0 tells whether the sort ran.
    Put(0, "00145000000", "B");
    Put(1, "00144000000", "A");
    const SortDialog& sort = *Window().sortDialog();

    onModal = [](QDialog& dialog) {
        dynamic_cast<SortDialog&>(dialog).cancelButton()->click();  // Cancel
        return dialog.result();
    };
    Trigger("MemorySort1");
    // The cell text is trimmed because it may carry padding; after Cancel, row 0 still reads
    // 145.000000.
    EXPECT_EQ(Window().channelGrid()->cellText(0, kRxColumn).trimmed(), "145.000000");

    onModal = [](QDialog& dialog) {
        auto& form = dynamic_cast<SortDialog&>(dialog);
        form.rxFrequencyButton()->setChecked(true);
        form.sortButton()->click();
        return dialog.result();
    };
    Trigger("MemorySort1");
    // The sort dialog was shown both times, and only the second run, which sorted, changed the
    // document.
    EXPECT_EQ(shownModal, (std::vector<QString>{sort.objectName(), sort.objectName()}));
    EXPECT_EQ(Window().channelGrid()->cellText(0, kRxColumn).trimmed(), "144.000000");
    EXPECT_TRUE(Doc().Changed());
}

}  // namespace
}  // namespace larkspur
