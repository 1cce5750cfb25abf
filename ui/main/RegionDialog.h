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

    // The choice as the controls stand, whether the window was closed by OK or by its close box.
    RegionChoice Choice() const;

    QRadioButton* RadioButton1;  // "RQ-880/D880 (The Americas)", radio type "600"
    QRadioButton* RadioButton2;  // "RQ-880/D880 (Europe)", "E20"
    QRadioButton* RadioButton3;  // "RQ-880/D880 (Spain)", "E10"
    QRadioButton* RadioButton4;  // "RQ-880 (Japan)", "F82"
    QCheckBox* CheckBox1;        // "1200MHz Unit"
    QPushButton* OK;
};

}  // namespace larkspur
