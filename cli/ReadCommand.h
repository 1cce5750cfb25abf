#pragma once
#include <string>
#include <vector>

namespace larkspur::cli {

// read --port PORT [--speed S] [--mode all|memory|menu] [--type CODE] [--unit1200 0|1]
//      [--base FILE.lkp] OUT.lkp: reads the radio into a new document (menu defaults of CODE, or
// the contents of FILE) and saves it to OUT. A read that fails or is cancelled writes no OUT.
int RunRead(const std::vector<std::string>& args);

}  // namespace larkspur::cli
