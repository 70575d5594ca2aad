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
    explicit FileHold(const QString& path);
    ~FileHold();
    FileHold(FileHold&& other) noexcept;
    FileHold& operator=(FileHold&& other) noexcept;
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;

    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

// True for the names createOwnerOnlyTempFile makes ("<name>.XXXXXX.tmp")
// and for the files the database layer and SQLite put beside such a file
// once it is opened as a database ("….tmp.lck", "….tmp-journal", also after
// a ".db" ending).
bool isProgramTempName(const QString& fileName);

// Removes from `folder` (not its sub-folders) the program's temporary files
// that are left over: a temporary file goes together with its lock and
// journal files, and only when none of them is in use. The names removed.
QStringList removeStaleTempFiles(const QString& folder);

}  // namespace sys
