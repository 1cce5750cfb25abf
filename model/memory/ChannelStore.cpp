/*
 * Keeps each channel's receive and transmit records as raw text and cuts fields out on demand
 * through a fixed position table. GetField picks the slot by the field's side, then ExtractField
 * slices it by position and width. Slot is the single bounds check that every member goes through,
 * so a channel outside 000..299 reads as empty and writes to it are dropped. InUse looks only at
 * the receive slot.
 */
#include "model/memory/ChannelStore.h"

namespace larkspur {

namespace {

// FieldLayoutOf indexes this table by ChannelField's value, so rows must follow the enum's order.
// TxFrequency, TxMode and TxStep use the same positions as their receive twins, but in the
// transmit record. The whole-record rows take 46 characters, so a full 49-character slot loses its
// last 3.
constexpr FieldLayout kFieldLayouts[] = {
    {ChannelSide::Receive, 0, 1},                    // Kind
    {ChannelSide::Receive, 1, 3},                    // Number
    {ChannelSide::Receive, 4, 11},                   // Frequency
    {ChannelSide::Receive, 15, 1},                   // Mode
    {ChannelSide::Receive, 16, 1},                   // LockOut
    {ChannelSide::Receive, 17, 1},                   // ToneType
    {ChannelSide::Receive, 18, 2},                   // ToneNumber
    {ChannelSide::Receive, 20, 2},                   // CtcssNumber
    {ChannelSide::Receive, 22, 3},                   // DcsCode
    {ChannelSide::Receive, 25, 1},                   // Reverse
    {ChannelSide::Receive, 26, 1},                   // Shift
    {ChannelSide::Receive, 27, 9},                   // Offset
    {ChannelSide::Receive, 36, 2},                   // Step
    {ChannelSide::Receive, 38, 1},                   // Group
    {ChannelSide::Receive, 39, 7},                   // Name
    {ChannelSide::Transmit, 4, 11},                  // TxFrequency
    {ChannelSide::Transmit, 15, 1},                  // TxMode
    {ChannelSide::Transmit, 36, 2},                  // TxStep
    {ChannelSide::Receive, 0, kWholeRecordLength},   // RxRecord
    {ChannelSide::Transmit, 0, kWholeRecordLength},  // TxRecord
};

bool ValidChannel(int channel) { return channel >= 0 && channel < kChannelCount; }

}  // namespace

FieldLayout FieldLayoutOf(ChannelField field)
{
    const auto index = static_cast<std::size_t>(field);
    // An index past the table gets a zero-width layout, which extracts "" from any record.
    if (index >= std::size(kFieldLayouts))
        return {ChannelSide::Receive, 0, 0};
    return kFieldLayouts[index];
}

std::string ExtractField(std::string_view record, ChannelField field)
{
    const FieldLayout layout = FieldLayoutOf(field);
    // This guard avoids substr throwing for a start past the end. substr then clamps the width, so
    // Name (position 39, width 7) from a 42-character record gives 3 characters.
    if (layout.pos >= record.size())
        return {};
    return std::string(record.substr(layout.pos, layout.width));
}

bool IsProgramScanChannel(int channel)
{
    return channel >= kFirstProgramScanChannel && channel < kChannelCount;
}

std::string* ChannelStore::Slot(int channel, ChannelSide side)
{
    if (!ValidChannel(channel))
        return nullptr;
    return side == ChannelSide::Receive ? &receive_[channel] : &transmit_[channel];
}

const std::string* ChannelStore::Slot(int channel, ChannelSide side) const
{
    // The const overload reuses the mutable one so that the bounds check lives in one place.
    return const_cast<ChannelStore*>(this)->Slot(channel, side);
}

std::string ChannelStore::GetField(int channel, ChannelField field) const
{
    const std::string* slot = Slot(channel, FieldLayoutOf(field).side);
    return slot ? ExtractField(*slot, field) : std::string();
}

const std::string& ChannelStore::Record(int channel, ChannelSide side) const
{
    // The static empty string keeps the returned reference valid when the channel is out of range.
    static const std::string kEmpty;
    const std::string* slot = Slot(channel, side);
    return slot ? *slot : kEmpty;
}

void ChannelStore::SetRecord(int channel, ChannelSide side, std::string_view text)
{
    std::string* slot = Slot(channel, side);
    if (!slot)
        return;
    // The text is cut at the first NUL before the capacity cut. Without a NUL, find gives npos and
    // the whole text is kept.
    text = text.substr(0, text.find('\0'));
    slot->assign(text.substr(0, kSlotCapacity));
}

void ChannelStore::ClearChannel(int channel)
{
    // Clearing both sides makes the channel unused and leaves no transmit record behind that would
    // later make it split.
    SetRecord(channel, ChannelSide::Receive, {});
    SetRecord(channel, ChannelSide::Transmit, {});
}

void ChannelStore::ClearAllChannels()
{
    for (int channel = 0; channel < kChannelCount; ++channel)
        ClearChannel(channel);
}

bool ChannelStore::InUse(int channel) const { return !Record(channel, ChannelSide::Receive).empty(); }

}  // namespace larkspur
