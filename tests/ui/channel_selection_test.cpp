// Several channels at once in the main window: selecting rows with the mouse and the keys, the count
// in the status bar, Cut, Copy, Paste and Delete of the selection (and of spreadsheet rows), Find, and
// arranging channels through the Edit menu and its keys.
#include "model/memory/GridRows.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/ClipboardCommands.h"
#include "ui/memory/FindDialog.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <vector>

namespace larkspur {
namespace {

using test::PromptKind;

// Builds a channel record with mode code '4' and the given frequency digits and name, for the
// given side character and channel.
std::string Record(char side, int channel, long long hz, const char* name)
{
    return test::ChannelRecord(side, channel, {.frequency = test::FrequencyDigits(hz), .mode = '4', .name = name});
}

// Each test starts with an empty clipboard and a prepared document. The window is shown and
// active, so real mouse and key events reach the grid, which holds the focus.
class ChannelSelectionTest : public test::MainWindowFixture {
protected:
    ChannelSelectionTest()
    {
        QGuiApplication::clipboard()->clear();
        Prepare([](Document& d) {
            // Channel n gets 145 MHz + 25 kHz·n, so channel 2 is 145.050 and channel 5 is 145.125,
            // the values Copy and Find rely on. Channel 7 alone is named Hilltop.
            for (int channel = 0; channel < 20; ++channel)
                d.channels.SetRecord(channel, ChannelSide::Receive,
                                     Record('0', channel, 145000000 + 25000LL * channel, channel == 7 ? "Hilltop" : "CH"));
            // Channels 280-289 are filled up to the program-scan channels at 290, so pastes and
            // inserts near the end have no room.
            for (int channel = 280; channel < 290; ++channel)
                d.channels.SetRecord(channel, ChannelSide::Receive, Record('0', channel, 433000000, "LOW"));
        });
        Window().show();
        Window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
        Grid().setFocus();
    }
    ChannelGrid& Grid() { return *Window().channelGrid(); }
    // Scrolls the row into view first, so its number cell has an on-screen rectangle, then clicks
    // that cell's centre.
    void Click(int channel, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Grid().scrollTo(Grid().model()->index(channel, kNumberColumn));
        const QRect cell = Grid().visualRect(Grid().model()->index(channel, kNumberColumn));
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, modifiers, cell.center());
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&Grid(), static_cast<Qt::Key>(key), modifiers);
    }
    // Both ends are included: Range(5, 8) is 5, 6, 7, 8.
    std::vector<int> Range(int first, int last)
    {
        std::vector<int> channels;
        for (int channel = first; channel <= last; ++channel)
            channels.push_back(channel);
        return channels;
    }
    std::string Name(int channel) { return Doc().channels.GetField(channel, ChannelField::Name); }
};

// lastPanel is the expected text of status-bar panel 3. A single selected row leaves it empty, and
// several rows show their count.
struct SelectionCase {
    const char* what;
    std::function<void()> act;
    std::vector<int> selected;
    QString lastPanel;
};

TEST_F(ChannelSelectionTest, ClicksAndKeysSelectOneOrSeveralRows)
{
    // Shift+PgDn and Shift+PgUp return to the start row, leaving one row. Ctrl+A selects every one
    // of the 300 channels, empty and program-scan ones included.
    const std::vector<SelectionCase> cases = {
        {"a click selects one row", [&] { Click(5); }, {5}, ""},
        {"Shift+click extends", [&] { Click(5); Click(8, Qt::ShiftModifier); }, Range(5, 8), "4 channels selected"},
        {"Ctrl+click adds", [&] { Click(5); Click(9, Qt::ControlModifier); }, {5, 9}, "2 channels selected"},
        {"a plain click after a selection selects one again", [&] { Click(5); Click(9, Qt::ShiftModifier); Click(2); },
         {2}, ""},
        {"Shift+Down twice", [&] { Click(5); Key(Qt::Key_Down, Qt::ShiftModifier); Key(Qt::Key_Down, Qt::ShiftModifier); },
         Range(5, 7), "3 channels selected"},
        {"Shift+PgDn and back with Shift+PgUp",
         [&] { Click(0); Key(Qt::Key_PageDown, Qt::ShiftModifier); Key(Qt::Key_PageUp, Qt::ShiftModifier); }, {0}, ""},
        {"Ctrl+A", [&] { Click(3); Key(Qt::Key_A, Qt::ControlModifier); }, Range(0, 299), "300 channels selected"},
    };
    // The cases share the grid and run in order; each begins with a plain click, which resets the
    // selection.
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(Grid().selectedChannels(), c.selected);
        EXPECT_EQ(Window().panelText(3), c.lastPanel);
    }
    // A page's length depends on the viewport's height, so this only requires more than 10 rows,
    // contiguous from 0, with the current channel at the last one.
    Click(0);
    Key(Qt::Key_PageDown, Qt::ShiftModifier);
    const std::vector<int> paged = Grid().selectedChannels();
    EXPECT_GT(paged.size(), 10u);
    EXPECT_EQ(paged, Range(0, paged.back()));
    EXPECT_EQ(Grid().currentChannel(), paged.back());
}

