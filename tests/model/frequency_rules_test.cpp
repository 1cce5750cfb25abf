/*
 * Tests the frequency rules: typed MHz text parsed to eleven digits of Hz, a band picked for a
 * frequency and a radio version, and receive and transmit frequencies clamped to their ranges and
 * step rasters. Receive-only ranges, offset text and the reverse-shift check are tested too. Every
 * test is a table in which the result of BandOf is passed on to the limit or reverse function, in
 * the same order the functions are called here. The last two tests sweep many inputs. They check
 * that every result stays eleven digits inside the overall range, and that no transmit result
 * lands in a receive-only range.
 */
#include "model/memory/FrequencyRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/document/Document.h"
#include "model/edit/DocumentRuleInputs.h"

namespace larkspur {
namespace {

// Radio versions as the rules see them.
const FrequencyRuleInputs kWideK{"K", true, false, false};
// The constants differ in market code and in their second and third flags; the fourth is clear in
// all of them, and the nine-kilohertz test sets nineKhzStepEnabled on a copy.
const FrequencyRuleInputs kWideKUnit{"K", true, true, false};
const FrequencyRuleInputs kNarrowJ{"J", false, false, false};
const FrequencyRuleInputs kNarrowJUnit{"J", false, true, false};
const FrequencyRuleInputs kWideJUnit{"J", true, true, false};  // bit 1 clear: the full 1200 band
const FrequencyRuleInputs kNarrowE{"E", false, false, false};
const FrequencyRuleInputs kNarrowEUnit{"E", false, true, false};
const FrequencyRuleInputs kNarrowE5{"E5", false, false, false};

// Modes are passed as plain ints; value 2 is not used by these tests.
constexpr int kLsb = 0, kUsb = 1, kFm = 3, kAm = 4;

bool IsElevenDigits(const std::string& text)
{
    // Only the length and the digits are checked, so leading zeros pass, which is how every result
    // here is padded.
    if (text.size() != 11)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

TEST(FrequencyRules, ParsesTypedTextsToElevenDigitsOfHz)
{
    struct Case {
        const char* typed;
        const char* hz;
    };
    // Whole MHz are padded and the fraction fills six digits: "14.195" gives 00014195000. Digits
    // past the sixth are cut, not rounded ("1.2345678" gives 1234567 Hz). Empty text parses to
    // zero, and a point may lead or trail.
    const Case cases[] = {
        {"14.195", "00014195000"},      {"7", "00007000000"},          {"0.5", "00000500000"},
        {"1.2345678", "00001234567"},   {"14.1951234", "00014195123"}, {"", "00000000000"},
        {"00.5", "00000500000"},        {".5", "00000500000"},         {"145.", "00145000000"},
        {"1299", "01299000000"},        {"1300", "01999999999"},       {"99999999999", "01999999999"},
        {"2148.5", "02148500000"},      {"99999.99", "99999990000"},   {"123456.7", "99999999999"},
        {"0000000001.", "00001000000"},
    };
    for (const Case& c : cases) {
        const auto hz = ParseFrequencyText(c.typed);
        ASSERT_TRUE(hz.has_value()) << c.typed;
        EXPECT_EQ(*hz, c.hz) << c.typed;
    }
    // More than one point, a comma, a letter or a sign makes the text unparseable.
    for (const char* bad : {"1.2.3", "..", "14,195", "14a", "-5"})
        EXPECT_FALSE(ParseFrequencyText(bad).has_value()) << bad;
}

TEST(FrequencyRules, BandEdges)
{
    struct Case {
        const char* hz;
        const FrequencyRuleInputs& in;
        int band;
    };
    // The same frequency can fall in different bands by version: 00200000000 is band 4 for kWideK
    // but 5 for kNarrowJ, and 01000000000 reaches band 6 only in the versions with the third flag
    // set.
    const Case cases[] = {
        {"00029999999", kNarrowJ, 0},     {"00030000000", kNarrowJ, 1},
        {"00099999999", kNarrowJ, 1},     {"00100000000", kNarrowJ, 3},
        {"00199999999", kNarrowJ, 3},     {"00200000000", kWideK, 4},
        {"00200000000", kNarrowJ, 5},     {"00299999999", kWideK, 4},
        {"00300000000", kWideK, 5},       {"00999999999", kWideKUnit, 5},
        {"01000000000", kWideKUnit, 6},   {"01000000000", kWideK, 5},
        {"99999999999", kNarrowJUnit, 6}, {"", kNarrowJ, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BandOf(c.hz, c.in), c.band) << c.hz;
}

TEST(FrequencyRules, WideDestinationByMarketAndTypeBit)
{
    EXPECT_TRUE(WideDestination(kWideK));
    // Market "X" counts as wide with the flag clear, so the market code alone can decide.
    EXPECT_TRUE(WideDestination({"X", false, false, false}));
    EXPECT_TRUE(WideDestination({"E2", true, false, false}));
    EXPECT_FALSE(WideDestination(kNarrowJ));
    EXPECT_FALSE(WideDestination(kNarrowE5));
}

// One row per case: typed text, version, mode, step index, the expected eleven digits and whether
// the result is flagged as changed.
struct LimitCase {
    const char* typed;
    const FrequencyRuleInputs& in;
    int mode;
    int step;
    const char* hz;
    bool rounded;
};

void ExpectLimits(const std::vector<LimitCase>& cases, bool transmit)
{
    for (const LimitCase& c : cases) {
        const auto parsed = ParseFrequencyText(c.typed);
        ASSERT_TRUE(parsed.has_value()) << c.typed;
        // The band comes from BandOf on the parsed value, as in the editor's order: parse, band,
        // then limit.
        const int band = BandOf(*parsed, c.in);
        const LimitedFrequency got = transmit ? LimitTransmitFrequency(*parsed, band, c.mode, c.step, c.in)
                                              : LimitReceiveFrequency(*parsed, band, c.mode, c.step, c.in);
        EXPECT_EQ(got.frequency, c.hz) << c.typed << " " << c.in.marketCode << " mode " << c.mode;
        // In every row of these tables rounded is true exactly when the result differs from the
        // parsed value.
        EXPECT_EQ(got.rounded, c.rounded) << c.typed << " " << c.in.marketCode << " mode " << c.mode;
    }
}

TEST(FrequencyRules, ReceiveClampsPerBandModeMarketAndUnit)
{
    // Below the floor a value lifts to it ("0.01" gives 00000030000). The same 120 MHz stays under
    // AM but moves to 142 MHz under USB, or to 144 MHz for kNarrowJ under FM, so mode and version
    // choose the range.
    ExpectLimits(
        {
            {"145", kNarrowJ, kFm, 3, "00145000000", false},
            {"145.0001", kNarrowJ, kFm, 3, "00145000000", true},
            {"14.1951234", kWideK, kUsb, 0, "00014195123", false},
            {"0.01", kWideK, kLsb, 0, "00000030000", true},
            {"61", kWideK, kUsb, 0, "00060000000", true},
            {"170", kWideK, kFm, 0, "00170000000", false},
            {"120", kWideK, kAm, 0, "00120000000", false},
            {"120", kWideK, kUsb, 0, "00142000000", true},
            {"120", kNarrowJ, kFm, 0, "00144000000", true},
            {"160", kWideK, kUsb, 0, "00151999999", true},
            {"250", kWideK, kUsb, 0, "00151999999", true},
            {"250", kWideK, kFm, 0, "00250000000", false},
            {"250", kNarrowJ, kFm, 0, "00430000000", true},
            {"600", kWideK, kFm, 0, "00511995000", true},
            {"460", kWideK, kUsb, 0, "00449999999", true},
            {"440", kNarrowE, kUsb, 0, "00439999999", true},
            {"440", kNarrowE5, kUsb, 0, "00437999999", true},
            {"430", kNarrowE5, kUsb, 0, "00432000000", true},
            {"1300", kNarrowJUnit, kUsb, 0, "01299999999", true},
            {"1300", kNarrowJ, kUsb, 0, "00439999999", true},
            {"1295", kWideK, kFm, 0, "00511995000", true},
            {"1250", kNarrowJUnit, kUsb, 0, "01260000000", true},
            {"1250", kWideJUnit, kUsb, 0, "01250000000", false},
            {"1250", kNarrowEUnit, kUsb, 0, "01250000000", false},
            // Whole-MHz parts beyond 32 bits end at the top of the highest band like any other.
            {"2148.5", kNarrowJ, kUsb, 0, "00439999999", true},
            {"9999999999.", kWideKUnit, kFm, 0, "01299995000", true},
        },
        false);
}

TEST(FrequencyRules, TransmitClampsIgnoreTheMode)
{
    // FM ceilings end on a multiple of 5000 Hz (00151995000, 00449995000), while the USB ceilings
    // end in nines, even though the mode otherwise leaves the range alone.
    ExpectLimits(
        {
            {"120", kWideK, kFm, 0, "00142000000", true},
            {"146", kNarrowJ, kUsb, 0, "00145999999", true},
            {"145.5", kNarrowJ, kFm, 3, "00145500000", false},
            {"250", kWideK, kFm, 0, "00151995000", true},
            {"250", kWideK, kUsb, 0, "00151999999", true},
            {"440", kWideK, kUsb, 0, "00440000000", false},
            {"500", kWideK, kFm, 0, "00449995000", true},
            {"440", kNarrowE5, kFm, 0, "00437995000", true},
            {"1250", kNarrowJUnit, kUsb, 0, "01260000000", true},
        },
        true);
}

TEST(FrequencyRules, FmAmRasterAndNineKilohertzBroadcastSteps)
{
    // A copy of kWideK with the nine-kilohertz setting on, used only by the rows that name nineOn.
    FrequencyRuleInputs nineOn = kWideK;
    nineOn.nineKhzStepEnabled = true;
    // On the 9 kHz raster, 1.0025 MHz is 1002500 Hz, 111.4 steps of 9000, so it goes down to 111 ×
    // 9000 = 999000. By contrast, 0.522 MHz is exactly 58 steps and stays.
    ExpectLimits(
        {
            {"1.0025", nineOn, kAm, 0, "00000999000", true},
            {"1.0025", kWideK, kAm, 0, "00001002500", false},
            {"1.002555", kWideK, kAm, 0, "00001002550", true},
            {"0.522", nineOn, kAm, 0, "00000522000", false},
            {"1.71", nineOn, kAm, 0, "00001710000", false},
            {"1.7105", nineOn, kAm, 0, "00001710500", false},   // above the broadcast band: 10 Hz raster
            {"1.0025", nineOn, kFm, 0, "00001000000", true},    // 9 kHz applies to AM only
            {"145.0025", kWideK, kAm, 0, "00145000000", true},  // AM on VHF uses the step
            {"145.00625", kWideK, kFm, 1, "00145006250", false},
            {"145.0099", kWideK, kFm, 9, "00145000000", true},
            // Rounding down never leaves the band: at the HF floor a coarse step rounds up to the raster.
            {"0", kWideK, kFm, 9, "00000100000", true},
            {"0.03", kWideK, kFm, 8, "00000050000", true},
            {"0.03", kWideK, kFm, 7, "00000030000", false},
            // A step index the table does not hold rounds on its first entry (5 kHz).
            {"145.0074", kWideK, kFm, 10, "00145005000", true},
            {"145.0074", kWideK, kFm, -1, "00145005000", true},
            {"145.0074", kWideK, kUsb, 10, "00145007400", false},
        },
        false);
}

// Only the menu bank selected on the Menu page decides whether the broadcast band uses 9 kHz steps.
TEST(FrequencyRules, NineKilohertzStepsFollowTheSelectedMenuBank)
{
    Document doc;
    // Bank 0 holds "0" and bank 1 holds "1" for menu 5, so only bank 1 turns on the 9 kHz raster
    // and brings 1.0025 MHz down to 999000 Hz.
    doc.SetRadioType("600");
    doc.menus.SetMenuValue(0, MenuAddress{.menu = 5}, "0");
    doc.menus.SetMenuValue(1, MenuAddress{.menu = 5}, "1");
    const auto hz = ParseFrequencyText("1.0025");
    ASSERT_TRUE(hz.has_value());
    struct Case {
        int bank;
        const char* expected;
    };
    for (const Case c : {Case{0, "00001002500"}, Case{1, "00000999000"}}) {
        const FrequencyRuleInputs in = FrequencyRuleInputsOf(doc, c.bank);
        EXPECT_EQ(LimitReceiveFrequency(*hz, BandOf(*hz, in), kAm, 0, in).frequency, c.expected) << c.bank;
    }
}

TEST(FrequencyRules, ProgramScanCloseEdgeTakesTheOpenEdgesBand)
{
    // BandOf puts 00050000000 in band 1 for kNarrowJ, but band 3 is passed instead, so the value
    // is lifted to that band's floor of 144 MHz.
    const LimitedFrequency close = LimitReceiveFrequency("00050000000", 3, kFm, 0, kNarrowJ);
    EXPECT_EQ(close.frequency, "00144000000");
    EXPECT_TRUE(close.rounded);
}

TEST(FrequencyRules, ReceiveOnlyRanges)
{
    struct Case {
        const char* hz;
        bool receiveOnly;
    };
    // Each pair shows a range starting exactly at its lower edge and ending at the ...999999 just
    // below the next whole MHz.
    const Case cases[] = {
        {"00117999999", false}, {"00118000000", true}, {"00141999999", true}, {"00142000000", false},
        {"00151999999", false}, {"00152000000", true}, {"00173999999", true}, {"00174000000", false},
        {"00199999999", false}, {"00200000000", true}, {"00419999999", true}, {"00420000000", false},
        {"00449999999", false}, {"00450000000", true}, {"00511999999", true}, {"00512000000", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsReceiveOnlyRange(c.hz), c.receiveOnly) << c.hz;
}

TEST(FrequencyRules, Offsets)
{
    struct Case {
        const char* typed;
        const char* normal;
        const char* field;
    };
    // An offset rounds down to a multiple of 50 and is capped at 59950. The field is that value
    // times 1000 in nine digits: "123" gives 100 and 000100000. A leading zero stays in the normal
    // text only.
    const Case cases[] = {
        {"", "0", "000000000"},          {"123", "100", "000100000"},     {"60000", "59950", "059950000"},
        {"99999", "59950", "059950000"}, {"59999", "59950", "059950000"}, {"600", "600", "000600000"},
        {"0600", "0600", "000600000"},   {"49", "0", "000000000"},        {"50", "50", "000050000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalizeOffset(c.typed), c.normal) << c.typed;
        EXPECT_EQ(EncodeOffsetField(c.typed), c.field) << c.typed;
    }
}

TEST(FrequencyRules, CheckReverseKeepsTheReverseTransmitInBand)
{
    using S = ShiftChoice;
    struct Case {
        const char* rx;
        const FrequencyRuleInputs& in;
        int mode;
        S shift;
        bool reverse;
        const char* offset;
        bool valid;
    };
    // Only a reverse with a shift in FM can fail; USB, simplex, split or reverse off pass on the
    // same frequency that fails for kNarrowJ in the first row.
    const Case cases[] = {
        {"00145800000", kNarrowJ, kFm, S::Plus, true, "600", false},
        {"00145000000", kNarrowJ, kFm, S::Plus, true, "600", true},
        {"00145800000", kNarrowJ, kFm, S::Plus, false, "600", true},
        {"00145800000", kNarrowJ, kUsb, S::Plus, true, "600", true},
        {"00145800000", kNarrowJ, kFm, S::Simplex, true, "600", true},
        {"00145800000", kNarrowJ, kFm, S::Split, true, "600", true},
        {"00145800000", kWideK, kFm, S::Plus, true, "600", true},
        {"00000300000", kWideK, kFm, S::Minus, true, "600", false},
        {"00029500000", kWideK, kFm, S::Plus, true, "600", false},
        {"00059400000", kWideK, kFm, S::Plus, true, "600", true},
        {"00059500000", kWideK, kFm, S::Plus, true, "600", false},
        {"00435000000", kNarrowE, kFm, S::SpecialMinus, true, "0", false},
        {"00439000000", kNarrowE, kFm, S::SpecialMinus, true, "0", true},
        {"00437000000", kNarrowE5, kFm, S::Plus, true, "1000", false},
        {"01265000000", kNarrowJUnit, kFm, S::SpecialMinus, true, "0", false},
        {"01265000000", kNarrowEUnit, kFm, S::SpecialMinus, true, "0", true},
        {"00145000000", kNarrowJ, kFm, S::SpecialMinus, true, "0", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckReverse(c.rx, BandOf(c.rx, c.in), c.mode, c.shift, c.reverse, c.offset, c.in), c.valid)
            << c.rx << " " << c.in.marketCode;
}

// Every text the frequency box can hold (here over a reduced alphabet that still reaches every length,
// the largest values and the point in every position) parses to 11 digits or is refused, and ends
// inside a band on both sides. A fault in the arithmetic stops the sanitizer build.
TEST(FrequencyRules, EveryShortTypedTextEndsInsideABand)
{
    const std::string alphabet = "09.";
    const FrequencyRuleInputs inputs[] = {kNarrowJUnit, kWideK};
    // level holds every text of the current length over the alphabet, 3^length of them, so (3^12 −
    // 1) / 2 = 265720 texts are visited in all.
    std::vector<std::string> level = {""};
    for (int length = 0; length <= 11; ++length) {
        std::vector<std::string> next;
        for (const std::string& typed : level) {
            const auto hz = ParseFrequencyText(typed);
            if (hz) {
                ASSERT_TRUE(IsElevenDigits(*hz)) << typed;
                for (const FrequencyRuleInputs& in : inputs) {
                    const int band = BandOf(*hz, in);
                    for (const int mode : {kUsb, kFm, kAm}) {
                        for (const auto& got : {LimitReceiveFrequency(*hz, band, mode, 9, in),
                                                LimitTransmitFrequency(*hz, band, mode, 9, in)}) {
                            ASSERT_TRUE(IsElevenDigits(got.frequency)) << typed;
                            // Both sides have eleven digits, so comparing the strings orders them
                            // as numbers.
                            ASSERT_GE(got.frequency, "00000030000") << typed;
                            ASSERT_LE(got.frequency, "01299999999") << typed;
                        }
                    }
                }
            } else {
                // Only texts with two or more points may be refused, which is where the first and
                // last point differ.
                ASSERT_NE(typed.find('.'), typed.rfind('.')) << typed;
            }
            if (length < 11)
                for (const char c : alphabet)
                    next.push_back(typed + c);
        }
        level = std::move(next);
    }
}

// The radio only receives in these ranges, so no transmit limit may ever leave a value there.
TEST(FrequencyRules, TransmitLimitsNeverLandInAReceiveOnlyRange)
{
    for (const FrequencyRuleInputs& in : {kWideK, kWideKUnit, kNarrowJUnit, kNarrowE5}) {
        for (long long mhz = 0; mhz <= 1400; mhz += 1) {
            // Both ends of each MHz are tried, so ranges that end on ...999999 are hit at their
            // edges.
            for (const long long extraHz : {0LL, 999'999LL}) {
                std::string hz = std::to_string(mhz * 1'000'000 + extraHz);
                // Padding to eleven digits matches the form ParseFrequencyText produces; 1400 MHz
                // has ten digits and gets one zero.
                hz.insert(0, 11 - hz.size(), '0');
                const int band = BandOf(hz, in);
                for (const int mode : {kUsb, kFm}) {
                    const LimitedFrequency tx = LimitTransmitFrequency(hz, band, mode, 0, in);
                    ASSERT_FALSE(IsReceiveOnlyRange(tx.frequency)) << hz << " -> " << tx.frequency;
                }
            }
        }
    }
}

}  // namespace
}  // namespace larkspur
