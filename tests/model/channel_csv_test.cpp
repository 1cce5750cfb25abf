// Channel lists as CSV: what each column means in both directions, the round trip of every kind of
// channel the editor builds, a list as the common programming tool writes it, the refusals and
// warnings with their lines, the CSV forms spreadsheets write, and the reading bound.
#include "model/interchange/ChannelCsv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/document/Document.h"
#include "model/edit/ChannelEditorModel.h"
#include "model/edit/DocumentRuleInputs.h"
#include "model/session/DocumentSession.h"
#include "model/interchange/CsvTable.h"

namespace larkspur {
namespace {

using ::testing::HasSubstr;

constexpr int kLsb = 0, kUsb = 1, kCw = 2, kFm = 3, kAm = 4, kFsk = 5, kCwr = 6, kFskr = 7;
constexpr int kBurst = 38;  // ToneTable position of 1750 Hz

const std::string kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
    "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

Document MakeDocument(const char* type, bool unit1200)
{
    Document doc;
    doc.SetRadioType(type);
    doc.unit1200 = unit1200;
    return doc;
}

// Builds channel `channel` with the channel editor as a user would: load, edit, OK.
void EditChannel(Document& doc, int channel, const std::function<void(ChannelEditorModel&)>& edit)
{
    DocumentSession session;
    session.Replace(doc);
    ChannelEditorModel editor(session, [] { return 0; },
                              {[](const std::string&) {}, [](const std::string&) { return false; }});
    editor.Load(channel);
    edit(editor);
    ASSERT_TRUE(editor.Save()) << "channel " << channel;
    doc = session.document();
}

std::string Export(const Document& doc)
{
    std::ostringstream out;
    WriteChannelCsv(doc.channels, FrequencyRuleInputsOf(doc, 0), out);
    return out.str();
}

ChannelCsvImport Import(const Document& doc, const std::string& csv)
{
    std::istringstream in(csv);
    return ReadChannelCsv(in, FrequencyRuleInputsOf(doc, 0));
}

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
    CsvRecordReader reader(in, kMaxCsvRecordBytes, kMaxCsvRows);
    CsvRecord header, record;
    EXPECT_TRUE(reader.Next(header));
    std::vector<std::map<std::string, std::string>> rows;
    while (reader.Next(record)) {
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
    Document doc = MakeDocument("620", true);  // "E", narrow bands
    EditChannel(doc, 0, [](ChannelEditorModel& e) { e.EditRxFrequency("7.050"); });
    EditChannel(doc, 1, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kUsb);
        e.EditRxFrequency("14.195");
        e.ChooseRxStep(1);
        e.SetLockOut(true);
    });
    EditChannel(doc, 2, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kCw);
        e.EditRxFrequency("10.1234");
        e.ChooseGroup(3);
    });
    EditChannel(doc, 3, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kFm);
        e.EditRxFrequency("145.600");
        e.ChooseRxStep(3);
        e.ChooseShift(ShiftChoice::Minus);
        e.SetTone(ToneKind::Tone, true);
        e.SetReverse(true);
        e.EditName("Rpt 3");
    });
    EditChannel(doc, 4, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kFm);
        e.EditRxFrequency("145.6125");
        e.ChooseRxStep(1);
        e.ChooseShift(ShiftChoice::Plus);
        e.EditOffset("1550");
        e.SetTone(ToneKind::Ctcss, true);
        e.ChooseCtcssIndex(17);
    });
    EditChannel(doc, 5, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kFm);
        e.EditRxFrequency("433.000");
        e.ChooseRxStep(6);
        e.ChooseShift(ShiftChoice::SpecialMinus);
        e.EditOffset("1000");
        e.SetTone(ToneKind::Dcs, true);
        e.ChooseDcsIndex(103);
        e.EditName("K\xF6ln \xE9\x9C");  // Köln éœ in Windows-1252
    });
    EditChannel(doc, 6, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kFm);
        e.EditRxFrequency("1270.000");
        e.ChooseShift(ShiftChoice::SpecialMinus);
        e.SetReverse(true);
    });
    EditChannel(doc, 7, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kAm);
        e.EditRxFrequency("7.2055");
        e.ChooseRxStep(2);
    });
    for (const auto& [channel, mode] : std::vector<std::pair<int, int>>{{8, kFsk}, {9, kCwr}, {10, kFskr}})
        EditChannel(doc, channel, [mode](ChannelEditorModel& e) {
            e.ChooseRxMode(mode);
            e.EditRxFrequency("14.0805");
            e.ChooseRxStep(3);
        });
    EditChannel(doc, 11, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kUsb);
        e.EditRxFrequency("14.200");
        e.ChooseShift(ShiftChoice::Split);
        e.EditTxFrequency("7.100");
        e.ChooseTxMode(kLsb);
        e.ChooseTxStep(2);
        e.EditOffset("250");
        e.SetReverse(true);  // hidden beside a split, and saved as it stands
    });
    EditChannel(doc, 12, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kFm);
        e.EditRxFrequency("145.700");
        e.ChooseShift(ShiftChoice::Split);
        e.EditTxFrequency("145.1");
        e.ChooseTxMode(kFm);
        e.ChooseTxStep(3);
    });
    EditChannel(doc, 13, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kFm);
        e.EditRxFrequency("145.650");
        e.ChooseShift(ShiftChoice::Minus);
        e.SetTone(ToneKind::Tone, true);
        e.ChooseToneIndex(kBurst);
    });
    EditChannel(doc, 14, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kFm);
        e.EditRxFrequency("433.500");
        e.ChooseToneIndex(kBurst);  // kept while the tone is off
        e.EditName("A,\"B\" ");
    });
    EditChannel(doc, 290, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kFm);
        e.EditRxFrequency("144.000");
        e.EditTxFrequency("145.500");
        e.ChooseRxStep(3);
    });
    EditChannel(doc, 291, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kUsb);
        e.EditRxFrequency("14.000");
        e.EditTxFrequency("14.350");
    });
    EditChannel(doc, 299, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kFm);
        e.EditRxFrequency("430.000");
        e.EditTxFrequency("432.000");
        e.ChooseShift(ShiftChoice::SpecialMinus);
        e.SetLockOut(true);
        e.ChooseGroup(9);
    });
    return doc;
}

