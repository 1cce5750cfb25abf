#pragma once
// The File > Print command: the check for a printer, the print dialog, then the print-out drawn by
// the page renderer on the chosen printer at its full resolution, the same pages as the PDF of
// larkspur-cli.
#include <functional>

class QPrinter;
#include <QCoreApplication>

namespace larkspur {

class Document;

// Whether the system has any printer to offer in the print dialog.
bool PrinterInstalled();

struct PrintHeadings;

class PrintCommand {
    Q_DECLARE_TR_FUNCTIONS(larkspur::PrintCommand)

public:
    struct PrinterAccess {
        std::function<bool()> hasPrinter = PrinterInstalled;
        // Runs on the printer before the print dialog shows it (tests send the job into a file).
        std::function<void(QPrinter&)> prepare;
    };

    explicit PrintCommand(const Document& doc);
    PrintCommand(const Document& doc, PrinterAccess access);

    // Prints every page under the job title "LARKSPUR"; says so when the printer refuses the job.
    void print();

    // The headings of the print-out's parts in the window's language (the model's English ones in
    // English), for the printer and the PDF the window makes.
    static PrintHeadings headings();

private:
    const Document& doc_;
    PrinterAccess access_;
};

}  // namespace larkspur
