#pragma once
// The comment edit (Edit2): the document's comment bytes in the market's encoding, Windows-1252, or
// Shift_JIS with a Japanese serif face for the Japanese market version. A typed character that the
// encoding cannot hold, or one that would take the comment past its 50 bytes, is refused; a byte the
// encoding cannot show stays as it is through an edit of the text around it.
#include "ui/common/DocumentTextBox.h"

#include <string>
#include <string_view>

namespace larkspur {

class CommentEdit : public DocumentTextBox {
    Q_OBJECT
public:
    explicit CommentEdit(QWidget* parent = nullptr);

    // Chooses encoding and face by market code (ApplyCommentFont).
    void applyCommentFont(const std::string& marketCode);
    // Shows the comment bytes without reporting a change.
    void showComment(std::string_view bytes) { showBytes(bytes); }

signals:
    // The user changed the comment; `bytes` is its new content in the market's encoding.
    void commentEdited(const std::string& bytes);
};

}  // namespace larkspur
