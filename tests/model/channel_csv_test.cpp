// Channel lists as CSV: what each column means in both directions, the round trip of every kind of
// channel the editor builds, a list as the common programming tool writes it, the refusals and
// warnings with their lines, the CSV forms spreadsheets write, and the reading bound.
#include "model/interchange/ChannelCsv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/document/Document.h"
#include "model/channeleditor/ChannelEditorModel.h"
#include "model/edit/DocumentRuleInputs.h"
#include "model/session/DocumentSession.h"
#include "model/interchange/CsvTable.h"
#include "model/interchange/NameText.h"

namespace larkspur {
namespace {

using ::testing::HasSubstr;

// Positions in the editor's mode choice, passed to Choose for RxMode and TxMode. They are not the
// digits a record stores: FM is choice 3 here, yet the FM records in the list test below hold mode
// "4".
constexpr int kLsb = 0, kUsb = 1, kCw = 2, kFm = 3, kAm = 4, kFsk = 5, kCwr = 6, kFskr = 7;
// Chosen as the transmit tone, this position exports as rToneFreq "1750" (channels 13 and 14). An
// imported TSQL row that asks for 1750 Hz as cToneFreq is refused.
constexpr int kBurst = 38;  // ToneTable position of 1750 Hz

// The 21 columns of the common programming tool, in its order. Export writes these first and then
// eight columns of its own, Group through KeepShift. The hand-written lists below use this header
// both with and without those eight.
const std::string kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
    "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// The radio type string picks the market version, and every rule below depends on it: bands,
// steps, shifts and name letters ("600" K, "620" E, "682" Japanese in these tests). unit1200 tells
// whether the 1200 MHz unit is fitted; without it, 23 cm rows are refused.
Document MakeDocument(const char* type, bool unit1200)
{
    Document doc;
    doc.SetRadioType(type);
    doc.SetUnit1200(unit1200);
    return doc;
}

// Builds channel `channel` with the channel editor as a user would: load, edit, OK.
void EditChannel(Document& doc, int channel, const std::function<void(ChannelEditorModel&)>& edit)
{
    // Each call works on its own session holding a copy of doc, and the saved document is copied
    // back at the end. So every call starts from the channels that earlier calls saved.
    DocumentSession session;
    session.Replace(doc);
    // The callbacks ignore their arguments and return constants, so the outcome of Save depends
    // only on the fields the edit changed.
    ChannelEditorModel editor(session, [] { return 0; },
                              {[](const std::string&) {}, [](const std::string&) { return false; },
                               [](const std::string&) { return true; }});
    // Load has to come first so the editor starts from what the channel holds now; an unused
    // channel starts from the editor's defaults.
    editor.Load(channel);
    edit(editor);
    // A save the editor refuses fails the test and names the channel. ASSERT only leaves this
    // helper, so the caller goes on building and later checks fail as well.
    ASSERT_TRUE(editor.Save()) << "channel " << channel;
    // Copying the session's document back is how the edits reach the caller; without it doc would
    // keep its old channels.
    doc = session.document();
}

std::string Export(const Document& doc)
{
    std::ostringstream out;
    // Export and Import derive their frequency rules from the same document. A round trip is
    // therefore judged by the same market version and 1200 MHz unit that built the channels.
    WriteChannelCsv(doc.channels, FrequencyRuleInputsOf(doc, 0), out);
    return out.str();
}

ChannelCsvImport Import(const Document& doc, const std::string& csv)
{
    std::istringstream in(csv);
    // Reading only parses and checks. The result holds a whole-file error, the notes and the
    // accepted channels, and nothing reaches a channel store until ApplyChannelCsv.
    return ReadChannelCsv(in, FrequencyRuleInputsOf(doc, 0));
}

// Turns each note into the text the tests compare, of the form "line N: refused: ..." or "line N:
// warning: ...".
std::vector<std::string> NoteTexts(const ChannelCsvImport& import)
{
    std::vector<std::string> texts;
    for (const CsvNote& note : import.notes)
        texts.push_back(CsvNoteText(note));
    return texts;
}

// The rows of an exported list, each as column name -> field.
std::vector<std::map<std::string, std::string>> Rows(const std::string& csv)
{
    std::istringstream in(csv);
    // Reads the export back record by record, so a quoted field holding commas, quotes or a line
    // break comes back as one field.
    CsvRecordReader reader(in, kMaxCsvRecordBytes, kMaxCsvBytes);
    CsvRecord header, record;
    // The first record is the header; its field names become the keys of every row.
    EXPECT_TRUE(reader.Next(header));
    std::vector<std::map<std::string, std::string>> rows;
    while (reader.Next(record)) {
        // Every exported row must have as many fields as the header. A shorter or longer row is
        // flagged with its line but still mapped, up to the shorter of the two lengths.
        EXPECT_EQ(record.fields.size(), header.fields.size()) << "line " << record.line;
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < header.fields.size() && i < record.fields.size(); ++i)
            row[header.fields[i]] = record.fields[i];
        rows.push_back(row);
    }
    return rows;
}

// Every kind of channel the editor builds, for an E market radio with the 1200 MHz unit.
Document EditorChannelsE()
{
    // Eighteen channels are built: 0 to 14 plus the program-scan channels 290, 291 and 299, which
    // is the row count the column test asserts. The unit is fitted so that channel 6 may lie at
    // 1270 MHz.
    Document doc = MakeDocument("620", true);  // "E", narrow bands
    // Only the frequency is set, so every other column of channel 0 shows the editor's defaults in
    // the export: LSB, a 1.00 kHz step, a 0.600000 MHz offset, 88.5 Hz tones, DCS 023, group 0.
    EditChannel(doc, 0, [](ChannelEditorModel& e) { e.EditText(EditorField::RxFrequency, "7.050"); });
    EditChannel(doc, 1, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kUsb);
        e.EditText(EditorField::RxFrequency, "14.195");
        // The step choice is a position in the current mode's list. Choice 1 exports as 2.50 kHz
        // here in USB, while channel 4 in FM exports choice 1 as 6.25 kHz.
        e.Choose(EditorField::RxStep, 1);
        e.SetChecked(EditorField::LockOut, true);
    });
    EditChannel(doc, 2, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kCw);
        e.EditText(EditorField::RxFrequency, "10.1234");
        e.Choose(EditorField::Group, 3);
    });
    EditChannel(doc, 3, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kFm);
        e.EditText(EditorField::RxFrequency, "145.600");
        e.Choose(EditorField::RxStep, 3);
        // A minus shift with no Offset typed keeps the editor's 0.600000 MHz offset. Reverse, set
        // together with the shift, exports as Reverse "Y".
        e.SetOption(EditorField::Shift, ShiftChoice::Minus);
        e.SetOption(EditorField::Tone, ToneKind::Tone, true);
        e.SetChecked(EditorField::Reverse, true);
        e.EditText(EditorField::Name, "Rpt 3");
    });
    EditChannel(doc, 4, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kFm);
        e.EditText(EditorField::RxFrequency, "145.6125");
        e.Choose(EditorField::RxStep, 1);
        e.SetOption(EditorField::Shift, ShiftChoice::Plus);
        // Offset is typed in kHz: 1550 exports as Offset 1.550000 MHz.
        e.EditText(EditorField::Offset, "1550");
        e.SetOption(EditorField::Tone, ToneKind::Ctcss, true);
        // CtcssFrequency is a tone-table position. Position 17 exports as cToneFreq 123.0, and the
        // Tone column then reads TSQL.
        e.Choose(EditorField::CtcssFrequency, 17);
    });
    EditChannel(doc, 5, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kFm);
        e.EditText(EditorField::RxFrequency, "433.000");
        e.Choose(EditorField::RxStep, 6);
        // Under the special minus shift the typed offset is kept apart. Offset exports as the
        // band's special shift, 7.600000 MHz at 433 MHz. The typed 1000 kHz goes to ShiftOffset as
        // 1.000000 MHz, and SpecialShift reads "Y".
        e.SetOption(EditorField::Shift, ShiftChoice::SpecialMinus);
        e.EditText(EditorField::Offset, "1000");
        e.SetOption(EditorField::Tone, ToneKind::Dcs, true);
        // DcsCode 103 is a position as well. It exports as DtcsCode and RxDtcsCode 754, and the
        // imported 754 in the list test below comes back as field "103".
        e.Choose(EditorField::DcsCode, 103);
        // The record holds the name's bytes as they stand; the export's Name column carries them
        // as UTF-8.
        e.EditText(EditorField::Name, "K\xF6ln \xE9\x9C");  // Köln éœ in Windows-1252
    });
    EditChannel(doc, 6, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kFm);
        // 1270 MHz lies in the 1200 MHz band, so this channel needs the unit that MakeDocument
        // fitted. With nothing typed, its special minus shift exports Offset 6.000000 and
        // ShiftOffset 0.600000.
        e.EditText(EditorField::RxFrequency, "1270.000");
        e.SetOption(EditorField::Shift, ShiftChoice::SpecialMinus);
        e.SetChecked(EditorField::Reverse, true);
    });
    EditChannel(doc, 7, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kAm);
        e.EditText(EditorField::RxFrequency, "7.2055");
        e.Choose(EditorField::RxStep, 2);
    });
    // The three remaining data modes share one frequency and step choice 3, which exports as 10.00
    // kHz for RTTY. Their Mode columns read RTTY, CWR and RTTYR.
    for (const auto& [channel, mode] : std::vector<std::pair<int, int>>{{8, kFsk}, {9, kCwr}, {10, kFskr}})
        EditChannel(doc, channel, [mode](ChannelEditorModel& e) {
            e.Choose(EditorField::RxMode, mode);
            e.EditText(EditorField::RxFrequency, "14.0805");
            e.Choose(EditorField::RxStep, 3);
        });
    EditChannel(doc, 11, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kUsb);
        e.EditText(EditorField::RxFrequency, "14.200");
        // A split moves the transmit frequency into the Offset column (7.100000), and Duplex reads
        // "split". TxMode and TxStep choice 2 export as LSB and 5.00 kHz, and the typed 250 kHz
        // offset is kept as ShiftOffset 0.250000.
        e.SetOption(EditorField::Shift, ShiftChoice::Split);
        e.EditText(EditorField::TxFrequency, "7.100");
        e.Choose(EditorField::TxMode, kLsb);
        e.Choose(EditorField::TxStep, 2);
        e.EditText(EditorField::Offset, "250");
        e.SetChecked(EditorField::Reverse, true);  // hidden beside a split, and saved as it stands
    });
    EditChannel(doc, 12, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kFm);
        e.EditText(EditorField::RxFrequency, "145.700");
        e.SetOption(EditorField::Shift, ShiftChoice::Split);
        // "145.1" is read in MHz and exports as Offset 145.100000; TxStep choice 3 exports as
        // 12.50 kHz.
        e.EditText(EditorField::TxFrequency, "145.1");
        e.Choose(EditorField::TxMode, kFm);
        e.Choose(EditorField::TxStep, 3);
    });
    EditChannel(doc, 13, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kFm);
        e.EditText(EditorField::RxFrequency, "145.650");
        e.SetOption(EditorField::Shift, ShiftChoice::Minus);
        e.SetOption(EditorField::Tone, ToneKind::Tone, true);
        // kBurst sets the 1750 Hz burst as the transmit tone. The export shows rToneFreq 1750
        // beside the untouched cToneFreq 88.5.
        e.Choose(EditorField::ToneFrequency, kBurst);
    });
    EditChannel(doc, 14, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kFm);
        e.EditText(EditorField::RxFrequency, "433.500");
        e.Choose(EditorField::ToneFrequency, kBurst);  // kept while the tone is off
        // The comma, the double quotes and the trailing blank force the export to quote this field
        // and double its quotes.
        e.EditText(EditorField::Name, "A,\"B\" ");
    });
    // Channels 290 to 299 are the program-scan channels. The transmit frequency typed here is
    // exported as ScanEnd (145.500000), not as a split, and Duplex stays empty.
    EditChannel(doc, 290, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kFm);
        e.EditText(EditorField::RxFrequency, "144.000");
        e.EditText(EditorField::TxFrequency, "145.500");
        e.Choose(EditorField::RxStep, 3);
    });
    EditChannel(doc, 291, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kUsb);
        e.EditText(EditorField::RxFrequency, "14.000");
        // A USB scan range: the close edge 14.350 exports as ScanEnd 14.350000.
        e.EditText(EditorField::TxFrequency, "14.350");
    });
    EditChannel(doc, 299, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kFm);
        e.EditText(EditorField::RxFrequency, "430.000");
        e.EditText(EditorField::TxFrequency, "432.000");
        // The special minus shift is stored even though 430 MHz less 7.6 MHz falls outside the E
        // transmit band, so the export marks the channel KeepShift "Y". On import that flag keeps
        // a shift the rules would otherwise drop, as the refusal test's KeepShift case shows.
        e.SetOption(EditorField::Shift, ShiftChoice::SpecialMinus);
        e.SetChecked(EditorField::LockOut, true);
        e.Choose(EditorField::Group, 9);
    });
    return doc;
}

