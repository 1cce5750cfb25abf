#include "ui/radio/ReadWindow.h"

#include "model/radio/ReadEngine.h"

namespace larkspur {

ReadWindow::ReadWindow(QWidget* parent)
    : TransferWindow(QStringLiteral("Read"), QStringLiteral("Reading data from the Radio."),
                     QStringLiteral("ReadForm"), parent)
{
    setEngine(std::make_unique<ReadEngine>(document(), runner()));
}

void ReadWindow::setAfterCancel(std::function<void()> refresh)
{
    runner().onReadCancelled = std::move(refresh);
}

}  // namespace larkspur
