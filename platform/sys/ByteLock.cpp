#include "platform/sys/ByteLock.h"

#include "platform/sys/OwnerOnly.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace sys {

namespace {

struct flock lockOf(short type, off_t start, off_t length)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = length;
    return fl;
}

short typeOf(ByteLock::Kind kind) { return kind == ByteLock::Kind::Shared ? F_RDLCK : F_WRLCK; }

}  // namespace

ByteLock::~ByteLock() { close(); }

ByteLock::ByteLock(ByteLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

ByteLock& ByteLock::operator=(ByteLock&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = other.fd_;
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
    if (fd_ < 0) return false;
    struct flock fl = lockOf(typeOf(kind), start, length);
    int r;
    if (waitMs < 0) {
        do r = ::fcntl(fd_, F_OFD_SETLKW, &fl);
        while (r != 0 && errno == EINTR);
        return r == 0;
    }
    for (int waited = 0;; waited += 50) {
        do r = ::fcntl(fd_, F_OFD_SETLK, &fl);
        while (r != 0 && errno == EINTR);
        if (r == 0) return true;
        if (waited >= waitMs) return false;
        QThread::msleep(50);
    }
}

void ByteLock::unlock(off_t start, off_t length)
{
    if (fd_ < 0) return;
    struct flock fl = lockOf(F_UNLCK, start, length);
    ::fcntl(fd_, F_OFD_SETLK, &fl);
}

bool ByteLock::blockedByOther(Kind kind, off_t start, off_t length) const
{
    if (fd_ < 0) return true;
    struct flock fl = lockOf(typeOf(kind), start, length);
    if (::fcntl(fd_, F_OFD_GETLK, &fl) != 0) return true;
    return fl.l_type != F_UNLCK;
}

bool ByteLock::otherHolder(Kind kind, off_t start, off_t length, Holder* holder) const
{
    if (fd_ < 0) return false;
    struct flock fl = lockOf(typeOf(kind), start, length);
    if (::fcntl(fd_, F_OFD_GETLK, &fl) != 0 || fl.l_type == F_UNLCK) return false;
    if (holder) *holder = {fl.l_type == F_RDLCK ? Kind::Shared : Kind::Exclusive, fl.l_start, fl.l_len};
    return true;
}

void ByteLock::close()
{
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

bool syncFile(int fd)
{
    int r;
    do r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = syncFile(fd);
    ::close(fd);
    return ok;
}

}  // namespace sys
