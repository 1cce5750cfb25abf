#include "link/serial/SerialPort.h"

#include "link/serial/SerialLine.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace larkspur {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The line's time-outs: 1000 ms between two received bytes, and 1000 ms + 5 ms per byte for a whole
// read or write.
constexpr int kIntervalTimeoutMs = 1000;
constexpr int kTotalTimeoutConstantMs = 1000;
constexpr int kTotalTimeoutPerByteMs = 5;
// Past this deadline (100 ms per byte) a failing read counts as timed out.
constexpr int kDeadlinePerByteMs = 100;

std::function<void(const std::exception&)>& ExceptionReport()
{
    static std::function<void(const std::exception&)> report = [](const std::exception& e) {
        qWarning("%s", e.what());
    };
    return report;
}

milliseconds TotalTimeout(std::size_t count)
{
    return milliseconds(kTotalTimeoutConstantMs + kTotalTimeoutPerByteMs * static_cast<std::int64_t>(count));
}

// Reads what the driver holds now, up to `room` bytes: how many, 0 when nothing waits, -1 with errno
// set when the line has failed.
ssize_t ReadNow(int fd, char* out, std::size_t room)
{
    for (;;) {
        const ssize_t n = ::read(fd, out, room);
        if (n > 0)
            return n;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno == EAGAIN ? 0 : -1;
        // A line that never waits reads nothing also when it works (an input purge can empty it
        // between the wake-up and the read): only a hang-up makes that a failure.
        pollfd line{fd, POLLIN, 0};
        if (::poll(&line, 1, 0) == 1 && (line.revents & (POLLHUP | POLLERR)) != 0) {
            errno = EIO;
            return -1;
        }
        return 0;
    }
}

// Waits until the descriptor is readable (or has failed); false when `deadline` came first.
bool WaitReadable(int fd, Clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd line{fd, POLLIN, 0};
        const int ready = ::poll(&line, 1, static_cast<int>(std::min<std::int64_t>(left, 1 << 30)));
        if (ready > 0 || (ready < 0 && errno != EINTR))
            return true;  // the read that follows finds out what it was
    }
}

}  // namespace

bool CanOpenSerialDevice(const QString& devicePath)
{
    const int fd = OpenDeviceExclusive(devicePath);
    if (fd < 0)
        return false;
    CloseDevice(fd);
    return true;
}

SerialPort::SerialPort() = default;

SerialPort::~SerialPort() { close(); }

void SerialPort::setExceptionReport(std::function<void(const std::exception&)> report)
{
    ExceptionReport() = std::move(report);
}

void SerialPort::open(const SerialTarget& target)
{
    if (isOpen())
        return;
    const int fd = OpenDeviceExclusive(target.devicePath);
    if (fd < 0)
        throw SerialError("CommOpen Error,invalid HANDLE:0xFFFFFFFF");
    SetUpLine(fd, target.baudRate);
    tcflush(fd, TCIOFLUSH);
    fd_ = fd;
    devicePath_ = target.devicePath;
    queue_.clear();
    failure_ = 0;
    eventPending_ = false;
    if (!notifier_) {
        notifier_ = std::make_unique<QSocketNotifier>(QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                         [this] { lineReadable(); });
    }
    notifier_->setSocket(fd_);  // leaves it disabled
    updateListening();
}

void SerialPort::close()
{
    if (!isOpen())
        return;
    // Also from inside the handler: the notifier only stops listening; it serves the next open.
    notifier_->setEnabled(false);
    tcflush(fd_, TCIOFLUSH);
    CloseDevice(fd_);
    fd_ = -1;
    queue_.clear();
    eventPending_ = false;
}

std::int32_t SerialPort::inputWaiting() const
{
    return isOpen() ? static_cast<std::int32_t>(queue_.size()) : -1;
}

