#pragma once
// Channel names between the radio's bytes and the UTF-8 of a channel list. The radio's names are
// single bytes: Windows-1252 (whose letters the E markets' name box takes; the others take ASCII), and
// for the Japanese market Shift_JIS, of which the single-byte half (ASCII and the half-width katakana)
// is decoded here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace larkspur {

// The radio's bytes as UTF-8, as the radio shows them: each byte read as Windows-1252 (a byte that
// code page leaves undefined stands for the code point of the same value); for market "J" ASCII and
// the half-width katakana, and U+FFFD for a double-byte character or a byte that is none.
std::string NameBytesToUtf8(std::string_view bytes, std::string_view marketCode);

// A name of a channel list as the radio's bytes: characters the market's name box takes as they are,
// others by their plain letter where one exists, else dropped. Not cut to the box's length.
struct RadioName {
    std::string bytes;
    std::vector<std::string> plain;    // "\xC3\xB6 as o", one per character written as a plain letter
    std::vector<std::string> dropped;  // the characters left out, as UTF-8 ("\";\"" for the command end)
    bool notUtf8 = false;              // the text was no UTF-8 and was read as Windows-1252
};
RadioName RadioNameOf(std::string_view text, std::string_view marketCode);

// The code points of a UTF-8 text; nullopt when it is not valid UTF-8.
std::optional<std::vector<std::uint32_t>> DecodeUtf8(std::string_view text);

// The code points of bytes read as Windows-1252.
std::vector<std::uint32_t> DecodeWindows1252(std::string_view bytes);

// The Windows-1252 byte of a code point; nullopt when that code page has none.
std::optional<unsigned char> Windows1252Byte(std::uint32_t codePoint);

// The unaccented ASCII letter of a Latin-1 or Latin Extended-A letter ('e' for U+00E9, 'L' for
// U+0141); nullopt for anything else.
std::optional<char> PlainLetter(std::uint32_t codePoint);

// One code point as UTF-8.
std::string Utf8Of(std::uint32_t codePoint);

}  // namespace larkspur
