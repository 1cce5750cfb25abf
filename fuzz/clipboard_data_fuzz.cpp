// The private clipboard data as another program could put it there: the buffer keeps a bounded
// text, an offered Paste stores records within their slots under the channel's own number, and pasting the
// channel's own copy again changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/DocumentChecks.h"
#include "fuzz/FrequencyInputs.h"
#include "fuzz/FuzzCheck.h"
#include "model/document/Document.h"
#include "model/edit/ClipboardOps.h"
#include "model/memory/FrequencyRules.h"

using namespace larkspur;

namespace {

std::string Prefix(char side, int channel)
{
    char text[8];
    std::snprintf(text, sizeof text, "%c%03d", side, channel);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int channel = (input.Byte() * 256 + input.Byte()) % (kChannelCount + 2) - 1;  // -1 .. 300
    const std::uint8_t flags = input.Byte();
    const FrequencyRuleInputs inputs = fuzz::FrequencyInputsOf(flags);
    const std::string clipboard(input.Rest());

    ClipboardBuffer buffer;
    const bool offered = UpdatePasteAvailability(buffer, clipboard, channel, inputs);
    LARKSPUR_FUZZ_CHECK(buffer.Text().size() < kClipboardBufferSize, "the buffer keeps a bounded text");
    LARKSPUR_FUZZ_CHECK(buffer.Text().find('\0') == std::string::npos, "the buffer ends at a NUL");
    LARKSPUR_FUZZ_CHECK(offered == PasteAvailable(buffer, channel, inputs), "the offer follows the buffer");
    for (int field = 0; field <= static_cast<int>(ChannelField::TxRecord); ++field)
        (void)buffer.Field(static_cast<ChannelField>(field));

    // The window pastes only when Paste is offered.
    if (!offered)
        return 0;
    Document doc;
    if (!PasteChannel(doc, channel, buffer)) {
        LARKSPUR_FUZZ_CHECK(!doc.channels.InUse(channel), "a paste without a receive record stores nothing");
        return 0;
    }
    fuzz::CheckCapacities(doc);
    const std::string& receive = doc.channels.Record(channel, ChannelSide::Receive);
    const std::string& transmit = doc.channels.Record(channel, ChannelSide::Transmit);
    LARKSPUR_FUZZ_CHECK(receive.starts_with(Prefix('0', channel)), "the receive record names its channel");
    LARKSPUR_FUZZ_CHECK(transmit.empty() || transmit.starts_with(Prefix('1', channel)),
                        "the transmit record names its channel");

    // Copy and paste of the pasted channel leave it as it is.
    ClipboardBuffer again;
    again.Take(CopyChannel(doc, channel));
    Document copy;
    LARKSPUR_FUZZ_CHECK(PasteChannel(copy, channel, again), "a pasted channel pastes again");
    LARKSPUR_FUZZ_CHECK(copy.channels.Record(channel, ChannelSide::Receive) == receive,
                        "the receive record survives copy and paste");
    LARKSPUR_FUZZ_CHECK(copy.channels.Record(channel, ChannelSide::Transmit) == transmit,
                        "the transmit record survives copy and paste");
    return 0;
}
