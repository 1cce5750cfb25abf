#include "link/serial/SerialLine.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace larkspur {

int OpenDeviceExclusive(const QString& path)
{
    if (path.isEmpty()) return -1;
    const QByteArray name = path.toLocal8Bit();
    const int fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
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
    if (fd < 0) return;
    // The exclusive mode belongs to the terminal, not to this descriptor: take it off, or a peer
    // that keeps the device open would lock everyone out after we are gone.
    ioctl(fd, TIOCNXCL);
    ::close(fd);
}

void MakeRaw(int fd)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0) return;
    cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &t);
}

void ApplyBaudRate(termios& t, TBaudRate rate)
{
    speed_t speed = 0;
    switch (rate) {
    case TBaudRate::____600bps: speed = B600; break;
    case TBaudRate::___1200bps: speed = B1200; break;
    case TBaudRate::___2400bps: speed = B2400; break;
    case TBaudRate::___4800bps: speed = B4800; break;
    case TBaudRate::___9600bps: speed = B9600; break;
    case TBaudRate::__19200bps: speed = B19200; break;
    case TBaudRate::__38400bps: speed = B38400; break;
    case TBaudRate::__57600bps: speed = B57600; break;
    case TBaudRate::_115200bps: speed = B115200; break;
    case TBaudRate::__14400bps:
    case TBaudRate::__56000bps:
    case TBaudRate::_128000bps: return;
    }
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
}

void ApplyParity(termios& t, TParity parity)
{
    t.c_cflag &= ~(PARENB | PARODD | CMSPAR);
    switch (parity) {
    case TParity::None: break;
    case TParity::Odd: t.c_cflag |= PARENB | PARODD; break;
    case TParity::Even: t.c_cflag |= PARENB; break;
    case TParity::_Mark: t.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case TParity::Space: t.c_cflag |= PARENB | CMSPAR; break;
    }
}

void ApplyByteSize(termios& t, TByteSize size)
{
    t.c_cflag &= ~CSIZE;
    switch (size) {
    case TByteSize::_5bit: t.c_cflag |= CS5; break;
    case TByteSize::_6bit: t.c_cflag |= CS6; break;
    case TByteSize::_7bit: t.c_cflag |= CS7; break;
    case TByteSize::_8bit: t.c_cflag |= CS8; break;
    }
}

void ApplyStopBits(termios& t, TStopBits bits)
{
    if (bits == TStopBits::_1bit)
        t.c_cflag &= ~CSTOPB;
    else
        t.c_cflag |= CSTOPB;
}

void ApplyFlowControl(termios& t, TFlowControl flow, char xon, char xoff)
{
    t.c_cflag &= ~CRTSCTS;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (flow == TFlowControl::RtsCts) t.c_cflag |= CRTSCTS;
    if (flow == TFlowControl::XonXoff) t.c_iflag |= IXON | IXOFF;
    t.c_cc[VSTART] = static_cast<cc_t>(xon);
    t.c_cc[VSTOP] = static_cast<cc_t>(xoff);
}

void HoldModemLines(int fd, TFlowControl flow)
{
    int lines = TIOCM_DTR;
    if (flow != TFlowControl::RtsCts) lines |= TIOCM_RTS;
    ioctl(fd, TIOCMBIS, &lines);  // a device without modem lines refuses; nothing to hold then
}

int OutputQueued(int fd)
{
    int queued = 0;
    if (ioctl(fd, TIOCOUTQ, &queued) != 0) return -1;
    return queued;
}

}  // namespace larkspur
