/*
 * Turns one memory channel's stored fields into the texts of its grid row, its three status panels
 * and a spoken sentence. FormatChannelGridRow reads the ChannelStore and formats frequency, mode,
 * group, name and lock-out. DescribeChannelRow starts from that row and reads the shift, offset,
 * reverse and tone fields itself, so the sentence names the same values the grid shows. ToneLabel
 * and DcsLabel turn fields that name no table entry into "?", which SpokenHz reads as "unknown".
 */
#include "model/memory/GridRows.h"

#include "model/memory/ChannelTables.h"
#include "model/memory/DecimalField.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace larkspur {

// Short texts are assigned as string objects: GCC 12 warns (-Wrestrict, wrongly) when a one-character
// literal is copied into an empty string at -O2.
using namespace std::string_literals;

// A table name for a 1-based tone or CTCSS number, "?" when the number lies outside the entries
// that field may use.
std::string ToneLabel(std::string_view numberField, int entries)
{
    // A damaged field (empty, or anything but digits) names no entry.
    const std::optional<int> number = DecimalCode(numberField);
    // The field is 1-based and the table 0-based: with 10 entries, "3" gives ToneName(2), while
    // "0" and "11" both give "?".
    if (!number || *number < 1 || *number > entries)
        return "?";
    return ToneName(*number - 1);
}

std::string DcsLabel(std::string_view codeField)
{
    // A field that is not a number is passed on as -1, and any empty name DcsName gives back is
    // shown as "?".
    const std::string name = DcsName(DecimalCode(codeField).value_or(-1));
    return name.empty() ? "?" : name;
}

std::string ChannelNumberText(int channel)
{
    // Sixteen bytes hold any int printed with "%03d": 5 gives "005", 123 stays "123", and a number
    // above 999 prints more digits.
    char text[16];
    std::snprintf(text, sizeof text, "%03d", channel);
    return text;
}

ChannelGridRow FormatChannelGridRow(const ChannelStore& store, int channel)
{
    ChannelGridRow row;
    row[kNumberColumn] = ChannelNumberText(channel);
    if (!store.InUse(channel))
        return row;

    if (store.GetField(channel, ChannelField::LockOut) == "1")
        row[kMarkerColumn] = "*"s;
    row[kGroupColumn] = store.GetField(channel, ChannelField::Group);
    row[kRxFrequencyColumn] = FormatMHz(store.GetField(channel, ChannelField::Frequency));
    row[kRxModeColumn] = ModeName(store.GetField(channel, ChannelField::Mode));

    // An empty transmit frequency leaves both transmit columns blank, and DescribeChannelRow reads
    // a blank transmit frequency column as a channel without a transmit side.
    const std::string txFrequency = store.GetField(channel, ChannelField::TxFrequency);
    if (!txFrequency.empty())
        row[kTxFrequencyColumn] = FormatMHz(txFrequency);
    const std::string txMode = store.GetField(channel, ChannelField::TxMode);
    if (!txMode.empty())
        row[kTxModeColumn] = ModeName(txMode);

    row[kNameColumn] = store.GetField(channel, ChannelField::Name);
    return row;
}

