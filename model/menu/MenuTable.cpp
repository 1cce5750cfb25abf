/*
 * Describes each of the 91 menu rows in one table indexed by row number, and turns a row's numeric
 * code into the word the menu page shows. Choice rows and one-digit list rows read their words
 * from the arrays below in code order. The four two-digit rows compute their words from the code,
 * and the tone row maps code n to tone table entry n - 1. PF key, DTMF, ID code and call sign rows
 * carry no words. MenuRowInfoOf guards every lookup by handing out an empty row for numbers
 * outside 0..90, and MenuRowCodeCount and MenuRowCodeWord build on it.
 */
#include "model/menu/MenuTable.h"

#include <array>

#include "model/memory/ChannelTables.h"

namespace larkspur {

namespace {

using Words = std::span<const std::string_view>;

// Each array's position is the stored code: word i is shown for code i, so reordering an array
// changes what every stored value means.
constexpr std::string_view kOffOn[] = {"OFF", "ON"};
constexpr std::string_view kBrightness[] = {"OFF", "1", "2", "3", "4"};
// Code 0 is 500 and code 1 is 1000, so the 02 default "1" selects 1000.
constexpr std::string_view kTuningRate[] = {"500", "1000"};
constexpr std::string_view kSlowScanRange[] = {"100Hz", "200Hz", "300Hz", "400Hz", "500Hz"};
constexpr std::string_view kScanResume[] = {"TO", "CO"};
constexpr std::string_view kVisualScan[] = {"31ch", "61ch", "91ch", "181ch"};
// kOffLevels and kLevels differ only in code 0, which is shown as "OFF" or "0".
constexpr std::string_view kOffLevels[] = {"OFF", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::string_view kOutputConfig[] = {"0", "1", "2"};
constexpr std::string_view kHangTime[] = {"OFF", "125ms", "250ms", "500ms"};
constexpr std::string_view kEqualizer[] = {"OFF", "H BOOST", "F PASS", "B BOOST", "CONVEN", "USER"};
// The 22 default "2" selects 2.4kHz.
constexpr std::string_view kTxFilter[] = {"2.0kHz", "2.2kHz", "2.4kHz", "2.6kHz", "2.8kHz", "3.0kHz"};
constexpr std::string_view kTimeOut[] = {"OFF", "3min", "5min", "10min", "20min", "30min"};
constexpr std::string_view kRelay[] = {"OFF", "1", "2"};
constexpr std::string_view kRiseTime[] = {"1ms", "2ms", "4ms", "6ms"};
constexpr std::string_view kFskShift[] = {"170Hz", "200Hz", "425Hz", "850Hz"};
constexpr std::string_view kPolarity[] = {"NORMAL", "INVERS"};
constexpr std::string_view kFskTone[] = {"1275Hz", "2125Hz"};
constexpr std::string_view kMicGain[] = {"LOW", "MID", "HIGH"};
constexpr std::string_view kToneType[] = {"BURST", "CONT"};
constexpr std::string_view kDtmfSpeed[] = {"SLOW", "FAST"};
// Seven pause lengths take codes 0..6, so the 45C default "2" selects 500ms.
constexpr std::string_view kDtmfPause[] = {"100ms", "250ms", "500ms", "750ms", "1000ms", "1500ms", "2000ms"};
constexpr std::string_view kMainSub[] = {"MAIN", "SUB"};
constexpr std::string_view kPacketRate[] = {"1200bps", "9600bps"};
constexpr std::string_view kDcdSense[] = {"TNC BAND", "MAIN&SUB"};
constexpr std::string_view kClusterTune[] = {"AUTO", "MANUAL"};
constexpr std::string_view kClusterTone[] = {"OFF", "MORSE", "VOICE"};
constexpr std::string_view kLevels[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::string_view kComSpeed[] = {"4800bps", "9600bps", "19200bps", "38400bps", "57600bps"};
constexpr std::string_view kPowerOff[] = {"OFF", "60min", "120min", "180min"};
constexpr std::string_view kFont[] = {"FONT1", "FONT2"};
constexpr std::string_view kReversal[] = {"NEGATIVE", "POSITIVE"};
constexpr std::string_view kRepeaterMode[] = {"OFF", "LOCKED", "CROSS"};
constexpr std::string_view kTransceiverDefine[] = {"OFF", "CLIENT", "COMMAND", "T-PORTER"};

// An empty word span: rows that use it report 0 codes through MenuRowCodeCount.
constexpr Words kNone{};

using K = MenuRowKind;

// Menus 05 and 42 carry "1" here; LoadMenuDefaults sets them by market.
constexpr std::array<MenuRowInfo, kMenuRows> kRows = {{
    {"00:DISPLAY BRIGHTNESS", 0, 0, K::OneDigitList, "3", kBrightness},
    {"01:KEY ILLUMINATION", 1, 0, K::TwoChoices, "1", kOffOn},
    {"02:TUNING CONTROL CHANGE RATE PER REVOLUTION", 2, 0, K::TwoChoices, "1", kTuningRate},
    {"03:TUNING CONTROL WITH MULTI/CH CONTROL FREQUENCY STEP SIZE", 3, 0, K::TwoChoices, "1", kOffOn},
    {"04:FREQUENCY ROUNDING OFF WHEN USING MULTI/CH CONTROL", 4, 0, K::TwoChoices, "1", kOffOn},
    {"05:MULTI/CH CONTROL 9kHz STEP CHANGE IN AM BROADCAST BAND", 5, 0, K::TwoChoices, "1", kOffOn},
    {"06A:MEMORY-VFO SPLIT OPERATION", 6, 0, K::TwoChoices, "0", kOffOn},
    {"06B:TEMPORARY FREQUENCY CHANGE AFTER MEMORY RECALL", 6, 1, K::TwoChoices, "0", kOffOn},
    {"07:PROGRAM SCAN PARTIALLY SLOWED", 7, 0, K::TwoChoices, "0", kOffOn},
    {"08:PROGRAM SLOW-SCAN RANGE", 8, 0, K::OneDigitList, "0", kSlowScanRange},
    {"09:PROGRAM SCAN HOLD", 9, 0, K::TwoChoices, "0", kOffOn},
    {"10:SCAN RESUME METHOD", 10, 0, K::TwoChoices, "0", kScanResume},
    {"11:VISUAL SCAN RANGE", 11, 0, K::OneDigitList, "1", kVisualScan},
    {"12:BEEP VOLUME", 12, 0, K::OneDigitList, "4", kOffLevels},
    {"13:SIDETONE VOLUME", 13, 0, K::OneDigitList, "4", kOffLevels},
    {"14:MESSAGE PLAYBACK VOLUME", 14, 0, K::OneDigitList, "4", kOffLevels},
    {"15:VOICE VOLUME", 15, 0, K::OneDigitList, "4", kOffLevels},
    {"16:OUTPUT CONFIGURATION FOR SP2 OR HEADPHONES", 16, 0, K::OneDigitList, "0", kOutputConfig},
    {"17:REVERSED OUTPUT CONFIGURATION FOR SP2 OR HEADPHONES", 17, 0, K::TwoChoices, "0", kOffOn},
    {"18:RX-DEDICATED ANTENNA", 18, 0, K::TwoChoices, "0", kOffOn},
    {"19A:FM S-METER SQUELCH", 19, 0, K::TwoChoices, "0", kOffOn},
    {"19B:FM S-METER SQUELCH HANG TIME", 19, 1, K::OneDigitList, "0", kHangTime},
    {"20:RX EQUALIZER", 20, 0, K::OneDigitList, "0", kEqualizer},
    {"21:TX EQUALIZER", 21, 0, K::OneDigitList, "0", kEqualizer},
    {"22:TX FILTER BANDWIDTH FOR SSB OR AM", 22, 0, K::OneDigitList, "2", kTxFilter},
    {"23:FINE TRANSMIT POWER CHANGE STEP", 23, 0, K::TwoChoices, "0", kOffOn},
    {"24:TIME-OUT TIMER", 24, 0, K::OneDigitList, "0", kTimeOut},
    {"25:TRANSVERTER FREQUENCY DISPLAY", 25, 0, K::TwoChoices, "0", kOffOn},
    {"26:TX HOLD; ANTENNA TUNER", 26, 0, K::TwoChoices, "0", kOffOn},
    {"27:ANTENNA TUNER WHILE RECEIVING", 27, 0, K::TwoChoices, "0", kOffOn},
    {"28A:HF LINEAR AMPLIFIER CONTROL RELAY", 28, 0, K::ThreeChoices, "0", kRelay},
    {"28B:50MHz LINEAR AMPLIFIER CONTROL RELAY", 28, 1, K::ThreeChoices, "0", kRelay},
    {"28C:144MHz LINEAR AMPLIFIER CONTROL RELAY", 28, 2, K::ThreeChoices, "0", kRelay},
    {"28D:430MHz LINEAR AMPLIFIER CONTROL RELAY", 28, 3, K::ThreeChoices, "0", kRelay},
    {"28E:1.2GHz LINEAR AMPLIFIER CONTROL RELAY", 28, 4, K::ThreeChoices, "0", kRelay},
    {"29A:PLAYBACK REPEAT", 29, 0, K::TwoChoices, "0", kOffOn},
    {"29B:PLAYBACK INTERVAL", 29, 1, K::TwoDigitList, "10", kNone},
    {"30:KEYING PRIORITY OVER PLAYBACK", 30, 0, K::TwoChoices, "0", kOffOn},
    {"31:CW RX PITCH/TX SIDETONE FREQUENCY", 31, 0, K::TwoDigitList, "08", kNone},
    {"32:CW RISE TIME", 32, 0, K::OneDigitList, "3", kRiseTime},
    {"33:CW WEIGHTING", 33, 0, K::TwoDigitList, "00", kNone},
    {"34:REVERSED CW WEIGHTING", 34, 0, K::TwoChoices, "0", kOffOn},
    {"35:BUG KEY FUNCTION", 35, 0, K::TwoChoices, "0", kOffOn},
    {"36:AUTO CW TX WHEN KEYING IN SSB", 36, 0, K::TwoChoices, "0", kOffOn},
    {"37:FREQUENCY CORRECTION FOR SSB-TO-CW CHANGE", 37, 0, K::TwoChoices, "0", kOffOn},
    {"38:FSK SHIFT", 38, 0, K::OneDigitList, "0", kFskShift},
    {"39:FSK KEY-DOWN POLARITY", 39, 0, K::TwoChoices, "0", kPolarity},
    {"40:FSK TONE FREQUENCY", 40, 0, K::TwoChoices, "1", kFskTone},
    {"41:FM MIC GAIN", 41, 0, K::ThreeChoices, "1", kMicGain},
    {"42:FM TONE TYPE", 42, 0, K::TwoChoices, "1", kToneType},
    {"43:AUTO REPEATER OFFSET", 43, 0, K::TwoChoices, "1", kOffOn},
    {"44:TX HOLD; 1750Hz TONE", 44, 0, K::TwoChoices, "0", kOffOn},
    {"45A:DTMF NUMBER MEMORY STORE", 45, 0, K::DtmfMemory, "", kNone},
    {"45B:TX SPEED FOR STORED DTMF NUMBER", 45, 1, K::TwoChoices, "1", kDtmfSpeed},
    {"45C:PAUSE DURATION FOR STORED DTMF NUMBER", 45, 2, K::OneDigitList, "2", kDtmfPause},
    {"45D:MIC CONTROL", 45, 3, K::TwoChoices, "0", kOffOn},
    {"46:MAIN/ SUB BAND; BUILT-IN TNC", 46, 0, K::TwoChoices, "1", kMainSub},
    {"47:DATA TRANSFER RATE; BUILT-IN TNC", 47, 0, K::TwoChoices, "0", kPacketRate},
    {"48:DCD SENSE", 48, 0, K::TwoChoices, "0", kDcdSense},
    {"49A:PACKETCLUSTER TUNE", 49, 0, K::TwoChoices, "1", kClusterTune},
    {"49B:PACKETCLUSTER RX CONFIRMATION TONE", 49, 1, K::ThreeChoices, "1", kClusterTone},
    {"50A:PACKET FILTER BANDWIDTH", 50, 0, K::TwoChoices, "0", kOffOn},
    {"50B:AF INPUT LEVEL FOR PACKET", 50, 1, K::OneDigitList, "4", kLevels},
    {"50C:MAIN BAND AF OUTPUT LEVEL FOR PACKET", 50, 2, K::OneDigitList, "4", kLevels},
    {"50D:SUB BAND AF OUTPUT LEVEL FOR PACKET", 50, 3, K::OneDigitList, "4", kLevels},
    {"50E:MAIN/ SUB BAND; EXTERNAL TNC", 50, 4, K::TwoChoices, "0", kMainSub},
    {"50F:DATA TRANSFER RATE; EXTERNAL TNC", 50, 5, K::TwoChoices, "0", kPacketRate},
    {"51A:FRONT PANEL PF KEY PROGRAM", 51, 0, K::PfKeyList, "63", kNone},
    {"51B:MIC PF1 KEY PROGRAM", 51, 1, K::PfKeyList, "71", kNone},
    {"51C:MIC PF2 KEY PROGRAM", 51, 2, K::PfKeyList, "69", kNone},
    {"51D:MIC PF3 KEY PROGRAM", 51, 3, K::PfKeyList, "72", kNone},
    {"51E:MIC PF4 KEY PROGRAM", 51, 4, K::PfKeyList, "65", kNone},
    {"52:SETTINGS COPY TO ANOTHER TRANSCEIVER", 52, 0, K::TwoChoices, "0", kOffOn},
    {"53:SETTINGS COPY TO VFO", 53, 0, K::TwoChoices, "0", kOffOn},
    {"54:TX INHIBIT", 54, 0, K::TwoChoices, "0", kOffOn},
    {"55:PACKET OPERATION", 55, 0, K::TwoChoices, "0", kOffOn},
    {"56:COM CONNECTOR PARAMETERS", 56, 0, K::OneDigitList, "1", kComSpeed},
    {"57:AUTO POWER OFF", 57, 0, K::OneDigitList, "0", kPowerOff},
    {"58:DETACHABLE-PANEL DISPLAY FONT IN EASY OPERATION MODE", 58, 0, K::TwoChoices, "0", kFont},
    {"59:PANEL DISPLAY CONTRAST", 59, 0, K::TwoDigitList, "07", kNone},
    {"60:DETACHABLE-PANEL DISPLAY REVERSAL", 60, 0, K::TwoChoices, "0", kReversal},
    {"61A:REPEATER MODE SELECT", 61, 0, K::ThreeChoices, "0", kRepeaterMode},
    {"61B:TX HOLD; REPEATER", 61, 1, K::TwoChoices, "0", kOffOn},
    {"61C:REMOTE CONTROL ID CODE", 61, 2, K::IdCode, "859", kNone},
    {"61D:REMOTE CONTROL ACKNOWLEDGE", 61, 3, K::TwoChoices, "0", kOffOn},
    {"61E:REMOTE CONTROL", 61, 4, K::TwoChoices, "0", kOffOn},
    {"62A:COMMANDER CALLSIGN", 62, 0, K::CallSign, "NOCALL", kNone},
    {"62B:TRANSPORTER CALLSIGN", 62, 1, K::CallSign, "NOCALL", kNone},
    {"62C:FARLINK TONE FREQUENCY ", 62, 2, K::ToneList, "08", kNone},
    {"62D:FARLINK COMMUNICATION SPEED", 62, 3, K::TwoChoices, "0", kPacketRate},
    {"62E:TRANSCEIVER DEFINE", 62, 4, K::OneDigitList, "0", kTransceiverDefine},
}};

// Returned for rows outside 0..90. Its menu -1 makes MenuRowAt report {-1, 0}. Its empty words
// give a code count of 0, and its TwoChoices kind keeps it out of the two-digit and tone branches,
// so MenuRowCodeWord gives "".
constexpr MenuRowInfo kNoRow{"", -1, 0, K::TwoChoices, "", kNone};

// Rows whose two-digit codes stand for numbers rather than listed words.
constexpr int kIntervalRow = 36, kPitchRow = 38, kWeightingRow = 40, kContrastRow = 79;

// Number of codes 0..n-1 a two-digit row offers. A stored default such as "08" stands for code 8.
int TwoDigitCodeCount(int row)
{
    switch (row) {
    // 61 codes cover 0s to 60s in one-second steps.
    case kIntervalRow: return 61;   // 0s .. 60s
    // 13 codes in 50 Hz steps: code 8, the default "08", gives 400 + 50 × 8 = 800Hz, and code 12
    // gives 1000Hz.
    case kPitchRow: return 13;      // 400Hz .. 1000Hz
    // 17 codes: code 0 is AUTO, and codes 1..16 stand for 2.5..4.0 in steps of 0.1.
    case kWeightingRow: return 17;  // AUTO, 2.5 .. 4.0
    // Code c is shown as c + 1, so the default "07" shows as 8.
    case kContrastRow: return 16;   // 1 .. 16
    default: return 0;
    }
}

// Callers pass only codes already checked against TwoDigitCodeCount; rows other than the four give
// "".
std::string TwoDigitCodeWord(int row, int code)
{
    switch (row) {
    case kIntervalRow: return std::to_string(code) + "s";
    case kPitchRow: return std::to_string(400 + 50 * code) + "Hz";
    case kWeightingRow: {
        if (code == 0)
            return "AUTO";
        // code + 24 has two digits for every code 1..16, so its first digit becomes the units and
        // its second the tenths. Code 1 gives "25" and so "2.5"; code 16 gives "40" and so "4.0".
        const std::string tenths = std::to_string(code + 24);  // 25 .. 40
        return tenths.substr(0, 1) + "." + tenths.substr(1, 1);
    }
    case kContrastRow: return std::to_string(code + 1);
    default: return {};
    }
}

}  // namespace

const MenuRowInfo& MenuRowInfoOf(int row)
{
    // Rows outside 0..90 share the one empty row of static storage, so the returned reference
    // stays valid for the whole run.
    if (row < 0 || row >= kMenuRows)
        return kNoRow;
    return kRows[static_cast<std::size_t>(row)];
}

int MenuRowCodeCount(int row)
{
    const MenuRowInfo& rowInfo = MenuRowInfoOf(row);
    // Two-digit rows keep no words, so their count comes from TwoDigitCodeCount. For every other
    // row it is the word span's size, which is 0 for the PF key, tone, DTMF, ID code and call sign
    // rows.
    if (rowInfo.kind == MenuRowKind::TwoDigitList)
        return TwoDigitCodeCount(row);
    return static_cast<int>(rowInfo.words.size());
}

std::string MenuRowCodeWord(int row, int code)
{
    // The tone row is handled first because its codes start at 1 and its code count is 0, so the
    // range check below would reject every tone code. Code 1 gives ToneName(0) and code 38 gives
    // ToneName(37); 0 or 39 gives "".
    if (MenuRowInfoOf(row).kind == MenuRowKind::ToneList)
        return code >= 1 && code <= kFarlinkToneCodes ? ToneName(code - 1) : std::string();
    // Rejects negative codes and codes past the row's count before any indexing, such as code 5 on
    // a TwoChoices row, and every code on the PF key rows.
    if (code < 0 || code >= MenuRowCodeCount(row))
        return {};
    const MenuRowInfo& rowInfo = MenuRowInfoOf(row);
    if (rowInfo.kind == MenuRowKind::TwoDigitList)
        return TwoDigitCodeWord(row, code);
    // The code is in range of words here, since the count of any row that is not a two-digit list
    // is exactly words.size().
    return std::string(rowInfo.words[static_cast<std::size_t>(code)]);
}

}  // namespace larkspur
