#pragma once
// Zip archives of a folder's files, their extraction, and the plain byte
// split of an archive into volumes (for media that hold less than the whole
// archive) and the join back. Every file and folder made here is owner-only.
//
// Archives given to extract are user-chosen files: an entry whose name is an
// absolute path or climbs out with ".." refuses the whole archive before
// anything is written.

#include <QString>
#include <QStringList>
#include <functional>

namespace sys {

// The largest volume the split writes by default (a 1.44 MB diskette).
inline constexpr qint64 kZipVolumeSize = 1457664;

struct ZipResult {
    bool ok = false;
    QString error;  // Turkish, names the file; empty when ok
    QStringList files;  // what was written (entries extracted, volumes made)

    explicit operator bool() const { return ok; }
};

// Whole-number percentage 0..100, each value at most once, in rising order.
using ZipProgress = std::function<void(int percent)>;

// Writes every file of `folder` (no sub-folders) whose name matches the DOS
// mask `mask` (";"-separated patterns, letter case ignored) into `archive`
// at the archive's root under its own name, deflate level 9. A non-empty
// `password` encrypts every entry with AES-256. An existing archive is
// replaced. No matching file is an error (an empty archive backs up nothing).
ZipResult zipFolder(const QString& folder, const QString& mask, const QString& archive,
                    const QString& password = QString(), const ZipProgress& progress = {});

// How much an extraction may write. An archive's headers declare the size of
// every entry; a small archive may declare (and inflate to) far more than the
// disk holds. The declared sizes are checked before the first byte is
// written, and an entry that inflates beyond its declared size is stopped.
struct ZipLimits {
    qint64 maxEntrySize = 0;  // bytes one entry may have; 0: no bound of its own
    qint64 freeSpace = -1;    // bytes free where the entries go; -1: ask the file system
};

// The entry names of `archive` in stored order; `error` set when unreadable.
QStringList zipEntryNames(const QString& archive, QString* error = nullptr);

// Extracts into `folder` (made when missing) the entries of `archive` under
// their stored relative paths, overwriting files of the same name. `only`
// non-empty: just the entries whose names match one of these names (letter
// case ignored); the others stay in the archive. Folder entries only make the
// folder. Refused before anything is written: an entry larger than
// `limits.maxEntrySize`, or entries that together do not fit into the free
// space of the target's disk.
ZipResult unzipTo(const QString& archive, const QString& folder, const QStringList& only = {},
                  const QString& password = QString(), const ZipLimits& limits = {});

// The same for the entries of one folder level (no folder part in their
// names), written into the folder open as `folderFd` (opened by the caller
// without following a link) and never through a name: each entry goes to a
// temporary file made there, owner-only, and is renamed over its name in
// that folder. An entry with a folder part refuses the archive before
// anything is written. `folderName` names the folder in messages.
ZipResult unzipInto(const QString& archive, int folderFd, const QString& folderName, const QStringList& only = {},
                    const QString& password = QString(), const ZipLimits& limits = {});

// True when `name` may be written under a target folder: relative, no ".."
// part, no drive letter, not empty.
bool zipEntryNameSafe(const QString& name);

// Cuts `file` into volumes `<prefix>.1 … <prefix>.n` of at most
// `volumeSize` bytes each (the last may be shorter); n >= 1.
ZipResult splitVolumes(const QString& file, const QString& prefix, qint64 volumeSize = kZipVolumeSize);

// Concatenates `volumes` in the given order into `target` (replaced).
ZipResult joinVolumes(const QStringList& volumes, const QString& target);

}  // namespace sys
