#include "model/interchange/Utf8Input.h"

#include <cstdint>
#include <istream>
#include <string>

#include "model/interchange/NameText.h"

namespace larkspur {

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

// The UTF-16 code units of `in` (after the mark) as UTF-8; unpaired surrogates become U+FFFD.
std::string ConvertUtf16(std::istream& in, bool bigEndian, std::size_t maxBytes, bool& cut)
{
    std::string out;
    std::uint32_t high = 0;  // a high surrogate waiting for its low half
    std::size_t bytes = 0;
    char pair[2];
    while (in.read(pair, 2)) {
        bytes += 2;
        if (bytes > maxBytes) {
            cut = true;
            break;
        }
        const auto first = static_cast<unsigned char>(pair[0]), second = static_cast<unsigned char>(pair[1]);
        const std::uint32_t unit = bigEndian ? (first << 8 | second) : (second << 8 | first);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (high != 0)
                out += Utf8Of(kReplacement);
            high = unit;
            continue;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            out += Utf8Of(high != 0 ? 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00) : kReplacement);
            high = 0;
            continue;
        }
        if (high != 0)
            out += Utf8Of(kReplacement);
        high = 0;
        out += Utf8Of(unit);
    }
    if (high != 0 && !cut)
        out += Utf8Of(kReplacement);
    // A line the budget cut in two is not read at all.
    if (cut)
        out.resize(out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1);
    return out;
}

}  // namespace

Utf8Input::Utf8Input(std::istream& in, std::size_t maxBytes) : stream_(&in)
{
    const int first = in.peek();
    if (first != 0xFF && first != 0xFE)
        return;
    in.get();
    const int second = in.peek();
    const bool mark = (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF);
    if (!mark) {
        in.unget();
        return;
    }
    in.get();
    converted_.str(ConvertUtf16(in, first == 0xFE, maxBytes, cut_));
    stream_ = &converted_;
}

}  // namespace larkspur
