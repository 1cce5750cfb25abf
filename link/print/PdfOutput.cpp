#include "link/print/PdfOutput.h"

#include "link/print/PageRenderer.h"
#include "model/document/DocumentLifecycle.h"
#include "model/document/FileReplace.h"
#include "model/print/PrintLayout.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>

namespace larkspur {

Sentence WritePrintPdf(const Document& doc, const std::string& path, const PrintHeadings& headings)
{
    // The pages are drawn in memory first: nothing touches the file until the whole PDF is there.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromLatin1(kPrintJobTitle));
        if (!RenderPrintPages(doc, writer, headings))
            return Say(kPagesNotDrawnReason);
    }  // the writer ends the PDF when it goes
    if (const std::error_code failure =
            ReplaceFileContents(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size()))))
        return SaveFailureReason(failure, path);
    return {};
}

}  // namespace larkspur
