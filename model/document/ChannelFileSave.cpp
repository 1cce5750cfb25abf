/*
 * Builds a document's channel-file text in memory and saves it in place of a file.
 */
#include "model/document/ChannelFile.h"

#include <sstream>

#include "model/document/Document.h"
#include "model/document/FileReplace.h"

namespace larkspur {

std::string ChannelFileText(const Document& doc)
{
    std::ostringstream out;
    WriteChannelFile(doc, out);
    return std::move(out).str();
}

bool SaveChannelFile(const Document& doc, const std::string& path)
{
    // An empty error code means saved.
    return !ReplaceFileContents(path, ChannelFileText(doc));
}

}  // namespace larkspur
