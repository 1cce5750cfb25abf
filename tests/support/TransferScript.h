#pragma once
// The command sequences a read and a write must put on the line, spelled out from the radio's
// command table rather than from the engines, and the rig
// that plays a transfer against the simulated radio on a virtual line.
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/document/Document.h"
#include "sim/RadioModel.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/VirtualTransferLine.h"

namespace larkspur::test {

inline const std::string kBurst = "EX06101000;EX06105000;EX06205000;";

inline std::string Digits(int value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// The seven-character addresses of one bank's 110 values in walk order.
inline std::vector<std::string> MenuAddresses()
{
    std::vector<std::string> out;
    for (int menu = 0; menu <= 62; ++menu) {
        const std::string number = Digits(menu, 3);
        int subItems = 0;
        if (menu == 6 || menu == 19 || menu == 29 || menu == 49)
            subItems = 2;
        if (menu == 28 || menu == 51 || menu == 61 || menu == 62)
            subItems = 5;
        if (menu == 50)
            subItems = 6;
        if (menu == 45) {
            for (int k = 0; k < 10; ++k)
                out.push_back(number + "01" + Digits(k, 1) + "0");
            for (int k = 0; k < 10; ++k)
                out.push_back(number + "01" + Digits(k, 1) + "1");
            for (int sub = 2; sub <= 4; ++sub)
                out.push_back(number + Digits(sub, 2) + "00");
        } else if (subItems == 0) {
            out.push_back(number + "0000");
        } else {
            for (int sub = 1; sub <= subItems; ++sub)
                out.push_back(number + Digits(sub, 2) + "00");
        }
    }
    return out;
}

// The simulated radio at the far end of a line, and answers a test puts in place of its own.
struct RadioOnTheLine {
    RadioModel radio;
    std::map<std::string, std::string> replaced;  // command -> the bytes that come back instead

    std::string Answer(std::string_view bytes)
    {
        if (const auto it = replaced.find(std::string(bytes)); it != replaced.end())
            return it->second;
        std::string answers;
        for (const std::string& sent : radio.receive(bytes))
            answers += sent;
        return answers;
    }
};

// A read or write engine on a virtual line to the simulated radio, with a document of its own.
template <typename Engine>
struct TransferRig : RadioOnTheLine {
    Document doc;
    VirtualTransferLine line{[this](std::string_view bytes) { return Answer(bytes); }};
    Engine engine{doc, line};

    TransferRig() { line.Bind(engine); }

    // Plays one transfer in the mode to its end.
    TransferResult Transfer(TransferMode mode) { return line.Start(mode); }
};

// Each transfer mode, whether it moves the channels and the menus, and the progress range it fills.
struct ModeCase {
    TransferMode mode;
    bool channels;
    bool menus;
    int range;
};
inline constexpr ModeCase kModeCases[] = {
    {TransferMode::All, true, true, 820},
    {TransferMode::Memory, true, false, 600},
    {TransferMode::Menu, false, true, 220},
};

// Faults of the simulated radio, one kind at a time.
inline RadioFaults SilentTo(const std::string& prefix) { return {.silentPrefix = prefix}; }
inline RadioFaults BurstAfter(const std::string& prefix, const std::string& extra)
{
    return {.burstPrefix = prefix, .burstExtra = extra};
}
inline RadioFaults LongAnswersTo(const std::string& prefix) { return {.longAnswerPrefix = prefix}; }
inline RadioFaults HangUpAfter(int commands) { return {.hangUpAfter = commands}; }
inline RadioFaults GarbageAfterUnanswered(const std::string& bytes) { return {.garbage = bytes}; }

}  // namespace larkspur::test
