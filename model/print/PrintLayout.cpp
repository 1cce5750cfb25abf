/*
 * Lays a document out as pages of numbered lines and writes such pages as plain text. A PageWriter
 * holds the line counter and the pages filled so far. The layout steps advance the counter with
 * Skip after each Draw, and they break pages only through the checks in BreakIfPageFull and
 * LayOutBank, so breaks follow the counter rather than the texts. LayOutPrintPages runs the
 * comment, the channels, then bank A and bank B, and hands the pages out with Take.
 */
#include "model/print/PrintLayout.h"

#include <ostream>

#include "model/print/PrintLines.h"

namespace larkspur {

namespace {

// The line counter of the print-out and the pages it has filled so far.
class PageWriter {
public:
    explicit PageWriter(std::string_view heading) : heading_(heading) { StartPage(); }

    int Line() const { return line_; }
    void Skip(int lines) { line_ += lines; }
    // Draw places text on the current line without moving the counter, so each caller skips
    // afterwards.
    void Draw(std::string text) { pages_.back().push_back({line_, std::move(text)}); }
    void DrawHeading(std::string text) { pages_.back().push_back({line_, std::move(text), true}); }

    // A new page begins with the heading on line 0; the counter stays on the heading's line.
    void NewPage()
    {
        pages_.emplace_back();
        StartPage();
    }

    std::vector<PrintPage> Take() { return std::move(pages_); }

private:
    void StartPage()
    {
        // Only the constructor finds no page here; NewPage has already added the page to fill.
        if (pages_.empty())
            pages_.emplace_back();
        line_ = 0;
        Draw(heading_);
    }

    std::string heading_;
    std::vector<PrintPage> pages_;
    int line_ = 0;
};

// The break before every channel and every menu print row, also those that print nothing.
void BreakIfPageFull(PageWriter& out)
{
    if (out.Line() >= kPrintLinesPerPage) {
        out.NewPage();
        out.Skip(2);
    }
}

void LayOutBank(PageWriter& out, const Document& doc, int bank, const std::string& title)
{
    if (out.Line() >= kPrintLinesPerPage - 2) {
        out.NewPage();
        out.Skip(1);
    }
    out.Skip(1);
    out.DrawHeading(title);
    out.Skip(1);
    for (int row = 0; row < kMenuPrintRows; ++row) {
        BreakIfPageFull(out);
        std::string text = FormatMenuPrintLine(doc.menus, doc.RadioType(), bank, row);
        if (!text.empty()) {
            out.Draw(std::move(text));
            out.Skip(1);
        }
    }
}

}  // namespace

std::vector<PrintPage> LayOutPrintPages(const Document& doc, std::string_view heading,
                                        const PrintHeadings& headings)
{
    PageWriter out(heading);
    out.Skip(2);
    if (!doc.Comment().empty()) {
        out.DrawHeading(headings.comment);
        out.Skip(1);
        out.Draw(doc.Comment());
        out.Skip(2);
    }
    out.DrawHeading(headings.channels);
    out.Skip(1);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        BreakIfPageFull(out);
        // Only channels whose receive record is longer than one character print, but the break
        // check above has already run for every channel.
        if (doc.channels.GetField(channel, ChannelField::RxRecord).size() > 1) {
            out.Draw(FormatChannelPrintLine(doc.channels, channel));
            out.Skip(1);
        }
    }
    LayOutBank(out, doc, 0, headings.menuA);
    LayOutBank(out, doc, 1, headings.menuB);
    return out.Take();
}

void WritePrintPagesAsText(const std::vector<PrintPage>& pages, std::ostream& out)
{
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            out << "\f\n";
        std::vector<std::string> slots;
        for (const PrintLine& line : pages[p]) {
            if (line.line < 0)
                continue;
            const auto slot = static_cast<std::size_t>(line.line);
            if (slots.size() <= slot)
                slots.resize(slot + 1);
            slots[slot] += line.text;  // the layout never draws twice on one line
        }
        for (const std::string& text : slots)
            out << text << '\n';
    }
}

}  // namespace larkspur
