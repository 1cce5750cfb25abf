// The runner on a real pseudo-terminal and the Qt event loop: a read served by a radio double on
// the master side, a silent radio, a port that cannot be opened, and Cancel in the middle of a write.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "model/document/Document.h"
#include "model/radio/ReadEngine.h"
#include "link/settings/PortResolution.h"
#include "link/transfer/TransferRunner.h"
#include "model/radio/WriteEngine.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/ScopedEnvironment.h"
#include "sim/RadioModel.h"
#include "tests/support/TransferScript.h"

namespace larkspur {
namespace {

using test::ChannelRecord;
using test::PseudoTerminal;
using test::ScopedDeviceMap;

// The pty member must come before devices, because members are initialised in declaration order
// and devices reads pty.Path(). That map points COM4 at the pseudo-terminal for as long as the rig
// lives.
struct RunnerRig {
    PseudoTerminal pty;
    ScopedDeviceMap devices{"COM4", pty.Path()};
    RadioModel radio;
    // When false, ServeUntil drops what the runner sends, which plays a radio that never answers.
    bool radioListens = true;
    Document doc;
    TransferRunner runner;
    std::vector<std::string> messages;
    // This stays empty until finished fires, and the tests use that as their end condition.
    std::optional<TransferResult> result;
    bool stalled = false;

    RunnerRig()
    {
        runner.onError = [this](const std::string& text) { messages.push_back(text); };
        QObject::connect(&runner, &TransferRunner::finished, [this](TransferResult r) { result = r; });
        QObject::connect(&runner, &TransferRunner::awaitingCancel, [this] { stalled = true; });
    }

    // Starts the engine on COM4 as the device map has it now.
    void Start(TransferEngine& engine, TransferMode mode)
    {
        // The port is resolved at start, not at construction, so a test can point COM4 elsewhere
        // with another ScopedDeviceMap before calling Start.
        runner.setTarget(ResolvePort(QStringLiteral("COM4")));
        runner.start(engine, mode);
    }

