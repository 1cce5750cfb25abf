#pragma once
// The about window of Help > About.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace larkspur {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Notice;
    QPushButton* OKButton;
};

}  // namespace larkspur
