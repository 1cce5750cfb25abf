// The "Memory Channel" dialog on the offscreen platform: its controls, what it takes from the
// keyboard, the clipboard and drops, stepping through the channels from any control, the questions
// and notices, and the grid's double-click and Enter opening it on the current channel.
#include "ui/memory/ChannelEditor.h"

#include "model/document/Document.h"
#include "ui/memory/ChannelGrid.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PreparedDocument.h"
#include "tests/support/ScriptedPrompts.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace larkspur {
namespace {

using test::PromptKind;
using test::ScriptedPrompts;

// The exact notice the editor shows when it refuses a character in the name box; the name-box
// tests compare the shown prompt texts against it.
const QString kInvalidCharacter = QStringLiteral("Invalid character.\nPlease check and try again.");

// A receive record: the frequency, mode digit and step given, no tone or shift, 600 kHz, group 0.
std::string Record(int channel, const char* hz, char mode, const char* step, const char* name = "")
{
    // clang-format off
    return "0" + std::to_string(1000 + channel).substr(1) + hz + mode + "0" "0" "08" "08" "000" "0" "0" "000600000" + step + "0" + name;
    // clang-format on
}

// Looks a control up by object name anywhere under the window and records a test failure naming it
// when none is found, so a renamed control is reported by its name.
template <typename Control>
Control* Find(QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// What a user's choice in a drop-down list does.
void Choose(QComboBox* list, int position)
{
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is emitted by hand to reach whatever the editor hooks to it.
    list->setCurrentIndex(position);
    emit list->activated(position);
}

// A key pressed and released on a control.
void Press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = {})
{
    // Both events go through sendEvent, so they are handled synchronously and the control's state
    // can be checked straight after the call.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(control, &release);
}

// Typed text, one key event per character as the keyboard sends it.
void Type(QWidget* control, const QString& text)
{
    // Each character travels as Key_unknown with the character as the event text, so only handlers
    // that read the text, not the key code, see what was typed.
    for (const QChar character : text)
        Press(control, Qt::Key_unknown, Qt::NoModifier, QString(character));
}

// Fixture with one session, its editor and a count of change notices; members are built in
// declaration order, so the session exists before the listener and the editor that use it.
class ChannelEditorTest : public ::testing::Test {
protected:
    ChannelEditorTest()
    {
        // Runs after every member, the listener included, is built, which is why the set-up goes
        // through Prepare and leaves refreshes at zero.
        Prepare([&](Document& d) { d.SetRadioType("600"); });
    }

    // The helpers look controls up by their object names; a missing one fails through Find.
    QLineEdit* Box(const char* name) { return Find<QLineEdit>(editor, name); }
    QComboBox* List(const char* name) { return Find<QComboBox>(editor, name); }
    QAbstractButton* Button(const char* name) { return Find<QAbstractButton>(editor, name); }
    bool Shown(const char* name) { return !Find<QWidget>(editor, name)->isHidden(); }
    // Reads the channel from the editor's model, not from the number box, so tests can see what
    // was really loaded.
    int Channel() const { return editor.model().State().channel; }
    // The stored receive record; an empty string means nothing was saved for that channel, as the
    // failed-save and Close tests expect.
    std::string Rx(int channel) const { return doc.channels.Record(channel, ChannelSide::Receive); }

    // A set-up, which the count of refreshes leaves out.
    void Prepare(const std::function<void(Document&)>& change)
    {
        // The count is saved and put back around the set-up, so only changes made through the
        // editor show up in refreshes.
        const int counted = refreshes;
        test::PrepareDocument(session, change);
        refreshes = counted;
    }

