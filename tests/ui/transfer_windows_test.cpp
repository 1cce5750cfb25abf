// The read and write windows driven from the main window's Radio menu, with real timers and the real
// serial port, talking to the simulated radio behind a pseudo-terminal: what a read leaves in the
// document, the grid and the menu page; what a write leaves in the radio; a write's Cancel and
// failures, where a write the radio hung up on leaves it and the write from there, the backup before a
// write, the status bar's result and a port that cannot be opened. A read that fails, Verify After
// Writing and Compare With Radio are in transfer_failures_test.cpp.
#include "model/backup/RadioBackups.h"
#include "model/history/DocumentContent.h"
#include "model/memory/GridRows.h"
#include "model/radio/TransferEngine.h"
#include "sim/RadioModel.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/TransferWindowFixture.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/menu/MenuPage.h"
#include "ui/radio/ReadWindow.h"
#include "ui/radio/WriteWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <cstring>

namespace larkspur {
namespace {

using test::ChannelRecord;
using test::PromptKind;
using test::SimulatedRadioLine;
using test::TempSettings;

constexpr MenuAddress kMenu01{1, 0, 0};
constexpr MenuAddress kMenu28C{28, 2, 0};

using TransferWindowsTest = test::TransferWindowFixture;

TEST_F(TransferWindowsTest, WindowsAreSmallFixedAndAnswerOnlyToCancel)
{
    struct Expected {
        TransferWindow* window;
        const char* name;
        const char* caption;
        const char* text;
    };
    for (const Expected& e : {Expected{readWindow, "ReadForm", "Read", "Reading data from the Radio."},
                              Expected{writeWindow, "WriteForm", "Write", "Writing data to the Radio."}}) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.window->objectName(), e.name);
        EXPECT_EQ(e.window->windowTitle(), e.caption);
        EXPECT_EQ(e.window->messageLabel()->text(), e.text);
        EXPECT_EQ(e.window->cancelButton()->text(), "Cancel");
        EXPECT_EQ(e.window->cancelButton()->accessibleName(), "Cancel");
        EXPECT_EQ(e.window->progressBar()->accessibleName(), e.text);
        EXPECT_EQ(e.window->size(), QSize(218, 104));
        EXPECT_EQ(e.window->minimumSize(), e.window->maximumSize());
        EXPECT_FALSE(e.window->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(e.window->windowFlags() & Qt::WindowSystemMenuHint);
        EXPECT_EQ(e.window->messageLabel()->objectName(), "Label1");
        EXPECT_EQ(e.window->progressBar()->objectName(), "ProgressBar1");
        EXPECT_EQ(e.window->cancelButton()->objectName(), "Button1");
    }
}

TEST_F(TransferWindowsTest, ReadsFillTheDocumentTheGridAndTheMenuPage)
{
    struct Case {
        const char* item;
        int range;
        bool channels;
        bool menus;
    };
    const Case cases[] = {{"ReadAll1", kProgressAll, true, true},
                          {"ReadMemory1", kProgressMemory, true, false},
                          {"ReadMenu1", kProgressMenu, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        line.radio = RadioModel();
        line.radio.setType("E20");
        line.radio.setChannel(3, 0, ChannelRecord('0', 3, 145'500'000, "RPT"));
        line.radio.setChannel(3, 1, ChannelRecord('1', 3, 144'900'000, "RPT"));
        line.radio.setChannel(295, 0, ChannelRecord('0', 295, 144'000'000));
        line.radio.setChannel(295, 1, ChannelRecord('1', 295, 146'000'000));
        line.radio.setMenuValue(0, kMenu01, "2");
        line.radio.setMenuValue(1, kMenu28C, "3");
        // A document of a file with a channel the radio does not have, and the menu page elsewhere.
        Prepare([&](Document& d) {
            d.SetRadioType("600");
            d.channels.ClearAllChannels();
            d.menus.LoadMenuDefaults(d.Market());
            d.channels.SetRecord(10, ChannelSide::Receive, ChannelRecord('0', 10, 7'050'000));
            d.menus.SetMenuValue(0, kMenu01, "0");
            d.SetFileName("/tmp/club.lkp");
        });
        Window().menuPage()->selectBank(1);
        Window().menuPage()->selectRow(5);

        Trigger(c.item);

        EXPECT_EQ(readWindow->result(), TransferResult::Completed);
        EXPECT_FALSE(readWindow->isVisible());
        EXPECT_EQ(readWindow->progressBar()->maximum(), c.range);
        EXPECT_EQ(readWindow->progressBar()->value(), c.range);
        EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Radio]");
        EXPECT_TRUE(Doc().Changed());
        EXPECT_EQ(Doc().RadioType(), "E20");
        EXPECT_EQ(TempSettings::Stored("Type"), "E20");
        EXPECT_EQ(Doc().channels.Record(3, ChannelSide::Receive), c.channels ? line.radio.channel(3, 0) : "");
        EXPECT_EQ(Doc().channels.Record(3, ChannelSide::Transmit),
                  c.channels ? line.radio.channel(3, 1) : "");
        EXPECT_EQ(Doc().channels.Record(295, ChannelSide::Transmit),
                  c.channels ? line.radio.channel(295, 1) : "");
        EXPECT_EQ(Doc().channels.Record(10, ChannelSide::Receive).empty(), c.channels);
        EXPECT_EQ(Window().channelGrid()->cellText(3, kRxFrequencyColumn).isEmpty(), !c.channels);
        EXPECT_EQ(Window().channelGrid()->cellText(10, kRxFrequencyColumn).isEmpty(), c.channels);
        EXPECT_EQ(Doc().menus.GetMenuValue(0, kMenu01), c.menus ? "2" : "0");
        EXPECT_EQ(Doc().menus.GetMenuValue(1, kMenu28C) == "3", c.menus);
        EXPECT_EQ(Window().menuPage()->selectedRow(), 0);
        EXPECT_EQ(Window().menuPage()->selectedBank(), 0);
        EXPECT_EQ(Window().menuPage()->currentDtmfChannel(), 0);
        // The radio's bank selection is put back when the menus were read.
        EXPECT_EQ(line.radio.menuBank(), 0);
    }
    EXPECT_EQ(shownModal, (std::vector<QString>{"ReadForm", "ReadForm", "ReadForm"}));
}

TEST_F(TransferWindowsTest, WritesPutTheDocumentIntoTheRadio)
{
    Prepare([&](Document& d) {
        d.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, 433'500'000, "UHF"));
        d.channels.SetRecord(6, ChannelSide::Receive, ChannelRecord('0', 6, 14'250'000, "HF"));
        d.menus.SetMenuValue(0, kMenu01, "3");
        d.menus.SetMenuValue(1, kMenu28C, "4");
    });
    line.radio.setChannel(100, 0, ChannelRecord('0', 100, 7'000'000));

    // Menus only: no channel is touched.
    prompts.Expect(PromptKind::YesNo, PromptAnswer::Yes);
    Trigger("WriteMenu1");
    EXPECT_EQ(writeWindow->result(), TransferResult::Completed);
    EXPECT_EQ(line.radio.menuValue(0, kMenu01), "3");
    EXPECT_EQ(line.radio.menuValue(1, kMenu28C), "4");
    EXPECT_EQ(line.radio.channel(5, 0), "");
    EXPECT_EQ(line.radio.channel(100, 0), ChannelRecord('0', 100, 7'000'000));

    // Everything, at the radio's own pace (one run of about 42 s): the radio ends as the document.
    Prepare([&](Document& d) { d.menus.SetMenuValue(0, kMenu01, "1"); });
    prompts.Expect(PromptKind::YesNo, PromptAnswer::Yes);
    ToolButton(5)->click();
    EXPECT_EQ(writeWindow->result(), TransferResult::Completed);
    EXPECT_EQ(writeWindow->progressBar()->value(), kProgressAll);
    EXPECT_EQ(line.radio.channel(5, 0), Doc().channels.Record(5, ChannelSide::Receive));
    EXPECT_EQ(line.radio.channel(6, 0), Doc().channels.Record(6, ChannelSide::Receive));
    EXPECT_EQ(line.radio.channel(100, 0), "");
    EXPECT_EQ(line.radio.menuValue(0, kMenu01), "1");
    // A write changes nothing in the document or on the screen.
    EXPECT_FALSE(Doc().Changed());
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Untitled]");
}

