// New, Open and Save of a document through its session: what each resets, keeps and reports, shared
// by the window and the command-line tools.
#include "model/document/DocumentLifecycle.h"
#include "model/session/DocumentSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/document/ChannelFile.h"
#include "tests/support/ScratchFolderTest.h"

namespace larkspur {
namespace {

namespace fs = std::filesystem;

constexpr char kRecord7[] = "0007001450000004000808000020006000000000CLUB";
const MenuAddress kMenu61A{.menu = 61};

// A changed document with something in every part New and Open touch.
void Fill(DocumentSession& session)
{
    Document start;
    start.SetRadioType("E20");
    start.unit1200 = true;
    start.SetFileName("/nowhere/old.lkp");
    session.Replace(start);
    session.Apply(EditStep{"Fill", "", std::nullopt}, DocumentChange::Everything, [](Document& doc) {
        doc.channels.SetRecord(5, ChannelSide::Receive, "0005001450000004000808000020006000000000OLD");
        doc.SetComment("old comment");
        doc.menus.SetMenuValue(0, kMenu61A, "2");
    });
}

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

TEST(DocumentLifecycle, NewKeepsTypeAndUnitAndResetsEverythingElse)
{
    DocumentSession session;
    Fill(session);
    session.New();
    const Document& doc = session.document();
    EXPECT_EQ(doc.RadioType(), "E20");
    EXPECT_TRUE(doc.unit1200);
    EXPECT_FALSE(doc.channels.InUse(5));
    EXPECT_EQ(doc.comment, "");
    EXPECT_EQ(doc.Caption(), "LARKSPUR [Untitled]");
    EXPECT_FALSE(doc.Changed());
    MenuStore defaults;
    defaults.LoadMenuDefaults("E");
    MenuAddress at;
    do {
        for (int bank = 0; bank < kMenuBanks; ++bank)
            EXPECT_EQ(doc.menus.GetMenuValue(bank, at), defaults.GetMenuValue(bank, at))
                << MenuValueAddress(at);
    } while (NextMenuAddress(at, MenuWalkKind::Radio));
}

using DocumentLifecycleFiles = test::ScratchFolderTest;

TEST_F(DocumentLifecycleFiles, OpenReadsIntoClearedChannelsAndTheMenusStartAsAsked)
{
    Document source;
    source.SetComment("club net");
    source.channels.SetRecord(7, ChannelSide::Receive, kRecord7);
    const fs::path whole = folder_ / "whole.lkp";
    ASSERT_TRUE(SaveChannelFile(source, whole.string()));
    // A file that ends after its comment carries no channel and no menu value.
    const fs::path short_ = folder_ / "short.LKP";
    WriteText(short_, "COMMENT\r\nshort\r\n");

    const struct {
        fs::path file;
        OpenMenus menus;
        const char* comment;
        const char* menu61A;
    } cases[] = {
        {whole, OpenMenus::AsHeld, "club net", "0"},      // the file's own value
        {short_, OpenMenus::AsHeld, "short", "2"},        // the value held before
        {short_, OpenMenus::FromDefaults, "short", "0"},  // the default of the type
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string() +
                     (c.menus == OpenMenus::AsHeld ? " as held" : " from defaults"));
        DocumentSession session;
        Fill(session);
        ASSERT_TRUE(session.Open(c.file.string(), c.menus).Done());
        const Document& doc = session.document();
        EXPECT_FALSE(doc.channels.InUse(5));
        EXPECT_EQ(doc.channels.InUse(7), c.file == whole);
        EXPECT_EQ(doc.comment, c.comment);
        EXPECT_EQ(doc.menus.GetMenuValue(0, kMenu61A), c.menu61A);
        EXPECT_EQ(doc.FileName(), c.file.string());
        EXPECT_FALSE(doc.Changed());
        EXPECT_EQ(doc.RadioType(), "E20");
    }

    // An empty file clears the channels and changes nothing else.
    const fs::path empty = folder_ / "empty.lkp";
    WriteText(empty, "");
    DocumentSession session;
    Fill(session);
    ASSERT_TRUE(session.Open(empty.string(), OpenMenus::AsHeld).Done());
    const Document& doc = session.document();
    EXPECT_FALSE(doc.channels.InUse(5));
    EXPECT_EQ(doc.comment, "old comment");
}

TEST_F(DocumentLifecycleFiles, AFileThatCannotBeOpenedLeavesTheDocumentUntouched)
{
    const fs::path text = folder_ / "notes.txt";
    WriteText(text, "COMMENT\r\nnot a channel file\r\n");
    const fs::path folder = folder_ / "folder.lkp";
    fs::create_directory(folder);
    const struct {
        fs::path path;
        FileError error;
    } cases[] = {
        {text, FileError::WrongExtension},
        {folder_ / "missing.lkp", FileError::CannotOpen},
        {folder, FileError::CannotOpen},
        {"", FileError::WrongExtension},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        DocumentSession session;
        Fill(session);
        const FileResult result = session.Open(c.path.string(), OpenMenus::FromDefaults);
        const Document& doc = session.document();
        EXPECT_EQ(result.error, c.error);
        EXPECT_STREQ(result.Message(), "File Open error.");
        EXPECT_TRUE(doc.channels.InUse(5));
        EXPECT_EQ(doc.comment, "old comment");
        EXPECT_EQ(doc.menus.GetMenuValue(0, kMenu61A), "2");
        EXPECT_EQ(doc.FileName(), "/nowhere/old.lkp");
        EXPECT_TRUE(doc.Changed());
    }
}

TEST_F(DocumentLifecycleFiles, SaveNeedsANameUntilTheFileExists)
{
    DocumentSession session;
    const Document& doc = session.document();
    EXPECT_TRUE(SaveNeedsName(doc));
    const fs::path file = folder_ / "list.lkp";
    session.Apply(EditStep{"Comment", "", std::nullopt}, DocumentChange::Comment,
                  [](Document& edited) { edited.SetComment("to keep"); });
    ASSERT_TRUE(doc.Changed());
    const FileResult saved = session.Save(file.string());
    ASSERT_TRUE(saved.Done());
    EXPECT_STREQ(saved.Message(), "");
    EXPECT_FALSE(doc.Changed());
    EXPECT_FALSE(SaveNeedsName(doc));
    fs::remove(file);
    EXPECT_TRUE(SaveNeedsName(doc));
}

}  // namespace
}  // namespace larkspur
