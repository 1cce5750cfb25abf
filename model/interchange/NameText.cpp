/*
 * Converts channel names between the radio's single-byte names and UTF-8 text. Reading goes
 * through NameBytesToUtf8, which for market "J" keeps printable ASCII and half-width katakana and
 * writes U+FFFD for anything else, and for other markets maps each byte through the Windows-1252
 * table. Writing goes through RadioNameOf: it decodes the text as UTF-8, or as Windows-1252 when
 * that fails, then maps each code point in one of three ways. It takes the market's name box byte
 * where there is one, otherwise a plain letter the box accepts, and otherwise records the
 * character as dropped. Utf8Of encodes every code point these functions output or report.
 */
#include "model/interchange/NameText.h"

#include <array>

#include "model/text/NameCharacters.h"

namespace larkspur {

namespace {

// Code points of the Windows-1252 bytes 0x80..0x9F; 0 where the code page defines none.
constexpr std::array<std::uint16_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The unaccented letters of U+00C0..U+00FF ('\0' for the signs among them).
using std::string_view_literals::operator""sv;
// The sv literal keeps the embedded '\0' entries, which a plain C string would end at; index is cp
// - 0xC0, so U+00E9 gives index 41, which holds 'e'.
constexpr std::string_view kPlainLatin1 =
    "AAAAAAACEEEEIIIIDNOOOOO\0OUUUUYTsaaaaaaaceeeeiiiidnooooo\0ouuuuyty"sv;
static_assert(kPlainLatin1.size() == 64);
// The same for U+0100..U+017F.
constexpr std::string_view kPlainLatinExtendedA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOo"
    "OoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static_assert(kPlainLatinExtendedA.size() == 128);

// Typographic signs spreadsheets put in for plain ones.
struct PlainSign {
    std::uint32_t codePoint;
    char plain;
};
// Searched linearly by PlainLetter after the Latin tables; none of these code points fall inside
// 0xC0..0x17F, so the two lookups never compete.
constexpr std::array<PlainSign, 11> kPlainSigns{{
    {0x00A0, ' '},
    {0x2010, '-'},
    {0x2011, '-'},
    {0x2012, '-'},
    {0x2013, '-'},
    {0x2014, '-'},
    {0x2018, '\''},
    {0x2019, '\''},
    {0x201A, '\''},
    {0x201C, '"'},
    {0x201D, '"'},
}};

constexpr std::uint32_t kReplacement = 0xFFFD;
// The half-width katakana of Shift_JIS: bytes 0xA1..0xDF are U+FF61..U+FF9F.
constexpr unsigned char kKatakanaFirstByte = 0xA1, kKatakanaLastByte = 0xDF;
constexpr std::uint32_t kKatakanaFirst = 0xFF61;

// A byte in these ranges opens a two-byte character, so its partner byte must be skipped rather
// than decoded as katakana or ASCII.
bool IsShiftJisLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

std::string ShiftJisSingleBytesToUtf8(std::string_view bytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Only printable ASCII passes; control bytes and 0x7F fall through to U+FFFD.
        if (byte >= 0x20 && byte < 0x7F)
            out += static_cast<char>(byte);
        else if (byte >= kKatakanaFirstByte && byte <= kKatakanaLastByte)
            out += Utf8Of(kKatakanaFirst + (byte - kKatakanaFirstByte));
        else {
            // A double-byte character takes its second byte with it.
            if (IsShiftJisLeadByte(byte) && i + 1 < bytes.size())
                ++i;
            // A lead byte that is the last byte has no partner to skip and yields one U+FFFD by
            // itself.
            out += Utf8Of(kReplacement);
        }
    }
    return out;
}

// The byte a market's name box takes for a code point, or nullopt.
std::optional<unsigned char> NameBoxByte(std::uint32_t cp, std::string_view marketCode)
{
    // The inverse of the katakana decoding above, for example U+FF71 maps to 0xA1 + 0x10 = 0xB1.
    if (marketCode == "J" && cp >= kKatakanaFirst && cp <= kKatakanaFirst + (kKatakanaLastByte - kKatakanaFirstByte))
        return static_cast<unsigned char>(kKatakanaFirstByte + (cp - kKatakanaFirst));
    // A code point with no Windows-1252 byte never reaches the name box check.
    const std::optional<unsigned char> byte = Windows1252Byte(cp);
    if (byte && InsertableCharacter(NameBoxKey(*byte, marketCode)))
        return byte;
    return std::nullopt;
}

// How a dropped character is named in a report: itself, or its code for a control character.
std::string ShownCharacter(std::uint32_t cp)
{
    // Control characters are written as four hex digits, so a tab becomes "U+0009".
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string code = "U+";
        for (int shift = 12; shift >= 0; shift -= 4)
            code += kHex[(cp >> shift) & 0xF];
        return code;
    }
    return Utf8Of(cp);
}

