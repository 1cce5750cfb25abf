/*
 * Explains in words a user can act on whether a device path can be opened. DiagnoseDevice first
 * stats the path, then opens it non-blocking and tries an exclusive flock, and maps each errno to
 * a PortState with a sentence. Only a busy open or a held lock leads to a search for holders:
 * first the flock entries in /proc/locks, then, if there are none, every process's open
 * descriptors. A permission failure on a group-readable and group-writable device is split
 * further: a group the account has in the user database but the session lacks calls for a fresh
 * login.
 */
#include "link/serial/PortDiagnosis.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace larkspur {
namespace {

// The messages are the program's English sentences; the window program shows them in its language.
struct Words {
    // Gives Words a static tr in the larkspur::PortDiagnosis context, so all of this file's
    // sentences are looked up together in the catalogue.
    Q_DECLARE_TR_FUNCTIONS(larkspur::PortDiagnosis)
};

// When there are more holders than this, only the first five after sorting are named, followed by
// a count of the rest.
constexpr int kHoldersNamed = 5;

QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString UserName()
{
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    // A failed lookup or a missing entry falls back to the numeric user id.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(geteuid());
}

QString GroupName(gid_t gid)
{
    std::vector<char> buffer(16384);
    group entry{};
    group* found = nullptr;
    if (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(gid);
}

// The groups this process runs with.
bool SessionHasGroup(gid_t gid)
{
    if (getegid() == gid)
        return true;
    // A first call with size 0 only returns how many supplementary groups there are; the second
    // fills them in, and the loop trusts only what that call returned.
    const int count = getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<std::size_t>(i)] == gid)
            return true;
    return false;
}

// The groups the account has in the user database, which a new login would get.
bool AccountHasGroup(gid_t gid)
{
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return false;
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    // getgrouplist fails when 64 slots are too few and sets count to the number needed; the list
    // is resized and read once more.
    if (getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0)
            return false;
    }
    for (int i = 0; i < count; ++i)
        if (groups[static_cast<std::size_t>(i)] == gid)
            return true;
    return false;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    // Device files match on their type and device number, so a /proc fd link matches the path the
    // user gave. Other files match on device and inode.
    if (S_ISCHR(a.st_mode) || S_ISBLK(a.st_mode))
        return (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT) && a.st_rdev == b.st_rdev;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString ProcessName(const QByteArray& pid)
{
    const int fd = ::open(("/proc/" + pid + "/comm").constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QStringLiteral("a program");
    char name[64] = {};
    // At most 63 bytes are read, so the zeroed last byte always ends the name; the trailing
    // newline is trimmed away.
    const ssize_t got = ::read(fd, name, sizeof name - 1);
    ::close(fd);
    const QString text = QString::fromLocal8Bit(name, got > 0 ? got : 0).trimmed();
    return text.isEmpty() ? QStringLiteral("a program") : text;
}

QString Holder(const QByteArray& pid)
{
    // The pid is compared as decimal text with this process's own, so the program can name itself
    // as a holder.
    const QString name = pid == QByteArray::number(::getpid()) ? Words::tr("this program") : ProcessName(pid);
    return Words::tr("%1 (process %2)").arg(name, QString::fromLatin1(pid));
}

// The processes whose lock keeps the program out, from the kernel's table of file locks (a line reads
// "1: FLOCK  ADVISORY  WRITE 4242 00:19:4 0 EOF": the holder's process and the file's device and inode).
QStringList LockHolders(const QString& path)
{
    struct stat file {};
    if (::stat(path.toLocal8Bit().constData(), &file) != 0)
        return {};
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return {};
    // Builds the device-and-inode field in the format /proc/locks uses: major and minor in hex,
    // padded to two digits, then the inode in decimal. For example, major 8, minor 1, inode 1234
    // gives "08:01:1234".
    const QByteArray identity = QByteArray::number(major(file.st_dev), 16).rightJustified(2, '0') + ':' +
                                QByteArray::number(minor(file.st_dev), 16).rightJustified(2, '0') + ':' +
                                QByteArray::number(static_cast<qulonglong>(file.st_ino));
    QStringList holders;
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Only FLOCK entries count, because the open check locks with flock; entries whose pid
        // field begins with '-' are skipped.
        if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5] == identity && !fields[4].startsWith('-'))
            holders << Holder(fields[4]);
    }
    return holders;
}

