#pragma once
// The File menu's channel list and PDF commands: Import CSV merges a channel list into the open
// document as one edit after showing what was refused or changed, which channels in use it replaces,
// and where its channels land (the list's own locations, from the current channel on, or into empty
// channels only), Export CSV writes the whole
// document's channels as a list, Export PDF writes the print-out's pages into a file (the same pages
// a printer gets). Every dialog and message goes through the prompts.
#include <QCoreApplication>
#include <QString>
#include <functional>

#include <QStringList>

namespace larkspur {

class Document;
class DocumentSession;
class FileCommands;
struct ChannelCsvImport;
struct EditStep;

class ChannelListCommands {
    Q_DECLARE_TR_FUNCTIONS(larkspur::ChannelListCommands)

public:
    // `selectedMenuBank` names the Menu page's bank (its 9 kHz AM rule counts, as in the editor) and
    // `currentChannel` the grid's current channel; an import is an edit of `session`.
    ChannelListCommands(DocumentSession& session, FileCommands& files, std::function<int()> selectedMenuBank,
                        std::function<int()> currentChannel);

    // True when channels were merged into the document: from the list chosen in the open dialog, or
    // from `fileName` (a list dropped on the window), each shown in the report first, where the user
    // chooses where the channels land.
    bool importList();
    bool importFile(const QString& fileName);
    // Rows pasted from a spreadsheet (CSV or tab-separated, with the list's header or in its column
    // order), placed from `first` on in row order through the same rules and report, as one Paste.
    // False when the text is no channel list, the rows do not fit there or the user declined.
    bool importText(const QString& text, int first);
    // Whether `text` reads as a channel list with at least one row the radio takes.
    bool isChannelListText(const QString& text) const;
    // True when the file was written.
    bool exportList();
    bool exportPdf();

private:
    QString shownName(const char* suffix) const;
    // Shows the report of `import` and merges it as `step` on OK.
    bool confirmAndApply(const ChannelCsvImport& import, const EditStep& step);

    DocumentSession& session_;
    const Document& doc_;
    FileCommands& files_;
    std::function<int()> selectedMenuBank_;
    std::function<int()> currentChannel_;
};

}  // namespace larkspur
