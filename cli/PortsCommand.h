#pragma once
#include <string>
#include <vector>

namespace larkspur::cli {

// ports: lists the serial devices found (path, stable by-id name, USB product and serial number, the
// port mapped to each) and the twenty ports with the device each stands for and whether it can be
// opened, with the reason where it cannot. Exit 0.
int RunPorts(const std::vector<std::string>& args);

}  // namespace larkspur::cli
