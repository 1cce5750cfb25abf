#pragma once
// The print-out rendered into a PDF file, page for page as a printer would get it, for users
// without a printer.
#include <string>

namespace larkspur {
class Document;
}

namespace larkspur::cli {

// Replaces the file whole, as a save does. "" when the file was written, else why not. Without a
// display the pages are drawn offscreen.
std::string WritePrintPdf(const Document& doc, const std::string& pdfPath);

}  // namespace larkspur::cli
