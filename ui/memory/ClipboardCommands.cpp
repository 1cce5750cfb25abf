#include "ui/memory/ClipboardCommands.h"

#include "model/edit/DocumentRuleInputs.h"
#include "model/session/DocumentSession.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace larkspur {

QString ChannelClipboardMimeType()
{
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"")
        .arg(QLatin1String(kChannelClipboardFormat));
}

void PutChannelTextOnClipboard(std::string_view channelText)
{
    QByteArray data(channelText.data(), static_cast<qsizetype>(channelText.size()));
    data.append('\0');  // the format carries a zero-terminated text
    auto* mime = new QMimeData;
    mime->setData(ChannelClipboardMimeType(), data);
    QGuiApplication::clipboard()->setMimeData(mime);
}

std::optional<QByteArray> ChannelDataOnClipboard()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const QString type = ChannelClipboardMimeType();
    if (!mime || !mime->hasFormat(type))
        return std::nullopt;
    return mime->data(type);
}

ClipboardCommands::ClipboardCommands(DocumentSession& session, QObject* parent)
    : QObject(parent), session_(session)
{}

void ClipboardCommands::copy(int channel)
{
    PutChannelTextOnClipboard(CopyChannel(session_.document(), channel));
    emit clipboardWritten();
}

void ClipboardCommands::cut(int channel)
{
    const std::string text = session_.Apply(CutStep(), [channel](Document& doc) { return CutChannel(doc, channel); });
    PutChannelTextOnClipboard(text);
    emit clipboardWritten();
}

void ClipboardCommands::paste(int channel)
{
    session_.Apply(PasteStep(), [&](Document& doc) { return PasteChannel(doc, channel, buffer_); });
}

void ClipboardCommands::remove(int channel)
{
    session_.Apply(DeleteStep(), [channel](Document& doc) { DeleteChannels(doc, channel, channel); });
}

bool ClipboardCommands::pasteAvailable(int channel)
{
    const std::optional<QByteArray> data = ChannelDataOnClipboard();
    std::optional<std::string_view> bytes;
    if (data)
        bytes = std::string_view(data->constData(), static_cast<std::size_t>(data->size()));
    // Which band a frequency lies in does not depend on the menu bank; bank A stands for both.
    return UpdatePasteAvailability(buffer_, bytes, channel, FrequencyRuleInputsOf(session_.document(), 0));
}

}  // namespace larkspur
