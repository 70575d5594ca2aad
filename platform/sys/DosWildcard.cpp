/*
 * Matches names against DOS patterns and lists the matching names of a folder. Patterns go one by
 * one to dosMatch, which tries glob on the pattern as written and then without its trailing ".*"
 * or "." for a name that has no dot. dosList takes names and kinds from listEntries and applies
 * the same matching.
 */
#include "platform/sys/DosWildcard.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/sys/DirEntries.h"
#include "platform/sys/PathResolver.h"

namespace sys {

namespace {

bool sameChar(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Plain glob with "*" and "?", iterative with one backtrack point.
bool glob(QStringView p, QStringView n)
{
    // starP is the last "*" passed and starN the place in the name where the pattern after it is
    // being tried. On a mismatch the star takes one more character: "*.zip" on "a.b.zip" matches
    // the first ".", fails on "b", and moves on until ".zip" fits at the second dot.
    qsizetype pi = 0, ni = 0, starP = -1, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && p[pi] == QLatin1Char('*')) {
            starP = pi++;
            starN = ni;
        } else if (pi < p.size() && (p[pi] == QLatin1Char('?') || sameChar(p[pi], n[ni]))) {
            ++pi;
            ++ni;
        } else if (starP >= 0) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end match an empty run, so "ab*" fits "ab".
    while (pi < p.size() && p[pi] == QLatin1Char('*'))
        ++pi;
    return pi == p.size();
}

}  // namespace

bool dosMatch(QStringView pattern, QStringView name)
{
    const QStringView p = pattern.trimmed();
    if (p.isEmpty() || name.isEmpty())
        return false;
    if (glob(p, name))
        return true;
    // "x.*" also stands for "x" without an extension ("*.*" for every name).
    if (p.endsWith(QLatin1String(".*")) && !name.contains(QLatin1Char('.')))
        return glob(p.chopped(2), name);
    // "x." stands for "x" without an extension.
    if (p.endsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('.')))
        return glob(p.chopped(1), name);
    return false;
}

bool dosMatchAny(const QString& patterns, QStringView name)
{
    const QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return std::any_of(list.begin(), list.end(), [&](const QString& p) { return dosMatch(p, name); });
}

QStringList dosList(const QString& folder, const QString& patterns, DosEntries kind)
{
    const QString real = resolvePath(folder);
    if (!QFileInfo(real).isDir())
        return {};
    const QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList result;
    for (const DirEntry& entry : listEntries(real)) {
        if (entry.name.startsWith(QLatin1Char('.')))
            continue;
        // What is neither file nor folder, such as a socket or a dangling link, is dropped for
        // both kinds.
        if (!entry.isFile && !(entry.isDir && kind == DosEntries::FilesAndFolders))
            continue;
        if (std::any_of(list.begin(), list.end(), [&](const QString& p) { return dosMatch(p, entry.name); }))
            result.append(entry.name);
    }
    std::sort(result.begin(), result.end(), [](const QString& a, const QString& b) {
        const int ci = QString::compare(a, b, Qt::CaseInsensitive);
        // Names equal but for case fall back to the exact comparison, so their order does not
        // depend on the order of reading: "A.zip" comes before "a.zip".
        return ci != 0 ? ci < 0 : a < b;
    });
    return result;
}

}  // namespace sys
