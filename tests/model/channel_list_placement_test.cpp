// Where an imported channel list lands: at its own locations, from a channel on or into the empty
// channels only. The list's regular channels are placed in row order and renumbered; its program-scan
// channels keep their places; a list that does not fit is refused whole and stays as it was read; and
// the channels in use that the import would replace are named with the line that replaces them.
#include "model/interchange/ChannelListPlacement.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/interchange/ChannelCsv.h"
#include "model/memory/ChannelStore.h"
#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

const FrequencyRuleInputs kWideK{"K", true, false, false};

// Regular rows at Locations 5, 6 and 7 (lines 2-4).
const char kThreeRows[] = "Location,Name,Frequency,Mode\r\n"
                          "5,A,145.500000,FM\r\n"
                          "6,B,145.525000,FM\r\n"
                          "7,C,145.550000,FM\r\n";
// Two regular rows and a program-scan row at 292 (lines 2-4).
const char kWithScanRow[] = "Location,Name,Frequency,Mode,ScanEnd\r\n"
                            "1,A,145.500000,FM,\r\n"
                            "2,B,145.525000,FM,\r\n"
                            "292,,144.000000,FM,146.000000\r\n";
// One regular row and a program-scan row at 295.
const char kEmptyScanRow[] = "Location,Name,Frequency,Mode,ScanEnd\r\n"
                             "1,A,145.500000,FM,\r\n"
                             "295,,430.000000,FM,440.000000\r\n";

enum class Fill {
    Some,     // 000-009, 101 and the program-scan channel 292 in use
    Full,     // every channel in use
    TwoGaps,  // every channel in use but 040 and 200
};

ChannelStore Channels(Fill fill)
{
    ChannelStore channels;
    const auto use = [&channels](int channel) {
        char name[8];
        std::snprintf(name, sizeof name, "OLD%03d", channel);
        channels.SetRecord(channel, ChannelSide::Receive, test::ChannelRecord('0', channel, 433000000, name));
        if (IsProgramScanChannel(channel))
            channels.SetRecord(channel, ChannelSide::Transmit, test::ChannelRecord('1', channel, 434000000));
    };
    if (fill == Fill::Some) {
        for (const int channel : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 101, 292})
            use(channel);
        return channels;
    }
    for (int channel = 0; channel < kChannelCount; ++channel)
        if (fill == Fill::Full || (channel != 40 && channel != 200))
            use(channel);
    return channels;
}

ChannelCsvImport Read(const char* list)
{
    std::istringstream in(list);
    return ReadChannelCsv(in, kWideK);
}

struct PlacementCase {
    const char* what;
    Fill fill;
    const char* list;
    ListPlace place;
    PlacementRefusal refusal;
    int fitting;
    std::vector<int> landing;  // the channel of each imported row, in row order
    std::vector<ReplacedChannel> replaced;
    int scanChannel = -1;
};

constexpr ListPlace kList{ListPlacement::ListLocations, 0};
constexpr ListPlace kEmpty{ListPlacement::EmptyChannels, 0};
constexpr ListPlace From(int first) { return {ListPlacement::FromChannel, first}; }

