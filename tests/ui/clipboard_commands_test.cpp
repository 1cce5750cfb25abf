// Cut, Copy, Paste and Delete through the system clipboard (the offscreen platform keeps a clipboard
// within the process): the data under the private format, and what Paste is offered on.
#include "ui/memory/ClipboardCommands.h"

#include "model/document/Document.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/PreparedDocument.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace larkspur {
namespace {

// An FM side: step 06, group 1, 600 kHz offset.
std::string Record(char kind, int channel, const char* frequency, const char* name = "")
{
    return test::ChannelRecord(
        kind, channel, {.frequency = frequency, .mode = '4', .step = "06", .group = '1', .name = name});
}

// Returns the bytes under the private format, or an empty array when the clipboard holds no MIME
// data at all.
QByteArray PrivateData()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime ? mime->data(ChannelClipboardMimeType()) : QByteArray();
}

void PutRawPrivateData(const QByteArray& data)
{
    // setMimeData takes ownership of the object, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setData(ChannelClipboardMimeType(), data);
    QGuiApplication::clipboard()->setMimeData(mime);
}

class ClipboardCommandsTest : public ::testing::Test {
protected:
    ClipboardCommandsTest()
    {
        // Clearing first keeps clipboard data from an earlier test out of this one.
        QGuiApplication::clipboard()->clear();
        // Each change the session reports: what the grid redraws.
        session.Listen([this](DocumentChange) { ++refreshes; });
        // written counts the clipboardWritten signals, so each test can tell a write to the
        // clipboard from a change to the document.
        QObject::connect(&commands, &ClipboardCommands::clipboardWritten, [this] { ++written; });
        Prepare([&](Document& d) {
            // Channel 10 is split: its receive and transmit records carry different frequencies,
            // so a copy must carry both sides.
            d.channels.SetRecord(10, ChannelSide::Receive, Record('0', 10, "00145500000", "RPT"));
            d.channels.SetRecord(10, ChannelSide::Transmit, Record('1', 10, "00144900000", "RPT"));
        });
    }

    // A set-up, which the count of refreshes leaves out.
    void Prepare(const std::function<void(Document&)>& change)
    {
        // The count is saved and restored around the set-up, so a test sees only the refreshes its
        // own commands cause.
        const int counted = refreshes;
        test::PrepareDocument(session, change);
        refreshes = counted;
    }

    DocumentSession session;
    // This member is declared after session, so it binds to an already built session; the same
    // order holds for commands.
    const Document& doc = session.document();
    ClipboardCommands commands{session};
    int refreshes = 0;
    int written = 0;
};

TEST_F(ClipboardCommandsTest, CopyAndPasteMoveASplitChannelThroughTheClipboard)
{
    EXPECT_EQ(ChannelClipboardMimeType(), "application/x-qt-windows-mime;value=\"CF_LRKHF\"");
    commands.copy(10);
    EXPECT_EQ(written, 1);
    EXPECT_FALSE(doc.Changed());
    // A copy of a split channel is the receive record, a CR, and the transmit record.
    const std::string text =
        Record('0', 10, "00145500000", "RPT") + "\r" + Record('1', 10, "00144900000", "RPT");
    EXPECT_EQ(PrivateData(),
              QByteArray(text.c_str(), static_cast<qsizetype>(text.size() + 1)));  // NUL included

    ASSERT_TRUE(commands.pasteAvailable(20));
    commands.paste(20);
    EXPECT_TRUE(doc.Changed());
    // The paste of both sides reaches the listener as a single change.
    EXPECT_EQ(refreshes, 1);
    // Both pasted sides carry the new channel number, 20, while the source channel 10 stays as it
    // was.
    EXPECT_EQ(doc.channels.Record(20, ChannelSide::Receive), Record('0', 20, "00145500000", "RPT"));
    EXPECT_EQ(doc.channels.Record(20, ChannelSide::Transmit), Record('1', 20, "00144900000", "RPT"));
    EXPECT_EQ(doc.channels.Record(10, ChannelSide::Receive), Record('0', 10, "00145500000", "RPT"));

    // Both edges of this copy lie in the 144 MHz band, so a program-scan channel takes it too.
    EXPECT_TRUE(commands.pasteAvailable(295));
}

