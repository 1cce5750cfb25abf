// The Menu page: what each kind of row shows, the A/B switch and the DTMF channel, the changed flag,
// the read-only rows, the key filters of the text boxes (typed and pasted) and the call sign check.
#include "ui/menu/MenuPage.h"

#include "link/document/DocumentSignals.h"
#include "model/document/Document.h"
#include "model/menu/MenuWalk.h"
#include "tests/support/PreparedDocument.h"
#include "tests/support/ScriptedPrompts.h"
#include "ui/common/DocumentTextBox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace larkspur {
namespace {

using test::PromptKind;
using test::ScriptedPrompts;

// The text of each Inform prompt raised by a refused character.
const QString kInvalid = QStringLiteral("Invalid character.\nPlease check and try again.");

// Every value of both banks, in the order of the radio walk.
std::vector<std::string> AllValues(const MenuStore& menus)
{
    // The do-while reads the starting address before advancing, so the first menu of each bank is
    // included; the result serves as a before-and-after snapshot.
    std::vector<std::string> values;
    for (int bank = 0; bank < 2; ++bank) {
        MenuAddress at;
        do {
            values.push_back(menus.GetMenuValue(bank, at));
        } while (NextMenuAddress(at, MenuWalkKind::Radio));
    }
    return values;
}

// A key as the keyboard sends it: press and release.
void Key(QWidget* target, int key, const QString& text = QString())
{
    // A press followed by a release, so filters that act on either event both see the key.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void Type(QWidget* target, const QString& text)
{
    // ASCII characters are sent with their uppercase key code, as letter keys report, and any
    // other character as Key_unknown; the event text always carries the exact character.
    for (const QChar c : text)
        Key(target, c.unicode() < 0x80 ? c.toUpper().unicode() : int(Qt::Key_unknown), QString(c));
}

class MenuPageTest : public ::testing::Test {
protected:
    // The type defaults to "600"; a derived fixture passes another type to get a different row
    // list.
    explicit MenuPageTest(const char* radioType = "600")
    {
        // The type is set in the document before Begin, so the page fills its list for that type.
        Prepare([&](Document& d) { d.SetRadioType(radioType); });
        session.Begin(radioType, false);  // start-up: the defaults of the type, the page afresh
        page.show();
    }
    // The document as a test sets it up, unchanged.
    void Prepare(const std::function<void(Document&)>& change) { test::PrepareDocument(session, change); }

    std::string Value(int bank, int menu, int sub, int entry = 0) const
    {
        // Entry defaults to 0; the DTMF tests pass it to reach a single channel's name or code.
        return doc.menus.GetMenuValue(bank, MenuAddress{.menu = menu, .sub = sub, .entry = entry});
    }
    void ClickBank(int bank) { page.bankButton(bank)->click(); }
    // Picks a line of the choice list as the user does, by keys on the focused list.
    void PickChoice(int line)
    {
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand, as it
        // would be when the user picks a line.
        page.choiceList()->setCurrentIndex(line);
        emit page.choiceList()->activated(line);
    }
    // Visibility relative to the page, which depends only on the page's own show and hide of its
    // controls.
    bool Shown(QWidget* control) const { return control->isVisibleTo(&page); }

    // The members are built in declaration order: the session, then the document reference into
    // it, then the signals on it, and the page last.
    DocumentSession session;
    const Document& doc = session.document();
    DocumentSignals documentSignals{session};
    MenuPage page{documentSignals};
    ScriptedPrompts prompts;
};

TEST_F(MenuPageTest, StartsOnTheFirstRowOfMenuAWithEveryRowOfTheType)
{
    EXPECT_EQ(page.objectName(), "Menu");
    EXPECT_EQ(page.font().pixelSize(), 12);
    // The 600 type has 91 rows; the E20 fixture below has 81.
    ASSERT_EQ(page.rowList()->count(), 91);
    EXPECT_EQ(page.rowList()->item(0)->text(), "00:DISPLAY BRIGHTNESS");
    // The trailing space is part of the row caption and is compared exactly.
    EXPECT_EQ(page.rowList()->item(88)->text(), "62C:FARLINK TONE FREQUENCY ");
    EXPECT_EQ(page.selectedRow(), 0);
    EXPECT_EQ(page.selectedBank(), 0);
    EXPECT_TRUE(page.bankButton(0)->isChecked());
    EXPECT_EQ(page.bankGroup()->title(), "Menu A/B");
    EXPECT_EQ(page.currentDtmfChannel(), 0);
    EXPECT_TRUE(Shown(page.choiceList()));
    EXPECT_EQ(page.choiceList()->count(), 5);
    EXPECT_EQ(page.choiceList()->currentText(), "3");
    EXPECT_EQ(page.rowList()->geometry(), QRect(7, 62, 488, 229));
    EXPECT_EQ(page.bankGroup()->geometry(), QRect(395, 18, 100, 36));
}

TEST_F(MenuPageTest, RowKindsShowTheirOwnControls)
{
    // The call sign is set so that the text box row has a known value to show.
    Prepare([&](Document& d) { d.menus.SetMenuValue(0, MenuAddress{.menu = 62}, "DL1ABC"); });
    // Each case is a row, the controls it must show, and the text its value should appear as.
    const struct {
        int row;
        std::vector<const char*> shown;
        const char* text;  // the radio button checked, the list line or the box's text
    } cases[] = {
        {1, {"RadioButton1", "RadioButton2"}, "ON"},
        {30, {"RadioButton1", "RadioButton2", "RadioButton3"}, "OFF"},
        {9, {"ComboBox1"}, "100Hz"},
        {36, {"ComboBox1"}, "10s"},
        {67, {"ComboBox1"}, "VOICE1"},
        {88, {"ComboBox1"}, "88.5Hz"},
        {52, {"ComboBox2", "Edit3", "Label2", "Edit4", "Label3"}, "0ch"},
        {83, {"MaskEdit1", "Label4"}, "859"},
        {86, {"Edit5", "Label5"}, "DL1ABC"},
    };
    // Every row is checked against all these controls, so a row must show exactly its own and hide
    // the rest.
    const char* all[] = {"RadioButton1", "RadioButton2", "RadioButton3", "ComboBox1", "ComboBox2",
                         "Edit3",        "Edit4",        "Edit5",        "MaskEdit1", "Label2",
                         "Label3",       "Label4",       "Label5"};
    for (const auto& c : cases) {
        page.selectRow(c.row);
        for (const char* name : all) {
            QWidget* control = page.findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(control, nullptr) << name;
            const bool expected = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* shown) {
                                      return std::string(shown) == name;
                                  }) != c.shown.end();
            EXPECT_EQ(Shown(control), expected) << "row " << c.row << " " << name;
        }
        QString text;
        if (Shown(page.choiceList()))
            text = page.choiceList()->currentText();
        else if (Shown(page.dtmfChannelList()))
            text = page.dtmfChannelList()->currentText();
        else if (Shown(page.idCodeEdit()))
            text = page.idCodeEdit()->displayText();
        else if (Shown(page.callSignEdit()))
            text = page.callSignEdit()->text();
        // A checked radio button overrides the text, because radio rows show no list or box.
        for (int i = 0; i < 3; ++i) {
            if (Shown(page.choiceButton(i)) && page.choiceButton(i)->isChecked())
                text = page.choiceButton(i)->text();
        }
        EXPECT_EQ(text, c.text) << "row " << c.row;
    }
    EXPECT_FALSE(doc.Changed());
}

