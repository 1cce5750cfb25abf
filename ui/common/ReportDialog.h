#pragma once
// A report of many lines before a command goes on (the rows of a channel list that were refused or
// changed): a summary, the lines in a read-only box that can be scrolled, selected and copied, a
// button that copies them all, and OK or Cancel. Reached through the prompts only.
#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace larkspur {

class ReportDialog : public QDialog {
    Q_OBJECT
public:
    ReportDialog(const QString& summary, const QStringList& lines, QWidget* parent = nullptr);

    QPlainTextEdit* reportBox() const { return reportBox_; }
    QPushButton* copyButton() const { return copyButton_; }

private:
    QLabel* summaryLabel_ = nullptr;
    QPlainTextEdit* reportBox_ = nullptr;
    QPushButton* copyButton_ = nullptr;
};

}  // namespace larkspur
