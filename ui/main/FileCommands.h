#pragma once
// The File menu's document commands: New, Open, Save, Save As, the save prompt before commands that
// replace the document, the save when the main window closes, and the file named on the command
// line. Every question and message goes through the prompts; the document changes through the
// session, whose notification redraws the window. Each file opened or saved goes first in the
// recent files of the settings.
#include "model/session/DocumentSession.h"
#include "link/text/ModelText.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

namespace larkspur {

class FileCommands {
    Q_DECLARE_TR_FUNCTIONS(larkspur::FileCommands)

public:
    explicit FileCommands(DocumentSession& session);

    // The folder where both file dialogs start (the remembered folder).
    void setFolder(const QString& folder) { folder_ = folder; }
    const QString& folder() const { return folder_; }

    // Before New, Open and Read: asks to save unsaved changes. False when the command must stop:
    // Cancel, and also Yes whose Save As was cancelled or failed, so no change is lost unsaved.
    bool savePrompt();
    // New: after the save prompt, an empty document with the menu defaults (type and unit kept).
    bool newDocument();
    // Open with the open dialog; true when a file was read.
    bool open();
    // Open `fileName` as Open opens the file chosen in its dialog, the save question first (a file
    // dropped on the window, one of the recent files).
    bool openFile(const QString& fileName);
    // Save to the document's file, or through the save dialog when it has none (or it is gone).
    bool save();
    // Save through the save dialog.
    bool saveAs();
    // Closing: true when the window may close. Unsaved changes are only given up when the user says
    // No; a save that is cancelled or fails keeps the window open.
    bool mayClose();
    // Opens the file the command line names (its arguments joined with single blanks).
    bool openCommandLine(const QString& fileName);

    // Texts of the document's file name, as the dialogs and the caption show them.
    QString fileName() const;

private:
    bool writeFile(const QString& path);
    bool readFile(const QString& path, OpenMenus menus);

    DocumentSession& session_;
    const Document& doc_;
    QString folder_;
    QString openShownName_ = QStringLiteral("*.lkp");
};

// A document opened with channels in the 1200 MHz band while Radio > 1200MHz Unit is off: the notice
// that names the first of them and the setting, before an edit under the lower band's rules moves it.
void NoticeChannelsThe1200UnitNeeds(const Document& doc);

// The message of every file that cannot be opened, created or has the wrong extension.
inline QString FileOpenError() { return ModelText(kFileOpenError); }
// The message of a failed file command in the window's language, with its reason as a further
// paragraph (the window's wording of FileResult::Report).
QString FileReport(const FileResult& result);
// The question before a file without channel data is opened: its reason and "Open it anyway?".
QString NoChannelDataQuestion(const FileResult& refused);
inline QString SavePromptText()
{
    return FileCommands::tr("Data is changed.\nDo you want to save the changes?");
}

}  // namespace larkspur
