#pragma once
// Reading the radio into the document: the preparation, the identity and type checks, then all 300
// channels and/or both menu banks, as the transfer mode says.
#include "model/radio/TransferEngine.h"

namespace larkspur {

class ReadEngine : public TransferEngine {
public:
    ReadEngine(Document& document, TransferIo& io) : TransferEngine(document, io) {}

protected:
    std::span<const StepFacts> ownSteps() const override;
    void onCancelTimer() override;
    void startChannels() override;

private:
    std::string receiveSideCommand() const;
    std::string transmitSideCommand() const;
    std::string menuValueCommand() const;
    void storeType(std::string_view answer);
    void afterScanQueryVu(std::string_view answer);
    void afterScanQueryHf(std::string_view answer);
    void storeReceiveSide(std::string_view answer);
    void storeTransmitSide(std::string_view answer);
    void storeMenuValue(std::string_view answer);
    void nextChannel();

    static const StepFacts kSteps[];
};

}  // namespace larkspur
