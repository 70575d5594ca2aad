// Lock-owner emulation. SQLite's own locks carry no owner, so every open
// handle also holds an open-file-description lock on "<file>.lck" and writes
// one owner line there (host, OS user, program user, pid, program) into a
// slot it keeps locked. A line whose slot lock is not held is stale.

#include "platform/db/Database.h"
#include "platform/db/Internal.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db::detail {

namespace {

constexpr off_t kOpenLockOffset = 0x40000000;   // the shared/exclusive "open" byte
constexpr off_t kSlotSize = 256;
constexpr int kSlots = 512;
// How long an open waits for a sidecar another program is just opening or
// closing: as long as SQLite waits for a busy file.
constexpr int kBusyWaitMs = 5000;

LockOwner& ownerSettings()
{
    static LockOwner o;
    return o;
}

QString sidecarPath(const QString& dbPath) { return dbPath + QStringLiteral(".lck"); }

bool setLock(int fd, short type, off_t start, off_t len)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool isLockedByOther(int fd, off_t start, off_t len)
{
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return false;
    return fl.l_type != F_UNLCK;
}

QString hostName()
{
    QString h = QSysInfo::machineHostName();
    return h;
}

QString osUser()
{
    QString u = qEnvironmentVariable("USER");
    if (u.isEmpty()) u = qEnvironmentVariable("LOGNAME");
    return u;
}

}  // namespace

void setLockOwnerSettings(const LockOwner& o) { ownerSettings() = o; }

FileLock::~FileLock() { release(); }

