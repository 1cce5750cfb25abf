#pragma once
// The report after Change Selected Channels: which channels kept a value of their own, and why, in
// the user's words.
#include <QString>
#include <QStringList>

namespace larkspur {

class Document;
struct BulkChangeResult;

QString KeptValuesSummary(const BulkChangeResult& result);
// "012 REPEAT  Reverse: reversed, it would transmit outside the band", one line per field kept.
QStringList KeptValuesLines(const BulkChangeResult& result, const Document& doc);

}  // namespace larkspur
