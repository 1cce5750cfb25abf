#pragma once
// The splash window, shown once while the main window is first shown; it closes itself after two
// seconds or earlier by its close box.
#include <QDialog>

class QLabel;
class QTimer;

namespace larkspur {

class SplashScreen : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDisplayMilliseconds = 2000;

    explicit SplashScreen(QWidget* parent = nullptr);

    // How long the splash stays; tests shorten it.
    void setDisplayTime(int milliseconds) { displayTime_ = milliseconds; }
    int displayTime() const { return displayTime_; }

    // The controls, each under the name of the window layout as its objectName().
    QLabel* logo() const { return logo_; }                  // objectName "Image1"
    QLabel* titleLabel() const { return titleLabel_; }      // objectName "Label1"
    QLabel* productLabel() const { return productLabel_; }  // objectName "Label2"
    QLabel* noticeLabel() const { return noticeLabel_; }    // objectName "Label3"
    QTimer* closeTimer() const { return closeTimer_; }      // objectName "Timer1"

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* logo_;
    QLabel* titleLabel_;
    QLabel* productLabel_;
    QLabel* noticeLabel_;
    QTimer* closeTimer_;
    int displayTime_ = kDisplayMilliseconds;
};

}  // namespace larkspur
