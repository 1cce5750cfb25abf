// The serial component over real pseudo-terminals: the test plays the radio on the master side.
#include "link/serial/SerialPort.h"
#include "link/serial/DeviceMap.h"
#include "link/serial/SerialLine.h"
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

// A component set up as the transfer windows set theirs, pointed at the pty by its path.
struct RadioPort {
    explicit RadioPort(const PseudoTerminal& pty)
    {
        comm.SetFlowControl(TFlowControl::RtsCts);
        comm.SetEventType(TEventType::CharEvent);
        comm.SetInBuffSize(1024);
        comm.SetOutBuffSize(1024);
        comm.SetXonSendSize(256);
        comm.SetXoffSendSize(768);
        comm.SetEventChar(59);
        setenv("LARKSPUR_DEVICES", ("COM3=" + pty.Path()).c_str(), 1);
        comm.SetCommPort(TCommPort::Com3);
    }
    ~RadioPort() { unsetenv("LARKSPUR_DEVICES"); }
    SerialPort comm;
};

std::string ReadAll(SerialPort& comm)
{
    std::string text;
    while (comm.CountInBuff() > 0) {
        char byte = 0;
        comm.ReadData(&byte, 1);
        text += byte;
    }
    return text;
}

TEST(TKCommTest, DeviceNamesFollowThePortAndMapToDevicePaths)
{
    SerialPort comm;
    EXPECT_EQ(comm.DeviceName(), QStringLiteral("\\\\.\\COM1"));
    comm.SetCommPort(TCommPort::Com1);  // the current port: the name stays
    EXPECT_EQ(comm.DeviceName(), QStringLiteral("\\\\.\\COM1"));
    const std::vector<std::pair<TCommPort, QString>> names = {
        {TCommPort::Com9, QStringLiteral("COM9")},
        {TCommPort::Com10, QStringLiteral("\\\\.\\COM10")},
        {TCommPort::Com20, QStringLiteral("\\\\.\\COM20")},
        {TCommPort::Com1, QStringLiteral("COM1")},
    };
    for (const auto& [port, name] : names) {
        comm.SetCommPort(port);
        EXPECT_EQ(comm.DeviceName(), name);
    }

    unsetenv("LARKSPUR_DEVICES");
    EXPECT_EQ(larkspur::DefaultDevicePath(1), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(larkspur::DefaultDevicePath(10), QStringLiteral("/dev/ttyUSB9"));
    EXPECT_EQ(larkspur::DefaultDevicePath(11), QStringLiteral("/dev/ttyACM0"));
    EXPECT_EQ(larkspur::DefaultDevicePath(16), QStringLiteral("/dev/ttyACM5"));
    EXPECT_EQ(larkspur::DefaultDevicePath(17), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(larkspur::DefaultDevicePath(20), QStringLiteral("/dev/ttyS3"));
    EXPECT_EQ(larkspur::ComPortOfDeviceName(QStringLiteral("\\\\.\\COM12")), 12);
    for (const char* bad : {"COM0", "COM21", "COM01", "COM", "COM1x", "LPT1"})
        EXPECT_EQ(larkspur::ComPortOfDeviceName(QString::fromLatin1(bad)), 0) << bad;

    setenv("LARKSPUR_DEVICES", "COM2=/dev/pts/77, \\\\.\\COM12=/dev/pts/78", 1);
    EXPECT_EQ(larkspur::DevicePathFor(QStringLiteral("COM2")), QStringLiteral("/dev/pts/77"));
    EXPECT_EQ(larkspur::DevicePathFor(QStringLiteral("\\\\.\\COM12")), QStringLiteral("/dev/pts/78"));
    EXPECT_EQ(larkspur::DevicePathFor(QStringLiteral("/dev/ttyX")), QStringLiteral("/dev/ttyX"));
    EXPECT_EQ(larkspur::DevicePathFor(QStringLiteral("LPT1")), QString());
    unsetenv("LARKSPUR_DEVICES");
}

TEST(TKCommTest, ClosedPortReportsMinusOneAndRefusesTransfers)
{
    SerialPort comm;
    EXPECT_FALSE(comm.GetPortStatus());
    EXPECT_EQ(comm.CountInBuff(), -1);
    EXPECT_EQ(comm.CountOutBuff(), -1);
    char byte = 0;
    const std::vector<std::function<void()>> transfers = {
        [&] { comm.ReadData(&byte, 1); },
        [&] { comm.WriteData("ID;", 3); },
        [&] { comm.WriteStringData("ID;"); },
    };
    for (const auto& transfer : transfers) {
        try {
            transfer();
            ADD_FAILURE() << "a transfer on a closed port passed";
        } catch (const SerialError& e) {
            EXPECT_STREQ(e.what(), "Have not started communications");
        }
    }
    comm.CloseCommport();  // nothing to close: nothing happens
    comm.ClearInBuff();
    EXPECT_FALSE(comm.GetPortStatus());
}

TEST(TKCommTest, OpenIsExclusiveAndCheckLeavesTheComponentAlone)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort holder(pty);
    SerialPort other;

    EXPECT_TRUE(other.CheckCommportValid(PathOf(pty)));
    EXPECT_FALSE(other.GetPortStatus());

    holder.comm.OpenCommport();
    ASSERT_TRUE(holder.comm.GetPortStatus());
    holder.comm.OpenCommport();  // already open: nothing happens
    EXPECT_TRUE(holder.comm.GetPortStatus());

    EXPECT_FALSE(other.CheckCommportValid(PathOf(pty)));
    EXPECT_FALSE(other.CheckCommportValid(QStringLiteral("/dev/null")));  // not a serial line
    EXPECT_FALSE(other.CheckCommportValid(QStringLiteral("/nonexistent/tty")));
    // Its own open port: yes, and the open line goes on working.
    EXPECT_TRUE(holder.comm.CheckCommportValid(QStringLiteral("COM3")));
    holder.comm.WriteStringData("ID;");
    EXPECT_EQ(pty.Receive(3), "ID;");

    other.SetCommPort(TCommPort::Com2);
    setenv("LARKSPUR_DEVICES", ("COM2=" + pty.Path()).c_str(), 1);
    try {
        other.OpenCommport();
        ADD_FAILURE() << "a second holder opened the port";
    } catch (const SerialError& e) {
        EXPECT_STREQ(e.what(), "CommOpen Error,invalid HANDLE:0xFFFFFFFF");
    }
    EXPECT_FALSE(other.GetPortStatus());

    holder.comm.CloseCommport();
    EXPECT_TRUE(other.CheckCommportValid(PathOf(pty)));
}

TEST(TKCommTest, EventCharacterRaisesTheEventWithAllWaitingBytes)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    std::vector<std::uint32_t> sizes;
    std::vector<std::string> answers;
    port.comm.OnCommEvent = [&](SerialPort* sender, std::uint32_t& size) {
        EXPECT_EQ(sender, &port.comm);
        sizes.push_back(size);
        answers.push_back(ReadAll(*sender));
    };
    port.comm.OpenCommport();

    pty.Send("ID019");
    ASSERT_TRUE(PumpUntil([&] { return port.comm.CountInBuff() == 5; }));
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

TEST(TKCommTest, RxEventWaitsForTheThreshold)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    SerialPort comm;
    comm.SetEventType(TEventType::RxEvent);
    comm.SetRxThreshold(4);
    setenv("LARKSPUR_DEVICES", ("COM5=" + pty.Path()).c_str(), 1);
    comm.SetCommPort(TCommPort::Com5);
    std::vector<std::uint32_t> sizes;
    comm.OnCommEvent = [&](SerialPort*, std::uint32_t& size) { sizes.push_back(size); };
    comm.OpenCommport();
    unsetenv("LARKSPUR_DEVICES");

    pty.Send("ab");
    ASSERT_TRUE(PumpUntil([&] { return comm.CountInBuff() == 2; }));
    PumpFor(50);
    EXPECT_TRUE(sizes.empty()) << "2 bytes stay below the threshold of 4";

    pty.Send("cd");
    ASSERT_TRUE(PumpUntil([&] { return !sizes.empty(); }));
    EXPECT_EQ(sizes.front(), 4u);
}