TEST_F(ChannelSelectionTest, CopyAndPasteTheSelectionInThreeForms)
{
    Click(2);
    Click(4, Qt::ShiftModifier);
    Trigger("Copy1");
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    // The private format holds the first channel alone, as older copies of the program read it.
    EXPECT_EQ(mime->data(ChannelClipboardMimeType()),
              QByteArray::fromStdString(Doc().channels.Record(2, ChannelSide::Receive) + "\r") + QByteArray(1, '\0'));
    // The program's own run holds all three selected channels, even though the private format
    // holds only the first.
    EXPECT_EQ(ChannelRunOnClipboard().size(), 3u);
    // The text form is CSV with a header and CRLF line ends; SkipEmptyParts drops the empty piece
    // after the final CRLF, leaving a header and three rows.
    const QStringList rows = mime->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Location,Name,Frequency")));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("2,CH,145.050000")));

    // The paste writes 40-42 with the copied channels' frequencies, renumbered to their new
    // places.
    Click(40);
    Trigger("Paste1");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Doc().channels.Record(40 + i, ChannelSide::Receive),
                  Record('0', 40 + i, 145000000 + 25000LL * (2 + i), "CH"));
    EXPECT_EQ(Grid().selectedChannels(), Range(40, 42));
    EXPECT_EQ(Window().commands().action("Undo1")->text(), "&Undo Paste");

    // From 288 only two fit before the program-scan channels: a message, and nothing pasted.
    prompts.Expect(PromptKind::Error);
    // From 288 only 288 and 289 lie before 290, and three channels are needed.
    Click(288);
    Trigger("Paste1");
    EXPECT_TRUE(prompts.Texts().back().contains(QStringLiteral("from channel 288 on, 2 fit")));
    EXPECT_EQ(Name(288), "LOW");
    // The Undo caption still names the earlier paste, so the refused paste recorded no edit.
    EXPECT_EQ(Window().commands().action("Undo1")->text(), "&Undo Paste");
}

TEST_F(ChannelSelectionTest, CutAndTheDelKeyActOnTheSelection)
{
    // The Ctrl+click selection is 10 and 12 only, so 11 must stay in use after Cut.
    Click(10);
    Click(12, Qt::ControlModifier);
    Trigger("Cut1");
    EXPECT_FALSE(Doc().channels.InUse(10));
    EXPECT_TRUE(Doc().channels.InUse(11));
    EXPECT_FALSE(Doc().channels.InUse(12));
    EXPECT_EQ(ChannelRunOnClipboard().size(), 2u);

    Click(0);
    Click(1, Qt::ShiftModifier);
    // Del removes the whole selection as one edit named Delete, and one Undo brings back both
    // channels.
    Key(Qt::Key_Delete);
    EXPECT_FALSE(Doc().channels.InUse(0));
    EXPECT_FALSE(Doc().channels.InUse(1));
    EXPECT_EQ(Window().commands().action("Undo1")->text(), "&Undo Delete");
    Trigger("Undo1");
    EXPECT_TRUE(Doc().channels.InUse(0));
    EXPECT_TRUE(Doc().channels.InUse(1));
}

TEST_F(ChannelSelectionTest, SpreadsheetRowsArePastedThroughTheListReport)
{
    // Tab-separated rows with a header, as a spreadsheet copies them, are read as a channel list.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Location\tName\tFrequency\tMode\n1\tRPT A\t145.600000\tFM\n2\tRPT B\t145.625000\tFM\n"));
    Click(100);
    EXPECT_TRUE(Item("Paste1")->isEnabled());
    // The rows are placed from the current channel 100 on, not at their own locations 1 and 2, and
    // renumbered there.
    prompts.Expect(PromptKind::Report, PromptAnswer::Ok);
    Trigger("Paste1");
    EXPECT_EQ(Name(100), "RPT A");
    EXPECT_EQ(Name(101), "RPT B");
    EXPECT_EQ(Doc().channels.GetField(101, ChannelField::Number), "101");
    EXPECT_FALSE(Doc().channels.InUse(1) && Name(1) == "RPT A");

    // Text that is no channel list offers no paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("someone else's text"));
    Click(100);
    EXPECT_FALSE(Item("Paste1")->isEnabled());
}

