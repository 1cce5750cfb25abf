#pragma once
// The value tables of a channel record and the display texts made from its fields, shared by the
// grid, the channel editor, the status bar and the print-out. No function here reads outside a table:
// an index or digit the table does not know gives the fallback named at the function.
#include <array>
#include <string>
#include <string_view>

namespace larkspur {

struct ModeEntry {
    char digit;             // the record's Mode character
    const char* name;       // grid and editor
    const char* shortName;  // print-out
};
// In editor list order: list position n is ModeTable[n]. There is no mode '8'.
inline constexpr std::array<ModeEntry, 8> ModeTable{{
    {'1', "LSB", "LSB"},
    {'2', "USB", "USB"},
    {'3', "CW", "CW"},
    {'4', "FM", "FM"},
    {'5', "AM", "AM"},
    {'6', "FSK", "FSK"},
    {'7', "CW-R", "CWR"},
    {'9', "FSK-R", "FSR"},
}};

struct StepEntry {
    const char* name;
    int hz;
};
// Step index of an FM or AM record; only these sizes take part in frequency rounding.
inline constexpr std::array<StepEntry, 10> FmAmStepTable{{
    {"5kHz", 5000},
    {"6.25kHz", 6250},
    {"10kHz", 10000},
    {"12.5kHz", 12500},
    {"15kHz", 15000},
    {"20kHz", 20000},
    {"25kHz", 25000},
    {"30kHz", 30000},
    {"50kHz", 50000},
    {"100kHz", 100000},
}};
// Step index of a record in any other mode (labels only).
inline constexpr std::array<const char*, 4> SsbStepTable{{"1kHz", "2.5kHz", "5kHz", "10kHz"}};

// ToneNumber n names entry n-1 (the last is the 1750 Hz burst); CtcssNumber uses the first 38.
inline constexpr std::array<const char*, 39> ToneTable{{
    "67.0Hz",  "71.9Hz",  "74.4Hz",  "77.0Hz",  "79.7Hz",  "82.5Hz",  "85.4Hz",  "88.5Hz",
    "91.5Hz",  "94.8Hz",  "97.4Hz",  "100.0Hz", "103.5Hz", "107.2Hz", "110.9Hz", "114.8Hz",
    "118.8Hz", "123.0Hz", "127.3Hz", "131.8Hz", "136.5Hz", "141.3Hz", "146.2Hz", "151.4Hz",
    "156.7Hz", "162.2Hz", "167.9Hz", "173.8Hz", "179.9Hz", "186.2Hz", "192.8Hz", "203.5Hz",
    "210.7Hz", "218.1Hz", "225.7Hz", "233.6Hz", "241.8Hz", "250.3Hz", "1750Hz",
}};
inline constexpr int kCtcssCount = 38;

// DcsCode n (0-based) names entry n.
inline constexpr std::array<const char*, 104> DcsCodeTable{{
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071", "072", "073",
    "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145", "152", "155", "156", "162",
    "165", "172", "174", "205", "212", "223", "225", "226", "243", "244", "245", "246", "251", "252", "255",
    "261", "263", "265", "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446", "452", "454", "455",
    "462", "464", "465", "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624",
    "627", "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754",
}};

// What the channel editor puts in place of a field that is missing or out of range.
inline constexpr char kDefaultFrequency[] = "00014000000";  // 14.000000 MHz
inline constexpr char kDefaultMode[] = "1";                 // LSB
inline constexpr char kDefaultStep[] = "00";
inline constexpr char kDefaultTxStep[] = "00";
inline constexpr char kDefaultOffset[] = "000600000";  // 600 kHz
inline constexpr char kDefaultToneNumber[] = "08";     // 88.5 Hz
inline constexpr char kDefaultCtcssNumber[] = "08";    // 88.5 Hz
inline constexpr char kDefaultDcsCode[] = "000";       // 023
inline constexpr char kDefaultGroup[] = "0";

// An 11-digit Hz text as MHz with six decimals and no leading zeros ("00014195000" -> "14.195000").
std::string FormatMHz(std::string_view hz);

// Long and short mode names; a digit the table does not hold reads as "LSB".
std::string ModeName(char modeDigit);
std::string ModeName(std::string_view modeField);
std::string ModeShortName(char modeDigit);
std::string ModeShortName(std::string_view modeField);
// Editor list position of a mode digit (0 for a digit the table does not hold) and back (digit '1'
// for a position outside the list).
int ModeListPosition(char modeDigit);
char ModeDigitAt(int listPosition);
// FM and AM records count their step in FmAmStepTable, every other mode in SsbStepTable.
bool UsesFmAmSteps(char modeDigit);

// Label of a record's step: the second character of the step text indexes the mode's own table; an
// index outside it gives the table's first entry.
std::string StepName(char modeDigit, std::string_view stepField);
std::string StepName(std::string_view modeField, std::string_view stepField);

// Entry at a 0-based index; "" outside the table.
std::string ToneName(int index);
std::string DcsName(int index);

// The offset's value in Hz divided by 1000, without leading zeros ("000600000" -> "600").
std::string OffsetKHz(std::string_view offsetField);

// "+" for '1', "-" for '2', "=" for '3', "" for anything else.
std::string ShiftSymbol(char shiftDigit);
std::string ShiftSymbol(std::string_view shiftField);

}  // namespace larkspur