TEST_F(ClipboardCommandsTest, CutEmptiesTheChannelAndDeleteLeavesTheClipboardAlone)
{
    commands.cut(10);
    EXPECT_TRUE(doc.Changed());
    EXPECT_FALSE(doc.channels.InUse(10));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(written, 1);
    const QByteArray cut = PrivateData();
    // Only the start is checked: the receive record followed by the separator.
    EXPECT_TRUE(cut.startsWith(QByteArray::fromStdString(Record('0', 10, "00145500000", "RPT") + "\r")));

    Prepare(
        [&](Document& d) { d.channels.SetRecord(3, ChannelSide::Receive, Record('0', 3, "00007050000")); });
    commands.remove(3);
    EXPECT_TRUE(doc.Changed());
    EXPECT_FALSE(doc.channels.InUse(3));
    EXPECT_EQ(refreshes, 2);
    // remove empties channel 3 but keeps the data cut from channel 10 on the clipboard.
    EXPECT_EQ(PrivateData(), cut);
}

TEST_F(ClipboardCommandsTest, PasteKeepsTheLastChannelWhenOtherDataTakesTheClipboard)
{
    commands.copy(10);
    ASSERT_TRUE(commands.pasteAvailable(0));
    QGuiApplication::clipboard()->setText("someone else's text");
    // Paste stays offered because the commands keep the last copied channel even after another
    // program's text takes the clipboard.
    EXPECT_TRUE(commands.pasteAvailable(0));
    commands.paste(0);
    EXPECT_EQ(doc.channels.Record(0, ChannelSide::Receive), Record('0', 0, "00145500000", "RPT"));

    // An empty channel's copy is only the separator: nothing to paste anywhere.
    commands.copy(50);
    // The copy is the CR separator followed by the NUL, 2 bytes in all.
    EXPECT_EQ(PrivateData(), QByteArray("\r", 2));
    EXPECT_FALSE(commands.pasteAvailable(0));
    EXPECT_FALSE(commands.pasteAvailable(290));
}

TEST_F(ClipboardCommandsTest, ForeignPrivateDataIsBoundedAndNeverPastesGarbage)
{
    struct Case {
        const char* what;
        QByteArray data;
        bool pastes;
    };
    const std::string rx = Record('0', 1, "00014195000", "LONGNAME");
    // Data that pastes needs a whole record ended by a CR. A NUL before the CR, a missing CR, or
    // empty data pastes nothing, while anything after the CR is ignored.
    const Case cases[] = {
        {"huge, without a terminator", QByteArray(100000, 'A'), false},
        {"huge after a real record", QByteArray::fromStdString(rx + "\r") + QByteArray(100000, '7'), true},
        {"terminator inside", QByteArray::fromStdString(rx) + QByteArray("\0\r1999", 6), false},
        {"no separator", QByteArray::fromStdString(rx), false},
        {"empty", QByteArray(), false},
    };
    for (const Case& c : cases) {
        // Each case starts from a document with no channels in use, so InUse(7) shows whether this
        // paste took effect.
        Prepare([&](Document& d) { d.channels.ClearAllChannels(); });
        refreshes = 0;
        PutRawPrivateData(c.data);
        // Reading availability loads the clipboard into the buffer, which then holds at most
        // kClipboardBufferSize - 1 characters, even for 100000 bytes.
        commands.pasteAvailable(7);
        EXPECT_LE(commands.buffer().Text().size(), kClipboardBufferSize - 1) << c.what;
        commands.paste(7);
        EXPECT_EQ(doc.channels.InUse(7), c.pastes) << c.what;
        EXPECT_EQ(refreshes, c.pastes ? 1 : 0) << c.what;
        // Whatever the input, neither side written to channel 7 exceeds kWholeRecordLength.
        EXPECT_LE(doc.channels.Record(7, ChannelSide::Receive).size(), kWholeRecordLength) << c.what;
        EXPECT_LE(doc.channels.Record(7, ChannelSide::Transmit).size(), kWholeRecordLength) << c.what;
    }
}

}  // namespace
}  // namespace larkspur
