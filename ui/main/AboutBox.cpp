/*
 * A fixed 353 by 164 about box, whose panel, icon, labels and OK button are placed at set
 * positions. The serif font at 12 pixels is set on the dialog before its children are made, and
 * each label sizes itself to its text. The icon's pixmap is made at the device pixel ratio in the
 * constructor and made again when the box is shown, once the box stands on its screen.
 */
#include "ui/main/AboutBox.h"

#include "model/Version.h"
#include "ui/common/ProgramFonts.h"
#include "ui/main/Artwork.h"
#include "ui/main/Notice.h"
#include "ui/common/WindowPlacement.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace larkspur {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, FixedDialogFlags())
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About LARKSPUR"));
    // Set before the children are created, so each of them takes this font unless it sets its own.
    setFont(SerifFont(12));

    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setLineWidth(2);
    panel_->setGeometry(8, 8, 337, 113);

    iconLabel_ = new QLabel(panel_);
    iconLabel_->setObjectName(QStringLiteral("ProgramIcon"));
    iconLabel_->setGeometry(15, 24, 36, 28);
    iconLabel_->setAlignment(Qt::AlignCenter);
    iconLabel_->setPixmap(ProgramIcon().pixmap(QSize(28, 28), devicePixelRatio()));

    auto label = [this](const char* name, const QString& text, int x, int y) {
        auto* l = new QLabel(text, panel_);
        l->setObjectName(QString::fromLatin1(name));
        l->move(x, y);
        // The label's size follows its text, so longer translated texts are not cut off.
        l->adjustSize();
        return l;
    };
    productNameLabel_ = label("ProductName", ProductName(), 65, 16);
    versionLabel_ = label("Version", tr("Version %1").arg(QString::fromLatin1(kProgramVersion)), 65, 40);
    noticeLabel_ = label("Notice", MakerNotice(), 52, 80);

    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setGeometry(139, 131, 75, 25);
    okButton_->setDefault(true);
    // Enter presses OK, which accepts the dialog.
    okButton_->setAutoDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    FixAndCentre(*this, QSize(353, 164));
}

void AboutBox::showEvent(QShowEvent* event)
{
    // The ratio read here is that of the screen the box is shown on, which can differ from the one
    // read in the constructor.
    iconLabel_->setPixmap(ProgramIcon().pixmap(QSize(28, 28), devicePixelRatio()));
    QDialog::showEvent(event);
}

}  // namespace larkspur
