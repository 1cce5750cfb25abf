/*
 * Dialog for picking the program's language. Its combo box holds "System" and each program
 * language under its native name, and every item carries the language code as its data.
 * switchLanguage selects the stored setting, runs the dialog modally, and on OK saves a changed
 * choice and tells the user it applies from the next start.
 */
#include "ui/main/LanguageDialog.h"

#include "link/language/LanguageChoice.h"
#include "ui/common/ModalRunner.h"
#include "ui/common/ProgramLanguage.h"
#include "ui/common/Prompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace larkspur {

// The combo box is created in the initializer with the dialog as its parent, so it exists before
// the items are added.
LanguageDialog::LanguageDialog(QWidget* parent) : QDialog(parent), languageBox_(new QComboBox(this))
{
    setObjectName(QStringLiteral("LanguageForm"));
    setWindowTitle(tr("Switch Application Language"));
    languageBox_->setObjectName(QStringLiteral("LanguageBox"));
    // Each language in its own words, so that a user lost in a foreign one finds their own.
    languageBox_->addItem(tr("System"), kSystemLanguage);
    for (const QString& language : ProgramLanguages())
        languageBox_->addItem(NativeLanguageName(language), language);

    auto* label = new QLabel(tr("&Language of LARKSPUR:"), this);
    label->setBuddy(languageBox_);
    auto* form = new QFormLayout;
    form->addRow(label, languageBox_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The OK button is kept so that okButton() can hand it out; the button box itself is not
    // stored.
    okButton_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void LanguageDialog::switchLanguage()
{
    const QString stored = LoadLanguageSetting();
    // findData gives -1 when the stored value matches no item, and qMax turns that into index 0,
    // the "System" entry.
    languageBox_->setCurrentIndex(qMax(0, languageBox_->findData(stored)));
    if (RunModal(*this) != QDialog::Accepted)
        return;
    const QString chosen = languageBox_->currentData().toString();
    // Picking the language already stored saves nothing and shows no message; Cancel returns
    // earlier still.
    if (chosen == stored)
        return;
    // The new code is only saved here; the program's running language stays as it is, which is
    // what the message tells the user.
    SaveLanguageSetting(chosen);
    CurrentPrompts().inform(tr("LARKSPUR speaks the chosen language from its next start on."));
}

}  // namespace larkspur
