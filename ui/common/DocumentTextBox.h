#pragma once
// The one text box of the document's texts and the channel editor's numbers: the channel name, the
// DTMF names and codes, the call signs, the comment, the frequency, offset and channel number boxes.
// Its parameters are a character filter from the model, the market's encoding and a capacity in
// bytes. It shows the document's bytes through the keeping-bytes pair of the encoding, so a byte the
// encoding cannot show stays as it is through an edit of the text around it. Typed keys meet the
// filter one at a time (refused, dropped, taken or taken as another character); text inserted any
// other way (paste by key, menu or middle button, drop, input method, the box's own undo) is
// filtered as a whole when it arrives, the same for every way. A refusal is reported once per key
// or insertion.
#include <QLineEdit>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "model/text/KeyVerdict.h"

namespace larkspur {

class DocumentTextBox : public QLineEdit {
    Q_OBJECT
public:
    using Filter = std::function<KeyVerdict(int code)>;

    // What Ctrl with a letter is to the box. The editing shortcuts (select all, copy, cut, paste,
    // undo, redo) are the box's own either way, and what they insert is filtered.
    enum class ControlKeys {
        Shortcuts,     // a shortcut of the window, never a character
        ControlCodes,  // its control code goes to the filter (Ctrl+B is 2), as the channel editor has it
    };

    struct Rules {
        Filter filter;
        std::size_t capacity;  // in bytes of the encoding
        ControlKeys controlKeys = ControlKeys::Shortcuts;
        // False where a check of the whole text judges inserted text instead (the call sign).
        bool filterInserted = true;
    };

    explicit DocumentTextBox(Rules rules, QWidget* parent = nullptr);

    // The market whose encoding the box shows and stores; the bytes shown stay the same.
    void setMarket(std::string_view marketCode);
    const std::string& market() const { return market_; }

    // Shows stored bytes as they are: no filter, no bytesEdited; nothing when the box shows them.
    void showBytes(std::string_view bytes);
    // The bytes of the text shown, in the market's encoding.
    std::string bytes() const;

signals:
    // The user changed the text (typed, deleted, pasted...); `bytes` is what it now stores.
    void bytesEdited(const std::string& bytes);
    // A typed character, or some of an inserted text, was refused.
    void characterRefused();
    // The filter gave Enter its own action.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class InsertedTextCheck;
    // The code the filter sees for a character in the market's encoding.
    int characterCode(QChar character) const;
    // The code a key types, or none for a key that types nothing.
    int keyCode(const QKeyEvent& event) const;
    // What remains of inserted text once the filter has had its say; `refused` when it refused any.
    QString filtered(const QString& text, bool& refused) const;
    // Whether an edit leaves a text the box can store (the inserted part filtered first).
    bool admit(QString& input, int& pos);
    void reportEdit();

    Rules rules_;
    std::string market_;
    QString shownText_;           // the text as it stood before the change being made
    bool insertRefused_ = false;  // the filter refused part of an insertion not yet reported
};

}  // namespace larkspur
