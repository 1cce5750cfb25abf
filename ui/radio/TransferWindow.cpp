/*
 * Builds and drives the shared progress window. The constructor lays out the label, bar and Cancel
 * at fixed sizes, and wires the runner's progress and finished signals to the bar and to finish.
 * transfer stores a copy of the document and the mode through prepare, then runs the window
 * modally. The first showEvent queues start, which resets the bar and clock, resolves the port and
 * speed, and hands the engine to the runner. finish records the result and summary, clears
 * started_, and closes the window.
 */
#include "ui/radio/TransferWindow.h"

#include "link/settings/PortResolution.h"
#include "link/settings/Settings.h"
#include "link/text/ModelText.h"
#include "model/radio/TransferEngine.h"
#include "ui/common/ModalRunner.h"
#include "ui/common/Prompts.h"
#include "ui/common/ProgramFonts.h"
#include "ui/common/WindowPlacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace larkspur {
namespace {

// Fixed client size that the child geometries are placed within; 16-pixel side margins give a
// 186-wide label and bar.
constexpr int kClientWidth = 218;
constexpr int kClientHeight = 104;

// No close box and no system menu: only a caption.
Qt::WindowFlags ProgressWindowFlags() { return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint; }

}  // namespace

TransferWindow::TransferWindow(const QString& caption, const QString& text, const QString& layoutName,
                               QWidget* parent)
    : QDialog(parent, ProgressWindowFlags())
{
    setObjectName(layoutName);
    setWindowTitle(caption);
    setModal(true);
    setFont(SerifFont(12));

    messageLabel_ = new QLabel(text, this);
    messageLabel_->setObjectName(QStringLiteral("Label1"));
    messageLabel_->setGeometry(16, 12, kClientWidth - 32, 17);

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setGeometry(16, 36, kClientWidth - 32, 17);
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    // The percentage done, as a user expects to read it on the bar.
    progressBar_->setFormat(QStringLiteral("%p%"));
    progressBar_->setTextVisible(true);
    progressBar_->setAccessibleName(text);

    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("Button1"));
    cancelButton_->setAccessibleName(tr("Cancel"));
    cancelButton_->setGeometry((kClientWidth - 75) / 2, 66, 75, 25);
    cancelButton_->setDefault(true);
    connect(cancelButton_, &QPushButton::clicked, &runner_, &TransferRunner::cancel);

    // Default error handler; a derived window's constructor runs after this one and may replace it
    // to add its own paragraph.
    runner_.onError = [](const std::string& message) {
        CurrentPrompts().error(QString::fromStdString(message));
    };
    // The runner's maximum replaces the initial 0 to 100 range, so the percentage follows the
    // runner's scale; for example, position 150 of 300 shows 50%.
    connect(&runner_, &TransferRunner::progressChanged, this, [this](int position, int maximum) {
        progressBar_->setRange(0, maximum);
        progressBar_->setValue(position);
    });
    connect(&runner_, &TransferRunner::finished, this, &TransferWindow::finish);

    FixAndCentre(*this, QSize(kClientWidth, kClientHeight));
}

TransferWindow::~TransferWindow() = default;

void TransferWindow::setEngine(std::unique_ptr<TransferEngine> engine) { engine_ = std::move(engine); }

void TransferWindow::prepare(const Document& doc, TransferMode mode)
{
    doc_ = doc;
    mode_ = mode;
}

int TransferWindow::transfer(const Document& doc, TransferMode mode)
{
    prepare(doc, mode);
    return RunModal(*this);
}

void TransferWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Cancel is the only control: it has the focus, so Space or Enter cancels and a screen reader
    // starts there.
    cancelButton_->setFocus(Qt::ActiveWindowFocusReason);
    // Prevents a second start when the window is shown again while a transfer is queued or
    // running; finish clears it for the next showing.
    if (started_)
        return;
    started_ = true;
    // The transfer starts once the window is up, so its messages stand in front of it.
    QTimer::singleShot(0, this, &TransferWindow::start);
}

TransferWindow::LinkChoice TransferWindow::link() const
{
    return linkSource_ ? linkSource_()
                       : LinkChoice{ReadSetting(QStringLiteral("CommPort")), ReadSetting(QStringLiteral("CommSpeed"))};
}

void TransferWindow::start()
{
    // Reset on each run so that result() reads Running and summary() is empty until finish.
    result_ = TransferResult::Running;
    summary_.clear();
    clock_.start();
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    const LinkChoice chosen = link();
    // link() is asked at each start, so a link source gives the choice as it stands at that
    // moment.
    runner_.setTarget(ResolveStoredPort(chosen.portName, chosen.speedName));
    runner_.start(*engine_, mode_);
}

void TransferWindow::finish(TransferResult result)
{
    result_ = result;
    started_ = false;
    // Elapsed milliseconds become seconds; for example, 38600 gives 38.6.
    summary_ =
        ModelText(TransferSummary(direction_, mode_, result, static_cast<double>(clock_.elapsed()) / 1000.0));
    hide();
    // Only Completed gives Accepted; a cancel or a failure gives Rejected as the dialog's result.
    QDialog::done(result == TransferResult::Completed ? QDialog::Accepted : QDialog::Rejected);
}

void TransferWindow::reject()
{
    // While the runner is running, Esc only asks it to cancel, and the window closes later through
    // finish. Between the showing and the queued start, started_ is true but nothing is running,
    // so Esc does nothing.
    if (runner_.running())
        runner_.cancel();
    else if (!started_)
        QDialog::reject();
}

void TransferWindow::closeEvent(QCloseEvent* event)
{
    // Closing is refused while a transfer runs or is queued; the cancel lets finish close the
    // window instead.
    if (runner_.running() || started_) {
        event->ignore();
        runner_.cancel();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace larkspur
