// The channel editor's behaviour without its window: loading with defaults, the records a save
// builds, the re-check, mode changes, stepping through the channels and the questions on the way.
#include "model/channeleditor/ChannelEditorModel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "model/document/Document.h"
#include "model/session/DocumentSession.h"
#include "model/memory/ChannelTables.h"
#include "model/channeleditor/EditorArrangement.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/PreparedDocument.h"

namespace larkspur {
namespace {

// Drives the channel editor model through its public calls against a document session set up per
// test. The window's three callbacks are replaced by recorders: notices are collected, and yes/no
// questions and OK/Cancel notices both take answers from one scripted queue. Each test loads a
// channel and edits fields as the window would. It then checks the editor state, the receive and
// transmit record strings in the document, the texts raised and the change reports the session
// sent. The constants are the editor's mode list positions; the stored mode digit is one higher,
// so LSB saves '1' and FM saves '4'.
constexpr int kLsb = 0, kUsb = 1, kCw = 2, kFm = 3, kAm = 4, kFsk = 5, kCwr = 6, kFskr = 7;

// A record of kind and number `head` with the frequency, mode digit and step given; no lock-out,
// tone, reverse or shift, 600 kHz offset, group 0, no name.
std::string Plain(const char* head, const char* hz, const char* mode, const char* step)
{
    // The first character of head is the record kind ('0' receive, '1' transmit) and the rest is
    // read as the channel number, so "1295" gives a transmit record for channel 295; mode takes
    // only its first character.
    return test::ChannelRecord(head[0], std::atoi(head + 1),
                               {.frequency = hz, .mode = mode[0], .step = step});
}

// Fixture shared by every test: a fresh session and editor per test, with recorders in place of
// the window's notice, question and OK/Cancel calls.
class ChannelEditorModelTest : public ::testing::Test {
protected:
    ChannelEditorModelTest()
    {
        Prepare([&](Document& d) { d.SetRadioType("600"); });
    }  // "K": a wide destination

    // A scripted answer still queued when the test ends means the editor skipped a question the
    // test expected, so each leftover is reported as a failure.
    ~ChannelEditorModelTest() override
    {
        for (const bool answer : answers)
            ADD_FAILURE() << "question never asked; scripted answer " << answer;
    }

    std::string Rx(int channel) const { return doc.channels.Record(channel, ChannelSide::Receive); }
    std::string Tx(int channel) const { return doc.channels.Record(channel, ChannelSide::Transmit); }
    // Returns a reference; later tests keep it across Load calls and expect it to show the newly
    // loaded channel.
    const EditorState& State() const { return editor.State(); }
    void Answer(bool yes) { answers.push_back(yes); }

    // The document as a test sets it up: as if opened so, unchanged.
    // A set-up, which the count of refreshes leaves out.
    void Prepare(const std::function<void(Document&)>& change)
    {
        // Setting up the document makes the session report changes; the count is saved and put
        // back so only changes the editor causes are counted.
        const int counted = refreshes;
        test::PrepareDocument(session, change);
        refreshes = counted;
    }

