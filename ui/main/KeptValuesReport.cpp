/*
 * Turns the result of a bulk channel change into report text: a summary line with the count of
 * changed channels, then one line for each field a channel kept, naming the channel, the field and
 * the reason. FieldName and Reason map the two enums to translated words under the
 * KeptValuesReport context. KeptValuesLines reads each channel's name from the document and
 * decodes it with the document's market.
 */
#include "ui/main/KeptValuesReport.h"

#include "link/text/DocumentText.h"
#include "model/channeleditor/ChannelBulkChange.h"
#include "model/document/Document.h"

#include <QCoreApplication>

namespace larkspur {

namespace {

// The report's words, under one translation context that lupdate sees through tr().
struct KeptValuesReport {
    Q_DECLARE_TR_FUNCTIONS(KeptValuesReport)
};

// A value outside the listed cases falls out of the switch and gives an empty string, so its line
// still prints, with a blank field name.
QString FieldName(BulkField field)
{
    switch (field) {
    case BulkField::Mode: return KeptValuesReport::tr("Mode");
    case BulkField::Step: return KeptValuesReport::tr("Step");
    case BulkField::Shift: return KeptValuesReport::tr("Shift");
    case BulkField::Offset: return KeptValuesReport::tr("Offset");
    case BulkField::Reverse: return KeptValuesReport::tr("Reverse");
    case BulkField::Tone: return KeptValuesReport::tr("Tone");
    case BulkField::DcsCode: return KeptValuesReport::tr("DCS Code");
    case BulkField::Group: return KeptValuesReport::tr("Group");
    case BulkField::LockOut: return KeptValuesReport::tr("Lock Out");
    }
    return QString();
}

// As with FieldName, an unlisted refusal gives an empty reason rather than failing.
QString Reason(BulkRefusal reason)
{
    switch (reason) {
    case BulkRefusal::FrequencyWouldMove:
        return KeptValuesReport::tr("its frequency would have to move into the band or onto the step");
    case BulkRefusal::StepNotForMode: return KeptValuesReport::tr("its mode has no such step");
    case BulkRefusal::ShiftNotOffered: return KeptValuesReport::tr("its band or mode offers no such shift");
    case BulkRefusal::ReverseNotOffered: return KeptValuesReport::tr("Reverse needs an FM channel with a repeater shift");
    case BulkRefusal::ReverseLeavesBand: return KeptValuesReport::tr("reversed, it would transmit outside the band");
    case BulkRefusal::ValueNotOffered: return KeptValuesReport::tr("the value is not in its list");
    case BulkRefusal::NeedsChannelEditor:
        return KeptValuesReport::tr("its own frequency or Reverse needs the channel editor's correction first");
    }
    return QString();
}

}  // namespace

QString KeptValuesSummary(const BulkChangeResult& result)
{
    // One channel has a sentence of its own so that translations can word it apart; every other
    // count, zero included, takes the plural text.
    if (result.changed == 1)
        return KeptValuesReport::tr("1 channel changed. These channels kept a value of their own:");
    return KeptValuesReport::tr("%1 channels changed. These channels kept a value of their own:").arg(result.changed);
}

QStringList KeptValuesLines(const BulkChangeResult& result, const Document& doc)
{
    QStringList lines;
    for (const BulkKept& kept : result.kept) {
        // The stored name is decoded with the document's market, because the same bytes read
        // differently from market to market.
        const QString name =
            DecodeDocumentText(doc.channels.GetField(kept.channel, ChannelField::Name), doc.Market());
        // The channel number is padded to three digits with zeros and the name is left-aligned in
        // seven columns, so channel 12 named REPEAT gives "012 REPEAT  Reverse: …"; a longer name
        // is not cut. The last arg fills %3 and %4 together.
        lines << QStringLiteral("%1 %2  %3: %4")
                     .arg(kept.channel, 3, 10, QLatin1Char('0'))
                     .arg(name, -7)
                     .arg(FieldName(kept.field), Reason(kept.reason));
    }
    return lines;
}

}  // namespace larkspur
