#pragma once
// Reads a stream the way a text-mode file reads on the radio's home platform: a line ends at LF,
// every CR is dropped wherever it stands, and a byte 26 (Ctrl-Z) ends the stream. A last line
// without LF still counts as a line. Only the first `keep` bytes of a line are kept, and the stream
// counts as ended after `limit` bytes, so input of any length (or none that ends) costs bounded
// memory and time.
#include <cstddef>
#include <iosfwd>
#include <string>

namespace larkspur {

inline constexpr char kTextEndByte = 26;  // Ctrl-Z: the end of a text-mode stream

class TextLineReader {
public:
    TextLineReader(std::istream& in, std::size_t keep, std::size_t limit);

    // The next line without its end, cut to `keep` bytes; false at the end of the stream.
    bool Next(std::string& line);

private:
    std::istream& in_;
    std::size_t keep_;
    std::size_t left_;  // bytes still to be read before the limit
    bool ended_ = false;
};

}  // namespace larkspur
