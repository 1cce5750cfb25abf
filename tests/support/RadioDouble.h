#pragma once
// A small stand-in for the RQ-880 at the far end of the line, enough for the transfer engines:
// identity, type, the scan state of each band group, menu bank selection, channels of two sides
// and both menu banks. It assembles commands from any split of bytes and answers as the radio does.
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace larkspur::test {

class RadioDouble {
public:
    std::string identity = "019";
    std::string type = "600";
    std::array<std::string, 2> scanState{"0", "0"};  // per band group: DC00 selects 0, DC11 selects 1
    int bank = 0;
    std::array<std::string, 300> receive;   // "0nnn..." or empty
    std::array<std::string, 300> transmit;  // "1nnn..." or empty (answers the receive text then)
    std::array<std::map<std::string, std::string>, 2> menus;  // address (7 characters) -> value

    // Faults.
    std::set<std::string> silentPrefixes;          // commands starting with one of these get no answer
    std::optional<std::size_t> hangUpAfter;        // no more answers after this many commands
    std::map<std::string, std::string> replaced;   // command -> the bytes sent instead of its answer

    std::vector<std::string> received;             // every command, without its ';'

    std::string operator()(std::string_view bytes)
    {
        std::string answers;
        for (char c : bytes) {
            if (c != ';') {
                pending_ += c;
                continue;
            }
            answers += Handle(pending_);
            pending_.clear();
        }
        return answers;
    }

    static std::string EmptyChannel(char side, int channel)
    {
        return std::string(1, side) + Three(channel) + std::string(41, '0');
    }

    static std::string Three(int n)
    {
        return std::string(1, char('0' + n / 100)) + char('0' + n / 10 % 10) + char('0' + n % 10);
    }

private:
    std::string Handle(const std::string& command)
    {
        received.push_back(command);
        if (hangUpAfter && received.size() > *hangUpAfter) return {};
        for (const std::string& prefix : silentPrefixes)
            if (command.rfind(prefix, 0) == 0) return {};
        if (const auto it = replaced.find(command); it != replaced.end()) return it->second;
        if (command == "ID") return "ID" + identity + ";";
        if (command == "TY") return "TY" + type + ";";
        if (command == "DC00") group_ = 0;
        if (command == "DC11") group_ = 1;
        if (command == "SC") return "SC" + scanState[group_] + ";";
        if (command == "SC0") scanState[group_] = "0";
        if (command == "MF") return "MF" + std::to_string(bank) + ";";
        if (command == "MF0" || command == "MF1") bank = command[2] - '0';
        if (command.size() == 6 && command.rfind("MR", 0) == 0) return ReadChannel(command);
        if (command.size() > 6 && command.rfind("MW", 0) == 0) WriteChannel(command.substr(2));
        if (command.size() >= 9 && command.rfind("EX", 0) == 0) {
            const std::string address = command.substr(2, 7);
            if (command.size() == 9) return "EX" + address + menus[bank][address] + ";";
            menus[bank][address] = command.substr(9);
        }
        return {};
    }

    std::string ReadChannel(const std::string& command)
    {
        const char side = command[2];
        const int channel = std::stoi(command.substr(3));
        if (channel < 0 || channel >= 300) return {};
        const std::string& rx = receive[channel];
        if (rx.empty()) return "MR" + EmptyChannel(side, channel) + ";";
        if (side == '1') return "MR" + (transmit[channel].empty() ? "1" + rx.substr(1) : transmit[channel]) + ";";
        return "MR" + rx + ";";
    }

    void WriteChannel(const std::string& text)
    {
        const int channel = std::stoi(text.substr(1, 3));
        if (channel < 0 || channel >= 300) return;
        if (text[0] == '0') {
            const bool clearing = text.size() == 45 && text.find_first_not_of('0', 4) == std::string::npos;
            receive[channel] = clearing ? std::string() : text;
            transmit[channel].clear();
        } else {
            transmit[channel] = text;
        }
    }

    std::string pending_;
    int group_ = 0;
};

}  // namespace larkspur::test
