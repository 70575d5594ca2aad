#pragma once
// The small file and folder helpers every layer uses. Names are found
// case-insensitively (PathResolver); new folders get canonical spellings and
// owner-only permissions. None of them changes the current folder.

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/types.h>

namespace sys {

// Without `folderFlag`: true when a file of that name exists and can be
// opened for reading (a folder gives false). With it: true for an existing
// folder or file. Never throws.
bool DosyaVarmi(const QString& path, bool folderFlag = false);

// Deletes a file (a read-only one too: a name goes with its folder's
// permission, the file's own is never changed). Looked at in its folder
// without following a link: a link or an odd file (a FIFO, a device) under
// the name is not deleted and nothing is done through it (named in the
// log). Every failure (no such file, no permission) is silent.
void DosyaSil(const QString& path);

// DosyaSil for the exact name `path`: true when no such file is there
// afterwards (false for a link, an odd file or a folder under it, left as
// they are).
bool removePlainFile(const QString& path);

// Makes every missing folder level of `path`. Always true: callers that care
// test the result with DosyaVarmi(path, true).
bool KlasorYarat(const QString& path);

// Empties a folder: every file (read-only ones too) and every sub-folder with
// its content; the folder itself stays. Nothing happens when it is missing
// or a link; a link inside goes as a link, never what it points to (every
// level is opened without following one, and worked on through that
// descriptor). A failure is quiet and leaves what could not be deleted.
void KlasorSil(const QString& path);

// Copies the tree of `source` into `target`: the target is made when
// missing, files are copied under their names, replacing a file of the same
// name (in any letter case), sub-folders likewise. Nothing happens when the
// source is missing. A file that cannot be copied throws SysError (75) naming
// it; files copied before it stay.
void CopySubDirectory(const QString& source, const QString& target);

// Where to write a file that replaces `path`: the existing file of that name
// in whatever letter case (other case variants are deleted, so one file
// remains), else the canonical spelling in the resolved folder. The folder
// itself is made when missing.
QString replacementPath(const QString& path);

// Deletes every file whose name differs from `path` only in letter case
// (00000012.JPG, 00000012.jpg, ...); a link or an odd file of such a name
// stays, as with DosyaSil. Failures are silent.
void removeCaseVariants(const QString& path);

// The short (8.3) form of a path: there is none on Linux, so the path itself.
QString KisaYol(const QString& path);

// A part of a path, as an upper-case text for display and comparison (never
// use it to open a file): kind 1 the folder with a trailing separator, kind 2
// the last component, kind 3 the drive ("C:") or server ("\\SUNUCU\"); a
// Linux path has no drive, so kind 3 gives "". Both "/" and "\" separate.
// Any other kind gives "".
QString YolParcasi(const QString& path, int kind);

// --- acting on what was checked ----------------------------------------------
// A name looked at and then used again may by then stand for something else
// (a link put there meanwhile leads anywhere, out of the data root too).
// Whatever must not be done through a link is done through a descriptor
// opened without following one, and checked on that descriptor.

// A descriptor closed at the end of its scope (errno kept as it was).
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd();
    Fd(Fd&& o) noexcept : fd_(o.release()) {}
    Fd& operator=(Fd&& o) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release()
    {
        const int f = fd_;
        fd_ = -1;
        return f;
    }

private:
    int fd_;
};

// The folder `name` of the folder open as `dirFd` (AT_FDCWD: `name` is a
// path), never through a link at `name`; -1 with errno (ELOOP, ENOTDIR)
// when it is a link or no folder.
int openFolderAt(int dirFd, const QByteArray& name);

// The folder `path`, opened level by level below `root` without following
// a link at any level (the root itself as it is: the data root may be a
// link the user made); -1 with errno when a level is a link or no folder
// (ELOOP, ENOTDIR), missing (ENOENT), or `path` is not inside `root`
// (EXDEV). `path` may be `root` itself. With `make`, a missing level is made
// in its parent's descriptor (with newEntryMode) and opened the same way.
// The one walk every file operation inside the data root goes through.
int openFolderWithin(const QString& root, const QString& path, bool make = false);

// Whether `path` lies inside the data root (or is it).
bool insideDataRoot(const QString& path);

// The folder `path` opened: inside the data root walked down from it
// (openFolderWithin), elsewhere (a folder the user chose, the system's
// temporary folder) by its path as given. -1 with errno when not.
int openFolder(const QString& path, bool make = false);

// Where the entry `path` lies: its folder, opened as openFolder does, and
// its last name. Everything done to the entry is done in that descriptor
// (openat, renameat, unlinkat, ... without following a link at the name):
// a folder above it swapped for a link meanwhile changes nothing outside.
struct EntryPlace {
    Fd dir;            // invalid, with errno, when the folder cannot be reached
    QByteArray name;
    bool valid() const { return dir.valid(); }
};
EntryPlace placeOf(const QString& path, bool makeFolders = false);

// Whether the file `path` is a plain file reached from the data root down
// without a link at any level or at its name (as placeOf walks): a file
// the program opens by its path is then the one inside the data root.
// True for a path outside the data root (a file the user chose is taken as
// named). False with errno ELOOP (or ENOTDIR) for a link on the way, EINVAL
// for another kind of entry, ENOENT when it is not there.
bool reachedWithoutLink(const QString& path);

// The permissions a new entry of the folder open as `dirFd` gets: the
// owner's alone (0700 for a folder, 0600 for a file), or, in a folder a
// group shares (it gives its group write rights or passes its group on to
// new entries, and gives others nothing), the group's rights on the folder
// too, and a folder keeps passing its group on. Others get nothing.
mode_t newEntryMode(int dirFd, bool folder);
// Gives the entry open as `fd` (an O_PATH descriptor will do) the group of
// the folder open as `dirFd` when that folder is one a group shares: two
// clerks of that group then both reach it. Failures are quiet.
void keepFolderGroup(int fd, int dirFd);

// The names in the folder open as `dirFd`, "." and ".." left out; empty
// when it cannot be read. With `prefix`, only the names beginning with it
// (as listEntries takes one, DirEntries.h): the others are passed over as
// read, so that looking for one file's names in a large folder costs
// little more than the reading.
QList<QByteArray> folderEntriesAt(int dirFd, QByteArrayView prefix = {});

// What changeModeAt sets.
enum class ModeChange {
    OwnerOnly,   // 0700 for a folder, 0600 for a file; in a folder a group shares, newEntryMode
    OwnerWrite,  // the owner's write permission added, the rest kept
};

// Changes the permissions of the plain file or folder `name` of `dirFd`
// (AT_FDCWD: a path, whose folder is reached as placeOf does), never
// through a link: the entry is opened without
// following one, checked on that descriptor and changed through it. False
// with errno ELOOP for a link, EINVAL for an odd file (a FIFO, a device),
// else the reason.
bool changeModeAt(int dirFd, const QByteArray& name, ModeChange change);

// Removes the entry `name` of the folder open as `dirFd`, a folder with
// everything in it (read-only ones too), never through a link: each level
// is opened without following one, and a link inside goes as a link. True
// when it is gone whole.
bool removeTreeAt(int dirFd, const QByteArray& name);

}  // namespace sys