TEST(TKCommTest, WriteMustBeSmallerThanTheFreeOutputSpace)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    port.comm.SetOutBuffSize(64);
    port.comm.OpenCommport();
    ASSERT_EQ(port.comm.CountOutBuff(), 0);

    const std::string exactlyFree(64, 'x');
    try {
        port.comm.WriteStringData(exactlyFree);
        ADD_FAILURE() << "a write of exactly the free space passed";
    } catch (const SerialError& e) {
        EXPECT_STREQ(e.what(), "Too much write data");
    }
    EXPECT_TRUE(port.comm.GetPortStatus()) << "the port stays open after a refused write";

    const std::string oneLess(63, 'y');
    port.comm.WriteStringData(oneLess);
    EXPECT_EQ(pty.Receive(63), oneLess);
}

TEST(TKCommTest, StalledWriteEndsWithATimeout)
{
    PseudoTerminal pty;  // never read: the line fills up
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    port.comm.SetOutBuffSize(1u << 30);
    port.comm.OpenCommport();
    const std::string chunk(100, 'z');
    std::string message;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100000 && message.empty(); ++i) {
        try {
            port.comm.WriteStringData(chunk);
        } catch (const SerialError& e) {
            message = e.what();
        }
    }
    EXPECT_EQ(message, "Write data Timeout");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(port.comm.GetPortStatus());
}

