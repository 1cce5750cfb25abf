#include "cli/Resave.h"

#include <iostream>

#include "model/document/Document.h"
#include "model/document/DocumentLifecycle.h"
#include "cli/DocumentLoad.h"

namespace larkspur::cli {

int RunResave(const std::vector<std::string>& args)
{
    CliArgs parsed;
    Document doc;
    if (const int usage = ParseDocumentArgs("resave", args, 2, "IN.lkp and OUT.lkp", parsed, doc))
        return usage;
    const std::string& inPath = parsed.positional[0];
    const std::string& outPath = parsed.positional[1];
    FileResult result = OpenDocument(doc, inPath, OpenMenus::AsHeld);
    if (result.Done())
        result = SaveDocument(doc, outPath);
    if (!result.Done()) {
        std::cerr << result.Report() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace larkspur::cli
