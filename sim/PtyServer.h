#pragma once
// Serves the simulated radio on a pseudo-terminal until SIGINT or SIGTERM: the bytes the program
// writes go to the radio's line, its transmissions come back at their times, and with a line speed
// both directions take the time a real line needs for them (10 bits per byte).
#include <string>

namespace larkspur {

class RadioLine;

class PtyServer {
public:
    explicit PtyServer(RadioLine& line) : line_(line) {}
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Creates the terminal (raw, 8 bits); false with `error` set when the system refuses.
    bool open(std::string& error);
    // The device path a serial program opens.
    const std::string& devicePath() const { return devicePath_; }
    // Answers the line until a stop signal arrives; the transmissions' delays and the radio's hang-up
    // are played here. `lineSpeedBps` 0 passes bytes on at once.
    void serve(int lineSpeedBps);

private:
    void hangUp();
    // Bytes sent to the program that it has not read yet.
    int unreadBySlave() const;

    RadioLine& line_;
    int master_ = -1;
    int slaveHold_ = -1;  // keeps the terminal alive and its settings kept between the program's opens
    std::string devicePath_;
};

// Installs the SIGINT/SIGTERM handlers that end Serve.
bool InstallStopSignals();

}  // namespace larkspur
