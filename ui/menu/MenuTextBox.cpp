/*
 * Filters the characters that enter a menu-page line edit. Each key press is turned into a code by
 * KeyCode and judged by filter_, which drops it, lets it through or swaps in another character.
 * When filterInserted is set, InsertedTextFilter runs as the box's validator: it compares the new
 * text with shownText_ to find the inserted run and sends that run through filtered(). The
 * textEdited handler then reports any pending refusal and any real change, and makes the current
 * text the baseline for the next comparison.
 */
#include "ui/menu/MenuTextBox.h"

#include "link/text/DocumentText.h"
#include "model/memory/EditorKeyFilters.h"

#include <QKeyEvent>
#include <QValidator>
#include <algorithm>
#include <utility>

namespace larkspur {

namespace {

// Kept apart from -1, the filter's code for a character with no byte in the encoding, so a key
// that types nothing never reaches the filter.
constexpr int kNotACharacter = -2;

// The character a key types, as the filter counts it: Backspace, Enter and Esc by their control
// codes, a printable character by its code. Keys that type nothing (arrows, Delete, Tab) and
// shortcuts (undo, copy, paste, select all) are no character: what they insert is filtered as
// inserted text.
int KeyCode(const QKeyEvent& event, const std::string& market)
{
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
    // Shortcuts go to QLineEdit unjudged; text they insert, such as a paste, meets the validator
    // instead, where one is set.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return kNotACharacter;
    const QString text = event.text();
    // Composed text of several characters, control characters and DEL are not typed characters
    // here.
    if (text.size() != 1 || text.front().unicode() < 32 || text.front().unicode() == 127)
        return kNotACharacter;
    return MenuTextBox::characterCode(text.front(), market);
}

}  // namespace

// Takes what an edit inserted (the part between the unchanged start and end of the text) through
// the box's filter.
class InsertedTextFilter final : public QValidator {
public:
    explicit InsertedTextFilter(MenuTextBox* box) : QValidator(box), box_(box) {}

    // Example: before "AB", input "AxyB". head stops at 1, tail reaches 1 (bounded by limit - head
    // = 1, so head and tail never overlap), and inserted is "xy".
    State validate(QString& input, int& pos) const override
    {
        const QString& before = box_->shownText_;
        const qsizetype limit = std::min(before.size(), input.size());
        qsizetype head = 0;
        while (head < limit && before[head] == input[head])
            ++head;
        qsizetype tail = 0;
        while (tail < limit - head && before[before.size() - 1 - tail] == input[input.size() - 1 - tail])
            ++tail;
        const QString inserted = input.mid(head, input.size() - head - tail);
        if (inserted.isEmpty())
            return Acceptable;
        bool refused = false;
        const QString kept = box_->filtered(inserted, refused);
        // OR-ed rather than assigned, because validate can run more than once per edit; the flag
        // waits for the textEdited handler to read and clear it.
        box_->insertRefused_ = box_->insertRefused_ || refused;
        if (kept != inserted) {
            input = input.left(head) + kept + input.right(tail);
            // The cursor moves back by the number of dropped characters but never before head.
            // Example: "xy" with y dropped gives "AxB", and pos 3 becomes 2.
            if (pos > head)
                pos = std::max(static_cast<int>(head), pos - static_cast<int>(inserted.size() - kept.size()));
            pos = std::min(pos, static_cast<int>(input.size()));
        }
        // The text is trimmed rather than rejected, so the accepted part of a paste still goes in.
        return Acceptable;
    }

private:
    MenuTextBox* box_;
};

MenuTextBox::MenuTextBox(Filter filter, bool filterInserted, QWidget* parent)
    : QLineEdit(parent), filter_(std::move(filter))
{
    if (filterInserted)
        setValidator(new InsertedTextFilter(this));
    connect(this, &QLineEdit::textEdited, this, [this] {
        const QString now = text();
        // Clearing the flag as it is read keeps one insertion to one report.
        const bool refused = std::exchange(insertRefused_, false);
        // False when every inserted character was refused and the text is unchanged, so no
        // userEdited is emitted.
        const bool edited = now != shownText_;
        shownText_ = now;
        if (refused)
            emit characterRefused();
        if (edited)
            emit userEdited(now);
    });
}

int MenuTextBox::characterCode(QChar character, const std::string& marketCode)
{
    return SingleByteCode(character, DocumentTextEncoding(marketCode));
}

// shownText_ is set before setText so that any validator pass sees nothing inserted. It is read
// back afterwards so the baseline matches what the box holds.
void MenuTextBox::showText(const QString& text)
{
    shownText_ = text;
    setText(text);
    shownText_ = this->text();
}

QString MenuTextBox::filtered(const QString& text, bool& refused) const
{
    refused = false;
    QString kept;
    for (const QChar character : text) {
        const int code = characterCode(character, market_);
        const FilteredCharacter key = filter_(code);
        // An accepted result below 32 is dropped, as is any verdict other than Accept or Refuse,
        // without a report.
        if (key.verdict == CharacterVerdict::Accept && key.character >= 32)
            kept += key.character == code ? character : QChar(key.character);
        else if (key.verdict == CharacterVerdict::Refuse)
            refused = true;
    }
    return kept;
}

void MenuTextBox::keyPressEvent(QKeyEvent* event)
{
    const int code = KeyCode(*event, market_);
    if (code == kNotACharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const FilteredCharacter key = filter_(code);
    // The key is consumed so it does not reach the parent; only a Refuse verdict is reported.
    if (key.verdict != CharacterVerdict::Accept) {
        event->accept();
        if (key.verdict == CharacterVerdict::Refuse)
            emit characterRefused();
        return;
    }
    if (key.character == code) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The same key is replayed with the filter's character as its text, for example in upper case,
    // and its acceptance is copied back.
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(QChar(key.character)),
                      event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&changed);
    event->setAccepted(changed.isAccepted());
}

}  // namespace larkspur
