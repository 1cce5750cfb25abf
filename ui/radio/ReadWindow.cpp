#include "ui/radio/ReadWindow.h"

#include "link/text/ModelText.h"
#include "model/radio/ReadEngine.h"
#include "model/radio/ReadStop.h"
#include "ui/common/Prompts.h"

namespace larkspur {

ReadWindow::ReadWindow(QWidget* parent)
    : TransferWindow(tr("Read"), tr("Reading data from the Radio."), QStringLiteral("ReadForm"), parent)
{
    auto engine = std::make_unique<ReadEngine>(document(), runner());
    const ReadEngine* reader = engine.get();
    setEngine(std::move(engine));
    // Every message of a read tells that it ends the read and that the document kept what it held.
    runner().onError = [this, reader](const std::string& message) {
        CurrentPrompts().error(QString::fromStdString(message) + QStringLiteral("\n\n") +
                               ModelText(DocumentUnchangedParagraph(reader->state(), mode())));
    };
}

}  // namespace larkspur
