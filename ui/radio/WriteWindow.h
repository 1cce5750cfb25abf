#pragma once
// The window that writes the document into the radio: caption "Write", "Writing data to the Radio.".
#include "ui/radio/TransferWindow.h"

namespace larkspur {

class WriteWindow : public TransferWindow {
    Q_OBJECT
public:
    explicit WriteWindow(QWidget* parent = nullptr);
};

}  // namespace larkspur
