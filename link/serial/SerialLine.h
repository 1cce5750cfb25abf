#pragma once
// The termios side of the serial port: exclusive open of a terminal device and the mapping of
// the port's line settings onto a termios record. Failures of the line calls are ignored by the
// callers; only the open reports its result.
#include "link/serial/SerialPort.h"

#include <QString>
#include <cstdint>
#include <termios.h>

namespace larkspur {

// Opens a terminal device for reading and writing, non-blocking, and takes it for this holder alone
// (flock LOCK_EX|LOCK_NB and TIOCEXCL). -1 when it is no terminal, missing, or held by another.
int OpenDeviceExclusive(const QString& path);
// Gives the device up again (exclusive mode off, descriptor closed).
void CloseDevice(int fd);

// Raw 8-bit line: no echo, no line editing, no character translation, modem lines ignored.
void MakeRaw(int fd);

void ApplyBaudRate(termios& t, BaudRate rate);  // rates the platform lacks leave the speed as it is
void ApplyParity(termios& t, Parity parity);
void ApplyByteSize(termios& t, ByteSize size);
void ApplyStopBits(termios& t, StopBits bits);  // 1.5 and 2 both select two stop bits
void ApplyFlowControl(termios& t, FlowControl flow, char xon, char xoff);
// DTR is held on; RTS is held on unless the driver runs it for the RTS/CTS handshake.
void HoldModemLines(int fd, FlowControl flow);

// The XOFF limit: InBuffSize - RxStopSize in 16 bits (1024 - 768 = 256).
inline std::uint16_t XoffLimit(std::uint32_t inBuffSize, std::uint16_t rxStopSize)
{
    return static_cast<std::uint16_t>(inBuffSize - rxStopSize);
}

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
