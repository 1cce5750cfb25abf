// New, Open and Save of a document through its session: what each resets, keeps and reports, shared
// by the window and the command-line tools.
#include "model/document/DocumentLifecycle.h"
#include "model/session/DocumentSession.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "model/document/ChannelFile.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ScratchFolderTest.h"

namespace larkspur {
namespace {

namespace fs = std::filesystem;

// A stored receive record for channel 7. After it is saved and opened, channel 7 must be in use.
constexpr char kRecord7[] = "0007001450000004000808000020006000000000CLUB";
// Menu 61 with no sub, the 61A row. Fill sets it to "2", which tells a value held over from before
// apart from the file's "0" and the type default "0".
const MenuAddress kMenu61A{.menu = 61};

// A changed document with something in every part New and Open touch.
void Fill(DocumentSession& session)
{
    // The type, unit and file name come in through Replace. The contents come in through Apply, so
    // the session counts them as an edit and Changed() reads true, which ExpectUntouched relies
    // on.
    Document start;
    start.SetRadioType("E20");
    start.SetUnit1200(true);
    start.SetFileName("/nowhere/old.lkp");
    session.Replace(start);
    session.Apply(EditStep{Plain("Fill"), "", std::nullopt}, [](Document& doc) {
        // Puts channel 5 in use. Every Open that succeeds must clear it, even when the opened file
        // holds no channel.
        doc.channels.SetRecord(5, ChannelSide::Receive, "0005001450000004000808000020006000000000OLD");
        doc.SetComment("old comment");
        doc.menus.SetMenuValue(0, kMenu61A, "2");
    });
}

// Writes the bytes unchanged in binary mode. CRLF ends stay as given, and the embedded NULs of the
// noise case are written because the std::string carries its length. The temporary stream closes
// at the end of the statement, before any Open reads the file.
void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// New keeps the type and the 1200 unit that Fill set. It clears channel 5, the comment, the file
// name (the caption reads Untitled) and the changed flag, and resets the menus.
TEST(DocumentLifecycle, NewKeepsTypeAndUnitAndResetsEverythingElse)
{
    DocumentSession session;
    Fill(session);
    session.New();
    const Document& doc = session.document();
    EXPECT_EQ(doc.RadioType(), "E20");
    EXPECT_TRUE(doc.Unit1200());
    EXPECT_FALSE(doc.channels.InUse(5));
    EXPECT_EQ(doc.Comment(), "");
    EXPECT_EQ(doc.Caption(), "LARKSPUR [Untitled]");
    EXPECT_FALSE(doc.Changed());
    MenuStore defaults;
    defaults.LoadMenuDefaults("E");
    // A default MenuAddress is the first row, and the do-while checks it before NextMenuAddress
    // steps on. Every row of both banks is compared against the defaults loaded for "E".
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
    // A file whose memory section is empty and which ends there carries no channel and no menu value.
    const fs::path short_ = folder_ / "short.LKP";
    WriteText(short_, "COMMENT\r\nshort\r\nMEMORY DATA\r\n");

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
    // Each case starts from a freshly filled session, so what Open keeps or resets shows against
    // Fill's values. The upper-case ".LKP" of the short file is accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string() +
                     (c.menus == OpenMenus::AsHeld ? " as held" : " from defaults"));
        DocumentSession session;
        Fill(session);
        ASSERT_TRUE(session.Open(c.file.string(), c.menus).Done());
        const Document& doc = session.document();
        EXPECT_FALSE(doc.channels.InUse(5));
        EXPECT_EQ(doc.channels.InUse(7), c.file == whole);
        EXPECT_EQ(doc.Comment(), c.comment);
        EXPECT_EQ(doc.menus.GetMenuValue(0, kMenu61A), c.menu61A);
        EXPECT_EQ(doc.FileName(), c.file.string());
        EXPECT_FALSE(doc.Changed());
        // Open leaves the radio type as Fill set it, whatever the file holds.
        EXPECT_EQ(doc.RadioType(), "E20");
    }

    // An empty file, opened when the user says so, clears the channels and changes nothing else.
    const fs::path empty = folder_ / "empty.lkp";
    WriteText(empty, "");
    DocumentSession session;
    Fill(session);
    // An empty file has no channel data and is refused unless OtherContents::Open is passed, as
    // the next test shows.
    ASSERT_TRUE(session.Open(empty.string(), OpenMenus::AsHeld, OtherContents::Open).Done());
    const Document& doc = session.document();
    EXPECT_FALSE(doc.channels.InUse(5));
    EXPECT_EQ(doc.Comment(), "old comment");
}

// The state Fill leaves behind, checked after every Open that must not touch the document.
void ExpectUntouched(const Document& doc)
{
    EXPECT_TRUE(doc.channels.InUse(5));
    EXPECT_EQ(doc.Comment(), "old comment");
    EXPECT_EQ(doc.menus.GetMenuValue(0, kMenu61A), "2");
    EXPECT_EQ(doc.FileName(), "/nowhere/old.lkp");
    EXPECT_TRUE(doc.Changed());
}

