// The usual editing keys in every text box of the program, pressed as a user presses them (through
// the window system's shortcut handling, with the control character the keyboard sends): select
// all, copy, cut, paste by Ctrl+V and Shift+Insert, and undo each do their usual job; what a paste
// inserts meets the box's filter; and no key brings a message.
#include "model/document/Document.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/memory/ChannelEditor.h"
#include "ui/radio/AssignDeviceDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace larkspur {
namespace {

using test::PromptKind;

const QString kInvalidCharacter = QStringLiteral("Invalid character.\nPlease check and try again.");

class EditingShortcutsTest : public test::MainWindowFixture {
protected:
    EditingShortcutsTest()
    {
        Prepare([](Document& d) {
            d.SetComment("Field day");
            d.channels.SetRecord(
                0, ChannelSide::Receive,
                test::ChannelRecord('0', 0, {.frequency = "00145500000", .mode = '4', .name = "2M BAND"}));
            d.menus.SetMenuValue(0, MenuAddress{.menu = 45, .entry = 0}, "HOME");
            d.menus.SetMenuValue(0, MenuAddress{.menu = 45, .entry = 10}, "1234");
            d.menus.SetMenuValue(0, MenuAddress{.menu = 62}, "DL1AB");
        });
        Window().show();
        Window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }

    // A box of the Menu page, with the row that shows it.
    QLineEdit* MenuBox(const char* rowCode, QLineEdit* box)
    {
        MenuPage& page = *Window().menuPage();
        Window().pages()->setCurrentWidget(&page);
        for (int row = 0; row < page.rowList()->count(); ++row) {
            if (page.rowList()->item(row)->text().startsWith(QLatin1String(rowCode) + QLatin1Char(':')))
                page.selectRow(row);
        }
        return box;
    }
    // A box of the channel editor, open on channel 0 as it is stored.
    QLineEdit* EditorBox(const char* name)
    {
        ChannelEditor& editor = *Window().channelEditor();
        editor.show();
        editor.loadChannel(0);
        return editor.findChild<QLineEdit*>(QLatin1String(name));
    }
    // The path box of Assign Device, emptied and then holding `path` as typed.
    QLineEdit* PathBox(const QString& path)
    {
        if (!assignDevice) {
            assignDevice = std::make_unique<AssignDeviceDialog>(1, [] { return std::vector<SerialDevice>{}; });
            assignDevice->show();
            assignDevice->otherButton()->click();
        }
        QLineEdit* box = assignDevice->otherPathEdit();
        box->setText(path);
        return box;
    }

    // The box's window active and the box focused, as a user's click leaves them.
    static void Focus(QLineEdit* box)
    {
        box->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box->window()));
        box->setFocus();
    }

    std::unique_ptr<AssignDeviceDialog> assignDevice;
};

