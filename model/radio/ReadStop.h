#pragma once
// The paragraph a read that did not finish adds to its message: the document was left as it was,
// and how far the read got ("The read stopped at channel 051 of 300."), so that nobody takes a
// half-read radio for a whole one.
#include "model/radio/TransferEngine.h"
#include "model/radio/TransferMode.h"
#include "model/text/Sentence.h"

namespace larkspur {

// The sentences, which the window translates.
inline constexpr char kReadStoppedAtChannel[] = "The read stopped at channel %1 of %2.";
inline constexpr char kReadStoppedInMenuA[] = "The read stopped in Menu A.";
inline constexpr char kReadStoppedInMenuB[] = "The read stopped in Menu B.";
inline constexpr char kReadStoppedBeforeMenus[] = "The read stopped before the first menu.";
inline constexpr char kReadStoppedBeforeChannels[] = "The read stopped before the first channel.";
inline constexpr char kDocumentUnchanged[] = "The document is unchanged. %1";

// "The read stopped at channel 051 of 300.", "The read stopped in Menu B." or "The read stopped
// before the first channel." for the state a read engine was in when it stopped.
Sentence ReadStopText(const TransferState& state, TransferMode mode);

// The second paragraph of a failed read's message in the window.
Sentence DocumentUnchangedParagraph(const TransferState& state, TransferMode mode);

}  // namespace larkspur
