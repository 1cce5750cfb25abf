#pragma once
// What differs between two documents, in the words of the program's own views: a channel field as
// the editor names it, a menu row as the print-out and the Menu page label it, and the comment. Used
// to show how two channel files differ, what a write would change in the radio, and whether the radio
// holds what was written.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/text/Sentence.h"

namespace larkspur {

class Document;

// The parts of the documents that are compared. The radio holds no comment, so a comparison with
// what was read from it leaves the comment out.
struct ComparedParts {
    bool channels = true;
    bool menus = true;
    bool comment = true;
};

struct DocumentDifference {
    enum class Place { Channel, Menu, Comment };
    Place place = Place::Channel;
    int channel = -1;  // 0..299 for a channel
    int bank = -1;     // 0 (Menu A) or 1 (Menu B) for a menu row
    // What differs: the field (kNameField, kFrequencyField; empty when the channel is in use in one
    // document only), or the menu row's label ("01:KEY ILLUMINATION", the radio's words).
    Sentence item;
    // Both values as the program shows them: the program's own words ("on", "(empty)" for a value
    // that holds nothing) or plain texts (frequencies, the radio's words, bytes of names and the
    // comment as the document holds them).
    Sentence before;
    Sentence after;
    // The plain values hold the document's bytes (a channel name, the comment, a whole channel or
    // record), which read as Windows-1252 or Shift_JIS; every other value is ASCII.
    bool documentBytes = false;

    // Turns the document's bytes into the text a line is shown in (UTF-8).
    using TextOf = std::function<std::string(std::string_view)>;

    // One line: "channel 005: name FIVE → CHANGED", "Menu A 01:KEY ILLUMINATION: OFF → ON",
    // "comment: Field day → (empty)", with the document's bytes in UTF-8 where `textOf` turns them
    // into it (as they stand without it); Line() is its English.
    Sentence LineSentence(const TextOf& textOf = {}) const;
    std::string Line(const TextOf& textOf = {}) const;
};

// Every difference between `before` and `after`, in the order of the channel file: the comment,
// channels 000 to 299 (field by field in record order; a channel in use in one document only as one
// difference showing the whole channel), Menu A and Menu B row by row in the print-out's order (each
// DTMF memory a row of its own). A menu row is compared when it exists for the radio type of either
// document. Where two different stored values show as the same words, both are shown as stored.
std::vector<DocumentDifference> CompareDocuments(const Document& before, const Document& after,
                                                 ComparedParts parts = {});

// The lines of the differences, one per difference.
std::vector<std::string> DifferenceLines(const std::vector<DocumentDifference>& differences,
                                         const DocumentDifference::TextOf& textOf = {});

// What a report says when there is no difference.
inline constexpr char kNoDifferences[] = "No differences.";

// The words of a difference line, which the window translates: %1 where it is, %2 and %3 the values.
inline constexpr char kDifferenceLine[] = "%1 %2 \u2192 %3";
inline constexpr char kChannelPlace[] = "channel %1:";
inline constexpr char kChannelFieldPlace[] = "channel %1: %2";
inline constexpr char kMenuAPlace[] = "Menu A %1:";
inline constexpr char kMenuBPlace[] = "Menu B %1:";
inline constexpr char kCommentPlace[] = "comment:";
inline constexpr char kEmptyValue[] = "(empty)";
// The channel fields in record order, as a difference names them.
inline constexpr char kFrequencyField[] = "frequency";
inline constexpr char kModeField[] = "mode";
inline constexpr char kLockOutField[] = "lock-out";
inline constexpr char kToneTypeField[] = "tone type";
inline constexpr char kToneField[] = "tone";    // also the tone type "tone"
inline constexpr char kCtcssField[] = "CTCSS";  // also a tone type
inline constexpr char kDcsField[] = "DCS";      // also a tone type
inline constexpr char kReverseField[] = "reverse";
inline constexpr char kShiftField[] = "shift";
inline constexpr char kOffsetField[] = "offset";
inline constexpr char kStepField[] = "step";
inline constexpr char kGroupField[] = "group";
inline constexpr char kNameField[] = "name";
inline constexpr char kTxFrequencyField[] = "transmit frequency";
inline constexpr char kTxModeField[] = "transmit mode";
inline constexpr char kTxStepField[] = "transmit step";
inline constexpr char kReceiveRecordField[] = "receive record";
inline constexpr char kTransmitRecordField[] = "transmit record";
// The values of the switches, tone types and shifts.
inline constexpr char kOffValue[] = "off";
inline constexpr char kOnValue[] = "on";
inline constexpr char kNoToneValue[] = "none";
inline constexpr char kSimplexValue[] = "simplex";
inline constexpr char kPlusValue[] = "plus";
inline constexpr char kMinusValue[] = "minus";
inline constexpr char kSpecialMinusValue[] = "special minus";

}  // namespace larkspur
