#pragma once
// The serial line of a read or a write of the radio: RTS/CTS handshake, an event on each ';' that ends
// an answer, input and output buffers of 1024 bytes with XON at 256 and XOFF at 768 free bytes. The
// transfer runner sets its port up with it, and so do the tests that speak to the radio as it does.
class SerialPort;

namespace larkspur {

void SetUpTransferLine(SerialPort& port);

}  // namespace larkspur
