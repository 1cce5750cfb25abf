#include "cli/Resave.h"

#include <iostream>

#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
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
    if (!HasChannelFileExtension(outPath) || !OpenChannelFileInto(doc, inPath) ||
        !SaveChannelFile(doc, outPath)) {
        std::cerr << kFileOpenError << '\n';
        return 1;
    }
    return 0;
}

}  // namespace larkspur::cli