    // Each test queues the prompts it expects with Expect, optionally with the answer to give,
    // then checks Texts for what was shown and Done for the queue being used up.
    ScriptedPrompts prompts;
    DocumentSession session;
    // Declared after session so the reference binds to an already built session.
    const Document& doc = session.document();
    // The editor asks for the bank through the lambda each time it needs it, so a later change to
    // this field would be seen; these tests leave it at 0.
    int bank = 0;
    // Counts the change notices the session sends after set-up.
    int refreshes = 0;
    // Each change the session reports: what the grid would redraw.
    std::size_t listening = session.Listen([this](DocumentChange) { ++refreshes; });
    // Built last, after the session and the listener it depends on exist.
    ChannelEditor editor{session, [this] { return bank; }};
};

TEST_F(ChannelEditorTest, ShowsItsControlsWithTheirCaptionsListsAndLimits)
{
    EXPECT_EQ(editor.windowTitle(), "Memory Channel");
    // The fixed design size of the dialog.
    EXPECT_EQ(editor.size(), QSize(410, 298));
    // The title bar offers no close button, so closing goes through Close or Esc.
    EXPECT_FALSE(editor.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(editor.objectName(), "MemoryForm");

    struct Caption {
        const char* name;
        const char* text;
    };
    const Caption captions[] = {
        {"Label12", "Memory Channel Number"},
        {"Label1", "Rx Frequency"},
        {"Label2", "MHz"},
        {"Label3", "Mode"},
        {"Label15", "Step"},
        {"Label7", "Offset"},
        {"Label8", "kHz"},
        {"Label5", "Tx Frequency"},
        {"Label6", "MHz"},
        {"Label4", "Mode"},
        {"Label16", "Step"},
        {"Label9", "Tone Frequency"},
        {"Label10", "CTCSS Frequency"},
        {"Label13", "DCS Code"},
        {"Label14", "Memory Group"},
        {"Label11", "Memory Name"},
    };
    // Each caption is checked by object name, so a misspelled name fails in Find, not here.
    for (const Caption& c : captions)
        EXPECT_EQ(Find<QLabel>(editor, c.name)->text(), c.text) << c.name;
    const Caption buttons[] = {
        {"RadioButton4", "Split"},
        {"RadioButton1", "Simplex"},
        {"RadioButton2", "Plus Shift"},
        {"RadioButton3", "Minus Shift"},
        {"RadioButton5", "-7.6MHz Shift"},
        {"CheckBox1", "Reverse"},
        {"CheckBox2", "Tone"},
        {"CheckBox3", "CTCSS"},
        {"CheckBox4", "DCS"},
        {"CheckBox5", "Lock Out"},
        {"Button2", "&OK"},
        {"Button1", "&Close"},
    };
    // The ampersands mark the Alt-key accelerators of the two buttons.
    for (const Caption& c : buttons)
        EXPECT_EQ(Button(c.name)->text(), c.text) << c.name;
    EXPECT_EQ(Find<QGroupBox>(editor, "GroupBox1")->title(), "Frequency");
    EXPECT_EQ(Find<QGroupBox>(editor, "GroupBox2")->title(), "Tone/CTCSS/DCS");
    EXPECT_EQ(Find<QGroupBox>(editor, "GroupBox3")->title(), "Option");

    struct Limit {
        const char* name;
        int length;
    };
    // Maximum lengths: number box 3 digits, both frequency boxes 11, offset 5, name 7.
    for (const Limit& l :
         {Limit{"Edit5", 3}, Limit{"Edit1", 11}, Limit{"Edit3", 11}, Limit{"Edit2", 5}, Limit{"Edit4", 7}})
        EXPECT_EQ(Box(l.name)->maxLength(), l.length) << l.name;

    struct Items {
        const char* name;
        int count;
        const char* first;
        const char* last;
    };
    // For each list only the count and both ends are checked; the tone list carries one more entry
    // than the CTCSS list.
    const Items lists[] = {
        {"ComboBox1", 8, "LSB", "FSK-R"},      {"ComboBox2", 8, "LSB", "FSK-R"},
        {"ComboBox3", 39, "67.0Hz", "1750Hz"}, {"ComboBox4", 38, "67.0Hz", "250.3Hz"},
        {"ComboBox5", 104, "023", "754"},      {"ComboBox6", 10, "0", "9"},
        {"ComboBox7", 4, "1kHz", "10kHz"},     {"ComboBox8", 4, "1kHz", "10kHz"},
    };
    for (const Items& l : lists) {
        QComboBox* list = List(l.name);
        ASSERT_EQ(list->count(), l.count) << l.name;
        EXPECT_EQ(list->itemText(0), l.first) << l.name;
        EXPECT_EQ(list->itemText(l.count - 1), l.last) << l.name;
    }
    // The DCS list drops down ten entries at a time out of its 104.
    EXPECT_EQ(List("ComboBox5")->maxVisibleItems(), 10);
    EXPECT_EQ(List("ComboBox1")->itemText(7), "FSK-R");
}

TEST_F(ChannelEditorTest, EveryControlHasANameForScreenReaders)
{
    int controls = 0;
    // Walks every descendant, counting only edit boxes, lists and buttons.
    for (QWidget* widget : editor.findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget) &&
            !qobject_cast<QAbstractButton*>(widget))
            continue;
        // An editable combo box owns a line edit of its own that has no separate name, so it is
        // skipped rather than counted.
        if (widget->parentWidget() && qobject_cast<QComboBox*>(widget->parentWidget()))
            continue;  // the line edit inside a combo box
        ++controls;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << widget->objectName().toStdString();
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << widget->objectName().toStdString();
    }
    // A lower bound, so adding controls does not break the test.
    EXPECT_GE(controls, 25);
    // A caption that changes names its box.
    editor.loadChannel(295);
    // After channel 295 relabels Label1 to "Open Freq.", the box's accessible name follows the new
    // caption rather than keeping "Rx Frequency".
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Box("Edit1"))->text(QAccessible::Name), "Open Freq.");
}

