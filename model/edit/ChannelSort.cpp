/*
 * Runs the channel sort as three passes over the regular channels, in an order the later passes
 * depend on. CompactChannels closes the gaps, OrderChannels exchange-sorts the front run by the
 * chosen key, and RenumberChannels writes each record's new number. Ordering and renumbering both
 * stop at the first empty slot, which marks the end of the used channels only once compaction has
 * run. Records move raw between slots throughout, so their numbers are wrong until the last pass.
 */
#include "model/edit/ChannelSort.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "model/document/Document.h"
#include "model/memory/RenumberedRecord.h"

namespace larkspur {

namespace {

constexpr int kSortedChannels = kFirstProgramScanChannel;  // 000..289

// Byte-wise comparison as unsigned character codes; a text that is a prefix of another is smaller.
bool TextGreater(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

std::string FrequencyKey(const ChannelStore& channels, int channel)
{
    return channels.GetField(channel, ChannelField::Frequency);
}

std::string NameKey(const ChannelStore& channels, int channel)
{
    return channels.GetField(channel, ChannelField::Name);
}

// Exchanges both slots of two channels.
void SwapChannels(ChannelStore& channels, int a, int b)
{
    // Raw slots are exchanged without renumbering; RenumberChannels fixes the numbers afterwards.
    for (const ChannelSide side : {ChannelSide::Receive, ChannelSide::Transmit}) {
        const std::string held = channels.Record(a, side);
        channels.SetRecord(a, side, channels.Record(b, side));
        channels.SetRecord(b, side, held);
    }
}

// Every later channel with a smaller key is swapped into i at once and becomes the key to beat, so
// i ends with the smallest: keys 3, 2, 1 become 2, 3, 1, then 1, 3, 2, and the next round gives 1,
// 2, 3.
void OrderByFrequency(ChannelStore& channels)
{
    for (int i = 0; i < kSortedChannels; ++i) {
        std::string key = FrequencyKey(channels, i);
        // An empty frequency at i marks the end of the compacted run; later empty slots are
        // skipped below.
        if (key.empty())
            return;
        for (int j = i + 1; j < kSortedChannels; ++j) {
            std::string other = FrequencyKey(channels, j);
            if (!other.empty() && TextGreater(key, other)) {
                key = std::move(other);
                SwapChannels(channels, i, j);
            }
        }
    }
}

void OrderByName(ChannelStore& channels)
{
    for (int i = 0; i < kSortedChannels; ++i) {
        std::string nameKey = NameKey(channels, i);
        std::string freqKey = FrequencyKey(channels, i);
        if (freqKey.empty())
            return;
        for (int j = i + 1; j < kSortedChannels; ++j) {
            std::string name = NameKey(channels, j);
            std::string freq = FrequencyKey(channels, j);
            // A later named channel moves ahead only when its frequency field is longer than one
            // character and its name is smaller; an unnamed channel at i gives way to any named
            // one.
            const bool namedBefore = !name.empty() && freq.size() > 1 && TextGreater(nameKey, name);
            if (namedBefore || (nameKey.empty() && !name.empty())) {
                nameKey = std::move(name);
                freqKey = std::move(freq);
                SwapChannels(channels, i, j);
            } else if (nameKey.empty() && name.empty() && !freq.empty() && TextGreater(freqKey, freq)) {
                freqKey = std::move(freq);
                SwapChannels(channels, i, j);
            }
        }
    }
}

}  // namespace

void CompactChannels(ChannelStore& channels)
{
    // A slot counts as free when its frequency field has at most one character. It takes the first
    // later channel with any frequency, and that channel is emptied, so their order is kept.
    for (int i = 0; i < kSortedChannels; ++i) {
        if (FrequencyKey(channels, i).size() > 1)
            continue;
        for (int j = i + 1; j < kSortedChannels; ++j) {
            if (FrequencyKey(channels, j).empty())
                continue;
            channels.SetRecord(i, ChannelSide::Receive, channels.GetField(j, ChannelField::RxRecord));
            channels.SetRecord(i, ChannelSide::Transmit, channels.GetField(j, ChannelField::TxRecord));
            channels.ClearChannel(j);
            break;
        }
    }
}

void OrderChannels(ChannelStore& channels, SortKey key)
{
    if (key == SortKey::RxFrequency)
        OrderByFrequency(channels);
    else
        OrderByName(channels);
}

// Transmit is renumbered only when present, so a simplex channel keeps an empty transmit slot; the
// first empty receive record ends the pass.
void RenumberChannels(ChannelStore& channels)
{
    for (int i = 0; i < kSortedChannels; ++i) {
        const std::string receive = channels.GetField(i, ChannelField::RxRecord);
        if (receive.empty())
            return;
        channels.SetRecord(i, ChannelSide::Receive, RenumberedRecord(ChannelSide::Receive, i, receive));
        const std::string transmit = channels.GetField(i, ChannelField::TxRecord);
        if (!transmit.empty())
            channels.SetRecord(i, ChannelSide::Transmit,
                               RenumberedRecord(ChannelSide::Transmit, i, transmit));
    }
}

void SortChannels(Document& doc, SortKey key)
{
    CompactChannels(doc.channels);
    OrderChannels(doc.channels, key);
    RenumberChannels(doc.channels);
}

}  // namespace larkspur
