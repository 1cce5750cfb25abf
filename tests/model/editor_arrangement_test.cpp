// Which controls the channel editor shows for a channel number, receive frequency, mode, shift
// choice and market, and which choices the arrangement changes on the way.
#include "model/channeleditor/EditorArrangement.h"

#include <gtest/gtest.h>

#include <string>

namespace larkspur {
namespace {

// Receive mode numbers as the editor state holds them.
constexpr int kUsb = 1, kFm = 3, kAm = 4;

// Rule inputs are a market code and three flags. The two E inputs differ only in the second flag,
// which the special-shift test ties to the 1200 MHz band.
const FrequencyRuleInputs kWideK{"K", false, false, false};
const FrequencyRuleInputs kNarrowE{"E", false, false, false};
const FrequencyRuleInputs kNarrowEUnit{"E", false, true, false};

// The shown controls in a fixed order, as one line.
std::string ShownControls(const ControlArrangement& arrangement)
{
    // The names are joined by spaces in a fixed order, so the expected strings do not depend on
    // the enum's order. When no control is shown the result is an empty string.
    static const std::pair<EditorControl, const char*> names[] = {
        {EditorControl::TxFrequency, "TxFreq"},   {EditorControl::TxModeAndStep, "TxMode"},
        {EditorControl::Split, "Split"},          {EditorControl::Simplex, "Simplex"},
        {EditorControl::PlusShift, "Plus"},       {EditorControl::MinusShift, "Minus"},
        {EditorControl::SpecialShift, "Special"}, {EditorControl::Reverse, "Reverse"},
    };
    std::string text;
    for (const auto& [control, name] : names)
        if (arrangement.Shown(control))
            text += text.empty() ? name : std::string(" ") + name;
    return text;
}

TEST(EditorArrangement, ShowsWhatMakesSenseForTheChannel)
{
    using enum ShiftChoice;
    struct Case {
        int channel;
        const char* rxHz;
        int mode;
        ShiftChoice shift;
        const FrequencyRuleInputs& inputs;
        const char* shown;
        ShiftChoice shiftAfter;
        bool reverseAfter;  // Reverse was checked before
    };
    // rxHz is the receive frequency in hertz as eleven digits: "00145500000" is 145.5 MHz.
    // Channels from 290 up are program-scan channels. They show TxFreq for the close edge, even in
    // simplex, but never Split or TxMode, and the shift they hold stays chosen even when USB hides
    // it.
    const Case cases[] = {
        // Regular channels: FM offers the shifts, Reverse only with a shift.
        {10, "00145500000", kFm, Simplex, kWideK, "Split Simplex Plus Minus", Simplex, false},
        {10, "00145500000", kFm, Plus, kWideK, "Split Simplex Plus Minus Reverse", Plus, true},
        {10, "00145500000", kFm, Minus, kWideK, "Split Simplex Plus Minus Reverse", Minus, true},
        // Other modes are simplex; Reverse is only hidden and keeps its mark.
        {10, "00145500000", kUsb, Plus, kWideK, "Split Simplex", Simplex, true},
        {10, "00007050000", kAm, Minus, kWideK, "Split Simplex", Simplex, true},
        // Split shows the transmit side and hides Reverse without unchecking it.
        {10, "00145500000", kFm, Split, kWideK, "TxFreq TxMode Split Simplex Plus Minus", Split, true},
        {10, "00014195000", kUsb, Split, kWideK, "TxFreq TxMode Split Simplex", Split, true},
        // Receive-only ranges: no split, no transmit side.
        {10, "00130000000", kFm, Split, kWideK, "Simplex Plus Minus", Simplex, false},
        {10, "00160000000", kFm, Plus, kWideK, "Simplex Plus Minus Reverse", Plus, true},
        {10, "00130000000", kAm, Split, kWideK, "", Simplex, false},
        {10, "00460000000", kUsb, Plus, kWideK, "", Simplex, false},
        // Program-scan channels: the close edge, never split or a transmit mode.
        {295, "00145500000", kFm, Plus, kWideK, "TxFreq Simplex Plus Minus Reverse", Plus, true},
        {295, "00145500000", kFm, Simplex, kWideK, "TxFreq Simplex Plus Minus", Simplex, false},
        {299, "00014000000", kUsb, Plus, kWideK, "TxFreq", Plus, true},
        {290, "00130000000", kFm, Minus, kWideK, "TxFreq Simplex Plus Minus Reverse", Minus, true},
        // The special shift belongs to the E markets.
        {10, "00435000000", kFm, SpecialMinus, kNarrowE, "Split Simplex Plus Minus Special Reverse",
         SpecialMinus, true},
        {10, "00435000000", kFm, Simplex, kWideK, "Split Simplex Plus Minus", Simplex, false},
        {10, "00145000000", kFm, SpecialMinus, kNarrowE, "Split Simplex Plus Minus Special", Simplex, false},
        {10, "01270000000", kFm, SpecialMinus, kNarrowEUnit, "Split Simplex Plus Minus Special Reverse",
         SpecialMinus, true},
        {10, "00435000000", kFm, Split, kNarrowE, "TxFreq TxMode Split Simplex Plus Minus Special", Split,
         true},
        {295, "00435000000", kFm, SpecialMinus, kNarrowE, "TxFreq Simplex Plus Minus Special Reverse",
         SpecialMinus, true},
    };
    // Reverse starts checked every time, so a false reverseAfter marks a case that unchecked it.
    // That happens with a Simplex choice, and with a receive-only frequency where Split or every
    // shift had to go.
    for (const Case& c : cases) {
        EditorState state;
        state.channel = c.channel;
        state.rxMode = c.mode;
        state.shift = c.shift;
        state.reverse = true;
        // Reads the channel, mode, shift and reverse from the state, and writes back the
        // arrangement along with any shift or reverse it had to change.
        ArrangeControls(state, c.rxHz, c.inputs);
        const std::string what = std::to_string(c.channel) + " " + c.rxHz + " mode " +
                                 std::to_string(c.mode) + " market " + c.inputs.marketCode;
        EXPECT_EQ(ShownControls(state.arrangement), c.shown) << what;
        EXPECT_EQ(state.shift, c.shiftAfter) << what;
        EXPECT_EQ(state.reverse, c.reverseAfter) << what;
    }
}

// 290 is a program-scan channel and 289 a regular one. The labels turn into Open and Close Freq.
// at x 27 and 25, and go back to 14 for both.
TEST(EditorArrangement, CaptionsTheFrequenciesOfProgramScanChannels)
{
    EditorState state;
    state.channel = 290;
    ArrangeControls(state, "00014000000", kWideK);
    EXPECT_EQ(state.arrangement.rxLabelCaption, "Open Freq.");
    EXPECT_EQ(state.arrangement.rxLabelX, 27);
    EXPECT_EQ(state.arrangement.txLabelCaption, "Close Freq.");
    EXPECT_EQ(state.arrangement.txLabelX, 25);

    state.channel = 289;
    ArrangeControls(state, "00014000000", kWideK);
    EXPECT_EQ(state.arrangement.rxLabelCaption, "Rx Frequency");
    EXPECT_EQ(state.arrangement.txLabelCaption, "Tx Frequency");
    EXPECT_EQ(state.arrangement.rxLabelX, 14);
    EXPECT_EQ(state.arrangement.txLabelX, 14);
}

TEST(EditorArrangement, SpecialShiftCaptionFollowsTheBandAndStaysWhenDisabled)
{
    struct Case {
        const char* rxHz;
        const char* caption;
        bool enabled;
    };
    // One button through a sequence of bands: outside 430 and 1200 MHz it keeps the last caption.
    const Case sequence[] = {
        {"01270000000", "-6MHz Shift", true},   {"00145000000", "-6MHz Shift", false},
        {"00435000000", "-7.6MHz Shift", true}, {"00051000000", "-7.6MHz Shift", false},
        {"01270000000", "-6MHz Shift", true},
    };
    // One state runs through the whole sequence, so a band without a special shift keeps the
    // caption of the band before it, only disabled.
    EditorState state;
    state.rxMode = kFm;
    for (const Case& c : sequence) {
        ArrangeControls(state, c.rxHz, kNarrowEUnit);
        EXPECT_TRUE(state.arrangement.Shown(EditorControl::SpecialShift)) << c.rxHz;
        EXPECT_EQ(state.arrangement.specialShiftCaption, c.caption) << c.rxHz;
        EXPECT_EQ(state.arrangement.specialShiftEnabled, c.enabled) << c.rxHz;
    }
    // Without the 1200 MHz unit that band is part of 430 MHz.
    ArrangeControls(state, "01270000000", kNarrowE);
    // Here 1270 MHz takes the 430 MHz caption.
    EXPECT_EQ(state.arrangement.specialShiftCaption, "-7.6MHz Shift");
}

TEST(EditorArrangement, RecheckCaptionsTheSpecialShiftWithoutShowingIt)
{
    EditorState state;
    // The button starts hidden. With the E inputs, RefreshSpecialShift recaptions and enables it
    // but leaves it hidden.
    state.arrangement.Show(EditorControl::SpecialShift, false);
    state.shift = ShiftChoice::SpecialMinus;
    RefreshSpecialShift(state, "01270000000", kNarrowEUnit);
    EXPECT_FALSE(state.arrangement.Shown(EditorControl::SpecialShift));
    EXPECT_EQ(state.arrangement.specialShiftCaption, "-6MHz Shift");
    // At 145 MHz the button is disabled, and the special shift chosen earlier falls back to
    // Simplex.
    RefreshSpecialShift(state, "00145000000", kNarrowEUnit);
    EXPECT_FALSE(state.arrangement.specialShiftEnabled);
    EXPECT_EQ(state.shift, ShiftChoice::Simplex);

    state.arrangement.Show(EditorControl::SpecialShift, true);
    // With market K the refresh hides a button that was shown, though above it did not show the
    // hidden one.
    RefreshSpecialShift(state, "00435000000", kWideK);
    EXPECT_FALSE(state.arrangement.Shown(EditorControl::SpecialShift));
}

TEST(EditorArrangement, StepListsAreRebuiltOnlyWhenTheirKindChanges)
{
    struct Case {
        StepListKind before;
        int selected;
        int mode;
        StepListKind after;
        int selectedAfter;
    };
    // The selection goes back to 0 only when the list changes kind. FM and AM share one list and
    // USB takes the SSB one, while mode 7 keeps the SSB list and its selection 3.
    const Case cases[] = {
        {StepListKind::Ssb, 3, kFm, StepListKind::FmAm, 0},
        {StepListKind::Ssb, 2, kAm, StepListKind::FmAm, 0},
        {StepListKind::FmAm, 6, kAm, StepListKind::FmAm, 6},
        {StepListKind::FmAm, 6, kUsb, StepListKind::Ssb, 0},
        {StepListKind::Ssb, 3, 7, StepListKind::Ssb, 3},
    };
    for (const Case& c : cases) {
        StepListKind list = c.before;
        int selected = c.selected;
        // Both the list kind and the selection are changed in place.
        RebuildStepList(list, selected, c.mode);
        EXPECT_EQ(list, c.after) << c.mode;
        EXPECT_EQ(selected, c.selectedAfter) << c.mode;
    }
    // Four SSB steps, and ten FM/AM steps from 5 kHz to 100 kHz.
    EXPECT_EQ(StepListLabels(StepListKind::Ssb),
              (std::vector<std::string>{"1kHz", "2.5kHz", "5kHz", "10kHz"}));
    const std::vector<std::string> fmAm = StepListLabels(StepListKind::FmAm);
    ASSERT_EQ(fmAm.size(), 10u);
    EXPECT_EQ(fmAm.front(), "5kHz");
    EXPECT_EQ(fmAm.back(), "100kHz");
}

}  // namespace
}  // namespace larkspur
