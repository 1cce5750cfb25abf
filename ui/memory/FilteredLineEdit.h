#pragma once
// A line edit that takes only the characters its rule lets through, whether they are typed, pasted
// (keyboard, context menu, middle click), dropped or committed by an input method. The channel
// editor's frequency, offset, number and name boxes are made of it.
#include <QClipboard>
#include <QLineEdit>
#include <functional>

#include "model/memory/EditorKeyFilters.h"

namespace larkspur {

class FilteredLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using Rule = std::function<KeyVerdict(int code)>;

    FilteredLineEdit(Rule rule, QWidget* parent = nullptr);

    // The code the rules see for a character: ASCII as it is, any other character as its
    // Windows-1252 byte, kNoSingleByte for one that has none.
    static int characterCode(QChar character);

signals:
    void enterPressed();
    // A typed character, or some of an inserted text, was refused (once per key or insertion).
    void characterRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // The characters of `text` the box takes; `refused` tells whether the rule refused any.
    QString filtered(const QString& text, bool& refused) const;
    void insertFiltered(const QString& text);
    void pasteFiltered(QClipboard::Mode mode);

    Rule rule_;
};

}  // namespace larkspur
