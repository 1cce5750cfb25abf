#pragma once
// The print-out as a PDF file, page for page as a printer gets it, for users without a printer.
#include <string>

#include "model/print/PrintLayout.h"
#include "model/text/Sentence.h"

namespace larkspur {

class Document;

// Draws the print-out as a PDF (A4, 1200 dots per inch, titled "LARKSPUR") and puts it in place of
// the file at `path` (a local 8-bit path) whole, as a save puts a channel file in place: an old file
// stays as it was when the write fails, and keeps its links, owner and mode when it does not.
// Nothing said when the file was written, else why not in the user's words. Drawing text needs a
// QGuiApplication.
Sentence WritePrintPdf(const Document& doc, const std::string& path, const PrintHeadings& headings = {});

}  // namespace larkspur