    // Declared before doc, the listener and the editor, which all use it during their own
    // initialisation.
    DocumentSession session;
    const Document& doc = session.document();
    // Each change the session reports: what the grid would redraw.
    std::size_t listening = session.Listen([this](DocumentChange) { ++refreshes; });
    // The menu bank the editor reads through its getter on each use; the 9 kHz AM test changes it
    // between loads.
    int bank = 0;
    std::vector<std::string> notices;
    std::vector<std::string> questions;
    std::vector<std::string> confirmations;
    // Consumed from the front by both the question and the OK/Cancel recorder, so answers must be
    // queued in the order the editor asks.
    std::deque<bool> answers;
    int refreshes = 0;
    // Declared last so the session and every recorder it writes into already exist; the callbacks
    // are, in order, notice, yes/no question and OK/Cancel notice.
    ChannelEditorModel editor{session,
                              [this] { return bank; },
                              {[this](const std::string& text) { notices.push_back(text); },
                               [this](const std::string& text) {
                                   questions.push_back(text);
                                   // An unscripted question fails the test and answers No, so the
                                   // editor takes its "don't proceed" path rather than stopping.
                                   if (answers.empty()) {
                                       ADD_FAILURE() << "unexpected question: " << text;
                                       return false;
                                   }
                                   const bool yes = answers.front();
                                   answers.pop_front();
                                   return yes;
                               },
                               // A notice with OK and Cancel is answered from the same script: true for OK.
                               [this](const std::string& text) {
                                   confirmations.push_back(text);
                                   if (answers.empty()) {
                                       ADD_FAILURE() << "unexpected notice with Cancel: " << text;
                                       return false;
                                   }
                                   const bool ok = answers.front();
                                   answers.pop_front();
                                   return ok;
                               }}};
};

TEST_F(ChannelEditorModelTest, AnEmptyChannelShowsTheDefaultsAndOkBuildsItsWholeRecord)
{
    // Channel 10 has no record in the new document, so every box shows its default.
    editor.Load(10);
    const EditorState& s = State();
    EXPECT_EQ(s.numberText, "10");
    EXPECT_EQ(s.rxFrequency, "14.000000");
    EXPECT_EQ(s.rxMode, kLsb);
    EXPECT_EQ(s.rxSteps, StepListKind::Ssb);
    EXPECT_EQ(s.rxStep, 0);
    EXPECT_EQ(s.offset, "600");
    EXPECT_EQ(s.shift, ShiftChoice::Simplex);
    EXPECT_EQ(s.tone, ToneKind::None);
    EXPECT_EQ(ToneName(s.toneIndex), "88.5Hz");
    EXPECT_EQ(ToneName(s.ctcssIndex), "88.5Hz");
    EXPECT_EQ(DcsName(s.dcsIndex), "023");
    EXPECT_EQ(s.group, 0);
    EXPECT_EQ(s.name, "");
    EXPECT_FALSE(s.lockOut);
    EXPECT_FALSE(s.reverse);
    EXPECT_FALSE(editor.ContentsChanged());

    // Saving an untouched empty channel still writes a full receive record; simplex leaves the
    // transmit side empty and the single store gives exactly one change report.
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Rx(10), Plain("0010", "00014000000", "1", "00"));
    EXPECT_EQ(Tx(10), "");
    EXPECT_TRUE(doc.Changed());
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(notices.empty());
}

TEST_F(ChannelEditorModelTest, LoadsEveryFieldAndTakesDefaultsForWhatIsOutOfRange)
{
    // FM 145.5 MHz, lock-out, CTCSS 100.0 Hz, DCS 754, reverse, minus shift, 1.2 MHz offset, 25 kHz,
    // group 7, name "RPT".
    // clang-format off
    Prepare([&](Document& d) { d.channels.SetRecord(20, ChannelSide::Receive,
                           "0020" "00145500000" "4" "1" "2" "12" "13" "103" "1" "2" "001200000" "06" "7" "RPT"); });
    // clang-format on
    editor.Load(20);
    // Fields from the record: mode '4' is FM (position 3), lock-out '1', tone kind '2' CTCSS, tone
    // index 12, CTCSS index 13, DCS index 103, reverse '1', shift '2' minus, offset 001200000 Hz
    // shown as kHz, step 06, group 7, then the name.
    const EditorState& s = State();
    EXPECT_EQ(s.rxFrequency, "145.500000");
    EXPECT_EQ(s.rxMode, kFm);
    EXPECT_EQ(s.rxSteps, StepListKind::FmAm);
    EXPECT_EQ(s.rxStep, 6);
    EXPECT_TRUE(s.lockOut);
    EXPECT_EQ(s.tone, ToneKind::Ctcss);
    EXPECT_EQ(ToneName(s.toneIndex), "100.0Hz");
    EXPECT_EQ(ToneName(s.ctcssIndex), "103.5Hz");
    EXPECT_EQ(DcsName(s.dcsIndex), "754");
    EXPECT_TRUE(s.reverse);
    EXPECT_EQ(s.shift, ShiftChoice::Minus);
    EXPECT_EQ(s.offset, "1200");
    EXPECT_EQ(s.group, 7);
    EXPECT_EQ(s.name, "RPT");

    // Mode '8', tone 40, CTCSS 39, DCS 104, step 12 and group 'x' are out of range.
    // clang-format off
    Prepare([&](Document& d) { d.channels.SetRecord(21, ChannelSide::Receive,
                           "0021" "00007050000" "8" "0" "0" "40" "39" "104" "0" "0" "000600000" "12" "x"); });
    // clang-format on
    editor.Load(21);
    // The same reference now shows channel 21; each out-of-range field falls back to its default,
    // and the frequency 00007050000 Hz reads as 7.050000 MHz.
    EXPECT_EQ(s.rxFrequency, "7.050000");
    EXPECT_EQ(s.rxMode, kLsb);
    EXPECT_EQ(s.rxStep, 0);
    EXPECT_EQ(ToneName(s.toneIndex), "88.5Hz");
    EXPECT_EQ(ToneName(s.ctcssIndex), "88.5Hz");
    EXPECT_EQ(DcsName(s.dcsIndex), "023");
    EXPECT_EQ(s.group, 0);
    // A record cut short before its frequency and offset ends.
    Prepare([&](Document& d) { d.channels.SetRecord(22, ChannelSide::Receive, "0022000070"); });
    editor.Load(22);
    // Too short to hold a whole frequency, so the frequency, offset and name all fall back to the
    // defaults.
    EXPECT_EQ(s.rxFrequency, "14.000000");
    EXPECT_EQ(s.offset, "600");
    EXPECT_EQ(s.name, "");
}

TEST_F(ChannelEditorModelTest, SimplexClearsTheTransmitRecordAndSplitMakesOne)
{
    // clang-format off
    const std::string receive = "0030" "00145500000" "4" "0" "0" "08" "08" "000" "0" "0" "000600000" "00" "3" "NET";
    // clang-format on
    Prepare([&](Document& d) { d.channels.SetRecord(30, ChannelSide::Receive, receive); });
    // clang-format off
    Prepare([&](Document& d) { d.channels.SetRecord(30, ChannelSide::Transmit,
                           "1030" "00146600000" "4" "0" "0" "08" "08" "000" "0" "0" "000600000" "00" "3" "NET"); });
    // clang-format on
    editor.Load(30);
    // A non-empty transmit record on a channel whose receive frequency can transmit loads as
    // Split, which shows the transmit frequency box.
    EXPECT_EQ(State().shift, ShiftChoice::Split);
    EXPECT_TRUE(State().arrangement.Shown(EditorControl::TxFrequency));

    editor.SetOption(EditorField::Shift, ShiftChoice::Simplex);
    EXPECT_FALSE(State().arrangement.Shown(EditorControl::TxFrequency));
    // Simplex writes the receive record unchanged and empties the transmit record.
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Rx(30), receive);
    EXPECT_EQ(Tx(30), "");

