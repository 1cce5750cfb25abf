// The grid's extra columns in the main window: the heading row's pop-up menu offers them (and the
// grid's pop-up menu as a submenu, for the keyboard), a ticked column shows each channel's value, the
// choice is kept for the next window, the columns share a wider window's room, and with none ticked
// the grid is as it was designed.
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/ChannelGridModel.h"

#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"

#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

namespace larkspur {
namespace {

using test::ChannelRecord;
using test::FrequencyDigits;

const char* const kItems[] = {"ColumnShift1", "ColumnOffset1",  "ColumnTone1",
                              "ColumnStep1",  "ColumnLockout1", "ColumnTransmitsOn1"};

class GridColumnsTest : public test::MainWindowFixture {
protected:
    GridColumnsTest()
    {
        // 000 a 2 m repeater (minus 600 kHz, tone 88.5 Hz, locked out), 001 the air band (receive
        // only), 002 a split channel on HF, 003 empty.
        Prepare([](Document& d) {
            test::RecordFields repeater = test::RepeaterFields(145'650'000);
            repeater.lockOut = '1';
            repeater.name = "RPT";
            d.channels.SetRecord(0, ChannelSide::Receive, ChannelRecord('0', 0, repeater));
            d.channels.SetRecord(
                1, ChannelSide::Receive,
                ChannelRecord('0', 1, {.frequency = FrequencyDigits(120'500'000), .mode = '5'}));
            d.channels.SetRecord(2, ChannelSide::Receive, ChannelRecord('0', 2));
            d.channels.SetRecord(2, ChannelSide::Transmit,
                                 ChannelRecord('1', 2, {.frequency = FrequencyDigits(21'200'000)}));
        });
    }

    ChannelGrid& Grid() { return *Window().channelGrid(); }
    void Show()
    {
        Window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
        Settle();
    }
    void Settle()
    {
        QCoreApplication::sendPostedEvents();
        Window().layout()->activate();
        QCoreApplication::sendPostedEvents();
    }
    QStringList Headings()
    {
        QStringList headings;
        for (int column = 0; column < Grid().model()->columnCount(); ++column)
            headings << Grid().model()->headerData(column, Qt::Horizontal).toString();
        return headings;
    }
    QStringList Row(int channel, int fromColumn)
    {
        QStringList cells;
        for (int column = fromColumn; column < Grid().model()->columnCount(); ++column)
            cells << Grid().cellText(channel, column);
        return cells;
    }
    int ColumnsWidth()
    {
        int sum = 0;
        for (int column = 0; column < Grid().model()->columnCount(); ++column)
            sum += Grid().columnWidth(column);
        return sum;
    }
    // The designed grid: its eight columns at their designed widths, the name column to the scroll
    // bar, no sideways scrolling.
    void ExpectDesignedColumns()
    {
        ASSERT_EQ(Grid().model()->columnCount(), kChannelGridColumns);
        const int designWidths[] = {10, 30, 46, 93, 48, 97, 49};
        for (int column = 0; column < 7; ++column)
            EXPECT_EQ(Grid().columnWidth(column), designWidths[column]) << "column " << column;
        EXPECT_EQ(ColumnsWidth(), Grid().viewport()->width());
        EXPECT_FALSE(Grid().horizontalScrollBar()->isVisible());
    }
};

TEST_F(GridColumnsTest, TheHeadingsPopupOffersTheColumnsAndATickShowsTheirValues)
{
    Show();
    ExpectDesignedColumns();
    const QStringList designedHeadings = Headings();

    // A right click on the heading row: the first channel in view becomes current, and the columns
    // are offered, none ticked.
    Grid().selectChannel(2);
    const QPoint onHeading(60, Grid().horizontalHeader()->height() / 2);
    QTest::mouseClick(Grid().horizontalHeader()->viewport(), Qt::RightButton, Qt::NoModifier, onHeading);
    QMenu* columns = Window().columnsMenu();
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), columns);
    EXPECT_EQ(Grid().currentChannel(), 0);
    QStringList offered;
    for (const QAction* item : columns->actions()) {
        offered << item->text();
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked()) << item->text().toStdString();
    }
    EXPECT_EQ(offered, (QStringList{"&Shift", "&Offset", "&Tone", "St&ep", "&Lockout", "Transmits o&n"}));
    columns->close();
    // The grid's own pop-up menu holds the same menu, for the Menu key and Shift+F10.
    EXPECT_TRUE(Window().gridPopupMenu()->actions().contains(columns->menuAction()));

    // Ticked in another order than the grid's, they show in the grid's.
    Trigger("ColumnTransmitsOn1");
    Trigger("ColumnShift1");
    Trigger("ColumnTone1");
    EXPECT_EQ(Headings(), designedHeadings + QStringList({" Shift", " Tone", " Transmits on"}));
    EXPECT_EQ(Row(0, kChannelGridColumns), (QStringList{"-", "T:88.5Hz", "145.050000"}));
    EXPECT_EQ(Row(1, kChannelGridColumns), (QStringList{"", "", "receive only"}));
    EXPECT_EQ(Row(2, kChannelGridColumns), (QStringList{"split", "", "21.200000"}));
    EXPECT_EQ(Row(3, kChannelGridColumns), (QStringList{"", "", ""}));
    // The grid's own columns stay as they were.
    EXPECT_EQ(Grid().cellText(0, kNameColumn), "RPT");
    EXPECT_EQ(Grid().cellText(0, kMarkerColumn), "*");

    Trigger("ColumnShift1");
    Trigger("ColumnOffset1");
    Trigger("ColumnStep1");
    Trigger("ColumnLockout1");
    EXPECT_EQ(Headings(),
              designedHeadings + QStringList({" Offset", " Tone", " Step", " Lockout", " Transmits on"}));
    EXPECT_EQ(Row(0, kChannelGridColumns), (QStringList{"600kHz", "T:88.5Hz", "25kHz", "yes", "145.050000"}));

    // A change of the channel shows at once in its columns.
    Edit([](Document& d) { d.channels.ClearChannel(0); });
    EXPECT_EQ(Row(0, kChannelGridColumns), (QStringList{"", "", "", "", ""}));
}

