#include "sim/PtyServer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <deque>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include "sim/RadioLine.h"

namespace larkspur {

namespace {

using Clock = std::chrono::steady_clock;
using Nanos = std::chrono::nanoseconds;

int stopPipe[2] = {-1, -1};

void OnStopSignal(int)
{
    const char byte = 's';
    [[maybe_unused]] auto written = ::write(stopPipe[1], &byte, 1);
}

constexpr auto kHangUpGrace = std::chrono::milliseconds(1000);
constexpr auto kHangUpSettle = std::chrono::milliseconds(50);  // bytes written reach the other side

struct Timed {
    Clock::time_point due;
    std::string bytes;
};

}  // namespace

bool InstallStopSignals()
{
    if (pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    signal(SIGPIPE, SIG_IGN);
    return true;
}

PtyServer::~PtyServer() { hangUp(); }

bool PtyServer::open(std::string& error)
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    char name[128] = {};
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0 ||
        ptsname_r(master_, name, sizeof name) != 0) {
        error = "cannot create a pseudo-terminal";
        return false;
    }
    devicePath_ = name;
    slaveHold_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (slaveHold_ < 0) {
        error = "cannot open " + devicePath_;
        return false;
    }
    termios t{};
    if (tcgetattr(slaveHold_, &t) == 0) {
        cfmakeraw(&t);
        t.c_cflag |= CLOCAL | CREAD;
        tcsetattr(slaveHold_, TCSANOW, &t);
    }
    return true;
}

void PtyServer::hangUp()
{
    if (master_ >= 0)
        ::close(master_);
    if (slaveHold_ >= 0)
        ::close(slaveHold_);
    master_ = slaveHold_ = -1;
}

int PtyServer::unreadBySlave() const
{
    int unread = 0;
    return slaveHold_ >= 0 && ioctl(slaveHold_, FIONREAD, &unread) == 0 ? unread : 0;
}

void PtyServer::serve(int lineSpeedBps)
{
    // 10 bits a byte on the line: start bit, eight data bits, stop bit.
    const Nanos byteTime = lineSpeedBps > 0 ? Nanos(10'000'000'000LL / lineSpeedBps) : Nanos(0);
    // A paced byte goes out when its time comes, not up to the 50 us the system may otherwise add to
    // each timed wait: that lateness would count against the program on every answer's last byte.
    if (lineSpeedBps > 0)
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    std::deque<Timed> queued;  // the radio's transmissions, each from its due time on
    std::deque<Timed> heard;   // the program's bytes, heard by the radio once they are through the line
    std::string sending;       // the transmission on the line now
    std::size_t sent = 0;      // its bytes written so far
    Clock::time_point sendStart;
    Clock::time_point lastDue = Clock::now();  // when the last transmission went out
    Clock::time_point inFree = Clock::now();   // the line from the program is free from then on
    Clock::time_point outFree = Clock::now();  // the line to the program is free from then on
    std::array<char, 512> chunk{};

    const auto take = [&](std::string_view bytes, Clock::time_point at) {
        for (Transmission& t : line_.receive(bytes)) {
            lastDue = std::max(lastDue, at) + std::chrono::milliseconds(t.delayMs);
            queued.push_back({lastDue, std::move(t.bytes)});
        }
    };
    // The bytes of the current transmission whose last bit is through the line by `now`.
    const auto dueBytes = [&](Clock::time_point now) {
        if (byteTime.count() == 0)
            return sending.size();
        if (now <= sendStart)
            return std::size_t{0};
        return std::min(sending.size(), static_cast<std::size_t>((now - sendStart) / byteTime));
    };

    for (;;) {
        const auto now = Clock::now();
        while (!heard.empty() && heard.front().due <= now) {
            take(heard.front().bytes, heard.front().due);
            heard.pop_front();
        }
        while (sending.empty() && !queued.empty() && queued.front().due <= now) {
            sending = std::move(queued.front().bytes);
            sendStart = std::max(queued.front().due, outFree);
            sent = 0;
            queued.pop_front();
        }
        std::optional<Clock::time_point> wake;
        const auto wakeAt = [&wake](Clock::time_point at) {
            if (!wake || at < *wake)
                wake = at;
        };
        if (master_ >= 0 && line_.hungUp() && sending.empty() && queued.empty()) {
            // A hang-up throws away what the other side has not read yet: let it take the last
            // answer first (for a while at most).
            heard.clear();
            const bool settled = now - lastDue >= kHangUpSettle && unreadBySlave() == 0;
            if (!settled && now - lastDue < kHangUpGrace)
                wakeAt(now + std::chrono::milliseconds(10));
            else
                hangUp();
        }
        if (!heard.empty())
            wakeAt(heard.front().due);
        if (sending.empty() && !queued.empty())
            wakeAt(queued.front().due);
        const std::size_t due = sending.empty() ? 0 : dueBytes(now);
        if (!sending.empty() && due <= sent)
            wakeAt(sendStart + byteTime * static_cast<Nanos::rep>(sent + 1));

        std::array<pollfd, 2> fds{pollfd{stopPipe[0], POLLIN, 0}, pollfd{master_, 0, 0}};
        if (master_ >= 0)
            fds[1].events = static_cast<short>(POLLIN | (due > sent ? POLLOUT : 0));
        timespec timeout{};
        if (wake) {
            const auto wait = std::max(Nanos(0), std::chrono::duration_cast<Nanos>(*wake - now));
            timeout.tv_sec = static_cast<time_t>(wait.count() / 1'000'000'000);
            timeout.tv_nsec = static_cast<long>(wait.count() % 1'000'000'000);
        }
        if (::ppoll(fds.data(), master_ >= 0 ? 2 : 1, wake ? &timeout : nullptr, nullptr) < 0 &&
            errno != EINTR)
            return;
        if (fds[0].revents & POLLIN)
            return;
        if (master_ < 0)
            continue;
        if (fds[1].revents & (POLLERR | POLLNVAL)) {
            hangUp();
            continue;
        }

        if (fds[1].revents & POLLIN) {
            const ssize_t n = ::read(master_, chunk.data(), chunk.size());
            if (n > 0) {
                const std::string_view bytes(chunk.data(), static_cast<std::size_t>(n));
                const auto arrived = Clock::now();
                if (byteTime.count() == 0) {
                    take(bytes, arrived);
                } else {
                    inFree = std::max(inFree, arrived) + byteTime * static_cast<Nanos::rep>(n);
                    heard.push_back({inFree, std::string(bytes)});
                }
            }
        }
        if ((fds[1].revents & POLLOUT) && due > sent) {
            const ssize_t n = ::write(master_, sending.data() + sent, due - sent);
            if (n > 0)
                sent += static_cast<std::size_t>(n);
            if (sent == sending.size()) {
                outFree = byteTime.count() == 0
                              ? Clock::now()
                              : sendStart + byteTime * static_cast<Nanos::rep>(sending.size());
                lastDue = std::max(lastDue, outFree);
                sending.clear();
            }
        }
    }
}

}  // namespace larkspur
