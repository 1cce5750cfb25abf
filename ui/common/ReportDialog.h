#pragma once
// A report of many lines: a summary, the lines in a read-only box that can be scrolled, selected and
// copied, and a button that copies them all. Before a command goes on (the rows of a channel list
// that were refused or changed) it has OK and Cancel; as a plain report (the differences between two
// documents) only Close. Reached through the prompts only.
#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace larkspur {

enum class ReportUse {
    ConfirmImport,    // "Refused rows and warnings", OK and Cancel
    ShowDifferences,  // "Differences", Close; "No differences." when there are none
    ShowKeptValues,   // "Channels that kept their own values", Close
};

class ReportDialog : public QDialog {
    Q_OBJECT
public:
    ReportDialog(const QString& summary, const QStringList& lines, ReportUse use = ReportUse::ConfirmImport,
                 QWidget* parent = nullptr);

    QPlainTextEdit* reportBox() const { return reportBox_; }
    QPushButton* copyButton() const { return copyButton_; }

private:
    QLabel* summaryLabel_ = nullptr;
    QPlainTextEdit* reportBox_ = nullptr;
    QPushButton* copyButton_ = nullptr;
};

}  // namespace larkspur
