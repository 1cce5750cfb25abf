/*
 * Exercises the channel memory. ExtractField cuts one field out of a record by its fixed position.
 * ChannelStore keeps a receive and a transmit slot per channel, reads fields through ExtractField
 * with the Tx selectors aimed at the transmit slot, and ignores channel numbers outside its
 * tables. The tests pin the 49-character slot limit against the 46-character whole-record copy,
 * show that the receive slot alone decides InUse, and count channels 290 to 299 as program-scan
 * channels.
 */
#include "model/memory/ChannelStore.h"

#include <gtest/gtest.h>

#include <string>

namespace larkspur {
namespace {

// Receive record of channel 012: 145.500000 MHz FM, tone 08, CTCSS 10, DCS 005, minus shift
// 600 kHz, step 04, group 3, name "REPEAT1", laid out field after field.
const std::string kFullRecord = std::string("0") + "012" + "00145500000" + "4" + "0" + "1" + "08" + "10" +
                                "005" + "0" + "2" + "000600000" + "04" + "3" + "REPEAT1";

TEST(ChannelRecord, FieldsOfFullShortAndEmptyRecords)
{
    const std::string full = kFullRecord;
    // The fixed fields take 39 characters, so this cut ends just before the name and the name
    // field comes back empty.
    const std::string exact = full.substr(0, 39);      // no name
    // Three characters past the fixed fields: a cut-off name yields what is there, not nothing.
    const std::string shortName = full.substr(0, 42);  // "REP"
    struct Case {
        ChannelField field;
        const char* full;
        const char* shortName;
        const char* exact;
    };
    const Case cases[] = {
        {ChannelField::Kind, "0", "0", "0"},
        {ChannelField::Number, "012", "012", "012"},
        {ChannelField::Frequency, "00145500000", "00145500000", "00145500000"},
        {ChannelField::Mode, "4", "4", "4"},
        {ChannelField::LockOut, "0", "0", "0"},
        {ChannelField::ToneType, "1", "1", "1"},
        {ChannelField::ToneNumber, "08", "08", "08"},
        {ChannelField::CtcssNumber, "10", "10", "10"},
        {ChannelField::DcsCode, "005", "005", "005"},
        {ChannelField::Reverse, "0", "0", "0"},
        {ChannelField::Shift, "2", "2", "2"},
        {ChannelField::Offset, "000600000", "000600000", "000600000"},
        {ChannelField::Step, "04", "04", "04"},
        {ChannelField::Group, "3", "3", "3"},
        {ChannelField::Name, "REPEAT1", "REP", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.field));
        EXPECT_EQ(ExtractField(full, c.field), c.full);
        EXPECT_EQ(ExtractField(shortName, c.field), c.shortName);
        EXPECT_EQ(ExtractField(exact, c.field), c.exact);
        // An empty record gives every field empty, so no field reads past the end of its text.
        EXPECT_EQ(ExtractField("", c.field), "");
    }
    // Whole-record selectors return the record as it is while it is no longer than the
    // whole-record length.
    EXPECT_EQ(ExtractField(shortName, ChannelField::RxRecord), shortName);
    EXPECT_EQ(ExtractField(exact, ChannelField::RxRecord), exact);
}

TEST(ChannelRecord, TransmitSelectorsReadTheTransmitSlot)
{
    ChannelStore store;
    // Both records share one layout, so the Tx selectors read the same offsets, only from the
    // transmit slot.
    store.SetRecord(5, ChannelSide::Receive, "000500014195000200000000000000000000000");
    store.SetRecord(5, ChannelSide::Transmit, "100500014250000400000000000000000000020");
    EXPECT_EQ(store.GetField(5, ChannelField::Frequency), "00014195000");
    EXPECT_EQ(store.GetField(5, ChannelField::TxFrequency), "00014250000");
    EXPECT_EQ(store.GetField(5, ChannelField::Mode), "2");
    EXPECT_EQ(store.GetField(5, ChannelField::TxMode), "4");
    EXPECT_EQ(store.GetField(5, ChannelField::Step), "00");
    EXPECT_EQ(store.GetField(5, ChannelField::TxStep), "02");
    EXPECT_EQ(store.GetField(5, ChannelField::TxRecord), store.Record(5, ChannelSide::Transmit));
    // A channel that was never set reads as an empty record.
    EXPECT_EQ(store.GetField(6, ChannelField::RxRecord), "");
}

TEST(ChannelRecord, WholeRecordCopiesStopAtFortySixCharacters)
{
    ChannelStore store;
    const std::string longRecord = kFullRecord + "XYZ";  // 49 characters
    store.SetRecord(1, ChannelSide::Receive, longRecord);
    EXPECT_EQ(store.Record(1, ChannelSide::Receive), longRecord);
    // The slot kept all 49 characters, but the whole-record copy stops after 46, which is the 39
    // fixed characters plus the seven-character name.
    EXPECT_EQ(store.GetField(1, ChannelField::RxRecord), kFullRecord);
    EXPECT_EQ(store.GetField(1, ChannelField::Name), "REPEAT1");
}

TEST(ChannelStore, SlotsKeepAtMostFortyNineCharactersAndStopAtNul)
{
    ChannelStore store;
    store.SetRecord(0, ChannelSide::Receive, std::string(80, 'x'));
    EXPECT_EQ(store.Record(0, ChannelSide::Receive), std::string(49, 'x'));
    // The text is built with an explicit length so the NUL stays inside it, and the slot ends its
    // copy at that NUL.
    store.SetRecord(0, ChannelSide::Transmit, std::string("1000\0tail", 9));
    EXPECT_EQ(store.Record(0, ChannelSide::Transmit), "1000");
    // Storing an empty receive record is how a channel goes out of use.
    store.SetRecord(0, ChannelSide::Receive, "");
    EXPECT_FALSE(store.InUse(0));
}

TEST(ChannelStore, InUseFollowsTheReceiveSlotOnly)
{
    ChannelStore store;
    store.SetRecord(7, ChannelSide::Transmit, "10070014195000");
    EXPECT_FALSE(store.InUse(7));
    store.SetRecord(7, ChannelSide::Receive, "00070014195000");
    EXPECT_TRUE(store.InUse(7));
    // ClearChannel empties both slots, not only the one InUse looks at.
    store.ClearChannel(7);
    EXPECT_FALSE(store.InUse(7));
    EXPECT_EQ(store.Record(7, ChannelSide::Transmit), "");
}

TEST(ChannelStore, ClearAllChannelsEmptiesBothTables)
{
    ChannelStore store;
    // First, middle and last channels, so the clear is shown to reach both ends of each table.
    for (int channel : {0, 150, 299}) {
        store.SetRecord(channel, ChannelSide::Receive, "0");
        store.SetRecord(channel, ChannelSide::Transmit, "1");
    }
    store.ClearAllChannels();
    for (int channel = 0; channel < kChannelCount; ++channel) {
        EXPECT_EQ(store.Record(channel, ChannelSide::Receive), "");
        EXPECT_EQ(store.Record(channel, ChannelSide::Transmit), "");
    }
}

TEST(ChannelStore, ChannelsOutsideTheTablesAreNeitherStoredNorRead)
{
    ChannelStore store;
    for (int channel : {-1, kChannelCount, 100000}) {
        // Every call on a number outside the tables stores nothing and answers empty or false,
        // whether the number is below zero, one past the end or far beyond.
        store.SetRecord(channel, ChannelSide::Receive, "0");
        EXPECT_EQ(store.Record(channel, ChannelSide::Receive), "");
        EXPECT_EQ(store.GetField(channel, ChannelField::Kind), "");
        EXPECT_FALSE(store.InUse(channel));
        store.ClearChannel(channel);
    }
    // Program-scan channels are the last ten, 290 through 299; 289 is a regular channel and 300
    // lies past the tables.
    EXPECT_FALSE(IsProgramScanChannel(289));
    EXPECT_TRUE(IsProgramScanChannel(290));
    EXPECT_TRUE(IsProgramScanChannel(299));
    EXPECT_FALSE(IsProgramScanChannel(300));
}

}  // namespace
}  // namespace larkspur
