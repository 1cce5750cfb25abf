#include "ui/main/RadioCommands.h"

#include "link/settings/Settings.h"
#include "link/transfer/TransferTexts.h"
#include "model/session/DocumentSession.h"
#include "ui/common/Prompts.h"
#include "ui/main/FileCommands.h"
#include "ui/radio/ReadWindow.h"
#include "ui/radio/WriteWindow.h"

namespace larkspur {

RadioCommands::RadioCommands(DocumentSession& session, FileCommands& files, ReadWindow& readWindow,
                             WriteWindow& writeWindow, PortCheck portProblem, std::function<void()> afterRead)
    : session_(session), files_(files), readWindow_(readWindow), writeWindow_(writeWindow),
      portProblem_(std::move(portProblem)), afterRead_(std::move(afterRead))
{
    readWindow_.setAfterCancel([this] { applyRead(); });
}

void RadioCommands::read(TransferMode mode)
{
    if (const auto problem = portProblem_()) {
        CurrentPrompts().warn(WithDiagnosis(ReadPortMessage(), *problem));
        return;
    }
    if (!files_.savePrompt())
        return;
    readTypeBefore_ = session_.document().RadioType();
    session_.BeginRead();  // the caption names the radio while the read runs
    afterRead_();
    readWindow_.transfer(session_.ReadCopy(), mode);
    applyRead();
}

void RadioCommands::applyRead()
{
    if (!readTypeBefore_)
        return;
    // Whatever the read achieved, the document now stands for the radio's contents.
    const std::string typeBefore = *std::exchange(readTypeBefore_, std::nullopt);
    session_.ApplyRead(readWindow_.document(), typeBefore);
    SaveTypeSetting(session_.document().RadioType());
    afterRead_();
}

void RadioCommands::write(TransferMode mode)
{
    if (const auto problem = portProblem_()) {
        CurrentPrompts().warn(WithDiagnosis(TransferText(kPortInvalidMessage), *problem));
        return;
    }
    if (CurrentPrompts().askYesNo(TransferText(kWriteQuestion)) != PromptAnswer::Yes)
        return;
    writeWindow_.transfer(session_.document(), mode);
}

}  // namespace larkspur