// Channels of a wide K market radio: the wide FM ranges, receive-only ranges, 6.25 kHz steps.
Document EditorChannelsK()
{
    // A K market radio without the unit, whose channels use ranges and a 6.25 kHz step that the E
    // document does not cover.
    Document doc = MakeDocument("600", false);
    EditChannel(doc, 0, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kFm);
        // 446.00625 MHz lies only on a 6.25 kHz raster; step choice 1 is what lets the round trip
        // keep the frequency exactly.
        e.EditText(EditorField::RxFrequency, "446.00625");
        e.Choose(EditorField::RxStep, 1);
    });
    EditChannel(doc, 1, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kAm);
        e.EditText(EditorField::RxFrequency, "120.500");
        // An AM channel in a range the radio only receives, which must still round-trip with its
        // step.
        e.Choose(EditorField::RxStep, 8);
    });
    EditChannel(doc, 2, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kFm);
        e.EditText(EditorField::RxFrequency, "162.550");
        e.Choose(EditorField::RxStep, 6);
        e.SetOption(EditorField::Shift, ShiftChoice::Minus);
    });
    EditChannel(doc, 3, [](ChannelEditorModel& e) {
        e.Choose(EditorField::RxMode, kFm);
        e.EditText(EditorField::RxFrequency, "146.000");
        e.SetOption(EditorField::Shift, ShiftChoice::Split);
        // A split within the 2 m band, exported with Offset 146.600000 in the same way as channel
        // 12 of the E list.
        e.EditText(EditorField::TxFrequency, "146.600");
        e.Choose(EditorField::TxMode, kFm);
    });
    return doc;
}

// For both documents, exporting, reading back and applying to an empty store must reproduce every
// receive and transmit record byte for byte, with no file error and no note at all.
TEST(ChannelCsv, ExportImportGivesBackEveryRecordTheEditorBuilds)
{
    for (const Document& doc : {EditorChannelsE(), EditorChannelsK()}) {
        SCOPED_TRACE(doc.RadioType());
        const ChannelCsvImport import = Import(doc, Export(doc));
        EXPECT_EQ(import.fileError, "");
        EXPECT_THAT(NoteTexts(import), ::testing::IsEmpty());
        // The import goes into an empty store. Comparing all kChannelCount channels therefore also
        // proves that unused channels are neither written nor invented.
        ChannelStore back;
        ApplyChannelCsv(import, back);
        for (int channel = 0; channel < kChannelCount; ++channel) {
            EXPECT_EQ(back.Record(channel, ChannelSide::Receive),
                      doc.channels.Record(channel, ChannelSide::Receive))
                << "channel " << channel;
            EXPECT_EQ(back.Record(channel, ChannelSide::Transmit),
                      doc.channels.Record(channel, ChannelSide::Transmit))
                << "channel " << channel;
        }
    }
}

