#pragma once
// The file system as a save sees it: one virtual function for each call the save makes, so that a
// test can make any one of them fail (a disk that fills up half-way through a write, a folder that
// refuses a new file). The functions themselves are the platform's plain POSIX calls; this is the
// model's one file that speaks to the platform below the C++ library, because the owner and group of
// a file, a flush to the disk and a reservation of its space have no standard C++ form.
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace larkspur {

// What a save needs to know of a path; a symbolic link is described as itself, not followed.
struct PathFacts {
    bool exists = false;
    bool regularFile = false;
    bool folder = false;
    bool symbolicLink = false;
    std::uint64_t hardLinks = 0;
    std::uint64_t size = 0;
    unsigned owner = 0;
    unsigned group = 0;
    unsigned mode = 0;  // permission bits, with set-user-ID, set-group-ID and sticky
};

class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;

    virtual std::error_code Inspect(const std::string& path, PathFacts& facts);
    virtual std::error_code LinkTarget(const std::string& link, std::string& target);
    // Creates a new empty file with a name beside `target` that nothing has yet, open for writing.
    // `modeOfNewFile`: the user's default for a new file (0666 less the umask) when true, else 0600.
    virtual std::error_code CreateBeside(const std::string& target, bool modeOfNewFile, int& file,
                                         std::string& createdPath);
    // Opens an existing file for reading and writing, as it is.
    virtual std::error_code OpenForUpdate(const std::string& path, int& file);
    // The whole contents of an open file; refused past `limit` bytes.
    virtual std::error_code ReadAll(int file, std::uint64_t limit, std::string& bytes);
    // Makes sure the disk holds room for `size` bytes of the file before any byte is written.
    virtual std::error_code Reserve(int file, std::uint64_t size);
    virtual std::error_code WriteAt(int file, std::uint64_t offset, std::string_view bytes);
    virtual std::error_code Truncate(int file, std::uint64_t size);
    virtual std::error_code Flush(int file);
    virtual std::error_code SetOwner(int file, unsigned owner, unsigned group);
    virtual std::error_code SetMode(int file, unsigned mode);
    virtual std::error_code Close(int file);
    virtual std::error_code Rename(const std::string& from, const std::string& to);
    virtual void Remove(const std::string& path);
    // Flushes the folder that holds `path`, so that a rename in it is on the disk.
    virtual void FlushFolderOf(const std::string& path);
};

// The calls as the platform makes them.
FileSystemCalls& PlatformFileSystem();

}  // namespace larkspur
