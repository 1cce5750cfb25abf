#pragma once
// Reading the radio into the document: the preparation, the identity and type checks, then all 300
// channels and/or both menu banks, as the transfer mode says.
#include "model/radio/TransferEngine.h"

namespace larkspur {

class ReadEngine : public TransferEngine {
public:
    ReadEngine(Document& document, TransferIo& io) : TransferEngine(document, io) {}

protected:
    std::string CommandFor(int step) override;
    bool IsPaced(int step) const override;
    bool IgnoresEvent(int step) const override;
    std::size_t DropCountFor(int step) const override;
    void OnAnswer(const std::string& answer) override;
    void OnPauseEnd() override;
    void OnCancelTimer() override;
    void StartChannels() override;

private:
    void NextChannel();
};

}  // namespace larkspur
