#include "platform/sys/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sys {

namespace {
constexpr QFile::Permissions kFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kFile = QFile::ReadOwner | QFile::WriteOwner;
}  // namespace

bool makeOwnerOnlyFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    // Walk down from the first missing level so each new level gets 0700 at birth.
    QStringList missing;
    QString level = clean;
    while (!QFileInfo::exists(level)) {
        missing.prepend(level);
        const QString parent = QFileInfo(level).path();
        if (parent == level)
            break;
        level = parent;
    }
    for (const QString& path : std::as_const(missing)) {
        if (!QDir().mkdir(path, kFolder) && !QFileInfo(path).isDir())
            return false;
    }
    return QFileInfo(clean).isDir();
}

bool applyOwnerOnly(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    return QFile::setPermissions(path, info.isDir() ? kFolder : kFile);
}

bool createOwnerOnlyFile(const QString& path)
{
    if (QFileInfo::exists(path))
        return QFileInfo(path).isFile();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kFile))
        return QFileInfo(path).isFile();
    file.close();
    return true;
}

}  // namespace sys
