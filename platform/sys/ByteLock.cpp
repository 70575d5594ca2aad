/*
 * Wraps open-file-description locks, and the sync calls beside them, behind replaceable call
 * objects. A handle gets its descriptor from open or adopt and owns it until it is closed, moved
 * from or destroyed. Taking, dropping and probing a lock each fill a flock record and send it
 * through lockCall to the current LockCalls. After a failed attempt errno tells a busy range from
 * a file system without locks.
 */
#include "platform/sys/ByteLock.h"

#include "platform/sys/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

struct flock lockOf(short type, off_t start, off_t length)
{
    // Zeroing matters: the F_OFD commands fail with EINVAL unless l_pid is 0.
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = length;
    return fl;
}

short typeOf(ByteLock::Kind kind) { return kind == ByteLock::Kind::Shared ? F_RDLCK : F_WRLCK; }

LockCalls& systemLockCalls()
{
    static LockCalls system;
    return system;
}

LockCalls*& currentLockCalls()
{
    static LockCalls* current = &systemLockCalls();
    return current;
}

// One lock call, again when a signal cut it short.
int lockCall(int fd, int cmd, struct flock* fl)
{
    int r;
    do r = lockCalls().fcntl(fd, cmd, fl);
    while (r != 0 && errno == EINTR);
    return r;
}

}  // namespace

int LockCalls::fcntl(int fd, int cmd, struct flock* fl) { return ::fcntl(fd, cmd, fl); }

LockCalls& lockCalls() { return *currentLockCalls(); }

LockCalls* setLockCalls(LockCalls* replacement)
{
    LockCalls* previous = currentLockCalls();
    currentLockCalls() = replacement ? replacement : &systemLockCalls();
    return previous;
}

// Both EAGAIN and EACCES may report a range held by another, so they give false; ENOLCK gives
// true.
bool locksUnsupported(int err) { return err != EAGAIN && err != EACCES && err != EINTR; }

QString noFileLocksMessage(const QString& file)
{
    return QStringLiteral("'%1' klasörü dosya kilitlerini desteklemiyor (kilit hizmeti olmayan bir ağ klasörü ya da "
                          "kilit tanımayan bir dosya sistemi); '%2' dosyası orada güvenle kullanılamaz. Veri "
                          "klasörünü bilgisayarın kendi diskine ya da kilit destekleyen bir klasöre taşıyınız.")
        .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()), QFileInfo(file).fileName());
}

ByteLock::~ByteLock() { close(); }

// The source loses the descriptor, or its destructor would close the file and end the locks held
// here.
ByteLock::ByteLock(ByteLock&& other) noexcept : fd_(other.fd_), unsupported_(other.unsupported_) { other.fd_ = -1; }

ByteLock& ByteLock::operator=(ByteLock&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = other.fd_;
        unsupported_ = other.unsupported_;
        other.fd_ = -1;
    }
    return *this;
}

bool ByteLock::open(const QString& path, bool create)
{
    close();
    if (create) createOwnerOnlyFile(path);
    const QByteArray p = QFile::encodeName(path);
    int fd;
    // Shared locks need read access and exclusive ones write access, hence O_RDWR. O_CLOEXEC keeps
    // started programs from inheriting the open file, which would hold its locks after this handle
    // closes.
    do fd = ::open(p.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    while (fd < 0 && errno == EINTR);
    fd_ = fd;
    return fd_ >= 0;
}

void ByteLock::adopt(int fd)
{
    close();
    fd_ = fd;
}

bool ByteLock::lock(Kind kind, off_t start, off_t length, int waitMs)
{
    unsupported_ = false;
    if (fd_ < 0) return false;
    struct flock fl = lockOf(typeOf(kind), start, length);
    if (waitMs < 0) {
        if (lockCall(fd_, F_OFD_SETLKW, &fl) == 0) return true;
        unsupported_ = locksUnsupported(errno);
        return false;
    }
    // With waitMs 100 it tries at about 0, 50 and 100 ms, then gives up; with 0 it tries once
    // without sleeping.
    for (int waited = 0;; waited += 50) {
        if (lockCall(fd_, F_OFD_SETLK, &fl) == 0) return true;
        // A folder without locks never gives one: nothing to wait for.
        if (locksUnsupported(errno)) {
            unsupported_ = true;
            return false;
        }
        if (waited >= waitMs) return false;
        QThread::msleep(50);
    }
}

void ByteLock::unlock(off_t start, off_t length)
{
    if (fd_ < 0) return;
    struct flock fl = lockOf(F_UNLCK, start, length);
    lockCall(fd_, F_OFD_SETLK, &fl);
}

bool ByteLock::blockedByOther(Kind kind, off_t start, off_t length) const
{
    // Doubt counts as blocked here: a closed handle or a failed query gives true, while
    // otherHolder answers false.
    if (fd_ < 0) return true;
    struct flock fl = lockOf(typeOf(kind), start, length);
    if (lockCall(fd_, F_OFD_GETLK, &fl) != 0) return true;
    // F_OFD_GETLK rewrites the record: F_UNLCK means the lock could be placed, otherwise it
    // describes one lock in the way.
    return fl.l_type != F_UNLCK;
}

bool ByteLock::otherHolder(Kind kind, off_t start, off_t length, Holder* holder) const
{
    if (fd_ < 0) return false;
    struct flock fl = lockOf(typeOf(kind), start, length);
    if (lockCall(fd_, F_OFD_GETLK, &fl) != 0 || fl.l_type == F_UNLCK) return false;
    if (holder) *holder = {fl.l_type == F_RDLCK ? Kind::Shared : Kind::Exclusive, fl.l_start, fl.l_len};
    return true;
}

bool ByteLock::isFileAt(const QString& path) const
{
    if (fd_ < 0) return false;
    struct stat open {}, named {};
    // lstat looks at a symlink itself, so a link to the open file does not match. Inode numbers
    // are unique only within a device, so both are compared.
    if (::fstat(fd_, &open) != 0 || ::lstat(QFile::encodeName(path).constData(), &named) != 0) return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void ByteLock::close()
{
    if (fd_ < 0) return;
    ::close(fd_);
    // Without the reset a second close could hit an unrelated file that was given the same number.
    fd_ = -1;
}

namespace {

SyncCalls& systemSyncCalls()
{
    static SyncCalls system;
    return system;
}

SyncCalls*& currentSyncCalls()
{
    static SyncCalls* current = &systemSyncCalls();
    return current;
}

}  // namespace

int SyncCalls::fsync(int fd) { return ::fsync(fd); }

SyncCalls& syncCalls() { return *currentSyncCalls(); }

SyncCalls* setSyncCalls(SyncCalls* replacement)
{
    SyncCalls* previous = currentSyncCalls();
    currentSyncCalls() = replacement ? replacement : &systemSyncCalls();
    return previous;
}

bool syncFile(int fd)
{
    int r;
    do r = syncCalls().fsync(fd);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

bool syncFolder(const QString& folder)
{
    // Syncing a file need not cover its name in the folder, so the folder itself is opened and
    // synced.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = syncFile(fd);
    ::close(fd);
    return ok;
}

}  // namespace sys
