// The sentence that tells how far a read got when it stopped: at which channel, in which menu bank,
// or before anything was read, from the state the read engine was in.
#include "model/radio/ReadStop.h"

#include <gtest/gtest.h>

#include <string>

namespace larkspur {
namespace {

TEST(ReadStop, NamesTheChannelTheBankOrTheStartWhereTheReadStopped)
{
    using M = TransferMode;
    const std::string beforeChannels = "The read stopped before the first channel.";
    const std::string beforeMenus = "The read stopped before the first menu.";
    const std::string menuA = "The read stopped in Menu A.";
    const std::string menuB = "The read stopped in Menu B.";
    const struct {
        const char* situation;
        Step step;
        int counter;  // the channel, or the menu number
        int bank;
        TransferMode mode;
        std::string sentence;
        Step stoppedAt = Step::kNone;  // where a cancelled read stood
    } cases[] = {
        {"the identity query, reading all", Step::kIdentityQuery, 0, 0, M::All, beforeChannels},
        {"a scan query, reading the channels", Step::kScanQueryHf, 0, 0, M::Memory, beforeChannels},
        {"the type query, reading the menus", Step::kTypeQuery, 0, 0, M::Menu, beforeMenus},
        {"nothing sent yet", Step::kNone, 0, 0, M::Menu, beforeMenus},
        {"the first receive side", Step::kReceiveSide, 0, 0, M::All, "The read stopped at channel 000 of 300."},
        {"a receive side", Step::kReceiveSide, 51, 0, M::Memory, "The read stopped at channel 051 of 300."},
        {"the last transmit side", Step::kTransmitSide, 299, 0, M::All, "The read stopped at channel 299 of 300."},
        // The bank query follows the channels; the channel counter still holds 300 then.
        {"the bank query after the channels", Step::kBankQuery, 300, 0, M::All, menuA},
        {"the bank query, reading the menus", Step::kBankQuery, 0, 0, M::Menu, menuA},
        {"Menu A chosen", Step::kSelectBankA, 0, 0, M::Menu, menuA},
        {"Menu A's transceiver control", Step::kBankATransceiverControl, 0, 0, M::All, menuA},
        {"Menu A's preset burst", Step::kBankAPresetBurst, 0, 0, M::Menu, menuA},
        {"a value of Menu A", Step::kMenuValue, 45, 0, M::All, menuA},
        {"the last value of Menu A", Step::kMenuValue, 62, 0, M::Menu, menuA},
        // Menu B's preparation runs while the bank counter still says A.
        {"Menu B chosen", Step::kSelectBankB, 63, 0, M::Menu, menuB},
        {"Menu B's transceiver control", Step::kBankBTransceiverControl, 0, 0, M::All, menuB},
        {"Menu B's preset burst", Step::kBankBPresetBurst, 0, 0, M::Menu, menuB},
        {"the first value of Menu B", Step::kMenuValue, 0, 1, M::All, menuB},
        {"the bank put back", Step::kRestoreBank, 63, 1, M::Menu, menuB},
        // Cancelled between two steps: where it stood counts.
        {"cancelled among the channels", Step::kCancelled, 51, 0, M::All, "The read stopped at channel 051 of 300.",
         Step::kTransmitSide},
        {"cancelled in Menu B", Step::kCancelled, 12, 1, M::Menu, menuB, Step::kMenuValue},
        {"cancelled before the channels", Step::kCancelled, 0, 0, M::Memory, beforeChannels, Step::kScanQueryHf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        TransferState state;
        state.step = c.step;
        state.stoppedAt = c.stoppedAt;
        state.counter = c.counter;
        state.bank = c.bank;
        EXPECT_EQ(English(ReadStopText(state, c.mode)), c.sentence);
        EXPECT_EQ(English(DocumentUnchangedParagraph(state, c.mode)),
                  "The document is unchanged. " + c.sentence);
    }
}

}  // namespace
}  // namespace larkspur
