#include "link/serial/SerialPort.h"

#include "link/serial/SerialLine.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The line's time-outs: 1000 ms between two received bytes, and 1000 ms + 5 ms per byte for a whole
// read or write.
constexpr int kIntervalTimeoutMs = 1000;
constexpr int kTotalTimeoutConstantMs = 1000;
constexpr int kTotalTimeoutPerByteMs = 5;
// Past this deadline (100 ms per byte) a failing transfer counts as timed out.
constexpr int kDeadlinePerByteMs = 100;

// Line events, as the receive thread's mask knows them.
constexpr unsigned kCharReceived = 1;
constexpr unsigned kEventCharReceived = 2;

std::function<void(const std::exception&)>& ExceptionReport()
{
    static std::function<void(const std::exception&)> report = [](const std::exception& e) {
        qWarning("%s", e.what());
    };
    return report;
}

milliseconds TotalTimeout(std::uint32_t count)
{
    return milliseconds(kTotalTimeoutConstantMs + std::int64_t{kTotalTimeoutPerByteMs} * count);
}

}  // namespace

// What the port and its receive thread share while the port is open.
struct SerialPortLine {
    SerialPortLine(int fd, int eventFd, std::uint32_t capacity, std::uint16_t eventChar,
                   std::uint64_t generation)
        : fd(fd), wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), eventFd(eventFd), capacity(capacity),
          generation(generation), eventChar(eventChar)
    {}
    ~SerialPortLine()
    {
        if (wakeFd >= 0)
            ::close(wakeFd);
    }
    SerialPortLine(const SerialPortLine&) = delete;
    SerialPortLine& operator=(const SerialPortLine&) = delete;

    // Makes the receive thread look at its flags again.
    void wake() const { signal(wakeFd); }
    // Tells the owner's thread that an event waits for it.
    void postEvent() const { signal(eventFd); }

    static void signal(int efd)
    {
        const std::uint64_t one = 1;
        if (efd >= 0) [[maybe_unused]]
            auto written = ::write(efd, &one, sizeof one);
    }

    const int fd;
    const int wakeFd;   // owner -> receive thread
    const int eventFd;  // receive thread -> owner (the owner's, lives as long as the port)
    const std::uint32_t capacity;
    const std::uint64_t generation;
    std::atomic<bool> terminate{false};
    std::atomic<std::uint16_t> eventChar;

    std::mutex mutex;
    std::condition_variable arrived;  // bytes arrived or the line failed
    std::deque<char> queue;           // guarded by mutex
    bool eventPosted = false;         // guarded by mutex: an event waits for the owner
    bool awaitingHandler = false;     // guarded by mutex: posted or being handled
    bool failed = false;              // guarded by mutex: the line hung up or reported an error
    int failure = 0;                  // guarded by mutex: errno of that failure
};

// ---------------------------------------------------------------------------------------------
// Receive thread

SerialReaderThread::SerialReaderThread(std::shared_ptr<SerialPortLine> line, EventType eventType)
    : line_(std::move(line)), eventMask_(eventType == EventType::RxEvent     ? kCharReceived
                                         : eventType == EventType::CharEvent ? kEventCharReceived
                                                                             : 0),
      thread_([this] { run(); })
{}

SerialReaderThread::~SerialReaderThread() { wait(); }

void SerialReaderThread::wait()
{
    if (thread_.joinable())
        thread_.join();
}

