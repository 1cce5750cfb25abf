#pragma once
// What the read and the write windows share: a small modal window with a line of text, a progress bar
// and "Cancel", which runs the model's transfer engine through the link layer's runner on a copy of the
// document (its own, which a read fills) and closes itself when the transfer ends. There is no close box:
// Cancel is the only way out, and Esc or the window manager's close act as Cancel.
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

#include "link/transfer/TransferRunner.h"
#include "model/document/Document.h"
#include "model/radio/TransferIo.h"
#include "model/radio/TransferMode.h"
#include "model/radio/TransferSummary.h"

#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace larkspur {

class TransferEngine;

class TransferWindow : public QDialog {
    Q_OBJECT
public:
    // The port ("COM1", "\\.\COM12") and speed ("9600bps") names a transfer starts with.
    struct LinkChoice {
        QString portName;
        QString speedName;
    };
    using LinkSource = std::function<LinkChoice()>;

    ~TransferWindow() override;

    // Asked each time the window is shown; by default the stored settings.
    void setLinkSource(LinkSource source) { linkSource_ = std::move(source); }
    // The port and speed the next transfer would start with.
    LinkChoice link() const;

    // The next showing runs the transfer of what `mode` names on a copy of `doc`.
    void prepare(const Document& doc, TransferMode mode);
    // Prepares the transfer and shows the window modally; returns when the window closed.
    int transfer(const Document& doc, TransferMode mode);
    // The document the transfer works on: after a read, what the radio gave (and what the document
    // held where the read did not reach).
    Document& document() { return doc_; }
    TransferMode mode() const { return mode_; }

    TransferRunner& runner() { return runner_; }
    QLabel* messageLabel() const { return messageLabel_; }       // objectName "Label1"
    QProgressBar* progressBar() const { return progressBar_; }   // objectName "ProgressBar1"
    QPushButton* cancelButton() const { return cancelButton_; }  // objectName "Button1"
    // How the last transfer ended (Running while one goes on).
    TransferResult result() const { return result_; }
    // What the last transfer did and how long it took ("Read All: 300 channels, both menus, 38.6 s"),
    // or how it ended; empty before the first one ends.
    QString summary() const { return summary_; }

protected:
    TransferWindow(const QString& caption, const QString& text, const QString& layoutName, QWidget* parent);
    // The engine of this window, made once with the window on document().
    void setEngine(std::unique_ptr<TransferEngine> engine);
    void setDirection(TransferDirection direction) { direction_ = direction; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public:
    // Esc: Cancel.
    void reject() override;

private:
    void start();
    void finish(TransferResult result);

    Document doc_;
    TransferMode mode_ = TransferMode::All;
    TransferRunner runner_;
    std::unique_ptr<TransferEngine> engine_;
    LinkSource linkSource_;
    QLabel* messageLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    TransferResult result_ = TransferResult::Running;
    TransferDirection direction_ = TransferDirection::Read;
    QElapsedTimer clock_;
    QString summary_;
    bool started_ = false;
};

}  // namespace larkspur
