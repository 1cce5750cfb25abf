#pragma once
// The "Find Channel" dialog (FindForm): the text to look for, a part of a memory name or a frequency
// typed as in the channel editor. Find Next and Find Previous search again with the text kept here.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace larkspur {

class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(QWidget* parent = nullptr);

    // What was typed when the user chose Find Next; kept between openings.
    QString text() const;
    QLineEdit* textEdit() const { return textEdit_; }            // "Edit1"
    QPushButton* findButton() const { return findButton_; }      // "Button1"
    QPushButton* cancelButton() const { return cancelButton_; }  // "Button2"

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* textEdit_;
    QPushButton* findButton_;
    QPushButton* cancelButton_;
};

}  // namespace larkspur
