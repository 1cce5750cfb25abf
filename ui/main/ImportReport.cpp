/*
 * Turns a read channel list and the document into the report's texts: a summary of counts with the
 * question, then lines for replaced channels followed by the model's notes on rows. It also gives
 * the captions for where a list lands and the text for why it does not fit. PlacedImportReport
 * places a copy of the read list, then returns either the full report or a refusal summary that
 * cannot go on.
 */
#include "ui/main/ImportReport.h"

#include "link/text/DocumentText.h"
#include "model/document/Document.h"
#include "model/interchange/ChannelCsv.h"
#include "model/interchange/ChannelListPlacement.h"

namespace larkspur {

namespace {

// Pads to three digits with zeros, so channel 7 shows as "007".
QString ChannelNumber(int channel) { return QStringLiteral("%1").arg(channel, 3, 10, QLatin1Char('0')); }

// One line per refused or changed row, after what the report leaves out.
QStringList NoteLines(const ChannelCsvImport& import)
{
    QStringList lines;
    // Each line from the model's report is converted from UTF-8 and kept in the model's order.
    for (const std::string& line : ChannelCsvReport(import, "Radio > 1200MHz Unit says the radio has it"))
        lines << QString::fromStdString(line);
    return lines;
}

}  // namespace

QString ImportReportSummary(const ChannelCsvImport& import, const Document& doc)
{
    // Only the number of replaced channels is used here; ImportReportLines lists them.
    const std::vector<ReplacedChannel> replaced = ReplacedChannels(import, doc.channels);
    QString text = ImportReport::tr("%1 channel(s) can be imported, %2 of them in place of channels in use.\n"
                                    "%3 row(s) refused, %4 warning(s).\n")
                       .arg(import.channels.size())
                       .arg(replaced.size())
                       .arg(import.refusedRows)
                       .arg(import.warnings);
    // The question is asked only when at least one channel can come in.
    text += import.channels.empty() ? ImportReport::tr("Nothing can be imported.")
                                    : ImportReport::tr("Import the channels into the document?");
    return text;
}

QStringList ImportReportLines(const ChannelCsvImport& import, const Document& doc)
{
    QStringList lines;
    for (const ReplacedChannel& replaced : ReplacedChannels(import, doc.channels)) {
        const QString name =
            DecodeDocumentText(doc.channels.GetField(replaced.channel, ChannelField::Name), doc.Market());
        lines << (name.isEmpty() ? ImportReport::tr("channel %1 is replaced by line %2")
                                       .arg(ChannelNumber(replaced.channel))
                                       .arg(replaced.line)
                                 : ImportReport::tr("channel %1 \"%2\" is replaced by line %3")
                                       .arg(ChannelNumber(replaced.channel), name)
                                       .arg(replaced.line));
    }
    // Replaced channels come first, then the notes on refused or changed rows.
    return lines + NoteLines(import);
}

QString ListPlaceLabel() { return ImportReport::tr("P&lace the channels:"); }

QStringList ListPlaceChoices(int currentChannel)
{
    // The order must match the placement choices. With channel 45 current, the second caption
    // reads "from the current channel on (045)".
    return {ImportReport::tr("at the list's own locations"),
            ImportReport::tr("from the current channel on (%1)").arg(ChannelNumber(currentChannel)),
            ImportReport::tr("into empty channels only")};
}

QString PlacementRefusalText(const ListPlacementResult& placed, const ListPlace& place)
{
    switch (placed.refusal) {
    case PlacementRefusal::PastProgramScan:
        return ImportReport::tr("The %1 channel(s) do not fit before the program-scan channels 290-299: from "
                                "channel %2 on, %3 fit.")
            .arg(placed.regular)
            .arg(ChannelNumber(place.first))
            .arg(placed.fitting);
    case PlacementRefusal::TooFewEmpty:
        return ImportReport::tr("The %1 channel(s) do not fit into the empty channels: %2 of the channels "
                                "000-289 are empty.")
            .arg(placed.regular)
            .arg(placed.fitting);
    case PlacementRefusal::ScanChannelInUse:
        return ImportReport::tr("The list's program-scan channel %1 keeps its place, and that channel is in use.")
            .arg(ChannelNumber(placed.channel));
    case PlacementRefusal::None: break;
    }
    // With no refusal the text is empty.
    return QString();
}

ReportContent PlacedImportReport(const ChannelCsvImport& read, const ListPlace& place, const Document& doc)
{
    // The list is placed as a copy, so the refusal summary below can still count the rows as they
    // were read.
    ChannelCsvImport placed = read;
    const ListPlacementResult result = PlaceChannelList(placed, place, doc.channels);
    if (result.refusal == PlacementRefusal::None)
        return {ImportReportSummary(placed, doc), ImportReportLines(placed, doc), !placed.channels.empty()};
    QString summary = ImportReport::tr("%1 channel(s) read, %2 row(s) refused, %3 warning(s).\n")
                          .arg(read.channels.size())
                          .arg(read.refusedRows)
                          .arg(read.warnings);
    summary += PlacementRefusalText(result, place) + QLatin1Char('\n') + ImportReport::tr("Nothing can be imported.");
    // A refused placement shows the notes on rows but no replaced channels, and can never go on.
    return {summary, NoteLines(read), false};
}

}  // namespace larkspur
