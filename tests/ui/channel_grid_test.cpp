// The Memory page's channel grid: its shape, that it shows the model's rows and status panels for
// the current channel (what they hold is the model's test), how names are decoded, and the mouse and
// keyboard gestures the main window listens to.
#include "ui/memory/ChannelGrid.h"

#include "model/document/Document.h"
#include "model/memory/GridRows.h"
#include "tests/support/ChannelRecord.h"
#include "link/document/DocumentSignals.h"
#include "tests/support/PreparedDocument.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace larkspur {
namespace {

using test::ChannelRecord;
using test::RecordFields;

// What the model gives for a channel's row or status panels, as the grid shows ASCII texts.
QStringList Texts(const auto& texts)
{
    // Converts each of the model's strings byte for byte through fromStdString; enough for the
    // ASCII rows these tests compare.
    QStringList out;
    for (const std::string& text : texts)
        out << QString::fromStdString(text);
    return out;
}

void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint pos)
{
    // The pressed button is given both as the event's button and as the buttons held, with the
    // global position mapped from the local one.
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Fixture with one session, the signals wrapper built on it and a grid listening to that wrapper,
// in declaration order.
class ChannelGridTest : public ::testing::Test {
protected:
    ChannelGridTest()
    {
        // A fixed size, so the column widths and row count checks below have a known viewport.
        grid.resize(501, 297);
        grid.show();
        // Lets the shown grid lay out before any geometry is read.
        QApplication::processEvents();
    }

    void Prepare(const std::function<void(Document&)>& change) { test::PrepareDocument(session, change); }

    DocumentSession session;
    const Document& doc = session.document();
    DocumentSignals documentSignals{session};
    ChannelGrid grid{documentSignals};
};

TEST_F(ChannelGridTest, HasTheHeadingRowTheColumnsAndSixteenRowsInView)
{
    // The column count is a shared constant, so the headings below must cover each column.
    ASSERT_EQ(grid.model()->columnCount(), kChannelGridColumns);
    // The heading row counts as one of the grid's rows, hence the model has one row fewer.
    EXPECT_EQ(grid.model()->rowCount() + 1, ChannelGrid::kGridRows);
    const QStringList headings{"",      " ch.", " Group", " Rx (Open) Freq.", " Mode", " Tx (Close) Freq.",
                               " Mode", " Name"};
    for (int column = 0; column < kChannelGridColumns; ++column) {
        EXPECT_EQ(grid.model()->headerData(column, Qt::Horizontal).toString(), headings[column]);
    }
    // Design widths of the first seven columns; the name column is checked separately.
    const int designWidths[] = {10, 30, 46, 93, 48, 97, 49};
    int used = 0;
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(grid.columnWidth(column), designWidths[column]) << "column " << column;
        used += designWidths[column];
    }
    // The name column reaches the scroll bar; sixteen equal rows (the heading one of them) fit.
    EXPECT_EQ(used + grid.columnWidth(kNameColumn), grid.viewport()->width());
    // The visible height is split evenly, and the heading row gets the same height as a channel
    // row.
    const int rowHeight = grid.contentsRect().height() / ChannelGrid::kVisibleRows;
    EXPECT_EQ(grid.horizontalHeader()->height(), rowHeight);
    EXPECT_EQ(grid.rowHeight(0), rowHeight);
    // With the heading taking one of the visible rows and channel rows counted from 0, the last
    // pixel falls on row kVisibleRows - 2: of sixteen visible rows, the heading plus rows 0 to 14.
    EXPECT_EQ(grid.rowAt(grid.viewport()->height() - 1), ChannelGrid::kVisibleRows - 2);
    EXPECT_FALSE(grid.showGrid());
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
}

TEST_F(ChannelGridTest, RefreshShowsTheModelsRows)
{
    // Each change goes through its own set-up before one refresh.
    Prepare([&](Document& d) {
        d.channels.SetRecord(0, ChannelSide::Receive, ChannelRecord('0', 0, {.name = "HOME"}));
    });
    Prepare([&](Document& d) {
        d.channels.SetRecord(10, ChannelSide::Receive,
                             ChannelRecord('0', 10, {.frequency = "00145500000", .mode = '4'}));
    });
    Prepare([&](Document& d) {
        d.channels.SetRecord(10, ChannelSide::Transmit,
                             ChannelRecord('1', 10, {.frequency = "00435000000", .mode = '5'}));
    });
    Prepare([&](Document& d) {
        d.channels.SetRecord(20, ChannelSide::Receive, ChannelRecord('0', 20, {.lockOut = '1'}));
    });
    grid.refresh();

    const auto shownRow = [&](int channel) {
        QStringList cells;
        for (int column = 0; column < kChannelGridColumns; ++column)
            cells << grid.model()->data(grid.model()->index(channel, column)).toString();
        return cells;
    };
    // Channels 1 and 299 were never set, so the rows shown for empty channels are covered too.
    for (int channel : {0, 1, 10, 20, 299})
        EXPECT_EQ(shownRow(channel), Texts(FormatChannelGridRow(doc.channels, channel)))
            << "channel " << channel;
    EXPECT_EQ(grid.cellText(10, kTxFrequencyColumn), "435.000000");

    // A cleared channel shows what the model gives for it once the grid is refreshed.
    Prepare([&](Document& d) { d.channels.ClearChannel(10); });
    grid.refresh();
    EXPECT_EQ(shownRow(10), Texts(FormatChannelGridRow(doc.channels, 10)));
    EXPECT_EQ(grid.cellText(10, kNumberColumn), "010");
    EXPECT_EQ(grid.cellText(10, kTxFrequencyColumn), "");
}

