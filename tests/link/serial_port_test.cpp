// The serial port over real pseudo-terminals: the test plays the radio on the master side.
#include "link/serial/SerialPort.h"
#include "link/serial/SerialLine.h"
#include "link/serial/TransferLine.h"
#include "tests/support/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <string>
#include <vector>

namespace {

using larkspur::test::PseudoTerminal;
using larkspur::test::PumpFor;
using larkspur::test::PumpUntil;

QString PathOf(const PseudoTerminal& pty) { return QString::fromStdString(pty.Path()); }

// A port set up as the transfer runner sets its own, on the pty.
struct RadioPort {
    explicit RadioPort(const PseudoTerminal& pty)
    {
        larkspur::SetUpTransferLine(comm);
        comm.setDevicePath(PathOf(pty));
    }
    SerialPort comm;
};

std::string ReadAll(SerialPort& comm)
{
    std::string text;
    while (comm.inputWaiting() > 0) {
        char byte = 0;
        comm.readData(&byte, 1);
        text += byte;
    }
    return text;
}

TEST(SerialPortTest, ClosedPortReportsMinusOneAndRefusesTransfers)
{
    SerialPort comm;
    EXPECT_FALSE(comm.isOpen());
    EXPECT_EQ(comm.inputWaiting(), -1);
    EXPECT_EQ(comm.outputWaiting(), -1);
    char byte = 0;
    const std::vector<std::function<void()>> transfers = {
        [&] { comm.readData(&byte, 1); },
        [&] { comm.writeData("ID;", 3); },
        [&] { comm.writeString("ID;"); },
    };
    for (const auto& transfer : transfers) {
        try {
            transfer();
            ADD_FAILURE() << "a transfer on a closed port passed";
        } catch (const SerialError& e) {
            EXPECT_STREQ(e.what(), "Have not started communications");
        }
    }
    comm.close();  // nothing to close: nothing happens
    comm.clearInput();
    EXPECT_FALSE(comm.isOpen());
}

TEST(SerialPortTest, OpenIsExclusiveAndCheckLeavesTheComponentAlone)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort holder(pty);
    SerialPort other;

    EXPECT_TRUE(other.canOpen(PathOf(pty)));
    EXPECT_FALSE(other.isOpen());

    holder.comm.open();
    ASSERT_TRUE(holder.comm.isOpen());
    holder.comm.open();  // already open: nothing happens
    EXPECT_TRUE(holder.comm.isOpen());

    EXPECT_FALSE(other.canOpen(PathOf(pty)));
    EXPECT_FALSE(other.canOpen(QStringLiteral("/dev/null")));  // not a serial line
    EXPECT_FALSE(other.canOpen(QStringLiteral("/nonexistent/tty")));
    // Its own open port: yes, and the open line goes on working.
    EXPECT_TRUE(holder.comm.canOpen(PathOf(pty)));
    holder.comm.writeString("ID;");
    EXPECT_EQ(pty.Receive(3), "ID;");

    other.setDevicePath(PathOf(pty));
    try {
        other.open();
        ADD_FAILURE() << "a second holder opened the port";
    } catch (const SerialError& e) {
        EXPECT_STREQ(e.what(), "CommOpen Error,invalid HANDLE:0xFFFFFFFF");
    }
    EXPECT_FALSE(other.isOpen());

    holder.comm.close();
    EXPECT_TRUE(other.canOpen(PathOf(pty)));
}

TEST(SerialPortTest, EventCharacterRaisesTheEventWithAllWaitingBytes)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    std::vector<std::uint32_t> sizes;
    std::vector<std::string> answers;
    port.comm.onLineEvent = [&](SerialPort* sender, std::uint32_t& size) {
        EXPECT_EQ(sender, &port.comm);
        sizes.push_back(size);
        answers.push_back(ReadAll(*sender));
    };
    port.comm.open();

    pty.Send("ID019");
    ASSERT_TRUE(PumpUntil([&] { return port.comm.inputWaiting() == 5; }));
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

TEST(SerialPortTest, RxEventWaitsForTheThreshold)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort comm;
    comm.setEventType(EventType::RxEvent);
    comm.setRxThreshold(4);
    comm.setDevicePath(PathOf(pty));
    std::vector<std::uint32_t> sizes;
    comm.onLineEvent = [&](SerialPort*, std::uint32_t& size) { sizes.push_back(size); };
    comm.open();

    pty.Send("ab");
    ASSERT_TRUE(PumpUntil([&] { return comm.inputWaiting() == 2; }));
    PumpFor(50);
    EXPECT_TRUE(sizes.empty()) << "2 bytes stay below the threshold of 4";

    pty.Send("cd");
    ASSERT_TRUE(PumpUntil([&] { return !sizes.empty(); }));
    EXPECT_EQ(sizes.front(), 4u);
}