void SerialReaderThread::run()
{
    SerialPortLine& line = *line_;
    std::array<char, 512> chunk{};
    unsigned pending = 0;  // events seen since the last look

    while (!line.terminate.load()) {
        bool canRead = false;
        {
            std::lock_guard lock(line.mutex);
            if (!line.awaitingHandler && (pending & eventMask_)) {
                pending = 0;
                if (!line.queue.empty()) {
                    line.awaitingHandler = true;
                    line.eventPosted = true;
                    line.postEvent();
                    continue;
                }
            }
            if (!line.awaitingHandler)
                pending &= eventMask_;
            canRead = !line.failed && line.queue.size() < line.capacity;
        }

        std::array<pollfd, 2> fds{pollfd{line.wakeFd, POLLIN, 0}, pollfd{line.fd, POLLIN, 0}};
        const int ready = ::poll(fds.data(), canRead ? 2 : 1, -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            std::lock_guard lock(line.mutex);
            line.failed = true;
            line.failure = errno;
            line.arrived.notify_all();
            continue;
        }
        if (fds[0].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] auto got = ::read(line.wakeFd, &count, sizeof count);
        }
        if (!canRead || fds[1].revents == 0)
            continue;

        std::size_t room = 0;
        {
            std::lock_guard lock(line.mutex);
            room = line.capacity - std::min<std::size_t>(line.capacity, line.queue.size());
        }
        const ssize_t n = ::read(line.fd, chunk.data(), std::min(room, chunk.size()));
        const int readError = errno;
        std::lock_guard lock(line.mutex);
        if (n > 0) {
            line.queue.insert(line.queue.end(), chunk.begin(), chunk.begin() + n);
            pending |= kCharReceived;
            const char eventChar = static_cast<char>(line.eventChar.load() & 0xFF);
            if (std::find(chunk.begin(), chunk.begin() + n, eventChar) != chunk.begin() + n)
                pending |= kEventCharReceived;
        } else if ((n == 0 && (fds[1].revents & (POLLHUP | POLLERR)) != 0) ||
                   (n < 0 && readError != EAGAIN && readError != EINTR)) {
            // Hung up or broken: the line delivers nothing more; wait only for the owner now.
            line.failed = true;
            line.failure = n == 0 ? EIO : readError;
        }
        // A read of nothing without a hang-up is no failure: the line is non-blocking, and an input
        // purge (ClearInBuff) between poll() and read() leaves exactly that.
        line.arrived.notify_all();
    }
}

// ---------------------------------------------------------------------------------------------
// Port

SerialPort::SerialPort(QObject* owner) : QObject(owner) {}

SerialPort::~SerialPort()
{
    close();
    eventNotifier_.reset();
    if (eventFd_ >= 0)
        ::close(eventFd_);
}

void SerialPort::setExceptionReport(std::function<void(const std::exception&)> report)
{
    ExceptionReport() = std::move(report);
}

void SerialPort::applyLine(const std::function<void(termios&)>& change) const
{
    if (!hasHandle())
        return;
    termios settings{};
    if (tcgetattr(fd_, &settings) != 0)
        return;  // the line's calls may fail; the port stays usable
    change(settings);
    tcsetattr(fd_, TCSANOW, &settings);
}

void SerialPort::setBaudRate(BaudRate value)
{
    baudRate_ = value;
    applyLine([value](termios& t) { larkspur::ApplyBaudRate(t, value); });
}

void SerialPort::setParity(Parity value)
{
    parity_ = value;
    applyLine([value](termios& t) { larkspur::ApplyParity(t, value); });
}

void SerialPort::setByteSize(ByteSize value)
{
    byteSize_ = value;
    applyLine([value](termios& t) { larkspur::ApplyByteSize(t, value); });
}

void SerialPort::setStopBits(StopBits value)
{
    stopBits_ = value;
    applyLine([value](termios& t) { larkspur::ApplyStopBits(t, value); });
}

void SerialPort::setFlowControl(FlowControl value)
{
    flowControl_ = value;
    if (!hasHandle())
        return;
    xonLimit_ = rxStartSize_;
    xoffLimit_ = larkspur::XoffLimit(inBuffSize_, rxStopSize_);
    applyLine([value](termios& t) { larkspur::ApplyFlowControl(t, value, kXonChar, kXoffChar); });
    larkspur::HoldModemLines(fd_, value);
}

