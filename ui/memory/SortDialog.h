#pragma once
// The "Memory Channel Sort" dialog (SortDialog): sorts the regular channels by receive frequency or
// by memory name. exec() returns Accepted when it sorted; the caller then refreshes the grid.
#include <QDialog>

class QRadioButton;
class QPushButton;

namespace larkspur {

class Document;

class SortDialog : public QDialog {
    Q_OBJECT
public:
    explicit SortDialog(Document& doc, QWidget* parent = nullptr);

    QRadioButton* RadioButton1() const { return radioButton1_; }  // "Rx Frequency"
    QRadioButton* RadioButton2() const { return radioButton2_; }  // "Memory Name"
    QPushButton* Button1() const { return button1_; }             // "&Sort"
    QPushButton* Button2() const { return button2_; }             // "&Cancel"

private:
    void Button1Click();

    Document& doc_;
    QRadioButton* radioButton1_;
    QRadioButton* radioButton2_;
    QPushButton* button1_;
    QPushButton* button2_;
};

}  // namespace larkspur