TEST(SerialPortTest, WriteMustBeSmallerThanTheFreeOutputSpace)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    port.comm.setOutBuffSize(64);
    port.comm.open();
    ASSERT_EQ(port.comm.outputWaiting(), 0);

    const std::string exactlyFree(64, 'x');
    try {
        port.comm.writeString(exactlyFree);
        ADD_FAILURE() << "a write of exactly the free space passed";
    } catch (const SerialError& e) {
        EXPECT_STREQ(e.what(), "Too much write data");
    }
    EXPECT_TRUE(port.comm.isOpen()) << "the port stays open after a refused write";

    const std::string oneLess(63, 'y');
    port.comm.writeString(oneLess);
    EXPECT_EQ(pty.Receive(63), oneLess);
}

TEST(SerialPortTest, WriteFitsOnlyIntoTheFreeOutputSpace)
{
    // A pseudo-terminal never reports queued output, so the rule is checked on its own: a driver
    // queue that already holds more than the buffer leaves no room, rather than wrapping around.
    struct Case {
        std::uint32_t outBuffSize, waiting, count;
        bool fits;
    };
    for (const Case c :
         {Case{64, 0, 63, true}, Case{64, 0, 64, false}, Case{64, 10, 53, true}, Case{64, 10, 54, false},
          Case{64, 64, 0, false}, Case{64, 65, 1, false}, Case{64, 4000, 10, false},
          Case{1024, 0xFFFFFFFFu, 0, false}, Case{0, 0, 0, false}}) {
        EXPECT_EQ(larkspur::WriteFits(c.outBuffSize, c.waiting, c.count), c.fits)
            << c.outBuffSize << " " << c.waiting << " " << c.count;
    }
}

TEST(SerialPortTest, StalledWriteEndsWithATimeout)
{
    PseudoTerminal pty;  // never read: the line fills up
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    port.comm.setOutBuffSize(1u << 30);
    port.comm.open();
    const std::string chunk(100, 'z');
    std::string message;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100000 && message.empty(); ++i) {
        try {
            port.comm.writeString(chunk);
        } catch (const SerialError& e) {
            message = e.what();
        }
    }
    EXPECT_EQ(message, "Write data Timeout");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(port.comm.isOpen());
}

TEST(SerialPortTest, CloseInsideTheHandlerFreesTheDeviceAtOnce)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    SerialPort next;
    int events = 0;
    bool nextOpened = false;
    port.comm.onLineEvent = [&](SerialPort* sender, std::uint32_t&) {
        ++events;
        sender->close();
        nextOpened = next.canOpen(PathOf(pty));
        if (nextOpened) {
            next.setDevicePath(PathOf(pty));
            next.open();
        }
    };
    port.comm.open();
    pty.Send("ID019;");
    ASSERT_TRUE(PumpUntil([&] { return events == 1; }));
    EXPECT_TRUE(nextOpened);
    EXPECT_FALSE(port.comm.isOpen());
    EXPECT_TRUE(next.isOpen());

    // The closed port raises nothing more; the new holder has the line.
    pty.Send("TY600;");
    ASSERT_TRUE(PumpUntil([&] { return next.inputWaiting() == 6; }));
    PumpFor(50);
    EXPECT_EQ(events, 1);
}

TEST(SerialPortTest, HandlerMayReopenItsOwnPort)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    std::vector<std::string> answers;
    port.comm.onLineEvent = [&](SerialPort* sender, std::uint32_t&) {
        answers.push_back(ReadAll(*sender));
        if (answers.size() == 1) {
            sender->close();
            sender->open();
        }
    };
    port.comm.open();
    pty.Send("ID019;");
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 1; }));
    pty.Send("TY600;");
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1], "TY600;");
}

TEST(SerialPortTest, ReadFailsInsteadOfWaitingOnAHungUpLine)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    port.comm.open();
    pty.Send("I");
    ASSERT_TRUE(PumpUntil([&] { return port.comm.inputWaiting() == 1; }));
    pty.Close();
    char buffer[4] = {};
    EXPECT_THROW(port.comm.readData(buffer, 4), SerialError);
    EXPECT_EQ(buffer[0], 'I') << "what had arrived is still delivered";
    EXPECT_TRUE(port.comm.isOpen());
    EXPECT_THROW(port.comm.readString(SerialPort::kReadStringLimit + 1), SerialError);
}

