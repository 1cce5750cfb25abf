#include "ui/memory/SortDialog.h"

#include "model/document/Document.h"
#include "model/memory/ChannelSort.h"

#include <QPushButton>
#include <QRadioButton>

namespace larkspur {

SortDialog::SortDialog(Document& doc, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      doc_(doc),
      radioButton1_(new QRadioButton(QStringLiteral("Rx Frequency"), this)),
      radioButton2_(new QRadioButton(QStringLiteral("Memory Name"), this)),
      button1_(new QPushButton(QStringLiteral("&Sort"), this)),
      button2_(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("SortForm"));
    setWindowTitle(QStringLiteral("Memory Channel Sort"));
    setModal(true);
    QFont formFont = font();
    formFont.setFamily(QStringLiteral("Times New Roman"));
    setFont(formFont);
    setFixedSize(186, 96);

    radioButton1_->setObjectName(QStringLiteral("RadioButton1"));
    radioButton2_->setObjectName(QStringLiteral("RadioButton2"));
    button1_->setObjectName(QStringLiteral("Button1"));
    button2_->setObjectName(QStringLiteral("Button2"));
    radioButton1_->setGeometry(12, 20, 96, 20);
    radioButton2_->setGeometry(12, 56, 96, 20);
    button1_->setGeometry(112, 16, 65, 25);
    button2_->setGeometry(112, 56, 65, 25);
    button1_->setDefault(true);
    // The choice stays as it was left between openings; the first time it is the frequency.
    radioButton1_->setChecked(true);

    connect(button1_, &QPushButton::clicked, this, &SortDialog::Button1Click);
    connect(button2_, &QPushButton::clicked, this, &QDialog::reject);
}

void SortDialog::Button1Click()
{
    SortChannels(doc_, radioButton2_->isChecked() ? SortKey::MemoryName : SortKey::RxFrequency);
    accept();
}

}  // namespace larkspur