// A key as the keyboard sends it, with the character it types: Ctrl+V types 22.
void Press(QLineEdit* box, QKeyCombination key)
{
    QString typed;
    if ((key.keyboardModifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
        typed = QChar(char16_t(key.key() - Qt::Key_A + 1));
    QTest::sendKeyEvent(QTest::Click, box, key.key(), typed, key.keyboardModifiers());
}

TEST_F(EditingShortcutsTest, EveryBoxTakesTheEditingKeysWithoutAMessage)
{
    struct Box {
        const char* what;
        std::function<QLineEdit*()> show;  // shows the box as the document or the dialog starts it
        QString pasted;                    // the clipboard's text for the paste keys
        QString shownPasted;               // what the box shows once that text replaced its own
        // What the document holds for the box; none for a box that stores nothing in it as it is edited
        // (the channel editor's, until OK).
        std::function<std::string()> stored;
        std::string storedEmpty;  // what the document holds once the box is emptied
    };
    MenuPage& page = *Window().menuPage();
    const auto menuValue = [this](MenuAddress at) { return [this, at] { return Doc().menus.GetMenuValue(0, at); }; };
    const Box boxes[] = {
        {"comment", [&] { return static_cast<QLineEdit*>(Window().commentEdit()); }, "73 de DL1ABC",
         "73 de DL1ABC", [this] { return Doc().Comment(); }, ""},
        {"DTMF name", [&] { return MenuBox("45A", page.dtmfNameEdit()); }, "CLUB", "CLUB",
         menuValue({.menu = 45, .entry = 0}), ""},
        // The code box takes its letters in upper case, pasted as typed.
        {"DTMF code", [&] { return MenuBox("45A", page.dtmfCodeEdit()); }, "12ab#", "12AB#",
         menuValue({.menu = 45, .entry = 10}), ""},
        // An empty call sign is stored as "NOCALL".
        {"call sign", [&] { return MenuBox("62A", page.callSignEdit()); }, "K1ABC", "K1ABC",
         menuValue({.menu = 62}), "NOCALL"},
        // Unfilled places of the ID code are stored as "0".
        {"ID code", [&] { return MenuBox("61C", page.idCodeEdit()); }, "123", "123",
         menuValue({.menu = 61, .sub = 2}), "000"},
        {"receive frequency", [&] { return EditorBox("Edit1"); }, "433.5", "433.5", nullptr, ""},
        {"offset", [&] { return EditorBox("Edit2"); }, "1600", "1600", nullptr, ""},
        {"channel number", [&] { return EditorBox("Edit5"); }, "12", "12", nullptr, ""},
        {"memory name", [&] { return EditorBox("Edit4"); }, "DXNET20", "DXNET20", nullptr, ""},
        {"device path", [&] { return PathBox(QStringLiteral("/dev/ttyUSB0")); }, "/dev/pts/7", "/dev/pts/7",
         nullptr, ""},
    };

    struct Shortcut {
        const char* name;
        QKeyCombination key;
        std::function<void(QLineEdit*, const Box&)> prepare;
        // Given the box, its text before the key and the box's row.
        std::function<void(QLineEdit*, const QString& before, const Box&)> check;
    };
    QClipboard& clipboard = *QApplication::clipboard();
    const auto selectAll = [](QLineEdit* box, const Box&) { box->selectAll(); };
    const auto paste = [&](QLineEdit* box, const Box& b) {
        clipboard.setText(b.pasted);
        box->selectAll();
    };
    const auto pasted = [](QLineEdit* box, const QString&, const Box& b) {
        EXPECT_EQ(box->text(), b.shownPasted);
        if (b.stored) {
            EXPECT_EQ(b.stored(), box->displayText().toStdString());
        }
    };
    // The text a rubbed-out last character leaves, for the undo and redo rows.
    QString rubbed;
    const auto rubOut = [&rubbed](QLineEdit* box, const Box&) {
        box->end(false);
        const QString before = box->text();
        QTest::keyClick(box, Qt::Key_Backspace);
        rubbed = box->text();
        EXPECT_NE(rubbed, before);
    };
    const Shortcut shortcuts[] = {
        {"Ctrl+A", QKeyCombination(Qt::ControlModifier, Qt::Key_A), [](QLineEdit* box, const Box&) { box->setCursorPosition(0); },
         [](QLineEdit* box, const QString& before, const Box&) {
             EXPECT_EQ(box->text(), before);
             EXPECT_EQ(box->selectedText(), before);
         }},
        {"Ctrl+C", QKeyCombination(Qt::ControlModifier, Qt::Key_C),
         [&](QLineEdit* box, const Box&) {
             clipboard.setText(QStringLiteral("nothing yet"));
             box->selectAll();
         },
         [&](QLineEdit* box, const QString& before, const Box&) {
             EXPECT_EQ(clipboard.text(), before);
             EXPECT_EQ(box->text(), before);
         }},
        {"Ctrl+X", QKeyCombination(Qt::ControlModifier, Qt::Key_X), selectAll,
         [&](QLineEdit* box, const QString& before, const Box& b) {
             EXPECT_EQ(clipboard.text(), before);
             EXPECT_EQ(box->text(), QString());
             if (b.stored) {
                 EXPECT_EQ(b.stored(), b.storedEmpty);
             }
         }},
        {"Ctrl+V", QKeyCombination(Qt::ControlModifier, Qt::Key_V), paste, pasted},
        {"Shift+Insert", QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert), paste, pasted},
        // What Ctrl+Z takes back: the last character rubbed out, which it puts back.
        {"Ctrl+Z", QKeyCombination(Qt::ControlModifier, Qt::Key_Z), rubOut,
         [this](QLineEdit* box, const QString& before, const Box& b) {
             EXPECT_EQ(box->text(), before);
             if (b.stored) {
                 EXPECT_EQ(b.stored(), box->displayText().toStdString());
                 EXPECT_FALSE(Doc().Changed());
             }
         }},
        // What redo takes again: the rubbing out that Ctrl+Z took back.
        {"Ctrl+Shift+Z", QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z),
         [&](QLineEdit* box, const Box& b) {
             rubOut(box, b);
             Press(box, QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
         },
         [&](QLineEdit* box, const QString&, const Box& b) {
             EXPECT_EQ(box->text(), rubbed);
             if (b.stored) {
                 EXPECT_EQ(b.stored(), box->displayText().toStdString());
                 EXPECT_TRUE(Doc().Changed());
             }
         }},
    };

    for (const Box& b : boxes) {
        for (const Shortcut& s : shortcuts) {
            SCOPED_TRACE(std::string(b.what) + ", " + s.name);
            // Every box starts from the document as it was opened.
            while (Session().Undo()) {
            }
            QLineEdit* box = b.show();
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isVisible());
            Focus(box);
            const QString before = box->text();
            ASSERT_FALSE(before.isEmpty());
            s.prepare(box, b);
            Press(box, s.key);
            s.check(box, before, b);
            EXPECT_EQ(prompts.Shown().size(), 0u);
            prompts.ClearShown();
        }
    }
}

