/*
 * Turns a path written in any letter case into the spelling found on disk by comparing directory
 * entries folder by folder; what does not exist is spelled as written or from a fixed table.
 * resolvePath and creationPath share that walk and differ only in how they treat the missing tail.
 * makeFolder builds on creationPath, caseVariants on resolvePath. No result is kept between calls,
 * so an answer holds only while the folders stay unchanged.
 */
#include "platform/sys/PathResolver.h"

#include "platform/sys/DataRoot.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <algorithm>

#include "platform/sys/DirEntries.h"
#include "platform/sys/OwnerOnly.h"

Q_LOGGING_CATEGORY(lcPaths, "konaklik.sys.paths")

namespace sys {

namespace {

// Rows are tried in order and the first whose name and parent both fit wins: "FOTOGRAF" gives
// "Fotograf" under "data" and "fotograf" under "1", and stays as written under any other folder.
struct Canonical {
    const char* name;
    const char* parent;  // nullptr: in any folder
};

// The one spelling of each name that the program writes in several cases.
// The photo folder is "Fotograf" in an institution's Data tree and
// "fotograf" in the second program's tree under "1".
constexpr Canonical kCanonical[] = {
    {"Data", nullptr},
    {"Fotograf", "Data"},
    {"FotografArsiv", "Data"},
    {"fotograf", "1"},
    {"YEDEK", "Data"},
    {"TEMP", "YEDEK"},
    {"KimlikBelgeleri", nullptr},
    {"Sadeli", nullptr},
    {"Startup.mdb", nullptr},
    {"Startup.mdx", nullptr},
    {"KONAKLIK.mdx", nullptr},
    {"KONAKLIK.MDB", nullptr},
    {"ARSIV.MDB", nullptr},
    {"VOD.mdb", nullptr},
    {"SerbestListeler.mdb", nullptr},
    {"Vtl.mdb", nullptr},
    {"Vtl.mdx", nullptr},
    {"Ogrenci.Mdb", nullptr},
    {"Telnotu.Mdb", nullptr},
    {"Telnotu.mdx", nullptr},
};

bool sameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QStringList components(const QString& clean)
{
    return clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// The entry of `folder` that `name` means, or "" when there is none.
QString matchInFolder(const QString& folder, const QString& name)
{
    const QString exact = joined(folder, name);
    // An exact hit wins before any other spelling is considered, and it spares listing the folder.
    if (QFileInfo::exists(exact))
        return name;
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir())
        return QString();
    QStringList matches;
    for (const DirEntry& entry : listEntries(folder)) {
        if (sameName(entry.name, name))
            matches.append(entry.name);
    }
    if (matches.isEmpty())
        return QString();
    if (matches.size() == 1)
        return matches.first();
    const QString canonical = canonicalName(name, folderInfo.fileName());
    QString chosen;
    if (matches.contains(canonical)) {
        chosen = canonical;
    } else {
        // These names already match without regard to case, so the case-sensitive comparison
        // decides: "LISTE.txt" comes before "Liste.txt". The choice thus does not depend on the
        // order in which the folder lists its entries.
        std::sort(matches.begin(), matches.end(), [](const QString& a, const QString& b) {
            const int ci = QString::compare(a, b, Qt::CaseInsensitive);
            return ci != 0 ? ci < 0 : a < b;
        });
        chosen = matches.first();
    }
    qCWarning(lcPaths) << "Aynı adın birden çok yazılışı var:" << folder << matches << "seçilen:" << chosen;
    return chosen;
}

enum class Rest { AsWritten, Canonical };

QString resolveImpl(const QString& path, Rest rest)
{
    // The inner call turns "\" into "/" first, else "\srv\x" would count as relative and be put
    // under the current folder. The outer one cleans the joined result.
    const QString clean = normalizedPath(QDir(QDir::currentPath()).absoluteFilePath(normalizedPath(path)));
    if (QFileInfo::exists(clean))
        return clean;
    const QStringList parts = components(clean);
    QString current = QStringLiteral("/");
    int i = 0;
    for (; i < parts.size(); ++i) {
        const QString match = matchInFolder(current, parts[i]);
        if (match.isEmpty())
            break;
        current = joined(current, match);
    }
    // Goes on at the first missing component, since nothing below it can exist. With only
    // "/srv/DATA" on disk, "/srv/data/fotograf/00000012.jpg" becomes
    // "/srv/DATA/Fotograf/00000012.JPG" with Canonical, and "/srv/DATA/fotograf/00000012.jpg" with
    // AsWritten.
    for (; i < parts.size(); ++i) {
        const QString parent = current == QLatin1String("/") ? QString() : QFileInfo(current).fileName();
        current = joined(current, rest == Rest::Canonical ? canonicalName(parts[i], parent) : parts[i]);
    }
    return current;
}

}  // namespace

QString normalizedPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(p);
}

