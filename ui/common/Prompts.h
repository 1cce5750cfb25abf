#pragma once
// Every message box, question and file or print dialog of the window program goes through this
// seam, so that the commands can be driven without a person at the screen. The real prompts use
// the caption "LARKSPUR" and the usual icons.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPrinter;

namespace larkspur {

enum class PromptAnswer { Ok, Yes, No, Cancel };

// What a report shows: its summary, its lines, and whether the command it comes before can go on.
struct ReportContent {
    QString summary;
    QStringList lines;
    bool canGoOn = true;
};

// The files besides channel files that the dialogs offer: CSV channel lists and PDF print-outs.
enum class OtherFile { ChannelList, Pdf };

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void inform(const QString& text) = 0;                  // information icon, OK
    // An information icon, OK and Cancel: a notice of what is about to happen. Ok, or Cancel for
    // Cancel, Escape and the close box.
    virtual PromptAnswer informWithCancel(const QString& text) = 0;
    virtual void warn(const QString& text) = 0;                    // warning icon, OK
    virtual void error(const QString& text) = 0;                   // error icon, OK
    // An error icon, OK and a button that offers what to do about it (`choice`, "Write From Channel
    // 150"): Yes when that button was chosen, Ok for OK, Escape and the close box.
    virtual PromptAnswer errorWithChoice(const QString& text, const QString& choice) = 0;
    virtual PromptAnswer askYesNo(const QString& text) = 0;        // question icon, Yes/No
    virtual PromptAnswer askYesNoCancel(const QString& text) = 0;  // warning icon, Yes/No/Cancel
    // The channel-file dialogs start in `folder` with `shownName` in the name box; nullopt when
    // the user cancels.
    virtual std::optional<QString> askOpenFileName(const QString& folder, const QString& shownName) = 0;
    virtual std::optional<QString> askSaveFileName(const QString& folder, const QString& shownName) = 0;
    virtual bool choosePrinter(QPrinter& printer) = 0;  // print dialog; false = cancelled
    // The open and save dialogs for `kind`, with its filter and extension.
    virtual std::optional<QString> askOpenOtherFile(OtherFile kind, const QString& folder) = 0;
    virtual std::optional<QString> askSaveOtherFile(OtherFile kind, const QString& folder,
                                                    const QString& shownName) = 0;
    // A report of many lines the user can read and copy before deciding: Ok to go on, Cancel not.
    virtual PromptAnswer confirmReport(const QString& summary, const QStringList& lines) = 0;
    // The same with a choice above it (`label`, one caption per choice, `chosen` shown first): the
    // report is `reportFor` the choice, worded again each time the user changes it, and OK is offered
    // only where the report can go on. Ok with the choice in `chosen`, or Cancel.
    virtual PromptAnswer confirmReportWithChoice(const QString& label, const QStringList& choices, int& chosen,
                                                 const std::function<ReportContent(int)>& reportFor) = 0;
    // The differences between two documents, one per line, to read and copy; "No differences." in
    // the list when there are none.
    virtual void showDifferences(const QString& summary, const QStringList& lines) = 0;
    // The channels a change of many could not give a value, one per line with the reason, to read and
    // copy after the change.
    virtual void showKeptValues(const QString& summary, const QStringList& lines) = 0;
};

// The installed prompts: the real ones unless a test installed its own.
Prompts& CurrentPrompts();
// Tests install scripted prompts here; nullptr restores the real ones.
void InstallPrompts(Prompts* prompts);

}  // namespace larkspur
