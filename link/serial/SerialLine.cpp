#include "link/serial/SerialLine.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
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

void SetUpLine(int fd, BaudRate rate)
{
    termios t{};
    if (tcgetattr(fd, &t) == 0) {
        cfmakeraw(&t);  // 8 data bits, no parity
        t.c_cflag |= CLOCAL | CREAD | CRTSCTS;
        t.c_cflag &= ~CSTOPB;
        t.c_iflag &= ~(IXON | IXOFF | IXANY);
        t.c_cc[VMIN] = 0;
        t.c_cc[VTIME] = 0;
        ApplyBaudRate(t, rate);
        tcsetattr(fd, TCSANOW, &t);
    }
    // The driver runs RTS for the handshake; DTR is held on. A device without modem lines refuses:
    // nothing to hold then.
    int lines = TIOCM_DTR;
    ioctl(fd, TIOCMBIS, &lines);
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

int OutputQueued(int fd)
{
    int queued = 0;
    return ioctl(fd, TIOCOUTQ, &queued) == 0 ? queued : -1;
}

}  // namespace larkspur
