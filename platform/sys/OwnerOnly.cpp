#include "platform/sys/OwnerOnly.h"

#include "platform/sys/GeciciDosyalar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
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

QString writeOwnerOnlyFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return f.errorString();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (f.write(bytes) != bytes.size()) {
        const QString why = f.errorString();
        f.cancelWriting();
        return why;
    }
    if (!f.commit()) return f.errorString();
    return {};
}

}  // namespace sys
