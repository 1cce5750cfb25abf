#pragma once
// Where the radio stands after a write that did not finish: which of the document's channels and menu
// values went out whole before it stopped, and the paragraph the write's message adds ("The radio holds
// the document's channels 000 to 149; from channel 150 on it keeps what it held before."), so that
// nobody takes a half-written radio for either the old one or the new one. The radio never confirms a
// set command: what counts is what the write had sent.
#include <optional>

#include "model/radio/TransferMode.h"
#include "model/text/Sentence.h"

namespace larkspur {

struct WriteReach {
    TransferMode mode = TransferMode::All;
    int firstChannel = 0;          // the channel the write's channels began with (Write From Channel)
    int nextChannel = 0;           // the first channel not sent whole
    bool receiveSideOnly = false;  // nextChannel's receive side went out, its transmit side did not
    int menuValuesSent = 0;        // 0 to 220, Menu A's 110 first
    bool anythingSent = false;     // any channel or menu value command went out
};

// The sentences and their parts, which the window translates.
inline constexpr char kRadioNotChanged[] = "The radio was not changed.";
inline constexpr char kRadioKeepsFrom[] = "From %1 on the radio keeps what it held before.";
inline constexpr char kRadioHolds[] = "The radio holds the document's %1.";
inline constexpr char kRadioHoldsAndKeepsFrom[] =
    "The radio holds the document's %1; from %2 on it keeps what it held before.";
// %1 the sentence before, %2 the channel.
inline constexpr char kOnlyReceiveSideWritten[] = "%1 Of channel %2 only the receive side was written.";
inline constexpr char kChannelsFromTo[] = "channels %1 to %2";
inline constexpr char kOneChannel[] = "channel %1";
inline constexpr char kBothMenus[] = "both menus";
inline constexpr char kMenuA[] = "Menu A";
inline constexpr char kMenuB[] = "Menu B";
inline constexpr char kMenuUpTo[] = "%1 up to %2";
inline constexpr char kMenuAt[] = "%1 %2";
inline constexpr char kMenuRow[] = "row %1";
inline constexpr char kMenuRowEntry[] = "row %1 entry %2";
inline constexpr char kTwoThings[] = "%1 and %2";
inline constexpr char kThreeThings[] = "%1, %2 and %3";

// "The radio holds the document's channels 000 to 149; from channel 150 on it keeps what it held
// before.", the same with the menu bank and row where a menu write stopped, or "The radio was not
// changed." when the write stopped before its first channel or menu value.
Sentence RadioStandText(const WriteReach& reach);

// The channel a write stopped in its channels goes on from ("Write From Channel 150"); nothing when
// it stopped before its channels or after them.
std::optional<int> ResumeChannel(const WriteReach& reach);

}  // namespace larkspur
