#include "platform/sys/OwnerOnly.h"

#include "platform/sys/FileReplace.h"
#include "platform/sys/GeciciDosyalar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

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
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    return QFile::setPermissions(path, info.isDir() ? kFolder : kFile);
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

QString createOwnerOnlyTempFile(const QString& path)
{
    QTemporaryFile file(tempFileTemplate(path));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    const QString name = file.fileName();
    file.close();
    // QTemporaryFile makes its files 0600 whatever the umask; said again so
    // the rule does not rest on that.
    QFile::setPermissions(name, kFile);
    return name;
}

bool copyFileContent(const QString& source, const QString& target, bool wait)
{
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (out.write(buffer, n) != n)
            return false;
    }
    return out.flush() && (!wait || ::fsync(out.handle()) == 0);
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

QString errnoText(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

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

// The file a write to `path` lands in: a symbolic link is followed, so the
// link stays a link.
QString writeTarget(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty()) return target;
    }
    return path;
}

// The old content is kept by growing the file to its new size first: once
// the blocks are reserved, writing into them cannot run out of room.
QString writeInPlace(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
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
            || ::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0)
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

QString replaceContent(const QString& givenPath, const QByteArray& bytes, bool ownerOnly, bool inPlaceFallback)
{
    if (givenPath.isEmpty()) return errnoText(ENOENT);
    const QString path = writeTarget(givenPath);
    const QString temp = createOwnerOnlyTempFile(path);
    if (temp.isEmpty()) {
        const int e = errno;
        if (inPlaceFallback && QFileInfo(path).isFile()) return writeInPlace(path, bytes);
        return errnoText(e ? e : EACCES);
    }
    const QByteArray t = QFile::encodeName(temp);
    QString why;
    const int fd = ::open(t.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        why = errnoText(errno);
    } else {
        // Every write, the flush to the disk and the close are checked: a
        // full disk often shows only at the flush or the close, and then the
        // temporary file must not take the name.
        struct stat old {};
        if (!writeAll(fd, bytes.constData(), bytes.size()))
            why = errnoText(errno);
        else if (!ownerOnly && ::stat(QFile::encodeName(path).constData(), &old) == 0
                 && ::fchmod(fd, old.st_mode & 07777) != 0)
            why = errnoText(errno);
        else if (::fsync(fd) != 0)
            why = errnoText(errno);
        if (::close(fd) != 0 && why.isEmpty()) why = errnoText(errno);
    }
    return placeOrDrop(t, path, why);
}

}  // namespace

QString writeOwnerOnlyFile(const QString& path, const QByteArray& bytes)
{
    return replaceContent(path, bytes, true, false);
}

QString replaceFileContent(const QString& path, const QByteArray& bytes)
{
    return replaceContent(path, bytes, false, true);
}

QString placeTempFile(const QString& temp, const QString& path)
{
    const QByteArray t = QFile::encodeName(temp);
    QString why;
    const int fd = ::open(t.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = errnoText(errno);
    } else {
        if (::fsync(fd) != 0) why = errnoText(errno);
        if (::close(fd) != 0 && why.isEmpty()) why = errnoText(errno);
    }
    return placeOrDrop(t, path, why);
}

QString commitSaveFile(QSaveFile& file)
{
    // QSaveFile buffers small writes and, at commit, loses the error of
    // writing the buffer out: the flush and the wait for the disk are done
    // here, where their failure can still stop the rename.
    QString why;
    if (!file.flush())
        why = file.errorString();
    else if (file.handle() >= 0 && ::fsync(file.handle()) != 0)
        why = errnoText(errno);
    if (!why.isEmpty()) {
        file.cancelWriting();
        file.commit();   // ends the cancelled write: the temporary file goes, the old file stays
        return why;
    }
    if (!file.commit()) return file.errorString().isEmpty() ? errnoText(EIO) : file.errorString();
    return {};
}

}  // namespace sys
