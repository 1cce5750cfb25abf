#pragma once
// The radio's side of the serial line: the commands the program sends go to the simulated radio one
// at a time, and its answers come back as transmissions with their timing. In chaos mode the line
// misbehaves on purpose, drawn from a seeded random source at a given rate per command: answers come
// late (up to past the program's time-out), in pieces, or not at all, with stray bytes in front,
// garbage behind, a burst of answers nobody asked for, or the radio hangs up. The same seed and the
// same commands give the same faults.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace larkspur {

class RadioModel;

// Bytes the radio sends, `delayMs` after the transmission before it has gone out (or after now,
// when that is later).
struct Transmission {
    int delayMs = 0;
    std::string bytes;

    bool operator==(const Transmission&) const = default;
};

enum class ChaosFault {
    Delay,       // the answer comes late, up to past the program's answer time-out
    Split,       // the answer comes in pieces with gaps between them
    Drop,        // the answer never comes
    StrayBytes,  // bytes without ';' in front of the answer (or alone, for a command without answer)
    Garbage,     // bytes after the answer, as a transmission of their own, often with a ';'
    HangUp,      // the radio drops the line after this command
    Burst,       // answers to commands nobody sent, after the answer
};
inline constexpr int kChaosFaultKinds = 7;

const char* ChaosFaultName(ChaosFault fault);

// One fault as it was applied.
struct ChaosEvent {
    int commandNumber = 0;  // counted from 1 over every command received
    std::string command;    // as received, with its ';'
    ChaosFault fault = ChaosFault::Delay;
    std::string detail;  // "2400 ms", "3 pieces", the bytes added ...
};

struct ChaosSettings {
    bool enabled = false;
    std::uint64_t seed = 0;
    double rate = 0.01;  // chance per command that the line misbehaves
};

// Longest delay a chaos answer gets: past the program's 2000 ms answer time-out.
inline constexpr int kChaosLongestDelayMs = 2600;

class RadioLine {
public:
    // `answerDelayMs`: every answer waits this long (the radio's own fault option).
    RadioLine(RadioModel& radio, int answerDelayMs, const ChaosSettings& chaos = {});

    // Takes bytes from the program, in any split; gives back what goes onto the line, in order.
    std::vector<Transmission> receive(std::string_view bytes);
    // Told of every command as it arrives, with its ';', before it is answered.
    void setCommandHeard(std::function<void(const std::string&)> heard) { commandHeard_ = std::move(heard); }
    bool hungUp() const;
    const std::vector<ChaosEvent>& events() const { return events_; }

private:
    void answerCommand(std::vector<std::string> answers, std::vector<Transmission>& out);
    // Misbehaves on one command: its answers (none for a set command) become the transmissions.
    void misbehave(ChaosFault fault, std::vector<std::string> answers, std::vector<Transmission>& out);
    ChaosFault drawFault(bool answered);
    int between(int low, int high);
    std::string strayBytes(int count);
    std::string garbage();
    std::string unrequestedAnswer();

    RadioModel& radio_;
    int answerDelayMs_;
    ChaosSettings chaos_;
    std::mt19937_64 random_;
    std::vector<ChaosEvent> events_;
    std::function<void(const std::string&)> commandHeard_;
};

}  // namespace larkspur
