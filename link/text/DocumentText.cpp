/*
 * Converts between document bytes and QString. Shift_JIS is used when JapaneseTexts says the
 * market has Japanese texts, and windows-1252 otherwise. DecodeKeepingBytes maps each byte that
 * does not decode to a code point at kKeptByteBase + byte. EncodeKeepingBytes turns those code
 * points back into the same bytes, so undecodable bytes survive a round trip. EncodeDocumentText
 * adds a capacity check and a ban on NUL bytes.
 */
#include "link/text/DocumentText.h"

#include <QStringEncoder>
#include <algorithm>

#include "model/radiotype/RadioType.h"

namespace larkspur {

namespace {

constexpr char kWindows1252[] = "windows-1252";
constexpr char kShiftJis[] = "Shift_JIS";

bool IsAscii(std::string_view bytes)
{
    // A byte below 0x80 is ASCII.
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Plain ASCII, which both document encodings share, takes a fast path without the converter.
QString Decode(QStringDecoder& decoder, std::string_view bytes)
{
    const auto size = static_cast<qsizetype>(bytes.size());
    // A decoder that could not be created for the encoding falls back to reading the bytes as
    // Latin-1.
    if (IsAscii(bytes) || !decoder.isValid())
        return QString::fromLatin1(bytes.data(), size);
    // The state is reset so that a DocumentTextDecoder used many times does not carry anything
    // from one call into the next.
    decoder.resetState();
    return decoder.decode(QByteArrayView(bytes.data(), size));
}

QString Decode(const char* encoding, std::string_view bytes)
{
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // A new decoder is made for each non-ASCII call.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return Decode(decoder, bytes);
}

}  // namespace

const char* DocumentTextEncoding(std::string_view marketCode)
{
    return JapaneseTexts(marketCode) ? kShiftJis : kWindows1252;
}

QString FromWindows1252(std::string_view bytes) { return Decode(kWindows1252, bytes); }

QString FromShiftJis(std::string_view bytes) { return Decode(kShiftJis, bytes); }

QString FromUtf8(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

int SingleByteCode(QChar character, const char* encoding)
{
    // ASCII characters are returned as their own code with no encoder.
    if (character.unicode() < 0x80)
        return character.unicode();
    QStringEncoder encoder(encoding, QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder.encode(QString(character));
    // Returns -1 when the character cannot be encoded or needs more than one byte, such as a
    // Shift_JIS double-byte character.
    if (encoder.hasError() || bytes.size() != 1)
        return -1;
    return static_cast<unsigned char>(bytes[0]);
}

DocumentTextDecoder::DocumentTextDecoder(std::string_view marketCode)
    : decoder_(DocumentTextEncoding(marketCode), QStringDecoder::Flag::Stateless)
{}

QString DocumentTextDecoder::Decode(std::string_view bytes) { return larkspur::Decode(decoder_, bytes); }

QString DecodeDocumentText(std::string_view bytes, std::string_view marketCode)
{
    return JapaneseTexts(marketCode) ? FromShiftJis(bytes) : FromWindows1252(bytes);
}

namespace {

// Characters of the document's encodings are one byte or two (Shift_JIS).
constexpr qsizetype kLongestCharacter = 2;

bool IsKeptByte(QChar character)
{
    // Covers the 256 code points kKeptByteBase to kKeptByteBase + 0xFF, one for each byte value.
    return character.unicode() >= kKeptByteBase && character.unicode() <= kKeptByteBase + 0xFF;
}

}  // namespace

QString DecodeKeepingBytes(std::string_view bytes, std::string_view marketCode)
{
    const char* encoding = DocumentTextEncoding(marketCode);
    // A fresh converter for each piece: after an unfinished sequence one keeps it for the next.
    const auto readsAsOneCharacter = [encoding](QByteArrayView piece, QString& character) {
        QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
        character = decoder.decode(piece);
        // A piece is rejected if it gives an error, the replacement character, anything other than
        // one character, or a character in the kept-byte range. That last rule stops decoded text
        // from being confused with a kept byte.
        if (decoder.hasError() || character.size() != 1 || character[0] == QChar::ReplacementCharacter ||
            IsKeptByte(character[0]))
            return false;
        // Only a character whose bytes are again the same gives back what was read.
        QStringEncoder encoder(encoding, QStringEncoder::Flag::Stateless);
        const QByteArray back = encoder.encode(character);
        // The character must encode back to exactly the bytes it was read from. Otherwise saving
        // would change the document.
        return !encoder.hasError() && QByteArrayView(back) == piece;
    };
    const QByteArrayView all(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text;
    // At each position, 1 byte is tried, then 2. A Shift_JIS lead byte fails alone and succeeds
    // with its trail byte.
    for (qsizetype at = 0; at < all.size();) {
        qsizetype taken = 0;
        QString character;
        for (qsizetype length = 1; length <= kLongestCharacter && at + length <= all.size() && !taken;
             ++length) {
            if (readsAsOneCharacter(all.sliced(at, length), character)) {
                text += character;
                taken = length;
            }
        }
        if (!taken) {
            // No length worked, so this single byte is kept: byte 0x81 becomes kKeptByteBase +
            // 0x81. Reading then goes on at the next byte.
            text += QChar(static_cast<char16_t>(kKeptByteBase + static_cast<unsigned char>(all[at])));
            taken = 1;
        }
        at += taken;
    }
    return text;
}

bool EncodeKeepingBytes(const QString& text, std::string_view marketCode, QByteArray& bytes)
{
    QStringEncoder encoder(DocumentTextEncoding(marketCode), QStringEncoder::Flag::Stateless);
    if (!encoder.isValid())
        return false;
    bytes.clear();
    qsizetype runStart = 0;
    // Encodes the ordinary text from runStart up to `end`. It reports failure through the
    // encoder's error state.
    const auto encodeRun = [&](qsizetype end) {
        if (end > runStart)
            bytes += encoder.encode(QStringView(text).sliced(runStart, end - runStart));
        return !encoder.hasError();
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!IsKeptByte(text[at]))
            continue;
        // The text before each kept byte is encoded first, which keeps the bytes in their order.
        if (!encodeRun(at))
            return false;
        // A kept byte is written back as the raw byte it came from.
        bytes += static_cast<char>(text[at].unicode() - kKeptByteBase);
        runStart = at + 1;
    }
    // The last run is the text after the last kept byte, or the whole text when there are no kept
    // bytes.
    return encodeRun(text.size());
}

bool EncodeDocumentText(const QString& text, std::string_view marketCode, std::size_t capacity,
                        std::string& bytes)
{
    QString plain = text;
    // Replacement characters become '?' so that they encode instead of causing an error.
    plain.replace(QChar(QChar::ReplacementCharacter), QLatin1Char('?'));
    QByteArray encoded;
    // Fails on an encoding error, on more than `capacity` bytes, or on any NUL byte. A text of
    // exactly `capacity` bytes is accepted.
    if (!EncodeKeepingBytes(plain, marketCode, encoded) ||
        static_cast<std::size_t>(encoded.size()) > capacity || encoded.contains('\0'))
        return false;
    // `bytes` changes only on success. After a failure it still holds what the caller passed in.
    bytes.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    return true;
}

}  // namespace larkspur
