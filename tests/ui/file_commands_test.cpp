// File commands through the main window: captions, New, Open, Save, Save As, the save prompt, closing
// and the command line, with every prompt scripted.
#include "model/document/ChannelFile.h"
#include "ui/main/FileCommands.h"
#include "tests/support/MainWindowFixture.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <fstream>
#include <sstream>

namespace larkspur {
namespace {

using test::PromptKind;
using test::TempSettings;

constexpr char kRecord[] = "0042001440000004000080800000000000000000NAME";

// Fixture with a main window and scripted prompts. Its helpers write a sample file without using
// the window, make an edit that can be recognised later, and read files back as raw bytes so tests
// can search for the CRLF-ended lines a save writes.
class FileCommandsTest : public test::MainWindowFixture {
protected:
    // A channel file holding channel 42 and `comment`.
    QString WriteSample(const QString& name, const std::string& comment = "club net")
    {
        // Builds the document in memory and writes it with WriteChannelFile directly, so the
        // sample on disk does not depend on the Save command these tests check.
        Document source;
        source.channels.SetRecord(42, ChannelSide::Receive, kRecord);
        source.SetComment(comment);
        const QString path = Path(name);
        // QFile::encodeName gives the path in the local file-system encoding, so std::ofstream
        // reaches the same file Qt uses, even for names with spaces. Binary mode keeps the line
        // endings as written.
        std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
        WriteChannelFile(source, out);
        return path;
    }
    // An edited document: channel 7 in use and the changed flag up.
    void Edit()
    {
        // Goes through the fixture's Edit so the changed flag is up and save questions appear.
        // Channel 7 is never used by the sample file, which lets Edited() tell whether this edit
        // survived.
        MainWindowFixture::Edit([](Document& d) {
            d.channels.SetRecord(7, ChannelSide::Receive, "0007001450000004000080800000000000000000EDIT");
        });
    }
    // True only while the channel 7 edit is still in the document; New and a successful Open clear
    // it because they empty the channels first.
    bool Edited() { return Doc().channels.InUse(7); }
    bool CloseWindow()
    {
        // Qt events start out accepted and the window's close handler ignores this one to stay
        // open, so isAccepted after sendEvent tells whether the close went ahead.
        QCloseEvent event;
        QApplication::sendEvent(&Window(), &event);
        return event.isAccepted();
    }
    // Copies the whole stream through rdbuf in binary mode, so "\r\n" pairs can be searched for
    // without any newline translation.
    static std::string FileText(const QString& path)
    {
        std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(FileCommandsTest, SaveAsThenSaveAndNewFollowTheCaption)
{
    const QString path = Path("club.lkp");
    Edit();
    prompts.ExpectSaveFile(path);
    // Save2 acts as Save As: it shows the save dialog even though the document has never been
    // saved.
    Trigger("Save2");
    // Shown() records every prompt in order; back() is the save dialog, whose text is the name it
    // proposes.
    EXPECT_EQ(prompts.Shown().back().text, "Untitled");  // the dialog starts from the current name
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [" + path + "]");
    EXPECT_FALSE(Doc().Changed());
    // A save stores the chosen file's folder, with a trailing slash, under the "Path" setting.
    EXPECT_EQ(TempSettings::Stored("Path"), files.path() + "/");
    EXPECT_NE(FileText(path).find("0007001450000004000080800000000000000000EDIT\r\n"), std::string::npos);

    // Save to the existing file asks nothing.
    MainWindowFixture::Edit([](Document& d) { d.SetComment("second"); });
    // Save1 writes to the named file again with no dialog, because that file exists.
    Trigger("Save1");
    EXPECT_NE(FileText(path).find("COMMENT\r\nsecond\r\n"), std::string::npos);
    EXPECT_FALSE(Doc().Changed());

    // The document is unchanged after the save, so New asks nothing. It resets the caption, the
    // channels and the comment in both the document and the comment box.
    Trigger("New1");
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Untitled]");
    EXPECT_FALSE(Edited());
    EXPECT_TRUE(Doc().Comment().empty());
    EXPECT_TRUE(Window().commentEdit()->text().isEmpty());
}

TEST_F(FileCommandsTest, SaveShowsTheDialogWhenTheFileIsGone)
{
    const QString path = Path("gone.lkp");
    prompts.ExpectSaveFile(path);
    Trigger("Save1");  // Untitled: the dialog
    // Once the file is deleted, Save must fall back to the dialog, offering the old path as the
    // starting name.
    ASSERT_TRUE(QFile::remove(path));
    prompts.ExpectSaveFile(Path("again.lkp"));
    Trigger("Save1");
    EXPECT_TRUE(QFile::exists(Path("again.lkp")));
    EXPECT_EQ(prompts.Shown().back().text, path);
}

TEST_F(FileCommandsTest, SaveRefusesAnotherExtensionAndUnwritablePlacesAndSaysWhy)
{
    const struct {
        QString name;
        QString message;
    } refused[] = {
        {Path("notes.txt"), FileOpenError()},
        {Path("no-such-folder/x.lkp"),
         FileOpenError() + "\n\nNo such folder: \"" + Path("no-such-folder") + "\"."},
    };
    // Each target must be refused. A wrong extension gives only the generic error, and a missing
    // folder adds the reason. Nothing is written, and the document stays changed and Untitled.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name.toStdString());
        Edit();
        prompts.ExpectSaveFile(c.name).Expect(PromptKind::Error);
        Trigger("Save2");
        EXPECT_EQ(prompts.Shown().back().text, c.message);
        EXPECT_FALSE(QFile::exists(c.name));
        EXPECT_TRUE(Doc().Changed());
        EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Untitled]");
    }
}

// A comment read from a file keeps the bytes its market's encoding cannot show when the user edits
// the text around them, and the save writes them back as they were.
TEST_F(FileCommandsTest, CommentBytesTheEncodingCannotShowSurviveAnEditAndTheSave)
{
    const struct {
        const char* what;
        const char* type;
        std::string comment;   // ends in a letter, which the edit replaces
        // The radio type chosen before opening sets the encoding the comment box uses. A byte it
        // cannot show appears as U+F700 plus the byte, so 0x88 shows as U+F788. Under "620" the
        // undefined bytes come through as the code points of the same value.
        std::u16string shown;  // a byte the encoding cannot show as U+F700 + the byte
    } cases[] = {
        {"Shift_JIS lead byte before a blank", "682", "CQ \x88 de JA1", u"CQ \uF788 de JA1"},
        {"Shift_JIS lead byte at the start", "682", "\x81 start ok", u"\uF781 start ok"},
        {"Windows-1252 letters under a J code", "682", "Caf\xE9 club \xE0 Paris",
         u"Caf\uF7E9 club \uF7E0 Paris"},
        {"bytes Shift_JIS has no character for", "682", "A\x80 \xA0 \xFD\xFE\xFF z",
         u"A\uF780 \uF7A0 \uF7FD\uF7FE\uF7FF z"},
        {"Shift_JIS text after such a byte", "682", "\xE9 \x93\xFA\x96\x7B a", u"\uF7E9 \u65E5\u672C a"},
        {"bytes Windows-1252 leaves undefined", "620", "A\x81\x8D\x8F\x90\x9D z",
         u"A\u0081\u008D\u008F\u0090\u009D z"},
    };
    CommentEdit& edit = *Window().commentEdit();
    // Sends key events straight to the comment box. Key 0 with text types that text, while Home,
    // End and Backspace carry no text.
    const auto press = [&edit](int key, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&edit, &event);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = WriteSample("kept.lkp", c.comment);
        Prepare([&](Document& d) { d.SetRadioType(c.type); });
        prompts.ExpectOpenFile(path);
        Trigger("Open1");
        ASSERT_EQ(Doc().Comment(), c.comment);
        EXPECT_EQ(edit.text(), QString::fromStdU16String(c.shown));

        // X goes before the first character and "!" replaces the last letter, so every byte that
        // cannot be shown keeps its place. For example, "CQ \x88 de JA1" becomes "XCQ \x88 de
        // JA!", matching edited.
        press(Qt::Key_Home);
        press(0, QStringLiteral("X"));
        press(Qt::Key_End);
        press(Qt::Key_Backspace);
        press(0, QStringLiteral("!"));
        const std::string edited = "X" + c.comment.substr(0, c.comment.size() - 1) + "!";
        EXPECT_EQ(Doc().Comment(), edited);
        Trigger("Save1");
        // The file must hold the edited comment byte for byte, on a CRLF-ended line right after
        // the COMMENT line.
        EXPECT_NE(FileText(path).find("COMMENT\r\n" + edited + "\r\n"), std::string::npos);
    }
}

