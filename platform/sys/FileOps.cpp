#include "platform/sys/FileOps.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/sys/DataRoot.h"
#include "platform/sys/DirEntries.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/SysError.h"
#include "platform/text/TurkishText.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

// The kind of `path` itself, never of what a link points to.
enum class Kind { Missing, File, Folder, Other };

Kind kindOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return Kind::Missing;
    if (S_ISREG(st.st_mode)) return Kind::File;
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    return Kind::Other;   // a link, a FIFO, a device, a socket
}

// Deletes a plain file by its name; a link or an odd file there is not
// the program's to delete: it stays and is named in the log. The name is
// looked at and removed in its folder opened once, and a name goes with
// its folder's permission: nothing is ever done to a file through a name.
}  // namespace

bool removePlainFile(const QString& path)
{
    // Inside the data root its folder is reached level by level without
    // following a link; a file of the program's elsewhere (a temporary
    // file) through its folder's path.
    const EntryPlace at = placeOf(path);
    if (!at.valid()) return errno == ENOENT;
    const Fd& dir = at.dir;
    const QByteArray& name = at.name;
    struct stat st {};
    if (::fstatat(dir.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (S_ISDIR(st.st_mode)) return false;
    if (!S_ISREG(st.st_mode)) {
        qWarning("'%s' bir bağlantı ya da düzenli olmayan bir dosya; silinmedi.", qUtf8Printable(path));
        return false;
    }
    return ::unlinkat(dir.get(), name.constData(), 0) == 0 || errno == ENOENT;
}

namespace {

// Sets `mode` on the object open as `fd`, an O_PATH descriptor of the
// plain file or folder `name` of `dirFd` whose status is `st`: through the
// descriptor, never through a name. Without /proc the entry is opened
// again for reading, and changed only when it is still the same one.
bool setModeOf(int fd, int dirFd, const QByteArray& name, const struct stat& st, mode_t mode)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::chmod(self.constData(), mode) == 0) return true;
    if (errno != ENOENT) return false;
    Fd again(::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat now {};
    if (!again.valid() || ::fstat(again.get(), &now) != 0) return false;
    if (now.st_dev != st.st_dev || now.st_ino != st.st_ino) {
        errno = ESTALE;
        return false;
    }
    return ::fchmod(again.get(), mode) == 0;
}

// Gives the owner write permission on the folder open as `fd`: its entries
// can then be removed.
void ownerWriteOn(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) == 0 && !(st.st_mode & S_IWUSR)) ::fchmod(fd, (st.st_mode & 07777) | S_IWUSR);
}

// Empties the folder open as `fd` (a read-only one too); false when
// something stayed.
bool emptyFolderAt(int fd)
{
    ownerWriteOn(fd);
    bool ok = true;
    for (const QByteArray& e : folderEntriesAt(fd)) {
        struct stat st {};
        if (::fstatat(fd, e.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = ok && errno == ENOENT;
            continue;
        }
        if (S_ISDIR(st.st_mode))
            ok = removeTreeAt(fd, e) && ok;
        else
            ok = (::unlinkat(fd, e.constData(), 0) == 0 || errno == ENOENT) && ok;
    }
    return ok;
}

void copyTree(const QString& source, const QString& target)
{
    const QString realTarget = makeFolder(target);
    if (realTarget.isEmpty())
        throw SysError(SysError::PathFileAccess, QStringLiteral("Klasör oluşturulamadı: %1").arg(target));
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString to = resolvePath(realTarget + QLatin1Char('/') + entry.fileName());
        if (entry.isDir() && entry.isSymLink()) {
            // A linked folder may lead back up the tree; its content is not ours to copy.
            qWarning("CopySubDirectory: bağlantı klasörü atlandı: %s", qUtf8Printable(entry.absoluteFilePath()));
            continue;
        }
        if (entry.isDir()) {
            copyTree(entry.absoluteFilePath(), to);
            continue;
        }
        // QFile::copy does not overwrite: remove the old copy (any case variant) first.
        for (const QString& old : caseVariants(to)) {
            if (kindOf(old) == Kind::Folder)
                continue;
            removePlainFile(old);
        }
        QFile in(entry.absoluteFilePath());
        if (!in.copy(to)) {
            throw SysError(SysError::PathFileAccess,
                           QStringLiteral("Dosya kopyalanamadı: %1 → %2 (%3)")
                               .arg(entry.absoluteFilePath(), to, in.errorString()));
        }
        // A copy keeps its source's mode; in the data root it is the owner's alone.
        applyOwnerOnly(to);
    }
}

}  // namespace

bool DosyaVarmi(const QString& path, bool folderFlag)
{
    if (path.trimmed().isEmpty())
        return false;
    const QString real = resolvePath(path);
    const QFileInfo info(real);
    if (folderFlag)
        return info.exists();
    if (!info.isFile())
        return false;
    QFile file(real);
    const bool ok = file.open(QIODevice::ReadOnly);
    file.close();
    return ok;
}

void DosyaSil(const QString& path)
{
    if (path.trimmed().isEmpty())
        return;
    removePlainFile(resolvePath(path));
}

