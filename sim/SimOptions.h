#pragma once
// The command line of larkspur-sim.
#include <string>
#include <vector>

#include "sim/RadioLine.h"
#include "sim/RadioModel.h"

namespace larkspur {

struct SimOptions {
    std::string load;        // channel file the radio starts with
    std::string save;        // channel file written at the end
    std::string transcript;  // every command received, one per line, written as it arrives
    std::string link;        // symbolic link made to the pseudo-terminal
    std::string type = "600";
    std::string identity = "019";
    bool scanning = false;  // both band groups report a running scan
    RadioFaults faults;
    ChaosSettings chaos;
    std::string chaosLog;  // every fault the chaos mode applied, one per line, written at the end
    int lineSpeed = 0;     // bit/s the answers are paced at (0: no pacing)
    bool help = false;
    bool version = false;
};

// Fills `options` from the arguments (without the program name); false with `error` set on a fault.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);

// "\xHH" in an option's bytes stands for that byte, "\\" for a backslash.
std::string DecodeBytes(const std::string& text);

extern const char kSimUsage[];

}  // namespace larkspur
