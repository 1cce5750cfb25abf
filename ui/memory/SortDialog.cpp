/*
 * Builds the fixed-size modal Memory Channel Sort dialog with two radio buttons for the key and
 * Sort and Cancel buttons. Only Sort changes the document: it reads the checked button, applies
 * SortChannels through the session as one SortStep, then accepts. Cancel rejects and leaves the
 * document as it was.
 */
#include "ui/memory/SortDialog.h"

#include "model/edit/ChannelSort.h"
#include "model/session/DocumentSession.h"
#include "ui/common/ProgramFonts.h"

#include <QPushButton>
#include <QRadioButton>

namespace larkspur {

SortDialog::SortDialog(DocumentSession& session, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      session_(session), rxFrequencyButton_(new QRadioButton(tr("Rx Frequency"), this)),
      memoryNameButton_(new QRadioButton(tr("Memory Name"), this)),
      sortButton_(new QPushButton(tr("&Sort"), this)), cancelButton_(new QPushButton(tr("&Cancel"), this))
{
    setObjectName(QStringLiteral("SortForm"));
    setWindowTitle(tr("Memory Channel Sort"));
    setModal(true);
    QFont formFont = font();
    UseSerifFace(formFont);
    setFont(formFont);
    // Controls are placed by fixed pixel coordinates inside this 186 by 96 area.
    setFixedSize(186, 96);

    rxFrequencyButton_->setObjectName(QStringLiteral("RadioButton1"));
    memoryNameButton_->setObjectName(QStringLiteral("RadioButton2"));
    sortButton_->setObjectName(QStringLiteral("Button1"));
    cancelButton_->setObjectName(QStringLiteral("Button2"));
    rxFrequencyButton_->setGeometry(12, 20, 96, 20);
    memoryNameButton_->setGeometry(12, 56, 96, 20);
    sortButton_->setGeometry(112, 16, 65, 25);
    cancelButton_->setGeometry(112, 56, 65, 25);
    sortButton_->setDefault(true);
    // The choice stays as it was left between openings; the first time it is the frequency.
    rxFrequencyButton_->setChecked(true);

    connect(sortButton_, &QPushButton::clicked, this, &SortDialog::sort);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void SortDialog::sort()
{
    // Memory name is chosen only when its button is checked; in any other case the frequency is
    // used.
    const SortKey key = memoryNameButton_->isChecked() ? SortKey::MemoryName : SortKey::RxFrequency;
    // A Cancel or close never reaches this, so the document changes only through Sort.
    session_.Apply(SortStep(), [key](Document& doc) { SortChannels(doc, key); });
    // The sort runs before accept, so exec() returns Accepted only after it has been applied.
    accept();
}

}  // namespace larkspur
