/*
 * A fixed-size dialog where the user picks the radio's market and whether the 1200 MHz unit is
 * fitted. One region button is checked in advance from the desktop locale, and `choice` reads the
 * buttons back after the dialog closes.
 */
#include "ui/main/RegionDialog.h"

#include "ui/common/WindowPlacement.h"
#include "link/language/LanguageChoice.h"
#include "model/radiotype/LocaleRegion.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace larkspur {

RegionDialog::RegionDialog(QWidget* parent) : QDialog(parent, FixedDialogFlags())
{
    setObjectName(QStringLiteral("SetupForm"));
    setWindowTitle(QStringLiteral("LARKSPUR"));
    // Every control sits at x = 10, and the rows are 20 pixels apart, from y = 8 to y = 88.
    auto place = [this](QWidget* control, const char* name, int y, int width, int height) {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(10, y, width, height);
    };
    americasButton_ = new QRadioButton(tr("RQ-880/D880 (The Americas)"), this);
    europeButton_ = new QRadioButton(tr("RQ-880/D880 (Europe)"), this);
    spainButton_ = new QRadioButton(tr("RQ-880/D880 (Spain)"), this);
    japanButton_ = new QRadioButton(tr("RQ-880 (Japan)"), this);
    unitCheckBox_ = new QCheckBox(tr("1200MHz Unit"), this);
    place(americasButton_, "RadioButton1", 8, 205, 17);
    place(europeButton_, "RadioButton2", 28, 205, 17);
    place(spainButton_, "RadioButton3", 48, 205, 17);
    place(japanButton_, "RadioButton4", 68, 205, 17);
    place(unitCheckBox_, "CheckBox1", 88, 205, 17);
    // The market of the desktop's locale comes first: Spain for Spanish in Spain, and so on.
    switch (RegionForLocale(DesktopLocaleName(ProcessEnvironment()).toStdString())) {
    case Region::Europe: europeButton_->setChecked(true); break;
    case Region::Spain: spainButton_->setChecked(true); break;
    case Region::Japan: japanButton_->setChecked(true); break;
    case Region::Americas: americasButton_->setChecked(true); break;
    }

    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("OK"));
    okButton_->setGeometry(85, 109, 60, 20);
    // The OK button is the default button, so pressing Enter accepts the dialog.
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    FixAndCentre(*this, QSize(222, 140));
}

RegionChoice RegionDialog::choice() const
{
    RegionChoice choice;
    // Japan is the result whenever none of the other three buttons is checked.
    if (americasButton_->isChecked())
        choice.region = Region::Americas;
    else if (europeButton_->isChecked())
        choice.region = Region::Europe;
    else if (spainButton_->isChecked())
        choice.region = Region::Spain;
    else
        choice.region = Region::Japan;
    // The check box starts unchecked, so the unit is off unless the user ticks it.
    choice.unit1200 = unitCheckBox_->isChecked();
    return choice;
}

}  // namespace larkspur
