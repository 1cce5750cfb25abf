#include "ui/main/PrintCommand.h"

#include "link/print/PageRenderer.h"
#include "ui/common/Prompts.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace larkspur {

bool PrinterInstalled() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

PrintCommand::PrintCommand(const Document& doc) : PrintCommand(doc, PrinterAccess{}) {}

PrintCommand::PrintCommand(const Document& doc, PrinterAccess access) : doc_(doc), access_(std::move(access))
{}

PrintHeadings PrintCommand::headings()
{
    return {.comment = tr("Comment").toStdString(),
            .channels = tr("Memory Channel").toStdString(),
            .menuA = tr("Menu A").toStdString(),
            .menuB = tr("Menu B").toStdString()};
}

void PrintCommand::print()
{
    if (!access_.hasPrinter || !access_.hasPrinter()) {
        // The first paragraph is the radio program's own message; the second shows the way out that
        // needs no printer set up: the same pages as a PDF file.
        CurrentPrompts().warn(tr("There is no default printer.\n\n"
                                 "To print without a printer set up here, choose File > "
                                 "Export PDF... and print or send the PDF file it writes."));
        return;
    }
    // At the printer's own resolution, as the PDF of larkspur-cli: the renderer's margin and font gap
    // are device pixels, so at screen resolution the margin would come out far wider.
    QPrinter printer(QPrinter::HighResolution);
    if (access_.prepare)
        access_.prepare(printer);
    if (!CurrentPrompts().choosePrinter(printer))
        return;
    printer.setDocName(QString::fromLatin1(kPrintJobTitle));
    // A job the printer refuses to start is not passed over in silence.
    if (!RenderPrintPages(doc_, printer, headings()))
        CurrentPrompts().error(tr("The print job could not be started."));
}

}  // namespace larkspur
