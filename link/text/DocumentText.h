#pragma once
// The document holds its texts (comment, channel names) as the radio's bytes. On screen and on
// paper they read as Windows-1252, or as Shift_JIS for the Japanese market version.
#include <QString>
#include <QStringDecoder>
#include <cstddef>
#include <string>
#include <string_view>

namespace larkspur {

// One decoder for many short texts (a grid refresh decodes 300 names): plain ASCII takes a fast path
// and the converter is opened once.
class DocumentTextDecoder {
public:
    explicit DocumentTextDecoder(std::string_view marketCode);
    // A byte sequence the encoding does not know shows as the replacement character; it never cuts
    // the text short, and an unfinished sequence at the end does not spill into the next text.
    QString Decode(std::string_view bytes);

private:
    QStringDecoder decoder_;
};

// The encoding of the document's texts for a market code: "Shift_JIS" for "J", else "windows-1252".
const char* DocumentTextEncoding(std::string_view marketCode);

// The model's bytes as Qt text, one conversion for each encoding they come in: the document's texts
// in Windows-1252 or Shift_JIS, the texts the model words itself (messages, labels, captions) in
// UTF-8 or plain ASCII. A byte sequence the encoding does not know shows as the replacement character.
QString FromWindows1252(std::string_view bytes);
QString FromShiftJis(std::string_view bytes);
QString FromUtf8(std::string_view bytes);

// A document text in the market's encoding: FromShiftJis or FromWindows1252.
QString DecodeDocumentText(std::string_view bytes, std::string_view marketCode);

// A text that is edited and stored again: a byte the encoding cannot show (a Shift_JIS lead byte
// without its partner, a Windows-1252 byte that Shift_JIS has no character for) is shown as a
// character of the private-use area, kKeptByteBase + the byte, and goes back as that byte, so that an
// edit of the text around it keeps it.
inline constexpr char16_t kKeptByteBase = 0xF700;
QString DecodeKeepingBytes(std::string_view bytes, std::string_view marketCode);
// The bytes of such a text in the encoding; false when a character has none there.
bool EncodeKeepingBytes(const QString& text, std::string_view marketCode, QByteArray& bytes);

// The bytes of an edited text in the market's encoding, kept bytes as they were; a replacement
// character (a text that came in unreadable from elsewhere) goes as '?' so that such a text stays
// editable. False when a character has no bytes there, the bytes hold a NUL (it ends a text in the
// document) or they are more than `capacity`.
bool EncodeDocumentText(const QString& text, std::string_view marketCode, std::size_t capacity,
                        std::string& bytes);

// The code a typed character has for the editing rules: ASCII as it is, any other character as its
// one byte in `encoding`, or -1 when the encoding has no single byte for it.
int SingleByteCode(QChar character, const char* encoding);

}  // namespace larkspur
