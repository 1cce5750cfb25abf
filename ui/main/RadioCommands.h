#pragma once
// The Read and Write items of the Radio menu: the port check and the questions before a transfer, then
// the read or write window. A read works on a copy of the document and is applied to the session in
// one step when it completes; a read that fails or is cancelled leaves the document as it was.
#include "link/serial/PortDiagnosis.h"
#include "model/radio/TransferMode.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

namespace larkspur {

class Document;
class DocumentSession;
class FileCommands;
class ReadWindow;
class WriteWindow;

class RadioCommands {
    Q_DECLARE_TR_FUNCTIONS(larkspur::RadioCommands)

public:
    // Checks the selected port: nothing when it can be opened, else why not.
    using PortCheck = std::function<std::optional<PortDiagnosis>()>;

    RadioCommands(DocumentSession& session, FileCommands& files, ReadWindow& readWindow, WriteWindow& writeWindow,
                  PortCheck portProblem);

    void read(TransferMode mode);
    // After a write that completed, and when "Verify After Writing" is on, the written part is read
    // back into a copy and compared with the document; the document is not touched.
    void write(TransferMode mode);
    // Reads the whole radio into a copy and lists how it differs from the document.
    void compareWithRadio();
    // How the verification after the last write ended ("verified", "1 difference", "not verified"),
    // or empty when that write was not verified.
    const QString& lastVerification() const { return lastVerification_; }
    // What the status bar adds to the last read that completed: why it could not be kept as a backup
    // ("no backup kept: ..."), and that the radio's 1200 MHz channels turned the unit on; empty when
    // there is nothing to add or the read did not complete.
    const QStringList& lastReadNotes() const { return lastReadNotes_; }

private:
    // The port check: false (its message shown) when the port cannot be opened.
    bool portUsable(const QString& message);
    // Reads what `mode` names into the read window's copy of the document, the document and its
    // caption untouched, and lists how the document differs from it; nothing when the read did not
    // complete (its message has been shown).
    std::optional<QStringList> radioDifferences(TransferMode mode);
    void verifyWrite(TransferMode mode);
    // Back Up Before Writing: reads the part about to be written into a backup; false (its message
    // shown) when the read did not complete or the backup could not be kept, and the write must not start.
    bool backUpBeforeWriting(TransferMode mode);
    // Keeps the read window's document, what the radio gave, as a backup when the setting says so.
    void keepReadBackup(TransferMode mode);
    // Switches the 1200 MHz unit on when the read brought channels in its band.
    void noteUnit1200(const Document& read);
    DocumentSession& session_;
    FileCommands& files_;
    ReadWindow& readWindow_;
    WriteWindow& writeWindow_;
    PortCheck portProblem_;
    QString lastVerification_;
    QStringList lastReadNotes_;
};

}  // namespace larkspur
