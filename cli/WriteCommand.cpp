/*
 * Carries out the write subcommand, from its arguments to an exit code. RunWrite takes out its own
 * flags, parses and checks the remaining options, and opens the file. It then asks for consent.
 * With --backup it reads the radio into a kept backup, and the write starts only if that succeeds.
 * It writes a copy of the document and, with --verify, reads the written part back and compares.
 * Usage faults return through UsageError. Other failures return kFailureExit. A failed transfer
 * returns its own code unchanged.
 */
#include "cli/WriteCommand.h"

#include <iostream>
#include <string>

#include <unistd.h>

#include "model/session/DocumentSession.h"
#include "cli/BackupsCommand.h"
#include "cli/DifferenceOutput.h"
#include "cli/DocumentLoad.h"
#include "cli/RadioTransfer.h"
#include "cli/Subcommands.h"
#include "model/document/Document.h"
#include "model/edit/RadioComparison.h"
#include "model/radio/TransferIo.h"

namespace larkspur::cli {

namespace {

// Only "y", "Y", "yes" or "Yes" count as consent. Any other answer, such as "YES" or an empty
// line, counts as a refusal, and so does end of input.
bool UserAgrees()
{
    // The question goes to standard error so standard output keeps only results. The flush makes
    // it appear before getline waits.
    std::cerr << kWriteQuestion << " [y/N] " << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer))
        return false;
    return answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes";
}

// Reads the written part back into a copy of what was written, as `read` reads the radio, and prints
// what differs: exit 0 when the radio holds what was written, 1 when anything differs or the
// read-back failed, 130 when it was cancelled.
int VerifyWrite(const CliArgs& parsed, const Document& written)
{
    // Starting from a copy leaves `written` untouched, so the comparison below sees exactly what
    // was sent.
    Document readBack = written;
    if (const int failed = RunRadioTransfer(TransferKind::Verify, parsed, readBack)) {
        std::cerr << kWriteNotVerified << '\n';
        return failed;
    }
    const std::vector<DocumentDifference> differences =
        CompareWithRadio(written, readBack, ModeOption(parsed));
    if (differences.empty()) {
        std::cout << kRadioHoldsWhatWasWritten << std::endl;
        // The exit code also depends on the state of the output stream. If printing the line
        // failed, the run ends with kFailureExit rather than 0.
        return std::cout ? 0 : kFailureExit;
    }
    PrintDifferences(differences, written);
    return kFailureExit;
}

// Reads the part about to be written into a backup; the write starts only once that backup is kept.
int BackUpBeforeWriting(const CliArgs& parsed, const Document& doc)
{
    // The copy gives the backup transfer the same document and mode as the write to follow, so the
    // backup covers the part about to be overwritten.
    Document radio = doc;
    if (const int failed = RunRadioTransfer(TransferKind::Backup, parsed, radio)) {
        std::cerr << kBackupReadFailed << '\n';
        return failed;
    }
    const BackupResult kept = KeepBackup(radio, ModeOption(parsed), true, BackupFolder(), LocalNow());
    ReportBackup(kept);
    // Whatever ReportBackup printed, a backup that was not done stops the command before any byte
    // is written.
    if (!kept.Done()) {
        std::cerr << kWriteNotStartedWithoutBackup << '\n';
        return kFailureExit;
    }
    return 0;
}

}  // namespace

int RunWrite(const std::vector<std::string>& given)
{
    // TakeFlag removes what it finds, and `given` is const, so the flags are taken out of a copy.
    std::vector<std::string> args = given;
    // These three flags are removed before parsing, so ParseDocumentArgs sees only the options in
    // its own list.
    const bool yes = TakeFlag(args, "--yes");
    const bool verify = TakeFlag(args, "--verify");
    const bool backup = TakeFlag(args, "--backup");
    CliArgs parsed;
    DocumentSession session;
    // A non-zero result is already the exit code, and a message has been printed.
    if (const int usage =
            ParseDocumentArgs("write", args, 1, "IN.lkp", parsed, session, {"--port", "--speed", "--mode", "--from"}))
        return usage;
    if (const int usage = CheckLinkOptions("write", parsed))
        return usage;
    // --from is checked only when given. Its value must parse as a channel, and a menu-mode write
    // refuses it.
    if (parsed.options.contains("--from")) {
        if (!FromOption(parsed))
            return UsageError("write", "--from takes a channel, 000 to 299");
        if (ModeOption(parsed) == TransferMode::Menu)
            return UsageError("write", "--from names a channel; a menu write has none");
    }
    const bool terminal = ::isatty(STDIN_FILENO) == 1;
    // Without a terminal no question can be asked, so the command refuses before touching the file
    // or the radio.
    if (!yes && !terminal)
        return UsageError("write", "without a terminal to ask on, --yes is needed");
    if (const FileResult opened = session.Open(parsed.positional[0], OpenMenus::AsHeld);
        !opened.Done()) {
        std::cerr << opened.Report() << '\n';
        return kFailureExit;
    }
    // The question comes only after the file has opened, so a bad file never prompts. A "no" ends
    // the run with kFailureExit.
    if (!yes && !UserAgrees())
        return kFailureExit;
    // The backup runs after consent and before the write, so a declined write never reads the
    // radio.
    if (backup) {
        if (const int failed = BackUpBeforeWriting(parsed, session.document()))
            return failed;
    }
    // The transfer takes a non-const document, so it gets a copy. Verification then compares
    // against this copy as the write left it.
    Document written = session.document();
    if (const int failed = RunRadioTransfer(TransferKind::Write, parsed, written))
        return failed;
    // Without --verify, a write that succeeded ends with 0.
    return verify ? VerifyWrite(parsed, written) : 0;
}

}  // namespace larkspur::cli
