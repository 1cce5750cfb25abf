#pragma once
// The report File > Import CSV and a pasted spreadsheet show before a channel list comes in, in the
// user's words: how many channels come in and how many replace a channel in use, how many rows were
// refused and changed, the channels in use it replaces, and each refused or changed row. For a list
// from a file it also offers where the channels land, and says so when they do not fit there.
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "ui/common/Prompts.h"

namespace larkspur {

class Document;
struct ChannelCsvImport;
struct ListPlace;
struct ListPlacementResult;

class ImportReport {
    Q_DECLARE_TR_FUNCTIONS(larkspur::ImportReport)
};

// The counts and the question before the merge.
QString ImportReportSummary(const ChannelCsvImport& import, const Document& doc);
// The channels in use the placed `import` replaces ("channel 002 "OLD" is replaced by line 3"), then
// one line per refused or changed row.
QStringList ImportReportLines(const ChannelCsvImport& import, const Document& doc);

// The label and the captions of the choice of where a list lands, in the order of ListPlacement; the
// second names the current channel.
QString ListPlaceLabel();
QStringList ListPlaceChoices(int currentChannel);
// Why the list does not land where it was to go.
QString PlacementRefusalText(const ListPlacementResult& placed, const ListPlace& place);

// The report of `read` placed as `place` into `doc`, which can go on only where the list fits.
ReportContent PlacedImportReport(const ChannelCsvImport& read, const ListPlace& place, const Document& doc);

}  // namespace larkspur
