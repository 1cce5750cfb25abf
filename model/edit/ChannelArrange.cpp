/*
 * Rearranges regular channels by copying whole records from slot to slot: Take reads a channel's
 * two records as they stand, and Put writes them into another slot renumbered for it. Insert and
 * Delete shift the run that ends at the next empty channel. They copy in an order that reads each
 * slot before it is overwritten, then clear the one slot still holding a stale copy. Moves trade
 * neighbours pairwise through Swap, and a drag repeats single moves. Each changing command calls
 * its Check function first and touches the store only when that returns None.
 */
#include "model/edit/ChannelArrange.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/memory/RenumberedRecord.h"

namespace larkspur {
namespace {

// The highest channel any command here reads or writes; the program-scan channels above it lie
// outside every loop.
constexpr int kLastRegularChannel = kFirstProgramScanChannel - 1;

bool IsRegular(int channel) { return channel >= 0 && channel <= kLastRegularChannel; }

struct WholeChannel {
    std::string receive;
    std::string transmit;
};

// The records come back with their old channel number inside; only Put renumbers them.
WholeChannel Take(const ChannelStore& channels, int channel)
{
    return {channels.GetField(channel, ChannelField::RxRecord), channels.GetField(channel, ChannelField::TxRecord)};
}

// Stores the records in `channel` under its number; an empty record empties its slot.
void Put(ChannelStore& channels, int channel, const WholeChannel& records)
{
    const auto store = [&](ChannelSide side, const std::string& record) {
        channels.SetRecord(channel, side, record.empty() ? std::string() : RenumberedRecord(side, channel, record));
    };
    store(ChannelSide::Receive, records.receive);
    store(ChannelSide::Transmit, records.transmit);
}

// The first channel from `from` on (up to 289) that is not in use; 290 when there is none.
int FirstEmptyFrom(const ChannelStore& channels, int from)
{
    int channel = from;
    // The bound is tested first, so InUse is never asked about a program-scan channel.
    while (channel <= kLastRegularChannel && channels.InUse(channel))
        ++channel;
    return channel;
}

// The records of `a` are copied out before Put overwrites them; both sides then land renumbered
// for their new slot.
void Swap(ChannelStore& channels, int a, int b)
{
    const WholeChannel first = Take(channels, a);
    Put(channels, a, Take(channels, b));
    Put(channels, b, first);
}

}  // namespace

ArrangeRefusal CheckInsertEmptyChannel(const ChannelStore& channels, int channel)
{
    if (!IsRegular(channel))
        return ArrangeRefusal::ProgramScanChannel;
    // An empty `channel` passes at once, because the search returns it unchanged.
    if (FirstEmptyFrom(channels, channel) > kLastRegularChannel)
        return ArrangeRefusal::NoEmptyChannelBelow;
    return ArrangeRefusal::None;
}

ArrangeRefusal CheckDeleteAndMoveUp(int channel)
{
    return IsRegular(channel) ? ArrangeRefusal::None : ArrangeRefusal::ProgramScanChannel;
}

// The selection may be in any order here, since only membership of the edge channel is tested: Up
// with {5, 0} is refused as AtFirstChannel.
ArrangeRefusal CheckMove(const std::vector<int>& selection, MoveDirection direction)
{
    if (selection.empty())
        return ArrangeRefusal::NothingSelected;
    if (!std::all_of(selection.begin(), selection.end(), IsRegular))
        return ArrangeRefusal::ProgramScanChannel;
    const int edge = direction == MoveDirection::Up ? 0 : kLastRegularChannel;
    if (std::find(selection.begin(), selection.end(), edge) != selection.end())
        return direction == MoveDirection::Up ? ArrangeRefusal::AtFirstChannel : ArrangeRefusal::AtLastChannel;
    return ArrangeRefusal::None;
}

ArrangeRefusal InsertEmptyChannel(ChannelStore& channels, int channel)
{
    if (const ArrangeRefusal refusal = CheckInsertEmptyChannel(channels, channel); refusal != ArrangeRefusal::None)
        return refusal;
    // Working from the far end back: for channel 5 with 5-7 in use and 8 empty, 8 takes 7, 7 takes
    // 6, 6 takes 5, and 5 still holds its own records until the clear below.
    for (int target = FirstEmptyFrom(channels, channel); target > channel; --target)
        Put(channels, target, Take(channels, target - 1));
    channels.ClearChannel(channel);
    return ArrangeRefusal::None;
}

ArrangeRefusal DeleteAndMoveUp(ChannelStore& channels, int channel)
{
    if (const ArrangeRefusal refusal = CheckDeleteAndMoveUp(channel); refusal != ArrangeRefusal::None)
        return refusal;
    // The run after the channel ends at the next empty channel, which stays where it is.
    const int end = FirstEmptyFrom(channels, channel + 1);
    // Forward order: for channel 5 with 6-7 in use and 8 empty, end is 8, 5 takes 6, 6 takes 7,
    // and 7 is cleared; with 6 empty no record moves and 5 alone is cleared.
    for (int target = channel; target + 1 < end; ++target)
        Put(channels, target, Take(channels, target + 1));
    channels.ClearChannel(end - 1);
    return ArrangeRefusal::None;
}

MoveResult MoveChannels(ChannelStore& channels, std::vector<int> selection, MoveDirection direction)
{
    // Sorting and dropping duplicates gives the loops below their order and keeps a channel from
    // being moved twice.
    std::sort(selection.begin(), selection.end());
    selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
    MoveResult result{CheckMove(selection, direction), selection};
    if (result.refusal != ArrangeRefusal::None)
        return result;
    // Upwards from the top of the selection (downwards from its bottom), so that the neighbour a
    // channel trades with has already left its block.
    if (direction == MoveDirection::Up) {
        for (int& channel : result.selection) {
            // Selection {3, 4} moving Up: 2 and 3 trade, then 3 and 4 trade, so the old 3 and 4
            // end in 2 and 3, the old 2 ends in 4, and the selection reads {2, 3}.
            Swap(channels, channel - 1, channel);
            --channel;
        }
    } else {
        for (auto it = result.selection.rbegin(); it != result.selection.rend(); ++it) {
            Swap(channels, *it, *it + 1);
            ++*it;
        }
    }
    return result;
}

ArrangeRefusal CheckDrag(const std::vector<int>& selection, int from, int to)
{
    if (!IsRegular(to))
        return ArrangeRefusal::ProgramScanChannel;
    if (from == to)
        return selection.empty() ? ArrangeRefusal::NothingSelected : ArrangeRefusal::None;
    const MoveDirection direction = to < from ? MoveDirection::Up : MoveDirection::Down;
    if (const ArrangeRefusal refusal = CheckMove(selection, direction); refusal != ArrangeRefusal::None)
        return refusal;
    // Reached only with a non-empty selection, since CheckMove has already refused an empty one.
    const auto [lowest, highest] = std::minmax_element(selection.begin(), selection.end());
    // The whole drag is checked at once: selection {3, 7} dragged from 7 to 2 shifts by -5, and 3
    // - 5 falls below channel 000.
    if (*lowest + (to - from) < 0)
        return ArrangeRefusal::AtFirstChannel;
    if (*highest + (to - from) > kLastRegularChannel)
        return ArrangeRefusal::AtLastChannel;
    return ArrangeRefusal::None;
}

MoveResult DragChannels(ChannelStore& channels, std::vector<int> selection, int from, int to)
{
    MoveResult result{CheckDrag(selection, from, to), selection};
    if (result.refusal != ArrangeRefusal::None)
        return result;
    const MoveDirection direction = to < from ? MoveDirection::Up : MoveDirection::Down;
    // Each pass feeds the positions returned by the last one back in, so the selection follows its
    // channels; the range check above keeps the edge channel out of the selection before every
    // pass.
    for (int step = std::abs(to - from); step > 0; --step)
        result = MoveChannels(channels, result.selection, direction);
    // With no move the selection is returned as given, so it is sorted here to match the order a
    // move returns; duplicates stay.
    if (from == to)
        std::sort(result.selection.begin(), result.selection.end());
    return result;
}

}  // namespace larkspur
