#pragma once
// Serves a RadioModel on a pseudo-terminal until SIGINT or SIGTERM.
#include <string>

namespace larkspur {

class RadioModel;

class PtyServer {
public:
    explicit PtyServer(RadioModel& radio) : radio_(radio) {}
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Creates the terminal (raw, 8 bits); false with `error` set when the system refuses.
    bool open(std::string& error);
    // The device path a serial program opens.
    const std::string& devicePath() const { return devicePath_; }
    // Answers the line until a stop signal arrives; the radio's answer delay and hang-up are played here.
    void serve(int delayMs);

private:
    void hangUp();
    // Bytes sent to the program that it has not read yet.
    int unreadBySlave() const;

    RadioModel& radio_;
    int master_ = -1;
    int slaveHold_ = -1;  // keeps the terminal alive and its settings kept between the program's opens
    std::string devicePath_;
};

// Installs the SIGINT/SIGTERM handlers that end Serve.
bool InstallStopSignals();

}  // namespace larkspur
