#pragma once
// Reads a stream the way a text-mode file reads on the radio's home platform: a line ends at LF,
// every CR is dropped wherever it stands, and a byte 26 (Ctrl-Z) ends the stream. A last line
// without LF still counts as a line. Only the first `keep` bytes of a line are kept, so input of any
// length costs bounded memory.
#include <cstddef>
#include <iosfwd>
#include <string>

namespace larkspur {

inline constexpr char kTextEndByte = 26;  // Ctrl-Z: the end of a text-mode stream

class TextLineReader {
public:
    TextLineReader(std::istream& in, std::size_t keep);

    // The next line without its end, cut to `keep` bytes; false at the end of the stream.
    bool Next(std::string& line);

private:
    std::istream& in_;
    std::size_t keep_;
    bool ended_ = false;
};

}  // namespace larkspur