TEST_F(MenuPageTest, TheBankSwitchShowsEachBankAndCopiesNothing)
{
    std::vector<int> bankChanges;
    QObject::connect(&page, &MenuPage::selectedBankChanged, [&](int bank) { bankChanges.push_back(bank); });
    // Bank B's first menu differs from bank A's default "3", so the list shows which bank is
    // displayed.
    Prepare([&](Document& d) { d.menus.SetMenuValue(1, MenuAddress{.menu = 0}, "1"); });
    const std::vector<std::string> before = AllValues(doc.menus);

    ClickBank(1);
    EXPECT_EQ(page.selectedBank(), 1);
    EXPECT_EQ(page.choiceList()->currentText(), "1");
    ClickBank(0);
    EXPECT_EQ(page.choiceList()->currentText(), "3");
    // Switching banks in either direction copies no value between them.
    EXPECT_EQ(AllValues(doc.menus), before);
    EXPECT_FALSE(doc.Changed());
    EXPECT_EQ(bankChanges, (std::vector<int>{1, 0}));

    // A change goes into the bank shown, and only there.
    ClickBank(1);
    page.selectRow(1);
    // The first button on row 1 stores "0" in bank B only, and bank A keeps its "1".
    page.choiceButton(0)->click();
    EXPECT_EQ(Value(1, 1, 0), "0");
    EXPECT_EQ(Value(0, 1, 0), "1");
    EXPECT_TRUE(doc.Changed());
}

