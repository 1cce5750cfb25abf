#pragma once
// The Read and Write items of the Radio menu: the port check and the questions before a transfer, then
// the read or write window. A read works on a copy of the document and is applied to the session in
// one step when it ends, finished, failed or cancelled.
#include "link/serial/PortDiagnosis.h"
#include "model/radio/TransferMode.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace larkspur {

class DocumentSession;
class FileCommands;
class ReadWindow;
class WriteWindow;

class RadioCommands {
public:
    // Checks the selected port: nothing when it can be opened, else why not.
    using PortCheck = std::function<std::optional<PortDiagnosis>()>;

    // `afterRead` puts the menu page back to its start once a read begins and once it is applied.
    RadioCommands(DocumentSession& session, FileCommands& files, ReadWindow& readWindow, WriteWindow& writeWindow,
                  PortCheck portProblem, std::function<void()> afterRead);

    void read(TransferMode mode);
    void write(TransferMode mode);

private:
    // What the read brought becomes the document's, once per read: at Cancel, so that the window
    // shows it before the read window closes, or else when the window closed.
    void applyRead();

    DocumentSession& session_;
    FileCommands& files_;
    ReadWindow& readWindow_;
    WriteWindow& writeWindow_;
    PortCheck portProblem_;
    std::function<void()> afterRead_;
    // The radio type before the read that runs, until the read is applied.
    std::optional<std::string> readTypeBefore_;
};

}  // namespace larkspur