TEST(ChannelCsv, EachColumnSaysWhatTheChannelHolds)
{
    const Document doc = EditorChannelsE();
    const std::string csv = Export(doc);
    // The export's header is the 21 common columns followed by the eight of this program, ended by
    // CRLF.
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              kHeader + ",Group,Reverse,SpecialShift,ShiftOffset,TxMode,TxStep,ScanEnd,KeepShift");
    // Rows are keyed by their Location text. Unused channels are not written, so exactly the 18
    // built channels appear.
    std::map<std::string, std::map<std::string, std::string>> byLocation;
    for (const auto& row : Rows(csv))
        byLocation[row.at("Location")] = row;
    ASSERT_EQ(byLocation.size(), 18u);

    // Each case names only the columns it checks; the other columns of that row are left to the
    // round-trip test.
    const struct {
        const char* location;
        std::map<std::string, std::string> columns;
    } cases[] = {
        {"0",
         {{"Frequency", "7.050000"},
          {"Mode", "LSB"},
          {"TStep", "1.00"},
          {"Duplex", ""},
          {"Offset", "0.600000"},
          {"Tone", ""},
          {"rToneFreq", "88.5"},
          {"cToneFreq", "88.5"},
          {"DtcsCode", "023"},
          {"DtcsPolarity", "NN"},
          {"CrossMode", "Tone->Tone"},
          {"Skip", ""},
          {"Group", "0"},
          {"Reverse", ""}}},
        {"1", {{"Mode", "USB"}, {"TStep", "2.50"}, {"Skip", "S"}}},
        {"2", {{"Frequency", "10.123400"}, {"Mode", "CW"}, {"Group", "3"}}},
        {"3",
         {{"Name", "Rpt 3"},
          {"Mode", "FM"},
          {"TStep", "12.50"},
          {"Duplex", "-"},
          {"Offset", "0.600000"},
          {"Tone", "Tone"},
          {"rToneFreq", "88.5"},
          {"Reverse", "Y"}}},
        {"4",
         {{"Frequency", "145.612500"},
          {"TStep", "6.25"},
          {"Duplex", "+"},
          {"Offset", "1.550000"},
          {"Tone", "TSQL"},
          {"cToneFreq", "123.0"}}},
        {"5",
         {{"Name", "K\xC3\xB6ln \xC3\xA9\xC5\x93"},
          {"Duplex", "-"},
          {"Offset", "7.600000"},
          {"SpecialShift", "Y"},
          {"ShiftOffset", "1.000000"},
          {"Tone", "DTCS"},
          {"DtcsCode", "754"},
          {"RxDtcsCode", "754"}}},
        {"6",
         {{"Frequency", "1270.000000"},
          {"Duplex", "-"},
          {"Offset", "6.000000"},
          {"SpecialShift", "Y"},
          {"ShiftOffset", "0.600000"},
          {"Reverse", "Y"},
          {"KeepShift", ""}}},
        {"7", {{"Mode", "AM"}, {"Frequency", "7.205500"}, {"TStep", "10.00"}}},
        {"8", {{"Mode", "RTTY"}, {"TStep", "10.00"}}},
        {"9", {{"Mode", "CWR"}}},
        {"10", {{"Mode", "RTTYR"}}},
        {"11",
         {{"Duplex", "split"},
          {"Offset", "7.100000"},
          {"ShiftOffset", "0.250000"},
          {"TxMode", "LSB"},
          {"TxStep", "5.00"},
          {"Reverse", "Y"}}},
        {"12", {{"Duplex", "split"}, {"Offset", "145.100000"}, {"TxMode", "FM"}, {"TxStep", "12.50"}}},
        {"13", {{"Tone", "Tone"}, {"rToneFreq", "1750"}, {"cToneFreq", "88.5"}}},
        {"14", {{"Name", "A,\"B\" "}, {"Tone", ""}, {"rToneFreq", "1750"}}},
        {"290", {{"Frequency", "144.000000"}, {"ScanEnd", "145.500000"}, {"TStep", "12.50"}, {"Duplex", ""}}},
        {"291", {{"Mode", "USB"}, {"ScanEnd", "14.350000"}}},
        {"299",
         {{"ScanEnd", "432.000000"},
          {"Duplex", "-"},
          {"SpecialShift", "Y"},
          {"Skip", "S"},
          {"Group", "9"},
          {"KeepShift", "Y"}}},  // 430 MHz less 7.6 MHz is outside the E versions' transmit band
    };
    // ASSERT on a missing location ends the whole test, since none of that row's columns could be
    // looked up.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("Location ") + c.location);
        ASSERT_TRUE(byLocation.count(c.location));
        for (const auto& [column, value] : c.columns)
            EXPECT_EQ(byLocation[c.location].at(column), value) << column;
    }
    // The quoting keeps the comma, the quotes and the trailing blank of the name.
    EXPECT_THAT(csv, HasSubstr("\r\n14,\"A,\"\"B\"\" \",433.500000,"));
}

// A list as the common programming tool writes it: all 21 columns, "NN" polarity, "Tone->Tone"
// cross mode, "50W" power, a comment; blank rows at the end as spreadsheets leave them.
TEST(ChannelCsv, ListOfTheCommonToolImportsAsItMeans)
{
    // The K document takes every frequency of this list: 146, 442 and 447 MHz in FM, and 7.074 MHz
    // in USB.
    const Document doc = MakeDocument("600", false);  // "K", wide
    const std::string csv =
        kHeader +
        "\r\n"
        "0,W1AW,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,50W,Club "
        "repeater,,,,\r\n"
        "1,SIMPLEX,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,S,50W,,,,,\r\n"
        "2,UHF RPT,442.100000,+,5.000000,TSQL,88.5,131.8,023,NN,023,Tone->Tone,FM,12.50,,50W,,,,,\r\n"
        "3,DCS,447.500000,-,5.000000,DTCS,88.5,88.5,754,NN,754,Tone->Tone,FM,12.50,,50W,,,,,\r\n"
        "4,FT8 40m,7.074000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,USB,1.00,,50W,,,,,\r\n"
        "5,SPLIT,146.000000,split,146.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,50W,,,,,\r\n"
        "290,SCAN,144.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,50W,,,,,\r\n"
        ",,,,,,,,,,,,,,,,,,,,\r\n";
    const ChannelCsvImport import = Import(doc, csv);
    EXPECT_THAT(
        NoteTexts(import),
        ::testing::ElementsAre(
            "line 8: warning: program-scan channel without ScanEnd: the close edge is set to Frequency"));
    // Decoding the records: the kind/num digit is 0 for receive and 1 for transmit, ahead of the
    // three-digit channel. FM is mode 4 and USB 2, and Skip "S" sets lock to 1. Duplex "+" and "-"
    // become shift 1 and 2; Tone, TSQL and DTCS become tone 1, 2 and 3. 100.0 Hz becomes tone
    // number 12, 131.8 Hz ctcss number 20 and DTCS 754 code 103. FM steps 5.00 and 12.50 become 00
    // and 03, and USB 1.00 becomes 00.
    ChannelStore store;
    // A split row keeps the 0.600000 MHz default offset with shift 0, and its 146.6 MHz transmit
    // frequency goes into a transmit record of the same channel and name. Channel 290, lacking
    // ScanEnd, gets a transmit record at its own 144 MHz, as the warning says. Rows without a
    // split or scan edge get no transmit record.
    ApplyChannelCsv(import, store);
    //                        kind/num  frequency  mode lock tone tn  ct  dcs rev shift offset    step group name
    // clang-format off
    EXPECT_EQ(store.Record(0, ChannelSide::Receive), "0000" "00146940000" "4" "0" "1" "12" "08" "000" "0" "2" "000600000" "00" "0" "W1AW");
    // clang-format on
    // clang-format off
    EXPECT_EQ(store.Record(1, ChannelSide::Receive), "0001" "00146520000" "4" "1" "0" "08" "08" "000" "0" "0" "000000000" "00" "0" "SIMPLEX");
    // clang-format on
    // clang-format off
    EXPECT_EQ(store.Record(2, ChannelSide::Receive), "0002" "00442100000" "4" "0" "2" "08" "20" "000" "0" "1" "005000000" "03" "0" "UHF RPT");
    // clang-format on
    // clang-format off
    EXPECT_EQ(store.Record(3, ChannelSide::Receive), "0003" "00447500000" "4" "0" "3" "08" "08" "103" "0" "2" "005000000" "03" "0" "DCS");
    // clang-format on
    // clang-format off
    EXPECT_EQ(store.Record(4, ChannelSide::Receive), "0004" "00007074000" "2" "0" "0" "08" "08" "000" "0" "0" "000000000" "00" "0" "FT8 40m");
    // clang-format on
    // clang-format off
    EXPECT_EQ(store.Record(5, ChannelSide::Receive), "0005" "00146000000" "4" "0" "0" "08" "08" "000" "0" "0" "000600000" "00" "0" "SPLIT");
    // clang-format on
    // clang-format off
    EXPECT_EQ(store.Record(5, ChannelSide::Transmit), "1005" "00146600000" "4" "0" "0" "08" "08" "000" "0" "0" "000600000" "00" "0" "SPLIT");
    // clang-format on
    // clang-format off
    EXPECT_EQ(store.Record(290, ChannelSide::Transmit), "1290" "00144000000" "4" "0" "0" "08" "08" "000" "0" "0" "000000000" "00" "0" "SCAN");
    // clang-format on
    for (const int channel : {0, 1, 2, 3, 4})
        EXPECT_EQ(store.Record(channel, ChannelSide::Transmit), "") << channel;
}

