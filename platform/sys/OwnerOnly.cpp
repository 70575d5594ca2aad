#include "platform/sys/OwnerOnly.h"

#include "platform/sys/ByteLock.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileReplace.h"
#include "platform/sys/GeciciDosyalar.h"
#include "platform/sys/HataNedeni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    // Inside the data root every level is made and opened in its parent's
    // descriptor: a level swapped for a link makes nothing where it points.
    if (insideDataRoot(clean) && clean != DataRoot::path()) {
        const Fd made(openFolderWithin(DataRoot::path(), clean, true));
        return made.valid();
    }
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
    // Never through a link: the folder is reached as placeOf does, the name
    // opened without following one and changed through that descriptor.
    const EntryPlace at = placeOf(path);
    return at.valid() && changeModeAt(at.dir.get(), at.name, ModeChange::OwnerOnly);
}

bool createOwnerOnlyFile(const QString& path)
{
    const EntryPlace at = placeOf(path);
    if (!at.valid()) return false;
    const Fd f(::openat(at.dir.get(), at.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (f.valid()) {
        ::fchmod(f.get(), newEntryMode(at.dir.get(), false));
        keepFolderGroup(f.get(), at.dir.get());
        return true;
    }
    struct stat st {};
    return ::fstatat(at.dir.get(), at.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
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

// A fresh temporary name beside `path`, made by `make` in the folder open
// as `dirFd` (false with errno EEXIST: taken, try another); "" with errno
// set when it cannot be made.
template <typename Make>
QString makeTempName(const QString& path, Make make)
{
    const EntryPlace at = placeOf(path);
    if (!at.valid()) return {};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = newTempName(path);
        if (make(at.dir.get(), QFile::encodeName(QFileInfo(name).fileName()))) return name;
        if (errno != EEXIST) return {};
    }
    return {};
}

}  // namespace

Fd newTempFileAt(int dirFd, const QString& path, QByteArray* tempName)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *tempName = QFile::encodeName(QFileInfo(newTempName(path)).fileName());
        Fd f(::openat(dirFd, tempName->constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (f.valid()) {
            ::fchmod(f.get(), newEntryMode(dirFd, false));   // whatever the umask
            keepFolderGroup(f.get(), dirFd);
            return f;
        }
        if (errno != EEXIST) return f;
    }
    return Fd();
}

bool copyBytes(int in, int out)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        if (!writeAll(out, buffer, n)) return false;
    }
}

