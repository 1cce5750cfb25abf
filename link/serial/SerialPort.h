#pragma once
// SerialPort owns one serial port: it opens the device exclusively, applies the line settings held in its
// properties, reads and writes raw bytes with time-outs, and runs a receive thread (SerialReaderThread) that
// moves received bytes into the component's own input queue and raises OnCommEvent on the thread that
// owns the component. Failures are thrown as SerialError with fixed texts.
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

// Enumerations of the component; a member's ordinal is its position in the list.
enum class TCommPort {
    Com1, Com2, Com3, Com4, Com5, Com6, Com7, Com8, Com9, Com10,
    Com11, Com12, Com13, Com14, Com15, Com16, Com17, Com18, Com19, Com20
};
enum class TBaudRate {
    ____600bps, ___1200bps, ___2400bps, ___4800bps, ___9600bps, __14400bps,
    __19200bps, __38400bps, __56000bps, __57600bps, _115200bps, _128000bps
};
enum class TParity { None, Odd, Even, _Mark, Space };
enum class TByteSize { _5bit, _6bit, _7bit, _8bit };
enum class TStopBits { _1bit, _1_5bit, _2bit };
enum class TFlowControl { Disable, DtrDsr, XonXoff, RtsCts };
enum class TEventType { RxEvent, CharEvent };

// A failure of the serial layer, carrying its fixed message.
class SerialError : public std::runtime_error {
public:
    explicit SerialError(const std::string& message) : std::runtime_error(message) {}
    // printf-style: SerialError("Communication Read Error  ErrorMask=%d", mask)
    template <typename... Args>
        requires(sizeof...(Args) > 0)
    SerialError(const char* format, Args... args) : std::runtime_error(Format(format, args...))
    {
    }

    int HelpContext = 0;

private:
    template <typename... Args>
    static std::string Format(const char* format, Args... args)
    {
        char text[256];
        std::snprintf(text, sizeof text, format, args...);
        return text;
    }
};

class SerialPort;
struct SerialPortLine;

// Waits for bytes on the line, keeps them in the owner's input queue and hands each line event to
// the owner's thread; it does not look for the next event until the handler has returned (while it
// waits, bytes still go into the queue). It runs from construction until the owner closes the port
// and waits for it (a plain thread, so that its end is visible to every checker).
class SerialReaderThread {
public:
    SerialReaderThread(std::shared_ptr<SerialPortLine> line, TEventType eventType);
    ~SerialReaderThread();
    SerialReaderThread(const SerialReaderThread&) = delete;
    SerialReaderThread& operator=(const SerialReaderThread&) = delete;

    // Waits until the thread has ended (the owner has told it to end first).
    void Wait();

private:
    void Execute();

    std::shared_ptr<SerialPortLine> line_;
    unsigned eventMask_;
    std::thread thread_;
};

class SerialPort : public QObject {
public:
    explicit SerialPort(QObject* owner = nullptr);
    ~SerialPort() override;

    // Properties; each writer stores the value and, for the line settings, applies it to an open port.
    TCommPort CommPort() const { return commPort_; }
    TBaudRate BaudRate() const { return baudRate_; }
    TParity Parity() const { return parity_; }
    TByteSize ByteSize() const { return byteSize_; }
    TStopBits StopBits() const { return stopBits_; }
    TFlowControl FlowControl() const { return flowControl_; }
    TEventType EventType() const { return eventType_; }
    std::uint32_t InBuffSize() const { return inBuffSize_; }
    std::uint32_t OutBuffSize() const { return outBuffSize_; }
    std::uint32_t RxThreshold() const { return rxThreshold_; }
    std::uint16_t RxStartSize() const { return rxStartSize_; }
    std::uint16_t RxStopSize() const { return rxStopSize_; }
    std::uint16_t EventChar() const { return eventChar_; }