TEST_F(FileCommandsTest, OpenReadsTheFileAndRemembersItsFolder)
{
    const QString path = WriteSample("club.lkp");
    Edit();
    // Expectations are answered in the order they are queued: the save question gets No, then the
    // open dialog picks path.
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No).ExpectOpenFile(path);
    Trigger("Open1");
    EXPECT_EQ(prompts.Shown().front().text, SavePromptText());
    // back() is the open dialog: its text is the filter, and the first time it starts in the
    // current directory.
    EXPECT_EQ(prompts.Shown().back().text, "*.lkp");
    EXPECT_EQ(prompts.Shown().back().folder, QDir::currentPath());
    EXPECT_TRUE(Doc().channels.InUse(42));
    EXPECT_FALSE(Edited());  // Open clears the channels first
    EXPECT_EQ(Window().commentEdit()->text(), "club net");
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [" + path + "]");
    EXPECT_FALSE(Doc().Changed());
    EXPECT_EQ(TempSettings::Stored("Path"), files.path() + "/");

    // The next open dialog starts in that folder with the name chosen last.
    prompts.ExpectOpenFile(std::nullopt);
    Trigger("Open1");
    EXPECT_EQ(prompts.Shown().back().text, path);
    EXPECT_EQ(prompts.Shown().back().folder, files.path() + "/");
}

