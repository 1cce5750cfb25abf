/*
 * Dispatches the command line. A table of subcommands maps each name to its usage text and run
 * function. RunCli picks the entry named by the first argument, and UsageError reuses the same
 * table to print that command's usage with each fault.
 */
#include "cli/Subcommands.h"

#include <algorithm>
#include <iostream>

#include "cli/BackupsCommand.h"
#include "cli/CliArgs.h"
#include "cli/CsvCommands.h"
#include "cli/DiffCommand.h"
#include "cli/PortsCommand.h"
#include "cli/PrintCommand.h"
#include "cli/RadioTransfer.h"
#include "cli/ReadCommand.h"
#include "cli/Resave.h"
#include "cli/WriteCommand.h"
#include "model/Version.h"

namespace larkspur::cli {

namespace {

// One line per subcommand; the speeds are the ones the port menu offers.
const std::vector<Subcommand>& Table()
{
    // The table is built on first use and kept, so SpeedChoices is asked only once; its order is
    // also the order of the help text.
    static const std::vector<Subcommand> table = [] {
        const std::string link = "--port PORT [--speed " + SpeedChoices() + "] [--mode all|memory|menu]";
        return std::vector<Subcommand>{
            {"resave", "resave [--type CODE] [--unit1200 0|1] IN.lkp OUT.lkp", RunResave},
            {"diff", "diff [--type CODE] [--unit1200 0|1] A.lkp B.lkp", RunDiff},
            {"print", "print [--type CODE] [--unit1200 0|1] [--pdf OUT.pdf] FILE.lkp", RunPrint},
            {"csv-export", "csv-export [--type CODE] [--unit1200 0|1] IN.lkp OUT.csv", RunCsvExport},
            {"csv-import",
             "csv-import [--type CODE] [--unit1200 0|1] [--base BASE.lkp] [--place list|from:N|empty] IN.csv "
             "OUT.lkp",
             RunCsvImport},
            {"read", "read " + link + " [--type CODE] [--unit1200 0|1] [--base FILE.lkp] OUT.lkp", RunRead},
            {"write",
             "write " + link + " [--type CODE] [--unit1200 0|1] [--from CHANNEL] [--backup] [--yes] [--verify] IN.lkp",
             RunWrite},
            {"backups", "backups", RunBackups},
            {"ports", "ports", RunPorts},
        };
    }();
    return table;
}

const Subcommand* Find(std::string_view name)
{
    // A linear search; an empty or unknown name gives nullptr.
    for (const Subcommand& command : Table())
        if (name == command.name)
            return &command;
    return nullptr;
}

bool AsksForHelp(const std::vector<std::string>& args)
{
    // Looks through every remaining argument, so `resave IN.lkp --help` prints the usage instead
    // of running.
    return std::find_if(args.begin(), args.end(),
                        [](const std::string& arg) { return arg == "--help" || arg == "-h"; }) != args.end();
}

}  // namespace

std::span<const Subcommand> Subcommands() { return Table(); }

void PrintHelp(std::ostream& out)
{
    out << "usage:\n";
    for (const Subcommand& command : Table())
        out << "  " << kProgramName << ' ' << command.usage << '\n';
    out << "  " << kProgramName << " --version\n";
    out << "options:\n" << kRadioOptionsHelp;
}

int UsageError(std::string_view command, std::string_view reason)
{
    // An empty command name, as RunCli passes for faults found before a subcommand is known, finds
    // no entry and points at --help.
    const Subcommand* found = Find(command);
    std::cerr << kProgramName << ": " << reason;
    if (found)
        std::cerr << "; usage: " << kProgramName << ' ' << found->usage;
    else
        std::cerr << "; see " << kProgramName << " --help";
    std::cerr << '\n';
    return kUsageExit;
}

int RunCli(const std::vector<std::string>& args)
{
    if (args.empty())
        return UsageError("", "no command given");
    // Only the first argument is checked here. A later --help is caught by AsksForHelp, and
    // --version after a subcommand is left to that subcommand.
    if (args[0] == "--help" || args[0] == "-h") {
        PrintHelp(std::cout);
        return 0;
    }
    if (args[0] == "--version") {
        std::cout << kProgramName << ' ' << kProgramVersion << '\n';
        return 0;
    }
    const Subcommand* command = Find(args[0]);
    if (!command)
        return UsageError("", "unknown command '" + args[0] + "'");
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (AsksForHelp(rest)) {
        std::cout << "usage: " << kProgramName << ' ' << command->usage << '\n';
        // The radio options text is added only for commands whose usage offers --type, so `ports
        // --help` prints its usage line alone.
        if (std::string_view(command->usage).find("--type") != std::string_view::npos)
            std::cout << kRadioOptionsHelp;
        return 0;
    }
    // The subcommand gets the arguments without its own name.
    return command->run(rest);
}

}  // namespace larkspur::cli
