/*
 * Splits a subcommand's arguments into named options and positional arguments, and checks the two
 * radio options. ParseCliArgs fills a CliArgs; Option then looks a name up and falls back to a
 * default; ReadRadioOptions reads --type and --unit1200 through Option and checks their values.
 */
#include "cli/CliArgs.h"

#include <algorithm>

#include "model/document/Document.h"

namespace larkspur::cli {

namespace {

// Upper case only, so "6a0" is refused as a type code.
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// A radio reports its type as three characters: a hexadecimal digit whose bits choose the bands and
// menus, the market digit and a digit that is 0 outside Japan. Any such code can come from a radio,
// so any is taken, not only the four of the region window.
bool IsRadioTypeCode(std::string_view code)
{
    return code.size() == 3 && IsHexDigit(code[0]) && IsHexDigit(code[1]) && code[2] >= '0' && code[2] <= '9';
}

}  // namespace

const char* const kRadioOptionsHelp =
    "  --type CODE     the radio type: 600 the Americas (the default), E20 Europe, E10 Spain, F82 Japan,\n"
    "                  or another three-character code a radio reports (such as 682 or 6A0)\n"
    "  --unit1200 0|1  whether the 1200 MHz unit is fitted (default 0)\n";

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
        // Anything that does not start with "--" is positional, including a lone "-" (standard
        // output for csv-export). So is everything after "--".
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            parsed.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // With no '=', substr(0, npos) takes the whole argument. "--type=682" gives the name
        // "--type" and the value "682"; "--type=" gives an empty value.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        // The name is checked before any value is looked for, so an unknown option fails even as
        // the last argument.
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            error = "unknown option " + name;
            return false;
        }
        if (equals != std::string::npos) {
            parsed.options[name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken even if it starts with "--": "--type --unit1200" sets the
            // type to "--unit1200". A repeated option keeps the later value.
            parsed.options[name] = args[++i];
        } else {
            error = "option " + name + " needs a value";
            return false;
        }
    }
    return true;
}

bool ReadRadioOptions(const CliArgs& parsed, RadioOptions& radio, std::string& error)
{
    // The default applies only when the option is absent; "--type=" gives an empty code, and the
    // check below refuses it.
    radio.type = parsed.Option("--type", kDefaultRadioType);
    if (!IsRadioTypeCode(radio.type)) {
        error = "--type takes a radio type code: 600 (the Americas), E20 (Europe), E10 (Spain), F82 (Japan) "
                "or another three-character code a radio reports, such as 682; not \"" + radio.type + "\"";
        return false;
    }
    const std::string unit = parsed.Option("--unit1200", kDefaultUnit1200);
    if (unit != "0" && unit != "1") {
        error = "--unit1200 takes 0 or 1";
        return false;
    }
    radio.unit1200 = unit == "1";
    return true;
}

}  // namespace larkspur::cli
