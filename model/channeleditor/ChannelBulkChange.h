#pragma once
// Changing many channels at once: the fields ticked in the Change Selected Channels dialog go to every
// selected channel in use, each through the channel editor's own fields and rules, as if the user had
// opened the channel, chosen the value and pressed OK. A value a channel cannot take (a step its mode
// lacks, a shift its band or mode does not offer, a mode whose raster would move its frequency,
// Reverse that would leave the band) leaves that field of that channel as it was, and the result says
// which and why. Empty channels are passed over.
#include <optional>
#include <string>
#include <vector>

#include "model/channeleditor/EditorState.h"
#include "model/memory/ChannelStore.h"
#include "model/memory/FrequencyRules.h"

namespace larkspur {

class DocumentSession;

// The dialog's fields, in the order they are applied (a step is looked up in the new mode's list, and
// Reverse is checked after the shift and offset it depends on).
enum class BulkField { Mode, Step, Shift, Offset, Reverse, Tone, DcsCode, Group, LockOut };

// Why a channel kept its own value; the window words it.
enum class BulkRefusal {
    FrequencyWouldMove,  // the value would move the channel's frequency into its band or onto its raster
    StepNotForMode,      // the channel's mode has no such step
    ShiftNotOffered,     // the channel's band or mode offers no such shift (a receive-only range, AM...)
    ReverseNotOffered,   // Reverse needs an FM channel with a repeater shift
    ReverseLeavesBand,   // the reversed frequencies would lie outside the band
    ValueNotOffered,     // the value is not in the field's list (a CTCSS tone past the 38 it has)
    // The channel's own frequency or Reverse does not pass the editor's OK as it stands: the channel
    // editor corrects it first, where the user sees the correction.
    NeedsChannelEditor,
};

// The ticked fields; an empty one is not changed.
struct BulkChange {
    std::optional<int> mode{};          // ModeTable position; a split channel's transmit mode follows
    std::optional<std::string> step{};  // a step label, "12.5kHz": its place differs between the lists
    std::optional<ShiftChoice> shift{};
    std::optional<std::string> offset{};  // kHz, as typed in the offset box
    std::optional<bool> reverse{};
    std::optional<ToneKind> tone{};  // with toneIndex for Tone and CTCSS
    int toneIndex = 7;               // ToneTable position (the CTCSS list takes the first 38)
    std::optional<int> dcsCode{};    // DcsCodeTable position
    std::optional<int> group{};      // 0..9
    std::optional<bool> lockOut{};
};

struct BulkKept {
    int channel = 0;
    BulkField field = BulkField::Mode;
    BulkRefusal reason = BulkRefusal::FrequencyWouldMove;
    bool operator==(const BulkKept&) const = default;
};

struct BulkChangeResult {
    int changed = 0;             // channels whose records changed
    int emptySkipped = 0;        // selected channels not in use
    std::vector<BulkKept> kept;  // by channel, then in field order
};

// Changes the selected channels of `channels` in place.
BulkChangeResult ChangeChannels(ChannelStore& channels, const std::vector<int>& selection,
                                const BulkChange& change, const FrequencyRuleInputs& inputs);

// The same as one step of `session`, "Change 20 Channels", under the rules of its document with the
// Menu page's bank `selectedMenuBank` (its 9 kHz AM setting counts, as in the editor).
BulkChangeResult ChangeChannels(DocumentSession& session, const std::vector<int>& selection,
                                const BulkChange& change, int selectedMenuBank);

// The step labels of both step lists, each once, in the order the lists give them.
std::vector<std::string> BulkStepLabels();

}  // namespace larkspur
