#pragma once
// What the channel grid and the status bar show for one memory channel, as plain texts made from
// the channel's records. The grid widget only places these texts; every rule about which field
// shows where lives here.
#include "model/memory/ChannelStore.h"

#include <array>
#include <string>
#include <string_view>

namespace larkspur {

inline constexpr int kChannelGridColumns = 8;

// Grid columns: lock-out marker, number, group, receive (open) frequency and mode, transmit
// (close) frequency and mode, name.
enum ChannelGridColumn {
    kMarkerColumn = 0,
    kNumberColumn,
    kGroupColumn,
    kRxFrequencyColumn,
    kRxModeColumn,
    kTxFrequencyColumn,
    kTxModeColumn,
    kNameColumn
};

using ChannelGridRow = std::array<std::string, kChannelGridColumns>;

// The channel number as "%03d" ("000".."299").
std::string ChannelNumberText(int channel);

// The table name of a 1-based tone or CTCSS number field ("88.5Hz"), "?" when the field names no
// entry among the first `entries`; the name of a DCS code field ("023"), "?" when it names none.
std::string ToneLabel(std::string_view numberField, int entries);
std::string DcsLabel(std::string_view codeField);

// One grid row. A channel not in use shows only its number; the transmit columns stay empty for a
// channel without a transmit record. The name is the record's bytes as they stand.
ChannelGridRow FormatChannelGridRow(const ChannelStore& store, int channel);

// The three status panels for a channel: offset, shift with reverse, tone. All empty for a channel
// not in use. A tone, CTCSS or DCS number outside its table shows the label without a name.
std::array<std::string, 3> FormatChannelStatus(const ChannelStore& store, int channel);

// The row as one sentence for a screen reader, the way an operator reads it out: "Channel 005,
// group 2, 145.650000 MHz FM, minus shift 600 kHz, tone 88.5 Hz, RPT, locked out". Only the facts a
// channel holds are named; a channel not in use is "Channel 030, empty". The name is the record's bytes.
std::string DescribeChannelRow(const ChannelStore& store, int channel);

}  // namespace larkspur