QString createOwnerOnlyTempFile(const QString& path)
{
    return makeTempName(path, [&](int dirFd, const QByteArray& name) {
        const Fd f(::openat(dirFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!f.valid()) return false;
        ::fchmod(f.get(), newEntryMode(dirFd, false));  // whatever the umask
        keepFolderGroup(f.get(), dirFd);
        return true;
    });
}

QString createOwnerOnlyTempFolder(const QString& path)
{
    return makeTempName(path, [](int dirFd, const QByteArray& name) {
        if (::mkdirat(dirFd, name.constData(), 0700) != 0) return false;
        // Whatever the umask, on the folder just made, never through a link.
        changeModeAt(dirFd, name, ModeChange::OwnerOnly);
        return true;
    });
}

bool copyFileContent(const QString& source, const QString& target, bool wait)
{
    const EntryPlace from = placeOf(source);
    if (!from.valid()) return false;
    // A source inside the data root is never read through a link at its name.
    const int noFollow = insideDataRoot(QDir::cleanPath(source)) ? O_NOFOLLOW : 0;
    const Fd in(::openat(from.dir.get(), from.name.constData(), O_RDONLY | noFollow | O_CLOEXEC));
    if (!in.valid()) return false;
    const EntryPlace to = placeOf(target);
    if (!to.valid()) return false;
    Fd out(::openat(to.dir.get(), to.name.constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC));
    if (!out.valid() || !copyBytes(in.get(), out.get())) return false;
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

bool syncFileSystemAt(int fd) { return ::syncfs(fd) == 0; }

bool renameNoReplace(const QString& from, const QString& to)
{
    const EntryPlace f = placeOf(from);
    const EntryPlace t = placeOf(to);
    return f.valid() && t.valid() && renameNoReplaceAt(f.dir.get(), f.name, t.dir.get(), t.name);
}

bool renameNoReplaceAt(int fromDir, const QByteArray& from, int toDir, const QByteArray& to)
{
    // renameat2 with RENAME_NOREPLACE checks and renames in one step; where
    // the file system lacks it, a hard link does the same (it fails when the
    // name exists).
    if (::renameat2(fromDir, from.constData(), toDir, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::linkat(fromDir, from.constData(), toDir, to.constData(), 0) != 0)
        return false;
    ::unlinkat(fromDir, from.constData(), 0);
    return true;
}

namespace {

QString errnoText(int e) { return hataNedeni(e ? e : EIO); }

// Why the entry `name` of `dirFd` may not be replaced: a symbolic link (a
// write would land wherever it points) or a folder. "" for a file or no
// entry at all; `st` gets what is there.
QString refusalAt(int dirFd, const QByteArray& name, struct stat& st, bool& exists)
{
    exists = ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists) return {};
    if (S_ISLNK(st.st_mode)) return errnoText(ELOOP);
    if (S_ISDIR(st.st_mode)) return errnoText(EISDIR);
    return {};
}

// The old content is kept by growing the file to its new size first: once
// the blocks are reserved, writing into them cannot run out of room.
QString writeInPlace(const EntryPlace& at, const QByteArray& bytes)
{
    const int fd = ::openat(at.dir.get(), at.name.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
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

QString replaceContent(const QString& path, const QByteArray& bytes, bool ownerOnly, bool inPlaceFallback)
{
    if (path.isEmpty()) return errnoText(ENOENT);
    NewFileBeside file(path);
    if (!file.valid()) {
        const int e = file.error();
        // Only where the folder lets no new file be made at all may the file
        // itself be written over; any other failure (a full disk or quota,
        // too many open files) leaves it as it is, for a stop half way
        // through an in-place write would leave it half written.
        if (inPlaceFallback && file.existing() && (e == EACCES || e == EPERM || e == EROFS))
            return writeInPlace(file.target(), bytes);
        return errnoText(e);
    }
    // Every write, the flush to the disk and the close are checked (place()):
    // a full disk often shows only at the flush or the close, and then the
    // temporary file must not take the name.
    if (!writeAll(file.fd(), bytes.constData(), bytes.size())) return errnoText(errno);
    if (!ownerOnly && file.existing() && ::fchmod(file.fd(), file.existingMode()) != 0) return errnoText(errno);
    return file.place();
}

}  // namespace

NewFileBeside::NewFileBeside(const QString& path, bool makeFolders)
    : place_(placeOf(path, makeFolders))
{
    if (!place_.valid()) {
        error_ = errno ? errno : ENOENT;
        return;
    }
    struct stat st {};
    if (const QString why = refusalAt(place_.dir.get(), place_.name, st, existing_); !why.isEmpty()) {
        error_ = S_ISLNK(st.st_mode) ? ELOOP : EISDIR;
        return;
    }
    existingMode_ = st.st_mode & 07777;
    existing_ = existing_ && S_ISREG(st.st_mode);
    fd_ = newTempFileAt(place_.dir.get(), path, &temp_);
    if (!fd_.valid()) {
        error_ = errno ? errno : EIO;
        temp_.clear();
    }
}

NewFileBeside::~NewFileBeside() { drop(); }

QByteArray NewFileBeside::openName() const
{
    return fd_.valid() ? "/proc/self/fd/" + QByteArray::number(fd_.get()) : QByteArray();
}

void NewFileBeside::drop()
{
    fd_ = Fd();
    if (!temp_.isEmpty()) ::unlinkat(place_.dir.get(), temp_.constData(), 0);
    temp_.clear();
}

QString NewFileBeside::place(bool replace)
{
    if (!fd_.valid()) return errnoText(error_);
    QString why;
    if (!syncFile(fd_.get())) why = errnoText(errno);
    const int fd = fd_.release();
    if (::close(fd) != 0 && why.isEmpty()) why = errnoText(errno);
    // A link or a folder put at the name meanwhile is not replaced.
    struct stat st {};
    bool there = false;
    if (why.isEmpty()) why = refusalAt(place_.dir.get(), place_.name, st, there);
    if (why.isEmpty()) {
        const int r = replace ? ::renameat(place_.dir.get(), temp_.constData(), place_.dir.get(), place_.name.constData())
                              : ::renameat2(place_.dir.get(), temp_.constData(), place_.dir.get(),
                                            place_.name.constData(), RENAME_NOREPLACE);
        if (r != 0) why = errnoText(errno);
        else temp_.clear();
    }
    if (!why.isEmpty()) drop();
    return why;
}

QString appendOwnerOnly(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty()) return errnoText(ENOENT);
    const EntryPlace at = placeOf(path);
    if (!at.valid()) return errnoText(errno);
    const int dir = at.dir.get();
    const char* name = at.name.constData();
    struct stat seen {};
    bool exists = false;
    if (const QString why = refusalAt(dir, at.name, seen, exists); !why.isEmpty()) return why;
    // Every append of the program holds the file's lock while it writes, so
    // that a line that got in only in part is taken back without touching
    // another copy's line: under the lock, all after the end it found is its
    // own. A file made here and then taken back goes; an appender that
    // waited for the lock meanwhile sees that and opens the path anew.
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool made = false;
        int fd = ::openat(dir, name, O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::openat(dir, name, O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            made = fd >= 0;
            if (made) {
                ::fchmod(fd, newEntryMode(dir, false));
                keepFolderGroup(fd, dir);
            } else if (errno == EEXIST) {
                continue;
            }
        }
        if (fd < 0) return errnoText(errno);
        ByteLock lock;
        lock.adopt(fd);
        const bool locked = lock.lock(ByteLock::Kind::Exclusive, 0, 1, kAppendLockWaitMs);
        // Held by another all that time: its line may still be taken back.
        if (!locked && (errno == EAGAIN || errno == EACCES)) return errnoText(EAGAIN);
        struct stat st {}, named {};
        if (locked && (::fstat(fd, &st) != 0 || ::fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) != 0
                       || st.st_dev != named.st_dev || st.st_ino != named.st_ino))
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
            ::unlinkat(dir, name, 0);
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
    const EntryPlace at = placeOf(path);
    if (!at.valid()) return errno == ENOENT ? QString() : errnoText(errno);
    struct stat st {};
    bool exists = false;
    return refusalAt(at.dir.get(), at.name, st, exists);
}

QString placeTempFile(const QString& temp, const QString& path)
{
    const EntryPlace from = placeOf(temp);
    const EntryPlace to = placeOf(path);
    if (!from.valid()) return errnoText(errno);
    QString why;
    struct stat st {};
    bool exists = false;
    if (!to.valid()) why = errnoText(errno);
    if (why.isEmpty()) why = refusalAt(to.dir.get(), to.name, st, exists);
    if (why.isEmpty()) {
        const int fd = ::openat(from.dir.get(), from.name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            why = errnoText(errno);
        } else {
            if (!syncFile(fd)) why = errnoText(errno);
            if (::close(fd) != 0 && why.isEmpty()) why = errnoText(errno);
        }
    }
    if (why.isEmpty()
        && ::renameat(from.dir.get(), from.name.constData(), to.dir.get(), to.name.constData()) != 0)
        why = errnoText(errno);
    if (!why.isEmpty()) ::unlinkat(from.dir.get(), from.name.constData(), 0);
    return why;
}

}  // namespace sys
