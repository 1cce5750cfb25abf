#pragma once
// A simulated RQ-880 as far as the program relies on it: 300 channels of two sides, two menu banks
// of 110 values with the bank selection, the identity, the type code, the band groups with their own
// scan state. It takes the bytes the program sends, in any split, and gives back the radio's answers.
// It can be told to misbehave in the ways a real line or radio does, to test the program's handling.
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/menu/MenuWalk.h"

namespace larkspur {

// Ways the simulated radio can misbehave. Command numbers count every command received, from 1.
struct RadioFaults {
    int silentCommand = 0;           // the N-th command gets no answer (0: none)
    std::string silentPrefix{};      // commands starting with this get no answer ("" : none)
    std::string burstPrefix{};       // the answer to a command starting with this ...
    std::string burstExtra{};        // ... is followed at once by these bytes (e.g. "TY600;" after "ID019;")
    std::string longAnswerPrefix{};  // answers to commands starting with this run past 49 characters
    std::string noisePrefix{};       // commands starting with this get these bytes in front of
    std::string noise{};             // their answer (or in its place when they have none)
    std::string garbage{};           // bytes sent ...
    int garbageAfter = 0;            // ... after the N-th command, or with 0 after each unanswered one
    int answerDelayMs = 0;           // the line waits this long before each answer
    int hangUpAfter = 0;             // after the N-th command the radio drops the line (0: never)
    int dropWriteChannel = -1;       // writes to this channel are taken but not stored (-1: none)
};

class RadioModel {
public:
    static constexpr int kChannels = 300;
    static constexpr int kBanks = 2;
    // Longest command kept; the rest of a longer one is dropped.
    static constexpr std::size_t kCommandLimit = 128;

    RadioModel();

    void setIdentity(std::string_view identity) { identity_ = identity; }
    // Sets the type code; the menu banks go back to that market's defaults.
    void setType(std::string_view type);
    const std::string& type() const { return type_; }
    void setFaults(const RadioFaults& faults) { faults_ = faults; }
    const RadioFaults& faults() const { return faults_; }

    // Band group 0 is selected by "DC00;", 1 by "DC11;"; each keeps its own scan state ('0': idle).
    int bandGroup() const { return bandGroup_; }
    char scanState(int group) const;
    void setScanState(int group, char state);
    int menuBank() const { return menuBank_; }

    // A channel side's text as the radio answers it after "MR" ("" for an empty side).
    const std::string& channel(int channel, int side) const;
    void setChannel(int channel, int side, std::string_view text);
    // "" also for an address the radio does not have.
    std::string menuValue(int bank, const MenuAddress& at) const;
    void setMenuValue(int bank, const MenuAddress& at, std::string_view value);

    // Takes bytes from the line; returns what the radio sends back, one entry per transmission.
    std::vector<std::string> receive(std::string_view bytes);
    // Every command received, as received (with its ';'), in order.
    const std::vector<std::string>& transcript() const { return transcript_; }
    bool hungUp() const { return hungUp_; }
    // The radio drops the line now.
    void hangUp() { hungUp_ = true; }

private:
    // The radio's own answer to one command (without ';' in `body`), "" for none.
    std::string execute(std::string_view body);
    std::string answerChannel(std::string_view body) const;
    void writeChannel(std::string_view body);
    std::string menuCommand(std::string_view body);
    void process(std::vector<std::string>& out);
    void loadMenuDefaults();

    std::string identity_ = "019";
    std::string type_ = "600";
    RadioFaults faults_;
    int bandGroup_ = 0;
    std::array<char, 2> scanState_{'0', '0'};
    int menuBank_ = 0;
    std::array<std::array<std::string, 2>, kChannels> channels_;
    std::array<std::map<std::string, std::string>, kBanks> menus_;  // by the 7-character address

    std::string pending_;  // a command still waiting for its ';'
    std::vector<std::string> transcript_;
    int commandCount_ = 0;
    bool hungUp_ = false;
};

}  // namespace larkspur
