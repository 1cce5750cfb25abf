/*
 * Draws laid-out print pages onto any paged device. The line pitch is the device height divided by
 * kPrintLinesPerPage, and the font is sized so its cell fits the pitch less a small gap. Each line
 * is decoded according to where its text comes from: the caption as a file name, part headings as
 * UTF-8, and everything else through the decoder for the document's market.
 */
#include "link/print/PageRenderer.h"

#include "link/text/DocumentText.h"
#include "model/document/Document.h"
#include "model/print/PrintLayout.h"

#include <QFile>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace larkspur {

namespace {

// A font whose character cell (ascent plus descent) is at most `cellHeight` device pixels.
QFont FontWithCellHeight(QFont font, int cellHeight, QPaintDevice* device)
{
    // A tiny device can give a pitch at or below the gap, so the size is held at least 1 pixel.
    cellHeight = std::max(1, cellHeight);
    font.setPixelSize(cellHeight);
    const int shown = QFontMetrics(font, device).height();
    if (shown > cellHeight)
        font.setPixelSize(std::max(1, cellHeight * cellHeight / shown));
    return font;
}

}  // namespace

bool RenderPrintPages(const Document& doc, QPagedPaintDevice& device, const PrintHeadings& headings)
{
    const std::string heading = doc.Caption();
    const std::vector<PrintPage> pages = LayOutPrintPages(doc, heading, headings);

    QPainter painter;
    if (!painter.begin(&device))
        return false;

    const int pitch = device.height() / kPrintLinesPerPage;
    painter.setFont(FontWithCellHeight(painter.font(), pitch - kPrintFontGapPixels, &device));
    const int ascent = QFontMetrics(painter.font(), &device).ascent();

    // The page heading is the caption, a file path; the parts' headings are UTF-8; every other text is
    // document bytes.
    const QString headingText = QFile::decodeName(QByteArray::fromStdString(heading));
    DocumentTextDecoder decoder(doc.Market());

    bool firstPage = true;
    for (const PrintPage& page : pages) {
        if (!firstPage)
            device.newPage();
        firstPage = false;
        for (const PrintLine& line : page) {
            const bool isHeading = line.line == 0 && line.text == heading;
            const QString text = isHeading      ? headingText
                                 : line.heading ? QString::fromStdString(line.text)
                                                : decoder.Decode(line.text);
            // The baseline sits at the line's top plus the ascent, so each character cell starts
            // at the top of its line.
            painter.drawText(QPoint(kPrintLeftPixels, line.line * pitch + ascent), text);
        }
    }
    return painter.end();
}

}  // namespace larkspur