// The processes that have the device open, as "minicom (process 4242)"; `hidden` is set when some
// processes could not be looked into.
QStringList OpenHolders(const struct stat& device, bool& hidden)
{
    QStringList holders;
    DIR* proc = ::opendir("/proc");
    if (!proc) {
        hidden = true;
        return holders;
    }
    while (const dirent* process = ::readdir(proc)) {
        const QByteArray pid(process->d_name);
        bool numeric = false;
        // Only the numeric entries of /proc are processes; names such as "self" are skipped.
        pid.toLong(&numeric);
        if (!numeric)
            continue;
        const QByteArray fdFolder = "/proc/" + pid + "/fd";
        DIR* fds = ::opendir(fdFolder.constData());
        if (!fds) {
            // A process whose fd folder is closed by permission marks the result hidden; a folder
            // that is gone for another reason does not.
            hidden = hidden || errno == EACCES || errno == EPERM;
            continue;
        }
        bool holds = false;
        while (const dirent* fd = ::readdir(fds)) {
            if (fd->d_name[0] == '.')
                continue;
            struct stat held {};
            // stat follows the fd link to the file it refers to, so a pipe or a deleted file is
            // simply compared and does not match.
            if (::stat((fdFolder + '/' + fd->d_name).constData(), &held) == 0 && SameFile(held, device)) {
                holds = true;
                break;
            }
        }
        ::closedir(fds);
        if (holds)
            holders << Holder(pid);
    }
    ::closedir(proc);
    return holders;
}

// Who keeps the program out: the holders of a lock on the device, or else everyone who has it open.
QStringList Holders(const QString& path, const struct stat& device, bool& hidden)
{
    QStringList holders = LockHolders(path);
    if (holders.isEmpty())
        holders = OpenHolders(device, hidden);
    // Sorting before the cut makes the named five the first ones alphabetically. For example, 8
    // holders give 5 names and "3 more".
    holders.removeDuplicates();
    holders.sort();
    if (holders.size() > kHoldersNamed) {
        const qsizetype more = holders.size() - kHoldersNamed;
        holders = holders.mid(0, kHoldersNamed);
        holders << QStringLiteral("%1 more").arg(more);
    }
    return holders;
}

QString PresentDevices(const SystemFolders& folders)
{
    QStringList names;
    for (const SerialDevice& device : FindSerialDevices(folders))
        names << ShortDeviceName(device);
    if (names.isEmpty())
        return Words::tr(" There is no serial device on this computer.");
    return Words::tr(" Serial devices present: %1.").arg(names.join(QStringLiteral(", ")));
}

QString KindOf(const struct stat& st)
{
    if (S_ISREG(st.st_mode))
        return Words::tr("a regular file");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("a pipe");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("a socket");
    return Words::tr("a device of another kind");
}