namespace {

// Whether fd still is the file at path (a sidecar removed and made anew
// between our open and our lock is another file).
bool sameFile(int fd, const QByteArray& path)
{
    struct stat a {}, b {};
    if (::fstat(fd, &a) != 0 || ::stat(path.constData(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool processAlive(qint64 pid)
{
    if (pid <= 0) return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Owner lines of the slots some other description holds locked.
QStringList lockedLines(int fd)
{
    QStringList out;
    for (int i = 0; i < kSlots; ++i) {
        char buf[kSlotSize];
        const ssize_t n = ::pread(fd, buf, sizeof buf, off_t(i) * kSlotSize);
        if (n <= 0) break;
        if (!isLockedByOther(fd, off_t(i) * kSlotSize, kSlotSize)) continue;
        const QString line = QString::fromUtf8(buf, int(n)).section(u'\n', 0, 0);
        if (!line.isEmpty()) out << line;
    }
    return out;
}

// A lock whose every holder is a process of this machine that no longer
// runs (killed, its descriptor kept alive by a leftover child or a stuck
// mount) is stale. A holder without an owner line is taken as live.
bool heldOnlyByDeadProcesses(int fd)
{
    const QStringList lines = lockedLines(fd);
    if (lines.isEmpty()) return false;
    const QString host = hostName();
    for (const QString& l : lines) {
        const QStringList f = l.split(u'\t');
        bool ok = false;
        const qint64 pid = f.value(3).toLongLong(&ok);
        if (f.value(0) != host || !ok || processAlive(pid)) return false;
    }
    return true;
}

}  // namespace

void FileLock::release()
{
    if (fd_ < 0) return;
    // The last holder takes the sidecar away: nobody else holds any part of it.
    if (!path_.isEmpty() && setLock(fd_, F_WRLCK, 0, 0) && sameFile(fd_, path_)) ::unlink(path_.constData());
    ::close(fd_);   // drops every OFD lock of this description
    fd_ = -1;
    path_.clear();
}

void FileLock::acquire(const QString& dbPath, bool exclusive)
{
    release();
    const QByteArray p = QFile::encodeName(sidecarPath(dbPath));
    int fd = -1;
    // A holder that shows no owner line is in the middle of opening or
    // closing (between its lock and its line, or locking the whole sidecar
    // to remove it): that takes a moment, and is waited for as SQLite waits
    // on a busy file. A holder with its line holds the file for real.
    QDeadlineTimer deadline(kBusyWaitMs);
    int staleRemoved = 0;
    for (int pause = 2000;; pause = std::min(pause * 2, 50000)) {
        bool writable = true;
        fd = ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) { fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC); writable = false; }
        if (fd < 0) return;   // a read-only folder: no owner emulation possible, the open goes on
        if (!setLock(fd, exclusive ? F_WRLCK : F_RDLCK, kOpenLockOffset, 1)) {
            if (writable && staleRemoved < 3 && heldOnlyByDeadProcesses(fd) && sameFile(fd, p)) {
                // Left by a killed program: a fresh sidecar replaces it.
                ++staleRemoved;
                ::unlink(p.constData());
                ::close(fd);
                continue;
            }
            if ((!sameFile(fd, p) || lockedLines(fd).isEmpty()) && !deadline.hasExpired()) {
                ::close(fd);
                ::usleep(useconds_t(pause));
                continue;
            }
            ::close(fd);
            throw Error(err::OpenedExclusively, lockedDescription(dbPath, false));
        }
        // Someone removed or replaced the sidecar meanwhile: lock the one there is now.
        if (writable && !sameFile(fd, p) && !deadline.hasExpired()) { ::close(fd); continue; }
        if (writable) path_ = p;
        break;
    }
    for (int i = 0; i < kSlots; ++i) {
        if (!setLock(fd, F_WRLCK, off_t(i) * kSlotSize, kSlotSize)) continue;
        const LockOwner& o = ownerSettings();
        QString line = QStringList{hostName(), osUser(), o.programUser, QString::number(::getpid()),
                                   o.program.isEmpty() ? QCoreApplication::applicationName() : o.program}
                           .join(u'\t');
        line.replace(u'\n', u' ');
        QByteArray bytes = line.toUtf8().left(kSlotSize - 1);
        bytes.append('\n');
        bytes.append(QByteArray(kSlotSize - bytes.size(), ' '));
        [[maybe_unused]] const ssize_t w = ::pwrite(fd, bytes.constData(), size_t(bytes.size()), off_t(i) * kSlotSize);
        break;
    }
    fd_ = fd;
}

QStringList FileLock::holders(const QString& dbPath)
{
    const QByteArray p = QFile::encodeName(sidecarPath(dbPath));
    const int fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    const QStringList out = lockedLines(fd);
    ::close(fd);
    return out;
}

QString FileLock::lockedDescription(const QString& dbPath, bool record)
{
    QString user, host;
    const QStringList lines = holders(dbPath);
    const QString me = QString::number(::getpid());
    QString pick;
    for (const QString& l : lines) {
        const QStringList f = l.split(u'\t');
        if (record && f.value(3) == me) continue;   // a lock held by another process is the interesting one
        pick = l;
        break;
    }
    if (pick.isEmpty() && !lines.isEmpty()) pick = lines.first();
    if (!pick.isEmpty()) {
        const QStringList f = pick.split(u'\t');
        host = f.value(0);
        user = f.value(2).isEmpty() ? f.value(1) : f.value(2);
    }
    if (record) {
        // The holder's name sits at characters 62–81, where the error
        // screen reads it.
        QString head = QStringLiteral("Kayıt kilitli, güncelleme yapılamadı. Dosyayı tutan bilgisayar:");
        head = head.leftJustified(61, u' ', true);
        const QString who = host.isEmpty() ? QStringLiteral("bilinmiyor") : host;
        QString text = head + who.leftJustified(20, u' ', true);
        // Only what is known is said: no empty quotes.
        if (!user.isEmpty() && !host.isEmpty())
            text += QStringLiteral(" (kullanıcı '%1' bilgisayar '%2')").arg(user, host);
        else if (!user.isEmpty())
            text += QStringLiteral(" (kullanıcı '%1')").arg(user);
        return text;
    }
    const QString file = QFileInfo(dbPath).fileName();
    if (!user.isEmpty() && !host.isEmpty())
        return QStringLiteral("Veritabanı '%1' kullanıcısı tarafından '%2' bilgisayarında açık; şu an kullanılamıyor (%3).")
            .arg(user, host, file);
    if (!user.isEmpty())
        return QStringLiteral("Veritabanı '%1' kullanıcısı tarafından açık; şu an kullanılamıyor (%2).").arg(user, file);
    if (!host.isEmpty())
        return QStringLiteral("Veritabanı '%1' bilgisayarında açık; şu an kullanılamıyor (%2).").arg(host, file);
    return QStringLiteral("Veritabanı başka bir program tarafından açık; şu an kullanılamıyor (%1).").arg(file);
}

}  // namespace db::detail
