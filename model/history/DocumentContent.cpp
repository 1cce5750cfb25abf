/*
 * Copies a document's channels, menus and comment out and back, compares them without copying, and
 * estimates the memory a held copy takes, counting string buffers beyond the short-text size.
 */
#include "model/history/DocumentContent.h"

namespace larkspur {
namespace {

// Bytes a text of `capacity` characters holds beyond its own object: nothing while it fits the
// short-text buffer.
std::size_t HeapBytes(std::size_t capacity)
{
    // The capacity of an empty std::string is taken as the short-text buffer size; a larger
    // capacity adds one byte for the terminating null.
    static const std::size_t shortCapacity = std::string().capacity();
    return capacity > shortCapacity ? capacity + 1 : 0;
}

}  // namespace

DocumentContent ContentOf(const Document& doc) { return {doc.channels, doc.menus, doc.Comment()}; }

void RestoreContent(Document& doc, const DocumentContent& content)
{
    doc.channels = content.channels;
    doc.menus = content.menus;
    doc.SetComment(content.comment);
}

bool HoldsContent(const Document& doc, const DocumentContent& content)
{
    // The comment is compared first, likely the cheapest of the three.
    return doc.Comment() == content.comment && doc.channels == content.channels && doc.menus == content.menus;
}

std::size_t ContentBytes(const DocumentContent& content)
{
    std::size_t bytes = sizeof(DocumentContent) + HeapBytes(content.comment.capacity());
    for (int channel = 0; channel < kChannelCount; ++channel) {
        bytes += HeapBytes(content.channels.Record(channel, ChannelSide::Receive).capacity());
        bytes += HeapBytes(content.channels.Record(channel, ChannelSide::Transmit).capacity());
    }
    // Walks every menu address of the radio walk for both banks; each value present adds its size,
    // not its capacity, since the copy is fetched into a fresh text.
    MenuAddress at;
    do {
        for (int bank = 0; bank < kMenuBanks; ++bank) {
            std::string value;
            if (content.menus.GetMenuValue(bank, at, value))
                bytes += HeapBytes(value.size());
        }
    } while (NextMenuAddress(at, MenuWalkKind::Radio));
    return bytes;
}

}  // namespace larkspur
