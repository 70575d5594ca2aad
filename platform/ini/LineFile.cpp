/*
 * Turns text files into lists of lines and back. A read starts in readText, which resolves the
 * path and decodes the bytes, and passes through splitLines to the padded or filtered results
 * built on it. A whole-file write joins its lines, encodes them and ends in writeFileAtomically,
 * while appendLine goes straight to the end of the file. The path is resolved once, in the
 * function that touches the disk, so the functions above hand it on as given.
 */
#include "platform/ini/LineFile.h"

#include "platform/ini/PathResolver.h"

#include "platform/sys/FileReplace.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/text/Cp1254.h"

#include <QFile>
#include <QFileInfo>

namespace ini {

QStringList splitLines(QStringView text)
{
    QStringList out;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        out.append(text.mid(start, i - start).toString());
        // Skipping the LF makes CR LF end one line: "a\r\nb" gives "a" and "b", while "a\n\nb"
        // keeps its empty middle line.
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    // After a final break start equals n, so nothing is added; an empty text gives no lines.
    if (start < n) out.append(text.mid(start).toString());
    return out;
}

std::optional<QString> readText(const QString& path)
{
    QFile f(resolvePath(path));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return text::decodeTextFile(f.readAll());
}

std::optional<QStringList> readLineFile(const QString& path)
{
    const auto t = readText(path);
    if (!t) return std::nullopt;
    return splitLines(*t);
}

QStringList readLines(const QString& path, int count)
{
    QStringList lines = readLineFile(path).value_or(QStringList());
    while (lines.size() < count) lines.append(QString());
    return lines;
}

QString readFirstLine(const QString& path)
{
    const QStringList lines = readLines(path, 1);
    // The padding to one entry is what lets first() work on a missing or empty file.
    return lines.first();
}

bool writeLines(const QString& path, const QStringList& lines)
{
    QString t;
    for (const QString& l : lines) {
        t += l;
        t += QStringLiteral("\r\n");
    }
    return writeText(path, t);
}

bool writeText(const QString& path, QStringView text)
{
    return writeFileAtomically(path, text::toCp1254(text));
}

bool appendLine(const QString& path, QStringView line)
{
    return sys::appendOwnerOnly(resolvePath(path), text::toCp1254(line) + "\r\n").isEmpty();
}

QStringList namesBeforeEquals(const QString& path)
{
    QStringList out;
    for (const QString& line : readLineFile(path).value_or(QStringList())) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0) out.append(line.left(eq));
    }
    return out;
}

bool writeFileAtomically(const QString& givenPath, const QByteArray& bytes)
{
    if (givenPath.isEmpty()) return false;
    const QString path = resolvePath(givenPath);
    const QFileInfo info(path);
    // A write-protected file stays as it is, although the folder would let a
    // rename replace it.
    if (info.exists() && (!info.isFile() || !info.isWritable())) return false;
    return sys::replaceFileContent(path, bytes).isEmpty();
}

}  // namespace ini
