// Channels in the 1200 MHz band: a read that brings them turns Radio > 1200MHz Unit on and says so in the
// status bar; a file that holds them opened while the unit is off brings a notice.
#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/ScopedEnvironment.h"

#include <QAction>
#include <QFile>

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

TEST_F(Unit1200NoticeTest, AFileWith1200MHzChannelsOpenedWithoutTheUnitBringsANotice)
{
    // clang-format off
    const QByteArray with23cm = "COMMENT\r\n\r\nMEMORY DATA\r\n"
        "0005" "00145500000" "4" "0" "0" "08" "08" "000" "0" "0" "000600000" "00" "0" "\r\n"
        "0040" "01294500000" "4" "0" "0" "08" "08" "000" "0" "0" "000600000" "03" "0" "23CM" "\r\n"
        "0041" "01270000000" "4" "0" "0" "08" "08" "000" "0" "0" "000600000" "03" "0" "\r\n";
    const QByteArray without = "COMMENT\r\n\r\nMEMORY DATA\r\n"
        "0005" "00145500000" "4" "0" "0" "08" "08" "000" "0" "0" "000600000" "00" "0" "\r\n";
    // clang-format on
    const QString notice = "Channel 040 holds 1294.500000 MHz, in the 1200 MHz band, which needs the 1200 MHz "
                           "unit: Radio > 1200MHz Unit.";
    struct Case {
        const char* situation;
        bool unit;
        QByteArray file;
        QStringList shown;
    };
    const Case cases[] = {
        {"without the unit, 1200 MHz channels", false, with23cm, {notice}},
        {"with the unit, 1200 MHz channels", true, with23cm, {}},
        {"without the unit, none", false, without, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        if (Doc().Unit1200() != c.unit)
            Trigger("N1200MHzUnit1");
        const QString path = Path("opened.lkp");
        QFile::remove(path);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.file);
        out.close();
        prompts.ClearShown();
        prompts.ExpectOpenFile(path);
        if (!c.shown.isEmpty())
            prompts.Expect(PromptKind::Inform);
        Trigger("Open1");
        EXPECT_EQ(prompts.Texts().mid(1), c.shown);
        // The notice only tells: the channels and the setting stay as they were.
        EXPECT_EQ(Doc().channels.Record(40, ChannelSide::Receive).substr(0, 15),
                  c.file == with23cm ? "004001294500000" : "");
        EXPECT_EQ(Doc().Unit1200(), c.unit);
        EXPECT_TRUE(prompts.Done());
    }
}

}  // namespace
}  // namespace larkspur
