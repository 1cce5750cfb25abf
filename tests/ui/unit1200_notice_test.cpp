// Channels in the 1200 MHz band: a read that brings them turns Radio > 1200MHz Unit on and says so in the
// status bar.
#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/ScopedEnvironment.h"

#include <QAction>

namespace larkspur {
namespace {

using test::PromptKind;

class Unit1200NoticeTest : public test::MainWindowFixture {
protected:
    Unit1200NoticeTest() { Prepare([](Document&) {}); }

    test::PseudoTerminal radio;
    const test::ScopedDeviceMap devices{"COM1=" + radio.Path()};
    test::ScopedEnvironment dataHome{"XDG_DATA_HOME", Path("data").toStdString()};
};

TEST_F(Unit1200NoticeTest, AReadWith1200MHzChannelsTurnsTheUnitOnAndSaysSo)
{
    const std::string channel = test::ChannelRecord('0', 40, 1'294'500'000);
    OnRead([&](Document& read) { read.channels.SetRecord(40, ChannelSide::Receive, channel); });
    ASSERT_FALSE(Doc().Unit1200());
    Trigger("ReadMemory1");
    EXPECT_TRUE(Doc().Unit1200());
    EXPECT_TRUE(Item("N1200MHzUnit1")->isChecked());
    EXPECT_EQ(test::TempSettings::Stored("1200M"), "1");
    EXPECT_EQ(Doc().channels.Record(40, ChannelSide::Receive), channel) << "the channel as the radio gave it";
    EXPECT_TRUE(Window().panelText(3).endsWith("; the radio holds 1200 MHz channels: Radio > 1200MHz Unit is now on"))
        << Window().panelText(3).toStdString();

    // A read without them leaves the unit as it is, and says nothing of it.
    OnRead([](Document& read) { read.channels.ClearAllChannels(); });
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No);  // the first read is unsaved
    Trigger("ReadMemory1");
    EXPECT_TRUE(Doc().Unit1200());
    EXPECT_FALSE(Window().panelText(3).contains("1200")) << Window().panelText(3).toStdString();
}

}  // namespace
}  // namespace larkspur
