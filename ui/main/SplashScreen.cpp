#include "ui/main/SplashScreen.h"

#include "ui/main/Artwork.h"
#include "ui/main/Notice.h"
#include "ui/common/WindowPlacement.h"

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

SplashScreen::SplashScreen(QWidget* parent) : QDialog(parent, FixedDialogFlags())
{
    setObjectName(QStringLiteral("WelcomeForm"));
    setWindowTitle(QStringLiteral("Welcome"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("Image1"));
    logo_->setGeometry(28, 8, 330, 44);
    logo_->setAlignment(Qt::AlignCenter);
    logo_->setPixmap(LogoPixmap());

    const QString serif = QStringLiteral("Times New Roman");
    titleLabel_ =
        WhiteLabel(this, "Label1", QStringLiteral("LARKSPUR"), QRect(149, 64, 87, 18), 16, true, serif);
    productLabel_ = WhiteLabel(this, "Label2", QStringLiteral("Chanwright for the RQ-880(X)/D880"),
                               QRect(13, 92, 364, 17), 16, true, serif);
    noticeLabel_ = WhiteLabel(this, "Label3", MakerNotice(), QRect(88, 120, 272, 15), 12, false,
                              QStringLiteral("Courier New"));
    QFont fixed = noticeLabel_->font();
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    noticeLabel_->setFont(fixed);

    closeTimer_ = new QTimer(this);
    closeTimer_->setObjectName(QStringLiteral("Timer1"));
    closeTimer_->setSingleShot(true);
    connect(closeTimer_, &QTimer::timeout, this, &QDialog::accept);

    FixAndCentre(*this, QSize(373, 138));
}

void SplashScreen::showEvent(QShowEvent* event)
{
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