// The onModal hook answers each Find dialog with the next typed text and rejects any other dialog.
// next counts the dialogs, so four Find dialogs use up the four texts.
TEST_F(ChannelSelectionTest, FindGoesToTheChannelAndSaysWhenNothingMatches)
{
    std::vector<QString> typed{QStringLiteral("hill"), QStringLiteral("145.125"), QStringLiteral("nowhere"),
                               QStringLiteral("145,125")};
    std::size_t next = 0;
    onModal = [&](QDialog& dialog) {
        auto* find = dynamic_cast<FindDialog*>(&dialog);
        if (!find)
            return int(QDialog::Rejected);
        find->textEdit()->setText(typed[next++]);
        return int(QDialog::Accepted);
    };
    Click(0);
    // Ctrl+F with "hill" finds Hilltop at channel 7, so the match ignores letter case.
    Key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Grid().currentChannel(), 7);
    EXPECT_EQ(Window().panelText(3), "");
    // F3 wraps round to the same channel, the only one named so.
    Key(Qt::Key_F3);
    EXPECT_EQ(Grid().currentChannel(), 7);

    Trigger("Find1");  // 145.125 MHz is channel 5
    EXPECT_EQ(Grid().currentChannel(), 5);
    // Shift+F3 searches backward and, as the only match, lands on channel 5 again.
    Key(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(Grid().currentChannel(), 5);

    // "nowhere" matches nothing: the current channel stays at 5, and the status bar says so.
    Trigger("Find1");
    EXPECT_EQ(Grid().currentChannel(), 5);
    EXPECT_EQ(Window().panelText(3), "Not found.");

    // A decimal comma is the frequency's point, as in the channel editor's boxes.
    Click(0);
    Trigger("Find1");
    EXPECT_EQ(Grid().currentChannel(), 5);
    EXPECT_EQ(Window().panelText(3), "");
    // F3 and Shift+F3 repeat the search without a dialog, so only the four Find commands opened
    // one.
    EXPECT_EQ(shownModal, (std::vector<QString>{"FindForm", "FindForm", "FindForm", "FindForm"}));
    EXPECT_FALSE(Doc().Changed());
}

TEST_F(ChannelSelectionTest, ArrangingThroughTheEditMenuAndItsKeys)
{
    Click(5);
    // Inserting at 5 shifts channels 5-19 down by one, so 145.125 MHz moves to 6 and the old
    // channel 19 moves to 20.
    Trigger("InsertEmpty1");
    EXPECT_FALSE(Doc().channels.InUse(5));
    EXPECT_EQ(Doc().channels.GetField(6, ChannelField::Frequency), "00145125000");
    EXPECT_EQ(Window().commands().action("Undo1")->text(), "&Undo Insert Empty Channel");
    // Delete-and-move-up at 5 removes the inserted empty channel and pulls the rest back up,
    // leaving 20 empty again.
    Trigger("DeleteMoveUp1");
    EXPECT_EQ(Doc().channels.GetField(5, ChannelField::Frequency), "00145125000");
    EXPECT_FALSE(Doc().channels.InUse(20));

    // Ctrl+Down moves the selection and keeps it selected.
    Click(6);
    Click(7, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Name(8), "Hilltop");
    EXPECT_EQ(Doc().channels.GetField(8, ChannelField::Number), "008");
    EXPECT_EQ(Grid().selectedChannels(), Range(7, 8));
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Name(7), "Hilltop");

    // Refusals are said in the status bar and change nothing.
    Click(282);
    Trigger("InsertEmpty1");
    EXPECT_EQ(Window().panelText(3), "No empty channel follows before channel 290.");
    Click(0);
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Window().panelText(3), "Channel 000 cannot move up.");
    Click(295);
    Trigger("DeleteMoveUp1");
    EXPECT_EQ(Window().panelText(3), "The program-scan channels 290-299 keep their places.");
    // None of the three refusals recorded an edit, so Undo still names the last change, the
    // Ctrl+Up move.
    EXPECT_EQ(Window().commands().action("Undo1")->text(), "&Undo Move Up");
}

}  // namespace
}  // namespace larkspur
