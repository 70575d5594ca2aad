#include "platform/sys/OwnerOnly.h"

#include "platform/sys/ByteLock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileReplace.h"
#include "platform/sys/GeciciDosyalar.h"
#include "platform/sys/HataNedeni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace sys {

namespace {
constexpr QFile::Permissions kFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kFile = QFile::ReadOwner | QFile::WriteOwner;
// An append holds its file's lock for one write: a longer wait is a copy
// that hangs, or a folder whose locks do not work.
constexpr int kAppendLockWaitMs = 2000;
}  // namespace

bool makeOwnerOnlyFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    // Walk down from the first missing level so each new level gets 0700 at birth.
    QStringList missing;
    QString level = clean;
    while (!QFileInfo::exists(level)) {
        missing.prepend(level);
        const QString parent = QFileInfo(level).path();
        if (parent == level)
            break;
        level = parent;
    }
    for (const QString& path : std::as_const(missing)) {
        if (!QDir().mkdir(path, kFolder) && !QFileInfo(path).isDir())
            return false;
    }
    return QFileInfo(clean).isDir();
}

bool applyOwnerOnly(const QString& path)
{
    if (path.isEmpty()) return false;
    // Never through a link: the name is opened without following one and
    // changed through that descriptor (FileOps.h).
    return changeModeAt(AT_FDCWD, QFile::encodeName(QDir::cleanPath(path)), ModeChange::OwnerOnly);
}

bool createOwnerOnlyFile(const QString& path)
{
    if (QFileInfo::exists(path))
        return QFileInfo(path).isFile();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kFile))
        return QFileInfo(path).isFile();
    file.close();
    return true;
}

namespace {

// Every byte written (a short write is continued, an interrupted one
// retried); errno tells why not.
bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// A fresh temporary name beside `path`, made by `make` (false with errno
// EEXIST: taken, try another); "" with errno set when it cannot be made.
template <typename Make>
QString makeTempName(const QString& path, Make make)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = newTempName(path);
        if (make(QFile::encodeName(name))) return name;
        if (errno != EEXIST) return {};
    }
    return {};
}

}  // namespace

QString createOwnerOnlyTempFile(const QString& path)
{
    return makeTempName(path, [](const QByteArray& name) {
        const Fd f(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!f.valid()) return false;
        ::fchmod(f.get(), 0600);  // whatever the umask
        return true;
    });
}

QString createOwnerOnlyTempFolder(const QString& path)
{
    return makeTempName(path, [](const QByteArray& name) {
        if (::mkdir(name.constData(), 0700) != 0) return false;
        // Whatever the umask, on the folder just made, never through a link.
        changeModeAt(AT_FDCWD, name, ModeChange::OwnerOnly);
        return true;
    });
}

bool copyFileContent(const QString& source, const QString& target, bool wait)
{
    const Fd in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
    if (!in.valid()) return false;
    Fd out(::open(QFile::encodeName(target).constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC));
    if (!out.valid()) return false;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        if (!writeAll(out.get(), buffer, n)) return false;
    }
    if (wait && !syncFile(out.get())) return false;
    const int fd = out.release();
    return ::close(fd) == 0;
}

bool syncFileSystem(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
}

bool renameNoReplace(const QString& from, const QString& to)
{
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    // renameat2 with RENAME_NOREPLACE checks and renames in one step; where
    // the file system lacks it, a hard link does the same (it fails when the
    // name exists).
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(f.constData(), t.constData()) != 0)
        return false;
    ::unlink(f.constData());
    return true;
}

namespace {

QString errnoText(int e) { return hataNedeni(e ? e : EIO); }

// The old content is kept by growing the file to its new size first: once
// the blocks are reserved, writing into them cannot run out of room.
QString writeInPlace(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errnoText(errno);
    struct stat st {};
    QString why;
    if (::fstat(fd, &st) != 0) {
        why = errnoText(errno);
    } else if (bytes.size() > st.st_size) {
        const int e = ::posix_fallocate(fd, 0, off_t(bytes.size()));
        if (e != 0) {
            if (::ftruncate(fd, st.st_size) != 0) {}
            why = errnoText(e);
        }
    }
    if (why.isEmpty()) {
        if (::lseek(fd, 0, SEEK_SET) != 0 || !writeAll(fd, bytes.constData(), bytes.size())
            || ::ftruncate(fd, off_t(bytes.size())) != 0 || !syncFile(fd))
            why = errnoText(errno);
    }
    if (::close(fd) != 0 && why.isEmpty()) why = errnoText(errno);
    return why;
}

// The temporary file takes the target's name only when everything before
// went well; otherwise it goes, and the target keeps its old bytes.
QString placeOrDrop(const QByteArray& t, const QString& path, QString why)
{
    if (why.isEmpty() && std::rename(t.constData(), QFile::encodeName(path).constData()) != 0)
        why = errnoText(errno);
    if (!why.isEmpty()) ::unlink(t.constData());
    return why;
}

// Why the file at `path` may not be replaced: a symbolic link (a write
// would land wherever it points, out of the data root too) or a folder.
// "" for a file or no entry at all; `st` gets what is there.
QString refusal(const QString& path, struct stat& st, bool& exists)
{
    exists = ::lstat(QFile::encodeName(path).constData(), &st) == 0;
    if (!exists) return {};
    if (S_ISLNK(st.st_mode)) return errnoText(ELOOP);
    if (S_ISDIR(st.st_mode)) return errnoText(EISDIR);
    return {};
}

QString replaceContent(const QString& path, const QByteArray& bytes, bool ownerOnly, bool inPlaceFallback)
{
    if (path.isEmpty()) return errnoText(ENOENT);
    struct stat old {};
    bool exists = false;
    if (const QString why = refusal(path, old, exists); !why.isEmpty()) return why;
    const QString temp = createOwnerOnlyTempFile(path);
    if (temp.isEmpty()) {
        const int e = errno;
        // Only where the folder lets no new file be made at all may the file
        // itself be written over; any other failure (a full disk or quota,
        // too many open files) leaves it as it is, for a stop half way
        // through an in-place write would leave it half written.
        if (inPlaceFallback && exists && S_ISREG(old.st_mode) && (e == EACCES || e == EPERM || e == EROFS))
            return writeInPlace(path, bytes);
        return errnoText(e);
    }
    const QByteArray t = QFile::encodeName(temp);
    QString why;
    const int fd = ::open(t.constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        why = errnoText(errno);
    } else {
        // Every write, the flush to the disk and the close are checked: a
        // full disk often shows only at the flush or the close, and then the
        // temporary file must not take the name.
        if (!writeAll(fd, bytes.constData(), bytes.size()))
            why = errnoText(errno);
        else if (!ownerOnly && exists && ::fchmod(fd, old.st_mode & 07777) != 0)
            why = errnoText(errno);
        else if (!syncFile(fd))
            why = errnoText(errno);
        if (::close(fd) != 0 && why.isEmpty()) why = errnoText(errno);
    }
    return placeOrDrop(t, path, why);
}

}  // namespace

