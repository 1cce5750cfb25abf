/*
 * Builds the fixed-size modal Find Channel dialog with a text box and Find Next and Cancel
 * buttons. Find Next accepts and Cancel rejects. The caller reads text() after exec() returns, and
 * each showing selects the kept text.
 */
#include "ui/memory/FindDialog.h"

#include "ui/common/ProgramFonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace larkspur {

// Only a title bar is shown: with CustomizeWindowHint and no close or minimize hints, Qt draws no
// such buttons.
FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      textEdit_(new QLineEdit(this)), findButton_(new QPushButton(tr("Find &Next"), this)),
      cancelButton_(new QPushButton(tr("&Cancel"), this))
{
    setObjectName(QStringLiteral("FindForm"));
    setWindowTitle(tr("Find Channel"));
    setModal(true);
    QFont formFont = font();
    UseSerifFace(formFont);
    setFont(formFont);
    // Widget positions below are fixed pixel coordinates within this 300 by 96 client area.
    setFixedSize(300, 96);

    auto* label = new QLabel(tr("Name or &frequency (MHz):"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setBuddy(textEdit_);
    label->setGeometry(12, 8, 200, 20);
    textEdit_->setObjectName(QStringLiteral("Edit1"));
    textEdit_->setGeometry(12, 30, 190, 24);
    findButton_->setObjectName(QStringLiteral("Button1"));
    cancelButton_->setObjectName(QStringLiteral("Button2"));
    findButton_->setGeometry(214, 29, 75, 25);
    cancelButton_->setGeometry(214, 62, 75, 25);
    // As the default button, Find Next is triggered by Enter in the text box.
    findButton_->setDefault(true);

    connect(findButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

QString FindDialog::text() const { return textEdit_->text(); }

void FindDialog::showEvent(QShowEvent* event)
{
    // Focus and selection are set after the base show, once the edit is visible and can take them.
    QDialog::showEvent(event);
    // The last search stays, selected, so that typing replaces it.
    textEdit_->selectAll();
    textEdit_->setFocus();
}

}  // namespace larkspur
