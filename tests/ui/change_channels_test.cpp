// Edit > Change Selected Channels in the main window: each field unlocked by its tick, OK only with a
// tick, the ticked values given to the selected channels in use as one step, and the channels that
// kept a value of their own listed with the reason.
#include "model/memory/ChannelTables.h"
#include "ui/memory/ChangeChannelsDialog.h"
#include "ui/main/KeptValuesReport.h"
#include "ui/memory/ChannelGrid.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/SpokenLanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace larkspur {
namespace {

using test::PromptKind;

class ChangeChannelsTest : public test::MainWindowFixture {
protected:
    ChangeChannelsTest()
    {
        // 000 FM simplex, 001 FM minus 600 kHz, 002 USB, 003 empty.
        Prepare([](Document& d) {
            const auto put = [&d](int channel, test::RecordFields fields) {
                d.channels.SetRecord(channel, ChannelSide::Receive,
                                     test::ChannelRecord('0', channel, fields));
            };
            put(0, {.frequency = "00145500000", .mode = '4', .name = "SIMPLEX"});
            put(1, {.frequency = "00145750000", .mode = '4', .shift = '2', .name = "RPT"});
            put(2, {.frequency = "00014195000", .mode = '2', .name = "HF"});
        });
        Window().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    }
    ChannelGrid& Grid() { return *Window().channelGrid(); }
    std::string Field(int channel, ChannelField field) { return Doc().channels.GetField(channel, field); }
};

TEST_F(ChangeChannelsTest, TickedFieldsGoToTheSelectedChannelsAsOneStepAndTheKeptOnesAreListed)
{
    Grid().selectChannels({0, 1, 2, 3});
    bool looked = false;
    onModal = [&](QDialog& dialog) {
        auto* change = dynamic_cast<ChangeChannelsDialog*>(&dialog);
        if (!change)
            return int(QDialog::Rejected);
        looked = true;
        // Nothing ticked: every value locked, and nothing to do.
        for (const BulkField field :
             {BulkField::Mode, BulkField::Reverse, BulkField::Group, BulkField::LockOut}) {
            EXPECT_FALSE(change->valueControl(field)->isEnabled());
            EXPECT_FALSE(change->tick(field)->isChecked());
        }
        EXPECT_FALSE(change->okButton()->isEnabled());
        change->tick(BulkField::Reverse)->setChecked(true);
        change->tick(BulkField::Group)->setChecked(true);
        EXPECT_TRUE(change->valueControl(BulkField::Reverse)->isEnabled());
        EXPECT_FALSE(change->valueControl(BulkField::Mode)->isEnabled());
        static_cast<QComboBox*>(change->valueControl(BulkField::Reverse))->setCurrentIndex(1);
        static_cast<QComboBox*>(change->valueControl(BulkField::Group))->setCurrentIndex(4);
        EXPECT_TRUE(change->okButton()->isEnabled());
        change->okButton()->click();
        return dialog.result();
    };
    prompts.Expect(PromptKind::KeptValues);
    Trigger("ChangeChannels2");  // the grid's pop-up item
    ASSERT_TRUE(looked);

    // The group reaches every channel in use, Reverse only the one with a repeater shift.
    EXPECT_EQ(Field(0, ChannelField::Group), "4");
    EXPECT_EQ(Field(1, ChannelField::Group), "4");
    EXPECT_EQ(Field(2, ChannelField::Group), "4");
    EXPECT_EQ(Field(1, ChannelField::Reverse), "1");
    EXPECT_EQ(Field(0, ChannelField::Reverse), "0");
    EXPECT_FALSE(Doc().channels.InUse(3));
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(prompts.Shown()[0].text, "3 channels changed. These channels kept a value of their own:");
    EXPECT_EQ(prompts.Shown()[0].lines,
              (QStringList{"000 SIMPLEX  Reverse: Reverse needs an FM channel with a repeater shift",
                           "002 HF       Reverse: Reverse needs an FM channel with a repeater shift"}));
    EXPECT_EQ(Window().panelText(3), "3 channels changed.");
    EXPECT_EQ(Item("Undo1")->text(), "&Undo Change 3 Channels");

    // One step takes all of it back; the next opening starts with nothing ticked.
    Trigger("Undo1");
    EXPECT_EQ(Field(1, ChannelField::Reverse), "0");
    EXPECT_EQ(Field(2, ChannelField::Group), "0");
    onModal = [&](QDialog& dialog) {
        auto* change = dynamic_cast<ChangeChannelsDialog*>(&dialog);
        EXPECT_TRUE(change && !change->tick(BulkField::Group)->isChecked());
        return int(QDialog::Rejected);
    };
    Trigger("ChangeChannels1");
    EXPECT_EQ(Field(2, ChannelField::Group), "0");
    EXPECT_EQ(shownModal, (std::vector<QString>{"ChangeForm", "ChangeForm"}));
}

TEST_F(ChangeChannelsTest, TheToneListFollowsTheToneType)
{
    ChangeChannelsDialog& dialog = *Window().changeChannelsDialog();
    dialog.begin(1);
    auto& type = static_cast<QComboBox&>(*dialog.valueControl(BulkField::Tone));
    dialog.tick(BulkField::Tone)->setChecked(true);
    struct ToneCase {
        ToneKind kind;
        int entries;
        bool enabled;
    };
    for (const ToneCase& c : {ToneCase{ToneKind::Tone, 39, true}, ToneCase{ToneKind::Ctcss, 38, true},
                              ToneCase{ToneKind::Dcs, 0, false}, ToneCase{ToneKind::None, 0, false}}) {
        type.setCurrentIndex(static_cast<int>(c.kind));
        EXPECT_EQ(dialog.toneFrequencyBox()->count(), c.entries) << static_cast<int>(c.kind);
        EXPECT_EQ(dialog.toneFrequencyBox()->isEnabled(), c.enabled) << static_cast<int>(c.kind);
    }
    // The burst at the end of the Tone list is no CTCSS tone: choosing CTCSS leaves a tone it has.
    type.setCurrentIndex(static_cast<int>(ToneKind::Tone));
    dialog.toneFrequencyBox()->setCurrentIndex(38);
    type.setCurrentIndex(static_cast<int>(ToneKind::Ctcss));
    EXPECT_EQ(dialog.change().tone, ToneKind::Ctcss);
    EXPECT_LT(dialog.change().toneIndex, kCtcssCount);
    dialog.tick(BulkField::Tone)->setChecked(false);
    EXPECT_FALSE(dialog.toneFrequencyBox()->isEnabled());
    EXPECT_FALSE(dialog.change().tone.has_value());
}

// The report speaks the window's language: its summary, the field and the reason of each line.
TEST_F(ChangeChannelsTest, TheReportOfKeptValuesSpeaksTheWindowsLanguage)
{
    BulkChangeResult result;
    result.changed = 3;
    result.kept = {{0, BulkField::Reverse, BulkRefusal::ReverseNotOffered},
                   {1, BulkField::Shift, BulkRefusal::ShiftNotOffered}};
    const struct {
        const char* language;
        const char* summary;
        const char* firstLine;
        const char* secondLine;
    } cases[] = {
        {"de", "3 Kanäle geändert. Diese Kanäle behielten einen eigenen Wert:",
         "000 SIMPLEX  Umkehr: Umkehr braucht einen FM-Kanal mit Relaisablage",
         "001 RPT      Ablagerichtung: sein Band oder seine Betriebsart bietet diese Ablage nicht"},
        {"ja", "3 チャンネルを変更しました。次のチャンネルは独自の値を保持しました:",
         "000 SIMPLEX  リバース: リバースにはレピータシフト付きの FM チャンネルが必要です",
         "001 RPT      シフト: このバンドまたはモードではそのシフトは使えません"},
    };
    for (const auto& c : cases) {
        test::SpokenLanguageScope spoken(c.language);
        EXPECT_EQ(KeptValuesSummary(result), QString::fromUtf8(c.summary)) << c.language;
        EXPECT_EQ(KeptValuesLines(result, Doc()),
                  (QStringList{QString::fromUtf8(c.firstLine), QString::fromUtf8(c.secondLine)}))
            << c.language;
    }
}

}  // namespace
}  // namespace larkspur
