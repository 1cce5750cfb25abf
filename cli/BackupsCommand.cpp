/*
 * Lists the backups the program keeps, one line each on standard output, and reports on standard
 * error whether a backup was kept. RunBackups takes the folder from BackupFolder, its entries from
 * ListBackups, and formats each entry with BackupLine.
 */
#include "cli/BackupsCommand.h"

#include <iostream>

#include "cli/Subcommands.h"

namespace larkspur::cli {

std::string BackupLine(const BackupEntry& backup)
{
    // A menus-only backup gives no channel count; every other mode counts its channels in use.
    const std::string channels = backup.mode == TransferMode::Menu
                                     ? "menus only"
                                     : std::to_string(BackupChannelsInUse(backup)) + " channels";
    return backup.made.Text() + "  " + backup.radioType + "  " + std::string(ModeWord(backup.mode)) + "  " +
           channels + "  " + (backup.beforeWrite ? "write followed" : "no write") + "  " + backup.path;
}

void ReportBackup(const BackupResult& kept)
{
    if (kept.Done())
        std::cerr << "Backup: " << kept.path << '\n';
    else
        std::cerr << "No backup was kept: " << English(kept.reason) << '\n';
}

int RunBackups(const std::vector<std::string>& args)
{
    if (!args.empty())
        return UsageError("backups", "backups takes no arguments");
    const std::string folder = BackupFolder();
    const std::vector<BackupEntry> backups = ListBackups(folder);
    if (backups.empty()) {
        // An empty folder is named as "the data folder". Having no backups is not an error, so the
        // exit is 0.
        std::cerr << "No backups in " << (folder.empty() ? std::string("the data folder") : folder) << ".\n";
        return 0;
    }
    for (const BackupEntry& backup : backups)
        std::cout << BackupLine(backup) << '\n';
    std::cout << std::flush;
    // Exit 1 when writing or flushing standard output failed; the check comes after the flush so
    // that a failed buffered write is seen.
    return std::cout ? 0 : 1;
}

}  // namespace larkspur::cli
