#pragma once
// The files the program writes under temporary names before they take
// their real ones, and how to tell that one is left over from a run that was
// stopped (killed, power cut) rather than still at work in some process.
//
// A file is in use while some process has it open (any descriptor, found
// through /proc, which also sees other names of the same file), while
// anyone holds a lock on it (SQLite's, the database layer's sidecar locks,
// or a FileHold), or while it changed within a quiet time: the gaps in which
// a writer has closed a file it is about to rename.

#include <QString>
#include <QStringList>

#include "platform/sys/ByteLock.h"

namespace sys {

// Seconds a temporary file must have stood unchanged before it counts as
// left over: ten minutes, far longer than any pause of a run between
// closing a file and renaming it. Tests set it (the previous value is
// returned).
int tempQuietSeconds();
int setTempQuietSeconds(int seconds);

// True when a process has `path` open or locked, or when its content or its
// links changed less than `quietSeconds` ago (0: no quiet time). A missing
// file is not in use.
bool fileInUse(const QString& path, int quietSeconds);

// An advisory lock on a file, held for as long as the object lives (or until
// release()): fileInUse() sees it from every process, this one included. A
// process that dies drops it.
class FileHold {
public:
    FileHold() = default;
    // `create`: the file is made (owner-only) when missing.
    explicit FileHold(const QString& path, bool create = false);

    bool held() const { return lock_.isOpen(); }
    void release();

private:
    friend QString createHeldWorkFolderAt(int folderFd, const QString& folderPath, const QString& name,
                                          FileHold* hold);
    ByteLock lock_;
};

// The temporary names of the program. A name carries a marker no user
// types and the process that made it (its id and its start time, which
// tell it apart from a later process of the same id):
// "<name>.~konaklik-<pid>-<start>~XXXXXX.tmp" (a name too long for that is
// cut short in front of the marker). While that process runs the file is
// its own, whatever its age; once it has ended the file is a left-over.
// Every temporary file and work folder the program makes beside a real one
// is named here (createOwnerOnlyTempFile and createOwnerOnlyTempFolder make
// them).

// The QTemporaryFile template for a temporary file beside `path`.
QString tempFileTemplate(const QString& path);
// A fresh temporary name beside `path` (not made on disk), for a file made
// by other means (a second hard link).
QString newTempName(const QString& path);

// True for the names above and for the files the database layer and
// SQLite put beside such a file once it is opened as a database
// ("….tmp.lck", "….tmp-journal", also after a ".db" ending). Other names
// ("notlar.ABC123.tmp", the temporary names of older versions) are not the
// program's.
bool isProgramTempName(const QString& fileName);

// True when the process that made the temporary file `fileName` (a name
// as above) is still running; false for a name without its maker.
bool tempMakerRunning(const QString& fileName);

// Removes from `folder` (not its sub-folders) the program's temporary files
// that are left over: a temporary file goes together with its lock and
// journal files, and only when its maker has ended and none of them is in
// use. The names removed.
QStringList removeStaleTempFiles(const QString& folder);

// What became of a sub-folder offered to removeStaleTempFolder().
enum class StaleFolder {
    Kept,     // not a temporary name of the program, or its maker still runs
    Removed,  // gone, with everything in it
    Refused,  // a left-over name, but a symbolic link or no folder, or it
              // could not be removed whole: left alone
};

// A work folder under a temporary name beside `path` (0700), held by its
// maker for as long as `hold` lives: a lock on "<folder>.lck" beside it,
// taken before the folder is made. That lock is seen from every computer
// that shares the folder, where the maker's process is not. "" with errno
// set when it could not be made.
QString createHeldWorkFolder(const QString& path, FileHold* hold);
// The same in the folder open as `folderFd` (its path `folderPath`), the
// work folder named after `name`: the lock file and the folder are made
// in that folder, never through a link or a name checked before.
QString createHeldWorkFolderAt(int folderFd, const QString& folderPath, const QString& name, FileHold* hold);

// Removes the entry `name` of `folder` with everything in it when it is a
// work folder the program made (a temporary name as above) whose maker has
// ended: one made held (createHeldWorkFolder) when no one holds its lock,
// any other when its maker no longer runs on this computer. Checked
// without following links: a link of that name, or `folder` itself being a
// link, is refused, and a link inside goes as a link, never what it points
// to. The lock file of a held work folder is offered too: it goes once its
// folder is gone and no one holds it. A lock file that is not a plain file
// (a link, a FIFO) is not the program's: it is refused and left alone, and
// its folder is judged as one made without a lock (its maker, and no change
// within the quiet time).
StaleFolder removeStaleTempFolder(const QString& folder, const QString& name);
// The same for the entry `name` of the folder open as `folderFd` (opened
// without following a link, openFolderWithin in FileOps.h).
StaleFolder removeStaleTempFolderAt(int folderFd, const QString& name);

// Removes `path`, a folder with everything in it, when it lies inside
// `root` and every part of it below `root` is, by lstat, a plain folder:
// never through a link (a link inside goes as a link). True when it is
// gone (or was not there); false, with nothing changed, when a part of it
// fails that check or `path` is not inside `root`, and when it could not
// be removed whole.
bool removeFolderWithin(const QString& root, const QString& path);

}  // namespace sys
