// The Memory page's channel grid: shape, texts after a refresh, status panels, and the mouse and
// keyboard gestures the main window listens to.
#include "ui/memory/ChannelGrid.h"

#include "model/document/Document.h"
#include "model/memory/GridRows.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace larkspur {
namespace {

// A receive or transmit record: kind, number, then the fields from the frequency on.
std::string Record(char kind, int channel, const std::string& rest)
{
    char number[8];
    std::snprintf(number, sizeof number, "%03d", channel);
    return std::string(1, kind) + number + rest;
}

// Frequency, mode, lock-out, tone type, tone, ctcss, dcs, reverse, shift, offset, step, group, name.
std::string Fields(const std::string& frequency, char mode, char lockOut, char shift, const std::string& name = "")
{
    return frequency + mode + lockOut + "0" "08" "08" "000" "0" + shift + "000600000" "00" "1" + name;
}

void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint pos)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class ChannelGridTest : public ::testing::Test {
protected:
    ChannelGridTest() : grid(doc)
    {
        grid.resize(501, 297);
        grid.show();
        QApplication::processEvents();
    }

    Document doc;
    ChannelGrid grid;
};

TEST_F(ChannelGridTest, HasTheHeadingRowTheColumnsAndSixteenRowsInView)
{
    ASSERT_EQ(grid.model()->columnCount(), kChannelGridColumns);
    EXPECT_EQ(grid.model()->rowCount() + 1, ChannelGrid::kGridRows);
    const QStringList headings{"", " ch.", " Group", " Rx (Open) Freq.", " Mode", " Tx (Close) Freq.", " Mode", " Name"};
    for (int column = 0; column < kChannelGridColumns; ++column) {
        EXPECT_EQ(grid.model()->headerData(column, Qt::Horizontal).toString(), headings[column]);
    }
    const int designWidths[] = {10, 30, 46, 93, 48, 97, 49};
    int used = 0;
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(grid.columnWidth(column), designWidths[column]) << "column " << column;
        used += designWidths[column];
    }
    // The name column reaches the scroll bar; sixteen equal rows (the heading one of them) fit.
    EXPECT_EQ(used + grid.columnWidth(kNameColumn), grid.viewport()->width());
    const int rowHeight = grid.contentsRect().height() / ChannelGrid::kVisibleRows;
    EXPECT_EQ(grid.horizontalHeader()->height(), rowHeight);
    EXPECT_EQ(grid.rowHeight(0), rowHeight);
    EXPECT_EQ(grid.rowAt(grid.viewport()->height() - 1), ChannelGrid::kVisibleRows - 2);
    EXPECT_FALSE(grid.showGrid());
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
}

