/*
 * Carries out the new, open and save commands on a document and puts their file-system errors in
 * the user's words. Open checks the extension, then that the path is a readable regular file. It
 * then reads into a copy that replaces the document only once the read is accepted. Save writes
 * the whole channel-file text through ReplaceFileContents before taking the path as the file name.
 * Every failure returns a FileResult whose error chooses the message and whose Sentence, when
 * known, gives the reason.
 */
#include "model/document/DocumentLifecycle.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "model/document/ChannelFile.h"
#include "model/document/FileReplace.h"

namespace larkspur {

const char* FileResult::Message() const
{
    // NoChannelData gets no message because its reason already says it; every other failure gets
    // kFileOpenError.
    return Done() || error == FileError::NoChannelData ? "" : kFileOpenError;
}

std::string FileResult::Report() const
{
    const std::string message = Message();
    const std::string words = English(reason);
    // With only one part present there is no blank-line separator: a WrongExtension result, whose
    // reason is empty, gives just the message.
    if (message.empty() || words.empty())
        return message + words;
    return message + "\n\n" + words;
}

Sentence SaveFailureReason(const std::error_code& failure, const std::string& path)
{
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "a.lkp" has an empty parent path, so the folder named is the current
    // one.
    if (folder.empty())
        folder = ".";
    if (failure == std::errc::no_such_file_or_directory || failure == std::errc::not_a_directory)
        return Say(kNoSuchFolderReason, {Plain(folder)});
    if (failure == std::errc::permission_denied || failure == std::errc::operation_not_permitted)
        return Say(kMayNotWriteReason, {Plain(path)});
    // EDQUOT, the disk quota limit, has no std::errc name, so its raw value is compared.
    if (failure == std::errc::no_space_on_device || failure.value() == EDQUOT)
        return Say(kDiskFullReason, {Plain(path)});
    if (failure == std::errc::read_only_file_system)
        return Say(kReadOnlyReason, {Plain(path)});
    if (failure == std::errc::is_a_directory)
        return Say(kIsFolderReason, {Plain(path)});
    if (failure == std::errc::invalid_argument)
        return Say(kNotPlainFileReason, {Plain(path)});
    return Say(kCannotWriteReason, {Plain(failure.message()), Plain(path)});
}

Sentence OpenFailureReason(const std::error_code& failure, const std::string& path)
{
    if (failure == std::errc::no_such_file_or_directory || failure == std::errc::not_a_directory)
        return Say(kNoSuchFileReason, {Plain(path)});
    if (failure == std::errc::permission_denied || failure == std::errc::operation_not_permitted)
        return Say(kMayNotReadReason, {Plain(path)});
    if (failure == std::errc::is_a_directory)
        return Say(kIsFolderReason, {Plain(path)});
    if (failure == std::errc::invalid_argument)
        return Say(kNotPlainFileReason, {Plain(path)});
    return Say(kCannotReadReason, {Plain(failure.message()), Plain(path)});
}

Sentence NoChannelDataReason(const std::string& path) { return Say(kNoChannelDataReason, {Plain(path)}); }

void NewDocument(Document& doc)
{
    // SetFileName also clears the read-from-radio flag; the radio type is kept, so the menu
    // defaults follow its market.
    doc.SetFileName(kUntitled);
    doc.channels.ClearAllChannels();
    doc.menus.LoadMenuDefaults(doc.Market());
    doc.SetComment("");
}

namespace {

// Why `path` cannot be read as a channel file, before a byte of it is read: it is missing, out of
// reach, a folder, or a pipe or device (whose read could block).
std::error_code CannotBeRead(const std::string& path)
{
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::status(path, failure);
    if (failure)
        return failure;
    if (std::filesystem::is_directory(status))
        return std::make_error_code(std::errc::is_a_directory);
    if (!std::filesystem::is_regular_file(status))
        return std::make_error_code(std::errc::invalid_argument);
    return {};
}

FileResult OpenFailure(const std::error_code& failure, const std::string& path)
{
    return {FileError::CannotOpen, OpenFailureReason(failure, path)};
}

}  // namespace

FileResult OpenDocument(Document& doc, const std::string& path, OpenMenus menus, OtherContents other)
{
    if (!HasChannelFileExtension(path))
        return {FileError::WrongExtension, {}};
    if (const std::error_code failure = CannotBeRead(path))
        return OpenFailure(failure, path);
    // errno is cleared so that a failed open that sets none is reported as permission denied, not
    // as a stale error.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return OpenFailure(errno ? std::error_code(errno, std::generic_category())
                                 : std::make_error_code(std::errc::permission_denied),
                           path);

    // Read into a copy, so that a file refused after reading leaves the document as it was.
    Document opened = doc;
    opened.channels.ClearAllChannels();
    if (menus == OpenMenus::FromDefaults)
        opened.menus.LoadMenuDefaults(opened.Market());
    const bool channelData = ReadChannelFile(opened, in);
    // Only a stream failure (badbit) counts as unreadable; running out of input does not.
    if (in.bad())
        return OpenFailure(std::make_error_code(std::errc::io_error), path);
    // With OtherContents::Open, a file without section lines is accepted and yields a document
    // with no channels.
    if (!channelData && other == OtherContents::Refuse)
        return {FileError::NoChannelData, NoChannelDataReason(path)};
    opened.SetFileName(path);
    doc = std::move(opened);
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
    // The error code keeps exists from throwing; an error reads as false, so the save asks for a
    // name.
    return doc.FileName() == kUntitled || !std::filesystem::exists(doc.FileName(), ec);
}

}  // namespace larkspur
