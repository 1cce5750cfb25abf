// The boxes that show a document text (the comment, the channel name, the DTMF memory name) keep the
// bytes of their market's encoding through an edit of the text around them: a byte Windows-1252
// leaves undefined (0x81), and a Shift_JIS lead byte without its partner, which reads as no
// character at all.
#include "link/document/DocumentSignals.h"
#include "model/document/Document.h"
#include "model/session/DocumentSession.h"
#include "model/menu/MenuWalk.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/PreparedDocument.h"
#include "tests/support/ScriptedPrompts.h"
#include "ui/main/CommentEdit.h"
#include "ui/memory/ChannelEditor.h"
#include "ui/menu/MenuPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace larkspur {
namespace {

// Sends the press and the release straight to the box with sendEvent, so the box needs neither
// focus nor an active window.
void Press(QWidget* box, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
}

// One box as the user meets it: the document text shown in it, and what the document holds after the
// user's edit.
struct TextBoxUnderTest {
    const char* what;
    // Prepares the session with the radio type and the bytes, shows them, and returns the box the
    // edit goes into.
    std::function<QLineEdit*(const char* radioType, const std::string& bytes)> show;
    // Reads back what the document holds once the edit has been made.
    std::function<std::string()> stored;
};

constexpr int kChannel = 4;

class DocumentTextBoxTest : public ::testing::Test {
protected:
    // Every show prepares the session again, so each case starts from its own bytes.
    std::vector<TextBoxUnderTest> Boxes()
    {
        return {
            {"comment",
             [this](const char* radioType, const std::string& bytes) {
                 test::PrepareDocument(session, [&](Document& doc) { doc.SetRadioType(radioType); });
                 // The font follows the market of the radio type that was just set.
                 comment.applyCommentFont(session.document().Market());
                 comment.showComment(bytes);
                 // Set to the bytes shown. The commentEdited connection in the test replaces this
                 // value once the box reports an edit.
                 commentBytes = bytes;
                 return &comment;
             },
             [this] { return commentBytes; }},
            {"channel name",
             [this](const char* radioType, const std::string& bytes) {
                 test::PrepareDocument(session, [&](Document& doc) {
                     doc.SetRadioType(radioType);
                     doc.channels.SetRecord(
                         kChannel, ChannelSide::Receive,
                         test::ChannelRecord('0', kChannel,
                                             {.frequency = "00007050000", .mode = '1', .name = bytes}));
                 });
                 editor.loadChannel(kChannel);
                 return editor.findChild<QLineEdit*>(QStringLiteral("Edit4"));
             },
             [this] {
                 // Clicks Button2 so the editor stores the channel, then returns the tail of the
                 // stored record from offset 39 for comparison with the expected bytes.
                 editor.findChild<QAbstractButton*>(QStringLiteral("Button2"))->click();
                 return session.document().channels.Record(kChannel, ChannelSide::Receive).substr(39);
             }},
            {"DTMF name",
             [this](const char* radioType, const std::string& bytes) {
                 // This box sets the radio type through Begin before preparing, rather than inside
                 // the preparation step.
                 session.Begin(radioType, false);
                 test::PrepareDocument(session, [&](Document& doc) {
                     doc.menus.SetMenuValue(0, MenuAddress{.menu = 45, .entry = 0}, bytes);
                 });
                 // Selecting row 0 first means choosing 45A below is always a move to another row,
                 // even when the previous case left 45A selected.
                 page.selectRow(0);
                 // Picks the row whose text starts with "45A:". If no row matches, row 0 stays
                 // selected.
                 for (int row = 0; row < page.rowList()->count(); ++row) {
                     if (page.rowList()->item(row)->text().startsWith(QStringLiteral("45A:")))
                         page.selectRow(row);
                 }
                 return page.dtmfNameEdit();
             },
             [this] { return session.document().menus.GetMenuValue(0, MenuAddress{.menu = 45, .entry = 0}); }},
        };
    }

    test::ScriptedPrompts prompts;
    DocumentSession session;
    // Declared after session and before page, because members are built in declaration order and
    // documentSignals is built from session.
    DocumentSignals documentSignals{session};
    CommentEdit comment;
    std::string commentBytes;
    ChannelEditor editor{session, [] { return 0; }};
    MenuPage page{documentSignals};
};

TEST_F(DocumentTextBoxTest, AByteTheEncodingCannotShowSurvivesAnEditAroundIt)
{
    // Keeps the bytes of each reported comment edit, so stored() returns what the box last handed
    // back.
    QObject::connect(&comment, &CommentEdit::commentEdited,
                     [this](const std::string& bytes) { commentBytes = bytes; });
    const struct {
        const char* what;
        const char* radioType;
        std::string bytes;
        int cursor;         // where the edit happens
        const char* typed;  // typed there; empty for a Backspace
        std::string stored;
    } cases[] = {
        {"Windows-1252 character typed after it", "600", "A\x81Z", 2, "B",
         "A\x81"
         "BZ"},
        {"Windows-1252 character typed before it", "600", "A\x81Z", 1, "B", "AB\x81Z"},
        {"Windows-1252 character removed before it", "600", "A\x81Z", 1, "", "\x81Z"},
        {"Windows-1252 character removed after it", "620", "\x81Z", 2, "", "\x81"},
        {"Shift_JIS lead byte, a character typed after the blank", "682", "A\x88 Z", 3, "B", "A\x88 BZ"},
        {"Shift_JIS lead byte at the end, a character removed", "682", "AB\x88", 1, "", "B\x88"},
        {"Shift_JIS lead byte at the start, a character typed", "682", "\x81 ", 2, "Q", "\x81 Q"},
    };
    // Every case runs against every box, and show() re-prepares the document each time.
    for (const TextBoxUnderTest& box : Boxes()) {
        for (const auto& c : cases) {
            QLineEdit* edit = box.show(c.radioType, c.bytes);
            ASSERT_NE(edit, nullptr) << box.what;
            edit->setCursorPosition(c.cursor);
            // An empty typed text means a Backspace, sent as the "\b" character.
            if (*c.typed)
                Press(edit, Qt::Key_unknown, QString::fromLatin1(c.typed));
            else
                Press(edit, Qt::Key_Backspace, QStringLiteral("\b"));
            EXPECT_EQ(box.stored(), c.stored) << box.what << ": " << c.what;
        }
    }
    // No prompt may appear for any of these edits.
    EXPECT_TRUE(prompts.Shown().empty());
}

}  // namespace
}  // namespace larkspur