// A paste inserts what the box's filter takes, by any key or the menu alike: the name drops the ";"
// the radio ends its commands with, once told as a typed ";" is.
TEST_F(EditingShortcutsTest, APastedRefusedCharacterIsToldOnceAsByEveryWayOfPasting)
{
    const std::function<void(QLineEdit*)> ways[] = {
        [](QLineEdit* box) { Press(box, QKeyCombination(Qt::ControlModifier, Qt::Key_V)); },
        [](QLineEdit* box) { Press(box, QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)); },
        [](QLineEdit* box) { box->paste(); },
    };
    for (const auto& way : ways) {
        QLineEdit* name = EditorBox("Edit4");
        Focus(name);
        name->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("NET;20"));
        prompts.Expect(PromptKind::Inform);
        way(name);
        EXPECT_EQ(name->text(), "NET20");
        EXPECT_EQ(prompts.Texts(), QStringList{kInvalidCharacter});
        prompts.ClearShown();
    }

}

// Ctrl with a letter that is no editing key types its control code, which the boxes of the document's
// texts refuse with their message, the Menu page's as the channel editor's; neither box nor document
// takes anything.
TEST_F(EditingShortcutsTest, OtherControlKeysAreRefusedWithTheMessage)
{
    MenuPage& page = *Window().menuPage();
    const struct {
        const char* what;
        std::function<QLineEdit*()> show;
        std::function<std::string()> stored;  // what the document holds for the box
    } boxes[] = {
        {"memory name", [&] { return EditorBox("Edit4"); },
         [&] { return Doc().channels.Record(0, ChannelSide::Receive); }},
        {"DTMF name", [&] { return MenuBox("45A", page.dtmfNameEdit()); },
         [&] { return Doc().menus.GetMenuValue(0, MenuAddress{.menu = 45, .entry = 0}); }},
        {"DTMF code", [&] { return MenuBox("45A", page.dtmfCodeEdit()); },
         [&] { return Doc().menus.GetMenuValue(0, MenuAddress{.menu = 45, .entry = 10}); }},
        {"call sign", [&] { return MenuBox("62A", page.callSignEdit()); },
         [&] { return Doc().menus.GetMenuValue(0, MenuAddress{.menu = 62}); }},
    };
    for (const auto& b : boxes) {
        for (const Qt::Key key : {Qt::Key_B, Qt::Key_I, Qt::Key_Q}) {
            SCOPED_TRACE(std::string(b.what) + ", Ctrl+" + char('A' + (key - Qt::Key_A)));
            QLineEdit* box = b.show();
            ASSERT_NE(box, nullptr);
            Focus(box);
            box->end(false);
            const QString text = box->text();
            const std::string stored = b.stored();
            prompts.ClearShown();
            prompts.Expect(PromptKind::Inform);
            Press(box, QKeyCombination(Qt::ControlModifier, key));
            EXPECT_EQ(box->text(), text);
            EXPECT_EQ(b.stored(), stored);
            EXPECT_FALSE(Doc().Changed());
            EXPECT_EQ(prompts.Texts(), QStringList{kInvalidCharacter});
        }
    }
}

}  // namespace
}  // namespace larkspur
