// The serial port over real pseudo-terminals: the test plays the radio on the master side.
#include "link/serial/SerialLine.h"
#include "link/serial/SerialPort.h"
#include "tests/support/PseudoTerminal.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <termios.h>

namespace larkspur {
namespace {

using test::PseudoTerminal;
using test::PumpFor;
using test::PumpUntil;

// Builds a target that points straight at the pseudo-terminal's path without going through the
// device map, with the subject set to that same path so any message names the device as it is; the
// rate defaults to 9600 bit/s, which most tests use.
SerialTarget TargetOf(const PseudoTerminal& pty, BaudRate rate = BaudRate::Bps9600)
{
    SerialTarget target;
    target.devicePath = QString::fromStdString(pty.Path());
    target.subject = target.devicePath;
    target.baudRate = rate;
    return target;
}

// Drains the port one byte at a time for as long as inputWaiting reports bytes. On a closed port
// inputWaiting gives -1, so the loop ends at once and the result is empty.
std::string ReadAll(SerialPort& port)
{
    std::string text;
    while (port.inputWaiting() > 0) {
        char byte = 0;
        port.read(&byte, 1);
        text += byte;
    }
    return text;
}

// A port that was never opened answers inputWaiting with -1 rather than 0, so a caller can tell a
// closed port from an empty one. Read and write both throw SerialError with the same message, and
// close and clearInput on it change nothing.
TEST(SerialPortTest, ClosedPortReportsMinusOneAndRefusesTransfers)
{
    SerialPort port;
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.inputWaiting(), -1);
    char byte = 0;
    // Each transfer is wrapped in its own function so that one loop can check each of them. If one
    // of them returns normally, ADD_FAILURE records it and the loop still goes on to the next.
    const std::vector<std::function<void()>> transfers = {
        [&] { port.read(&byte, 1); },
        [&] { port.write("ID;"); },
    };
    for (const auto& transfer : transfers) {
        try {
            transfer();
            ADD_FAILURE() << "a transfer on a closed port passed";
        } catch (const SerialError& e) {
            EXPECT_STREQ(e.what(), "Have not started communications");
        }
    }
    port.close();  // nothing to close: nothing happens
    port.clearInput();
    EXPECT_FALSE(port.isOpen());
}

// While one SerialPort holds the device, CanOpenSerialDevice reports false for it and a second
// open throws. The write after the checks proves that checking did not disturb the holder's line.
TEST(SerialPortTest, OpenIsExclusiveAndTheCheckLeavesTheDeviceAlone)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    const SerialTarget target = TargetOf(pty);
    SerialPort holder;
    SerialPort other;

    EXPECT_TRUE(CanOpenSerialDevice(target.devicePath));
    holder.open(target);
    ASSERT_TRUE(holder.isOpen());
    EXPECT_EQ(holder.devicePath(), target.devicePath);
    holder.open(target);  // already open: nothing happens
    EXPECT_TRUE(holder.isOpen());

    EXPECT_FALSE(CanOpenSerialDevice(target.devicePath));
    EXPECT_FALSE(CanOpenSerialDevice(QStringLiteral("/dev/null")));  // not a serial line
    EXPECT_FALSE(CanOpenSerialDevice(QStringLiteral("/nonexistent/tty")));
    EXPECT_FALSE(CanOpenSerialDevice(QString()));
    // The checks left the holder's line working.
    holder.write("ID;");
    EXPECT_EQ(pty.Receive(3), "ID;");

    // Both the busy device and a default target with an empty path are refused with the same
    // message, and the refused port is left closed.
    for (const SerialTarget& refused : {target, SerialTarget{}}) {
        try {
            other.open(refused);
            ADD_FAILURE() << "opened " << refused.devicePath.toStdString();
        } catch (const SerialError& e) {
            EXPECT_STREQ(e.what(), "CommOpen Error,invalid HANDLE:0xFFFFFFFF");
        }
        EXPECT_FALSE(other.isOpen());
    }

    // Once the holder closes, the device is free again, so the check passes and the second port
    // opens it.
    holder.close();
    EXPECT_TRUE(CanOpenSerialDevice(target.devicePath));
    other.open(target);
    EXPECT_TRUE(other.isOpen());
}

