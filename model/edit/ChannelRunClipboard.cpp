/*
 * Moves runs of channels through the clipboard as lists of single-channel texts. CopyChannelRun
 * makes one text per selected channel with CopyChannel. JoinChannelRun and SplitChannelRun turn
 * the list into one newline-separated block and back. Each text read back passes through a
 * ClipboardBuffer, so it is cut as a single Paste would cut it. PasteChannelRun relies on
 * CheckRunPaste having passed, and Cut copies the channels before Delete empties them.
 */
#include "model/edit/ChannelRunClipboard.h"

#include <algorithm>

#include "model/document/Document.h"
#include "model/edit/ClipboardOps.h"
#include "model/memory/RenumberedRecord.h"

namespace larkspur {
namespace {

constexpr char kRunSeparator = '\n';
constexpr int kLastRegularChannel = kFirstProgramScanChannel - 1;

// Sorted, each channel once, out-of-range numbers dropped: {5, 3, 5, -1} gives {3, 5};
// program-scan channels stay.
std::vector<int> Sorted(std::vector<int> selection)
{
    std::sort(selection.begin(), selection.end());
    selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
    selection.erase(std::remove_if(selection.begin(), selection.end(),
                                   [](int channel) { return channel < 0 || channel >= kChannelCount; }),
                    selection.end());
    return selection;
}

}  // namespace

std::vector<std::string> CopyChannelRun(const Document& doc, std::vector<int> selection)
{
    std::vector<std::string> texts;
    for (const int channel : Sorted(std::move(selection)))
        texts.push_back(CopyChannel(doc, channel));
    return texts;
}

std::string JoinChannelRun(const std::vector<std::string>& texts)
{
    std::string data;
    for (const std::string& text : texts)
        data += text + kRunSeparator;
    return data;
}

std::vector<std::string> SplitChannelRun(std::string_view data)
{
    data = data.substr(0, data.find('\0'));
    std::vector<std::string> texts;
    while (!data.empty() && static_cast<int>(texts.size()) < kChannelCount) {
        const std::size_t end = data.find(kRunSeparator);
        const std::string_view text = data.substr(0, end);
        // "A\rB\nC\r\n" splits into "A\rB" and "C\r"; after the last newline the data is empty and
        // the loop ends.
        if (text.find('\r') == std::string_view::npos)
            break;
        ClipboardBuffer buffer;
        buffer.Take(text);
        texts.push_back(buffer.Text());
        data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
    }
    return texts;
}

RunPasteCheck CheckRunPaste(const std::vector<std::string>& texts, int first, const FrequencyRuleInputs& inputs)
{
    const int count = static_cast<int>(texts.size());
    if (count == 0 || first < 0 || first >= kChannelCount)
        return {RunPasteRefusal::Nothing};
    // Counted from a regular channel: 285 with 8 texts reaches 292, so the refusal says 290 - 285
    // = 5 fit.
    if (!IsProgramScanChannel(first) && first + count - 1 > kLastRegularChannel)
        return {RunPasteRefusal::PastProgramScan, kFirstProgramScanChannel - first};
    // From a program-scan channel: 297 with 4 texts would pass 299, so 300 - 297 = 3 fit.
    if (IsProgramScanChannel(first) && first + count > kChannelCount)
        return {RunPasteRefusal::PastLastChannel, kChannelCount - first};
    if (!IsProgramScanChannel(first))
        return {};
    // Each scan channel takes only what a single Paste would let it take.
    for (int i = 0; i < count; ++i) {
        ClipboardBuffer buffer;
        buffer.Take(texts[static_cast<std::size_t>(i)]);
        // The refusal names the first scan channel that fails; later ones are not checked.
        if (!PasteAvailable(buffer, first + i, inputs))
            return {RunPasteRefusal::NoScanEdges, 0, first + i};
    }
    return {};
}

void PasteChannelRun(Document& doc, int first, const std::vector<std::string>& texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int channel = first + static_cast<int>(i);
        ClipboardBuffer buffer;
        buffer.Take(texts[i]);
        // PasteChannel refuses a text without a receive record, such as the text of an empty
        // channel, and leaves the target as it was, so the target is emptied here.
        if (!PasteChannel(doc, channel, buffer))
            doc.channels.ClearChannel(channel);
    }
}

std::vector<std::string> CutChannelRun(Document& doc, const std::vector<int>& selection)
{
    // Copied before the delete, so the texts hold the records as they were.
    std::vector<std::string> texts = CopyChannelRun(doc, selection);
    DeleteChannelRun(doc, selection);
    return texts;
}

void DeleteChannelRun(Document& doc, const std::vector<int>& selection)
{
    // Sorted drops numbers outside the store, so only real channels are cleared.
    for (const int channel : Sorted(selection))
        doc.channels.ClearChannel(channel);
}

}  // namespace larkspur
