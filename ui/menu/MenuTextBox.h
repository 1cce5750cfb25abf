#pragma once
// A text box of the menu page whose characters pass a filter: each typed key (a refused one is
// dropped and reported, an accepted one may go in changed, e.g. in upper case), and, where the box
// asks for it, every text inserted by paste, drop, undo or an input method, which keeps only the
// characters the filter accepts.
#include <QLineEdit>
#include <functional>

#include "model/menu/MenuKeyFilters.h"

namespace larkspur {

class MenuTextBox : public QLineEdit {
    Q_OBJECT
public:
    // `filter` judges one character given as its code (ASCII, else its byte in the document's
    // encoding, -1 when it has none); `filterInserted` applies it to inserted text as well.
    using Filter = std::function<FilteredCharacter(int code)>;
    MenuTextBox(Filter filter, bool filterInserted, QWidget* parent = nullptr);

    // The code the filter sees for a character in the market's encoding.
    static int characterCode(QChar character, const std::string& marketCode);
    void setMarket(const std::string& marketCode) { market_ = marketCode; }

    // Shows a stored text as it is: no filter, no userEdited.
    void showText(const QString& text);

signals:
    // The user changed the text (typed, deleted, pasted...).
    void userEdited(const QString& text);
    // A typed character, or some of an inserted text, was refused (once per key or insertion).
    void characterRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class InsertedTextFilter;
    // What remains of inserted text once the filter has had its say; `refused` when it refused any.
    QString filtered(const QString& text, bool& refused) const;

    Filter filter_;
    std::string market_;
    QString shownText_;           // the text as it stood before the change being made
    bool insertRefused_ = false;  // the filter refused part of an insertion not yet reported
};

}  // namespace larkspur