TEST_F(TransferWindowsTest, CancelStopsAWriteAtTheNextPause)
{
    Prepare([](Document& d) {
        for (int channel = 0; channel < 300; ++channel)
            d.channels.SetRecord(channel, ChannelSide::Receive, ChannelRecord('0', channel, 145'000'000));
    });
    CancelAt(writeWindow, 20);
    prompts.Expect(PromptKind::YesNo, PromptAnswer::Yes);
    Trigger("WriteMemory1");
    EXPECT_EQ(writeWindow->result(), TransferResult::Cancelled);
    EXPECT_NE(line.radio.channel(0, 0), "");
    EXPECT_EQ(line.radio.channel(299, 0), "");
    EXPECT_FALSE(writeWindow->runner().port().isOpen());
}

TEST_F(TransferWindowsTest, WriteFailuresShowTheirMessagesAndCloseTheWindow)
{
    struct Case {
        const char* situation;
        std::function<void(SimulatedRadioLine&, Document&)> arrange;
        TransferResult result;
        QString message;
    };
    const std::vector<Case> cases = {
        {"a radio of another market", [](SimulatedRadioLine& l, Document&) { l.radio.setType("F82"); },
         TransferResult::InvalidRadio, "The radio is invalid.\nPlease check and try again.\n\nThe radio was not changed."},
        {"a silent radio", [](SimulatedRadioLine& l, Document&) { l.listening = false; },
         TransferResult::TimedOut, "Communication timeout error.\n\nThe radio was not changed."},
        {"a name the radio cannot take",
         [](SimulatedRadioLine&, Document& doc) {
             doc.channels.SetRecord(7, ChannelSide::Receive, ChannelRecord('0', 7, 14'000'000, "A;B"));
         },
         TransferResult::Refused, "Channel 007 holds a character the radio cannot take.\n\nThe radio was not changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        line.listening = true;
        line.radio = RadioModel();
        Prepare([&](Document& d) {
            d.channels.ClearAllChannels();
            c.arrange(line, d);
        });
        prompts.Expect(PromptKind::YesNo, PromptAnswer::Yes).Expect(PromptKind::Error);
        prompts.ClearShown();
        Trigger("WriteMemory1");
        EXPECT_EQ(writeWindow->result(), c.result);
        EXPECT_FALSE(writeWindow->isVisible());
        EXPECT_EQ(prompts.Texts().back(), c.message);
        EXPECT_FALSE(writeWindow->runner().port().isOpen());
    }
    // Nothing was written into the radio's channels.
    EXPECT_EQ(line.radio.channel(7, 0), "");
}

TEST_F(TransferWindowsTest, AWriteTheRadioHangsUpOnSaysWhereItStandsAndWritesFromThereOnRequest)
{
    Prepare([](Document& d) {
        for (int channel = 0; channel < 300; ++channel)
            d.channels.SetRecord(channel, ChannelSide::Receive, ChannelRecord('0', channel, 145'000'000 + channel * 5000));
    });
    // A third of the way through the channels the radio hangs up; the next write finds it on another
    // line, holding what it held then.
    SimulatedRadioLine after;
    std::optional<test::ScopedDeviceMap> moved;
    QObject::connect(&writeWindow->runner(), &TransferRunner::progressChanged, writeWindow, [&](int at) {
        if (at >= 200 && !moved) {
            line.hangUp();
            after.radio = line.radio;
            moved.emplace("COM4", after.path());
        }
    });
    prompts.Expect(PromptKind::YesNo, PromptAnswer::Yes).Expect(PromptKind::ErrorWithChoice, PromptAnswer::Yes);
    Trigger("WriteMemory1");
    ASSERT_EQ(prompts.Shown().size(), 2u);
    const test::ShownPrompt& stopped = prompts.Shown()[1];
    const QRegularExpressionMatch where =
        QRegularExpression("\n\nThe radio holds the document's channels 000 to (\\d{3}); from channel (\\d{3}) on it "
                           "keeps what it held before\\.$")
            .match(stopped.text);
    ASSERT_TRUE(where.hasMatch()) << stopped.text.toStdString();
    const int from = where.captured(2).toInt();
    EXPECT_EQ(where.captured(1).toInt(), from - 1);
    EXPECT_EQ(stopped.lines, QStringList{"Write From Channel " + where.captured(2)});
    // What the message says is what the radio held when it hung up.
    for (int channel = 0; channel < 300; ++channel) {
        const std::string want = channel < from ? Doc().channels.Record(channel, ChannelSide::Receive) : "";
        EXPECT_EQ(line.radio.channel(channel, 0), want) << channel;
    }
    // The write from there checked the radio again and completed it.
    EXPECT_EQ(writeWindow->result(), TransferResult::Completed);
    for (int channel = 0; channel < 300; ++channel)
        EXPECT_EQ(after.radio.channel(channel, 0), Doc().channels.Record(channel, ChannelSide::Receive)) << channel;
}

TEST_F(TransferWindowsTest, BackUpBeforeWritingKeepsTheRadioFirstOrWritesNothing)
{
    const test::ScopedEnvironment data("XDG_DATA_HOME", Path("data").toStdString());
    const std::string folder = Path("data").toStdString() + "/NORVELL/LARKSPUR/backups";
    Trigger("BackUpBeforeWriting1");
    EXPECT_TRUE(Item("BackUpBeforeWriting1")->isChecked());
    EXPECT_EQ(TempSettings::Stored("BackUpBeforeWriting"), "1");
    line.radio.setChannel(5, 0, ChannelRecord('0', 5, 7'000'000));
    Prepare([](Document& d) { d.channels.SetRecord(9, ChannelSide::Receive, ChannelRecord('0', 9, 145'000'000)); });

    // The radio falls silent during the backup read: the write does not start.
    line.radio.setFaults({.silentPrefix = "MR0100"});
    prompts.Expect(PromptKind::YesNo, PromptAnswer::Yes).Expect(PromptKind::Error).Expect(PromptKind::Error);
    Trigger("WriteMemory1");
    EXPECT_EQ(prompts.Texts().back(),
              "The write did not start: the radio could not be read into a backup. The radio was not changed.");
    EXPECT_EQ(line.radio.channel(5, 0), ChannelRecord('0', 5, 7'000'000));
    EXPECT_EQ(line.radio.channel(9, 0), "");
    EXPECT_TRUE(ListBackups(folder).empty());

    // Answering again: the backup holds the radio as it was, then the write puts the document in.
    line.radio.setFaults({});
    prompts.Expect(PromptKind::YesNo, PromptAnswer::Yes);
    Trigger("WriteMemory1");
    const auto kept = ListBackups(folder);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].beforeWrite);
    EXPECT_EQ(kept[0].mode, TransferMode::Memory);
    Document backup;
    ASSERT_TRUE(OpenDocument(backup, kept[0].path, OpenMenus::AsHeld).Done());
    EXPECT_EQ(backup.channels.Record(5, ChannelSide::Receive), ChannelRecord('0', 5, 7'000'000));
    EXPECT_EQ(line.radio.channel(5, 0), "");
    EXPECT_EQ(line.radio.channel(9, 0), ChannelRecord('0', 9, 145'000'000));
}