TEST(ChannelListPlacement, ListsLandAtTheirLocationsFromAChannelOrInEmptyChannels)
{
    using R = PlacementRefusal;
    const std::vector<PlacementCase> cases = {
        {"own locations", Fill::Some, kThreeRows, kList, R::None, 3, {5, 6, 7}, {{5, 2}, {6, 3}, {7, 4}}},
        {"from a channel", Fill::Some, kThreeRows, From(100), R::None, 3, {100, 101, 102}, {{101, 3}}},
        {"into empty channels", Fill::Some, kThreeRows, kEmpty, R::None, 3, {10, 11, 12}, {}},
        {"scan row at its place", Fill::Some, kWithScanRow, kList, R::None, 2, {1, 2, 292},
         {{1, 2}, {2, 3}, {292, 4}}},
        {"scan row keeps its place from a channel", Fill::Some, kWithScanRow, From(288), R::None, 2,
         {288, 289, 292}, {{292, 4}}},
        {"runs into 290", Fill::Some, kWithScanRow, From(289), R::PastProgramScan, 1, {1, 2, 292},
         {{1, 2}, {2, 3}, {292, 4}}},
        {"from a program-scan channel", Fill::Some, kThreeRows, From(295), R::PastProgramScan, 0, {5, 6, 7},
         {{5, 2}, {6, 3}, {7, 4}}},
        {"empty only, but the scan channel is in use", Fill::Some, kWithScanRow, kEmpty, R::ScanChannelInUse, 0,
         {1, 2, 292}, {{1, 2}, {2, 3}, {292, 4}}, 292},
        {"empty only, with an empty scan channel", Fill::Some, kEmptyScanRow, kEmpty, R::None, 1, {10, 295}, {}},
        {"full document, own locations", Fill::Full, kThreeRows, kList, R::None, 3, {5, 6, 7},
         {{5, 2}, {6, 3}, {7, 4}}},
        {"full document, from 000", Fill::Full, kThreeRows, From(0), R::None, 3, {0, 1, 2},
         {{0, 2}, {1, 3}, {2, 4}}},
        {"full document, empty only", Fill::Full, kThreeRows, kEmpty, R::TooFewEmpty, 0, {5, 6, 7},
         {{5, 2}, {6, 3}, {7, 4}}},
        {"two empty channels for three", Fill::TwoGaps, kThreeRows, kEmpty, R::TooFewEmpty, 2, {5, 6, 7},
         {{5, 2}, {6, 3}, {7, 4}}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ChannelStore channels = Channels(c.fill);
        ChannelCsvImport import = Read(c.list);
        ASSERT_TRUE(import.fileError.empty() && import.notes.empty()) << import.fileError;
        const ChannelCsvImport before = import;
        const ListPlacementResult placed = PlaceChannelList(import, c.place, channels);
        EXPECT_EQ(placed.refusal, c.refusal);
        EXPECT_EQ(placed.fitting, c.fitting);
        EXPECT_EQ(placed.channel, c.scanChannel);
        std::vector<int> landing;
        for (std::size_t i = 0; i < import.channels.size(); ++i) {
            const ImportedChannel& imported = import.channels[i];
            landing.push_back(imported.channel);
            // Each record carries its new place; everything past the number is the row's.
            char number[8];
            std::snprintf(number, sizeof number, "%03d", imported.channel);
            EXPECT_EQ(imported.receive.substr(0, 4), std::string("0") + number);
            EXPECT_EQ(imported.receive.substr(4), before.channels[i].receive.substr(4));
            if (!imported.transmit.empty()) {
                EXPECT_EQ(imported.transmit.substr(0, 4), std::string("1") + number);
            }
        }
        EXPECT_EQ(landing, c.landing);
        EXPECT_EQ(ReplacedChannels(import, channels), c.replaced);
    }
}

TEST(ChannelListPlacement, TheCommandLineNamesAPlaceInItsOwnWords)
{
    const struct {
        const char* text;
        std::optional<ListPlace> place;
    } cases[] = {
        {"list", ListPlace{ListPlacement::ListLocations, 0}},
        {"empty", ListPlace{ListPlacement::EmptyChannels, 0}},
        {"from:0", From(0)},
        {"from:007", From(7)},
        {"from:289", From(289)},
        {"from:299", From(299)},
        {"from:300", std::nullopt},
        {"from:", std::nullopt},
        {"from:-1", std::nullopt},
        {"from:+1", std::nullopt},
        {"from:12a", std::nullopt},
        {"from:0012", std::nullopt},
        {"from", std::nullopt},
        {"From:3", std::nullopt},
        {"List", std::nullopt},
        {"", std::nullopt},
        {"middle", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseListPlace(c.text), c.place) << '"' << c.text << '"';
}

}  // namespace
}  // namespace larkspur
