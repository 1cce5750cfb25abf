// Dragging selected rows of the channel grid with the mouse, with real press, move and release events:
// the selection moves as Move Up or Move Down would move it that many rows, as one step; a drop onto a
// program-scan channel is refused with the reason in the status bar; a press on a selected row that
// is not dragged is still a click that selects that row alone.
#include "model/memory/GridRows.h"
#include "ui/memory/ChannelGrid.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"

#include <QAction>
#include <QTest>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace larkspur {
namespace {

std::string NameOf(int channel)
{
    char name[8];
    std::snprintf(name, sizeof name, "CH%03d", channel);
    return name;
}

class ChannelDragTest : public test::MainWindowFixture {
protected:
    ChannelDragTest()
    {
        Prepare([](Document& d) {
            for (int channel = 0; channel < 20; ++channel)
                d.channels.SetRecord(channel, ChannelSide::Receive,
                                     test::ChannelRecord('0', channel, 145000000 + 25000LL * channel, NameOf(channel)));
            for (int channel = 280; channel < 291; ++channel)
                d.channels.SetRecord(channel, ChannelSide::Receive,
                                     test::ChannelRecord('0', channel, 433000000, NameOf(channel)));
            d.channels.SetRecord(290, ChannelSide::Transmit, test::ChannelRecord('1', 290, 434000000));
        });
        Window().show();
        Window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
        Grid().setFocus();
    }
    ChannelGrid& Grid() { return *Window().channelGrid(); }
    QPoint RowPoint(int channel)
    {
        const QRect cell = Grid().visualRect(Grid().model()->index(channel, kNumberColumn));
        EXPECT_TRUE(Grid().viewport()->rect().contains(cell.center())) << "channel " << channel << " not in view";
        return cell.center();
    }
    void Click(int channel, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, modifiers, RowPoint(channel));
    }
    // Press on `from`, move through the rows between in a few steps, release on `to`.
    void Drag(int from, int to)
    {
        QWidget* viewport = Grid().viewport();
        const QPoint start = RowPoint(from), end = RowPoint(to);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(viewport, start + (end - start) * step / 4);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    }
    std::vector<std::string> Names(int first, int last)
    {
        std::vector<std::string> names;
        for (int channel = first; channel <= last; ++channel)
            names.push_back(Doc().channels.GetField(channel, ChannelField::Name));
        return names;
    }
    QString UndoText() { return Item("Undo1")->text(); }
};

struct DragCase {
    const char* what;
    std::vector<int> selection;  // selected with a click and Ctrl+clicks
    int from;
    int to;
    int first;  // the channels compared: first..last
    int last;
    std::vector<std::string> names;  // first..last afterwards
    std::vector<int> selected;       // afterwards
    QString undo;                    // the Edit menu's Undo item afterwards
    QString refusal = QString();  // said in the status bar
};

TEST_F(ChannelDragTest, DraggedRowsMoveAsMoveUpAndMoveDownWouldAsOneStep)
{
    const std::vector<DragCase> cases = {
        {"a block three rows down", {3, 4}, 4, 7, 2, 8,
         {"CH002", "CH005", "CH006", "CH007", "CH003", "CH004", "CH008"}, {6, 7}, "&Undo Move Down"},
        {"separate rows up", {6, 8}, 8, 5, 3, 9,
         {"CH006", "CH003", "CH008", "CH004", "CH005", "CH007", "CH009"}, {3, 5}, "&Undo Move Up"},
        {"down to 289, the program-scan channel staying", {284}, 284, 289, 284, 290,
         {"CH285", "CH286", "CH287", "CH288", "CH289", "CH284", "CH290"}, {289}, "&Undo Move Down"},
        {"a drop onto a program-scan channel", {285, 286}, 285, 290, 284, 290,
         {"CH284", "CH285", "CH286", "CH287", "CH288", "CH289", "CH290"}, {285, 286}, "&Undo",
         "The program-scan channels 290-299 keep their places."},
        {"a drop that would push the block past 289", {286, 287}, 286, 289, 284, 290,
         {"CH284", "CH285", "CH286", "CH287", "CH288", "CH289", "CH290"}, {286, 287}, "&Undo",
         "Channel 289 cannot move down."},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.what);
        Grid().scrollTo(Grid().model()->index(std::max(c.from, c.to), kNumberColumn));
        Grid().scrollTo(Grid().model()->index(std::min(c.from, c.to), kNumberColumn));
        Click(c.selection.front());
        for (std::size_t i = 1; i < c.selection.size(); ++i)
            Click(c.selection[i], Qt::ControlModifier);
        ASSERT_EQ(Grid().selectedChannels(), c.selection);
        const std::vector<std::string> before = Names(0, 299);

        Drag(c.from, c.to);
        EXPECT_EQ(Names(c.first, c.last), c.names);
        EXPECT_EQ(Grid().selectedChannels(), c.selected);
        EXPECT_EQ(UndoText(), c.undo);
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(Window().panelText(3), c.refusal);
            continue;
        }
        // One step takes the whole drag back.
        Trigger("Undo1");
        EXPECT_EQ(Names(0, 299), before);
        EXPECT_EQ(UndoText(), "&Undo");
    }
}

// Held below the grid's bottom edge, the drag scrolls the grid down a row at each move, so the
// selection can be dropped on a row that was out of view.
TEST_F(ChannelDragTest, ADragPastTheEdgeScrollsToRowsOutOfView)
{
    Grid().scrollToTop();
    Click(2);
    QWidget* viewport = Grid().viewport();
    const QPoint start = RowPoint(2);
    const QPoint below(start.x(), viewport->height() + 4);
    const int lastInView = Grid().rowAt(viewport->height() - 2);
    const QPoint end = RowPoint(lastInView);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(viewport, start + QPoint(0, Grid().rowHeight(2)));
    for (int move = 0; move < 6; ++move)
        QTest::mouseMove(viewport, below + QPoint(0, move % 2));
    const int to = Grid().rowAt(end.y());
    EXPECT_EQ(to, lastInView + 6);
    QTest::mouseMove(viewport, end);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_EQ(Doc().channels.GetField(to, ChannelField::Name), "CH002");
    EXPECT_EQ(Grid().selectedChannels(), (std::vector<int>{to}));
    EXPECT_EQ(UndoText(), "&Undo Move Down");
}

TEST_F(ChannelDragTest, APressOnASelectedRowThatIsNotDraggedIsAClick)
{
    Click(3);
    Click(6, Qt::ShiftModifier);
    ASSERT_EQ(Grid().selectedChannels(), (std::vector<int>{3, 4, 5, 6}));
    // Pressed and released on a selected row: that row alone is selected, as any click selects.
    Click(5);
    EXPECT_EQ(Grid().selectedChannels(), (std::vector<int>{5}));
    EXPECT_EQ(Grid().currentChannel(), 5);
    // Dropped back on the row it came from: nothing moves and no step is made.
    Click(6, Qt::ShiftModifier);
    Drag(6, 6);
    Drag(5, 5);
    EXPECT_EQ(Names(3, 7), (std::vector<std::string>{"CH003", "CH004", "CH005", "CH006", "CH007"}));
    EXPECT_EQ(UndoText(), "&Undo");
    // A drag that starts beside the selection selects the rows it passes, as before.
    Drag(10, 12);
    EXPECT_EQ(Grid().selectedChannels(), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(Names(10, 12), (std::vector<std::string>{"CH010", "CH011", "CH012"}));
    EXPECT_FALSE(Doc().Changed());
}

}  // namespace
}  // namespace larkspur
