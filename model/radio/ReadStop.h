#pragma once
// The paragraph a read that did not finish adds to its message: the document was left as it was,
// and how far the read got ("The read stopped at channel 051 of 300."), so that nobody takes a
// half-read radio for a whole one.
#include <string>

#include "model/radio/TransferEngine.h"
#include "model/radio/TransferMode.h"

namespace larkspur {

// "The read stopped at channel 051 of 300.", "The read stopped in Menu B." or "The read stopped
// before the first channel." for the state a read engine was in when it stopped.
std::string ReadStopText(const TransferState& state, TransferMode mode);

// The second paragraph of a failed read's message in the window.
std::string DocumentUnchangedParagraph(const TransferState& state, TransferMode mode);

}  // namespace larkspur
