#include "model/document/DocumentLifecycle.h"

#include <filesystem>
#include <fstream>

#include "model/document/ChannelFile.h"

namespace larkspur {

void NewDocument(Document& doc)
{
    doc.SetFileName(kUntitled);
    doc.channels.ClearAllChannels();
    doc.menus.LoadMenuDefaults(doc.Market());
    doc.SetComment("");
    doc.changed = false;
}

FileResult OpenDocument(Document& doc, const std::string& path, OpenMenus menus)
{
    if (!HasChannelFileExtension(path))
        return {FileError::WrongExtension};
    // A folder, a pipe or a device is no channel file (and a pipe would block the open).
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return {FileError::CannotOpen};
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return {FileError::CannotOpen};

    doc.SetFileName(path);
    doc.channels.ClearAllChannels();
    if (menus == OpenMenus::FromDefaults)
        doc.menus.LoadMenuDefaults(doc.Market());
    ReadChannelFile(doc, in);
    doc.changed = false;
    return {};
}

FileResult SaveDocument(Document& doc, const std::string& path)
{
    if (!HasChannelFileExtension(path))
        return {FileError::WrongExtension};
    if (!SaveChannelFile(doc, path))
        return {FileError::CannotWrite};
    doc.SetFileName(path);
    doc.changed = false;
    return {};
}

bool SaveNeedsName(const Document& doc)
{
    std::error_code ec;
    return doc.FileName() == kUntitled || !std::filesystem::exists(doc.FileName(), ec);
}

}  // namespace larkspur
