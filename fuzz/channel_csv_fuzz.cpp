// The CSV channel import on any bytes (UTF-8 or UTF-16, commas or semicolons): rows land on channels
// 000..299 within their slots, notes come in line order within their bound, and the channels taken,
// written as a list and read again, come back unchanged.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/DocumentChecks.h"
#include "fuzz/FrequencyInputs.h"
#include "fuzz/FuzzCheck.h"
#include "model/document/Document.h"
#include "model/interchange/ChannelCsv.h"
#include "model/memory/FrequencyRules.h"

using namespace larkspur;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    // The first byte picks the frequency rule inputs, and the rest is the CSV text. On empty
    // input, the flags are 0 and the text is "".
    const std::uint8_t flags = input.Byte();
    const FrequencyRuleInputs inputs = fuzz::FrequencyInputsOf(flags);

    std::istringstream in{std::string(input.Rest())};
    const ChannelCsvImport import = ReadChannelCsv(in, inputs);
    int lastLine = 0;
    // Notes must never go back in line number. `lastLine` starts at 0, so lines at 0 or above
    // pass.
    for (const CsvNote& note : import.notes) {
        LARKSPUR_FUZZ_CHECK(note.line >= lastLine, "notes come in line order");
        lastLine = note.line;
        (void)CsvNoteText(note);
    }
    LARKSPUR_FUZZ_CHECK(import.notes.size() <= kMaxCsvNotes, "the listed notes stay within their bound");
    // Either every refused row and warning is listed, or the report holds one extra line ahead of
    // the notes, plus one more when unreadFromLine is above 0. For example, 100 listed notes with
    // a later unread part give a report of 102 lines.
    LARKSPUR_FUZZ_CHECK(import.notes.size() == static_cast<std::size_t>(import.refusedRows + import.warnings) ||
                            ChannelCsvReport(import, "").size() == import.notes.size() + 1 +
                                                                       (import.unreadFromLine > 0 ? 1 : 0),
                        "a report that lists fewer notes than there are says so first");
    for (const ImportedChannel& channel : import.channels) {
        LARKSPUR_FUZZ_CHECK(channel.channel >= 0 && channel.channel < kChannelCount,
                            "a row lands on a channel");
        LARKSPUR_FUZZ_CHECK(!channel.receive.empty(), "a taken row has a receive record");
    }
    Document doc;
    // The import is applied to a fresh document, so the capacity check sees only what the CSV put
    // there.
    ApplyChannelCsv(import, doc.channels);
    fuzz::CheckCapacities(doc);

    std::ostringstream out;
    // The round trip uses the same rule inputs. Any row refused on reading the written list fails
    // the run.
    WriteChannelCsv(doc.channels, inputs, out);
    std::istringstream written(out.str());
    const ChannelCsvImport again = ReadChannelCsv(written, inputs);
    LARKSPUR_FUZZ_CHECK(!again.AnyRefused(), "a written list is taken whole");
    Document reread;
    ApplyChannelCsv(again, reread.channels);
    // Every channel is compared, including unused ones, so a record appearing from nowhere on
    // re-reading also fails.
    for (int channel = 0; channel < kChannelCount; ++channel)
        for (const ChannelSide side : {ChannelSide::Receive, ChannelSide::Transmit})
            LARKSPUR_FUZZ_CHECK(reread.channels.Record(channel, side) == doc.channels.Record(channel, side),
                                "a written list reads back to the same records");
    return 0;
}
