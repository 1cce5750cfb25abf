#pragma once
// The region window: on a first run it asks which market version of the radio is in use and whether
// the 1200 MHz band unit is fitted.
#include "link/settings/Settings.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace larkspur {

class RegionDialog : public QDialog {
    Q_OBJECT
public:
    explicit RegionDialog(QWidget* parent = nullptr);

    // The button chosen and the unit box as they stand, whether the window was closed by OK or by
    // its close box.
    RegionChoice choice() const;

    // The controls, each under the name of the window layout as its objectName().
    QRadioButton* americasButton() const { return americasButton_; }  // objectName "RadioButton1"
    QRadioButton* europeButton() const { return europeButton_; }      // objectName "RadioButton2"
    QRadioButton* spainButton() const { return spainButton_; }        // objectName "RadioButton3"
    QRadioButton* japanButton() const { return japanButton_; }        // objectName "RadioButton4"
    QCheckBox* unitCheckBox() const { return unitCheckBox_; }         // objectName "CheckBox1"
    QPushButton* okButton() const { return okButton_; }               // OK

private:
    QRadioButton* americasButton_;  // "RQ-880/D880 (The Americas)"
    QRadioButton* europeButton_;    // "RQ-880/D880 (Europe)"
    QRadioButton* spainButton_;     // "RQ-880/D880 (Spain)"
    QRadioButton* japanButton_;     // "RQ-880 (Japan)"
    QCheckBox* unitCheckBox_;       // "1200MHz Unit"
    QPushButton* okButton_;
};

}  // namespace larkspur