TEST(TKCommTest, CloseInsideTheHandlerFreesTheDeviceAtOnce)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    SerialPort next;
    int events = 0;
    bool nextOpened = false;
    port.comm.OnCommEvent = [&](SerialPort* sender, std::uint32_t&) {
        ++events;
        sender->CloseCommport();
        nextOpened = next.CheckCommportValid(PathOf(pty));
        if (nextOpened) {
            setenv("LARKSPUR_DEVICES", ("COM4=" + pty.Path()).c_str(), 1);
            next.SetCommPort(TCommPort::Com4);
            next.OpenCommport();
        }
    };
    port.comm.OpenCommport();
    pty.Send("ID019;");
    ASSERT_TRUE(PumpUntil([&] { return events == 1; }));
    EXPECT_TRUE(nextOpened);
    EXPECT_FALSE(port.comm.GetPortStatus());
    EXPECT_TRUE(next.GetPortStatus());

    // The closed component raises nothing more; the new holder has the line.
    pty.Send("TY600;");
    ASSERT_TRUE(PumpUntil([&] { return next.CountInBuff() == 6; }));
    PumpFor(50);
    EXPECT_EQ(events, 1);
}

TEST(TKCommTest, HandlerMayReopenItsOwnPort)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    std::vector<std::string> answers;
    port.comm.OnCommEvent = [&](SerialPort* sender, std::uint32_t&) {
        answers.push_back(ReadAll(*sender));
        if (answers.size() == 1) {
            sender->CloseCommport();
            sender->OpenCommport();
        }
    };
    port.comm.OpenCommport();
    pty.Send("ID019;");
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 1; }));
    pty.Send("TY600;");
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1], "TY600;");
}

TEST(TKCommTest, ReadFailsInsteadOfWaitingOnAHungUpLine)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    port.comm.OpenCommport();
    pty.Send("I");
    ASSERT_TRUE(PumpUntil([&] { return port.comm.CountInBuff() == 1; }));
    pty.Close();
    char buffer[4] = {};
    EXPECT_THROW(port.comm.ReadData(buffer, 4), SerialError);
    EXPECT_EQ(buffer[0], 'I') << "what had arrived is still delivered";
    EXPECT_TRUE(port.comm.GetPortStatus());
    EXPECT_THROW(port.comm.ReadStringData(SerialPort::kReadStringLimit + 1), SerialError);
}

TEST(TKCommTest, PurgingInputWhileBytesArriveKeepsTheLineAlive)
{
    // A purge can empty the driver between the receive thread's wait and its read; the read then
    // finds nothing, which must not count as a hang-up.
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    std::vector<std::string> answers;
    port.comm.OnCommEvent = [&](SerialPort* sender, std::uint32_t&) { answers.push_back(ReadAll(*sender)); };
    port.comm.OpenCommport();
    for (int i = 0; i < 3000; ++i) {
        pty.Send("XX");
        std::this_thread::sleep_for(std::chrono::microseconds(i % 40));
        port.comm.ClearInBuff();
    }
    port.comm.ClearInBuff();
    answers.clear();
    pty.Send("ID019;");
    ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers.back().substr(answers.back().size() - 6), "ID019;");
    EXPECT_TRUE(port.comm.GetPortStatus());
}

