#pragma once
// The life of a document: a new one, one opened from a channel file, and the one way it is saved.
// The document session (DocumentSession.h) goes through these functions for the window's File menu and
// the command-line tools alike, and keeps the changed flag and the history around them.
#include <string>
#include <system_error>

#include "model/document/Document.h"
#include "model/document/FileSystemCalls.h"
#include "model/text/Sentence.h"

namespace larkspur {

// The one message for every channel file that cannot be opened, created or has the wrong extension.
inline constexpr char kFileOpenError[] = "File Open error.";

// Why a file could not be read or written, in the user's words, with the file's name for %1 (or the
// system's own words for %1 and the name for %2); the window translates them.
inline constexpr char kNoSuchFolderReason[] = "No such folder: \"%1\".";
inline constexpr char kMayNotWriteReason[] = "Permission denied: this user may not write \"%1\".";
inline constexpr char kDiskFullReason[] =
    "Disk full: there is no room for \"%1\"; a file of that name is as it was.";
inline constexpr char kReadOnlyReason[] = "Read-only file system: \"%1\" cannot be written.";
inline constexpr char kIsFolderReason[] = "\"%1\" is a folder.";
inline constexpr char kNotPlainFileReason[] = "\"%1\" is not a plain file.";
inline constexpr char kCannotWriteReason[] = "%1: \"%2\".";
inline constexpr char kNoSuchFileReason[] = "No such file: \"%1\".";
inline constexpr char kMayNotReadReason[] = "Permission denied: this user may not read \"%1\".";
inline constexpr char kCannotReadReason[] = "%1: \"%2\" cannot be read.";
inline constexpr char kNoChannelDataReason[] = "\"%1\" holds no channel data.";

// NoChannelData: the file opens and reads, but holds none of the channel file's section lines.
enum class FileError { None, WrongExtension, CannotOpen, CannotWrite, NoChannelData };

// Whether a file command was done, and if not, why. Every failure but NoChannelData is reported to
// the user as kFileOpenError; the document is then as it was. A failed open or save also says what
// stood in its way.
struct [[nodiscard]] FileResult {
    FileError error = FileError::None;
    // Why the file could not be read or written, in the user's words and with the file's name (empty
    // when not known, and for a name without ".lkp").
    Sentence reason;

    bool Done() const { return error == FileError::None; }
    // kFileOpenError; "" when done, and for a file without channel data, whose reason says it all.
    const char* Message() const;
    // The whole report in English: the message, and the reason as a further paragraph.
    std::string Report() const;
};

// The reason of a failed save of `path` in the user's words: no such folder, permission denied, disk
// full, read-only file system, a folder in the way, or the system's own words for anything else.
Sentence SaveFailureReason(const std::error_code& failure, const std::string& path);

// The reason of a failed open of `path` in the user's words: no such file, permission denied, a
// folder, not a plain file, or the system's own words for anything else (a file that cannot be read).
Sentence OpenFailureReason(const std::error_code& failure, const std::string& path);

// The reason given for a file that holds no channel data: "\"<path>\" holds no channel data."
Sentence NoChannelDataReason(const std::string& path);

// New: the menu defaults of the document's radio type, no channels, an empty comment, no file
// ("Untitled"). The radio type and the unit flag stay.
void NewDocument(Document& doc);

// Where the menu values of an opened document start before the file's lines are stored: as the
// document held them (the window's Open), or from the defaults of the radio type (a file named on
// the command line). Values the file does not carry keep that start.
enum class OpenMenus { AsHeld, FromDefaults };

// Whether a file that holds none of the channel file's section lines is opened (read as far as it
// goes, which leaves no channel) or refused with FileError::NoChannelData.
enum class OtherContents { Refuse, Open };

// Open: reads the channel file at `path` into the document, with its channels cleared first; the
// file name becomes `path`. A file is read as far as it goes (the
// comment and the menu values it has no lines for stay). A name without ".lkp", anything but a plain
// file that can be read, and (unless told to open it) a file without channel data are errors, and
// the document is then untouched.
FileResult OpenDocument(Document& doc, const std::string& path, OpenMenus menus,
                        OtherContents other = OtherContents::Refuse);

// Save: puts the whole channel file in place of any old one at `path`, keeping what it replaces
// (ReplaceFileContents, FileReplace.h); only then does the document take `path` as its file name. A
// name without ".lkp" or a file that cannot be written is an error: the old file and the file name are
// as they were.
FileResult SaveDocument(Document& doc, const std::string& path,
                        FileSystemCalls& calls = PlatformFileSystem());

// Save asks for a name first: the document has no file yet ("Untitled"), or its file is gone.
bool SaveNeedsName(const Document& doc);

}  // namespace larkspur
