#pragma once
// larkspur-cli backups: the radio's backups the program keeps, newest first, one line each with its
// file's path; and the line a read or a backup before a write leaves about the backup it kept.
#include <string>
#include <vector>

#include "model/backup/RadioBackups.h"

namespace larkspur::cli {

int RunBackups(const std::vector<std::string>& args);

// "2026-12-13 19:35:12  600  all  117 channels  no write  /home/ann/.local/share/.../x.lkp".
std::string BackupLine(const BackupEntry& backup);

// On standard error: "Backup: PATH", or "No backup was kept: REASON".
void ReportBackup(const BackupResult& kept);

}  // namespace larkspur::cli
