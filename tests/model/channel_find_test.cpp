// Find by a part of the name in any letter case, or by a frequency typed as in the channel editor
// that equals a receive or transmit frequency or a scan edge; Find Next and Find Previous wrap round.
#include "model/edit/ChannelFind.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

ChannelStore Channels()
{
    ChannelStore channels;
    channels.SetRecord(10, ChannelSide::Receive, test::ChannelRecord('0', 10, 14195000, "Alpha"));
    channels.SetRecord(50, ChannelSide::Receive, test::ChannelRecord('0', 50, 430000000, "rALPHa2"));
    channels.SetRecord(20, ChannelSide::Receive, test::ChannelRecord('0', 20, 145500000, "RPT"));
    // A split channel transmitting on 145.5 MHz.
    channels.SetRecord(30, ChannelSide::Receive, test::ChannelRecord('0', 30, 145000000, "SPLIT"));
    channels.SetRecord(30, ChannelSide::Transmit, test::ChannelRecord('1', 30, 145500000, "SPLIT"));
    // A program-scan channel closing at 145.5 MHz.
    channels.SetRecord(295, ChannelSide::Receive, test::ChannelRecord('0', 295, 144000000));
    channels.SetRecord(295, ChannelSide::Transmit, test::ChannelRecord('1', 295, 145500000));
    // A transmit record without a receive record is no channel in use.
    channels.SetRecord(40, ChannelSide::Transmit, test::ChannelRecord('1', 40, 145500000, "alpha"));
    return channels;
}

struct FindCase {
    const char* typed;
    int current;
    FindDirection direction;
    std::optional<int> found;
};

TEST(ChannelFind, FindsByNamePartOrFrequencyAndWraps)
{
    const ChannelStore channels = Channels();
    const std::vector<FindCase> cases = {
        {"alp", 0, FindDirection::Next, 10},
        {"alp", 10, FindDirection::Next, 50},
        {"ALP", 50, FindDirection::Next, 10},      // wraps past 299
        {"alp", 10, FindDirection::Previous, 50},  // wraps past 000
        {"alpha2", 60, FindDirection::Next, 50},   // the only match is found again from itself
        {"145.5", 0, FindDirection::Next, 20},
        {"145.500000", 20, FindDirection::Next, 30},  // the transmit frequency of a split channel
        {"145.5", 30, FindDirection::Next, 295},      // the close edge of a scan channel
        {"145.5", 295, FindDirection::Next, 20},
        {"144", 0, FindDirection::Next, 295},          // the open edge, typed as whole MHz
        {"14.195", 299, FindDirection::Next, 10},
        {" 14.195 ", 0, FindDirection::Previous, 10},
        {"145,5", 0, FindDirection::Next, 20},         // a decimal comma is the point, as in the editor
        {"14,195", 299, FindDirection::Next, 10},
        {"145,500000", 20, FindDirection::Next, 30},
        {"145,5,0", 0, FindDirection::Next, std::nullopt},  // two points: no frequency
        {"145.5,0", 0, FindDirection::Next, std::nullopt},
        {"145.51", 0, FindDirection::Next, std::nullopt},
        {"zulu", 0, FindDirection::Next, std::nullopt},
        {"", 0, FindDirection::Next, std::nullopt},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " from " + std::to_string(c.current));
        EXPECT_EQ(FindChannel(channels, MakeFindQuery(c.typed), c.current, c.direction), c.found);
    }
}

TEST(ChannelFind, AQueryOfDigitsMatchesNamesAsWell)
{
    ChannelStore channels;
    channels.SetRecord(7, ChannelSide::Receive, test::ChannelRecord('0', 7, 14000000, "RPT145"));
    const FindQuery query = MakeFindQuery("145");
    EXPECT_EQ(query.frequency, std::optional<std::string>("00145000000"));
    EXPECT_TRUE(ChannelMatches(channels, 7, query));
    EXPECT_FALSE(ChannelMatches(channels, 8, query));

    // A name holding a comma is found by it, though the same text reads as a frequency too.
    channels.SetRecord(9, ChannelSide::Receive, test::ChannelRecord('0', 9, 7000000, "CH2,5"));
    const FindQuery comma = MakeFindQuery("2,5");
    EXPECT_EQ(comma.frequency, std::optional<std::string>("00002500000"));
    EXPECT_TRUE(ChannelMatches(channels, 9, comma));
    EXPECT_FALSE(ChannelMatches(channels, 7, comma));
}

}  // namespace
}  // namespace larkspur
