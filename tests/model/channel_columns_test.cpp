// The columns the grid offers beside its own: what each shows for channels of every kind, where the
// radio transmits (and where it only receives), and the names the settings keep them by.
#include <gtest/gtest.h>

#include <string>

#include "model/memory/ChannelColumns.h"
#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

using test::ChannelRecord;
using test::FrequencyDigits;
using test::RecordFields;

// The repeater fields come from test::RepeaterFields. The cases below copy them and change one or
// two fields.
RecordFields Repeater(long long hz) { return test::RepeaterFields(hz); }

TEST(ChannelColumns, ShowTheShiftOffsetToneStepLockoutAndTransmitFrequencyOfEachKindOfChannel)
{
    struct Case {
        const char* what;
        int channel;
        RecordFields receive;
        std::string transmitFrequency;  // a transmit record at this frequency, for a split or a scan edge
        ExtraColumnTexts expected;      // Shift, Offset, Tone, Step, Lockout, Transmits on
    };
    // With reverse set, the channel transmits on its receive frequency, 145.65 MHz, instead of 600
    // kHz below.
    RecordFields reversed = Repeater(145'650'000);
    reversed.reverse = '1';
    RecordFields plus = Repeater(439'000'000);
    plus.shift = '1';
    plus.offset = "005000000";
    plus.toneType = '2';
    RecordFields special = Repeater(439'000'000);
    special.shift = '3';
    special.toneType = '3';
    special.dcsCode = "000";
    RecordFields lockedOut = Repeater(145'650'000);
    lockedOut.lockOut = '1';
    RecordFields shiftedOut = Repeater(142'300'000);  // 600 kHz lower the radio transmits no more
    // The transmit column follows shift and offset. 145.65 MHz minus 600 kHz gives 145.050000, 439
    // MHz plus 5 MHz gives 444.000000, and the special minus with 7600 kHz gives 431.400000.
    const Case cases[] = {
        {"minus shift with tone",
         10,
         Repeater(145'650'000),
         "",
         {"-", "600kHz", "T:88.5Hz", "25kHz", "", "145.050000"}},
        {"reverse transmits on the receive frequency",
         11,
         reversed,
         "",
         {"- R", "600kHz", "T:88.5Hz", "25kHz", "", "145.650000"}},
        {"plus shift with CTCSS", 12, plus, "", {"+", "5000kHz", "CT:88.5Hz", "25kHz", "", "444.000000"}},
        {"special minus shift with DCS",
         13,
         special,
         "",
         {"- -", "7600kHz", "DCS:023", "25kHz", "", "431.400000"}},
        {"locked out", 14, lockedOut, "", {"-", "600kHz", "T:88.5Hz", "25kHz", "yes", "145.050000"}},
        {"simplex SSB on HF", 15, RecordFields{}, "", {"", "", "", "1kHz", "", "14.195000"}},
        {"split",
         16,
         RecordFields{},
         FrequencyDigits(21'200'000),
         {"split", "", "", "1kHz", "", "21.200000"}},
        {"air band: receive only",
         17,
         {.frequency = FrequencyDigits(120'500'000), .mode = '5'},
         "",
         {"", "", "", "5kHz", "", "receive only"}},
        {"a shift out of the band: receive only",
         18,
         shiftedOut,
         "",
         {"-", "600kHz", "T:88.5Hz", "25kHz", "", "receive only"}},
        {"program-scan edges transmit on the open edge",
         290,
         RecordFields{},
         FrequencyDigits(14'350'000),
         {"", "", "", "1kHz", "", "14.195000"}},
    };
    const FrequencyRuleInputs inputs;  // market K, no 1200 MHz unit
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChannelStore store;
        // The receive record is always written. A transmit record is added only for cases that
        // give a transmit frequency.
        store.SetRecord(c.channel, ChannelSide::Receive, ChannelRecord('0', c.channel, c.receive));
        if (!c.transmitFrequency.empty()) {
            // The transmit record copies the receive fields and changes only the frequency.
            RecordFields transmit = c.receive;
            transmit.frequency = c.transmitFrequency;
            store.SetRecord(c.channel, ChannelSide::Transmit, ChannelRecord('1', c.channel, transmit));
        }
        // All six texts are compared at once, so an extra text in any column fails the case.
        EXPECT_EQ(FormatExtraColumns(store, c.channel, inputs), c.expected);
        // TransmitFrequencyHz must have a value exactly when the last column shows a frequency
        // rather than kReceiveOnlyText.
        EXPECT_EQ(TransmitFrequencyHz(store, c.channel, inputs).has_value(),
                  c.expected[5] != kReceiveOnlyText);
    }
}

TEST(ChannelColumns, AChannelNotInUseShowsNothing)
{
    ChannelStore store;
    // An unused channel gives the default, empty texts in every column and no transmit frequency.
    EXPECT_EQ(FormatExtraColumns(store, 5, FrequencyRuleInputs{}), ExtraColumnTexts{});
    EXPECT_FALSE(TransmitFrequencyHz(store, 5, FrequencyRuleInputs{}));
}

TEST(ChannelColumns, The1200MHzBandTransmitsOnlyWithTheUnitFitted)
{
    ChannelStore store;
    store.SetRecord(
        3, ChannelSide::Receive,
        ChannelRecord('0', 3, {.frequency = FrequencyDigits(1'295'000'000), .mode = '4', .step = "06"}));
    // The same 1295 MHz channel is shown twice; only unit1200 changes between the two checks.
    FrequencyRuleInputs inputs;
    inputs.unit1200 = true;
    EXPECT_EQ(FormatExtraColumns(store, 3, inputs)[5], "1295.000000");
    inputs.unit1200 = false;
    EXPECT_EQ(FormatExtraColumns(store, 3, inputs)[5], kReceiveOnlyText);
}

TEST(ChannelColumns, SettingsNamesGoBothWays)
{
    // Each column's settings key must map back to that same column, and each column must have a
    // heading.
    for (const ExtraColumn column : kExtraColumns) {
        EXPECT_EQ(ExtraColumnOfKey(ExtraColumnKey(column)), column) << ExtraColumnKey(column);
        EXPECT_FALSE(ExtraColumnHeading(column).empty());
    }
    EXPECT_EQ(ExtraColumnHeading(ExtraColumn::TransmitsOn), "Transmits on");
    // Neither "Name" nor an empty string is accepted as an extra column's key.
    EXPECT_FALSE(ExtraColumnOfKey("Name"));
    EXPECT_FALSE(ExtraColumnOfKey(""));
}

}  // namespace
}  // namespace larkspur
