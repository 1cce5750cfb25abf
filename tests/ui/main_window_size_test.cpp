// The main window opens at its designed size and grows: the grid and the menu list take the room, the
// comment line and the status bar stretch, the controls above keep their places; where it stood, how
// big and whether it was maximised are kept for the next start. A stored place that makes no sense or
// lies off every screen is not taken.
#include "tests/support/MainWindowFixture.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/menu/MenuPage.h"

#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

namespace larkspur {
namespace {

using test::TempSettings;

// Lays the window out as the window system would after a resize.
void Settle(QWidget& window)
{
    QCoreApplication::sendPostedEvents();
    if (window.layout())
        window.layout()->activate();
    QCoreApplication::sendPostedEvents();
}

// The rows of the grid that show whole.
int GridRowsShown(ChannelGrid& grid)
{
    return grid.viewport()->height() / std::max(1, grid.verticalHeader()->defaultSectionSize());
}

class MainWindowSizeTest : public test::MainWindowFixture {
protected:
    QSize Designed() { return QSize(513, Window().menuBar()->sizeHint().height() + 399); }
    QLabel* Panel(int i) { return Window().statusBar()->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i)); }
};

TEST_F(MainWindowSizeTest, OpensAtItsDesignedSizeAndCanBeMaximised)
{
    MainWindow& window = Window();
    window.show();
    Settle(window);
    EXPECT_EQ(window.size(), Designed());
    EXPECT_EQ(window.minimumSize(), Designed());
    EXPECT_GT(window.maximumWidth(), 4000);
    EXPECT_GT(window.maximumHeight(), 4000);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // At the designed size every control stands where it was drawn.
    EXPECT_EQ(window.pages()->geometry(), QRect(0, 32, 509, 325));
    EXPECT_EQ(window.commentEdit()->geometry(), QRect(59, 359, 450, 21));
    EXPECT_EQ(window.menuPage()->rowList()->geometry(), QRect(7, 62, 488, 229));
    const int widths[] = {150, 50, 90, 50};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Panel(i)->width(), widths[i]) << i;
    EXPECT_GE(Panel(3)->width(), widths[3]);
}

TEST_F(MainWindowSizeTest, GrowingGivesTheRoomToTheGridTheMenuListTheCommentAndTheStatusBar)
{
    MainWindow& window = Window();
    window.show();
    Settle(window);
    const int rowsBefore = GridRowsShown(*window.channelGrid());
    const int lastPanelBefore = Panel(3)->width();
    struct Place {
        const char* what;
        QWidget* control;
        QRect before;
    };
    std::vector<Place> places;
    for (int n = 1; n <= 9; ++n)
        places.push_back({"a tool button", ToolButton(n), ToolButton(n)->geometry()});
    places.push_back({"the pages", window.pages(), window.pages()->geometry()});
    places.push_back({"the comment", window.commentEdit(), window.commentEdit()->geometry()});
    places.push_back({"the menu list", window.menuPage()->rowList(), window.menuPage()->rowList()->geometry()});
    const QSize designed = window.size();

    window.resize(1000, 800);
    Settle(window);
    window.pages()->setCurrentWidget(window.menuPage());
    Settle(window);
    window.pages()->setCurrentWidget(window.memoryPage());
    Settle(window);
    const int dx = window.width() - designed.width();
    const int dy = window.height() - designed.height();
    ASSERT_EQ(dx, 487);
    ASSERT_EQ(dy, 800 - designed.height());

    const QRect moved[] = {
        places[0].before, places[1].before, places[2].before, places[3].before, places[4].before,
        places[5].before, places[6].before, places[7].before, places[8].before,
        places[9].before.adjusted(0, 0, dx, dy),   // the pages grow both ways
        places[10].before.adjusted(0, dy, dx, dy),  // the comment goes down with the bottom and widens
        places[11].before.adjusted(0, 0, dx, dy),  // the menu list grows with its page
    };
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(places[i].control->geometry(), moved[i]) << places[i].what << " " << i;
    // More channels show at a time, and the last panel has the room for a transfer's result.
    EXPECT_GE(GridRowsShown(*window.channelGrid()), rowsBefore + dy / window.channelGrid()->verticalHeader()->defaultSectionSize() - 1);
    EXPECT_EQ(Panel(3)->width(), lastPanelBefore + dx);
    EXPECT_EQ(window.statusBar()->width(), 1000);

    // Back to the designed size, everything is where it was drawn again.
    window.resize(designed);
    Settle(window);
    window.pages()->setCurrentWidget(window.menuPage());
    Settle(window);
    for (const Place& p : places)
        EXPECT_EQ(p.control->geometry(), p.before) << p.what;
}

TEST_F(MainWindowSizeTest, SizePositionAndMaximisedStateAreKeptForTheNextStart)
{
    MainWindow& window = Window();
    window.show();
    window.setGeometry(QRect(40, 60, 900, 700));
    Settle(window);
    ASSERT_TRUE(window.close());
    EXPECT_EQ(TempSettings::Stored("Window/MainGeometry"), "40,60,900,700");
    EXPECT_EQ(TempSettings::Stored("Window/MainMaximized"), "0");
    MainWindow again(std::make_unique<RegionDialog>());
    EXPECT_EQ(again.geometry(), QRect(40, 60, 900, 700));
    EXPECT_FALSE(again.windowState().testFlag(Qt::WindowMaximized));

    // Closed maximised: it opens maximised, and its normal size is the one it had before.
    again.show();
    again.showMaximized();
    Settle(again);
    ASSERT_TRUE(again.close());
    EXPECT_EQ(TempSettings::Stored("Window/MainMaximized"), "1");
    EXPECT_EQ(TempSettings::Stored("Window/MainGeometry"), "40,60,900,700");
    MainWindow third(std::make_unique<RegionDialog>());
    EXPECT_TRUE(third.windowState().testFlag(Qt::WindowMaximized));
}

TEST_F(MainWindowSizeTest, AStoredPlaceThatMakesNoSenseOpensTheDesignedWindow)
{
    const char* stored[] = {
        "",                    // never stored
        "abc",                 // no numbers
        "10,20,300",           // one missing
        "10,20,-5,400",        // no width
        "10,20,0,0",           // nothing
        "10,20,99999999,400",  // beyond any desktop
        "90000,90000,600,500", // off every screen
    };
    for (const char* value : stored) {
        TempSettings::Store("Window/MainGeometry", value);
        MainWindow window(std::make_unique<RegionDialog>());
        EXPECT_EQ(window.size(), Designed()) << value;
        const QRect screen = window.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(window.geometry().center(), true)) << value;
    }
    // Smaller than designed: the designed size, at the stored place.
    TempSettings::Store("Window/MainGeometry", "30,40,200,100");
    MainWindow window(std::make_unique<RegionDialog>());
    EXPECT_EQ(window.geometry(), QRect(QPoint(30, 40), Designed()));
}

}  // namespace
}  // namespace larkspur