    // Split with a USB transmit side on 146.52 MHz, step "10kHz": only kind, frequency, mode and step differ.
    editor.SetOption(EditorField::Shift, ShiftChoice::Split);
    editor.EditText(EditorField::TxFrequency, "146.52");
    editor.Choose(EditorField::TxMode, kUsb);
    editor.Choose(EditorField::TxStep, 3);
    // The transmit record is built from the receive one, with kind '1', frequency 146520000 Hz,
    // USB digit '2' and step "03" in place of the receive values.
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Rx(30), receive);
    // clang-format off
    EXPECT_EQ(Tx(30), "1030" "00146520000" "2" "0" "0" "08" "08" "000" "0" "0" "000600000" "03" "3" "NET");
    // clang-format on
    EXPECT_TRUE(notices.empty());
}

TEST_F(ChannelEditorModelTest, ProgramScanEdgesAreStoredInTheOpenEdgesBandModeAndStep)
{
    // Channel 295 holds a program scan edge pair: the receive box is the open edge and the
    // transmit box the close edge, and Split is hidden.
    editor.Load(295);
    EXPECT_EQ(State().arrangement.rxLabelCaption, "Open Freq.");
    EXPECT_EQ(State().arrangement.txLabelCaption, "Close Freq.");
    EXPECT_FALSE(State().arrangement.Shown(EditorControl::Split));

    editor.Choose(EditorField::RxMode, kFm);  // 14 MHz is on every raster
    editor.EditText(EditorField::RxFrequency, "144.0");
    editor.Choose(EditorField::RxStep, 3);  // 12.5 kHz
    editor.EditText(EditorField::TxFrequency, "146.01");
    ASSERT_TRUE(editor.Save());
    // Both edges take the open edge's mode digit and step; the close edge's own mode and step
    // boxes are not used.
    EXPECT_EQ(Rx(295), Plain("0295", "00144000000", "4", "03"));
    // Rounded down on the open edge's 12.5 kHz raster.
    EXPECT_EQ(Tx(295), Plain("1295", "00146000000", "4", "03"));
    EXPECT_EQ(State().txFrequency, "146.000000");
    EXPECT_EQ(notices, (std::vector<std::string>{"Frequency is rounded."}));

    // A close edge typed in another band is limited to the open edge's band.
    notices.clear();
    editor.EditText(EditorField::TxFrequency, "435");
    ASSERT_TRUE(editor.Save());
    // 173.9875 MHz is 13919 × 12.5 kHz, the value the test expects when 435 MHz is limited to the
    // open edge's band.
    EXPECT_EQ(State().txFrequency, "173.987500");
    EXPECT_EQ(notices, (std::vector<std::string>{"Frequency is rounded."}));
}

TEST_F(ChannelEditorModelTest, AReceiveOnlyFrequencyTurnsASplitChannelSimplex)
{
    Prepare([&](Document& d) {
        d.channels.SetRecord(40, ChannelSide::Receive, Plain("0040", "00130000000", "4", "00"));
    });
    Prepare([&](Document& d) {
        d.channels.SetRecord(40, ChannelSide::Transmit, Plain("1040", "00146000000", "4", "00"));
    });
    editor.Load(40);
    // 130 MHz is treated as receive-only, so the stored transmit record does not make the channel
    // Split and both Split and the transmit box are hidden.
    EXPECT_EQ(State().shift, ShiftChoice::Simplex);
    EXPECT_FALSE(State().arrangement.Shown(EditorControl::Split));
    EXPECT_FALSE(State().arrangement.Shown(EditorControl::TxFrequency));
    // OK with nothing changed keeps the channel as it came; any change stores it as shown.
    ASSERT_TRUE(editor.Save());
    // With nothing changed, Save leaves the stored transmit record in place even though the boxes
    // show simplex.
    EXPECT_EQ(Tx(40), Plain("1040", "00146000000", "4", "00"));
    editor.EditText(EditorField::Name, "AIR");
    ASSERT_TRUE(editor.Save());
    // After an edit, the channel is rebuilt from the boxes; simplex means an empty transmit
    // record.
    EXPECT_EQ(Tx(40), "");

    // Typing a receive-only frequency and Enter hides Split the same way.
    editor.Load(41);
    editor.Choose(EditorField::RxMode, kFm);
    editor.SetOption(EditorField::Shift, ShiftChoice::Split);
    editor.EditText(EditorField::RxFrequency, "125");
    // The re-check, as on Enter, is what turns Split off; typing the text alone is not enough.
    editor.Recheck();
    EXPECT_EQ(State().shift, ShiftChoice::Simplex);
    EXPECT_FALSE(State().arrangement.Shown(EditorControl::Split));
}

