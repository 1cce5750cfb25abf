#pragma once
// Channel records for test documents and the simulated radio: one side of a channel in the radio's
// layout, field after field. Every field starts at a plain value; a test sets those it cares about.
#include <cstdio>
#include <string>

namespace larkspur::test {

struct RecordFields {
    std::string frequency = "00014195000";  // 11 digits of Hz
    char mode = '2';                        // USB
    char lockOut = '0';
    char toneType = '0';  // none, tone, CTCSS, DCS
    std::string toneNumber = "08";
    std::string ctcssNumber = "08";
    std::string dcsCode = "000";
    char reverse = '0';
    char shift = '0';                  // simplex, +, -, special -
    std::string offset = "000600000";  // Hz
    std::string step = "00";
    char group = '0';
    std::string name{};  // up to 7 characters the radio shows
};

// The 11 frequency digits of a frequency in Hz: "00145500000" for 145.5 MHz.
inline std::string FrequencyDigits(long long hz)
{
    char text[24];
    std::snprintf(text, sizeof text, "%011lld", hz);
    return text;
}

// An FM repeater channel as operators keep one on 2 m: step 25 kHz, minus 600 kHz, tone 88.5 Hz.
inline RecordFields RepeaterFields(long long hz)
{
    return {.frequency = FrequencyDigits(hz), .mode = '4', .toneType = '1', .shift = '2', .step = "06"};
}

// Side digit ('0' receive, '1' transmit), the channel number in three digits, then the fields.
inline std::string ChannelRecord(char side, int channel, const RecordFields& f = {})
{
    char number[8];
    std::snprintf(number, sizeof number, "%03d", channel);
    return std::string(1, side) + number + f.frequency + f.mode + f.lockOut + f.toneType + f.toneNumber +
           f.ctcssNumber + f.dcsCode + f.reverse + f.shift + f.offset + f.step + f.group + f.name;
}

// An FM side without tone or shift, step 00, group 0, as the transfer tests use them.
inline std::string ChannelRecord(char side, int channel, long long hz, const std::string& name = "")
{
    return ChannelRecord(side, channel,
                         {.frequency = FrequencyDigits(hz),
                          .mode = '4',
                          .toneNumber = "00",
                          .ctcssNumber = "00",
                          .name = name});
}

}  // namespace larkspur::test