// Five bytes without a semicolon raise no event, even after 50 ms more of pumping. The sixth byte,
// a semicolon, raises one event; the handler gets the count of waiting bytes, here 6, and reads
// them all out with ReadAll.
TEST(SerialPortTest, EventCharacterRaisesTheEventWithAllWaitingBytes)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort port;
    std::vector<std::uint32_t> sizes;
    std::vector<std::string> answers;
    port.onLineEvent = [&](std::uint32_t waiting) {
        sizes.push_back(waiting);
        answers.push_back(ReadAll(port));
    };
    port.open(TargetOf(pty));

    pty.Send("ID019");
    // Waiting until all five bytes are queued means the 50 ms pause that follows tests for a
    // missing event, not for bytes still on their way.
    ASSERT_TRUE(PumpUntil([&] { return port.inputWaiting() == 5; }));
    PumpFor(50);
    EXPECT_TRUE(sizes.empty()) << "no event before the semicolon";

    pty.Send(";");
    ASSERT_TRUE(PumpUntil([&] { return !sizes.empty(); }));
    EXPECT_EQ(sizes.front(), 6u);
    EXPECT_EQ(answers.front(), "ID019;");

    // The handler drained the queue: a second answer is a second event, and only one.
    pty.Send("TY600;");
    ASSERT_TRUE(PumpUntil([&] { return sizes.size() == 2; }));
    PumpFor(50);
    EXPECT_EQ(sizes.size(), 2u);
    EXPECT_EQ(answers.back(), "TY600;");
}

// depth counts the handlers running now, and deepest keeps its peak. The first handler sends a
// second answer and pumps the loop until its six bytes wait, so a nested call would raise deepest
// to 2. The test passes only if the second event arrives after the first handler has returned and
// still carries "TY600;".
TEST(SerialPortTest, SemicolonDuringTheHandlerRaisesTheEventOnceItHasReturned)
{
    // A handler that shows a message runs the event loop; an answer that comes meanwhile must not
    // start a second handler inside the first, and must not be lost either.
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort port;
    int depth = 0;
    int deepest = 0;
    std::vector<std::string> answers;
    port.onLineEvent = [&](std::uint32_t) {
        deepest = std::max(deepest, ++depth);
        const std::string answer = ReadAll(port);
        answers.push_back(answer);
        // Only the first call sends the second answer, so the run ends with exactly two answers.
        if (answers.size() == 1) {
            pty.Send("TY600;");
            PumpUntil([&] { return port.inputWaiting() == 6; });
            PumpFor(50);
        }
        --depth;
    };
    port.open(TargetOf(pty));
    pty.Send("ID019;");
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
    PumpFor(50);
    EXPECT_EQ(deepest, 1) << "one handler at a time";
    EXPECT_EQ(answers, (std::vector<std::string>{"ID019;", "TY600;"}));
}

// The port's own queue stops at kInputQueueSize bytes, and the 476 bytes beyond that stay with the
// driver. Once a read frees the queue they move in, and the two parts joined must equal what was
// sent.
TEST(SerialPortTest, TheQueueHoldsItsSizeAndTheDriverTheRest)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort port;
    port.open(TargetOf(pty));
    const std::string bytes(kInputQueueSize + 476, 'x');
    pty.Send(bytes);
    ASSERT_TRUE(PumpUntil([&] { return port.inputWaiting() == static_cast<int>(kInputQueueSize); }));
    PumpFor(50);
    EXPECT_EQ(port.inputWaiting(), static_cast<int>(kInputQueueSize)) << "a full queue takes no more";

    std::string first(kInputQueueSize, '\0');
    // A read of exactly the queue size returns that count at once, without waiting for the bytes
    // still held by the driver.
    EXPECT_EQ(port.read(first.data(), kInputQueueSize), kInputQueueSize);
    ASSERT_TRUE(PumpUntil([&] { return port.inputWaiting() == 476; })) << port.inputWaiting();
    EXPECT_EQ(first + ReadAll(port), bytes);
}

TEST(SerialPortTest, ReadWaitsForBytesWithinTheLineTimeouts)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort port;
    port.open(TargetOf(pty));
    char buffer[8] = {};

    // Bytes that come while the read waits complete it.
    std::thread radio([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pty.Send("ID019;");
    });
    // The read of 6 bytes starts before any byte is sent, and the thread sends them after 100 ms,
    // so the read must wait and then return all six.
    EXPECT_EQ(port.read(buffer, 6), 6u);
    radio.join();
    EXPECT_EQ(std::string(buffer, 6), "ID019;");

    // Nothing comes: the total time-out (1000 ms + 5 ms a byte) ends the read with nothing.
    auto start = std::chrono::steady_clock::now();
    // For 2 bytes the total time-out is 1000 + 2 × 5 = 1010 ms, which is the lower bound checked
    // below; the 1500 ms upper bound leaves room for scheduling.
    EXPECT_EQ(port.read(buffer, 2), 0u);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(1010));
    EXPECT_LT(took, std::chrono::milliseconds(1500));

    // Some bytes come and then none: the read ends with them.
    pty.Send("TY");
    start = std::chrono::steady_clock::now();
    // Only 2 of the 8 bytes asked for arrive, so the read ends on the time-out with those 2; only
    // the 1000 ms base is checked as the lower bound.
    EXPECT_EQ(port.read(buffer, 8), 2u);
    took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(1000));
    EXPECT_LT(took, std::chrono::milliseconds(1500));
    EXPECT_EQ(std::string(buffer, 2), "TY");
    // A read that ends short of the count it asked for leaves the port open.
    EXPECT_TRUE(port.isOpen());
}

