#pragma once
// A report of many lines: a summary, the lines in a read-only box that can be scrolled, selected and
// copied, and a button that copies them all. Before a command goes on (the rows of a channel list
// that were refused or changed) it has OK and Cancel; as a plain report (the differences between two
// documents) only Close. Before an import it can offer a choice above the summary (where the list's
// channels land), and shows the report of the choice made. Reached through the prompts only.
#include <QDialog>
#include <QStringList>
#include <functional>

#include "ui/common/Prompts.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace larkspur {

enum class ReportUse {
    ConfirmImport,    // "Replaced channels, refused rows and warnings", OK and Cancel
    ShowDifferences,  // "Differences", Close; "No differences." when there are none
    ShowKeptValues,   // "Channels that kept their own values", Close
};

class ReportDialog : public QDialog {
    Q_OBJECT
public:
    ReportDialog(const QString& summary, const QStringList& lines, ReportUse use = ReportUse::ConfirmImport,
                 QWidget* parent = nullptr);

    // The choice above the summary: `label` for the box of `choices`, `chosen` first; each choice
    // shows what `reportFor` words for it.
    void offerChoice(const QString& label, const QStringList& choices, int chosen,
                     std::function<ReportContent(int)> reportFor);
    int choice() const;

    QComboBox* choiceBox() const { return choiceBox_; }
    QLabel* summaryLabel() const { return summaryLabel_; }
    QPlainTextEdit* reportBox() const { return reportBox_; }
    QPushButton* copyButton() const { return copyButton_; }
    QPushButton* okButton() const { return okButton_; }

private:
    void showContent(const ReportContent& content);

    QString noLines_;
    QStringList lines_;
    QLabel* summaryLabel_ = nullptr;
    QComboBox* choiceBox_ = nullptr;
    QPlainTextEdit* reportBox_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    std::function<ReportContent(int)> reportFor_;
};

}  // namespace larkspur
