/*
 * Runs the channel-list commands against the session's document. The imports read a CSV, from a
 * file or from pasted text first turned into CSV, under the frequency rules of the document and of
 * the Menu bank selected at that moment. They show a report through the prompts and, only on OK,
 * apply the channels as one session step. Exports write the whole channel list or the PDF. The
 * exports and the file import store the chosen folder in FileCommands. doc_ refers to the
 * session's document, so each read sees the edits made before it.
 */
#include "ui/main/ChannelListCommands.h"

#include "link/print/PdfOutput.h"
#include "link/settings/Settings.h"
#include "model/session/DocumentSession.h"
#include "model/document/FileReplace.h"
#include "model/edit/DocumentRuleInputs.h"
#include "model/interchange/ChannelCsv.h"
#include "model/edit/ChannelRunClipboard.h"
#include "model/interchange/ChannelListPlacement.h"
#include "model/interchange/ChannelListText.h"
#include "ui/memory/ClipboardCommands.h"
#include "ui/main/FileCommands.h"
#include "ui/main/ImportReport.h"
#include "ui/main/PrintCommand.h"
#include "ui/common/Prompts.h"
#include "link/text/ModelText.h"

#include <QFile>
#include <QFileInfo>
#include <fstream>
#include <sstream>

namespace larkspur {
namespace {

// Encodes the path as a local file name, so std::ifstream and the file replacement open the same
// file that Qt named.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

ChannelListCommands::ChannelListCommands(DocumentSession& session, FileCommands& files,
                                         std::function<int()> selectedMenuBank, std::function<int()> currentChannel)
    : session_(session), doc_(session.document()), files_(files), selectedMenuBank_(std::move(selectedMenuBank)),
      currentChannel_(std::move(currentChannel))
{}

// An untitled document proposes "channels.csv"; otherwise only the last suffix is swapped, e.g.
// "club.v2.lks" gives "club.v2.csv".
QString ChannelListCommands::shownName(const char* suffix) const
{
    const QString name = files_.fileName();
    if (name == QLatin1String(kUntitled))
        return QStringLiteral("channels.") + QLatin1String(suffix);
    return QFileInfo(name).completeBaseName() + QLatin1Char('.') + QLatin1String(suffix);
}

bool ChannelListCommands::importList()
{
    const std::optional<QString> chosen =
        CurrentPrompts().askOpenOtherFile(OtherFile::ChannelList, files_.folder());
    // A cancelled open dialog gives false without reading anything.
    return chosen && importFile(*chosen);
}

bool ChannelListCommands::importFile(const QString& fileName)
{
    std::ifstream in;
    // A folder or a missing path is never opened, so it reaches the same open-error message as an
    // unreadable file.
    if (QFileInfo(fileName).isFile())
        in.open(LocalPath(fileName), std::ios::binary);
    if (!in.is_open()) {
        CurrentPrompts().error(ModelText(kFileOpenError));
        return false;
    }
    const ChannelCsvImport import = ReadChannelCsv(in, FrequencyRuleInputsOf(doc_, selectedMenuBank_()));
    // The folder is remembered even when the list then fails to read.
    files_.setFolder(RememberFolder(fileName));
    if (!import.fileError.empty()) {
        CurrentPrompts().error(
            tr("The channel list cannot be read: %1.").arg(QString::fromStdString(import.fileError)));
        return false;
    }
    // The choices in the order of ListPlacement.
    const int current = currentChannel_ ? currentChannel_() : 0;
    // Maps the index of a choice to a placement; only FromChannel carries the current channel,
    // e.g. current 12 gives {FromChannel, 12}, and the others carry 0.
    const auto placeOf = [current](int choice) {
        const auto placement = static_cast<ListPlacement>(choice);
        return ListPlace{placement, placement == ListPlacement::FromChannel ? current : 0};
    };
    int choice = 0;
    // The report is built again for each choice the user looks at; `choice` ends up holding the
    // one accepted.
    if (CurrentPrompts().confirmReportWithChoice(
            ListPlaceLabel(), ListPlaceChoices(current), choice,
            [&](int shown) { return PlacedImportReport(import, placeOf(shown), doc_); }) != PromptAnswer::Ok)
        return false;
    // Placement works on a copy; the merge is dropped when placement refuses or leaves no channel
    // to apply.
    ChannelCsvImport placed = import;
    if (PlaceChannelList(placed, placeOf(choice), doc_.channels).refusal != PlacementRefusal::None ||
        placed.channels.empty())
        return false;
    // One Apply, so a single Undo takes the whole import back.
    session_.Apply(ImportCsvStep(), [&placed](Document& doc) { ApplyChannelCsv(placed, doc.channels); });
    return true;
}

bool ChannelListCommands::confirmAndApply(const ChannelCsvImport& import, const EditStep& step)
{
    // A declined report, or an import with no channels, returns false without touching the
    // document.
    if (CurrentPrompts().confirmReport(ImportReportSummary(import, doc_), ImportReportLines(import, doc_)) !=
            PromptAnswer::Ok ||
        import.channels.empty())
        return false;
    session_.Apply(step, [&import](Document& doc) { ApplyChannelCsv(import, doc.channels); });
    return true;
}

bool ChannelListCommands::isChannelListText(const QString& text) const
{
    // Whitespace-only text is rejected before any parsing.
    if (text.trimmed().isEmpty())
        return false;
    std::istringstream in(ChannelListTextAsCsv(text.toUtf8().toStdString()));
    return !ReadChannelCsv(in, FrequencyRuleInputsOf(doc_, selectedMenuBank_())).channels.empty();
}

bool ChannelListCommands::importText(const QString& text, int first)
{
    std::istringstream in(ChannelListTextAsCsv(text.toUtf8().toStdString()));
    ChannelCsvImport import = ReadChannelCsv(in, FrequencyRuleInputsOf(doc_, selectedMenuBank_()));
    if (!import.fileError.empty()) {
        CurrentPrompts().error(
            tr("The channel list cannot be read: %1.").arg(QString::fromStdString(import.fileError)));
        return false;
    }
    // The rows are first moved to start at `first`, then checked as one run; an empty import skips
    // the refusal message and ends in confirmAndApply, which shows the report and returns false.
    PlaceImportFrom(import, first);
    const RunPasteCheck check =
        CheckRunPaste(ImportAsRun(import), first, FrequencyRuleInputsOf(doc_, selectedMenuBank_()));
    if (check.refusal != RunPasteRefusal::None && !import.channels.empty()) {
        CurrentPrompts().error(RunPasteRefusalText(check, static_cast<int>(import.channels.size()), first));
        return false;
    }
    return confirmAndApply(import, PasteStep());
}

bool ChannelListCommands::exportList()
{
    const std::optional<QString> chosen =
        CurrentPrompts().askSaveOtherFile(OtherFile::ChannelList, files_.folder(), shownName("csv"));
    if (!chosen)
        return false;
    std::ostringstream list;
    // The CSV is built in memory first, so the file gets the whole list or, on failure, is left as
    // it was.
    WriteChannelCsv(doc_.channels, FrequencyRuleInputsOf(doc_, selectedMenuBank_()), list);
    // The whole list or nothing, put in place as a channel file is: an old file stays as it was when
    // the write fails, and keeps its links, owner and mode when it does not.
    const std::string path = LocalPath(*chosen);
    if (const std::error_code failure = ReplaceFileContents(path, list.str())) {
        CurrentPrompts().error(ModelText(kFileOpenError) + QStringLiteral("\n\n") +
                               ModelText(SaveFailureReason(failure, path)));
        return false;
    }
    // The folder is remembered only after a successful write.
    files_.setFolder(RememberFolder(*chosen));
    return true;
}

bool ChannelListCommands::exportPdf()
{
    const std::optional<QString> chosen =
        CurrentPrompts().askSaveOtherFile(OtherFile::Pdf, files_.folder(), shownName("pdf"));
    if (!chosen)
        return false;
    // An empty Sentence means the PDF was written; any other is the reason shown after the fixed
    // message.
    if (const Sentence reason = WritePrintPdf(doc_, LocalPath(*chosen), PrintCommand::headings()); !reason.Empty()) {
        CurrentPrompts().error(tr("The PDF file could not be written.\n\n") + ModelText(reason));
        return false;
    }
    files_.setFolder(RememberFolder(*chosen));
    return true;
}

}  // namespace larkspur
