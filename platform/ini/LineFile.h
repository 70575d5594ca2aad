#pragma once
// Line files: small text files of N lines, each line one value, read and
// written whole (EgitimYili.INI, X.INI, JANDARMA.INI, Makam.Ini, the letter
// templates, the backup logs, …).
//
// Windows-1254 on disk (a UTF-8 file with a BOM is read as UTF-8). Lines end
// in CR LF when written; CR LF, a lone CR and a lone LF all end a line when
// read, and a final line break does not start another line. Lines are never
// trimmed here: owners trim where they mean to. Every path goes through the
// resolver of PathResolver.h.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace ini {

// Splits a text into lines at CR LF, CR or LF.
QStringList splitLines(QStringView text);

// The lines of a file, nullopt when it is missing or cannot be read.
std::optional<QStringList> readLineFile(const QString& path);
// The lines of a file padded with "" to at least `count` lines (a missing
// file gives `count` empty lines); extra lines are kept.
QStringList readLines(const QString& path, int count = 0);
// The first line of a file ("" when missing or empty).
QString readFirstLine(const QString& path);

// Writes each line followed by CR LF, whole and atomically. A line break
// inside a line is written as it stands, so it reads back as more lines.
// False when the file cannot be written (missing folder, no permission).
bool writeLines(const QString& path, const QStringList& lines);
// Writes a text as it stands (the caller puts its own line breaks).
bool writeText(const QString& path, QStringView text);
// The whole text of a file, nullopt when it is missing or cannot be read.
std::optional<QString> readText(const QString& path);
// Appends one line + CR LF at the end of a log file, creating it when
// missing. False on failure.
bool appendLine(const QString& path, QStringView line);

// The plain-line reading of an address book (email.lst): for every line that
// contains "=", the text before its first "=", as it stands, in file order,
// whatever section it is in. A missing file gives an empty list.
QStringList namesBeforeEquals(const QString& path);

// Writes bytes to path through a temporary file renamed into place (or in
// place when the folder does not allow a temporary file). A new file is made
// owner-only (0600); an existing one keeps its permissions.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace ini
