#pragma once
// The "Memory Channel Sort" dialog (SortDialog): sorts the regular channels by receive frequency or
// by memory name, as one edit of the document session. exec() returns Accepted when it sorted.
#include <QDialog>

class QRadioButton;
class QPushButton;

namespace larkspur {

class DocumentSession;

class SortDialog : public QDialog {
    Q_OBJECT
public:
    explicit SortDialog(DocumentSession& session, QWidget* parent = nullptr);

    QRadioButton* rxFrequencyButton() const { return rxFrequencyButton_; }  // "Rx Frequency"
    QRadioButton* memoryNameButton() const { return memoryNameButton_; }    // "Memory Name"
    QPushButton* sortButton() const { return sortButton_; }                 // "&Sort"
    QPushButton* cancelButton() const { return cancelButton_; }             // "&Cancel"

private:
    void sort();

    DocumentSession& session_;
    QRadioButton* rxFrequencyButton_;
    QRadioButton* memoryNameButton_;
    QPushButton* sortButton_;
    QPushButton* cancelButton_;
};

}  // namespace larkspur
