#pragma once
// The settings of the serial line a read or a write of the radio runs on. Plain values, so that the
// names of ports and speeds can speak of them without the port itself.
#include <cstdint>

namespace larkspur {

// The line's bit rate; a member's ordinal is its position in the list.
enum class BaudRate {
    Bps600,
    Bps1200,
    Bps2400,
    Bps4800,
    Bps9600,
    Bps14400,
    Bps19200,
    Bps38400,
    Bps56000,
    Bps57600,
    Bps115200,
    Bps128000
};

// Besides its bit rate the line is always the same: 8 data bits, no parity, one stop bit, the RTS/CTS
// handshake with DTR held on. Each ';' ends an answer of the radio and raises a line event.
inline constexpr char kEventChar = ';';
// The port keeps at most this many received bytes; beyond, the driver holds them back (and the
// handshake stops the radio).
inline constexpr std::uint32_t kInputQueueSize = 1024;
// A write must be smaller than what this much output buffer leaves beside the bytes the driver
// still holds for the line.
inline constexpr std::uint32_t kOutputBufferSize = 1024;

}  // namespace larkspur