// The limit is strict. A write of exactly kOutputBufferSize bytes, all of the free space on an
// idle line, is refused and the port stays usable; one byte less goes through and arrives whole on
// the master side.
TEST(SerialPortTest, WriteMustBeSmallerThanTheFreeOutputSpace)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort port;
    port.open(TargetOf(pty));

    const std::string exactlyFree(kOutputBufferSize, 'x');
    try {
        port.write(exactlyFree);
        ADD_FAILURE() << "a write of exactly the free space passed";
    } catch (const SerialError& e) {
        EXPECT_STREQ(e.what(), "Too much write data");
    }
    EXPECT_TRUE(port.isOpen()) << "the port stays open after a refused write";

    const std::string oneLess(kOutputBufferSize - 1, 'y');
    port.write(oneLess);
    EXPECT_EQ(pty.Receive(oneLess.size()), oneLess);
}

TEST(SerialPortTest, WriteFitsOnlyIntoTheFreeOutputSpace)
{
    // A pseudo-terminal never reports queued output, so the rule is checked on its own: a driver
    // queue that already holds more than the buffer leaves no room, rather than wrapping around.
    struct Case {
        std::uint32_t outBuffSize, waiting, count;
        bool fits;
    };
    // WriteFits is true only when count is below outBuffSize minus waiting. For example, 64 with
    // 10 waiting leaves 54, so 53 fits and 54 does not. With waiting at or above the buffer size,
    // up to 0xFFFFFFFF, not even zero bytes fit, and a zero-size buffer fits nothing.
    for (const Case c :
         {Case{64, 0, 63, true}, Case{64, 0, 64, false}, Case{64, 10, 53, true}, Case{64, 10, 54, false},
          Case{64, 64, 0, false}, Case{64, 65, 1, false}, Case{64, 4000, 10, false},
          Case{1024, 0xFFFFFFFFu, 0, false}, Case{0, 0, 0, false}}) {
        EXPECT_EQ(WriteFits(c.outBuffSize, c.waiting, c.count), c.fits)
            << c.outBuffSize << " " << c.waiting << " " << c.count;
    }
}

// The master side is never read, so the line's buffers fill up. The loop writes 100-byte chunks,
// at most 100000 times, until one throws. That throw must be the time-out message, it must come
// within ten seconds, and the port must still be open after it.
TEST(SerialPortTest, StalledWriteEndsWithATimeout)
{
    PseudoTerminal pty;  // never read: the line fills up
    ASSERT_TRUE(pty.Ok());
    SerialPort port;
    port.open(TargetOf(pty));
    const std::string chunk(100, 'z');
    std::string message;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100000 && message.empty(); ++i) {
        try {
            port.write(chunk);
        } catch (const SerialError& e) {
            message = e.what();
        }
    }
    EXPECT_EQ(message, "Write data Timeout");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(port.isOpen());
}

// Inside the event, the handler closes its own port, then checks the device and opens it with a
// second port. nextOpened records that the device was already free at that point. After that, the
// closed port must raise no event for the next answer, which now goes to next.
TEST(SerialPortTest, CloseInsideTheHandlerFreesTheDeviceAtOnce)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort port;
    SerialPort next;
    int events = 0;
    bool nextOpened = false;
    port.onLineEvent = [&](std::uint32_t) {
        ++events;
        port.close();
        nextOpened = CanOpenSerialDevice(TargetOf(pty).devicePath);
        if (nextOpened)
            next.open(TargetOf(pty));
    };
    port.open(TargetOf(pty));
    pty.Send("ID019;");
    ASSERT_TRUE(PumpUntil([&] { return events == 1; }));
    EXPECT_TRUE(nextOpened);
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(next.isOpen());

    // The closed port raises nothing more; the new holder has the line.
    pty.Send("TY600;");
    // Waiting for next to hold all six bytes makes sure the answer has arrived before events is
    // checked.
    ASSERT_TRUE(PumpUntil([&] { return next.inputWaiting() == 6; }));
    PumpFor(50);
    EXPECT_EQ(events, 1);
}

// A handler may close and reopen its own port. onLineEvent stays set across the close and the
// open, so the reopened port raises the event for the next answer.
TEST(SerialPortTest, HandlerMayReopenItsOwnPort)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort port;
    std::vector<std::string> answers;
    port.onLineEvent = [&](std::uint32_t) {
        answers.push_back(ReadAll(port));
        if (answers.size() == 1) {
            port.close();
            port.open(TargetOf(pty));
        }
    };
    port.open(TargetOf(pty));
    pty.Send("ID019;");
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 1; }));
    pty.Send("TY600;");
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1], "TY600;");
}

