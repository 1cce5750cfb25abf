#include "ui/main/CommentEdit.h"

#include "model/document/Document.h"
#include "model/radiotype/RadioType.h"
#include "link/text/DocumentText.h"
#include "ui/common/ProgramFonts.h"

#include <QValidator>

namespace larkspur {
namespace {

// Refuses an edit whose text the comment cannot hold.
class CommentValidator final : public QValidator {
public:
    CommentValidator(const std::string& market, QObject* parent) : QValidator(parent), market_(market) {}
    State validate(QString& input, int&) const override
    {
        std::string bytes;
        return EncodeComment(input, market_, bytes) ? Acceptable : Invalid;
    }

private:
    const std::string& market_;
};

}  // namespace

bool EncodeComment(const QString& text, std::string_view marketCode, std::string& bytes)
{
    // A replacement character that comes in from elsewhere is kept as '?' so that such a text stays
    // editable; bytes the encoding cannot show arrive as kept bytes (DecodeKeepingBytes) instead.
    QString plain = text;
    plain.replace(QChar(QChar::ReplacementCharacter), QLatin1Char('?'));
    QByteArray encoded;
    if (!EncodeKeepingBytes(plain, marketCode, encoded) ||
        static_cast<std::size_t>(encoded.size()) > kCommentCapacity)
        return false;
    // NUL ends the comment in the document, so it cannot be typed into it either.
    if (encoded.contains('\0'))
        return false;
    bytes.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    return true;
}

CommentEdit::CommentEdit(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("Edit2"));
    setMaxLength(static_cast<int>(kCommentCapacity));
    setValidator(new CommentValidator(market_, this));
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        std::string bytes;
        if (EncodeComment(text, market_, bytes))
            emit commentEdited(bytes);
    });
    applyCommentFont(std::string());
}

void CommentEdit::applyCommentFont(const std::string& marketCode)
{
    market_ = marketCode;
    QFont face = font();
    if (JapaneseTexts(marketCode)) {
        UseJapaneseSerifFace(face);
    } else {
        UseSerifFace(face);
    }
    setFont(face);
}

void CommentEdit::showComment(std::string_view bytes)
{
    // Programmatic text is not subject to the validator and raises no textEdited. Bytes the
    // encoding cannot show stay in the text as kept bytes, so an edit around them keeps them.
    setText(DecodeKeepingBytes(bytes, market_));
}

}  // namespace larkspur