QString resolvePath(const QString& path)
{
    // Without this an empty path would come out as the current folder.
    if (path.isEmpty())
        return QString();
    return resolveImpl(path, Rest::AsWritten);
}

QString creationPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    return resolveImpl(path, Rest::Canonical);
}

QString makeFolder(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QString target = creationPath(path);
    if (QFileInfo(target).isDir())
        return target;
    // The data root the program started on is never made again: when it has
    // gone while the program runs, nothing is made inside it either (an
    // empty tree there would pass for a new installation).
    const QString root = DataRoot::path();
    // The added "/" keeps a sibling out of the test: "/srv/konak2" does not lie inside
    // "/srv/konak".
    if (!root.isEmpty() && (target == root || target.startsWith(root + QLatin1Char('/')))
        && !QFileInfo(root).isDir())
        return QString();
    return makeOwnerOnlyFolder(target) ? target : QString();
}

QStringList caseVariants(const QString& path)
{
    if (path.isEmpty())
        return {};
    // Resolving first gives the folder its real spelling; the last component then serves only as
    // the key to compare with, so it need not exist.
    const QString real = resolvePath(path);
    const QFileInfo info(real);
    const QString folder = info.path();
    const QString name = info.fileName();
    QStringList result;
    if (!QFileInfo(folder).isDir())
        return result;
    for (const DirEntry& entry : listEntries(folder)) {
        if (sameName(entry.name, name))
            result.append(joined(folder, entry.name));
    }
    std::sort(result.begin(), result.end());
    return result;
}

QString canonicalName(const QString& name, const QString& parentName)
{
    for (const Canonical& c : kCanonical) {
        const QString canonical = QString::fromLatin1(c.name);
        if (!sameName(canonical, name))
            continue;
        // An empty parentName passes only the rows without a parent: "yedek" asked for alone stays
        // as written.
        if (c.parent && !sameName(QString::fromLatin1(c.parent), parentName))
            continue;
        return canonical;
    }
    // Exactly eight digits, in any folder: "00001234.jpg" becomes "00001234.JPG", while "1234.jpg"
    // is left alone.
    static const QRegularExpression photo(QStringLiteral("^([0-9]{8})\\.jpg$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = photo.match(name);
    if (m.hasMatch())
        return m.captured(1) + QStringLiteral(".JPG");
    return name;
}

// Works on the text alone: neither the folder nor the result has to exist, and letter case is kept
// as given.
QString childPath(const QString& folder, const QString& relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (rel.isEmpty() || rel.startsWith(QLatin1Char('/')) || (rel.size() >= 2 && rel[1] == QLatin1Char(':')))
        return QString();
    const QString base = normalizedPath(folder);
    const QString joinedPath = QDir::cleanPath(base + QLatin1Char('/') + rel);
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    // Compared after ".." is worked out, and with the closing "/": for "/a/b", "../bc/x" becomes
    // "/a/bc/x" and is refused, as is "x/..", which gives the folder itself.
    if (!joinedPath.startsWith(prefix))
        return QString();
    return joinedPath;
}

}  // namespace sys
