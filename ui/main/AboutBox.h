#pragma once
// The about window of Help > About.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace larkspur {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The controls, each under the name of the window layout as its objectName().
    QFrame* panel() const { return panel_; }                        // objectName "Panel1"
    QLabel* iconLabel() const { return iconLabel_; }                // ProgramIcon
    QLabel* productNameLabel() const { return productNameLabel_; }  // ProductName
    QLabel* versionLabel() const { return versionLabel_; }          // Version
    QLabel* noticeLabel() const { return noticeLabel_; }            // Notice
    QPushButton* okButton() const { return okButton_; }             // OKButton

protected:
    // The icon is drawn for the screen the window opens on, sharp at any scale.
    void showEvent(QShowEvent* event) override;

private:
    QFrame* panel_;
    QLabel* iconLabel_;
    QLabel* productNameLabel_;
    QLabel* versionLabel_;
    QLabel* noticeLabel_;
    QPushButton* okButton_;
};

}  // namespace larkspur
