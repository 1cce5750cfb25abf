#include "model/edit/ClipboardOps.h"

#include <algorithm>

#include "model/document/Document.h"
#include "model/memory/RenumberedRecord.h"

namespace larkspur {

namespace {

constexpr char kRecordSeparator = '\r';

// A text longer than a full receive slot and its separator must carry a transmit record too.
constexpr std::size_t kLongestSimplexText = kSlotCapacity + 1;

constexpr std::size_t kFrequencyPos = 4;
constexpr std::size_t kFrequencyWidth = 11;

bool IsChannel(int channel) { return channel >= 0 && channel < kChannelCount; }

// The scan edges are made of the receive record with the transmit frequency put in its place: both
// frequency fields must be whole, or every field after the frequency would move.
bool BothFrequenciesWhole(const ClipboardBuffer& buffer)
{
    return buffer.Field(ChannelField::Frequency).size() == kFrequencyWidth &&
           buffer.Field(ChannelField::TxFrequency).size() == kFrequencyWidth;
}

}  // namespace

void ClipboardBuffer::Take(std::string_view data)
{
    data = data.substr(0, data.find('\0'));
    text_.assign(data.substr(0, kClipboardBufferSize - 1));
}

std::string ClipboardBuffer::Field(ChannelField field) const { return ClipboardField(text_, field); }

std::string ClipboardField(std::string_view channelText, ChannelField field)
{
    const std::size_t separator = channelText.find(kRecordSeparator);
    if (separator == std::string_view::npos)
        return {};
    if (FieldLayoutOf(field).side == ChannelSide::Receive)
        return ExtractField(channelText.substr(0, std::min(separator, kSlotCapacity)), field);
    return ExtractField(channelText.substr(separator + 1), field);
}

std::string CopyChannel(const Document& doc, int channel)
{
    if (!IsChannel(channel))
        return {};
    return doc.channels.Record(channel, ChannelSide::Receive) + kRecordSeparator +
           doc.channels.Record(channel, ChannelSide::Transmit);
}

std::string CutChannel(Document& doc, int channel)
{
    std::string text = CopyChannel(doc, channel);
    doc.channels.ClearChannel(channel);
    return text;
}

bool PasteChannel(Document& doc, int channel, const ClipboardBuffer& buffer)
{
    const std::string receive = buffer.Field(ChannelField::RxRecord);
    if (receive.empty() || !IsChannel(channel))
        return false;

    ChannelStore& channels = doc.channels;
    channels.ClearChannel(channel);
    channels.SetRecord(channel, ChannelSide::Receive,
                       RenumberedRecord(ChannelSide::Receive, channel, receive));

    const std::string transmit = buffer.Field(ChannelField::TxRecord);
    if (transmit.empty())
        return true;
    if (!IsProgramScanChannel(channel)) {
        channels.SetRecord(channel, ChannelSide::Transmit,
                           RenumberedRecord(ChannelSide::Transmit, channel, transmit));
        return true;
    }
    if (!BothFrequenciesWhole(buffer))
        return true;  // no close edge can be made of it: the open edge alone, as for a simplex copy
    // The close edge of a program-scan channel is its open edge at another frequency.
    std::string closeEdge = RenumberedRecord(ChannelSide::Transmit, channel, receive);
    closeEdge.replace(kFrequencyPos, kFrequencyWidth, buffer.Field(ChannelField::TxFrequency));
    channels.SetRecord(channel, ChannelSide::Transmit, closeEdge);
    return true;
}

void DeleteChannels(Document& doc, int firstChannel, int lastChannel)
{
    for (int channel = std::max(firstChannel, 0); channel <= std::min(lastChannel, kChannelCount - 1);
         ++channel)
        doc.channels.ClearChannel(channel);
}

bool PasteAvailable(const ClipboardBuffer& buffer, int channel, const FrequencyRuleInputs& inputs)
{
    if (!IsChannel(channel))
        return false;
    const std::string& text = buffer.Text();
    if (!IsProgramScanChannel(channel))
        return text.size() > 1;  // more than the lone separator of an empty channel
    // Both scan edges have to come from the copy, and the radio scans only within one band.
    if (text.size() <= kLongestSimplexText || buffer.Field(ChannelField::RxRecord).empty() ||
        buffer.Field(ChannelField::TxRecord).empty() || !BothFrequenciesWhole(buffer))
        return false;
    return BandOf(buffer.Field(ChannelField::Frequency), inputs) ==
           BandOf(buffer.Field(ChannelField::TxFrequency), inputs);
}

bool UpdatePasteAvailability(ClipboardBuffer& buffer, std::optional<std::string_view> clipboardData,
                             int channel, const FrequencyRuleInputs& inputs)
{
    if (clipboardData)
        buffer.Take(*clipboardData);
    return PasteAvailable(buffer, channel, inputs);
}

}  // namespace larkspur
