#include "model/document/DocumentLifecycle.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "model/document/ChannelFile.h"
#include "model/document/FileReplace.h"

namespace larkspur {

std::string FileResult::Report() const
{
    if (Done() || reason.empty())
        return Message();
    return std::string(Message()) + "\n\n" + reason;
}

std::string SaveFailureReason(const std::error_code& failure, const std::string& path)
{
    const std::string quoted = "\"" + path + "\"";
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty())
        folder = ".";
    if (failure == std::errc::no_such_file_or_directory || failure == std::errc::not_a_directory)
        return "No such folder: \"" + folder + "\".";
    if (failure == std::errc::permission_denied || failure == std::errc::operation_not_permitted)
        return "Permission denied: this user may not write " + quoted + ".";
    if (failure == std::errc::no_space_on_device || failure.value() == EDQUOT)
        return "Disk full: there is no room for " + quoted + "; a file of that name is as it was.";
    if (failure == std::errc::read_only_file_system)
        return "Read-only file system: " + quoted + " cannot be written.";
    if (failure == std::errc::is_a_directory)
        return quoted + " is a folder.";
    if (failure == std::errc::invalid_argument)
        return quoted + " is not a plain file.";
    std::string words = failure.message();
    return words + ": " + quoted + ".";
}

void NewDocument(Document& doc)
{
    doc.SetFileName(kUntitled);
    doc.channels.ClearAllChannels();
    doc.menus.LoadMenuDefaults(doc.Market());
    doc.SetComment("");
}

FileResult OpenDocument(Document& doc, const std::string& path, OpenMenus menus)
{
    if (!HasChannelFileExtension(path))
        return {FileError::WrongExtension, {}};
    // A folder, a pipe or a device is no channel file (and a pipe would block the open).
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return {FileError::CannotOpen, {}};
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return {FileError::CannotOpen, {}};

    doc.SetFileName(path);
    doc.channels.ClearAllChannels();
    if (menus == OpenMenus::FromDefaults)
        doc.menus.LoadMenuDefaults(doc.Market());
    ReadChannelFile(doc, in);
    return {};
}

FileResult SaveDocument(Document& doc, const std::string& path, FileSystemCalls& calls)
{
    if (!HasChannelFileExtension(path))
        return {FileError::WrongExtension, {}};
    if (const std::error_code failure = ReplaceFileContents(path, ChannelFileText(doc), calls))
        return {FileError::CannotWrite, SaveFailureReason(failure, path)};
    doc.SetFileName(path);
    return {};
}

bool SaveNeedsName(const Document& doc)
{
    std::error_code ec;
    return doc.FileName() == kUntitled || !std::filesystem::exists(doc.FileName(), ec);
}

}  // namespace larkspur
