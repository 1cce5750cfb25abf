#pragma once
// The text of a channel list as UTF-8. Spreadsheets that save "Unicode text" write UTF-16 after a
// byte-order mark; such a list is converted here, so everything after reads UTF-8 alone.
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <sstream>

namespace larkspur {

class Utf8Input {
public:
    // A list that starts with a UTF-16 byte-order mark (either byte order) is converted, at most
    // `maxBytes` of its bytes, up to the end of its last whole line; any other is read as it stands.
    Utf8Input(std::istream& in, std::size_t maxBytes);

    std::istream& Stream() { return *stream_; }
    // True when a UTF-16 list was longer than `maxBytes` and its rest was not converted.
    bool Cut() const { return cut_; }

private:
    std::istringstream converted_;
    std::istream* stream_;
    bool cut_ = false;
};

}  // namespace larkspur