TEST_F(ChannelEditorModelTest, ModeChangeRoundsOnTheNewRasterAtTheOldListPosition)
{
    editor.Load(50);
    editor.Choose(EditorField::RxMode, kUsb);
    editor.EditText(EditorField::RxFrequency, "145.01");
    editor.Choose(EditorField::RxStep, 3);  // "10kHz" in the SSB list
    notices.clear();
    // Earlier steps raised their own notices and refreshes; clearing them isolates the mode
    // change.
    refreshes = 0;

    editor.Choose(EditorField::RxMode, kFm);
    // Position 3 of the FM list is 12.5 kHz: 145.010 MHz goes down to 145.000 MHz.
    EXPECT_EQ(State().rxFrequency, "145.000000");
    EXPECT_EQ(notices, (std::vector<std::string>{"Frequency is rounded."}));
    EXPECT_EQ(State().rxSteps, StepListKind::FmAm);
    // After the rounding, the step list changes to the FM/AM list and its selection goes to
    // position 0.
    EXPECT_EQ(State().rxStep, 0);
    EXPECT_TRUE(State().arrangement.Shown(EditorControl::PlusShift));
    EXPECT_TRUE(editor.ContentsChanged());
    // The new mode and frequency live only in the boxes until Save.
    EXPECT_EQ(refreshes, 0) << "the document changes only when the channel is stored";

    // FM to AM keeps the list and its selection.
    editor.Choose(EditorField::RxStep, 6);
    editor.Choose(EditorField::RxMode, kAm);
    // Position 6 stays selected because FM and AM share one list.
    EXPECT_EQ(State().rxStep, 6);

    // A text that does not read as a frequency stays for the save to report.
    notices.clear();
    editor.EditText(EditorField::RxFrequency, "14.1.5");
    editor.Choose(EditorField::RxMode, kCw);
    EXPECT_EQ(State().rxFrequency, "14.1.5");
    EXPECT_TRUE(notices.empty());
    // Nothing is stored, so the receive record of channel 50 stays empty.
    EXPECT_FALSE(editor.Save());
    EXPECT_EQ(notices, (std::vector<std::string>{"Invalid Frequency.\nPlease check and try again."}));
    EXPECT_EQ(Rx(50), "");
}

TEST_F(ChannelEditorModelTest, StepListsFollowTheLoadedModes)
{
    // LSB step "00", FM step "06", LSB step "02".
    Prepare([&](Document& d) {
        d.channels.SetRecord(1, ChannelSide::Receive, Plain("0001", "00007050000", "1", "00"));
    });
    Prepare([&](Document& d) {
        d.channels.SetRecord(2, ChannelSide::Receive, Plain("0002", "00145500000", "4", "06"));
    });
    Prepare([&](Document& d) {
        d.channels.SetRecord(3, ChannelSide::Receive, Plain("0003", "00007050000", "1", "02"));
    });
    // Loading FM after LSB checks that the list kind is set again on every load, not kept from the
    // previous channel.
    editor.Load(1);
    editor.Load(2);
    EXPECT_EQ(State().rxSteps, StepListKind::FmAm);
    // Stored step "06" selects position 6, which the FM/AM list labels 25kHz.
    EXPECT_EQ(StepListLabels(State().rxSteps)[static_cast<std::size_t>(State().rxStep)], "25kHz");
    editor.Load(3);
    EXPECT_EQ(State().rxSteps, StepListKind::Ssb);
    // Stored step "02" selects position 2, labelled 5kHz in the SSB list.
    EXPECT_EQ(StepListLabels(State().rxSteps)[static_cast<std::size_t>(State().rxStep)], "5kHz");
    // A stored step the mode's list does not have leaves the list without a selection.
    Prepare([&](Document& d) {
        d.channels.SetRecord(4, ChannelSide::Receive, Plain("0004", "00007050000", "1", "06"));
    });
    editor.Load(4);
    // With no selection, any code indexing the labels list must check for -1 first.
    EXPECT_EQ(State().rxStep, -1);
}

