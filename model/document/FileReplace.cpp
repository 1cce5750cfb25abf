#include "model/document/FileReplace.h"

#include <cerrno>
#include <filesystem>

namespace larkspur {
namespace {

// Symbolic links followed before the save gives up, as the system does.
constexpr int kMostLinkHops = 40;
// The largest old file written in place: its contents are held in memory until the new ones are whole.
constexpr std::uint64_t kLargestFileWrittenInPlace = 64ull << 20;

bool NotFound(const std::error_code& ec) { return ec == std::errc::no_such_file_or_directory; }

// The file that `path` names after every symbolic link on the way is followed; it need not exist.
std::error_code FollowLinks(const std::string& path, FileSystemCalls& calls, std::string& file,
                            PathFacts& facts)
{
    file = path;
    for (int hop = 0; hop < kMostLinkHops; ++hop) {
        if (const std::error_code ec = calls.Inspect(file, facts); ec) {
            facts = {};
            return NotFound(ec) ? std::error_code() : ec;
        }
        if (!facts.symbolicLink)
            return {};
        std::string target;
        if (const std::error_code ec = calls.LinkTarget(file, target))
            return ec;
        const std::filesystem::path next(target);
        file = next.is_absolute() ? target : (std::filesystem::path(file).parent_path() / next).string();
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

// The old file, open at `file`, written with `contents`. Until they are whole and on the disk its old
// contents are kept in memory, and any failure puts them back.
std::error_code WriteInPlace(int file, std::string_view contents, FileSystemCalls& calls)
{
    std::string before;
    std::error_code ec = calls.ReadAll(file, kLargestFileWrittenInPlace, before);
    if (!ec && contents.size() > before.size()) {
        // Room first: a full disk is found before a byte of the old contents is overwritten. A file
        // system that cannot reserve says so with another error, and the write goes on.
        ec = calls.Reserve(file, contents.size());
        if (ec == std::errc::no_space_on_device || ec == std::errc::file_too_large || ec.value() == EDQUOT ||
            ec == std::errc::io_error) {
            (void)calls.Truncate(file, before.size());
        } else {
            ec.clear();
        }
    }
    if (ec) {
        (void)calls.Close(file);
        return ec;
    }
    ec = calls.WriteAt(file, 0, contents);
    if (!ec && contents.size() < before.size())
        ec = calls.Truncate(file, contents.size());
    if (!ec)
        ec = calls.Flush(file);
    if (ec) {
        (void)calls.WriteAt(file, 0, before);
        (void)calls.Truncate(file, before.size());
        (void)calls.Flush(file);
    }
    const std::error_code closed = calls.Close(file);
    return ec ? ec : closed;
}

// The mode of the old file given to the new one. A bit the user may not set (set-group-ID of a group
// they are not in) is left off rather than failing the save.
void KeepMode(unsigned mode, int file, FileSystemCalls& calls)
{
    if (calls.SetMode(file, mode))
        (void)calls.SetMode(file, mode & 0777);
}

}  // namespace

std::error_code ReplaceFileContents(const std::string& path, std::string_view contents,
                                    FileSystemCalls& calls)
{
    if (path.empty())
        return std::make_error_code(std::errc::no_such_file_or_directory);
    std::string target;
    PathFacts old;
    if (const std::error_code ec = FollowLinks(path, calls, target, old))
        return ec;
    if (old.exists && old.folder)
        return std::make_error_code(std::errc::is_a_directory);
    if (old.exists && !old.regularFile)
        return std::make_error_code(std::errc::invalid_argument);

    int file = -1;
    if (old.exists && old.hardLinks > 1) {
        if (const std::error_code ec = calls.OpenForUpdate(target, file))
            return ec;
        return WriteInPlace(file, contents, calls);
    }

    std::string temp;
    if (const std::error_code ec = calls.CreateBeside(target, !old.exists, file, temp)) {
        // No new file in this folder: the old file, where the user may write it, is written itself.
        if (!old.exists || calls.OpenForUpdate(target, file))
            return ec;
        return WriteInPlace(file, contents, calls);
    }
    const auto discardTemp = [&] {
        (void)calls.Close(file);
        calls.Remove(temp);
    };
    if (old.exists) {
        if (calls.SetOwner(file, old.owner, old.group)) {
            // A new file would belong to this user: the old one keeps its owner where it can be written.
            int oldFile = -1;
            if (!calls.OpenForUpdate(target, oldFile)) {
                discardTemp();
                return WriteInPlace(oldFile, contents, calls);
            }
        }
        // Set after the owner, whose change clears set-user-ID and set-group-ID.
        KeepMode(old.mode, file, calls);
    }
    std::error_code ec = calls.WriteAt(file, 0, contents);
    if (!ec)
        ec = calls.Flush(file);
    if (ec) {
        discardTemp();
        return ec;
    }
    if ((ec = calls.Close(file)) || (ec = calls.Rename(temp, target))) {
        calls.Remove(temp);
        return ec;
    }
    calls.FlushFolderOf(target);
    return {};
}

}  // namespace larkspur
