#include "cli/CliArgs.h"

#include <algorithm>

namespace larkspur::cli {

std::string CliArgs::Option(std::string_view name, std::string_view fallback) const
{
    const auto found = options.find(name);
    return found == options.end() ? std::string(fallback) : found->second;
}

bool ParseCliArgs(const std::vector<std::string>& args, const std::vector<std::string_view>& known,
                  CliArgs& parsed, std::string& error)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            parsed.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            error = "unknown option " + name;
            return false;
        }
        if (equals != std::string::npos) {
            parsed.options[name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            parsed.options[name] = args[++i];
        } else {
            error = "option " + name + " needs a value";
            return false;
        }
    }
    return true;
}

}  // namespace larkspur::cli
