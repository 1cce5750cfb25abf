/*
 * Runs the print subcommand. It opens one channel file into a fresh session and renders the
 * print-out either as text on standard output or into a PDF.
 */
#include "cli/PrintCommand.h"

#include <iostream>

#include "cli/CliArgs.h"
#include "cli/DocumentLoad.h"
#include "cli/PrintPdf.h"
#include "cli/Subcommands.h"
#include "model/print/PrintLayout.h"
#include "model/session/DocumentSession.h"

namespace larkspur::cli {

int RunPrint(const std::vector<std::string>& args)
{
    CliArgs parsed;
    DocumentSession session;
    if (const int usage = ParseDocumentArgs("print", args, 1, "FILE.lkp", parsed, session, {"--pdf"}))
        return usage;
    // Giving --pdf with an empty value is a usage fault; leaving --pdf out selects text output.
    if (parsed.options.count("--pdf") && parsed.Option("--pdf", "").empty())
        return UsageError("print", "--pdf needs a file name");
    // A file that cannot be opened is reported and ends with exit 1 before any output.
    if (const FileResult opened = session.Open(parsed.positional[0], OpenMenus::AsHeld);
        !opened.Done()) {
        std::cerr << opened.Report() << '\n';
        return 1;
    }
    const Document& doc = session.document();
    // The file name is kept as given, so the heading is the caption the window would show.
    const std::string pdf = parsed.Option("--pdf", "");
    if (!pdf.empty()) {
        const std::string failure = WritePrintPdf(doc, pdf);
        if (!failure.empty())
            std::cerr << kProgramName << " print: " << failure << '\n';
        return failure.empty() ? 0 : 1;
    }
    WritePrintPagesAsText(LayOutPrintPages(doc, doc.Caption()), std::cout);
    std::cout.flush();
    // Exit 1 when writing standard output failed.
    return std::cout ? 0 : 1;
}

}  // namespace larkspur::cli