TEST_F(DocumentLifecycleFiles, AFileWithoutChannelDataIsRefusedUnlessToldToOpenIt)
{
    // A section line anywhere after the comment makes a channel file, however little it holds.
    const struct {
        const char* name;
        std::string text;
        bool channelData;
    } cases[] = {
        {"empty.lkp", "", false},
        {"comment-only.lkp", "COMMENT\r\nno sections\r\n", false},
        {"list.lkp", "Location,Name,Frequency\r\n5,RPT,145.650000\r\nMEMORY DATA,x\r\n", false},
        {"noise.lkp", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + "\nMENU A DATA?\n", false},
        // The comment's line is the comment, whatever it says.
        {"header-as-comment.lkp", "COMMENT\r\nMEMORY DATA\r\n", false},
        {"memory-only.lkp", "COMMENT\r\n\r\nMEMORY DATA\r\n", true},
        {"menu-b-only.lkp", "x\ny\nMENU B DATA\n", true},
        {"menu-a-only.lkp", "COMMENT\r\n\r\nMENU A DATA\r\n", true},
    };
    // The table shows that a line with more after the section name ("MEMORY DATA,x", "MENU A
    // DATA?") does not count, and that bare LF line ends count as CRLF ones do.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder_ / c.name;
        WriteText(file, c.text);
        DocumentSession session;
        Fill(session);
        const Document& doc = session.document();
        const FileResult refused = session.Open(file.string(), OpenMenus::AsHeld);
        if (c.channelData) {
            EXPECT_TRUE(refused.Done());
            continue;
        }
        EXPECT_EQ(refused.error, FileError::NoChannelData);
        EXPECT_EQ(refused.Report(), "\"" + file.string() + "\" holds no channel data.");
        ExpectUntouched(doc);

        // The same file opened again with OtherContents::Open succeeds. It clears channel 5, takes
        // the file's name and leaves the document unchanged.
        ASSERT_TRUE(session.Open(file.string(), OpenMenus::AsHeld, OtherContents::Open).Done());
        EXPECT_FALSE(doc.channels.InUse(5));
        EXPECT_EQ(doc.FileName(), file.string());
        EXPECT_FALSE(doc.Changed());
    }
}

TEST_F(DocumentLifecycleFiles, AFileThatCannotBeOpenedLeavesTheDocumentUntouched)
{
    const fs::path text = folder_ / "notes.txt";
    WriteText(text, "COMMENT\r\nnot a channel file\r\n");
    const fs::path folder = folder_ / "folder.lkp";
    fs::create_directory(folder);
    const fs::path pipe = folder_ / "pipe.lkp";  // an open for reading would wait for a writer
    // Finishing this case at all shows that Open reports the pipe without waiting to read from it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const fs::path missing = folder_ / "missing.lkp";
    // A path whose parent is a plain file reports as missing, the same as a path that does not
    // exist.
    const fs::path underAFile = folder_ / "notes.txt" / "inside.lkp";
    const auto quoted = [](const fs::path& path) { return "\"" + path.string() + "\""; };
    const struct {
        fs::path path;
        FileError error;
        std::string reason;
    } cases[] = {
        {text, FileError::WrongExtension, ""},
        {missing, FileError::CannotOpen, "No such file: " + quoted(missing) + "."},
        {underAFile, FileError::CannotOpen, "No such file: " + quoted(underAFile) + "."},
        {folder, FileError::CannotOpen, quoted(folder) + " is a folder."},
        {pipe, FileError::CannotOpen, quoted(pipe) + " is not a plain file."},
        {"", FileError::WrongExtension, ""},
    };
    // A wrong extension, including the empty path, carries no reason. Report is then the message
    // alone. Otherwise the message and reason are joined by a blank line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        DocumentSession session;
        Fill(session);
        const FileResult result = session.Open(c.path.string(), OpenMenus::FromDefaults);
        const Document& doc = session.document();
        EXPECT_EQ(result.error, c.error);
        EXPECT_STREQ(result.Message(), "File Open error.");
        // The reason is rendered in English through English() before it is compared.
        EXPECT_EQ(English(result.reason), c.reason);
        EXPECT_EQ(result.Report(), c.reason.empty() ? "File Open error." : "File Open error.\n\n" + c.reason);
        ExpectUntouched(doc);
    }
}

TEST_F(DocumentLifecycleFiles, AFileTheUserMayNotReadSaysSo)
{
    const fs::path locked = folder_ / "locked.lkp";
    DocumentSession filled;
    Fill(filled);
    ASSERT_TRUE(SaveChannelFile(filled.document(), locked.string()));
    // Only the owner may read the file, so the other user's open must fail with the permission
    // reason.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
    // Root reads every file: the open is tried as another user.
    const std::optional<std::string> report = test::AsOtherUser([&] {
        DocumentSession session;
        Fill(session);
        const FileResult result = session.Open(locked.string(), OpenMenus::AsHeld);
        // Appends a marker if the file name moved away from Fill's, so a single string compare
        // checks both the report and that the document was left alone.
        return result.Report() + (session.document().FileName() == "/nowhere/old.lkp" ? "" : " (document changed)");
    });
    // AsOtherUser returns no value where it cannot switch users, and the test is skipped.
    if (!report)
        GTEST_SKIP() << "cannot run as another user here";
    EXPECT_EQ(*report, "File Open error.\n\nPermission denied: this user may not read \"" + locked.string() + "\".");
}

TEST_F(DocumentLifecycleFiles, SaveNeedsANameUntilTheFileExists)
{
    DocumentSession session;
    const Document& doc = session.document();
    // A document that has never been saved has no file, so saving needs a name.
    EXPECT_TRUE(SaveNeedsName(doc));
    const fs::path file = folder_ / "list.lkp";
    session.Apply(EditStep{Plain("Comment"), "", std::nullopt},
                  [](Document& edited) { edited.SetComment("to keep"); });
    ASSERT_TRUE(doc.Changed());
    const FileResult saved = session.Save(file.string());
    ASSERT_TRUE(saved.Done());
    // A save that succeeds has an empty message.
    EXPECT_STREQ(saved.Message(), "");
    EXPECT_FALSE(doc.Changed());
    EXPECT_FALSE(SaveNeedsName(doc));
    fs::remove(file);
    // SaveNeedsName follows whether the file exists, not just whether a save has happened:
    // removing the saved file makes a name needed again.
    EXPECT_TRUE(SaveNeedsName(doc));
}

}  // namespace
}  // namespace larkspur