std::array<std::string, 3> FormatChannelStatus(const ChannelStore& store, int channel)
{
    std::array<std::string, 3> panels;
    // Shift "0", shift "3" and an offset field shorter than two characters all leave the offset
    // panel empty.
    const std::string shift = store.GetField(channel, ChannelField::Shift);
    const std::string offset = store.GetField(channel, ChannelField::Offset);

    // The special minus shift has a fixed offset of its own, so no offset is shown for it.
    if (shift != "0" && shift != "3" && offset.size() >= 2)
        panels[0] = "Offset : " + OffsetKHz(offset) + "kHz";

    // A shift digit other than 1 to 3 leaves the symbol empty, yet reverse is still appended, so
    // such a channel shows just " R".
    if (shift == "1")
        panels[1] = "+"s;
    else if (shift == "2")
        panels[1] = "-"s;
    else if (shift == "3")
        panels[1] = "- -";
    if (store.GetField(channel, ChannelField::Reverse) == "1")
        panels[1] += " R";

    // Types 1 and 2 both name entries of the tone table (type 2 only its first kCtcssCount), type
    // 3 a DCS code; any other type leaves the panel empty.
    const std::string toneType = store.GetField(channel, ChannelField::ToneType);
    if (toneType == "1")
        panels[2] = "T : " + ToneLabel(store.GetField(channel, ChannelField::ToneNumber),
                                       static_cast<int>(ToneTable.size()));
    else if (toneType == "2")
        panels[2] = "CT : " + ToneLabel(store.GetField(channel, ChannelField::CtcssNumber), kCtcssCount);
    else if (toneType == "3")
        panels[2] = "DCS : " + DcsLabel(store.GetField(channel, ChannelField::DcsCode));
    return panels;
}

namespace {

// "88.5Hz" as a voice reads it: "88.5 Hz".
std::string SpokenHz(std::string label)
{
    // The size must exceed two, so a bare "Hz" is left alone; "88.5Hz" becomes "88.5 Hz", while a
    // DCS code such as "023" passes unchanged.
    if (label.size() > 2 && label.compare(label.size() - 2, 2, "Hz") == 0)
        label.insert(label.size() - 2, " ");
    return label == "?" ? "unknown"s : label;
}

}  // namespace

std::string DescribeChannelRow(const ChannelStore& store, int channel)
{
    std::string sentence = "Channel " + ChannelNumberText(channel);
    if (!store.InUse(channel))
        return sentence + ", empty";
    const ChannelGridRow row = FormatChannelGridRow(store, channel);
    // On a program-scan channel the pair reads as open and close rather than receive and transmit;
    // "open" is said only when a close frequency follows.
    const bool programScan = IsProgramScanChannel(channel);
    const bool transmitSide = !row[kTxFrequencyColumn].empty();

    sentence += ", group " + row[kGroupColumn] + ", ";
    if (programScan && transmitSide)
        sentence += "open ";
    sentence += row[kRxFrequencyColumn] + " MHz " + row[kRxModeColumn];
    if (transmitSide) {
        sentence += programScan ? ", close " : ", transmit ";
        sentence += row[kTxFrequencyColumn] + " MHz";
        if (!row[kTxModeColumn].empty())
            sentence += " " + row[kTxModeColumn];
    }

    const std::string shift = store.GetField(channel, ChannelField::Shift);
    const std::string offset = store.GetField(channel, ChannelField::Offset);
    // Uses the same two-character threshold as the status panel; the special minus shift is named
    // without an offset.
    const std::string offsetText = offset.size() >= 2 ? " " + OffsetKHz(offset) + " kHz" : std::string();
    if (shift == "1")
        sentence += ", plus shift" + offsetText;
    else if (shift == "2")
        sentence += ", minus shift" + offsetText;
    else if (shift == "3")
        sentence += ", special minus shift";
    if (store.GetField(channel, ChannelField::Reverse) == "1")
        sentence += ", reverse";

    const std::string toneType = store.GetField(channel, ChannelField::ToneType);
    if (toneType == "1")
        sentence += ", tone " + SpokenHz(ToneLabel(store.GetField(channel, ChannelField::ToneNumber),
                                                   static_cast<int>(ToneTable.size())));
    else if (toneType == "2")
        sentence +=
            ", CTCSS " + SpokenHz(ToneLabel(store.GetField(channel, ChannelField::CtcssNumber), kCtcssCount));
    else if (toneType == "3")
        sentence += ", DCS " + SpokenHz(DcsLabel(store.GetField(channel, ChannelField::DcsCode)));

    if (!row[kNameColumn].empty())
        sentence += ", " + row[kNameColumn];
    if (!row[kMarkerColumn].empty())
        sentence += ", locked out";
    return sentence;
}

}  // namespace larkspur