TEST_F(ChannelEditorModelTest, RecheckLimitsRoundsAndChecksReverse)
{
    // Changing the radio type before Load makes channel 60 use the narrower limits and the special
    // shift this type offers.
    Prepare([&](Document& d) { d.SetRadioType("620"); });  // "E": narrow bands, the special shift
    editor.Load(60);
    editor.Choose(EditorField::RxMode, kFm);
    editor.EditText(EditorField::RxFrequency, "145.8");
    editor.EditText(EditorField::Offset, "623");
    editor.SetOption(EditorField::Shift, ShiftChoice::Plus);
    notices.clear();
    // 145.8 + 0.6 MHz leaves 144-146 MHz: Reverse is refused and unchecked.
    editor.SetChecked(EditorField::Reverse, true);
    // The typed offset 623 comes back as 600 once the re-check run by the Reverse box has gone
    // through.
    EXPECT_EQ(State().offset, "600");
    EXPECT_FALSE(State().reverse);
    EXPECT_EQ(notices, (std::vector<std::string>{"Invalid Reverse Function.\nPlease check and try again."}));

    notices.clear();
    // 145.0001 is off the raster but 145.0 + 0.6 = 145.6 MHz stays inside 144–146 MHz, so Reverse
    // is accepted after rounding.
    editor.EditText(EditorField::RxFrequency, "145.0001");
    editor.SetChecked(EditorField::Reverse, true);
    EXPECT_TRUE(State().reverse);
    EXPECT_EQ(State().rxFrequency, "145.000000");
    EXPECT_EQ(notices, (std::vector<std::string>{"Frequency is rounded."}));

    notices.clear();
    editor.EditText(EditorField::TxFrequency, "1..2");
    // The transmit text is checked here even though shift is Plus.
    editor.Recheck();
    EXPECT_EQ(notices, (std::vector<std::string>{"Invalid Frequency.\nPlease check and try again."}));

    // 435 MHz offers the -7.6 MHz shift.
    notices.clear();
    // The transmit box is given a readable value first so the next re-check reports nothing for
    // it.
    editor.EditText(EditorField::TxFrequency, "14");
    editor.EditText(EditorField::RxFrequency, "435");
    editor.Recheck();
    EXPECT_TRUE(State().arrangement.Shown(EditorControl::SpecialShift));
    // The special shift button is both shown and enabled, with a caption built for 435 MHz.
    EXPECT_TRUE(State().arrangement.specialShiftEnabled);
    EXPECT_EQ(State().arrangement.specialShiftCaption, "-7.6MHz Shift");
}

TEST_F(ChannelEditorModelTest, ReverseStaysCheckedWhileHiddenAndIsSaved)
{
    editor.Load(70);
    editor.Choose(EditorField::RxMode, kFm);
    editor.EditText(EditorField::RxFrequency, "145.5");
    editor.SetOption(EditorField::Shift, ShiftChoice::Minus);
    editor.SetChecked(EditorField::Reverse, true);
    ASSERT_TRUE(State().reverse);
    editor.SetOption(EditorField::Shift, ShiftChoice::Split);
    // Reverse is hidden under Split, but its check mark is kept.
    EXPECT_FALSE(State().arrangement.Shown(EditorControl::Reverse));
    EXPECT_TRUE(State().reverse);
    editor.EditText(EditorField::TxFrequency, "145.0");
    editor.Choose(EditorField::TxMode, kFm);
    ASSERT_TRUE(editor.Save());
    // Reverse on ('1') and shift '0' for split, in both records.
    EXPECT_EQ(Rx(70).substr(25, 2), "10");  // Reverse on, shift '0' for split
    EXPECT_EQ(Tx(70).substr(25, 2), "10");
}

TEST_F(ChannelEditorModelTest, RoundingIsReportedOncePerSave)
{
    editor.Load(80);
    editor.SetOption(EditorField::Shift, ShiftChoice::Split);
    editor.EditText(EditorField::RxFrequency, "0.01");  // below the band: 30 kHz
    editor.EditText(EditorField::TxFrequency, "900");   // above 430 MHz transmit
    notices.clear();
    ASSERT_TRUE(editor.Save());
    // Both sides were moved, yet one Save shows the rounding notice once.
    EXPECT_EQ(notices, (std::vector<std::string>{"Frequency is rounded."}));
    EXPECT_EQ(State().rxFrequency, "0.030000");
    // 900 MHz transmit comes back as 449.999999 MHz and 0.01 MHz receive as 0.030000 MHz.
    EXPECT_EQ(State().txFrequency, "449.999999");
    // After Save the boxes show the stored values, so the editor no longer counts them as changed.
    EXPECT_FALSE(editor.ContentsChanged());
}

TEST_F(ChannelEditorModelTest, NineKilohertzAmStepFollowsTheSelectedMenuBank)
{
    Prepare([&](Document& d) {
        d.menus.SetMenuValue(1, MenuAddress{.menu = 5}, "1");
    });  // Menu B: 9 kHz in the AM broadcast band
    struct Case {
        int bank;
        const char* stored;
    };
    // In bank 1, 1.0025 MHz / 9 kHz = 111.4 steps, cut to 111, which is 0.999000 MHz; in bank 0
    // the typed value is stored as given.
    const Case cases[] = {{0, "1.002500"}, {1, "0.999000"}};
    for (const Case& c : cases) {
        // The getter is called on each use, so changing bank before Load is enough for that save.
        bank = c.bank;
        editor.Load(90);
        editor.Choose(EditorField::RxMode, kAm);
        editor.EditText(EditorField::RxFrequency, "1.0025");
        ASSERT_TRUE(editor.Save());
        EXPECT_EQ(State().rxFrequency, c.stored) << "bank " << c.bank;
    }
}

TEST_F(ChannelEditorModelTest, TypingAChannelNumberLoadsAsItGoes)
{
    Prepare([&](Document& d) {
        d.channels.SetRecord(12, ChannelSide::Receive, Plain("0012", "00007050000", "1", "00"));
    });
    editor.Load(0);
    editor.EditText(EditorField::ChannelNumber, "1");
    // Each accepted keystroke loads that channel at once: "1" loads channel 1 before "12" loads
    // channel 12.
    EXPECT_EQ(State().channel, 1);
    editor.EditText(EditorField::ChannelNumber, "12");
    EXPECT_EQ(State().channel, 12);
    EXPECT_EQ(State().rxFrequency, "7.050000");
    editor.EditText(EditorField::ChannelNumber, "125");
    EXPECT_EQ(State().channel, 125);

    editor.EditText(EditorField::ChannelNumber, "");
    // An empty box loads nothing and keeps the channel that was loaded.
    EXPECT_EQ(State().channel, 125);
    editor.EditText(EditorField::ChannelNumber, "300");
    EXPECT_EQ(notices, (std::vector<std::string>{"Invalid channel Number.\nPlease check and try again."}));
    // 300 is above the last channel, 299; it is refused with a notice and the box goes back to the
    // current number.
    EXPECT_EQ(State().numberText, "125");
    EXPECT_EQ(State().channel, 125);
}

