#include "link/print/PdfOutput.h"

#include "link/print/PageRenderer.h"

#include <QPdfWriter>

namespace larkspur {

bool WritePrintPdf(const Document& doc, const QString& path)
{
    QPdfWriter writer(path);
    writer.setTitle(QString::fromLatin1(kPrintJobTitle));
    return RenderPrintPages(doc, writer);
}

}  // namespace larkspur
