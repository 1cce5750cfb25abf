#pragma once
// Cut, Copy, Paste and Delete of the grid's current channel through the system clipboard, under the
// program's private format. The steps on the document are the model's, each an edit of the document
// session; this class moves the channel text to and from the clipboard, so that two running copies of
// the program can exchange channels.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>
#include <string_view>

#include "model/edit/ClipboardOps.h"

namespace larkspur {

class DocumentSession;

// The private format as a MIME type: on Windows exactly the registered clipboard format "CF_LRKHF".
QString ChannelClipboardMimeType();

// Replaces the clipboard's content with the channel text, zero-terminated, under the private format.
void PutChannelTextOnClipboard(std::string_view channelText);
// The private-format data on the clipboard, as it lies there; nullopt when there is none.
std::optional<QByteArray> ChannelDataOnClipboard();

class ClipboardCommands : public QObject {
    Q_OBJECT
public:
    explicit ClipboardCommands(DocumentSession& session, QObject* parent = nullptr);

    void cut(int channel);
    void copy(int channel);
    void paste(int channel);
    void remove(int channel);
    // UpdatePasteAvailability for `channel`: takes any private-format data from the clipboard into
    // the buffer, then whether Paste may be offered.
    bool pasteAvailable(int channel);

    const ClipboardBuffer& buffer() const { return buffer_; }

signals:
    // Cut or Copy put a channel on the clipboard: the Paste controls are to be updated.
    void clipboardWritten();

private:
    DocumentSession& session_;
    // The last channel text seen on the clipboard; it outlives New and Open.
    ClipboardBuffer buffer_;
};

}  // namespace larkspur
