#pragma once
#include <string>
#include <vector>

namespace larkspur::cli {

// write --port PORT [--speed S] [--mode all|memory|menu] [--type CODE] [--unit1200 0|1] [--yes]
//       [--verify] IN.lkp: writes IN into the radio, after asking on a terminal unless --yes; with
//       --verify reads the written part back and prints "The radio holds what was written." or one
//       line per difference (exit 1).
int RunWrite(const std::vector<std::string>& args);

}  // namespace larkspur::cli
