#pragma once
// Cut, Copy, Paste and Delete of several channels at once. The channels travel as a run: each one as
// the channel text of a single copy (receive record, "\r", transmit record), in channel order, and a
// paste fills consecutive channels from the current one in that order. A run never reaches into or out
// of the program-scan channels 290-299: where it would, nothing is pasted and the refusal says how
// many channels would fit.
#include <string>
#include <string_view>
#include <vector>

#include "model/memory/FrequencyRules.h"

namespace larkspur {

class Document;

// The program's own clipboard format holding every copied channel.
inline constexpr char kChannelRunClipboardFormat[] = "application/x-larkspur-channels";

// The channel texts of `selection` (sorted, each once), in channel order.
std::vector<std::string> CopyChannelRun(const Document& doc, std::vector<int> selection);
// The run as clipboard data: the channel texts one per line ("\n" after each).
std::string JoinChannelRun(const std::vector<std::string>& texts);
// The run read back from clipboard data: at most 300 channel texts, each cut to a buffer's length;
// a text without its "\r" is no channel text and ends the run there.
std::vector<std::string> SplitChannelRun(std::string_view data);

// Why a paste of a run was refused; the window words it.
enum class RunPasteRefusal {
    None,
    Nothing,           // the run holds no channel
    PastProgramScan,   // from a regular channel the run would reach channel 290 or beyond
    PastLastChannel,   // from a program-scan channel the run would pass channel 299
    NoScanEdges,       // a program-scan channel would get a channel without two edges in one band
};

struct RunPasteCheck {
    RunPasteRefusal refusal = RunPasteRefusal::None;
    int fitting = 0;    // how many channels of the run would fit from the first one (PastProgramScan, PastLastChannel)
    int channel = -1;   // the program-scan channel that cannot take its channel (NoScanEdges)
};

// Whether the run may be pasted from `first` on.
RunPasteCheck CheckRunPaste(const std::vector<std::string>& texts, int first, const FrequencyRuleInputs& inputs);
// Pastes each channel text into first, first+1, ... as a single Paste does; an empty copied channel
// empties its target, so the run keeps its gaps. Call it when CheckRunPaste passed.
void PasteChannelRun(Document& doc, int first, const std::vector<std::string>& texts);

// Cut: the run's texts, the channels emptied. Delete: the channels emptied.
std::vector<std::string> CutChannelRun(Document& doc, const std::vector<int>& selection);
void DeleteChannelRun(Document& doc, const std::vector<int>& selection);

}  // namespace larkspur
