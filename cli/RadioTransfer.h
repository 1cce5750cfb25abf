#pragma once
// What `read` and `write` share: the port and speed options, and running one transfer on the
// serial line with a progress bar, Ctrl-C as Cancel and the program's messages on standard error.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliArgs.h"
#include "model/radio/TransferMode.h"

namespace larkspur {
class Document;
}

namespace larkspur::cli {

inline constexpr int kFailureExit = 1;
inline constexpr int kCancelledExit = 130;  // as a shell reports a run ended by Ctrl-C

// The options every radio subcommand takes besides the document's.
inline constexpr std::string_view kLinkOptionNames[] = {"--port", "--speed", "--mode"};

// Checks --port (required: COM1..COM20 or a device path), --speed and --mode; returns 0, or prints the
// usage hint and returns the usage exit.
int CheckLinkOptions(std::string_view command, const CliArgs& parsed);

// The --speed values a usage line offers ("9600|19200|38400|57600"): the port menu's speeds, or "BPS"
// in a build without the serial link.
std::string SpeedChoices();

// A verification is a read of what a write put into the radio, shown as a check of its own; a backup
// is the read of what a write is about to replace.
enum class TransferKind { Read, Write, Verify, Backup };

// Whether a completed read is kept as a backup (the user's setting; on unless turned off).
bool ReadBackupsWanted();

// The part --mode names (all when it is not given).
TransferMode ModeOption(const CliArgs& parsed);

// The channel --from names (000 to 299, leading zeros or not); nothing when it is not given or names
// no channel.
std::optional<int> FromOption(const CliArgs& parsed);

// Runs the transfer of --mode on `doc` (a read or verification fills it) on the port and speed of `parsed`; returns 0 when it completed, kCancelledExit
// after Ctrl-C, kFailureExit after a failure (whose message has been printed).
int RunRadioTransfer(TransferKind kind, const CliArgs& parsed, Document& doc);

// `--yes` is a flag without a value: removed from `args`; true when it was there.
bool TakeFlag(std::vector<std::string>& args, std::string_view flag);

}  // namespace larkspur::cli
