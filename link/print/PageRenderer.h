#pragma once
// The print-out drawn on paper or into a PDF file: the model lays out the pages, this draws them on
// any paged device (a QPrinter at high resolution, a QPdfWriter). Each text goes at x = 200 device
// pixels on its line; a line is a sixtieth of the printable height and the font's character cell is
// five pixels less.
#include "model/print/PrintLayout.h"

class QPagedPaintDevice;

namespace larkspur {

class Document;

inline constexpr int kPrintLeftPixels = 200;
inline constexpr int kPrintFontGapPixels = 5;

// The title of the print job (and of the PDF file).
inline constexpr char kPrintJobTitle[] = "LARKSPUR";

// Draws every page of the document, with the window caption as page heading and the parts headed by
// `headings`, on `device` (whose caller has set the job title). False when the device would not start
// the job (nothing was drawn).
bool RenderPrintPages(const Document& doc, QPagedPaintDevice& device, const PrintHeadings& headings = {});

}  // namespace larkspur