    // Plays the radio on the master side while the event loop runs, until `done` or the limit.
    bool ServeUntil(const std::function<bool()>& done, int limitMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (!done() && std::chrono::steady_clock::now() < end) {
            // Each turn gives the event loop a short slice, so the runner's timers and port events
            // can run, then takes up to 4096 bytes from the master side. Whatever arrives goes to
            // the radio model, and each answer it gives is sent back.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            const std::string got = pty.Receive(4096, 2);  // waits at most a millisecond or two
            if (!got.empty() && radioListens) {
                for (const std::string& answer : radio.receive(got))
                    pty.Send(answer);
            }
        }
        // done() is checked once more so that a condition met on the last turn still counts.
        return done();
    }
};

// The radio double holds channel 3 on both sides and channel 200 on the receive side only. The
// Memory read must copy each into the document, leave channel 200's transmit side empty, take the
// radio type, end at progress 600 of 600, and close the port.
TEST(TransferRunner, ReadsChannelsOverTheSerialLine)
{
    RunnerRig rig;
    ASSERT_TRUE(rig.pty.Ok());
    rig.radio.setChannel(3, 0, ChannelRecord('0', 3, 145'500'000, "RPT"));
    rig.radio.setChannel(3, 1, ChannelRecord('1', 3, 144'900'000));
    rig.radio.setChannel(200, 0, ChannelRecord('0', 200, 7'050'000));
    rig.radio.setType("E20");
    ReadEngine engine(rig.doc, rig.runner);
    rig.Start(engine, TransferMode::Memory);
    ASSERT_TRUE(rig.ServeUntil([&] { return rig.result.has_value(); }, 20000));
    EXPECT_EQ(*rig.result, TransferResult::Completed);
    EXPECT_TRUE(rig.messages.empty());
    EXPECT_EQ(rig.doc.RadioType(), "E20");
    EXPECT_EQ(rig.doc.channels.Record(3, ChannelSide::Receive), rig.radio.channel(3, 0));
    EXPECT_EQ(rig.doc.channels.Record(3, ChannelSide::Transmit), rig.radio.channel(3, 1));
    EXPECT_EQ(rig.doc.channels.Record(200, ChannelSide::Receive), rig.radio.channel(200, 0));
    EXPECT_EQ(rig.doc.channels.Record(200, ChannelSide::Transmit), "");
    EXPECT_EQ(rig.runner.progressPosition(), 600);
    EXPECT_EQ(rig.runner.progressMaximum(), 600);
    EXPECT_FALSE(rig.runner.port().isOpen());
}

// With radioListens false nothing ever answers. The run must end TimedOut with exactly one
// message, take no less than 2150 ms, and leave the port closed.
TEST(TransferRunner, SilentRadioTimesOutAfterTwoSeconds)
{
    RunnerRig rig;
    rig.radioListens = false;
    ReadEngine engine(rig.doc, rig.runner);
    const auto start = std::chrono::steady_clock::now();
    rig.Start(engine, TransferMode::All);
    ASSERT_TRUE(rig.ServeUntil([&] { return rig.result.has_value(); }, 5000));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(*rig.result, TransferResult::TimedOut);
    EXPECT_EQ(rig.messages, std::vector<std::string>{"Communication timeout error."});
    EXPECT_GE(took, std::chrono::milliseconds(2150));  // three pauses, then the answer timer
    EXPECT_FALSE(rig.runner.port().isOpen());
}

// The second map points COM4 at a missing path. Right after Start, with no pumping, the runner has
// already signalled awaitingCancel and sent one message naming COM4 and its device. The result
// arrives only after cancel, as PortInvalid.
TEST(TransferRunner, PortThatCannotBeOpenedWaitsForCancel)
{
    RunnerRig rig;
    const ScopedDeviceMap missing("COM4", "/nonexistent/tty");
    WriteEngine engine(rig.doc, rig.runner);
    rig.Start(engine, TransferMode::All);
    EXPECT_TRUE(rig.stalled);
    ASSERT_EQ(rig.messages.size(), 1u);
    // The port message, with why the device cannot be opened.
    EXPECT_EQ(rig.messages[0].rfind("COM port is invalid.\nPlease check and try again.\n\n"
                                    "COM4 (/nonexistent/tty) does not exist: ",
                                    0),
              0u)
        << rig.messages[0];
    rig.runner.cancel();
    ASSERT_TRUE(rig.ServeUntil([&] { return rig.result.has_value(); }, 2000));
    EXPECT_EQ(*rig.result, TransferResult::PortInvalid);
}

// portAvailable is true for the runner that holds the open port and false for any other runner.
// closePort frees the device for the second runner.
TEST(TransferRunner, PortIsAvailableToItsOwnHolderOnly)
{
    RunnerRig rig;
    ASSERT_TRUE(rig.pty.Ok());
    const SerialTarget target = ResolvePort(QStringLiteral("COM4"));
    rig.runner.setTarget(target);
    TransferRunner other;
    other.setTarget(target);
    EXPECT_TRUE(rig.runner.portAvailable());
    EXPECT_TRUE(other.portAvailable());

    ASSERT_EQ(rig.runner.openPort(), std::nullopt);
    EXPECT_TRUE(rig.runner.portAvailable()) << "its own open port";
    EXPECT_FALSE(other.portAvailable());
    // openPort returns nullopt on success and otherwise the SerialPort error text.
    EXPECT_EQ(other.openPort(), std::optional<std::string>("CommOpen Error,invalid HANDLE:0xFFFFFFFF"));

    rig.runner.closePort();
    EXPECT_TRUE(other.portAvailable());
}

// Cancel after at least 10 steps of progress must end the run Cancelled within a second, close the
// port and free the device. The radio's channel 0 stays empty, and its transcript starts with "TC
// 1;".
TEST(TransferRunner, CancelInTheMiddleOfAWriteClosesThePortAtTheNextPause)
{
    RunnerRig rig;
    WriteEngine engine(rig.doc, rig.runner);
    rig.Start(engine, TransferMode::Memory);
    ASSERT_TRUE(rig.ServeUntil([&] { return rig.runner.progressPosition() >= 10; }, 10000));
    rig.runner.cancel();
    ASSERT_TRUE(rig.ServeUntil([&] { return rig.result.has_value(); }, 1000));
    EXPECT_EQ(*rig.result, TransferResult::Cancelled);
    EXPECT_FALSE(rig.runner.port().isOpen());
    // The device is free again at once.
    EXPECT_TRUE(CanOpenSerialDevice(rig.runner.port().devicePath()));
    EXPECT_EQ(rig.radio.channel(0, 0), "");
    EXPECT_EQ(rig.radio.transcript().front(), "TC 1;");
}

}  // namespace
}  // namespace larkspur
