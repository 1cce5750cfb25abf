// A build without Qt has no serial link: read and write say so and fail.
#include "cli/RadioTransfer.h"

#include <algorithm>
#include <iostream>

namespace larkspur::cli {

bool TakeFlag(std::vector<std::string>& args, std::string_view flag)
{
    const auto found = std::find(args.begin(), args.end(), flag);
    if (found == args.end())
        return false;
    args.erase(found);
    return true;
}

int CheckLinkOptions(std::string_view command, const CliArgs&)
{
    std::cerr << "larkspur-cli: " << command << " needs the serial link, which this build leaves out\n";
    return kFailureExit;
}

std::string SpeedChoices() { return "BPS"; }

// Never reached: no read runs without the serial link.
bool ReadBackupsWanted() { return false; }

// Never reached: CheckLinkOptions refuses every radio subcommand first.
TransferMode ModeOption(const CliArgs&) { return TransferMode::All; }
std::optional<int> FromOption(const CliArgs&) { return std::nullopt; }

int RunRadioTransfer(TransferKind, const CliArgs&, Document&) { return kFailureExit; }

}  // namespace larkspur::cli
