#pragma once
// Cut, Copy, Paste and Delete of the grid's selected channels through the system clipboard, under the
// program's private format. The steps on the document are the model's, each an edit of the document
// session; this class moves the channel text to and from the clipboard, so that two running copies of
// the program can exchange channels.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/edit/ChannelRunClipboard.h"
#include "model/interchange/ChannelListText.h"
#include "model/edit/ClipboardOps.h"

namespace larkspur {

class DocumentSession;

// The private format as a MIME type: on Windows exactly the registered clipboard format "CF_LRKHF".
QString ChannelClipboardMimeType();

// The private-format data on the clipboard, as it lies there; nullopt when there is none.
std::optional<QByteArray> ChannelDataOnClipboard();
// The program's own format for several channels as a MIME type.
QString ChannelRunMimeType();
// The channels copied last as a run, when the clipboard holds the program's own format; else none.
std::vector<std::string> ChannelRunOnClipboard();
// Why a run cannot be pasted from `first`, in the user's words.
QString RunPasteRefusalText(const RunPasteCheck& check, int count, int first);

class ClipboardCommands : public QObject {
    Q_OBJECT
public:
    explicit ClipboardCommands(DocumentSession& session, QObject* parent = nullptr);

    void cut(int channel);
    void copy(int channel);
    void paste(int channel);
    void remove(int channel);
    // The same for every selected channel. Copy and Cut put three forms on the clipboard: the private
    // format with the first channel (older copies of the program paste that), the program's own format
    // with all of them, and the channels in use as CSV rows of the channel list for spreadsheets.
    void cut(const std::vector<int>& channels);
    void copy(const std::vector<int>& channels);
    void remove(const std::vector<int>& channels);
    // Pastes the run from `first` on as one step; the refusal when it does not fit (nothing pasted).
    RunPasteCheck pasteRun(const std::vector<std::string>& run, int first);
    // UpdatePasteAvailability for `channel`: takes any private-format data from the clipboard into
    // the buffer, then whether Paste may be offered.
    bool pasteAvailable(int channel);

    const ClipboardBuffer& buffer() const { return buffer_; }

signals:
    // Cut or Copy put a channel on the clipboard: the Paste controls are to be updated.
    void clipboardWritten();

private:
    void putOnClipboard(const std::vector<std::string>& run, const std::string& csv);

    DocumentSession& session_;
    // The last channel text seen on the clipboard; it outlives New and Open.
    ClipboardBuffer buffer_;
};

}  // namespace larkspur
