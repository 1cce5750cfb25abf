#pragma once
// The settings of a serial line as the port's properties hold them: bit rate, parity, byte size, stop
// bits, flow control and which received bytes raise a line event. Plain enumerations, so that the
// names of ports and speeds can speak of them without the port itself.

// The line settings of a serial port; a member's ordinal is its position in the list.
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
enum class Parity { None, Odd, Even, Mark, Space };
enum class ByteSize { Bits5, Bits6, Bits7, Bits8 };
enum class StopBits { One, OneAndHalf, Two };
enum class FlowControl { None, DtrDsr, XonXoff, RtsCts };
// Which received bytes raise a line event: any byte, or the event character.
enum class EventType { RxEvent, CharEvent };
