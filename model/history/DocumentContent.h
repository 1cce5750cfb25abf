#pragma once
// What an edit can change in a document: the channels, both menu banks and the comment. The radio
// type, the 1200 MHz unit, the file name and the transfer mode are the document's setting and
// bookkeeping, not its content.
#include <cstddef>
#include <string>

#include "model/document/Document.h"

namespace larkspur {

struct DocumentContent {
    ChannelStore channels;
    MenuStore menus;
    std::string comment;

    bool operator==(const DocumentContent&) const = default;
};

DocumentContent ContentOf(const Document& doc);
// Puts `content` into the document; everything else of the document stays.
void RestoreContent(Document& doc, const DocumentContent& content);
// Whether the document holds exactly `content`, compared without a copy.
bool HoldsContent(const Document& doc, const DocumentContent& content);
// About how many bytes of memory a copy of `content` takes.
std::size_t ContentBytes(const DocumentContent& content);

}  // namespace larkspur
