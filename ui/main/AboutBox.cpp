#include "ui/main/AboutBox.h"

#include "ui/main/Artwork.h"
#include "ui/main/Notice.h"
#include "ui/main/WindowPlacement.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace larkspur {

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, FixedDialogFlags())
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About LARKSPUR"));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(12);
    setFont(font);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setGeometry(8, 8, 337, 113);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(15, 24, 36, 28);
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setPixmap(ProgramIconPixmap(QSize(28, 28)));

    auto label = [this](const char* name, const QString& text, int x, int y) {
        auto* l = new QLabel(text, Panel1);
        l->setObjectName(QString::fromLatin1(name));
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    ProductName = label("ProductName", QStringLiteral("Chanwright for the RQ-880(X)/D880"), 65, 16);
    Version = label("Version", QStringLiteral("Version 1.00"), 65, 40);
    Notice = label("Notice", MakerNotice(), 52, 80);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(139, 131, 75, 25);
    OKButton->setDefault(true);
    OKButton->setAutoDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    FixAndCentre(*this, QSize(353, 164));
}

}  // namespace larkspur