TEST_F(ChannelEditorTest, ArrangesTheControlsForTheChannel)
{
    Prepare([&](Document& d) {
        // Receive at 7.05 MHz and transmit at 7.15 MHz, so the two frequencies differ and the
        // editor shows the split layout.
        d.channels.SetRecord(10, ChannelSide::Receive, Record(10, "00007050000", '1', "00"));
        // The transmit record reuses the receive layout with its leading character replaced by 1.
        d.channels.SetRecord(10, ChannelSide::Transmit, "1" + Record(10, "00007150000", '3', "00").substr(1));
    });
    editor.loadChannel(10);
    EXPECT_TRUE(Button("RadioButton4")->isChecked());
    for (const char* name : {"Label4", "Label5", "Label6", "Label16", "Edit3", "ComboBox2", "ComboBox8"})
        EXPECT_TRUE(Shown(name)) << name;
    // The loaded frequency is shown with six decimals.
    EXPECT_EQ(Box("Edit3")->text(), "7.150000");
    EXPECT_EQ(List("ComboBox2")->currentText(), "CW");
    // Reverse is hidden on a split channel.
    EXPECT_FALSE(Shown("CheckBox1"));

    // Channel 295 relabels the frequency captions, moves them, and hides the modes, steps and the
    // split and simplex buttons.
    editor.loadChannel(295);
    EXPECT_EQ(Find<QLabel>(editor, "Label1")->text(), "Open Freq.");
    EXPECT_EQ(Find<QLabel>(editor, "Label1")->x(), 27);
    EXPECT_EQ(Find<QLabel>(editor, "Label5")->text(), "Close Freq.");
    EXPECT_EQ(Find<QLabel>(editor, "Label5")->x(), 25);
    for (const char* name : {"Label5", "Label6", "Edit3"})
        EXPECT_TRUE(Shown(name)) << name;
    for (const char* name : {"Label4", "Label16", "ComboBox2", "ComboBox8", "RadioButton4", "RadioButton1"})
        EXPECT_FALSE(Shown(name)) << name;

    // An E market's 430 MHz FM channel offers the -7.6 MHz shift.
    Prepare([&](Document& d) {
        // Radio type 620 is the E market version the case refers to.
        d.SetRadioType("620");
        d.channels.SetRecord(11, ChannelSide::Receive, Record(11, "00435000000", '4', "00"));
    });
    editor.loadChannel(11);
    EXPECT_TRUE(Shown("RadioButton5"));
    EXPECT_TRUE(Button("RadioButton5")->isEnabled());
    EXPECT_EQ(Button("RadioButton5")->text(), "-7.6MHz Shift");
    // The caption moves left again on this layout, to x 14.
    EXPECT_EQ(Find<QLabel>(editor, "Label1")->x(), 14);
}

TEST_F(ChannelEditorTest, ModeChangeRebuildsTheStepListAndRounds)
{
    editor.loadChannel(0);
    // USB is chosen first so the step list and the frequency start from a non-FM mode.
    Choose(List("ComboBox1"), 1);  // USB
    QLineEdit* rx = Box("Edit1");
    rx->selectAll();
    Type(rx, "145.01");
    // Index 3 of the four-entry list, 10kHz.
    Choose(List("ComboBox7"), 3);  // 10kHz
    // Queued before the mode change because switching to FM is what rounds the frequency and
    // raises the notice.
    prompts.Expect(PromptKind::Inform);
    Choose(List("ComboBox1"), 3);  // FM: rounded on 12.5 kHz
    EXPECT_EQ(prompts.Texts(), QStringList{"Frequency is rounded."});
    // 145.01 typed under USB comes out as 145.000000 once FM is chosen.
    EXPECT_EQ(rx->text(), "145.000000");
    // FM brings its own ten-entry step list, with 5kHz selected afterwards.
    EXPECT_EQ(List("ComboBox7")->count(), 10);
    EXPECT_EQ(List("ComboBox7")->currentText(), "5kHz");
    // The plus-shift option appears for the FM channel.
    EXPECT_TRUE(Shown("RadioButton2"));

    // The stored steps show in the lists of the loaded modes.
    Prepare([&](Document& d) {
        // Stored step code 06 under mode 4 reads 25kHz; code 02 under mode 1 reads 5kHz in the
        // four-entry list.
        d.channels.SetRecord(2, ChannelSide::Receive, Record(2, "00145500000", '4', "06"));
        d.channels.SetRecord(3, ChannelSide::Receive, Record(3, "00007050000", '1', "02"));
    });
    editor.loadChannel(2);
    EXPECT_EQ(List("ComboBox7")->currentText(), "25kHz");
    editor.loadChannel(3);
    // Loading a mode 1 channel brings back the four-entry list, so the list is rebuilt on load as
    // well as on a mode change.
    EXPECT_EQ(List("ComboBox7")->count(), 4);
    EXPECT_EQ(List("ComboBox7")->currentText(), "5kHz");
}

