#pragma once
// The records the channel editor stores: the receive record built field by field in the radio's
// layout, and the transmit record made from it for a split channel or a program-scan close edge.
#include <string>
#include <string_view>

#include "model/channeleditor/EditorState.h"

namespace larkspur {

struct ReceiveRecordFields {
    int channel = 0;
    std::string frequencyHz;  // 11 digits
    int modeIndex = 0;        // list position; 7 (FSK-R) is mode digit '9'
    bool lockOut = false;
    ToneKind tone = ToneKind::None;
    int toneIndex = 0;
    int ctcssIndex = 0;
    int dcsIndex = 0;
    bool reverse = false;
    ShiftChoice shift = ShiftChoice::Simplex;  // split and simplex both store '0'
    std::string offsetKHz;                     // as the offset box holds it
    int step = 0;                              // -1 (no step selected) stores as 0
    int group = 0;
    std::string name;  // bytes; more than seven are cut
};

// Kind '0', number, frequency, mode, lock-out, tone type, tone, CTCSS, DCS, reverse, shift, offset,
// step, group, name: 39 characters and the name.
std::string BuildReceiveRecord(const ReceiveRecordFields& fields);

// A split channel's transmit side: the receive record with the transmit kind, frequency, mode and
// step; nothing else differs.
std::string BuildSplitTransmitRecord(std::string_view receiveRecord, std::string_view txFrequencyHz,
                                     int txModeIndex, int txStep);

// A program-scan channel's close edge: the receive record with the transmit kind and the close
// frequency.
std::string BuildCloseEdgeRecord(std::string_view receiveRecord, std::string_view closeFrequencyHz);

}  // namespace larkspur
