#pragma once
// Where the radio stands after a write that did not finish: which of the document's channels and menu
// values went out whole before it stopped, and the paragraph the write's message adds ("The radio holds
// the document's channels 000 to 149; from channel 150 on it keeps what it held before."), so that
// nobody takes a half-written radio for either the old one or the new one. The radio never confirms a
// set command: what counts is what the write had sent.
#include <optional>
#include <string>

#include "model/radio/TransferMode.h"

namespace larkspur {

struct WriteReach {
    TransferMode mode = TransferMode::All;
    int firstChannel = 0;          // the channel the write's channels began with (Write From Channel)
    int nextChannel = 0;           // the first channel not sent whole
    bool receiveSideOnly = false;  // nextChannel's receive side went out, its transmit side did not
    int menuValuesSent = 0;        // 0 to 220, Menu A's 110 first
    bool anythingSent = false;     // any channel or menu value command went out
};

// "The radio holds the document's channels 000 to 149; from channel 150 on it keeps what it held
// before.", the same with the menu bank and row where a menu write stopped, or "The radio was not
// changed." when the write stopped before its first channel or menu value.
std::string RadioStandText(const WriteReach& reach);

// The channel a write stopped in its channels goes on from ("Write From Channel 150"); nothing when
// it stopped before its channels or after them.
std::optional<int> ResumeChannel(const WriteReach& reach);

}  // namespace larkspur
