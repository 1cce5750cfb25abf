#include "model/document/ChannelFile.h"

#include <cctype>
#include <ostream>

#include "model/document/ChannelFileSections.h"
#include "model/document/Document.h"
#include "model/document/TextLineReader.h"
#include "model/menu/MenuStore.h"
#include "model/menu/MenuWalk.h"

namespace larkspur {

namespace {

// A line must stay one line when read back: a line break inside it would shift every later line,
// and a Ctrl-Z would end the file there. Such bytes cannot be held by the format and are left out.
void WriteLine(std::ostream& out, std::string_view text)
{
    for (char c : text)
        if (c != '\r' && c != '\n' && c != kTextEndByte && c != '\0')
            out.put(c);
    out << "\r\n";
}

int MenuRowOf(const MenuAddress& at)
{
    for (int row = 0; row < kMenuRowCount; ++row) {
        const MenuRowAddress rowAt = MenuRowAt(row);
        if (rowAt.menu == at.menu && rowAt.sub == at.sub)
            return row;
    }
    return -1;
}

// The file carries a value only when its menu row exists for the radio type (menus 61 and 62 depend
// on it); the reader expects the lines in walk order all the same.
bool FileCarries(const MenuAddress& at, std::string_view radioType)
{
    return MenuRowExists(MenuRowOf(at), radioType);
}

void WriteMenuSection(const Document& doc, int bank, std::ostream& out)
{
    MenuAddress at;
    do {
        if (FileCarries(at, doc.RadioType()))
            WriteLine(out, doc.menus.GetMenuValue(bank, at));
    } while (NextMenuAddress(at, MenuWalkKind::File));
}

}  // namespace

void WriteChannelFile(const Document& doc, std::ostream& out)
{
    WriteLine(out, kCommentHeader);
    WriteLine(out, doc.Comment());
    WriteLine(out, kMemoryHeader);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        for (ChannelSide side : {ChannelSide::Receive, ChannelSide::Transmit}) {
            const std::string& record = doc.channels.Record(channel, side);
            if (record.size() >= kShortestWrittenRecord)
                WriteLine(out, record);
        }
    }
    WriteLine(out, kMenuAHeader);
    WriteMenuSection(doc, 0, out);
    WriteLine(out, kMenuBHeader);
    WriteMenuSection(doc, 1, out);
}

bool HasChannelFileExtension(std::string_view path)
{
    const std::string_view ext = kChannelFileExtension;
    if (path.size() < ext.size())
        return false;
    const std::string_view tail = path.substr(path.size() - ext.size());
    for (std::size_t i = 0; i < ext.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != ext[i])
            return false;
    return true;
}

}  // namespace larkspur
