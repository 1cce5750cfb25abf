#pragma once
// The Read and Write items of the Radio menu: the port check and the questions before a transfer.
// The transfer windows themselves are shown through hooks the main window sets once they exist.
#include "link/serial/PortDiagnosis.h"
#include "model/document/Document.h"

#include <QString>
#include <functional>
#include <optional>

namespace larkspur {

class FileCommands;

class RadioCommands {
public:
    // Checks the selected port: nothing when it can be opened, else why not.
    using PortCheck = std::function<std::optional<PortDiagnosis>()>;

    // `afterRead` redraws the document after a read.
    RadioCommands(Document& doc, FileCommands& files, PortCheck portProblem, std::function<void()> afterRead);

    // Shows the read or write window modally for the document's transfer mode.
    void setReadWindow(std::function<void()> show) { showReadWindow_ = std::move(show); }
    void setWriteWindow(std::function<void()> show) { showWriteWindow_ = std::move(show); }

    void read(TransferMode mode);
    void write(TransferMode mode);

private:
    Document& doc_;
    FileCommands& files_;
    PortCheck portProblem_;
    std::function<void()> afterRead_;
    std::function<void()> showReadWindow_;
    std::function<void()> showWriteWindow_;
};

}  // namespace larkspur
