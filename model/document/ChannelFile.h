#pragma once
// The channel file (".lkp"): 8-bit text with CR LF line ends in four sections: the comment, the
// used channel records, and every value of Menu A and Menu B in the order of the menu walk.
#include <iosfwd>
#include <string>
#include <string_view>

namespace larkspur {

class Document;

inline constexpr char kChannelFileExtension[] = ".lkp";

// Writes the document's lines, each ending in CR LF.
void WriteChannelFile(const Document& doc, std::ostream& out);

// Reads a channel file into the document, as far as it goes; it clears nothing itself (channels not
// named keep their records, menu values without a line keep theirs). Never rejects the input: lines
// that fit no rule are ignored, and every text is cut to its field's capacity. A transmit side read
// for a channel that has no receive side once the file is read is dropped.
// Returns whether the input held channel data at all: one of the section lines ("MEMORY DATA",
// "MENU A DATA", "MENU B DATA") after the comment. A CSV list or any other file holds none.
bool ReadChannelFile(Document& doc, std::istream& in);

// The path ends in ".lkp", letter case ignored.
bool HasChannelFileExtension(std::string_view path);

// The whole channel file of the document, as WriteChannelFile writes it.
std::string ChannelFileText(const Document& doc);

// Puts the channel file of the document in place of the file at `path` (ReplaceFileContents,
// FileReplace.h): on failure the old file is as it was, no temporary file is left and false is
// returned. The document's changed flag is SaveDocument's business (DocumentLifecycle.h).
[[nodiscard]] bool SaveChannelFile(const Document& doc, const std::string& path);

}  // namespace larkspur
