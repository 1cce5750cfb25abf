/*
 * Prepares a port for radio transfers with RTS/CTS handshake and a ';' event character. It also
 * sets 1024-byte buffers and XON/XOFF limits of 256 and 768.
 */
#include "link/serial/TransferLine.h"

#include "link/serial/SerialPort.h"

namespace larkspur {

void SetUpTransferLine(SerialPort& port)
{
    port.setFlowControl(FlowControl::RtsCts);
    port.setEventType(EventType::CharEvent);
    port.setInBuffSize(1024);
    port.setOutBuffSize(1024);
    port.setXonSendSize(256);
    port.setXoffSendSize(768);
    port.setEventChar(';');
}

}  // namespace larkspur
