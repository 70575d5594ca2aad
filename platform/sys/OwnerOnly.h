#pragma once
// Owner-only permissions for what the program keeps in its data root:
// folders 0700, files 0600, whatever the umask. Every folder and file the
// program makes goes through these.

#include "platform/sys/FileOps.h"

#include <QByteArray>
#include <QString>

namespace sys {

// Makes every missing level of `folder` with 0700; levels that already exist
// keep their permissions. True when the folder exists afterwards.
bool makeOwnerOnlyFolder(const QString& folder);

// Sets 0700 on a folder or 0600 on a file, never through a link: a link
// (or an odd file, a FIFO, a device) at `path` is left as it is. False then,
// and when it does not exist or the permissions could not be changed.
bool applyOwnerOnly(const QString& path);

// Creates an empty file with 0600 when it is missing (an existing file is left
// as it is, content and permissions). True when the file exists afterwards.
bool createOwnerOnlyFile(const QString& path);

// A new, empty 0600 file beside `path` under a temporary name of the
// program's own that no other process uses (GeciciDosyalar.h: it names this
// process, so no clean-up takes the file while the process runs), for a
// file that is made whole before it takes its real name; "" when it could
// not be made (errno tells why).
QString createOwnerOnlyTempFile(const QString& path);

// A new, empty 0700 folder beside `path` under a temporary name of the same
// kind, for a work folder that removeStaleTempFolder (GeciciDosyalar.h)
// takes once its maker has ended; "" (errno set) when it could not be made.
QString createOwnerOnlyTempFolder(const QString& path);

// Writes `bytes` as the whole new content of `path`, atomically (a temporary
// file beside it, renamed over it) and owner-only. A symbolic link or a
// folder at `path` is refused. "" on success, else why not (HataNedeni.h).
QString writeOwnerOnlyFile(const QString& path, const QByteArray& bytes);

// Appends `bytes` to `path` (a line of a log), made 0600 when missing; it
// does not wait for the disk (a log line is not worth a flush). Appends of
// every copy of the program hold the file's lock while they write, so a
// failed append (a full disk) takes back what got in, and nothing of
// another's line, and a file it made goes again: no empty or cut file
// stays. Where the folder has no file locks the bytes go in one write and
// nothing is taken back; while another holds the lock for seconds, nothing
// is written.
// A symbolic link or folder at `path` is refused. "" or why not.
QString appendOwnerOnly(const QString& path, const QByteArray& bytes);

// Copies the bytes of `source` over the existing file `target` (its
// permissions stay) and waits until they are on the disk. False when either
// could not be read or written. With `wait` false it does not wait: for many
// files in a row, followed by one syncFileSystem() before any takes its name.
bool copyFileContent(const QString& source, const QString& target, bool wait = true);

// Waits until everything written to the file system that holds `path` is on
// the disk (one flush for many files). False when it could not be done.
bool syncFileSystem(const QString& path);

// Gives `from` the name `to` unless a file of that name exists: another
// process's file is never replaced. True when `from` now has the name `to`.
bool renameNoReplace(const QString& from, const QString& to);

// --- the same in a folder already open -----------------------------------
// For many files of one folder: the folder is opened once (openFolder, walked
// from the data root) and each file is reached by its last name in it.

// A new, empty file in the folder open as `dirFd` under a temporary name
// made as createOwnerOnlyTempFile makes one for `path` (its last name put in
// `tempName`), open for writing, with the permissions of a new entry of
// that folder; invalid with errno when it could not be made.
Fd newTempFileAt(int dirFd, const QString& path, QByteArray* tempName);

// Copies what is left to read of `in` into `out`; errno tells why not.
bool copyBytes(int in, int out);

// syncFileSystem for the file system of the entry open as `fd`.
bool syncFileSystemAt(int fd);

// renameNoReplace for the name `from` of the folder open as `fromDir` and
// the name `to` of `toDir`.
bool renameNoReplaceAt(int fromDir, const QByteArray& from, int toDir, const QByteArray& to);

}  // namespace sys
