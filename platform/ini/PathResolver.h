#pragma once
// The INI and line-file readers and writers open every path through one
// resolver, so that a file written as "Konaklik.ini" is found when the
// program asks for "KONAKLIK.INI". This layer does not know the file system
// rules itself: the program installs the case-insensitive resolver of the
// system layer at start. Without one, paths are used as given.

#include <QString>
#include <functional>

namespace ini {

using PathResolver = std::function<QString(const QString& path)>;

// Installs the resolver (an empty function restores paths as given).
void setPathResolver(PathResolver resolver);
// The path to open for `path`.
QString resolvePath(const QString& path);

}  // namespace ini
