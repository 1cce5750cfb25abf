/*
 * Moves memory channels between the document and the system clipboard. Copy and cut write three
 * formats at once: the first channel's record as a zero-terminated text under a private
 * Windows-named format, the whole run under its own format, and a CSV as plain text. Cut and
 * delete change the document through the session's Apply, each with its named step. A run paste is
 * checked first and applied only when nothing refuses it, and RunPasteRefusalText turns a refusal
 * into its message. Single-channel paste works from buffer_, which pasteAvailable passes to
 * UpdatePasteAvailability together with the clipboard's bytes.
 */
#include "ui/memory/ClipboardCommands.h"

#include "model/edit/DocumentRuleInputs.h"
#include "model/session/DocumentSession.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace larkspur {

QString ChannelClipboardMimeType()
{
    // Qt maps a MIME type of this form to a named native clipboard format on Windows, so the
    // record is stored under kChannelClipboardFormat itself.
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"")
        .arg(QLatin1String(kChannelClipboardFormat));
}

std::optional<QByteArray> ChannelDataOnClipboard()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const QString type = ChannelClipboardMimeType();
    // No clipboard data at all and data without the private format both give nullopt.
    if (!mime || !mime->hasFormat(type))
        return std::nullopt;
    return mime->data(type);
}

QString ChannelRunMimeType() { return QLatin1String(kChannelRunClipboardFormat); }

std::vector<std::string> ChannelRunOnClipboard()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // An absent run gives an empty list, not an error.
    if (!mime || !mime->hasFormat(ChannelRunMimeType()))
        return {};
    const QByteArray data = mime->data(ChannelRunMimeType());
    return SplitChannelRun(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
}

QString RunPasteRefusalText(const RunPasteCheck& check, int count, int first)
{
    // Channel numbers are shown with three digits: first 7 reads as 007.
    const QString firstText = QStringLiteral("%1").arg(first, 3, 10, QLatin1Char('0'));
    switch (check.refusal) {
    case RunPasteRefusal::PastProgramScan:
        return QObject::tr("The %1 channels do not fit before the program-scan channels 290-299: from channel %2 "
                           "on, %3 fit. Nothing was pasted.")
            .arg(count)
            .arg(firstText)
            .arg(check.fitting);
    case RunPasteRefusal::PastLastChannel:
        return QObject::tr("The %1 channels do not fit in the program-scan channels: from channel %2 on, %3 fit. "
                           "Nothing was pasted.")
            .arg(count)
            .arg(firstText)
            .arg(check.fitting);
    case RunPasteRefusal::NoScanEdges:
        return QObject::tr("Channel %1 is a program-scan channel: it takes only a channel with both scan edges in "
                           "one band. Nothing was pasted.")
            .arg(check.channel, 3, 10, QLatin1Char('0'));
    case RunPasteRefusal::Nothing:
        return QObject::tr("There is no channel to paste.");
    // No refusal gives an empty string.
    case RunPasteRefusal::None:
        break;
    }
    return QString();
}

ClipboardCommands::ClipboardCommands(DocumentSession& session, QObject* parent)
    : QObject(parent), session_(session)
{}

void ClipboardCommands::putOnClipboard(const std::vector<std::string>& run, const std::string& csv)
{
    auto* mime = new QMimeData;
    // An empty run still writes a record: a lone carriage return, terminated below like any other.
    QByteArray first = run.empty() ? QByteArray("\r") : QByteArray::fromStdString(run.front());
    first.append('\0');  // the private format carries a zero-terminated text
    mime->setData(ChannelClipboardMimeType(), first);
    mime->setData(ChannelRunMimeType(), QByteArray::fromStdString(JoinChannelRun(run)));
    if (!csv.empty())
        mime->setText(QString::fromUtf8(csv));
    // The clipboard takes ownership of mime.
    QGuiApplication::clipboard()->setMimeData(mime);
    emit clipboardWritten();
}

void ClipboardCommands::copy(int channel) { copy(std::vector<int>{channel}); }

void ClipboardCommands::cut(int channel) { cut(std::vector<int>{channel}); }

void ClipboardCommands::copy(const std::vector<int>& channels)
{
    const Document& doc = session_.document();
    putOnClipboard(CopyChannelRun(doc, channels), ChannelRowsCsv(doc.channels, channels, FrequencyRuleInputsOf(doc, 0)));
}

void ClipboardCommands::cut(const std::vector<int>& channels)
{
    const Document& doc = session_.document();
    // Built before Apply, so the CSV describes the channels as they were before the cut step
    // changes them.
    const std::string csv = ChannelRowsCsv(doc.channels, channels, FrequencyRuleInputsOf(doc, 0));
    const std::vector<std::string> run =
        session_.Apply(CutStep(), [&channels](Document& d) { return CutChannelRun(d, channels); });
    putOnClipboard(run, csv);
}

void ClipboardCommands::remove(const std::vector<int>& channels)
{
    session_.Apply(DeleteStep(), [&channels](Document& doc) { DeleteChannelRun(doc, channels); });
}

RunPasteCheck ClipboardCommands::pasteRun(const std::vector<std::string>& run, int first)
{
    const RunPasteCheck check = CheckRunPaste(run, first, FrequencyRuleInputsOf(session_.document(), 0));
    // A refused paste leaves the document untouched; the check is returned either way so its
    // refusal can be reported.
    if (check.refusal == RunPasteRefusal::None)
        session_.Apply(PasteStep(), [&](Document& doc) { PasteChannelRun(doc, first, run); });
    return check;
}

void ClipboardCommands::paste(int channel)
{
    session_.Apply(PasteStep(), [&](Document& doc) { return PasteChannel(doc, channel, buffer_); });
}

void ClipboardCommands::remove(int channel)
{
    // The range runs from channel to channel, so only that one channel is deleted.
    session_.Apply(DeleteStep(), [channel](Document& doc) { DeleteChannels(doc, channel, channel); });
}

bool ClipboardCommands::pasteAvailable(int channel)
{
    const std::optional<QByteArray> data = ChannelDataOnClipboard();
    std::optional<std::string_view> bytes;
    // bytes stays unset when the clipboard holds no record in the private format.
    if (data)
        bytes = std::string_view(data->constData(), static_cast<std::size_t>(data->size()));
    // Which band a frequency lies in does not depend on the menu bank; bank A stands for both.
    return UpdatePasteAvailability(buffer_, bytes, channel, FrequencyRuleInputsOf(session_.document(), 0));
}

}  // namespace larkspur
