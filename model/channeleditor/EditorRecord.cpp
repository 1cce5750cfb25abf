/*
 * Builds the channel records as fixed-width digit fields. The receive record is appended field by
 * field in layout order. Each transmit record starts as a copy of that receive record, and
 * Overwrite then replaces single fields at the positions FieldLayoutOf gives, so the two sides can
 * only differ in the fields that are overwritten.
 */
#include "model/channeleditor/EditorRecord.h"

#include <algorithm>

#include "model/memory/ChannelStore.h"
#include "model/memory/ChannelTables.h"

namespace larkspur {

namespace {

// A non-negative number as exactly `width` digits (the lowest ones when it has more).
std::string Digits(int value, std::size_t width)
{
    // Negative values clamp to 0, so a step of -1 (nothing selected) stores as "00".
    std::string text = std::to_string(std::max(value, 0));
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    // Keeps the lowest digits when the number is too wide: Digits(1234, 3) gives "234", and
    // Digits(7, 3) gives "007".
    return text.substr(text.size() - width);
}

char ToneDigit(ToneKind tone)
{
    switch (tone) {
    case ToneKind::Tone: return '1';
    case ToneKind::Ctcss: return '2';
    case ToneKind::Dcs: return '3';
    case ToneKind::None: break;
    }
    return '0';
}

char ShiftDigit(ShiftChoice shift)
{
    switch (shift) {
    case ShiftChoice::Plus: return '1';
    case ShiftChoice::Minus: return '2';
    case ShiftChoice::SpecialMinus: return '3';
    case ShiftChoice::Simplex:
    case ShiftChoice::Split: break;
    }
    return '0';
}

// Replaces the field at its layout position, as long as the record reaches it.
void Overwrite(std::string& record, ChannelField field, std::string_view text)
{
    const FieldLayout layout = FieldLayoutOf(field);
    // Changes nothing when the record is too short to hold the field or the text has the wrong
    // width, so a malformed record stays as it is.
    if (record.size() >= layout.pos + layout.width && text.size() == layout.width)
        record.replace(layout.pos, layout.width, text);
}

std::string Frequency11(std::string_view hz)
{
    // Text longer than 11 characters is cut on the right, and shorter text is padded with leading
    // zeros: "14000000" becomes "00014000000".
    std::string text(hz.substr(0, 11));
    if (text.size() < 11)
        text.insert(0, 11 - text.size(), '0');
    return text;
}

}  // namespace

std::string BuildReceiveRecord(const ReceiveRecordFields& fields)
{
    std::string record = "0";
    record += Digits(fields.channel, 3);
    record += Frequency11(fields.frequencyHz);
    record += ModeDigitAt(fields.modeIndex);
    record += fields.lockOut ? '1' : '0';
    record += ToneDigit(fields.tone);
    // Tone and CTCSS store their list position plus one, so the default index 7 stores "08". DCS
    // stores its position unchanged.
    record += Digits(fields.toneIndex + 1, 2);
    record += Digits(fields.ctcssIndex + 1, 2);
    record += Digits(fields.dcsIndex, 3);
    record += fields.reverse ? '1' : '0';
    record += ShiftDigit(fields.shift);
    record += EncodeOffsetField(fields.offsetKHz);
    record += Digits(fields.step, 2);
    record += Digits(fields.group, 1);
    // Only the first kNameBoxLength (7) bytes of the name are kept.
    record += fields.name.substr(0, kNameBoxLength);
    return record;
}

std::string BuildSplitTransmitRecord(std::string_view receiveRecord, std::string_view txFrequencyHz,
                                     int txModeIndex, int txStep)
{
    // The close-edge record already carries the transmit kind and frequency; the split side then
    // also takes its own mode and step.
    std::string record = BuildCloseEdgeRecord(receiveRecord, txFrequencyHz);
    Overwrite(record, ChannelField::Mode, std::string(1, ModeDigitAt(txModeIndex)));
    Overwrite(record, ChannelField::Step, Digits(txStep, 2));
    return record;
}

std::string BuildCloseEdgeRecord(std::string_view receiveRecord, std::string_view closeFrequencyHz)
{
    std::string record(receiveRecord);
    Overwrite(record, ChannelField::Kind, "1");
    Overwrite(record, ChannelField::Frequency, Frequency11(closeFrequencyHz));
    return record;
}

}  // namespace larkspur
