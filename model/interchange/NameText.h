#pragma once
// Channel names between the radio's bytes and the UTF-8 of a channel list. The radio's names are
// single bytes: Windows-1252 for the E markets (whose name box takes its letters), ASCII elsewhere.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace larkspur {

// The radio's bytes as UTF-8, each byte read as Windows-1252 (a byte that code page leaves undefined
// stands for the code point of the same value).
std::string NameBytesToUtf8(std::string_view bytes);

// The code points of a UTF-8 text; nullopt when it is not valid UTF-8.
std::optional<std::vector<std::uint32_t>> DecodeUtf8(std::string_view text);

// The code points of bytes read as Windows-1252.
std::vector<std::uint32_t> DecodeWindows1252(std::string_view bytes);

// The Windows-1252 byte of a code point; nullopt when that code page has none.
std::optional<unsigned char> Windows1252Byte(std::uint32_t codePoint);

// The unaccented ASCII letter of a Latin-1 letter ('e' for U+00E9); nullopt for anything else.
std::optional<char> PlainLetter(std::uint32_t codePoint);

// One code point as UTF-8.
std::string Utf8Of(std::uint32_t codePoint);

}  // namespace larkspur
