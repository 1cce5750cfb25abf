#include "link/serial/SerialLine.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace larkspur {

int OpenDeviceExclusive(const QString& path)
{
    if (path.isEmpty())
        return -1;
    const QByteArray name = path.toLocal8Bit();
    const int fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // flock keeps out every other holder, root included; TIOCEXCL keeps out plain opens as well.
    if (!isatty(fd) || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    ioctl(fd, TIOCEXCL);
    return fd;
}

void CloseDevice(int fd)
{
    if (fd < 0)
        return;
    // The exclusive mode belongs to the terminal, not to this descriptor: take it off, or a peer
    // that keeps the device open would lock everyone out after we are gone.
    ioctl(fd, TIOCNXCL);
    ::close(fd);
}

void MakeRaw(int fd)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        return;
    cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &t);
}

void ApplyBaudRate(termios& t, BaudRate rate)
{
    speed_t speed = 0;
    switch (rate) {
    case BaudRate::Bps600: speed = B600; break;
    case BaudRate::Bps1200: speed = B1200; break;
    case BaudRate::Bps2400: speed = B2400; break;
    case BaudRate::Bps4800: speed = B4800; break;
    case BaudRate::Bps9600: speed = B9600; break;
    case BaudRate::Bps19200: speed = B19200; break;
    case BaudRate::Bps38400: speed = B38400; break;
    case BaudRate::Bps57600: speed = B57600; break;
    case BaudRate::Bps115200: speed = B115200; break;
    case BaudRate::Bps14400:
    case BaudRate::Bps56000:
    case BaudRate::Bps128000: return;
    }
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
}

void ApplyParity(termios& t, Parity parity)
{
    t.c_cflag &= ~(PARENB | PARODD | CMSPAR);
    switch (parity) {
    case Parity::None: break;
    case Parity::Odd: t.c_cflag |= PARENB | PARODD; break;
    case Parity::Even: t.c_cflag |= PARENB; break;
    case Parity::Mark: t.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case Parity::Space: t.c_cflag |= PARENB | CMSPAR; break;
    }
}

void ApplyByteSize(termios& t, ByteSize size)
{
    t.c_cflag &= ~CSIZE;
    switch (size) {
    case ByteSize::Bits5: t.c_cflag |= CS5; break;
    case ByteSize::Bits6: t.c_cflag |= CS6; break;
    case ByteSize::Bits7: t.c_cflag |= CS7; break;
    case ByteSize::Bits8: t.c_cflag |= CS8; break;
    }
}

void ApplyStopBits(termios& t, StopBits bits)
{
    if (bits == StopBits::One)
        t.c_cflag &= ~CSTOPB;
    else
        t.c_cflag |= CSTOPB;
}

void ApplyFlowControl(termios& t, FlowControl flow, char xon, char xoff)
{
    t.c_cflag &= ~CRTSCTS;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (flow == FlowControl::RtsCts)
        t.c_cflag |= CRTSCTS;
    if (flow == FlowControl::XonXoff)
        t.c_iflag |= IXON | IXOFF;
    t.c_cc[VSTART] = static_cast<cc_t>(xon);
    t.c_cc[VSTOP] = static_cast<cc_t>(xoff);
}

void HoldModemLines(int fd, FlowControl flow)
{
    int lines = TIOCM_DTR;
    if (flow != FlowControl::RtsCts)
        lines |= TIOCM_RTS;
    ioctl(fd, TIOCMBIS, &lines);  // a device without modem lines refuses; nothing to hold then
}

int OutputQueued(int fd)
{
    int queued = 0;
    if (ioctl(fd, TIOCOUTQ, &queued) != 0)
        return -1;
    return queued;
}

}  // namespace larkspur