bool KlasorYarat(const QString& path)
{
    if (!path.trimmed().isEmpty())
        makeFolder(path);
    return true;
}

void KlasorSil(const QString& path)
{
    if (path.trimmed().isEmpty())
        return;
    const QString real = resolvePath(path);
    // Never emptied through a link: what it points to is not ours.
    Fd folder(openFolderAt(AT_FDCWD, QFile::encodeName(real)));
    if (folder.valid()) emptyFolderAt(folder.get());
}

void CopySubDirectory(const QString& source, const QString& target)
{
    if (source.trimmed().isEmpty() || target.trimmed().isEmpty())
        return;
    const QString realSource = resolvePath(source);
    if (!QFileInfo(realSource).isDir())
        return;
    copyTree(realSource, target);
}

QString replacementPath(const QString& path)
{
    if (path.trimmed().isEmpty())
        return QString();
    const QStringList variants = caseVariants(path);
    QStringList files;
    for (const QString& v : variants) {
        if (!QFileInfo(v).isDir())
            files.append(v);
    }
    if (files.isEmpty()) {
        const QString target = creationPath(path);
        makeFolder(QFileInfo(target).path());
        return target;
    }
    const QString keep = resolvePath(path);
    const QString target = files.contains(keep) ? keep : files.first();
    for (const QString& other : std::as_const(files)) {
        if (other != target)
            removePlainFile(other);
    }
    return target;
}

void removeCaseVariants(const QString& path)
{
    if (path.trimmed().isEmpty())
        return;
    for (const QString& v : caseVariants(path)) {
        if (kindOf(v) != Kind::Folder)
            removePlainFile(v);
    }
}

QString KisaYol(const QString& path)
{
    return path;
}

QString YolParcasi(const QString& path, int kind)
{
    QString p = text::turkishUpper(path).trimmed();
    if (kind == 3) {
        if (p.size() >= 2 && p[1] == QLatin1Char(':'))
            return p.left(2);
        if (p.startsWith(QLatin1String("\\\\"))) {
            const qsizetype next = p.indexOf(QLatin1Char('\\'), 2);
            return next < 0 ? p : p.left(next + 1);
        }
        return QString();
    }
    if (kind != 1 && kind != 2)
        return QString();
    // The separator written back is the one the path itself uses.
    const QChar sep = p.contains(QLatin1Char('/')) && !p.contains(QLatin1Char('\\')) ? QLatin1Char('/')
                                                                                     : QLatin1Char('\\');
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype last = p.lastIndexOf(QLatin1Char('\\'));
    if (last < 0)
        return p;
    QString part = kind == 2 ? p.mid(last + 1) : p.left(last + 1);
    if (sep == QLatin1Char('/'))
        part.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return part;
}

Fd::~Fd()
{
    if (fd_ < 0) return;
    const int e = errno;
    ::close(fd_);
    errno = e;
}

Fd& Fd::operator=(Fd&& o) noexcept
{
    if (this != &o) {
        Fd old(fd_);
        fd_ = o.release();
    }
    return *this;
}