TEST_F(MenuPageTest, ShowingRowsNeverChangesTheDocument)
{
    // Odd values from a file: shown as the reset code, kept as they are.
    Prepare([&](Document& d) {
        // Values that have no line in their list, as a file might hold them.
        d.menus.SetMenuValue(0, MenuAddress{.menu = 0}, "7");
        d.menus.SetMenuValue(1, MenuAddress{.menu = 29, .sub = 1}, "9");
        d.menus.SetMenuValue(0, MenuAddress{.menu = 33}, "18");
    });
    const std::vector<std::string> before = AllValues(doc.menus);
    for (int bank = 0; bank < 2; ++bank) {
        ClickBank(bank);
        for (int row = 0; row < page.rowList()->count(); ++row)
            page.selectRow(row);
    }
    EXPECT_EQ(AllValues(doc.menus), before);
    EXPECT_FALSE(doc.Changed());

    ClickBank(0);
    page.selectRow(0);
    EXPECT_EQ(page.choiceList()->currentText(), "3");
    page.selectRow(40);  // 33:CW WEIGHTING 18 lies between the last line and the reset limit
    EXPECT_EQ(page.choiceList()->currentIndex(), -1);
    ClickBank(1);
    // Bank B's menu 29 sub 1 holds "9" yet shows "10s", and the stored "9" is left as it is.
    page.selectRow(36);
    EXPECT_EQ(page.choiceList()->currentText(), "10s");
    EXPECT_EQ(Value(1, 29, 1), "9");
}

TEST_F(MenuPageTest, APickedChoiceIsStoredAndMarksTheDocumentChanged)
{
    const struct {
        int row;
        int line;
        int menu;
        int sub;
        const char* stored;
    } cases[] = {
        {0, 2, 0, 0, "2"},     {36, 9, 29, 1, "09"}, {40, 0, 33, 0, "00"},
        {67, 91, 51, 0, "99"}, {88, 0, 62, 2, "01"}, {21, 3, 19, 1, "3"},
    };
    for (const auto& c : cases) {
        page.selectRow(c.row);
        // Preparing again inside the loop clears the changed flag, so each case's check depends
        // only on its own pick.
        Prepare([](Document&) {});
        PickChoice(c.line);
        EXPECT_EQ(Value(0, c.menu, c.sub), c.stored) << "row " << c.row;
        EXPECT_TRUE(doc.Changed()) << "row " << c.row;
    }
    page.selectRow(30);
    Prepare([](Document&) {});
    page.choiceButton(2)->click();
    EXPECT_EQ(Value(0, 28, 0), "2");
    EXPECT_TRUE(doc.Changed());
}

TEST_F(MenuPageTest, ReadOnlyRowsShowTheirValueWithDisabledControls)
{
    // Menu 62 sub 4 set to "2" makes the read-only list on row 90 show "COMMAND".
    Prepare([&](Document& d) { d.menus.SetMenuValue(0, MenuAddress{.menu = 62, .sub = 4}, "2"); });
    const struct {
        int row;
        QWidget* control;
    } cases[] = {
        {75, page.choiceButton(0)},
        {81, page.choiceButton(2)},
        {85, page.choiceButton(1)},
        {90, page.choiceList()},
    };
    for (const auto& c : cases) {
        page.selectRow(c.row);
        EXPECT_TRUE(Shown(c.control)) << c.row;
        EXPECT_FALSE(c.control->isEnabled()) << c.row;
    }
    EXPECT_EQ(page.choiceList()->currentText(), "COMMAND");
    // The neighbouring rows 74 and 76 must leave their controls enabled, so disabling is tied to
    // each row.
    page.selectRow(74);
    EXPECT_TRUE(page.choiceButton(0)->isEnabled());
    page.selectRow(76);
    EXPECT_TRUE(page.choiceList()->isEnabled());
}

