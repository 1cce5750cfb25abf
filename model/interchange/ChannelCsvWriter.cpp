/*
 * Writes the document's channels as the channel list CSV: the kChannelCsvColumns header, then one
 * row for each channel in use, in channel order. Each row is built by loading the channel into a
 * fresh EditorState with LoadChannel and reading the editor's values. The export therefore follows
 * the editor's reading of the records, not the raw fields. Columns the radio has no value for get
 * fixed texts or stay blank.
 */
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/channeleditor/EditorLoad.h"
#include "model/interchange/ChannelCsv.h"
#include "model/interchange/ChannelCsvValues.h"
#include "model/interchange/CsvTable.h"
#include "model/interchange/NameText.h"
#include "model/memory/ChannelStore.h"
#include "model/memory/ChannelTables.h"

namespace larkspur {

namespace {

// A ToneTable entry as a number of hertz ("88.5Hz" -> "88.5").
std::string ToneValue(int index)
{
    // The suffix is cut only when something precedes it, so a name that is just "Hz" stays as it
    // is.
    std::string name = ToneName(index);
    if (name.size() > 2 && name.ends_with("Hz"))
        name.resize(name.size() - 2);
    return name;
}

std::string StepValue(StepListKind list, int position)
{
    const std::vector<int> steps = StepSizesHz(list);
    // A step position outside the list falls back to the first step instead of reading past the
    // vector.
    const int hz = steps[position >= 0 && position < static_cast<int>(steps.size()) ? position : 0];
    return KiloHertzText(hz);
}

const char* ToneModeName(ToneKind tone)
{
    switch (tone) {
    case ToneKind::Tone: return "Tone";
    case ToneKind::Ctcss: return "TSQL";
    case ToneKind::Dcs: return "DTCS";
    case ToneKind::None: break;
    }
    // ToneKind::None, and any value outside the enum, gives an empty tone-mode column.
    return "";
}

std::vector<std::string> ChannelRow(const ChannelStore& channels, int channel,
                                    const FrequencyRuleInputs& inputs)
{
    EditorState state;
    LoadChannel(state, channels, channel, inputs);
    std::string rxHz = channels.GetField(channel, ChannelField::Frequency);
    // A frequency field shorter than 11 characters is replaced, so the formatting and band lookup
    // below work on a full-length frequency text.
    if (rxHz.size() < 11)
        rxHz = kDefaultFrequency;

    // Offset starts as the editor's offset in MHz; the special-minus and split cases move that
    // text into Shift Offset and put another value in Offset.
    std::string duplex, offset = OffsetMHzText(state.offset), specialShift, shiftOffset, txMode, txStep,
                        scanEnd;
    switch (state.shift) {
    case ShiftChoice::Plus: duplex = "+"; break;
    case ShiftChoice::Minus: duplex = "-"; break;
    // Special minus is written as Duplex "-" with the special flag: the editor's offset goes to
    // Shift Offset, and Offset gets the band's special shift from SpecialShiftKHz.
    case ShiftChoice::SpecialMinus:
        duplex = "-";
        specialShift = "Y";
        shiftOffset = offset;
        offset = OffsetMHzText(std::to_string(SpecialShiftKHz(BandOf(rxHz, inputs))));
        break;
    // For split, Offset carries the editor's transmit frequency, not a shift; the transmit mode
    // and step columns are filled only here.
    case ShiftChoice::Split:
        duplex = "split";
        shiftOffset = offset;
        offset = state.txFrequency;
        txMode = CsvModeName(state.txMode);
        txStep = StepValue(state.txSteps, state.txStep);
        break;
    case ShiftChoice::Simplex: break;
    }
    // Only program-scan channels fill the scan-end column, from the editor's transmit frequency.
    if (IsProgramScanChannel(channel))
        scanEnd = state.txFrequency;
    // A shift the radio holds but does not transmit with is kept by this program's own lists.
    const std::optional<DecimalValue> offsetKHz = ParseDecimal(NormalizeOffset(state.offset), 0, 99'999);
    const std::optional<DecimalValue> rx = ParseDecimal(rxHz, 0, 99'999'999'999);
    // Set only for a plus, minus or special-minus shift whose shifted transmit frequency
    // TransmitsOn rejects. The offset kHz times 1000 gives Hz, and an unreadable offset counts as
    // 0.
    const bool keepShift =
        rx && (state.shift == ShiftChoice::Plus || state.shift == ShiftChoice::Minus ||
               state.shift == ShiftChoice::SpecialMinus) &&
        !TransmitsOn(ShiftedTransmitHz(rx->scaled, state.shift, (offsetKHz ? offsetKHz->scaled : 0) * 1000, inputs),
                     inputs);

    // The same DCS name fills both DCS columns, with the fixed "NN" and "Tone->Tone" texts between
    // them.
    const std::string dcs = DcsName(state.dcsIndex);
    return {
        std::to_string(channel),
        NameBytesToUtf8(state.name, inputs.marketCode),
        FormatMHz(rxHz),
        duplex,
        offset,
        ToneModeName(state.tone),
        ToneValue(state.toneIndex),
        ToneValue(state.ctcssIndex),
        dcs,
        "NN",
        dcs,
        "Tone->Tone",
        CsvModeName(state.rxMode),
        StepValue(state.rxSteps, state.rxStep),
        state.lockOut ? "S" : "",
        "",
        "",
        "",
        "",
        "",
        "",
        std::to_string(state.group),
        state.reverse ? "Y" : "",
        specialShift,
        shiftOffset,
        txMode,
        txStep,
        scanEnd,
        keepShift ? "Y" : "",
    };
}

}  // namespace

void WriteChannelCsv(const ChannelStore& channels, const FrequencyRuleInputs& inputs, std::ostream& out)
{
    // The header goes first; the loop over every channel number skips channels not in use, so rows
    // come out in channel order.
    out << CsvLine(std::vector<std::string>(kChannelCsvColumns.begin(), kChannelCsvColumns.end()));
    for (int channel = 0; channel < kChannelCount; ++channel)
        if (channels.InUse(channel))
            out << CsvLine(ChannelRow(channels, channel, inputs));
}

}  // namespace larkspur
