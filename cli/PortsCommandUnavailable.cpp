// A build without Qt has no serial link: ports says so and fails.
#include "cli/PortsCommand.h"

#include <iostream>

namespace larkspur::cli {

int RunPorts(const std::vector<std::string>&)
{
    std::cerr << "larkspur-cli: ports needs the serial link, which this build leaves out\n";
    return 1;
}

}  // namespace larkspur::cli
