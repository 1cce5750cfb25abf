// Channels in the 1200 MHz band: the first of them, by either side, and the notice that names it.
#include "model/edit/Unit1200Check.h"

#include <gtest/gtest.h>

#include "model/memory/ChannelStore.h"
#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

TEST(Unit1200Check, FindsTheFirstChannelInTheBandByEitherSide)
{
    ChannelStore channels;
    // An empty store has no channel in the band.
    EXPECT_FALSE(FirstChannelIn1200Band(channels));
    // 999,999,999 Hz lies just below the band, so channel 3 is not counted.
    channels.SetRecord(3, ChannelSide::Receive, test::ChannelRecord('0', 3, 999'999'999));
    channels.SetRecord(7, ChannelSide::Receive, test::ChannelRecord('0', 7, 440'000'000));
    // Channel 7's transmit side is in the band while its receive side is not, and that makes 7 the
    // first, ahead of channel 9.
    channels.SetRecord(7, ChannelSide::Transmit, test::ChannelRecord('1', 7, 1'270'000'000));
    channels.SetRecord(9, ChannelSide::Receive, test::ChannelRecord('0', 9, 1'294'500'000));
    EXPECT_EQ(FirstChannelIn1200Band(channels), 7);
    EXPECT_EQ(Unit1200Notice(channels, 7), "Channel 007 holds 1270.000000 MHz, in the 1200 MHz band, which needs "
                                           "the 1200 MHz unit: Radio > 1200MHz Unit.");
    channels.ClearAllChannels();
    // After clearing every channel, 1,000,000,000 Hz shows the band's lower edge counts as inside
    // it.
    channels.SetRecord(295, ChannelSide::Receive, test::ChannelRecord('0', 295, 1'000'000'000));
    EXPECT_EQ(FirstChannelIn1200Band(channels), 295);
    EXPECT_EQ(Unit1200Notice(channels, 295), "Channel 295 holds 1000.000000 MHz, in the 1200 MHz band, which needs "
                                             "the 1200 MHz unit: Radio > 1200MHz Unit.");
}

}  // namespace
}  // namespace larkspur
