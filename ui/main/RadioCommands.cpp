#include "ui/main/RadioCommands.h"

#include "link/settings/Settings.h"
#include "link/settings/PortResolution.h"
#include "model/backup/RadioBackups.h"
#include "model/edit/Unit1200Check.h"
#include "model/radio/WriteTarget.h"
#include "link/transfer/TransferTexts.h"
#include "model/edit/RadioComparison.h"
#include "model/session/DocumentSession.h"
#include "ui/common/Prompts.h"
#include "ui/main/CompareCommands.h"
#include "ui/main/FileCommands.h"
#include "ui/radio/ReadWindow.h"
#include "ui/radio/WriteWindow.h"
#include "link/text/ModelText.h"

#include <QDialog>
#include <QCoreApplication>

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
    lastReadNotes_.clear();
    if (readWindow_.transfer(session_.ReadCopy(), mode) == QDialog::Accepted) {
        keepReadBackup(mode);
        session_.ApplyRead(readWindow_.document(), typeBefore);
        if (mode != TransferMode::Menu)  // a menu read brings no channels
            noteUnit1200(readWindow_.document());
    } else {
        session_.AbandonRead();
    }
}

void RadioCommands::keepReadBackup(TransferMode mode)
{
    if (!LoadReadBackupSetting())
        return;
    const BackupResult kept = KeepBackup(readWindow_.document(), mode, false, BackupFolder(), LocalNow());
    if (!kept.Done())
        lastReadNotes_ << tr("no backup kept: %1").arg(ModelText(kept.reason));
}

void RadioCommands::noteUnit1200(const Document& read)
{
    // A radio that answers with channels in the 1200 MHz band has the unit fitted.
    if (session_.document().Unit1200() || !FirstChannelIn1200Band(read.channels))
        return;
    session_.SetUnit1200(true);
    lastReadNotes_ << tr("the radio holds 1200 MHz channels: Radio > 1200MHz Unit is now on");
}

void RadioCommands::write(TransferMode mode)
{
    // An earlier write's verification says nothing of this one, whether or not it gets to the radio.
    lastVerification_.clear();
    if (!portUsable(ModelText(kPortInvalidMessage)))
        return;
    // The question says what goes where: the part and the port with its device.
    const TransferWindow::LinkChoice link = writeWindow_.link();
    const QString target =
        ModelText(WriteTargetLine(mode, link.portName.toStdString(),
                                  ResolveStoredPort(link.portName, link.speedName).devicePath.toStdString()));
    if (CurrentPrompts().askYesNo(ModelText(kWriteQuestion) + QLatin1Char('\n') + target) != PromptAnswer::Yes)
        return;
    if (LoadBackupBeforeWritingSetting() && !backUpBeforeWriting(mode))
        return;
    int written = writeWindow_.transfer(session_.document(), mode);
    // "Write From Channel 150" after a write that stopped: the radio is checked again and the channels
    // are written from there.
    while (written != QDialog::Accepted) {
        const std::optional<int> from = writeWindow_.takeResumeChannel();
        if (!from)
            break;
        writeWindow_.setFirstChannel(*from);
        written = writeWindow_.transfer(session_.document(), mode);
    }
    if (written == QDialog::Accepted && LoadVerifySetting())
        verifyWrite(mode);
}

bool RadioCommands::backUpBeforeWriting(TransferMode mode)
{
    // The read's own message, if it had one, has said why it stopped.
    if (readWindow_.transfer(session_.ReadCopy(), mode) != QDialog::Accepted) {
        CurrentPrompts().error(ModelText(kBackupReadFailed));
        return false;
    }
    const BackupResult kept = KeepBackup(readWindow_.document(), mode, true, BackupFolder(), LocalNow());
    if (!kept.Done()) {
        CurrentPrompts().error(ModelText(kWriteNotStartedWithoutBackup) +
                               QStringLiteral("\n\n") + ModelText(kept.reason));
        return false;
    }
    return true;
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
        lastVerification_ = tr("not verified");
        CurrentPrompts().warn(ModelText(kWriteNotVerified));
        return;
    }
    const QStringList& lines = *differences;
    if (lines.isEmpty()) {
        lastVerification_ = tr("verified");
        CurrentPrompts().inform(ModelText(kRadioHoldsWhatWasWritten));
        return;
    }
    lastVerification_ = lines.size() == 1 ? tr("1 difference") : tr("%1 differences").arg(lines.size());
    CurrentPrompts().showDifferences(
        tr("The radio does not hold what was written: %1 difference(s), each from the written "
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
    const QString summary = lines.isEmpty()
                                ? tr("The document and the radio hold the same.")
                                : tr("%1 difference(s) between the document and the radio, each from the "
                                     "document's value to the radio's:")
                                      .arg(lines.size());
    CurrentPrompts().showDifferences(summary, lines);
}

}  // namespace larkspur
