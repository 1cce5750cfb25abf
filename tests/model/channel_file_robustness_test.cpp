#include "model/document/ChannelFile.h"

#include <gtest/gtest.h>

#include <random>

#include "model/document/Document.h"
#include "model/menu/MenuWalk.h"
#include "tests/model/channel_file_helpers.h"

namespace larkspur {
namespace {

using test::ReadText;
using test::ResetForType;
using test::SavedText;

// Pieces that steer random input into the reader's interesting corners.
const std::string kPieces[] = {
    "MEMORY DATA", "MENU A DATA",         "MENU B DATA", "COMMENT", "\r\n", "\n",   "\r",
    "\t",          std::string(1, '\0'),  "\x1a",        "0123",    "1299", "0299", "0300",
    "2000",        std::string(300, '7'),
};

std::string RandomInput(std::mt19937& random)
{
    std::string text;
    const int parts = static_cast<int>(random() % 400);
    for (int i = 0; i < parts; ++i) {
        switch (random() % 4) {
        case 0: text += kPieces[random() % std::size(kPieces)]; break;
        case 1: text += std::string(random() % 80, static_cast<char>(random())); break;
        default: text += static_cast<char>(random()); break;
        }
    }
    return text;
}

void ExpectEverythingWithinCapacity(const Document& doc)
{
    EXPECT_LE(doc.Comment().size(), kCommentCapacity);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        EXPECT_LE(doc.channels.Record(channel, ChannelSide::Receive).size(), kSlotCapacity);
        EXPECT_LE(doc.channels.Record(channel, ChannelSide::Transmit).size(), kSlotCapacity);
    }
    for (int bank = 0; bank < 2; ++bank) {
        MenuAddress at;
        do {
            EXPECT_LE(doc.menus.GetMenuValue(bank, at).size(), MenuValueCapacity(at));
        } while (NextMenuAddress(at, MenuWalkKind::Radio));
    }
}

TEST(ChannelFileRobustness, ArbitraryBytesStayWithinEveryCapacity)
{
    std::mt19937 random(880);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        Document doc;
        ResetForType(doc, "600");
        std::string text = RandomInput(random);
        if (round % 3 == 0)  // well-formed start, so the sections are entered
            text =
                "COMMENT\r\nx\r\n" + std::string(round % 2 ? "MEMORY DATA" : "MENU B DATA") + "\r\n" + text;
        ReadText(doc, text);
        ExpectEverythingWithinCapacity(doc);
        if (HasFailure())
            break;
    }
}

TEST(ChannelFileRobustness, HugeLinesAndATruncatedFile)
{
    Document source;
    ResetForType(source, "600");
    source.channels.SetRecord(42, ChannelSide::Receive, "0042001440000004000080800000000000000000NAME");
    const std::string whole = SavedText(source);

    const std::string huge(1 << 18, 'M');
    Document doc;
    ResetForType(doc, "600");
    ReadText(doc, "COMMENT\r\n" + huge + "\r\nMEMORY DATA\r\n0001" + huge + "\r\nMENU A DATA\r\n" + huge);
    ExpectEverythingWithinCapacity(doc);
    EXPECT_EQ(doc.channels.Record(1, ChannelSide::Receive), "0001" + huge.substr(0, kSlotCapacity - 4));

    // Every cut of a real file reads without fault.
    for (std::size_t length = 0; length <= whole.size(); length += 7) {
        Document part;
        ResetForType(part, "600");
        ReadText(part, whole.substr(0, length));
        ExpectEverythingWithinCapacity(part);
    }
}

// A transmit line for a channel without a receive side is not kept: it would never be written back,
// so the document read from a file would differ from the one read from that file saved again.
TEST(ChannelFileRobustness, TransmitSideWithoutReceiveSideIsDropped)
{
    const std::string rx5 = "000500145000000400080800000000000000000";
    const std::string tx5 = "100500145600000400080800000000000000000";
    struct Case {
        const char* what;
        std::string memoryLines;
        bool channel5Transmit;
    };
    const Case cases[] = {
        {"after its receive side", rx5 + "\r\n" + tx5 + "\r\n", true},
        {"before its receive side", tx5 + "\r\n" + rx5 + "\r\n", true},
        {"alone", tx5 + "\r\n", false},
        {"cut to the channel number", "1290\r\n" + rx5 + "\r\n", false},
        // A receive line too short to be written again is no channel, so its transmit side goes too.
        {"beside a receive side cut to the channel number", "0005\r\n" + tx5 + "\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc;
        ResetForType(doc, "600");
        ReadText(doc, "COMMENT\r\n\r\nMEMORY DATA\r\n" + c.memoryLines);
        EXPECT_EQ(doc.channels.Record(5, ChannelSide::Transmit), c.channel5Transmit ? tx5 : "");
        EXPECT_EQ(doc.channels.Record(290, ChannelSide::Transmit), "");

        // What was read, saved and read again, is the same document.
        const std::string saved = SavedText(doc);
        Document again;
        ResetForType(again, "600");
        ReadText(again, saved);
        EXPECT_EQ(SavedText(again), saved);
        for (int channel = 0; channel < kChannelCount; ++channel)
            EXPECT_EQ(again.channels.Record(channel, ChannelSide::Transmit),
                      doc.channels.Record(channel, ChannelSide::Transmit))
                << channel;
    }
}

// A source that never ends, as a device named like a channel file would be: a file start, then the
// same record line over and over.
class EndlessBytes : public std::streambuf {
protected:
    int_type underflow() override
    {
        text_ = started_ ? "0007001450000004\r\n" : "COMMENT\r\nendless\r\nMEMORY DATA\r\n";
        started_ = true;
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return traits_type::to_int_type(text_[0]);
    }

private:
    std::string text_;
    bool started_ = false;
};

TEST(ChannelFileRobustness, ReadingAnEndlessSourceEnds)
{
    EndlessBytes source;
    std::istream in(&source);
    Document doc;
    ResetForType(doc, "600");
    ReadChannelFile(doc, in);
    EXPECT_EQ(doc.Comment(), "endless");
    EXPECT_EQ(doc.channels.Record(7, ChannelSide::Receive), "0007001450000004");
}

}  // namespace
}  // namespace larkspur
