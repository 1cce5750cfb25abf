#include "model/document/ChannelFile.h"

#include <algorithm>
#include <bitset>
#include <istream>

#include "model/document/ChannelFileSections.h"
#include "model/document/Document.h"
#include "model/document/TextLineReader.h"
#include "model/memory/DecimalField.h"
#include "model/menu/MenuStore.h"
#include "model/menu/MenuWalk.h"

namespace larkspur {

namespace {

// Longer than any line the format holds (a comment of 50 bytes), so a longer line is still told apart
// from a section header; the rest of such a line is skipped unread.
constexpr std::size_t kKeptLineLength = 64;
// A full document takes about 35 KB; reading stops far beyond that, so an endless source ends too.
constexpr std::size_t kMaxReadBytes = std::size_t{4} << 20;

enum class Section { None, Memory, MenuA, MenuB };

// Channels whose transmit side a record line named.
using TransmitSidesRead = std::bitset<kChannelCount>;

// A record line names its slot in its first four characters: side '0' or '1', then the channel as
// three digits 000..299. Lines that name no slot, or are too short to be written as a record, are
// ignored.
void ReadMemoryLine(Document& doc, std::string_view line, TransmitSidesRead& transmitSides)
{
    if (line.size() < kShortestWrittenRecord || (line[0] != '0' && line[0] != '1'))
        return;
    const std::optional<int> channel = DecimalCode(line.substr(1, 3));
    if (!channel || *channel >= kChannelCount)
        return;
    const ChannelSide side = line[0] == '0' ? ChannelSide::Receive : ChannelSide::Transmit;
    doc.channels.SetRecord(*channel, side, line);
    if (side == ChannelSide::Transmit)
        transmitSides.set(static_cast<std::size_t>(*channel));
}

// A transmit side belongs to a channel in use: one read for a channel without a receive side would
// stay in the document unseen, never written to a file, and come back to life under the next receive
// side the channel is given.
void DropTransmitSidesWithoutChannel(Document& doc, const TransmitSidesRead& transmitSides)
{
    for (int channel = 0; channel < kChannelCount; ++channel)
        if (transmitSides.test(static_cast<std::size_t>(channel)) && !doc.channels.InUse(channel))
            doc.channels.SetRecord(channel, ChannelSide::Transmit, "");
}

class MenuSectionReader {
public:
    void Start(int bank)
    {
        bank_ = bank;
        at_ = MenuAddress{};
        done_ = false;
    }

    // Values go to the walk's addresses in order; lines after menu 62 are ignored.
    void Read(Document& doc, std::string_view line)
    {
        if (done_)
            return;
        doc.menus.SetMenuValue(bank_, at_, line);
        done_ = !NextMenuAddress(at_, MenuWalkKind::File);
    }

private:
    int bank_ = 0;
    MenuAddress at_;
    bool done_ = true;
};

}  // namespace

bool ReadChannelFile(Document& doc, std::istream& in)
{
    bool sectionSeen = false;
    TextLineReader lines(in, kKeptLineLength, kMaxReadBytes);
    std::string line;
    Section section = Section::None;
    MenuSectionReader menu;
    TransmitSidesRead transmitSides;
    for (std::size_t index = 0; lines.Next(line); ++index) {
        // The document holds zero-terminated texts: a NUL ends what a line can carry.
        line.erase(std::min(line.find('\0'), line.size()));
        if (index == 0)
            continue;  // "COMMENT", whatever it says
        if (index == 1) {
            doc.SetComment(line);
            continue;
        }
        std::replace(line.begin(), line.end(), '\t', ',');
        if (line == kMemoryHeader || line == kMenuAHeader || line == kMenuBHeader)
            sectionSeen = true;
        if (line == kMemoryHeader) {
            section = Section::Memory;
        } else if (line == kMenuAHeader) {
            section = Section::MenuA;
            menu.Start(0);
        } else if (line == kMenuBHeader) {
            section = Section::MenuB;
            menu.Start(1);
        } else if (section == Section::Memory) {
            ReadMemoryLine(doc, line, transmitSides);
        } else if (section == Section::MenuA || section == Section::MenuB) {
            menu.Read(doc, line);
        }
    }
    DropTransmitSidesWithoutChannel(doc, transmitSides);
    return sectionSeen;
}

}  // namespace larkspur
