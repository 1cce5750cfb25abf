#pragma once
// Help > "Switch Application Language...": picks the language the program speaks from its next start
// on, one of its five or "System" (the desktop's), and keeps the choice in the settings.
#include <QDialog>

class QComboBox;
class QPushButton;

namespace larkspur {

class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget* parent = nullptr);

    QComboBox* languageBox() const { return languageBox_; }  // "System", "English", "Español" ...
    QPushButton* okButton() const { return okButton_; }

    // Shows the dialog with the stored choice selected; on OK stores the new choice and says when it
    // takes effect.
    void switchLanguage();

private:
    QComboBox* languageBox_;
    QPushButton* okButton_;
};

}  // namespace larkspur
