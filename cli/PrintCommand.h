#pragma once
#include <string>
#include <vector>

namespace larkspur::cli {

// print [--type CODE] [--unit1200 0|1] FILE.lkp: the print-out of FILE as plain text on standard
// output, page by page, the pages separated by form feed lines.
int RunPrint(const std::vector<std::string>& args);

}  // namespace larkspur::cli
