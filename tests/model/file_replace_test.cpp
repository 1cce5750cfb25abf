/*
 * Tests ReplaceFileContents against a scratch folder. Each test sets up files, links, owners,
 * modes or a full disk, calls the function, then checks the bytes held, the inode, owner, mode and
 * the folder listing. A save that fails must leave the old bytes and no stray entry behind. Small
 * helpers read, write, stat and list files, and Holds reports only where two long texts part.
 * FailingCalls overrides the FileSystemCalls hooks so that one chosen step fails, which lets each
 * failure path be checked without a faulty disk. Tests that need root, another user or a tmpfs
 * mount skip themselves where the process cannot have them.
 */
#include "model/document/FileReplace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "tests/support/OtherUser.h"
#include "tests/support/ScratchFolderTest.h"

namespace larkspur {
namespace {

namespace fs = std::filesystem;
using test::AsOtherUser;
using test::kOtherGroup;
using test::kOtherUser;

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // The stream-buffer iterators hand back every byte as stored, including the \r\n pairs that
    // Contents writes.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the file holds exactly `expected`; told short, as the texts are long.
::testing::AssertionResult Holds(const fs::path& path, const std::string& expected)
{
    const std::string held = Read(path);
    if (held == expected)
        return ::testing::AssertionSuccess();
    // at ends as the length of the common prefix: held "abcX" against expected "abcY" gives 3, and
    // a held text that is a prefix of the expected one stops at held.size().
    std::size_t at = 0;
    while (at < held.size() && at < expected.size() && held[at] == expected[at])
        ++at;
    return ::testing::AssertionFailure() << path << " holds " << held.size() << " bytes, not "
                                         << expected.size() << ", differing from byte " << at;
}

void Write(const fs::path& path, const std::string& bytes)
{
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the caller reads, links or chowns it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct stat Stat(const fs::path& path)
{
    struct stat status {};
    // lstat describes a symbolic link itself rather than the file it names; a failure is recorded
    // but the zeroed struct is still returned.
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status;
}

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    // Only direct entries are listed; tests compare the set to catch temporary files left beside
    // the target.
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A channel file's worth of text, distinct for each `mark`.
std::string Contents(char mark, std::size_t size)
{
    std::string text;
    while (text.size() < size)
        text += std::string("0000") + mark + "145650000200000000000000000000000\r\n";
    // Cutting to the exact size may end the text part-way through a line, which the size arguments
    // rely on.
    text.resize(size);
    return text;
}

class FileReplaceTest : public test::ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        // 0755 lets another user walk into the scratch folder, which the test run through
        // AsOtherUser needs to reach shared/.
        fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    }
};

TEST_F(FileReplaceTest, SymbolicLinksStayAndTheFilesTheyNameAreWritten)
{
    fs::create_directory(folder_ / "real");
    const fs::path target = folder_ / "real" / "list.lkp";
    Write(target, "old");
    // A relative link target is resolved from the folder holding the link, not from the working
    // directory.
    fs::create_symlink("real/list.lkp", folder_ / "link.lkp");  // relative to the link's folder
    fs::create_symlink(folder_ / "link.lkp", folder_ / "chain.lkp");
    // The dangling link names a file that does not exist yet; the save must create it in real/ and
    // keep the link.
    fs::create_symlink("real/new.lkp", folder_ / "dangling.lkp");

    const struct {
        const char* link;
        fs::path written;
    } cases[] = {
        {"link.lkp", target},
        {"chain.lkp", target},
        {"dangling.lkp", folder_ / "real" / "new.lkp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const std::string contents = Contents(c.link[0], 3000);
        // An error_code converts to true only on error, so ASSERT_FALSE means the save succeeded.
        ASSERT_FALSE(ReplaceFileContents((folder_ / c.link).string(), contents));
        EXPECT_TRUE(fs::is_symlink(folder_ / c.link));
        EXPECT_TRUE(Holds(c.written, contents));
    }
    EXPECT_EQ(fs::read_symlink(folder_ / "link.lkp"), "real/list.lkp");
    // Only the two named files exist in real/, so no temporary file is left after the three saves.
    EXPECT_EQ(Names(folder_ / "real"), (std::set<std::string>{"list.lkp", "new.lkp"}));

    // A link naming itself can never resolve, so the save must stop with
    // too_many_symbolic_link_levels.
    fs::create_symlink("loop.lkp", folder_ / "loop.lkp");
    EXPECT_EQ(ReplaceFileContents((folder_ / "loop.lkp").string(), "x"),
              std::errc::too_many_symbolic_link_levels);
}

TEST_F(FileReplaceTest, AFileWithMoreThanOneHardLinkIsWrittenInPlace)
{
    const fs::path first = folder_ / "a.lkp", second = folder_ / "b.lkp";
    // Against the 2000-byte old text, 5000 makes the file grow and 100 makes it shrink, so both
    // in-place paths are run.
    for (const std::size_t size : {5000u, 100u}) {  // longer, then shorter than what it replaces
        SCOPED_TRACE(size);
        // The link from the previous round is removed first, because create_hard_link fails when
        // its target name exists.
        fs::remove(second);
        Write(first, Contents('1', 2000));
        fs::create_hard_link(first, second);
        const ino_t inode = Stat(first).st_ino;
        const std::string contents = Contents('2', size);
        ASSERT_FALSE(ReplaceFileContents(first.string(), contents));
        EXPECT_TRUE(Holds(second, contents));
        // An unchanged inode and link count show the file was written where it stood, so the other
        // name sees the new text.
        EXPECT_EQ(Stat(first).st_ino, inode);
        EXPECT_EQ(Stat(first).st_nlink, 2u);
        EXPECT_EQ(Names(folder_), (std::set<std::string>{"a.lkp", "b.lkp"}));
    }
}

TEST_F(FileReplaceTest, TheReplacedFilesOwnerGroupAndModeAreKept)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another owner";
    const fs::path target = folder_ / "list.lkp";
    // 0444 is a file its owner cannot write and 02664 carries the setgid bit, which the 07777 mask
    // below keeps in the comparison.
    for (const mode_t mode : {0640u, 0604u, 0444u, 02664u}) {
        SCOPED_TRACE(mode);
        Write(target, "old");
        ASSERT_EQ(chown(target.c_str(), 1234, 5678), 0);
        ASSERT_EQ(chmod(target.c_str(), mode), 0);
        const ino_t inode = Stat(target).st_ino;
        ASSERT_FALSE(ReplaceFileContents(target.string(), "new"));
        const struct stat after = Stat(target);
        // A new inode shows the file was replaced, so the owner and mode had to be copied over.
        EXPECT_NE(after.st_ino, inode) << "replaced by a new file";
        EXPECT_EQ(after.st_uid, 1234u);
        EXPECT_EQ(after.st_gid, 5678u);
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_TRUE(Holds(target, "new"));
    }
    // A new file gets the user's default mode, as any program's would.
    const mode_t mask = umask(022);
    ASSERT_FALSE(ReplaceFileContents((folder_ / "fresh.lkp").string(), "new"));
    umask(mask);
    EXPECT_EQ(Stat(folder_ / "fresh.lkp").st_mode & 07777, 0644u);
}

// As another user than root: a folder they may not write, a file that belongs to someone else.
TEST_F(FileReplaceTest, WhereNoNewFileCanTakeTheOldOnesPlaceTheOldFileIsWritten)
{
    const struct {
        const char* what;
        unsigned folderOwner;
        unsigned fileOwner;
        mode_t fileMode;
        std::size_t newSize;
        std::errc expected;  // std::errc{} for a save that succeeds
    } cases[] = {
        {"folder not theirs, file theirs, longer text", 0, kOtherUser, 0644, 6000, std::errc{}},
        {"folder not theirs, file theirs, shorter text", 0, kOtherUser, 0600, 300, std::errc{}},
        {"folder theirs, file root's but writable", kOtherUser, 0, 0666, 6000, std::errc{}},
        {"neither theirs", 0, 0, 0644, 6000, std::errc::permission_denied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path shared = folder_ / "shared";
        fs::remove_all(shared);
        fs::create_directory(shared);
        const fs::path target = shared / "list.lkp";
        const std::string old = Contents('1', 2000);
        Write(target, old);
        // An owner of 0 makes the folder or file root's, so the other user cannot write the folder
        // under 0755 nor the file under 0644.
        ASSERT_EQ(chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(chmod(shared.c_str(), 0755), 0);
        ASSERT_EQ(chown(target.c_str(), c.fileOwner, c.fileOwner), 0);
        ASSERT_EQ(chmod(target.c_str(), c.fileMode), 0);
        const ino_t inode = Stat(target).st_ino;
        const std::string contents = Contents('2', c.newSize);

        // AsOtherUser gives no value when the process cannot switch users; the lambda returns the
        // message text, so the error is compared by message.
        const std::optional<std::string> error =
            AsOtherUser([&] { return ReplaceFileContents(target.string(), contents).message(); });
        // GTEST_SKIP ends the whole test here, not just this case.
        if (!error)
            GTEST_SKIP() << "this process cannot run as the user nobody";
        EXPECT_EQ(*error, std::make_error_code(c.expected).message());
        EXPECT_TRUE(Holds(target, c.expected == std::errc{} ? contents : old));
        const struct stat after = Stat(target);
        // In every case, failed ones included, the inode, owner and mode stay, so the old file was
        // written where it stood.
        EXPECT_EQ(after.st_ino, inode);
        EXPECT_EQ(after.st_uid, c.fileOwner);
        EXPECT_EQ(after.st_mode & 07777, c.fileMode);
        EXPECT_EQ(Names(shared), std::set<std::string>{"list.lkp"});
    }
}

TEST_F(FileReplaceTest, AFullDiskLeavesTheOldFileWhole)
{
    const fs::path disk = folder_ / "disk";
    fs::create_directory(disk);
    // A 64k tmpfs is small enough for FillUp to exhaust; mount.mounted() reports whether the mount
    // worked.
    test::ScratchMount mount(disk, "size=64k");
    if (!mount.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    const std::string old = Contents('1', 9000);
    Write(disk / "a.lkp", old);
    Write(disk / "b.lkp", old);
    // The second link sends b.lkp down the in-place path, while a.lkp, with one link, goes by a
    // new file.
    fs::create_hard_link(disk / "b.lkp", disk / "b2.lkp");
    test::FillUp(disk);
    // a.lkp goes the way of a new file beside it, b.lkp (two links) is written in place.
    for (const char* name : {"a.lkp", "b.lkp"}) {
        SCOPED_TRACE(name);
        // 16000 bytes need more room than the 9000 already held, so each save must run out of
        // space.
        const std::error_code ec = ReplaceFileContents((disk / name).string(), Contents('2', 16000));
        EXPECT_EQ(ec, std::errc::no_space_on_device) << ec.message();
        EXPECT_TRUE(Holds(disk / name, old));
        EXPECT_EQ(Names(disk), (std::set<std::string>{"a.lkp", "b.lkp", "b2.lkp", "filler"}));
    }
}

// The platform's calls, with one step made to fail; a write that fails does so half-way.
class FailingCalls : public FileSystemCalls {
public:
    // Create, Reserve, ReserveUnsupported and Rename fail on every call; Write, Truncate and Flush
    // fail only once, through failed_.
    enum class Step { None, Create, Reserve, Write, Truncate, Flush, Rename, ReserveUnsupported };
    explicit FailingCalls(Step step) : step_(step) {}

    std::error_code CreateBeside(const std::string& target, bool modeOfNewFile, int& file,
                                 std::string& createdPath) override
    {
        if (step_ == Step::Create)
            return std::make_error_code(std::errc::permission_denied);
        return FileSystemCalls::CreateBeside(target, modeOfNewFile, file, createdPath);
    }
    std::error_code Reserve(int file, std::uint64_t size) override
    {
        if (step_ == Step::Reserve)
            return std::make_error_code(std::errc::no_space_on_device);
        if (step_ == Step::ReserveUnsupported)
            return std::make_error_code(std::errc::operation_not_supported);
        return FileSystemCalls::Reserve(file, size);
    }
    std::error_code WriteAt(int file, std::uint64_t offset, std::string_view bytes) override
    {
        // Half the bytes are written before the error, so the file really holds a mix of new and
        // old text when the failure is reported.
        if (step_ == Step::Write && !failed_) {
            failed_ = true;
            (void)FileSystemCalls::WriteAt(file, offset, bytes.substr(0, bytes.size() / 2));
            return std::make_error_code(std::errc::io_error);
        }
        return FileSystemCalls::WriteAt(file, offset, bytes);
    }
    std::error_code Truncate(int file, std::uint64_t size) override
    {
        if (step_ == Step::Truncate && !failed_) {
            failed_ = true;
            return std::make_error_code(std::errc::io_error);
        }
        return FileSystemCalls::Truncate(file, size);
    }
    std::error_code Flush(int file) override
    {
        if (step_ == Step::Flush && !failed_) {
            failed_ = true;
            return std::make_error_code(std::errc::io_error);
        }
        return FileSystemCalls::Flush(file);
    }
    std::error_code Rename(const std::string& from, const std::string& to) override
    {
        if (step_ == Step::Rename)
            return std::make_error_code(std::errc::io_error);
        return FileSystemCalls::Rename(from, to);
    }

private:
    Step step_;
    bool failed_ = false;
};

TEST_F(FileReplaceTest, AFailedStepNeverLeavesTheOldFileDamaged)
{
    using Step = FailingCalls::Step;
    const struct {
        const char* what;
        bool inPlace;  // the file has a second link
        Step step;
        std::size_t newSize;
        bool saved;
    } cases[] = {
        {"new file: write fails half-way", false, Step::Write, 6000, false},
        {"new file: flush fails", false, Step::Flush, 6000, false},
        {"new file: rename fails", false, Step::Rename, 6000, false},
        {"no new file allowed: falls back to the old file", false, Step::Create, 6000, true},
        {"in place: no room for the longer text", true, Step::Reserve, 6000, false},
        {"in place: write fails half-way, longer text", true, Step::Write, 6000, false},
        {"in place: write fails half-way, shorter text", true, Step::Write, 1000, false},
        {"in place: cutting the shorter text fails", true, Step::Truncate, 1000, false},
        {"in place: flush fails", true, Step::Flush, 6000, false},
        {"in place: the disk cannot reserve, the write goes on", true, Step::ReserveUnsupported, 6000, true},
    };
    const fs::path target = folder_ / "list.lkp";
    const std::string old = Contents('1', 3000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The link from an earlier case is removed, so each case starts with a single-link file
        // unless inPlace adds one.
        fs::remove(folder_ / "second.lkp");
        Write(target, old);
        if (c.inPlace)
            fs::create_hard_link(target, folder_ / "second.lkp");
        const ino_t inode = Stat(target).st_ino;
        const std::string contents = Contents('2', c.newSize);
        FailingCalls calls(c.step);
        const std::error_code ec = ReplaceFileContents(target.string(), contents, calls);
        // !ec is true on success, so it must match saved.
        EXPECT_EQ(!ec, c.saved) << ec.message();
        EXPECT_TRUE(Holds(target, c.saved ? contents : old));
        // The inode is checked only where the file must keep its identity; the other cases may
        // leave any inode, so only the bytes are checked.
        if (c.inPlace || c.step == Step::Create) {
            EXPECT_EQ(Stat(target).st_ino, inode);
        }
        const std::set<std::string> expected =
            c.inPlace ? std::set<std::string>{"list.lkp", "second.lkp"} : std::set<std::string>{"list.lkp"};
        EXPECT_EQ(Names(folder_), expected);
    }
}

TEST_F(FileReplaceTest, WhatIsNoPlainFileIsRefused)
{
    fs::create_directory(folder_ / "folder.lkp");
    EXPECT_EQ(ReplaceFileContents((folder_ / "folder.lkp").string(), "x"), std::errc::is_a_directory);
    ASSERT_EQ(mkfifo((folder_ / "pipe.lkp").c_str(), 0600), 0);
    // A named pipe is refused with invalid_argument rather than being opened, which could block.
    EXPECT_EQ(ReplaceFileContents((folder_ / "pipe.lkp").string(), "x"), std::errc::invalid_argument);
    EXPECT_EQ(ReplaceFileContents((folder_ / "none" / "list.lkp").string(), "x"),
              std::errc::no_such_file_or_directory);
    // An empty path is reported like a missing one.
    EXPECT_EQ(ReplaceFileContents("", "x"), std::errc::no_such_file_or_directory);
    // No refusal may leave a new entry behind.
    EXPECT_EQ(Names(folder_), (std::set<std::string>{"folder.lkp", "pipe.lkp"}));
}

}  // namespace
}  // namespace larkspur
