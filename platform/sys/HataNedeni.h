#pragma once
// Why a file could not be read or written, in Turkish words a clerk can act
// on ("diskte yer kalmadı"), from the system's error number. The system's
// own texts ("No space left on device") and the libraries' codes are never
// shown: every writer, archive, export and backup message takes its cause
// from here.

#include <QString>

namespace sys {

// The cause for the error number `e` (errno), lower case, without a final
// stop, to follow a colon: "'rapor.pdf' dosyası yazılamadı: diskte yer
// kalmadı.". An unknown number is named as a number.
QString hataNedeni(int e);

// "'<name>' dosyası yazılamadı: <cause>." for the file `path` (its name
// only) and the error number `e`.
QString dosyaYazilamadi(const QString& path, int e);

// Why this user cannot open the file `path` to read and write it, when it
// is for want of rights: the file (or a folder on its way, or its folder
// for the files written beside it) is another user's and gives this one no
// such right. Names the file, this user and the owner (and group) of what
// is in the way, and says that the file is not damaged. "" when rights are
// not what stands in the way.
QString erisimEngeli(const QString& path);

}  // namespace sys
