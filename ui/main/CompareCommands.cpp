/*
 * Turns document differences into displayable lines and compares the open document with a chosen
 * file. The file is opened into a separate Document under the current radio type and 1200-unit
 * setting. CompareDocuments then lists the differences, and the prompts show a summary with their
 * count.
 */
#include "ui/main/CompareCommands.h"

#include "link/text/DocumentText.h"
#include "link/text/ModelText.h"
#include "model/document/Document.h"
#include "model/edit/DocumentComparison.h"
#include "model/document/DocumentLifecycle.h"
#include "ui/main/FileCommands.h"
#include "ui/common/Prompts.h"

#include <QFile>

namespace larkspur {

QStringList DifferenceTexts(const std::vector<DocumentDifference>& differences, std::string_view marketCode)
{
    // Byte values in the differences are decoded in the document's market encoding and passed on
    // as UTF-8, so comment and name bytes read as the editor shows them.
    DocumentTextDecoder decoder(marketCode);
    const auto asUtf8 = [&](std::string_view bytes) { return decoder.Decode(bytes).toStdString(); };
    QStringList texts;
    for (const DocumentDifference& difference : differences)
        texts << ModelText(difference.LineSentence(asUtf8));
    return texts;
}

CompareCommands::CompareCommands(const Document& doc, FileCommands& files) : doc_(doc), files_(files) {}

bool CompareCommands::compareWithFile()
{
    const std::optional<QString> chosen = CurrentPrompts().askOpenFileName(files_.folder(), shownName_);
    if (!chosen)
        return false;
    // The chosen name is kept even if opening fails, so the next dialog proposes it again.
    shownName_ = *chosen;
    // The file is read as the document would open it, under the document's radio type, into a
    // document of its own.
    Document other;
    other.SetRadioType(doc_.RadioType());
    other.SetUnit1200(doc_.Unit1200());
    NewDocument(other);
    // The path is encoded as a local file name for OpenDocument, as the file commands do.
    const std::string path = QFile::encodeName(*chosen).toStdString();
    if (const FileResult opened = OpenDocument(other, path, OpenMenus::AsHeld); !opened.Done()) {
        CurrentPrompts().error(FileReport(opened));
        return false;
    }
    const QStringList lines = DifferenceTexts(CompareDocuments(doc_, other), doc_.Market());
    // No lines means the two hold the same; otherwise the count leads the summary, e.g. three
    // lines give "3 difference(s)".
    const QString summary =
        lines.isEmpty() ? tr("The document and \"%1\" hold the same.").arg(*chosen)
                        : tr("%1 difference(s) between the document and \"%2\", each from the document's "
                             "value to the file's:")
                              .arg(QString::number(lines.size()), *chosen);
    CurrentPrompts().showDifferences(summary, lines);
    return true;
}

}  // namespace larkspur