    virtual void SetCommPort(TCommPort value);
    virtual void SetBaudRate(TBaudRate value);
    virtual void SetParity(TParity value);
    virtual void SetByteSize(TByteSize value);
    virtual void SetStopBits(TStopBits value);
    virtual void SetFlowControl(TFlowControl value);
    virtual void SetEventType(TEventType value);
    virtual void SetInBuffSize(std::uint32_t value);
    virtual void SetOutBuffSize(std::uint32_t value);
    virtual void SetRxThreshold(std::uint32_t value);
    virtual void SetXonSendSize(std::uint16_t value);
    virtual void SetXoffSendSize(std::uint16_t value);
    virtual void SetEventChar(std::uint16_t value);

    // Raised on the owner's thread; `size` is the number of bytes waiting in the input queue.
    std::function<void(SerialPort* Sender, std::uint32_t& size)> OnCommEvent;

    // "COM1" ... "COM9", "\\.\COM10" ... "\\.\COM20"; a freshly made component has "\\.\COM1".
    const QString& DeviceName() const { return deviceName_; }
    // The flow-control limits last applied to the line: XON at RxStartSize, XOFF at InBuffSize -
    // RxStopSize, both in 16 bits.
    std::uint16_t XonLimit() const { return xonLimit_; }
    std::uint16_t XoffLimit() const { return xoffLimit_; }

    // Whether the named device could be opened now. Leaves this component exactly as it was.
    bool CheckCommportValid(const QString& deviceName) const;
    void OpenCommport();
    void CloseCommport();
    bool GetPortStatus() const { return open_; }

    // Reads up to `count` bytes from the input queue, waiting as the line's time-outs allow; returns
    // how many arrived.
    std::size_t ReadData(void* buffer, std::uint32_t count);
    std::string ReadStringData(std::uint32_t count);
    void WriteData(const void* buffer, std::uint32_t count);
    void WriteStringData(const std::string& text);
    void WriteStop();
    void WriteRestart();
    void ClearInBuff();
    void ClearOutBuff();
    std::int32_t CountInBuff() const;
    std::int32_t CountOutBuff() const;

    // Decides whether a line event raises OnCommEvent (the receive thread's events arrive here).
    void CreateCommEvent();

    // Where an exception escaping OnCommEvent is reported; by default a warning on the log.
    static void SetExceptionReport(std::function<void(const std::exception&)> report);

    static constexpr std::size_t kReadStringLimit = 4096;

private:
    // Runs on the owner's thread when the receive thread has handed over an event.
    void DeliverCommEvent();
    bool HasHandle() const { return fd_ >= 0; }
    void ApplyLine(const std::function<void(struct termios&)>& change) const;

    TCommPort commPort_ = TCommPort::Com1;
    TBaudRate baudRate_ = TBaudRate::___9600bps;
    TParity parity_ = TParity::None;
    TByteSize byteSize_ = TByteSize::_8bit;
    TStopBits stopBits_ = TStopBits::_1bit;
    TFlowControl flowControl_ = TFlowControl::Disable;
    TEventType eventType_ = TEventType::RxEvent;
    std::uint32_t inBuffSize_ = 4096;
    std::uint32_t outBuffSize_ = 4096;
    std::uint32_t rxThreshold_ = 256;
    std::uint16_t rxStartSize_ = 1024;
    std::uint16_t rxStopSize_ = 2048;
    std::uint16_t eventChar_ = 65;

    static constexpr char kXonChar = 17;
    static constexpr char kXoffChar = 19;

    QString deviceName_ = QStringLiteral("\\\\.\\COM1");
    int fd_ = -1;
    bool open_ = false;
    std::uint64_t generation_ = 0;
    std::uint16_t xonLimit_ = 0;
    std::uint16_t xoffLimit_ = 0;
    std::shared_ptr<SerialPortLine> line_;
    std::unique_ptr<SerialReaderThread> thread_;
    // The receive thread's events reach this thread through an eventfd watched by the event loop;
    // what the event carries is exchanged under the line's mutex.
    int eventFd_ = -1;
    std::unique_ptr<QSocketNotifier> eventNotifier_;
};