TEST_F(TransferWindowsTest, EachTransferLeavesItsResultInTheLastPanelUntilTheNextCommand)
{
    struct Case {
        const char* item;
        std::function<void(SimulatedRadioLine&)> arrange;
        const char* starts;  // the result up to its time
        const char* ends;
    };
    const Case cases[] = {
        {"ReadMemory1", [](SimulatedRadioLine&) {}, "Read Memory: 300 channels, ", " s"},
        {"WriteMenu1", [](SimulatedRadioLine&) {}, "Write Menu: both menus, ", " s"},
        {"ReadMenu1", [](SimulatedRadioLine& l) { l.radio.setIdentity("020"); }, "Read Menu failed after ",
         " s: the radio is not one this program knows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        line.radio = RadioModel();
        Prepare([](Document&) {});  // unchanged: no save question before a read
        c.arrange(line);
        const bool write = std::string(c.item).starts_with("Write");
        if (write)
            prompts.Expect(PromptKind::YesNo, PromptAnswer::Yes);
        if (std::string(c.ends).starts_with(" s:"))
            prompts.Expect(PromptKind::Error);
        Trigger(c.item);
        const QString shown = Window().panelText(3);
        EXPECT_TRUE(shown.startsWith(c.starts) && shown.endsWith(c.ends)) << shown.toStdString();
        // The time between is a number of seconds with one decimal.
        const QString seconds = shown.mid(qsizetype(std::strlen(c.starts)),
                                          shown.size() - qsizetype(std::strlen(c.starts) + std::strlen(c.ends)));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d$")).match(seconds).hasMatch()) << shown.toStdString();
        // The bar showed its percentage, and a completed transfer ends on 100 %.
        TransferWindow* window = write ? static_cast<TransferWindow*>(writeWindow) : readWindow;
        EXPECT_TRUE(window->progressBar()->isTextVisible());
        if (window->result() == TransferResult::Completed) {
            EXPECT_EQ(window->progressBar()->text(), "100%");
        }
        // A page switch is no command: the result stays.
        Window().pages()->setCurrentWidget(Window().menuPage());
        EXPECT_EQ(Window().panelText(3), shown);
        Window().pages()->setCurrentWidget(Window().memoryPage());
        EXPECT_EQ(Window().panelText(3), shown);
    }
    // The next command, from the menu or a tool button, clears it.
    Trigger("Copy1");
    EXPECT_EQ(Window().panelText(3), "");
    Window().showTransferResult(QStringLiteral("Read All: 300 channels, both menus, 1.0 s"));
    ToolButton(1)->click();
    EXPECT_EQ(Window().panelText(3), "");
}

TEST_F(TransferWindowsTest, APortThatCannotBeOpenedWaitsForCancelAndEscIsCancel)
{
    // The port fails between the main window's check and the window's own.
    writeWindow->setLinkSource([] { return TransferWindow::LinkChoice{"\\\\.\\COM15", "57600bps"}; });
    const QString missing = Path("ttyACM4");
    test::ScopedDeviceMap unplugged("COM15", missing.toStdString());
    prompts.Expect(PromptKind::Error);
    bool stillUp = false;
    bool closeRefused = false;
    QObject::connect(&writeWindow->runner(), &TransferRunner::awaitingCancel, writeWindow, [&] {
        QTimer::singleShot(50, writeWindow, [&] {
            stillUp = writeWindow->isVisible();
            // The window manager's close is Cancel too; the window stays until the cancel timer.
            QCloseEvent close;
            QApplication::sendEvent(writeWindow, &close);
            closeRefused = !close.isAccepted() && writeWindow->isVisible();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(writeWindow, &escape);
        });
    });
    const int shown = writeWindow->exec();
    EXPECT_EQ(shown, QDialog::Rejected);
    EXPECT_TRUE(stillUp);
    EXPECT_TRUE(closeRefused);
    EXPECT_EQ(writeWindow->result(), TransferResult::PortInvalid);
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_TRUE(prompts.Texts()[0].startsWith("COM port is invalid.\nPlease check and try again.\n\nCOM15 (" +
                                              missing +
                                              ") does not exist: the radio's cable or its USB adapter "
                                              "may be unplugged."))
        << prompts.Texts()[0].toStdString();
    EXPECT_TRUE(line.radio.transcript().empty());
}

}  // namespace
}  // namespace larkspur