TEST(TKCommTest, LineSettingsReachTheDeviceAtOpenAndAtOnceWhileOpen)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    RadioPort port(pty);
    port.comm.SetBaudRate(TBaudRate::__19200bps);
    port.comm.OpenCommport();
    termios t = pty.Settings();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_FALSE(t.c_cflag & (PARENB | CSTOPB));
    EXPECT_TRUE(t.c_cflag & CRTSCTS);
    EXPECT_FALSE(t.c_lflag & (ECHO | ICANON)) << "raw bytes, no echo";

    // (A pseudo-terminal keeps 8 bits without parity whatever it is told; those two are below.)
    port.comm.SetStopBits(TStopBits::_2bit);
    port.comm.SetFlowControl(TFlowControl::XonXoff);
    port.comm.SetBaudRate(TBaudRate::__14400bps);  // no such rate here: the speed stays
    t = pty.Settings();
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    EXPECT_FALSE(t.c_cflag & CRTSCTS);
    EXPECT_TRUE((t.c_iflag & IXON) && (t.c_iflag & IXOFF));
    EXPECT_EQ(t.c_cc[VSTART], 17);
    EXPECT_EQ(t.c_cc[VSTOP], 19);
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
}

TEST(TKCommTest, ParityAndByteSizeMapOntoTheLineRecord)
{
    const std::vector<std::pair<TParity, tcflag_t>> parities = {
        {TParity::None, 0},
        {TParity::Odd, PARENB | PARODD},
        {TParity::Even, PARENB},
        {TParity::_Mark, PARENB | PARODD | CMSPAR},
        {TParity::Space, PARENB | CMSPAR},
    };
    for (const auto& [parity, flags] : parities) {
        termios t{};
        t.c_cflag = PARENB | PARODD | CMSPAR | CS8;
        t.c_iflag = INPCK;
        larkspur::ApplyParity(t, parity);
        EXPECT_EQ(t.c_cflag & (PARENB | PARODD | CMSPAR), flags) << static_cast<int>(parity);
        EXPECT_EQ(t.c_iflag, static_cast<tcflag_t>(INPCK)) << "parity checking is left alone";
    }
    const std::vector<std::pair<TByteSize, tcflag_t>> sizes = {
        {TByteSize::_5bit, CS5}, {TByteSize::_6bit, CS6}, {TByteSize::_7bit, CS7}, {TByteSize::_8bit, CS8}};
    for (const auto& [size, flags] : sizes) {
        termios t{};
        t.c_cflag = CS8 | PARENB;
        larkspur::ApplyByteSize(t, size);
        EXPECT_EQ(t.c_cflag, flags | PARENB);
    }
}

TEST(TKCommTest, FlowControlLimitsUseSixteenBitArithmetic)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    struct Case {
        std::uint32_t inBuffSize;
        std::uint16_t rxStartSize, rxStopSize;
        std::uint16_t xon, xoff;
    };
    const Case cases[] = {
        {1024, 256, 768, 256, 256},        // the transfer windows' values
        {512, 256, 768, 256, 65280},       // below zero wraps round
        {100000, 1024, 2048, 1024, 32416}, // above 16 bits keeps the low 16
    };
    for (const Case& c : cases) {
        RadioPort port(pty);
        port.comm.SetInBuffSize(c.inBuffSize);
        port.comm.SetXonSendSize(c.rxStartSize);
        port.comm.SetXoffSendSize(c.rxStopSize);
        port.comm.OpenCommport();
        EXPECT_EQ(port.comm.XonLimit(), c.xon);
        EXPECT_EQ(port.comm.XoffLimit(), c.xoff) << c.inBuffSize << " - " << c.rxStopSize;
        port.comm.CloseCommport();
    }
}

}  // namespace
