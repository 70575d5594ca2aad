/*
 * Identifies, compares and moves the files of a placing. Most calls first resolve a path with
 * placeOf into an open folder and an entry name, then act on that pair without following a symlink
 * at the name. fileNow takes a file's identity and isRecordedFile later tests a path against it;
 * both rest on lstatOf and contentHash, which remembers recent digests for the whole process.
 * linkOrCopy gives a file a second name, or a full copy where hard links are refused, and
 * setHardLinksRefused forces that second way.
 */
#include "platform/sys/YerlestirmeDosyalari.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <openssl/evp.h>

#include "platform/sys/ByteLock.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/OwnerOnly.h"

namespace sys {

namespace {

QByteArray enc(const QString& path) { return QFile::encodeName(path); }

bool& linksRefused()
{
    static bool refused = false;
    return refused;
}

}  // namespace

bool lstatOf(const QString& path, struct stat& st)
{
    if (path.isEmpty()) return false;
    // In the data root's own folder (the journal, looked at on every
    // opening of a file) the name alone is as good as the walk.
    const QString folder = QFileInfo(path).path();
    if (!insideDataRoot(folder) || folder == DataRoot::path()) return ::lstat(enc(path).constData(), &st) == 0;
    const EntryPlace at = placeOf(path);
    return at.valid() && ::fstatat(at.dir.get(), at.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool missingFile(const QString& path)
{
    struct stat st {};
    return !lstatOf(path, st) && errno == ENOENT;
}

QByteArray contentHash(const QString& path)
{
    const EntryPlace at = placeOf(path);
    const int fd = at.valid() ? ::openat(at.dir.get(), at.name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW) : -1;
    if (fd < 0) return {};
    struct stat st {};
    // Checked on the open handle, so the file tested is the very one read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {};
    }
    const QString key = QStringLiteral("%1:%2:%3:%4.%5:%6.%7")
                            .arg(st.st_dev)
                            .arg(st.st_ino)
                            .arg(st.st_size)
                            .arg(st.st_mtim.tv_sec)
                            .arg(st.st_mtim.tv_nsec)
                            .arg(st.st_ctim.tv_sec)
                            .arg(st.st_ctim.tv_nsec);
    // Keyed by device, inode, size and both times, so an unchanged file is not read again, while a
    // rewrite that moves a time misses the cache. Failed reads are not stored.
    static QHash<QString, QByteArray> seen;
    if (const auto it = seen.constFind(key); it != seen.cend()) {
        ::close(fd);
        return *it;
    }
    // The restore hashes every file it places and every copy it keeps:
    // the library's SHA-256 uses the processor's own instructions.
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1;
    static thread_local std::vector<char> buffer(1 << 20);
    // Reads up to 1 MiB at a time. Only a read of 0 bytes, the end of the file, leaves ok true; an
    // interrupted read is repeated and another error ends in an empty result.
    while (ok) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = EVP_DigestUpdate(ctx, buffer.data(), size_t(n)) == 1;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    ok = ok && EVP_DigestFinal_ex(ctx, digest, &length) == 1;
    EVP_MD_CTX_free(ctx);
    ::close(fd);
    if (!ok) return {};
    // Bounds the cache: the 65th digest still goes in, the next new one empties it first.
    if (seen.size() > 64) seen.clear();
    return seen[key] = QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}

// Without content the size stays -1 and the hash empty, which isRecordedFile takes as "compare the
// inode only".
RecordedFile fileNow(const QString& path, bool withContent)
{
    struct stat st {};
    if (!lstatOf(path, st) || !S_ISREG(st.st_mode)) return {};
    RecordedFile f{quint64(st.st_ino), -1, {}};
    if (withContent) {
        f.size = qint64(st.st_size);
        f.sha = contentHash(path);
    }
    return f;
}

bool isRecordedFile(const QString& path, const RecordedFile& f, bool live)
{
    if (!f.exists()) return false;
    struct stat st {};
    if (!lstatOf(path, st) || !S_ISREG(st.st_mode)) return false;
    if (f.size >= 0 && qint64(st.st_size) != f.size) return false;
    // With no hash the inode alone decides. With live set, a matching inode is enough and saves
    // the hashing; otherwise the content decides, so a file recorded as inode 50 and now at inode
    // 71 still matches if its bytes are the same.
    if (f.sha.isEmpty() || (live && quint64(st.st_ino) == f.ino)) return quint64(st.st_ino) == f.ino;
    return contentHash(path) == f.sha;
}

// Walks rel one part at a time: for "a/b.db", "a" must be a folder and "b.db" a regular file. A
// missing part passes, since nothing can lie below it; folder itself is not tested.
bool plainOnDisk(const QString& folder, const QString& rel)
{
    const QStringList parts = rel.split(u'/');
    QString path = folder;
    for (int i = 0; i < parts.size(); ++i) {
        path += u'/' + parts.at(i);
        struct stat st {};
        if (!lstatOf(path, st)) return errno == ENOENT;
        const bool last = i == parts.size() - 1;
        if (last ? !S_ISREG(st.st_mode) : !S_ISDIR(st.st_mode)) return false;
    }
    return true;
}

// Replaces an existing target in one step, but fails across file systems and does not flush the
// folders.
bool renameOver(const QString& from, const QString& to)
{
    const EntryPlace f = placeOf(from), t = placeOf(to);
    return f.valid() && t.valid()
        && ::renameat(f.dir.get(), f.name.constData(), t.dir.get(), t.name.constData()) == 0;
}

bool syncPath(const QString& path)
{
    const EntryPlace at = placeOf(path);
    const int fd = at.valid() ? ::openat(at.dir.get(), at.name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW) : -1;
    if (fd < 0) return false;
    const bool ok = syncFile(fd);
    ::close(fd);
    return ok;
}

// Returns the earlier setting so that the caller can put it back.
bool setHardLinksRefused(bool refused)
{
    const bool previous = linksRefused();
    linksRefused() = refused;
    return previous;
}

bool linkOrCopy(const QString& file, const QString& link)
{
    const EntryPlace from = placeOf(file), to = placeOf(link);
    if (!from.valid() || !to.valid()) return false;
    if (!linksRefused() && ::linkat(from.dir.get(), from.name.constData(), to.dir.get(), to.name.constData(), 0) == 0)
        return ::fsync(to.dir.get()) == 0;
    // Taken before another call can change errno. Other errors, such as EEXIST for a name already
    // in use, fail without trying a copy.
    const int why = linksRefused() ? EPERM : errno;
    // FAT and exFAT have no hard links (EPERM, or EOPNOTSUPP on some): a
    // complete copy on the disk stands in for the second name.
    if (why != EPERM && why != EOPNOTSUPP && why != ENOSYS) return false;
    struct stat st {};
    if (!lstatOf(file, st) || !S_ISREG(st.st_mode)) return false;
    // O_EXCL makes sure an existing file is never overwritten, and so the unlink below removes
    // only what was created here.
    const int out = ::openat(to.dir.get(), to.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (out < 0) return false;
    ::fchmod(out, newEntryMode(to.dir.get(), false));
    ::close(out);
    if (!copyFileContent(file, link)) {
        ::unlinkat(to.dir.get(), to.name.constData(), 0);
        return false;
    }
    return ::fsync(to.dir.get()) == 0;
}

}  // namespace sys
