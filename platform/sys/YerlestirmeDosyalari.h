#pragma once
// The file work of a placing (TopluYerlestirme.h): what a file on the disk
// is (looked at with lstat, never through a symlink), its content hash,
// second names and copies, renames, and waiting for the disk.

#include "platform/sys/YerlestirmeKaydi.h"

#include <QString>
#include <sys/stat.h>

namespace sys {

// lstat: true with `st` filled when the name exists (whatever it is).
bool lstatOf(const QString& path, struct stat& st);

// True when nothing has the name `path` (a name that cannot be looked at
// is not missing).
bool missingFile(const QString& path);

// The content's SHA-256 (hex) of a plain file, never through a symlink; ""
// when it cannot be read. A file that has not changed since it was last
// read is not read again: telling the state of a placing looks at each file
// several times.
QByteArray contentHash(const QString& path);

// What the plain file `path` is now (its inode; with `withContent` its size
// and content hash too); nothing when it is missing or no plain file.
RecordedFile fileNow(const QString& path, bool withContent);

// Whether `path` is (a copy of) the file `f` describes. A file seen in this
// run (`live`) is known by its inode; one read from a record by its content
// wherever the record holds it, since an inode number of a copied tree may
// belong to another file.
bool isRecordedFile(const QString& path, const RecordedFile& f, bool live);

// Every folder between `folder` and `folder/rel` is a real folder (or
// missing), and the file itself, when it exists, a plain file: nothing is
// reached through a symlink.
bool plainOnDisk(const QString& folder, const QString& rel);

// rename(2): replaces `to` when it exists.
bool renameOver(const QString& from, const QString& to);

// Waits until the content of the plain file `path` is on the disk.
bool syncPath(const QString& path);

// Tests: makes the next hard links fail as they fail on a file system
// without them (FAT, exFAT); the previous setting is returned.
bool setHardLinksRefused(bool refused);

// A second name `link` for `file`, or, where the file system has no hard
// links, a complete copy under that name, on the disk. False when neither
// could be made; `link` must not exist.
bool linkOrCopy(const QString& file, const QString& link);

}  // namespace sys
