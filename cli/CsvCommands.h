#pragma once
// larkspur-cli csv-export and csv-import: the channels of a channel file as a CSV list for
// spreadsheets and other programs, and such a list brought into a channel file through the radio's
// rules.
#include <string>
#include <vector>

namespace larkspur::cli {

// Exit 0 when the list was written, 1 on a file error (nothing written), 2 on usage.
int RunCsvExport(const std::vector<std::string>& args);

// --place list|from:N|empty says where the list's regular channels land (its program-scan channels
// keep their places); each channel in use that the list replaces is one line on standard output.
// Exit 0 when every row was taken (warnings allowed), 3 when some rows were refused (the output holds
// the others), 1 on a file error or a list that does not fit where --place sends it (nothing
// written), 2 on usage.
int RunCsvImport(const std::vector<std::string>& args);

}  // namespace larkspur::cli
