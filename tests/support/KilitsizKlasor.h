#pragma once
// A folder whose file system takes no file locks, for the length of a
// scope: every lock call fails with `err` (ENOLCK: a network folder without
// a lock service; EINVAL: some user-space file systems).

#include "platform/sys/ByteLock.h"

#include <cerrno>
#include <fcntl.h>

namespace testsupport {

class KilitsizKlasor : public sys::LockCalls {
public:
    explicit KilitsizKlasor(int err) : err_(err), seam_(sys::setLockCalls, *this) {}
    int fcntl(int, int, struct flock*) override
    {
        ++calls;
        errno = err_;
        return -1;
    }
    int calls = 0;

private:
    int err_;
    sys::ScopedLockCalls seam_;
};

}  // namespace testsupport
