#include "ui/main/RadioCommands.h"

#include "ui/main/FileCommands.h"
#include "ui/common/Prompts.h"
#include "link/settings/Settings.h"
#include "link/transfer/TransferTexts.h"

namespace larkspur {

RadioCommands::RadioCommands(Document& doc, FileCommands& files, PortCheck portProblem,
                             std::function<void()> afterRead)
    : doc_(doc), files_(files), portProblem_(std::move(portProblem)), afterRead_(std::move(afterRead))
{}

void RadioCommands::read(TransferMode mode)
{
    doc_.transferMode = mode;
    if (const auto problem = portProblem_()) {
        CurrentPrompts().warn(WithDiagnosis(ReadPortMessage(), *problem));
        return;
    }
    if (!files_.savePrompt())
        return;
    if (!showReadWindow_)
        return;
    doc_.MarkReadFromRadio();
    afterRead_();  // the caption names the radio while the read runs
    showReadWindow_();
    // Whatever the read achieved, the document now stands for the radio's contents.
    SaveTypeSetting(doc_.RadioType());
    doc_.changed = true;
    afterRead_();
}

void RadioCommands::write(TransferMode mode)
{
    doc_.transferMode = mode;
    if (const auto problem = portProblem_()) {
        CurrentPrompts().warn(WithDiagnosis(TransferText(kPortInvalidMessage), *problem));
        return;
    }
    if (CurrentPrompts().askYesNo(TransferText(kWriteQuestion)) != PromptAnswer::Yes)
        return;
    if (showWriteWindow_)
        showWriteWindow_();
}

}  // namespace larkspur
