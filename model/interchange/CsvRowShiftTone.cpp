#include "model/interchange/CsvRowImport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "model/channeleditor/EditorArrangement.h"
#include "model/interchange/ChannelCsvValues.h"
#include "model/memory/ChannelStore.h"
#include "model/memory/ChannelTables.h"
#include "model/radiotype/RadioType.h"

namespace larkspur::csvrow {

namespace {

// The radio's offsets stop below 60 MHz.
constexpr std::int64_t kOffsetLimitKHz = 60'000;
// Tone values further than this from the radio's tone range are no tones of it (tenths of Hz).
constexpr int kToneSlackTenths = 100;
constexpr int kBurstTenths = 17500;
constexpr int kDefaultToneIndex = 7;  // 88.5 Hz

// Tenths of a hertz of a ToneTable entry ("88.5Hz" -> 885, "1750Hz" -> 17500).
int ToneTenths(int index)
{
    const std::optional<DecimalValue> value =
        ParseDecimal(ToneName(index).substr(0, ToneName(index).size() - 2), 1, 100'000);
    return value ? static_cast<int>(value->scaled) : 0;
}

std::string ToneHzText(int index)
{
    const std::string name = ToneName(index);
    return name.substr(0, name.size() - 2);
}

}  // namespace

// An offset the radio holds: multiples of 50 kHz below 60 MHz. One beyond is refused, never shrunk; one
// off the 50 kHz raster is moved onto it with a warning.
bool RowImport::ReadOffset(std::string_view column)
{
    const std::string_view text = Trimmed(Field(column));
    if (text.empty())
        return true;  // the editor's default offset
    const std::optional<DecimalValue> value = ParseDecimal(text, 6, kMaxHz);
    if (!value)
        return Refuse(std::string(column) + " " + Quoted(text) + " is not an offset in MHz");
    const std::int64_t kHz = value->scaled / 1000;
    if (kHz >= kOffsetLimitKHz)
        return Refuse(std::string(column) + " " + std::string(text) +
                      " MHz is more than the radio's largest offset, 59.950000 MHz");
    state_.offset = std::to_string(kHz);
    const std::string normalized = NormalizeOffset(state_.offset);
    if (value->scaled % 1000 != 0 || normalized != state_.offset)
        Warn(std::string(column) + " " + std::string(text) + " MHz moved to " + OffsetMHzText(normalized) +
             " MHz (the radio's offsets are multiples of 50 kHz below 60 MHz)");
    state_.offset = normalized;
    return true;
}

// "+" or "-" without an Offset: the band's usual shift for the market, warned, or refused where the
// band has none.
bool RowImport::ReadUsualShift()
{
    const int usual = UsualShiftKHz(BandOf(Hz11(rxHz_), inputs_), inputs_.marketCode);
    const std::string what = "Duplex " + Quoted(ShiftSign(wanted_)) + " without Offset";
    if (usual == 0)
        return Refuse(what + ": repeaters at " + MHz(rxHz_) + " MHz use no one usual shift");
    state_.offset = std::to_string(usual);
    Warn(what + ": the usual shift here, " + OffsetMHzText(state_.offset) + " MHz, taken");
    return true;
}

bool RowImport::ReadShift()
{
    const std::string duplex = Lowered(Trimmed(Field("Duplex")));
    const std::optional<bool> special = ParseFlag(Field("SpecialShift"));
    if (!special)
        return Refuse("SpecialShift " + Quoted(Field("SpecialShift")) + " is neither Y nor empty");
    if (*special && duplex != "-")
        return Refuse("SpecialShift Y needs Duplex \"-\"");
    const std::optional<bool> keep = ParseFlag(Field("KeepShift"));
    if (!keep)
        return Refuse("KeepShift " + Quoted(Field("KeepShift")) + " is neither Y nor empty");
    keepShift_ = *keep;
    if (duplex.empty()) {
        wanted_ = ShiftChoice::Simplex;
        return ReadOffset("Offset");
    }
    if (duplex == "+" || duplex == "-") {
        wanted_ = duplex == "+" ? ShiftChoice::Plus : ShiftChoice::Minus;
        const int shiftKHz = SpecialShiftKHz(BandOf(Hz11(rxHz_), inputs_));
        if (*special && (!IsEMarket(inputs_.marketCode) || shiftKHz == 0)) {
            // Duplex and Offset say the same shift plainly.
            const std::string_view kept = Trimmed(Field("ShiftOffset"));
            Warn("SpecialShift Y: the radio has no special shift " +
                 std::string(IsEMarket(inputs_.marketCode) ? "in this band" : "in its market version") +
                 ": taken as Duplex \"-\" with Offset" +
                 (kept.empty() ? std::string() : ", ShiftOffset " + std::string(kept) + " not taken"));
        } else if (*special) {
            wanted_ = ShiftChoice::SpecialMinus;
            const std::optional<DecimalValue> offset = ParseDecimal(Field("Offset"), 6, kMaxHz);
            if (!offset || offset->scaled != std::int64_t{shiftKHz} * 1000)
                return Refuse("the special shift here is " + OffsetMHzText(std::to_string(shiftKHz)) +
                              " MHz, Offset says " + Quoted(Trimmed(Field("Offset"))));
            return ReadOffset("ShiftOffset");
        }
        if (Trimmed(Field("Offset")).empty())
            return ReadUsualShift();
        return ReadOffset("Offset");
    }
    if (duplex == "split") {
        if (IsProgramScanChannel(state_.channel))
            return Refuse("a program-scan channel (290-299) has no split");
        wanted_ = ShiftChoice::Split;
        const std::optional<std::int64_t> tx = ReadFrequency("Offset");
        if (!tx || !CheckUnit1200("the transmit frequency", *tx))
            return false;
        txHz_ = *tx;
        hasTx_ = true;
        if (Trimmed(Field("TxMode")).empty()) {
            state_.txMode = state_.rxMode;
        } else if (const std::optional<int> txMode = ReadModeColumn("TxMode")) {
            state_.txMode = *txMode;
        } else {
            return false;
        }
        // Without a transmit step of its own, the transmit side keeps the receive step where it holds.
        const int receiveStep = StepListKindFor(state_.txMode) == state_.rxSteps
                                    ? StepSizesHz(state_.rxSteps)[static_cast<std::size_t>(state_.rxStep)]
                                    : 0;
        if (!ReadStep("TxStep", state_.txMode, true, receiveStep, state_.txSteps, state_.txStep))
            return false;
        state_.txFrequency = FormatMHz(Hz11(txHz_));
        return ReadOffset("ShiftOffset");
    }
    if (duplex == "off")
        return Refuse("Duplex \"off\" (no transmit) is not possible on the radio");
    return Refuse("Duplex " + Quoted(Trimmed(Field("Duplex"))) + " is none of \"\", \"+\", \"-\", \"split\"");
}

// A tone column's value as a ToneTable position: the 1750 Hz burst where allowed, otherwise the
// nearest of the 38 tones (with a warning when it is not exact).
std::optional<int> RowImport::ReadTone(std::string_view column, std::string_view text, bool burstAllowed)
{
    text = Trimmed(text);
    if (text.empty())
        return kDefaultToneIndex;
    const std::optional<DecimalValue> value = ParseDecimal(text, 1, 1'000'000);
    if (!value) {
        Refuse(std::string(column) + " " + Quoted(text) + " is not a tone in Hz");
        return std::nullopt;
    }
    const auto tenths = value->scaled;
    if (tenths == kBurstTenths && !value->cut) {
        if (burstAllowed)
            return static_cast<int>(ToneTable.size()) - 1;
        Refuse(std::string(column) + " 1750 Hz: the radio's tone squelch has no 1750 Hz");
        return std::nullopt;
    }
    if (tenths < ToneTenths(0) - kToneSlackTenths || tenths > ToneTenths(kCtcssCount - 1) + kToneSlackTenths) {
        Refuse(std::string(column) + " " + std::string(text) + " Hz is no tone of the radio");
        return std::nullopt;
    }
    int nearest = 0;
    for (int i = 1; i < kCtcssCount; ++i)
        if (std::llabs(ToneTenths(i) - tenths) < std::llabs(ToneTenths(nearest) - tenths))
            nearest = i;
    if (ToneTenths(nearest) != tenths || value->cut)
        Warn(std::string(column) + " " + std::string(text) + " Hz is no tone of the radio: " +
             ToneHzText(nearest) + " Hz taken");
    return nearest;
}

bool RowImport::ReadTones()
{
    const std::string_view toneText = Trimmed(Field("Tone"));
    const std::string tone = Lowered(toneText);
    if (tone.empty())
        state_.tone = ToneKind::None;
    else if (tone == "tone")
        state_.tone = ToneKind::Tone;
    else if (tone == "tsql")
        state_.tone = ToneKind::Ctcss;
    else if (tone == "dtcs")
        state_.tone = ToneKind::Dcs;
    else if (tone == "tsql-r" || tone == "dtcs-r" || tone == "cross")
        return Refuse("the radio has no tone mode " + Quoted(toneText));
    else
        return Refuse("Tone " + Quoted(toneText) + " is none of \"\", \"Tone\", \"TSQL\", \"DTCS\"");

    // A list with only one of the two tone columns uses it for both.
    const bool hasR = header_.Has("rToneFreq"), hasC = header_.Has("cToneFreq");
    const char* rColumn = hasR || !hasC ? "rToneFreq" : "cToneFreq";
    const char* cColumn = hasC || !hasR ? "cToneFreq" : "rToneFreq";
    const std::string_view rText = Trimmed(Field(rColumn));
    const std::string_view cText = Trimmed(Field(cColumn));
    const std::optional<int> toneIndex = ReadTone(rColumn, rText, true);
    if (!toneIndex)
        return false;
    state_.toneIndex = *toneIndex;
    // The burst borrowed from a lone rToneFreq says nothing about tone squelch: the default stays.
    const bool borrowedBurst = !hasC && state_.toneIndex == static_cast<int>(ToneTable.size()) - 1;
    if (!borrowedBurst) {
        // A value read twice from one column is reported once.
        const std::size_t warned = result_.warnings.size();
        const std::optional<int> ctcssIndex = ReadTone(cColumn, cText, false);
        if (!ctcssIndex)
            return false;
        if (hasR != hasC)
            result_.warnings.resize(warned);
        state_.ctcssIndex = *ctcssIndex;
    }

    std::string code(Trimmed(Field("DtcsCode")));
    state_.dcsIndex = 0;
    if (!code.empty()) {
        if (code.size() > 3 || code.find_first_not_of("01234567") != std::string::npos)
            return Refuse("DtcsCode " + Quoted(code) + " is not a DCS code");
        code.insert(0, 3 - code.size(), '0');
        const auto found = std::find(DcsCodeTable.begin(), DcsCodeTable.end(), code);
        if (found == DcsCodeTable.end())
            return Refuse("DtcsCode " + code + " is not one of the radio's DCS codes");
        state_.dcsIndex = static_cast<int>(found - DcsCodeTable.begin());
    }
    const std::string polarity = Lowered(Trimmed(Field("DtcsPolarity")));
    if (state_.tone == ToneKind::Dcs && !polarity.empty() && polarity != "nn")
        return Refuse("DtcsPolarity " + Quoted(Trimmed(Field("DtcsPolarity"))) +
                      ": the radio sends and receives DCS in normal polarity only");

    // The radio's tones and tone squelch are for FM alone.
    if (state_.tone != ToneKind::None && state_.rxMode != kModeIndexFm) {
        Warn("Tone " + Quoted(toneText) + " is for FM channels only: not taken for " +
             CsvModeName(state_.rxMode));
        state_.tone = ToneKind::None;
    }
    // A value the row leaves out and its tone needs is the editor's default, said.
    if (state_.tone == ToneKind::Tone && rText.empty())
        Warn("Tone \"Tone\" without " + std::string(rColumn) + ": " + ToneHzText(state_.toneIndex) + " Hz taken");
    if (state_.tone == ToneKind::Ctcss && cText.empty())
        Warn("Tone \"TSQL\" without " + std::string(cColumn) + ": " + ToneHzText(state_.ctcssIndex) +
             " Hz taken");
    if (state_.tone == ToneKind::Dcs && code.empty())
        Warn("Tone \"DTCS\" without DtcsCode: " + DcsName(state_.dcsIndex) + " taken");
    return true;
}
}  // namespace larkspur::csvrow
