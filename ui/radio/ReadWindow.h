#pragma once
// The window that reads the radio into the document: caption "Read", "Reading data from the Radio.".
#include "ui/radio/TransferWindow.h"

namespace larkspur {

class ReadWindow : public TransferWindow {
    Q_OBJECT
public:
    explicit ReadWindow(QWidget* parent = nullptr);
};

}  // namespace larkspur
