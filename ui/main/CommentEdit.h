#pragma once
// The comment edit (Edit2): shows the document's comment bytes as Windows-1252, or as Shift_JIS
// with a Japanese serif face for the Japanese market version. A typed character that the encoding
// cannot hold, or one that would take the comment past 50 bytes, is refused; a byte the encoding
// cannot show stays as it is through an edit of the text around it.
#include <QLineEdit>
#include <string>
#include <string_view>

namespace larkspur {

// The comment's bytes for `text` in the market's encoding; false when a character has no bytes
// there or the text would not fit the comment.
bool EncodeComment(const QString& text, std::string_view marketCode, std::string& bytes);

class CommentEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CommentEdit(QWidget* parent = nullptr);

    // Chooses encoding and face by market code (ApplyCommentFont).
    void applyCommentFont(const std::string& marketCode);
    // Shows the comment bytes without reporting a change.
    void showComment(std::string_view bytes);

signals:
    // The user changed the comment; `bytes` is its new content in the market's encoding.
    void commentEdited(const std::string& bytes);

private:
    std::string market_;
};

}  // namespace larkspur
