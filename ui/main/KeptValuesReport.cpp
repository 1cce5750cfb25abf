#include "ui/main/KeptValuesReport.h"

#include "link/text/DocumentText.h"
#include "model/channeleditor/ChannelBulkChange.h"
#include "model/document/Document.h"

#include <QCoreApplication>

namespace larkspur {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("KeptValuesReport", text); }

QString FieldName(BulkField field)
{
    switch (field) {
    case BulkField::Mode: return Tr("Mode");
    case BulkField::Step: return Tr("Step");
    case BulkField::Shift: return Tr("Shift");
    case BulkField::Offset: return Tr("Offset");
    case BulkField::Reverse: return Tr("Reverse");
    case BulkField::Tone: return Tr("Tone");
    case BulkField::DcsCode: return Tr("DCS Code");
    case BulkField::Group: return Tr("Group");
    case BulkField::LockOut: return Tr("Lock Out");
    }
    return QString();
}

QString Reason(BulkRefusal reason)
{
    switch (reason) {
    case BulkRefusal::FrequencyWouldMove:
        return Tr("its frequency would have to move into the band or onto the step");
    case BulkRefusal::StepNotForMode: return Tr("its mode has no such step");
    case BulkRefusal::ShiftNotOffered: return Tr("its band or mode offers no such shift");
    case BulkRefusal::ReverseNotOffered: return Tr("Reverse needs an FM channel with a repeater shift");
    case BulkRefusal::ReverseLeavesBand: return Tr("reversed, it would transmit outside the band");
    case BulkRefusal::ValueNotOffered: return Tr("the value is not in its list");
    case BulkRefusal::NeedsChannelEditor:
        return Tr("its own frequency or Reverse needs the channel editor's correction first");
    }
    return QString();
}

}  // namespace

QString KeptValuesSummary(const BulkChangeResult& result)
{
    if (result.changed == 1)
        return Tr("1 channel changed. These channels kept a value of their own:");
    return Tr("%1 channels changed. These channels kept a value of their own:").arg(result.changed);
}

QStringList KeptValuesLines(const BulkChangeResult& result, const Document& doc)
{
    QStringList lines;
    for (const BulkKept& kept : result.kept) {
        const QString name =
            DecodeDocumentText(doc.channels.GetField(kept.channel, ChannelField::Name), doc.Market());
        lines << QStringLiteral("%1 %2  %3: %4")
                     .arg(kept.channel, 3, 10, QLatin1Char('0'))
                     .arg(name, -7)
                     .arg(FieldName(kept.field), Reason(kept.reason));
    }
    return lines;
}

}  // namespace larkspur
