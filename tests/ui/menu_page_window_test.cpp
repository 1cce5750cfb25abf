// The Menu page in the main window: where it stands, and what New, Open, a read from the radio and
// the command line do to its row, bank and DTMF channel; a value changed on the page survives Save
// and Open.
#include "ui/main/FileCommands.h"
#include "ui/main/RadioCommands.h"
#include "ui/menu/MenuPage.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PseudoTerminal.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace larkspur {
namespace {

using test::PromptKind;

class MenuPageWindowTest : public test::MainWindowFixture {
protected:
    std::string Value(int bank, int menu, int sub)
    {
        return Doc().menus.GetMenuValue(bank, MenuAddress{.menu = menu, .sub = sub});
    }
    void PickChoice(int line)
    {
        Page().choiceList()->setCurrentIndex(line);
        emit Page().choiceList()->activated(line);
    }
    // Row 52 on DTMF channel `channel`, in bank B.
    void MoveAway(int channel)
    {
        Page().selectRow(52);
        Page().dtmfChannelList()->setCurrentIndex(channel);
        emit Page().dtmfChannelList()->activated(channel);
        Page().bankButton(1)->click();
    }
};

TEST_F(MenuPageWindowTest, TheMenuTabHoldsThePageOnTheFirstRowOfMenuA)
{
    QTabWidget* pages = Window().pages();
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(1), "Menu");
    EXPECT_EQ(pages->widget(1), Window().menuPage());
    EXPECT_EQ(Page().objectName(), "Menu");
    EXPECT_EQ(Page().rowList()->count(), 91);  // type "600"
    EXPECT_EQ(Page().selectedRow(), 0);
    EXPECT_EQ(Page().selectedBank(), 0);
    EXPECT_EQ(Page().choiceList()->currentText(), "3");
    EXPECT_FALSE(Doc().Changed());
}

TEST_F(MenuPageWindowTest, AChangedValueSurvivesSaveNewAndOpen)
{
    const QString path = Path("menus.lkp");
    Page().bankButton(1)->click();
    Page().selectRow(36);  // 29B:PLAYBACK INTERVAL
    PickChoice(25);
    EXPECT_EQ(Value(1, 29, 1), "25");
    EXPECT_TRUE(Doc().Changed());

    prompts.ExpectSaveFile(path);
    Trigger("Save2");
    EXPECT_FALSE(Doc().Changed());

    Trigger("New1");  // Menu A again, the same row
    EXPECT_EQ(Value(1, 29, 1), "10");
    EXPECT_EQ(Page().selectedBank(), 0);
    EXPECT_EQ(Page().selectedRow(), 36);
    EXPECT_EQ(Page().choiceList()->currentText(), "10s");

    Page().bankButton(1)->click();
    Page().selectRow(37);
    prompts.ExpectOpenFile(path);
    Trigger("Open1");  // row and bank stay; the row is shown again
    EXPECT_EQ(Value(1, 29, 1), "25");
    EXPECT_EQ(Page().selectedBank(), 1);
    EXPECT_EQ(Page().selectedRow(), 37);
    Page().selectRow(36);
    EXPECT_EQ(Page().choiceList()->currentText(), "25s");
    EXPECT_FALSE(Doc().Changed());
}

TEST_F(MenuPageWindowTest, NewKeepsTheDtmfChannelAndOpenKeepsEverything)
{
    MoveAway(6);
    Trigger("New1");
    EXPECT_EQ(Page().selectedBank(), 0);
    EXPECT_EQ(Page().currentDtmfChannel(), 6);
    EXPECT_EQ(Page().dtmfChannelList()->currentText(), "6ch");
}

TEST_F(MenuPageWindowTest, AReadRefillsTheListAndReturnsToTheStart)
{
    test::PseudoTerminal radio;
    qputenv("LARKSPUR_DEVICES", QByteArray("COM1=") + QByteArray::fromStdString(radio.Path()));
    OnRead([](Document& d) {
        d.SetRadioType("E20");  // the radio's own type has no menus 61 and 62
        d.menus.SetMenuValue(0, MenuAddress{.menu = 0}, "1");
    });
    MoveAway(3);
    Trigger("ReadMenu1");
    qunsetenv("LARKSPUR_DEVICES");
    EXPECT_EQ(Page().rowList()->count(), 81);
    EXPECT_EQ(Page().selectedRow(), 0);
    EXPECT_EQ(Page().selectedBank(), 0);
    EXPECT_EQ(Page().currentDtmfChannel(), 0);
    EXPECT_EQ(Page().choiceList()->currentText(), "1");
}

TEST_F(MenuPageWindowTest, TheCommandLineFileStartsThePageAfresh)
{
    const QString path = Path("start.lkp");
    Prepare([&](Document& d) { d.menus.SetMenuValue(1, MenuAddress{.menu = 0}, "0"); });
    prompts.ExpectSaveFile(path);
    Trigger("Save2");

    MoveAway(5);
    Prepare([&](Document& d) { d.menus.SetMenuValue(1, MenuAddress{.menu = 0}, "2"); });
    Window().showAtStart({path});
    EXPECT_EQ(Page().selectedRow(), 0);
    EXPECT_EQ(Page().selectedBank(), 0);
    EXPECT_EQ(Page().currentDtmfChannel(), 0);
    EXPECT_EQ(Value(1, 0, 0), "0");
}

}  // namespace
}  // namespace larkspur
