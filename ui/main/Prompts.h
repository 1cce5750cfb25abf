#pragma once
// Every message box, question and file or print dialog of the window program goes through this
// seam, so that the commands can be driven without a person at the screen. The real prompts use
// the caption "LARKSPUR" and the usual icons.
#include <QString>
#include <optional>

class QPrinter;

namespace larkspur {

enum class PromptAnswer { Ok, Yes, No, Cancel };

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void inform(const QString& text) = 0;                  // information icon, OK
    virtual void warn(const QString& text) = 0;                    // warning icon, OK
    virtual void error(const QString& text) = 0;                   // error icon, OK
    virtual PromptAnswer askYesNo(const QString& text) = 0;        // question icon, Yes/No
    virtual PromptAnswer askYesNoCancel(const QString& text) = 0;  // warning icon, Yes/No/Cancel
    // The channel-file dialogs start in `folder` with `shownName` in the name box; nullopt when
    // the user cancels.
    virtual std::optional<QString> askOpenFileName(const QString& folder, const QString& shownName) = 0;
    virtual std::optional<QString> askSaveFileName(const QString& folder, const QString& shownName) = 0;
    virtual bool choosePrinter(QPrinter& printer) = 0;             // print dialog; false = cancelled
};

// The installed prompts: the real ones unless a test installed its own.
Prompts& CurrentPrompts();
// Tests install scripted prompts here; nullptr restores the real ones.
void InstallPrompts(Prompts* prompts);

}  // namespace larkspur
