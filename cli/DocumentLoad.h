#pragma once
// Starting a document and opening a channel file into it, shared by the subcommands that work on
// ".lkp" files.
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliArgs.h"

namespace larkspur {
class DocumentSession;
}

namespace larkspur::cli {

// A new document for the radio type and unit: the menu defaults of the type, nothing else.
void StartDocument(DocumentSession& session, std::string_view typeCode, bool unit1200);

// The arguments of a subcommand that works on a new document: `--type CODE` (default "600") and
// `--unit1200 0|1` besides its own options in `extra`, and exactly `files` positional arguments
// (`filesHint` names them in the usage hint). Starts the session's document for the type and returns
// 0; on a usage fault prints the one-line hint and returns the usage exit.
int ParseDocumentArgs(std::string_view command, const std::vector<std::string>& args, std::size_t files,
                      std::string_view filesHint, CliArgs& parsed, DocumentSession& session,
                      const std::vector<std::string_view>& extra = {});

}  // namespace larkspur::cli