TEST_F(ChannelEditorModelTest, ChangingChannelAsksAboutEditsAndAFailedSaveKeepsThem)
{
    editor.Load(5);
    editor.EditText(EditorField::Name, "EDIT");
    Answer(false);  // No: the edits are dropped
    // Answering No drops the edit and loads channel 6 without storing channel 5.
    editor.EditText(EditorField::ChannelNumber, "6");
    EXPECT_EQ(State().channel, 6);
    EXPECT_EQ(Rx(5), "");

    editor.EditText(EditorField::Name, "KEEP");
    Answer(true);  // Yes: saved, then the next channel
    // Yes saves channel 6 with name "KEEP" (the name starts at position 39) and then steps to 7.
    EXPECT_TRUE(editor.StepChannel(+1));
    EXPECT_EQ(State().channel, 7);
    EXPECT_EQ(Rx(6).substr(39), "KEEP");

    editor.EditText(EditorField::RxFrequency, "1.2.3");
    editor.EditText(EditorField::Name, "LOST?");
    Answer(true);
    // Yes with an unreadable frequency makes the save fail, so PgUp stays on channel 7 with every
    // edit kept.
    editor.PressChannelKey(ChannelKey::PageUp);
    EXPECT_EQ(State().channel, 7);
    EXPECT_EQ(State().rxFrequency, "1.2.3");
    EXPECT_EQ(State().name, "LOST?");
    EXPECT_EQ(State().numberText, "7");
    EXPECT_TRUE(editor.ContentsChanged());
    Answer(true);
    EXPECT_FALSE(editor.StepChannel(-1));
    EXPECT_EQ(State().channel, 7);
    Answer(true);
    // A refused change of number puts "7" back in the number box.
    editor.EditText(EditorField::ChannelNumber, "9");
    EXPECT_EQ(State().channel, 7);
    EXPECT_EQ(State().numberText, "7");
    // The five questions come from typing 6, stepping up, PgUp, stepping down and typing 9; each
    // uses this text, which has no trailing blank.
    EXPECT_EQ(questions,
              std::vector<std::string>(5, "The contents has been changed.\nDo you want to change?"));
    // Each failed save stored nothing for channel 7.
    EXPECT_EQ(Rx(7), "");

    // An emptied number box does not let PgUp drop the edits unasked.
    editor.EditText(EditorField::RxFrequency, "7.0");
    editor.EditText(EditorField::ChannelNumber, "");
    Answer(false);
    // The question is still asked, and after No, PgUp steps from the loaded channel 7 rather than
    // from the empty box.
    editor.PressChannelKey(ChannelKey::PageUp);
    EXPECT_EQ(State().channel, 8);
}

TEST_F(ChannelEditorModelTest, ChannelKeysAndTheUpDownWrapAround)
{
    struct Case {
        int from;
        ChannelKey key;
        int to;
    };
    // Channels run 0–299; PgUp and PgDn wrap at both ends and Home and End go to 0 and 299.
    const Case cases[] = {
        {299, ChannelKey::PageUp, 0},   {0, ChannelKey::PageDown, 299}, {17, ChannelKey::PageUp, 18},
        {17, ChannelKey::PageDown, 16}, {150, ChannelKey::Home, 0},     {150, ChannelKey::End, 299},
    };
    for (const Case& c : cases) {
        editor.Load(c.from);
        editor.PressChannelKey(c.key);
        EXPECT_EQ(State().channel, c.to) << c.from;
        EXPECT_EQ(State().numberText, std::to_string(c.to));
    }
    editor.Load(299);
    // With no edits, StepChannel asks nothing and reports true, wrapping 299 to 0 and back.
    EXPECT_TRUE(editor.StepChannel(+1));
    EXPECT_EQ(State().channel, 0);
    EXPECT_TRUE(editor.StepChannel(-1));
    EXPECT_EQ(State().channel, 299);
}

TEST_F(ChannelEditorModelTest, ClosingAsksWithTheQuestionThatEndsWithABlank)
{
    editor.Load(3);
    // No edits: close is allowed without a question.
    EXPECT_TRUE(editor.MayClose());
    editor.SetChecked(EditorField::LockOut, true);
    Answer(false);
    // No lets the window close without storing; the edit stays in the boxes, so the next MayClose
    // asks again.
    EXPECT_TRUE(editor.MayClose());
    EXPECT_EQ(Rx(3), "");
    Answer(true);
    EXPECT_TRUE(editor.MayClose());
    // Yes stores the channel; position 16 of the record is the lock-out digit.
    EXPECT_EQ(Rx(3).substr(16, 1), "1");
    editor.EditText(EditorField::RxFrequency, "..");
    Answer(true);
    // Yes with an unreadable frequency makes the save fail, so closing is refused.
    EXPECT_FALSE(editor.MayClose());
    EXPECT_EQ(questions,
              std::vector<std::string>(3, "The contents has been changed.\nDo you want to change? "));
}

