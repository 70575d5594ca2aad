#pragma once
// Owner-only permissions for what the program keeps in its data root:
// folders 0700, files 0600.

#include <QString>

namespace sys {

// Makes every missing level of `folder` with 0700; levels that already exist
// keep their permissions. True when the folder exists afterwards.
bool makeOwnerOnlyFolder(const QString& folder);

// Sets 0700 on a folder or 0600 on a file. False when it does not exist or the
// permissions could not be changed.
bool applyOwnerOnly(const QString& path);

// Creates an empty file with 0600 when it is missing (an existing file is left
// as it is, content and permissions). True when the file exists afterwards.
bool createOwnerOnlyFile(const QString& path);

}  // namespace sys