TEST(SerialPortTest, PurgingInputWhileBytesArriveKeepsTheLineAlive)
{
    // A purge can empty the driver between the receive thread's wait and its read; the read then
    // finds nothing, which must not count as a hang-up.
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    std::vector<std::string> answers;
    port.comm.onLineEvent = [&](SerialPort* sender, std::uint32_t&) { answers.push_back(ReadAll(*sender)); };
    port.comm.open();
    for (int i = 0; i < 3000; ++i) {
        pty.Send("XX");
        std::this_thread::sleep_for(std::chrono::microseconds(i % 40));
        port.comm.clearInput();
    }
    port.comm.clearInput();
    answers.clear();
    pty.Send("ID019;");
    ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers.back().substr(answers.back().size() - 6), "ID019;");
    EXPECT_TRUE(port.comm.isOpen());
}

TEST(SerialPortTest, LineSettingsReachTheDeviceAtOpenAndAtOnceWhileOpen)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    port.comm.setBaudRate(BaudRate::Bps19200);
    port.comm.open();
    termios t = pty.Settings();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_FALSE(t.c_cflag & (PARENB | CSTOPB));
    EXPECT_TRUE(t.c_cflag & CRTSCTS);
    EXPECT_FALSE(t.c_lflag & (ECHO | ICANON)) << "raw bytes, no echo";

    // (A pseudo-terminal keeps 8 bits without parity whatever it is told; those two are below.)
    port.comm.setStopBits(StopBits::Two);
    port.comm.setFlowControl(FlowControl::XonXoff);
    port.comm.setBaudRate(BaudRate::Bps14400);  // no such rate here: the speed stays
    t = pty.Settings();
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    EXPECT_FALSE(t.c_cflag & CRTSCTS);
    EXPECT_TRUE((t.c_iflag & IXON) && (t.c_iflag & IXOFF));
    EXPECT_EQ(t.c_cc[VSTART], 17);
    EXPECT_EQ(t.c_cc[VSTOP], 19);
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
}

TEST(SerialPortTest, ParityAndByteSizeMapOntoTheLineRecord)
{
    const std::vector<std::pair<Parity, tcflag_t>> parities = {
        {Parity::None, 0},
        {Parity::Odd, PARENB | PARODD},
        {Parity::Even, PARENB},
        {Parity::Mark, PARENB | PARODD | CMSPAR},
        {Parity::Space, PARENB | CMSPAR},
    };
    for (const auto& [parity, flags] : parities) {
        termios t{};
        t.c_cflag = PARENB | PARODD | CMSPAR | CS8;
        t.c_iflag = INPCK;
        larkspur::ApplyParity(t, parity);
        EXPECT_EQ(t.c_cflag & (PARENB | PARODD | CMSPAR), flags) << static_cast<int>(parity);
        EXPECT_EQ(t.c_iflag, static_cast<tcflag_t>(INPCK)) << "parity checking is left alone";
    }
    const std::vector<std::pair<ByteSize, tcflag_t>> sizes = {
        {ByteSize::Bits5, CS5}, {ByteSize::Bits6, CS6}, {ByteSize::Bits7, CS7}, {ByteSize::Bits8, CS8}};
    for (const auto& [size, flags] : sizes) {
        termios t{};
        t.c_cflag = CS8 | PARENB;
        larkspur::ApplyByteSize(t, size);
        EXPECT_EQ(t.c_cflag, flags | PARENB);
    }
}

TEST(SerialPortTest, FlowControlLimitsUseSixteenBitArithmetic)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    struct Case {
        std::uint32_t inBuffSize;
        std::uint16_t rxStartSize, rxStopSize;
        std::uint16_t xon, xoff;
    };
    const Case cases[] = {
        {1024, 256, 768, 256, 256},         // the transfer windows' values
        {512, 256, 768, 256, 65280},        // below zero wraps round
        {100000, 1024, 2048, 1024, 32416},  // above 16 bits keeps the low 16
    };
    for (const Case& c : cases) {
        RadioPort port(pty);
        port.comm.setInBuffSize(c.inBuffSize);
        port.comm.setXonSendSize(c.rxStartSize);
        port.comm.setXoffSendSize(c.rxStopSize);
        port.comm.open();
        EXPECT_EQ(port.comm.xonLimit(), c.xon);
        EXPECT_EQ(port.comm.xoffLimit(), c.xoff) << c.inBuffSize << " - " << c.rxStopSize;
        port.comm.close();
    }
}

}  // namespace
