#pragma once
// The print-out as a PDF file, page for page as a printer gets it, for users without a printer.
#include <QString>

namespace larkspur {

class Document;

// Draws the print-out into the PDF file at `path` (A4, 1200 dots per inch, titled "LARKSPUR").
// False when the file could not be written. Drawing text needs a QGuiApplication.
bool WritePrintPdf(const Document& doc, const QString& path);

}  // namespace larkspur
