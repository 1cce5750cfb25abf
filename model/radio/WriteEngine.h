#pragma once
// Writing the document into the radio: the identity and type checks, the preparation, one set command
// per channel side and per menu value, each followed by a fixed pause. The radio never confirms them.
#include <string_view>

#include "model/radio/TransferEngine.h"
#include "model/radio/WriteStop.h"

namespace larkspur {

// A channel whose receive frequency (11 digits of Hz; empty reads as 0) lies outside the VHF/UHF
// receive ranges is written in band group 1 (after "DC00;"); those inside after "DC11;".
bool NeedsBandGroupOne(std::string_view frequencyField);

// The first channel record or menu value of the mode that holds a byte the radio cannot take,
// named in a message; nothing when the whole document may be sent.
std::optional<std::string> FindUnsendableText(const Document& document, TransferMode mode);

class WriteEngine : public TransferEngine {
public:
    WriteEngine(Document& document, TransferIo& io) : TransferEngine(document, io) {}

    // The next write of the channels begins with `channel` instead of 000 (after the opening and the
    // preparation, which every write sends); the channels before it are left as the radio holds them.
    // A menu write ignores it. It holds for one start only.
    void setFirstChannel(int channel) { pendingFirstChannel_ = channel; }
    // What the last write, or the one that runs, has sent whole.
    const WriteReach& reach() const { return reach_; }

protected:
    std::span<const StepFacts> ownSteps() const override;
    std::optional<std::string> refusalReason() const override;
    void startChannels() override;
    void onStart() override;
    void onCommandWritten(Step step) override;

private:
    std::string receiveSideCommand() const;
    std::string clearChannelCommand() const;
    std::string transmitSideCommand() const;
    std::string menuValueCommand() const;
    void checkType(std::string_view answer);
    void noteBandGroupHf(std::string_view);
    void enterBandGroupHf(std::string_view);
    void enterBandGroupVu(std::string_view);
    void receiveSideDone(std::string_view);
    void transmitSideDone(std::string_view);
    void channelCleared(std::string_view);
    // The band group the channel the counter points at needs, then its receive side.
    void checkBandGroup();
    // The receive side, or the clearing command when the channel has none.
    void sendChannel();
    void nextChannel();

    static const StepFacts kSteps[];
    int pendingFirstChannel_ = 0;
    WriteReach reach_;
};

}  // namespace larkspur
