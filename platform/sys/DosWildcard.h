#pragma once
// File listing with the wildcard rules of DOS and Windows: "*" any run of
// characters, "?" one character, letter case ignored; "*.*" is every file,
// "name.*" also matches "name" with no extension, "name." only "name";
// several patterns may be given separated by ";" ("*.arj;*.zip;*.1;*.#").

#include <QString>
#include <QStringList>
#include <QStringView>

namespace sys {

// True when `name` matches one pattern (no ";").
bool dosMatch(QStringView pattern, QStringView name);

// True when `name` matches any of the ";"-separated patterns.
bool dosMatchAny(const QString& patterns, QStringView name);

enum class DosEntries {
    Files,            // regular files only
    FilesAndFolders,  // folders too
};

// Names (not paths) in `folder` (found case-insensitively) that match the
// patterns, sorted case-insensitively. Names starting with "." (the
// program's own lock and scratch files) are not listed. A missing folder
// gives an empty list.
QStringList dosList(const QString& folder, const QString& patterns, DosEntries kind = DosEntries::Files);

}  // namespace sys