// After the master side closes, a read of four bytes with one byte waiting must throw at once
// rather than wait out the time-outs. The byte that had arrived is still copied to the buffer, the
// port stays open, and every later read throws too.
TEST(SerialPortTest, ReadFailsInsteadOfWaitingOnAHungUpLine)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort port;
    port.open(TargetOf(pty));
    pty.Send("I");
    ASSERT_TRUE(PumpUntil([&] { return port.inputWaiting() == 1; }));
    pty.Close();
    char buffer[4] = {};
    const auto start = std::chrono::steady_clock::now();
    try {
        port.read(buffer, 4);
        ADD_FAILURE() << "a read on a hung-up line passed";
    } catch (const SerialError& e) {
        // Only the fixed prefix of the message is compared; rfind from position 0 returns 0 only
        // when the prefix matches at the start.
        EXPECT_EQ(std::string(e.what()).rfind("Communication Read Error  ErrorMask=", 0), 0u) << e.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << "no waiting";
    EXPECT_EQ(buffer[0], 'I') << "what had arrived is still delivered";
    EXPECT_TRUE(port.isOpen());
    EXPECT_THROW(port.read(buffer, 1), SerialError) << "the line stays failed";
}

TEST(SerialPortTest, PurgingInputWhileBytesArriveKeepsTheLineAlive)
{
    // A purge can empty the driver between the wake-up that says bytes wait and the read; the read
    // then finds nothing, which must not count as a hang-up. A timer purges on every turn of the
    // event loop while bytes arrive, so both orders of the two occur.
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort port;
    std::vector<std::string> answers;
    port.onLineEvent = [&](std::uint32_t) { answers.push_back(ReadAll(port)); };
    port.open(TargetOf(pty));
    QTimer purge;
    QObject::connect(&purge, &QTimer::timeout, [&] { port.clearInput(); });
    purge.start(0);
    // 3000 rounds of two bytes each, with sleeps from 0 to 39 microseconds, vary the timing so
    // that a purge lands both before and after the port's read. A final purge and the cleared
    // answers then give a fresh start, and a whole answer must still raise the event.
    for (int i = 0; i < 3000; ++i) {
        pty.Send("XX");
        std::this_thread::sleep_for(std::chrono::microseconds(i % 40));
        QCoreApplication::processEvents();
    }
    purge.stop();
    port.clearInput();
    answers.clear();
    pty.Send("ID019;");
    ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
    // Bytes left over from the loop can come before the answer in the same event, so only the last
    // six characters are compared.
    EXPECT_EQ(answers.back().substr(answers.back().size() - 6), "ID019;");
    EXPECT_TRUE(port.isOpen());
}

// Open sets up the line, as read back from the pseudo-terminal: the target's 19200 bit/s, eight
// data bits, no parity, one stop bit, hardware flow control on, software flow control off, and raw
// input with no echo.
TEST(SerialPortTest, TheLineIsSetUpAtOpen)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort port;
    port.open(TargetOf(pty, BaudRate::Bps19200));
    const termios t = pty.Settings();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_FALSE(t.c_cflag & (PARENB | CSTOPB)) << "no parity, one stop bit";
    EXPECT_TRUE(t.c_cflag & CRTSCTS);
    EXPECT_FALSE(t.c_iflag & (IXON | IXOFF));
    EXPECT_FALSE(t.c_lflag & (ECHO | ICANON)) << "raw bytes, no echo";
}

TEST(SerialPortTest, BitRatesMapOntoTheLineRecord)
{
    // The rates the platform lacks leave the speed as it was.
    const std::vector<std::pair<BaudRate, speed_t>> rates = {
        {BaudRate::Bps600, B600},       {BaudRate::Bps1200, B1200},     {BaudRate::Bps2400, B2400},
        {BaudRate::Bps4800, B4800},     {BaudRate::Bps9600, B9600},     {BaudRate::Bps14400, B300},
        {BaudRate::Bps19200, B19200},   {BaudRate::Bps38400, B38400},   {BaudRate::Bps56000, B300},
        {BaudRate::Bps57600, B57600},   {BaudRate::Bps115200, B115200}, {BaudRate::Bps128000, B300},
    };
    // Each case starts from B300 in both directions, so a rate that ApplyBaudRate does not map
    // (14400, 56000 or 128000) shows up as B300 still set.
    for (const auto& [rate, speed] : rates) {
        termios t{};
        cfsetispeed(&t, B300);
        cfsetospeed(&t, B300);
        ApplyBaudRate(t, rate);
        EXPECT_EQ(cfgetospeed(&t), speed) << static_cast<int>(rate);
        EXPECT_EQ(cfgetispeed(&t), speed) << static_cast<int>(rate);
    }
}

}  // namespace
}  // namespace larkspur