// Each case reads a file made of the header, one good row and the case row. It expects either no
// note, or exactly one note that begins with the given text and marks the row as refused or
// warned.
TEST(ChannelCsv, RowsTheRadioCannotHoldAreRefusedAndChangesAreReportedWithTheirLine)
{
    // Worked examples from the cases. 146.522 MHz on a 5 kHz step moves to 146.520. 69.3 Hz
    // becomes the nearest tone, 67.0. 8.33 kHz becomes 10.00, while 12.0 at 146.51875 MHz becomes
    // 6.25, the step that holds that frequency. A missing offset takes 0.6 MHz on 2 m, and on 70
    // cm 5.0 MHz in the K version and 7.6 MHz in the E version. On 6 m there is no usual shift, so
    // the row is refused.
    const struct {
        const char* what;
        // The same row can be judged differently by market. 433 MHz with SpecialShift "Y" is taken
        // as a plain minus shift in "600", but in "620" it must carry the band's 7.6 MHz offset.
        const char* type;
        std::string row;   // the row after the header and one good row
        const char* note;  // "" when the row is taken without a word
    } cases[] = {
        {"out of band", "600", "7,,999.000000,,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Frequency 999.000000 MHz lies outside what the radio covers in FM"},
        {"23 cm without the unit", "600", "7,,1295.000000,,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Frequency 1295.000000 MHz lies in the 1200 MHz band, which needs the 1200 MHz unit: "
         "the radio is set up without it"},
        {"above 23 cm without the unit", "600", "7,,1350.000000,,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Frequency 1350.000000 MHz lies outside what the radio covers in FM"},
        {"split to 23 cm without the unit", "620", "7,,433.000000,split,1270.000000,,,,,,,,FM,,,,,,,,",
         "line 3: refused: the transmit frequency 1270.000000 MHz lies in the 1200 MHz band, which needs"},
        {"below the HF floor", "600", "7,,0.010000,,,,,,,,,,USB,,,,,,,,",
         "line 3: refused: Frequency 0.010000 MHz lies outside"},
        {"220 MHz in USB", "600", "7,,222.000000,,,,,,,,,,USB,,,,,,,,",
         "line 3: refused: Frequency 222.000000 MHz lies outside"},
        {"narrow market outside 144-146", "620", "7,,147.000000,,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Frequency 147.000000"},
        {"off raster", "600", "7,,146.522000,,,,,,,,,,FM,5.00,,,,,,,",
         "line 3: warning: Frequency 146.522000 moved onto the step raster: 146.520000"},
        {"mode the radio lacks", "600", "7,,146.520000,,,,,,,,,,WFM,,,,,,,,",
         "line 3: refused: the radio has no mode \"WFM\""},
        {"narrow FM", "600", "7,,446.006250,,,,,,,,,,NFM,6.25,,,,,,,",
         "line 3: warning: Mode \"NFM\" is no mode of the radio: its nearest, FM, taken"},
        {"narrow AM", "600", "7,,121.500000,,,,,,,,,,nam,,,,,,,,",
         "line 3: warning: Mode \"nam\" is no mode of the radio: its nearest, AM, taken"},
        {"split to a mode the radio lacks", "600", "7,,146.000000,split,146.600000,,,,,,,,FM,,,,,,,,,,,,,DV",
         "line 3: refused: the radio has no mode \"DV\""},
        {"split to narrow FM", "600", "7,,146.000000,split,146.600000,,,,,,,,FM,,,,,,,,,,,,,NFM",
         "line 3: warning: TxMode \"NFM\" is no mode of the radio: its nearest, FM, taken"},
        {"empty mode", "600", "7,,146.520000,,,,,,,,,,,,,,,,,,", "line 3: refused: Mode is empty"},
        {"cross tone", "600", "7,,146.520000,,,Cross,,,,,,,FM,,,,,,,,",
         "line 3: refused: the radio has no tone mode \"Cross\""},
        {"reversed DCS", "600", "7,,146.520000,,,DTCS,,,023,RN,,,FM,,,,,,,,",
         "line 3: refused: DtcsPolarity \"RN\""},
        {"DCS code the radio lacks", "600", "7,,146.520000,,,DTCS,,,017,NN,,,FM,,,,,,,,",
         "line 3: refused: DtcsCode 017"},
        {"tone not in the table", "600", "7,,146.520000,,,Tone,69.3,,,,,,FM,,,,,,,,",
         "line 3: warning: rToneFreq 69.3 Hz is no tone of the radio: 67.0 Hz taken"},
        {"tone far outside", "600", "7,,146.520000,,,Tone,600,,,,,,FM,,,,,,,,",
         "line 3: refused: rToneFreq 600 Hz is no tone of the radio"},
        {"burst as tone squelch", "600", "7,,146.520000,,,TSQL,,1750,,,,,FM,,,,,,,,",
         "line 3: refused: cToneFreq 1750 Hz"},
        {"duplex off", "600", "7,,146.520000,off,,,,,,,,,FM,,,,,,,,", "line 3: refused: Duplex \"off\""},
        {"location too high", "600", "300,,146.520000,,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Location 300 is outside the channels 0-299"},
        {"location unreadable", "600", "x1,,146.520000,,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Location \"x1\" is not a channel number"},
        {"location given twice", "600", "1,,146.520000,,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: channel 1 is given on line 2 already"},
        {"frequency unreadable", "600", "7,,146.5.2,,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Frequency \"146.5.2\" is not a frequency in MHz"},
        {"frequency with a comma", "600", "7,,\"146,52\",,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Frequency \"146,52\" is not a frequency in MHz"},
        {"offset off the 50 kHz raster", "600", "7,,146.520000,+,0.625000,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Offset 0.625000 MHz moved to 0.600000 MHz"},
        {"offset beyond the radio's", "600", "7,,146.520000,+,600.000000,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Offset 600.000000 MHz is more than the radio's largest offset, 59.950000 MHz"},
        {"offset just beyond", "600", "7,,29.600000,-,60.000000,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Offset 60.000000 MHz is more than the radio's largest offset"},
        {"kept offset beyond the radio's", "600", "7,,146.000000,split,146.600000,,,,,,,,FM,,,,,,,,,,,,75.0",
         "line 3: refused: ShiftOffset 75.0 MHz is more than the radio's largest offset"},
        {"2 m shift without offset", "620", "7,,145.600000,-,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Duplex \"-\" without Offset: the usual shift here, 0.600000 MHz, taken"},
        {"70 cm shift without offset in the Americas", "600", "7,,442.100000,+,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Duplex \"+\" without Offset: the usual shift here, 5.000000 MHz, taken"},
        {"70 cm shift without offset in Europe", "620", "7,,438.650000,-,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Duplex \"-\" without Offset: the usual shift here, 7.600000 MHz, taken"},
        {"6 m shift without offset", "600", "7,,53.150000,-,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Duplex \"-\" without Offset: repeaters at 53.150000 MHz use no one usual shift"},
        {"shift transmitting where the radio only receives", "600", "7,,224.940000,-,1.600000,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Duplex \"-\" with Offset 1.600000 MHz would transmit on 223.340000 MHz, where the "
         "radio does not transmit: taken as a receive-only channel without the shift"},
        {"shift kept by the program's own list", "600",
         "7,,224.940000,-,1.600000,,,,,,,,FM,,,,,,,,,,,,,,,,Y", ""},
        {"shift transmitting off the band", "620", "7,,145.800000,+,0.600000,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Duplex \"+\" with Offset 0.600000 MHz would transmit on 146.400000 MHz, where the "
         "radio does not transmit"},
        {"KeepShift unreadable", "600", "7,,145.000000,,,,,,,,,,FM,,,,,,,,,,,,,,,,maybe",
         "line 3: refused: KeepShift \"maybe\" is neither Y nor empty"},
        {"shift outside FM", "600", "7,,14.200000,+,0.600000,,,,,,,,USB,,,,,,,,",
         "line 3: refused: a repeater shift needs mode FM"},
        {"split where the radio only receives", "600", "7,,125.000000,split,146.000000,,,,,,,,AM,,,,,,,,",
         "line 3: refused: no split at 125.000000 MHz"},
        {"split transmit out of band", "600", "7,,146.000000,split,125.000000,,,,,,,,FM,,,,,,,,",
         "line 3: refused: the transmit frequency 125.000000 MHz lies outside"},
        {"special shift outside the E markets", "600", "7,,433.000000,-,7.600000,,,,,,,,FM,,,,,,,,,,,Y,1.0",
         "line 3: warning: SpecialShift Y: the radio has no special shift in its market version: taken as "
         "Duplex \"-\" with Offset, ShiftOffset 1.0 not taken"},
        {"special shift in the 144 MHz band", "620", "7,,145.000000,-,7.600000,,,,,,,,FM,,,,,,,,,,,Y",
         "line 3: refused: Duplex \"-\" with Offset 7.600000 MHz would transmit on 137.400000 MHz"},
        {"special shift that is not the band's", "620", "7,,433.000000,-,5.000000,,,,,,,,FM,,,,,,,,,,,Y",
         "line 3: refused: the special shift here is 7.600000 MHz, Offset says \"5.000000\""},
        {"reverse without a shift", "600", "7,,146.520000,,,,,,,,,,FM,,,,,,,,,,Y",
         "line 3: warning: Reverse needs a repeater shift: switched off"},
        {"reverse leaving the band", "600", "7,,29.950000,+,0.100000,,,,,,,,FM,,,,,,,,,,Y",
         "line 3: warning: Reverse would transmit outside the band: switched off"},
        {"reverse on USB", "600", "7,,14.200000,,,,,,,,,,USB,,,,,,,,,,Y",
         "line 3: warning: Reverse is for FM channels only: switched off for USB"},
        {"reverse beside a split", "600", "7,,14.200000,split,7.100000,,,,,,,,USB,,,,,,,,,,Y", ""},
        {"tone on USB", "600", "7,,14.200000,,,Tone,100.0,,,,,,USB,,,,,,,,",
         "line 3: warning: Tone \"Tone\" is for FM channels only: not taken for USB"},
        {"tone squelch on AM", "600", "7,,121.500000,,,TSQL,,100.0,,,,,AM,,,,,,,,",
         "line 3: warning: Tone \"TSQL\" is for FM channels only: not taken for AM"},
        {"tone without its frequency", "600", "7,,146.520000,,,Tone,,,,,,,FM,,,,,,,,",
         "line 3: warning: Tone \"Tone\" without rToneFreq: 88.5 Hz taken"},
        {"tone squelch without its frequency", "600", "7,,146.520000,,,TSQL,100.0,,,,,,FM,,,,,,,,",
         "line 3: warning: Tone \"TSQL\" without cToneFreq: 88.5 Hz taken"},
        {"DCS without its code", "600", "7,,146.520000,,,DTCS,,,,,,,FM,,,,,,,,",
         "line 3: warning: Tone \"DTCS\" without DtcsCode: 023 taken"},
        {"long name", "600", "7,Long name,146.520000,,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Name \"Long name\" cut to \"Long na\""},
        {"semicolon in the name", "600", "7,A;B,146.520000,,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Name \"A;B\" written as \"AB\" with the radio's letters: \";\" left out"},
        {"control character in the name", "600", "7,\"A\tB\",146.520000,,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Name \"A\tB\" written as \"AB\" with the radio's letters: U+0009 left out"},
        {"accented letter outside the E markets", "600", "7,K\xC3\xB6ln,146.520000,,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Name \"K\xC3\xB6ln\" written as \"Koln\" with the radio's letters: \xC3\xB6 as o"},
        {"letters of Latin Extended-A", "620", "7,\xC5\x81\xC3\xB3" "d\xC5\xBA,145.500000,,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Name \"\xC5\x81\xC3\xB3" "d\xC5\xBA\" written as \"L\xC3\xB3" "dz\" with the radio's "
         "letters: \xC5\x81 as L, \xC5\xBA as z"},
        {"Cyrillic among letters", "600", "7,RU \xD0\x9C\xD0\xBE,146.520000,,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Name \"RU \xD0\x9C\xD0\xBE\" written as \"RU \" with the radio's letters: \xD0\x9C left "
         "out, \xD0\xBE left out"},
        {"a name of nothing the radio shows", "600", "7,\xF0\x9F\x93\xBB,146.520000,,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Name \"\xF0\x9F\x93\xBB\" holds nothing the radio's names can show (\xF0\x9F\x93\xBB "
         "left out): the channel is unnamed"},
        {"half-width katakana in the Japanese version", "682", "7,\xEF\xBD\xB1\xEF\xBD\xB2,145.500000,,,,,,,,,,FM,,,,,,,,",
         ""},
        {"half-width katakana elsewhere", "620", "7,\xEF\xBD\xB1,145.500000,,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Name \"\xEF\xBD\xB1\" holds nothing the radio's names can show"},
        {"accented letter in an E market", "620", "7,K\xC3\xB6ln,145.500000,,,,,,,,,,FM,,,,,,,,", ""},
        {"sign the name box lacks", "620",
         "7,\xE2\x82\xAC"
         "5,145.500000,,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Name \"\xE2\x82\xAC"
         "5\" written as \"5\" with the radio's letters: \xE2\x82\xAC left out"},
        {"Windows-1252 bytes", "620", "7,K\xF6ln,145.500000,,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Name is not UTF-8 text: read as Windows-1252"},
        {"step the mode lacks", "600", "7,,146.520000,,,,,,,,,,FM,8.33,,,,,,,",
         "line 3: warning: TStep 8.33 kHz is no step of FM: 10.00 kHz taken"},
        {"step the mode lacks nor fits", "600", "7,,146.518750,,,,,,,,,,FM,12.0,,,,,,,",
         "line 3: warning: TStep 12.0 kHz is no step of FM: 6.25 kHz taken"},
        {"narrow channel on a 5 kHz step", "600", "7,,444.812500,+,5.000000,,,,,,,,FM,5.00,,,,,,,",
         "line 3: warning: TStep 5.00 kHz does not fit 444.812500 MHz: the FM step 6.25 kHz taken"},
        {"narrow channel in Europe", "620", "7,,145.312500,,,,,,,,,,FM,5.00,,,,,,,",
         "line 3: warning: TStep 5.00 kHz does not fit 145.312500 MHz: the FM step 6.25 kHz taken"},
        {"a step that fits", "600", "7,,146.520000,,,,,,,,,,FM,5.00,,,,,,,", ""},
        {"transmit step that does not fit", "600", "7,,146.000000,split,146.612500,,,,,,,,FM,5.00,,,,,,,,,,,,FM,5.00",
         "line 3: warning: TxStep 5.00 kHz does not fit 146.612500 MHz: the FM step 6.25 kHz taken"},
        {"program-scan edge the step does not fit", "600",
         "295,,144.000000,,,,,,,,,,FM,12.50,,,,,,,,,,,,,,144.006250",
         "line 3: warning: TStep 12.50 kHz does not fit 144.000000 MHz and ScanEnd 144.006250 MHz: the FM step 6.25 "
         "kHz taken"},
        {"priority skip", "600", "7,,146.520000,,,,,,,,,,FM,,P,,,,,,",
         "line 3: warning: Skip \"P\" (priority)"},
        {"sub-hertz digits", "600", "7,,146.5200004,,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Frequency 146.5200004 cut to whole hertz: 146.520000"},
        {"scan end on a regular channel", "600", "7,,146.520000,,,,,,,,,,FM,,,,,,,,,,,,,,,146.6",
         "line 3: warning: ScanEnd is only for the program-scan channels"},
        {"scan end out of the band", "600", "295,,146.520000,,,,,,,,,,FM,,,,,,,,,,,,,,,440.0",
         "line 3: refused: ScanEnd 440.000000 MHz lies outside"},
        {"group unreadable", "600", "7,,146.520000,,,,,,,,,,FM,,,,,,,,,12", "line 3: refused: Group \"12\""},
    };
    // This 29-column header lets a row reach the program's own columns by position. After the 21
    // common columns come Group (22nd), Reverse, SpecialShift, ShiftOffset, TxMode, TxStep,
    // ScanEnd and KeepShift (29th). Rows may stop short, as the 21-field good row does.
    const std::string header =
        kHeader + ",Group,Reverse,SpecialShift,ShiftOffset,TxMode,TxStep,ScanEnd,KeepShift\r\n";
    const std::string good = "1,,145.520000,,,,,,,,,,FM,,,,,,,,\r\n";  // fits every market
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The unit is never fitted here, so the 23 cm cases are refused for want of it.
        const Document doc = MakeDocument(c.type, false);
        // For example, 224.94 MHz less 1.6 MHz would transmit at 223.34 MHz, where the K version
        // only receives. That shift is dropped with a warning unless KeepShift says Y. In the E
        // version, 145.8 MHz plus 0.6 MHz reaches 146.4 MHz and is refused outright.
        const ChannelCsvImport import = Import(doc, header + good + c.row + "\r\n");
        ASSERT_EQ(import.fileError, "");
        const std::vector<std::string> notes = NoteTexts(import);
        // An empty expected note means the row must be taken silently.
        if (std::string(c.note).empty()) {
            EXPECT_THAT(notes, ::testing::IsEmpty());
            continue;
        }
        ASSERT_EQ(notes.size(), 1u) << ::testing::PrintToString(notes);
        // StartsWith lets a case give only the head of a long note.
        EXPECT_THAT(notes[0], ::testing::StartsWith(c.note));
        // Whether the note is a refusal is read from its text, and AnyRefused must agree with it.
        const bool refused = std::string(c.note).find("refused") != std::string::npos;
        EXPECT_EQ(import.AnyRefused(), refused);
        EXPECT_EQ(import.channels.size(), refused ? 1u : 2u);  // the good row is always taken
    }
}

