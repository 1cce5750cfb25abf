#pragma once
// The print-out on paper (or into a PDF file): the model lays out the pages, this draws them. Each
// text goes at x = 200 device pixels on its line; a line is a sixtieth of the printable height and
// the font's character cell is five pixels less.
#include <functional>

class QPrinter;

namespace larkspur {

class Document;

inline constexpr int kPrintLeftPixels = 200;
inline constexpr int kPrintFontGapPixels = 5;

// Prints every page under the job title "LARKSPUR", with the window caption as page heading.
// False when the printer would not start the job (nothing was printed).
bool PrintDocument(const Document& doc, QPrinter& printer);

// Whether the system has any printer to offer in the print dialog.
bool PrinterInstalled();

// The File > Print command: the check for a printer, the print dialog, then the print-out.
class PrintCommand {
public:
    struct PrinterAccess {
        std::function<bool()> hasPrinter = PrinterInstalled;
        // Runs on the printer before the print dialog shows it (tests send the job into a file).
        std::function<void(QPrinter&)> prepare;
    };

    explicit PrintCommand(const Document& doc);
    PrintCommand(const Document& doc, PrinterAccess access);

    void print();

private:
    const Document& doc_;
    PrinterAccess access_;
};

}  // namespace larkspur
