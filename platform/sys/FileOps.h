#pragma once
// The small file and folder helpers every layer uses. Names are found
// case-insensitively (PathResolver); new folders get canonical spellings and
// owner-only permissions. None of them changes the current folder.

#include <QString>

namespace sys {

// Without `folderFlag`: true when a file of that name exists and can be
// opened for reading (a folder gives false). With it: true for an existing
// folder or file. Never throws.
bool DosyaVarmi(const QString& path, bool folderFlag = false);

// Deletes a file, first giving the owner write permission so a read-only file
// goes too. Looked at with lstat: a link or an odd file (a FIFO, a device)
// under the name is not deleted and nothing is done through it (named in
// the log). Every failure (no such file, no permission) is silent.
void DosyaSil(const QString& path);

// Makes every missing folder level of `path`. Always true: callers that care
// test the result with DosyaVarmi(path, true).
bool KlasorYarat(const QString& path);

// Empties a folder: every file (read-only ones too) and every sub-folder with
// its content; the folder itself stays. Nothing happens when it is missing
// or a link; a link inside goes as a link, never what it points to.
// A failure stops the emptying quietly, leaving what was not yet deleted.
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

}  // namespace sys
