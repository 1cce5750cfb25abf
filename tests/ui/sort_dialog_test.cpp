// The "Memory Channel Sort" dialog: its controls, Sort by either key, Cancel, and the choice kept
// between openings.
#include "ui/memory/SortDialog.h"

#include "model/document/Document.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/PreparedDocument.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace larkspur {
namespace {

// An FM receive side: step 06, group 1, 600 kHz offset.
std::string Record(int channel, const char* frequency, const char* name)
{
    // Only the channel, frequency and name vary between records, so equal strings mean the sort
    // moved the right record to the right number and rewrote the number inside it.
    return test::ChannelRecord(
        '0', channel, {.frequency = frequency, .mode = '4', .step = "06", .group = '1', .name = name});
}

// Shows the dialog modally and lets `click` press one of its controls once it is up.
int RunDialog(SortDialog& form, std::function<void()> click)
{
    // A zero-delay single shot runs `click` only once the loop started by exec() processes events,
    // so the buttons are pressed while the dialog is already modal. With `form` as context, the
    // call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &form, std::move(click));
    return form.exec();
}

class SortDialogTest : public ::testing::Test {
protected:
    SortDialogTest()
    {
        // Three records: 435 MHz "alpha" at 5, 145 MHz "Zulu" at 200, and at 295 the lowest
        // frequency, 7 MHz, with an empty name.
        Prepare([&](Document& d) {
            d.channels.SetRecord(5, ChannelSide::Receive, Record(5, "00435000000", "alpha"));
            d.channels.SetRecord(200, ChannelSide::Receive, Record(200, "00145000000", "Zulu"));
            d.channels.SetRecord(295, ChannelSide::Receive, Record(295, "00007000000", ""));
        });
    }

    // Tests can call this again after the constructor to add channels on top of the three set
    // here.
    void Prepare(const std::function<void(Document&)>& change) { test::PrepareDocument(session, change); }

    // Members initialize in declaration order, so the session exists before `doc` refers to its
    // document and before `form` is built on it.
    DocumentSession session;
    const Document& doc = session.document();
    SortDialog form{session};
};

TEST_F(SortDialogTest, ShowsItsControlsWithTheFrequencyChosen)
{
    EXPECT_EQ(form.windowTitle(), "Memory Channel Sort");
    EXPECT_EQ(form.size(), QSize(186, 96));
    // Without a close box, only Sort or Cancel ends the dialog.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form.rxFrequencyButton()->text(), "Rx Frequency");
    EXPECT_EQ(form.memoryNameButton()->text(), "Memory Name");
    EXPECT_EQ(form.sortButton()->text(), "&Sort");
    EXPECT_EQ(form.cancelButton()->text(), "&Cancel");
    EXPECT_TRUE(form.rxFrequencyButton()->isChecked());
}

TEST_F(SortDialogTest, SortByFrequencyCompactsAndRenumbers)
{
    // Channels 5 and 200 are packed into 0 and 1 in rising frequency, 145 MHz before 435 MHz.
    // Channel 295 keeps its place even though 7 MHz is lower, so the sort leaves that channel
    // alone.
    EXPECT_EQ(RunDialog(form, [&] { form.sortButton()->click(); }), QDialog::Accepted);
    EXPECT_TRUE(doc.Changed());
    EXPECT_EQ(doc.channels.Record(0, ChannelSide::Receive), Record(0, "00145000000", "Zulu"));
    EXPECT_EQ(doc.channels.Record(1, ChannelSide::Receive), Record(1, "00435000000", "alpha"));
    EXPECT_FALSE(doc.channels.InUse(5));
    EXPECT_FALSE(doc.channels.InUse(200));
    EXPECT_EQ(doc.channels.Record(295, ChannelSide::Receive), Record(295, "00007000000", ""));
}

TEST_F(SortDialogTest, SortByNameIsKeptForTheNextOpening)
{
    // Upper case sorts before lower case, as the radio compares bytes.
    Prepare([&](Document& d) {
        d.channels.SetRecord(7, ChannelSide::Receive, Record(7, "00050000000", "Bravo"));
    });
    // Comparing bytes, 'B' (0x42) comes before 'Z' (0x5A), which comes before 'a' (0x61), so
    // Bravo, Zulu and alpha go to 0, 1 and 2.
    EXPECT_EQ(RunDialog(form,
                        [&] {
                            form.memoryNameButton()->click();
                            form.sortButton()->click();
                        }),
              QDialog::Accepted);
    EXPECT_EQ(doc.channels.Record(0, ChannelSide::Receive), Record(0, "00050000000", "Bravo"));
    EXPECT_EQ(doc.channels.Record(1, ChannelSide::Receive), Record(1, "00145000000", "Zulu"));
    EXPECT_EQ(doc.channels.Record(2, ChannelSide::Receive), Record(2, "00435000000", "alpha"));

    // The same dialog object is opened a second time; after Cancel, the name key chosen in the
    // first run is still checked.
    EXPECT_EQ(RunDialog(form, [&] { form.cancelButton()->click(); }), QDialog::Rejected);
    EXPECT_TRUE(form.memoryNameButton()->isChecked());
}

TEST_F(SortDialogTest, CancelChangesNothing)
{
    const std::string before = doc.channels.Record(5, ChannelSide::Receive);
    EXPECT_EQ(RunDialog(form,
                        [&] {
                            // Switching the key and then cancelling must leave no trace: the
                            // document is not marked changed and channel 0 stays empty.
                            form.memoryNameButton()->click();
                            form.cancelButton()->click();
                        }),
              QDialog::Rejected);
    EXPECT_FALSE(doc.Changed());
    EXPECT_EQ(doc.channels.Record(5, ChannelSide::Receive), before);
    EXPECT_EQ(doc.channels.Record(200, ChannelSide::Receive), Record(200, "00145000000", "Zulu"));
    EXPECT_FALSE(doc.channels.InUse(0));
}

}  // namespace
}  // namespace larkspur
