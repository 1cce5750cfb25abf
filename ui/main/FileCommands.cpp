#include "ui/main/FileCommands.h"

#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "ui/main/Prompts.h"
#include "link/settings/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <fstream>

namespace larkspur {
namespace {

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool IsChannelFileName(const QString& path) { return HasChannelFileExtension(LocalPath(path)); }

}  // namespace

FileCommands::FileCommands(Document& doc, std::function<void()> documentReplaced,
                           std::function<void()> captionChanged)
    : doc_(doc), documentReplaced_(std::move(documentReplaced)), captionChanged_(std::move(captionChanged))
{
}

QString FileCommands::fileName() const
{
    return QFile::decodeName(QByteArray::fromStdString(doc_.FileName()));
}

bool FileCommands::savePrompt()
{
    if (!doc_.changed)
        return true;
    switch (CurrentPrompts().askYesNoCancel(SavePromptText())) {
    case PromptAnswer::No:
        return true;
    case PromptAnswer::Yes:
        return saveAs();
    default:
        return false;
    }
}

bool FileCommands::newDocument()
{
    if (!savePrompt())
        return false;
    doc_.SetFileName(kUntitled);
    doc_.channels.ClearAllChannels();
    doc_.menus.LoadMenuDefaults(doc_.Market());
    doc_.SetComment("");
    doc_.changed = false;
    documentReplaced_();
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
    if (!IsChannelFileName(*chosen)) {
        CurrentPrompts().error(FileOpenError());
        return false;
    }
    return readFile(*chosen, false);
}

bool FileCommands::openCommandLine(const QString& fileName)
{
    if (!IsChannelFileName(fileName)) {
        CurrentPrompts().error(FileOpenError());
        return false;
    }
    // The command line brings a whole document: the menus start from their defaults.
    return readFile(fileName, true);
}

bool FileCommands::readFile(const QString& path, bool resetMenus)
{
    // A folder opens as a stream on some systems but holds no lines: only plain files count.
    std::ifstream in;
    if (QFileInfo(path).isFile())
        in.open(LocalPath(path), std::ios::binary);
    if (!in.is_open()) {
        CurrentPrompts().error(FileOpenError());
        return false;
    }
    doc_.SetFileName(LocalPath(path));
    doc_.channels.ClearAllChannels();
    if (resetMenus)
        doc_.menus.LoadMenuDefaults(doc_.Market());
    ReadChannelFile(doc_, in);
    in.close();
    folder_ = RememberFolder(path);
    doc_.changed = false;
    documentReplaced_();
    return true;
}

bool FileCommands::save()
{
    const QString current = fileName();
    if (current == QLatin1String(kUntitled) || !QFileInfo::exists(current))
        return saveAs();
    return writeFile(current);
}

QString FileCommands::chooseSaveName()
{
    const std::optional<QString> chosen = CurrentPrompts().askSaveFileName(folder_, fileName());
    return chosen ? *chosen : QString();
}

bool FileCommands::saveAs()
{
    const QString chosen = chooseSaveName();
    if (chosen.isEmpty())
        return false;
    if (!writeFile(chosen))
        return false;
    doc_.SetFileName(LocalPath(chosen));
    captionChanged_();
    return true;
}

bool FileCommands::mayClose()
{
    // The same question as before New: leaving without the changes after a failed or cancelled
    // save would lose them, so only No lets the window close unsaved.
    return savePrompt();
}

bool FileCommands::writeFile(const QString& path)
{
    if (!IsChannelFileName(path)) {
        CurrentPrompts().error(FileOpenError());
        return false;
    }
    const bool wasChanged = doc_.changed;
    if (!SaveChannelFile(doc_, LocalPath(path))) {
        doc_.changed = wasChanged;
        CurrentPrompts().error(FileOpenError());
        return false;
    }
    folder_ = RememberFolder(path);
    return true;
}

}  // namespace larkspur
