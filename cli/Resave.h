#pragma once
#include <string>
#include <vector>

namespace larkspur::cli {

// resave [--type CODE] [--unit1200 0|1] IN.lkp OUT.lkp: reads IN into a new document of that radio
// type and writes it to OUT, as opening and saving in the program would.
int RunResave(const std::vector<std::string>& args);

}  // namespace larkspur::cli
