#pragma once
// The argument list of one subcommand: "--name VALUE" (or "--name=VALUE") options and positional
// arguments, with "--" ending the options.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace larkspur::cli {

struct CliArgs {
    std::map<std::string, std::string, std::less<>> options;  // "--type" -> "682"
    std::vector<std::string> positional;

    std::string Option(std::string_view name, std::string_view fallback) const;
};

// Only the options named in `known` are accepted; each takes a value. false, with a one-line reason
// in `error`, for an unknown option or a missing value.
bool ParseCliArgs(const std::vector<std::string>& args, const std::vector<std::string_view>& known,
                  CliArgs& parsed, std::string& error);

// The radio the options `--type CODE` and `--unit1200 0|1` describe, with their defaults.
struct RadioOptions {
    std::string type;
    bool unit1200 = false;
};
inline constexpr char kDefaultUnit1200[] = "0";

// The help text of the two options, one line each, with the types and the defaults.
extern const char* const kRadioOptionsHelp;

// The radio options of `parsed`; false, with a one-line reason in `error`, for a type code that is
// not of the radio's form (the reason lists the types) or a unit other than 0 or 1.
bool ReadRadioOptions(const CliArgs& parsed, RadioOptions& radio, std::string& error);

}  // namespace larkspur::cli
