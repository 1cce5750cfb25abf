#include "ui/main/RadioCommands.h"

#include "link/settings/Settings.h"
#include "link/transfer/TransferTexts.h"
#include "model/edit/RadioComparison.h"
#include "model/session/DocumentSession.h"
#include "ui/common/Prompts.h"
#include "ui/main/CompareCommands.h"
#include "ui/main/FileCommands.h"
#include "ui/radio/ReadWindow.h"
#include "ui/radio/WriteWindow.h"

#include <QDialog>

namespace larkspur {

RadioCommands::RadioCommands(DocumentSession& session, FileCommands& files, ReadWindow& readWindow,
                             WriteWindow& writeWindow, PortCheck portProblem)
    : session_(session), files_(files), readWindow_(readWindow), writeWindow_(writeWindow),
      portProblem_(std::move(portProblem))
{}

bool RadioCommands::portUsable(const QString& message)
{
    if (const auto problem = portProblem_()) {
        CurrentPrompts().warn(WithDiagnosis(message, *problem));
        return false;
    }
    return true;
}

void RadioCommands::read(TransferMode mode)
{
    if (!portUsable(ReadPortMessage()))
        return;
    if (!files_.savePrompt())
        return;
    const std::string typeBefore = session_.document().RadioType();
    session_.BeginRead();  // the caption names the radio while the read runs
    // Only a whole read (the window accepted) stands for the radio's contents; any other end leaves the
    // document as it was, and the read's message has said so.
    if (readWindow_.transfer(session_.ReadCopy(), mode) == QDialog::Accepted)
        session_.ApplyRead(readWindow_.document(), typeBefore);
    else
        session_.AbandonRead();
}

void RadioCommands::write(TransferMode mode)
{
    // An earlier write's verification says nothing of this one, whether or not it gets to the radio.
    lastVerification_.clear();
    if (!portUsable(FromUtf8(kPortInvalidMessage)))
        return;
    if (CurrentPrompts().askYesNo(FromUtf8(kWriteQuestion)) != PromptAnswer::Yes)
        return;
    if (writeWindow_.transfer(session_.document(), mode) == QDialog::Accepted && LoadVerifySetting())
        verifyWrite(mode);
}

std::optional<QStringList> RadioCommands::radioDifferences(TransferMode mode)
{
    if (readWindow_.transfer(session_.ReadCopy(), mode) != QDialog::Accepted)
        return std::nullopt;
    const Document& doc = session_.document();
    return DifferenceTexts(CompareWithRadio(doc, readWindow_.document(), mode), doc.Market());
}

void RadioCommands::verifyWrite(TransferMode mode)
{
    const std::optional<QStringList> differences = radioDifferences(mode);
    if (!differences) {
        lastVerification_ = QStringLiteral("not verified");
        CurrentPrompts().warn(QString::fromLatin1(kWriteNotVerified));
        return;
    }
    const QStringList& lines = *differences;
    if (lines.isEmpty()) {
        lastVerification_ = QStringLiteral("verified");
        CurrentPrompts().inform(QString::fromLatin1(kRadioHoldsWhatWasWritten));
        return;
    }
    lastVerification_ = lines.size() == 1 ? QStringLiteral("1 difference")
                                          : QStringLiteral("%1 differences").arg(lines.size());
    CurrentPrompts().showDifferences(
        QStringLiteral("The radio does not hold what was written: %1 difference(s), each from the written "
                       "value to the radio's:")
            .arg(lines.size()),
        lines);
}

void RadioCommands::compareWithRadio()
{
    if (!portUsable(ReadPortMessage()))
        return;
    const std::optional<QStringList> differences = radioDifferences(TransferMode::All);
    if (!differences)
        return;
    const QStringList& lines = *differences;
    const QString summary =
        lines.isEmpty() ? QStringLiteral("The document and the radio hold the same.")
                        : QStringLiteral("%1 difference(s) between the document and the radio, each from the "
                                         "document's value to the radio's:")
                              .arg(lines.size());
    CurrentPrompts().showDifferences(summary, lines);
}

}  // namespace larkspur
