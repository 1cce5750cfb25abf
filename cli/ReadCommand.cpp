#include "cli/ReadCommand.h"

#include <iostream>

#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "model/document/DocumentLifecycle.h"
#include "cli/DocumentLoad.h"
#include "cli/RadioTransfer.h"

namespace larkspur::cli {

int RunRead(const std::vector<std::string>& args)
{
    CliArgs parsed;
    Document doc;
    if (const int usage = ParseDocumentArgs("read", args, 1, "OUT.lkp", parsed, doc,
                                            {"--port", "--speed", "--mode", "--base"}))
        return usage;
    if (const int usage = CheckLinkOptions("read", parsed, doc))
        return usage;
    const std::string& outPath = parsed.positional[0];
    const std::string base = parsed.Option("--base", "");
    // Both files are checked before the radio is spoken to.
    if (!HasChannelFileExtension(outPath)) {
        std::cerr << kFileOpenError << '\n';
        return kFailureExit;
    }
    if (!base.empty()) {
        if (const FileResult opened = OpenDocument(doc, base, OpenMenus::AsHeld); !opened.Done()) {
            std::cerr << opened.Report() << '\n';
            return kFailureExit;
        }
    }
    if (const int failed = RunRadioTransfer(TransferKind::Read, parsed, doc))
        return failed;
    std::cout << "Radio type: " << doc.RadioType() << std::endl;
    doc.MarkReadFromRadio();
    if (const FileResult saved = SaveDocument(doc, outPath); !saved.Done()) {
        std::cerr << saved.Report() << '\n';
        return kFailureExit;
    }
    return 0;
}

}  // namespace larkspur::cli