// Channels of a wide K market radio: the wide FM ranges, receive-only ranges, 6.25 kHz steps.
Document EditorChannelsK()
{
    Document doc = MakeDocument("600", false);
    EditChannel(doc, 0, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kFm);
        e.EditRxFrequency("446.00625");
        e.ChooseRxStep(1);
    });
    EditChannel(doc, 1, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kAm);
        e.EditRxFrequency("120.500");
        e.ChooseRxStep(8);
    });
    EditChannel(doc, 2, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kFm);
        e.EditRxFrequency("162.550");
        e.ChooseRxStep(6);
        e.ChooseShift(ShiftChoice::Minus);
    });
    EditChannel(doc, 3, [](ChannelEditorModel& e) {
        e.ChooseRxMode(kFm);
        e.EditRxFrequency("146.000");
        e.ChooseShift(ShiftChoice::Split);
        e.EditTxFrequency("146.600");
        e.ChooseTxMode(kFm);
    });
    return doc;
}

TEST(ChannelCsv, ExportImportGivesBackEveryRecordTheEditorBuilds)
{
    for (const Document& doc : {EditorChannelsE(), EditorChannelsK()}) {
        SCOPED_TRACE(doc.RadioType());
        const ChannelCsvImport import = Import(doc, Export(doc));
        EXPECT_EQ(import.fileError, "");
        EXPECT_THAT(NoteTexts(import), ::testing::IsEmpty());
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
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              kHeader + ",Group,Reverse,SpecialShift,ShiftOffset,TxMode,TxStep,ScanEnd");
    std::map<std::string, std::map<std::string, std::string>> byLocation;
    for (const auto& row : Rows(csv))
        byLocation[row.at("Location")] = row;
    ASSERT_EQ(byLocation.size(), 18u);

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
          {"Reverse", "Y"}}},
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
         {{"ScanEnd", "432.000000"}, {"Duplex", "-"}, {"SpecialShift", "Y"}, {"Skip", "S"}, {"Group", "9"}}},
    };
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
    ChannelStore store;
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