TEST_F(FileCommandsTest, OpenFailuresLeaveTheDocumentAlone)
{
    // A valid channel file under .txt, and a folder named like a channel file, give two of the
    // three refusals.
    WriteSample("club.txt");
    QDir(files.path()).mkdir("folder.lkp");
    const struct {
        QString name;
        QString message;  // the error shown, reason and all
    } refused[] = {
        {Path("club.txt"), FileOpenError()},
        {Path("missing.lkp"), "File Open error.\n\nNo such file: \"" + Path("missing.lkp") + "\"."},
        {Path("folder.lkp"), "File Open error.\n\n\"" + Path("folder.lkp") + "\" is a folder."},
    };
    for (const auto& c : refused) {
        Edit();
        prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No)
            .ExpectOpenFile(c.name)
            .Expect(PromptKind::Error);
        Trigger("Open1");
        EXPECT_EQ(prompts.Shown().back().text, c.message);
        // The channel 7 edit survives every failure, so a failed Open must not clear the document
        // before reading.
        EXPECT_TRUE(Edited()) << c.name.toStdString();
        EXPECT_TRUE(Doc().Changed());
        EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Untitled]");
    }
}

// A file that is no channel file (a list given the extension) would be lost to the next save: it is
// opened only when the user says Yes.
TEST_F(FileCommandsTest, AFileWithoutChannelDataIsOpenedOnlyOnYes)
{
    const QString list = Path("repeaters.lkp");
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // CSV text under the channel-file extension: the file opens, but it holds no channel data,
        // which brings the extra Yes/No question.
        file.write("Location,Name,Frequency,Mode\r\n5,RPT,145.650000,FM\r\n");
    }
    const QString question = "\"" + list + "\" holds no channel data. Open it anyway?";
    Edit();
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No)
        .ExpectOpenFile(list)
        .Expect(PromptKind::YesNo, PromptAnswer::No);
    Trigger("Open1");
    EXPECT_EQ(prompts.Shown().back().text, question);
    EXPECT_TRUE(Edited());
    EXPECT_TRUE(Doc().Changed());
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Untitled]");

    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No)
        .ExpectOpenFile(list)
        .Expect(PromptKind::YesNo, PromptAnswer::Yes);
    Trigger("Open1");
    EXPECT_EQ(prompts.Shown().back().text, question);
    // On Yes the edit is gone and the file becomes the unchanged document named in the caption.
    EXPECT_FALSE(Edited());
    EXPECT_FALSE(Doc().Changed());
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [" + list + "]");

    // The command line asks the same.
    prompts.Expect(PromptKind::YesNo, PromptAnswer::No);
    EXPECT_FALSE(Window().fileCommands().openCommandLine(Path("repeaters.lkp")));
    EXPECT_EQ(prompts.Shown().back().text, question);
}

