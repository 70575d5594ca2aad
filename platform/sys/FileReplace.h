#pragma once
// Replacing a file's content so that a failure on the way (a full disk, a
// write error) leaves the old file exactly as it was: the new content is
// written whole into a temporary file beside it, every write, the flush to
// the disk and the close checked, and only then renamed over the old file.
// writeOwnerOnlyFile (OwnerOnly.h) works the same way.

#include <QString>

class QByteArray;
class QSaveFile;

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

// Ends a QSaveFile write: flushed (QSaveFile's own commit loses the error of
// writing out its buffer), waited for on the disk, then renamed over the old
// file; on any failure the write is cancelled and the old file stays. "" or
// why not.
QString commitSaveFile(QSaveFile& file);

}  // namespace sys
