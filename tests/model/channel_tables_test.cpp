/*
 * Checks the tables that turn raw record fields into display text: frequency in MHz, mode names
 * and list positions, step names chosen by mode, tone and DCS names by index, the offset in kHz
 * and shift symbols, each with its fallback for values outside its table.
 */
#include "model/memory/ChannelTables.h"

#include <gtest/gtest.h>

namespace larkspur {
namespace {

TEST(ChannelTables, FormatMHz)
{
    // Eleven-digit hertz texts split six digits from the end, so 00014195000 becomes 14 and
    // 195000, with the integer part's leading zeros dropped. As the last two cases show, shorter
    // texts get no decimal point.
    const std::pair<const char*, const char*> cases[] = {
        {"00014195000", "14.195000"},
        {"00144000000", "144.000000"},
        {"01294000000", "1294.000000"},
        {"00000500000", "0.500000"},
        {"00001800000", "1.800000"},
        {"00000000000", "0.000000"},
        {"99999999999", "99999.999999"},
        {"", ""},
        {"0000", ""},
        {"00005", "5"},
    };
    for (const auto& [hz, mhz] : cases)
        EXPECT_EQ(FormatMHz(hz), mhz) << hz;
}

TEST(ChannelTables, ModeNamesWithTheirFallback)
{
    // Digit 8 is no mode, and 9 follows 7 at list position 7; unknown digits, NUL included, fall
    // back to LSB at position 0.
    const struct {
        char digit;
        const char* name;
        const char* shortName;
        int listPosition;
    } cases[] = {
        {'1', "LSB", "LSB", 0}, {'2', "USB", "USB", 1}, {'3', "CW", "CW", 2},    {'4', "FM", "FM", 3},
        {'5', "AM", "AM", 4},   {'6', "FSK", "FSK", 5}, {'7', "CW-R", "CWR", 6}, {'9', "FSK-R", "FSR", 7},
        {'8', "LSB", "LSB", 0}, {'0', "LSB", "LSB", 0}, {'\0', "LSB", "LSB", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digit);
        EXPECT_EQ(ModeName(c.digit), c.name);
        EXPECT_EQ(ModeShortName(c.digit), c.shortName);
        EXPECT_EQ(ModeListPosition(c.digit), c.listPosition);
    }
    // ModeDigitAt inverts ModeListPosition and answers '1' for positions outside the eight.
    EXPECT_EQ(ModeDigitAt(7), '9');
    EXPECT_EQ(ModeDigitAt(8), '1');
    EXPECT_EQ(ModeDigitAt(-1), '1');
    // The string_view overload reads the first character, and an empty view falls back like an
    // unknown digit.
    EXPECT_EQ(ModeName(std::string_view{}), "LSB");
    EXPECT_EQ(ModeName(std::string_view{"7"}), "CW-R");
}

TEST(ChannelTables, StepNameTakesTheTableOfTheRecordsMode)
{
    // FM and AM share one step table and the other modes use another, so step 03 reads 12.5kHz
    // under AM but 10kHz under LSB. Under FM, an empty or non-digit step falls to the first entry,
    // 5kHz.
    const struct {
        char mode;
        const char* step;
        const char* name;
    } cases[] = {
        {'4', "00", "5kHz"},  {'4', "09", "100kHz"}, {'5', "03", "12.5kHz"}, {'5', "08", "50kHz"},
        {'1', "03", "10kHz"}, {'3', "01", "2.5kHz"}, {'2', "04", "1kHz"},    {'4', "0x", "5kHz"},
        {'4', "", "5kHz"},    {'6', "9", "1kHz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepName(c.mode, c.step), c.name) << c.mode << " " << c.step;
}

TEST(ChannelTables, ToneAndDcsNamesAreEmptyOutsideTheTables)
{
    // Indexes 0 to 38 name tones and 0 to 103 name DCS codes; anything else, negatives included,
    // gives an empty name.
    EXPECT_EQ(ToneName(0), "67.0Hz");
    EXPECT_EQ(ToneName(7), "88.5Hz");
    EXPECT_EQ(ToneName(38), "1750Hz");
    EXPECT_EQ(ToneName(39), "");
    EXPECT_EQ(ToneName(-1), "");
    EXPECT_EQ(DcsName(0), "023");
    EXPECT_EQ(DcsName(103), "754");
    EXPECT_EQ(DcsName(104), "");
    EXPECT_EQ(DcsName(-1), "");
}

TEST(ChannelTables, OffsetAndShiftTexts)
{
    // Nine-digit hertz offsets are cut down to whole kHz, so 999 Hz reads as 0. A non-digit
    // anywhere makes the whole text read as 0 rather than as its leading digits, and an oversized
    // run of nines still yields some text.
    EXPECT_EQ(OffsetKHz("000600000"), "600");
    EXPECT_EQ(OffsetKHz("059950000"), "59950");
    EXPECT_EQ(OffsetKHz("000000999"), "0");
    EXPECT_EQ(OffsetKHz(""), "0");
    EXPECT_EQ(OffsetKHz("0076x0000"), "0");
    EXPECT_FALSE(OffsetKHz(std::string(40, '9')).empty());
    // Shift digit 1 is plus, 2 is minus and 3 is equals; any other digit, or an empty view, shows
    // nothing.
    EXPECT_EQ(ShiftSymbol('1'), "+");
    EXPECT_EQ(ShiftSymbol('2'), "-");
    EXPECT_EQ(ShiftSymbol('3'), "=");
    EXPECT_EQ(ShiftSymbol('0'), "");
    EXPECT_EQ(ShiftSymbol(std::string_view{}), "");
}

}  // namespace
}  // namespace larkspur