int openFolderAt(int dirFd, const QByteArray& name)
{
    int fd;
    do fd = ::openat(dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

namespace {
// QDir::cleanPath, skipped for a path that is clean already (every file
// operation of the data root walks its path: most are).
QString cleaned(const QString& path)
{
    // One pass over the characters: no "//", "/./", "/../", final "/",
    // "/." or "/.." and no backslash.
    const QChar* c = path.constData();
    const qsizetype n = path.size();
    bool clean = n > 0 && (n == 1 || c[n - 1] != u'/');
    for (qsizetype i = 0; clean && i < n; ++i) {
        if (c[i] == u'\\') clean = false;
        if (c[i] != u'/' || i + 1 >= n) continue;
        const QChar next = c[i + 1];
        if (next == u'/') clean = false;
        else if (next == u'.')
            clean = !(i + 2 == n || c[i + 2] == u'/' || (c[i + 2] == u'.' && (i + 3 == n || c[i + 3] == u'/')));
    }
    return clean ? path : QDir::cleanPath(path);
}
}  // namespace

int openFolderWithin(const QString& root, const QString& path, bool make)
{
    const QString base = cleaned(root);
    const QString full = cleaned(path);
    if (base.isEmpty() || (full != base && !full.startsWith(base == u'/' ? base : base + u'/'))) {
        errno = EXDEV;
        return -1;
    }
    // The levels below the root, as their bytes on the disk.
    const QByteArray below = QFile::encodeName(full.mid(base.size()));
    // The data root as it is (it may be a link the user made); below it,
    // no link is followed.
    Fd fd(::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (qsizetype at = 0; fd.valid() && at < below.size();) {
        qsizetype end = below.indexOf('/', at);
        if (end < 0) end = below.size();
        const QByteArray name = below.mid(at, end - at);
        at = end + 1;
        if (name.isEmpty()) continue;
        if (name == "..") {
            errno = EXDEV;
            return -1;
        }
        Fd next(openFolderAt(fd.get(), name));
        if (!next.valid() && errno == ENOENT && make) {
            // Made in the folder just opened; another copy making it at the
            // same moment is as good.
            if (::mkdirat(fd.get(), name.constData(), 0700) == 0) {
                next = Fd(openFolderAt(fd.get(), name));
                if (next.valid()) {
                    ::fchmod(next.get(), newEntryMode(fd.get(), true));
                    keepFolderGroup(next.get(), fd.get());
                }
            } else if (errno == EEXIST) {
                next = Fd(openFolderAt(fd.get(), name));
            }
        }
        fd = std::move(next);
    }
    return fd.release();
}

bool reachedWithoutLink(const QString& path)
{
    const QString clean = cleaned(path);
    if (!insideDataRoot(clean)) return true;
    const EntryPlace at = placeOf(clean);
    if (!at.valid()) return false;
    struct stat st {};
    if (::fstatat(at.dir.get(), at.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (S_ISREG(st.st_mode)) return true;
    errno = S_ISLNK(st.st_mode) ? ELOOP : EINVAL;
    return false;
}

bool insideDataRoot(const QString& path)
{
    const QString root = DataRoot::path();
    if (root.isEmpty() || root == u'/') return false;
    return path == root || (path.startsWith(root) && path.size() > root.size() && path.at(root.size()) == u'/');
}

int openFolder(const QString& path, bool make)
{
    const QString clean = cleaned(path);
    if (insideDataRoot(clean)) return openFolderWithin(DataRoot::path(), clean, make);
    if (make) makeOwnerOnlyFolder(clean);
    int fd;
    do fd = ::open(QFile::encodeName(clean).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

EntryPlace placeOf(const QString& path, bool makeFolders)
{
    EntryPlace at;
    const QString clean = cleaned(path);
    const qsizetype slash = clean.lastIndexOf(u'/');
    if (clean.isEmpty() || slash == clean.size() - 1) {
        errno = ENOENT;
        return at;
    }
    at.name = QFile::encodeName(slash < 0 ? clean : clean.mid(slash + 1));
    const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : clean.left(slash);
    at.dir = Fd(openFolder(folder, makeFolders));
    return at;
}

namespace {
// A folder a group shares: its group may write into it or it passes its
// group on to what is made in it, and others have no rights on it.
bool sharedByGroup(const struct stat& st)
{
    return S_ISDIR(st.st_mode) && (st.st_mode & 07) == 0 && (st.st_mode & (S_ISGID | S_IWGRP)) != 0
        && (st.st_mode & 070) != 0;
}
}  // namespace

mode_t newEntryMode(int dirFd, bool folder)
{
    struct stat st {};
    if (::fstat(dirFd, &st) != 0 || !sharedByGroup(st)) return folder ? 0700 : 0600;
    if (folder) return 0700 | (st.st_mode & (070 | S_ISGID));
    return 0600 | (st.st_mode & (S_IRGRP | S_IWGRP));
}

void keepFolderGroup(int fd, int dirFd)
{
    struct stat dir {}, own {};
    if (::fstat(dirFd, &dir) != 0 || !sharedByGroup(dir) || ::fstat(fd, &own) != 0 || own.st_gid == dir.st_gid) return;
    [[maybe_unused]] const int r = ::fchownat(fd, "", uid_t(-1), dir.st_gid, AT_EMPTY_PATH);
}

QList<QByteArray> folderEntriesAt(int dirFd, QByteArrayView prefix)
{
    QList<QByteArray> out;
    // Read through a descriptor of its own: the listing moves its position.
    const int own = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0) return out;
    DIR* dir = ::fdopendir(own);
    if (!dir) {
        ::close(own);
        return out;
    }
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (prefix.isEmpty() || nameBeginsWith(e->d_name, prefix)) out << QByteArray(e->d_name);
    }
    ::closedir(dir);
    return out;
}

bool changeModeAt(int dirFd, const QByteArray& name, ModeChange change)
{
    if (dirFd == AT_FDCWD) {
        const EntryPlace at = placeOf(QFile::decodeName(name));
        return at.valid() && changeModeAt(at.dir.get(), at.name, change);
    }
    Fd fd(::openat(dirFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) return false;
    if (S_ISLNK(st.st_mode)) {
        errno = ELOOP;
        return false;
    }
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        errno = EINVAL;
        return false;
    }
    const mode_t mode = change == ModeChange::OwnerOnly ? newEntryMode(dirFd, S_ISDIR(st.st_mode))
                                                        : (st.st_mode & 07777) | S_IWUSR;
    if (change == ModeChange::OwnerOnly) keepFolderGroup(fd.get(), dirFd);
    if ((st.st_mode & 07777) == mode) return true;
    return setModeOf(fd.get(), dirFd, name, st, mode);
}

bool removeTreeAt(int dirFd, const QByteArray& name)
{
    Fd fd(openFolderAt(dirFd, name));
    if (!fd.valid()) return false;
    const bool emptied = emptyFolderAt(fd.get());
    fd = Fd();
    return emptied && ::unlinkat(dirFd, name.constData(), AT_REMOVEDIR) == 0;
}

}  // namespace sys
