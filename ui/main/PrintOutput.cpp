/*
 * Draws the print-out. The model lays out pages of numbered lines, a font is sized to fit the line
 * pitch, and each line is painted at a fixed left edge. `PrintCommand` checks for a printer, lets
 * a test prepare the printer, shows the print dialog, then prints and reports a job that would not
 * start.
 */
#include "ui/main/PrintOutput.h"

#include "model/document/Document.h"
#include "link/text/DocumentText.h"
#include "ui/main/Prompts.h"
#include "model/menu/PrintLayout.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace larkspur {

namespace {

// A font whose character cell (ascent plus descent) is at most `cellHeight` device pixels.
QFont FontWithCellHeight(QFont font, int cellHeight, QPaintDevice* device)
{
    // A zero or negative height is raised to 1 pixel.
    cellHeight = std::max(1, cellHeight);
    font.setPixelSize(cellHeight);
    const int shown = QFontMetrics(font, device).height();
    // One proportional correction is made: a cell of 50 that measures 58 is set to 50*50/58 = 43
    // pixels.
    if (shown > cellHeight)
        font.setPixelSize(std::max(1, cellHeight * cellHeight / shown));
    return font;
}

}  // namespace

bool PrintDocument(const Document& doc, QPrinter& printer)
{
    const std::string heading = doc.Caption();
    const std::vector<PrintPage> pages = LayOutPrintPages(doc, heading);

    printer.setDocName(QStringLiteral("LARKSPUR"));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    // For a printable height of 6600 pixels and 60 lines, the pitch is 110 and the font cell is
    // 105.
    const int pitch = printer.height() / kPrintLinesPerPage;
    painter.setFont(FontWithCellHeight(painter.font(), pitch - kPrintFontGapPixels, &printer));
    // Each line's y is the top of its cell plus the ascent, because drawText places the baseline.
    const int ascent = QFontMetrics(painter.font(), &printer).ascent();

    // The heading is the caption, a file path; every other text is document bytes.
    const QString headingText = QFile::decodeName(QByteArray::fromStdString(heading));
    DocumentTextDecoder decoder(doc.Market());

    bool firstPage = true;
    for (const PrintPage& page : pages) {
        if (!firstPage)
            printer.newPage();
        firstPage = false;
        for (const PrintLine& line : page) {
            const QString text = (line.line == 0 && line.text == heading) ? headingText : decoder.Decode(line.text);
            painter.drawText(QPoint(kPrintLeftPixels, line.line * pitch + ascent), text);
        }
    }
    // A failure to finish the job also counts as false.
    return painter.end();
}

bool PrinterInstalled()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

PrintCommand::PrintCommand(const Document& doc) : PrintCommand(doc, PrinterAccess{}) {}

PrintCommand::PrintCommand(const Document& doc, PrinterAccess access) : doc_(doc), access_(std::move(access)) {}

void PrintCommand::print()
{
    // An empty printer check counts as no printer.
    if (!access_.hasPrinter || !access_.hasPrinter()) {
        CurrentPrompts().warn(QStringLiteral("There is no default printer."));
        return;
    }
    QPrinter printer;
    if (access_.prepare)
        access_.prepare(printer);
    if (!CurrentPrompts().choosePrinter(printer))
        return;
    // A job the printer refuses to start is not passed over in silence.
    if (!PrintDocument(doc_, printer))
        CurrentPrompts().error(QStringLiteral("The print job could not be started."));
}

}  // namespace larkspur
