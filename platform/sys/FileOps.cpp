#include "platform/sys/FileOps.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/SysError.h"
#include "platform/text/TurkishText.h"

#include <sys/stat.h>

namespace sys {

namespace {

// The kind of `path` itself, never of what a link points to.
enum class Kind { Missing, File, Folder, Other };

Kind kindOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return Kind::Missing;
    if (S_ISREG(st.st_mode)) return Kind::File;
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    return Kind::Other;   // a link, a FIFO, a device, a socket
}

// Gives the owner write permission on a plain file or folder; a link is
// never followed (the file it points to may be anyone's, anywhere).
void addOwnerWrite(const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) return;
    if (!(st.st_mode & S_IWUSR)) ::chmod(p.constData(), (st.st_mode & 07777) | S_IWUSR);
}

// Deletes a plain file by its name; a link or an odd file there is not
// the program's to delete: it stays and is named in the log.
bool removePlainFile(const QString& path)
{
    switch (kindOf(path)) {
    case Kind::Missing:
        return true;
    case Kind::Folder:
        return false;
    case Kind::Other:
        qWarning("'%s' bir bağlantı ya da düzenli olmayan bir dosya; silinmedi.", qUtf8Printable(path));
        return false;
    case Kind::File:
        break;
    }
    addOwnerWrite(path);
    return QFile::remove(path);
}

// Empties `folder`; false at the first failure.
bool emptyFolder(const QString& folder)
{
    // The folder itself must be writable to remove its entries.
    addOwnerWrite(folder);
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (entry.isDir() && !entry.isSymLink()) {
            if (!emptyFolder(path))
                return false;
            if (!QDir().rmdir(path))
                return false;
        } else {
            addOwnerWrite(path);
            if (!QFile::remove(path))
                return false;
        }
    }
    return true;
}

void copyTree(const QString& source, const QString& target)
{
    const QString realTarget = makeFolder(target);
    if (realTarget.isEmpty())
        throw SysError(SysError::PathFileAccess, QStringLiteral("Klasör oluşturulamadı: %1").arg(target));
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString to = resolvePath(realTarget + QLatin1Char('/') + entry.fileName());
        if (entry.isDir() && entry.isSymLink()) {
            // A linked folder may lead back up the tree; its content is not ours to copy.
            qWarning("CopySubDirectory: bağlantı klasörü atlandı: %s", qUtf8Printable(entry.absoluteFilePath()));
            continue;
        }
        if (entry.isDir()) {
            copyTree(entry.absoluteFilePath(), to);
            continue;
        }
        // QFile::copy does not overwrite: remove the old copy (any case variant) first.
        for (const QString& old : caseVariants(to)) {
            if (kindOf(old) == Kind::Folder)
                continue;
            removePlainFile(old);
        }
        QFile in(entry.absoluteFilePath());
        if (!in.copy(to)) {
            throw SysError(SysError::PathFileAccess,
                           QStringLiteral("Dosya kopyalanamadı: %1 → %2 (%3)")
                               .arg(entry.absoluteFilePath(), to, in.errorString()));
        }
        // A copy keeps its source's mode; in the data root it is the owner's alone.
        applyOwnerOnly(to);
    }
}

}  // namespace

bool DosyaVarmi(const QString& path, bool folderFlag)
{
    if (path.trimmed().isEmpty())
        return false;
    const QString real = resolvePath(path);
    const QFileInfo info(real);
    if (folderFlag)
        return info.exists();
    if (!info.isFile())
        return false;
    QFile file(real);
    const bool ok = file.open(QIODevice::ReadOnly);
    file.close();
    return ok;
}

void DosyaSil(const QString& path)
{
    if (path.trimmed().isEmpty())
        return;
    removePlainFile(resolvePath(path));
}

bool KlasorYarat(const QString& path)
{
    if (!path.trimmed().isEmpty())
        makeFolder(path);
    return true;
}

void KlasorSil(const QString& path)
{
    if (path.trimmed().isEmpty())
        return;
    const QString real = resolvePath(path);
    // Never emptied through a link: what it points to is not ours.
    if (kindOf(real) != Kind::Folder)
        return;
    emptyFolder(real);
}

void CopySubDirectory(const QString& source, const QString& target)
{
    if (source.trimmed().isEmpty() || target.trimmed().isEmpty())
        return;
    const QString realSource = resolvePath(source);
    if (!QFileInfo(realSource).isDir())
        return;
    copyTree(realSource, target);
}

QString replacementPath(const QString& path)
{
    if (path.trimmed().isEmpty())
        return QString();
    const QStringList variants = caseVariants(path);
    QStringList files;
    for (const QString& v : variants) {
        if (!QFileInfo(v).isDir())
            files.append(v);
    }
    if (files.isEmpty()) {
        const QString target = creationPath(path);
        makeFolder(QFileInfo(target).path());
        return target;
    }
    const QString keep = resolvePath(path);
    const QString target = files.contains(keep) ? keep : files.first();
    for (const QString& other : std::as_const(files)) {
        if (other != target)
            removePlainFile(other);
    }
    return target;
}

void removeCaseVariants(const QString& path)
{
    if (path.trimmed().isEmpty())
        return;
    for (const QString& v : caseVariants(path)) {
        if (kindOf(v) != Kind::Folder)
            removePlainFile(v);
    }
}

QString KisaYol(const QString& path)
{
    return path;
}

QString YolParcasi(const QString& path, int kind)
{
    QString p = text::turkishUpper(path).trimmed();
    if (kind == 3) {
        if (p.size() >= 2 && p[1] == QLatin1Char(':'))
            return p.left(2);
        if (p.startsWith(QLatin1String("\\\\"))) {
            const qsizetype next = p.indexOf(QLatin1Char('\\'), 2);
            return next < 0 ? p : p.left(next + 1);
        }
        return QString();
    }
    if (kind != 1 && kind != 2)
        return QString();
    // The separator written back is the one the path itself uses.
    const QChar sep = p.contains(QLatin1Char('/')) && !p.contains(QLatin1Char('\\')) ? QLatin1Char('/')
                                                                                     : QLatin1Char('\\');
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype last = p.lastIndexOf(QLatin1Char('\\'));
    if (last < 0)
        return p;
    QString part = kind == 2 ? p.mid(last + 1) : p.left(last + 1);
    if (sep == QLatin1Char('/'))
        part.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return part;
}

}  // namespace sys