void SerialPort::setEventType(EventType value) { eventType_ = value; }
void SerialPort::setInBuffSize(std::uint32_t value) { inBuffSize_ = value; }
void SerialPort::setOutBuffSize(std::uint32_t value) { outBuffSize_ = value; }
void SerialPort::setRxThreshold(std::uint32_t value) { rxThreshold_ = value; }
void SerialPort::setXonSendSize(std::uint16_t value) { rxStartSize_ = value; }
void SerialPort::setXoffSendSize(std::uint16_t value) { rxStopSize_ = value; }

void SerialPort::setEventChar(std::uint16_t value)
{
    eventChar_ = value;
    if (line_)
        line_->eventChar.store(value);
}

bool SerialPort::canOpen(const QString& devicePath) const
{
    if (open_ && devicePath == devicePath_)
        return true;
    const int fd = larkspur::OpenDeviceExclusive(devicePath);
    if (fd < 0)
        return false;
    larkspur::CloseDevice(fd);
    return true;
}

void SerialPort::open()
{
    if (open_)
        return;
    const int fd = larkspur::OpenDeviceExclusive(devicePath_);
    if (fd < 0)
        throw SerialError("CommOpen Error,invalid HANDLE:0xFFFFFFFF");
    fd_ = fd;
    larkspur::MakeRaw(fd_);

    // The writers apply what they hold to the freshly opened line, in this order.
    setBaudRate(baudRate_);
    setParity(parity_);
    setByteSize(byteSize_);
    setStopBits(stopBits_);
    setFlowControl(flowControl_);
    setEventChar(eventChar_);

    tcflush(fd_, TCIOFLUSH);
    if (eventFd_ < 0) {
        eventFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (eventFd_ >= 0) {
            eventNotifier_ = std::make_unique<QSocketNotifier>(eventFd_, QSocketNotifier::Read);
            QObject::connect(eventNotifier_.get(), &QSocketNotifier::activated, this,
                             [this] { deliverLineEvent(); });
        }
    }
    line_ = std::make_shared<SerialPortLine>(fd_, eventFd_, inBuffSize_, eventChar_, ++generation_);
    if (line_->wakeFd < 0 || eventFd_ < 0) {  // without its wake-up the receive thread could never be stopped
        line_.reset();
        larkspur::CloseDevice(fd_);
        fd_ = -1;
        throw SerialError("CommOpen Error,invalid HANDLE:0xFFFFFFFF");
    }
    thread_ = std::make_unique<SerialReaderThread>(line_, eventType_);
    open_ = true;
}

void SerialPort::close()
{
    if (!open_)
        return;
    line_->terminate.store(true);
    line_->wake();
    // The thread waits only on the line and on its wake-up, never on this thread, so this returns
    // promptly, also when called from inside onLineEvent.
    thread_->wait();
    thread_.reset();
    line_.reset();
    tcflush(fd_, TCIOFLUSH);
    larkspur::CloseDevice(fd_);
    fd_ = -1;
    open_ = false;
}

std::size_t SerialPort::readData(void* buffer, std::uint32_t count)
{
    if (!open_)
        throw SerialError("Have not started communications");
    auto* out = static_cast<char*>(buffer);
    const auto start = Clock::now();
    const auto total = start + TotalTimeout(count);
    std::size_t got = 0;
    bool tookAny = false;

    std::unique_lock lock(line_->mutex);
    while (got < count) {
        const std::size_t take = std::min<std::size_t>(line_->queue.size(), count - got);
        if (take > 0) {
            std::copy_n(line_->queue.begin(), take, out + got);
            line_->queue.erase(line_->queue.begin(),
                               line_->queue.begin() + static_cast<std::ptrdiff_t>(take));
            got += take;
            tookAny = true;
            line_->wake();  // room again in the queue
            if (got == count)
                break;
        }
        if (line_->failed) {
            if (Clock::now() > start + milliseconds(std::int64_t{kDeadlinePerByteMs} * count))
                throw SerialError("Read data Timeout");
            throw SerialError("Communication Read Error  ErrorMask=%d", line_->failure);
        }
        // Once bytes have come, a gap longer than the interval time-out ends the read too.
        const auto deadline =
            tookAny ? std::min(total, Clock::now() + milliseconds(kIntervalTimeoutMs)) : total;
        if (line_->arrived.wait_until(lock, deadline) == std::cv_status::timeout && line_->queue.empty())
            break;  // the line's time-outs end the read with what has arrived
    }
    return got;
}

