/*
 * Reads the identity of a file and compares two identities. The system calls go through one
 * replaceable object shared by the whole program; statIdentity fetches it anew on each call, so a
 * replacement takes effect at once.
 */
#include "platform/sys/FileIdentity.h"

#include <QRandomGenerator>
#include <sys/vfs.h>

namespace sys {

namespace {

IdentityCalls& systemIdentityCalls()
{
    static IdentityCalls system;
    return system;
}

IdentityCalls*& currentIdentityCalls()
{
    // Returned by reference so that setIdentityCalls can assign to it.
    static IdentityCalls* current = &systemIdentityCalls();
    return current;
}

}  // namespace

int IdentityCalls::stat(const char* path, struct stat* st) { return ::stat(path, st); }

bool IdentityCalls::inodesStable(const char* path)
{
    struct statfs fs {};
    // A failed statfs counts as stable, the stricter answer: with it in `now`, sameFile accepts
    // nothing but an equal device and inode.
    if (::statfs(path, &fs) != 0) return true;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x4d44UL:       // FAT (msdos, vfat)
    case 0x2011BAB0UL:   // exFAT
    case 0xFF534D42UL:   // CIFS
    case 0xFE534D42UL:   // SMB2
    case 0x517BUL:       // SMB
    case 0x65735546UL:   // FUSE (exfat-fuse, sshfs, ...)
        return false;
    default:
        return true;
    }
}

IdentityCalls& identityCalls() { return *currentIdentityCalls(); }

IdentityCalls* setIdentityCalls(IdentityCalls* replacement)
{
    IdentityCalls* previous = currentIdentityCalls();
    // Null brings back the system's calls. The replacement is not owned and must live until it is
    // swapped out.
    currentIdentityCalls() = replacement ? replacement : &systemIdentityCalls();
    return previous;
}

bool statIdentity(const QByteArray& path, FileIdentity* identity)
{
    struct stat st {};
    if (identityCalls().stat(path.constData(), &st) != 0) return false;
    identity->device = quint64(st.st_dev);
    identity->inode = quint64(st.st_ino);
    // An identity used again must not carry the token and mark of an earlier file; inodesStable
    // keeps its value.
    identity->generation.clear();
    identity->contentMark = 0;
    return true;
}

bool sameFile(const FileIdentity& was, const FileIdentity& now)
{
    if (was.device == now.device && was.inode == now.inode) return true;
    // Two files without a token never match here, since an empty generation is refused.
    return !now.inodesStable && !was.generation.isEmpty() && was.generation == now.generation
        && was.contentMark == now.contentMark;
}

QByteArray newGeneration()
{
    quint64 r[2];
    QRandomGenerator::system()->fillRange(r);
    return QByteArray(reinterpret_cast<const char*>(r), sizeof r).toHex();
}

}  // namespace sys
