#pragma once
// Showing how the document differs from another one: File > Compare With File… opens a channel file
// beside the document (never into it) and lists every difference, from the document's values to the
// file's, in a report that can be read and copied.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

namespace larkspur {

class Document;
class FileCommands;
struct DocumentDifference;

// The lines of the differences with the document's bytes (names, the comment) read as the market's
// encoding shows them.
QStringList DifferenceTexts(const std::vector<DocumentDifference>& differences, std::string_view marketCode);

class CompareCommands {
    Q_DECLARE_TR_FUNCTIONS(larkspur::CompareCommands)

public:
    CompareCommands(const Document& doc, FileCommands& files);

    // Asks for a channel file and shows how it differs from the document; false when nothing was
    // compared (the dialog was cancelled, or the file could not be opened: its message was shown).
    bool compareWithFile();

private:
    const Document& doc_;
    FileCommands& files_;
    QString shownName_ = QStringLiteral("*.lkp");
};

}  // namespace larkspur
