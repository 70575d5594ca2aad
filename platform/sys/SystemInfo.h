#pragma once
// Facts about this computer and user.

#include <QString>

namespace sys {

// This computer's network name; "????" when it cannot be read.
QString BilgisayarAdi();

// Bytes free for this user on the file system that holds `folder` (found
// case-insensitively; a missing folder counts from its nearest existing
// parent); -1 when unknown.
qint64 freeDiskSpace(const QString& folder);

// The user's documents folder; the data root when the desktop names none.
QString documentsFolder();

}  // namespace sys
