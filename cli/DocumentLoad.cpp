#include "cli/DocumentLoad.h"

#include "model/session/DocumentSession.h"
#include "cli/Subcommands.h"

namespace larkspur::cli {

void StartDocument(DocumentSession& session, std::string_view typeCode, bool unit1200)
{
    session.Begin(typeCode, unit1200);
}

int ParseDocumentArgs(std::string_view command, const std::vector<std::string>& args, std::size_t files,
                      std::string_view filesHint, CliArgs& parsed, DocumentSession& session,
                      const std::vector<std::string_view>& extra)
{
    std::vector<std::string_view> known{"--type", "--unit1200"};
    known.insert(known.end(), extra.begin(), extra.end());
    std::string error;
    if (!ParseCliArgs(args, known, parsed, error))
        return UsageError(command, error);
    if (parsed.positional.size() != files)
        return UsageError(command, "needs " + std::string(filesHint));
    const std::string unit = parsed.Option("--unit1200", "0");
    if (unit != "0" && unit != "1")
        return UsageError(command, "--unit1200 takes 0 or 1");
    StartDocument(session, parsed.Option("--type", kDefaultRadioType), unit == "1");
    return 0;
}

}  // namespace larkspur::cli