TEST_F(ChannelEditorModelTest, TheToneBoxesExcludeEachOther)
{
    editor.Load(0);
    editor.SetOption(EditorField::Tone, ToneKind::Tone, true);
    // Checking DCS replaces Tone, as only one tone kind can be set.
    editor.SetOption(EditorField::Tone, ToneKind::Dcs, true);
    EXPECT_EQ(State().tone, ToneKind::Dcs);
    editor.SetOption(EditorField::Tone, ToneKind::Tone, false);
    // Unchecking a box that is not the current kind leaves the current kind alone.
    EXPECT_EQ(State().tone, ToneKind::Dcs);
    editor.SetOption(EditorField::Tone, ToneKind::Dcs, false);
    EXPECT_EQ(State().tone, ToneKind::None);
}

// A record the editor produced comes back unchanged when it is opened and saved with OK untouched.
TEST_F(ChannelEditorModelTest, SavingAnUntouchedChannelKeepsItsRecords)
{
    struct Case {
        const char* type;
        int channel;
        int mode;
        const char* rx;
        int step;
        ShiftChoice shift;
        bool reverse;
        ToneKind tone;
        const char* offset;
        const char* tx;
        int txMode;
        int txStep;
        const char* name;
    };
    using enum ShiftChoice;
    // Channels from 290 on are scan edges whose transmit text is the close edge; the last two
    // cases use radio type 620 and its special shift.
    const Case cases[] = {
        {"600", 0, kLsb, "3.5", 0, Simplex, false, ToneKind::None, "600", "", 0, 0, ""},
        {"600", 1, kUsb, "14.195123", 3, Simplex, true, ToneKind::Tone, "0", "", 0, 0, "DX"},
        {"600", 2, kCw, "7.0235", 2, Split, false, ToneKind::None, "600", "7.1", kCwr, 1, "CW SPLT"},
        {"600", 3, kFm, "145.35", 6, Plus, true, ToneKind::Ctcss, "600", "", 0, 0, "RPT+"},
        {"600", 4, kFm, "439.5", 3, Minus, false, ToneKind::Dcs, "5000", "", 0, 0, "RPT-"},
        {"600", 5, kAm, "1.0025", 0, Simplex, false, ToneKind::None, "600", "", 0, 0, "AM BC"},
        {"600", 6, kAm, "120.05", 2, Simplex, false, ToneKind::None, "600", "", 0, 0, "AIR"},
        {"600", 7, kFsk, "14.08", 1, Simplex, false, ToneKind::None, "600", "", 0, 0, ""},
        {"600", 8, kFskr, "10.14", 0, Split, false, ToneKind::None, "600", "10.15", kFsk, 3, ""},
        {"600", 9, kFm, "29.6", 4, Split, true, ToneKind::Tone, "100", "29.5", kFm, 9, "10M"},
        {"600", 289, kCwr, "50.1", 3, Simplex, false, ToneKind::None, "600", "", 0, 0, "SIXM"},
        {"620", 10, kFm, "439.0", 0, SpecialMinus, true, ToneKind::Tone, "600", "", 0, 0, "EU70"},
        {"620", 11, kFm, "145.6", 3, Minus, true, ToneKind::Tone, "600", "", 0, 0, "EU2M"},
        {"600", 290, kFm, "144.0", 3, Plus, false, ToneKind::None, "600", "146.0", 0, 0, "SCAN"},
        {"600", 291, kUsb, "14.0", 0, Simplex, false, ToneKind::None, "600", "14.35", 0, 0, ""},
        {"600", 299, kAm, "0.53", 0, Simplex, false, ToneKind::None, "600", "1.7", 0, 0, "MW"},
    };
    // Each case sets the radio type before loading, so the limits and shift choices match its own
    // type.
    for (const Case& c : cases) {
        const std::string what = std::string(c.type) + " channel " + std::to_string(c.channel);
        Prepare([&](Document& d) { d.SetRadioType(c.type); });
        editor.Load(c.channel);
        editor.Choose(EditorField::RxMode, c.mode);
        editor.EditText(EditorField::RxFrequency, c.rx);
        editor.Choose(EditorField::RxStep, c.step);
        editor.SetOption(EditorField::Shift, c.shift);
        editor.SetChecked(EditorField::Reverse, c.reverse);
        editor.SetOption(EditorField::Tone, c.tone, true);
        // The moduli keep each index below the values LoadsEveryField treats as out of range (tone
        // 40, CTCSS 39, DCS 104), and the group below 10.
        editor.Choose(EditorField::ToneFrequency, c.channel % 39);
        editor.Choose(EditorField::CtcssFrequency, c.channel % 38);
        editor.Choose(EditorField::DcsCode, c.channel % 104);
        editor.Choose(EditorField::Group, c.channel % 10);
        editor.SetChecked(EditorField::LockOut, c.channel % 2 == 1);
        editor.EditText(EditorField::Offset, c.offset);
        if (*c.tx)
            editor.EditText(EditorField::TxFrequency, c.tx);
        editor.Choose(EditorField::TxMode, c.txMode);
        editor.Choose(EditorField::TxStep, c.txStep);
        editor.EditText(EditorField::Name, c.name);
        ASSERT_TRUE(editor.Save()) << what;
        const std::string receive = Rx(c.channel);
        const std::string transmit = Tx(c.channel);
        ASSERT_GE(receive.size(), 39u) << what;
        // A transmit record is written exactly for Split channels and for every scan edge channel
        // (290 and up).
        EXPECT_EQ(transmit.empty(), c.channel < 290 && c.shift != Split) << what;

        // A change taken back by hand still stores the channel, rebuilt from the boxes.
        notices.clear();
        editor.Load(c.channel);
        editor.EditText(EditorField::Name, "X");
        editor.EditText(EditorField::Name, c.name);
        ASSERT_TRUE(editor.ContentsChanged()) << what;
        ASSERT_TRUE(editor.Save()) << what;
        EXPECT_EQ(Rx(c.channel), receive) << what;
        EXPECT_EQ(Tx(c.channel), transmit) << what;
        EXPECT_TRUE(notices.empty()) << what;
    }
}

