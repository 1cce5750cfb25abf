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

}  // namespace larkspur::cli
