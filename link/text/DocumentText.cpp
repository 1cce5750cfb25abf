#include "link/text/DocumentText.h"

#include <QStringEncoder>
#include <algorithm>

#include "model/document/RadioType.h"

namespace larkspur {

const char* DocumentTextEncoding(std::string_view marketCode)
{
    return JapaneseTexts(marketCode) ? "Shift_JIS" : "windows-1252";
}

int SingleByteCode(QChar character, const char* encoding)
{
    if (character.unicode() < 0x80)
        return character.unicode();
    QStringEncoder encoder(encoding, QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder.encode(QString(character));
    if (encoder.hasError() || bytes.size() != 1)
        return -1;
    return static_cast<unsigned char>(bytes[0]);
}

DocumentTextDecoder::DocumentTextDecoder(std::string_view marketCode)
    : decoder_(DocumentTextEncoding(marketCode), QStringDecoder::Flag::Stateless)
{}

QString DocumentTextDecoder::Decode(std::string_view bytes)
{
    const auto size = static_cast<qsizetype>(bytes.size());
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii || !decoder_.isValid())
        return QString::fromLatin1(bytes.data(), size);
    decoder_.resetState();
    return decoder_.decode(QByteArrayView(bytes.data(), size));
}

QString DecodeDocumentText(std::string_view bytes, std::string_view marketCode)
{
    return DocumentTextDecoder(marketCode).Decode(bytes);
}

}  // namespace larkspur
