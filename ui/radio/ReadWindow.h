#pragma once
// The window that reads the radio into the document: caption "Read", "Reading data from the Radio.".
#include <functional>

#include "ui/radio/TransferWindow.h"

namespace larkspur {

class ReadWindow : public TransferWindow {
    Q_OBJECT
public:
    explicit ReadWindow(QWidget* parent = nullptr);

    // After Cancel, before the window closes: the main window redraws the channels and the menu page
    // and stores the radio type.
    void setAfterCancel(std::function<void()> refresh);
};

}  // namespace larkspur