// The save prompt before New: Cancel, No, and Yes with a Save As that does not happen.
TEST_F(FileCommandsTest, SavePromptBeforeNew)
{
    Edit();
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Cancel);
    Trigger("New1");
    EXPECT_TRUE(Edited());
    EXPECT_TRUE(Doc().Changed());

    // Yes, then the save dialog is cancelled, or the save fails: the changes must not be dropped.
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Yes).ExpectSaveFile(std::nullopt);
    Trigger("New1");
    EXPECT_TRUE(Edited());
    // The .txt name makes the save fail with an error, which also stops New.
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Yes)
        .ExpectSaveFile(Path("wrong.txt"))
        .Expect(PromptKind::Error);
    Trigger("New1");
    EXPECT_TRUE(Edited());
    EXPECT_TRUE(Doc().Changed());

    // Yes with a good save: saved, then the new document.
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Yes).ExpectSaveFile(Path("kept.lkp"));
    Trigger("New1");
    EXPECT_FALSE(Edited());
    EXPECT_NE(FileText(Path("kept.lkp")).find("EDIT"), std::string::npos);
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Untitled]");

    Edit();
    // No drops the edit without writing anything.
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No);
    Trigger("New1");
    EXPECT_FALSE(Edited());
    EXPECT_FALSE(Doc().Changed());
}

TEST_F(FileCommandsTest, NewKeepsRadioTypeAndUnit)
{
    // New runs here without any prompt, so Prepare leaves the document unchanged. The radio type
    // and the 1200 unit must carry over to the new document.
    Prepare([](Document& d) {
        d.SetRadioType("E20");
        d.SetUnit1200(true);
    });
    Trigger("New1");
    EXPECT_EQ(Doc().RadioType(), "E20");
    EXPECT_TRUE(Doc().Unit1200());
}

TEST_F(FileCommandsTest, ClosingAnUnchangedDocumentAsksNothing) { EXPECT_TRUE(CloseWindow()); }

TEST_F(FileCommandsTest, ClosingWithChanges)
{
    Edit();
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Cancel);
    // Cancel refuses the close, and so does a save dialog that is cancelled after Yes.
    EXPECT_FALSE(CloseWindow());

    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Yes).ExpectSaveFile(std::nullopt);
    EXPECT_FALSE(CloseWindow());

    // A failed save keeps the window open with the document as it was.
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Yes)
        .ExpectSaveFile(Path("wrong.txt"))
        .Expect(PromptKind::Error);
    EXPECT_FALSE(CloseWindow());
    EXPECT_EQ(prompts.Shown().back().text, FileOpenError());
    EXPECT_TRUE(Edited());
    EXPECT_TRUE(Doc().Changed());

    // A save that succeeds lets the close go ahead, writes the file and stores its folder.
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Yes).ExpectSaveFile(Path("closing.lkp"));
    EXPECT_TRUE(CloseWindow());
    EXPECT_NE(FileText(Path("closing.lkp")).find("EDIT"), std::string::npos);
    EXPECT_EQ(TempSettings::Stored("Path"), files.path() + "/");
}

TEST_F(FileCommandsTest, ClosingWithoutSaving)
{
    Edit();
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No);
    EXPECT_TRUE(CloseWindow());
}

TEST_F(FileCommandsTest, CommandLineJoinsArgumentsAndIgnoresExtensionCase)
{
    QDir(files.path()).mkdir("my radio");
    const QString path = WriteSample("my radio/Club Net.LKP", "from the command line");
    // Splitting the path at its spaces mimics arguments split by the shell; showAtStart must join
    // them with single spaces. The capital .LKP must still be accepted.
    Window().showAtStart(path.split(QLatin1Char(' ')));
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [" + path + "]");
    EXPECT_TRUE(Doc().channels.InUse(42));
    EXPECT_EQ(Window().commentEdit()->text(), "from the command line");
    EXPECT_FALSE(Doc().Changed());
    EXPECT_EQ(TempSettings::Stored("Path"), files.path() + "/my radio/");
    // showAtStart showed the window, so it is hidden again for the next test.
    Window().hide();
}

TEST_F(FileCommandsTest, CommandLineWithAnotherExtensionKeepsTheNewDocument)
{
    const struct {
        QString name;
        QString message;
    } refused[] = {
        {WriteSample("club.txt"), FileOpenError()},
        {Path("missing.lkp"), "File Open error.\n\nNo such file: \"" + Path("missing.lkp") + "\"."},
    };
    // Each refused command-line file shows its error and leaves the fresh Untitled document;
    // channel 42 from the sample must not appear.
    for (const auto& [name, message] : refused) {
        prompts.Expect(PromptKind::Error);
        EXPECT_FALSE(Window().fileCommands().openCommandLine(name));
        EXPECT_EQ(prompts.Shown().back().text, message);
        EXPECT_FALSE(Doc().channels.InUse(42));
        EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Untitled]");
    }
}

}  // namespace
}  // namespace larkspur
