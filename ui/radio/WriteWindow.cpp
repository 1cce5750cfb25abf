#include "ui/radio/WriteWindow.h"

#include "model/radio/WriteEngine.h"

namespace larkspur {

WriteWindow::WriteWindow(QWidget* parent)
    : TransferWindow(QStringLiteral("Write"), QStringLiteral("Writing data to the Radio."),
                     QStringLiteral("WriteForm"), parent)
{
    setDirection(TransferDirection::Write);
    setEngine(std::make_unique<WriteEngine>(document(), runner()));
}

}  // namespace larkspur
