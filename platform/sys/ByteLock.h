#pragma once
// The program's one advisory-lock wrapper: open-file-description locks
// (F_OFD_*) on single bytes of a lock file. Such a lock belongs to the open
// file, not the process, so two handles in one process exclude each other as
// two programs do, closing another descriptor of the same file drops nothing,
// and the lock ends with the process however that ends. Every lock the
// program takes on a file goes through here.

#include "platform/sys/Seam.h"

#include <QString>
#include <sys/types.h>

struct flock;

namespace sys {

// The lock calls themselves (fcntl on a descriptor), so that tests can make
// a folder behave as one without file locks (ENOLCK of a network folder
// without a lock service, EINVAL of some user-space file systems).
class LockCalls {
public:
    virtual ~LockCalls() = default;
    virtual int fcntl(int fd, int cmd, struct flock* fl);
};
// The current one; the system's unless a test put another in place.
LockCalls& lockCalls();
LockCalls* setLockCalls(LockCalls* replacement);
using ScopedLockCalls = ScopedSeam<LockCalls>;

class ByteLock {
public:
    enum class Kind { Shared, Exclusive };

    ByteLock() = default;
    ~ByteLock();
    ByteLock(const ByteLock&) = delete;
    ByteLock& operator=(const ByteLock&) = delete;
    ByteLock(ByteLock&& other) noexcept;
    ByteLock& operator=(ByteLock&& other) noexcept;

    // Opens (making it owner-only when missing, unless `create` is false)
    // the lock file `path`; never through a symlink. False when it could not
    // be opened; errno tells why.
    bool open(const QString& path, bool create = true);
    // Takes over a descriptor opened elsewhere (read and write access).
    void adopt(int fd);
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // Takes the lock on `length` bytes from `start` (0: to the end of any
    // file). `waitMs` 0 tries once, < 0 waits as long as it takes, else
    // retries every 50 ms up to that long. True when it is held. False
    // either because another handle holds it, or because the file's folder
    // takes no locks at all (unsupported(): not waited for).
    bool lock(Kind kind, off_t start = 0, off_t length = 1, int waitMs = 0);
    // Whether the last lock call failed because the file system refused
    // locks as such (ENOLCK, EINVAL, ...), not because of another holder.
    bool unsupported() const { return unsupported_; }
    // Drops this handle's lock on those bytes.
    void unlock(off_t start = 0, off_t length = 1);
    // Whether another handle holds a lock on those bytes that keeps `kind`
    // out (true when that cannot be told).
    bool blockedByOther(Kind kind, off_t start = 0, off_t length = 1) const;
    // The lock of another handle that keeps `kind` out of those bytes: its
    // kind and the bytes it covers (length 0: to the end of any file). False
    // when there is none or that cannot be told.
    struct Holder {
        Kind kind = Kind::Exclusive;
        off_t start = 0;
        off_t length = 0;
    };
    bool otherHolder(Kind kind, off_t start, off_t length, Holder* holder) const;
    // Whether the name `path` (not followed when it is a symlink) still
    // stands for the very file this handle has open. False once that file
    // was deleted or another took its name: a lock on a file nobody can
    // find any more keeps nobody out.
    bool isFileAt(const QString& path) const;
    // Closes the file: every lock of this handle ends.
    void close();

private:
    int fd_ = -1;
    bool unsupported_ = false;
};

// Whether `err` (an errno of a lock call) means the file system takes no
// locks, rather than that another holds them.
bool locksUnsupported(int err);
// What the user is told when the folder of `file` takes no file locks.
QString noFileLocksMessage(const QString& file);

// The call that puts what was written to a file or a folder on the disk,
// so that tests can make it fail as a failing disk or a network folder
// that drops does.
class SyncCalls {
public:
    virtual ~SyncCalls() = default;
    virtual int fsync(int fd);
};
SyncCalls& syncCalls();
SyncCalls* setSyncCalls(SyncCalls* replacement);
using ScopedSyncCalls = ScopedSeam<SyncCalls>;

// Waits until `fd`'s content (and its size) is on the disk. False, with
// errno set, when the disk refused it.
bool syncFile(int fd);
// Waits until the names in `folder` (a rename, a new or removed file) are on
// the disk. False when it could not be done.
bool syncFolder(const QString& folder);

}  // namespace sys
