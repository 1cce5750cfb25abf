// The argument parsers of larkspur-cli and larkspur-sim on any argument list: each accepts it or says
// why not, an accepted list holds only known options, and larkspur-cli's options and files, given
// again as "--name=VALUE" and after "--", parse to the same result.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliArgs.h"
#include "fuzz/FuzzCheck.h"
#include "sim/SimOptions.h"

using namespace larkspur;

namespace {

// The options each subcommand of larkspur-cli knows.
const std::vector<std::string_view> kKnownOptions[] = {
    {"--type", "--unit1200"},                                           // resave, csv-export
    {"--type", "--unit1200", "--base"},                                 // csv-import
    {"--type", "--unit1200", "--pdf"},                                  // print
    {"--type", "--unit1200", "--port", "--speed", "--mode", "--base"},  // read
    {"--type", "--unit1200", "--port", "--speed", "--mode"},            // write
    {},
};

// Cuts the bytes into arguments at each NUL and keeps empty pieces. Empty input gives no
// arguments. "a\0b" gives "a" and "b". "a\0" gives "a" and "", because after the last NUL `start`
// equals the size and one more empty piece is taken.
std::vector<std::string> SplitAtNul(std::string_view bytes)
{
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start <= bytes.size() && !bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        args.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

// A refusal must come with a reason. An accepted list is rebuilt as "--name=VALUE" options, then
// "--", then the files, and it must parse to the same result. The "--" keeps a file whose name
// starts with "-" from being read as an option.
void CheckCliArgs(const std::vector<std::string>& args, const std::vector<std::string_view>& known)
{
    cli::CliArgs parsed;
    std::string error;
    if (!cli::ParseCliArgs(args, known, parsed, error)) {
        LARKSPUR_FUZZ_CHECK(!error.empty(), "a refused argument list says why");
        return;
    }
    std::vector<std::string> again;
    for (const auto& [name, value] : parsed.options) {
        // Option names already carry their "--", so joining them with "=" gives the "--name=VALUE"
        // form.
        LARKSPUR_FUZZ_CHECK(std::find(known.begin(), known.end(), name) != known.end(), "only known options");
        again.push_back(name + "=" + value);
    }
    again.emplace_back("--");
    again.insert(again.end(), parsed.positional.begin(), parsed.positional.end());
    cli::CliArgs reparsed;
    LARKSPUR_FUZZ_CHECK(cli::ParseCliArgs(again, known, reparsed, error), "the parsed list parses again");
    LARKSPUR_FUZZ_CHECK(reparsed.options == parsed.options && reparsed.positional == parsed.positional,
                        "the parsed list parses to the same options and files");
}

// larkspur-sim is only checked to explain each refusal. Accepted options are not compared.
void CheckSimOptions(const std::vector<std::string>& args)
{
    SimOptions options;
    std::string error;
    if (!ParseSimOptions(args, options, error))
        LARKSPUR_FUZZ_CHECK(!error.empty(), "a refused larkspur-sim argument list says why");
}

// Each byte is escaped as "\x" and two lowercase hex digits, so byte 0xff becomes "\xff". Decoding
// the result must give back the original bytes. The raw bytes are also decoded, only to see that
// this neither crashes nor aborts.
void CheckDecodeBytes(std::string_view bytes)
{
    std::string escaped;
    for (const char c : bytes) {
        // Four characters and the terminating NUL fit in the 8 bytes.
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
        escaped += hex;
    }
    LARKSPUR_FUZZ_CHECK(DecodeBytes(escaped) == bytes, "escaped bytes decode to themselves");
    (void)DecodeBytes(std::string(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    // The first byte picks one subcommand's option set. The last set is empty, so there every
    // option is unknown.
    const std::vector<std::string_view>& known = kKnownOptions[input.Byte() % std::size(kKnownOptions)];
    const std::string_view rest = input.Rest();
    const std::vector<std::string> args = SplitAtNul(rest);
    CheckCliArgs(args, known);
    CheckSimOptions(args);
    // Only 64 bytes are escaped, which bounds the escaped text to 256 characters.
    CheckDecodeBytes(rest.substr(0, 64));
    return 0;
}
