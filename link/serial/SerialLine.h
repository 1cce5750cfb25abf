#pragma once
// The termios side of the serial port: exclusive open of a terminal device and the set-up of its
// line. Failures of the line calls are ignored (a line that refuses a setting is used as it is); only
// the open reports its result.
#include "link/serial/LineSettings.h"

#include <QString>

struct termios;

namespace larkspur {

// Opens a terminal device for reading and writing, non-blocking, and takes it for this holder alone
// (flock LOCK_EX|LOCK_NB and TIOCEXCL). -1 when it is no terminal, missing, or held by another.
int OpenDeviceExclusive(const QString& path);
// Gives the device up again (exclusive mode off, descriptor closed).
void CloseDevice(int fd);

// Sets the line up as every transfer runs it: raw 8-bit bytes without parity at `rate`, one stop bit,
// no echo or line editing, reads that never wait, the RTS/CTS handshake and DTR held on.
void SetUpLine(int fd, BaudRate rate);
// Rates the platform lacks leave the speed as it is.
void ApplyBaudRate(termios& t, BaudRate rate);

// Bytes waiting in the driver's output queue; -1 when it cannot be asked.
int OutputQueued(int fd);

// Whether a write of `count` bytes fits beside the `waiting` bytes the driver still holds, in an
// output buffer of `outBuffSize`: it must be smaller than the free space. A queue that holds as much
// as the buffer or more leaves no free space at all.
inline bool WriteFits(std::uint32_t outBuffSize, std::uint32_t waiting, std::uint32_t count)
{
    const std::uint32_t free = waiting >= outBuffSize ? 0 : outBuffSize - waiting;
    return count < free;
}

}  // namespace larkspur
