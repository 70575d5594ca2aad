#pragma once
// A fast listing of one folder: names and kinds straight from the directory,
// without a stat per entry where the file system tells the kind itself.
// The resolver and the wildcard listing read whole folders of photos often.

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace sys {

struct DirEntry {
    QString name;
    bool isDir = false;   // a folder, or a link to one
    bool isFile = false;  // a regular file, or a link to one
};

// Whether the name `name` (its bytes as on disk) begins with `prefix`,
// ASCII letters in either case, whatever the locale (a Turkish one pairs
// "I" with the dotless "ı"): the one rule of the listings by a beginning.
bool nameBeginsWith(const char* name, QByteArrayView prefix);

// Every entry but "." and ".."; empty when the folder cannot be read.
QList<DirEntry> listEntries(const QString& folder);
// Only the entries whose name begins with `prefix` (its bytes as the name
// lies on disk, ASCII letters in either case): the others are passed over
// as read, without being made into names, so that looking for one file's
// spellings in a large folder costs little more than the reading.
QList<DirEntry> listEntries(const QString& folder, QByteArrayView prefix);

}  // namespace sys