// What the rules above leave in the channel: a frequency the radio holds stays where it is, a shift
// becomes what the warning says, a value dropped is gone from the record.
TEST(ChannelCsv, TakenRowsHoldWhatTheirWarningsSay)
{
    // Each case imports a single row for channel 7 and checks the fields it lands in, so the
    // warnings of the previous test are matched by what the record holds.
    const struct {
        const char* what;
        const char* type;
        std::string row;
        // Expected field texts in the record's own codes. For example, in FM Step "01" is 6.25 kHz
        // and "00" is 5 kHz, and Shift "1" is plus and "2" is minus.
        std::vector<std::pair<ChannelField, std::string>> fields;
    } cases[] = {
        {"narrow channel on a 5 kHz step", "600", "7,,444.812500,+,5.000000,,,,,,,,FM,5.00,,,,,,,",
         {{ChannelField::Frequency, "00444812500"}, {ChannelField::Step, "01"}, {ChannelField::Shift, "1"}}},
        {"narrow channel in Europe", "620", "7,,145.312500,,,,,,,,,,FM,5.00,,,,,,,",
         {{ChannelField::Frequency, "00145312500"}, {ChannelField::Step, "01"}}},
        {"a frequency no step holds", "600", "7,,146.522000,,,,,,,,,,FM,5.00,,,,,,,",
         {{ChannelField::Frequency, "00146520000"}, {ChannelField::Step, "00"}}},
        {"the usual shift", "600", "7,,442.100000,+,,,,,,,,,FM,,,,,,,,",
         {{ChannelField::Shift, "1"}, {ChannelField::Offset, "005000000"}}},
        {"receive-only without the shift", "600", "7,,224.940000,-,1.600000,,,,,,,,FM,,,,,,,,",
         {{ChannelField::Shift, "0"}, {ChannelField::Frequency, "00224940000"}}},
        {"special shift said plainly", "600", "7,,433.000000,-,7.600000,,,,,,,,FM,,,,,,,,,,,Y,1.0",
         {{ChannelField::Shift, "2"}, {ChannelField::Offset, "007600000"}}},
        {"narrow FM", "600", "7,,446.006250,,,,,,,,,,NFM,6.25,,,,,,,",
         {{ChannelField::Mode, "4"}, {ChannelField::Step, "01"}}},
        {"reverse on USB", "600", "7,,14.200000,,,,,,,,,,USB,,,,,,,,,,Y", {{ChannelField::Reverse, "0"}}},
        {"tone on USB", "600", "7,,14.200000,,,Tone,100.0,,,,,,USB,,,,,,,,",
         {{ChannelField::ToneType, "0"}, {ChannelField::ToneNumber, "12"}}},
        {"a name of nothing the radio shows", "600", "7,\xF0\x9F\x93\xBB,146.520000,,,,,,,,,,FM,,,,,,,,",
         {{ChannelField::Name, ""}, {ChannelField::Frequency, "00146520000"}}},
        {"a name kept in part", "600", "7,A;\xC3\xA9\xE2\x9C\x93Z,146.520000,,,,,,,,,,FM,,,,,,,,",
         {{ChannelField::Name, "AeZ"}}},
        {"half-width katakana in the Japanese version", "682",
         "7,\xEF\xBD\xB1\xEF\xBD\xB2,145.500000,,,,,,,,,,FM,,,,,,,,", {{ChannelField::Name, "\xB1\xB2"}}},
    };
    const std::string header =
        kHeader + ",Group,Reverse,SpecialShift,ShiftOffset,TxMode,TxStep,ScanEnd,KeepShift\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ChannelCsvImport import = Import(MakeDocument(c.type, false), header + c.row + "\r\n");
        // A refused row leaves no channel, so the notes are printed to show why.
        ASSERT_EQ(import.channels.size(), 1u) << ::testing::PrintToString(NoteTexts(import));
        ChannelStore store;
        ApplyChannelCsv(import, store);
        EXPECT_TRUE(store.InUse(7));
        // The 224.94 MHz case keeps its frequency with shift 0. The special shift given to "600"
        // becomes a plain minus (2) with Offset 7.600000. A tone on USB clears the tone type but
        // keeps tone number 12, the 100.0 Hz asked for. A name of which the radio can show nothing
        // leaves the name empty while the channel is still taken.
        for (const auto& [field, value] : c.fields)
            EXPECT_EQ(store.GetField(7, field), value) << static_cast<int>(field);
    }
}