QString PermissionExplanation(const QString& subject, const struct stat& st)
{
    const QString user = UserName();
    const QString group = GroupName(st.st_gid);
    // The group only counts as the way in when it has both read and write; with just one of them,
    // the mode explanation below applies.
    const bool groupGrants = (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    if (groupGrants && !SessionHasGroup(st.st_gid)) {
        if (AccountHasGroup(st.st_gid))
            return Words::tr("Your account (%1) may not open %2 yet: it was added to the device's group "
                             "\"%3\" after this session began. Log out and log in again.")
                .arg(user, subject, group);
        return Words::tr("Your account (%1) may not open %2: the device belongs to the group \"%3\", and "
                         "your account is not in it. Add it (sudo usermod -aG %3 %1), then log out and "
                         "log in again.")
            .arg(user, subject, group);
    }
    // The mode is shown as four octal digits, for example 0660, with the owner's name or else its
    // numeric id.
    return Words::tr("Your account (%1) may not open %2: its permissions (mode %3, owner %4, group \"%5\") "
                     "do not allow it.")
        .arg(
            user, subject, QStringLiteral("%1").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')),
            [&st] {
                std::vector<char> buffer(4096);
                passwd entry{};
                passwd* found = nullptr;
                if (getpwuid_r(st.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
                    return QString::fromLocal8Bit(found->pw_name);
                return QString::number(st.st_uid);
            }(),
            group);
}

PortDiagnosis Diagnosis(PortState state, const QString& path, const QString& explanation)
{
    return PortDiagnosis{state, path, explanation};
}

}  // namespace

PortDiagnosis DiagnoseDevice(const QString& path, const QString& given, const SystemFolders& folders)
{
    // given is the name the user knows the port by; without one, the device path itself is used in
    // the sentences.
    const QString subject = given.isEmpty() ? path : given;
    if (path.isEmpty())
        return Diagnosis(PortState::Unassigned, path, Words::tr("%1 stands for no device.").arg(subject));
    const QByteArray name = path.toLocal8Bit();

    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        const int error = errno;
        // A missing path or a non-folder on the way counts as an unplugged device, and the
        // sentence lists the serial devices that are present.
        if (error == ENOENT || error == ENOTDIR)
            return Diagnosis(PortState::Missing, path,
                             Words::tr("%1 does not exist: the radio's cable or its USB adapter may be "
                                       "unplugged.")
                                     .arg(subject) +
                                 PresentDevices(folders));
        if (error == EACCES)
            return Diagnosis(PortState::PermissionDenied, path,
                             Words::tr("Your account (%1) may not reach %2: a folder on its path is closed "
                                       "to it.")
                                 .arg(UserName(), subject));
        return Diagnosis(PortState::Failed, path,
                         Words::tr("%1 cannot be opened: %2.").arg(subject, SystemText(error)));
    }
    // A folder is turned away before opening, because opening a folder read-write fails with
    // EISDIR and would otherwise be reported as a bare system error.
    if (S_ISDIR(st.st_mode))
        return Diagnosis(PortState::NotSerial, path,
                         Words::tr("%1 is not a serial line: it is %2.").arg(subject, KindOf(st)));

    // O_NONBLOCK keeps the open from waiting on the line, and O_NOCTTY keeps the device from
    // becoming this process's controlling terminal.
    const int fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        switch (error) {
        case EACCES:
        case EPERM: return Diagnosis(PortState::PermissionDenied, path, PermissionExplanation(subject, st));
        // EBUSY means another process opened the device exclusively; the search for holders below
        // names who.
        case EBUSY: break;  // held exclusively by another: below
        case ENXIO:
        case ENODEV:
        case EIO:
            return Diagnosis(PortState::Missing, path,
                             Words::tr("%1 is there, but no serial hardware answers behind it: the adapter "
                                       "may be unplugged.")
                                     .arg(subject) +
                                 PresentDevices(folders));
        default:
            return Diagnosis(PortState::Failed, path,
                             Words::tr("%1 cannot be opened: %2.").arg(subject, SystemText(error)));
        }
    } else {
        // Regular files and pipes open without error but are not terminals, so isatty tells them
        // apart from a serial line.
        if (!::isatty(fd)) {
            ::close(fd);
            return Diagnosis(PortState::NotSerial, path,
                             Words::tr("%1 is not a serial line: it is %2.").arg(subject, KindOf(st)));
        }
        // The program's own open takes the line with flock; a lock held elsewhere means in use.
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);  // closing gives the lock up again
        // Taking the lock succeeded, so no one else holds it, and the close above has already
        // released it again.
        if (!locked)
            return Diagnosis(PortState::Ready, path, Words::tr("%1 can be opened now.").arg(subject));
    }

    // This point is reached only after EBUSY or a flock held elsewhere.
    bool hidden = false;
    const QStringList holders = Holders(path, st, hidden);
    // No holder could be named. hidden adds that some processes were out of the account's sight.
    if (holders.isEmpty())
        return Diagnosis(
            PortState::InUse, path,
            Words::tr("%1 is in use by another program%2. Close it and try again.")
                .arg(subject, hidden ? Words::tr(", which cannot be seen from your account") : QString()));
    return Diagnosis(PortState::InUse, path,
                     Words::tr("%1 is in use by %2. Close that program and try again.")
                         .arg(subject, holders.join(QStringLiteral(", "))));
}

// The target is checked against the default system folders.
PortDiagnosis DiagnoseTarget(const SerialTarget& target)
{
    return DiagnoseDevice(target.devicePath, target.subject);
}

QString WithDiagnosis(const QString& message, const PortDiagnosis& diagnosis)
{
    // A blank line separates the caller's message from the explanation.
    return message + QStringLiteral("\n\n") + diagnosis.explanation;
}

}  // namespace larkspur
