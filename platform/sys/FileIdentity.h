#pragma once
// Which file a name stands for. A file replaced under its name (a restore
// renames its copy over it) must be told from the same file opened again.
// Device and inode numbers tell that on the local disk; FAT and exFAT (USB
// sticks), CIFS mounted without server inode numbers and many user-space
// file systems hand a file a new inode number whenever the kernel drops it
// from its cache, so after a close and a reopen the same file looks like
// another. There the file's generation decides: a token the program writes
// into the file (a restored or rolled-over copy always gets a new one).

#include "platform/sys/Seam.h"

#include <QByteArray>
#include <QtGlobal>
#include <sys/stat.h>

namespace sys {

struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool inodesStable = true;   // the file system keeps inode numbers across a reopen
    QByteArray generation;      // the program's token in the file ("" when it has none)
    // Where inode numbers tell nothing: a mark that every write to the file
    // changes, as its reader last saw it (0: not read). A copy of the file
    // carries the generation with it; written to elsewhere and put back, it
    // differs in this.
    quint64 contentMark = 0;
    bool known() const { return inode != 0; }
};

// The system calls the identity rests on, so that tests can give a file a
// new inode number as such a file system does.
class IdentityCalls {
public:
    virtual ~IdentityCalls() = default;
    virtual int stat(const char* path, struct stat* st);
    // Whether the file system of `path` keeps a file's inode number when
    // the file is opened again.
    virtual bool inodesStable(const char* path);
};
IdentityCalls& identityCalls();
IdentityCalls* setIdentityCalls(IdentityCalls* replacement);
using ScopedIdentityCalls = ScopedSeam<IdentityCalls>;

// The device and inode of `path` (no generation: that is read from the
// file by its reader). False when there is no such file.
bool statIdentity(const QByteArray& path, FileIdentity* identity);
// Whether `now` is the file `was` was: the same inode, or, where inode
// numbers tell nothing, the same generation and content mark.
bool sameFile(const FileIdentity& was, const FileIdentity& now);
// A new generation token (random, 128 bits, hex).
QByteArray newGeneration();

}  // namespace sys
