/*
 * Keeps each radio read as a channel file in a per-user backup folder. The file name records when
 * it was made, the radio type, the transfer mode and an optional before-write mark, and
 * ParseBackupFileName reads these back. KeepBackup builds the name with BackupFileName and adds
 * -2, -3 … when that name is taken. It writes the document with its comment cleared, then calls
 * PruneBackups, which removes backups that are too old or over the total size and spares the new
 * file. ListBackups lists only the names that parse, newest first; OpenBackup and
 * BackupChannelsInUse reopen such a file as a document.
 */
#include "model/backup/RadioBackups.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "model/document/FileReplace.h"

namespace larkspur {

namespace fs = std::filesystem;

namespace {

// The optional fifth part of a name, which marks a backup kept just before a write to the radio.
constexpr std::string_view kBeforeWrite = "before-write";
// The name's radio type when the radio's own had no letter or digit.
constexpr char kUnknownType[] = "unknown";

// "2026-12-13_19-35-12".
std::string NamePart(const LocalDateTime& t)
{
    // The text is 19 characters plus the NUL. snprintf truncates rather than overflowing if a
    // field is wider than expected, for example a year above 9999.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d-%02d-%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

// The inverse of ModeWord. A word that no mode uses gives nullopt, which makes the whole name
// unreadable.
std::optional<TransferMode> ModeOfWord(std::string_view word)
{
    for (const TransferMode mode : {TransferMode::All, TransferMode::Memory, TransferMode::Menu})
        if (word == ModeWord(mode))
            return mode;
    return std::nullopt;
}

// Empty parts are kept, for example "a__b" gives {"a", "", "b"} and "" gives {""}. This keeps the
// part counts checked by the callers exact.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// One to three digits, or nothing.
std::optional<int> Number(std::string_view text)
{
    // Three digits at most, so stoi cannot overflow. This also covers every suffix KeepBackup can
    // make, since those stop below 1000.
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(std::string(text));
}

// Fixed-width digits, or nothing.
std::optional<int> Digits(std::string_view text, std::size_t width)
{
    // The width must match exactly: Digits("07", 2) is 7, while "7" or "007" give nullopt.
    if (text.size() != width || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    for (const char c : text)
        value = value * 10 + (c - '0');
    return value;
}

// "2026-12-13" and "19-35-12".
std::optional<LocalDateTime> ParseDateTime(std::string_view date, std::string_view time)
{
    // Splits "2026-12-13" into year, month and day, and "19-35-12" into hour, minute and second;
    // any other shape gives nullopt.
    const auto d = Split(date, '-');
    const auto t = Split(time, '-');
    if (d.size() != 3 || t.size() != 3)
        return std::nullopt;
    const auto year = Digits(d[0], 4), month = Digits(d[1], 2), day = Digits(d[2], 2);
    const auto hour = Digits(t[0], 2), minute = Digits(t[1], 2), second = Digits(t[2], 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    const LocalDateTime made{*year, *month, *day, *hour, *minute, *second};
    const std::chrono::year_month_day ymd{std::chrono::year(made.year), std::chrono::month(unsigned(made.month)),
                                          std::chrono::day(unsigned(made.day))};
    // ok() rejects dates that do not exist, such as month 13 or the 30th of February. Seconds up
    // to 60 are accepted, which allows a leap second.
    if (!ymd.ok() || made.hour > 23 || made.minute > 59 || made.second > 60)
        return std::nullopt;
    return made;
}

// Equal times are ordered by file name, so the order is total and the same on every listing.
bool IsOlder(const BackupEntry& a, const BackupEntry& b)
{
    const auto at = a.made.Seconds(), bt = b.made.Seconds();
    return at != bt ? at < bt : a.fileName < b.fileName;
}

}  // namespace

// Counts days since 1970-01-01 and adds the time of day, reading the local fields as if they were
// UTC. For example, 1970-01-02 00:00:01 gives 86401. The value is only used for differences, where
// this reading is enough.
std::int64_t LocalDateTime::Seconds() const
{
    const std::chrono::sys_days days{std::chrono::year_month_day{
        std::chrono::year(year), std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day))}};
    return std::int64_t(days.time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 + second;
}

std::string LocalDateTime::Text() const
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

LocalDateTime LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (const std::tm* local = std::localtime(&now))  // the program reads the clock on one thread only
        parts = *local;
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

// XDG_DATA_HOME is used only if it is an absolute path, and HOME only if it is not empty. For
// example, HOME=/home/u gives /home/u/.local/share/NORVELL/LARKSPUR/backups. If neither is usable,
// the empty result makes KeepBackup report kNoBackupFolderReason.
std::string BackupFolder()
{
    const fs::path tail = fs::path("NORVELL") / "LARKSPUR" / "backups";
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return (fs::path(data) / tail).string();
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return (fs::path(home) / ".local" / "share" / tail).string();
    return {};
}

// TransferMode::All, and any value outside the enum, gives "all".
std::string_view ModeWord(TransferMode mode)
{
    switch (mode) {
    case TransferMode::Memory: return "memory";
    case TransferMode::Menu: return "menu";
    case TransferMode::All: break;
    }
    return "all";
}

// Keeps only the letters and digits of the radio type, so an '_' in it cannot add a part to the
// name. For example, "AB-12" read for memory before a write becomes
// "2026-12-13_19-35-12_AB12_memory_before-write" followed by the extension.
std::string BackupFileName(const LocalDateTime& made, std::string_view radioType, TransferMode mode,
                           bool beforeWrite)
{
    std::string type;
    for (const char c : radioType)
        if (std::isalnum(static_cast<unsigned char>(c)))
            type += c;
    if (type.empty())
        type = kUnknownType;
    std::string name = NamePart(made) + "_" + type + "_" + std::string(ModeWord(mode));
    if (beforeWrite)
        name += "_" + std::string(kBeforeWrite);
    return name + kChannelFileExtension;
}

std::optional<BackupEntry> ParseBackupFileName(std::string_view fileName)
{
    const std::string_view extension = kChannelFileExtension;
    if (!fileName.ends_with(extension))
        return std::nullopt;
    // The name splits into the date, the time, the type, the mode and, optionally, the
    // before-write mark.
    auto parts = Split(fileName.substr(0, fileName.size() - extension.size()), '_');
    if (parts.size() != 4 && parts.size() != 5)
        return std::nullopt;
    // A second backup of the same second carries "-2", "-3" ... at the end of its last part.
    std::string_view& last = parts.back();
    // The suffix is stripped only when what comes before the dash is a mode word or the
    // before-write mark. So "memory-3" becomes "memory", while "before-write" is left whole,
    // because "write" is not a number.
    if (const auto dash = last.rfind('-'); dash != std::string_view::npos && Number(last.substr(dash + 1)) &&
                                           (ModeOfWord(last.substr(0, dash)) || last.substr(0, dash) == kBeforeWrite))
        last = last.substr(0, dash);
    const auto made = ParseDateTime(parts[0], parts[1]);
    const auto mode = ModeOfWord(parts[3]);
    // A name with an empty type part is rejected, even though it has the right number of parts.
    if (!made || !mode || parts[2].empty())
        return std::nullopt;
    if (parts.size() == 5 && parts[4] != kBeforeWrite)
        return std::nullopt;
    BackupEntry entry;
    entry.fileName = std::string(fileName);
    entry.made = *made;
    entry.radioType = std::string(parts[2]);
    entry.mode = *mode;
    entry.beforeWrite = parts.size() == 5;
    return entry;
}

// A missing or unreadable folder gives an empty list. Entries that are not regular files, and
// names that do not parse, are skipped.
std::vector<BackupEntry> ListBackups(const std::string& folder)
{
    std::vector<BackupEntry> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError))
            continue;
        auto entry = ParseBackupFileName(it->path().filename().string());
        if (!entry)
            continue;
        entry->path = it->path().string();
        entry->bytes = it->file_size(fileError);
        out.push_back(std::move(*entry));
    }
    // The comparator has its arguments swapped, so the newest backup comes first.
    std::sort(out.begin(), out.end(), [](const BackupEntry& a, const BackupEntry& b) { return IsOlder(b, a); });
    return out;
}

