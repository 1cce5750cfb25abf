#pragma once
// Small helpers for the channel file tests: a document as the program starts one, and a file's text
// split into its lines.
#include <sstream>
#include <string>
#include <vector>

#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "model/document/DocumentLifecycle.h"

namespace larkspur::test {

// A document as New leaves it for the radio type: menu defaults of its market, no channels.
inline void ResetForType(Document& doc, const std::string& type)
{
    doc.SetRadioType(type);
    NewDocument(doc);
}

inline std::string SavedText(const Document& doc)
{
    std::ostringstream out;
    WriteChannelFile(doc, out);
    return out.str();
}

inline void ReadText(Document& doc, const std::string& text)
{
    std::istringstream in(text);
    ReadChannelFile(doc, in);
}

// The file's lines without their CR LF ends; an unterminated tail is returned as a last line.
inline std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace larkspur::test