TEST_F(ChannelEditorTest, FrequencyAndOffsetBoxesTakeTheirCharactersAndEnterChecksThem)
{
    editor.loadChannel(0);
    QLineEdit* rx = Box("Edit1");
    rx->clear();
    // Letters and the minus sign are dropped and digits and the point kept, leaving 14.195.
    Type(rx, "14a.1x9-5");
    EXPECT_EQ(rx->text(), "14.195");
    // A control character is dropped without any prompt; none is queued, so showing one would fail
    // the prompt checks.
    Press(rx, Qt::Key_B, Qt::ControlModifier, "\x02");  // a control code, discarded without a word
    EXPECT_EQ(rx->text(), "14.195");
    Press(rx, Qt::Key_Return, Qt::NoModifier, "\r");
    // Return reformats the value to six decimals.
    EXPECT_EQ(rx->text(), "14.195000");

    QLineEdit* offset = Box("Edit2");
    offset->clear();
    Type(offset, "1.23");
    // The offset box keeps digits only, so 1.23 becomes 123.
    EXPECT_EQ(offset->text(), "123");
    Press(offset, Qt::Key_Enter, Qt::NoModifier, "\r");
    // Enter on the offset turns 123 into 100.
    EXPECT_EQ(offset->text(), "100");

    QLineEdit* tx = Box("Edit3");
    // setText does not emit textEdited, so it is emitted by hand to make the editor treat the text
    // as typed.
    tx->setText("1..2");
    emit tx->textEdited(tx->text());
    prompts.Expect(PromptKind::Inform);
    Press(tx, Qt::Key_Return, Qt::NoModifier, "\r");
    // Two points cannot be read as a frequency, so Return raises the invalid-frequency notice
    // instead of reformatting.
    EXPECT_EQ(prompts.Texts(), QStringList{"Invalid Frequency.\nPlease check and try again."});
}

