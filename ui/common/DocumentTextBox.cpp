#include "ui/common/DocumentTextBox.h"

#include "link/text/DocumentText.h"

#include <QKeyEvent>
#include <QValidator>
#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace larkspur {

namespace {

constexpr int kNotACharacter = -2;
constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// The editing keys every box keeps as a text box of the desktop has them. Ctrl with their letters
// is never a typed control code: the box selects, copies, cuts, pastes or takes back, and what the
// paste or the undo inserts meets the filter as any inserted text.
bool IsEditingShortcut(const QKeyEvent& event)
{
    constexpr QKeySequence::StandardKey kEditingKeys[] = {QKeySequence::SelectAll, QKeySequence::Copy,
                                                         QKeySequence::Cut,       QKeySequence::Paste,
                                                         QKeySequence::Undo,      QKeySequence::Redo};
    return std::any_of(std::begin(kEditingKeys), std::end(kEditingKeys),
                       [&event](QKeySequence::StandardKey key) { return event.matches(key); });
}

}  // namespace

// Every change of the text passes here before it shows: the inserted part (between the unchanged
// start and end of the text) through the filter, then the whole through the encoding and capacity.
class InsertedTextCheck final : public QValidator {
public:
    explicit InsertedTextCheck(DocumentTextBox* box) : QValidator(box), box_(box) {}

    State validate(QString& input, int& pos) const override
    {
        return box_->admit(input, pos) ? Acceptable : Invalid;
    }

private:
    DocumentTextBox* box_;
};

DocumentTextBox::DocumentTextBox(Rules rules, QWidget* parent) : QLineEdit(parent), rules_(std::move(rules))
{
    setMaxLength(static_cast<int>(rules_.capacity));
    setValidator(new InsertedTextCheck(this));
    connect(this, &QLineEdit::textEdited, this, &DocumentTextBox::reportEdit);
    // A text set from outside (not through showBytes) raises no report of an earlier insertion.
    connect(this, &QLineEdit::textChanged, this, [this] { insertRefused_ = false; });
}

void DocumentTextBox::setMarket(std::string_view marketCode)
{
    if (marketCode == market_)
        return;
    const std::string shown = bytes();
    market_ = std::string(marketCode);
    showBytes(shown);
}

void DocumentTextBox::showBytes(std::string_view bytes)
{
    // Set only where it differs, so that the box keeps its cursor and its typing's own undo when
    // the document tells of the change the box itself made.
    if (bytes == this->bytes())
        return;
    shownText_ = DecodeKeepingBytes(bytes, market_);
    setText(shownText_);
    shownText_ = text();
}

std::string DocumentTextBox::bytes() const
{
    const QString shown = text();
    std::string all;
    if (EncodeDocumentText(shown, market_, kNoLimit, all))
        return all;
    // A text set from outside the box's rules: a character without bytes goes as '?'.
    all.clear();
    for (const QChar character : shown) {
        std::string one;
        all += EncodeDocumentText(QString(character), market_, kNoLimit, one) ? one : std::string("?");
    }
    return all;
}

int DocumentTextBox::characterCode(QChar character) const
{
    return SingleByteCode(character, DocumentTextEncoding(market_));
}

// The character a key types, as the filter counts it: Backspace, Enter and Esc by their control
// codes, a printable character by its code. Keys that type nothing (arrows, Delete, Tab) are no
// character. The editing shortcuts are the box's own; Ctrl with another letter is a shortcut of the
// window or its control code, as the rules say.
int DocumentTextBox::keyCode(const QKeyEvent& event) const
{
    if (IsEditingShortcut(event))
        return kNotACharacter;
    switch (event.key()) {
    case Qt::Key_Backspace: return kBackspaceCode;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kEnterCode;
    case Qt::Key_Escape: return kEscapeCode;
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kNotACharacter;
    default: break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const QString text = event.text();
    if (rules_.controlKeys == ControlKeys::ControlCodes) {
        if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && event.key() >= Qt::Key_A &&
            event.key() <= Qt::Key_Z)
            return event.key() - Qt::Key_A + 1;
    } else if ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) ||
               (text.size() == 1 && (text.front().unicode() < 32 || text.front().unicode() == 127))) {
        return kNotACharacter;
    }
    // A composed sequence of several characters arrives as inserted text.
    if (text.size() != 1)
        return kNotACharacter;
    return characterCode(text.front());
}

QString DocumentTextBox::filtered(const QString& text, bool& refused) const
{
    refused = false;
    QString kept;
    for (const QChar character : text) {
        const int code = characterCode(character);
        const KeyVerdict verdict = rules_.filter(code);
        if (InsertableCharacter(verdict))
            kept += verdict.character == code
                        ? character
                        : DecodeKeepingBytes(std::string(1, char(verdict.character)), market_);
        else if (verdict.action == KeyAction::Refuse)
            refused = true;
    }
    return kept;
}

bool DocumentTextBox::admit(QString& input, int& pos)
{
    bool refused = false;
    if (rules_.filterInserted) {
        const QString& before = shownText_;
        const qsizetype limit = std::min(before.size(), input.size());
        qsizetype head = 0;
        while (head < limit && before[head] == input[head])
            ++head;
        qsizetype tail = 0;
        while (tail < limit - head && before[before.size() - 1 - tail] == input[input.size() - 1 - tail])
            ++tail;
        const QString inserted = input.mid(head, input.size() - head - tail);
        if (!inserted.isEmpty()) {
            const QString kept = filtered(inserted, refused);
            if (kept != inserted) {
                input = input.left(head) + kept + input.right(tail);
                if (pos > head)
                    pos = std::max(static_cast<int>(head),
                                   pos - static_cast<int>(inserted.size() - kept.size()));
                pos = std::min(pos, static_cast<int>(input.size()));
            }
        }
    }
    std::string stored;
    if (!EncodeDocumentText(input, market_, rules_.capacity, stored)) {
        // Refused as a whole, without a word, as a box refuses what goes past its length.
        insertRefused_ = false;
        return false;
    }
    insertRefused_ = insertRefused_ || refused;
    return true;
}

void DocumentTextBox::reportEdit()
{
    const QString now = text();
    const bool refused = std::exchange(insertRefused_, false);
    const bool edited = now != shownText_;
    shownText_ = now;
    // What was kept is stored before the refusal is told: the message's window redraws the box.
    if (edited)
        emit bytesEdited(bytes());
    if (refused)
        emit characterRefused();
}

void DocumentTextBox::keyPressEvent(QKeyEvent* event)
{
    const int code = keyCode(*event);
    if (code == kNotACharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const KeyVerdict verdict = rules_.filter(code);
    switch (verdict.action) {
    case KeyAction::Accept: {
        if (verdict.character == code) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        const QString character = DecodeKeepingBytes(std::string(1, char(verdict.character)), market_);
        QKeyEvent changed(event->type(), event->key(), event->modifiers(), character, event->isAutoRepeat(),
                          static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&changed);
        event->setAccepted(changed.isAccepted());
        return;
    }
    case KeyAction::Enter: emit enterPressed(); break;
    case KeyAction::Discard: break;
    case KeyAction::Refuse: emit characterRefused(); break;
    }
    event->accept();
}

}  // namespace larkspur
