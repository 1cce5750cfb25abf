#pragma once
// Arranging the regular channels 000-289 without retyping them: open a gap for a new channel, close
// one, and move selected channels up or down. The program-scan channels 290-299 keep their places.
// Every moved channel carries its whole records (the first 46 characters, as the sort copies them),
// renumbered for the place it lands in.
#include <vector>

#include "model/memory/ChannelStore.h"

namespace larkspur {

// Why an arrangement was refused; the window words it.
enum class ArrangeRefusal {
    None,
    ProgramScanChannel,   // the channel, or one of the selection, lies in 290-299
    NoEmptyChannelBelow,  // Insert Empty Channel: every channel from this one to 289 is in use
    AtFirstChannel,       // Move Up: the selection holds channel 000
    AtLastChannel,        // Move Down: the selection holds channel 289
    NothingSelected,
};

enum class MoveDirection { Up, Down };

struct MoveResult {
    ArrangeRefusal refusal = ArrangeRefusal::None;
    std::vector<int> selection;  // where the selected channels stand afterwards (as given when refused)
};

// Whether `channel` may be arranged, and whether Insert Empty Channel finds a place for it; the
// commands ask before they change anything, so a refusal leaves no step behind.
ArrangeRefusal CheckInsertEmptyChannel(const ChannelStore& channels, int channel);
ArrangeRefusal CheckDeleteAndMoveUp(int channel);
ArrangeRefusal CheckMove(const std::vector<int>& selection, MoveDirection direction);

// The channels from `channel` down to the next empty one move one place down; `channel` is empty
// afterwards. Nothing moves when the check refuses.
ArrangeRefusal InsertEmptyChannel(ChannelStore& channels, int channel);
// The reverse: `channel` is emptied and the channels after it, up to the next empty one (or 289),
// move one place up.
ArrangeRefusal DeleteAndMoveUp(ChannelStore& channels, int channel);
// Each selected channel trades places with its neighbour above (Up) or below (Down); a run of
// selected channels moves as one block.
MoveResult MoveChannels(ChannelStore& channels, std::vector<int> selection, MoveDirection direction);

// Dragging the selection from the row of channel `from` and dropping it on the row of channel `to`:
// the selection moves as that many Move Up (or Move Down) would move it. Refused when the drop lies on
// a program-scan channel, or a selected channel would leave 000-289 on the way.
ArrangeRefusal CheckDrag(const std::vector<int>& selection, int from, int to);
MoveResult DragChannels(ChannelStore& channels, std::vector<int> selection, int from, int to);

}  // namespace larkspur