TEST_F(GridColumnsTest, TheChoiceIsKeptForTheNextWindow)
{
    Show();
    Trigger("ColumnTone1");
    Trigger("ColumnTransmitsOn1");
    EXPECT_EQ(test::TempSettings::Stored("Window/GridColumns"), "Tone,TransmitsOn");

    MainWindow next(std::make_unique<RegionDialog>());
    ChannelGrid& grid = *next.channelGrid();
    ASSERT_EQ(grid.model()->columnCount(), kChannelGridColumns + 2);
    EXPECT_EQ(grid.model()->headerData(kChannelGridColumns, Qt::Horizontal).toString(), " Tone");
    EXPECT_EQ(grid.model()->headerData(kChannelGridColumns + 1, Qt::Horizontal).toString(), " Transmits on");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(test::FindMenuItem(next, kItems[i])->isChecked(), i == 2 || i == 5) << kItems[i];

    // Unticked again, nothing is kept, and the grid is as designed.
    Trigger("ColumnTone1");
    Trigger("ColumnTransmitsOn1");
    EXPECT_EQ(test::TempSettings::Stored("Window/GridColumns"), "");
    Settle();
    ExpectDesignedColumns();
}

TEST_F(GridColumnsTest, TheColumnsShareTheRoomOfAWiderWindowAndScrollInANarrowOne)
{
    Show();
    for (const char* item : kItems)
        Trigger(item);
    Settle();
    // At the designed size they are wider than the grid: it scrolls sideways, the columns keep their
    // widths.
    EXPECT_GT(ColumnsWidth(), Grid().viewport()->width());
    EXPECT_TRUE(Grid().horizontalScrollBar()->isVisible());
    const std::vector<int> narrow = [&] {
        std::vector<int> widths;
        for (int column = 0; column < Grid().model()->columnCount(); ++column)
            widths.push_back(Grid().columnWidth(column));
        return widths;
    }();
    // Each column is wide enough for its widest value.
    const QFontMetrics metrics(Grid().font());
    EXPECT_GT(Grid().columnWidth(kChannelGridColumns + 5), metrics.horizontalAdvance("1299.990000"));
    EXPECT_GT(Grid().columnWidth(kChannelGridColumns + 5), metrics.horizontalAdvance("receive only"));

    // A wider window: every column shows, no sideways scrolling, and the room is shared.
    Window().resize(1200, Window().height());
    Settle();
    EXPECT_EQ(ColumnsWidth(), Grid().viewport()->width());
    EXPECT_FALSE(Grid().horizontalScrollBar()->isVisible());
    EXPECT_EQ(Grid().columnWidth(kMarkerColumn), narrow[kMarkerColumn]);
    for (int column = kGroupColumn; column < Grid().model()->columnCount(); ++column)
        EXPECT_GT(Grid().columnWidth(column), narrow[static_cast<std::size_t>(column)])
            << "column " << column;

    // None ticked in the wider window: the name column takes the room, as without the columns.
    for (const char* item : kItems)
        Trigger(item);
    Settle();
    ExpectDesignedColumns();
}

}  // namespace
}  // namespace larkspur
