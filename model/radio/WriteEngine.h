#pragma once
// Writing the document into the radio: the identity and type checks, the preparation, one set command
// per channel side and per menu value, each followed by a fixed pause. The radio never confirms them.
#include <string_view>

#include "model/radio/TransferEngine.h"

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

protected:
    std::string CommandFor(int step) override;
    bool IsPaced(int step) const override;
    std::optional<int> PauseIntervalFor(int step) const override;
    bool IgnoresEvent(int step) const override;
    std::size_t DropCountFor(int step) const override;
    std::optional<std::string> RefusalReason() const override;
    void OnAnswer(const std::string& answer) override;
    void OnPauseEnd() override;
    void StartChannels() override;

private:
    void CheckBandGroup();
    void TransmitSide();
    void NextChannel();
    void AfterChannelClear();
};

}  // namespace larkspur
