#include "ui/main/SplashScreen.h"

#include "ui/main/Artwork.h"
#include "ui/common/ProgramFonts.h"
#include "ui/main/Notice.h"
#include "ui/common/WindowPlacement.h"

#include <QLabel>
#include <QTimer>

namespace larkspur {
namespace {

QLabel* WhiteLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                   const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // A text wider than its place (a longer translation, a wider stand-in face) grows the label about
    // its centre; the window keeps its size.
    const int missing = label->fontMetrics().horizontalAdvance(text) - geometry.width();
    label->setGeometry(missing > 0 ? geometry.adjusted(-(missing + 1) / 2, 0, missing / 2 + 1, 0) : geometry);
    return label;
}

}  // namespace

SplashScreen::SplashScreen(QWidget* parent) : QDialog(parent, FixedDialogFlags())
{
    setObjectName(QStringLiteral("WelcomeForm"));
    setWindowTitle(tr("Welcome"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("Image1"));
    logo_->setGeometry(28, 8, 330, 44);
    logo_->setAlignment(Qt::AlignCenter);
    logo_->setPixmap(LogoPixmap(devicePixelRatio()));

    QFont serif = SerifFont(16);
    serif.setBold(true);
    titleLabel_ = WhiteLabel(this, "Label1", QStringLiteral("LARKSPUR"), QRect(149, 64, 87, 18), serif);
    productLabel_ = WhiteLabel(this, "Label2", ProductName(), QRect(13, 92, 364, 17), serif);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setPixelSize(12);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    noticeLabel_ = WhiteLabel(this, "Label3", MakerNotice(), QRect(88, 120, 272, 15), fixed);

    closeTimer_ = new QTimer(this);
    closeTimer_->setObjectName(QStringLiteral("Timer1"));
    closeTimer_->setSingleShot(true);
    connect(closeTimer_, &QTimer::timeout, this, &QDialog::accept);

    FixAndCentre(*this, QSize(373, 138));
}

void SplashScreen::showEvent(QShowEvent* event)
{
    // The logo is drawn for the screen the window opens on, sharp at any scale.
    logo_->setPixmap(LogoPixmap(devicePixelRatio()));
    QDialog::showEvent(event);
    closeTimer_->start(displayTime_);
}

void SplashScreen::done(int result)
{
    // Closed early by its close box: the timer must not fire into a later showing.
    closeTimer_->stop();
    QDialog::done(result);
}

}  // namespace larkspur
