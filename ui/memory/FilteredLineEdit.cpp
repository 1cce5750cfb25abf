/*
 * Filters every way text can enter a QLineEdit through one rule that maps a character code to a
 * KeyVerdict. Typed keys become a code in KeyCode, and keyPressEvent acts on the verdict. Pasted,
 * dropped and input-method text goes character by character through filtered, which keeps the
 * insertable characters and notes any refusal. insertFiltered and inputMethodEvent then insert
 * what was kept and emit characterRefused at most once per insertion. Codes come from
 * characterCode, so the rule sees Windows-1252 bytes.
 */
#include "ui/memory/FilteredLineEdit.h"

#include "link/text/DocumentText.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace larkspur {

namespace {

// A sentinel outside the codes the rule is given; keyPressEvent hands such keys to QLineEdit or to
// the paste and composed-text paths instead of the rule.
constexpr int kNotACharacter = -2;

// The character a key gives, as the rules count it: backspace, Enter and Esc by their codes, Ctrl
// with a letter as its control code (Ctrl+V is 22), a typed character by characterCode. Keys that
// type nothing (arrows, Delete, Tab) are no character at all.
int KeyCode(const QKeyEvent& event)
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
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl with a letter maps A to 1 through Z to 26, so Ctrl+C gives 3. AltGr arrives as
    // Ctrl+Alt, so keys with Alt as well are left to their typed text.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && event.key() >= Qt::Key_A &&
        event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    // Dead keys and composed sequences can give several characters at once; those are not one
    // code, and keyPressEvent inserts them through the filter instead.
    if (text.size() != 1)
        return kNotACharacter;
    return FilteredLineEdit::characterCode(text.front());
}

}  // namespace

FilteredLineEdit::FilteredLineEdit(Rule rule, QWidget* parent) : QLineEdit(parent), rule_(std::move(rule)) {}

int FilteredLineEdit::characterCode(QChar character) { return SingleByteCode(character, "windows-1252"); }

void FilteredLineEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const int code = KeyCode(*event);
    if (code == kNotACharacter) {
        // Ctrl+V already arrives as code 22 and goes to the rule; this branch catches the paste
        // keys that type no character.
        if (event->matches(QKeySequence::Paste)) {  // Shift+Insert
            pasteFiltered(QClipboard::Clipboard);
            event->accept();
        } else if (text.size() > 1) {  // a composed sequence
            insertFiltered(text);
            event->accept();
        } else {
            QLineEdit::keyPressEvent(event);
        }
        return;
    }
    switch (rule_(code)) {
    // Only Pass lets QLineEdit see the key; every other verdict accepts the event here, so the
    // base class never inserts the character.
    case KeyVerdict::Pass: QLineEdit::keyPressEvent(event); return;
    case KeyVerdict::Enter: emit enterPressed(); break;
    case KeyVerdict::Discard: break;
    case KeyVerdict::Refuse: emit characterRefused(); break;
    }
    event->accept();
}

QString FilteredLineEdit::filtered(const QString& text, bool& refused) const
{
    refused = false;
    QString kept;
    for (const QChar character : text) {
        const int code = characterCode(character);
        // Characters that are neither insertable nor refused, such as a Discard verdict, are
        // dropped without a notice.
        const KeyVerdict verdict = rule_(code);
        if (InsertableCharacter(verdict, code))
            kept += character;
        else if (verdict == KeyVerdict::Refuse)
            refused = true;
    }
    return kept;
}

void FilteredLineEdit::insertFiltered(const QString& text)
{
    // A read-only box takes nothing, and it shows no refusal notice either.
    if (isReadOnly())
        return;
    bool refused = false;
    const QString kept = filtered(text, refused);
    if (!kept.isEmpty())
        insert(kept);
    if (refused)
        emit characterRefused();
}

void FilteredLineEdit::pasteFiltered(QClipboard::Mode mode)
{
    insertFiltered(QApplication::clipboard()->text(mode));
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // popup does not block, so the menu deletes itself when it closes instead of being deleted
    // here.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Paste goes through the filter like typing does.
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        // The standard action's own connection would paste unfiltered. It is cut so that only the
        // filtered paste runs.
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteFiltered(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X selection.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        // insert replaces any selected text, so the selection is cleared first and the X selection
        // is inserted at the cursor instead of over it.
        deselect();
        pasteFiltered(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FilteredLineEdit::dropEvent(QDropEvent* event)
{
    // Text moved inside the box has passed the filter already.
    if (event->source() == this) {
        QLineEdit::dropEvent(event);
        return;
    }
    if (!event->mimeData()->hasText() || isReadOnly()) {
        event->ignore();
        return;
    }
    // The text goes where it was dropped. CopyAction leaves the dragged text in its source, since
    // only a filtered part may arrive here.
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    event->setDropAction(Qt::CopyAction);
    event->accept();
    insertFiltered(event->mimeData()->text());
    setFocus(Qt::MouseFocusReason);
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    bool refused = false;
    // Preedit text and its attributes pass as they are; only the committed string is filtered,
    // with the same replacement range.
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(filtered(event->commitString(), refused), event->replacementStart(),
                         event->replacementLength());
    QLineEdit::inputMethodEvent(&kept);
    if (refused)
        emit characterRefused();
}

}  // namespace larkspur