class MenuPageWithoutMenu61Test : public MenuPageTest {
protected:
    MenuPageWithoutMenu61Test() : MenuPageTest("E20") {}
};

TEST_F(MenuPageWithoutMenu61Test, PfKeyOfAMissingMenuShowsTheDefaultWithoutAChange)
{
    // The E20 lacks menu 61, so ten fewer rows than the 600.
    EXPECT_EQ(page.rowList()->count(), 81);
    // The PF key points at menu 61, which the E20 does not have.
    Prepare([&](Document& d) { d.menus.SetMenuValue(0, MenuAddress{.menu = 51, .sub = 1}, "61"); });
    page.selectRow(68);
    EXPECT_EQ(page.choiceList()->count(), 90);
    // The default is shown and written back as "71", but the document is not marked changed by
    // that.
    EXPECT_EQ(page.choiceList()->currentText(), "A/B");
    EXPECT_EQ(Value(0, 51, 1), "71");
    EXPECT_FALSE(doc.Changed());
    // The last of the 90 lines is OFF, stored as "99", and this time it counts as a change.
    PickChoice(89);
    EXPECT_EQ(page.choiceList()->itemText(89), "OFF");
    EXPECT_EQ(Value(0, 51, 1), "99");
    EXPECT_TRUE(doc.Changed());
}

TEST_F(MenuPageWithoutMenu61Test, DtmfNameTakesAccentedLettersInEurope)
{
    page.selectRow(52);
    Type(page.dtmfNameEdit(), QString::fromUtf8("Ré"));
    EXPECT_EQ(page.dtmfNameEdit()->text(), QString::fromUtf8("Ré"));
    // On the E20 the accented letter is stored as a single byte.
    EXPECT_EQ(Value(0, 45, 0, 0), "R\xE9");
}

TEST_F(MenuPageTest, TheDtmfChannelStaysAcrossRowsAndBanks)
{
    Prepare([&](Document& d) {
        // Names sit at entries 0 to 9 and codes at 10 plus the channel, so channel 3's name is
        // entry 3 and its code is entry 13.
        d.menus.SetMenuValue(1, MenuAddress{.menu = 45, .entry = 3}, "HOME");
        d.menus.SetMenuValue(1, MenuAddress{.menu = 45, .entry = 13}, "123#");
    });
    page.selectRow(52);
    page.dtmfChannelList()->setCurrentIndex(3);
    emit page.dtmfChannelList()->activated(3);
    EXPECT_EQ(page.currentDtmfChannel(), 3);
    ClickBank(1);
    EXPECT_EQ(page.dtmfChannelList()->currentText(), "3ch");
    EXPECT_EQ(page.dtmfNameEdit()->text(), "HOME");
    EXPECT_EQ(page.dtmfCodeEdit()->text(), "123#");
    // Leaving the row and returning keeps the chosen DTMF channel.
    page.selectRow(0);
    page.selectRow(52);
    EXPECT_EQ(page.dtmfChannelList()->currentText(), "3ch");
    EXPECT_FALSE(doc.Changed());

    // The typed letter goes to bank B, which is shown, so bank A's entry stays empty.
    Type(page.dtmfNameEdit(), "S");
    EXPECT_EQ(Value(1, 45, 0, 3), "HOMES");
    EXPECT_EQ(Value(0, 45, 0, 3), "");
    EXPECT_TRUE(doc.Changed());
}

