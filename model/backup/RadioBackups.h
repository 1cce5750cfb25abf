#pragma once
// The copies of the radio the program keeps on its own: every read that completes, and the read made
// before a write when the user asks for one, saved as a channel file in a folder of the user's data
// ($XDG_DATA_HOME/NORVELL/LARKSPUR/backups, ~/.local/share/... by default). A backup is named by its
// date and time, the radio's type and what was read, so that the folder lists in the order the radio
// was read; the oldest go once they are older than a year or the folder holds more than 100 MB.
// A radio that was overwritten can always be put back from here.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/document/DocumentLifecycle.h"
#include "model/document/FileSystemCalls.h"
#include "model/radio/TransferMode.h"

namespace larkspur {

class Document;

// Back Up Before Writing: the write starts only once the radio was read into a backup and it was kept.
inline constexpr char kBackupReadFailed[] =
    "The write did not start: the radio could not be read into a backup. The radio was not changed.";
inline constexpr char kWriteNotStartedWithoutBackup[] =
    "The write did not start: no backup of the radio could be kept. The radio was not changed.";

// A date and time on the user's clock, to the second.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Seconds since 1970-01-01 00:00:00 of the same clock: for ages and order.
    std::int64_t Seconds() const;
    // "2026-12-13 19:35:12".
    std::string Text() const;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// Now, on the user's clock.
LocalDateTime LocalNow();

// What a backup holds and when it was made; most of it is in its name.
struct BackupEntry {
    std::string path;
    std::string fileName;  // "2026-12-13_19-35-12_600_all.lkp"
    LocalDateTime made;
    std::string radioType;
    TransferMode mode = TransferMode::All;
    bool beforeWrite = false;  // read before a write, which followed it
    std::uint64_t bytes = 0;
};

// How many backups the folder keeps at most.
struct BackupLimits {
    std::chrono::seconds maxAge = std::chrono::days(365);
    std::uint64_t maxBytes = 100ull * 1024 * 1024;
};

// The folder of the backups: $XDG_DATA_HOME/NORVELL/LARKSPUR/backups when XDG_DATA_HOME is an absolute
// path, else $HOME/.local/share/NORVELL/LARKSPUR/backups; "" when neither is known.
std::string BackupFolder();

// "all", "memory" or "menu": how a backup's name and larkspur-cli name what was read.
std::string_view ModeWord(TransferMode mode);

// "2026-12-13_19-35-12_600_all.lkp", "..._menu_before-write.lkp": the radio type cut to letters and
// digits ("unknown" when none are left).
std::string BackupFileName(const LocalDateTime& made, std::string_view radioType, TransferMode mode,
                           bool beforeWrite);
// The entry a file name stands for (path and bytes left empty); nothing for a name the program did not
// give, which the folder's listing and its pruning leave alone. A name that met an older backup of the
// same second carries "-2", "-3" before ".lkp".
std::optional<BackupEntry> ParseBackupFileName(std::string_view fileName);

// The backups in `folder`, newest first; none when the folder does not exist.
std::vector<BackupEntry> ListBackups(const std::string& folder);

// Removes the backups older than the limit's age, then the oldest while all of them together are
// larger than its size; never the backup `keep` (a path) just made. Returns the paths removed.
std::vector<std::string> PruneBackups(const std::string& folder, const LocalDateTime& now,
                                      const std::string& keep = {}, BackupLimits limits = {});

// Why no backup could be kept, beside the reasons of a failed save; the window translates them.
inline constexpr char kNoBackupFolderReason[] = "No folder for backups: neither XDG_DATA_HOME nor HOME is set.";
// %1 the folder, %2 the system's words.
inline constexpr char kBackupFolderNotMadeReason[] = "The folder \"%1\" cannot be made: %2.";

// What keeping a backup came to: its path, or why none was written.
struct [[nodiscard]] BackupResult {
    std::string path;  // the backup written; "" when it failed
    Sentence reason;   // why it failed, in the user's words ("Permission denied: ...")

    bool Done() const { return !path.empty(); }
};

// Keeps what a read brought (the channel file of `read`, its comment left out: the radio holds none)
// as a new backup in `folder`, made at `now`: the folder is made when missing, the file is written whole
// or not at all as a save writes, then the folder is pruned.
BackupResult KeepBackup(const Document& read, TransferMode mode, bool beforeWrite, const std::string& folder,
                        const LocalDateTime& now, FileSystemCalls& calls = PlatformFileSystem());

// A backup opened as the radio's contents: the parts its read brought (the channels, the menus or
// both) taken into a copy of `current`, as a read of them would; the comment stays. The document is
// untouched when the file cannot be opened.
FileResult OpenBackup(const BackupEntry& backup, const Document& current, Document& out);

// The channels in use of a backup (0 when it cannot be read).
int BackupChannelsInUse(const BackupEntry& backup);

}  // namespace larkspur
