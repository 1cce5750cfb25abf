#pragma once
// Which text goes on which line of which page of the print-out. The printer only draws what this
// returns: each text at the left margin, on its line, 60 lines to a page.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "model/document/Document.h"

namespace larkspur {

inline constexpr int kPrintLinesPerPage = 60;

// Why a print-out could not be made into pages (the painter could not start on the device).
inline constexpr char kPagesNotDrawnReason[] = "The pages could not be drawn.";

// The headings of the print-out's parts. larkspur-cli prints them in English; the window's print-out
// gives them in its language (UTF-8), while the radio's words and the document's texts stay.
inline constexpr char kCommentHeading[] = "Comment";
inline constexpr char kMemoryChannelHeading[] = "Memory Channel";
inline constexpr char kMenuAHeading[] = "Menu A";
inline constexpr char kMenuBHeading[] = "Menu B";

struct PrintHeadings {
    std::string comment = kCommentHeading;
    std::string channels = kMemoryChannelHeading;
    std::string menuA = kMenuAHeading;
    std::string menuB = kMenuBHeading;
};

struct PrintLine {
    int line;  // 0 is the top line of the page's printable area
    std::string text;
    bool heading = false;  // one of the PrintHeadings, in UTF-8; every other text is document bytes
};
using PrintPage = std::vector<PrintLine>;  // in drawing order, lines ascending

// The whole document: on every page the heading (the window's caption) on line 0; on the first the
// comment block when there is a comment, then "Memory Channel", the used channels, "Menu A" with its
// rows and "Menu B" with its rows (in the words of `headings`), breaking pages by the line counter.
std::vector<PrintPage> LayOutPrintPages(const Document& doc, std::string_view heading,
                                        const PrintHeadings& headings = {});

// Pages as plain text: each page as its line slots 0 up to the last one drawn, one text line per
// slot (empty where nothing is drawn), every page after the first preceded by a form feed line.
void WritePrintPagesAsText(const std::vector<PrintPage>& pages, std::ostream& out);

}  // namespace larkspur