std::uint32_t CodePointOfByte(unsigned char byte)
{
    // Bytes the code page leaves undefined (table entries of 0) keep their own value as the code
    // point.
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0)
        return kHighControls[byte - 0x80];
    return byte;
}

}  // namespace

std::string Utf8Of(std::uint32_t cp)
{
    std::string out;
    // Each branch sets the lead-byte marker for its length and fills continuation bytes six bits
    // at a time, so U+00E9 becomes 0xC3 0xA9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string NameBytesToUtf8(std::string_view bytes, std::string_view marketCode)
{
    if (marketCode == "J")
        return ShiftJisSingleBytesToUtf8(bytes);
    std::string out;
    for (const char c : bytes)
        out += Utf8Of(CodePointOfByte(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::vector<std::uint32_t>> DecodeUtf8(std::string_view text)
{
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t cp = 0;
        if (byte < 0x80) {
            length = 1;
            cp = byte;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
            cp = byte & 0x1F;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            cp = byte & 0x0F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            cp = byte & 0x07;
        } else {
            return std::nullopt;
        }
        // A sequence cut off by the end of the text makes the whole text invalid.
        if (i + length > text.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
        if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return std::nullopt;
        points.push_back(cp);
        i += length;
    }
    return points;
}

std::vector<std::uint32_t> DecodeWindows1252(std::string_view bytes)
{
    std::vector<std::uint32_t> points;
    for (const char c : bytes)
        points.push_back(CodePointOfByte(static_cast<unsigned char>(c)));
    return points;
}

std::optional<unsigned char> Windows1252Byte(std::uint32_t cp)
{
    // Code points 0x80..0x9F get a byte only through the table, so U+0081 has none even though
    // byte 0x81 decodes to it.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::optional<char> PlainLetter(std::uint32_t cp)
{
    char plain = '\0';
    if (cp >= 0xC0 && cp <= 0xFF)
        plain = kPlainLatin1[cp - 0xC0];
    else if (cp >= 0x100 && cp <= 0x17F)
        plain = kPlainLatinExtendedA[cp - 0x100];
    for (const PlainSign& sign : kPlainSigns)
        if (sign.codePoint == cp)
            plain = sign.plain;
    if (plain == '\0')
        return std::nullopt;
    return plain;
}

RadioName RadioNameOf(std::string_view text, std::string_view marketCode)
{
    RadioName name;
    // Invalid UTF-8 is not refused: it is reread byte by byte as Windows-1252 and flagged in
    // notUtf8.
    std::optional<std::vector<std::uint32_t>> points = DecodeUtf8(text);
    if (!points) {
        name.notUtf8 = true;
        points = DecodeWindows1252(text);
    }
    for (const std::uint32_t cp : *points) {
        if (const std::optional<unsigned char> byte = NameBoxByte(cp, marketCode)) {
            name.bytes += static_cast<char>(*byte);
        } else if (const std::optional<char> plain = PlainLetter(cp);
                   plain && NameBoxByte(static_cast<unsigned char>(*plain), marketCode)) {
            name.bytes += *plain;
            name.plain.push_back(Utf8Of(cp) + " as " + std::string(1, *plain));
        } else {
            // A dropped ';' is reported in double quotes; every other dropped character is shown
            // through ShownCharacter.
            name.dropped.push_back(cp == ';' ? std::string("\";\"") : ShownCharacter(cp));
        }
    }
    return name;
}

}  // namespace larkspur
