/*
 * Tests saving through a DocumentSession to real files in a folder under the system temp
 * directory. Each test gets its own folder, created empty in SetUp and removed in TearDown, and a
 * session holding a 600-type document with one edit applied through the session. The first test
 * checks that a successful save writes exactly the bytes the in-memory writer produces, clears the
 * changed flag, takes the path as the file name and leaves nothing else in the folder. The second
 * checks that failing saves report their cause and leave the folder, the changed flag and the
 * untitled name as they were.
 */
#include "model/document/ChannelFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/document/Document.h"
#include "model/session/DocumentSession.h"
#include "tests/model/channel_file_helpers.h"

namespace larkspur {
namespace {

namespace fs = std::filesystem;
using test::ResetForType;
using test::SavedText;

std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> Entries(const fs::path& folder)
{
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder))
        entries.push_back(entry.path());
    return entries;
}

class SaveDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep runs and tests from sharing a folder; remove_all
        // clears whatever an earlier run left there.
        folder_ = fs::temp_directory_path() /
                  ("larkspur-save-" + std::to_string(getpid()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Document start;
        ResetForType(start, "600");
        session_.Replace(start);
        // The edit goes through the session rather than onto start, so the document begins each
        // test changed, which a good save must clear and a failed one must keep.
        session_.Apply(EditStep{Plain("Edit"), "", std::nullopt}, [](Document& doc) {
            doc.SetComment("saved");
            doc.channels.SetRecord(0, ChannelSide::Receive, "0000001419500020000000000000000000000000");
        });
    }
    void TearDown() override
    {
        std::error_code ec;
        // Owner rights are restored before removal; the error_code overloads keep TearDown from
        // throwing if either step fails.
        fs::permissions(folder_, fs::perms::owner_all, ec);
        fs::remove_all(folder_, ec);
    }

    fs::path folder_;
    DocumentSession session_;
    // doc_ is declared after session_, so it binds to an already built session and sees the
    // document as each Save leaves it.
    const Document& doc_ = session_.document();
};

TEST_F(SaveDocumentTest, WritesExactlyTheFormatsBytesAndReplacesTheOldFile)
{
    const fs::path target = folder_ / "list.lkp";
    // An existing file with other contents shows that Save replaces it whole.
    std::ofstream(target) << "old contents";
    ASSERT_TRUE(session_.Save(target.string()).Done());
    EXPECT_FALSE(doc_.Changed());
    EXPECT_EQ(doc_.FileName(), target.string());
    EXPECT_EQ(FileBytes(target), SavedText(doc_));
    // The folder holds only the target, so saving left no second file beside it.
    EXPECT_EQ(Entries(folder_), std::vector<fs::path>{target});
}

TEST_F(SaveDocumentTest, FailureLeavesTheOldFileTheFolderAndTheChangedFlag)
{
    const fs::path directory = folder_ / "folder.lkp";
    fs::create_directory(directory);
    // A path that is a folder fails as CannotWrite, and the folder is left in place and empty.
    const FileResult onFolder = session_.Save(directory.string());
    EXPECT_EQ(onFolder.error, FileError::CannotWrite);
    EXPECT_EQ(onFolder.Report(), "File Open error.\n\n\"" + directory.string() + "\" is a folder.");
    EXPECT_TRUE(fs::is_directory(directory));
    EXPECT_TRUE(fs::is_empty(directory));

    const FileResult inMissingFolder = session_.Save((folder_ / "missing" / "list.lkp").string());
    EXPECT_EQ(inMissingFolder.error, FileError::CannotWrite);
    EXPECT_EQ(inMissingFolder.Report(),
              "File Open error.\n\nNo such folder: \"" + (folder_ / "missing").string() + "\".");
    // A wrong or empty extension is its own error, and SaveChannelFile itself returns false for an
    // empty path.
    EXPECT_EQ(session_.Save((folder_ / "list.txt").string()).error, FileError::WrongExtension);
    EXPECT_EQ(session_.Save("").error, FileError::WrongExtension);
    EXPECT_FALSE(SaveChannelFile(doc_, ""));
    // After every failure the folder holds only the directory made here, so no failed save left a
    // partial file.
    EXPECT_EQ(Entries(folder_), std::vector<fs::path>{directory});
    EXPECT_TRUE(doc_.Changed());
    EXPECT_EQ(doc_.FileName(), kUntitled);
}

}  // namespace
}  // namespace larkspur
