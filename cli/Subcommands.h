#pragma once
// The subcommands of larkspur-cli, each a function of its arguments that returns the exit code.
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace larkspur::cli {

inline constexpr char kProgramName[] = "larkspur-cli";
inline constexpr int kUsageExit = 2;

struct Subcommand {
    const char* name;
    std::string usage;  // the arguments after the program name
    int (*run)(const std::vector<std::string>& args);
};

std::span<const Subcommand> Subcommands();

// The usage line of every subcommand.
void PrintHelp(std::ostream& out);

// One line on standard error naming the fault and the subcommand's usage; returns kUsageExit.
int UsageError(std::string_view command, std::string_view reason);

// Runs the subcommand named by the first argument (or the help).
int RunCli(const std::vector<std::string>& args);

}  // namespace larkspur::cli
