/*
 * Parses the options every document subcommand shares and starts the session's document.
 * Subcommands call ParseDocumentArgs first, then read their own options and positionals out of the
 * filled CliArgs.
 */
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
    RadioOptions radio;
    if (!ReadRadioOptions(parsed, radio, error))
        return UsageError(command, error);
    // The document is started only after every check has passed, so a usage fault leaves the
    // session untouched.
    StartDocument(session, radio.type, radio.unit1200);
    return 0;
}

}  // namespace larkspur::cli
