#pragma once
#include <string>
#include <vector>

namespace larkspur::cli {

// print [--type CODE] [--unit1200 0|1] [--pdf OUT.pdf] FILE.lkp: the print-out of FILE as plain text
// on standard output, page by page, the pages separated by form feed lines; with --pdf drawn into
// OUT.pdf as the printer would get it instead.
int RunPrint(const std::vector<std::string>& args);

}  // namespace larkspur::cli
