/*
 * Implements the FileSystemCalls methods mostly with POSIX calls on paths or open descriptors,
 * each failure turned into a std::error_code in the generic category. Reads and writes use pread
 * and pwrite at explicit offsets and retry on EINTR, so they never depend on the descriptor's
 * position. Remove and FlushFolderOf discard their errors. PlatformFileSystem hands out one shared
 * instance.
 */
#include "model/document/FileSystemCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

namespace larkspur {
namespace {

// Read right after the failing call, before anything else can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// For calls that return 0 on success and -1 with errno set on failure.
std::error_code Result(int returned) { return returned == 0 ? std::error_code() : LastError(); }

}  // namespace

std::error_code FileSystemCalls::Inspect(const std::string& path, PathFacts& facts)
{
    facts = {};
    struct stat status {};
    // lstat describes a symbolic link itself, which lets FollowLinks walk the chain one hop at a
    // time.
    if (::lstat(path.c_str(), &status) != 0)
        return LastError();
    facts.exists = true;
    facts.regularFile = S_ISREG(status.st_mode);
    facts.folder = S_ISDIR(status.st_mode);
    facts.symbolicLink = S_ISLNK(status.st_mode);
    facts.hardLinks = status.st_nlink;
    facts.size = static_cast<std::uint64_t>(status.st_size);
    facts.owner = status.st_uid;
    facts.group = status.st_gid;
    // Keeps the permission bits with set-user-ID, set-group-ID and sticky, dropping the file-type
    // bits: a regular file with 0100644 gives 0644.
    facts.mode = status.st_mode & 07777;
    return {};
}

std::error_code FileSystemCalls::LinkTarget(const std::string& link, std::string& target)
{
    std::error_code ec;
    target = std::filesystem::read_symlink(link, ec).string();
    return ec;
}

std::error_code FileSystemCalls::CreateBeside(const std::string& target, bool modeOfNewFile, int& file,
                                              std::string& createdPath)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Names like "<target>.tmp482913", six random digits at most, with up to 100 tries before
        // giving up with file_exists.
        createdPath = target + ".tmp" + std::to_string(random() % 1000000);
        file =
            ::open(createdPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modeOfNewFile ? 0666 : 0600);
        if (file >= 0)
            return {};
        if (errno != EEXIST)
            return LastError();
    }
    return std::make_error_code(std::errc::file_exists);
}

std::error_code FileSystemCalls::OpenForUpdate(const std::string& path, int& file)
{
    file = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    return file >= 0 ? std::error_code() : LastError();
}

std::error_code FileSystemCalls::ReadAll(int file, std::uint64_t limit, std::string& bytes)
{
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::pread(file, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return LastError();
        if (got == 0)
            return {};
        // Checked before appending: a 70 MiB file against the 64 MiB limit fails once its total
        // would pass the limit, so at most limit bytes are held.
        if (bytes.size() + static_cast<std::uint64_t>(got) > limit)
            return std::make_error_code(std::errc::file_too_large);
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

std::error_code FileSystemCalls::Reserve(int file, std::uint64_t size)
{
    // posix_fallocate returns the error number instead of setting errno.
    const int failed = ::posix_fallocate(file, 0, static_cast<off_t>(size));
    return failed == 0 ? std::error_code() : std::error_code(failed, std::generic_category());
}

std::error_code FileSystemCalls::WriteAt(int file, std::uint64_t offset, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::pwrite(file, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return LastError();
        // A write that makes no progress would loop forever, so it is reported as a full disk.
        if (put == 0)
            return std::make_error_code(std::errc::no_space_on_device);
        bytes.remove_prefix(static_cast<std::size_t>(put));
        offset += static_cast<std::uint64_t>(put);
    }
    return {};
}

std::error_code FileSystemCalls::Truncate(int file, std::uint64_t size)
{
    return Result(::ftruncate(file, static_cast<off_t>(size)));
}

std::error_code FileSystemCalls::Flush(int file) { return Result(::fsync(file)); }

std::error_code FileSystemCalls::SetOwner(int file, unsigned owner, unsigned group)
{
    return Result(::fchown(file, owner, group));
}

std::error_code FileSystemCalls::SetMode(int file, unsigned mode)
{
    return Result(::fchmod(file, static_cast<mode_t>(mode)));
}

std::error_code FileSystemCalls::Close(int file) { return Result(::close(file)); }

std::error_code FileSystemCalls::Rename(const std::string& from, const std::string& to)
{
    return Result(::rename(from.c_str(), to.c_str()));
}

void FileSystemCalls::Remove(const std::string& path) { ::unlink(path.c_str()); }

void FileSystemCalls::FlushFolderOf(const std::string& path)
{
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty())
        folder = ".";
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

FileSystemCalls& PlatformFileSystem()
{
    // A function-local static is built once on first use, so every default argument shares it.
    static FileSystemCalls calls;
    return calls;
}

}  // namespace larkspur
