#pragma once
// What the Radio Backups window does with a backup: Open makes it the document as a read of the radio
// would have (after the save question; one step that Undo takes back), Compare With Document lists how
// the document differs from it in the parts its read brought.
#include "model/backup/RadioBackups.h"

namespace larkspur {

class DocumentSession;
class FileCommands;

class BackupCommands {
public:
    BackupCommands(DocumentSession& session, FileCommands& files) : session_(session), files_(files) {}

    // True when the backup became the document; false when the save question was cancelled or the file
    // could not be opened (its message shown).
    bool open(const BackupEntry& backup);
    void compare(const BackupEntry& backup);

private:
    DocumentSession& session_;
    FileCommands& files_;
};

}  // namespace larkspur