QString appendOwnerOnly(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty()) return errnoText(ENOENT);
    if (const QString why = replaceRefusal(path); !why.isEmpty()) return why;
    const QByteArray p = QFile::encodeName(path);
    // Every append of the program holds the file's lock while it writes, so
    // that a line that got in only in part is taken back without touching
    // another copy's line: under the lock, all after the end it found is its
    // own. A file made here and then taken back goes; an appender that
    // waited for the lock meanwhile sees that and opens the path anew.
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool made = false;
        int fd = ::open(p.constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(p.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            made = fd >= 0;
            if (made) ::fchmod(fd, 0600);
            else if (errno == EEXIST) continue;
        }
        if (fd < 0) return errnoText(errno);
        ByteLock lock;
        lock.adopt(fd);
        const bool locked = lock.lock(ByteLock::Kind::Exclusive, 0, 1, kAppendLockWaitMs);
        // Held by another all that time: its line may still be taken back.
        if (!locked && (errno == EAGAIN || errno == EACCES)) return errnoText(EAGAIN);
        struct stat st {}, named {};
        if (locked && (::fstat(fd, &st) != 0 || ::lstat(p.constData(), &named) != 0 || st.st_dev != named.st_dev
                       || st.st_ino != named.st_ino))
            continue;  // taken back by its maker while this one waited
        if (!locked) {
            // A folder without file locks: one write, so that the line lands
            // whole after whatever is there; what got in stays, as nothing
            // proves that the end is still this line's.
            ssize_t n;
            do n = ::write(fd, bytes.constData(), size_t(bytes.size()));
            while (n < 0 && errno == EINTR);
            if (n == bytes.size()) return {};
            return errnoText(n < 0 ? errno : ENOSPC);
        }
        const off_t before = st.st_size;
        if (writeAll(fd, bytes.constData(), bytes.size())) return {};
        const QString why = errnoText(errno);
        if (made && before == 0)
            ::unlink(p.constData());
        else
            [[maybe_unused]] const int cut = ::ftruncate(fd, before);
        return why;
    }
    return errnoText(EAGAIN);
}

QString writeOwnerOnlyFile(const QString& path, const QByteArray& bytes)
{
    return replaceContent(path, bytes, true, false);
}

QString replaceFileContent(const QString& path, const QByteArray& bytes)
{
    return replaceContent(path, bytes, false, true);
}

QString replaceRefusal(const QString& path)
{
    struct stat st {};
    bool exists = false;
    return refusal(path, st, exists);
}

QString placeTempFile(const QString& temp, const QString& path)
{
    const QByteArray t = QFile::encodeName(temp);
    QString why = replaceRefusal(path);
    if (why.isEmpty()) {
        const int fd = ::open(t.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            why = errnoText(errno);
        } else {
            if (!syncFile(fd)) why = errnoText(errno);
            if (::close(fd) != 0 && why.isEmpty()) why = errnoText(errno);
        }
    }
    return placeOrDrop(t, path, why);
}

QString commitSaveFile(QSaveFile& file)
{
    // QSaveFile buffers small writes and, at commit, loses the error of
    // writing the buffer out: the flush and the wait for the disk are done
    // here, where their failure can still stop the rename. QSaveFile writes
    // through a link to where it points: a link is refused here as well.
    QString why = replaceRefusal(file.fileName());
    errno = 0;
    if (why.isEmpty() && !file.flush())
        why = errnoText(errno);
    else if (why.isEmpty() && file.handle() >= 0 && !syncFile(file.handle()))
        why = errnoText(errno);
    if (!why.isEmpty()) {
        file.cancelWriting();
        file.commit();   // ends the cancelled write: the temporary file goes, the old file stays
        return why;
    }
    errno = 0;
    if (!file.commit()) return errnoText(errno);
    return {};
}

}  // namespace sys
