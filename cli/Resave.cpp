#include "cli/Resave.h"

#include <iostream>

#include "app/ChannelFile.h"
#include "app/Document.h"
#include "cli/CliArgs.h"
#include "cli/DocumentLoad.h"
#include "cli/Subcommands.h"

namespace larkspur::cli {

int RunResave(const std::vector<std::string>& args)
{
    CliArgs parsed;
    std::string error;
    if (!ParseCliArgs(args, {"--type", "--unit1200"}, parsed, error))
        return UsageError("resave", error);
    if (parsed.positional.size() != 2)
        return UsageError("resave", "needs IN.lkp and OUT.lkp");
    const std::string unit = parsed.Option("--unit1200", "0");
    if (unit != "0" && unit != "1")
        return UsageError("resave", "--unit1200 takes 0 or 1");
    const std::string& inPath = parsed.positional[0];
    const std::string& outPath = parsed.positional[1];

    Document doc;
    StartDocument(doc, parsed.Option("--type", kDefaultRadioType), unit == "1");
    if (!HasChannelFileExtension(outPath) || !OpenChannelFileInto(doc, inPath) ||
        !SaveChannelFile(doc, outPath)) {
        std::cerr << kFileOpenError << '\n';
        return 1;
    }
    return 0;
}

}  // namespace larkspur::cli