// Walks from the oldest backup to the newest. The kept file is never removed, but its bytes still
// count toward the total. Each removal lowers the total. For example, with maxBytes 100 and three
// files of 40 bytes each, only the oldest file goes for size, leaving 80 bytes. A removal that
// fails leaves its bytes counted.
std::vector<std::string> PruneBackups(const std::string& folder, const LocalDateTime& now, const std::string& keep,
                                      BackupLimits limits)
{
    std::vector<BackupEntry> backups = ListBackups(folder);
    std::uint64_t total = 0;
    for (const BackupEntry& backup : backups)
        total += backup.bytes;
    std::vector<std::string> removed;
    const auto remove = [&](const BackupEntry& backup) {
        std::error_code ec;
        if (fs::remove(backup.path, ec)) {
            removed.push_back(backup.path);
            total -= backup.bytes;
        }
    };
    // Oldest first.
    for (auto it = backups.rbegin(); it != backups.rend(); ++it) {
        if (it->path == keep)
            continue;
        // The age limit is strict: a backup exactly maxAge old stays.
        const bool tooOld = now.Seconds() - it->made.Seconds() > limits.maxAge.count();
        if (tooOld || total > limits.maxBytes)
            remove(*it);
    }
    return removed;
}

BackupResult KeepBackup(const Document& read, TransferMode mode, bool beforeWrite, const std::string& folder,
                        const LocalDateTime& now, FileSystemCalls& calls)
{
    if (folder.empty())
        return {{}, Say(kNoBackupFolderReason)};
    std::error_code ec;
    // create_directories succeeds when the folder already exists.
    fs::create_directories(folder, ec);
    if (ec)
        return {{}, Say(kBackupFolderNotMadeReason, {Plain(folder), Plain(ec.message())})};
    const std::string name = BackupFileName(now, read.RadioType(), mode, beforeWrite);
    fs::path path = fs::path(folder) / name;
    // A backup of the same second keeps its name; the new one takes the next number.
    for (int n = 2; fs::exists(path, ec) && n < 1000; ++n)
        path = fs::path(folder) / (name.substr(0, name.size() - 4) + "-" + std::to_string(n) + kChannelFileExtension);
    // Only the copy's comment is cleared, so the backup holds the radio's data alone and the
    // caller's document is not changed.
    Document copy = read;
    copy.SetComment("");
    // On a failed write, the reason names the path that was tried, and nothing is pruned.
    if (const std::error_code failure = ReplaceFileContents(path.string(), ChannelFileText(copy), calls))
        return {{}, SaveFailureReason(failure, path.string())};
    // Pruning runs only after the new file is written, and it spares that file. The list of
    // removed files is not used.
    PruneBackups(folder, now, path.string());
    return {path.string(), {}};
}

// The file is opened onto a copy of the current document, and out is assigned only after that
// succeeds. A failed open leaves out untouched.
FileResult OpenBackup(const BackupEntry& backup, const Document& current, Document& out)
{
    Document file = current;
    if (FileResult opened = OpenDocument(file, backup.path, OpenMenus::AsHeld); !opened.Done())
        return opened;
    out = current;
    // A memory backup replaces only the channels, a menu backup only the menus, and a backup of
    // all replaces both.
    if (backup.mode != TransferMode::Menu)
        out.channels = file.channels;
    if (backup.mode != TransferMode::Memory)
        out.menus = file.menus;
    // A backup named with the placeholder type leaves the current document's radio type as it was.
    if (backup.radioType != kUnknownType)
        out.SetRadioType(backup.radioType);
    return {};
}

// A file that cannot be opened counts as 0 channels in use, the same as an empty backup.
int BackupChannelsInUse(const BackupEntry& backup)
{
    Document file;
    if (!OpenDocument(file, backup.path, OpenMenus::AsHeld).Done())
        return 0;
    int used = 0;
    for (int channel = 0; channel < kChannelCount; ++channel)
        used += file.channels.InUse(channel) ? 1 : 0;
    return used;
}

}  // namespace larkspur
