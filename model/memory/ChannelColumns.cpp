/*
 * Builds the six extra-column texts and the transmit frequency of one channel from its stored
 * record fields. StoredShift reads the shift once, and TransmitFrequencyHz and each text helper
 * start from that choice. A channel with a transmit record counts as split; otherwise the Shift
 * digit decides. The transmit frequency is the TxFrequency field when split, and the receive
 * frequency moved by the shift otherwise. It is reported only when TransmitsOn accepts it.
 */
#include "model/memory/ChannelColumns.h"

#include "model/memory/ChannelTables.h"
#include "model/memory/DecimalField.h"
#include "model/memory/GridRows.h"

namespace larkspur {

namespace {

struct ColumnNames {
    ExtraColumn column;
    std::string_view key;
    std::string_view heading;
};

// NamesOf indexes this array by the enum's value, so the entries must stay in ExtraColumn order.
// Key and heading differ only for TransmitsOn.
constexpr std::array<ColumnNames, kExtraColumnCount> kColumnNames{{
    {ExtraColumn::Shift, "Shift", "Shift"},
    {ExtraColumn::Offset, "Offset", "Offset"},
    {ExtraColumn::Tone, "Tone", "Tone"},
    {ExtraColumn::Step, "Step", "Step"},
    {ExtraColumn::Lockout, "Lockout", "Lockout"},
    {ExtraColumn::TransmitsOn, "TransmitsOn", "Transmits on"},
}};

const ColumnNames& NamesOf(ExtraColumn column) { return kColumnNames[static_cast<std::size_t>(column)]; }

ShiftChoice StoredShift(const ChannelStore& store, int channel)
{
    // A transmit record makes the channel split whatever its Shift digit says. Channels 290..299
    // never count as split and fall through to the Shift digit.
    if (!store.Record(channel, ChannelSide::Transmit).empty() && !IsProgramScanChannel(channel))
        return ShiftChoice::Split;
    const std::string shift = store.GetField(channel, ChannelField::Shift);
    if (shift == "1")
        return ShiftChoice::Plus;
    if (shift == "2")
        return ShiftChoice::Minus;
    if (shift == "3")
        return ShiftChoice::SpecialMinus;
    return ShiftChoice::Simplex;
}

// DecimalValue gives nullopt for an empty field or one with any non-digit, so a blank or damaged
// field never reads as 0 Hz here.
std::optional<std::int64_t> FieldHz(const ChannelStore& store, int channel, ChannelField field)
{
    return DecimalValue(store.GetField(channel, field));
}

std::int64_t OffsetHz(const ChannelStore& store, int channel)
{
    // A missing or malformed offset counts as 0 Hz, so a Plus or Minus channel without one
    // transmits on its receive frequency.
    return FieldHz(store, channel, ChannelField::Offset).value_or(0);
}

std::string OffsetText(const ChannelStore& store, int channel, ShiftChoice shift,
                       const FrequencyRuleInputs& inputs)
{
    if (shift == ShiftChoice::Plus || shift == ShiftChoice::Minus) {
        const std::string offset = store.GetField(channel, ChannelField::Offset);
        // A field shorter than two characters shows nothing. Otherwise OffsetKHz truncates to
        // whole kHz: "000600000" gives "600kHz".
        return offset.size() >= 2 ? OffsetKHz(offset) + "kHz" : std::string();
    }
    if (shift == ShiftChoice::SpecialMinus) {
        // The special minus shift ignores the stored Offset field. The receive frequency's band
        // picks 7600 kHz (430 band) or 6000 kHz (1200 band), and every other band gives 0, which
        // shows as empty.
        const int kHz = SpecialShiftKHz(BandOf(store.GetField(channel, ChannelField::Frequency), inputs));
        return kHz > 0 ? std::to_string(kHz) + "kHz" : std::string();
    }
    return {};
}

std::string ShiftText(const ChannelStore& store, int channel, ShiftChoice shift)
{
    if (shift == ShiftChoice::Split)
        return "split";
    // The status bar's own words for the shift and Reverse.
    return FormatChannelStatus(store, channel)[1];
}

std::string ToneText(const ChannelStore& store, int channel)
{
    const std::string toneType = store.GetField(channel, ChannelField::ToneType);
    // ToneType "1" passes the whole 39-entry table size to ToneLabel and "2" passes only the 38
    // CTCSS entries. Any other type, including an empty one, shows no tone.
    if (toneType == "1")
        return "T:" + ToneLabel(store.GetField(channel, ChannelField::ToneNumber),
                                static_cast<int>(ToneTable.size()));
    if (toneType == "2")
        return "CT:" + ToneLabel(store.GetField(channel, ChannelField::CtcssNumber), kCtcssCount);
    if (toneType == "3")
        return "DCS:" + DcsLabel(store.GetField(channel, ChannelField::DcsCode));
    return {};
}

}  // namespace

std::string_view ExtraColumnKey(ExtraColumn column) { return NamesOf(column).key; }

// This is a linear, case-sensitive match over the six keys, so "shift" gives nullopt.
std::optional<ExtraColumn> ExtraColumnOfKey(std::string_view key)
{
    for (const ColumnNames& names : kColumnNames)
        if (names.key == key)
            return names.column;
    return std::nullopt;
}

std::string_view ExtraColumnHeading(ExtraColumn column) { return NamesOf(column).heading; }

std::optional<std::int64_t> TransmitFrequencyHz(const ChannelStore& store, int channel,
                                                const FrequencyRuleInputs& inputs)
{
    if (!store.InUse(channel))
        return std::nullopt;
    const std::optional<std::int64_t> rxHz = FieldHz(store, channel, ChannelField::Frequency);
    if (!rxHz)
        return std::nullopt;
    const ShiftChoice shift = StoredShift(store, channel);
    std::optional<std::int64_t> txHz = rxHz;
    // A split channel ignores both Reverse and the shift. With Reverse "1" the transmit frequency
    // stays the receive frequency. Otherwise the shift applies: 145000000 Hz with Minus and a
    // 600000 Hz offset gives 144400000.
    if (shift == ShiftChoice::Split)
        txHz = FieldHz(store, channel, ChannelField::TxFrequency);
    else if (store.GetField(channel, ChannelField::Reverse) != "1")
        txHz = ShiftedTransmitHz(*rxHz, shift, OffsetHz(store, channel), inputs);
    // A split channel whose TxFrequency is blank or malformed lands here as nullopt, just like a
    // frequency outside the transmit bands.
    if (!txHz || !TransmitsOn(*txHz, inputs))
        return std::nullopt;
    return txHz;
}

ExtraColumnTexts FormatExtraColumns(const ChannelStore& store, int channel, const FrequencyRuleInputs& inputs)
{
    ExtraColumnTexts texts;
    // For an unused channel, all six texts stay empty.
    if (!store.InUse(channel))
        return texts;
    const auto text = [&texts](ExtraColumn column) -> std::string& {
        return texts[static_cast<std::size_t>(column)];
    };
    const ShiftChoice shift = StoredShift(store, channel);
    text(ExtraColumn::Shift) = ShiftText(store, channel, shift);
    text(ExtraColumn::Offset) = OffsetText(store, channel, shift, inputs);
    text(ExtraColumn::Tone) = ToneText(store, channel);
    text(ExtraColumn::Step) =
        StepName(store.GetField(channel, ChannelField::Mode), store.GetField(channel, ChannelField::Step));
    // Only "1" marks a lock-out. Any other value leaves the column empty.
    if (store.GetField(channel, ChannelField::LockOut) == "1")
        text(ExtraColumn::Lockout) = kLockedOutText;
    const std::optional<std::int64_t> txHz = TransmitFrequencyHz(store, channel, inputs);
    // Hz11 pads to 11 digits before FormatMHz: 144400000 becomes "00144400000", then "144.400000".
    text(ExtraColumn::TransmitsOn) = txHz ? FormatMHz(Hz11(*txHz)) : std::string(kReceiveOnlyText);
    return texts;
}

}  // namespace larkspur