TEST(ChannelCsv, RowsTheRadioCannotHoldAreRefusedAndChangesAreReportedWithTheirLine)
{
    const struct {
        const char* what;
        const char* type;
        std::string row;   // the row after the header and one good row
        const char* note;  // "" when the row is taken without a word
    } cases[] = {
        {"out of band", "600", "7,,1295.000000,,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Frequency 1295.000000 MHz lies outside what the radio covers in FM"},
        {"below the HF floor", "600", "7,,0.010000,,,,,,,,,,USB,,,,,,,,",
         "line 3: refused: Frequency 0.010000 MHz lies outside"},
        {"220 MHz in USB", "600", "7,,222.000000,,,,,,,,,,USB,,,,,,,,",
         "line 3: refused: Frequency 222.000000 MHz lies outside"},
        {"narrow market outside 144-146", "620", "7,,147.000000,,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Frequency 147.000000"},
        {"off raster", "600", "7,,146.522000,,,,,,,,,,FM,5.00,,,,,,,",
         "line 3: warning: Frequency 146.522000 moved onto the step raster: 146.520000"},
        {"mode the radio lacks", "600", "7,,146.520000,,,,,,,,,,NFM,,,,,,,,",
         "line 3: refused: the radio has no mode \"NFM\""},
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
        {"shift outside FM", "600", "7,,14.200000,+,0.600000,,,,,,,,USB,,,,,,,,",
         "line 3: refused: a repeater shift needs mode FM"},
        {"split where the radio only receives", "600", "7,,125.000000,split,146.000000,,,,,,,,AM,,,,,,,,",
         "line 3: refused: no split at 125.000000 MHz"},
        {"split transmit out of band", "600", "7,,146.000000,split,125.000000,,,,,,,,FM,,,,,,,,",
         "line 3: refused: the transmit frequency 125.000000 MHz lies outside"},
        {"special shift outside the E markets", "600", "7,,433.000000,-,7.600000,,,,,,,,FM,,,,,,,,,,,Y",
         "line 3: refused: the special shift is only for the E market versions"},
        {"special shift in the 144 MHz band", "620", "7,,145.000000,-,7.600000,,,,,,,,FM,,,,,,,,,,,Y",
         "line 3: refused: the special shift is only for the 430 and 1200 MHz bands"},
        {"reverse without a shift", "600", "7,,146.520000,,,,,,,,,,FM,,,,,,,,,,Y",
         "line 3: warning: Reverse needs a repeater shift: switched off"},
        {"reverse leaving the band", "620", "7,,145.800000,+,0.600000,,,,,,,,FM,,,,,,,,,,Y",
         "line 3: warning: Reverse would transmit outside the band: switched off"},
        {"long name", "600", "7,Long name,146.520000,,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Name \"Long name\" cut to \"Long na\""},
        {"semicolon in the name", "600", "7,A;B,146.520000,,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Name \"A;B\" holds \";\""},
        {"control character in the name", "600", "7,\"A\tB\",146.520000,,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Name holds a control character"},
        {"accented letter outside the E markets", "600", "7,K\xC3\xB6ln,146.520000,,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Name \"K\xC3\xB6ln\" written with the radio's letters: \xC3\xB6 as o"},
        {"accented letter in an E market", "620", "7,K\xC3\xB6ln,145.500000,,,,,,,,,,FM,,,,,,,,", ""},
        {"letter no code page has", "620",
         "7,\xE2\x82\xAC"
         "5,145.500000,,,,,,,,,,FM,,,,,,,,",
         "line 3: refused: Name \"\xE2\x82\xAC"
         "5\" holds \xE2\x82\xAC"},
        {"Windows-1252 bytes", "620", "7,K\xF6ln,145.500000,,,,,,,,,,FM,,,,,,,,",
         "line 3: warning: Name is not UTF-8 text: read as Windows-1252"},
        {"step the mode lacks", "600", "7,,146.520000,,,,,,,,,,FM,8.33,,,,,,,",
         "line 3: warning: TStep 8.33 kHz is no step of FM: 10.00 kHz taken"},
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
    const std::string header = kHeader + ",Group,Reverse,SpecialShift,ShiftOffset,TxMode,TxStep,ScanEnd\r\n";
    const std::string good = "1,,145.520000,,,,,,,,,,FM,,,,,,,,\r\n";  // fits every market
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Document doc = MakeDocument(c.type, false);
        const ChannelCsvImport import = Import(doc, header + good + c.row + "\r\n");
        ASSERT_EQ(import.fileError, "");
        const std::vector<std::string> notes = NoteTexts(import);
        if (std::string(c.note).empty()) {
            EXPECT_THAT(notes, ::testing::IsEmpty());
            continue;
        }
        ASSERT_EQ(notes.size(), 1u) << ::testing::PrintToString(notes);
        EXPECT_THAT(notes[0], ::testing::StartsWith(c.note));
        const bool refused = std::string(c.note).find("refused") != std::string::npos;
        EXPECT_EQ(import.AnyRefused(), refused);
        EXPECT_EQ(import.channels.size(), refused ? 1u : 2u);  // the good row is always taken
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
    EXPECT_THAT(
        NoteTexts(import),
        ::testing::ElementsAre(
            "line 2: warning: Name \"Say \"hi\"\" cut to \"Say \"hi\"",  // the record starts on line 2
            "line 5: refused: Frequency 20000.000000 MHz lies outside what the radio covers in USB",
            "line 6: warning: rToneFreq 69.3 Hz is no tone of the radio: 67.0 Hz taken"));
    ChannelStore store;
    ApplyChannelCsv(import, store);
    EXPECT_EQ(store.GetField(3, ChannelField::ToneType), "2");
    EXPECT_EQ(store.GetField(3, ChannelField::CtcssNumber), "04");  // 77.0 Hz
    EXPECT_EQ(store.GetField(3, ChannelField::ToneNumber), "04");
    EXPECT_EQ(store.GetField(3, ChannelField::Name), "Say \"hi");
    EXPECT_EQ(store.GetField(3, ChannelField::Offset),
              "000600000");  // no Offset column: the editor's default
    EXPECT_EQ(store.GetField(4, ChannelField::Name), "a,b");
    EXPECT_EQ(store.GetField(4, ChannelField::Frequency), "00145525000");
    EXPECT_EQ(store.GetField(4, ChannelField::Step), "00");  // 5 kHz holds 145.525
}

TEST(ChannelCsv, FilesThatAreNoChannelListAreRefusedWhole)
{
    const Document doc = MakeDocument("600", false);
    for (const std::string& csv :
         {std::string(), std::string("\xEF\xBB\xBF"), std::string("Name;Frequency;Location\n1;2;3\n"),
          std::string("COMMENT\r\nfield day\r\nMEMORY DATA\r\n")}) {
        const ChannelCsvImport import = Import(doc, csv);
        EXPECT_NE(import.fileError, "") << csv;
        EXPECT_TRUE(import.channels.empty());
    }
}

TEST(ChannelCsv, ReadingStopsAtItsBoundWithoutReadingTheWholeFile)
{
    const Document doc = MakeDocument("600", false);
    std::string csv = "Location,Frequency,Mode\n";
    for (int row = 0; row < 10'000; ++row)
        csv += std::to_string(row % 290) + ",146.520000,FM\n";  // regular channels only
    std::istringstream in(csv);
    const ChannelCsvImport import = ReadChannelCsv(in, FrequencyRuleInputsOf(doc, 0));
    EXPECT_EQ(import.channels.size(), 290u);
    ASSERT_FALSE(import.notes.empty());
    EXPECT_EQ(CsvNoteText(import.notes.back()),
              "line 1002: refused: the rows from here on are not read: a channel list has at most 1000 rows");
    EXPECT_EQ(CsvNoteText(import.notes.front()), "line 292: refused: channel 0 is given on line 2 already");
    EXPECT_LT(static_cast<std::size_t>(in.tellg()), csv.size() / 5);

    // One endless line is cut at the record bound and reading ends there too.
    std::istringstream endless("Location,Frequency,Mode\n1,146.52,FM," + std::string(1'000'000, 'x') + "\n");
    const ChannelCsvImport cut = ReadChannelCsv(endless, FrequencyRuleInputsOf(doc, 0));
    EXPECT_THAT(NoteTexts(cut), ::testing::Contains("line 2: refused: the row is longer than 4096 bytes"));
    EXPECT_TRUE(cut.channels.empty());

    // A quote that never closes swallows the rest of the file: refused, not taken.
    const ChannelCsvImport open =
        Import(doc, "Location,Frequency,Mode,Name\n1,146.52,FM,\"open\n2,146.52,FM,x\n");
    EXPECT_THAT(NoteTexts(open), ::testing::ElementsAre("line 2: refused: a quoted field is not closed"));
}

}  // namespace
}  // namespace larkspur
