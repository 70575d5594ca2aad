#pragma once
// Replacing a file's content so that a failure on the way (a full disk, a
// write error) leaves the old file exactly as it was: the new content is
// written whole into a temporary file beside it, every write, the flush to
// the disk and the close checked, and only then renamed over the old file.
// writeOwnerOnlyFile (OwnerOnly.h) works the same way.

#include <QString>

#include "platform/sys/FileOps.h"

class QByteArray;

namespace sys {

// Every function here refuses a `path` that is a symbolic link (the write
// would land wherever it points, out of the data root too) or a folder, and
// tells why not in the Turkish words of HataNedeni.h.

// For a file whose permissions are the user's: an existing file keeps its
// permissions (a new one is 0600). Only where the folder lets no new file be
// made (no write right, a read-only mount) is a writable file written in
// place, its new size reserved before the first byte changes so that a full
// disk still leaves it whole; every other failure to make the temporary file
// (a full disk or quota, too many open files) leaves the file as it is.
// "" or why not.
QString replaceFileContent(const QString& path, const QByteArray& bytes);

// Why the entry at `path` may not be replaced by the functions here (a
// symbolic link, a folder); "" when it may (a file, or nothing there).
QString replaceRefusal(const QString& path);

// Gives a temporary file that a library has written (a workbook, a zip) the
// name `path`, replacing the old file, once its bytes are on the disk. On
// failure the temporary file is removed and the old file stays. "" or why not.
QString placeTempFile(const QString& temp, const QString& path);

// A new file made whole beside `path` before it takes that name, for a
// writer that writes through a descriptor of its own (a PDF, a copy): a new
// empty file under the program's temporary name in the folder of `path`,
// that folder reached as placeOf (FileOps.h) does, with the permissions
// newEntryMode gives. place() waits until its bytes are on the disk and
// renames it over `path` in that same folder; a link or a folder at `path`
// is refused. Removed unless placed.
class NewFileBeside {
public:
    explicit NewFileBeside(const QString& path, bool makeFolders = false);
    ~NewFileBeside();
    NewFileBeside(const NewFileBeside&) = delete;
    NewFileBeside& operator=(const NewFileBeside&) = delete;

    bool valid() const { return fd_.valid(); }
    int fd() const { return fd_.get(); }
    // A name that opens this very file, for a library that opens its output
    // by a name of its own (the workbook writer): whatever is put in place
    // of the folders above it meanwhile, its bytes land here ("" when the
    // file could not be made).
    QByteArray openName() const;
    int error() const { return error_; }            // errno of why it could not be made
    bool existing() const { return existing_; }     // a plain file has the name now
    mode_t existingMode() const { return existingMode_; }
    // "" or why not (HataNedeni.h); `replace` false: an entry of that name
    // made meanwhile is not replaced.
    QString place(bool replace = true);
    void drop();
    // The folder and name the file is for.
    const EntryPlace& target() const { return place_; }

private:
    EntryPlace place_;
    QByteArray temp_;
    Fd fd_;
    int error_ = 0;
    bool existing_ = false;
    mode_t existingMode_ = 0;
};

}  // namespace sys
