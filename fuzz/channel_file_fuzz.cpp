// The channel file reader on any bytes: it never fails, keeps every text within its capacity, and
// what it read, written and read again, is the same document (a fixed point after one pass).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/DocumentChecks.h"
#include "fuzz/FuzzCheck.h"
#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "model/document/DocumentLifecycle.h"

using namespace larkspur;

namespace {

std::string Written(const Document& doc)
{
    std::ostringstream out;
    WriteChannelFile(doc, out);
    return out.str();
}

// A document as a file named on the command line starts: the menu defaults of the type, no channels.
void ReadInto(Document& doc, const std::string& bytes)
{
    NewDocument(doc);
    std::istringstream in(bytes);
    ReadChannelFile(doc, in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Document first;
    ReadInto(first, std::string(reinterpret_cast<const char*>(data), size));
    fuzz::CheckCapacities(first);

    const std::string once = Written(first);
    Document second;
    ReadInto(second, once);
    fuzz::CheckCapacities(second);
    LARKSPUR_FUZZ_CHECK(second.Comment() == first.Comment(), "the comment reads back as written");
    for (int channel = 0; channel < kChannelCount; ++channel)
        for (const ChannelSide side : {ChannelSide::Receive, ChannelSide::Transmit})
            LARKSPUR_FUZZ_CHECK(second.channels.Record(channel, side) == first.channels.Record(channel, side),
                                "every channel record reads back as written");
    LARKSPUR_FUZZ_CHECK(Written(second) == once, "a written file reads back to the same document");
    return 0;
}
