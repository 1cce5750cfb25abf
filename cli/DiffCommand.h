#pragma once
#include <string>
#include <vector>

namespace larkspur::cli {

// diff [--type CODE] [--unit1200 0|1] A.lkp B.lkp: opens both files as documents of that radio type and
// prints one line per difference (channel fields, menu rows of both banks, the comment) from A to B.
// Exits 0 when they are the same, 1 when they differ, 2 when a file cannot be opened or on a usage fault.
int RunDiff(const std::vector<std::string>& args);

}  // namespace larkspur::cli
