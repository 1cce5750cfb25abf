#pragma once
// What the channel editor shows: the values of its controls and which of them are shown, captioned,
// enabled and selected. The editor's rules (EditorArrangement, ChannelEditorModel) work on this
// state; the dialog only draws it.
#include <array>
#include <cstddef>
#include <string>

#include "model/memory/FrequencyRules.h"

namespace larkspur {

// The tone check boxes, of which at most one is checked.
enum class ToneKind { None, Tone, Ctcss, Dcs };

// The two kinds of step list: FmAmStepTable (FM, AM) or SsbStepTable (every other mode).
enum class StepListKind { Ssb, FmAm };

// The controls whose visibility follows the channel number, the receive frequency and the mode.
enum class EditorControl {
    TxFrequency,    // the transmit (close) frequency label, box and unit
    TxModeAndStep,  // the transmit mode and step labels and lists
    Split,
    Simplex,
    PlusShift,
    MinusShift,
    SpecialShift,  // the market's special minus shift ("-7.6MHz Shift", "-6MHz Shift")
    Reverse,
};
inline constexpr std::size_t kEditorControlCount = 8;

inline constexpr char kRxFrequencyCaption[] = "Rx Frequency";
inline constexpr char kTxFrequencyCaption[] = "Tx Frequency";
inline constexpr char kOpenFrequencyCaption[] = "Open Freq.";
inline constexpr char kCloseFrequencyCaption[] = "Close Freq.";
inline constexpr char kShift430Caption[] = "-7.6MHz Shift";
inline constexpr char kShift1200Caption[] = "-6MHz Shift";

// Where the frequency labels stand in their group: program-scan captions are shorter and move right
// so that they still end beside their boxes.
inline constexpr int kFrequencyLabelX = 14;
inline constexpr int kOpenLabelX = 27;
inline constexpr int kCloseLabelX = 25;

struct ControlArrangement {
    std::array<bool, kEditorControlCount> shown{true, true, true, true, true, true, true, true};
    std::string rxLabelCaption = kRxFrequencyCaption;
    int rxLabelX = kFrequencyLabelX;
    std::string txLabelCaption = kTxFrequencyCaption;
    int txLabelX = kFrequencyLabelX;
    std::string specialShiftCaption = kShift430Caption;
    bool specialShiftEnabled = true;

    bool Shown(EditorControl control) const { return shown[static_cast<std::size_t>(control)]; }
    bool operator==(const ControlArrangement&) const = default;
    void Show(EditorControl control, bool visible) { shown[static_cast<std::size_t>(control)] = visible; }
};

// The box lengths of the dialog.
inline constexpr std::size_t kChannelNumberBoxLength = 3;
inline constexpr std::size_t kFrequencyBoxLength = 11;
inline constexpr std::size_t kOffsetBoxLength = 5;
inline constexpr std::size_t kNameBoxLength = 7;

struct EditorState {
    int channel = 0;                       // the loaded channel (the up-down's position)
    std::string numberText = "0";          // the channel number box
    std::string lastAcceptedNumber = "0";  // what the number box returns to after a wrong entry

    std::string rxFrequency = "14.000000";  // MHz, as the receive (open) box shows it
    int rxMode = 0;                         // list position: 0 LSB ... 7 FSK-R
    StepListKind rxSteps = StepListKind::Ssb;
    int rxStep = 0;                         // position in rxSteps; -1 when nothing is selected
    std::string offset = "600";             // kHz
    std::string txFrequency = "14.000000";  // MHz, the transmit (close) box
    int txMode = 0;
    StepListKind txSteps = StepListKind::Ssb;
    int txStep = 0;

    ShiftChoice shift = ShiftChoice::Simplex;
    bool reverse = false;
    ToneKind tone = ToneKind::None;
    int toneIndex = 7;   // ToneTable position
    int ctcssIndex = 7;  // ToneTable position, the first 38 only
    int dcsIndex = 0;    // DcsCodeTable position
    int group = 0;       // 0..9
    std::string name;    // the name's bytes
    bool lockOut = false;

    ControlArrangement arrangement;

    bool operator==(const EditorState&) const = default;
};

// The editor's messages.
inline constexpr char kFrequencyRoundedNotice[] = "Frequency is rounded.";
inline constexpr char kInvalidFrequencyNotice[] = "Invalid Frequency.\nPlease check and try again.";
inline constexpr char kInvalidReverseNotice[] = "Invalid Reverse Function.\nPlease check and try again.";
inline constexpr char kInvalidChannelNotice[] = "Invalid channel Number.\nPlease check and try again.";
inline constexpr char kChangeChannelQuestion[] = "The contents has been changed.\nDo you want to change?";
// The close question ends with a blank.
inline constexpr char kCloseQuestion[] = "The contents has been changed.\nDo you want to change? ";

}  // namespace larkspur
