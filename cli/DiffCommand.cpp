/*
 * Compares two channel files and prints their differences. The exit is 0 when they are the same, 1
 * when they differ, and 2 when a file cannot be opened or the differences cannot be printed. Both
 * files are opened into copies of the session's starting document, so the radio type options apply
 * to both.
 */
#include "cli/DiffCommand.h"

#include <iostream>

#include "cli/DifferenceOutput.h"
#include "cli/DocumentLoad.h"
#include "cli/Subcommands.h"
#include "model/document/Document.h"
#include "model/edit/DocumentComparison.h"
#include "model/document/DocumentLifecycle.h"
#include "model/session/DocumentSession.h"

namespace larkspur::cli {

namespace {

constexpr int kSame = 0, kDiffer = 1, kTrouble = 2;

}  // namespace

int RunDiff(const std::vector<std::string>& args)
{
    CliArgs parsed;
    DocumentSession start;
    if (const int usage = ParseDocumentArgs("diff", args, 2, "A.lkp and B.lkp", parsed, start))
        return usage;
    // Both files are read into documents of the radio type given, and only compared: nothing is edited.
    Document before = start.document();
    // Both documents start as the same document, so any difference found comes from the two files.
    Document after = before;
    // Opening stops at the first file that fails, reporting it with its path; the second is then
    // not opened.
    for (auto [doc, path] : {std::pair{&before, parsed.positional[0]}, std::pair{&after, parsed.positional[1]}}) {
        if (const FileResult opened = OpenDocument(*doc, path, OpenMenus::AsHeld); !opened.Done()) {
            std::cerr << kProgramName << " diff: " << path << ": " << opened.Report() << '\n';
            return kTrouble;
        }
    }
    const std::vector<DocumentDifference> differences = CompareDocuments(before, after);
    // A failure to print the differences counts as trouble, not as a difference.
    if (!PrintDifferences(differences, before))
        return kTrouble;
    return differences.empty() ? kSame : kDiffer;
}

}  // namespace larkspur::cli
