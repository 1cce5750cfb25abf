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
    virtual void Inform(const QString& text) = 0;                  // information icon, OK
    virtual void Warn(const QString& text) = 0;                    // warning icon, OK
    virtual void Error(const QString& text) = 0;                   // error icon, OK
    virtual PromptAnswer AskYesNo(const QString& text) = 0;        // question icon, Yes/No
    virtual PromptAnswer AskYesNoCancel(const QString& text) = 0;  // warning icon, Yes/No/Cancel
    // The channel-file dialogs start in `folder` with `shownName` in the name box; nullopt when
    // the user cancels.
    virtual std::optional<QString> AskOpenFileName(const QString& folder, const QString& shownName) = 0;
    virtual std::optional<QString> AskSaveFileName(const QString& folder, const QString& shownName) = 0;
    virtual bool ChoosePrinter(QPrinter& printer) = 0;             // print dialog; false = cancelled
};

// The installed prompts: the real ones unless a test installed its own.
Prompts& CurrentPrompts();
// Tests install scripted prompts here; nullptr restores the real ones.
void InstallPrompts(Prompts* prompts);

}  // namespace larkspur
