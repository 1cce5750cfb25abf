#pragma once
// SerialPort owns one serial port: it opens the device file it is given (/dev/ttyUSB0; which device a
// port name stands for is the device map's business, decided before) exclusively, applies the line
// settings held in its properties, reads and writes raw bytes with time-outs, and runs a receive thread
// (SerialReaderThread) that moves received bytes into the port's own input queue and raises onLineEvent
// on the thread that owns the port. Failures are thrown as SerialError with fixed texts.
#include "link/serial/LineSettings.h"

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

// A failure of the serial layer, carrying its fixed message.
class SerialError : public std::runtime_error {
public:
    explicit SerialError(const std::string& message) : std::runtime_error(message) {}
    // printf-style: SerialError("Communication Read Error  ErrorMask=%d", mask)
    template <typename... Args>
    requires(sizeof...(Args) > 0) SerialError(const char* format, Args... args)
        : std::runtime_error(formatted(format, args...))
    {}

private:
    template <typename... Args>
    static std::string formatted(const char* format, Args... args)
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
    SerialReaderThread(std::shared_ptr<SerialPortLine> line, EventType eventType);
    ~SerialReaderThread();
    SerialReaderThread(const SerialReaderThread&) = delete;
    SerialReaderThread& operator=(const SerialReaderThread&) = delete;

    // Waits until the thread has ended (the owner has told it to end first).
    void wait();

private:
    void run();

    std::shared_ptr<SerialPortLine> line_;
    unsigned eventMask_;
    std::thread thread_;
};

class SerialPort : public QObject {
public:
    explicit SerialPort(QObject* owner = nullptr);
    ~SerialPort() override;

    // Properties; each setter stores the value and, for the line settings, applies it to an open port.
    BaudRate baudRate() const { return baudRate_; }
    Parity parity() const { return parity_; }
    ByteSize byteSize() const { return byteSize_; }
    StopBits stopBits() const { return stopBits_; }
    FlowControl flowControl() const { return flowControl_; }
    EventType eventType() const { return eventType_; }
    std::uint32_t inBuffSize() const { return inBuffSize_; }
    std::uint32_t outBuffSize() const { return outBuffSize_; }
    std::uint32_t rxThreshold() const { return rxThreshold_; }
    std::uint16_t rxStartSize() const { return rxStartSize_; }
    std::uint16_t rxStopSize() const { return rxStopSize_; }
    std::uint16_t eventChar() const { return eventChar_; }

    virtual void setBaudRate(BaudRate value);
    virtual void setParity(Parity value);
    virtual void setByteSize(ByteSize value);
    virtual void setStopBits(StopBits value);
    virtual void setFlowControl(FlowControl value);
    virtual void setEventType(EventType value);
    virtual void setInBuffSize(std::uint32_t value);
    virtual void setOutBuffSize(std::uint32_t value);
    virtual void setRxThreshold(std::uint32_t value);
    virtual void setXonSendSize(std::uint16_t value);
    virtual void setXoffSendSize(std::uint16_t value);
    virtual void setEventChar(std::uint16_t value);

    // Raised on the owner's thread; `size` is the number of bytes waiting in the input queue.
    std::function<void(SerialPort* sender, std::uint32_t& size)> onLineEvent;

    // The device file open() opens: "/dev/ttyUSB0", "/dev/pts/7"; empty until one is set. A change
    // takes effect at the next open().
    const QString& devicePath() const { return devicePath_; }
    void setDevicePath(const QString& path) { devicePath_ = path; }
    // The flow-control limits last applied to the line: XON at rxStartSize, XOFF at inBuffSize -
    // rxStopSize, both in 16 bits.
    std::uint16_t xonLimit() const { return xonLimit_; }
    std::uint16_t xoffLimit() const { return xoffLimit_; }

    // Whether the device file could be opened now (true for this port's own open device). Leaves this
    // port exactly as it was.
    bool canOpen(const QString& devicePath) const;
    void open();
    void close();
    bool isOpen() const { return open_; }

    // Reads up to `count` bytes from the input queue, waiting as the line's time-outs allow; returns
    // how many arrived.
    std::size_t readData(void* buffer, std::uint32_t count);
    std::string readString(std::uint32_t count);
    // Writes all of `count` bytes, or throws. A write that would not fit beside what the driver
    // still holds for the line (outBuffSize in all) is refused with "Too much write data".
    void writeData(const void* buffer, std::uint32_t count);
    void writeString(const std::string& text);
    // Holds the line in the break state, and ends it.
    void startBreak();
    void endBreak();
    void clearInput();
    void clearOutput();
    // Bytes waiting in the input queue, or in the driver's output queue; -1 when the port is closed.
    std::int32_t inputWaiting() const;
    std::int32_t outputWaiting() const;

    // Decides whether a line event raises onLineEvent (the receive thread's events arrive here).
    void raiseLineEvent();

    // Where an exception escaping onLineEvent is reported; by default a warning on the log.
    static void setExceptionReport(std::function<void(const std::exception&)> report);

    static constexpr std::size_t kReadStringLimit = 4096;

private:
    // Runs on the owner's thread when the receive thread has handed over an event.
    void deliverLineEvent();
    bool hasHandle() const { return fd_ >= 0; }
    void applyLine(const std::function<void(struct termios&)>& change) const;

    BaudRate baudRate_ = BaudRate::Bps9600;
    Parity parity_ = Parity::None;
    ByteSize byteSize_ = ByteSize::Bits8;
    StopBits stopBits_ = StopBits::One;
    FlowControl flowControl_ = FlowControl::None;
    EventType eventType_ = EventType::RxEvent;
    std::uint32_t inBuffSize_ = 4096;
    std::uint32_t outBuffSize_ = 4096;
    std::uint32_t rxThreshold_ = 256;
    std::uint16_t rxStartSize_ = 1024;
    std::uint16_t rxStopSize_ = 2048;
    std::uint16_t eventChar_ = 65;

    static constexpr char kXonChar = 17;
    static constexpr char kXoffChar = 19;

    QString devicePath_;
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
