#include "ui/main/RegionDialog.h"

#include "ui/main/WindowPlacement.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace larkspur {

RegionDialog::RegionDialog(QWidget* parent)
    : QDialog(parent, FixedDialogFlags())
{
    setObjectName(QStringLiteral("SetupForm"));
    setWindowTitle(QStringLiteral("LARKSPUR"));
    auto place = [this](QWidget* control, const char* name, int y, int width, int height) {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(10, y, width, height);
    };
    RadioButton1 = new QRadioButton(QStringLiteral("RQ-880/D880 (The Americas)"), this);
    RadioButton2 = new QRadioButton(QStringLiteral("RQ-880/D880 (Europe)"), this);
    RadioButton3 = new QRadioButton(QStringLiteral("RQ-880/D880 (Spain)"), this);
    RadioButton4 = new QRadioButton(QStringLiteral("RQ-880 (Japan)"), this);
    CheckBox1 = new QCheckBox(QStringLiteral("1200MHz Unit"), this);
    place(RadioButton1, "RadioButton1", 8, 205, 17);
    place(RadioButton2, "RadioButton2", 28, 205, 17);
    place(RadioButton3, "RadioButton3", 48, 205, 17);
    place(RadioButton4, "RadioButton4", 68, 205, 17);
    place(CheckBox1, "CheckBox1", 88, 205, 17);
    RadioButton1->setChecked(true);

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(85, 109, 60, 20);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);

    FixAndCentre(*this, QSize(222, 140));
}

RegionChoice RegionDialog::Choice() const
{
    RegionChoice choice;
    if (RadioButton1->isChecked())
        choice.radioType = "600";
    else if (RadioButton2->isChecked())
        choice.radioType = "E20";
    else if (RadioButton3->isChecked())
        choice.radioType = "E10";
    else
        choice.radioType = "F82";
    choice.unit1200 = CheckBox1->isChecked();
    return choice;
}

}  // namespace larkspur
