#include "cli/DocumentLoad.h"

#include <filesystem>
#include <fstream>

#include "app/ChannelFile.h"
#include "app/Document.h"

namespace larkspur::cli {

void StartDocument(Document& doc, std::string_view typeCode, bool unit1200)
{
    doc.SetRadioType(typeCode);
    doc.unit1200 = unit1200;
    doc.menus.LoadMenuDefaults(doc.Market());
    doc.channels.ClearAllChannels();
    doc.SetComment("");
    doc.changed = false;
}

bool OpenChannelFileInto(Document& doc, const std::string& path)
{
    if (!HasChannelFileExtension(path))
        return false;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    doc.SetFileName(path);
    doc.channels.ClearAllChannels();
    ReadChannelFile(doc, in);
    doc.changed = false;
    return true;
}

}  // namespace larkspur::cli
