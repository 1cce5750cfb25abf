#include "ui/main/FileCommands.h"

#include "ui/common/Prompts.h"
#include "link/settings/RecentFiles.h"
#include "link/settings/Settings.h"
#include "link/text/DocumentText.h"
#include "model/edit/Unit1200Check.h"

#include <QFile>

namespace larkspur {
namespace {

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Shows the message of a failed file command, with the reason of a failed save as a further
// paragraph; true when the command was done.
bool Reported(const FileResult& result)
{
    if (!result.Done())
        CurrentPrompts().error(FileReport(result));
    return result.Done();
}

}  // namespace

QString FileReport(const FileResult& result)
{
    const QString message = ModelText(result.Message());
    const QString reason = ModelText(result.reason);
    if (message.isEmpty() || reason.isEmpty())
        return message + reason;
    return message + QStringLiteral("\n\n") + reason;
}

void NoticeChannelsThe1200UnitNeeds(const Document& doc)
{
    if (doc.Unit1200())
        return;
    if (const std::optional<int> first = FirstChannelIn1200Band(doc.channels))
        CurrentPrompts().inform(FromUtf8(Unit1200Notice(doc.channels, *first)));
}

QString NoChannelDataQuestion(const FileResult& refused)
{
    return ModelText(refused.reason) + FileCommands::tr(" Open it anyway?");
}

FileCommands::FileCommands(DocumentSession& session) : session_(session), doc_(session.document()) {}

QString FileCommands::fileName() const
{
    return QFile::decodeName(QByteArray::fromStdString(doc_.FileName()));
}

bool FileCommands::savePrompt()
{
    if (!doc_.Changed())
        return true;
    switch (CurrentPrompts().askYesNoCancel(SavePromptText())) {
    case PromptAnswer::No: return true;
    case PromptAnswer::Yes: return saveAs();
    default: return false;
    }
}

bool FileCommands::newDocument()
{
    if (!savePrompt())
        return false;
    session_.New();
    return true;
}

bool FileCommands::open()
{
    if (!savePrompt())
        return false;
    const std::optional<QString> chosen = CurrentPrompts().askOpenFileName(folder_, openShownName_);
    if (!chosen)
        return false;
    openShownName_ = *chosen;
    return readFile(*chosen, OpenMenus::AsHeld);
}

bool FileCommands::openFile(const QString& fileName)
{
    if (!savePrompt())
        return false;
    openShownName_ = fileName;
    return readFile(fileName, OpenMenus::AsHeld);
}

bool FileCommands::openCommandLine(const QString& fileName)
{
    // The command line brings a whole document: the menus start from their defaults.
    return readFile(fileName, OpenMenus::FromDefaults);
}

bool FileCommands::readFile(const QString& path, OpenMenus menus)
{
    // The command line's file starts the views afresh, as a read from the radio does.
    const Replacement how = menus == OpenMenus::FromDefaults ? Replacement::StartFile : Replacement::Open;
    FileResult opened = session_.Open(LocalPath(path), menus, OtherContents::Refuse, how);
    if (opened.error == FileError::NoChannelData) {
        // Not a channel file at all (a list renamed, another program's file): its next save would
        // put a channel file in its place, so it is opened only when the user says so.
        if (CurrentPrompts().askYesNo(NoChannelDataQuestion(opened)) != PromptAnswer::Yes)
            return false;
        opened = session_.Open(LocalPath(path), menus, OtherContents::Open, how);
    }
    if (!Reported(opened))
        return false;
    folder_ = RememberFolder(path);
    RememberRecentFile(path);
    NoticeChannelsThe1200UnitNeeds(doc_);
    return true;
}

bool FileCommands::save()
{
    if (SaveNeedsName(doc_))
        return saveAs();
    return writeFile(fileName());
}

bool FileCommands::saveAs()
{
    const std::optional<QString> chosen = CurrentPrompts().askSaveFileName(folder_, fileName());
    if (!chosen || chosen->isEmpty())
        return false;
    return writeFile(*chosen);
}

bool FileCommands::mayClose()
{
    // The same question as before New: leaving without the changes after a failed or cancelled
    // save would lose them, so only No lets the window close unsaved.
    return savePrompt();
}

bool FileCommands::writeFile(const QString& path)
{
    if (!Reported(session_.Save(LocalPath(path))))
        return false;
    folder_ = RememberFolder(path);
    RememberRecentFile(path);
    return true;
}

}  // namespace larkspur
