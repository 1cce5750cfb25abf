#include "cli/DocumentLoad.h"

#include <filesystem>
#include <fstream>

#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "cli/Subcommands.h"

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

int ParseDocumentArgs(std::string_view command, const std::vector<std::string>& args, std::size_t files,
                      std::string_view filesHint, CliArgs& parsed, Document& doc,
                      const std::vector<std::string_view>& extra)
{
    std::vector<std::string_view> known{"--type", "--unit1200"};
    known.insert(known.end(), extra.begin(), extra.end());
    std::string error;
    if (!ParseCliArgs(args, known, parsed, error))
        return UsageError(command, error);
    if (parsed.positional.size() != files)
        return UsageError(command, "needs " + std::string(filesHint));
    const std::string unit = parsed.Option("--unit1200", "0");
    if (unit != "0" && unit != "1")
        return UsageError(command, "--unit1200 takes 0 or 1");
    StartDocument(doc, parsed.Option("--type", kDefaultRadioType), unit == "1");
    return 0;
}

bool OpenChannelFileInto(Document& doc, const std::string& path)
{
    if (!HasChannelFileExtension(path))
        return false;
    // A folder, a pipe or a device is no channel file (and a pipe would block the open).
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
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
