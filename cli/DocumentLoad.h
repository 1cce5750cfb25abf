#pragma once
// Starting a document and opening a channel file into it, shared by the subcommands that work on
// ".lkp" files.
#include <string>
#include <string_view>

namespace larkspur {
class Document;
}

namespace larkspur::cli {

// The one message for every channel file that cannot be opened, created or has the wrong extension.
inline constexpr char kFileOpenError[] = "File Open error.";

// A document as the program starts one for the radio type: menu defaults of its market, no channels.
void StartDocument(Document& doc, std::string_view typeCode, bool unit1200);

// Reads the channel file at `path` into the document as the program's Open does (channels cleared,
// menu values the file does not carry kept, file name set, changed flag cleared). false, with the
// document untouched, when the name lacks ".lkp" or the file cannot be opened.
bool OpenChannelFileInto(Document& doc, const std::string& path);

}  // namespace larkspur::cli