std::string SerialPort::readString(std::uint32_t count)
{
    if (count > kReadStringLimit)
        throw SerialError("Too much read data");
    std::array<char, kReadStringLimit> buffer{};
    const std::size_t got = readData(buffer.data(), count);
    return std::string(buffer.data(), got);
}

void SerialPort::writeData(const void* buffer, std::uint32_t count)
{
    if (!open_)
        throw SerialError("Have not started communications");
    const auto waiting = static_cast<std::uint32_t>(std::max(0, larkspur::OutputQueued(fd_)));
    if (!larkspur::WriteFits(outBuffSize_, waiting, count))
        throw SerialError("Too much write data");

    const auto* data = static_cast<const char*>(buffer);
    const auto start = Clock::now();
    const auto total = start + TotalTimeout(count);
    std::size_t sent = 0;
    while (sent < count) {
        const ssize_t n = ::write(fd_, data + sent, count - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            throw SerialError("Communication Write Error  ErrorMask=%d", errno);
        const auto left = std::chrono::duration_cast<milliseconds>(total - Clock::now()).count();
        if (left <= 0)
            throw SerialError("Write data Timeout");
        pollfd writable{fd_, POLLOUT, 0};
        ::poll(&writable, 1, static_cast<int>(left));
    }
}

void SerialPort::writeString(const std::string& text)
{
    writeData(text.data(), static_cast<std::uint32_t>(text.size()));
}

void SerialPort::startBreak()
{
    if (open_)
        ioctl(fd_, TIOCSBRK);
}

void SerialPort::endBreak()
{
    if (open_)
        ioctl(fd_, TIOCCBRK);
}

void SerialPort::clearInput()
{
    if (!open_)
        return;
    tcflush(fd_, TCIFLUSH);
    std::lock_guard lock(line_->mutex);
    line_->queue.clear();
    line_->wake();
}

void SerialPort::clearOutput()
{
    if (open_)
        tcflush(fd_, TCOFLUSH);
}

std::int32_t SerialPort::inputWaiting() const
{
    if (!open_)
        return -1;
    std::lock_guard lock(line_->mutex);
    return static_cast<std::int32_t>(line_->queue.size());
}

std::int32_t SerialPort::outputWaiting() const
{
    if (!open_)
        return -1;
    return std::max(0, larkspur::OutputQueued(fd_));
}

void SerialPort::raiseLineEvent()
{
    if (!open_)
        return;
    std::uint32_t size = static_cast<std::uint32_t>(std::max(0, inputWaiting()));
    bool raise = false;
    switch (eventType_) {
    case EventType::RxEvent: raise = size >= rxThreshold_; break;
    case EventType::CharEvent: raise = true; break;
    }
    if (raise && onLineEvent)
        onLineEvent(this, size);
}

void SerialPort::deliverLineEvent()
{
    std::uint64_t posted = 0;
    [[maybe_unused]] auto got = ::read(eventFd_, &posted, sizeof posted);
    if (!open_)
        return;  // posted by a session already closed
    {
        std::lock_guard lock(line_->mutex);
        if (!line_->eventPosted)
            return;
        line_->eventPosted = false;
    }
    const std::uint64_t generation = generation_;
    try {
        raiseLineEvent();
    } catch (const std::exception& e) {
        ExceptionReport()(e);
    }
    // The handler may have closed the port, or closed and opened it again.
    if (!open_ || generation != generation_)
        return;
    std::lock_guard lock(line_->mutex);
    line_->awaitingHandler = false;
    line_->wake();
}