TEST(ChannelCsv, SpreadsheetFormsReadAlike)
{
    const Document doc = MakeDocument("620", false);
    // Columns in another order, names in other letter case, unknown columns, missing ones (no Offset,
    // no cToneFreq: rToneFreq serves tone squelch too); a byte-order mark; LF line ends; a quoted
    // comment over two lines moves the later line numbers on.
    const std::string csv = "\xEF\xBB\xBF"
                            "mode,FREQUENCY,Notes,location,name,Tone,rToneFreq\n"
                            "FM,145.500000,\"first\nsecond\",3,\"Say \"\"hi\"\"\",TSQL,77.0\n"
                            "FM,145.525000,,4,\"a,b\",,\n"
                            "USB,20000,,5,,,\n"
                            "FM,145.550000,,6,,Tone,69.3\n";
    const ChannelCsvImport import = Import(doc, csv);
    ASSERT_EQ(import.fileError, "");
    // "Say "hi"" has eight characters and is cut to seven. 20000 is taken in MHz and refused for
    // USB. 69.3 Hz takes the nearest tone, 67.0 Hz.
    EXPECT_THAT(
        NoteTexts(import),
        ::testing::ElementsAre(
            "line 2: warning: Name \"Say \"hi\"\" cut to \"Say \"hi\"",  // the record starts on line 2
            "line 5: refused: Frequency 20000.000000 MHz lies outside what the radio covers in USB",
            "line 6: warning: rToneFreq 69.3 Hz is no tone of the radio: 67.0 Hz taken"));
    ChannelStore store;
    ApplyChannelCsv(import, store);
    // With no cToneFreq column, TSQL takes its tone from rToneFreq. Tone type is 2, and both the
    // ctcss and the tone numbers hold 04 for 77.0 Hz.
    EXPECT_EQ(store.GetField(3, ChannelField::ToneType), "2");
    EXPECT_EQ(store.GetField(3, ChannelField::CtcssNumber), "04");  // 77.0 Hz
    EXPECT_EQ(store.GetField(3, ChannelField::ToneNumber), "04");
    EXPECT_EQ(store.GetField(3, ChannelField::Name), "Say \"hi");
    EXPECT_EQ(store.GetField(3, ChannelField::Offset),
              "000600000");  // no Offset column: the editor's default
    // The quoted comma stays in the name rather than splitting the field.
    EXPECT_EQ(store.GetField(4, ChannelField::Name), "a,b");
    EXPECT_EQ(store.GetField(4, ChannelField::Frequency), "00145525000");
    EXPECT_EQ(store.GetField(4, ChannelField::Step), "00");  // 5 kHz holds 145.525
}

