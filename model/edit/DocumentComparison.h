#pragma once
// What differs between two documents, in the words of the program's own views: a channel field as
// the editor names it, a menu row as the print-out and the Menu page label it, and the comment. Used
// to show how two channel files differ, what a write would change in the radio, and whether the radio
// holds what was written.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    // What differs: the field ("name", "frequency"; "" when the channel is in use in one document
    // only), or the menu row's label ("01:KEY ILLUMINATION").
    std::string item;
    // Both values as the program shows them; bytes of names and the comment as the document holds
    // them. "(empty)" stands for a value that holds nothing.
    std::string before;
    std::string after;
    // The values hold the document's bytes (a channel name, the comment, a whole channel or record),
    // which read as Windows-1252 or Shift_JIS; every other value is ASCII.
    bool documentBytes = false;

    // Turns the document's bytes into the text a line is shown in (UTF-8).
    using TextOf = std::function<std::string(std::string_view)>;

    // One line: "channel 005: name FIVE → CHANGED", "Menu A 01:KEY ILLUMINATION: OFF → ON",
    // "comment: Field day → (empty)", in UTF-8 where `textOf` turns the document's bytes into it (as
    // they stand without it).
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

}  // namespace larkspur
