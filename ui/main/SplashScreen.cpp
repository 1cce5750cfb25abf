#include "ui/main/SplashScreen.h"

#include "ui/main/Artwork.h"
#include "ui/main/Notice.h"
#include "ui/main/WindowPlacement.h"

#include <QLabel>
#include <QTimer>

namespace larkspur {
namespace {

QLabel* WhiteLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                   int pixelSize, bool bold, const QString& family)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setGeometry(geometry);
    return label;
}

}  // namespace

SplashScreen::SplashScreen(QWidget* parent)
    : QDialog(parent, FixedDialogFlags())
{
    setObjectName(QStringLiteral("WelcomeForm"));
    setWindowTitle(QStringLiteral("Welcome"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(28, 8, 330, 44);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(LogoPixmap());

    const QString serif = QStringLiteral("Times New Roman");
    Label1 = WhiteLabel(this, "Label1", QStringLiteral("LARKSPUR"), QRect(149, 64, 87, 18), 16, true, serif);
    Label2 = WhiteLabel(this, "Label2", QStringLiteral("Chanwright for the RQ-880(X)/D880"),
                        QRect(13, 92, 364, 17), 16, true, serif);
    Label3 = WhiteLabel(this, "Label3", MakerNotice(), QRect(88, 120, 272, 15), 12, false,
                        QStringLiteral("Courier New"));
    QFont fixed = Label3->font();
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    Label3->setFont(fixed);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &SplashScreen::Timer1Timer);

    FixAndCentre(*this, QSize(373, 138));
}

void SplashScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Timer1->start(displayTime_);
}

void SplashScreen::Timer1Timer() { accept(); }

void SplashScreen::done(int result)
{
    // Closed early by its close box: the timer must not fire into a later showing.
    Timer1->stop();
    QDialog::done(result);
}

}  // namespace larkspur
