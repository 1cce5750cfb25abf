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
    void SetDisplayTime(int milliseconds) { displayTime_ = milliseconds; }
    int DisplayTime() const { return displayTime_; }

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QTimer* Timer1;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Timer1Timer();
    int displayTime_ = kDisplayMilliseconds;
};

}  // namespace larkspur
