// Where the radio stands after a write that stopped: the paragraph built from what the write had sent
// whole, for every place a write can stop, and the channel a write goes on from.
#include "model/radio/WriteStop.h"

#include <gtest/gtest.h>

namespace larkspur {
namespace {

TEST(WriteStop, NamesWhatTheRadioHoldsAndWhereItKeepsItsOldContents)
{
    using M = TransferMode;
    const struct {
        WriteReach reach;
        const char* want;
        std::optional<int> resume;
    } cases[] = {
        // Stopped in the opening or the preparation: nothing of the document went out.
        {{.mode = M::All}, "The radio was not changed.", std::nullopt},
        {{.mode = M::Menu}, "The radio was not changed.", std::nullopt},
        {{.mode = M::All, .nextChannel = 150, .anythingSent = true},
         "The radio holds the document's channels 000 to 149; from channel 150 on it keeps what it held "
         "before.",
         150},
        {{.mode = M::Memory, .nextChannel = 2, .receiveSideOnly = true, .anythingSent = true},
         "The radio holds the document's channels 000 to 001; from channel 002 on it keeps what it held "
         "before. "
         "Of channel 002 only the receive side was written.",
         2},
        // Only half of the first channel went out.
        {{.mode = M::Memory, .receiveSideOnly = true, .anythingSent = true},
         "From channel 000 on the radio keeps what it held before. Of channel 000 only the receive side was "
         "written.",
         0},
        // A write that went on from channel 150 counts its own channels.
        {{.mode = M::Memory, .firstChannel = 150, .nextChannel = 201, .anythingSent = true},
         "The radio holds the document's channels 150 to 200; from channel 201 on it keeps what it held "
         "before.",
         201},
        {{.mode = M::Memory, .firstChannel = 150, .nextChannel = 150}, "The radio was not changed.", 150},
        // All channels out, the menus not begun or under way.
        {{.mode = M::All, .nextChannel = 300, .anythingSent = true},
         "The radio holds the document's channels 000 to 299; from Menu A row 00 on it keeps what it held "
         "before.",
         std::nullopt},
        {{.mode = M::All, .nextChannel = 300, .menuValuesSent = 28, .anythingSent = true},
         "The radio holds the document's channels 000 to 299 and Menu A up to row 25; from Menu A row 26 on "
         "it "
         "keeps what it held before.",
         std::nullopt},
        {{.mode = M::Menu, .menuValuesSent = 7, .anythingSent = true},
         "The radio holds the document's Menu A up to row 06A; from Menu A row 06B on it keeps what it held "
         "before.",
         std::nullopt},
        // Menu 45A's DTMF memory: the entry is named, the first one by its row alone.
        {{.mode = M::Menu, .menuValuesSent = 110 + 52, .anythingSent = true},
         "The radio holds the document's Menu A and Menu B up to row 44; from Menu B row 45A on it keeps "
         "what "
         "it held before.",
         std::nullopt},
        {{.mode = M::Menu, .menuValuesSent = 110 + 66, .anythingSent = true},
         "The radio holds the document's Menu A and Menu B up to row 45A entry 13; from Menu B row 45A entry "
         "14 "
         "on it keeps what it held before.",
         std::nullopt},
        // All channels, Menu A and part of Menu B: three parts in one list.
        {{.mode = M::All, .nextChannel = 300, .menuValuesSent = 110 + 52, .anythingSent = true},
         "The radio holds the document's channels 000 to 299, Menu A and Menu B up to row 44; from Menu B "
         "row "
         "45A on it keeps what it held before.",
         std::nullopt},
        {{.mode = M::Menu, .menuValuesSent = 110, .anythingSent = true},
         "The radio holds the document's Menu A; from Menu B row 00 on it keeps what it held before.",
         std::nullopt},
        // Every value out, only the bank selection not sent back.
        {{.mode = M::All, .nextChannel = 300, .menuValuesSent = 220, .anythingSent = true},
         "The radio holds the document's channels 000 to 299 and both menus.",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(English(RadioStandText(c.reach)), c.want);
        EXPECT_EQ(ResumeChannel(c.reach), c.resume);
    }
}

}  // namespace
}  // namespace larkspur
