#pragma once
// The Write window: the document's channels and menu banks into the radio, with progress and Cancel.
// A write that stops says where the radio stands and, when it stopped among the channels, offers to
// write them from the channel where it stopped ("Write From Channel 150").
#include "ui/radio/TransferWindow.h"

#include <optional>

namespace larkspur {

class WriteEngine;

class WriteWindow : public TransferWindow {
    Q_OBJECT
public:
    explicit WriteWindow(QWidget* parent = nullptr);

    // The next write's channels begin with `channel`; the ones before it are left as the radio holds
    // them.
    void setFirstChannel(int channel);
    // The channel the user chose to write from after the last write stopped ("Write From Channel
    // 150"), once; nothing when the user chose OK.
    std::optional<int> takeResumeChannel();

private:
    WriteEngine* writer_ = nullptr;
    std::optional<int> resumeChannel_;
};

}  // namespace larkspur
