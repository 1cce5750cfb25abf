/*
 * Sets up the comment box as a DocumentTextBox limited by the comment key filter and capacity,
 * forwards bytesEdited as commentEdited, and picks the encoding and face by market code.
 */
#include "ui/main/CommentEdit.h"

#include "model/document/Document.h"
#include "model/radiotype/RadioType.h"
#include "ui/common/ProgramFonts.h"

namespace larkspur {

CommentEdit::CommentEdit(QWidget* parent)
    : DocumentTextBox({.filter = CommentKey, .capacity = kCommentCapacity}, parent)
{
    setObjectName(QStringLiteral("Edit2"));
    connect(this, &DocumentTextBox::bytesEdited, this, &CommentEdit::commentEdited);
    // With an empty market code the box has an encoding and face before any document is shown.
    applyCommentFont(std::string());
}

void CommentEdit::applyCommentFont(const std::string& marketCode)
{
    setMarket(marketCode);
    QFont face = font();
    if (JapaneseTexts(marketCode))
        UseJapaneseSerifFace(face);
    else
        UseSerifFace(face);
    setFont(face);
}

}  // namespace larkspur
