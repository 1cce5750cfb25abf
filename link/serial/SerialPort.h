#pragma once
// SerialPort owns the serial line of a read or a write of the radio: it opens a target's device
// exclusively and sets the line up at the target's bit rate, writes commands and reads what has
// arrived, both with the line's time-outs, and raises onLineEvent when a ';' has arrived. A socket
// notifier on the device's own descriptor tells it that bytes wait, so everything happens on the
// thread that owns the port, inside its event loop. Failures are thrown as SerialError with fixed texts.
#include "link/serial/LineSettings.h"
#include "link/serial/SerialTarget.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class QSocketNotifier;

namespace larkspur {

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

// Whether the device file could be opened now, exclusively: false for a missing device, one that is
// no serial line, and one that another holder has open. Leaves the device as it was.
[[nodiscard]] bool CanOpenSerialDevice(const QString& devicePath);

class SerialPort {
public:
    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Raised on the owner's thread once a ';' has arrived, with the number of bytes waiting then. It
    // is not raised again for the bytes the handler takes, nor while the handler runs: a ';' that
    // arrives meanwhile raises it once the handler has returned, if bytes still wait. The handler may
    // close the port, and open it again.
    std::function<void(std::uint32_t waiting)> onLineEvent;

    // Opens the target's device for this port alone and sets its line up. Throws "CommOpen
    // Error,invalid HANDLE:0xFFFFFFFF" when that cannot be done; does nothing when already open.
    void open(const SerialTarget& target);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    // The device file open() opened last.
    const QString& devicePath() const { return devicePath_; }

    // Bytes the port has taken from the line and not yet given out; -1 when the port is closed.
    std::int32_t inputWaiting() const;
    // Reads up to `count` bytes, oldest first: what waits, and beyond that what arrives within the
    // line's time-outs (1000 ms between two bytes, 1000 ms + 5 ms per byte in all). Returns how many
    // it read; a line that fails throws after the bytes it had are in the buffer.
    std::size_t read(char* buffer, std::uint32_t count);
    // Writes all the bytes, waiting at most 1000 ms + 5 ms per byte for room on the line, or throws.
    // A write that would not fit beside what the driver still holds for the line is refused with
    // "Too much write data".
    void write(std::string_view bytes);
    // Throws away every byte received and not yet read, the driver's included.
    void clearInput();

    // Where an exception escaping onLineEvent is reported; by default a warning on the log.
    static void setExceptionReport(std::function<void(const std::exception&)> report);

private:
    // Runs when the descriptor has bytes (or has failed): takes them into the queue, then raises the
    // event when a ';' came.
    void lineReadable();
    // Takes what the driver holds into the queue, up to its size, without waiting; whether a ';'
    // came with it. Remembers a line that has failed.
    bool takeFromDriver();
    void raiseLineEvents();
    // The notifier listens while the queue has room and the line has not failed.
    void updateListening();

    int fd_ = -1;
    QString devicePath_;
    std::string queue_;   // received bytes the owner has not read
    int failure_ = 0;     // errno of the line's failure; 0 while it works
    bool eventPending_ = false;  // a ';' has come since the event was last raised
    bool inHandler_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace larkspur