TEST_F(ChannelGridTest, NamesReadAsTheMarketVersionsEncoding)
{
    Prepare([&](Document& d) {
        d.channels.SetRecord(3, ChannelSide::Receive, ChannelRecord('0', 3, {.name = "Caf\xE9"}));
    });
    grid.refresh();
    // Byte E9 in a stored name appears as é with the default radio type.
    EXPECT_EQ(grid.cellText(3, kNameColumn), QString::fromUtf8("Caf\xC3\xA9"));

    Prepare([&](Document& d) {
        // With radio type 682 the same field is read as Shift_JIS.
        d.SetRadioType("682");  // the Japanese version: Shift_JIS
        d.channels.SetRecord(3, ChannelSide::Receive, ChannelRecord('0', 3, {.name = "\x83\x41"}));
    });
    grid.refresh();
    EXPECT_EQ(grid.cellText(3, kNameColumn), QString::fromUtf8("\xE3\x82\xA2"));  // katakana A
}

TEST_F(ChannelGridTest, StatusTextsFollowTheCurrentChannel)
{
    Prepare([&](Document& d) {
        d.channels.SetRecord(4, ChannelSide::Receive, ChannelRecord('0', 4, {.shift = '3'}));
        d.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, {.shift = '1'}));
    });
    int status = 0;
    // Counted with at least one, since the signal may fire more than once per change.
    QObject::connect(&grid, &ChannelGrid::channelStatusChanged, [&] { ++status; });
    grid.refresh();
    EXPECT_GE(status, 1);
    // After a refresh the panels describe channel 0.
    EXPECT_EQ(grid.channelStatusTexts(), Texts(FormatChannelStatus(doc.channels, 0)));

    for (int channel : {4, 5}) {
        status = 0;
        grid.selectChannel(channel);
        EXPECT_GE(status, 1) << "channel " << channel;
        EXPECT_EQ(grid.channelStatusTexts(), Texts(FormatChannelStatus(doc.channels, channel)))
            << "channel " << channel;
    }
    // The panels for channel 5 differ from those for channel 4, so the comparison above is not
    // trivially equal.
    EXPECT_NE(grid.channelStatusTexts(), Texts(FormatChannelStatus(doc.channels, 4)))
        << "the panels changed with the channel";
}

TEST_F(ChannelGridTest, RightClickSelectsTheRowUnderThePointerAndAsksForThePopup)
{
    // PositionAtTop makes channel 100 the first row in view.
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
    // Half a row below the top of the third row, clear of its borders.
    const QPoint third(60, 2 * rowHeight + rowHeight / 2);
    SendMouse(grid.viewport(), QEvent::MouseButtonPress, Qt::RightButton, third);
    EXPECT_EQ(grid.currentChannel(), top + 2);
    ASSERT_EQ(popups.size(), 1u);
    // The popup position is given in global coordinates.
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
    QObject::connect(&grid, &ChannelGrid::channelActivated,
                     [&](int channel) { activated.push_back(channel); });
    grid.selectChannel(7);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    // Return emits channelActivated with the current channel rather than moving down a row.
    QApplication::sendEvent(&grid, &enter);
    EXPECT_EQ(activated, std::vector<int>{7});

    // Other keys keep the grid's own navigation.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&grid, &down);
    EXPECT_EQ(grid.currentChannel(), 8);
    EXPECT_EQ(activated.size(), 1u);

    const QRect cell = grid.visualRect(grid.model()->index(8, 3));
    // A press, release and double-click in that order, as Qt delivers a real double click.
    SendMouse(grid.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, cell.center());
    SendMouse(grid.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, cell.center());
    SendMouse(grid.viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, cell.center());
    // The double click opens row 8, the row clicked, and Enter had opened row 7.
    EXPECT_EQ(activated, (std::vector<int>{7, 8}));
}

TEST_F(ChannelGridTest, SelectChannelKeepsToTheChannelRange)
{
    grid.selectChannel(299);
    EXPECT_EQ(grid.currentChannel(), 299);
    // Channels past 299 clamp to 299 and those below 0 to 0, so the current channel stays in
    // range.
    grid.selectChannel(300);
    EXPECT_EQ(grid.currentChannel(), 299);
    grid.selectChannel(-1);
    EXPECT_EQ(grid.currentChannel(), 0);
}

}  // namespace
}  // namespace larkspur
