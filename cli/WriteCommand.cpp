#include "cli/WriteCommand.h"

#include <iostream>
#include <string>

#include <unistd.h>

#include "model/session/DocumentSession.h"
#include "cli/DocumentLoad.h"
#include "cli/RadioTransfer.h"
#include "cli/Subcommands.h"
#include "model/radio/TransferIo.h"

namespace larkspur::cli {

namespace {

bool UserAgrees()
{
    std::cerr << kWriteQuestion << " [y/N] " << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer))
        return false;
    return answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes";
}

}  // namespace

int RunWrite(const std::vector<std::string>& given)
{
    std::vector<std::string> args = given;
    const bool yes = TakeFlag(args, "--yes");
    CliArgs parsed;
    DocumentSession session;
    if (const int usage =
            ParseDocumentArgs("write", args, 1, "IN.lkp", parsed, session, {"--port", "--speed", "--mode"}))
        return usage;
    if (const int usage = CheckLinkOptions("write", parsed))
        return usage;
    const bool terminal = ::isatty(STDIN_FILENO) == 1;
    if (!yes && !terminal)
        return UsageError("write", "without a terminal to ask on, --yes is needed");
    if (const FileResult opened = session.Open(parsed.positional[0], OpenMenus::AsHeld);
        !opened.Done()) {
        std::cerr << opened.Report() << '\n';
        return kFailureExit;
    }
    if (!yes && !UserAgrees())
        return kFailureExit;
    Document written = session.document();
    return RunRadioTransfer(TransferKind::Write, parsed, written);
}

}  // namespace larkspur::cli
