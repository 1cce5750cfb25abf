#pragma once
#include <string>
#include <vector>

namespace larkspur::cli {

// write --port PORT [--speed S] [--mode all|memory|menu] [--type CODE] [--unit1200 0|1] [--yes]
//       IN.lkp: writes IN into the radio, after asking on a terminal unless --yes.
int RunWrite(const std::vector<std::string>& args);

}  // namespace larkspur::cli
