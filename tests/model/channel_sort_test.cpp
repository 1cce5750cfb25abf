/*
 * Tests the channel sort: channels in use below kFirstProgramScanChannel are ordered by receive
 * frequency or by name, moved to the front from 000 and renumbered, while program-scan channels
 * keep their records. The helpers build documents of receive-only records and read back the front
 * channels as frequency and name pairs, stopping at the first empty one. Sorting through a
 * DocumentSession makes an undo step named "Sort". The tests also pin down that equal keys are not
 * kept in their starting order, that named channels come before unnamed ones, that a sorted record
 * keeps its first 46 characters, and that an empty sort still marks the document changed.
 */
#include "model/edit/ChannelSort.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/document/Document.h"
#include "model/session/DocumentSession.h"
#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

// Frequencies are given as the stored digit text, so expected field values can be compared as
// strings.
std::string MakeRecord(char kind, int channel, const std::string& hz, const std::string& name)
{
    return test::ChannelRecord(kind, channel, {.frequency = hz, .mode = '4', .name = name});
}

struct Stored {
    int channel;
    std::string hz;
    std::string name;
};

// Only receive records are stored, so every channel built here is simplex.
Document DocumentWith(const std::vector<Stored>& channels)
{
    Document doc;
    for (const Stored& s : channels)
        doc.channels.SetRecord(s.channel, ChannelSide::Receive, MakeRecord('0', s.channel, s.hz, s.name));
    return doc;
}

// The sort as the sort dialog makes it: an edit of the session's document.
void SortAsAnEdit(DocumentSession& session, SortKey key)
{
    session.Apply(SortStep(), [key](Document& doc) { SortChannels(doc, key); });
}

// The channels 000.. in order as (frequency, name) until the first empty one.
std::vector<std::pair<std::string, std::string>> UsedInOrder(const Document& doc)
{
    std::vector<std::pair<std::string, std::string>> order;
    // Stops at the first empty channel, so a sort that left a gap at the front would hide the
    // channels after it and fail the comparison.
    for (int i = 0; i < kFirstProgramScanChannel && doc.channels.InUse(i); ++i)
        order.emplace_back(doc.channels.GetField(i, ChannelField::Frequency),
                           doc.channels.GetField(i, ChannelField::Name));
    return order;
}

TEST(ChannelSort, EqualFrequenciesAreLeftWhereTheExchangesPutThem)
{
    // 000 holds B1 and 001 B2 at 145 MHz, and 002 holds A at 144 MHz; a single exchange of 000 and
    // 002 gives exactly the expected A, B2, B1.
    Document doc =
        DocumentWith({{0, "00145000000", "B1"}, {1, "00145000000", "B2"}, {2, "00144000000", "A"}});
    SortChannels(doc, SortKey::RxFrequency);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"00144000000", "A"}, {"00145000000", "B2"}, {"00145000000", "B1"}};
    EXPECT_EQ(UsedInOrder(doc), expected);
}

TEST(ChannelSort, NamedChannelsFirstInByteOrderThenUnnamedByFrequency)
{
    Document doc = DocumentWith({{3, "00430000000", "alpha"},
                                 {7, "00050000000", ""},
                                 {50, "00145000000", "Zulu"},
                                 {120, "00007000000", ""},
                                 {200, "00433000000", "Mike"}});
    SortChannels(doc, SortKey::MemoryName);
    // Byte order puts the upper-case names before "alpha"; the two unnamed channels then follow by
    // frequency, 7 MHz before 50 MHz.
    const std::vector<std::pair<std::string, std::string>> expected = {{"00433000000", "Mike"},
                                                                       {"00145000000", "Zulu"},
                                                                       {"00430000000", "alpha"},
                                                                       {"00007000000", ""},
                                                                       {"00050000000", ""}};
    EXPECT_EQ(UsedInOrder(doc), expected);
}

TEST(ChannelSort, MovesUsedChannelsToTheFrontAndRenumbersThem)
{
    // Both keys give A before B, once by name and once by 145 MHz against 435 MHz, so one set of
    // expectations serves both.
    for (const SortKey key : {SortKey::RxFrequency, SortKey::MemoryName}) {
        Document doc = DocumentWith({{5, "00435000000", "B"}, {200, "00145000000", "A"}});
        // The split transmit side moves with its channel and is renumbered to 000.
        const std::string splitTx = MakeRecord('1', 200, "00145600000", "A");
        doc.channels.SetRecord(200, ChannelSide::Transmit, splitTx);
        const std::string scanOpen = MakeRecord('0', 295, "00144000000", "");
        const std::string scanClose = MakeRecord('1', 295, "00146000000", "");
        doc.channels.SetRecord(295, ChannelSide::Receive, scanOpen);
        doc.channels.SetRecord(295, ChannelSide::Transmit, scanClose);
        DocumentSession session;
        session.Replace(doc);

        SortAsAnEdit(session, key);
        doc = session.document();

        EXPECT_EQ(doc.channels.Record(0, ChannelSide::Receive), MakeRecord('0', 0, "00145000000", "A"));
        EXPECT_EQ(doc.channels.Record(0, ChannelSide::Transmit), MakeRecord('1', 0, "00145600000", "A"));
        EXPECT_EQ(doc.channels.Record(1, ChannelSide::Receive), MakeRecord('0', 1, "00435000000", "B"));
        EXPECT_EQ(doc.channels.Record(1, ChannelSide::Transmit), "");
        for (const int emptied : {5, 200}) {
            EXPECT_FALSE(doc.channels.InUse(emptied));
            EXPECT_EQ(doc.channels.Record(emptied, ChannelSide::Transmit), "");
        }
        EXPECT_EQ(doc.channels.Record(295, ChannelSide::Receive), scanOpen);
        EXPECT_EQ(doc.channels.Record(295, ChannelSide::Transmit), scanClose);
        EXPECT_TRUE(doc.Changed());
        EXPECT_EQ(session.history().UndoName(), "Sort");
    }
}

TEST(ChannelSort, WholeRecordCopiesKeepFortySixCharacters)
{
    // The radio may report characters after the name; a sorted record keeps the first 46 only.
    const std::string longName = "ABCDEFGxyz";
    // With the ten-character name the stored record already has kSlotCapacity characters; after
    // the sort only the first 46 remain, which equals a record built with the name "ABCDEFG".
    Document doc = DocumentWith({{9, "00145000000", longName}});
    ASSERT_EQ(doc.channels.Record(9, ChannelSide::Receive).size(), kSlotCapacity);
    SortChannels(doc, SortKey::RxFrequency);
    EXPECT_EQ(doc.channels.Record(0, ChannelSide::Receive), MakeRecord('0', 0, "00145000000", "ABCDEFG"));
}

TEST(ChannelSort, NothingToSortStillCountsAsAnEdit)
{
    DocumentSession session;
    // A reference to the session's document, so it shows the state after the Apply below.
    const Document& doc = session.document();
    SortAsAnEdit(session, SortKey::MemoryName);
    // The empty sort marks the document changed, yet no undo step is kept.
    EXPECT_TRUE(doc.Changed());
    EXPECT_FALSE(session.history().CanUndo());
    for (int i = 0; i < kChannelCount; ++i)
        ASSERT_FALSE(doc.channels.InUse(i)) << i;
}

}  // namespace
}  // namespace larkspur
