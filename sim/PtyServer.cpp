#include "sim/PtyServer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <deque>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "sim/RadioModel.h"

namespace larkspur {

namespace {

using Clock = std::chrono::steady_clock;

int stopPipe[2] = {-1, -1};

void OnStopSignal(int)
{
    const char byte = 's';
    [[maybe_unused]] auto written = ::write(stopPipe[1], &byte, 1);
}

constexpr auto kHangUpGrace = std::chrono::milliseconds(1000);
constexpr auto kHangUpSettle = std::chrono::milliseconds(50);  // bytes written reach the other side

struct Transmission {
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

void PtyServer::serve(int delayMs)
{
    std::deque<Transmission> queued;
    std::string sending;
    Clock::time_point lastDue = Clock::now();
    std::array<char, 512> chunk{};

    for (;;) {
        const auto now = Clock::now();
        while (sending.empty() && !queued.empty() && queued.front().due <= now) {
            sending = std::move(queued.front().bytes);
            queued.pop_front();
        }
        int timeout = -1;
        if (master_ >= 0 && radio_.hungUp() && sending.empty() && queued.empty()) {
            // A hang-up throws away what the other side has not read yet: let it take the last
            // answer first (for a while at most).
            const bool settled = now - lastDue >= kHangUpSettle && unreadBySlave() == 0;
            if (!settled && now - lastDue < kHangUpGrace)
                timeout = 10;
            else
                hangUp();
        }

        if (sending.empty() && !queued.empty())
            timeout =
                static_cast<int>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(queued.front().due - now).count()) +
                1;
        std::array<pollfd, 2> fds{pollfd{stopPipe[0], POLLIN, 0}, pollfd{master_, 0, 0}};
        if (master_ >= 0)
            fds[1].events = static_cast<short>(POLLIN | (sending.empty() ? 0 : POLLOUT));
        if (::poll(fds.data(), master_ >= 0 ? 2 : 1, timeout) < 0 && errno != EINTR)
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
                for (std::string& answer :
                     radio_.receive(std::string_view(chunk.data(), static_cast<std::size_t>(n)))) {
                    lastDue = std::max(lastDue, Clock::now()) + std::chrono::milliseconds(delayMs);
                    queued.push_back({lastDue, std::move(answer)});
                }
            }
        }
        if ((fds[1].revents & POLLOUT) && !sending.empty()) {
            const ssize_t n = ::write(master_, sending.data(), sending.size());
            if (n > 0)
                sending.erase(0, static_cast<std::size_t>(n));
            lastDue = std::max(lastDue, Clock::now());
        }
    }
}

}  // namespace larkspur
