#include "ui/radio/WriteWindow.h"

#include "link/text/ModelText.h"
#include "model/memory/GridRows.h"
#include "model/radio/WriteEngine.h"
#include "model/radio/WriteStop.h"
#include "ui/common/Prompts.h"

#include <QTimer>

namespace larkspur {

WriteWindow::WriteWindow(QWidget* parent)
    : TransferWindow(tr("Write"), tr("Writing data to the Radio."), QStringLiteral("WriteForm"), parent)
{
    setDirection(TransferDirection::Write);
    auto engine = std::make_unique<WriteEngine>(document(), runner());
    writer_ = engine.get();
    setEngine(std::move(engine));
    // Every message of a write that stops says where the radio stands; one that stopped among the
    // channels offers to write them from there.
    runner().onError = [this](const std::string& message) {
        const QString text = QString::fromStdString(message) + QStringLiteral("\n\n") +
                             ModelText(RadioStandText(writer_->reach()));
        const std::optional<int> from = ResumeChannel(writer_->reach());
        if (!from) {
            CurrentPrompts().error(text);
            return;
        }
        const QString choice = tr("Write From Channel %1").arg(QString::fromStdString(ChannelNumberText(*from)));
        if (CurrentPrompts().errorWithChoice(text, choice) != PromptAnswer::Yes)
            return;
        resumeChannel_ = *from;
        // A failure that waits for Cancel is cancelled: the write from there starts anew.
        QTimer::singleShot(0, this, [this] {
            if (runner().running())
                reject();
        });
    };
}

void WriteWindow::setFirstChannel(int channel) { writer_->setFirstChannel(channel); }

std::optional<int> WriteWindow::takeResumeChannel() { return std::exchange(resumeChannel_, std::nullopt); }

}  // namespace larkspur