TEST_F(ChannelEditorModelTest, OkChangesNoChannelUnaskedAndTellsAMoveItDidNotType)
{
    const std::string at1294 = Plain("0289", "01294500000", "4", "03");  // FM, 12.5 kHz step
    // The OK/Cancel text expected when a loaded 1294.5 MHz, with no 1200 MHz unit, would be moved
    // to 511.9875 MHz.
    const std::string moved =
        "Frequency is rounded.\n1294.500000 MHz became 511.987500 MHz: the 1200 MHz band needs the 1200 MHz "
        "unit, Radio > 1200MHz Unit.";
    const std::string offStep = Plain("0012", "00145510000", "4", "03");  // 145.51 MHz on a 12.5 kHz step
    // 145.51 MHz lies between steps of the 12.5 kHz raster; the nearest lower step is 145.500000
    // MHz.
    const std::string offStepMoved =
        "Frequency is rounded.\n145.510000 MHz became 145.500000 MHz: it lies between the steps of the channel's "
        "step size.";
    struct Case {
        const char* situation;
        int channel;
        std::string record;
        std::function<void()> edit;
        std::vector<bool> answers;
        bool saved;
        std::vector<std::string> confirmations;
        std::vector<std::string> notices;
        std::string stored;  // the receive record afterwards
    };
    // A loaded value that needs moving is stored only after the OK/Cancel notice when another
    // field changed. A typed value gets the plain notice without asking. With nothing changed,
    // nothing is asked or stored.
    const Case cases[] = {
        {"1294.5 MHz without the unit, nothing changed", 289, at1294, [] {}, {}, true, {}, {}, at1294},
        {"1294.5 MHz without the unit, the name changed, Cancel", 289, at1294,
         [&] { editor.EditText(EditorField::Name, "23CM"); }, {false}, false, {moved}, {}, at1294},
        {"1294.5 MHz without the unit, the name changed, OK", 289, at1294,
         [&] { editor.EditText(EditorField::Name, "23CM"); }, {true}, true, {moved}, {},
         test::ChannelRecord('0', 289, {.frequency = "00511987500", .mode = '4', .step = "03", .name = "23CM"})},
        {"1294.5 MHz typed without the unit", 289, at1294,
         [&] { editor.EditText(EditorField::RxFrequency, "1294.5"); }, {}, true, {}, {"Frequency is rounded."},
         Plain("0289", "00511987500", "4", "03")},
        {"off the step, the group changed, Cancel", 12, offStep, [&] { editor.Choose(EditorField::Group, 3); },
         {false}, false, {offStepMoved}, {}, offStep},
        {"off the step, nothing changed", 12, offStep, [] {}, {}, true, {}, {}, offStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        Prepare([&](Document& d) {
            // The unit is turned off before the record is set, so loading 1294.5 MHz meets the
            // missing-unit rule.
            d.SetUnit1200(false);
            d.channels.SetRecord(c.channel, ChannelSide::Receive, c.record);
        });
        editor.Load(c.channel);
        c.edit();
        notices.clear();
        confirmations.clear();
        refreshes = 0;
        // Answers are queued after Load and the edit, so only the save's OK/Cancel notice can take
        // them.
        answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(editor.Save(), c.saved);
        EXPECT_EQ(confirmations, c.confirmations);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(Rx(c.channel), c.stored);
        // The document counts as changed, with one refresh, only when Save wrote a record
        // different from the one prepared.
        const bool stored = c.stored != c.record;
        EXPECT_EQ(doc.Changed(), stored);
        EXPECT_EQ(refreshes, stored ? 1 : 0);
        // Cancel leaves the boxes as they were, for the user to change or close.
        if (!c.saved) {
            // After Cancel, the receive box still shows the loaded frequency: the 11 digits after
            // the four-character head, formatted as MHz.
            EXPECT_EQ(State().rxFrequency, FormatMHz(c.record.substr(4, 11)));
        }
    }
}

}  // namespace
}  // namespace larkspur
