// larkspur-cli: scripted work on channel files and the radio, one subcommand per run.
#include <string>
#include <vector>

#include "cli/Subcommands.h"

int main(int argc, char** argv)
{
    return larkspur::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc));
}