TEST_F(ChannelEditorTest, ADecimalCommaTypedOrPastedInAFrequencyIsItsPoint)
{
    // A European desktop types "145,5" for 145.5 MHz, and its spreadsheets copy it so.
    editor.loadChannel(0);
    QLineEdit* rx = Box("Edit1");
    rx->clear();
    Type(rx, "145,5");
    // The typed comma is stored as a point.
    EXPECT_EQ(rx->text(), "145.5");
    rx->clear();
    QApplication::clipboard()->setText(QStringLiteral("433,025"));
    // Pasted text goes through the same conversion as typed text.
    rx->paste();
    EXPECT_EQ(rx->text(), "433.025");
    Press(rx, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(rx->text(), "433.025000");
    // No prompt was queued, so the comma is taken without any notice.
    EXPECT_TRUE(prompts.Done());
}

TEST_F(ChannelEditorTest, TheNameBoxTakesPrintableTextAndRefusesTheRest)
{
    struct Case {
        const char* what;
        const char* type;  // radio type code
        std::function<void(QLineEdit*)> input;
        QString shown;
        bool refused;
    };
    // Each case gives a radio type, the input, what the box should then show and whether one
    // refusal notice is expected.
    const Case cases[] = {
        {"semicolon", "600", [](QLineEdit* box) { Type(box, "AB;C"); }, "ABC", true},
        {"e acute, E market", "620", [](QLineEdit* box) { Type(box, QString::fromUtf8("Caf\u00e9")); },
         QString::fromUtf8("Caf\u00e9"), false},
        {"e acute, K market", "600", [](QLineEdit* box) { Type(box, QString::fromUtf8("Caf\u00e9")); }, "Caf",
         true},
        {"no Windows-1252 byte", "620", [](QLineEdit* box) { Type(box, QString::fromUtf8("\u0142")); }, "",
         true},
        {"Ctrl+V paste", "600", [](QLineEdit* box) { Press(box, Qt::Key_V, Qt::ControlModifier, "\x16"); },
         "PA", true},
        {"Shift+Insert paste", "600", [](QLineEdit* box) { Press(box, Qt::Key_Insert, Qt::ShiftModifier); },
         "PA", true},
        {"drop", "600",
         [](QLineEdit* box) {
             // The drop text holds a semicolon and a line break; only the letters are kept, giving
             // DROP.
             QMimeData data;
             data.setText(QStringLiteral("D;R\nOP"));
             // A drag-enter comes before the drop, as a real drag would deliver them.
             QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(box, &enter);
             QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(box, &drop);
         },
         "DROP", true},
    };
    for (const Case& c : cases) {
        // Reset on every pass, so both paste cases insert P;A and keep only PA.
        QApplication::clipboard()->setText(QStringLiteral("P;A"));
        // Changes the radio type for the case; the encoding check depends on it.
        Prepare([&](Document& d) { d.SetRadioType(c.type); });
        // Reloading channel 0 empties the name box before each input.
        editor.loadChannel(0);
        QLineEdit* name = Box("Edit4");
        // Exactly one Inform notice is expected for a refused input, however many characters it
        // drops.
        if (c.refused)
            prompts.Expect(PromptKind::Inform);
        c.input(name);
        EXPECT_EQ(name->text(), c.shown) << c.what;
        EXPECT_EQ(prompts.Texts(), c.refused ? QStringList{kInvalidCharacter} : QStringList{}) << c.what;
        EXPECT_TRUE(prompts.Done()) << c.what;
        // Clears the texts shown so far, so the next case is compared on its own prompts.
        prompts.ClearShown();
    }
    // The E market's letter is stored as its Windows-1252 byte.
    Prepare([&](Document& d) { d.SetRadioType("620"); });
    editor.loadChannel(0);
    Type(Box("Edit4"), QString::fromUtf8("\u00e9t\u00e9"));
    Button("Button2")->click();
    // The name starts at offset 39 of the record, after the group digit at 38, so é arrives as
    // byte E9 on both sides of t.
    EXPECT_EQ(Rx(0).substr(39), "\xE9t\xE9");
}

TEST_F(ChannelEditorTest, ANameFromAFileKeepsItsBytesWhenLeftAlone)
{
    // 0x81 has no character in Windows-1252.
    Prepare([&](Document& d) {
        // 0x81 sits among plain letters in the stored name.
        d.channels.SetRecord(4, ChannelSide::Receive, Record(4, "00007050000", '1', "00", "A\x81Z"));
    });
    editor.loadChannel(4);
    // Changing only the group makes OK store the record while the name box is left as loaded.
    Choose(List("ComboBox6"), 5);
    Button("Button2")->click();
    // Offset 38 now holds the chosen group 5 and the name bytes follow unchanged, 0x81 included.
    EXPECT_EQ(Rx(4).substr(38), "5A\x81Z");
}

TEST_F(ChannelEditorTest, TypingTheChannelNumberLoadsAsItGoes)
{
    Prepare([&](Document& d) {
        d.channels.SetRecord(12, ChannelSide::Receive, Record(12, "00007050000", '1', "00", "TWELVE"));
    });
    editor.loadChannel(0);
    QLineEdit* number = Box("Edit5");
    number->clear();
    // Each keystroke loads the channel at once, with no Enter needed.
    Type(number, "1");
    EXPECT_EQ(Channel(), 1);
    Type(number, "x2");  // a letter is discarded, the digit counts
    EXPECT_EQ(Channel(), 12);
    // Channel 12's stored name is shown as soon as 12 is loaded.
    EXPECT_EQ(Box("Edit4")->text(), "TWELVE");
    Type(number, "5");
    EXPECT_EQ(Channel(), 125);
    // Channel 125 has nothing stored, so the name box empties.
    EXPECT_EQ(Box("Edit4")->text(), "");

    number->selectAll();
    prompts.Expect(PromptKind::Inform);
    // 3 and 30 load in turn; the third 0 would make 300, which is refused with a notice and leaves
    // 30 loaded.
    Type(number, "300");
    // last() is taken because only the final notice matters here.
    EXPECT_EQ(prompts.Texts().last(), "Invalid channel Number.\nPlease check and try again.");
    EXPECT_EQ(number->text(), "30");
    EXPECT_EQ(Channel(), 30);
}

TEST_F(ChannelEditorTest, ChannelKeysWorkInEveryControlAndWrapAround)
{
    struct Case {
        const char* control;
        int from;
        Qt::Key key;
        int to;
    };
    // PageUp and PageDown step one channel and wrap between 0 and 299; Home and End jump to 0 and
    // 299; each key is sent to a different kind of control.
    const Case cases[] = {
        {"Edit1", 299, Qt::Key_PageUp, 0},   {"ComboBox1", 0, Qt::Key_PageDown, 299},
        {"Edit4", 17, Qt::Key_PageUp, 18},   {"ComboBox5", 17, Qt::Key_PageDown, 16},
        {"CheckBox2", 150, Qt::Key_Home, 0}, {"Edit5", 150, Qt::Key_End, 299},
    };
    for (const Case& c : cases) {
        editor.loadChannel(c.from);
        Press(Find<QWidget>(editor, c.control), c.key);
        EXPECT_EQ(Channel(), c.to) << c.control;
        // The number box follows every move.
        EXPECT_EQ(Box("Edit5")->text(), QString::number(c.to)) << c.control;
    }
    // The up-down buttons wrap the same way.
    editor.loadChannel(299);
    // The up-down buttons are found by object name like the other controls.
    Button("UpDown1Up")->click();
    EXPECT_EQ(Channel(), 0);
    Button("UpDown1Down")->click();
    EXPECT_EQ(Channel(), 299);
}

TEST_F(ChannelEditorTest, SteppingAwayFromEditsAsksAndAFailedSaveKeepsThem)
{
    editor.loadChannel(7);
    QLineEdit* rx = Box("Edit1");
    // An unreadable frequency, so the save that stepping away offers cannot succeed.
    rx->setText("7.0.1");
    emit rx->textEdited(rx->text());
    // Yes to the question starts a save, which then fails on the frequency with its own notice;
    // both prompts are queued in that order.
    prompts.Expect(PromptKind::YesNo, PromptAnswer::Yes).Expect(PromptKind::Inform);
    Press(List("ComboBox6"), Qt::Key_PageUp);
    EXPECT_EQ(prompts.Texts(), (QStringList{"The contents has been changed.\nDo you want to change?",
                                            "Invalid Frequency.\nPlease check and try again."}));
    // The failed save keeps the editor on channel 7 with the typed text.
    EXPECT_EQ(Channel(), 7);
    EXPECT_EQ(rx->text(), "7.0.1");
    // The document is marked changed even though no record was stored, as the next check shows.
    EXPECT_TRUE(doc.Changed());  // the save began
    EXPECT_EQ(Rx(7), "");

    prompts.ClearShown();
    prompts.Expect(PromptKind::YesNo, PromptAnswer::No);
    // No drops the edits, so channel 8 loads with its own frequency box.
    Button("UpDown1Up")->click();
    EXPECT_EQ(Channel(), 8);
    EXPECT_EQ(rx->text(), "14.000000");
}

TEST_F(ChannelEditorTest, OkStoresTheChannelAndCloses)
{
    editor.loadChannel(20);
    // Shown so the test can see OK hide it.
    editor.show();
    QLineEdit* rx = Box("Edit1");
    rx->selectAll();
    Type(rx, "145.5");
    Choose(List("ComboBox1"), 3);
    Button("RadioButton3")->click();  // minus shift
    // Ticking CTCSS then Tone leaves CTCSS off, as the final check confirms.
    Button("CheckBox3")->click();     // CTCSS
    Button("CheckBox2")->click();     // Tone: CTCSS goes off
    Button("CheckBox5")->click();
    Type(Box("Edit4"), "RPT");
    // Return in the name box neither stores nor closes, because the dialog has no default button.
    Press(Box("Edit4"), Qt::Key_Return, Qt::NoModifier, "\r");  // no default button: nothing happens
    EXPECT_FALSE(editor.isHidden());
    // Return reaches the focused OK button and presses it.
    Press(Button("Button2"), Qt::Key_Return, Qt::NoModifier, "\r");  // Enter on the focused OK
    EXPECT_TRUE(editor.isHidden());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    // clang-format off
    EXPECT_EQ(Rx(20), "0020" "00145500000" "4" "1" "1" "08" "08" "000" "0" "2" "000600000" "00" "0" "RPT");
    // clang-format on
    EXPECT_TRUE(doc.Changed());
    // Exactly one notice: choosing FM is an editor change, not a change of the document.
    EXPECT_EQ(refreshes, 1);  // the save; the mode change is no change of the document
    EXPECT_FALSE(Button("CheckBox3")->isChecked());
}

TEST_F(ChannelEditorTest, OkChangesA23cmChannelWithoutTheUnitOnlyWhenToldAndAllowed)
{
    // FM at 1294.5 MHz with step code 03.
    const std::string at1294 = Record(289, "01294500000", '4', "03");  // FM, 12.5 kHz step
    Prepare([&](Document& d) {
        // The 1200 MHz unit is switched off, so the 1294.5 MHz channel cannot stay as loaded.
        d.SetUnit1200(false);
        d.channels.SetRecord(289, ChannelSide::Receive, at1294);
    });
    editor.loadChannel(289);
    editor.show();
    EXPECT_EQ(Box("Edit1")->text(), "1294.500000");
    // OK with nothing changed closes the editor and leaves the channel and the document as they were.
    Button("Button2")->click();
    EXPECT_TRUE(editor.isHidden());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(Rx(289), at1294);
    EXPECT_FALSE(doc.Changed());
    // No notice was sent because nothing was stored.
    EXPECT_EQ(refreshes, 0);

    // With a name typed, OK first says what the rules would make of the frequency; Cancel keeps the
    // channel and the editor open with the boxes as they were.
    editor.loadChannel(289);
    editor.show();
    Type(Box("Edit4"), "23CM");
    // The notice can be cancelled; Cancel here means nothing is stored.
    prompts.Expect(PromptKind::InformWithCancel, PromptAnswer::Cancel);
    Button("Button2")->click();
    // The notice shows the loaded and the resulting frequency and points to the menu entry for the
    // unit.
    EXPECT_EQ(prompts.Texts(), QStringList{"Frequency is rounded.\n1294.500000 MHz became 511.987500 MHz: the "
                                           "1200 MHz band needs the 1200 MHz unit, Radio > 1200MHz Unit."});
    EXPECT_FALSE(editor.isHidden());
    // The boxes still show what was loaded and typed, not the changed frequency.
    EXPECT_EQ(Box("Edit1")->text(), "1294.500000");
    EXPECT_EQ(Box("Edit4")->text(), "23CM");
    EXPECT_EQ(Rx(289), at1294);
    EXPECT_FALSE(doc.Changed());

    // OK to the notice stores the channel as the rules allow it, and says nothing more.
    prompts.Expect(PromptKind::InformWithCancel, PromptAnswer::Ok);
    // The same edits are still in place, so the second OK raises the same notice.
    Button("Button2")->click();
    EXPECT_TRUE(editor.isHidden());
    // The frequency field now holds 511.9875 MHz, with mode, step and the typed name kept.
    EXPECT_EQ(Rx(289), Record(289, "00511987500", '4', "03", "23CM"));
    EXPECT_TRUE(doc.Changed());
    EXPECT_EQ(refreshes, 1);
}

TEST_F(ChannelEditorTest, CloseAndEscAskAboutChangesWithTheQuestionThatEndsWithABlank)
{
    // The trailing space is part of this question; the one asked when stepping channels has none.
    const QString question = QStringLiteral("The contents has been changed.\nDo you want to change? ");
    struct Case {
        const char* what;
        std::function<void(ChannelEditor&)> close;
    };
    const Case cases[] = {
        {"Close", [](ChannelEditor& e) { Find<QAbstractButton>(e, "Button1")->click(); }},
        {"Esc in the name box", [](ChannelEditor& e) { Press(Find<QWidget>(e, "Edit4"), Qt::Key_Escape); }},
        {"Esc in a list", [](ChannelEditor& e) { Press(Find<QWidget>(e, "ComboBox3"), Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        // Reloading channel 30 on each pass drops the previous pass's edits.
        editor.loadChannel(30);
        editor.show();
        c.close(editor);
        // With nothing changed the editor closes without asking.
        EXPECT_TRUE(editor.isHidden()) << c.what;  // unchanged: no question

        editor.show();
        // Toggling Lock Out is enough to count as a change.
        Button("CheckBox5")->click();
        prompts.Expect(PromptKind::YesNo, PromptAnswer::No);
        c.close(editor);
        EXPECT_TRUE(editor.isHidden()) << c.what;
        // No closes with Rejected and stores nothing, so channel 30 stays empty.
        EXPECT_EQ(editor.result(), QDialog::Rejected) << c.what;
        EXPECT_EQ(prompts.Texts(), QStringList{question}) << c.what;
        EXPECT_EQ(Rx(30), "") << c.what;
        prompts.ClearShown();
    }
    // Yes with a frequency that cannot be read keeps the dialog open.
    editor.show();
    // setText does not emit textEdited, so it is emitted by hand for the editor to notice the
    // edit.
    Box("Edit1")->setText("1.2.3");
    emit Box("Edit1")->textEdited("1.2.3");
    // Yes starts a save that fails on the frequency and shows the invalid-frequency notice.
    prompts.Expect(PromptKind::YesNo, PromptAnswer::Yes).Expect(PromptKind::Inform);
    Button("Button1")->click();
    // The failed save keeps the dialog up, so it is hidden by hand.
    EXPECT_FALSE(editor.isHidden());
    editor.hide();
}

// Runs against the whole main window, whose fixture hands each modal dialog to onModal and records
// its object name in shownModal.
class ChannelEditorInMainWindowTest : public test::MainWindowFixture {};

TEST_F(ChannelEditorInMainWindowTest, EnterInTheGridOpensTheEditorOnTheCurrentChannelAndKeepsTheRow)
{
    // The grid's current row is set to 7 before the editor opens.
    ChannelGrid* grid = Window().channelGrid();
    grid->selectChannel(7);
    // Runs while the editor is open modally; its return value stands for the dialog's result.
    onModal = [this](QDialog& dialog) {
        auto& editor = static_cast<ChannelEditor&>(dialog);
        EXPECT_EQ(editor.model().State().channel, 7);
        // Move on to channel 9, change it and OK.
        QLineEdit* number = Find<QLineEdit>(editor, "Edit5");
        // Typing 9 in the number box moves the editor to channel 9, away from the row it opened
        // on.
        number->setText("9");
        emit number->textEdited("9");
        QLineEdit* rx = Find<QLineEdit>(editor, "Edit1");
        rx->setText("21.2");
        emit rx->textEdited("21.2");
        Find<QAbstractButton>(editor, "Button2")->click();
        return dialog.result();
    };
    // The Return key is sent straight to the grid, as a user pressing Enter on the row would.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(grid, &enter);
    // Exactly one modal dialog was shown, and it was the channel editor.
    EXPECT_EQ(shownModal, std::vector<QString>{"MemoryForm"});
    // The grid stays on channel 7 although channel 9 was edited.
    EXPECT_EQ(grid->currentChannel(), 7);
    // Column 3 is the Rx frequency, and channel 9's row shows the stored 21.2 MHz.
    EXPECT_EQ(grid->cellText(9, 3), "21.200000");
    EXPECT_TRUE(Doc().Changed());
}

TEST_F(ChannelEditorInMainWindowTest, TheAmNineKilohertzStepFollowsTheSelectedMenuBank)
{
    Prepare([&](Document& d) {
        // Only menu bank B, index 1, holds the setting.
        d.menus.SetMenuValue(1, MenuAddress{.menu = 5}, "1");
    });  // Menu B: 9 kHz in the AM broadcast band
    struct Case {
        int bank;
        const char* stored;
    };
    // Under bank A 1.0025 MHz is kept; under bank B it becomes 0.999 MHz, which is 111 steps of 9
    // kHz.
    for (const Case& c : {Case{0, "1.002500"}, Case{1, "0.999000"}}) {
        // The Menu page's switch chooses the bank the editor asks about.
        Window().menuPage()->bankButton(c.bank)->click();  // the Menu page's A/B switch
        onModal = [](QDialog& dialog) {
            // Index 4 of the mode list is AM.
            Choose(Find<QComboBox>(dialog, "ComboBox1"), 4);  // AM
            QLineEdit* rx = Find<QLineEdit>(dialog, "Edit1");
            rx->setText("1.0025");
            emit rx->textEdited("1.0025");
            Find<QAbstractButton>(dialog, "Button2")->click();
            return dialog.result();
        };
        // Only the 9 kHz bank rounds the frequency, so only it raises a notice.
        if (c.bank == 1)
            prompts.Expect(PromptKind::Inform);  // rounded
        // Opens the editor modally on channel 40, so onModal runs inside this call.
        Window().editChannel(40);
        EXPECT_EQ(Window().channelGrid()->cellText(40, 3), c.stored) << "bank " << c.bank;
    }
}

}  // namespace
}  // namespace larkspur
