#pragma once
// The 300 memory channels, each kept exactly as the radio reports it: one receive and one transmit
// record text per channel, cut into fields only when a field is needed.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace larkspur {

inline constexpr int kChannelCount = 300;              // channels 000..299
inline constexpr int kFirstProgramScanChannel = 290;   // 290..299 hold program-scan edges
inline constexpr std::size_t kSlotCapacity = 49;       // characters a slot keeps
inline constexpr std::size_t kWholeRecordLength = 46;  // whole-record copies (RxRecord, TxRecord)

enum class ChannelSide { Receive = 0, Transmit = 1 };

// The field selectors, numbered in the order of the fields of a channel record (Kind = 0 ... TxRecord = 19).
enum class ChannelField {
    Kind,
    Number,
    Frequency,
    Mode,
    LockOut,
    ToneType,
    ToneNumber,
    CtcssNumber,
    DcsCode,
    Reverse,
    Shift,
    Offset,
    Step,
    Group,
    Name,
    TxFrequency,
    TxMode,
    TxStep,
    RxRecord,
    TxRecord
};

struct FieldLayout {
    ChannelSide side;
    std::size_t pos;
    std::size_t width;
};

FieldLayout FieldLayoutOf(ChannelField field);

// At most the field's width of characters from its position; fewer when the record is shorter.
std::string ExtractField(std::string_view record, ChannelField field);

bool IsProgramScanChannel(int channel);

class ChannelStore {
public:
    // The field read from the side the selector belongs to; "" for an empty slot or a channel
    // outside 000..299.
    std::string GetField(int channel, ChannelField field) const;
    // The slot's text; the empty text for a channel outside 000..299.
    const std::string& Record(int channel, ChannelSide side) const;
    // Stores the text cut to kSlotCapacity (and at a NUL, as a slot holds a zero-terminated text);
    // "" clears the slot. A channel outside 000..299 is ignored.
    void SetRecord(int channel, ChannelSide side, std::string_view text);
    void ClearChannel(int channel);
    void ClearAllChannels();
    // A channel is in use when its receive slot is not empty.
    bool InUse(int channel) const;

    bool operator==(const ChannelStore&) const = default;

private:
    std::array<std::string, kChannelCount> receive_;
    std::array<std::string, kChannelCount> transmit_;

    std::string* Slot(int channel, ChannelSide side);
    const std::string* Slot(int channel, ChannelSide side) const;
};

}  // namespace larkspur
