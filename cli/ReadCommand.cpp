#include "cli/ReadCommand.h"

#include <iostream>

#include "model/document/ChannelFile.h"
#include "model/session/DocumentSession.h"
#include "cli/BackupsCommand.h"
#include "cli/DocumentLoad.h"
#include "cli/RadioTransfer.h"

namespace larkspur::cli {

int RunRead(const std::vector<std::string>& args)
{
    CliArgs parsed;
    DocumentSession session;
    if (const int usage = ParseDocumentArgs("read", args, 1, "OUT.lkp", parsed, session,
                                            {"--port", "--speed", "--mode", "--base"}))
        return usage;
    if (const int usage = CheckLinkOptions("read", parsed))
        return usage;
    const std::string& outPath = parsed.positional[0];
    const std::string base = parsed.Option("--base", "");
    // Both files are checked before the radio is spoken to.
    if (!HasChannelFileExtension(outPath)) {
        std::cerr << kFileOpenError << '\n';
        return kFailureExit;
    }
    if (!base.empty()) {
        if (const FileResult opened = session.Open(base, OpenMenus::AsHeld); !opened.Done()) {
            std::cerr << opened.Report() << '\n';
            return kFailureExit;
        }
    }
    // The read fills a copy, which becomes the document in one step when it completed.
    const std::string typeBefore = session.document().RadioType();
    Document read = session.ReadCopy();
    if (const int failed = RunRadioTransfer(TransferKind::Read, parsed, read))
        return failed;
    // The radio as it was read is kept first; a backup that cannot be written says why and no more.
    if (ReadBackupsWanted())
        ReportBackup(KeepBackup(read, ModeOption(parsed), false, BackupFolder(), LocalNow()));
    session.BeginRead();
    session.ApplyRead(read, typeBefore);
    std::cout << "Radio type: " << session.document().RadioType() << std::endl;
    if (const FileResult saved = session.Save(outPath); !saved.Done()) {
        std::cerr << saved.Report() << '\n';
        return kFailureExit;
    }
    return 0;
}

}  // namespace larkspur::cli