// The same list as spreadsheets save it in much of Europe (semicolons, decimal commas) and as
// "Unicode text" (UTF-16 in either byte order, after its mark) reads as the comma list does.
TEST(ChannelCsv, SemicolonsDecimalCommasAndUtf16ReadAsTheCommaList)
{
    const Document doc = MakeDocument("620", false);
    // Four rows: a quoted name whose comma the semicolon form must keep, one with empty tone and
    // step columns, one refused at 999 MHz, and one whose 5 kHz step does not fit.
    const std::string comma = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,TStep\r\n"
                              "1,\"K\xC3\xB6ln, Dom\",145.600000,-,0.600000,Tone,77.0,FM,12.50\r\n"
                              "2,Cafe,433.500000,,,,,FM,\r\n"
                              "3,Far,999.000000,,,,,FM,\r\n"
                              "4,Hoch,145.612500,,,,,FM,5.00\r\n";
    // The same values with semicolon separators and decimal commas, so "145,600000" must read as
    // 145.6 MHz while the quoted name's comma stays text.
    const std::string semicolon = "Location;Name;Frequency;Duplex;Offset;Tone;rToneFreq;Mode;TStep\r\n"
                                  "1;\"K\xC3\xB6ln, Dom\";145,600000;-;0,600000;Tone;77,0;FM;12,50\r\n"
                                  "2;Cafe;433,500000;;;;;FM;\r\n"
                                  "3;Far;999,000000;;;;;FM;\r\n"
                                  "4;Hoch;145,612500;;;;;FM;5,00\r\n";

    // Builds the UTF-16 file from the comma list's code points, two bytes each after the
    // byte-order mark. This holds because every code point here is below U+10000, so no surrogate
    // pair is needed.
    const auto utf16 = [&comma](bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        // The comma list is valid UTF-8, so the decoded result is dereferenced without a check.
        const std::vector<std::uint32_t> points = *DecodeUtf8(comma);
        for (const std::uint32_t cp : points) {
            const char high = static_cast<char>(cp >> 8), low = static_cast<char>(cp & 0xFF);
            bytes += bigEndian ? std::string{high, low} : std::string{low, high};
        }
        return bytes;
    };
    // The comma list is the reference: three channels taken, one row refused, and the three notes
    // below.
    const ChannelCsvImport expected = Import(doc, comma);
    ASSERT_EQ(expected.channels.size(), 3u);
    EXPECT_THAT(NoteTexts(expected),
                ::testing::ElementsAre(
                    "line 2: warning: Name \"K\xC3\xB6ln, Dom\" cut to \"K\xC3\xB6ln, D\"",
                    "line 4: refused: Frequency 999.000000 MHz lies outside what the radio covers in FM",
                    "line 5: warning: TStep 5.00 kHz does not fit 145.612500 MHz: the FM step 6.25 kHz taken"));
    // Each other form must give the same notes, with the same line numbers, and the same raw
    // records byte for byte.
    for (const auto& [what, csv] : std::vector<std::pair<std::string, std::string>>{
             {"semicolons", semicolon}, {"UTF-16LE", utf16(false)}, {"UTF-16BE", utf16(true)}}) {
        SCOPED_TRACE(what);
        const ChannelCsvImport import = Import(doc, csv);
        EXPECT_EQ(import.fileError, "");
        EXPECT_EQ(NoteTexts(import), NoteTexts(expected));
        ASSERT_EQ(import.channels.size(), expected.channels.size());
        for (std::size_t i = 0; i < import.channels.size(); ++i) {
            EXPECT_EQ(import.channels[i].receive, expected.channels[i].receive);
            EXPECT_EQ(import.channels[i].transmit, expected.channels[i].transmit);
        }
    }
    // The name field starts at offset 39 of a receive record: 4 + 11 + 1 + 1 + 1 + 2 + 2 + 3 + 1 +
    // 1 + 9 + 2 + 1, following the list test's column key. It holds the name cut to seven bytes,
    // with the two-byte UTF-8 letter stored as one byte.
    EXPECT_EQ(expected.channels[0].receive.substr(39), "K\xF6ln, D");
}