std::size_t SerialPort::read(char* buffer, std::uint32_t count)
{
    if (!isOpen())
        throw SerialError("Have not started communications");
    const auto start = Clock::now();
    const auto total = start + TotalTimeout(count);
    std::size_t got = std::min<std::size_t>(queue_.size(), count);
    std::copy_n(queue_.begin(), got, buffer);
    queue_.erase(0, got);
    updateListening();  // room again in the queue

    while (got < count) {
        const ssize_t n = failure_ == 0 ? ReadNow(fd_, buffer + got, count - got) : -1;
        if (n < 0 && failure_ == 0) {
            failure_ = errno;
            updateListening();
        }
        if (n < 0) {
            if (Clock::now() > start + milliseconds(kDeadlinePerByteMs * static_cast<std::int64_t>(count)))
                throw SerialError("Read data Timeout");
            throw SerialError("Communication Read Error  ErrorMask=%d", failure_);
        }
        got += static_cast<std::size_t>(n);
        if (got == count)
            break;
        // Once bytes have come, a gap longer than the interval time-out ends the read too.
        const auto deadline = got > 0 ? std::min(total, Clock::now() + milliseconds(kIntervalTimeoutMs)) : total;
        if (!WaitReadable(fd_, deadline))
            break;  // the line's time-outs end the read with what has arrived
    }
    return got;
}

void SerialPort::write(std::string_view bytes)
{
    if (!isOpen())
        throw SerialError("Have not started communications");
    const auto count = static_cast<std::uint32_t>(bytes.size());
    const auto waiting = static_cast<std::uint32_t>(std::max(0, OutputQueued(fd_)));
    if (!WriteFits(kOutputBufferSize, waiting, count))
        throw SerialError("Too much write data");

    const auto total = Clock::now() + TotalTimeout(count);
    std::size_t sent = 0;
    while (sent < count) {
        const ssize_t n = ::write(fd_, bytes.data() + sent, count - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            throw SerialError("Communication Write Error  ErrorMask=%d", errno);
        const auto left = std::chrono::ceil<milliseconds>(total - Clock::now()).count();
        if (left <= 0)
            throw SerialError("Write data Timeout");
        pollfd writable{fd_, POLLOUT, 0};
        ::poll(&writable, 1, static_cast<int>(left));
    }
}

void SerialPort::clearInput()
{
    if (!isOpen())
        return;
    tcflush(fd_, TCIFLUSH);
    queue_.clear();
    updateListening();
}

void SerialPort::lineReadable()
{
    if (takeFromDriver())
        eventPending_ = true;
    updateListening();
    if (!inHandler_)
        raiseLineEvents();
}

bool SerialPort::takeFromDriver()
{
    const std::size_t room = kInputQueueSize - std::min<std::size_t>(kInputQueueSize, queue_.size());
    if (!isOpen() || failure_ != 0 || room == 0)
        return false;
    std::array<char, kInputQueueSize> chunk;
    const ssize_t n = ReadNow(fd_, chunk.data(), room);
    if (n < 0) {
        failure_ = errno;  // hung up or broken: nothing more comes, the notifier stops listening
        return false;
    }
    queue_.append(chunk.data(), static_cast<std::size_t>(n));
    return std::memchr(chunk.data(), kEventChar, static_cast<std::size_t>(n)) != nullptr;
}

void SerialPort::raiseLineEvents()
{
    // A ';' that came while the handler ran raises the event again once it has returned, if the
    // handler left bytes waiting. The handler may have closed the port, or closed and opened it.
    while (isOpen() && eventPending_) {
        eventPending_ = false;
        if (queue_.empty())
            break;
        inHandler_ = true;
        try {
            if (onLineEvent)
                onLineEvent(static_cast<std::uint32_t>(inputWaiting()));
        } catch (const std::exception& e) {
            ExceptionReport()(e);
        }
        inHandler_ = false;
    }
}

void SerialPort::updateListening()
{
    if (isOpen())
        notifier_->setEnabled(failure_ == 0 && queue_.size() < kInputQueueSize);
}

}  // namespace larkspur
