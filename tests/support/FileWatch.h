#pragma once
// Waiting for another process to write something into a file (the simulator's transcript, say): woken
// by each change of the file, never by a fixed sleep, and given up at a deadline.
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/CliRun.h"

namespace larkspur::test {

// Whether the file at `path`, which must exist, holds `text` before `timeout` has passed.
inline bool WaitForFileText(const std::filesystem::path& path, const std::string& text,
                            std::chrono::milliseconds timeout)
{
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0)
        return false;
    const bool watched = ::inotify_add_watch(watch, path.c_str(), IN_MODIFY | IN_CLOSE_WRITE) >= 0;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool found = false;
    // The file is read again after the watch is set, so a change before it is not missed.
    while (watched && !(found = FileBytes(path).find(text) != std::string::npos)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd changed{watch, POLLIN, 0};
        if (::poll(&changed, 1, static_cast<int>(left.count())) > 0) {
            char events[4096];
            while (::read(watch, events, sizeof events) > 0) {
            }
        }
    }
    ::close(watch);
    return found;
}

}  // namespace larkspur::test
