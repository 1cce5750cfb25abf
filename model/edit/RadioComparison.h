#pragma once
// Whether the radio holds what a write put into it, or what the document holds: the radio's part (the
// channels, the menus or both) is read into a document of its own and compared with it.
#include <vector>

#include "model/edit/DocumentComparison.h"
#include "model/radio/TransferMode.h"

namespace larkspur {

class Document;

// The parts a transfer of `mode` carries. Never the comment: the radio holds none.
ComparedParts TransferredParts(TransferMode mode);

// The differences from `doc` (what was written, or the document open) to what a read of `mode`
// brought from the radio, in the part that read carries. Before each menu bank every transfer, the
// read too, sets menu 61A, 61E and 62E to "0" in the radio, so a read cannot see what was there:
// those three rows are left out.
std::vector<DocumentDifference> CompareWithRadio(const Document& doc, const Document& read, TransferMode mode);

// What a check of a write that found no difference says.
inline constexpr char kRadioHoldsWhatWasWritten[] = "The radio holds what was written.";
// What a check of a write says when the read-back did not complete (after the read's own message,
// when it had one).
inline constexpr char kWriteNotVerified[] =
    "The radio could not be read back, so what it holds is not verified.";

}  // namespace larkspur
