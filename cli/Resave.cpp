/*
 * Round-trips one channel file through a session: it opens IN and saves it to OUT.
 */
#include "cli/Resave.h"

#include <iostream>

#include "model/session/DocumentSession.h"
#include "cli/DocumentLoad.h"

namespace larkspur::cli {

int RunResave(const std::vector<std::string>& args)
{
    CliArgs parsed;
    DocumentSession session;
    if (const int usage = ParseDocumentArgs("resave", args, 2, "IN.lkp and OUT.lkp", parsed, session))
        return usage;
    const std::string& inPath = parsed.positional[0];
    const std::string& outPath = parsed.positional[1];
    FileResult result = session.Open(inPath, OpenMenus::AsHeld);
    // Save runs only after a successful open; either failure ends in the same single report and
    // exit 1.
    if (result.Done())
        result = session.Save(outPath);
    if (!result.Done()) {
        std::cerr << result.Report() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace larkspur::cli