TEST_F(MenuPageTest, DtmfBoxesFilterTypedKeys)
{
    page.selectRow(52);
    // Three prompts are queued: one for "e", one for ";" and one for the accented letter.
    prompts.Expect(PromptKind::Inform).Expect(PromptKind::Inform).Expect(PromptKind::Inform);
    Type(page.dtmfCodeEdit(), "1d*e");  // "d" goes in as "D", "e" is no DTMF digit
    EXPECT_EQ(page.dtmfCodeEdit()->text(), "1D*");
    EXPECT_EQ(Value(0, 45, 0, 10), "1D*");
    Type(page.dtmfNameEdit(), "A;B");
    EXPECT_EQ(page.dtmfNameEdit()->text(), "AB");
    Type(page.dtmfNameEdit(), QString::fromUtf8("é"));  // not for this market
    EXPECT_EQ(page.dtmfNameEdit()->text(), "AB");
    EXPECT_EQ(Value(0, 45, 0, 0), "AB");
    EXPECT_EQ(prompts.Texts(), QStringList({kInvalid, kInvalid, kInvalid}));

    // Esc is dropped without a word.
    Key(page.dtmfCodeEdit(), Qt::Key_Escape, QStringLiteral("\x1b"));
    Key(page.dtmfCodeEdit(), Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(Value(0, 45, 0, 10), "1D");
    EXPECT_EQ(prompts.Shown().size(), 3u);
}

TEST_F(MenuPageTest, PastedTextPassesTheSameFilters)
{
    page.selectRow(52);
    prompts.Expect(PromptKind::Inform).Expect(PromptKind::Inform);
    // The name box drops ";" with a single prompt and keeps the lowercase letters.
    QApplication::clipboard()->setText("ab;cd");
    page.dtmfNameEdit()->paste();
    EXPECT_EQ(page.dtmfNameEdit()->text(), "abcd");
    EXPECT_EQ(Value(0, 45, 0, 0), "abcd");

    // The code box uppercases the letters and drops "e" but keeps the space.
    QApplication::clipboard()->setText("12ab#e 9");
    page.dtmfCodeEdit()->paste();
    EXPECT_EQ(page.dtmfCodeEdit()->text(), "12AB# 9");
    EXPECT_EQ(Value(0, 45, 0, 10), "12AB# 9");
    EXPECT_EQ(prompts.Texts(), QStringList({kInvalid, kInvalid}));

    // Inserted in the middle, over a selection.
    QApplication::clipboard()->setText("c;");
    // Characters 2 and 3 ("AB") are selected; the paste replaces them with "C" once ";" is
    // dropped.
    page.dtmfCodeEdit()->setSelection(2, 2);
    prompts.Expect(PromptKind::Inform);
    page.dtmfCodeEdit()->paste();
    EXPECT_EQ(page.dtmfCodeEdit()->text(), "12C# 9");
}

TEST_F(MenuPageTest, CallSignCheckRunsOnEveryChange)
{
    // Row 86 is menu 62 sub 0, whose default is NOCALL.
    page.selectRow(86);
    EXPECT_EQ(page.callSignEdit()->text(), "NOCALL");
    page.callSignEdit()->selectAll();
    prompts.Expect(PromptKind::Inform);
    // Replacing the selection with seven characters: the first six go in uppercase and the seventh
    // raises the one prompt.
    Type(page.callSignEdit(), "dl1abcd");  // the seventh character is refused
    EXPECT_EQ(page.callSignEdit()->text(), "DL1ABC");
    EXPECT_EQ(Value(0, 62, 0), "DL1ABC");
    // "DL1ABC-" is shown but not stored; the stored value stays the last complete call sign.
    Type(page.callSignEdit(), "-");
    EXPECT_EQ(page.callSignEdit()->text(), "DL1ABC-");
    EXPECT_EQ(Value(0, 62, 0), "DL1ABC");
    Type(page.callSignEdit(), "15");
    EXPECT_EQ(Value(0, 62, 0), "DL1ABC-15");
    // The hyphen and the digits raised no prompt, so the count is still one.
    EXPECT_EQ(prompts.Shown().size(), 1u);

    page.selectRow(87);
    page.callSignEdit()->selectAll();
    // An empty box is shown, but the stored value keeps "NOCALL".
    Key(page.callSignEdit(), Qt::Key_Delete);
    EXPECT_EQ(page.callSignEdit()->text(), "");
    EXPECT_EQ(Value(0, 62, 1), "NOCALL");
    prompts.Expect(PromptKind::Inform);
    Type(page.callSignEdit(), "/");
    EXPECT_EQ(page.callSignEdit()->text(), "");

    // Pasted text meets the check rather than the key filter.
    Type(page.callSignEdit(), "K1");
    QApplication::clipboard()->setText("-AB-");
    prompts.Expect(PromptKind::Inform);
    page.callSignEdit()->paste();
    EXPECT_EQ(page.callSignEdit()->text(), "K1");
    EXPECT_EQ(Value(0, 62, 1), "K1");
    EXPECT_EQ(Value(0, 62, 0), "DL1ABC-15");
}

TEST_F(MenuPageTest, IdCodeUnfilledPlacesAreStoredAsZero)
{
    page.selectRow(83);
    EXPECT_EQ(page.idCodeEdit()->displayText(), "859");
    page.idCodeEdit()->setFocus();
    page.idCodeEdit()->selectAll();
    // After clearing the mask, typing "4" at the start leaves two unfilled places, which are shown
    // and stored as zeros: "400".
    Key(page.idCodeEdit(), Qt::Key_Delete);
    page.idCodeEdit()->setCursorPosition(0);
    Type(page.idCodeEdit(), "4");
    EXPECT_EQ(page.idCodeEdit()->displayText(), "400");
    EXPECT_EQ(Value(0, 61, 2), "400");
    EXPECT_TRUE(doc.Changed());
}

TEST_F(MenuPageTest, PageOperationsResetWhatTheyShould)
{
    page.selectRow(52);
    page.dtmfChannelList()->setCurrentIndex(4);
    emit page.dtmfChannelList()->activated(4);
    ClickBank(1);
    Prepare([&](Document& d) { d.menus.SetMenuValue(1, MenuAddress{.menu = 0}, "0"); });

    // New returns to bank A but keeps the row and the DTMF channel.
    session.New();  // bank A, same row
    EXPECT_EQ(page.selectedBank(), 0);
    EXPECT_EQ(page.selectedRow(), 52);
    EXPECT_EQ(page.currentDtmfChannel(), 4);

    ClickBank(1);
    Prepare([&](Document& d) { d.menus.SetMenuValue(1, MenuAddress{.menu = 0}, "0"); });
    // A read: list refilled for the type, row 0, bank A, DTMF channel 0, once it begins and once it
    // is applied.
    session.BeginRead();
    EXPECT_EQ(page.selectedRow(), 0);
    EXPECT_EQ(page.selectedBank(), 0);
    page.selectRow(52);
    ClickBank(1);
    // The copy is taken after bank B's menu 0 was set to "0", so applying it keeps that value
    // while the list is refilled for the E20.
    Document read = session.ReadCopy();
    read.SetRadioType("E20");
    session.ApplyRead(read, "600");
    EXPECT_EQ(page.rowList()->count(), 81);
    EXPECT_EQ(page.selectedRow(), 0);
    EXPECT_EQ(page.selectedBank(), 0);
    EXPECT_EQ(page.currentDtmfChannel(), 0);
    EXPECT_EQ(Value(1, 0, 0), "0");

    // Begin restores the defaults and the 600's row list, and leaves the document unchanged.
    session.Begin("600", false);  // start-up: the defaults in both banks, the 600's list
    EXPECT_EQ(Value(1, 0, 0), "3");
    EXPECT_EQ(page.rowList()->count(), 91);
    EXPECT_FALSE(doc.Changed());
}

TEST_F(MenuPageTest, EveryControlHasAnAccessibleNameAndTheLayoutTabOrder)
{
    const char* controls[] = {"RadioButton1", "RadioButton2", "RadioButton3", "ComboBox1",
                              "ComboBox2",    "Edit3",        "Edit4",        "Edit5",
                              "MaskEdit1",    "ListBox1",     "RadioGroup1A", "RadioGroup1B"};
    for (const char* name : controls) {
        QWidget* control = page.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        // Each control must have a non-empty accessible name.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(face, nullptr) << name;
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << name;
    }
    page.selectRow(0);
    // The choice list takes its accessible name from the selected row's caption.
    EXPECT_EQ(page.choiceList()->accessibleName(), "00:DISPLAY BRIGHTNESS");

    std::vector<QString> order;
    QWidget* next = page.choiceButton(0);
    // The walk is capped at 200 steps so that a focus chain which never reaches every control
    // still ends, and duplicates are skipped because the chain wraps around. It stops after eleven
    // names, so the last control, RadioGroup1B, is left out of the required order.
    for (int i = 0; i < 200 && order.size() < std::size(controls) - 1; ++i, next = next->nextInFocusChain()) {
        const QString name = next->objectName();
        if (std::find(std::begin(controls), std::end(controls), name.toStdString()) != std::end(controls) &&
            std::find(order.begin(), order.end(), name) == order.end())
            order.push_back(name);
    }
    std::vector<QString> expected(std::begin(controls), std::end(controls) - 1);
    EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace larkspur
