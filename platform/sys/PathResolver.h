#pragma once
// One way to find files whose names the program spells in several letter
// cases ("Data" and "DATA", "Fotograf" and "fotograf", ".JPG" and ".jpg").
//
// Lookup walks the path one component at a time: the name as written when it
// exists, else the entry of that folder that differs only in letter case.
// When several entries differ only in case, the canonical spelling wins, else
// the first in case-insensitive order (and a warning is logged). New files and
// folders get the canonical spelling. A real path is never upper-cased.
//
// "\" counts as a separator, like "/", so a path built the Windows way still
// names the same file.

#include <QString>
#include <QStringList>

namespace sys {

// The real spelling of `path`. The part that exists is given as it is on
// disk; when the path does not exist the remaining components follow as
// written. Relative paths are taken from the current folder; the result is
// absolute and clean.
QString resolvePath(const QString& path);

// Where a new file or folder of that name belongs: the existing part as on
// disk, the missing components in their canonical spelling.
QString creationPath(const QString& path);

// Makes every missing folder level of `path` (canonical spellings, 0700) and
// returns the real path of the folder; "" when it could not be made.
QString makeFolder(const QString& path);

// Every existing entry beside `path` whose name differs from its last
// component only in letter case (the exact one included), as full paths.
QStringList caseVariants(const QString& path);

// The spelling the program gives `name` inside a folder named `parentName`:
// Data, Fotograf, FotografArsiv, YEDEK, TEMP, Sadeli, Startup.mdb, ... and
// NNNNNNNN.JPG for photos; any other name stays as written.
QString canonicalName(const QString& name, const QString& parentName = QString());

// `relative` placed inside `folder`, or "" when it would leave the folder
// (an absolute path, a drive, or ".." that climbs out). For names that come
// from outside: archive entries, file names found in data.
QString childPath(const QString& folder, const QString& relative);

// Both separators to "/", then QDir::cleanPath.
QString normalizedPath(const QString& path);

}  // namespace sys
