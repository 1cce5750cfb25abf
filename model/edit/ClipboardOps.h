#pragma once
// Cut, Copy, Paste and Delete of whole memory channels, as steps on the document. The system
// clipboard is reached by the main window; here it is only bytes in and bytes out.
//
// A channel travels as one text: its receive record, a carriage return, its transmit record (empty
// for a simplex channel). Paste reads the program's own buffer of the last such text it saw, never
// the clipboard itself, so the last copied channel can be pasted again after another program has
// taken the clipboard.
#include <optional>
#include <string>
#include <string_view>

#include "model/memory/ChannelStore.h"
#include "model/memory/FrequencyRules.h"

namespace larkspur {

class Document;

// The private clipboard format the channel text is put under.
inline constexpr char kChannelClipboardFormat[] = "CF_LRKHF";

// The buffer holds a zero-terminated text of at most this many bytes, terminator included.
inline constexpr std::size_t kClipboardBufferSize = 100;

// The program's copy of the last channel text seen on the clipboard; empty at start-up.
class ClipboardBuffer {
public:
    // Replaces the content with clipboard data: the text up to its first NUL, cut to 99 bytes
    // (anything longer does not come from this program).
    void Take(std::string_view data);
    const std::string& Text() const { return text_; }
    // ClipboardField of this buffer.
    std::string Field(ChannelField field) const;

private:
    std::string text_;
};

// A field of a channel text: the record selectors applied to the receive part (before the first
// "\r", at most one slot's worth) or the transmit part (after it). "" when there is no "\r".
std::string ClipboardField(std::string_view channelText, ChannelField field);

// Copy: the channel's text (receive slot, "\r", transmit slot); the document is not touched.
std::string CopyChannel(const Document& doc, int channel);

// The edits below are applied through the document session, which marks the document changed however
// little they moved (a Paste with nothing to paste included).

// Cut: empties the channel and returns its text as Copy would.
std::string CutChannel(Document& doc, int channel);

// Paste: replaces the channel with the buffer's records renumbered for it. A program-scan channel
// gets the copied receive settings on both edges, its close edge at the copied transmit frequency.
// False when the buffer holds no receive record (nothing moved).
bool PasteChannel(Document& doc, int channel, const ClipboardBuffer& buffer);

// Delete: empties channels first..last (the grid's selected rows).
// Nothing goes to the clipboard.
void DeleteChannels(Document& doc, int firstChannel, int lastChannel);

// Whether Paste is offered on `channel` for the buffer as it stands. A regular channel takes any
// channel text; a program-scan channel only one with both records in the same band.
bool PasteAvailable(const ClipboardBuffer& buffer, int channel, const FrequencyRuleInputs& inputs);

// UpdatePasteAvailability: takes the private-format data from the clipboard into the buffer when
// there is any (nullopt: none, the buffer keeps the channel copied last), then decides as above.
bool UpdatePasteAvailability(ClipboardBuffer& buffer, std::optional<std::string_view> clipboardData,
                             int channel, const FrequencyRuleInputs& inputs);

}  // namespace larkspur