TEST_F(ChannelGridTest, RefreshShowsEachKindOfChannel)
{
    doc.channels.SetRecord(0, ChannelSide::Receive, Record('0', 0, Fields("00014195000", '2', '0', '0', "HOME")));
    doc.channels.SetRecord(10, ChannelSide::Receive, Record('0', 10, Fields("00145500000", '4', '0', '0')));
    doc.channels.SetRecord(10, ChannelSide::Transmit, Record('1', 10, Fields("00435000000", '5', '0', '0')));
    doc.channels.SetRecord(20, ChannelSide::Receive, Record('0', 20, Fields("00007050000", '3', '1', '0')));
    doc.channels.SetRecord(290, ChannelSide::Receive, Record('0', 290, Fields("00144000000", '4', '0', '0')));
    doc.channels.SetRecord(290, ChannelSide::Transmit, Record('1', 290, Fields("00146000000", '4', '0', '0')));
    grid.refresh();

    struct Case {
        int channel;
        QStringList cells;
    };
    const Case cases[] = {
        {0, {"", "000", "1", "14.195000", "USB", "", "", "HOME"}},
        {10, {"", "010", "1", "145.500000", "FM", "435.000000", "AM", ""}},
        {20, {"*", "020", "1", "7.050000", "CW", "", "", ""}},
        {290, {"", "290", "1", "144.000000", "FM", "146.000000", "FM", ""}},
        {1, {"", "001", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        for (int column = 0; column < kChannelGridColumns; ++column) {
            const QModelIndex cell = grid.model()->index(c.channel, column);
            EXPECT_EQ(grid.model()->data(cell).toString(), c.cells[column])
                << "channel " << c.channel << " column " << column;
        }
    }

    // Clearing a channel and refreshing leaves only its number.
    doc.channels.ClearChannel(10);
    grid.refresh();
    EXPECT_EQ(grid.cellText(10, kNumberColumn), "010");
    EXPECT_EQ(grid.cellText(10, kTxFrequencyColumn), "");
    EXPECT_EQ(grid.cellText(10, kRxFrequencyColumn), "");
}

TEST_F(ChannelGridTest, NamesReadAsTheMarketVersionsEncoding)
{
    doc.channels.SetRecord(3, ChannelSide::Receive, Record('0', 3, Fields("00014195000", '2', '0', '0', "Caf\xE9")));
    grid.refresh();
    EXPECT_EQ(grid.cellText(3, kNameColumn), QString::fromUtf8("Caf\xC3\xA9"));

    doc.SetRadioType("682");  // the Japanese version: Shift_JIS
    doc.channels.SetRecord(3, ChannelSide::Receive, Record('0', 3, Fields("00014195000", '2', '0', '0', "\x83\x41")));
    grid.refresh();
    EXPECT_EQ(grid.cellText(3, kNameColumn), QString::fromUtf8("\xE3\x82\xA2"));  // katakana A
}

TEST_F(ChannelGridTest, StatusTextsFollowTheCurrentChannel)
{
    doc.channels.SetRecord(4, ChannelSide::Receive, Record('0', 4, Fields("00435000000", '4', '0', '3')));
    doc.channels.SetRecord(5, ChannelSide::Receive, Record('0', 5, Fields("00145650000", '4', '0', '1')));
    int status = 0;
    QObject::connect(&grid, &ChannelGrid::channelStatusChanged, [&] { ++status; });
    grid.refresh();
    EXPECT_GE(status, 1);

    EXPECT_EQ(grid.channelStatusTexts(), (QStringList{"", "", ""}));  // channel 0 is empty
    status = 0;
    grid.selectChannel(4);
    EXPECT_GE(status, 1);
    EXPECT_EQ(grid.channelStatusTexts(), (QStringList{"", "- -", ""}));
    grid.selectChannel(5);
    EXPECT_EQ(grid.channelStatusTexts(), (QStringList{"Offset : 600kHz", "+", ""}));
}

TEST_F(ChannelGridTest, RightClickSelectsTheRowUnderThePointerAndAsksForThePopup)
{
    grid.scrollTo(grid.model()->index(100, 1), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    const int top = grid.topChannel();
    ASSERT_EQ(top, 100);
    std::vector<QPoint> popups;
    QObject::connect(&grid, &ChannelGrid::contextMenuWanted, [&](const QPoint& at) { popups.push_back(at); });
    int entered = 0;
    QObject::connect(&grid, &ChannelGrid::gridEntered, [&] { ++entered; });

    // Third row in view.
    const int rowHeight = grid.rowHeight(top);
    const QPoint third(60, 2 * rowHeight + rowHeight / 2);
    SendMouse(grid.viewport(), QEvent::MouseButtonPress, Qt::RightButton, third);
    EXPECT_EQ(grid.currentChannel(), top + 2);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], grid.viewport()->mapToGlobal(third));
    EXPECT_GE(entered, 1);

    // On the heading row: the first channel in view.
    SendMouse(grid.horizontalHeader()->viewport(), QEvent::MouseButtonPress, Qt::RightButton, QPoint(60, 3));
    EXPECT_EQ(grid.currentChannel(), top);
    EXPECT_EQ(popups.size(), 2u);
    EXPECT_EQ(grid.topChannel(), top);  // only the row moves, the view stays
}

TEST_F(ChannelGridTest, EnterAndDoubleClickAskForTheEditorOnTheCurrentChannel)
{
    std::vector<int> activated;
    QObject::connect(&grid, &ChannelGrid::channelActivated, [&](int channel) { activated.push_back(channel); });
    grid.selectChannel(7);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(&grid, &enter);
    EXPECT_EQ(activated, std::vector<int>{7});

    // Other keys keep the grid's own navigation.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&grid, &down);
    EXPECT_EQ(grid.currentChannel(), 8);
    EXPECT_EQ(activated.size(), 1u);

    const QRect cell = grid.visualRect(grid.model()->index(8, 3));
    SendMouse(grid.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, cell.center());
    SendMouse(grid.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, cell.center());
    SendMouse(grid.viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, cell.center());
    EXPECT_EQ(activated, (std::vector<int>{7, 8}));
}

TEST_F(ChannelGridTest, SelectChannelKeepsToTheChannelRange)
{
    grid.selectChannel(299);
    EXPECT_EQ(grid.currentChannel(), 299);
    grid.selectChannel(300);
    EXPECT_EQ(grid.currentChannel(), 299);
    grid.selectChannel(-1);
    EXPECT_EQ(grid.currentChannel(), 0);
}

}  // namespace
}  // namespace larkspur