TEST(ChannelCsv, FilesThatAreNoChannelListAreRefusedWhole)
{
    const Document doc = MakeDocument("600", false);
    // An empty file, a lone UTF-8 mark and a lone UTF-16 mark all lack a header. A header counts
    // only when it names Location, Frequency and Mode, and the message names the ones it lacks.
    // The tab-separated header is not split on tabs, so it lacks all three; semicolon headers are
    // split, so they lack only Mode.
    const struct {
        std::string csv;
        const char* error;
    } cases[] = {
        {"", "the file holds no header line"},
        {"\xEF\xBB\xBF", "the file holds no header line"},
        {"\xFF\xFE", "the file holds no header line"},
        {"Name;Frequency;Location\n1;2;3\n", "the first line names no Mode column: not a channel list"},
        {"Location,Mode,Name\n", "the first line names no Frequency column: not a channel list"},
        {"Frequency\tMode\tLocation\n",
         "the first line names no Location, Frequency and Mode columns: not a channel list"},
        {"COMMENT\r\nfield day\r\nMEMORY DATA\r\n",
         "the first line names no Location, Frequency and Mode columns: not a channel list"},
        {"Location;Frequency\n", "the first line names no Mode column: not a channel list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        const ChannelCsvImport import = Import(doc, c.csv);
        EXPECT_EQ(import.fileError, c.error);
        // Whenever fileError is set, no channel is taken.
        EXPECT_TRUE(import.channels.empty());
    }
}

// Memory, not rows, bounds a list: ten thousand rows are all read, every channel that can land does,
// and a report too long to list whole says so first. A file past the byte bound is read up to it.
TEST(ChannelCsv, EveryRowWithinTheByteBoundIsReadAndACutReportSaysSoFirst)
{
    // In the K document only locations 0 to 299 are channels. Rows 300 to 9999, 9,700 of them, are
    // refused, and rows 290 to 299 warn that ScanEnd is missing.
    const Document doc = MakeDocument("600", false);
    // Locations from 9999 down: the rows that land come last, behind 9,700 refused ones.
    std::string csv = "Location,Frequency,Mode\n";
    for (int location = 9'999; location >= 0; --location)
        csv += std::to_string(location) + ",146.520000,FM\n";
    const ChannelCsvImport import = Import(doc, csv);
    EXPECT_EQ(import.channels.size(), 300u);
    EXPECT_EQ(import.refusedRows, 9'700);
    EXPECT_EQ(import.warnings, 10);  // the program-scan channels without ScanEnd
    // Zero means the whole file was read.
    EXPECT_EQ(import.unreadFromLine, 0);
    // With an empty second argument, nothing is appended to any note. The report is a summary
    // followed by at most kMaxCsvNotes notes in line order.
    const std::vector<std::string> report = ChannelCsvReport(import, "");
    ASSERT_EQ(report.size(), kMaxCsvNotes + 1);
    EXPECT_EQ(report[0],
              "the report lists the first 1,000 notes; 8,700 more refused row(s) and 10 more warning(s) are not "
              "listed");
    EXPECT_EQ(report[1], "line 2: refused: Location 9999 is outside the channels 0-299");
    EXPECT_EQ(report.back(), "line 1001: refused: Location 9000 is outside the channels 0-299");

    // Past the byte bound: blank rows fill the file up to it, a row behind it is not read.
    std::string big = "Location,Frequency,Mode\n1,146.520000,FM\n";
    const std::string blankRow = std::string(4000, ' ') + "\n";
    while (big.size() < kMaxCsvBytes)
        big += blankRow;
    big += "2,146.520000,FM\n";
    // With one newline per line, the newline count just after row 2 is row 2's own line number.
    const int lineAfter = static_cast<int>(std::count(big.begin(), big.end(), '\n'));
    // Another kMaxCsvBytes of empty lines follow row 2, so the reader must stop rather than run on
    // to the end.
    big += std::string(kMaxCsvBytes, '\n');
    std::istringstream in(big);
    const ChannelCsvImport cut = ReadChannelCsv(in, FrequencyRuleInputsOf(doc, 0));
    ASSERT_EQ(cut.channels.size(), 1u);
    EXPECT_EQ(cut.channels[0].channel, 1);
    // Reading stopped at some line after row 1 and no later than row 2.
    EXPECT_GT(cut.unreadFromLine, 2);
    EXPECT_LE(cut.unreadFromLine, lineAfter);
    // The cut counts as a refusal even though no row was refused.
    EXPECT_TRUE(cut.AnyRefused());
    const std::vector<std::string> cutReport = ChannelCsvReport(cut, "");
    ASSERT_FALSE(cutReport.empty());
    // The cut heads the report and gives the line from which nothing was read.
    EXPECT_EQ(cutReport[0], "line " + std::to_string(cut.unreadFromLine) +
                                ": refused: the rows from here on are not read: a channel list is read up to 8 MB");
    // The stream was consumed no further than two record bounds past the file bound.
    EXPECT_LE(static_cast<std::size_t>(in.tellg()), kMaxCsvBytes + kMaxCsvRecordBytes * 2);

    // One endless line is cut at the record bound.
    std::istringstream endless("Location,Frequency,Mode\n1,146.52,FM," + std::string(1'000'000, 'x') + "\n");
    const ChannelCsvImport longRow = ReadChannelCsv(endless, FrequencyRuleInputsOf(doc, 0));
    EXPECT_THAT(NoteTexts(longRow), ::testing::Contains("line 2: refused: the row is longer than 4096 bytes"));
    EXPECT_TRUE(longRow.channels.empty());

    // A quote that never closes swallows the rest of the file: refused, not taken.
    const ChannelCsvImport open =
        Import(doc, "Location,Frequency,Mode,Name\n1,146.52,FM,\"open\n2,146.52,FM,x\n");
    EXPECT_THAT(NoteTexts(open), ::testing::ElementsAre("line 2: refused: a quoted field is not closed"));

    // A list cut in its UTF-16 form is cut at a whole line, and says so too.
    std::string wide = "\xFF\xFE";
    for (const char c : std::string("Location,Frequency,Mode\n1,146.520000,FM\n"))
        wide += std::string{c, '\0'};
    while (wide.size() < kMaxCsvBytes + 10)
        wide += std::string{' ', '\0'};
    const ChannelCsvImport wideCut = Import(doc, wide);
    EXPECT_EQ(wideCut.channels.size(), 1u);
    EXPECT_EQ(wideCut.unreadFromLine, 3);
}

// A row refused for want of the 1200 MHz unit tells how the program is told the unit is fitted.
TEST(ChannelCsv, ARowThatNeedsThe1200MHzUnitSaysHowToFitIt)
{
    // 1294.5 MHz lies in the 1200 MHz band; 1400 MHz lies beyond anything the radio covers in FM.
    const std::string csv = "Location,Frequency,Mode\n1,1294.500000,FM\n2,1400.000000,FM\n";
    const ChannelCsvImport without = Import(MakeDocument("600", false), csv);
    // The second argument is appended in parentheses to the refusal that needs the unit, and to no
    // other note.
    EXPECT_EQ(ChannelCsvReport(without, "--unit1200 1"),
              (std::vector<std::string>{"line 2: refused: Frequency 1294.500000 MHz lies in the 1200 MHz band, "
                                        "which needs the 1200 MHz unit: the radio is set up without it "
                                        "(--unit1200 1)",
                                        "line 3: refused: Frequency 1400.000000 MHz lies outside what the radio "
                                        "covers in FM"}));
    // With the unit fitted, the 1294.5 MHz row is taken, while the 1400 MHz row is still refused.
    const ChannelCsvImport with = Import(MakeDocument("600", true), csv);
    EXPECT_EQ(with.channels.size(), 1u);
}

// Names go out as the characters the radio shows and come back as the same bytes: every letter the
// E markets' name box takes, and the half-width katakana of the Japanese version.
TEST(ChannelCsv, NamesGoOutAsTheRadioShowsThemAndComeBackAsTheSameBytes)
{
    // For the E version and the Japanese version, every name byte the radio shows must export and
    // import back unchanged.
    for (const char* type : {"620", "682"}) {
        SCOPED_TRACE(type);
        Document doc = MakeDocument(type, false);
        const FrequencyRuleInputs inputs = FrequencyRuleInputsOf(doc, 0);
        std::string letters;
        // A byte counts as a name letter when turning it into UTF-8 and back into radio name bytes
        // yields that same single byte; bytes below 32 are not tried.
        for (int byte = 32; byte < 256; ++byte) {
            const std::string one(1, static_cast<char>(byte));
            if (RadioNameOf(NameBytesToUtf8(one, inputs.marketCode), inputs.marketCode).bytes == one)
                letters += one;
        }
        // Everything the name box takes, and for Japan its katakana.
        EXPECT_EQ(letters.size(), std::string(type) == "620" ? 94u + 65u : 94u + 63u);
        // Packs the letters kNameBoxLength at a time into the receive records of channels 0, 1, 2
        // and onward. Each record is a 145.5 MHz FM channel laid out as in the list test's column
        // key, so only the name differs. The two-way padding writes three-digit channel numbers up
        // to 99.
        for (std::size_t at = 0, channel = 0; at < letters.size(); at += kNameBoxLength, ++channel)
            doc.channels.SetRecord(static_cast<int>(channel), ChannelSide::Receive,
                                   "0" + std::string(channel < 10 ? "00" : "0") + std::to_string(channel) +
                                       "00145500000400080800000000600000000" + letters.substr(at, kNameBoxLength));
        // The names leave as UTF-8 and must come back, with no note, as exactly the bytes that
        // went out.
        const std::string csv = Export(doc);
        const ChannelCsvImport import = Import(doc, csv);
        EXPECT_THAT(NoteTexts(import), ::testing::IsEmpty());
        ChannelStore back;
        ApplyChannelCsv(import, back);
        for (int channel = 0; channel < kChannelCount; ++channel)
            EXPECT_EQ(back.Record(channel, ChannelSide::Receive), doc.channels.Record(channel, ChannelSide::Receive));
    }
    // As the radio shows them: Windows-1252 letters, and half-width katakana in Japan.
    EXPECT_EQ(NameBytesToUtf8("K\xF6ln \x8A\x9C", "E"), "K\xC3\xB6ln \xC5\xA0\xC5\x93");
    // Market "J" reads the high bytes as half-width katakana, three UTF-8 bytes each, while ASCII
    // stays one byte.
    EXPECT_EQ(NameBytesToUtf8("A\xB1\xDF", "J"), "A\xEF\xBD\xB1\xEF\xBE\x9F");
}

}  // namespace
}  // namespace larkspur
